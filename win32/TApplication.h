#pragma once
// The application object: a window of no size that carries the program's
// title and owns the main window. The task bar shows one button for the
// program, with the program's title rather than the main window's caption;
// minimising the main window minimises the program to that button.

#include <windows.h>

#include <string_view>

namespace win32 {

class TForm1;

class TApplication {
public:
    explicit TApplication(HINSTANCE instance);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HWND handle() const { return window_; }
    void setTitle(std::string_view title);
    // The message loop, until the main window is gone; the exit status.
    int Run(TForm1& mainForm);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    HWND mainWindow_ = nullptr;
};

}  // namespace win32
