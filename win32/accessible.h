#pragma once
// The window as a screen reader meets it through Windows' accessibility
// interface (IAccessible): the client area holds every control of the
// layout that is not decoration, containers their own, each with its role,
// name, state and place, whether it has a window of its own or is drawn by
// its container. The form and the containers answer WM_GETOBJECT with these
// objects; buttons and memos, Windows' own controls, too, so that a reader
// that follows the focus onto one hears it by the same name ("Karte:
// Landverteilung 1902", not "1").

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "built_control.h"
#include "navigation/ScreenState.h"

namespace win32 {

class ReaderTree {
public:
    // Reads the controls as the form built them and the screen's values,
    // until forget().
    ReaderTree(const std::vector<BuiltControl>& controls, const navigation::ScreenState& state);
    ~ReaderTree() { forget(); }
    ReaderTree(const ReaderTree&) = delete;
    ReaderTree& operator=(const ReaderTree&) = delete;

    // The form's window, once it is made.
    void setForm(HWND form) { form_ = form; }
    // The form is going: the objects a reader still holds answer that they
    // are gone.
    void forget();
    bool present() const { return form_ != nullptr; }

    // The answer to WM_GETOBJECT sent to `window`, the form's (row
    // layout::noControl) or the window of layout row `row`; none for the
    // objects Windows answers itself.
    std::optional<LRESULT> answer(HWND window, std::size_t row, WPARAM wParam, LPARAM lParam);
    // A native control of row `row` answers WM_GETOBJECT from this tree too.
    void adopt(HWND window, std::size_t row);
    // A control came or went: readers are told.
    void shownOrHidden(std::size_t row);

    // What the objects read.
    const std::vector<BuiltControl>& controls() const { return controls_; }
    const navigation::ScreenState& state() const { return state_; }
    HWND form() const { return form_; }
    HWND parentWindow(std::size_t row) const;
    // The object of row `row`, or of the client area for layout::noControl,
    // with one reference for the caller; null when it is gone.
    IAccessible* object(std::size_t row);

    // Stands for this tree in the objects it hands out, which may outlive it.
    std::shared_ptr<ReaderTree*> handle() const { return self_; }
    // The tree `handle` stands for, while its form is there; null after.
    static ReaderTree* present(const std::shared_ptr<ReaderTree*>& handle)
    {
        return *handle && (*handle)->present() ? *handle : nullptr;
    }

private:
    // The procedure that subclasses an adopted control: its reference data
    // is the tree, its subclass number the control's row.
    static LRESULT CALLBACK adoptedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR row, DWORD_PTR tree);

    const std::vector<BuiltControl>& controls_;
    const navigation::ScreenState& state_;
    HWND form_ = nullptr;
    std::shared_ptr<ReaderTree*> self_;
};

// The child number of a control its container draws, in the container's
// object: the events of that control name it.
inline LONG childIdOf(std::size_t row)
{
    return LONG(row) + 1;
}

}  // namespace win32
