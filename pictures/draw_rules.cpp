/*
 * Scales pictures without smoothing and makes one colour of a picture see-through. Both functions
 * work on a converted copy, so the caller's picture stays as it was, and both return a null image
 * for a null one.
 */
#include "draw_rules.h"

#include <vector>

namespace pictures {

QImage stretchedNearest(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // Opaque pictures stay opaque (RGB32), which draws without blending.
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage source = picture.convertToFormat(format);
    QImage target(size, format);
    if (target.isNull())
        return {};
    // The source column for each x is worked out once and reused in every row. Stretching 3 pixels
    // to 5 gives columns 0, 0, 1, 1, 2.
    std::vector<int> columns(std::size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[std::size_t(x)] = nearestSource(x, source.width(), size.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(nearestSource(y, source.height(), size.height())));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[columns[std::size_t(x)]];
    }
    return target;
}

QImage transparentByBottomLeft(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // The comparison includes alpha, so a pixel of the same colour but another opacity stays.
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return result;
}

}  // namespace pictures
