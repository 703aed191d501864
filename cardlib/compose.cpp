#include "compose.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "cardart.h"
#include "cardpicture.h"
#include "directtarget.h"
#include "library_p.h"
#include "table.h"

namespace cardlib {

namespace {

const CardPicture& pictureOf(const PlacedCard& placed, qreal dpr)
{
    CardArt& art = CardArt::instance();
    return placed.faceUp ? art.facePicture(placed.card, dpr) : art.backPicture(placed.back, dpr);
}

// A card over others, its picture, and how far under its edge what lies beneath may show: no
// further than its rounded corners when the rest of it is opaque.
struct Cover {
    QRect rect;
    const CardPicture* picture;
    int reach;
};

Cover coverOf(QPoint at, const CardPicture& picture)
{
    // A translucent picture's edge lets what lies beneath show up to 8 pixels under it.
    constexpr int UnderTranslucent = 9;
    return {cardRect(at), &picture, picture.opaqueBody ? CardCornerSize : UnderTranslucent};
}

// Where a card dealt later leaves part of `showing` in sight: nothing when it lies squarely on
// it; a strip when it is fanned over it to the right or below, reaching as far under it as
// what lies beneath may show.
QRect uncovered(QRect showing, const Cover& cover)
{
    const QRect& above = cover.rect;
    const int reach = cover.reach;
    if (above.contains(showing)) return QRect();
    const bool sameRows = above.top() <= showing.top() && above.bottom() >= showing.bottom();
    const bool sameColumns = above.left() <= showing.left() && above.right() >= showing.right();
    // Fanned so little that its far edge lies under the cover's far corners, it shows there
    // too, and is left whole.
    if (sameRows && above.left() > showing.left() && above.left() <= showing.right() &&
        above.right() >= showing.right()) {
        if (showing.right() <= above.right() - reach)
            showing.setRight(std::min(showing.right(), above.left() + reach - 1));
    } else if (sameColumns && above.top() > showing.top() && above.top() <= showing.bottom() &&
               above.bottom() >= showing.bottom()) {
        if (showing.bottom() <= above.bottom() - reach)
            showing.setBottom(std::min(showing.bottom(), above.top() + reach - 1));
    }
    return showing;
}

// Whether two rectangles share a pixel. Most cards lie outside most parts of a repaint, which
// this tells before anything else is worked out for them.
inline bool meet(const QRect& a, const QRect& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// The part of a rectangle inside the clip.
inline QRect within(const QRect& r, const QRect& clip)
{
    return meet(r, clip) ? r & clip : QRect();
}

// The opaque band across a card lying at `at`, between its corners' rows.
QRect bodyOf(QPoint at)
{
    return QRect(at.x(), at.y() + CardCornerSize, CardWidth, CardHeight - 2 * CardCornerSize);
}

// Draws parts of pictures. At a whole pixel ratio each part is copied in device pixels, with
// neither a clip nor a scaled copy, a card with an opaque body straight into the painter's
// image where it can be (a DirectTarget); at any other ratio the picture is drawn under a clip.
class Blitter {
public:
    Blitter(QPainter& painter, qreal dpr, const QRect& clip)
        : painter_(painter), dpr_(dpr), whole_(dpr == std::floor(dpr)), scaled_(whole_ && dpr != 1)
    {
        if (whole_) direct_ = DirectTarget(painter, dpr, clip);
        if (!scaled_) return;
        painter_.save();
        painter_.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr), true);
    }
    ~Blitter()
    {
        if (scaled_) painter_.restore();
    }
    Blitter(const Blitter&) = delete;
    Blitter& operator=(const Blitter&) = delete;

    // Whether pictures are copied in whole device pixels.
    bool whole() const { return whole_; }

    void fill(const QRect& target, const QColor& colour)
    {
        if (direct_ && colour.alpha() == 255) return direct_.fill(device(target), colour.rgba());
        painter_.fillRect(whole_ ? QRectF(device(target)) : QRectF(target), colour);
    }

    // The part `target` of a picture whose top left lies at `at`.
    void draw(const QRect& target, QPoint at, const QPixmap& pixmap)
    {
        if (target.isEmpty()) return;
        if (!whole_) {
            painter_.setClipRect(target);
            painter_.drawPixmap(at, pixmap);
            return;
        }
        painter_.drawPixmap(QRectF(device(target)), pixmap, QRectF(device(target.translated(-at))));
    }

    void draw(const QRect& target, QPoint at, const CardPicture& picture)
    {
        if (target.isEmpty()) return;
        if (direct_ &&
            direct_.copy(device(target.translated(-at)), device(target).topLeft(), picture))
            return;
        draw(target, at, picture.pixmap);
    }

private:
    QRect device(const QRect& r) const
    {
        const int ratio = int(dpr_);
        return QRect(r.topLeft() * ratio, r.size() * ratio);
    }

