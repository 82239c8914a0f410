/*
 * Describes a screen as constant data, joined at compile time into one array of Control rows:
 * labels, buttons and a photo panel written out, and one text panel expanded by textPanel. The
 * group box and the photo panel each carry their own visible flag, both off at the start. The
 * settler's names and biography come from content, so wording is changed there and positions here.
 */
#pragma once
// Example screen: one settler, his name in the side column, his biography in
// the right pane and, independently, his portrait below the buttons.

#include <array>

#include "content/texts.h"
#include "fonts.h"
#include "join.h"
#include "text_panel.h"

namespace layout {

// Children of pFoto are placed relative to that panel: Image4 at left 8 with width 137 leaves 153
// - 8 - 137 = 8 px on the right too. It ends at 8 + 177 = 185, so the label at 192 sits in the
// strip below, in white because the panel is black. Button2 is listed after pFoto but has tab
// position 3 against 4, so row order and tab order differ here. The image's accessible name and
// the label use one constant, which keeps them the same.
inline constexpr auto example = join(
    std::to_array<Control>({
        {.name = "gbBeispiel", .kind = Kind::GroupBox, .left = 0, .top = 0, .width = 993, .height = 641,
         .visible = false, .tabOrder = 4, .caption = "Beispiel", .font = sansBold19},
        {.name = "Bevel9", .kind = Kind::Bevel, .parent = "gbBeispiel", .left = 8, .top = 120, .width = 161,
         .height = 401},
        {.name = "Bevel11", .kind = Kind::Bevel, .parent = "gbBeispiel", .left = 176, .top = 16, .width = 9,
         .height = 617},
        {.name = "Label9", .kind = Kind::Label, .parent = "gbBeispiel", .left = 16, .top = 128,
         .caption = content::settlerGivenNames},
        {.name = "Label10", .kind = Kind::Label, .parent = "gbBeispiel", .left = 16, .top = 152,
         .caption = content::settlerLastNames},
        {.name = "bBspZuruck", .kind = Kind::Button, .parent = "gbBeispiel", .left = 16, .top = 40,
         .width = 75, .height = 25, .tabOrder = 0, .caption = "< Zurück", .font = sansBold13},
        {.name = "bBiographie", .kind = Kind::Button, .parent = "gbBeispiel", .left = 16, .top = 200,
         .width = 153, .height = 25, .tabOrder = 1, .caption = "Biographie", .font = sansBold16},
    }),
    textPanel({.name = "pBiographie", .parent = "gbBeispiel", .tabOrder = 2, .heading = "Label8",
               .headingLeft = 184, .headingText = "Biographie", .headingBox = "Bevel19", .memo = "Memo4",
               .lines = content::biographie}),
    std::to_array<Control>({
        // The photo shows in the side column below the buttons, beside the biography.
        {.name = "pFoto", .kind = Kind::Panel, .parent = "gbBeispiel", .left = 16, .top = 304,
         .width = 153, .height = 209, .visible = false, .tabOrder = 4, .colour = Colour::Black,
         .accessibleName = "Foto"},
        {.name = "Image4", .kind = Kind::Image, .parent = "pFoto", .left = 8, .top = 8, .width = 137,
         .height = 177, .picture = Picture::Portrait, .stretch = true, .accessibleName = content::settlerCaption,
         .description = "Schwarz-weißes Porträtfoto eines bärtigen Kaufmanns im Gehrock"},
        {.name = "Label19", .kind = Kind::Label, .parent = "pFoto", .left = 40, .top = 192,
         .caption = content::settlerCaption, .font = Font{.face = msSansSerif, .height = -11, .colour = Colour::White}},
        {.name = "Button2", .kind = Kind::Button, .parent = "gbBeispiel", .left = 16, .top = 248,
         .width = 153, .height = 25, .tabOrder = 3, .caption = "Foto (s.u.)", .font = sansBold16},
    }));

}  // namespace layout
