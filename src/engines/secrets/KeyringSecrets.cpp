/*
 * Reads, writes and removes secrets under one service name in the system keyring through
 * QtKeychain. Each call runs one job to completion in a local event loop, bounded by m_timeoutMs.
 * JobHandle owns each job: it deletes a job that finished and hands a timed-out job's deletion to
 * the job itself. A time-out, and on read or write a missing backend or other error, sets
 * m_missing. After that, every later call returns at once without asking the keyring again.
 */
#include "engines/secrets/KeyringSecrets.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>
#include <QCoreApplication>

namespace orvane {

namespace {

// Runs one keyring job to its end or the time-out. Returns false on time-out
// (the job is then left to finish and delete itself).
bool runJob(QKeychain::Job *job, int timeoutMs)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The timer and the finished handler are tied to the loop, so neither can fire after this
    // function returns.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job that finishes inside start() has already called quit(), and quit() before exec() does
    // not end the loop, which would then wait out the whole time-out.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

template <typename JobType>
struct JobHandle {
    JobType *job;
    explicit JobHandle(const QString &service) : job(new JobType(service))
    {
        // The job must outlive its finished signal so its error and data can still be read;
        // release() decides who deletes it.
        job->setAutoDelete(false);
        // With the fallback off, the job never stores secrets outside the keyring.
        job->setInsecureFallback(false);
    }
    // A job that timed out still owns a pending call: it deletes itself when
    // that call ends.
    void release(bool finished)
    {
        if (finished)
            delete job;
        else
            job->setAutoDelete(true);
    }
};

} // namespace

KeyringSecrets::KeyringSecrets(QString service, int timeoutMs) : m_service(std::move(service)), m_timeoutMs(timeoutMs)
{
}

Secrets::Lookup KeyringSecrets::read(const QString &key)
{
    Lookup result;
    if (m_missing)
        return result;
    JobHandle<QKeychain::ReadPasswordJob> h(m_service);
    h.job->setKey(key);
    const bool finished = runJob(h.job, m_timeoutMs);
    if (!finished) {
        m_lastError = QCoreApplication::translate("KeyringSecrets", "The keyring did not answer in time.");
        m_missing = true;
    } else if (h.job->error() == QKeychain::NoError) {
        result.outcome = Outcome::Found;
        result.value = h.job->textData();
        m_lastError.clear();
    } else if (h.job->error() == QKeychain::EntryNotFound) {
        result.outcome = Outcome::NotFound;
        m_lastError.clear();
    } else {
        m_lastError = h.job->errorString();
        // No keyring behind the bus (or no bus): do not ask again this run.
        if (h.job->error() == QKeychain::NoBackendAvailable || h.job->error() == QKeychain::OtherError)
            m_missing = true;
    }
    h.release(finished);
    return result;
}

bool KeyringSecrets::write(const QString &key, const QString &value)
{
    if (m_missing)
        return false;
    JobHandle<QKeychain::WritePasswordJob> h(m_service);
    h.job->setKey(key);
    h.job->setTextData(value);
    const bool finished = runJob(h.job, m_timeoutMs);
    const bool ok = finished && h.job->error() == QKeychain::NoError;
    // The error text is cleared on success, is the job's own message when it finished with an
    // error, and is the time-out message otherwise.
    m_lastError = ok ? QString() : finished ? h.job->errorString() : QCoreApplication::translate("KeyringSecrets", "The keyring did not answer in time.");
    if (!finished || (!ok && (h.job->error() == QKeychain::NoBackendAvailable || h.job->error() == QKeychain::OtherError)))
        m_missing = true;
    h.release(finished);
    return ok;
}

bool KeyringSecrets::remove(const QString &key)
{
    if (m_missing)
        return false;
    JobHandle<QKeychain::DeletePasswordJob> h(m_service);
    h.job->setKey(key);
    const bool finished = runJob(h.job, m_timeoutMs);
    // A missing entry counts as removed, since the key is absent either way. Only a time-out marks
    // the keyring missing here.
    const bool ok = finished && (h.job->error() == QKeychain::NoError || h.job->error() == QKeychain::EntryNotFound);
    m_lastError = ok ? QString() : finished ? h.job->errorString() : QCoreApplication::translate("KeyringSecrets", "The keyring did not answer in time.");
    if (!finished)
        m_missing = true;
    h.release(finished);
    return ok;
}

} // namespace orvane
