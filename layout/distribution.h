/*
 * Lays out a screen as a table of rows tied together by .parent names. Buttons fill the strip left
 * of x 192, and four black panels of equal size share the rest, so the buttons stay uncovered
 * whichever panel shows. The information panel is placed within that same area and holds a button
 * of its own, which makes this tree three levels deep.
 */
#pragma once
// Distribution screen: maps, pie charts and the widening information panel.

#include <array>

#include "fonts.h"

namespace layout {

// The four large panels all lie at 192,16 and span 785 by 601, so showing one means hiding the
// others. pInformation starts at x 320 in a box 993 wide, which leaves room for a width of 673
// before the box cuts it off. bAdditional ends at 360 + 97 = 457, inside the narrow width of 473,
// so it can be reached before the panel is widened. Its tabOrder of 2 needs no 0 or 1 beside it,
// since siblings are only compared with each other.
inline constexpr auto distribution = std::to_array<Control>({
    {.name = "gbVerteilung", .kind = Kind::GroupBox, .left = 0, .top = 0, .width = 993, .height = 641,
     .visible = false, .tabOrder = 0, .caption = "Verteilung", .font = sansBold19},
    {.name = "bVertZuruck", .kind = Kind::Button, .parent = "gbVerteilung", .left = 16, .top = 40,
     .width = 75, .height = 25, .tabOrder = 0, .caption = "< Zurück", .font = sansBold13},
    {.name = "bKarte1", .kind = Kind::Button, .parent = "gbVerteilung", .left = 40, .top = 144,
     .width = 25, .height = 25, .tabOrder = 1, .caption = "1"},
    {.name = "bKarte2", .kind = Kind::Button, .parent = "gbVerteilung", .left = 80, .top = 144,
     .width = 25, .height = 25, .tabOrder = 2, .caption = "2"},
    // The diagram buttons carry swapped captions: each names the year label under it.
    {.name = "bDiagramm1", .kind = Kind::Button, .parent = "gbVerteilung", .left = 80, .top = 272,
     .width = 25, .height = 25, .tabOrder = 3, .caption = "2"},
    {.name = "bDiagramm2", .kind = Kind::Button, .parent = "gbVerteilung", .left = 40, .top = 272,
     .width = 25, .height = 25, .tabOrder = 4, .caption = "1"},
    {.name = "pDiagramm1", .kind = Kind::Panel, .parent = "gbVerteilung", .left = 192, .top = 16,
     .width = 785, .height = 601, .visible = false, .tabOrder = 5, .colour = Colour::Black},
    {.name = "pDiagramm2", .kind = Kind::Panel, .parent = "gbVerteilung", .left = 192, .top = 16,
     .width = 785, .height = 601, .visible = false, .tabOrder = 6, .colour = Colour::Black},
    {.name = "iKarte1", .kind = Kind::Panel, .parent = "gbVerteilung", .left = 192, .top = 16,
     .width = 785, .height = 601, .visible = false, .tabOrder = 7, .colour = Colour::Black},
    {.name = "iKarte2", .kind = Kind::Panel, .parent = "gbVerteilung", .left = 192, .top = 16,
     .width = 785, .height = 601, .visible = false, .tabOrder = 8, .colour = Colour::Black},
    {.name = "Button1", .kind = Kind::Button, .parent = "gbVerteilung", .left = 16, .top = 384,
     .width = 145, .height = 25, .tabOrder = 9, .caption = "Informationen", .font = sansBold16},
    // Narrow at start; bAdditional widens it to uncover the strip map right of x 473.
    {.name = "pInformation", .kind = Kind::Panel, .parent = "gbVerteilung", .left = 320, .top = 96,
     .width = 473, .height = 425, .visible = false, .tabOrder = 10},
    {.name = "bAdditional", .kind = Kind::Button, .parent = "pInformation", .left = 360, .top = 392,
     .width = 97, .height = 17, .tabOrder = 2, .caption = "Caprivi-Zipfel ->", .font = sans11},
});

}  // namespace layout
