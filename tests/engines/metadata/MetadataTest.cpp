// The metadata engine: what every writing path keeps of a photo's metadata
// in every written format (read back by exiftool), the summary of a photo,
// caption and keywords written back, lossless JPEG turns against jpegtran,
// and pictures with a colour profile shown in sRGB.
#include "../codec/DngFixture.h"
#include "LookupTableProfiles.h"
#include "PixelCompare.h"
#include "engines/batch/BatchFiles.h"
#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"
#include "engines/metadata/LosslessJpeg.h"
#include "engines/metadata/Metadata.h"
#include "engines/packages/Packages.h"
#include "engines/thumbs/ThumbnailLoader.h"
#include "engines/video/ShowFrames.h"

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

using namespace orvane;
using namespace orvane::metadata;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs a program and returns its standard output (empty when it failed).
QByteArray run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QByteArray();
    if (exitCode)
        *exitCode = p.exitCode();
    return p.readAllStandardOutput();
}

bool have(const char *program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

// exiftool's reading of files: one object per file, by file name.
std::map<QString, QJsonObject> exiftool(const QStringList &files)
{
    std::map<QString, QJsonObject> out;
    const QJsonArray all = QJsonDocument::fromJson(run("exiftool", QStringList{"-j", "-n"} + files)).array();
    for (const QJsonValue &v : all) {
        const QJsonObject o = v.toObject();
        out[o.value("SourceFile").toString()] = o;
    }
    return out;
}

QJsonObject exiftool(const QString &file) { return exiftool(QStringList{file})[file]; }

// A picture whose pixels show which way up they are: a gradient across, a
// second one down, a red corner at the top left.
QImage testPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(40 + 200 * x / size.width(), 30 + 200 * y / size.height(), 120));
    for (int y = 0; y < qMin(6, size.height()); ++y)
        for (int x = 0; x < qMin(6, size.width()); ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

QString adobeRgbProfile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("adobe.icc");
    EXPECT_TRUE(writeBytes(path, QColorSpace(QColorSpace::AdobeRgb).iccProfile()));
    return path;
}

// The photo of the tests: a 64 x 48 JPEG stored sideways (Orientation 6,
// shown 48 x 64) with a date, a camera, a position, keywords, a caption, an
// Adobe RGB profile and an embedded thumbnail, as a camera and a
// cataloguing program leave it.
QString makePhoto(const QTemporaryDir &dir, const QString &name = "photo.jpg")
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(testPicture({64, 48}).save(path, "JPEG", 95));
    const QString thumb = dir.filePath("thumb-src.jpg");
    EXPECT_TRUE(testPicture({16, 12}).save(thumb, "JPEG"));
    int code = -1;
    run("exiftool", {"-q", "-overwrite_original", "-DateTimeOriginal=2025:06:01 12:34:56", "-Make=Canon",
                     "-Model=Canon EOS 5D", "-LensModel=EF 50mm f/1.8", "-ExposureTime=0.004", "-FNumber=2.8",
                     "-ISO=200", "-FocalLength=50", "-GPSLatitude=48.8566", "-GPSLatitudeRef=N",
                     "-GPSLongitude=2.3522", "-GPSLongitudeRef=W", "-XMP-dc:Subject=holiday",
                     "-XMP-dc:Subject=paris", "-IPTC:Caption-Abstract=At the river", "-Orientation#=6",
                     "-ExifImageWidth=64", "-ExifImageHeight=48", "-ThumbnailImage<=" + thumb,
                     "-ICC_Profile<=" + adobeRgbProfile(dir), path},
        &code);
    EXPECT_EQ(code, 0);
    return path;
}

} // namespace

// ---------------------------------------------------------------- every writing path, every format

namespace {

struct Format {
    const char *ext;
    bool iptc; // the format holds IPTC (exiv2 writes none into WebP)
    // The metadata can be added to the file once it is encoded (exiv2, or
    // JPEG XL's boxes); AVIF and HEIC only take it from their encoders.
    bool afterEncoding = true;
    // exiftool reads the colour profile (JPEG XL keeps it in the codestream).
    bool profileSeen = true;
};

const Format kFormats[] = {{"jpg", true},         {"png", true},          {"tif", true},
                           {"webp", false},       {"avif", false, false}, {"heic", false, false},
                           {"jxl", false, true, false}};

bool codecWrites(const QString &ext) { return codec::writableExtensions().contains(ext.toUpper()); }

// A file name extension of the formats these tests write.
QString extensionOf(codec::Format format)
{
    switch (format) {
    case codec::Format::Jpeg: return "jpg";
    case codec::Format::Png: return "png";
    case codec::Format::Avif: return "avif";
    case codec::Format::Heif: return "heic";
    case codec::Format::JpegXl: return "jxl";
    default: return "bin";
    }
}

// Encodes a picture for a format (WebP through Qt's plugin while the codec
// layer has no WebP writer of its own).
bool encodeFor(const QImage &picture, const QString &path, QString *error)
{
    if (codecWrites(QFileInfo(path).suffix()))
        return codec::encodeFile(picture, path, error);
    return picture.save(path, QFileInfo(path).suffix().toUpper().toLatin1().constData());
}

// The writing paths: each makes `out` from the photo `in`.
struct WritingPath {
    const char *name;
    std::function<bool(const QString &in, const QString &out, QString *why)> write;
    bool needsCodecWriter; // skipped for formats the codec layer does not write yet
    bool encodes;          // the path encodes the picture itself (every format)
};

QString toolPath() { return QStringLiteral(ORVANE_TOOL_PATH); }

const WritingPath kPaths[] = {
    {"engine: encode, then copyMetadata",
     [](const QString &in, const QString &out, QString *why) {
         const codec::DecodeResult d = codec::decodeFile(in);
         if (!d.ok() || !encodeFor(d.image, out, why))
             return false;
         CopyOptions o;
         o.orientationReset = true;
         o.newSize = d.image.size();
         const CopyResult r = copyMetadata(in, out, o);
         *why = r.error;
         return r.ok;
     },
     false, false},
    {"engine: save over the source (snapshot read first)",
     [](const QString &in, const QString &out, QString *why) {
         // The Edit tab's save over the picture's own file: the metadata is
         // read before the file is replaced.
         if (!QFile::copy(in, out + ".src"))
             return false;
         const Snapshot before = Snapshot::read(out + ".src");
         const codec::DecodeResult d = codec::decodeFile(out + ".src");
         QFile::remove(out + ".src");
         if (!d.ok() || !encodeFor(d.image, out, why))
             return false;
         CopyOptions o;
         o.orientationReset = true;
         o.newSize = d.image.size();
         return writeBytes(out, before.applyTo(bytesOf(out), o));
     },
     false, false},
    {"edit: save as (snapshot encodes)",
     [](const QString &in, const QString &out, QString *why) {
         const Snapshot before = Snapshot::read(in);
         const codec::DecodeResult d = codec::decodeFile(in);
         if (!d.ok())
             return false;
         CopyOptions o;
         o.orientationReset = true;
         o.newSize = d.image.size();
         CopyResult r;
         const QByteArray bytes = before.encode(d.image, codec::formatForExtension(QFileInfo(out).suffix().toUpper()),
                                                {}, o, &r, why);
         return !bytes.isEmpty() && writeBytes(out, bytes);
     },
     true, true},
    {"batch: an adjusted copy",
     [](const QString &in, const QString &out, QString *why) {
         batch::Adjustments brighter;
         brighter.brightness = true;
         brighter.brightnessValue = 0.1;
         return batch::writeBatchFile({in, out}, brighter, why);
     },
     true, true},
    {"orvane-tool image convert",
     [](const QString &in, const QString &out, QString *why) {
         int code = -1;
         run(toolPath(), {"image", "convert", in, out}, &code);
         *why = QStringLiteral("exit code %1").arg(code);
         return code == 0;
     },
     true, true},
};

} // namespace

