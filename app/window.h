// What every window of the program does alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <Qt>

class QWidget;

namespace app {

constexpr int TwipsPerPixel = 15;
constexpr int px(int twips) { return twips / TwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The frame of a fixed dialog: a caption and a close box, and nothing to minimise or maximise
// it with, on any window manager that honours the usual hints. (A close box brings Qt's window
// menu flag along; the menu then offers only moving, sizing and closing.)
inline constexpr Qt::WindowFlags DialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The sans serif that stands in for MS Sans Serif, bold by default.
QFont programFont(qreal points, bool bold = true);

// Fills a window's background with one colour.
void setBackground(QWidget* window, QColor colour);
// Gives a command button the system window-background colour as its face.
void useWindowBackgroundFace(QWidget* button);

// Centres a window on its screen: each offset is half the difference, in whole twips.
void centreOnScreen(QWidget* window);
QPoint centredPosition(QSize screen, QSize window);

// Gives a window the program's icon once the event loop is next idle: called from its first
// paint, so that the icon does not delay the window's first picture.
void setProgramIconLater(QWidget* window);

}  // namespace app
