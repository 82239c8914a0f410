/*
 * Finds four comctl32 functions by name at run time and shares them through one table, filled on
 * the first call to commonControls().
 */
#include "common_controls.h"

#include "system_library.h"

namespace win32 {

CommonControls::CommonControls(HMODULE library)
    : initCommonControlsEx(lookUp<decltype(&InitCommonControlsEx)>(library, "InitCommonControlsEx")),
      setWindowSubclass(lookUp<decltype(&SetWindowSubclass)>(library, "SetWindowSubclass")),
      defSubclassProc(lookUp<decltype(&DefSubclassProc)>(library, "DefSubclassProc")),
      removeWindowSubclass(lookUp<decltype(&RemoveWindowSubclass)>(library, "RemoveWindowSubclass"))
{
}

const CommonControls& commonControls()
{
    // A local static is built once, even when two threads get here together.
    static const CommonControls functions(systemLibrary(L"comctl32.dll"));
    return functions;
}

void initialiseCommonControls()
{
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    // Where the function was not found, registration is skipped without an error.
    if (const auto initialise = commonControls().initCommonControlsEx)
        initialise(&classes);
}

}  // namespace win32
