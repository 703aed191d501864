// The frame every game window stands on: caption, menus or command buttons, the one-second deal
// timer, the commands, the drag from press to release, and the end of a won game.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "cardlib.h"
#include "declaration.h"
#include "dragsession.h"
#include "firstdealwait.h"
#include "keyboardcursor.h"
#include "tableplaces.h"
#include "tablewidget.h"

class QTimer;

namespace frame {

class CursorFrame;

class GameWindow : public QDialog {
    Q_OBJECT
public:
    explicit GameWindow(const WindowDeclaration& declaration);
    ~GameWindow() override;

    // Makes a game window, runs its Load and centres it, as the chooser needs it.
    template <class Window>
    static QDialog* create()
    {
        auto* window = new Window;
        window->load();
        return window;
    }
    // The game's own set-up, then centring on the screen.
    void load();

    const WindowDeclaration& declaration() const { return declaration_; }
    QString caption() const;
    int helpTopic() const { return declaration_.helpTopic; }
    cardlib::TableWidget* tableWidget() const { return tableWidget_; }
    // This window's table in the card library.
    cardlib::Table* table() const { return tableWidget_->table(); }
    // `Timer1`, which makes the first deal.
    QTimer* dealTimer() const;
    // The cards being dragged, bottom first; empty between drags.
    const std::vector<std::int32_t>& draggedCards() const { return drag_.cards(); }

    // The commands, as the menus (or the command buttons) run them.
    void run(Command command);
    void newGameCommand();
    void cardBacksCommand();
    void exitCommand();
    void helpCommand();
    void catalogCommand();

    // Keyboard play: the table as the cursor and a screen reader read it, the cursor, and the
    // keys that play (arrows, Home, End, Tab, Space or Enter, Escape, the double-click key H).
    TablePiles tablePiles() const;
    const KeyboardCursor& keyboardCursor() const { return cursor_; }
    bool isCursorShown() const { return cursorShown_; }
    // Whether cards lifted by a key are waiting to be dropped.
    bool isKeyLift() const { return keyLift_; }
    // True when the key was one of the keys that play, and it was used.
    bool playKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

protected:
    // The game's own parts.
    virtual void setUp() {}
    virtual void newDeal() = 0;
    // Draws the whole table from the game's model.
    virtual void paint() = 0;
    // New Game: clears the window if the declaration says so, then deals.
    virtual void newGame();

    // What the drag asks of the game.
    // The cards a left press on this card lifts, bottom first; empty when it lifts none.
    virtual std::vector<std::int32_t> cardsToLift(int card) = 0;
    // A press on a card that lifted nothing (turning it up, say); true when it did something.
    virtual bool pressedOnCard(int /*card*/) { return false; }
    // A press that took no card, at a point that may be one of the game's places.
    virtual void pressedOnPlace(QPoint /*at*/) {}
    // The lifted cards let go over `target` (the free card under the pointer, or 0) with the
    // pointer at `at`; moves them and returns true when the game accepts.
    virtual bool dropped(const std::vector<std::int32_t>& cards, int target, QPoint at) = 0;
    // A left double-click on this free card (0: none) at the press that began it.
    virtual void doubleClicked(int /*card*/) {}
    // The game's piles as a player names them, with their cards bottom first; the table gives
    // where each card lies.
    virtual TablePiles namedPiles() const { return {}; }
    // Asked after every release and double-click.
    virtual bool isWon() const { return false; }
    // After every release, of any button and with or without a drag, before the test for a win.
    virtual void released() {}

    // Puts back a drag that cannot go on (a dialog opens, a new game starts).
    void abandonDrag();
    // Fills the whole table with its background colour: every mark and card goes.
    void clearWindow();
    // The immediate repaint request.
    void refresh() { paint(); }
    // Shows the winner dialog and acts on its answer.
    void gameWon();
    // Runs gameWon when the game is won.
    void testForWin();
    // A warning message box over this window.
    void showMessage(const QString& text, const QString& title);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keyboard play, beside the mouse's: a press and a release at the cursor's place.
    void keyAct();
    void keyDrop();
    void keyDoubleClick();
    void followCursor();
    void hideCursor();
    void syncCursor();
    void tellFocus();
    void announce(const QString& text);

    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);
    void mouseDoubleClicked(Qt::MouseButton button, int x, int y);

    // After a modal dialog over the window closes.
    void dialogClosed();

    const WindowDeclaration& declaration_;
    cardlib::TableWidget* tableWidget_;
    FirstDealWait* firstDeal_;
    DragSession drag_;
    // The last left press on this table, while no command or dialog came after it: the point a
    // double-click acts at.
    std::optional<QPoint> lastPress_;
    bool shownOnce_ = false;

    KeyboardCursor cursor_;
    CursorFrame* cursorFrame_;
    bool cursorShown_ = false;
    bool keyLift_ = false;
    QPoint keyLiftPoint_;  // where the key's press lifted the cards
    Qt::MouseButtons mouseHeld_ = Qt::NoButton;
};

}  // namespace frame
