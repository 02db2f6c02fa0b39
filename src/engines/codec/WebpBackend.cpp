// WebP through libwebp: still pictures decoded straight into the picture's
// memory (scaled inside libwebp for thumbnails), animated files through the
// demuxer's animation decoder, which gives the first frame composed on its
// canvas.
#include "engines/codec/Backends.h"
#include <QCoreApplication>

#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>

#include <cstring>
#include <memory>

namespace orvane::codec::detail {
namespace {

// Largest side libwebp writes.
constexpr int kMaxWebpSide = WEBP_MAX_DIMENSION;

QString notWebp()
{
    return QCoreApplication::translate("Codec", "not a readable WebP picture");
}

// The order of bytes in memory that matches QImage's 32-bit pixels.
constexpr WEBP_CSP_MODE kQtOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? MODE_BGRA : MODE_ARGB;

// The canvas an extended file (VP8X chunk) declares, 24 bits a side.
QSize extendedCanvas(const QByteArray &data)
{
    if (data.size() < 30 || !data.startsWith("RIFF") || data.mid(8, 8) != "WEBPVP8X")
        return {};
    const auto *p = reinterpret_cast<const uchar *>(data.constData()) + 24;
    const int width = 1 + (p[0] | p[1] << 8 | p[2] << 16);
    const int height = 1 + (p[3] | p[4] << 8 | p[5] << 16);
    return QSize(width, height);
}

struct AnimDeleter { void operator()(WebPAnimDecoder *d) const { WebPAnimDecoderDelete(d); } };

DecodeResult firstFrame(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "cannot start the WebP decoder"));
    options.color_mode = kQtOrder;
    options.use_threads = 0;
    const WebPData webp = {reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())};
    // The canvas size was checked from the file's header before this; the
    // animation decoder allocates the canvas when it is created.
    std::unique_ptr<WebPAnimDecoder, AnimDeleter> decoder(WebPAnimDecoderNew(&webp, &options));
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info))
        return fail(result, DecodeOutcome::Unreadable, notWebp());
    const QSize canvas(int(info.canvas_width), int(info.canvas_height));
    result.originalSize = canvas;
    if (!checkSize(result, canvas, limits))
        return result;
    uint8_t *pixels = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp) || !pixels) {
        return fail(result, DecodeOutcome::Unreadable,
                    QCoreApplication::translate("Codec", "the WebP animation is damaged: its first frame cannot be read"));
    }
    QImage image(canvas, QImage::Format_ARGB32);
    if (image.isNull())
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
    for (int y = 0; y < canvas.height(); ++y)
        memcpy(image.scanLine(y), pixels + qsizetype(y) * canvas.width() * 4, size_t(canvas.width()) * 4);
    result.image = image;
    result.format = Format::Webp;
    return succeed(result);
}

} // namespace

QSize webpReadSize(const QByteArray &data)
{
    int width = 0, height = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), &width, &height))
        return {};
    return QSize(width, height);
}

DecodeResult webpDecode(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    result.format = Format::Webp;
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "cannot start the WebP decoder"));
    const auto *bytes = reinterpret_cast<const uint8_t *>(data.constData());
    // The header gives the size (the canvas of an animation) before any
    // pixel memory is taken.
    if (WebPGetFeatures(bytes, size_t(data.size()), &config.input) != VP8_STATUS_OK) {
        // libwebp refuses canvases of 2^32 pixels and more outright; they
        // are refused for their size here too.
        const QSize canvas = extendedCanvas(data);
        if (canvas.isValid() && !pictureSizeAllowed(canvas))
            checkSize(result, canvas, limits);
        else
            fail(result, DecodeOutcome::Unreadable, notWebp());
        return result;
    }
    const QSize size(config.input.width, config.input.height);
    result.originalSize = size;
    if (!checkSize(result, size, limits))
        return result;
    if (config.input.has_animation) {
        DecodeResult frame = firstFrame(data, limits);
        if (frame.ok() && !config.input.has_alpha) {
            frame.image = normalized(frame.image.convertToFormat(QImage::Format_RGB32));
            succeed(frame); // the converted copy may not have had the memory
        }
        return frame;
    }
    QSize out = size;
    if (limits.thumbnailBox.isValid()) {
        out = fitInside(size, limits.thumbnailBox);
        if (out != size) {
            config.options.use_scaling = 1;
            config.options.scaled_width = out.width();
            config.options.scaled_height = out.height();
        }
    }
    const bool alpha = config.input.has_alpha != 0;
    QImage image(out, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
    config.output.colorspace = kQtOrder;
    // libwebp's second thread runs the loop filter beside the decoding of
    // the next rows (as dwebp -mt does).
    config.options.use_threads = 1;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = size_t(image.sizeInBytes());
    const VP8StatusCode status = WebPDecode(bytes, size_t(data.size()), &config);
    WebPFreeDecBuffer(&config.output);
    if (status == VP8_STATUS_NOT_ENOUGH_DATA)
        return failNothingRead(result);
    if (status != VP8_STATUS_OK)
        return fail(result, DecodeOutcome::Unreadable,
                    QCoreApplication::translate("Codec", "the WebP picture is damaged (libwebp error %1)").arg(int(status)));
    result.image = image;
    return succeed(result);
}

QByteArray webpEncode(const QImage &image, int quality, QString *error)
{
    if (image.width() > kMaxWebpSide || image.height() > kMaxWebpSide) {
        *error = QCoreApplication::translate("Codec", "WebP holds at most %1 x %1 pixels: choose another format").arg(kMaxWebpSide);
        return {};
    }
    const QImage source = normalized(image);
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
        *error = QCoreApplication::translate("Codec", "cannot start the WebP encoder");
        return {};
    }
    config.quality = float(quality);
    config.method = 4;
    picture.use_argb = 1;
    picture.width = source.width();
    picture.height = source.height();
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    // In memory QImage's 32-bit pixels are B, G, R, A on little-endian
    // machines (Format_RGB32 keeps its alpha byte at 255).
    bool ok;
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        ok = WebPPictureImportBGRA(&picture, source.constBits(), int(source.bytesPerLine()));
    } else {
        const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
        ok = WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine()));
    }
    if (ok)
        ok = WebPEncode(&config, &picture);
    const int code = picture.error_code;
    WebPPictureFree(&picture);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char *>(writer.mem), qsizetype(writer.size));
    WebPMemoryWriterClear(&writer);
    if (!ok || bytes.isEmpty())
        *error = QCoreApplication::translate("Codec", "the WebP encoder failed (libwebp error %1)").arg(code);
    return bytes;
}

} // namespace orvane::codec::detail
