// The core as the page sees it: plain functions of numbers that the page's
// script calls on the WebAssembly module. A text is returned as the address
// of its UTF-8 bytes, its length by textLength() right after; rectangles
// and pixels lie in the module's memory at an address the call returns.
//
// The page keeps no fact of its own about the screens: it reads the layout
// rows, clicks, chooses menu items, and reads back what changed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/picture_files.h"
#include "layout/boxes.h"
#include "layout/menu.h"
#include "layout/window.h"
#include "layout/window_controls.h"
#include "look/look_rules.h"
#include "navigation/ScreenState.h"
#include "navigation/screen_reader.h"
#include "navigation/access_keys.h"
#include "navigation/build_order.h"
#include "navigation/exit_dialogue.h"
#include "navigation/focus_rule.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using navigation::ElementId;

std::size_t lastLength = 0;

const char* text(std::string_view value)
{
    lastLength = value.size();
    return value.data();
}

std::int32_t rgbOf(layout::Colour colour)
{
    const std::optional<std::uint32_t> rgb = look::classicRgb(colour);
    return rgb ? std::int32_t(*rgb) : -1;
}

// Whether `row` names a control of the window.
bool isRow(int row)
{
    return row >= 0 && std::size_t(row) < layout::controlCount;
}

const layout::Control& rowAt(int row)
{
    return layout::windowControls[std::size_t(row)];
}

// Every change of the screen, in the order the steps made them, until the
// page has read them: the rows that changed.
class ChangeQueue : public navigation::StateObserver {
public:
    void changed(ElementId element, navigation::Change) override { rows.push_back(std::int32_t(element.row())); }
    void repaintWindow() override {}
    void repaintElement(ElementId) override {}
    std::vector<std::int32_t> rows;
};

ChangeQueue changes;

navigation::ScreenState& screen()
{
    static navigation::ScreenState& state = []() -> navigation::ScreenState& {
        static navigation::ScreenState fresh;
        fresh.setObserver(&changes);
        return fresh;
    }();
    return state;
}

// Which controls the page has built, by row: the page writes them here
// before asking for the build order or the next focus.
std::vector<std::uint8_t> built(layout::controlCount, 0);

bool usable(std::size_t row)
{
    return built[row] && screen().takesInput(ElementId::atRow(row));
}

std::vector<std::int32_t> answer;  // rows, or rectangles as five numbers each

const std::int32_t* fills(const std::vector<look::Fill>& list)
{
    answer.clear();
    for (const look::Fill& fill : list)
        answer.insert(answer.end(),
                      {fill.rect.left, fill.rect.top, fill.rect.width, fill.rect.height, rgbOf(fill.colour)});
    return answer.data();
}

std::string_view kindName(layout::Kind kind)
{
    using layout::Kind;
    switch (kind) {
    case Kind::Panel: return "Panel";
    case Kind::GroupBox: return "GroupBox";
    case Kind::Button: return "Button";
    case Kind::Label: return "Label";
    case Kind::Memo: return "Memo";
    case Kind::Image: return "Image";
    case Kind::Shape: return "Shape";
    case Kind::Bevel: return "Bevel";
    }
    return "";
}

std::string_view cursorName(layout::Cursor cursor)
{
    using layout::Cursor;
    switch (cursor) {
    case Cursor::Arrow: return "Arrow";
    case Cursor::HandPoint: return "HandPoint";
    case Cursor::Help: return "Help";
    case Cursor::Cross: return "Cross";
    case Cursor::IBeam: return "IBeam";
    }
    return "";
}

std::string_view shapeName(layout::ShapeType shape)
{
    switch (shape) {
    case layout::ShapeType::Rectangle: return "Rectangle";
    case layout::ShapeType::Ellipse: return "Ellipse";
    case layout::ShapeType::RoundRect: return "RoundRect";
    }
    return "";
}

// The menu's captions with their access keys, made once.
struct MarkedMenu {
    std::vector<std::string> menus = navigation::withAccessKeys(layout::mainMenu);
    std::vector<std::vector<std::string>> items = [] {
        std::vector<std::vector<std::string>> all;
        for (const layout::Menu& menu : layout::mainMenu)
            all.push_back(navigation::withAccessKeys(menu.items));
        return all;
    }();
};

const MarkedMenu& markedMenu()
{
    static const MarkedMenu marked;
    return marked;
}

