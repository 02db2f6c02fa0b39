// ImageMagick (Magick++): PSD and WMF reading, GIF, TGA and PSD writing, and
// the second try for the formats whose Qt plugin refuses a file.
#include "engines/codec/Backends.h"
#include <QCoreApplication>

#include <Magick++.h>
#include <mutex>

namespace orvane::codec::detail {
namespace {

// Reads and writes pictures through Magick++, naming the coder for each format; a format without
// one gets an empty name and is refused before any library call. Each entry point first runs the
// one-time library setup. Decoding pings the header, checks its size against the caller's limits,
// reads the whole picture, checks again and copies the pixels into a 32-bit QImage. Encoding
// checks the size against the library's caps, copies a QImage into a Magick image and writes it to
// a byte blob. Library errors arrive as exceptions and become failure results or messages.
std::string magickName(Format format)
{
    switch (format) {
    case Format::Jpeg: return "JPEG";
    case Format::Bmp: return "BMP";
    case Format::Ico: return "ICO";
    case Format::Tga: return "TGA";
    case Format::Psd: return "PSD";
    case Format::Png: return "PNG";
    case Format::Gif: return "GIF";
    case Format::Wmf: return "WMF";
    default: return {};
    }
}

void initMagick()
{
    // call_once runs the setup once even when several threads decode at the same time; later
    // callers wait for it to finish.
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // Limits for hostile headers; the system policy may lower them further.
        Magick::ResourceLimits::width(kMaxPictureSide);
        Magick::ResourceLimits::height(kMaxPictureSide);
        Magick::ResourceLimits::area(MagickCore::MagickSizeType(kMaxPicturePixels));
        // 2 << 30 is 2 GiB of memory, and 4 << 30 on the next line is 4 GiB of memory map.
        Magick::ResourceLimits::memory(MagickCore::MagickSizeType(2) << 30);
        Magick::ResourceLimits::map(MagickCore::MagickSizeType(4) << 30);
        Magick::ResourceLimits::listLength(64);
    });
}

// The decoder is always named: ImageMagick never guesses a coder from the
// content, so no file reaches a coder that was not asked for.
void prepare(Magick::Image &image, Format format)
{
    // quiet stops warnings from being thrown as exceptions; subRange(1) reads a single frame, so a
    // file with many frames gives one picture.
    image.quiet(true);
    image.subRange(1);
    if (format == Format::Wmf)
        image.density(Magick::Geometry(96, 96)); // metafile units at screen resolution
    image.magick(magickName(format));
}

} // namespace

QSize magickReadSize(const QByteArray &data, Format format)
{
    if (magickName(format).empty())
        return {};
    initMagick();
    try {
        Magick::Blob blob(data.constData(), size_t(data.size()));
        Magick::Image image;
        prepare(image, format);
        image.ping(blob);
        // Sides are clamped to INT_MAX before the cast so a huge header value cannot wrap to a
        // negative int.
        return QSize(int(qMin<size_t>(image.columns(), INT_MAX)), int(qMin<size_t>(image.rows(), INT_MAX)));
    } catch (const std::exception &) {
        return {};
    }
}

