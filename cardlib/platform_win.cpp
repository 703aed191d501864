// The card library's places on Windows, where everything the program reads lies in its folder.
#include <QCoreApplication>

#include "platform_p.h"

namespace cardlib {

QString defaultDeckPath()
{
    // The zip carries the deck's folder as Debian installs it, beside the program.
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/carddecks/svg-standard/standard.svgz");
}

}  // namespace cardlib
