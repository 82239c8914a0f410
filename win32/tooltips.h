#pragma once
// The form's tooltips: one window of the system's that shows the hint of
// every control that has one, over the control's place, after the delay
// and for the time the core's look gives.

#include <windows.h>

#include <cstddef>

namespace win32 {

class Tooltips {
public:
    Tooltips() = default;
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    // Makes the tooltips' window, owned by `form` and gone with it. Throws
    // WindowsFailure when Windows refuses it.
    void create(HWND form, HINSTANCE instance);
    // The hint of the control of row `row`, if it shows one, over `rect` in
    // `parent`, its container's window or the form's.
    void add(std::size_t row, HWND parent, const RECT& rect);
    // The control has moved to `rect`, or the window was scaled anew.
    void move(std::size_t row, HWND parent, const RECT& rect);

private:
    HINSTANCE instance_ = nullptr;
    HWND window_ = nullptr;
};

}  // namespace win32
