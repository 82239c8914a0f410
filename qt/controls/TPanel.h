#pragma once

#include <QColor>
#include <QWidget>

namespace controls {

// A rectangular container in its colour, with an optional raised edge of
// `bevelWidth` rings. A panel that drags by itself starts a drag when the
// left button goes down on its own background: nothing takes a drop, so the
// pointer shows "no drop" until the button is released, and nothing moves.
class TPanel : public QWidget {
    Q_OBJECT
public:
    TPanel(QColor colour, bool bevelOuter, int bevelWidth, bool dragAutomatic, QWidget* parent);

    bool dragging() const { return dragging_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void endDrag();

    bool bevelOuter_;
    int bevelWidth_;
    bool dragAutomatic_;
    bool dragging_ = false;
};

}  // namespace controls
