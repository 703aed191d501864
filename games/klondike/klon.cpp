/*
 * Plays a three-card-turn Klondike with the mouse: it deals, turns the stock, drags single cards
 * or blocks, and draws the table from pile records. PileCount, PileCards and CardPlace describe
 * the same layout from two sides, by pile and by card, so a move has to update all three along
 * with the blocked flags. A press picks what may move, a move starts a block, and the release
 * tests the drop and commits it or sends the cards back. Drag state and DealIndex live in the
 * shared app namespace, so they are reset on load and whenever a drag is abandoned.
 */
#include "klon.h"

#include <QPainter>
#include <QPoint>
#include <QWidget>
#include <map>

#include "cardart.h"
#include "cardlib.h"
#include "rules.h"
#include "shared.h"
#include "table.h"

namespace {

using namespace cardlib;

constexpr QColor SuitRed(220, 0, 0);
constexpr QColor SuitBlack(0, 0, 0);
constexpr qreal SuitMargin = 1.0;  // green edge around a suit picture

constexpr int Ace = 1;
constexpr int King = 13;
// The most cards one press turns; fewer come when the stock runs out first.
constexpr int TurnPerClick = 3;

constexpr QPoint StockPlace(10, 10);
constexpr QPoint WastePlace(95, 13);
constexpr int FoundationY = 10;
// Vertical distance between neighbouring cards of a column. Hit areas and drops rely on it too:
// the first card of a column lies at 120 + 16 = 136, which is also KingTop.
constexpr int FanStep = 16;

// A press here with no card under it turns the stock.
constexpr int StockLeft = 10, StockRight = 85, StockTop = 10, StockBottom = 110;
// A King released here may go to an empty column.
constexpr int KingLeft = 10, KingRight = 560, KingTop = 136, KingBottom = 230;
// An Ace released here may go to its own empty foundation.
constexpr int AceLeft = 250, AceRight = 560, AceTop = 10, AceBottom = 105;

// Columns and foundations repeat every 80 pixels, so ranges of 0 to 70 never overlap. The first
// column takes x 10 to 80, the second 90 to 160, and 81 to 89 belongs to neither.
constexpr int ColumnWidth = 70;  // the hit range of a column or foundation, bounds included

// One suit picture: the object name Load finds it by, the suit whose shape is drawn, its colour,
// and its left edge and size on the table. The top edge is shared, SuitPictureY.
struct SuitPictureEntry {
    const char* name;
    int suit;
    bool red;
    int x;
    int width, height;
};
// Ordered by suit from left to right, one under each foundation: suit 1 at x 278 falls within its
// foundation's range of 250 to 320.
constexpr SuitPictureEntry SuitPictures[] = {
    {"Image4", 1, false, 278, 16, 18},
    {"Image2", 2, true, 358, 16, 17},
    {"Image3", 3, true, 438, 15, 16},
    {"Image1", 4, false, 518, 18, 17},
};
constexpr int SuitPictureY = 106;

// A suit symbol on the table's green, under its foundation. Painted as a shape, so it stays
// crisp at every device pixel ratio.
class SuitPicture : public QWidget {
public:
    // The parent deletes the widget. Geometry is not set here but in Load.
    SuitPicture(const SuitPictureEntry& entry, QWidget* parent) : QWidget(parent), entry_(entry)
    {
        // Load looks the widget up by this name, so the two must agree.
        setObjectName(QString::fromLatin1(entry.name));
        // Presses on the picture go through to the table beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Qt then skips erasing the background, which holds only as long as paintEvent fills the
        // whole rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), TableGreen);
        p.setRenderHint(QPainter::Antialiasing);
        // Moving before scaling keeps the margin in widget pixels. A picture of 16 by 18 leaves 14
        // by 16 for the shape, one unit of the path being stretched to that size.
        p.translate(SuitMargin, SuitMargin);
        p.scale(width() - 2 * SuitMargin, height() - 2 * SuitMargin);
        // An outline would be scaled along with the shape and swell its edge.
        p.setPen(Qt::NoPen);
        p.setBrush(entry_.red ? SuitRed : SuitBlack);
        p.drawPath(suitShape(entry_.suit));
    }

private:
    SuitPictureEntry entry_;
};

bool isColumn(int pile) { return pile >= Klon::FirstColumn && pile <= Klon::LastColumn; }
bool isFoundation(int pile)
{
    return pile >= Klon::FirstFoundation && pile <= Klon::LastFoundation;
}
// Suits 1 to 4 map to consecutive foundations, and each foundation takes its own suit only.
// checkInvariants relies on the same mapping when it compares the suit with f - 7.
int foundationOfSuit(int suit) { return suit + Klon::FirstFoundation - 1; }
// Left edge of a foundation: 8 gives 80 * 1 + 170 = 250, and 11 gives 490.
int foundationX(int f) { return 80 * (f - 7) + 170; }

// Names a card for the messages of checkInvariants. A suit outside 1 to 4 falls back to "?", so a
// damaged card number can still be reported without reading past the array.
QString describe(int card)
{
    static const char* const suits[] = {"?", "clubs", "diamonds", "hearts", "spades"};
    const int suit = GetCardSuit(card);
    return QStringLiteral("card %1 (%2 of %3)")
        .arg(card)
        .arg(GetCardValue(card))
        .arg(QLatin1String(suits[suit >= 1 && suit <= 4 ? suit : 0]));
}

}  // namespace