TEST(MetadataPaths, EveryWritingPathKeepsTheTagsTheFormatHoldsTurnsUprightAndDropsTheThumbnail)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool (libimage-exiftool-perl) is not installed";
    QTemporaryDir dir;
    const QString photo = makePhoto(dir);
    const QJsonObject source = exiftool(photo);
    ASSERT_EQ(source.value("Orientation").toInt(), 6);
    ASSERT_FALSE(source.value("ProfileDescription").toString().isEmpty());
    ASSERT_TRUE(source.contains("ThumbnailImage"));

    struct Written {
        QString path, row;
        Format format;
    };
    std::vector<Written> written;
    int pathIndex = 0;
    for (const WritingPath &p : kPaths) {
        ++pathIndex;
        for (const Format &f : kFormats) {
            if (p.needsCodecWriter && !codecWrites(f.ext))
                continue; // this path writes only what the codec layer writes
            if (!p.encodes && !f.afterEncoding)
                continue; // AVIF and HEIC files already written say what they left out (test below)
            const QString out = dir.filePath(QStringLiteral("out%1.%2").arg(pathIndex).arg(f.ext));
            QString why;
            const QString row = QStringLiteral("%1 -> %2").arg(p.name, f.ext);
            EXPECT_TRUE(p.write(photo, out, &why)) << row.toStdString() << ": " << why.toStdString();
            written.push_back({out, row, f});
        }
    }
    QStringList files;
    for (const Written &w : written)
        files << w.path;
    const auto read = exiftool(files);
    for (const Written &w : written) {
        SCOPED_TRACE(w.row.toStdString());
        const QJsonObject t = read.at(w.path);
        EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
        EXPECT_EQ(t.value("Make").toString(), "Canon");
        EXPECT_EQ(t.value("Model").toString(), "Canon EOS 5D");
        EXPECT_NEAR(t.value("GPSLatitude").toDouble(), 48.8566, 1e-4);
        EXPECT_NEAR(t.value("GPSLongitude").toDouble(), -2.3522, 1e-4);
        EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris"}));
        if (w.format.iptc) {
            EXPECT_EQ(t.value("Caption-Abstract").toString(), "At the river");
        }
        if (w.format.profileSeen) {
            EXPECT_EQ(t.value("ProfileDescription").toString(), source.value("ProfileDescription").toString());
        }
        // Turned upright: the pixels stand, the tags say so.
        EXPECT_EQ(t.value("Orientation").toInt(), 1);
        EXPECT_EQ(t.value("ImageWidth").toInt(), 48);
        EXPECT_EQ(t.value("ImageHeight").toInt(), 64);
        EXPECT_EQ(t.value("ExifImageWidth").toInt(), 48);
        EXPECT_EQ(t.value("ExifImageHeight").toInt(), 64);
        EXPECT_FALSE(t.contains("ThumbnailImage")) << "the old embedded thumbnail is gone";
        // The pixels are the upright photo (the red corner at the top left).
        const codec::DecodeResult d = codec::decodeFile(w.path);
        if (d.ok()) {
            EXPECT_EQ(d.image.size(), QSize(48, 64));
            EXPECT_GT(qRed(d.image.pixel(46, 1)), 200); // the stored top left, turned to the top right
        }
    }
}

TEST(MetadataPaths, AFormatThatHoldsNoMetadataIsStillWrittenAndTheResultSaysWhat)
{
    QTemporaryDir dir;
    const QString photo = makePhoto(dir);
    const QString bmp = dir.filePath("out.bmp");
    ASSERT_TRUE(codec::encodeFile(codec::decodeFile(photo).image, bmp));
    const QByteArray before = bytesOf(bmp);
    const CopyResult r = copyMetadata(photo, bmp, {});
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.kept.isEmpty());
    EXPECT_TRUE(r.notHeld.contains("EXIF") || r.notHeld.isEmpty()) << r.notHeld.join(',').toStdString();
    EXPECT_EQ(bytesOf(bmp), before);

    // A source that is no picture, or missing, leaves the target alone.
    const QString text = dir.filePath("notes.jpg");
    ASSERT_TRUE(writeBytes(text, "just some words"));
    const QString jpg = dir.filePath("plain.jpg");
    ASSERT_TRUE(codec::encodeFile(testPicture({32, 32}), jpg));
    const QByteArray plain = bytesOf(jpg);
    EXPECT_TRUE(copyMetadata(text, jpg, {}).ok);
    EXPECT_TRUE(copyMetadata(dir.filePath("missing.jpg"), jpg, {}).ok);
    EXPECT_EQ(bytesOf(jpg), plain);

    // A damaged target is not written over.
    const QString damaged = dir.filePath("damaged.png");
    ASSERT_TRUE(writeBytes(damaged, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x')));
    const QByteArray junk = bytesOf(damaged);
    copyMetadata(photo, damaged, {});
    EXPECT_EQ(bytesOf(damaged), junk);
}

TEST(MetadataPaths, JpegXlCarriesExifAndXmpBoxesAndAvifAndHeicSayWhatTheyLeftOut)
{
    QTemporaryDir dir;
    const QString photo = makePhoto(dir);
    const QImage upright = codec::decodeFile(photo).image;
    CopyOptions o;
    o.orientationReset = true;
    o.newSize = upright.size();
    o.icc = IccPolicy::Srgb;
    struct Case {
        const char *ext;
        bool holdsExifAndXmp;
    };
    for (const Case &c : {Case{"jxl", true}, Case{"avif", false}, Case{"heic", false}}) {
        SCOPED_TRACE(c.ext);
        if (!codecWrites(c.ext))
            continue;
        const QString out = dir.filePath(QStringLiteral("out.%1").arg(c.ext));
        QString why;
        ASSERT_TRUE(codec::encodeFile(upright, out, &why)) << why.toStdString();
        const QByteArray bare = bytesOf(out);
        const CopyResult r = copyMetadata(photo, out, o);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.notHeld.contains("IPTC")) << r.notHeld.join(',').toStdString();
        EXPECT_FALSE(r.note().isEmpty()) << "what was left out is told";
        const QJsonObject t = exiftool(out);
        if (c.holdsExifAndXmp) {
            EXPECT_EQ(r.kept, (QStringList{"EXIF", "XMP"}));
            EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
            EXPECT_EQ(t.value("Model").toString(), "Canon EOS 5D");
            EXPECT_NEAR(t.value("GPSLatitude").toDouble(), 48.8566, 1e-4);
            EXPECT_EQ(t.value("Orientation").toInt(), 1);
            EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris"}));
            EXPECT_FALSE(t.contains("ThumbnailImage")) << "the old thumbnail goes";
            // Still the same picture, and a second copy replaces the boxes.
            EXPECT_EQ(codec::decodeFile(out).image.size(), upright.size());
            ASSERT_TRUE(copyMetadata(photo, out, o).ok);
            const QByteArray twice = bytesOf(out);
            EXPECT_EQ(twice.count("Exif"), 1);
            EXPECT_EQ(codec::decodeFile(out).image, codec::decodeFile(out).image);
        } else {
            EXPECT_TRUE(r.kept.isEmpty());
            EXPECT_TRUE(r.notHeld.contains("EXIF") && r.notHeld.contains("XMP")) << r.notHeld.join(',').toStdString();
            EXPECT_EQ(bytesOf(out), bare) << "the picture is left as encoded";
        }
    }
}

namespace {

// The mean difference of two pictures of one size, per channel, and the
// mean of the signed differences (a colour conversion shows as a bias that
// encoding noise does not give).
struct Difference {
    double meanAbsolute = 256, bias = 256;
};

Difference differenceOf(const QImage &a, const QImage &b)
{
    Difference d;
    if (a.size() != b.size() || a.isNull())
        return d;
    double absolute = 0, signedSum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int diff : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                absolute += std::abs(diff);
                signedSum += diff;
            }
        }
    const double n = 3.0 * a.width() * a.height();
    d.meanAbsolute = absolute / n;
    d.bias = std::abs(signedSum / n);
    return d;
}

} // namespace

namespace {

// The tags of a TIFF file's first directory (little or big endian), by
// number; empty when the file is no TIFF.
std::vector<quint16> firstDirectoryTags(const QByteArray &tiff)
{
    std::vector<quint16> tags;
    if (tiff.size() < 8 || !(tiff.startsWith("II*\0") || tiff.startsWith(QByteArray("MM\0*", 4))))
        return tags;
    const bool little = tiff[0] == 'I';
    auto u16 = [&](qsizetype at) {
        const quint8 a = quint8(tiff[at]), b = quint8(tiff[at + 1]);
        return quint16(little ? a | b << 8 : a << 8 | b);
    };
    auto u32 = [&](qsizetype at) {
        return little ? quint32(u16(at)) | quint32(u16(at + 2)) << 16 : quint32(u16(at)) << 16 | quint32(u16(at + 2));
    };
    const qsizetype ifd = u32(4);
    if (ifd + 2 > tiff.size())
        return tags;
    const int count = u16(ifd);
    for (int i = 0; i < count && ifd + 2 + 12 * (i + 1) <= tiff.size(); ++i)
        tags.push_back(u16(ifd + 2 + 12 * i));
    return tags;
}

// A camera RAW as a photographer's camera and catalogue leave it: a DNG
// stored sideways (Orientation 6, developed 48 x 64) with a preview in IFD 0
// and the mosaic in a SubIFD, the DNG colour tags, a date, a lens, a
// position, keywords, a caption and Camera Raw development settings.
QString makeRawPhoto(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("photo.dng");
    const QImage scene = testPicture({64, 48});
    EXPECT_TRUE(writeBytes(path, dngfixture::makeDng(scene, {{64, 48}, 6, scene})));
    int code = -1;
    run("exiftool", {"-q", "-overwrite_original", "-DateTimeOriginal=2025:06:01 12:34:56",
                     "-LensModel=EF 50mm f/1.8", "-ExposureTime=0.004", "-FNumber=2.8", "-GPSLatitude=48.8566",
                     "-GPSLatitudeRef=N", "-XMP-dc:Subject=holiday", "-XMP-crs:Exposure2012=+1.50",
                     "-IPTC:Caption-Abstract=At the river", path},
        &code);
    EXPECT_EQ(code, 0);
    return path;
}

} // namespace

