// Keyboard play in a game window: the cursor's keys, and a lift or a drop by key done as the
// mouse's press and release at the cursor's place.
#include <QAccessible>
#include <QKeyEvent>
#include <QRegion>
#include <algorithm>

#include "cursorframe.h"
#include "gamewindow.h"
#include "tableaccessible.h"

namespace frame {

namespace {

// Cards lifted by a key are drawn this far right of and below the place the cursor stands on,
// so that what lies there still shows.
constexpr QPoint KeyLiftRaise(14, 20);
constexpr int DoubleClickKey = Qt::Key_H;

std::optional<CursorMove> cursorMove(int key)
{
    switch (key) {
        case Qt::Key_Left: return CursorMove::Left;
        case Qt::Key_Right: return CursorMove::Right;
        case Qt::Key_Up: return CursorMove::Up;
        case Qt::Key_Down: return CursorMove::Down;
        case Qt::Key_Home: return CursorMove::First;
        case Qt::Key_End: return CursorMove::Last;
        case Qt::Key_Tab: return CursorMove::Next;
        case Qt::Key_Backtab: return CursorMove::Previous;
        default: return std::nullopt;
    }
}

bool isPlayKey(int key)
{
    return cursorMove(key) || key == Qt::Key_Space || key == Qt::Key_Return ||
           key == Qt::Key_Enter || key == Qt::Key_Escape || key == DoubleClickKey;
}

// Where each card of the piles lies and how it is stacked, from the card library's records.
void placeCards(TablePiles& piles, const cardlib::Table& table)
{
    std::array<int, cardlib::CardCount + 1> stack{};
    int level = 0;
    for (const cardlib::PlacedCard& placed : table.cards()) stack[placed.card] = ++level;
    for (TablePile& pile : piles) {
        std::erase_if(pile.cards, [&](const TableCard& c) {
            return c.card < 1 || c.card > cardlib::CardCount || stack[c.card] == 0;
        });
        for (TableCard& card : pile.cards) {
            card.rect = cardlib::cardRect(
                QPoint(cardlib::GetCardX(card.card), cardlib::GetCardY(card.card)));
            card.stack = stack[card.card];
        }
    }
}

QString liftedText(const std::vector<std::int32_t>& cards)
{
    const QString first = cardName(cards.front());
    if (cards.size() == 1) return GameWindow::tr("%1 lifted").arg(first);
    return GameWindow::tr("%1 and %n more lifted", nullptr, int(cards.size()) - 1).arg(first);
}

}  // namespace

TablePiles GameWindow::tablePiles() const
{
    TablePiles piles = namedPiles();
    placeCards(piles, *table());
    return piles;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tableWidget_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (playKey(key->key(), key->modifiers())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool GameWindow::playKey(int key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) || !isPlayKey(key)) return false;
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    // Keys wait while the mouse holds a button or drags cards.
    if (mouseHeld_ || (drag_.isOpen() && !keyLift_)) return true;
    // The table may have changed since the last key (a mouse move, a command).
    cursor_.update(tablePiles());
    syncCursor();
    if (key == Qt::Key_Escape && !keyLift_) return false;
    if (!cursorShown_) {
        // The first key shows where the cursor stands.
        cursorShown_ = true;
        syncCursor();
        tellFocus();
        return true;
    }
    if (const auto move = cursorMove(key)) {
        cursor_.move(*move);
        if (keyLift_) followCursor();
        syncCursor();
        tellFocus();
    } else if (key == Qt::Key_Escape) {
        abandonDrag();
        announce(tr("Put back"));
        syncCursor();
    } else if (key == DoubleClickKey) {
        if (!keyLift_) keyDoubleClick();
    } else if (keyLift_) {
        keyDrop();
    } else {
        keyAct();
    }
    return true;
}

void GameWindow::keyAct()
{
    const CursorPlace* at = cursor_.current();
    if (!at) return;
    const CursorPlace place = *at;
    const TablePiles before = tablePiles();
    mousePressed(Qt::LeftButton, place.point.x(), place.point.y());
    if (drag_.isOpen()) {
        keyLift_ = true;
        keyLiftPoint_ = place.point;
        followCursor();
        announce(liftedText(drag_.cards()));
        syncCursor();
        return;
    }
    // Nothing lifted: the press is a click, and its release follows at once.
    mouseReleased(Qt::LeftButton, place.point.x(), place.point.y());
    if (!isVisible()) return;
    const TablePiles after = tablePiles();
    if (place.pile >= 0 && place.pile < int(after.size()) && after[place.pile].stock) {
        // The stock turned: the card it laid on top, if any.
        int turned = 0, highest = 0;
        for (const TablePile& pile : after)
            for (const TableCard& card : pile.cards) {
                const bool wasShown =
                    std::any_of(before.begin(), before.end(), [&](const TablePile& p) {
                        return std::any_of(p.cards.begin(), p.cards.end(),
                                           [&](const TableCard& c) { return c.card == card.card; });
                    });
                if (!wasShown && card.faceUp && card.stack > highest) {
                    turned = card.card;
                    highest = card.stack;
                }
            }
        announce(turned ? tr("Stock turned: %1").arg(cardName(turned)) : tr("Stock turned"));
    }
    cursor_.update(after);
    syncCursor();
    tellFocus();
}

void GameWindow::keyDrop()
{
    const CursorPlace* at = cursor_.current();
    if (!at || drag_.cards().empty()) return;
    const CursorPlace place = *at;
    const int card = drag_.cards().front();
    const TablePiles before = tablePiles();
    QString onto = before[place.pile].name;
    if (place.card != 0) onto = cardName(place.card);
    auto pileOfCard = [card](const TablePiles& piles) {
        for (int p = 0; p < int(piles.size()); ++p)
            for (const TableCard& c : piles[p].cards)
                if (c.card == card) return p;
        return -1;
    };
    const int from = pileOfCard(before);
    keyLift_ = false;
    mouseReleased(Qt::LeftButton, place.point.x(), place.point.y());
    if (!isVisible()) return;
    const TablePiles after = tablePiles();
    const int to = pileOfCard(after);
    announce(to != from ? tr("%1 on %2").arg(cardName(card), onto) : tr("Refused"));
    cursor_.update(after);
    if (to != from) cursor_.moveToCard(card);
    syncCursor();
    tellFocus();
}

void GameWindow::keyDoubleClick()
{
    const CursorPlace* at = cursor_.current();
    if (!at) return;
    const CursorPlace place = *at;
    const QPoint p = place.point;
    // What a double-click there does: press, release, double-click, release.
    mousePressed(Qt::LeftButton, p.x(), p.y());
    mouseReleased(Qt::LeftButton, p.x(), p.y());
    if (!isVisible()) return;
    const int card = table()->freeCardAt(p);
    mouseDoubleClicked(Qt::LeftButton, p.x(), p.y());
    if (isVisible()) mouseReleased(Qt::LeftButton, p.x(), p.y());
    if (!isVisible()) return;
    const TablePiles after = tablePiles();
    if (card != 0 && std::none_of(after[place.pile].cards.begin(), after[place.pile].cards.end(),
                                  [card](const TableCard& c) { return c.card == card; })) {
        for (const TablePile& pile : after)
            if (!pile.cards.empty() && pile.cards.back().card == card)
                announce(tr("%1 to %2").arg(cardName(card), pile.name));
    }
    cursor_.update(after);
    syncCursor();
    tellFocus();
}

void GameWindow::followCursor()
{
    const CursorPlace* at = cursor_.current();
    if (!at || !drag_.isOpen()) return;
    // Where the lifted card was grabbed keeps it at the same place against the pointer.
    const QPoint grab = keyLiftPoint_ - drag_.home();
    drag_.follow(at->rect.topLeft() + KeyLiftRaise + grab);
}

void GameWindow::hideCursor()
{
    cursorShown_ = false;
    cursorFrame_->hide();
}

void GameWindow::syncCursor()
{
    if (!cursorShown_) return;
    cursor_.update(tablePiles());
    if (const CursorPlace* at = cursor_.current()) {
        // Cards lifted by a key lie raised over the place, above the ring.
        QRegion lifted;
        if (keyLift_) {
            const QPoint shift = at->rect.topLeft() + KeyLiftRaise - drag_.home();
            for (const std::int32_t card : drag_.cards())
                lifted += cardlib::cardRect(
                    QPoint(cardlib::GetCardX(card), cardlib::GetCardY(card)) + shift);
        }
        cursorFrame_->surround(at->rect, lifted);
    } else {
        cursorFrame_->hide();
    }
}

void GameWindow::tellFocus() { tellTableFocus(tableWidget_); }

void GameWindow::announce(const QString& text) { announceOnTable(tableWidget_, text); }

}  // namespace frame
