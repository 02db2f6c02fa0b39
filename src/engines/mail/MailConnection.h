#pragma once
// A line-oriented connection to a mail server (POP3 or SMTP), plain or over
// TLS, used blocking from one thread (the mail thread, or a tool's main
// thread). Every wait has a time-out, every line and every answer a size
// limit, so a dead, slow or hostile server ends in a MailError instead of a
// frozen or exhausted program.
//
// TLS: the server's certificate is verified against the system's trust store
// (and any extra CA certificates given, as tests do with their own CA) and
// against the host name the user typed. A certificate that does not verify
// ends the connection before anything is sent.
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QSslSocket;

namespace orvane::mail {

enum class MailErrorKind {
    Connect,     // no connection (refused, unknown host, no route)
    Timeout,     // the server did not answer in time
    Certificate, // the server's identity could not be verified
    Tls,         // the TLS handshake failed for another reason
    Closed,      // the server closed the connection
    Protocol,    // an answer that is not what the protocol allows
    Login,       // the server refused the user name or password
    Refused,     // the server refused a command (a sender, a recipient, a message)
    TooLarge,    // a line, answer or message over its limit
    Message,     // a message that cannot be built (unreadable attachment, bad address)
    Insecure,    // a login refused because the server offers no TLS
    Cancelled,   // the user cancelled the work
};

// Every failure of the mail engine. message() is a sentence for the user.
class MailError : public std::runtime_error {
public:
    MailError(MailErrorKind kind, const QString &message);
    MailErrorKind kind() const { return m_kind; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    MailErrorKind m_kind;
};

// How connections are made. The defaults suit real servers; tests shorten
// the time-outs and add their own CA.
struct ConnectionOptions {
    int connectTimeoutMs = 20000; // connecting and the TLS handshake
    int readTimeoutMs = 60000;    // each wait for data from the server
    QList<QSslCertificate> extraCaCertificates; // trusted beside the system's
    bool useSystemCaCertificates = true;
    // The ports that mean TLS from the first byte (the protocols' own; tests
    // run servers side by side on other ports).
    quint16 pop3TlsPort = 995;
    quint16 smtpTlsPort = 465;
    // Asked between short waits on the server: true ends the work with a
    // Cancelled MailError and closes the connection. Connecting itself is
    // bounded by connectTimeoutMs only.
    std::function<bool()> cancelled;
};

// Bounds on what a server may send.
struct MailLimits {
    int maxLineBytes = 1 << 20;               // one line of an answer or message
    qint64 maxMessageBytes = qint64(100) << 20; // one retrieved message
    int maxMessageCount = 1000000;            // the message count a POP3 server reports
    int maxAnswerLines = 1000;                // lines of a multi-line SMTP/POP3 status answer
};

class MailConnection {
public:
    MailConnection(ConnectionOptions options, MailLimits limits);
    ~MailConnection();
    MailConnection(const MailConnection &) = delete;
    MailConnection &operator=(const MailConnection &) = delete;

    // Connects to host:port; with implicitTls the TLS handshake comes first.
    void open(const QString &host, quint16 port, bool implicitTls);
    // Upgrades an open plain connection to TLS (after STARTTLS/STLS).
    void startTls();
    bool isOpen() const;
    bool encrypted() const;
    void close();

    // The next line without its line end. Throws on time-out, close, or a
    // line longer than the limit.
    QByteArray readLine();
    // Writes a line and the CRLF line end.
    void writeLine(const QByteArray &line);
    void write(const QByteArray &data);

    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    const MailLimits &limits() const { return m_limits; }
    // Replaces the cancel check of the options (a session kept between jobs
    // gets the check of the job that uses it).
    void setCancelCheck(std::function<bool()> cancelled) { m_options.cancelled = std::move(cancelled); }
    // "host port N" for messages.
    QString serverName() const;

private:
    void waitEncrypted();
    void configureTls();
    // Waits up to totalMs in short slices, asking the cancel check between
    // them; true when wait(slice) succeeded, false on time-out or when
    // stillWaiting() says the wait failed for another reason.
    bool waitSliced(const std::function<bool(int)> &wait, int totalMs,
                    const std::function<bool()> &stillWaiting);
    void checkCancelled();
    [[noreturn]] void failRead();

    ConnectionOptions m_options;
    MailLimits m_limits;
    std::unique_ptr<QSslSocket> m_socket;
    QByteArray m_buffer;
    QString m_host;
    quint16 m_port = 0;
};

// The certificates of a PEM file (a CA the user or a test trusts); empty when
// the file cannot be read.
QList<QSslCertificate> certificatesFromPem(const QString &path);

} // namespace orvane::mail
