#include "decode.h"

#include <QBuffer>
#include <QImageReader>
#include <QtGlobal>

#include <csetjmp>
#include <cstring>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "content/picture_checks.h"
#include "draw_rules.h"

namespace images {

namespace {

// A format Qt reads by itself. Qt would otherwise load every image plugin
// to ask whether one of them wants the data.
QImage readBuiltIn(std::span<const std::uint8_t> data, const char* format)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// libjpeg reports errors through a callback that must not return; it jumps
// back into decodeJpeg instead of ending the process. Warnings (such as
// data ending early, which libjpeg would fill with grey) count as errors.
struct ErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf jumpBack;
};

[[noreturn]] void failDecoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jumpBack, 1);
}

void failOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        failDecoding(info);
}

void stayQuiet(j_common_ptr) {}

// Everything the decoder touches lives on the heap, behind a pointer that
// does not change after setjmp, so the jump back leaves it well-defined.
struct JpegJob {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;            // the result, first the memory offered for it
    std::vector<QRgb> row;   // one decoded row, when stretching
    std::vector<int> columns;  // the source column of each target column
};

void readRow(jpeg_decompress_struct& info, void* pixels)
{
    auto row = static_cast<JSAMPROW>(pixels);
    jpeg_read_scanlines(&info, &row, 1);
}

}  // namespace

QImage decodeJpeg(std::span<const std::uint8_t> data, QSize stretchTo, QImage into)
{
    if (data.empty())
        return {};
    const auto job = std::make_unique<JpegJob>();
    // Offered memory goes into the job too, before the jump point.
    job->image = std::move(into);
    jpeg_decompress_struct& info = job->info;
    info.err = jpeg_std_error(&job->errors.standard);
    job->errors.standard.error_exit = failDecoding;
    job->errors.standard.emit_message = failOnWarning;
    job->errors.standard.output_message = stayQuiet;

    if (setjmp(job->errors.jumpBack)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (!content::plausibleSize(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    // libjpeg-turbo writes the pixels straight in the layout Qt draws
    // fastest (32 bits, opaque); the decoding itself stays the exact one.
    info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    const QSize own(int(info.output_width), int(info.output_height));
    const QSize size = stretchTo.isValid() ? stretchTo : own;
    if (job->image.size() == size && job->image.format() == QImage::Format_RGB32)
        job->image.setDevicePixelRatio(1);
    else
        job->image = QImage(size, QImage::Format_RGB32);
    if (job->image.isNull() || info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    if (size == own) {
        while (info.output_scanline < info.output_height)
            readRow(info, job->image.scanLine(int(info.output_scanline)));
    } else {
        job->row.resize(std::size_t(own.width()));
        job->columns.resize(std::size_t(size.width()));
        for (int x = 0; x < size.width(); ++x)
            job->columns[std::size_t(x)] = nearestSource(x, own.width(), size.width());
        for (int y = 0; y < size.height(); ++y) {
            const auto sourceRow = JDIMENSION(nearestSource(y, own.height(), size.height()));
            auto* to = reinterpret_cast<QRgb*>(job->image.scanLine(y));
            // A row repeated (the picture enlarged) is the row above again.
            if (y > 0 && sourceRow == JDIMENSION(nearestSource(y - 1, own.height(), size.height()))) {
                std::memcpy(to, job->image.constScanLine(y - 1), std::size_t(size.width()) * sizeof(QRgb));
                continue;
            }
            while (info.output_scanline <= sourceRow)
                readRow(info, job->row.data());
            for (int x = 0; x < size.width(); ++x)
                to[x] = job->row[std::size_t(job->columns[std::size_t(x)])];
        }
        // The rest is read too, so that damage near the end still counts.
        while (info.output_scanline < info.output_height)
            readRow(info, job->row.data());
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return std::move(job->image);
}

QImage decodeBitmap(std::span<const std::uint8_t> data)
{
    // Qt's own bitmap reader does the parsing, of what the checks accept:
    // the two uncompressed kinds the program uses, not cut short (Qt's
    // reader would fill missing rows in).
    if (!content::checkBitmap(data))
        return {};

    const QImage image = readBuiltIn(data, "BMP");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage decodePng(std::span<const std::uint8_t> data)
{
    return readBuiltIn(data, "PNG");
}

}  // namespace images
