// A later start of the program, refused the card library, asks the running copy to bring its
// front window forward: through a local socket beside the library's lock, or on Windows a named
// pipe that the lock's folder names.
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

namespace program {

// What a later start sends; the running copy answers by hanging up once its window is forward.
constexpr QByteArrayView ForwardRequest = "forward\n";
// How long a later start waits for each step of the running copy's answer.
constexpr int AnswerWaitMs = 1000;
// A caller has this long to send its request before it is hung up on.
constexpr int CallerDeadlineMs = 2000;
// The most callers held at once; more wait until one is done.
constexpr int MaxCallers = 8;
// After the system ran out of files for one more caller, listening rests this long.
constexpr int ListenRestMs = 250;

// Listens while this copy holds the card library; each request brings the front window forward.
// On Linux a plain local socket watched by the event loop: the network library would cost
// start-up time.
class FrontWindowServer : public QObject {
    Q_OBJECT
public:
    // `lockFolder` is the folder of the card library's lock; empty means no server.
    explicit FrontWindowServer(const QString& lockFolder, QObject* parent = nullptr);
    ~FrontWindowServer() override;

private:
    void accept();
    void callerDone();
    void listen();

    QString path_;
    int listening_ = -1;
    int callers_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* rest_ = nullptr;
};

// The window a player sees in front: the modal window on top (a game window over the chooser, or
// a dialog over that), restored if minimised, raised and activated.
void bringFrontWindowForward();

// Asks this user's copy holding the lock in `lockFolder` to bring its front window forward;
// false when no copy of this user answers.
bool askRunningCopyForward(const QString& lockFolder);

// This user's socket in `lockFolder`: the folder may be shared with other users.
QString frontWindowSocket(const QString& lockFolder);

}  // namespace program
