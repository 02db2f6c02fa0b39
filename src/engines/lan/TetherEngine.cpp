/*
 * Runs this program's network side: a TLS listening server, a UDP discovery socket, and one
 * Session per connection to another copy. DiscoverManagers broadcasts a Query, and the Announce
 * answers fill m_found. PairManager opens a client Session to a found copy, and each accepted
 * connection becomes a server Session. A Session trades Hello, Proof and, towards the server, a
 * password; it becomes trusted by a pinned fingerprint, by the same user's token, or once both
 * users confirm a code, and then both sides send Ready. Streams leave one at a time per session,
 * their bytes on a separate DataTransfer agreed by StreamBegin and StreamChannel, and the engine's
 * signals report each step.
 */
#include "engines/lan/TetherEngine.h"

#include "engines/lan/DataChannel.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QUdpSocket>

#include <openssl/crypto.h>

#include <algorithm>
#include <deque>

namespace orvane::lan {

namespace {

// A server that hands out TLS sockets.
class TlsServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;
    // Set by the engine before listen; it receives each accepted descriptor and takes charge of
    // it, wrapping it in a socket or closing it.
    std::function<void(qintptr)> onConnection;

protected:
    // Overridden so the raw descriptor reaches the engine, which wraps it in a QSslSocket; the
    // base class would instead queue a plain QTcpSocket for nextPendingConnection.
    void incomingConnection(qintptr descriptor) override
    {
        if (onConnection)
            onConnection(descriptor);
    }
};

bool IsLoopback(const QHostAddress &address)
{
    if (address.isLoopback())
        return true;
    // An IPv4 address seen through an IPv6 socket (::ffff:127.0.0.1).
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok && (v4 >> 24) == 127;
}

// How often running transfers are looked at for progress and their end.
constexpr int kTransferPollMs = 100;
// How long one side whose stream connection broke waits for the other side's
// reason (a cancel, a refusal) before it reports the broken connection.
constexpr int kPeerWordMs = 1500;

} // namespace

// ---------------------------------------------------------------------------
// One TLS session with another copy: handshake, trust, streams both ways.

class Session : public QObject {
public:
    // Client is the side that connected (PairManager) and Server the side that accepted. The role
    // decides which fingerprint, commitment and nonce count as the client's in proofs and the
    // pairing code, and only the server asks for the password.
    enum class Role { Client, Server };

