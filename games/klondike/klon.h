// Klondike: seven columns built down in alternating colours, four foundations built up by suit,
// a stock turned three cards at a time onto the waste, any number of passes.
#pragma once

#include <QString>
#include <array>

#include "gamewindow.h"

class Klon : public frame::GameWindow {
public:
    // Piles: the waste, the seven columns, the four foundations (clubs, diamonds, hearts,
    // spades).
    static constexpr int Waste = 0;
    static constexpr int FirstColumn = 1;
    static constexpr int LastColumn = 7;
    static constexpr int FirstFoundation = 8;
    static constexpr int LastFoundation = 11;
    static constexpr int Piles = 12;
    static constexpr int MaxDepth = 30;
    static constexpr int StockSize = 24;

    struct Place {
        int Pile = 0;
        int Depth = 0;
        bool operator==(const Place&) const = default;
    };

    Klon();

    // Read-only view of the layout model, for checks.
    int pileCount(int pile) const { return PileCount[pile]; }
    int pileCard(int depth, int pile) const { return PileCards[depth][pile]; }
    Place cardPlace(int card) const { return CardPlace[card]; }
    int stockCount() const { return StockCount; }
    int stockCard(int i) const { return Stock[i]; }

    // The column under a pointer x, bounds included; 0 between and beside the columns.
    static int ColumnAt(int x);

    QString checkInvariants() const override;

protected:
    void Load() override;
    void NewDeal() override;
    void Paint() override;
    void NewGame() override;

    void MouseDown(Qt::MouseButton button, int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseUp(Qt::MouseButton button, int x, int y) override;
    void DblClick(Qt::MouseButton button, int x, int y) override;

    bool dropAccepted(int x, int y) override;
    void abandonDrag() override;

private:
    void ClearTable();
    void TurnStock();
    int KingToEmptyColumn(int x);
    int AceToFoundation(int x);
    int BlockToEmptyColumn(int x);

    void endBlockDrag(int x, int y);
    void freeTop(int pile);
    void winTest();
    // Where the card at a depth of a pile lies on the table.
    static QPoint placeOf(int pile, int depth);

    std::array<std::array<int, Piles>, MaxDepth + 1> PileCards{};  // [depth][pile], depth 1..30
    std::array<int, Piles> PileCount{};
    std::array<Place, 53> CardPlace{};       // cards 1..52
    std::array<int, StockSize + 1> Stock{};  // 1..24 in turning order
    int StockCount = 0;
    // The last left press was on this table, with no command or dialog since.
    bool pressedHere_ = false;
};
