// The card library: card records, per-window tables, hit tests, drags and fly-backs.
// Card numbers run from 1 to 52; 0 means no card. Library flags are -1 (true) and 0 (false).
#pragma once

#include <cstdint>

class QString;
class QWidget;

namespace cardlib {

class Table;

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;
constexpr int CardCount = 52;
constexpr int BackDesigns = 6;

// Place marks drawn by DrawSymbol.
enum Mark { StockUsedUp = 1, StockTurnable = 2, EmptyPlace = 3 };

// Set-up
// 0 only while another live copy of the program holds the library's lock, in the runtime or the
// temporary folder; when no lock can be made (a read-only or full folder), it falls back to the
// temporary folder, then starts anyway. Another machine's lock holds only outside the runtime
// folder, and a line on standard error names it.
int InitializeDeck(QWidget* window);
void SetCurrentBack(int design);
void SetDefaultValues();

// Drawing
void DrawBack(Table* table, int design, int x, int y);
void DrawSymbol(Table* table, int mark, int x, int y);
void DealCard(Table* table, int card, int x, int y);
void RemoveCard(Table* table, int card);

// Card records
int GetCardValue(int card);
int GetCardSuit(int card);
int GetCardColor(int card);
void SetCardStatus(int card, int status);
int GetCardStatus(int card);
void AdjustCardBlocked(int card, int blocked);
int GetCardBlocked(int card);
int GetCardX(int card);
int GetCardY(int card);

// Dragging
int InitDrag(Table* table, int x, int y);
void AbortDrag();
void DoDrag(Table* table, int x, int y);
int EndDrag(Table* table, int x, int y);
void ReturnDrag(Table* table, int card, int x, int y);
void BlockDrag(Table* table, const std::int32_t* cards, int count, int x, int y);
int EndBlockDrag(Table* table, const std::int32_t* cards, int count, int x, int y);
void ReturnBlockDrag(Table* table, const std::int32_t* cards, int count, int x, int y);
int PointInFreeCard(int x, int y);

// Releases the lock taken by InitializeDeck (done automatically at exit).
void ShutdownDeck();
// The folder of the lock this copy holds or, after InitializeDeck returned 0, of the lock that
// another copy holds; empty when there is none.
QString LockFolder();

}  // namespace cardlib
