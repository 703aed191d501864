// The second start on Linux and other Unix systems: a plain local socket beside the lock.
#include "frontwindow.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>

namespace program {

namespace {

constexpr const char* SocketName = "quintara-front-%1.socket";
constexpr int ListenBacklog = 4;

// The socket address of a path, or nothing when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return address;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd watched{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Whether the process at the other end of a connected socket runs as this user.
bool peerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

// One caller: reads its one short line, then hangs up, or hangs up at its deadline.
class Caller : public QObject {
public:
    Caller(int fd, QObject* parent) : QObject(parent), fd_(fd), reader_(fd, QSocketNotifier::Read)
    {
        connect(&reader_, &QSocketNotifier::activated, this, &Caller::read);
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, &Caller::hangUp);
        deadline_.start(CallerDeadlineMs);
    }
    ~Caller() override
    {
        reader_.setEnabled(false);
        ::close(fd_);
    }

private:
    void read()
    {
        char part[64];
        const ssize_t got = ::read(fd_, part, sizeof part);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got > 0) request_.append(part, got);
        const bool whole = request_.contains('\n');
        if (got > 0 && !whole && request_.size() < qsizetype(sizeof part)) return;
        if (request_ == ForwardRequest) bringFrontWindowForward();
        hangUp();
    }
    void hangUp()
    {
        if (done_) return;
        done_ = true;
        reader_.setEnabled(false);
        deadline_.stop();
        deleteLater();
    }

    int fd_;
    QSocketNotifier reader_;
    QTimer deadline_;
    QByteArray request_;
    bool done_ = false;
};

}  // namespace

QString frontWindowSocket(const QString& lockFolder)
{
    return lockFolder + QLatin1Char('/') + QString::fromLatin1(SocketName).arg(::geteuid());
}

FrontWindowServer::FrontWindowServer(const QString& lockFolder, QObject* parent) : QObject(parent)
{
    if (lockFolder.isEmpty()) return;
    const QString path = frontWindowSocket(lockFolder);
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // This copy holds the lock, so a socket of this user's left there belongs to a copy that is
    // gone. Another user's stays, and this copy goes without a server.
    struct stat left {};
    if (::lstat(address->sun_path, &left) == 0 && left.st_uid == ::geteuid() &&
        !S_ISDIR(left.st_mode))
        ::unlink(address->sun_path);
    // Only this user may ask: the socket is made without access for anyone else.
    const mode_t mask = ::umask(0077);
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, ListenBacklog) != 0) {
        ::close(fd);
        return;
    }
    path_ = path;
    listening_ = fd;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FrontWindowServer::accept);
    rest_ = new QTimer(this);
    rest_->setSingleShot(true);
    connect(rest_, &QTimer::timeout, this, &FrontWindowServer::listen);
}

FrontWindowServer::~FrontWindowServer()
{
    if (listening_ < 0) return;
    delete notifier_;
    notifier_ = nullptr;
    ::close(listening_);
    ::unlink(QFile::encodeName(path_).constData());
}

void FrontWindowServer::accept()
{
    while (callers_ < MaxCallers) {
        const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // Out of files: the caller stays waiting and the socket readable, so listening rests
            // instead of waking again at once.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                notifier_->setEnabled(false);
                rest_->start(ListenRestMs);
            }
            return;
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        ++callers_;
        auto* caller = new Caller(fd, this);
        connect(caller, &QObject::destroyed, this, &FrontWindowServer::callerDone);
    }
    // Full: the next callers wait in the queue until one is done.
    notifier_->setEnabled(false);
}

void FrontWindowServer::callerDone()
{
    --callers_;
    if (!notifier_) return;
    listen();
}

void FrontWindowServer::listen()
{
    if (callers_ < MaxCallers && !rest_->isActive()) notifier_->setEnabled(true);
}

bool askRunningCopyForward(const QString& lockFolder)
{
    if (lockFolder.isEmpty()) return false;
    const std::optional<sockaddr_un> address = socketAddress(frontWindowSocket(lockFolder));
    if (!address) return false;
    // Only to this user's own socket, and only when this user's copy listens on it.
    struct stat socket {};
    if (::lstat(address->sun_path, &socket) != 0 || !S_ISSOCK(socket.st_mode) ||
        socket.st_uid != ::geteuid())
        return false;
    // Never blocking: a copy that does not take the call in time is left alone.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
        peerIsThisUser(fd) &&
        ::send(fd, ForwardRequest.data(), ForwardRequest.size(), MSG_NOSIGNAL) ==
            ForwardRequest.size();
    // The running copy hangs up once it has read the request.
    if (answered) waitFor(fd, POLLIN, QDeadlineTimer(AnswerWaitMs));
    ::close(fd);
    return answered;
}

}  // namespace program
