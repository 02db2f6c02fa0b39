// The formats of today's web, phones and cameras: WebP, AVIF, HEIC/HEIF,
// JPEG XL and camera RAW. Fixtures are made at test time by each format's
// reference tool (cwebp, img2webp, avifenc, heif-enc, cjxl) and, for RAW, by
// a small DNG this file writes itself (a TIFF with the DNG tags and an
// uncompressed colour-filter mosaic, optionally with an embedded preview).
// exiftool and ImageMagick make a turned JPEG for the JPEG XL case.
#include "DngFixture.h"
#include "engines/codec/Codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace orvane::codec;
using dngfixture::DngOptions;
using dngfixture::makeDng;

namespace {

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0);

// Four coloured quadrants; with alpha the bottom-right one is transparent.
QImage quadrants(QSize size = {64, 48}, bool alpha = false, bool swapped = false)
{
    // The image starts with undefined pixels; the four rectangles together cover every pixel, so
    // none are left unset. Source composition makes the transparent fill replace the pixels
    // instead of blending over them. The right and bottom rectangles use w - w / 2 and h - h / 2,
    // so odd sides lose nothing: for 65 wide the left half is 32 columns and the right half 33.
    QImage image(size, QImage::Format_ARGB32);
    const int w = size.width(), h = size.height();
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, w / 2, h / 2, swapped ? kBlue : kRed);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, kGreen);
    p.fillRect(0, h / 2, w / 2, h - h / 2, swapped ? kRed : kBlue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, alpha ? QColor(Qt::transparent) : kYellow);
    p.end();
    // Without alpha the picture is returned as RGB32, so encoders and comparisons see an opaque
    // image.
    return alpha ? image : image.convertToFormat(QImage::Format_RGB32);
}

// A point given as fractions of the picture's width and height, with the colour expected there.
// The same probes therefore serve pictures of any size.
struct Probe {
    double x, y;
    QColor color;
};
using Probes = std::vector<Probe>;
// Each probe sits at the centre of a quadrant. On a 64 x 48 picture the points are 16,12 / 48,12 /
// 16,36 / 48,36, well away from the edges where lossy coding blurs.
const Probes kQuadrants = {{0.25, 0.25, kRed}, {0.75, 0.25, kGreen}, {0.25, 0.75, kBlue}, {0.75, 0.75, kYellow}};
// The quadrants turned a quarter clockwise (a picture stored sideways with
// EXIF orientation 6 and shown upright): blue top left, red top right.
const Probes kTurnedClockwise = {{0.25, 0.25, kBlue}, {0.75, 0.25, kRed}, {0.25, 0.75, kYellow}, {0.75, 0.75, kGreen}};
// The quadrants turned a quarter anti-clockwise.
const Probes kTurnedAnticlockwise = {
    {0.25, 0.25, kGreen}, {0.75, 0.25, kYellow}, {0.25, 0.75, kRed}, {0.75, 0.75, kBlue}};

// Exact within tolerance, or, for developed RAW pictures (whose brightness
// and saturation the development decides), each channel on the right side
// of the middle.
::testing::AssertionResult colorsMatch(const QImage &image, const Probes &probes, int tolerance)
{
    for (const Probe &p : probes) {
        // Fractions are turned into pixels by truncation: 0.75 of 47 rows gives row 35.
        const QPoint at(int(p.x * image.width()), int(p.y * image.height()));
        const QColor c = image.pixelColor(at);
        bool ok;
        // A negative tolerance selects the loose test. With a wanted channel above 128 the got
        // value must be above 140, otherwise below 110. Pure red therefore passes as 200,60,40 but
        // fails as 120,60,40. Values between 110 and 140 fail both ways.
        if (tolerance < 0) {
            auto side = [](int got, int want) { return want > 128 ? got > 140 : got < 110; };
            ok = side(c.red(), p.color.red()) && side(c.green(), p.color.green()) && side(c.blue(), p.color.blue());
        } else {
            // The difference is the largest of the three channel differences, not their sum. Alpha
            // is never compared.
            const int diff = qMax(qAbs(c.red() - p.color.red()),
                                  qMax(qAbs(c.green() - p.color.green()), qAbs(c.blue() - p.color.blue())));
            ok = diff <= tolerance;
        }
        // The first failing probe ends the check, and its position and both colours go into the
        // message.
        if (!ok)
            return ::testing::AssertionFailure() << "pixel at " << at.x() << "," << at.y() << " is "
                                                 << c.name().toStdString() << ", expected "
                                                 << p.color.name().toStdString();
    }
    return ::testing::AssertionSuccess();
}

