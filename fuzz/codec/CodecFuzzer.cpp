// libFuzzer target for the codec layer's entry: the first byte of the input
// picks the file name's extension, the rest is the file. Every picture
// extension's decoder runs, then the content sniffing fallback, the
// thumbnail path and the header reader, all under small size limits; a
// decoded picture must be encoded again without harm.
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

// Every path runs under lowered limits: a mutated header may claim up to
// this much and be decoded, which keeps each input fast and the memory of
// the process bounded. The program's own limits are checked the same way,
// only larger.
constexpr int kFuzzSide = 1024;
constexpr qint64 kFuzzPixels = qint64(1) << 20;
const PictureLimits kFuzzLimits = PictureLimits::within({kFuzzSide, kFuzzSide}, kFuzzPixels);

bool within(const QImage &image)
{
    return kFuzzLimits.allows(image.size());
}

// Qt's image plugins warn about every damaged input; printing them costs
// more than decoding.
void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    app = new QGuiApplication(*argc, *argv);
    dir = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 1 << 20)
        return 0;
    const QStringList exts = readableExtensions();
    const QString ext = exts.at(data[0] % exts.size());
    const QString path = dir->filePath("input." + ext.toLower());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    const DecodeResult full = decodeFile(path, kFuzzLimits);
    if (full.ok()) {
        if (!within(full.image))
            std::abort(); // the caller's limits were not honoured
        if (full.damaged != !full.warning.isEmpty())
            std::abort(); // a damaged picture always says so
        if (full.image.width() * full.image.height() <= 256 * 256) {
            QString error;
            const QByteArray again = encode(full.image, Format::Png, &error);
            if (again.isEmpty())
                std::abort(); // a decoded picture must always be writable
        }
    } else if (full.error.isEmpty() || !full.image.isNull()) {
        std::abort(); // a failure always says why, and gives no picture
    }
    const DecodeResult thumb = decodeThumbnail(path, {32, 32}, kFuzzLimits);
    if (thumb.ok() && (thumb.image.width() > 32 || thumb.image.height() > 32))
        std::abort();
    if (thumb.ok() && !full.ok() && full.refusedForSize())
        std::abort(); // a thumbnail is never made of a picture refused for its size
    // A box this small takes the JPEG thumbnail path at 1/8 scale, which
    // reads each block's average with a scan of its own.
    const DecodeResult tiny = decodeThumbnail(path, {4, 4}, kFuzzLimits);
    if (tiny.ok() && (tiny.image.width() > 4 || tiny.image.height() > 4))
        std::abort();
    readInfo(path);
    readExifThumbnail(path);
    return 0;
}
