#include "gamewindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "changeback.h"
#include "gametable.h"
#include "help.h"
#include "programs.h"
#include "shared.h"
#include "window.h"
#include "winner.h"

namespace frame {

namespace {

constexpr int Timer1IntervalMs = 1000;
constexpr const char* CatalogFile = "CATALOG.HLP";

// Poker's three buttons, in place of the menus.
struct PokerButton {
    const char* name;
    const char* caption;
    int topTwips;
};
constexpr PokerButton PokerButtons[] = {
    {"Command1", "&New Game", 4680},
    {"Command2", "Card &Backs", 5280},
    {"Command3", "&Quit", 5880},
};
constexpr int PokerButtonLeftTwips = 7320;
constexpr int PokerButtonWidthTwips = 1215;
constexpr int PokerButtonHeightTwips = 495;
constexpr qreal PokerButtonPoints = 8.25;

const WindowTraits& traitsOf(std::string_view window)
{
    const WindowTraits* traits = findWindow(window);
    Q_ASSERT_X(traits, "GameWindow", "a game window without an entry in the window table");
    return traits ? *traits : Windows.front();
}

}  // namespace

GameWindow::GameWindow(std::string_view window)
    : traits_(&traitsOf(window)), table_(new cardlib::TableWidget(cardlib::TableGreen, this))
{
    setObjectName(app::qstr(traits_->window));
    setWindowTitle(caption());
    app::setHelpContext(this, helpTopic());  // so that F1 opens the game's topic at any time
    setWindowIcon(app::programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(app::programFont(traits_->fontPoints));
    app::setBackground(this, cardlib::TableGreen);

    table_->setObjectName(QStringLiteral("table"));
    // The client area has its exact size; a larger window makes the table larger to the right
    // and below, so that a card dragged there stays in sight. Coordinates are unchanged.
    table_->setMinimumSize(app::px(traits_->widthTwips), app::px(traits_->heightTwips));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table_, 1);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    if (traits_->menus == Menus::PokerButtons) {
        buildPokerButtons();
    } else {
        buildMenus();
    }

    connect(table_, &cardlib::TableWidget::pressed, this, &GameWindow::MouseDown);
    connect(table_, &cardlib::TableWidget::moved, this, &GameWindow::MouseMove);
    connect(table_, &cardlib::TableWidget::released, this, &GameWindow::MouseUp);
    connect(table_, &cardlib::TableWidget::doubleClicked, this, &GameWindow::DblClick);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(Timer1IntervalMs);
    connect(timer1_, &QTimer::timeout, this, &GameWindow::onTimer1);
    timer1_->start();
    forgetDrag();
}

GameWindow::~GameWindow() { forgetDrag(); }

void GameWindow::forgetDrag()
{
    // The drag state is shared by all windows: none of it may reach the next game window.
    cardlib::AbortDrag();
    app::Dragging = 0;
    app::BlockPending = 0;
    app::BlockDragging = 0;
    app::BlockCount = 0;
}

void GameWindow::load()
{
    Load();
    resize(layout()->totalMinimumSize());
    app::centreOnScreen(this);
}

QString GameWindow::caption() const
{
    const app::GameEntry* game = app::findGame(traits_->window);
    return game ? app::qstr(game->windowCaption) : QString();
}

int GameWindow::helpTopic() const
{
    const app::GameEntry* game = app::findGame(traits_->window);
    return game ? game->helpTopic : 0;
}

void GameWindow::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    // The menus keep the desktop's own colours, not the table's green.
    QPalette desktop = QApplication::palette(menuBar_);
    for (auto role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        desktop.setColor(role, desktop.color(role));  // set, so the table's green is not inherited
    menuBar_->setPalette(desktop);
    menuBar_->setAutoFillBackground(true);
    layout()->setMenuBar(menuBar_);
    auto addItem = [this](QMenu* menu, const char* name, const QString& text, QKeySequence keys) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    const bool klondike = traits_->menus == Menus::Klondike;
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(
        addItem(file, "mnuNew", QStringLiteral("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N)),
        &QAction::triggered, this, &GameWindow::newGameCommand);
    if (traits_->menus != Menus::Castle) {
        const QString backs =
            klondike ? QStringLiteral("Card &Back") : QStringLiteral("Card &Backs");
        connect(addItem(file, "mnuBack", backs, QKeySequence(Qt::CTRL | Qt::Key_B)),
                &QAction::triggered, this, &GameWindow::cardBacksCommand);
    }
    file->addSeparator()->setObjectName(QStringLiteral("junk1"));
    connect(addItem(file, klondike ? "mnuExit" : "mnuQuit", QStringLiteral("E&xit"),
                    QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &GameWindow::exitCommand);

    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuH"));
    connect(addItem(help, "mnuHelp", QStringLiteral("&Help"), QKeySequence(Qt::CTRL | Qt::Key_H)),
            &QAction::triggered, this, &GameWindow::helpCommand);
    connect(addItem(help, "mnuCatalog", QStringLiteral("Catalog"), QKeySequence()),
            &QAction::triggered, this, &GameWindow::catalogCommand);
}

void GameWindow::buildPokerButtons()
{
    for (const PokerButton& b : PokerButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), table_);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(app::twipsRect(PokerButtonLeftTwips, b.topTwips, PokerButtonWidthTwips,
                                           PokerButtonHeightTwips));
        button->setAutoDefault(false);
        button->setFont(app::programFont(PokerButtonPoints));
        app::useWindowBackgroundFace(button);
    }
    auto button = [this](const char* name) {
        return table_->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    connect(button("Command1"), &QPushButton::clicked, this, &GameWindow::newGameCommand);
    connect(button("Command2"), &QPushButton::clicked, this, &GameWindow::cardBacksCommand);
    connect(button("Command3"), &QPushButton::clicked, this, &GameWindow::exitCommand);
}

void GameWindow::onTimer1()
{
    stopTimer1();
    abandonDrag();
    NewDeal();
}

void GameWindow::stopTimer1()
{
    timer1_->setInterval(0);
    timer1_->stop();
}

void GameWindow::newGameCommand()
{
    // A New Game before the timer has fired makes the first deal; a later bare NewDeal on top
    // of it would leave the old cards lying on the table.
    stopTimer1();
    abandonDrag();
    NewGame();
}

void GameWindow::NewGame()
{
    if (traits_->newGame == NewGameClears::Window) clearWindow();
    NewDeal();
}

void GameWindow::cardBacksCommand()
{
    abandonDrag();
    {
        std::unique_ptr<ChangeBack> chooser(new ChangeBack(this));
        chooser->exec();
    }
    cardlib::SetCurrentBack(app::CardBack);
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
    startCommandLine(QStringLiteral("WINHELP ") + app::appFile(QString::fromLatin1(CatalogFile)));
}

void GameWindow::clearWindow() { hWnd()->clear(); }

void GameWindow::refresh() { Paint(); }

void GameWindow::dialogClosed()
{
    if (isVisible()) Paint();
}

void GameWindow::GameWon()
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
        NewGame();
    } else {
        close();
    }
}

void GameWindow::showMessage(const QString& text, const QString& title)
{
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
        box.exec();
    }
    dialogClosed();
}

