// Camera RAW files through LibRaw, read only. A thumbnail comes from the
// preview the camera embedded in the file when it is large enough (a JPEG
// decoded at a reduced scale, or an RGB bitmap): no development. A whole
// picture is developed with LibRaw's defaults and the camera's white
// balance, into 8-bit sRGB, and turned upright by the file's orientation.
#include "engines/codec/Backends.h"
#include <QCoreApplication>

#include <libraw/libraw.h>

#include <memory>

namespace orvane::codec::detail {
namespace {

void ignoreDataError(void *, const char *, const int) {}

QString libRawError(int code)
{
    return QString::fromUtf8(LibRaw::strerror(code));
}

// LibRaw's orientation code (the dcraw "flip": bit 4 transposes, bit 2
// mirrors vertically, bit 1 horizontally) as an EXIF orientation.
int exifFromFlip(int flip)
{
    static const int kExif[8] = {1, 2, 4, 3, 5, 8, 6, 7};
    return flip >= 0 && flip < 8 ? kExif[flip] : 1;
}

bool sideways(int orientation)
{
    return orientation >= 5;
}

struct Opened {
    std::unique_ptr<LibRaw> raw;
    QSize stored;  // the developed picture's size before turning
    QSize upright; // and after
    int orientation = 1;
    QString error;
};

// Reads the file's headers (no pixel data): size, orientation, preview.
Opened open(const QByteArray &data)
{
    Opened o;
    o.raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    o.raw->set_dataerror_handler(ignoreDataError, nullptr);
    const int rc = o.raw->open_buffer(const_cast<char *>(data.constData()), size_t(data.size()));
    if (rc != LIBRAW_SUCCESS) {
        o.error = rc == LIBRAW_FILE_UNSUPPORTED ? QCoreApplication::translate("Codec", "not a readable camera RAW picture")
                                                : QCoreApplication::translate("Codec", "not a readable camera RAW picture (%1)").arg(libRawError(rc));
        o.raw.reset();
        return o;
    }
    const libraw_image_sizes_t &s = o.raw->imgdata.sizes;
    o.stored = QSize(s.width, s.height);
    o.orientation = exifFromFlip(s.flip);
    o.upright = sideways(o.orientation) ? o.stored.transposed() : o.stored;
    if (o.stored.isEmpty()) {
        o.error = QCoreApplication::translate("Codec", "not a readable camera RAW picture");
        o.raw.reset();
    }
    return o;
}

// The raw frame LibRaw unpacks can be larger than the developed picture
// (masked borders); a forged header must not make it much larger.
QString checkRawFrame(const LibRaw &raw, const Limits &limits)
{
    const libraw_image_sizes_t &s = raw.imgdata.sizes;
    if (qint64(s.raw_width) * s.raw_height > 2 * limits.maxPixels)
        return pictureSizeError(s.raw_width, s.raw_height, limits);
    return {};
}

// The embedded preview, upright, when it shows the picture at least as
// large as the box needs.
QImage preview(Opened &o, const Limits &limits)
{
    if (o.raw->unpack_thumb() != LIBRAW_SUCCESS)
        return {};
    const libraw_thumbnail_t &t = o.raw->imgdata.thumbnail;
    if (!t.thumb || t.tlength == 0)
        return {};
    QImage image;
    if (t.tformat == LIBRAW_THUMBNAIL_JPEG) {
        Limits jpegLimits;
        // Decoded at the smallest scale that still fills the box once turned.
        jpegLimits.thumbnailBox = sideways(o.orientation) ? limits.thumbnailBox.transposed() : limits.thumbnailBox;
        const DecodeResult jpeg = jpegDecode(QByteArray::fromRawData(t.thumb, qsizetype(t.tlength)), jpegLimits);
        if (!jpeg.ok() || jpeg.damaged)
            return {};
        image = jpeg.image;
    } else if (t.tformat == LIBRAW_THUMBNAIL_BITMAP && t.tcolors == 3
               && qint64(t.twidth) * t.theight * 3 <= qint64(t.tlength)) {
        const QSize size(t.twidth, t.theight);
        if (!pictureSizeAllowed(size))
            return {};
        image = fromRgb8(reinterpret_cast<const uchar *>(t.thumb), size, 0);
    }
    if (image.isNull())
        return {};
    // The preview is stored like the raw frame (the orientation still to be
    // applied) unless its own EXIF block turned it already: its proportions tell.
    const auto aspect = [](QSize s) { return double(s.width()) / s.height(); };
    const double want = aspect(o.upright);
    if (qAbs(aspect(image.size()) - want) > 0.05 * want || !sideways(o.orientation))
        image = orientedUpright(image, o.orientation);
    if (qAbs(aspect(image.size()) - want) > 0.05 * want)
        return {}; // a preview of other proportions (letterboxed, cropped)
    const QSize needed = fitInside(o.upright, limits.thumbnailBox);
    if (image.width() < needed.width() || image.height() < needed.height())
        return {};
    return image;
}

} // namespace

QSize rawReadSize(const QByteArray &data)
{
    const Opened o = open(data);
    return o.raw ? o.upright : QSize();
}

DecodeResult rawDecode(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    result.format = Format::Raw;
    Opened o = open(data);
    if (!o.raw)
        return fail(result, DecodeOutcome::Unreadable, o.error);
    result.originalSize = o.upright;
    if (!checkSize(result, o.upright, limits))
        return result;
    if (const QString frameError = checkRawFrame(*o.raw, limits); !frameError.isEmpty())
        return fail(result, DecodeOutcome::RefusedForSize, frameError);

    libraw_output_params_t &params = o.raw->imgdata.params;
    if (limits.thumbnailBox.isValid()) {
        const QImage fromPreview = preview(o, limits);
        if (!fromPreview.isNull()) {
            result.image = normalized(fromPreview);
            return succeed(result);
        }
        // No usable preview: a half-size development is enough for a thumbnail.
        const QSize fitted = fitInside(o.upright, limits.thumbnailBox);
        if (fitted.width() * 2 <= o.upright.width() && fitted.height() * 2 <= o.upright.height())
            params.half_size = 1;
    }
    params.use_camera_wb = 1; // the white balance the camera chose
    params.output_color = 1;  // sRGB
    params.output_bps = 8;
    int rc = o.raw->unpack();
    if (rc == LIBRAW_SUCCESS)
        rc = o.raw->dcraw_process();
    if (rc != LIBRAW_SUCCESS) {
        return fail(result, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "the camera RAW picture is damaged (%1)").arg(libRawError(rc)));
    }
    int error = LIBRAW_SUCCESS;
    libraw_processed_image_t *developed = o.raw->dcraw_make_mem_image(&error);
    std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t *)> owned(developed,
                                                                                         LibRaw::dcraw_clear_mem);
    if (!developed || error != LIBRAW_SUCCESS || developed->type != LIBRAW_IMAGE_BITMAP || developed->bits != 8
        || (developed->colors != 3 && developed->colors != 1)
        || qint64(developed->width) * developed->height * developed->colors > qint64(developed->data_size)) {
        return fail(result, DecodeOutcome::Unreadable,
                    QCoreApplication::translate("Codec", "the camera RAW picture cannot be developed (%1)").arg(libRawError(error)));
    }
    const QSize size(developed->width, developed->height);
    if (developed->colors == 3) {
        result.image = fromRgb8(developed->data, size, 0);
    } else {
        QImage grey(size, QImage::Format_RGB32);
        for (int y = 0; !grey.isNull() && y < size.height(); ++y) {
            QRgb *out = reinterpret_cast<QRgb *>(grey.scanLine(y));
            const uchar *in = developed->data + qsizetype(y) * size.width();
            for (int x = 0; x < size.width(); ++x)
                out[x] = qRgb(in[x], in[x], in[x]);
        }
        result.image = grey;
    }
    return succeed(result);
}

} // namespace orvane::codec::detail
