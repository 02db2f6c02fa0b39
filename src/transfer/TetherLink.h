#pragma once
// The tethering engine on a thread of its own, as the windows use it: calls
// go to the engine's thread (those that answer wait for it briefly; the
// engine never waits for the windows), and the engine's signals arrive on
// the thread that made the link. Streams are read and written there too, so
// a large package never holds up the windows.
#include "engines/lan/TetherEngine.h"

#include <QObject>
#include <QThread>

class TetherLink : public QObject {
    Q_OBJECT
public:
    explicit TetherLink(QObject *parent = nullptr);
    ~TetherLink() override;

    bool start(const orvane::lan::EngineConfig &config);
    void stop();
    bool isStarted() const { return m_engine != nullptr; }
    // Why start failed.
    orvane::lan::Outcome startFailure() const { return m_failure; }

    void setProfileText(const QString &text);
    void discoverManagers();
    void pairManager(const QString &managerId);
    void unpairManager(const QString &managerId);
    QStringList pairedManagers();
    QList<orvane::lan::RemoteProfile> remoteProfiles();
    bool connectProfile(const orvane::lan::RemoteProfile &profile);
    int sendFile(const orvane::lan::RemoteProfile &profile, const QString &description, const QString &path);
    int sendBytes(const orvane::lan::RemoteProfile &profile, const QString &description, const QByteArray &bytes);
    // Stops a transfer started by sendFile/sendBytes; sendFinished follows
    // (not ok) unless the transfer had already finished.
    void cancelSend(int transfer);
    // Stops what is being received from the manager; its sender is told.
    void cancelReceive(const QString &managerId);
    void confirmPairing(const QString &managerId, bool accepted);

signals:
    void endManagersDiscovery(const QList<orvane::lan::RemoteManager> &managers);
    void endProfilesDiscovery();
    void remoteManagerShutdown(const QString &managerId);
    void pairingCodeNeeded(const QString &managerId, const QString &code);
    void pairingFailed(const QString &managerId, const orvane::lan::Outcome &outcome, bool ownRequest);
    void pairingWithdrawn(const QString &managerId);
    void resourceReceived(const QString &managerId, const QString &description, const QString &filePath);
    void receiveStarted(const QString &managerId, const QString &description, qint64 size);
    void receiveProgress(const QString &managerId, qint64 done, qint64 total);
    void receiveRefused(const QString &managerId, const orvane::lan::Outcome &outcome);
    void receiveCancelled(const QString &managerId, const QString &description);
    void sendProgress(int transfer, qint64 done, qint64 total);
    void sendFinished(int transfer, bool ok, const orvane::lan::Outcome &outcome);

private:
    template <typename F>
    auto onEngine(F f) -> decltype(f());

    QThread m_thread;
    orvane::lan::TetherEngine *m_engine = nullptr;
    orvane::lan::Outcome m_failure;
};