bool isMenu(int menu)
{
    return menu >= 0 && std::size_t(menu) < std::size(layout::mainMenu);
}

bool isItem(int menu, int item)
{
    return isMenu(menu) && item >= 0 && std::size_t(item) < layout::mainMenu[menu].items.size();
}

navigation::ExitDialogue exitDialogue;
const layout::MessageBox* shownBox = nullptr;

int buttonIndexOf(layout::BoxAnswer answer)
{
    if (!shownBox)
        return -1;
    for (std::size_t i = 0; i < shownBox->buttons.size(); ++i)
        if (shownBox->buttons[i].answer == answer)
            return int(i);
    return -1;
}

look::Pixels picture;
look::Pixels stretched;

}  // namespace

// Texts.

EXPORT(textLength) std::size_t textLength() { return lastLength; }

// The window.

EXPORT(formCaption) const char* formCaption() { return text(layout::form.caption); }
EXPORT(formClientWidth) int formClientWidth() { return layout::form.clientWidth; }
EXPORT(formClientHeight) int formClientHeight() { return layout::form.clientHeight; }
EXPORT(formColour) std::int32_t formColour() { return rgbOf(layout::form.colour); }

// The named colours in the classic light scheme, for the parts of the
// window the page draws as the desktop would (menus, buttons, boxes).
namespace {
constexpr layout::Colour lastColour = layout::Colour::ActiveCaption;

std::string_view colourName(layout::Colour colour)
{
    using layout::Colour;
    switch (colour) {
    case Colour::Inherit: return "";
    case Colour::Cream: return "Cream";
    case Colour::Black: return "Black";
    case Colour::White: return "White";
    case Colour::Red: return "Red";
    case Colour::Blue: return "Blue";
    case Colour::WindowText: return "WindowText";
    case Colour::Window: return "Window";
    case Colour::BtnFace: return "BtnFace";
    case Colour::BtnHighlight: return "BtnHighlight";
    case Colour::BtnShadow: return "BtnShadow";
    case Colour::InfoBk: return "InfoBk";
    case Colour::ActiveBorder: return "ActiveBorder";
    case Colour::ActiveCaption: return "ActiveCaption";
    }
    return "";
}
}  // namespace

EXPORT(colourCount) int colourCount() { return int(lastColour) + 1; }
EXPORT(colourName) const char* colourName(int colour)
{
    return text(colour >= 0 && colour <= int(lastColour) ? colourName(layout::Colour(colour)) : "");
}
EXPORT(colourRgb) std::int32_t colourRgb(int colour)
{
    return colour >= 0 && colour <= int(lastColour) ? rgbOf(layout::Colour(colour)) : -1;
}

// The layout rows, in stacking order; a parent of -1 is the window.

