#pragma once
// The presentation from start to end, as the program's entry runs it.

#include <windows.h>

namespace win32 {

// Shows the presentation and runs it until its window is closed; the exit
// status. When Windows refuses a window or a window class, a message box
// says which and why, and the status is not 0.
int runProgram(HINSTANCE instance);

}  // namespace win32