TEST(MetadataPaths, ACameraRawWrittenInAnotherFormatCarriesThePhotoNotTheRawFile)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool (libimage-exiftool-perl) is not installed";
    QTemporaryDir dir;
    const QString raw = makeRawPhoto(dir);
    const QJsonObject source = exiftool(raw);
    ASSERT_EQ(source.value("Orientation").toInt(), 6);
    ASSERT_TRUE(source.contains("DNGVersion") && source.contains("ColorMatrix1"));
    const codec::DecodeResult developed = codec::decodeFile(raw);
    ASSERT_TRUE(developed.ok()) << developed.error.toStdString();
    ASSERT_EQ(developed.image.size(), QSize(48, 64)) << "developed upright";

    struct Written {
        QString path, row;
    };
    std::vector<Written> written;
    int pathIndex = 0;
    for (const WritingPath &p : kPaths) {
        ++pathIndex;
        if (QString::fromLatin1(p.name).contains("save over the source"))
            continue; // a RAW file is never written over
        for (const char *ext : {"jpg", "tif"}) {
            const QString out = dir.filePath(QStringLiteral("raw%1.%2").arg(pathIndex).arg(ext));
            const QString row = QStringLiteral("%1 -> %2").arg(p.name, ext);
            QString why;
            EXPECT_TRUE(p.write(raw, out, &why)) << row.toStdString() << ": " << why.toStdString();
            written.push_back({out, row});
        }
    }
    QStringList files;
    for (const Written &w : written)
        files << w.path;
    const auto read = exiftool(files);
    for (const Written &w : written) {
        SCOPED_TRACE(w.row.toStdString());
        const QJsonObject t = read.at(w.path);
        // The photo's details travel.
        EXPECT_EQ(t.value("Make").toString(), "Orvane");
        EXPECT_EQ(t.value("Model").toString(), "Test Camera");
        EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
        EXPECT_EQ(t.value("LensModel").toString(), "EF 50mm f/1.8");
        EXPECT_NEAR(t.value("GPSLatitude").toDouble(), 48.8566, 1e-4);
        EXPECT_EQ(t.value("Subject").toString(), "holiday");
        EXPECT_EQ(t.value("Caption-Abstract").toString(), "At the river");
        // Upright pixels, and nothing that turns them again.
        EXPECT_TRUE(!t.contains("Orientation") || t.value("Orientation").toInt() == 1)
            << "Orientation " << t.value("Orientation").toInt();
        // Not a RAW file: no DNG tags, no development settings.
        EXPECT_FALSE(w.path.endsWith("jpg") ? t.value("MIMEType").toString() != "image/jpeg"
                                            : t.value("MIMEType").toString() != "image/tiff")
            << t.value("MIMEType").toString().toStdString();
        for (const char *tag : {"DNGVersion", "DNGBackwardVersion", "UniqueCameraModel", "ColorMatrix1",
                                "AsShotNeutral", "CalibrationIlluminant1", "CFAPattern", "CFARepeatPatternDim",
                                "Exposure2012", "ThumbnailImage", "PreviewImage"})
            EXPECT_FALSE(t.contains(tag)) << tag << " was carried";
        // The developed picture, upright (the batch row is brightened: it is
        // told from the picture turned round by being much closer).
        const bool adjusted = w.row.startsWith("batch");
        const QImage turnedRound = developed.image.mirrored(true, true);
        auto showsThePhoto = [&](const QImage &image) {
            const double upright = differenceOf(image, developed.image).meanAbsolute;
            return image.size() == QSize(48, 64) && (adjusted ? upright + 10 < differenceOf(image, turnedRound).meanAbsolute
                                                              : upright < 8.0);
        };
        const codec::DecodeResult d = codec::decodeFile(w.path);
        ASSERT_TRUE(d.ok()) << d.error.toStdString();
        EXPECT_TRUE(showsThePhoto(d.image));
        if (w.path.endsWith("tif")) {
            // The TIFF's own first directory: no SubIFDs (330), no DNG or
            // CFA tags, and a RAW developer sees no RAW in it: read as a
            // camera RAW it is refused and shown as the TIFF it is.
            const std::vector<quint16> tags = firstDirectoryTags(bytesOf(w.path));
            ASSERT_FALSE(tags.empty());
            for (quint16 tag : tags)
                EXPECT_TRUE(tag != 330 && tag != 33421 && tag != 33422 && !(tag >= 0xc612 && tag <= 0xcd7f))
                    << "tag " << tag << " in IFD 0";
            const QString asRaw = w.path + ".dng";
            ASSERT_TRUE(QFile::copy(w.path, asRaw));
            const codec::DecodeResult again = codec::decodeFile(asRaw);
            ASSERT_TRUE(again.ok()) << again.error.toStdString();
            EXPECT_EQ(again.format, codec::Format::Tiff);
            EXPECT_TRUE(showsThePhoto(again.image));
        }
    }
}

TEST(MetadataPaths, TheNoteNamesTheFormatAndWhatItCouldNotHold)
{
    QTemporaryDir dir;
    const QString photo = makePhoto(dir);
    const QImage upright = codec::decodeFile(photo).image;
    CopyOptions o;
    o.orientationReset = true;
    o.newSize = upright.size();
    struct Case {
        codec::Format format;
        const char *note; // empty: everything kept
    };
    const Case cases[] = {
        {codec::Format::Bmp,
         "A BMP file cannot hold EXIF, IPTC, XMP or the colour profile; they were left out."},
        {codec::Format::Gif,
         "A GIF file cannot hold EXIF, IPTC, XMP or the colour profile; they were left out."},
        {codec::Format::Webp, "A WebP file cannot hold IPTC; it was left out."},
        {codec::Format::Jpeg, ""},
        {codec::Format::Png, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(codec::formatName(c.format).toStdString());
        CopyResult r;
        QString why;
        const QByteArray bytes = encodeWithMetadata(photo, upright, c.format, {}, o, &r, &why);
        ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
        EXPECT_EQ(r.note(), QString::fromLatin1(c.note));
    }
}

namespace {

// The name (keyword) of a PNG's iCCP chunk; none without the chunk.
std::optional<QByteArray> pngProfileName(const QByteArray &png)
{
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 |
                               quint32(quint8(png[at + 2])) << 8 | quint32(quint8(png[at + 3]));
        if (png.mid(at + 4, 4) == "iCCP") {
            const QByteArray data = png.mid(at + 8, qsizetype(length));
            return data.left(qMax<qsizetype>(0, data.indexOf('\0')));
        }
        at += 12 + qsizetype(length);
    }
    return std::nullopt;
}

} // namespace

