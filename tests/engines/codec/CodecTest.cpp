// Codec layer: pictures made by other programs (ImageMagick, JxrEncApp,
// Pillow) for every readable extension, damaged and hostile files, round
// trips of every writable extension, EXIF orientation and thumbnails.
#include "DiskRefusals.h"
#include "engines/codec/Codec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <memory>

using namespace orvane::codec;

namespace {

// The colours are pure primaries and yellow, so each channel is 0 or 255 and colorsMatch can
// measure any codec's drift as a plain per-channel distance.
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0);

// Four coloured quadrants; with alpha the bottom-right one is transparent.
QImage quadrants(QSize size = {64, 48}, bool alpha = false)
{
    // The pixels start uninitialised; the four rectangles below together cover every pixel, so
    // none is left undefined.
    QImage image(size, QImage::Format_ARGB32);
    const int w = size.width(), h = size.height();
    QPainter p(&image);
    // Source mode writes the transparent colour as it is; the default source-over mode would blend
    // it over the uninitialised pixels instead.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, w / 2, h / 2, kRed);
    // The right and bottom parts take w - w / 2 and h - h / 2, so odd sizes are covered too: a
    // width of 65 gives a left part of 32 columns and a right part of 33.
    p.fillRect(w / 2, 0, w - w / 2, h / 2, kGreen);
    p.fillRect(0, h / 2, w / 2, h - h / 2, kBlue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, alpha ? QColor(Qt::transparent) : kYellow);
    p.end();
    // Without alpha the picture becomes RGB32, so writers see an opaque picture and round trips
    // compare like with like.
    return alpha ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Fixed pseudo-random pixels: compressed sizes grow evenly row by row, so a
// file cut at a fraction of its bytes holds about that fraction of rows.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed seed makes every call with the same size give the same pixels, so two encodings of
    // noise() can be compared row for row.
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A linear congruential step; unsigned arithmetic wraps modulo 2^32, so the sequence
            // is the same on every platform.
            state = state * 1664525u + 1013904223u;
            // Red takes the top byte of the state and green the next one; blue is (x + y) & 0xFF,
            // e.g. 44 at (300, 0) since 300 & 255 = 44, a diagonal ramp.
            line[x] = qRgb(int(state >> 24), int(state >> 16) & 0xFF, (x + y) & 0xFF);
        }
    }
    return image;
}

// A point given as fractions of the picture's width and height, so one set of probes serves every
// size a codec may return.
struct Probe {
    double x, y; // relative position
    QColor color;
};

// Each probe sits at the centre of a quadrant, as far as possible from the borders where lossy
// codecs and scaling blend colours.
const std::vector<Probe> kQuadrantProbes = {
    {0.25, 0.25, kRed}, {0.75, 0.25, kGreen}, {0.25, 0.75, kBlue}, {0.75, 0.75, kYellow}};
// For the committed WMF fixture: red on the left half, blue on the right.
const std::vector<Probe> kHalvesProbes = {{0.25, 0.5, kRed}, {0.75, 0.5, kBlue}};

