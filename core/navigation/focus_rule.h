#pragma once
// Which control gets the keyboard focus next: the nested tab order walked by
// Tab and Shift+Tab, and the arrow keys among a button's siblings. Plain
// C++: each window layer says which controls are on screen and enabled.

#include <cstddef>
#include <functional>
#include <optional>

namespace focus {

// Whether the control in a layout row is on screen and enabled (a control
// the window has not built yet is not on screen).
using Usable = std::function<bool(std::size_t row)>;

// The control Tab (forward) or Shift+Tab reaches first from the one in row
// `from`, wrapping around; with no control focused, Tab starts before the
// first and Shift+Tab after the last. Only buttons and memos are stops;
// hidden and disabled ones are skipped. None when no control can take it.
std::optional<std::size_t> nextTabStop(std::optional<std::size_t> from, bool forward, const Usable& usable);

// The arrow keys on a focused button: the next (forward) or previous control
// of the button's own container in TabOrder, visible panels included,
// wrapping around and skipping hidden or disabled ones.
std::optional<std::size_t> nextSibling(std::size_t row, bool forward, const Usable& usable);

}  // namespace focus