    // Takes ownership of the socket by reparenting it and configures TLS 1.3 with this copy's
    // certificate. The handshake timer starts at once, so a peer that never finishes TLS and the
    // greetings is closed after handshakeTimeoutMs.
    Session(TetherEngine &engine, QSslSocket *socket, Role role)
        : QObject(&engine), m_engine(engine), m_socket(socket), m_role(role), m_handshakeTimer(this), m_idleTimer(this),
          m_transferTimer(this)
    {
        socket->setParent(this);
        // Bounded to four control payloads so unread bytes cannot pile up without limit;
        // onReadyRead drains the buffer in reads of kMaxControlPayload.
        socket->setReadBufferSize(4 * kMaxControlPayload);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setProtocol(QSsl::TlsV1_3OrLater);
        conf.setLocalCertificate(engine.m_identity.certificate);
        conf.setPrivateKey(engine.m_identity.key);
        // VerifyPeer makes the other side present a certificate. With no CA certificates every
        // chain fails verification, and onSslErrors lets only the self-signed kinds of fault
        // through, so the fingerprint can be judged later.
        conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        conf.setCaCertificates({}); // trust comes from pinning, the token or the code
        socket->setSslConfiguration(conf);
        connect(socket, &QSslSocket::sslErrors, this, &Session::onSslErrors);
        connect(socket, &QSslSocket::encrypted, this, &Session::onEncrypted);
        connect(socket, &QSslSocket::readyRead, this, &Session::onReadyRead);
        // A disconnect or socket error passes shutdown as true, so the engine may report the
        // remote copy as gone when no other session to it is left and this one had been Ready.
        connect(socket, &QSslSocket::disconnected, this, [this] { close(Outcome::of(OutcomeKind::PeerClosedConnection), true); });
        connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            close(Outcome::because(OutcomeKind::ConnectionFailed, m_socket->errorString()), true);
        });
        m_handshakeTimer.setSingleShot(true);
        connect(&m_handshakeTimer, &QTimer::timeout, this, &Session::handshakeExpired);
        m_handshakeTimer.start(engine.m_config.handshakeTimeoutMs);
        // Feeds age(), which makeRoomForGreeting compares with the greeting grace time when the
        // pending slots are full.
        m_opened.start();
        // Armed while waiting for the receiver's answer to a StreamBegin, or for its StreamDone
        // once every byte is out; when it fires, the whole session closes as stalled.
        m_idleTimer.setSingleShot(true);
        connect(&m_idleTimer, &QTimer::timeout, this, [this] { close(Outcome::of(OutcomeKind::TransferStalled), true); });
        // Runs only while a transfer is running; pollTransfers stops it when nothing is running,
        // and transferEnded queues one extra poll when a transfer ends.
        m_transferTimer.setInterval(kTransferPollMs);
        connect(&m_transferTimer, &QTimer::timeout, this, &Session::pollTransfers);
    }

    // Removes any partly received files. Clearing m_outgoing destroys each Outgoing, whose channel
    // is declared after its device, so the transfer stops before the device it reads goes.
    ~Session() override
    {
        for (auto &[number, in] : m_incoming)
            dropIncoming(*in);
        m_outgoing.clear(); // stops their transfers before the session goes
    }

    // The expected id is set before connecting, so onHello refuses a greeting from a copy other
    // than the one chosen from discovery.
    void startClient(const QHostAddress &address, quint16 port, const QString &expectedId)
    {
        m_peerId = expectedId;
        m_socket->connectToHostEncrypted(address.toString(), port);
        tune();
    }

    void startServer()
    {
        // Low delay is set before the server handshake starts; the client side sets it right after
        // the connect call.
        tune();
        m_socket->startServerEncryption();
    }

    // Control frames are small: send each at once.
    void tune()
    {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    QString peerId() const { return m_peerId; }
    QStringList profiles() const { return m_profiles; }
    bool ready() const { return m_ready; }
    bool closed() const { return m_closed; }
    Role role() const { return m_role; }
    QHostAddress peerAddress() const { return m_socket->peerAddress(); }
    quint16 peerPort() const { return m_peerPort; }
    QByteArray peerFingerprint() const { return m_peerFp; }

    // True once onProof decided the users must compare a code. duplicateOf counts such a session,
    // like a Ready one, as an established session to the same copy.
    bool awaitingConfirmation() const { return m_awaitingConfirmation; }
    // Whether the other side has greeted (its Hello arrived), and how long
    // the connection has been open.
    bool greeted() const { return m_helloSeen; }
    qint64 age() const { return m_opened.elapsed(); }

    // The local user's answer to the code. It is ignored unless a code is pending and not yet
    // answered. A refusal refuses the whole session; an acceptance sends Confirm, and trust
    // follows once the other side's Confirm has also come. onProof also calls it directly when
    // confirmNewPeers is off.
    void confirm(bool accepted)
    {
        if (!m_awaitingConfirmation || m_closed || m_localConfirmed)
            return;
        if (m_engine.m_asking == this)
            m_engine.m_asking = nullptr; // answered: the next pairing may ask
        if (!accepted) {
            refuse(Outcome::of(OutcomeKind::PairingNotConfirmed));
            return;
        }
        m_localConfirmed = true;
        send(FrameType::Confirm, {{"accepted", true}});
        maybeTrusted();
    }

    // Outgoing transfers, one at a time in order.
    struct Outgoing {
        // transfer is the engine-wide number given to the caller; stream is this session's own
        // number, set by enqueue. reported keeps the last progress value emitted, and starting at
        // -1 makes the first poll report.
        int transfer = 0;
        quint32 stream = 0;
        QString description;
        std::unique_ptr<QIODevice> device;
        qint64 size = 0;
        qint64 reported = -1;
        bool failed = false;                   // the connection broke; waiting for the receiver's word
        std::unique_ptr<DataTransfer> channel; // after the device: stops before the device goes
    };

    // Numbers the stream and queues it. It starts at once only if the session is already Ready;
    // otherwise maybeReady starts the queue once both sides are trusted.
    void enqueue(std::unique_ptr<Outgoing> out)
    {
        out->stream = m_nextStream++;
        m_outgoing.push_back(std::move(out));
        if (m_ready)
            startNextOutgoing();
    }

    // Drops every stream this side is receiving; their senders are told.
    bool cancelIncoming()
    {
        // Returns whether anything was dropped. Each number goes into m_refusedStreams, so a later
        // StreamBegin that reuses it counts as a protocol error.
        if (m_incoming.empty())
            return false;
        for (auto &[stream, in] : m_incoming) {
            dropIncoming(*in);
            m_refusedStreams.insert(stream);
            send(FrameType::StreamRefused, {{"stream", qint64(stream)}, {"by", "receiver"}, {"reason", "cancelled"}});
        }
        m_incoming.clear();
        return true;
    }

    // Searches this session's queue for the engine-wide transfer number; false means this session
    // does not hold it, and cancelSend then tries the next session.
    bool cancel(int transfer)
    {
        for (auto it = m_outgoing.begin(); it != m_outgoing.end(); ++it) {
            if ((*it)->transfer != transfer)
                continue;
            // Only the front item while m_sending has been announced to the receiver; an item
            // still waiting in the queue is removed without a word to the other side.
            const bool active = it == m_outgoing.begin() && m_sending;
            if (active && (*it)->channel && (*it)->channel->state() == DataTransfer::State::Done)
                return true; // every byte is out: the receiver's answer ends it as usual
            auto out = std::move(*it);
            m_outgoing.erase(it);
            // The transfer is stopped before sendFinished is emitted, so a handler never sees it
            // still moving bytes.
            out->channel.reset();
            emit m_engine.sendFinished(transfer, false, Outcome::of(OutcomeKind::Cancelled));
            if (active) {
                // The receiver drops what it has; the session stays usable.
                // Its answer to the start may still be on the way.
                m_cancelledStreams.insert(out->stream);
                send(FrameType::StreamRefused, {{"stream", qint64(out->stream)}, {"by", "sender"}, {"reason", "cancelled"}});
                m_sending = false;
                m_idleTimer.stop(); // no answer is awaited any more
                startNextOutgoing();
            }
            return true;
        }
        return false;
    }

    // Bye is sent only on a connected, encrypted socket, and flush pushes it out before close
    // disconnects. The empty Outcome ends queued transfers as ConnectionClosed, and shutdown false
    // keeps the engine from reporting the remote copy gone.
    void bye()
    {
        if (!m_closed && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->isEncrypted()) {
            send(FrameType::Bye, {});
            m_socket->flush();
        }
        close(Outcome(), false);
    }

    // Ends the session; transfers still queued end with the reason (a
    // goodbye without one: the connection was closed).
    void close(const Outcome &reason, bool shutdown)
    {
        // m_closed makes repeated calls harmless, so the many paths that end a session (errors,
        // refusals, timers, Bye, socket signals) can all call close.
        if (m_closed)
            return;
        m_closed = true;
        m_handshakeTimer.stop();
        m_idleTimer.stop();
        m_transferTimer.stop();
        // Every queued or running send gets exactly one sendFinished here. With bye()'s empty
        // Outcome, whose ok() holds, they end as ConnectionClosed; a real reason is passed on as
        // it is.
        for (auto &out : m_outgoing)
            emit m_engine.sendFinished(out->transfer, false,
                                       reason.ok() ? Outcome::of(OutcomeKind::ConnectionClosed) : reason);
        m_outgoing.clear();
        for (auto &[number, in] : m_incoming)
            dropIncoming(*in);
        m_incoming.clear();
        if (m_engine.m_asking == this) {
            // The question about this session is void now.
            m_engine.m_asking = nullptr;
            emit m_engine.pairingWithdrawn(m_peerId);
        }
        // disconnectFromHost may leave the socket closing while data drains; abort forces it
        // unconnected before the engine is told and the session is deleted.
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort();
        // The engine drops the session from m_sessions. shutdown reaches it only for a session
        // that had become Ready, so a failed pairing is never reported as the other copy shutting
        // down.
        m_engine.sessionClosed(this, reason, shutdown && m_ready);
        // Deleted later, because close is often reached from inside the socket's own signal
        // handlers.
        deleteLater();
    }

private:
    // Keyed in m_incoming by the sender's stream number. file is a hidden temporary file in the
    // receive folder; it is kept, no longer removed automatically, once the stream is done. failed
    // marks a broken stream left in the map until refuseBroken or the sender's refusal removes it.
    struct Incoming {
        QString description;
        qint64 size = 0;
        qint64 reported = -1;
        bool failed = false; // dropped; waiting for the sender's word
        std::unique_ptr<QTemporaryFile> file;
        std::unique_ptr<DataTransfer> channel; // after the file: stops before the file goes
    };

    void send(FrameType type, const QJsonObject &object)
    {
        // Only queues into the socket's write buffer; callers that close right after (refuse, bye)
        // flush first so the frame leaves.
        m_socket->write(EncodeControl(type, object));
    }

    // Refuses the session: the other side gets the reason's text, this side
    // the outcome.
    void refuse(const Outcome &reason)
    {
        if (m_closed)
            return;
        // RefusalText turns the outcome into the words the other side maps back with
        // OutcomeOfRefusal in its Refuse handler.
        send(FrameType::Refuse, {{"reason", RefusalText(reason)}});
        m_socket->flush();
        // The last argument tells the listener whether this side opened the session.
        emit m_engine.pairingFailed(m_peerId, reason, m_role == Role::Client);
        close(reason, false);
    }

    // The handshake, or the users' comparison of the code, took too long.
    void handshakeExpired()
    {
        // One timer covers the TLS handshake, the greetings and, after onProof restarts it with
        // the longer of the two time-outs, the users' comparison of the code. A server whose
        // unknown peer went silent closes without reporting a pairing failure.
        if (m_closed)
            return;
        if (m_awaitingConfirmation)
            emit m_engine.pairingFailed(m_peerId, Outcome::of(OutcomeKind::PairingTimedOut), m_role == Role::Client);
        else if (m_role == Role::Client)
            emit m_engine.pairingFailed(m_peerId, Outcome::of(OutcomeKind::NoAnswer), true);
        close(Outcome::of(OutcomeKind::NoAnswer), true);
    }

    void protocolError(const QString &what)
    {
        if (m_closed)
            return;
        // A parser or frame fault is refused with its text; the refusal also reports
        // pairingFailed, and receiveRefused is added only for a Ready session.
        const Outcome message = Outcome::because(OutcomeKind::NotUnderstood, what);
        // Only a paired computer's faults concern a transfer; an unpaired
        // one's end with its pairing.
        if (m_ready)
            emit m_engine.receiveRefused(m_peerId, message);
        refuse(message);
    }

    void onSslErrors(const QList<QSslError> &errors)
    {
        // Self-signed certificates are expected: the peer is judged by its
        // fingerprint after the handshake. Any other fault ends the session.
        static const QList<QSslError::SslError> expected = {
            QSslError::SelfSignedCertificate, QSslError::SelfSignedCertificateInChain,
            QSslError::CertificateUntrusted, QSslError::HostNameMismatch,
            QSslError::UnableToGetLocalIssuerCertificate, QSslError::UnableToVerifyFirstCertificate,
            QSslError::UnableToGetIssuerCertificate,
        };
        // If any error is outside the expected kinds, nothing is ignored, the handshake fails, and
        // the session closes through errorOccurred.
        for (const QSslError &e : errors) {
            if (!expected.contains(e.error()))
                return;
        }
        m_socket->ignoreSslErrors(errors);
    }

    void onEncrypted()
    {
        // Runs on both roles once TLS is up. In loopback scope a peer from another machine is
        // dropped even though the socket already connected.
        if (m_engine.effectiveScope() == Scope::Loopback && !IsLoopback(m_socket->peerAddress())) {
            close(Outcome::of(OutcomeKind::OtherComputersRefused), false);
            return;
        }
        const QSslCertificate peer = m_socket->peerCertificate();
        if (peer.isNull()) {
            close(Outcome::of(OutcomeKind::NoCertificate), false);
            return;
        }
        // The fingerprint that pinning, the same-user proofs and the pairing code all bind to.
        m_peerFp = FingerprintOf(peer);
        // A fresh nonce for this session; the greeting commits to it, and it
        // is shown only once the other side's commitment is in.
        m_nonce = QByteArray(kNonceSize, Qt::Uninitialized);
        // generate fills whole 32-bit words; kNonceSize is 32 bytes, so eight words fill the
        // buffer exactly.
        QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(m_nonce.data()),
                                             reinterpret_cast<quint32 *>(m_nonce.data() + m_nonce.size()));
        // Only this commitment goes in the Hello; the nonce itself is sent in Proof after the
        // peer's commitment has arrived, so neither side can choose its nonce after seeing the
        // other's.
        m_commit = NonceCommitment(m_nonce);
        QJsonObject hello{{"version", kProtocolVersion},
                          {"manager", m_engine.m_config.managerText},
                          {"id", m_engine.m_identity.id},
                          {"port", int(m_engine.streamPort())},
                          {"profiles", QJsonArray::fromStringList(QStringList{m_engine.m_config.profileText})},
                          {"commit", QString::fromLatin1(m_commit.toHex())}};
        send(FrameType::Hello, hello);
    }

    void onReadyRead()
    {
        // Reads in chunks and handles each complete frame at once. The inner loop stops as soon as
        // a frame closes the session, and a parser error refuses the session with the parser's own
        // text.
        while (!m_closed && m_socket->bytesAvailable() > 0) {
            const QByteArray bytes = m_socket->read(kMaxControlPayload);
            if (bytes.isEmpty())
                break;
            m_parser.feed(bytes);
            while (!m_closed) {
                std::optional<Frame> frame = m_parser.next();
                if (!frame)
                    break;
                handle(*frame);
            }
            if (m_parser.failed())
                protocolError(m_parser.error());
        }
    }

    void handle(Frame &frame)
    {
        // Before the peer's Hello only Hello or Refuse are taken, so every later handler can rely
        // on m_peerId, the pin check and the peer's commitment being set.
        if (!m_helloSeen && frame.type != FrameType::Hello && frame.type != FrameType::Refuse) {
            protocolError(QStringLiteral("no greeting"));
            return;
        }
        switch (frame.type) {
        case FrameType::Hello: return onHello(frame.object);
        case FrameType::PasswordRequest:
            if (m_role != Role::Client)
                return protocolError(QStringLiteral("password request"));
            // The client answers with passwordFor the peer's id, which falls back to the fixed
            // manager password when no callback is configured.
            send(FrameType::Password, {{"password", m_engine.passwordFor(m_peerId)}});
            return;
        case FrameType::Password:
            // The password is taken only by the server, only after it asked, and only once; a
            // repeat or an unasked one is a protocol error.
            if (m_role != Role::Server || !m_passwordAsked || m_passwordOk)
                return protocolError(QStringLiteral("password"));
            if (frame.object.value("password").toString() != kManagerPassword)
                return refuse(Outcome::of(OutcomeKind::WrongPassword));
            m_passwordOk = true;
            maybeTrusted();
            return;
        case FrameType::Proof: return onProof(frame.object);
        case FrameType::Confirm:
            // Confirm is valid only after the peer's Proof, and only once; a refusal by the other
            // user ends the session.
            if (!m_proofSeen || m_remoteConfirmed)
                return protocolError(QStringLiteral("confirmation"));
            if (!frame.object.value("accepted").toBool())
                return refuse(Outcome::of(OutcomeKind::CodeNotConfirmed));
            if (!m_awaitingConfirmation)
                return; // trusted here already (pinned): the other user's word changes nothing
            m_remoteConfirmed = true;
            maybeTrusted();
            return;
        case FrameType::Ready:
            // Recorded even while this side is not yet trusted; maybeReady waits until both this
            // side's trust and the peer's Ready are in.
            m_remoteReady = true;
            maybeReady();
            return;
        case FrameType::Profiles: return onProfiles(frame.object);
        case FrameType::StreamBegin: return onStreamBegin(frame.object);
        case FrameType::StreamChannel: return onStreamChannel(frame.object);
        case FrameType::StreamRefused: return onStreamRefused(frame.object);
        case FrameType::StreamDone: return onStreamDone(frame.object);
        case FrameType::Refuse: {
            // Bounded and cleaned first, because the text comes from the peer and is shown to the
            // user.
            const QString reason = CleanText(frame.object.value("reason"), kMaxDescriptionLength);
            // The other side's words; its certificate warning is known as such.
            const Outcome message = OutcomeOfRefusal(reason);
            emit m_engine.pairingFailed(m_peerId, message, m_role == Role::Client);
            // A refusal from the other side passes shutdown as true, though the engine acts on it
            // only for a session that was Ready.
            close(message, true);
            return;
        }
        case FrameType::Bye: close(Outcome(), true); return;
        }
    }

    void onHello(const QJsonObject &o)
    {
        // Checks in order: a single greeting, the protocol version, the manager text, the id, the
        // pinned fingerprint and the commitment. The first failure refuses the session; success
        // sends this side's Proof and, on the server, the password request.
        if (m_helloSeen)
            return protocolError(QStringLiteral("second greeting"));
        m_helloSeen = true;
        if (o.value("version").toInt() != kProtocolVersion)
            return refuse(Outcome::of(OutcomeKind::IncompatibleVersion));
        const QString manager = CleanText(o.value("manager"), kMaxTextLength);
        if (manager != m_engine.m_config.managerText)
            return refuse(Outcome::of(OutcomeKind::NotThisProgram));
        const QString id = CleanText(o.value("id"), 64);
        // Refused when the id is empty, differs from the one the client expected from discovery,
        // or equals this copy's own id (a copy that reached itself).
        if (id.isEmpty() || (!m_peerId.isEmpty() && id != m_peerId) || id == m_engine.m_identity.id)
            return refuse(Outcome::of(OutcomeKind::NoIdentity));
        m_peerId = id;
        const int port = o.value("port").toInt(-1);
        // toInt(-1) gives -1 when the key is missing; any value outside 1..65535 is stored as 0,
        // so "port": 70000 gives 0.
        m_peerPort = port > 0 && port < 65536 ? quint16(port) : 0;
        onProfiles(o);
        // The fingerprint saved for this id by an earlier trusted session. A different certificate
        // now is refused, naming the peer by its first profile text, or by its id when it sent
        // none.
        const QByteArray pinned = m_engine.m_pins.pinned(id);
        if (!pinned.isEmpty() && pinned != m_peerFp) {
            Outcome changed = Outcome::of(OutcomeKind::CertificateChanged);
            changed.peer = m_profiles.value(0, id);
            return refuse(changed);
        }
        m_pinned = !pinned.isEmpty();
        m_peerCommit = QByteArray::fromHex(o.value("commit").toString().toLatin1());
        // A commitment must decode to 32 bytes; a missing or non-hex value decodes to fewer and is
        // refused as an incompatible version.
        if (m_peerCommit.size() != 32)
            return refuse(Outcome::of(OutcomeKind::IncompatibleVersion));
        // The other side has committed to its nonce: show ours, with the
        // proof of the same user for this role and this session.
        QJsonObject proof{{"nonce", QString::fromLatin1(m_nonce.toHex())}};
        // An HMAC, keyed by the user token, over this side's role label, both fingerprints and
        // both commitments. It is empty when there is no token, and then no "proof" key is sent.
        const QByteArray mac = m_engine.sameUserProof(roleLabel(m_role), clientFingerprint(), serverFingerprint(),
                                                      clientCommit(), serverCommit());
        if (!mac.isEmpty())
            proof["proof"] = QString::fromLatin1(mac.toHex());
        send(FrameType::Proof, proof);
        if (m_role == Role::Server) {
            m_passwordAsked = true;
            send(FrameType::PasswordRequest, {});
        }
    }

    static QByteArray roleLabel(Role role) { return role == Role::Client ? "client" : "server"; }
    // These map this side and the other side to client and server, so both copies feed the same
    // values in the same order to the code and the proofs; on the server, clientFingerprint() is
    // the peer's.
    QByteArray clientFingerprint() const { return m_role == Role::Client ? m_engine.m_identity.fingerprint : m_peerFp; }
    QByteArray serverFingerprint() const { return m_role == Role::Server ? m_engine.m_identity.fingerprint : m_peerFp; }
    QByteArray clientCommit() const { return m_role == Role::Client ? m_commit : m_peerCommit; }
    QByteArray serverCommit() const { return m_role == Role::Server ? m_commit : m_peerCommit; }
    QByteArray clientNonce() const { return m_role == Role::Client ? m_nonce : m_peerNonce; }
    QByteArray serverNonce() const { return m_role == Role::Server ? m_nonce : m_peerNonce; }

    // The other side's nonce and proof: judged with the other side's role
    // and this session's commitments, so a value this side sent (reflected)
    // or one from an earlier session (replayed) never verifies.
    void onProof(const QJsonObject &o)
    {
        if (m_proofSeen)
            return protocolError(QStringLiteral("second proof"));
        m_proofSeen = true;
        // The peer's nonce must hash to the commitment from its Hello, so a nonce picked after
        // seeing this side's fails here as a protocol error.
        m_peerNonce = QByteArray::fromHex(o.value("nonce").toString().toLatin1());
        if (m_peerNonce.size() != kNonceSize || NonceCommitment(m_peerNonce) != m_peerCommit)
            return protocolError(QStringLiteral("nonce"));
        // The expected proof uses the peer's role label, so this side's own proof sent back to it
        // never matches.
        const Role peerRole = m_role == Role::Client ? Role::Server : Role::Client;
        const QByteArray expected = m_engine.sameUserProof(roleLabel(peerRole), clientFingerprint(), serverFingerprint(),
                                                           clientCommit(), serverCommit());
        const QByteArray proof = QByteArray::fromHex(o.value("proof").toString().toLatin1());
        // Compared in constant time with CRYPTO_memcmp, and valid only when the peer is on
        // loopback, so same-user trust never applies across the network.
        m_sameUser = !expected.isEmpty() && proof.size() == expected.size()
                     && CRYPTO_memcmp(proof.constData(), expected.constData(), size_t(expected.size())) == 0
                     && IsLoopback(m_socket->peerAddress());
        // Both greetings are in: the users may now take their time over the code.
        m_handshakeTimer.start(std::max(m_engine.m_config.handshakeTimeoutMs, m_engine.m_config.confirmTimeoutMs));
        // Example: own id "a", peer "b". Here ownIsSmaller is true, so a client session on this
        // side was opened by the smaller id and is kept, while a server session is closed with
        // bye. On "b", ownIsSmaller is false, so its server session, the one "a" opened, is kept.
        // Both copies keep the same connection.
        if (Session *other = m_engine.duplicateOf(this)) {
            // Two copies that paired with each other at the same moment:
            // both keep the session opened by the copy with the smaller id.
            const bool ownIsSmaller = m_engine.m_identity.id < m_peerId;
            const bool thisOpenedBySmaller = (m_role == Role::Client) == ownIsSmaller;
            // A session that is already Ready always wins, whatever the ids say.
            if (other->ready() || !thisOpenedBySmaller)
                return bye();
            other->bye();
        }
        // Neither pinned nor the same user, so the users must compare the code.
        if (!m_pinned && !m_sameUser) {
            m_awaitingConfirmation = true;
            // With confirmNewPeers off, this side confirms at once; trust still waits for the
            // other side's Confirm.
            if (!m_engine.m_config.confirmNewPeers)
                return confirm(true);
            const QString code = PairingCode(clientFingerprint(), serverFingerprint(), clientNonce(), serverNonce());
            // Only one code is shown at a time across the engine; a second new pairing while
            // another code is pending is refused as busy.
            if (!m_engine.askCode(this, code))
                return refuse(Outcome::of(OutcomeKind::PairingBusy));
        }
        // Pinned or the same user: trust can follow here, except that a server still waits for the
        // correct password.
        maybeTrusted();
    }

    void onProfiles(const QJsonObject &o)
    {
        // Used for both the Hello and a later Profiles frame. More than kMaxProfiles entries is a
        // protocol error; entries that clean to empty are dropped, and the whole list is replaced.
        const QJsonArray list = o.value("profiles").toArray();
        if (list.size() > kMaxProfiles)
            return protocolError(QStringLiteral("too many profiles"));
        QStringList profiles;
        for (const QJsonValue &v : list) {
            const QString text = CleanText(v, kMaxTextLength);
            if (!text.isEmpty())
                profiles << text;
        }
        m_profiles = profiles;
    }

    // Trusted on this side: pinned, the same user, or both users confirmed.
    void maybeTrusted()
    {
        // Called after every step that may complete trust (Password, Proof, Confirm, confirm()),
        // so the order in which they arrive does not matter.
        if (m_trusted || m_closed || !m_helloSeen || !m_proofSeen)
            return;
        if (m_role == Role::Server && !m_passwordOk)
            return;
        const bool confirmed = m_localConfirmed && m_remoteConfirmed;
        if (!m_pinned && !m_sameUser && !confirmed)
            return;
        m_trusted = true;
        // A newly trusted peer's fingerprint is pinned under its id, labelled with its first
        // profile text, so the next session with it is trusted without a code.
        if (!m_pinned)
            m_engine.m_pins.pin(m_peerId, m_peerFp, m_profiles.value(0));
        // m_trusted guards this, so Ready is sent exactly once.
        send(FrameType::Ready, {});
        maybeReady();
    }

    void maybeReady()
    {
        // Called when this side becomes trusted and when the peer's Ready arrives, whichever comes
        // last.
        if (m_ready || !m_trusted || !m_remoteReady || m_closed)
            return;
        m_ready = true;
        m_handshakeTimer.stop();
        // The engine may close this session here as the extra one of a duplicate pair;
        // startNextOutgoing then returns because m_closed is set.
        m_engine.sessionReady(this);
        startNextOutgoing();
    }

    // --- receiving

    void onStreamBegin(const QJsonObject &o)
    {
        // Streams are taken only on a Ready session; a StreamBegin earlier is a protocol error.
        if (!m_ready)
            return protocolError(QStringLiteral("stream before pairing"));
        const qint64 number = o.value("stream").toInteger(-1);
        const qint64 size = o.value("size").toInteger(-1);
        const QString description = CleanText(o.value("description"), kMaxDescriptionLength);
        // The number must fit in 32 bits and be neither in use nor refused before, and the size
        // must not be negative; any other header is a protocol error that refuses the whole
        // session.
        if (number < 0 || number > 0xffffffffLL || size < 0 || m_incoming.count(quint32(number))
            || m_refusedStreams.contains(quint32(number)))
            return protocolError(QStringLiteral("stream header"));
        const quint32 stream = quint32(number);
        // Records the number as refused, so the sender cannot reuse it, and answers with
        // StreamRefused. tell decides whether this side's user hears of it; ignored Media streams
        // stay silent.
        const auto refuseStream = [&](const Outcome &reason, bool tell) {
            m_refusedStreams.insert(stream);
            send(FrameType::StreamRefused, {{"stream", number}, {"by", "receiver"}, {"reason", RefusalText(reason)}});
            if (tell)
                emit m_engine.receiveRefused(m_peerId, reason);
        };
        const DescriptionKind kind = KindOfDescription(description);
        if (kind == DescriptionKind::Media)
            return refuseStream(Outcome::of(OutcomeKind::TransferIgnored), false);
        if (kind == DescriptionKind::Unknown)
            return refuseStream(Outcome::of(OutcomeKind::StreamNotAccepted), true);
        // Pictures are bounded to kMaxPictureStream (256 MiB), files to kMaxFileStream (4 GiB);
        // the refusal carries the announced size.
        const qint64 limit = kind == DescriptionKind::Picture ? kMaxPictureStream : kMaxFileStream;
        if (size > limit) {
            Outcome tooLarge = Outcome::of(OutcomeKind::StreamTooLarge);
            tooLarge.size = size;
            return refuseStream(tooLarge, true);
        }
        // At most kMaxOpenStreams (4) streams may be received at once; more are refused without
        // closing the session.
        if (int(m_incoming.size()) >= kMaxOpenStreams)
            return refuseStream(Outcome::of(OutcomeKind::TooManyStreams), true);
        auto in = std::make_unique<Incoming>();
        in->description = description;
        in->size = size;
        // The receive folder, or the root folder when none is set; it is created if missing before
        // the temporary file opens in it.
        const QString folder = m_engine.m_config.receiveFolder.isEmpty() ? m_engine.m_config.rootFolder
                                                                          : m_engine.m_config.receiveFolder;
        QDir().mkpath(folder);
        in->file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".receiving-XXXXXX")));
        if (!in->file->open()) {
            Outcome cannotStore = Outcome::of(OutcomeKind::CannotStoreIn);
            cannotStore.file = folder;
            return refuseStream(cannotStore, true);
        }
        // The bytes come on a connection of their own, to the address the
        // session itself uses, with a ticket only this stream knows.
        QByteArray ticket(kTicketSize, Qt::Uninitialized);
        // The ticket is random, kTicketSize bytes, sent only over this session, and it ties the
        // data connection to this one stream.
        QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(ticket.data()),
                                             reinterpret_cast<quint32 *>(ticket.data() + ticket.size()));
        QString error;
        // Listens on the session's own local address and expects the session's peer address and
        // certificate fingerprint; the bytes go straight into the temporary file, bounded by size.
        in->channel = DataTransfer::receive(m_engine.m_channels, m_socket->localAddress(), m_socket->peerAddress(),
                                            m_peerFp, ticket, in->file.get(), size, channelTimeouts(),
                                            transferEnded(), &error);
        if (!in->channel) {
            // The temporary file is removed at once, so a refused stream leaves nothing behind in
            // the folder.
            in->file->remove();
            return refuseStream(Outcome::because(OutcomeKind::CannotReceive, error), true);
        }
        const quint16 port = in->channel->port();
        m_incoming.emplace(stream, std::move(in));
        send(FrameType::StreamChannel,
             {{"stream", number}, {"port", int(port)}, {"ticket", QString::fromLatin1(ticket.toHex())}});
        emit m_engine.receiveStarted(m_peerId, description, size);
        // Polling starts here, since progress and the stream's end are only seen through
        // pollTransfers.
        m_transferTimer.start();
    }

    ChannelTimeouts channelTimeouts() const
    {
        // The data connection uses the handshake time-out for its setup and the idle time-out for
        // stalls.
        return {m_engine.m_config.handshakeTimeoutMs, m_engine.m_config.idleTimeoutMs};
    }

    // Called on a transfer's thread when it ends: the session looks at it on
    // its own thread.
    std::function<void()> transferEnded()
    {
        // Runs on the transfer's thread; the queued invoke moves the poll onto the session's
        // thread, where it can use the session's maps.
        return [this] { QMetaObject::invokeMethod(this, &Session::pollTransfers, Qt::QueuedConnection); };
    }

    // Progress and ends of the running transfers, both ways.
    void pollTransfers()
    {
        // Reports progress, finishes completed streams and notices broken ones in both directions;
        // it stops the poll timer once nothing is running.
        if (m_closed)
            return;
        bool running = false;
        for (auto it = m_incoming.begin(); it != m_incoming.end();) {
            Incoming &in = *it->second;
            const quint32 stream = it->first;
            // Already broken and dropped: waiting for the sender's word or for refuseBroken.
            if (in.failed) {
                ++it;
                continue;
            }
            const qint64 done = in.channel ? in.channel->transferred() : 0;
            // An entry without a channel counts as failed.
            const DataTransfer::State state = in.channel ? in.channel->state() : DataTransfer::State::Failed;
            // Progress is emitted only when the count changed, and never for a failed stream.
            if (done != in.reported && state != DataTransfer::State::Failed) {
                in.reported = done;
                emit m_engine.receiveProgress(m_peerId, done, in.size);
            }
            if (state == DataTransfer::State::Running) {
                running = true;
                ++it;
                continue;
            }
            // Kept only when the transfer is done and the file flushes. Auto-removal is turned off
            // so the received file stays under its temporary name, and that path is reported.
            if (state == DataTransfer::State::Done && in.file->flush()) {
                std::unique_ptr<Incoming> kept = std::move(it->second);
                it = m_incoming.erase(it);
                kept->channel.reset();
                kept->file->setAutoRemove(false);
                const QString path = kept->file->fileName();
                kept->file->close();
                send(FrameType::StreamDone, {{"stream", qint64(stream)}});
                m_socket->flush(); // the sender learns at once, whatever the handler below does
                // Emitted after the entry is erased, so a handler that cancels receives does not
                // see this stream.
                emit m_engine.resourceReceived(m_peerId, kept->description, path);
            } else {
                // Nothing is kept. A sender that gave the stream up on purpose
                // says so over the session, and that word may come just after
                // the broken connection is seen here: it is waited for briefly.
                const QString reason = in.channel && in.channel->state() == DataTransfer::State::Failed
                                           ? in.channel->errorString()
                                           : QStringLiteral("The received file cannot be written.");
                dropIncoming(in);
                in.failed = true;
                ++it;
                // After kPeerWordMs (1.5 s) the stream is refused as incomplete, unless the
                // sender's StreamRefused removed the entry first.
                QTimer::singleShot(kPeerWordMs, this, [this, stream, reason] { refuseBroken(stream, reason); });
            }
            // A signal handler above may close the session, which clears m_incoming and leaves the
            // iterator invalid.
            if (m_closed)
                return;
        }
        // Only the front send that has a data channel and has not already failed is looked at.
        if (m_sending && !m_outgoing.empty() && m_outgoing.front()->channel && !m_outgoing.front()->failed) {
            Outgoing &out = *m_outgoing.front();
            const qint64 done = out.channel->transferred();
            const DataTransfer::State state = out.channel->state();
            if (done != out.reported && state != DataTransfer::State::Failed) {
                out.reported = done;
                emit m_engine.sendProgress(out.transfer, done, out.size);
            }
            if (state == DataTransfer::State::Running) {
                running = true;
            } else if (state == DataTransfer::State::Failed) {
                // A receiver that stopped the stream on purpose says why over
                // the session; that word may come just after the broken
                // connection is seen here, so it is waited for briefly.
                out.failed = true;
                const QString reason = out.channel->errorString();
                const quint32 stream = out.stream;
                // The receiver is told the sender gave up, so it drops its partial file at once.
                send(FrameType::StreamRefused, {{"stream", qint64(stream)}, {"by", "sender"}, {"reason", "cancelled"}});
                // Ends the send as failed after kPeerWordMs; if the receiver's refusal comes
                // first, finishOutgoing has already ended it with the receiver's reason, and this
                // call finds the stream no longer at the front.
                QTimer::singleShot(kPeerWordMs, this, [this, stream, reason] { finishOutgoing(stream, false, Outcome::because(OutcomeKind::TransferFailed, reason)); });
            } else if (!m_idleTimer.isActive()) {
                // All bytes are out: the receiver's answer follows.
                m_idleTimer.start(m_engine.m_config.idleTimeoutMs);
            }
        }
        // The timer stops when nothing runs; a finished send still waits on the idle timer for its
        // StreamDone.
        if (!running)
            m_transferTimer.stop();
    }

    // A received stream broke and its sender did not say it gave it up.
    void refuseBroken(quint32 stream, const QString &reason)
    {
        // Acts only if the entry is still there and still marked failed; a StreamRefused from the
        // sender in the meantime has already removed it.
        auto it = m_incoming.find(stream);
        if (m_closed || it == m_incoming.end() || !it->second->failed)
            return;
        m_incoming.erase(it);
        m_refusedStreams.insert(stream);
        send(FrameType::StreamRefused, {{"stream", qint64(stream)}, {"by", "receiver"}, {"reason", reason}});
        emit m_engine.receiveRefused(m_peerId, Outcome::because(OutcomeKind::ReceivedIncomplete, reason));
    }

    static void dropIncoming(Incoming &in)
    {
        // The channel stops before its file is closed and removed, since the transfer writes into
        // that file.
        in.channel.reset();
        if (in.file) {
            in.file->setAutoRemove(true);
            in.file->close();
            in.file->remove();
            in.file.reset();
        }
    }

    // --- sending

    void startNextOutgoing()
    {
        // Begins the front send only when Ready, nothing else is sending and the session is open,
        // so at most one stream per session is in flight.
        if (!m_ready || m_sending || m_outgoing.empty() || m_closed)
            return;
        Outgoing &out = *m_outgoing.front();
        m_sending = true;
        send(FrameType::StreamBegin,
             {{"stream", qint64(out.stream)}, {"description", out.description}, {"size", out.size}});
        // The receiver answers with the port for the bytes (or refuses).
        m_idleTimer.start(m_engine.m_config.idleTimeoutMs);
    }

    void onStreamChannel(const QJsonObject &o)
    {
        const qint64 stream = o.value("stream").toInteger(-1);
        const int port = o.value("port").toInt(0);
        const QByteArray ticket = QByteArray::fromHex(o.value("ticket").toString().toLatin1());
        // A late answer about a stream cancelled here is dropped quietly.
        if (stream >= 0 && stream <= 0xffffffffLL && m_cancelledStreams.contains(quint32(stream)))
            return; // an answer about a stream given up here
        // Must answer the front, announced stream that has no channel yet, with a port in 1..65535
        // and a ticket of kTicketSize bytes; anything else refuses the session.
        if (!m_sending || m_outgoing.empty() || m_outgoing.front()->stream != stream || m_outgoing.front()->channel
            || port < 1 || port > 65535 || ticket.size() != kTicketSize)
            return protocolError(QStringLiteral("stream channel"));
        // The bytes go to the session's own peer address, never to an address named in the frame,
        // and only within the scope.
        const QHostAddress address = m_socket->peerAddress();
        if (!m_engine.allowedDestination(address))
            return protocolError(QStringLiteral("stream channel outside the scope"));
        m_engine.m_destinations.append(address);
        Outgoing &out = *m_outgoing.front();
        // The sender expects the peer's pinned fingerprint and presents the ticket, reading size
        // bytes from the device.
        out.channel = DataTransfer::send(m_engine.m_channels, address, quint16(port), m_peerFp, ticket, out.device.get(),
                                         out.size, channelTimeouts(), transferEnded());
        m_idleTimer.stop(); // the transfer keeps its own time-outs
        m_transferTimer.start();
    }

    void onStreamDone(const QJsonObject &o)
    {
        // finishOutgoing ignores the frame unless it names the front stream being sent; a missing
        // number becomes 0xFFFFFFFF after the cast.
        finishOutgoing(quint32(o.value("stream").toInteger(-1)), true, Outcome());
    }

    void onStreamRefused(const QJsonObject &o)
    {
        // Both sides number their own streams: who gives up says whose it is.
        const quint32 stream = quint32(o.value("stream").toInteger(-1));
        // by says whose stream it is: "sender" means the peer gave up a stream it was sending
        // here, "receiver" means the peer refused one of this side's.
        const QString by = o.value("by").toString();
        if (by == QLatin1String("sender")) {
            // The sender gave up a stream this side was receiving.
            auto in = m_incoming.find(stream);
            if (in != m_incoming.end()) {
                const QString description = in->second->description;
                dropIncoming(*in->second);
                m_incoming.erase(in);
                // Recorded so the same number cannot be begun again.
                m_refusedStreams.insert(stream);
                emit m_engine.receiveCancelled(m_peerId, description);
            }
            return;
        }
        // Any other value of by is a protocol error.
        if (by != QLatin1String("receiver"))
            return protocolError(QStringLiteral("refusal"));
        const QString reason = CleanText(o.value("reason"), kMaxDescriptionLength);
        Outcome outcome = Outcome::because(OutcomeKind::TransferRefused, reason);
        // The reasons "ignored" and "cancelled" map to their own outcomes; any other text is
        // passed to the user as the refusal reason.
        if (reason == QLatin1String("ignored"))
            outcome = Outcome::of(OutcomeKind::TransferIgnored);
        else if (reason == QLatin1String("cancelled"))
            outcome = Outcome::of(OutcomeKind::TransferCancelledByPeer);
        finishOutgoing(stream, false, outcome);
    }

    void finishOutgoing(quint32 stream, bool ok, const Outcome &message)
    {
        // Also guards against a second answer about the same stream, since the front is popped
        // after the first.
        if (m_outgoing.empty() || m_outgoing.front()->stream != stream || !m_sending)
            return; // an answer about a cancelled transfer
        const int transfer = m_outgoing.front()->transfer;
        m_outgoing.pop_front();
        m_sending = false;
        m_idleTimer.stop();
        emit m_engine.sendFinished(transfer, ok, message);
        // Moves on to the next queued send, if any.
        startNextOutgoing();
    }

    TetherEngine &m_engine;
    QSslSocket *m_socket;
    Role m_role;
    FrameParser m_parser;
    QTimer m_handshakeTimer, m_idleTimer, m_transferTimer;
    QString m_peerId;
    quint16 m_peerPort = 0;
    QByteArray m_peerFp;
    QStringList m_profiles;
    // m_nonce and m_commit are made in onEncrypted; m_peerCommit comes from the peer's Hello and
    // m_peerNonce from its Proof.
    QByteArray m_nonce, m_commit, m_peerNonce, m_peerCommit;
    QElapsedTimer m_opened;
    // The flags move from greeting through proof and password to trust; m_ready needs both this
    // side's trust and the peer's Ready.
    bool m_helloSeen = false, m_proofSeen = false, m_passwordAsked = false, m_passwordOk = false;
    bool m_pinned = false, m_sameUser = false, m_awaitingConfirmation = false;
    bool m_localConfirmed = false, m_remoteConfirmed = false;
    bool m_trusted = false, m_remoteReady = false, m_ready = false, m_closed = false;
    bool m_sending = false;
    // Stream numbers start at 1 and count up per session; each side numbers only its own outgoing
    // streams.
    quint32 m_nextStream = 1;
    std::deque<std::unique_ptr<Outgoing>> m_outgoing;
    std::map<quint32, std::unique_ptr<Incoming>> m_incoming;
    QSet<quint32> m_refusedStreams;   // incoming streams refused or dropped by this side
    QSet<quint32> m_cancelledStreams; // outgoing streams given up by this side
};

