#include <QApplication>

#include "games.h"
#include "platformadvice.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    program::watchPlatformStart();
    QApplication application(argc, argv);
    program::platformStarted();
    QApplication::setDesktopFileName(QStringLiteral("quintara"));
    registerGames();
    return program::startUp(QCoreApplication::applicationDirPath());
}
