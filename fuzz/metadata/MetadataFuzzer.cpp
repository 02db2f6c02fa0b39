// libFuzzer target for the metadata engine: the input is a picture file
// (named by the format its first bytes announce; a TIFF of odd length as a
// camera RAW file) whose EXIF, IPTC, XMP and colour profile are read as the
// information panel reads them, carried into new JPEG, PNG, WebP and TIFF
// pictures, and written over by a caption and keywords.
//
// What must hold: the carried pictures still decode at their size, and a
// caption reported as written is read back.
#include "engines/codec/Codec.h"
#include "engines/metadata/Metadata.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orvane;
using namespace orvane::metadata;

namespace {

QString extensionFor(const QByteArray &bytes)
{
    switch (codec::sniffFormat(bytes.left(64))) {
    case codec::Format::Jpeg: return "jpg";
    case codec::Format::Tiff: return bytes.size() % 2 ? "dng" : "tif";
    case codec::Format::Png: return "png";
    case codec::Format::Webp: return "webp";
    case codec::Format::Avif: return "avif";
    case codec::Format::Heif: return "heic";
    case codec::Format::JpegXl: return "jxl";
    case codec::Format::Gif: return "gif";
    case codec::Format::Bmp: return "bmp";
    case codec::Format::Psd: return "psd";
    case codec::Format::Jp2: return "jp2";
    default: return "jpg";
    }
}

struct Target {
    codec::Format format;
    QByteArray bytes;
};

const QList<Target> &targets()
{
    static const QList<Target> made = [] {
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(qRgb(40, 90, 160));
        QList<Target> out;
        for (codec::Format f : {codec::Format::Jpeg, codec::Format::Png, codec::Format::Webp, codec::Format::Tiff}) {
            const QByteArray bytes = codec::encode(image, f);
            if (bytes.isEmpty())
                abort();
            out.append({f, bytes});
        }
        return out;
    }();
    return made;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QSize decodedSize(const QString &folder, codec::Format format, const QByteArray &bytes)
{
    const char *ext = format == codec::Format::Jpeg ? "jpg" : format == codec::Format::Png ? "png"
                      : format == codec::Format::Webp ? "webp" : "tif";
    const QString path = folder + "/carried." + ext;
    writeFile(path, bytes);
    const codec::DecodeResult back = codec::decodeFile(path);
    return back.ok() ? back.image.size() : QSize();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir work;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = work.path();
    const QString ext = extensionFor(bytes);
    const QString path = folder + "/input." + ext;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    writeFile(path, bytes);

    const Summary summary = readSummary(path);
    (void)summary.camera();
    (void)summary.positionText();
    (void)summary.exposureText();
    (void)summary.mapAddress();
    const int orientation = exifOrientation(path);
    if (orientation < 1 || orientation > 8)
        abort();
    (void)iccProfile(path);

    const Snapshot snapshot = Snapshot::read(path);
    CopyOptions options;
    options.orientationReset = size % 3 == 0;
    options.newSize = QSize(12, 8);
    options.icc = size % 5 == 0 ? IccPolicy::Srgb : size % 5 == 1 ? IccPolicy::Drop : IccPolicy::Keep;
    for (const Target &target : targets()) {
        CopyResult result;
        const QByteArray carried = snapshot.applyTo(target.bytes, options, &result);
        (void)result.note();
        // The new picture is the one it was, with or without the metadata
        // (turned by an orientation carried with it).
        const QSize back = decodedSize(folder, target.format, carried);
        if (back != QSize(12, 8) && back != QSize(8, 12))
            abort();
    }

    // A caption written over the file's own metadata.
    const QString edited = folder + "/edited." + ext;
    writeFile(edited, bytes);
    QString error;
    if (writeCaptionAndKeywords(edited, QStringLiteral("Seine at dawn"), {QStringLiteral("river")}, &error)) {
        if (readSummary(edited).caption != QLatin1String("Seine at dawn"))
            abort();
    } else {
        // Nothing written: the file is as it was.
        QFile f(edited);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes)
            abort();
    }
    return 0;
}
