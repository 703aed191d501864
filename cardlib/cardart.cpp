// Card pictures. Faces come from the Standard SVG deck when it can be read and are drawn plainly
// otherwise; backs and place marks are drawn here. Every picture is rendered once per device
// pixel ratio and kept, so painting a table only blits cached pixmaps.
#include "cardart.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgRenderer>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "cardlib.h"
#include "suitshape.h"

namespace cardlib {

namespace {

const QString DefaultDeckPath = QStringLiteral("/usr/share/carddecks/svg-standard/standard.svgz");

constexpr int SuitCount = 4;
constexpr int ValuesPerSuit = 13;
constexpr int MarkCount = 3;

// Pixel ratios outside this range are taken as 1 (nonsense) or clamped (absurd memory use).
constexpr qreal MaxDpr = 8.0;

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
int valueOf(int card) { return (card - 1) % ValuesPerSuit + 1; }
bool isRed(int suit) { return suit == 2 || suit == 3; }

QString elementId(int card)
{
    static const char* const suits[SuitCount] = {"club", "diamond", "heart", "spade"};
    static const char* const courts[3] = {"jack", "queen", "king"};
    const int value = valueOf(card);
    const QString suit = QLatin1String(suits[suitOf(card) - 1]);
    if (value > 10) return QLatin1String(courts[value - 11]) + QLatin1Char('_') + suit;
    return QString::number(value) + QLatin1Char('_') + suit;
}

// Holds back the SVG module's messages while it exists; everything else passes on.
class QuietSvg {
public:
    QuietSvg() { previous = qInstallMessageHandler(&QuietSvg::handle); }
    ~QuietSvg() { qInstallMessageHandler(previous); }
    QuietSvg(const QuietSvg&) = delete;
    QuietSvg& operator=(const QuietSvg&) = delete;

private:
    static inline QtMessageHandler previous = nullptr;
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && qstrcmp(context.category, "qt.svg") == 0) return;
        if (previous) previous(type, context, text);
    }
};

qreal saneDpr(qreal dpr)
{
    if (!(dpr > 0) || !std::isfinite(dpr)) return 1.0;
    return qMin(dpr, MaxDpr);
}

// A transparent card-sized canvas at the given ratio; paint it in logical coordinates.
QImage canvas(qreal dpr)
{
    QImage image(qRound(CardWidth * dpr), qRound(CardHeight * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

QRectF logicalRect(const QImage& image) { return QRectF(QPointF(), image.deviceIndependentSize()); }

void beginPainting(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterPath cardShape()
{
    QPainterPath path;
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
    p.setPen(Qt::NoPen);
    const QPointF suitCentre(rankBox.center().x(),
                             rankBox.bottom() + 1.0 + PlainCornerSuitSize / 2);
    paintSuit(p, suit, suitCentre, PlainCornerSuitSize);
}

QImage plainFace(int card, qreal dpr)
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
            p.translate(CardWidth, CardHeight);
            p.rotate(180);
        }
        p.setPen(ink);
        p.setBrush(ink);
        paintCorner(p, card, font);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    paintSuit(p, suitOf(card), CardRect.center(), PlainCentreSuitSize);
    return image;
}

QImage deckImage(QSvgRenderer& renderer, const QString& id, qreal dpr)
{
    QImage image = canvas(dpr);
    QPainter p(&image);
    beginPainting(p);
    // Rendering by id maps the element's own bounds (its transform included, its parents'
    // left out) onto the target, which is the whole card.
    renderer.render(&p, id, logicalRect(image));
    return image;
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
        for (qreal x = panel.left() - NavyStepX + shift; x < panel.right(); x += NavyStepX)
            p.drawEllipse(QRectF(x, y, NavyDashLength, NavyDashHeight));
    }
}

void paintLattice(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, LatticeGround);
    p.setPen(QPen(LatticeLine, LatticeLineWidth));
    const qreal span = panel.width() + panel.height();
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
    p.setBrush(Qt::NoBrush);
    const qreal reach = std::hypot(panel.width(), panel.height()) / 2;
    for (qreal r = RingStep / 2; r < reach; r += RingStep) p.drawEllipse(panel.center(), r, r);
}

void paintStripes(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, StripeGround);
    const qreal start = panel.center().x() - StripeStep * std::ceil(panel.width() / StripeStep);
    for (qreal x = start; x < panel.right(); x += StripeStep) {
        p.fillRect(QRectF(x - StripeWideWidth / 2, panel.top(), StripeWideWidth, panel.height()),
                   StripeWide);
        const qreal thin = x + StripeStep / 2;
        p.fillRect(QRectF(thin - StripeThinWidth / 2, panel.top(), StripeThinWidth, panel.height()),
                   StripeThin);
    }
}

