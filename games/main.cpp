/*
 * Constructs the Qt application between the two platform start-up calls, registers the games, then
 * returns what the start-up returns.
 */
#include <QApplication>

#include "games.h"
#include "platformadvice.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    app::watchPlatformStart();
    QApplication application(argc, argv);
    app::platformStarted();
    QApplication::setDesktopFileName(QStringLiteral("quintara"));
    registerGames();
    return app::startUp(QCoreApplication::applicationDirPath(), prepareOpening);
}
