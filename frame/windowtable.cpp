/*
 * Finds a window's traits by exact, case-sensitive name; null when none matches.
 */
#include "windowtable.h"

namespace frame {

const WindowTraits* findWindow(std::string_view window)
{
    for (const WindowTraits& traits : Windows) {
        if (traits.window == window) return &traits;
    }
    return nullptr;
}

}  // namespace frame
