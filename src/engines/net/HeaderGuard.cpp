#include "engines/net/HeaderGuard.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <cstring>
#include <utility>

#include <vector>

namespace orvane::net {

namespace {

// What each socket of the relay holds at most, either way.
constexpr qint64 kBufferBytes = qint64(1) << 20;
constexpr qint64 kChunkBytes = qint64(256) << 10;
// Over TLS, what the handshake and the record framing may add to a header.
constexpr qint64 kTlsAllowanceBytes = qint64(64) << 10;
// How long Qt has to finish reading a header once the bytes it needs were
// passed on (it takes microseconds; this covers a busy machine).
constexpr int kGraceMs = 2000;
// How far the bytes passed on may run ahead of what the client took: Qt's
// SOCKS5 code reads whatever arrives into memory, whatever its reader takes,
// so the relay sends only as fast as the client takes the answer. Headers,
// chunk and TLS framing are passed besides (1/64 of what was taken, and a
// chunk more whenever the client took nothing for a while).
constexpr qint64 kAheadBytes = qint64(4) << 20;
constexpr int kStallMs = 200;

// SOCKS5 answers to a CONNECT request.
constexpr char kSucceeded = 0x00, kGeneralFailure = 0x01, kNotAllowed = 0x02, kHostUnreachable = 0x04, kRefused = 0x05,
               kNotSupported = 0x07;

QByteArray socksReply(char code) { return QByteArray("\x05", 1) + code + QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8); }

bool sameHost(const QString &a, const QString &b)
{
    const QHostAddress x(a), y(b);
    if (!x.isNull() && !y.isNull())
        return x.isEqual(y, QHostAddress::TolerantConversion);
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class Stage { Greeting, Request, Connecting, Relaying, Closed };

struct Link {
    std::unique_ptr<QTcpSocket> client; // Qt's side, speaking SOCKS5, then relayed
    std::unique_ptr<QTcpSocket> server; // the web server
    QByteArray pending;                 // the SOCKS5 exchange as read so far
    Stage stage = Stage::Greeting;
    bool serverClosed = false;
};

} // namespace

struct HeaderGuard::Private {
    bool tls;
    qint64 limit;
    QString serverHost;
    quint16 serverPort;
    QTcpServer listener;
    std::vector<std::unique_ptr<Link>> links;
    QTimer grace;
    std::function<void()> onTooLarge;
    QAbstractSocket::SocketError serverError = QAbstractSocket::UnknownSocketError;
    bool complete = false; // the client has the header
    bool tooLarge = false;
    qint64 passed = 0;     // bytes from the server passed on while watching
    qint64 forwarded = 0;  // bytes from the server passed on in all
    qint64 consumed = 0;   // bytes of the body the client took
    qint64 extra = 0;      // passed on besides, after stalls
    qint64 consumedAtCheck = -1;
    QTimer stall;          // the client took nothing while the relay waited for it
    QByteArray block;      // plain http: the header block read so far

    bool watching() const { return !complete && !tooLarge; }

