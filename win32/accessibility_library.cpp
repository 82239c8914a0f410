/*
 * Looks both functions up by name once, on the first oleacc() call; later calls share that result,
 * null entries included.
 */
#include "accessibility_library.h"

#include "system_library.h"

namespace win32 {

Oleacc::Oleacc(HMODULE library)
    : lresultFromObject(lookUp<decltype(&LresultFromObject)>(library, "LresultFromObject")),
      createStdAccessibleObject(lookUp<decltype(&CreateStdAccessibleObject)>(library, "CreateStdAccessibleObject"))
{
}

const Oleacc& oleacc()
{
    static const Oleacc functions(systemLibrary(L"oleacc.dll"));
    return functions;
}

}  // namespace win32
