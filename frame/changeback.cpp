/*
 * Draws the card backs in a row on a card table and turns a click, a key or a screen reader's
 * press into one choice. Mouse presses and the picking keys go through MouseDown and designAt,
 * while the accessible press calls choose directly; choose alone stores the back and closes the
 * dialog. The key handling keeps the ring's design in keyDesign_, and the accessible objects read
 * it through ringDesign to tell which design has the focus. Designs count from 1, with 0 for none,
 * whereas accessible child indexes count from 0.
 */
#include "changeback.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "accessiblepart.h"
#include "cardlib.h"
#include "cursorframe.h"
#include "shared.h"
#include "window.h"

namespace frame {

namespace {

constexpr QColor ChooserWhite(255, 255, 255);
constexpr int ClientWidth = 465;
constexpr int ClientHeight = 115;
constexpr int LeftTwips = 1080;
constexpr int TopTwips = 1485;
constexpr qreal FontPoints = 8.25;

// The designs stand in a row: design i at x = Step * i - Step + First.
constexpr int FirstX = 10;
constexpr int Step = 75;
constexpr int DesignTop = 10;
constexpr int DesignWidth = 72;  // each design answers to x from its left edge to left + 72
constexpr int RowBottom = 104;

// Design 1 lies at 75 - 75 + 10 = 10, design 2 at 85 and design 6 at 385, so the last one answers
// up to x = 457, inside the client width of 465.
constexpr int designLeft(int design) { return Step * design - Step + FirstX; }

// Named ahead because each design holds the row as its owner; the members that call into the row
// are defined below, where its class is complete.
class DesignsAccessible;

// One design told as a radio button: checked when it is the back in use, focused while the ring
// surrounds it; pressing it picks it.
class DesignAccessible : public AccessiblePart<DesignsAccessible>,
                         public QAccessibleActionInterface {
public:
    DesignAccessible(DesignsAccessible* designs, int design)
        : AccessiblePart(designs), design_(design)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        //: What a screen reader says of a card back design; %1 is 1 to 6.
        return t == QAccessible::Name ? ChangeBack::tr("Back design %1").arg(design_) : QString();
    }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override;
    // The pointer goes out untyped, so it must first be cast to the action base: with two base
    // classes, that base need not lie at the object's own address.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int design_;
};

// The chooser's row of designs, the ring's design its focus.
class DesignsAccessible : public QAccessibleWidget {
public:
    explicit DesignsAccessible(QWidget* table) : QAccessibleWidget(table, QAccessible::Grouping) {}
    ChangeBack* chooser() const { return qobject_cast<ChangeBack*>(widget()->parentWidget()); }
    QPoint onScreen(QPoint onTable) const { return widget()->mapToGlobal(onTable); }
    // Gives the same object for a design at each call, made on the first one and kept until the
    // row is destroyed. A number outside the row gives null: child(6) asks for design 7 and gets
    // none.
    QAccessibleInterface* design(int design) const
    {
        if (design < 1 || design > cardlib::BackDesigns) return nullptr;
        return designs_.get(design, [&] {
            return new DesignAccessible(const_cast<DesignsAccessible*>(this), design);
        });
    }
    int childCount() const override { return cardlib::BackDesigns; }
    QAccessibleInterface* child(int index) const override { return design(index + 1); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The register's keys are design numbers, so design 3 is child 2; an interface that was
        // not made here has no key and gives -1.
        const std::optional<int> design = designs_.keyOf(child);
        return design ? *design - 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The toolkit asks in screen coordinates, but designAt measures from the table's corner.
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const int found = ChangeBack::designAt(at.x(), at.y());
        return found ? design(found) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const ChangeBack* c = chooser();
        return c && c->ringDesign() ? design(c->ringDesign()) : nullptr;
    }

private:
    AccessibleParts designs_;
};

QRect DesignAccessible::rect() const
{
    const QRect onTable = ChangeBack::designRect(design_);
    return QRect(owner()->onScreen(onTable.topLeft()), onTable.size());
}
QAccessible::State DesignAccessible::state() const
{
    QAccessible::State s;
    s.focusable = true;
    s.checkable = true;
    s.checked = design_ == app::cardBack();
    const ChangeBack* c = owner()->chooser();
    // Follows the ring, not the widget's focus: until the first key ringDesign is 0, which matches
    // no design.
    s.focused = c && c->ringDesign() == design_;
    return s;
}
void DesignAccessible::doAction(const QString& name)
{
    if (name != pressAction()) return;
    if (ChangeBack* c = owner()->chooser()) c->choose(design_);
}

// Null for any other object leaves the toolkit free to use its other factories.
QAccessibleInterface* designsFactory(const QString& className, QObject* object)
{
    QWidget* table = tableHeldBy<ChangeBack>(className, object);
    return table ? new DesignsAccessible(table) : nullptr;
}

}  // namespace