::testing::AssertionResult colorsMatch(const QImage &image, const std::vector<Probe> &probes, int tolerance)
{
    for (const Probe &p : probes) {
        // The fraction is truncated: 0.75 of a 64-pixel width is column 48, 0.25 of a 48-pixel
        // height is row 12.
        const QPoint at(int(p.x * image.width()), int(p.y * image.height()));
        const QColor c = image.pixelColor(at);
        // The distance is the largest of the three channel differences; alpha is not compared
        // here, the transparency test checks it on its own.
        const int diff = qMax(qAbs(c.red() - p.color.red()),
                              qMax(qAbs(c.green() - p.color.green()), qAbs(c.blue() - p.color.blue())));
        // Returning at the first failing probe puts that pixel's position, its colour and the
        // expected one into the test output.
        if (diff > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel at " << at.x() << "," << at.y() << " is " << c.name().toStdString() << ", expected "
                   << p.color.name().toStdString();
    }
    return ::testing::AssertionSuccess();
}

QString findTool(const QString &name)
{
    // Empty when the tool is not on PATH; callers take that as a missing maker and fail or skip.
    return QStandardPaths::findExecutable(name);
}

bool runTool(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess process;
    // stderr is merged into stdout, so the text handed back holds the tool's error messages as
    // well.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // A minute at most; a tool that hangs counts as failed and its output is not read.
    if (!process.waitForFinished(60000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    // Success needs both a normal exit and status 0; a crash or a nonzero status is a failure.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString sourceDir()
{
    // ORVANE_SOURCE_DIR is a compile-time string; the committed fixtures under tests/data are
    // found from it.
    return QString::fromUtf8(ORVANE_SOURCE_DIR);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // False when the file cannot be opened or fewer bytes than given were written; an empty array
    // writes an empty file and succeeds.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file gives an empty array, which callers treat as a missing fixture.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Peak resident memory of this process in kB.
long peakRssKb()
{
    // The Linux status file; where it cannot be read the function gives 0 and the memory check
    // compares zeros.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // VmHWM is the high-water mark of resident memory: a line such as "VmHWM:   52344 kB"
        // gives 52344 once the label is cut, the rest trimmed and its first word taken.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    // A status file without a VmHWM line also gives 0.
    return 0;
}

// ---------------------------------------------------------------------------
// Fixtures made by other programs, once per test run.

enum class Maker { Magick, JxrEnc, Pillow, Committed };

// One readable extension: which tool makes its fixture, which format the decoder must report, and
// the per-channel tolerance at the probes.
struct ReadCase {
    const char *ext;
    Maker maker;
    Format format;
    // Loose for lossy JPEG (40), 8 for JPEG 2000, GIF and ICNS, 2 for the rest.
    int tolerance;
};

// Lets googletest print a parameter by its extension instead of its raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.ext; }

// Makes the fixture files lazily and keeps them for the whole run in one temporary folder, so each
// tool runs at most once per extension.
class Fixtures {
public:
    // A function-local static: built on the first call, destroyed at process exit together with
    // its temporary folder and files.
    static Fixtures &get()
    {
        static Fixtures f;
        return f;
    }
    QString dir() const { return m_dir.path(); }
    QString reference() const { return m_dir.filePath("reference.png"); }
    QString referenceBmp() const { return m_dir.filePath("reference.bmp"); }

    // The fixture for ext, made on first use; empty when its maker is missing.
    QString file(const ReadCase &c)
    {
        // Each extension gets its own file (made.jpg, made.jpe and so on); an existing file means
        // that extension was already made and is reused.
        const QString path = m_dir.filePath(QStringLiteral("made.") + QString::fromLatin1(c.ext).toLower());
        if (QFile::exists(path))
            return path;
        switch (c.maker) {
        case Maker::Magick: {
            // ImageMagick picks the output format from the target's extension; the reference PNG
            // is the input every time.
            const QString convert = findTool("convert-im6.q16");
            if (convert.isEmpty() || !runTool(convert, {reference(), path}))
                return {};
            break;
        }
        case Maker::JxrEnc: {
            const QString enc = findTool("JxrEncApp");
            // The three JPEG XR extensions share one encoder run: the first makes
            // made-by-jxrencapp.jxr, later ones only copy it.
            const QString jxr = m_dir.filePath("made-by-jxrencapp.jxr");
            // The 24-bit BMP reference is the encoder's input, not the PNG.
            if (enc.isEmpty() || (!QFile::exists(jxr) && !runTool(enc, {"-i", referenceBmp(), "-o", jxr})))
                return {};
            QFile::copy(jxr, path);
            break;
        }
        case Maker::Pillow: {
            const QString script = QStringLiteral(
                "import sys\nfrom PIL import Image\nImage.open(sys.argv[1]).resize((64, 64)).save(sys.argv[2])\n");
            if (!QFile::exists("/usr/bin/python3") || !runTool("/usr/bin/python3", {"-c", script, reference(), path}))
                return {};
            break;
        }
        case Maker::Committed:
            // The WMF fixture is a committed file, copied rather than made at run time.
            QFile::copy(sourceDir() + "/tests/data/codec/halves.wmf", path);
            break;
        }
        // A tool that exited with 0 but wrote no file still counts as a missing fixture.
        return QFile::exists(path) ? path : QString();
    }

private:
    Fixtures()
    {
        // The reference is 64 x 48 quadrants without alpha; every made fixture derives from it,
        // which is why the read tests expect 64 x 48.
        quadrants().save(reference(), "PNG");
        // The same picture stored as 24-bit RGB888 BMP.
        quadrants().convertToFormat(QImage::Format_RGB888).save(referenceBmp(), "BMP");
    }
    // Removed with every fixture in it when the static instance is destroyed.
    QTemporaryDir m_dir;
};

// The order is the one EveryPictureExtensionIsReadableAndWritable expects at the head of the
// extension lists.
const ReadCase kReadCases[] = {
    {"JPG", Maker::Magick, Format::Jpeg, 40},  {"JPE", Maker::Magick, Format::Jpeg, 40},
    {"JPEG", Maker::Magick, Format::Jpeg, 40}, {"JP2", Maker::Magick, Format::Jp2, 8},
    {"J2K", Maker::Magick, Format::J2k, 8},    {"TIFF", Maker::Magick, Format::Tiff, 2},
    {"TIF", Maker::Magick, Format::Tiff, 2},   {"BMP", Maker::Magick, Format::Bmp, 2},
    {"ICO", Maker::Magick, Format::Ico, 2},    {"TGA", Maker::Magick, Format::Tga, 2},
    {"PSD", Maker::Magick, Format::Psd, 2},    {"PNG", Maker::Magick, Format::Png, 2},
    {"GIF", Maker::Magick, Format::Gif, 8},    {"WMF", Maker::Committed, Format::Wmf, 2},
    {"HDP", Maker::JxrEnc, Format::Jxr, 2},    {"JXR", Maker::JxrEnc, Format::Jxr, 2},
    {"WDP", Maker::JxrEnc, Format::Jxr, 2},    {"ICNS", Maker::Pillow, Format::Icns, 8},
};

class ReadEveryExtension : public ::testing::TestWithParam<ReadCase> {
protected:
    QString fixture()
    {
        // A missing tool becomes one failure per test with the extension named; the tests then
        // return early on the empty path.
        const QString path = Fixtures::get().file(GetParam());
        if (path.isEmpty())
            ADD_FAILURE() << "could not make the " << GetParam().ext << " fixture";
        return path;
    }
    QSize expectedSize() const
    {
        // An invalid size means any square: the decode test then checks only that width equals
        // height.
        return GetParam().format == Format::Icns ? QSize() : QSize(64, 48); // Pillow stores ICNS up to 1024
    }
    const std::vector<Probe> &probes() const
    {
        // WMF is compared by halves, every other format by quadrants.
        return GetParam().format == Format::Wmf ? kHalvesProbes : kQuadrantProbes;
    }
};

TEST_P(ReadEveryExtension, DecodesPictureMadeByAnotherProgram)
{
    const QString path = fixture();
    if (path.isEmpty())
        return;
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.format, GetParam().format);
    // Exactly 64 x 48 for the fixtures made from the reference; a square of any side for ICNS.
    if (expectedSize().isValid())
        EXPECT_EQ(r.image.size(), expectedSize());
    else
        EXPECT_EQ(r.image.width(), r.image.height());
    // The decoder hands back one of these two pixel formats whatever the file held.
    EXPECT_TRUE(r.image.format() == QImage::Format_RGB32 || r.image.format() == QImage::Format_ARGB32);
    EXPECT_TRUE(colorsMatch(r.image, probes(), GetParam().tolerance));

    // readInfo must agree with the full decode on the size.
    const PictureInfo info = readInfo(path);
    ASSERT_TRUE(info.ok()) << info.error.toStdString();
    EXPECT_EQ(info.size, r.image.size());
}

TEST_P(ReadEveryExtension, ThumbnailFitsTheBox)
{
    const QString path = fixture();
    if (path.isEmpty())
        return;
    // A 64 x 48 picture fitted into 20 x 20 keeps its proportions and comes back as 20 x 15.
    const DecodeResult r = decodeThumbnail(path, {20, 20});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_LE(r.image.width(), 20);
    EXPECT_LE(r.image.height(), 20);
    // The picture is fitted, not merely kept small: one side must reach the box.
    EXPECT_TRUE(r.image.width() == 20 || r.image.height() == 20);
    // Scaling down blends colours near the quadrant borders, hence 30 more than the format's own
    // tolerance.
    EXPECT_TRUE(colorsMatch(r.image, probes(), GetParam().tolerance + 30));
}

// Damaged files never crash: each either fails with a message or gives a
// picture of the size its header announced.
TEST_P(ReadEveryExtension, DamagedFilesFailCleanly)
{
    const QString path = fixture();
    if (path.isEmpty())
        return;
    const QByteArray good = readBytes(path);
    ASSERT_FALSE(good.isEmpty());
    QTemporaryDir dir;
    const QString ext = QString::fromLatin1(GetParam().ext).toLower();
    QByteArray flipped = good;
    // From a third of the file on, every seventh byte is XORed with 0x5A, so the header at the
    // start usually survives and the decoder goes on into corrupt data.
    for (qsizetype i = flipped.size() / 3; i < flipped.size(); i += 7)
        flipped[i] = char(flipped[i] ^ 0x5A);
    // Each variant spoils the file differently: no bytes, the start of a header, half, one byte
    // short, scattered flips, and the first 24 bytes followed by zeros.
    const std::vector<std::pair<const char *, QByteArray>> damaged = {
        {"empty", QByteArray()},
        {"first 16 bytes", good.left(16)},
        {"first half", good.left(good.size() / 2)},
        {"all but the last byte", good.left(good.size() - 1)},
        {"flipped bytes", flipped},
        {"zeroed body", good.left(24) + QByteArray(good.size() - 24, '\0')},
    };
    for (const auto &[name, bytes] : damaged) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(QStringLiteral("damaged.") + ext);
        ASSERT_TRUE(writeBytes(file, bytes));
        const DecodeResult r = decodeFile(file);
        // Either outcome is allowed; what is checked is that the result is consistent: a picture
        // with a width, or an error text with no picture.
        if (r.ok()) {
            EXPECT_GT(r.image.width(), 0);
        } else {
            EXPECT_FALSE(r.error.isEmpty());
            EXPECT_TRUE(r.image.isNull());
        }
        // The thumbnail and info results are not checked: these calls only have to return on the
        // damaged bytes.
        decodeThumbnail(file, {32, 32});
        readInfo(file);
    }
}

// Test names end in the extension, e.g. ReadEveryExtension.ThumbnailFitsTheBox/JPG.
INSTANTIATE_TEST_SUITE_P(Codec, ReadEveryExtension, ::testing::ValuesIn(kReadCases),
                         [](const auto &info) { return std::string(info.param.ext); });

TEST(CodecFormats, EveryPictureExtensionIsReadableAndWritable)
{
    // The eighteen extensions of kReadCases, in the same order.
    const QStringList all = {"JPG", "JPE", "JPEG", "JP2", "J2K", "TIFF", "TIF", "BMP", "ICO",
                             "TGA", "PSD", "PNG", "GIF", "WMF", "HDP", "JXR", "WDP", "ICNS"};
    // The older list comes first; newer formats follow (ModernFormatsTest).
    EXPECT_EQ(readableExtensions().mid(0, all.size()), all);
    // mid(0, n) compares only the first entries, so formats listed after them do not change this
    // test.
    EXPECT_EQ(writableExtensions().mid(0, all.size()), all);
}

TEST(CodecFormats, ExtensionIsTheTextAfterTheLastDot)
{
    // Only the file name counts: "/a.b/photo" has its dot in a folder name and so no extension,
    // and "archive.tar.gz" gives its last part, GZ.
    const std::vector<std::pair<QString, QString>> cases = {
        {"photo.Jpg", "JPG"}, {"/a.b/photo", ""}, {"archive.tar.gz", "GZ"}, {"x.TIFF", "TIFF"}, {"noext", ""}};
    for (const auto &[path, ext] : cases)
        EXPECT_EQ(upperExtension(path), ext) << path.toStdString();
}

// ---------------------------------------------------------------------------
// Content that does not match the name.

TEST(CodecSniffing, PngNamedJpgOpensAsPng)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("really-a-png.jpg");
    // PNG bytes under a .jpg name: the decoder must go by the content, and tolerance 0 shows a
    // lossless reader was used.
    ASSERT_TRUE(quadrants().save(path, "PNG"));
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.format, Format::Png);
    EXPECT_TRUE(colorsMatch(r.image, kQuadrantProbes, 0));
    // readInfo goes by the content the same way.
    EXPECT_EQ(readInfo(path).format, Format::Png);
}

TEST(CodecSniffing, TextFilesWithPictureNamesFail)
{
    QTemporaryDir dir;
    // Every readable extension, the newer ones included, must refuse the text with an error
    // message.
    for (const QString &ext : readableExtensions()) {
        const QString path = dir.filePath("notes." + ext.toLower());
        ASSERT_TRUE(writeBytes(path, "This is a text file, not a picture.\nSecond line.\n"));
        const DecodeResult r = decodeFile(path);
        EXPECT_FALSE(r.ok()) << ext.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << ext.toStdString();
        EXPECT_FALSE(readInfo(path).ok()) << ext.toStdString();
    }
}

// Damaged JPEG XR files on which jxrlib itself (and JxrDecApp) crashes with a
// segmentation fault or fails an assertion: the decoder's process isolation
// turns both into an error.
TEST(CodecSniffing, FilesThatCrashJxrlibFailCleanly)
{
    QTemporaryDir dir;
    // One crashing file under all three JPEG XR names, so each extension reaches the isolated
    // decoder; the second fixture covers a failed assertion.
    const std::pair<const char *, const char *> cases[] = {
        {"damaged-crashes-jxrlib.jxr", "crash.jxr"}, {"damaged-crashes-jxrlib.jxr", "crash.hdp"},
        {"damaged-crashes-jxrlib.jxr", "crash.wdp"}, {"damaged-aborts-jxrlib.jxr", "abort.jxr"}};
    for (const auto &[fixture, name] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(sourceDir() + "/tests/data/codec/" + fixture, path));
        const DecodeResult r = decodeFile(path);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_FALSE(decodeThumbnail(path, {64, 64}).ok());
        // readInfo's result is not checked; it only has to return.
        readInfo(path);
    }
}

