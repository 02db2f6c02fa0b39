#pragma once
// Unpacks a gzip or deflate answer as it arrives, within a size limit. Qt's
// own unpacking cannot be bounded by the caller (a small compressed answer
// can expand to gigabytes), so the client asks for compressed answers
// itself and unpacks them here.
#include <QByteArray>

#include <memory>

namespace orvane::net {

class Unpacker {
public:
    enum class Result {
        Ok,
        Damaged,  // not valid compressed data, or cut short
        TooLarge, // unpacked, more than the limit
        Bomb,     // expands far beyond any real answer's ratio
    };

    // For a Content-Encoding value; active() is false for an answer that is
    // not compressed (or in an encoding this class does not unpack).
    explicit Unpacker(const QByteArray &contentEncoding, qint64 limit);
    ~Unpacker();
    Unpacker(const Unpacker &) = delete;
    Unpacker &operator=(const Unpacker &) = delete;

    bool active() const;
    // Appends what `in` unpacks to, to *out; stops at the first problem.
    Result feed(const QByteArray &in, QByteArray *out);
    // At the end of the answer: whether the compressed data was complete.
    Result finish() const;
    qint64 unpackedBytes() const { return m_out; }

    // More than this many bytes unpacked at more than kBombRatio times the
    // compressed size is no real answer.
    static constexpr qint64 kBombCheckBytes = qint64(10) << 20;
    static constexpr int kBombRatio = 40;

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    qint64 m_limit;
    qint64 m_in = 0, m_out = 0;
    bool m_deflate = false, m_triedRaw = false, m_ended = false, m_failed = false;
};

} // namespace orvane::net
