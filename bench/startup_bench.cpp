// Start-up, memory and reaction of the presentation on a real X display,
// against a minimal Qt Widgets window of the same size with one label,
// started the same way, alternating, in the same run, at one scale
// (QT_SCALE_FACTOR for both programs):
//   - time from starting the process to the first complete frame (for the
//     presentation: the home screen with its flag and diagram drawn), read
//     off the window's pixels, and the peak memory (VmHWM) at that moment;
//   - for the presentation, every click of a visit (bench/visit.h): from
//     releasing the mouse button on a button, or pressing the access key of
//     a menu item, to the frame that answers it;
//   - the peak memory once the visit has shown every screen and picture,
//     against the minimal window's once it rests;
//   - a screenful: the minimal window clicked, which turns all of its pixels
//     to another colour, from the release to the frame that shows it: what
//     Qt and the X server cost to answer a click by changing a whole window,
//     printed beside the presentation's clicks without a target.
// Prints every figure and whether each target is met. Run it through
// bench/run.
//
// With --wine, the same for the Windows build under Wine: Project1.exe
// against a minimal Win32 window of the same size (bench/win32), both in
// the Wine prefix FOLDER/wineprefix-bench, at 96 pixels per inch. Wine's
// timings are not Windows' own: the click times are given as parts of the
// minimal window's start-up, and memory is left out.
//
// With --against, another build of the presentation (an earlier one, say)
// is started and visited too, in every run right after this build's, and
// its first frame and clicks are printed beside this build's: the machine's
// speed, which drifts from one run to the next, then weighs on both alike.
//
//   startup_bench [--scale N] [--runs N] [--against PROGRAM]
//   startup_bench --wine FOLDER [--runs N]     (FOLDER: the Windows build)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "visit.h"
#include "layout/window.h"
#include "navigation/access_keys.h"
#include "event_loop.h"
#include "captions.h"
#include "palette.h"
#include "program_window.h"
#include "x_display.h"

namespace {

constexpr int timeoutMs = 10000;
using programWindow::clientArea;
using palette::cream;
using programWindow::menuBarHeight;
using navigation::ElementId;
using navigation::ScreenState;

// The targets: start-up at most 15 % slower than the minimal window; after a
// full visit at most 10 MiB more memory at scale 1 and 25 MiB at scale 2
// (the pictures are held at the screen's pixels); a click answered within
// one frame at 120 Hz.
constexpr double startRatioTarget = 1.15;
constexpr double clickTargetMs = 8.3;
long extraMemoryTargetKb(int scale)
{
    return (scale >= 2 ? 25 : 10) * 1024;
}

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

// Polls until `done` holds, every half millisecond (more often, the polling
// and the X server answering it would take the processor from the program
// measured); the milliseconds since `clock` started, or -1.
double timeUntil(const QElapsedTimer& clock, const std::function<bool()>& done)
{
    while (clock.elapsed() < timeoutMs) {
        if (done())
            return double(clock.nsecsElapsed()) / 1e6;
        QThread::usleep(500);
    }
    return -1;
}

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// How a program is started, and how its window is told from others.
struct Launch {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
    QString title;  // the window's title; empty: the process's only window
};

// A program started for one measurement, ended when this goes.
class Started {
public:
    explicit Started(const Launch& launch)
    {
        process_.setProcessEnvironment(launch.environment);
        process_.setProgram(launch.program);
        process_.setArguments(launch.arguments);
        clock_.start();
        process_.start();
        process_.waitForStarted(timeoutMs);
    }
    ~Started()
    {
        process_.kill();
        process_.waitForFinished(timeoutMs);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    qint64 pid() const { return process_.processId(); }
    const QElapsedTimer& clock() const { return clock_; }

private:
    QProcess process_;
    QElapsedTimer clock_;
};

// Under Wine, one Wine server for the whole run, kept running between the
// programs' starts as Windows' own services are, and ended with the run.
class WineServer {
public:
    explicit WineServer(const QProcessEnvironment& environment) : environment_(environment) { run({"-p"}); }
    ~WineServer() { run({"-k"}); }
    WineServer(const WineServer&) = delete;
    WineServer& operator=(const WineServer&) = delete;

private:
    void run(const QStringList& arguments) const
    {
        QProcess server;
        server.setProcessEnvironment(environment_);
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(QStringLiteral("wineserver"), arguments);
        server.waitForFinished(timeoutMs);
    }
    QProcessEnvironment environment_;
};

// A program's window on the screen, at the scale it was started with:
// points of its client area (under the menu bar), in the layout's pixels,
// become pixels of the screen.
struct View {
    XDisplay& x;
    qint64 pid = 0;
    Window window = 0;
    int scale = 1;
    QPoint origin;  // the client area's top-left corner on the screen

