// The Windows program's window, run in this check under Wine as the
// program's entry runs it: a run to its end, in which a change of the
// desktop's colours reaches the text the window draws; starts in which
// Windows refuses a window or a window class, each told in a message box and
// ending with a status that is not 0; and the message boxes of "Exit",
// answered by key and by their close box. A hook on this thread makes
// Windows refuse, and reads and answers the boxes. Prints each failed case
// and exits non-zero if there was one.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "dialogs.h"
#include "gdi.h"
#include "layout/window.h"
#include "layout/window_controls.h"
#include "program.h"
#include "text.h"
#include "checks.h"

namespace {

using layout::BoxAnswer;

using checks::check;
using checks::failures;

// UTF-8 on one line, to print.
std::string oneLine(std::wstring_view text)
{
    std::string result = checks::narrow(text);
    std::ranges::replace(result, '\n', ' ');
    std::erase(result, '\r');
    return result;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64]{};
    GetClassNameW(window, name, int(std::size(name)));
    return name;
}

std::wstring textOf(HWND window)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

std::wstring lowerCase(std::wstring text)
{
    CharLowerBuffW(text.data(), DWORD(text.size()));
    return text;
}

bool contains(const std::wstring& text, const std::wstring& part)
{
    return lowerCase(text).find(lowerCase(part)) != std::wstring::npos;
}

// Windows' own text for an error, as a message box would quote it.
std::wstring reasonText(DWORD error)
{
    wchar_t text[512]{};
    std::wstring reason(text, FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                             error, 0, text, DWORD(std::size(text)), nullptr));
    while (!reason.empty() && std::wstring_view(L"\r\n ").find(reason.back()) != std::wstring_view::npos)
        reason.pop_back();
    return reason;
}

// The window below `parent` that shows this text, at any depth.
HWND findChild(HWND parent, const std::wstring& text)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (textOf(child) == text)
            return child;
        if (HWND found = findChild(child, text))
            return found;
    }
    return nullptr;
}

// Waits until the condition holds, looking again every few milliseconds.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// What this thread's hook does while a case runs: the class whose windows
// Windows is made to refuse, and what happens as the main window or a
// message box comes up.
struct Scenario {
    std::wstring refusedClass{};
    std::function<void(HWND)> formComesUp{};
    std::function<void(HWND)> boxComesUp{};
};
// The case running: a hook is handed nothing else.
Scenario* running = nullptr;

// The error a refused window leaves, which Windows keeps: its text must
// reach the message box.
constexpr DWORD refusalError = ERROR_ACCESS_DENIED;

// Posted to a message box as it comes up; the box has taken its final
// shape once its message loop fetches this.
constexpr UINT boxIsUp = WM_APP + 1;

