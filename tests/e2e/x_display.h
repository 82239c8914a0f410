#pragma once
// A test's view of a real X display: finding a program's window, reading what
// the window manager made of it, and sending real input through XTest.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// Xlib's own header defines macros that clash with Qt's; only its handles
// are needed here.
struct _XDisplay;
using Window = unsigned long;

struct xcb_connection_t;

class XDisplay {
public:
    enum WindowState : long { Withdrawn = 0, Normal = 1, Iconic = 3 };

    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool isOpen() const { return display_ != nullptr; }
    QSize screenSize() const;

    // The top-level windows the window manager manages.
    QList<Window> managedWindows();
    // The managed top-level windows whose _NET_WM_PID is `pid`.
    QList<Window> windowsOfProcess(qint64 pid);
    // Waits until the process has exactly one managed window in the normal
    // state and returns it (0 after the timeout).
    Window waitForWindowOf(qint64 pid, int timeoutMs);
    // Waits until `windows` gives exactly one window, in the normal state and
    // in the window manager's frame, and returns it (0 after the timeout).
    Window waitForOnlyWindow(const std::function<QList<Window>()>& windows, int timeoutMs);

    QString title(Window window);
    QSize clientSize(Window window);
    // The client area's top-left corner on the screen.
    QPoint clientOrigin(Window window);
    // The window with the manager's frame, on the screen.
    QRect frameRect(Window window);
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    QList<long> frameExtents(Window window);
    QStringList atomNames(Window window, const char* property);
    // A property of 32-bit numbers (CARDINAL), such as _NET_WM_ICON.
    QList<long> cardinals(Window window, const char* property);
    // WM_STATE of the window.
    long wmState(Window window);

    // Requests as a client or pager would send them.
    void requestResize(Window window, int width, int height);
    void sendToWindowManager(Window window, const char* messageType, long d0 = 0, long d1 = 0, long d2 = 0);
    void requestMaximise(Window window);

    // Real input through XTest, at screen coordinates.
    void moveMouse(QPoint point);
    void pressButton(int button, bool down);
    void click(QPoint point, int button = 1);
    // Presses or releases one key by its keysym name ("Alt_L").
    void key(const QString& name, bool down);
    // Presses the keys in order and releases them in reverse ("Alt_L", "F4").
    void pressKeys(const QStringList& keys);

    // Sends _NET_WM_PING to a program's window and waits for the answer it
    // sends to the root window, asleep on the display connection until
    // something arrives. Xlib delivers events in order, so an answer means
    // the program has taken every input event sent before. False when no
    // answer came within the time.
    bool ping(Window window, int timeoutMs);
    // Windows of the process by their titles, managed or not yet mapped.
    QStringList titlesOfProcess(qint64 pid);
    // Whether the keyboard's input goes to `window`.
    bool hasInputFocus(Window window);
    // Whether a menu of the process has popped up and is on screen.
    bool menuShownBy(qint64 pid);

    // Returns once the window manager has handled every request and input
    // event sent before: it is asked to change a state of the window that
    // shows nowhere, and back, and handles what it is sent in order. False
    // if it did not answer within the time.
    bool syncWithWindowManager(Window window, int timeoutMs);

    QImage grab(QRect rect);
    void sync();

private:
    unsigned long atom(const char* name);
    // Every window of the process, managed or not, mapped or not.
    QList<Window> allWindowsOfProcess(qint64 pid);

    _XDisplay* display_ = nullptr;
    // A second connection to the same display for looking through the
    // window tree: it sends all requests of one level at once and then
    // reads the replies, one round trip per level instead of one per window.
    xcb_connection_t* tree_ = nullptr;
    Window root_ = 0;
    long pings_ = 0;
    bool hearsRoot_ = false;
};
