#pragma once
// The mail thread: one thread that runs mail work in the order it was asked
// for and keeps the POP3 session open between jobs (a receive opens it;
// showing and deleting messages go through it; the next receive or send
// ends it, which makes the server remove deleted messages). Results and
// progress are handed to a receiver object on its own thread (the GUI
// thread), in order; nothing here touches widgets.
#include "engines/mail/Pop3Client.h"

#include <QMutex>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace orvane::mail {

template <typename R>
struct MailOutcome {
    std::optional<R> value; // set when the work succeeded
    QString error;          // the failure, as a sentence for the user
    MailErrorKind kind = MailErrorKind::Protocol;
    bool ok() const { return value.has_value(); }
};

// What a job gets on the mail thread.
class MailJobContext {
public:
    // The session's POP3 client (made for the current options).
    Pop3Client &pop();
    const ConnectionOptions &options() const { return m_options; }
    const MailLimits &limits() const { return m_limits; }
    // Runs fn on the receiver's thread, in order with the job's result.
    void deliver(std::function<void()> fn);
    // Transfer progress, handed to the receiver's progress handler (at most
    // a few times a second).
    TransferProgress progress();

private:
    friend class MailWorker;
    class MailWorker *m_worker = nullptr;
    QObject *m_receiver = nullptr;
    ConnectionOptions m_options;
    MailLimits m_limits;
    int m_epoch = 0;
};

class MailWorker {
public:
    MailWorker();
    // Ends the POP3 session (QUIT, a short wait) and stops the thread.
    ~MailWorker();
    MailWorker(const MailWorker &) = delete;
    MailWorker &operator=(const MailWorker &) = delete;

    // Options for the work asked for from now on; a changed set makes a new
    // POP3 client (closing the old session).
    void setOptions(const ConnectionOptions &options, const MailLimits &limits = {});
    ConnectionOptions options() const;
    // Called on the receiver's thread with (done, total) bytes of a transfer.
    void setProgressHandler(std::function<void(qint64, qint64)> handler);

    // Runs work on the mail thread after everything asked for before, then
    // done(outcome) on receiver's thread. A MailError (or any exception) of
    // the work becomes the outcome's error. Dropped when the receiver is gone.
    template <typename R>
    void run(QObject *receiver, std::function<R(MailJobContext &)> work, std::function<void(MailOutcome<R>)> done)
    {
        auto job = [work = std::move(work), done = std::move(done), receiver](MailJobContext &ctx) {
            auto outcome = std::make_shared<MailOutcome<R>>();
            runCaught(ctx, [&] { outcome->value = work(ctx); }, outcome->error, outcome->kind);
            ctx.deliver([done, outcome] {
                if (done)
                    done(std::move(*outcome));
            });
        };
        post(receiver, std::move(job));
    }

    // Cancels every job asked for so far: a running one ends at its next wait
    // on a server (its POP3 session closed without QUIT, so nothing marked is
    // deleted), waiting ones do not start, and none of them delivers anything
    // more (neither results nor progress). Jobs asked for later run as usual.
    void cancel() { ++m_epoch; }

    // Jobs asked for and not yet delivered (their done not yet run).
    int pending() const { return m_pending.load(); }
    // True while the mail thread holds an open POP3 session (as last reported).
    bool popConnected() const { return m_popConnected.load(); }

private:
    friend class MailJobContext;
    static void runCaught(MailJobContext &ctx, const std::function<void()> &fn, QString &error, MailErrorKind &kind);
    void post(QObject *receiver, std::function<void(MailJobContext &)> job);
    Pop3Client &pop(); // on the mail thread

    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<QObject> m_threadObject; // lives on the mail thread
    mutable QMutex m_mutex;
    ConnectionOptions m_options;
    MailLimits m_limits;
    int m_optionsVersion = 0;
    std::function<void(qint64, qint64)> m_progress;
    // Only on the mail thread:
    std::unique_ptr<Pop3Client> m_pop;
    int m_popVersion = -1;
    std::atomic<int> m_pending{0};
    std::atomic<bool> m_popConnected{false};
    std::atomic<int> m_epoch{0}; // raised by cancel()
};

} // namespace orvane::mail
