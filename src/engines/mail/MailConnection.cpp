/*
 * Implements a blocking, line-oriented connection on one QSslSocket. open connects, and does the
 * TLS handshake first when TLS is implicit; startTls upgrades a plain connection later. readLine
 * gathers bytes in m_buffer and cuts lines at LF; write hands over every byte and then waits until
 * the socket has flushed them. Every wait except the connect itself runs through waitSliced, so
 * the cancel check is asked between waits of at most 100 ms. Each failure path closes the socket
 * and clears the buffer before throwing its MailError, so a caught error always leaves the
 * connection closed.
 */
#include "engines/mail/MailConnection.h"

#include "engines/net/TrustStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStringList>
#include <QCoreApplication>

namespace orvane::mail {

MailError::MailError(MailErrorKind kind, const QString &message)
    : std::runtime_error(message.toStdString()), m_kind(kind)
{
}

namespace {

// Rounds up to whole seconds for messages: 20000 gives 20, 1500 gives 2, and 1 gives 1.
QString seconds(int ms) { return QString::number((ms + 999) / 1000); }

// How long one wait on the server lasts before the cancel check is asked again.
constexpr int kSliceMs = 100;

} // namespace

MailConnection::MailConnection(ConnectionOptions options, MailLimits limits)
    : m_options(std::move(options)), m_limits(limits)
{
}

// Aborts a socket that is still open, so unsent data is dropped rather than flushed.
MailConnection::~MailConnection() { close(); }

QString MailConnection::serverName() const { return QStringLiteral("%1 (port %2)").arg(m_host).arg(m_port); }

// Runs before either kind of connect, so implicit TLS and a later startTls use the same settings:
// only TLS 1.2 or newer, a verified peer chain, and a certificate that must match m_host (the
// trimmed host the user typed).
void MailConnection::configureTls()
{
    // The system's store as OpenSSL finds it (SSL_CERT_DIR, hash links, the
    // bundle), as for every other secure connection of the program.
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setCaCertificates(
        orvane::net::TrustedCaCertificates(m_options.useSystemCaCertificates, m_options.extraCaCertificates));
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    m_socket->setSslConfiguration(conf);
    m_socket->setPeerVerifyName(m_host);
}

// close runs first, so a second open drops the old socket and any buffered bytes. Host and port
// are checked before any socket exists; the throws there leave the object closed.
void MailConnection::open(const QString &host, quint16 port, bool implicitTls)
{
    close();
    m_host = host.trimmed();
    m_port = port;
    if (m_host.isEmpty())
        throw MailError(MailErrorKind::Connect, QCoreApplication::translate("MailConnection", "No mail server is set for this account."));
    if (port == 0)
        throw MailError(MailErrorKind::Connect, QCoreApplication::translate("MailConnection", "No port is set for the mail server %1.").arg(m_host));
    // Without a TLS library, only an implicit-TLS connection is refused here; a plain connection
    // goes ahead.
    if (!QSslSocket::supportsSsl() && implicitTls)
        throw MailError(MailErrorKind::Tls, QCoreApplication::translate("MailConnection", "TLS is not available on this computer, so %1 cannot be reached "
                                                           "securely.")
                                                .arg(serverName()));
    // The default limits give a read buffer of 1 MiB plus 64 KiB.
    m_socket = std::make_unique<QSslSocket>();
    // Bounds what the socket buffers when the server sends faster than we read.
    m_socket->setReadBufferSize(qint64(m_limits.maxLineBytes) + 65536);
    configureTls();
    // The third argument is the name the TLS layer sends to the server and checks the certificate
    // against.
    if (implicitTls)
        m_socket->connectToHostEncrypted(m_host, port, m_host);
    else
        m_socket->connectToHost(m_host, port);
    // The cancel check is asked once here; waitForConnected is a single wait of up to
    // connectTimeoutMs, not sliced.
    checkCancelled();
    if (!m_socket->waitForConnected(m_options.connectTimeoutMs)) {
        // The error and its text are taken before close, because close destroys the socket that
        // holds them.
        const bool timedOut = m_socket->error() == QAbstractSocket::SocketTimeoutError;
        const QString reason = m_socket->errorString();
        close();
        if (timedOut)
            throw MailError(MailErrorKind::Timeout, QCoreApplication::translate("MailConnection", "The mail server %1 did not answer within %2 seconds.")
                                                        .arg(QStringLiteral("%1 (port %2)").arg(host).arg(port),
                                                             seconds(m_options.connectTimeoutMs)));
        throw MailError(MailErrorKind::Connect, QCoreApplication::translate("MailConnection", "Could not connect to the mail server %1: %2.")
                                                    .arg(QStringLiteral("%1 (port %2)").arg(host).arg(port), reason));
    }
    // With implicit TLS, open returns only once the handshake has finished or thrown.
    if (implicitTls)
        waitEncrypted();
}

// Meant to run after the server's positive answer to STARTTLS or STLS has been read, so that
// m_buffer is empty at this point.
void MailConnection::startTls()
{
    if (!m_socket)
        throw MailError(MailErrorKind::Closed, QCoreApplication::translate("MailConnection", "The connection to the mail server is closed."));
    // Anything the server sent after agreeing to TLS and before the handshake
    // could have been injected on the way: refuse it rather than read it as
    // if it came over TLS.
    if (!m_buffer.isEmpty() || m_socket->bytesAvailable() > 0) {
        close();
        throw MailError(MailErrorKind::Protocol,
                        QCoreApplication::translate("MailConnection", "The mail server %1 sent data before the secure connection began; the "
                                       "connection was closed.")
                            .arg(serverName()));
    }
    m_socket->startClientEncryption();
    waitEncrypted();
}

void MailConnection::checkCancelled()
{
    // Without a cancel check, the work is never cancelled.
    if (!m_options.cancelled || !m_options.cancelled())
        return;
    close();
    throw MailError(MailErrorKind::Cancelled, QCoreApplication::translate("MailConnection", "Cancelled"));
}

// Slices end at kSliceMs, and the time left is taken from the timer each round, so time spent
// inside the waits counts. With totalMs 250 the slices are 100, 100 and 50; the next round finds
// nothing left and returns false. A cancel throws from checkCancelled before any slice.
bool MailConnection::waitSliced(const std::function<bool(int)> &wait, int totalMs,
                                const std::function<bool()> &stillWaiting)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        checkCancelled();
        const int left = totalMs - int(timer.elapsed());
        if (left <= 0)
            return false;
        if (wait(qMin(left, kSliceMs)))
            return true;
        // stillWaiting turns false when the socket has failed or closed; waiting longer would only
        // use up the time-out.
        if (!stillWaiting())
            return false;
    }
}

