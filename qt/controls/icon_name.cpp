/*
 * Sets a window's icon text through Qt and, on X11, also writes the older name property directly
 * over Qt's own xcb connection.
 */
#include "icon_name.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace controls {

void setIconName(QWidget* window, const QString& name)
{
    window->setWindowIconText(name);
    // internalWinId() does not create a native window as winId() would, so a widget without one
    // gets only the icon text.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId())
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const QByteArray latin1 = name.toLatin1();
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()),
                        XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8, quint32(latin1.size()), latin1.constData());
}

}  // namespace controls
