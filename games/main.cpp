#include <QApplication>

#include "games.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("quintara"));
    registerGames();
    return app::startUp(QCoreApplication::applicationDirPath(), prepareOpening);
}
