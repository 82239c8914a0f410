// What the desktop makes of the program's window on a real X display with
// openbox: the name a task bar shows for it, and its place: centred when it
// first shows, then left wherever the user puts it.

#include <QTest>

#include "captions.h"
#include "program_under_test.h"
#include "x_display.h"

// After the project's headers: Xlib defines words such as None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int answerTimeoutMs = ProgramUnderTest::answerTimeoutMs;

// _NET_WM_STATE's actions and _NET_MOVERESIZE_WINDOW's flags (EWMH).
constexpr long stateAdd = 1;
constexpr long stateRemove = 0;
constexpr long moveXAndY = (1 << 8) | (1 << 9);
constexpr long fromTheUser = 2 << 12;  // a pager, acting for the user
constexpr long northWestGravity = 1;

}  // namespace

class DesktopE2ETest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void taskBarShowsTheProgramTitle();
    void staysWhereTheUserPutsIt();

private:
    // A text property of the program's window, in the encoding its type names.
    QString textProperty(const char* property);
    // Asks openbox to change the window's state, as a pager would.
    void changeState(long action, const char* state);
    bool hasState(const char* state);

    XDisplay x_;
    Display* own_ = nullptr;  // for reading properties XDisplay has no word for
    ProgramUnderTest program_{x_};
    Window window_ = 0;
};

void DesktopE2ETest::initTestCase()
{
    QVERIFY2(x_.isOpen(), "no X display: run the end-to-end tests through scripts/test, which starts Xvfb and openbox");
    own_ = XOpenDisplay(nullptr);
    QVERIFY(own_);
}

void DesktopE2ETest::cleanupTestCase()
{
    program_.stop();
    if (own_)
        XCloseDisplay(own_);
}

void DesktopE2ETest::init()
{
    // Centred when it first shows (a failed init() skips cleanup(): start()
    // ends what an earlier test left running first).
    QVERIFY2(program_.start(), program_.failure());
    window_ = program_.window();
}

void DesktopE2ETest::cleanup()
{
    QVERIFY2(program_.endedQuietly(), program_.failure());
}

QString DesktopE2ETest::textProperty(const char* property)
{
    XTextProperty value{};
    if (!XGetTextProperty(own_, window_, &value, XInternAtom(own_, property, False)) || !value.value)
        return {};
    QString text;
    if (value.encoding == XInternAtom(own_, "UTF8_STRING", False))
        text = QString::fromUtf8(reinterpret_cast<const char*>(value.value), int(value.nitems));
    else if (value.encoding == XA_STRING)
        text = QString::fromLatin1(reinterpret_cast<const char*>(value.value), int(value.nitems));
    else
        text = QStringLiteral("(in an encoding other than STRING or UTF8_STRING)");
    XFree(value.value);
    return text;
}

void DesktopE2ETest::changeState(long action, const char* state)
{
    x_.sendToWindowManager(window_, "_NET_WM_STATE", action, long(XInternAtom(own_, state, False)), 0);
}

bool DesktopE2ETest::hasState(const char* state)
{
    return x_.atomNames(window_, "_NET_WM_STATE").contains(QString::fromLatin1(state));
}

void DesktopE2ETest::taskBarShowsTheProgramTitle()
{
    // Task bars read the icon name, the newer property or the older one;
    // both carry the program's title, not the window's caption.
    QCOMPARE(textProperty("_NET_WM_ICON_NAME"), captions::program);
    QCOMPARE(textProperty("WM_ICON_NAME"), captions::program);
}

void DesktopE2ETest::staysWhereTheUserPutsIt()
{
    // The user moves the window near the top-left corner.
    const QPoint place(24, 16);
    x_.sendToWindowManager(window_, "_NET_MOVERESIZE_WINDOW", northWestGravity | moveXAndY | fromTheUser,
                           place.x(), place.y());
    QTRY_COMPARE_WITH_TIMEOUT(x_.frameRect(window_).topLeft(), place, answerTimeoutMs);

    // Then its frame changes: openbox takes the title bar away.
    const QList<long> framed = x_.frameExtents(window_);
    changeState(stateAdd, "_OB_WM_STATE_UNDECORATED");
    QTRY_VERIFY_WITH_TIMEOUT(x_.frameExtents(window_) != framed, answerTimeoutMs);
    // The program has seen the new frame and done all it does about it once
    // it has settled; openbox has done what the program asked of it once it
    // has taken a request sent after that.
    QVERIFY(program_.settled());
    changeState(stateAdd, "_NET_WM_STATE_ABOVE");
    QTRY_VERIFY_WITH_TIMEOUT(hasState("_NET_WM_STATE_ABOVE"), answerTimeoutMs);

    // The window stays where the user put it: without its title bar the
    // client area may move up into the freed room, but no further.
    const QRect frame = x_.frameRect(window_);
    QVERIFY2(!program_.isCentred(frame) && qAbs(frame.left() - place.x()) <= 8 && qAbs(frame.top() - place.y()) <= 40,
             qPrintable(QString("the window moved from %1,%2 to %3,%4")
                            .arg(place.x()).arg(place.y()).arg(frame.left()).arg(frame.top())));
    changeState(stateRemove, "_OB_WM_STATE_UNDECORATED");
}

QTEST_GUILESS_MAIN(DesktopE2ETest)
#include "desktop_e2e_test.moc"
