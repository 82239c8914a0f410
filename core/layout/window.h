#pragma once
// The main window's own settings.

#include "fonts.h"
#include "project1_version.h"

namespace layout {

inline constexpr Form form{
    .caption = "Projekttag - Deutsche Siedler in Deutsch-Quelvarien - Geschichte LK",
    .applicationTitle = "Deutsche Siedler in Deutsch-Quelvarien",
    .version = PROJECT1_VERSION,
    .clientWidth = 992,
    .clientHeight = 626,
    // The classic desktop's menu bar at 96 pixels per inch.
    .menuBarHeight = 19,
    .colour = Colour::Cream,
    .font = sans11,
};

}  // namespace layout
