/*
 * Runs picture jobs one at a time on Qt's thread pool and sets each result as the target TImage's
 * bitmap, unless either bitmap has changed since the job was scheduled. schedule starts a job or
 * replaces the single waiting one. finished applies the result and then starts the waiting job.
 */
#include "widgets/PictureJobs.h"

#include "widgets/ImageControl.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {
qint64 keyOf(const TImage *image)
{
    return image ? image->Bitmap().cacheKey() : 0;
}
} // namespace

PictureJobs::PictureJobs(TImage *target, TImage *source) : m_target(target), m_source(source)
{
    QObject::connect(&m_watcher, &QFutureWatcherBase::finished, &m_watcher, [this] { finished(); });
}

PictureJobs::~PictureJobs()
{
    // Disconnecting first keeps finished from touching the target during destruction; the wait
    // then lets the running job end.
    m_watcher.disconnect();
    m_watcher.waitForFinished();
}

void PictureJobs::schedule(std::function<QImage()> job, std::function<void()> applied)
{
    Request request{std::move(job), std::move(applied), keyOf(m_target), keyOf(m_source)};
    if (m_running)
        m_waiting = std::move(request);
    else
        start(std::move(request));
}

void PictureJobs::drop()
{
    m_waiting.reset();
    if (m_running)
        m_dropRunning = true;
}

void PictureJobs::wait()
{
    while (m_running) {
        m_watcher.waitForFinished();
        // The watcher's signal arrives only through the event loop, so finished is called
        // directly. The loop repeats because finished may start the waiting job.
        finished();
    }
}

void PictureJobs::start(Request request)
{
    std::function<QImage()> job = request.job;
    m_running = std::move(request);
    m_dropRunning = false;
    m_watcher.setFuture(QtConcurrent::run([job]() -> QImage {
        try {
            return job();
        } catch (...) {
            return QImage();
        }
    }));
}

void PictureJobs::finished()
{
    // After wait() has handled a job, its queued finished signal comes back here and returns
    // early.
    if (!m_running || !m_watcher.isFinished())
        return;
    const Request done = std::move(*m_running);
    m_running.reset();
    const QImage result = m_watcher.result();
    const qint64 targetNow = keyOf(m_target);
    // m_ownKey lets a target that now holds this object's previous result still count as
    // untouched.
    const bool targetUntouched = targetNow == done.targetKey || targetNow == m_ownKey;
    if (!m_dropRunning && targetUntouched && keyOf(m_source) == done.sourceKey) {
        m_target->setBitmap(result);
        m_ownKey = keyOf(m_target);
        if (done.applied)
            done.applied();
    }
    m_dropRunning = false;
    if (m_waiting) {
        Request next = std::move(*m_waiting);
        m_waiting.reset();
        start(std::move(next));
    }
}
