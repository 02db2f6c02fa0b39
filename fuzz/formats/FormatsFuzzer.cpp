// libFuzzer targets for the codec layer's newer decoders, one program per
// format (FUZZ_FORMAT_EXT names the file's extension: webp, avif, heic, jxl
// or dng): the input is the whole file. The whole-picture decode, the
// thumbnail path (for RAW the embedded preview), the header reader and the
// readers of colour profiles and HEIF metadata items run
// under small size limits; a decoded picture must be writable again.
#include "engines/codec/Codec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace orvane::codec;

namespace {
// Both live until the process ends: libFuzzer leaves through exit(), and a
// QGuiApplication destroyed among the static destructors crashes there.
QGuiApplication *app = nullptr;
QTemporaryDir *dir = nullptr;
QString path;

// A mutated header may claim up to this much and be decoded: each input
// stays fast and the process's memory bounded.
const PictureLimits kFuzzLimits = PictureLimits::within({1024, 1024}, qint64(1) << 20);

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    app = new QGuiApplication(*argc, *argv);
    dir = new QTemporaryDir();
    path = dir->filePath(QStringLiteral("input.") + QStringLiteral(FUZZ_FORMAT_EXT));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const DecodeResult full = decodeFile(path, kFuzzLimits);
    if (full.ok()) {
        if (!kFuzzLimits.allows(full.image.size()))
            std::abort(); // the caller's limits were not honoured
        if (full.image.format() != QImage::Format_RGB32 && full.image.format() != QImage::Format_ARGB32)
            std::abort(); // pictures always come in the two formats callers expect
        if (full.damaged != !full.warning.isEmpty())
            std::abort();
        if (full.image.width() * full.image.height() <= 64 * 64) {
            QString error;
            if (encode(full.image, Format::Png, &error).isEmpty())
                std::abort(); // a decoded picture must always be writable
        }
    } else if (full.error.isEmpty() || !full.image.isNull()) {
        std::abort(); // a failure always says why, and gives no picture
    }
    const DecodeResult thumb = decodeThumbnail(path, {32, 32}, kFuzzLimits);
    if (thumb.ok() && (thumb.image.width() > 32 || thumb.image.height() > 32))
        std::abort();
    // A thumbnail is never made of a picture refused for its declared size.
    // (A file whose coded picture is larger than it declares is refused whole
    // once decoded; its stored thumbnail, made without decoding it, may show.)
    const bool declaredTooLarge = !full.originalSize.isValid() || !kFuzzLimits.allows(full.originalSize);
    if (thumb.ok() && full.refusedForSize() && declaredTooLarge)
        std::abort();
    readInfo(path);
    // The header readers of colour profiles and HEIF metadata items: bounded,
    // and never a crash on a damaged box.
    if (readColourProfile(path).size() > 8 * 1024 * 1024)
        std::abort();
    QByteArray exif, xmp;
    readHeifMetadata(path, &exif, &xmp);
    if (exif.size() > kMaxEmbeddedBytes || xmp.size() > kMaxEmbeddedBytes)
        std::abort(); // each block is bounded, whatever its item claims
    return 0;
}