// Runs a tool found on PATH and reports success only when it exits normally with code 0. A missing
// tool, a crash or a run over two minutes gives false. The caller then has no fixture and reports
// that instead.
bool runTool(const QString &program, const QStringList &args)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QProcess process;
    // Output is merged into one channel and never read. Only the exit status matters.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, args);
    if (!process.waitForFinished(120000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when every byte is written. An empty array counts as written, which the
    // damaged-file test relies on for its empty case.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // An unreadable or missing path gives an empty array. Callers that need content assert that it
    // is not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---------------------------------------------------------------------------
// Fixtures, made once per run.

struct ReadCase {
    const char *name;
    const char *ext;
    Format format;
    // Lossless fixtures get 2, lossy ones 40, and AVIF 24.
    int tolerance;   // -1: colours judged by side of the middle (developed RAW)
    // The size after any orientation has been applied. Turned cases therefore give 48 x 64.
    QSize size;      // upright size
    // Points at one of the shared probe tables, which live for the whole run.
    const Probes *probes;
};

// Lets GoogleTest print a case by its name rather than as raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

// Holds one temporary directory for the whole test program. Fixtures made by one test are found on
// disk and reused by later tests and by the hostile-header and sniffing tests. The directory is
// removed when the static object is destroyed at exit.
class Fixtures {
public:
    static Fixtures &get()
    {
        // Built on first use, so the reference PNGs are written before any fixture tool runs.
        static Fixtures f;
        return f;
    }
    QString dir() const { return m_dir.path(); }
    QString reference() const { return m_dir.filePath("reference.png"); }

    // The fixture of a case, made on first use; empty when its tool failed.
    QString file(const ReadCase &c)
    {
        // The name and the lowercased extension give the file name, for example
        // "webp-animated.webp". heic and heif thus make two files from the same tool call.
        const QString path = m_dir.filePath(QString::fromLatin1(c.name) + "." + QString::fromLatin1(c.ext).toLower());
        // An existing file is taken as already made. This is the only cache.
        if (QFile::exists(path))
            return path;
        const std::string name = c.name;
        bool made = false;
        // Each case name picks its tool and options. A name not listed here leaves made false, and
        // the caller gets an empty path.
        if (name == "webp")
            made = runTool("cwebp", {"-quiet", "-lossless", reference(), "-o", path});
        else if (name == "webp-lossy")
            made = runTool("cwebp", {"-quiet", "-q", "90", reference(), "-o", path});
        else if (name == "webp-animated") {
            // The second frame swaps red and blue. The test still expects the first frame's
            // colours, so only the first frame may be shown.
            const QString second = m_dir.filePath("second-frame.png");
            quadrants({64, 48}, false, true).save(second);
            // -d sets the frame duration.
            made = runTool("img2webp", {"-lossless", "-d", "200", reference(), second, "-o", path});
        } else if (name == "avif")
            made = runTool("avifenc", {"-s", "8", "--min", "0", "--max", "8", "-y", "444", reference(), path});
        else if (name == "avif-turned")
            made = runTool("avifenc", {"-s", "8", "--min", "0", "--max", "8", "-y", "444", "--irot", "1", reference(),
                                       path});
        else if (name == "heic" || name == "heif")
            made = runTool("heif-enc", {"-q", "95", reference(), "-o", path});
        else if (name == "heic-thumb")
            made = runTool("heif-enc", {"-q", "95", "-t", "32", m_dir.filePath("big.png"), "-o", path});
        else if (name == "jxl")
            made = runTool("cjxl", {"--quiet", "-d", "0", reference(), path});
        else if (name == "jxl-lossy")
            made = runTool("cjxl", {"--quiet", "-d", "1", reference(), path});
        else if (name == "jxl-turned") {
            // A JPEG with EXIF orientation 6 recompressed: cjxl moves the
            // orientation into the code stream's header.
            const QString jpeg = m_dir.filePath("turned.jpg");
            // Each step runs only if the one before succeeded. A missing converter or exiftool
            // leaves no fixture.
            made = runTool("convert-im6.q16", {reference(), jpeg})
                   && runTool("exiftool", {"-q", "-n", "-Orientation=6", "-overwrite_original", jpeg})
                   && runTool("cjxl", {"--quiet", jpeg, path});
        }
        else if (name == "dng")
            made = writeBytes(path, makeDng(quadrants(), {}));
        else if (name == "dng-turned")
            made = writeBytes(path, makeDng(quadrants(), {{64, 48}, 6, {}}));
        else if (name == "dng-preview")
            made = writeBytes(path, makeDng(quadrants(), {{64, 48}, 1, quadrants({64, 48})}));
        // Success also requires the file to exist, because a tool may exit with 0 without writing
        // anything.
        return made && QFile::exists(path) ? path : QString();
    }

private:
    Fixtures()
    {
        quadrants().save(reference(), "PNG");
        // big.png is the only source of the heic-thumb case. Its thumbnail option stores a small
        // picture next to the 640 x 480 one.
        quadrants({640, 480}).save(m_dir.filePath("big.png"), "PNG");
    }
    QTemporaryDir m_dir;
};

// Expected results for every read case. The avif-turned case uses the anticlockwise probes for
// --irot 1, while EXIF orientation 6 in the JPEG XL and DNG cases gives the clockwise ones.
const ReadCase kReadCases[] = {
    {"webp", "WEBP", Format::Webp, 2, {64, 48}, &kQuadrants},
    {"webp-lossy", "WEBP", Format::Webp, 40, {64, 48}, &kQuadrants},
    {"webp-animated", "WEBP", Format::Webp, 2, {64, 48}, &kQuadrants},
    {"avif", "AVIF", Format::Avif, 24, {64, 48}, &kQuadrants},
    {"avif-turned", "AVIF", Format::Avif, 24, {48, 64}, &kTurnedAnticlockwise},
    {"heic", "HEIC", Format::Heif, 40, {64, 48}, &kQuadrants},
    {"heif", "HEIF", Format::Heif, 40, {64, 48}, &kQuadrants},
    {"heic-thumb", "HEIC", Format::Heif, 40, {640, 480}, &kQuadrants},
    {"jxl", "JXL", Format::JpegXl, 2, {64, 48}, &kQuadrants},
    {"jxl-lossy", "JXL", Format::JpegXl, 40, {64, 48}, &kQuadrants},
    {"jxl-turned", "JXL", Format::JpegXl, 40, {48, 64}, &kTurnedClockwise},
    {"dng", "DNG", Format::Raw, -1, {64, 48}, &kQuadrants},
    {"dng-turned", "DNG", Format::Raw, -1, {48, 64}, &kTurnedClockwise},
    {"dng-preview", "DNG", Format::Raw, -1, {64, 48}, &kQuadrants},
};

class ReadModernFormat : public ::testing::TestWithParam<ReadCase> {
protected:
    QString fixture()
    {
        // ADD_FAILURE does not stop the test, so each test returns by itself when the path is
        // empty.
        const QString path = Fixtures::get().file(GetParam());
        if (path.isEmpty())
            ADD_FAILURE() << "could not make the " << GetParam().name << " fixture";
        return path;
    }
};

TEST_P(ReadModernFormat, DecodesUprightWithTheRightSizeAndColours)
{
    const QString path = fixture();
    if (path.isEmpty())
        return;
    // With no limits given, the whole picture must decode at its upright size and report that size
    // as originalSize. Decoding must also leave a 32-bit RGB format and no damage flag.
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.format, GetParam().format);
    EXPECT_EQ(r.image.size(), GetParam().size);
    EXPECT_EQ(r.originalSize, GetParam().size);
    EXPECT_TRUE(r.image.format() == QImage::Format_RGB32 || r.image.format() == QImage::Format_ARGB32);
    EXPECT_TRUE(colorsMatch(r.image, *GetParam().probes, GetParam().tolerance));
    EXPECT_FALSE(r.damaged);

    // readInfo must agree with the full decode on format and upright size.
    const PictureInfo info = readInfo(path);
    ASSERT_TRUE(info.ok()) << info.error.toStdString();
    EXPECT_EQ(info.format, GetParam().format);
    EXPECT_EQ(info.size, GetParam().size);
}

TEST_P(ReadModernFormat, ThumbnailFitsTheBoxUpright)
{
    const QString path = fixture();
    if (path.isEmpty())
        return;
    // Every case is larger than 20 x 20, so the result must match fitInside of the upright size,
    // and orientation must already be applied. Reduction blends colours, so exact tolerances get
    // 30 more, while developed RAW keeps the loose test.
    const DecodeResult r = decodeThumbnail(path, {20, 20});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.image.size(), fitInside(GetParam().size, {20, 20}));
    EXPECT_EQ(r.originalSize, GetParam().size);
    EXPECT_TRUE(colorsMatch(r.image, *GetParam().probes, GetParam().tolerance < 0 ? -1 : GetParam().tolerance + 30));
}

