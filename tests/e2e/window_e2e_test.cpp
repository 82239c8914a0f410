// The built program on a real X display with a window manager, started as a
// user starts it and handled with real input events.

#include <QProcess>
#include <QTest>

#include <algorithm>
#include <vector>

#include "captions.h"
#include "layout/window_controls.h"
#include "look/look_rules.h"
#include "palette.h"
#include "program_under_test.h"
#include "program_window.h"
#include "x_display.h"

namespace {

constexpr int answerTimeoutMs = ProgramUnderTest::answerTimeoutMs;
using programWindow::centreOf;
using programWindow::clientArea;
using programWindow::placeOf;
const QSize windowContents = programWindow::contents;
// Distance between the title bar buttons in openbox's default theme.
constexpr int openboxButtonSpacing = 17;

}  // namespace

class WindowE2ETest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titleSizeColourAndPlace();
    void windowManagerOffersNoResizing();
    void resizeAttemptsLeaveTheSize_data();
    void resizeAttemptsLeaveTheSize();
    void canBeMinimised();
    void closingEndsTheProgramWithoutAQuestion_data();
    void closingEndsTheProgramWithoutAQuestion();
    void carriesItsIcon();
    void flagShowsItsTooltipForAWhile();
    void topicScreensOpenAPanelAndGoBack_data();
    void topicScreensOpenAPanelAndGoBack();
    void typicalVisit();
    void menuByKeyboard();
    void exitAsksBeforeItEnds();
    void focusFollowsTabAndArrowKeys_data();
    void focusFollowsTabAndArrowKeys();

private:
    // The buttons of the screen that show the focus's black frame, among
    // those that take input in `state`.
    QStringList buttonsShowingFocus(const navigation::ScreenState& state);
    // Whether the memo shows its caret where the focus puts it, at the
    // start of its text.
    bool caretShownIn(std::string_view memo, const navigation::ScreenState& state);
    // Waits for the program to end; fails if any other window of it shows
    // meanwhile (a question box, say).
    bool endsWithoutAnotherWindow(int timeoutMs);
    // Opens a menu by its access key and, once it is on screen, chooses an
    // item by its key.
    void chooseFromMenu(const QString& menuKey, const QString& itemKey);
    QPoint areaOrigin() { return program_.areaOrigin(); }
    QPoint closeBoxOf(Window window);
    // A click on the window manager's frame, once the manager has seen the
    // pointer arrive: it takes a press on a frame button only then.
    void clickOnFrame(QPoint point);
    // Inside the home diagram's ellipse, near its left end: its grey fill.
    static QPoint homeDiagram() { return {placeOf("Shape6").left() + 72, placeOf("Shape6").center().y()}; }
    // The left line of the example screen's side box, where no other screen
    // has anything: dark grey only while that screen shows.
    static QPoint exampleScreenOnly() { return {placeOf("Bevel9").left(), 450}; }

    XDisplay x_;
    ProgramUnderTest program_{x_};
    Window window_ = 0;
};

void WindowE2ETest::initTestCase()
{
    QVERIFY2(x_.isOpen(), "no X display: run the end-to-end tests through scripts/test, which starts Xvfb and openbox");
}

void WindowE2ETest::init()
{
    // In the browser the window and its frame are the browser's, which the
    // page neither sizes nor decorates: it scales itself to whatever size the
    // window is given, and the icon is the browser's.
    static const QStringList browserFrameChecks{"windowManagerOffersNoResizing", "resizeAttemptsLeaveTheSize",
                                                "canBeMinimised", "carriesItsIcon"};
    if (ProgramUnderTest::inBrowser && browserFrameChecks.contains(QTest::currentTestFunction()))
        QSKIP("a check of the window's own frame, which in a browser is the browser's");
    // Started as a user starts it (a failed init() skips cleanup(): start()
    // ends what an earlier test left running first).
    QVERIFY2(program_.start(), program_.failure());
    window_ = program_.window();
}

void WindowE2ETest::cleanup()
{
    if (QTest::currentTestFailed())
        program_.saveScreen(QString::fromLatin1(QTest::currentTestFunction()));
    QVERIFY2(program_.endedQuietly(), program_.failure());
}

