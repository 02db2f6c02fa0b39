#pragma once
// Internal interface between the codec dispatcher and the library backends.
#include "engines/codec/Codec.h"

namespace orvane::codec::detail {

// Limits applied to a decode: the largest side and pixel count accepted.
struct Limits : PictureLimits {
    Limits() = default;
    explicit Limits(const PictureLimits &picture) : PictureLimits(picture) {}
    // When valid, the caller only needs a picture fitting this box; a backend
    // may decode at a reduced size not smaller than the fitted size.
    QSize thumbnailBox;
    // When set, the caller's progress and cancel hooks (decoders with steps).
    const DecodeProgress *progress = nullptr;
};

// True when the caller of a decode with progress hooks asked to stop.
bool decodeCancelled(const Limits &limits);
// The result of a decode the caller stopped.
DecodeResult cancelledResult(Format format);

// Empty when the size is acceptable, else the error text.
QString checkSize(QSize size, const Limits &limits);
// The same on a result: false with the result failed when the size is
// refused, RefusedForSize for a size over the limits, Unreadable for a size
// without pixels.
bool checkSize(DecodeResult &result, QSize size, const Limits &limits);
// How a size that checkSize refuses fails.
DecodeOutcome sizeOutcome(QSize size);

// Ends a decode that failed: its outcome and message. Returns the result.
DecodeResult &fail(DecodeResult &result, DecodeOutcome outcome, const QString &message);
// Ends a decode that gave its picture: Decoded, or NoMemory when the image
// is null (a conversion could not allocate its pixels). Returns the result.
DecodeResult &succeed(DecodeResult &result);
// A result of the given failure alone.
DecodeResult failure(DecodeOutcome outcome, const QString &message);

// Error text of a picture refused because nothing of it could be read.
QString nothingReadError();
// A result refused because nothing of the picture could be read (Damaged).
DecodeResult &failNothingRead(DecodeResult &result);
// Marks a result as damaged with part of the picture read.
void markDamaged(DecodeResult &result);

// The orientation (1..8, 1 when absent) of an EXIF block (the TIFF data
// after "Exif\0\0").
int exifOrientation(const QByteArray &tiffBlock);

// libjpeg-turbo (JPEG reading): reports cut-short and corrupt data.
DecodeResult jpegDecode(const QByteArray &data, const Limits &limits);
// libpng, for the PNG files Qt refuses: reads the rows before the damage.
DecodeResult pngSalvage(const QByteArray &data, const Limits &limits);

// The colours a file says its decoded pixels are in: an embedded ICC profile,
// or else the code points of an AVIF or HEIF colour description ('nclx',
// ITU-T H.273 numbers; 0 when the file gives none). Profiles larger than
// kMaxProfileBytes are left out.
struct ColourDescription {
    QByteArray icc;
    int primaries = 0;
    int transfer = 0;
};
constexpr qsizetype kMaxProfileBytes = 8 << 20;

// A picture's EXIF block (from its TIFF header on) and XMP packet, each left
// out when larger than kMaxEmbeddedBytes.
struct MetadataBlocks {
    QByteArray exif;
    QByteArray xmp;
};

// Brings a decoded picture to Format_RGB32 / Format_ARGB32.
QImage normalized(QImage image);

// Qt image plugins (JPEG, TIFF, BMP, ICO, TGA, PNG, GIF, ICNS).
DecodeResult qtDecode(const QString &path, Format format, const Limits &limits);
QSize qtReadSize(const QString &path, Format format);
QByteArray qtEncode(const QImage &image, Format format, QString *error);

// ImageMagick (PSD, WMF reading; GIF, TGA, PSD writing).
DecodeResult magickDecode(const QByteArray &data, Format format, const Limits &limits);
QSize magickReadSize(const QByteArray &data, Format format);
QByteArray magickEncode(const QImage &image, Format format, QString *error);
// Empty when ImageMagick on this system takes a picture of this size, else
// the error text (the system's policy may allow less than our limits).
QString magickSizeError(QSize size);

// openjp2 (JP2, J2K).
DecodeResult jp2Decode(const QByteArray &data, const Limits &limits);
QSize jp2ReadSize(const QByteArray &data);
QByteArray jp2Encode(const QImage &image, Format format, QString *error);

// jxrlib (HDP, JXR, WDP).
DecodeResult jxrDecode(const QByteArray &data, const Limits &limits);
QSize jxrReadSize(const QByteArray &data);
QByteArray jxrEncode(const QImage &image, QString *error);

// The upright picture of pixels stored with an EXIF orientation (1..8).
QImage orientedUpright(const QImage &image, int orientation);
// Copies a picture's 8-bit RGBA or RGB rows (tightly packed or with the
// given stride) into a Format_ARGB32 / Format_RGB32 picture; a null picture
// when memory runs out.
QImage fromRgba8(const uchar *pixels, QSize size, qsizetype stride, bool alpha);
QImage fromRgb8(const uchar *pixels, QSize size, qsizetype stride);

// libwebp (WEBP; animated files give their first frame).
DecodeResult webpDecode(const QByteArray &data, const Limits &limits);
QSize webpReadSize(const QByteArray &data);
QByteArray webpEncode(const QImage &image, int quality, QString *error);

// libavif (AVIF; rotation and mirroring applied).
DecodeResult avifDecode(const QByteArray &data, const Limits &limits);
QSize avifReadSize(const QByteArray &data);
// The container's colour boxes (the AV1 data is not decoded).
ColourDescription avifReadColours(const QByteArray &data);
// options.quality is 1..100; the metadata blocks of options are embedded.
QByteArray avifEncode(const QImage &image, const EncodeOptions &options, QString *error);

// libheif (HEIC, HEIF: the primary image, grids whole, transformations applied).
DecodeResult heifDecode(const QByteArray &data, const Limits &limits);
QSize heifReadSize(const QByteArray &data);
// The primary image's colour profile or description (nothing is decoded).
ColourDescription heifReadColours(const QByteArray &data);
// The primary image's EXIF and XMP items (nothing is decoded).
MetadataBlocks heifReadMetadata(const QByteArray &data);
// options.quality is 1..100; the metadata blocks of options are embedded.
QByteArray heifEncode(const QImage &image, const EncodeOptions &options, QString *error);

// libjxl (JXL; orientation applied, animations give their first frame;
// pictures coded in libjxl's internal colours come out in sRGB, the others
// in the colours of their own profile).
DecodeResult jxlDecode(const QByteArray &data, const Limits &limits);
QSize jxlReadSize(const QByteArray &data);
// The profile of the pixels jxlDecode gives, from the codestream's header:
// empty when they are sRGB (pictures coded in libjxl's internal colours are
// turned into sRGB by the decoder itself), else the file's own profile.
ColourDescription jxlReadColours(const QByteArray &data);
// options.quality is 1..100; the metadata blocks of options are embedded.
QByteArray jxlEncode(const QImage &image, const EncodeOptions &options, QString *error);

// LibRaw (camera RAW, read only). Thumbnails come from the embedded preview
// when it is large enough; whole pictures are developed with camera white
// balance into 8-bit sRGB, turned upright.
DecodeResult rawDecode(const QByteArray &data, const Limits &limits);
QSize rawReadSize(const QByteArray &data);

// Our WMF writer: one 24-bit DIB in a placeable metafile.
QByteArray wmfEncode(const QImage &image, QString *error);

} // namespace orvane::codec::detail
