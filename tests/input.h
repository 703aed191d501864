// Mouse events and keys sent to a game window's table as the window system sends them, and
// play by keys alone in place of the mouse.
#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

namespace frame {
class GameWindow;
}

namespace testing {

// Sends a mouse event straight to a widget, at a point of its own.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held);
// Sends a mouse event to a game window at a point of its table, as the window system does: to
// the widget that lies on top there (a label over the table, say), or to the one the press went
// to while a button is held.
void sendToWindowAt(frame::GameWindow& window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                    Qt::MouseButtons held);

// Mouse events at points of a game window's table, as the window system sends them.
void press(frame::GameWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void release(frame::GameWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void moveTo(frame::GameWindow& window, QPoint at);
void click(frame::GameWindow& window, QPoint at);
// Press, two moves and a release.
void drag(frame::GameWindow& window, QPoint from, QPoint to);
// Press, release, double-click, release: the second press comes only as the double-click.
void doubleClick(frame::GameWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// Keyboard play, with keys sent to a game window's table as the window system sends them.
void key(frame::GameWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Shows the cursor if it is hidden, then moves it with Tab to the place a press at this point of
// the table would act on. False when no place is there.
bool cursorTo(frame::GameWindow& window, QPoint at);

// While one lives, click, drag and doubleClick play by keys alone: the cursor goes by Tab to the
// place under the point, Space lifts or acts, Space drops, H does what a double-click does.
// A mouse event sent to a window's table meanwhile fails the test.
class ByKeys {
public:
    explicit ByKeys(bool on = true);
    ~ByKeys();
    ByKeys(const ByKeys&) = delete;
    ByKeys& operator=(const ByKeys&) = delete;
    static bool active();

private:
    bool before_;
};

}  // namespace testing
