#include "cursorframe.h"

#include <QPainter>
#include <QRegion>

#include "focusring.h"

namespace frame {

namespace {

// The ring lies this far outside the card.
constexpr int Ring = symbols::FocusRingWidth;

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
    // A ring that would run past the table's edge comes in over the card's edge: all four sides
    // stay in sight.
    setGeometry(place.adjusted(-Ring, -Ring, Ring, Ring).intersected(parentWidget()->rect()));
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
    symbols::drawFocusRing(painter, rect());
}

}  // namespace frame
