/*
 * Works out how controls look without painting anything: the frame functions return lists of
 * filled rectangles, the picture functions work on plain pixel words, and the rest look up colours
 * and fonts. In a fill list a later rectangle covers an earlier one, so the order of the entries
 * is part of the result. The lookups build on each other: backgroundOf climbs the control table by
 * way of fillColour, and smearsBold asks substituteFamily.
 */
#include "look_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "layout/window.h"
#include "layout/window_controls.h"

namespace look {

using layout::Colour;

std::vector<Fill> panelEdges(int width, int height, int rings)
{
    std::vector<Fill> fills;
    for (int ring = 0; ring < rings; ++ring) {
        // Each ring lies one pixel further in on all four sides: for a 100 x 60 panel, ring 1 is
        // 98 x 58 at (1, 1). A panel 3 px high has room for two rings, the second 1 px high; a
        // third would have height -1, so the loop stops.
        const Rect r{ring, ring, width - 2 * ring, height - 2 * ring};
        if (r.width <= 0 || r.height <= 0)
            break;
        fills.push_back({{r.left, r.top, 1, r.height}, Colour::BtnHighlight});
        fills.push_back({{r.left, r.top, r.width, 1}, Colour::BtnHighlight});
        fills.push_back({{r.left + r.width - 1, r.top, 1, r.height}, Colour::BtnShadow});
        fills.push_back({{r.left, r.top + r.height - 1, r.width, 1}, Colour::BtnShadow});
    }
    return fills;
}

std::vector<Fill> bevelLines(int width, int height, layout::BevelShape shape)
{
    if (shape == layout::BevelShape::TopLine)
        return {{{0, 0, width, 1}, Colour::BtnShadow}, {{0, 1, width, 1}, Colour::BtnHighlight}};
    const int right = width - 1;
    const int bottom = height - 1;
    // The bottom row starts at column 1 and is width - 1 long, so it still reaches the last
    // column.
    return {
        {{0, 0, 1, height}, Colour::BtnShadow},
        {{0, 0, right, 1}, Colour::BtnShadow},
        {{right, 0, 1, height}, Colour::BtnHighlight},
        {{1, bottom, right, 1}, Colour::BtnHighlight},
    };
}

std::vector<Fill> groupBoxFrame(int width, int height, int captionLineHeight)
{
    const int half = captionLineHeight / 2;
    std::vector<Fill> fills;
    const auto frame = [&](Rect r, Colour colour) {
        fills.push_back({{r.left, r.top, r.width, 1}, colour});
        fills.push_back({{r.left, r.top + r.height - 1, r.width, 1}, colour});
        fills.push_back({{r.left, r.top, 1, r.height}, colour});
        fills.push_back({{r.left + r.width - 1, r.top, 1, r.height}, colour});
    };
    // Both frames have the same size, one pixel apart, and the dark one comes second so that it
    // wins where they cross. With a caption line height of 24, half is 12: the light top line is
    // at y = 12, the dark one at 11, and the bottom lines are at height - 1 and height - 2.
    frame({1, half, width - 1, height - half}, Colour::BtnHighlight);
    frame({0, half - 1, width - 1, height - half}, Colour::BtnShadow);
    return fills;
}

std::vector<Fill> defaultButtonFrame(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    return {
        {{0, 0, width, 1}, Colour::Black},
        {{0, height - 1, width, 1}, Colour::Black},
        {{0, 0, 1, height}, Colour::Black},
        {{width - 1, 0, 1, height}, Colour::Black},
    };
}

ShapeFigure shapeFigure(int width, int height, int penWidth, layout::ShapeType type)
{
    ShapeFigure figure;
    const int inset = penWidth / 2;
    // For a control 100 px wide, a pen of 1 gives inset 0 and width 100; a pen of 3 gives inset 1
    // and width 98. A pen of 0 would give 101, one more than the control, which the next step
    // takes back.
    figure.middle = {inset, inset, width - penWidth + 1, height - penWidth + 1};
    if (penWidth == 0) {
        --figure.middle.width;
        --figure.middle.height;
    }
    if (type == layout::ShapeType::RoundRect)
        figure.corner = std::min(figure.middle.width, figure.middle.height) / 4;
    return figure;
}

Pixels stretchedNearest(const Pixels& picture, int width, int height)
{
    if (picture.empty() || width <= 0 || height <= 0)
        return {};
    // The sides are widened to size_t before multiplying, so the product is not limited to int's
    // range.
    Pixels target{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    stretchNearestInto(picture, width, height, target.words.data());
    return target;
}

void stretchNearestInto(const Pixels& picture, int width, int height, std::uint32_t* into)
{
    if (picture.empty() || width <= 0 || height <= 0)
        return;
    // The source column of each target column is the same in every row, so it is worked out once.
    // Stretching 4 pixels to 6 gives the columns 0, 0, 1, 2, 2, 3.
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[std::size_t(x)] = nearestSource(x, picture.width, width);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from =
            picture.words.data() + std::size_t(nearestSource(y, picture.height, height)) * std::size_t(picture.width);
        std::uint32_t* to = into + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x)
            to[x] = from[columns[std::size_t(x)]];
    }
}

