#include "frontwindow.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QWidget>
#include <cstring>
#include <memory>
#include <optional>

namespace program {

namespace {

constexpr const char* SocketName = "quintara-front.socket";
constexpr QByteArrayView Request = "forward\n";
constexpr int AnswerWaitMs = 1000;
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

}  // namespace

QString frontWindowSocket(const QString& lockFolder)
{
    return lockFolder + QLatin1Char('/') + QLatin1String(SocketName);
}

FrontWindowServer::FrontWindowServer(const QString& lockFolder, QObject* parent) : QObject(parent)
{
    if (lockFolder.isEmpty()) return;
    const QString path = frontWindowSocket(lockFolder);
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // This copy holds the lock, so a socket left there belongs to a copy that is gone.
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
}

FrontWindowServer::~FrontWindowServer()
{
    if (listening_ < 0) return;
    delete notifier_;
    ::close(listening_);
    ::unlink(QFile::encodeName(path_).constData());
}

void FrontWindowServer::accept()
{
    for (;;) {
        const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Each request is one short line; a caller that sends nothing in time is hung up on.
        auto* reader = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        auto request = std::make_shared<QByteArray>();
        connect(reader, &QSocketNotifier::activated, this, [reader, request, fd] {
            char part[64];
            const ssize_t got = ::read(fd, part, sizeof part);
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
            if (got > 0) request->append(part, got);
            const bool whole = request->contains('\n');
            if (got > 0 && !whole && request->size() < qsizetype(sizeof part)) return;
            if (*request == Request) bringFrontWindowForward();
            reader->setEnabled(false);
            ::close(fd);
            reader->deleteLater();
        });
    }
}

void bringFrontWindowForward()
{
    QWidget* front = QApplication::activeModalWidget();
    if (!front) return;
    if (front->isMinimized())
        front->setWindowState((front->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    front->show();
    front->raise();
    front->activateWindow();
}

bool askRunningCopyForward(const QString& lockFolder)
{
    if (lockFolder.isEmpty()) return false;
    const std::optional<sockaddr_un> address = socketAddress(frontWindowSocket(lockFolder));
    if (!address) return false;
    // Never blocking: a copy that does not take the call in time is left alone.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
        ::send(fd, Request.data(), Request.size(), MSG_NOSIGNAL) == Request.size();
    // The running copy hangs up once it has read the request.
    if (answered) waitFor(fd, POLLIN, QDeadlineTimer(AnswerWaitMs));
    ::close(fd);
    return answered;
}

}  // namespace program
