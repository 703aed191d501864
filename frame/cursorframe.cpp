#include "cursorframe.h"

#include <QPainter>
#include <QRegion>

namespace frame {

namespace {

// The ring lies this far outside the card: a dark line, a bright band, a dark line.
constexpr int DarkLine = 1;
constexpr int BrightBand = 2;
constexpr int Ring = DarkLine + BrightBand + DarkLine;
constexpr QColor RingDark(0, 0, 0);
constexpr QColor RingBright(255, 255, 0);

void fillRing(QPainter& painter, const QRect& outer, int width, const QColor& colour)
{
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
}

}  // namespace

CursorFrame::CursorFrame(QWidget* table) : QWidget(table)
{
    setObjectName(QStringLiteral("cursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CursorFrame::surround(const QRect& place, const QRegion& above)
{
    setGeometry(place.adjusted(-Ring, -Ring, Ring, Ring));
    if (above.isEmpty()) {
        clearMask();
    } else {
        setMask(QRegion(rect()) - above.translated(-pos()));
    }
    raise();
    show();
}

void CursorFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect all = rect();
    fillRing(painter, all, DarkLine, RingDark);
    fillRing(painter, all.adjusted(DarkLine, DarkLine, -DarkLine, -DarkLine), BrightBand,
             RingBright);
    fillRing(painter,
             all.adjusted(Ring - DarkLine, Ring - DarkLine, DarkLine - Ring, DarkLine - Ring),
             DarkLine, RingDark);
}

}  // namespace frame
