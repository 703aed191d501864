/*
 * Keeps one factory per window name, a later registration replacing an earlier one; a name with no
 * factory, or an empty one, gives null.
 */
#include "gametable.h"

#include <QDialog>
#include <map>
#include <string>

namespace app {

namespace {
std::map<std::string, WindowFactory, std::less<>>& factories()
{
    static std::map<std::string, WindowFactory, std::less<>> table;
    return table;
}
}  // namespace

void setWindowFactory(std::string_view window, WindowFactory factory)
{
    factories()[std::string(window)] = std::move(factory);
}

QDialog* createGameWindow(std::string_view window)
{
    auto it = factories().find(window);
    return it != factories().end() && it->second ? it->second() : nullptr;
}

}  // namespace app