// Cut, zeroed and scrambled files never crash: each fails with a message,
// or gives a picture of the size its header announced.
TEST_P(ReadModernFormat, DamagedFilesFailCleanly)
{
    const QString path = fixture();
    if (path.isEmpty())
        return;
    const QByteArray good = readBytes(path);
    // More than 40 bytes keeps the 16-byte cut, the half and the cut of the last 8 bytes distinct
    // from each other and from the whole file.
    ASSERT_GT(good.size(), 40);
    QByteArray flipped = good;
    // Every fifth byte from one third of the file onward is XORed with 0x5A. The header stays
    // intact, so the decoder gets past its first checks and meets bad data later.
    for (qsizetype i = flipped.size() / 3; i < flipped.size(); i += 5)
        flipped[i] = char(flipped[i] ^ 0x5A);
    QByteArray garbage(4096, '\0');
    // Deterministic filler, so any failure repeats on every run.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) >> 3);
    const std::vector<std::pair<const char *, QByteArray>> damaged = {
        {"empty", QByteArray()},
        {"first 16 bytes", good.left(16)},
        {"first half", good.left(good.size() / 2)},
        {"all but the last 8 bytes", good.left(good.size() - 8)},
        {"flipped bytes", flipped},
        {"zeroed body", good.left(16) + QByteArray(good.size() - 16, '\0')},
        {"garbage under the name", garbage},
    };
    QTemporaryDir dir;
    for (const auto &[name, content] : damaged) {
        SCOPED_TRACE(name);
        // Each damaged file carries the fixture's own extension, so the name points to the format
        // the content no longer matches.
        const QString file = dir.filePath(QStringLiteral("damaged.") + QString::fromLatin1(GetParam().ext).toLower());
        ASSERT_TRUE(writeBytes(file, content));
        const DecodeResult r = decodeFile(file);
        // A decode that succeeds must still give a real picture within the program's size rules. A
        // failure must give a message and no image.
        if (r.ok()) {
            EXPECT_FALSE(r.image.isNull());
            EXPECT_TRUE(pictureSizeAllowed(r.image.size()));
        } else {
            EXPECT_FALSE(r.error.isEmpty());
            EXPECT_TRUE(r.image.isNull());
        }
        // A thumbnail may fail, but when it succeeds it must fit the 32 x 32 box.
        const DecodeResult thumb = decodeThumbnail(file, {32, 32});
        if (thumb.ok()) {
            EXPECT_TRUE(thumb.image.width() <= 32 && thumb.image.height() <= 32);
        }
        // Only that readInfo returns is checked, not its result.
        readInfo(file);
    }
}

