#pragma once
// The main window on Windows: every control of the layout as a native
// window (panels, group boxes, buttons, memos) or drawn by its container
// (labels, images, shapes, bevels), the menu bar, and the screen state
// mirrored on them.

#include <windows.h>

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "accessible.h"
#include "built_control.h"
#include "gdi.h"
#include "handles.h"
#include "navigation/ScreenState.h"
#include "navigation/build_order.h"
#include "painting.h"
#include "scaling.h"

namespace win32 {

class TForm1 : private navigation::StateObserver {
public:
    // The window belongs to `owner`, the application's window. Throws
    // WindowsFailure when Windows refuses a window or a window class.
    TForm1(HINSTANCE instance, HWND owner, Scaling scaling);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The window; null once it is closed.
    HWND handle() const { return form_.get(); }
    void Show();
    // Builds the screens not built yet; false when there were none. The
    // message loop calls it whenever no message is waiting, so the first
    // time once the first frame is out.
    bool buildRest();
    // Keys the window handles itself before they reach a control: Tab and
    // Shift+Tab, the arrow keys and Enter on a button. True when handled.
    bool handleKey(const MSG& message);
    // The focused button shows as the default one.
    void followFocus();
    // A message handler that failed (a control Windows would not make, say)
    // stopped the window and posted WM_QUIT; the message loop throws its
    // failure on from here.
    void throwIfFailed() const;

private:
    // The window procedures of the form's class and of the containers'
    // classes; each window knows its form from its creation on.
    static LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK containerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // `window` is the form's own (form_ holds it once it is made), or a
    // container's, of layout row `row`.
    LRESULT onFormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onContainerMessage(HWND window, std::size_t row, UINT message, WPARAM wParam, LPARAM lParam);
    void failed();

    // What the form and the containers answer alike, as the parents of
    // controls: their painting, their children's clicks and colours, the
    // pointer over them. None for the messages left to DefWindowProcW.
    std::optional<LRESULT> onParentMessage(HWND window, std::size_t row, UINT message, WPARAM wParam, LPARAM lParam);
    bool onButtonClicked(WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> memoColours(WPARAM wParam, LPARAM lParam) const;
    std::optional<LRESULT> onSetCursor(HWND window, std::size_t row, WPARAM wParam, LPARAM lParam) const;
    // The pointer over `under`, in `window` of layout row `row`: none where the child under it sets its own.
    std::optional<layout::Cursor> cursorFor(HWND window, std::size_t row, HWND under) const;
    void onSystemColoursChanged();
    void onActivate(WPARAM wParam);

    // The client area's size at the window's scaling.
    SIZE clientSize() const;
    // Scales the window anew for a monitor of `pixelsPerInch`, as a window
    // started there is scaled: fonts, places and sizes of every control
    // built, the client area and the frame around it, its top left corner at `place`.
    void rescale(int pixelsPerInch, POINT place);

    void buildControls(navigation::BuildScope scope);
    // A control's font and place in its parent (for a label, its text's
    // size; an image that takes its picture's size, decoded for it).
    void placeControl(std::size_t row);
    void buildControl(std::size_t row);
    void placeInStack(std::size_t row);
    void addTooltip(std::size_t row);
    void buildMenu();
    void buildTooltips();
    HWND parentWindow(std::size_t row) const;
    HFONT fontFor(const layout::Font& font, bool ownFont);
    // The control its container draws that lies topmost at `point`, if any.
    std::optional<std::size_t> drawnControlAt(std::size_t container, POINT point) const;

    void FormActivate();
    void FormClose();
    void Exit1Click();
    void menuCommand(std::size_t item);

    bool usable(std::size_t row) const;
    std::optional<std::size_t> rowOf(HWND window) const;
    void focusRow(std::optional<std::size_t> row);
    void releaseFocusFrom(std::size_t row);

    void changed(navigation::ElementId element, navigation::Change what) override;
    void repaintWindow() override;
    void repaintElement(navigation::ElementId element) override;

    HINSTANCE instance_;
    Scaling scaling_;
    OwnedIcon smallIcon_;  // the form's class's, at the size the system asks for; the large one is shared
    WindowClass formClass_;
    WindowClass panelClass_;
    WindowClass groupBoxClass_;
    navigation::ScreenState state_;
    std::vector<BuiltControl> controls_;
    // By face, height, bold and italic.
    std::map<std::tuple<std::string_view, int, bool, bool>, OwnedFont> fonts_;
    Painter painter_;
    std::vector<std::string_view> menuItems_;
    HWND tooltip_ = nullptr;  // owned by the form's window, and gone with it
    HWND lastFocus_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool activated_ = false;
    bool dragging_ = false;
    std::exception_ptr failure_;
    // What screen readers meet; its native controls' windows go before it.
    ReaderTree reader_{controls_, state_};
    // Last, so that it goes first, while everything its messages reach is still there.
    OwnedWindow form_;
};

}  // namespace win32
