// AVIF through libavif (AV1 decoded by dav1d or libaom, encoded by libaom).
// The container's rotation and mirroring are applied, so pictures come out
// upright; an image sequence gives its first picture.
#include "engines/codec/Backends.h"

#include <avif/avif.h>

#include <QCoreApplication>
#include <QThread>
#include <QTransform>

#include <cmath>

#include <memory>

namespace orvane::codec::detail {
namespace {

struct DecoderDeleter { void operator()(avifDecoder *d) const { avifDecoderDestroy(d); } };
struct EncoderDeleter { void operator()(avifEncoder *e) const { avifEncoderDestroy(e); } };
struct ImageDeleter { void operator()(avifImage *i) const { avifImageDestroy(i); } };
using Decoder = std::unique_ptr<avifDecoder, DecoderDeleter>;

constexpr avifRGBFormat kQtOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AVIF_RGB_FORMAT_BGRA : AVIF_RGB_FORMAT_ARGB;

int workerThreads()
{
    return qBound(1, QThread::idealThreadCount(), 4);
}

// The picture's size once its rotation is applied.
QSize uprightSize(const avifImage *image)
{
    const QSize stored(int(qMin<uint32_t>(image->width, INT_MAX)), int(qMin<uint32_t>(image->height, INT_MAX)));
    const bool quarterTurn = (image->transformFlags & AVIF_TRANSFORM_IROT) && (image->irot.angle % 2) == 1;
    return quarterTurn ? stored.transposed() : stored;
}

// Opens the container and reads its headers; the picture's size is known
// afterwards, before anything is decoded.
Decoder parse(const QByteArray &data, const Limits &limits, DecodeResult *failed)
{
    Decoder decoder(avifDecoderCreate());
    if (!decoder) {
        fail(*failed, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "cannot start the AVIF decoder"));
        return nullptr;
    }
    decoder->maxThreads = workerThreads();
    // libavif's own guard on the area (its largest is the program's pixel
    // limit); the sides are checked by the caller, which can tell the size.
    decoder->imageSizeLimit = uint32_t(qMin<qint64>(limits.maxPixels, AVIF_DEFAULT_IMAGE_SIZE_LIMIT));
    decoder->imageDimensionLimit = 0;
    decoder->strictFlags = AVIF_STRICT_DISABLED; // files of older writers lack some boxes
    avifResult r = avifDecoderSetIOMemory(decoder.get(), reinterpret_cast<const uint8_t *>(data.constData()),
                                          size_t(data.size()));
    if (r == AVIF_RESULT_OK)
        r = avifDecoderParse(decoder.get());
    if (r != AVIF_RESULT_OK) {
        const QString diagnosis = QString::fromUtf8(decoder->diag.error);
        // libavif refuses an area over its limit while parsing ("dimensions
        // are too large"): a size refusal like the program's own.
        if (diagnosis.contains(QLatin1String("too large"), Qt::CaseInsensitive))
            fail(*failed, DecodeOutcome::RefusedForSize, QCoreApplication::translate("Codec", "the picture is too large (%1)").arg(diagnosis));
        else if (r == AVIF_RESULT_NOT_IMPLEMENTED || r == AVIF_RESULT_INVALID_FTYP)
            fail(*failed, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "not a readable AVIF picture"));
        else
            fail(*failed, DecodeOutcome::Unreadable,
                 QCoreApplication::translate("Codec", "not a readable AVIF picture (%1%2)")
                     .arg(QString::fromUtf8(avifResultToString(r)), diagnosis.isEmpty() ? QString() : ": " + diagnosis));
        return nullptr;
    }
    return decoder;
}

QImage transformed(QImage image, const avifImage *avif)
{
    // Rotation first, then mirroring, the order the format prescribes.
    if (avif->transformFlags & AVIF_TRANSFORM_IROT) {
        const int angle = avif->irot.angle % 4; // quarter turns anti-clockwise
        if (angle != 0)
            image = image.transformed(QTransform().rotate(-90.0 * angle));
    }
    if (avif->transformFlags & AVIF_TRANSFORM_IMIR)
        image = avif->imir.mode == 0 ? image.mirrored(false, true) : image.mirrored(true, false);
    return image;
}

// libavif's quantizer (0 best .. 63 worst) for a quality of 1..100.
int quantizer(int quality)
{
    return qBound(0, int(std::lround((100 - quality) * 63.0 / 100.0)), 63);
}

} // namespace

QSize avifReadSize(const QByteArray &data)
{
    DecodeResult failed;
    const Decoder decoder = parse(data, Limits(), &failed);
    return decoder ? uprightSize(decoder->image) : QSize();
}

ColourDescription avifReadColours(const QByteArray &data)
{
    ColourDescription colours;
    DecodeResult failed;
    const Decoder decoder = parse(data, Limits(), &failed);
    if (!decoder)
        return colours;
    const avifImage *image = decoder->image;
    // libavif converts YUV to RGB without colour management: the pixels are
    // in the profile's colours, or in those the code points name.
    if (image->icc.size > 0 && image->icc.size <= size_t(kMaxProfileBytes))
        colours.icc = QByteArray(reinterpret_cast<const char *>(image->icc.data), qsizetype(image->icc.size));
    colours.primaries = int(image->colorPrimaries);
    colours.transfer = int(image->transferCharacteristics);
    return colours;
}

