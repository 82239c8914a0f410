// Rough use of the real program on an X display: ten thousand input events
// (1500 under Wine, 2000 under the sanitizers) from a fixed seed (clicks
// anywhere in the window, the menus' access keys, Tab, arrows, Enter, Space,
// Escape), each sent only once the program has done everything the one
// before caused. "Exit" is never confirmed: when its question comes up, it
// is answered with Escape. Afterwards "Restart" must bring back the home
// screen exactly as it was at start, and the program must never have
// written a line on stderr.

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include "captions.h"
#include "palette.h"
#include "program_under_test.h"
#include "program_window.h"
#include "x_display.h"

namespace {

// Under Wine every event and the wait for its end take four or five times as
// long (85 to 130 ms against 25 ms): 1500 events keep the soak within about
// three minutes there.
#ifdef PROJECT1_SOAK_ACTIONS
constexpr int actions = PROJECT1_SOAK_ACTIONS;
#else
constexpr int actions = ProgramUnderTest::underWine ? 1500 : 10000;
#endif
constexpr quint32 seed = 20261215;
using programWindow::clientArea;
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
            if (!x_.ping(program_.window(), ProgramUnderTest::answerTimeoutMs))
                return false;
        const bool askedAfterPings = asksToExit();
        if (!program_.settled())
            return false;
        // A late question: Exit's question up only now, after the pings.
        // The program answers a ping while it reads the input sent before
        // it, and runs the menu command that input chose, and opens the
        // question, on a later turn of its event loop: the pings prove the
        // key was read, not done with. That is why the soak decides only
        // once the loop rests, which is after the question is up. Late
        // questions are therefore expected and harmless, counted to show
        // that the rest check is what finds them. Its bound is that none
        // comes later still: a question that comes up after the program has
        // rested would meet the next action unanswered, and fails the soak
        // (questionWhileResting()).
        if (!askedAfterPings && asksToExit())
            ++lateQuestions_;
        return true;
    }
    // True when the question of Exit is up although the program rested
    // without it at the last look: the rest check missed work still to do.
    bool questionWhileResting() { return asksToExit(); }
    bool asksToExit() { return x_.titlesOfProcess(program_.pid()).contains(captions::confirm); }
    // Answers the question of "Exit" with Escape if it is up, and waits
    // until it has gone and the window has the keyboard back; says what
    // went wrong, or nothing.
    QString declineExit();
    QImage homeScreen() { return x_.grab(QRect(program_.areaOrigin(), clientArea)); }
    // Moves the pointer off the window, so that no tooltip is up.
    void pointerAway() { x_.moveMouse(QPoint(0, 0)); }

    XDisplay x_;
    ProgramUnderTest program_{x_};
    int lateQuestions_ = 0;
};

void SoakTest::initTestCase()
{
    QVERIFY2(x_.isOpen(), "no X display: run the end-to-end tests through scripts/test, which starts Xvfb and openbox");
    QVERIFY2(program_.start(), program_.failure());
    QCOMPARE(x_.clientSize(program_.window()), windowContents);
}

QString SoakTest::declineExit()
{
    if (!asksToExit())
        return {};
    if (!program_.answerBox(captions::confirm, "Escape"))
        return program_.failure();
    if (!QTest::qWaitFor([this] { return !asksToExit(); }, ProgramUnderTest::answerTimeoutMs))
        return QStringLiteral("the question of Exit stayed");
    if (!program_.keyboardBack())
        return program_.failure();
    return {};
}

void SoakTest::survivesRoughUse()
{
    pointerAway();
    QVERIFY(settled());
    const QImage atStart = homeScreen();
    QCOMPARE(atStart.pixelColor(0, 0), palette::cream);

    QRandomGenerator random(seed);
    const QPoint origin = x_.clientOrigin(program_.window());
    for (int action = 0; action < actions; ++action) {
        // Every question that came up was answered at the last look, once
        // the program rested: one up now came after the rest.
        QVERIFY2(!questionWhileResting(),
                 qPrintable(QString("the question of Exit came up after the program rested, after action %1").arg(action)));
        const int kind = random.bounded(100);
        if (kind < 40) {
            // A click anywhere on the menu bar or the client area.
            const QPoint point(random.bounded(windowContents.width()), random.bounded(windowContents.height()));
            QVERIFY2(program_.click(origin + point), program_.failure());
        } else if (kind < 55) {
            // A menu by its access key, then one of the items' keys.
            x_.pressKeys({"Alt_L", menuKeys[random.bounded(menuKeys.size())]});
            x_.pressKeys({itemKeys[random.bounded(itemKeys.size())]});
        } else {
            x_.pressKeys(plainKeys[random.bounded(plainKeys.size())]);
        }
        QVERIFY2(settled(), qPrintable(QString("no answer after action %1").arg(action + 1)));
        const QString declined = declineExit();
        QVERIFY2(declined.isEmpty(), qPrintable(QString("after action %1: %2").arg(action + 1).arg(declined)));
        const QStringList titles = x_.titlesOfProcess(program_.pid());
        QVERIFY2(!titles.contains(captions::information),
                 qPrintable(QString("the program was about to end after action %1: %2").arg(action + 1).arg(titles.join(" | "))));
    }
    QCOMPARE(program_.process().state(), QProcess::Running);
    qInfo("the question of Exit came up %d times only after three pings had been answered, and every time before "
          "the program rested",
          lateQuestions_);

    // Restart, with the pointer away from the window: Escape closes any
    // menu still open, a second one leaves the menu bar.
    pointerAway();
    for (int escape = 0; escape < 2; ++escape) {
        x_.pressKeys({"Escape"});
        QVERIFY(settled());
    }
    x_.pressKeys({"Alt_L", "d"});
    QVERIFY(settled());
    if (!x_.menuShownBy(program_.pid())) {
        program_.saveScreen("soak-no-menu");
        QFAIL(qPrintable(QString("Alt+D opened no menu; the window %1 the keyboard")
                             .arg(x_.hasInputFocus(program_.window()) ? "has" : "does not have")));
    }
    x_.pressKeys({"r"});
    QVERIFY(settled());

    // The home screen as at start, once the keyboard focus is back on the
    // first home button, where it was at start. Restart leaves the focus
    // where rough use put it: on one of the home buttons, or on none when
    // the screen that held it closed. A person presses Tab until the first
    // button has it; Tab walks the home buttons in order and comes round
    // to the first within one press per button. How many presses that
    // takes depends on the actions, not on timing: every run of one seed
    // takes the same number.
    const int homeButtons = int(programWindow::buttonsIn("pHauptformular").size());
    QImage now = homeScreen();
    int tabs = 0;
    for (; now != atStart && tabs < homeButtons; ++tabs) {
        x_.pressKeys({"Tab"});
        QVERIFY(settled());
        now = homeScreen();
    }
    if (now != atStart) {
        programWindow::saveScreenshot(atStart, "soak-start");
        programWindow::saveScreenshot(now, "soak-after-restart");
    }
    QVERIFY2(now == atStart, qPrintable(QString("after Restart and %1 presses of Tab the home screen differs from the one at start").arg(tabs)));
    qInfo("after Restart, %d presses of Tab brought the focus back to the first home button", tabs);

    QVERIFY2(program_.endedQuietly(), program_.failure());
}

QTEST_GUILESS_MAIN(SoakTest)
#include "soak_test.moc"
