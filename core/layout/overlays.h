#pragma once
// The Info and Sources overlays over the centre of the home screen: a panel
// in the title bar's colour with a thick raised edge, a warning icon and a
// white title at the top-left, an etched line under the title, and an "X"
// at the top-right that closes it. Pressing on the background starts a drag
// that moves nothing.

#include <array>

#include "content/texts.h"
#include "fonts.h"

namespace layout {

inline constexpr Font overlayTitleFont{.face = msSansSerif, .height = -16, .bold = true, .colour = Colour::White};
inline constexpr Font creditNameFont{
    .face = msSansSerif, .height = -16, .bold = true, .italic = true, .colour = Colour::Red};
inline constexpr Font toolCreditFont{.face = msSansSerif, .height = -13, .italic = true, .colour = Colour::Black};
inline constexpr Font sourcesFont{.face = msSansSerif, .height = -13, .colour = Colour::Blue};

// The credits read as two columns, a name on each 24-px row under its
// heading, indented by 32 px: "Contents:" with all four on the left, the
// four roles on the right, each with contributor A.
inline constexpr auto overlays = std::to_array<Control>({
    {.name = "pImpressum", .kind = Kind::Panel, .left = 280, .top = 176, .width = 441, .height = 313,
     .visible = false, .tabOrder = 2, .colour = Colour::ActiveCaption, .bevelWidth = 3, .dragAutomatic = true,
     .accessibleName = "Info"},
    {.name = "Label6", .kind = Kind::Label, .parent = "pImpressum", .left = 32, .top = 8, .caption = "Info",
     .font = overlayTitleFont},
    {.name = "Bevel13", .kind = Kind::Bevel, .parent = "pImpressum", .left = 0, .top = 32, .width = 441,
     .height = 9, .bevelShape = BevelShape::TopLine},
    {.name = "Label20", .kind = Kind::Label, .parent = "pImpressum", .left = 240, .top = 64,
     .caption = "IT-Management:", .font = sansBold16},
    {.name = "Label21", .kind = Kind::Label, .parent = "pImpressum", .left = 240, .top = 112,
     .caption = "Design:", .font = sansBold16},
    {.name = "Label22", .kind = Kind::Label, .parent = "pImpressum", .left = 16, .top = 64,
     .caption = "Contents:", .font = sansBold16},
    {.name = "Label23", .kind = Kind::Label, .parent = "pImpressum", .left = 240, .top = 160,
     .caption = "Programming:", .font = sansBold16},
    {.name = "Label24", .kind = Kind::Label, .parent = "pImpressum", .left = 272, .top = 88,
     .caption = content::contributorA, .font = creditNameFont},
    {.name = "Label25", .kind = Kind::Label, .parent = "pImpressum", .left = 272, .top = 136,
     .caption = content::contributorA, .font = creditNameFont},
    {.name = "Label26", .kind = Kind::Label, .parent = "pImpressum", .left = 272, .top = 184,
     .caption = content::contributorA, .font = creditNameFont},
    {.name = "Label27", .kind = Kind::Label, .parent = "pImpressum", .left = 48, .top = 88,
     .caption = content::contributorA, .font = creditNameFont},
    {.name = "Label28", .kind = Kind::Label, .parent = "pImpressum", .left = 48, .top = 112,
     .caption = content::contributorB, .font = creditNameFont},
    {.name = "Label29", .kind = Kind::Label, .parent = "pImpressum", .left = 48, .top = 136,
     .caption = content::contributorC, .font = creditNameFont},
    {.name = "Label30", .kind = Kind::Label, .parent = "pImpressum", .left = 48, .top = 160,
     .caption = content::contributorD, .font = creditNameFont},
    // What the window is made with: its caption is handed in by the window.
    {.name = "Label31", .kind = Kind::Label, .parent = "pImpressum", .left = 72, .top = 280,
     .font = toolCreditFont},
    {.name = "Label32", .kind = Kind::Label, .parent = "pImpressum", .left = 240, .top = 208,
     .caption = "Special thanks to:", .font = sansBold16},
    {.name = "Label33", .kind = Kind::Label, .parent = "pImpressum", .left = 272, .top = 232,
     .caption = content::contributorA, .font = creditNameFont},
    {.name = "Image6", .kind = Kind::Image, .parent = "pImpressum", .left = 8, .top = 8, .width = 17, .height = 17,
     .picture = Picture::Warning, .stretch = true, .transparent = true, .accessibleName = "Hinweis",
     .description = "Graues Hinweiszeichen mit Ausrufezeichen"},
    {.name = "bImpressumschliess", .kind = Kind::Button, .parent = "pImpressum", .left = 416, .top = 8,
     .width = 19, .height = 17, .tabOrder = 0, .caption = "X", .font = sansBold13, .accessibleName = "Schließen"},

    {.name = "pQuellen", .kind = Kind::Panel, .left = 152, .top = 160, .width = 697, .height = 361,
     .visible = false, .tabOrder = 1, .colour = Colour::ActiveCaption, .bevelWidth = 3, .dragAutomatic = true,
     .accessibleName = "Quellenangaben"},
    {.name = "Label5", .kind = Kind::Label, .parent = "pQuellen", .left = 32, .top = 8, .caption = "Quellenangaben",
     .font = overlayTitleFont},
    {.name = "Bevel14", .kind = Kind::Bevel, .parent = "pQuellen", .left = 0, .top = 32, .width = 697,
     .height = 9, .bevelShape = BevelShape::TopLine},
    {.name = "Image5", .kind = Kind::Image, .parent = "pQuellen", .left = 8, .top = 8, .width = 17, .height = 17,
     .picture = Picture::Warning, .stretch = true, .transparent = true, .accessibleName = "Hinweis",
     .description = "Graues Hinweiszeichen mit Ausrufezeichen"},
    {.name = "Memo1", .kind = Kind::Memo, .parent = "pQuellen", .left = 8, .top = 40, .width = 681,
     .height = 313, .tabOrder = 0, .font = sourcesFont, .lines = content::sources, .verticalScrollBar = true,
     .accessibleName = "Quellenangaben"},
    {.name = "bQuellenschliess", .kind = Kind::Button, .parent = "pQuellen", .left = 672, .top = 8,
     .width = 19, .height = 17, .tabOrder = 1, .caption = "X", .font = sansBold13, .accessibleName = "Schließen"},
});

}  // namespace layout
