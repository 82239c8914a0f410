#pragma once
// What the tests and benchmarks that drive the built program on an X display
// know of its window from outside, and where they keep their screenshots.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>

namespace programWindow {

inline const QColor cream(255, 251, 240);
// The window holds the menu bar and, under it, the client area.
constexpr int menuBarHeight = 19;
inline const QSize clientArea(992, 626);
inline const QSize contents = clientArea + QSize(0, menuBarHeight);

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
