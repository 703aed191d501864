// The library's own pictures: plain faces, back designs and place marks, drawn as shapes so that
// they stay crisp at every pixel ratio and need no file.
#include "cardpainter.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <cmath>
#include <utility>

#include "cardlib.h"
#include "suitshape.h"

namespace cardlib {

namespace {

constexpr int ValuesPerSuit = 13;

// Card shape shared by plain faces, backs and marks.
const QRectF CardRect(0, 0, CardWidth, CardHeight);
constexpr qreal CardCornerRadius = 4.0;
constexpr qreal CardEdgeWidth = 1.0;
const QColor CardEdgeColour(96, 96, 96);
const QColor CardPaper(255, 255, 255);

// Plain faces.
const QColor PlainRed(204, 0, 0);
const QColor PlainBlack(0, 0, 0);
constexpr int PlainRankPixels = 12;
constexpr qreal PlainCornerInset = 3.0;
constexpr qreal PlainRankBoxWidth = 14.0;
constexpr qreal PlainCornerSuitSize = 9.0;
constexpr qreal PlainCentreSuitSize = 32.0;

// Backs: a white border around a patterned panel.
constexpr qreal BackBorder = 4.0;
constexpr qreal BackPanelRadius = 2.0;

// Back 1 (drawn when the deck's own back is not available): navy with white dashes.
const QColor NavyGround(24, 32, 120);
const QColor NavyDash(235, 240, 255);
constexpr qreal NavyStepX = 5.0;
constexpr qreal NavyStepY = 4.0;
constexpr qreal NavyDashLength = 3.0;
constexpr qreal NavyDashHeight = 1.6;

// Back 2: red diagonal lattice.
const QColor LatticeGround(176, 24, 32);
const QColor LatticeLine(255, 196, 196);
constexpr qreal LatticeStep = 7.0;
constexpr qreal LatticeLineWidth = 1.4;

// Back 3: silver diamonds on charcoal.
const QColor DiamondGround(52, 54, 64);
const QColor DiamondFill(200, 204, 214);
constexpr qreal DiamondWidth = 9.0;
constexpr qreal DiamondHeight = 12.0;

// Back 4: purple and gold checks.
const QColor CheckPurple(104, 28, 150);
const QColor CheckGold(236, 184, 40);
constexpr qreal CheckSize = 7.0;

// Back 5: brown rings on orange.
const QColor RingGround(244, 140, 24);
const QColor RingLine(110, 44, 0);
constexpr qreal RingStep = 6.0;
constexpr qreal RingLineWidth = 2.0;

// Back 6: teal stripes.
const QColor StripeGround(0, 84, 100);
const QColor StripeWide(110, 206, 214);
const QColor StripeThin(255, 255, 255);
constexpr qreal StripeStep = 8.0;
constexpr qreal StripeWideWidth = 3.0;
constexpr qreal StripeThinWidth = 1.0;

// Place marks, drawn on the table without a card under them.
const QRectF MarkOutlineRect(1.5, 1.5, CardWidth - 3.0, CardHeight - 3.0);
const QColor MarkOutline(255, 255, 255, 210);
const QColor MarkInnerFill(255, 255, 255, 40);
constexpr qreal MarkOutlineWidth = 2.0;
const QPointF MarkCentre(CardWidth / 2.0, CardHeight / 2.0);
const QColor MarkHalo(255, 255, 255, 235);
const QColor TurnRing(40, 220, 60);
constexpr qreal TurnRingRadius = 17.0;
constexpr qreal TurnRingHaloWidth = 9.0;
constexpr qreal TurnRingWidth = 5.0;
const QColor UsedUpCross(220, 16, 16);
constexpr qreal UsedUpHalfSize = 15.0;
constexpr qreal UsedUpHaloWidth = 10.0;
constexpr qreal UsedUpWidth = 6.0;

// Card n runs clubs, diamonds, hearts, spades, each from Ace (1) to King (13).
int suitOf(int card) { return (card - 1) / ValuesPerSuit + 1; }
// Both helpers need a card from 1 to 52, which CardArt checks before it asks for a face. Card 14
// gives 13 / 13 + 1 = 2 and 13 % 13 + 1 = 1, the Ace of diamonds; card 52 gives suit 4, value 13.
int valueOf(int card) { return (card - 1) % ValuesPerSuit + 1; }
bool isRed(int suit) { return suit == 2 || suit == 3; }

QPainterPath cardShape()
{
    QPainterPath path;
    // The stroke straddles its path, so an outline set in by half the pen's width paints from 0 to
    // 1 and none of it is cut off at the edge of the canvas.
    const qreal half = CardEdgeWidth / 2;
    path.addRoundedRect(CardRect.adjusted(half, half, -half, -half), CardCornerRadius,
                        CardCornerRadius);
    return path;
}

void paintCardPaper(QPainter& p)
{
    p.setPen(QPen(CardEdgeColour, CardEdgeWidth));
    p.setBrush(CardPaper);
    p.drawPath(cardShape());
}

// Maps the unit square onto a square of the given size around the centre and fills the suit's
// shape there with the painter's brush. Callers switch the pen off first: the scale applies to its
// width too, so a pen 1 wide would stroke 32 wide on the centre suit.
void paintSuit(QPainter& p, int suit, const QPointF& centre, qreal size)
{
    p.save();
    p.translate(centre.x() - size / 2, centre.y() - size / 2);
    p.scale(size, size);
    p.drawPath(symbols::suitShape(suit));
    p.restore();
}

QString rankText(int value)
{
    static const char* const ranks[ValuesPerSuit] = {"A", "2", "3",  "4", "5", "6", "7",
                                                     "8", "9", "10", "J", "Q", "K"};
    return QLatin1String(ranks[value - 1]);
}

// Rank over a small suit, top left; the card is turned half round for the other corner.
void paintCorner(QPainter& p, int card, const QFont& font)
{
    const int suit = suitOf(card);
    const QRectF rankBox(PlainCornerInset, PlainCornerInset, PlainRankBoxWidth, PlainRankPixels);
    p.setFont(font);
    p.drawText(rankBox, Qt::AlignHCenter | Qt::AlignTop, rankText(valueOf(card)));
    // The text needed the caller's pen, but the suit must have none. The pen stays off afterwards,
    // so plainFace saves and restores the painter round each corner.
    p.setPen(Qt::NoPen);
    // The rank box spans y 3 to 15 around x 10, so the suit is centred on (10, 20.5) and its
    // square starts at y 16, 1 below the box.
    const QPointF suitCentre(rankBox.center().x(),
                             rankBox.bottom() + 1.0 + PlainCornerSuitSize / 2);
    paintSuit(p, suit, suitCentre, PlainCornerSuitSize);
}

// Back patterns, painted inside the panel (already clipped to it).
void paintNavyDashes(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, NavyGround);
    p.setPen(Qt::NoPen);
    p.setBrush(NavyDash);
    int row = 0;
    for (qreal y = panel.top() + 1; y < panel.bottom(); y += NavyStepY, ++row) {
        const qreal shift = (row % 2) ? NavyStepX / 2 : 0.0;
        // Starting a step left of the panel lets a shifted row begin with a dash cut by the edge:
        // with the panel's left at 4, odd rows start at 4 - 5 + 2.5 = 1.5 and that dash reaches
        // 4.5.
        for (qreal x = panel.left() - NavyStepX + shift; x < panel.right(); x += NavyStepX)
            p.drawEllipse(QRectF(x, y, NavyDashLength, NavyDashHeight));
    }
}

void paintLattice(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, LatticeGround);
    p.setPen(QPen(LatticeLine, LatticeLineWidth));
    const qreal span = panel.width() + panel.height();
    // The first line starts a panel height to the left because, falling right at 45 degrees, it
    // just reaches the bottom left corner. The lines falling left start a further panel height to
    // the right, which covers the bottom right corner in the same way.
    for (qreal d = -panel.height(); d < panel.width() + LatticeStep; d += LatticeStep) {
        const qreal x = panel.left() + d;
        p.drawLine(QPointF(x, panel.top()), QPointF(x + span, panel.top() + span));
        p.drawLine(QPointF(x + panel.height(), panel.top()),
                   QPointF(x + panel.height() - span, panel.top() + span));
    }
}

