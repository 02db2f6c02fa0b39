// What the codec dispatcher and the picture libraries' modules share: size
// checks, result marks, pixel normalisation and the format signatures.
#include "engines/codec/Backends.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>

namespace orvane::codec {
namespace detail {

// True only when a progress object is given, its cancelled callback is set and that callback
// answers true; with either of them missing the decoding cannot be cancelled.
bool decodeCancelled(const Limits &limits)
{
    return limits.progress && limits.progress->cancelled && limits.progress->cancelled();
}

// Only the format, the cancelled flag and the message are set; the outcome stays whatever a
// default DecodeResult holds, so callers tell a cancellation by the cancelled flag.
DecodeResult cancelledResult(Format format)
{
    DecodeResult result;
    result.format = format;
    result.cancelled = true;
    result.error = QCoreApplication::translate("Codec", "the reading was cancelled");
    return result;
}

// An empty string means the size passes; any other string is the message explaining the refusal.
QString checkSize(QSize size, const Limits &limits)
{
    return pictureSizeError(size.width(), size.height(), limits);
}

// On refusal the result is failed with the outcome sizeOutcome picks and its image is dropped, so
// a caller can simply return on false.
bool checkSize(DecodeResult &result, QSize size, const Limits &limits)
{
    const QString error = checkSize(size, limits);
    if (error.isEmpty())
        return true;
    fail(result, sizeOutcome(size), error);
    return false;
}

// A width or height of zero or less means the header gave no real size, so the file counts as
// unreadable; a positive size that is too large, say 100000×100000, is a refusal instead.
DecodeOutcome sizeOutcome(QSize size)
{
    return size.width() <= 0 || size.height() <= 0 ? DecodeOutcome::Unreadable : DecodeOutcome::RefusedForSize;
}

// Passing Decoded cannot mark a success here: it becomes Unreadable. An empty message is replaced
// by the generic one. The result is returned so callers can write return fail(...).
DecodeResult &fail(DecodeResult &result, DecodeOutcome outcome, const QString &message)
{
    // A failure keeps no picture: callers test ok() alone.
    result.outcome = outcome == DecodeOutcome::Decoded ? DecodeOutcome::Unreadable : outcome;
    result.error = message.isEmpty() ? QCoreApplication::translate("Codec", "the picture could not be decoded") : message;
    result.image = QImage();
    return result;
}

// A null image at this point, for instance after a failed allocation, turns the success into
// NoMemory. The damaged flag and the warning are left as they are.
DecodeResult &succeed(DecodeResult &result)
{
    if (result.image.isNull())
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
    result.outcome = DecodeOutcome::Decoded;
    result.error.clear();
    return result;
}

DecodeResult failure(DecodeOutcome outcome, const QString &message)
{
    DecodeResult result;
    fail(result, outcome, message);
    return result;
}

QString nothingReadError()
{
    return QCoreApplication::translate("Codec", "the picture is damaged: nothing of it could be read");
}

// Unlike markDamaged, this keeps no picture: the outcome is Damaged and the image is dropped.
DecodeResult &failNothingRead(DecodeResult &result)
{
    return fail(result, DecodeOutcome::Damaged, nothingReadError());
}

// Outcome and image are untouched, so a partly read picture still counts as decoded and only
// carries the flag and the warning.
void markDamaged(DecodeResult &result)
{
    result.damaged = true;
    result.warning = QCoreApplication::translate("Codec", kDamagedWarning);
}

// Callers only ever receive ARGB32 when the image has alpha and RGB32 otherwise. A null image
// passes through unchanged.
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

namespace {

// The length is passed explicitly because several signatures contain zero bytes. A head shorter
// than the signature never matches.
bool startsWith(const QByteArray &head, const char *magic, int length)
{
    return head.size() >= length && memcmp(head.constData(), magic, size_t(length)) == 0;
}

// The picture format an ISO base media file ("ftyp" box: major and
// compatible brands) holds: AVIF, HEIF or a Canon CR3; Unknown for video
// and sound (MP4, MOV, 3GP, M4A share the box).
Format isoBrandFormat(const QByteArray &head)
{
    // Sixteen bytes cover the box size, "ftyp", the major brand and the minor version. The
    // compatible brands start at offset 16, so the minor version is never taken for a brand.
    if (head.size() < 16 || head.mid(4, 4) != "ftyp")
        return Format::Unknown;
    const quint32 boxSize = qFromBigEndian<quint32>(head.constData());
    // The brands are read up to the box's end or the head's end, whichever comes first. With a
    // size of 24, the brands at 16 and 20 join the major brand. A size below 16 (0 included) gives
    // end 16, so only the major brand counts.
    const qsizetype end = qMin<qsizetype>(head.size(), boxSize < 16 ? 16 : qsizetype(boxSize));
    QList<QByteArray> brands{head.mid(8, 4)};
    for (qsizetype at = 16; at + 4 <= end; at += 4)
        brands << head.mid(at, 4);
    // The order decides files listing several brands: "crx " wins over everything, and a file with
    // both "avif" and "mif1" is AVIF.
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

// "?" covers values outside the enumeration.
const char *outcomeName(DecodeOutcome outcome)
{
    switch (outcome) {
    case DecodeOutcome::Decoded: return "Decoded";
    case DecodeOutcome::Unreadable: return "Unreadable";
    case DecodeOutcome::RefusedForSize: return "RefusedForSize";
    case DecodeOutcome::Damaged: return "Damaged";
    case DecodeOutcome::NoMemory: return "NoMemory";
    case DecodeOutcome::CannotOpen: return "CannotOpen";
    case DecodeOutcome::Unsupported: return "Unsupported";
    }
    return "?";
}

// The order matters. The RAW signatures are tested before the plain TIFF marks because CR2 and the
// others in that test begin like TIFF. Unknown lets callers fall back to the file name's
// extension.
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
    // The 18-byte minimum keeps a short file that merely begins with "BM" from being taken for a
    // bitmap.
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

// Only these six formats answer true. A format added to Format answers false until it is listed
// here.
bool decodesUpright(Format format)
{
    switch (format) {
    case Format::Jpeg:
    case Format::Tiff:
    case Format::Raw:
    case Format::Avif:
    case Format::Heif:
    case Format::JpegXl:
        return true;
    default:
        return false;
    }
}

// Never enlarges: a size already inside the box, or an empty size or box, comes back unchanged.
// For example, 4000×3000 in 400×400 gives 400×300, while 10000×1 in 100×100 scales to 100×0 and is
// raised to 100×1.
QSize fitInside(QSize size, QSize box)
{
    if (size.isEmpty() || box.isEmpty())
        return size;
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    QSize fitted = size.scaled(box, Qt::KeepAspectRatio);
    return fitted.expandedTo(QSize(1, 1));
}

} // namespace orvane::codec
