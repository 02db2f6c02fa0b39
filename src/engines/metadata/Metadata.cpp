// EXIF, IPTC, XMP and ICC profiles carried between pictures, the summary of
// a picture, and caption and keywords written back (exiv2).
#include "engines/metadata/Metadata.h"

#include "engines/codec/Codec.h"
#include "engines/files/AtomicFile.h"

#include <QCoreApplication>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>

#include <array>
#include <cmath>
#include <mutex>

namespace orvane::metadata {

namespace {

// exiv2's XMP toolkit must be set up once, before threads use it.
void initExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // The EXIF and XMP of AVIF, HEIC and JPEG XL files (ISO boxes) are
        // read too; exiv2 writes none of them.
        Exiv2::enableBMFF(true);
    });
}

std::string nativeName(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return std::string(name.constData(), size_t(name.size()));
}

Exiv2::Image::AutoPtr openFile(const QString &path)
{
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(nativeName(path));
    if (image.get())
        image->readMetadata();
    return image;
}

// exiv2 reads the boxes of AVIF, HEIF and JPEG XL files, but not the EXIF
// and XMP items of every HEIF file (it misreads some item locations, libheif's
// among them): where it found neither, libheif reads them.
void completeHeif(Exiv2::Image &image, const QString &path)
{
    if (image.imageType() != Exiv2::ImageType::bmff || !image.exifData().empty() || !image.xmpData().empty())
        return;
    QByteArray exif, xmp;
    codec::readHeifMetadata(path, &exif, &xmp);
    if (!exif.isEmpty()) {
        Exiv2::ExifData parsed;
        Exiv2::ExifParser::decode(parsed, reinterpret_cast<const Exiv2::byte *>(exif.constData()),
                                  uint32_t(exif.size()));
        image.setExifData(parsed);
    }
    if (!xmp.isEmpty()) {
        Exiv2::XmpData parsed;
        if (Exiv2::XmpParser::decode(parsed, xmp.toStdString()) == 0)
            image.setXmpData(parsed);
    }
}

// Opens a picture to read its metadata, HEIF items included.
Exiv2::Image::AutoPtr openForReading(const QString &path)
{
    Exiv2::Image::AutoPtr image = openFile(path);
    if (image.get())
        completeHeif(*image, path);
    return image;
}

Exiv2::Image::AutoPtr openBytes(const QByteArray &bytes)
{
    Exiv2::Image::AutoPtr image =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size()));
    if (image.get())
        image->readMetadata();
    return image;
}

// The bytes of an image held in memory, after writeMetadata.
QByteArray bytesOf(Exiv2::Image &image)
{
    Exiv2::BasicIo &io = image.io();
    io.open();
    const long n = long(io.size());
    QByteArray out(n, Qt::Uninitialized);
    io.seek(0, Exiv2::BasicIo::beg);
    const long got = io.read(reinterpret_cast<Exiv2::byte *>(out.data()), n);
    io.close();
    return got == n ? out : QByteArray();
}

bool holds(int type, Exiv2::MetadataId what)
{
    if (what == Exiv2::mdIccProfile) {
        // exiv2 writes colour profiles into these; WebP's is written here
        // (withWebpIcc), as exiv2 0.27 writes it under a wrong chunk name.
        return type == Exiv2::ImageType::jpeg || type == Exiv2::ImageType::png ||
               type == Exiv2::ImageType::tiff || type == Exiv2::ImageType::webp;
    }
    try {
        const Exiv2::AccessMode mode = Exiv2::ImageFactory::checkMode(type, what);
        return mode == Exiv2::amWrite || mode == Exiv2::amReadWrite;
    } catch (const Exiv2::AnyError &) {
        return false;
    }
}

qsizetype exifBytes(const Exiv2::ExifData &exif)
{
    qsizetype n = 0;
    for (const Exiv2::Exifdatum &d : exif)
        n += qsizetype(d.size()) + 12;
    return n;
}

bool has(const Exiv2::ExifData &exif, const char *key)
{
    return exif.findKey(Exiv2::ExifKey(key)) != exif.end();
}

bool has(const Exiv2::XmpData &xmp, const char *key)
{
    return xmp.findKey(Exiv2::XmpKey(key)) != xmp.end();
}

void eraseKey(Exiv2::ExifData &exif, const char *key)
{
    auto it = exif.findKey(Exiv2::ExifKey(key));
    while (it != exif.end()) {
        exif.erase(it);
        it = exif.findKey(Exiv2::ExifKey(key));
    }
}

// Tags of the first directory that describe how a TIFF stores its pixels or
// where the file's other pictures are: they belong to the file that holds
// them, never to a new one.
bool isStorageTag(uint16_t tag)
{
    switch (tag) {
    case 0x00fe: // NewSubfileType
    case 0x00ff: // SubfileType
    case 0x0102: // BitsPerSample
    case 0x0103: // Compression
    case 0x0106: // PhotometricInterpretation
    case 0x0111: // StripOffsets
    case 0x0115: // SamplesPerPixel
    case 0x0116: // RowsPerStrip
    case 0x0117: // StripByteCounts
    case 0x011c: // PlanarConfiguration
    case 0x013d: // Predictor
    case 0x0142: // TileWidth
    case 0x0143: // TileLength
    case 0x0144: // TileOffsets
    case 0x0145: // TileByteCounts
    case 0x014a: // SubIFDs
    case 0x0152: // ExtraSamples
    case 0x0153: // SampleFormat
    case 0x0201: // JPEGInterchangeFormat
    case 0x0202: // JPEGInterchangeFormatLength
    case 0x828d: // CFARepeatPatternDim: the sensor's colour filter array
    case 0x828e: // CFAPattern
    case 0x935c: // ImageSourceData (Photoshop's layers of the old pixels)
        return true;
    default:
        return false;
    }
}

// The DNG tags (DNGVersion 0xc612 up to the DNG 1.7 tags): the raw
// container's development data (colour matrices, calibration, black and
// white levels, crop, opcodes, private maker data with offsets into the
// file). A picture carrying DNGVersion is taken for a DNG by every reader.
bool isDngTag(uint16_t tag) { return tag >= 0xc612 && tag <= 0xcd7f; }

