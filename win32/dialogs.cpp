#include "dialogs.h"

#include "text.h"

namespace win32 {

namespace {

// The system's box takes Escape and its close button only when it has a
// Cancel button. The question is therefore asked with Yes, No and Cancel;
// when the box comes up, Cancel takes No's place and caption and No goes,
// so that No, Escape and the close box all answer Cancel.
enum class Adjust { CentreOnly, YesAndNoAsCancel };

thread_local HHOOK boxHook = nullptr;
thread_local Adjust boxAdjust = Adjust::CentreOnly;

RECT rectInParent(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void moveTo(HWND control, int left, int top)
{
    SetWindowPos(control, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void adjustButtons(HWND box)
{
    HWND yes = GetDlgItem(box, IDYES);
    HWND no = GetDlgItem(box, IDNO);
    HWND cancel = GetDlgItem(box, IDCANCEL);
    if (!yes || !no || !cancel)
        return;
    SetWindowTextW(yes, L"&Yes");
    const RECT noRect = rectInParent(no);
    SetWindowTextW(no, L"");
    EnableWindow(no, FALSE);
    ShowWindow(no, SW_HIDE);
    SetWindowTextW(cancel, L"&No");
    // The two buttons left stand in the middle of the box, as far apart as before.
    const RECT yesRect = rectInParent(yes);
    RECT client{};
    GetClientRect(box, &client);
    const int span = noRect.right - yesRect.left;
    const int left = (client.right - span) / 2;
    moveTo(yes, left, yesRect.top);
    moveTo(cancel, left + (noRect.left - yesRect.left), noRect.top);
}

void centreOnScreen(HWND box)
{
    RECT rect{};
    GetWindowRect(box, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    SetWindowPos(box, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK whenBoxComesUp(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK hook = boxHook;
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        if (boxAdjust == Adjust::YesAndNoAsCancel)
            adjustButtons(box);
        centreOnScreen(box);
        UnhookWindowsHookEx(hook);
        boxHook = nullptr;
        return 0;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

int showBox(HWND owner, std::string_view text, const wchar_t* title, UINT type, Adjust adjust)
{
    boxAdjust = adjust;
    boxHook = SetWindowsHookExW(WH_CBT, whenBoxComesUp, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, wide(text).c_str(), title, type);
    if (boxHook) {
        UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
    }
    return answer;
}

}  // namespace

bool askToEnd(HWND owner, std::string_view question)
{
    return showBox(owner, question, L"Confirm", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1,
                   Adjust::YesAndNoAsCancel)
        == IDYES;
}

void tellAbout(HWND owner, std::string_view notice)
{
    showBox(owner, notice, L"Information", MB_OK | MB_ICONINFORMATION, Adjust::CentreOnly);
}

}  // namespace win32