// ---------------------------------------------------------------------------

TetherEngine::TetherEngine(const EngineConfig &config, QObject *parent)
    : QObject(parent), m_config(config), m_discoveryTimer(this) // a child: it moves with the engine's thread
{
    // Registered so these types can be carried by queued signal connections.
    qRegisterMetaType<orvane::lan::RemoteManager>();
    qRegisterMetaType<QList<orvane::lan::RemoteManager>>();
    qRegisterMetaType<orvane::lan::Outcome>();
    m_discoveryTimer.setSingleShot(true);
    // The discovery round ends discoveryTimeoutMs after DiscoverManagers, reporting every copy
    // that answered in that time.
    connect(&m_discoveryTimer, &QTimer::timeout, this, [this] { emit endManagersDiscovery(m_found); });
}

TetherEngine::~TetherEngine()
{
    // stop() also says goodbye to every session and sends the Bye datagram.
    stop();
}

quint16 DefaultDiscoveryPortBase()
{
    bool ok = false;
    const int base = qEnvironmentVariableIntValue("ORVANE_LAN_PORT_BASE", &ok);
    // The environment value is used only when it is an integer in 1024..65000; "abc" or "80" gives
    // the built-in base 47810.
    return ok && base >= 1024 && base <= 65000 ? quint16(base) : quint16(47810);
}

