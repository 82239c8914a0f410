#include "Unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "colours.h"
#include "dialogs.h"
#include "layout/menu.h"
#include "layout/window.h"
#include "navigation/access_keys.h"
#include "navigation/exit_dialogue.h"
#include "navigation/focus_rule.h"
#include "text.h"

namespace win32 {

using layout::Kind;
using navigation::BuildScope;
using navigation::Change;
using navigation::ElementId;

namespace {

// Child windows carry their layout row in their control number, past the
// numbers Windows gives its own buttons in message boxes.
constexpr int firstControlId = 100;
// Menu items are numbered from here in menu order.
constexpr int firstMenuId = 1000;

constexpr wchar_t formClassName[] = L"TForm1";
constexpr wchar_t panelClassName[] = L"TPanel";
constexpr wchar_t groupBoxClassName[] = L"TGroupBox";
constexpr wchar_t iconName[] = L"IDI_ICON1";
constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

WNDCLASSEXW classDescription(const wchar_t* name, WNDPROC procedure, HINSTANCE instance, HICON icon = nullptr,
                             HICON smallIcon = nullptr)
{
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = procedure;
    description.hInstance = instance;
    description.hIcon = icon;
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.lpszClassName = name;
    description.hIconSm = smallIcon;
    return description;
}

// Whether the control or a container above it sets a font of its own, which
// scaling then enlarges; the window's own font follows the screen's pixels
// per inch instead.
bool setsOwnFont(std::size_t row)
{
    for (; row != layout::noControl; row = layout::parentOf(row))
        if (entryOf(row).font)
            return true;
    return false;
}

LPCWSTR cursorName(layout::Cursor cursor)
{
    using layout::Cursor;
    switch (cursor) {
    case Cursor::Arrow: return IDC_ARROW;
    case Cursor::HandPoint: return IDC_HAND;
    case Cursor::Help: return IDC_HELP;
    case Cursor::Cross: return IDC_CROSS;
    case Cursor::IBeam: return IDC_IBEAM;
    }
    return IDC_ARROW;
}

POINT pointOf(LPARAM lParam)
{
    return {short(LOWORD(lParam)), short(HIWORD(lParam))};
}

}  // namespace

TForm1::TForm1(HINSTANCE instance, HWND owner, Scaling scaling)
    : instance_(instance),
      scaling_(scaling),
      smallIcon_(static_cast<HICON>(LoadImageW(instance, iconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0))),
      formClass_(classDescription(formClassName, formProcedure, instance, LoadIconW(instance, iconName),
                                  smallIcon_.get())),
      panelClass_(classDescription(panelClassName, containerProcedure, instance)),
      groupBoxClass_(classDescription(groupBoxClassName, containerProcedure, instance)),
      controls_(layout::controlCount),
      painter_(controls_, state_.values(), scaling_)
{
    const RECT frame = frameAround(clientSize(), formStyle, 0, true, scaling_.pixelsPerInch);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centred once on the whole desktop, across all screens.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN) + (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2;
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN) + (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2;
    OwnedMenu menu(CreateMenu());
    form_.reset(createWindow({.className = formClassName,
                              .text = wide(layout::form.caption).c_str(),
                              .style = formStyle,
                              .left = left,
                              .top = top,
                              .width = width,
                              .height = height,
                              .parent = owner,
                              .menuOrId = menu.get(),
                              .instance = instance_,
                              .object = this}));
    // The window's now, destroyed with it.
    menu.release();
    reader_.setForm(form_.get());
    buildMenu();
    // The menu bar may have taken more room than reckoned with: the client
    // area keeps its size.
    RECT client{};
    GetClientRect(form_.get(), &client);
    const int missing = scaling_(layout::form.clientHeight) - (client.bottom - client.top);
    if (missing != 0)
        SetWindowPos(form_.get(), nullptr, left, top - missing / 2, width, height + missing,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // Made before the first frame, so that a pointer resting where the
    // window comes up gets its tooltip.
    buildTooltips();
    // The screens that show at start are built now; the others once the
    // first frame is out, or at once when something needs them.
    buildControls(BuildScope::ShownNow);
    state_.setObserver(this);
}

SIZE TForm1::clientSize() const
{
    return {scaling_(layout::form.clientWidth), scaling_(layout::form.clientHeight)};
}

void TForm1::Show()
{
    ShowWindow(form_.get(), SW_SHOWNORMAL);
    UpdateWindow(form_.get());
    // When the window first shows, the focus goes to the first control in tab order.
    focusRow(focus::nextTabStop(std::nullopt, true, [this](std::size_t row) { return usable(row); }));
    followFocus();
}

void TForm1::throwIfFailed() const
{
    if (failure_)
        std::rethrow_exception(failure_);
}

HWND TForm1::parentWindow(std::size_t row) const
{
    const std::size_t parent = layout::parentOf(row);
    return parent == layout::noControl ? form_.get() : controls_[parent].window;
}

HFONT TForm1::fontFor(const layout::Font& font, bool ownFont)
{
    const int height = ownFont ? scaling_(font.height) : scaling_.windowFontHeight;
    const auto key = std::tuple(font.face, height, font.bold, font.italic);
    auto found = fonts_.find(key);
    if (found == fonts_.end())
        found = fonts_.emplace(key, createFont(wide(font.face), height, font.bold, font.italic)).first;
    return found->second.get();
}

void TForm1::buildControls(BuildScope scope)
{
    std::vector<bool> built;
    for (const BuiltControl& control : controls_)
        built.push_back(control.built);
    for (const std::size_t row : navigation::rowsToBuild(built, scope, state_.values()))
        buildControl(row);
}

bool TForm1::buildRest()
{
    if (std::ranges::all_of(controls_, &BuiltControl::built))
        return false;
    buildControls(BuildScope::All);
    return true;
}

void TForm1::placeControl(std::size_t row)
{
    const layout::Control& entry = entryOf(row);
    const ElementId element = ElementId::atRow(row);
    BuiltControl& control = controls_[row];
    const layout::Font font = layout::fontOf(row);
    control.font = fontFor(font, setsOwnFont(row));
    const int left = scaling_(state_.left(element));
    const int top = scaling_(entry.top);
    control.rect = {left, top, left + scaling_(state_.width(element)), top + scaling_(entry.height)};
    switch (entry.kind) {
    case Kind::Label: {
        const SIZE text = measureLine(control.font, wide(entry.caption));
        const look::Size size = look::labelSize(font, text.cx, text.cy);
        const int height = look::namedFaceLine(font) ? scaling_(size.height) : size.height;
        control.rect.right = control.rect.left + size.width;
        control.rect.bottom = control.rect.top + height;
        break;
    }
    case Kind::Image:
        // A picture is decoded when it first comes on screen; one that takes
        // its own size is needed for its place at once.
        control.picture.reset();
        control.picturePrepared = false;
        if (entry.autoSize)
            painter_.preparePicture(row);
        break;
    default: break;
    }
}

void TForm1::buildControl(std::size_t row)
{
    const layout::Control& entry = entryOf(row);
    const ElementId element = ElementId::atRow(row);
    BuiltControl& control = controls_[row];
    placeControl(row);

    const auto create = [&](DWORD exStyle, const wchar_t* className, const std::wstring& text, DWORD style) {
        const bool container = entry.kind == Kind::Panel || entry.kind == Kind::GroupBox;
        control.window =
            createWindow({.exStyle = exStyle,
                          .className = className,
                          .text = text.c_str(),
                          .style = WS_CHILD | WS_CLIPSIBLINGS | (state_.visible(element) ? WS_VISIBLE : 0) | style,
                          .left = control.rect.left,
                          .top = control.rect.top,
                          .width = control.rect.right - control.rect.left,
                          .height = control.rect.bottom - control.rect.top,
                          .parent = parentWindow(row),
                          .menuOrId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + row)),
                          .instance = instance_,
                          .object = container ? this : nullptr});
        SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
        placeInStack(row);
        // Windows' own controls are named for screen readers as the layout names them.
        if (!container)
            reader_.adopt(control.window, row);
    };