TEST(MetadataPaths, APngProfileAlwaysHasAName)
{
    // PNG's iCCP chunk starts with the profile's name, 1 to 79 characters;
    // an empty one makes readers drop the profile.
    QTemporaryDir dir;
    // A profile without a description of its own (no name to give it).
    const QColorSpace unnamed(QPointF(0.3127, 0.3290), QPointF(0.66, 0.32), QPointF(0.25, 0.68), QPointF(0.15, 0.07),
                              QColorSpace::TransferFunction::Gamma, 2.0f);
    ASSERT_TRUE(unnamed.isValid());
    const QByteArray unnamedIcc = unnamed.iccProfile();
    ASSERT_FALSE(unnamedIcc.isEmpty());
    const QString unnamedPhoto = dir.filePath("unnamed.jpg");
    ASSERT_TRUE(testPicture({32, 24}).save(unnamedPhoto, "JPEG"));
    const QString iccFile = dir.filePath("unnamed.icc");
    ASSERT_TRUE(writeBytes(iccFile, unnamedIcc));
    if (have("exiftool")) {
        int code = -1;
        run("exiftool", {"-q", "-overwrite_original", "-ICC_Profile<=" + iccFile, unnamedPhoto}, &code);
        ASSERT_EQ(code, 0);
    }
    QImage tagged = testPicture({32, 24});
    tagged.setColorSpace(unnamed);

    struct Case {
        const char *name;
        std::function<QByteArray()> png;
    };
    const Case cases[] = {
        {"a photo's Adobe RGB profile carried",
         [&] {
             const QString photo = makePhoto(dir);
             CopyOptions o;
             return encodeWithMetadata(photo, codec::decodeFile(photo).image, codec::Format::Png, {}, o);
         }},
        {"an unnamed profile carried from a JPEG",
         [&] {
             CopyOptions o;
             return encodeWithMetadata(unnamedPhoto, codec::decodeFile(unnamedPhoto).image, codec::Format::Png, {},
                                       o);
         }},
        {"a profile Qt did not take (the encoded PNG has none) carried",
         [&] {
             const QString photo = makePhoto(dir, "untagged.jpg");
             QImage pixels = codec::decodeFile(photo).image;
             pixels.setColorSpace(QColorSpace());
             CopyOptions o;
             return encodeWithMetadata(photo, pixels, codec::Format::Png, {}, o);
         }},
        {"a picture in an unnamed colour space encoded",
         [&] { return codec::encode(tagged, codec::Format::Png); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray png = c.png();
        ASSERT_FALSE(png.isEmpty());
        const std::optional<QByteArray> name = pngProfileName(png);
        ASSERT_TRUE(name.has_value()) << "the profile was left out";
        EXPECT_GE(name->size(), 1);
        EXPECT_LE(name->size(), 79);
        // The chunk is whole (libpng checks its CRC) and the profile is read.
        const QString out = dir.filePath("named.png");
        ASSERT_TRUE(writeBytes(out, png));
        QImage back;
        ASSERT_TRUE(back.load(out, "PNG"));
        EXPECT_TRUE(back.colorSpace().isValid());
        // Written again (a caption), the name stays.
        ASSERT_TRUE(writeCaptionAndKeywords(out, "caption", {}));
        EXPECT_FALSE(pngProfileName(bytesOf(out)).value_or(QByteArray()).isEmpty());
    }
}

TEST(MetadataPaths, AvifHeicAndJpegXlWrittenFromAPhotoKeepItsTagsProfileAndColours)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    const QString photo = makePhoto(dir);
    const QJsonObject source = exiftool(photo);
    const QImage upright = codec::decodeFile(photo).image;
    ASSERT_EQ(upright.size(), QSize(48, 64));
    CopyOptions o;
    o.orientationReset = true;
    o.newSize = upright.size();
    struct Case {
        const char *ext;
        codec::Format format;
        const char *decoder; // the format's reference decoder, into a PNG
        // The profile sits inside the codestream, where exiftool does not
        // look: the reference decoder's PNG shows it instead.
        bool profileInCodestream;
    };
    const Case cases[] = {
        {"avif", codec::Format::Avif, "avifdec", false},
        {"heic", codec::Format::Heif, "heif-convert", false},
        {"jxl", codec::Format::JpegXl, "djxl", true},
    };
    // The default quality (lossy) and the top one (lossless JPEG XL).
    for (const Case &c : cases)
    for (const int quality : {0, 100}) {
        SCOPED_TRACE(QStringLiteral("%1 at quality %2").arg(c.ext).arg(quality).toStdString());
        if (!codecWrites(c.ext))
            continue;
        const QString out = dir.filePath(QStringLiteral("kept%1.%2").arg(quality).arg(c.ext));
        codec::EncodeOptions chosen;
        chosen.quality = quality;
        CopyResult r;
        QString why;
        const QByteArray bytes = encodeWithMetadata(photo, upright, c.format, chosen, o, &r, &why);
        ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
        ASSERT_TRUE(r.ok);
        ASSERT_TRUE(writeBytes(out, bytes));
        QStringList kept = r.kept;
        kept.sort();
        EXPECT_EQ(kept, (QStringList{"EXIF", "ICC", "XMP"}));
        EXPECT_EQ(r.notHeld, QStringList{"IPTC"}) << "only IPTC has no place in the file";

        const QJsonObject t = exiftool(out);
        EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
        EXPECT_EQ(t.value("Make").toString(), "Canon");
        EXPECT_EQ(t.value("Model").toString(), "Canon EOS 5D");
        EXPECT_NEAR(t.value("GPSLatitude").toDouble(), 48.8566, 1e-4);
        EXPECT_NEAR(t.value("GPSLongitude").toDouble(), -2.3522, 1e-4);
        EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris"}));
        EXPECT_EQ(t.value("Orientation").toInt(), 1) << "the pixels were turned upright";
        EXPECT_EQ(t.value("ExifImageWidth").toInt(), 48);
        EXPECT_EQ(t.value("ExifImageHeight").toInt(), 64);
        EXPECT_FALSE(t.contains("ThumbnailImage")) << "the old embedded thumbnail is gone";
        if (!c.profileInCodestream) {
            EXPECT_EQ(t.value("ProfileDescription").toString(), source.value("ProfileDescription").toString());
        }

        // The pixels are written as they are, in the photo's Adobe RGB
        // colours (which the profile now says), upright: our decoder and the
        // format's reference decoder both give them back.
        std::vector<std::pair<QString, QImage>> decoded;
        const codec::DecodeResult ours = codec::decodeFile(out);
        ASSERT_TRUE(ours.ok()) << ours.error.toStdString();
        decoded.emplace_back(QStringLiteral("our decoder"), ours.image);
        if (have(c.decoder)) {
            const QString png = dir.filePath(QStringLiteral("kept%1-%2.png").arg(quality).arg(c.ext));
            int code = -1;
            run(c.decoder, QStringList{out, png}, &code);
            EXPECT_EQ(code, 0);
            if (c.profileInCodestream) {
                EXPECT_EQ(exiftool(png).value("ProfileDescription").toString(),
                          source.value("ProfileDescription").toString());
            }
            decoded.emplace_back(QString::fromLatin1(c.decoder), QImage(png).convertToFormat(QImage::Format_RGB32));
        }
        for (const auto &[by, image] : decoded) {
            SCOPED_TRACE(by.toStdString());
            ASSERT_EQ(image.size(), upright.size());
            EXPECT_GT(qRed(image.pixel(46, 1)), 200) << "the stored top left, turned to the top right";
            const Difference d = differenceOf(image, upright);
            EXPECT_LE(d.meanAbsolute, 2.0);
            EXPECT_LE(d.bias, 1.0);
        }
    }
}

// An AVIF, HEIC or JPEG XL picture in Adobe RGB saved again (as itself, or
// converted to another format) keeps its profile: its pixels are still in
// those colours. A lossy JPEG XL that libjxl decodes to sRGB gets none.
TEST(MetadataPaths, AvifHeicAndJpegXlPicturesKeepTheirOwnProfileWhenSaved)
{
    QTemporaryDir dir;
    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    const QImage picture = testPicture(QSize(40, 24));
    int index = 0;
    for (const codec::Format format : {codec::Format::Avif, codec::Format::Heif, codec::Format::JpegXl}) {
        if (!codecWrites(extensionOf(format)))
            continue;
        codec::EncodeOptions tagged;
        tagged.icc = adobe;
        const QString in = dir.filePath("source." + extensionOf(format));
        ASSERT_TRUE(writeBytes(in, codec::encode(picture, format, tagged)));
        const QImage decoded = codec::decodeFile(in).image;
        ASSERT_FALSE(decoded.isNull());
        for (const codec::Format target : {codec::Format::Png, codec::Format::Jpeg, codec::Format::Avif,
                                           codec::Format::Heif, codec::Format::JpegXl}) {
            const QString row = QStringLiteral("%1 -> %2").arg(codec::formatName(format), codec::formatName(target));
            SCOPED_TRACE(row.toStdString());
            CopyResult r;
            QString why;
            const QByteArray bytes = encodeWithMetadata(in, decoded, target, {}, CopyOptions{}, &r, &why);
            ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
            EXPECT_TRUE(r.kept.contains("ICC")) << r.kept.join(',').toStdString();
            const QString out = dir.filePath(QStringLiteral("saved%1.%2").arg(index++).arg(extensionOf(target)));
            ASSERT_TRUE(writeBytes(out, bytes));
            EXPECT_EQ(iccProfile(out), adobe);
        }
    }
    // Lossy JPEG XL coded in libjxl's own colours (cjxl's default), its
    // pixels given in sRGB: saved without a profile, shown the same.
    if (have("cjxl")) {
        const QString png = dir.filePath("tagged.png");
        QImage withProfile = picture;
        withProfile.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
        ASSERT_TRUE(withProfile.save(png, "PNG"));
        ASSERT_EQ(iccProfile(png), QColorSpace(QColorSpace::AdobeRgb).iccProfile());
        const QString in = dir.filePath("xyb.jxl");
        int code = -1;
        run("cjxl", {"-d", "1", png, in}, &code);
        ASSERT_EQ(code, 0);
        const QImage decoded = codec::decodeFile(in).image;
        CopyResult r;
        const QByteArray bytes = encodeWithMetadata(in, decoded, codec::Format::Png, {}, CopyOptions{}, &r);
        EXPECT_FALSE(r.kept.contains("ICC"));
        const QString out = dir.filePath("xyb.png");
        ASSERT_TRUE(writeBytes(out, bytes));
        EXPECT_TRUE(iccProfile(out).isEmpty());
        EXPECT_EQ(displayInSrgb(codec::decodeFile(out).image, out), displayInSrgb(decoded, in));
    }
}

// A phone's HEIC (or an AVIF, a JPEG XL) edited and saved as a JPEG keeps
// its date, camera, position, keywords and profile, and the information
// panel shows them. Its decoder turns the picture by the container's own
// rotation, so an EXIF orientation other than 1 must not travel on: the
// JPEG would be turned a second time.
TEST(MetadataPaths, AvifHeicAndJpegXlPhotosKeepTheirTagsWhenSavedInAnotherFormat)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    const QString photo = makePhoto(dir);
    const QJsonObject source = exiftool(photo);
    const QImage upright = codec::decodeFile(photo).image;
    for (const codec::Format format : {codec::Format::Heif, codec::Format::Avif, codec::Format::JpegXl}) {
        SCOPED_TRACE(codec::formatName(format).toStdString());
        if (!codecWrites(extensionOf(format)))
            continue;
        // The phone's file: upright pixels, the EXIF still saying 6.
        const QString phone = dir.filePath("phone." + extensionOf(format));
        ASSERT_TRUE(writeBytes(phone, encodeWithMetadata(photo, upright, format, {}, CopyOptions{})));
        ASSERT_EQ(exiftool(phone).value("Orientation").toInt(), 6);

        const Summary s = readSummary(phone);
        EXPECT_EQ(s.dimensions, QSize(48, 64));
        EXPECT_EQ(s.dateTaken, QDateTime(QDate(2025, 6, 1), QTime(12, 34, 56)));
        EXPECT_EQ(s.camera(), "Canon EOS 5D");
        EXPECT_TRUE(s.hasPosition());
        EXPECT_NEAR(s.longitude.value_or(0), -2.3522, 1e-6);
        EXPECT_EQ(s.keywords, (QStringList{"holiday", "paris"}));

        const codec::DecodeResult decoded = codec::decodeFile(phone);
        ASSERT_TRUE(decoded.ok());
        CopyResult r;
        const QString saved = dir.filePath("saved-" + extensionOf(format) + ".jpg");
        ASSERT_TRUE(writeBytes(saved, encodeWithMetadata(phone, decoded.image, codec::Format::Jpeg, {}, CopyOptions{}, &r)));
        QStringList kept = r.kept;
        kept.sort();
        EXPECT_EQ(kept, (QStringList{"EXIF", "ICC", "XMP"}));
        const QJsonObject t = exiftool(saved);
        EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
        EXPECT_EQ(t.value("Model").toString(), "Canon EOS 5D");
        EXPECT_NEAR(t.value("GPSLatitude").toDouble(), 48.8566, 1e-4);
        EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris"}));
        EXPECT_EQ(t.value("ProfileDescription").toString(), source.value("ProfileDescription").toString());
        EXPECT_EQ(t.value("Orientation").toInt(), 1) << "the pixels are upright already";
        EXPECT_EQ(codec::decodeFile(saved).image.size(), QSize(48, 64));
    }
}

