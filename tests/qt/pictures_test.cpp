// Decoding the built-in pictures, damaged data that must not end the program,
// the rules an image control draws by, and the committed picture files.

#include <QFile>
#include <QResource>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "content/picture_checks.h"
#include "images/decode.h"
#include "images/draw_rules.h"
#include "images/embedded.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A small JPEG made with libjpeg's compressor: left half red, right half blue.
Bytes redBlueJpeg(int width, int height)
{
    // The error handler has to be in place before jpeg_create_compress, which already reports
    // through it. The standard handler ends the process on a fatal libjpeg error, so a wrong setup
    // here stops the whole test run instead of failing one test.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the memory itself and replaces it as the output
    // grows. `buffer` and `size` are final only after jpeg_finish_compress, and the block then
    // belongs to this function.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first, and they reset the quality, so
    // that comes after. TRUE keeps the quantisation tables within baseline limits.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Every scanline is the same, so one row is built and written `height` times. At width 64, x 0
    // to 31 are red and 32 to 63 blue.
    std::vector<JSAMPLE> row(std::size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        const bool left = x < width / 2;
        row[std::size_t(x) * 3 + 0] = left ? 255 : 0;
        row[std::size_t(x) * 3 + 1] = 0;
        row[std::size_t(x) * 3 + 2] = left ? 0 : 255;
    }
    // jpeg_write_scanlines advances next_scanline, which is what ends the loop. Finishing with
    // fewer rows than image_height would be a fatal libjpeg error.
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied before the free, since libjpeg allocated the block with malloc and the vector cannot
    // take it over.
    Bytes result(buffer, buffer + size);
    std::free(buffer);
    return result;
}

// Low byte first, as bitmap files store numbers: 0x1234 becomes 34 12.
void put16(Bytes& bytes, unsigned value)
{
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
    // Rounds a row up to a multiple of four: 3 pixels at 24 bits are 9 bytes and become 12, at 8
    // bits 3 become 4. The division assumes pixels of whole bytes.
    const int rowBytes = ((width * bits / 8) + 3) / 4 * 4;
    // File header, info header, then four bytes for each table entry. A 3 x 2 picture at 24 bits
    // has its pixels at 54 and is 54 + 2 * 12 = 78 bytes long; the damage tests count on these
    // offsets.
    const unsigned offset = 14 + 40 + unsigned(palette.size()) * 4;
    Bytes bytes{'B', 'M'};
    put32(bytes, offset + unsigned(rowBytes * height));
    put32(bytes, 0);
    put32(bytes, offset);
    put32(bytes, 40);
    put32(bytes, unsigned(width));
    // A positive height announces bottom-up rows, which is the order the pixel loop below writes.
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
    // The last row of `pixels` goes into the file first, so callers can write their pictures the
    // way they look.
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t start = bytes.size();
        for (int x = 0; x < width; ++x) {
            const unsigned pixel = pixels[std::size_t(y * width + x)];
            if (bits == 8) {
                bytes.push_back(std::uint8_t(pixel));
            } else {
                bytes.push_back(std::uint8_t(qBlue(pixel)));
                bytes.push_back(std::uint8_t(qGreen(pixel)));
                bytes.push_back(std::uint8_t(qRed(pixel)));
            }
        }
        // Padding is counted from the row's own start. The pixels may begin at an offset such as
        // 54, which is no multiple of four, so the total length would give the wrong count.
        while (bytes.size() - start < std::size_t(rowBytes))
            bytes.push_back(0);
    }
    return bytes;
}

// Takes its own copy, so one good picture can serve several damaged rows. A size above the current
// one would append zeros rather than cut.
Bytes truncated(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

// JPEG is lossy, so each channel may be off by up to 8 levels out of 255.
bool near(QColor actual, QColor expected)
{
    return qAbs(actual.red() - expected.red()) <= 8 && qAbs(actual.green() - expected.green()) <= 8
        && qAbs(actual.blue() - expected.blue()) <= 8;
}

}  // namespace

