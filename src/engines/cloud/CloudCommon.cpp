/*
 * Keeps a cloud service's tokens, signs OAuth 1.0a requests, makes PKCE values, turns failed
 * answers into CloudError and runs the loopback listener that the browser returns to after signing
 * in. LoadTokens and SaveTokens split the token map by IsSecretTokenName: the secret entries go as
 * one JSON object into config.secrets under TokenKeyringKey, and the INI file keeps the rest plus
 * the kTokensInKeyring marker; with no keyring, the file keeps them all. The listener needs
 * listen() and then expect() with the sign-in's state or request token. readRequest gathers each
 * socket's head, ParseSignInRequest reads its request line and SignInAnswerBelongs checks the
 * value; only a match emits received, once, through the event loop.
 */
#include "engines/cloud/CloudCommon.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTemporaryFile>
#include <QUrlQuery>

#include <algorithm>
#include <filesystem>

namespace orvane::cloud {

// ---- tokens ----

TokenMap LoadTokenFile(const QString &path)
{
    TokenMap tokens;
    // A missing file gives an empty map. Only the "tokens" group is read, and every value comes
    // back as a string.
    if (!QFileInfo::exists(path))
        return tokens;
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("tokens"));
    for (const QString &key : s.childKeys())
        tokens.insert(key, s.value(key).toString());
    return tokens;
}

void SaveTokenFile(const QString &path, const TokenMap &tokens)
{
    // Written beside the file, readable by the user only from the start,
    // and renamed over it when complete.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw CloudError(CloudErrorKind::Local, QStringLiteral("\"%1\" cannot be written: %2").arg(path, temp.errorString()));
    // Owner-only before any token is written, so the secrets are never readable by others, even
    // for a moment.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Closed so that QSettings can write the file by its name.
    temp.close();
    {
        QSettings s(temp.fileName(), QSettings::IniFormat);
        s.beginGroup(QStringLiteral("tokens"));
        for (auto it = tokens.begin(); it != tokens.end(); ++it)
            s.setValue(it.key(), it.value());
        s.endGroup();
        // sync forces the write, so the status check below sees its outcome.
        s.sync();
        if (s.status() != QSettings::NoError)
            throw CloudError(CloudErrorKind::Local, QStringLiteral("\"%1\" cannot be written.").arg(path));
    }
    // Set again after QSettings has written the file, so the file renamed into place is owner-only
    // whatever that write did.
    QFile::setPermissions(temp.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::error_code ec;
    // std::filesystem::rename replaces an existing token file in one step.
    std::filesystem::rename(std::filesystem::path(temp.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), ec);
    if (ec)
        throw CloudError(CloudErrorKind::Local,
                         QStringLiteral("\"%1\" cannot be written: %2").arg(path, QString::fromStdString(ec.message())));
    // Turned off only after the rename, since the temporary name is gone by then. On any throw
    // above, the QTemporaryFile still removes its file.
    temp.setAutoRemove(false);
}

void ClearTokenFile(const QString &path)
{
    // Clearing writes an empty group rather than deleting the file; a file that does not exist
    // stays absent.
    if (QFileInfo::exists(path))
        SaveTokenFile(path, {});
}

// ---- tokens in the keyring ----

namespace {

// The secret tokens, or the rest.
TokenMap tokensWhere(const TokenMap &tokens, bool secret)
{
    // Empty values are left out of both parts, so an empty secret never reaches the keyring and an
    // empty plain value is not written back.
    TokenMap part;
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        if (IsSecretTokenName(it.key()) == secret && !it.value().isEmpty())
            part.insert(it.key(), it.value());
    return part;
}

bool putInKeyring(const CloudConfig &config, const TokenMap &secret)
{
    // All the secrets become one compact JSON object under one key. The write's result decides
    // whether the file may drop them.
    QJsonObject entry;
    for (auto it = secret.begin(); it != secret.end(); ++it)
        entry.insert(it.key(), it.value());
    return config.secrets->write(TokenKeyringKey(config.tokenFile),
                                 QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact)));
}

} // namespace

