// Opening windows on the platforms the desktop offers: what a failed start says, and a start on a
// Wayland compositor.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "opening.h"
#include "platformadvice.h"
#include "startup.h"

namespace {

// Run with one of these, the test is the program starting: with the platform watch only, or up
// to its chooser, which it reports once shown and then closes.
constexpr const char* StartArgument = "--start";
// The parent test expects this text followed by the platform name as the child's whole output, so
// anything else printed to stdout would fail the comparison.
constexpr const char* ShowArgument = "--show-chooser";
constexpr const char* ShownReply = "chooser shown on ";
// Both limits are generous upper bounds in milliseconds; a healthy run goes on as soon as the
// process ends or the socket appears.
constexpr int ProcessWaitMs = 60000;
constexpr int CompositorWaitMs = 60000;

// What the child process runs. The watch has to be set before QApplication is constructed, because
// the constructor loads the platform plugin and a failure there ends the process. Reaching the
// return of 0 therefore means that a platform was opened.
int startProgram(int argc, char** argv, bool showChooser)
{
    program::watchPlatformStart();
    QApplication application(argc, argv);
    program::platformStarted();
    if (!showChooser) return 0;
    return program::startUp(QCoreApplication::applicationDirPath(), [](program::Opening& opening) {
        // The zero timer puts the wait off until an event loop runs, so the callback itself
        // returns at once. With the opening as context object, the timer is dropped if the opening
        // is destroyed first.
        QTimer::singleShot(0, &opening, [&opening] {
            // If the window is not exposed, nothing is printed but the opening still closes: the
            // child ends and the parent sees the missing reply instead of waiting out its limit.
            if (QTest::qWaitForWindowExposed(&opening)) {
                std::printf("%s%s\n", ShownReply, qPrintable(QGuiApplication::platformName()));
                // stdout is a pipe here and buffered in blocks, so the flush sends the reply now
                // and not at exit.
                std::fflush(stdout);
            }
            opening.close();
        });
    });
}

// Builds a child's environment from the current one, so that paths and library settings stay, but
// without the variables that would lead to the desktop the tests run on. Each setting has the form
// NAME=value.
QProcessEnvironment environmentWith(const QStringList& settings)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    for (const QString& setting : settings) {
        // Splits at the first equals sign, so a value may hold more of them: "DISPLAY=:5" is cut
        // at 7 into "DISPLAY" and ":5".
        const qsizetype equals = setting.indexOf('=');
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return env;
}

}  // namespace

