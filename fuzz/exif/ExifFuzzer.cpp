// libFuzzer target for the EXIF block of JPEG files: the orientation and the
// embedded thumbnail (IFD1) that thumbnail listings show instead of decoding
// the picture. The input is the file; the reader runs, then the thumbnail
// loader's whole path for it (the embedded thumbnail checked, decoded,
// turned upright and scaled, else the picture decoded at reduced size).
#include "engines/thumbs/ThumbnailLoader.h"
#include "engines/codec/Codec.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace orvane;

namespace {
QGuiApplication *app = nullptr; // lives until exit() (see fuzz/codec)
QTemporaryDir *dir = nullptr;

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
    if (size > 1 << 20)
        return 0;
    const QString path = dir->filePath("input.jpg");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const codec::ExifThumbnail exif = codec::readExifThumbnail(path);
    if (exif.orientation < 1 || exif.orientation > 8)
        std::abort(); // only the eight EXIF orientations are ever reported
    if (exif.found() && (!exif.jpeg.startsWith("\xFF\xD8") || qsizetype(size) < exif.jpeg.size()))
        std::abort(); // the thumbnail is a JPEG inside the file
    // The loader's path decodes the picture when the embedded thumbnail does
    // not serve; a header may claim a picture far larger than the input, so
    // the fallback runs only for the sizes a fuzz input can fill.
    const codec::PictureInfo info = codec::readInfo(path);
    if (info.ok() && qint64(info.size.width()) * info.size.height() > 4096 * 4096)
        return 0;
    thumbs::ThumbOptions options;
    options.useCache = false;
    for (int box : {64, 128}) {
        options.box = box;
        const thumbs::ThumbResult r = thumbs::makeThumbnail(path, options);
        if (r.ok() && (r.image.width() > box || r.image.height() > box))
            std::abort(); // a thumbnail always fits its box
        if (!r.ok() && r.error.isEmpty())
            std::abort(); // a failure always says why
    }
    return 0;
}
