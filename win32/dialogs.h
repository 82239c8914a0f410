#pragma once
// Message boxes: the system's own boxes, with the titles, texts, icons and
// buttons of the layout's boxes, centred on the screen.

#include <windows.h>

// The layout's MessageBox below, not the system's other name for MessageBoxW.
#undef MessageBox

#include "layout/boxes.h"

namespace win32 {

// Shows the box over `owner`, a window of this program, until it is
// answered. Enter answers the box's default button; Escape and the box's
// close button its escape button.
layout::BoxAnswer showBox(HWND owner, const layout::MessageBox& box);

}  // namespace win32
