#pragma once

#include <QRect>

class QPainter;
class QRegion;

namespace cardlib {

class Table;

// Paints the part of a table inside the clip: background, marks and backs in the order drawn,
// cards in deal order, then cards flying back and the cards being dragged.
void composeTable(QPainter& painter, const Table& table, const QRect& clip, qreal dpr,
                  qint64 nowMs);
// Paints the parts of a table inside a region, each under a clip of its own.
void composeTable(QPainter& painter, const Table& table, const QRegion& region, qreal dpr,
                  qint64 nowMs);

}  // namespace cardlib
