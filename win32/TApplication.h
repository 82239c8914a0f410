#pragma once
// The application object: a window of no size that carries the program's
// title and owns the main window. The task bar shows one button for the
// program, with the program's title rather than the main window's caption;
// minimising the main window minimises the program to that button.

#include <windows.h>

#include <string_view>

#include "handles.h"

namespace win32 {

class TForm1;

class TApplication {
public:
    // Throws WindowsFailure when Windows refuses its window or window class.
    explicit TApplication(HINSTANCE instance);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HWND handle() const { return window_.get(); }
    void setTitle(std::string_view title);
    // The message loop, until the main window is gone; the exit status. It
    // takes each message as it comes; when none is waiting, it lets the main
    // window build what is left to build, and once nothing is, waits for
    // the next message. Throws the failure a handler of the main window met.
    int Run(TForm1& mainForm);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Destroyed in reverse: the window, then its class.
    WindowClass class_;
    OwnedWindow window_;
    HWND mainWindow_ = nullptr;
};

}  // namespace win32