    QPainter& painter_;
    qreal dpr_;
    bool whole_;
    bool scaled_;  // painting in device pixels
    DirectTarget direct_;
};

// Lists kept from one paint to the next, so that a paint allocates nothing.
struct Scratch {
    std::vector<const PlacedCard*> lying, lifted;
    std::vector<Cover> occluders;
    std::vector<QRect> areas, bodies;
    // Each mark's part in sight and the picture it is copied from; none for one drawn as it is.
    struct MarkPart {
        const TableMark* mark;
        QRect area;
        const CardPicture* picture;
    };
    std::vector<MarkPart> markParts;
    std::vector<QRect> flat, over;
    std::vector<int> edges;
    std::vector<std::pair<int, int>> spans;
};

// Calls fill for the parts of `clip` that no body covers, a band of rows at a time: between two
// rows where a body starts or ends the same bodies cross every row, and the gaps between them are
// the band's parts. The bodies lie inside the clip.
template <class Fill>
void aroundBodies(const QRect& clip, const std::vector<QRect>& bodies, Scratch& scratch, Fill fill)
{
    auto& edges = scratch.edges;
    auto& spans = scratch.spans;
    edges.assign({clip.top(), clip.bottom() + 1});
    for (const QRect& body : bodies) {
        edges.push_back(body.top());
        edges.push_back(body.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], end = edges[e + 1];
        spans.clear();
        for (const QRect& body : bodies) {
            if (body.top() <= top && body.bottom() >= end - 1)
                spans.push_back({body.left(), body.right() + 1});
        }
        std::sort(spans.begin(), spans.end());
        int x = clip.left();
        for (const auto& [first, last] : spans) {
            if (first > x) fill(QRect(x, top, first - x, end - top));
            x = std::max(x, last);
        }
        if (x <= clip.right()) fill(QRect(x, top, clip.right() + 1 - x, end - top));
    }
}

// The part of a mark's area that lies on the flat table colour, where no mark shown before it
// reaches, and the rest, each as rectangles.
void splitFlat(const std::vector<TableMark>& marks, std::size_t index, const QRect& area,
               std::vector<QRect>& flat, std::vector<QRect>& over)
{
    flat.clear();
    over.clear();
    QRegion onMarks;
    for (std::size_t i = 0; i < index; ++i) {
        if (marks[i].hidden) continue;
        const QRect earlier = cardRect(marks[i].pos);
        if (meet(earlier, area)) onMarks += earlier & area;
    }
    if (onMarks.isEmpty()) {
        flat.push_back(area);
        return;
    }
    for (const QRect& r : QRegion(area).subtracted(onMarks)) flat.push_back(r);
    for (const QRect& r : onMarks) over.push_back(r);
}

// Adds a rectangle to a list, joined with one it extends straight down or across: the cards
// of a fanned pile become one rectangle, which keeps subtracting them from a region cheap.
void gather(std::vector<QRect>& rects, const QRect& r)
{
    if (r.isEmpty()) return;
    for (QRect& g : rects) {
        const bool column = g.left() == r.left() && g.right() == r.right() &&
                            r.top() <= g.bottom() + 1 && r.bottom() >= g.top() - 1;
        const bool row = g.top() == r.top() && g.bottom() == r.bottom() &&
                         r.left() <= g.right() + 1 && r.right() >= g.left() - 1;
        if (column || row) {
            g |= r;
            return;
        }
    }
    rects.push_back(r);
}

// Sorts the table's cards for one paint: the cards lying still, bottom first, and the lifted
// ones (dragged or flying back), which go over everything; and every card that hides others.
Scratch& sorted(const Table& table, qreal dpr, qint64 nowMs)
{
    const detail::Library& library = detail::lib();
    const auto& records = library.cards;
    std::array<bool, CardCount + 1> isLifted{};
    if (library.drag.moving && library.drag.table == &table) {
        for (int card : library.drag.cards) isLifted[card] = true;
    }
    for (const Flight& f : table.flights()) isLifted[f.card] = true;
    static Scratch scratch;
    auto& [lying, lifted, occluders, areas, bodies, markParts, flat, over, edges, spans] = scratch;
    lying.clear();
    lifted.clear();
    occluders.clear();
    for (const PlacedCard& placed : table.cards())
        (isLifted[placed.card] ? lifted : lying).push_back(&placed);
    for (const PlacedCard* placed : lying)
        occluders.push_back(coverOf(records[placed->card].pos, pictureOf(*placed, dpr)));
    // A lifted card at a whole pixel hides what lies under it as a lying card would.
    for (const PlacedCard* placed : lifted) {
        const QPointF at = table.shownPosition(placed->card, nowMs);
        if (at != QPointF(at.toPoint())) continue;
        occluders.push_back(coverOf(at.toPoint(), pictureOf(*placed, dpr)));
    }
    return scratch;
}

void composePart(QPainter& painter, const Table& table, Scratch& scratch, const QRect& clip,
                 qreal dpr, qint64 nowMs)
{
    CardArt& art = CardArt::instance();
    auto& [lying, lifted, occluders, areas, bodies, markParts, flat, over, edges, spans] = scratch;
    // What lies under a card shows only where the cards above it leave it in sight.
    // What shows of a whole picture is worked out before the clip cuts it: cut first, a part
    // could seem to lie squarely under a card whose rounded corners leave it in sight.
    auto showing = [&](QRect area, std::size_t firstAbove) {
        if (!meet(area, clip)) return QRect();
        for (std::size_t j = firstAbove; j < occluders.size() && !area.isEmpty(); ++j) {
            // Most cards above lie elsewhere on the table.
            if (meet(occluders[j].rect, area)) area = uncovered(area, occluders[j]);
        }
        return within(area, clip);
    };

    {
        Blitter blitter(painter, dpr, clip);
        areas.resize(occluders.size());
        bodies.clear();
        for (std::size_t i = 0; i < occluders.size(); ++i) {
            areas[i] = showing(occluders[i].rect, i + 1);
            if (occluders[i].picture->opaqueBody)
                gather(bodies, bodyOf(occluders[i].rect.topLeft()) & areas[i]);
        }
        // A place mark on the flat table colour is copied as it shows there, composed onto it,
        // which covers all of its place; a back has an opaque body as a card has.
        const QColor background = table.background();
        const bool composeMarks = blitter.whole() && background.alpha() == 255;
        const auto& marks = table.marks();
        markParts.clear();
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const TableMark& mark = marks[i];
            if (mark.hidden) continue;
            const QRect area = showing(cardRect(mark.pos), 0);
            if (area.isEmpty()) continue;
            if (mark.kind == TableMark::Back) {
                const CardPicture& picture = art.backPicture(mark.id, dpr);
                if (picture.opaqueBody) gather(bodies, bodyOf(mark.pos) & area);
                markParts.push_back({&mark, area, &picture});
                continue;
            }
            if (!composeMarks) {
                markParts.push_back({&mark, area, nullptr});
                continue;
            }
            // Where an earlier mark lies under it, it is drawn over that one as it is.
            splitFlat(marks, i, area, flat, over);
            const CardPicture& composed = art.markOn(mark.id, background, dpr);
            for (const QRect& r : flat) {
                gather(bodies, r);
                markParts.push_back({&mark, r, &composed});
            }
            for (const QRect& r : over) markParts.push_back({&mark, r, nullptr});
        }
        // The background goes only where no opaque card body will cover it.
        // Below about this many device pixels, leaving out the covered background saves less
        // than working out and filling the region around it costs.
        constexpr qreal WorthLeavingOut = 20000;
        qreal covered = 0;
        for (const QRect& body : bodies) covered += qreal(body.width()) * body.height();
        if (covered * dpr * dpr < WorthLeavingOut) {
            blitter.fill(clip, background);
        } else {
            aroundBodies(clip, bodies, scratch,
                         [&](const QRect& part) { blitter.fill(part, background); });
        }
        for (const Scratch::MarkPart& shown : markParts) {
            if (shown.picture)
                blitter.draw(shown.area, shown.mark->pos, *shown.picture);
            else
                blitter.draw(shown.area, shown.mark->pos, art.mark(shown.mark->id, dpr));
        }
        // Lying cards, then the lifted ones at whole pixels: every card that hides others.
        for (std::size_t i = 0; i < occluders.size(); ++i)
            blitter.draw(areas[i], occluders[i].rect.topLeft(), *occluders[i].picture);
    }
    // Cards in flight between pixels go over everything.
    painter.setClipRect(clip);
    for (const PlacedCard* placed : lifted) {
        const QPointF at = table.shownPosition(placed->card, nowMs);
        if (at == QPointF(at.toPoint())) continue;
        if (QRectF(at, QSizeF(CardWidth, CardHeight)).intersects(clip))
            painter.drawPixmap(at, pictureOf(*placed, dpr).pixmap);
    }
}

}  // namespace

void composeTable(QPainter& painter, const Table& table, const QRect& clip, qreal dpr, qint64 nowMs)
{
    composePart(painter, table, sorted(table, dpr, nowMs), clip, dpr, nowMs);
}

void composeTable(QPainter& painter, const Table& table, const QRegion& region, qreal dpr,
                  qint64 nowMs)
{
    Scratch& scratch = sorted(table, dpr, nowMs);
    // One rectangle at a time: drawing through a clip of several rectangles is many times
    // slower than drawing each under a plain rectangle. However many rectangles the window
    // system cuts a repaint into (round the opaque widgets over the table, say), the cards are
    // sorted once.
    for (const QRect& part : region) {
        painter.setClipRect(part);
        composePart(painter, table, scratch, part, dpr, nowMs);
    }
}

}  // namespace cardlib
