#pragma once
// What a screen reader learns of one control of the layout, or of the
// client area: its role, name, value, description, state and place, and
// the controls it holds. The accessible objects answer from these rules.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "accessible.h"

namespace win32 {

class ReaderItem {
public:
    // The control of layout row `row`, or the client area for
    // layout::noControl, as `tree` has it; for as long as the tree is present.
    ReaderItem(const ReaderTree& tree, std::size_t row) : tree_(tree), row_(row) {}

    std::size_t row() const { return row_; }
    bool isClientArea() const;
    bool isButton() const;
    // The window of its own: the form's for the client area, none for a
    // control its container draws.
    HWND ownWindow() const;

    // The window's caption for the client area, the control's reader name
    // for a control.
    std::wstring name() const;
    // A memo's value is its text, as an edit control's is.
    std::optional<std::wstring> value() const;
    // What a picture shows.
    std::optional<std::wstring> description() const;
    LONG role() const;
    DWORD state() const;
    // Its box in screen coordinates.
    RECT screenBox() const;

    // The rows of the controls a reader meets inside this one, in stacking
    // order; those not built yet are not there for it either.
    std::vector<std::size_t> children() const;
    // Whether `row` lies inside this control, at any depth.
    bool within(std::size_t row) const;
    // The row a child number names: one of a control a reader meets inside
    // this one. None for CHILDID_SELF and for any other number.
    std::optional<std::size_t> childRow(LONG childId) const;
    // The topmost child that shows at `point`, in screen coordinates.
    std::optional<std::size_t> childAt(POINT point) const;

private:
    // Whether the containers leave nothing of it in view.
    bool cutOff() const;

    const ReaderTree& tree_;
    std::size_t row_;
};

}  // namespace win32