void WindowE2ETest::titleSizeColourAndPlace()
{
    QCOMPARE(x_.title(window_), captions::window);
    QCOMPARE(x_.clientSize(window_), windowContents);

    // Centred on the desktop, frame included; the browser's window goes
    // where the window manager puts it.
    const QRect frame = x_.frameRect(window_);
    if (!ProgramUnderTest::inBrowser) {
        QVERIFY2(program_.isCentred(frame), qPrintable(QString("frame at %1,%2 size %3x%4")
                                                           .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    }

    // The client area is cream from edge to edge outside the home diagram's
    // ellipse, which is filled in the scheme's active border grey.
    const QImage pixels = x_.grab(QRect(areaOrigin(), clientArea));
    for (const QPoint point : {QPoint(0, 0), QPoint(991, 0), QPoint(0, 625), QPoint(991, 625), QPoint(100, 100)})
        QCOMPARE(pixels.pixelColor(point), palette::cream);
    QCOMPARE(pixels.pixelColor(homeDiagram()), palette::activeBorder);

    if (ProgramUnderTest::underWine) {
        // A task bar lists the application's window, with the program's
        // title, and not the main window it owns.
        const Window application = program_.applicationWindow();
        QVERIFY(application != 0);
        QVERIFY(x_.atomNames(window_, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
        QVERIFY(!x_.atomNames(application, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    }
}

void WindowE2ETest::windowManagerOffersNoResizing()
{
    const QStringList allowed = x_.atomNames(window_, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(allowed.contains("_NET_WM_ACTION_CLOSE"), qPrintable(allowed.join(' ')));
    QVERIFY2(allowed.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(allowed.join(' ')));
    for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        QVERIFY2(!allowed.contains(action), action);
}

void WindowE2ETest::resizeAttemptsLeaveTheSize_data()
{
    QTest::addColumn<QString>("attempt");
    for (const char* attempt : {"program asks for a smaller size", "program asks for a larger size",
                                "maximise request", "maximise button", "double click on the title bar",
                                "Alt and right mouse button drag"})
        QTest::newRow(attempt) << attempt;
}

void WindowE2ETest::resizeAttemptsLeaveTheSize()
{
    QFETCH(QString, attempt);
    const QRect frame = x_.frameRect(window_);
    const QPoint closeBox = closeBoxOf(window_);
    if (attempt == "program asks for a smaller size") {
        x_.requestResize(window_, 500, 300);
    } else if (attempt == "program asks for a larger size") {
        x_.requestResize(window_, 1200, 900);
    } else if (attempt == "maximise request") {
        x_.requestMaximise(window_);
    } else if (attempt == "maximise button") {
        clickOnFrame(closeBox - QPoint(openboxButtonSpacing, 0));
    } else if (attempt == "double click on the title bar") {
        const QPoint titleBar(frame.center().x(), closeBox.y());
        clickOnFrame(titleBar);
        clickOnFrame(titleBar);
    } else {
        x_.moveMouse(frame.center());
        x_.key("Alt_L", true);
        x_.pressButton(3, true);
        for (int step = 1; step <= 10; ++step)
            x_.moveMouse(frame.center() + QPoint(15 * step, 10 * step));
        x_.pressButton(3, false);
        x_.key("Alt_L", false);
    }
    // Whatever the window manager made of it, and the program of that.
    QVERIFY(x_.syncWithWindowManager(window_, answerTimeoutMs));
    QVERIFY(program_.settled());
    QCOMPARE(x_.clientSize(window_), windowContents);
    // Openbox may move a window it cannot resize; the size stays.
    QCOMPARE(x_.frameRect(window_).size(), frame.size());
}

void WindowE2ETest::canBeMinimised()
{
    // The minimise button is left of the maximise button.
    clickOnFrame(closeBoxOf(window_) - QPoint(2 * openboxButtonSpacing, 0));
    if (!ProgramUnderTest::underWine) {
        QVERIFY(QTest::qWaitFor([this] { return x_.wmState(window_) == XDisplay::Iconic; }, answerTimeoutMs));
        QCOMPARE(program_.process().state(), QProcess::Running);
        return;
    }
    // On Windows the program minimises to its task bar button: the
    // application's window goes to the task bar, the main window with it;
    // activating the button brings the main window back.
    const Window application = program_.applicationWindow();
    QVERIFY(application != 0);
    QVERIFY(QTest::qWaitFor(
        [&] { return x_.wmState(application) == XDisplay::Iconic && x_.wmState(window_) != XDisplay::Normal; },
        answerTimeoutMs));
    QCOMPARE(program_.process().state(), QProcess::Running);
    x_.sendToWindowManager(application, "_NET_ACTIVE_WINDOW", 2);
    QVERIFY(QTest::qWaitFor([this] { return x_.wmState(window_) == XDisplay::Normal; }, answerTimeoutMs));
}

void WindowE2ETest::closingEndsTheProgramWithoutAQuestion_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close box";
    QTest::newRow("Alt+F4") << "Alt+F4";
    QTest::newRow("close request of a task bar") << "close request";
}

void WindowE2ETest::closingEndsTheProgramWithoutAQuestion()
{
    QFETCH(QString, how);
    if (how == "close box") {
        clickOnFrame(closeBoxOf(window_));
    } else if (how == "Alt+F4") {
        x_.pressKeys({"Alt_L", "F4"});
    } else {
        x_.sendToWindowManager(window_, "_NET_CLOSE_WINDOW", 0, 2);
    }
    QVERIFY(endsWithoutAnotherWindow(ProgramUnderTest::endTimeoutMs));
    QCOMPARE(program_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.process().exitCode(), 0);
}

QPoint WindowE2ETest::closeBoxOf(Window window)
{
    // The close box is the last button at the right end of the title bar,
    // a square as high as the title bar.
    const QRect frame = x_.frameRect(window);
    const QList<long> extents = x_.frameExtents(window);
    const int titleHeight = int(extents.value(2));
    return {frame.right() - int(extents.value(1)) - titleHeight / 2, frame.top() + titleHeight / 2};
}

void WindowE2ETest::clickOnFrame(QPoint point)
{
    x_.moveMouse(point);
    QVERIFY(x_.syncWithWindowManager(window_, answerTimeoutMs));
    x_.pressButton(1, true);
    x_.pressButton(1, false);
}

bool WindowE2ETest::endsWithoutAnotherWindow(int timeoutMs)
{
    bool otherWindow = false;
    const bool ended = QTest::qWaitFor(
        [&] {
            for (const Window window : program_.windows())
                otherWindow = otherWindow || window != window_;
            return program_.process().state() == QProcess::NotRunning;
        },
        timeoutMs);
    if (otherWindow)
        qWarning("another window of the program showed");
    if (!ended)
        qWarning("the program did not end");
    return ended && !otherWindow;
}

void WindowE2ETest::carriesItsIcon()
{
    // The icon for the title bar and the task bar: 32 x 32, then its pixels.
    const QList<long> icon = x_.cardinals(window_, "_NET_WM_ICON");
    QVERIFY(icon.size() >= 2 + 32 * 32);
    QCOMPARE(icon[0], 32);
    QCOMPARE(icon[1], 32);
    int opaque = 0;
    for (qsizetype i = 2; i < 2 + 32 * 32; ++i)
        opaque += (icon[i] >> 24 & 0xff) == 0xff;
    QVERIFY2(opaque > 200 && opaque < 32 * 32, qPrintable(QString::number(opaque)));
}

void WindowE2ETest::flagShowsItsTooltipForAWhile()
{
    // The pointer rests on the flag: a tooltip on the tooltip colour comes up
    // near it, and goes again by itself while the pointer stays. How long it
    // waits and stays is the core's to say, and each window's own checks
    // read those times back from the window; here it only has to come, and
    // go, as the program answers anything else.
    const QPoint flag = areaOrigin() + centreOf("iFlaggeDeko");
    x_.moveMouse(flag);
    const QRect near(flag - QPoint(50, 0), QSize(400, 80));
    const auto tooltipShows = [&] {
        const QImage pixels = x_.grab(near);
        for (int y = 0; y < pixels.height(); y += 2)
            for (int x = 0; x < pixels.width(); x += 2)
                if (pixels.pixelColor(x, y) == palette::infoBk)
                    return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(tooltipShows(), look::tooltipDelayMs + answerTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!tooltipShows(), look::tooltipDurationMs + answerTimeoutMs);
}

void WindowE2ETest::topicScreensOpenAPanelAndGoBack_data()
{
    // Points in the client area: the topic button on the home screen, the
    // side button that opens a panel, a point that the panel covers with
    // its colour, and the back button.
    QTest::addColumn<QPoint>("topic");
    QTest::addColumn<QPoint>("side");
    QTest::addColumn<QPoint>("inPanel");
    QTest::addColumn<QColor>("panelColour");
    QTest::addColumn<QPoint>("back");
    // Inside a memo's sunken edge, below and right of its text.
    const auto memoCorner = [](std::string_view memo) { return placeOf(memo).bottomRight() - QPoint(4, 4); };
    QTest::newRow("Ansiedlung, Besiedlung") << centreOf("bAnsiedlung") << centreOf("bBesiedlung")
                                            << memoCorner("Memo7") << palette::window << centreOf("bBesZuruck");
    QTest::newRow("Tätigkeiten, Händler") << centreOf("bTatigkeiten") << centreOf("bHandler")
                                          << memoCorner("Memo8") << palette::window << centreOf("bTatZuruck");
    // The photo's black frame, left of the picture.
    QTest::newRow("Beispiel, Foto") << centreOf("bBeispiel") << centreOf("Button2")
                                    << placeOf("pFoto").topLeft() + QPoint(4, 196) << palette::black
                                    << centreOf("bBspZuruck");
}

void WindowE2ETest::topicScreensOpenAPanelAndGoBack()
{
    QFETCH(QPoint, topic);
    QFETCH(QPoint, side);
    QFETCH(QPoint, inPanel);
    QFETCH(QColor, panelColour);
    QFETCH(QPoint, back);

    const QPoint origin = areaOrigin();
    const auto colourAt = [&](QPoint point) { return x_.grab(QRect(origin + point, QSize(1, 1))).pixelColor(0, 0); };
    // The home diagram's ellipse shows its grey here; a topic screen is cream.
    const QPoint diagram = homeDiagram();
    QCOMPARE(colourAt(diagram), palette::activeBorder);
    const QImage homeAtStart = x_.grab(QRect(origin, clientArea));

    x_.click(origin + topic);
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(diagram), palette::cream, answerTimeoutMs);
    QCOMPARE(colourAt(inPanel), palette::cream);
    x_.click(origin + side);
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(inPanel), panelColour, answerTimeoutMs);
    x_.click(origin + back);
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(diagram), palette::activeBorder, answerTimeoutMs);

    // The home screen comes back exactly as it was first drawn, its buttons
    // aside (the one clicked first may show the focus now).
    QVERIFY(program_.settled());
    const QImage homeAgain = x_.grab(QRect(origin, clientArea));
    const std::vector<QRect> buttons = programWindow::buttonsIn("pHauptformular");
    int differing = 0;
    QPoint firstDifference;
    for (int y = 0; y < clientArea.height(); ++y)
        for (int x = 0; x < clientArea.width(); ++x)
            if (homeAgain.pixel(x, y) != homeAtStart.pixel(x, y)
                && std::ranges::none_of(buttons, [&](const QRect& button) { return button.contains(x, y); })
                && differing++ == 0)
                firstDifference = {x, y};
    QVERIFY2(differing == 0, qPrintable(QString("%1 pixels differ from the first home screen, the first at %2,%3")
                                            .arg(differing).arg(firstDifference.x()).arg(firstDifference.y())));
}

void WindowE2ETest::typicalVisit()
{
    // The visit a guest makes: "Verteilung", map "1", "Informationen",
    // "Caprivi-Zipfel ->", the menu's "-> Beispiel", "< Zurück", then "Exit",
    // "&Yes", "OK". Real clicks and keys only; every step must show on screen.
    const QPoint origin = areaOrigin();
    const auto colourAt = [&](QPoint point) { return x_.grab(QRect(origin + point, QSize(1, 1))).pixelColor(0, 0); };
    // The information panel once it is wide.
    navigation::ScreenState wide;
    wide.click("bAdditional");
    const QRect narrowInformation = placeOf("pInformation");
    const QRect wideInformation = placeOf("pInformation", wide);

    const QPoint diagram = homeDiagram();
    const QPoint mapFrame = placeOf("iKarte1").topLeft() + QPoint(4, 300);  // the black frame, left of the map
    const QPoint narrowPanel = narrowInformation.topLeft() + QPoint(10, 204);
    const QPoint widePanel = wideInformation.topLeft() + QPoint(6, 204);  // covered only once it is wide
    const QPoint stripFrame = placeOf("Shape7", wide).topLeft() + QPoint(3, 64);  // around the strip map
    const QPoint exampleSideBox = exampleScreenOnly();
    QVERIFY(!narrowInformation.contains(widePanel));

    QCOMPARE(colourAt(diagram), palette::activeBorder);
    x_.click(origin + centreOf("bVerteilung"));
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(diagram), palette::cream, answerTimeoutMs);
    x_.click(origin + centreOf("bKarte1"));
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(mapFrame), palette::black, answerTimeoutMs);
    x_.click(origin + centreOf("Button1"));
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(narrowPanel), palette::face, answerTimeoutMs);
    QCOMPARE(colourAt(mapFrame), palette::cream);
    QCOMPARE(colourAt(widePanel), palette::cream);
    x_.click(origin + centreOf("bAdditional"));
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(widePanel), palette::face, answerTimeoutMs);
    QCOMPARE(colourAt(stripFrame), palette::black);

    chooseFromMenu("i", "b");
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(exampleSideBox), palette::dark, answerTimeoutMs);
    QCOMPARE(colourAt(stripFrame), palette::cream);
    x_.click(origin + centreOf("bBspZuruck"));
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(diagram), palette::activeBorder, answerTimeoutMs);

    chooseFromMenu("d", "e");
    QVERIFY2(program_.answerBox(captions::confirm, "Return"), program_.failure());
    QVERIFY2(program_.answerBox(captions::information, "Return"), program_.failure());
    QTRY_COMPARE_WITH_TIMEOUT(program_.process().state(), QProcess::NotRunning, ProgramUnderTest::endTimeoutMs);
    QCOMPARE(program_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.process().exitCode(), 0);
}

