#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace program {

class Opening;

// The program's start: fills the shared state, opens the card library against the chooser and
// shows the chooser modally. Returns when the chooser closes. `prepare` runs on the chooser
// before it is shown (tests act on the chooser from there).
int startUp(const QString& programFolder, const std::function<void(Opening&)>& prepare = {});

constexpr const char* LibraryInUseText =
    QT_TRANSLATE_NOOP("Startup", "The card library is already in use by another application.");

}  // namespace program
