/*
 * Fetches the pictures built into the program and decodes them. A table ties each layout picture
 * to its resource path and format, and the format decides which decoder runs and where stretching
 * happens.
 */
#include "embedded.h"

#include <QResource>
#include <span>

#include "decode.h"
#include "draw_rules.h"

namespace pictures {

namespace {

enum class Format { Jpeg, Bitmap };

struct Embedded {
    layout::Picture picture;
    const char* resource;
    Format format;
};

// A picture without a row here yields empty data and a null image.
const Embedded embedded[] = {
    {layout::Picture::Flag, ":/content/flag.jpg", Format::Jpeg},
    {layout::Picture::Arrow, ":/content/arrow.bmp", Format::Bitmap},
    {layout::Picture::Portrait, ":/content/portrait.jpg", Format::Jpeg},
    {layout::Picture::Map1902, ":/content/map_1902.jpg", Format::Jpeg},
    {layout::Picture::Map1911, ":/content/map_1911.jpg", Format::Jpeg},
    {layout::Picture::Chart1902, ":/content/chart_1902.jpg", Format::Jpeg},
    {layout::Picture::ChartBefore, ":/content/chart_before.jpg", Format::Jpeg},
    {layout::Picture::StripMap, ":/content/strip_map.bmp", Format::Bitmap},
    {layout::Picture::Warning, ":/content/warning.bmp", Format::Bitmap},
};

const Embedded* find(layout::Picture picture)
{
    for (const Embedded& entry : embedded)
        if (entry.picture == picture)
            return &entry;
    return nullptr;
}

// The span only points into the array, so the array must stay alive and unchanged while it is
// used.
std::span<const std::uint8_t> bytesOf(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())};
}

}  // namespace

QByteArray embeddedData(layout::Picture picture)
{
    const Embedded* entry = find(picture);
    return entry ? QResource(QString::fromLatin1(entry->resource)).uncompressedData() : QByteArray();
}

QImage embeddedPicture(layout::Picture picture, QSize stretchTo, QImage into)
{
    const Embedded* entry = find(picture);
    if (!entry)
        return {};
    const QByteArray data = embeddedData(picture);
    // A JPEG is stretched by its decoder, which also receives `into`; the bitmap path leaves
    // `into` unused.
    if (entry->format == Format::Jpeg)
        return decodeJpeg(bytesOf(data), stretchTo, std::move(into));
    const QImage bitmap = decodeBitmap(bytesOf(data));
    // A default QSize is invalid and keeps the bitmap's own size. A size with a zero side is
    // valid, and stretchedNearest then returns a null image.
    return stretchTo.isValid() ? stretchedNearest(bitmap, stretchTo) : bitmap;
}

// The icon has no row in the table: it is a PNG, read by its own path.
QImage programIcon()
{
    const QByteArray data = QResource(QStringLiteral(":/content/Project1.png")).uncompressedData();
    return decodePng(bytesOf(data));
}

}  // namespace pictures
