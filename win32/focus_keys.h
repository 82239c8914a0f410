#pragma once
// The keyboard focus among the form's controls, and the keys the form
// handles itself before they reach a control: Tab and Shift+Tab through the
// tab order, the arrow keys among sibling buttons, Enter on a button. The
// focused button shows as the default one; the focus comes back to the
// control that had it when the window is activated again, and leaves a
// control that is hidden or disabled.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "built_control.h"
#include "navigation/ScreenState.h"

namespace win32 {

class KeyboardFocus {
public:
    // Reads the controls as the form built them; clicks buttons through `state`.
    KeyboardFocus(const std::vector<BuiltControl>& controls, navigation::ScreenState& state)
        : controls_(controls), state_(state)
    {
    }
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // The form's window once it is made; null once it is gone.
    void setForm(HWND form) { form_ = form; }

    // The focus to the first control in tab order, as the window first shows.
    void focusFirst();
    // Tab and Shift+Tab, the arrow keys and Enter on a button, before they
    // reach a control. True when handled.
    bool handleKey(const MSG& message);
    // The focused button shows as the default one.
    void followFocus();
    // The window is deactivated: the control that has the focus is kept.
    void deactivated();
    // The window is activated again (`minimised`: still minimised): the
    // control that had the focus gets it again, or else the window.
    void activated(bool minimised);
    // Hiding or disabling the focused control of row `row`, or a container
    // of it, leaves no control focused.
    void releaseFrom(std::size_t row);

private:
    // Whether the control of row `row` is built and takes input now.
    bool usable(std::size_t row) const;
    std::optional<std::size_t> rowOf(HWND window) const;
    void focusRow(std::optional<std::size_t> row);

    const std::vector<BuiltControl>& controls_;
    navigation::ScreenState& state_;
    HWND form_ = nullptr;
    HWND lastFocus_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
};

}  // namespace win32
