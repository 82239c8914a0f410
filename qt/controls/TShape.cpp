#include "TShape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "look.h"
#include "look/look_rules.h"

namespace controls {

namespace {

// Pixels this far inside a figure's edge are covered by its fill at any scale
// of the window: a scale of at least 1 makes it two device pixels or more,
// beyond any rounding of the unsmoothed edge.
constexpr int coreMargin = 2;

// An ellipse's core is made of about this many horizontal bands.
constexpr int ellipseCoreBands = 32;

}  // namespace

TShape::TShape(layout::ShapeType type, QColor fill, int penWidth, QWidget* parent)
    : QWidget(parent), type_(type), fill_(fill), penWidth_(penWidth) {}

TShape::Figure TShape::figure(bool outerEdge) const
{
    // The outline runs along the middle line of a band `penWidth` wide at the
    // control's edges: the figure's outer edge is the control's rectangle,
    // its fill starts `penWidth` further in.
    const QRectF outer(rect());
    const qreal pen = penWidth_;
    Figure figure{.rect = outerEdge ? outer : outer.adjusted(pen, pen, -pen, -pen), .radius = 0};
    if (type_ == layout::ShapeType::RoundRect) {
        // The outer and inner edges lie half the pen away from the middle line.
        const qreal radius = look::shapeFigure(width(), height(), penWidth_, type_).corner / 2.0;
        figure.radius = outerEdge ? radius + pen / 2 : std::max<qreal>(0, radius - pen / 2);
    }
    return figure;
}

QPainterPath TShape::pathOf(const Figure& figure) const
{
    QPainterPath path;
    switch (type_) {
    case layout::ShapeType::Rectangle:
        path.addRect(figure.rect);
        break;
    case layout::ShapeType::Ellipse:
        path.addEllipse(figure.rect);
        break;
    case layout::ShapeType::RoundRect:
        path.addRoundedRect(figure.rect, figure.radius, figure.radius);
        break;
    }
    return path;
}

QRegion TShape::opaqueCore() const
{
    if (fill_.alpha() != 255)
        return {};
    const Figure filled = figure(penWidth_ <= 0);
    const QRectF& r = filled.rect;
    const qreal m = coreMargin;
    // The whole pixels of [left, right) x [top, bottom), the margin taken off.
    const auto pixelsWithin = [m](qreal left, qreal top, qreal right, qreal bottom) {
        const int x0 = int(std::ceil(left + m));
        const int y0 = int(std::ceil(top + m));
        const int x1 = int(std::floor(right - m));
        const int y1 = int(std::floor(bottom - m));
        return x1 > x0 && y1 > y0 ? QRegion(x0, y0, x1 - x0, y1 - y0) : QRegion();
    };

    switch (type_) {
    case layout::ShapeType::Rectangle:
        return pixelsWithin(r.left(), r.top(), r.right(), r.bottom());
    case layout::ShapeType::RoundRect: {
        // The inner rectangle without its corners: a wide band and a tall one.
        const qreal k = filled.radius;
        return pixelsWithin(r.left(), r.top() + k, r.right(), r.bottom() - k)
            .united(pixelsWithin(r.left() + k, r.top(), r.right() - k, r.bottom()));
    }
    case layout::ShapeType::Ellipse: {
        // Each band of rows is as wide as the ellipse allows at the band's
        // row farthest from the middle, with the margin around it: the four
        // corners of the band grown by the margin lie inside the ellipse,
        // and so, the ellipse being convex, does all of it.
        const qreal a = r.width() / 2;
        const qreal b = r.height() / 2;
        const QPointF centre = r.center();
        if (a <= m || b <= m)
            return {};
        const int top = int(std::ceil(r.top() + m));
        const int bottom = int(std::floor(r.bottom() - m));
        const int bandHeight = std::max(4, (bottom - top) / ellipseCoreBands);
        QRegion core;
        for (int y0 = top; y0 < bottom; y0 += bandHeight) {
            const int y1 = std::min(bottom, y0 + bandHeight);
            const qreal farthest = std::max(std::abs(y0 - m - centre.y()), std::abs(y1 + m - centre.y()));
            if (farthest >= b)
                continue;
            const qreal halfWidth = a * std::sqrt(1 - (farthest / b) * (farthest / b)) - m;
            const int x0 = int(std::ceil(centre.x() - halfWidth));
            const int x1 = int(std::floor(centre.x() + halfWidth));
            if (x1 > x0)
                core += QRect(x0, y0, x1 - x0, y1 - y0);
        }
        return core;
    }
    }
    return {};
}

void TShape::paintEvent(QPaintEvent*)
{
    // Both figures are filled without smoothing, the outer in the pen's
    // black, the inner in the fill.
    const Figure inner = figure(false);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (penWidth_ > 0) {
        // Where the fill surely covers the outline, the outline is not
        // filled first: on the home screen's ellipse that is most of the window.
        const QRegion core = opaqueCore();
        if (!core.isEmpty())
            painter.setClipRegion(QRegion(rect()).subtracted(core));
        painter.fillPath(pathOf(figure(true)), colourOf(look::shapePen));
        painter.setClipping(false);
    }
    if (inner.rect.isValid() && !inner.rect.isEmpty())
        painter.fillPath(pathOf(figure(penWidth_ <= 0)), fill_);
}

}  // namespace controls