Klon::Klon() : GameWindow("Klon")
{
    for (const SuitPictureEntry& entry : SuitPictures) new SuitPicture(entry, tableWidget());
}

// Finds the column by x alone, both edges included; callers check y themselves. Zero means no
// column, as for a release in the gap between two.
int Klon::ColumnAt(int x)
{
    for (int c = FirstColumn; c <= LastColumn; ++c) {
        const int left = placeOf(c, 1).x();
        if (x >= left && x <= left + ColumnWidth) return c;
    }
    return 0;
}

// The single source of card positions for dealing, painting and checking. Depth counts from 1 and
// matters in columns only: column 3 at depth 5 gives (170, 200). Waste and foundation cards lie
// exactly on top of each other. A pile that is neither waste nor column is taken for a foundation.
QPoint Klon::placeOf(int pile, int depth)
{
    if (pile == Waste) return WastePlace;
    if (isColumn(pile)) return QPoint(80 * (pile - 1) + 10, FanStep * depth + 120);
    return QPoint(foundationX(pile), FoundationY);
}

void Klon::Load()
{
    for (const SuitPictureEntry& entry : SuitPictures) {
        if (auto* picture = tableWidget()->findChild<QWidget*>(QString::fromLatin1(entry.name)))
            picture->setGeometry(entry.x, SuitPictureY, entry.width, entry.height);
    }
    PileCount.fill(0);
    // DealIndex is shared: whatever another game left in it must not make a press on the
    // empty stock turn cards before the first deal.
    app::DealIndex = 0;
}

// The order matters: ClearTable needs the old counts and cards to take the last game off the
// table, and NewDeal overwrites both.
void Klon::NewGame()
{
    SetDefaultValues();
    ClearTable();
    NewDeal();
}

// Lays the columns out row by row, then fills the stock with what follows in the deck. DealIndex
// walks the deck here and ends at zero, from where it counts turned stock cards.
void Klon::NewDeal()
{
    using app::DealIndex;
    using app::Deck;
    app::ShuffleDeck();

    DrawSymbol(hWnd(), StockTurnable, StockPlace.x(), StockPlace.y());
    for (int f = FirstFoundation; f <= LastFoundation; ++f)
        DrawSymbol(hWnd(), EmptyPlace, foundationX(f), FoundationY);

    PileCount.fill(0);
    // Every card starts without a place, face up and blocked. Stock cards keep this state until
    // they are turned, which is why TurnStock never sets a face.
    for (int card = 1; card <= CardCount; ++card) {
        CardPlace[card] = Place();
        SetCardStatus(card, -1);
        AdjustCardBlocked(card, -1);
    }

    DealIndex = 0;
    DrawBack(hWnd(), app::CardBack, StockPlace.x(), StockPlace.y());

    // Row r gives one card to each column from r on, so column r gets its last card, the face-up
    // one, at the start of row r. The other cards of the row are face down and blocked.
    for (int r = 1; r <= LastColumn; ++r) {
        for (int c = r; c <= LastColumn; ++c) {
            ++DealIndex;
            const int card = Deck[DealIndex];
            const bool top = r == c;
            // The face is chosen before DealCard puts the card on the table.
            SetCardStatus(card, top ? -1 : 0);
            const QPoint at = placeOf(c, r);
            DealCard(hWnd(), card, at.x(), at.y());
            AdjustCardBlocked(card, top ? 0 : -1);
            CardPlace[card] = {c, r};
            PileCards[r][c] = card;
        }
        // Column r is complete after row r and holds r cards.
        PileCount[r] = r;
    }

    // Continues where the columns stopped: with seven columns 28 cards are gone, so Stock[1] is
    // Deck[29] and is turned first.
    for (int i = 1; i <= StockSize; ++i) {
        ++DealIndex;
        Stock[i] = Deck[DealIndex];
    }

    // From here on DealIndex is the number of stock cards turned in this pass, and StockCount the
    // size of the pass.
    DealIndex = 0;
    StockCount = StockSize;
}

