// The presentation on Windows: one window, built into the program; it takes
// no arguments and reads nothing.

#include <windows.h>
#include <commctrl.h>

#include "layout/window.h"
#include "TApplication.h"
#include "com.h"
#include "Unit1.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The Windows Imaging Component decodes the JPEG pictures.
    const win32::ComApartment com;
    if (!com)
        return 1;
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&commonControls);

    int status = 0;
    {
        win32::TApplication Application(instance);
        Application.setTitle(layout::form.applicationTitle);
        win32::TForm1 Form1(instance, Application.handle(), win32::Scaling::ofScreen());
        status = Application.Run(Form1);
    }
    return status;
}
