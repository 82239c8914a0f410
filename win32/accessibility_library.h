#pragma once
// Windows' accessibility library (oleacc), taken from the system folder
// only, and the identifiers of the interfaces a screen reader asks the
// window's objects for.

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

namespace win32 {

// The interfaces' identifiers, written out: the one MinGW's import library
// gives for IAccessible reaches a call as other bytes.
constexpr IID accessibleId{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr IID dispatchId{0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID enumVariantId{0x00020404, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID unknownId{0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The two functions of the library the window needs; null where Windows
// has none.
struct Oleacc {
    // Looked up in the library (none: all null).
    explicit Oleacc(HMODULE library);
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
};

// Loaded on first use and kept for as long as the program runs.
const Oleacc& oleacc();

}  // namespace win32
