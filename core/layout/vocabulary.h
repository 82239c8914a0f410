#pragma once
// The words the screen tables are written in: one row per control, read like
// a sheet of the screen it belongs to. Plain data, no toolkit types, so the
// navigation layer can build its element table from the very same rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace layout {

// Each enumeration below is written once, as a list that makes both its
// values and their names (nameOf), so a value added later has its name too.
// The kinds of control:
//   Panel     TPanel: rectangular container with a raised edge
//   GroupBox  TGroupBox: container with an etched frame and a caption
//   Button    TButton
//   Label     TLabel
//   Memo      TMemo
//   Image     TImage
//   Shape     TShape
//   Bevel     TBevel
#define PROJECT1_KINDS(X) X(Panel) X(GroupBox) X(Button) X(Label) X(Memo) X(Image) X(Shape) X(Bevel)

#define PROJECT1_VALUE(name) name,
#define PROJECT1_NAME(name) #name,

enum class Kind : std::uint8_t { PROJECT1_KINDS(PROJECT1_VALUE) };
inline constexpr std::array kindNames = std::to_array<std::string_view>({PROJECT1_KINDS(PROJECT1_NAME)});

// Windowed kinds can hold the focus and are always stacked above the
// non-windowed ones (labels, images, shapes, bevels) of the same parent.
constexpr bool isWindowed(Kind kind)
{
    return kind == Kind::Panel || kind == Kind::GroupBox || kind == Kind::Button || kind == Kind::Memo;
}

// Kinds the Tab key stops at; panels and group boxes only lead the way there.
constexpr bool isTabStop(Kind kind) { return kind == Kind::Button || kind == Kind::Memo; }

constexpr bool isContainer(Kind kind) { return kind == Kind::Panel || kind == Kind::GroupBox; }

// The colours the screens and the look rules name. The system colours
// follow the desktop's scheme where it has one, else the classic light
// scheme (look::classicRgb). Inherit is the kind's default: the parent's
// colour, or clBtnFace for panels. DarkShadow is the outer dark line of a
// raised button and of a box's frame.
#define PROJECT1_COLOURS(X)                                                                                     \
    X(Inherit) X(Cream) X(Black) X(White) X(Red) X(Blue) X(WindowText) X(Window) X(BtnFace) X(BtnHighlight) \
        X(BtnShadow) X(DarkShadow) X(InfoBk) X(ActiveBorder) X(ActiveCaption)

enum class Colour : std::uint8_t { PROJECT1_COLOURS(PROJECT1_VALUE) };
inline constexpr std::array colourNames = std::to_array<std::string_view>({PROJECT1_COLOURS(PROJECT1_NAME)});

struct Font {
    std::string_view face{};
    int height = 0;  // negative: character height in pixels without internal leading
    bool bold = false;
    bool italic = false;
    Colour colour = Colour::WindowText;
};

#define PROJECT1_CURSORS(X) X(Arrow) X(HandPoint) X(Help) X(Cross) X(IBeam)
enum class Cursor : std::uint8_t { PROJECT1_CURSORS(PROJECT1_VALUE) };
inline constexpr std::array cursorNames = std::to_array<std::string_view>({PROJECT1_CURSORS(PROJECT1_NAME)});

// Figures of a shape: the outline runs inside the control, the pen's width
// in from its edges.
#define PROJECT1_SHAPE_TYPES(X) X(Rectangle) X(Ellipse) X(RoundRect)
enum class ShapeType : std::uint8_t { PROJECT1_SHAPE_TYPES(PROJECT1_VALUE) };
inline constexpr std::array shapeTypeNames = std::to_array<std::string_view>({PROJECT1_SHAPE_TYPES(PROJECT1_NAME)});

#undef PROJECT1_VALUE
#undef PROJECT1_NAME

// The name of a value, as the enumeration spells it.
constexpr std::string_view nameOf(Kind kind) { return kindNames[std::size_t(kind)]; }
constexpr std::string_view nameOf(Colour colour) { return colourNames[std::size_t(colour)]; }
constexpr std::string_view nameOf(Cursor cursor) { return cursorNames[std::size_t(cursor)]; }
constexpr std::string_view nameOf(ShapeType type) { return shapeTypeNames[std::size_t(type)]; }

// A bevel is a lowered box, or only an etched line along its top.
enum class BevelShape : std::uint8_t { Box, TopLine };

// The pictures built into the program, by their role (content/pictures.def).
enum class Picture : std::uint8_t {
    None,
#define PICTURE(role, file, format) role,
#include "content/pictures.def"
#undef PICTURE
};

struct Control {
    std::string_view name{};
    Kind kind = Kind::Panel;
    std::string_view parent{};  // empty: a child of the window itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    int tabOrder = -1;  // position among the siblings that take part in Tab; -1 for none
    std::string_view caption{};
    std::optional<Font> font{};  // none: the parent's font
    Colour colour = Colour::Inherit;
    // Labels: reading order right to left, where the desktop's language reads so.
    bool rightToLeft = false;
    Cursor cursor = Cursor::Arrow;
    bool bevelOuter = true;  // panels: false is BevelOuter bvNone
    int bevelWidth = 1;      // panels: number of raised rings
    bool dragAutomatic = false;  // panels: DragMode dmAutomatic

    // Shapes: the figure, the outline's width; `colour` is the fill
    // (white unless given), the outline is look::shapePen's colour.
    ShapeType shape = ShapeType::Rectangle;
    int penWidth = 1;

    BevelShape bevelShape = BevelShape::Box;

    // Images.
    Picture picture = Picture::None;
    bool stretch = false;      // scaled to the control, nearest pixel, no smoothing
    bool transparent = false;  // the colour of the bottom-left pixel is not drawn
    bool autoSize = false;     // the control takes the picture's size
    std::string_view hint{};   // shown as a tooltip only with showHint
    bool showHint = false;

    // Memos: the text, lines separated by '\n'; a vertical scroll bar or none.
    std::string_view lines{};
    bool verticalScrollBar = false;

    // What a screen reader says: the name (the caption, as it reads at the
    // time, where this is empty) and, for pictures, a short description of
    // what they show.
    std::string_view accessibleName{};
    std::string_view description{};

    // Panels: drawn only for their look, as a line under a word is; a screen
    // reader passes them by as it passes shapes and bevels.
    bool decoration = false;
};

// Controls that carry no meaning of their own: nothing for a screen reader.
constexpr bool isDecoration(const Control& control)
{
    return control.kind == Kind::Shape || control.kind == Kind::Bevel || control.decoration;
}

// The window itself: title, client area, colour and the font every control
// inherits unless it sets its own.
struct Form {
    std::string_view caption{};
    std::string_view applicationTitle{};
    std::string_view version{};
    int clientWidth = 0;
    int clientHeight = 0;
    int menuBarHeight = 0;  // over the client area
    Colour colour = Colour::Cream;
    Font font{};
};

}  // namespace layout