// Lets addColumn and QFETCH carry these types through the test tables. The macro has to stand
// outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(layout::Picture)

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test, and a slot ending in _data fills the table for its
    // namesake first. The pairing goes by name, so a _data slot need not stand next to its test.
    void jpegDecodesAsDrawn();
    void damagedJpegDecodesToNothing_data();
    void damagedJpegDecodesToNothing();
    void bitmapsDecodeExactly_data();
    void bitmapsDecodeExactly();
    void damagedBitmapDecodesToNothing_data();
    void damagedBitmapDecodesToNothing();

    void stretchingDropsOrRepeatsPixels_data();
    void stretchingDropsOrRepeatsPixels();
    void stretchingDownNeverBlends();
    void bottomLeftColourIsSeeThrough_data();
    void bottomLeftColourIsSeeThrough();

    void committedPicturesHaveTheirFormats_data();
    void jpegDecodesStraightToAStretch_data();
    void jpegDecodesStraightToAStretch();
    void jpegDecodesIntoAnImageNoOneElseHolds_data();
    void jpegDecodesIntoAnImageNoOneElseHolds();
    void committedPicturesHaveTheirFormats();
    void iconIsThirtyTwoSquareInSixteenColours();
};

void PicturesTest::jpegDecodesAsDrawn()
{
    const QImage image = images::decodeJpeg(redBlueJpeg(64, 32));
    QCOMPARE(image.size(), QSize(64, 32));
    // Both samples lie 24 columns from the colour edge at x = 32, where compression could mix red
    // and blue.
    QVERIFY(near(image.pixelColor(8, 16), Qt::red));
    QVERIFY(near(image.pixelColor(56, 16), Qt::blue));
}

void PicturesTest::damagedJpegDecodesToNothing_data()
{
    QTest::addColumn<Bytes>("data");
    const Bytes good = redBlueJpeg(64, 32);
    QTest::newRow("empty") << Bytes{};
    // 20 bytes hold just the start marker (2) and the JFIF segment (18): a proper beginning with
    // no picture behind it.
    QTest::newRow("header only") << truncated(good, 20);
    QTest::newRow("cut in the middle of the picture data") << truncated(good, good.size() / 2);
    // Only the two bytes of the end marker are gone. The picture data is complete, yet the decoder
    // must still refuse it.
    QTest::newRow("cut before the end marker") << truncated(good, good.size() - 2);
    QTest::newRow("not a JPEG at all") << bitmap(2, 2, 24, {0, 0, 0, 0});
    QTest::newRow("text") << Bytes{'h', 'e', 'l', 'l', 'o'};
    Bytes huge = good;
    // The frame header's height and width (after FF C0, length, precision).
    for (std::size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xff && huge[i + 1] == 0xc0) {
            // Height and width are two bytes each, so four 0xff bytes make both 65535. At four
            // bytes a pixel such an image would need about 17 GB, while the data behind the claim
            // is still that of 64 x 32.
            huge[i + 5] = huge[i + 6] = huge[i + 7] = huge[i + 8] = 0xff;
            break;
        }
    QTest::newRow("claims 65535 x 65535 pixels") << huge;
}

void PicturesTest::damagedJpegDecodesToNothing()
{
    QFETCH(Bytes, data);
    // A null image is the sign of failure. Both ways in are tried, since the one with a target
    // size must refuse the same data as the plain one.
    QVERIFY(images::decodeJpeg(data).isNull());
    QVERIFY(images::decodeJpeg(data, QSize(17, 9)).isNull());
}

void PicturesTest::jpegDecodesStraightToAStretch_data()
{
    QTest::addColumn<QSize>("size");
    // The map panels' size, from 800 x 566: narrower and taller.
    QTest::newRow("map panel") << QSize(769, 585);
    QTest::newRow("smaller both ways") << QSize(300, 200);
    QTest::newRow("larger both ways") << QSize(1000, 700);
    QTest::newRow("the map panel on a screen at scale 2") << QSize(1538, 1170);
    QTest::newRow("one pixel") << QSize(1, 1);
    // Here the stretch has nothing to drop or repeat, so the result must equal the plain decode.
    QTest::newRow("own size") << QSize(800, 566);
}

