// The Windows program as a screen reader meets it: started as its own
// process, read from outside through Windows' accessibility interface
// (AccessibleObjectFromWindow, AccessibleChildren, accName, accRole,
// accState, accLocation, AccessibleObjectFromEvent), and driven by the
// buttons' default actions, as a reader presses them; the one menu command
// of the visit is chosen with the keyboard (SendInput: Alt and the access
// keys). Along the typical visit it checks at each step what a listener
// hears in the client area against the screen's values taken through the
// same steps: every control that shows and is in view but decoration, by
// role, name, whether it can be used, what a picture shows, and where it
// lies; the focus at the start; a memo's text as its value; the numbered
// buttons' own windows called after what they open; and an event that tells
// of a pane that comes.
// Prints each failed check and exits non-zero if there was one.

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "layout/window.h"
#include "layout/window_controls.h"
#include "navigation/access_keys.h"
#include "navigation/ScreenState.h"
#include "checks.h"
#include "reader_visit.h"

namespace {

// Written out: MinGW's import library hands over other bytes for it.
constexpr IID accessibleId{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

constexpr DWORD startTimeoutMs = 60000;
// However busy the machine, a click is answered well within this.
constexpr DWORD answerTimeoutMs = 10000;

using checks::check;
using checks::failures;
using checks::narrow;
using checks::programPath;

// An interface pointer, released when dropped.
class Object {
public:
    Object() = default;
    explicit Object(IAccessible* adopted) : object_(adopted) {}
    Object(const Object& other) : object_(other.object_)
    {
        if (object_)
            object_->AddRef();
    }
    Object& operator=(Object other)
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Object()
    {
        if (object_)
            object_->Release();
    }
    IAccessible* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    IAccessible* object_ = nullptr;
};

VARIANT self()
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

std::string taken(HRESULT result, BSTR text)
{
    std::string copy = SUCCEEDED(result) && text ? narrow(std::wstring_view(text, SysStringLen(text))) : "";
    SysFreeString(text);
    return copy;
}

std::string nameOf(const Object& object)
{
    BSTR name = nullptr;
    const HRESULT result = object->get_accName(self(), &name);
    return taken(result, name);
}

std::string descriptionOf(const Object& object)
{
    BSTR description = nullptr;
    const HRESULT result = object->get_accDescription(self(), &description);
    return taken(result, description);
}

std::string valueOf(const Object& object)
{
    BSTR value = nullptr;
    const HRESULT result = object->get_accValue(self(), &value);
    return taken(result, value);
}

LONG numberOf(const Object& object, HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, VARIANT*))
{
    VARIANT value;
    VariantInit(&value);
    const HRESULT result = ((*object.operator->()).*read)(self(), &value);
    const LONG number = SUCCEEDED(result) && value.vt == VT_I4 ? value.lVal : -1;
    VariantClear(&value);
    return number;
}

LONG roleOf(const Object& object) { return numberOf(object, &IAccessible::get_accRole); }
LONG stateOf(const Object& object) { return numberOf(object, &IAccessible::get_accState); }

RECT locationOf(const Object& object)
{
    LONG left = 0, top = 0, width = 0, height = 0;
    if (FAILED(object->accLocation(&left, &top, &width, &height, self())))
        return {};
    return {left, top, left + width, top + height};
}

std::vector<Object> childrenOf(const Object& object)
{
    std::vector<Object> children;
    LONG count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0)
        return children;
    std::vector<VARIANT> found(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(object.operator->(), 0, count, found.data(), &obtained)))
        return children;
    for (LONG i = 0; i < obtained; ++i) {
        VARIANT& child = found[std::size_t(i)];
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* accessible = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(accessibleId, reinterpret_cast<void**>(&accessible))))
                children.emplace_back(accessible);
        } else {
            // A reader meets an element without an object of its own as a
            // number; the program has none.
            check(false, "child " + std::to_string(i + 1) + " of \"" + nameOf(object) + "\" has no object of its own");
        }
        VariantClear(&child);
    }
    return children;
}

