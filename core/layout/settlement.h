/*
 * Adds to the program's control table the rows of one screen: a group box that starts hidden, with
 * bevels, three buttons and two text panels inside. join strings hand-written rows and the
 * four-row blocks from textPanel into one constexpr table, which window_controls.h joins with the
 * other screens.
 */
#pragma once
// Settlement screen ("Ansiedlung"): living conditions and the building of the
// colony, one text panel at a time.

#include <array>

#include "content/texts.h"
#include "fonts.h"
#include "join.h"
#include "text_panel.h"

namespace layout {

// Row order matters: the group box precedes the rows naming it as parent, and the bevels precede
// the buttons and panels, or the static_asserts in window_controls.h fail. Each topic button has
// the TabOrder just before its panel's (1 and 2, 3 and 4), so Tab goes from a button into its open
// panel's memo before reaching the next button. Both panels fill the same rectangle.
inline constexpr auto settlement = join(
    std::to_array<Control>({
        {.name = "gbBesiedelung", .kind = Kind::GroupBox, .left = 0, .top = 0, .width = 993, .height = 641,
         .visible = false, .tabOrder = 5, .caption = "Ansiedlung", .font = sansBold19},
        {.name = "Bevel15", .kind = Kind::Bevel, .parent = "gbBesiedelung", .left = 8, .top = 128, .width = 161,
         .height = 241},
        {.name = "Bevel16", .kind = Kind::Bevel, .parent = "gbBesiedelung", .left = 176, .top = 16, .width = 9,
         .height = 617},
        {.name = "bBesZuruck", .kind = Kind::Button, .parent = "gbBesiedelung", .left = 16, .top = 40,
         .width = 75, .height = 25, .tabOrder = 0, .caption = "< Zurück", .font = sansBold13},
        // "Lebensumstände" stands above "Besiedlung" on screen, but Tab visits "Besiedlung" first.
        {.name = "bBesiedlung", .kind = Kind::Button, .parent = "gbBesiedelung", .left = 16, .top = 192,
         .width = 145, .height = 25, .tabOrder = 1, .caption = "Besiedlung", .font = sansBold16},
    }),
    textPanel({.name = "pBesiedlung", .parent = "gbBesiedelung", .tabOrder = 2, .heading = "Label12",
               .headingLeft = 184, .headingText = "Besiedlung", .headingRightToLeft = true,
               .headingBox = "Bevel20", .memo = "Memo7", .lines = content::besiedlung}),
    std::to_array<Control>({
        {.name = "bLeben", .kind = Kind::Button, .parent = "gbBesiedelung", .left = 16, .top = 144,
         .width = 145, .height = 25, .tabOrder = 3, .caption = "Lebensumstände", .font = sansBold16},
    }),
    textPanel({.name = "pLeben", .parent = "gbBesiedelung", .tabOrder = 4, .heading = "Label13",
               .headingLeft = 160, .headingText = "Lebensumstände", .headingBox = "Bevel21", .memo = "Memo5",
               .lines = content::lebensumstaende}));

}  // namespace layout