TEST(MetadataPaths, OversizedBlocksAreLeftBehind)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    const QString png = dir.filePath("big.png");
    ASSERT_TRUE(testPicture({16, 16}).save(png, "PNG"));
    const QString text = dir.filePath("long.txt");
    ASSERT_TRUE(writeBytes(text, QByteArray(int(kMaxXmpBytes) + 1000, 'a')));
    int code = -1;
    run("exiftool", {"-q", "-overwrite_original", "-Make=Canon", "-XMP-dc:Description<=" + text, png}, &code);
    ASSERT_EQ(code, 0);
    const QString out = dir.filePath("out.png");
    ASSERT_TRUE(testPicture({16, 16}).save(out, "PNG"));
    const CopyResult r = copyMetadata(png, out, {});
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.tooLarge.contains("XMP"));
    EXPECT_FALSE(r.kept.contains("XMP"));
    EXPECT_FALSE(r.note().isEmpty());
    EXPECT_LT(QFileInfo(out).size(), kMaxXmpBytes);
}

TEST(MetadataPaths, ACameraSnapshotIsDatedNow)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    const QDateTime now(QDate(2026, 3, 9), QTime(8, 5, 7), Qt::OffsetFromUTC, 3600);
    for (const char *ext : {"jpg", "png", "tif"}) {
        SCOPED_TRACE(ext);
        const QString path = dir.filePath(QStringLiteral("snap.%1").arg(ext));
        QString error;
        const QByteArray encoded = codec::encode(testPicture({40, 30}), codec::formatForExtension(QString(ext).toUpper()), &error);
        ASSERT_FALSE(encoded.isEmpty()) << error.toStdString();
        CopyOptions o;
        o.dateTaken = now;
        ASSERT_TRUE(writeBytes(path, carryMetadata(QString(), encoded, o)));
        const QJsonObject t = exiftool(path);
        EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2026:03:09 08:05:07");
        EXPECT_EQ(readSummary(path).dateTaken, QDateTime(QDate(2026, 3, 9), QTime(8, 5, 7)));
        EXPECT_EQ(codec::decodeFile(path).image.size(), QSize(40, 30));
    }
}

TEST(MetadataPaths, APackageForAnotherComputerOrAMailCarriesThePhotoByteForByte)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir, sender, receiver;
    const QString photo = makePhoto(dir);
    ASSERT_TRUE(writeBytes(QDir(sender.path()).filePath("Transfer.cds"), "<DATAPACKET/>"));
    const QString zipPath = QDir(sender.path()).filePath("Transfer.Zip");
    const packages::BuildResult built = packages::WritePackageZip(zipPath, sender.path(), {{photo, "photo.jpg"}});
    ASSERT_TRUE(built.ok()) << built.error.toStdString();
    QDir(receiver.path()).mkpath("Pictures");
    const packages::ExtractResult got = packages::ExtractPackage(zipPath, receiver.path());
    ASSERT_TRUE(got.ok()) << got.error.toStdString();
    const QString received = QDir(receiver.path()).filePath("Pictures/photo.jpg");
    EXPECT_EQ(bytesOf(received), bytesOf(photo));
    const QJsonObject t = exiftool(received);
    EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
    EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris"}));
    EXPECT_EQ(t.value("Caption-Abstract").toString(), "At the river");
    EXPECT_EQ(t.value("Orientation").toInt(), 6);
}

// ---------------------------------------------------------------- summary

TEST(MetadataSummary, WhatTheInformationPanelShowsOfAPhoto)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    const QString photo = makePhoto(dir);
    const Summary s = readSummary(photo);
    EXPECT_TRUE(s.error.isEmpty());
    EXPECT_EQ(s.fileName, "photo.jpg");
    EXPECT_EQ(s.fileSize, QFileInfo(photo).size());
    EXPECT_EQ(s.format, "JPEG");
    EXPECT_EQ(s.dimensions, QSize(48, 64)); // shown upright
    EXPECT_EQ(s.dateTaken, QDateTime(QDate(2025, 6, 1), QTime(12, 34, 56)));
    EXPECT_EQ(s.camera(), "Canon EOS 5D");
    EXPECT_EQ(s.lens, "EF 50mm f/1.8");
    EXPECT_EQ(s.exposureTime, "1/250 s");
    EXPECT_EQ(s.aperture, "f/2.8");
    EXPECT_EQ(s.iso, "ISO 200");
    EXPECT_EQ(s.focalLength, "50 mm");
    EXPECT_EQ(s.exposureText(), "1/250 s, f/2.8, ISO 200, 50 mm");
    ASSERT_TRUE(s.hasPosition());
    EXPECT_NEAR(*s.latitude, 48.8566, 1e-6);
    EXPECT_NEAR(*s.longitude, -2.3522, 1e-6); // west is negative
    EXPECT_EQ(s.positionText(), "48.856600, -2.352200");
    EXPECT_EQ(s.mapAddress(), "https://www.openstreetmap.org/?mlat=48.856600&mlon=-2.352200#map=15/48.856600/-2.352200");
    EXPECT_EQ(s.keywords, (QStringList{"holiday", "paris"}));
    EXPECT_EQ(s.caption, "At the river");

    // Without metadata: name, size and dimensions only; a missing file says so.
    const QString plain = dir.filePath("plain.png");
    ASSERT_TRUE(testPicture({30, 20}).save(plain, "PNG"));
    const Summary p = readSummary(plain);
    EXPECT_EQ(p.dimensions, QSize(30, 20));
    EXPECT_FALSE(p.dateTaken.isValid());
    EXPECT_FALSE(p.hasPosition());
    EXPECT_TRUE(p.camera().isEmpty());
    EXPECT_TRUE(p.mapAddress().isEmpty());
    EXPECT_FALSE(readSummary(dir.filePath("gone.jpg")).error.isEmpty());
    const QString text = dir.filePath("notes.jpg");
    ASSERT_TRUE(writeBytes(text, "not a picture"));
    EXPECT_EQ(readSummary(text).fileSize, 13); // no crash, what is known
}

TEST(MetadataSummary, CameraNamesAndPositionsFromOtherWriters)
{
    Summary s;
    s.make = "NIKON CORPORATION";
    s.model = "NIKON D750";
    EXPECT_EQ(s.camera(), "NIKON D750");
    s.make = "Apple";
    s.model = "iPhone 12";
    EXPECT_EQ(s.camera(), "Apple iPhone 12");
    s.model.clear();
    EXPECT_EQ(s.camera(), "Apple");
    s.latitude = -33.8688;
    EXPECT_FALSE(s.hasPosition()); // half a position is none
    s.longitude = 151.2093;
    EXPECT_EQ(s.positionText(), "-33.868800, 151.209300");
}

// ---------------------------------------------------------------- caption and keywords

