#include "windowtable.h"

namespace frame {

const WindowSpec* findWindow(std::string_view window)
{
    for (const WindowSpec& spec : Windows) {
        if (spec.window == window) return &spec;
    }
    return nullptr;
}

}  // namespace frame