TEST(CodecSniffing, MissingFileAndFolderFail)
{
    QTemporaryDir dir;
    EXPECT_FALSE(decodeFile(dir.filePath("absent.png")).ok());
    // A folder named like a picture must fail just as a missing file does.
    QDir(dir.path()).mkdir("folder.png");
    EXPECT_FALSE(decodeFile(dir.filePath("folder.png")).ok());
}

// ---------------------------------------------------------------------------
// Headers that claim gigantic pictures are refused before pixels are
// allocated (the peak memory of the process stays put).

quint32 crc32(const QByteArray &data)
{
    // The CRC-32 that PNG chunks carry, computed bit by bit, so the header chunk is valid in every
    // respect except the size it claims.
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= uchar(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    // Big-endian, the byte order of PNG, JPEG 2000 and PSD numbers.
    qToBigEndian(v, b.data());
    return b;
}

QByteArray hugePng()
{
    // Width and height of 29000 each, 841 million pixels, followed by the header's five remaining
    // bytes.
    QByteArray ihdr = "IHDR" + be32(29000) + be32(29000) + QByteArray("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    // A chunk is its data length, its type, its data and a CRC over type and data; the header's
    // data is 13 bytes.
    png += be32(13) + ihdr + be32(crc32(ihdr));
    // A short data chunk follows, so the file goes on past its header into pixel data.
    QByteArray idat = "IDAT" + QByteArray("\x78\x9C\x63\x00\x00\x00\x01\x00\x01", 9);
    png += be32(9) + idat + be32(crc32(idat));
    return png;
}

QByteArray patched(QByteArray bytes, qsizetype at, const QByteArray &with)
{
    // Overwrites with.size() bytes starting at at and leaves the length unchanged; bytes arrives
    // by value, so the caller's array is kept.
    bytes.replace(at, with.size(), with);
    return bytes;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray hugeJpeg()
{
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        quadrants().save(&buffer, "JPEG");
    }
    // The first baseline frame header the writer put out.
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    QByteArray size(4, '\0');
    qToBigEndian<quint16>(60000, size.data());
    qToBigEndian<quint16>(60000, size.data() + 2);
    // Offset 5 skips the 2-byte marker, the 2-byte length and the 1-byte precision; height and
    // width both become 60000.
    return patched(jpeg, sof + 5, size); // height, width of the frame header
}

// A small JPEG whose frame header claims 20000 x 20000: each side is legal,
// the 400 megapixels are not (the file is 34 KB; decoding it took 9 s and
// 1.6 GB before the pixel limit was checked).
QByteArray hugeAreaJpeg()
{
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        noise({160, 120}).save(&buffer, "JPEG");
    }
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    QByteArray size(4, '\0');
    qToBigEndian<quint16>(20000, size.data());
    qToBigEndian<quint16>(20000, size.data() + 2);
    // At most 34 KB are kept; the scan data covers 160 x 120 pixels while the header claims 20000
    // x 20000.
    return patched(jpeg, sof + 5, size).left(34 * 1024);
}

QByteArray hugeBmp()
{
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        quadrants().save(&buffer, "BMP");
    }
    // In a BMP the width sits at byte 18 and the height at byte 22, 32-bit little-endian after the
    // 14-byte file header and the 4-byte header size; both become 29000.
    return patched(patched(bmp, 18, le32(29000)), 22, le32(29000));
}

QByteArray hugeGif()
{
    QByteArray gif("GIF89a", 6);
    // The screen's width and height, both 65000, in 16-bit little-endian fields.
    gif += le16(65000) + le16(65000) + QByteArray("\x80\x00\x00", 3) + QByteArray(6, '\0');
    // The image descriptor repeats 65000 x 65000 at position 0, 0, so both the screen and the
    // frame claim the huge size.
    gif += QByteArray("\x2C", 1) + le16(0) + le16(0) + le16(65000) + le16(65000) + QByteArray("\x00", 1);
    gif += QByteArray("\x02\x02\x44\x01\x00\x3B", 6);
    return gif;
}

QByteArray hugePsd()
{
    QByteArray psd("8BPS", 4);
    psd += QByteArray("\x00\x01", 2) + QByteArray(6, '\0') + QByteArray("\x00\x03", 2);
    // Height and width of 29000 in the header's big-endian fields.
    psd += be32(29000) + be32(29000) + QByteArray("\x00\x08\x00\x03", 4);
    psd += be32(0) + be32(0) + be32(0) + QByteArray("\x00\x00", 2) + QByteArray(64, '\0');
    return psd;
}

QByteArray hugeTiff()
{
    // Little-endian TIFF, one IFD: width, length, bits, samples, strip offsets.
    QByteArray t("II*\0", 4);
    // The first directory starts right after the 8-byte header.
    t += le32(8);
    // A directory entry is tag, type, count and one 32-bit value: 12 bytes, little-endian.
    auto entry = [](quint16 tag, quint16 type, quint32 count, quint32 value) {
        return le16(tag) + le16(type) + le32(count) + le32(value);
    };
    t += le16(6);
    // Width and length are 29000; the strip is said to start at byte 200 and to be 16 bytes long.
    t += entry(256, 4, 1, 29000) + entry(257, 4, 1, 29000) + entry(258, 3, 1, 8) + entry(262, 3, 1, 1)
         + entry(273, 4, 1, 200) + entry(279, 4, 1, 16);
    t += le32(0);
    // The header and directory take 86 bytes; padding with 0x11 up to byte 216 puts the strip the
    // directory points at, bytes 200 to 215, really in the file.
    t += QByteArray(200 - t.size() + 16, '\x11');
    return t;
}

