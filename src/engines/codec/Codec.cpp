// Dispatch by extension, content sniffing, size limits and atomic writes.
#include "engines/codec/Backends.h"

#include "engines/files/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtEndian>

namespace orvane::codec {
namespace detail {

QString checkSize(QSize size, const Limits &limits)
{
    return pictureSizeError(size.width(), size.height(), limits);
}

QString nothingReadError()
{
    return QStringLiteral("the picture is damaged: nothing of it could be read");
}

void markDamaged(DecodeResult &result)
{
    result.damaged = true;
    result.warning = QString::fromLatin1(kDamagedWarning);
}

QImage normalized(QImage image)
{
    if (image.isNull())
        return image;
    const QImage::Format wanted = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (image.format() != wanted)
        image.convertTo(wanted);
    return image;
}

} // namespace detail

using detail::Limits;

namespace {

const struct {
    const char *ext;
    Format format;
} kExtensions[] = {
    {"JPG", Format::Jpeg}, {"JPE", Format::Jpeg}, {"JPEG", Format::Jpeg}, {"JP2", Format::Jp2},
    {"J2K", Format::J2k},  {"TIFF", Format::Tiff}, {"TIF", Format::Tiff}, {"BMP", Format::Bmp},
    {"ICO", Format::Ico},  {"TGA", Format::Tga},  {"PSD", Format::Psd},   {"PNG", Format::Png},
    {"GIF", Format::Gif},  {"WMF", Format::Wmf},  {"HDP", Format::Jxr},   {"JXR", Format::Jxr},
    {"WDP", Format::Jxr},  {"ICNS", Format::Icns},
    // Formats of today's cameras, phones and the web, after the older list.
    {"WEBP", Format::Webp}, {"AVIF", Format::Avif}, {"HEIC", Format::Heif}, {"HEIF", Format::Heif},
    {"JXL", Format::JpegXl}, {"DNG", Format::Raw}, {"CR2", Format::Raw}, {"CR3", Format::Raw},
    {"NEF", Format::Raw},   {"ARW", Format::Raw},  {"ORF", Format::Raw},  {"RAF", Format::Raw},
    {"RW2", Format::Raw},   {"PEF", Format::Raw},  {"SRW", Format::Raw},
};

// The formats whose writers take a quality, and the quality used when none
// is given: about what each format's own command line tool picks, a little
// higher for photos kept as the only copy.
struct QualityDefault {
    Format format;
    int quality;
};
const QualityDefault kQualityDefaults[] = {
    {Format::Webp, 82},
    {Format::Avif, 70},
    {Format::Heif, 75},
    {Format::JpegXl, 90},
};

int qualityFor(Format format, const EncodeOptions &options)
{
    const int fallback = defaultQuality(format);
    return options.quality > 0 ? qBound(1, options.quality, 100) : fallback;
}

QString rawIsReadOnly()
{
    return QStringLiteral("camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another "
                          "picture format");
}

// Reads a picture's size from its bytes, for the formats decoded from memory.
QSize sizeFromBytes(const QByteArray &data, Format f)
{
    switch (f) {
    case Format::Jp2: case Format::J2k: return detail::jp2ReadSize(data);
    case Format::Jxr: return detail::jxrReadSize(data);
    case Format::Webp: return detail::webpReadSize(data);
    case Format::Avif: return detail::avifReadSize(data);
    case Format::Heif: return detail::heifReadSize(data);
    case Format::JpegXl: return detail::jxlReadSize(data);
    case Format::Raw: return detail::rawReadSize(data);
    default: return detail::magickReadSize(data, f);
    }
}

bool readFromBytes(Format f)
{
    switch (f) {
    case Format::Jp2: case Format::J2k: case Format::Jxr: case Format::Webp: case Format::Avif:
    case Format::Heif: case Format::JpegXl: case Format::Raw:
        return true;
    default:
        return false;
    }
}

bool isQtFormat(Format f)
{
    switch (f) {
    case Format::Jpeg: case Format::Tiff: case Format::Bmp: case Format::Ico:
    case Format::Tga: case Format::Png: case Format::Gif: case Format::Icns:
        return true;
    default:
        return false;
    }
}

// Formats ImageMagick reads, tried when Qt's plugin refuses a file of them
// (Magick knows more variants of BMP, TGA and ICO than Qt does). TIFF stays
// with Qt alone: ImageMagick's TIFF coder installs process-wide libtiff
// warning handlers that abort when Qt's TIFF plugin later reports a warning.
bool isMagickReadable(Format f)
{
    switch (f) {
    case Format::Jpeg: case Format::Bmp: case Format::Ico: case Format::Tga:
    case Format::Png: case Format::Gif: case Format::Psd: case Format::Wmf:
        return true;
    default:
        return false;
    }
}

bool readBounded(const QString &path, QByteArray *data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open the file: " + file.errorString();
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        *error = QStringLiteral("the file is too large");
        return false;
    }
    *data = file.readAll();
    if (data->isEmpty()) {
        *error = QStringLiteral("the file is empty");
        return false;
    }
    return true;
}

QByteArray readHead(const QString &path, int bytes = 64)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bytes);
}

