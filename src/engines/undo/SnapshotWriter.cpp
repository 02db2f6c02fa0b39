/*
 * Runs undo snapshot writes on a worker thread, with an optional helper thread that copies queued
 * pictures aside. enqueue and enqueueChanged build jobs under m_mutex, and push holds the caller
 * back while the queue is over the memory limit. The copier replaces each copy-ahead job's shared
 * picture with a private copy and marks it ready. The worker takes ready jobs from the front,
 * rebuilds changed steps on m_base, calls the encoder, updates the per-path state and the byte
 * count, and signals m_progress. waitFor, waitAll, release and push all sleep on m_progress.
 */
#include "engines/undo/SnapshotWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainterPathStroker>
#include <QBuffer>

#include "engines/files/AtomicFile.h"

#ifdef ORVANE_UNDO_HAVE_CODEC
#include "engines/codec/Codec.h"
#endif

#include <algorithm>
#include <cstring>
#include <exception>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace orvane::undo {

namespace {

#ifdef ORVANE_UNDO_HAVE_CODEC
bool saveBytesAtomically(const QByteArray &bytes, const QString &path, QString *error)
{
    return WriteFileAtomically(path, bytes, FileAccess::Shared, error);
}
#else
bool qtWrite(const QImage &image, const QString &path, QString *error)
{
    // The format is the lowercased extension, so "shot.PNG" is written as png; a name without an
    // extension is written as PNG.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty())
        format = "png";
    // Checked before encoding so that the error names the extension, uppercased, rather than an
    // encoder message.
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        *error = QCoreApplication::translate("SnapshotWriter", "no codec writes the extension %1").arg(QString::fromLatin1(format).toUpper());
        return false;
    }
    // Encoded in memory, then written whole: the file's errors are then the
    // system's own, not the encoder's.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        *error = QCoreApplication::translate("SnapshotWriter", "cannot encode the picture: %1").arg(writer.errorString());
        return false;
    }
    return WriteFileAtomically(path, bytes, FileAccess::Shared, error);
}
#endif

// Linux only: lowers the priority of the calling thread by ten niceness steps above what
// getpriority reports, capped at 19 (for example 0 becomes 10 and 15 becomes 19). Elsewhere it
// does nothing.
void lowerThreadPriority()
{
#ifdef Q_OS_LINUX
    ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), std::min(19, ::getpriority(PRIO_PROCESS, 0) + 10));
#endif
}

} // namespace

bool writeSnapshotFile(const QImage &image, const QString &path, QString *error)
{
    // A null error pointer is allowed; messages then go into a local string.
    QString dummy;
    QString *err = error ? error : &dummy;
    if (image.isNull()) {
        *err = QCoreApplication::translate("SnapshotWriter", "there is no picture to write");
        return false;
    }
#ifdef ORVANE_UNDO_HAVE_CODEC
    // With no extension the picture is encoded as PNG in memory and saved atomically; empty bytes
    // mean the encoder failed and has set err.
    if (QFileInfo(path).suffix().isEmpty()) {
        const QByteArray bytes = codec::encode(image, codec::Format::Png, err);
        return !bytes.isEmpty() && saveBytesAtomically(bytes, path, err);
    }
    return codec::encodeFile(image, path, err);
#else
    return qtWrite(image, path, err);
#endif
}

SnapshotWriter::SnapshotWriter(QObject *parent)
    : SnapshotWriter(&writeSnapshotFile, parent)
{
}

// A null encoder falls back to writeSnapshotFile. The threads start as their members are built,
// after every other member is already initialized.
SnapshotWriter::SnapshotWriter(SnapshotEncoder encoder, QObject *parent)
    : QObject(parent)
    , m_encoder(encoder ? std::move(encoder) : SnapshotEncoder(&writeSnapshotFile))
    , m_worker([this] { run(); })
    , m_copier([this] { copyAhead(); })
{
}

// The worker's wait lets it return only once the queue is empty, so queued writes finish. The
// copier returns as soon as m_toCopy is empty. Both are joined before any member is destroyed.
SnapshotWriter::~SnapshotWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_copyWake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    if (m_copier.joinable())
        m_copier.join();
}