// A J2K code stream whose size marker claims 29000 x 29000: as one tile, in
// 32-pixel tiles (over the format's tile limit) and in 116-pixel tiles
// (62 500 tiles, for which openjp2 would allocate ~700 MB of tile state).
QByteArray hugeJ2k(quint32 tile)
{
    QString error;
    // A real code stream from the encoder under test, so only the patched fields are hostile.
    QByteArray j2k = encode(quadrants(), Format::J2k, &error);
    // In the SIZ segment, after the 2-byte marker, 2-byte length and 2-byte capabilities, come
    // width and height at offset 6, the image offset at 14 and 18, and tile width and height at
    // 22.
    const qsizetype siz = j2k.indexOf("\xFF\x51");
    j2k = patched(j2k, siz + 6, be32(29000) + be32(29000));
    // The tile size is patched as well: 29000 gives one tile, 32 gives 907 x 907 tiles (29000 / 32
    // rounded up), 116 gives 250 x 250 = 62 500.
    return patched(j2k, siz + 22, be32(tile) + be32(tile));
}
QByteArray hugeJ2kOneTile() { return hugeJ2k(29000); }
QByteArray hugeJ2kTinyTiles() { return hugeJ2k(32); }
QByteArray hugeJ2kManyTiles() { return hugeJ2k(116); }

// A legal-sized picture split into 62 500 tiles of 4 pixels.
QByteArray manyTilesJ2k()
{
    QString error;
    // 1000 x 1000 is within every limit; 4-pixel tiles make 250 x 250 = 62 500 tiles.
    QByteArray j2k = encode(quadrants({1000, 1000}), Format::J2k, &error);
    const qsizetype siz = j2k.indexOf("\xFF\x51");
    // Only the tile size is patched; width and height stay 1000.
    return patched(j2k, siz + 22, be32(4) + be32(4));
}

// A hostile file and whether the decoder must tell it apart as refused for its size.
struct HostileCase {
    const char *name;
    // A plain function pointer, so the table can list the builders by name.
    QByteArray (*make)();
    bool refusedForSize; // false: refused by the library's own checks
};

TEST(CodecHostileHeaders, GiganticSizesAreRefusedBeforeAllocating)
{
    const HostileCase cases[] = {
        {"huge.png", hugePng, true},           {"huge.jpg", hugeJpeg, true},
        {"huge-area.jpg", hugeAreaJpeg, true},
        {"huge.bmp", hugeBmp, false},          {"huge.gif", hugeGif, true},
        {"huge.psd", hugePsd, false},          {"huge.tif", hugeTiff, true},
        {"huge.j2k", hugeJ2kOneTile, true},    {"tiny-tiles.j2k", hugeJ2kTinyTiles, true},
        {"many-tiles.j2k", hugeJ2kManyTiles, true}, {"legal-many-tiles.j2k", manyTilesJ2k, false}};
    QTemporaryDir dir;
    for (const HostileCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(writeBytes(path, c.make()));
        // Taken before the decode; as a high-water mark it grows only if this decode goes above
        // every earlier peak of the process.
        const long before = peakRssKb();
        const DecodeResult r = decodeFile(path);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error.isEmpty());
        if (c.refusedForSize) {
            EXPECT_TRUE(r.refusedForSize()) << r.error.toStdString();
        }
        // The thumbnail route must refuse the same header as the full decode.
        const DecodeResult t = decodeThumbnail(path, {128, 128});
        EXPECT_FALSE(t.ok());
        if (c.refusedForSize) {
            EXPECT_TRUE(t.refusedForSize()) << t.error.toStdString();
        }
        // 200 MB of new peak at most, far below what the claimed sizes would need: 29000 x 29000
        // at 4 bytes a pixel is about 3.4 GB.
        EXPECT_LT(peakRssKb() - before, 200 * 1024) << "a hostile header made the decoder allocate";
    }
}

TEST(CodecHostileHeaders, CallerLimitIsHonoured)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.png");
    // 300 x 20: the width alone decides both limits below.
    ASSERT_TRUE(quadrants({300, 20}).save(path));
    EXPECT_TRUE(decodeFile(path, {300, 300}).ok());
    // A 299 x 299 limit refuses the 300-pixel width, with "too large" in the message.
    const DecodeResult r = decodeFile(path, {299, 299});
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains("too large")) << r.error.toStdString();
}

// A decode says how it ended by its outcome, chosen by the decoder where it
// stopped; the message only describes it. A file too large to be read is not
// a picture refused for its size, though both messages say "too large".
TEST(CodecOutcomes, EachEndIsToldByItsKind)
{
    QTemporaryDir dir;
    // An in-memory 40 x 30 PNG, used both for the good file and for the cut one.
    const QByteArray png = [] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        quadrants({40, 30}).save(&buffer, "PNG");
        return buffer.data();
    }();
    // How a case puts its path on disk: not at all, as a folder, as the given bytes, or as a
    // sparse file.
    enum Make { Nothing, Folder, Bytes, Sparse };
    const struct {
        const char *name;
        Make make;
        QByteArray bytes;
        DecodeOutcome outcome;
    } cases[] = {
        {"photo.png", Bytes, png, DecodeOutcome::Decoded},
        {"missing.png", Nothing, {}, DecodeOutcome::CannotOpen},
        {"folder.png", Folder, {}, DecodeOutcome::CannotOpen},
        {"empty.jpg", Bytes, {}, DecodeOutcome::CannotOpen},
        {"huge-file.png", Sparse, {}, DecodeOutcome::CannotOpen},
        {"noise.png", Bytes, QByteArray(300, 'n'), DecodeOutcome::Unreadable},
        {"noise.xyz", Bytes, QByteArray(300, 'n'), DecodeOutcome::Unreadable},
        {"huge.png", Bytes, hugePng(), DecodeOutcome::RefusedForSize},
        {"cut-at-pixels.png", Bytes, png.left(png.indexOf("IDAT") + 6), DecodeOutcome::Damaged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        // Cases with Nothing leave the path absent.
        if (c.make == Folder)
            ASSERT_TRUE(QDir(dir.path()).mkdir(c.name));
        if (c.make == Bytes)
            ASSERT_TRUE(writeBytes(path, c.bytes));
        if (c.make == Sparse) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // One byte over kMaxFileBytes, so the refusal comes from the file's length and is told
            // as CannotOpen, not as RefusedForSize.
            ASSERT_TRUE(file.resize(kMaxFileBytes + 1)); // a hole, no disk used
        }
        // The full decode and the thumbnail must both report the case's outcome.
        for (const DecodeResult &r : {decodeFile(path), decodeThumbnail(path, {16, 16})}) {
            EXPECT_EQ(r.outcome, c.outcome) << outcomeName(r.outcome) << ": " << r.error.toStdString();
            // ok(), a non-null picture and an empty error must all hold exactly when the outcome
            // is Decoded.
            const bool decoded = c.outcome == DecodeOutcome::Decoded;
            EXPECT_EQ(r.ok(), decoded);
            EXPECT_EQ(!r.image.isNull(), decoded);
            EXPECT_EQ(r.error.isEmpty(), decoded) << r.error.toStdString();
            // The helper predicates must follow the outcome alone, not the wording of the message.
            EXPECT_EQ(r.refusedForSize(), c.outcome == DecodeOutcome::RefusedForSize);
            EXPECT_EQ(r.refusedAsDamaged(), c.outcome == DecodeOutcome::Damaged);
        }
    }
    // Limits lowered by the caller refuse for size too.
    EXPECT_EQ(decodeFile(dir.filePath("photo.png"), {39, 39}).outcome, DecodeOutcome::RefusedForSize);
}