void WindowE2ETest::menuByKeyboard()
{
    const QPoint origin = areaOrigin();
    const auto colourAt = [&](QPoint point) { return x_.grab(QRect(origin + point, QSize(1, 1))).pixelColor(0, 0); };
    const QPoint exampleSideBox = exampleScreenOnly();
    const QPoint sourcesPanel = placeOf("pQuellen").topLeft() + QPoint(5, 140);  // its title-bar blue edge
    const QPoint diagram = homeDiagram();

    // Alt+I, B: "Inhalt", "-> Beispiel".
    chooseFromMenu("i", "b");
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(exampleSideBox), palette::dark, answerTimeoutMs);
    // Alt+D, R: "Datei", "Restart".
    chooseFromMenu("d", "r");
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(diagram), palette::activeBorder, answerTimeoutMs);
    // Alt+N, Q: "Info", "Quellenangaben".
    chooseFromMenu("n", "q");
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(sourcesPanel), palette::activeCaption, answerTimeoutMs);
}

void WindowE2ETest::exitAsksBeforeItEnds()
{
    const auto chooseExit = [&] {
        chooseFromMenu("d", "e");
    };
    // "&No" (by its key) and Escape leave the program running.
    for (const char* answer : {"n", "Escape"}) {
        chooseExit();
        QVERIFY2(program_.answerBox(captions::confirm, answer), program_.failure());
        QTRY_VERIFY_WITH_TIMEOUT(!program_.boxShown(captions::confirm), answerTimeoutMs);
        QCOMPARE(program_.process().state(), QProcess::Running);
    }
    // "&Yes" (the default), then "OK": the program ends with status 0.
    chooseExit();
    QVERIFY2(program_.answerBox(captions::confirm, "Return"), program_.failure());
    QTRY_VERIFY_WITH_TIMEOUT(program_.boxShown(captions::information), answerTimeoutMs);
    QCOMPARE(program_.process().state(), QProcess::Running);
    QVERIFY2(program_.answerBox(captions::information, "Return"), program_.failure());
    QTRY_COMPARE_WITH_TIMEOUT(program_.process().state(), QProcess::NotRunning, ProgramUnderTest::endTimeoutMs);
    QCOMPARE(program_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.process().exitCode(), 0);
}