void MailConnection::waitEncrypted()
{
    QSslSocket *socket = m_socket.get();
    // The wait goes on only while the socket is connected, has no handshake errors and is not
    // encrypted yet. Any of those changing ends the loop early.
    const bool done = waitSliced([socket](int ms) { return socket->waitForEncrypted(ms); }, m_options.connectTimeoutMs,
                                 [socket] {
                                     return socket->state() == QAbstractSocket::ConnectedState &&
                                            socket->sslHandshakeErrors().isEmpty() && !socket->isEncrypted();
                                 });
    // isEncrypted is checked again because the handshake can finish during the last slice even
    // when that slice's wait reported false.
    if (done || m_socket->isEncrypted())
        return;
    // Everything needed for the message is taken before close destroys the socket.
    const QList<QSslError> errors = m_socket->sslHandshakeErrors();
    const bool timedOut = m_socket->error() == QAbstractSocket::SocketTimeoutError;
    const QString reason = m_socket->errorString();
    const QString server = serverName();
    close();
    // Certificate errors take precedence over a time-out or another TLS failure. An error text
    // repeated, for instance for two certificates of the chain, is listed once.
    if (!errors.isEmpty()) {
        QStringList texts;
        for (const QSslError &e : errors)
            if (!texts.contains(e.errorString()))
                texts << e.errorString();
        throw MailError(MailErrorKind::Certificate,
                        QCoreApplication::translate("MailConnection", "The mail server %1 could not prove its identity: %2. Nothing was sent. Check the "
                                       "server name, or ask the mail provider about its certificate.")
                            .arg(server, texts.join(QStringLiteral("; "))));
    }
    if (timedOut)
        throw MailError(MailErrorKind::Timeout, QCoreApplication::translate("MailConnection", "The mail server %1 did not complete a secure connection "
                                                               "within %2 seconds.")
                                                    .arg(server, seconds(m_options.connectTimeoutMs)));
    throw MailError(MailErrorKind::Tls,
                    QCoreApplication::translate("MailConnection", "A secure connection to the mail server %1 failed: %2.").arg(server, reason));
}

bool MailConnection::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool MailConnection::encrypted() const { return m_socket && m_socket->isEncrypted(); }

// Clears the buffer even when there is no socket, so nothing read before a close can be read as
// data afterwards. abort drops the socket at once, without flushing.
void MailConnection::close()
{
    m_buffer.clear();
    if (!m_socket)
        return;
    m_socket->abort();
    m_socket.reset();
}

