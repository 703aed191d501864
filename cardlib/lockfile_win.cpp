// The lock file on Windows: held open without sharing its writing or removal, so that another
// copy's attempt to open it so tells it is held; made, read and removed without following
// reparse points (links and junctions).
#include <qt_windows.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <io.h>
#include <iterator>
#include <utility>

#include "lockfile.h"

namespace cardlib {

namespace {

std::wstring nativeName(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName).toStdWString();
}

// Closes a handle when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

private:
    HANDLE handle_;
};

constexpr DWORD NoReparse = FILE_FLAG_OPEN_REPARSE_POINT;

// A plain file with one name: anything else is not a lock file.
bool plainFile(HANDLE file, quint64* device, quint64* index)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) return false;
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    if (info.nNumberOfLinks != 1) return false;
    *device = info.dwVolumeSerialNumber;
    *index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool writeAll(HANDLE file, const QByteArray& data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        DWORD wrote = 0;
        if (!WriteFile(file, data.constData() + written, DWORD(data.size() - written), &wrote,
                       nullptr) ||
            wrote == 0)
            return false;
        written += wrote;
    }
    return true;
}

}  // namespace

QList<LockPlace> lockFolders()
{
    // The user's own temporary folder, in the profile on this machine, which no other user
    // reaches.
    const QString temp = QDir::tempPath();
    return {{temp, temp + QLatin1Char('/') + QLatin1String(LockFileName), true}};
}

std::unique_ptr<HeldLockFile> HeldLockFile::make(const QString& fileName, const QByteArray& content,
                                                 Outcome* outcome)
{
    const std::wstring name = nativeName(fileName);
    // A new file only: a name already taken, by anything, is not this lock. Others may read it
    // while it is held, but neither write nor remove it.
    Handle file(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                            nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | NoReparse, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        *outcome = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ||
                           error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED
                       ? Outcome::Exists
                       : Outcome::CannotMake;
        return nullptr;
    }
    if (!writeAll(file.get(), content) || !FlushFileBuffers(file.get())) {
        FILE_DISPOSITION_INFO gone{TRUE};
        SetFileInformationByHandle(file.get(), FileDispositionInfo, &gone, sizeof gone);
        *outcome = Outcome::CannotMake;
        return nullptr;
    }
    *outcome = Outcome::Held;
    // Kept as a C run-time file descriptor, which owns the handle from here on.
    const int fd = _open_osfhandle(intptr_t(file.get()), 0);
    if (fd < 0) {
        FILE_DISPOSITION_INFO gone{TRUE};
        SetFileInformationByHandle(file.get(), FileDispositionInfo, &gone, sizeof gone);
        *outcome = Outcome::CannotMake;
        return nullptr;
    }
    file.release();
    return std::unique_ptr<HeldLockFile>(new HeldLockFile(fileName, fd));
}

HeldLockFile::HeldLockFile(const QString& fileName, int fd) : fileName_(fileName), fd_(fd) {}

HeldLockFile::~HeldLockFile()
{
    // The handle this copy made the file with, which nobody else could remove while it was open.
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
    FILE_DISPOSITION_INFO gone{TRUE};
    if (file != INVALID_HANDLE_VALUE)
        SetFileInformationByHandle(file, FileDispositionInfo, &gone, sizeof gone);
    _close(fd_);
}

FoundLockFile findLockFile(const QString& fileName)
{
    FoundLockFile found;
    const std::wstring name = nativeName(fileName);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        found.kind = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                         ? FoundLockFile::Kind::Nothing
                         : FoundLockFile::Kind::Refused;
        return found;
    }
    found.kind = FoundLockFile::Kind::Refused;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return found;
    // Opened to read while letting everybody else do anything: a copy holding the lock shares
    // no writing, so this open fails while it runs.
    Handle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | NoReparse, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION) found.kind = FoundLockFile::Kind::Locked;
        if (error == ERROR_FILE_NOT_FOUND) found.kind = FoundLockFile::Kind::Nothing;
        return found;
    }
    if (!plainFile(file.get(), &found.device, &found.inode)) return found;
    found.kind = FoundLockFile::Kind::Read;
    // One byte past the bound tells a file that is too long.
    QByteArray content(MaxLockFileSize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < content.size()) {
        DWORD part = 0;
        if (!ReadFile(file.get(), content.data() + got, DWORD(content.size() - got), &part,
                      nullptr) ||
            part == 0)
            break;
        got += part;
    }
    content.truncate(got > MaxLockFileSize ? 0 : got);
    found.content = content;
    return found;
}

bool removeLockFile(const QString& fileName, const FoundLockFile& found)
{
    const std::wstring name = nativeName(fileName);
    Handle file(CreateFileW(name.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | NoReparse, nullptr));
    if (!file.valid()) return GetLastError() == ERROR_FILE_NOT_FOUND;
    quint64 device = 0, index = 0;
    if (!plainFile(file.get(), &device, &index) || device != found.device || index != found.inode)
        return false;
    FILE_DISPOSITION_INFO gone{TRUE};
    return SetFileInformationByHandle(file.get(), FileDispositionInfo, &gone, sizeof gone);
}

bool processRuns(qint64 pid, const QString& program)
{
    if (pid <= 0 || pid != qint64(DWORD(pid))) return false;
    const HANDLE opened = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    // A process of another user's may not be opened, but it runs.
    if (!opened) return GetLastError() == ERROR_ACCESS_DENIED;
    const Handle process(opened);
    DWORD status = 0;
    if (GetExitCodeProcess(process.get(), &status) && status != STILL_ACTIVE) return false;
    if (program.isEmpty()) return true;
    // A process id the system gave again to another program is no copy of this one.
    wchar_t path[MAX_PATH * 4];
    DWORD size = DWORD(std::size(path));
    if (!QueryFullProcessImageNameW(process.get(), 0, path, &size)) return true;
    const QString running = QFileInfo(QString::fromWCharArray(path, int(size))).fileName();
    return running.compare(program, Qt::CaseInsensitive) == 0;
}

QString runningProgramName()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD size = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    if (size > 0 && size < std::size(path))
        return QFileInfo(QString::fromWCharArray(path, int(size))).fileName();
    return QCoreApplication::instance()
               ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
               : QString();
}

}  // namespace cardlib
