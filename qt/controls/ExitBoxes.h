#pragma once
// The message boxes of the program (layout/boxes.h) as the desktop's own
// boxes, centred on the screen as the desktop's boxes are.

#include "layout/boxes.h"

class QWidget;

namespace controls {

// Shows the box and waits for its answer. Escape and the box's close button
// give the box's escape answer.
layout::BoxAnswer showBox(QWidget* parent, const layout::MessageBox& box);

}  // namespace controls
