#pragma once
// The wire format between copies of the program on the network, with no
// sockets: discovery datagrams, the framed stream protocol spoken inside TLS,
// and the six-digit pairing code. Every parser here takes untrusted bytes and
// bounds what it accepts.
//
// Frames: a 4-byte big-endian length (of what follows), a 1-byte type, a
// small JSON object. The bytes of a stream do not travel in frames: they go on
// a TLS connection of their own (DataChannel), agreed on by StreamBegin and
// StreamChannel.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orvane::lan {

// Version 3: the session's greeting commits to a fresh nonce, and the proof
// of the same user and the pairing code depend on the role and the session.
inline constexpr int kProtocolVersion = 3;
// Discovery datagrams are unchanged since version 2, so an older copy is
// still found and told that it cannot be talked to.
inline constexpr int kDatagramVersion = 2;
inline const QString kManagerText = QStringLiteral("Galvery");
inline const QString kProfilePrefix = QStringLiteral("GalveryApp1");
// The user's name in a profile text: "GalveryApp1:Bob 17" gives "Bob" (the
// copy's random number after the last blank is left out); empty when the
// text names no user ("GalveryApp1:17") or is not a profile text.
QString ProfileUserName(const QString &profileText);
// The fixed manager password every copy answers with (four digits).
inline const QString kManagerPassword = QStringLiteral("7391");

// Bounds.
inline constexpr qint64 kMaxControlPayload = 64 * 1024;        // JSON frames
inline constexpr int kMaxDatagram = 8 * 1024;
inline constexpr int kMaxProfiles = 64;
inline constexpr int kMaxTextLength = 256;                     // manager, profile texts
inline constexpr int kMaxDescriptionLength = 4096;
inline constexpr qint64 kMaxPictureStream = qint64(256) * 1024 * 1024;
inline constexpr qint64 kMaxFileStream = qint64(4) * 1024 * 1024 * 1024;
inline constexpr int kMaxOpenStreams = 4;
inline constexpr int kNonceSize = 32;                          // bytes of a session nonce

enum class FrameType : quint8 {
    Hello = 1,            // {version, manager, id, port, profiles, commit}: commit = hash of this side's nonce
    PasswordRequest = 2,  // {}
    Password = 3,         // {password}
    Confirm = 4,          // {accepted}: the user confirmed the pairing code
    Ready = 5,            // {}: trusted on this side; streams may flow
    Profiles = 6,         // {profiles}
    StreamBegin = 7,      // {stream, description, size}
    // 8 and 9 carried a stream's bytes inside the session (version 1).
    StreamRefused = 10,   // {stream, by, reason}: refused by the receiver or given up by the sender (by)
    StreamDone = 11,      // {stream}: stored by the receiver
    Refuse = 12,          // {reason}: the session is refused and closed
    Bye = 13,             // {}
    StreamChannel = 14,   // {stream, port, ticket}: the receiver waits for the bytes on that port
    Proof = 15,           // {nonce, proof}: sent once the other side's greeting (its commitment) is in
};

// The commitment to a session nonce sent in the greeting.
QByteArray NonceCommitment(const QByteArray &nonce);

struct Frame {
    FrameType type = FrameType::Bye;
    QJsonObject object;
};

QByteArray EncodeControl(FrameType type, const QJsonObject &object);

// Splits a byte stream into frames. Feed it what arrives; take the frames.
// A length over the bounds, an unknown type or a malformed payload puts the
// parser into an error state (the session is then closed).
class FrameParser {
public:
    void feed(const QByteArray &bytes);
    void feed(const char *bytes, qint64 size);
    // The next complete frame, if any.
    std::optional<Frame> next();
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    qint64 buffered() const { return m_buffer.size() - m_pos; }

private:
    QByteArray m_buffer;
    qint64 m_pos = 0;
    QString m_error;
};

// Discovery datagrams.
enum class DatagramKind { Query, Announce, Bye };

struct Announcement {
    DatagramKind kind = DatagramKind::Announce;
    QString manager;          // manager text
    QString id;               // the installation's id
    quint16 port = 0;         // TLS stream port
    QString fingerprint;      // SHA-256 of the certificate, hex
    QStringList profiles;     // app profile texts
    quint16 replyPort = 0;    // the sender's discovery port
};

QByteArray EncodeDatagram(const Announcement &a);
std::optional<Announcement> ParseDatagram(const QByteArray &bytes);

// The code both users compare: six digits from both certificates'
// fingerprints and both sides' nonces of this session, named by role, so
// both sides compute the same code. Each side's nonce was committed to
// before it saw the other's, so nobody in between can steer the code.
QString PairingCode(const QByteArray &clientFingerprint, const QByteArray &serverFingerprint,
                    const QByteArray &clientNonce, const QByteArray &serverNonce);

// A text from the network, bounded and without control characters; empty
// when it is not acceptable.
QString CleanText(const QJsonValue &value, int maxLength);

// Whether a description names something the receiver accepts: "Picture..."
// and "File..." are accepted, "Media..." is ignored, the rest refused.
enum class DescriptionKind { Picture, File, Media, Unknown };
DescriptionKind KindOfDescription(const QString &description);

} // namespace orvane::lan
