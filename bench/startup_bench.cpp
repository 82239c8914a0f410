// Start-up and reaction of the presentation on a real X display, against a
// minimal Qt Widgets window of the same size with one label, started the same
// way, alternating, in the same run:
//   - time from starting the process to the first complete frame (for the
//     presentation: the home screen with its flag and diagram drawn), read
//     off the window's pixels, and the peak memory (VmHWM) at that moment;
//   - for the presentation, time from releasing the mouse button on
//     "Verteilung" to the frame that shows the distribution screen, and from
//     releasing it on map "1" to the frame that shows the map.
// Prints the medians, the ratios and whether each target is met. Run it
// through bench/run.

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

#include "tests/e2e/program_window.h"
#include "tests/e2e/x_display.h"

namespace {

constexpr int runs = 20;
constexpr int timeoutMs = 10000;
using programWindow::cream;
using programWindow::menuBarHeight;

struct Sample {
    double startMs = 0;
    long peakKb = 0;
    double topicMs = 0;
    double mapMs = 0;
};

// The targets: start-up at most 15 % slower than the minimal window, at most
// 10 MiB more memory, and a click answered within one frame at 60 Hz.
constexpr double startRatioTarget = 1.15;
constexpr long extraMemoryTargetKb = 10 * 1024;
constexpr double clickTargetMs = 16;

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

// Presses the left button at `point` and releases it; the milliseconds from
// the release (a button clicks when it is released) until `shown` holds, or -1.
double clickUntil(XDisplay& x, QPoint point, const std::function<bool()>& shown)
{
    x.moveMouse(point);
    x.pressButton(1, true);
    QThread::msleep(50);
    QElapsedTimer reaction;
    reaction.start();
    x.pressButton(1, false);
    return timeUntil(reaction, shown);
}

// One start of `program`; `firstFrame` says whether the window at its
// client origin shows its first complete frame. With `clicks`, the
// presentation is then driven to the distribution screen and map "1".
Sample measure(XDisplay& x, const QString& program, const std::function<bool(QPoint)>& firstFrame, bool clicks)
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
    if (clicks && sample.startMs >= 0) {
        QThread::msleep(300);  // let the window manager settle the frame
        const QPoint area = x.clientOrigin(window) + QPoint(0, menuBarHeight);
        // "Verteilung" on the home diagram; the distribution screen's cream
        // where the ellipse was.
        sample.topicMs = clickUntil(x, area + QPoint(768, 452),
                                    [&] { return pixelAt(x, area + QPoint(120, 316)) == cream; });
        // Map "1"; the map's panel puts a black frame around the picture,
        // and the picture's middle changes.
        const QPoint frame = area + QPoint(196, 20);
        const QPoint middle = area + QPoint(584, 316);
        const QColor before = pixelAt(x, middle);
        if (sample.topicMs >= 0)
            sample.mapMs = clickUntil(x, area + QPoint(52, 156), [&] {
                return pixelAt(x, frame) == QColor(0, 0, 0) && pixelAt(x, middle) != before;
            });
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

    std::vector<double> ours, floor, topics, maps;
    std::vector<double> oursKb, floorKb;
    for (int run = 0; run < runs; ++run) {
        const Sample a = measure(x, presentation, homeShown, true);
        const Sample b = measure(x, minimal, creamShown, false);
        if (a.startMs < 0 || b.startMs < 0 || a.topicMs < 0 || a.mapMs < 0) {
            std::fprintf(stderr, "startup_bench: a window or screen did not show in time (run %d)\n", run + 1);
            return 1;
        }
        ours.push_back(a.startMs);
        floor.push_back(b.startMs);
        topics.push_back(a.topicMs);
        maps.push_back(a.mapMs);
        oursKb.push_back(double(a.peakKb));
        floorKb.push_back(double(b.peakKb));
    }
    const double startRatio = median(ours) / median(floor);
    const double extraKb = median(oursKb) - median(floorKb);
    const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    std::printf("%d runs each, alternating, medians\n", runs);
    std::printf("first frame:    presentation %7.1f ms   minimal window %7.1f ms   ratio %.2f   (target <= %.2f: %s)\n",
                median(ours), median(floor), startRatio, startRatioTarget, verdict(startRatio <= startRatioTarget));
    std::printf("peak memory:    presentation %7.0f kB   minimal window %7.0f kB   ratio %.2f, %+.0f kB   "
                "(target <= %+ld kB: %s)\n",
                median(oursKb), median(floorKb), median(oursKb) / median(floorKb), extraKb, extraMemoryTargetKb,
                verdict(extraKb <= double(extraMemoryTargetKb)));
    std::printf("click to frame: \"Verteilung\" %5.1f ms, map \"1\" %5.1f ms   (target <= %.0f ms: %s)\n",
                median(topics), median(maps), clickTargetMs,
                verdict(median(topics) <= clickTargetMs && median(maps) <= clickTargetMs));
    return 0;
}