Scope TetherEngine::effectiveScope() const
{
    // The environment can only narrow the scope to loopback, never widen it to the network.
    if (qEnvironmentVariable("ORVANE_LAN_SCOPE").compare("loopback", Qt::CaseInsensitive) == 0)
        return Scope::Loopback;
    return m_config.scope;
}

bool TetherEngine::allowedDestination(const QHostAddress &address) const
{
    // In loopback scope only loopback addresses are allowed; in LocalNetwork scope any address is
    // allowed.
    return effectiveScope() == Scope::LocalNetwork || IsLoopback(address);
}

bool TetherEngine::start()
{
    // A second start while running does nothing; every failure below sets m_failure and leaves the
    // engine stopped.
    if (m_started)
        return true;
    m_failure = Outcome();
    const IdentityResult id = LoadOrCreateIdentity(m_config.rootFolder);
    if (!id.ok) {
        m_failure = Outcome::because(OutcomeKind::IdentityUnavailable, id.error);
        return false;
    }
    m_identity = id.identity;
    QString error;
    // The same certificate and key serve the data channels, so a stream's peer is checked against
    // the session's fingerprint.
    m_channels = ChannelContext::create(m_identity.certificate.toPem(), m_identity.key.toPem(), &error);
    if (!m_channels) {
        m_failure = Outcome::because(OutcomeKind::IdentityUnavailable, error);
        return false;
    }
    m_pins.setFolder(m_config.rootFolder);
    const QString runtime = m_config.runtimeFolder.isEmpty()
                                ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                : m_config.runtimeFolder;
    // The token sits in the runtime folder; copies run by the same user read the same token, which
    // is what makes their same-user proofs match.
    m_userToken = LoadOrCreateUserToken(runtime);

    const bool loopback = effectiveScope() == Scope::Loopback;
    const QHostAddress bindAddress = loopback ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4);
    auto *server = new TlsServer(this);
    server->onConnection = [this](qintptr descriptor) {
        auto *socket = new QSslSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Peers from other machines are cut off at accept time in loopback scope, before any TLS
        // work.
        if (effectiveScope() == Scope::Loopback && !IsLoopback(socket->peerAddress())) {
            socket->abort();
            delete socket;
            return;
        }
        // Connections not yet trusted are few at a time: a flood of them is
        // cut off here instead of filling memory or the screen. When every
        // slot is taken, the oldest connection that has not greeted within
        // the grace time makes room, so connections left idle cannot keep
        // a copy that wants to pair out for good.
        if (pendingSessions() >= std::max(1, m_config.maxPendingSessions) && !makeRoomForGreeting()) {
            socket->abort();
            delete socket;
            return;
        }
        auto *session = new Session(*this, socket, Session::Role::Server);
        m_sessions.append(session);
        session->startServer();
    };
    // Port 0 lets the system choose the port; streamPort reports it, and it travels in datagrams
    // and greetings.
    if (!server->listen(bindAddress, 0)) {
        m_failure = Outcome::because(OutcomeKind::TransferPortUnavailable, server->errorString());
        delete server;
        return false;
    }
    m_server = server;

    m_udp = new QUdpSocket(this);
    bool bound = false;
    // In loopback scope each copy takes the first free port in the range, exclusively, so several
    // copies can run on one machine; otherwise every copy shares the base port to receive
    // broadcasts.
    if (loopback) {
        for (int i = 0; i < m_config.discoveryPortCount && !bound; ++i)
            bound = m_udp->bind(QHostAddress::LocalHost, quint16(m_config.discoveryPortBase + i),
                                QUdpSocket::DontShareAddress);
    } else {
        bound = m_udp->bind(QHostAddress::AnyIPv4, m_config.discoveryPortBase,
                            QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }
    // On failure, the TLS server started above is torn down too, so a failed start leaves nothing
    // listening.
    if (!bound) {
        m_failure = Outcome::because(OutcomeKind::DiscoveryPortUnavailable, m_udp->errorString());
        m_failure.port = m_config.discoveryPortBase;
        m_failure.lastPort = m_config.discoveryPortBase + m_config.discoveryPortCount - 1;
        delete m_udp;
        m_udp = nullptr;
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_udp, &QUdpSocket::readyRead, this, &TetherEngine::readDatagrams);
    m_started = true;
    return true;
}

