#pragma once
// Text built into the program (UTF-8) for Windows' wide-character functions.

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

inline std::wstring wide(std::string_view text)
{
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length);
    return result;
}

// Lines separated by '\n', as an edit control wants them: "\r\n".
inline std::wstring wideLines(std::string_view text)
{
    std::wstring result;
    for (const wchar_t c : wide(text)) {
        if (c == L'\n')
            result += L'\r';
        result += c;
    }
    return result;
}

}  // namespace win32
