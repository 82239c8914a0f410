#pragma once
// The common controls library (comctl32), taken from the system folder
// only: the program imports nothing that Windows would look for beside it
// first. It brings the tooltips and the subclassing of windows the program
// did not make itself (push buttons, edit controls).

#include <windows.h>
#include <commctrl.h>

namespace win32 {

struct CommonControls {
    // Looked up in the library (none: all null).
    explicit CommonControls(HMODULE library);
    decltype(&InitCommonControlsEx) initCommonControlsEx = nullptr;
    decltype(&SetWindowSubclass) setWindowSubclass = nullptr;
    decltype(&DefSubclassProc) defSubclassProc = nullptr;
    decltype(&RemoveWindowSubclass) removeWindowSubclass = nullptr;

    // Whether windows can be subclassed: all three functions are there.
    bool subclassing() const { return setWindowSubclass && defSubclassProc && removeWindowSubclass; }
};

// The library's functions the program uses, loaded on first use and kept
// for as long as the program runs; each null where Windows lacks it.
const CommonControls& commonControls();

// Registers the classes of the common controls the window uses (the
// tooltips). Without the library their windows are refused later, and a
// message box says so.
void initialiseCommonControls();

}  // namespace win32
