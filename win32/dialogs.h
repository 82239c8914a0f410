#pragma once
// The two message boxes of "Exit": the system's own boxes, with the
// program's titles, texts and buttons, centred on the screen.

#include <windows.h>

#include <string_view>

namespace win32 {

// "Confirm", question icon: "&Yes" (the default button) or "&No" (also
// Escape and the box's close button). True for "&Yes".
bool askToEnd(HWND owner, std::string_view question);

// "Information", information icon, one "OK" button.
void tellAbout(HWND owner, std::string_view notice);

}  // namespace win32
