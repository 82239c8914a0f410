/*
 * Moves the keyboard focus among the controls by row, the index that the built controls and the
 * screen state share. Keys and the first showing both pick a row through the focus rules, with
 * usable as their filter. The default-button look is brought in line separately by followFocus,
 * which compares the focus with the window it saw last. The window to return to after a
 * deactivation is remembered apart from that one.
 */
#include "focus_keys.h"

#include "control_windows.h"
#include "navigation/focus_rule.h"

namespace win32 {

using layout::Kind;
using navigation::ElementId;

bool KeyboardFocus::usable(std::size_t row) const
{
    return controls_[row].window && state_.takesInput(ElementId::atRow(row));
}

std::optional<std::size_t> KeyboardFocus::rowOf(HWND window) const
{
    return win32::rowOf(controls_, form_, window);
}

void KeyboardFocus::focusRow(std::optional<std::size_t> row)
{
    if (row)
        SetFocus(controls_[*row].window);
}

void KeyboardFocus::focusFirst()
{
    focusRow(focus::nextTabStop(std::nullopt, true, [this](std::size_t row) { return usable(row); }));
}

bool KeyboardFocus::handleKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.hwnd != form_ && !IsChild(form_, message.hwnd)))
        return false;
    const std::optional<std::size_t> focused = rowOf(GetFocus());
    const bool onButton = focused && entryOf(*focused).kind == Kind::Button;
    const auto usableRow = [this](std::size_t row) { return usable(row); };
    switch (message.wParam) {
    case VK_TAB:
        // GetKeyState is negative while a key is down. Tab with Ctrl or Alt is not taken here.
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            return false;
        // With no control focused the search starts from nullopt, as in focusFirst.
        focusRow(focus::nextTabStop(focused, GetKeyState(VK_SHIFT) >= 0, usableRow));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (!onButton)
            return false;
        focusRow(focus::nextSibling(*focused, message.wParam == VK_RIGHT || message.wParam == VK_DOWN, usableRow));
        return true;
    case VK_RETURN:
        // Enter clicks the focused button, and does nothing while no control has the focus.
        if (onButton)
            state_.click(ElementId::atRow(*focused));
        // Enter in a focused control that is no button returns false, so the key can still reach
        // that control.
        return onButton || GetFocus() == form_;
    default: return false;
    }
}

void KeyboardFocus::followFocus()
{
    HWND focused = GetFocus();
    if (focused == lastFocus_)
        return;
    // The old button loses the look before the new one gets it. When the focus goes from a button
    // to another kind of control, only the first step applies and no button looks default.
    for (HWND button : {lastFocus_, focused}) {
        const std::optional<std::size_t> row = rowOf(button);
        if (row && entryOf(*row).kind == Kind::Button)
            SendMessageW(button, BM_SETSTYLE, button == focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    lastFocus_ = focused;
}

void KeyboardFocus::deactivated()
{
    focusBeforeDeactivation_ = GetFocus();
}

void KeyboardFocus::activated(bool minimised)
{
    // The control may have been hidden or disabled while the window was inactive, so it is checked
    // again. If it cannot be used and the window is still minimised, the focus is left alone.
    if (const std::optional<std::size_t> had = rowOf(focusBeforeDeactivation_); had && usable(*had))
        SetFocus(focusBeforeDeactivation_);
    else if (!minimised)
        SetFocus(form_);
}

void KeyboardFocus::releaseFrom(std::size_t row)
{
    // The window keeps the focus, and the next Tab starts from the beginning.
    HWND focused = GetFocus();
    HWND window = controls_[row].window;
    // IsChild is false for the window itself, so both tests are needed: one for the control, one
    // for a container around it.
    if (focused && window && (focused == window || IsChild(window, focused)))
        SetFocus(form_);
}

}  // namespace win32
