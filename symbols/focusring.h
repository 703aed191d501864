// The ring that shows where the keyboard stands: a dark line, a bright band and a dark line,
// which shows on the green table, on every card, on grey and white buttons and on dark text
// panes alike. The keyboard cursor draws it round a card; a widget that takes the focus wears it
// inside its edges while it has the focus.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

namespace symbols {

constexpr int FocusDarkLine = 1;
constexpr int FocusBrightBand = 2;
constexpr int FocusRingWidth = FocusDarkLine + FocusBrightBand + FocusDarkLine;
constexpr QColor FocusDark(0, 0, 0);
constexpr QColor FocusBright(255, 255, 0);

// Draws the ring along the inside of this rectangle.
void drawFocusRing(QPainter& painter, const QRect& outer);

// Shows the ring inside the widget's edges, over whatever it draws, while the widget has the
// keyboard's focus. The mark is a child of the widget and goes with it.
void markFocus(QWidget* widget);

}  // namespace symbols
