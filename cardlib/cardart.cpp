// Card pictures. Faces come from the Standard SVG deck when it can be read and are drawn plainly
// otherwise; backs and place marks are the library's own. Every picture is rendered once per
// device pixel ratio and kept, so painting a table only blits cached pixmaps.
#include "cardart.h"

#include <QImage>
#include <QPainter>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include "cardlib.h"
#include "cardpainter.h"
#include "deck_p.h"
#include "platform_p.h"

namespace cardlib {

namespace {

constexpr int MarkCount = 3;

// Pixel ratios outside this range are taken as 1 (nonsense) or clamped (absurd memory use).
constexpr qreal MaxDpr = 8.0;

qreal saneDpr(qreal dpr)
{
    if (!(dpr > 0) || !std::isfinite(dpr)) return 1.0;
    return qMin(dpr, MaxDpr);
}

QRectF logicalRect(const QImage& image) { return QRectF(QPointF(), image.deviceIndependentSize()); }

QImage deckImage(const Deck& deck, const QString& name, qreal dpr)
{
    QImage image = CardPainter::canvas(dpr);
    QPainter p(&image);
    CardPainter::beginPainting(p);
    // The picture covers the whole card.
    deck.render(p, name, logicalRect(image));
    return image;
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
        // The marks composed onto each table colour they were asked on.
        std::deque<std::pair<QRgb, std::array<CardPicture, MarkCount>>> marksOn;  // never moved
        CardPicture blank;
    };

    QString path = defaultDeckPath();
    std::unique_ptr<Deck> renderer;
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
    Deck* deck()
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
        QString problem;
        std::unique_ptr<Deck> candidate = Deck::open(path, &problem);
        if (!candidate) return problem;
        for (int card = 1; card <= CardCount; ++card) {
            const QString name = Deck::cardPicture(card);
            if (!candidate->has(name)) return QStringLiteral("has no card \"%1\"").arg(name);
        }
        hasBack = candidate->has(Deck::backPicture());
        renderer = std::move(candidate);
        return {};
    }

    const CardPicture& blank(Bank& b)
    {
        if (b.blank.pixmap.isNull())
            b.blank.pixmap = QPixmap::fromImage(CardPainter::canvas(b.dpr));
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
        const Deck* renderer = d->deck();
        slot =
            CardPicture::fromImage(renderer ? deckImage(*renderer, Deck::cardPicture(card), b.dpr)
                                            : CardPainter::plainFace(card, b.dpr));
    }
    return slot;
}

const CardPicture& CardArt::backPicture(int design, qreal dpr)
{
    Impl::Bank& b = d->bank(dpr);
    if (design < 1 || design > BackDesigns) return d->blank(b);
    CardPicture& slot = b.backs[design - 1];
    if (slot.pixmap.isNull()) {
        const Deck* renderer = design == 1 ? d->deck() : nullptr;
        slot = CardPicture::fromImage(renderer && d->hasBack
                                          ? deckImage(*renderer, Deck::backPicture(), b.dpr)
                                          : CardPainter::back(design, b.dpr));
    }
    return slot;
}

const QPixmap& CardArt::mark(int mark, qreal dpr)
{
    Impl::Bank& b = d->bank(dpr);
    if (mark < 1 || mark > MarkCount) return d->blank(b).pixmap;
    QPixmap& slot = b.marks[mark - 1];
    if (slot.isNull()) slot = QPixmap::fromImage(CardPainter::mark(mark, b.dpr));
    return slot;
}

const CardPicture& CardArt::markOn(int mark, QColor table, qreal dpr)
{
    Impl::Bank& b = d->bank(dpr);
    if (mark < 1 || mark > MarkCount) return d->blank(b);
    const QRgb colour = table.rgba();
    auto on = std::find_if(b.marksOn.begin(), b.marksOn.end(),
                           [colour](const auto& entry) { return entry.first == colour; });
    auto& marks = on != b.marksOn.end()
                      ? on->second
                      : b.marksOn.emplace_back(colour, std::array<CardPicture, MarkCount>()).second;
    CardPicture& slot = marks[std::size_t(mark - 1)];
    if (slot.pixmap.isNull()) {
        const QPixmap& drawn = this->mark(mark, dpr);
        QImage image(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(drawn.devicePixelRatio());
        image.fill(table);
        QPainter painter(&image);
        painter.drawPixmap(QPoint(), drawn);
        painter.end();
        slot = CardPicture::fromImage(image);
    }
    return slot;
}

void CardArt::prepareMarks(QColor table, qreal dpr)
{
    for (int m = 1; m <= MarkCount; ++m) markOn(m, table, dpr);
}

bool CardArt::hasBack(int design, qreal dpr)
{
    const Impl::Bank& b = d->bank(dpr);
    return design >= 1 && design <= BackDesigns && !b.backs[design - 1].pixmap.isNull();
}

bool CardArt::hasMarkOn(int mark, QColor table, qreal dpr)
{
    const Impl::Bank& b = d->bank(dpr);
    if (mark < 1 || mark > MarkCount) return false;
    const QRgb colour = table.rgba();
    return std::any_of(b.marksOn.begin(), b.marksOn.end(), [&](const auto& entry) {
        return entry.first == colour && !entry.second[std::size_t(mark - 1)].pixmap.isNull();
    });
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
