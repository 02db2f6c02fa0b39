/*
 * Encodes and decodes the control frames of the session connection and the discovery datagrams,
 * and derives the pairing values. A control frame is a 4-byte big-endian length that counts the
 * type byte and payload, then the type byte, then a compact JSON object. FrameParser collects
 * bytes through feed, and next returns one whole frame at a time, or sets m_error on a bad one. A
 * datagram is a text prefix followed by a JSON object that ParseDatagram checks field by field.
 */
#include "engines/lan/LanProtocol.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <algorithm>

namespace orvane::lan {

namespace {

const QByteArray kDatagramMagic = QByteArrayLiteral("ORVLAN1 ");

// The length field counts the type byte too: a 10-byte payload gives length 11 and a 15-byte
// frame.
void PutHeader(QByteArray &out, qint64 length, FrameType type)
{
    char header[5];
    qToBigEndian(quint32(length + 1), header);
    header[4] = char(type);
    out.append(header, 5);
}

} // namespace

QByteArray EncodeControl(FrameType type, const QJsonObject &object)
{
    const QByteArray payload = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray out;
    out.reserve(payload.size() + 5);
    PutHeader(out, payload.size(), type);
    out.append(payload);
    return out;
}

void FrameParser::feed(const QByteArray &bytes)
{
    feed(bytes.constData(), bytes.size());
}

void FrameParser::feed(const char *bytes, qint64 size)
{
    // Input after a failure, and empty input, is dropped.
    if (failed() || size <= 0)
        return;
    // Drop what was consumed before the buffer grows.
    if (m_pos > 0 && (m_pos >= m_buffer.size() / 2 || m_pos > 4 * 1024 * 1024)) {
        // For example, with 60 of 100 bytes consumed, those 60 are dropped before appending;
        // compacting only past half the buffer or 4 MiB keeps the copying cheap.
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    m_buffer.append(bytes, size);
}

std::optional<Frame> FrameParser::next()
{
    // Fewer than 5 bytes is not an error: the header is not complete yet.
    if (failed() || m_buffer.size() - m_pos < 5)
        return std::nullopt;
    const char *at = m_buffer.constData() + m_pos;
    const quint32 length = qFromBigEndian<quint32>(at);
    const quint8 rawType = quint8(at[4]);
    // Accepted types are two unbroken ranges of FrameType; any value outside them, including those
    // between the ranges, ends parsing.
    const bool known = (rawType >= quint8(FrameType::Hello) && rawType <= quint8(FrameType::StreamBegin))
                       || (rawType >= quint8(FrameType::StreamRefused) && rawType <= quint8(FrameType::Proof));
    if (!known) {
        m_error = QString("unknown frame type %1").arg(rawType);
        return std::nullopt;
    }
    const FrameType type = FrameType(rawType);
    // Type and length are judged from the header alone, so an oversized frame fails before its
    // bytes arrive. Length 0 is invalid because it must count the type byte.
    if (length < 1 || qint64(length) - 1 > kMaxControlPayload) {
        m_error = QString("frame of %1 bytes is over the limit").arg(length);
        return std::nullopt;
    }
    const qint64 payloadSize = qint64(length) - 1;
    // A whole frame is the 4 length bytes plus length bytes of type and payload.
    if (m_buffer.size() - m_pos < 4 + qint64(length))
        return std::nullopt;
    const char *payload = at + 5;
    Frame frame;
    frame.type = type;
    QJsonParseError error;
    // The JSON is read in place from the buffer. On failure m_pos does not move, so the frame is
    // not consumed.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(payload, payloadSize), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        m_error = "malformed control frame";
        return std::nullopt;
    }
    frame.object = doc.object();
    m_pos += 4 + qint64(length);
    // A fully consumed buffer is emptied instead of waiting for the next compaction.
    if (m_pos == m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
    }
    return frame;
}

QString ProfileUserName(const QString &profileText)
{
    const QString prefix = kProfilePrefix + QLatin1Char(':');
    if (!profileText.startsWith(prefix))
        return QString();
    // Takes the text after the prefix and colon and drops a final all-digit word. For example,
    // kProfilePrefix followed by ": alice 2" gives "alice", and by ": 42" gives an empty name.
    QString user = profileText.mid(prefix.size()).trimmed();
    const qsizetype blank = user.lastIndexOf(QLatin1Char(' '));
    const QString last = blank < 0 ? user : user.mid(blank + 1);
    if (!last.isEmpty() && std::all_of(last.cbegin(), last.cend(), [](QChar c) { return c.isDigit(); }))
        user = blank < 0 ? QString() : user.left(blank).trimmed();
    return user;
}

// An empty result also stands for rejection: non-string values, text over maxLength and text with
// a control character.
QString CleanText(const QJsonValue &value, int maxLength)
{
    if (!value.isString())
        return QString();
    const QString text = value.toString();
    if (text.size() > maxLength)
        return QString();
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    }
    return text;
}

