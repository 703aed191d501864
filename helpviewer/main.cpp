// quintara-help FILE [TOPIC]: shows a topic of one of our help files.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "helpfile.h"
#include "helpwindow.h"

namespace {

constexpr int UsageExitCode = 2;

void printUsage(std::FILE* to)
{
    std::fputs("Usage: quintara-help FILE [TOPIC]\n"
               "Shows topic number TOPIC of the help file FILE, or its first topic.\n",
               to);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 2 && (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
        printUsage(stdout);
        return 0;
    }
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
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(path), issue.line,
                     qPrintable(issue.message));
    }
    window.show();
    return QApplication::exec();
}
