#include "namedpiles.h"

#include <QCoreApplication>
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

}  // namespace

frame::TablePiles nameTablePiles(const Piles& piles)
{
    std::map<Role, int> ofRole, numbered;
    for (int p = 0; p < piles.size(); ++p) ++ofRole[piles.role(p)];
    frame::TablePiles named(piles.size());
    for (int p = 0; p < piles.size(); ++p) {
        const PileDeclaration& declared = piles.declaration(p);
        frame::TablePile& pile = named[p];
        const int number = ++numbered[declared.role];
        pile.name = roleName(declared.role);
        pile.stock = declared.role == Role::Stock;
        pile.visited = !pile.name.isEmpty() && (declared.onTable || pile.stock);
        if (pile.name.isEmpty()) continue;
        if (ofRole[declared.role] > 1) pile.name += QLatin1Char(' ') + QString::number(number);
        // A pile whose cards are off the table is told with its count.
        if (!declared.onTable) {
            const int n = piles.count(p);
            pile.name += n == 0   ? QCoreApplication::translate("games", ", empty")
                         : n == 1 ? QCoreApplication::translate("games", ", 1 card")
                                  : QCoreApplication::translate("games", ", %1 cards").arg(n);
        }
        pile.place = cardlib::cardRect(declared.origin);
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
