#pragma once
// A control of the layout as the window built it: its own window, or the
// place where its container draws it.

#include <windows.h>

#include <cstddef>

#include "gdi.h"
#include "layout/window_controls.h"

namespace win32 {

struct BuiltControl {
    HWND window = nullptr;  // none for the kinds their container draws
    RECT rect{};            // in the parent's client area, scaled
    HFONT font = nullptr;   // one of the form's fonts
    OwnedBitmap picture;    // images: the picture as drawn
    bool seeThrough = false;
    bool built = false;
    bool picturePrepared = false;  // tried once, whether or not the data was sound
};

// A control's entry in the layout's table.
inline const layout::Control& entryOf(std::size_t row)
{
    return layout::windowControls[row];
}

}  // namespace win32
