/*
 * Gives a test its hold on the X server: it reads window properties and geometry, sends requests
 * and faked input, and copies pixels off the screen. Reads of 32-bit properties go through
 * longProperty, which gives an empty list when a property is absent or the window has gone, so a
 * vanished window looks like one without properties. Requests end in a sync, which proves that the
 * server has them but not that the window manager has acted; syncWithWindowManager and ping wait
 * for that further step. Callers check isOpen() first, because display_ goes to Xlib as it is.
 */
#include "x_display.h"

#include <QDeadlineTimer>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <vector>

namespace {

// Reads a property of 32-bit items (returned by Xlib as longs).
QList<long> longProperty(Display* display, Window window, Atom property, Atom type, long maxItems = 1024)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QList<long> values;
    // A missing property comes back with format 0 and one of another type with a count of 0, so
    // both leave the list empty. Items beyond maxItems are dropped, since nobody looks at
    // `remaining`.
    if (XGetWindowProperty(display, window, property, 0, maxItems, False, type, &actualType, &format, &count,
                           &remaining, &data)
            == Success
        && data && format == 32) {
        const auto* items = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            values << items[i];
    }
    // Xlib allocates a buffer even for a property without items or of another format, so it is
    // freed outside the branch that reads it.
    if (data)
        XFree(data);
    return values;
}

// Windows of the program under test come and go while the test reads them;
// a request on a window that has just gone fails and reads as nothing.
int ignoreError(Display*, XErrorEvent*)
{
    // Xlib's default handler would print the error and end the test process. Xlib ignores the
    // value returned here.
    return 0;
}

}  // namespace

XDisplay::XDisplay() : display_(XOpenDisplay(nullptr))
{
    if (display_) {
        root_ = DefaultRootWindow(display_);
        // The handler belongs to the whole process, not to this display.
        XSetErrorHandler(ignoreError);
        // DisplayString names the display Xlib connected to, so both connections reach the same
        // server. xcb_connect does not return null on failure; allWindowsOfProcess asks
        // xcb_connection_has_error instead.
        tree_ = xcb_connect(DisplayString(display_), nullptr);
    }
}

XDisplay::~XDisplay()
{
    if (tree_)
        xcb_disconnect(tree_);
    if (display_)
        XCloseDisplay(display_);
}

unsigned long XDisplay::atom(const char* name)
{
    return XInternAtom(display_, name, False);
}

QSize XDisplay::screenSize() const
{
    const int screen = DefaultScreen(display_);
    return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

void XDisplay::sync()
{
    // False keeps the events already queued instead of throwing them away.
    XSync(display_, False);
}

QList<Window> XDisplay::managedWindows()
{
    QList<Window> windows;
    for (const long window : longProperty(display_, root_, atom("_NET_CLIENT_LIST"), XA_WINDOW))
        windows << Window(window);
    return windows;
}

QList<Window> XDisplay::windowsOfProcess(qint64 pid)
{
    QList<Window> windows;
    for (const Window window : managedWindows()) {
        const QList<long> owner = longProperty(display_, window, atom("_NET_WM_PID"), XA_CARDINAL);
        // A window that does not state its process has an empty list here and is passed over.
        if (!owner.isEmpty() && owner.front() == pid)
            windows << window;
    }
    return windows;
}

Window XDisplay::waitForWindowOf(qint64 pid, int timeoutMs)
{
    return waitForOnlyWindow([this, pid] { return windowsOfProcess(pid); }, timeoutMs);
}

Window XDisplay::waitForOnlyWindow(const std::function<QList<Window>()>& listed, int timeoutMs)
{
    Window found = 0;
    const bool shown = QTest::qWaitFor(
        [&] {
            const QList<Window> windows = listed();
            // All three conditions must hold in the same poll; with no window, or two, the wait
            // goes on. The extents show that the manager has dealt with the frame, so that
            // frameRect can include it; four zeros count as well, since only a missing property
            // gives an empty list.
            if (windows.size() == 1 && wmState(windows.front()) == XDisplay::Normal
                && !frameExtents(windows.front()).isEmpty())
                found = windows.front();
            return found != 0;
        },
        timeoutMs);
    return shown ? found : 0;
}

QString XDisplay::title(Window window)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QString title;
    // The length is counted in units of four bytes, so 1024 allows titles of up to 4096 bytes. A
    // window without _NET_WM_NAME gives an empty title; the older WM_NAME is not tried.
    if (XGetWindowProperty(display_, window, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"),
                           &actualType, &format, &count, &remaining, &data)
            == Success
        && data && format == 8)
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
    if (data)
        XFree(data);
    return title;
}

