#include "Unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "dialogs.h"
#include "gdi.h"
#include "images.h"
#include "layout/menu.h"
#include "layout/window.h"
#include "navigation/access_keys.h"
#include "navigation/exit_dialogue.h"
#include "navigation/focus_rule.h"
#include "text.h"

namespace win32 {

using navigation::BuildScope;
using navigation::Change;
using navigation::ElementId;

namespace {

// Child windows carry their layout row in their control number, past the
// numbers Windows gives its own buttons in message boxes.
constexpr int firstControlId = 100;
// Menu items are numbered from here in menu order.
constexpr int firstMenuId = 1000;

constexpr wchar_t formClass[] = L"TForm1";
constexpr wchar_t panelClass[] = L"TPanel";
constexpr wchar_t groupBoxClass[] = L"TGroupBox";

const layout::Control& rowOfTable(std::size_t row)
{
    return layout::windowControls[row];
}

// Whether the control or a container above it sets a font of its own, which
// scaling then enlarges; the window's own font follows the screen's pixels
// per inch instead.
bool setsOwnFont(std::size_t row)
{
    for (; row != layout::noControl; row = layout::parentOf(row))
        if (rowOfTable(row).font)
            return true;
    return false;
}

int systemColourIndex(layout::Colour colour)
{
    using layout::Colour;
    switch (colour) {
    case Colour::WindowText: return COLOR_WINDOWTEXT;
    case Colour::Window: return COLOR_WINDOW;
    case Colour::BtnFace: return COLOR_BTNFACE;
    case Colour::BtnHighlight: return COLOR_BTNHIGHLIGHT;
    case Colour::BtnShadow: return COLOR_BTNSHADOW;
    case Colour::InfoBk: return COLOR_INFOBK;
    case Colour::ActiveBorder: return COLOR_ACTIVEBORDER;
    case Colour::ActiveCaption: return COLOR_ACTIVECAPTION;
    default: return -1;
    }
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

void registerClasses(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The window procedure is set once each window is made and knows its form.
    windowClass.lpfnWndProc = DefWindowProcW;
    for (const wchar_t* name : {formClass, panelClass, groupBoxClass}) {
        windowClass.lpszClassName = name;
        windowClass.hIcon = name == formClass ? LoadIconW(instance, L"IDI_ICON1") : nullptr;
        windowClass.hIconSm = name == formClass
            ? static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                            GetSystemMetrics(SM_CYSMICON), 0))
            : nullptr;
        RegisterClassExW(&windowClass);
    }
}

}  // namespace

Scaling Scaling::ofScreen()
{
    Scaling scaling;
    scaling.pixelsPerInch = GetDeviceCaps(ScreenDc().get(), LOGPIXELSY);
    scaling.windowFontHeight = MulDiv(layout::form.font.height, scaling.pixelsPerInch, 96);
    const OwnedFont font = createFont(wide(layout::form.font.face), scaling.windowFontHeight, false, false);
    const int zeroHeight = measureLine(font.get(), L"0").cy;
    // The window was designed with "0" 13 pixels high.
    if (zeroHeight > 0 && zeroHeight != scaling.denominator)
        scaling.numerator = zeroHeight;
    return scaling;
}

