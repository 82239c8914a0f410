#pragma once
// What the program accepts of its embedded picture data before any decoder
// sees it. Damaged data is refused here or by the decoder, and then draws as
// nothing; it never ends the program.

#include <cstdint>
#include <optional>
#include <span>

namespace content {

// Far larger than any picture of the program; a header claiming more is damaged.
inline constexpr std::uint32_t maxSide = 8192;

constexpr bool plausibleSize(std::uint64_t width, std::uint64_t height)
{
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

// An uncompressed Windows bitmap of 24 bits per pixel, or 8 with a colour
// table, whose pixel rows all lie inside the data.
struct BitmapFacts {
    unsigned bitsPerPixel = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t pixelOffset = 0;  // from the start of the file
    bool topDown = false;
};
std::optional<BitmapFacts> checkBitmap(std::span<const std::uint8_t> data);

}  // namespace content
