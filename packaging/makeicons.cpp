// Draws the program's icon into the desktop's icon theme folders at the sizes desktops ask for:
//   makeicons FOLDER   writes FOLDER/hicolor/NxN/apps/quintara.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "programicon.h"

namespace {

const QString IconName = QStringLiteral("quintara.png");

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (int size : symbols::ProgramIconSizes) {
        const QString folder =
            QStringLiteral("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) ||
            !symbols::programIconImage(size).save(folder + '/' + IconName)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
