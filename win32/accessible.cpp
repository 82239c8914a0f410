/*
 * Answers WM_GETOBJECT for the form, its containers and adopted native controls, and announces
 * controls that appear or vanish. Queries to the form and containers come straight to answer(),
 * those to native controls through the subclass procedure that adopt() installs. Either way the
 * reply wraps an object made for one layout row.
 */
#include "accessible.h"

#include "accessible_object.h"
#include "common_controls.h"
#include "control_windows.h"
#include "navigation/screen_reader.h"
#include "accessibility_library.h"

namespace win32 {

using navigation::ElementId;
using navigation::ReaderRole;

ReaderTree::ReaderTree(const std::vector<BuiltControl>& controls, const navigation::ScreenState& state)
    : controls_(controls), state_(state), self_(std::make_shared<ReaderTree*>(this))
{
}

// Empties the shared cell as well, so that whoever still holds a copy of self_ reads null instead
// of a stale address.
void ReaderTree::forget()
{
    form_ = nullptr;
    *self_ = nullptr;
}

HWND ReaderTree::parentWindow(std::size_t row) const
{
    return parentWindowOf(controls_, form_, row);
}

IAccessible* ReaderTree::object(std::size_t row)
{
    if (!present())
        return nullptr;
    return newAccessibleObject(self_, row);
}

std::optional<LRESULT> ReaderTree::answer(HWND window, std::size_t row, WPARAM wParam, LPARAM lParam)
{
    // Cut to 32 bits, the id 0xFFFFFFFC equals OBJID_CLIENT (-4) whether or not lParam was
    // sign-extended to 64 bits.
    if (LONG(DWORD(lParam)) != OBJID_CLIENT || !present() || !oleacc().lresultFromObject)
        return std::nullopt;
    if (row != layout::noControl && controls_[row].window != window)
        return std::nullopt;
    IAccessible* object = this->object(row);
    if (!object)
        return std::nullopt;
    const LRESULT result = oleacc().lresultFromObject(accessibleId, wParam, object);
    // LresultFromObject takes the references it needs itself, so ours is dropped even when it
    // fails.
    object->Release();
    return result;
}

void ReaderTree::adopt(HWND window, std::size_t row)
{
    // Without the common controls' subclassing the control answers as
    // Windows has it.
    const CommonControls& library = commonControls();
    if (library.subclassing())
        library.setWindowSubclass(window, adoptedProcedure, row, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK ReaderTree::adoptedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR row,
                                              DWORD_PTR tree)
{
    const CommonControls& library = commonControls();
    if (message == WM_GETOBJECT)
        if (const std::optional<LRESULT> answer =
                reinterpret_cast<ReaderTree*>(tree)->answer(window, std::size_t(row), wParam, lParam))
            return *answer;
    // The subclass must come off before the window is gone; the message still travels on below.
    if (message == WM_NCDESTROY)
        library.removeWindowSubclass(window, adoptedProcedure, row);
    return library.defSubclassProc(window, message, wParam, lParam);
}

void ReaderTree::shownOrHidden(std::size_t row)
{
    if (!present() || navigation::readerRole(entryOf(row)) == ReaderRole::None)
        return;
    // Told of as the object a reader gets for the control: a window's own
    // client object, or a child of its container's. (Windows tells of
    // windows too, as windows; Wine does not.)
    const DWORD event = state_.visible(ElementId::atRow(row)) ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE;
    // A label, for one, has no window: its event goes out on the parent's window with the label's
    // child id.
    if (HWND window = controls_[row].window)
        NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF);
    else
        NotifyWinEvent(event, parentWindow(row), OBJID_CLIENT, childIdOf(row));
}

}  // namespace win32
