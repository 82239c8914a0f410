#pragma once
// Pictures built into the program, decoded for drawing. Damaged data never
// ends the program: it decodes to a null image, which draws as nothing.

#include <QImage>

#include <cstdint>
#include <span>

namespace images {

// A JPEG picture, through libjpeg's decompression interface, at its own
// size or, given a `stretchTo` size, stretched to it as stretchedNearest
// does, row by row, without ever holding it at its own size. Any error or
// warning of the decoder (a truncated or corrupt file) yields a null image.
// The pixels are written into `into` when it has the size and format of
// the result and no one else holds it: memory already in use needs no
// fresh pages from the system.
QImage decodeJpeg(std::span<const std::uint8_t> data, QSize stretchTo = {}, QImage into = {});

// An uncompressed Windows bitmap (24 bits per pixel, or 8 with a colour
// table); anything else, or damaged data, yields a null image.
QImage decodeBitmap(std::span<const std::uint8_t> data);

// A PNG picture, read by Qt itself; damaged data yields a null image.
QImage decodePng(std::span<const std::uint8_t> data);

}  // namespace images
