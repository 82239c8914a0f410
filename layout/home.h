/*
 * Places the home screen's buttons inside one panel that has no parent. Unlike the outer boxes of
 * the other screens, this panel does not set .visible to false. Its tabOrder of 6 puts it after
 * those boxes and the two overlays, which hold 0 to 5 among the controls without a parent.
 */
#pragma once
// Home screen: the diagram panel at the bottom of the window, with the four
// topic buttons in its quarters and the two small overlay buttons below it.

#include "fonts.h"

namespace layout {

// Tab runs clockwise through the topic buttons from the top left, then down the two small ones.
// The layout is symmetrical about x 500.5: the left buttons start at 168, the right ones end at
// 704 + 129 = 833, and the small ones span 448 to 553.
inline constexpr Control home[] = {
    {.name = "pHauptformular", .kind = Kind::Panel, .left = 0, .top = 0, .width = 993, .height = 625,
     .tabOrder = 6, .colour = Colour::Cream, .bevelOuter = false},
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
};

}  // namespace layout
