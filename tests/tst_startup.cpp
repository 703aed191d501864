/*
 * Runs the program's real start-up and drives its chooser window as a user would, by mouse and
 * keyboard. Most of the calls involved block: startUp() returns only when the chooser has closed,
 * and a click on a game returns only when that game's window has closed. A test therefore queues
 * its answer first, on a timer or through a hook, lets it run inside the nested event loop, and
 * checks the recorded results afterwards. Other tests build the chooser directly and look at its
 * layout, focus order and the fonts and pictures it prepares. The card back, the lock file, the
 * window factories and the program starter are shared by the whole process, so tests put back what
 * they replace.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLockFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "about.h"
#include "cardart.h"
#include "cardlib.h"
#include "deck.h"
#include "focuslook.h"
#include "games.h"
#include "help.h"
#include "opening.h"
#include "shared.h"
#include "startup.h"
#include "table.h"
#include "testsupport.h"
#include "window.h"

using namespace app;
using namespace program;

namespace {

// Ten seconds, used both to end a start-up that hangs and as the limit when waiting for the
// chooser's idle work.
constexpr int WatchdogMs = 10000;

// Runs the program's start-up; `onChooser` acts on the chooser once it is shown. A watchdog
// closes every window if the chooser never ends the run.
struct StartupRun {
    bool timedOut = false;
    // Starts at a value other than the 0 of a normal end, so a run that never stored its result
    // cannot pass for a good one.
    int result = -1;

    // Blocks until the chooser closes, so `onChooser` has to close it or make it close. If it does
    // not, or if a check inside the callback fails and leaves it early, the watchdog ends the run
    // and `timedOut` tells the test.
    void run(const std::function<void(Opening&)>& onChooser)
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            timedOut = true;
            for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            // A modal window still active after the loop gets its own close, because its event
            // loop would keep startUp() from returning.
            if (auto* modal = QApplication::activeModalWidget()) modal->close();
        });
        watchdog.start(WatchdogMs);
        result = startUp(QCoreApplication::applicationDirPath(), [&](Opening& opening) {
            // The zero timer puts the action off until the event loop runs, when the chooser can
            // really be shown. With the chooser as its context the timer is dropped if the chooser
            // goes first, so the reference cannot dangle. The callback is copied because this hook
            // has returned by then.
            QTimer::singleShot(0, &opening, [&opening, onChooser] {
                QVERIFY(QTest::qWaitForWindowExposed(&opening));
                onChooser(opening);
            });
        });
    }
};

// Where the card library's lock lies first: the runtime folder, or on Windows the user's
// temporary folder.
QString lockPath()
{
#ifdef Q_OS_WIN
    return QDir::tempPath() + "/quintara-cardlib.lock";
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           "/quintara-cardlib.lock";
#endif
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the runtime folder is settled before
    // lockPath() or startUp() is used.
    void initTestCase() { testing::isolateRuntimeFolder(); }

    void chooserShowsAndCardBackInRange()
    {
        QSet<int> backs;
        // Twelve starts make a false alarm in the check for more than one back very unlikely: if
        // six backs are equally likely, all twelve agree about once in 363 million tries.
        for (int run = 0; run < 12; ++run) {
            StartupRun start;
            bool shown = false;
            start.run([&](Opening& opening) {
                // The icon comes once the chooser has been painted.
                shown = opening.isVisible() &&
                        QTest::qWaitFor([&] { return !opening.windowIcon().isNull(); });
                opening.close();
            });
            QVERIFY(!start.timedOut);
            QVERIFY(shown);
            QCOMPARE(start.result, 0);
            QVERIFY(cardBack() >= 1 && cardBack() <= 6);
            backs.insert(cardBack());
        }
        QVERIFY(backs.size() > 1);  // picked at random, not always the same
        QCOMPARE(AppPath, QCoreApplication::applicationDirPath());
        QCOMPARE(helpFile(), AppPath + "/VRK.HLP");
        // Start-up leaves the deck in order, card i in slot i, and does not shuffle it.
        for (int i = 1; i <= 52; ++i) QCOMPARE(games::Deck[i], i);
    }

    void secondCopyShowsOnlyMessageBox()
    {
        // Stands in for a running first copy. The zero timeout means one attempt without waiting,
        // and it has to succeed, or the start-up below would find the library free and show the
        // chooser instead.
        QLockFile otherCopy(lockPath());
        QVERIFY(otherCopy.tryLock(0));
        bool chooserShown = false, othersVisible = false, answered = false;
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer poll;
        // Fires inside the message box's own event loop, while startUp() is blocked. It only
        // records what it sees, and the checks come after the return. The search for a chooser
        // comes before the early return, so it goes on at every tick, even once the box has been
        // answered.
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (qobject_cast<Opening*>(w) && w->isVisible()) chooserShown = true;
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || answered) return;
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w != box && w->isVisible()) othersVisible = true;
            }
            // Set before the click, so that a further tick cannot read or click the box a second
            // time.
            answered = true;
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(20);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Closes the box if the poll never manages to answer it; `answered` is then still false
        // and the test fails instead of hanging.
        connect(&watchdog, &QTimer::timeout, [] {
            if (auto* modal = QApplication::activeModalWidget()) modal->close();
        });
        watchdog.start(WatchdogMs);
        const int result = startUp(QCoreApplication::applicationDirPath());
        poll.stop();
        QVERIFY(answered);
        QCOMPARE(text, QString("The card library is already in use by another application."));
        QCOMPARE(title, QString("The Quintara Solitaire Collection"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!othersVisible);
        QVERIFY(!chooserShown);
        QVERIFY(result != 0);
        otherCopy.unlock();
    }

    void quitAndCloseBoxEndTheProgram_data()
    {
        QTest::addColumn<bool>("byQuitPicture");
        QTest::newRow("quit picture") << true;
        QTest::newRow("close box") << false;
    }

    void quitAndCloseBoxEndTheProgram()
    {
        QFETCH(bool, byQuitPicture);
        StartupRun start;
        start.run([byQuitPicture](Opening& opening) {
            if (byQuitPicture) {
                auto* quit = opening.findChild<QWidget*>("Image2");
                QVERIFY(quit);
                QTest::mouseClick(quit, Qt::LeftButton);
            } else {
                opening.close();
            }
        });
        QVERIFY(!start.timedOut);
        QCOMPARE(start.result, 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The library is free again for the next start.
        QLockFile next(lockPath());
        // Getting the lock at once proves that the finished run let go of it. The local object
        // releases it again on return, so the next row can start the program.
        QVERIFY(next.tryLock(0));
    }

    void chooserLayout()
    {
        // startUp() does not run here, so the texts are set by hand before the chooser is built.
        setTexts();
        Opening opening;
        QCOMPARE(opening.windowTitle(), QString("The Quintara Solitaire Collection"));
        QCOMPARE(opening.size(), QSize(474, 235));
        QCOMPARE(opening.palette().color(QPalette::Window), QColor(0, 0, 255));
        QVERIFY(opening.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(opening.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(opening.findChildren<QPushButton*>().size(), 9);
        for (const games::Game& game : games::collection()) {
            const games::ChooserButton& entry = game.button;
            auto* button = opening.findChild<QPushButton*>(qstr(entry.name));
            QVERIFY2(button, entry.name.data());
            QCOMPARE(button->text(), qstr(entry.caption));
            // Places are kept in twips, 15 to a pixel. The last column starts at 4800 twips, which
            // is 320 pixels, and ends at 457, inside the width of 474. The last row starts at 2040
            // twips, which is 136 pixels, and ends at 169, above the pictures at 184.
            QCOMPARE(button->geometry(), QRect(entry.leftTwips / 15, entry.topTwips / 15, 137, 33));
        }
        const std::pair<const char*, int> pictures[] = {
            {"Image4", 48}, {"Image1", 200}, {"Image2", 352}};
        for (auto [name, left] : pictures) {
            auto* picture = opening.findChild<QWidget*>(name);
            QVERIFY2(picture, name);
            QCOMPARE(picture->geometry(), QRect(left, 184, 64, 40));
        }
    }

    // Each game's button and each picture lies wholly inside the chooser, clear of the others.
    void chooserButtonsLieApart()
    {
        Opening opening;
        const QList<QAbstractButton*> buttons =
            opening.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        // The three extra buttons are the pictures, which therefore have to be QAbstractButtons
        // and direct children of the chooser to be counted.
        QCOMPARE(buttons.size(), int(games::collection().size()) + 3);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QRect place = buttons[i]->geometry();
            QVERIFY2(opening.rect().contains(place), qPrintable(buttons[i]->objectName()));
            // Starting after i compares each pair once, which is 66 pairs for twelve buttons.
            // Rectangles that merely touch do not intersect, so neighbours may share an edge line.
            for (qsizetype j = i + 1; j < buttons.size(); ++j) {
                QVERIFY2(
                    !place.intersects(buttons[j]->geometry()),
                    qPrintable(buttons[i]->objectName() + " over " + buttons[j]->objectName()));
            }
        }
    }

    void gameTableMatchesChooserGrid()
    {
        // Three rows of three, in the order the chooser lays them out.
        const char* windows[] = {"Klon", "Monte", "Four", "Pyramid", "castle",
                                 "King", "Poker", "Golf", "Canf"};
        // The remainder picks the column and the quotient the row. Entry 5, King, is in column 2
        // of row 1: left is 240 + 4560 = 4800 and top is 360 + 840 = 1200. Moving an entry in the
        // collection therefore moves its expected place too.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(qstr(games::collection()[i].window.window), QString(windows[i]));
            QCOMPARE(games::collection()[i].button.leftTwips, 240 + 2280 * (i % 3));
            QCOMPARE(games::collection()[i].button.topTwips, 360 + 840 * (i / 3));
        }
    }

    void helpPictureOpensCollectionTopic()
    {
        QString program;
        QStringList arguments;
        // Records the call instead of starting a program, and reports success. The function holds
        // references to this test's locals, so it is taken out again before they go out of scope.
        setProgramStarter([&](const QString& p, const QStringList& a) {
            program = p;
            arguments = a;
            return true;
        });
        StartupRun start;
        start.run([](Opening& opening) {
            QTest::mouseClick(opening.findChild<QWidget*>("Image1"), Qt::LeftButton);
            opening.close();
        });
        setProgramStarter({});
        QCOMPARE(program, AppPath + "/quintara-help" + testing::ProgramSuffix);
        QCOMPARE(arguments, QStringList({AppPath + "/VRK.HLP", "41003"}));
        QCOMPARE(helpContext(nullptr), 0);
    }

    // The About picture opens the about box over the chooser; OK brings the chooser back.
    void aboutPictureOpensAboutBox()
    {
        QWidget* aboutParent = nullptr;
        bool aboutModal = false;
        // Has to be set up before the click, because the click does not return until the about box
        // has closed.
        testing::answerWhenShown<frame::About>([&](frame::About* about) {
            aboutParent = about->parentWidget();
            aboutModal = about->isModal();
            QTest::mouseClick(about->findChild<QPushButton*>("Command2_3"), Qt::LeftButton);
        });
        bool closedAgain = false;
        QWidget* chooser = nullptr;
        StartupRun start;
        start.run([&](Opening& opening) {
            chooser = &opening;
            QTest::mouseClick(opening.findChild<QWidget*>("Image4"), Qt::LeftButton);
            // Returns once the about box has closed.
            closedAgain = QApplication::activeModalWidget() == &opening;
            opening.close();
        });
        QVERIFY(!start.timedOut);
        // Only the addresses are compared. The chooser's run is over by now, so neither pointer
        // may be followed.
        QCOMPARE(aboutParent, chooser);
        QVERIFY(aboutModal);
        QVERIFY(closedAgain);
    }

    void gameButtonOpensItsWindowModally()
    {
        int made = 0;
        bool wasModal = false;
        // Replaces the window made for Golf. Each click calls the factory anew, hence the count of
        // two. It refers to `made` and `wasModal`, so it is removed before the test returns.
        games::setWindowFactory("Golf", [&] {
            ++made;
            auto* window = new QDialog;
            // Queued before the window is handed over, and fires once the window's modal loop is
            // running. Without this close, golf->click() would never return.
            QTimer::singleShot(50, window, [window, &wasModal] {
                wasModal = QApplication::activeModalWidget() == window;
                window->close();
            });
            return window;
        });
        StartupRun start;
        start.run([](Opening& opening) {
            auto* golf = opening.findChild<QPushButton*>("Command6");
            golf->click();  // returns once the game window has closed
            golf->click();
            opening.close();
        });
        games::setWindowFactory("Golf", {});
        QVERIFY(!start.timedOut);
        QCOMPARE(made, 2);
        QVERIFY(wasModal);
    }

    // Once the chooser idles it has made every font a game window's words show in, so that no
    // window's first paint looks one up: the window's, its menus', buttons' and table's words.
    void chooserPreparesTheGameWindowsFonts()
    {
        Opening opening;
        opening.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opening));
        QVERIFY(QTest::qWaitFor([] { return !preparedGameWindowFonts().empty(); }, WatchdogMs));
        const std::vector<QFont>& prepared = preparedGameWindowFonts();
        for (const games::Game& game : games::collection()) {
            const std::unique_ptr<QDialog> window(game.create());
            QList<QWidget*> showing{window.get()};
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // The window is created but never shown, so isVisible() would be false for all its
                // children. isVisibleTo() asks whether a child would show if the window did, which
                // leaves out the hidden ones.
                if (w->isVisibleTo(window.get()) &&
                    (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                     qobject_cast<QMenuBar*>(w)))
                    showing << w;
            }
            // The window itself is the first entry; a second one proves that the search found a
            // child with words, so the loop below has something to test.
            QVERIFY(showing.size() > 1);
            for (const QWidget* w : showing) {
                QVERIFY2(std::find(prepared.begin(), prepared.end(), w->font()) != prepared.end(),
                         qPrintable(QStringLiteral("%1's %2 in %3")
                                        .arg(window->objectName(), w->objectName(),
                                             w->font().toString())));
            }
        }
    }

    // Once the chooser idles it has drawn the place marks and the card back a game window shows
    // before its first deal, the deck's own back too, which reads the deck.
    void chooserPreparesTheFirstWindowsPictures_data()
    {
        QTest::addColumn<int>("design");
        QTest::newRow("the deck's own back") << 1;
        QTest::newRow("a back of the library's own") << 4;
    }

    void chooserPreparesTheFirstWindowsPictures()
    {
        QFETCH(int, design);
        const int before = cardBack();
        // Puts the back chosen earlier in place again even when a failed check leaves the test
        // early.
        const auto restore = qScopeGuard([before] { setCardBack(before); });
        setCardBack(design);
        Opening opening;
        opening.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opening));
        cardlib::CardArt& art = cardlib::CardArt::instance();
        const qreal dpr = opening.devicePixelRatioF();
        // Pictures are asked for by pixel ratio, so the chooser's own ratio is used. Only the back
        // is waited for; the marks are then checked at once, so they must be drawn no later than
        // the back.
        QVERIFY(QTest::qWaitFor([&] { return art.hasBack(design, dpr); }, WatchdogMs));
        for (const int mark : {cardlib::StockUsedUp, cardlib::StockTurnable, cardlib::EmptyPlace})
            QVERIFY(art.hasMarkOn(mark, cardlib::TableGreen, dpr));
    }

    // The arrows follow the chooser's grid: three rows of three games, and the three pictures
    // below; at the grid's edge the focus stays. The keypad's arrows do the same.
    void chooserArrowsFollowTheGrid_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const auto row = [](const char* name, const char* from, int key, const char* to,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::newRow(name) << QString(from) << key << int(modifiers) << QString(to);
        };
        // The buttons' numbers do not follow their places. Row by row the grid is Command1, 7, 9,
        // then Command8, 4, 2, then Command5, 6, 3, with Image4, Image1 and Image2 below. Down
        // from Command1 thus gives Command8, and Right from Command8 gives Command4.
        row("Klondike, Down: Pyramid", "Command1", Qt::Key_Down, "Command8");
        row("Pyramid, Down: Poker", "Command8", Qt::Key_Down, "Command5");
        row("Poker, Down: About", "Command5", Qt::Key_Down, "Image4");
        row("Golf, Down: Help", "Command6", Qt::Key_Down, "Image1");
        row("Canfield, Down: Quit", "Command3", Qt::Key_Down, "Image2");
        row("Four Seasons, Down: King's Audience", "Command9", Qt::Key_Down, "Command2");
        row("Klondike, Right: Monte Carlo", "Command1", Qt::Key_Right, "Command7");
        row("Monte Carlo, Right: Four Seasons", "Command7", Qt::Key_Right, "Command9");
        row("King's Audience, Left: Castle", "Command2", Qt::Key_Left, "Command4");
        row("Castle, Up: Monte Carlo", "Command4", Qt::Key_Up, "Command7");
        row("Help, Up: Golf", "Image1", Qt::Key_Up, "Command6");
        row("Quit, Left: Help", "Image2", Qt::Key_Left, "Image1");
        row("About, Right: Help", "Image4", Qt::Key_Right, "Image1");
        row("Klondike, Up stays", "Command1", Qt::Key_Up, "Command1");
        row("Klondike, Left stays", "Command1", Qt::Key_Left, "Command1");
        row("Four Seasons, Right stays", "Command9", Qt::Key_Right, "Command9");
        row("About, Down stays", "Image4", Qt::Key_Down, "Image4");
        row("keypad Down", "Command1", Qt::Key_Down, "Command8", Qt::KeypadModifier);
        row("keypad Right", "Command8", Qt::Key_Right, "Command4", Qt::KeypadModifier);
    }

    void chooserArrowsFollowTheGrid()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        setTexts();
        Opening opening;
        opening.show();
        opening.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opening));
        auto* start = opening.findChild<QAbstractButton*>(from);
        QVERIFY(start);
        start->setFocus(Qt::TabFocusReason);
        // Sent to the window rather than to a widget, so the key takes the usual way to whatever
        // has the focus. That needs an active window, hence the wait above. In the rows that stay,
        // `from` and `to` are the same name.
        QTest::keyClick(opening.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(opening.focusWidget());
        QCOMPARE(opening.focusWidget()->objectName(), to);
    }

    // The three pictures wear the keyboard's ring while they have the focus, reached by Tab.
    void chooserPicturesShowTheFocus_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("About") << "Image4";
        QTest::newRow("Help") << "Image1";
        QTest::newRow("Quit") << "Image2";
    }

    void chooserPicturesShowTheFocus()
    {
        QFETCH(QString, picture);
        setTexts();
        Opening opening;
        opening.show();
        opening.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opening));
        auto* target = opening.findChild<QWidget*>(picture);
        QVERIFY(target);
        QVERIFY(testing::showsNoFocusRing(target));
        // The chooser has twelve Tab stops, so twelve presses go all the way round and reach the
        // picture from any starting point.
        for (int n = 0; n < 12 && !target->hasFocus(); ++n)
            QTest::keyClick(opening.windowHandle(), Qt::Key_Tab);
        QVERIFY(target->hasFocus());
        QString fault;
        QVERIFY2(
            QTest::qWaitFor([&] { return (fault = testing::focusRingFault(target)).isEmpty(); }),
            qPrintable(fault));
        // The ring is no part of what a screen reader reads.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(target);
        QVERIFY(read);
        QCOMPARE(read->childCount(), 0);
        // Shift with Tab reaches a window as the Backtab key, so that is the key sent here.
        QTest::keyClick(opening.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!target->hasFocus());
        QVERIFY(QTest::qWaitFor([&] { return testing::showsNoFocusRing(target); }));
    }

    // From the keyboard: Tab goes through the nine game buttons and the three pictures row by
    // row, left to right, and Enter opens the focused game.
    void chooserFromTheKeyboard()
    {
        int made = 0;
        games::setWindowFactory("Golf", [&] {
            ++made;
            auto* window = new QDialog;
            QTimer::singleShot(50, window, [window] { window->close(); });
            return window;
        });
        QStringList order, pressedOrder;
        QList<QPoint> places;
        StartupRun start;
        start.run([&](Opening& opening) {
            QWidget* first = opening.focusWidget();
            QWidget* w = first;
            // Walks Qt's circular focus chain once, from the widget that has the focus at the
            // start, passing over widgets that Tab does not stop at. The limit of 20 ends the walk
            // if the chain never comes back to the first.
            do {
                order << w->objectName();
                places << w->pos();
                w = w->nextInFocusChain();
                while (w != first && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
            } while (w != first && order.size() < 20);
            // Tab, as the keyboard sends it, goes the same way round.
            opening.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&opening));
            // The list turned by one place: the first Tab leaves the starting widget for the
            // second name, and the twelfth comes back to the first.
            for (const QString& name : order.mid(1) + order.mid(0, 1)) {
                QTest::keyClick(opening.windowHandle(), Qt::Key_Tab);
                pressedOrder << opening.focusWidget()->objectName();
                QCOMPARE(pressedOrder.last(), name);
            }
            auto* golf = opening.findChild<QPushButton*>("Command6");
            golf->setFocus();
            // Enter and the keypad's Enter open the focused game; each returns once the game
            // window closed.
            QTest::keyClick(opening.windowHandle(), Qt::Key_Return);
            QTest::keyClick(opening.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
            opening.close();
        });
        games::setWindowFactory("Golf", {});
        QVERIFY(!start.timedOut);
        QCOMPARE(made, 2);
        QCOMPARE(order.size(), 12);
        QCOMPARE(pressedOrder, order.mid(1) + order.mid(0, 1));
        for (int i = 1; i < places.size(); ++i) {
            const QPoint a = places[i - 1], b = places[i];
            // Reading order: the next place is lower, or further right in the same row. From the
            // end of the first row, (320, 24), to the start of the second, (16, 80), the first
            // condition holds. It also fails if the focus does not start at the top left.
            QVERIFY2(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()),
                     qPrintable(order[i - 1] + " before " + order[i]));
        }
        QCOMPARE(order.mid(9), QStringList({"Image4", "Image1", "Image2"}));
    }
};

// The tests show real widgets, so they need the QApplication that this main function creates.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