// Reads the file's bytes once, on first use, for the backends that decode
// from memory.
class LazyBytes {
public:
    explicit LazyBytes(const QString &path) : m_path(path) {}
    const QByteArray *get(QString *error)
    {
        if (!m_loaded) {
            m_loaded = true;
            m_ok = readBounded(m_path, &m_data, &m_error);
        }
        if (!m_ok)
            *error = m_error;
        return m_ok ? &m_data : nullptr;
    }

private:
    QString m_path;
    QByteArray m_data;
    QString m_error;
    bool m_loaded = false;
    bool m_ok = false;
};

DecodeResult failed(const QString &error)
{
    DecodeResult r;
    r.error = error;
    return r;
}

// A refusal for size or for damage is final: another decoder would only
// allocate the same size, or show the damaged picture without saying so.
bool finalRefusal(const DecodeResult &r)
{
    return r.refusedForSize() || r.refusedAsDamaged();
}

DecodeResult decodeAs(const QString &path, Format format, LazyBytes &bytes, const Limits &limits)
{
    DecodeResult result;
    QString error;
    if (format == Format::Jpeg) {
        const QByteArray *data = bytes.get(&error);
        if (!data)
            return failed(error);
        result = detail::jpegDecode(*data, limits);
        if (result.ok() || finalRefusal(result))
            return result;
    } else if (isQtFormat(format)) {
        result = detail::qtDecode(path, format, limits);
        if (result.ok() || finalRefusal(result))
            return result;
        if (format == Format::Png) {
            // Qt refuses a PNG cut short as a whole; libpng gives the rows before the damage.
            const QByteArray *data = bytes.get(&error);
            if (!data)
                return failed(error);
            DecodeResult salvaged = detail::pngSalvage(*data, limits);
            if (salvaged.ok() || finalRefusal(salvaged))
                return salvaged;
        }
        if (!isMagickReadable(format))
            return result;
    }
    const QByteArray *data = bytes.get(&error);
    if (!data)
        return failed(error);
    switch (format) {
    case Format::Jp2:
    case Format::J2k:
        return detail::jp2Decode(*data, limits);
    case Format::Jxr:
        return detail::jxrDecode(*data, limits);
    case Format::Webp:
        return detail::webpDecode(*data, limits);
    case Format::Avif:
        return detail::avifDecode(*data, limits);
    case Format::Heif:
        return detail::heifDecode(*data, limits);
    case Format::JpegXl:
        return detail::jxlDecode(*data, limits);
    case Format::Raw:
        return detail::rawDecode(*data, limits);
    default:
        break;
    }
    if (isMagickReadable(format)) {
        DecodeResult viaMagick = detail::magickDecode(*data, format, limits);
        if (viaMagick.ok() || result.error.isEmpty())
            return viaMagick;
        return result; // keep Qt's message, which names the first problem
    }
    return failed(QStringLiteral("no decoder for this format"));
}

