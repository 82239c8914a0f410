#pragma once
// The pictures compiled into the program (core/content/), decoded on request.

#include <QByteArray>
#include <QImage>

#include "layout/vocabulary.h"

namespace images {

// The file's bytes as built into the program; empty for Picture::None.
QByteArray embeddedData(layout::Picture picture);

// The picture decoded, at its own size or stretched to `stretchTo` without
// smoothing; a null image for Picture::None or damaged data. A JPEG is
// written into `into` where it can (see decodeJpeg).
QImage embeddedPicture(layout::Picture picture, QSize stretchTo = {}, QImage into = {});

// The program's icon, 32 x 32 in 16 colours.
QImage programIcon();

}  // namespace images
