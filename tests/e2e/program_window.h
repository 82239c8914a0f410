#pragma once
// What the tests and benchmarks that drive the built program on an X display
// know of its window from outside, and where they keep their screenshots.

#include <QDir>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>
#include <vector>

#include "layout/window.h"
#include "navigation/ScreenState.h"

namespace programWindow {

// The window holds the menu bar and, under it, the client area.
constexpr int menuBarHeight = 19;
inline const QSize clientArea(layout::form.clientWidth, layout::form.clientHeight);
inline const QSize contents = clientArea + QSize(0, menuBarHeight);

// Where a control of the window's layout lies in the client area: its own
// place plus its containers' offsets. Left edges come from the screen state,
// as the information panel moves when it widens; the state at start by
// default.
inline QRect placeOf(std::string_view name, const navigation::ScreenState& state = {})
{
    const std::size_t row = layout::findControl(name);
    if (row == layout::noControl)
        qFatal("the window has no control named %.*s", int(name.size()), name.data());
    const layout::Control& control = layout::windowControls[row];
    const auto element = navigation::ElementId::atRow(row);
    QRect place(state.left(element), control.top, state.width(element), control.height);
    for (std::size_t parent = layout::parentOf(row); parent != layout::noControl; parent = layout::parentOf(parent))
        place.translate(state.left(navigation::ElementId::atRow(parent)), layout::windowControls[parent].top);
    return place;
}

// The middle of a control, where a user clicks it.
inline QPoint centreOf(std::string_view name, const navigation::ScreenState& state = {})
{
    const QRect place = placeOf(name, state);
    return place.topLeft() + QPoint(place.width() / 2, place.height() / 2);
}

// The places of the buttons right inside a container.
inline std::vector<QRect> buttonsIn(std::string_view container)
{
    std::vector<QRect> buttons;
    const std::size_t parent = layout::findControl(container);
    for (std::size_t row = 0; row < layout::controlCount; ++row)
        if (layout::parentOf(row) == parent && layout::windowControls[row].kind == layout::Kind::Button)
            buttons.push_back(placeOf(layout::windowControls[row].name));
    return buttons;
}

// Saves `image` as e2e-screenshots/NAME.png under the working folder and
// says where.
inline void saveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("e2e-screenshots"));
    QDir().mkpath(folder);
    const QString file = folder + '/' + name + ".png";
    if (image.save(file))
        qInfo("screenshot: %s", qPrintable(file));
}

}  // namespace programWindow