void PicturesTest::jpegDecodesStraightToAStretch()
{
    QFETCH(QSize, size);
    const QByteArray map = images::embeddedData(layout::Picture::Map1902);
    // The span only points into `map`, so the byte array has to outlive both decodes.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(map.constData()), std::size_t(map.size()));
    const QImage whole = images::decodeJpeg(bytes);
    QCOMPARE(whole.size(), QSize(800, 566));
    const QImage stretched = images::decodeJpeg(bytes, size);
    QCOMPARE(stretched.size(), size);
    // Exact equality, with no tolerance: decoding straight to a size must pick the same source
    // pixels as decoding the whole picture and then calling stretchedNearest.
    QCOMPARE(stretched, images::stretchedNearest(whole, size));
}

void PicturesTest::jpegDecodesIntoAnImageNoOneElseHolds_data()
{
    QTest::addColumn<QSize>("intoSize");
    QTest::addColumn<bool>("heldElsewhere");
    QTest::addColumn<bool>("written");
    QTest::newRow("the stretch's size, held by no one else") << QSize(300, 200) << false << true;
    QTest::newRow("held elsewhere too: left as it is") << QSize(300, 200) << true << false;
    // 200 x 300 takes as many bytes as 300 x 200, so enough memory is not reason to reuse it:
    // width and height have to match.
    QTest::newRow("another size") << QSize(200, 300) << false << false;
}

void PicturesTest::jpegDecodesIntoAnImageNoOneElseHolds()
{
    QFETCH(QSize, intoSize);
    QFETCH(bool, heldElsewhere);
    QFETCH(bool, written);
    const Bytes jpeg = redBlueJpeg(64, 32);
    const QSize size(300, 200);

    QImage into(intoSize, QImage::Format_RGB32);
    into.fill(Qt::green);
    // The address is noted before the image is moved away, and through constBits, which does not
    // detach a shared image as bits() would.
    const uchar* memory = into.constBits();
    // A QImage copy shares its pixels, so this second holder makes writing in place visible
    // outside the decoder.
    const QImage other = heldElsewhere ? into : QImage();
    const QImage decoded = images::decodeJpeg(jpeg, size, std::move(into));

    QCOMPARE(decoded, images::stretchedNearest(images::decodeJpeg(jpeg), size));
    // The same address means the decoder wrote into the image it was handed; a different one means
    // it used other memory.
    QCOMPARE(decoded.constBits() == memory, written);
    // The green fill must survive in the second holder. The decoded picture has only red and blue,
    // so a write into the shared pixels would show here.
    if (heldElsewhere)
        QCOMPARE(other.pixelColor(150, 100), QColor(Qt::green));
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
    // The numbers are places in the colour table: 2, 1, 0 give black, grey, white, and 0, 0, 3
    // give white, white, red.
    QTest::newRow("8 bits with a colour table")
        << bitmap(3, 2, 8, {2, 1, 0, 0, 0, 3}, {white, grey, black, red}) << QSize(3, 2)
        << QList<QRgb>{black, grey, white, white, white, red};
}