// The one set of limits that decoding, encoding and the editor's resize share.
TEST(PictureLimits, SizesAtAndAroundTheLimits)
{
    // A size and whether the shared limits allow it.
    const struct {
        qint64 width, height;
        bool allowed;
    } cases[] = {
        {1, 1, true},
        {kMaxPictureSide, 8192, true},             // the longest side, 2^28 pixels exactly
        {16384, 16384, true},                      // the largest square
        {kMaxPictureSide + 1, 1, false},           // one column too many
        {1, kMaxPictureSide + 1, false},
        {16385, 16384, false},                     // one row over the pixel count
        {20000, 20000, false},                     // legal sides, too many pixels
        {0, 100, false},   {100, -1, false},
        {qint64(1) << 40, qint64(1) << 40, false}, // typed numbers whose product overflows
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Both functions must agree: allowed exactly when the error text is empty.
        EXPECT_EQ(pictureSizeAllowed(c.width, c.height), c.allowed);
        EXPECT_EQ(pictureSizeError(c.width, c.height).isEmpty(), c.allowed);
    }
    // The same opening as the encoder's refusal checked in the next test.
    EXPECT_TRUE(pictureSizeError(20000, 20000).startsWith("the picture is too large"));
    // The other side of a proportional resize stays within the pixel count.
    EXPECT_EQ(maxPictureHeightFor(kMaxPictureSide), kMaxPicturePixels / kMaxPictureSide);
    // For a narrow width the side limit caps the height, not the pixel count divided by the width.
    EXPECT_EQ(maxPictureHeightFor(1000), kMaxPictureSide);
    // A width already over the limit leaves no allowed height, so 0.
    EXPECT_EQ(maxPictureHeightFor(kMaxPictureSide + 1), 0);
    // The height computed for the widest picture is itself allowed, so a resize that uses it is
    // never refused.
    EXPECT_TRUE(pictureSizeAllowed(kMaxPictureSide, maxPictureHeightFor(kMaxPictureSide)));
}

