/*
 * Reads the header fields byte by byte, whatever the alignment, and returns them once the size,
 * pixel rows and colour table have proved consistent.
 */
#include "picture_checks.h"

namespace content {

std::optional<BitmapFacts> checkBitmap(std::span<const std::uint8_t> data)
{
    constexpr std::size_t headers = 14 + 40;
    if (data.size() < headers || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const auto little16 = [&](std::size_t at) { return unsigned(data[at]) | unsigned(data[at + 1]) << 8; };
    const auto little32 = [&](std::size_t at) { return std::uint32_t(little16(at) | little16(at + 2) << 16); };
    BitmapFacts facts;
    facts.bitsPerPixel = little16(28);
    const std::uint32_t compression = little32(30);
    if ((facts.bitsPerPixel != 24 && facts.bitsPerPixel != 8) || compression != 0)
        return std::nullopt;
    facts.pixelOffset = little32(10);
    facts.width = little32(18);
    const auto height = std::int32_t(little32(22));
    facts.topDown = height < 0;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart.
    const std::uint64_t rows = height < 0 ? std::uint64_t(-std::int64_t(height)) : std::uint64_t(height);
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, and 151 / 32 * 4 gives 16
    // bytes.
    const std::uint64_t rowBytes = (std::uint64_t(facts.width) * facts.bitsPerPixel + 31) / 32 * 4;
    // The sides are limited first, so the product cannot overflow.
    if (!plausibleSize(facts.width, rows) || facts.pixelOffset + rowBytes * rows > data.size())
        return std::nullopt;
    // The colour table of an 8-bit bitmap lies between its header and its pixels.
    const std::uint64_t headerSize = little32(14);
    const std::uint64_t coloursUsed = little32(46);
    // A count of zero stands for the full 256 colours. With a 40-byte header the pixels then start
    // at 1078 or later.
    const std::uint64_t colours = facts.bitsPerPixel == 8 ? (coloursUsed ? coloursUsed : 256) : 0;
    if (colours > 256 || 14 + headerSize + colours * 4 > facts.pixelOffset)
        return std::nullopt;
    facts.height = std::uint32_t(rows);
    return facts;
}

}  // namespace content