QImage paintedBack(int design, qreal dpr)
{
    QImage image = canvas(dpr);
    QPainter p(&image);
    beginPainting(p);
    paintCardPaper(p);

    const QRectF panel = CardRect.adjusted(BackBorder, BackBorder, -BackBorder, -BackBorder);
    QPainterPath panelShape;
    panelShape.addRoundedRect(panel, BackPanelRadius, BackPanelRadius);
    p.save();
    p.setClipPath(panelShape);
    switch (design) {
        case 1: paintNavyDashes(p, panel); break;
        case 2: paintLattice(p, panel); break;
        case 3: paintDiamonds(p, panel); break;
        case 4: paintChecks(p, panel); break;
        case 5: paintRings(p, panel); break;
        default: paintStripes(p, panel); break;
    }
    p.restore();
    return image;
}

QImage markImage(int mark, qreal dpr)
{
    QImage image = canvas(dpr);
    QPainter p(&image);
    beginPainting(p);
    p.setPen(QPen(MarkOutline, MarkOutlineWidth));
    p.setBrush(MarkInnerFill);
    p.drawRoundedRect(MarkOutlineRect, CardCornerRadius, CardCornerRadius);
    p.setBrush(Qt::NoBrush);

    if (mark == StockTurnable) {
        // A ring, white-edged so it stands out from the green table.
        p.setPen(QPen(MarkHalo, TurnRingHaloWidth));
        p.drawEllipse(MarkCentre, TurnRingRadius, TurnRingRadius);
        p.setPen(QPen(TurnRing, TurnRingWidth));
        p.drawEllipse(MarkCentre, TurnRingRadius, TurnRingRadius);
    } else if (mark == StockUsedUp) {
        const QPointF a(UsedUpHalfSize, UsedUpHalfSize), b(UsedUpHalfSize, -UsedUpHalfSize);
        for (const auto& [colour, width] :
             {std::pair{MarkHalo, UsedUpHaloWidth}, std::pair{UsedUpCross, UsedUpWidth}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(MarkCentre - a, MarkCentre + a);
            p.drawLine(MarkCentre - b, MarkCentre + b);
        }
    }
    return image;
}

// True when every pixel outside the four corner squares is opaque.
bool hasOpaqueBody(const QImage& image)
{
    const int corner = int(std::floor(CardCornerSize * image.devicePixelRatio()));
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool cornerRow = y < corner || y >= h - corner;
        for (int x = cornerRow ? corner : 0, end = cornerRow ? w - corner : w; x < end; ++x) {
            if (qAlpha(line[x]) != 255) return false;
        }
    }
    return true;
}

// The columns of each row that are opaque from the first opaque pixel to the last; none where
// a pixel between them is not.
std::vector<CardPicture::OpaqueRun> opaqueRunsOf(const QImage& image)
{
    std::vector<CardPicture::OpaqueRun> runs(std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0, last = image.width();
        while (first < last && qAlpha(line[first]) != 255) ++first;
        while (last > first && qAlpha(line[last - 1]) != 255) --last;
        if (std::all_of(line + first, line + last, [](QRgb c) { return qAlpha(c) == 255; }))
            runs[std::size_t(y)] = {first, last};
    }
    return runs;
}

CardPicture pictureOf(const QImage& image)
{
    CardPicture picture;
    picture.pixmap = QPixmap::fromImage(image);
    picture.opaqueBody = hasOpaqueBody(image);
    const QImage shared = picture.pixmap.toImage();
    if (picture.opaqueBody && shared.format() == QImage::Format_ARGB32_Premultiplied) {
        picture.image = shared;
        picture.opaqueRuns = opaqueRunsOf(shared);
    }
    return picture;
}

}  // namespace

struct CardArt::Impl {
    // Everything rendered at one device pixel ratio. Banks are never moved once made, so the
    // references handed out stay valid until the cache is emptied.
    struct Bank {
        qreal dpr;
        std::array<CardPicture, CardCount> faces;
        std::array<CardPicture, BackDesigns> backs;
        std::array<QPixmap, MarkCount> marks;
        CardPicture blank;
    };

    QString path = DefaultDeckPath;
    std::unique_ptr<QSvgRenderer> renderer;
    bool deckLoaded = false;  // a load was tried for the current path
    bool hasBack = false;
    std::vector<std::unique_ptr<Bank>> banks;
    Bank* lastBank = nullptr;

    Bank& bank(qreal dpr)
    {
        dpr = saneDpr(dpr);
        if (lastBank && lastBank->dpr == dpr) return *lastBank;
        for (const auto& b : banks) {
            if (b->dpr == dpr) return *(lastBank = b.get());
        }
        banks.push_back(std::make_unique<Bank>());
        lastBank = banks.back().get();
        lastBank->dpr = dpr;
        return *lastBank;
    }

    // The deck's renderer, read on first use; null when the deck cannot be used.
    QSvgRenderer* deck()
    {
        if (deckLoaded) return renderer.get();
        deckLoaded = true;
        // Tried once per deck path, so this is the only warning until the path is set again.
        const QString problem = loadDeck();
        if (!problem.isEmpty())
            qWarning("Card deck %s %s; drawing plain card faces.", qPrintable(path),
                     qPrintable(problem));
        return renderer.get();
    }