// What a listener hears of one element, and where it lies in the client
// area. The size is not checked of labels, which fit their text, nor of
// pictures, which may take their own.
struct Heard {
    LONG role = 0;
    std::string name;
    bool usable = false;
    std::string description;
    LONG left = 0, top = 0, width = -1, height = -1;
    friend bool operator==(const Heard&, const Heard&) = default;
    friend bool operator<(const Heard& a, const Heard& b)
    {
        return std::tie(a.role, a.name, a.usable, a.description, a.left, a.top, a.width, a.height)
             < std::tie(b.role, b.name, b.usable, b.description, b.left, b.top, b.width, b.height);
    }
};

bool sizeChecked(LONG role)
{
    return role != ROLE_SYSTEM_STATICTEXT && role != ROLE_SYSTEM_GRAPHIC;
}

std::string describe(const Heard& heard)
{
    wchar_t role[64]{};
    GetRoleTextW(DWORD(heard.role), role, DWORD(std::size(role)));
    std::string text = narrow(role);
    text.append(" \"").append(heard.name).append("\"");
    if (!heard.usable)
        text.append(" (not usable)");
    if (!heard.description.empty())
        text.append(" showing \"").append(heard.description).append("\"");
    text.append(" at ").append(std::to_string(heard.left)).append(",").append(std::to_string(heard.top));
    if (heard.width >= 0)
        text.append(" ").append(std::to_string(heard.width)).append("x").append(std::to_string(heard.height));
    return text;
}

