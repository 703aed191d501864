// A small game on the frame, for testing the frame itself: five fanned piles of 1 to 5 cards
// at y 120; a free top card may be dropped on another pile's top card one higher. Only the top
// card of each pile is face up and free. Emptying pile 1 wins.
#pragma once

#include <QString>
#include <array>

#include "gamewindow.h"
#include "shared.h"

namespace testing {

class TestGame : public frame::GameWindow {
public:
    static constexpr int Piles = 5;
    static constexpr int Dealt = 15;
    struct Place {
        int Pile = 0;
        int Depth = 0;
    };

    explicit TestGame(std::string_view window = "Golf") : GameWindow(window) {}
    using GameWindow::refresh;

    std::array<std::array<int, Piles + 1>, Dealt + 2> PileCards{};  // [depth][pile]
    std::array<int, Piles + 1> PileCount{};
    std::array<Place, 53> CardPlace{};

    int deals = 0;
    int paints = 0;
    int placePresses = 0;
    bool loaded = false;

    static int pileX(int pile) { return 80 * (pile - 1) + 10; }
    static int depthY(int depth) { return 16 * depth + 104; }

    QString checkInvariants() const override
    {
        using namespace cardlib;
        int placed = 0;
        for (int p = 1; p <= Piles; ++p) {
            for (int d = 1; d <= PileCount[p]; ++d) {
                const int card = PileCards[d][p];
                ++placed;
                if (CardPlace[card].Pile != p || CardPlace[card].Depth != d)
                    return QStringLiteral("card %1 is not where its pile says").arg(card);
                const bool top = d == PileCount[p];
                if (GetCardBlocked(card) != (top ? 0 : 1))
                    return QStringLiteral("card %1 blocked flag wrong").arg(card);
                if ((GetCardStatus(card) != 0) != top)
                    return QStringLiteral("card %1 face wrong").arg(card);
                if (!hWnd()->holds(card) || GetCardX(card) != pileX(p) ||
                    GetCardY(card) != depthY(d))
                    return QStringLiteral("card %1 not at its place on the table").arg(card);
            }
        }
        if (deals > 0 && placed != Dealt)
            return QStringLiteral("%1 cards in the piles").arg(placed);
        if (int(hWnd()->cards().size()) != placed)
            return QStringLiteral("%1 cards on the table").arg(hWnd()->cards().size());
        return {};
    }

protected:
    void Load() override { loaded = true; }

    void NewDeal() override
    {
        ++deals;
        app::ShuffleDeck();
        for (int p = 1; p <= Piles; ++p) {
            for (int d = 1; d <= PileCount[p]; ++d) cardlib::RemoveCard(hWnd(), PileCards[d][p]);
        }
        PileCount.fill(0);
        CardPlace.fill(Place());
        app::DealIndex = 0;
        for (int p = 1; p <= Piles; ++p) {
            for (int d = 1; d <= p; ++d) {
                const int card = app::Deck[++app::DealIndex];
                const bool top = d == p;
                cardlib::SetCardStatus(card, top ? -1 : 0);
                cardlib::AdjustCardBlocked(card, top ? 0 : -1);
                cardlib::DealCard(hWnd(), card, pileX(p), depthY(d));
                PileCards[d][p] = card;
                CardPlace[card] = {p, d};
            }
            PileCount[p] = p;
        }
    }

    void Paint() override
    {
        ++paints;
        clearWindow();
        cardlib::DrawSymbol(hWnd(), cardlib::StockTurnable, 10, 10);
        for (int p = 1; p <= Piles; ++p) {
            cardlib::DrawSymbol(hWnd(), cardlib::EmptyPlace, pileX(p), depthY(1));
            for (int d = 1; d <= PileCount[p]; ++d)
                cardlib::DealCard(hWnd(), PileCards[d][p], pileX(p), depthY(d));
        }
    }

    void pressedOnPlace(int x, int y) override
    {
        if (x >= 10 && x <= 81 && y >= 10 && y <= 106) ++placePresses;
    }

    bool dropAccepted(int, int) override
    {
        using namespace app;
        using namespace cardlib;
        const int t = DropCard ? CardPlace[DropCard].Pile : 0;
        const int s = CardPlace[DragCard].Pile;
        if (t == 0 || t == s || GetCardValue(DropCard) != GetCardValue(DragCard) + 1) return false;
        PileCards[++PileCount[t]][t] = DragCard;
        CardPlace[DragCard] = {t, PileCount[t]};
        --PileCount[s];
        AdjustCardBlocked(DropCard, -1);
        SetCardStatus(DropCard, 0);
        DealCard(hWnd(), DropCard, GetCardX(DropCard), GetCardY(DropCard));
        RemoveCard(hWnd(), DragCard);
        DealCard(hWnd(), DragCard, pileX(t), depthY(PileCount[t]));
        if (PileCount[s] > 0) {
            const int top = PileCards[PileCount[s]][s];
            AdjustCardBlocked(top, 0);
            SetCardStatus(top, -1);
            DealCard(hWnd(), top, pileX(s), depthY(PileCount[s]));
        }
        return true;
    }

    bool isWon() const override { return deals > 0 && PileCount[1] == 0; }
};

}  // namespace testing
