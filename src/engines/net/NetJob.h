#pragma once
// Network work that a window starts and must not wait for: the work runs on
// a worker thread (its HTTP calls block there, not on the GUI thread); the
// window sees its progress and its end as signals on its own thread, and can
// cancel it. Results travel in whatever the work captured (shared state the
// window reads at finished()).
#include "engines/net/HttpClient.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace orvane::net {

struct JobControl {
    CancelToken cancel;
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{-1};
    // A callback for HttpClient::send that records the progress.
    Progress progress()
    {
        return [this](qint64 d, qint64 t) {
            done = d;
            total = t;
        };
    }
};

class NetJob : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(JobControl &)>;
    // Starts the work at once.
    explicit NetJob(Work work, QObject *parent = nullptr);
    ~NetJob() override; // cancels work still running (it ends on its own thread)

    void cancel();
    bool isRunning() const;
    // Waits until the work ended and finished() was emitted (tests, closing).
    void waitForFinished();

signals:
    void progressed(qint64 done, qint64 total);
    void finished();

private:
    void poll();
    std::shared_ptr<JobControl> m_control;
    QFutureWatcher<void> m_watcher;
    QTimer m_poll;
    qint64 m_lastDone = -1, m_lastTotal = -2;
    bool m_finished = false;
};

} // namespace orvane::net
