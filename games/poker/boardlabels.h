// Poker Solitaire's words on the table: the score, the hand of every row and column, the line
// numbers and the names of the places.
#pragma once

#include <array>

class QLabel;
class QWidget;

struct BoardLabels {
    QLabel* score = nullptr;
    std::array<QLabel*, 5> across{};  // rows 1 to 5
    std::array<QLabel*, 5> down{};    // columns 1 to 5
};

// Makes them on the table, named as the window's controls are.
BoardLabels addBoardLabels(QWidget* table);
// Shows the score in its label, which grows to the right to show all of it.
void showBoardScore(const BoardLabels& labels, int score);
