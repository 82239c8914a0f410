#pragma once
// How an image control draws its picture.

#include <QImage>
#include <QSize>

#include "look/look_rules.h"

namespace images {

using look::nearestSource;

// The picture scaled to `size` without smoothing: every target pixel takes
// the colour of one source pixel, rows and columns being dropped or repeated.
QImage stretchedNearest(const QImage& picture, QSize size);

// The picture with every pixel of its bottom-left pixel's colour see-through.
QImage transparentByBottomLeft(const QImage& picture);

}  // namespace images
