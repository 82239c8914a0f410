/*
 * Describes two hidden panels without a parent, each holding its own close button in the top right
 * corner.
 */
#pragma once
// The Info and Sources overlays over the centre of the home screen.

#include <array>

#include "fonts.h"

namespace layout {

// Both panels are centred on x 500.5 like the home buttons, and pImpressum lies wholly within
// pQuellen's rectangle. Each X ends 6 pixels before its panel's right edge, as 697 - 672 - 19
// shows.
inline constexpr auto overlays = std::to_array<Control>({
    {.name = "pImpressum", .kind = Kind::Panel, .left = 280, .top = 176, .width = 441, .height = 313,
     .visible = false, .tabOrder = 2, .colour = Colour::ActiveCaption, .bevelWidth = 3},
    {.name = "bImpressumschliess", .kind = Kind::Button, .parent = "pImpressum", .left = 416, .top = 8,
     .width = 19, .height = 17, .tabOrder = 0, .caption = "X", .font = sansBold13},

    {.name = "pQuellen", .kind = Kind::Panel, .left = 152, .top = 160, .width = 697, .height = 361,
     .visible = false, .tabOrder = 1, .colour = Colour::ActiveCaption, .bevelWidth = 3},
    {.name = "bQuellenschliess", .kind = Kind::Button, .parent = "pQuellen", .left = 672, .top = 8,
     .width = 19, .height = 17, .tabOrder = 1, .caption = "X", .font = sansBold13},
});

}  // namespace layout
