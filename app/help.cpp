/*
 * Opens the help viewer as a separate process, on F1 or on request, and explains a failed start.
 * The key filter finds the window, showHelpTopic reads the topic stored on it as a property, and
 * startHelpViewer turns file and topic into arguments for startProgram. If that returns false, the
 * viewer's file is examined to choose the message.
 */
#include "help.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>
#include <algorithm>

#include "platform.h"
#include "shared.h"

namespace app {

namespace {

constexpr const char* HelpContextProperty = "helpContext";
constexpr const char* HelpViewerName = "quintara-help";

constexpr const char* HelpCannotStartText = QT_TRANSLATE_NOOP(
    "Help", "Help cannot be shown, because the help viewer could not be started.");
//: %1 is the help viewer's full file name.
constexpr const char* ViewerMissingText =
    QT_TRANSLATE_NOOP("Help", "The help viewer %1 is missing.");
//: %1 is the help viewer's full file name.
constexpr const char* ViewerNotExecutableText =
    QT_TRANSLATE_NOOP("Help", "The help viewer %1 is not marked as a program that may be run.");
//: %1 is the help viewer's full file name.
constexpr const char* ViewerNotProgramText =
    QT_TRANSLATE_NOOP("Help", "The help viewer %1 is not a program that this computer can run.");

// The constants hold untranslated text that is only marked for translation; the lookup happens
// here at each call, so it follows the translator installed by then.
QString helpText(const char* text) { return QCoreApplication::translate("Help", text); }

// Why the help viewer could not be started, as far as its file tells.
QString whyViewerCannotStart(const QString& viewer)
{
    // The order of the checks matters: a missing file also counts as not executable. A folder
    // skips the second check and is reported as not a program.
    const QFileInfo file(viewer);
    const QString shown = QDir::toNativeSeparators(viewer);
    if (!file.exists()) return helpText(ViewerMissingText).arg(shown);
    if (!file.isDir() && !file.isExecutable()) return helpText(ViewerNotExecutableText).arg(shown);
    return helpText(ViewerNotProgramText).arg(shown);
}

QString& helpFilePath()
{
    static QString path;
    return path;
}

ProgramStarter& starter()
{
    static ProgramStarter current;
    return current;
}

class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sits on the application, so it also sees key events sent to objects that are
        // not widgets; those pass through untouched.
        if (key->key() != Qt::Key_F1 || !widget) return false;
        showHelpTopic(widget->window());
        // Ends the event's delivery. Otherwise an F1 the widget ignores would be offered to its
        // parent, pass this filter again and open help a second time.
        return true;
    }
};

}  // namespace

void setHelpFile(const QString& path) { helpFilePath() = path; }
QString helpFile() { return helpFilePath(); }

void setHelpContext(QWidget* window, int topic) { window->setProperty(HelpContextProperty, topic); }

int helpContext(const QWidget* window)
{
    // A window without the property yields an invalid variant, which toInt() turns into 0, meaning
    // no topic.
    return window ? window->property(HelpContextProperty).toInt() : 0;
}

void installHelpKey()
{
    static HelpKeyFilter* filter = nullptr;
    if (!filter) {
        // The application object owns the filter, and the static pointer makes later calls do
        // nothing, so one key press opens help once.
        filter = new HelpKeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

void showHelpTopic(QWidget* window)
{
    // A window with no topic of its own opens the help file at its contents.
    const int topic = helpContext(window);
    if (!startHelpViewer(helpFile(), std::max(topic, 0))) tellHelpCannotStart(window);
}

QString helpViewerPath() { return appFile(programFileName(QString::fromLatin1(HelpViewerName))); }

bool startHelpViewer(const QString& file, int topic)
{
    QStringList arguments;
    if (!file.isEmpty()) arguments << file;
    if (topic > 0) arguments << QString::number(topic);
    return startProgram(helpViewerPath(), arguments);
}

void tellHelpCannotStart(QWidget* window)
{
    const QString title =
        window && !window->windowTitle().isEmpty() ? window->windowTitle() : ProductName;
    QMessageBox box(QMessageBox::Warning, title, helpText(HelpCannotStartText), QMessageBox::Ok,
                    window);
    box.setInformativeText(whyViewerCannotStart(helpViewerPath()));
    box.exec();
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    // An empty starter, the initial state, means a real detached process; passing an empty
    // function to setProgramStarter brings that back.
    if (starter()) return starter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void setProgramStarter(ProgramStarter s) { starter() = std::move(s); }

}  // namespace app
