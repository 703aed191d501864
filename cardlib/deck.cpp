// The deck's picture names and where pictures drawn from it lie, whichever reads it.
#include "cardlib.h"
#include "deck_p.h"

namespace cardlib {

namespace {

constexpr int SuitCount = 4;
constexpr int ValuesPerSuit = 13;

}  // namespace

QString Deck::cardPicture(int card)
{
    static const char* const suits[SuitCount] = {"club", "diamond", "heart", "spade"};
    static const char* const courts[3] = {"jack", "queen", "king"};
    const int value = (card - 1) % ValuesPerSuit + 1;
    const QString suit = QLatin1String(suits[(card - 1) / ValuesPerSuit]);
    if (value > 10) return QLatin1String(courts[value - 11]) + QLatin1Char('_') + suit;
    return QString::number(value) + QLatin1Char('_') + suit;
}

QString Deck::backPicture() { return QStringLiteral("back"); }

}  // namespace cardlib
