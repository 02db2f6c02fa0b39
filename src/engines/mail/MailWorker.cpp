/*
 * Runs mail jobs one at a time on a dedicated thread by queuing lambdas onto m_threadObject, which
 * lives there, and hands results back by queuing onto each job's receiver. An epoch counter ties
 * everything together: post records the epoch, and that same value decides whether the job starts,
 * whether its deliveries run, and whether the POP3 client's cancel check fires. pop() keeps one
 * client between jobs and rebuilds it only when setOptions has raised the options version.
 * m_pending rises when a job is posted and falls on the receiver's thread after the job's own
 * deliveries.
 */
#include "engines/mail/MailWorker.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QCoreApplication>

namespace orvane::mail {

Pop3Client &MailJobContext::pop()
{
    // The cancel check is set on every call, so a client kept from an earlier job watches this
    // job's epoch; post clears it again after the job.
    Pop3Client &client = m_worker->pop();
    client.setCancelCheck(m_options.cancelled);
    return client;
}

void MailJobContext::deliver(std::function<void()> fn)
{
    if (!m_receiver)
        return;
    // What a cancelled job hands over is dropped on arrival: the panel has
    // moved on when the user cancelled.
    QMetaObject::invokeMethod(
        m_receiver,
        [worker = m_worker, epoch = m_epoch, fn = std::move(fn)] {
            // The epoch is compared on arrival, not when sending, so a cancel issued while this
            // call waits in the receiver's queue still drops it.
            if (worker->m_epoch.load() == epoch)
                fn();
        },
        Qt::QueuedConnection);
}

TransferProgress MailJobContext::progress()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    MailWorker *worker = m_worker;
    // The callback calls this context's deliver, so it is only usable while the job that made it
    // is running.
    return [this, timer, worker](qint64 done, qint64 total) {
        // Reports less than 100 ms after the last one are skipped unless the transfer is complete,
        // so the final report always arrives; with reports at 30, 60 and 120 ms, only the one at
        // 120 ms goes out and restarts the timer.
        if (timer->elapsed() < 100 && done < total)
            return;
        timer->restart();
        deliver([worker, done, total] {
            // The handler is copied under the lock and called after it is released, so the handler
            // may itself call setProgressHandler or setOptions without deadlocking on the
            // non-recursive mutex.
            std::function<void(qint64, qint64)> handler;
            {
                QMutexLocker lock(&worker->m_mutex);
                handler = worker->m_progress;
            }
            if (handler)
                handler(done, total);
        });
    };
}

MailWorker::MailWorker() : m_thread(std::make_unique<QThread>()), m_threadObject(std::make_unique<QObject>())
{
    m_thread->setObjectName(QStringLiteral("mail"));
    m_threadObject->moveToThread(m_thread.get());
    m_thread->start();
}

MailWorker::~MailWorker()
{
    // End the session on its own thread (its socket lives there), briefly:
    // a server that does not answer QUIT must not hold up closing.
    QMetaObject::invokeMethod(
        m_threadObject.get(),
        [this] {
            if (m_pop)
                m_pop->disconnect();
            m_pop.reset();
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // The thread object is destroyed only after the thread has stopped, since it lives on that
    // thread.
    m_threadObject.reset();
}

void MailWorker::setOptions(const ConnectionOptions &options, const MailLimits &limits)
{
    QMutexLocker lock(&m_mutex);
    m_options = options;
    m_limits = limits;
    // The raised version makes the next pop() on the mail thread replace the client.
    ++m_optionsVersion;
}

ConnectionOptions MailWorker::options() const
{
    QMutexLocker lock(&m_mutex);
    return m_options;
}

void MailWorker::setProgressHandler(std::function<void(qint64, qint64)> handler)
{
    QMutexLocker lock(&m_mutex);
    m_progress = std::move(handler);
}

Pop3Client &MailWorker::pop()
{
    ConnectionOptions options;
    MailLimits limits;
    int version = 0;
    {
        QMutexLocker lock(&m_mutex);
        options = m_options;
        limits = m_limits;
        version = m_optionsVersion;
    }
    // m_popVersion starts at -1 and the options version at 0, so the first call always creates a
    // client.
    if (!m_pop || m_popVersion != version) {
        if (m_pop)
            m_pop->disconnect();
        m_pop = std::make_unique<Pop3Client>(options, limits);
        m_popVersion = version;
    }
    return *m_pop;
}

void MailWorker::runCaught(MailJobContext &, const std::function<void()> &fn, QString &error, MailErrorKind &kind)
{
    try {
        fn();
    } catch (const MailError &e) {
        error = e.message();
        kind = e.kind();
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
        kind = MailErrorKind::Protocol;
    } catch (...) {
        error = QCoreApplication::translate("MailWorker", "The mail work failed.");
        kind = MailErrorKind::Protocol;
    }
}

void MailWorker::post(QObject *receiver, std::function<void(MailJobContext &)> job)
{
    // Counted here on the posting thread; the matching decrement is queued to the receiver after
    // the job's deliveries, so it comes after done has run.
    ++m_pending;
    const int epoch = m_epoch.load();
    QMetaObject::invokeMethod(
        m_threadObject.get(),
        [this, epoch, receiver = QPointer<QObject>(receiver), job = std::move(job)] {
            MailJobContext ctx;
            ctx.m_worker = this;
            ctx.m_receiver = receiver.data();
            ctx.m_epoch = epoch;
            {
                QMutexLocker lock(&m_mutex);
                ctx.m_options = m_options;
                ctx.m_limits = m_limits;
            }
            ctx.m_options.cancelled = [this, epoch] { return m_epoch.load() != epoch; };
            // A job whose epoch was passed by a cancel while it waited in the queue never starts.
            if (m_epoch.load() == epoch)
                job(ctx);
            if (m_pop)
                m_pop->setCancelCheck({});
            // Refreshed after every job so popConnected can be read from other threads without
            // touching m_pop.
            m_popConnected = m_pop && m_pop->connected();
            if (QObject *r = receiver.data())
                QMetaObject::invokeMethod(r, [this] { --m_pending; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace orvane::mail
