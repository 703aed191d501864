// The help viewer's window: the contents of a help file on the left, one topic on the right.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <optional>

#include "helpfile.h"

class QAction;
class QListWidget;
class QTextBrowser;
class QWidget;

namespace help {

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Reads the file and shows the topic named by `topic` (as typed on the command line), or
    // the first topic when none is named. Problems are shown in the window, never thrown.
    void open(const QString& path, const std::optional<QString>& topic = std::nullopt);

    // Shows a topic of the open file and adds it to the history; false when there is none.
    bool showTopic(int id);

    const HelpFile& file() const { return file_; }
    // The topic on show, or -1 while a message is shown instead.
    int currentTopicId() const { return currentId_; }
    // The message on show, or an empty string while a topic is shown.
    QString message() const { return message_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void display(int id);
    void setPage(const QString& html);
    void showMessage(const QString& heading, const QString& message, const QString& hint);
    void fillContents();
    void selectInContents(int id);
    void goBack();
    void goForward();
    void updateActions();

    HelpFile file_;
    QString path_;
    int currentId_ = -1;
    QString message_;
    QString page_;  // the page on show, as written
    QList<int> history_;
    qsizetype historyPos_ = -1;

    QWidget* contentsPanel_;
    QListWidget* contents_;
    QTextBrowser* text_;
    QAction* backAction_;
    QAction* forwardAction_;
};

}  // namespace help
