#pragma once
// One control of the layout, or the client area, as the COM object a
// screen reader holds (IAccessible). Each object asked for the list of its
// children hands out a new enumerator with a place of its own.

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <cstddef>
#include <memory>

namespace win32 {

class ReaderTree;

// A new object for the control of layout row `row`, or the client area for
// layout::noControl, with one reference for the caller; null when there is
// no memory left for it. It reads `tree` for as long as the tree is
// present, and answers CO_E_OBJNOTCONNECTED after.
IAccessible* newAccessibleObject(std::shared_ptr<ReaderTree*> tree, std::size_t row);

}  // namespace win32
