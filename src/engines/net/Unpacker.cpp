/*
 * Inflates gzip or deflate bodies piece by piece through zlib, counting bytes in and out so it can
 * stop at a size limit or at an implausible expansion ratio. The constructor picks the framing
 * from the Content-Encoding value. feed() is called for each piece that arrives and finish() once
 * at the end. After the first failure, every later call reports Damaged.
 */
#include "engines/net/Unpacker.h"

#include <zlib.h>

namespace orvane::net {

struct Unpacker::Stream {
    z_stream z{};
    bool open = false;
    bool init(int windowBits)
    {
        // Initialising again ends the earlier zlib state first, so its memory is released.
        if (open)
            inflateEnd(&z);
        z = z_stream{};
        open = inflateInit2(&z, windowBits) == Z_OK;
        return open;
    }
    ~Stream()
    {
        if (open)
            inflateEnd(&z);
    }
};

Unpacker::Unpacker(const QByteArray &contentEncoding, qint64 limit) : m_limit(limit)
{
    const QByteArray e = contentEncoding.trimmed().toLower();
    if (e != "gzip" && e != "x-gzip" && e != "deflate")
        return;
    m_deflate = e == "deflate";
    m_stream = std::make_unique<Stream>();
    // 15 + 32: zlib or gzip framing, told apart by the first bytes.
    if (!m_stream->init(15 + 32))
        m_failed = true;
}

Unpacker::~Unpacker() = default;

bool Unpacker::active() const { return m_stream != nullptr; }

Unpacker::Result Unpacker::feed(const QByteArray &in, QByteArray *out)
{
    if (m_failed)
        return Result::Damaged;
    qsizetype done = 0;
    char buffer[64 * 1024];
    for (;;) {
        if (m_ended) {
            // Another gzip member may follow the first; anything else is left over.
            if (done >= in.size() || m_deflate || quint8(in.at(done)) != 0x1f)
                return Result::Ok;
            inflateReset(&m_stream->z);
            m_ended = false;
        }
        z_stream &z = m_stream->z;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData() + done));
        // avail_in is a 32-bit count, so at most 1 GiB is offered per round, and the loop offers
        // the rest in the next round.
        z.avail_in = uInt(qMin<qsizetype>(in.size() - done, 1 << 30));
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        const uInt before = z.avail_in;
        const int ret = inflate(&z, Z_NO_FLUSH);
        const qint64 produced = qint64(sizeof buffer - z.avail_out);
        const qint64 consumed = qint64(before - z.avail_in);
        // Raw deflate is tried only once, and only before any byte was taken or produced, so the
        // same input is fed again from its start.
        if (ret == Z_DATA_ERROR && m_deflate && !m_triedRaw && m_in == 0 && m_out == 0) {
            // "deflate" sent without its zlib framing, as some servers do.
            m_triedRaw = true;
            if (!m_stream->init(-15)) {
                m_failed = true;
                return Result::Damaged;
            }
            continue;
        }
        // Z_BUF_ERROR only means no progress was possible this round; it is not a failure.
        if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR) {
            m_failed = true;
            return Result::Damaged;
        }
        done += consumed;
        m_in += consumed;
        m_out += produced;
        // Both checks come before the append, so bytes past the limit never reach *out.
        if (m_out > m_limit) {
            m_failed = true;
            return Result::TooLarge;
        }
        // Example: 10.5 MiB unpacked from 100000 input bytes is more than 40 × 100000, so it gives
        // Bomb. From 300000 input bytes it passes.
        if (m_out > kBombCheckBytes && m_out > m_in * kBombRatio) {
            m_failed = true;
            return Result::Bomb;
        }
        out->append(buffer, produced);
        if (ret == Z_STREAM_END)
            m_ended = true;
        // All taken and nothing more waiting inside zlib, or no progress.
        else if ((done >= in.size() && produced < qint64(sizeof buffer)) || (consumed == 0 && produced == 0))
            break;
    }
    return Result::Ok;
}

Unpacker::Result Unpacker::finish() const
{
    if (m_failed)
        return Result::Damaged;
    // An answer without a body (HEAD, 204, 304) has nothing to unpack.
    if (m_in == 0 && m_out == 0)
        return Result::Ok;
    return m_ended ? Result::Ok : Result::Damaged;
}

} // namespace orvane::net
