/*
 * Builds a description of the whole table in words and rectangles from the piles as they stand. It
 * first counts the piles of each role and lays the cells out as a grid, then goes through the
 * piles in declaration order, composing each name in steps: role or own name, number or grid
 * place, suit, card count. The cards follow with their faces, freedom and rectangles. The result
 * is a snapshot and has to be built again after the piles change.
 */
#include "namedpiles.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

#include "table.h"

namespace games {

namespace {

QString roleName(Role role)
{
    switch (role) {
        case Role::Stock: return QCoreApplication::translate("games", "Stock");
        case Role::Waste: return QCoreApplication::translate("games", "Waste");
        case Role::Column: return QCoreApplication::translate("games", "Column");
        case Role::Foundation: return QCoreApplication::translate("games", "Foundation");
        case Role::Reserve: return QCoreApplication::translate("games", "Reserve");
        case Role::Cell: return QCoreApplication::translate("games", "Cell");
        case Role::Discards: return QCoreApplication::translate("games", "Discards");
        case Role::Unused:
        case Role::OutOfPlay: break;
    }
    return {};
}

QString suitName(int suit)
{
    switch (suit) {
        case 1: return QCoreApplication::translate("games", "Clubs");
        case 2: return QCoreApplication::translate("games", "Diamonds");
        case 3: return QCoreApplication::translate("games", "Hearts");
        case 4: return QCoreApplication::translate("games", "Spades");
        default: return {};
    }
}

// Cells told by row and column: the rows from the top, each cell's column from the left of its
// row.
std::map<int, std::pair<int, int>> cellGrid(const Piles& piles)
{
    // The map sorts by key, so going through it visits the rows from the top down; cells share a
    // row only when their tops are exactly equal.
    std::map<int, std::vector<int>> rows;  // by the cells' top
    for (int p = 0; p < piles.size(); ++p)
        if (piles.role(p) == Role::Cell) rows[piles.declaration(p).origin.y()].push_back(p);
    std::map<int, std::pair<int, int>> grid;
    int row = 0;
    for (auto& [top, cells] : rows) {
        ++row;
        std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) {
            return piles.declaration(a).origin.x() < piles.declaration(b).origin.x();
        });
        // Both numbers count from 1: the second cell from the left in the third row gets {3, 2}.
        for (int column = 0; column < int(cells.size()); ++column)
            grid[cells[column]] = {row, column + 1};
    }
    return grid;
}

}  // namespace

frame::TablePiles nameTablePiles(const Piles& piles)
{
    std::map<Role, int> ofRole, numbered;
    for (int p = 0; p < piles.size(); ++p) ++ofRole[piles.role(p)];
    const std::map<int, std::pair<int, int>> grid = cellGrid(piles);
    frame::TablePiles named(piles.size());
    for (int p = 0; p < piles.size(); ++p) {
        const PileDeclaration& declared = piles.declaration(p);
        frame::TablePile& pile = named[p];
        // Counted before any name is chosen, so a pile with a name of its own still uses up a
        // number of its role.
        const int number = ++numbered[declared.role];
        pile.name = roleName(declared.role);
        pile.stock = declared.role == Role::Stock;
        pile.visited = !pile.name.isEmpty() && (declared.onTable || pile.stock);
        // A nameless pile keeps its slot, so indices in the result match pile numbers, but it gets
        // no place and no cards.
        if (pile.name.isEmpty()) continue;
        if (declared.name) {
            pile.name = QCoreApplication::translate("games", declared.name);
        } else if (declared.role == Role::Cell && ofRole[declared.role] > 1) {
            // cellGrid enters every pile of this role, so at() finds the entry.
            const auto [row, column] = grid.at(p);
            //: A place of a grid or a pyramid: its row from the top, its column from the left.
            pile.name =
                QCoreApplication::translate("games", "Row %1, column %2").arg(row).arg(column);
        } else if (ofRole[declared.role] > 1) {
            // A number is added only where the role is shared: the third of four columns is
            // "Column 3", a single waste just "Waste".
            pile.name += QLatin1Char(' ') + QString::number(number);
        }
        //: A place that takes one suit: %1 names the place, %2 the suit.
        if (declared.suit != 0)
            pile.name = QCoreApplication::translate("games", "%1, %2")
                            .arg(pile.name, suitName(declared.suit));
        // A pile whose cards are off the table is told with its count, and so is every discards
        // pile, whose cards are out of the game.
        if (!declared.onTable || declared.role == Role::Discards) {
            const int n = piles.count(p);
            pile.name += n == 0   ? QCoreApplication::translate("games", ", empty")
                         : n == 1 ? QCoreApplication::translate("games", ", 1 card")
                                  : QCoreApplication::translate("games", ", %1 cards").arg(n);
        }
        pile.place = cardlib::cardRect(declared.origin);
        // Without an area to press, the point is the middle of the first card's place.
        pile.point = declared.area.isEmpty() ? pile.place.center() : declared.area.center();
        pile.placeWhenEmpty = pile.stock || declared.mark != 0 || !declared.area.isEmpty();
        for (int depth = 1; depth <= piles.count(p); ++depth) {
            frame::TableCard told;
            told.card = piles.card(p, depth);
            told.faceUp = piles.isFaceUp(told.card);
            told.free = piles.isFree(told.card);
            told.rect = cardlib::cardRect(piles.position(p, depth));
            pile.cards.push_back(told);
        }
    }
    return named;
}

}  // namespace games