QSize XDisplay::clientSize(Window window)
{
    XWindowAttributes attributes{};
    // A window that has gone gives an invalid QSize, -1 by -1.
    if (!XGetWindowAttributes(display_, window, &attributes))
        return {};
    return {attributes.width, attributes.height};
}

QPoint XDisplay::clientOrigin(Window window)
{
    int x = 0;
    int y = 0;
    Window child = 0;
    // A managed window usually sits inside the manager's frame, so its own x and y would be
    // relative to that frame. Translating its corner (0, 0) to the root window gives the place on
    // the screen.
    XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    return {x, y};
}

QList<long> XDisplay::frameExtents(Window window)
{
    return longProperty(display_, window, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
}

QList<long> XDisplay::cardinals(Window window, const char* property)
{
    // Large enough for a few icons of 64 x 64.
    return longProperty(display_, window, atom(property), XA_CARDINAL, 1 << 16);
}

QRect XDisplay::frameRect(Window window)
{
    const QList<long> extents = frameExtents(window);
    const QRect client(clientOrigin(window), clientSize(window));
    if (extents.size() != 4)
        return client;
    // The extents come as left, right, top, bottom, while adjusted() takes left, top, right,
    // bottom. A client of 400 x 300 at 100,120 with extents 2, 2, 24, 4 gives a frame of 404 x 328
    // at 98,96.
    return client.adjusted(int(-extents[0]), int(-extents[2]), int(extents[1]), int(extents[3]));
}

QStringList XDisplay::atomNames(Window window, const char* property)
{
    QStringList names;
    for (const long item : longProperty(display_, window, atom(property), XA_ATOM)) {
        char* name = XGetAtomName(display_, Atom(item));
        if (name) {
            names << QString::fromLatin1(name);
            XFree(name);
        }
    }
    return names;
}

long XDisplay::wmState(Window window)
{
    const Atom state = atom("WM_STATE");
    // The property WM_STATE has a type of the same name, hence the atom twice. Its first item is
    // the state; a missing property reads as 0, the same as Withdrawn.
    const QList<long> values = longProperty(display_, window, state, state);
    return values.isEmpty() ? 0 : values.front();
}

void XDisplay::requestResize(Window window, int width, int height)
{
    // For a managed window the server passes this on to the window manager, which decides the
    // size. After the sync the window may still have its old one.
    XResizeWindow(display_, window, unsigned(width), unsigned(height));
    sync();
}

void XDisplay::sendToWindowManager(Window window, const char* messageType, long d0, long d1, long d2)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(messageType);
    event.xclient.format = 32;
    event.xclient.data.l[0] = d0;
    event.xclient.data.l[1] = d1;
    event.xclient.data.l[2] = d2;
    event.xclient.data.l[3] = 1;  // sent on behalf of a user's action
    // The message names the window it is about but goes to the root window; the two masks are
    // those by which a window manager listens there.
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    sync();
}

void XDisplay::requestMaximise(Window window)
{
    // One message carries both atoms, so the window grows in both directions in a single step.
    constexpr long add = 1;
    sendToWindowManager(window, "_NET_WM_STATE", add, long(atom("_NET_WM_STATE_MAXIMIZED_HORZ")),
                        long(atom("_NET_WM_STATE_MAXIMIZED_VERT")));
}

