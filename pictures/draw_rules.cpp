#include "draw_rules.h"

namespace pictures {

QImage stretchedNearest(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // Pixel (x, y) of the target takes source pixel (x * w / W, y * h / H),
    // counting from the top-left corner of both.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage target(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(int(qint64(y) * source.height() / size.height())));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[qint64(x) * source.width() / size.width()];
    }
    return target;
}

QImage transparentByBottomLeft(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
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