    QPoint onScreen(QPoint point) const { return origin + point * scale; }
    QColor colourAt(QPoint point) const { return pixelAt(point * scale); }
    // A pixel at an offset from the client area's corner, in the screen's pixels.
    QColor pixelAt(QPoint offset) const { return x.grab(QRect(origin + offset, QSize(1, 1))).pixelColor(0, 0); }
    // The window manager and then the program have done all they were given
    // to do. The manager comes first: it catches a press on the window to
    // raise and focus it, and passes it on only once it has seen it.
    bool settle() const
    {
        return x.syncWithWindowManager(window, timeoutMs) && eventLoop::settled(x, window, pid, timeoutMs);
    }
    // Once the first frame is there: settled where the window stays.
    bool place()
    {
        if (!settle())
            return false;
        origin = x.clientOrigin(window) + QPoint(0, menuBarHeight * scale);
        return true;
    }
};

// Waits for the process's window and its first complete frame; the
// milliseconds since the start, or -1.
double firstFrame(View& view, const Started& program, const QString& title,
                  const std::function<bool(const View&)>& complete)
{
    view.pid = program.pid();
    return timeUntil(program.clock(), [&] {
        if (!view.window) {
            for (const Window window : view.x.windowsOfProcess(view.pid))
                if (title.isEmpty() || view.x.title(window) == title) {
                    view.window = window;
                    break;
                }
        }
        if (!view.window)
            return false;
        view.origin = view.x.clientOrigin(view.window) + QPoint(0, menuBarHeight * view.scale);
        return complete(view);
    });
}

// ---- The visit -------------------------------------------------------------

// A pixel that shows whether the frame answering a click is there: its
// offset from the client area's top-left corner in the screen's pixels, and
// the colour it shows then.
struct Probe {
    QPoint offset;
    QColor colour;
};

struct Step {
    std::string_view name;
    int occurrence = 1;  // 1: the first time, 2: again, ...
    QString label;
    QString menuKey, itemKey;  // a menu command's access keys; empty for buttons
    QPoint button;             // a button's middle, where it is clicked
    std::vector<QRect> places;  // where the answer shows, in the layout's pixels
    std::vector<Probe> probes;  // found by the calibrating run
};

QString accessKey(const std::string& withMark)
{
    const auto mark = withMark.find('&');
    return QString::fromUtf8(withMark.substr(mark + 1, 1)).toLower();
}

// Where the frame answering a step shows: the place, before and after, of
// each control that came on screen, left it, changed whether it takes input
// or moved, without its container doing the same. The clicked button itself
// repaints anyway and does not count.
std::vector<QRect> placesOfChange(const ScreenState& before, const ScreenState& after, std::string_view clicked)
{
    std::vector<QRect> places;
    const QRect client(QPoint(), clientArea);
    const auto changes = [&](std::size_t row) {
        const ElementId e = ElementId::atRow(row);
        return before.onScreen(e) != after.onScreen(e) || before.takesInput(e) != after.takesInput(e)
            || before.left(e) != after.left(e) || before.width(e) != after.width(e);
    };
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        const ElementId element = ElementId::atRow(row);
        const std::size_t parentRow = layout::parentOf(row);
        if (element.name() == clicked || !changes(row) || (parentRow != layout::noControl && changes(parentRow)))
            continue;
        for (const ScreenState* state : {&before, &after}) {
            const QRect place = programWindow::placeOf(element.name(), *state) & client;
            if (state->onScreen(element) && !place.isEmpty() && std::ranges::find(places, place) == places.end())
                places.push_back(place);
        }
    }
    return places;
}

std::vector<Step> plannedSteps()
{
    std::vector<Step> steps;
    std::map<std::string_view, int> seen;
    ScreenState state;
    for (const std::string_view name : visit::path) {
        Step step;
        step.name = name;
        step.occurrence = ++seen[name];
        const ScreenState before = state;
        const visit::MenuPlace place = visit::menuPlaceOf(name);
        QString what;
        if (place.menu) {
            std::vector<std::string_view> titles, items;
            for (const layout::Menu& menu : layout::mainMenu)
                titles.push_back(menu.caption);
            for (const layout::MenuItem& item : place.menu->items)
                items.push_back(item.caption);
            step.menuKey = accessKey(navigation::withAccessKeys(titles)[std::size_t(place.menu - layout::mainMenu)]);
            step.itemKey = accessKey(navigation::withAccessKeys(items)[place.item]);
            what = QStringLiteral("menu \"%1\"").arg(QString::fromUtf8(place.menu->items[place.item].caption));
            state.choose(name);
        } else {
            const ElementId button = ElementId::atRow(layout::findControl(name));
            step.button = programWindow::centreOf(name, state);
            what = QStringLiteral("%1 \"%2\"").arg(QString::fromUtf8(name), QString::fromUtf8(state.caption(button)));
            state.click(button);
        }
        static const char* const times[] = {"", "first", "again", "3rd time"};
        step.label = QStringLiteral("%1 %2").arg(what, QString::fromLatin1(times[std::min(step.occurrence, 3)]));
        step.places = placesOfChange(before, state, name);
        steps.push_back(step);
    }
    return steps;
}

// Gets the step ready to happen with one more input event: the pointer
// pressed on the button, or the menu open. False if the program did not
// settle.
bool prepare(const View& view, const Step& step)
{
    if (step.menuKey.isEmpty()) {
        view.x.moveMouse(view.onScreen(step.button));
        if (!view.settle())
            return false;
        view.x.pressButton(1, true);
    } else {
        view.x.pressKeys({QStringLiteral("Alt_L"), step.menuKey});
        if (!QTest::qWaitFor([&] { return view.x.menuShownBy(view.pid); }, timeoutMs))
            return false;
    }
    return view.settle();
}

// The event the step happens on: the button released, or the item's key
// pressed. Afterwards, finish() releases the key.
void trigger(const View& view, const Step& step)
{
    if (step.menuKey.isEmpty())
        view.x.pressButton(1, false);
    else
        view.x.key(step.itemKey, true);
}

void finish(const View& view, const Step& step)
{
    if (!step.menuKey.isEmpty())
        view.x.key(step.itemKey, false);
}

// The pixels of a step's places that it changes, and not already by the
// press or the open menu (which covers what lies beneath until it closes):
// in each place the one nearest its middle, the top-most and the
// bottom-most, four at the most, with the colour each changes to.
std::vector<Probe> probesOf(const Step& step, int scale, const QImage& before, const QImage& prepared,
                            const QImage& after)
{
    std::vector<Probe> probes;
    const auto add = [&](QPoint offset) {
        if (probes.size() < 4 && std::ranges::none_of(probes, [&](const Probe& p) { return p.offset == offset; }))
            probes.push_back({offset, after.pixelColor(offset)});
    };
    for (const QRect& place : step.places) {
        const QRect pixels(place.topLeft() * scale, place.size() * scale);
        std::vector<QPoint> changed;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y) && prepared.pixel(x, y) == before.pixel(x, y))
                    changed.emplace_back(x, y);
        if (changed.empty())
            continue;
        const QPoint middle = pixels.center();
        add(*std::ranges::min_element(changed, {}, [&](QPoint p) { return (p - middle).manhattanLength(); }));
        add(changed.front());
        add(changed.back());
    }
    return probes;
}

