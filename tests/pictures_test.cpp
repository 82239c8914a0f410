// Decoding the built-in pictures, and damaged data that must not end the program.

#include <QTest>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "pictures/decode.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A small JPEG made with libjpeg's compressor: left half red, right half blue.
Bytes redBlueJpeg(int width, int height)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one and enlarges it as needed. `buffer` and `size`
    // are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // High quality keeps the decoded colours close to those drawn. TRUE asks for a baseline
    // picture, whose frame header begins with FF C0; the oversized test row searches for that
    // marker.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width) * 3);
    // All rows are alike, so one is built and written again for each line. With a width of 64,
    // columns 0 to 31 are red and 32 to 63 blue.
    for (int x = 0; x < width; ++x) {
        const bool left = x < width / 2;
        row[std::size_t(x) * 3 + 0] = left ? 255 : 0;
        row[std::size_t(x) * 3 + 1] = 0;
        row[std::size_t(x) * 3 + 2] = left ? 0 : 255;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes result(buffer, buffer + size);
    // Destroying the compressor leaves the output buffer to the caller, who frees it once the
    // bytes are copied.
    std::free(buffer);
    return result;
}

void put16(Bytes& bytes, unsigned value)
{
    // Low byte first, as bitmap files store their numbers: 0x1234 becomes 34 12.
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

void put32(Bytes& bytes, unsigned value)
{
    put16(bytes, value & 0xffff);
    put16(bytes, value >> 16);
}

// An uncompressed bitmap, rows stored bottom-up and padded to four bytes.
// `pixels` holds the rows top-down; for 8 bits they index `palette`.
Bytes bitmap(int width, int height, int bits, const std::vector<unsigned>& pixels,
             const std::vector<QRgb>& palette = {})
{
    // Rounds a row up to a multiple of four: three pixels of 24 bits take 9 bytes, stored as 12;
    // three of 8 bits take 3, stored as 4.
    const int rowBytes = ((width * bits / 8) + 3) / 4 * 4;
    // The pixels start after the file header, the info header and four bytes for each colour: at
    // 54 without a table, at 70 with four colours.
    const unsigned offset = 14 + 40 + unsigned(palette.size()) * 4;
    Bytes bytes{'B', 'M'};
    put32(bytes, offset + unsigned(rowBytes * height));
    put32(bytes, 0);
    put32(bytes, offset);
    put32(bytes, 40);
    put32(bytes, unsigned(width));
    // A positive height tells the decoder that the bottom row comes first.
    put32(bytes, unsigned(height));
    put16(bytes, 1);
    put16(bytes, unsigned(bits));
    put32(bytes, 0);  // uncompressed
    put32(bytes, unsigned(rowBytes * height));
    put32(bytes, 3780);
    put32(bytes, 3780);
    put32(bytes, unsigned(palette.size()));
    put32(bytes, 0);
    for (const QRgb colour : palette) {
        bytes.push_back(std::uint8_t(qBlue(colour)));
        bytes.push_back(std::uint8_t(qGreen(colour)));
        bytes.push_back(std::uint8_t(qRed(colour)));
        bytes.push_back(0);
    }
    // In a 3 x 2 picture this writes pixels 3 to 5 first, then 0 to 2.
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t start = bytes.size();
        for (int x = 0; x < width; ++x) {
            const unsigned pixel = pixels[std::size_t(y * width + x)];
            if (bits == 8) {
                bytes.push_back(std::uint8_t(pixel));
            } else {
                // Pixels are stored as blue, green, red, like the colour table above but without
                // its fourth byte.
                bytes.push_back(std::uint8_t(qBlue(pixel)));
                bytes.push_back(std::uint8_t(qGreen(pixel)));
                bytes.push_back(std::uint8_t(qRed(pixel)));
            }
        }
        while (bytes.size() - start < std::size_t(rowBytes))
            bytes.push_back(0);
    }
    return bytes;
}

Bytes truncated(Bytes bytes, std::size_t size)
{
    // The bytes come by value, so the caller's picture stays whole for its next row. `size` must
    // not exceed the present length, or resize would append zeros instead of cutting.
    bytes.resize(size);
    return bytes;
}

bool near(QColor actual, QColor expected)
{
    // JPEG does not keep colours exactly; each channel may be off by up to 8, so 247 still passes
    // for 255.
    return qAbs(actual.red() - expected.red()) <= 8 && qAbs(actual.green() - expected.green()) <= 8
        && qAbs(actual.blue() - expected.blue()) <= 8;
}

}  // namespace

// Lets QTest carry the bytes in a data column and QFETCH them again.
Q_DECLARE_METATYPE(Bytes)

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void jpegDecodesAsDrawn();
    void damagedJpegDecodesToNothing_data();
    void damagedJpegDecodesToNothing();
    void bitmapsDecodeExactly_data();
    void bitmapsDecodeExactly();
    void damagedBitmapDecodesToNothing_data();
    void damagedBitmapDecodesToNothing();
};