DecodeResult magickDecode(const QByteArray &data, Format format, const Limits &limits)
{
    DecodeResult result;
    if (magickName(format).empty())
        return fail(result, DecodeOutcome::Unsupported, QCoreApplication::translate("Codec", "no ImageMagick decoder for this format"));
    initMagick();
    try {
        Magick::Blob blob(data.constData(), size_t(data.size()));
        {
            Magick::Image header;
            prepare(header, format);
            // Only the header is parsed here, so a file claiming, say, 40000 x 40000 is refused
            // before any pixel memory is asked for.
            header.ping(blob);
            const QSize size(int(qMin<size_t>(header.columns(), INT_MAX)), int(qMin<size_t>(header.rows(), INT_MAX)));
            result.originalSize = size;
            if (!checkSize(result, size, limits))
                return result;
        }
        Magick::Image image;
        prepare(image, format);
        image.read(blob);
        const QSize size(int(image.columns()), int(image.rows()));
        // The full read can give another size than the header claimed, so the real size is checked
        // again.
        if (!checkSize(result, size, limits))
            return result;
        // Other colour spaces, CMYK for one, become sRGB so the BGRA export gives screen colours.
        if (image.colorSpace() != MagickCore::sRGBColorspace && image.colorSpace() != MagickCore::GRAYColorspace)
            image.colorSpace(MagickCore::sRGBColorspace);
        const bool alpha = image.matte();
        // The BGRA byte order used below matches a 0xAARRGGBB pixel in memory on little-endian
        // machines.
        QImage out(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (out.isNull())
            return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
        // Rows of a 32-bit QImage are exactly width * 4 bytes, as Magick writes them.
        image.write(0, 0, size_t(size.width()), size_t(size.height()), "BGRA", Magick::CharPixel, out.bits());
        result.image = std::move(out);
        result.format = format;
        result.originalSize = size;
    } catch (const std::exception &e) {
        // Magick++ throws std::exception subclasses; the library's message is kept in the error
        // text.
        return fail(result, DecodeOutcome::Unreadable,
                    QCoreApplication::translate("Codec", "not a readable %1 picture: %2").arg(formatName(format), QString::fromLocal8Bit(e.what())));
    }
    return succeed(result);
}

// The system's ImageMagick policy may cap sizes below ours (Debian's caps
// at 16000 a side and 128 megapixels), and Magick++ aborts the process when
// it builds a picture over them: such pictures are refused beforehand.
QString magickSizeError(QSize size)
{
    initMagick();
    // Read back from the library, these reflect the system policy as well as the caps set in
    // initMagick.
    const MagickCore::MagickSizeType w = Magick::ResourceLimits::width(), h = Magick::ResourceLimits::height();
    const MagickCore::MagickSizeType area = Magick::ResourceLimits::area();
    using Size = MagickCore::MagickSizeType;
    // In 64 bits: 32767 x 32767 is 1,073,676,289 pixels, over a 268,435,456 area cap, so it is
    // refused though both sides fit.
    const Size pixels = Size(size.width()) * Size(size.height());
    if (Size(size.width()) <= w && Size(size.height()) <= h && pixels <= area)
        return {};
    return QCoreApplication::translate("Codec", "the picture is too large for ImageMagick on this system (%1 x %2; its policy allows "
                          "at most %3 x %4 and %5 megapixels)")
        .arg(size.width())
        .arg(size.height())
        .arg(qulonglong(w))
        .arg(qulonglong(h))
        .arg(qulonglong(area / 1'000'000));
}

QByteArray magickEncode(const QImage &image, Format format, QString *error)
{
    initMagick();
    // error must point to a string, since every failure path writes to it.
    if (const QString tooLarge = magickSizeError(image.size()); !tooLarge.isEmpty()) {
        *error = QCoreApplication::translate("Codec", "cannot write %1: %2").arg(formatName(format), tooLarge);
        return {};
    }
    try {
        const QImage source = image.convertToFormat(QImage::Format_ARGB32);
        Magick::Image out(size_t(source.width()), size_t(source.height()), "BGRA", Magick::CharPixel, source.constBits());
        out.quiet(true);
        // Importing with an A in the map gives the image an alpha channel; it is dropped when the
        // source had none.
        if (!image.hasAlphaChannel())
            out.matte(false);
        out.magick(magickName(format));
        Magick::Blob blob;
        out.write(&blob);
        // An empty blob without an exception still counts as a failed write.
        if (blob.length() == 0) {
            *error = QCoreApplication::translate("Codec", "cannot write %1").arg(formatName(format));
            return {};
        }
        return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
    } catch (const std::exception &e) {
        *error = QCoreApplication::translate("Codec", "cannot write %1: %2").arg(formatName(format), QString::fromLocal8Bit(e.what()));
        return {};
    }
}

} // namespace orvane::codec::detail
