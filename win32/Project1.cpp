// The presentation on Windows: one window, built into the program; it takes
// no arguments and reads nothing.

#include <windows.h>

#include "program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    return win32::runProgram(instance);
}
