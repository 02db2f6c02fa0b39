#pragma once
// Flickr: sign-in with OAuth 1.0a (every request signed with HMAC-SHA1),
// photo sets and their photos with title, description, tags and place, the
// sizes of a photo, uploads to the photo stream and into a set, and sets
// made with a first photo.
#include "engines/cloud/CloudAccount.h"
#include "engines/cloud/CloudCommon.h"

#include <QList>

namespace orvane::cloud {

struct FlickrSet {
    QString id, title, description, primaryId;
};

struct FlickrPhoto {
    QString id, title, description;
    QStringList tags;
    double latitude = 0, longitude = 0;
};

struct FlickrSize {
    QString label;
    int width = 0, height = 0;
    QUrl source;
};

class FlickrClient : public CloudAccount {
public:
    explicit FlickrClient(CloudConfig config);
    // Flickr's own addresses (authBase: the OAuth folder; apiBase: the REST
    // address; contentBase: the upload address) and the sign-in port 8889.
    static CloudConfig defaults();
    const CloudConfig &config() const override { return m_config; }
    void setConfig(const CloudConfig &config) override { m_config = config; }

    // ---- Tokens ----
    void loadTokens() override;
    void saveTokens() const override;
    void clearTokens() override;
    bool hasTokens() const;
    QString userName() const { return m_tokens.value(QStringLiteral("username")); }

    // ---- Sign-in: a request token, the user's consent in the browser, the access token ----
    // Returns the address to open; the service sends the browser back to
    // the loopback listener with oauth_token and oauth_verifier.
    QUrl beginSignIn(const net::CancelToken *cancel = nullptr);
    void finishSignIn(const QString &oauthToken, const QString &verifier, const net::CancelToken *cancel = nullptr);

    // The common sign-in: beginSignIn, and finishSignIn with the answer's
    // oauth_token and oauth_verifier.
    SignInStart startSignIn(const net::CancelToken *cancel = nullptr) override;
    void completeSignIn(const SignInStart &start, const QMap<QString, QString> &answer,
                        const net::CancelToken *cancel = nullptr) override;

    bool testTokens(const net::CancelToken *cancel = nullptr) override; // flickr.test.login
    // flickr's tokens do not expire and have no refresh: always false.
    bool refreshAccess(const net::CancelToken * = nullptr) override { return false; }
    QString accountInfo(const net::CancelToken *cancel = nullptr); // the user's name

    QList<FlickrSet> sets(const net::CancelToken *cancel = nullptr);
    QList<FlickrPhoto> setPhotos(const QString &setId, const net::CancelToken *cancel = nullptr);
    QList<FlickrSize> sizes(const QString &photoId, const net::CancelToken *cancel = nullptr);
    QUrl largestUrl(const QString &photoId, const net::CancelToken *cancel = nullptr);
    // Uploads to the photo stream; returns the new photo's ID.
    QString uploadPhoto(const QString &file, const QString &title, const QString &description,
                        const QString &tags = QString(), const net::Progress &progress = {},
                        const net::CancelToken *cancel = nullptr);
    FlickrSet createSet(const QString &title, const QString &description, const QString &primaryPhotoId,
                        const net::CancelToken *cancel = nullptr);
    void addPhotoToSet(const QString &setId, const QString &photoId, const net::CancelToken *cancel = nullptr);
    void setMeta(const QString &photoId, const QString &title, const QString &description,
                 const net::CancelToken *cancel = nullptr);
    void setTags(const QString &photoId, const QString &tags, const net::CancelToken *cancel = nullptr);
    QByteArray download(const QUrl &url, const QString &saveTo = QString(), const net::Progress &progress = {},
                        const net::CancelToken *cancel = nullptr);

    // The OAuth parameters of a signed request (nonce and time stamp are
    // given for tests; empty ones are made fresh).
    Params signedParams(const QByteArray &method, const QUrl &url, const Params &params, const QString &token,
                        const QString &tokenSecret, const QString &nonce = {}, const QString &timestamp = {}) const;

private:
    QJsonObject rest(const QString &method, Params params, bool post, const net::CancelToken *cancel);
    QUrl oauthUrl(const QString &step) const;
    CloudConfig m_config;
    TokenMap m_tokens;
    QString m_requestSecret; // between beginSignIn and finishSignIn
};

} // namespace orvane::cloud
