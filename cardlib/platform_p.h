// Where the card library finds what it reads on each system: platform_unix.cpp and
// platform_win.cpp, one of which is built.
#pragma once

#include <QString>

namespace cardlib {

// The Standard SVG deck's faces: where Debian installs them, or beside the program on Windows.
QString defaultDeckPath();

}  // namespace cardlib
