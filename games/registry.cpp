#include "games.h"

#include "about.h"
#include "gametable.h"
#include "klon.h"
#include "opening.h"

void registerGames() { app::setWindowFactory("Klon", &frame::GameWindow::create<Klon>); }

void prepareOpening(app::Opening& opening)
{
    QObject::connect(&opening, &app::Opening::aboutRequested, &opening,
                     [&opening] { frame::showAbout(&opening); });
}
