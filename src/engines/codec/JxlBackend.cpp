// JPEG XL through libjxl. The decoder turns the picture upright by its
// orientation field; an animation gives its first frame. A picture coded in
// libjxl's internal colours (XYB, what lossy files usually are) comes out
// in 8-bit sRGB, converted by libjxl; one coded in its own profile's colours
// (lossless files, and ours with a profile) comes out in those colours, and
// jxlReadColours gives that profile for the display to convert, so every
// picture is converted exactly once.
#include "engines/codec/Backends.h"

#include <jxl/decode.h>
#include <jxl/encode.h>
#include <jxl/thread_parallel_runner.h>

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <memory>

namespace orvane::codec::detail {
namespace {

struct DecoderDeleter { void operator()(JxlDecoder *d) const { JxlDecoderDestroy(d); } };
struct EncoderDeleter { void operator()(JxlEncoder *e) const { JxlEncoderDestroy(e); } };
struct RunnerDeleter { void operator()(void *r) const { JxlThreadParallelRunnerDestroy(r); } };
using Runner = std::unique_ptr<void, RunnerDeleter>;

Runner makeRunner()
{
    return Runner(JxlThreadParallelRunnerCreate(nullptr, size_t(qBound(1, QThread::idealThreadCount(), 4))));
}

QString notJxl()
{
    return QCoreApplication::translate("Codec", "not a readable JPEG XL picture");
}

bool hasSignature(const QByteArray &data)
{
    return JxlSignatureCheck(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()))
           >= JXL_SIG_CODESTREAM;
}

// Reads the header up to the basic information; the size is upright.
bool basicInfo(JxlDecoder *decoder, JxlBasicInfo *info, QSize *upright, DecodeResult *failed)
{
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder);
        if (status == JXL_DEC_BASIC_INFO) {
            if (JxlDecoderGetBasicInfo(decoder, info) != JXL_DEC_SUCCESS || info->xsize == 0 || info->ysize == 0) {
                fail(*failed, DecodeOutcome::Unreadable, notJxl());
                return false;
            }
            const QSize stored(int(qMin<uint32_t>(info->xsize, INT_MAX)), int(qMin<uint32_t>(info->ysize, INT_MAX)));
            // Orientations 5..8 turn the picture sideways.
            *upright = info->orientation >= JXL_ORIENT_TRANSPOSE ? stored.transposed() : stored;
            return true;
        }
        if (status == JXL_DEC_NEED_MORE_INPUT) {
            failNothingRead(*failed);
            return false;
        }
        if (status != JXL_DEC_SUCCESS && status != JXL_DEC_COLOR_ENCODING) {
            fail(*failed, DecodeOutcome::Unreadable, notJxl());
            return false;
        }
        if (status == JXL_DEC_SUCCESS) {
            fail(*failed, DecodeOutcome::Unreadable, notJxl());
            return false;
        }
    }
}

std::unique_ptr<JxlDecoder, DecoderDeleter> start(const QByteArray &data, int events)
{
    std::unique_ptr<JxlDecoder, DecoderDeleter> decoder(JxlDecoderCreate(nullptr));
    if (!decoder || JxlDecoderSubscribeEvents(decoder.get(), events) != JXL_DEC_SUCCESS
        || JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()))
               != JXL_DEC_SUCCESS)
        return nullptr;
    JxlDecoderCloseInput(decoder.get());
    return decoder;
}

// libjxl's distance (0 lossless .. 25) for a quality of 1..100, as its
// command line tool maps them: quality 90 is distance 1, visually lossless.
float distance(int quality)
{
    if (quality >= 100)
        return 0.0f;
    if (quality >= 30)
        return 0.1f + float(100 - quality) * 0.09f;
    return qMin(25.0f, 6.4f + float(std::pow(2.5, (30 - quality) / 5.0)) / 6.25f);
}

// For a picture coded in libjxl's internal colours the decoder may choose
// the output colours; left alone it would give linear sRGB when the file
// carries an ICC profile, which 8-bit pixels show far too dark and banded.
// sRGB is asked for instead (grey for grey pictures). Called on the colour
// encoding event; ignored by libjxl for pictures in their own profile.
void preferSrgb(JxlDecoder *decoder, const JxlBasicInfo &info)
{
    if (info.uses_original_profile)
        return;
    JxlColorEncoding srgb;
    JxlColorEncodingSetToSRGB(&srgb, info.num_color_channels == 1 ? JXL_TRUE : JXL_FALSE);
    JxlDecoderSetPreferredColorProfile(decoder, &srgb);
}

