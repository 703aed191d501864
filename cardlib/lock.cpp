// The card library's lock: one live copy of the program holds the library at a time.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>
#include <memory>

#include "cardlib.h"
#include "lockfile.h"

namespace cardlib {

namespace {

// What a lock file says, in the lines the lock file class of the toolkit writes too.
struct LockInfo {
    qint64 pid = 0;
    QString program, host;
    QByteArray machine;
};

bool readLockInfo(const QByteArray& content, LockInfo* info)
{
    const QList<QByteArray> lines = content.split('\n');
    constexpr int Pid = 0, Program = 1, Host = 2, Machine = 3;
    if (lines.size() <= Host) return false;
    bool number = false;
    info->pid = lines[Pid].toLongLong(&number);
    if (!number || info->pid <= 0) return false;
    info->program = QString::fromUtf8(lines[Program]);
    info->host = QString::fromUtf8(lines[Host]);
    info->machine = lines.size() > Machine ? lines[Machine] : QByteArray();
    return true;
}

QByteArray ownLockInfo()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           runningProgramName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// Whether a lock file was written on this machine: the machine id where both are known, else
// the host name.
bool writtenHere(const LockInfo& info)
{
    const QByteArray ourMachine = QSysInfo::machineUniqueId();
    if (!info.machine.isEmpty() && !ourMachine.isEmpty()) return info.machine == ourMachine;
    return info.host.isEmpty() || info.host == QSysInfo::machineHostName();
}

enum class LockOutcome { Held, InUse, CannotMake };

// Takes the lock in a folder or, with `lookOnly`, only looks whether a live one lies there (and
// then holds the lock only where a stale one was cleared).
LockOutcome takeLock(const LockPlace& folder, std::unique_ptr<HeldLockFile>& held, bool lookOnly)
{
    const QString& fileName = folder.fileName;
    constexpr int Attempts = 2;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const FoundLockFile found = findLockFile(fileName);
        switch (found.kind) {
            // A link or anything else not this user's own lock file says nothing about this
            // user's copies, and is never followed or read.
            case FoundLockFile::Kind::Refused: return LockOutcome::CannotMake;
            case FoundLockFile::Kind::Locked: return LockOutcome::InUse;
            case FoundLockFile::Kind::Nothing: {
                if (lookOnly) return LockOutcome::CannotMake;
                QDir().mkpath(folder.path);
                HeldLockFile::Outcome outcome = HeldLockFile::Outcome::CannotMake;
                held = HeldLockFile::make(fileName, ownLockInfo(), &outcome);
                if (outcome == HeldLockFile::Outcome::Held) return LockOutcome::Held;
                if (outcome == HeldLockFile::Outcome::CannotMake) return LockOutcome::CannotMake;
                continue;  // made by somebody meanwhile: look again
            }
            case FoundLockFile::Kind::Read: break;
        }
        LockInfo info;
        if (readLockInfo(found.content, &info)) {
            // Not stale by age: a copy may run for days. A lock naming a process of this
            // machine that is gone, or that now runs another program, is stale; so is one
            // naming this very copy, which holds no lock yet: a copy that ended without
            // removing it had the id the system has now given this one (Wine gives the first
            // program of each session the same id).
            if (writtenHere(info)) {
                if (info.pid != QCoreApplication::applicationPid() &&
                    processRuns(info.pid, info.program))
                    return LockOutcome::InUse;
            } else if (!folder.privateToUser) {
                // Another machine's lock, whose copy nobody here can see: in a folder no other
                // machine shares it is stale; elsewhere only the user can tell.
                qWarning(
                    "The card library is locked by a copy on %s: if none runs there, "
                    "remove %s",
                    qPrintable(info.host), qPrintable(QDir::toNativeSeparators(fileName)));
                return LockOutcome::InUse;
            }
        }
        // Empty, garbled, too long, a gone process's or another machine's in a private folder:
        // stale.
        if (!removeLockFile(fileName, found) || lookOnly) return LockOutcome::CannotMake;
    }
    return LockOutcome::CannotMake;
}

struct HeldLock {
    std::unique_ptr<HeldLockFile> lock;
    QString folder;  // of the lock held, or of the one that stopped this copy
};

HeldLock& held()
{
    static HeldLock state;
    return state;
}

}  // namespace

int InitializeDeck(QWidget* /*window*/)
{
    HeldLock& state = held();
    if (state.lock) return 1;
    // A live lock in any folder means in use, wherever this copy would take its own: an earlier
    // copy may have found the more private folders full or read-only.
    std::unique_ptr<HeldLockFile> taken;
    QString takenFolder;
    QStringList tried;
    for (const LockPlace& folder : lockFolders()) {
        tried.append(QDir::toNativeSeparators(folder.fileName));
        std::unique_ptr<HeldLockFile> lock;
        switch (takeLock(folder, lock, taken != nullptr)) {
            case LockOutcome::Held:
                if (!taken) {
                    taken = std::move(lock);
                    takenFolder = folder.path;
                }
                break;  // a stale lock only looked at and cleared goes with its pointer
            case LockOutcome::InUse: state.folder = folder.path; return 0;
            case LockOutcome::CannotMake: break;
        }
    }
    // No lock can be made anywhere: a second copy is the lesser harm than no start at all, but
    // the player is told.
    if (!taken) {
        qWarning(
            "No lock on the card library could be made (%s): another copy of the program "
            "may run beside this one",
            qPrintable(tried.join(QLatin1String(", "))));
    }
    state.lock = std::move(taken);
    state.folder = takenFolder;
    return 1;
}

void ShutdownDeck()
{
    held().lock.reset();
    held().folder.clear();
}

QString LockFolder() { return held().folder; }

}  // namespace cardlib
