/*
 * Tests hit areas to the pixel: a rectangle is turned into points just inside and just outside its
 * border, which are then tried against the piles' hit test or as clicks on the stock. Each check
 * stops at its first failure and returns it as text; an empty text means success.
 */
#include "edges.h"

#include <QTest>

#include "cardgame.h"
#include "input.h"
#include "piles.h"

namespace testing {

EdgePoints edgePoints(const QRect& area)
{
    // QRect's right and bottom are the last pixels inside: an area at x 10, 5 wide, gives left 10,
    // right 14 and middle 12.
    const int midX = (area.left() + area.right()) / 2;
    const int midY = (area.top() + area.bottom()) / 2;
    EdgePoints points;
    for (int y : {area.top(), midY, area.bottom()}) {
        points.inside << QPoint(area.left(), y) << QPoint(area.right(), y);
        points.outside << QPoint(area.left() - 1, y) << QPoint(area.right() + 1, y);
    }
    for (int x : {area.left(), midX, area.right()}) {
        points.inside << QPoint(x, area.top()) << QPoint(x, area.bottom());
        points.outside << QPoint(x, area.top() - 1) << QPoint(x, area.bottom() + 1);
    }
    return points;
}

QString placeEdges(const games::Piles& piles, int pile, const QRect& expected)
{
    const EdgePoints points = edgePoints(expected);
    for (QPoint p : points.inside)
        if (piles.pileAt(p) != pile)
            return QStringLiteral("%1,%2 is not in pile %3's place")
                .arg(p.x())
                .arg(p.y())
                .arg(pile);
    // Another pile may own an outside point; only this one must not.
    for (QPoint p : points.outside)
        if (piles.pileAt(p) == pile)
            return QStringLiteral("%1,%2 is in pile %3's place").arg(p.x()).arg(p.y()).arg(pile);
    return {};
}

QString stockEdgeClicks(games::CardGame& game, int stock, const QRect& area)
{
    const games::Piles& piles = std::as_const(game).piles();
    const EdgePoints points = edgePoints(area);
    for (QPoint p : points.outside) {
        const int before = piles.count(stock);
        click(game, p);
        if (piles.count(stock) != before)
            return QStringLiteral("a click at %1,%2 turned the stock").arg(p.x()).arg(p.y());
    }
    // The inside list holds each corner twice, so this makes 12 clicks in one running game, and
    // the stock's count must still change at each.
    for (QPoint p : points.inside) {
        const int before = piles.count(stock);
        click(game, p);
        if (piles.count(stock) == before)
            return QStringLiteral("a click at %1,%2 did not turn the stock").arg(p.x()).arg(p.y());
    }
    return {};
}

void addPlaceEdgeColumns()
{
    QTest::addColumn<int>("pile");
    QTest::addColumn<QRect>("area");
}

}  // namespace testing
