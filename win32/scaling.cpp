/*
 * Derives the layout's scaling ratio from a measured character of the window's font, and the outer
 * window rectangle from a client size.
 */
#include "scaling.h"

#include "gdi.h"
#include "layout/window.h"
#include "system_library.h"
#include "text.h"

namespace win32 {

Scaling Scaling::ofScreen()
{
    return atPixelsPerInch(GetDeviceCaps(ScreenDc().get(), LOGPIXELSY));
}

Scaling Scaling::atPixelsPerInch(int pixelsPerInch)
{
    Scaling scaling;
    scaling.pixelsPerInch = pixelsPerInch;
    // MulDiv rounds to the nearest: a height of -11 at 120 pixels per inch becomes -14.
    scaling.windowFontHeight = MulDiv(layout::form.font.height, pixelsPerInch, 96);
    const OwnedFont font = createFont(wide(layout::form.font.face), scaling.windowFontHeight, false, false);
    // A height of 0 keeps the ratio at 13/13. A height of 16 turns a length of 100 into 123.
    const int zeroHeight = measureLine(font.get(), L"0").cy;
    // The window was designed with "0" 13 pixels high.
    if (zeroHeight > 0 && zeroHeight != scaling.denominator)
        scaling.numerator = zeroHeight;
    return scaling;
}

// The result is relative to the client area's origin, so left and top can be negative.
RECT frameAround(SIZE client, DWORD style, DWORD exStyle, bool menu, int pixelsPerInch)
{
    RECT frame{0, 0, client.cx, client.cy};
    // Looked up, not imported: older Windows 10 lacks it, and takes the
    // system's frame instead.
    static const auto adjustForDpi =
        lookUpInUser32<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    if (!adjustForDpi || !adjustForDpi(&frame, style, menu, exStyle, UINT(pixelsPerInch)))
        AdjustWindowRectEx(&frame, style, menu, exStyle);
    return frame;
}

}  // namespace win32
