// Help: every window has a help context number; F1 opens the help file at it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace app {

void setHelpFile(const QString& path);
QString helpFile();

void setHelpContext(QWidget* window, int topic);
int helpContext(const QWidget* window);

// Watches the whole program for F1 and opens the help viewer at the window's context.
void installHelpKey();
// What F1 does in a window: opens the help file at the window's help context, or at its contents
// in a window without one; a viewer that cannot start is told of over the window.
void showHelpTopic(QWidget* window);

// The help viewer that is installed beside the program.
QString helpViewerPath();
// Starts the help viewer on a help file (none when empty), at a topic when one is given. False
// when it could not start.
bool startHelpViewer(const QString& file, int topic = 0);
// Tells the player, in a message over the window, that help cannot be shown because the help
// viewer could not be started, and why.
void tellHelpCannotStart(QWidget* window);

// Starts another program, with no shell in between. Tests put their own starter here.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
bool startProgram(const QString& program, const QStringList& arguments);
void setProgramStarter(ProgramStarter starter);

}  // namespace app
