#pragma once

#include <QWidget>

#include "layout/vocabulary.h"

namespace controls {

// The widget of one layout row, placed in its parent with its own settings.
// Visibility and enabled state are left to the caller, who mirrors them.
QWidget* createControl(const layout::Control& row, QWidget* parent);

}  // namespace controls