TForm1::TForm1(HINSTANCE instance, HWND owner, Scaling scaling) : instance_(instance), scaling_(scaling)
{
    registerClasses(instance_);
    controls_.resize(layout::controlCount);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame{0, 0, scaling_(layout::form.clientWidth), scaling_(layout::form.clientHeight)};
    HMENU menu = CreateMenu();
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centred once on the whole desktop, across all screens.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN) + (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2;
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN) + (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2;
    form_ = CreateWindowExW(0, formClass, wide(layout::form.caption).c_str(), style, left, top, width, height,
                            owner, menu, instance_, this);
    SetWindowLongPtrW(form_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(form_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
    buildMenu();
    // The menu bar may have taken more room than reckoned with: the client
    // area keeps its size.
    RECT client{};
    GetClientRect(form_, &client);
    const int missing = scaling_(layout::form.clientHeight) - (client.bottom - client.top);
    if (missing != 0)
        SetWindowPos(form_, nullptr, left, top - missing / 2, width, height + missing, SWP_NOZORDER | SWP_NOACTIVATE);
    // Made before the first frame, so that a pointer resting where the
    // window comes up gets its tooltip.
    buildTooltips();
    // The screens that show at start are built now; the others once the
    // first frame is out, or at once when something needs them.
    buildControls(BuildScope::ShownNow);
    state_.setObserver(this);
}

void TForm1::Show()
{
    ShowWindow(form_, SW_SHOWNORMAL);
    UpdateWindow(form_);
    // When the window first shows, the focus goes to the first control in tab order.
    focusRow(focus::nextTabStop(std::nullopt, true, [this](std::size_t row) { return usable(row); }));
    followFocus();
}

HWND TForm1::parentWindow(std::size_t row) const
{
    const std::size_t parent = layout::parentOf(row);
    return parent == layout::noControl ? form_ : controls_[parent].window;
}

COLORREF TForm1::colourRef(layout::Colour colour) const
{
    const int index = systemColourIndex(colour);
    if (index >= 0)
        return GetSysColor(index);
    const std::uint32_t rgb = look::classicRgb(colour).value_or(0);
    return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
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
    for (const Control& control : controls_)
        built.push_back(control.built);
    for (const std::size_t row : navigation::rowsToBuild(built, scope, state_.values()))
        buildControl(row);
}

bool TForm1::buildRest()
{
    if (std::ranges::all_of(controls_, &Control::built))
        return false;
    buildControls(BuildScope::All);
    return true;
}

void TForm1::buildControl(std::size_t row)
{
    using layout::Kind;
    const layout::Control& layout = rowOfTable(row);
    const ElementId element = ElementId::atRow(row);
    Control& control = controls_[row];
    const layout::Font font = layout::fontOf(row);
    control.font = fontFor(font, setsOwnFont(row));
    control.textColour = colourRef(font.colour);
    const int left = scaling_(state_.left(element));
    const int top = scaling_(layout.top);
    control.rect = {left, top, left + scaling_(state_.width(element)), top + scaling_(layout.height)};

    const DWORD shown = state_.visible(element) ? WS_VISIBLE : 0;
    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | shown;
    const auto create = [&](DWORD exStyle, const wchar_t* windowClass, const std::wstring& text, DWORD style) {
        control.window = CreateWindowExW(exStyle, windowClass, text.c_str(), child | style, control.rect.left,
                                         control.rect.top, control.rect.right - control.rect.left,
                                         control.rect.bottom - control.rect.top, parentWindow(row),
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + row)),
                                         instance_, nullptr);
        SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
        placeInStack(row);
    };

    switch (layout.kind) {
    case Kind::Panel:
        create(0, panelClass, L"", WS_CLIPCHILDREN);
        SetWindowLongPtrW(control.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
        break;
    case Kind::GroupBox:
        create(0, groupBoxClass, wide(layout.caption), WS_CLIPCHILDREN);
        SetWindowLongPtrW(control.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
        break;
    case Kind::Button:
        create(0, L"BUTTON", wide(state_.caption(element)), WS_TABSTOP | BS_PUSHBUTTON);
        break;
    case Kind::Memo:
        create(WS_EX_CLIENTEDGE, L"EDIT", wideLines(layout.lines),
               WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | (layout.verticalScrollBar ? WS_VSCROLL : 0));
        break;
    case Kind::Label: {
        const SIZE text = measureLine(control.font, wide(layout.caption));
        const look::Size size = look::labelSize(font, text.cx, text.cy);
        const int height = look::originalLine(font) ? scaling_(size.height) : size.height;
        control.rect.right = control.rect.left + size.width;
        control.rect.bottom = control.rect.top + height;
        break;
    }
    case Kind::Image:
        // A picture is decoded when it first comes on screen; one that takes
        // its own size is needed for its place at once.
        if (layout.autoSize)
            prepareImage(row);
        break;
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

void TForm1::prepareImage(std::size_t row)
{
    const layout::Control& layout = rowOfTable(row);
    Control& control = controls_[row];
    control.picturePrepared = true;
    look::Pixels pixels = embeddedPicture(layout.picture);
    if (pixels.empty())
        return;
    if (layout.autoSize) {
        control.rect.right = control.rect.left + pixels.width;
        control.rect.bottom = control.rect.top + pixels.height;
    }
    // The see-through colour is the picture's own bottom-left pixel, before stretching.
    if (layout.transparent) {
        look::makeBottomLeftSeeThrough(pixels);
        control.seeThrough = true;
    }
    if (layout.stretch)
        pixels = look::stretchedNearest(pixels, control.rect.right - control.rect.left,
                                        control.rect.bottom - control.rect.top);
    if (pixels.empty())
        return;
    std::uint32_t* words = nullptr;
    control.picture = topDownBitmap(pixels.width, pixels.height, words);
    if (control.picture)
        std::ranges::copy(pixels.words, words);
}

void TForm1::buildMenu()
{
    HMENU bar = GetMenu(form_);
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
    DrawMenuBar(form_);
}

void TForm1::buildTooltips()
{
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form_, nullptr, instance_,
                               nullptr);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, look::tooltipDelayMs);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, look::tooltipDurationMs);
}

void TForm1::addTooltip(std::size_t row)
{
    const layout::Control& layout = rowOfTable(row);
    if (!layout.showHint)
        return;
    // The tooltip keeps a copy of the text.
    std::wstring hint = wide(layout.hint);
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

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND root = GetAncestor(window, GA_ROOT);
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(root ? root : window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    const std::size_t row = window == form->form_ ? layout::noControl : std::size_t(GetDlgCtrlID(window) - firstControlId);
    return form->handle(window, row, message, wParam, lParam);
}

LRESULT TForm1::handle(HWND window, std::size_t row, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_SYSCOLORCHANGE:
        // What was kept was drawn in the old colours.
        forgetDrawings();
        break;
    case WM_PAINT: paint(window, row); return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (lParam == 0 && HIWORD(wParam) == 0 && id >= firstMenuId) {
            menuCommand(std::size_t(id - firstMenuId));
            return 0;
        }
        const std::size_t from = std::size_t(id - firstControlId);
        if (lParam != 0 && HIWORD(wParam) == BN_CLICKED && from < layout::controlCount
            && rowOfTable(from).kind == layout::Kind::Button) {
            state_.click(ElementId::atRow(from));
            return 0;
        }
        break;
    }
    case WM_CTLCOLORSTATIC: {
        // Read-only memos: their font's colour on the window colour.
        const std::optional<std::size_t> memo = rowOf(reinterpret_cast<HWND>(lParam));
        if (!memo)
            break;
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, controls_[*memo].textColour);
        SetBkColor(dc, colourRef(layout::Colour::Window));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && setCursorFor(window, row, reinterpret_cast<HWND>(wParam)))
            return TRUE;
        if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) != window)
            return FALSE;
        break;
    case WM_LBUTTONDOWN:
        if (row != layout::noControl && rowOfTable(row).dragAutomatic) {
            // A press on the panel's own background starts a drag that no
            // control accepts: the no-drop pointer until the button is up.
            const POINT point{short(LOWORD(lParam)), short(HIWORD(lParam))};
            if (!drawnControlAt(row, point)) {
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
    case WM_ACTIVATE:
        if (window != form_)
            break;
        if (LOWORD(wParam) == WA_INACTIVE) {
            focusBeforeDeactivation_ = GetFocus();
            return 0;
        }
        if (!activated_) {
            activated_ = true;
            FormActivate();
        }
        // Coming back, the control that had the focus gets it again.
        if (const std::optional<std::size_t> had = rowOf(focusBeforeDeactivation_); had && usable(*had))
            SetFocus(focusBeforeDeactivation_);
        else if (!HIWORD(wParam))
            SetFocus(form_);
        return 0;
    case WM_SYSCOMMAND:
        // Minimised, the program goes to its task bar button, the main window with it.
        if (window == form_ && (wParam & 0xfff0) == SC_MINIMIZE) {
            ShowWindow(GetWindow(form_, GW_OWNER), SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_CLOSE:
        if (window == form_) {
            FormClose();
            return 0;
        }
        break;
    case WM_DESTROY:
        if (window == form_)
            PostQuitMessage(0);
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool TForm1::setCursorFor(HWND window, std::size_t row, HWND under)
{
    std::optional<layout::Cursor> cursor;
    if (under == window) {
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(window, &point);
        if (const std::optional<std::size_t> drawn = drawnControlAt(row, point))
            cursor = rowOfTable(*drawn).cursor;
        else if (row != layout::noControl)
            cursor = rowOfTable(row).cursor;
        else
            cursor = layout::Cursor::Arrow;
    } else if (const std::optional<std::size_t> child = rowOf(under);
               child && rowOfTable(*child).cursor != layout::Cursor::Arrow) {
        cursor = rowOfTable(*child).cursor;
    }
    if (!cursor)
        return false;
    SetCursor(LoadCursorW(nullptr, cursorName(*cursor)));
    return true;
}

std::optional<std::size_t> TForm1::drawnControlAt(std::size_t container, POINT point) const
{
    std::optional<std::size_t> found;
    for (std::size_t row = 0; row < layout::controlCount; ++row)
        if (layout::parentOf(row) == container && !layout::isWindowed(rowOfTable(row).kind)
            && state_.visible(ElementId::atRow(row)) && PtInRect(&controls_[row].rect, point))
            found = row;
    return found;
}

void TForm1::paintFills(HDC dc, const std::vector<look::Fill>& fills, int dx, int dy) const
{
    for (const look::Fill& fill : fills) {
        const RECT rect{dx + fill.rect.left, dy + fill.rect.top, dx + fill.rect.left + fill.rect.width,
                        dy + fill.rect.top + fill.rect.height};
        SetDCBrushColor(dc, colourRef(fill.colour));
        FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
}

bool TForm1::keepsDrawing(std::size_t row) const
{
    // A shape's wide outline is slow to draw, and its container is drawn
    // whole each time a screen over it goes away.
    for (std::size_t drawn = 0; drawn < layout::controlCount; ++drawn)
        if (layout::parentOf(drawn) == row && rowOfTable(drawn).kind == layout::Kind::Shape)
            return true;
    return false;
}

void TForm1::forgetDrawings()
{
    for (Control& control : controls_)
        control.drawing.reset();
}

void TForm1::paint(HWND window, std::size_t row)
{
    const PaintDc target(window);
    RECT client{};
    GetClientRect(window, &client);
    const int width = std::max(1L, client.right);
    const int height = std::max(1L, client.bottom);
    Control* keeper = row != layout::noControl && keepsDrawing(row) ? &controls_[row] : nullptr;
    std::vector<bool> shows;
    if (keeper)
        for (std::size_t drawn = 0; drawn < layout::controlCount; ++drawn)
            if (layout::parentOf(drawn) == row && !layout::isWindowed(rowOfTable(drawn).kind))
                shows.push_back(state_.visible(ElementId::atRow(drawn)));
    const bool kept = keeper && keeper->drawing && keeper->drawingSize.cx == width
        && keeper->drawingSize.cy == height && keeper->drawingShows == shows;
    OwnedBitmap drawn;
    if (!kept)
        drawn.reset(CreateCompatibleBitmap(target.get(), width, height));
    {
        // Drawn off screen first, so nothing flickers.
        const MemoryDc dc = memoryDcLike(target.get());
        const Selection selected(dc.get(), kept ? keeper->drawing.get() : drawn.get());
        if (!kept)
            draw(dc.get(), row, width, height);
        const RECT& invalid = target.invalid();
        BitBlt(target.get(), invalid.left, invalid.top, invalid.right - invalid.left, invalid.bottom - invalid.top,
               dc.get(), invalid.left, invalid.top, SRCCOPY);
    }
    if (keeper && !kept) {
        keeper->drawing = std::move(drawn);
        keeper->drawingSize = {width, height};
        keeper->drawingShows = std::move(shows);
    }
}

// Draws the window of a control, or the form's own client area: its
// background, edges and caption, and the controls it draws itself.
void TForm1::draw(HDC dc, std::size_t row, int width, int height)
{
    const RECT client{0, 0, width, height};
    SetDCBrushColor(dc, colourRef(look::backgroundOf(row)));
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    if (row != layout::noControl) {
        const layout::Control& layout = rowOfTable(row);
        if (layout.kind == layout::Kind::Panel && layout.bevelOuter)
            paintFills(dc, look::panelEdges(width, height, layout.bevelWidth), 0, 0);
        if (layout.kind == layout::Kind::GroupBox) {
            const layout::Font font = layout::fontOf(row);
            const std::wstring caption = wide(layout.caption);
            const SIZE text = measureLine(controls_[row].font, caption);
            const int lineHeight = look::originalLine(font) ? scaling_(look::originalLine(font)->height) : text.cy;
            paintFills(dc, look::groupBoxFrame(width, height, lineHeight), 0, 0);
            const int captionLeft = look::groupBoxCaptionLeft;
            const RECT captionBox{captionLeft, 0, captionLeft + text.cx, lineHeight};
            SetDCBrushColor(dc, colourRef(look::backgroundOf(row)));
            FillRect(dc, &captionBox, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
            const Selection captionFont(dc, controls_[row].font);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, controls_[row].textColour);
            TextOutW(dc, captionLeft, 0, caption.c_str(), int(caption.size()));
        }
    }
    // The controls a container draws lie under its windowed children, in table order.
    for (std::size_t drawn = 0; drawn < layout::controlCount; ++drawn)
        if (layout::parentOf(drawn) == row && !layout::isWindowed(rowOfTable(drawn).kind)
            && state_.visible(ElementId::atRow(drawn)))
            paintDrawnControl(dc, drawn);
}

void TForm1::paintDrawnControl(HDC dc, std::size_t row)
{
    using layout::Kind;
    const layout::Control& layout = rowOfTable(row);
    if (layout.kind == Kind::Image && !controls_[row].picturePrepared)
        prepareImage(row);
    const Control& control = controls_[row];
    const RECT& rect = control.rect;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const SavedDcState saved(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    switch (layout.kind) {
    case Kind::Label: {
        SetDCBrushColor(dc, colourRef(look::backgroundOf(row)));
        FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        const std::wstring caption = wide(layout.caption);
        SelectObject(dc, control.font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, control.textColour);
        TextOutW(dc, rect.left, rect.top, caption.c_str(), int(caption.size()));
        break;
    }
    case Kind::Bevel: paintFills(dc, look::bevelLines(width, height, layout.bevelShape), rect.left, rect.top); break;
    case Kind::Shape: {
        const look::ShapeFigure figure = look::shapeFigure(width, height, layout.penWidth, layout.shape);
        const OwnedPen pen(layout.penWidth > 0 ? CreatePen(PS_SOLID, layout.penWidth, RGB(0, 0, 0)) : nullptr);
        const OwnedBrush brush(CreateSolidBrush(colourRef(look::fillColour(layout))));
        const Selection penSelected(dc, pen ? pen.get() : GetStockObject(NULL_PEN));
        const Selection brushSelected(dc, brush.get());
        const int x = rect.left + figure.middle.left;
        const int y = rect.top + figure.middle.top;
        const int right = x + figure.middle.width;
        const int bottom = y + figure.middle.height;
        switch (layout.shape) {
        case layout::ShapeType::Rectangle: Rectangle(dc, x, y, right, bottom); break;
        case layout::ShapeType::Ellipse: Ellipse(dc, x, y, right, bottom); break;
        case layout::ShapeType::RoundRect: RoundRect(dc, x, y, right, bottom, figure.corner, figure.corner); break;
        }
        break;
    }
    case Kind::Image: {
        if (!control.picture)
            break;
        BITMAP bitmap{};
        GetObjectW(control.picture.get(), sizeof bitmap, &bitmap);
        const MemoryDc source = memoryDcLike(dc);
        const Selection selected(source.get(), control.picture.get());
        if (control.seeThrough) {
            const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            GdiAlphaBlend(dc, rect.left, rect.top, bitmap.bmWidth, bitmap.bmHeight, source.get(), 0, 0,
                          bitmap.bmWidth, bitmap.bmHeight, blend);
        } else {
            BitBlt(dc, rect.left, rect.top, bitmap.bmWidth, bitmap.bmHeight, source.get(), 0, 0, SRCCOPY);
        }
        break;
    }
    default: break;
    }
}

void TForm1::FormActivate()
{
    // Asks for the keyboard focus for the window, which already has it.
    if (GetActiveWindow() != form_)
        SetActiveWindow(form_);
}

void TForm1::FormClose()
{
    // Closing the main window ends the program, without a question.
    DestroyWindow(form_);
}

void TForm1::Exit1Click()
{
    navigation::ExitDialogue dialogue;
    for (const layout::MessageBox* box = &dialogue.start(); box;)
        box = dialogue.answer(showBox(form_, *box));
    if (dialogue.closesWindow())
        SendMessageW(form_, WM_CLOSE, 0, 0);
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
    if (!window || window == form_ || !IsChild(form_, window))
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
    if (message.message != WM_KEYDOWN || (message.hwnd != form_ && !IsChild(form_, message.hwnd)))
        return false;
    const std::optional<std::size_t> focused = rowOf(GetFocus());
    const bool onButton = focused && rowOfTable(*focused).kind == layout::Kind::Button;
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
        return onButton || GetFocus() == form_;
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
        if (row && rowOfTable(*row).kind == layout::Kind::Button)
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
        SetFocus(form_);
}

void TForm1::changed(ElementId element, Change what)
{
    const std::size_t row = element.row();
    if (!controls_[row].built)
        buildControls(BuildScope::All);
    Control& control = controls_[row];
    HWND window = control.window;
    switch (what) {
    case Change::Visible:
        if (!window) {
            InvalidateRect(parentWindow(row), &control.rect, FALSE);
            break;
        }
        if (!state_.visible(element))
            releaseFocusFrom(row);
        ShowWindow(window, state_.visible(element) ? SW_SHOWNA : SW_HIDE);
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
    RedrawWindow(form_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TForm1::repaintElement(ElementId element)
{
    if (!controls_[element.row()].built)
        buildControls(BuildScope::All);
    if (HWND window = controls_[element.row()].window)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace win32
