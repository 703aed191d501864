#include "games.h"

#include "opening.h"

void registerGames() {}

void prepareOpening(app::Opening& /*opening*/) {}
