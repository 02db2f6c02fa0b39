// JPEG reading from files in pieces, and the 1/8-scale scan that reads only
// the block averages: its pictures against libjpeg's own 1/8-scale decode of
// the same files (every sampling, restart markers, optimised and standard
// code tables), and damaged files, which must come out exactly as libjpeg
// alone makes them. Turned pictures (EXIF orientation), which are decoded
// straight into their upright places, against Qt's turning of the stored
// picture.
#include "engines/codec/Codec.h"
#include "engines/codec/JpegFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <jpeglib.h>

using namespace orvane::codec;

namespace {

// A photograph's kind of content: smooth light, fine texture and noise, and
// for `edges` sharp coloured squares, where 4:2:0 colour varies most inside
// its blocks.
QImage photoLike(QSize size, bool edges, unsigned seed)
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            int r = 60 + 120 * x / size.width() + int(30 * std::sin(x * 0.7) * std::cos(y * 0.3));
            int g = 90 + 100 * y / size.height() + int(20 * std::sin((x + y) * 0.45));
            int b = 140 - 60 * x / size.width() + int(25 * std::cos(y * 1.1));
            if (edges && ((x / 6 + y / 6) % 2 == 0)) {
                r = 230;
                g = 20;
                b = 30;
            }
            row[x] = qRgb(qBound(0, r + noise(random), 255), qBound(0, g + noise(random), 255),
                          qBound(0, b + noise(random), 255));
        }
    }
    return image;
}

struct JpegSettings {
    int lumaH = 2, lumaV = 2; // samplings of Y; colour once
    bool grey = false;
    int restartInterval = 0;  // in MCUs
    bool optimize = false;    // code tables made for the picture
    int quality = 90;
    bool cmyk = false;        // Adobe's inverted CMYK (the pixels' bytes as C, M, Y, K)
};

