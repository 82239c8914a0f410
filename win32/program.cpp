#include "program.h"

#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "TApplication.h"
#include "Unit1.h"
#include "com.h"
#include "common_controls.h"
#include "layout/window.h"
#include "system_library.h"
#include "text.h"

namespace win32 {

namespace {

// Windows may have opened the window on a monitor of another resolution
// than the system's: it is scaled for that monitor as if moved onto it.
void followMonitor(HWND window, int pixelsPerInch)
{
    // Looked up, not imported: older Windows 10 lacks it, and has one
    // resolution for every monitor.
    const auto dpiOf = lookUpInUser32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    const UINT monitors = dpiOf ? dpiOf(window) : 0;
    if (monitors == 0 || int(monitors) == pixelsPerInch)
        return;
    RECT place{};
    GetWindowRect(window, &place);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(monitors, monitors), reinterpret_cast<LPARAM>(&place));
}

// Tells why the program ends, once its windows are gone, in a box with the
// program's title.
void showFailure(const std::wstring& text)
{
    MessageBoxW(nullptr, text.c_str(), wide(layout::form.applicationTitle).c_str(), MB_OK | MB_ICONERROR);
}

// A failure of the program's own, not one of Windows' refusals, in the
// words of those: what went wrong, then the reason, if the failure gives one.
std::wstring failureText(std::string_view reason)
{
    std::wstring text = L"The program met an error it cannot go on from, and ends.\n\n";
    text += reason.empty() ? L"The error gave no reason." : wide(reason);
    return text;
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
    // The tooltips' classes; without them their window is refused, and a box says so.
    initialiseCommonControls();
    // Every failure is told once the program's windows are gone.
    try {
        TApplication Application(instance);
        Application.setTitle(layout::form.applicationTitle);
        const Scaling scaling = Scaling::ofScreen();
        TForm1 Form1(instance, Application.handle(), scaling);
        followMonitor(Form1.handle(), scaling.pixelsPerInch);
        return Application.Run(Form1);
    } catch (const WindowsFailure& failure) {
        showFailure(failure.message());
    } catch (const std::bad_alloc&) {
        showFailure(L"The program ran out of memory, and ends.");
    } catch (const std::exception& failure) {
        showFailure(failureText(failure.what()));
    } catch (...) {
        showFailure(failureText({}));
    }
    return EXIT_FAILURE;
}

}  // namespace win32
