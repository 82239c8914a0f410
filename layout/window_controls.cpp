/*
 * Flattens the tree of controls into the order Tab visits them, walking depth first from the
 * controls without a parent.
 */
#include "window_controls.h"

namespace layout {

std::vector<std::size_t> childrenInTabOrder(std::size_t parent)
{
    std::vector<std::size_t> children;
    // A negative tabOrder drops a control and, since the walk never enters it, everything inside
    // it.
    for (std::size_t i = 0; i < controlCount; ++i)
        if (parentOf(i) == parent && windowControls[i].tabOrder >= 0)
            children.push_back(i);
    // Stable, so siblings with equal tabOrder keep their table order.
    std::ranges::stable_sort(children, {}, [](std::size_t i) { return windowControls[i].tabOrder; });
    return children;
}

namespace {

void appendTabStops(std::size_t parent, std::vector<std::size_t>& sequence)
{
    for (const std::size_t child : childrenInTabOrder(parent)) {
        if (isTabStop(windowControls[child].kind))
            sequence.push_back(child);
        // A container's contents come before its next sibling.
        if (isContainer(windowControls[child].kind))
            appendTabStops(child, sequence);
    }
}

}  // namespace

std::vector<std::size_t> tabSequence()
{
    std::vector<std::size_t> sequence;
    appendTabStops(noControl, sequence);
    return sequence;
}

}  // namespace layout
