// Program file names on Windows, the name and its .exe suffix; timers on time as the toolkit
// keeps them (a precise timer there is the system's multimedia timer, to the millisecond).
#include "platform.h"

#include <QTimer>

namespace app {

QString programFileName(const QString& name) { return name + QStringLiteral(".exe"); }

void startOnTime(QTimer& timer) { timer.start(); }

}  // namespace app
