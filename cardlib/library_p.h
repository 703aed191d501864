// State shared by the calls of the card library.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <array>
#include <vector>

#include "cardlib.h"

namespace cardlib::detail {

struct CardRecord {
    int status = -1;  // -1 face up, 0 face down
    bool blocked = false;
    QPoint pos;
    Table* table = nullptr;  // the table it lies on, if any
    // Where it was let go at the end of its last drag; a fly-back starts there.
    bool hasDrop = false;
    QPointF dropPos;
};

struct DragState {
    Table* table = nullptr;
    int pressedCard = 0;
    QPoint pressPoint;
    bool moving = false;
    std::vector<int> cards;  // the lifted cards, bottom first, while moving
    QPoint grab;             // pointer minus the bottom card's place
    QPoint pointer;
};

struct Library {
    std::array<CardRecord, CardCount + 1> cards;  // slot 0 unused
    int currentBack = 1;
    DragState drag;
    Table* lastTable = nullptr;
    std::vector<Table*> tables;
    QElapsedTimer clock;

    Library() { clock.start(); }
};

Library& lib();
inline bool validCard(int card) { return card >= 1 && card <= CardCount; }
inline qint64 nowMs() { return lib().clock.elapsed(); }
bool isDragged(const Table* table, int card);
// Fraction of a fly-back done after the given time, eased out.
double flightProgress(qint64 elapsedMs);

}  // namespace cardlib::detail
