#pragma once

#include <QWidget>

namespace controls {

// Draws a control not on screen once, at idle time, so that its first
// showing finds its text laid out, its faces loaded at their sizes and its
// picture decoded. A picture draws itself ahead (TImage::drawAhead); any
// other control is drawn alone, without the controls it holds, into a
// scratch pixel, as the window would draw it. A control on screen is left
// alone.
void drawAhead(QWidget* control);

}  // namespace controls
