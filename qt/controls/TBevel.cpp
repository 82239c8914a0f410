/*
 * Paints an etched line or frame, recomputed from the widget's current size and shape at each
 * paint.
 */
#include "TBevel.h"

#include <QPainter>

#include "look.h"

namespace controls {

TBevel::TBevel(layout::BevelShape shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFills(painter, look::bevelLines(width(), height(), shape_));
}

}  // namespace controls
