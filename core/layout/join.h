#pragma once
// Screen tables are written in pieces (rows, text panels) and joined in
// order while compiling.

#include <algorithm>
#include <array>
#include <cstddef>

#include "vocabulary.h"

namespace layout {

template <std::size_t... N>
consteval auto join(const std::array<Control, N>&... tables)
{
    std::array<Control, (N + ...)> all{};
    auto next = all.begin();
    ((next = std::ranges::copy(tables, next).out), ...);
    return all;
}

}  // namespace layout
