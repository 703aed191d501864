#include <QApplication>

#include "cardlib.h"
#include "games.h"
#include "platformadvice.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    // The card library's lock is taken while the program connects to the display.
    cardlib::PrepareDeck();
    app::watchPlatformStart();
    QApplication application(argc, argv);
    app::platformStarted();
    QApplication::setDesktopFileName(QStringLiteral("quintara"));
    registerGames();
    return app::startUp(QCoreApplication::applicationDirPath(), prepareOpening);
}
