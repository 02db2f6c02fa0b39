/*
 * Carries out OAuth 2 sign-in with an authorization code and PKCE, keeps the tokens, and sends
 * requests with a bearer token. startSignIn makes the state and the PKCE pair and builds the
 * authorize address, to which subclasses add parameters through addAuthorizeParameters.
 * completeSignIn then trades the returned code for tokens. takeTokenAnswer is the single place
 * where token answers are stored, and it saves them every time. call refreshes a token that is
 * about to expire before sending and retries once after a 401. callOk and callJson build on call,
 * turning failures into exceptions and reading JSON answers.
 */
#include "engines/cloud/OAuth2Session.h"

#include <QDateTime>
#include <QUrlQuery>
#include <QCoreApplication>

namespace orvane::cloud {

OAuth2Session::OAuth2Session(CloudConfig config, QString serviceName)
    : m_config(std::move(config)), m_name(std::move(serviceName))
{
}

void OAuth2Session::loadTokens() { m_tokens = LoadTokens(m_config); }

void OAuth2Session::saveTokens() const
{
    SaveTokens(m_config, m_tokens);
}

void OAuth2Session::clearTokens()
{
    m_tokens.clear();
    ClearTokens(m_config);
}

QUrl OAuth2Session::authorizeUrl(const QString &state, const PkcePair &pkce) const
{
    QUrl url = m_config.authBase;
    QUrlQuery q(url);
    q.addQueryItem(QStringLiteral("client_id"), m_config.key);
    q.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    q.addQueryItem(QStringLiteral("redirect_uri"), LoopbackRedirect(m_config.callbackPort));
    q.addQueryItem(QStringLiteral("state"), state);
    q.addQueryItem(QStringLiteral("code_challenge"), pkce.challenge);
    q.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    addAuthorizeParameters(q);
    url.setQuery(q);
    return url;
}

// The PKCE verifier and the expected state go back to the caller in SignInStart, because
// completeSignIn receives them from there rather than from fields of this object.
SignInStart OAuth2Session::startSignIn(const net::CancelToken *)
{
    const PkcePair pkce = MakePkce();
    SignInStart start;
    start.expected = RandomState();
    start.keys = {QStringLiteral("state")};
    start.verifier = pkce.verifier;
    start.url = authorizeUrl(start.expected, pkce);
    return start;
}

void OAuth2Session::completeSignIn(const SignInStart &start, const QMap<QString, QString> &answer,
                                   const net::CancelToken *cancel)
{
    // Only the answer's code is used here. A missing code is sent to the token endpoint as an
    // empty string, and that endpoint then rejects it.
    exchangeCode(answer.value(QStringLiteral("code")), start.verifier, cancel);
}

void OAuth2Session::takeTokenAnswer(const QJsonObject &answer)
{
    const QString access = answer.value(QStringLiteral("access_token")).toString();
    if (access.isEmpty())
        throw CloudError(CloudErrorKind::SignIn, QCoreApplication::translate("OAuth2Session", "%1 gave no access token.").arg(m_name));
    m_tokens.insert(QStringLiteral("access_token"), access);
    // A refresh answer may leave the refresh token out: the old one stays good.
    const QString refresh = answer.value(QStringLiteral("refresh_token")).toString();
    if (!refresh.isEmpty())
        m_tokens.insert(QStringLiteral("refresh_token"), refresh);
    // expires_in counts seconds from now, so an answer of 3600 received at 1000 gives expires_at
    // 4600. A missing or zero value leaves expires_at unchanged.
    const int expiresIn = answer.value(QStringLiteral("expires_in")).toInt();
    if (expiresIn > 0)
        m_tokens.insert(QStringLiteral("expires_at"),
                        QString::number(QDateTime::currentSecsSinceEpoch() + expiresIn));
    saveTokens();
}

void OAuth2Session::exchangeCode(const QString &code, const QString &verifier, const net::CancelToken *cancel)
{
    net::Request r;
    r.method = "POST";
    r.url = m_config.tokenBase;
    r.headers.emplaceBack("Content-Type", "application/x-www-form-urlencoded");
    QList<QPair<QString, QString>> form = {{"grant_type", "authorization_code"},
                                           {"code", code},
                                           {"client_id", m_config.key},
                                           {"redirect_uri", LoopbackRedirect(m_config.callbackPort)},
                                           {"code_verifier", verifier}};
    // The client secret is sent only when one is configured, which lets clients without a secret
    // rely on PKCE alone.
    if (!m_config.secret.isEmpty())
        form.append({"client_secret", m_config.secret});
    r.body = net::FormEncode(form);
    const net::Response answer = http().send(r, {}, cancel);
    if (!answer.ok()) {
        // A 4xx answer means the service refused the code. The message uses the answer's
        // error_description and falls back to the transport's error text. 5xx and network failures
        // are passed to ThrowFor as ordinary errors.
        if (answer.error == net::ErrorKind::Http && answer.status < 500)
            throw CloudError(CloudErrorKind::SignIn,
                             QCoreApplication::translate("OAuth2Session", "%1 did not accept the sign-in: %2")
                                 .arg(m_name, JsonObject(answer).value(QStringLiteral("error_description")).toString(
                                                  answer.errorText)));
        ThrowFor(answer, m_name);
    }
    // Old tokens are cleared first so that nothing from an earlier account, such as a refresh
    // token or expires_at, survives a new sign-in whose answer leaves it out.
    m_tokens.clear();
    takeTokenAnswer(JsonObject(answer));
}

bool OAuth2Session::refreshAccess(const net::CancelToken *cancel)
{
    if (!canRefresh())
        return false;
    net::Request r;
    r.method = "POST";
    r.url = m_config.tokenBase;
    r.headers.emplaceBack("Content-Type", "application/x-www-form-urlencoded");
    QList<QPair<QString, QString>> form = {{"grant_type", "refresh_token"},
                                           {"refresh_token", m_tokens.value(QStringLiteral("refresh_token"))},
                                           {"client_id", m_config.key}};
    if (!m_config.secret.isEmpty())
        form.append({"client_secret", m_config.secret});
    r.body = net::FormEncode(form);
    const net::Response answer = http().send(r, {}, cancel);
    // A 4xx answer returns false and leaves the stored tokens as they were, so the caller sees
    // that no refresh took place. Other failures throw.
    if (answer.error == net::ErrorKind::Http && answer.status >= 400 && answer.status < 500)
        return false; // the refresh token is no longer good
    if (!answer.ok())
        ThrowFor(answer, m_name);
    takeTokenAnswer(JsonObject(answer));
    return true;
}

void OAuth2Session::authorize(net::Request &request) const
{
    request.headers.emplaceBack("Authorization", "Bearer " + accessToken().toUtf8());
}

net::Response OAuth2Session::call(net::Request request, const net::Progress &progress, const net::CancelToken *cancel)
{
    if (!hasTokens())
        throw CloudError(CloudErrorKind::SignIn, QCoreApplication::translate("OAuth2Session", "Not signed in to %1.").arg(m_name));
    // A token known to be expired is refreshed before it is sent.
    const qint64 expiresAt = m_tokens.value(QStringLiteral("expires_at")).toLongLong();
    // The token is refreshed if it expires within 30 seconds. For example, expires_at = now + 20
    // gives 20 ≤ 30, so it is refreshed. A missing expires_at reads as 0 and is skipped. The
    // request is sent whether or not the refresh succeeds.
    if (expiresAt > 0 && expiresAt <= QDateTime::currentSecsSinceEpoch() + 30 && canRefresh())
        refreshAccess(cancel);
    // A fresh copy of the caller's request is authorized for each attempt. authorize appends a
    // header, so reusing the copy from the first attempt would send two Authorization headers on
    // the retry.
    net::Request sent = request;
    authorize(sent);
    net::Response answer = http().send(sent, progress, cancel);
    // Only one retry is made after a 401, and only if the refresh actually produced a new token. A
    // second 401 is returned to the caller as it is.
    if (answer.error == net::ErrorKind::Http && answer.status == 401 && refreshAccess(cancel)) {
        sent = request;
        authorize(sent);
        answer = http().send(sent, progress, cancel);
    }
    return answer;
}

net::Response OAuth2Session::callOk(const net::Request &request, const net::Progress &progress,
                                    const net::CancelToken *cancel)
{
    net::Response answer = call(request, progress, cancel);
    if (!answer.ok())
        ThrowFor(answer, m_name);
    return answer;
}

QJsonObject OAuth2Session::callJson(const QByteArray &method, const QUrl &url, const QJsonObject *body,
                                    const net::CancelToken *cancel)
{
    net::Request r;
    r.method = method;
    r.url = url;
    // JSON answers are capped at kMaxJsonAnswerBytes. A null body sends neither a Content-Type nor
    // a body, which suits GET requests.
    r.maxBytes = kMaxJsonAnswerBytes;
    if (body) {
        r.headers.emplaceBack("Content-Type", "application/json");
        r.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    }
    return JsonObject(callOk(r, {}, cancel));
}

} // namespace orvane::cloud
