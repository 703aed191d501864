/*
 * Drives the card games' shared window frame through Qt Test, with real widgets, synthetic mouse
 * and key events and the real event loop. Many tests build a dealt test window, send presses,
 * moves and releases to its table widget, and then compare the card positions, the pile contents
 * and the window's own invariant check. Dialogs run modally inside the call that opens them, so
 * their answers are arranged before that call. The deck arranger, program starter, program folder,
 * card back and window factory are state shared by the whole process, so a test that changes one
 * can affect those that run after it.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#ifdef Q_OS_LINUX
#include <unistd.h>
#include <ctime>
#endif

#include <QPainter>

#include "cardart.h"
#include "changeback.h"
#include "deck.h"
#include "games.h"
#include "harness.h"
#include "help.h"
#include "helpfile.h"
#include "opening.h"
#include "programicon.h"
#include "shared.h"
#include "testgame.h"
#include "testsupport.h"
#include "window.h"
#include "winner.h"

#include "fourwindow.h"
#include "pokerwindow.h"

using testing::TestGame;
using namespace cardlib;

namespace {

using testing::DealWaitMs;

// How the wait for the first deal ends.
enum class WaitEnd { Deal, NewGame, WindowClosed };
}  // namespace
// The macro specialises a Qt template and so has to stand at global scope, which is why the
// unnamed namespace closes before it and opens again after it. Without it WaitEnd could not be a
// test data column read by QFETCH.
Q_DECLARE_METATYPE(WaitEnd)
namespace {

#ifdef Q_OS_LINUX
// The process's kernel timers (timerfd) open now, by descriptor.
QList<int> openTimerFds()
{
    // Finds the timers by following the links under /proc/self/fd: the kernel names a timerfd's
    // target "anon_inode:[timerfd]". A descriptor that has closed since the listing makes readlink
    // fail and is passed over. QDir sorts by name unless told otherwise, so two calls with the
    // same descriptors open give equal lists, which the wake-up test relies on when it compares
    // them.
    QList<int> fds;
    const QStringList entries =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& entry : entries) {
        // readlink writes no terminating zero. The zeroed buffer and the length of one less than
        // its size keep the last byte zero, so the comparison stops inside the buffer.
        char target[64] = {};
        const QByteArray path = "/proc/self/fd/" + entry.toLatin1();
        if (readlink(path.constData(), target, sizeof target - 1) > 0 &&
            qstrcmp(target, "anon_inode:[timerfd]") == 0)
            fds.append(entry.toInt());
    }
    return fds;
}

qint64 monotonicNs()
{
    // The LL suffix makes the product 64 bits wide whatever the width of tv_sec; for example 2 s
    // and 5 ns give 2000000005.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// A kernel timer's clock and how long until it expires, as the kernel tells them.
struct KernelTimer {
    // Both fields start at -1, so a descriptor whose details could not be read fails the clock
    // comparison instead of passing for a real timer.
    int clock = -1;
    qint64 remainingNs = -1;
};

KernelTimer kernelTimer(int fd)
{
    // Reads the text the kernel publishes for a descriptor, one field to a line. it_value is the
    // time left and not a moment on the clock, so the caller has to add a reading of the clock to
    // learn when the timer is due.
    QFile info(QStringLiteral("/proc/self/fdinfo/%1").arg(fd));
    KernelTimer timer;
    if (!info.open(QIODevice::ReadOnly)) return timer;
    for (const QByteArray& line : info.readAll().split('\n')) {
        qint64 s = 0, ns = 0;
        // The prefix is eight characters long: "clockid: 1" leaves " 1", which is trimmed and read
        // as 1. In the same way "it_value: (0, 999000000)" gives 999000000 ns remaining.
        if (line.startsWith("clockid:")) timer.clock = line.mid(8).trimmed().toInt();
        if (std::sscanf(line.constData(), "it_value: (%lld, %lld)", &s, &ns) == 2)
            timer.remainingNs = s * 1'000'000'000LL + ns;
    }
    return timer;
}
#endif

const frame::WindowDeclaration& declared(const QString& window)
{
    const games::Game* game = games::findGame(window.toStdString());
    // qFatal ends the program, so a misspelt name in a test stops here and the null pointer is not
    // dereferenced below.
    if (!game) qFatal("no such window");
    return game->window;
}

// A shown test game, dealt.
struct Dealt {
    TestGame window;
    explicit Dealt(const QString& name = "Golf") : window(declared(name))
    {
        // The deal comes from New Game, so a test need not wait out the first-deal timer. New Game
        // also stops that timer, so no later deal replaces the cards a test is handling, and deals
        // stands at 1 when the constructor ends.
        window.load();
        window.show();
        window.newGameCommand();
    }
};

// The point is 30 to the right of the card's corner and 8 below it, inside the 14-pixel strip that
// a covered card still shows. The same offset explains the drag results: a card gripped here and
// moved to (500, 30) is shown at (470, 22).
QPoint onCard(int card) { return QPoint(GetCardX(card) + 30, GetCardY(card) + 8); }

void press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mousePress(w, b, Qt::NoModifier, at);
}
void moveTo(QWidget* w, QPoint at) { QTest::mouseMove(w, at); }
void release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mouseRelease(w, b, Qt::NoModifier, at);
}

QString describe(const QAction* a)
{
    // Gives one string per menu entry, to be compared with the table of expected items:
    // "mnuNew|&New Game|Ctrl+N" for a command, "junk1|-" for a separator. A command without a
    // shortcut ends in a bare bar, as in "mnuCatalog|Catalog|".
    if (a->isSeparator()) return a->objectName() + "|-";
    return a->objectName() + "|" + a->text() + "|" + a->shortcut().toString();
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot named with _data supplies the rows for the
// slot of the same name. initTestCase runs once before them all, and cleanup runs after each test
// and after each data row, also when a check has failed.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testing::isolateRuntimeFolder();
        app::setTexts();
        app::AppPath = QCoreApplication::applicationDirPath();
        app::setHelpFile(app::appFile("VRK.HLP"));
        app::installHelpKey();  // as start-up does
    }

    void cleanup()
    {
        // The program starters set in the tests capture local variables by reference, so they must
        // be gone before another test can call them. A deck arranged for one test would likewise
        // fix the cards of the next.
        games::setDeckArranger({});
        app::setProgramStarter({});
    }

    void windowTable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("items");
        // These are the File menu's entries in the form describe() gives. Klon has its own list
        // because its words and one object name differ, castle has no entry for card backs, and
        // Poker's empty list goes with its having no menu bar.
        const QStringList standard = {"mnuNew|&New Game|Ctrl+N", "mnuBack|Card &Backs|Ctrl+B",
                                      "junk1|-", "mnuQuit|E&xit|Ctrl+X"};
        QTest::newRow("Klon") << "Klon"
                              << "Klondike Solitaire" << QSize(570, 429) << 41010
                              << QStringList{"mnuNew|&New Game|Ctrl+N", "mnuBack|Card &Back|Ctrl+B",
                                             "junk1|-", "mnuExit|E&xit|Ctrl+X"};
        QTest::newRow("Monte") << "Monte"
                               << "Monte Carlo Solitaire" << QSize(569, 407) << 41011 << standard;
        QTest::newRow("Four") << "Four"
                              << "Four Seasons Solitaire" << QSize(539, 377) << 41005 << standard;
        QTest::newRow("Pyramid") << "Pyramid"
                                 << "Pyramid Solitaire" << QSize(601, 406) << 41015 << standard;
        QTest::newRow("Canf") << "Canf"
                              << "Canfield Solitaire" << QSize(573, 378) << 41001 << standard;
        QTest::newRow("King") << "King"
                              << "King's Audience Solitaire" << QSize(639, 441) << 41009
                              << standard;
        QTest::newRow("Poker") << "Poker"
                               << "Poker Solitaire" << QSize(635, 483) << 0 << QStringList();
        QTest::newRow("Golf") << "Golf"
                              << "Golf Solitaire" << QSize(603, 319) << 41006 << standard;
        QTest::newRow("castle") << "castle"
                                << "The Beleaguered Castle" << QSize(618, 419) << 41000
                                << QStringList{"mnuNew|&New Game|Ctrl+N", "junk1|-",
                                               "mnuQuit|E&xit|Ctrl+X"};
    }

    void windowTable()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(int, topic);
        QFETCH(QStringList, items);
        TestGame game(declared(window));
        game.load();
        QCOMPARE(game.objectName(), window);
        QCOMPARE(game.windowTitle(), caption);
        QCOMPARE(game.tableWidget()->size(), client);
        QCOMPARE(game.helpTopic(), topic);
        // Topic 0 stands for a window without a help topic, as Poker's row has, so there is
        // nothing to look up in the help file.
        if (topic != 0) {
            // The topic is there, in a file that reads without faults.
            const help::HelpFile file = help::HelpFile::fromFile(app::appFile("VRK.HLP"));
            QCOMPARE(file.status(), help::HelpFile::Ok);
            QVERIFY(file.issues().isEmpty());
            const help::Topic* found = file.findTopic(topic);
            QVERIFY(found);
            QVERIFY(found->blocks.size() >= 3);
        }
        QVERIFY(game.windowFlags() & Qt::WindowMinMaxButtonsHint);
        QVERIFY(game.loaded);
        QCOMPARE(game.font().pointSizeF(), window == "Poker" ? 9.75 : 8.25);
        QCOMPARE(game.palette().color(QPalette::Window), QColor(0, 128, 0));
        auto* bar = game.findChild<QMenuBar*>();
        if (window == "Poker") {
            QVERIFY(!bar);
            // Poker carries its commands on buttons. Their tops are 40 apart and each is 33 high,
            // which leaves a gap of 7 between neighbours.
            const std::tuple<const char*, const char*, int> buttons[] = {
                {"Command1", "&New Game", 312},
                {"Command2", "Card &Backs", 352},
                {"Command3", "&Quit", 392}};
            for (auto [name, text, top] : buttons) {
                auto* b = game.findChild<QPushButton*>(name);
                QVERIFY(b);
                QCOMPARE(b->text(), QString(text));
                QCOMPARE(b->geometry(), QRect(488, top, 81, 33));
                QVERIFY(b->font().bold());
                QCOMPARE(b->font().pointSizeF(), 8.25);
            }
            // The checks that follow are about the menus, which this window does not have.
            return;
        }
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 2);
        auto* file = bar->actions()[0]->menu();
        auto* help = bar->actions()[1]->menu();
        QCOMPARE(file->objectName(), QString("mnuFile"));
        QCOMPARE(file->title(), QString("&File"));
        QCOMPARE(help->objectName(), QString("mnuH"));
        QCOMPARE(help->title(), QString("&Help"));
        QStringList fileItems;
        for (QAction* a : file->actions()) fileItems << describe(a);
        QCOMPARE(fileItems, items);
        QStringList helpItems;
        for (QAction* a : help->actions()) helpItems << describe(a);
        QCOMPARE(helpItems, QStringList({"mnuHelp|&Help|Ctrl+H", "mnuCatalog|Catalog|"}));

        QStringList started;
        // Takes the place of starting a real viewer. The program and its arguments go into one
        // flat list, so a help request shows as viewer, help file and topic, and a catalog request
        // as viewer and file only. Returning true reports a successful start, so no failure
        // message opens and blocks the test.
        app::setProgramStarter([&](const QString& p, const QStringList& a) {
            started << p << a;
            return true;
        });
        game.findChild<QAction*>("mnuHelp")->trigger();
        QCOMPARE(started, QStringList({app::helpViewerPath(), app::appFile("VRK.HLP"),
                                       QString::number(topic)}));
        // The starter appends, so the list has to be emptied before the next command or the
        // comparison would also see the strings of the first.
        started.clear();
        game.findChild<QAction*>("mnuCatalog")->trigger();
        QCOMPARE(started, QStringList({app::helpViewerPath(), app::appFile("CATALOG.HLP")}));
    }

    void f1OpensTheWindowsTopic()
    {
        QStringList started;
        app::setProgramStarter([&](const QString& p, const QStringList& a) {
            started << p << a;
            return true;
        });
        TestGame game(FourWindow);
        game.load();
        game.show();
        QTest::keyClick(game.tableWidget(), Qt::Key_F1);
        QCOMPARE(started, QStringList({app::helpViewerPath(), app::appFile("VRK.HLP"), "41005"}));
        started.clear();
        TestGame poker(PokerWindow);  // no help topic: F1 opens the help file at its contents
        poker.load();
        poker.show();
        QTest::keyClick(poker.tableWidget(), Qt::Key_F1);
        QCOMPARE(started, QStringList({app::helpViewerPath(), app::appFile("VRK.HLP")}));
    }

    void centring_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        // Half of each difference: (1024 - 474) / 2 = 275 and (768 - 236) / 2 = 266.
        QTest::newRow("even") << QSize(1024, 768) << QSize(474, 236) << QPoint(275, 266);
        // An odd difference loses its half: 1024 - 575 = 449 gives 224, while 768 - 450 = 318
        // gives exactly 159.
        QTest::newRow("odd differences") << QSize(1024, 768) << QSize(575, 450) << QPoint(224, 159);
        // The position is not held at zero: (640 - 700) / 2 = -30 and (480 - 500) / 2 = -10, so an
        // oversized window overhangs the screen equally on both sides.
        QTest::newRow("window larger than screen")
            << QSize(640, 480) << QSize(700, 500) << QPoint(-30, -10);
    }

    void centring()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, expected);
        QCOMPARE(app::centredPosition(screen, window), expected);
    }

    void timer1FiresOnceAfterASecond()
    {
        TestGame game;
        game.load();
        QCOMPARE(game.dealTimer()->interval(), 1000);
        QVERIFY(game.dealTimer()->isActive());
        game.show();
        QCOMPARE(game.deals, 0);
        QVERIFY(game.table()->cards().empty());  // an empty table until the first deal
        QTRY_COMPARE_WITH_TIMEOUT(game.deals, 1, DealWaitMs);
        QVERIFY(!game.dealTimer()->isActive());
        QCOMPARE(game.dealTimer()->interval(), 0);
        game.newGameCommand();
        // One and a half seconds outlasts the timer's second, so a timer that was still running,
        // or that New Game had started again, would show as a third deal.
        QTest::qWait(1500);
        QCOMPARE(game.deals, 2);  // only the New Game
    }

    void timer1WakesTheLoopAtItsSecond_data()
    {
        QTest::addColumn<WaitEnd>("end");
        QTest::newRow("dealt") << WaitEnd::Deal;
        QTest::newRow("New Game before the deal") << WaitEnd::NewGame;
        QTest::newRow("window closed before the deal") << WaitEnd::WindowClosed;
    }

    // The kernel wakes the event loop at `Timer1`'s second (a wait the loop leaves to the poll
    // ends a millisecond or two late), and the wake-up is gone once it has come or with its
    // window.
    void timer1WakesTheLoopAtItsSecond()
    {
#ifndef Q_OS_LINUX
        QSKIP("the wake-up is the Linux kernel's");
#else
        QFETCH(WaitEnd, end);
        constexpr qint64 SecondNs = 1'000'000'000LL;
        const QList<int> before = openTimerFds();
        const qint64 madeFrom = monotonicNs();
        // Held by pointer so that the WindowClosed row can destroy the window in the middle of the
        // test. The clock is read on both sides of the making because the exact moment the timer
        // starts lies somewhere between the two.
        auto game = std::make_unique<TestGame>();
        const qint64 madeBy = monotonicNs();
        QList<int> wakeUps = openTimerFds();
        // The event loop or a library may hold timers of its own, so only descriptors that were
        // not open before count as the window's.
        for (int fd : before) wakeUps.removeAll(fd);
        QCOMPARE(wakeUps.size(), 1);
        const qint64 readFrom = monotonicNs();
        const KernelTimer wakeUp = kernelTimer(wakeUps.first());
        const qint64 readBy = monotonicNs();
        QCOMPARE(wakeUp.clock, int(CLOCK_MONOTONIC));  // the clock the toolkit's timers keep
        // Due no sooner than the second from the timer's start, and no later than from the end
        // of the window's making.
        QVERIFY(readBy + wakeUp.remainingNs >= madeFrom + SecondNs);
        // Worked in milliseconds: made from 0 to 5 with the timer started at 2, it is due at 1002.
        // Read at 6.5, between clock readings of 6 and 7, it has 995.5 left. Then 7 + 995.5 =
        // 1002.5 is not below 1000, and 6 + 995.5 = 1001.5 is not above 1005. The later reading
        // belongs to the lower bound and the earlier one to the upper, so a slow machine cannot
        // fail the test.
        QVERIFY(readFrom + wakeUp.remainingNs <= madeBy + SecondNs);

        game->load();
        game->show();
        switch (end) {
            case WaitEnd::Deal: QTRY_COMPARE_WITH_TIMEOUT(game->deals, 1, DealWaitMs); break;
            case WaitEnd::NewGame: game->newGameCommand(); break;
            case WaitEnd::WindowClosed:
                // Here the descriptors are compared at once and without waiting, because a wake-up
                // that closed only when it expired would pass the patient comparison after the
                // switch.
                game.reset();
                QCOMPARE(openTimerFds(), before);  // with the window, not at its second
                break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(openTimerFds(), before, DealWaitMs);
        // In the WindowClosed row the pointer is null by now. In the other two rows one deal has
        // been made, by the timer or by New Game.
        if (game) QCOMPARE(game->deals, 1);
#endif
    }

    // Every game window's `Timer1` is started as the window's making begins, before its menus,
    // buttons, words and places are made: its second runs from then, as a timer made with the
    // window would.
    void timer1StartsAsTheWindowIsMade()
    {
        for (const games::Game& game : games::collection()) {
            const std::unique_ptr<QDialog> dialog(game.create());
            auto* window = qobject_cast<frame::GameWindow*>(dialog.get());
            QVERIFY(window);
            QVERIFY(window->dealTimer()->isActive());
            const QObjectList parts = window->children();
            // Qt appends a child to its parent's list when it gets that parent, so the place in
            // the list tells the order of making. Whatever stands before the timer was made before
            // it started, and of widgets, layouts and actions only the table may stand there.
            const qsizetype timer = parts.indexOf(window->dealTimer());
            QVERIFY(timer >= 0);
            for (qsizetype i = 0; i < timer; ++i) {
                const QObject* earlier = parts[i];
                QVERIFY2(
                    earlier == window->tableWidget() ||
                        !(earlier->isWidgetType() || qobject_cast<const QLayout*>(earlier) ||
                          qobject_cast<const QAction*>(earlier)),
                    qPrintable(window->objectName() + ": " + earlier->metaObject()->className()));
            }
            QVERIFY(timer < parts.size() - 1);  // the rest of the window comes after it
        }
    }

    // The wait before the first deal reads the deck and draws the card pictures, once the table
    // has been painted, so that the deal only blits them.
    void picturesArePreparedWhileTheFirstDealWaits()
    {
        constexpr int LongWaitMs = 20000;
        CardArt& art = CardArt::instance();
        art.setDeckPath(art.deckPath());  // an empty cache, the deck unread
        frame::setFirstDealDelay(LongWaitMs);
        // The guard puts the delay back even when a check below fails, since a failed QVERIFY
        // returns from the function at once. Otherwise the windows of later tests would wait
        // twenty seconds for their first deal.
        const auto restore = qScopeGuard([] { frame::setFirstDealDelay(0); });
        TestGame game;
        game.load();
        const qreal dpr = game.tableWidget()->devicePixelRatioF();
        QVERIFY(!art.isPrepared(dpr));
        game.show();
        // Waiting at most half the delay leaves ten seconds before the deal is due, so pictures
        // found ready here were not drawn by the deal; the count of 0 below confirms it.
        QTRY_VERIFY_WITH_TIMEOUT(art.isPrepared(dpr), LongWaitMs / 2);
        QCOMPARE(game.deals, 0);
    }

    // The program's icon is given once the table has been painted, every size of it.
    void theWindowShowsTheProgramIcon()
    {
        TestGame game;
        game.load();
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));
        // The icon arrives after the first paint, so it is polled for and not expected as soon as
        // the window is exposed.
        QTRY_VERIFY(!game.windowIcon().isNull());
        QCOMPARE(game.windowIcon().availableSizes(), symbols::programIcon().availableSizes());
    }

    void newGameBeforeTimerMakesTheFirstDeal()
    {
        TestGame game;
        game.load();
        game.show();
        game.findChild<QAction*>("mnuNew")->trigger();
        QCOMPARE(game.deals, 1);
        QVERIFY(!game.dealTimer()->isActive());
        QTest::qWait(1500);
        QCOMPARE(game.deals, 1);  // no second deal over the first
        QCOMPARE(game.check(), QString());
    }

    void newGameClearsWhereTheTableSays_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("clears");
        QTest::newRow("Monte") << "Monte" << true;
        QTest::newRow("Canf") << "Canf" << true;
        QTest::newRow("Four") << "Four" << false;
        QTest::newRow("Golf") << "Golf" << false;
    }

    void newGameClearsWhereTheTableSays()
    {
        QFETCH(QString, window);
        QFETCH(bool, clears);
        Dealt game(window);
        // A mark put on the table by hand serves as a probe. The first deal is already over, so
        // only the New Game on the next line can remove it, and it is found again by its position.
        DrawSymbol(game.window.table(), StockUsedUp, 500, 200);
        game.window.newGameCommand();
        const auto& marks = game.window.table()->marks();
        const bool kept = std::any_of(marks.begin(), marks.end(),
                                      [](const TableMark& m) { return m.pos == QPoint(500, 200); });
        QCOMPARE(kept, !clears);
        QCOMPARE(game.window.check(), QString());
    }

    void rightPressChangesNoDragState()
    {
        Dealt game;
        // The deck counts from 1 and the test game deals piles of one, two and three cards, each
        // pile's last card on top. The tops are therefore at 1, at 1 + 2 = 3 and at 1 + 2 + 3 = 6,
        // the indices used throughout these tests.
        const int top = games::Deck[3];
        press(game.window.tableWidget(), onCard(top), Qt::RightButton);
        QVERIFY(game.window.input().draggedCards().empty());
        moveTo(game.window.tableWidget(), QPoint(400, 250));
        QCOMPARE(game.window.table()->shownPosition(top, 0), QPointF(GetCardX(top), GetCardY(top)));
    }

    void releaseOfAnyButtonEndsLeftDrag_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void releaseOfAnyButtonEndsLeftDrag()
    {
        QFETCH(Qt::MouseButton, button);
        Dealt game;
        QWidget* table = game.window.tableWidget();
        const int top = games::Deck[6];  // top of pile 3
        const auto before = game.window.layout();
        const QPoint home(GetCardX(top), GetCardY(top));
        press(table, onCard(top));
        // The list of dragged cards is what shows that a drag is under way: it holds the gripped
        // card from the press on and is empty once the drag has ended.
        QCOMPARE(game.window.input().draggedCards(), std::vector<std::int32_t>{top});
        moveTo(table, QPoint(500, 30));
        QCOMPARE(game.window.table()->shownPosition(top, 0), QPointF(470, 22));
        release(table, QPoint(500, 30), button);
        QVERIFY(game.window.input().draggedCards().empty());
        // Refused: back to where it was picked up, the model as before.
        QCOMPARE(QPoint(GetCardX(top), GetCardY(top)), home);
        QCOMPARE(game.window.layout(), before);
        // A refused card is shown flying home although its position in the model is already back,
        // so the drawing has to settle before the final check.
        QTRY_VERIFY(game.window.table()->flights().empty());
        QCOMPARE(game.window.check(), QString());
    }

    void secondLeftPressPutsTheFirstDragBack()
    {
        Dealt game;
        QWidget* table = game.window.tableWidget();
        const int first = games::Deck[3], second = games::Deck[6];
        const QPoint home(GetCardX(first), GetCardY(first));
        press(table, onCard(first));
        moveTo(table, QPoint(400, 30));
        press(table, onCard(second));  // the first release never came
        QCOMPARE(game.window.input().draggedCards(), std::vector<std::int32_t>{second});
        // The second press has to end the first drag before starting its own; otherwise the first
        // card would stay without a place, belonging to no drag and to no pile.
        QCOMPARE(QPoint(GetCardX(first), GetCardY(first)), home);
        moveTo(table, QPoint(500, 30));
        QCOMPARE(game.window.table()->shownPosition(second, 0), QPointF(470, 22));
        release(table, QPoint(500, 30));
        QTRY_VERIFY(game.window.table()->flights().empty());
        QCOMPARE(game.window.table()->shownPosition(first, 0), QPointF(home));
        QCOMPARE(game.window.check(), QString());
    }

    void acceptedDropMovesTheCard()
    {
        using testing::cardOf, testing::Clubs, testing::Hearts, testing::Spades;
        // Puts chosen cards on top of the three piles: the five of clubs alone in pile 1, the six
        // of hearts on pile 2 and the nine of spades on pile 3. A card goes onto one that is one
        // higher, so the five may go to the six and not to the nine.
        testing::arrangeDeck(
            {{1, cardOf(5, Clubs)}, {3, cardOf(6, Hearts)}, {6, cardOf(9, Spades)}});
        Dealt game;
        QWidget* table = game.window.tableWidget();
        press(table, onCard(cardOf(5, Clubs)));
        moveTo(table, onCard(cardOf(9, Spades)));
        release(table, onCard(cardOf(9, Spades)));  // not one higher: refused
        QCOMPARE(std::as_const(game.window).piles().count(1), 1);
        // The answer has to be arranged before the winning release, because the winner's dialog
        // opens inside that release, which returns only after the dialog is closed.
        testing::answerWhenShown<frame::Winner>(
            [](frame::Winner* w) { w->findChild<QPushButton*>("Command1")->click(); });
        press(table, onCard(cardOf(5, Clubs)));
        moveTo(table, onCard(cardOf(6, Hearts)));
        release(table, onCard(cardOf(6, Hearts)));
        // Pile 1 emptied: won, and the winner's New Game dealt again in the same window.
        QCOMPARE(game.window.deals, 2);
        QVERIFY(game.window.isVisible());
        QCOMPARE(std::as_const(game.window).piles().count(1), 1);
        QCOMPARE(game.window.check(), QString());
    }

    // Presses go to whatever lies on top at the point, as the window system sends them: a widget
    // over the stock's place that takes presses keeps them from the game, a label that does not
    // take them passes them on to the table, and a press beside the widget reaches the table.
    void pressesGoToWhatLiesOnTop_data()
    {
        QTest::addColumn<bool>("takesPresses");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("placePresses");
        QTest::newRow("on a widget that takes presses") << true << QPoint(30, 30) << 0;
        QTest::newRow("beside it") << true << QPoint(30, 60) << 1;
        QTest::newRow("on a label that takes none") << false << QPoint(30, 30) << 1;
    }

    void pressesGoToWhatLiesOnTop()
    {
        QFETCH(bool, takesPresses);
        QFETCH(QPoint, at);
        QFETCH(int, placePresses);
        class Cover : public QWidget {
        public:
            Cover(bool takes, QWidget* parent) : QWidget(parent), takes_(takes) {}

        protected:
            // Qt offers a mouse event that a widget leaves unaccepted to its parent, which here is
            // the table. The flag thus decides whether the cover keeps the press or lets it
            // through.
            void mousePressEvent(QMouseEvent* event) override { event->setAccepted(takes_); }
            void mouseReleaseEvent(QMouseEvent* event) override { event->setAccepted(takes_); }

        private:
            bool takes_;
        };
        Dealt game;
        auto* cover = new Cover(takesPresses, game.window.tableWidget());
        // The cover spans x from 20 to 59 and y from 20 to 39, so (30, 30) falls on it and (30,
        // 60) falls on the bare table below.
        cover->setGeometry(20, 20, 40, 20);
        cover->show();
        testing::click(game.window, at);
        QCOMPARE(game.window.placePresses, placePresses);
    }

    void paintRunsAtItsMoments()
    {
        TestGame game;
        game.load();
        QCOMPARE(game.paints, 0);
        game.show();
        QCOMPARE(game.paints, 1);
        game.newGameCommand();
        QCOMPARE(game.paints, 1);  // a deal is not a paint
        QWidget* table = game.tableWidget();
        const int top = games::Deck[3];
        press(table, onCard(top));
        for (int i = 0; i < 20; ++i) moveTo(table, QPoint(200 + i, 250));
        QCoreApplication::processEvents();
        QCOMPARE(game.paints, 1);  // drag frames never repaint the game
        release(table, QPoint(220, 250));
        game.resize(game.width() + 40, game.height() + 30);
        // The counts are running totals. The release just above and the resize share this one
        // added paint, so putting the card back must not ask for a paint of its own.
        QCOMPARE(game.paints, 2);
        // The dialog is hidden without a choice, so the one paint counted after it comes from
        // opening and closing the dialog and needs no change of design.
        testing::answerWhenShown<frame::ChangeBack>([](frame::ChangeBack* c) { c->hide(); });
        game.cardBacksCommand();
        QCOMPARE(game.paints, 3);
        game.showMinimized();
        game.showNormal();
        QCOMPARE(game.paints, 4);
    }

    void largerWindowKeepsTheTableAtTopLeft()
    {
        Dealt game;
        QWidget* table = game.window.tableWidget();
        const QPoint origin = table->pos();
        game.window.resize(game.window.width() + 120, game.window.height() + 90);
        QCoreApplication::processEvents();
        QCOMPARE(table->pos(), origin);
        // 603 by 319 is the client size declared for Golf. The whole growth of the window goes to
        // the table, whose corner stays put, so card positions need no shifting.
        QCOMPARE(table->size(), QSize(603 + 120, 319 + 90));
        // A card dragged out beyond the exact client area stays in sight.
        const int top = games::Deck[1];
        press(table, onCard(top));
        moveTo(table, QPoint(680, 380));
        const QImage shot = table->grab().toImage();
        const QPoint at =
            (game.window.table()->shownPosition(top, 0).toPoint()) * shot.devicePixelRatio();
        QVERIFY(shot.pixelColor(at + QPoint(35, 48)) != QColor(0, 128, 0));
        release(table, QPoint(680, 380));
        QCOMPARE(game.window.check(), QString());
    }

    void cardBackChangeKeepsDealAndShowsNewDesign()
    {
        Dealt game;
        // Picks a starting design that differs from the present one and then a choice that differs
        // from both. If 2 is set now, the test goes to 5 and then chooses 3; otherwise it goes to
        // 2 and chooses 4. A change that did nothing could not pass.
        const int previous = app::cardBack() == 2 ? 5 : 2;
        app::setCardBack(previous);
        game.window.refresh();
        const auto deal = game.window.layout();
        const int chosen = previous == 2 ? 4 : 3;
        testing::answerWhenShown<frame::ChangeBack>([chosen](frame::ChangeBack* c) {
            // The chooser's pictures stand 75 apart: design 4 starts at 75 * 4 - 65 = 235, so the
            // press lands at 255, 20 inside it. The press alone both chooses and closes, as the
            // test sends no release and no further answer.
            QTest::mousePress(c->tableWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(75 * chosen - 65 + 20, 50));
        });
        game.window.cardBacksCommand();
        QCOMPARE(app::cardBack(), chosen);
        QCOMPARE(game.window.layout(), deal);
        const int hidden = games::Deck[2];  // under the top of pile 2
        QCOMPARE(GetCardStatus(hidden), 0);
        QVERIFY(game.window.tableWidget()->isVisible());
        const QImage shot = game.window.tableWidget()->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        const QImage back = CardArt::instance().back(chosen, dpr).toImage();
        // The covered card shows its top strip: the new design's top rows.
        const QPoint at = QPoint(GetCardX(hidden), GetCardY(hidden)) * dpr;
        QImage expected(QSize(71, 14) * dpr, QImage::Format_RGB32);
        // The strip starts in the table's green, so wherever the picture of the back does not
        // cover it the colour agrees with the table behind the real card.
        expected.fill(QColor(0, 128, 0));
        QPainter p(&expected);
        p.drawImage(0, 0, back);
        p.end();
        QVERIFY(testing::looksAlike(shot.copy(QRect(at, expected.size())), expected));
        // and not the old design
        QImage old(expected.size(), QImage::Format_RGB32);
        old.fill(QColor(0, 128, 0));
        QPainter q(&old);
        q.drawImage(0, 0, CardArt::instance().back(previous, dpr).toImage());
        q.end();
        // The comparison allows some difference, so the same strip drawn with the previous design
        // must fail it; otherwise the match above would not tell the new design from the old.
        QVERIFY(!testing::looksAlike(shot.copy(QRect(at, old.size())), old));
    }

    void winnerQuitClosesWindowAndChooserWorks()
    {
        using testing::cardOf, testing::Clubs, testing::Hearts, testing::Spades;
        testing::arrangeDeck({{1, cardOf(5, Clubs)}, {3, cardOf(6, Hearts)}});
        // Has the chooser build the test game under Golf's name, so that the window it opens can
        // be recognised by its type and its deals counted. The last line of the test takes the
        // factory away again.
        games::setWindowFactory("Golf", &frame::GameWindow::create<TestGame>);
        program::Opening opening;
        opening.show();
        QPointer<TestGame> played;
        bool winnerShown = false;
        auto* driver = new QTimer(&opening);
        // Opening a game from the chooser blocks in the game's own event loop, so the play has to
        // come from a timer running inside it. A tick does nothing until a dealt test game is the
        // active window, and played keeps later ticks from starting the same drag again.
        connect(driver, &QTimer::timeout, [&] {
            auto* game = dynamic_cast<TestGame*>(QApplication::activeModalWidget());
            if (!game || game->deals == 0 || played) return;
            played = game;
            testing::answerWhenShown<frame::Winner>([&](frame::Winner* w) {
                winnerShown = w->windowTitle() == "Golf Solitaire";
                w->findChild<QPushButton*>("Command2")->click();
            });
            QWidget* table = game->tableWidget();
            press(table, onCard(cardOf(5, Clubs)));
            moveTo(table, onCard(cardOf(6, Hearts)));
            release(table, onCard(cardOf(6, Hearts)));
        });
        driver->start(20);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If the game or the winner's dialog were not answered, the click below would not return.
        // Closing whatever is modal after eight seconds turns such a hang into a failed check.
        connect(&watchdog, &QTimer::timeout, [] {
            if (auto* m = QApplication::activeModalWidget()) m->close();
        });
        watchdog.start(8000);
        opening.findChild<QPushButton*>("Command6")->click();  // returns when the game closes
        QVERIFY(winnerShown);
        // A QPointer becomes null when its object is deleted, so this shows that the window was
        // destroyed and not merely hidden.
        QVERIFY(played.isNull());  // the game window is gone
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(opening.isEnabled());
        // The chooser opens another game.
        driver->stop();
        QPointer<TestGame> second;
        QTimer::singleShot(100, [&] {
            second = dynamic_cast<TestGame*>(QApplication::activeModalWidget());
            if (second) second->exitCommand();
        });
        opening.findChild<QPushButton*>("Command6")->click();
        QVERIFY(second.isNull());
        games::setWindowFactory("Golf", {});
    }

    void catalogWithoutViewerLeavesGameRunning_data()
    {
        // The number says what stands at the viewer's path: -1 for a folder that does not exist, 0
        // for an existing folder without a viewer, 1 for a text file without permission to run, 2
        // for the same file with that permission, and 3 for a folder bearing the viewer's name.
        QTest::addColumn<int>("viewer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no program folder") << -1 << "The help viewer %1 is missing.";
        QTest::newRow("removed") << 0 << "The help viewer %1 is missing.";
        // Windows tells a program by its name's suffix, which the viewer's name has.
#ifdef Q_OS_WIN
        QTest::newRow("not executable")
            << 1 << "The help viewer %1 is not a program that this computer can run.";
#else
        QTest::newRow("not executable")
            << 1 << "The help viewer %1 is not marked as a program that may be run.";
#endif
        QTest::newRow("not a program")
            << 2 << "The help viewer %1 is not a program that this computer can run.";
        QTest::newRow("a folder")
            << 3 << "The help viewer %1 is not a program that this computer can run.";
    }

    // Help, F1 and Catalog each say once, over the window, that help cannot be shown and why.
    void catalogWithoutViewerLeavesGameRunning()
    {
        QFETCH(int, viewer);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString saved = app::AppPath;
        app::AppPath = viewer < 0 ? QStringLiteral("/nonexistent/folder") : folder.path();
        const QString path = app::helpViewerPath();
        if (viewer == 1 || viewer == 2) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("These words are no program.\n");
            file.close();
            if (viewer == 2)
                file.setPermissions(file.permissions() | QFileDevice::ExeOwner |
                                    QFileDevice::ExeUser);
        }
        if (viewer == 3) QVERIFY(QDir().mkdir(path));
        Dealt game;
        const std::function<void()> attempts[] = {
            [&] { game.window.helpCommand(); },
            [&] { QTest::keyClick(game.window.tableWidget(), Qt::Key_F1); },
            [&] { game.window.catalogCommand(); },
        };
        for (const auto& attempt : attempts) {
            QStringList told;
            QTimer answer;
            // The message box blocks the attempt that opened it, so a timer ticking inside the
            // box's event loop reads it and presses Ok.
            QObject::connect(&answer, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                told << box->windowTitle() << box->text() << box->informativeText()
                     << QString::number(box->icon())
                     << (box->parentWidget() == &game.window ? "over the window" : "elsewhere");
                box->button(QMessageBox::Ok)->click();
            });
            answer.start(10);
            attempt();
            // One box adds five strings: title, text, reason, icon and place. A second box for the
            // same attempt would add five more, so this comparison also proves that the player is
            // told once.
            QCOMPARE(told,
                     QStringList({"Golf Solitaire",
                                  "Help cannot be shown, because the help viewer could not be "
                                  "started.",
                                  reason.arg(QDir::toNativeSeparators(path)),
                                  QString::number(QMessageBox::Warning), "over the window"}));
        }
        app::AppPath = saved;
        QVERIFY(game.window.isVisible());
        // Still playing: a drag works.
        QWidget* table = game.window.tableWidget();
        press(table, onCard(games::Deck[1]));
        QVERIFY(!game.window.input().draggedCards().empty());
        release(table, QPoint(560, 300));
        QCOMPARE(game.window.check(), QString());
    }

    // A message over the window ends a drag under way, as every dialog over a game does.
    void helpFailureDuringDragPutsCardBack()
    {
        const QString saved = app::AppPath;
        app::AppPath = QStringLiteral("/nonexistent/folder");
        Dealt game;
        QWidget* table = game.window.tableWidget();
        const int card = games::Deck[1];
        const QPoint home(GetCardX(card), GetCardY(card));
        press(table, onCard(card));
        moveTo(table, QPoint(400, 300));
        QVERIFY(!game.window.input().draggedCards().empty());
        QTimer answer;
        // Counts the boxes. Exactly one shows that the key press reached the failure message in
        // the middle of the drag, and that ending the drag did not raise the message again.
        int told = 0;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++told;
            box->button(QMessageBox::Ok)->click();
        });
        answer.start(10);
        QTest::keyClick(table, Qt::Key_F1);
        app::AppPath = saved;
        QCOMPARE(told, 1);
        QVERIFY(game.window.input().draggedCards().empty());
        QCOMPARE(QPoint(GetCardX(card), GetCardY(card)), home);
        // The button let go over the message ends nothing more; the next move drags nothing.
        moveTo(table, QPoint(300, 200));
        release(table, QPoint(300, 200));
        QVERIFY(game.window.input().draggedCards().empty());
        QCOMPARE(QPoint(GetCardX(card), GetCardY(card)), home);
        QCOMPARE(game.window.check(), QString());
    }

    void closingWindowLeavesNoDragBehind()
    {
        {
            // The inner block destroys this window while its card is still held, with no release
            // sent. The next window must begin with no drag of its own.
            Dealt game;
            press(game.window.tableWidget(), onCard(games::Deck[1]));
            QVERIFY(!game.window.input().draggedCards().empty());
        }
        Dealt next;
        QVERIFY(next.window.input().draggedCards().empty());
        // A release without a press before it has nothing to drop. It comes over the top of pile
        // 2, so a drag left behind would show up here as a move, and pile 1 must still hold its
        // single card.
        release(next.window.tableWidget(), onCard(games::Deck[3]));
        QCOMPARE(next.window.check(), QString());
        QCOMPARE(std::as_const(next.window).piles().count(1), 1);
    }

    void randomInputKeepsInvariants_data()
    {
        QTest::addColumn<quint64>("seed");
        // The seeds are fixed, so a failing run can be repeated, and the row's name tells which
        // seed it was.
        for (quint64 seed : {1u, 2u, 3u}) QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void randomInputKeepsInvariants()
    {
        QFETCH(quint64, seed);
        Dealt game;
        // The check runs after each event, so a broken invariant is reported at the event that
        // broke it. The full count of 8000 shows that the storm did not stop early, and the dialog
        // count that it got as far as opening some.
        const testing::StormResult result =
            testing::stormWindow(game.window, seed, 8000, [&] { return game.window.check(); });
        QVERIFY2(result.ok, qPrintable(result.failure));
        QCOMPARE(result.events, 8000);
        QVERIFY(result.dialogsAnswered > 0);
    }

    void harnessReportsBrokenInvariant()
    {
        Dealt game;
        int calls = 0;
        const auto result = testing::stormWindow(game.window, 9, 100, [&] {
            // Fails on purpose at the 37th check out of 100 allowed events. The report must name
            // the seed and exactly that event and end with the check's own words, which proves
            // that a real failure would be noticed and could be traced.
            return ++calls == 37 ? QStringLiteral("planted") : QString();
        });
        QVERIFY(!result.ok);
        QVERIFY2(result.failure.startsWith("seed 9, event 37 ("), qPrintable(result.failure));
        QVERIFY(result.failure.endsWith("): planted"));
    }
};

// This variant of the macro makes the application object and runs the slots. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
