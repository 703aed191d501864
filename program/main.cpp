#include <QApplication>

#include "platformadvice.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    program::watchPlatformStart();
    QApplication application(argc, argv);
    program::platformStarted();
    QApplication::setDesktopFileName(QStringLiteral("quintara"));
    return program::startUp(QCoreApplication::applicationDirPath());
}
