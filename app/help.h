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
// Sends the F1 keystroke to the program, to the given window.
void sendHelpKey(QWidget* window);

// The help viewer that is installed beside the program.
QString helpViewerPath();
// Tells the player, in a message over the window, that help cannot be shown because the help
// viewer could not be started, and why.
void tellHelpCannotStart(QWidget* window);

// Starts another program, with no shell in between. Tests put their own starter here.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
bool startProgram(const QString& program, const QStringList& arguments);
void setProgramStarter(ProgramStarter starter);

}  // namespace app
