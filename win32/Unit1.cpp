#include "Unit1.h"

#include <algorithm>
#include <cstdlib>

#include "colours.h"
#include "control_windows.h"
#include "dialogs.h"
#include "layout/menu.h"
#include "layout/window.h"
#include "navigation/access_keys.h"
#include "navigation/exit_dialogue.h"
#include "text.h"

namespace win32 {

using layout::Kind;
using navigation::BuildScope;
using navigation::Change;
using navigation::ElementId;

namespace {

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

}  // namespace

TForm1::TForm1(HINSTANCE instance, HWND owner, Scaling scaling)
    : instance_(instance),
      dpi_(scaling, formStyle),
      smallIcon_(static_cast<HICON>(LoadImageW(instance, iconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0))),
      formClass_(classDescription(formClassName, formProcedure, instance, LoadIconW(instance, iconName),
                                  smallIcon_.get())),
      panelClass_(classDescription(panelClassName, containerProcedure, instance)),
      groupBoxClass_(classDescription(groupBoxClassName, containerProcedure, instance)),
      controls_(layout::controlCount),
      painter_(controls_, state_.values(), dpi_.scaling())
{
    const SIZE size = dpi_.windowSize();
    const int width = size.cx;
    const int height = size.cy;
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
    keys_.setForm(form_.get());
    pointer_.setForm(form_.get());
    buildMenu();
    // The menu bar may have taken more room than reckoned with: the client
    // area keeps its size.
    if (const int missing = dpi_.missingHeight(form_.get()); missing != 0)
        SetWindowPos(form_.get(), nullptr, left, top - missing / 2, width, height + missing,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // Made before the first frame, so that a pointer resting where the
    // window comes up gets its tooltip.
    tooltips_.create(form_.get(), instance_);
    // The screens that show at start are built now; the others once the
    // first frame is out, or at once when something needs them.
    buildControls(BuildScope::ShownNow);
    state_.setObserver(this);
}

void TForm1::Show()
{
    ShowWindow(form_.get(), SW_SHOWNORMAL);
    UpdateWindow(form_.get());
    // When the window first shows, the focus goes to the first control in tab order.
    keys_.focusFirst();
    keys_.followFocus();
}

void TForm1::throwIfFailed() const
{
    if (failure_)
        std::rethrow_exception(failure_);
}

HWND TForm1::parentWindow(std::size_t row) const
{
    return parentWindowOf(controls_, form_.get(), row);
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
    control.font = dpi_.fontFor(font, setsOwnFont(row));
    const int left = dpi_(state_.left(element));
    const int top = dpi_(entry.top);
    control.rect = {left, top, left + dpi_(state_.width(element)), top + dpi_(entry.height)};
    switch (entry.kind) {
    case Kind::Label: {
        const SIZE text = measureLine(control.font, wide(state_.caption(element)));
        const look::Size size = look::labelSize(font, text.cx, text.cy);
        const int height = look::namedFaceLine(font) ? dpi_(size.height) : size.height;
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
                          .menuOrId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlIdOf(row))),
                          .instance = instance_,
                          .object = container ? this : nullptr});
        SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
        placeInStack(row);
        // Windows' own controls are named for screen readers as the layout names them.
        if (!container)
            reader_.adopt(control.window, row);
    };

    switch (entry.kind) {
    case Kind::Panel: create(0, panelClassName, std::wstring(), WS_CLIPCHILDREN); break;
    case Kind::GroupBox: create(0, groupBoxClassName, wide(state_.caption(element)), WS_CLIPCHILDREN); break;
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
    tooltips_.add(row, parentWindow(row), control.rect);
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

void TForm1::rescale(int pixelsPerInch, POINT place)
{
    // The controls still show in the old fonts until they have their new ones.
    const DpiScaling::Fonts oldFonts = dpi_.rescale(pixelsPerInch);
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
        tooltips_.move(row, parentWindow(row), control.rect);
    }
    dpi_.fitWindow(form_.get(), place);
    RedrawWindow(form_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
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
    case WM_GETDPISCALEDSIZE:
        // Moved onto a monitor of another resolution: the size the window
        // will take there, for Windows to reckon the place it suggests.
        *reinterpret_cast<SIZE*>(lParam) = dpi_.windowSizeAt(LOWORD(wParam));
        return TRUE;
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
        keys_.setForm(nullptr);
        pointer_.setForm(nullptr);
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
    if (const std::optional<LRESULT> answer = pointer_.onContainerMouse(window, row, message, lParam))
        return *answer;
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
    case WM_SETCURSOR: return pointer_.onSetCursor(window, row, wParam, lParam);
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
    const std::optional<std::size_t> memo = rowOf(controls_, form_.get(), reinterpret_cast<HWND>(lParam));
    if (!memo)
        return std::nullopt;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, textColourOf(*memo));
    SetBkColor(dc, colourRef(layout::Colour::Window));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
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
        keys_.deactivated();
        return;
    }
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
    // Coming back, the control that had the focus gets it again.
    keys_.activated(HIWORD(wParam) != 0);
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
            keys_.releaseFrom(row);
        ShowWindow(window, state_.visible(element) ? SW_SHOWNA : SW_HIDE);
        reader_.shownOrHidden(row);
        break;
    case Change::Enabled:
        if (!window)
            break;
        if (!state_.enabled(element))
            keys_.releaseFrom(row);
        EnableWindow(window, state_.enabled(element));
        break;
    case Change::Left:
    case Change::Width: {
        const int left = dpi_(state_.left(element));
        control.rect.right = left + dpi_(state_.width(element));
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
