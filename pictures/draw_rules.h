#pragma once
// How an image control draws its picture.

#include <QImage>
#include <QSize>

namespace pictures {

// Stretching `length` pixels to `stretchedLength` without smoothing, pixel
// `target` of the stretched row or column takes source pixel
// target * length / stretchedLength, counting from the top-left corner of both.
constexpr int nearestSource(int target, int length, int stretchedLength)
{
    return int(qint64(target) * length / stretchedLength);
}

// The picture scaled to `size` without smoothing: every target pixel takes
// the colour of one source pixel, rows and columns being dropped or repeated.
QImage stretchedNearest(const QImage& picture, QSize size);

// The picture with every pixel of its bottom-left pixel's colour see-through.
QImage transparentByBottomLeft(const QImage& picture);

}  // namespace pictures