void PicturesTest::bitmapsDecodeExactly()
{
    QFETCH(Bytes, data);
    QFETCH(QSize, size);
    QFETCH(QList<QRgb>, topDown);

    const std::optional<content::BitmapFacts> facts = content::checkBitmap(data);
    QVERIFY(facts);
    QCOMPARE(QSize(int(facts->width), int(facts->height)), size);
    const QImage image = images::decodeBitmap(data);
    QCOMPARE(image.size(), size);
    // `topDown` lists the rows as seen, while the file stores the bottom one first, so a decoder
    // that forgets to flip them fails here. QColor built from a QRgb ignores alpha, so only the
    // colours are compared.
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
    // Of the 78 bytes 73 remain: the last row loses its three padding bytes and two bytes of its
    // last pixel.
    QTest::newRow("pixels cut short") << truncated(good, good.size() - 5);
    QTest::newRow("a JPEG") << redBlueJpeg(16, 16);
    QTest::newRow("16 bits per pixel") << bitmap(2, 2, 16, {0, 0, 0, 0});
    Bytes compressed = good;
    // Offset 30 is the low byte of the compression field, which is 0 in the good picture.
    compressed[30] = 1;  // run-length encoded
    QTest::newRow("compressed") << compressed;
    Bytes tableTooLong = bitmap(2, 2, 8, {0, 1, 1, 0}, {qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Byte 47 is the second byte of the colour count at 46, so it adds 256 to the 2 already
    // stored. A table of 258 * 4 = 1032 bytes from offset 54 cannot fit before the pixels at 62.
    tableTooLong[47] = 1;  // claims 256 colours where two are stored: the table runs into the pixels
    QTest::newRow("colour table longer than its room") << tableTooLong;
}

void PicturesTest::damagedBitmapDecodesToNothing()
{
    QFETCH(Bytes, data);
    // The checks both windows make before any decoder sees the data refuse it.
    QVERIFY(!content::checkBitmap(data));
    QVERIFY(images::decodeBitmap(data).isNull());
}

void PicturesTest::stretchingDropsOrRepeatsPixels_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QList<QRgb>>("source");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<QList<QRgb>>("expected");

    const QRgb a = qRgb(255, 0, 0), b = qRgb(0, 255, 0), c = qRgb(0, 0, 255), d = qRgb(255, 255, 0);
    const QRgb e = qRgb(0, 255, 255), f = qRgb(255, 0, 255);
    // Each target place takes the source at place * from / to, rounded down. Rows 0, 1, 2 of 3
    // come from 0, 0, 1 and columns 0 to 3 of 4 from 0, 0, 1, 1.
    QTest::newRow("2x2 to 4x3: columns doubled, the first row repeated")
        << QSize(2, 2) << QList<QRgb>{a, b, c, d} << QSize(4, 3)
        << QList<QRgb>{a, a, b, b, a, a, b, b, c, c, d, d};
    // Columns 0 and 1 come from 0 and 1 (1 * 3 / 2 rounded down), so c is never read, nor is the
    // second row.
    QTest::newRow("3x2 to 2x1: a column and a row dropped")
        << QSize(3, 2) << QList<QRgb>{a, b, c, d, e, f} << QSize(2, 1) << QList<QRgb>{a, b};
    QTest::newRow("same size is the same picture")
        << QSize(3, 2) << QList<QRgb>{a, b, c, d, e, f} << QSize(3, 2) << QList<QRgb>{a, b, c, d, e, f};
}

void PicturesTest::stretchingDropsOrRepeatsPixels()
{
    QFETCH(QSize, from);
    QFETCH(QList<QRgb>, source);
    QFETCH(QSize, to);
    QFETCH(QList<QRgb>, expected);

    QImage picture(from, QImage::Format_RGB32);
    for (int i = 0; i < source.size(); ++i)
        picture.setPixel(i % from.width(), i / from.width(), source[i]);
    const QImage stretched = images::stretchedNearest(picture, to);
    QCOMPARE(stretched.size(), to);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(QColor(stretched.pixel(i % to.width(), i / to.width())), QColor(expected[i]));
}

void PicturesTest::stretchingDownNeverBlends()
{
    // A 32 x 32 picture with a colour of its own in every pixel, drawn into
    // 17 x 17: every pixel drawn is one of the picture's, taken from the
    // right neighbourhood, and rows and columns keep their order.
    QImage picture(32, 32, QImage::Format_RGB32);
    // Red gives the column and green the row, in steps of 8 up to 248, so the source of a drawn
    // pixel can be read back from its colour.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, qRgb(x * 8, y * 8, 100));
    const QImage stretched = images::stretchedNearest(picture, QSize(17, 17));
    QCOMPARE(stretched.size(), QSize(17, 17));
    QCOMPARE(QColor(stretched.pixel(0, 0)), QColor(picture.pixel(0, 0)));
    int lastX = -1;
    for (int x = 0; x < 17; ++x) {
        // Walking the diagonal checks columns and rows in one pass: picture and target are both
        // square, so red and green must agree.
        const QRgb pixel = stretched.pixel(x, x);
        QCOMPARE(qBlue(pixel), 100);
        QCOMPARE(qRed(pixel) % 8, 0);
        QCOMPARE(qRed(pixel), qGreen(pixel));
        const int sourceX = qRed(pixel) / 8;
        // Going from 32 to 17 skips pixels but never needs one twice, so the source column must
        // rise at each step. At x = 9 the exact place is 16.9, and 15 to 18 are accepted.
        QVERIFY2(sourceX > lastX && qAbs(sourceX - x * 32.0 / 17) < 2, qPrintable(QString::number(sourceX)));
        lastX = sourceX;
    }
    // A null picture has no pixels to take and must come back null, so a failed decode can be
    // passed on.
    QVERIFY(images::stretchedNearest(QImage(), QSize(17, 17)).isNull());
}

void PicturesTest::bottomLeftColourIsSeeThrough_data()
{
    QTest::addColumn<QRgb>("key");
    QTest::addColumn<QRgb>("other");
    QTest::newRow("white bottom-left: white is see-through") << qRgb(255, 255, 255) << qRgb(128, 128, 128);
    QTest::newRow("red bottom-left: white stays") << qRgb(255, 0, 0) << qRgb(255, 255, 255);
}

void PicturesTest::bottomLeftColourIsSeeThrough()
{
    QFETCH(QRgb, key);
    QFETCH(QRgb, other);
    // Rows top-down: other key other / key other key.
    const QImage picture = images::decodeBitmap(bitmap(3, 2, 24, {other, key, other, key, other, key}));
    const QImage drawn = images::transparentByBottomLeft(picture);
    QCOMPARE(drawn.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const bool isKey = (x + y) % 2 == 1;
            const QRgb pixel = drawn.pixel(x, y);
            // The key colour turns see-through wherever it occurs, not just in the corner. The
            // colour left under a transparent pixel is not checked.
            QCOMPARE(qAlpha(pixel), isKey ? 0 : 255);
            if (!isKey)
                QCOMPARE(QColor(pixel), QColor(other));
        }
}

void PicturesTest::committedPicturesHaveTheirFormats_data()
{
    QTest::addColumn<layout::Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bitmapBits");  // 0: a baseline JFIF with three components

    using layout::Picture;
    QTest::newRow("flag") << Picture::Flag << QSize(282, 172) << 0;
    QTest::newRow("portrait") << Picture::Portrait << QSize(116, 153) << 0;
    QTest::newRow("map 1902") << Picture::Map1902 << QSize(800, 566) << 0;
    QTest::newRow("map 1911") << Picture::Map1911 << QSize(800, 566) << 0;
    QTest::newRow("chart 1902") << Picture::Chart1902 << QSize(705, 501) << 0;
    QTest::newRow("chart before settlement") << Picture::ChartBefore << QSize(705, 501) << 0;
    QTest::newRow("arrow") << Picture::Arrow << QSize(32, 32) << 24;
    QTest::newRow("strip map") << Picture::StripMap << QSize(230, 115) << 8;
}

void PicturesTest::committedPicturesHaveTheirFormats()
{
    QFETCH(layout::Picture, picture);
    QFETCH(QSize, size);
    QFETCH(int, bitmapBits);

    const QByteArray data = images::embeddedData(picture);
    // 54 bytes are the two bitmap headers together, so the fixed offsets read below stay inside
    // the data.
    QVERIFY(data.size() > 54);
    // The elements of a QByteArray are plain char, which may be signed; without the cast 0xff
    // could come out as -1.
    const auto byte = [&](qsizetype i) { return std::uint8_t(data[i]); };
    // Low byte first, for bitmaps only. The header's width and height have four bytes; the lower
    // two are enough for the sizes in the table.
    const auto word = [&](qsizetype i) { return byte(i) | byte(i + 1) << 8; };
    if (bitmapBits > 0) {
        QCOMPARE(data.left(2), QByteArray("BM"));
        QCOMPARE(word(14), 40);                  // BITMAPINFOHEADER
        QCOMPARE(word(18), size.width());
        QCOMPARE(word(22), size.height());       // positive: bottom-up rows
        QCOMPARE(word(28), bitmapBits);
        QCOMPARE(word(30) | word(32) << 16, 0);  // uncompressed
    } else {
        QCOMPARE(byte(0), 0xff);
        QCOMPARE(byte(1), 0xd8);
        // The first segment is the JFIF header.
        QCOMPARE(byte(3), 0xe0);
        // The explicit length keeps the closing zero byte in the comparison; without it the array
        // would end after "JFIF".
        QCOMPARE(data.mid(6, 5), QByteArray("JFIF\0", 5));
        // Walk the segments up to the scan: exactly one frame header, baseline.
        QList<int> frames;
        qsizetype at = 2;
        // Stops at the start of the scan, 0xda, since what follows is compressed data and not
        // segments. The bound of nine keeps the reads in the body inside the data.
        while (at + 9 < data.size() && byte(at) == 0xff && byte(at + 1) != 0xda) {
            const int marker = byte(at + 1);
            // Frame headers have markers c0 to cf, but c4, c8 and cc in that range mean other
            // things and would be misread as sizes.
            if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
                frames << marker;
                QCOMPARE(byte(at + 4), 8);                            // bits per sample
                // JPEG stores the high byte first, the reverse of `word`: a width of 800 is 03 20.
                QCOMPARE(byte(at + 5) << 8 | byte(at + 6), size.height());
                QCOMPARE(byte(at + 7) << 8 | byte(at + 8), size.width());
                QCOMPARE(byte(at + 9), 3);                            // components
            }
            // A segment's length counts its own two bytes but not the marker, hence the extra 2. A
            // JFIF segment of length 16 at offset 2 leads to 20.
            at += 2 + (byte(at + 2) << 8 | byte(at + 3));
        }
        // This also fails when the list is empty, so a walk that broke off early does not pass
        // unnoticed.
        QCOMPARE(frames, QList<int>{0xc0});
    }
    QCOMPARE(images::embeddedPicture(picture).size(), size);
}

