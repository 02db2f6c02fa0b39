// Dispatch by extension, content sniffing, size limits and atomic writes.
#include "engines/codec/CodecModule.h"
#include "engines/codec/JpegFile.h"

#include "engines/files/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace orvane::codec {

using detail::Backend;
using detail::Limits;
using detail::ModuleEntry;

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
    return QCoreApplication::translate("Codec", "camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another "
                          "picture format");
}

// The library that reads a format from memory: its own for the formats of
// its own, ImageMagick for the others.
Backend libraryFor(Format f)
{
    switch (f) {
    case Format::Jp2: case Format::J2k: return Backend::Jp2;
    case Format::Jxr: return Backend::Jxr;
    case Format::Webp: return Backend::Webp;
    case Format::Avif: return Backend::Avif;
    case Format::Heif: return Backend::Heif;
    case Format::JpegXl: return Backend::Jxl;
    case Format::Raw: return Backend::Raw;
    default: return Backend::Magick;
    }
}

// Reads a picture's size from its bytes, for the formats decoded from memory;
// invalid with *error set when the format's library cannot be loaded.
QSize sizeFromBytes(const QByteArray &data, Format f, QString *error)
{
    const ModuleEntry *library = detail::backend(libraryFor(f), error);
    return library ? library->readSize(data, f) : QSize();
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
        *error = QCoreApplication::translate("Codec", "cannot open the file: %1").arg(file.errorString());
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        *error = QCoreApplication::translate("Codec", "the file is too large");
        return false;
    }
    *data = file.readAll();
    if (data->isEmpty()) {
        *error = QCoreApplication::translate("Codec", "the file is empty");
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

// A refusal for size or for damage is final: another decoder would only
// allocate the same size, or show the damaged picture without saying so.
bool finalRefusal(const DecodeResult &r)
{
    return r.refusedForSize() || r.refusedAsDamaged() || r.cancelled;
}

DecodeResult decodeAs(const QString &path, Format format, LazyBytes &bytes, const Limits &limits)
{
    DecodeResult result;
    QString error;
    if (format == Format::Jpeg) {
        // Read from the file in pieces: a large JPEG costs its picture only.
        bool ioError = false;
        result = detail::jpegDecodeFile(path, limits, &ioError);
        if (ioError || result.ok() || finalRefusal(result))
            return result;
    } else if (isQtFormat(format)) {
        result = detail::qtDecode(path, format, limits);
        if (result.ok() || finalRefusal(result))
            return result;
        if (format == Format::Png) {
            // Qt refuses a PNG cut short as a whole; libpng gives the rows before the damage.
            const QByteArray *data = bytes.get(&error);
            if (!data)
                return detail::failure(DecodeOutcome::CannotOpen, error);
            DecodeResult salvaged = detail::pngSalvage(*data, limits);
            if (salvaged.ok() || finalRefusal(salvaged))
                return salvaged;
        }
        if (!isMagickReadable(format))
            return result;
    }
    const QByteArray *data = bytes.get(&error);
    if (!data)
        return detail::failure(DecodeOutcome::CannotOpen, error);
    if (readFromBytes(format)) {
        const ModuleEntry *library = detail::backend(libraryFor(format), &error);
        return library ? library->decode(*data, format, limits) : detail::failure(DecodeOutcome::Unsupported, error);
    }
    if (isMagickReadable(format)) {
        const ModuleEntry *magick = detail::backend(Backend::Magick, &error);
        if (!magick)
            return result.error.isEmpty() ? detail::failure(DecodeOutcome::Unsupported, error) : result;
        DecodeResult viaMagick = magick->decode(*data, format, limits);
        if (viaMagick.ok() || result.error.isEmpty())
            return viaMagick;
        return result; // keep Qt's message, which names the first problem
    }
    return detail::failure(DecodeOutcome::Unsupported, QCoreApplication::translate("Codec", "no decoder for this format"));
}

DecodeResult decodeWithLimits(const QString &path, const Limits &limits)
{
    const QFileInfo info(path);
    if (!info.exists())
        return detail::failure(DecodeOutcome::CannotOpen, QCoreApplication::translate("Codec", "the file does not exist"));
    if (!info.isFile())
        return detail::failure(DecodeOutcome::CannotOpen, QCoreApplication::translate("Codec", "not a file"));
    if (info.size() > kMaxFileBytes)
        return detail::failure(DecodeOutcome::CannotOpen, QCoreApplication::translate("Codec", "the file is too large"));

    if (detail::decodeCancelled(limits))
        return detail::cancelledResult(Format::Unknown);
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
        return detail::failure(DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "not a known picture format"));
    return first;
}

} // namespace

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