QByteArray EncodeDatagram(const Announcement &a)
{
    QJsonObject o;
    // Every kind other than Query and Bye is encoded as announce.
    o["kind"] = a.kind == DatagramKind::Query ? "query" : a.kind == DatagramKind::Bye ? "bye" : "announce";
    o["version"] = kDatagramVersion;
    o["manager"] = a.manager;
    o["id"] = a.id;
    o["port"] = int(a.port);
    o["fingerprint"] = a.fingerprint;
    o["replyPort"] = int(a.replyPort);
    o["profiles"] = QJsonArray::fromStringList(a.profiles);
    return kDatagramMagic + QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Announcement> ParseDatagram(const QByteArray &bytes)
{
    // The size and prefix are checked before any JSON is parsed.
    if (bytes.size() > kMaxDatagram || !bytes.startsWith(kDatagramMagic))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.mid(kDatagramMagic.size()), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    // The version must match exactly; a missing one reads as -1 and is rejected.
    if (o.value("version").toInt(-1) != kDatagramVersion)
        return std::nullopt;
    Announcement a;
    const QString kind = o.value("kind").toString();
    if (kind == "query")
        a.kind = DatagramKind::Query;
    else if (kind == "announce")
        a.kind = DatagramKind::Announce;
    else if (kind == "bye")
        a.kind = DatagramKind::Bye;
    else
        return std::nullopt;
    a.manager = CleanText(o.value("manager"), kMaxTextLength);
    a.id = CleanText(o.value("id"), 64);
    a.fingerprint = CleanText(o.value("fingerprint"), 128);
    const int port = o.value("port").toInt(-1);
    const int replyPort = o.value("replyPort").toInt(-1);
    // Only the id is required, so manager and fingerprint may be empty. Port 0 is allowed, but the
    // reply port must be 1 to 65535.
    if (a.id.isEmpty() || port < 0 || port > 65535 || replyPort < 1 || replyPort > 65535)
        return std::nullopt;
    a.port = quint16(port);
    a.replyPort = quint16(replyPort);
    const QJsonArray profiles = o.value("profiles").toArray();
    // Too many profiles rejects the whole datagram; single bad entries are only left out.
    if (profiles.size() > kMaxProfiles)
        return std::nullopt;
    for (const QJsonValue &p : profiles) {
        const QString text = CleanText(p, kMaxTextLength);
        if (!text.isEmpty())
            a.profiles << text;
    }
    return a;
}

QByteArray NonceCommitment(const QByteArray &nonce)
{
    // The label keeps this hash apart from others made over the same nonce.
    return QCryptographicHash::hash("orvane nonce commitment\n" + nonce, QCryptographicHash::Sha256);
}

QString PairingCode(const QByteArray &clientFingerprint, const QByteArray &serverFingerprint,
                    const QByteArray &clientNonce, const QByteArray &serverNonce)
{
    // Both fingerprints carry role labels and both nonces enter as hex, so the code depends on who
    // is client and on both sides' nonces.
    const QByteArray digest = QCryptographicHash::hash("orvane pairing code 3\nclient " + clientFingerprint + "\nserver "
                                                           + serverFingerprint + "\n" + clientNonce.toHex() + "\n"
                                                           + serverNonce.toHex(),
                                                       QCryptographicHash::Sha256);
    // The first 8 digest bytes, read big-endian, are reduced modulo 1000000 and zero-padded to six
    // digits; a value ending in 004217 gives "004217".
    const quint64 value = qFromBigEndian<quint64>(digest.constData());
    return QString("%1").arg(value % 1000000, 6, 10, QChar('0'));
}

DescriptionKind KindOfDescription(const QString &description)
{
    // Matching is by prefix and case-sensitive; anything else is Unknown.
    if (description.startsWith(QStringLiteral("Media")))
        return DescriptionKind::Media;
    if (description.startsWith(QStringLiteral("Picture")))
        return DescriptionKind::Picture;
    if (description.startsWith(QStringLiteral("File")))
        return DescriptionKind::File;
    return DescriptionKind::Unknown;
}

} // namespace orvane::lan
