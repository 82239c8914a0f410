#pragma once
// How a screen reader meets the window's controls, the same in every window:
// which kinds it hears and as what, the name it hears for each, and which
// of them the containers hide from view although they are not hidden.

#include <algorithm>
#include <span>
#include <string_view>

#include "ScreenValues.h"
#include "layout/window_controls.h"

namespace navigation {

// What a control is to a screen reader; None for decoration, which it passes by.
enum class ReaderRole { None, Button, Label, Picture, Text, Pane, Grouping };

constexpr ReaderRole readerRole(const layout::Control& control)
{
    using layout::Kind;
    if (layout::isDecoration(control))
        return ReaderRole::None;
    switch (control.kind) {
    case Kind::Button: return ReaderRole::Button;
    case Kind::Label: return ReaderRole::Label;
    case Kind::Image: return ReaderRole::Picture;
    case Kind::Memo: return ReaderRole::Text;
    case Kind::Panel: return ReaderRole::Pane;
    case Kind::GroupBox: return ReaderRole::Grouping;
    case Kind::Shape:
    case Kind::Bevel: break;
    }
    return ReaderRole::None;
}

// The control's own name where it has one ("Karte: Landverteilung 1902"
// for the button that reads "1"), or else its caption as it reads now, so
// that the button that widens the information panel is heard as its arrow
// points.
constexpr std::string_view readerName(const layout::Control& control, std::string_view captionNow)
{
    return control.accessibleName.empty() ? captionNow : control.accessibleName;
}

inline std::string_view readerName(const ScreenValues& values, ElementId element)
{
    return readerName(element.layout(), values.caption(element));
}

// A rectangle: left and top inside, right and bottom outside.
struct ReaderBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Whether the containers around a control cut it off entirely, as the
// narrow information panel cuts off the strip map right of its edge.
// `boxes` holds the control's box and then each container's, innermost
// first, each in its own container's client coordinates; the last is the
// client area of the window. A box of no width or height counts as a point.
constexpr bool cutOff(std::span<const ReaderBox> boxes)
{
    if (boxes.empty())
        return true;
    ReaderBox shown = boxes.front();
    shown.right = std::max(shown.right, shown.left + 1);
    shown.bottom = std::max(shown.bottom, shown.top + 1);
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        const ReaderBox& outer = boxes[i];
        // Clipped to the container's client area, then moved into its parent's.
        shown.left = std::max(shown.left, 0);
        shown.top = std::max(shown.top, 0);
        shown.right = std::min(shown.right, outer.right - outer.left);
        shown.bottom = std::min(shown.bottom, outer.bottom - outer.top);
        if (shown.left >= shown.right || shown.top >= shown.bottom)
            return true;
        shown = {shown.left + outer.left, shown.top + outer.top, shown.right + outer.left, shown.bottom + outer.top};
    }
    return false;
}

}  // namespace navigation