void PicturesTest::jpegDecodesAsDrawn()
{
    const QImage image = pictures::decodeJpeg(redBlueJpeg(64, 32));
    QCOMPARE(image.size(), QSize(64, 32));
    // Both points lie well away from the edge at column 32, where compression may blend the
    // colours.
    QVERIFY(near(image.pixelColor(8, 16), Qt::red));
    QVERIFY(near(image.pixelColor(56, 16), Qt::blue));
}

void PicturesTest::damagedJpegDecodesToNothing_data()
{
    QTest::addColumn<Bytes>("data");
    const Bytes good = redBlueJpeg(64, 32);
    QTest::newRow("empty") << Bytes{};
    QTest::newRow("header only") << truncated(good, 20);
    // libjpeg by itself only warns about data that ends early and fills in the rest, so a null
    // image here needs the decoder to treat that warning as a failure.
    QTest::newRow("cut in the middle of the picture data") << truncated(good, good.size() / 2);
    // The last two bytes are the end marker FF D9. The picture data is complete, yet the result
    // must still be null.
    QTest::newRow("cut before the end marker") << truncated(good, good.size() - 2);
    QTest::newRow("not a JPEG at all") << bitmap(2, 2, 24, {0, 0, 0, 0});
    QTest::newRow("text") << Bytes{'h', 'e', 'l', 'l', 'o'};
    Bytes huge = good;
    // The frame header's height and width (after FF C0, length, precision).
    for (std::size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xff && huge[i + 1] == 0xc0) {
            // Counted from the FF, bytes 5 and 6 are the height, 7 and 8 the width. At four bytes
            // a pixel, 65535 x 65535 would need about 17 GB. Only the first marker is changed.
            huge[i + 5] = huge[i + 6] = huge[i + 7] = huge[i + 8] = 0xff;
            break;
        }
    QTest::newRow("claims 65535 x 65535 pixels") << huge;
}

void PicturesTest::damagedJpegDecodesToNothing()
{
    QFETCH(Bytes, data);
    QVERIFY(pictures::decodeJpeg(data).isNull());
}

void PicturesTest::bitmapsDecodeExactly_data()
{
    QTest::addColumn<Bytes>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRgb>>("topDown");

    const QRgb white = qRgb(255, 255, 255);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb red = qRgb(255, 0, 0);
    // Three columns: each row needs padding to four bytes.
    QTest::newRow("24 bits, rows padded")
        << bitmap(3, 2, 24, {white, grey, black, red, black, white}) << QSize(3, 2)
        << QList<QRgb>{white, grey, black, red, black, white};
    // The indices run against the order of the table, so a decoder that skipped the lookup would
    // fail: 2, 1, 0 must come out as black, grey, white.
    QTest::newRow("8 bits with a colour table")
        << bitmap(3, 2, 8, {2, 1, 0, 0, 0, 3}, {white, grey, black, red}) << QSize(3, 2)
        << QList<QRgb>{black, grey, white, white, white, red};
}

void PicturesTest::bitmapsDecodeExactly()
{
    QFETCH(Bytes, data);
    QFETCH(QSize, size);
    QFETCH(QList<QRgb>, topDown);

    const QImage image = pictures::decodeBitmap(data);
    // Comes before the loop, as a failed comparison leaves the function and so keeps pixel()
    // within the image.
    QCOMPARE(image.size(), size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(QColor(image.pixel(x, y)), QColor(topDown[y * size.width() + x]));
}

void PicturesTest::damagedBitmapDecodesToNothing_data()
{
    QTest::addColumn<Bytes>("data");
    const Bytes good = bitmap(3, 2, 24, {0, 0, 0, 0, 0, 0});
    QTest::newRow("empty") << Bytes{};
    QTest::newRow("file header only") << truncated(good, 14);
    // The file has 54 + 2 * 12 = 78 bytes, the last three of them padding. Cutting five also
    // removes two bytes of a real pixel.
    QTest::newRow("pixels cut short") << truncated(good, good.size() - 5);
    QTest::newRow("a JPEG") << redBlueJpeg(16, 16);
    QTest::newRow("16 bits per pixel") << bitmap(2, 2, 16, {0, 0, 0, 0});
    Bytes compressed = good;
    // Byte 30 is the low byte of the compression field: 14 bytes of file header, then 16 of the
    // info header before it.
    compressed[30] = 1;  // run-length encoded
    QTest::newRow("compressed") << compressed;
}

void PicturesTest::damagedBitmapDecodesToNothing()
{
    QFETCH(Bytes, data);
    QVERIFY(pictures::decodeBitmap(data).isNull());
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