DecodeResult decodeFile(const QString &path, QSize maxSize)
{
    return decodeWithLimits(path, Limits(maxSize.isValid() ? PictureLimits::within(maxSize) : PictureLimits()));
}

DecodeResult decodeFile(const QString &path, const PictureLimits &limits)
{
    return decodeWithLimits(path, Limits(PictureLimits::within({limits.maxWidth, limits.maxHeight}, limits.maxPixels)));
}

DecodeResult decodeFile(const QString &path, const PictureLimits &pictureLimits, const DecodeProgress &progress)
{
    Limits limits(PictureLimits::within({pictureLimits.maxWidth, pictureLimits.maxHeight}, pictureLimits.maxPixels));
    limits.progress = &progress;
    return decodeWithLimits(path, limits);
}

DecodeResult decodeThumbnail(const QString &path, QSize box, const PictureLimits &pictureLimits)
{
    if (box.isEmpty())
        return detail::failure(DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "empty thumbnail box"));
    Limits limits(PictureLimits::within({pictureLimits.maxWidth, pictureLimits.maxHeight}, pictureLimits.maxPixels));
    limits.thumbnailBox = box;
    DecodeResult result = decodeWithLimits(path, limits);
    if (!result.ok())
        return result;
    // Fitted from the full size: a reduced decode may have rounded the proportions.
    const QSize fitted = fitInside(result.originalSize.isValid() ? result.originalSize : result.image.size(), box);
    if (fitted != result.image.size()) {
        result.image = detail::normalized(
            result.image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        detail::succeed(result); // the scaled copy may not have had the memory
    }
    return result;
}

PictureInfo readInfo(const QString &path)
{
    PictureInfo info;
    const QFileInfo fi(path);
    if (!fi.isFile()) {
        info.error = QCoreApplication::translate("Codec", "the file does not exist");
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
    QString libraryError;
    for (Format f : candidates) {
        QSize size = isQtFormat(f) ? detail::qtReadSize(path, f) : QSize();
        const bool fromBytes = readFromBytes(f) || isMagickReadable(f);
        if (!size.isValid() && fromBytes) {
            if (data.isEmpty() && !readBounded(path, &data, &info.error))
                return info;
            QString error;
            size = sizeFromBytes(data, f, &error);
            if (libraryError.isEmpty())
                libraryError = error;
        }
        if (size.isValid()) {
            info.format = f;
            info.size = size;
            return info;
        }
    }
    // A library that could not be loaded says so rather than calling the file unreadable.
    info.error = libraryError.isEmpty() ? QCoreApplication::translate("Codec", "not a readable picture") : libraryError;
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
        err = QCoreApplication::translate("Codec", "there is no picture to write");
        return {};
    }
    // Nothing is written that the program could not open again.
    err = pictureSizeError(image.width(), image.height());
    // WMF is read back through ImageMagick: write only what it will open.
    if (err.isEmpty() && format == Format::Wmf) {
        if (const ModuleEntry *magick = detail::backend(Backend::Magick, &err))
            err = magick->sizeError(image.size());
    }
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
    case Format::Wmf:
        return detail::wmfEncode(source, &err);
    case Format::Gif: case Format::Tga: case Format::Psd: case Format::Jp2: case Format::J2k:
    case Format::Jxr: case Format::Webp: case Format::Avif: case Format::Heif: case Format::JpegXl: {
        const ModuleEntry *library = detail::backend(libraryFor(format), &err);
        if (!library)
            return {};
        EncodeOptions resolved = options;
        resolved.quality = qualityFor(format, options);
        for (QByteArray *block : {&resolved.exif, &resolved.xmp, &resolved.icc}) {
            if (block->size() > kMaxEmbeddedBytes)
                block->clear();
        }
        return library->encode(source, format, resolved, &err);
    }
    case Format::Raw:
    case Format::Unknown:
        break;
    }
    err = QCoreApplication::translate("Codec", "no codec writes this format");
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
        err = ext.isEmpty() ? QCoreApplication::translate("Codec", "the file name has no extension")
                            : QCoreApplication::translate("Codec", "no codec writes the extension %1").arg(ext);
        return false;
    }
    const QByteArray bytes = encode(image, format, options, &err);
    if (bytes.isEmpty()) {
        if (err.isEmpty())
            err = QCoreApplication::translate("Codec", "cannot write %1").arg(formatName(format));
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