bool isSrgb(const JxlColorEncoding &c)
{
    return (c.color_space == JXL_COLOR_SPACE_RGB || c.color_space == JXL_COLOR_SPACE_GRAY)
           && c.white_point == JXL_WHITE_POINT_D65 && c.transfer_function == JXL_TRANSFER_FUNCTION_SRGB
           && (c.color_space == JXL_COLOR_SPACE_GRAY || c.primaries == JXL_PRIMARIES_SRGB);
}

} // namespace

ColourDescription jxlReadColours(const QByteArray &data)
{
    ColourDescription colours;
    if (!hasSignature(data))
        return colours;
    const auto decoder = start(data, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING);
    JxlBasicInfo info;
    QSize size;
    DecodeResult failed;
    if (!decoder || !basicInfo(decoder.get(), &info, &size, &failed))
        return colours;
    if (JxlDecoderProcessInput(decoder.get()) != JXL_DEC_COLOR_ENCODING)
        return colours;
    // The same choice as the decode, then the colours its pixels come in.
    preferSrgb(decoder.get(), info);
    JxlColorEncoding encoding;
    if (JxlDecoderGetColorAsEncodedProfile(decoder.get(), nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &encoding)
            == JXL_DEC_SUCCESS
        && isSrgb(encoding))
        return colours;
    size_t bytes = 0;
    if (JxlDecoderGetICCProfileSize(decoder.get(), nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &bytes) != JXL_DEC_SUCCESS
        || bytes == 0 || bytes > size_t(kMaxProfileBytes))
        return colours;
    QByteArray icc(qsizetype(bytes), Qt::Uninitialized);
    if (JxlDecoderGetColorAsICCProfile(decoder.get(), nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                       reinterpret_cast<uint8_t *>(icc.data()), bytes)
        == JXL_DEC_SUCCESS)
        colours.icc = icc;
    return colours;
}

QSize jxlReadSize(const QByteArray &data)
{
    if (!hasSignature(data))
        return {};
    const auto decoder = start(data, JXL_DEC_BASIC_INFO);
    JxlBasicInfo info;
    QSize size;
    DecodeResult failed;
    if (!decoder || !basicInfo(decoder.get(), &info, &size, &failed))
        return {};
    return size;
}

DecodeResult jxlDecode(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    result.format = Format::JpegXl;
    if (!hasSignature(data))
        return fail(result, DecodeOutcome::Unreadable, notJxl());
    const auto decoder = start(data, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE);
    const Runner runner = makeRunner();
    if (!decoder || !runner
        || JxlDecoderSetParallelRunner(decoder.get(), JxlThreadParallelRunner, runner.get()) != JXL_DEC_SUCCESS) {
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "cannot start the JPEG XL decoder"));
    }
    JxlDecoderSetUnpremultiplyAlpha(decoder.get(), JXL_TRUE);
    JxlBasicInfo info;
    QSize size;
    if (!basicInfo(decoder.get(), &info, &size, &result))
        return result;
    result.originalSize = size;
    // The size is checked from the header before libjxl allocates any frame.
    if (!checkSize(result, size, limits))
        return result;
    const bool alpha = info.alpha_bits > 0;
    // Grey pictures are asked for as grey (with alpha), colour ones as RGBA.
    const uint32_t channels = info.num_color_channels == 1 ? 2 : 4;
    const JxlPixelFormat format = {channels, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    QByteArray pixels;
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder.get());
        if (status == JXL_DEC_COLOR_ENCODING) {
            preferSrgb(decoder.get(), info);
        } else if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
            size_t bytes = 0;
            if (JxlDecoderImageOutBufferSize(decoder.get(), &format, &bytes) != JXL_DEC_SUCCESS
                || bytes != size_t(size.width()) * size_t(size.height()) * channels)
                return fail(result, DecodeOutcome::Unreadable, notJxl());
            pixels.resize(qsizetype(bytes));
            if (pixels.size() != qsizetype(bytes)
                || JxlDecoderSetImageOutBuffer(decoder.get(), &format, pixels.data(), bytes) != JXL_DEC_SUCCESS)
                return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
        } else if (status == JXL_DEC_FULL_IMAGE) {
            break; // the first frame is enough
        } else if (status == JXL_DEC_NEED_MORE_INPUT) {
            return failNothingRead(result);
        } else if (status == JXL_DEC_SUCCESS) {
            return fail(result, DecodeOutcome::Unreadable, notJxl());
        } else if (status == JXL_DEC_ERROR) {
            return fail(result, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "the JPEG XL picture is damaged"));
        }
    }
    const auto *p = reinterpret_cast<const uchar *>(pixels.constData());
    if (channels == 4) {
        result.image = fromRgba8(p, size, 0, alpha);
    } else {
        QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; !image.isNull() && y < size.height(); ++y) {
            QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            const uchar *in = p + qsizetype(y) * size.width() * 2;
            for (int x = 0; x < size.width(); ++x, in += 2)
                out[x] = qRgba(in[0], in[0], in[0], alpha ? in[1] : 255);
        }
        result.image = image;
    }
    return succeed(result);
}

