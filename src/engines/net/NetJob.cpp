#include "engines/net/NetJob.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace orvane::net {

namespace {

// Transfers wait on servers, not on the processor: a pool of their own, so
// they never hold up the picture work in the global pool.
QThreadPool &networkPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(4);
        return p;
    }();
    return *pool;
}

} // namespace

NetJob::NetJob(Work work, QObject *parent) : QObject(parent), m_control(std::make_shared<JobControl>())
{
    connect(&m_poll, &QTimer::timeout, this, &NetJob::poll);
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, [this] {
        m_poll.stop();
        poll();
        m_finished = true;
        emit finished();
    });
    m_poll.start(100);
    std::shared_ptr<JobControl> control = m_control;
    m_watcher.setFuture(QtConcurrent::run(&networkPool(), [control, work = std::move(work)] { work(*control); }));
}

NetJob::~NetJob()
{
    m_control->cancel.cancel();
    m_watcher.disconnect(this);
}

void NetJob::cancel() { m_control->cancel.cancel(); }

bool NetJob::isRunning() const { return !m_finished; }

void NetJob::waitForFinished()
{
    // Whoever handles finished() may delete the job meanwhile.
    const QPointer<NetJob> self(this);
    while (self && !m_finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void NetJob::poll()
{
    const qint64 done = m_control->done, total = m_control->total;
    if (done == m_lastDone && total == m_lastTotal)
        return;
    m_lastDone = done;
    m_lastTotal = total;
    emit progressed(done, total);
}

} // namespace orvane::net
