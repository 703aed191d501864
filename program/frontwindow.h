// A later start of the program, refused the card library, asks the running copy to bring its
// front window forward, through a local socket beside the library's lock.
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace program {

// Listens while this copy holds the card library; each request brings the front window forward.
// A plain local socket watched by the event loop: the network library would cost start-up time.
class FrontWindowServer : public QObject {
    Q_OBJECT
public:
    // `lockFolder` is the folder of the card library's lock; empty means no server.
    explicit FrontWindowServer(const QString& lockFolder, QObject* parent = nullptr);
    ~FrontWindowServer() override;

private:
    void accept();

    QString path_;
    int listening_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

// The window a player sees in front: the modal window on top (a game window over the chooser, or
// a dialog over that), restored if minimised, raised and activated.
void bringFrontWindowForward();

// Asks the copy holding the lock in `lockFolder` to bring its front window forward; false when
// no copy answers.
bool askRunningCopyForward(const QString& lockFolder);

QString frontWindowSocket(const QString& lockFolder);

}  // namespace program
