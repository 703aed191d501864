#include "programs.h"

#include <QProcess>

#include "help.h"

namespace frame {

namespace {

const QString HelpCommand = QStringLiteral("WINHELP");

}  // namespace

bool startCommandLine(const QString& commandLine)
{
    qsizetype start = 0;
    while (start < commandLine.size() && commandLine.at(start).isSpace()) ++start;
    const QString line = commandLine.mid(start);
    if (line.trimmed().isEmpty()) return false;
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? line : line.left(blank);
    // The help viewer takes the rest of the line as one file name, blanks and all.
    if (first.compare(HelpCommand, Qt::CaseInsensitive) == 0) {
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
        return app::startHelpViewer(rest);
    }
    QStringList words = QProcess::splitCommand(line);
    if (words.isEmpty()) return false;
    const QString program = words.takeFirst();
    return app::startProgram(program, words);
}

}  // namespace frame
