#pragma once
// What the checks of the Windows program share: a line for each check,
// PASS or FAIL, counted for the exit status; wide text turned to UTF-8; where
// the program lies beside them.

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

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

}  // namespace checks
