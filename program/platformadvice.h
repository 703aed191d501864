// When Qt finds no platform plugin that can open a window, the program says what is missing
// (a package, or a display) and ends with status 1, where Qt alone would abort.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace program {

// Watches Qt's messages from here until the application object exists.
void watchPlatformStart();
// The application object exists: Qt's messages go where they went before.
void platformStarted();

// The Debian package that holds a Qt platform plugin, or empty when none is known.
QString packageOfPlatformPlugin(const QString& plugin);

// The lines to print for Qt's messages of a failed start, with the environment it ran in.
QStringList platformAdvice(const QStringList& qtMessages, const QProcessEnvironment& environment);

constexpr int NoPlatformExitCode = 1;

}  // namespace program