bool IsSecretTokenName(const QString &name)
{
    // A case-insensitive substring test: "access_token", "refresh_token" and "oauth_token_secret"
    // are secret, while "expires_at" is not.
    return name.contains(QLatin1String("token"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("secret"), Qt::CaseInsensitive);
}

QString TokenKeyringKey(const QString &tokenFile)
{
    // The absolute path lets two spellings of the same file share one entry.
    return QStringLiteral("cloud|") + QFileInfo(tokenFile).absoluteFilePath();
}

TokenMap LoadTokens(const CloudConfig &config)
{
    if (config.tokenFile.isEmpty())
        return {};
    TokenMap tokens = LoadTokenFile(config.tokenFile);
    // take() removes the marker, so callers never see it among the tokens.
    const bool inKeyring = tokens.take(QString::fromLatin1(kTokensInKeyring)) == QLatin1String("true");
    const TokenMap clear = tokensWhere(tokens, true);
    if (!clear.isEmpty()) {
        // Tokens in clear are the newest the program wrote: they go into the
        // keyring, and only once it holds them do they leave the file (a
        // file that cannot be rewritten keeps them; the next read tries again).
        if (config.secrets && putInKeyring(config, clear)) {
            TokenMap rest = tokensWhere(tokens, false);
            rest.insert(QString::fromLatin1(kTokensInKeyring), QStringLiteral("true"));
            try {
                SaveTokenFile(config.tokenFile, rest);
            } catch (const CloudError &) {
            }
        }
        // The file's own copy of the secrets is returned, so the keyring is not read in this case.
        return tokens;
    }
    // The keyring is read only when the file says it holds the secrets.
    if (inKeyring && config.secrets) {
        // A keyring that does not run now, or that lost the entry, leaves
        // the account signed out: the next sign-in stores new tokens.
        const Secrets::Lookup found = config.secrets->read(TokenKeyringKey(config.tokenFile));
        if (found.outcome == Secrets::Outcome::Found) {
            const QJsonObject entry = QJsonDocument::fromJson(found.value.toUtf8()).object();
            for (auto it = entry.begin(); it != entry.end(); ++it)
                if (IsSecretTokenName(it.key()) && it.value().isString())
                    tokens.insert(it.key(), it.value().toString());
        }
    }
    return tokens;
}

void SaveTokens(const CloudConfig &config, const TokenMap &tokens)
{
    if (config.tokenFile.isEmpty())
        return;
    const TokenMap secret = tokensWhere(tokens, true);
    // The file drops the secrets only after the keyring has accepted them.
    if (!secret.isEmpty() && config.secrets && putInKeyring(config, secret)) {
        TokenMap rest = tokensWhere(tokens, false);
        rest.insert(QString::fromLatin1(kTokensInKeyring), QStringLiteral("true"));
        // Unlike in LoadTokens, a failed write here reaches the caller as CloudError(Local).
        SaveTokenFile(config.tokenFile, rest);
        return;
    }
    // No keyring runs (or it refused): the file keeps the tokens, readable
    // by the user only, so the sign-in is not lost.
    SaveTokenFile(config.tokenFile, tokens);
    // With no secrets left, an old keyring entry is removed, so no stale token outlives the
    // sign-in.
    if (secret.isEmpty() && config.secrets)
        config.secrets->remove(TokenKeyringKey(config.tokenFile));
}

void ClearTokens(const CloudConfig &config)
{
    if (config.tokenFile.isEmpty())
        return;
    // The keyring entry goes first, then the file is emptied.
    if (config.secrets)
        config.secrets->remove(TokenKeyringKey(config.tokenFile));
    ClearTokenFile(config.tokenFile);
}

// ---- OAuth 2 ----

namespace {
QString randomText(int length)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    return out;
}
} // namespace

QString PkceChallenge(const QString &verifier)
{
    // The verifier is plain ASCII, so toLatin1 keeps every character. The digest is base64url
    // encoded without '=' padding.
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

PkcePair MakePkce()
{
    PkcePair p;
    p.verifier = randomText(64);
    p.challenge = PkceChallenge(p.verifier);
    return p;
}

// With '~' replaced by '_', the state uses only [A-Za-z0-9-._].
QString RandomState() { return randomText(32).replace(QLatin1Char('~'), QLatin1Char('_')); }

// The literal address matches the listener, which binds the IPv4 loopback only.
QString LoopbackRedirect(quint16 port) { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }

// ---- OAuth 1.0a ----

QByteArray OAuth1BaseString(const QByteArray &method, const QUrl &url, const Params &params)
{
    QList<QPair<QByteArray, QByteArray>> encoded;
    // Keys and values are encoded first and then sorted as pairs, by encoded key and then by
    // encoded value, so repeated keys keep a fixed order.
    for (const auto &[k, v] : params)
        encoded.append({net::PercentEncode(k), net::PercentEncode(v)});
    std::sort(encoded.begin(), encoded.end());
    QByteArray joined;
    for (const auto &[k, v] : encoded) {
        if (!joined.isEmpty())
            joined += '&';
        joined += k + '=' + v;
    }
    QUrl bare = url;
    // The query and fragment are removed from the address, so any parameter that must be signed
    // has to be in params.
    bare.setQuery(QString());
    bare.setFragment(QString());
    return method.toUpper() + '&' + net::PercentEncode(bare.toString(QUrl::FullyEncoded)) + '&' +
           net::PercentEncode(QString::fromLatin1(joined));
}

QString OAuth1Signature(const QByteArray &method, const QUrl &url, const Params &params,
                        const QString &consumerSecret, const QString &tokenSecret)
{
    // An empty token secret, as in the request-token step, still leaves the trailing '&' in the
    // key.
    const QByteArray key = net::PercentEncode(consumerSecret) + '&' + net::PercentEncode(tokenSecret);
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(OAuth1BaseString(method, url, params), key, QCryptographicHash::Sha1)
            .toBase64());
}