// Runs the visit once, untimed, reading the whole client area around each
// step, and finds each step's probes.
bool calibrate(View& view, std::vector<Step>& steps)
{
    if (!view.place())
        return false;
    const auto clientPixels = [&] { return view.x.grab(QRect(view.origin, clientArea * view.scale)); };
    for (Step& step : steps) {
        const QImage before = clientPixels();
        if (!prepare(view, step))
            return false;
        const QImage prepared = clientPixels();
        trigger(view, step);
        finish(view, step);
        if (!view.settle())
            return false;
        step.probes = probesOf(step, view.scale, before, prepared, clientPixels());
        if (step.probes.empty()) {
            std::fprintf(stderr, "startup_bench: %s changes nothing where the layout says it should\n",
                         qPrintable(step.label));
            return false;
        }
    }
    return true;
}

// The milliseconds from each step's event to the frame that answers it;
// empty if the program did not answer.
std::vector<double> timeVisit(View& view, const std::vector<Step>& steps)
{
    std::vector<double> times;
    if (!view.place())
        return {};
    for (const Step& step : steps) {
        if (!prepare(view, step))
            return {};
        QElapsedTimer clock;
        clock.start();
        trigger(view, step);
        const double ms = timeUntil(
            clock,
            [&] {
                return std::ranges::all_of(step.probes,
                                           [&](const Probe& probe) { return view.pixelAt(probe.offset) == probe.colour; });
            });
        finish(view, step);
        if (ms < 0) {
            std::fprintf(stderr, "startup_bench: no frame answered %s\n", qPrintable(step.label));
            return {};
        }
        times.push_back(ms);
        if (!view.settle())
            return {};
    }
    return times;
}

