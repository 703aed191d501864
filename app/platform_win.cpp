// Program file names on Windows, the name and its .exe suffix; the program's fonts, which
// Windows lacks, from the folder beside the program; timers on time as the toolkit keeps them (a
// precise timer there is the system's multimedia timer, to the millisecond).
#include "platform.h"

#include <QDir>
#include <QFontDatabase>
#include <QTimer>

namespace app {

namespace {

constexpr const char* FontsFolderName = "fonts";

}  // namespace

QString programFileName(const QString& name) { return name + QStringLiteral(".exe"); }

void startOnTime(QTimer& timer) { timer.start(); }

void loadProgramFonts(const QString& programFolder)
{
    const QDir fonts(programFolder + QLatin1Char('/') + QLatin1String(FontsFolderName));
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    // A font that does not load leaves Qt's nearest face in its place.
    for (const QString& file : files)
        static_cast<void>(QFontDatabase::addApplicationFont(fonts.filePath(file)));
}

}  // namespace app
