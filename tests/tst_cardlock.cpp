// The card library's lock: only a live copy of the program holding it means "in use".
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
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
#include <optional>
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
// Run with this one, it starts as the program does and says what the card library answered, then
// holds whatever lock it took until its input closes.
constexpr const char* StartArgument = "--start";
constexpr int StartWaitMs = 30000;
// What a start says on standard error when it could make no lock anywhere.
constexpr const char* NoLockLine = "No lock on the card library could be made";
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

int start(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::printf("%d\n", cardlib::InitializeDeck(nullptr));
    std::fflush(stdout);
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
    }
    cardlib::ShutdownDeck();
    return 0;
}

// Who plays: this test's own user, or an ordinary user the test starts the program as (root
// only); and the user that plants things in the shared folder, anybody but the player.
struct Player {
    uid_t uid = geteuid();
    gid_t gid = getegid();
    uid_t planter = geteuid();
};

constexpr uid_t Nobody = 65534;

std::optional<Player> player(bool ordinary)
{
    Player who;
    if (ordinary) {
        if (geteuid() != 0) return std::nullopt;
        who.uid = who.gid = Nobody;
    } else if (geteuid() == 0) {
        who.planter = Nobody;
    }
    return who;
}

bool handTo(const QString& fileName, uid_t uid)
{
    if (uid == geteuid()) return true;
    return lchown(QFile::encodeName(fileName).constData(), uid, gid_t(-1)) == 0;
}

