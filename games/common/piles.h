// The piles of a game: where each lies and how it is drawn, declared once; which card lies where,
// kept in one model whose every change is also made on the card library's table.
#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

#include "cardlib.h"

namespace games {

inline constexpr int NoPile = -1;

// What a pile is for; the game's rules ask it.
enum class Role { Unused, Stock, Waste, Column, Foundation, Reserve, Cell, Discards, OutOfPlay };

// Which cards of a pile may be used: only the top one, or none (a discards pile).
enum class Freeing { Top, None };

// How a player goes through a stock: never (it is dealt from by the game, and its back shows
// for as long as the game lasts), once, or any number of times, the waste turned back over.
enum class Passes { Never, One, Any };

struct PileDeclaration {
    Role role = Role::Unused;
    QPoint origin{};  // where the bottom card lies
    QPoint fan{};     // how far each card lies from the one under it
    // Where a press with no card, or a release, means this place; bounds included.
    QRect area{};
    int mark = 0;  // the place mark drawn under the pile on every paint; 0 for none
    QPoint markOffset{};
    bool onTable = true;  // false: its cards are kept off the table (a stock, cards out of play)
    Freeing freeing = Freeing::Top;
    // The pile's top card is free only while these piles are empty (a card overlapped by others).
    std::array<int, 2> coveredBy{NoPile, NoPile};
    // Piles of a lower layer are drawn first, so that their cards lie under those of the others
    // (a card kept under another pile at the same place).
    int layer = 0;
    // A stock: how often it is gone through, how many cards a turn takes, and onto which pile.
    // Its place shows a back at its origin while it holds cards; once a pass is over (any
    // passes) the turnable mark; once used up `usedUpMark`, unless its own mark is that.
    Passes passes = Passes::Never;
    int turn = 1;
    int waste = NoPile;
    int usedUpMark = cardlib::StockUsedUp;
    // How a player names the place, where the name of its role would tell too little (a
    // translatable text); the one suit it takes, where the table shows that suit.
    const char* name = nullptr;
    int suit = 0;
};

// An area from its left, top, right and bottom bounds, all included.
constexpr QRect area(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The usual press and release area of a card place whose card lies at `at`: a card's width and
// one pixel less than its height, bounds included.
constexpr QRect cardArea(QPoint at)
{
    return area(at.x(), at.y(), at.x() + cardlib::CardWidth, at.y() + cardlib::CardHeight - 2);
}

// Where a mark drawn a little off its card stands from the card.
inline constexpr QPoint MarkOffset(-2, -2);

// A run of a game's piles, first to last, both included.
struct PileRange {
    int first = NoPile;
    int last = NoPile;

    constexpr bool contains(int pile) const { return pile >= first && pile <= last; }
    constexpr int size() const { return last - first + 1; }

    struct Iterator {
        int pile;
        constexpr int operator*() const { return pile; }
        constexpr Iterator& operator++()
        {
            ++pile;
            return *this;
        }
        constexpr bool operator==(const Iterator&) const = default;
    };
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {last + 1}; }
};

struct Place {
    int pile = NoPile;
    int depth = 0;  // 1 is the bottom card
    bool operator==(const Place&) const = default;
};

class Piles {
public:
    Piles(cardlib::Table* table, std::vector<PileDeclaration> declarations);

    int size() const { return int(piles_.size()); }
    const PileDeclaration& declaration(int pile) const { return piles_[pile].declaration; }
    Role role(int pile) const { return declaration(pile).role; }
    int count(int pile) const { return int(piles_[pile].cards.size()); }
    bool isEmpty(int pile) const { return piles_[pile].cards.empty(); }
    // The card at a depth of a pile, 1 being the bottom card.
    int card(int pile, int depth) const { return piles_[pile].cards[depth - 1]; }
    // The pile's top card, 0 when it is empty.
    int top(int pile) const { return isEmpty(pile) ? 0 : piles_[pile].cards.back(); }
    const std::vector<int>& cards(int pile) const { return piles_[pile].cards; }
    // Cards in all piles of a role.
    int total(Role role) const;
    // Cards in all piles.
    int total() const;

