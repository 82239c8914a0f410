// Rough use of the real program on an X display: ten thousand input events
// from a fixed seed (clicks anywhere in the window, the menus' access keys,
// Tab, arrows, Enter, Space, Escape), each sent only once the program has
// done everything the one before caused. "Exit" is never confirmed: when
// its question comes up, it is answered with Escape. Afterwards "Restart" must bring back the home
// screen exactly as it was at start, and the program must never have
// written a line on stderr.

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include "event_loop.h"
#include "program_window.h"
#include "x_display.h"

namespace {

constexpr int actions = 10000;
constexpr quint32 seed = 20261215;
constexpr int startTimeoutMs = 10000;
constexpr int answerTimeoutMs = 5000;
using programWindow::clientArea;
using programWindow::cream;
using programWindow::menuBarHeight;
const QSize windowContents = programWindow::contents;

// The menus and the access keys of their items.
const QStringList menuKeys{"d", "n", "i"};
const QStringList itemKeys{"r", "e", "a", "t", "b", "v", "q"};
const QList<QStringList> plainKeys{{"Tab"},  {"Shift_L", "Tab"}, {"Left"},  {"Right"}, {"Up"},
                                   {"Down"}, {"Return"},         {"space"}, {"Escape"}};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void survivesRoughUse();

private:
    // Waits until the program has taken and done everything sent so far,
    // and the X server has every window it opened meanwhile; false if it
    // did not get there. A ping answered proves only that the input was read
    // (event_loop.h); the program is done once its event loop rests; the
    // ping after that comes back behind every request made meanwhile.
    bool settled()
    {
        for (int round = 0; round < 3; ++round)
            if (!x_.ping(window_, answerTimeoutMs))
                return false;
        const bool askedAfterPings = asksToExit();
        if (!eventLoop::settled(x_, window_, program_.processId(), answerTimeoutMs))
            return false;
        // Counted: the times the question came up only after three pings,
        // when a look right after them would have missed it.
        if (!askedAfterPings && asksToExit())
            ++lateQuestions_;
        return true;
    }
    bool asksToExit() { return x_.titlesOfProcess(program_.processId()).contains("Confirm"); }
    // Answers the question of "Exit" with Escape while it is up; false if
    // the question does not go or the program ended.
    bool declineExit();
    QImage homeScreen() { return x_.grab(QRect(x_.clientOrigin(window_) + QPoint(0, menuBarHeight), clientArea)); }
    // Moves the pointer off the window, so that no tooltip is up.
    void pointerAway() { x_.moveMouse(QPoint(0, 0)); }

    XDisplay x_;
    QProcess program_;
    Window window_ = 0;
    int lateQuestions_ = 0;
};

void SoakTest::initTestCase()
{
    QVERIFY2(x_.isOpen(), "no X display: run the end-to-end tests through scripts/test, which starts Xvfb and openbox");
    program_.setProgram(QStringLiteral(PROJECT1_PATH));
    program_.start();
    QVERIFY2(program_.waitForStarted(startTimeoutMs), qPrintable(program_.errorString()));
    window_ = x_.waitForWindowOf(program_.processId(), startTimeoutMs);
    QVERIFY2(window_ != 0, "the program's window did not show");
    QCOMPARE(x_.clientSize(window_), windowContents);
}

void SoakTest::cleanupTestCase()
{
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(startTimeoutMs);
    }
}

bool SoakTest::declineExit()
{
    return QTest::qWaitFor(
        [this] {
            if (program_.state() != QProcess::Running)
                return false;
            if (!asksToExit())
                return true;
            // The question takes the keyboard once the window manager shows it.
            x_.pressKeys({"Escape"});
            return settled() && !asksToExit();
        },
        answerTimeoutMs);
}

void SoakTest::survivesRoughUse()
{
    pointerAway();
    QImage atStart;
    QVERIFY(QTest::qWaitFor(
        [&] {
            atStart = homeScreen();
            return atStart.pixelColor(0, 0) == cream;
        },
        startTimeoutMs));
    QVERIFY(settled());

    QRandomGenerator random(seed);
    const QPoint origin = x_.clientOrigin(window_);
    for (int action = 0; action < actions; ++action) {
        const int kind = random.bounded(100);
        if (kind < 40) {
            // A click anywhere on the menu bar or the client area.
            x_.moveMouse(origin + QPoint(random.bounded(windowContents.width()), random.bounded(windowContents.height())));
            x_.pressButton(1, true);
            x_.pressButton(1, false);
        } else if (kind < 55) {
            // A menu by its access key, then one of the items' keys.
            x_.pressKeys({"Alt_L", menuKeys[random.bounded(menuKeys.size())]});
            x_.pressKeys({itemKeys[random.bounded(itemKeys.size())]});
        } else {
            x_.pressKeys(plainKeys[random.bounded(plainKeys.size())]);
        }
        QVERIFY2(settled(), qPrintable(QString("no answer after action %1").arg(action + 1)));
        QVERIFY2(declineExit(), qPrintable(QString("the question of Exit stayed after action %1").arg(action + 1)));
        const QStringList titles = x_.titlesOfProcess(program_.processId());
        QVERIFY2(!titles.contains("Information"),
                 qPrintable(QString("the program was about to end after action %1: %2").arg(action + 1).arg(titles.join(" | "))));
    }
    QCOMPARE(program_.state(), QProcess::Running);
    qInfo("the question of Exit came up %d times only after three pings had been answered", lateQuestions_);

    // Restart, with the pointer away from the window: Escape closes any
    // menu still open and leaves the menu bar.
    pointerAway();
    for (int escape = 0; escape < 2; ++escape) {
        x_.pressKeys({"Escape"});
        QVERIFY(settled());
    }
    // Rough use can leave the menu bar in a state where Alt+D does not open
    // the menu at once (seen once in many runs, the window holding the
    // keyboard); Escape and another Alt+D do.
    for (int attempt = 0; attempt < 3 && !x_.menuShownBy(program_.processId()); ++attempt) {
        if (attempt > 0) {
            x_.pressKeys({"Escape"});
            QVERIFY(settled());
        }
        x_.pressKeys({"Alt_L", "d"});
        QVERIFY(settled());
    }
    if (!x_.menuShownBy(program_.processId())) {
        programWindow::saveScreenshot(x_.grab(QRect(QPoint(0, 0), x_.screenSize())), "soak-no-menu");
        QFAIL(qPrintable(QString("Alt+D opened no menu; the window %1 the keyboard")
                             .arg(x_.hasInputFocus(window_) ? "has" : "does not have")));
    }
    x_.pressKeys({"r"});
    QVERIFY(settled());
    // The home screen as at start, once the keyboard focus is back on the
    // first home button, where it was at start: Tab moves it there from
    // any other home button or from none.
    bool same = false;
    QImage now;
    for (int tabs = 0; tabs <= 6 && !same; ++tabs) {
        if (tabs > 0) {
            x_.pressKeys({"Tab"});
            QVERIFY(settled());
        }
        same = QTest::qWaitFor([&] { return (now = homeScreen()) == atStart; }, 1000);
    }
    if (!same) {
        programWindow::saveScreenshot(atStart, "soak-start");
        programWindow::saveScreenshot(now, "soak-after-restart");
    }
    QVERIFY2(same, "after Restart the home screen differs from the one at start");

    const QByteArray errors = program_.readAllStandardError();
    QVERIFY2(errors.isEmpty(), errors.constData());
}

QTEST_GUILESS_MAIN(SoakTest)
#include "soak_test.moc"