DecodeResult decodeWithLimits(const QString &path, const Limits &limits)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failed(QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return failed(QStringLiteral("not a file"));
    if (info.size() > kMaxFileBytes)
        return failed(QStringLiteral("the file is too large"));

    LazyBytes bytes(path);
    const Format byExtension = formatForExtension(upperExtension(path));
    DecodeResult first;
    if (byExtension != Format::Unknown) {
        first = decodeAs(path, byExtension, bytes, limits);
        if (first.ok() || finalRefusal(first))
            return first;
    }
    // The extension's decoder failed: the content may be another format
    // (a PNG saved under the name photo.jpg).
    const Format sniffed = sniffFormat(readHead(path));
    if (sniffed != Format::Unknown && sniffed != byExtension) {
        DecodeResult second = decodeAs(path, sniffed, bytes, limits);
        if (second.ok() || finalRefusal(second) || byExtension == Format::Unknown)
            return second;
    }
    if (byExtension == Format::Unknown)
        return failed(QStringLiteral("not a known picture format"));
    return first;
}

bool startsWith(const QByteArray &head, const char *magic, int length)
{
    return head.size() >= length && memcmp(head.constData(), magic, size_t(length)) == 0;
}

// The picture format an ISO base media file ("ftyp" box: major and
// compatible brands) holds: AVIF, HEIF or a Canon CR3; Unknown for video
// and sound (MP4, MOV, 3GP, M4A share the box).
Format isoBrandFormat(const QByteArray &head)
{
    if (head.size() < 16 || head.mid(4, 4) != "ftyp")
        return Format::Unknown;
    const quint32 boxSize = qFromBigEndian<quint32>(head.constData());
    const qsizetype end = qMin<qsizetype>(head.size(), boxSize < 16 ? 16 : qsizetype(boxSize));
    QList<QByteArray> brands{head.mid(8, 4)};
    for (qsizetype at = 16; at + 4 <= end; at += 4)
        brands << head.mid(at, 4);
    if (brands.contains("crx "))
        return Format::Raw;
    if (brands.contains("avif") || brands.contains("avis"))
        return Format::Avif;
    for (const char *b : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"})
        if (brands.contains(b))
            return Format::Heif;
    return Format::Unknown;
}

} // namespace

bool DecodeResult::refusedForSize() const
{
    return !ok() && error.startsWith(QLatin1String("the picture is too large"));
}

bool DecodeResult::refusedAsDamaged() const
{
    return !ok() && error == detail::nothingReadError();
}

QString upperExtension(const QString &path)
{
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < slash)
        return {};
    return path.mid(dot + 1).trimmed().toUpper();
}

Format formatForExtension(const QString &upperExt)
{
    for (const auto &e : kExtensions) {
        if (upperExt == QLatin1String(e.ext))
            return e.format;
    }
    return Format::Unknown;
}

Format sniffFormat(const QByteArray &head)
{
    if (startsWith(head, "RIFF", 4) && head.size() >= 12 && head.mid(8, 4) == "WEBP")
        return Format::Webp;
    if (const Format iso = isoBrandFormat(head); iso != Format::Unknown)
        return iso;
    if (startsWith(head, "\xFF\x0A", 2) || startsWith(head, "\0\0\0\x0CJXL \r\n\x87\n", 12))
        return Format::JpegXl;
    // RAW files with a signature of their own; the others (DNG, NEF, ARW,
    // PEF, SRW) are TIFF files and read by name.
    if (startsWith(head, "FUJIFILMCCD-RAW", 15) || startsWith(head, "IIRO", 4) || startsWith(head, "IIRS", 4)
        || startsWith(head, "MMOR", 4) || startsWith(head, "IIU\0", 4)
        || (startsWith(head, "II*\0", 4) && head.size() >= 10 && head.mid(8, 2) == "CR"))
        return Format::Raw;
    if (startsWith(head, "\xFF\xD8\xFF", 3))
        return Format::Jpeg;
    if (startsWith(head, "\x89PNG\r\n\x1A\n", 8))
        return Format::Png;
    if (startsWith(head, "GIF87a", 6) || startsWith(head, "GIF89a", 6))
        return Format::Gif;
    if (startsWith(head, "II*\0", 4) || startsWith(head, "MM\0*", 4))
        return Format::Tiff;
    if (startsWith(head, "II\xBC", 3))
        return Format::Jxr;
    if (startsWith(head, "8BPS", 4))
        return Format::Psd;
    if (startsWith(head, "icns", 4))
        return Format::Icns;
    if (startsWith(head, "\0\0\0\x0CjP  \r\n\x87\n", 12))
        return Format::Jp2;
    if (startsWith(head, "\xFF\x4F\xFF\x51", 4))
        return Format::J2k;
    if (startsWith(head, "\xD7\xCD\xC6\x9A", 4))
        return Format::Wmf;
    // Metafile without the placeable header: type 1 or 2, header of 9 words.
    if ((startsWith(head, "\x01\0\x09\0", 4) || startsWith(head, "\x02\0\x09\0", 4)) && head.size() >= 6
        && (head[5] == '\x03' || head[5] == '\x01'))
        return Format::Wmf;
    if (startsWith(head, "BM", 2) && head.size() >= 18)
        return Format::Bmp;
    // Icon directory: reserved 0, type 1, at least one picture.
    if (startsWith(head, "\0\0\x01\0", 4) && head.size() >= 6 && (head[4] != 0 || head[5] != 0))
        return Format::Ico;
    return Format::Unknown;
}