void paintDiamonds(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, DiamondGround);
    p.setPen(Qt::NoPen);
    p.setBrush(DiamondFill);
    const QPointF centre = panel.center();
    // Tiles laid out from the centre so the pattern sits symmetrically in the panel.
    const int across = int(panel.width() / DiamondWidth) / 2 + 1;
    // The extra tile is needed because the divisions truncate: 88 / 12 gives 7, half of that 3,
    // and 3 tiles beyond the middle one would reach only 42 of the 44 from centre to edge. With 4
    // the pattern runs past the panel.
    const int down = int(panel.height() / DiamondHeight) / 2 + 1;
    for (int j = -down; j <= down; ++j) {
        for (int i = -across; i <= across; ++i) {
            const QPointF c(centre.x() + i * DiamondWidth, centre.y() + j * DiamondHeight);
            const qreal w = DiamondWidth / 2, h = DiamondHeight / 2;
            p.drawPolygon(QPolygonF(
                {{c.x(), c.y() - h}, {c.x() + w, c.y()}, {c.x(), c.y() + h}, {c.x() - w, c.y()}}));
        }
    }
}

void paintChecks(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, CheckPurple);
    const QPointF centre = panel.center();
    const int across = int(panel.width() / CheckSize) / 2 + 1;
    const int down = int(panel.height() / CheckSize) / 2 + 1;
    for (int j = -down; j <= down; ++j) {
        for (int i = -across; i <= across; ++i) {
            // Squares with an even sum stay the purple ground. The test is against 0 because a
            // negative odd sum leaves a remainder of -1, not 1.
            if ((i + j) % 2 == 0) continue;
            p.fillRect(QRectF(centre.x() + (i - 0.5) * CheckSize,
                              centre.y() + (j - 0.5) * CheckSize, CheckSize, CheckSize),
                       CheckGold);
        }
    }
}

