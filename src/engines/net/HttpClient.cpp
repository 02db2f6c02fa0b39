/*
 * Sends HTTP requests with Qt's network classes and turns each answer into a Response with a
 * status, headers, a body or saved file, and an error kind with a readable text. HttpClient::send
 * follows redirects itself, one hop at a time. Each hop goes through sendRetrying, which repeats
 * answers of 429, and then through sendOnce, which checks the address and any files and hands one
 * exchange to a Transfer. Transfer routes the connection through a HeaderGuard relay, runs a local
 * event loop until Qt reports the end, and counts, unpacks and keeps the body within the byte
 * limit as it arrives. Its finish() then maps how the exchange ended, whether stopped by the
 * client, failed by the network or answered with an error status, onto one ErrorKind.
 */
#include "engines/net/HttpClient.h"

#include "engines/net/HeaderGuard.h"
#include "engines/net/TrustStore.h"
#include "engines/net/Unpacker.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QFile>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <memory>
#include <QCoreApplication>

namespace orvane::net {

namespace {

// A slice of a file as the body of a request.
class FileSlice : public QIODevice {
public:
    // A length below zero means "to the end of the file"; openSlice settles the real length
    // against the file's size.
    FileSlice(const QString &path, qint64 offset, qint64 length) : m_file(path), m_offset(offset), m_length(length) {}
    // On failure this fills *why and returns false, leaving the device closed. Example: a 100-byte
    // file with offset 40 and length 100 gives a slice of 60 bytes; offset 120 is refused.
    bool openSlice(QString *why)
    {
        if (!m_file.open(QIODevice::ReadOnly)) {
            *why = m_file.errorString();
            return false;
        }
        const qint64 size = m_file.size();
        if (m_offset < 0 || m_offset > size) {
            *why = QCoreApplication::translate("HttpClient", "the part to send lies outside the file");
            return false;
        }
        // A length that runs past the end is cut to what the file holds rather than refused.
        if (m_length < 0 || m_offset + m_length > size)
            m_length = size - m_offset;
        // The file's own position must start at the slice's first byte, since readData reads from
        // wherever the file stands.
        if (!m_file.seek(m_offset)) {
            *why = m_file.errorString();
            return false;
        }
        // Opens the slice device itself only after the file checks pass, so a failed slice is
        // never readable.
        return open(QIODevice::ReadOnly);
    }
    // Reports the slice's length, not the file's, so whoever sends it sees only the slice's size.
    qint64 size() const override { return m_length; }
    // Being non-sequential with a known size lets the body's length be taken from size() and lets
    // the device be seek()ed.
    bool isSequential() const override { return false; }
    // Keeps the slice position and the file position in step: slice position p is file position
    // offset + p.
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_file.seek(m_offset + pos); }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // How much of the slice is left at the current position; readData never reads past the
        // slice even when the file goes on.
        const qint64 left = m_length - pos();
        // Returning -1 at the slice's end reports end of data.
        if (left <= 0)
            return -1;
        return m_file.read(data, qMin(max, left));
    }
    // The slice is read-only; any write fails.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile m_file;
    // m_length may be changed by openSlice, so size() is only meaningful after it succeeds.
    qint64 m_offset, m_length;
};

// The largest header block an answer may have.
constexpr qint64 kMaxHeaderBytes = qint64(64) << 10;
// What Qt may hold of an answer beyond what this client took.
constexpr qint64 kReadBufferBytes = qint64(256) << 10;
// The most reserved ahead for an answer kept in memory: a server's announced
// length is a promise, not memory it may make us take.
constexpr qint64 kMaxReserveBytes = qint64(8) << 20;

// Falls back to the whole URL text when there is no host, so messages always name something.
QString hostOf(const QUrl &url) { return url.host().isEmpty() ? url.toString() : url.host(); }

// Formats a byte count in MiB with the C locale, with one decimal unless the count is a whole
// number of MiB. Example: 1048576 gives "1" and 1572864 gives "1.5".
QString megabytes(qint64 bytes)
{
    return QLocale::c().toString(double(bytes) / (1 << 20), 'f', bytes % (1 << 20) ? 1 : 0);
}

} // namespace