// The caller's lower limits are honoured from the header.
TEST_P(ReadModernFormat, LowerLimitsRefuseFromTheHeader)
{
    const QString path = fixture();
    if (path.isEmpty())
        return;
    // Every fixture has at least one side over 40, since the smallest sides are 48, so a 40 x 40
    // limit must refuse each one. The size must be the stated reason.
    const DecodeResult r = decodeFile(path, PictureLimits::within({40, 40}));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.refusedForSize()) << r.error.toStdString();
    // Limits also bind thumbnails, even though the 16 x 16 box is smaller than the limit.
    const DecodeResult thumb = decodeThumbnail(path, {16, 16}, PictureLimits::within({40, 40}));
    EXPECT_TRUE(thumb.refusedForSize()) << thumb.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modern, ReadModernFormat, ::testing::ValuesIn(kReadCases), [](const auto &info) {
    // GoogleTest names allow only letters, digits and underscores, so "webp-lossy" becomes
    // "webp_lossy".
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

// ---------------------------------------------------------------------------
// Headers claiming more than the program's limits are refused before any
// pixel memory is taken.

// Every image's size property ("ispe") of an AVIF or HEIF file set to width x height.
QByteArray patchedIspe(QByteArray file, quint32 width, quint32 height)
{
    // Each side is written as a 32-bit big-endian value.
    QByteArray w(4, '\0'), h(4, '\0');
    qToBigEndian(width, w.data());
    qToBigEndian(height, h.data());
    bool patched = false;
    // indexOf finds the box type. The four version and flag bytes follow it, then width at +8 and
    // height at +12. The bound at + 16 keeps both writes inside the file. The search resumes after
    // each match, so every ispe box found is patched.
    for (qsizetype at = file.indexOf("ispe"); at >= 0 && at + 16 <= file.size(); at = file.indexOf("ispe", at + 4)) {
        file.replace(at + 8, 4, w);
        file.replace(at + 12, 4, h);
        patched = true;
    }
    // With no ispe box found, the result is empty. That trips the hostile test's assertion, so the
    // test cannot pass on an unchanged file.
    return patched ? file : QByteArray();
}

// An animated WebP whose canvas (VP8X, 24-bit sides) claims width x height.
QByteArray patchedWebpCanvas(QByteArray file, quint32 width, quint32 height)
{
    // After the four-byte tag come a four-byte length and four bytes of flags. The canvas width
    // follows at +12 and the height at +15, each stored minus one in three little-endian bytes.
    // The bound of +18 covers the last height byte at +17.
    const qsizetype at = file.indexOf("VP8X");
    if (at < 0 || at + 18 > file.size())
        return {};
    for (int i = 0; i < 3; ++i) {
        // For 40000 the stored value is 39999, written as the bytes 0x3F, 0x9C, 0x00. 999999 still
        // fits in the 24 bits, whose largest value is 16777215.
        file[at + 12 + i] = char(((width - 1) >> (8 * i)) & 0xFF);
        file[at + 15 + i] = char(((height - 1) >> (8 * i)) & 0xFF);
    }
    return file;
}

// A JPEG XL code stream whose size header claims width x height (any
// value up to 2^30), with default metadata and nothing else.
QByteArray jxlHeader(quint32 width, quint32 height)
{
    // Starts with the code stream's two opening bytes. The fields follow as a bit stream.
    QByteArray out("\xFF\x0A", 2);
    quint64 bits = 0;
    int count = 0;
    // Packs values least significant bit first into a 64-bit buffer and moves out whole bytes as
    // soon as eight bits are pending. Fewer than eight bits stay pending between calls, and no
    // value is wider than 30 bits, so the buffer never holds more than 37 bits. After the first
    // two calls, 3 bits are pending. Adding the 30-bit height makes 33, which sends four bytes and
    // leaves 1 bit.
    auto put = [&](quint32 value, int n) {
        bits |= quint64(value) << count;
        count += n;
        while (count >= 8) {
            out += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    put(0, 1);          // not a multiple of 8
    put(3, 2);          // height: 30-bit field
    put(height - 1, 30);
    put(0, 3);          // no ratio: width follows
    put(3, 2);
    put(width - 1, 30);
    put(1, 1);          // image metadata: all default
    // The fields before this line come to 69 bits, and the last of them is the metadata bit. These
    // eight zero bits push that bit out: 77 bits make nine whole bytes, and the 5 padding bits
    // left over are dropped.
    put(0, 8);
    // Zero padding gives a reader something after the header rather than an early end of file.
    return out + QByteArray(64, '\0');
}

struct HostileCase {
    const char *name;
    const char *ext;
    // Builds the file's bytes when the case runs. The AVIF, HEIF and WebP cases patch real
    // fixtures, while the JPEG XL and DNG ones are built entirely in code.
    std::function<QByteArray()> make;
};

TEST(ModernHostileHeaders, SizesOverTheLimitsAreRefusedBeforeDecoding)
{
    Fixtures &f = Fixtures::get();
    auto fixture = [&f](const char *name, const char *ext) {
        // file() reads only the name and extension of the case, so the other fields are
        // placeholders.
        return readBytes(f.file({name, ext, Format::Unknown, 0, {}, nullptr}));
    };
    const std::vector<HostileCase> cases = {
        {"avif 40000 wide", "avif", [&] { return patchedIspe(fixture("avif", "AVIF"), 40000, 100); }},
        {"avif 20000 x 20000", "avif", [&] { return patchedIspe(fixture("avif", "AVIF"), 20000, 20000); }},
        {"heic 40000 wide", "heic", [&] { return patchedIspe(fixture("heic", "HEIC"), 40000, 100); }},
        {"heic 20000 x 20000", "heic", [&] { return patchedIspe(fixture("heic", "HEIC"), 20000, 20000); }},
        {"webp canvas 40000 wide", "webp",
         [&] { return patchedWebpCanvas(fixture("webp-animated", "WEBP"), 40000, 100); }},
        {"webp canvas 1000000 x 1000000", "webp",
         [&] { return patchedWebpCanvas(fixture("webp-animated", "WEBP"), 1000000, 1000000); }},
        {"jxl 40000 wide", "jxl", [] { return jxlHeader(40000, 100); }},
        {"jxl 2^30 x 2^30", "jxl", [] { return jxlHeader(1u << 30, 1u << 30); }},
        {"dng 40000 wide", "dng", [] { return makeDng(quadrants(), {{40000, 2}, 1, {}}); }},
    };
    QTemporaryDir dir;
    for (const HostileCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.make();
        ASSERT_FALSE(bytes.isEmpty());
        const QString path = dir.filePath(QStringLiteral("hostile.") + c.ext);
        ASSERT_TRUE(writeBytes(path, bytes));
        // With the default limits each claimed size must be refused for its size, with no image.
        // The thumbnail path must refuse too, even for a 64 x 64 box.
        const DecodeResult r = decodeFile(path);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.image.isNull());
        EXPECT_TRUE(r.refusedForSize()) << r.error.toStdString();
        const DecodeResult thumb = decodeThumbnail(path, {64, 64});
        EXPECT_TRUE(thumb.refusedForSize()) << thumb.error.toStdString();
    }
}

// Found by the HEIF fuzzer: the container declares 24 x 16, the coded
// stream holds 8472 x 232. The caller's limits hold for the decoded picture.
TEST(ModernHostileHeaders, HeifCodedLargerThanDeclaredKeepsTheCallersLimits)
{
    // A stored sample file under the source tree, whose location the build supplies through
    // ORVANE_SOURCE_DIR.
    const QString path = QString::fromUtf8(ORVANE_SOURCE_DIR)
                         + "/tests/engines/codec/data/heic-coded-larger-than-declared.heic";
    ASSERT_TRUE(QFile::exists(path));
    // A 1024 x 1024 limit is passed by the declared 24 x 16 but not by the coded 8472 x 232.
    // Refusal therefore shows that the limit is checked against what is decoded.
    const DecodeResult limited = decodeFile(path, PictureLimits::within({1024, 1024}));
    EXPECT_FALSE(limited.ok());
    EXPECT_TRUE(limited.refusedForSize()) << limited.error.toStdString();
    const DecodeResult thumb = decodeThumbnail(path, {32, 32}, PictureLimits::within({1024, 1024}));
    if (thumb.ok()) {
        EXPECT_TRUE(thumb.image.width() <= 32 && thumb.image.height() <= 32);
    }
    // Without caller limits the decode may succeed. If it does, originalSize must describe the
    // picture actually returned, not the declared size.
    const DecodeResult whole = decodeFile(path);
    if (whole.ok()) {
        EXPECT_EQ(whole.originalSize, whole.image.size());
    } else {
        EXPECT_FALSE(whole.error.isEmpty());
    }
}

// Found by the HEIF fuzzer: a grid that declares 24 x 16 but whose tiles make
// 1048 x 232, with a stored 24 x 16 thumbnail. The thumbnail comes from the
// stored one (the declared size passes the limits; the grid is not decoded for
// it); the whole picture is refused for the size it decodes to.
TEST(ModernHostileHeaders, HeifGridLargerThanDeclaredGivesOnlyItsStoredThumbnail)
{
    const QString path = QString::fromUtf8(ORVANE_SOURCE_DIR)
                         + "/tests/engines/codec/data/heic-grid-larger-than-declared-with-thumbnail.heic";
    ASSERT_TRUE(QFile::exists(path));
    // The second argument is a further limit passed to within. Both limits are used for the full
    // decode and for the thumbnail.
    const PictureLimits limits = PictureLimits::within({1024, 1024}, qint64(1) << 20);
    const DecodeResult limited = decodeFile(path, limits);
    EXPECT_FALSE(limited.ok());
    EXPECT_TRUE(limited.refusedForSize()) << limited.error.toStdString();
    EXPECT_TRUE(limited.image.isNull());
    const DecodeResult thumb = decodeThumbnail(path, {32, 32}, limits);
    ASSERT_TRUE(thumb.ok()) << thumb.error.toStdString();
    // originalSize is the declared size, which shows the thumbnail came from the stored one and
    // not from decoding the grid.
    EXPECT_EQ(thumb.originalSize, QSize(24, 16));
    EXPECT_LE(thumb.image.width(), 32);
    EXPECT_LE(thumb.image.height(), 32);
    // The refusal came from decoding the grid, not from the declared size.
    EXPECT_TRUE(limits.allows(limited.originalSize));
}

// A HEIF picture many times the box (a panorama, a grid of thousands of
// tiles) gives its thumbnail reduced from the decoded YCbCr planes, never
// converted to RGB at full size: the same picture as the whole one reduced,
// in the colours libheif gives it, in BT.601 and BT.709, full and limited range.
TEST(ModernThumbnails, ALargeHeifPictureIsReducedToItsThumbnailInItsOwnColours)
{
    QTemporaryDir dir;
    const QSize size(320, 240);
    // A gradient in red and green over a 40-pixel checkerboard in blue. Its 8 x 8 reduction blocks
    // sit inside the squares, so each block's blue mean is 200 or 40. For example, pixel 160,0
    // gets red 20 + 220 * 160 / 320 = 130 and green 230.
    QImage scene(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            scene.setPixel(x, y, qRgb(20 + 220 * x / size.width(), 230 - 200 * y / size.height(),
                                      (x / 40 + y / 40) % 2 ? 200 : 40));
    const QString png = dir.filePath("scene.png");
    ASSERT_TRUE(scene.save(png));
    struct Case {
        const char *name;
        QStringList options; // heif-enc's colour description
    };
    const Case cases[] = {
        {"default", {}},
        {"BT.709 limited range", {"--matrix_coefficients", "1", "--full_range_flag", "0"}},
        {"BT.601 limited range", {"--matrix_coefficients", "6", "--full_range_flag", "0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the array numbers the file: scene-0.heic, scene-1.heic and so on.
        const QString path = dir.filePath(QStringLiteral("scene-%1.heic").arg(&c - cases));
        // GTEST_SKIP ends the whole test, so a tool that refuses one colour option also skips the
        // cases after it.
        if (!runTool("heif-enc", QStringList{"-q", "95"} + c.options + QStringList{png, "-o", path}))
            GTEST_SKIP() << "heif-enc (libheif-examples) is missing or does not take " << c.name;
        const DecodeResult whole = decodeFile(path);
        ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
        const DecodeResult thumb = decodeThumbnail(path, {40, 40});
        ASSERT_TRUE(thumb.ok()) << thumb.error.toStdString();
        // 320 x 240 in a 40 x 40 box means a factor of 8 on both sides: 40 x 30. That makes each
        // thumbnail pixel exactly one 8 x 8 block of the whole picture.
        ASSERT_EQ(thumb.image.size(), QSize(40, 30));
        EXPECT_EQ(thumb.originalSize, size);
        // Each thumbnail pixel is the mean of the 8 x 8 pixels it covers.
        double total = 0;
        int worst = 0;
        for (int ty = 0; ty < 30; ++ty)
            for (int tx = 0; tx < 40; ++tx) {
                int sum[3] = {0, 0, 0};
                for (int y = ty * 8; y < ty * 8 + 8; ++y)
                    for (int x = tx * 8; x < tx * 8 + 8; ++x) {
                        const QRgb p = whole.image.pixel(x, y);
                        sum[0] += qRed(p);
                        sum[1] += qGreen(p);
                        sum[2] += qBlue(p);
                    }
                const QRgb t = thumb.image.pixel(tx, ty);
                // Integer division truncates the mean. Each channel's difference feeds both the
                // running total and the worst value found.
                for (const int d : {qRed(t) - sum[0] / 64, qGreen(t) - sum[1] / 64, qBlue(t) - sum[2] / 64}) {
                    total += std::abs(d);
                    worst = std::max(worst, std::abs(d));
                }
            }
        // The mean difference over all 3600 channel values must stay under 2. No single channel
        // may be off by more than 12.
        EXPECT_LT(total / (40 * 30 * 3), 2.0);
        EXPECT_LE(worst, 12);
    }
}

// ---------------------------------------------------------------------------
// Writing.

struct WriteCase {
    const char *ext;
    Format format;
    int tolerance;
    const char *reader; // the format's reference decoder
    // A captureless lambda converts to this plain function pointer. It builds the decoder's
    // arguments from the input and output paths.
    QStringList (*readerArgs)(const QString &in, const QString &out);
};

void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.ext; }

const WriteCase kWriteCases[] = {
    {"WEBP", Format::Webp, 40, "dwebp", [](const QString &i, const QString &o) { return QStringList{i, "-o", o}; }},
    {"AVIF", Format::Avif, 40, "avifdec", [](const QString &i, const QString &o) { return QStringList{i, o}; }},
    {"HEIC", Format::Heif, 40, "heif-convert", [](const QString &i, const QString &o) { return QStringList{i, o}; }},
    {"HEIF", Format::Heif, 40, "heif-convert", [](const QString &i, const QString &o) { return QStringList{i, o}; }},
    {"JXL", Format::JpegXl, 24, "djxl", [](const QString &i, const QString &o) { return QStringList{i, o}; }},
};

class WriteModernFormat : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteModernFormat, RoundTripKeepsSizeColoursAndTransparency)
{
    QTemporaryDir dir;
    // Odd sides: the 4:2:0 formats must not lose the last column or row.
    for (const bool alpha : {false, true}) {
        SCOPED_TRACE(alpha ? "with alpha" : "opaque");
        // The alpha picture's bottom-right quadrant is transparent. Its colour is undefined, so
        // that probe is dropped and the alpha is checked instead.
        const QImage picture = quadrants({65, 47}, alpha);
        const QString path = dir.filePath(QStringLiteral("written.") + QString::fromLatin1(GetParam().ext).toLower());
        QString error;
        ASSERT_TRUE(encodeFile(picture, path, &error)) << error.toStdString();
        const DecodeResult r = decodeFile(path);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.format, GetParam().format);
        EXPECT_EQ(r.image.size(), picture.size());
        EXPECT_EQ(r.image.hasAlphaChannel(), alpha);
        Probes probes = kQuadrants;
        if (alpha)
            probes.pop_back();
        EXPECT_TRUE(colorsMatch(r.image, probes, GetParam().tolerance));
        if (alpha) {
            // int(0.75 * 65) = 48 and int(0.75 * 47) = 35. This pixel lies inside the transparent
            // quadrant, which starts at column 32 and row 23.
            EXPECT_LT(qAlpha(r.image.pixel(int(0.75 * 65), int(0.75 * 47))), 30);
        }
        const DecodeResult thumb = decodeThumbnail(path, {16, 16});
        ASSERT_TRUE(thumb.ok()) << thumb.error.toStdString();
        EXPECT_EQ(thumb.image.size(), fitInside(picture.size(), {16, 16}));
    }
}

TEST_P(WriteModernFormat, TheReferenceDecoderReadsWhatWeWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ours.") + QString::fromLatin1(GetParam().ext).toLower());
    // The default options write the 64 x 48 opaque reference picture.
    ASSERT_TRUE(encodeFile(quadrants(), path));
    const QString png = dir.filePath("theirs.png");
    // The format's own command-line decoder turns our file into a PNG, which Qt then reads for the
    // checks.
    ASSERT_TRUE(runTool(GetParam().reader, GetParam().readerArgs(path, png))) << GetParam().reader;
    const QImage theirs(png);
    ASSERT_FALSE(theirs.isNull());
    EXPECT_EQ(theirs.size(), QSize(64, 48));
    EXPECT_TRUE(colorsMatch(theirs, kQuadrants, GetParam().tolerance));
}

// A higher quality keeps more detail in a bigger file; no quality at all
// is the format's default.
TEST_P(WriteModernFormat, QualityTradesSizeForDetail)
{
    // A linear congruential generator seeded with 7 fills red with noise that is hard to compress,
    // while green and blue are gradients. Every run encodes the same picture, so the size
    // comparison is repeatable.
    QImage detail(96, 64, QImage::Format_RGB32);
    quint32 state = 7;
    for (int y = 0; y < detail.height(); ++y)
        for (int x = 0; x < detail.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            detail.setPixel(x, y, qRgb(int(state >> 24), (x * 4) & 0xFF, (y * 4) & 0xFF));
        }
    const Format f = GetParam().format;
    ASSERT_TRUE(hasQuality(f));
    const int fallback = defaultQuality(f);
    EXPECT_GE(fallback, 50);
    EXPECT_LE(fallback, 95);
    // Quality goes in through the first member of EncodeOptions. A bare encode uses no options.
    const QByteArray low = encode(detail, f, EncodeOptions{20});
    const QByteArray high = encode(detail, f, EncodeOptions{95});
    const QByteArray byDefault = encode(detail, f);
    const QByteArray explicitDefault = encode(detail, f, EncodeOptions{fallback});
    ASSERT_FALSE(low.isEmpty());
    ASSERT_FALSE(high.isEmpty());
    // Only sizes are compared. A default that equals the stated default must give the same size,
    // though not necessarily the same bytes.
    EXPECT_LT(low.size(), high.size());
    EXPECT_EQ(byDefault.size(), explicitDefault.size());
}

INSTANTIATE_TEST_SUITE_P(Modern, WriteModernFormat, ::testing::ValuesIn(kWriteCases),
                         [](const auto &info) { return std::string(info.param.ext); });

TEST(ModernWriting, RawIsReadOnlyAndSayingSoAsksForAnotherFormat)
{
    QTemporaryDir dir;
    // Extensions are mixed in case. formatForExtension gets the uppercased form, while the path
    // keeps the original case.
    for (const char *ext : {"dng", "NEF", "cr2", "CR3", "arw", "orf", "raf", "rw2", "pef", "srw"}) {
        SCOPED_TRACE(ext);
        EXPECT_EQ(formatForExtension(QString::fromLatin1(ext).toUpper()), Format::Raw);
        const QString path = dir.filePath(QStringLiteral("photo.") + ext);
        QString error;
        EXPECT_FALSE(encodeFile(quadrants(), path, &error));
        // The message must both refuse and point the user to another format. The file must not be
        // created, not even empty.
        EXPECT_TRUE(error.contains("cannot be written")) << error.toStdString();
        EXPECT_TRUE(error.contains("another")) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_FALSE(canWrite(Format::Raw));
    EXPECT_TRUE(canRead(Format::Raw));
    EXPECT_FALSE(hasQuality(Format::Raw));
    // PNG also reports no quality setting, so hasQuality is not simply the opposite of canWrite.
    EXPECT_FALSE(hasQuality(Format::Png));
}

TEST(ModernFormats, ExtensionListsAddTheNewFormatsAfterTheOlderOnes)
{
    const QStringList older = {"JPG", "JPE", "JPEG", "JP2", "J2K", "TIFF", "TIF", "BMP", "ICO",
                               "TGA", "PSD", "PNG", "GIF", "WMF", "HDP", "JXR", "WDP", "ICNS"};
    const QStringList pictures = {"WEBP", "AVIF", "HEIC", "HEIF", "JXL"};
    const QStringList raw = {"DNG", "CR2", "CR3", "NEF", "ARW", "ORF", "RAF", "RW2", "PEF", "SRW"};
    // The order is compared too. The new picture formats come after the older list, and RAW comes
    // last and only among the readable extensions.
    EXPECT_EQ(readableExtensions(), older + pictures + raw);
    EXPECT_EQ(writableExtensions(), older + pictures);
}

// ---------------------------------------------------------------------------
// Content that does not match the name, and RAW specifics.

TEST(ModernSniffing, ContentDecidesWhenTheNameIsWrong)
{
    Fixtures &f = Fixtures::get();
    const struct {
        const char *fixture;
        const char *ext;
        const char *wrongName;
        Format format;
    } cases[] = {
        {"webp", "WEBP", "looks.png", Format::Webp},
        {"avif", "AVIF", "looks.jpg", Format::Avif},
        {"heic", "HEIC", "looks.avif", Format::Heif},
        {"jxl", "JXL", "looks.webp", Format::JpegXl},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        // The fixtures made for the read cases are reused here through the shared directory.
        const QByteArray bytes = readBytes(f.file({c.fixture, c.ext, Format::Unknown, 0, {}, nullptr}));
        ASSERT_FALSE(bytes.isEmpty());
        // The first 64 bytes must be enough to recognise the format.
        EXPECT_EQ(sniffFormat(bytes.left(64)), c.format);
        const QString path = dir.filePath(c.wrongName);
        ASSERT_TRUE(writeBytes(path, bytes));
        // The file's name claims a different format, yet the result must report the real one and
        // its size.
        const DecodeResult r = decodeFile(path);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.format, c.format);
        EXPECT_EQ(r.image.size(), QSize(64, 48));
    }
    // Video and sound share the ISO container with AVIF and HEIF: not pictures.
    EXPECT_EQ(sniffFormat(QByteArray("\0\0\0\x18" "ftypM4A \0\0\0\0M4A mp42", 24)), Format::Unknown);
    // The length argument keeps the embedded zero bytes. Each literal is split after a hex escape
    // because a following hex digit such as the 'f' of ftyp or the 'c' would otherwise be taken
    // into the escape. 0x18 is the 24-byte box length passed.
    EXPECT_EQ(sniffFormat(QByteArray("\0\0\0\x18" "ftypisom\0\0\0\0isommp41", 24)), Format::Unknown);
    EXPECT_EQ(sniffFormat(QByteArray("\0\0\0\x18" "ftypcrx \0\0\0\x01" "crx isom", 24)), Format::Raw);
}

// A RAW thumbnail is the camera's preview when it is large enough: no
// development. The preview here shows other colours than the mosaic, so
// the source of each picture is plain.
TEST(ModernRaw, ThumbnailComesFromTheEmbeddedPreview)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preview.dng");
    // The preview swaps red and blue against the mosaic. Swapped colours in a result mean it came
    // from the preview, while the original colours mean it was developed.
    const QImage preview = quadrants({64, 48}, false, true); // red and blue swapped
    ASSERT_TRUE(writeBytes(path, makeDng(quadrants(), {{64, 48}, 1, preview})));
    const Probes swapped = {{0.25, 0.25, kBlue}, {0.75, 0.25, kGreen}, {0.25, 0.75, kRed}, {0.75, 0.75, kYellow}};

    const DecodeResult thumb = decodeThumbnail(path, {32, 32});
    ASSERT_TRUE(thumb.ok()) << thumb.error.toStdString();
    // The 64 x 48 preview reduces into the 32 x 32 box as 32 x 24, and its colours are tested
    // exactly within 40.
    EXPECT_EQ(thumb.image.size(), QSize(32, 24));
    EXPECT_TRUE(colorsMatch(thumb.image, swapped, 40));

    const DecodeResult full = decodeFile(path);
    ASSERT_TRUE(full.ok()) << full.error.toStdString();
    // The full picture is always developed from the mosaic, so it shows the original colours under
    // the loose test.
    EXPECT_TRUE(colorsMatch(full.image, kQuadrants, -1));

    // A preview smaller than the box asks for is not enlarged: the mosaic is developed instead.
    const QString small = dir.filePath("small-preview.dng");
    // The 32 x 24 preview is smaller than the 128 x 128 box. A developed 256 x 192 mosaic reduced
    // to 128 x 96 in the original colours shows the preview was passed over.
    ASSERT_TRUE(writeBytes(small, makeDng(quadrants({256, 192}), {{256, 192}, 1, quadrants({32, 24}, false, true)})));
    const DecodeResult developed = decodeThumbnail(small, {128, 128});
    ASSERT_TRUE(developed.ok()) << developed.error.toStdString();
    EXPECT_EQ(developed.image.size(), QSize(128, 96));
    EXPECT_TRUE(colorsMatch(developed.image, kQuadrants, -1));
}

// The preview is turned like the picture.
TEST(ModernRaw, TurnedPictureAndItsPreviewComeOutUpright)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("turned.dng");
    // Here the preview has the mosaic's own colours, so only orientation is checked. Both the full
    // picture and the thumbnail must come out 48 x 64 wide and tall in shape and turned clockwise.
    ASSERT_TRUE(writeBytes(path, makeDng(quadrants(), {{64, 48}, 6, quadrants()})));
    const DecodeResult full = decodeFile(path);
    ASSERT_TRUE(full.ok()) << full.error.toStdString();
    EXPECT_EQ(full.image.size(), QSize(48, 64));
    EXPECT_TRUE(colorsMatch(full.image, kTurnedClockwise, -1));
    const DecodeResult thumb = decodeThumbnail(path, {32, 32});
    ASSERT_TRUE(thumb.ok()) << thumb.error.toStdString();
    EXPECT_EQ(thumb.image.size(), QSize(24, 32));
    EXPECT_TRUE(colorsMatch(thumb.image, kTurnedClockwise, 40));
}