    Place place(int card) const { return places_[card]; }
    int pileOf(int card) const { return places_[card].pile; }
    bool isTop(int card) const;
    bool isFaceUp(int card) const { return faceUp_[card]; }
    // Whether the player may use the card: the card library's blocked flag is its opposite.
    bool isFree(int card) const;
    // Where the card at a depth of a pile lies on the table.
    QPoint position(int pile, int depth) const;
    // The first pile whose area holds the point, else NoPile.
    int pileAt(QPoint point) const;

    // Changes with every change of the piles and every drawing of their cards: what a reader of
    // the table compares to know that it changed.
    int revision() const { return revision_; }

    // Takes every card off the table and out of the piles, face up.
    void clear();
    // Puts a card on top of a pile.
    void deal(int card, int pile, bool faceUp = true);
    // Moves the top `n` cards of one pile onto another, keeping their order.
    void move(int from, int n, int to);
    // Moves a pile's top card onto another.
    void moveTop(int from, int to) { move(from, 1, to); }
    // Moves up to `n` cards one at a time, as a stock is turned onto a waste: the order is
    // reversed. Returns how many moved.
    int turnCards(int from, int n, int to);
    // Turns a whole pile over onto another, one card at a time (a waste back into the stock).
    void turnPileOver(int from, int to) { turnCards(from, count(from), to); }
    // Turns a stock onto its waste as declared. A stock of any passes that has run out first
    // takes the waste back, turned over, so that its cards come again in the same order, and the
    // same call turns the first of them; once stock and waste are both empty it is used up.
    // False when nothing was turned.
    bool turnStock(int stock);
    // Whether the stock is used up: empty, once it is gone through once; with any passes, empty
    // before its first deal or since a turn found it and its waste both empty.
    bool isUsedUp(int stock) const;
    // Turns a card face up or face down where it lies.
    void turn(int card, bool faceUp);

    // Draws the piles' marks but the stocks', then every card bottom first, pile by pile, lower
    // layers first.
    void drawMarks() const;
    void drawCards() const;
    // Draws what each stock's place shows from the stock's state; a stock's place is drawn again
    // by itself after every change of its state.
    void drawStocks() const;
    // The marks and the stocks' places, as a deal leaves them.
    void drawPlaces() const
    {
        drawMarks();
        drawStocks();
    }

    // While a batch lives, the card library's free flags and the stocks' places are brought up
    // to date once, when it ends, instead of after every card.
    class Batch {
    public:
        explicit Batch(Piles& piles) : piles_(piles) { ++piles_.batches_; }
        ~Batch()
        {
            if (--piles_.batches_ == 0) piles_.update();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Piles& piles_;
    };

private:
    struct Pile {
        PileDeclaration declaration;
        std::vector<int> cards;
    };
    void show(int card) const;
    void unshow(int card) const;
    // Sets the card library's blocked flags from the model, of the cards whose freedom a change
    // may have changed.
    void updateFreedom();
    // A card whose freedom may have changed: it moved, it became or stopped being its pile's
    // top, or a pile that covers it changed.
    void touch(int card);
    void touchCovered(int pile);
    // After a change: the flags and the changed stocks' places now, or when the batch ends.
    void changed(int pile);
    void update();
    void drawStock(int stock) const;
    void setUsedUp(int stock, bool usedUp);

    cardlib::Table* table_;
    std::vector<Pile> piles_;
    std::array<Place, cardlib::CardCount + 1> places_{};  // slot 0 unused
    // Which card lies where and face up is kept here; the card library's records and the table's
    // cards are its output, set from it at every change.
    std::array<bool, cardlib::CardCount + 1> faceUp_{};
    std::vector<bool> usedUp_;
    std::vector<bool> stockChanged_;
    mutable int revision_ = 0;
    bool freedomChanged_ = false;
    std::array<bool, cardlib::CardCount + 1> touched_{};
    bool allTouched_ = false;  // a clear: every card, however many touches follow
    // The piles whose top card each pile covers, the other way round from `coveredBy`.
    std::vector<std::vector<int>> covers_;
    bool dealing_ = false;
    int batches_ = 0;
};

}  // namespace games