// What a camera RAW's first directory says about the photo (the rest of it
// describes the RAW file and its preview): camera, dates, authorship,
// resolution, rating, and the TIFF/EP exposure tags some cameras keep there.
bool describesThePhoto(uint16_t tag)
{
    switch (tag) {
    case 0x010d: // DocumentName
    case 0x010e: // ImageDescription
    case 0x010f: // Make
    case 0x0110: // Model
    case 0x0112: // Orientation
    case 0x011a: // XResolution
    case 0x011b: // YResolution
    case 0x0128: // ResolutionUnit
    case 0x0131: // Software
    case 0x0132: // DateTime
    case 0x013b: // Artist
    case 0x013c: // HostComputer
    case 0x4746: // Rating
    case 0x4749: // RatingPercent
    case 0x8298: // Copyright
    case 0x829a: // ExposureTime
    case 0x829d: // FNumber
    case 0x8769: // ExifTag (the pointers: exiv2 writes them anew)
    case 0x8822: // ExposureProgram
    case 0x8825: // GPSTag
    case 0x8827: // ISOSpeedRatings
    case 0x9003: // DateTimeOriginal
    case 0x9204: // ExposureBiasValue
    case 0x9205: // MaxApertureValue
    case 0x9206: // SubjectDistance
    case 0x9207: // MeteringMode
    case 0x9208: // LightSource
    case 0x9209: // Flash
    case 0x920a: // FocalLength
    case 0x9c9b: // XPTitle
    case 0x9c9c: // XPComment
    case 0x9c9d: // XPAuthor
    case 0x9c9e: // XPKeywords
    case 0x9c9f: // XPSubject
        return true;
    default:
        return false;
    }
}

bool mentions(const std::string &name, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (name.find(w) != std::string::npos)
            return true;
    return false;
}

// Whether a tag belongs to the file that holds it rather than to the photo:
// storage and DNG tags of the first directory, every other picture of the
// file (sub-IFDs, the thumbnail directory, a CR2's raw directories, a
// multi-picture JPEG's index, a RW2's or SR2's raw data) and the maker
// note's previews and thumbnails (offsets into the old file). With
// `rawSource`, the first directory keeps only what describes the photo.
bool belongsToContainer(const Exiv2::Exifdatum &d, bool rawSource)
{
    const std::string group = d.groupName();
    const uint16_t tag = d.tag();
    if (group == "Image") {
        if (isStorageTag(tag) || isDngTag(tag))
            return true;
        return rawSource && !describesThePhoto(tag);
    }
    if (group == "Photo")
        return tag == 0xa302; // CFAPattern: a developed picture has no colour filter array
    if (group == "GPSInfo" || group == "Iop" || group == "MakerNote")
        return false;
    if (Exiv2::ExifTags::isMakerGroup(group))
        return mentions(group, {"Preview", "Thumb"}) || mentions(d.tagName(), {"Preview", "Thumbnail", "Thumb"});
    return true; // SubImage1.., Image2.., Thumbnail, MpfInfo, PanasonicRaw, ...
}

void dropContainerTags(Exiv2::ExifData &exif, bool rawSource)
{
    for (auto it = exif.begin(); it != exif.end();) {
        if (belongsToContainer(*it, rawSource))
            it = exif.erase(it);
        else
            ++it;
    }
}

