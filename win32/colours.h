#pragma once
// The colours of the layout on Windows: the system colours from the
// desktop's scheme, read each time they are used, the fixed ones as they are.

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "layout/window_controls.h"
#include "look/look_rules.h"

namespace win32 {

// The GetSysColor index of a system colour; -1 for the fixed colours.
constexpr int systemColourIndex(layout::Colour colour)
{
    using layout::Colour;
    switch (colour) {
    case Colour::WindowText: return COLOR_WINDOWTEXT;
    case Colour::Window: return COLOR_WINDOW;
    case Colour::BtnFace: return COLOR_BTNFACE;
    case Colour::BtnHighlight: return COLOR_BTNHIGHLIGHT;
    case Colour::BtnShadow: return COLOR_BTNSHADOW;
    case Colour::DarkShadow: return COLOR_3DDKSHADOW;
    case Colour::InfoBk: return COLOR_INFOBK;
    case Colour::ActiveBorder: return COLOR_ACTIVEBORDER;
    case Colour::ActiveCaption: return COLOR_ACTIVECAPTION;
    default: return -1;
    }
}

inline COLORREF colourRef(layout::Colour colour)
{
    const int index = systemColourIndex(colour);
    if (index >= 0)
        return GetSysColor(index);
    const std::uint32_t rgb = look::classicRgb(colour).value_or(0);
    return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// The colour of a control's text: its font's.
inline COLORREF textColourOf(std::size_t row)
{
    return colourRef(layout::fontOf(row).colour);
}

}  // namespace win32