QRegion paintedTiles(const QPainterPath &figure, const QPen &pen, bool filled, const QRect &bounds)
{
    // Tiles are 64 pixels on a side and are probed first in blocks of 8 x 8 tiles (512 pixels), so
    // large empty areas cost one test each.
    constexpr int Tile = 64;
    constexpr int Block = 8 * Tile;
    // Antialiasing reaches one pixel past the outline; two more for rounding.
    constexpr qreal Margin = 3;
    if (figure.isEmpty() || bounds.isEmpty())
        return {};
    QPainterPathStroker stroker(pen);
    // The stroke is at least one pixel wide, so a zero-width pen still gives an outline to test
    // against.
    stroker.setWidth(std::max<qreal>(pen.widthF(), 1.0));
    const QPainterPath outline = stroker.createStroke(figure);
    QRectF box = outline.boundingRect();
    if (filled)
        box |= figure.boundingRect();
    const QRect cover = box.adjusted(-Margin, -Margin, Margin, Margin).toAlignedRect() & bounds;
    if (cover.isEmpty())
        return {};
    const auto touches = [&](const QRectF &r) {
        const QRectF probe = r.adjusted(-Margin, -Margin, Margin, Margin);
        return outline.intersects(probe) || (filled && figure.intersects(probe));
    };
    // Rows of tiles, each row as runs of touched tiles; blocks of 8 x 8
    // tiles that the figure misses are passed over whole.
    std::vector<QRect> rects;
    // Snaps the start down to the tile grid: cover.left() 100 gives x0 64.
    const int x0 = cover.left() - cover.left() % Tile, y0 = cover.top() - cover.top() % Tile;
    for (int by = y0; by <= cover.bottom(); by += Block) {
        std::vector<char> blockHit;
        for (int bx = x0; bx <= cover.right(); bx += Block)
            blockHit.push_back(touches(QRectF(bx, by, Block, Block)));
        for (int ty = by; ty < by + Block && ty <= cover.bottom(); ty += Tile) {
            int runStart = -1;
            // The loop runs one step past the right edge, where inside is false, so a run reaching
            // the last tile is closed. Example: tiles at 0 and 64 hit and cover.right() is 100; at
            // tx 128 the run 0..128 is pushed, clipped to bounds.
            for (int tx = x0;; tx += Tile) {
                const bool inside = tx <= cover.right();
                const bool hit = inside && blockHit[std::size_t((tx - x0) / Block)] && touches(QRectF(tx, ty, Tile, Tile));
                if (hit && runStart < 0)
                    runStart = tx;
                if (!hit && runStart >= 0) {
                    const QRect run = QRect(runStart, ty, tx - runStart, Tile) & bounds;
                    if (!run.isEmpty())
                        rects.push_back(run);
                    runStart = -1;
                }
                if (!inside)
                    break;
            }
        }
    }
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

QString SnapshotWriter::keyFor(const QString &path)
{
    // The absolute, cleaned path, so relative and dotted spellings of one file share a PathState
    // entry.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void SnapshotWriter::enqueue(const QImage &image, const QString &path)
{
    auto job = std::make_shared<Job>();
    job->image = image;
    job->path = path;
    job->key = keyFor(path);
    // release compares only these high bits of cacheKey. refKey, the full key, counts the picture
    // once against the memory limit.
    job->serial = image.cacheKey() >> 32;
    job->refKey = image.cacheKey();
    job->bytes = image.sizeInBytes();
    std::unique_lock lock(m_mutex);
    // With copy-ahead on, the job is not ready until the copier has made its private copy. The
    // worker waits on the front job, so later jobs wait behind it and order is kept.
    if (m_copyAhead) {
        job->ready = false;
        job->aside = true;
        m_toCopy.push_back(job);
        m_copyWake.notify_one();
    }
    // Set before push, so continuesNewest for this picture holds as soon as enqueue returns.
    m_newestKey = image.cacheKey();
    m_newestOwned = m_copyAhead;
    push(std::move(job), lock);
}

void SnapshotWriter::enqueueChanged(const QImage &picture, const QRegion &area, const QString &path)
{
    bool follows = false;
    {
        std::lock_guard lock(m_mutex);
        follows = m_newestOwned;
    }
    // Falls back to a whole step for a null picture, for depths whose pixels are not whole bytes
    // (rows are copied byte-wise), and when the writer will not own the newest step, since there
    // would be no base to apply the pieces on.
    if (picture.isNull() || picture.depth() % 8 != 0 || !follows) {
        enqueue(picture, path);
        return;
    }
    auto job = std::make_shared<Job>();
    job->changed = true;
    job->path = path;
    job->key = keyFor(path);
    // Each rectangle is clipped to the picture and copied now. refKey stays 0, so every piece's
    // bytes count against the limit.
    for (const QRect &r : area) {
        const QRect rect = r & picture.rect();
        if (rect.isEmpty())
            continue;
        Piece piece{rect, picture.copy(rect)};
        if (piece.pixels.isNull()) { // no memory for the piece: the whole picture instead
            enqueue(picture, path);
            return;
        }
        job->bytes += piece.pixels.sizeInBytes();
        job->pieces.push_back(std::move(piece));
    }
    std::unique_lock lock(m_mutex);
    // m_newestOwned is left as it is: the worker's m_base will hold this step once it is built.
    m_newestKey = picture.cacheKey();
    push(std::move(job), lock);
}

void SnapshotWriter::push(std::shared_ptr<Job> job, std::unique_lock<std::mutex> &lock)
{
    // Pictures already queued cost nothing more; otherwise wait while the
    // queue holds more than the limit (one step always fits).
    const qint64 refKey = job->refKey, bytes = job->bytes;
    // An empty queue admits anything, even a 2 GiB picture under a 1 GiB limit. A picture already
    // queued adds nothing. Otherwise, with the limit at 1 GiB and 900 MiB queued, a 200 MiB
    // picture waits until the worker frees enough.
    m_progress.wait(lock, [&] {
        return m_queuedBytes == 0 || (refKey && m_imageRefs.count(refKey) > 0) || m_queuedBytes + bytes <= m_memoryLimit;
    });
    // Bytes are counted once for each distinct refKey; run subtracts them the same way when the
    // last job sharing it is done.
    if (!refKey)
        m_queuedBytes += bytes;
    else if (m_imageRefs[refKey]++ == 0)
        m_queuedBytes += bytes;
    // pending counts both queued jobs and the job being written; waitFor sleeps until it reaches
    // zero.
    ++m_paths[job->key].pending;
    m_queue.push_back(std::move(job));
    lock.unlock();
    m_wake.notify_one();
}

bool SnapshotWriter::continuesNewest(qint64 key) const
{
    std::lock_guard lock(m_mutex);
    // Key 0 never matches, even when m_newestKey is 0.
    return key != 0 && m_newestOwned && m_newestKey == key;
}

void SnapshotWriter::setCopyAhead(bool on)
{
    std::lock_guard lock(m_mutex);
    m_copyAhead = on;
    // Turning copy-ahead off sends the next enqueueChanged down the whole-picture path. Jobs
    // already in m_toCopy are still copied.
    if (!on)
        m_newestOwned = false;
}

void SnapshotWriter::release(const QImage &picture)
{
    if (picture.isNull())
        return;
    const qint64 serial = picture.cacheKey() >> 32;
    std::unique_lock lock(m_mutex);
    // Jobs leave m_toCopy only once their copy is made or given up, and the copier then signals
    // m_progress.
    m_progress.wait(lock, [&] {
        return std::none_of(m_toCopy.begin(), m_toCopy.end(), [&](const auto &job) { return job->serial == serial; });
    });
}

void SnapshotWriter::copyAhead()
{
    while (true) {
        std::unique_lock lock(m_mutex);
        m_copyWake.wait(lock, [&] { return m_stop || !m_toCopy.empty(); });
        if (m_toCopy.empty())
            return; // stopping
        const std::shared_ptr<Job> job = m_toCopy.front();
        // A picture the caller no longer holds is the writer's already.
        QImage shared = job->image.isDetached() ? QImage() : job->image;
        lock.unlock();
        QImage copy = shared.isNull() ? QImage() : shared.copy();
        lock.lock();
        if (!copy.isNull())
            job->image = std::move(copy);
        else if (!shared.isNull())
            m_newestOwned = m_newestOwned && m_newestKey != job->refKey; // no memory for the copy
        job->ready = true;
        m_toCopy.pop_front();
        lock.unlock();
        // The copier's reference is dropped before waking release() waiters, so they return only
        // when the copier no longer shares the picture.
        shared = QImage();
        m_wake.notify_one();
        m_progress.notify_all();
    }
}

void SnapshotWriter::run()
{
    // Encoding is background work: on a busy machine the thread that queues
    // the steps (the editor's) goes first.
    lowerThreadPriority();
    while (true) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [&] { return (m_stop && m_queue.empty()) || (!m_queue.empty() && m_queue.front()->ready); });
        if (m_queue.empty())
            return; // stopping, and every write is done
        const std::shared_ptr<Job> job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Copied under the lock, so setFailureCallback can run at the same time as a write.
        std::function<void(const QString &, const QString &)> callback = m_failureCallback;
        // A copied-aside step is the writer's own: it stays the base of the
        // changed steps after it.
        const bool owned = job->aside && job->image.isDetached();
        lock.unlock();

        QString error;
        bool ok = false;
        QImage image;
        if (job->changed) {
            // m_base is touched only by the worker thread, so it is used without the lock.
            if (m_base.isNull()) {
                error = QCoreApplication::translate("SnapshotWriter", "the step before it was not kept");
            } else {
                for (const Piece &piece : job->pieces) {
                    const QRect r = piece.rect & m_base.rect();
                    // A piece must lie wholly inside the base and have the same format, or the
                    // byte copy below would be wrong.
                    if (r != piece.rect || piece.pixels.format() != m_base.format()) {
                        error = QCoreApplication::translate("SnapshotWriter", "the changed area does not fit the step before it");
                        break;
                    }
                    // For 32-bit pixels and a rectangle at x 64 that is 64 pixels wide, offset and
                    // rowBytes are both 256 bytes.
                    const qsizetype rowBytes = qsizetype(r.width()) * m_base.depth() / 8;
                    const qsizetype offset = qsizetype(r.x()) * m_base.depth() / 8;
                    for (int y = 0; y < r.height(); ++y)
                        std::memcpy(m_base.scanLine(r.y() + y) + offset, piece.pixels.constScanLine(y), size_t(rowBytes));
                }
                if (error.isEmpty())
                    image = m_base;
                else
                    m_base = QImage(); // the steps after it cannot be built either
            }
            job->pieces.clear();
        } else {
            image = std::move(job->image);
            // Only an owned picture becomes the base. A picture the caller still shares could
            // change under later pieces.
            m_base = owned ? image : QImage();
        }
        if (error.isEmpty()) {
            // Encoder exceptions become error text, so the worker thread keeps running.
            try {
                ok = m_encoder(image, job->path, &error);
            } catch (const std::exception &e) {
                error = QString::fromLocal8Bit(e.what());
            } catch (...) {
                error = QCoreApplication::translate("SnapshotWriter", "unknown failure");
            }
        }
        if (!ok && error.isEmpty())
            error = QCoreApplication::translate("SnapshotWriter", "the snapshot could not be written");
        // Let go of the caller's picture before anyone can see the write as
        // done, so the caller's next paint does not copy it needlessly.
        image = QImage();

        if (ok) {
            // Emitted before the path state is updated, so a slot calling isPending for this path
            // still sees it pending.
            emit written(job->path);
        } else {
            if (callback)
                callback(job->path, error);
            emit writeFailed(job->path, error);
        }

        lock.lock();
        auto it = m_paths.find(job->key);
        if (it != m_paths.end()) {
            PathState &state = it->second;
            --state.pending;
            // The entry keeps the newest write's result and is erased only after a success with
            // nothing pending, so a failure stays visible to waitFor.
            state.failed = !ok;
            state.error = ok ? QString() : error;
            if (state.pending == 0 && ok)
                m_paths.erase(it);
        }
        if (!ok) {
            m_lastFailure = WriteFailure{job->path, error};
            m_failedSinceWaitAll = true;
        }
        if (!job->refKey) {
            m_queuedBytes -= job->bytes;
        } else {
            auto ref = m_imageRefs.find(job->refKey);
            if (ref != m_imageRefs.end() && --ref->second == 0) {
                m_imageRefs.erase(ref);
                m_queuedBytes -= job->bytes;
            }
        }
        // Cleared together with the byte accounting under one lock, so waitAll never sees the
        // queue empty while counts are stale.
        m_busy = false;
        lock.unlock();
        m_progress.notify_all();
    }
}

