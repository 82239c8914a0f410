#include "TBevel.h"

#include <QPainter>

#include "look.h"

namespace controls {

TBevel::TBevel(layout::BevelShape shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

void TBevel::paintEvent(QPaintEvent*)
{
    const QColor dark = colourOf(layout::Colour::BtnShadow);
    const QColor light = colourOf(layout::Colour::BtnHighlight);
    const int right = width() - 1;
    const int bottom = height() - 1;
    QPainter painter(this);
    if (shape_ == layout::BevelShape::TopLine) {
        painter.fillRect(0, 0, width(), 1, dark);
        painter.fillRect(0, 1, width(), 1, light);
        return;
    }
    // Dark first: the left column whole, the top row short of the top-right
    // pixel; then light: the right column whole, the bottom row short of the
    // bottom-left pixel, which stays dark.
    painter.fillRect(0, 0, 1, height(), dark);
    painter.fillRect(0, 0, right, 1, dark);
    painter.fillRect(right, 0, 1, height(), light);
    painter.fillRect(1, bottom, right, 1, light);
}

}  // namespace controls