EXPORT(rowCount) int rowCount() { return int(layout::controlCount); }
EXPORT(rowName) const char* rowName(int row) { return text(isRow(row) ? rowAt(row).name : ""); }
EXPORT(rowKind) const char* rowKind(int row) { return text(isRow(row) ? kindName(rowAt(row).kind) : ""); }
EXPORT(rowParent) int rowParent(int row)
{
    if (!isRow(row))
        return -1;
    const std::size_t parent = layout::parentOf(std::size_t(row));
    return parent == layout::noControl ? -1 : int(parent);
}
EXPORT(rowTop) int rowTop(int row) { return isRow(row) ? rowAt(row).top : 0; }
EXPORT(rowHeight) int rowHeight(int row) { return isRow(row) ? rowAt(row).height : 0; }
EXPORT(rowTabOrder) int rowTabOrder(int row) { return isRow(row) ? rowAt(row).tabOrder : -1; }
EXPORT(rowIsTabStop) bool rowIsTabStop(int row) { return isRow(row) && layout::isTabStop(rowAt(row).kind); }
EXPORT(rowIsDecoration) bool rowIsDecoration(int row) { return isRow(row) && layout::isDecoration(rowAt(row)); }
EXPORT(rowRightToLeft) bool rowRightToLeft(int row) { return isRow(row) && rowAt(row).rightToLeft; }
EXPORT(rowCursor) const char* rowCursor(int row) { return text(isRow(row) ? cursorName(rowAt(row).cursor) : ""); }
// The colour the control fills itself with (-1: none, its container shows).
EXPORT(rowFill) std::int32_t rowFill(int row) { return isRow(row) ? rgbOf(look::fillColour(rowAt(row))) : -1; }
// The colour behind the control's contents, up to the window's.
EXPORT(rowBackground) std::int32_t rowBackground(int row)
{
    return isRow(row) ? rgbOf(look::backgroundOf(std::size_t(row))) : -1;
}
EXPORT(rowBevelOuter) bool rowBevelOuter(int row) { return isRow(row) && rowAt(row).bevelOuter; }
EXPORT(rowBevelWidth) int rowBevelWidth(int row) { return isRow(row) ? rowAt(row).bevelWidth : 0; }
EXPORT(rowDragAutomatic) bool rowDragAutomatic(int row) { return isRow(row) && rowAt(row).dragAutomatic; }
EXPORT(rowShape) const char* rowShape(int row) { return text(isRow(row) ? shapeName(rowAt(row).shape) : ""); }
EXPORT(rowPenWidth) int rowPenWidth(int row) { return isRow(row) ? rowAt(row).penWidth : 0; }
EXPORT(rowBevelTopLine) bool rowBevelTopLine(int row)
{
    return isRow(row) && rowAt(row).bevelShape == layout::BevelShape::TopLine;
}
// The picture's file in the content folder ("" for none).
EXPORT(rowPictureFile) const char* rowPictureFile(int row)
{
    const content::PictureFile* file = isRow(row) ? content::pictureFile(rowAt(row).picture) : nullptr;
    return text(file ? file->file : "");
}
EXPORT(rowStretch) bool rowStretch(int row) { return isRow(row) && rowAt(row).stretch; }
EXPORT(rowTransparent) bool rowTransparent(int row) { return isRow(row) && rowAt(row).transparent; }
EXPORT(rowAutoSize) bool rowAutoSize(int row) { return isRow(row) && rowAt(row).autoSize; }
// The tooltip's text, "" for a control that shows none.
EXPORT(rowHint) const char* rowHint(int row)
{
    return text(isRow(row) && rowAt(row).showHint ? rowAt(row).hint : "");
}
EXPORT(rowLines) const char* rowLines(int row) { return text(isRow(row) ? rowAt(row).lines : ""); }
EXPORT(rowVerticalScrollBar) bool rowVerticalScrollBar(int row) { return isRow(row) && rowAt(row).verticalScrollBar; }
EXPORT(rowAccessibleName) const char* rowAccessibleName(int row)
{
    return text(isRow(row) ? rowAt(row).accessibleName : "");
}
EXPORT(rowDescription) const char* rowDescription(int row) { return text(isRow(row) ? rowAt(row).description : ""); }

// The font a control draws in (its own or inherited), the face that stands
// in for it, and the named face's line.

namespace {
layout::Font fontAt(int row)
{
    return isRow(row) ? layout::fontOf(std::size_t(row)) : layout::form.font;
}
}  // namespace

EXPORT(fontFace) const char* fontFace(int row) { return text(fontAt(row).face); }
EXPORT(fontFamily) const char* fontFamily(int row)
{
    const layout::Font font = fontAt(row);
    return text(look::substituteFamily(font).value_or(font.face));
}
EXPORT(fontPixels) int fontPixels(int row) { return fontAt(row).height < 0 ? -fontAt(row).height : fontAt(row).height; }
EXPORT(fontBold) bool fontBold(int row) { return fontAt(row).bold; }
EXPORT(fontItalic) bool fontItalic(int row) { return fontAt(row).italic; }
EXPORT(fontColour) std::int32_t fontColour(int row) { return rgbOf(fontAt(row).colour); }
EXPORT(fontSmearsBold) bool fontSmearsBold(int row) { return look::smearsBold(fontAt(row)); }
// 0 where the named face's line is not known: the page measures its own.
EXPORT(fontLineHeight) int fontLineHeight(int row)
{
    const auto line = look::namedFaceLine(fontAt(row));
    return line ? line->height : 0;
}
EXPORT(fontAscent) int fontAscent(int row)
{
    const auto line = look::namedFaceLine(fontAt(row));
    return line ? line->ascent : 0;
}

// The screen state: clicks, menu commands and what they changed.