void WindowE2ETest::focusFollowsTabAndArrowKeys_data()
{
    // The buttons clicked first, the control that has the focus then (none
    // when the screen that had it went), and the keys pressed one by one,
    // each with the control that shows the focus after it ("key:control").
    // A panel takes the focus from the arrow keys and shows nothing: no
    // button has the frame then.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("startsOn");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("home, Tab round the six buttons")
        << QStringList{} << "bAnsiedlung"
        << QStringList{"Tab:bTatigkeiten", "Tab:bVerteilung", "Tab:bBeispiel", "Tab:bImpressum",
                       "Tab:bQuellenangaben", "Tab:bAnsiedlung"};
    QTest::newRow("home, Shift+Tab and the arrows wrap")
        << QStringList{} << "bAnsiedlung"
        << QStringList{"Shift+Tab:bQuellenangaben", "Shift+Tab:bImpressum", "Right:bQuellenangaben",
                       "Down:bAnsiedlung", "Left:bQuellenangaben", "Up:bImpressum"};
    QTest::newRow("Verteilung, Tab from no focus")
        << QStringList{"bVerteilung"} << ""
        << QStringList{"Tab:bVertZuruck", "Tab:bKarte1", "Tab:bKarte2", "Tab:bDiagramm1", "Tab:bDiagramm2",
                       "Tab:Button1", "Tab:bVertZuruck"};
    QTest::newRow("Verteilung, Shift+Tab and the arrows")
        << QStringList{"bVerteilung"} << ""
        << QStringList{"Shift+Tab:Button1", "Left:bDiagramm2", "Up:bDiagramm1", "Right:bDiagramm2", "Down:Button1",
                       "Right:bVertZuruck", "Left:Button1"};
    QTest::newRow("Verteilung with the information panel, Tab and Shift+Tab")
        << QStringList{"bVerteilung", "Button1"} << "Button1"
        << QStringList{"Tab:Memo6", "Tab:bAdditional", "Tab:bVertZuruck", "Shift+Tab:bAdditional",
                       "Shift+Tab:Memo6", "Shift+Tab:Button1"};
    QTest::newRow("Verteilung with the information panel, the arrows reach the panel")
        << QStringList{"bVerteilung", "Button1"} << "Button1"
        << QStringList{"Right:pInformation", "Tab:Memo6", "Tab:bAdditional", "Left:Panel1", "Tab:bAdditional",
                       "Right:Memo6"};
    QTest::newRow("Verteilung with the wide information panel")
        << QStringList{"bVerteilung", "Button1", "bAdditional"} << "bAdditional"
        << QStringList{"Shift+Tab:Memo6", "Shift+Tab:Button1", "Right:pInformation", "Shift+Tab:Button1",
                       "Left:bDiagramm2"};
    QTest::newRow("Info, its one button")
        << QStringList{"bImpressum"} << ""
        << QStringList{"Tab:bImpressumschliess", "Tab:bImpressumschliess", "Shift+Tab:bImpressumschliess",
                       "Right:bImpressumschliess", "Left:bImpressumschliess"};
    QTest::newRow("Quellenangaben, the text and the button")
        << QStringList{"bQuellenangaben"} << ""
        << QStringList{"Tab:Memo1", "Tab:bQuellenschliess", "Tab:Memo1", "Shift+Tab:bQuellenschliess",
                       "Right:Memo1", "Shift+Tab:bQuellenschliess"};
}

