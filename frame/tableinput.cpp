#include "tableinput.h"

#include <QKeyEvent>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <array>

#include "cardlib.h"
#include "cursorframe.h"
#include "table.h"
#include "tableaccessible.h"
#include "tablewidget.h"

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

QPoint recordedPlace(int card) { return QPoint(cardlib::GetCardX(card), cardlib::GetCardY(card)); }

// Which cards of the piles lie on the table, and how they are stacked there.
void stackCards(TablePiles& piles, const cardlib::Table& table)
{
    std::array<int, cardlib::CardCount + 1> stack{};
    int level = 0;
    for (const cardlib::PlacedCard& placed : table.cards()) stack[placed.card] = ++level;
    for (TablePile& pile : piles) {
        std::erase_if(pile.cards, [&](const TableCard& c) {
            return c.card < 1 || c.card > cardlib::CardCount || stack[c.card] == 0;
        });
        for (TableCard& card : pile.cards) card.stack = stack[card.card];
    }
}

QString liftedText(const std::vector<std::int32_t>& cards)
{
    const QString first = cardName(cards.front());
    //: Said when the keys lift cards; %1 names the card lifted (with more cards: the first).
    if (cards.size() == 1) return TableInput::tr("%1 lifted").arg(first);
    return TableInput::tr("%1 and %n more lifted", nullptr, int(cards.size()) - 1).arg(first);
}

// The card at a cursor's place as the table shows it.
TableCard placeCard(const TablePiles& piles, const CursorPlace& place)
{
    for (const TablePile& pile : piles)
        for (const TableCard& card : pile.cards)
            if (card.card == place.card) return card;
    TableCard unseen;
    unseen.card = place.card;
    return unseen;
}

// A card that lay face down before and lies face up after, else 0.
int turnedUp(const TablePiles& before, const TablePiles& after)
{
    std::array<bool, cardlib::CardCount + 1> wasDown{};
    for (const TablePile& pile : before)
        for (const TableCard& card : pile.cards) wasDown[card.card] = !card.faceUp;
    for (const TablePile& pile : after)
        for (const TableCard& card : pile.cards)
            if (card.faceUp && wasDown[card.card]) return card.card;
    return 0;
}

int pileOfCard(const TablePiles& piles, int card)
{
    for (int p = 0; p < int(piles.size()); ++p)
        for (const TableCard& c : piles[p].cards)
            if (c.card == card) return p;
    return -1;
}

// A card that lies in another pile after than before, with that pile; card 0 when none did.
std::pair<int, int> movedCard(const TablePiles& before, const TablePiles& after)
{
    for (int p = 0; p < int(after.size()); ++p)
        for (const TableCard& card : after[p].cards) {
            const int was = pileOfCard(before, card.card);
            if (was >= 0 && was != p) return {card.card, p};
        }
    return {0, 0};
}

}  // namespace

TableInput::TableInput(cardlib::TableWidget* table, TableGame& game)
    : QObject(table), tableWidget_(table), game_(game), drag_(table->table())
{
    // The table takes the keys; a mouse press hides the cursor.
    installTableAccessibility();
    cursorFrame_ = new CursorFrame(tableWidget_);
    tableWidget_->setFocusPolicy(Qt::StrongFocus);
    tableWidget_->installEventFilter(this);
    connect(tableWidget_, &cardlib::TableWidget::pressed, this, [this](Qt::MouseButton button) {
        mouseHeld_ |= button;
        // Any press ends keyboard play for now: what a key lifted goes back.
        if (drag_.isByKey()) abandon();
        hideCursor();
    });
    connect(tableWidget_, &cardlib::TableWidget::released, this,
            [this](Qt::MouseButton button) { mouseHeld_ &= ~button; });

    connect(tableWidget_, &cardlib::TableWidget::pressed, this, &TableInput::mousePressed);
    connect(tableWidget_, &cardlib::TableWidget::moved, this, &TableInput::mouseMoved);
    connect(tableWidget_, &cardlib::TableWidget::released, this, &TableInput::mouseReleased);
    connect(tableWidget_, &cardlib::TableWidget::doubleClicked, this,
            &TableInput::mouseDoubleClicked);
}

