/*
 * Describes one screen as a table: a hidden group box with three buttons at its left and two
 * hidden panels beside them. Both panels fill the same rectangle at 240,40, so only one can be
 * seen properly at a time.
 */
#pragma once
// Settlement screen ("Ansiedlung"): living conditions and the building of the colony.

#include "fonts.h"

namespace layout {

// The box is spelled gbBesiedelung, with an e that bBesiedlung and pBesiedlung lack. Rows refer to
// each other by these names, so a .parent must keep the exact spelling.
inline constexpr Control settlement[] = {
    {.name = "gbBesiedelung", .kind = Kind::GroupBox, .left = 0, .top = 0, .width = 993, .height = 641,
     .visible = false, .tabOrder = 5, .caption = "Ansiedlung", .font = sansBold19},
    {.name = "bBesZuruck", .kind = Kind::Button, .parent = "gbBesiedelung", .left = 16, .top = 40,
     .width = 75, .height = 25, .tabOrder = 0, .caption = "< Zurück", .font = sansBold13},
    // "Lebensumstände" stands above "Besiedlung" on screen, but Tab visits "Besiedlung" first.
    {.name = "bBesiedlung", .kind = Kind::Button, .parent = "gbBesiedelung", .left = 16, .top = 192,
     .width = 145, .height = 25, .tabOrder = 1, .caption = "Besiedlung", .font = sansBold16},
    {.name = "pBesiedlung", .kind = Kind::Panel, .parent = "gbBesiedelung", .left = 240, .top = 40,
     .width = 473, .height = 553, .visible = false, .tabOrder = 2},
    {.name = "bLeben", .kind = Kind::Button, .parent = "gbBesiedelung", .left = 16, .top = 144,
     .width = 145, .height = 25, .tabOrder = 3, .caption = "Lebensumstände", .font = sansBold16},
    {.name = "pLeben", .kind = Kind::Panel, .parent = "gbBesiedelung", .left = 240, .top = 40,
     .width = 473, .height = 553, .visible = false, .tabOrder = 4},
};

}  // namespace layout
