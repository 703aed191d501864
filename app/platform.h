// What differs between the systems for the programs beside ours, the program's own files and
// the event loop's timing: platform_unix.cpp and platform_win.cpp, one of which is built.
#pragma once

#include <QString>

class QTimer;

namespace app {

// The file name of the program `name` as this system names program files.
QString programFileName(const QString& name);

// Starts `timer`, a timer that must fire on time, and sees that the event loop wakes when it
// is due: on Linux the loop's wait for a long timeout is rounded up to a whole millisecond and
// may end another millisecond past it.
void startOnTime(QTimer& timer);

// Makes the fonts the program draws its texts in known to Qt where the system has none of them:
// on Windows the TrueType files in `<programFolder>/fonts`; on Linux the system's font package
// holds them and this does nothing. Call once the application object exists, before any widget.
void loadProgramFonts(const QString& programFolder);

}  // namespace app
