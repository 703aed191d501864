/*
 * Gives windows their common font, colours, position and icon. Colour changes work on a copy of
 * the widget's palette, so its other colours stay.
 */
#include "window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "programicon.h"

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
    // Halves in twips, then truncates to pixels: a screen 161 pixels wider gives 2415, then 1207,
    // then 80. A window larger than the screen gets a negative offset.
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
    // The screen's own corner is added because screens share one coordinate space.
    window->move(area.topLeft() + centredPosition(area.size(), outer));
}

void setProgramIconLater(QWidget* window)
{
    // Sending the icon's sizes to the window system takes about a millisecond and a half.
    QTimer::singleShot(0, window, [window] { window->setWindowIcon(symbols::programIcon()); });
}

}  // namespace app