// Whether a lock file, read without following a link and only if it is a regular file, names
// the process `pid`.
bool namesProcess(const QString& fileName, qint64 pid)
{
    struct stat info {};
    if (lstat(QFile::encodeName(fileName).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.readLine(64).trimmed() == QByteArray::number(pid);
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
        // The folder of the lock named on standard error, or "nowhere": the line that no lock
        // could be made.
        QTest::addColumn<QString>("namedOnStandardError");

        // Folders: "fine", "read-only", "full", or "blocked" (the lock's name taken by a folder
        // while the other copy starts, free again before this copy starts). Other copy: "none",
        // "live" (holding the lock as the folders allow), "dead" (ended without removing its
        // lock), or a lock file left in the runtime or temporary folder ("runtime:" or "temp:")
        // with the given content; "<here>" in it stands for this machine's name, "<this copy>" for
        // this test's own process id and program.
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
                                                   << "none" << 1 << Where::Nowhere << "nowhere";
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
        // A copy that ended without removing its lock had the id this one has now.
        QTest::newRow("lock naming this very copy") << "fine"
                                                    << "fine"
                                                    << "runtime:<this copy>\n<here>\n"
                                                    << 1 << Where::Runtime << "";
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
            content.replace("<this copy>",
                            QString("%1\n%2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(QFileInfo(QString::fromStdString(programFile)).fileName()));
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
            if (namedOnStandardError == "nowhere") {
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(NoLockLine));
                return;
            }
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

    // What somebody else plants at the player's lock names, in the shared temporary folder or
    // (as the player's own mistake) in the runtime folder: never followed, never read without
    // bound, never taken for a live copy, and the start goes on.
    void plantedAtTheLockName_data()
    {
        QTest::addColumn<QString>("inTemp");     // what lies at the lock's name there
        QTest::addColumn<QString>("inRuntime");  // and in the runtime folder
        QTest::addColumn<bool>("ordinary");      // the player is an ordinary user
        QTest::addColumn<Where>("where");        // the lock the start holds
        // "link:" to a path ("<runtime lock>" the player's lock in the runtime folder, "<fifo>" a
        // FIFO of the player's), "fifo", "folder", "second name" (a hard link to a file of the
        // player's naming a live copy), or nothing.
        struct Row {
            const char* name;
            const char* inTemp;
            const char* inRuntime;
            Where where;
        };
        const Row rows[] = {
            {"link to the player's runtime lock", "link:<runtime lock>", "", Where::Runtime},
            {"link to an endless file", "link:/dev/zero", "", Where::Runtime},
            {"link to the standard input", "link:/proc/self/fd/0", "", Where::Runtime},
            {"link to a FIFO of the player's", "link:<fifo>", "", Where::Runtime},
            {"FIFO of the player's", "fifo", "", Where::Runtime},
            {"folder", "folder", "", Where::Runtime},
            {"second name of a live copy's lock", "second name", "", Where::Runtime},
            {"FIFO at the runtime lock's name", "", "fifo", Where::Temp},
            {"endless file at the runtime lock's name", "", "link:/dev/zero", Where::Temp},
            {"links in both folders", "link:/dev/zero", "link:/proc/self/fd/0", Where::Nowhere},
            {"FIFOs in both folders", "fifo", "fifo", Where::Nowhere},
        };
        for (const Row& row : rows) {
            for (const bool ordinary : {false, true}) {
                QTest::addRow("%s, %s", row.name, ordinary ? "as an ordinary user" : "as this user")
                    << row.inTemp << row.inRuntime << ordinary << row.where;
            }
        }
    }

    void plantedAtTheLockName()
    {
        QFETCH(QString, inTemp);
        QFETCH(QString, inRuntime);
        QFETCH(bool, ordinary);
        QFETCH(Where, where);
        const std::optional<Player> who = player(ordinary);
        if (!who) QSKIP("needs root to start the program as an ordinary user");

        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ExeGroup |
                                                       QFile::ExeOther));
        const QString runtime = base.filePath("runtime");
        const QString temp = base.filePath("temp");
        QVERIFY(QDir().mkdir(runtime) && QDir().mkdir(temp));
        QVERIFY(handTo(runtime, who->uid));
        QVERIFY(chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        QVERIFY(chmod(QFile::encodeName(temp).constData(), 01777) == 0);
        const QString runtimeLock = runtime + '/' + LockFileName;
        const QString tempLock = temp + '/' + QString("quintara-cardlib-%1.lock").arg(who->uid);
        const QString fifo = base.filePath("fifo");
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(handTo(fifo, who->uid));
        // A file of the player's that names a live copy: this test.
        const QString liveLock = base.filePath("live");
        {
            QFile file(liveLock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QString("%1\n%2\n%3\n")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QFileInfo(QString::fromStdString(programFile)).fileName())
                           .arg(QSysInfo::machineHostName())
                           .toUtf8());
        }
        QVERIFY(handTo(liveLock, who->uid));

        const auto plant = [&](const QString& what, const QString& fileName, uid_t owner) {
            const QByteArray name = QFile::encodeName(fileName);
            if (what.isEmpty()) return true;
            if (what == "fifo")
                return mkfifo(name.constData(), 0600) == 0 && handTo(fileName, owner);
            if (what == "folder")
                return mkdir(name.constData(), 0700) == 0 && handTo(fileName, owner);
            if (what == "second name")
                return link(QFile::encodeName(liveLock).constData(), name.constData()) == 0;
            QString target = what.mid(QString("link:").size());
            target.replace("<runtime lock>", runtimeLock).replace("<fifo>", fifo);
            return symlink(QFile::encodeName(target).constData(), name.constData()) == 0 &&
                   handTo(fileName, owner);
        };
        // In the shared folder another user plants; in the runtime folder only the player can.
        QVERIFY(plant(inTemp, tempLock, who->planter));
        QVERIFY(plant(inRuntime, runtimeLock, who->uid));
        const auto planted = [](const QString& fileName) {
            struct stat info {};
            return lstat(QFile::encodeName(fileName).constData(), &info) == 0 ? info.st_mode : 0;
        };
        const mode_t tempBefore = planted(tempLock), runtimeBefore = planted(runtimeLock);

        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("TMPDIR", temp);
        copy.setProcessEnvironment(env);
        const Player as = *who;
        copy.setChildProcessModifier([as] {
            // The usual creation mask, under which a plainly made file is readable by all.
            umask(022);
            if (as.uid == geteuid()) return;
            if (setgroups(0, nullptr) != 0 || setgid(as.gid) != 0 || setuid(as.uid) != 0)
                _exit(127);
        });
        const auto stop = qScopeGuard([&copy] {
            copy.closeWriteChannel();
            if (!copy.waitForFinished(ProcessWaitMs)) copy.kill();
        });
        copy.start(QString::fromStdString(programFile), {StartArgument});
        QVERIFY(copy.waitForStarted(ProcessWaitMs));
        // The start answers: nothing planted keeps it reading or waiting.
        QDeadlineTimer deadline(StartWaitMs);
        while (!copy.canReadLine() && !deadline.hasExpired() && copy.state() == QProcess::Running)
            copy.waitForReadyRead(int(deadline.remainingTime()));
        QVERIFY2(copy.canReadLine(), "the start hung or ended without an answer");
        QCOMPARE(copy.readLine().trimmed(), QByteArray("1"));
        QCOMPARE(namesProcess(runtimeLock, copy.processId()), where == Where::Runtime);
        QCOMPARE(namesProcess(tempLock, copy.processId()), where == Where::Temp);
        // The lock file is the player's alone, whatever the folder.
        const QString heldFile = where == Where::Runtime ? runtimeLock : tempLock;
        if (where != Where::Nowhere) {
            struct stat info {};
            QVERIFY(lstat(QFile::encodeName(heldFile).constData(), &info) == 0);
            QCOMPARE(info.st_uid, who->uid);
            QCOMPARE(info.st_mode & 077, mode_t(0));
        }
        copy.closeWriteChannel();
        QVERIFY(copy.waitForFinished(ProcessWaitMs));
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
        // Only a start that could make no lock says so, and nothing else about the lock.
        const QString errors = QString::fromLocal8Bit(copy.readAllStandardError());
        QCOMPARE(errors.contains(NoLockLine), where == Where::Nowhere);
        QVERIFY2(!errors.contains("is locked by a copy"), qPrintable(errors));
        // What was planted stays as it was; the lock taken is gone.
        QCOMPARE(planted(tempLock), tempBefore);
        QCOMPARE(planted(runtimeLock), runtimeBefore);
    }

private:
    QByteArray runtimeBefore_, tempBefore_;
};

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], HoldArgument) == 0) return holdLock(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], StartArgument) == 0) return start(argc, argv);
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