QByteArray jxlEncode(const QImage &source, const EncodeOptions &options, QString *error)
{
    const int quality = options.quality;
    const QImage image = normalized(source);
    const bool alpha = image.hasAlphaChannel();
    const bool lossless = quality >= 100;
    std::unique_ptr<JxlEncoder, EncoderDeleter> encoder(JxlEncoderCreate(nullptr));
    const Runner runner = makeRunner();
    auto fail = [error](const char *what) {
        *error = QCoreApplication::translate("Codec", "the JPEG XL encoder failed (%1)").arg(QLatin1String(what));
        return QByteArray();
    };
    if (!encoder || !runner || JxlEncoderSetParallelRunner(encoder.get(), JxlThreadParallelRunner, runner.get())
                                   != JXL_ENC_SUCCESS)
        return fail("cannot start");
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = uint32_t(image.width());
    info.ysize = uint32_t(image.height());
    info.bits_per_sample = 8;
    info.num_color_channels = 3;
    info.alpha_bits = alpha ? 8 : 0;
    info.num_extra_channels = alpha ? 1 : 0;
    // A picture with a colour profile of its own is coded in that profile's
    // colours: libjxl's decoder cannot turn its internal colours back into an
    // arbitrary profile, so it would give other pixels (linear sRGB) than the
    // ones written.
    info.uses_original_profile = lossless || !options.icc.isEmpty() ? JXL_TRUE : JXL_FALSE;
    if (JxlEncoderSetBasicInfo(encoder.get(), &info) != JXL_ENC_SUCCESS)
        return fail("basic information");
    // The picture's own colour profile when it has one (a profile libjxl
    // refuses falls back to sRGB), else sRGB.
    if (!options.icc.isEmpty()) {
        if (JxlEncoderSetICCProfile(encoder.get(), reinterpret_cast<const uint8_t *>(options.icc.constData()),
                                    size_t(options.icc.size())) != JXL_ENC_SUCCESS) {
            EncodeOptions without = options;
            without.icc.clear();
            return jxlEncode(source, without, error);
        }
    } else {
        JxlColorEncoding colour;
        JxlColorEncodingSetToSRGB(&colour, JXL_FALSE);
        if (JxlEncoderSetColorEncoding(encoder.get(), &colour) != JXL_ENC_SUCCESS)
            return fail("colour encoding");
    }
    JxlEncoderFrameSettings *settings = JxlEncoderFrameSettingsCreate(encoder.get(), nullptr);
    if (!settings)
        return fail("frame settings");
    if (lossless)
        JxlEncoderSetFrameLossless(settings, JXL_TRUE);
    else
        JxlEncoderSetFrameDistance(settings, distance(quality));
    // Tightly packed RGB(A) rows, as libjxl takes them.
    const int channels = alpha ? 4 : 3;
    QByteArray rows(qsizetype(image.width()) * image.height() * channels, Qt::Uninitialized);
    uchar *out = reinterpret_cast<uchar *>(rows.data());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            *out++ = uchar(qRed(in[x]));
            *out++ = uchar(qGreen(in[x]));
            *out++ = uchar(qBlue(in[x]));
            if (alpha)
                *out++ = uchar(qAlpha(in[x]));
        }
    }
    const JxlPixelFormat format = {uint32_t(channels), JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    if (JxlEncoderAddImageFrame(settings, &format, rows.constData(), size_t(rows.size())) != JXL_ENC_SUCCESS)
        return fail("picture");
    JxlEncoderCloseInput(encoder.get());
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    size_t used = 0;
    for (;;) {
        uint8_t *next = reinterpret_cast<uint8_t *>(bytes.data()) + used;
        size_t available = size_t(bytes.size()) - used;
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder.get(), &next, &available);
        used = size_t(next - reinterpret_cast<uint8_t *>(bytes.data()));
        if (status == JXL_ENC_SUCCESS)
            break;
        if (status != JXL_ENC_NEED_MORE_OUTPUT)
            return fail("encoding");
        bytes.resize(bytes.size() * 2);
    }
    bytes.resize(qsizetype(used));
    return bytes;
}

} // namespace orvane::codec::detail