bool SnapshotWriter::waitFor(const QString &path, QString *error)
{
    const QString key = keyFor(path);
    std::unique_lock lock(m_mutex);
    m_progress.wait(lock, [&] {
        const auto it = m_paths.find(key);
        return it == m_paths.end() || it->second.pending == 0;
    });
    const auto it = m_paths.find(key);
    // A path never queued, or whose writes all succeeded and were erased, reports success.
    if (it == m_paths.end() || !it->second.failed)
        return true;
    if (error)
        *error = it->second.error;
    return false;
}

bool SnapshotWriter::waitAll()
{
    std::unique_lock lock(m_mutex);
    m_progress.wait(lock, [&] { return m_queue.empty() && !m_busy; });
    const bool ok = !m_failedSinceWaitAll;
    // Reset on each call, so each failure is reported by one waitAll only.
    m_failedSinceWaitAll = false;
    return ok;
}

bool SnapshotWriter::isPending(const QString &path) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_paths.find(keyFor(path));
    return it != m_paths.end() && it->second.pending > 0;
}

int SnapshotWriter::pendingCount() const
{
    std::lock_guard lock(m_mutex);
    // Includes the job currently being written.
    return int(m_queue.size()) + (m_busy ? 1 : 0);
}

std::optional<WriteFailure> SnapshotWriter::lastFailure() const
{
    std::lock_guard lock(m_mutex);
    return m_lastFailure;
}

QString SnapshotWriter::lastError() const
{
    std::lock_guard lock(m_mutex);
    return m_lastFailure ? m_lastFailure->error : QString();
}

void SnapshotWriter::setFailureCallback(std::function<void(const QString &, const QString &)> callback)
{
    std::lock_guard lock(m_mutex);
    m_failureCallback = std::move(callback);
}

void SnapshotWriter::setMemoryLimit(qint64 bytes)
{
    {
        std::lock_guard lock(m_mutex);
        // A negative limit becomes 0. Then only an empty queue or an already queued picture lets
        // enqueue pass, and the notify makes waiting pushes recheck.
        m_memoryLimit = std::max<qint64>(0, bytes);
    }
    m_progress.notify_all();
}

} // namespace orvane::undo
