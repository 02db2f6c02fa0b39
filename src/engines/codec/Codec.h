#pragma once
// Picture codec layer: reads and writes pictures chosen by the file name's
// extension (upper case, the text after the last "."), with the codecs'
// default settings. Qt's image plugins come first; JPEG 2000 goes through
// openjp2, JPEG XR through jxrlib, PSD, GIF writing, TGA writing and WMF
// reading through ImageMagick; WMF is written by our own small encoder
// (one device-independent bitmap inside a placeable metafile). WebP goes
// through libwebp, AVIF through libavif, HEIC/HEIF through libheif, JPEG XL
// through libjxl; camera RAW files are read (never written) through LibRaw.
//
// Every function is safe to call from several threads at once. A file that is
// not a decodable picture gives an error text, never a crash; sizes claimed by
// a file's header are checked against the program's picture limits
// (PictureLimits.h) before any pixel memory is allocated.
#include "engines/codec/PictureLimits.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvane::codec {

// The picture formats behind the extensions of the picture list.
enum class Format {
    Unknown,
    Jpeg, // JPG, JPE, JPEG
    Jp2,  // JP2 (JPEG 2000 file format)
    J2k,  // J2K (JPEG 2000 code stream)
    Tiff, // TIFF, TIF
    Bmp,
    Ico,
    Tga,
    Psd,
    Png,
    Gif,
    Wmf,
    Jxr,  // HDP, JXR, WDP
    Icns,
    Webp,   // WEBP (animated: the first frame)
    Avif,   // AVIF
    Heif,   // HEIC, HEIF (the primary image)
    JpegXl, // JXL
    Raw,    // DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW (read only)
};

// Settings of the lossy writers (WebP, AVIF, HEIC, JPEG XL). quality runs
// from 1 (smallest file) to 100 (most detail); 0 takes the format's
// default (defaultQuality). The other formats have no setting and ignore it.
struct EncodeOptions {
    int quality = 0;
    // Metadata that the AVIF and HEIC writers embed in the file (the others
    // ignore it; exiv2 writes theirs into the encoded bytes afterwards):
    // exif is the EXIF block from its TIFF header ("II*\0" / "MM\0*") on,
    // without the "Exif\0\0" prefix of JPEG; xmp the XMP packet. icc, the
    // picture's colour profile, is embedded by the AVIF, HEIC and JPEG XL
    // writers (JPEG XL in place of its sRGB colour description); the pixels
    // are written unchanged, in that profile's colours. Blocks larger than
    // kMaxEmbeddedBytes are left out.
    QByteArray exif{};
    QByteArray xmp{};
    QByteArray icc{};
};
constexpr qsizetype kMaxEmbeddedBytes = 16 << 20;

// Files larger than this are not read at all.
constexpr qint64 kMaxFileBytes = qint64(1) << 31;

// Warning text of a damaged picture of which only a part could be read.
constexpr char kDamagedWarning[] = QT_TRANSLATE_NOOP("Codec", "damaged: only part could be read");

// How a decode ended. Each decoder chooses it where it stops, so callers
// never have to read the message to know what happened.
enum class DecodeOutcome {
    Decoded,        // image holds the picture (all of it, or part: see damaged)
    Unreadable,     // not a picture of its format, or data its library does not take
    RefusedForSize, // its header (or its library) gives a size over the limits
    Damaged,        // damaged before any of its pixels: nothing of it could be read
    NoMemory,       // the pixels (or the library's decoder) could not be allocated
    CannotOpen,     // the file is missing, not a file, unreadable, empty or over kMaxFileBytes
    Unsupported,    // this build has no decoder for its format (a library module is missing)
};

// The name of an outcome, for logs and test failures.
const char *outcomeName(DecodeOutcome outcome);

struct DecodeResult {
    // Anything but Decoded until a decoder has the picture: a result left
    // half-filled on some path is a failure, never a success.
    DecodeOutcome outcome = DecodeOutcome::Unreadable;
    QImage image;       // Format_RGB32 when opaque, Format_ARGB32 with alpha
    QString error;      // the message of a failure; empty on success
    Format format = Format::Unknown; // the format that decoded the file
    QSize originalSize; // the picture's full size (also for thumbnails)
    // The file is damaged (cut short or corrupt data) but a part of the
    // picture was read: image holds it, the unread rest is grey, and warning
    // says so (kDamagedWarning). ok() stays true; callers show the warning.
    // A damaged file of which nothing could be read is refused instead
    // (refusedAsDamaged()).
    bool damaged = false;
    QString warning;
    // The colour profile embedded in the file, where the decoder reads it
    // with the picture (JPEG): iccRead says icc is the file's profile, empty
    // when it has none. Other decoders leave iccRead false, and the profile
    // is read from the file where it is needed (metadata::iccProfile).
    QByteArray icc;
    bool iccRead = false;
    // The caller stopped the decode (DecodeProgress::cancelled): no picture,
    // and error says so.
    bool cancelled = false;
    bool ok() const { return outcome == DecodeOutcome::Decoded; }
    // The picture was refused for its size (by its header), not for damage.
    bool refusedForSize() const { return outcome == DecodeOutcome::RefusedForSize; }
    // The picture was refused because its file is damaged before any of its
    // pixels (cut short or corrupt right after its header).
    bool refusedAsDamaged() const { return outcome == DecodeOutcome::Damaged; }
};

struct PictureInfo {
    Format format = Format::Unknown;
    QSize size;
    QString error;
    bool ok() const { return error.isEmpty() && size.isValid(); }
};

