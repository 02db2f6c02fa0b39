/*
 * Carries one file of a known size between two paired computers over TLS 1.3, on a thread of its
 * own. DataTransfer::receive opens a listening socket on a port the system picks, and
 * DataTransfer::send connects to that port; both then start run(). run() connects or accepts, does
 * the handshake, checks the peer certificate's SHA-256 fingerprint and the ticket the sender
 * writes first, then streams exactly m_size bytes. It stores Done or Failed and calls the finished
 * callback on that thread. Every wait looks at m_abort and a deadline at least once per poll
 * interval, and fail() keeps the first error for errorString().
 */
#include "engines/lan/DataChannel.h"

#include <QIODevice>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstring>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#endif

namespace orvane::lan {

namespace {

// Each turn moves at most this much: the sender reads it from the device, and the receiver fills
// one BlockPipe block of this size.
constexpr qint64 kBlock = 1024 * 1024;   // bytes read from the file or the socket per turn
// This is how late an abort or a passed deadline can be noticed by any waiting loop in this file.
constexpr int kPollMs = 100;             // how often a waiting thread looks at the abort flag
// TLS records are at most 16 KB; the sender gathers them and hands the kernel
// this much per system call instead of one call per record.
constexpr int kWriteGather = 512 * 1024;

// Uses the steady clock, so the deadlines do not jump when the wall clock is changed.
qint64 NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reports only the oldest queued OpenSSL error, then clears the rest so a later call does not show
// stale ones. The result is empty when nothing was queued.
QString OpenSslError()
{
    const unsigned long code = ERR_get_error();
    if (!code)
        return QString();
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    return QString::fromLatin1(text);
}

// A BIO_ADDR for an address and port; null for an address of no family.
BIO_ADDR *MakeAddress(const QHostAddress &address, quint16 port)
{
    BIO_ADDR *out = BIO_ADDR_new();
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    // IPv4 is tried first, so any address Qt can give as IPv4 becomes AF_INET. The caller owns the
    // result and must free it with BIO_ADDR_free.
    bool made = false;
    if (isV4) {
        // BIO_ADDR_rawmake takes the address and the port in network byte order.
        const quint32 raw = htonl(v4);
        made = BIO_ADDR_rawmake(out, AF_INET, &raw, sizeof raw, htons(port));
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR raw = address.toIPv6Address();
        made = BIO_ADDR_rawmake(out, AF_INET6, raw.c, sizeof raw.c, htons(port));
    }
    if (!made) {
        BIO_ADDR_free(out);
        return nullptr;
    }
    return out;
}

QHostAddress AddressOf(const BIO_ADDR *address)
{
    // The first rawaddress call only asks for the length. Any length other than 4 or 16 gives a
    // null QHostAddress.
    unsigned char raw[16];
    size_t length = 0;
    if (!BIO_ADDR_rawaddress(address, nullptr, &length) || length > sizeof raw
        || !BIO_ADDR_rawaddress(address, raw, &length))
        return QHostAddress();
    if (length == 4) {
        quint32 v4;
        std::memcpy(&v4, raw, 4);
        return QHostAddress(ntohl(v4));
    }
    return length == 16 ? QHostAddress(raw) : QHostAddress();
}

bool SameHost(const QHostAddress &a, const QHostAddress &b)
{
    // With these flags, an IPv4 peer that a dual-stack socket reports as ::ffff:a.b.c.d still
    // matches, and so does loopback in either family.
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4 | QHostAddress::ConvertLocalHost);
}

QByteArray FingerprintOf(X509 *certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!certificate || !X509_digest(certificate, EVP_sha256(), digest, &length))
        return QByteArray();
    // A SHA-256 digest of 32 bytes becomes 64 hex characters. A missing certificate or a failed
    // digest gives an empty array.
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

void CloseSocket(int &socket)
{
    // Resetting to -1 lets the same socket be closed twice without harm; run() and the destructor
    // both close m_listenSocket.
    if (socket >= 0)
        BIO_closesocket(socket);
    socket = -1;
}

// Blocks passed from one thread to another, a few at a time: the producer
// fills free blocks, the consumer empties full ones and gives them back.
// Waiting sides look at the abort flag every poll interval.
class BlockPipe {
public:
    // Capacity is always kBlock; size counts the bytes actually filled.
    struct Block {
        std::unique_ptr<char[]> data{new char[kBlock]};
        qint64 size = 0;
    };

