/*
 * Talks to flickr through OAuth 1.0a, keeping its own config and token map. Every request is
 * signed with HMAC-SHA1 by signedParams, using the consumer secret and the current token secret.
 * Sign-in runs beginSignIn and then finishSignIn: the first stores the request secret that the
 * second needs, and the second saves the access tokens. rest() carries the JSON REST methods and
 * turns a non-ok stat into a SignIn or Service error. Photo upload is a separate multipart POST
 * whose XML reply is read by string search.
 */
#include "engines/cloud/FlickrClient.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QCoreApplication>

namespace orvane::cloud {

namespace {
const QString kName = QStringLiteral("flickr");

// flickr wraps some strings as {"_content": …}; this accepts either form, and any other value
// gives an empty string.
QString content(const QJsonValue &v) { return v.isObject() ? v.toObject().value("_content").toString() : v.toString(); }

// Parses a form-encoded answer; with a repeated key, the later value replaces the earlier one.
QMap<QString, QString> formFields(const QByteArray &body)
{
    QMap<QString, QString> out;
    for (const auto &[k, v] : QUrlQuery(QString::fromUtf8(body)).queryItems(QUrl::FullyDecoded))
        out.insert(k, v);
    return out;
}
} // namespace

FlickrClient::FlickrClient(CloudConfig config) : m_config(std::move(config)) {}

CloudConfig FlickrClient::defaults()
{
    CloudConfig c;
    c.authBase = QUrl(QStringLiteral("https://www.flickr.com/services/oauth/"));
    c.apiBase = QUrl(QStringLiteral("https://api.flickr.com/services/rest/"));
    c.contentBase = QUrl(QStringLiteral("https://up.flickr.com/services/upload/"));
    c.callbackPort = 8889;
    return c;
}

void FlickrClient::loadTokens() { m_tokens = LoadTokens(m_config); }
void FlickrClient::saveTokens() const
{
    SaveTokens(m_config, m_tokens);
}
void FlickrClient::clearTokens()
{
    m_tokens.clear();
    ClearTokens(m_config);
}
// Both the access token and its secret are needed to sign; either missing counts as signed out.
bool FlickrClient::hasTokens() const
{
    return !m_tokens.value(QStringLiteral("oauth_token")).isEmpty() &&
           !m_tokens.value(QStringLiteral("oauth_token_secret")).isEmpty();
}

// Steps resolve after the last slash of authBase, so "authorize" lands beside "request_token".
QUrl FlickrClient::oauthUrl(const QString &step) const { return m_config.authBase.resolved(QUrl(step)); }

// Adds the OAuth fields, signs them together with the caller's params and the address's query, and
// returns everything to send, including oauth_signature.
Params FlickrClient::signedParams(const QByteArray &method, const QUrl &url, const Params &params, const QString &token,
                                  const QString &tokenSecret, const QString &nonce, const QString &timestamp) const
{
    Params all = params;
    all.emplaceBack(QStringLiteral("oauth_consumer_key"), m_config.key);
    // An empty nonce or timestamp is generated fresh; passing both fixes the signature for the
    // same input.
    all.emplaceBack(QStringLiteral("oauth_nonce"), nonce.isEmpty() ? QString::number(QRandomGenerator::system()->generate64(), 36) : nonce);
    all.emplaceBack(QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1"));
    all.emplaceBack(QStringLiteral("oauth_timestamp"), timestamp.isEmpty() ? QString::number(QDateTime::currentSecsSinceEpoch()) : timestamp);
    all.emplaceBack(QStringLiteral("oauth_version"), QStringLiteral("1.0"));
    // The request-token step has no token yet, so oauth_token is left out entirely.
    if (!token.isEmpty())
        all.emplaceBack(QStringLiteral("oauth_token"), token);
    // Query parameters of the address are signed too.
    for (const auto &[k, v] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        all.append({k, v});
    // The signing key combines the consumer secret and tokenSecret; an empty token secret is used
    // at the request-token step.
    all.emplaceBack(QStringLiteral("oauth_signature"), OAuth1Signature(method, url, all, m_config.secret, tokenSecret));
    // The address's own query stays on the address.
    for (const auto &[k, v] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        all.removeOne({k, v});
    return all;
}

// Step one: a signed GET with the loopback callback and no token returns a request token, which
// goes into the authorize address the user opens.
QUrl FlickrClient::beginSignIn(const net::CancelToken *cancel)
{
    const QUrl url = oauthUrl(QStringLiteral("request_token"));
    const Params p = signedParams("GET", url, {{"oauth_callback", LoopbackRedirect(m_config.callbackPort)}}, {}, {});
    QUrl full = url;
    // The query is set from an already form-encoded string, so TolerantMode keeps its percent
    // escapes.
    full.setQuery(QString::fromLatin1(net::FormEncode(p)), QUrl::TolerantMode);
    const net::Response answer = net::HttpClient(m_config.http).get(full, {}, cancel);
    if (!answer.ok())
        ThrowFor(answer, kName);
    const auto fields = formFields(answer.body);
    if (fields.value("oauth_callback_confirmed") != QLatin1String("true") || fields.value("oauth_token").isEmpty())
        throw CloudError(CloudErrorKind::SignIn, QCoreApplication::translate("FlickrClient", "flickr did not start the sign-in."));
    // finishSignIn signs with this secret, so it must come from the same object's beginSignIn.
    m_requestSecret = fields.value("oauth_token_secret");
    QUrl authorize = oauthUrl(QStringLiteral("authorize"));
    QUrlQuery aq;
    aq.addQueryItem("oauth_token", fields.value("oauth_token"));
    aq.addQueryItem("perms", "write");
    authorize.setQuery(aq);
    return authorize;
}

// Exchanges the request token and verifier for access tokens; an HTTP answer below 500 becomes a
// SignIn error, and server or transport failures go to ThrowFor.
void FlickrClient::finishSignIn(const QString &oauthToken, const QString &verifier, const net::CancelToken *cancel)
{
    const QUrl url = oauthUrl(QStringLiteral("access_token"));
    const Params p = signedParams("GET", url, {{"oauth_verifier", verifier}}, oauthToken, m_requestSecret);
    QUrl full = url;
    full.setQuery(QString::fromLatin1(net::FormEncode(p)), QUrl::TolerantMode);
    const net::Response answer = net::HttpClient(m_config.http).get(full, {}, cancel);
    if (!answer.ok()) {
        if (answer.error == net::ErrorKind::Http && answer.status < 500)
            throw CloudError(CloudErrorKind::SignIn, QCoreApplication::translate("FlickrClient", "flickr did not accept the sign-in."));
        ThrowFor(answer, kName);
    }
    const auto fields = formFields(answer.body);
    if (fields.value("oauth_token").isEmpty())
        throw CloudError(CloudErrorKind::SignIn, QCoreApplication::translate("FlickrClient", "flickr gave no access token."));
    m_tokens.clear();
    // Absent keys are stored as empty strings, and hasTokens then reports signed out if either
    // token part is empty.
    for (const char *key : {"oauth_token", "oauth_token_secret", "user_nsid", "username", "fullname"})
        m_tokens.insert(QString::fromLatin1(key), fields.value(QString::fromLatin1(key)));
    saveTokens();
}

// Signs against apiBase itself; POST puts the signed params in a form body, GET puts them in the
// query.
QJsonObject FlickrClient::rest(const QString &method, Params params, bool post, const net::CancelToken *cancel)
{
    if (!hasTokens())
        throw CloudError(CloudErrorKind::SignIn, QCoreApplication::translate("FlickrClient", "Not signed in to flickr."));
    params.emplaceBack(QStringLiteral("method"), method);
    params.emplaceBack(QStringLiteral("format"), QStringLiteral("json"));
    // nojsoncallback=1 asks for plain JSON rather than JSON wrapped in a callback.
    params.emplaceBack(QStringLiteral("nojsoncallback"), QStringLiteral("1"));
    const Params p = signedParams(post ? "POST" : "GET", m_config.apiBase, params, m_tokens.value("oauth_token"),
                                  m_tokens.value("oauth_token_secret"));
    net::Request r;
    r.url = m_config.apiBase;
    r.maxBytes = kMaxJsonAnswerBytes;
    if (post) {
        r.method = "POST";
        r.headers.emplaceBack("Content-Type", "application/x-www-form-urlencoded");
        r.body = net::FormEncode(p);
    } else {
        r.url.setQuery(QString::fromLatin1(net::FormEncode(p)), QUrl::TolerantMode);
    }
    const net::Response answer = net::HttpClient(m_config.http).send(r, {}, cancel);
    if (!answer.ok())
        ThrowFor(answer, kName);
    const QJsonObject o = JsonObject(answer);
    // flickr can answer HTTP 200 with stat "fail", so the answer's stat is checked separately.
    if (o.value("stat").toString() != QLatin1String("ok")) {
        const int code = o.value("code").toInt();
        // 96/97: invalid or missing signature (a wrong key or secret); 98:
        // invalid auth token; 100: invalid key. 99 (no permission) is not fixed by signing in.
        const bool signIn = code == 96 || code == 97 || code == 98 || code == 100;
        const CloudErrorKind kind = signIn ? CloudErrorKind::SignIn : CloudErrorKind::Service;
        throw CloudError(kind, QCoreApplication::translate("FlickrClient", "flickr refused the request: %1")
                                   .arg(o.value("message").toString(QCoreApplication::translate("FlickrClient", "no reason given"))));
    }
    return o;
}

// The callback must bring back the same oauth_token that went into the authorize address; keys and
// expected carry that check to the caller.
SignInStart FlickrClient::startSignIn(const net::CancelToken *cancel)
{
    SignInStart start;
    start.url = beginSignIn(cancel);
    // flickr sends the user back with the request token it gave us.
    start.keys = {QStringLiteral("oauth_token")};
    start.expected = QUrlQuery(start.url).queryItemValue(QStringLiteral("oauth_token"), QUrl::FullyDecoded);
    return start;
}

// The start is not needed here; token and verifier come from the callback's query.
void FlickrClient::completeSignIn(const SignInStart &, const QMap<QString, QString> &answer,
                                  const net::CancelToken *cancel)
{
    finishSignIn(answer.value(QStringLiteral("oauth_token")), answer.value(QStringLiteral("oauth_verifier")), cancel);
}

// A SignIn error, such as codes 96–98 or 100, means false; other errors are rethrown.
bool FlickrClient::testTokens(const net::CancelToken *cancel)
{
    if (!hasTokens())
        return false;
    try {
        rest(QStringLiteral("flickr.test.login"), {}, false, cancel);
        return true;
    } catch (const CloudError &e) {
        if (e.kind() == CloudErrorKind::SignIn)
            return false;
        throw;
    }
}

// The username may be wrapped in _content.
QString FlickrClient::accountInfo(const net::CancelToken *cancel)
{
    return content(rest(QStringLiteral("flickr.test.login"), {}, false, cancel).value("user").toObject().value("username"));
}

QList<FlickrSet> FlickrClient::sets(const net::CancelToken *cancel)
{
    QList<FlickrSet> out;
    // pages is read from each answer, defaulting to 1; the loop stops at the last page or at 50,
    // which is at most 25000 sets at 500 per page.
    for (int page = 1, pages = 1; page <= pages && page <= 50; ++page) {
        const QJsonObject o = rest(QStringLiteral("flickr.photosets.getList"),
                                   {{"page", QString::number(page)}, {"per_page", "500"}}, false, cancel)
                                  .value("photosets")
                                  .toObject();
        pages = o.value("pages").toInt(1);
        for (const QJsonValue &v : o.value("photoset").toArray()) {
            const QJsonObject s = v.toObject();
            out.append({s.value("id").toString(), content(s.value("title")), content(s.value("description")),
                        s.value("primary").toString()});
        }
    }
    return out;
}

QList<FlickrPhoto> FlickrClient::setPhotos(const QString &setId, const net::CancelToken *cancel)
{
    QList<FlickrPhoto> out;
    for (int page = 1, pages = 1; page <= pages && page <= 50; ++page) {
        // One call brings what the list shows (title, description, place and tags).
        const QJsonObject o = rest(QStringLiteral("flickr.photosets.getPhotos"),
                                   {{"photoset_id", setId},
                                    {"extras", "description,tags,geo"},
                                    {"page", QString::number(page)},
                                    {"per_page", "500"}},
                                   false, cancel)
                                  .value("photoset")
                                  .toObject();
        pages = o.value("pages").toInt(1);
        for (const QJsonValue &v : o.value("photo").toArray()) {
            const QJsonObject p = v.toObject();
            FlickrPhoto photo;
            photo.id = p.value("id").toString();
            photo.title = content(p.value("title"));
            photo.description = content(p.value("description"));
            // Tags come as one space-separated string.
            photo.tags = p.value("tags").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // toVariant covers coordinates sent as a number or as a string; missing ones read as
            // 0.
            photo.latitude = p.value("latitude").toVariant().toDouble();
            photo.longitude = p.value("longitude").toVariant().toDouble();
            out.append(photo);
        }
    }
    return out;
}

QList<FlickrSize> FlickrClient::sizes(const QString &photoId, const net::CancelToken *cancel)
{
    QList<FlickrSize> out;
    const QJsonArray list = rest(QStringLiteral("flickr.photos.getSizes"), {{"photo_id", photoId}}, false, cancel)
                                .value("sizes")
                                .toObject()
                                .value("size")
                                .toArray();
    for (const QJsonValue &v : list) {
        const QJsonObject s = v.toObject();
        // Width and height may arrive as numbers or strings, and toVariant reads both.
        out.append({s.value("label").toString(), s.value("width").toVariant().toInt(),
                    s.value("height").toVariant().toInt(), QUrl(s.value("source").toString())});
    }
    return out;
}

QUrl FlickrClient::largestUrl(const QString &photoId, const net::CancelToken *cancel)
{
    const QList<FlickrSize> all = sizes(photoId, cancel);
    if (all.isEmpty())
        throw CloudError(CloudErrorKind::Service, QCoreApplication::translate("FlickrClient", "flickr has no picture for photo %1.").arg(photoId));
    return all.last().source; // the sizes come smallest first
}

QString FlickrClient::uploadPhoto(const QString &file, const QString &title, const QString &description,
                                  const QString &tags, const net::Progress &progress, const net::CancelToken *cancel)
{
    if (!hasTokens())
        throw CloudError(CloudErrorKind::SignIn, QCoreApplication::translate("FlickrClient", "Not signed in to flickr."));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw CloudError(CloudErrorKind::Local, QStringLiteral("\"%1\" cannot be read.").arg(file));
    // 200 << 20 is 209,715,200 bytes; the whole file is read into memory below.
    if (in.size() > (qint64(200) << 20))
        throw CloudError(CloudErrorKind::Local, QStringLiteral("\"%1\" is larger than flickr takes (200 MB).").arg(file));
    Params fields = {{"title", title}, {"description", description}};
    if (!tags.isEmpty())
        fields.append({"tags", tags});
    // The photo itself is not part of the signature.
    const Params p = signedParams("POST", m_config.contentBase, fields, m_tokens.value("oauth_token"),
                                  m_tokens.value("oauth_token_secret"));
    // A random hex suffix makes the boundary unlikely to appear in the photo bytes.
    const QByteArray boundary = "----OrvaneBoundary" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    QByteArray body;
    for (const auto &[k, v] : p)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + k.toUtf8() + "\"\r\n\r\n" +
                v.toUtf8() + "\r\n";
    QString name = QFileInfo(file).fileName();
    // A quote in the file name would end the filename field early, so it becomes '_'.
    name.replace(QLatin1Char('"'), QLatin1Char('_'));
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"" + name.toUtf8() +
            "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + in.readAll() + "\r\n--" + boundary + "--\r\n";
    net::Request r;
    r.method = "POST";
    r.url = m_config.contentBase;
    r.headers.emplaceBack("Content-Type", "multipart/form-data; boundary=" + boundary);
    r.body = body;
    const net::Response answer = net::HttpClient(m_config.http).send(r, progress, cancel);
    if (!answer.ok())
        ThrowFor(answer, kName);
    // <rsp stat="ok"><photoid>1234</photoid></rsp>
    const int start = answer.body.indexOf("<photoid>");
    const int end = answer.body.indexOf("</photoid>");
    // An error is raised when stat="ok" is absent or either photoid tag is missing or out of
    // order; the reason is the text after msg=" up to the next quote.
    if (!answer.body.contains("stat=\"ok\"") || start < 0 || end < start) {
        const int m = answer.body.indexOf("msg=\"");
        const QString why = m < 0 ? QCoreApplication::translate("FlickrClient", "no reason given")
                                  : QString::fromUtf8(answer.body.mid(m + 5, answer.body.indexOf('"', m + 5) - m - 5));
        throw CloudError(CloudErrorKind::Service, QCoreApplication::translate("FlickrClient", "flickr refused the upload: %1").arg(why));
    }
    // 9 is the length of "<photoid>", so the id is the text between the tags, trimmed.
    return QString::fromUtf8(answer.body.mid(start + 9, end - start - 9)).trimmed();
}

FlickrSet FlickrClient::createSet(const QString &title, const QString &description, const QString &primaryPhotoId,
                                  const net::CancelToken *cancel)
{
    const QJsonObject s = rest(QStringLiteral("flickr.photosets.create"),
                               {{"title", title}, {"description", description}, {"primary_photo_id", primaryPhotoId}},
                               true, cancel)
                              .value("photoset")
                              .toObject();
    // Only the id comes from the answer; the other fields echo the arguments.
    return {s.value("id").toString(), title, description, primaryPhotoId};
}

void FlickrClient::addPhotoToSet(const QString &setId, const QString &photoId, const net::CancelToken *cancel)
{
    rest(QStringLiteral("flickr.photosets.addPhoto"), {{"photoset_id", setId}, {"photo_id", photoId}}, true, cancel);
}

void FlickrClient::setMeta(const QString &photoId, const QString &title, const QString &description,
                           const net::CancelToken *cancel)
{
    rest(QStringLiteral("flickr.photos.setMeta"), {{"photo_id", photoId}, {"title", title}, {"description", description}},
         true, cancel);
}

void FlickrClient::setTags(const QString &photoId, const QString &tags, const net::CancelToken *cancel)
{
    rest(QStringLiteral("flickr.photos.setTags"), {{"photo_id", photoId}, {"tags", tags}}, true, cancel);
}

// The address is fetched as given, unsigned and with no tokens.
QByteArray FlickrClient::download(const QUrl &url, const QString &saveTo, const net::Progress &progress,
                                  const net::CancelToken *cancel)
{
    net::Request r;
    r.url = url;
    r.saveTo = saveTo;
    const net::Response answer = net::HttpClient(m_config.http).send(r, progress, cancel);
    if (!answer.ok())
        ThrowFor(answer, kName);
    return answer.body;
}

} // namespace orvane::cloud