// The minimal window's clicks in each run.
constexpr int screenfulClicks = 10;

// Clicks the minimal window, which answers by turning the whole window to
// its other colour: the milliseconds from the release to the frame that
// shows it, or -1. The window has no menu bar: its top-left corner lies the
// menu bar's height above the presentation's client area.
double timeScreenful(const View& view)
{
    const QPoint corner(10, 10 - menuBarHeight);
    view.x.moveMouse(view.onScreen({100, 100}));
    if (!view.settle())
        return -1;
    view.x.pressButton(1, true);
    if (!view.settle())
        return -1;
    const QColor before = view.colourAt(corner);
    QElapsedTimer clock;
    clock.start();
    view.x.pressButton(1, false);
    const double ms = timeUntil(clock, [&] { return view.colourAt(corner) != before; });
    return ms >= 0 && view.settle() ? ms : -1;
}

// ---- Running and reporting ---------------------------------------------------

struct Options {
    int scale = 1;
    int runs = 20;
    QString wineFolder;  // the Windows build, run under Wine; empty: the Linux build
    QString against;     // another build of the presentation, compared with this one
};

Options parse(const QStringList& arguments)
{
    Options options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--scale"))
            options.scale = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--runs"))
            options.runs = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--wine"))
            options.wineFolder = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--against"))
            options.against = arguments[i + 1];
    }
    return options;
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// What one start of each program gave, over all runs.
struct Figures {
    std::vector<double> ours, floor;                   // milliseconds to the first frame
    std::vector<double> oursStartKb, oursVisitKb, floorKb;  // peak memory
    std::vector<std::vector<double>> clicks;           // per step, milliseconds
    std::vector<double> screenful;                     // the minimal window's clicks, milliseconds
    std::vector<double> othersStart;                   // the build compared with, if any
    std::vector<std::vector<double>> othersClicks;
};

struct ClickSummary {
    std::vector<double> perStep;  // each step's median
    double slowest = 0;           // the slowest single click of all runs
    std::size_t worst = 0;        // the step with the highest median
};

ClickSummary summarise(const std::vector<std::vector<double>>& clicks)
{
    ClickSummary summary;
    for (const std::vector<double>& times : clicks) {
        summary.perStep.push_back(median(times));
        summary.slowest = std::max(summary.slowest, *std::ranges::max_element(times));
    }
    summary.worst = std::size_t(std::ranges::max_element(summary.perStep) - summary.perStep.begin());
    return summary;
}

void reportLinux(const Figures& f, const std::vector<Step>& steps, int scale, QSize screen, int runs)
{
    std::printf("scale %d (QT_SCALE_FACTOR=%d), screen %d x %d, %d runs each, alternating, medians\n", scale, scale,
                screen.width(), screen.height(), runs);
    const double startRatio = median(f.ours) / median(f.floor);
    std::printf("first frame:     presentation %7.1f ms   minimal window %7.1f ms   ratio %.2f   (target <= %.2f: %s)\n",
                median(f.ours), median(f.floor), startRatio, startRatioTarget, verdict(startRatio <= startRatioTarget));
    std::printf("peak memory:     presentation %7.0f kB at the first frame, %7.0f kB after the visit\n",
                median(f.oursStartKb), median(f.oursVisitKb));
    const double extraKb = median(f.oursVisitKb) - median(f.floorKb);
    std::printf("                 minimal window %7.0f kB   after the visit %+.0f kB   (target <= %+ld kB: %s)\n",
                median(f.floorKb), extraKb, extraMemoryTargetKb(scale),
                verdict(extraKb <= double(extraMemoryTargetKb(scale))));

    const ClickSummary c = summarise(f.clicks);
    std::printf("click to frame:  %zu clicks, median %.1f ms, worst %s %.1f ms   (target <= %.1f ms: %s)\n",
                steps.size(), median(c.perStep), qPrintable(steps[c.worst].label), c.perStep[c.worst], clickTargetMs,
                verdict(c.perStep[c.worst] <= clickTargetMs));
    std::printf("                 slowest single click of all runs %.1f ms\n", c.slowest);
    // The same figures as the Windows build's under Wine are given, for comparing them.
    std::printf("                 as parts of the minimal window's start-up: median %.3f, worst %.3f\n",
                median(c.perStep) / median(f.floor), c.perStep[c.worst] / median(f.floor));
    std::printf("a screenful:     the minimal window's click changing all of it, median %.1f ms, slowest %.1f ms"
                " (%zu clicks)   (no target)\n",
                median(f.screenful), *std::ranges::max_element(f.screenful), f.screenful.size());
    std::printf("each click, median and slowest of the runs:\n");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QByteArray label = steps[i].label.leftJustified(50).toUtf8();
        std::printf("  %s %6.1f ms %6.1f ms\n", label.constData(), c.perStep[i],
                    *std::ranges::max_element(f.clicks[i]));
    }
}

