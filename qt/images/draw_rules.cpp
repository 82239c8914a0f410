/*
 * Applies the pixel rules of look to QImages: a picture is copied into a plain array of 32-bit
 * words, the rule works on that array, and a new QImage is built from the result. The words carry
 * no note of their format, so both copies must be given the same one.
 */
#include "draw_rules.h"

#include <algorithm>

namespace images {

namespace {

look::Pixels pixelsOf(const QImage& picture, QImage::Format format)
{
    // Both formats passed in here hold a pixel in 32 bits, which reading the rows as QRgb relies
    // on.
    const QImage source = picture.convertToFormat(format);
    look::Pixels pixels{source.width(), source.height(), {}};
    pixels.words.reserve(std::size_t(source.width()) * std::size_t(source.height()));
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        pixels.words.insert(pixels.words.end(), line, line + source.width());
    }
    return pixels;
}

QImage imageOf(const look::Pixels& pixels, QImage::Format format)
{
    QImage image(pixels.width, pixels.height, format);
    if (image.isNull())
        return {};
    // The words are packed without gaps between rows: row 2 of a picture 5 wide starts at word 10.
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(pixels.words.begin() + std::ptrdiff_t(y) * pixels.width, pixels.width,
                    reinterpret_cast<QRgb*>(image.scanLine(y)));
    return image;
}

}  // namespace

QImage stretchedNearest(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // Opaque pictures stay opaque (RGB32), which draws without blending.
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    return imageOf(look::stretchedNearest(pixelsOf(picture, format), size.width(), size.height()), format);
}

QImage transparentByBottomLeft(const QImage& picture)
{
    if (picture.isNull())
        return {};
    look::Pixels pixels = pixelsOf(picture, QImage::Format_ARGB32);
    look::makeBottomLeftSeeThrough(pixels);
    return imageOf(pixels, QImage::Format_ARGB32);
}

}  // namespace images