void TetherEngine::stop()
{
    if (!m_started)
        return;
    // The Bye datagram only takes this copy off others' lists; each session is ended with its own
    // Bye frame.
    broadcastDatagram(EncodeDatagram(ownAnnouncement(DatagramKind::Bye)));
    // A copy of the list, since each bye ends in sessionClosed, which removes the session from
    // m_sessions.
    const auto sessions = m_sessions;
    for (const QPointer<Session> &s : sessions) {
        if (s)
            s->bye();
    }
    m_sessions.clear();
    delete m_udp;
    m_udp = nullptr;
    delete m_server;
    m_server = nullptr;
    m_discoveryTimer.stop();
    m_started = false;
}

quint16 TetherEngine::streamPort() const
{
    // 0 while stopped.
    return m_server ? m_server->serverPort() : 0;
}

quint16 TetherEngine::discoveryPort() const
{
    return m_udp ? m_udp->localPort() : 0;
}

QList<QHostAddress> TetherEngine::boundAddresses() const
{
    QList<QHostAddress> out;
    if (m_udp)
        out << m_udp->localAddress();
    if (m_server)
        out << m_server->serverAddress();
    return out;
}

// Built from the config and identity; an empty profile text sends an empty list, and replyPort
// tells the receiver of a Query where to answer.
Announcement TetherEngine::ownAnnouncement(DatagramKind kind) const
{
    Announcement a;
    a.kind = kind;
    a.manager = m_config.managerText;
    a.id = m_identity.id;
    a.port = streamPort();
    a.fingerprint = QString::fromLatin1(m_identity.fingerprint);
    if (!m_config.profileText.isEmpty())
        a.profiles << m_config.profileText;
    a.replyPort = discoveryPort();
    return a;
}