// A name that is only a number, as the buttons' captions "1" and "2".
bool onlyDigits(std::string_view name)
{
    const std::size_t first = name.find_first_not_of(' ');
    const std::size_t last = name.find_last_not_of(' ');
    return first != std::string_view::npos
        && std::all_of(name.begin() + long(first), name.begin() + long(last) + 1,
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool showing(LONG state)
{
    return state >= 0 && (state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) == 0;
}

// Every element that shows under `object`, depth first; a text box is read
// as its value, not as parts.
void listShowing(const Object& object, const RECT& client, std::vector<std::pair<Object, Heard>>& found)
{
    for (const Object& child : childrenOf(object)) {
        const LONG state = stateOf(child);
        if (!showing(state))
            continue;
        const LONG role = roleOf(child);
        const RECT box = locationOf(child);
        Heard heard{role, nameOf(child), (state & STATE_SYSTEM_UNAVAILABLE) == 0, descriptionOf(child),
                    box.left - client.left, box.top - client.top};
        if (sizeChecked(role)) {
            heard.width = box.right - box.left;
            heard.height = box.bottom - box.top;
        }
        found.emplace_back(child, heard);
        if (role != ROLE_SYSTEM_TEXT)
            listShowing(child, client, found);
    }
}

// How the window's control kinds reach a reader.
LONG expectedRole(layout::Kind kind)
{
    using layout::Kind;
    switch (kind) {
    case Kind::Button: return ROLE_SYSTEM_PUSHBUTTON;
    case Kind::Label: return ROLE_SYSTEM_STATICTEXT;
    case Kind::Image: return ROLE_SYSTEM_GRAPHIC;
    case Kind::Memo: return ROLE_SYSTEM_TEXT;
    case Kind::Panel: return ROLE_SYSTEM_PANE;
    case Kind::GroupBox: return ROLE_SYSTEM_GROUPING;
    case Kind::Shape:
    case Kind::Bevel: break;
    }
    return 0;
}

struct Box {
    int left, top, right, bottom;
};

Box boxOf(const navigation::ScreenState& state, std::size_t row)
{
    const navigation::ElementId element = navigation::ElementId::atRow(row);
    const int left = state.left(element);
    const int top = element.layout().top;
    return {left, top, left + state.width(element), top + element.layout().height};
}

// Where the control in `row` lies in the client area, and whether its
// containers leave any of it in view (a label's a pixel where it starts, as
// it fits its text).
std::optional<POINT> placeInView(const navigation::ScreenState& state, std::size_t row)
{
    Box shown = boxOf(state, row);
    shown.right = std::max(shown.right, shown.left + 1);
    shown.bottom = std::max(shown.bottom, shown.top + 1);
    POINT place{shown.left, shown.top};
    for (std::size_t inner = row;;) {
        const std::size_t outer = layout::parentOf(inner);
        const Box container = outer == layout::noControl
                                ? Box{0, 0, layout::form.clientWidth, layout::form.clientHeight}
                                : boxOf(state, outer);
        shown = {std::max(shown.left, 0), std::max(shown.top, 0),
                 std::min(shown.right, container.right - container.left),
                 std::min(shown.bottom, container.bottom - container.top)};
        if (shown.left >= shown.right || shown.top >= shown.bottom)
            return std::nullopt;
        if (outer == layout::noControl)
            return place;
        shown = {shown.left + container.left, shown.top + container.top, shown.right + container.left,
                 shown.bottom + container.top};
        place.x += container.left;
        place.y += container.top;
        inner = outer;
    }
}

// What a listener should hear in `state`: every control on screen and in
// view but decoration, by its own name or else its caption as it reads now.
std::vector<Heard> expectedHearing(const navigation::ScreenState& state)
{
    std::vector<Heard> expected;
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        const navigation::ElementId element = navigation::ElementId::atRow(row);
        const layout::Control& control = element.layout();
        if (!state.onScreen(element) || layout::isDecoration(control))
            continue;
        const std::optional<POINT> place = placeInView(state, row);
        if (!place)
            continue;
        Heard heard{expectedRole(control.kind),
                    std::string(!control.accessibleName.empty() ? control.accessibleName : state.caption(element)),
                    state.takesInput(element), std::string(control.description), place->x, place->y};
        if (sizeChecked(heard.role)) {
            heard.width = state.width(element);
            heard.height = control.height;
        }
        expected.push_back(heard);
    }
    std::sort(expected.begin(), expected.end());
    return expected;
}

// Waits for `done` while the program runs, reading again whenever the wait
// for the program's end runs out; false when it ended or `timeoutMs` passed.
// The events the program raised for readers, as a reader's hook receives them.
struct Event {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
std::vector<Event> events;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    events.push_back({event, window, object, child});
}

// Waits for `done` while the program runs, reading again whenever a
// message (an event) arrives or the wait for the program's end runs out;
// false when it ended or `timeoutMs` passed.
template <typename Condition>
bool waitFor(HANDLE process, DWORD timeoutMs, Condition done)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!done()) {
        if (GetTickCount64() >= deadline
            || MsgWaitForMultipleObjects(1, &process, FALSE, 20, QS_ALLINPUT) == WAIT_OBJECT_0)
            return done();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    return true;
}

// Whether an event of this kind since `from` leads a reader to an element
// with this role and name.
bool eventFor(std::size_t from, DWORD kind, LONG role, const std::string& name)
{
    for (std::size_t i = from; i < events.size(); ++i) {
        const Event event = events[i];
        if (event.event != kind)
            continue;
        IAccessible* object = nullptr;
        VARIANT child;
        VariantInit(&child);
        if (FAILED(AccessibleObjectFromEvent(event.window, DWORD(event.object), DWORD(event.child), &object, &child)))
            continue;
        const Object found(object);
        const bool itself = child.vt == VT_I4 && child.lVal == CHILDID_SELF;
        VariantClear(&child);
        if (itself && roleOf(found) == role && nameOf(found) == name)
            return true;
    }
    return false;
}

