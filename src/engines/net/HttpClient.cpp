#include "engines/net/HttpClient.h"

#include "engines/net/TrustStore.h"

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

namespace orvane::net {

namespace {

// A slice of a file as the body of a request.
class FileSlice : public QIODevice {
public:
    FileSlice(const QString &path, qint64 offset, qint64 length) : m_file(path), m_offset(offset), m_length(length) {}
    bool openSlice(QString *why)
    {
        if (!m_file.open(QIODevice::ReadOnly)) {
            *why = m_file.errorString();
            return false;
        }
        const qint64 size = m_file.size();
        if (m_offset < 0 || m_offset > size) {
            *why = QStringLiteral("the part to send lies outside the file");
            return false;
        }
        if (m_length < 0 || m_offset + m_length > size)
            m_length = size - m_offset;
        if (!m_file.seek(m_offset)) {
            *why = m_file.errorString();
            return false;
        }
        return open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return m_length; }
    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_file.seek(m_offset + pos); }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 left = m_length - pos();
        if (left <= 0)
            return -1;
        return m_file.read(data, qMin(max, left));
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile m_file;
    qint64 m_offset, m_length;
};

// What Qt may hold of an answer beyond what this client took.
constexpr qint64 kReadBufferBytes = qint64(256) << 10;
// The most reserved ahead for an answer kept in memory: a server's announced
// length is a promise, not memory it may make us take.
constexpr qint64 kMaxReserveBytes = qint64(8) << 20;

QString hostOf(const QUrl &url) { return url.host().isEmpty() ? url.toString() : url.host(); }

QString megabytes(qint64 bytes)
{
    return QLocale::c().toString(double(bytes) / (1 << 20), 'f', bytes % (1 << 20) ? 1 : 0);
}

} // namespace

QByteArray Response::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QByteArray Response::contentType() const
{
    QByteArray type = header("Content-Type");
    const int semicolon = type.indexOf(';');
    if (semicolon >= 0)
        type.truncate(semicolon);
    return type.trimmed().toLower();
}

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
    when.setTimeSpec(Qt::UTC);
    if (!when.isValid())
        return -1;
    return qMax<qint64>(0, now.msecsTo(when));
}

QByteArray PercentEncode(const QString &text) { return text.toUtf8().toPercentEncoding(); }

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

Response HttpClient::get(const QUrl &url, const Progress &progress, const CancelToken *cancel) const
{
    Request r;
    r.url = url;
    return send(r, progress, cancel);
}

namespace {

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
    const QString address = request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    Request hop = request;
    for (int redirects = 0;; ++redirects) {
        Response answer = sendRetrying(hop, progress, cancel);
        if (!isRedirect(answer))
            return answer;
        auto refuse = [&answer](ErrorKind kind, const QString &text) {
            answer.error = kind;
            answer.errorText = text;
            answer.body.clear();
            return answer;
        };
        if (redirects >= m_options.maxRedirects)
            return refuse(ErrorKind::TooManyRedirects,
                          QStringLiteral("The address %1 redirects more than %2 times.").arg(address).arg(m_options.maxRedirects));
        const QUrl next = hop.url.resolved(QUrl::fromEncoded(answer.header("Location").trimmed()));
        const QString scheme = next.scheme().toLower();
        if (!next.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return refuse(ErrorKind::Other, QStringLiteral("The address %1 redirects to something that is not a web "
                                                           "address; it was not followed.")
                                                .arg(address));
        if (hop.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && scheme == QLatin1String("http"))
            return refuse(ErrorKind::TooManyRedirects,
                          QStringLiteral("The address %1 redirects from a secure to an insecure address; it was not followed.")
                              .arg(address));
        // What a browser does: 303 (and 301/302 after a POST) fetch the new address with GET.
        const int s = answer.status;
        if (s == 303 || ((s == 301 || s == 302) && hop.method == "POST")) {
            hop.method = "GET";
            hop.body.clear();
            hop.bodyFile.clear();
            hop.headers.removeIf([](const auto &h) { return h.first.compare("Content-Type", Qt::CaseInsensitive) == 0; });
        }
        // Credentials stay with the server they were meant for.
        if (!sameOrigin(next, hop.url))
            hop.headers.removeIf([](const auto &h) { return h.first.compare("Authorization", Qt::CaseInsensitive) == 0; });
        hop.url = next;
    }
}

Response HttpClient::sendRetrying(const Request &request, const Progress &progress, const CancelToken *cancel) const
{
    Response response;
    for (int attempt = 0;; ++attempt) {
        response = sendOnce(request, progress, cancel);
        response.attempts = attempt + 1;
        if (response.error != ErrorKind::Http || response.status != 429 || attempt >= m_options.rateLimitRetries)
            return response;
        qint64 delay = RetryAfterMs(response.header("Retry-After"), QDateTime::currentDateTimeUtc());
        if (delay < 0)
            delay = 1000LL << attempt; // no delay given: 1 s, then 2 s
        if (delay > m_options.maxRetryDelayMs)
            return response;
        // Wait in small steps so that Cancel still answers.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < delay) {
            if (cancel && cancel->cancelled()) {
                response.error = ErrorKind::Cancelled;
                response.errorText = QStringLiteral("The transfer was cancelled.");
                return response;
            }
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(50, delay - waited.elapsed() + 1)));
        }
    }
}