    // Only depth blocks ever exist. With the 3 that receiveBytes uses, at most 3 MB wait between
    // the reader and the writer, and the reader can never get further ahead.
    BlockPipe(int depth, const std::atomic<bool> &abort) : m_abort(abort)
    {
        for (int i = 0; i < depth; ++i)
            m_free.push_back(std::make_unique<Block>());
    }
    // A free block; null once cancelled or aborted.
    std::unique_ptr<Block> takeFree() { return take(m_free, false); }
    void pushFull(std::unique_ptr<Block> block) { put(m_full, std::move(block)); }
    // The next full block; null when closed and emptied, cancelled or aborted.
    std::unique_ptr<Block> takeFull() { return take(m_full, true); }
    void giveBack(std::unique_ptr<Block> block) { put(m_free, std::move(block)); }
    // No more full blocks will come.
    void close() { set(m_closed); }
    // Both sides stop now.
    void cancel() { set(m_cancelled); }

private:
    std::unique_ptr<Block> take(std::deque<std::unique_ptr<Block>> &from, bool consumer)
    {
        // Cancel and abort are checked before the queue, so blocks still queued are dropped once
        // either is set. After close, the consumer still drains the full blocks and gets null only
        // when none remain. The timed wait notices an abort that arrives without a notify.
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            if (m_cancelled || m_abort.load(std::memory_order_relaxed))
                return nullptr;
            if (!from.empty()) {
                std::unique_ptr<Block> block = std::move(from.front());
                from.pop_front();
                return block;
            }
            if (consumer && m_closed)
                return nullptr;
            m_changed.wait_for(lock, std::chrono::milliseconds(kPollMs));
        }
    }
    void put(std::deque<std::unique_ptr<Block>> &to, std::unique_ptr<Block> block)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            to.push_back(std::move(block));
        }
        m_changed.notify_all();
    }
    void set(bool &flag)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // The flag changes under the lock, so a waiter between its check and its wait cannot
            // miss the notify.
            flag = true;
        }
        m_changed.notify_all();
    }

    // Held by reference: the pipe must not outlive the transfer whose m_abort it watches.
    const std::atomic<bool> &m_abort;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Block>> m_free, m_full;
    bool m_closed = false, m_cancelled = false;
};

} // namespace

// ---------------------------------------------------------------------------

