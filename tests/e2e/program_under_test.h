#pragma once
// Which build of the program an end-to-end test drives, and how its windows
// are found: the Linux program by its process, or the Windows program under
// Wine (compiled with PROJECT1_WINDOWS_EXE) by the windows' titles, which
// leave out the application's window that only carries the task bar button.
// `wine` becomes the Windows program in the process the test starts, so both
// are seen resting through that process.

#include <QProcess>
#include <QTest>

#include "event_loop.h"
#include "x_display.h"

namespace programUnderTest {

inline const QString caption = QStringLiteral("Projekttag - Deutsche Siedler in Deutsch-Quelvarien - Geschichte LK");

#ifdef PROJECT1_WINDOWS_EXE
constexpr bool underWine = true;
#else
constexpr bool underWine = false;
#endif

inline void start(QProcess& process)
{
#ifdef PROJECT1_WINDOWS_EXE
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), QStringLiteral(PROJECT1_WINE_PREFIX));
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    process.setProcessEnvironment(environment);
    process.setProgram(QStringLiteral("wine"));
    process.setArguments({QStringLiteral(PROJECT1_WINDOWS_EXE)});
#else
    process.setProgram(QStringLiteral(PROJECT1_PATH));
#endif
    process.start();
}

// The program's managed windows: the main window and any message box. Under
// Wine, the application's own window of no size, which only gives the task
// bar its button, is not one of them.
inline QList<Window> windows(XDisplay& x, const QProcess& process)
{
#ifdef PROJECT1_WINDOWS_EXE
    Q_UNUSED(process);
    QList<Window> found;
    for (const Window window : x.managedWindows()) {
        const QString title = x.title(window);
        if (title == caption || title == QLatin1String("Confirm") || title == QLatin1String("Information"))
            found << window;
    }
    return found;
#else
    return x.windowsOfProcess(process.processId());
#endif
}

// Waits until the program has done everything it was sent (event_loop.h),
// the Linux program resting in Qt's event loop, the Windows program in
// GetMessage() under Wine.
inline bool settled(XDisplay& x, Window window, const QProcess& process, int timeoutMs)
{
    return eventLoop::settled(x, window, process.processId(), timeoutMs);
}

// Under Wine, the application's window that gives the task bar its button
// and title (0 if there is none).
inline Window applicationWindow(XDisplay& x)
{
    for (const Window window : x.managedWindows())
        if (x.title(window) == QLatin1String("Deutsche Siedler in Deutsch-Quelvarien"))
            return window;
    return 0;
}

// Waits until the program shows exactly one window in the normal state, in
// its frame, and returns it (0 after the timeout).
inline Window waitForMainWindow(XDisplay& x, const QProcess& process, int timeoutMs)
{
    Window found = 0;
    const bool shown = QTest::qWaitFor(
        [&] {
            const QList<Window> all = windows(x, process);
            if (all.size() == 1 && x.wmState(all.front()) == XDisplay::Normal && !x.frameExtents(all.front()).isEmpty())
                found = all.front();
            return found != 0;
        },
        timeoutMs);
    return shown ? found : 0;
}

}  // namespace programUnderTest
