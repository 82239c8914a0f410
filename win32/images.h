#pragma once
// The pictures built into the Windows program as resources, decoded: JPEG
// through the Windows Imaging Component, bitmaps through GDI after the same
// checks as everywhere. Damaged data decodes to no pixels, which draw as
// nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "look/look_rules.h"
#include "layout/vocabulary.h"

namespace win32 {

look::Pixels decodeJpeg(std::span<const std::uint8_t> data);
look::Pixels decodeBitmap(std::span<const std::uint8_t> data);

// The embedded picture, decoded; none for Picture::None.
look::Pixels embeddedPicture(layout::Picture picture);

// The name of a picture's resource: its role's, in capitals, as the
// resource compiler keeps names.
std::wstring resourceName(std::string_view role);

}  // namespace win32
