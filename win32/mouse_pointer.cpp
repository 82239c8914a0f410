/*
 * Chooses the pointer over a window and shows the no-drop pointer during a drag from a container's
 * background. Controls drawn without a window of their own get no mouse messages, so both tasks
 * find them by testing a point against their rectangles. A returned value is the message's result;
 * an empty one leaves the message to the caller. The drag state ends with the loss of the mouse
 * capture, whatever caused it.
 */
#include "mouse_pointer.h"

#include "control_windows.h"

namespace win32 {

using navigation::ElementId;

namespace {

LPCWSTR cursorName(layout::Cursor cursor)
{
    using layout::Cursor;
    switch (cursor) {
    case Cursor::Arrow: return IDC_ARROW;
    case Cursor::HandPoint: return IDC_HAND;
    case Cursor::Help: return IDC_HELP;
    case Cursor::Cross: return IDC_CROSS;
    case Cursor::IBeam: return IDC_IBEAM;
    }
    return IDC_ARROW;
}

POINT pointOf(LPARAM lParam)
{
    // The casts keep the sign: a low word of 0xfff6 is -10, not 65526. Client coordinates can be
    // negative, for instance while the mouse is captured.
    return {short(LOWORD(lParam)), short(HIWORD(lParam))};
}

}  // namespace

std::optional<LRESULT> MousePointer::onSetCursor(HWND window, std::size_t row, WPARAM wParam, LPARAM lParam) const
{
    // The low word is the hit-test code; borders, caption and menu bar are left to the system's
    // own pointers.
    if (LOWORD(lParam) != HTCLIENT)
        return std::nullopt;
    // This can be a child of the window, because a child's default handling offers WM_SETCURSOR to
    // its parent first. Answering TRUE then stops the child from setting another pointer.
    HWND under = reinterpret_cast<HWND>(wParam);
    if (const std::optional<layout::Cursor> cursor = cursorFor(window, row, under)) {
        SetCursor(LoadCursorW(nullptr, cursorName(*cursor)));
        return TRUE;
    }
    // A child window sets its own.
    if (under != window)
        return FALSE;
    return std::nullopt;
}

std::optional<layout::Cursor> MousePointer::cursorFor(HWND window, std::size_t row, HWND under) const
{
    if (under == window) {
        POINT point{};
        // WM_SETCURSOR carries no position, so it is asked for and converted to the client
        // coordinates that the controls' rectangles are compared in.
        GetCursorPos(&point);
        ScreenToClient(window, &point);
        if (const std::optional<std::size_t> drawn = drawnControlAt(row, point))
            return entryOf(*drawn).cursor;
        // noControl has no entry to look up, so a window with that row gets the arrow.
        return row != layout::noControl ? entryOf(row).cursor : layout::Cursor::Arrow;
    }
    // An arrow in a child's entry counts as no choice: the empty result lets the child's window
    // pick its own pointer.
    if (const std::optional<std::size_t> child = rowOf(controls_, form_, under);
        child && entryOf(*child).cursor != layout::Cursor::Arrow)
        return entryOf(*child).cursor;
    return std::nullopt;
}

std::optional<LRESULT> MousePointer::onContainerMouse(HWND window, std::size_t row, UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        if (entryOf(row).dragAutomatic) {
            // A press on the panel's own background starts a drag that no
            // control accepts: the no-drop pointer until the button is up.
            if (!drawnControlAt(row, pointOf(lParam))) {
                dragging_ = true;
                SetCapture(window);
                SetCursor(LoadCursorW(nullptr, IDC_NO));
            }
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (dragging_) {
            // This sends WM_CAPTURECHANGED, which clears dragging_. Clearing it there also covers
            // a capture taken away before the button is up.
            ReleaseCapture();
            return 0;
        }
        break;
    case WM_CAPTURECHANGED: dragging_ = false; break;
    default: break;
    }
    return std::nullopt;
}

std::optional<std::size_t> MousePointer::drawnControlAt(std::size_t container, POINT point) const
{
    // The loop runs on after a match, so the last row wins: if rows 4 and 7 both contain the
    // point, 7 is returned. PtInRect leaves out the right and bottom edges, so a control from 10
    // to 20 contains 19 but not 20, and neighbours that touch never both match.
    std::optional<std::size_t> found;
    for (std::size_t row = 0; row < layout::controlCount; ++row)
        if (layout::parentOf(row) == container && !layout::isWindowed(entryOf(row).kind)
            && state_.visible(ElementId::atRow(row)) && PtInRect(&controls_[row].rect, point))
            found = row;
    return found;
}

}  // namespace win32
