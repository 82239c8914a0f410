#pragma once
// The two message boxes of "Exit", centred on the screen as the desktop's
// own boxes are.

#include <string_view>

class QWidget;

namespace controls {

// "Confirm", question icon: "&Yes" (the default button) or "&No" (also
// Escape and the box's close button). True for "&Yes".
bool askToEnd(QWidget* parent, std::string_view question);

// "Information", information icon, one "OK" button.
void tellAbout(QWidget* parent, std::string_view notice);

}  // namespace controls
