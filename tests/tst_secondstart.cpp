// A second start of the program: the card library message, then the running copy's front window
// comes forward.
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "frontwindow.h"
#include "opening.h"
#include "startup.h"
#include "testsupport.h"

namespace {

// Run with this argument, the test is the second copy: it reports its message box and answers
// it when told to on its input.
constexpr const char* SecondCopyArgument = "--second-copy";
constexpr QByteArrayView BoxShown = "box shown\n";
constexpr QByteArrayView Answer = "answer\n";
constexpr int PollMs = 20;
constexpr int ProcessWaitMs = 60000;
constexpr int QuietMs = 300;
constexpr int WatchdogMs = 20000;

int secondCopy(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        std::fputs(BoxShown.data(), stdout);
        std::fflush(stdout);
        char line[64];
        if (std::fgets(line, sizeof line, stdin) && QByteArrayView(line) == Answer)
            box->button(QMessageBox::Ok)->click();
        else
            box->done(QMessageBox::Cancel);
    });
    poll.start(PollMs);
    return program::startUp(QCoreApplication::applicationDirPath());
}

// Run with this argument, the test is the first copy on a real X server: it reports its chooser's
// window once shown and runs until its input closes.
constexpr const char* FirstCopyArgument = "--first-copy";
// Run with this one, it shows a window over the whole screen, as another program would.
constexpr const char* CoverArgument = "--cover";

int firstCopy(int argc, char** argv, bool cover)
{
    QApplication application(argc, argv);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] {
        char c;
        if (read(STDIN_FILENO, &c, 1) <= 0) QApplication::exit(0);
    });
    const auto report = [](QWidget& window) {
        if (!QTest::qWaitForWindowExposed(&window)) return;
        std::printf("%llu\n", static_cast<unsigned long long>(window.winId()));
        std::fflush(stdout);
    };
    if (cover) {
        QWidget other;
        other.setGeometry(QGuiApplication::primaryScreen()->geometry());
        other.show();
        report(other);
        return QApplication::exec();
    }
    return program::startUp(QCoreApplication::applicationDirPath(), [&](program::Opening& opening) {
        QTimer::singleShot(0, &opening, [&] { report(opening); });
        QObject::connect(&input, &QSocketNotifier::activated, &opening, [&opening] {
            if (!QApplication::closingDown()) opening.close();
        });
    });
}

// Where a top-level window stands among the X server's windows, from the bottom; -1 if absent.
int stackingIndex(xcb_connection_t* x, xcb_window_t window)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    if (!tree) return -1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    int index = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (children[i] == window) index = i;
    }
    std::free(tree);
    return index;
}

}  // namespace