// What the editor may make, every writer writes and the reader opens again;
// anything larger is refused before a file is touched. A strip at the longest
// side stands for all allowed sizes (the pixel count is checked above). The
// formats written or read back through ImageMagick may instead be refused,
// with a message and without a crash, when the system's ImageMagick policy
// allows less (Debian's: 16000 a side).
TEST(PictureLimits, LongestSideRoundTripsAndLargerIsNotWritten)
{
    QTemporaryDir dir;
    // The widest allowed picture, only two rows high so it stays small in memory.
    const QImage strip = noise({kMaxPictureSide, 2});
    for (const QString &ext : writableExtensions()) {
        SCOPED_TRACE(ext.toStdString());
        const Format format = formatForExtension(ext);
        // ICO and ICNS would scale the strip down, so its size would not come back.
        if (format == Format::Ico || format == Format::Icns)
            continue; // icons are scaled down to their format's sizes
        const QString path = dir.filePath("strip." + ext.toLower());
        QString error;
        // These four are written or read through ImageMagick, whose system policy may set a lower
        // limit.
        const bool viaMagick =
            format == Format::Gif || format == Format::Tga || format == Format::Psd || format == Format::Wmf;
        // A refusal is accepted for them only with the policy message and no file left behind; a
        // success goes on to the round trip.
        if (!encodeFile(strip, path, &error) && viaMagick) {
            EXPECT_TRUE(error.contains("ImageMagick on this system")) << error.toStdString();
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        // WebP's refusal is checked by its error text and the absent file, not by the return
        // value.
        if (format == Format::Webp) { // the format stores at most 16383 a side
            EXPECT_TRUE(error.contains("WebP holds at most 16383 x 16383")) << error.toStdString();
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        // HEIF may succeed with an empty error and then goes on to the round trip; a refusal must
        // point to another format.
        if (format == Format::Heif && !error.isEmpty()) { // x265 refuses strips this thin
            EXPECT_TRUE(error.contains("choose another format")) << error.toStdString();
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        // Every other writer must succeed here.
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const DecodeResult r = decodeFile(path);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.image.size(), strip.size());
        // A read-back that had to fill missing rows would be marked damaged.
        EXPECT_FALSE(r.damaged);
    }
    const QString path = dir.filePath("too-wide.png");
    QString error;
    // One column more is refused with the limit's message before any file appears.
    EXPECT_FALSE(encodeFile(noise({kMaxPictureSide + 1, 2}), path, &error));
    EXPECT_TRUE(error.startsWith("the picture is too large")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// ---------------------------------------------------------------------------
// Damaged files: a file cut short gives what could be read, marked damaged,
// or is refused when nothing of the picture could be read.

QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The progressive flag is passed to the writer; JPEG's writer uses it.
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Where the picture's data starts: after the JPEG scan header or the first
// PNG data chunk's header.
qsizetype dataStart(const QByteArray &file)
{
    // The start-of-scan marker.
    const qsizetype sos = file.indexOf("\xFF\xDA");
    if (file.startsWith("\xFF\xD8") && sos > 0)
        return sos + 2 + qFromBigEndian<quint16>(file.constData() + sos + 2);
    const qsizetype idat = file.indexOf("IDAT");
    // After the 4-byte "IDAT" type comes the first data byte of the first data chunk; any other
    // file gives -1, which the test asserts against.
    return idat > 0 ? idat + 4 : -1;
}

// Whole: the same picture as the intact file; Damaged: a full-size picture marked damaged;
// Refused: no picture, refused as damaged.
enum class Expect { Whole, Damaged, Refused };

struct CutCase {
    const char *name;
    const char *ext;
    bool progressive;
    // Builds the cut file from the whole encoded bytes.
    QByteArray (*cut)(const QByteArray &file);
    Expect expect;
};

// Lets googletest print a parameter by its name.
void PrintTo(const CutCase &c, std::ostream *os) { *os << c.name; }

// Cutting only the trailer (a JPEG's 2-byte end marker, a PNG's 12-byte end chunk of length, type
// and CRC) keeps every pixel, so those cases expect Whole.
const CutCase kCutCases[] = {
    {"JpegCutInHalf", "jpg", false, [](const QByteArray &f) { return f.left(f.size() / 2); }, Expect::Damaged},
    {"JpegWithoutEndMarker", "jpg", false, [](const QByteArray &f) { return f.left(f.size() - 2); }, Expect::Whole},
    {"JpegCutAfterItsHeader", "jpg", false, [](const QByteArray &f) { return f.left(dataStart(f) + 16); },
     Expect::Refused},
    {"JpegCutInsideItsHeader", "jpg", false, [](const QByteArray &f) { return f.left(dataStart(f) - 40); },
     Expect::Refused},
    {"ProgressiveJpegCutInHalf", "jpg", true, [](const QByteArray &f) { return f.left(f.size() / 2); },
     Expect::Damaged},
    {"ProgressiveJpegCutAfterItsHeader", "jpg", true, [](const QByteArray &f) { return f.left(dataStart(f) + 16); },
     Expect::Refused},
    {"PngCutInHalf", "png", false, [](const QByteArray &f) { return f.left(f.size() / 2); }, Expect::Damaged},
    {"PngWithoutEndChunk", "png", false, [](const QByteArray &f) { return f.left(f.size() - 12); }, Expect::Whole},
    {"PngCutAfterItsHeader", "png", false, [](const QByteArray &f) { return f.left(dataStart(f) + 16); },
     Expect::Refused},
    {"JpegNamedPngCutInHalf", "png", false, [](const QByteArray &f) { return f.left(f.size() / 2); },
     Expect::Damaged},
};

class CutShort : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutShort, SaysWhatCouldBeRead)
{
    const CutCase &c = GetParam();
    const QImage picture = noise({256, 256});
    // The case's name picks the encoder, not its extension, so JpegNamedPngCutInHalf writes JPEG
    // bytes under a .png name.
    const bool jpeg = QByteArray(c.name).contains("Jpeg");
    const QByteArray whole = encoded(picture, jpeg ? "jpeg" : "png", c.progressive);
    ASSERT_GT(dataStart(whole), 0);
    QTemporaryDir dir;
    const QString intactPath = dir.filePath(QStringLiteral("intact.") + c.ext);
    const QString path = dir.filePath(QStringLiteral("cut.") + c.ext);
    ASSERT_TRUE(writeBytes(intactPath, whole));
    ASSERT_TRUE(writeBytes(path, c.cut(whole)));
    const DecodeResult intact = decodeFile(intactPath);
    // The uncut file is the reference; it must decode whole and unmarked, or the comparisons below
    // would mean nothing.
    ASSERT_TRUE(intact.ok() && !intact.damaged) << intact.error.toStdString();

    const DecodeResult r = decodeFile(path);
    // Both are decoded before the switch, so every branch looks at the same file.
    const DecodeResult thumb = decodeThumbnail(path, {64, 64});
    switch (c.expect) {
    case Expect::Whole:
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_FALSE(r.damaged);
        EXPECT_TRUE(r.warning.isEmpty());
        // The missing trailer must change no pixel.
        EXPECT_EQ(r.image, intact.image);
        EXPECT_TRUE(thumb.ok() && !thumb.damaged);
        break;
    case Expect::Damaged: {
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_TRUE(r.damaged);
        // The warning is exactly the shared constant's text.
        EXPECT_EQ(r.warning, QString::fromLatin1(kDamagedWarning));
        ASSERT_EQ(r.image.size(), picture.size());
        // A progressive file's early scans cover every row at low quality, so the rows before the
        // cut are not exact and the row check is skipped.
        if (!c.progressive) {
            // The rows before the cut are those of the whole file; the rest is grey.
            EXPECT_EQ(r.image.copy(0, 0, 256, 64), intact.image.copy(0, 0, 256, 64));
            // Columns 0, 51, 102, 153, 204 and 255 of row 250, well past the cut, must be the mid
            // grey 128 that stands in for rows never read.
            for (int x = 0; x < 256; x += 51)
                EXPECT_EQ(r.image.pixel(x, 250), qRgb(128, 128, 128)) << "column " << x;
        }
        EXPECT_TRUE(thumb.ok() && thumb.damaged) << thumb.error.toStdString();
        break;
    }
    case Expect::Refused:
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.image.isNull());
        // Nothing of the picture could be read: refused as damaged, not for its size.
        EXPECT_TRUE(r.refusedAsDamaged()) << r.error.toStdString();
        EXPECT_FALSE(r.refusedForSize());
        EXPECT_TRUE(thumb.refusedAsDamaged()) << thumb.error.toStdString();
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Codec, CutShort, ::testing::ValuesIn(kCutCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Corrupt data inside an otherwise whole JPEG is damage too.
TEST(CodecDamage, CorruptJpegDataIsReported)
{
    // Noise gives a long scan to spoil in its middle.
    QByteArray file = encoded(noise({256, 256}), "jpeg");
    const qsizetype start = dataStart(file);
    // 64 bytes starting halfway through the scan data, counted from dataStart so the headers stay
    // intact.
    for (qsizetype i = start + (file.size() - start) / 2; i < start + (file.size() - start) / 2 + 64; ++i)
        file[i] = char(0xFF); // runs of 0xFF are never valid entropy-coded data
    QTemporaryDir dir;
    const QString path = dir.filePath("corrupt.jpg");
    ASSERT_TRUE(writeBytes(path, file));
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // The decoder still gives a picture but marks it damaged.
    EXPECT_TRUE(r.damaged);
}

// ---------------------------------------------------------------------------
// Writing.

struct WriteCase {
    const char *ext;
    int tolerance;   // per channel at the quadrant centres
    bool keepsAlpha; // transparency survives the round trip
};

void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.ext; }

// Lossless formats must come back exactly; JPEG has 40, GIF and ICNS 8; JPEG, BMP and WMF do not
// keep alpha.
const WriteCase kWriteCases[] = {
    {"JPG", 40, false}, {"JPE", 40, false}, {"JPEG", 40, false}, {"JP2", 0, true},  {"J2K", 0, true},
    {"TIFF", 0, true},  {"TIF", 0, true},   {"BMP", 0, false},   {"ICO", 0, true},  {"TGA", 0, true},
    {"PSD", 0, true},   {"PNG", 0, true},   {"GIF", 8, true},    {"WMF", 0, false}, {"HDP", 0, true},
    {"JXR", 0, true},   {"WDP", 0, true},   {"ICNS", 8, true},
};

class WriteEveryExtension : public ::testing::TestWithParam<WriteCase> {
protected:
    // The extension in upper case, as listed; paths use it in lower case.
    QString ext() const { return QString::fromLatin1(GetParam().ext); }
};

TEST_P(WriteEveryExtension, RoundTripKeepsSizeAndPixels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("round." + ext().toLower());
    QString error;
    // The extension alone picks the writer.
    ASSERT_TRUE(encodeFile(quadrants({64, 48}), path, &error)) << error.toStdString();
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.format, formatForExtension(ext()));
    if (ext() == "ICNS") {
        // ICNS holds squares: the picture sits centred on a 64 x 64 square.
        ASSERT_EQ(r.image.size(), QSize(64, 64));
        // A 64 x 48 picture centred on 64 x 64 sits (64 - 48) / 2 = 8 rows down, so the probes run
        // on that 48-row band.
        EXPECT_TRUE(colorsMatch(r.image.copy(0, 8, 64, 48), kQuadrantProbes, GetParam().tolerance));
    } else {
        ASSERT_EQ(r.image.size(), QSize(64, 48));
        EXPECT_TRUE(colorsMatch(r.image, kQuadrantProbes, GetParam().tolerance));
    }
    // Only the finished file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"round." + ext().toLower()});
}

TEST_P(WriteEveryExtension, TransparencyIsKeptOrFlattenedToWhite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("alpha." + ext().toLower());
    QString error;
    ASSERT_TRUE(encodeFile(quadrants({64, 64}, true), path, &error)) << error.toStdString();
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // In a 64 x 64 picture, (48, 48) lies in the transparent bottom-right quadrant and (16, 16) in
    // the red one.
    const QColor corner = r.image.pixelColor(r.image.width() * 3 / 4, r.image.height() * 3 / 4);
    const QColor opaque = r.image.pixelColor(r.image.width() / 4, r.image.height() / 4);
    EXPECT_GT(opaque.alpha(), 250);
    if (GetParam().keepsAlpha) {
        // Kept alpha means nearly zero in the transparent quadrant.
        EXPECT_LT(corner.alpha(), 5);
    } else {
        EXPECT_GT(corner.alpha(), 250);
        // Formats without alpha must flatten onto white, each channel above 215.
        EXPECT_GT(qMin(corner.red(), qMin(corner.green(), corner.blue())), 215) << "transparent parts become white";
    }
}

// The files we write open in other programs too.
TEST_P(WriteEveryExtension, OtherProgramsReadWhatWeWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shared." + ext().toLower());
    ASSERT_TRUE(encodeFile(quadrants({64, 48}), path));
    const Format format = formatForExtension(ext());
    QString output;
    // JPEG XR is checked with JxrDecApp, ICNS with Pillow, every other format with ImageMagick's
    // identify.
    if (format == Format::Jxr) {
        const QString dec = findTool("JxrDecApp");
        if (dec.isEmpty())
            GTEST_SKIP() << "JxrDecApp missing";
        const QString copy = dir.filePath("shared.jxr"), bmp = dir.filePath("back.bmp");
        // The decoder is always given a .jxr name; for the JXR case the written file already has
        // it, so no copy is made.
        if (path != copy)
            QFile::copy(path, copy);
        ASSERT_TRUE(runTool(dec, {"-i", copy, "-o", bmp}, &output)) << output.toStdString();
        const QImage back(bmp);
        EXPECT_EQ(back.size(), QSize(64, 48));
        // The decoder's BMP must match the quadrants exactly.
        EXPECT_TRUE(colorsMatch(back, kQuadrantProbes, 0));
        return;
    }
    if (format == Format::Icns) {
        const QString script = QStringLiteral("import sys\nfrom PIL import Image\nprint(Image.open(sys.argv[1]).size)\n");
        ASSERT_TRUE(runTool("/usr/bin/python3", {"-c", script, path}, &output)) << output.toStdString();
        // Pillow prints the size as a tuple; ICNS stores 64 x 64.
        EXPECT_EQ(output.trimmed(), "(64, 64)");
        return;
    }
    const QString identify = findTool("identify-im6.q16");
    if (identify.isEmpty())
        GTEST_SKIP() << "ImageMagick missing";
    // One line of width and height per picture; only the first line is compared.
    QStringList args = {"-format", "%w %h\\n"};
    if (format == Format::Wmf)
        args = QStringList{"-density", "96"} + args;
    ASSERT_TRUE(runTool(identify, args + QStringList{path}, &output)) << output.toStdString();
    EXPECT_EQ(output.split('\n').first().trimmed(), "64 48");
}

INSTANTIATE_TEST_SUITE_P(Codec, WriteEveryExtension, ::testing::ValuesIn(kWriteCases),
                         [](const auto &info) { return std::string(info.param.ext); });

TEST(CodecWriting, FailedWriteLeavesTheOldFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.wmf");
    ASSERT_TRUE(writeBytes(path, "old contents"));
    QString error;
    // WMF coordinates are 16-bit: this picture cannot be written.
    EXPECT_FALSE(encodeFile(QImage(40000, 2, QImage::Format_RGB32), path, &error));
    EXPECT_FALSE(error.isEmpty());
    // The old bytes survive and no temporary file is left beside them.
    EXPECT_EQ(readBytes(path), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.wmf"});
}

// A save onto a full disk said "cannot write the file: Unknown error".
TEST(CodecWriting, TheSystemsReasonIsGivenWhenTheDiskRefuses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.png");
    ASSERT_TRUE(writeBytes(path, "old contents"));
    QString error;
    {
        // The limit holds only inside this block, so the checks below run without it.
        const orvane::testing::FileSizeLimit limit(8192);
        EXPECT_FALSE(encodeFile(orvane::testing::IncompressiblePicture(200), path, &error));
    }
    // The message must carry the system's text for EFBIG, not a generic one.
    EXPECT_EQ(error, "cannot write the file: " + QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(readBytes(path), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.png"});
    EXPECT_FALSE(encodeFile(quadrants(), dir.filePath("missing-folder/picture.png"), &error));
    // A missing folder must give the system's text for ENOENT.
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << error.toStdString();
}

TEST(CodecWriting, UnknownExtensionsAndNullPicturesAreRefused)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(encodeFile(quadrants(), dir.filePath("picture.xyz"), &error));
    // The refusal names the extension in upper case.
    EXPECT_TRUE(error.contains("XYZ"));
    // A name without an extension gives no writer to pick.
    EXPECT_FALSE(encodeFile(quadrants(), dir.filePath("picture"), &error));
    EXPECT_FALSE(encodeFile(QImage(), dir.filePath("picture.png"), &error));
    EXPECT_FALSE(encodeFile(quadrants(), dir.filePath("missing-folder/picture.png"), &error));
    // None of the refused writes leaves a file.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(CodecWriting, ReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("replace.png");
    ASSERT_TRUE(encodeFile(quadrants({10, 10}), path));
    ASSERT_TRUE(encodeFile(quadrants({30, 20}), path));
    // The second write replaces the first, so the larger size is read back.
    EXPECT_EQ(decodeFile(path).image.size(), QSize(30, 20));
}

TEST(CodecWriting, IconsLargerThanTheFormatAllowsAreScaledDown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.ico");
    ASSERT_TRUE(encodeFile(quadrants({600, 300}), path));
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok());
    // 600 x 300 comes back as 256 x 128, its ratio kept.
    EXPECT_EQ(r.image.size(), QSize(256, 128));
    EXPECT_TRUE(colorsMatch(r.image, kQuadrantProbes, 10));
}

// ---------------------------------------------------------------------------
// EXIF orientation.

class Orientation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture is made with Pillow through python3; without it every orientation test is
        // skipped.
        if (!QFile::exists("/usr/bin/python3"))
            GTEST_SKIP() << "Pillow missing";
        // 40 x 20, blue in the 10 left columns, red elsewhere, tagged
        // orientation 6 (shown turned 90 degrees clockwise).
        const QString script = QStringLiteral(
            "import sys\nfrom PIL import Image\n"
            "im = Image.new('RGB', (400, 200), (255, 0, 0))\n"
            "im.paste((0, 0, 255), (0, 0, 100, 200))\n"
            "e = Image.Exif()\ne[0x0112] = 6\n"
            "im.save(sys.argv[1], exif=e.tobytes())\n");
        // Made for each test in the fixture's own temporary folder.
        path = dir.filePath("turned.jpg");
        QString output;
        ASSERT_TRUE(runTool("/usr/bin/python3", {"-c", script, path}, &output)) << output.toStdString();
    }
    // Upright: 200 x 400 with the blue band along the top.
    ::testing::AssertionResult upright(const QImage &image, int tolerance = 40)
    {
        // Upright means twice as tall as wide, as 200 x 400 is.
        if (image.width() * 2 != image.height())
            return ::testing::AssertionFailure() << "size " << image.width() << "x" << image.height();
        // 0.1 of the height is row 40, inside the blue band of the top 100 rows; 0.8 is row 320,
        // in the red.
        return colorsMatch(image, {{0.5, 0.1, kBlue}, {0.5, 0.8, kRed}}, tolerance);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(Orientation, JpegOrientationIsApplied)
{
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // Orientation 6 is applied: the stored 400 x 200 comes back as 200 x 400.
    EXPECT_EQ(r.image.size(), QSize(200, 400));
    EXPECT_TRUE(upright(r.image));
    // readInfo reports the upright size too, while the EXIF reader gives the tag as stored.
    EXPECT_EQ(readInfo(path).size, QSize(200, 400));
    EXPECT_EQ(readExifThumbnail(path).orientation, 6);
}

TEST_F(Orientation, ThumbnailIsUprightToo)
{
    const DecodeResult r = decodeThumbnail(path, {64, 64});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // 200 x 400 fitted into 64 x 64 is 32 x 64.
    EXPECT_EQ(r.image.size(), QSize(32, 64));
    EXPECT_TRUE(upright(r.image));
}

TEST_F(Orientation, RewrittenPictureIsStoredUprightWithoutTag)
{
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok());
    const QString again = dir.filePath("again.jpg");
    // The upright pixels are written out again.
    ASSERT_TRUE(encodeFile(r.image, again));
    // The rewritten file carries orientation 1, so no reader turns it a second time.
    EXPECT_EQ(readExifThumbnail(again).orientation, 1);
    const DecodeResult back = decodeFile(again);
    ASSERT_TRUE(back.ok());
    // A second lossy encoding, hence the looser tolerance of 60.
    EXPECT_TRUE(upright(back.image, 60));
}

// ---------------------------------------------------------------------------
// Thumbnails and the embedded EXIF thumbnail.

TEST(CodecThumbnail, JpegThumbnailUsesScaledDecoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.jpg");
    ASSERT_TRUE(encodeFile(quadrants({1600, 1200}), path));
    const DecodeResult r = decodeThumbnail(path, {128, 128});
    ASSERT_TRUE(r.ok());
    // 1600 x 1200 fitted into 128 x 128 gives 128 x 96.
    EXPECT_EQ(r.image.size(), QSize(128, 96));
    // originalSize keeps the file's own size.
    EXPECT_EQ(r.originalSize, QSize(1600, 1200));
    EXPECT_TRUE(colorsMatch(r.image, kQuadrantProbes, 40));
}

TEST(CodecThumbnail, SmallPicturesAreNotEnlarged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("small.png");
    ASSERT_TRUE(encodeFile(quadrants({40, 30}), path));
    // A picture smaller than the box keeps its size.
    EXPECT_EQ(decodeThumbnail(path, {128, 128}).image.size(), QSize(40, 30));
}

TEST(CodecThumbnail, Jpeg2000ThumbnailUsesReducedResolution)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.jp2");
    ASSERT_TRUE(encodeFile(quadrants({1024, 768}), path));
    const DecodeResult r = decodeThumbnail(path, {100, 100});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // 1024 x 768 fitted into 100 x 100 gives 100 x 75.
    EXPECT_EQ(r.image.size(), QSize(100, 75));
    EXPECT_EQ(r.originalSize, QSize(1024, 768));
    EXPECT_TRUE(colorsMatch(r.image, kQuadrantProbes, 10));
}

// Builds a JPEG whose APP1 EXIF block carries orientation and a thumbnail.
QByteArray jpegWithExifThumbnail(const QImage &main, const QImage &thumb, quint16 orientation)
{
    QByteArray mainJpeg, thumbJpeg;
    {
        QBuffer b(&mainJpeg);
        b.open(QIODevice::WriteOnly);
        main.save(&b, "JPEG");
    }
    {
        QBuffer b(&thumbJpeg);
        b.open(QIODevice::WriteOnly);
        thumb.save(&b, "JPEG");
    }
    // A 12-byte entry: tag, type, count and a 4-byte value field; a type 3 value is 16 bits, takes
    // the first two bytes and is padded with zeros.
    auto entry = [](quint16 tag, quint16 type, quint32 count, quint32 value) {
        QByteArray e = le16(tag) + le16(type) + le32(count);
        e += type == 3 ? le16(quint16(value)) + le16(0) : le32(value);
        return e;
    };
    QByteArray tiff("II*\0", 4);
    tiff += le32(8);
    // IFD0 at 8: one entry (orientation), next IFD at 8 + 2 + 12 + 4 = 26.
    tiff += le16(1) + entry(0x0112, 3, 1, orientation) + le32(26);
    // IFD1 at 26: compression, offset, length; thumbnail after it.
    const quint32 thumbAt = 26 + 2 + 3 * 12 + 4;
    // Compression 6 marks a JPEG thumbnail; 0x0201 and 0x0202 give its offset and its length.
    tiff += le16(3) + entry(0x0103, 3, 1, 6) + entry(0x0201, 4, 1, thumbAt)
            + entry(0x0202, 4, 1, quint32(thumbJpeg.size())) + le32(0);
    tiff += thumbJpeg;
    // The APP1 payload is the "Exif" name with two zero bytes, then the TIFF block.
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    QByteArray length(2, '\0');
    // The segment length counts its own two bytes and the payload, not the marker.
    qToBigEndian<quint16>(quint16(app1.size() + 2), length.data());
    segment += length + app1;
    // The segment goes right after the 2-byte start-of-image marker.
    return mainJpeg.left(2) + segment + mainJpeg.mid(2);
}

TEST(CodecExif, EmbeddedThumbnailIsFound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("camera.jpg");
    QImage thumb(160, 120, QImage::Format_RGB32);
    thumb.fill(kGreen);
    ASSERT_TRUE(writeBytes(path, jpegWithExifThumbnail(quadrants({640, 480}), thumb, 3)));
    const ExifThumbnail exif = readExifThumbnail(path);
    ASSERT_TRUE(exif.found());
    EXPECT_EQ(exif.orientation, 3);
    // The thumbnail bytes must form a whole JPEG of their own.
    const QImage decoded = QImage::fromData(exif.jpeg, "JPEG");
    EXPECT_EQ(decoded.size(), QSize(160, 120));
    // The main picture still decodes, turned by 180 degrees.
    const DecodeResult r = decodeFile(path);
    ASSERT_TRUE(r.ok());
    // Turned 180 degrees, red moves to the bottom-right and yellow to the top-left.
    EXPECT_TRUE(colorsMatch(r.image, {{0.75, 0.75, kRed}, {0.25, 0.25, kYellow}}, 40));
}

TEST(CodecExif, DamagedExifBlocksAreIgnored)
{
    QTemporaryDir dir;
    QImage thumb(160, 120, QImage::Format_RGB32);
    thumb.fill(kGreen);
    const QByteArray good = jpegWithExifThumbnail(quadrants({64, 48}), thumb, 6);
    // The offsets below are counted from the TIFF header's "II*".
    const qsizetype tiffAt = good.indexOf("II*");
    ASSERT_GT(tiffAt, 0);
    // Each case patches one field the builder laid out: +4 the first directory's offset, +8 its
    // entry count, +60 the thumbnail length's value in IFD1 (26 + 2 + 24 + 8), +22 the first
    // directory's next pointer (8 + 2 + 12), and byte 4 of the file, the APP1 length, set to 1.
    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"IFD0 offset past the end", patched(good, tiffAt + 4, le32(0x7FFFFFF0))},
        {"IFD entry count too large", patched(good, tiffAt + 8, le16(0xFFFF))},
        {"thumbnail length past the end", patched(good, tiffAt + 26 + 2 + 24 + 8, le32(0x00FFFFFF))},
        {"IFD1 points back at IFD0", patched(good, tiffAt + 22, le32(8))},
        {"segment length cut short", patched(good, 4, QByteArray("\x00\x01", 2))},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath("bad.jpg");
        ASSERT_TRUE(writeBytes(path, bytes));
        const ExifThumbnail exif = readExifThumbnail(path);
        // Nothing is required beyond returning; a thumbnail that is found must at least start with
        // a JPEG start-of-image marker.
        if (exif.found()) {
            EXPECT_TRUE(exif.jpeg.startsWith("\xFF\xD8"));
        }
    }
}

