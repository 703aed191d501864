// A second start of the program: the card library message, then the running copy's front window
// comes forward.
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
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
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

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

// Run with this argument and a folder, the test is a running copy whose front window is
// minimised and that has only a few files left to open: it says "serving", then "forward" when its
// front window comes forward, and to each line "wakes" how often its event loop woke since the
// last one.
constexpr const char* ServeArgument = "--serve";
constexpr QByteArrayView Serving = "serving\n";
constexpr QByteArrayView Forward = "forward\n";
constexpr QByteArrayView Wakes = "wakes\n";
constexpr int FilesLeft = 3;
#ifdef __SANITIZE_ADDRESS__
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

int openFiles()
{
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

int serve(int argc, char** argv, const QString& folder)
{
    QApplication application(argc, argv);
    QDialog front;
    front.setWindowModality(Qt::ApplicationModal);
    front.showMinimized();
    struct Watch : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::WindowStateChange && !front->isMinimized()) {
                std::fputs(Forward.data(), stdout);
                std::fflush(stdout);
            }
            return false;
        }
        QDialog* front = nullptr;
    } watch;
    watch.front = &front;
    front.installEventFilter(&watch);
    const program::FrontWindowServer server(folder);
    qint64 wakes = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     [&wakes] { ++wakes; });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray line;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char c;
        if (read(STDIN_FILENO, &c, 1) <= 0) {
            input.setEnabled(false);
            QApplication::exit(0);
            return;
        }
        line.append(c);
        if (c != '\n') return;
        if (line == Wakes) {
            std::printf("%lld\n", static_cast<long long>(wakes));
            std::fflush(stdout);
            wakes = 0;
        }
        line.clear();
    });
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = rlim_t(openFiles() + FilesLeft);
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) return 2;
    std::fputs(Serving.data(), stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

// Run with this argument and a socket's path, the test listens there (as another user), answers
// nobody, and on the end of its input says how many bytes callers sent it.
constexpr const char* ListenArgument = "--listen";
constexpr QByteArrayView Listening = "listening\n";

int listenAs(const char* path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(path, 0777) != 0 || listen(fd, 8) != 0)
        return 2;
    std::fputs(Listening.data(), stdout);
    std::fflush(stdout);
    long received = 0;
    std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}, {fd, POLLIN, 0}};
    for (;;) {
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) return 2;
        if (watched[0].revents) break;
        if (watched[1].revents & POLLIN) {
            const int caller = accept(fd, nullptr, nullptr);
            if (caller >= 0) watched.push_back({caller, POLLIN, 0});
        }
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents) continue;
            char part[64];
            const ssize_t got = read(watched[i].fd, part, sizeof part);
            if (got > 0)
                received += got;
            else
                watched[i].events = 0;
        }
    }
    std::printf("%ld\n", received);
    return 0;
}

