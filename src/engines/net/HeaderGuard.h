#pragma once
// A SOCKS5 relay on 127.0.0.1 that one request of the HTTP client runs
// through, in the client's own thread, to bound the header of the answer.
//
// Qt's HTTP code shows nothing of an answer until its header is complete,
// and reads a header that never ends into memory without bound (a hostile
// server can make it grow by tens of megabytes a second). The relay sees the
// server's bytes before Qt does:
// - over plain http it reads the header block itself and reports a block
//   larger than the limit at once;
// - over TLS it cannot read it, so it passes at most the limit plus what a
//   handshake takes before Qt has the header, then holds the rest back; if Qt
//   still has no complete header shortly after, the header was too large.
// Once the client says the header is complete (headerComplete()), the
// answer flows on as fast as the client takes it (consumed()), so a fast
// server costs no memory.
#include <QAbstractSocket>
#include <QNetworkProxy>
#include <QString>

#include <functional>
#include <memory>

namespace orvane::net {

class HeaderGuard {
public:
    // The request's server (the only place the relay leads to); tls: the
    // connection will carry TLS (the answer's header is not readable).
    HeaderGuard(const QString &host, quint16 port, bool tls, qint64 headerLimit);
    ~HeaderGuard();
    HeaderGuard(const HeaderGuard &) = delete;
    HeaderGuard &operator=(const HeaderGuard &) = delete;

    bool listen();
    QNetworkProxy proxy() const;

    // The client has the whole header: no more watching.
    void headerComplete();
    // The client took this many bytes of the body (as the server sent them).
    void consumed(qint64 bytes);
    // Called once when the header passes the limit.
    void setOnTooLarge(std::function<void()> f);
    // Why the connection to the server failed (UnknownSocketError: it did not).
    QAbstractSocket::SocketError serverError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace orvane::net