Response HttpClient::sendOnce(const Request &request, const Progress &progress, const CancelToken *cancel) const
{
    Response out;
    out.url = request.url;
    const QString host = hostOf(request.url);
    auto fail = [&out](ErrorKind kind, const QString &text) {
        out.error = kind;
        out.errorText = text;
        return out;
    };
    const QString scheme = request.url.scheme().toLower();
    if (!request.url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        request.url.host().isEmpty())
        return fail(ErrorKind::Other, QStringLiteral("\"%1\" is not a web address (http:// or https://).")
                                          .arg(request.url.toString()));
    if (cancel && cancel->cancelled())
        return fail(ErrorKind::Cancelled, QStringLiteral("The transfer was cancelled."));

    const qint64 limit = request.maxBytes >= 0 ? request.maxBytes : m_options.maxBytes;

    std::unique_ptr<FileSlice> bodyDevice;
    if (!request.bodyFile.isEmpty()) {
        bodyDevice = std::make_unique<FileSlice>(request.bodyFile, request.bodyOffset, request.bodyLength);
        QString why;
        if (!bodyDevice->openSlice(&why))
            return fail(ErrorKind::File, QStringLiteral("\"%1\" cannot be read: %2").arg(request.bodyFile, why));
    }
    std::unique_ptr<QSaveFile> saveFile;
    if (!request.saveTo.isEmpty()) {
        saveFile = std::make_unique<QSaveFile>(request.saveTo);
        if (!saveFile->open(QIODevice::WriteOnly))
            return fail(ErrorKind::File,
                        QStringLiteral("\"%1\" cannot be written: %2").arg(request.saveTo, saveFile->errorString()));
    }

    QNetworkRequest nr(request.url);
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    nr.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    nr.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    nr.setHeader(QNetworkRequest::UserAgentHeader, m_options.userAgent);
    for (const auto &[name, value] : request.headers)
        nr.setRawHeader(name, value);
    // Also for plain http: a redirect may lead on to https.
    nr.setSslConfiguration(VerifyingTlsConfiguration(m_options.useSystemCaCertificates, m_options.extraCaCertificates));

    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    manager.setAutoDeleteReplies(false);
    QNetworkReply *reply = nullptr;
    if (bodyDevice)
        reply = manager.sendCustomRequest(nr, request.method, bodyDevice.get());
    else if (!request.body.isEmpty() || request.method != "GET")
        reply = manager.sendCustomRequest(nr, request.method, request.body);
    else
        reply = manager.get(nr);
    std::unique_ptr<QNetworkReply> owner(reply);
    // Qt's network thread stops reading the connection while this much
    // waits for us, so a server sending faster than we take costs no memory.
    reply->setReadBufferSize(kReadBufferBytes);
    const bool uploading = bodyDevice || !request.body.isEmpty();

    QEventLoop loop;
    ErrorKind ownError = ErrorKind::None; // an end we chose: time-out, size, cancel, file
    QString ownText;
    qint64 received = 0;
    auto stop = [&](ErrorKind kind, const QString &text) {
        if (ownError != ErrorKind::None)
            return;
        ownError = kind;
        ownText = text;
        reply->abort();
    };

    QTimer idle; // restarted by every sign of life from the server
    idle.setSingleShot(true);
    idle.setInterval(m_options.timeoutMs);
    bool sent = false, headerComplete = false;
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, [&] { sent = true; });
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        const QString seconds = QLocale::c().toString(m_options.timeoutMs / 1000.0);
        // Qt reports nothing while an answer's header comes in, so a header
        // that never ends (or grows without bound) shows only as time passing.
        if (sent && !headerComplete)
            stop(ErrorKind::Timeout, QStringLiteral("The server at %1 did not complete the header of its answer within "
                                                    "%2 seconds: it sent nothing, or a header that does not end.")
                                         .arg(host, seconds));
        else
            stop(ErrorKind::Timeout,
                 QStringLiteral("The server at %1 did not answer within %2 seconds.").arg(host, seconds));
    });
    idle.start();
    QTimer cancelPoll;
    cancelPoll.setInterval(50);
    QObject::connect(&cancelPoll, &QTimer::timeout, &loop, [&] {
        if (cancel && cancel->cancelled())
            stop(ErrorKind::Cancelled, QStringLiteral("The transfer was cancelled."));
    });
    if (cancel)
        cancelPoll.start();

    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        idle.start();
        headerComplete = true;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400)
            return; // a redirect's own length does not count
        if (length.isValid() && length.toLongLong() > limit)
            stop(ErrorKind::TooLarge,
                 QStringLiteral("The answer from %1 is larger than the limit of %2 MB.").arg(host, megabytes(limit)));
        else if (length.isValid() && !saveFile && length.toLongLong() > 0)
            out.body.reserve(qMin(length.toLongLong(), kMaxReserveBytes));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start();
        const QByteArray chunk = reply->read(reply->bytesAvailable());
        received += chunk.size();
        if (received > limit) {
            stop(ErrorKind::TooLarge,
                 QStringLiteral("The answer from %1 is larger than the limit of %2 MB.").arg(host, megabytes(limit)));
            return;
        }
        if (saveFile) {
            if (saveFile->write(chunk) != chunk.size())
                stop(ErrorKind::File, QStringLiteral("\"%1\" cannot be written: %2")
                                          .arg(request.saveTo, saveFile->errorString()));
        } else {
            out.body.append(chunk.constData(), chunk.size());
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 done, qint64 total) {
        idle.start();
        if (progress && !uploading)
            progress(done, total);
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64 done, qint64 total) {
        idle.start();
        if (progress && uploading && total > 0)
            progress(done, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    idle.stop();
    cancelPoll.stop();

    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.url = reply->url();
    for (const auto &pair : reply->rawHeaderPairs())
        out.headers.append(pair);
    if (ownError == ErrorKind::None && reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->readAll();
        if (received + rest.size() > limit)
            ownError = ErrorKind::TooLarge,
            ownText = QStringLiteral("The answer from %1 is larger than the limit of %2 MB.").arg(host, megabytes(limit));
        else if (saveFile)
            saveFile->write(rest);
        else
            out.body += rest;
    }
    if (ownError != ErrorKind::None) {
        out.body.clear();
        return fail(ownError, ownText);
    }

    const QNetworkReply::NetworkError e = reply->error();
    // Qt ends a compressed answer it will not unpack (damaged, or expanding
    // far beyond its size) with a bare "Decompression failed: ".
    if (e != QNetworkReply::NoError && reply->errorString().startsWith(QLatin1String("Decompression failed"))) {
        if (saveFile)
            saveFile->cancelWriting();
        out.body.clear();
        return fail(ErrorKind::Other, QStringLiteral("The answer from %1 could not be unpacked: its compressed data is "
                                                     "damaged or expands far beyond its size.")
                                          .arg(host));
    }
    if (out.status >= 400 || (out.status >= 300 && e == QNetworkReply::NoError)) {
        if (saveFile)
            saveFile->cancelWriting();
        QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return fail(ErrorKind::Http, QStringLiteral("The server %1 answered \"%2%3\" for %4.")
                                         .arg(host)
                                         .arg(out.status)
                                         .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason)
                                         .arg(request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    }
    switch (e) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::ConnectionRefusedError:
        return fail(ErrorKind::Refused, QStringLiteral("The server at %1 refused the connection (nothing answers "
                                                       "at that address and port).")
                                            .arg(request.url.authority()));
    case QNetworkReply::HostNotFoundError:
        return fail(ErrorKind::HostNotFound, QStringLiteral("The server %1 was not found.").arg(host));
    case QNetworkReply::TimeoutError:
        return fail(ErrorKind::Timeout, QStringLiteral("The server at %1 did not answer in time.").arg(host));
    case QNetworkReply::SslHandshakeFailedError:
        return fail(ErrorKind::Tls, QStringLiteral("The secure connection to %1 failed: %2").arg(host, reply->errorString()));
    case QNetworkReply::TooManyRedirectsError:
        return fail(ErrorKind::TooManyRedirects,
                    QStringLiteral("The address %1 redirects more than %2 times.")
                        .arg(request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo))
                        .arg(m_options.maxRedirects));
    case QNetworkReply::InsecureRedirectError:
        return fail(ErrorKind::TooManyRedirects,
                    QStringLiteral("The address %1 redirects from a secure to an insecure address; it was not followed.")
                        .arg(request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    default:
        break;
    }
    if (e == QNetworkReply::RemoteHostClosedError || e == QNetworkReply::ProtocolFailure) {
        if (saveFile)
            saveFile->cancelWriting();
        out.body.clear();
        return fail(ErrorKind::ConnectionCut,
                    QStringLiteral("The connection to %1 was cut before the answer was complete.").arg(host));
    }
    if (e != QNetworkReply::NoError) {
        if (saveFile)
            saveFile->cancelWriting();
        out.body.clear();
        return fail(ErrorKind::Other, QStringLiteral("The transfer from %1 failed: %2").arg(host, reply->errorString()));
    }
    // An answer shorter than it announced was cut off.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && request.method != "HEAD" && received < length.toLongLong()) {
        if (saveFile)
            saveFile->cancelWriting();
        out.body.clear();
        return fail(ErrorKind::ConnectionCut,
                    QStringLiteral("The connection to %1 was cut before the answer was complete.").arg(host));
    }
    if (saveFile && !saveFile->commit())
        return fail(ErrorKind::File, QStringLiteral("\"%1\" cannot be written: %2").arg(request.saveTo, saveFile->errorString()));
    return out;
}

} // namespace orvane::net
