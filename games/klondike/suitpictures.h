// Klondike's suit pictures, one under each foundation on the table's green.
#pragma once

class QWidget;

// Makes the pictures on the table, named as the window's controls are.
void addSuitPictures(QWidget* table);
// Puts them at their places, as the window's load does.
void placeSuitPictures(QWidget* table);
