#pragma once
// The pictures built into the Windows program as resources, decoded: JPEG
// through the Windows Imaging Component, bitmaps through GDI after the same
// checks as everywhere. Damaged data decodes to no pixels, which draw as
// nothing.

#include <cstdint>
#include <span>

#include "core/look_rules.h"
#include "layout/vocabulary.h"

namespace win32 {

look::Pixels decodeJpeg(std::span<const std::uint8_t> data);
look::Pixels decodeBitmap(std::span<const std::uint8_t> data);

// The embedded picture, decoded; none for Picture::None.
look::Pixels embeddedPicture(layout::Picture picture);

}  // namespace win32