std::shared_ptr<ChannelContext> ChannelContext::create(const QByteArray &certificatePem, const QByteArray &keyPem,
                                                       QString *error)
{
    // Shared, so each DataTransfer keeps the SSL_CTX alive while its SSL objects use it.
    std::shared_ptr<ChannelContext> context(new ChannelContext);
    const auto failed = [&](const QString &what) {
        if (error)
            *error = what + ": " + OpenSslError();
        return nullptr;
    };
    context->m_ctx = SSL_CTX_new(TLS_method());
    if (!context->m_ctx)
        return failed(QStringLiteral("TLS is not available"));
    SSL_CTX *ctx = context->m_ctx;
    // Only TLS 1.3 is allowed, so only the ciphersuites list below applies.
    SSL_CTX_set_min_proto_version(ctx, TLS1_3_VERSION);
    // AES-128-GCM first: as strong as needed here and the fastest with AES
    // instructions; the others stay allowed.
    SSL_CTX_set_ciphersuites(ctx, "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256");
    // Read as much as has arrived per system call, not record by record.
    SSL_CTX_set_read_ahead(ctx, 1);
    // Works together with read-ahead: up to 256 KB of encrypted input is taken per read call.
    SSL_CTX_set_default_read_buffer_len(ctx, 256 * 1024);
    // Self-signed certificates: the handshake takes any certificate, and the
    // transfer goes on only when its fingerprint is the paired peer's.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, [](int, X509_STORE_CTX *) { return 1; });
    // With no session cache and no tickets, every connection makes a full handshake and presents
    // its certificate for the fingerprint check.
    SSL_CTX_set_session_cache_mode(ctx, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_num_tickets(ctx, 0);

    BIO *certBio = BIO_new_mem_buf(certificatePem.constData(), int(certificatePem.size()));
    X509 *certificate = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    BIO_free(certBio);
    BIO *keyBio = BIO_new_mem_buf(keyPem.constData(), int(keyPem.size()));
    EVP_PKEY *key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    // Each step runs only if the one before it succeeded. The key must also match the certificate.
    const bool ok = certificate && key && SSL_CTX_use_certificate(ctx, certificate) == 1
                    && SSL_CTX_use_PrivateKey(ctx, key) == 1 && SSL_CTX_check_private_key(ctx) == 1;
    // The context took its own references, so the local ones are freed on both paths; both free
    // calls accept null.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!ok)
        return failed(QStringLiteral("The certificate of this computer cannot be used"));
    return context;
}

ChannelContext::~ChannelContext()
{
    // SSL_CTX_free accepts null, which covers a create() that failed at SSL_CTX_new.
    SSL_CTX_free(m_ctx);
}

// ---------------------------------------------------------------------------

DataTransfer::DataTransfer(Role role, std::shared_ptr<ChannelContext> context, const QByteArray &peerFingerprint,
                           const QByteArray &ticket, QIODevice *device, qint64 size, const ChannelTimeouts &timeouts,
                           std::function<void()> finished)
    : m_role(role), m_context(std::move(context)), m_peerFingerprint(peerFingerprint), m_ticket(ticket),
      m_device(device), m_size(size), m_timeouts(timeouts), m_finished(std::move(finished))
{
}

DataTransfer::~DataTransfer()
{
    // Each loop of the thread checks m_abort at least every kPollMs, so the join ends soon after.
    // If receive() failed after listening, no thread exists and the close below is what releases
    // the socket.
    abort();
    if (m_thread.joinable())
        m_thread.join();
    CloseSocket(m_listenSocket);
}

std::unique_ptr<DataTransfer> DataTransfer::receive(std::shared_ptr<ChannelContext> context, const QHostAddress &address,
                                                    const QHostAddress &peer, const QByteArray &peerFingerprint,
                                                    const QByteArray &ticket, QIODevice *target, qint64 size,
                                                    const ChannelTimeouts &timeouts, std::function<void()> finished,
                                                    QString *error)
{
    std::unique_ptr<DataTransfer> t(new DataTransfer(Role::Receive, std::move(context), peerFingerprint, ticket, target,
                                                     size, timeouts, std::move(finished)));
    // address is the local one to listen on. peer is the only host whose connection
    // acceptConnection will keep.
    t->m_address = peer;
    BIO_ADDR *bind = MakeAddress(address, 0);
    const auto failed = [&](const QString &what) {
        if (bind)
            BIO_ADDR_free(bind);
        if (error)
            *error = what;
        return nullptr;
    };
    if (!bind)
        return failed(QStringLiteral("No address to receive on."));
    t->m_listenSocket = BIO_socket(BIO_ADDR_family(bind), SOCK_STREAM, IPPROTO_TCP, 0);
    if (t->m_listenSocket < 0 || !BIO_listen(t->m_listenSocket, bind, BIO_SOCK_NONBLOCK))
        return failed(QStringLiteral("Cannot listen for the transfer: %1").arg(OpenSslError()));
    BIO_ADDR_free(bind);
    bind = nullptr;
    BIO_ADDR *bound = BIO_ADDR_new();
    BIO_sock_info_u info;
    info.addr = bound;
    // Reads back the port the system chose for port 0; if it cannot be read, m_port stays 0 and
    // receive fails.
    if (BIO_sock_info(t->m_listenSocket, BIO_SOCK_INFO_ADDRESS, &info))
        t->m_port = ntohs(BIO_ADDR_rawport(bound));
    BIO_ADDR_free(bound);
    if (!t->m_port)
        return failed(QStringLiteral("Cannot listen for the transfer."));
    // The thread holds a raw pointer. The destructor joins it before the object goes, so the
    // object outlives the thread.
    t->m_thread = std::thread([raw = t.get()] { raw->run(); });
    return t;
}

std::unique_ptr<DataTransfer> DataTransfer::send(std::shared_ptr<ChannelContext> context, const QHostAddress &address,
                                                 quint16 port, const QByteArray &peerFingerprint,
                                                 const QByteArray &ticket, QIODevice *source, qint64 size,
                                                 const ChannelTimeouts &timeouts, std::function<void()> finished)
{
    std::unique_ptr<DataTransfer> t(new DataTransfer(Role::Send, std::move(context), peerFingerprint, ticket, source,
                                                     size, timeouts, std::move(finished)));
    t->m_address = address;
    t->m_port = port;
    t->m_thread = std::thread([raw = t.get()] { raw->run(); });
    return t;
}

QString DataTransfer::errorString() const
{
    std::lock_guard<std::mutex> lock(m_errorLock);
    return m_error;
}

bool DataTransfer::fail(const QString &message)
{
    std::lock_guard<std::mutex> lock(m_errorLock);
    // Only the first message is kept, so a later fail(QString()) does not overwrite the reason
    // io() gave. Once aborted, any message becomes the cancellation text.
    if (m_error.isEmpty())
        m_error = m_abort.load() ? QStringLiteral("The transfer was cancelled.") : message;
    return false;
}

// Waits until the socket can be read or written, at most one poll interval.
bool DataTransfer::waitSocket(bool forRead)
{
#ifdef _WIN32
    WSAPOLLFD p{SOCKET(m_socket), short(forRead ? POLLRDNORM : POLLWRNORM), 0};
    // Returns false only on a poll error. A timeout returns true, so callers loop back to check
    // abort and the deadline. On POSIX an interrupted poll also counts as true.
    return WSAPoll(&p, 1, kPollMs) >= 0;
#else
    pollfd p{m_socket, short(forRead ? POLLIN : POLLOUT), 0};
    return ::poll(&p, 1, kPollMs) >= 0 || errno == EINTR;
#endif
}

void DataTransfer::run()
{
    // The connect timeout covers both connecting and the handshake, ticket included. Only after
    // that does the idle timeout take over.
    m_deadline = NowMs() + m_timeouts.connectMs;
    bool ok = m_role == Role::Receive ? acceptConnection() : connectToReceiver();
    ok = ok && handshake();
    if (ok) {
        m_deadline = NowMs() + m_timeouts.idleMs;
        ok = m_role == Role::Receive ? receiveBytes() : sendBytes();
    }
    if (m_ssl) {
        // close_notify is sent only after a complete transfer. A failed one is just freed and its
        // socket closed.
        if (ok)
            SSL_shutdown(m_ssl); // close_notify; the socket closes right after
        SSL_free(m_ssl);
        m_ssl = nullptr;
    }
    CloseSocket(m_socket);
    CloseSocket(m_listenSocket);
    ERR_clear_error();
    // The state is stored before the callback, so finished() already sees Done or Failed.
    m_state.store(ok ? State::Done : State::Failed, std::memory_order_release);
    if (m_finished)
        m_finished();
}

bool DataTransfer::acceptConnection()
{
    for (;;) {
        if (m_abort.load(std::memory_order_relaxed))
            return fail(QString());
        BIO_ADDR *from = BIO_ADDR_new();
        // The socket is non-blocking, so a missing connection returns at once. The loop then polls
        // the listening socket for one interval.
        const int socket = BIO_accept_ex(m_listenSocket, from, BIO_SOCK_NONBLOCK);
        const QHostAddress address = socket >= 0 ? AddressOf(from) : QHostAddress();
        BIO_ADDR_free(from);
        if (socket >= 0) {
            m_socket = socket;
            // The listening socket closes on the first accepted connection, so no second one can
            // come in. A connection from a wrong host fails the transfer; it does not go on
            // waiting.
            CloseSocket(m_listenSocket);
            // Only the paired computer may bring the stream; anything else
            // ends it (the sender is told over the session).
            if (!SameHost(address, m_address))
                return fail(QStringLiteral("Another computer tried to take over the transfer."));
            return true;
        }
        // A retryable result only means no connection is pending yet.
        if (!BIO_sock_should_retry(socket))
            return fail(QStringLiteral("The transfer's connection failed: %1").arg(OpenSslError()));
        if (NowMs() > m_deadline)
            return fail(QStringLiteral("The other computer did not start the transfer in time."));
#ifdef _WIN32
        WSAPOLLFD p{SOCKET(m_listenSocket), POLLRDNORM, 0};
        WSAPoll(&p, 1, kPollMs);
#else
        pollfd p{m_listenSocket, POLLIN, 0};
        ::poll(&p, 1, kPollMs);
#endif
    }
}

bool DataTransfer::connectToReceiver()
{
    BIO_ADDR *to = MakeAddress(m_address, m_port);
    if (!to)
        return fail(QStringLiteral("The other computer's address is not usable."));
    m_socket = BIO_socket(BIO_ADDR_family(to), SOCK_STREAM, IPPROTO_TCP, 0);
    // Non-blocking connect: it usually reports in progress. Completion is seen as writability, and
    // then BIO_sock_error tells success from refusal.
    bool started = m_socket >= 0 && BIO_socket_nbio(m_socket, 1);
    bool connected = started && BIO_connect(m_socket, to, BIO_SOCK_NODELAY);
    BIO_ADDR_free(to);
    if (!started)
        return fail(QStringLiteral("The transfer's connection failed: %1").arg(OpenSslError()));
    // Called with -1, it judges the last socket error; only an in-progress connect goes on to the
    // loop.
    if (!connected && !BIO_sock_should_retry(-1))
        return fail(QStringLiteral("The other computer refused the transfer's connection."));
    while (!connected) {
        if (m_abort.load(std::memory_order_relaxed))
            return fail(QString());
        if (NowMs() > m_deadline)
            return fail(QStringLiteral("The other computer did not answer in time."));
#ifdef _WIN32
        WSAPOLLFD p{SOCKET(m_socket), POLLWRNORM, 0};
        const int ready = WSAPoll(&p, 1, kPollMs);
#else
        pollfd p{m_socket, POLLOUT, 0};
        const int ready = ::poll(&p, 1, kPollMs);
#endif
        if (ready > 0) {
            if (BIO_sock_error(m_socket) != 0)
                return fail(QStringLiteral("The other computer refused the transfer's connection."));
            connected = true;
        }
    }
    ERR_clear_error();
    return true;
}

// Runs one OpenSSL call until it completes, waiting on the socket while it
// wants to read or write; gives up on abort, on the deadline (the handshake's,
// or the idle time once bytes flow) and on any other error.
template <typename Call>
bool DataTransfer::io(Call call, bool handshaking, const char *what)
{
    for (;;) {
        if (m_abort.load(std::memory_order_relaxed))
            return fail(QString());
        // The queue is cleared first, so SSL_get_error and ERR_peek_error judge only this call.
        ERR_clear_error();
        const int result = call();
        if (result > 0) {
            // Each success during the transfer pushes the idle deadline forward. During the
            // handshake the connect deadline stays fixed.
            if (!handshaking)
                m_deadline = NowMs() + m_timeouts.idleMs;
            return true;
        }
        const int error = SSL_get_error(m_ssl, result);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
            // A clean close_notify, or an EOF with no error queued or flagged as unexpected, is
            // reported as the peer closing early, not as a TLS failure.
            if (error == SSL_ERROR_ZERO_RETURN || (error == SSL_ERROR_SYSCALL && ERR_peek_error() == 0)
                || ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING)
                return fail(QStringLiteral("The other computer closed the transfer early."));
            const QString detail = OpenSslError();
            return fail(QStringLiteral("The transfer failed while %1%2").arg(QLatin1String(what),
                                                                               detail.isEmpty() ? QStringLiteral(".") : ": " + detail));
        }
        if (NowMs() > m_deadline)
            return fail(handshaking ? QStringLiteral("The other computer did not answer in time.")
                                    : QStringLiteral("The transfer stalled and was stopped."));
        // OpenSSL may want to write during a read or read during a write, so the wait follows what
        // it asked for.
        waitSocket(error == SSL_ERROR_WANT_READ);
    }
}