// Upper-case extension without the dot ("photo.Jpg" -> "JPG"; "readme" -> "").
QString upperExtension(const QString &path);
Format formatForExtension(const QString &upperExt);
// The format a file's first bytes announce (Unknown when none is recognised;
// TGA has no signature and is never sniffed).
Format sniffFormat(const QByteArray &head);
QString formatName(Format format); // "JPEG", "PNG", ...

// Decodes a whole picture. maxSize, when valid, lowers the size limits: a
// picture wider or taller than it is refused. JPEG and TIFF orientation tags
// are applied, so the pixels come out upright. When the decoder of the
// extension fails, the content's signature picks another decoder (a PNG named
// photo.jpg opens as PNG).
DecodeResult decodeFile(const QString &path, QSize maxSize = {});
// The same with explicit limits (never above the program's: lowered ones,
// for example by a fuzzer or a preview).
DecodeResult decodeFile(const QString &path, const PictureLimits &limits);

// Progress of a decode that takes long (a HEIF grid of many tiles), and the
// caller's way to stop it. Both are called on the decoding threads, one call
// at a time, between steps (tiles): progress with the steps done and their
// number, cancelled to ask whether to stop. A stopped decode gives no
// picture, cancelled set and an error text. Decoders without steps call
// neither; cancelled is also asked once before a decode starts.
struct DecodeProgress {
    std::function<void(qint64 done, qint64 total)> progress;
    std::function<bool()> cancelled;
};
DecodeResult decodeFile(const QString &path, const PictureLimits &limits, const DecodeProgress &progress);

// Decodes a picture scaled to fit inside box (aspect ratio kept, never
// enlarged). JPEG uses the decoder's DCT scaling, JPEG 2000 its reduced
// resolution levels, HEIF the file's own thumbnail when it has one large
// enough, else reduces a grid tile by tile (never composing it at full size);
// the other formats are decoded whole and scaled.
// The picture's full size must be within limits (the program's by default),
// like for a whole decode: a thumbnail never shows a picture that cannot be
// opened.
DecodeResult decodeThumbnail(const QString &path, QSize box, const PictureLimits &limits = {});

// Reads only the header: format and size.
PictureInfo readInfo(const QString &path);

// Writes image in the format of path's extension with default settings,
// atomically (temporary file in the same folder, then renamed over path).
// Pixels are written upright and no orientation tag is written. ICO holds at
// most 256 x 256 and ICNS at most 1024 x 1024: larger pictures are scaled down
// to fit. Pictures over the program's limits (PictureLimits.h) are refused.
// Returns false with *error set when nothing was written.
// Camera RAW files are read only: writing one is refused with a message
// asking for another format.
bool encodeFile(const QImage &image, const QString &path, QString *error = nullptr);
bool encodeFile(const QImage &image, const QString &path, const EncodeOptions &options, QString *error = nullptr);

// Encodes into memory (same rules as encodeFile).
QByteArray encode(const QImage &image, Format format, QString *error = nullptr);
QByteArray encode(const QImage &image, Format format, const EncodeOptions &options, QString *error = nullptr);

// True for the formats whose writer takes EncodeOptions::quality.
bool hasQuality(Format format);
// The quality a format is written with when none is given (0 for formats
// without a setting).
int defaultQuality(Format format);

// True for the formats whose pictures decodeFile turns upright by the
// orientation their file states (JPEG and TIFF orientation tags, camera RAW,
// the rotation and mirroring of AVIF, HEIF and JPEG XL): a new file made
// from the decoded pixels must say Orientation 1. PNG and WebP pictures come
// as stored.
bool decodesUpright(Format format);

bool canRead(Format format);
bool canWrite(Format format);
// Upper-case extensions of the picture list that this build reads / writes.
QStringList readableExtensions();
QStringList writableExtensions();

// The size of `size` scaled to fit inside box, keeping the aspect ratio and
// never enlarging; each side at least 1.
QSize fitInside(QSize size, QSize box);

// The colour profile (ICC bytes) that the pixels decodeFile gives of an AVIF,
// HEIF or JPEG XL file are in, where it lives inside the container or the
// codestream: the file's own profile, or one made from an AVIF or HEIF
// colour description naming primaries other than sRGB's (Display P3,
// BT.2020...). Empty for sRGB pictures, for other formats, for HDR transfer
// curves and for profiles over 8 MB. Reads only the file's headers.
QByteArray readColourProfile(const QString &path);
// The EXIF block (from its TIFF header on) and the XMP packet of a HEIF
// file's primary image, read by libheif from the file's items (nothing is
// decoded); both empty for other formats or when the file has none.
void readHeifMetadata(const QString &path, QByteArray *exif, QByteArray *xmp);

// Embedded EXIF thumbnail of a JPEG file (the JPEG bytes of IFD1) and the
// main picture's EXIF orientation (1..8, 1 when absent). Bounded parsing.
// The segments before the picture data are read once for both and for the
// file's colour profile (its APP2 ICC_PROFILE chunks, joined): iccRead says
// every segment was read, so icc is the file's profile, empty when it has
// none or its chunks are incomplete.
struct ExifThumbnail {
    QByteArray jpeg;
    int orientation = 1;
    QByteArray icc;
    bool iccRead = false;
    bool found() const { return !jpeg.isEmpty(); }
};
ExifThumbnail readExifThumbnail(const QString &path);

} // namespace orvane::codec
