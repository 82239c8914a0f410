/*
 * Finds an embedded picture's bytes and decodes them into 32-bit pixels, top row first, with full
 * alpha. The picture's table entry gives both the resource's name and the format, which chooses
 * the decoder. A lookup, check or decoding step that fails ends in empty Pixels, never in a partly
 * filled picture. Decoding a JPEG needs COM initialised on the calling thread.
 */
#include "images.h"

#include <windows.h>
#include <shlwapi.h>
#include <wincodec.h>

#include <array>
#include <utility>

#include "content/picture_checks.h"
#include "content/picture_files.h"
#include "com.h"
#include "gdi.h"

namespace win32 {

namespace {

// The top eight bits of a word are its alpha: 0x00336699 becomes 0xff336699. GDI gives these bits
// no meaning in a BI_RGB bitmap, so whatever it leaves there must not be taken for transparency.
look::Pixels opaque(look::Pixels pixels)
{
    for (std::uint32_t& word : pixels.words)
        word |= 0xff000000u;
    return pixels;
}

}  // namespace

look::Pixels decodeJpeg(std::span<const std::uint8_t> data)
{
    // The stream takes its length as a 32-bit UINT, so a longer span would be cut short by the
    // cast below.
    if (data.empty() || data.size() > 0xffffffffu)
        return {};
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(factory.put()))))
        return {};
    IStream* rawStream = SHCreateMemStream(data.data(), UINT(data.size()));
    if (!rawStream)
        return {};
    // SHCreateMemStream hands over a reference already counted, so the pointer is written straight
    // into the ComPtr's slot.
    ComPtr<IStream> stream;
    *stream.put() = rawStream;
    // The JPEG decoder itself, rather than one the factory would pick after
    // asking every decoder installed whether the data is theirs.
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(CoCreateInstance(CLSID_WICJpegDecoder, nullptr, CLSCTX_INPROC_SERVER, IID_IWICBitmapDecoder,
                                reinterpret_cast<void**>(decoder.put())))
        || FAILED(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)))
        return {};
    ComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    // The size comes from the data itself, so it is checked before it is cast to int and decides
    // how much memory is allocated.
    if (FAILED(decoder->GetFrame(0, frame.put())) || FAILED(frame->GetSize(&width, &height))
        || !content::plausibleSize(width, height))
        return {};
    ComPtr<IWICFormatConverter> converter;
    // Bytes in the order B, G, R, A read as a little-endian word 0xAARRGGBB, the form that opaque
    // expects.
    if (FAILED(factory->CreateFormatConverter(converter.put()))
        || FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                        0.0, WICBitmapPaletteTypeCustom)))
        return {};
    // Rows follow each other without padding: a picture of 100 by 50 has a stride of 400 bytes and
    // a buffer of 20000.
    look::Pixels pixels{int(width), int(height), std::vector<std::uint32_t>(std::size_t(width) * height)};
    // Damage anywhere in the data shows here, when the rows are decoded.
    if (FAILED(converter->CopyPixels(nullptr, width * 4, UINT(pixels.words.size() * 4),
                                     reinterpret_cast<BYTE*>(pixels.words.data()))))
        return {};
    return opaque(std::move(pixels));
}

look::Pixels decodeBitmap(std::span<const std::uint8_t> data)
{
    const std::optional<content::BitmapFacts> facts = content::checkBitmap(data);
    if (!facts)
        return {};
    // This will point into the bitmap's own memory, which goes with the bitmap, so the pixels are
    // copied into a vector before returning.
    std::uint32_t* words = nullptr;
    const OwnedBitmap bitmap = topDownBitmap(int(facts->width), int(facts->height), words);
    if (!bitmap)
        return {};
    const ScreenDc screen;
    // The bitmap's info header follows the 14 bytes of the file header. GDI converts the file's
    // colour depth and row order to those of the 32-bit target and returns the number of rows it
    // set; any other number than the full height counts as failure.
    const int rows = SetDIBits(screen.get(), bitmap.get(), 0, facts->height, data.data() + facts->pixelOffset,
                               reinterpret_cast<const BITMAPINFO*>(data.data() + 14), DIB_RGB_COLORS);
    if (rows != int(facts->height))
        return {};
    return opaque({int(facts->width), int(facts->height),
                   std::vector<std::uint32_t>(words, words + std::size_t(facts->width) * facts->height)});
}

look::Pixels embeddedPicture(layout::Picture picture)
{
    const content::PictureFile* file = content::pictureFile(picture);
    if (!file)
        return {};
    // Each picture is a resource under its role's name (content/pictures.def).
    const std::wstring name = resourceName(file->role);
    // Resource memory belongs to the loaded module and needs no freeing, so the decoders can work
    // on a view of it.
    HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        return {};
    const std::span<const std::uint8_t> data(bytes, SizeofResource(nullptr, found));
    return file->format == content::PictureFormat::Jpeg ? decodeJpeg(data) : decodeBitmap(data);
}

std::wstring resourceName(std::string_view role)
{
    std::wstring name;
    // Only a to z are changed, whatever the locale: "icon_2" becomes "ICON_2".
    for (const char c : role)
        name += wchar_t(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name;
}

}  // namespace win32
