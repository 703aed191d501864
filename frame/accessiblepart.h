// What a widget tells assistive technology that is no widget of its own (a pile, a card, a card
// back design), and the owner's register of such parts.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <map>
#include <optional>

#include "tablewidget.h"

namespace frame {

// For a factory, which the toolkit asks by class name: the card library's table that `object`
// is, when a window of class Holder holds it; otherwise none.
template <class Holder>
QWidget* tableHeldBy(const QString& className, QObject* object)
{
    if (className != QLatin1String(cardlib::TableWidget::staticMetaObject.className()) ||
        !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return qobject_cast<Holder*>(widget->parentWidget()) ? widget : nullptr;
}

// A part of its owner's widget: valid while the owner is, in the owner's window, and by default
// with no children.
template <class Owner>
class AccessiblePart : public QAccessibleInterface {
public:
    explicit AccessiblePart(Owner* owner) : owner_(owner) {}
    bool isValid() const override { return owner_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return owner_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    Owner* owner() const { return owner_; }

private:
    Owner* owner_;
};

// The parts an owner has made, by key: each made and registered the first time it is asked for,
// so that a listener sees one object for as long as the owner lives, and deleted with the owner.
class AccessibleParts {
public:
    AccessibleParts() = default;
    AccessibleParts(const AccessibleParts&) = delete;
    AccessibleParts& operator=(const AccessibleParts&) = delete;
    ~AccessibleParts()
    {
        for (const auto& [key, id] : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    template <class Make>
    QAccessibleInterface* get(int key, Make make) const
    {
        auto it = ids_.find(key);
        if (it == ids_.end())
            it = ids_.emplace(key, QAccessible::registerAccessibleInterface(make())).first;
        return QAccessible::accessibleInterface(it->second);
    }
    // The key of a part made here; none for any other interface.
    std::optional<int> keyOf(const QAccessibleInterface* part) const
    {
        for (const auto& [key, id] : ids_)
            if (QAccessible::accessibleInterface(id) == part) return key;
        return std::nullopt;
    }

private:
    mutable std::map<int, QAccessible::Id> ids_;
};

}  // namespace frame