QString formatName(Format format)
{
    switch (format) {
    case Format::Jpeg: return QStringLiteral("JPEG");
    case Format::Jp2: return QStringLiteral("JPEG 2000");
    case Format::J2k: return QStringLiteral("JPEG 2000 code stream");
    case Format::Tiff: return QStringLiteral("TIFF");
    case Format::Bmp: return QStringLiteral("BMP");
    case Format::Ico: return QStringLiteral("ICO");
    case Format::Tga: return QStringLiteral("TGA");
    case Format::Psd: return QStringLiteral("PSD");
    case Format::Png: return QStringLiteral("PNG");
    case Format::Gif: return QStringLiteral("GIF");
    case Format::Wmf: return QStringLiteral("WMF");
    case Format::Jxr: return QStringLiteral("JPEG XR");
    case Format::Icns: return QStringLiteral("ICNS");
    case Format::Webp: return QStringLiteral("WebP");
    case Format::Avif: return QStringLiteral("AVIF");
    case Format::Heif: return QStringLiteral("HEIF");
    case Format::JpegXl: return QStringLiteral("JPEG XL");
    case Format::Raw: return QStringLiteral("camera RAW");
    case Format::Unknown: break;
    }
    return QStringLiteral("unknown");
}

QSize fitInside(QSize size, QSize box)
{
    if (size.isEmpty() || box.isEmpty())
        return size;
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    QSize fitted = size.scaled(box, Qt::KeepAspectRatio);
    return fitted.expandedTo(QSize(1, 1));
}

DecodeResult decodeFile(const QString &path, QSize maxSize)
{
    return decodeWithLimits(path, Limits(maxSize.isValid() ? PictureLimits::within(maxSize) : PictureLimits()));
}

DecodeResult decodeFile(const QString &path, const PictureLimits &limits)
{
    return decodeWithLimits(path, Limits(PictureLimits::within({limits.maxWidth, limits.maxHeight}, limits.maxPixels)));
}

