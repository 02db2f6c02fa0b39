/*
 * Runs the tethering engine on a thread of its own and relays calls and signals across it. start
 * creates the engine, moves it to the "Transfers" thread and starts it there with a blocking call.
 * Only when that succeeds are the engine's signals connected to the link's own, so that they
 * arrive queued on the link's thread. Each public call copies m_engine and its arguments into a
 * lambda and hands it to onEngine. stop undoes start, and the destructor calls it.
 */
#include "transfer/TetherLink.h"

using namespace orvane::lan;

TetherLink::TetherLink(QObject *parent) : QObject(parent)
{
    // Queued signals between the two threads can only carry these types once they are registered.
    qRegisterMetaType<QList<orvane::lan::RemoteManager>>();
    qRegisterMetaType<orvane::lan::Outcome>();
    m_thread.setObjectName("Transfers");
}

TetherLink::~TetherLink()
{
    stop();
}

template <typename F>
auto TetherLink::onEngine(F f) -> decltype(f())
{
    using R = decltype(f());
    // Calls without a result are queued and return at once. Calls with a result block until the
    // engine thread has run them. With no engine, nothing is queued and a default value comes
    // back, such as false, 0 or an empty list.
    if constexpr (std::is_void_v<R>) {
        if (m_engine)
            QMetaObject::invokeMethod(m_engine, f, Qt::QueuedConnection);
    } else {
        R result{};
        if (m_engine)
            QMetaObject::invokeMethod(m_engine, f, Qt::BlockingQueuedConnection, &result);
        return result;
    }
}

bool TetherLink::start(const EngineConfig &config)
{
    if (m_engine)
        return true;
    // The thread must be running first: a blocking queued call to a thread with no event loop
    // would never return.
    m_thread.start();
    auto *engine = new TetherEngine(config);
    engine->moveToThread(&m_thread);
    bool ok = false;
    QMetaObject::invokeMethod(engine, [engine] { return engine->start(); }, Qt::BlockingQueuedConnection, &ok);
    if (!ok) {
        // The reason is read on the engine's thread before the engine is thrown away, so
        // startFailure() can still report it later.
        QMetaObject::invokeMethod(engine, [engine] { return engine->startFailure(); }, Qt::BlockingQueuedConnection,
                                  &m_failure);
        engine->deleteLater();
        m_thread.quit();
        m_thread.wait();
        // m_engine stays null, so a later start tries again from the beginning.
        return false;
    }
    // m_engine is set only after a successful start, so isStarted and every call stay inert after
    // a failure.
    m_engine = engine;
    connect(engine, &TetherEngine::endManagersDiscovery, this, &TetherLink::endManagersDiscovery);
    connect(engine, &TetherEngine::endProfilesDiscovery, this, &TetherLink::endProfilesDiscovery);
    connect(engine, &TetherEngine::remoteManagerShutdown, this, &TetherLink::remoteManagerShutdown);
    connect(engine, &TetherEngine::pairingCodeNeeded, this, &TetherLink::pairingCodeNeeded);
    connect(engine, &TetherEngine::pairingFailed, this, &TetherLink::pairingFailed);
    connect(engine, &TetherEngine::pairingWithdrawn, this, &TetherLink::pairingWithdrawn);
    connect(engine, &TetherEngine::resourceReceived, this, &TetherLink::resourceReceived);
    connect(engine, &TetherEngine::receiveStarted, this, &TetherLink::receiveStarted);
    connect(engine, &TetherEngine::receiveProgress, this, &TetherLink::receiveProgress);
    connect(engine, &TetherEngine::receiveRefused, this, &TetherLink::receiveRefused);
    connect(engine, &TetherEngine::receiveCancelled, this, &TetherLink::receiveCancelled);
    connect(engine, &TetherEngine::sendProgress, this, &TetherLink::sendProgress);
    connect(engine, &TetherEngine::sendFinished, this, &TetherLink::sendFinished);
    return true;
}

void TetherLink::stop()
{
    if (!m_engine) {
        if (m_thread.isRunning()) {
            m_thread.quit();
            m_thread.wait();
        }
        return;
    }
    TetherEngine *engine = m_engine;
    // m_engine is cleared and the signals are cut first, so no further event reaches the link
    // while the engine shuts down.
    m_engine = nullptr;
    engine->disconnect(this);
    // The engine is stopped and deleted on its own thread. The call blocks until that is done, so
    // it is gone before the thread quits.
    QMetaObject::invokeMethod(engine, [engine] { engine->stop(); delete engine; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void TetherLink::setProfileText(const QString &text)
{
    TetherEngine *e = m_engine;
    onEngine([e, text] { e->setProfileText(text); });
}

void TetherLink::discoverManagers()
{
    TetherEngine *e = m_engine;
    onEngine([e] { e->DiscoverManagers(); });
}

void TetherLink::pairManager(const QString &managerId)
{
    TetherEngine *e = m_engine;
    onEngine([e, managerId] { e->PairManager(managerId); });
}

void TetherLink::unpairManager(const QString &managerId)
{
    TetherEngine *e = m_engine;
    onEngine([e, managerId] { e->UnPairManager(managerId); });
}

QStringList TetherLink::pairedManagers()
{
    TetherEngine *e = m_engine;
    return onEngine([e] { return e->pairedManagers(); });
}

QList<RemoteProfile> TetherLink::remoteProfiles()
{
    TetherEngine *e = m_engine;
    return onEngine([e] { return e->remoteProfiles(); });
}

bool TetherLink::connectProfile(const RemoteProfile &profile)
{
    TetherEngine *e = m_engine;
    return onEngine([e, profile] { return e->Connect(profile); });
}

// The returned number is the one that cancelSend, sendProgress and sendFinished use. It is 0 when
// no engine is running.
int TetherLink::sendFile(const RemoteProfile &profile, const QString &description, const QString &path)
{
    TetherEngine *e = m_engine;
    return onEngine([e, profile, description, path] { return e->SendStream(profile, description, path); });
}

int TetherLink::sendBytes(const RemoteProfile &profile, const QString &description, const QByteArray &bytes)
{
    TetherEngine *e = m_engine;
    return onEngine([e, profile, description, bytes] { return e->SendStream(profile, description, bytes); });
}

void TetherLink::cancelSend(int transfer)
{
    TetherEngine *e = m_engine;
    onEngine([e, transfer] { e->cancelSend(transfer); });
}

void TetherLink::cancelReceive(const QString &managerId)
{
    TetherEngine *e = m_engine;
    onEngine([e, managerId] { e->cancelReceive(managerId); });
}

void TetherLink::confirmPairing(const QString &managerId, bool accepted)
{
    TetherEngine *e = m_engine;
    onEngine([e, managerId, accepted] { e->confirmPairing(managerId, accepted); });
}
