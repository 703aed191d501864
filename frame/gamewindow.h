// The frame every game window stands on: caption, menus, the one-second deal timer, the
// commands, the single-card drag protocol and the end of a won game.
#pragma once

#include <QDialog>
#include <QString>
#include <string_view>

#include "cardlib.h"
#include "tablewidget.h"
#include "windowtable.h"

class QTimer;
class QMenuBar;

namespace frame {

class GameWindow : public QDialog {
    Q_OBJECT
public:
    // A game window of the given name (`Klon`, `Monte`, ...), not yet loaded.
    explicit GameWindow(std::string_view window);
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

    const WindowTraits& traits() const { return *traits_; }
    QString caption() const;
    int helpTopic() const;
    cardlib::TableWidget* tableWidget() const { return table_; }
    // The card library's handle of this window's table.
    cardlib::Table* hWnd() const { return table_->table(); }
    QTimer* timer1() const { return timer1_; }

    // The commands, as the menus (or Poker's buttons) run them.
    void newGameCommand();
    void cardBacksCommand();
    void exitCommand();
    void helpCommand();
    void catalogCommand();

    // Checks the game's model against the card library; an empty text when all holds.
    virtual QString checkInvariants() const { return {}; }

protected:
    // The game's own parts.
    virtual void Load() {}
    virtual void NewDeal() = 0;
    virtual void Paint() = 0;
    // New Game: clears the window if the window table says so, then NewDeal.
    virtual void NewGame();

    // Mouse handlers. The defaults run the single-card drag protocol through the hooks below.
    virtual void MouseDown(Qt::MouseButton button, int x, int y);
    virtual void MouseMove(int x, int y);
    virtual void MouseUp(Qt::MouseButton button, int x, int y);
    virtual void DblClick(Qt::MouseButton button, int x, int y);

    // Hooks of the single-card protocol.
    // A press that took no card, at a point that may be one of the game's places.
    virtual void pressedOnPlace(int /*x*/, int /*y*/) {}
    // Whether the pressed card may be picked up (default: free and face up).
    virtual bool mayPickUp(int card) const;
    // Judges DragCard against DropCard (and the pointer); moves it and returns true when accepted.
    virtual bool dropAccepted(int x, int y) = 0;
    // Whether the game is won; asked after every release.
    virtual bool isWon() const { return false; }

    // Puts back a drag that cannot go on (a dialog opens, a new game starts). The default
    // returns a single dragged card to where it was picked up.
    virtual void abandonDrag();

    // Fills the whole table with its background colour: every mark and card goes.
    void clearWindow();
    // The immediate repaint request: runs Paint now.
    void refresh();
    // Shows the winner dialog and acts on its answer.
    void GameWon();
    // A warning message box over this window, titled with the given title.
    void showMessage(const QString& text, const QString& title);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void buildPokerButtons();
    void onTimer1();
    void stopTimer1();
    // After a modal dialog over the window closes.
    void dialogClosed();
    static void forgetDrag();

    const WindowTraits* traits_;
    cardlib::TableWidget* table_;
    QTimer* timer1_;
    QMenuBar* menuBar_ = nullptr;
    bool shownOnce_ = false;
};

}  // namespace frame
