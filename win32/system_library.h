#pragma once
// Functions of Windows' own libraries that the program looks up rather than
// imports: from a library it loads from the system folder alone, or from
// one every program has loaded already, where older Windows may lack them.

#include <windows.h>

namespace win32 {

// A library of Windows', loaded from the system folder and nowhere else,
// and kept loaded for as long as the program runs; null where Windows has
// none of that name.
inline HMODULE systemLibrary(const wchar_t* name)
{
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A function of `library` by its name, as the pointer type `Function`;
// null when the library is null or lacks it.
template <typename Function>
Function lookUp(HMODULE library, const char* name)
{
    if (!library)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// A function of user32, which every window program has loaded.
template <typename Function>
Function lookUpInUser32(const char* name)
{
    return lookUp<Function>(GetModuleHandleW(L"user32.dll"), name);
}

}  // namespace win32
