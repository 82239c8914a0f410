/*
 * Looks a picture up in the content table, fetches its file's bytes from the Qt resources and
 * hands them to the decoder for its format. The spans passed on own nothing, so the QByteArray
 * behind one must outlive the decoding.
 */
#include "embedded.h"

#include <QResource>
#include <span>

#include "content/picture_files.h"
#include "decode.h"
#include "draw_rules.h"

namespace images {

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())};
}

// The resources under ":/content/", by the files' own names.
QByteArray resourceData(std::string_view file)
{
    return QResource(QStringLiteral(":/content/") + QString::fromLatin1(file.data(), qsizetype(file.size())))
        .uncompressedData();
}

}  // namespace

QByteArray embeddedData(layout::Picture picture)
{
    const content::PictureFile* file = content::pictureFile(picture);
    return file ? resourceData(file->file) : QByteArray();
}

QImage embeddedPicture(layout::Picture picture, QSize stretchTo, QImage into)
{
    const content::PictureFile* file = content::pictureFile(picture);
    if (!file)
        return {};
    const QByteArray data = resourceData(file->file);
    if (file->format == content::PictureFormat::Jpeg)
        return decodeJpeg(bytesOf(data), stretchTo, std::move(into));
    // Unlike a JPEG, a bitmap is decoded whole before any stretching, and `into` goes unused; a
    // null result stays null through stretchedNearest.
    const QImage bitmap = decodeBitmap(bytesOf(data));
    return stretchTo.isValid() ? stretchedNearest(bitmap, stretchTo) : bitmap;
}

// The window icon, the PNG copy of the program icon (cmake/content.cmake).
QImage programIcon()
{
    // The temporary QByteArray lasts until the full expression ends, so the span is valid
    // throughout decodePng.
    return decodePng(bytesOf(resourceData(PROJECT1_ICON_PNG_NAME)));
}

}  // namespace images