bool GameWindow::mayPickUp(int card) const
{
    return cardlib::GetCardBlocked(card) == 0 && cardlib::GetCardStatus(card) != 0;
}

void GameWindow::MouseDown(Qt::MouseButton button, int x, int y)
{
    using namespace app;
    if (button != Qt::LeftButton) return;
    // A drag whose release never came (it went to a dialog, say) ends here, put back.
    abandonDrag();
    DragCard = cardlib::InitDrag(hWnd(), x, y);
    if (DragCard == 0) {
        Dragging = 0;
        cardlib::AbortDrag();
        pressedOnPlace(x, y);
        return;
    }
    if (!mayPickUp(DragCard)) {
        cardlib::AbortDrag();
        Dragging = 0;
        return;
    }
    DragStartX = cardlib::GetCardX(DragCard);
    DragStartY = cardlib::GetCardY(DragCard);
    Dragging = 1;
}

void GameWindow::MouseMove(int x, int y)
{
    if (app::Dragging == 1) cardlib::DoDrag(hWnd(), x, y);
}

void GameWindow::MouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    using namespace app;
    if (Dragging == 1) {
        DropCard = cardlib::EndDrag(hWnd(), x, y);
        if (!dropAccepted(x, y)) cardlib::ReturnDrag(hWnd(), DragCard, DragStartX, DragStartY);
    }
    Dragging = 0;
    if (isWon()) GameWon();
}

void GameWindow::DblClick(Qt::MouseButton, int, int) {}

void GameWindow::abandonDrag()
{
    using namespace app;
    if (Dragging == 1) {
        cardlib::EndDrag(hWnd(), DragStartX, DragStartY);
        cardlib::ReturnDrag(hWnd(), DragCard, DragStartX, DragStartY);
        Dragging = 0;
    }
}

void GameWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        Paint();
    }
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (shownOnce_) Paint();
}

void GameWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !shownOnce_) return;
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        Paint();
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close a game window; Exit and the close box do.
    if (event->key() == Qt::Key_Escape) return event->ignore();
    QDialog::keyPressEvent(event);
}

}  // namespace frame
