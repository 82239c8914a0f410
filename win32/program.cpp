#include "program.h"

#include <commctrl.h>

#include <cstdlib>

#include "TApplication.h"
#include "Unit1.h"
#include "com.h"
#include "layout/window.h"
#include "text.h"

namespace win32 {

int runProgram(HINSTANCE instance)
{
    // The Windows Imaging Component decodes the JPEG pictures.
    const ComApartment com;
    if (!com)
        return EXIT_FAILURE;
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&commonControls);
    try {
        TApplication Application(instance);
        Application.setTitle(layout::form.applicationTitle);
        TForm1 Form1(instance, Application.handle(), Scaling::ofScreen());
        return Application.Run(Form1);
    } catch (const WindowsFailure& failure) {
        // Told once the program's windows are gone.
        MessageBoxW(nullptr, failure.message().c_str(), wide(layout::form.applicationTitle).c_str(),
                    MB_OK | MB_ICONERROR);
        return EXIT_FAILURE;
    }
}

}  // namespace win32
