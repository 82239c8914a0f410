// The core as the page sees it. The fixed tables (the window, its colours,
// the layout rows with their fonts, the menu, the page's own words) are
// handed over once, as one JSON text (tables); the other calls change or
// read the screen state, the focus, the Exit dialogue, and the look rules
// and pictures at a size known only while the page runs.
//
// Every answer longer than a number is a block of its own, made for the
// one call that returned it: four bytes with the length of what follows,
// then a text in UTF-8, whole numbers of 32 bits, or pixels. The page reads
// it and hands it back with release().
//
// The page keeps no fact of its own about the screens: it reads the tables,
// clicks, chooses menu items, and reads back what changed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/picture_files.h"
#include "content/texts.h"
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

// The line under the credits: what this window is made with.
constexpr std::string_view toolCredit = "This program was made with WebAssembly and JavaScript.";

// A block for the caller: the length of `bytes`, then the bytes (left for
// the caller to write where `bytes` is null); null when memory runs out.
std::uint8_t* block(const void* bytes, std::size_t length)
{
    auto* made = static_cast<std::uint8_t*>(std::malloc(4 + length));
    if (!made)
        return nullptr;
    const auto size = std::uint32_t(length);
    std::memcpy(made, &size, 4);
    if (bytes && length)
        std::memcpy(made + 4, bytes, length);
    return made;
}

std::uint8_t* textBlock(std::string_view text) { return block(text.data(), text.size()); }

std::uint8_t* numbersBlock(const std::vector<std::int32_t>& numbers)
{
    return block(numbers.data(), numbers.size() * sizeof(std::int32_t));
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

ElementId elementAt(int row)
{
    return ElementId::atRow(std::size_t(row));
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
        static navigation::ScreenState fresh(toolCredit);
        fresh.setObserver(&changes);
        return fresh;
    }();
    return state;
}

// Which controls the page has built, by row: the page marks them before
// asking for the build order or the next focus.
std::vector<std::uint8_t> built(layout::controlCount, 0);

bool usable(std::size_t row)
{
    return built[row] && screen().takesInput(ElementId::atRow(row));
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
    for (std::size_t i = 0; i < shownBox->buttons.size(); ++i)
        if (shownBox->buttons[i].answer == answer)
            return int(i);
    return -1;
}

// JSON, written as the tables are walked. Only writing is needed, strings
// escaped and numbers and booleans as they are: a JSON library would bring
// its parser into the module the page carries as text.
class Json {
public:
    Json& raw(std::string_view text)
    {
        out_ += text;
        return *this;
    }
    Json& text(std::string_view value)
    {
        out_ += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[(c >> 4) & 0xf];
                out_ += hex[c & 0xf];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        return *this;
    }
    Json& number(long long value) { return raw(std::to_string(value)); }
    Json& boolean(bool value) { return raw(value ? "true" : "false"); }
    // A member's name in an object, with the comma before all but the first.
    Json& key(std::string_view name)
    {
        if (out_.back() != '{' && out_.back() != '[')
            out_ += ',';
        return text(name).raw(":");
    }
    // An element of an array, with the comma before all but the first.
    Json& next()
    {
        if (out_.back() != '[')
            out_ += ',';
        return *this;
    }
    const std::string& written() const { return out_; }

private:
    std::string out_;
};

void writeFont(Json& json, const layout::Font& font)
{
    const auto line = look::namedFaceLine(font);
    json.raw("{");
    json.key("face").text(font.face);
    json.key("family").text(look::substituteFamily(font).value_or(font.face));
    json.key("pixels").number(font.height < 0 ? -font.height : font.height);
    json.key("bold").boolean(font.bold);
    json.key("italic").boolean(font.italic);
    json.key("rgb").number(rgbOf(font.colour));
    json.key("smear").boolean(look::smearsBold(font));
    // 0 where the named face's line is not known: the page measures its own.
    json.key("lineHeight").number(line ? line->height : 0);
    json.key("ascent").number(line ? line->ascent : 0);
    json.raw("}");
}

