// A library that announces itself as it is loaded: put beside the program
// under the name of one of Windows' own (comctl32.dll, uxtheme.dll,
// windowscodecs.dll), it leaves a file named after itself with ".loaded"
// added and ends the process that loaded it with the status 71, which no
// run of the program ends with. It exports what the program once imported
// from the common controls, so that a program importing it gets as far as
// loading it.

#include <windows.h>

extern "C" __declspec(dllexport) BOOL WINAPI InitCommonControlsEx(const void*)
{
    return TRUE;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, void*)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    wchar_t path[MAX_PATH + 8]{};
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        lstrcatW(path, L".loaded");
        HANDLE marker = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (marker != INVALID_HANDLE_VALUE)
            CloseHandle(marker);
    }
    ExitProcess(71);
}
