#pragma once
// The window system's objects the program makes, each owned by one C++
// object that lets it go again: window classes, windows, menus, icons,
// hooks. Registering a window class or making a window either succeeds or
// throws WindowsFailure, which says what Windows refused and why, in its own
// words.

#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace win32 {

class WindowsFailure : public std::exception {
public:
    // `what` says what Windows refused; the text of the thread's last error follows.
    explicit WindowsFailure(std::wstring_view what);

    // The whole text: what was refused, then the reason.
    const std::wstring& message() const { return message_; }
    const char* what() const noexcept override { return "Windows refused to make a window or window class"; }

private:
    std::wstring message_;
};

// A window class of this program, registered for the lifetime of this
// object. Throws WindowsFailure when Windows refuses it.
class WindowClass {
public:
    explicit WindowClass(const WNDCLASSEXW& description);
    ~WindowClass();
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    const wchar_t* name() const { return name_.c_str(); }

private:
    std::wstring name_;
    HINSTANCE instance_;
};

// What CreateWindowExW takes, in the order it takes it.
struct WindowDescription {
    DWORD exStyle = 0;
    const wchar_t* className = nullptr;
    const wchar_t* text = nullptr;
    DWORD style = 0;
    int left = CW_USEDEFAULT;
    int top = CW_USEDEFAULT;
    int width = CW_USEDEFAULT;
    int height = CW_USEDEFAULT;
    HWND parent = nullptr;
    HMENU menuOrId = nullptr;
    HINSTANCE instance = nullptr;
    void* object = nullptr;  // the C++ object the window belongs to, for objectOf()
};

// Makes a window; never null. Throws WindowsFailure when Windows refuses it.
HWND createWindow(const WindowDescription& description);

// The object a window of this program belongs to: handed over as the
// window's creation parameter, it is kept in the window's user data from
// WM_NCCREATE on. Null before WM_NCCREATE, and once the object has let its
// window go.
template <typename Object>
Object* objectOf(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        void* object = reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        return static_cast<Object*>(object);
    }
    return reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Destroys a top-level window the program made. Its window procedure no
// longer reaches its object first: an object going away does not hear its
// window's last messages, so the main window's going posts no WM_QUIT then.
struct WindowDestroyer {
    void operator()(HWND window) const noexcept;
};
using OwnedWindow = std::unique_ptr<HWND__, WindowDestroyer>;

// A menu not yet handed to a window, which then destroys it.
struct MenuDestroyer {
    void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<HMENU__, MenuDestroyer>;

// An icon loaded at a size of the program's choosing.
struct IconDestroyer {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};
using OwnedIcon = std::unique_ptr<HICON__, IconDestroyer>;

// A hook procedure installed on this thread for the lifetime of this object.
class ThreadHook {
public:
    ThreadHook(int kind, HOOKPROC procedure);
    ~ThreadHook();
    ThreadHook(const ThreadHook&) = delete;
    ThreadHook& operator=(const ThreadHook&) = delete;

private:
    HHOOK hook_;
};

}  // namespace win32
