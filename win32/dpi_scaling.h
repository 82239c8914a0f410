#pragma once
// The form at the resolution of the monitor it is on: its scaling, the
// fonts of its controls at that scaling, and the size of the window around
// its client area. Moved onto a monitor of another resolution, it is scaled
// anew as a window started there is.

#include <windows.h>

#include <map>
#include <string_view>
#include <tuple>

#include "gdi.h"
#include "layout/window.h"
#include "scaling.h"

namespace win32 {

class DpiScaling {
public:
    // By face, height, bold and italic.
    using Fonts = std::map<std::tuple<std::string_view, int, bool, bool>, OwnedFont>;

    // The form's window has the style `style` and a menu bar.
    DpiScaling(Scaling scaling, DWORD style) : scaling_(scaling), style_(style) {}
    DpiScaling(const DpiScaling&) = delete;
    DpiScaling& operator=(const DpiScaling&) = delete;

    // The scaling now; the reference stays good as the scaling changes.
    const Scaling& scaling() const { return scaling_; }
    int operator()(int value) const { return scaling_(value); }

    // A control's font, made on first use: of its own height scaled when the
    // control or a container above it sets a font (`ownFont`), else of the
    // window's font height at the screen's pixels per inch.
    HFONT fontFor(const layout::Font& font, bool ownFont);

    // The client area's size at this scaling.
    SIZE clientSize() const;
    // The window's size around it, on the monitor of this scaling.
    SIZE windowSize() const;
    // The window's size around the client area of a window started on a
    // monitor of `pixelsPerInch`.
    SIZE windowSizeAt(int pixelsPerInch) const;
    // How much higher the client area of `window` must be to have its size:
    // the menu bar may take more room than reckoned with.
    int missingHeight(HWND window) const;

    // Scaled for a monitor of `pixelsPerInch`. The fonts of the old scaling
    // are handed back: the controls show in them until they have their new
    // ones.
    [[nodiscard]] Fonts rescale(int pixelsPerInch);
    // `window` at `place`, of the size its client area takes at this scaling.
    void fitWindow(HWND window, POINT place) const;

private:
    Scaling scaling_;
    DWORD style_;
    Fonts fonts_;
};

}  // namespace win32