// RAW samples that Debian packages install, when any is present.
TEST(ModernRaw, SamplesShippedBySystemPackagesAreRead)
{
    QStringList found;
    for (const QString &root : {QStringLiteral("/usr/share"), QStringLiteral("/usr/lib")}) {
        QProcess find;
        // QProcess passes each argument directly with no shell, so the parentheses need no
        // escaping. The search stops six levels below each root.
        find.start("find", {root, "-maxdepth", "6", "-type", "f", "(", "-iname", "*.dng", "-o", "-iname", "*.nef",
                            "-o", "-iname", "*.cr2", "-o", "-iname", "*.arw", "-o", "-iname", "*.orf", "-o", "-iname",
                            "*.rw2", "-o", "-iname", "*.pef", "-o", "-iname", "*.raf", ")"});
        // The wait result is not checked. Whatever find has printed by then is used.
        find.waitForFinished(30000);
        found += QString::fromLocal8Bit(find.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    if (found.isEmpty())
        GTEST_SKIP() << "no RAW sample is installed";
    // Only the first five found files are tried, which keeps the test short on systems with many
    // samples.
    for (const QString &path : found.mid(0, 5)) {
        SCOPED_TRACE(path.toStdString());
        const DecodeResult thumb = decodeThumbnail(path, {128, 128});
        ASSERT_TRUE(thumb.ok()) << thumb.error.toStdString();
        // The thumbnail must fill the box on at least one side, so it reaches 128 wide or 128
        // tall.
        EXPECT_TRUE(thumb.image.width() == 128 || thumb.image.height() == 128);
    }
}

} // namespace
