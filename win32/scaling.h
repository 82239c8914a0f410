#pragma once
// The desktop's scaling of the window: positions, sizes and the fonts the
// controls set themselves are multiplied by numerator / denominator.

#include <windows.h>

namespace win32 {

struct Scaling {
    int pixelsPerInch = 96;
    int windowFontHeight = -11;  // the window's font, already in the screen's pixels
    int numerator = 13;
    int denominator = 13;
    int operator()(int value) const { return MulDiv(value, numerator, denominator); }

    // Measures the height of "0" in the window's font at the screen's pixels per inch.
    static Scaling ofScreen();
    // The same at the pixels per inch of a monitor the window is moved to.
    static Scaling atPixelsPerInch(int pixelsPerInch);
};

// The window's frame around a client area of `client`, at the pixels per
// inch of the monitor it is on: the title bar, the menu bar and the edges
// grow with the monitor where Windows knows how (Windows 10 from 1607 on).
RECT frameAround(SIZE client, DWORD style, DWORD exStyle, bool menu, int pixelsPerInch);

}  // namespace win32