LRESULT CALLBACK onWindowEvent(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    if (running && code == HCBT_CREATEWND && !running->refusedClass.empty()
        && lowerCase(classOf(window)) == lowerCase(running->refusedClass)) {
        SetLastError(refusalError);
        return 1;
    }
    if (running && code == HCBT_ACTIVATE) {
        const std::wstring name = classOf(window);
        if (name == L"TForm1" && running->formComesUp)
            running->formComesUp(window);
        if (name == L"#32770")
            PostMessageW(window, boxIsUp, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK onMessageFetched(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    if (running && code == HC_ACTION && wParam == PM_REMOVE && message.message == boxIsUp && running->boxComesUp)
        running->boxComesUp(message.hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs `action` with the hooks doing what the scenario says.
template <typename Action>
auto withHooks(Scenario& scenario, Action action)
{
    running = &scenario;
    HHOOK creation = SetWindowsHookExW(WH_CBT, onWindowEvent, nullptr, GetCurrentThreadId());
    HHOOK fetching = SetWindowsHookExW(WH_GETMESSAGE, onMessageFetched, nullptr, GetCurrentThreadId());
    const auto result = action();
    UnhookWindowsHookEx(fetching);
    UnhookWindowsHookEx(creation);
    running = nullptr;
    return result;
}

// Ends this check if a run of the program does not end by itself in time.
class Watchdog {
public:
    explicit Watchdog(int timeoutMs) : done_(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        watching_ = std::thread([this, timeoutMs] {
            if (WaitForSingleObject(done_, DWORD(timeoutMs)) != WAIT_OBJECT_0) {
                check(false, "the program ends by itself");
                std::printf("%d failed\n", failures);
                std::fflush(stdout);
                ExitProcess(1);
            }
        });
    }
    ~Watchdog()
    {
        SetEvent(done_);
        watching_.join();
        CloseHandle(done_);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    HANDLE done_;
    std::thread watching_;
};

int runProgram(Scenario& scenario)
{
    const Watchdog watchdog(30000);
    return withHooks(scenario, [] { return win32::runProgram(GetModuleHandleW(nullptr)); });
}

// A message box as it shows, ready for the user.
struct ShownBox {
    std::wstring title{};
    std::wstring text{};
    std::vector<std::wstring> buttons{};  // the ones shown, from left to right
    std::wstring defaultButton{};
    bool centredOnScreen = false;
};

ShownBox readBox(HWND box)
{
    ShownBox shown{textOf(box), textOf(GetDlgItem(box, 0xffff))};
    std::vector<std::pair<LONG, std::wstring>> buttons;  // by their left edges
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (lowerCase(classOf(child)) != L"button" || !(style & WS_VISIBLE))
            continue;
        RECT rect{};
        GetWindowRect(child, &rect);
        buttons.emplace_back(rect.left, textOf(child));
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            shown.defaultButton = textOf(child);
    }
    std::ranges::sort(buttons);
    for (const auto& button : buttons)
        shown.buttons.push_back(button.second);
    RECT frame{};
    GetWindowRect(box, &frame);
    shown.centredOnScreen = std::abs(frame.left - (GetSystemMetrics(SM_CXSCREEN) - frame.right)) <= 1
        && std::abs(frame.top - (GetSystemMetrics(SM_CYSCREEN) - frame.bottom)) <= 1;
    return shown;
}

// The colours in a rectangle of a window's client area, as it shows them.
std::vector<COLORREF> pixelsOf(HWND window, const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    std::uint32_t* words = nullptr;
    const win32::OwnedBitmap bitmap = win32::topDownBitmap(width, height, words);
    HDC windowDc = GetDC(window);
    {
        const win32::MemoryDc copy = win32::memoryDcLike(windowDc);
        const win32::Selection selected(copy.get(), bitmap.get());
        BitBlt(copy.get(), 0, 0, width, height, windowDc, rect.left, rect.top, SRCCOPY);
    }
    ReleaseDC(window, windowDc);
    std::vector<COLORREF> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.push_back(RGB((words[i] >> 16) & 0xff, (words[i] >> 8) & 0xff, words[i] & 0xff));
    return pixels;
}

// The system's text colour for a while; the old one again at the end.
class WindowTextColour {
public:
    explicit WindowTextColour(COLORREF colour) : old_(GetSysColor(COLOR_WINDOWTEXT)) { set(colour); }
    ~WindowTextColour() { set(old_); }
    WindowTextColour(const WindowTextColour&) = delete;
    WindowTextColour& operator=(const WindowTextColour&) = delete;

private:
    static void set(COLORREF colour)
    {
        const INT element = COLOR_WINDOWTEXT;
        SetSysColors(1, &element, &colour);
    }
    COLORREF old_;
};

void aRunFollowsTheDesktopsColours()
{
    std::printf("A run to its end\n");
    HWND form = nullptr;
    HANDLE formUp = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    int boxes = 0;
    Scenario scenario{
        .formComesUp =
            [&](HWND window) {
                form = window;
                SetEvent(formUp);
            },
        .boxComesUp =
            [&](HWND box) {
                ++boxes;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            },
    };
    // The user, looking at the window and closing it.
    std::thread user([&] {
        if (WaitForSingleObject(formUp, 10000) != WAIT_OBJECT_0)
            return;
        // The first title line on the home screen, in the system's text
        // colour, on the panel that fills the window.
        const layout::Control& title = layout::windowControls[layout::findControl("Label1")];
        RECT client{};
        GetClientRect(form, &client);
        const double scale = client.right / double(layout::form.clientWidth);
        const RECT titleLine{LONG(title.left * scale), LONG(title.top * scale), LONG((title.left + 190) * scale),
                             LONG((title.top + 24) * scale)};
        const auto shows = [&](auto colourTest) { return std::ranges::any_of(pixelsOf(form, titleLine), colourTest); };
        const auto white = [](COLORREF c) { return c == RGB(255, 255, 255); };
        const auto black = [](COLORREF c) { return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60; };
        const auto red = [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60; };
        // Painted: the window's surface is black before.
        check(waitUntil([&] { return shows(white) && shows(black); }, 10000),
              "the title shows in the text colour, black, on its white box");
        {
            const WindowTextColour redText(RGB(255, 0, 0));
            check(waitUntil([&] { return shows(red) && !shows(black); }, 5000),
                  "once the desktop's text colour is red, the title shows in red, and no longer in black");
        }
        PostMessageW(form, WM_CLOSE, 0, 0);
    });
    const int status = runProgram(scenario);
    user.join();
    CloseHandle(formUp);
    check(form != nullptr, "the window came up");
    check(status == 0, "closing the window ends the run with status 0, not " + std::to_string(status));
    check(boxes == 0, "no message box came up");
}

struct StartFailure {
    const char* name;
    const wchar_t* refusedClass;       // Windows refuses the windows of this class
    const wchar_t* classTakenAlready;  // or this window class is registered before the start
    bool clickAtOnce;                  // "Ansiedlung" is clicked as soon as the window comes up
    const wchar_t* className;          // the class the message box names
    DWORD error;                       // whose text the message box gives
};

void startFailuresAreToldAndEndTheProgram()
{
    const StartFailure starts[] = {
        {"the application's window is refused", L"TApplication", nullptr, false, L"TApplication", refusalError},
        {"the main window's class is taken", nullptr, L"TForm1", false, L"TForm1", ERROR_CLASS_ALREADY_EXISTS},
        {"the main window is refused", L"TForm1", nullptr, false, L"TForm1", refusalError},
        {"a panel of the first screen is refused", L"TPanel", nullptr, false, L"TPanel", refusalError},
        {"a memo, built once the first frame is out, is refused", L"Edit", nullptr, false, L"Edit", refusalError},
        {"a memo, built for a click before the first frame is out, is refused", L"Edit", nullptr, true, L"Edit",
         refusalError},
    };
    for (const StartFailure& failure : starts) {
        std::printf("%s\n", failure.name);
        std::vector<ShownBox> boxes;
        bool clicked = false;
        Scenario scenario{
            .refusedClass = failure.refusedClass ? failure.refusedClass : L"",
            .formComesUp =
                [&](HWND form) {
                    HWND button = failure.clickAtOnce && !clicked ? findChild(form, L"Ansiedlung") : nullptr;
                    if (button) {
                        PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                                     reinterpret_cast<LPARAM>(button));
                        clicked = true;
                    }
                },
            .boxComesUp =
                [&](HWND box) {
                    boxes.push_back(readBox(box));
                    PostMessageW(box, WM_COMMAND, IDOK, 0);
                },
        };
        WNDCLASSEXW taken{};
        taken.cbSize = sizeof taken;
        taken.lpfnWndProc = DefWindowProcW;
        taken.hInstance = GetModuleHandleW(nullptr);
        taken.lpszClassName = failure.classTakenAlready;
        if (failure.classTakenAlready)
            RegisterClassExW(&taken);
        const int status = runProgram(scenario);
        if (failure.classTakenAlready)
            UnregisterClassW(failure.classTakenAlready, GetModuleHandleW(nullptr));

        if (failure.clickAtOnce)
            check(clicked, "the button was clicked");
        check(status != 0, "the program ends with a status that is not 0");
        check(boxes.size() == 1, "one message box came up, not " + std::to_string(boxes.size()));
        if (!boxes.empty()) {
            const ShownBox& box = boxes.front();
            check(box.title == win32::wide(layout::form.applicationTitle), "the box has the program's title");
            check(contains(box.text, std::wstring(L"\"") + failure.className + L"\""),
                  "the box names the window class: " + oneLine(box.text));
            check(contains(box.text, reasonText(failure.error)), "the box gives Windows' reason: " + oneLine(box.text));
        }
        // Every window the program made is gone, and nothing would end the next message loop.
        bool windowsLeft = false;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM left) {
                const std::wstring name = classOf(window);
                *reinterpret_cast<bool*>(left) |= name == L"TApplication" || name == L"TForm1";
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&windowsLeft));
        check(!windowsLeft, "no window of the program is left");
        MSG quit{};
        check(!PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE), "no WM_QUIT is left waiting");
    }
}

struct BoxAnswered {
    const char* name;
    const layout::MessageBox* box;
    std::function<void(HWND)> answer;
    BoxAnswer expected;
};

void exitBoxesLookAndAnswerAsTheLayoutSays()
{
    const auto press = [](WPARAM key) { return [key](HWND box) { PostMessageW(box, WM_KEYDOWN, key, 0); }; };
    const auto type = [](wchar_t letter) { return [letter](HWND box) { PostMessageW(box, WM_CHAR, letter, 0); }; };
    const auto closeBox = [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); };
    const BoxAnswered cases[] = {
        {"the question, Enter", &layout::confirmExit, press(VK_RETURN), BoxAnswer::Yes},
        {"the question, N", &layout::confirmExit, type(L'n'), BoxAnswer::No},
        {"the question, Escape", &layout::confirmExit, press(VK_ESCAPE), BoxAnswer::No},
        {"the question, its close box", &layout::confirmExit, closeBox, BoxAnswer::No},
        {"the makers' notice, Enter", &layout::makersInformation, press(VK_RETURN), BoxAnswer::Ok},
        {"the makers' notice, its close box", &layout::makersInformation, closeBox, BoxAnswer::Ok},
    };
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    for (const BoxAnswered& answered : cases) {
        std::printf("%s\n", answered.name);
        std::vector<ShownBox> boxes;
        Scenario scenario{.boxComesUp = [&](HWND box) {
            boxes.push_back(readBox(box));
            answered.answer(box);
        }};
        const BoxAnswer answer = withHooks(scenario, [&] { return win32::showBox(owner, *answered.box); });
        check(answer == answered.expected, "the answer is the expected one");
        check(boxes.size() == 1, "the box came up once");
        if (boxes.empty())
            continue;
        const ShownBox& box = boxes.front();
        std::vector<std::wstring> captions;
        std::wstring defaultCaption;
        for (const layout::BoxButton& button : answered.box->buttons) {
            captions.push_back(win32::wide(button.caption));
            if (button.answer == answered.box->defaultButton)
                defaultCaption = captions.back();
        }
        check(box.title == win32::wide(answered.box->title) && box.text == win32::wide(answered.box->text),
              "title and text: " + oneLine(box.title) + ", " + oneLine(box.text));
        std::string shown;
        for (const std::wstring& caption : box.buttons)
            shown += " [" + oneLine(caption) + "]";
        check(box.buttons == captions, "the buttons, from left to right:" + shown);
        check(box.defaultButton == defaultCaption, "the default button: " + oneLine(box.defaultButton));
        check(box.centredOnScreen, "the box stands in the middle of the screen");
    }
    DestroyWindow(owner);
}

}  // namespace

int main()
{
    // First a whole run, then starts that fail: each start registers the
    // program's window classes anew, which it can only once the run
    // before has let them go.
    aRunFollowsTheDesktopsColours();
    startFailuresAreToldAndEndTheProgram();
    exitBoxesLookAndAnswerAsTheLayoutSays();
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
