// Registers every game window with the chooser.
#pragma once

namespace app {
class Opening;
}

void registerGames();
// Connects what the chooser opens besides games (the about box).
void prepareOpening(app::Opening& opening);
