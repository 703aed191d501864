// Program file names on Linux and other Unix systems: the name alone.
#include "platform.h"

namespace app {

QString programFileName(const QString& name) { return name; }

}  // namespace app