void writeRow(Json& json, std::size_t index)
{
    const layout::Control& row = layout::windowControls[index];
    const std::size_t parent = layout::parentOf(index);
    const content::PictureFile* picture = content::pictureFile(row.picture);
    json.raw("{");
    json.key("row").number(std::int64_t(index));
    json.key("name").text(row.name);
    json.key("kind").text(layout::nameOf(row.kind));
    // -1: a child of the window itself.
    json.key("parent").number(parent == layout::noControl ? -1 : std::int64_t(parent));
    json.key("top").number(row.top);
    json.key("height").number(row.height);
    json.key("tabOrder").number(row.tabOrder);
    json.key("tabStop").boolean(layout::isTabStop(row.kind));
    json.key("decoration").boolean(layout::isDecoration(row));
    json.key("rightToLeft").boolean(row.rightToLeft);
    json.key("cursor").text(layout::nameOf(row.cursor));
    // The colour the control fills itself with (-1: none, its container shows).
    json.key("fill").number(rgbOf(look::fillColour(row)));
    // The colour behind the control's contents, up to the window's.
    json.key("background").number(rgbOf(look::backgroundOf(index)));
    json.key("bevelOuter").boolean(row.bevelOuter);
    json.key("bevelWidth").number(row.bevelWidth);
    json.key("dragAutomatic").boolean(row.dragAutomatic);
    json.key("shape").text(layout::nameOf(row.shape));
    json.key("penWidth").number(row.penWidth);
    // A round rectangle's corner ellipse, as wide as high (0 for the other figures).
    json.key("corner").number(look::shapeFigure(row.width, row.height, row.penWidth, row.shape).corner);
    json.key("bevelTopLine").boolean(row.bevelShape == layout::BevelShape::TopLine);
    // The picture's file in the content folder ("" for none).
    json.key("pictureFile").text(picture ? picture->file : "");
    json.key("stretch").boolean(row.stretch);
    json.key("transparent").boolean(row.transparent);
    json.key("autoSize").boolean(row.autoSize);
    // The tooltip's text, "" for a control that shows none.
    json.key("hint").text(row.showHint ? row.hint : "");
    json.key("lines").text(row.lines);
    json.key("verticalScrollBar").boolean(row.verticalScrollBar);
    json.key("accessibleName").text(row.accessibleName);
    json.key("description").text(row.description);
    json.key("font");
    writeFont(json, layout::fontOf(index));
    json.raw("}");
}

// The menu bar, its menus and their items, captions with "&" before the access key.
void writeMenus(Json& json)
{
    const std::vector<std::string> menuCaptions = navigation::withAccessKeys(layout::mainMenu);
    json.raw("[");
    for (std::size_t m = 0; m < std::size(layout::mainMenu); ++m) {
        const layout::Menu& menu = layout::mainMenu[m];
        const std::vector<std::string> itemCaptions = navigation::withAccessKeys(menu.items);
        json.next().raw("{");
        json.key("name").text(menu.name);
        json.key("caption").text(menuCaptions[m]);
        json.key("items").raw("[");
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            json.next().raw("{");
            json.key("name").text(menu.items[i].name);
            json.key("caption").text(itemCaptions[i]);
            json.raw("}");
        }
        json.raw("]}");
    }
    json.raw("]");
}

std::string tablesText()
{
    Json json;
    json.raw("{");
    json.key("caption").text(layout::form.caption);
    json.key("clientWidth").number(layout::form.clientWidth);
    json.key("clientHeight").number(layout::form.clientHeight);
    json.key("menuBarHeight").number(layout::form.menuBarHeight);
    json.key("colour").number(rgbOf(layout::form.colour));
    // The named colours in the classic light scheme, for the parts of the
    // window the page draws as the desktop would (menus, buttons, boxes).
    json.key("colours").raw("{");
    for (std::size_t c = 0; c < layout::colourNames.size(); ++c)
        if (const std::int32_t rgb = rgbOf(layout::Colour(c)); rgb >= 0)
            json.key(layout::colourNames[c]).number(rgb);
    json.raw("}");
    // The window's own font: the one a control inherits at the top.
    json.key("windowFont");
    writeFont(json, layout::form.font);
    json.key("rows").raw("[");
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        json.next();
        writeRow(json, row);
    }
    json.raw("]");
    json.key("menus");
    writeMenus(json);
    json.key("tooltipDelayMs").number(look::tooltipDelayMs);
    json.key("tooltipDurationMs").number(look::tooltipDurationMs);
    json.key("groupBoxCaptionLeft").number(look::groupBoxCaptionLeft);
    json.key("presentationEnded").text(content::presentationEnded);
    json.key("startAgain").text(content::startAgain);
    json.raw("}");
    return json.written();
}

