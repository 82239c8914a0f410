/*
 * Builds one constant table of Control rows that describes a whole screen: a side column of
 * buttons and, beside it, three text panels. The rows are laid end to end by join while compiling.
 * Single controls are spelled out, while each text panel is expanded by textPanel from a short
 * description whose text comes from content.
 */
#pragma once
// Activities screen: occupations, farmers and traders, one text panel at a
// time. "Farmer" and "Händler" stand indented behind two arrows, as
// sub-entries of the occupations.

#include <array>

#include "content/texts.h"
#include "fonts.h"
#include "join.h"
#include "text_panel.h"

namespace layout {

// The group box comes first, ahead of the rows that name it as parent. Tab positions count on
// through the pieces: 0 and 1 for the first two buttons, 2 and 3 for two text panels, 4 and 5 for
// the indented buttons, 6 for the last panel, so a control inserted between them means renumbering
// those after it. Each arrow shares its top, 192 or 240, with its button, and the two have to move
// together. Parents are plain strings that join does not compare, so a misspelt one still
// compiles.
inline constexpr auto activities = join(
    std::to_array<Control>({
        {.name = "gbTatigkeiten", .kind = Kind::GroupBox, .left = 0, .top = 0, .width = 993, .height = 641,
         .visible = false, .tabOrder = 3, .caption = "Tätigkeiten", .font = sansBold19},
        {.name = "Bevel8", .kind = Kind::Bevel, .parent = "gbTatigkeiten", .left = 8, .top = 128, .width = 161,
         .height = 241},
        {.name = "Bevel10", .kind = Kind::Bevel, .parent = "gbTatigkeiten", .left = 176, .top = 16, .width = 9,
         .height = 617},
        {.name = "Image7", .kind = Kind::Image, .parent = "gbTatigkeiten", .left = 16, .top = 192, .width = 25,
         .height = 25, .picture = Picture::Arrow, .stretch = true, .transparent = true, .accessibleName = "Pfeil",
         .description = "Schwarzer Pfeil nach rechts"},
        {.name = "Image8", .kind = Kind::Image, .parent = "gbTatigkeiten", .left = 16, .top = 240, .width = 25,
         .height = 25, .picture = Picture::Arrow, .stretch = true, .transparent = true, .accessibleName = "Pfeil",
         .description = "Schwarzer Pfeil nach rechts"},
        {.name = "bTatZuruck", .kind = Kind::Button, .parent = "gbTatigkeiten", .left = 16, .top = 40,
         .width = 75, .height = 25, .tabOrder = 0, .caption = "< Zurück", .font = sansBold13},
        {.name = "bBerufe", .kind = Kind::Button, .parent = "gbTatigkeiten", .left = 16, .top = 144,
         .width = 145, .height = 25, .tabOrder = 1, .caption = "Berufe", .font = sansBold16},
    }),
    textPanel({.name = "pBerufe", .parent = "gbTatigkeiten", .tabOrder = 2, .heading = "Label7",
               .headingLeft = 208, .headingText = "Berufe", .headingBox = "Bevel17", .memo = "Memo3",
               .lines = content::berufe}),
    textPanel({.name = "pFarmer", .parent = "gbTatigkeiten", .tabOrder = 3, .heading = "Label34",
               .headingLeft = 200, .headingText = "Farmer", .headingBox = "Bevel22", .memo = "Memo2",
               .lines = content::farmer}),
    std::to_array<Control>({
        {.name = "bFarmer", .kind = Kind::Button, .parent = "gbTatigkeiten", .left = 40, .top = 192,
         .width = 121, .height = 25, .tabOrder = 4, .caption = "Farmer", .font = sansBold16},
        {.name = "bHandler", .kind = Kind::Button, .parent = "gbTatigkeiten", .left = 40, .top = 240,
         .width = 121, .height = 25, .tabOrder = 5, .caption = "Händler", .font = sansBold16},
    }),
    textPanel({.name = "pHandler", .parent = "gbTatigkeiten", .tabOrder = 6, .heading = "Label37",
               .headingLeft = 200, .headingText = "Händler", .headingBox = "Bevel23", .memo = "Memo8",
               .lines = content::haendler}));

}  // namespace layout
