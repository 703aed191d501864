// The card library's lock: only a live copy of the program holding it means "in use".
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cardlib.h"

namespace {

constexpr const char* LockFileName = "quintara-cardlib.lock";
// In the shared temporary folder, one lock per user.
QString tempLockFileName() { return QString("quintara-cardlib-%1.lock").arg(geteuid()); }
// Run with this argument, the program is a second copy: it takes the lock, says so, and holds it
// until its input closes.
constexpr const char* HoldArgument = "--hold-card-library";
constexpr const char* HeldReply = "held";
// Run with this one, it only waits until its input closes.
constexpr const char* IdleArgument = "--idle";
constexpr int ProcessWaitMs = 60000;
constexpr const char* TinyFileSystem = "size=16k,mode=0700";

// Private mounts for this process only, so that the test can make read-only and full folders.
bool privateMounts = false;
// This program's own file, found before a mount namespace of its own may hide it (in a chroot).
std::string programFile;

bool mountTmpfs(const QString& folder, unsigned long flags)
{
    return privateMounts && mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags,
                                  TinyFileSystem) == 0;
}

// Fills a file system until nothing more fits.
void fill(const QString& folder)
{
    QFile filler(folder + "/filler");
    if (!filler.open(QIODevice::WriteOnly)) return;
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

enum class Where { Runtime, Temp, Nowhere };

// Hands a file to the unprivileged user "nobody", as another user's file; root only.
bool giveAway(const QString& fileName)
{
    constexpr uid_t Nobody = 65534;
    return geteuid() == 0 && chown(QFile::encodeName(fileName).constData(), Nobody, Nobody) == 0;
}

// Whether a lock file names this process.
bool ownLock(const QString& fileName)
{
    QLockFile lock(fileName);
    qint64 pid = 0;
    QString host, program;
    return lock.getLockInfo(&pid, &host, &program) && pid == QCoreApplication::applicationPid();
}

// A second copy of the program, holding the card library in the given folders.
struct SecondCopy {
    QProcess process;

    bool start(const QString& runtime, const QString& temp)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("TMPDIR", temp);
        process.setProcessEnvironment(env);
        process.start(QString::fromStdString(programFile), {HoldArgument});
        if (!process.waitForStarted(ProcessWaitMs)) return false;
        while (!process.canReadLine() && process.waitForReadyRead(ProcessWaitMs)) {
        }
        return process.readLine().trimmed() == HeldReply;
    }
    // Ends as a crash does: the lock file stays behind, naming a process that is gone.
    void crash()
    {
        process.kill();
        process.waitForFinished(ProcessWaitMs);
    }
    ~SecondCopy()
    {
        if (process.state() == QProcess::NotRunning) return;
        process.closeWriteChannel();
        if (!process.waitForFinished(ProcessWaitMs)) process.kill();
    }
};

int holdLock(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (cardlib::InitializeDeck(nullptr) != 1) return 1;
    std::printf("%s\n", HeldReply);
    std::fflush(stdout);
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
    }
    cardlib::ShutdownDeck();
    return 0;
}

}  // namespace

Q_DECLARE_METATYPE(Where)

