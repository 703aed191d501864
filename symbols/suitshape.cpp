/*
 * Builds a suit's outline as a vector path with y running down, for callers to place and scale
 * before filling. Clubs are a union of overlapping shapes, while the other three suits are each
 * one closed outline. An unknown suit gives an empty path.
 */
#include "suitshape.h"

#include <QPointF>
#include <QPolygonF>

namespace symbols {

QPainterPath suitShape(int suit)
{
    QPainterPath path;
    // Winding fill unites the club's overlapping shapes; the odd-even default would leave holes
    // where two of them overlap.
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
        case 1: {  // club: three leaves and a flared stem
            constexpr qreal leaf = 0.23;
            path.addEllipse(QPointF(0.5, 0.26), leaf, leaf);
            path.addEllipse(QPointF(0.25, 0.57), leaf, leaf);
            path.addEllipse(QPointF(0.75, 0.57), leaf, leaf);
            // Fills the middle: the left leaf ends at x 0.48 and the right one starts at 0.52, and
            // this disc bridges the gap.
            path.addEllipse(QPointF(0.5, 0.5), 0.15, 0.15);
            path.addPolygon(QPolygonF({{0.5, 0.5}, {0.66, 1.0}, {0.34, 1.0}, {0.5, 0.5}}));
            break;
        }
        case 2:  // diamond
            path.addPolygon(
                QPolygonF({{0.5, 0.0}, {0.88, 0.5}, {0.5, 1.0}, {0.12, 0.5}, {0.5, 0.0}}));
            break;
        case 3:  // heart
            path.moveTo(0.5, 1.0);
            path.cubicTo(0.15, 0.72, 0.0, 0.5, 0.0, 0.29);
            path.cubicTo(0.0, 0.1, 0.14, 0.0, 0.28, 0.0);
            path.cubicTo(0.4, 0.0, 0.48, 0.08, 0.5, 0.2);
            path.cubicTo(0.52, 0.08, 0.6, 0.0, 0.72, 0.0);
            path.cubicTo(0.86, 0.0, 1.0, 0.1, 1.0, 0.29);
            path.cubicTo(1.0, 0.5, 0.85, 0.72, 0.5, 1.0);
            break;
        case 4:  // spade: an upturned heart on a flared stem
            path.moveTo(0.5, 0.0);
            path.cubicTo(0.85, 0.3, 1.0, 0.46, 1.0, 0.62);
            path.cubicTo(1.0, 0.78, 0.87, 0.86, 0.74, 0.86);
            path.cubicTo(0.63, 0.86, 0.55, 0.8, 0.53, 0.74);
            // The lobe stops at x 0.53 and its mirror at 0.47, which leaves a neck 0.06 wide above
            // the stem.
            path.lineTo(0.66, 1.0);
            path.lineTo(0.34, 1.0);
            path.lineTo(0.47, 0.74);
            path.cubicTo(0.45, 0.8, 0.37, 0.86, 0.26, 0.86);
            path.cubicTo(0.13, 0.86, 0.0, 0.78, 0.0, 0.62);
            path.cubicTo(0.0, 0.46, 0.15, 0.3, 0.5, 0.0);
            break;
        default: break;
    }
    return path;
}

}  // namespace symbols