bool TetherEngine::sendDatagram(const QByteArray &bytes, const QHostAddress &address, quint16 port)
{
    // Also used by broadcastDatagram for each destination, so nothing goes past loopback unless
    // the scope allows it.
    if (!m_udp || !allowedDestination(address))
        return false; // never leaves loopback unless the scope allows it
    m_destinations.append(address);
    // True only when the whole datagram was written.
    return m_udp->writeDatagram(bytes, address, port) == bytes.size();
}

void TetherEngine::broadcastDatagram(const QByteArray &bytes)
{
    if (!m_udp)
        return;
    const quint16 own = discoveryPort();
    for (int i = 0; i < m_config.discoveryPortCount; ++i) {
        const quint16 port = quint16(m_config.discoveryPortBase + i);
        if (port != own)
            sendDatagram(bytes, QHostAddress(QHostAddress::LocalHost), port);
    }
    if (effectiveScope() != Scope::LocalNetwork)
        return;
    // The local network: the broadcast address of every interface that has one.
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (!(iface.flags() & QNetworkInterface::IsUp) || !(iface.flags() & QNetworkInterface::CanBroadcast)
            || (iface.flags() & QNetworkInterface::IsLoopBack))
            continue;
        // Entries without a broadcast address, such as IPv6 ones, are skipped.
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (!entry.broadcast().isNull())
                sendDatagram(bytes, entry.broadcast(), m_config.discoveryPortBase);
        }
    }
}

