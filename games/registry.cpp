#include "games.h"

#include "about.h"
#include "gametable.h"
#include "opening.h"

#include "golf.h"
#include "golfwindow.h"
#include "klon.h"
#include "klonwindow.h"

#include "king.h"
#include "kingwindow.h"

namespace {

template <class Window>
void registerGame(const frame::WindowDeclaration& declaration)
{
    app::setWindowFactory(declaration.window, &frame::GameWindow::create<Window>);
}

}  // namespace

void registerGames()
{
    // One line per game.
    registerGame<Klon>(KlonWindow);
    registerGame<King>(KingWindow);
    registerGame<Golf>(GolfWindow);
}

void prepareOpening(app::Opening& opening)
{
    QObject::connect(&opening, &app::Opening::aboutRequested, &opening,
                     [&opening] { frame::showAbout(&opening); });
}
