#pragma once
// The order a window builds its controls in. The screens that show at start
// come first, so the first frame is out as early as it can be; the rest
// follow once it is, or at once when a change of the screen reaches a
// control not built yet.

#include <cstddef>
#include <vector>

#include "ScreenValues.h"

namespace navigation {

enum class BuildScope {
    ShownNow,  // the top-level controls on screen now, and everything inside them
    All,       // every control
};

// The rows to build next, in the order to build them, given the rows built
// already (by layout row). Parents come before their children in the table,
// so one pass in table order builds whole screens; a top-level control left
// out keeps its children waiting.
std::vector<std::size_t> rowsToBuild(const std::vector<bool>& built, BuildScope scope, const ScreenValues& screen);

}  // namespace navigation