// Empties the records and takes the cards off the table. Removal reads PileCount and PileCards, so
// these are zeroed only afterwards, pile by pile and then the counts.
void Klon::ClearTable()
{
    for (int card = 1; card <= CardCount; ++card) {
        CardPlace[card] = Place();
        AdjustCardBlocked(card, -1);
        SetCardStatus(card, -1);
    }
    for (int pile = 0; pile < Piles; ++pile) {
        for (int depth = PileCount[pile]; depth >= 1; --depth)
            RemoveCard(hWnd(), PileCards[depth][pile]);
        for (int depth = 1; depth <= MaxDepth; ++depth) PileCards[depth][pile] = 0;
    }
    PileCount.fill(0);
    app::DealIndex = 0;
    clearWindow();
}

// Rebuilds the whole picture from the records, changing none of them.
void Klon::Paint()
{
    clearWindow();
    for (int f = FirstFoundation; f <= LastFoundation; ++f)
        DrawSymbol(hWnd(), EmptyPlace, foundationX(f), FoundationY);

    if (StockCount == 0) {
        DrawSymbol(hWnd(), StockUsedUp, StockPlace.x(), StockPlace.y());
    } else {
        DrawSymbol(hWnd(), StockTurnable, StockPlace.x(), StockPlace.y());
        // The back covers the turnable mark while unturned cards remain; with all of them turned,
        // the mark shows that the waste can be turned over.
        if (app::DealIndex != StockCount)
            DrawBack(hWnd(), app::CardBack, StockPlace.x(), StockPlace.y());
    }

    // Bottom card first, so that upper cards cover lower ones.
    for (int pile = 0; pile < Piles; ++pile) {
        for (int depth = 1; depth <= PileCount[pile]; ++depth) {
            const QPoint at = placeOf(pile, depth);
            DealCard(hWnd(), PileCards[depth][pile], at.x(), at.y());
        }
    }
}

// Makes the new top card of a pile playable after one was taken off. Call it once PileCount has
// been lowered, or it frees the card that left. An empty pile is left alone. A face-down card
// stays face down until it is pressed.
void Klon::freeTop(int pile)
{
    if (PileCount[pile] > 0) AdjustCardBlocked(PileCards[PileCount[pile]][pile], 0);
}

// Won once the four foundations together hold all the cards. It runs after every release and
// double-click, whether or not a card moved.
void Klon::winTest()
{
    int home = 0;
    for (int f = FirstFoundation; f <= LastFoundation; ++f) home += PileCount[f];
    if (home == CardCount) GameWon();
}

// Turns up to three cards to the waste. When the pass is used up, the waste first becomes the
// stock again and the same press goes on to turn cards from it; with an empty waste as well, the
// stock is marked used up for good.
void Klon::TurnStock()
{
    using app::DealIndex;
    if (DealIndex == StockCount) {
        if (PileCount[Waste] == 0) {
            StockCount = 0;
            DealIndex = 0;
            DrawSymbol(hWnd(), StockUsedUp, StockPlace.x(), StockPlace.y());
            return;
        }
        // The waste turned over keeps its order: the card turned first comes first again.
        for (int k = PileCount[Waste]; k >= 1; --k) {
            const int card = PileCards[k][Waste];
            RemoveCard(hWnd(), card);
            AdjustCardBlocked(card, -1);
            Stock[k] = card;
        }
        // Cards played off the waste are gone from the next pass: 24 cards with 5 played leave 19.
        // At least one card is left here, so the loop below has something to turn.
        StockCount = PileCount[Waste];
        PileCount[Waste] = 0;
        DealIndex = 0;
        DrawBack(hWnd(), app::CardBack, StockPlace.x(), StockPlace.y());
    }

    for (int round = 1; round <= TurnPerClick; ++round) {
        // Only the top waste card may be played, so the previous one is blocked before it is
        // covered.
        if (PileCount[Waste] > 0) AdjustCardBlocked(PileCards[PileCount[Waste]][Waste], -1);
        ++DealIndex;
        bool last = round == TurnPerClick;
        // The stock can run out before the third card. With 19 cards, six presses turn 18 and the
        // seventh turns one. The mark replaces the back as the last card leaves.
        if (DealIndex == StockCount) {
            DrawSymbol(hWnd(), StockTurnable, StockPlace.x(), StockPlace.y());
            last = true;
        }
        const int card = Stock[DealIndex];
        DealCard(hWnd(), card, WastePlace.x(), WastePlace.y());
        ++PileCount[Waste];
        PileCards[PileCount[Waste]][Waste] = card;
        CardPlace[card] = {Waste, PileCount[Waste]};
        if (last) {
            // Only the last card turned is free; those turned before it in this press stay blocked
            // under it.
            AdjustCardBlocked(card, 0);
            return;
        }
        AdjustCardBlocked(card, -1);
    }
}