class TestSecondStart : public QObject {
    Q_OBJECT

private slots:
    void raisedOnARealXServer()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) QSKIP("Xvfb is missing: the raise on a real X server is not tested");
        QProcess server;
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                            "-noreset"});
        QVERIFY(server.waitForStarted(ProcessWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), ProcessWaitMs);
        const QString display = ':' + QString::fromLatin1(server.readLine().trimmed());
        const auto stopServer = qScopeGuard([&server] {
            server.terminate();
            if (!server.waitForFinished(ProcessWaitMs)) server.kill();
        });
        xcb_connection_t* x = xcb_connect(display.toLatin1().constData(), nullptr);
        QVERIFY(x && !xcb_connection_has_error(x));
        const auto disconnect = qScopeGuard([x] { xcb_disconnect(x); });

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display);
        env.remove("WAYLAND_DISPLAY");
        QProcess first, cover, second;
        const auto windowOf = [&](QProcess& process, const char* argument) -> xcb_window_t {
            process.setProcessEnvironment(env);
            process.start(QCoreApplication::applicationFilePath(), {argument});
            if (!process.waitForStarted(ProcessWaitMs)) return 0;
            while (!process.canReadLine() && process.waitForReadyRead(ProcessWaitMs)) {
            }
            return xcb_window_t(process.readLine().trimmed().toULongLong());
        };
        const auto stop = qScopeGuard([&] {
            for (QProcess* process : {&second, &cover, &first}) {
                process->closeWriteChannel();
                if (!process->waitForFinished(ProcessWaitMs)) process->kill();
            }
        });
        const xcb_window_t chooser = windowOf(first, FirstCopyArgument);
        QVERIFY(chooser);
        const xcb_window_t other = windowOf(cover, CoverArgument);
        QVERIFY(other);
        QVERIFY(stackingIndex(x, chooser) >= 0);
        QVERIFY(stackingIndex(x, chooser) < stackingIndex(x, other));

        second.setProcessEnvironment(env);
        second.start(QCoreApplication::applicationFilePath(), {SecondCopyArgument});
        QVERIFY(second.waitForStarted(ProcessWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(second.canReadLine(), ProcessWaitMs);
        QCOMPARE(second.readLine(), BoxShown.toByteArray());
        second.write(Answer.data(), Answer.size());
        QVERIFY(second.waitForFinished(ProcessWaitMs));
        QCOMPARE(second.exitCode(), 1);
        QTRY_VERIFY(stackingIndex(x, chooser) > stackingIndex(x, other));
    }

    void initTestCase() { testing::isolateRuntimeFolder(); }

    // The socket is this user's alone, takes the place of one a gone copy left, is gone with its
    // server, and a call finds a listening copy and no other.
    void frontWindowSocket()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = program::frontWindowSocket(folder.path());
        QVERIFY(!program::askRunningCopyForward(folder.path()));
        {
            QFile left(path);
            QVERIFY(left.open(QIODevice::WriteOnly));
        }
        {
            const program::FrontWindowServer server(folder.path());
            const QFileInfo socket(path);
            QVERIFY(socket.exists() && !socket.isFile());
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther;
            QCOMPARE(socket.permissions() & others, QFile::Permissions());
            // The call waits for the hang-up, which this thread's event loop would give; it still
            // counts as answered.
            QVERIFY(program::askRunningCopyForward(folder.path()));
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!program::askRunningCopyForward(folder.path()));
        QVERIFY(!program::askRunningCopyForward(QString()));
    }

    void frontWindowComesForward_data()
    {
        QTest::addColumn<QString>("gameWindow");  // open over the chooser, or none
        QTest::addColumn<bool>("minimised");      // else behind another window
        QTest::newRow("chooser behind another window") << "" << false;
        QTest::newRow("chooser minimised") << "" << true;
        QTest::newRow("game window behind another window") << "Klon" << false;
        QTest::newRow("game window minimised") << "Golf" << true;
    }

    void frontWindowComesForward()
    {
        QFETCH(QString, gameWindow);
        QFETCH(bool, minimised);

        bool checked = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] {
            while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        watchdog.start(WatchdogMs);

        const auto check = [&](program::Opening& opening) {
            QWidget* front = QApplication::activeModalWidget();
            QVERIFY(front);
            QVERIFY(QTest::qWaitForWindowExposed(front));
            QCOMPARE(front == &opening, gameWindow.isEmpty());

            QWidget other;
            other.setWindowTitle("another program");
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            other.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &other);
            if (minimised) {
                front->showMinimized();
                QTRY_VERIFY(front->isMinimized());
            }

            QProcess second;
            second.start(QCoreApplication::applicationFilePath(), {SecondCopyArgument});
            QVERIFY(second.waitForStarted(ProcessWaitMs));
            QTRY_VERIFY_WITH_TIMEOUT(second.canReadLine(), ProcessWaitMs);
            QCOMPARE(second.readLine(), BoxShown.toByteArray());
            // Nothing comes forward while the message is up.
            QTest::qWait(QuietMs);
            QCOMPARE(QApplication::activeWindow(), &other);
            second.write(Answer.data(), Answer.size());
            QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, ProcessWaitMs);
            QCOMPARE(second.exitCode(), 1);

            QTRY_COMPARE(QApplication::activeWindow(), front);
            QVERIFY(!front->isMinimized());
            QVERIFY(front->isVisible());
            checked = true;
        };

        const int result = program::startUp(
            QCoreApplication::applicationDirPath(), [&](program::Opening& opening) {
                QTimer::singleShot(0, &opening, [&] {
                    if (!gameWindow.isEmpty()) {
                        QTimer::singleShot(0, &opening, [&] {
                            check(opening);
                            QApplication::activeModalWidget()->close();
                            opening.close();
                        });
                        opening.openGame(gameWindow.toStdString());
                    } else {
                        check(opening);
                        opening.close();
                    }
                });
            });
        QVERIFY(watchdog.isActive());
        QVERIFY(checked);
        QCOMPARE(result, 0);
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], SecondCopyArgument) == 0) return secondCopy(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], FirstCopyArgument) == 0) return firstCopy(argc, argv, false);
    if (argc == 2 && qstrcmp(argv[1], CoverArgument) == 0) return firstCopy(argc, argv, true);
    QApplication application(argc, argv);
    TestSecondStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondstart.moc"
