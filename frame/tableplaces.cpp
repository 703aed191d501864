/*
 * Turns a card into the words a player hears, in the language of the translators installed at the
 * moment of the call. The overload taking a number splits it into suit and value through the card
 * library and uses both to index a table of 52 names; the one taking a TableCard tests first
 * whether the card lies face up. The table holds only source strings marked for translation, so
 * each lookup must pass the same "Cards" context at run time.
 */
#include "tableplaces.h"

#include <QCoreApplication>

#include "cardlib.h"

namespace frame {

namespace {

// Each card's name as a player says it, in the card library's order: by suit (Clubs, Diamonds,
// Hearts, Spades), then by value from Ace to King. Whole names, so that every language can
// word them in its own order and grammar.
constexpr const char* CardNames[] = {
    QT_TRANSLATE_NOOP("Cards", "Ace of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Two of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Three of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Four of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Five of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Six of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Seven of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Eight of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Nine of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Ten of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Jack of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Queen of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "King of Clubs"),
    QT_TRANSLATE_NOOP("Cards", "Ace of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Two of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Three of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Four of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Five of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Six of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Seven of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Eight of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Nine of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Ten of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Jack of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Queen of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "King of Diamonds"),
    QT_TRANSLATE_NOOP("Cards", "Ace of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Two of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Three of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Four of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Five of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Six of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Seven of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Eight of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Nine of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Ten of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Jack of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Queen of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "King of Hearts"),
    QT_TRANSLATE_NOOP("Cards", "Ace of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Two of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Three of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Four of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Five of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Six of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Seven of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Eight of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Nine of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Ten of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Jack of Spades"),
    QT_TRANSLATE_NOOP("Cards", "Queen of Spades"),
    QT_TRANSLATE_NOOP("Cards", "King of Spades"),
};

}  // namespace

QString cardName(int card)
{
    const int value = cardlib::GetCardValue(card), suit = cardlib::GetCardSuit(card);
    // Must come before the lookup: a number without a value from 1 to 13 and a suit from 1 to 4
    // has no entry in the table, and the caller gets an empty string.
    if (value < 1 || value > 13 || suit < 1 || suit > 4) return {};
    // Suit and value both count from 1, with thirteen names to a suit. The Seven of Hearts is suit
    // 3, value 7: 2 * 13 + 7 - 1 = 32. The King of Spades gives 51, the last entry.
    return QCoreApplication::translate("Cards", CardNames[(suit - 1) * 13 + value - 1]);
}

QString cardName(const TableCard& card)
{
    // The number of a face-down card is never looked up, so the text cannot give away which card
    // it is.
    return card.faceUp ? cardName(card.card)
                       :  //: What a screen reader says of a card that lies face down.
               QCoreApplication::translate("Cards", "Face-down card");
}

}  // namespace frame