DecodeResult decodeThumbnail(const QString &path, QSize box, const PictureLimits &pictureLimits)
{
    if (box.isEmpty())
        return failed(QStringLiteral("empty thumbnail box"));
    Limits limits(PictureLimits::within({pictureLimits.maxWidth, pictureLimits.maxHeight}, pictureLimits.maxPixels));
    limits.thumbnailBox = box;
    DecodeResult result = decodeWithLimits(path, limits);
    if (!result.ok())
        return result;
    // Fitted from the full size: a reduced decode may have rounded the proportions.
    const QSize fitted = fitInside(result.originalSize.isValid() ? result.originalSize : result.image.size(), box);
    if (fitted != result.image.size())
        result.image = detail::normalized(
            result.image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return result;
}

PictureInfo readInfo(const QString &path)
{
    PictureInfo info;
    const QFileInfo fi(path);
    if (!fi.isFile()) {
        info.error = QStringLiteral("the file does not exist");
        return info;
    }
    const Format byExtension = formatForExtension(upperExtension(path));
    const Format sniffed = sniffFormat(readHead(path));
    QList<Format> candidates;
    if (byExtension != Format::Unknown)
        candidates << byExtension;
    if (sniffed != Format::Unknown && sniffed != byExtension)
        candidates << sniffed;
    QByteArray data;
    for (Format f : candidates) {
        QSize size = isQtFormat(f) ? detail::qtReadSize(path, f) : QSize();
        const bool fromBytes = readFromBytes(f) || isMagickReadable(f);
        if (!size.isValid() && fromBytes) {
            if (data.isEmpty() && !readBounded(path, &data, &info.error))
                return info;
            size = sizeFromBytes(data, f);
        }
        if (size.isValid()) {
            info.format = f;
            info.size = size;
            return info;
        }
    }
    info.error = QStringLiteral("not a readable picture");
    return info;
}

QByteArray encode(const QImage &image, Format format, QString *error)
{
    return encode(image, format, EncodeOptions(), error);
}

QByteArray encode(const QImage &image, Format format, const EncodeOptions &options, QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    if (format == Format::Raw) {
        err = rawIsReadOnly();
        return {};
    }
    if (image.isNull()) {
        err = QStringLiteral("there is no picture to write");
        return {};
    }
    // Nothing is written that the program could not open again.
    err = pictureSizeError(image.width(), image.height());
    // WMF is read back through ImageMagick: write only what it will open.
    if (err.isEmpty() && format == Format::Wmf)
        err = detail::magickSizeError(image.size());
    if (!err.isEmpty())
        return {};
    QImage source = detail::normalized(image);
    if (source.hasAlphaChannel() && (format == Format::Jpeg || format == Format::Bmp || format == Format::Wmf)) {
        // These formats keep no transparency: transparent parts become white, not black.
        QImage flat(source.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, source);
        painter.end();
        source = flat;
    }
    switch (format) {
    case Format::Jpeg: case Format::Tiff: case Format::Bmp: case Format::Ico:
    case Format::Png: case Format::Icns:
        return detail::qtEncode(source, format, &err);
    case Format::Gif: case Format::Tga: case Format::Psd:
        return detail::magickEncode(source, format, &err);
    case Format::Jp2: case Format::J2k:
        return detail::jp2Encode(source, format, &err);
    case Format::Jxr:
        return detail::jxrEncode(source, &err);
    case Format::Wmf:
        return detail::wmfEncode(source, &err);
    case Format::Webp:
        return detail::webpEncode(source, qualityFor(format, options), &err);
    case Format::Avif:
        return detail::avifEncode(source, qualityFor(format, options), &err);
    case Format::Heif:
        return detail::heifEncode(source, qualityFor(format, options), &err);
    case Format::JpegXl:
        return detail::jxlEncode(source, qualityFor(format, options), &err);
    case Format::Raw:
    case Format::Unknown:
        break;
    }
    err = QStringLiteral("no codec writes this format");
    return {};
}

bool encodeFile(const QImage &image, const QString &path, QString *error)
{
    return encodeFile(image, path, EncodeOptions(), error);
}

bool encodeFile(const QImage &image, const QString &path, const EncodeOptions &options, QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    const QString ext = upperExtension(path);
    const Format format = formatForExtension(ext);
    if (format == Format::Unknown) {
        err = ext.isEmpty() ? QStringLiteral("the file name has no extension")
                            : "no codec writes the extension " + ext;
        return false;
    }
    const QByteArray bytes = encode(image, format, options, &err);
    if (bytes.isEmpty()) {
        if (err.isEmpty())
            err = "cannot write " + formatName(format);
        return false;
    }
    // Whole or not at all, with the system's reason when the disk refuses.
    return WriteFileAtomically(path, bytes, FileAccess::Shared, &err);
}

bool canRead(Format format)
{
    return format != Format::Unknown;
}

bool canWrite(Format format)
{
    return format != Format::Unknown && format != Format::Raw;
}

bool hasQuality(Format format)
{
    return defaultQuality(format) > 0;
}

int defaultQuality(Format format)
{
    for (const QualityDefault &d : kQualityDefaults)
        if (d.format == format)
            return d.quality;
    return 0;
}

QStringList readableExtensions()
{
    QStringList list;
    for (const auto &e : kExtensions) {
        if (canRead(e.format))
            list << QString::fromLatin1(e.ext);
    }
    return list;
}

QStringList writableExtensions()
{
    QStringList list;
    for (const auto &e : kExtensions) {
        if (canWrite(e.format))
            list << QString::fromLatin1(e.ext);
    }
    return list;
}

} // namespace orvane::codec
