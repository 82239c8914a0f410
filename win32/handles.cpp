/*
 * Registers window classes, makes windows and installs hooks, and undoes each in a destructor or
 * deleter. The thread's last error links a refused class or window to its exception: it is cleared
 * before the call and read while WindowsFailure is being built. A WindowClass must outlive the
 * windows made from it, since Windows does not unregister a class still in use.
 */
#include "handles.h"

namespace win32 {

namespace {

// Windows' own text for an error code, without its line break at the end.
std::wstring reasonFor(DWORD error)
{
    // Windows' own text for code 0 speaks of success, which would mislead in a failure message.
    if (error == ERROR_SUCCESS)
        return L"Windows gave no reason.";
    wchar_t text[512]{};
    // System texts can hold inserts such as %1, and no arguments are passed for them, hence
    // IGNORE_INSERTS. A failed call returns length 0, which leaves the reason empty for the
    // fallback below.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, DWORD(std::size(text)), nullptr);
    std::wstring reason(text, length);
    // In English, code 5 gives "Access is denied." and a line break; with the break cut off, the
    // result is "Access is denied. (error 5)".
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' '))
        reason.pop_back();
    if (reason.empty())
        reason = L"Windows has no text for it.";
    return reason + L" (error " + std::to_wstring(error) + L")";
}

}  // namespace

WindowsFailure::WindowsFailure(std::wstring_view what) : message_(what)
{
    const DWORD error = GetLastError();
    message_ += L"\n\n";
    message_ += reasonFor(error);
}

WindowClass::WindowClass(const WNDCLASSEXW& description)
    : name_(description.lpszClassName), instance_(description.hInstance)
{
    // The reason given is this call's own, not one left from before.
    SetLastError(ERROR_SUCCESS);
    if (!RegisterClassExW(&description))
        throw WindowsFailure(L"Windows could not register the window class \"" + name_ + L"\".");
}

WindowClass::~WindowClass()
{
    UnregisterClassW(name_.c_str(), instance_);
}

HWND createWindow(const WindowDescription& description)
{
    SetLastError(ERROR_SUCCESS);
    HWND window = CreateWindowExW(description.exStyle, description.className, description.text, description.style,
                                  description.left, description.top, description.width, description.height,
                                  description.parent, description.menuOrId, description.instance, description.object);
    if (!window)
        throw WindowsFailure(std::wstring(L"Windows could not create a window of the class \"")
                             + description.className + L"\".");
    return window;
}

void WindowDestroyer::operator()(HWND window) const noexcept
{
    // DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns, so the pointer has to be
    // cleared first for objectOf to give null during them.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

ThreadHook::ThreadHook(int kind, HOOKPROC procedure)
    : hook_(SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId()))
{
}

ThreadHook::~ThreadHook()
{
    // The hook is null when Windows refused to install it; then there is nothing to remove.
    if (hook_)
        UnhookWindowsHookEx(hook_);
}

}  // namespace win32