// Encodes with libjpeg itself, which sets every option the tests need.
QByteArray encodeJpeg(const QImage &image, const JpegSettings &settings)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&c, &out, &outSize);
    c.image_width = JDIMENSION(image.width());
    c.image_height = JDIMENSION(image.height());
    c.input_components = settings.grey ? 1 : settings.cmyk ? 4 : 3;
    c.in_color_space = settings.grey ? JCS_GRAYSCALE : settings.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, settings.quality, TRUE);
    if (!settings.grey && !settings.cmyk) {
        c.comp_info[0].h_samp_factor = settings.lumaH;
        c.comp_info[0].v_samp_factor = settings.lumaV;
        for (int i = 1; i < 3; ++i)
            c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    }
    c.restart_interval = unsigned(settings.restartInterval);
    c.optimize_coding = settings.optimize ? TRUE : FALSE;
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(size_t(image.width()) * 4);
    while (c.next_scanline < c.image_height) {
        const QRgb *in = reinterpret_cast<const QRgb *>(image.constScanLine(int(c.next_scanline)));
        for (int x = 0; x < image.width(); ++x) {
            if (settings.cmyk) { // no ink where the colour is full, black ink at full
                row[size_t(x) * 4] = JSAMPLE(qRed(in[x]));
                row[size_t(x) * 4 + 1] = JSAMPLE(qGreen(in[x]));
                row[size_t(x) * 4 + 2] = JSAMPLE(qBlue(in[x]));
                row[size_t(x) * 4 + 3] = 255;
            } else if (settings.grey) {
                row[size_t(x)] = JSAMPLE(qGray(in[x]));
            } else {
                row[size_t(x) * 3] = JSAMPLE(qRed(in[x]));
                row[size_t(x) * 3 + 1] = JSAMPLE(qGreen(in[x]));
                row[size_t(x) * 3 + 2] = JSAMPLE(qBlue(in[x]));
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(outSize));
    std::free(out);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return largest;
}

// Limits that make the JPEG decoder pick 1/8 scale for a picture of this size.
detail::Limits eighthScale()
{
    detail::Limits limits{PictureLimits()};
    limits.thumbnailBox = QSize(16, 16);
    return limits;
}

DecodeResult decodeEighth(const QString &path, bool allowScan)
{
    bool ioError = false;
    return detail::jpegDecodeFile(path, eighthScale(), &ioError, allowScan);
}

struct ScanCase {
    const char *name;
    JpegSettings settings;
    bool edges;
    int allowed; // largest difference from libjpeg's pixels
};

// 4:2:0 colour is the one place where the scan computes more than the block
// average; libjpeg's fixed point may round a colour value a level apart,
// which moves red or blue by up to two.
const ScanCase kScanCases[] = {
    {"yuv420", {2, 2}, false, 2},
    {"yuv420_edges", {2, 2}, true, 2},
    {"yuv420_restarts_optimized", {2, 2, false, 3, true}, true, 2},
    {"yuv422", {2, 1}, true, 0},
    {"yuv440", {1, 2}, true, 0},
    {"yuv444_restarts", {1, 1, false, 1}, true, 0},
    {"yuv444_low_quality", {1, 1, false, 0, false, 25}, false, 0},
    {"grey", {1, 1, true}, false, 0},
    {"grey_restarts_optimized", {1, 1, true, 5, true}, true, 0},
    {"yuv420_best_quality", {2, 2, false, 0, true, 100}, true, 2},
};

class JpegScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(JpegScan, MatchesLibjpegAtAnEighth)
{
    const ScanCase &c = GetParam();
    QTemporaryDir dir;
    // Sides that are no multiple of the MCU: the last blocks are partial.
    const QString path = dir.filePath("picture.jpg");
    ASSERT_TRUE(writeFile(path, encodeJpeg(photoLike({211, 141}, c.edges, 7), c.settings)));
    const DecodeResult scanned = decodeEighth(path, true);
    const DecodeResult reference = decodeEighth(path, false);
    ASSERT_TRUE(reference.ok()) << qPrintable(reference.error);
    ASSERT_TRUE(scanned.ok()) << qPrintable(scanned.error);
    EXPECT_FALSE(scanned.damaged);
    EXPECT_EQ(scanned.image.size(), QSize(27, 18)); // libjpeg's 1/8 size, rounded up
    ASSERT_EQ(scanned.image.size(), reference.image.size());
    EXPECT_EQ(scanned.originalSize, reference.originalSize);
    EXPECT_LE(largestDifference(scanned.image, reference.image), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Codec, JpegScan, ::testing::ValuesIn(kScanCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A damaged file: the bytes of a whole one, changed.
struct DamageCase {
    const char *name;
    QByteArray (*damage)(const QByteArray &whole);
};

qsizetype scanStart(const QByteArray &jpeg)
{
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    return sos < 0 ? 0 : sos + 2 + ((uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]));
}

const DamageCase kDamageCases[] = {
    {"cut_in_header", [](const QByteArray &j) { return j.left(scanStart(j) - 4); }},
    {"cut_at_data_start", [](const QByteArray &j) { return j.left(scanStart(j) + 3); }},
    {"cut_in_the_middle", [](const QByteArray &j) { return j.left(scanStart(j) + (j.size() - scanStart(j)) / 2); }},
    {"cut_near_the_end", [](const QByteArray &j) { return j.left(j.size() - 40); }},
    {"end_marker_missing", [](const QByteArray &j) { return j.left(j.size() - 2); }},
    {"end_marker_in_the_data",
     [](const QByteArray &j) {
         QByteArray d = j;
         const qsizetype at = scanStart(j) + (j.size() - scanStart(j)) / 3;
         d[at] = char(0xFF);
         d[at + 1] = char(0xD9);
         return d;
     }},
    {"garbage_in_the_data",
     [](const QByteArray &j) {
         QByteArray d = j;
         std::mt19937 random(3);
         const qsizetype from = scanStart(j) + (j.size() - scanStart(j)) / 2;
         for (qsizetype i = from; i < from + 64; ++i)
             d[i] = char(random() & 0xFE); // never 0xFF: no markers, only wrong codes
         return d;
     }},
    {"restart_marker_out_of_order",
     [](const QByteArray &j) {
         QByteArray d = j;
         const qsizetype at = d.indexOf(QByteArray("\xFF\xD2", 2), scanStart(j));
         if (at >= 0)
             d[at + 1] = char(0xD5);
         return d;
     }},
    {"restart_marker_missing",
     [](const QByteArray &j) {
         QByteArray d = j;
         const qsizetype at = d.indexOf(QByteArray("\xFF\xD1", 2), scanStart(j));
         if (at >= 0)
             d.remove(at, 2);
         return d;
     }},
};

class JpegScanDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(JpegScanDamage, ComesOutAsLibjpegAloneMakesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.jpg");
    JpegSettings settings;
    settings.restartInterval = 4;
    const QByteArray whole = encodeJpeg(photoLike({320, 200}, true, 11), settings);
    ASSERT_TRUE(writeFile(path, GetParam().damage(whole)));
    const DecodeResult scanned = decodeEighth(path, true);
    const DecodeResult reference = decodeEighth(path, false);
    EXPECT_EQ(scanned.ok(), reference.ok());
    EXPECT_EQ(scanned.damaged, reference.damaged);
    EXPECT_EQ(scanned.error, reference.error);
    EXPECT_EQ(scanned.warning, reference.warning);
    ASSERT_EQ(scanned.image.size(), reference.image.size());
    if (reference.ok()) {
        EXPECT_LE(largestDifference(scanned.image, reference.image), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Codec, JpegScanDamage, ::testing::ValuesIn(kDamageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A file of many read pieces decodes to the same picture as its bytes
// in memory, whole and at every scale.
TEST(JpegFile, ReadInPiecesGivesThePictureOfTheBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.jpg");
    JpegSettings settings;
    settings.quality = 98;
    const QByteArray bytes = encodeJpeg(photoLike({900, 700}, true, 5), settings);
    ASSERT_GT(bytes.size(), 4 * 64 * 1024); // several pieces
    ASSERT_TRUE(writeFile(path, bytes));
    for (const QSize box : {QSize(), QSize(300, 300), QSize(120, 120)}) {
        detail::Limits limits{PictureLimits()};
        limits.thumbnailBox = box;
        bool ioError = true;
        const DecodeResult fromFile = detail::jpegDecodeFile(path, limits, &ioError, false);
        const DecodeResult fromMemory = detail::jpegDecode(bytes, limits);
        EXPECT_FALSE(ioError);
        ASSERT_TRUE(fromFile.ok()) << qPrintable(fromFile.error);
        EXPECT_FALSE(fromFile.damaged);
        EXPECT_EQ(fromFile.image, fromMemory.image) << box.width();
    }
    // Through the codec's entry too, whole.
    const DecodeResult whole = decodeFile(path);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.image.size(), QSize(900, 700));
}

// The JPEG with an EXIF block (APP1 right after the start marker) whose
// only tag is the orientation.
QByteArray withOrientation(const QByteArray &jpeg, quint16 orientation)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const char entry[] = {1, 0,                          // one entry
                          0x12, 0x01, 3, 0, 1, 0, 0, 0,  // orientation, SHORT, count 1
                          char(orientation), 0, 0, 0,    // its value
                          0, 0, 0, 0};                   // no next IFD
    tiff.append(entry, sizeof entry);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF)).append(payload);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

// The stored picture turned by Qt as the EXIF orientation says.
QImage turnedByQt(const QImage &stored, int orientation)
{
    QTransform quarter;
    quarter.rotate(90);
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    case 5: return stored.mirrored(false, true).transformed(quarter);
    case 6: return stored.transformed(quarter);
    case 7: return stored.mirrored(true, false).transformed(quarter);
    case 8: return stored.transformed(QTransform().rotate(270));
    default: return stored;
    }
}

struct TurnCase {
    const char *name;
    int orientation;
    bool cutShort;
    bool cmyk;
};

const TurnCase kTurnCases[] = {
    {"1", 1, false, false},         {"2", 2, false, false}, {"3", 3, false, false},
    {"4", 4, false, false},         {"5", 5, false, false}, {"6", 6, false, false},
    {"7", 7, false, false},         {"8", 8, false, false}, {"3_cut_short", 3, true, false},
    {"5_cut_short", 5, true, false}, {"6_cut_short", 6, true, false}, {"8_cut_short", 8, true, false},
    {"6_cmyk", 6, false, true},     {"7_cmyk_cut_short", 7, true, true},
};

class JpegTurned : public ::testing::TestWithParam<TurnCase> {};

// Decoded straight into its upright place, a turned picture (whole, or cut
// short with its missing rows grey) is what turning the stored picture gives.
TEST_P(JpegTurned, IsDecodedIntoItsUprightPlace)
{
    const TurnCase &c = GetParam();
    QTemporaryDir dir;
    JpegSettings settings;
    settings.cmyk = c.cmyk;
    // Sides that are no multiple of the strip of rows decoded at once.
    QByteArray stored = encodeJpeg(photoLike({157, 93}, true, 9), settings);
    if (c.cutShort)
        stored = stored.left(stored.size() * 2 / 3);
    const QString plainPath = dir.filePath("plain.jpg"), turnedPath = dir.filePath("turned.jpg");
    ASSERT_TRUE(writeFile(plainPath, stored));
    ASSERT_TRUE(writeFile(turnedPath, withOrientation(stored, quint16(c.orientation))));
    const DecodeResult plain = decodeFile(plainPath);
    const DecodeResult turned = decodeFile(turnedPath);
    ASSERT_TRUE(plain.ok()) << qPrintable(plain.error);
    ASSERT_TRUE(turned.ok()) << qPrintable(turned.error);
    EXPECT_EQ(turned.damaged, c.cutShort);
    EXPECT_EQ(plain.damaged, c.cutShort);
    EXPECT_EQ(turned.image, turnedByQt(plain.image, c.orientation));
    EXPECT_EQ(turned.originalSize, turned.image.size());
}

INSTANTIATE_TEST_SUITE_P(Codec, JpegTurned, ::testing::ValuesIn(kTurnCases),
                         [](const auto &info) { return "orientation_" + std::string(info.param.name); });

// Adobe's inverted CMYK: full values are no ink.
TEST(JpegFile, InvertedCmykShowsItsColours)
{
    QTemporaryDir dir;
    QImage halves(64, 32, QImage::Format_RGB32);
    halves.fill(qRgb(255, 255, 0)); // cyan, magenta at none, yellow at full: yellow
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            halves.setPixel(x, y, qRgb(0, 255, 255)); // cyan
    JpegSettings settings;
    settings.cmyk = true;
    const QString path = dir.filePath("cmyk.jpg");
    ASSERT_TRUE(writeFile(path, encodeJpeg(halves, settings)));
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok()) << qPrintable(r.error);
    const QColor left = r.image.pixelColor(8, 16), right = r.image.pixelColor(56, 16);
    EXPECT_GT(left.red(), 240);
    EXPECT_GT(left.green(), 240);
    EXPECT_LT(left.blue(), 15);
    EXPECT_LT(right.red(), 15);
    EXPECT_GT(right.blue(), 240);
}

TEST(JpegFile, MissingAndEmptyFilesSayWhy)
{
    QTemporaryDir dir;
    bool ioError = false;
    const DecodeResult missing = detail::jpegDecodeFile(dir.filePath("none.jpg"), eighthScale(), &ioError);
    EXPECT_TRUE(ioError);
    EXPECT_TRUE(missing.error.startsWith("cannot open the file")) << qPrintable(missing.error);
    const QString empty = dir.filePath("empty.jpg");
    ASSERT_TRUE(writeFile(empty, QByteArray()));
    const DecodeResult nothing = decodeFile(empty);
    EXPECT_FALSE(nothing.ok());
    EXPECT_EQ(nothing.error, QStringLiteral("the file is empty"));
}

} // namespace
