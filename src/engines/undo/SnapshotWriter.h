// Writes undo snapshots on one worker thread so the editor never waits for
// encoding. Writes happen in submission order (a later write of the same
// file wins), each atomically (temporary file in the same folder, then
// renamed over the target), in the format of the file's extension with the
// codec's default settings. Failures are reported, never dropped.
#pragma once

#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace orvane::undo {

// Encodes image into path; false with *error set when nothing was written.
using SnapshotEncoder = std::function<bool(const QImage &image, const QString &path, QString *error)>;

// The default encoder: the codec layer by the extension, atomically. A name
// without an extension is written as PNG, so its step can still be read back.
bool writeSnapshotFile(const QImage &image, const QString &path, QString *error);

// The tiles of a picture of size `bounds` that painting `figure` with `pen`
// (and filling it, when `filled`) can change, antialiasing included, as
// rectangles of up to 64 x 64 pixels. Empty when nothing can change.
QRegion paintedTiles(const QPainterPath &figure, const QPen &pen, bool filled, const QRect &bounds);

struct WriteFailure {
    QString path;
    QString error;
};

class SnapshotWriter : public QObject {
    Q_OBJECT
public:
    explicit SnapshotWriter(QObject *parent = nullptr);
    explicit SnapshotWriter(SnapshotEncoder encoder, QObject *parent = nullptr);
    // Finishes every queued write, then stops the worker.
    ~SnapshotWriter() override;

    SnapshotWriter(const SnapshotWriter &) = delete;
    SnapshotWriter &operator=(const SnapshotWriter &) = delete;

    // Queues a write and returns at once. The image is kept as a shallow
    // copy: nothing is copied here; if the caller paints on its picture
    // before the write is done, Qt's copy-on-write copies it then. Only when
    // the queued pictures exceed the memory limit does the call wait for
    // the oldest writes to finish.
    void enqueue(const QImage &image, const QString &path);

    // Queues a step that equals the newest queued step except inside area.
    // Only the pixels of area are copied, here and now, so the caller may
    // paint on its picture again at once. Allowed only when
    // continuesNewest(the picture's cacheKey before the change) was true;
    // otherwise (or for a picture of less than 8 bits a pixel) the whole
    // picture is queued as by enqueue.
    void enqueueChanged(const QImage &picture, const QRegion &area, const QString &path);
    // True when a step changed in a known area can follow the newest queued
    // step: that step is the picture whose cacheKey was key, and the writer
    // keeps that step's pixels of its own (copy-ahead on).
    bool continuesNewest(qint64 key) const;
    // With copy-ahead on, each queued picture that the caller still shares
    // is copied aside by a helper thread right after it is queued, and the
    // writer keeps the newest step's pixels, so steps can follow as changed
    // areas and the caller can paint on its picture without a copy of its
    // own. Off by default: queued pictures are then only shared.
    void setCopyAhead(bool on);
    // Waits until no queued step shares the picture's pixels any more (with
    // copy-ahead on, that is until their copies aside are made; at most the
    // time of one copy). Without copy-ahead it returns at once.
    void release(const QImage &picture);

    // Blocks until every queued write of path is done. True when its newest
    // write succeeded (or none was ever queued); else *error gets the reason.
    bool waitFor(const QString &path, QString *error = nullptr);
    // Blocks until the queue is empty. True when no write failed since the
    // last call of waitAll.
    bool waitAll();

    bool isPending(const QString &path) const;
    int pendingCount() const;

    // The newest failure, if any.
    std::optional<WriteFailure> lastFailure() const;
    // Its error text, "" when nothing failed.
    QString lastError() const;

    // Called on the worker thread for each failure, before writeFailed. It
    // must not enqueue or wait on this writer.
    void setFailureCallback(std::function<void(const QString &path, const QString &error)> callback);
    // Bytes of distinct queued pictures beyond which enqueue waits (default 1 GiB).
    void setMemoryLimit(qint64 bytes);

signals:
    // Emitted from the worker thread; connections to objects of other
    // threads are queued. A directly connected slot must not wait on this
    // writer.
    void writeFailed(const QString &path, const QString &error);
    void written(const QString &path);

private:
    struct Piece {
        QRect rect;
        QImage pixels;
    };
    struct Job {
        QImage image;              // a whole step
        std::vector<Piece> pieces; // a changed step: the pixels that differ from the step before
        bool changed = false;
        bool ready = true;         // false while its copy aside is being made
        bool aside = false;        // queued with copy-ahead on
        qint64 serial = 0;         // the pixels it shares with the caller (cacheKey >> 32)
        qint64 refKey = 0;         // the picture it counts against the memory limit (0: none)
        qint64 bytes = 0;
        QString path;
        QString key;
    };
    struct PathState {
        int pending = 0;
        bool failed = false;
        QString error;
    };

    static QString keyFor(const QString &path);
    void run();
    void copyAhead();
    void push(std::shared_ptr<Job> job, std::unique_lock<std::mutex> &lock);

    SnapshotEncoder m_encoder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;     // worker: a job arrived or stop
    std::condition_variable m_progress; // waiters: a job finished
    std::condition_variable m_copyWake; // copier: a picture to copy aside, or stop
    std::deque<std::shared_ptr<Job>> m_queue;
    std::deque<std::shared_ptr<Job>> m_toCopy;
    QImage m_base;               // the pixels of the step written last, when the writer owns them
    bool m_copyAhead = false;
    qint64 m_newestKey = 0;      // cacheKey of the picture of the newest queued step
    bool m_newestOwned = false;  // the writer will own that step's pixels
    bool m_busy = false;
    bool m_stop = false;
    std::map<QString, PathState> m_paths;
    std::map<qint64, int> m_imageRefs; // cacheKey -> queued jobs sharing that picture
    qint64 m_queuedBytes = 0;
    qint64 m_memoryLimit = qint64(1) << 30;
    bool m_failedSinceWaitAll = false;
    std::optional<WriteFailure> m_lastFailure;
    std::function<void(const QString &, const QString &)> m_failureCallback;
    std::thread m_worker;
    std::thread m_copier;
};

} // namespace orvane::undo
