// The Windows program's tooltips, read from another process while it runs:
// every tooltip control of the program that holds tools waits as long before
// a tip comes up, and shows it as long, as the core's look rules say, and
// together they hold a tool for every control that shows a hint. A tooltip
// control not told its delay waits the system's double-click time, which on
// a fresh system is the core's delay too: the check sets another one for the
// program's run, so that a delay left to Windows shows. Prints each case and
// exits non-zero if one failed.

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "layout/window_controls.h"
#include "look/look_rules.h"
#include "checks.h"

namespace {

using checks::check;
using checks::failures;
using checks::narrow;
using checks::programPath;
using checks::windowsOf;

// Wine starts a program in well under this, however busy the machine.
constexpr DWORD startTimeoutMs = 60000;
// However busy the machine, a message is answered well within this.
constexpr UINT answerTimeoutMs = 10000;

// Waits for `done` while the program runs; false when it ended or
// `timeoutMs` passed.
template <typename Condition>
bool waitFor(HANDLE process, DWORD timeoutMs, Condition done)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!done())
        if (GetTickCount64() >= deadline || WaitForSingleObject(process, 20) == WAIT_OBJECT_0)
            return done();
    return true;
}

// What a window of the program answers to a message that carries no
// pointer, and so passes between processes as it is; -1 when it does not
// answer.
long long ask(HWND window, UINT message, WPARAM wParam)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, message, wParam, 0, SMTO_ABORTIFHUNG, answerTimeoutMs, &answer))
        return -1;
    return static_cast<long long>(answer);
}

// The program's tooltip controls that hold tools, and how many they hold together.
struct Tooltips {
    std::vector<HWND> holding;
    long long tools = 0;
};

Tooltips tooltipsOf(DWORD process)
{
    Tooltips tooltips;
    for (HWND tooltip : windowsOf(process, TOOLTIPS_CLASSW, false))
        if (const long long tools = ask(tooltip, TTM_GETTOOLCOUNT, 0); tools > 0) {
            tooltips.holding.push_back(tooltip);
            tooltips.tools += tools;
        }
    return tooltips;
}

// The system's double-click time for a while; the old one again at the end.
class DoubleClickTime {
public:
    explicit DoubleClickTime(UINT time) : old_(GetDoubleClickTime()) { SetDoubleClickTime(time); }
    ~DoubleClickTime() { SetDoubleClickTime(old_); }
    DoubleClickTime(const DoubleClickTime&) = delete;
    DoubleClickTime& operator=(const DoubleClickTime&) = delete;

private:
    UINT old_;
};

void checkTimings(HANDLE process, DWORD processId)
{
    const long long hinted = std::ranges::count_if(layout::windowControls, &layout::Control::showHint);
    // The screens not shown at start are built once the first frame is out,
    // each hinted control's tool with them.
    Tooltips tooltips;
    const bool complete = waitFor(process, startTimeoutMs, [&] {
        tooltips = tooltipsOf(processId);
        return tooltips.tools >= hinted;
    });
    check(complete && tooltips.tools == hinted,
          "the program's tooltips hold a tool for each of the " + std::to_string(hinted)
              + " controls that show a hint: " + std::to_string(tooltips.tools) + " in "
              + std::to_string(tooltips.holding.size()) + " tooltip control(s)");
    for (HWND tooltip : tooltips.holding) {
        const long long delay = ask(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL);
        check(delay == look::tooltipDelayMs, "a tip comes up after the pointer has rested " + std::to_string(delay)
                                                 + " ms, the core's " + std::to_string(look::tooltipDelayMs));
        const long long shown = ask(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP);
        check(shown == look::tooltipDurationMs, "a tip goes again after " + std::to_string(shown)
                                                    + " ms on screen, the core's "
                                                    + std::to_string(look::tooltipDurationMs));
    }
}

}  // namespace

int main()
{
    HANDLE process = nullptr;
    DWORD status = STILL_ACTIVE;
    {
        // Any time but the core's delay, and none that Windows would turn down.
        const UINT otherDoubleClickTime = look::tooltipDelayMs + 200;
        const DoubleClickTime doubleClickTime(otherDoubleClickTime);
        check(GetDoubleClickTime() == otherDoubleClickTime,
              "the double-click time is " + std::to_string(otherDoubleClickTime) + " ms for the program's run");

        std::wstring command = L"\"" + programPath() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started)) {
            check(false, "the program starts: " + narrow(command) + " (error " + std::to_string(GetLastError()) + ")");
            return EXIT_FAILURE;
        }
        CloseHandle(started.hThread);
        process = started.hProcess;

        HWND form = nullptr;
        waitFor(process, startTimeoutMs, [&] {
            const std::vector<HWND> forms = windowsOf(started.dwProcessId, L"TForm1", true);
            form = forms.empty() ? nullptr : forms.front();
            return form != nullptr;
        });
        GetExitCodeProcess(process, &status);
        check(form != nullptr, "the window comes up (the program's status: " + std::to_string(status) + ")");
        if (form) {
            checkTimings(process, started.dwProcessId);
            PostMessageW(form, WM_CLOSE, 0, 0);
        }
    }
    const bool ended = WaitForSingleObject(process, startTimeoutMs) == WAIT_OBJECT_0;
    GetExitCodeProcess(process, &status);
    check(ended && status == 0, "the program ends with status 0 (" + std::to_string(status) + ")");
    if (!ended)
        TerminateProcess(process, EXIT_FAILURE);
    CloseHandle(process);
    std::printf("%d failed\n", failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
