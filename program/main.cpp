/*
 * Watches Qt's messages while the QApplication constructor runs, stops once it returns, then loads
 * fonts and translations from the program's folder before startUp runs the rest.
 */
#include <QApplication>

#include "languages.h"
#include "platform.h"
#include "platformadvice.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    program::watchPlatformStart();
    QApplication application(argc, argv);
    program::platformStarted();
    app::loadProgramFonts(QCoreApplication::applicationDirPath());
    QApplication::setDesktopFileName(QStringLiteral("quintara"));
    languages::installTranslations(QCoreApplication::applicationDirPath());
    return program::startUp(QCoreApplication::applicationDirPath());
}