// ---- JSON ----

QJsonObject JsonObject(const net::Response &answer)
{
    const QJsonDocument doc = QJsonDocument::fromJson(answer.body);
    // A body that is not JSON, or is an array, gives an empty object.
    return doc.isObject() ? doc.object() : QJsonObject();
}

void ThrowFor(const net::Response &answer, const QString &serviceName)
{
    if (answer.error == net::ErrorKind::Cancelled)
        throw CloudError(CloudErrorKind::Cancelled, answer.errorText);
    // Every failure that is not an HTTP status counts as a network failure, with the transport's
    // text.
    if (answer.error != net::ErrorKind::Http)
        throw CloudError(CloudErrorKind::Network, QCoreApplication::translate("CloudCommon", "%1 could not be reached. %2").arg(serviceName, answer.errorText));
    // The services put their reason in different places.
    const QJsonObject o = JsonObject(answer);
    QString reason;
    // The reason is looked up in this order: error.message, error_summary, error_description,
    // error as a string, message. For {"error":"invalid_grant","error_description":"expired"} the
    // reason is "expired".
    const QJsonValue error = o.value(QStringLiteral("error"));
    if (error.isObject())
        reason = error.toObject().value(QStringLiteral("message")).toString();
    if (reason.isEmpty())
        reason = o.value(QStringLiteral("error_summary")).toString();
    if (reason.isEmpty())
        reason = o.value(QStringLiteral("error_description")).toString();
    if (reason.isEmpty() && error.isString())
        reason = error.toString();
    if (reason.isEmpty())
        reason = o.value(QStringLiteral("message")).toString();
    const QString text = reason.isEmpty() ? QStringLiteral("%1: %2").arg(serviceName, answer.errorText)
                                          : QCoreApplication::translate("CloudCommon", "%1 refused the request: %2").arg(serviceName, reason);
    // Facebook answers an expired or withdrawn token with its error 190.
    const bool graphSignIn = error.isObject() && error.toObject().value(QStringLiteral("code")).toInt() == 190;
    // Either case becomes SignIn with status 401, and the service's own reason is replaced by the
    // message asking to connect again.
    if (answer.status == 401 || graphSignIn)
        throw CloudError(CloudErrorKind::SignIn,
                         QCoreApplication::translate("CloudCommon", "%1 no longer accepts the stored sign-in; please connect again.").arg(serviceName),
                         401);
    throw CloudError(CloudErrorKind::Service, text, answer.status);
}

// ---- listings in pages ----

bool PageWalk::next(const QString &token)
{
    // m_pages starts at 1 for the first page, which is fetched without a token. With the default
    // maximum of 500, at most 499 tokens are taken, so at most 500 pages are fetched.
    if (token.isEmpty() || m_pages >= m_max || m_seen.contains(token))
        return false;
    m_seen.insert(token);
    ++m_pages;
    return true;
}

bool SameService(const QUrl &address, const QUrl &base)
{
    return address.isValid() && address.scheme().compare(base.scheme(), Qt::CaseInsensitive) == 0 &&
           address.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
           address.port(address.scheme() == QLatin1String("https") ? 443 : 80) ==
               base.port(base.scheme() == QLatin1String("https") ? 443 : 80) &&
           address.userInfo().isEmpty();
}

// ---- the sign-in listener ----

LoopbackReceiver::LoopbackReceiver(QObject *parent) : QObject(parent) {}

LoopbackReceiver::~LoopbackReceiver() = default;

bool LoopbackReceiver::listen(quint16 port, QString *error)
{
    // A second listen() first drops the earlier server.
    stop();
    m_server = new QTcpServer(this);
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        if (error)
            *error = QCoreApplication::translate("CloudCommon", "The sign-in cannot listen on 127.0.0.1 port %1: %2")
                         .arg(QString::number(port), m_server->errorString());
        // Deleted at once, since no connection can exist yet.
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // Takes every pending connection. The check covers a server already dropped by stop().
        while (QTcpSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // A connection that never sends its request is dropped.
            QTimer::singleShot(10000, socket, [socket] { socket->abort(); });
        }
    });
    return true;
}