QString exifTime(const QDateTime &t) { return t.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")); }

QString offsetText(const QDateTime &t)
{
    const int seconds = t.offsetFromUtc();
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(seconds < 0 ? '-' : '+')
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QByteArray srgbProfile()
{
    static const QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    return profile;
}

// Text of an IPTC or EXIF field: UTF-8 when it is valid UTF-8, else Latin-1
// (what older programs wrote).
QString decodeText(const std::string &s)
{
    const QByteArray bytes = QByteArray::fromStdString(s);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

quint32 le32(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}

QByteArray le32Bytes(quint32 v)
{
    QByteArray b(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

// An extended WebP file with its colour profile: an ICCP chunk right after
// the VP8X header (where the format wants it), the profile flag set, any
// earlier ICCP chunk replaced. Empty when the file is not an extended WebP
// (a simple one has no room for a profile without re-describing its canvas).
QByteArray withWebpIcc(const QByteArray &webp, const QByteArray &icc)
{
    if (webp.size() < 30 || !webp.startsWith("RIFF") || webp.mid(8, 4) != "WEBP" || webp.mid(12, 4) != "VP8X")
        return QByteArray();
    const quint32 vp8xSize = le32(webp, 16);
    if (vp8xSize < 10 || 20 + qsizetype(vp8xSize) > webp.size())
        return QByteArray();
    QByteArray out = webp.left(20 + qsizetype(vp8xSize));
    out[20] = char(quint8(out[20]) | 0x20); // the ICC profile flag
    out += "ICCP" + le32Bytes(quint32(icc.size())) + icc;
    if (icc.size() % 2)
        out += char(0);
    qsizetype at = 20 + qsizetype(vp8xSize) + (vp8xSize % 2);
    while (at + 8 <= webp.size()) {
        const quint32 size = le32(webp, at + 4);
        const qsizetype next = at + 8 + qsizetype(size) + (size % 2);
        if (next > webp.size() + 1)
            return QByteArray(); // a chunk runs past the end: leave the file alone
        if (webp.mid(at, 4) != "ICCP")
            out += webp.mid(at, next - at);
        at = next;
    }
    const QByteArray riffSize = le32Bytes(quint32(out.size() - 8));
    out.replace(4, 4, riffSize);
    return out;
}


// The carried EXIF made true of the new picture: the old file's own tags
// gone (storage, other pictures, DNG), Orientation 1 once the pixels are
// turned, the pixel size, the date taken of a snapshot, and no stale
// embedded thumbnail.
void adjustExif(Exiv2::ExifData &exif, const CopyOptions &options, bool isTiff)
{
    dropContainerTags(exif, false);
    eraseKey(exif, "Exif.Image.InterColorProfile"); // written below by the ICC policy
    if (options.orientationReset && has(exif, "Exif.Image.Orientation"))
        exif["Exif.Image.Orientation"] = uint16_t(1);
    if (isTiff) {
        // A TIFF's own size tags describe its pixels.
        eraseKey(exif, "Exif.Image.ImageWidth");
        eraseKey(exif, "Exif.Image.ImageLength");
    }
    if (options.newSize.isValid()) {
        // The pixel-size tags follow the new picture.
        if (has(exif, "Exif.Photo.PixelXDimension"))
            exif["Exif.Photo.PixelXDimension"] = uint32_t(options.newSize.width());
        if (has(exif, "Exif.Photo.PixelYDimension"))
            exif["Exif.Photo.PixelYDimension"] = uint32_t(options.newSize.height());
        if (has(exif, "Exif.Image.ImageWidth"))
            exif["Exif.Image.ImageWidth"] = uint32_t(options.newSize.width());
        if (has(exif, "Exif.Image.ImageLength"))
            exif["Exif.Image.ImageLength"] = uint32_t(options.newSize.height());
    }
    if (options.dateTaken) {
        const std::string when = exifTime(*options.dateTaken).toStdString();
        exif["Exif.Photo.DateTimeOriginal"] = when;
        exif["Exif.Photo.DateTimeDigitized"] = when;
        exif["Exif.Image.DateTime"] = when;
        try {
            exif["Exif.Photo.OffsetTimeOriginal"] = offsetText(*options.dateTaken).toStdString();
        } catch (const Exiv2::AnyError &) {
        }
    }
    // The embedded thumbnail shows the old pixels: it goes.
    Exiv2::ExifThumb(exif).erase();
}

void adjustXmp(Exiv2::XmpData &xmp, const CopyOptions &options)
{
    if (options.orientationReset && has(xmp, "Xmp.tiff.Orientation"))
        xmp["Xmp.tiff.Orientation"] = "1";
    if (options.newSize.isValid()) {
        const std::string w = std::to_string(options.newSize.width());
        const std::string h = std::to_string(options.newSize.height());
        if (has(xmp, "Xmp.exif.PixelXDimension"))
            xmp["Xmp.exif.PixelXDimension"] = w;
        if (has(xmp, "Xmp.exif.PixelYDimension"))
            xmp["Xmp.exif.PixelYDimension"] = h;
        if (has(xmp, "Xmp.tiff.ImageWidth"))
            xmp["Xmp.tiff.ImageWidth"] = w;
        if (has(xmp, "Xmp.tiff.ImageLength"))
            xmp["Xmp.tiff.ImageLength"] = h;
    }
}

quint32 be32(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8 |
           quint32(quint8(b[at + 3]));
}

QByteArray box(const char type[4], const QByteArray &payload)
{
    const quint32 size = quint32(8 + payload.size());
    QByteArray b;
    b.reserve(qsizetype(size));
    for (int shift = 24; shift >= 0; shift -= 8)
        b += char((size >> shift) & 0xff);
    b += QByteArray(type, 4);
    b += payload;
    return b;
}

const QByteArray kJxlSignatureBox("\0\0\0\x0cJXL \r\n\x87\n", 12);

bool isJxl(const QByteArray &bytes)
{
    return bytes.startsWith("\xff\x0a") || bytes.startsWith(kJxlSignatureBox);
}

// A JPEG XL file with EXIF and XMP boxes: a bare codestream goes into the
// box format (signature, file type, the metadata, then the codestream in a
// jxlc box); a file already in boxes gets them after its file type (and
// level) boxes, any older Exif and xml boxes replaced. Empty when the boxes
// do not add up (the file is left alone then).
QByteArray withJxlBoxes(const QByteArray &jxl, const QByteArray &exifTiff, const QByteArray &xmpPacket)
{
    QByteArray metadata;
    if (!exifTiff.isEmpty())
        metadata += box("Exif", QByteArray(4, '\0') + exifTiff); // no offset to the TIFF header
    if (!xmpPacket.isEmpty())
        metadata += box("xml ", xmpPacket);
    const QByteArray fileType = box("ftyp", QByteArray("jxl \0\0\0\0jxl ", 12));
    if (jxl.startsWith("\xff\x0a"))
        return kJxlSignatureBox + fileType + metadata + box("jxlc", jxl);
    QByteArray head, rest;
    qsizetype at = 0;
    bool placed = false;
    while (at < jxl.size()) {
        if (at + 8 > jxl.size())
            return QByteArray();
        quint64 size = be32(jxl, at);
        const QByteArray type = jxl.mid(at + 4, 4);
        if (size == 1) {
            if (at + 16 > jxl.size())
                return QByteArray();
            size = quint64(be32(jxl, at + 8)) << 32 | be32(jxl, at + 12);
        } else if (size == 0) {
            size = quint64(jxl.size() - at); // to the end of the file
        }
        if (size < 8 || size > quint64(jxl.size() - at))
            return QByteArray();
        const QByteArray whole = jxl.mid(at, qsizetype(size));
        at += qsizetype(size);
        if (type == "Exif" || type == "xml ")
            continue;
        if (!placed && (type == "JXL " || type == "ftyp" || type == "jxll")) {
            head += whole;
            continue;
        }
        placed = true;
        rest += whole;
    }
    return head + metadata + rest;
}

quint32 pngCrc(const QByteArray &bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char b : bytes)
        c = table[(c ^ quint8(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

QByteArray be32Bytes(quint32 v)
{
    QByteArray b(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * (3 - i))) & 0xff);
    return b;
}

// A PNG whose iCCP chunk has a profile name: the format wants 1 to 79
// characters there, and exiv2 writes the name of the profile it was given,
// empty for a profile that came without one (readers then drop the profile).
QByteArray withNamedPngProfile(const QByteArray &png)
{
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return png;
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = be32(png, at);
        if (qint64(length) > qint64(png.size() - at - 12))
            return png;
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT" || type == "IEND")
            return png; // no profile: it comes before the pixels
        if (type == "iCCP") {
            if (length == 0 || png.at(at + 8) != '\0')
                return png;
            const QByteArray data = QByteArrayLiteral("ICC profile") + png.mid(at + 8, qsizetype(length));
            const QByteArray chunk =
                be32Bytes(quint32(data.size())) + type + data + be32Bytes(pngCrc(type + data));
            return png.left(at) + chunk + png.mid(at + 12 + qsizetype(length));
        }
        at += 12 + qsizetype(length);
    }
    return png;
}

} // namespace

// ---------------------------------------------------------------- snapshot

struct Snapshot::Data {
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    QByteArray icc;
    QStringList tooLarge;
    bool any() const { return !exif.empty() || !iptc.empty() || !xmp.empty() || !icc.isEmpty(); }
};

namespace {

// What a target that cannot hold some kinds loses of them.
void leftOut(const Snapshot::Data &d, const CopyOptions &options, CopyResult &r, bool holdsExif, bool holdsXmp)
{
    if (!d.exif.empty() && !holdsExif)
        r.notHeld << QStringLiteral("EXIF");
    if (!d.iptc.empty())
        r.notHeld << QStringLiteral("IPTC");
    if (!d.xmp.empty() && !holdsXmp)
        r.notHeld << QStringLiteral("XMP");
    if (!d.icc.isEmpty() && options.icc == IccPolicy::Keep)
        r.notHeld << QStringLiteral("ICC");
}

// The carried EXIF made true of the new picture, from its TIFF header on
// (empty when there is none to write).
QByteArray exifBlock(const Snapshot::Data *d, const CopyOptions &options)
{
    Exiv2::ExifData exif = d ? d->exif : Exiv2::ExifData();
    if (exif.empty() && !options.dateTaken)
        return QByteArray();
    adjustExif(exif, options, false);
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    return QByteArray(reinterpret_cast<const char *>(blob.data()), qsizetype(blob.size()));
}

// The carried XMP packet made true of the new picture (empty when none).
QByteArray xmpPacket(const Snapshot::Data *d, const CopyOptions &options)
{
    if (!d || d->xmp.empty())
        return QByteArray();
    Exiv2::XmpData xmp = d->xmp;
    adjustXmp(xmp, options);
    std::string text;
    if (Exiv2::XmpParser::encode(text, xmp) != 0)
        return QByteArray();
    return QByteArray::fromStdString(text);
}

// JPEG XL: exiv2 0.27 cannot write it, but its box format holds EXIF and XMP
// as boxes beside the codestream (the colour profile lives inside the
// codestream, which the encoder writes; IPTC has no place).
QByteArray jxlWithMetadata(const QByteArray &encoded, const Snapshot::Data *d, const CopyOptions &options,
                           CopyResult &r)
{
    const QByteArray tiff = exifBlock(d, options);
    const QByteArray packet = xmpPacket(d, options);
    const QByteArray out = tiff.isEmpty() && packet.isEmpty() ? encoded : withJxlBoxes(encoded, tiff, packet);
    const bool placed = !out.isEmpty();
    if (d)
        leftOut(*d, options, r, placed && !tiff.isEmpty(), placed && !packet.isEmpty());
    if (!placed)
        return encoded;
    if (d && !d->exif.empty() && !tiff.isEmpty())
        r.kept << QStringLiteral("EXIF");
    if (!packet.isEmpty())
        r.kept << QStringLiteral("XMP");
    return out;
}

} // namespace

Snapshot::Snapshot() = default;
Snapshot::~Snapshot() = default;
Snapshot::Snapshot(const Snapshot &) = default;
Snapshot &Snapshot::operator=(const Snapshot &) = default;

bool Snapshot::empty() const { return !d || !d->any(); }

QByteArray Snapshot::icc() const { return d ? d->icc : QByteArray(); }

QStringList Snapshot::tooLarge() const { return d ? d->tooLarge : QStringList(); }

namespace {

// Orientation 1 wherever the metadata states one.
void uprightTags(Snapshot::Data &data)
{
    if (has(data.exif, "Exif.Image.Orientation"))
        data.exif["Exif.Image.Orientation"] = uint16_t(1);
    if (has(data.xmp, "Xmp.tiff.Orientation"))
        data.xmp["Xmp.tiff.Orientation"] = "1";
}

// A camera RAW file (by its name, unless its content says it is another
// format, or by its own signature). Its pixels only exist developed, upright.
bool isCameraRaw(const QString &path)
{
    QFile file(path);
    const codec::Format sniffed =
        file.open(QIODevice::ReadOnly) ? codec::sniffFormat(file.read(64)) : codec::Format::Unknown;
    if (sniffed == codec::Format::Raw)
        return true;
    return codec::formatForExtension(codec::upperExtension(path)) == codec::Format::Raw &&
           (sniffed == codec::Format::Unknown || sniffed == codec::Format::Tiff); // DNG, NEF... are TIFF files
}

bool startsWith(const std::string &s, const char *prefix) { return s.rfind(prefix, 0) == 0; }

// A camera RAW's metadata as a developed picture carries it: the photo's
// details (camera, lens, exposure, dates, position, IPTC, descriptive XMP),
// never the RAW file's own tags (see belongsToContainer), nor its raw
// development settings (Camera Raw's crs: properties would be applied again
// to the developed pixels by the programs that read them), and upright: the
// decoder develops every RAW turned by its orientation.
void keepThePhotoOfARaw(Snapshot::Data &data)
{
    dropContainerTags(data.exif, true);
    for (auto it = data.xmp.begin(); it != data.xmp.end();) {
        const std::string key = it->key();
        if (startsWith(key, "Xmp.crs.") || startsWith(key, "Xmp.crss.") ||
            key == "Xmp.photoshop.SidecarForExtension" ||
            (startsWith(key, "Xmp.tiff.") && key != "Xmp.tiff.Make" && key != "Xmp.tiff.Model" &&
             key != "Xmp.tiff.Orientation" && key != "Xmp.tiff.DateTime" && key != "Xmp.tiff.Artist" &&
             key != "Xmp.tiff.Copyright" && key != "Xmp.tiff.ImageDescription" && key != "Xmp.tiff.Software"))
            it = data.xmp.erase(it);
        else
            ++it;
    }
    uprightTags(data);
    // LibRaw develops into sRGB: a profile in the RAW file describes the
    // camera's colours, not the developed pixels.
    data.icc.clear();
}

// What exiv2 reads of a picture, each kind within its size limit (may throw).
std::shared_ptr<Snapshot::Data> readData(Exiv2::Image &image)
{
    auto data = std::make_shared<Snapshot::Data>();
    if (exifBytes(image.exifData()) <= kMaxExifBytes)
        data->exif = image.exifData();
    else
        data->tooLarge << QStringLiteral("EXIF");
    if (qsizetype(image.iptcData().size()) <= kMaxIptcBytes)
        data->iptc = image.iptcData();
    else
        data->tooLarge << QStringLiteral("IPTC");
    if (qsizetype(image.xmpPacket().size()) <= kMaxXmpBytes)
        data->xmp = image.xmpData();
    else
        data->tooLarge << QStringLiteral("XMP");
    if (image.iccProfileDefined()) {
        const Exiv2::DataBuf *icc = image.iccProfile();
        if (icc->size_ > 0 && icc->size_ <= kMaxIccBytes)
            data->icc = QByteArray(reinterpret_cast<const char *>(icc->pData_), int(icc->size_));
        else
            data->tooLarge << QStringLiteral("ICC");
    }
    // A TIFF keeps its profile as an EXIF tag.
    if (data->icc.isEmpty()) {
        const auto tag = data->exif.findKey(Exiv2::ExifKey("Exif.Image.InterColorProfile"));
        if (tag != data->exif.end() && tag->size() > 0 && qsizetype(tag->size()) <= kMaxIccBytes) {
            QByteArray icc(int(tag->size()), Qt::Uninitialized);
            tag->copy(reinterpret_cast<Exiv2::byte *>(icc.data()), Exiv2::invalidByteOrder);
            data->icc = icc;
        }
    }
    return data;
}

} // namespace

Snapshot Snapshot::read(const QString &path)
{
    Snapshot s;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return s;
    initExiv2();
    std::shared_ptr<Data> data;
    try {
        Exiv2::Image::AutoPtr image = openForReading(path);
        if (image.get()) {
            data = readData(*image);
            // AVIF, HEIC and JPEG XL pictures come out of their decoders
            // turned by the container's (or codestream's) own rotation; the
            // EXIF orientation only repeats it. Carried on as it is, it
            // would turn the upright pixels of a new file a second time.
            // A DNG is known by its tags too, whatever its name.
            if (isCameraRaw(path) ||
                (image->imageType() == Exiv2::ImageType::tiff && has(data->exif, "Exif.Image.DNGVersion")))
                keepThePhotoOfARaw(*data);
            else if (image->imageType() == Exiv2::ImageType::bmff)
                uprightTags(*data);
        }
    } catch (const Exiv2::AnyError &) {
    } catch (const std::exception &) {
    }
    // AVIF, HEIF and JPEG XL keep their profile where exiv2 does not look
    // (the container's colour boxes, the codestream's header): the libraries
    // that decode them read it.
    if (!data || (data->icc.isEmpty() && !data->tooLarge.contains(QStringLiteral("ICC")))) {
        const QByteArray icc = codec::readColourProfile(path);
        if (!icc.isEmpty()) {
            if (!data)
                data = std::make_shared<Data>();
            data->icc = icc;
        }
    }
    s.d = std::move(data);
    return s;
}


QByteArray Snapshot::applyTo(const QByteArray &encoded, const CopyOptions &options, CopyResult *result) const
{
    CopyResult local;
    CopyResult &r = result ? *result : local;
    r = CopyResult();
    if (const codec::Format sniffed = codec::sniffFormat(encoded.left(64)); sniffed != codec::Format::Unknown)
        r.format = codec::formatName(sniffed);
    if (d)
        r.tooLarge = d->tooLarge;
    const bool carry = d && d->any();
    if (!carry && !options.dateTaken && options.icc != IccPolicy::Srgb)
        return encoded;
    initExiv2();
    try {
        if (isJxl(encoded))
            return jxlWithMetadata(encoded, carry ? d.get() : nullptr, options, r);
        Exiv2::Image::AutoPtr to;
        try {
            to = openBytes(encoded);
        } catch (const Exiv2::AnyError &) {
        }
        if (!to.get()) {
            // A format exiv2 cannot write (AVIF, HEIC, already encoded: only
            // Snapshot::encode gives them their metadata): the picture is
            // written without it, and the result says so.
            if (carry)
                leftOut(*d, options, r, false, false);
            return encoded;
        }
        const int type = to->imageType();
        const bool isTiff = type == Exiv2::ImageType::tiff;
        const bool isWebp = type == Exiv2::ImageType::webp;
        bool changed = false;
        // exiv2 must not write a WebP's profile itself (see withWebpIcc).
        QByteArray webpIcc;
        if (isWebp && to->iccProfileDefined()) {
            const Exiv2::DataBuf *own = to->iccProfile();
            webpIcc = QByteArray(reinterpret_cast<const char *>(own->pData_), int(own->size_));
            to->clearIccProfile();
            changed = true;
        }

        Exiv2::ExifData exif = carry ? d->exif : to->exifData();
        if ((carry && !d->exif.empty()) || options.dateTaken) {
            if (!holds(type, Exiv2::mdExif)) {
                if (carry && !d->exif.empty())
                    r.notHeld << QStringLiteral("EXIF");
            } else {
                adjustExif(exif, options, isTiff);
                if (isTiff) {
                    // A TIFF's own tags say how its pixels are stored: the
                    // carried tags join them instead of replacing them.
                    Exiv2::ExifData merged = to->exifData();
                    for (const Exiv2::Exifdatum &datum : exif)
                        eraseKey(merged, datum.key().c_str());
                    for (const Exiv2::Exifdatum &datum : exif)
                        merged.add(datum);
                    exif = merged;
                }
                to->setExifData(exif);
                changed = true;
                if (carry && !d->exif.empty())
                    r.kept << QStringLiteral("EXIF");
            }
        }
        if (carry && !d->iptc.empty()) {
            if (holds(type, Exiv2::mdIptc)) {
                to->setIptcData(d->iptc);
                changed = true;
                r.kept << QStringLiteral("IPTC");
            } else {
                r.notHeld << QStringLiteral("IPTC");
            }
        }
        if (carry && !d->xmp.empty()) {
            if (holds(type, Exiv2::mdXmp)) {
                Exiv2::XmpData xmp = d->xmp;
                adjustXmp(xmp, options);
                to->setXmpData(xmp);
                changed = true;
                r.kept << QStringLiteral("XMP");
            } else {
                r.notHeld << QStringLiteral("XMP");
            }
        }
        // The colour profile: the source's while the pixels are in its
        // colours, sRGB once they were converted.
        QByteArray icc;
        if (options.icc == IccPolicy::Keep && carry)
            icc = d->icc;
        else if (options.icc == IccPolicy::Srgb)
            icc = srgbProfile();
        const bool dropIcc = options.icc == IccPolicy::Drop;
        if (!icc.isEmpty() || dropIcc) {
            if (holds(type, Exiv2::mdIccProfile)) {
                if (isWebp) {
                    webpIcc = dropIcc ? QByteArray() : icc;
                } else if (dropIcc) {
                    to->clearIccProfile();
                } else {
                    Exiv2::DataBuf buf(reinterpret_cast<const Exiv2::byte *>(icc.constData()), long(icc.size()));
                    to->setIccProfile(buf, false);
                }
                changed = true;
                if (!dropIcc && options.icc == IccPolicy::Keep)
                    r.kept << QStringLiteral("ICC");
            } else if (options.icc == IccPolicy::Keep) {
                r.notHeld << QStringLiteral("ICC");
            }
        }
        if (!changed)
            return encoded;
        to->writeMetadata();
        QByteArray out = bytesOf(*to);
        if (out.isEmpty()) {
            r.kept.clear();
            return encoded;
        }
        if (type == Exiv2::ImageType::png)
            out = withNamedPngProfile(out);
        if (!webpIcc.isEmpty()) {
            const QByteArray withIcc = withWebpIcc(out, webpIcc);
            if (!withIcc.isEmpty()) {
                out = withIcc;
            } else if (r.kept.removeAll(QStringLiteral("ICC")) > 0) {
                r.notHeld << QStringLiteral("ICC");
            }
        }
        return out;
    } catch (const Exiv2::AnyError &) {
        r.kept.clear();
        return encoded; // metadata that cannot be carried never stops the picture
    } catch (const std::exception &) {
        r.kept.clear();
        return encoded;
    }
}

QByteArray Snapshot::encode(const QImage &image, codec::Format format, const codec::EncodeOptions &encodeOptions,
                            const CopyOptions &options, CopyResult *result, QString *error) const
{
    CopyResult local;
    CopyResult &r = result ? *result : local;
    r = CopyResult();
    QString why;
    auto encoded = [&](const codec::EncodeOptions &with) {
        QByteArray bytes = codec::encode(image, format, with, &why);
        if (bytes.isEmpty()) {
            r.ok = false;
            r.error = why.isEmpty() ? QCoreApplication::translate("Metadata", "the format cannot be written") : why;
            if (error)
                *error = r.error;
        }
        return bytes;
    };
    const bool embeds = format == codec::Format::Avif || format == codec::Format::Heif;
    if (!embeds && format != codec::Format::JpegXl) {
        QByteArray bytes = encoded(encodeOptions);
        if (!bytes.isEmpty()) {
            bytes = applyTo(bytes, options, &r);
            r.format = codec::formatName(format);
        }
        return bytes;
    }
    // exiv2 cannot write these formats: their encoders embed the metadata
    // (JPEG XL only the colour profile; its EXIF and XMP go into boxes).
    // A profile for sRGB is not needed: the encoders describe their pixels
    // as sRGB by default.
    const bool carry = d && d->any();
    codec::EncodeOptions with = encodeOptions;
    if (carry && options.icc == IccPolicy::Keep)
        with.icc = d->icc;
    if (embeds) {
        initExiv2();
        try {
            with.exif = exifBlock(carry ? d.get() : nullptr, options);
            with.xmp = xmpPacket(carry ? d.get() : nullptr, options);
        } catch (const Exiv2::AnyError &) {
            with.exif.clear();
            with.xmp.clear();
        } catch (const std::exception &) {
            with.exif.clear();
            with.xmp.clear();
        }
    }
    QByteArray bytes = encoded(with);
    if (bytes.isEmpty())
        return bytes;
    r.format = codec::formatName(format);
    if (!embeds) {
        bytes = applyTo(bytes, options, &r);
        r.format = codec::formatName(format);
        if (!with.icc.isEmpty() && r.notHeld.removeAll(QStringLiteral("ICC")) > 0)
            r.kept << QStringLiteral("ICC");
        return bytes;
    }
    if (d)
        r.tooLarge = d->tooLarge;
    if (!carry)
        return bytes;
    if (!d->exif.empty())
        (with.exif.isEmpty() ? r.notHeld : r.kept) << QStringLiteral("EXIF");
    if (!d->iptc.empty())
        r.notHeld << QStringLiteral("IPTC");
    if (!d->xmp.empty()) {
        if (!with.xmp.isEmpty())
            r.kept << QStringLiteral("XMP");
        else
            r.notHeld << QStringLiteral("XMP");
    }
    if (!with.icc.isEmpty())
        r.kept << QStringLiteral("ICC");
    return bytes;
}

QByteArray encodeWithMetadata(const QString &sourcePath, const QImage &image, codec::Format format,
                              const codec::EncodeOptions &encodeOptions, const CopyOptions &options,
                              CopyResult *result, QString *error)
{
    return Snapshot::read(sourcePath).encode(image, format, encodeOptions, options, result, error);
}

QString CopyResult::note() const
{
    if (!ok)
        return error;
    QStringList parts;
    if (!notHeld.isEmpty()) {
        QStringList kinds;
        for (const QString &kind : notHeld)
            kinds << (kind == QLatin1String("ICC") ? QCoreApplication::translate("Metadata", "the colour profile") : kind);
        QString list = kinds.join(QStringLiteral(", "));
        if (kinds.size() > 1)
            list = QCoreApplication::translate("Metadata", "%1 or %2").arg(kinds.mid(0, kinds.size() - 1).join(QStringLiteral(", ")), kinds.last());
        const QString holder = format.isEmpty()
            ? QCoreApplication::translate("Metadata", "The file's format")
            : (QStringLiteral("AEIOU").contains(format.at(0)) ? QCoreApplication::translate("Metadata", "An %1 file", "before a vowel")
                                                              : QCoreApplication::translate("Metadata", "A %1 file"))
                  .arg(format);
        parts << (kinds.size() > 1 ? QCoreApplication::translate("Metadata", "%1 cannot hold %2; they were left out.")
                                   : QCoreApplication::translate("Metadata", "%1 cannot hold %2; it was left out."))
                     .arg(holder, list);
    }
    if (!tooLarge.isEmpty())
        parts << (tooLarge.size() > 1 ? QCoreApplication::translate("Metadata", "The picture's %1 were too large to carry over.")
                                      : QCoreApplication::translate("Metadata", "The picture's %1 was too large to carry over."))
                     .arg(tooLarge.join(QStringLiteral(", ")));
    return parts.join(u' ');
}

QByteArray carryMetadata(const QString &sourcePath, const QByteArray &encoded, const CopyOptions &options,
                         CopyResult *result)
{
    return Snapshot::read(sourcePath).applyTo(encoded, options, result);
}

CopyResult copyMetadata(const QString &sourcePath, const QString &targetPath, const CopyOptions &options)
{
    CopyResult r;
    const Snapshot source = Snapshot::read(sourcePath);
    if (source.empty() && !options.dateTaken && options.icc != IccPolicy::Srgb) {
        r.tooLarge = source.tooLarge();
        return r;
    }
    QFile file(targetPath);
    if (file.size() > kMaxRewriteFileBytes) {
        r.notHeld << QStringLiteral("EXIF") << QStringLiteral("IPTC") << QStringLiteral("XMP");
        return r;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        r.ok = false;
        r.error = QCoreApplication::translate("Metadata", "Cannot read \"%1\": %2").arg(targetPath, file.errorString());
        return r;
    }
    const QByteArray encoded = file.readAll();
    file.close();
    const QByteArray out = source.applyTo(encoded, options, &r);
    if (out.constData() == encoded.constData() || out == encoded)
        return r;
    QString why;
    if (!WriteFileAtomically(targetPath, out, FileAccess::Shared, &why)) {
        r.ok = false;
        r.kept.clear();
        r.error = QCoreApplication::translate("Metadata", "Cannot write \"%1\": %2").arg(targetPath, why);
    }
    return r;
}

int exifOrientation(const QString &path)
{
    initExiv2();
    try {
        // The same blocks a copy carries (a HEIF file's EXIF item included).
        Exiv2::Image::AutoPtr image = openForReading(path);
        if (!image.get())
            return 1;
        Exiv2::ExifData &exif = image->exifData();
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (it == exif.end() || it->count() == 0)
            return 1;
        const long value = it->toLong();
        return value >= 1 && value <= 8 ? int(value) : 1;
    } catch (const Exiv2::AnyError &) {
        return 1;
    } catch (const std::exception &) {
        return 1;
    }
}

QByteArray iccProfile(const QString &path)
{
    return Snapshot::read(path).icc();
}

bool canWriteMetadata(const QString &upperExtension)
{
    static const QStringList writable = {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("JPE"),
                                         QStringLiteral("PNG"), QStringLiteral("TIF"),  QStringLiteral("TIFF"),
                                         QStringLiteral("WEBP"), QStringLiteral("JP2")};
    return writable.contains(upperExtension);
}

// ---------------------------------------------------------------- summary

namespace {

std::optional<double> rationalAt(const Exiv2::Exifdatum &d, long n)
{
    if (n >= d.count())
        return std::nullopt;
    const Exiv2::Rational r = d.toRational(n);
    if (r.second == 0)
        return std::nullopt;
    return double(r.first) / double(r.second);
}

const Exiv2::Exifdatum *find(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    return it == exif.end() || it->count() == 0 ? nullptr : &*it;
}

QString exifText(const Exiv2::ExifData &exif, const char *key)
{
    const Exiv2::Exifdatum *d = find(exif, key);
    if (!d)
        return QString();
    QString text = decodeText(d->toString());
    // Cameras pad fixed-size fields with NULs and blanks.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text.trimmed();
}

// Degrees, minutes and seconds (three rationals) as decimal degrees.
std::optional<double> degrees(const Exiv2::ExifData &exif, const char *key, const char *refKey, char negative)
{
    const Exiv2::Exifdatum *d = find(exif, key);
    if (!d || d->count() < 3)
        return std::nullopt;
    const auto deg = rationalAt(*d, 0), min = rationalAt(*d, 1), sec = rationalAt(*d, 2);
    if (!deg || !min || !sec)
        return std::nullopt;
    double value = *deg + *min / 60.0 + *sec / 3600.0;
    const QString ref = exifText(exif, refKey).toUpper();
    if (!ref.isEmpty() && ref.at(0) == QLatin1Char(negative))
        value = -value;
    if (!std::isfinite(value) || std::fabs(value) > 180.0)
        return std::nullopt;
    return value;
}

QDateTime parseExifTime(const QString &text)
{
    QDateTime t = QDateTime::fromString(text.left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(text.left(19), Qt::ISODate);
    if (!t.isValid())
        t = QDateTime::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return t;
}

QString number(double v) { return QString::number(v, 'g', 4); }

} // namespace

QString Summary::camera() const
{
    if (model.isEmpty())
        return make;
    // "Canon" + "Canon EOS 5D" reads "Canon EOS 5D".
    if (make.isEmpty() || model.startsWith(make.section(u' ', 0, 0), Qt::CaseInsensitive))
        return model;
    return make + u' ' + model;
}

QString Summary::positionText() const
{
    if (!hasPosition())
        return QString();
    return QStringLiteral("%1, %2").arg(*latitude, 0, 'f', 6).arg(*longitude, 0, 'f', 6);
}

QString Summary::exposureText() const
{
    QStringList parts;
    for (const QString &p : {exposureTime, aperture, iso, focalLength})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QStringLiteral(", "));
}

QString Summary::mapAddress() const
{
    if (!hasPosition())
        return QString();
    const QString lat = QString::number(*latitude, 'f', 6), lon = QString::number(*longitude, 'f', 6);
    return QStringLiteral("https://www.openstreetmap.org/?mlat=%1&mlon=%2#map=15/%1/%2").arg(lat, lon);
}

Summary readSummary(const QString &path)
{
    Summary s;
    const QFileInfo info(path);
    s.fileName = info.fileName();
    if (!info.isFile()) {
        s.error = QCoreApplication::translate("Metadata", "The file does not exist.");
        return s;
    }
    s.fileSize = info.size();
    const codec::PictureInfo header = codec::readInfo(path);
    if (header.ok()) {
        s.format = codec::formatName(header.format);
        s.dimensions = header.size;
    }
    initExiv2();
    try {
        Exiv2::Image::AutoPtr image = openForReading(path);
        if (!image.get())
            return s;
        if (s.format.isEmpty()) {
            s.format = QString::fromStdString(image->mimeType()).section(u'/', 1).toUpper();
            s.dimensions = QSize(image->pixelWidth(), image->pixelHeight());
        }
        const Exiv2::ExifData &exif = image->exifData();
        const Exiv2::XmpData &xmp = image->xmpData();
        const Exiv2::IptcData &iptc = image->iptcData();

        // Shown upright: JPEG and TIFF pictures are turned by their orientation
        // tag (the header read may already give the turned size).
        if (const Exiv2::Exifdatum *o = find(exif, "Exif.Image.Orientation")) {
            const long v = o->toLong();
            const QSize stored(image->pixelWidth(), image->pixelHeight());
            if (v >= 5 && v <= 8 && (header.format == codec::Format::Jpeg || header.format == codec::Format::Tiff) &&
                s.dimensions == stored && stored.width() != stored.height())
                s.dimensions.transpose();
        }

        for (const char *key : {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"}) {
            s.dateTaken = parseExifTime(exifText(exif, key));
            if (s.dateTaken.isValid())
                break;
        }
        if (!s.dateTaken.isValid()) {
            for (const char *key : {"Xmp.exif.DateTimeOriginal", "Xmp.photoshop.DateCreated", "Xmp.xmp.CreateDate"}) {
                const auto it = xmp.findKey(Exiv2::XmpKey(key));
                if (it != xmp.end()) {
                    s.dateTaken = parseExifTime(QString::fromStdString(it->toString()));
                    if (s.dateTaken.isValid())
                        break;
                }
            }
        }
        s.make = exifText(exif, "Exif.Image.Make");
        s.model = exifText(exif, "Exif.Image.Model");
        s.lens = exifText(exif, "Exif.Photo.LensModel");
        if (s.lens.isEmpty()) {
            const auto it = xmp.findKey(Exiv2::XmpKey("Xmp.aux.Lens"));
            if (it != xmp.end())
                s.lens = QString::fromStdString(it->toString()).trimmed();
        }
        if (const Exiv2::Exifdatum *d = find(exif, "Exif.Photo.ExposureTime")) {
            if (const auto t = rationalAt(*d, 0); t && *t > 0) {
                s.exposureTime = *t < 1.0 ? QStringLiteral("1/%1 s").arg(std::lround(1.0 / *t))
                                          : QStringLiteral("%1 s").arg(number(*t));
            }
        }
        if (const Exiv2::Exifdatum *d = find(exif, "Exif.Photo.FNumber")) {
            if (const auto f = rationalAt(*d, 0); f && *f > 0)
                s.aperture = QStringLiteral("f/%1").arg(QString::number(*f, 'g', 3));
        }
        if (const Exiv2::Exifdatum *d = find(exif, "Exif.Photo.ISOSpeedRatings"))
            if (d->toLong() > 0)
                s.iso = QStringLiteral("ISO %1").arg(d->toLong());
        if (const Exiv2::Exifdatum *d = find(exif, "Exif.Photo.FocalLength")) {
            if (const auto f = rationalAt(*d, 0); f && *f > 0) {
                s.focalLength = QStringLiteral("%1 mm").arg(number(*f));
                if (const Exiv2::Exifdatum *e = find(exif, "Exif.Photo.FocalLengthIn35mmFilm"))
                    if (e->toLong() > 0 && std::lround(*f) != e->toLong())
                        s.focalLength += QStringLiteral(" (%1 mm in 35 mm film)").arg(e->toLong());
            }
        }
        s.latitude = degrees(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'S');
        s.longitude = degrees(exif, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", 'W');
        if (s.latitude && std::fabs(*s.latitude) > 90.0)
            s.latitude.reset();
        if (!s.hasPosition()) {
            s.latitude.reset();
            s.longitude.reset();
        }
        if (const Exiv2::Exifdatum *d = find(exif, "Exif.GPSInfo.GPSAltitude")) {
            if (const auto a = rationalAt(*d, 0)) {
                const Exiv2::Exifdatum *ref = find(exif, "Exif.GPSInfo.GPSAltitudeRef");
                s.altitude = ref && ref->toLong() == 1 ? -*a : *a;
            }
        }

        // Keywords: XMP's subject, else IPTC's keywords.
        constexpr int kMaxKeywords = 1000;
        const auto subject = xmp.findKey(Exiv2::XmpKey("Xmp.dc.subject"));
        if (subject != xmp.end()) {
            for (long i = 0; i < subject->count() && s.keywords.size() < kMaxKeywords; ++i) {
                const QString k = QString::fromStdString(subject->toString(i)).trimmed();
                if (!k.isEmpty())
                    s.keywords << k;
            }
        }
        if (s.keywords.isEmpty()) {
            for (const Exiv2::Iptcdatum &d : iptc) {
                if (d.key() == "Iptc.Application2.Keywords" && s.keywords.size() < kMaxKeywords) {
                    const QString k = decodeText(d.toString()).trimmed();
                    if (!k.isEmpty())
                        s.keywords << k;
                }
            }
        }
        // Caption: XMP's description, else IPTC's caption, else EXIF's description.
        const auto description = xmp.findKey(Exiv2::XmpKey("Xmp.dc.description"));
        if (description != xmp.end()) {
            if (const auto *alt = dynamic_cast<const Exiv2::LangAltValue *>(&description->value())) {
                s.caption = QString::fromStdString(alt->toString("x-default"));
                if (s.caption.isEmpty() && !alt->value_.empty())
                    s.caption = QString::fromStdString(alt->value_.begin()->second);
            } else {
                s.caption = QString::fromStdString(description->toString());
            }
        }
        if (s.caption.isEmpty()) {
            const auto it = iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Caption"));
            if (it != iptc.end())
                s.caption = decodeText(it->toString());
        }
        if (s.caption.isEmpty())
            s.caption = exifText(exif, "Exif.Image.ImageDescription");
        s.caption = s.caption.trimmed();
    } catch (const Exiv2::AnyError &) {
        // A picture whose metadata cannot be read still has its name and size.
    } catch (const std::exception &) {
    }
    return s;
}

// ---------------------------------------------------------------- caption and keywords

bool writeCaptionAndKeywords(const QString &path, const QString &caption, const QStringList &keywords, QString *error)
{
    QString local;
    QString &why = error ? *error : local;
    QFile file(path);
    if (!file.exists()) {
        why = QCoreApplication::translate("Metadata", "The file does not exist.");
        return false;
    }
    if (file.size() > kMaxRewriteFileBytes) {
        why = QCoreApplication::translate("Metadata", "The file is too large to change its caption.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QStringList words;
    for (const QString &k : keywords) {
        const QString t = k.trimmed();
        if (!t.isEmpty() && !words.contains(t))
            words << t;
    }
    const QString text = caption.trimmed();
    initExiv2();
    try {
        Exiv2::Image::AutoPtr image = openBytes(bytes);
        if (!image.get()) {
            why = QCoreApplication::translate("Metadata", "The file is not a picture that can hold a caption.");
            return false;
        }
        const int type = image->imageType();
        if (!holds(type, Exiv2::mdXmp) && !holds(type, Exiv2::mdIptc) && !holds(type, Exiv2::mdExif)) {
            why = QCoreApplication::translate("Metadata", "Pictures of this type cannot hold a caption or keywords.");
            return false;
        }
        if (holds(type, Exiv2::mdXmp)) {
            Exiv2::XmpData xmp = image->xmpData();
            for (const char *key : {"Xmp.dc.description", "Xmp.dc.subject"}) {
                auto it = xmp.findKey(Exiv2::XmpKey(key));
                if (it != xmp.end())
                    xmp.erase(it);
            }
            if (!text.isEmpty()) {
                Exiv2::LangAltValue value;
                value.value_["x-default"] = text.toStdString();
                xmp.add(Exiv2::XmpKey("Xmp.dc.description"), &value);
            }
            if (!words.isEmpty()) {
                Exiv2::XmpArrayValue value(Exiv2::xmpBag);
                for (const QString &w : words)
                    value.read(w.toStdString());
                xmp.add(Exiv2::XmpKey("Xmp.dc.subject"), &value);
            }
            image->setXmpData(xmp);
            // Without this, exiv2 writes a WebP's packet as it was read when
            // no XMP is left (a TIFF drops it by itself, and keeps it with this).
            if (xmp.empty() && type != Exiv2::ImageType::tiff)
                image->clearXmpPacket();
        }
        if (holds(type, Exiv2::mdIptc)) {
            Exiv2::IptcData iptc = image->iptcData();
            for (const char *key : {"Iptc.Application2.Caption", "Iptc.Application2.Keywords"}) {
                auto it = iptc.findKey(Exiv2::IptcKey(key));
                while (it != iptc.end()) {
                    iptc.erase(it);
                    it = iptc.findKey(Exiv2::IptcKey(key));
                }
            }
            // IPTC fields have fixed limits (2000 bytes, 64 per keyword):
            // longer texts live in XMP only.
            const QByteArray captionBytes = text.toUtf8();
            if (!text.isEmpty() && captionBytes.size() <= 2000)
                iptc["Iptc.Application2.Caption"] = captionBytes.toStdString();
            for (const QString &w : words) {
                const QByteArray k = w.toUtf8();
                if (k.size() > 64)
                    continue;
                Exiv2::StringValue value(k.toStdString());
                iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &value);
            }
            if (!iptc.empty())
                iptc["Iptc.Envelope.CharacterSet"] = "\x1b%G"; // UTF-8
            image->setIptcData(iptc);
        }
        if (holds(type, Exiv2::mdExif)) {
            Exiv2::ExifData exif = image->exifData();
            eraseKey(exif, "Exif.Image.ImageDescription");
            if (!text.isEmpty())
                exif["Exif.Image.ImageDescription"] = text.toStdString();
            image->setExifData(exif);
        }
        image->writeMetadata();
        QByteArray out = bytesOf(*image);
        if (type == Exiv2::ImageType::png)
            out = withNamedPngProfile(out);
        if (out.isEmpty()) {
            why = QCoreApplication::translate("Metadata", "The caption could not be written.");
            return false;
        }
        if (!WriteFileAtomically(path, out, FileAccess::Shared, &why))
            return false;
        return true;
    } catch (const Exiv2::AnyError &e) {
        why = QCoreApplication::translate("Metadata", "The caption could not be written: %1").arg(QString::fromStdString(e.what()));
        return false;
    } catch (const std::exception &) {
        why = QCoreApplication::translate("Metadata", "The caption could not be written: out of memory.");
        return false;
    }
}

} // namespace orvane::metadata
