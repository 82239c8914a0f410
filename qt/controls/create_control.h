#pragma once

#include <QWidget>

#include "layout/vocabulary.h"

namespace controls {

// The widget of one layout row, placed in its parent with its own settings
// and drawing in `font` (its own or the one it inherits). Visibility and
// enabled state are left to the caller, who mirrors them.
QWidget* createControl(const layout::Control& row, const layout::Font& font, QWidget* parent);

}  // namespace controls