// This build beside the one given with --against, from the same runs.
void reportAgainst(const Figures& f, const std::vector<Step>& steps, const QString& other)
{
    const auto over = [](const ClickSummary& s) {
        return std::ranges::count_if(s.perStep, [](double ms) { return ms > clickTargetMs; });
    };
    const ClickSummary ours = summarise(f.clicks);
    const ClickSummary theirs = summarise(f.othersClicks);
    std::printf("\nagainst %s, started and visited right after this build in each run:\n", qPrintable(other));
    std::printf("first frame:     this build %7.1f ms   the other %7.1f ms   minimal window %7.1f ms\n",
                median(f.ours), median(f.othersStart), median(f.floor));
    std::printf("click to frame:  this build median %.1f ms, worst %.1f ms, %td over %.1f ms\n", median(ours.perStep),
                ours.perStep[ours.worst], over(ours), clickTargetMs);
    std::printf("                 the other  median %.1f ms, worst %.1f ms, %td over %.1f ms\n", median(theirs.perStep),
                theirs.perStep[theirs.worst], over(theirs), clickTargetMs);
    std::printf("each click's median, this build and the other:\n");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QByteArray label = steps[i].label.leftJustified(50).toUtf8();
        std::printf("  %s %6.1f ms %6.1f ms %+6.1f ms\n", label.constData(), ours.perStep[i], theirs.perStep[i],
                    ours.perStep[i] - theirs.perStep[i]);
    }
}

