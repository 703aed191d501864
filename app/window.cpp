#include "window.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include "cardart.h"

namespace app {

QFont programFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setBackground(QWidget* window, QColor colour)
{
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, colour);
    window->setPalette(pal);
}

void useWindowBackgroundFace(QWidget* button)
{
    QPalette face = button->palette();
    face.setColor(QPalette::Button, face.color(QPalette::Base));
    button->setPalette(face);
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

void drawIconCard(QPainter& p, qreal angle, int suit, QColor colour)
{
    p.save();
    p.translate(16, 28);
    p.rotate(angle);
    QPainterPath card;
    card.addRoundedRect(QRectF(-8, -24, 16, 22), 2, 2);
    p.setPen(QPen(IconCardEdge, 1));
    p.setBrush(Qt::white);
    p.drawPath(card);
    // Shapes, not glyphs: drawing text here would load the fonts before the chooser shows.
    p.translate(-4.5, -17.5);
    p.scale(9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(cardlib::suitShape(suit));
    p.restore();
}

void drawProgramIcon(QPainter& p, int size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(size) / IconSize, qreal(size) / IconSize);
    drawIconCard(p, -25, 1, Qt::black);
    drawIconCard(p, 0, 3, IconRed);
    drawIconCard(p, 25, 4, Qt::black);
    p.restore();
}

}  // namespace

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawProgramIcon(p, size);
    return image;
}

QIcon programIcon()
{
    static QIcon icon;
    if (!icon.isNull()) return icon;
    // Drawn once, at the screens' pixel density only: every further size costs start-up time.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const int pixels = qCeil(IconSize * ratio);
    QPixmap pixmap = QPixmap::fromImage(programIconImage(pixels));
    pixmap.setDevicePixelRatio(qreal(pixels) / IconSize);
    icon.addPixmap(pixmap);
    return icon;
}

}  // namespace app
