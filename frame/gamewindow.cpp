#include "gamewindow.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "changeback.h"
#include "cursorframe.h"
#include "declaredwidgets.h"
#include "help.h"
#include "programs.h"
#include "shared.h"
#include "tableaccessible.h"
#include "window.h"
#include "winner.h"

namespace frame {

namespace {

constexpr const char* CatalogFile = "CATALOG.HLP";

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

GameWindow::GameWindow(const WindowDeclaration& declaration)
    : declaration_(declaration),
      tableWidget_(new cardlib::TableWidget(cardlib::TableGreen, this)),
      drag_(tableWidget_->table())
{
    buildDeclaredWidgets(this, tableWidget_, declaration_,
                         [this](Command command) { run(command); });
    app::setHelpContext(this, helpTopic());  // so that F1 opens the game's topic at any time

    // Keyboard play: the table takes the keys; a mouse press hides the cursor.
    installTableAccessibility();
    cursorFrame_ = new CursorFrame(tableWidget_);
    tableWidget_->setFocusPolicy(Qt::StrongFocus);
    tableWidget_->installEventFilter(this);
    connect(tableWidget_, &cardlib::TableWidget::pressed, this, [this](Qt::MouseButton button) {
        mouseHeld_ |= button;
        // Any press ends keyboard play for now: what a key lifted goes back.
        if (keyLift_) abandonDrag();
        hideCursor();
    });
    connect(tableWidget_, &cardlib::TableWidget::released, this,
            [this](Qt::MouseButton button) { mouseHeld_ &= ~button; });

    connect(tableWidget_, &cardlib::TableWidget::pressed, this, &GameWindow::mousePressed);
    connect(tableWidget_, &cardlib::TableWidget::moved, this, &GameWindow::mouseMoved);
    connect(tableWidget_, &cardlib::TableWidget::released, this, &GameWindow::mouseReleased);
    connect(tableWidget_, &cardlib::TableWidget::doubleClicked, this,
            &GameWindow::mouseDoubleClicked);

    firstDeal_ = new FirstDealWait(this, tableWidget_, [this] {
        abandonDrag();
        newDeal();
    });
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

QTimer* GameWindow::dealTimer() const { return firstDeal_->timer(); }

QString GameWindow::caption() const { return qstr(declaration_.caption); }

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
    app::sendHelpKey(this);
}

void GameWindow::catalogCommand()
{
    // The game carries on whether or not the catalog could be started.
    if (startCommandLine(QStringLiteral("WINHELP ") +
                         app::appFile(QString::fromLatin1(CatalogFile))))
        return;
    abandonDrag();
    app::tellHelpCannotStart(this);
    dialogClosed();
}

void GameWindow::clearWindow() { table()->clear(); }

void GameWindow::dialogClosed()
{
    if (isVisible()) paint();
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

void GameWindow::abandonDrag()
{
    drag_.putBack();
    keyLift_ = false;
    // The cursor follows the table once the command or dialog is done.
    if (cursorShown_) QTimer::singleShot(0, this, &GameWindow::syncCursor);
    // Whatever comes next (a dialog, a new deal) ends the press a double-click would continue.
    lastPress_.reset();
}

void GameWindow::mousePressed(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton) return;
    // A drag whose release never came (it went to a dialog, say) ends here, put back.
    abandonDrag();
    const QPoint at(x, y);
    lastPress_ = at;
    const int card = cardlib::InitDrag(table(), x, y);
    std::vector<std::int32_t> lifted;
    if (card != 0) lifted = cardsToLift(card);
    if (!lifted.empty()) {
        drag_.lift(std::move(lifted));
        return;
    }
    // A press that picks up no card ends the card library's drag before anything else.
    cardlib::AbortDrag();
    if (card != 0 && pressedOnCard(card)) return;
    pressedOnPlace(at);
}

void GameWindow::mouseMoved(int x, int y)
{
    // Cards lifted by a key stay at the cursor.
    if (!keyLift_) drag_.follow(QPoint(x, y));
}

void GameWindow::mouseReleased(Qt::MouseButton /*button*/, int x, int y)
{
    // A release whose press never came here cannot drop what a key lifted.
    if (keyLift_) return;
    // A release of any button ends the drag.
    if (drag_.isOpen() && drag_.cards().size() > 1 && !drag_.hasMoved()) {
        // A block pressed and let go without moving was never lifted.
        drag_.putBack();
    } else if (drag_.isOpen()) {
        const QPoint at(x, y);
        const std::vector<std::int32_t> cards = drag_.cards();
        const int target = drag_.drop(at);
        if (dropped(cards, target, at)) {
            drag_.close();
        } else {
            drag_.flyHome();
        }
    }
    released();
    testForWin();
}

void GameWindow::mouseDoubleClicked(Qt::MouseButton button, int /*x*/, int /*y*/)
{
    // The double-click acts at the press that began it. That press must be this button's, and
    // on this table: a double-click whose first press closed a dialog would act at a press of
    // the game before.
    if (button != Qt::LeftButton || !lastPress_) return;
    doubleClicked(cardlib::PointInFreeCard(lastPress_->x(), lastPress_->y()));
    testForWin();
}

void GameWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        tableWidget_->setFocus();
        paint();
    }
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (shownOnce_) paint();
}

void GameWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !shownOnce_) return;
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        paint();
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