TableInput* TableInput::of(const QWidget* table)
{
    return table ? table->findChild<TableInput*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TablePiles TableInput::readPiles() const
{
    TablePiles piles = game_.namedPiles();
    stackCards(piles, *tableWidget_->table());
    return piles;
}

TableInput::Snapshot TableInput::snapshot() const
{
    const int revision = game_.tableRevision();
    if (!snapshot_ || revision != snapshotRevision_) {
        snapshot_ = std::make_shared<const TablePiles>(readPiles());
        snapshotRevision_ = revision;
    }
    return snapshot_;
}

void TableInput::abandon()
{
    drag_.putBack();
    // The cursor follows the table once the command or dialog is done.
    if (cursorShown_) QTimer::singleShot(0, this, &TableInput::syncCursor);
    // Whatever comes next (a dialog, a new deal) ends the press a double-click would continue.
    lastPress_.reset();
}

void TableInput::tableResent()
{
    if (!drag_.isOpen()) return;
    const bool byKey = drag_.isByKey();
    if (!drag_.liftAgain()) {
        // The cards lie elsewhere now: the lift ends as Escape would end it.
        if (byKey && cursorShown_) QTimer::singleShot(0, this, &TableInput::syncCursor);
        return;
    }
    if (byKey) followCursor();
}

bool TableInput::isShown() const { return tableWidget_->isVisible(); }

void TableInput::mousePressed(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton) press(QPoint(x, y), false);
}

void TableInput::press(QPoint at, bool byKey)
{
    // A drag whose release never came (it went to a dialog, say) ends here, put back.
    abandon();
    lastPress_ = at;
    const int card = cardlib::InitDrag(tableWidget_->table(), at.x(), at.y());
    std::vector<std::int32_t> lifted;
    if (card != 0) lifted = game_.cardsToLift(card);
    if (!lifted.empty()) {
        drag_.lift(std::move(lifted), at, byKey);
        return;
    }
    // A press that picks up no card ends the card library's drag before anything else.
    cardlib::AbortDrag();
    if (card != 0 && game_.pressedOnCard(card)) return;
    game_.pressedOnPlace(at);
}

void TableInput::mouseMoved(int x, int y)
{
    // Cards lifted by a key stay at the cursor.
    if (!drag_.isByKey()) drag_.follow(QPoint(x, y));
}

void TableInput::mouseReleased(Qt::MouseButton /*button*/, int x, int y)
{
    // A release whose press never came here cannot drop what a key lifted.
    if (!drag_.isByKey()) release(QPoint(x, y));
}

void TableInput::release(QPoint at)
{
    // A release of any button ends the drag.
    if (drag_.isOpen() && drag_.cards().size() > 1 && !drag_.hasMoved()) {
        // A block pressed and let go without moving was never lifted.
        drag_.putBack();
    } else if (drag_.isOpen()) {
        const std::vector<std::int32_t> cards = drag_.cards();
        const int target = drag_.drop(at);
        if (game_.dropped(cards, target, at)) {
            drag_.close();
        } else {
            drag_.flyHome();
        }
    }
    game_.released();
    game_.testForWin();
    tellOutcome();
}

void TableInput::mouseDoubleClicked(Qt::MouseButton button, int /*x*/, int /*y*/)
{
    if (button == Qt::LeftButton) doubleClick();
}

int TableInput::doubleClick()
{
    // The double-click acts at the press that began it. That press must be this button's, and
    // on this table: a double-click whose first press closed a dialog would act at a press of
    // the game before.
    if (!lastPress_) return 0;
    const int card = cardlib::PointInFreeCard(lastPress_->x(), lastPress_->y());
    game_.doubleClicked(card);
    game_.testForWin();
    tellOutcome();
    return card;
}

bool TableInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tableWidget_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (playKey(key->key(), key->modifiers())) return true;
    }
    return QObject::eventFilter(watched, event);
}