TEST(MetadataCaption, CaptionAndKeywordsAreWrittenBackWithoutTouchingThePixels)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    const QString photo = makePhoto(dir);
    const QImage pixels = testPicture({40, 30});
    const QString caption = QStringLiteral("Caf\u00e9 by the Seine \u2013 evening");
    const QStringList keywords = {QStringLiteral("holiday"), QStringLiteral("Fran\u00e7e"), QStringLiteral("river")};
    for (const Format &f : kFormats) {
        SCOPED_TRACE(f.ext);
        if (!canWriteMetadata(QString::fromLatin1(f.ext).toUpper()))
            continue; // exiv2 does not rewrite AVIF, HEIC or JPEG XL files
        const QString path = dir.filePath(QStringLiteral("tagged.%1").arg(f.ext));
        // Start from a copy carrying the photo's metadata.
        ASSERT_TRUE(encodeFor(pixels, path, nullptr));
        ASSERT_TRUE(copyMetadata(photo, path, {}).ok);
        const QImage before = codec::decodeFile(path).image.isNull() ? QImage(path) : codec::decodeFile(path).image;
        QString error;
        ASSERT_TRUE(writeCaptionAndKeywords(path, caption, keywords, &error)) << error.toStdString();
        const QJsonObject t = exiftool(path);
        EXPECT_EQ(t.value("Description").toString(), caption);
        EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", QStringLiteral("Fran\u00e7e"), "river"}));
        if (f.iptc) {
            EXPECT_EQ(t.value("Caption-Abstract").toString(), caption);
            EXPECT_EQ(t.value("Keywords").toArray().size(), 3);
        }
        EXPECT_EQ(t.value("Make").toString(), "Canon"); // the rest stays
        const Summary s = readSummary(path);
        EXPECT_EQ(s.caption, caption);
        EXPECT_EQ(s.keywords, keywords);
        const QImage after = codec::decodeFile(path).image.isNull() ? QImage(path) : codec::decodeFile(path).image;
        EXPECT_EQ(after, before) << "the pixels are untouched";
        // Emptied, they are gone.
        ASSERT_TRUE(writeCaptionAndKeywords(path, QString(), {}, &error)) << error.toStdString();
        const Summary e = readSummary(path);
        EXPECT_TRUE(e.caption.isEmpty());
        EXPECT_TRUE(e.keywords.isEmpty());
    }
    // No temporary left beside the pictures.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        EXPECT_FALSE(name.startsWith("tagged.") && name.count('.') > 1) << name.toStdString();
}

