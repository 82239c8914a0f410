#pragma once
// How the control kinds that paint themselves look, as rectangles and
// colours: each window layer fills these with its own painter. Plain C++, no
// toolkit; sizes are in the control's own pixels, from its top-left corner.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "layout/vocabulary.h"

namespace look {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// One filled rectangle of a frame or line, in painting order.
struct Fill {
    Rect rect;
    layout::Colour colour = layout::Colour::BtnFace;
    friend constexpr bool operator==(const Fill&, const Fill&) = default;
};

// A panel's raised edge, ring by ring from the outside in: light up the left
// column and along the top row, then dark down the right column and along
// the whole bottom row, so the dark wins where they meet (a panel 1 px high
// is a dark line). Only the area inside the rings keeps the panel's colour.
std::vector<Fill> panelEdges(int width, int height, int rings);

// A lowered bevel box: dark left column and top row (short of the top-right
// pixel), light right column and bottom row (short of the bottom-left pixel,
// which stays dark). A top line: a dark row with a light row under it.
std::vector<Fill> bevelLines(int width, int height, layout::BevelShape shape);

// A group box's etched frame: a light frame one pixel right of and below a
// dark one; the top lines run at half the caption's line height.
std::vector<Fill> groupBoxFrame(int width, int height, int captionLineHeight);

// The button that Enter clicks shows a black frame one pixel wide around its
// whole rectangle; its raised edge lies inside the frame.
std::vector<Fill> defaultButtonFrame(int width, int height);

// The caption of a group box starts this far in from its left edge.
inline constexpr int groupBoxCaptionLeft = 8;

// A shape's outline runs along the middle rectangle: inset by half the pen
// width, its sides the control's sides less the pen width plus one. A round
// rectangle's corners are ellipses a quarter of the middle rectangle's
// shorter side wide and high.
struct ShapeFigure {
    Rect middle;
    int corner = 0;  // width and height of the corner ellipse, 0 but for round rectangles
};
ShapeFigure shapeFigure(int width, int height, int penWidth, layout::ShapeType type);

// Every shape's outline is drawn in this colour, the row's penWidth wide.
inline constexpr layout::Colour shapePen = layout::Colour::Black;

// Stretching `length` pixels to `stretchedLength` without smoothing, pixel
// `target` of the stretched row or column takes source pixel
// target * length / stretchedLength, counting from the top-left corner of both.
constexpr int nearestSource(int target, int length, int stretchedLength)
{
    return int(std::int64_t(target) * length / stretchedLength);
}

// Pixels as 32-bit words 0xAARRGGBB, row after row from the top, no gaps.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> words;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The picture scaled to width x height: every target pixel takes the colour
// of one source pixel (nearestSource), rows and columns dropped or repeated.
Pixels stretchedNearest(const Pixels& picture, int width, int height);
// The same, written to `into`, width * height words the caller holds.
void stretchNearestInto(const Pixels& picture, int width, int height, std::uint32_t* into);

// Every pixel of the bottom-left pixel's colour becomes see-through (all
// bits clear), every other one opaque.
void makeBottomLeftSeeThrough(Pixels& picture);

// The line height and ascent of the named faces at the sizes the screens
// use; none for a face and size not in the program.
struct LineMetrics {
    int height = 0;
    int ascent = 0;
};
std::optional<LineMetrics> namedFaceLine(const layout::Font& font);

// A label sizes itself to its text: as wide as the text's advance, as high
// as a line of its font (the named face's where known, else the
// measured one).
struct Size {
    int width = 0;
    int height = 0;
};
inline Size labelSize(const layout::Font& font, int textAdvance, int measuredLineHeight)
{
    const std::optional<LineMetrics> line = namedFaceLine(font);
    return {textAdvance, line ? line->height : measuredLineHeight};
}

// The fixed colours as 0xRRGGBB, and the system colours in the classic
// light desktop scheme; none for Inherit.
std::optional<std::uint32_t> classicRgb(layout::Colour colour);

// The colour a control fills itself with where its row names none: a
// panel's face, a memo's window white, a shape's white; Inherit for the
// kinds that show their container through (labels, images, bevels) and for
// the containers that take their parent's colour (group boxes).
constexpr layout::Colour kindColour(layout::Kind kind)
{
    using layout::Colour;
    using layout::Kind;
    switch (kind) {
    case Kind::Panel: return Colour::BtnFace;
    case Kind::Memo: return Colour::Window;
    case Kind::Shape: return Colour::White;
    default: return Colour::Inherit;
    }
}

// The colour a control fills itself with: its row's, else its kind's.
constexpr layout::Colour fillColour(const layout::Control& control)
{
    return control.colour != layout::Colour::Inherit ? control.colour : kindColour(control.kind);
}

// The colour behind a control's contents: its own fill, else its
// container's, up to the window's (row layout::noControl).
layout::Colour backgroundOf(std::size_t row);

// Which of the faces built into the program stands in for a face the screens
// name, at a size (content/fonts.def): Wine's Tahoma has Tahoma's widths to
// the pixel; Liberation Sans is made to Arial's widths; "MS Sans Serif", a
// bitmap face with one drawing per size, comes closest as Tahoma up to 16 px
// and as Liberation Sans at the 19 px of the headings and topic buttons.
// None for a face the program does not name.
std::optional<std::string_view> substituteFamily(const layout::Font& font);

// A substitute's bold face with the regular face's strokes is drawn twice,
// one pixel apart, as the desktop emboldens its small faces.
bool smearsBold(const layout::Font& font);

// Tooltips come up when the pointer has rested on a control this long, and
// go again after the second time, or when the pointer leaves the control.
inline constexpr int tooltipDelayMs = 500;
inline constexpr int tooltipDurationMs = 2500;

}  // namespace look
