// The input of a game's table: the mouse, the keys, the keyboard cursor and the drag from press
// to release. Every press and release, by the mouse or by a key at the cursor's place, goes to
// the game through one set of hooks, by card number and table point.
#pragma once

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dragsession.h"
#include "keyboardcursor.h"
#include "tableplaces.h"

class QWidget;

namespace cardlib {
class TableWidget;
}

namespace frame {

class CursorFrame;

// What the table input asks of the game.
class TableGame {
public:
    // The cards a left press on this card lifts, bottom first; empty when it lifts none.
    virtual std::vector<std::int32_t> cardsToLift(int card) = 0;
    // A press on a card that lifted nothing (turning it up, say); true when it did something.
    virtual bool pressedOnCard(int card) = 0;
    // A press that took no card, at a point that may be one of the game's places.
    virtual void pressedOnPlace(QPoint at) = 0;
    // The lifted cards let go over `target` (the free card under the pointer, or 0) with the
    // pointer at `at`; moves them and returns true when the game accepts.
    virtual bool dropped(const std::vector<std::int32_t>& cards, int target, QPoint at) = 0;
    // A left double-click on this free card (0: none) at the press that began it.
    virtual void doubleClicked(int card) = 0;
    // After every release, of any button and with or without a drag, before the test for a win.
    virtual void released() = 0;
    // After every release and double-click: a won game ends here.
    virtual void testForWin() = 0;
    // Whether the game is over without a win: nothing is left that the player could do.
    virtual bool isLost() const = 0;
    // The game's piles as a player names them, with their cards bottom first and where each
    // lies; the table gives which of them it shows, and how they are stacked.
    virtual TablePiles namedPiles() const = 0;
    // A number that changes whenever what lies on the table may have changed.
    virtual int tableRevision() const = 0;

protected:
    ~TableGame() = default;
};

class TableInput : public QObject {
    Q_OBJECT
public:
    TableInput(cardlib::TableWidget* table, TableGame& game);

    // The input of this table; null for a table that is no game's.
    static TableInput* of(const QWidget* table);

    // The table as the cursor, the keys and a screen reader read it: read once for as long as
    // nothing on it changes.
    const TablePiles& piles() const { return *snapshot(); }
    // The same read afresh from the game and the card library.
    TablePiles readPiles() const;

    const KeyboardCursor& keyboardCursor() const { return cursor_; }
    bool isCursorShown() const { return cursorShown_; }
    // The cards being dragged, bottom first; empty between drags.
    const std::vector<std::int32_t>& draggedCards() const { return drag_.cards(); }
    // Whether cards lifted by a key are waiting to be dropped.
    bool isKeyLift() const { return drag_.isByKey(); }

    // True when the key was one of the keys that play (arrows, Home, End, Tab, Space or Enter,
    // Escape, the double-click key H), and it was used.
    bool playKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Puts back a drag that cannot go on (a dialog opens, a new game starts); what comes next
    // ends the press a double-click would continue.
    void abandon();
    // After the whole table was sent to the card library afresh: what the player holds stays
    // held where it was, lifted by a key at the cursor, by the mouse from its next move on.
    void tableResent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Snapshot = std::shared_ptr<const TablePiles>;
    Snapshot snapshot() const;

    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);
    void mouseDoubleClicked(Qt::MouseButton button, int x, int y);
    // A left press at a point of the table, by the mouse or by a key.
    void press(QPoint at, bool byKey);
    void release(QPoint at);
    // The double-click on the last left press; returns the free card it acted on, if any.
    int doubleClick();

    // Keyboard play, beside the mouse's: a press and a release at the cursor's place.
    void keyAct();
    void keyDrop();
    void keyDoubleClick();
    void followCursor();
    // Where the bottom card of what a key lifted lies while the cursor stands on this place.
    QPoint liftedPlace(const CursorPlace& at) const;
    void hideCursor();
    void updateCursor();
    void syncCursor();
    void tellFocus();
    // After every release and double-click: tells what changed on the table, and a game over.
    void tellOutcome();
    void announce(const QString& text);
    bool isShown() const;

    cardlib::TableWidget* tableWidget_;
    TableGame& game_;
    DragSession drag_;
    // The last left press on this table, while no command or dialog came after it: the point a
    // double-click acts at. The card library forgets its own press point at the release, which
    // comes before the double-click.
    std::optional<QPoint> lastPress_;
    Qt::MouseButtons mouseHeld_ = Qt::NoButton;

    // A copy of what the game's piles and the card library's records say, kept because every key
    // and every accessibility query reads it many times; read again once the revision moves.
    mutable Snapshot snapshot_;
    mutable int snapshotRevision_ = 0;
    KeyboardCursor cursor_;
    Snapshot cursorSnapshot_;  // the piles the cursor's places were taken from
    CursorFrame* cursorFrame_;
    bool cursorShown_ = false;
    bool lostTold_ = false;  // the game over without a win was told
};

}  // namespace frame
