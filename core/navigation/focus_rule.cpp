/*
 * Finds the next control for the keyboard by walking a list of rows in a circle until one passes
 * the caller's test. Tab walks the order of the whole window, the arrow keys walk the children of
 * one container; both use firstFrom and differ in where they start and how many steps they allow.
 */
#include "focus_rule.h"

#include <algorithm>
#include <vector>

#include "layout/window_controls.h"

namespace focus {

namespace {

// Steps through `rows` from position `start` (one before the first or one
// after the last when there is none), wrapping, to the first row `fits`.
std::optional<std::size_t> firstFrom(const std::vector<std::size_t>& rows, std::ptrdiff_t start, bool forward,
                                     std::ptrdiff_t steps, const std::function<bool(std::size_t)>& fits)
{
    const auto count = std::ssize(rows);
    std::ptrdiff_t position = start;
    for (std::ptrdiff_t step = 0; step < steps; ++step) {
        // Adding count keeps the remainder from going negative: with 5 rows, one step back from 0
        // gives (-1 + 5) % 5 = 4.
        position = ((forward ? position + 1 : position - 1) + count) % count;
        if (fits(rows[std::size_t(position)]))
            return rows[std::size_t(position)];
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> nextTabStop(std::optional<std::size_t> from, bool forward, const Usable& usable)
{
    static const std::vector<std::size_t> order = layout::focusOrder();
    const auto count = std::ssize(order);
    if (count == 0)
        return std::nullopt;
    const auto found = from ? std::ranges::find(order, *from) : order.end();
    // A focused row that is not in the order counts as no focus. Starting at -1 makes the first
    // forward step land on 0; starting at count makes the first backward step land on count - 1.
    const std::ptrdiff_t start = found == order.end() ? (forward ? -1 : count) : found - order.begin();
    // A full round of count steps tests the starting control last, so a lone usable stop is found
    // again.
    return firstFrom(order, start, forward, count, [&](std::size_t row) {
        return layout::isTabStop(layout::windowControls[row].kind) && usable(row);
    });
}

std::optional<std::size_t> nextSibling(std::size_t row, bool forward, const Usable& usable)
{
    const std::vector<std::size_t> siblings = layout::childrenInTabOrder(layout::parentOf(row));
    const auto found = std::ranges::find(siblings, row);
    if (found == siblings.end())
        return std::nullopt;
    // One step fewer than there are siblings stops before the walk returns to the row itself; an
    // only child gets zero steps and no result.
    return firstFrom(siblings, found - siblings.begin(), forward, std::ssize(siblings) - 1, usable);
}

}  // namespace focus