// Decides what a press begins: turning the stock, turning up a column card, dragging a free card,
// or waiting for a block to move. A face-down card with others on it starts nothing.
void Klon::MouseDown(Qt::MouseButton button, int x, int y)
{
    using namespace app;
    if (button != Qt::LeftButton) return;
    // A drag whose release never came ends here; its flags must not carry over to the card
    // pressed now, which may be one that is not allowed to move.
    abandonDrag();

    DownX = x;
    DownY = y;
    // Set after abandonDrag, which clears it. DblClick acts only if this is still true.
    pressedHere_ = true;
    DragCard = InitDrag(hWnd(), x, y);
    const bool blocked = GetCardBlocked(DragCard) != 0;

    if (DragCard == 0) {
        Dragging = 0;
        BlockPending = 0;
        AbortDrag();
        if (x >= StockLeft && x <= StockRight && y >= StockTop && y <= StockBottom) TurnStock();
        return;
    }

    // A refused or abandoned drag returns the card, or the block's first card, to this position.
    DragStartX = GetCardX(DragCard);
    DragStartY = GetCardY(DragCard);

    const Place place = CardPlace[DragCard];
    const bool faceUp = GetCardStatus(DragCard) != 0;
    // A column card uncovered by an earlier move is unblocked but still face down. Pressing it
    // turns it up; it has to be taken off and dealt again to show its new face.
    if (!faceUp && !blocked && place.Depth == PileCount[place.Pile]) {
        // Turning a card up takes no drag.
        SetCardStatus(DragCard, -1);
        RemoveCard(hWnd(), DragCard);
        DealCard(hWnd(), DragCard, DragStartX, DragStartY);
        BlockPending = 0;
        AbortDrag();
        return;
    }

    if (faceUp) {
        // A covered face-up card stands for itself and all cards above it. The block is not
        // gathered until the mouse moves, so a plain click leaves it untouched.
        if (blocked) {
            BlockPending = 1;
        } else {
            Dragging = 1;
        }
    } else {
        AbortDrag();
    }
}

void Klon::MouseMove(int x, int y)
{
    using namespace app;
    if (Dragging == 1) {
        DoDrag(hWnd(), x, y);
    } else if (BlockPending == 1) {
        const Place place = CardPlace[DragCard];
        if (place.Pile + place.Depth == 0) {
            AbortDrag();
            return;
        }
        // From the pressed card to the top of the pile: depth 4 in a column of 6 makes a block of
        // 3. BlockPending stays 1 during the drag, so this is rebuilt at each move, with the same
        // result because the piles change only at the drop.
        BlockCount = PileCount[place.Pile] - place.Depth + 1;
        BlockCards.resize(BlockCount);
        for (int k = 0; k < BlockCount; ++k) BlockCards[k] = PileCards[place.Depth + k][place.Pile];
        // Then no card of the block can be a drop target.
        AdjustCardBlocked(BlockCards.back(), -1);
        BlockDrag(hWnd(), BlockCards.data(), BlockCount, x, y);
        BlockDragging = 1;
    }
}

// Ends whichever drag is running. A refused card goes back to where it was pressed, and a block
// that never moved is simply let go.
void Klon::MouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    using namespace app;
    if (Dragging == 1) {
        DropCard = EndDrag(hWnd(), x, y);
        // Nothing may be laid on the waste, so a waste card counts as no target; the release
        // position can still lead to an empty place.
        if (DropCard != 0 && CardPlace[DropCard].Pile == Waste) DropCard = 0;
        if (!dropAccepted(x, y)) ReturnDrag(hWnd(), DragCard, DragStartX, DragStartY);
        Dragging = 0;
    } else if (BlockPending == 1 && BlockDragging == 1) {
        endBlockDrag(x, y);
    } else if (BlockPending == 1) {
        AbortDrag();
        BlockPending = 0;
    }
    winTest();
}

