#include "handles.h"

namespace win32 {

ThreadHook::ThreadHook(int kind, HOOKPROC procedure)
    : hook_(SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId()))
{
}

ThreadHook::~ThreadHook()
{
    if (hook_)
        UnhookWindowsHookEx(hook_);
}

}  // namespace win32
