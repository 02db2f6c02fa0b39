// libFuzzer target for entries of the desktop's thumbnail cache, which other
// programs write too. The input is the entry of one picture (first byte: the
// normal, large or failure entry); the lookups and the thumbnail loader read
// it. The picture lives at a fixed path with a fixed modification time, so
// seeds made by this program (ORVANE_FUZZ_MAKE_SEEDS=folder) carry the text
// chunks that tie an entry to it and mutations reach past those checks.
#include "engines/thumbs/ThumbnailCache.h"
#include "engines/thumbs/ThumbnailLoader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace orvane::thumbs;

namespace {
QGuiApplication *app = nullptr; // lives until exit() (see fuzz/codec)
QString picture;
QString cacheRoot;

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// A 400 x 300 picture, larger than the normal entries, so the loader would
// store what it decodes.
void makePicture()
{
    const QString folder = QStringLiteral("/tmp/orvane-thumbcache-fuzz");
    QDir().mkpath(folder + "/cache");
    picture = folder + "/picture.png";
    cacheRoot = folder + "/cache";
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    image.save(picture, "PNG");
    QFile f(picture);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000), QFileDevice::FileModificationTime);
}

void writeSeeds(const QString &folder)
{
    QDir().mkpath(folder);
    const ThumbnailCache cache(cacheRoot);
    const QImage thumb = QImage(picture).scaled(128, 96);
    const struct {
        char kind;
        QString entry;
    } seeds[] = {{0, cache.entryPath(picture, CacheSize::Normal)},
                 {1, cache.entryPath(picture, CacheSize::Large)},
                 {2, cache.failEntryPath(picture)}};
    cache.store(picture, CacheSize::Normal, thumb, {400, 300});
    cache.store(picture, CacheSize::Large, QImage(picture).scaled(256, 192), {400, 300});
    cache.storeFailure(picture);
    for (const auto &s : seeds) {
        QFile in(s.entry);
        QFile out(folder + QStringLiteral("/seed%1").arg(int(s.kind)));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            std::exit(1);
        out.write(QByteArray(1, s.kind) + in.readAll());
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    app = new QGuiApplication(*argc, *argv);
    makePicture();
    if (qEnvironmentVariableIsSet("ORVANE_FUZZ_MAKE_SEEDS")) {
        writeSeeds(qEnvironmentVariable("ORVANE_FUZZ_MAKE_SEEDS"));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    const ThumbnailCache cache(cacheRoot);
    const int kind = data[0] % 3;
    const QString entry = kind == 2 ? cache.failEntryPath(picture)
                                    : cache.entryPath(picture, kind == 0 ? CacheSize::Normal : CacheSize::Large);
    QDir().mkpath(QFileInfo(entry).path());
    {
        QFile f(entry);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    for (CacheSize s : {CacheSize::Normal, CacheSize::Large}) {
        const QImage hit = cache.lookup(picture, s);
        if (!hit.isNull() && (hit.width() > ThumbnailCache::pixels(s) || hit.height() > ThumbnailCache::pixels(s)))
            std::abort(); // an entry larger than its size is never used
    }
    (void)cache.knownFailure(picture);
    ThumbOptions options;
    options.cacheRoot = cacheRoot;
    options.box = kind == 1 ? 200 : 100;
    const ThumbResult r = makeThumbnail(picture, options);
    if (!r.ok() && r.source != Source::Failed)
        std::abort();
    if (r.ok() && (r.image.width() > options.box || r.image.height() > options.box))
        std::abort(); // whatever the entry holds, the thumbnail fits its box
    // The loader may have replaced the entry; the next input starts clean.
    QFile::remove(cache.entryPath(picture, CacheSize::Normal));
    QFile::remove(cache.entryPath(picture, CacheSize::Large));
    QFile::remove(cache.failEntryPath(picture));
    return 0;
}
