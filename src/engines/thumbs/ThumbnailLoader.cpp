#include "engines/thumbs/ThumbnailLoader.h"

#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>
#include <QTimer>
#include <QTransform>

#include <cmath>
#include <QCoreApplication>

namespace orvane::thumbs {
namespace {

// An EXIF orientation (1..8) applied to the stored pixels gives the upright picture.
QImage upright(QImage image, int orientation)
{
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4: return image.mirrored(false, true);
    case 5: return image.mirrored(false, true).transformed(QTransform().rotate(90));
    case 6: return image.transformed(QTransform().rotate(90));
    case 7: return image.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8: return image.transformed(QTransform().rotate(270));
    default: return image;
    }
}

bool isJpegName(const QString &path)
{
    return codec::formatForExtension(codec::upperExtension(path)) == codec::Format::Jpeg;
}

// The file ends with a JPEG's end-of-image marker. A file cut short (an
// interrupted copy or download) does not, though its EXIF thumbnail may be
// whole: such a file is decoded instead, which tells how much of it is there.
bool endsLikeAWholeJpeg(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4 || !file.seek(file.size() - 2))
        return false;
    return file.read(2) == QByteArray("\xFF\xD9", 2);
}

// The file's first bytes name a picture format.
bool announcesAPicture(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && codec::sniffFormat(file.read(64)) != codec::Format::Unknown;
}

// The picture's colour profile as read with its pixels.
struct Profile {
    QByteArray icc;
    bool read = false; // icc is the file's profile (empty: none); else read it from the file
};

// The embedded EXIF thumbnail, upright and scaled into the box, when it is at
// least as large as the box needs and has the picture's proportions (camera
// thumbnails of 3:2 pictures are often 4:3 with black bands).
QImage exifThumbnail(const QString &path, int box, QSize *originalSize, Profile *profile)
{
    if (!isJpegName(path))
        return {};
    const codec::ExifThumbnail exif = codec::readExifThumbnail(path);
    if (!exif.found() || !endsLikeAWholeJpeg(path))
        return {};
    *profile = {exif.icc, exif.iccRead};
    const codec::PictureInfo info = codec::readInfo(path);
    // A picture over the program's size limits is not listed by its EXIF
    // thumbnail: the decode that follows refuses it, as opening it would.
    if (!info.ok() || !codec::pictureSizeAllowed(info.size))
        return {};
    *originalSize = info.size;
    QBuffer buffer;
    buffer.setData(exif.jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(false);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.width() > 1024 || stored.height() > 1024)
        return {};
    const QImage thumb = upright(reader.read(), exif.orientation);
    if (thumb.isNull())
        return {};
    const QSize needed = codec::fitInside(info.size, {box, box});
    if (thumb.width() < needed.width() || thumb.height() < needed.height())
        return {};
    const double pictureRatio = double(info.size.width()) / info.size.height();
    const double thumbRatio = double(thumb.width()) / thumb.height();
    if (qAbs(thumbRatio - pictureRatio) > 0.02 * pictureRatio)
        return {};
    return thumb.scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage fitBox(const QImage &image, int box)
{
    const QSize fitted = codec::fitInside(image.size(), {box, box});
    return fitted == image.size() ? image : image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int boxForDisplay(int displaySide, qreal devicePixelRatio)
{
    const int pixels = int(std::ceil(displaySide * qMax<qreal>(1.0, devicePixelRatio)));
    return ThumbnailCache::pixels(ThumbnailCache::sizeForBox(pixels));
}

ThumbResult makeThumbnail(const QString &path, const ThumbOptions &options)
{
    ThumbResult result;
    result.path = path;
    const int box = qMax(1, options.box);
    if (!QFileInfo(path).isFile()) {
        result.error = QCoreApplication::translate("ThumbnailLoader", "the file does not exist");
        return result;
    }
    const ThumbnailCache cache(options.cacheRoot);
    const bool cached = options.useCache && !cache.isInsideCache(path) && box <= 256;
    // Taken before the picture is read: an entry records what was read.
    const FileStamp stamp = FileStamp::of(path);
    const CacheSize cacheSize = ThumbnailCache::sizeForBox(box);
    // Thumbnails are made at the cache's size and scaled to the box after.
    const int workBox = cached ? ThumbnailCache::pixels(cacheSize) : box;

    if (cached) {
        const QImage hit = cache.lookup(path, cacheSize);
        if (!hit.isNull()) {
            result.image = fitBox(hit, box).convertToFormat(hit.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                                   : QImage::Format_RGB32);
            result.source = Source::Cache;
            return result;
        }
        if (cache.knownFailure(path)) {
            result.error = QCoreApplication::translate("ThumbnailLoader", "not a decodable picture");
            result.unreadablePicture = announcesAPicture(path);
            return result;
        }
    }

    Profile profile;
    QImage made = exifThumbnail(path, workBox, &result.originalSize, &profile);
    if (!made.isNull()) {
        result.source = Source::Exif;
    } else {
        const codec::DecodeResult decoded = codec::decodeThumbnail(path, {workBox, workBox});
        if (!decoded.ok()) {
            result.error = decoded.error;
            result.unreadablePicture =
                decoded.refusedAsDamaged() || decoded.refusedForSize() || announcesAPicture(path);
            // Remember the failure only for files the decoder saw as damaged
            // or foreign; a refusal by size may change with other limits.
            if (cached && !decoded.refusedForSize())
                cache.storeFailure(path, stamp);
            return result;
        }
        made = decoded.image;
        profile = {decoded.icc, decoded.iccRead};
        result.originalSize = decoded.originalSize;
        result.source = Source::Decoded;
        result.damaged = decoded.damaged;
        result.warning = decoded.warning;
    }
    // A picture with a colour profile of its own shows in sRGB, as the viewer
    // shows it. The profile comes with the pixels where the decoder reads it
    // (JPEG): opening the file again for it through the metadata library
    // cost as much as a quarter of a phone photo's thumbnail.
    made = profile.read ? metadata::convertToSrgb(made, profile.icc) : metadata::displayInSrgb(made, path);
    // Pictures that already fit the box are cheap to decode and not cached.
    const bool reduced = result.originalSize.width() > made.width() || result.originalSize.height() > made.height();
    if (cached && reduced && !result.damaged)
        cache.store(path, cacheSize, made, result.originalSize, stamp);
    result.image = fitBox(made, box);
    return result;
}

ThumbnailLoader::ThumbnailLoader(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<orvane::thumbs::ThumbResult>();
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

ThumbnailLoader::~ThumbnailLoader()
{
    cancel();
    m_pool.waitForDone();
}

void ThumbnailLoader::setMaxThreads(int threads)
{
    m_pool.setMaxThreadCount(qBound(1, threads, qMax(1, QThread::idealThreadCount())));
}

int ThumbnailLoader::load(const QStringList &paths)
{
    cancel();
    ++m_generation;
    m_paths = paths;
    m_nextToStart = 0;
    m_nextToDeliver = 0;
    m_inFlight = 0;
    m_waiting.clear();
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    if (m_paths.isEmpty()) {
        const int generation = m_generation;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation && m_running) {
                m_running = false;
                emit finished(generation);
            }
        });
        return m_generation;
    }
    pump();
    return m_generation;
}