// Tries the card under the release first, then an empty column for a King or an empty foundation
// for an Ace, judged by the mouse position. On success the records and the table are updated and
// true is returned; on false nothing has changed and the caller returns the card.
bool Klon::dropAccepted(int x, int y)
{
    using app::DragCard;
    const int d = DragCard;
    const int t = app::DropCard;
    if (t != 0) {
        const int target = CardPlace[t].Pile;
        // Columns build down in alternating colours, foundations up in suit: a red 6 goes on a
        // black 7, while the 6 of clubs goes on the 5 of clubs.
        const bool onColumn = isColumn(target) && frame::isOtherColourOneLower(d, t);
        const bool onFoundation = isFoundation(target) && frame::isSameSuitOneHigher(d, t);
        if (onColumn || onFoundation) {
            const int source = CardPlace[d].Pile;
            // The counts stay as they are if the card lands on its own pile. Otherwise the target
            // grows first, because its new count is the card's depth.
            if (source != target) ++PileCount[target];
            CardPlace[d] = {target, PileCount[target]};
            if (source != target) --PileCount[source];
            PileCards[PileCount[target]][target] = d;
            const int x0 = GetCardX(t);
            const int y0 = GetCardY(t);
            AdjustCardBlocked(t, -1);
            RemoveCard(hWnd(), d);
            // In a column the card is fanned one step below its target; on a foundation it covers
            // the target exactly.
            DealCard(hWnd(), d, x0, onColumn ? y0 + FanStep : y0);
            freeTop(source);
            return true;
        }
    }

    int placed = 0;
    if (GetCardValue(d) == King && x >= KingLeft && x <= KingRight && y >= KingTop &&
        y <= KingBottom)
        placed = KingToEmptyColumn(x);
    if (GetCardValue(d) == Ace && x >= AceLeft && x <= AceRight && y >= AceTop && y <= AceBottom &&
        !isFoundation(CardPlace[d].Pile))
        placed = AceToFoundation(x);
    return placed != 0;
}

// Drops a block on a column card or, led by a King, on an empty column; otherwise it goes back.
// Only its first card, the lowest, is tested, since the cards above it already follow in order.
// Foundations take no blocks.
void Klon::endBlockDrag(int x, int y)
{
    using namespace app;
    const int d = BlockCards[0];
    int t = EndBlockDrag(hWnd(), BlockCards.data(), BlockCount, x, y);
    if (t != 0 && CardPlace[t].Pile == Waste) t = 0;
    DropCard = t;

    if (t != 0 && isColumn(CardPlace[t].Pile) && frame::isOtherColourOneLower(d, t)) {
        const int target = CardPlace[t].Pile;
        const int source = CardPlace[d].Pile;
        const int depthT = CardPlace[t].Depth;
        PileCount[target] += BlockCount;
        PileCount[source] -= BlockCount;
        freeTop(source);
        AdjustCardBlocked(t, -1);
        const int x0 = GetCardX(t);
        const int y0 = GetCardY(t);
        // The block continues straight above the target card: with the target at depth 4 and three
        // cards, BlockCards 0 to 2 go to depths 5 to 7.
        for (int g = depthT + 1; g <= PileCount[target]; ++g) {
            const int card = BlockCards[g - depthT - 1];
            CardPlace[card] = {target, g};
            PileCards[g][target] = card;
        }
        // Taken off from the top down and dealt from the bottom up, so that upper cards cover
        // lower ones.
        for (int k = BlockCount - 1; k >= 0; --k) RemoveCard(hWnd(), BlockCards[k]);
        for (int k = 1; k <= BlockCount; ++k)
            DealCard(hWnd(), BlockCards[k - 1], x0, y0 + FanStep * k);
    } else {
        int placed = 0;
        if (GetCardValue(d) == King && x >= KingLeft && x <= KingRight && y >= KingTop &&
            y <= KingBottom)
            placed = BlockToEmptyColumn(x);
        if (placed == 0)
            ReturnBlockDrag(hWnd(), BlockCards.data(), BlockCount, DragStartX, DragStartY);
    }

    // The block's top card is the top of its pile again, wherever the block now lies.
    AdjustCardBlocked(BlockCards.back(), 0);
    BlockPending = 0;
    BlockDragging = 0;
}

