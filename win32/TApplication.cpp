#include "TApplication.h"

#include "Unit1.h"
#include "text.h"

namespace win32 {

namespace {

constexpr wchar_t applicationClass[] = L"TApplication";

}  // namespace

TApplication::TApplication(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = instance;
    windowClass.lpfnWndProc = windowProc;
    windowClass.lpszClassName = applicationClass;
    windowClass.hIcon = LoadIconW(instance, L"IDI_ICON1");
    RegisterClassExW(&windowClass);
    // In the middle of the screen, of no size: only its task bar button shows.
    window_ = CreateWindowExW(0, applicationClass, L"", WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU
                                  | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                              nullptr, instance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TApplication::setTitle(std::string_view title)
{
    SetWindowTextW(window_, wide(title).c_str());
}

int TApplication::Run(TForm1& mainForm)
{
    mainWindow_ = mainForm.handle();
    ShowWindow(window_, SW_SHOWNORMAL);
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
    return int(message.wParam);
}

LRESULT CALLBACK TApplication::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    HWND mainWindow = application ? application->mainWindow_ : nullptr;
    switch (message) {
    case WM_ACTIVATE:
        // The task bar button activates the program: the main window takes over.
        if (LOWORD(wParam) != WA_INACTIVE && mainWindow && IsWindowEnabled(mainWindow)) {
            SetActiveWindow(mainWindow);
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing from the task bar closes the main window.
        if (mainWindow) {
            PostMessageW(mainWindow, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