bool DataTransfer::handshake()
{
    m_ssl = SSL_new(m_context->get());
    if (!m_ssl)
        return fail(QStringLiteral("TLS is not available: %1").arg(OpenSslError()));
    // Reads go straight to the socket. Writes pass through a kWriteGather buffer chained onto a
    // second socket BIO, so SSL_write output stays gathered until flush(). BIO_NOCLOSE leaves
    // closing the socket to CloseSocket.
    BIO *in = BIO_new_socket(m_socket, BIO_NOCLOSE);
    BIO *out = BIO_new(BIO_f_buffer());
    if (!in || !out || !BIO_set_write_buffer_size(out, kWriteGather)) {
        BIO_free(in);
        BIO_free(out);
        return fail(QStringLiteral("TLS is not available: %1").arg(OpenSslError()));
    }
    BIO_push(out, BIO_new_socket(m_socket, BIO_NOCLOSE));
    // The SSL object now owns both BIO chains, and SSL_free releases them.
    SSL_set_bio(m_ssl, in, out);
    const bool server = m_role == Role::Receive;
    if (!io([&] { return server ? SSL_accept(m_ssl) : SSL_connect(m_ssl); }, true, "agreeing on the encryption"))
        return false;
    // The other end must be the paired computer.
    if (FingerprintOf(SSL_get0_peer_certificate(m_ssl)) != m_peerFingerprint)
        return fail(QStringLiteral("The transfer came with another computer's certificate and was refused."));
    if (server) {
        char ticket[kTicketSize];
        size_t have = 0;
        // The ticket may arrive in several records, so reads repeat until all kTicketSize bytes
        // are in. handshaking is true, so the connect deadline still bounds this.
        while (have < sizeof ticket) {
            size_t n = 0;
            if (!io([&] { return SSL_read_ex(m_ssl, ticket + have, sizeof ticket - have, &n); }, true, "receiving"))
                return false;
            have += n;
        }
        // The length is checked first. CRYPTO_memcmp takes the same time wherever the bytes
        // differ.
        if (m_ticket.size() != kTicketSize || CRYPTO_memcmp(ticket, m_ticket.constData(), kTicketSize) != 0)
            return fail(QStringLiteral("The transfer's connection did not belong to it and was refused."));
    } else {
        size_t n = 0;
        // The ticket sits in the write buffer until flush hands it to the kernel.
        if (!io([&] { return SSL_write_ex(m_ssl, m_ticket.constData(), size_t(m_ticket.size()), &n); }, true, "sending")
            || !flush(true))
            return false;
    }
    return true;
}

