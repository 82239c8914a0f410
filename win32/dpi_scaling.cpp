/*
 * Turns the layout's client size and fonts into pixels for one monitor's scaling. The current
 * scaling and one merely asked about go through the same two helpers, so their window sizes are
 * reckoned alike. The scaling and the font cache change together in rescale, so a font made for
 * the old scaling is not found again under the new one.
 */
#include "dpi_scaling.h"

#include <utility>

#include "text.h"

namespace win32 {

namespace {

SIZE clientSizeAt(const Scaling& scaling)
{
    return {scaling(layout::form.clientWidth), scaling(layout::form.clientHeight)};
}

SIZE windowSizeAround(SIZE client, DWORD style, int pixelsPerInch)
{
    const RECT frame = frameAround(client, style, 0, true, pixelsPerInch);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

HFONT DpiScaling::fontFor(const layout::Font& font, bool ownFont)
{
    const int height = ownFont ? scaling_(font.height) : scaling_.windowFontHeight;
    // The key holds the height in pixels, after scaling, so controls without a font height of
    // their own share a font when face, bold and italic agree. It only views the face's name,
    // whose text must outlive the entry.
    const auto key = std::tuple(font.face, height, font.bold, font.italic);
    auto found = fonts_.find(key);
    if (found == fonts_.end())
        found = fonts_.emplace(key, createFont(wide(font.face), height, font.bold, font.italic)).first;
    return found->second.get();
}

SIZE DpiScaling::clientSize() const
{
    return clientSizeAt(scaling_);
}

SIZE DpiScaling::windowSize() const
{
    return windowSizeAround(clientSize(), style_, scaling_.pixelsPerInch);
}

SIZE DpiScaling::windowSizeAt(int pixelsPerInch) const
{
    return windowSizeAround(clientSizeAt(Scaling::atPixelsPerInch(pixelsPerInch)), style_, pixelsPerInch);
}

int DpiScaling::missingHeight(HWND window) const
{
    RECT client{};
    GetClientRect(window, &client);
    return clientSize().cy - (client.bottom - client.top);
}

DpiScaling::Fonts DpiScaling::rescale(int pixelsPerInch)
{
    scaling_ = Scaling::atPixelsPerInch(pixelsPerInch);
    // Dropping the returned map deletes its fonts.
    return std::exchange(fonts_, Fonts{});
}

void DpiScaling::fitWindow(HWND window, POINT place) const
{
    // The client area as a window started on this monitor has it, the frame
    // around it as Windows draws it there.
    const SIZE size = windowSize();
    SetWindowPos(window, nullptr, place.x, place.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // The menu bar wraps according to the window's width, so the shortfall can be measured only
    // after the first sizing. A client area 20 pixels too low makes the window 20 higher; a
    // negative difference makes it lower.
    if (const int missing = missingHeight(window); missing != 0)
        SetWindowPos(window, nullptr, place.x, place.y, size.cx, size.cy + missing, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
