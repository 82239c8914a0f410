#include "accessible.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>

#include "navigation/screen_reader.h"
#include "text.h"

namespace win32 {

using navigation::ElementId;
using navigation::ReaderRole;

namespace {

// The interfaces' identifiers, written out: the one MinGW's import library
// gives for IAccessible reaches a call as other bytes.
constexpr IID accessibleId{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr IID dispatchId{0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID enumVariantId{0x00020404, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID unknownId{0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

constexpr wchar_t adoptedProperty[] = L"Project1.ReaderTree";

// The accessibility library, taken from the system folder only, and the two
// functions of it the window needs; null where Windows has none.
struct Oleacc {
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
};

template <typename Function>
Function function(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

const Oleacc& oleacc()
{
    static const Oleacc functions = [] {
        Oleacc found;
        if (HMODULE library = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.lresultFromObject = function<decltype(&LresultFromObject)>(library, "LresultFromObject");
            found.createStdAccessibleObject =
                function<decltype(&CreateStdAccessibleObject)>(library, "CreateStdAccessibleObject");
        }
        return found;
    }();
    return functions;
}

LONG roleOf(ReaderRole role)
{
    switch (role) {
    case ReaderRole::Button: return ROLE_SYSTEM_PUSHBUTTON;
    case ReaderRole::Label: return ROLE_SYSTEM_STATICTEXT;
    case ReaderRole::Picture: return ROLE_SYSTEM_GRAPHIC;
    case ReaderRole::Text: return ROLE_SYSTEM_TEXT;
    case ReaderRole::Pane: return ROLE_SYSTEM_PANE;
    case ReaderRole::Grouping: return ROLE_SYSTEM_GROUPING;
    case ReaderRole::None: break;
    }
    return ROLE_SYSTEM_CLIENT;
}

BSTR bstr(const std::wstring& text)
{
    return SysAllocStringLen(text.data(), UINT(text.size()));
}

// Runs a method's body; nothing is thrown back through COM.
template <typename Body>
HRESULT guarded(Body body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// One control, or the client area (row layout::noControl), for a screen
// reader; also the list of its children, one after the other.
class Node final : public IAccessible, public IEnumVARIANT {
public:
    Node(std::shared_ptr<ReaderTree*> tree, std::size_t row) : tree_(std::move(tree)), row_(row) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(id, unknownId) || IsEqualIID(id, dispatchId) || IsEqualIID(id, accessibleId))
            *object = static_cast<IAccessible*>(this);
        else if (IsEqualIID(id, enumVariantId))
            *object = static_cast<IEnumVARIANT*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return ULONG(left);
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
        ReaderTree* tree = present();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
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
        if (!count)
            return E_POINTER;
        *count = 0;
        if (!present())
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            *count = LONG(children().size());
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        ReaderTree* tree = present();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            const std::optional<std::size_t> row = childRow(child);
            if (!row)
                return E_INVALIDARG;
            *object = tree->object(*row);
            return *object ? S_OK : E_FAIL;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return text(child, name, [](Node& node, ReaderTree& tree) -> std::optional<std::wstring> {
            if (node.row_ == layout::noControl)
                return wide(layout::form.caption);
            return wide(navigation::readerName(tree.state().values(), ElementId::atRow(node.row_)));
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        // A memo's value is its text, as an edit control's is.
        return text(child, value, [](Node& node, ReaderTree&) -> std::optional<std::wstring> {
            if (node.row_ == layout::noControl || entryOf(node.row_).kind != layout::Kind::Memo)
                return std::nullopt;
            return wideLines(entryOf(node.row_).lines);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        // What a picture shows.
        return text(child, description, [](Node& node, ReaderTree&) -> std::optional<std::wstring> {
            if (node.row_ == layout::noControl || entryOf(node.row_).description.empty())
                return std::nullopt;
            return wide(entryOf(node.row_).description);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return property(child, role, [](Node& node, ReaderTree&, VARIANT& result) {
            result.vt = VT_I4;
            result.lVal = node.row_ == layout::noControl ? ROLE_SYSTEM_CLIENT
                                                         : roleOf(navigation::readerRole(entryOf(node.row_)));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return property(child, state, [](Node& node, ReaderTree& tree, VARIANT& result) {
            result.vt = VT_I4;
            result.lVal = LONG(node.stateOf(tree));
            return S_OK;
        });
    }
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
        if (!focus)
            return E_POINTER;
        VariantInit(focus);
        ReaderTree* tree = present();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        HWND focused = GetFocus();
        if (!focused)
            return S_FALSE;
        if (focused == ownWindow(*tree)) {
            focus->vt = VT_I4;
            focus->lVal = CHILDID_SELF;
            return S_OK;
        }
        for (std::size_t row = 0; row < tree->controls().size(); ++row)
            if (tree->controls()[row].window == focused && within(row)) {
                focus->vt = VT_DISPATCH;
                focus->pdispVal = tree->object(row);
                return focus->pdispVal ? S_OK : S_FALSE;
            }
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        if (!selection)
            return E_POINTER;
        VariantInit(selection);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return text(child, action, [](Node& node, ReaderTree&) -> std::optional<std::wstring> {
            if (!node.isButton())
                return std::nullopt;
            return L"Press";
        });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        if (!left || !top || !width || !height)
            return E_POINTER;
        *left = *top = *width = *height = 0;
        return on(child, [&](Node& node, ReaderTree& tree) {
            const RECT box = node.screenBox(tree);
            *left = box.left;
            *top = box.top;
            *width = box.right - box.left;
            *height = box.bottom - box.top;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        if (!end)
            return E_POINTER;
        VariantInit(end);
        ReaderTree* tree = present();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            const std::vector<std::size_t> rows = children();
            std::optional<std::size_t> target;
            const bool fromSelf = start.vt == VT_I4 && start.lVal == CHILDID_SELF;
            if (fromSelf && direction == NAVDIR_FIRSTCHILD && !rows.empty())
                target = rows.front();
            else if (fromSelf && direction == NAVDIR_LASTCHILD && !rows.empty())
                target = rows.back();
            else if (const std::optional<std::size_t> from = childRow(start);
                     from && (direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS)) {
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
        if (!hit)
            return E_POINTER;
        VariantInit(hit);
        ReaderTree* tree = present();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            const POINT point{x, y};
            const RECT own = screenBox(*tree);
            if (!PtInRect(&own, point))
                return S_FALSE;
            // The topmost child that shows there: later rows lie above.
            const std::vector<std::size_t> rows = children();
            for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
                Node child(tree_, *row);
                const RECT box = child.screenBox(*tree);
                if ((child.stateOf(*tree) & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) == 0
                    && PtInRect(&box, point)) {
                    hit->vt = VT_DISPATCH;
                    hit->pdispVal = tree->object(*row);
                    return hit->pdispVal ? S_OK : S_FALSE;
                }
            }
            hit->vt = VT_I4;
            hit->lVal = CHILDID_SELF;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return on(child, [](Node& node, ReaderTree& tree) {
            if (!node.isButton())
                return DISP_E_MEMBERNOTFOUND;
            if (!tree.state().takesInput(ElementId::atRow(node.row_)))
                return E_FAIL;
            // As a click on the button tells its parent; answered once this
            // call has returned, so that the reader is not kept waiting.
            HWND button = tree.controls()[node.row_].window;
            PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                         reinterpret_cast<LPARAM>(button));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // IEnumVARIANT: the children, each as its object.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override
    {
        if (!items)
            return E_POINTER;
        if (fetched)
            *fetched = 0;
        ReaderTree* tree = present();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            const std::vector<std::size_t> rows = children();
            ULONG given = 0;
            for (; given < count && next_ < rows.size(); ++given, ++next_) {
                VariantInit(&items[given]);
                items[given].vt = VT_DISPATCH;
                items[given].pdispVal = tree->object(rows[next_]);
            }
            if (fetched)
                *fetched = given;
            return given == count ? S_OK : S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        if (!present())
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            const std::size_t total = children().size();
            next_ = std::min<std::size_t>(next_ + count, total);
            return next_ == total ? S_FALSE : S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        next_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override
    {
        if (!copy)
            return E_POINTER;
        auto* node = new (std::nothrow) Node(tree_, row_);
        if (!node) {
            *copy = nullptr;
            return E_OUTOFMEMORY;
        }
        node->next_ = next_;
        *copy = node;
        return S_OK;
    }

private:
    ~Node() = default;

    ReaderTree* present() const { return *tree_ && (*tree_)->present() ? *tree_ : nullptr; }

    bool isButton() const { return row_ != layout::noControl && entryOf(row_).kind == layout::Kind::Button; }

    HWND ownWindow(const ReaderTree& tree) const
    {
        return row_ == layout::noControl ? tree.form() : tree.controls()[row_].window;
    }

    // The rows of the controls a reader meets inside this one, in stacking
    // order; those not built yet are not there for it either.
    std::vector<std::size_t> children() const
    {
        std::vector<std::size_t> rows;
        const ReaderTree* tree = *tree_;
        for (std::size_t row = 0; row < layout::controlCount; ++row)
            if (layout::parentOf(row) == row_ && navigation::readerRole(entryOf(row)) != ReaderRole::None
                && tree->controls()[row].built)
                rows.push_back(row);
        return rows;
    }

    // Whether `row` lies inside this control.
    bool within(std::size_t row) const
    {
        for (std::size_t outer = layout::parentOf(row); outer != layout::noControl; outer = layout::parentOf(outer))
            if (outer == row_)
                return true;
        return row_ == layout::noControl;
    }

    // A child number: CHILDID_SELF, or one of a control inside this one.
    std::optional<std::size_t> childRow(const VARIANT& child) const
    {
        if (child.vt != VT_I4 || child.lVal <= 0 || std::size_t(child.lVal) > layout::controlCount)
            return std::nullopt;
        const std::size_t row = std::size_t(child.lVal - 1);
        if (!within(row) || navigation::readerRole(entryOf(row)) == ReaderRole::None)
            return std::nullopt;
        return row;
    }

    // Runs `body` on this object or on the child `child` names.
    template <typename Body>
    HRESULT on(const VARIANT& child, Body body)
    {
        ReaderTree* tree = present();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            if (child.vt == VT_I4 && child.lVal == CHILDID_SELF)
                return body(*this, *tree);
            const std::optional<std::size_t> row = childRow(child);
            if (!row)
                return E_INVALIDARG;
            Node other(tree_, *row);
            return body(other, *tree);
        });
    }

    template <typename Read>
    HRESULT text(const VARIANT& child, BSTR* result, Read read)
    {
        if (!result)
            return E_POINTER;
        *result = nullptr;
        return on(child, [&](Node& node, ReaderTree& tree) {
            const std::optional<std::wstring> value = read(node, tree);
            if (!value)
                return S_FALSE;
            *result = bstr(*value);
            return *result ? S_OK : E_OUTOFMEMORY;
        });
    }

    template <typename Read>
    HRESULT property(const VARIANT& child, VARIANT* result, Read read)
    {
        if (!result)
            return E_POINTER;
        VariantInit(result);
        return on(child, [&](Node& node, ReaderTree& tree) { return read(node, tree, *result); });
    }

    // The box in screen coordinates.
    RECT screenBox(const ReaderTree& tree) const
    {
        RECT box{};
        if (row_ == layout::noControl)
            GetClientRect(tree.form(), &box);
        else
            box = tree.controls()[row_].rect;
        MapWindowPoints(row_ == layout::noControl ? tree.form() : tree.parentWindow(row_), nullptr,
                        reinterpret_cast<POINT*>(&box), 2);
        return box;
    }

    DWORD stateOf(const ReaderTree& tree) const
    {
        HWND window = ownWindow(tree);
        if (row_ == layout::noControl)
            return STATE_SYSTEM_FOCUSABLE | (GetFocus() == window ? STATE_SYSTEM_FOCUSED : 0);
        const ElementId element = ElementId::atRow(row_);
        const layout::Control& entry = entryOf(row_);
        DWORD state = 0;
        if (!tree.state().onScreen(element))
            state |= STATE_SYSTEM_INVISIBLE;
        else if (cutOff(tree))
            state |= STATE_SYSTEM_OFFSCREEN;
        const bool usable = tree.state().takesInput(element);
        if (!usable)
            state |= STATE_SYSTEM_UNAVAILABLE;
        if (entry.kind == layout::Kind::Button || entry.kind == layout::Kind::Memo) {
            if (usable)
                state |= STATE_SYSTEM_FOCUSABLE;
            if (window && GetFocus() == window)
                state |= STATE_SYSTEM_FOCUSED;
        }
        if (entry.kind == layout::Kind::Memo)
            state |= STATE_SYSTEM_READONLY;
        return state;
    }

    // Whether the containers leave nothing of it in view.
    bool cutOff(const ReaderTree& tree) const
    {
        std::vector<navigation::ReaderBox> boxes;
        for (std::size_t row = row_; row != layout::noControl; row = layout::parentOf(row)) {
            const RECT& r = tree.controls()[row].rect;
            boxes.push_back({r.left, r.top, r.right, r.bottom});
        }
        RECT client{};
        GetClientRect(tree.form(), &client);
        boxes.push_back({client.left, client.top, client.right, client.bottom});
        return navigation::cutOff(boxes);
    }

    LONG references_ = 1;
    std::shared_ptr<ReaderTree*> tree_;
    std::size_t row_;
    std::size_t next_ = 0;
};

}  // namespace

ReaderTree::ReaderTree(const std::vector<BuiltControl>& controls, const navigation::ScreenState& state)
    : controls_(controls), state_(state), self_(std::make_shared<ReaderTree*>(this))
{
}

void ReaderTree::forget()
{
    form_ = nullptr;
    *self_ = nullptr;
}

HWND ReaderTree::parentWindow(std::size_t row) const
{
    const std::size_t parent = layout::parentOf(row);
    return parent == layout::noControl ? form_ : controls_[parent].window;
}

IAccessible* ReaderTree::object(std::size_t row)
{
    if (!present())
        return nullptr;
    return new (std::nothrow) Node(self_, row);
}

std::optional<LRESULT> ReaderTree::answer(HWND window, std::size_t row, WPARAM wParam, LPARAM lParam)
{
    if (LONG(DWORD(lParam)) != OBJID_CLIENT || !present() || !oleacc().lresultFromObject)
        return std::nullopt;
    if (row != layout::noControl && controls_[row].window != window)
        return std::nullopt;
    IAccessible* node = object(row);
    if (!node)
        return std::nullopt;
    const LRESULT result = oleacc().lresultFromObject(accessibleId, wParam, node);
    node->Release();
    return result;
}

void ReaderTree::adopt(HWND window, std::size_t row)
{
    auto adopted = std::make_unique<Adopted>(Adopted{nullptr, this, row});
    if (!SetPropW(window, adoptedProperty, adopted.get()))
        return;
    adopted->native = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ReaderTree::adoptedProcedure)));
    adopted_.push_back(std::move(adopted));
}

LRESULT CALLBACK ReaderTree::adoptedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* adopted = static_cast<const Adopted*>(GetPropW(window, adoptedProperty));
    if (!adopted || !adopted->native)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_GETOBJECT)
        if (const std::optional<LRESULT> answer = adopted->tree->answer(window, adopted->row, wParam, lParam))
            return *answer;
    const WNDPROC native = adopted->native;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native));
        RemovePropW(window, adoptedProperty);
    }
    return CallWindowProcW(native, window, message, wParam, lParam);
}

void ReaderTree::shownOrHidden(std::size_t row)
{
    if (!present() || navigation::readerRole(entryOf(row)) == ReaderRole::None)
        return;
    // Told of as the object a reader gets for the control: a window's own
    // client object, or a child of its container's. (Windows tells of
    // windows too, as windows; Wine does not.)
    const DWORD event = state_.visible(ElementId::atRow(row)) ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE;
    if (HWND window = controls_[row].window)
        NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF);
    else
        NotifyWinEvent(event, parentWindow(row), OBJID_CLIENT, childIdOf(row));
}

}  // namespace win32
