// The presentation: one window, built into the program; it takes no
// arguments and reads nothing.

#include <QApplication>

#include "Unit1.h"
#include "controls/look.h"
#include "layout/window.h"

int main(int, char**)
{
    // The application object gets the program's name only, never the command line.
    static char programName[] = "Project1";
    static char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    // The menu bar belongs to the window, also on desktops that gather the
    // programs' menus in a bar of their own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argumentCount, arguments);

    QApplication::setApplicationName(controls::textOf(layout::form.applicationTitle));
    QApplication::setApplicationVersion(controls::textOf(layout::form.version));
    QGuiApplication::setDesktopFileName(QStringLiteral(PROJECT1_APP_ID));
    controls::applyClassicLook(application);

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
