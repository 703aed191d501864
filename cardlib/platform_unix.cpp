// The card library's places on Linux and other Unix systems.
#include "platform_p.h"

namespace cardlib {

QString defaultDeckPath()
{
    return QStringLiteral("/usr/share/carddecks/svg-standard/standard.svgz");
}

}  // namespace cardlib