class TestCardLock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        runtimeBefore_ = qgetenv("XDG_RUNTIME_DIR");
        tempBefore_ = qgetenv("TMPDIR");
    }
    void cleanup()
    {
        cardlib::ShutdownDeck();
        qputenv("XDG_RUNTIME_DIR", runtimeBefore_);
        qputenv("TMPDIR", tempBefore_);
    }

    void lock_data()
    {
        QTest::addColumn<QString>("runtimeFolder");
        QTest::addColumn<QString>("tempFolder");
        QTest::addColumn<QString>("otherCopy");
        QTest::addColumn<int>("result");
        QTest::addColumn<Where>("where");
        QTest::addColumn<QString>("namedOnStandardError");  // the folder of the lock named

        // Folders: "fine", "read-only", "full", or "blocked" (the lock's name taken by a folder
        // while the other copy starts, free again before this copy starts). Other copy: "none",
        // "live" (holding the lock as the folders allow), "dead" (ended without removing its
        // lock), or a lock file left in the runtime or temporary folder ("runtime:" or "temp:")
        // with the given content; "<here>" in it stands for this machine's name.
        QTest::newRow("free runtime folder") << "fine"
                                             << "fine"
                                             << "none" << 1 << Where::Runtime << "";
        QTest::newRow("read-only runtime folder") << "read-only"
                                                  << "fine"
                                                  << "none" << 1 << Where::Temp << "";
        QTest::newRow("full runtime folder") << "full"
                                             << "fine"
                                             << "none" << 1 << Where::Temp << "";
        QTest::newRow("no folder can hold a lock") << "read-only"
                                                   << "full"
                                                   << "none" << 1 << Where::Nowhere << "";
        QTest::newRow("empty lock file") << "fine"
                                         << "fine"
                                         << "runtime:" << 1 << Where::Runtime << "";
        QTest::newRow("garbled lock file")
            << "fine"
            << "fine"
            << "runtime:\x01\x02not a lock" << 1 << Where::Runtime << "";
        QTest::newRow("lock naming a dead process") << "fine"
                                                    << "fine"
                                                    << "dead" << 1 << Where::Runtime << "";
        QTest::newRow("lock held by a live copy") << "fine"
                                                  << "fine"
                                                  << "live" << 0 << Where::Nowhere << "";
        QTest::newRow("live copy in the temporary folder") << "read-only"
                                                           << "fine"
                                                           << "live" << 0 << Where::Nowhere << "";
        QTest::newRow("live copy in the temporary folder, runtime folder free again")
            << "blocked"
            << "fine"
            << "live" << 0 << Where::Nowhere << "";
        QTest::newRow("dead copy's lock in the temporary folder")
            << "fine"
            << "fine"
            << "temp:999999999\nquintara\n<here>\n"
            << 1 << Where::Runtime << "";
        QTest::newRow("this user's live lock in the temporary folder")
            << "fine"
            << "fine"
            << "temp:<live process>\n<here>\n"
            << 0 << Where::Nowhere << "";
        QTest::newRow("another user's live lock in the temporary folder")
            << "fine"
            << "fine"
            << "temp, another user's:<live process>\n<here>\n"
            << 1 << Where::Runtime << "";
        const QString otherMachine = "999999999\nquintara\nelsewhere.example\nfeedface\nb00t\n";
        QTest::newRow("another machine's lock in the runtime folder")
            << "fine"
            << "fine"
            << "runtime:" + otherMachine << 1 << Where::Runtime << "";
        QTest::newRow("another machine's lock in the temporary folder")
            << "fine"
            << "fine"
            << "temp:" + otherMachine << 0 << Where::Nowhere << "temp";
        QTest::newRow("changed machine id under the same name, runtime folder")
            << "fine"
            << "fine"
            << "runtime:999999999\nquintara\n<here>\nfeedface\n"
            << 1 << Where::Runtime << "";
        QTest::newRow("changed machine id under the same name, temporary folder")
            << "fine"
            << "fine"
            << "temp:999999999\nquintara\n<here>\nfeedface\n"
            << 0 << Where::Nowhere << "temp";
    }

    void lock()
    {
        QFETCH(QString, runtimeFolder);
        QFETCH(QString, tempFolder);
        QFETCH(QString, otherCopy);
        QFETCH(int, result);
        QFETCH(Where, where);
        QFETCH(QString, namedOnStandardError);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString runtime = base.filePath("runtime");
        const QString temp = base.filePath("temp");
        QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(temp));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // A live copy takes its lock before the folders turn read-only or full.
        SecondCopy copy;
        QProcess idle;
        const auto stopIdle = qScopeGuard([&idle] {
            idle.closeWriteChannel();
            if (!idle.waitForFinished(ProcessWaitMs)) idle.kill();
        });
        const auto prepare = [&](const QString& folder, const QString& how) {
            if (how == "fine") return true;
            if (!mountTmpfs(folder, 0)) return false;
            if (how == "full") fill(folder);
            return true;
        };
        if (!prepare(runtime, runtimeFolder == "full" ? "full" : "fine") ||
            !prepare(temp, tempFolder))
            QSKIP("needs private mounts (root, outside a chroot) to make full folders");
        if (otherCopy.contains("<here>\nfeedface") && QSysInfo::machineUniqueId().isEmpty())
            QSKIP("needs a machine id (/etc/machine-id) to tell a changed one");
        const QString runtimeLock = runtime + '/' + LockFileName;
        const QString tempLock = temp + '/' + tempLockFileName();
        const QString blocker = runtimeLock;
        if (runtimeFolder == "blocked") QVERIFY(QDir().mkdir(blocker));
        if (otherCopy == "live" || otherCopy == "dead") {
            if (runtimeFolder == "read-only" && !mountTmpfs(runtime, MS_RDONLY))
                QSKIP("needs private mounts (root, outside a chroot) to make read-only folders");
            QVERIFY(copy.start(runtime, temp));
            if (otherCopy == "dead") copy.crash();
        } else if (const qsizetype colon = otherCopy.indexOf(':'); colon > 0) {
            QFile left(otherCopy.startsWith("temp") ? tempLock : runtimeLock);
            QVERIFY(left.open(QIODevice::WriteOnly));
            QString content = otherCopy.mid(colon + 1);
            content.replace("<here>", QSysInfo::machineHostName());
            // A live process of this user that holds no lock: an idle copy of the test.
            if (content.contains("<live process>")) {
                idle.start(QString::fromStdString(programFile), {IdleArgument});
                QVERIFY(idle.waitForStarted(ProcessWaitMs));
                content.replace(
                    "<live process>",
                    QString("%1\n%2")
                        .arg(idle.processId())
                        .arg(QFileInfo(QString::fromStdString(programFile)).fileName()));
            }
            left.write(content.toLatin1());
            left.close();
            if (otherCopy.startsWith("temp, another user's") && !giveAway(left.fileName()))
                QSKIP("needs root to make another user's file");
        }
        if (runtimeFolder == "blocked") QVERIFY(QDir().rmdir(blocker));
        if (runtimeFolder == "read-only" && otherCopy != "live") {
            if (!mountTmpfs(runtime, MS_RDONLY))
                QSKIP("needs private mounts (root, outside a chroot) to make read-only folders");
        }
        // A lock that may still be held on another machine is named, at every attempt.
        const auto expectNamed = [&] {
            if (namedOnStandardError.isEmpty()) return;
            const QString named = namedOnStandardError == "temp" ? tempLock : runtimeLock;
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(named) + "$"));
        };
        if (namedOnStandardError.isEmpty())
            QTest::failOnWarning(QRegularExpression("quintara-cardlib"));

        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("TMPDIR", QFile::encodeName(temp));
        expectNamed();
        QCOMPARE(cardlib::InitializeDeck(nullptr), result);
        QCOMPARE(ownLock(runtimeLock), where == Where::Runtime);
        QCOMPARE(ownLock(tempLock), where == Where::Temp);
        // Held for the whole run: a second call agrees, and the lock goes at the end.
        expectNamed();
        QCOMPARE(cardlib::InitializeDeck(nullptr), result);
        cardlib::ShutdownDeck();
        QVERIFY(!ownLock(runtimeLock) && !ownLock(tempLock));

        if (privateMounts) {
            umount2(QFile::encodeName(runtime).constData(), MNT_DETACH);
            umount2(QFile::encodeName(temp).constData(), MNT_DETACH);
        }
    }

private:
    QByteArray runtimeBefore_, tempBefore_;
};

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], HoldArgument) == 0) return holdLock(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], IdleArgument) == 0) {
        for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        }
        return 0;
    }
    std::error_code error;
    programFile = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) programFile = std::filesystem::absolute(argv[0]).string();
    // Before any thread starts: a mount namespace of our own, whose mounts nobody else sees.
    privateMounts = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QCoreApplication application(argc, argv);
    TestCardLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cardlock.moc"
