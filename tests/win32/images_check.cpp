// The Windows program's picture decoding, run under Wine: every built-in
// picture decodes to opaque pixels, and damaged data decodes to none,
// without ending the program. Prints each failed case and exits non-zero if
// there was one.

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "content/picture_files.h"
#include "images.h"
#include "checks.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using layout::Picture;

using checks::check;
using checks::failures;

// Data given to a decoder, and what it is.
struct Case {
    const char* name;
    Bytes data;
};

// A built-in picture's bytes, as the program holds them.
Bytes resourceBytes(layout::Picture picture)
{
    // The role names the resource. The null module in the calls below stands for the running
    // executable, so the pictures must be linked into this check too.
    const std::wstring name = win32::resourceName(content::pictureFile(picture)->role);
    HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    // Resource memory belongs to the module and is not freed here; the bytes are copied out so
    // that the cases can shorten them. A missing resource gives empty data.
    const auto* bytes = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
    return bytes ? Bytes(bytes, bytes + SizeofResource(nullptr, found)) : Bytes();
}

// Takes its bytes by value, so the caller's data stays whole for the next case.
Bytes cut(Bytes bytes, std::size_t size)
{
    // The smaller size wins because resize would otherwise pad with zeros. It also covers a
    // wrapped subtraction: for empty data, size() - 2 is huge and the result stays empty.
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

bool sound(const look::Pixels& pixels)
{
    if (pixels.width <= 0 || pixels.height <= 0
        || pixels.words.size() != std::size_t(pixels.width) * std::size_t(pixels.height))
        return false;
    std::set<std::uint32_t> colours;
    for (const std::uint32_t word : pixels.words) {
        // The top byte is the opacity: 0xff102030 passes, 0x80102030 fails.
        if ((word >> 24) != 0xff)
            return false;
        colours.insert(word);
    }
    // A picture filled with a single colour fails, though its size and opacity are right.
    return colours.size() > 1;
}

}  // namespace

int main()
{
    // Status 2 tells a failed start of COM from failed checks, which give 1.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 2;

    for (const content::PictureFile& file : content::pictureFiles)
        check(sound(win32::embeddedPicture(file.picture)),
              std::string("the built-in ") + std::string(file.file) + " decodes to opaque pixels");
    check(win32::embeddedPicture(Picture::None).words.empty(), "no picture decodes to nothing");

    const Bytes jpeg = resourceBytes(Picture::Flag);
    const Bytes bitmap = resourceBytes(Picture::Arrow);
    // Without this, a decoder that returned nothing for any data would pass every damaged case
    // below.
    check(sound(win32::decodeJpeg(jpeg)) && sound(win32::decodeBitmap(bitmap)), "the sound data decodes");

    const Case damagedJpegs[] = {
        {"empty", {}},
        {"header only", cut(jpeg, 20)},
        {"cut in the middle of the picture data", cut(jpeg, jpeg.size() / 2)},
        {"cut before the end marker", cut(jpeg, jpeg.size() - 2)},
        {"a bitmap", bitmap},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& damaged : damagedJpegs)
        check(win32::decodeJpeg(damaged.data).words.empty(), std::string("JPEG ") + damaged.name + ": nothing");

    // 14 bytes are just the BITMAPFILEHEADER, with no info header after it.
    const Case damagedBitmaps[] = {
        {"empty", {}},
        {"file header only", cut(bitmap, 14)},
        {"pixels cut short", cut(bitmap, bitmap.size() - 5)},
        {"a JPEG", jpeg},
    };
    for (const auto& damaged : damagedBitmaps)
        check(win32::decodeBitmap(damaged.data).words.empty(), std::string("bitmap ") + damaged.name + ": nothing");

    CoUninitialize();
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