void TetherEngine::DiscoverManagers()
{
    if (!m_started)
        return;
    // Starts a new round: the earlier results are dropped, and answers collect in m_found until
    // the discovery timer fires.
    m_found.clear();
    broadcastDatagram(EncodeDatagram(ownAnnouncement(DatagramKind::Query)));
    m_discoveryTimer.start(m_config.discoveryTimeoutMs);
}

void TetherEngine::readDatagrams()
{
    while (m_udp && m_udp->hasPendingDatagrams()) {
        // One byte more than kMaxDatagram is read, so a datagram over the bound arrives longer
        // than the bound and is not cut to exactly its size.
        const QNetworkDatagram datagram = m_udp->receiveDatagram(kMaxDatagram + 1);
        const QHostAddress from = datagram.senderAddress();
        if (effectiveScope() == Scope::Loopback && !IsLoopback(from))
            continue;
        const std::optional<Announcement> a = ParseDatagram(datagram.data());
        // Unparsable datagrams and this copy's own broadcasts are ignored.
        if (!a || a->id == m_identity.id)
            continue;
        if (a->kind == DatagramKind::Query) {
            // A Query is answered directly, to the sender's address and its reply port.
            sendDatagram(EncodeDatagram(ownAnnouncement(DatagramKind::Announce)), from, a->replyPort);
            continue;
        }
        if (a->kind == DatagramKind::Bye) {
            // Anybody can send a datagram: it only takes the copy off the
            // list of those found. A session ends on its own Bye alone.
            m_found.removeIf([&](const RemoteManager &m) { return m.id == a->id; });
            continue;
        }
        RemoteManager m;
        m.id = a->id;
        m.managerText = a->manager;
        m.address = IsLoopback(from) ? QHostAddress(QHostAddress::LocalHost) : from;
        m.port = a->port;
        m.fingerprint = a->fingerprint.toLatin1();
        m.profiles = a->profiles;
        // A newer announcement from the same id replaces the old entry; the list holds at most 256
        // copies.
        m_found.removeIf([&](const RemoteManager &old) { return old.id == m.id; });
        if (m_found.size() < 256)
            m_found.append(m);
    }
}

Session *TetherEngine::sessionFor(const QString &managerId) const
{
    // Prefers a Ready session to the copy; otherwise the last open one still pairing, or null.
    Session *fallback = nullptr;
    for (const QPointer<Session> &s : m_sessions) {
        if (!s || s->closed() || s->peerId() != managerId)
            continue;
        if (s->ready())
            return s;
        fallback = s;
    }
    return fallback;
}

void TetherEngine::PairManager(const QString &managerId)
{
    // Does nothing when stopped or when a session to this copy already exists.
    if (!m_started || sessionFor(managerId))
        return;
    const auto it = std::find_if(m_found.cbegin(), m_found.cend(), [&](const RemoteManager &m) { return m.id == managerId; });
    // Only a copy found in the latest discovery, and one with this program's manager text, can be
    // paired.
    if (it == m_found.cend() || it->managerText != m_config.managerText)
        return;
    if (!allowedDestination(it->address)) {
        emit pairingFailed(managerId, Outcome::of(OutcomeKind::OutOfScope), true);
        return;
    }
    m_destinations.append(it->address);
    // The socket is parented to the Session in its constructor; startClient connects to the port
    // from the announcement.
    auto *session = new Session(*this, new QSslSocket, Session::Role::Client);
    m_sessions.append(session);
    session->startClient(it->address, it->port, managerId);
}

