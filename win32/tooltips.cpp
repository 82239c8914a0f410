/*
 * Runs one tooltip window for the form, with a tool for each added control that shows a hint.
 * create must come first, as the other methods send their messages to its window.
 */
#include "tooltips.h"

#include <commctrl.h>

#include <string>

#include "built_control.h"
#include "handles.h"
#include "look/look_rules.h"
#include "text.h"

namespace win32 {

namespace {

// The tool of one control: found by its parent's window and its row.
TTTOOLINFOW toolOf(std::size_t row, HWND parent, const RECT& rect)
{
    TTTOOLINFOW tool{};
    // Older common controls refuse a structure size they do not know, so the shorter one is given.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = parent;
    tool.uId = row;
    tool.rect = rect;
    return tool;
}

}  // namespace

void Tooltips::create(HWND form, HINSTANCE instance)
{
    instance_ = instance;
    window_ = createWindow({.exStyle = WS_EX_TOPMOST,
                            .className = TOOLTIPS_CLASSW,
                            .style = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            .parent = form,
                            .instance = instance});
    SendMessageW(window_, TTM_SETDELAYTIME, TTDT_INITIAL, look::tooltipDelayMs);
    SendMessageW(window_, TTM_SETDELAYTIME, TTDT_AUTOPOP, look::tooltipDurationMs);
}

void Tooltips::add(std::size_t row, HWND parent, const RECT& rect)
{
    const layout::Control& entry = entryOf(row);
    if (!entry.showHint)
        return;
    // The tooltip keeps a copy of the text.
    std::wstring hint = wide(entry.hint);
    TTTOOLINFOW tool = toolOf(row, parent, rect);
    // With this flag the tooltip watches the parent window's mouse messages itself, so nobody has
    // to relay them.
    tool.uFlags = TTF_SUBCLASS;
    tool.hinst = instance_;
    tool.lpszText = hint.data();
    SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Tooltips::move(std::size_t row, HWND parent, const RECT& rect)
{
    // add registered no tool for such a control. For the others, row and parent must match those
    // given to add, or the tool is not found.
    if (!entryOf(row).showHint)
        return;
    TTTOOLINFOW tool = toolOf(row, parent, rect);
    SendMessageW(window_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace win32