void PicturesTest::iconIsThirtyTwoSquareInSixteenColours()
{
    // The icon file the Windows build takes; the window shows its PNG copy.
    QFile file(QStringLiteral(PROJECT1_ICON_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // 22 bytes are the icon's header (6) and its one directory entry (16); the 40 are the bitmap
    // header that follows.
    QVERIFY(data.size() > 22 + 40);
    const auto word = [&](qsizetype i) { return std::uint8_t(data[i]) | std::uint8_t(data[i + 1]) << 8; };
    QCOMPARE(word(0), 0);  // reserved
    QCOMPARE(word(2), 1);  // an icon
    QCOMPARE(word(4), 1);  // one picture
    QCOMPARE(std::uint8_t(data[6]), 32);
    QCOMPARE(std::uint8_t(data[7]), 32);
    QCOMPARE(std::uint8_t(data[8]), 16);  // colours
    QCOMPARE(word(12), 4);                // bits per pixel
    // The offset has four bytes, joined from two low-first halves. The upper half is widened
    // before the shift so that it cannot overflow an int.
    const qsizetype offset = word(18) | qsizetype(word(20)) << 16;
    QCOMPARE(word(offset + 14), 4);       // and the bitmap agrees

    const QImage icon = images::programIcon();
    QCOMPARE(icon.size(), QSize(32, 32));
    // Holds opaque colours only: transparent pixels are noted apart, so whatever colour they carry
    // does not count towards the sixteen.
    QSet<QRgb> colours;
    bool seeThrough = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0)
                seeThrough = true;
            else
                colours.insert(pixel);
        }
    QVERIFY(seeThrough);
    QVERIFY(colours.size() <= 16);
    // Image equality also depends on the pixel format, so both sides are brought to ARGB32 first.
    // This ties the picture the program shows to the icon file, pixel for pixel and alpha
    // included.
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
             QImage::fromData(data, "ICO").convertToFormat(QImage::Format_ARGB32));
}

// QImage works without a window system, so a core application is enough and the tests need no
// display.
QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
