// Waits until a started program has come up and rests in its event loop
// (event_loop.h), for the shell scripts among the tests.
//
//   wait_until_resting [--window] PID TIMEOUT_MS
//
// With --window it first waits for the program's window on the X display,
// then for the program to have painted it: a ping sent once the window is
// on screen comes after the display's request to paint it.
// Exits with 0 once the program rests, with 1 when it ended or did not get
// there in time, with 2 for a wrong call.

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>

#include "event_loop.h"
#include "x_display.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool window = arguments.removeAll(QStringLiteral("--window")) > 0;
    bool pidOk = false;
    bool timeoutOk = false;
    const qint64 pid = arguments.value(0).toLongLong(&pidOk);
    const int timeoutMs = arguments.value(1).toInt(&timeoutOk);
    if (arguments.size() != 2 || !pidOk || !timeoutOk || pid <= 0) {
        std::fprintf(stderr, "usage: wait_until_resting [--window] PID TIMEOUT_MS\n");
        return 2;
    }
    if (window) {
        XDisplay x;
        const Window shown = x.isOpen() ? x.waitForWindowOf(pid, timeoutMs) : 0;
        if (shown == 0 || !x.ping(shown, timeoutMs)) {
            std::fprintf(stderr, "wait_until_resting: no window of process %lld on the display\n", pid);
            return 1;
        }
    }
    const auto alive = [pid] { return ::kill(pid_t(pid), 0) == 0; };
    if (!QTest::qWaitFor([&] { return !alive() || eventLoop::resting(pid); }, timeoutMs) || !alive()) {
        std::fprintf(stderr, "wait_until_resting: process %lld %s\n", pid,
                     alive() ? "did not come to rest in time" : "has ended");
        return 1;
    }
    return 0;
}
