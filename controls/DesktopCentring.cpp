/*
 * Centres a window by its size hint on the virtual desktop, at first without a frame and again
 * when X11 property changes reveal new frame margins. The event filter merely queues a check; the
 * check compares the margins with those last used and moves the window if they differ. The
 * application object must exist before the constructor runs, since the filter is installed on it.
 */
#include "DesktopCentring.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace controls {

DesktopCentring::DesktopCentring(QWidget* window) : QObject(window), window_(window)
{
    centre({});
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopCentring::~DesktopCentring()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

void DesktopCentring::centre(QMargins frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize size = window_->sizeHint().grownBy(frame);
    // On a 1920 by 1080 desktop at (0, 0), a framed size of 1000 by 700 gives the corner (460,
    // 190).
    const QPoint corner =
        desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2);
    // Once shown, the native window places its frame itself.
    if (QWindow* shown = window_->windowHandle(); shown && shown->isVisible())
        shown->setFramePosition(corner);
    else
        window_->move(corner);
}

bool DesktopCentring::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask drops the bit that marks events sent by another client.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    // The toolkit reads the new frame when it handles this event; look at it
    // once that is done.
    if (window_->internalWinId() && notify->window == window_->internalWinId())
        QMetaObject::invokeMethod(this, &DesktopCentring::centreIfFrameChanged, Qt::QueuedConnection);
    return false;
}

void DesktopCentring::centreIfFrameChanged()
{
    const QWindow* shown = window_->windowHandle();
    // Equal margins end the check, so unrelated property changes do not pull the window back.
    if (!shown || !shown->isVisible() || shown->frameMargins() == frame_)
        return;
    frame_ = shown->frameMargins();
    centre(frame_);
}

}  // namespace controls
