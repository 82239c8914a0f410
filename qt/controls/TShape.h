#pragma once

#include <QColor>
#include <QRectF>
#include <QRegion>
#include <QWidget>

#include "layout/vocabulary.h"

class QPainterPath;

namespace controls {

// A filled figure with a black outline drawn inside the control: the outline
// is `penWidth` pixels wide along the control's edges, the fill lies within.
// A round rectangle's corners are rounded by an ellipse a quarter of the
// shorter side of the outline's middle line.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(layout::ShapeType type, QColor fill, int penWidth, QWidget* parent);

    // Where the fill surely covers every pixel, in the control's coordinates:
    // a band of rectangles kept a margin inside the figure's inner edge, or
    // nothing where the fill lets the background through. What lies beneath
    // it need not be painted first; the outline skips it too.
    QRegion opaqueCore() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A figure's outer edge (or the fill's edge, `outerEdge` false) and, for a
    // round rectangle, its corners' radius.
    struct Figure {
        QRectF rect;
        qreal radius;
    };
    Figure figure(bool outerEdge) const;
    QPainterPath pathOf(const Figure& figure) const;

    layout::ShapeType type_;
    QColor fill_;
    int penWidth_;
};

}  // namespace controls
