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
};

}  // namespace win32
