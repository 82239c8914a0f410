// Feeds arbitrary bytes to every picture decoder and the drawing rules that
// follow them. Damaged data must decode to nothing, never crash, leak or hang;
// whatever does decode must keep the decoders' promises. A broken promise
// traps, and libFuzzer saves the input that broke it.

#include <QImage>
#include <QSize>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <span>

#include "images/decode.h"
#include "images/draw_rules.h"

namespace {

// The JPEG and bitmap decoders refuse any picture with a longer side.
constexpr int maxSide = 8192;

// The see-through rule runs on the decoded picture itself up to this many
// pixels, beyond that on its small stretch, so that every run stays quick.
constexpr qint64 keyedPixels = 1 << 20;

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

qint64 pixels(const QImage& image)
{
    return qint64(image.width()) * image.height();
}

// A size of at most 64 x 64 picked by the data itself: small changes to the
// data stretch it up, down, or to its own size.
QSize smallSize(std::span<const std::uint8_t> data)
{
    std::uint32_t hash = 2166136261u;
    for (const std::uint8_t byte : data) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return QSize(1 + int(hash % 64), 1 + int(hash / 64 % 64));
}

std::uint32_t little32(std::span<const std::uint8_t> data, std::size_t at)
{
    return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 | std::uint32_t(data[at + 2]) << 16
        | std::uint32_t(data[at + 3]) << 24;
}

void requireDecodedWithin(const QImage& image, int side)
{
    require(image.width() >= 1 && image.width() <= side);
    require(image.height() >= 1 && image.height() <= side);
}

// Stretching yields exactly the asked size; the see-through rule keeps the
// size and clears exactly the pixels of the bottom-left pixel's colour.
void checkDrawRules(const QImage& picture, QSize size)
{
    const QImage stretched = images::stretchedNearest(picture, size);
    require(stretched.size() == size);
    require(stretched.format() == (picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32));

    const QImage& keyed = pixels(picture) <= keyedPixels ? picture : stretched;
    const QImage seeThrough = images::transparentByBottomLeft(keyed);
    const QImage original = keyed.convertToFormat(QImage::Format_ARGB32);
    require(seeThrough.size() == original.size() && seeThrough.format() == QImage::Format_ARGB32);
    const QRgb key = original.pixel(0, original.height() - 1);
    for (int y = 0; y < original.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(original.constScanLine(y));
        const auto* to = reinterpret_cast<const QRgb*>(seeThrough.constScanLine(y));
        for (int x = 0; x < original.width(); ++x)
            require(to[x] == (from[x] == key ? 0 : from[x]));
    }
}

void fuzzJpeg(std::span<const std::uint8_t> data, QSize small)
{
    const QImage own = images::decodeJpeg(data);
    const QImage stretched = images::decodeJpeg(data, small);
    // Decoding straight to a stretch reads the same data to its end: it
    // fails exactly when decoding at the own size does, and agrees with it.
    require(own.isNull() == stretched.isNull());
    if (own.isNull())
        return;
    requireDecodedWithin(own, maxSide);
    require(own.format() == QImage::Format_RGB32);
    require(stretched.size() == small && stretched.format() == QImage::Format_RGB32);
    require(stretched == images::stretchedNearest(own, small));
    checkDrawRules(own, small);
}

void fuzzBitmap(std::span<const std::uint8_t> data, QSize small)
{
    const QImage bitmap = images::decodeBitmap(data);
    if (bitmap.isNull())
        return;
    requireDecodedWithin(bitmap, maxSide);
    require(bitmap.format() == QImage::Format_RGB32);
    // The size checked against the data's length is the one decoded; a
    // negative height stores the rows top-down.
    const auto height = std::int32_t(little32(data, 22));
    require(std::uint32_t(bitmap.width()) == little32(data, 18));
    require(bitmap.height() == (height < 0 ? -qint64(height) : qint64(height)));
    checkDrawRules(bitmap, small);
}

void fuzzPng(std::span<const std::uint8_t> data, QSize small)
{
    const QImage png = images::decodePng(data);
    if (png.isNull())
        return;
    require(!png.size().isEmpty());
    // Qt's reader sets no limit on a side of its own; a picture far larger than
    // any of the program's is only decoded, not drawn, to keep the run short.
    if (png.width() <= maxSide && png.height() <= maxSide)
        checkDrawRules(png, small);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length)
{
    const std::span<const std::uint8_t> data(bytes, length);
    const QSize small = smallSize(data);
    fuzzJpeg(data, small);
    fuzzBitmap(data, small);
    fuzzPng(data, small);
    return 0;
}
