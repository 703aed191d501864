// The widgets a window declaration describes: the game window dressed as declared, with its
// table at the client size, and its menu bar above the table or its command buttons on it.
#pragma once

#include <functional>

#include "declaration.h"

class QDialog;

namespace cardlib {
class TableWidget;
}

namespace frame {

// Every declared command, menu item or button, runs through `run`.
void buildDeclaredWidgets(QDialog* window, cardlib::TableWidget* table,
                          const WindowDeclaration& declaration,
                          const std::function<void(Command)>& run);

}  // namespace frame
