/*
 * Describes one screen as a table: a hidden group box with its buttons in a side column and two
 * panels that start hidden as well. The panels do not overlap, as the photo ends at x 16 + 153 =
 * 169 and the biography begins at 240, so both can be visible at once.
 */
#pragma once
// Example screen: one settler's biography and, independently, his portrait.

#include "fonts.h"

namespace layout {

// Row order is not Tab order here: Button2 has 3 and pFoto 4, although pFoto's row comes first.
inline constexpr Control example[] = {
    {.name = "gbBeispiel", .kind = Kind::GroupBox, .left = 0, .top = 0, .width = 993, .height = 641,
     .visible = false, .tabOrder = 4, .caption = "Beispiel", .font = sansBold19},
    {.name = "bBspZuruck", .kind = Kind::Button, .parent = "gbBeispiel", .left = 16, .top = 40,
     .width = 75, .height = 25, .tabOrder = 0, .caption = "< Zurück", .font = sansBold13},
    {.name = "bBiographie", .kind = Kind::Button, .parent = "gbBeispiel", .left = 16, .top = 200,
     .width = 153, .height = 25, .tabOrder = 1, .caption = "Biographie", .font = sansBold16},
    {.name = "pBiographie", .kind = Kind::Panel, .parent = "gbBeispiel", .left = 240, .top = 40,
     .width = 473, .height = 553, .visible = false, .tabOrder = 2},
    // The photo shows in the side column below the buttons, beside the biography.
    {.name = "pFoto", .kind = Kind::Panel, .parent = "gbBeispiel", .left = 16, .top = 304,
     .width = 153, .height = 209, .visible = false, .tabOrder = 4, .colour = Colour::Black},
    {.name = "Button2", .kind = Kind::Button, .parent = "gbBeispiel", .left = 16, .top = 248,
     .width = 153, .height = 25, .tabOrder = 3, .caption = "Foto (s.u.)", .font = sansBold16},
};

}  // namespace layout
