// The frame every game window stands on: caption, menus or command buttons, the commands and
// their dialogs, and the end of a won game. The table's input and the first-deal wait are parts
// of their own.
#pragma once

#include <QDialog>
#include <QString>

#include "cardlib.h"
#include "declaration.h"
#include "firstdealwait.h"
#include "tableinput.h"
#include "tablewidget.h"

class QTimer;

namespace frame {

class GameWindow : public QDialog, protected TableGame {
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
    // The mouse, the keys, the keyboard cursor and the drag on the table.
    const TableInput& input() const { return *input_; }
    // `Timer1`, which makes the first deal.
    QTimer* dealTimer() const { return firstDeal_->timer(); }

    // The commands, as the menus (or the command buttons) run them.
    void run(Command command);
    void newGameCommand();
    void cardBacksCommand();
    void exitCommand();
    void helpCommand();
    void catalogCommand();

protected:
    // The game's own parts.
    virtual void setUp() {}
    virtual void newDeal() = 0;
    // The game's Paint: sends the whole table to the card library again from the game's model (a
    // clear, the places, the marks and every card), which composes it from then on.
    virtual void resendTable() = 0;
    // New Game: clears the window if the declaration says so, then deals.
    virtual void newGame();
    // Asked after every release and double-click.
    virtual bool isWon() const { return false; }
    bool isLost() const override { return false; }

    // Puts back a drag that cannot go on (a dialog opens, a new game starts).
    void abandonDrag()
    {
        if (input_) input_->abandon();
    }
    // Fills the whole table with its background colour: every mark and card goes.
    void clearWindow();
    // The immediate repaint request.
    void refresh() { resendTable(); }
    // Shows the winner dialog and acts on its answer.
    void gameWon();
    // Runs gameWon when the game is won.
    void testForWin() override;
    // A warning message box over this window.
    void showMessage(const QString& text, const QString& title);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The game's Paint, keeping what the player holds.
    void redrawTable();
    // After a modal dialog over the window closes.
    void dialogClosed();

    const WindowDeclaration& declaration_;
    cardlib::TableWidget* tableWidget_;
    TableInput* input_ = nullptr;
    FirstDealWait* firstDeal_ = nullptr;
    bool shownOnce_ = false;
};

}  // namespace frame
