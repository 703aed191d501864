#include "window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>

namespace app {

QFont programFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPoint centredPosition(QSize screen, QSize window)
{
    const int dx = (screen.width() - window.width()) * TwipsPerPixel;
    const int dy = (screen.height() - window.height()) * TwipsPerPixel;
    return QPoint(dx / 2 / TwipsPerPixel, dy / 2 / TwipsPerPixel);
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size().expandedTo(window->size());
    window->move(area.topLeft() + centredPosition(area.size(), outer));
}

namespace {

constexpr QColor IconCardEdge(40, 40, 40);
constexpr QColor IconRed(200, 0, 0);
constexpr int IconSize = 32;

void drawIconCard(QPainter& p, qreal angle, const QString& suit, QColor colour)
{
    p.save();
    p.translate(16, 28);
    p.rotate(angle);
    QPainterPath card;
    card.addRoundedRect(QRectF(-8, -24, 16, 22), 2, 2);
    p.setPen(QPen(IconCardEdge, 1));
    p.setBrush(Qt::white);
    p.drawPath(card);
    p.setPen(colour);
    QFont f = programFont(9);
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRectF(-8, -22, 16, 18), Qt::AlignCenter, suit);
    p.restore();
}

}  // namespace

QIcon programIcon()
{
    static QIcon icon;
    if (!icon.isNull()) return icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(IconSize * scale, IconSize * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        drawIconCard(p, -25, QStringLiteral("\u2663"), Qt::black);
        drawIconCard(p, 0, QStringLiteral("\u2665"), IconRed);
        drawIconCard(p, 25, QStringLiteral("\u2660"), Qt::black);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace app
