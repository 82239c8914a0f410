/*
 * Works out what a screen reader is told about one layout row, or about the client area, from the
 * layout table, the screen's state and the windows in the tree. Nothing is cached, so each answer
 * reflects the moment of the call. Hit testing builds a temporary item for each child it tries and
 * asks it for its box and state, and the state in turn depends on the boxes of the containers
 * around it.
 */
#include "reader_item.h"

#include <oleacc.h>

#include "layout/window.h"
#include "navigation/screen_reader.h"
#include "text.h"

namespace win32 {

using navigation::ElementId;
using navigation::ReaderRole;

namespace {

LONG roleOf(ReaderRole role)
{
    switch (role) {
    case ReaderRole::Button: return ROLE_SYSTEM_PUSHBUTTON;
    case ReaderRole::Label: return ROLE_SYSTEM_STATICTEXT;
    case ReaderRole::Picture: return ROLE_SYSTEM_GRAPHIC;
    case ReaderRole::Text: return ROLE_SYSTEM_TEXT;
    case ReaderRole::Pane: return ROLE_SYSTEM_PANE;
    case ReaderRole::Grouping: return ROLE_SYSTEM_GROUPING;
    case ReaderRole::None: break;
    }
    return ROLE_SYSTEM_CLIENT;
}

}  // namespace

// The other methods test this before they use row_ as an index, because layout::noControl names no
// entry in the table or the control list.
bool ReaderItem::isClientArea() const
{
    return row_ == layout::noControl;
}

bool ReaderItem::isButton() const
{
    return !isClientArea() && entryOf(row_).kind == layout::Kind::Button;
}

HWND ReaderItem::ownWindow() const
{
    return isClientArea() ? tree_.form() : tree_.controls()[row_].window;
}

std::wstring ReaderItem::name() const
{
    if (isClientArea())
        return wide(layout::form.caption);
    return wide(navigation::readerName(tree_.state().values(), ElementId::atRow(row_)));
}

// An empty memo has an empty value, while other kinds have none at all. The text "a\nb" is given
// as "a\r\nb".
std::optional<std::wstring> ReaderItem::value() const
{
    if (isClientArea() || entryOf(row_).kind != layout::Kind::Memo)
        return std::nullopt;
    return wideLines(entryOf(row_).lines);
}

std::optional<std::wstring> ReaderItem::description() const
{
    if (isClientArea() || entryOf(row_).description.empty())
        return std::nullopt;
    return wide(entryOf(row_).description);
}

LONG ReaderItem::role() const
{
    return isClientArea() ? ROLE_SYSTEM_CLIENT : roleOf(navigation::readerRole(entryOf(row_)));
}

DWORD ReaderItem::state() const
{
    HWND window = ownWindow();
    if (isClientArea())
        return STATE_SYSTEM_FOCUSABLE | (GetFocus() == window ? STATE_SYSTEM_FOCUSED : 0);
    const ElementId element = ElementId::atRow(row_);
    const layout::Control& entry = entryOf(row_);
    DWORD state = 0;
    // A control is reported as invisible or as offscreen, not both: the containers' boxes are
    // examined only when the screen shows it.
    if (!tree_.state().onScreen(element))
        state |= STATE_SYSTEM_INVISIBLE;
    else if (cutOff())
        state |= STATE_SYSTEM_OFFSCREEN;
    const bool usable = tree_.state().takesInput(element);
    if (!usable)
        state |= STATE_SYSTEM_UNAVAILABLE;
    if (entry.kind == layout::Kind::Button || entry.kind == layout::Kind::Memo) {
        if (usable)
            state |= STATE_SYSTEM_FOCUSABLE;
        // GetFocus gives null when no window of the calling thread has the focus, so without the
        // first test a control with no window would then count as focused.
        if (window && GetFocus() == window)
            state |= STATE_SYSTEM_FOCUSED;
    }
    if (entry.kind == layout::Kind::Memo)
        state |= STATE_SYSTEM_READONLY;
    return state;
}

RECT ReaderItem::screenBox() const
{
    RECT box{};
    if (isClientArea())
        GetClientRect(tree_.form(), &box);
    else
        box = tree_.controls()[row_].rect;
    // The control's rectangle is relative to its parent's client area, and a RECT is mapped as two
    // points. If that area starts at (100, 80) on the screen, {10, 20, 60, 40} becomes {110, 100,
    // 160, 120}.
    MapWindowPoints(isClientArea() ? tree_.form() : tree_.parentWindow(row_), nullptr,
                    reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// Only direct children are listed; one without a reader role is left out together with whatever it
// holds.
std::vector<std::size_t> ReaderItem::children() const
{
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < layout::controlCount; ++row)
        if (layout::parentOf(row) == row_ && navigation::readerRole(entryOf(row)) != ReaderRole::None
            && tree_.controls()[row].built)
            rows.push_back(row);
    return rows;
}

// The walk starts at the parent, so a control does not lie within itself.
bool ReaderItem::within(std::size_t row) const
{
    for (std::size_t outer = layout::parentOf(row); outer != layout::noControl; outer = layout::parentOf(outer))
        if (outer == row_)
            return true;
    return isClientArea();
}

// Child numbers are rows plus one, as 0 is CHILDID_SELF: number 5 names row 4. Negative numbers
// are turned away before the unsigned conversion. Unlike children, this accepts rows at any depth.
std::optional<std::size_t> ReaderItem::childRow(LONG childId) const
{
    if (childId <= 0 || std::size_t(childId) > layout::controlCount)
        return std::nullopt;
    const std::size_t row = std::size_t(childId - 1);
    if (!within(row) || navigation::readerRole(entryOf(row)) == ReaderRole::None)
        return std::nullopt;
    return row;
}

std::optional<std::size_t> ReaderItem::childAt(POINT point) const
{
    // Later rows lie above.
    const std::vector<std::size_t> rows = children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const ReaderItem child(tree_, *row);
        const RECT box = child.screenBox();
        // A hidden or cut-off child is passed over, so one beneath it can still be found.
        if ((child.state() & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) == 0 && PtInRect(&box, point))
            return *row;
    }
    return std::nullopt;
}

bool ReaderItem::cutOff() const
{
    std::vector<navigation::ReaderBox> boxes;
    // Collects the boxes from the control outwards, each relative to the next container, and ends
    // with the form's client area.
    for (std::size_t row = row_; row != layout::noControl; row = layout::parentOf(row)) {
        const RECT& r = tree_.controls()[row].rect;
        boxes.push_back({r.left, r.top, r.right, r.bottom});
    }
    RECT client{};
    GetClientRect(tree_.form(), &client);
    boxes.push_back({client.left, client.top, client.right, client.bottom});
    return navigation::cutOff(boxes);
}

}  // namespace win32
