/*
 * Lets a second start of the program bring the running copy's window forward over a local socket
 * in the lock folder. The running copy listens through FrontWindowServer; the second one calls
 * askRunningCopyForward, which sends one line and waits for the hang-up. Both ends take the path
 * from frontWindowSocket and the line from Request.
 */
#include "frontwindow.h"

#include <QApplication>
#include <QLocalSocket>
#include <QWidget>

namespace app {

namespace {

constexpr const char* SocketName = "quintara-front.socket";
constexpr QByteArrayView Request = "forward\n";
constexpr int AnswerWaitMs = 1000;

}  // namespace

QString frontWindowSocket(const QString& lockFolder)
{
    return lockFolder + QLatin1Char('/') + QLatin1String(SocketName);
}

FrontWindowServer::FrontWindowServer(const QString& lockFolder, QObject* parent) : QObject(parent)
{
    if (lockFolder.isEmpty()) return;
    const QString name = frontWindowSocket(lockFolder);
    // This copy holds the lock, so a socket left there belongs to a copy that is gone.
    QLocalServer::removeServer(name);
    // Has to come before listen(), which creates the socket with these access rights.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name)) return;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                // A request arriving in pieces stays buffered until its newline is in; readLine()
                // keeps that newline, and Request ends with one too.
                if (!socket->canReadLine()) return;
                if (socket->readLine() == Request) bringFrontWindowForward();
                socket->disconnectFromServer();
            });
        }
    });
}

void bringFrontWindowForward()
{
    QWidget* front = QApplication::activeModalWidget();
    // With no modal window open, the request has no effect.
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
    QLocalSocket socket;
    socket.connectToServer(frontWindowSocket(lockFolder));
    // Each of the three waits has its own limit, so the call can block for about three seconds.
    if (!socket.waitForConnected(AnswerWaitMs)) return false;
    socket.write(Request.data(), Request.size());
    if (!socket.waitForBytesWritten(AnswerWaitMs)) return false;
    // The running copy hangs up once it has read the request.
    socket.waitForDisconnected(AnswerWaitMs);
    return true;
}

}  // namespace app
