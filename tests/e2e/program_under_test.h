#pragma once
// The program an end-to-end test drives, started as a user starts it and
// ended again: the Linux program, or the Windows program under Wine (when
// compiled with PROJECT1_WINDOWS_EXE). `wine` becomes the Windows program in
// the process the test starts, so for both builds the program's windows are
// those its process puts on the display, and its rest is read from that
// process (event_loop.h). Under Wine, the application's own window of no
// size, which only gives the task bar its button and the program's title,
// is not among the windows a user works with.
//
// A test holds one ProgramUnderTest; its checks wrap the calls that can fail:
//     QVERIFY2(program_.start(), program_.failure());

#include <QProcess>
#include <QTest>

#include "captions.h"
#include "event_loop.h"
#include "palette.h"
#include "program_window.h"
#include "x_display.h"

class ProgramUnderTest {
public:
#ifdef PROJECT1_WINDOWS_EXE
    static constexpr bool underWine = true;
#else
    static constexpr bool underWine = false;
#endif
    // However busy the machine, the program shows its window within this,
    // a Wine server and Wine's own processes started first under Wine.
    static constexpr int startTimeoutMs = underWine ? 20000 : 10000;
    // The program answers what it is sent, and the window manager what the
    // program asks of it, within this.
    static constexpr int answerTimeoutMs = 5000;

    // Where the window shows at start: centred on the screen, frame
    // included, or anywhere (see wine_scaling_test.cpp).
    enum class Placement : bool { Centred, Anywhere };