void WindowE2ETest::focusFollowsTabAndArrowKeys()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, startsOn);
    QFETCH(QStringList, steps);

    const QHash<QString, QStringList> keys{{"Tab", {"Tab"}},   {"Shift+Tab", {"Shift_L", "Tab"}},
                                           {"Left", {"Left"}}, {"Right", {"Right"}},
                                           {"Up", {"Up"}},     {"Down", {"Down"}}};
    navigation::ScreenState state;
    for (const QString& button : clicks) {
        const std::string name = button.toStdString();
        QVERIFY2(program_.click(areaOrigin() + centreOf(name, state)), program_.failure());
        QVERIFY(program_.settled());
        state.click(navigation::ElementId::atRow(layout::findControl(name)));
    }
    // The pointer off the window, so that nothing it rests on changes.
    x_.moveMouse(QPoint(0, 0));

    // What shows the focus: a button its frame, a memo its caret, a panel
    // nothing (then no button has the frame). A caret may blink: it is
    // waited for.
    const auto showsFocus = [&](const QString& control) {
        const QStringList framed = buttonsShowingFocus(state);
        const QString frameOn = framed.isEmpty() ? QStringLiteral("no button shows the focus")
                                                 : "the frame is on " + framed.join(", ");
        const std::size_t row = layout::findControl(control.toStdString());
        if (control.isEmpty() || layout::windowControls[row].kind == layout::Kind::Panel)
            return framed.isEmpty() ? QString() : frameOn;
        if (layout::windowControls[row].kind == layout::Kind::Button)
            return framed == QStringList{control} ? QString() : frameOn;
        if (!framed.isEmpty())
            return frameOn;
        return caretShownIn(control.toStdString(), state) ? QString() : "no caret shows in " + control;
    };
    const auto checkFocus = [&](const QString& when, const QString& control) {
        QString shown;
        const bool expected = QTest::qWaitFor([&] { return (shown = showsFocus(control)).isEmpty(); }, answerTimeoutMs);
        QVERIFY2(expected, qPrintable(when + ": " + shown));
    };
    QVERIFY(program_.settled());
    checkFocus(QStringLiteral("at first"), startsOn);
    for (const QString& step : steps) {
        if (QTest::currentTestFailed())
            return;
        const QString key = step.section(':', 0, 0);
        QVERIFY2(keys.contains(key), qPrintable(key));
        x_.pressKeys(keys[key]);
        QVERIFY(program_.settled());
        checkFocus(step, step.section(':', 1));
    }
}