void makeBottomLeftSeeThrough(Pixels& picture)
{
    if (picture.empty())
        return;
    // A copy, not a reference: the loop clears this very pixel, and the rest of the bottom row
    // must still be compared with its old value.
    const std::uint32_t key = picture.words[std::size_t(picture.height - 1) * std::size_t(picture.width)];
    for (std::uint32_t& word : picture.words)
        word = word == key ? 0 : word | 0xff000000u;
}

std::optional<LineMetrics> namedFaceLine(const layout::Font& font)
{
    struct Row {
        std::string_view face;
        int height;  // as the layout gives it, positive
        LineMetrics line;
    };
    static constexpr std::array rows{
        Row{"MS Sans Serif", 11, {13, 11}}, Row{"MS Sans Serif", 13, {16, 13}}, Row{"MS Sans Serif", 16, {20, 16}},
        Row{"MS Sans Serif", 19, {24, 19}}, Row{"Tahoma", 19, {23, 19}},        Row{"Arial", 11, {14, 11}},
    };
    // Fonts may give their height as a negative number while the rows hold positive ones. The
    // match is exact, with no nearest size: labelSize falls back to the measured line height when
    // nothing is found.
    const int pixels = std::abs(font.height);
    const auto row = std::ranges::find_if(rows, [&](const Row& r) { return r.face == font.face && r.height == pixels; });
    if (row == rows.end())
        return std::nullopt;
    return row->line;
}

std::optional<std::uint32_t> classicRgb(layout::Colour colour)
{
    switch (colour) {
    case Colour::Inherit: return std::nullopt;
    case Colour::Cream: return 0xfffbf0;
    case Colour::Black: return 0x000000;
    case Colour::White: return 0xffffff;
    case Colour::Red: return 0xff0000;
    case Colour::Blue: return 0x0000ff;
    case Colour::WindowText: return 0x000000;
    case Colour::Window: return 0xffffff;
    case Colour::BtnFace: return 0xd4d0c8;
    case Colour::BtnHighlight: return 0xffffff;
    case Colour::BtnShadow: return 0x808080;
    case Colour::DarkShadow: return 0x404040;
    case Colour::InfoBk: return 0xffffe1;
    case Colour::ActiveBorder: return 0xd4d0c8;
    case Colour::ActiveCaption: return 0x0a246a;
    }
    // Reached only by a value outside the enumeration, since each named colour returns above.
    return std::nullopt;
}

Colour backgroundOf(std::size_t row)
{
    // A label without a colour of its own yields Inherit, so the walk moves on to its panel and
    // stops at BtnFace, the panel kind's default. Given noControl, the loop does not run and the
    // window's colour is returned.
    for (; row != layout::noControl; row = layout::parentOf(row))
        if (const Colour fill = fillColour(layout::windowControls[row]); fill != Colour::Inherit)
            return fill;
    return layout::form.colour;
}

namespace {

struct Substitute {
    std::string_view face;
    int largestHeight;  // in pixels; the row applies up to this height
    std::string_view family;
};

// By face, then by size: the first row of the face whose height is large enough.
constexpr std::array substitutes{
    Substitute{"MS Sans Serif", 16, "Tahoma"},
    Substitute{"MS Sans Serif", 1000, "Liberation Sans"},
    Substitute{"Tahoma", 1000, "Tahoma"},
    Substitute{"Arial", 1000, "Liberation Sans"},
};

}  // namespace

std::optional<std::string_view> substituteFamily(const layout::Font& font)
{
    const int pixels = std::abs(font.height);
    // The first match wins, so a face's rows must stay in increasing largestHeight: with the 1000
    // row first, "MS Sans Serif" at 16 px would never reach its Tahoma row.
    const auto row = std::ranges::find_if(
        substitutes, [&](const Substitute& s) { return s.face == font.face && pixels <= s.largestHeight; });
    if (row == substitutes.end())
        return std::nullopt;
    return row->family;
}

bool smearsBold(const layout::Font& font)
{
    // Tests the substitute rather than the named face, so bold "MS Sans Serif" up to 16 px counts
    // too. A face without a substitute gives an empty optional, which compares unequal, hence
    // false.
    return font.bold && substituteFamily(font) == std::optional<std::string_view>("Tahoma");
}

}  // namespace look
