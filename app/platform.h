// What differs between the systems for the programs beside ours: platform_unix.cpp and
// platform_win.cpp, one of which is built.
#pragma once

#include <QString>

namespace app {

// The file name of the program `name` as this system names program files.
QString programFileName(const QString& name);

}  // namespace app
