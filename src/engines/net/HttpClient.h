#pragma once
// The program's one HTTP client, over Qt Network. Every download and web
// service call goes through it, so they all share the same rules: redirects
// followed up to a bound (never from HTTPS down to HTTP), a time-out when a
// server stops sending or answering, a size limit on answers, progress,
// Cancel, certificates verified against the system's CAs (and any extra CA
// the caller trusts), and "429 Too Many Requests" answers retried after the
// delay the server asks for.
//
// send() runs on the calling thread in a local event loop and returns when
// the transfer is over. Windows call it from a worker thread (see
// NetJob.h), so the GUI thread never waits for a server.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

namespace orvane::net {

enum class ErrorKind {
    None,
    Http,             // the server answered with a status outside 2xx
    Cancelled,        // the user cancelled
    Refused,          // nothing listens at the address
    HostNotFound,     // the name does not resolve
    Timeout,          // the server stopped answering or sending
    Tls,              // the secure connection failed (certificate, handshake)
    TooLarge,         // the answer is over the size limit
    TooManyRedirects, // more redirects than allowed, or one from HTTPS to HTTP
    ConnectionCut,    // the connection closed before the answer was complete
    File,             // the file to send or to write could not be used
    Other,
};

struct Options {
    int timeoutMs = 30000;         // connecting, and each wait for data while sending or receiving
    int maxRedirects = 5;
    qint64 maxBytes = qint64(200) << 20; // largest answer accepted
    QList<QSslCertificate> extraCaCertificates; // trusted beside the system's
    bool useSystemCaCertificates = true;
    QByteArray userAgent = "Orvane/8";
    int rateLimitRetries = 2;      // how often a 429 answer is tried again
    int maxRetryDelayMs = 60000;   // a longer Retry-After is not waited for
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct Request {
    QByteArray method = "GET";
    QUrl url;
    Headers headers;
    QByteArray body;        // sent when bodyFile is empty
    QString bodyFile;       // or the bytes [bodyOffset, bodyOffset + bodyLength) of a file (-1: to its end)
    qint64 bodyOffset = 0;
    qint64 bodyLength = -1;
    QString saveTo;         // the answer goes into this file (written whole or not at all), not into body
    qint64 maxBytes = -1;   // -1: the client's limit
};

struct Response {
    int status = 0;
    QByteArray body;
    Headers headers;
    QUrl url;               // where the answer came from, after redirects
    ErrorKind error = ErrorKind::None;
    QString errorText;      // a sentence for people
    int attempts = 0;       // sends made (more than one after a 429 answer)

    bool ok() const { return error == ErrorKind::None; }
    QByteArray header(const QByteArray &name) const;
    QByteArray contentType() const; // without parameters, lower case
};

class CancelToken {
public:
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }
    void reset() { m_cancelled = false; }

private:
    std::atomic_bool m_cancelled{false};
};

// Bytes done and the total (-1 when not known); uploads report what is sent,
// other requests what is received.
using Progress = std::function<void(qint64 done, qint64 total)>;

class HttpClient {
public:
    explicit HttpClient(Options options = {});
    const Options &options() const { return m_options; }
    void setOptions(const Options &options) { m_options = options; }

    Response send(const Request &request, const Progress &progress = {}, const CancelToken *cancel = nullptr) const;
    Response get(const QUrl &url, const Progress &progress = {}, const CancelToken *cancel = nullptr) const;

private:
    Response sendRetrying(const Request &request, const Progress &progress, const CancelToken *cancel) const;
    Response sendOnce(const Request &request, const Progress &progress, const CancelToken *cancel) const;
    Options m_options;
};

// The delay a Retry-After value asks for (seconds or an HTTP date), in ms;
// -1 when there is none or it cannot be read.
qint64 RetryAfterMs(const QByteArray &value, const QDateTime &now);

// Query strings and form bodies with every reserved character escaped
// (RFC 3986, as OAuth signatures need).
QByteArray PercentEncode(const QString &text);
QByteArray FormEncode(const QList<QPair<QString, QString>> &fields);

} // namespace orvane::net