    switch (entry.kind) {
    case Kind::Panel: create(0, panelClassName, L"", WS_CLIPCHILDREN); break;
    case Kind::GroupBox: create(0, groupBoxClassName, wide(entry.caption), WS_CLIPCHILDREN); break;
    case Kind::Button: create(0, L"BUTTON", wide(state_.caption(element)), WS_TABSTOP | BS_PUSHBUTTON); break;
    case Kind::Memo:
        create(WS_EX_CLIENTEDGE, L"EDIT", wideLines(entry.lines),
               WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | (entry.verticalScrollBar ? WS_VSCROLL : 0));
        break;
    case Kind::Label:
    case Kind::Image:
    case Kind::Shape:
    case Kind::Bevel: break;
    }
    control.built = true;
    addTooltip(row);
}

void TForm1::placeInStack(std::size_t row)
{
    // Later rows lie above earlier siblings: the new window goes just below
    // the nearest later sibling built already, or on top.
    HWND above = HWND_TOP;
    const std::size_t parent = layout::parentOf(row);
    for (std::size_t later = row + 1; later < layout::controlCount; ++later)
        if (layout::parentOf(later) == parent && controls_[later].window) {
            above = controls_[later].window;
            break;
        }
    SetWindowPos(controls_[row].window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm1::buildMenu()
{
    HMENU bar = GetMenu(form_.get());
    const std::vector<std::string> menuTitles = navigation::withAccessKeys(layout::mainMenu);
    for (std::size_t m = 0; m < std::size(layout::mainMenu); ++m) {
        const layout::Menu& menu = layout::mainMenu[m];
        HMENU level = CreatePopupMenu();
        const std::vector<std::string> itemTitles = navigation::withAccessKeys(menu.items);
        for (std::size_t i = 0; i < itemTitles.size(); ++i) {
            AppendMenuW(level, MF_STRING, UINT_PTR(firstMenuId + menuItems_.size()), wide(itemTitles[i]).c_str());
            menuItems_.push_back(menu.items[i].name);
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(level), wide(menuTitles[m]).c_str());
    }
    DrawMenuBar(form_.get());
}

void TForm1::buildTooltips()
{
    tooltip_ = createWindow({.exStyle = WS_EX_TOPMOST,
                             .className = TOOLTIPS_CLASSW,
                             .style = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             .parent = form_.get(),
                             .instance = instance_});
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, look::tooltipDelayMs);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, look::tooltipDurationMs);
}

