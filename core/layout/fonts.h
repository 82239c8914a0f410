#pragma once
// The fonts several screens share, named by their look.

#include "vocabulary.h"

namespace layout {

inline constexpr std::string_view msSansSerif = "MS Sans Serif";

inline constexpr Font sansBold19{.face = msSansSerif, .height = -19, .bold = true};
inline constexpr Font sansBold16{.face = msSansSerif, .height = -16, .bold = true};
inline constexpr Font sansBold13{.face = msSansSerif, .height = -13, .bold = true};
inline constexpr Font sansBold11{.face = msSansSerif, .height = -11, .bold = true};
inline constexpr Font sans11{.face = msSansSerif, .height = -11};

}  // namespace layout
