#include "TShape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "look.h"
#include "look/look_rules.h"

namespace controls {

TShape::TShape(layout::ShapeType type, QColor fill, int penWidth, QWidget* parent)
    : QWidget(parent), type_(type), fill_(fill), penWidth_(penWidth) {}

void TShape::paintEvent(QPaintEvent*)
{
    // The outline runs along the middle line of a band `penWidth` wide at the
    // control's edges: the figure's outer edge is the control's rectangle,
    // its fill starts `penWidth` further in. Both are filled without
    // smoothing, the outer figure in the pen's black, the inner in the fill.
    const QRectF outer(rect());
    const qreal pen = penWidth_;
    const QRectF inner = outer.adjusted(pen, pen, -pen, -pen);

    QPainterPath outerPath;
    QPainterPath innerPath;
    switch (type_) {
    case layout::ShapeType::Rectangle:
        outerPath.addRect(outer);
        innerPath.addRect(inner);
        break;
    case layout::ShapeType::Ellipse:
        outerPath.addEllipse(outer);
        innerPath.addEllipse(inner);
        break;
    case layout::ShapeType::RoundRect: {
        // The outer and inner edges lie half the pen away from the middle line.
        const qreal radius = look::shapeFigure(width(), height(), penWidth_, type_).corner / 2.0;
        const qreal outerRadius = radius + pen / 2;
        const qreal innerRadius = std::max<qreal>(0, radius - pen / 2);
        outerPath.addRoundedRect(outer, outerRadius, outerRadius);
        innerPath.addRoundedRect(inner, innerRadius, innerRadius);
        break;
    }
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (penWidth_ > 0)
        painter.fillPath(outerPath, colourOf(look::shapePen));
    if (inner.isValid() && !inner.isEmpty())
        painter.fillPath(penWidth_ > 0 ? innerPath : outerPath, fill_);
}

}  // namespace controls
