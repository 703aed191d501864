#include "gamewindow.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "changeback.h"
#include "declaredwidgets.h"
#include "help.h"
#include "shared.h"
#include "window.h"
#include "winner.h"

namespace frame {

namespace {

constexpr const char* CatalogFile = "CATALOG.HLP";

}  // namespace

GameWindow::GameWindow(const WindowDeclaration& declaration)
    : declaration_(declaration), tableWidget_(new cardlib::TableWidget(cardlib::TableGreen, this))
{
    // The second before the first deal runs from the start of the window's making, as a timer
    // made with the window would.
    firstDeal_ = new FirstDealWait(this, tableWidget_, [this] {
        abandonDrag();
        newDeal();
    });
    buildDeclaredWidgets(this, tableWidget_, declaration_,
                         [this](Command command) { run(command); });
    app::setHelpContext(this, helpTopic());  // so that F1 opens the game's topic at any time
    input_ = new TableInput(tableWidget_, *this);
    // The card library's drag is shared by all windows: none of it may reach this one.
    cardlib::AbortDrag();
}

GameWindow::~GameWindow() { abandonDrag(); }

void GameWindow::load()
{
    setUp();
    resize(layout()->totalMinimumSize());
    app::centreOnScreen(this);
}

QString GameWindow::caption() const { return app::translated("Windows", declaration_.caption); }

void GameWindow::run(Command command)
{
    switch (command) {
        case Command::NewGame: newGameCommand(); break;
        case Command::CardBacks: cardBacksCommand(); break;
        case Command::Exit: exitCommand(); break;
        case Command::Help: helpCommand(); break;
        case Command::Catalog: catalogCommand(); break;
    }
}

void GameWindow::newGameCommand()
{
    // A New Game before the timer has fired makes the first deal; a later deal on top of it
    // would leave the old cards lying on the table.
    firstDeal_->stop();
    abandonDrag();
    newGame();
}

void GameWindow::newGame()
{
    if (declaration_.newGame == NewGameClears::Window) clearWindow();
    newDeal();
}

void GameWindow::cardBacksCommand()
{
    abandonDrag();
    {
        std::unique_ptr<ChangeBack> chooser(new ChangeBack(this));
        chooser->exec();
    }
    dialogClosed();
}

void GameWindow::exitCommand() { close(); }

void GameWindow::helpCommand()
{
    app::setHelpContext(this, helpTopic());
    app::showHelpTopic(this);
}

void GameWindow::catalogCommand()
{
    // The game carries on whether or not the catalog could be started.
    if (app::startHelpViewer(app::appFile(QString::fromLatin1(CatalogFile)))) return;
    abandonDrag();
    app::tellHelpCannotStart(this);
    dialogClosed();
}

void GameWindow::redrawTable()
{
    resendTable();
    // The card library forgot its drag with the table it held.
    if (input_) input_->tableResent();
}

void GameWindow::clearWindow() { table()->clear(); }

void GameWindow::dialogClosed()
{
    if (isVisible()) redrawTable();
}

void GameWindow::gameWon()
{
    abandonDrag();
    QString reply;
    {
        std::unique_ptr<Winner> winner(new Winner(this));
        winner->setCaption(caption());
        winner->exec();
        reply = winner->tag();
    }
    if (reply == QLatin1String("1")) {
        dialogClosed();
        newGame();
    } else {
        close();
    }
}

void GameWindow::testForWin()
{
    if (isWon()) gameWon();
}

void GameWindow::showMessage(const QString& text, const QString& title)
{
    abandonDrag();
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
        box.exec();
    }
    dialogClosed();
}

void GameWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        tableWidget_->setFocus();
        redrawTable();
    }
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (shownOnce_) redrawTable();
}

void GameWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !shownOnce_) return;
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        redrawTable();
}

bool GameWindow::event(QEvent* event)
{
    // Whatever dialog opens over the window, a drag under way ends: the button is let go over
    // the dialog, where the window never hears of it.
    if (event->type() == QEvent::WindowBlocked) abandonDrag();
    return QDialog::event(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close a game window; Exit and the close box do.
    if (event->key() == Qt::Key_Escape) return event->ignore();
    QDialog::keyPressEvent(event);
}

}  // namespace frame
