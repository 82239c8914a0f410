/*
 * Describes one screen as a constant table: a group box that covers the window, a column of
 * buttons at its left and three panels beside them. The group box and the panels start hidden, so
 * nothing here shows until the box and then a panel are made visible. A child names its container
 * in .parent and is placed from that container's corner.
 */
#pragma once
// Activities screen: occupations, farmers and traders, one text panel at a time.

#include "fonts.h"

namespace layout {

// pBerufe, pFarmer and pHandler share one rectangle, 473 by 553 at 240,40, so two of them visible
// together would cover each other.
inline constexpr Control activities[] = {
    {.name = "gbTatigkeiten", .kind = Kind::GroupBox, .left = 0, .top = 0, .width = 993, .height = 641,
     .visible = false, .tabOrder = 3, .caption = "Tätigkeiten", .font = sansBold19},
    {.name = "bTatZuruck", .kind = Kind::Button, .parent = "gbTatigkeiten", .left = 16, .top = 40,
     .width = 75, .height = 25, .tabOrder = 0, .caption = "< Zurück", .font = sansBold13},
    {.name = "bBerufe", .kind = Kind::Button, .parent = "gbTatigkeiten", .left = 16, .top = 144,
     .width = 145, .height = 25, .tabOrder = 1, .caption = "Berufe", .font = sansBold16},
    {.name = "pBerufe", .kind = Kind::Panel, .parent = "gbTatigkeiten", .left = 240, .top = 40,
     .width = 473, .height = 553, .visible = false, .tabOrder = 2},
    {.name = "pFarmer", .kind = Kind::Panel, .parent = "gbTatigkeiten", .left = 240, .top = 40,
     .width = 473, .height = 553, .visible = false, .tabOrder = 3},
    {.name = "bFarmer", .kind = Kind::Button, .parent = "gbTatigkeiten", .left = 40, .top = 192,
     .width = 121, .height = 25, .tabOrder = 4, .caption = "Farmer", .font = sansBold16},
    {.name = "bHandler", .kind = Kind::Button, .parent = "gbTatigkeiten", .left = 40, .top = 240,
     .width = 121, .height = 25, .tabOrder = 5, .caption = "Händler", .font = sansBold16},
    {.name = "pHandler", .kind = Kind::Panel, .parent = "gbTatigkeiten", .left = 240, .top = 40,
     .width = 473, .height = 553, .visible = false, .tabOrder = 6},
};

}  // namespace layout
