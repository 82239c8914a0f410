#pragma once

#include <QWidget>
#include <string_view>

#include "layout/vocabulary.h"

namespace controls {

// The widget of one layout row, placed in its parent with its own settings
// and drawing in `font` (its own or the one it inherits), showing `caption`
// as the screen state has it now. Visibility and enabled state are left to
// the caller, who mirrors them.
QWidget* createControl(const layout::Control& row, const layout::Font& font, std::string_view caption, QWidget* parent);

}  // namespace controls