// ---------------------------------------------------------------------------
// Worker threads.

TEST(CodecThreads, ParallelDecodesAgree)
{
    QStringList paths;
    for (const ReadCase &c : kReadCases) {
        // Fixtures are made here on the main thread, before any worker runs.
        const QString p = Fixtures::get().file(c);
#if defined(__SANITIZE_ADDRESS__)
        // JPEG XR decodes in a forked child. GCC 12's AddressSanitizer does
        // not lock its allocator across fork(), so a child forked while
        // another thread allocates can hang on the allocator's lock until
        // the time limit ends it. The plain C library's allocator is safe
        // across fork(); the parallel JPEG XR case runs in the normal build.
        if (p.endsWith(QLatin1String(".jxr")))
            continue;
#endif
        // Missing makers are left out here rather than failed.
        if (!p.isEmpty())
            paths << p;
    }
    ASSERT_FALSE(paths.isEmpty());
    QStringList many;
    // Six copies of every fixture give the thread pool enough work to decode the same file on
    // several threads at once.
    for (int i = 0; i < 6; ++i)
        many += paths;
    const QList<QSize> sizes = QtConcurrent::blockingMapped(many, [](const QString &p) {
        // Odd-length paths take the full decode and even-length ones the thumbnail, so both routes
        // run side by side; either way the size returned comes from a full decode.
        const DecodeResult r = (p.size() % 2) ? decodeFile(p) : decodeThumbnail(p, {16, 16});
        return r.ok() ? decodeFile(p).image.size() : QSize();
    });
    // Every parallel result must equal a decode of the same file done alone on the main thread.
    for (int i = 0; i < many.size(); ++i)
        EXPECT_EQ(sizes[i], decodeFile(many[i]).image.size()) << many[i].toStdString();
}

} // namespace
