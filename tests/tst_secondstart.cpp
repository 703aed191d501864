// A second start of the program: the card library message, then the running copy's front window
// comes forward.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "games.h"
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
constexpr int ProcessWaitMs = 10000;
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
    return app::startUp(QCoreApplication::applicationDirPath());
}

}  // namespace

class TestSecondStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testing::isolateRuntimeFolder();
        registerGames();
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

        const auto check = [&](app::Opening& opening) {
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

        const int result =
            app::startUp(QCoreApplication::applicationDirPath(), [&](app::Opening& opening) {
                prepareOpening(opening);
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
    QApplication application(argc, argv);
    TestSecondStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondstart.moc"