// Compares names without regard to case and returns the first match, so a repeated header yields
// its first value; an absent one yields an empty array.
QByteArray Response::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// Keeps only the media type, cut at the first ';', trimmed and lowered. Example: "Text/HTML;
// charset=utf-8" gives "text/html".
QByteArray Response::contentType() const
{
    QByteArray type = header("Content-Type");
    const int semicolon = type.indexOf(';');
    if (semicolon >= 0)
        type.truncate(semicolon);
    return type.trimmed().toLower();
}

// Turns a Retry-After value into milliseconds to wait, or -1 when it cannot be read. Example:
// "120" gives 120000 and "-5" gives -1; a date already passed gives 0.
qint64 RetryAfterMs(const QByteArray &value, const QDateTime &now)
{
    const QByteArray v = value.trimmed();
    if (v.isEmpty())
        return -1;
    bool number = false;
    const qint64 seconds = v.toLongLong(&number);
    if (number)
        return seconds < 0 ? -1 : seconds * 1000;
    // An HTTP date: "Sun, 13 Dec 2026 08:00:05 GMT".
    QDateTime when = QLocale::c().toDateTime(QString::fromLatin1(v), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    // The parsed time is marked as UTC, since the format says GMT, before it is compared with now.
    when.setTimeSpec(Qt::UTC);
    if (!when.isValid())
        return -1;
    // Clamped at zero, so a date in the past means "retry at once" rather than a negative wait.
    return qMax<qint64>(0, now.msecsTo(when));
}

// Encodes the UTF-8 form of the text, leaving only letters, digits and "-._~" as they are.
QByteArray PercentEncode(const QString &text) { return text.toUtf8().toPercentEncoding(); }

// Joins the fields as name=value pairs with '&', in the given order. Example: the pair ("a b",
// "c&d") gives "a%20b=c%26d"; no fields give an empty array.
QByteArray FormEncode(const QList<QPair<QString, QString>> &fields)
{
    QByteArray out;
    for (const auto &[name, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return out;
}

HttpClient::HttpClient(Options options) : m_options(std::move(options)) {}

// Builds a request from the URL alone and sends it through send, so a plain GET also gets redirect
// handling and 429 retries.
Response HttpClient::get(const QUrl &url, const Progress &progress, const CancelToken *cancel) const
{
    Request r;
    r.url = url;
    return send(r, progress, cancel);
}

namespace {

// Only an answer that finish() marked as an Http error with one of these statuses, and that names
// a Location, is followed; a 3xx without Location comes back as an error.
bool isRedirect(const Response &answer)
{
    const int s = answer.status;
    return answer.error == ErrorKind::Http && (s == 301 || s == 302 || s == 303 || s == 307 || s == 308) &&
           !answer.header("Location").isEmpty();
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

} // namespace

// Redirects are followed here, one request each, rather than inside Qt:
// Qt merges the headers of the redirect answers into those of the final
// one, and a hop is checked before anything is sent to it.
Response HttpClient::send(const Request &request, const Progress &progress, const CancelToken *cancel) const
{
    // The address shown in messages is the first one asked for, without its query and user info,
    // whichever hop failed.
    const QString address = request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    Request hop = request;
    for (int redirects = 0;; ++redirects) {
        // Each hop gets its own retries for 429.
        Response answer = sendRetrying(hop, progress, cancel);
        if (!isRedirect(answer))
            return answer;
        // A refused redirect keeps the redirect's status and headers, but not its body.
        auto refuse = [&answer](ErrorKind kind, const QString &text) {
            answer.error = kind;
            answer.errorText = text;
            answer.body.clear();
            return answer;
        };
        // With maxRedirects at 5, five hops are followed and a sixth redirect answer is refused.
        if (redirects >= m_options.maxRedirects)
            return refuse(ErrorKind::TooManyRedirects,
                          QCoreApplication::translate("HttpClient", "The address %1 redirects more than %2 times.").arg(address).arg(m_options.maxRedirects));
        // The Location is resolved against the current hop, so a relative target like "/b" works.
        const QUrl next = hop.url.resolved(QUrl::fromEncoded(answer.header("Location").trimmed()));
        const QString scheme = next.scheme().toLower();
        if (!next.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return refuse(ErrorKind::Other, QCoreApplication::translate("HttpClient", "The address %1 redirects to something that is not a web "
                                                           "address; it was not followed.")
                                                .arg(address));
        // A step down from https to http is refused before anything is sent to the new address.
        if (hop.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && scheme == QLatin1String("http"))
            return refuse(ErrorKind::TooManyRedirects,
                          QCoreApplication::translate("HttpClient", "The address %1 redirects from a secure to an insecure address; it was not followed.")
                              .arg(address));
        // What a browser does: 303 (and 301/302 after a POST) fetch the new address with GET.
        const int s = answer.status;
        // The body (both in memory and from a file) and its Content-Type are dropped together, so
        // the GET carries none of the POST's body.
        if (s == 303 || ((s == 301 || s == 302) && hop.method == "POST")) {
            hop.method = "GET";
            hop.body.clear();
            hop.bodyFile.clear();
            // Only Content-Type is removed; any other caller headers go with the new GET.
            hop.headers.removeIf([](const auto &h) { return h.first.compare("Content-Type", Qt::CaseInsensitive) == 0; });
        }
        // Credentials stay with the server they were meant for.
        if (!sameOrigin(next, hop.url))
            hop.headers.removeIf([](const auto &h) { return h.first.compare("Authorization", Qt::CaseInsensitive) == 0; });
        // The hop is changed in place, so the changes above carry on to later hops.
        hop.url = next;
    }
}

// Only a 429 answer is repeated, at most rateLimitRetries more times; any other answer returns at
// once, with the count of attempts made.
Response HttpClient::sendRetrying(const Request &request, const Progress &progress, const CancelToken *cancel) const
{
    Response response;
    for (int attempt = 0;; ++attempt) {
        response = sendOnce(request, progress, cancel);
        response.attempts = attempt + 1;
        if (response.error != ErrorKind::Http || response.status != 429 || attempt >= m_options.rateLimitRetries)
            return response;
        qint64 delay = RetryAfterMs(response.header("Retry-After"), QDateTime::currentDateTimeUtc());
        // Without a readable Retry-After, the wait doubles per attempt.
        if (delay < 0)
            delay = 1000LL << attempt; // no delay given: 1 s, then 2 s
        // A server asking for a longer wait than allowed gets its 429 answer passed to the caller
        // instead.
        if (delay > m_options.maxRetryDelayMs)
            return response;
        // Wait in small steps so that Cancel still answers.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < delay) {
            if (cancel && cancel->cancelled()) {
                response.error = ErrorKind::Cancelled;
                response.errorText = QCoreApplication::translate("HttpClient", "The transfer was cancelled.");
                return response;
            }
            // Sleeps at most 50 ms at a time. Near the end it sleeps what is left plus 1 ms, so
            // with 20 ms left it sleeps 21 ms and the loop ends.
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(50, delay - waited.elapsed() + 1)));
        }
    }
}

namespace {

QString endedText(const QString &host) { return QCoreApplication::translate("HttpClient", "The connection to %1 was cut before the answer was complete.").arg(host); }

// The limit is shown in MiB through megabytes().
QString overLimitText(const QString &host, qint64 limit)
{
    return QCoreApplication::translate("HttpClient", "The answer from %1 is larger than the limit of %2 MB.").arg(host, megabytes(limit));
}

// Why a request cannot be sent to this address; empty when it can.
QString unusableAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Only http and https with a host are accepted; the reason is built for the caller's message.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return QStringLiteral("\"%1\" is not a web address (http:// or https://).").arg(url.toString());
    return {};
}

// Builds Qt's request from a Request; *unpackAnswer tells the caller whether this client asked for
// compression and so must unpack the answer.
QNetworkRequest networkRequest(const Request &request, const Options &options, bool *unpackAnswer)
{
    QNetworkRequest nr(request.url);
    // Qt must not follow redirects itself: send does, one hop at a time.
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // HTTP/2 is turned off here, so each exchange is HTTP/1.x.
    nr.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    nr.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    nr.setHeader(QNetworkRequest::UserAgentHeader, options.userAgent);
    // Caller headers are set after the User-Agent.
    for (const auto &[name, value] : request.headers)
        nr.setRawHeader(name, value);
    // Compressed answers are asked for here rather than by Qt, which would
    // unpack them without a bound; the client unpacks them (Unpacker). A
    // caller that names its own encodings gets the answer as it comes.
    *unpackAnswer = !nr.hasRawHeader("Accept-Encoding");
    // Only gzip and deflate are offered; any Content-Encoding the server sends is what the
    // Unpacker is built with.
    if (*unpackAnswer)
        nr.setRawHeader("Accept-Encoding", "gzip, deflate");
    // Also for plain http: a redirect may lead on to https.
    nr.setSslConfiguration(VerifyingTlsConfiguration(options.useSystemCaCertificates, options.extraCaCertificates));
    // The request carries a TLS configuration from VerifyingTlsConfiguration built from the
    // options' CA settings.
    return nr;
}

// One request and its answer while they run: the answer's header checked
// when it is complete, its body read (and unpacked) as it arrives, within
// the size limit and the time-out, until it ends or the client stops it.
class Transfer {
public:
    // Holds references to the options, request, progress callback and output Response, so all of
    // them must outlive the Transfer. sendOnce keeps them on its stack for the Transfer's whole
    // life.
    Transfer(const Options &options, const Request &request, qint64 limit, const Progress &progress,
             const CancelToken *cancel, QSaveFile *saveFile, Response &out)
        : m_options(options), m_request(request), m_limit(limit), m_progress(progress), m_cancel(cancel),
          m_saveFile(saveFile), m_out(out), m_host(hostOf(request.url))
    {
    }

    // Sends the request and reads the answer until it ends or is stopped.
    void run(QIODevice *bodyDevice);
    // Must be called after run: it reads what is left, collects the headers and decides the
    // result.
    Response finish();

private:
    void start(QIODevice *bodyDevice);
    void waitForTheEnd();
    void stop(ErrorKind kind, const QString &text);
    void headerArrived();
    void bodyArrived();
    void keep(const QByteArray &data);
    void take(const QByteArray &raw);
    Response fail(ErrorKind kind, const QString &text);
    Response classifyError(QNetworkReply::NetworkError e);

    const Options &m_options;
    const Request &m_request;
    const qint64 m_limit;
    const Progress &m_progress;
    const CancelToken *m_cancel;
    QSaveFile *m_saveFile;
    Response &m_out;
    const QString m_host;

    // Declared before m_manager and m_reply, so the relay is destroyed after the reply and the
    // manager.
    std::unique_ptr<HeaderGuard> m_guard;
    QNetworkAccessManager m_manager;
    // The reply is owned here and destroyed before the manager, since it is declared after it and
    // the manager does not delete replies.
    std::unique_ptr<QNetworkReply> m_reply;
    std::unique_ptr<Unpacker> m_unpacker;
    bool m_unpackAnswer = false;
    // Once set, it is kept: the first reason the client ended the transfer is the one reported.
    ErrorKind m_ownError = ErrorKind::None; // an end the client chose: time-out, size, cancel, file
    QString m_ownText;
    // Counts bytes before unpacking; the limit and the length check both use this count.
    qint64 m_received = 0; // bytes of the body as the server sent them
    // m_sent and m_headerComplete choose the time-out text; m_uploading chooses which progress
    // signal reaches the caller.
    bool m_sent = false, m_headerComplete = false, m_uploading = false;
};

// Only the first call counts; later ones neither change the reason nor abort again. The abort
// makes Qt finish the reply, which ends the event loop in waitForTheEnd.
void Transfer::stop(ErrorKind kind, const QString &text)
{
    if (m_ownError != ErrorKind::None)
        return;
    m_ownError = kind;
    m_ownText = text;
    m_reply->abort();
}

void Transfer::run(QIODevice *bodyDevice)
{
    start(bodyDevice);
    waitForTheEnd();
}

void Transfer::start(QIODevice *bodyDevice)
{
    // Also learns whether the answer must be unpacked here.
    const QNetworkRequest nr = networkRequest(m_request, m_options, &m_unpackAnswer);
    // The connection runs through a relay that ends a header without end.
    const bool tls = m_request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    // The port defaults to 443 for https and 80 otherwise, so the relay leads to the same place Qt
    // would.
    m_guard = std::make_unique<HeaderGuard>(m_request.url.host(), quint16(m_request.url.port(tls ? 443 : 80)), tls,
                                            kMaxHeaderBytes);
    // If the relay cannot listen, the request goes out directly with no proxy, and the header is
    // then not bounded by the relay.
    const bool relayed = m_guard->listen();
    m_manager.setProxy(relayed ? m_guard->proxy() : QNetworkProxy(QNetworkProxy::NoProxy));
    // Qt must not delete the reply, because m_reply owns it.
    m_manager.setAutoDeleteReplies(false);
    // A body file is streamed from the slice; a memory body, or any method other than GET, goes
    // through sendCustomRequest; a plain GET with no body uses get().
    if (bodyDevice)
        m_reply.reset(m_manager.sendCustomRequest(nr, m_request.method, bodyDevice));
    else if (!m_request.body.isEmpty() || m_request.method != "GET")
        m_reply.reset(m_manager.sendCustomRequest(nr, m_request.method, m_request.body));
    else
        m_reply.reset(m_manager.get(nr));
    QNetworkReply *reply = m_reply.get();
    // A server sending faster than we take costs no memory: the relay passes
    // the answer on only as fast as we take it. Qt is let read all it gets
    // (when it holds some back, it waits for more to arrive before it looks
    // at what it holds). Without the relay, Qt's network thread stops
    // reading the connection while this much waits for us.
    reply->setReadBufferSize(relayed ? 0 : kReadBufferBytes);
    // An upload reports upload progress to the caller; anything else reports download progress.
    m_uploading = bodyDevice || !m_request.body.isEmpty();
    // The callback calls stop on this Transfer; the relay is owned by it, so the callback cannot
    // outlive it.
    m_guard->setOnTooLarge([this] {
        stop(ErrorKind::TooLarge, QCoreApplication::translate("HttpClient", "The server at %1 sent an answer whose header is larger than %2 KB; "
                                                 "the transfer was ended.")
                                      .arg(m_host)
                                      .arg(kMaxHeaderBytes >> 10));
    });
}

// The time-out, Cancel, and the answer's parts as they come.
void Transfer::waitForTheEnd()
{
    // Every connection below uses the local loop as its context, so the lambdas that capture
    // locals are cut when this function returns.
    QNetworkReply *reply = m_reply.get();
    QEventLoop loop;
    QTimer idle; // restarted by every sign of life from the server
    idle.setSingleShot(true);
    // The time-out counts silence, not the whole transfer: each signal from the reply restarts it.
    idle.setInterval(m_options.timeoutMs);
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, [this] { m_sent = true; });
    QObject::connect(&idle, &QTimer::timeout, &loop, [this] {
        // Shown in seconds with the C locale: 30000 ms gives "30" and 1500 ms gives "1.5".
        const QString seconds = QLocale::c().toString(m_options.timeoutMs / 1000.0);
        // A request that was sent but whose answer header is still incomplete gets its own
        // message; otherwise the server is said not to have answered.
        if (m_sent && !m_headerComplete)
            stop(ErrorKind::Timeout, QCoreApplication::translate("HttpClient", "The server at %1 did not complete the header of its answer within "
                                                    "%2 seconds.")
                                         .arg(m_host, seconds));
        else
            stop(ErrorKind::Timeout,
                 QCoreApplication::translate("HttpClient", "The server at %1 did not answer within %2 seconds.").arg(m_host, seconds));
    });
    idle.start();
    QTimer cancelPoll;
    // Cancel is polled every 50 ms, and only when a token was given.
    cancelPoll.setInterval(50);
    QObject::connect(&cancelPoll, &QTimer::timeout, &loop, [this] {
        if (m_cancel && m_cancel->cancelled())
            stop(ErrorKind::Cancelled, QCoreApplication::translate("HttpClient", "The transfer was cancelled."));
    });
    if (m_cancel)
        cancelPoll.start();

    // The header is complete here: the relay stops watching it and the size checks run.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [this, &idle] {
        idle.start();
        headerArrived();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [this, &idle] {
        idle.start();
        bodyArrived();
    });
    // During an upload, download progress goes to the caller only as silence restarts, not as
    // progress.
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [this, &idle](qint64 done, qint64 total) {
        idle.start();
        if (m_progress && !m_uploading)
            m_progress(done, total);
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [this, &idle](qint64 done, qint64 total) {
        idle.start();
        // Upload progress with an unknown or zero total is not passed on.
        if (m_progress && m_uploading && total > 0)
            m_progress(done, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that already finished would never emit finished again, so the loop is entered only
    // when it is still running.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void Transfer::headerArrived()
{
    // A reply may report its header more than once; only the first time builds the unpacker.
    m_headerComplete = true;
    m_guard->headerComplete();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect's body is not checked against the limit and gets no unpacker; send follows it
    // instead.
    if (status >= 300 && status < 400)
        return; // a redirect's own length does not count
    if (m_unpackAnswer && !m_unpacker)
        m_unpacker = std::make_unique<Unpacker>(m_reply->rawHeader("Content-Encoding"), m_limit);
    // An announced length over the limit ends the transfer before any body is read.
    if (length.isValid() && length.toLongLong() > m_limit)
        stop(ErrorKind::TooLarge, overLimitText(m_host, m_limit));
    else if (length.isValid() && !m_saveFile && length.toLongLong() > 0)
        m_out.body.reserve(qMin(length.toLongLong(), kMaxReserveBytes));
}

// A piece of the answer's body, as it is (unpacked already).
void Transfer::keep(const QByteArray &data)
{
    // With a save file the body goes to disk only; m_out.body stays empty.
    if (m_saveFile) {
        // A short write ends the transfer with a File error naming the target.
        if (m_saveFile->write(data) != data.size())
            stop(ErrorKind::File,
                 QStringLiteral("\"%1\" cannot be written: %2").arg(m_request.saveTo, m_saveFile->errorString()));
    } else {
        m_out.body.append(data);
    }
}

// A piece of the body as the server sent it: counted, unpacked, kept.
void Transfer::take(const QByteArray &raw)
{
    // Counted as sent, before unpacking. Example: with a limit of 10 MiB, the byte that brings the
    // total to 10 MiB + 1 ends the transfer.
    m_received += raw.size();
    // Telling the relay what was taken lets it pass on more of the answer.
    m_guard->consumed(raw.size());
    if (m_received > m_limit) {
        stop(ErrorKind::TooLarge, overLimitText(m_host, m_limit));
        return;
    }
    // An answer not packed (or one whose packing the unpacker leaves alone) is kept as it came.
    if (!m_unpacker || !m_unpacker->active()) {
        keep(raw);
        return;
    }
    QByteArray unpacked;
    // The unpacker applies the limit to the unpacked size, and separately refuses a ratio over
    // kBombRatio.
    switch (m_unpacker->feed(raw, &unpacked)) {
    case Unpacker::Result::Ok:
        keep(unpacked);
        return;
    case Unpacker::Result::Damaged:
        stop(ErrorKind::Other,
             QCoreApplication::translate("HttpClient", "The answer from %1 could not be unpacked: its compressed data is damaged.").arg(m_host));
        return;
    case Unpacker::Result::TooLarge:
        stop(ErrorKind::TooLarge, QCoreApplication::translate("HttpClient", "The answer from %1 could not be unpacked: it expands to more than the "
                                                 "limit of %2 MB.")
                                      .arg(m_host, megabytes(m_limit)));
        return;
    case Unpacker::Result::Bomb:
        stop(ErrorKind::TooLarge, QCoreApplication::translate("HttpClient", "The answer from %1 could not be unpacked: it expands to more than %2 "
                                                 "times its size, which no real answer does.")
                                      .arg(m_host)
                                      .arg(Unpacker::kBombRatio));
        return;
    }
}

void Transfer::bodyArrived()
{
    // After the client ended the transfer, arriving data is left unread.
    if (m_ownError == ErrorKind::None)
        take(m_reply->read(m_reply->bytesAvailable()));
}

// Discards a partly written save file. The body is kept only for Http errors, so an error page
// stays readable.
Response Transfer::fail(ErrorKind kind, const QString &text)
{
    if (m_saveFile)
        m_saveFile->cancelWriting();
    if (kind != ErrorKind::Http)
        m_out.body.clear();
    m_out.error = kind;
    m_out.errorText = text;
    return m_out;
}

// A failure the relay saw on its own connection to the server decides the kind first; only when it
// saw none is Qt's error code used.
Response Transfer::classifyError(QNetworkReply::NetworkError e)
{
    // The relay saw why the connection to the server failed.
    switch (m_guard->serverError()) {
    case QAbstractSocket::UnknownSocketError:
        break;
    case QAbstractSocket::ConnectionRefusedError:
        return fail(ErrorKind::Refused, QCoreApplication::translate("HttpClient", "The server at %1 refused the connection (nothing answers "
                                                       "at that address and port).")
                                            .arg(m_request.url.authority()));
    case QAbstractSocket::HostNotFoundError:
        return fail(ErrorKind::HostNotFound, QCoreApplication::translate("HttpClient", "The server %1 was not found.").arg(m_host));
    case QAbstractSocket::SocketTimeoutError:
        return fail(ErrorKind::Timeout, QCoreApplication::translate("HttpClient", "The server at %1 did not answer in time.").arg(m_host));
    default:
        return fail(ErrorKind::Other, QCoreApplication::translate("HttpClient", "The connection to %1 failed.").arg(m_host));
    }
    // Used only for the redirect messages below.
    const QString address = m_request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
        return fail(ErrorKind::Refused, QCoreApplication::translate("HttpClient", "The server at %1 refused the connection (nothing answers "
                                                       "at that address and port).")
                                            .arg(m_request.url.authority()));
    case QNetworkReply::HostNotFoundError:
        return fail(ErrorKind::HostNotFound, QCoreApplication::translate("HttpClient", "The server %1 was not found.").arg(m_host));
    case QNetworkReply::TimeoutError:
        return fail(ErrorKind::Timeout, QCoreApplication::translate("HttpClient", "The server at %1 did not answer in time.").arg(m_host));
    case QNetworkReply::SslHandshakeFailedError:
        return fail(ErrorKind::Tls, QCoreApplication::translate("HttpClient", "The secure connection to %1 failed: %2").arg(m_host, m_reply->errorString()));
    case QNetworkReply::TooManyRedirectsError:
        return fail(ErrorKind::TooManyRedirects,
                    QCoreApplication::translate("HttpClient", "The address %1 redirects more than %2 times.").arg(address).arg(m_options.maxRedirects));
    case QNetworkReply::InsecureRedirectError:
        return fail(ErrorKind::TooManyRedirects,
                    QCoreApplication::translate("HttpClient", "The address %1 redirects from a secure to an insecure address; it was not followed.")
                        .arg(address));
    // A server that closed early or broke the protocol counts as a cut connection.
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
        return fail(ErrorKind::ConnectionCut, endedText(m_host));
    default:
        return fail(ErrorKind::Other, QCoreApplication::translate("HttpClient", "The transfer from %1 failed: %2").arg(m_host, m_reply->errorString()));
    }
}

Response Transfer::finish()
{
    QNetworkReply *reply = m_reply.get();
    // The status is 0 when no answer arrived.
    m_out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The URL is taken from the reply.
    m_out.url = reply->url();
    // Decided once here, for both the header filter and the final unpack check below.
    const bool unpacked = m_unpacker && m_unpacker->active();
    for (const auto &pair : reply->rawHeaderPairs()) {
        // What the header says of the packed answer is not true of the body given.
        if (unpacked && (pair.first.compare("Content-Encoding", Qt::CaseInsensitive) == 0 ||
                         pair.first.compare("Content-Length", Qt::CaseInsensitive) == 0))
            continue;
        m_out.headers.append(pair);
    }
    // Reads what arrived after the last readyRead.
    if (m_ownError == ErrorKind::None && reply->bytesAvailable() > 0)
        take(reply->readAll());
    // An end the client chose outranks whatever Qt reports, since the abort itself shows as a Qt
    // error.
    if (m_ownError != ErrorKind::None)
        return fail(m_ownError, m_ownText);

    const QNetworkReply::NetworkError e = reply->error();
    // Any status of 400 or more is an Http error even when Qt also reports one. A 3xx that arrived
    // whole is also marked Http, which is how send recognises a redirect.
    if (m_out.status >= 400 || (m_out.status >= 300 && e == QNetworkReply::NoError)) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // Example: status 404 with reason "Not Found" reads "answered "404 Not Found""; an empty
        // reason leaves only the number.
        return fail(ErrorKind::Http, QCoreApplication::translate("HttpClient", "The server %1 answered \"%2%3\" for %4.")
                                         .arg(m_host)
                                         .arg(m_out.status)
                                         .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason)
                                         .arg(m_request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    }
    if (e != QNetworkReply::NoError)
        return classifyError(e);
    // An answer shorter than it announced was cut off.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Compares bytes as sent with the announced length; a HEAD answer has no body, so it is
    // skipped.
    if (length.isValid() && m_request.method != "HEAD" && m_received < length.toLongLong())
        return fail(ErrorKind::ConnectionCut, endedText(m_host));
    // The stream must also end properly; a packed body cut short fails here.
    if (unpacked && m_unpacker->finish() != Unpacker::Result::Ok)
        return fail(ErrorKind::Other,
                    QCoreApplication::translate("HttpClient", "The answer from %1 could not be unpacked: its compressed data is damaged or cut short.")
                        .arg(m_host));
    // The target file is replaced only now, after every check passed; any earlier failure cancels
    // it.
    if (m_saveFile && !m_saveFile->commit())
        return fail(ErrorKind::File,
                    QStringLiteral("\"%1\" cannot be written: %2").arg(m_request.saveTo, m_saveFile->errorString()));
    return m_out;
}

} // namespace

// Checks run in order: the address, then Cancel, then the body file, then the save file. Each one
// fails with no connection made.
Response HttpClient::sendOnce(const Request &request, const Progress &progress, const CancelToken *cancel) const
{
    Response out;
    out.url = request.url;
    auto fail = [&out](ErrorKind kind, const QString &text) {
        out.error = kind;
        out.errorText = text;
        return out;
    };
    if (const QString why = unusableAddress(request.url); !why.isEmpty())
        return fail(ErrorKind::Other, why);
    if (cancel && cancel->cancelled())
        return fail(ErrorKind::Cancelled, QCoreApplication::translate("HttpClient", "The transfer was cancelled."));

    std::unique_ptr<FileSlice> bodyDevice;
    if (!request.bodyFile.isEmpty()) {
        bodyDevice = std::make_unique<FileSlice>(request.bodyFile, request.bodyOffset, request.bodyLength);
        QString why;
        // The body is read from the slice of the file, from bodyOffset for bodyLength bytes.
        if (!bodyDevice->openSlice(&why))
            return fail(ErrorKind::File, QStringLiteral("\"%1\" cannot be read: %2").arg(request.bodyFile, why));
    }
    std::unique_ptr<QSaveFile> saveFile;
    // QSaveFile writes to a separate file that replaces the target only on commit in finish.
    if (!request.saveTo.isEmpty()) {
        saveFile = std::make_unique<QSaveFile>(request.saveTo);
        if (!saveFile->open(QIODevice::WriteOnly))
            return fail(ErrorKind::File,
                        QStringLiteral("\"%1\" cannot be written: %2").arg(request.saveTo, saveFile->errorString()));
    }

    // A maximum of zero or more on the request overrides the client's. A value of -1 uses the
    // options, and 0 refuses any body byte.
    const qint64 limit = request.maxBytes >= 0 ? request.maxBytes : m_options.maxBytes;
    Transfer transfer(m_options, request, limit, progress, cancel, saveFile.get(), out);
    transfer.run(bodyDevice.get());
    // finish runs even when run ended on an abort, so every ending goes through the same checks.
    return transfer.finish();
}

} // namespace orvane::net
