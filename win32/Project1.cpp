// The presentation on Windows: one window, built into the program; it takes
// no arguments and reads nothing.

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "win32/Unit1.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The Windows Imaging Component decodes the JPEG pictures.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&commonControls);

    int status = 0;
    {
        win32::TForm1 Form1(instance, win32::Scaling::ofScreen());
        Form1.Show();
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (!Form1.handleKey(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            Form1.followFocus();
        }
        status = int(message.wParam);
    }
    CoUninitialize();
    return status;
}