    void accept()
    {
        while (QTcpSocket *socket = listener.nextPendingConnection()) {
            socket->setParent(nullptr);
            auto link = std::make_unique<Link>();
            link->client.reset(socket);
            link->server = std::make_unique<QTcpSocket>();
            link->server->setProxy(QNetworkProxy::NoProxy);
            link->server->setReadBufferSize(kBufferBytes);
            socket->setReadBufferSize(kBufferBytes);
            Link *l = link.get();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, l] { fromClient(*l); });
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, l] { down(*l); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [l] {
                if (l->server->state() != QAbstractSocket::UnconnectedState)
                    l->server->abort();
                l->stage = Stage::Closed;
            });
            QTcpSocket *server = l->server.get();
            QObject::connect(server, &QTcpSocket::connected, server, [this, l] { connected(*l); });
            QObject::connect(server, &QTcpSocket::readyRead, server, [this, l] { down(*l); });
            QObject::connect(server, &QTcpSocket::bytesWritten, server, [this, l] { up(*l); });
            QObject::connect(server, &QTcpSocket::disconnected, server, [this, l] {
                l->serverClosed = true;
                down(*l);
            });
            QObject::connect(server, &QTcpSocket::errorOccurred, server, [this, l](QAbstractSocket::SocketError e) {
                if (l->stage == Stage::Connecting) {
                    serverError = e;
                    const char code = e == QAbstractSocket::ConnectionRefusedError ? kRefused
                                      : e == QAbstractSocket::HostNotFoundError    ? kHostUnreachable
                                                                                   : kGeneralFailure;
                    l->client->write(socksReply(code));
                    l->client->disconnectFromHost();
                    l->stage = Stage::Closed;
                } else if (e != QAbstractSocket::RemoteHostClosedError) {
                    l->serverClosed = true;
                    down(*l);
                }
            });
            links.push_back(std::move(link));
        }
    }

    void fromClient(Link &l)
    {
        if (l.stage == Stage::Relaying) {
            up(l);
            return;
        }
        if (l.stage == Stage::Closed)
            return;
        l.pending += l.client->readAll();
        if (l.pending.size() > 1024) {
            l.client->abort();
            l.stage = Stage::Closed;
            return;
        }
        const auto byte = [&l](int i) { return quint8(l.pending.at(i)); };
        if (l.stage == Stage::Greeting) {
            if (l.pending.size() < 2 || l.pending.size() < 2 + byte(1))
                return;
            if (byte(0) != 5) {
                l.client->abort();
                l.stage = Stage::Closed;
                return;
            }
            l.pending.remove(0, 2 + byte(1));
            l.client->write(QByteArray("\x05\x00", 2)); // no authentication
            l.stage = Stage::Request;
        }
        if (l.stage == Stage::Request) {
            if (l.pending.size() < 5)
                return;
            const int type = byte(3);
            const int addressLength = type == 1 ? 4 : type == 4 ? 16 : type == 3 ? 1 + byte(4) : -1;
            if (byte(0) != 5 || byte(1) != 1 || addressLength < 0) {
                l.client->write(socksReply(kNotSupported));
                l.client->disconnectFromHost();
                l.stage = Stage::Closed;
                return;
            }
            const int total = 4 + addressLength + 2;
            if (l.pending.size() < total)
                return;
            QString host;
            if (type == 3) {
                host = QString::fromUtf8(l.pending.mid(5, byte(4)));
            } else if (type == 1) {
                host = QHostAddress(qFromBigEndian<quint32>(l.pending.constData() + 4)).toString();
            } else {
                Q_IPV6ADDR v6;
                memcpy(v6.c, l.pending.constData() + 4, 16);
                host = QHostAddress(v6).toString();
            }
            const quint16 port = qFromBigEndian<quint16>(l.pending.constData() + 4 + addressLength);
            l.pending.remove(0, total);
            // The relay leads to the request's server only: nothing else on
            // this computer can use it to go elsewhere.
            if (port != serverPort || !sameHost(host, serverHost)) {
                l.client->write(socksReply(kNotAllowed));
                l.client->disconnectFromHost();
                l.stage = Stage::Closed;
                return;
            }
            l.stage = Stage::Connecting;
            l.server->connectToHost(host, port);
        }
    }

    void connected(Link &l)
    {
        if (l.stage != Stage::Connecting)
            return;
        l.stage = Stage::Relaying;
        l.client->write(socksReply(kSucceeded));
        if (!l.pending.isEmpty())
            l.server->write(std::exchange(l.pending, {}));
        up(l);
    }

    // The client's bytes (the request) on to the server.
    void up(Link &l)
    {
        if (l.stage != Stage::Relaying)
            return;
        while (l.client->bytesAvailable() > 0 && l.server->bytesToWrite() < kBufferBytes)
            l.server->write(l.client->read(kChunkBytes));
    }

    // The server's bytes (the answer) on to the client, watching the header.
    void down(Link &l)
    {
        if (l.stage != Stage::Relaying)
            return;
        while (!tooLarge && l.server->bytesAvailable() > 0 && l.client->bytesToWrite() < kBufferBytes) {
            qint64 room = qMin(kChunkBytes, consumed + consumed / 64 + kAheadBytes + extra - forwarded);
            if (room <= 0) {
                if (!stall.isActive()) {
                    consumedAtCheck = consumed;
                    stall.start();
                }
                return;
            }
            if (watching() && tls) {
                room = qMin(room, limit + kTlsAllowanceBytes - passed);
                if (room <= 0) {
                    if (!grace.isActive())
                        grace.start();
                    return;
                }
            }
            const QByteArray data = l.server->read(room);
            if (watching()) {
                passed += data.size();
                if (!tls)
                    readHeader(data);
                if (tooLarge) {
                    fail();
                    return;
                }
            }
            forwarded += data.size();
            l.client->write(data);
        }
        // The end of the answer is passed on once the client stopped taking
        // it: Qt's SOCKS5 code drops what it still holds when it sees the
        // connection end.
        if (l.serverClosed && l.server->bytesAvailable() == 0 && l.client->state() == QAbstractSocket::ConnectedState &&
            !stall.isActive()) {
            consumedAtCheck = consumed;
            stall.start();
        }
    }

    // Every kStallMs while the relay waits: the client took nothing since,
    // so what it waits for is beyond what the relay allows, or the end.
    void stalled()
    {
        const bool progressed = consumed != consumedAtCheck;
        consumedAtCheck = consumed;
        bool waiting = false;
        for (auto &l : links) {
            if (l->stage != Stage::Relaying)
                continue;
            if (l->server->bytesAvailable() > 0) {
                waiting = true;
                if (!progressed)
                    extra += kChunkBytes;
            } else if (l->serverClosed && l->client->state() == QAbstractSocket::ConnectedState) {
                if (progressed)
                    waiting = true;
                else
                    l->client->disconnectFromHost();
            }
        }
        for (auto &l : links)
            down(*l);
        if (waiting && !stall.isActive())
            stall.start();
    }

    // Plain http: finds the end of the header block; an informational (1xx)
    // answer is followed by another block.
    void readHeader(const QByteArray &data)
    {
        qsizetype from = qMax<qsizetype>(0, block.size() - 3);
        block += data;
        for (;;) {
            qsizetype end = block.indexOf("\r\n\r\n", from);
            qsizetype endLength = 4;
            const qsizetype bare = block.indexOf("\n\n", from);
            if (bare >= 0 && (end < 0 || bare < end)) {
                end = bare;
                endLength = 2;
            }
            if (end < 0) {
                if (block.size() > limit)
                    tooLarge = true;
                return;
            }
            if (end > limit) {
                tooLarge = true;
                return;
            }
            const bool informational = block.startsWith("HTTP/") && block.indexOf(' ') > 0 &&
                                       block.mid(block.indexOf(' ') + 1, 1) == "1";
            if (!informational) {
                complete = true;
                block.clear();
                block.squeeze();
                return;
            }
            block.remove(0, end + endLength);
            from = 0;
        }
    }

    void fail()
    {
        tooLarge = true;
        grace.stop();
        for (auto &l : links) {
            l->server->abort();
            l->client->abort();
            l->stage = Stage::Closed;
        }
        if (onTooLarge)
            onTooLarge();
    }
};

