// Finds a program's window on the X display by its title, for the shell
// scripts among the tests that start a program some other way than as their
// own child (through a shortcut, say).
//
//   window_by_title [--close] TITLE TIMEOUT_MS
//
// Waits until exactly one window managed by the window manager has the
// title, in the normal state and in its frame, and has been painted (a ping
// sent once it is on screen comes after the display's request to paint it),
// then prints the number of the process that shows it (_NET_WM_PID). With
// --close it then asks the window manager to close the window, as a task
// bar does, and waits until the process has ended.
// Exits with 0 when all of that happened, with 1 when it did not in time,
// with 2 for a wrong call.

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <cstdio>

#include "x_display.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool close = arguments.removeAll(QStringLiteral("--close")) > 0;
    bool timeoutOk = false;
    const QString title = arguments.value(0);
    const int timeoutMs = arguments.value(1).toInt(&timeoutOk);
    if (arguments.size() != 2 || title.isEmpty() || !timeoutOk) {
        std::fprintf(stderr, "usage: window_by_title [--close] TITLE TIMEOUT_MS\n");
        return 2;
    }
    XDisplay x;
    if (!x.isOpen()) {
        std::fprintf(stderr, "window_by_title: no X display\n");
        return 1;
    }
    const auto titled = [&] {
        QList<Window> windows = x.managedWindows();
        windows.removeIf([&](Window window) { return x.title(window) != title; });
        return windows;
    };
    const Window window = x.waitForOnlyWindow(titled, timeoutMs);
    const QList<long> owner = window ? x.cardinals(window, "_NET_WM_PID") : QList<long>();
    if (window == 0 || owner.isEmpty() || !x.ping(window, timeoutMs)) {
        std::fprintf(stderr, "window_by_title: no window titled \"%s\" on the display\n", qPrintable(title));
        return 1;
    }
    const long pid = owner.front();
    std::printf("%ld\n", pid);
    std::fflush(stdout);
    if (!close)
        return 0;

    x.sendToWindowManager(window, "_NET_CLOSE_WINDOW");
    if (!QTest::qWaitFor([pid] { return ::kill(pid_t(pid), 0) != 0; }, timeoutMs)) {
        std::fprintf(stderr, "window_by_title: process %ld did not end when its window was closed\n", pid);
        return 1;
    }
    return 0;
}
