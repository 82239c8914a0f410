#pragma once

#include <QColor>
#include <QWidget>

#include "layout/vocabulary.h"

namespace controls {

// A filled figure with a black outline drawn inside the control: the outline
// is `penWidth` pixels wide along the control's edges, the fill lies within.
// A round rectangle's corners are rounded by an ellipse a quarter of the
// shorter side of the outline's middle line.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(layout::ShapeType type, QColor fill, int penWidth, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    layout::ShapeType type_;
    QColor fill_;
    int penWidth_;
};

}  // namespace controls
