#include "tableplaces.h"

#include <QCoreApplication>

#include "cardlib.h"

namespace frame {

QString cardName(int card)
{
    static const char* const values[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                         "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    // The card library's suit order.
    static const char* const suits[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
    const int value = cardlib::GetCardValue(card), suit = cardlib::GetCardSuit(card);
    if (value < 1 || suit < 1) return {};
    return QCoreApplication::translate("frame", "%1 of %2")
        .arg(QLatin1String(values[value - 1]), QLatin1String(suits[suit - 1]));
}

QString cardName(const TableCard& card)
{
    return card.faceUp ? cardName(card.card)
                       : QCoreApplication::translate("frame", "Face-down card");
}

}  // namespace frame