EXPORT(visible) bool visible(int row) { return isRow(row) && screen().visible(ElementId::atRow(std::size_t(row))); }
EXPORT(enabled) bool enabled(int row) { return isRow(row) && screen().enabled(ElementId::atRow(std::size_t(row))); }
EXPORT(onScreen) bool onScreen(int row) { return isRow(row) && screen().onScreen(ElementId::atRow(std::size_t(row))); }
EXPORT(takesInput) bool takesInput(int row)
{
    return isRow(row) && screen().takesInput(ElementId::atRow(std::size_t(row)));
}
// Left and width as they are now (the information panel's change).
EXPORT(rowLeft) int rowLeft(int row) { return isRow(row) ? screen().left(ElementId::atRow(std::size_t(row))) : 0; }
EXPORT(rowWidth) int rowWidth(int row) { return isRow(row) ? screen().width(ElementId::atRow(std::size_t(row))) : 0; }
EXPORT(caption) const char* caption(int row)
{
    return text(isRow(row) ? screen().caption(ElementId::atRow(std::size_t(row))) : "");
}

// What a screen reader hears a control called now (see navigation/screen_reader.h).
EXPORT(readerName) const char* readerName(int row)
{
    return text(isRow(row) ? navigation::readerName(screen().values(), ElementId::atRow(std::size_t(row))) : "");
}

EXPORT(click) void click(int row)
{
    if (isRow(row))
        screen().click(ElementId::atRow(std::size_t(row)));
}

// Runs a menu item's command; false for the one the window answers itself (Exit).
EXPORT(choose) bool choose(int menu, int item)
{
    return isItem(menu, item) && screen().choose(layout::mainMenu[menu].items[std::size_t(item)].name);
}

// The rows that changed since the page last asked, in order (a row may
// come more than once); reading them empties the queue.
EXPORT(changedCount) int changedCount() { return int(changes.rows.size()); }
EXPORT(changedRows) const std::int32_t* changedRows()
{
    answer = std::move(changes.rows);
    changes.rows.clear();
    return answer.data();
}

// Building: the page marks what it has built, then asks what comes next.

EXPORT(markBuilt) void markBuilt(int row)
{
    if (isRow(row))
        built[std::size_t(row)] = 1;
}
// The rows to build now (all: every one, else those on screen now), in order.
EXPORT(rowsToBuildCount) int rowsToBuildCount(bool all)
{
    const std::vector<bool> done(built.begin(), built.end());
    answer.clear();
    for (const std::size_t row : navigation::rowsToBuild(
             done, all ? navigation::BuildScope::All : navigation::BuildScope::ShownNow, screen().values()))
        answer.push_back(std::int32_t(row));
    return int(answer.size());
}
EXPORT(rowsToBuild) const std::int32_t* rowsToBuild() { return answer.data(); }

// The focus: the control Tab or Shift+Tab reaches from `from` (-1: none
// focused), and the arrow keys among a button's siblings; -1 for none.

EXPORT(nextTabStop) int nextTabStop(int from, bool forward)
{
    const std::optional<std::size_t> start = isRow(from) ? std::optional(std::size_t(from)) : std::nullopt;
    const auto next = focus::nextTabStop(start, forward, usable);
    return next ? int(*next) : -1;
}
EXPORT(nextSibling) int nextSibling(int row, bool forward)
{
    if (!isRow(row))
        return -1;
    const auto next = focus::nextSibling(std::size_t(row), forward, usable);
    return next ? int(*next) : -1;
}

// The menu bar, its menus and their items, captions with "&" before the access key.

EXPORT(menuCount) int menuCount() { return int(std::size(layout::mainMenu)); }
EXPORT(menuName) const char* menuName(int menu) { return text(isMenu(menu) ? layout::mainMenu[menu].name : ""); }
EXPORT(menuCaption) const char* menuCaption(int menu)
{
    return text(isMenu(menu) ? std::string_view(markedMenu().menus[std::size_t(menu)]) : "");
}
EXPORT(menuItemCount) int menuItemCount(int menu) { return isMenu(menu) ? int(layout::mainMenu[menu].items.size()) : 0; }
EXPORT(menuItemName) const char* menuItemName(int menu, int item)
{
    return text(isItem(menu, item) ? layout::mainMenu[menu].items[std::size_t(item)].name : "");
}
EXPORT(menuItemCaption) const char* menuItemCaption(int menu, int item)
{
    return text(isItem(menu, item) ? std::string_view(markedMenu().items[std::size_t(menu)][std::size_t(item)]) : "");
}