// The look rules' rectangles, five numbers each: left, top, width, height
// and the colour as 0xRRGGBB, in painting order.
std::uint8_t* fillsBlock(const std::vector<look::Fill>& list)
{
    std::vector<std::int32_t> numbers;
    numbers.reserve(list.size() * 5);
    for (const look::Fill& fill : list)
        numbers.insert(numbers.end(),
                       {fill.rect.left, fill.rect.top, fill.rect.width, fill.rect.height, rgbOf(fill.colour)});
    return numbersBlock(numbers);
}

// The box of "Exit" on screen now.
std::string boxText()
{
    Json json;
    json.raw("{");
    json.key("title").text(shownBox->title);
    json.key("text").text(shownBox->text);
    json.key("asks").boolean(shownBox->icon == layout::BoxIcon::Question);
    json.key("buttons").raw("[");
    for (const layout::BoxButton& button : shownBox->buttons)
        json.next().text(button.caption);
    json.raw("]");
    json.key("defaultButton").number(buttonIndexOf(shownBox->defaultButton));
    json.key("escapeButton").number(buttonIndexOf(shownBox->escapeButton));
    json.raw("}");
    return json.written();
}

}  // namespace

// Memory the page hands over, and every block it was given back.

EXPORT(allocate) void* allocate(std::size_t bytes) { return std::malloc(bytes); }
EXPORT(release) void release(void* block) { std::free(block); }

// The fixed tables, once.

EXPORT(tables) std::uint8_t* tables() { return textBlock(tablesText()); }

// The screen state: clicks, menu commands and what they changed.

EXPORT(visible) bool visible(int row) { return isRow(row) && screen().visible(elementAt(row)); }
EXPORT(enabled) bool enabled(int row) { return isRow(row) && screen().enabled(elementAt(row)); }
// Enabled with every container above it, whether on screen or not.
EXPORT(enabledWithContainers) bool enabledWithContainers(int row)
{
    return isRow(row) && screen().enabledWithContainers(elementAt(row));
}
EXPORT(onScreen) bool onScreen(int row) { return isRow(row) && screen().onScreen(elementAt(row)); }
EXPORT(takesInput) bool takesInput(int row) { return isRow(row) && screen().takesInput(elementAt(row)); }
// Left and width as they are now (the information panel's change).
EXPORT(left) int left(int row) { return isRow(row) ? screen().left(elementAt(row)) : 0; }
EXPORT(width) int width(int row) { return isRow(row) ? screen().width(elementAt(row)) : 0; }
EXPORT(caption) std::uint8_t* caption(int row) { return textBlock(isRow(row) ? screen().caption(elementAt(row)) : ""); }

// What a screen reader hears a control called now (see navigation/screen_reader.h).
EXPORT(readerName) std::uint8_t* readerName(int row)
{
    return textBlock(isRow(row) ? navigation::readerName(screen().values(), elementAt(row)) : "");
}

EXPORT(click) void click(int row)
{
    if (isRow(row))
        screen().click(elementAt(row));
}

// Runs a menu item's command; false for the one the window answers itself (Exit).
EXPORT(choose) bool choose(int menu, int item)
{
    return isItem(menu, item) && screen().choose(layout::mainMenu[menu].items[std::size_t(item)].name);
}

// Every button's click and every menu command, each on a copy of the
// screen state: nothing the page shows changes. The module's functions are
// compiled when first called; the visitor's first click finds them ready.
EXPORT(rehearse) void rehearse()
{
    const auto onACopy = [](const auto& step) {
        navigation::ScreenState copy(screen().values());
        copy.setObserver(nullptr);
        step(copy);
    };
    for (const ElementId button : navigation::buttonsWithHandlers())
        onACopy([button](navigation::ScreenState& copy) { copy.click(button); });
    for (const layout::Menu& menu : layout::mainMenu)
        for (const layout::MenuItem& item : menu.items)
            onACopy([&item](navigation::ScreenState& copy) { copy.choose(item.name); });
}

