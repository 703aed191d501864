// The second start on Windows: the running copy listens on a named pipe of this user's, through
// the local server of Qt's network library.
#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>
#include <utility>

#include "frontwindow.h"

namespace program {

namespace {

constexpr const char* PipePrefix = "quintara-front-";
constexpr qsizetype LongestRequest = 64;

QLocalServer* serverOf(QObject* owner) { return owner->findChild<QLocalServer*>(); }

}  // namespace

// Pipes share one name space on the machine; the name comes from the lock's folder, which lies
// in the user's own profile, so each user and lock folder has a pipe of its own.
QString frontWindowSocket(const QString& lockFolder)
{
    const QByteArray folder = lockFolder.toCaseFolded().toUtf8();
    return QLatin1String(PipePrefix) +
           QString::fromLatin1(
               QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32));
}

FrontWindowServer::FrontWindowServer(const QString& lockFolder, QObject* parent) : QObject(parent)
{
    if (lockFolder.isEmpty()) return;
    auto* server = new QLocalServer(this);
    // Only this user may call.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(MaxCallers);
    const QString name = frontWindowSocket(lockFolder);
    if (!server->listen(name)) {
        delete server;
        return;
    }
    path_ = name;
    connect(server, &QLocalServer::newConnection, this, &FrontWindowServer::accept);
}

// The server and its callers are children of this object and go with it.
FrontWindowServer::~FrontWindowServer() = default;

void FrontWindowServer::accept()
{
    QLocalServer* server = serverOf(this);
    if (!server) return;
    // The most callers at once; the next wait in the pipe's queue until one is done.
    while (callers_ < MaxCallers && server->hasPendingConnections()) {
        QLocalSocket* caller = server->nextPendingConnection();
        ++callers_;
        caller->setParent(this);
        connect(caller, &QObject::destroyed, this, &FrontWindowServer::callerDone);
        // Each call is one short line; a caller that sends nothing in time is hung up on.
        auto request = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        const auto hangUp = [caller, done] {
            if (std::exchange(*done, true)) return;
            caller->abort();
            caller->deleteLater();
        };
        QTimer::singleShot(CallerDeadlineMs, caller, hangUp);
        connect(caller, &QLocalSocket::readyRead, caller, [caller, request, hangUp] {
            request->append(caller->read(LongestRequest - request->size()));
            if (!request->contains('\n') && request->size() < LongestRequest) return;
            if (*request == ForwardRequest) bringFrontWindowForward();
            hangUp();
        });
        connect(caller, &QLocalSocket::disconnected, caller, hangUp);
    }
}

void FrontWindowServer::callerDone()
{
    --callers_;
    accept();
}

bool askRunningCopyForward(const QString& lockFolder)
{
    if (lockFolder.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(frontWindowSocket(lockFolder));
    // A copy that does not take the call in time is left alone.
    if (!socket.waitForConnected(AnswerWaitMs)) return false;
    if (socket.write(ForwardRequest.data(), ForwardRequest.size()) != ForwardRequest.size() ||
        !socket.waitForBytesWritten(AnswerWaitMs))
        return false;
    // The running copy hangs up once it has read the request.
    if (socket.state() == QLocalSocket::ConnectedState) socket.waitForDisconnected(AnswerWaitMs);
    return true;
}

}  // namespace program