TEST(MetadataCaption, RefusalsLeaveTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath("p.bmp");
    ASSERT_TRUE(codec::encodeFile(testPicture({8, 8}), bmp));
    const QByteArray before = bytesOf(bmp);
    QString error;
    EXPECT_FALSE(writeCaptionAndKeywords(bmp, "x", {"y"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(bytesOf(bmp), before);
    EXPECT_FALSE(writeCaptionAndKeywords(dir.filePath("missing.jpg"), "x", {}, &error));
    EXPECT_FALSE(error.isEmpty());
    const QString text = dir.filePath("text.jpg");
    ASSERT_TRUE(writeBytes(text, "plain words"));
    EXPECT_FALSE(writeCaptionAndKeywords(text, "x", {}, &error));
    EXPECT_EQ(bytesOf(text), QByteArray("plain words"));
}

// ---------------------------------------------------------------- lossless turns

namespace {

const std::pair<Turn, QStringList> kJpegtran[] = {
    {Turn::FlipLeftRight, {"-flip", "horizontal"}}, {Turn::FlipTopBottom, {"-flip", "vertical"}},
    {Turn::Transpose, {"-transpose"}},               {Turn::Transverse, {"-transverse"}},
    {Turn::Rotate90, {"-rotate", "90"}},             {Turn::Rotate180, {"-rotate", "180"}},
    {Turn::Rotate270, {"-rotate", "270"}},
};

using orvane::testing::largestDifference;

} // namespace

TEST(LosslessJpeg, EveryTurnGivesJpegtransFileByteForByte)
{
    if (!have("jpegtran"))
        GTEST_SKIP() << "jpegtran (libjpeg-turbo-progs) is not installed";
    QTemporaryDir dir;
    const QString in = dir.filePath("in.jpg");
    ASSERT_TRUE(testPicture({64, 48}).save(in, "JPEG", 90)); // 4:2:0, a whole number of 16 x 16 blocks
    const QByteArray jpeg = bytesOf(in);
    for (const auto &[turn, args] : kJpegtran) {
        SCOPED_TRACE(turnName(turn).toStdString());
        const TurnResult r = turnJpeg(jpeg, turn, Edges::Perfect, false);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const QByteArray reference = run("jpegtran", QStringList{"-copy", "none", "-perfect"} + args + QStringList{in});
        ASSERT_FALSE(reference.isEmpty());
        EXPECT_EQ(r.jpeg, reference);
        // The same pixels as decoding and turning, within the IDCT's rounding.
        const QImage turned = QImage::fromData(r.jpeg);
        EXPECT_LE(largestDifference(turned, applyTurn(QImage::fromData(jpeg), turn)), 12);
    }
}

TEST(LosslessJpeg, APartialEdgeBlockIsRefusedOrTrimmedLikeJpegtran)
{
    if (!have("jpegtran"))
        GTEST_SKIP() << "jpegtran is not installed";
    QTemporaryDir dir;
    const QString in = dir.filePath("odd.jpg");
    ASSERT_TRUE(testPicture({70, 53}).save(in, "JPEG", 90)); // 4:2:0: blocks of 16 x 16
    const QByteArray jpeg = bytesOf(in);
    const TurnResult refused = turnJpeg(jpeg, Turn::Rotate90, Edges::Perfect);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.imperfect);
    EXPECT_EQ(refused.block, QSize(16, 16));
    EXPECT_EQ(refused.trimRows, 5); // 53 = 3 x 16 + 5: the bottom edge moves to the left
    EXPECT_EQ(refused.trimColumns, 0);
    EXPECT_TRUE(refused.imperfectText().contains("70 x 53")) << refused.imperfectText().toStdString();
    EXPECT_TRUE(refused.imperfectText().contains("5 pixel rows at the bottom edge"));
    // A transpose moves no partial block: always exact.
    EXPECT_TRUE(turnJpeg(jpeg, Turn::Transpose, Edges::Perfect).ok());
    const TurnResult half = turnJpeg(jpeg, Turn::Rotate180, Edges::Perfect);
    EXPECT_EQ(half.trimColumns, 6);
    EXPECT_EQ(half.trimRows, 5);

    const TurnResult trimmed = turnJpeg(jpeg, Turn::Rotate90, Edges::Trim, false);
    ASSERT_TRUE(trimmed.ok()) << trimmed.error.toStdString();
    EXPECT_EQ(trimmed.size, QSize(48, 70));
    EXPECT_EQ(trimmed.jpeg, run("jpegtran", {"-copy", "none", "-trim", "-rotate", "90", in}));

    EXPECT_FALSE(turnJpeg("not a jpeg", Turn::Rotate90, Edges::Perfect).ok());
    EXPECT_FALSE(turnJpeg(QByteArray(), Turn::Rotate90, Edges::Perfect).ok());
    EXPECT_FALSE(turnJpeg(jpeg.left(200), Turn::Rotate90, Edges::Perfect).ok());
}

TEST(LosslessJpeg, TurnsComposeAndMatchPixelForPixel)
{
    const QImage p = testPicture({7, 5});
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            const Turn first = Turn(a), then = Turn(b);
            EXPECT_EQ(applyTurn(applyTurn(p, first), then), applyTurn(p, compose(first, then))) << a << " then " << b;
        }
    for (int a = 0; a < 8; ++a) {
        const std::optional<Turn> m = matchTurn(p, applyTurn(p, Turn(a)));
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(*m, Turn(a));
        // The same pixels in another 32-bit format still match.
        EXPECT_TRUE(matchTurn(p, applyTurn(p, Turn(a)).convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    }
    QImage touched = applyTurn(p, Turn::Rotate90);
    touched.setPixel(3, 3, qRgb(1, 2, 3));
    EXPECT_FALSE(matchTurn(p, touched).has_value()); // one changed pixel: not only turned
    EXPECT_FALSE(matchTurn(p, p.scaled(14, 10)).has_value());
    EXPECT_FALSE(matchTurn(QImage(), p).has_value());
}

TEST(LosslessJpeg, EachOrientationTagTurnsTheStoredPixelsTheWayTheDecoderShowsThem)
{
    if (!have("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.jpg");
    ASSERT_TRUE(testPicture({64, 48}).save(plain, "JPEG", 95));
    const QImage stored = QImage::fromData(bytesOf(plain));
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE(o);
        const QString tagged = dir.filePath(QStringLiteral("o%1.jpg").arg(o));
        QFile::copy(plain, tagged);
        int code = -1;
        run("exiftool", {"-q", "-overwrite_original", QStringLiteral("-Orientation#=%1").arg(o), tagged}, &code);
        ASSERT_EQ(code, 0);
        EXPECT_EQ(exifOrientation(tagged), o);
        const QImage shown = codec::decodeFile(tagged).image;
        EXPECT_EQ(largestDifference(shown, applyTurn(stored, turnForOrientation(o))), 0);
    }
}

// ---------------------------------------------------------------- colours

TEST(DisplayColours, AnAdobeRgbPictureShowsTheSameSrgbPixelsAsImageMagicksConversion)
{
    const QString convert = QStandardPaths::findExecutable("convert-im6.q16");
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    QTemporaryDir dir;
    QImage picture(64, 8, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y)
            picture.setPixel(x, y, y < 4 ? qRgb(x * 4, 255 - x * 4, 30 + y * 40) : qRgb(0, 200, x * 4));
    const QString plain = dir.filePath("plain.png");
    ASSERT_TRUE(picture.save(plain, "PNG"));
    const QString srgb = dir.filePath("srgb.icc");
    ASSERT_TRUE(writeBytes(srgb, QColorSpace(QColorSpace::SRgb).iccProfile()));
    const QString adobe = adobeRgbProfile(dir);
    for (const char *ext : {"png", "tif"}) {
        SCOPED_TRACE(ext);
        // Tagged with the profile (the pixels unchanged), and ImageMagick's
        // conversion of that file to sRGB.
        const QString tagged = dir.filePath(QStringLiteral("adobe.%1").arg(ext));
        const QString reference = dir.filePath(QStringLiteral("reference-%1.png").arg(ext));
        int code = -1;
        run(convert, {plain, "-profile", adobe, tagged}, &code);
        ASSERT_EQ(code, 0);
        run(convert, {tagged, "-profile", srgb, reference}, &code);
        ASSERT_EQ(code, 0);
        ASSERT_FALSE(iccProfile(tagged).isEmpty());
        bool converted = false;
        const QImage shown = displayInSrgb(codec::decodeFile(tagged).image, tagged, &converted);
        EXPECT_TRUE(converted);
        const QImage expected = codec::decodeFile(reference).image;
        EXPECT_LE(largestDifference(shown, expected), 2);
        EXPECT_GT(largestDifference(shown, codec::decodeFile(tagged).image), 10) << "the colours did change";
        // Its thumbnail shows the same colours.
        thumbs::ThumbOptions small;
        small.box = 64;
        small.useCache = false;
        EXPECT_LE(largestDifference(thumbs::makeThumbnail(tagged, small).image, expected), 2);
        // And so does the picture a slide show (or its video) shows.
        EXPECT_LE(largestDifference(video::decodeShowPicture(tagged, picture.size()), expected), 2);
    }
    // Untagged and sRGB-tagged pictures keep their exact pixels.
    bool converted = true;
    EXPECT_EQ(displayInSrgb(picture, plain, &converted), picture);
    EXPECT_FALSE(converted);
    EXPECT_EQ(convertToSrgb(picture, QColorSpace(QColorSpace::SRgb).iccProfile(), &converted), picture);
    EXPECT_FALSE(converted);
    EXPECT_EQ(convertToSrgb(picture, "not a profile", &converted), picture);
    EXPECT_FALSE(converted);
}

namespace {

// The colour test picture: saturated ramps (where Adobe RGB and sRGB differ
// most) over a few rows.
QImage colourRamps()
{
    QImage picture(64, 16, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 16; ++y)
            picture.setPixel(x, y, y < 8 ? qRgb(x * 4, 255 - x * 4, 30 + y * 25) : qRgb(0, 200, x * 4));
    return picture;
}

// The picture as a program that honours profiles shows it: ImageMagick's
// conversion to sRGB of a PNG holding `pixels` tagged with `profile`.
QImage imageMagickShows(const QImage &pixels, const QString &profile, const QTemporaryDir &dir, const QString &name)
{
    const QString convert = QStandardPaths::findExecutable("convert-im6.q16");
    const QString plain = dir.filePath(name + "-plain.png");
    const QString shown = dir.filePath(name + "-shown.png");
    const QString srgb = dir.filePath("srgb.icc");
    if (!QFileInfo::exists(srgb)) {
        EXPECT_TRUE(writeBytes(srgb, QColorSpace(QColorSpace::SRgb).iccProfile()));
    }
    EXPECT_TRUE(pixels.save(plain, "PNG"));
    int code = -1;
    run(convert, {plain, "-profile", profile, "-profile", srgb, shown}, &code);
    EXPECT_EQ(code, 0);
    return QImage(shown).convertToFormat(QImage::Format_RGB32);
}

// A tool's arguments with "IN" and "OUT" standing for the files.
QStringList withFiles(QStringList arguments, const QString &in, const QString &out)
{
    arguments.replaceInStrings(QRegularExpression("^IN$"), in);
    arguments.replaceInStrings(QRegularExpression("^OUT$"), out);
    return arguments;
}

} // namespace

// The formats whose profile lives in the container's colour boxes or in the
// codestream (AVIF, HEIC, JPEG XL), written by our writers and by the
// formats' own tools: shown in sRGB like ImageMagick shows the tagged PNG,
// the profile applied exactly once (JPEG XL files coded in libjxl's own
// colours are converted by libjxl itself).
TEST(DisplayColours, AvifHeicAndJpegXlInAdobeRgbShowTheSameSrgbPixelsAsImageMagicksConversion)
{
    if (!have("convert-im6.q16"))
        GTEST_SKIP() << "ImageMagick is not installed";
    QTemporaryDir dir;
    const QImage picture = colourRamps();
    const QString adobe = adobeRgbProfile(dir);
    const QByteArray adobeIcc = bytesOf(adobe);
    const QString tagged = dir.filePath("tagged.png");
    {
        const QString plain = dir.filePath("plain.png");
        ASSERT_TRUE(picture.save(plain, "PNG"));
        int code = -1;
        run(QStandardPaths::findExecutable("convert-im6.q16"), {plain, "-profile", adobe, tagged}, &code);
        ASSERT_EQ(code, 0);
    }
    const QImage expected = imageMagickShows(picture, adobe, dir, "original");
    ASSERT_GT(largestDifference(expected, picture), 10) << "the profile changes these colours";

    struct Case {
        const char *name;
        const char *ext;
        codec::Format format; // written by our writer at `quality`...
        int quality;
        const char *tool;     // ... or by this tool from the tagged PNG
        QStringList arguments;
        // The pixels stay in Adobe RGB for the display to convert (else
        // libjxl gives them in sRGB already).
        bool profileForTheDisplay;
        bool lossless;
    };
    const Case cases[] = {
        {"our AVIF writer", "avif", codec::Format::Avif, 100, nullptr, {}, true, false},
        {"avifenc lossless", "avif", codec::Format::Unknown, 0, "avifenc", {"-l", "IN", "OUT"}, true, true},
        {"our HEIC writer", "heic", codec::Format::Heif, 100, nullptr, {}, true, false},
        {"heif-enc -L (within a level)", "heic", codec::Format::Unknown, 0, "heif-enc",
         {"-L", "-p", "chroma=444", "--matrix_coefficients=0", "-o", "OUT", "IN"}, true, false},
        {"our JPEG XL writer, lossless", "jxl", codec::Format::JpegXl, 100, nullptr, {}, true, true},
        {"our JPEG XL writer, lossy", "jxl", codec::Format::JpegXl, 0, nullptr, {}, true, false},
        {"cjxl lossless", "jxl", codec::Format::Unknown, 0, "cjxl", {"-d", "0", "IN", "OUT"}, true, true},
        {"cjxl lossy (libjxl's own colours)", "jxl", codec::Format::Unknown, 0, "cjxl", {"-d", "1", "IN", "OUT"},
         false, false},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("case%1.%2").arg(index++).arg(c.ext));
        if (c.tool) {
            if (!have(c.tool))
                continue;
            int code = -1;
            run(c.tool, withFiles(c.arguments, tagged, file), &code);
            ASSERT_EQ(code, 0);
        } else {
            if (!codecWrites(c.ext))
                continue;
            codec::EncodeOptions options;
            options.quality = c.quality;
            options.icc = adobeIcc;
            QString why;
            const QByteArray bytes = codec::encode(picture, c.format, options, &why);
            ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
            ASSERT_TRUE(writeBytes(file, bytes));
        }
        const codec::DecodeResult decoded = codec::decodeFile(file);
        ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
        const QByteArray profile = codec::readColourProfile(file);
        EXPECT_EQ(iccProfile(file), profile);
        bool converted = false;
        const QImage shown = displayInSrgb(decoded.image, file, &converted);
        EXPECT_EQ(converted, c.profileForTheDisplay);
        if (c.profileForTheDisplay) {
            ASSERT_TRUE(QColorSpace::fromIccProfile(profile).isValid());
            EXPECT_EQ(QColorSpace::fromIccProfile(profile), QColorSpace(QColorSpace::AdobeRgb));
            // Exactly what ImageMagick shows of the decoded pixels in Adobe RGB...
            EXPECT_LE(largestDifference(shown, imageMagickShows(decoded.image, adobe, dir, c.name)), 2);
        } else {
            EXPECT_TRUE(profile.isEmpty()) << "libjxl gives sRGB: a profile now would convert twice";
        }
        // ... and what it shows of the original: within 2 levels when the
        // coding is lossless, on average when it is not (unconverted pixels
        // are 8 levels off on average, 4 levels darker or lighter).
        if (c.lossless) {
            EXPECT_LE(largestDifference(shown, expected), 2);
        } else {
            const Difference d = differenceOf(shown, expected);
            EXPECT_LE(d.meanAbsolute, 4.0) << "unconverted, the mean is about 8 levels";
            EXPECT_LE(d.bias, 1.0);
        }
        // The thumbnail and the slide show's picture show the same colours.
        thumbs::ThumbOptions small;
        small.box = 64;
        small.useCache = false;
        EXPECT_LE(largestDifference(thumbs::makeThumbnail(file, small).image, shown), 1);
        EXPECT_LE(largestDifference(video::decodeShowPicture(file, picture.size()), shown), 1);
    }
}

// A colour description (nclx) naming Display P3 primaries without an ICC
// profile is shown like the same pixels tagged with a Display P3 profile; an
// untagged picture keeps its exact decoded pixels. (heif-enc of this system
// writes no colour description, so only AVIF has one here.)
TEST(DisplayColours, AvifAndHeicColourDescriptionsAndUntaggedPictures)
{
    if (!have("convert-im6.q16") || !have("avifenc") || !have("heif-enc"))
        GTEST_SKIP() << "ImageMagick, avifenc and heif-enc are needed";
    QTemporaryDir dir;
    const QImage picture = colourRamps();
    const QString plain = dir.filePath("plain.png");
    ASSERT_TRUE(picture.save(plain, "PNG"));
    const QString p3 = dir.filePath("p3.icc");
    ASSERT_TRUE(writeBytes(p3, QColorSpace(QColorSpace::DisplayP3).iccProfile()));
    struct Case {
        const char *name;
        QString tool;
        QStringList arguments;
        const char *ext;
        bool p3;
    };
    const Case cases[] = {
        {"AVIF, Display P3 description", "avifenc", {"-l", "--cicp", "12/13/0", "IN", "OUT"}, "avif", true},
        {"AVIF, sRGB description", "avifenc", {"-l", "--cicp", "1/13/0", "IN", "OUT"}, "avif", false},
        {"HEIC, no description", "heif-enc", {"-L", "--matrix_coefficients=0", "-o", "OUT", "IN"}, "heic", false},
        {"AVIF, HDR (PQ) description", "avifenc", {"-l", "--cicp", "9/16/0", "IN", "OUT"}, "avif", false},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("case%1.%2").arg(index++).arg(c.ext));
        int code = -1;
        run(c.tool, withFiles(c.arguments, plain, file), &code);
        ASSERT_EQ(code, 0);
        const codec::DecodeResult decoded = codec::decodeFile(file);
        ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
        bool converted = !c.p3;
        const QImage shown = displayInSrgb(decoded.image, file, &converted);
        EXPECT_EQ(converted, c.p3);
        if (c.p3) {
            EXPECT_LE(largestDifference(shown, imageMagickShows(decoded.image, p3, dir, c.ext)), 2);
            EXPECT_GT(largestDifference(shown, decoded.image), 10) << "the colours did change";
        } else {
            EXPECT_TRUE(codec::readColourProfile(file).isEmpty());
            EXPECT_EQ(shown, decoded.image) << "byte for byte as decoded";
        }
    }
    // Our writers' untagged files, in every one of the three formats.
    for (const codec::Format format : {codec::Format::Avif, codec::Format::Heif, codec::Format::JpegXl}) {
        SCOPED_TRACE(codec::formatName(format).toStdString());
        const QString file = dir.filePath("untagged." + extensionOf(format));
        QString why;
        const QByteArray bytes = codec::encode(picture, format, codec::EncodeOptions{}, &why);
        ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
        ASSERT_TRUE(writeBytes(file, bytes));
        const QImage decoded = codec::decodeFile(file).image;
        bool converted = true;
        EXPECT_EQ(displayInSrgb(decoded, file, &converted), decoded);
        EXPECT_FALSE(converted);
        EXPECT_TRUE(iccProfile(file).isEmpty());
    }
}

// A profile that is damaged, or larger than any real one, leaves the picture
// as decoded; files cut short give no profile; none of it crashes.
TEST(DisplayColours, DamagedOrOversizedProfilesInAvifHeicAndJpegXlAreIgnored)
{
    QTemporaryDir dir;
    const QImage picture = colourRamps();
    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    QByteArray oversized(9 << 20, '\0');
    oversized.replace(0, adobe.size(), adobe);
    struct Case {
        const char *name;
        codec::Format format;
        QByteArray icc;
    };
    const Case cases[] = {
        {"AVIF, damaged", codec::Format::Avif, adobe.left(adobe.size() / 2)},
        {"AVIF, oversized", codec::Format::Avif, oversized},
        {"HEIC, damaged", codec::Format::Heif, adobe.left(adobe.size() / 2)},
        {"HEIC, oversized", codec::Format::Heif, oversized},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("case%1.%2").arg(index++).arg(extensionOf(c.format)));
        codec::EncodeOptions options;
        options.icc = c.icc;
        QString why;
        const QByteArray bytes = codec::encode(picture, c.format, options, &why);
        ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
        ASSERT_TRUE(writeBytes(file, bytes));
        const QImage decoded = codec::decodeFile(file).image;
        ASSERT_FALSE(decoded.isNull());
        bool converted = true;
        EXPECT_EQ(displayInSrgb(decoded, file, &converted), decoded);
        EXPECT_FALSE(converted);
        if (c.icc.size() > kMaxIccBytes) {
            EXPECT_TRUE(codec::readColourProfile(file).isEmpty());
        }
    }
    // Files with a profile and metadata, cut short at every few bytes of
    // their headers, or with one byte of them changed: their profile is the
    // right one or none, and reading their metadata never crashes.
    const QString photo = have("exiftool") ? makePhoto(dir) : QString();
    for (const codec::Format format : {codec::Format::Avif, codec::Format::Heif, codec::Format::JpegXl}) {
        SCOPED_TRACE(codec::formatName(format).toStdString());
        codec::EncodeOptions options;
        options.icc = adobe;
        const QByteArray whole = encodeWithMetadata(photo, picture, format, options, CopyOptions{});
        ASSERT_FALSE(whole.isEmpty());
        const QString file = dir.filePath("cut." + extensionOf(format));
        const qsizetype header = qMin<qsizetype>(whole.size(), 1600);
        for (qsizetype at = 0; at < header; at += 7) {
            ASSERT_TRUE(writeBytes(file, whole.left(at)));
            const QByteArray profile = codec::readColourProfile(file);
            EXPECT_TRUE(profile.isEmpty() || profile == adobe) << "cut at " << at;
            readSummary(file);
            Snapshot::read(file);
            QByteArray changed = whole;
            changed[at] = char(changed[at] ^ (at % 2 ? 0xff : 0x01));
            ASSERT_TRUE(writeBytes(file, changed));
            codec::readColourProfile(file);
            readSummary(file);
            Snapshot::read(file);
        }
    }
}

