/*
 * Centres the window at construction from its size hint alone, then, on the xcb platform, watches
 * native events for a change of the window's frame property and centres it again with the frame
 * margins counted. The constructor starts the watch; centreInFrame() or the destructor ends it,
 * with watching_ telling whether the filter is installed.
 */
#include "DesktopCentring.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace controls {

namespace {

// The property in which an X11 window manager gives the frame's size.
xcb_atom_t frameExtentsAtom()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return XCB_ATOM_NONE;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return XCB_ATOM_NONE;
    constexpr std::string_view name = "_NET_FRAME_EXTENTS";
    xcb_connection_t* connection = x11->connection();
    // The zero has the server create the atom if the name is new, so the atom is valid before any
    // window manager uses it.
    const xcb_intern_atom_cookie_t asked = xcb_intern_atom(connection, 0, quint16(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, asked, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

DesktopCentring::DesktopCentring(QWidget* window)
    : QObject(window), window_(window), frameExtents_(frameExtentsAtom())
{
    centre();
    watching_ = frameExtents_ != XCB_ATOM_NONE;
    if (watching_)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopCentring::~DesktopCentring()
{
    stopWatching();
}

void DesktopCentring::stopWatching()
{
    if (watching_)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    // Cleared so that the destructor's call does nothing after centreInFrame() has ended the
    // watch.
    watching_ = false;
}

void DesktopCentring::centre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QWindow* shown = window_->windowHandle();
    const bool framed = shown && shown->isVisible();
    const QSize size = window_->sizeHint().grownBy(framed ? shown->frameMargins() : QMargins());
    // On a 1920 by 1080 desktop starting at (0, 0), a size of 400 by 300 gives the corner (760,
    // 390).
    const QPoint corner =
        desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2);
    // Once shown, the native window places its frame itself.
    if (framed)
        window_->windowHandle()->setFramePosition(corner);
    else
        window_->move(corner);
}

bool DesktopCentring::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events made with SendEvent, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    // The toolkit reads the new frame when it handles this event; look at it
    // once that is done.
    if (notify->atom == frameExtents_ && window_->internalWinId() && notify->window == window_->internalWinId())
        QMetaObject::invokeMethod(this, &DesktopCentring::centreInFrame, Qt::QueuedConnection);
    // False lets Qt go on to handle the event, which the queued call relies on.
    return false;
}

void DesktopCentring::centreInFrame()
{
    const QWindow* shown = window_->windowHandle();
    // Several changes can queue several calls: the first to pass clears watching_, and the rest
    // stop here. For a hidden window the watch goes on.
    if (!watching_ || !shown || !shown->isVisible())
        return;
    stopWatching();
    centre();
}

}  // namespace controls
