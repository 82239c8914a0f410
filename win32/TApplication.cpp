#include "TApplication.h"

#include "Unit1.h"
#include "text.h"

namespace win32 {

namespace {

constexpr wchar_t applicationClassName[] = L"TApplication";

WNDCLASSEXW applicationClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = procedure;
    description.hInstance = instance;
    description.hIcon = LoadIconW(instance, L"IDI_ICON1");
    description.lpszClassName = applicationClassName;
    return description;
}

}  // namespace

TApplication::TApplication(HINSTANCE instance) : class_(applicationClass(instance, windowProcedure))
{
    // In the middle of the screen, of no size: only its task bar button shows.
    window_.reset(createWindow({.className = applicationClassName,
                                .text = L"",
                                .style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                .left = GetSystemMetrics(SM_CXSCREEN) / 2,
                                .top = GetSystemMetrics(SM_CYSCREEN) / 2,
                                .width = 0,
                                .height = 0,
                                .instance = instance,
                                .object = this}));
}

void TApplication::setTitle(std::string_view title)
{
    SetWindowTextW(window_.get(), wide(title).c_str());
}

int TApplication::Run(TForm1& mainForm)
{
    mainWindow_ = mainForm.handle();
    ShowWindow(window_.get(), SW_SHOWNORMAL);
    mainForm.Show();
    MSG message{};
    for (;;) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Nothing left to do, the first frame painted and handed to the
            // screen: the screens not shown yet are built now, then the
            // loop waits for input.
            if (!mainForm.buildRest())
                WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT)
            break;
        if (!mainForm.handleKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        mainForm.followFocus();
    }
    mainWindow_ = nullptr;
    mainForm.throwIfFailed();
    return int(message.wParam);
}

LRESULT CALLBACK TApplication::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (TApplication* application = objectOf<TApplication>(window, message, lParam))
        return application->onMessage(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TApplication::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        // The task bar button activates the program: the main window takes over.
        if (LOWORD(wParam) != WA_INACTIVE && mainWindow_ && IsWindowEnabled(mainWindow_)) {
            SetActiveWindow(mainWindow_);
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing from the task bar closes the main window.
        if (mainWindow_) {
            PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