HeaderGuard::HeaderGuard(const QString &host, quint16 port, bool tls, qint64 headerLimit) : d(std::make_unique<Private>())
{
    d->tls = tls;
    d->limit = headerLimit;
    d->serverHost = host;
    d->serverPort = port;
    d->grace.setSingleShot(true);
    d->grace.setInterval(kGraceMs);
    QObject::connect(&d->grace, &QTimer::timeout, &d->listener, [this] {
        if (d->watching())
            d->fail();
    });
    QObject::connect(&d->listener, &QTcpServer::newConnection, &d->listener, [this] { d->accept(); });
    d->stall.setSingleShot(true);
    d->stall.setInterval(kStallMs);
    QObject::connect(&d->stall, &QTimer::timeout, &d->listener, [this] { d->stalled(); });
}

HeaderGuard::~HeaderGuard()
{
    // No socket may report to a link half destroyed.
    for (auto &l : d->links) {
        l->client->disconnect();
        l->server->disconnect();
        l->client->abort();
        l->server->abort();
    }
}

bool HeaderGuard::listen() { return d->listener.listen(QHostAddress::LocalHost, 0); }

QNetworkProxy HeaderGuard::proxy() const
{
    return QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), d->listener.serverPort());
}

void HeaderGuard::headerComplete()
{
    if (d->complete)
        return;
    d->complete = true;
    d->block.clear();
    d->grace.stop();
    for (auto &l : d->links)
        d->down(*l);
}

void HeaderGuard::consumed(qint64 bytes)
{
    d->consumed += bytes;
    for (auto &l : d->links)
        d->down(*l);
}

void HeaderGuard::setOnTooLarge(std::function<void()> f) { d->onTooLarge = std::move(f); }

QAbstractSocket::SocketError HeaderGuard::serverError() const { return d->serverError; }

} // namespace orvane::net