// The rows that changed since the page last asked, in order (a row may
// come more than once); reading them empties the queue.
EXPORT(changedRows) std::uint8_t* changedRows()
{
    std::uint8_t* answer = numbersBlock(changes.rows);
    changes.rows.clear();
    return answer;
}

// Building: the page marks what it has built, then asks what comes next.

EXPORT(markBuilt) void markBuilt(int row)
{
    if (isRow(row))
        built[std::size_t(row)] = 1;
}
// The rows to build now (all: every one, else those on screen now), in order.
EXPORT(rowsToBuild) std::uint8_t* rowsToBuild(bool all)
{
    const std::vector<bool> done(built.begin(), built.end());
    std::vector<std::int32_t> rows;
    for (const std::size_t row : navigation::rowsToBuild(
             done, all ? navigation::BuildScope::All : navigation::BuildScope::ShownNow, screen().values()))
        rows.push_back(std::int32_t(row));
    return numbersBlock(rows);
}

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

// "Exit": the boxes one after the other. The page shows the box and hands
// back the index of the button that answered it.

EXPORT(exitStart) void exitStart() { shownBox = &exitDialogue.start(); }
// The box to show now (after exitStart, or after an answer that leads to
// another) as JSON; null when none is left.
EXPORT(shownBox) std::uint8_t* shownBoxNow() { return shownBox ? textBlock(boxText()) : nullptr; }
EXPORT(boxAnswer) void boxAnswer(int button)
{
    if (!shownBox || button < 0 || std::size_t(button) >= shownBox->buttons.size())
        return;
    shownBox = exitDialogue.answer(shownBox->buttons[std::size_t(button)].answer);
}
// Once no box is left: whether the dialogue ends the presentation.
EXPORT(exitClosesWindow) bool exitClosesWindow() { return exitDialogue.closesWindow(); }

// The look rules at the size the page shows a control at.

EXPORT(panelEdges) std::uint8_t* panelEdges(int width, int height, int rings)
{
    return fillsBlock(look::panelEdges(width, height, rings));
}
EXPORT(bevelLines) std::uint8_t* bevelLines(int width, int height, bool topLine)
{
    return fillsBlock(look::bevelLines(width, height, topLine ? layout::BevelShape::TopLine : layout::BevelShape::Box));
}
EXPORT(groupBoxFrame) std::uint8_t* groupBoxFrame(int width, int height, int captionLineHeight)
{
    return fillsBlock(look::groupBoxFrame(width, height, captionLineHeight));
}
EXPORT(defaultButtonFrame) std::uint8_t* defaultButtonFrame(int width, int height)
{
    return fillsBlock(look::defaultButtonFrame(width, height));
}

// A decoded picture's pixels (four bytes each, the alpha byte last), which
// the page put at `pixels` (allocate), its bottom-left colour made
// see-through and every other one opaque, in place; false when it cannot be.
EXPORT(makeSeeThrough) bool makeSeeThrough(std::uint32_t* pixels, int width, int height)
{
    constexpr int largest = 8192;
    if (!pixels || width <= 0 || height <= 0 || width > largest || height > largest)
        return false;
    look::Pixels picture{width, height, std::vector<std::uint32_t>(pixels, pixels + std::size_t(width) * std::size_t(height))};
    look::makeBottomLeftSeeThrough(picture);
    std::memcpy(pixels, picture.words.data(), picture.words.size() * sizeof(std::uint32_t));
    return true;
}

// Stretching `length` pixels to `stretchedLength` without smoothing: for
// each stretched pixel of a row or column, the source pixel it takes; null
// for lengths no picture has.
EXPORT(nearestSources) std::uint8_t* nearestSources(int length, int stretchedLength)
{
    constexpr int largest = 8192;
    constexpr int largestStretched = 16384;
    if (length <= 0 || stretchedLength <= 0 || length > largest || stretchedLength > largestStretched)
        return nullptr;
    std::vector<std::int32_t> sources(static_cast<std::size_t>(stretchedLength));
    for (int target = 0; target < stretchedLength; ++target)
        sources[std::size_t(target)] = look::nearestSource(target, length, stretchedLength);
    return numbersBlock(sources);
}
