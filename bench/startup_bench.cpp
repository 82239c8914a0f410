// Start-up and reaction of the presentation on a real X display, against a
// minimal Qt window of the same size started the same way, alternating, in
// the same run:
//   - time from starting the process to the first complete frame (for the
//     presentation: the home screen with its flag drawn), and the peak
//     memory (VmHWM) at that moment;
//   - for the presentation, time from releasing the mouse button on
//     "Verteilung" to the frame that shows the distribution screen.
// Prints the medians and the ratio. Run it through bench/run.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "tests/e2e/x_display.h"

namespace {

constexpr int runs = 10;
constexpr int timeoutMs = 10000;
constexpr int menuBarHeight = 19;
const QColor cream(255, 251, 240);

struct Sample {
    double startMs = 0;
    long peakKb = 0;
    double clickMs = 0;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

long peakMemoryKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Polls until `done` holds; the milliseconds since `clock` started, or -1.
double timeUntil(const QElapsedTimer& clock, const std::function<bool()>& done)
{
    while (clock.elapsed() < timeoutMs) {
        if (done())
            return double(clock.nsecsElapsed()) / 1e6;
        QThread::usleep(500);
    }
    return -1;
}

QColor pixelAt(XDisplay& x, QPoint point)
{
    return x.grab(QRect(point, QSize(1, 1))).pixelColor(0, 0);
}

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// One start of `program`; `firstFrame` says whether the window at its
// client origin shows its first complete frame.
Sample measure(XDisplay& x, const QString& program, const std::function<bool(QPoint)>& firstFrame, bool click)
{
    Sample sample;
    QProcess process;
    process.setProgram(program);
    QElapsedTimer clock;
    clock.start();
    process.start();
    process.waitForStarted(timeoutMs);
    Window window = 0;
    sample.startMs = timeUntil(clock, [&] {
        if (!window) {
            const QList<Window> windows = x.windowsOfProcess(process.processId());
            window = windows.isEmpty() ? 0 : windows.front();
        }
        return window && firstFrame(x.clientOrigin(window));
    });
    sample.peakKb = peakMemoryKb(process.processId());
    if (click && sample.startMs >= 0) {
        QThread::msleep(300);  // let the window manager settle the frame
        const QPoint area = x.clientOrigin(window) + QPoint(0, menuBarHeight);
        x.moveMouse(area + QPoint(768, 452));
        x.pressButton(1, true);
        QThread::msleep(50);
        // A button clicks when it is released: the time runs from there.
        QElapsedTimer reaction;
        reaction.start();
        x.pressButton(1, false);
        sample.clickMs = timeUntil(reaction, [&] { return pixelAt(x, area + QPoint(120, 316)) == cream; });
    }
    process.kill();
    process.waitForFinished(timeoutMs);
    return sample;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    XDisplay x;
    if (!x.isOpen()) {
        std::fprintf(stderr, "startup_bench: no X display (run it through bench/run)\n");
        return 1;
    }
    const QString presentation = QStringLiteral(PROJECT1_PATH);
    const QString minimal = QStringLiteral(MINIMAL_WINDOW_PATH);

    // The presentation's home screen is complete once the flag (dark top
    // stripe) and the ellipse's grey show under the menu bar.
    const auto homeShown = [&](QPoint origin) {
        const QPoint area = origin + QPoint(0, menuBarHeight);
        return near(pixelAt(x, area + QPoint(420, 70)), QColor(16, 16, 16))
            && pixelAt(x, area + QPoint(200, 316)) == QColor(212, 208, 200);
    };
    const auto creamShown = [&](QPoint origin) { return pixelAt(x, origin + QPoint(10, 10)) == cream; };

    std::vector<double> ours, floor, clicks;
    std::vector<double> oursKb, floorKb;
    for (int run = 0; run < runs; ++run) {
        const Sample a = measure(x, presentation, homeShown, true);
        const Sample b = measure(x, minimal, creamShown, false);
        if (a.startMs < 0 || b.startMs < 0 || a.clickMs < 0) {
            std::fprintf(stderr, "startup_bench: a window did not show in time (run %d)\n", run + 1);
            return 1;
        }
        ours.push_back(a.startMs);
        floor.push_back(b.startMs);
        clicks.push_back(a.clickMs);
        oursKb.push_back(double(a.peakKb));
        floorKb.push_back(double(b.peakKb));
    }
    std::printf("%d runs each, alternating, medians\n", runs);
    std::printf("first frame:    presentation %7.1f ms   minimal window %7.1f ms   ratio %.2f\n", median(ours),
                median(floor), median(ours) / median(floor));
    std::printf("peak memory:    presentation %7.0f kB   minimal window %7.0f kB   ratio %.2f\n", median(oursKb),
                median(floorKb), median(oursKb) / median(floorKb));
    std::printf("click to frame: presentation %7.1f ms (\"Verteilung\" until the topic screen shows)\n",
                median(clicks));
    return 0;
}
