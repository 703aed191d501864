// A small game on the vocabulary, for testing the frame itself: five fanned piles of 1 to 5
// cards at y 120; a free top card may be dropped on another pile's top card one higher, which
// then turns face down. Only the top card of each pile is face up. Emptying pile 1 wins.
#pragma once

#include "cardgame.h"
#include "consistency.h"
#include "deck.h"
#include "golfwindow.h"
#include "rules.h"

namespace testing {

class TestGame : public games::CardGame {
public:
    static constexpr int Piles = 5;  // 1 to 5; slot 0 unused
    static constexpr int Dealt = 15;
    static constexpr int Stock = 6;  // a press area only

    explicit TestGame(const frame::WindowDeclaration& window = GolfWindow)
        : CardGame(window, testPiles())
    {
    }
    using GameWindow::refresh;

    int deals = 0;
    int paints = 0;
    int placePresses = 0;
    bool loaded = false;

    static int pileX(int pile) { return 80 * (pile - 1) + 10; }
    static int depthY(int depth) { return 16 * depth + 104; }

    QString check() const
    {
        Oracle oracle;
        oracle.cardsInPlay = Dealt;
        oracle.free = [](const games::Piles& p, games::Place at) {
            return at.depth == p.count(at.pile);
        };
        oracle.faceUp = oracle.free;
        oracle.movable = oracle.free;
        return checkConsistency(*this, oracle);
    }

    // The layout, as a list of pile contents.
    QList<QList<int>> layout() const
    {
        QList<QList<int>> all;
        for (int p = 1; p <= Piles; ++p) {
            QList<int> cards;
            for (int card : piles().cards(p)) cards << card;
            all << cards;
        }
        return all;
    }

protected:
    static std::vector<games::PileDeclaration> testPiles()
    {
        std::vector<games::PileDeclaration> piles(Stock + 1);
        for (int p = 1; p <= Piles; ++p)
            piles[p] = {.role = games::Role::Column,
                        .origin = {pileX(p), depthY(1)},
                        .fan = {0, 16},
                        .mark = cardlib::EmptyPlace};
        piles[Stock] = {.role = games::Role::Stock,
                        .origin = {10, 10},
                        .area = games::area(10, 10, 81, 106),
                        .onTable = false};
        return piles;
    }

    void setUp() override { loaded = true; }

    void deal() override
    {
        ++deals;
        games::ShuffleDeck();
        piles().clear();
        int next = 0;
        for (int p = 1; p <= Piles; ++p)
            for (int d = 1; d <= p; ++d) piles().deal(games::Deck[++next], p, d == p);
    }

    void paintPlaces() override
    {
        ++paints;
        cardlib::DrawSymbol(table(), cardlib::StockTurnable, 10, 10);
    }

    void placePressed(int pile) override
    {
        if (pile == Stock) ++placePresses;
    }

    bool acceptsOnCard(const games::Lift& lift, int pile) const override
    {
        return games::isOneLower(lift.card, piles().top(pile));
    }

    void placeOnCard(const games::Lift& lift, int pile) override
    {
        piles().turn(piles().top(pile), false);
        CardGame::placeOnCard(lift, pile);
        if (const int uncovered = piles().top(lift.from.pile)) piles().turn(uncovered, true);
    }

    bool isWon() const override { return deals > 0 && piles().isEmpty(1); }
};

}  // namespace testing
