#include "scaling.h"

#include "gdi.h"
#include "layout/window.h"
#include "text.h"

namespace win32 {

Scaling Scaling::ofScreen()
{
    Scaling scaling;
    scaling.pixelsPerInch = GetDeviceCaps(ScreenDc().get(), LOGPIXELSY);
    scaling.windowFontHeight = MulDiv(layout::form.font.height, scaling.pixelsPerInch, 96);
    const OwnedFont font = createFont(wide(layout::form.font.face), scaling.windowFontHeight, false, false);
    const int zeroHeight = measureLine(font.get(), L"0").cy;
    // The window was designed with "0" 13 pixels high.
    if (zeroHeight > 0 && zeroHeight != scaling.denominator)
        scaling.numerator = zeroHeight;
    return scaling;
}

}  // namespace win32