bool TableInput::playKey(int key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) || !isPlayKey(key)) return false;
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    // Keys wait while the mouse holds a button or drags cards.
    if (mouseHeld_ || (drag_.isOpen() && !drag_.isByKey())) return true;
    // The table may have changed since the last key (a mouse move, a command).
    updateCursor();
    syncCursor();
    if (key == Qt::Key_Escape && !drag_.isByKey()) return false;
    if (!cursorShown_) {
        // The first key shows where the cursor stands.
        cursorShown_ = true;
        syncCursor();
        tellFocus();
        return true;
    }
    if (const auto move = cursorMove(key)) {
        cursor_.move(*move);
        if (drag_.isByKey()) followCursor();
        syncCursor();
        tellFocus();
    } else if (key == Qt::Key_Escape) {
        abandon();
        announce(tr("Put back"));
        syncCursor();
    } else if (key == DoubleClickKey) {
        if (!drag_.isByKey()) keyDoubleClick();
    } else if (drag_.isByKey()) {
        keyDrop();
    } else {
        keyAct();
    }
    return true;
}

void TableInput::keyAct()
{
    const CursorPlace* at = cursor_.current();
    if (!at) return;
    const CursorPlace place = *at;
    const Snapshot before = snapshot();
    press(place.point, true);
    if (drag_.isOpen()) {
        followCursor();
        announce(liftedText(drag_.cards()));
        syncCursor();
        return;
    }
    // Nothing lifted: the press is a click, and its release follows at once.
    const bool lostBefore = lostTold_;
    release(place.point);
    if (!isShown()) return;
    const Snapshot after = snapshot();
    if (lostTold_ && !lostBefore) {
        // The game over was told.
    } else if (*after == *before) {
        //: Said when Space did nothing: %1 names the card, or the place in the second text.
        announce(place.card != 0 ? tr("%1 cannot move").arg(cardName(placeCard(*after, place)))
                                 : tr("Nothing to do at %1").arg((*after)[place.pile].name));
    } else if (place.pile >= 0 && place.pile < int(after->size()) && (*after)[place.pile].stock) {
        // The stock turned: the card it laid on top, if any.
        std::array<bool, cardlib::CardCount + 1> wasShown{};
        for (const TablePile& pile : *before)
            for (const TableCard& card : pile.cards) wasShown[card.card] = true;
        int turned = 0, highest = 0;
        for (const TablePile& pile : *after)
            for (const TableCard& card : pile.cards) {
                if (!wasShown[card.card] && card.faceUp && card.stack > highest) {
                    turned = card.card;
                    highest = card.stack;
                }
            }
        announce(turned ? tr("Stock turned: %1").arg(cardName(turned)) : tr("Stock turned"));
    } else if (const int up = turnedUp(*before, *after)) {
        //: Said when a press turned a card over: %1 names it.
        announce(tr("%1 turned face up").arg(cardName(up)));
    } else if (const auto [card, pile] = movedCard(*before, *after); card != 0) {
        //: Said when a press sent a card on: %1 names the card, %2 the place.
        announce(tr("%1 to %2").arg(cardName(card), (*after)[pile].name));
    }
    syncCursor();
    tellFocus();
}

void TableInput::keyDrop()
{
    const CursorPlace* at = cursor_.current();
    if (!at || drag_.cards().empty()) return;
    const CursorPlace place = *at;
    const int card = drag_.cards().front();
    const Snapshot before = snapshot();
    QString onto = (*before)[place.pile].name;
    if (place.card != 0) onto = cardName(place.card);
    const int from = pileOfCard(*before, card);
    release(place.point);
    if (!isShown()) return;
    const TablePiles& after = piles();
    const int to = pileOfCard(after, card);
    if (to == from) {
        announce(tr("Refused"));
    } else if (to < 0) {
        //: Said after a drop that took the card off the table: %1 names the card.
        announce(tr("%1 played").arg(cardName(card)));
    } else if (place.card != 0 && pileOfCard(after, place.card) != place.pile) {
        // Both went elsewhere: a pair discarded.
        //: Said after a pair went: %1 and %2 name the cards, %3 the place ("Discards").
        announce(tr("%1 and %2 to %3").arg(cardName(card), cardName(place.card), after[to].name));
    } else if (to != place.pile) {
        //: Said after a drop that sent the card on: %1 names the card, %2 its place.
        announce(tr("%1 to %2").arg(cardName(card), after[to].name));
    } else {
        //: Said after a drop: %1 names the card moved, %2 the place it went to ("Column 3").
        announce(tr("%1 on %2").arg(cardName(card), onto));
    }
    updateCursor();
    if (to != from) cursor_.moveToCard(card);
    syncCursor();
    tellFocus();
}