// The key that goes with the letter after "&" in a caption.
WORD accessKeyOf(std::string_view caption)
{
    const std::size_t mark = caption.find('&');
    if (mark == std::string_view::npos || mark + 1 >= caption.size())
        return 0;
    const char key = caption[mark + 1];
    return WORD(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
}

// Alt held while the first key goes down and up, then the others alone.
bool pressKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    const auto add = [&inputs](WORD key, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    bool first = true;
    for (const WORD key : keys) {
        if (key == 0)
            return false;
        if (first)
            add(VK_MENU, false);
        add(key, false);
        add(key, true);
        if (first)
            add(VK_MENU, true);
        first = false;
    }
    return SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

class Reader {
public:
    Reader(HANDLE process, DWORD processId) : process_(process), processId_(processId) {}

    bool findWindow()
    {
        return waitFor(process_, startTimeoutMs, [this] {
            window_ = nullptr;
            EnumWindows(
                [](HWND window, LPARAM self) {
                    auto* reader = reinterpret_cast<Reader*>(self);
                    DWORD owner = 0;
                    GetWindowThreadProcessId(window, &owner);
                    wchar_t className[32]{};
                    GetClassNameW(window, className, int(std::size(className)));
                    if (owner == reader->processId_ && std::wstring_view(className) == L"TForm1"
                        && IsWindowVisible(window)) {
                        reader->window_ = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(this));
            return window_ != nullptr;
        });
    }
    HWND window() const { return window_; }

    Object client() const
    {
        IAccessible* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(window_, DWORD(OBJID_CLIENT), accessibleId,
                                              reinterpret_cast<void**>(&object))))
            return {};
        return Object(object);
    }

    // What a listener hears in the client area, sorted, with the objects.
    std::vector<std::pair<Object, Heard>> showing() const
    {
        std::vector<std::pair<Object, Heard>> found;
        const Object area = client();
        if (area)
            listShowing(area, locationOf(area), found);
        return found;
    }
    std::vector<Heard> hearing() const
    {
        std::vector<Heard> heard;
        for (const auto& element : showing())
            heard.push_back(element.second);
        std::sort(heard.begin(), heard.end());
        return heard;
    }

    // The one element that shows and can be used with this role and name.
    Object usable(LONG role, const std::string& name) const
    {
        Object found;
        for (const auto& [object, heard] : showing()) {
            if (heard.role != role || heard.name != name || !heard.usable)
                continue;
            if (found)
                return {};  // two of them: a listener could not tell them apart
            found = object;
        }
        return found;
    }

    void checkHearing(const navigation::ScreenState& state, const std::string& step) const
    {
        const std::vector<Heard> expected = expectedHearing(state);
        std::vector<Heard> heard;
        const bool same = waitFor(process_, answerTimeoutMs, [&] { return (heard = hearing()) == expected; });
        for (const Heard& element : heard) {
            // Nothing without a name, and no button called only by its number.
            if (element.name.find_first_not_of(" \t\r\n") == std::string::npos)
                check(false, step + ": nameless " + describe(element));
            if (element.role == ROLE_SYSTEM_PUSHBUTTON && onlyDigits(element.name))
                check(false, step + ": button called by its number: " + describe(element));
        }
        std::string difference;
        if (!same) {
            for (const Heard& element : expected)
                if (std::ranges::find(heard, element) == heard.end())
                    difference += "\n  missing: " + describe(element);
            for (const Heard& element : heard)
                if (std::ranges::find(expected, element) == expected.end())
                    difference += "\n  not expected: " + describe(element);
        }
        check(same, step + ": what a listener hears is what shows (" + std::to_string(expected.size())
                        + " elements)" + difference);
    }

    // Chooses the menu item by the keyboard, as a reader's user does: Alt
    // with the menu's access key, then the item's.
    bool chooseMenuItem(std::string_view item) const
    {
        const std::vector<std::string> menus = navigation::withAccessKeys(layout::mainMenu);
        for (std::size_t m = 0; m < std::size(layout::mainMenu); ++m) {
            const std::vector<std::string> items = navigation::withAccessKeys(layout::mainMenu[m].items);
            for (std::size_t i = 0; i < items.size(); ++i)
                if (layout::mainMenu[m].items[i].name == item)
                    return pressKeys({accessKeyOf(menus[m]), accessKeyOf(items[i])});
        }
        return false;
    }

private:
    HANDLE process_;
    DWORD processId_;
    HWND window_ = nullptr;
};

// The numbered buttons through their own windows, as a reader that follows
// the focus onto one meets it: called as the layout calls them.
void checkNativeButtons(HWND form, const std::string& step)
{
    struct Found {
        std::vector<std::pair<std::string, std::string>> buttons;  // caption, name
    } found;
    EnumChildWindows(
        form,
        [](HWND window, LPARAM data) {
            wchar_t className[16]{};
            GetClassNameW(window, className, int(std::size(className)));
            if (lstrcmpiW(className, L"Button") != 0)
                return TRUE;
            wchar_t caption[64]{};
            GetWindowTextW(window, caption, int(std::size(caption)));
            IAccessible* object = nullptr;
            std::string name;
            if (SUCCEEDED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), accessibleId,
                                                     reinterpret_cast<void**>(&object)))) {
                name = nameOf(Object(object));
            }
            reinterpret_cast<Found*>(data)->buttons.emplace_back(narrow(caption), name);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    // The numbered buttons may share a number; what they are called, together, is the layout's.
    std::vector<std::string> numberedNames;
    std::vector<std::string> expectedNumberedNames;
    for (const auto& [caption, name] : found.buttons) {
        if (onlyDigits(caption)) {
            numberedNames.push_back(name);
            continue;
        }
        std::string expected = caption;
        for (const layout::Control& control : layout::windowControls)
            if (control.kind == layout::Kind::Button && control.caption == caption && !control.accessibleName.empty())
                expected = std::string(control.accessibleName);
        check(name == expected, step + ": the button window \"" + caption + "\" is called \"" + name + "\""
                                    + (name == expected ? "" : ", not \"" + expected + "\""));
    }
    for (const layout::Control& control : layout::windowControls)
        if (control.kind == layout::Kind::Button && onlyDigits(control.caption))
            expectedNumberedNames.push_back(std::string(control.accessibleName));
    std::ranges::sort(numberedNames);
    std::ranges::sort(expectedNumberedNames);
    std::string heard;
    for (const std::string& name : numberedNames)
        heard += " \"" + name + "\"";
    check(numberedNames == expectedNumberedNames,
          step + ": the numbered button windows are called after what they open:" + heard);
}

void typicalVisit(Reader& reader, HANDLE process)
{
    navigation::ScreenState state;
    reader.checkHearing(state, "home");
    check(bool(reader.usable(ROLE_SYSTEM_PANE, "Startseite")), "home: the home screen can be used");
    // The window comes up with the first button in tab order focused.
    const bool focused = waitFor(process, answerTimeoutMs, [&] {
        const auto elements = reader.showing();
        return std::ranges::count_if(elements, [](const auto& e) { return stateOf(e.first) & STATE_SYSTEM_FOCUSED; })
                == 1
            && std::ranges::any_of(elements, [](const auto& e) {
                   return (stateOf(e.first) & STATE_SYSTEM_FOCUSED) && e.second.name == "Ansiedlung"
                       && e.second.role == ROLE_SYSTEM_PUSHBUTTON;
               });
    });
    check(focused, "home: \"Ansiedlung\" alone is focused");

    for (const reader_visit::Step& step : reader_visit::steps) {
        if (step.menuItem) {
            // Keys go to the window in front: the program's, once the window manager has made it so.
            SetForegroundWindow(reader.window());
            check(waitFor(process, answerTimeoutMs, [&] { return GetForegroundWindow() == reader.window(); }),
                  std::string(step.what) + ": the program's window is in front");
            check(reader.chooseMenuItem(step.menuItem), std::string(step.what) + ": chosen by its keys");
            check(state.choose(step.menuItem), std::string(step.what) + ": a command of the screen");
        } else {
            const Object target = reader.usable(ROLE_SYSTEM_PUSHBUTTON, step.name);
            check(bool(target), std::string(step.what) + ": something to press called \"" + step.name + "\"");
            if (!target)
                return;
            const std::size_t eventsBefore = events.size();
            check(SUCCEEDED(target->accDoDefaultAction(self())), std::string(step.what) + ": pressed");
            // A reader is told of what comes: here of the map's pane.
            if (std::string_view(step.what) == "map 1")
                check(waitFor(process, answerTimeoutMs,
                              [&] {
                                  return eventFor(eventsBefore, EVENT_OBJECT_SHOW, ROLE_SYSTEM_PANE,
                                                  "Karte: Landverteilung 1902");
                              }),
                      std::string(step.what) + ": a reader is told that the map's pane shows");
            state.click(navigation::ElementId::atRow(layout::findControl(step.button)));
        }
        reader.checkHearing(state, step.what);

        const std::string what = step.what;
        if (what == "Verteilung") {
            check(!reader.usable(ROLE_SYSTEM_PANE, "Startseite"), what + ": the home screen behind cannot be used");
            for (const char* opens : reader_visit::numberedButtons)
                check(bool(reader.usable(ROLE_SYSTEM_PUSHBUTTON, opens)), what + ": a button opens " + opens);
            checkNativeButtons(reader.window(), what);
        } else if (what == "map 1") {
            check(bool(reader.usable(ROLE_SYSTEM_GRAPHIC, "Karte: Landverteilung 1902")), what + ": the map shows");
        } else if (what == "Informationen") {
            check(!reader.usable(ROLE_SYSTEM_GRAPHIC, "Karte: Caprivi-Zipfel"),
                  what + ": the strip map lies beyond the narrow panel's edge");
            // The memo's text is there to be read, line by line as it shows.
            const Object memo = reader.usable(ROLE_SYSTEM_TEXT, "Informationen");
            std::string expected;
            for (const char c : layout::windowControls[layout::findControl("Memo6")].lines)
                expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
            check(memo && valueOf(memo) == expected, what + ": the memo's text is its value");
        } else if (what == "Caprivi-Zipfel ->") {
            check(bool(reader.usable(ROLE_SYSTEM_PUSHBUTTON, "Caprivi-Zipfel <-")),
                  what + ": the button is called as its caption now reads");
            check(!reader.usable(ROLE_SYSTEM_PUSHBUTTON, "Caprivi-Zipfel ->"), what + ": not as it read before");
            check(bool(reader.usable(ROLE_SYSTEM_GRAPHIC, "Karte: Caprivi-Zipfel")),
                  what + ": the wide panel uncovers the strip map");
        } else if (what == "< Zurück") {
            check(bool(reader.usable(ROLE_SYSTEM_PANE, "Startseite")), what + ": home again");
        }
    }
}

}  // namespace

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::puts("FAIL: no COM apartment");
        return EXIT_FAILURE;
    }
    std::wstring command = L"\"" + programPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        std::printf("FAIL: could not start %s\n", narrow(command).c_str());
        return EXIT_FAILURE;
    }
    Reader reader(started.hProcess, started.dwProcessId);
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_FOCUS, nullptr, onEvent,
                                               started.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
    check(hook != nullptr, "a hook for the program's events");
    check(reader.findWindow(), "the program's window shows");
    if (reader.window()) {
        const Object area = reader.client();
        check(area && roleOf(area) == ROLE_SYSTEM_CLIENT && nameOf(area) == layout::form.caption,
              "the window's client area is there for a reader, called by the window's caption");
        if (area)
            typicalVisit(reader, started.hProcess);
        // Closing the window ends the program without a question.
        PostMessageW(reader.window(), WM_CLOSE, 0, 0);
    }
    const bool ended = WaitForSingleObject(started.hProcess, startTimeoutMs) == WAIT_OBJECT_0;
    DWORD status = 1;
    GetExitCodeProcess(started.hProcess, &status);
    check(ended && status == 0, "the program ends with status 0");
    if (!ended)
        TerminateProcess(started.hProcess, EXIT_FAILURE);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    if (hook)
        UnhookWinEvent(hook);
    CoUninitialize();
    std::printf("%d failed\n", failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
