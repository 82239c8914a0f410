#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>

class QWidget;

namespace controls {

// Places a fixed-size window in the middle of the whole desktop, across all
// screens, frame included. The frame's size is known only once the window
// manager has framed the shown window, and may take more than one step; on
// X11 the manager tells of each by setting a property of the window, so the
// window is placed again whenever its frame has changed.
class DesktopCentring : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit DesktopCentring(QWidget* window);
    ~DesktopCentring() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void centre(QMargins frame);
    void centreIfFrameChanged();

    QWidget* window_;
    QMargins frame_;
};

}  // namespace controls