void paintRings(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, RingGround);
    p.setPen(QPen(RingLine, RingLineWidth));
    // paintCardPaper left its white brush set; with it each larger ring would paint over the
    // smaller ones already drawn.
    p.setBrush(Qt::NoBrush);
    // Half the diagonal is the distance from the centre to a corner: about 54.1 for a panel of 63
    // by 88, so the radii run 3, 9 and so on up to 51.
    const qreal reach = std::hypot(panel.width(), panel.height()) / 2;
    for (qreal r = RingStep / 2; r < reach; r += RingStep) p.drawEllipse(panel.center(), r, r);
}

void paintStripes(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, StripeGround);
    // Going back from the centre by whole steps puts a wide stripe on the centre line: 35.5 - 8 *
    // 8 = -28.5, well left of the panel's edge at 4.
    const qreal start = panel.center().x() - StripeStep * std::ceil(panel.width() / StripeStep);
    for (qreal x = start; x < panel.right(); x += StripeStep) {
        p.fillRect(QRectF(x - StripeWideWidth / 2, panel.top(), StripeWideWidth, panel.height()),
                   StripeWide);
        const qreal thin = x + StripeStep / 2;
        p.fillRect(QRectF(thin - StripeThinWidth / 2, panel.top(), StripeThinWidth, panel.height()),
                   StripeThin);
    }
}

}  // namespace

