#include "program.h"

#include <commctrl.h>

#include <cstdlib>

#include "TApplication.h"
#include "Unit1.h"
#include "com.h"
#include "layout/window.h"
#include "text.h"

namespace win32 {

namespace {

// The common controls (the tooltips) from the system folder: the program
// imports nothing that Windows would look for beside it first. The library
// stays loaded for as long as the program runs.
void loadCommonControls()
{
    HMODULE library = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return;  // the tooltips' window is refused, and a box says so
    using Initialise = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto initialise =
        reinterpret_cast<Initialise>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    if (initialise)
        initialise(&commonControls);
}

// Windows may have opened the window on a monitor of another resolution
// than the system's: it is scaled for that monitor as if moved onto it.
void followMonitor(HWND window, int pixelsPerInch)
{
    // Looked up, not imported: older Windows 10 lacks it, and has one
    // resolution for every monitor.
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiOf = reinterpret_cast<GetDpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT monitors = dpiOf ? dpiOf(window) : 0;
    if (monitors == 0 || int(monitors) == pixelsPerInch)
        return;
    RECT place{};
    GetWindowRect(window, &place);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(monitors, monitors), reinterpret_cast<LPARAM>(&place));
}

}  // namespace

int runProgram(HINSTANCE instance)
{
    // A library put beside the program, in a Downloads folder or on a USB
    // stick, is never taken for one of the system's, whoever asks for it:
    // COM, the Imaging Component or Windows' own libraries.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // The Windows Imaging Component decodes the JPEG pictures.
    const ComApartment com;
    if (!com)
        return EXIT_FAILURE;
    loadCommonControls();
    try {
        TApplication Application(instance);
        Application.setTitle(layout::form.applicationTitle);
        const Scaling scaling = Scaling::ofScreen();
        TForm1 Form1(instance, Application.handle(), scaling);
        followMonitor(Form1.handle(), scaling.pixelsPerInch);
        return Application.Run(Form1);
    } catch (const WindowsFailure& failure) {
        // Told once the program's windows are gone.
        MessageBoxW(nullptr, failure.message().c_str(), wide(layout::form.applicationTitle).c_str(),
                    MB_OK | MB_ICONERROR);
        return EXIT_FAILURE;
    }
}

}  // namespace win32
