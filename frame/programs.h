#pragma once

#include <QString>

namespace frame {

// Starts a command line as a separate program, with no shell in between. A line that begins
// with WINHELP starts the help viewer on the file it names. False when nothing could start.
bool startCommandLine(const QString& commandLine);

}  // namespace frame
