#pragma once
// Tokens of a service that signs in with OAuth 2 (Dropbox, Google,
// Facebook): the sign-in address with PKCE, the code exchanged for tokens,
// tokens refreshed when they expire, and calls with the access token that
// refresh once and try again when the service answers 401.
#include "engines/cloud/CloudAccount.h"
#include "engines/cloud/CloudCommon.h"

class QUrlQuery;

namespace orvane::cloud {

class OAuth2Session : public CloudAccount {
public:
    OAuth2Session(CloudConfig config, QString serviceName);
    ~OAuth2Session() override = default;

    const CloudConfig &config() const override { return m_config; }
    void setConfig(const CloudConfig &config) override { m_config = config; }
    QString serviceName() const { return m_name; }

    // ---- Tokens in the token file ----
    void loadTokens() override;
    void saveTokens() const override;
    void clearTokens() override; // forgets them here and in the file
    bool hasTokens() const { return !m_tokens.value(QStringLiteral("access_token")).isEmpty(); }
    bool canRefresh() const { return !m_tokens.value(QStringLiteral("refresh_token")).isEmpty(); }
    const TokenMap &tokens() const { return m_tokens; }

    // ---- Sign-in ----
    // The address the browser opens; the service sends the user back to
    // LoopbackRedirect(callbackPort) with code and state.
    QUrl authorizeUrl(const QString &state, const PkcePair &pkce) const;
    // Exchanges the code for tokens (kept in memory and in the token file).
    void exchangeCode(const QString &code, const QString &verifier, const net::CancelToken *cancel = nullptr);
    // A new access token from the refresh token; false when there is none
    // or the service refused it (then signing in again is needed).
    bool refreshAccess(const net::CancelToken *cancel = nullptr) override;
    // Whether the service accepts the tokens (one cheap call). Refreshes
    // an expired token on the way.
    bool testTokens(const net::CancelToken *cancel = nullptr) override = 0;
    // A fresh state and PKCE pair, the address with them; no request is sent.
    SignInStart startSignIn(const net::CancelToken *cancel = nullptr) override;
    // The code of the answer exchanged with the start's verifier.
    void completeSignIn(const SignInStart &start, const QMap<QString, QString> &answer,
                        const net::CancelToken *cancel = nullptr) override;

    // ---- Calls ----
    // The request with the access token; a 401 answer refreshes the token
    // once and sends again. Failed answers are returned, not raised.
    net::Response call(net::Request request, const net::Progress &progress = {},
                       const net::CancelToken *cancel = nullptr);
    // The same, raising CloudError for anything but 2xx.
    net::Response callOk(const net::Request &request, const net::Progress &progress = {},
                         const net::CancelToken *cancel = nullptr);
    QJsonObject callJson(const QByteArray &method, const QUrl &url, const QJsonObject *body = nullptr,
                         const net::CancelToken *cancel = nullptr);
    QJsonObject getJson(const QUrl &url, const net::CancelToken *cancel = nullptr)
    {
        return callJson("GET", url, nullptr, cancel);
    }

protected:
    // Scopes and other parameters of the sign-in address.
    virtual void addAuthorizeParameters(QUrlQuery &query) const = 0;
    // How the access token rides on a request (a bearer header by default).
    virtual void authorize(net::Request &request) const;
    net::HttpClient http() const { return net::HttpClient(m_config.http); }
    QString accessToken() const { return m_tokens.value(QStringLiteral("access_token")); }
    void takeTokenAnswer(const QJsonObject &answer);

    CloudConfig m_config;
    QString m_name;
    TokenMap m_tokens;
};

} // namespace orvane::cloud