// Picks the error kind. A socket no longer connected means the server closed it. Otherwise a
// timed-out or unknown socket error counts as a time-out of readTimeoutMs, and anything else as a
// lost connection.
void MailConnection::failRead()
{
    const QString server = serverName();
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        close();
        throw MailError(MailErrorKind::Closed, QCoreApplication::translate("MailConnection", "The mail server %1 closed the connection.").arg(server));
    }
    const bool timedOut = m_socket->error() == QAbstractSocket::SocketTimeoutError ||
                          m_socket->error() == QAbstractSocket::UnknownSocketError;
    const QString reason = m_socket->errorString();
    close();
    if (timedOut)
        throw MailError(MailErrorKind::Timeout, QCoreApplication::translate("MailConnection", "The mail server %1 did not answer within %2 seconds.")
                                                    .arg(server, seconds(m_options.readTimeoutMs)));
    throw MailError(MailErrorKind::Closed,
                    QCoreApplication::translate("MailConnection", "The connection to the mail server %1 was lost: %2.").arg(server, reason));
}

// searched keeps the point where the last search for LF stopped, so each buffered byte is scanned
// once. Bytes after the returned line stay in m_buffer for the next call.
QByteArray MailConnection::readLine()
{
    if (!m_socket)
        throw MailError(MailErrorKind::Closed, QCoreApplication::translate("MailConnection", "The connection to the mail server is closed."));
    qsizetype searched = 0;
    for (;;) {
        const qsizetype nl = m_buffer.indexOf('\n', searched);
        if (nl >= 0) {
            QByteArray line = m_buffer.left(nl);
            m_buffer.remove(0, nl + 1);
            // Stripping a trailing CR lets both CRLF and a bare LF end a line.
            if (line.endsWith('\r'))
                line.chop(1);
            // The limit applies to the line without its line end. With the default 1 MiB, a longer
            // line closes the connection with TooLarge, even when its LF has arrived.
            if (line.size() > m_limits.maxLineBytes)
                break;
            return line;
        }
        searched = m_buffer.size();
        // With no LF yet, a buffer already over the limit ends the read at once, so no more is
        // buffered.
        if (m_buffer.size() > m_limits.maxLineBytes)
            break;
        QSslSocket *socket = m_socket.get();
        // The wait runs only when the socket holds nothing unread. When it times out or the socket
        // closes, bytes that arrived before the close are still read; only an empty socket fails.
        if (m_socket->bytesAvailable() == 0 &&
            !waitSliced([socket](int ms) { return socket->waitForReadyRead(ms); }, m_options.readTimeoutMs,
                        [socket] { return socket->state() == QAbstractSocket::ConnectedState; })) {
            // The server may have closed after sending its last data.
            if (m_socket->bytesAvailable() == 0)
                failRead();
        }
        // Takes everything the socket has buffered; when it reports nothing, asks for one byte.
        m_buffer += m_socket->read(qMax<qint64>(1, m_socket->bytesAvailable()));
    }
    const QString server = serverName();
    close();
    throw MailError(MailErrorKind::TooLarge, QCoreApplication::translate("MailConnection", "The mail server %1 sent a line longer than %2 bytes; the "
                                                            "connection was closed.")
                                                 .arg(server)
                                                 .arg(m_limits.maxLineBytes));
}

// The first loop hands every byte to the socket; a negative count ends in failRead. The second
// waits until both the plain and the encrypted queues are empty. Each round may take up to
// readTimeoutMs, so a server that stops reading ends in a time-out.
void MailConnection::write(const QByteArray &data)
{
    if (!isOpen())
        throw MailError(MailErrorKind::Closed, QCoreApplication::translate("MailConnection", "The connection to the mail server is closed."));
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 n = m_socket->write(data.constData() + done, data.size() - done);
        if (n < 0)
            failRead();
        done += n;
    }
    QSslSocket *socket = m_socket.get();
    while (m_socket->bytesToWrite() > 0 || m_socket->encryptedBytesToWrite() > 0) {
        // Counts as written also when the queues emptied even though the wait itself reported
        // false.
        const auto written = [socket](int ms) {
            return socket->waitForBytesWritten(ms) ||
                   (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0);
        };
        if (!waitSliced(written, m_options.readTimeoutMs,
                        [socket] { return socket->state() == QAbstractSocket::ConnectedState; }))
            failRead();
    }
}

// Appends CRLF to the line.
void MailConnection::writeLine(const QByteArray &line) { write(line + "\r\n"); }

// Reads at most 4 MiB of the file; anything beyond that is not looked at.
QList<QSslCertificate> certificatesFromPem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(file.read(4 << 20), QSsl::Pem);
}

} // namespace orvane::mail