// "Exit": the boxes one after the other. The page shows the box and hands
// back the index of the button that answered it.

EXPORT(exitStart) void exitStart() { shownBox = &exitDialogue.start(); }
// Whether a box is to be shown (after exitStart, or after an answer that leads to another).
EXPORT(boxShown) bool boxShown() { return shownBox != nullptr; }
EXPORT(boxTitle) const char* boxTitle() { return text(shownBox ? shownBox->title : ""); }
EXPORT(boxText) const char* boxText() { return text(shownBox ? shownBox->text : ""); }
EXPORT(boxAsks) bool boxAsks() { return shownBox && shownBox->icon == layout::BoxIcon::Question; }
EXPORT(boxButtonCount) int boxButtonCount() { return shownBox ? int(shownBox->buttons.size()) : 0; }
EXPORT(boxButtonCaption) const char* boxButtonCaption(int button)
{
    const bool valid = shownBox && button >= 0 && std::size_t(button) < shownBox->buttons.size();
    return text(valid ? shownBox->buttons[std::size_t(button)].caption : "");
}
EXPORT(boxDefaultButton) int boxDefaultButton() { return shownBox ? buttonIndexOf(shownBox->defaultButton) : -1; }
EXPORT(boxEscapeButton) int boxEscapeButton() { return shownBox ? buttonIndexOf(shownBox->escapeButton) : -1; }
EXPORT(boxAnswer) void boxAnswer(int button)
{
    if (!shownBox || button < 0 || std::size_t(button) >= shownBox->buttons.size())
        return;
    shownBox = exitDialogue.answer(shownBox->buttons[std::size_t(button)].answer);
}
// Once no box is left: whether the dialogue ends the presentation.
EXPORT(exitClosesWindow) bool exitClosesWindow() { return exitDialogue.closesWindow(); }

// The look rules, as rectangles of five numbers (left, top, width, height,
// colour as 0xRRGGBB) in painting order; the count is returned, the
// rectangles lie at fillsAt().

EXPORT(fillsAt) const std::int32_t* fillsAt() { return answer.data(); }
EXPORT(panelEdges) int panelEdges(int width, int height, int rings)
{
    fills(look::panelEdges(width, height, rings));
    return int(answer.size() / 5);
}
EXPORT(bevelLines) int bevelLines(int width, int height, bool topLine)
{
    fills(look::bevelLines(width, height, topLine ? layout::BevelShape::TopLine : layout::BevelShape::Box));
    return int(answer.size() / 5);
}
EXPORT(groupBoxFrame) int groupBoxFrame(int width, int height, int captionLineHeight)
{
    fills(look::groupBoxFrame(width, height, captionLineHeight));
    return int(answer.size() / 5);
}
EXPORT(defaultButtonFrame) int defaultButtonFrame(int width, int height)
{
    fills(look::defaultButtonFrame(width, height));
    return int(answer.size() / 5);
}
EXPORT(groupBoxCaptionLeft) int groupBoxCaptionLeft() { return look::groupBoxCaptionLeft; }
// A round rectangle's corner ellipse, as wide as high (0 for the other figures).
EXPORT(shapeCorner) int shapeCorner(int row)
{
    if (!isRow(row))
        return 0;
    const layout::Control& shape = rowAt(row);
    return look::shapeFigure(shape.width, shape.height, shape.penWidth, shape.shape).corner;
}

EXPORT(tooltipDelayMs) int tooltipDelayMs() { return look::tooltipDelayMs; }
EXPORT(tooltipDurationMs) int tooltipDurationMs() { return look::tooltipDurationMs; }

// Pictures: the page puts a decoded picture's pixels (four bytes each, the
// alpha byte last) into the buffer pictureBuffer returns; the module
// stretches it without smoothing or makes its bottom-left colour
// see-through, in place.

EXPORT(pictureBuffer) std::uint32_t* pictureBuffer(int width, int height)
{
    picture = {};
    stretched = {};
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return nullptr;
    picture = {width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    return picture.words.data();
}
EXPORT(makeSeeThrough) void makeSeeThrough() { look::makeBottomLeftSeeThrough(picture); }
// The picture stretched to width x height; null when it cannot be.
EXPORT(stretchPicture) const std::uint32_t* stretchPicture(int width, int height)
{
    stretched = look::stretchedNearest(picture, width, height);
    return stretched.empty() ? nullptr : stretched.words.data();
}
