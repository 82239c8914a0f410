/*
 * Answers a screen reader's questions about one control, or about the client area, from the form's
 * present state. An object keeps only a shared handle to the reader tree and a row; calls that
 * need the form ask the handle for the tree anew and read the control through a short-lived
 * ReaderItem. Questions about one control's properties go through on(), which picks the row; those
 * that clear and fill a single result around the whole object go through answerInto(). Both run
 * their work inside guarded(), so that no exception crosses COM. Related controls are handed out
 * as objects from the tree, with a reference for the caller.
 */
#include "accessible_object.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "accessible.h"
#include "child_enumerator.h"
#include "com.h"
#include "navigation/ScreenState.h"
#include "accessibility_library.h"
#include "reader_item.h"

namespace win32 {

namespace {

// The length is passed along, so an empty text becomes an empty string and not null. Null is left
// to mean that memory ran out, which text() relies on.
BSTR bstr(const std::wstring& text)
{
    return SysAllocStringLen(text.data(), UINT(text.size()));
}

// Answers for one control, or the client area, and for the controls inside
// it by their child numbers, as IAccessible has it.
class AccessibleObject final : public ComObject<AccessibleObject, IAccessible> {
public:
    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three. COM tells objects apart by their IUnknown pointer, which must therefore be the
        // same each time it is asked for.
        if (IsEqualIID(id, unknownId) || IsEqualIID(id, dispatchId) || IsEqualIID(id, accessibleId)) {
            AddRef();
            *object = static_cast<IAccessible*>(this);
            return S_OK;
        }
        // A list of the children of its own for each who asks, at its start.
        if (IsEqualIID(id, enumVariantId)) {
            *object = newChildEnumerator(this, tree_, row_);
            return *object ? S_OK : E_OUTOFMEMORY;
        }
        return E_NOINTERFACE;
    }