DecodeResult avifDecode(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    result.format = Format::Avif;
    // Parsed once with the program's limits, so a size over the caller's
    // lower limits is told as a size refusal rather than a parse error.
    const Decoder decoder = parse(data, Limits(), &result);
    if (!decoder)
        return result;
    const QSize size = uprightSize(decoder->image);
    result.originalSize = size;
    if (!checkSize(result, size, limits))
        return result;
    const avifResult r = avifDecoderNextImage(decoder.get());
    if (r != AVIF_RESULT_OK) {
        if (r == AVIF_RESULT_TRUNCATED_DATA)
            return failNothingRead(result);
        return fail(result, DecodeOutcome::Unreadable,
                    QCoreApplication::translate("Codec", "the AVIF picture is damaged (%1)").arg(QString::fromUtf8(avifResultToString(r))));
    }
    avifImage *avif = decoder->image;
    const QSize stored(int(avif->width), int(avif->height));
    if (!pictureSizeAllowed(stored)) { // a frame larger than the sequence's header
        checkSize(result, stored, Limits());
        return result;
    }
    const bool alpha = avif->alphaPlane != nullptr;
    QImage image(stored, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, avif);
    rgb.format = kQtOrder;
    rgb.depth = 8;
    rgb.pixels = image.bits();
    rgb.rowBytes = uint32_t(image.bytesPerLine());
    const avifResult converted = avifImageYUVToRGB(avif, &rgb);
    if (converted != AVIF_RESULT_OK) {
        return fail(result, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "the AVIF picture cannot be converted (%1)")
                                                           .arg(QString::fromUtf8(avifResultToString(converted))));
    }
    result.image = normalized(transformed(image, avif));
    return succeed(result);
}

QByteArray avifEncode(const QImage &source, const EncodeOptions &options, QString *error)
{
    const int quality = options.quality;
    const QImage image = normalized(source);
    const bool alpha = image.hasAlphaChannel();
    // 4:4:4 at the top qualities keeps sharp colour edges; 4:2:0 otherwise,
    // as cameras and browsers do.
    const avifPixelFormat yuv = quality >= 90 ? AVIF_PIXEL_FORMAT_YUV444 : AVIF_PIXEL_FORMAT_YUV420;
    std::unique_ptr<avifImage, ImageDeleter> avif(
        avifImageCreate(uint32_t(image.width()), uint32_t(image.height()), 8, yuv));
    if (!avif) {
        *error = QCoreApplication::translate("Codec", "cannot start the AVIF encoder");
        return {};
    }
    avif->colorPrimaries = AVIF_COLOR_PRIMARIES_BT709;
    avif->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
    avif->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT601;
    avif->yuvRange = AVIF_RANGE_FULL;
    // The photo's metadata. libavif wants the EXIF block from its TIFF header
    // on and reads the orientation from it; the pixels given here are already
    // upright, so no turn is recorded whatever the tag says.
    if (!options.icc.isEmpty())
        avifImageSetProfileICC(avif.get(), reinterpret_cast<const uint8_t *>(options.icc.constData()),
                               size_t(options.icc.size()));
    if (!options.exif.isEmpty()) {
        avifImageSetMetadataExif(avif.get(), reinterpret_cast<const uint8_t *>(options.exif.constData()),
                                 size_t(options.exif.size()));
        avif->transformFlags &= ~avifTransformFlags(AVIF_TRANSFORM_IROT | AVIF_TRANSFORM_IMIR);
        avif->irot.angle = 0;
        avif->imir.mode = 0;
    }
    if (!options.xmp.isEmpty())
        avifImageSetMetadataXMP(avif.get(), reinterpret_cast<const uint8_t *>(options.xmp.constData()),
                                size_t(options.xmp.size()));
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, avif.get());
    rgb.format = kQtOrder;
    rgb.depth = 8;
    rgb.ignoreAlpha = alpha ? AVIF_FALSE : AVIF_TRUE;
    rgb.pixels = const_cast<uint8_t *>(image.constBits());
    rgb.rowBytes = uint32_t(image.bytesPerLine());
    avifResult r = avifImageRGBToYUV(avif.get(), &rgb);
    if (r != AVIF_RESULT_OK) {
        *error = QCoreApplication::translate("Codec", "the AVIF encoder failed (%1)").arg(QString::fromUtf8(avifResultToString(r)));
        return {};
    }
    std::unique_ptr<avifEncoder, EncoderDeleter> encoder(avifEncoderCreate());
    if (!encoder) {
        *error = QCoreApplication::translate("Codec", "cannot start the AVIF encoder");
        return {};
    }
    encoder->maxThreads = workerThreads();
    encoder->speed = 6; // libaom's slowest speeds take minutes for a photo
    encoder->minQuantizer = encoder->maxQuantizer = quantizer(quality);
    encoder->minQuantizerAlpha = encoder->maxQuantizerAlpha = quantizer(qMax(quality, 90));
    avifRWData output = AVIF_DATA_EMPTY;
    r = avifEncoderWrite(encoder.get(), avif.get(), &output);
    QByteArray bytes;
    if (r == AVIF_RESULT_OK)
        bytes = QByteArray(reinterpret_cast<const char *>(output.data), qsizetype(output.size));
    avifRWDataFree(&output);
    if (bytes.isEmpty() && r == AVIF_RESULT_INVALID_EXIF_PAYLOAD && !options.exif.isEmpty()) {
        // An EXIF block libavif cannot place never stops the picture.
        EncodeOptions without = options;
        without.exif.clear();
        return avifEncode(source, without, error);
    }
    if (bytes.isEmpty())
        *error = QCoreApplication::translate("Codec", "the AVIF encoder failed (%1)").arg(QString::fromUtf8(avifResultToString(r)));
    return bytes;
}

} // namespace orvane::codec::detail