void TForm1::rescale(int pixelsPerInch, POINT place)
{
    scaling_ = Scaling::atPixelsPerInch(pixelsPerInch);
    // The controls still show in the old fonts until they have their new ones.
    const auto oldFonts = std::move(fonts_);
    fonts_.clear();
    painter_.forgetDrawings();
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        BuiltControl& control = controls_[row];
        if (!control.built)
            continue;
        placeControl(row);
        if (control.window) {
            // Sized first, then given its font, as when it was made: a memo
            // reckons its scroll bar from the font and the size it then has.
            SetWindowPos(control.window, nullptr, control.rect.left, control.rect.top,
                         control.rect.right - control.rect.left, control.rect.bottom - control.rect.top,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
            SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
        }
        if (entryOf(row).showHint) {
            TTTOOLINFOW tool{};
            tool.cbSize = TTTOOLINFOW_V2_SIZE;
            tool.hwnd = parentWindow(row);
            tool.uId = row;
            tool.rect = control.rect;
            SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    // The client area as a window started on this monitor has it, the frame
    // around it as Windows draws it there; the menu bar may take more room
    // than reckoned with, as at start.
    const RECT frame = frameAround(clientSize(), formStyle, 0, true, pixelsPerInch);
    const int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    SetWindowPos(form_.get(), nullptr, place.x, place.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(form_.get(), &client);
    if (const int missing = clientSize().cy - (client.bottom - client.top); missing != 0) {
        height += missing;
        SetWindowPos(form_.get(), nullptr, place.x, place.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(form_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm1::addTooltip(std::size_t row)
{
    const layout::Control& entry = entryOf(row);
    if (!entry.showHint)
        return;
    // The tooltip keeps a copy of the text.
    std::wstring hint = wide(entry.hint);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = parentWindow(row);
    tool.uId = row;
    tool.rect = controls_[row].rect;
    tool.hinst = instance_;
    tool.lpszText = hint.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT CALLBACK TForm1::formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm1* form = objectOf<TForm1>(window, message, lParam);
    if (form && !form->failure_) {
        try {
            return form->onFormMessage(window, message, wParam, lParam);
        } catch (...) {
            form->failed();
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::containerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm1* form = objectOf<TForm1>(window, message, lParam);
    if (form && !form->failure_) {
        try {
            const std::size_t row = std::size_t(GetDlgCtrlID(window) - firstControlId);
            return form->onContainerMessage(window, row, message, wParam, lParam);
        } catch (...) {
            form->failed();
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TForm1::failed()
{
    // Nothing is thrown through Windows' own code: the window stops
    // answering, and the message loop ends and throws the failure on.
    failure_ = std::current_exception();
    PostQuitMessage(EXIT_FAILURE);
}

LRESULT TForm1::onFormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0 && HIWORD(wParam) == 0 && LOWORD(wParam) >= firstMenuId) {
            menuCommand(std::size_t(LOWORD(wParam) - firstMenuId));
            return 0;
        }
        break;
    case WM_SYSCOLORCHANGE: onSystemColoursChanged(); break;
    case WM_GETDPISCALEDSIZE: {
        // Moved onto a monitor of another resolution: the size the window
        // will take there, for Windows to reckon the place it suggests.
        const Scaling there = Scaling::atPixelsPerInch(LOWORD(wParam));
        const SIZE client{there(layout::form.clientWidth), there(layout::form.clientHeight)};
        const RECT frame = frameAround(client, formStyle, 0, true, LOWORD(wParam));
        *reinterpret_cast<SIZE*>(lParam) = {frame.right - frame.left, frame.bottom - frame.top};
        return TRUE;
    }
    case WM_DPICHANGED: {
        // Moved onto a monitor of another resolution: scaled anew as if
        // started there, at the place Windows suggests.
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        rescale(LOWORD(wParam), POINT{suggested.left, suggested.top});
        return 0;
    }
    case WM_ACTIVATE: onActivate(wParam); return 0;
    case WM_SYSCOMMAND:
        // Minimised, the program goes to its task bar button, the main window with it.
        if ((wParam & 0xfff0) == SC_MINIMIZE) {
            ShowWindow(GetWindow(window, GW_OWNER), SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_CLOSE: FormClose(); return 0;
    case WM_DESTROY: PostQuitMessage(0); break;
    case WM_NCDESTROY:
        reader_.forget();
        form_.release();
        break;
    default: break;
    }
    if (const std::optional<LRESULT> answer = onParentMessage(window, layout::noControl, message, wParam, lParam))
        return *answer;
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::onContainerMessage(HWND window, std::size_t row, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        if (entryOf(row).dragAutomatic) {
            // A press on the panel's own background starts a drag that no
            // control accepts: the no-drop pointer until the button is up.
            if (!drawnControlAt(row, pointOf(lParam))) {
                dragging_ = true;
                SetCapture(window);
                SetCursor(LoadCursorW(nullptr, IDC_NO));
            }
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (dragging_) {
            ReleaseCapture();
            return 0;
        }
        break;
    case WM_CAPTURECHANGED: dragging_ = false; break;
    default: break;
    }
    if (const std::optional<LRESULT> answer = onParentMessage(window, row, message, wParam, lParam))
        return *answer;
    return DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> TForm1::onParentMessage(HWND window, std::size_t row, UINT message, WPARAM wParam,
                                               LPARAM lParam)
{
    switch (message) {
    // Painted whole, off screen first, in WM_PAINT.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: painter_.paint(window, row); return 0;
    case WM_COMMAND:
        if (onButtonClicked(wParam, lParam))
            return 0;
        break;
    case WM_CTLCOLORSTATIC: return memoColours(wParam, lParam);
    case WM_SETCURSOR: return onSetCursor(window, row, wParam, lParam);
    case WM_GETOBJECT: return reader_.answer(window, row, wParam, lParam);
    default: break;
    }
    return std::nullopt;
}

bool TForm1::onButtonClicked(WPARAM wParam, LPARAM lParam)
{
    const std::size_t from = std::size_t(LOWORD(wParam) - firstControlId);
    if (lParam == 0 || HIWORD(wParam) != BN_CLICKED || from >= layout::controlCount
        || entryOf(from).kind != Kind::Button)
        return false;
    state_.click(ElementId::atRow(from));
    return true;
}

std::optional<LRESULT> TForm1::memoColours(WPARAM wParam, LPARAM lParam) const
{
    // Read-only memos: their font's colour on the window colour.
    const std::optional<std::size_t> memo = rowOf(reinterpret_cast<HWND>(lParam));
    if (!memo)
        return std::nullopt;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, textColourOf(*memo));
    SetBkColor(dc, colourRef(layout::Colour::Window));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

std::optional<LRESULT> TForm1::onSetCursor(HWND window, std::size_t row, WPARAM wParam, LPARAM lParam) const
{
    if (LOWORD(lParam) != HTCLIENT)
        return std::nullopt;
    HWND under = reinterpret_cast<HWND>(wParam);
    if (const std::optional<layout::Cursor> cursor = cursorFor(window, row, under)) {
        SetCursor(LoadCursorW(nullptr, cursorName(*cursor)));
        return TRUE;
    }
    // A child window sets its own.
    if (under != window)
        return FALSE;
    return std::nullopt;
}

std::optional<layout::Cursor> TForm1::cursorFor(HWND window, std::size_t row, HWND under) const
{
    if (under == window) {
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(window, &point);
        if (const std::optional<std::size_t> drawn = drawnControlAt(row, point))
            return entryOf(*drawn).cursor;
        return row != layout::noControl ? entryOf(row).cursor : layout::Cursor::Arrow;
    }
    if (const std::optional<std::size_t> child = rowOf(under); child && entryOf(*child).cursor != layout::Cursor::Arrow)
        return entryOf(*child).cursor;
    return std::nullopt;
}

std::optional<std::size_t> TForm1::drawnControlAt(std::size_t container, POINT point) const
{
    std::optional<std::size_t> found;
    for (std::size_t row = 0; row < layout::controlCount; ++row)
        if (layout::parentOf(row) == container && !layout::isWindowed(entryOf(row).kind)
            && state_.visible(ElementId::atRow(row)) && PtInRect(&controls_[row].rect, point))
            found = row;
    return found;
}

void TForm1::onSystemColoursChanged()
{
    // Everything the window draws takes the scheme's colours as it is
    // drawn; what was kept was drawn in the old ones.
    painter_.forgetDrawings();
    RedrawWindow(form_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TForm1::onActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        focusBeforeDeactivation_ = GetFocus();
        return;
    }
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
    // Coming back, the control that had the focus gets it again.
    if (const std::optional<std::size_t> had = rowOf(focusBeforeDeactivation_); had && usable(*had))
        SetFocus(focusBeforeDeactivation_);
    else if (!HIWORD(wParam))
        SetFocus(form_.get());
}

void TForm1::FormActivate()
{
    // Asks for the keyboard focus for the window, which already has it.
    if (GetActiveWindow() != form_.get())
        SetActiveWindow(form_.get());
}

void TForm1::FormClose()
{
    // Closing the main window ends the program, without a question.
    DestroyWindow(form_.get());
}

void TForm1::Exit1Click()
{
    navigation::ExitDialogue dialogue;
    for (const layout::MessageBox* box = &dialogue.start(); box;)
        box = dialogue.answer(showBox(form_.get(), *box));
    if (dialogue.closesWindow())
        SendMessageW(form_.get(), WM_CLOSE, 0, 0);
}

void TForm1::menuCommand(std::size_t item)
{
    if (item >= menuItems_.size())
        return;
    // Every item but Exit changes the screen; Exit asks first.
    if (!state_.choose(menuItems_[item]))
        Exit1Click();
}

bool TForm1::usable(std::size_t row) const
{
    return controls_[row].window && state_.takesInput(ElementId::atRow(row));
}

std::optional<std::size_t> TForm1::rowOf(HWND window) const
{
    if (!window || window == form_.get() || !IsChild(form_.get(), window))
        return std::nullopt;
    const int id = GetDlgCtrlID(window) - firstControlId;
    if (id < 0 || std::size_t(id) >= layout::controlCount || controls_[std::size_t(id)].window != window)
        return std::nullopt;
    return std::size_t(id);
}

void TForm1::focusRow(std::optional<std::size_t> row)
{
    if (row)
        SetFocus(controls_[*row].window);
}

bool TForm1::handleKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.hwnd != form_.get() && !IsChild(form_.get(), message.hwnd)))
        return false;
    const std::optional<std::size_t> focused = rowOf(GetFocus());
    const bool onButton = focused && entryOf(*focused).kind == Kind::Button;
    const auto usableRow = [this](std::size_t row) { return usable(row); };
    switch (message.wParam) {
    case VK_TAB:
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            return false;
        focusRow(focus::nextTabStop(focused, GetKeyState(VK_SHIFT) >= 0, usableRow));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (!onButton)
            return false;
        focusRow(focus::nextSibling(*focused, message.wParam == VK_RIGHT || message.wParam == VK_DOWN, usableRow));
        return true;
    case VK_RETURN:
        // Enter clicks the focused button, and does nothing while no control has the focus.
        if (onButton)
            state_.click(ElementId::atRow(*focused));
        return onButton || GetFocus() == form_.get();
    default: return false;
    }
}

void TForm1::followFocus()
{
    HWND focused = GetFocus();
    if (focused == lastFocus_)
        return;
    for (HWND button : {lastFocus_, focused}) {
        const std::optional<std::size_t> row = rowOf(button);
        if (row && entryOf(*row).kind == Kind::Button)
            SendMessageW(button, BM_SETSTYLE, button == focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    lastFocus_ = focused;
}

void TForm1::releaseFocusFrom(std::size_t row)
{
    // Hiding or disabling the focused control, or a container of it, leaves
    // no control focused: the window keeps the focus and the next Tab starts
    // from the beginning.
    HWND focused = GetFocus();
    HWND window = controls_[row].window;
    if (focused && window && (focused == window || IsChild(window, focused)))
        SetFocus(form_.get());
}

void TForm1::changed(ElementId element, Change what)
{
    const std::size_t row = element.row();
    if (!controls_[row].built)
        buildControls(BuildScope::All);
    BuiltControl& control = controls_[row];
    HWND window = control.window;
    switch (what) {
    case Change::Visible:
        if (!window) {
            InvalidateRect(parentWindow(row), &control.rect, FALSE);
            reader_.shownOrHidden(row);
            break;
        }
        if (!state_.visible(element))
            releaseFocusFrom(row);
        ShowWindow(window, state_.visible(element) ? SW_SHOWNA : SW_HIDE);
        reader_.shownOrHidden(row);
        break;
    case Change::Enabled:
        if (!window)
            break;
        if (!state_.enabled(element))
            releaseFocusFrom(row);
        EnableWindow(window, state_.enabled(element));
        break;
    case Change::Left:
    case Change::Width: {
        const int left = scaling_(state_.left(element));
        control.rect.right = left + scaling_(state_.width(element));
        control.rect.left = left;
        // Painted anew where it now lies, not copied from where it was.
        if (window)
            SetWindowPos(window, nullptr, control.rect.left, control.rect.top, control.rect.right - control.rect.left,
                         control.rect.bottom - control.rect.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        break;
    }
    case Change::Caption:
        if (window)
            SetWindowTextW(window, wide(state_.caption(element)).c_str());
        break;
    }
}

void TForm1::repaintWindow()
{
    RedrawWindow(form_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TForm1::repaintElement(ElementId element)
{
    if (!controls_[element.row()].built)
        buildControls(BuildScope::All);
    if (HWND window = controls_[element.row()].window)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace win32