    // IDispatch: no type information; readers call the methods themselves.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        if (!parent)
            return E_POINTER;
        *parent = nullptr;
        ReaderTree* tree = ReaderTree::present(tree_);
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        // For a control directly on the form parentOf() gives layout::noControl, which object()
        // takes as the client area. A reader climbing from a control thus reaches the client area,
        // and from there the window's frame.
        if (row_ != layout::noControl) {
            *parent = tree->object(layout::parentOf(row_));
            return *parent ? S_OK : S_FALSE;
        }
        // The client area's parent is the window with its frame, as Windows has it.
        if (const auto create = oleacc().createStdAccessibleObject)
            return create(tree->form(), OBJID_WINDOW, dispatchId, reinterpret_cast<void**>(parent));
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        // Counted anew at each call from the list the enumerator walks too, so the number can
        // differ between two calls when controls come or go.
        return answerInto(count, [&](ReaderTree* tree) {
            *count = LONG(ReaderItem(*tree, row_).children().size());
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return answerInto(object, [&](ReaderTree* tree) {
            // A child is handed out as an object of its own, with its own row, rather than left to
            // be addressed by number through this one.
            const std::optional<std::size_t> row = childRow(*tree, child);
            if (!row)
                return E_INVALIDARG;
            *object = tree->object(*row);
            return *object ? S_OK : E_FAIL;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return text(child, name, [](const ReaderItem& item) -> std::optional<std::wstring> { return item.name(); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return text(child, value, [](const ReaderItem& item) { return item.value(); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return text(child, description, [](const ReaderItem& item) { return item.description(); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return number(child, role, [](const ReaderItem& item) { return item.role(); });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return number(child, state, [](const ReaderItem& item) { return LONG(item.state()); });
    }
    // The string is set to null even though there is no help, so a caller who frees it regardless
    // does no harm. A null `help` is let pass here.
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override
    {
        if (help)
            *help = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override
    {
        if (file)
            *file = nullptr;
        if (topic)
            *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override
    {
        if (shortcut)
            *shortcut = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        return answerInto(focus, [&](ReaderTree* tree) {
            // GetFocus() knows only the windows of the calling thread's message queue. Null means
            // the focus is elsewhere, and the result stays VT_EMPTY.
            HWND focused = GetFocus();
            if (!focused)
                return S_FALSE;
            const ReaderItem self(*tree, row_);
            if (focused == self.ownWindow()) {
                focus->vt = VT_I4;
                focus->lVal = CHILDID_SELF;
                return S_OK;
            }
            // Controls drawn by their container have a null window. They cannot match here,
            // because a null focus has already returned above.
            for (std::size_t row = 0; row < tree->controls().size(); ++row)
                if (tree->controls()[row].window == focused && self.within(row)) {
                    focus->vt = VT_DISPATCH;
                    focus->pdispVal = tree->object(row);
                    return focus->pdispVal ? S_OK : S_FALSE;
                }
            return S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        if (!selection)
            return E_POINTER;
        // No selection is reported: the variant stays VT_EMPTY.
        VariantInit(selection);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        // The test is the one accDoDefaultAction() makes, so an action is named just where one can
        // be carried out. Keep the two in step.
        return text(child, action, [](const ReaderItem& item) -> std::optional<std::wstring> {
            if (!item.isButton())
                return std::nullopt;
            return L"Press";
        });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        // All four are needed, because they are set to zero before the child is looked up and so
        // hold defined values on failure.
        if (!left || !top || !width || !height)
            return E_POINTER;
        *left = *top = *width = *height = 0;
        return on(child, [&](const ReaderItem& item, ReaderTree&) {
            // The box comes as edges, the caller wants sizes: left 100 and right 180 give a width
            // of 80.
            const RECT box = item.screenBox();
            *left = box.left;
            *top = box.top;
            *width = box.right - box.left;
            *height = box.bottom - box.top;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return answerInto(end, [&](ReaderTree* tree) {
            // Next and previous move among this object's own children, starting from the child
            // `start` names. With children in rows 4, 7 and 9, the first child is 4, next from 7
            // is 9, and next from 9 is S_FALSE. Directions such as up or left find no target.
            const std::vector<std::size_t> rows = ReaderItem(*tree, row_).children();
            std::optional<std::size_t> target;
            const bool fromSelf = start.vt == VT_I4 && start.lVal == CHILDID_SELF;
            if (fromSelf && direction == NAVDIR_FIRSTCHILD && !rows.empty())
                target = rows.front();
            else if (fromSelf && direction == NAVDIR_LASTCHILD && !rows.empty())
                target = rows.back();
            else if (const std::optional<std::size_t> from = childRow(*tree, start);
                     from && (direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS)) {
                // A row missing from the list leaves `at` at the end, so both branches test for
                // that before stepping. Without the tests a step past either end would read
                // outside the vector.
                const auto at = std::ranges::find(rows, *from);
                if (direction == NAVDIR_NEXT && at != rows.end() && at + 1 != rows.end())
                    target = *(at + 1);
                else if (direction == NAVDIR_PREVIOUS && at != rows.begin() && at != rows.end())
                    target = *(at - 1);
            }
            if (!target)
                return S_FALSE;
            end->vt = VT_DISPATCH;
            end->pdispVal = tree->object(*target);
            return end->pdispVal ? S_OK : S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override
    {
        return answerInto(hit, [&](ReaderTree* tree) {
            const POINT point{x, y};
            const ReaderItem self(*tree, row_);
            const RECT own = self.screenBox();
            // PtInRect() leaves out the right and bottom edges: a box from 100 to 180 holds x =
            // 179 but not 180.
            if (!PtInRect(&own, point))
                return S_FALSE;
            if (const std::optional<std::size_t> child = self.childAt(point)) {
                hit->vt = VT_DISPATCH;
                hit->pdispVal = tree->object(*child);
                return hit->pdispVal ? S_OK : S_FALSE;
            }
            // The point is on this object but on none of its children, so it names itself.
            hit->vt = VT_I4;
            hit->lVal = CHILDID_SELF;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return on(child, [](const ReaderItem& item, ReaderTree& tree) {
            if (!item.isButton())
                return DISP_E_MEMBERNOTFOUND;
            // A reader can call this at any time, so the screen's state is asked first whether the
            // button takes input now; otherwise the call fails and nothing is posted.
            if (!tree.state().takesInput(navigation::ElementId::atRow(item.row())))
                return E_FAIL;
            // As a click on the button tells its parent; answered once this
            // call has returned, so that the reader is not kept waiting.
            HWND button = item.ownWindow();
            // The low word is the control number, the high word the notification. A button made
            // with controlIdOf() for row 5 sends 105.
            PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                         reinterpret_cast<LPARAM>(button));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // create() calls the private constructor and Release() the private destructor, both from the
    // base class. Being private, they keep the object off the stack, where Release() would delete
    // what was never allocated.
    friend ComObject;
    AccessibleObject(std::shared_ptr<ReaderTree*> tree, std::size_t row) : tree_(std::move(tree)), row_(row) {}
    ~AccessibleObject() = default;

    // The row of the control inside this one that `child` names by its number.
    std::optional<std::size_t> childRow(const ReaderTree& tree, const VARIANT& child) const
    {
        // Only a VT_I4 is taken as a child number; an empty variant or an object names no child.
        if (child.vt != VT_I4)
            return std::nullopt;
        return ReaderItem(tree, row_).childRow(child.lVal);
    }

    // Runs `body` on this object's control, or on the child `child` names.
    template <typename Body>
    HRESULT on(const VARIANT& child, Body body)
    {
        // The pointer is fetched at each call and not kept, since the form may go between two
        // calls.
        ReaderTree* tree = ReaderTree::present(tree_);
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            // CHILDID_SELF is 0, while childIdOf() numbers row 0 as 1, so the object itself and
            // its first row do not collide.
            if (child.vt == VT_I4 && child.lVal == CHILDID_SELF)
                return body(ReaderItem(*tree, row_), *tree);
            const std::optional<std::size_t> row = childRow(*tree, child);
            if (!row)
                return E_INVALIDARG;
            return body(ReaderItem(*tree, *row), *tree);
        });
    }

    // An answer for the caller: cleared first, then written by `answer`
    // with the window's reader tree, while the window is there.
    static void clear(VARIANT* result) { VariantInit(result); }
    // A VARIANT takes the plain overload above; counts become zero here and pointers null.
    template <typename Result>
    static void clear(Result* result)
    {
        *result = Result{};
    }
    template <typename Result, typename Answer>
    HRESULT answerInto(Result* result, Answer answer)
    {
        if (!result)
            return E_POINTER;
        // Cleared before the tree is looked for, so the result is defined even when the form is
        // gone. The caller's variant may be uninitialised, so it is initialised, not released.
        clear(result);
        ReaderTree* tree = ReaderTree::present(tree_);
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] { return answer(tree); });
    }

    // A text `read` gives, as a new string for the caller; S_FALSE where there is none.
    template <typename Read>
    HRESULT text(const VARIANT& child, BSTR* result, Read read)
    {
        if (!result)
            return E_POINTER;
        *result = nullptr;
        return on(child, [&](const ReaderItem& item, ReaderTree&) {
            // No value gives S_FALSE and null, whereas an empty value gives S_OK and an empty
            // string.
            const std::optional<std::wstring> value = read(item);
            if (!value)
                return S_FALSE;
            *result = bstr(*value);
            return *result ? S_OK : E_OUTOFMEMORY;
        });
    }

    // A number `read` gives, as a VT_I4 variant.
    template <typename Read>
    HRESULT number(const VARIANT& child, VARIANT* result, Read read)
    {
        if (!result)
            return E_POINTER;
        VariantInit(result);
        // The type is set only once the child is found; for an unknown child the variant stays
        // VT_EMPTY.
        return on(child, [&](const ReaderItem& item, ReaderTree&) {
            result->vt = VT_I4;
            result->lVal = read(item);
            return S_OK;
        });
    }

    // Shares the pointer to the tree, not the tree: a reader that holds on to this object does not
    // keep the tree alive.
    std::shared_ptr<ReaderTree*> tree_;
    // layout::noControl for the client area.
    std::size_t row_;
};

}  // namespace

IAccessible* newAccessibleObject(std::shared_ptr<ReaderTree*> tree, std::size_t row)
{
    // The count starts at one, so the caller's reference needs no AddRef() here.
    return AccessibleObject::create(std::move(tree), row);
}

}  // namespace win32