// Hands what the write buffer gathered to the kernel.
bool DataTransfer::flush(bool handshaking)
{
    BIO *out = SSL_get_wbio(m_ssl);
    for (;;) {
        if (m_abort.load(std::memory_order_relaxed))
            return fail(QString());
        // A positive result means the whole buffer reached the kernel. A retryable failure waits
        // for the socket to become writable.
        if (BIO_flush(out) > 0)
            return true;
        if (!BIO_should_retry(out))
            return fail(QStringLiteral("The other computer closed the transfer early."));
        if (NowMs() > m_deadline)
            return fail(handshaking ? QStringLiteral("The other computer did not answer in time.")
                                    : QStringLiteral("The transfer stalled and was stopped."));
        waitSocket(false);
    }
}

// The receiving thread decrypts while a second thread writes the blocks to
// the file: on two cores the two halves of the work overlap.
bool DataTransfer::receiveBytes()
{
    // Three blocks: one being decrypted, one being written and one queued between them.
    BlockPipe pipe(3, m_abort);
    QString writeError;
    // Only the writer sets writeError, just before cancelling the pipe. It is read only after the
    // join.
    std::thread writer([&] {
        while (std::unique_ptr<BlockPipe::Block> block = pipe.takeFull()) {
            for (qint64 written = 0; written < block->size;) {
                const qint64 n = m_device->write(block->data.get() + written, block->size - written);
                if (n <= 0) {
                    writeError = QStringLiteral("The received file cannot be written: %1").arg(m_device->errorString());
                    pipe.cancel();
                    return;
                }
                written += n;
            }
            // Progress counts bytes already written to the device, not bytes merely decrypted.
            m_transferred.fetch_add(block->size, std::memory_order_relaxed);
            pipe.giveBack(std::move(block));
        }
    });
    bool ok = true;
    qint64 remaining = m_size;
    while (ok && remaining > 0) {
        std::unique_ptr<BlockPipe::Block> block = pipe.takeFree();
        if (!block) {
            ok = false; // the writer failed, or the transfer was cancelled
            break;
        }
        // Take what has arrived, up to a block, then hand it to the writer.
        char *data = block->data.get();
        qint64 fill = 0;
        // Never asks for more than remains, so the stream ends exactly at m_size.
        const qint64 want = std::min(kBlock, remaining);
        while (ok && fill < want) {
            size_t n = 0;
            ERR_clear_error();
            const int result = SSL_read_ex(m_ssl, data + fill, size_t(want - fill), &n);
            if (result > 0) {
                fill += qint64(n);
                continue;
            }
            // A partly filled block is handed on once nothing more is ready. For example, if 300
            // KB have arrived and the next read wants more input, a 300 KB block goes to the
            // writer and does not wait for a full megabyte.
            if (fill > 0 && SSL_get_error(m_ssl, result) == SSL_ERROR_WANT_READ)
                break;
            // Reached with an empty block or on a real error: io() repeats the read, waiting and
            // checking abort and the idle deadline, or fails with the reason.
            ok = io([&] { return SSL_read_ex(m_ssl, data + fill, size_t(want - fill), &n); }, false, "receiving");
            fill += qint64(n);
        }
        if (!ok)
            break;
        block->size = fill;
        remaining -= fill;
        pipe.pushFull(std::move(block));
        // Every block handed on pushes the idle deadline forward as well.
        m_deadline = NowMs() + m_timeouts.idleMs;
    }
    // close() lets the writer store the queued blocks and end. cancel() makes it drop them and
    // stop.
    if (ok)
        pipe.close(); // the writer stores what is left, then ends
    else
        pipe.cancel();
    writer.join();
    if (!writeError.isEmpty())
        return fail(writeError);
    // io() or the abort already recorded the reason, so this empty message changes nothing.
    if (!ok)
        return fail(QString()); // io() said why; otherwise cancelled
    return true;
}

bool DataTransfer::sendBytes()
{
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    qint64 remaining = m_size;
    while (remaining > 0) {
        // A device that ends before m_size counts as a failure; n is never above the remaining
        // count.
        const qint64 n = m_device->read(buffer.get(), std::min(kBlock, remaining));
        if (n <= 0)
            return fail(QStringLiteral("The file to send could not be read."));
        size_t written = 0;
        // Each block is flushed right after its write. Without the flush the last partial buffer
        // would never leave, and progress counts only bytes handed to the kernel.
        if (!io([&] { return SSL_write_ex(m_ssl, buffer.get(), size_t(n), &written); }, false, "sending") || !flush(false))
            return false;
        remaining -= n;
        m_transferred.fetch_add(n, std::memory_order_relaxed);
    }
    return true;
}

} // namespace orvane::lan