void ThumbnailLoader::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
    m_pool.clear(); // tasks not yet started are dropped
    m_running = false;
    m_waiting.clear();
    m_inFlight = 0;
}

void ThumbnailLoader::pump()
{
    // Results are delivered in order, so at most `window` of them may wait
    // behind a slow picture: memory stays bounded for any listing length.
    // Twice as many files as threads are handed to the pool, so a worker
    // that finishes starts on the next file at once instead of waiting for
    // this thread to take its result (which can take milliseconds on a busy
    // machine).
    const int threads = m_pool.maxThreadCount();
    const int window = qMax(8, 4 * threads);
    while (m_running && m_inFlight < 2 * threads && m_nextToStart < m_paths.size()
           && m_nextToStart < m_nextToDeliver + window) {
        const int index = m_nextToStart++;
        const int generation = m_generation;
        const QString path = m_paths.at(index);
        const ThumbOptions options = m_options;
        const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
        ++m_inFlight;
        m_pool.start([this, index, generation, path, options, cancelled] {
            if (cancelled->load())
                return;
            ThumbResult result = makeThumbnail(path, options);
            result.index = index;
            result.generation = generation;
            if (cancelled->load())
                return;
            QMetaObject::invokeMethod(this, [this, result] { accept(result); }, Qt::QueuedConnection);
        });
    }
}

void ThumbnailLoader::accept(const ThumbResult &result)
{
    if (!m_running || result.generation != m_generation)
        return; // a result of a cancelled or replaced listing
    --m_inFlight;
    m_waiting.insert(result.index, result);
    const int generation = m_generation;
    while (m_waiting.contains(m_nextToDeliver)) {
        const ThumbResult next = m_waiting.take(m_nextToDeliver);
        ++m_nextToDeliver;
        emit thumbnailReady(next);
        if (generation != m_generation || !m_running)
            return; // a slot started another listing or cancelled this one
        emit progress(generation, m_nextToDeliver, int(m_paths.size()));
        if (generation != m_generation || !m_running)
            return;
    }
    if (m_nextToDeliver >= m_paths.size()) {
        m_running = false;
        emit finished(generation);
        return;
    }
    pump();
}

bool ThumbnailLoader::waitForFinished(int timeoutMs)
{
    if (!m_running)
        return true;
    QEventLoop loop;
    const auto done = connect(this, &ThumbnailLoader::finished, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    // Also notices a cancel(), which emits nothing.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!m_running || (timeoutMs >= 0 && elapsed.elapsed() >= timeoutMs))
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    disconnect(done);
    return !m_running;
}

} // namespace orvane::thumbs