void TableInput::keyDoubleClick()
{
    const CursorPlace* at = cursor_.current();
    if (!at) return;
    const CursorPlace place = *at;
    const QPoint p = place.point;
    const Snapshot before = snapshot();
    const bool lostBefore = lostTold_;
    // What a double-click there does: press, release, double-click, release.
    press(p, false);
    release(p);
    if (!isShown()) return;
    const int card = doubleClick();
    if (isShown()) release(p);
    if (!isShown()) return;
    const TablePiles& after = piles();
    if (card != 0 && std::none_of(after[place.pile].cards.begin(), after[place.pile].cards.end(),
                                  [card](const TableCard& c) { return c.card == card; })) {
        for (const TablePile& pile : after)
            if (!pile.cards.empty() && pile.cards.back().card == card)
                //: Said when a card goes home by itself: %1 names it, %2 the place.
                announce(tr("%1 to %2").arg(cardName(card), pile.name));
    } else if (after == *before && !(lostTold_ && !lostBefore)) {
        //: Said when the double-click key sent nothing home: %1 names the card, or the place.
        announce(place.card != 0 ? tr("%1 cannot go up").arg(cardName(placeCard(after, place)))
                                 : tr("Nothing goes up from %1").arg(after[place.pile].name));
    }
    syncCursor();
    tellFocus();
}

void TableInput::followCursor()
{
    const CursorPlace* at = cursor_.current();
    if (!at || !drag_.isOpen()) return;
    // Where the lifted card was grabbed keeps it at the same place against the pointer.
    drag_.follow(liftedPlace(*at) + drag_.grab());
}

QPoint TableInput::liftedPlace(const CursorPlace& at) const
{
    // Raised right of and below the place; where that would run past an edge of the table, to
    // the other side, and never beyond the table's top left.
    QRect block;
    for (const std::int32_t card : drag_.cards())
        block |= cardlib::cardRect(recordedPlace(card) - drag_.home());
    const QRect table = tableWidget_->rect();
    QPoint raise = KeyLiftRaise;
    const QPoint start = at.rect.topLeft();
    if (block.translated(start + raise).right() > table.right()) raise.rx() = -raise.x();
    if (block.translated(start + raise).bottom() > table.bottom()) raise.ry() = -raise.y();
    QPoint place = start + raise;
    const QRect raised = block.translated(place);
    if (raised.right() > table.right()) place.rx() -= raised.right() - table.right();
    if (raised.bottom() > table.bottom()) place.ry() -= raised.bottom() - table.bottom();
    place.rx() += std::max(0, table.left() - block.translated(place).left());
    place.ry() += std::max(0, table.top() - block.translated(place).top());
    return place;
}

void TableInput::hideCursor()
{
    cursorShown_ = false;
    cursorFrame_->hide();
}

void TableInput::updateCursor()
{
    // The cursor's places follow the table only when it changed: with the same piles the cursor
    // would stay where it stands.
    const Snapshot now = snapshot();
    if (now == cursorSnapshot_) return;
    cursor_.update(*now);
    cursorSnapshot_ = now;
}

void TableInput::syncCursor()
{
    if (!cursorShown_) return;
    updateCursor();
    if (const CursorPlace* at = cursor_.current()) {
        // Cards lifted by a key lie raised over the place, above the ring.
        QRegion lifted;
        if (drag_.isByKey()) {
            const QPoint shift = liftedPlace(*at) - drag_.home();
            for (const std::int32_t card : drag_.cards())
                lifted += cardlib::cardRect(recordedPlace(card) + shift);
        }
        cursorFrame_->surround(at->rect, lifted);
    } else {
        cursorFrame_->hide();
    }
}

void TableInput::tellFocus() { tellTableFocus(tableWidget_); }

void TableInput::tellOutcome()
{
    if (!isShown()) return;
    tellTableChanges(tableWidget_);
    // A game over without a win is told once, when it comes.
    const bool lost = game_.isLost();
    //: Said when a game ends without a win.
    if (lost && !lostTold_) announce(tr("Game over, no more moves"));
    lostTold_ = lost;
}

void TableInput::announce(const QString& text) { announceOnTable(tableWidget_, text); }

}  // namespace frame