// Moves the dragged King to the column at x and returns that column, or 0 with nothing changed if
// there is none or it holds cards. The caller has checked the card's value and the height of the
// release.
int Klon::KingToEmptyColumn(int x)
{
    const int k = ColumnAt(x);
    if (k == 0 || PileCount[k] != 0) return 0;
    const int card = app::DragCard;
    const int source = CardPlace[card].Pile;
    PileCount[k] += 1;
    CardPlace[card] = {k, 1};
    PileCount[source] -= 1;
    PileCards[1][k] = card;
    RemoveCard(hWnd(), card);
    const QPoint at = placeOf(k, 1);
    DealCard(hWnd(), card, at.x(), at.y());
    freeTop(source);
    return k;
}

// Moves the dragged Ace to the foundation at x and returns it, or 0 with nothing changed. It must
// be the foundation of the Ace's own suit: at x 340, between 330 and 400, only the Ace of suit 2
// is taken.
int Klon::AceToFoundation(int x)
{
    const int card = app::DragCard;
    int f = 0;
    for (int g = FirstFoundation; g <= LastFoundation; ++g) {
        if (x >= foundationX(g) && x <= foundationX(g) + ColumnWidth) f = g;
    }
    if (f != foundationOfSuit(GetCardSuit(card))) f = 0;
    if (f == 0 || PileCount[f] != 0) return 0;
    const int source = CardPlace[card].Pile;
    PileCount[f] = 1;
    CardPlace[card] = {f, 1};
    PileCount[source] -= 1;
    PileCards[1][f] = card;
    RemoveCard(hWnd(), card);
    DealCard(hWnd(), card, foundationX(f), FoundationY);
    freeTop(source);
    return f;
}

// The block's version of KingToEmptyColumn, with the same return values. The cards take depths 1
// to BlockCount.
int Klon::BlockToEmptyColumn(int x)
{
    using app::BlockCards;
    using app::BlockCount;
    const int k = ColumnAt(x);
    if (k == 0 || PileCount[k] != 0) return 0;
    // Read before the loop below gives the dragged card its new place.
    const int source = CardPlace[app::DragCard].Pile;
    PileCount[k] += BlockCount;
    PileCount[source] -= BlockCount;
    freeTop(source);
    for (int j = 1; j <= BlockCount; ++j) {
        CardPlace[BlockCards[j - 1]] = {k, j};
        PileCards[j][k] = BlockCards[j - 1];
    }
    for (int j = BlockCount - 1; j >= 0; --j) RemoveCard(hWnd(), BlockCards[j]);
    for (int i = 1; i <= BlockCount; ++i) {
        const QPoint at = placeOf(k, i);
        DealCard(hWnd(), BlockCards[i - 1], at.x(), at.y());
    }
    return k;
}

// Sends a free card to its suit's foundation if it is the next one due. The records are updated
// here directly, without the drag routines.
void Klon::DblClick(Qt::MouseButton button, int /*x*/, int /*y*/)
{
    // The double-click acts at the press that began it, DownX and DownY. That press must be
    // this button's, and on this table: a double-click whose first press closed a dialog
    // would act at a press of the game before.
    if (button != Qt::LeftButton || !pressedHere_) return;

    const int card = PointInFreeCard(app::DownX, app::DownY);
    if (card != 0 && !isFoundation(CardPlace[card].Pile) && GetCardBlocked(card) == 0) {
        const int f = foundationOfSuit(GetCardSuit(card));
        const int v = GetCardValue(card);
        const int source = CardPlace[card].Pile;
        bool moved = false;
        // An Ace that is not on a foundation means its foundation is empty, so there is no card
        // beneath to block.
        if (v == Ace) {
            RemoveCard(hWnd(), card);
            DealCard(hWnd(), card, foundationX(f), FoundationY);
            PileCount[f] = 1;
            PileCards[1][f] = card;
            CardPlace[card] = {f, 1};
            // A foundation counts its cards from the Ace up, so its count is also the value on
            // top: with 4 cards it takes the 5.
            moved = true;
        } else if (v == PileCount[f] + 1) {
            AdjustCardBlocked(PileCards[PileCount[f]][f], -1);
            RemoveCard(hWnd(), card);
            DealCard(hWnd(), card, foundationX(f), FoundationY);
            PileCount[f] += 1;
            PileCards[PileCount[f]][f] = card;
            CardPlace[card] = {f, PileCount[f]};
            moved = true;
        }
        if (moved) {
            PileCount[source] -= 1;
            freeTop(source);
        }
    }
    winTest();
}

