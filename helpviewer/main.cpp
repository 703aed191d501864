// quintara-help FILE [TOPIC]: shows a topic of one of our help files.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <optional>

#include "helpfile.h"
#include "helpwindow.h"
#include "languages.h"
#include "programicon.h"

namespace {

constexpr int UsageExitCode = 2;

void printUsage(std::FILE* to)
{
    std::fputs(
        "Usage: quintara-help FILE [TOPIC]\n"
        "Shows topic number TOPIC of the help file FILE, or its first topic.\n",
        to);
}

}  // namespace

int main(int argc, char** argv)
{
    // Checked before the window system is touched, so that usage works without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printUsage(stdout);
        return 0;
    }
    if (argc < 2) {
        printUsage(stderr);
        return UsageExitCode;
    }

    QApplication app(argc, argv);
    // Named and iconed as the collection is, so the desktop shows its help as part of it.
    QApplication::setApplicationName(QStringLiteral("quintara"));
    QApplication::setDesktopFileName(QStringLiteral("quintara"));
    QApplication::setWindowIcon(symbols::programIcon());
    languages::installTranslations(QApplication::applicationDirPath());
    // Qt's own options, such as -platform, are gone from these.
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        printUsage(stderr);
        return UsageExitCode;
    }

    const QString path = help::resolveHelpPath(args[1], QApplication::applicationDirPath());
    const std::optional<QString> topic =
        args.size() == 3 ? std::optional<QString>(args[2]) : std::nullopt;

    help::HelpWindow window;
    window.open(path, topic);
    // Faults in the file are for whoever writes it, not for the reader.
    for (const help::ParseIssue& issue : window.file().issues()) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(issue.file.isEmpty() ? path : issue.file),
                     issue.line, qPrintable(issue.message));
    }
    window.show();
    return QApplication::exec();
}