TEST(DisplayColours, ALookupTableProfileQtCannotUseShowsTheSameSrgbPixelsAsTificc)
{
    const QString convert = QStandardPaths::findExecutable("convert-im6.q16");
    const QString tificc = QStandardPaths::findExecutable("tificc");
    if (convert.isEmpty() || tificc.isEmpty())
        GTEST_SKIP() << "ImageMagick and tificc (liblcms2-utils) are needed";
    QTemporaryDir dir;
    const QByteArray icc = orvane::testing::lookupTableProfile(orvane::testing::LookupTableKind::WarmInput);
    ASSERT_FALSE(icc.isEmpty());
    ASSERT_FALSE(QColorSpace::fromIccProfile(icc).isValid()) << "a profile Qt can use tests nothing here";
    const QString profile = dir.filePath("table.icc");
    ASSERT_TRUE(writeBytes(profile, icc));
    QImage picture(64, 8, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y)
            picture.setPixel(x, y, y < 4 ? qRgb(x * 4, 255 - x * 4, 30 + y * 40) : qRgb(0, 200, x * 4));
    const QString plain = dir.filePath("plain.png");
    ASSERT_TRUE(picture.save(plain, "PNG"));
    const QString tagged = dir.filePath("table.tif"), reference = dir.filePath("reference.tif");
    int code = -1;
    run(convert, {plain, "-profile", profile, tagged}, &code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(iccProfile(tagged), icc);
    run(tificc, {"-i" + profile, "-o*sRGB", "-t0", tagged, reference}, &code);
    ASSERT_EQ(code, 0);

    bool converted = false;
    const QImage shown = displayInSrgb(codec::decodeFile(tagged).image, tagged, &converted);
    EXPECT_TRUE(converted);
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    EXPECT_LE(largestDifference(shown, expected), 2);
    EXPECT_GT(largestDifference(shown, picture), 10) << "the colours did change";

    // A picture with an alpha channel keeps it; a damaged profile changes nothing.
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
    clear.setPixel(0, 0, qRgba(200, 100, 50, 40));
    const QImage clearShown = convertToSrgb(clear, icc).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(clearShown.pixel(0, 0)), 40);
    EXPECT_EQ(qAlpha(clearShown.pixel(5, 5)), 255);
    converted = true;
    EXPECT_EQ(convertToSrgb(picture, icc.left(icc.size() / 2), &converted), picture);
    EXPECT_FALSE(converted);
}
