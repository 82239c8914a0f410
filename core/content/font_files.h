#pragma once
// The free faces built into the windows that bring their own (fonts.def).

#include <array>
#include <string_view>

namespace content {

struct FontFile {
    std::string_view family;
    bool bold = false;
    std::string_view path;  // where Debian's package puts it

    // The file's own name, under which a window embeds it.
    constexpr std::string_view fileName() const { return path.substr(path.rfind('/') + 1); }
};

inline constexpr std::array fontFiles{
#define FONT(family, bold, path) FontFile{family, bold, path},
#include "content/fonts.def"
#undef FONT
};

}  // namespace content
