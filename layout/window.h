/*
 * Gives the window's captions, version, client size of 992 by 626, colour and font as one
 * compile-time constant.
 */
#pragma once
// The main window's own settings.

#include "fonts.h"

namespace layout {

inline constexpr Form form{
    .caption = "Projekttag - Deutsche Siedler in Deutsch-Quelvarien - Geschichte LK",
    .applicationTitle = "Deutsche Siedler in Deutsch-Quelvarien",
    .version = "1.0.1.1",
    .clientWidth = 992,
    .clientHeight = 626,
    .colour = Colour::Cream,
    .font = sans11,
};

}  // namespace layout
