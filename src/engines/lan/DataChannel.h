#pragma once
// The bytes of one stream between two copies of the program, on a TLS
// connection of their own outside Qt's event loop.
//
// The session (TetherEngine) agrees on a stream over its control connection:
// description, size, a one-time ticket and the port the receiver listens on.
// A thread on each side then moves the bytes with OpenSSL in large blocks,
// straight between the file and the socket: no event-loop turns and no
// intermediate buffers per block, which is what makes large packages travel
// at the speed of the cipher rather than of the event loop.
//
// Both ends present their installation's certificate (TLS 1.3, client
// certificates required) and check that the other end's certificate is the
// one of the paired peer; the receiver then checks the ticket, so a data
// connection carries only the stream it was opened for. Time-outs: the
// receiver waits a limited time for the connection and the handshake, and
// either side gives up when no byte moves for the idle time.
//
// No widgets and no Qt event loop: the owner polls transferred() and learns
// of the end through the callback given at start, which runs on the
// transfer's thread.
#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QIODevice;
typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace orvane::lan {

inline constexpr int kTicketSize = 32;

// This installation's TLS side for data connections: its certificate and
// key, TLS 1.3 only, the peer's certificate always requested (and judged by
// its fingerprint after the handshake). Made once per engine; SSL_CTX is
// safe to share between the transfers' threads.
class ChannelContext {
public:
    static std::shared_ptr<ChannelContext> create(const QByteArray &certificatePem, const QByteArray &keyPem,
                                                  QString *error);
    ~ChannelContext();
    ChannelContext(const ChannelContext &) = delete;
    ChannelContext &operator=(const ChannelContext &) = delete;
    SSL_CTX *get() const { return m_ctx; }

private:
    ChannelContext() = default;
    SSL_CTX *m_ctx = nullptr;
};

struct ChannelTimeouts {
    int connectMs = 10000;   // connection and handshake
    int idleMs = 30000;      // no byte moved
};

class DataTransfer {
public:
    enum class State { Running, Done, Failed };

    ~DataTransfer(); // aborts a running transfer and waits for its thread
    DataTransfer(const DataTransfer &) = delete;
    DataTransfer &operator=(const DataTransfer &) = delete;

    // Receiving side: listens on `address` (port chosen by the system) before
    // returning, so that the port can be told to the sender at once; accepts
    // one connection from `peer` and writes `size` bytes into `target`
    // (open for writing; the caller keeps it and does not touch it until the
    // transfer has ended). Null with *error set when it cannot listen.
    static std::unique_ptr<DataTransfer> receive(std::shared_ptr<ChannelContext> context, const QHostAddress &address,
                                                 const QHostAddress &peer, const QByteArray &peerFingerprint,
                                                 const QByteArray &ticket, QIODevice *target, qint64 size,
                                                 const ChannelTimeouts &timeouts, std::function<void()> finished,
                                                 QString *error);

    // Sending side: connects to the receiver, proves the ticket and writes
    // `size` bytes read from `source` (open for reading; kept by the caller
    // and not touched until the transfer has ended).
    static std::unique_ptr<DataTransfer> send(std::shared_ptr<ChannelContext> context, const QHostAddress &address,
                                              quint16 port, const QByteArray &peerFingerprint, const QByteArray &ticket,
                                              QIODevice *source, qint64 size, const ChannelTimeouts &timeouts,
                                              std::function<void()> finished);

    quint16 port() const { return m_port; }
    qint64 transferred() const { return m_transferred.load(std::memory_order_relaxed); }
    State state() const { return m_state.load(std::memory_order_acquire); }
    // Why it failed; valid once state() is Failed.
    QString errorString() const;
    // Stops the transfer soon (the thread notices within a tenth of a second).
    void abort() { m_abort.store(true, std::memory_order_relaxed); }

private:
    enum class Role { Send, Receive };
    DataTransfer(Role role, std::shared_ptr<ChannelContext> context, const QByteArray &peerFingerprint,
                 const QByteArray &ticket, QIODevice *device, qint64 size, const ChannelTimeouts &timeouts,
                 std::function<void()> finished);
    void run();
    bool acceptConnection();
    bool connectToReceiver();
    bool handshake();
    bool receiveBytes();
    bool sendBytes();
    bool flush(bool handshaking);
    template <typename Call>
    bool io(Call call, bool handshaking, const char *what);
    bool fail(const QString &message);
    bool waitSocket(bool forRead);

    Role m_role;
    std::shared_ptr<ChannelContext> m_context;
    QByteArray m_peerFingerprint;
    QByteArray m_ticket;
    QIODevice *m_device;
    qint64 m_size;
    ChannelTimeouts m_timeouts;
    std::function<void()> m_finished;

    int m_listenSocket = -1;
    QHostAddress m_address;   // sender: the receiver's; receiver: the expected peer
    quint16 m_port = 0;
    int m_socket = -1;
    SSL *m_ssl = nullptr;
    qint64 m_deadline = 0;    // milliseconds of a steady clock

    std::atomic<qint64> m_transferred{0};
    std::atomic<State> m_state{State::Running};
    std::atomic<bool> m_abort{false};
    mutable std::mutex m_errorLock;
    QString m_error;
    std::thread m_thread;
};

} // namespace orvane::lan