// Ends a drag without a move. The cards return to where they were pressed, and the piles need no
// repair because only an accepted drop changes them. The block's top card, blocked by MouseMove,
// is freed again.
void Klon::abandonDrag()
{
    using namespace app;
    if (Dragging == 1) {
        EndDrag(hWnd(), DragStartX, DragStartY);
        ReturnDrag(hWnd(), DragCard, DragStartX, DragStartY);
    } else if (BlockPending == 1 && BlockDragging == 1) {
        EndBlockDrag(hWnd(), BlockCards.data(), BlockCount, DragStartX, DragStartY);
        ReturnBlockDrag(hWnd(), BlockCards.data(), BlockCount, DragStartX, DragStartY);
        AdjustCardBlocked(BlockCards.back(), 0);
    } else if (BlockPending == 1) {
        AbortDrag();
    }
    Dragging = 0;
    BlockPending = 0;
    BlockDragging = 0;
    // Whatever comes next (a dialog, a new deal) ends the press a double-click would continue.
    pressedHere_ = false;
}

// Compares the records with each other, with the rules and with the cards on the table. Returns an
// empty string if all agree, otherwise a description of the first mismatch. It changes nothing.
QString Klon::checkInvariants() const
{
    using app::DealIndex;
    const Table* table = hWnd();

    if (app::Dragging == 1 && app::BlockPending == 1)
        return QStringLiteral("a single drag and a block drag at once");
    if (app::BlockDragging == 1 && app::BlockPending != 1)
        return QStringLiteral("a block moves that was never pressed");

    for (int pile = 0; pile < Piles; ++pile) {
        if (PileCount[pile] < 0 || PileCount[pile] > MaxDepth)
            return QStringLiteral("pile %1 counts %2 cards").arg(pile).arg(PileCount[pile]);
    }
    if (StockCount < 0 || StockCount > StockSize || DealIndex < 0 || DealIndex > StockCount)
        return QStringLiteral("stock: %1 of %2 cards turned").arg(DealIndex).arg(StockCount);

    // Unturned stock cards plus all piles must make a full deck: 24 + 28 right after the deal.
    // Turned stock cards are not counted in the stock, as they lie on the waste or were played
    // from it.
    int total = StockCount - DealIndex;
    for (int pile = 0; pile < Piles; ++pile) total += PileCount[pile];
    if (total == 0) {
        // Before the first deal.
        if (!table->cards().empty()) return QStringLiteral("cards on the table before the deal");
        return {};
    }
    if (total != CardCount)
        return QStringLiteral("piles and stock hold %1 cards, not %2").arg(total).arg(CardCount);

    // Indexed by card number from 1; entry 0 stays unused. A count of 0 is a lost card, 2 a
    // duplicate.
    std::array<int, 53> seen{};
    for (int pile = 0; pile < Piles; ++pile) {
        for (int depth = 1; depth <= PileCount[pile]; ++depth) {
            const int card = PileCards[depth][pile];
            if (card < 1 || card > CardCount)
                return QStringLiteral("pile %1 holds no card at depth %2").arg(pile).arg(depth);
            ++seen[card];
            if (CardPlace[card] != Place{pile, depth})
                return QStringLiteral("%1 lies in pile %2 at depth %3 but its place says %4/%5")
                    .arg(describe(card))
                    .arg(pile)
                    .arg(depth)
                    .arg(CardPlace[card].Pile)
                    .arg(CardPlace[card].Depth);
        }
    }
    for (int i = DealIndex + 1; i <= StockCount; ++i) {
        if (Stock[i] < 1 || Stock[i] > CardCount)
            return QStringLiteral("stock place %1 holds no card").arg(i);
        ++seen[Stock[i]];
    }
    for (int card = 1; card <= CardCount; ++card) {
        if (seen[card] != 1)
            return QStringLiteral("%1 lies in %2 places").arg(describe(card)).arg(seen[card]);
    }

    for (int f = FirstFoundation; f <= LastFoundation; ++f) {
        for (int depth = 1; depth <= PileCount[f]; ++depth) {
            const int card = PileCards[depth][f];
            if (GetCardSuit(card) != f - 7 || GetCardValue(card) != depth)
                return QStringLiteral("%1 at depth %2 of foundation %3")
                    .arg(describe(card))
                    .arg(depth)
                    .arg(f);
        }
    }

    // The waste is what was turned in this pass, less what was played off it.
    for (int depth = 1, next = 1; depth <= PileCount[Waste]; ++depth, ++next) {
        // Steps through the turned part of the stock until it meets this card, skipping those
        // already played. If it runs past DealIndex, the card was never turned in this pass or
        // lies in the wrong order.
        const int card = PileCards[depth][Waste];
        while (next <= DealIndex && Stock[next] != card) ++next;
        if (next > DealIndex)
            return QStringLiteral("%1 on the waste out of turning order").arg(describe(card));
    }

    // A column is a run of face-down cards followed by a run of face-up ones. The building rule is
    // tested only between two face-up cards, so the first face-up card may be anything.
    for (int c = FirstColumn; c <= LastColumn; ++c) {
        bool faceUpBelow = false;
        for (int depth = 1; depth <= PileCount[c]; ++depth) {
            const int card = PileCards[depth][c];
            const bool faceUp = GetCardStatus(card) != 0;
            if (!faceUp && faceUpBelow)
                return QStringLiteral("face-down %1 lies on a face-up card").arg(describe(card));
            if (faceUp && faceUpBelow &&
                !frame::isOtherColourOneLower(card, PileCards[depth - 1][c]))
                return QStringLiteral("%1 does not build down in alternating colours")
                    .arg(describe(card));
            faceUpBelow = faceUpBelow || faceUp;
        }
    }

    std::map<int, bool> shownFaceUp;
    for (const PlacedCard& placed : table->cards()) shownFaceUp[placed.card] = placed.faceUp;
    const bool blockLifted = app::BlockDragging == 1 && !app::BlockCards.empty();
    int onTable = 0;
    for (int pile = 0; pile < Piles; ++pile) {
        for (int depth = 1; depth <= PileCount[pile]; ++depth) {
            const int card = PileCards[depth][pile];
            ++onTable;
            const QPoint at = placeOf(pile, depth);
            if (!shownFaceUp.count(card))
                return QStringLiteral("%1 is not on the table").arg(describe(card));
            if (GetCardX(card) != at.x() || GetCardY(card) != at.y())
                return QStringLiteral("%1 was dealt at %2,%3, not at its place %4,%5")
                    .arg(describe(card))
                    .arg(GetCardX(card))
                    .arg(GetCardY(card))
                    .arg(at.x())
                    .arg(at.y());
            // A lifted block's top card is blocked while it moves.
            const bool covered =
                depth < PileCount[pile] || (blockLifted && card == app::BlockCards.back());
            if ((GetCardBlocked(card) != 0) != covered)
                return QStringLiteral("%1 is %2")
                    .arg(describe(card), covered ? QStringLiteral("covered but free")
                                                 : QStringLiteral("uncovered but blocked"));
            const bool faceUp = GetCardStatus(card) != 0;
            if (!isColumn(pile) && !faceUp)
                return QStringLiteral("%1 is face down outside the columns").arg(describe(card));
            if (shownFaceUp[card] != faceUp)
                return QStringLiteral("%1 is shown with the wrong face").arg(describe(card));
        }
    }
    // Unturned cards are off the table, yet blocked and marked face up, the state NewDeal and
    // TurnStock leave them in for the next turn.
    for (int i = DealIndex + 1; i <= StockCount; ++i) {
        const int card = Stock[i];
        if (table->holds(card))
            return QStringLiteral("stock %1 is on the table").arg(describe(card));
        if (GetCardBlocked(card) == 0)
            return QStringLiteral("stock %1 is free").arg(describe(card));
        if (GetCardStatus(card) == 0)
            return QStringLiteral("stock %1 is face down").arg(describe(card));
    }
    // Each pile card was found on the table above, so equal numbers rule out extra cards there.
    if (int(table->cards().size()) != onTable)
        return QStringLiteral("%1 cards on the table, %2 in the piles")
            .arg(table->cards().size())
            .arg(onTable);

    // Only a card the rules let move may be in a drag.
    const int dragged = app::DragCard;
    if (app::Dragging == 1 || app::BlockPending == 1) {
        if (dragged < 1 || dragged > CardCount)
            return QStringLiteral("a drag without a card (%1)").arg(dragged);
        const Place at = CardPlace[dragged];
        const bool faceUp = GetCardStatus(dragged) != 0;
        // A single drag needs the face-up top card of its pile; a block needs a face-up column
        // card with at least one card on it.
        if (app::Dragging == 1 && (at.Depth == 0 || at.Depth != PileCount[at.Pile] || !faceUp))
            return QStringLiteral("%1 is dragged but may not move").arg(describe(dragged));
        if (app::BlockPending == 1 &&
            (!isColumn(at.Pile) || at.Depth >= PileCount[at.Pile] || !faceUp))
            return QStringLiteral("a block under %1 may not move").arg(describe(dragged));
    }
    return {};
}
