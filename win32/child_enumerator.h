#pragma once
// The children of an accessible object, one after the other (IEnumVARIANT),
// each as its own object. Every enumerator keeps its own place, so readers
// walking the same object at once do not move each other on.

#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <cstddef>
#include <memory>

namespace win32 {

class ReaderTree;

// A new enumerator of the children of `owner`, the object of row `row` in
// `tree`, at its start, with one reference for the caller; null when there
// is no memory left for it. It holds a reference to `owner`, which answers
// for it when asked for any interface but IEnumVARIANT.
IEnumVARIANT* newChildEnumerator(IAccessible* owner, std::shared_ptr<ReaderTree*> tree, std::size_t row);

}  // namespace win32
