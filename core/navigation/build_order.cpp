/*
 * Lists the rows still to build in a single pass over the table, counting a row as built as soon
 * as it is listed so that its children can follow in the same pass.
 */
#include "build_order.h"

#include "layout/window_controls.h"

namespace navigation {

std::vector<std::size_t> rowsToBuild(const std::vector<bool>& built, BuildScope scope, const ScreenValues& screen)
{
    std::vector<bool> willBeBuilt = built;
    willBeBuilt.resize(layout::controlCount, false);
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        if (willBeBuilt[row])
            continue;
        const std::size_t parentRow = layout::parentOf(row);
        // Visibility is tested for top-level rows only; a hidden child still follows its parent.
        const bool ready = parentRow == layout::noControl
            ? scope == BuildScope::All || screen.visible(ElementId::atRow(row))
            : bool(willBeBuilt[parentRow]);
        if (ready) {
            willBeBuilt[row] = true;
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace navigation
