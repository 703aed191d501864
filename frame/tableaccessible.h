// A game's table told to assistive technology: each pile a list named as a player says it,
// each card on the table an item of its pile, the keyboard cursor's place the focus, and what
// a key did said as an announcement.
#pragma once

#include <QString>

class QWidget;

namespace frame {

// Makes every game window's table tell its piles and cards (done once, by the first window).
void installTableAccessibility();
// Tells assistive technology that the cursor of the window of this table moved.
void tellTableFocus(QWidget* table);
// Says what happened on this table: "Seven of Hearts on Eight of Spades", "Refused".
void announceOnTable(QWidget* table, const QString& text);
// Tells assistive technology of every pile and card whose name changed since it was last told
// ("Stock, 21 cards" after a turn).
void tellTableChanges(QWidget* table);
// What the table said last.
QString lastAnnouncement(QWidget* table);

}  // namespace frame
