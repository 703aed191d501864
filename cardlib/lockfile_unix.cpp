#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "lockfile.h"

namespace cardlib {

namespace {

QByteArray nativeName(const QString& fileName) { return QFile::encodeName(fileName); }

// Writes all of `data`, or fails.
bool writeAll(int fd, const QByteArray& data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t wrote = ::write(fd, data.constData() + written, data.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        written += wrote;
    }
    return true;
}

bool ownRegularFile(const struct stat& info)
{
    // A second name of the file would be another user's way to this user's lock elsewhere.
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

// In a folder other users share, each user has a lock of their own.
constexpr const char* SharedLockFileName = "quintara-cardlib-%1.lock";

bool ownedAndClosed(const QString& folder)
{
    const QFileInfo info(folder);
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return info.isDir() && info.ownerId() == geteuid() && !(info.permissions() & Others);
}

}  // namespace

QList<LockPlace> lockFolders()
{
    QList<LockPlace> folders;
    const auto add = [&folders](const QString& folder, bool privateToUser) {
        const QString name = privateToUser ? QString::fromLatin1(LockFileName)
                                           : QString::fromLatin1(SharedLockFileName).arg(geteuid());
        folders.append({folder, folder + QLatin1Char('/') + name, privateToUser});
    };
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) add(runtime, ownedAndClosed(runtime));
    const QString temp = QDir::tempPath();
    if (runtime != temp) add(temp, false);
    return folders;
}

std::unique_ptr<HeldLockFile> HeldLockFile::make(const QString& fileName, const QByteArray& content,
                                                 Outcome* outcome)
{
    const QByteArray name = nativeName(fileName);
    // Exclusive and never through a link: a name already taken, by anything, is not this lock.
    const int fd =
        ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *outcome = errno == EEXIST ? Outcome::Exists : Outcome::CannotMake;
        return nullptr;
    }
    // Locked before it is written, so that nobody takes the still empty file for a stale one.
    ::flock(fd, LOCK_EX | LOCK_NB);
    // The mode is this user's alone whatever the file creation mask says.
    if (::fchmod(fd, 0600) != 0 || !writeAll(fd, content)) {
        ::unlink(name.constData());
        ::close(fd);
        *outcome = Outcome::CannotMake;
        return nullptr;
    }
    *outcome = Outcome::Held;
    return std::unique_ptr<HeldLockFile>(new HeldLockFile(fileName, fd));
}

HeldLockFile::HeldLockFile(const QString& fileName, int fd) : fileName_(fileName), fd_(fd) {}

HeldLockFile::~HeldLockFile()
{
    // Only the file this copy made: another copy may have cleared it as stale and made its own.
    struct stat held {};
    struct stat there {};
    const QByteArray name = nativeName(fileName_);
    if (::fstat(fd_, &held) == 0 && ::lstat(name.constData(), &there) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino)
        ::unlink(name.constData());
    ::close(fd_);
}

FoundLockFile findLockFile(const QString& fileName)
{
    FoundLockFile found;
    const QByteArray name = nativeName(fileName);
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0) {
        found.kind = errno == ENOENT ? FoundLockFile::Kind::Nothing : FoundLockFile::Kind::Refused;
        return found;
    }
    found.kind = FoundLockFile::Kind::Refused;
    if (!ownRegularFile(named)) return found;
    found.device = named.st_dev;
    found.inode = named.st_ino;
    // Not through a link, and never waiting: a FIFO put there meanwhile does not block the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // This user's file that even this user cannot read holds no lock anybody could tell.
        if (errno == EACCES) found.kind = FoundLockFile::Kind::Read;
        return found;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !ownRegularFile(opened) || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino) {
        ::close(fd);
        return found;
    }
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        found.kind = FoundLockFile::Kind::Locked;
        ::close(fd);
        return found;
    }
    found.kind = FoundLockFile::Kind::Read;
    // One byte past the bound tells a file that is too long.
    QByteArray content(MaxLockFileSize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < content.size()) {
        const ssize_t part = ::read(fd, content.data() + got, content.size() - got);
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) break;
        got += part;
    }
    ::close(fd);
    content.truncate(got > MaxLockFileSize ? 0 : got);
    found.content = content;
    return found;
}

bool removeLockFile(const QString& fileName, const FoundLockFile& found)
{
    const QByteArray name = nativeName(fileName);
    struct stat there {};
    if (::lstat(name.constData(), &there) != 0) return errno == ENOENT;
    if (!ownRegularFile(there) || there.st_dev != found.device || there.st_ino != found.inode)
        return false;
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

bool processRuns(qint64 pid, const QString& program)
{
    if (pid <= 0 || pid != qint64(pid_t(pid))) return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return false;
    if (program.isEmpty()) return true;
    // A process id the system gave again to another program is no copy of this one.
    const QString running =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
    return running.isEmpty() || running == program;
}

QString runningProgramName()
{
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!self.isEmpty()) return QFileInfo(self).fileName();
    return QCoreApplication::instance()
               ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
               : QString();
}

}  // namespace cardlib