void TetherEngine::UnPairManager(const QString &managerId)
{
    // Every session to that copy is ended, Ready or still pairing; a copy of the list is used
    // because bye removes each one.
    const auto sessions = m_sessions;
    for (const QPointer<Session> &s : sessions) {
        if (s && s->peerId() == managerId)
            s->bye();
    }
}

QStringList TetherEngine::pairedManagers() const
{
    QStringList ids;
    // Each copy is listed once, even while a duplicate pair of sessions to it is open.
    for (const QPointer<Session> &s : m_sessions) {
        if (s && s->ready() && !ids.contains(s->peerId()))
            ids << s->peerId();
    }
    return ids;
}

QList<RemoteProfile> TetherEngine::remoteProfiles() const
{
    // Profile texts of Ready sessions only, taking each copy's first Ready session.
    QList<RemoteProfile> out;
    QStringList seen;
    for (const QPointer<Session> &s : m_sessions) {
        if (!s || !s->ready() || seen.contains(s->peerId()))
            continue;
        seen << s->peerId();
        for (const QString &text : s->profiles())
            out.append({s->peerId(), text});
    }
    return out;
}

void TetherEngine::confirmPairing(const QString &managerId, bool accepted)
{
    // Only the session whose code was asked takes the answer.
    if (m_asking && !m_asking->closed() && m_asking->peerId() == managerId)
        m_asking->confirm(accepted);
}

bool TetherEngine::askCode(Session *session, const QString &code)
{
    // Refused while another open session holds the question; a closed one holding it does not
    // block.
    if (m_asking && m_asking != session && !m_asking->closed())
        return false;
    m_asking = session;
    emit pairingCodeNeeded(session->peerId(), code);
    return true;
}

bool TetherEngine::makeRoomForGreeting()
{
    // Evicts the oldest server-side session that has not greeted within greetingGraceMs; false
    // when every pending one is younger or has greeted.
    Session *oldest = nullptr;
    for (const QPointer<Session> &s : m_sessions) {
        if (!s || s->closed() || s->ready() || s->role() != Session::Role::Server || s->greeted())
            continue;
        if (s->age() < m_config.greetingGraceMs)
            continue;
        if (!oldest || s->age() > oldest->age())
            oldest = s;
    }
    if (!oldest)
        return false;
    oldest->close(Outcome::of(OutcomeKind::NoAnswer), false);
    return true;
}

int TetherEngine::pendingSessions() const
{
    // Counts server-side sessions not yet Ready; the accept handler caps them at
    // maxPendingSessions, and at least 1.
    int count = 0;
    for (const QPointer<Session> &s : m_sessions) {
        if (s && !s->closed() && !s->ready() && s->role() == Session::Role::Server)
            ++count;
    }
    return count;
}

Session *TetherEngine::duplicateOf(Session *session) const
{
    // A match needs the same peer id and fingerprint, and the other session must be Ready or
    // awaiting the code.
    for (const QPointer<Session> &s : m_sessions) {
        if (s && s != session && !s->closed() && s->peerId() == session->peerId()
            && s->peerFingerprint() == session->peerFingerprint() && (s->ready() || s->awaitingConfirmation()))
            return s;
    }
    return nullptr;
}

void TetherEngine::sessionReady(Session *session)
{
    // Two copies that paired with each other at the same moment hold two
    // sessions: both keep the one opened by the copy with the smaller id.
    for (const QPointer<Session> &other : m_sessions) {
        // Catches duplicates that both became Ready, which onProof did not see in time.
        if (!other || other == session || !other->ready() || other->peerId() != session->peerId())
            continue;
        const bool ownIsSmaller = m_identity.id < session->peerId();
        const auto openedBySmaller = [&](Session *s) { return (s->role() == Session::Role::Client) == ownIsSmaller; };
        // With ownIsSmaller, the session opened by the smaller id stays and the other gets bye; if
        // this one is dropped, nothing more is reported for it.
        Session *drop = openedBySmaller(session) ? other.data() : session;
        drop->bye();
        if (drop == session)
            return;
        break;
    }
    // A copy that paired with this one without being discovered here.
    const auto it = std::find_if(m_found.begin(), m_found.end(), [&](const RemoteManager &m) { return m.id == session->peerId(); });
    // A copy that connected here without being discovered is added to m_found, bounded at 256 like
    // discovery.
    if (it == m_found.end() && m_found.size() < 256) {
        RemoteManager m;
        m.id = session->peerId();
        m.managerText = m_config.managerText;
        m.address = session->peerAddress();
        m.port = session->peerPort();
        m.fingerprint = session->peerFingerprint();
        m.profiles = session->profiles();
        m_found.append(m);
    }
    // connectFinished is emitted for each of the peer's profile texts, then the profile list is
    // declared changed.
    for (const RemoteProfile &p : remoteProfiles()) {
        if (p.managerId == session->peerId())
            emit connectFinished(p.text, true);
    }
    emit endProfilesDiscovery();
}

void TetherEngine::sessionClosed(Session *session, const Outcome &reason, bool shutdown)
{
    // The reason has already been reported by the session itself.
    Q_UNUSED(reason);
    m_sessions.removeAll(session);
    // The remote copy is reported gone only when no other session to it remains.
    if (shutdown && !sessionFor(session->peerId()))
        emit remoteManagerShutdown(session->peerId());
}

bool TetherEngine::Connect(const RemoteProfile &profile)
{
    // True only when a Ready session exists; otherwise pairing starts (if none is under way) and
    // the result comes later by signal.
    Session *s = sessionFor(profile.managerId);
    if (s && s->ready())
        return true;
    if (!s)
        PairManager(profile.managerId);
    return false;
}

QString TetherEngine::passwordFor(const QString &managerId) const
{
    // The callback, when set, chooses the password per peer id; otherwise the fixed manager
    // password.
    return m_config.passwordForManager ? m_config.passwordForManager(managerId) : kManagerPassword;
}

QByteArray TetherEngine::sameUserProof(const QByteArray &role, const QByteArray &clientFp, const QByteArray &serverFp,
                                       const QByteArray &clientCommit, const QByteArray &serverCommit) const
{
    // Without a token no proof is made, and the same-user path never applies.
    if (m_userToken.isEmpty())
        return QByteArray();
    return QMessageAuthenticationCode::hash("orvane same user 3\nfrom " + role + "\nclient " + clientFp + "\nserver "
                                                + serverFp + "\n" + clientCommit.toHex() + "\n" + serverCommit.toHex(),
                                            m_userToken, QCryptographicHash::Sha256);
}

int TetherEngine::queueSend(const RemoteProfile &profile, const QString &description, std::unique_ptr<QIODevice> device,
                            qint64 size)
{
    // Returns 0 when there is no session to the copy or the description is too long. A session
    // still pairing accepts the send and starts it once Ready.
    Session *s = sessionFor(profile.managerId);
    if (!s || description.size() > kMaxDescriptionLength)
        return 0;
    auto out = std::make_unique<Session::Outgoing>();
    out->transfer = m_nextTransfer++;
    out->description = description;
    out->device = std::move(device);
    out->size = size;
    const int transfer = out->transfer;
    s->enqueue(std::move(out));
    return transfer;
}

int TetherEngine::SendStream(const RemoteProfile &profile, const QString &description, const QString &filePath)
{
    auto file = std::make_unique<QFile>(filePath);
    // Returns 0 when the file cannot be opened; its size is taken now and announced in
    // StreamBegin.
    if (!file->open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = file->size();
    return queueSend(profile, description, std::move(file), size);
}

int TetherEngine::SendStream(const RemoteProfile &profile, const QString &description, const QByteArray &bytes)
{
    // The bytes are handed to the buffer, and their size is announced.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return queueSend(profile, description, std::move(buffer), bytes.size());
}

void TetherEngine::cancelReceive(const QString &managerId)
{
    // Every session to that copy drops all the streams it is receiving, and each sender is told.
    for (const QPointer<Session> &s : m_sessions) {
        if (s && s->peerId() == managerId)
            s->cancelIncoming();
    }
}

void TetherEngine::cancelSend(int transfer)
{
    for (const QPointer<Session> &s : m_sessions) {
        // Stops at the first session that holds the transfer.
        if (s && s->cancel(transfer))
            return;
    }
}

} // namespace orvane::lan
