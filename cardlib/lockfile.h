// The file under the card library's lock, made, read and removed without following links, so
// that what another user plants at its name in a shared folder is never read or taken for a lock.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace cardlib {

// The most a lock file holds: a process id, a program name, a host name, a machine id and a boot
// id, one a line. A longer file is not a lock and is never read further.
constexpr qsizetype MaxLockFileSize = 4096;

// A lock file this copy made and holds; removed when it goes.
class HeldLockFile {
public:
    enum class Outcome { Held, Exists, CannotMake };
    // Makes the file, readable by this user alone, with `content`. Exists: something lies at the
    // name already; CannotMake: the folder takes no file (read-only, full, missing).
    static std::unique_ptr<HeldLockFile> make(const QString& fileName, const QByteArray& content,
                                              Outcome* outcome);
    ~HeldLockFile();
    HeldLockFile(const HeldLockFile&) = delete;
    HeldLockFile& operator=(const HeldLockFile&) = delete;

private:
    HeldLockFile(const QString& fileName, int fd);
    QString fileName_;
    int fd_ = -1;
};

// What lies at a lock's name, looked at without following a link.
struct FoundLockFile {
    enum class Kind {
        Nothing,  // no file at the name
        Refused,  // a link, something else than a regular file, or another user's
        Locked,   // a lock file a live process holds locked
        Read      // a lock file of this user, not locked: `content` says whose it was
    };
    Kind kind = Kind::Nothing;
    QByteArray content;  // at most MaxLockFileSize bytes; empty when too long or unreadable
    quint64 device = 0, inode = 0;
};

FoundLockFile findLockFile(const QString& fileName);

// Removes the file `found` saw, and only that one: false when another lies there now.
bool removeLockFile(const QString& fileName, const FoundLockFile& found);

// Whether the process `pid` of this machine runs, and runs the program named `program` (its
// file's name; an empty name is not compared).
bool processRuns(qint64 pid, const QString& program);

// The name of this process's program file, as a lock file records it.
QString runningProgramName();

// The lock file's name in a folder of this user's alone.
constexpr const char* LockFileName = "quintara-cardlib.lock";

// A folder where the lock may lie, and the lock file's name there.
struct LockPlace {
    QString path;
    QString fileName;
    // Only this user on this machine can hold a lock here.
    bool privateToUser = false;
};

// Where the lock may lie, most private first: on Linux the runtime folder, then the shared
// temporary one; on Windows the user's own temporary folder.
QList<LockPlace> lockFolders();

}  // namespace cardlib