QImage CardPainter::canvas(qreal dpr)
{
    // Sizes are rounded to whole pixels: at a ratio of 1.5 the 71 by 96 card becomes 107 by 144.
    // The ratio must be positive and finite, as CardArt makes it beforehand.
    QImage image(qRound(CardWidth * dpr), qRound(CardHeight * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new image's memory is uninitialised. Clearing it also keeps the area outside the rounded
    // corners see-through.
    image.fill(Qt::transparent);
    return image;
}

void CardPainter::beginPainting(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage CardPainter::plainFace(int card, qreal dpr)
{
    QImage image = canvas(dpr);
    QPainter p(&image);
    beginPainting(p);
    paintCardPaper(p);

    const QColor ink = isRed(suitOf(card)) ? PlainRed : PlainBlack;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(PlainRankPixels);
    // "10" is two digits wide; squeeze it into the same corner.
    if (valueOf(card) == 10) font.setStretch(QFont::Condensed);

    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            // A half turn about the card's centre: (x, y) lands on (71 - x, 96 - y), so the corner
            // inset at (3, 3) goes to (68, 93).
            p.translate(CardWidth, CardHeight);
            p.rotate(180);
        }
        p.setPen(ink);
        p.setBrush(ink);
        paintCorner(p, card, font);
        p.restore();
    }
    // The last restore brought back the paper's edge pen and white brush, so the ink has to be set
    // again for the centre suit.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    paintSuit(p, suitOf(card), CardRect.center(), PlainCentreSuitSize);
    return image;
}

QImage CardPainter::back(int design, qreal dpr)
{
    QImage image = canvas(dpr);
    QPainter p(&image);
    beginPainting(p);
    paintCardPaper(p);

    const QRectF panel = CardRect.adjusted(BackBorder, BackBorder, -BackBorder, -BackBorder);
    QPainterPath panelShape;
    panelShape.addRoundedRect(panel, BackPanelRadius, BackPanelRadius);
    p.save();
    // The patterns run over the panel's edges; the clip keeps them off the white border and rounds
    // the panel's corners.
    p.setClipPath(panelShape);
    switch (design) {
        case 1: paintNavyDashes(p, panel); break;
        case 2: paintLattice(p, panel); break;
        case 3: paintDiamonds(p, panel); break;
        case 4: paintChecks(p, panel); break;
        case 5: paintRings(p, panel); break;
        // Design 6, and any number without a case of its own, gets the stripes.
        default: paintStripes(p, panel); break;
    }
    p.restore();
    return image;
}

QImage CardPainter::mark(int mark, qreal dpr)
{
    QImage image = canvas(dpr);
    QPainter p(&image);
    beginPainting(p);
    p.setPen(QPen(MarkOutline, MarkOutlineWidth));
    p.setBrush(MarkInnerFill);
    p.drawRoundedRect(MarkOutlineRect, CardCornerRadius, CardCornerRadius);
    // Without this the ring below would be filled with a second layer of translucent white.
    p.setBrush(Qt::NoBrush);

    // EmptyPlace matches neither branch and keeps the bare outline.
    if (mark == StockTurnable) {
        // A ring, white-edged so it stands out from the green table.
        p.setPen(QPen(MarkHalo, TurnRingHaloWidth));
        p.drawEllipse(MarkCentre, TurnRingRadius, TurnRingRadius);
        p.setPen(QPen(TurnRing, TurnRingWidth));
        p.drawEllipse(MarkCentre, TurnRingRadius, TurnRingRadius);
    } else if (mark == StockUsedUp) {
        const QPointF a(UsedUpHalfSize, UsedUpHalfSize), b(UsedUpHalfSize, -UsedUpHalfSize);
        // Both halo strokes go down before either red one. Drawn one diagonal at a time, the
        // second halo would cut across the first red stroke.
        for (const auto& [colour, width] :
             {std::pair{MarkHalo, UsedUpHaloWidth}, std::pair{UsedUpCross, UsedUpWidth}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(MarkCentre - a, MarkCentre + a);
            p.drawLine(MarkCentre - b, MarkCentre + b);
        }
    }
    return image;
}

}  // namespace cardlib