QStringList WindowE2ETest::buttonsShowingFocus(const navigation::ScreenState& state)
{
    // A button's outer edge is light at the top left, unless the focus's
    // black frame runs round it.
    const QImage pixels = x_.grab(QRect(areaOrigin(), clientArea));
    QStringList framed;
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        const layout::Control& control = layout::windowControls[row];
        if (control.kind != layout::Kind::Button || !state.takesInput(navigation::ElementId::atRow(row)))
            continue;
        if (pixels.pixelColor(placeOf(control.name, state).topLeft()) == palette::black)
            framed << captions::text(control.name);
    }
    return framed;
}

bool WindowE2ETest::caretShownIn(std::string_view memo, const navigation::ScreenState& state)
{
    // An upright dark line at the left end of the first line, inside the
    // memo's sunken edge: the caret. Neither memo's text starts with an
    // upright stroke (the information text with a dash, the sources with
    // an empty line).
    const QRect firstLine = QRect(placeOf(memo, state).topLeft() + QPoint(2, 2), QSize(6, 20));
    const QImage pixels = x_.grab(firstLine.translated(areaOrigin()));
    constexpr int caretHeight = 10;
    for (int x = 0; x < pixels.width(); ++x)
        for (int y = 0, run = 0; y < pixels.height(); ++y) {
            const QColor pixel = pixels.pixelColor(x, y);
            run = pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100 ? run + 1 : 0;
            if (run >= caretHeight)
                return true;
        }
    return false;
}

void WindowE2ETest::chooseFromMenu(const QString& menuKey, const QString& itemKey)
{
    // The window has the keyboard again once a box that had it has gone.
    QVERIFY2(program_.keyboardBack(), program_.failure());
    x_.pressKeys({"Alt_L", menuKey});
    QVERIFY2(QTest::qWaitFor([this] { return program_.menuShown(); }, answerTimeoutMs),
             qPrintable("the menu of Alt+" + menuKey + " did not open"));
    x_.pressKeys({itemKey});
}

QTEST_GUILESS_MAIN(WindowE2ETest)
#include "window_e2e_test.moc"
