// libFuzzer target for the receiving end of a stream's data connection
// (engines/lan/DataChannel): a peer on loopback connects and sends what the
// input holds. The first byte says how the peer talks: raw bytes without TLS,
// TLS with the paired computer's certificate, or TLS with another one, and
// whether it closes with a TLS close_notify; the next two bytes are the size
// the stream was agreed on (big-endian); the rest is what the peer sends
// (the 32-byte ticket, then the stream's bytes).
//
// What must hold: the transfer ends within its time-outs, with a reason when
// it fails; it succeeds exactly when the paired peer proved the ticket and
// sent at least the agreed size, and then the file holds those bytes.
#include "engines/lan/DataChannel.h"
#include "engines/lan/LanIdentity.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <thread>

using namespace orvane::lan;

namespace {

struct Side {
    Identity identity;
    std::shared_ptr<ChannelContext> context;
};

Side makeSide()
{
    static QTemporaryDir folders;
    static int made = 0;
    const IdentityResult id = LoadOrCreateIdentity(folders.filePath(QString::number(made++)));
    if (!id.ok)
        abort();
    Side side{id.identity, ChannelContext::create(id.identity.certificate.toPem(), id.identity.key.toPem(), nullptr)};
    if (!side.context)
        abort();
    return side;
}

const QByteArray kTicket = QByteArray("fuzzing ticket of thirty-two by.");

// The peer's side, on the fuzzer's thread with blocking calls bounded by
// socket time-outs.
void talk(quint16 port, SSL_CTX *tls, const QByteArray &payload, bool closeNotify)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        abort();
    timeval limit{5, 0};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const int noDelay = 1; // as the program's sender: no waiting for acknowledgements
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0) {
        if (!tls) {
            (void)!::send(s, payload.constData(), size_t(payload.size()), MSG_NOSIGNAL);
        } else {
            SSL *ssl = SSL_new(tls);
            SSL_set_fd(ssl, s);
            if (SSL_connect(ssl) == 1) {
                size_t written = 0;
                if (!payload.isEmpty())
                    SSL_write_ex(ssl, payload.constData(), size_t(payload.size()), &written);
                if (closeNotify)
                    SSL_shutdown(ssl);
            }
            SSL_free(ssl);
        }
    }
    ::close(s);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // As in the program, where Qt's sockets have it ignored: a write to a
    // connection the other end closed fails instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Side receiver = makeSide(), paired = makeSide(), stranger = makeSide();
    if (size < 3)
        return 0;
    const int mode = data[0] % 3; // 0 raw, 1 paired, 2 another certificate
    const bool closeNotify = data[0] & 4;
    const qint64 agreed = qint64(data[1]) << 8 | data[2];
    const QByteArray payload(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ChannelTimeouts timeouts;
    // Short, yet long enough for a peer that a loaded machine leaves waiting.
    timeouts.connectMs = 5000;
    timeouts.idleMs = 3000;
    QString error;
    std::unique_ptr<DataTransfer> transfer =
        DataTransfer::receive(receiver.context, QHostAddress(QHostAddress::LocalHost),
                              QHostAddress(QHostAddress::LocalHost), paired.identity.fingerprint, kTicket, &file,
                              agreed, timeouts, {}, &error);
    if (!transfer)
        abort(); // loopback is always there to listen on
    talk(transfer->port(), mode == 0 ? nullptr : (mode == 1 ? paired : stranger).context->get(), payload, closeNotify);

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (transfer->state() == DataTransfer::State::Running) {
        if (std::chrono::steady_clock::now() > until)
            abort(); // past every time-out
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool proved = mode == 1 && payload.startsWith(kTicket) && payload.size() - kTicket.size() >= agreed;
    if (transfer->state() == DataTransfer::State::Done) {
        if (!proved || file.data() != payload.mid(kTicket.size(), agreed) || transfer->transferred() != agreed)
            abort();
    } else {
        if (proved || transfer->errorString().isEmpty() || transfer->transferred() > agreed)
            abort();
    }
    return 0;
}
