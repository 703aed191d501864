/*
 * Presents a game's table to screen readers as a tree: the table holds its named piles, one
 * announcement line and its own widgets, and a pile holds its cards. A part stores just a pile
 * index or a card number and looks everything else up in the piles of TableInput at each query, so
 * it follows the table as cards move. Names that a listener reads are noted in the table's
 * interface, and tellTableChanges later compares these notes with the current names. The functions
 * at the end push focus, announcements and name changes out as events, and do nothing when the
 * widget has no such interface.
 */
#include "tableaccessible.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <map>

#include "accessiblepart.h"
#include "cursorframe.h"
#include "gamewindow.h"

namespace frame {

namespace {

// The parts refer to the table and the table creates the parts, so the bodies that use the table's
// members follow its definition.
class TableAccessible;

// A part of the table.
class TablePart : public AccessiblePart<TableAccessible> {
public:
    using AccessiblePart::AccessiblePart;

protected:
    TableAccessible* table() const { return owner(); }
};

// A pile: a list of its cards.
class PileAccessible : public TablePart {
public:
    PileAccessible(TableAccessible* table, int pile) : TablePart(table), pile_(pile) {}
    bool isValid() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override;

private:
    // An index into the table's piles. It may lie past their end after a change, so a method
    // checks it before indexing.
    int pile_;
};

// A card lying on the table: an item of its pile.
class CardAccessible : public TablePart {
public:
    CardAccessible(TableAccessible* table, int card) : TablePart(table), card_(card) {}
    bool isValid() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    // The card's pile and its index there; pile -1 when it is not on the table.
    std::pair<int, int> where(const TablePiles& piles) const;
    // The card's number, not its position: the position is searched for at each query, so the same
    // interface serves the card in whatever pile it lies.
    int card_;
};

// What the table said last: a notification that shows again with every announcement.
class AnnouncementAccessible : public TablePart {
public:
    using TablePart::TablePart;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

// The table: its piles, then the line of announcements, then its own widgets (labels, buttons).
class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(QWidget* table) : QAccessibleWidget(table, QAccessible::Pane) {}

    // Null when the widget has no TableInput as a direct child; callers must allow for that.
    const TableInput* input() const { return TableInput::of(widget()); }
    // The table's piles, read once for as long as nothing on it changes.
    const TablePiles& piles() const
    {
        // The result is a reference, so the empty fallback has to outlive the call.
        static const TablePiles none;
        const TableInput* in = input();
        return in ? in->piles() : none;
    }
    QRect onScreen(const QRect& onTable) const
    {
        // Only the corner is mapped and the size is kept: with the table's origin at (300, 200) on
        // the screen, a card at (10, 20) is told at (310, 220).
        return QRect(widget()->mapToGlobal(onTable.topLeft()), onTable.size());
    }

    // The key is the pile's index in piles(), not its position in reading order; child() and
    // indexOfChild() convert between the two.
    QAccessibleInterface* pile(int index) const
    {
        return piles_.get(index, [&] { return new PileAccessible(self(), index); });
    }
    QAccessibleInterface* card(int number) const
    {
        return cards_.get(number, [&] { return new CardAccessible(self(), number); });
    }
    QAccessibleInterface* announcement() const
    {
        return announcement_.get(0, [&] { return new AnnouncementAccessible(self()); });
    }
    // The interface of the cursor's place, or null while no cursor shows.
    QAccessibleInterface* cursorPlace() const
    {
        const TableInput* in = input();
        if (!in || !in->isCursorShown()) return nullptr;
        const CursorPlace* at = in->keyboardCursor().current();
        if (!at) return nullptr;
        // Card 0 means that the cursor stands on the pile itself rather than on a card.
        return at->card != 0 ? card(at->card) : pile(at->pile);
    }
    bool isCursorOn(int cardNumber) const
    {
        const TableInput* in = input();
        const CursorPlace* at = in ? in->keyboardCursor().current() : nullptr;
        // The cursor can keep a place while it is hidden, so having a place is not enough.
        return at && in->isCursorShown() && at->card == cardNumber;
    }

