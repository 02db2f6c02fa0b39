/*
 * Keeps decoded pictures by path and decodes them on a pool of two threads with the caller's
 * decode function. request adds an entry that is not yet ready, plus a future watcher. The
 * watcher's finished handler, run on this object's thread, stores the image and emits decoded.
 * prefetch asks for the next step's pictures and erases every entry outside the kept set.
 * m_decoding counts unfinished decodes for waitUntilDecoded, and stop stops new requests and waits
 * for running work.
 */
#include "engines/shows/ShowPictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace orvane::slideshow {

ShowPictures::ShowPictures(Decode decode, QObject *parent) : QObject(parent), m_decode(std::move(decode))
{
    m_pool.setMaxThreadCount(2);
}

ShowPictures::~ShowPictures() { stop(); }

void ShowPictures::request(const QString &path, QSize size)
{
    // A path already present is never decoded again, whether it is still pending or already ready.
    if (path.isEmpty() || m_pictures.contains(path) || m_stopped)
        return;
    if (!QFileInfo(path).isFile()) {
        // A missing file is ready at once with a null image, and no decode or decoded signal
        // follows.
        m_pictures.insert(path, Picture{QImage(), true});
        return;
    }
    m_pictures.insert(path, Picture{});
    ++m_decoding;
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        // The count drops even when the entry is gone, so waitUntilDecoded can still finish.
        --m_decoding;
        auto it = m_pictures.find(path);
        if (it == m_pictures.end() || it->ready)
            return; // let go meanwhile
        it->image = watcher->result();
        it->ready = true;
        emit decoded(path);
    });
    // The pool is m_pool, so two decodes run at most at a time; path and size are passed to the
    // task by value.
    watcher->setFuture(QtConcurrent::run(&m_pool, m_decode, path, size));
}

const QImage *ShowPictures::ready(const QString &path) const
{
    const auto it = m_pictures.constFind(path);
    return it != m_pictures.constEnd() && it->ready ? &it->image : nullptr;
}

bool ShowPictures::pending(const QString &path) const
{
    const auto it = m_pictures.constFind(path);
    return it != m_pictures.constEnd() && !it->ready;
}

void ShowPictures::prefetch(const QList<ShowFile> &records, int cursor, QSet<QString> keep, QSize size)
{
    if (!records.isEmpty()) {
        QStringList next;
        // Example: with 3 records and cursor 2, the paths of records 2 and 0 are asked for.
        if (cursor + 1 < records.size())
            next << records.at(cursor + 1).path;
        else
            next << records.at(cursor).path << records.first().path;
        for (const QString &path : next) {
            request(path, size);
            // The asked-for paths join keep, so prefetch never erases its own requests.
            keep.insert(path);
        }
    }
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (keep.contains(it.key()))
            ++it;
        else
            it = m_pictures.erase(it);
    }
}

bool ShowPictures::waitUntilDecoded(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (m_decoding > 0) {
        if (waited.elapsed() > timeoutMs)
            return false;
        // Finished handlers run only through the event loop, so m_decoding falls only while events
        // are processed; the 1 ms sleep keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (m_decoding > 0)
            QThread::msleep(1);
    }
    return true;
}

void ShowPictures::stop()
{
    m_stopped = true;
    // This blocks until running decodes end; the destructor calls it so no task is still running
    // when the object goes away.
    m_pool.waitForDone();
}

} // namespace orvane::slideshow
