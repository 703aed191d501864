// Klondike's suit pictures, one under each foundation on the table's green.
#pragma once

class QWidget;

// Makes the pictures at their places on the table, named as the window's controls are.
void addSuitPictures(QWidget* table);
