/*
 * Wraps the program's keyring service so that every read, write and remove it handles runs on the
 * GUI thread, whatever thread calls it. Each call goes through onGuiThread. That helper runs the
 * call directly when there is no application object or the caller is already on the GUI thread.
 * Otherwise it queues the call to the application object and blocks the caller until the call
 * answers or kGuiThreadWait passes, and on time-out it returns the method's fallback. CloudKeyring
 * hands out one shared instance.
 */
#include "cloud/CloudKeyring.h"

#include "core/Services.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace orvane::cloud {

namespace {

// Longer than the keyring's own time-out, so a slow keyring answers before
// the worker gives up on it.
constexpr std::chrono::seconds kGuiThreadWait{20};

class GuiThreadKeyring final : public Secrets {
public:
    Lookup read(const QString &key) override
    {
        return onGuiThread<Lookup>([key] {
            // The service is looked up on each call, on the GUI thread; a null service gives an
            // empty Lookup here, and false in write and remove.
            const std::shared_ptr<Secrets> keyring = services().secrets;
            return keyring ? keyring->read(key) : Lookup{};
        }, Lookup{});
    }
    bool write(const QString &key, const QString &value) override
    {
        return onGuiThread<bool>([key, value] {
            const std::shared_ptr<Secrets> keyring = services().secrets;
            return keyring && keyring->write(key, value);
        }, false);
    }
    bool remove(const QString &key) override
    {
        return onGuiThread<bool>([key] {
            const std::shared_ptr<Secrets> keyring = services().secrets;
            return keyring && keyring->remove(key);
        }, false);
    }

private:
    template <typename T>
    static T onGuiThread(std::function<T()> call, T fallback)
    {
        QCoreApplication *app = QCoreApplication::instance();
        // Queuing to the caller's own thread and then waiting would block the event loop that has
        // to run the call, so the wait could only time out.
        if (!app || QThread::currentThread() == app->thread())
            return call();
        // The state is shared: a call the GUI thread runs after the wait
        // gave up still has somewhere to put its answer.
        struct Pending {
            std::mutex mutex;
            std::condition_variable done;
            bool finished = false;
            T result{};
        };
        // The queued lambda holds its own shared_ptr, so Pending outlives a caller that has
        // already returned the fallback.
        auto pending = std::make_shared<Pending>();
        QMetaObject::invokeMethod(
            app,
            [pending, call = std::move(call)] {
                T result = call();
                const std::lock_guard lock(pending->mutex);
                pending->result = std::move(result);
                pending->finished = true;
                pending->done.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(pending->mutex);
        // The predicate also covers an answer that lands before the wait begins, and spurious
        // wake-ups; a false result means the time ran out.
        if (!pending->done.wait_for(lock, kGuiThreadWait, [&] { return pending->finished; }))
            return fallback;
        return pending->result;
    }
};

} // namespace

std::shared_ptr<Secrets> CloudKeyring()
{
    // A function-local static is built once, with thread-safe initialisation, so every caller
    // shares one wrapper.
    static const std::shared_ptr<Secrets> keyring = std::make_shared<GuiThreadKeyring>();
    return keyring;
}

} // namespace orvane::cloud
