// Program file names on Windows: the name and its .exe suffix.
#include "platform.h"

namespace app {

QString programFileName(const QString& name) { return name + QStringLiteral(".exe"); }

}  // namespace app
