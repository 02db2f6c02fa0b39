#pragma once
// The tethering engine: finds other copies of the program, pairs with them
// and carries streams (a description and bytes) between them. It stands in
// for a tethering manager (discovery, pairing, the fixed manager password)
// and an app profile (profile text, connect, send stream, received streams).
//
// - Discovery: UDP datagrams carrying the manager text, the installation id,
//   the stream port, the certificate fingerprint and the profile texts. By
//   default only on loopback: every copy binds one port of a small range on
//   127.0.0.1 and asks the other ports of the range. The local network is
//   used only when the scope is set to it and ORVANE_LAN_SCOPE does not say
//   "loopback"; no datagram and no connection ever goes to another address
//   while the scope is loopback (checked before every send).
// - Streams run over TLS 1.3 with a certificate per installation. A peer is
//   trusted when its certificate is pinned, or when it proves it belongs to
//   the same user on this computer (a token in the user's runtime folder,
//   bound to both certificates, its role and both sides' fresh nonces, so a
//   proof never verifies when reflected or replayed), or after both users
//   confirmed the same six-digit code of this session; it is then pinned. A
//   pinned peer presenting another certificate is refused.
// - Sessions not yet trusted are bounded in number and time; at most one
//   asks its user for a code at a time (others are refused), and a question
//   whose session ends is withdrawn. With every slot taken, a connection
//   that has not greeted within a short grace gives its slot to a new one. Only a session's own frames end it:
//   discovery datagrams are hints.
// - Control frames are length-prefixed and bounded. A stream's bytes go on a
//   TLS connection of their own (DataChannel), from the sender's file straight
//   into a temporary file on the receiving side, in blocks, on a thread per
//   transfer: no stream sits in memory and the engine's thread stays free.
// - How a pairing, a session or a stream ended is an Outcome (kind and
//   details, TransferOutcome.h); the windows word it. A refusal still carries
//   its reason text to the other computer, as every version sends it.
// No widgets. All calls and signals on the engine's own thread.
#include "engines/lan/LanIdentity.h"
#include "engines/lan/LanProtocol.h"
#include "engines/lan/TransferOutcome.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QUdpSocket;
class QTcpServer;

namespace orvane::lan {

enum class Scope { Loopback, LocalNetwork };

// The first discovery port: 47810, or ORVANE_LAN_PORT_BASE where that is set
// to a port number (test runs give each test process a range of its own, so
// that copies started by tests running side by side never find each other).
quint16 DefaultDiscoveryPortBase();

struct EngineConfig {
    QString rootFolder;          // certificate, key and pinned peers
    QString runtimeFolder;       // same-user token; empty: the system's runtime folder
    QString receiveFolder;       // temporary files of incoming streams; empty: rootFolder
    Scope scope = Scope::Loopback;
    quint16 discoveryPortBase = DefaultDiscoveryPortBase();
    int discoveryPortCount = 16;
    int discoveryTimeoutMs = 1500;
    int handshakeTimeoutMs = 10000;
    int idleTimeoutMs = 30000;
    // How long a pairing may wait for the users to compare the code.
    int confirmTimeoutMs = 60000;
    // Connections from others not yet trusted, at most at once; more are cut off.
    int maxPendingSessions = 8;
    // With every such slot taken, a connection that has not greeted after
    // this long gives its slot to a new one (well under the handshake time,
    // and long enough for a copy's greeting, which takes milliseconds).
    int greetingGraceMs = 2000;
    QString managerText = kManagerText;
    QString profileText;
    // Whether this user confirms the code of a computer not trusted before;
    // when not, this side accepts it at once (the other side may still ask
    // its user) and pins its certificate.
    bool confirmNewPeers = true;
    // Answers a remote manager's password request; default: the fixed password.
    std::function<QString(const QString &managerId)> passwordForManager;
};

struct RemoteManager {
    QString id;
    QString managerText;
    QHostAddress address;
    quint16 port = 0;
    QByteArray fingerprint;
    QStringList profiles;
};

struct RemoteProfile {
    QString managerId;
    QString text;
};

class Session;
class ChannelContext;

class TetherEngine : public QObject {
    Q_OBJECT
public:
    explicit TetherEngine(const EngineConfig &config, QObject *parent = nullptr);
    ~TetherEngine() override;

    // Loads or makes the identity and opens the sockets.
    bool start();
    // Says goodbye to the peers and closes everything.
    void stop();
    bool isStarted() const { return m_started; }
    // Why start failed.
    Outcome startFailure() const { return m_failure; }

    // The scope in force: loopback whenever ORVANE_LAN_SCOPE says so.
    Scope effectiveScope() const;
    const Identity &identity() const { return m_identity; }
    quint16 streamPort() const;
    quint16 discoveryPort() const;
    QString profileText() const { return m_config.profileText; }
    void setProfileText(const QString &text) { m_config.profileText = text; }

