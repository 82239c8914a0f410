#pragma once
// Home screen: the diagram panel at the bottom of the window, with the four
// topic buttons in its quarters and the two small overlay buttons below it.

#include <array>

#include "fonts.h"

namespace layout {

// The title on the white box, printed in Tahoma.
inline constexpr Font titleFont{.face = "Tahoma", .height = -19, .bold = true};

// Bottom to top: the ellipse, the white title box, the flag, the frames of
// the topic buttons with the black bars joining them to the title box, the
// two title lines, and above all of them the six buttons. The labels size
// themselves to their text.
inline constexpr auto home = std::to_array<Control>({
    {.name = "pHauptformular", .kind = Kind::Panel, .left = 0, .top = 0, .width = 993, .height = 625,
     .tabOrder = 6, .colour = Colour::Cream, .bevelOuter = false, .accessibleName = "Startseite"},
    {.name = "Shape6", .kind = Kind::Shape, .parent = "pHauptformular", .left = 48, .top = 8, .width = 905,
     .height = 617, .colour = Colour::ActiveBorder, .shape = ShapeType::Ellipse, .penWidth = 5},
    {.name = "Shape1", .kind = Kind::Shape, .parent = "pHauptformular", .left = 352, .top = 272, .width = 297,
     .height = 113, .colour = Colour::White, .shape = ShapeType::RoundRect, .penWidth = 5},
    {.name = "iFlaggeDeko", .kind = Kind::Image, .parent = "pHauptformular", .left = 416, .top = 64,
     .width = 169, .height = 105, .picture = Picture::Flag, .stretch = true,
     .hint = "Flagge von Deutsch-Quelvarien", .showHint = true, .accessibleName = "Flagge von Deutsch-Quelvarien",
     .description = "Schwarz-weiß-rote Flagge mit blauem Wappenschild und weißem Ochsenkopf"},
    {.name = "Bevel3", .kind = Kind::Bevel, .parent = "pHauptformular", .left = 696, .top = 184, .width = 145,
     .height = 57},
    {.name = "Shape3", .kind = Kind::Shape, .parent = "pHauptformular", .left = 304, .top = 208, .width = 393,
     .height = 9, .colour = Colour::Black},
    {.name = "Shape2", .kind = Kind::Shape, .parent = "pHauptformular", .left = 496, .top = 216, .width = 9,
     .height = 57, .colour = Colour::Black},
    {.name = "Bevel1", .kind = Kind::Bevel, .parent = "pHauptformular", .left = 160, .top = 184, .width = 145,
     .height = 57},
    {.name = "Label1", .kind = Kind::Label, .parent = "pHauptformular", .left = 409, .top = 296,
     .caption = "Deutsche Siedler in", .font = titleFont, .colour = Colour::BtnHighlight},
    {.name = "Label2", .kind = Kind::Label, .parent = "pHauptformular", .left = 397, .top = 336,
     .caption = "Deutsch-Quelvarien", .font = titleFont, .colour = Colour::BtnHighlight},
    {.name = "Shape4", .kind = Kind::Shape, .parent = "pHauptformular", .left = 496, .top = 384, .width = 9,
     .height = 65, .colour = Colour::Black},
    {.name = "Shape5", .kind = Kind::Shape, .parent = "pHauptformular", .left = 304, .top = 448, .width = 393,
     .height = 9, .colour = Colour::Black},
    {.name = "Bevel2", .kind = Kind::Bevel, .parent = "pHauptformular", .left = 696, .top = 424, .width = 145,
     .height = 57},
    {.name = "Bevel4", .kind = Kind::Bevel, .parent = "pHauptformular", .left = 160, .top = 424, .width = 145,
     .height = 57},
    {.name = "bAnsiedlung", .kind = Kind::Button, .parent = "pHauptformular", .left = 168, .top = 192,
     .width = 129, .height = 41, .tabOrder = 0, .caption = "Ansiedlung", .font = sansBold19,
     .cursor = Cursor::HandPoint},
    {.name = "bTatigkeiten", .kind = Kind::Button, .parent = "pHauptformular", .left = 704, .top = 192,
     .width = 129, .height = 41, .tabOrder = 1, .caption = "Tätigkeiten", .font = sansBold19,
     .cursor = Cursor::HandPoint},
    {.name = "bVerteilung", .kind = Kind::Button, .parent = "pHauptformular", .left = 704, .top = 432,
     .width = 129, .height = 41, .tabOrder = 2, .caption = "Verteilung", .font = sansBold19,
     .cursor = Cursor::HandPoint},
    {.name = "bBeispiel", .kind = Kind::Button, .parent = "pHauptformular", .left = 168, .top = 432,
     .width = 129, .height = 41, .tabOrder = 3, .caption = "Beispiel", .font = sansBold19,
     .cursor = Cursor::HandPoint},
    {.name = "bImpressum", .kind = Kind::Button, .parent = "pHauptformular", .left = 448, .top = 544,
     .width = 105, .height = 17, .tabOrder = 4, .caption = "Info", .font = sansBold11,
     .cursor = Cursor::Help},
    {.name = "bQuellenangaben", .kind = Kind::Button, .parent = "pHauptformular", .left = 448, .top = 568,
     .width = 105, .height = 17, .tabOrder = 5, .caption = "Quellenangaben", .font = sansBold11,
     .cursor = Cursor::Help},
});

}  // namespace layout
