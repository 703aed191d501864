#include "games.h"

#include "gametable.h"

#include "canf.h"
#include "canfwindow.h"
#include "castle.h"
#include "castlewindow.h"
#include "four.h"
#include "fourwindow.h"
#include "golf.h"
#include "golfwindow.h"
#include "king.h"
#include "kingwindow.h"
#include "klon.h"
#include "klonwindow.h"
#include "monte.h"
#include "montewindow.h"
#include "poker.h"
#include "pokerwindow.h"
#include "pyramid.h"
#include "pyramidwindow.h"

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
    registerGame<Klondike>(KlonWindow);
    registerGame<Canfield>(CanfWindow);
    registerGame<MonteCarlo>(MonteWindow);
    registerGame<KingsAudience>(KingWindow);
    registerGame<BeleagueredCastle>(CastleWindow);
    registerGame<Pyramid>(PyramidWindow);
    registerGame<FourSeasons>(FourWindow);
    registerGame<PokerSolitaire>(PokerWindow);
    registerGame<Golf>(GolfWindow);
}