    // --- manager
    // Asks the peers in scope to announce themselves; endManagersDiscovery
    // follows after the discovery time-out.
    void DiscoverManagers();
    QList<RemoteManager> remoteManagers() const { return m_found; }
    // Opens a session with the manager (TLS, hello, password, trust);
    // endProfilesDiscovery follows once it is ready.
    void PairManager(const QString &managerId);
    void UnPairManager(const QString &managerId);
    QStringList pairedManagers() const;
    // The profiles of every paired manager, in pairing order.
    QList<RemoteProfile> remoteProfiles() const;
    // The user's answer to a pairing code.
    void confirmPairing(const QString &managerId, bool accepted);

    // --- app profile
    // True when a trusted session to the profile's manager is open; starts
    // pairing when it is not (connectFinished tells the result).
    bool Connect(const RemoteProfile &profile);
    // Sends a file or bytes with a description; returns the transfer's number
    // (0 when it cannot start: sendFinished is not emitted then).
    int SendStream(const RemoteProfile &profile, const QString &description, const QString &filePath);
    int SendStream(const RemoteProfile &profile, const QString &description, const QByteArray &bytes);
    // Gives a transfer up (sendFinished follows at once), unless every byte
    // is already out: then the receiver's answer ends it as usual.
    void cancelSend(int transfer);
    // Stops every stream being received from the manager; the sender is told
    // (TransferCancelledByPeer on its side).
    void cancelReceive(const QString &managerId);

    // Every address a datagram or connection was sent to (for tests).
    QList<QHostAddress> destinations() const { return m_destinations; }
    QList<QHostAddress> boundAddresses() const;

signals:
    void endManagersDiscovery(const QList<orvane::lan::RemoteManager> &managers);
    void endProfilesDiscovery();
    void remoteManagerShutdown(const QString &managerId);
    void pairingCodeNeeded(const QString &managerId, const QString &code);
    // ownRequest: the pairing was started here (PairManager); otherwise
    // another computer connected, unasked, and was turned away.
    void pairingFailed(const QString &managerId, const orvane::lan::Outcome &outcome, bool ownRequest);
    // The pairing whose code was asked ended before the answer (the other
    // computer went away, refused or took too long): the question is void.
    void pairingWithdrawn(const QString &managerId);
    void connectFinished(const QString &profileText, bool ok);
    // A complete stream: the file is the caller's to move or delete.
    void resourceReceived(const QString &managerId, const QString &description, const QString &filePath);
    void receiveStarted(const QString &managerId, const QString &description, qint64 size);
    void receiveProgress(const QString &managerId, qint64 done, qint64 total);
    // A stream from the manager was refused or broke; nothing was kept.
    void receiveRefused(const QString &managerId, const orvane::lan::Outcome &outcome);
    // The sender gave up a stream this side was receiving; nothing was kept.
    void receiveCancelled(const QString &managerId, const QString &description);
    void sendProgress(int transfer, qint64 done, qint64 total);
    // ok: the receiver stored the stream (outcome Done); otherwise why not.
    void sendFinished(int transfer, bool ok, const orvane::lan::Outcome &outcome);

private:
    friend class Session;
    bool allowedDestination(const QHostAddress &address) const;
    bool sendDatagram(const QByteArray &bytes, const QHostAddress &address, quint16 port);
    void broadcastDatagram(const QByteArray &bytes);
    Announcement ownAnnouncement(DatagramKind kind) const;
    void readDatagrams();
    void acceptConnection();
    Session *sessionFor(const QString &managerId) const;
    void sessionReady(Session *session);
    void sessionClosed(Session *session, const Outcome &reason, bool shutdown);
    int queueSend(const RemoteProfile &profile, const QString &description, std::unique_ptr<class QIODevice> device,
                  qint64 size);
    QString passwordFor(const QString &managerId) const;
    // The proof that the side of `role` ("client" or "server") holds this
    // user's token, bound to both certificates and both nonce commitments.
    QByteArray sameUserProof(const QByteArray &role, const QByteArray &clientFp, const QByteArray &serverFp,
                             const QByteArray &clientCommit, const QByteArray &serverCommit) const;
    // Asks this user for the session's code unless another question is out.
    bool askCode(Session *session, const QString &code);
    int pendingSessions() const;
    // Closes the oldest connection not yet trusted that has not greeted
    // within the grace time; false when there is none.
    bool makeRoomForGreeting();
    // Another open session with the same computer (id and certificate) that
    // is paired or waiting for its code.
    Session *duplicateOf(Session *session) const;

    EngineConfig m_config;
    Identity m_identity;
    std::shared_ptr<ChannelContext> m_channels; // TLS for the streams' own connections
    PinStore m_pins;
    QByteArray m_userToken;
    bool m_started = false;
    Outcome m_failure;
    QUdpSocket *m_udp = nullptr;
    QTcpServer *m_server = nullptr;
    QTimer m_discoveryTimer;
    QList<RemoteManager> m_found;
    QList<QPointer<Session>> m_sessions;   // in pairing order
    QPointer<Session> m_asking;            // the session whose code this user is asked
    QList<QHostAddress> m_destinations;
    int m_nextTransfer = 1;
};

} // namespace orvane::lan

Q_DECLARE_METATYPE(orvane::lan::RemoteManager)