// The advice is tested twice: as a plain function fed with recorded messages, and through this
// same executable run as a child, since a failed platform start ends the whole process.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void advice_data()
    {
        QTest::addColumn<QStringList>("qtMessages");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("said");  // each in some line of the advice
        // This message has to stay last in each row: advice() cuts the last message off to get a
        // failure that is not the platform's.
        const QString none =
            "This application failed to start because no Qt platform plugin "
            "could be initialized. Reinstalling the application may fix this "
            "problem.";
        QTest::newRow("Wayland plugin missing")
            << QStringList{"Could not find the Qt platform plugin \"wayland\" in \"\"", none}
            << QStringList{"WAYLAND_DISPLAY=wayland-0"}
            << QStringList{"\"wayland\" is missing", "install the package qt6-wayland"};
        QTest::newRow("X plugin missing")
            << QStringList{"Could not find the Qt platform plugin \"xcb\" in \"\"", none}
            << QStringList{"DISPLAY=:0"}
            << QStringList{"\"xcb\" is missing", "install the package qt6-qpa-plugins"};
        QTest::newRow("no X server")
            << QStringList{"could not connect to display :5",
                           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                           "was found.",
                           none}
            << QStringList{"DISPLAY=:5"} << QStringList{"no X server answers on display \":5\""};
        QTest::newRow("Wayland display leads nowhere, no DISPLAY")
            << QStringList{"Could not load the Qt platform plugin \"wayland\" in \"\" even though "
                           "it was found.",
                           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                           "was found.",
                           none}
            << QStringList{"WAYLAND_DISPLAY=nowhere"}
            << QStringList{"no compositor answers on \"nowhere\"", "DISPLAY is not set"};
        // No message speaks of Wayland here, so the advice about its package has to come from
        // WAYLAND_DISPLAY being set.
        QTest::newRow("Wayland display given, only X tried")
            << QStringList{"Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                           "was found.",
                           none}
            << QStringList{"WAYLAND_DISPLAY=wayland-0"}
            << QStringList{"DISPLAY is not set", "install the package qt6-wayland"};
    }

    void advice()
    {
        QFETCH(QStringList, qtMessages);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, said);
        // The lines are joined so that a phrase may stand in whichever line; a phrase broken over
        // two lines would not be found.
        const QString advice =
            program::platformAdvice(qtMessages, environmentWith(environment)).join('\n');
        for (const QString& words : said) QVERIFY2(advice.contains(words), qPrintable(advice));
        // Other fatal faults are not the platform's: no advice, Qt aborts as usual.
        QVERIFY(program::platformAdvice(qtMessages.mid(0, qtMessages.size() - 1),
                                        environmentWith(environment))
                    .isEmpty());
    }

    void failedStartSaysWhatIsMissing_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("said");
        // Needs a display number that no X server on the machine uses, hence one this high.
        QTest::newRow("no X server") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:987"}
                                     << "no X server answers on display \":987\"";
        QTest::newRow("Wayland display leads nowhere")
            << QStringList{"WAYLAND_DISPLAY=nowhere"} << "no compositor answers on \"nowhere\"";
        QTest::newRow("unknown plugin")
            << QStringList{"QT_QPA_PLATFORM=nosuch"} << "Qt has no platform plugin \"nosuch\"";
    }

    void failedStartSaysWhatIsMissing()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, said);
        // Wayland sockets are looked up in XDG_RUNTIME_DIR, so an empty directory of its own keeps
        // the child from finding a compositor of the desktop.
        QTemporaryDir runtime;
        QProcess program;
        program.setProcessEnvironment(
            environmentWith(environment + QStringList{"XDG_RUNTIME_DIR=" + runtime.path()}));
        program.start(QCoreApplication::applicationFilePath(), {StartArgument});
        QVERIFY(program.waitForFinished(ProcessWaitMs));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        // Qt's own abort would count as a crash, so this tells a deliberate exit with advice from
        // that abort.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), program::NoPlatformExitCode);
        QVERIFY2(errors.contains(said), qPrintable(errors));
    }

    void startsOnAWaylandCompositor()
    {
        const QString weston = QStandardPaths::findExecutable("weston");
        if (weston.isEmpty()) QSKIP("weston is missing (apt install weston): Wayland not tested");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // A runtime directory is expected to be open to its owner alone.
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = "quintara-test";
        QProcess compositor;
        // The compositor starts from this environment before WAYLAND_DISPLAY and the platform are
        // added below for the program.
        QProcessEnvironment env = environmentWith({"XDG_RUNTIME_DIR=" + runtime.path()});
        compositor.setProcessEnvironment(env);
        compositor.start(weston,
                         {"--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0"});
        QVERIFY(compositor.waitForStarted(CompositorWaitMs));
        const QString socketPath = runtime.filePath(socket);
        // A started process is not yet listening, so the test waits for the socket file. It also
        // stops waiting when the compositor has exited, which then becomes a skip and not a
        // timeout.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(socketPath).exists() || compositor.state() == QProcess::NotRunning,
            CompositorWaitMs);
        if (compositor.state() == QProcess::NotRunning)
            QSKIP(qPrintable("weston could not start: " + compositor.readAllStandardError()));

        QProcess program;
        env.insert("WAYLAND_DISPLAY", socket);
        // Naming the platform rules out a quiet fallback to X, which would test nothing of
        // Wayland.
        env.insert("QT_QPA_PLATFORM", "wayland");
        // Under the sanitizers: the Wayland client libraries keep allocations to the end that the
        // leak checker cannot even name (in modules loaded and unloaded by Qt's plugin). The
        // program's own leaks are checked by every other test.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationFilePath(), {ShowArgument});
        // The result is kept and verified later, because a failing QVERIFY returns at once and
        // would skip the orderly end of the compositor.
        const bool finished = program.waitForFinished(ProcessWaitMs);
        compositor.terminate();
        if (!compositor.waitForFinished(CompositorWaitMs)) compositor.kill();
        QVERIFY(finished);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitCode() == 0, qPrintable(errors));
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed(),
                 QString(ShownReply) + "wayland");
    }
};

// The two child modes branch off before a QApplication exists, since startProgram has to set its
// watch first; that is why the test has its own main. Other arguments, such as test names, go on
// to QTest.
int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], StartArgument) == 0) return startProgram(argc, argv, false);
    if (argc == 2 && qstrcmp(argv[1], ShowArgument) == 0) return startProgram(argc, argv, true);
    QApplication application(argc, argv);
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
