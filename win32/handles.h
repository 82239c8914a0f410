#pragma once
// The window system's objects the program makes, each owned by one C++
// object that lets it go again.

#include <windows.h>

namespace win32 {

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