void LoopbackReceiver::stop()
{
    if (!m_server)
        return;
    m_server->close();
    // Sockets not yet answered are children of the server and go with it; readRequest reparents
    // the sockets it has answered.
    m_server->deleteLater();
    m_server = nullptr;
}

bool LoopbackReceiver::listening() const { return m_server && m_server->isListening(); }
// 0 when not listening.
quint16 LoopbackReceiver::port() const { return m_server ? m_server->serverPort() : 0; }

void LoopbackReceiver::expect(const QStringList &keys, const QString &expected)
{
    // A later call replaces the earlier one. An empty expected value lets no answer belong.
    m_keys = keys;
    m_expected = expected;
}

SignInRequest ParseSignInRequest(const QByteArray &head)
{
    SignInRequest request;
    const int end = head.indexOf("\r\n");
    if (end < 0)
        return request;
    // Complete once the first line has ended, even if it is then rejected, so readRequest stops
    // waiting and answers 404.
    request.complete = true;
    const QList<QByteArray> parts = head.left(end).split(' ');
    if (parts.size() < 2 || parts[0] != "GET")
        return request;
    const QUrl target(QString::fromLatin1(parts[1]));
    // The path must be exactly "/", so a request such as "/favicon.ico" is never ours.
    if (!target.isValid() || target.path() != QLatin1String("/"))
        return request;
    for (const auto &[k, v] : QUrlQuery(target).queryItems(QUrl::FullyDecoded))
        request.query.insert(k, v);
    request.ours = !request.query.isEmpty();
    return request;
}

bool SignInAnswerBelongs(const QMap<QString, QString> &query, const QStringList &keys, const QString &expected)
{
    // An empty expected value matches nothing, so an empty state in the query cannot match before
    // expect().
    if (expected.isEmpty())
        return false;
    for (const QString &key : keys) {
        const auto it = query.constFind(key);
        if (it == query.constEnd())
            continue;
        // Compared in full, in time that does not depend on where it differs.
        const QByteArray a = it->toUtf8(), b = expected.toUtf8();
        // Only the length is compared early; the bytes are then compared in full.
        if (a.size() != b.size())
            continue;
        unsigned char diff = 0;
        for (qsizetype i = 0; i < a.size(); ++i)
            diff |= static_cast<unsigned char>(a[i] ^ b[i]);
        // A match under any one of the keys is enough.
        if (diff == 0)
            return true;
    }
    return false;
}

void LoopbackReceiver::readRequest(QTcpSocket *socket)
{
    // Only the request line matters; a browser's request fits in a few KB.
    QByteArray head = socket->property("head").toByteArray() + socket->read(16385);
    if (head.size() > 16384) {
        socket->abort();
        return;
    }
    socket->setProperty("head", head);
    const SignInRequest request = ParseSignInRequest(head);
    // No line end yet: the next readyRead continues the head.
    if (!request.complete)
        return;
    // Only the answer of this sign-in counts; any other page that calls the
    // listener (with a code, an error or anything) is turned away unread.
    const bool ours = request.ours && SignInAnswerBelongs(request.query, m_keys, m_expected);
    // The browser shows the page to the person who signed in: in their language.
    const QByteArray page = ours ? "<html><body><h2>Orvane</h2><p>" +
                                       QCoreApplication::translate("CloudCommon",
                                                                   "You can close this page and return to Orvane.")
                                           .toHtmlEscaped()
                                           .toUtf8() +
                                       "</p></body></html>"
                                 : QByteArrayLiteral("<html><body>Not found</body></html>");
    socket->write((ours ? QByteArrayLiteral("HTTP/1.0 200 OK\r\n") : QByteArrayLiteral("HTTP/1.0 404 Not Found\r\n")) +
                  "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(page.size()) +
                  "\r\nConnection: close\r\n\r\n" + page);
    // The page must reach the browser even when the listener stops at once.
    socket->setParent(nullptr);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (!ours)
        return;
    // One answer per sign-in: a second request with the same value is not taken.
    m_expected.clear();
    const QMap<QString, QString> query = request.query;
    // Queued, so received is emitted from the event loop after readRequest has returned; the query
    // is copied into the call.
    QMetaObject::invokeMethod(this, [this, query] { emit received(query); }, Qt::QueuedConnection);
}

} // namespace orvane::cloud
