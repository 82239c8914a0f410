#pragma once
// The program an end-to-end test drives, started as a user starts it and
// ended again: the Linux program, the Windows program under Wine (when
// compiled with PROJECT1_WINDOWS_EXE), or the page in Chromium's app window
// (when compiled with PROJECT1_WEB_PAGE). `wine` becomes the Windows program
// in the process the test starts, so for both desktop builds the program's
// windows are those its process puts on the display, and its rest is read
// from that process (event_loop.h). Under Wine, the application's own window
// of no size, which only gives the task bar its button and the program's
// title, is not among the windows a user works with.
//
// In the browser the window is Chromium's, found by its title, which the
// page sets to the window's caption; the menus and Exit's boxes are drawn by
// the page inside it, so they are found by their pixels, not as windows.
// Chromium runs with a profile folder of its own, removed afterwards, and in
// a session of its own, so that ending it ends its helper processes too.
//
// A test holds one ProgramUnderTest; its checks wrap the calls that can fail:
//     QVERIFY2(program_.start(), program_.failure());

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

#include <signal.h>
#include <unistd.h>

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
#ifdef PROJECT1_WEB_PAGE
    static constexpr bool inBrowser = true;
#else
    static constexpr bool inBrowser = false;
#endif
    // However busy the machine, the program shows its window within this,
    // a Wine server and Wine's own processes started first under Wine, and
    // a browser's processes and the page's module in a browser.
    static constexpr int startTimeoutMs = underWine || inBrowser ? 20000 : 10000;
    // The program answers what it is sent, and the window manager what the
    // program asks of it, within this.
    static constexpr int answerTimeoutMs = 5000;
    // A browser ends once its helper processes have, which on a busy machine
    // takes longer than a desktop program's answer.
    static constexpr int endTimeoutMs = inBrowser ? startTimeoutMs : answerTimeoutMs;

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
#elif defined(PROJECT1_WEB_PAGE)
        profile_.emplace();
        if (!profile_->isValid())
            return failed("no folder for the browser's profile: " + profile_->errorString());
        // An app window without the browser's own bars, whose client is the
        // page's viewport: asked for at the window's size, it is exactly
        // that (openbox draws the frame around it). Nothing that would reach
        // out to the network; the page's console on stderr. The profile
        // turns off the offer to translate the German page, which Chromium
        // would show over it.
        if (!QDir(profile_->path()).mkpath(QStringLiteral("Default")))
            return failed(QStringLiteral("no folder for the browser's profile settings"));
        QFile settings(profile_->filePath(QStringLiteral("Default/Preferences")));
        if (!settings.open(QIODevice::WriteOnly) || settings.write(R"({"translate":{"enabled":false}})") < 0)
            return failed("the browser's profile settings could not be written: " + settings.errorString());
        settings.close();
        const QSize viewport = programWindow::contents;
        process_.setProgram(QStringLiteral("chromium"));
        process_.setArguments({
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--test-type"),
            "--user-data-dir=" + profile_->path(),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--no-default-browser-check"),
            QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--password-store=basic"),
            QStringLiteral("--enable-logging=stderr"),
            QString("--window-size=%1,%2").arg(viewport.width()).arg(viewport.height()),
            "--app=" + QUrl::fromLocalFile(QStringLiteral(PROJECT1_WEB_PAGE)).toString(),
        });
        process_.setChildProcessModifier([] { ::setsid(); });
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
        // The browser's window goes where the window manager puts it.
        if (inBrowser)
            placement = Placement::Anywhere;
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
        if (inBrowser && process_.state() != QProcess::NotRunning) {
            // Asked to end, the browser closes its window and cleans up
            // after itself; then what is left of its session goes.
            process_.terminate();
            process_.waitForFinished(answerTimeoutMs);
        }
        if (inBrowser && pid_ != 0)
            ::kill(-pid_t(pid_), SIGKILL);
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(startTimeoutMs);
        }
        if (pid_ == 0)
            return true;
        const qint64 ended = pid_;
        pid_ = 0;
        window_ = 0;
        const bool gone = QTest::qWaitFor(
            [&] { return x_.titlesOfProcess(ended).isEmpty() && (!inBrowser || ownWindows().isEmpty()); },
            answerTimeoutMs);
        if (!gone)
            return failed(QStringLiteral("the ended program's windows stayed on the display"));
        if (inBrowser) {
            // The browser's helpers end with it; its profile goes once they have.
            const bool helpersEnded = QTest::qWaitFor([&] { return ::kill(-pid_t(ended), 0) != 0; }, answerTimeoutMs);
            // A browser that could not clean up leaves the folder of its
            // single-instance socket, which the profile links to.
            const QFileInfo socket(profile_->filePath(QStringLiteral("SingletonSocket")));
            const QFileInfo socketFolder(QFileInfo(socket.symLinkTarget()).path());
            if (socket.isSymLink() && socketFolder.fileName().startsWith(QStringLiteral("org.chromium.Chromium.")))
                QDir(socketFolder.filePath()).removeRecursively();
            profile_.reset();
            if (!helpersEnded)
                return failed(QStringLiteral("the browser's helper processes did not end"));
        }
        return true;
    }

    // Everything the program wrote on stderr since it started. In the
    // browser, what the page wrote on its console, and the errors it did
    // not catch (the browser's own messages are not the page's).
    const QByteArray& errors()
    {
        const QByteArray read = process_.readAllStandardError();
        if (!inBrowser) {
            errors_ += read;
            return errors_;
        }
        pending_ += read;
        const qsizetype lineEnd = pending_.lastIndexOf('\n');
        for (const QByteArray& line : pending_.left(lineEnd + 1).split('\n'))
            if (line.contains(":CONSOLE"))
                errors_ += line + '\n';
        pending_.remove(0, lineEnd + 1);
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
        if (inBrowser)
            return ownWindows();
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

    // Whether Exit's box of this title is up: a window of the program, or
    // in the browser the page's dialog over the window.
    bool boxShown(const QString& title)
    {
        if (!inBrowser)
            return windowTitled(title) != 0;
        return boxInPage() == title;
    }

    // Whether a menu of the menu bar is open: a window of its own on the
    // desktop; in the page, its title in the bar shows in the caption's
    // colour while it is open.
    bool menuShown()
    {
        if (!inBrowser)
            return x_.menuShownBy(pid_);
        const QImage bar = x_.grab(QRect(x_.clientOrigin(window_), QSize(programWindow::contents.width(), 1))
                                       .translated(0, programWindow::menuBarHeight / 2));
        for (int x = 0; x < bar.width(); ++x)
            if (bar.pixelColor(x, 0) == palette::activeCaption)
                return true;
        return false;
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
    //
    // In the browser the page's work is done in a process of its own, whose
    // rest cannot be read this way: two pings answered say that the browser
    // has read every input sent before and handed it on to the page, which
    // takes input in the order it came. What the page makes of it shows in
    // one whole frame, which the checks wait for by its pixels.
    bool settled(int timeoutMs = answerTimeoutMs)
    {
        if (inBrowser)
            return x_.ping(window_, timeoutMs) && x_.ping(window_, timeoutMs);
        return eventLoop::settled(x_, window_, pid_, timeoutMs);
    }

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
        if (inBrowser) {
            // The page gives the box's default button the focus as it shows it.
            if (!QTest::qWaitFor([&] { return boxShown(title); }, answerTimeoutMs))
                return failed(title + " did not come up");
            x_.pressKeys({key});
            return true;
        }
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
    // The browser's windows with the window's title.
    QList<Window> ownWindows()
    {
        QList<Window> found = x_.managedWindows();
        found.removeIf([this](Window window) { return x_.title(window) != captions::window; });
        return found;
    }

    // Which of Exit's boxes the page shows over the window, by its title
    // (empty when none). A box has a title bar in the caption's colour, at
    // least 100 pixels of it side by side on each of 8 rows and more (the
    // overlays' rings in that colour are thinner); under it the question
    // shows a white disc with a blue question mark, the notice a blue disc.
    QString boxInPage()
    {
        const QImage page = x_.grab(QRect(x_.clientOrigin(window_), programWindow::contents));
        // The longest run of the caption's colour on row y, and the first
        // and last pixel of that colour there: the box's title bar.
        const auto titleBar = [&](int y, int& left, int& right) {
            int longest = 0;
            left = page.width();
            right = -1;
            for (int x = 0, run = 0; x < page.width(); ++x) {
                const bool caption = page.pixelColor(x, y) == palette::activeCaption;
                run = caption ? run + 1 : 0;
                longest = qMax(longest, run);
                if (caption) {
                    left = qMin(left, x);
                    right = x;
                }
            }
            return longest;
        };
        constexpr int barRun = 100;
        constexpr int barRows = 8;
        int rows = 0;
        for (int y = programWindow::menuBarHeight; y < page.height(); ++y) {
            int left = 0;
            int right = 0;
            rows = titleBar(y, left, right) >= barRun ? rows + 1 : 0;
            if (rows < barRows)
                continue;
            // The box's body: below its title bar, as wide as the bar.
            int blue = 0;
            for (int below = y + 1; below < qMin(page.height(), y + 60); ++below)
                for (int x = left; x <= right; ++x)
                    blue += page.pixelColor(x, below) == palette::blue;
            if (blue == 0)
                return {};
            return blue > 300 ? captions::information : captions::confirm;
        }
        return {};
    }

    // The bottom-right pixel of the client area is the last to be painted.
    bool paintedToItsLastPixel()
    {
        const QRect client(x_.clientOrigin(window_), x_.clientSize(window_));
        const auto colourAt = [this](QPoint point) { return x_.grab(QRect(point, QSize(1, 1))).pixelColor(0, 0); };
        if (colourAt(client.bottomRight()) != palette::cream)
            return false;
        if (!inBrowser)
            return true;
        // The page is cream before it has built the home screen: it is
        // painted once the grey of the home diagram shows too, inside the
        // ellipse near its left end.
        const QRect diagram = programWindow::placeOf("Shape6");
        return colourAt(areaOrigin() + QPoint(diagram.left() + 72, diagram.center().y())) == palette::activeBorder;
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
    QByteArray pending_;
    QByteArray failure_;
    std::optional<QTemporaryDir> profile_;
};
