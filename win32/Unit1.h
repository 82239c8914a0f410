#pragma once
// The main window on Windows: every control of the layout as a native
// window (panels, group boxes, buttons, memos) or drawn by its container
// (labels, images, shapes, bevels), the menu bar, and the screen state
// mirrored on them.

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "built_control.h"
#include "gdi.h"
#include "navigation/ScreenState.h"
#include "navigation/build_order.h"
#include "painting.h"
#include "scaling.h"

namespace win32 {

class TForm1 : private navigation::StateObserver {
public:
    // The window belongs to `owner`, the application's window.
    TForm1(HINSTANCE instance, HWND owner, Scaling scaling);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return form_; }
    void Show();
    // Builds the screens not built yet; false when there were none. The
    // message loop calls it once nothing is left to do after the first
    // frame.
    bool buildRest();
    // Keys the window handles itself before they reach a control: Tab and
    // Shift+Tab, the arrow keys and Enter on a button. True when handled.
    bool handleKey(const MSG& message);
    // The focused button shows as the default one.
    void followFocus();

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(HWND window, std::size_t row, UINT message, WPARAM wParam, LPARAM lParam);

    void buildControls(navigation::BuildScope scope);
    void buildControl(std::size_t row);
    void placeInStack(std::size_t row);
    void addTooltip(std::size_t row);
    void buildMenu();
    void buildTooltips();
    HWND parentWindow(std::size_t row) const;
    HFONT fontFor(const layout::Font& font, bool ownFont);
    // The control its container draws that lies topmost at `point`, if any.
    std::optional<std::size_t> drawnControlAt(std::size_t container, POINT point) const;
    bool setCursorFor(HWND window, std::size_t row, HWND under);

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
    HWND form_ = nullptr;
    HWND tooltip_ = nullptr;
    navigation::ScreenState state_;
    std::vector<BuiltControl> controls_;
    std::vector<std::string_view> menuItems_;
    std::map<std::tuple<std::string_view, int, bool, bool>, OwnedFont> fonts_;
    Painter painter_;
    HWND lastFocus_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool activated_ = false;
    bool dragging_ = false;
};

}  // namespace win32
