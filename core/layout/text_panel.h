#pragma once
// The text panel of the activities, example and settlement screens: a panel
// in the right pane with a heading, placed by hand about the middle of a box
// drawn around it, over a read-only memo holding the panel's text. Heading
// and memo draw in the screen's font.

#include <array>

#include "vocabulary.h"

namespace layout {

struct TextPanel {
    std::string_view name{};
    std::string_view parent{};
    int tabOrder = 0;
    std::string_view heading{};  // the label's name
    int headingLeft = 0;
    std::string_view headingText{};
    bool headingRightToLeft = false;
    std::string_view headingBox{};  // the bevel's name
    std::string_view memo{};
    std::string_view lines{};
};

consteval std::array<Control, 4> textPanel(const TextPanel& panel)
{
    return {{
        {.name = panel.name, .kind = Kind::Panel, .parent = panel.parent, .left = 240, .top = 40, .width = 473,
         .height = 553, .visible = false, .tabOrder = panel.tabOrder, .accessibleName = panel.headingText},
        {.name = panel.heading, .kind = Kind::Label, .parent = panel.name, .left = panel.headingLeft, .top = 8,
         .caption = panel.headingText, .rightToLeft = panel.headingRightToLeft},
        {.name = panel.headingBox, .kind = Kind::Bevel, .parent = panel.name, .left = 16, .top = 8, .width = 441,
         .height = 25},
        {.name = panel.memo, .kind = Kind::Memo, .parent = panel.name, .left = 16, .top = 40, .width = 441,
         .height = 473, .tabOrder = 0, .lines = panel.lines, .accessibleName = panel.headingText},
    }};
}

}  // namespace layout
