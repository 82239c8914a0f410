#pragma once
// What the checks of the Windows program share: a line for each check,
// PASS or FAIL, counted for the exit status; wide text turned to UTF-8; where
// the program lies beside them.

#include <windows.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace checks {

inline int failures = 0;

inline void check(bool passed, const std::string& what)
{
    std::printf("%s: %s\n", passed ? "PASS" : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!passed)
        ++failures;
}

inline std::string narrow(std::wstring_view text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length, nullptr, nullptr);
    return result;
}

// The program at the top of the build folder, for a check that starts it:
// the checks lie in its tests/win32/.
inline std::wstring programPath()
{
    wchar_t own[MAX_PATH]{};
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    std::wstring path = own;
    for (int level = 0; level < 3; ++level)
        path.erase(path.find_last_of(L'\\'));
    return path + L"\\Project1.exe";
}

// The process's top-level windows of this class; visible ones only if asked.
inline std::vector<HWND> windowsOf(DWORD process, const wchar_t* className, bool visibleOnly)
{
    struct Search {
        DWORD process;
        const wchar_t* className;
        bool visibleOnly;
        std::vector<HWND> found;
    } search{process, className, visibleOnly, {}};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64]{};
            GetClassNameW(window, name, int(std::size(name)));
            if (owner == search.process && lstrcmpiW(name, search.className) == 0
                && (!search.visibleOnly || IsWindowVisible(window)))
                search.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace checks
