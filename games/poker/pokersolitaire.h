// Poker Solitaire: 25 cards placed one at a time on a board of five by five, each on an empty
// cell touching a card already there; every row and column scores as a poker hand, and a full
// board of 200 points or more wins.
#pragma once

#include <array>

#include "boardlabels.h"
#include "cardgame.h"

class PokerSolitaire : public games::CardGame {
public:
    static constexpr int Lines = 5;        // rows and columns of the board
    static constexpr int BoardCards = 25;  // one game places this many
    static constexpr int WinningScore = 200;

    // Piles: the card to play, the 25 board cells (column j of row r is pile 5 × (r − 1) + j),
    // the cards still to come, and the 27 cards the game never uses; the last two lie off the
    // table.
    static constexpr int CardToPlay = 0;
    static constexpr int FirstCell = 1;
    static constexpr int LastCell = 25;
    static constexpr int Stock = 26;
    static constexpr int Unused = 27;

    static constexpr int cellPile(int column, int row) { return Lines * (row - 1) + column; }
    static constexpr games::PileRange Board{FirstCell, LastCell};
    static constexpr bool isCell(int pile) { return Board.contains(pile); }
    static constexpr int columnOf(int cell) { return (cell - 1) % Lines + 1; }
    static constexpr int rowOf(int cell) { return (cell - 1) / Lines + 1; }

    PokerSolitaire();

    int score() const { return score_; }
    // Cards brought up to play in this game: 1 after the deal, 26 once the board is full.
    int dealIndex() const { return dealIndex_; }

protected:
    void deal() override;
    void paintPlaces() override;

    bool mayLift(games::Place at) const override;
    bool acceptsOnPlace(const games::Lift& lift, int pile) const override;
    void placeOnPlace(const games::Lift& lift, int pile) override;
    void placePressed(int pile) override;
    bool isWon() const override;
    bool isLost() const override { return isOver() && score_ < WinningScore; }

private:
    bool isPlaying() const { return dealIndex_ >= 1 && dealIndex_ <= BoardCards; }
    bool isOver() const { return dealIndex_ > BoardCards; }
    // The card on a cell; 0 for an empty cell or one beyond the board.
    int cardAt(int column, int row) const;
    bool touchesACard(int column, int row) const;
    bool canPlace(int cell) const;
    void placeCard(int cell);
    void scoreLines();
    void showScore();

    int dealIndex_ = 0;
    int score_ = 0;
    // The win was told at the press that placed the last card; the release after it must not
    // tell it again.
    bool winTold_ = false;
    BoardLabels labels_;
};