    // Reads the deck and checks it has every card; returns what is wrong with it, if anything.
    QString loadDeck()
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be opened");
        file.close();
        std::unique_ptr<QSvgRenderer> candidate;
        {
            // The SVG module's own complaints would be warnings of their own; ours says it all.
            const QuietSvg quiet;
            candidate = std::make_unique<QSvgRenderer>(path);
        }
        if (!candidate->isValid()) return QStringLiteral("is not a readable SVG file");
        for (int card = 1; card <= CardCount; ++card) {
            const QString id = elementId(card);
            if (!candidate->elementExists(id) || candidate->boundsOnElement(id).isEmpty())
                return QStringLiteral("has no card \"%1\"").arg(id);
        }
        const QString backId = QStringLiteral("back");
        hasBack = candidate->elementExists(backId) && !candidate->boundsOnElement(backId).isEmpty();
        renderer = std::move(candidate);
        return {};
    }

    const CardPicture& blank(Bank& b)
    {
        if (b.blank.pixmap.isNull()) b.blank.pixmap = QPixmap::fromImage(canvas(b.dpr));
        return b.blank;
    }
};

CardArt& CardArt::instance()
{
    static CardArt art;
    return art;
}

// The Impl is deliberately never freed: its pixmaps must not be destroyed after the
// application object, and this object lives until the program ends.
CardArt::CardArt() : d(new Impl) {}

const QPixmap& CardArt::face(int card, qreal dpr) { return facePicture(card, dpr).pixmap; }

const QPixmap& CardArt::back(int design, qreal dpr) { return backPicture(design, dpr).pixmap; }

const CardPicture& CardArt::facePicture(int card, qreal dpr)
{
    Impl::Bank& b = d->bank(dpr);
    if (card < 1 || card > CardCount) return d->blank(b);
    CardPicture& slot = b.faces[card - 1];
    if (slot.pixmap.isNull()) {
        QSvgRenderer* renderer = d->deck();
        slot = pictureOf(renderer ? deckImage(*renderer, elementId(card), b.dpr)
                                  : plainFace(card, b.dpr));
    }
    return slot;
}

const CardPicture& CardArt::backPicture(int design, qreal dpr)
{
    Impl::Bank& b = d->bank(dpr);
    if (design < 1 || design > BackDesigns) return d->blank(b);
    CardPicture& slot = b.backs[design - 1];
    if (slot.pixmap.isNull()) {
        QSvgRenderer* renderer = design == 1 ? d->deck() : nullptr;
        slot =
            pictureOf(renderer && d->hasBack ? deckImage(*renderer, QStringLiteral("back"), b.dpr)
                                             : paintedBack(design, b.dpr));
    }
    return slot;
}

const QPixmap& CardArt::mark(int mark, qreal dpr)
{
    Impl::Bank& b = d->bank(dpr);
    if (mark < 1 || mark > MarkCount) return d->blank(b).pixmap;
    QPixmap& slot = b.marks[mark - 1];
    if (slot.isNull()) slot = QPixmap::fromImage(markImage(mark, b.dpr));
    return slot;
}

bool CardArt::prepareNext(qreal dpr)
{
    if (!d->deckLoaded) {
        d->deck();
        return true;
    }
    Impl::Bank& b = d->bank(dpr);
    for (int design = 1; design <= BackDesigns; ++design) {
        if (b.backs[design - 1].pixmap.isNull()) return !backPicture(design, dpr).pixmap.isNull();
    }
    for (int m = 1; m <= MarkCount; ++m) {
        if (b.marks[m - 1].isNull()) return !mark(m, dpr).isNull();
    }
    for (int card = 1; card <= CardCount; ++card) {
        if (b.faces[card - 1].pixmap.isNull()) return !facePicture(card, dpr).pixmap.isNull();
    }
    return false;
}

bool CardArt::isPrepared(qreal dpr)
{
    const Impl::Bank& b = d->bank(dpr);
    const auto missing = [](const CardPicture& p) { return p.pixmap.isNull(); };
    return d->deckLoaded && std::none_of(b.backs.begin(), b.backs.end(), missing) &&
           std::none_of(b.faces.begin(), b.faces.end(), missing) &&
           std::none_of(b.marks.begin(), b.marks.end(),
                        [](const QPixmap& p) { return p.isNull(); });
}

void CardArt::setDeckPath(const QString& path)
{
    d->path = path;
    d->renderer.reset();
    d->deckLoaded = false;
    d->hasBack = false;
    d->banks.clear();
    d->lastBank = nullptr;
}

QString CardArt::deckPath() const { return d->path; }

bool CardArt::deckAvailable() { return d->deck() != nullptr; }

}  // namespace cardlib
