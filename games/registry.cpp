#include "games.h"

#include "about.h"
#include "opening.h"

void registerGames() {}

void prepareOpening(app::Opening& opening)
{
    QObject::connect(&opening, &app::Opening::aboutRequested, &opening,
                     [&opening] { frame::showAbout(&opening); });
}
