#pragma once
// What every cloud service client does the same way, whatever its sign-in:
// settings, tokens in the token file, a check that the service still takes
// them, a refresh, and the sign-in through the browser (started here, the
// browser sent back to the loopback listener, finished with the listener's
// answer). OAuth2Session (Dropbox, Google Photos, Facebook) and FlickrClient
// (OAuth 1.0a) implement it, so a window signs in to any of them alike.
#include "engines/cloud/CloudCommon.h"

#include <QMap>
#include <QStringList>

namespace orvane::cloud {

// A sign-in under way: the address the browser opens, and what the
// listener's answer must carry to belong to it (LoopbackReceiver::expect).
struct SignInStart {
    QUrl url;
    QStringList keys;  // "state" (OAuth 2) or "oauth_token" (OAuth 1.0a)
    QString expected;  // the value this sign-in sent out under one of keys
    QString verifier;  // OAuth 2: the PKCE verifier the code is exchanged with
};

class CloudAccount {
public:
    virtual ~CloudAccount() = default;

    virtual const CloudConfig &config() const = 0;
    virtual void setConfig(const CloudConfig &config) = 0;

    virtual void loadTokens() = 0;
    virtual void saveTokens() const = 0;
    virtual void clearTokens() = 0; // here and in the file
    // Whether the service takes the tokens (one cheap call); false without any.
    virtual bool testTokens(const net::CancelToken *cancel = nullptr) = 0;
    // New tokens without the browser; false when the service has no such
    // step or refused it (then only a sign-in helps).
    virtual bool refreshAccess(const net::CancelToken *cancel = nullptr) = 0;

    // Starts a sign-in (flickr asks the service for a request token first).
    virtual SignInStart startSignIn(const net::CancelToken *cancel = nullptr) = 0;
    // Finishes it with the query the browser brought back to the listener;
    // the tokens are then kept in the token file.
    virtual void completeSignIn(const SignInStart &start, const QMap<QString, QString> &answer,
                                const net::CancelToken *cancel = nullptr) = 0;
};

} // namespace orvane::cloud
