#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

namespace controls {

// Places a fixed-size window in the middle of the whole desktop, across all
// screens, frame included, when it is first shown, and never again. The
// frame's size is known only once the window manager has framed the shown
// window; on X11 the manager tells of it by setting a property of the
// window. The window is placed once more then, with its frame, and from
// then on it stays wherever the user puts it, whatever becomes of the frame.
class DesktopCentring : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit DesktopCentring(QWidget* window);
    ~DesktopCentring() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void centre();
    void centreInFrame();
    void stopWatching();

    QWidget* window_;
    unsigned frameExtents_;  // the manager's property for the frame's size, or none
    bool watching_ = false;
};

}  // namespace controls
