#pragma once
// Every control of the window in one table: the screen tables one after the
// other, in the window's stacking order from bottom to top (home screen,
// overlays, then the four topic screens). Within one parent, the order of the
// rows is the stacking order of the siblings.
//
// The table is checked while compiling: names are unique, every parent is a
// container listed before its children. Looking a name up happens while
// compiling too, so code cannot name a control the window does not have.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "activities.h"
#include "distribution.h"
#include "example.h"
#include "home.h"
#include "join.h"
#include "overlays.h"
#include "settlement.h"
#include "vocabulary.h"
#include "window.h"

namespace layout {

inline constexpr auto windowControls = join(home, overlays, distribution, activities, example, settlement);

inline constexpr std::size_t controlCount = windowControls.size();

// Marks "no such control" and "the window itself" as a parent.
inline constexpr std::size_t noControl = controlCount;

constexpr std::size_t findControl(std::string_view name)
{
    for (std::size_t i = 0; i < controlCount; ++i)
        if (windowControls[i].name == name)
            return i;
    return noControl;
}

// Called only for a name the window does not have: being no constant
// expression, the call stops the compiler (also where exceptions are off).
std::size_t theWindowHasNoControlOfThisName();

// The index of a control whose name is known while compiling; an unknown
// name does not compile.
consteval std::size_t indexOf(std::string_view name)
{
    const std::size_t index = findControl(name);
    if (index == noControl)
        return theWindowHasNoControlOfThisName();
    return index;
}

// Every control's parent row (noControl: the window), worked out while compiling.
inline constexpr auto parentRows = [] {
    std::array<std::size_t, controlCount> rows{};
    for (std::size_t i = 0; i < controlCount; ++i)
        rows[i] = windowControls[i].parent.empty() ? noControl : findControl(windowControls[i].parent);
    return rows;
}();

constexpr std::size_t parentOf(std::size_t index)
{
    return parentRows[index];
}

// The font a control draws in: its own, else its parent's, and so on up to
// the window's.
constexpr Font fontOf(std::size_t index)
{
    for (; index != noControl; index = parentOf(index))
        if (windowControls[index].font)
            return *windowControls[index].font;
    return form.font;
}

namespace detail {

consteval bool namesAreUnique()
{
    for (std::size_t i = 0; i < controlCount; ++i)
        if (windowControls[i].name.empty() || findControl(windowControls[i].name) != i)
            return false;
    return true;
}

consteval bool parentsComeFirstAndContain()
{
    for (std::size_t i = 0; i < controlCount; ++i) {
        if (windowControls[i].parent.empty())
            continue;
        const std::size_t parent = parentOf(i);
        if (parent >= i || !isContainer(windowControls[parent].kind))
            return false;
    }
    return true;
}

// Within each parent, the non-windowed kinds (labels, images, shapes,
// bevels) come before the windowed ones, so the table order is the stacking
// order: a window that builds the rows in order puts each on top.
consteval bool drawnControlsComeFirst()
{
    for (std::size_t i = 0; i < controlCount; ++i)
        for (std::size_t later = i + 1; later < controlCount; ++later)
            if (parentOf(later) == parentOf(i) && isWindowed(windowControls[i].kind)
                && !isWindowed(windowControls[later].kind))
                return false;
    return true;
}

}  // namespace detail

static_assert(detail::namesAreUnique(), "every control needs a name of its own");
static_assert(detail::drawnControlsComeFirst(),
              "within a parent, labels, images, shapes and bevels are listed before panels, group boxes, "
              "buttons and memos");
static_assert(detail::parentsComeFirstAndContain(),
              "a control's parent must be a panel or group box listed above it");

// The controls with a TabOrder, in the order the Tab key meets them: within
// each container by increasing TabOrder, each container followed by its own
// children. Tab stops only at buttons and memos (isTabStop), and skips hidden
// or disabled ones when it is pressed.
std::vector<std::size_t> focusOrder();

// The children of a parent (noControl: the window) in increasing TabOrder;
// controls without a TabOrder are left out.
std::vector<std::size_t> childrenInTabOrder(std::size_t parent);

}  // namespace layout