    explicit ProgramUnderTest(XDisplay& x) : x_(x) {}
    ~ProgramUnderTest() { stop(); }
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Starts the program and waits until it is there as a user finds it: its
    // main window shown in its frame, centred on the screen, painted to its
    // last pixel, and the program at rest, ready for input. False, with
    // failure() saying why, when it did not get there.
    bool start(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
               Placement placement = Placement::Centred)
    {
        stop();
        errors_.clear();
        failure_.clear();
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment started = environment;
#ifdef PROJECT1_WINDOWS_EXE
        started.insert(QStringLiteral("WINEPREFIX"), QStringLiteral(PROJECT1_WINE_PREFIX));
        started.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        process_.setProgram(QStringLiteral("wine"));
        process_.setArguments({QStringLiteral(PROJECT1_WINDOWS_EXE)});
#else
        process_.setProgram(QStringLiteral(PROJECT1_PATH));
#endif
        process_.setProcessEnvironment(started);
        process_.start();
        if (!process_.waitForStarted(startTimeoutMs))
            return failed("the program did not start: " + process_.errorString());
        pid_ = process_.processId();

        window_ = x_.waitForOnlyWindow([this] { return windows(); }, startTimeoutMs);
        if (window_ == 0)
            return failed(QStringLiteral("the program's window did not show"));
        // The Linux program centres its window once more when the window
        // manager has told it the size of the frame.
        const auto placed = [&] { return placement == Placement::Anywhere || isCentred(x_.frameRect(window_)); };
        if (!QTest::qWaitFor([&] { return placed() && paintedToItsLastPixel(); }, startTimeoutMs)) {
            saveScreen(QString::fromLatin1(QTest::currentTestFunction()) + "-start");
            const QRect frame = x_.frameRect(window_);
            return failed(QString("the window was not painted%1: frame at %2,%3 size %4x%5")
                              .arg(placement == Placement::Centred ? " and centred" : "")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
        }
        if (!settled(startTimeoutMs))
            return failed(QStringLiteral("the program did not come to rest after it started"));
        return true;
    }

    // Ends the program if it still runs, and waits until every window of it
    // has gone from the display: the X server destroys them and the window
    // manager forgets them only after the process has ended, and a window
    // of the program started next could otherwise meet them. False if they
    // stayed.
    bool stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(startTimeoutMs);
        }
        if (pid_ == 0)
            return true;
        const qint64 ended = pid_;
        pid_ = 0;
        window_ = 0;
        return QTest::qWaitFor([&] { return x_.titlesOfProcess(ended).isEmpty(); }, answerTimeoutMs)
            || failed(QStringLiteral("the ended program's windows stayed on the display"));
    }

    // Everything the program wrote on stderr since it started.
    const QByteArray& errors()
    {
        errors_ += process_.readAllStandardError();
        return errors_;
    }

    // Ends the program (stop()); false, with failure() saying why, if it
    // wrote anything on stderr, which it never does, whatever it was given
    // to do (no toolkit warning either), or its windows stayed.
    bool endedQuietly()
    {
        const bool gone = stop();
        if (!errors().isEmpty())
            return failed("the program wrote on stderr:\n" + QString::fromLocal8Bit(errors()));
        return gone;
    }

    QProcess& process() { return process_; }
    qint64 pid() const { return pid_; }
    Window window() const { return window_; }
    const char* failure() const { return failure_.constData(); }

    // The program's managed windows a user works with: the main window and
    // any message box. Under Wine also known by their titles, which leave out
    // the application's window; its title cannot be read once it is being
    // destroyed, as the program ends.
    QList<Window> windows()
    {
        QList<Window> found = x_.windowsOfProcess(pid_);
        if (underWine)
            found.removeIf([this](Window window) {
                const QString title = x_.title(window);
                return title != captions::window && title != captions::confirm && title != captions::information;
            });
        return found;
    }

    // Another window of the program with this title (a message box), or 0.
    Window windowTitled(const QString& title)
    {
        for (const Window window : windows())
            if (window != window_ && x_.title(window) == title)
                return window;
        return 0;
    }

    // Under Wine, the application's window that gives the task bar its
    // button and title (0 if there is none).
    Window applicationWindow()
    {
        for (const Window window : x_.windowsOfProcess(pid_))
            if (x_.title(window) == captions::program)
                return window;
        return 0;
    }

    // The top-left corner of the client area, under the menu bar, on the screen.
    QPoint areaOrigin() { return x_.clientOrigin(window_) + QPoint(0, programWindow::menuBarHeight); }

    // Centred on the screen, frame included.
    bool isCentred(QRect frame) const
    {
        const QSize screen = x_.screenSize();
        return qAbs(frame.left() - (screen.width() - frame.right() - 1)) <= 1
            && qAbs(frame.top() - (screen.height() - frame.bottom() - 1)) <= 1;
    }

    // Waits until the program has done everything it was sent
    // (event_loop.h); false after the time.
    bool settled(int timeoutMs = answerTimeoutMs) { return eventLoop::settled(x_, window_, pid_, timeoutMs); }

    // A click with the left button at `point` on the screen, handed on to
    // the program: the window manager holds a press on a window it manages
    // until it has done its own part (focus, raise) and only then lets the
    // program have it, so the program may see the click after input sent
    // later. Returns once the manager has handled it; false if it did not.
    bool click(QPoint point)
    {
        x_.click(point);
        return x_.syncWithWindowManager(window_, answerTimeoutMs)
            || failed(QStringLiteral("the window manager did not answer after a click"));
    }

    // Waits until the main window holds the keyboard and the program has
    // heard so. When a box that had the keyboard goes, the window manager
    // gives it back to the main window in its own time.
    bool keyboardBack()
    {
        return (QTest::qWaitFor([this] { return x_.hasInputFocus(window_); }, answerTimeoutMs)
                || failed(QStringLiteral("the window did not get the keyboard back")))
            && (settled() || failed(QStringLiteral("the program did not settle")));
    }

    // Waits until the program's box of this title is up, holds the keyboard
    // and the program has heard so, then presses `key` in it. For the Linux
    // program, a key pressed before the window manager gave the box the
    // keyboard would go to the main window, which the box blocks. Wine hands
    // every key its windows get to the window it made active itself, the
    // box, whichever of them the window manager gave the keyboard (openbox
    // now and then leaves it with the main window).
    bool answerBox(const QString& title, const QString& key)
    {
        Window box = 0;
        if (!QTest::qWaitFor([&] { return (box = windowTitled(title)) != 0; }, answerTimeoutMs))
            return failed(title + " did not come up");
        if (!underWine && !QTest::qWaitFor([&] { return x_.hasInputFocus(box); }, answerTimeoutMs))
            return failed(title + " did not get the keyboard");
        if (!settled())
            return failed(title + " came up, but the program did not settle");
        x_.pressKeys({key});
        return true;
    }

    // Saves the whole screen as e2e-screenshots/NAME.png.
    void saveScreen(const QString& name)
    {
        programWindow::saveScreenshot(x_.grab(QRect(QPoint(0, 0), x_.screenSize())), name);
    }

private:
    // The bottom-right pixel of the client area is the last to be painted.
    bool paintedToItsLastPixel()
    {
        const QRect client(x_.clientOrigin(window_), x_.clientSize(window_));
        return x_.grab(QRect(client.bottomRight(), QSize(1, 1))).pixelColor(0, 0) == palette::cream;
    }

    bool failed(const QString& why)
    {
        failure_ = why.toLocal8Bit();
        return false;
    }

    XDisplay& x_;
    QProcess process_;
    qint64 pid_ = 0;
    Window window_ = 0;
    QByteArray errors_;
    QByteArray failure_;
};