// Under Wine, times only as ratios: a click as a part of the minimal
// window's start-up in the same run.
void reportWine(const Figures& f, const std::vector<Step>& steps, QSize screen, int runs, const QFileInfo& program)
{
    std::printf("Windows build under Wine, 96 pixels per inch, screen %d x %d, %d runs each, alternating, medians;\n"
                "times as ratios only (Wine's are not Windows' own)\n",
                screen.width(), screen.height(), runs);
    const double floorMs = median(f.floor);
    const double startRatio = median(f.ours) / floorMs;
    std::printf("first frame:     Project1.exe / minimal Win32 window   ratio %.2f   (target <= %.2f: %s)\n", startRatio,
                startRatioTarget, verdict(startRatio <= startRatioTarget));
    const ClickSummary c = summarise(f.clicks);
    std::printf("click to frame:  %zu clicks, as parts of the minimal window's start-up: median %.3f, worst %s %.3f\n",
                steps.size(), median(c.perStep) / floorMs, qPrintable(steps[c.worst].label),
                c.perStep[c.worst] / floorMs);
    std::printf("                 slowest single click of all runs %.3f\n", c.slowest / floorMs);
    std::printf("Project1.exe:    %lld bytes (%.0f KiB)\n", program.size(), double(program.size()) / 1024);
    std::printf("each click, median and slowest of the runs, as parts of the minimal window's start-up:\n");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QByteArray label = steps[i].label.leftJustified(50).toUtf8();
        std::printf("  %s %7.3f %7.3f\n", label.constData(), c.perStep[i] / floorMs,
                    *std::ranges::max_element(f.clicks[i]) / floorMs);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const Options options = parse(QCoreApplication::arguments());
    XDisplay x;
    if (!x.isOpen()) {
        std::fprintf(stderr, "startup_bench: no X display (run it through bench/run)\n");
        return 1;
    }
    const bool underWine = !options.wineFolder.isEmpty();
    const int scale = underWine ? 1 : options.scale;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    Launch presentation, minimal, other;
    std::unique_ptr<WineServer> wineServer;
    const QFileInfo windowsProgram(options.wineFolder + QStringLiteral("/Project1.exe"));
    if (underWine) {
        const QString folder = QFileInfo(options.wineFolder).absoluteFilePath();
        environment.insert(QStringLiteral("WINEPREFIX"), folder + QStringLiteral("/wineprefix-bench"));
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        wineServer = std::make_unique<WineServer>(environment);
        const QString wine = QStringLiteral("wine");
        presentation = {wine, {folder + QStringLiteral("/Project1.exe")}, environment,
                        captions::window};
        minimal = {wine, {folder + QStringLiteral("/bench/win32/minimal_window.exe")}, environment,
                   QStringLiteral("Minimal window")};
    } else {
        if (scale != 1)
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        presentation = {QStringLiteral(PROJECT1_PATH), {}, environment, {}};
        minimal = {QStringLiteral(MINIMAL_WINDOW_PATH), {}, environment, {}};
        other = {options.against, {}, environment, {}};
    }
    const bool comparing = !underWine && !options.against.isEmpty();

    // The presentation's home screen is complete once the flag (dark top
    // stripe) and the ellipse's grey show under the menu bar.
    const auto homeShown = [](const View& view) {
        return near(view.colourAt({420, 70}), QColor(16, 16, 16)) && view.colourAt({200, 316}) == palette::activeBorder;
    };
    // The minimal window has no menu bar: its cream from its own top-left corner.
    const auto creamShown = [](const View& view) { return view.colourAt({10, 10 - menuBarHeight}) == cream; };

    std::vector<Step> steps = plannedSteps();
    {
        Started program(presentation);
        View view{x, 0, 0, scale, {}};
        if (firstFrame(view, program, presentation.title, homeShown) < 0 || !calibrate(view, steps)) {
            std::fprintf(stderr, "startup_bench: the calibrating visit failed\n");
            return 1;
        }
    }
    if (underWine) {
        // Wine reads a program the first time it starts it in a prefix.
        Started program(minimal);
        View view{x, 0, 0, scale, {}};
        if (firstFrame(view, program, minimal.title, creamShown) < 0) {
            std::fprintf(stderr, "startup_bench: the minimal window did not show\n");
            return 1;
        }
    }

    Figures figures;
    figures.clicks.resize(steps.size());
    figures.othersClicks.resize(steps.size());
    for (int run = 0; run < options.runs; ++run) {
        {
            Started program(presentation);
            View view{x, 0, 0, scale, {}};
            const double start = firstFrame(view, program, presentation.title, homeShown);
            const long startKb = peakMemoryKb(program.pid());
            const std::vector<double> times = start < 0 ? std::vector<double>() : timeVisit(view, steps);
            if (times.size() != steps.size()) {
                std::fprintf(stderr, "startup_bench: the presentation's visit failed (run %d)\n", run + 1);
                return 1;
            }
            figures.ours.push_back(start);
            figures.oursStartKb.push_back(double(startKb));
            figures.oursVisitKb.push_back(double(peakMemoryKb(program.pid())));
            for (std::size_t i = 0; i < steps.size(); ++i)
                figures.clicks[i].push_back(times[i]);
        }
        if (comparing) {
            Started program(other);
            View view{x, 0, 0, scale, {}};
            const double start = firstFrame(view, program, other.title, homeShown);
            const std::vector<double> times = start < 0 ? std::vector<double>() : timeVisit(view, steps);
            if (times.size() != steps.size()) {
                std::fprintf(stderr, "startup_bench: the visit of %s failed (run %d)\n", qPrintable(options.against),
                             run + 1);
                return 1;
            }
            figures.othersStart.push_back(start);
            for (std::size_t i = 0; i < steps.size(); ++i)
                figures.othersClicks[i].push_back(times[i]);
        }
        {
            Started program(minimal);
            View view{x, 0, 0, scale, {}};
            const double start = firstFrame(view, program, minimal.title, creamShown);
            if (start < 0 || !view.place()) {
                std::fprintf(stderr, "startup_bench: the minimal window did not show (run %d)\n", run + 1);
                return 1;
            }
            figures.floor.push_back(start);
            figures.floorKb.push_back(double(peakMemoryKb(program.pid())));
            for (int i = 0; i < screenfulClicks && !underWine; ++i) {
                const double ms = timeScreenful(view);
                if (ms < 0) {
                    std::fprintf(stderr, "startup_bench: the minimal window did not answer its click (run %d)\n",
                                 run + 1);
                    return 1;
                }
                figures.screenful.push_back(ms);
            }
        }
    }

    if (underWine)
        reportWine(figures, steps, x.screenSize(), options.runs, windowsProgram);
    else
        reportLinux(figures, steps, scale, x.screenSize(), options.runs);
    if (comparing)
        reportAgainst(figures, steps, options.against);
    return 0;
}
