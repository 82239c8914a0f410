/*
 * Turns the control table into Tab sequences: one function sorts a single parent's children, and a
 * recursive walk from the window strings those lists together, parents before their children.
 */
#include "window_controls.h"

namespace layout {

std::vector<std::size_t> childrenInTabOrder(std::size_t parent)
{
    std::vector<std::size_t> children;
    for (std::size_t i = 0; i < controlCount; ++i)
        if (parentOf(i) == parent && windowControls[i].tabOrder >= 0)
            children.push_back(i);
    // Stable, so siblings with equal TabOrder keep their table order.
    std::ranges::stable_sort(children, {}, [](std::size_t i) { return windowControls[i].tabOrder; });
    return children;
}

namespace {

void appendInFocusOrder(std::size_t parent, std::vector<std::size_t>& order)
{
    for (const std::size_t child : childrenInTabOrder(parent)) {
        order.push_back(child);
        if (isContainer(windowControls[child].kind))
            appendInFocusOrder(child, order);
    }
}

}  // namespace

std::vector<std::size_t> focusOrder()
{
    std::vector<std::size_t> order;
    appendInFocusOrder(noControl, order);
    return order;
}

}  // namespace layout
