#pragma once
// The mouse pointer over the form and its containers: the cursor each
// control asks for, and a drag on a panel's own background that no control
// accepts, which shows the no-drop pointer until the button is let go.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "built_control.h"
#include "navigation/ScreenState.h"

namespace win32 {

class MousePointer {
public:
    // Reads the controls as the form built them and the screen's values.
    MousePointer(const std::vector<BuiltControl>& controls, const navigation::ScreenState& state)
        : controls_(controls), state_(state)
    {
    }
    MousePointer(const MousePointer&) = delete;
    MousePointer& operator=(const MousePointer&) = delete;

    // The form's window once it is made; null once it is gone.
    void setForm(HWND form) { form_ = form; }

    // The answer to WM_SETCURSOR in `window`, the form's (row
    // layout::noControl) or a container's of row `row`; none where Windows
    // sets the cursor itself.
    std::optional<LRESULT> onSetCursor(HWND window, std::size_t row, WPARAM wParam, LPARAM lParam) const;
    // The answer to a press, a release or a loss of the capture in the
    // window of container `row`; none where it starts or ends no drag.
    std::optional<LRESULT> onContainerMouse(HWND window, std::size_t row, UINT message, LPARAM lParam);

private:
    // The control its container draws that lies topmost at `point`, if any.
    std::optional<std::size_t> drawnControlAt(std::size_t container, POINT point) const;
    // The pointer over `under`, in `window` of row `row`: none where the
    // child under it sets its own.
    std::optional<layout::Cursor> cursorFor(HWND window, std::size_t row, HWND under) const;

    const std::vector<BuiltControl>& controls_;
    const navigation::ScreenState& state_;
    HWND form_ = nullptr;
    bool dragging_ = false;
};

}  // namespace win32
