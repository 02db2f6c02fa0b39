#pragma once
// What the four cloud service clients share: their settings (application
// key and secret, service addresses, the sign-in callback port, HTTP rules),
// the error they raise, the token file, sign-in with OAuth 2 (PKCE, the code
// sent back to a listener on 127.0.0.1) and OAuth 1.0a signatures.
//
// The clients' calls are synchronous and raise CloudError; windows run them
// on a worker thread (engines/net/NetJob.h), one job at a time per client.
#include "engines/net/HttpClient.h"
#include "engines/secrets/Secrets.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <memory>
#include <stdexcept>

class QTcpServer;
class QTcpSocket;

namespace orvane::cloud {

enum class CloudErrorKind {
    SignIn,        // no tokens, or the service no longer accepts them: sign in again
    Service,       // the service refused the request (its message is in the text)
    Network,       // the service could not be reached or the transfer failed
    Cancelled,
    NotSupported,  // the service does not let programs do this
    Local,         // a file here could not be read or written
};

class CloudError : public std::runtime_error {
public:
    CloudError(CloudErrorKind kind, const QString &text, int status = 0)
        : std::runtime_error(text.toStdString()), m_kind(kind), m_text(text), m_status(status)
    {
    }
    CloudErrorKind kind() const { return m_kind; }
    QString text() const { return m_text; }
    int status() const { return m_status; }

private:
    CloudErrorKind m_kind;
    QString m_text;
    int m_status;
};

struct CloudConfig {
    QString key;      // the application's key (client ID)
    QString secret;   // its secret
    QUrl authBase;    // where the user signs in (opened in the browser)
    QUrl tokenBase;   // where codes become tokens
    QUrl apiBase;     // the service's interface
    QUrl contentBase; // uploads and downloads, where the service keeps them apart
    quint16 callbackPort = 0; // the sign-in listener on 127.0.0.1
    QString tokenFile;        // INI file, section "tokens"
    // The desktop's keyring for the secret tokens; none (or one that does
    // not run) leaves them in the token file, readable by the user only.
    std::shared_ptr<Secrets> secrets;
    net::Options http;
    // Dropbox: files over this size go up in an upload session, in chunks.
    qint64 uploadSessionThreshold = qint64(150) << 20;
    qint64 uploadChunkSize = qint64(8) << 20;
};

// ---- Tokens: an INI file with a section "tokens", written whole, readable by the user only ----
using TokenMap = QMap<QString, QString>;
TokenMap LoadTokenFile(const QString &path);
// Throws CloudError(Local) when the file cannot be written.
void SaveTokenFile(const QString &path, const TokenMap &tokens);
void ClearTokenFile(const QString &path);

// ---- A service's tokens: the secret ones in the keyring, the rest in the token file ----
// Secret are the tokens whose name holds "token" or "secret" (access and
// refresh tokens, OAuth 1.0a's token and token secret); expiry times and
// user names are not. With a keyring that runs, the secret ones are kept
// there as one entry (a JSON object) under TokenKeyringKey(), and the file
// holds the rest and the marker kTokensInKeyring. Without one, the file
// holds them all, as the mail passwords stay in their own file then.
constexpr const char *kTokensInKeyring = "in_keyring";
bool IsSecretTokenName(const QString &name);
// "cloud|" and the token file's absolute path: two root folders keep two sets.
QString TokenKeyringKey(const QString &tokenFile);
// The tokens as kept. A file that still holds secret tokens in clear (an
// older file, or one written while no keyring ran) has them moved into the
// keyring when one runs now, and is rewritten without them.
TokenMap LoadTokens(const CloudConfig &config);
// Throws CloudError(Local) when the file cannot be written.
void SaveTokens(const CloudConfig &config, const TokenMap &tokens);
// Forgets the tokens in the keyring and in the file.
void ClearTokens(const CloudConfig &config);

// ---- OAuth 2 with PKCE ----
struct PkcePair {
    QString verifier;  // 64 random characters of [A-Za-z0-9-._~]
    QString challenge; // base64url(SHA-256(verifier)) without padding
};
PkcePair MakePkce();
QString PkceChallenge(const QString &verifier);
QString RandomState(); // 32 random URL-safe characters
QString LoopbackRedirect(quint16 port); // "http://127.0.0.1:PORT/"

// ---- OAuth 1.0a (HMAC-SHA1) ----
using Params = QList<QPair<QString, QString>>;
// The signature base string: METHOD&url&sorted, encoded parameters.
QByteArray OAuth1BaseString(const QByteArray &method, const QUrl &url, const Params &params);
QString OAuth1Signature(const QByteArray &method, const QUrl &url, const Params &params,
                        const QString &consumerSecret, const QString &tokenSecret);

// ---- JSON answers ----
// The largest answer of a service's interface taken (a listing page is tens
// of KB); pictures and files are downloaded into files, under the client's limit.
constexpr qint64 kMaxJsonAnswerBytes = qint64(16) << 20;
QJsonObject JsonObject(const net::Response &answer); // {} when the body is not an object
// Turns a failed answer into a CloudError with the service's own message
// when it gave one; 401 means signing in again.
[[noreturn]] void ThrowFor(const net::Response &answer, const QString &serviceName);

// ---- Listings in pages ----
// Follows a service's "more" marker (a page token, a cursor) page after
// page, but not round in a circle (a token seen before) nor without end.
class PageWalk {
public:
    explicit PageWalk(int maxPages = 500) : m_max(maxPages) {}
    // Whether the page the token names is to be fetched.
    bool next(const QString &token);

private:
    QSet<QString> m_seen;
    int m_pages = 1;
    int m_max;
};

// Whether an address a service handed out (the next page) lies at the
// service itself: same scheme, host and port as its base. Only there does
// the access token go.
bool SameService(const QUrl &address, const QUrl &base);

// ---- The sign-in listener ----
// What the browser asked of the listener, read from the start of its
// request: "GET /?query HTTP/1.1". Incomplete until the request line ends;
// not ours unless it is a GET of "/" with a query.
struct SignInRequest {
    bool complete = false;
    bool ours = false;
    QMap<QString, QString> query;
};
SignInRequest ParseSignInRequest(const QByteArray &head);

// Whether an answer belongs to the sign-in under way: one of the keys holds
// exactly the value this sign-in sent out (OAuth 2's "state", OAuth 1.0a's
// request token). Anything else, errors included, may come from any page
// the browser shows.
bool SignInAnswerBelongs(const QMap<QString, QString> &query, const QStringList &keys, const QString &expected);

// Listens on 127.0.0.1:port for the browser's return from the service's
// sign-in page and hands over the query (code and state, or oauth_token and
// oauth_verifier, or an error) of the one answer that belongs to the
// sign-in (expect()); other requests are answered "not found" and the
// listener goes on waiting.
class LoopbackReceiver : public QObject {
    Q_OBJECT
public:
    explicit LoopbackReceiver(QObject *parent = nullptr);
    ~LoopbackReceiver() override;
    // False with the reason when the port cannot be had.
    bool listen(quint16 port, QString *error);
    void stop();
    bool listening() const;
    quint16 port() const;
    // The answer taken is the one whose value under one of keys is
    // expected; until this is called, none is.
    void expect(const QStringList &keys, const QString &expected);

signals:
    void received(const QMap<QString, QString> &query);

private:
    void readRequest(QTcpSocket *socket);
    QTcpServer *m_server = nullptr;
    QStringList m_keys;
    QString m_expected;
};

} // namespace orvane::cloud