ChangeBack::ChangeBack(QWidget* parent) : QDialog(parent)
{
    // The static is initialised once, so later choosers do not install the factory again.
    static const bool told = [] {
        QAccessible::installFactory(designsFactory);
        return true;
    }();
    Q_UNUSED(told);
    setObjectName(QStringLiteral("ChangeBack"));
    setWindowTitle(tr("Choose Card Back Design"));
    setWindowFlags(app::DialogFrame);
    setFont(app::programFont(FontPoints));

    table_ = new cardlib::TableWidget(ChooserWhite, this);
    table_->setObjectName(QStringLiteral("table"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    resize(ClientWidth, ClientHeight);
    move(app::px(LeftTwips), app::px(TopTwips));

    connect(table_, &cardlib::TableWidget::pressed, this,
            [this](Qt::MouseButton, int x, int y) { MouseDown(x, y); });
    ring_ = new CursorFrame(table_);
    // The filter sees only what is sent to the table, so the table must be able to take the
    // keyboard focus, and the proxy hands it any focus given to the dialog.
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->installEventFilter(this);
    setFocusProxy(table_);
}

// Sees a key before the table does. Returning true keeps Tab from moving the focus and Enter from
// reaching the dialog; unhandled keys, Escape among them, return false and go their usual way.
bool ChangeBack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != table_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift is let through for Shift+Tab and the keypad flag for keys that carry it; a key with
    // Ctrl, Alt or Meta is left alone.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    int step = 0;
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Backtab: step = -1; break;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Tab: step = key->modifiers() & Qt::ShiftModifier ? -1 : 1; break;
        // With six designs Home steps by -5 and End by 5, enough to cross the whole row; the clamp
        // below then stops at 1 or 6.
        case Qt::Key_Home: step = 1 - cardlib::BackDesigns; break;
        case Qt::Key_End: step = cardlib::BackDesigns - 1; break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With no ring yet there is nothing to pick, so the key only brings the ring up.
            if (keyDesign_ == 0) break;
            // The press a mouse would make on the design.
            MouseDown(designRect(keyDesign_).center().x(), designRect(keyDesign_).center().y());
            return true;
        default: return false;
    }
    // The first key shows the ring on the design now in use.
    if (keyDesign_ == 0) {
        // The step is not applied to this first key. The clamp keeps the ring on a real design
        // even if the stored back is outside the row.
        keyDesign_ = std::clamp(app::cardBack(), 1, cardlib::BackDesigns);
    } else {
        keyDesign_ = std::clamp(keyDesign_ + step, 1, cardlib::BackDesigns);
    }
    ring_->surround(designRect(keyDesign_));
    // A listener hears of the design the ring now surrounds.
    if (!QAccessible::isActive()) return true;
    if (auto* designs =
            dynamic_cast<DesignsAccessible*>(QAccessible::queryAccessibleInterface(table_))) {
        QAccessibleEvent focus(designs->design(keyDesign_), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    return true;
}

QRect ChangeBack::designRect(int design)
{
    return QRect(designLeft(design), DesignTop, cardlib::CardWidth, cardlib::CardHeight);
}

// Both edges count: design 1 answers from x = 10 to 82, 83 and 84 are a gap, and design 2 begins
// at 85.
int ChangeBack::designAt(int x, int y)
{
    if (y < DesignTop || y > RowBottom) return 0;
    for (int design = 1; design <= cardlib::BackDesigns; ++design) {
        const int left = designLeft(design);
        if (x >= left && x <= left + DesignWidth) return design;
    }
    return 0;
}

void ChangeBack::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Paint();
}

void ChangeBack::Paint()
{
    cardlib::Table* table = table_->table();
    // Paint runs at each show, so the table is emptied before the backs are drawn again.
    table->clear();
    for (int i = 1; i <= cardlib::BackDesigns; ++i)
        cardlib::DrawBack(table, i, designLeft(i), DesignTop);
}

void ChangeBack::MouseDown(int x, int y) { choose(designAt(x, y)); }

// Design 0, from a press beside the designs, also closes the dialog, but as rejected and with the
// back unchanged. A real design is stored before done, so the new back is in place when the dialog
// ends.
void ChangeBack::choose(int design)
{
    if (design != 0) app::setCardBack(design);
    done(design != 0 ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace frame
