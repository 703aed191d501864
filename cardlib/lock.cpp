// The card library's lock: one live copy of the program holds the library at a time.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <memory>

#include "cardlib.h"

namespace cardlib {

namespace {

constexpr const char* LockFileName = "quintara-cardlib.lock";
// In the shared temporary folder each user has a lock of their own.
constexpr const char* SharedLockFileName = "quintara-cardlib-%1.lock";

struct LockPlace {
    QString path;
    QString fileName;
    // Only this user on this machine can hold a lock here: the runtime folder, local to the
    // machine by its definition, owned by this user and closed to everybody else.
    bool privateToUser = false;
};

bool ownedAndClosed(const QString& folder)
{
    const QFileInfo info(folder);
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return info.isDir() && info.ownerId() == geteuid() && !(info.permissions() & Others);
}

// Where the lock may lie, most private first.
QList<LockPlace> lockFolders()
{
    QList<LockPlace> folders;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const auto in = [](const QString& folder, const QString& name) {
        return folder + QLatin1Char('/') + name;
    };
    if (!runtime.isEmpty())
        folders.append({runtime, in(runtime, LockFileName), ownedAndClosed(runtime)});
    const QString temp = QDir::tempPath();
    if (runtime != temp) {
        folders.append(
            {temp, in(temp, QString::fromLatin1(SharedLockFileName).arg(geteuid())), false});
    }
    return folders;
}

// Whether a lock file that the lock file class left in place was written on this machine, by
// the same test the class uses: the machine id where both are known, else the host name.
bool writtenHere(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return true;
    QList<QByteArray> lines;
    constexpr int Lines = 4;  // process id, program, host name, machine id
    while (lines.size() < Lines && !file.atEnd()) lines.append(file.readLine().chopped(1));
    const QString host = lines.size() > 2 ? QString::fromUtf8(lines[2]) : QString();
    const QByteArray machine = lines.size() > 3 ? lines[3] : QByteArray();
    const QByteArray ourMachine = QSysInfo::machineUniqueId();
    if (!machine.isEmpty() && !ourMachine.isEmpty()) return machine == ourMachine;
    return host.isEmpty() || host == QSysInfo::machineHostName();
}

enum class LockOutcome { Held, InUse, CannotMake };

// Takes the lock in a folder or, with `lookOnly`, only looks whether a live one lies there (and
// then holds the lock only where a stale one was cleared).
LockOutcome takeLock(const LockPlace& folder, std::unique_ptr<QLockFile>& held, bool lookOnly)
{
    const QString& fileName = folder.fileName;
    const QFileInfo existing(fileName);
    if (lookOnly && !existing.exists()) return LockOutcome::CannotMake;
    // Somebody else's file in a shared folder says nothing about this user's copies.
    if (existing.exists() && existing.ownerId() != geteuid()) return LockOutcome::CannotMake;
    QDir().mkpath(folder.path);
    auto lock = std::make_unique<QLockFile>(fileName);
    // Not stale by age: a copy may run for days. A lock naming a process of this machine that is
    // gone is stale, and the lock file removes such a lock by itself.
    lock->setStaleLockTime(0);
    constexpr int Attempts = 2;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (lock->tryLock(0)) {
            held = std::move(lock);
            return LockOutcome::Held;
        }
        if (lock->error() != QLockFile::LockFailedError) return LockOutcome::CannotMake;
        qint64 pid = 0;
        QString host, program;
        if (lock->getLockInfo(&pid, &host, &program)) {
            if (writtenHere(fileName)) return LockOutcome::InUse;
            // Another machine's lock, whose copy nobody here can see: in a folder no other
            // machine shares it is stale; elsewhere only the user can tell.
            if (!folder.privateToUser) {
                qWarning(
                    "The card library is locked by a copy on %s: if none runs there, "
                    "remove %s",
                    qPrintable(host), qPrintable(QDir::toNativeSeparators(fileName)));
                return LockOutcome::InUse;
            }
        }
        // Empty, unreadable or another machine's in a private folder: stale.
        if (!lock->removeStaleLockFile()) return LockOutcome::CannotMake;
    }
    return LockOutcome::CannotMake;
}

struct HeldLock {
    std::unique_ptr<QLockFile> lock;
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
    if (state.lock && state.lock->isLocked()) return 1;
    // A live lock in any folder means in use, wherever this copy would take its own: an earlier
    // copy may have found the more private folders full or read-only.
    std::unique_ptr<QLockFile> taken;
    QString takenFolder;
    for (const LockPlace& folder : lockFolders()) {
        std::unique_ptr<QLockFile> lock;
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
    // No lock can be made anywhere: a second copy is the lesser harm than no start at all.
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
