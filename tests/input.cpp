#include "input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "gamewindow.h"
#include "table.h"
#include "tablewidget.h"

namespace testing {

namespace {

// A game played by keys alone gets no mouse event: one fails the test.
void refuseMouseWhilePlayingByKeys()
{
    if (ByKeys::active())
        QTest::qFail("a mouse event in a game played by keys", __FILE__, __LINE__);
}

}  // namespace

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    if (!target) return;
    if (qobject_cast<cardlib::TableWidget*>(target)) refuseMouseWhilePlayingByKeys();
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

namespace {

// The widget that took the last press while a button is held: it gets the moves and the release,
// as the window system gives them to the widget that was pressed.
QPointer<QWidget> grabbed;

}  // namespace

void sendToWindowAt(frame::GameWindow& window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                    Qt::MouseButtons held)
{
    refuseMouseWhilePlayingByKeys();
    QWidget* table = window.tableWidget();
    const QPoint inWindow = table->mapTo(&window, at);
    if (grabbed && grabbed->window() != &window) grabbed = nullptr;
    QWidget* target = grabbed;
    if (!target) {
        target = window.childAt(inWindow);
        if (!target) target = &window;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) grabbed = target;
    sendMouse(target, type, target->mapFrom(&window, inWindow), button, held);
    if (held == Qt::NoButton) grabbed = nullptr;
}

// By keys, a left press is Space at the place (a lift, or a click when nothing lifts); a move
// while cards are lifted takes the cursor there; a release drops them there with Enter, or puts
// them back with Escape where no place is.
void press(frame::GameWindow& window, QPoint at, Qt::MouseButton button)
{
    if (ByKeys::active() && button == Qt::LeftButton) {
        if (cursorTo(window, at)) key(window, Qt::Key_Space);
        return;
    }
    sendToWindowAt(window, QEvent::MouseButtonPress, at, button, button);
}

void release(frame::GameWindow& window, QPoint at, Qt::MouseButton button)
{
    if (ByKeys::active() && button == Qt::LeftButton) {
        if (window.input().isKeyLift())
            key(window, cursorTo(window, at) ? Qt::Key_Return : Qt::Key_Escape);
        return;
    }
    sendToWindowAt(window, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void moveTo(frame::GameWindow& window, QPoint at)
{
    if (ByKeys::active()) {
        if (window.input().isKeyLift()) cursorTo(window, at);
        return;
    }
    sendToWindowAt(window, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void click(frame::GameWindow& window, QPoint at)
{
    press(window, at);
    release(window, at);
}

void drag(frame::GameWindow& window, QPoint from, QPoint to)
{
    press(window, from);
    moveTo(window, (from + to) / 2);
    moveTo(window, to);
    release(window, to);
}

void doubleClick(frame::GameWindow& window, QPoint at, Qt::MouseButton button)
{
    if (ByKeys::active() && button == Qt::LeftButton) {
        if (cursorTo(window, at)) key(window, Qt::Key_H);
        return;
    }
    press(window, at, button);
    release(window, at, button);
    sendToWindowAt(window, QEvent::MouseButtonDblClick, at, button, button);
    release(window, at, button);
}

namespace {
bool playingByKeys = false;
}

ByKeys::ByKeys(bool on) : before_(playingByKeys) { playingByKeys = on; }
ByKeys::~ByKeys() { playingByKeys = before_; }
bool ByKeys::active() { return playingByKeys; }

void key(frame::GameWindow& window, int key, Qt::KeyboardModifiers modifiers)
{
    // Through the window system's door: the application's shortcuts, the window's focus and
    // every filter on the way see the key as they see a player's.
    QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible()) {
        QTest::qFail("a key sent to a window that is not shown", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(handle, Qt::Key(key), modifiers);
}

bool cursorTo(frame::GameWindow& window, QPoint at)
{
    if (!window.input().isCursorShown()) key(window, Qt::Key_Tab);
    // The place a press there acts on: the topmost card there, else the place lying there.
    const int card = window.table()->cardAt(at);
    const std::vector<frame::CursorPlace>& places = window.input().keyboardCursor().places();
    int wanted = -1;
    for (int i = 0; i < int(places.size()) && wanted < 0; ++i)
        if (card != 0 && places[i].card == card) wanted = i;
    for (int i = 0; i < int(places.size()) && wanted < 0; ++i)
        if (places[i].card == 0 && places[i].rect.contains(at)) wanted = i;
    if (wanted < 0) return false;
    for (std::size_t n = 0;
         n < places.size() && window.input().keyboardCursor().currentIndex() != wanted; ++n)
        key(window, Qt::Key_Tab);
    return window.input().keyboardCursor().currentIndex() == wanted;
}

}  // namespace testing