void XDisplay::moveMouse(QPoint point)
{
    // Screen -1 means the one the pointer is on. The last argument of the XTest calls is a delay
    // in milliseconds, and CurrentTime is 0: no delay.
    XTestFakeMotionEvent(display_, -1, point.x(), point.y(), CurrentTime);
    sync();
}

void XDisplay::pressButton(int button, bool down)
{
    XTestFakeButtonEvent(display_, unsigned(button), down, CurrentTime);
    sync();
}

void XDisplay::click(QPoint point, int button)
{
    // A button event carries no position and lands where the pointer is, so the move has to come
    // first.
    moveMouse(point);
    pressButton(button, true);
    pressButton(button, false);
}

void XDisplay::key(const QString& name, bool down)
{
    // This finds the key only, not the modifiers its symbol needs: "A" presses the same key as "a"
    // unless Shift is held as well.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name.toLatin1().constData()));
    XTestFakeKeyEvent(display_, code, down, CurrentTime);
    sync();
}

void XDisplay::pressKeys(const QStringList& keys)
{
    for (const QString& name : keys)
        key(name, true);
    for (auto name = keys.crbegin(); name != keys.crend(); ++name)
        key(*name, false);
}

bool XDisplay::ping(Window window, int timeoutMs)
{
    const Atom protocols = atom("WM_PROTOCOLS");
    const Atom ping = atom("_NET_WM_PING");
    // The selection has to reach the server before the ping does, or a quick answer would not be
    // delivered here. Once is enough, as it lasts as long as the connection.
    if (!hearsRoot_) {
        // Programs send their answers to the root window, to the window
        // manager and to whoever listens for changes of the root itself
        // (Qt) or of its children (Wine).
        XSelectInput(display_, root_, StructureNotifyMask | SubstructureNotifyMask);
        hearsRoot_ = true;
    }
    // Each ping has its own number, which the program sends back. If ping 1 timed out and its
    // answer arrives during ping 2, it carries 1 and is not mistaken for the new one.
    const long serial = ++pings_;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = long(window);
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    // Neither the queue check nor poll sends out buffered requests; without the flush the ping
    // could stay here until the time is up.
    XFlush(display_);

    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Reads what has arrived on the connection without waiting, then
        // takes the queued events one by one.
        while (XEventsQueued(display_, QueuedAfterReading) > 0) {
            XEvent answer{};
            // Events that are not the answer are taken off the queue and dropped.
            XNextEvent(display_, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols
                && Atom(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == serial)
                return true;
        }
        // Nothing left queued: sleep until the X server sends more.
        const qint64 left = deadline.remainingTime();
        // The time is checked only after the queue has been emptied, so an answer that is already
        // here counts even when the time has just run out. The emptying also has to come before
        // poll, which does not wake for events Xlib has already read.
        if (left <= 0)
            return false;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        ::poll(&connection, 1, int(left));
    }
}