    // Kept after the events went out, since a listener asks for the text by a separate call.
    QString said;
    // The names of piles and cards as a listener last read them, so that each change is told:
    // a listener keeps the names it read.
    mutable std::map<int, QString> toldPileNames;
    // Keyed by card number, so a card's entry stays with it from pile to pile.
    mutable std::map<int, QString> toldCardNames;
    // Reading a name is what enters it for later change events; a name nobody read is never told
    // as changed. Returns the stored string.
    const QString& noteRead(std::map<int, QString>& names, int key, const QString& name) const
    {
        return names.insert_or_assign(key, name).first->second;
    }
    // Each new name is stored before its event is sent, so a second call with the table unchanged
    // sends nothing. If "Stock, 21 cards" was read and the pile is now "Stock, 20 cards", one
    // event goes out.
    void tellNameChanges()
    {
        const TablePiles& all = piles();
        for (auto& [p, name] : toldPileNames) {
            // A pile that is gone keeps its old entry, to be compared if the index comes into use
            // again.
            if (p >= int(all.size()) || name == all[p].name) continue;
            name = all[p].name;
            QAccessibleEvent changed(pile(p), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        for (const TablePile& shown : all)
            for (const TableCard& c : shown.cards) {
                // Only cards on the table are compared. One that left keeps the name last read,
                // and is checked against it when it returns.
                const auto read = toldCardNames.find(c.card);
                if (read == toldCardNames.end() || read->second == cardName(c)) continue;
                read->second = cardName(c);
                QAccessibleEvent changed(card(c.card), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
            }
    }

    // The piles that are places of the table (those with a name), in reading order.
    std::vector<int> told() const { return readingOrder(piles(), false); }

    // The table's own widgets as assistive technology sees them: all but the cursor's ring,
    // which the focus already tells.
    std::vector<QAccessibleInterface*> widgets() const
    {
        std::vector<QAccessibleInterface*> all;
        // The base class is named on purpose: this class's own childCount() and child() call
        // widgets(), so plain calls would recurse without end.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !qobject_cast<CursorFrame*>(child->object())) all.push_back(child);
        }
        return all;
    }

    // With 13 named piles and 2 widgets this gives 13 + 1 + 2 = 16: piles at 0 to 12, the
    // announcement at 13, widgets at 14 and 15. child() and indexOfChild() must keep to the same
    // order.
    int childCount() const override { return int(told().size()) + 1 + int(widgets().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<int> shown = told();
        const int n = int(shown.size());
        if (index < 0) return nullptr;
        if (index < n) return pile(shown[index]);
        if (index == n) return announcement();
        const std::vector<QAccessibleInterface*> own = widgets();
        // In that example index 15 gives 15 - 13 - 1 = 1, the second widget; index 16 gives null.
        return index - n - 1 < int(own.size()) ? own[index - n - 1] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<int> shown = told();
        const int n = int(shown.size());
        // The key is the pile's own index, so its position among the named piles still has to be
        // found; a pile without a name has none and gives -1.
        if (const std::optional<int> index = piles_.keyOf(child)) {
            const auto at = std::find(shown.begin(), shown.end(), *index);
            return at == shown.end() ? -1 : int(at - shown.begin());
        }
        // The announcement's key is 0, but the test asks whether a key was found, not what its
        // value is.
        if (announcement_.keyOf(child)) return n;
        const std::vector<QAccessibleInterface*> own = widgets();
        const auto at = std::find(own.begin(), own.end(), child);
        return at == own.end() ? -1 : int(at - own.begin()) + n + 1;
    }
    QAccessibleInterface* focusChild() const override
    {
        // The keyboard cursor is no widget and has no focus of its own in Qt, so its place is put
        // before the focused widget.
        if (QAccessibleInterface* place = cursorPlace()) return place;
        return QAccessibleWidget::focusChild();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return GameWindow::tr("Table");
        return QAccessibleWidget::text(t);
    }

private:
    // The const queries create parts on demand, and a part needs a non-const owner.
    TableAccessible* self() const { return const_cast<TableAccessible*>(this); }
    AccessibleParts piles_;
    AccessibleParts cards_;
    AccessibleParts announcement_;
};

bool PileAccessible::isValid() const
{
    return table()->isValid() && pile_ < int(table()->piles().size());
}
// The card's interface comes from the table's store, so a card that changes piles is not given a
// second one.
QAccessibleInterface* PileAccessible::child(int index) const
{
    const TablePiles& piles = table()->piles();
    if (pile_ >= int(piles.size()) || index < 0 || index >= int(piles[pile_].cards.size()))
        return nullptr;
    return table()->card(piles[pile_].cards[index].card);
}
int PileAccessible::childCount() const
{
    const TablePiles& piles = table()->piles();
    return pile_ < int(piles.size()) ? int(piles[pile_].cards.size()) : 0;
}
int PileAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares pointers, so it relies on card() giving the same interface for the same number.
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child) return i;
    return -1;
}
QString PileAccessible::text(QAccessible::Text t) const
{
    const TablePiles& piles = table()->piles();
    if (pile_ >= int(piles.size())) return {};
    if (t != QAccessible::Name) return {};
    // Handing out the name also notes it, so that tellNameChanges() can report when it differs.
    return table()->noteRead(table()->toldPileNames, pile_, piles[pile_].name);
}
QRect PileAccessible::rect() const
{
    const TablePiles& piles = table()->piles();
    if (pile_ >= int(piles.size())) return {};
    // Starts from the pile's place, so an empty pile still has an area, and grows over cards
    // fanned beyond it: a place 90 high whose last card, also 90 high, starts 60 lower gives 150.
    QRect all = piles[pile_].place;
    for (const TableCard& card : piles[pile_].cards) all |= card.rect;
    return table()->onScreen(all);
}
QAccessible::State PileAccessible::state() const
{
    QAccessible::State s;
    s.focusable = true;
    const TableInput* in = table()->input();
    const CursorPlace* at = in ? in->keyboardCursor().current() : nullptr;
    // True only with the cursor on the pile itself; on a card, the card reports the focus, so the
    // two never claim it together.
    s.focused = at && in->isCursorShown() && at->card == 0 && at->pile == pile_;
    return s;
}

// The indexes fit only the piles passed in, so callers search and read through the same reference.
std::pair<int, int> CardAccessible::where(const TablePiles& piles) const
{
    for (int p = 0; p < int(piles.size()); ++p)
        for (int i = 0; i < int(piles[p].cards.size()); ++i)
            if (piles[p].cards[i].card == card_) return {p, i};
    return {-1, -1};
}
bool CardAccessible::isValid() const
{
    // Turns false when the card leaves the table and true again when it comes back, as the number
    // stays.
    return table()->isValid() && where(table()->piles()).first >= 0;
}
QAccessibleInterface* CardAccessible::parent() const
{
    const int pile = where(table()->piles()).first;
    // Looked up at each call, so the parent changes with the card's pile; a card off the table
    // falls back to the table.
    return pile >= 0 ? table()->pile(pile) : table();
}
QString CardAccessible::text(QAccessible::Text t) const
{
    const TablePiles& piles = table()->piles();
    const auto [pile, index] = where(piles);
    if (pile < 0) return {};
    const TableCard& card = piles[pile].cards[index];
    if (t == QAccessible::Name)
        return table()->noteRead(table()->toldCardNames, card_, cardName(card));
    // Unlike the name, the description is not noted, so moving to another pile or becoming free
    // sends no change event from here.
    if (t == QAccessible::Description)
        return card.free ? GameWindow::tr("%1, free").arg(piles[pile].name) : piles[pile].name;
    return {};
}
QRect CardAccessible::rect() const
{
    const TablePiles& piles = table()->piles();
    const auto [pile, index] = where(piles);
    return pile < 0 ? QRect() : table()->onScreen(piles[pile].cards[index].rect);
}
QAccessible::State CardAccessible::state() const
{
    QAccessible::State s;
    const TablePiles& piles = table()->piles();
    const auto [pile, index] = where(piles);
    if (pile < 0) {
        // Returning here also guards the lines below, which index by pile.
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.focused = table()->isCursorOn(card_);
    // Not null here: without an input piles() is empty, and the card would not have been found.
    const TableInput* in = table()->input();
    const auto& lifted = in->draggedCards();
    // Only cards lifted by a key count as selected; those dragged by the mouse do not.
    s.selected = in->isKeyLift() && std::find(lifted.begin(), lifted.end(), card_) != lifted.end();
    s.disabled = !piles[pile].cards[index].free;
    return s;
}

QString AnnouncementAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? table()->said : QString();
}

// Null leaves the object to Qt's other factories. The cast to a widget depends on the
// isWidgetType() test before it.
QAccessibleInterface* tableFactory(const QString& className, QObject* object)
{
    // A game window is its game's main window, not a question put to the player: told as a
    // window, so that a screen reader says an announcement without the whole window around it.
    if (className == QLatin1String(GameWindow::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    QWidget* table = tableHeldBy<GameWindow>(className, object);
    return table ? new TableAccessible(table) : nullptr;
}

// The cast gives null both when there is no interface and when it is of another class.
TableAccessible* tableInterface(QWidget* table)
{
    return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(table));
}

}  // namespace

// Has to run before a table's interface is first asked for, as Qt caches the interface it makes
// for an object.
void installTableAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(tableFactory);
}

void tellTableFocus(QWidget* table)
{
    TableAccessible* iface = tableInterface(table);
    QAccessibleInterface* place = iface ? iface->cursorPlace() : nullptr;
    // Nothing is sent while the cursor is hidden or has no place.
    if (!place) return;
    QAccessibleEvent event(place, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void announceOnTable(QWidget* table, const QString& text)
{
    TableAccessible* iface = tableInterface(table);
    if (!iface) return;
    // Set before the events, because a listener reads the text in answer to them. It is not
    // compared with the last one, so two refusals in a row are both announced.
    iface->said = text;
    // A notification that shows again with every announcement: screen readers speak a
    // notification as it shows, wherever the focus is. (Orca 43 speaks no change of the focused
    // card's name or description: names of list items it ignores, and Qt sends a description
    // change without the text.)
    QAccessibleInterface* line = iface->announcement();
    QAccessibleEvent changed(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent shown(line, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void tellTableChanges(QWidget* table)
{
    // Spares the comparison of names while no assistive technology is listening.
    if (!QAccessible::isActive()) return;
    if (TableAccessible* iface = tableInterface(table)) iface->tellNameChanges();
}

QString lastAnnouncement(QWidget* table)
{
    TableAccessible* iface = tableInterface(table);
    // Empty when nothing has been said yet. announceOnTable() stores the text without asking
    // whether anyone listens, so this does not depend on a running screen reader.
    return iface ? iface->said : QString();
}

}  // namespace frame
