// Canfield's words and line on the table: the names of the places and the white line between the
// foundation row and the tableau.
#pragma once

class QWidget;

// Makes them at their places on the table, named as the window's controls are.
void addTableWords(QWidget* table);
