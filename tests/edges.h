// The edges of a press area: its first and last pixels inside on every side, corners too, and
// the first pixel outside each side; checked on the piles' hit test and by clicks through the
// window.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>
#include <utility>

namespace games {
class CardGame;
class Piles;
}  // namespace games

namespace testing {

struct EdgePoints {
    QList<QPoint> inside, outside;
};
// Those points of an area.
EdgePoints edgePoints(const QRect& area);
// Whether the piles' hit test finds `pile` over exactly `expected` (bounds included): at the first
// and last pixels inside on every side, corners too, and not at the first pixel outside each
// side. Empty when it does, else what differs.
QString placeEdges(const games::Piles& piles, int pile, const QRect& expected);
// Clicks through the window at those points of a stock's place on a dealt game: none of the
// points outside turns the stock, each inside does. Empty when so, else the first point that
// differs.
QString stockEdgeClicks(games::CardGame& game, int stock, const QRect& area);
// The test data of placeEdges: a `pile` and an `area` column; rows are added by the test.
void addPlaceEdgeColumns();
// A test function on those columns: the row's pile of a new window of the game has that area.
template <class Game>
void verifyPlaceEdges()
{
    QFETCH(int, pile);
    QFETCH(QRect, area);
    Game window;
    QCOMPARE(placeEdges(std::as_const(window).piles(), pile, area), QString());
}

}  // namespace testing