// A caller that connects and sends nothing; -1 while the queue is full.
int idleCaller(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// Whether the other end hung up on a caller.
bool hungUp(int fd)
{
    char c;
    return recv(fd, &c, 1, MSG_DONTWAIT) == 0;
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

    // Callers that send nothing are hung up on at their deadline, no more than a few are held at
    // once, and the copy still answers afterwards.
    void idleCallers()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const program::FrontWindowServer server(folder.path());
        const QString path = program::frontWindowSocket(folder.path());
        const int before = openFiles();
        constexpr int Callers = program::MaxCallers * 3;
        std::vector<int> callers;
        const auto closeCallers = qScopeGuard([&callers] {
            for (const int fd : callers) close(fd);
        });
        // The files this process holds beyond the callers' own: the copy's ends of the calls.
        int mostHeld = 0;
        const auto count = [&] {
            mostHeld = qMax(mostHeld, openFiles() - before - int(callers.size()));
        };
        QDeadlineTimer deadline(ProcessWaitMs);
        while (int(callers.size()) < Callers && !deadline.hasExpired()) {
            if (const int fd = idleCaller(path); fd >= 0)
                callers.push_back(fd);
            else
                QTest::qWait(PollMs);
            count();
        }
        QCOMPARE(int(callers.size()), Callers);
        const auto allHungUp = [&] {
            count();
            for (const int fd : callers) {
                if (!hungUp(fd)) return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allHungUp(), ProcessWaitMs);
        QCOMPARE(mostHeld, program::MaxCallers);
        QTRY_COMPARE_WITH_TIMEOUT(openFiles() - before - int(callers.size()), 0, ProcessWaitMs);
        QVERIFY(program::askRunningCopyForward(folder.path()));
    }

    // Out of files, the copy neither spins nor stays deaf: it rests, and answers once callers
    // are gone.
    void outOfFiles()
    {
        if (Sanitized)
            QSKIP(
                "the sanitizers read memory through a pipe of their own, which a copy out of "
                "files cannot open: they stop it at its first check");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess copy;
        copy.start(QCoreApplication::applicationFilePath(), {ServeArgument, folder.path()});
        const auto stop = qScopeGuard([&copy] {
            copy.closeWriteChannel();
            if (!copy.waitForFinished(ProcessWaitMs)) copy.kill();
        });
        QVERIFY(copy.waitForStarted(ProcessWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(copy.canReadLine(), ProcessWaitMs);
        QCOMPARE(copy.readLine(), Serving.toByteArray());
        const QString path = program::frontWindowSocket(folder.path());
        std::vector<int> callers;
        const auto closeCallers = [&callers] {
            for (const int fd : callers) close(fd);
            callers.clear();
        };
        const auto closeAtEnd = qScopeGuard(closeCallers);
        // More callers than the copy has files left, until its queue is full.
        constexpr int Tries = 3 * program::MaxCallers;
        for (int i = 0; i < Tries; ++i) {
            if (const int fd = idleCaller(path); fd >= 0) callers.push_back(fd);
            QTest::qWait(PollMs);
        }
        QVERIFY(int(callers.size()) > FilesLeft);
        const auto wakes = [&copy]() -> qint64 {
            copy.write(Wakes.data(), Wakes.size());
            QDeadlineTimer deadline(ProcessWaitMs);
            while (!copy.canReadLine() && copy.waitForReadyRead(int(deadline.remainingTime()))) {
            }
            return copy.readLine().trimmed().toLongLong();
        };
        // What the copy's event loop does while nothing can be taken: a loop that spins on the
        // readable socket wakes thousands of times in this while, a resting one a few.
        wakes();
        constexpr int WatchedMs = 1000;
        constexpr qint64 MostWakes = 100;
        QTest::qWait(WatchedMs);
        const qint64 woke = wakes();
        QVERIFY2(woke < MostWakes, qPrintable(QString("the copy woke %1 times").arg(woke)));
        // The queue empties as the copy takes the gone callers and hangs up on the idle ones.
        closeCallers();
        QTRY_VERIFY2_WITH_TIMEOUT(program::askRunningCopyForward(folder.path()),
                                  qPrintable(QString::fromLocal8Bit(copy.readAllStandardError())),
                                  ProcessWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(copy.canReadLine(), ProcessWaitMs);
        QCOMPARE(copy.readLine(), Forward.toByteArray());
    }

    // Another user's socket, of the name all users once shared or of this user's name, hears
    // nothing: the request goes to this user's own copy alone.
    void anotherUsersSocket_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the name all users shared") << "quintara-front.socket";
        QTest::newRow("this user's name") << QFileInfo(program::frontWindowSocket("/")).fileName();
    }

    void anotherUsersSocket()
    {
        QFETCH(QString, name);
        if (geteuid() != 0) QSKIP("needs root to listen as another user");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0);
        const QString path = folder.filePath(name);
        QProcess other;
        other.setChildProcessModifier([] {
            constexpr uid_t Nobody = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
                _exit(127);
        });
        other.start(QCoreApplication::applicationFilePath(), {ListenArgument, path});
        const auto stop = qScopeGuard([&other] {
            other.closeWriteChannel();
            if (!other.waitForFinished(ProcessWaitMs)) other.kill();
        });
        QVERIFY(other.waitForStarted(ProcessWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(other.canReadLine(), ProcessWaitMs);
        QCOMPARE(other.readLine(), Listening.toByteArray());

        QVERIFY(!program::askRunningCopyForward(folder.path()));
        {
            // This user's copy leaves the other's socket alone, and answers where the other's
            // does not hold its name.
            const program::FrontWindowServer server(folder.path());
            QCOMPARE(QFileInfo(path).ownerId(), 65534u);
            QCOMPARE(program::askRunningCopyForward(folder.path()),
                     path != program::frontWindowSocket(folder.path()));
        }
        QVERIFY(QFileInfo(path).exists());
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(ProcessWaitMs));
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(other.readAllStandardOutput().trimmed(), QByteArray("0"));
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
    if (argc == 3 && qstrcmp(argv[1], ServeArgument) == 0)
        return serve(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], ListenArgument) == 0) return listenAs(argv[2]);
    QApplication application(argc, argv);
    TestSecondStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondstart.moc"
