// Canfield's words and line on the table: the names of the places and the white line between the
// foundation row and the tableau.
#pragma once

class QWidget;

// Makes them on the table, named as the window's controls are.
void addTableWords(QWidget* table);
// Puts them at their places, as the window's load does.
void placeTableWords(QWidget* table);
