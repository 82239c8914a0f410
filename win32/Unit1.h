#pragma once
// The main window on Windows: every control of the layout as a native
// window (panels, group boxes, buttons, memos) or drawn by its container
// (labels, images, shapes, bevels), the menu bar, and the screen state
// mirrored on them. The keyboard focus, the tooltips, the mouse pointer,
// the scaling for the monitor and what screen readers meet each have a
// class of their own beside it.

#include <windows.h>

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "accessible.h"
#include "built_control.h"
#include "dpi_scaling.h"
#include "focus_keys.h"
#include "handles.h"
#include "mouse_pointer.h"
#include "navigation/ScreenState.h"
#include "navigation/build_order.h"
#include "painting.h"
#include "scaling.h"
#include "tooltips.h"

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
    bool handleKey(const MSG& message) { return keys_.handleKey(message); }
    // The focused button shows as the default one.
    void followFocus() { keys_.followFocus(); }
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
    void onSystemColoursChanged();
    void onActivate(WPARAM wParam);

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
    void buildMenu();
    HWND parentWindow(std::size_t row) const;

    void FormActivate();
    void FormClose();
    void Exit1Click();
    void menuCommand(std::size_t item);

    void changed(navigation::ElementId element, navigation::Change what) override;
    void repaintWindow() override;
    void repaintElement(navigation::ElementId element) override;

    HINSTANCE instance_;
    // Its fonts go after the windows that show in them.
    DpiScaling dpi_;
    OwnedIcon smallIcon_;  // the form's class's, at the size the system asks for; the large one is shared
    WindowClass formClass_;
    WindowClass panelClass_;
    WindowClass groupBoxClass_;
    // The credits' last line says what this window is made with.
    navigation::ScreenState state_{"This program was made with the Win32 API and MinGW-w64."};
    std::vector<BuiltControl> controls_;
    Painter painter_;
    std::vector<std::string_view> menuItems_;
    Tooltips tooltips_;
    KeyboardFocus keys_{controls_, state_};
    MousePointer pointer_{controls_, state_};
    bool activated_ = false;
    std::exception_ptr failure_;
    // What screen readers meet; its native controls' windows go before it.
    ReaderTree reader_{controls_, state_};
    // Last, so that it goes first, while everything its messages reach is still there.
    OwnedWindow form_;
};

}  // namespace win32
