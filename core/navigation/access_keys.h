#pragma once
// Access keys of one menu level: in menu order, each entry gets the mark "&"
// before the first character of its caption whose upper case is a digit or
// an ASCII letter not yet taken on that level. Other characters ("Ü", "-",
// ">") never count. An entry with no such character gets no key. A literal
// "&" in a caption is doubled so it shows as itself.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "layout/menu.h"

namespace navigation {

// Captions in UTF-8, returned with their marks.
std::vector<std::string> withAccessKeys(std::span<const std::string_view> captions);

// The captions of the menus on the bar, and of the items of one menu, with their marks.
std::vector<std::string> withAccessKeys(std::span<const layout::Menu> menus);
std::vector<std::string> withAccessKeys(std::span<const layout::MenuItem> items);

}  // namespace navigation
