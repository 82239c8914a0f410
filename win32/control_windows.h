#pragma once
// The windows of the form's controls: each carries its layout row in its
// control number, and is found again by it.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "built_control.h"

namespace win32 {

// Child windows carry their layout row in their control number, past the
// numbers Windows gives its own buttons in message boxes.
constexpr int firstControlId = 100;

inline int controlIdOf(std::size_t row)
{
    return firstControlId + int(row);
}

// The row of the control whose window `window` is, inside `form`; none for
// the form itself and for any other window.
inline std::optional<std::size_t> rowOf(const std::vector<BuiltControl>& controls, HWND form, HWND window)
{
    if (!window || window == form || !IsChild(form, window))
        return std::nullopt;
    const int id = GetDlgCtrlID(window) - firstControlId;
    if (id < 0 || std::size_t(id) >= controls.size() || controls[std::size_t(id)].window != window)
        return std::nullopt;
    return std::size_t(id);
}

// The window a control of row `row` lies in: its container's, or the form's.
inline HWND parentWindowOf(const std::vector<BuiltControl>& controls, HWND form, std::size_t row)
{
    const std::size_t parent = layout::parentOf(row);
    return parent == layout::noControl ? form : controls[parent].window;
}

}  // namespace win32