QList<Window> XDisplay::allWindowsOfProcess(qint64 pid)
{
    QList<Window> windows;
    if (!tree_ || xcb_connection_has_error(tree_))
        return windows;
    // The children of each of `parents`, asked for all at once. A window
    // that has gone meanwhile has none: its reply is an error, left out.
    const auto childrenOf = [this](const std::vector<xcb_window_t>& parents) {
        std::vector<xcb_query_tree_cookie_t> asked;
        for (const xcb_window_t parent : parents)
            asked.push_back(xcb_query_tree(tree_, parent));
        std::vector<std::vector<xcb_window_t>> children;
        for (const xcb_query_tree_cookie_t cookie : asked) {
            xcb_query_tree_reply_t* reply = xcb_query_tree_reply(tree_, cookie, nullptr);
            // Each parent gets an entry, empty if its reply failed, so that children[i] stays the
            // list of parents[i]. The loop over `tops` and `below` relies on this.
            std::vector<xcb_window_t>& list = children.emplace_back();
            if (reply) {
                const xcb_window_t* first = xcb_query_tree_children(reply);
                // `first` points into the reply, so the list is copied before the reply is freed.
                list.assign(first, first + xcb_query_tree_children_length(reply));
                std::free(reply);
            }
        }
        return children;
    };
    // Managed windows sit in the window manager's frames, new ones and
    // popups right under the root window: look two levels down.
    const std::vector<xcb_window_t> tops = childrenOf({xcb_window_t(root_)}).front();
    std::vector<xcb_window_t> candidates;
    const std::vector<std::vector<xcb_window_t>> below = childrenOf(tops);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        candidates.push_back(tops[i]);
        candidates.insert(candidates.end(), below[i].begin(), below[i].end());
    }
    // Atoms belong to the server, not to a connection, so one looked up through Xlib is valid on
    // tree_ too.
    const auto pidAtom = xcb_atom_t(atom("_NET_WM_PID"));
    std::vector<xcb_get_property_cookie_t> asked;
    for (const xcb_window_t window : candidates)
        asked.push_back(xcb_get_property(tree_, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(tree_, asked[i], nullptr);
        if (!reply)
            continue;
        // Unlike Xlib, XCB hands over the items as packed 32-bit values and gives their length in
        // bytes: 4 is one item.
        if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4
            && *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == std::uint32_t(pid))
            windows << Window(candidates[i]);
        std::free(reply);
    }
    return windows;
}

QStringList XDisplay::titlesOfProcess(qint64 pid)
{
    QStringList titles;
    for (const Window window : allWindowsOfProcess(pid))
        titles << title(window);
    return titles;
}

bool XDisplay::hasInputFocus(Window window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    // Only an exact match counts; focus on a child of `window` gives false.
    return focus == window;
}

bool XDisplay::menuShownBy(qint64 pid)
{
    // A menu is a window the window manager leaves alone (override-redirect),
    // as tooltips are. Its type is no help: Qt marks a menu shown a second
    // time as a normal window.
    for (const Window window : allWindowsOfProcess(pid)) {
        XWindowAttributes attributes{};
        // Viewable means that the window and its ancestors are mapped, so a menu that was closed
        // but not destroyed does not count.
        if (XGetWindowAttributes(display_, window, &attributes) && attributes.override_redirect
            && attributes.map_state == IsViewable
            && !atomNames(window, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_TOOLTIP"))
            return true;
    }
    return false;
}

bool XDisplay::syncWithWindowManager(Window window, int timeoutMs)
{
    // "Skip the pager": there is no pager here.
    const auto skipsPager = [&] { return atomNames(window, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_PAGER"); };
    const long skipPager = long(atom("_NET_WM_STATE_SKIP_PAGER"));
    constexpr long remove = 0;
    constexpr long add = 1;
    const bool before = skipsPager();
    // The first action must really change the state, or the wait would succeed at once and prove
    // nothing. A window without the state gets add, then remove, and ends as it began.
    for (const long action : before ? QList<long>{remove, add} : QList<long>{add, remove}) {
        sendToWindowManager(window, "_NET_WM_STATE", action, skipPager);
        // The time applies to each of the two steps, so the whole call can take twice timeoutMs.
        // After a failure the state may be left changed.
        if (!QTest::qWaitFor([&] { return skipsPager() == (action == add); }, timeoutMs))
            return false;
    }
    return true;
}

QImage XDisplay::grab(QRect rect)
{
    // Reading from the root window gives what is visible on the screen, other windows on top
    // included. A rectangle reaching beyond the screen makes the request fail, and the result is a
    // null image.
    XImage* image = XGetImage(display_, root_, rect.x(), rect.y(), unsigned(rect.width()), unsigned(rect.height()),
                              AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage result(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The shifts fit a screen with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
            // 7: the pixel 0x336699 gives 0x33, 0x66 and 0x99.
            result.setPixel(x, y,
                            qRgb(int((pixel & image->red_mask) >> 16), int((pixel & image->green_mask) >> 8),
                                 int(pixel & image->blue_mask)));
        }
    XDestroyImage(image);
    return result;
}
