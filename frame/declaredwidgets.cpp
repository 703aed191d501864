/*
 * Turns a window declaration into live widgets. buildDeclaredWidgets dresses the window, sizes the
 * table and lays it out, then has the menus and the command buttons built; both kinds of control
 * end in the same run callback, given the declared command. The layout has to exist before
 * buildMenus, which hangs the menu bar on it.
 */
#include "declaredwidgets.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared.h"
#include "tablewidget.h"
#include "window.h"

namespace frame {

namespace {

// A declaration without menus gets no bar at all, so the table then starts at the window's top
// edge.
void buildMenus(QDialog* window, QLayout* layout, const WindowDeclaration& declaration,
                const std::function<void(Command)>& run)
{
    if (declaration.menus.empty()) return;
    auto* bar = new QMenuBar(window);
    // The menus keep the desktop's own colours, not the table's green.
    QPalette desktop = QApplication::palette(bar);
    for (auto role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        desktop.setColor(role, desktop.color(role));  // set, so the table's green is not inherited
    bar->setPalette(desktop);
    bar->setAutoFillBackground(true);
    layout->setMenuBar(bar);
    for (const Menu& declared : declaration.menus) {
        QMenu* menu = bar->addMenu(app::translated("Menus", declared.caption));
        menu->setObjectName(app::qstr(declared.name));
        for (const MenuItem& item : declared.items) {
            if (item.isSeparator()) {
                menu->addSeparator()->setObjectName(app::qstr(item.name));
                continue;
            }
            QAction* action = menu->addAction(app::translated("Menus", item.caption));
            action->setObjectName(app::qstr(item.name));
            // Key_unknown is the declaration's default and stands for no shortcut, as with the
            // Catalog item.
            if (item.shortcut.key() != Qt::Key_unknown) action->setShortcut(item.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            // The action belongs to the window as well as to its menu, so its shortcut works
            // wherever the focus is in the window.
            window->addAction(action);
            // The callback and the command are copied into the connection, so neither the caller's
            // function object nor the loop's item has to outlive this call. Whatever the callback
            // itself refers to must last as long as the window.
            QObject::connect(action, &QAction::triggered, window,
                             [run, command = item.command] { run(command); });
        }
    }
}

// The buttons are children of the table and stand outside the layout: their declared places count
// from the table's corner and stay put when the window grows.
void buildCommandButtons(QDialog* window, cardlib::TableWidget* table,
                         const WindowDeclaration& declaration,
                         const std::function<void(Command)>& run)
{
    for (const CommandButton& declared : declaration.buttons) {
        auto* button = new QPushButton(app::translated("Menus", declared.caption), table);
        button->setObjectName(app::qstr(declared.name));
        button->setGeometry(app::twipsRect(declared.leftTwips, declared.topTwips,
                                           declared.widthTwips, declared.heightTwips));
        // In a dialog a push button is otherwise auto-default, and Enter could press it.
        button->setAutoDefault(false);
        button->setFont(app::programFont(declared.fontPoints));
        app::useWindowBackgroundFace(button);
        QObject::connect(button, &QPushButton::clicked, window,
                         [run, command = declared.command] { run(command); });
    }
}

}  // namespace

void buildDeclaredWidgets(QDialog* window, cardlib::TableWidget* table,
                          const WindowDeclaration& declaration,
                          const std::function<void(Command)>& run)
{
    window->setObjectName(app::qstr(declaration.window));
    window->setWindowTitle(app::translated("Windows", declaration.caption));
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->setFont(app::programFont(declaration.fontPoints));
    app::setBackground(window, cardlib::TableGreen);

    table->setObjectName(QStringLiteral("table"));
    // The client area has its exact size; a larger window makes the table larger to the right
    // and below, so that a card dragged there stays in sight. Coordinates are unchanged.
    table->setMinimumSize(app::px(declaration.widthTwips), app::px(declaration.heightTwips));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table, 1);
    // Keeps the window from shrinking below the table's minimum size plus the menu bar.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    buildMenus(window, layout, declaration, run);
    buildCommandButtons(window, table, declaration, run);
}

}  // namespace frame
