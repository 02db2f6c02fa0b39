#pragma once
// Facebook (Graph API): sign-in, the user's name, albums and their pictures,
// and the feed, where the user consents (user_photos, user_posts). Programs
// can no longer publish photos or create albums on a user's profile (the
// permission was withdrawn in 2018): uploads raise NotSupported with
// UploadRefusal().
#include "engines/cloud/OAuth2Session.h"

#include <QDateTime>
#include <QList>

namespace orvane::cloud {

struct FacebookAlbum {
    QString id, title, description, coverPhotoId;
    QDateTime updated;
};

struct FacebookPicture {
    QString id, caption, imageUrl;
    QDateTime created;
};

struct FeedItem {
    int likes = 0;
    QString userName, text, story;
    QDateTime created;
};

class FacebookClient : public OAuth2Session {
public:
    explicit FacebookClient(CloudConfig config);
    // Facebook's own addresses; the sign-in port is the program's (8887).
    static CloudConfig defaults();
    static QString UploadRefusal();

    bool testTokens(const net::CancelToken *cancel = nullptr) override;
    QString userName(const net::CancelToken *cancel = nullptr);
    QList<FacebookAlbum> albums(const net::CancelToken *cancel = nullptr);
    QList<FacebookPicture> pictures(const QString &albumId, const net::CancelToken *cancel = nullptr);
    QUrl imageUrl(const QString &photoId, const net::CancelToken *cancel = nullptr);
    // The first count + offset items; the caller shows those from offset on.
    QList<FeedItem> feed(int count, int offset, const net::CancelToken *cancel = nullptr);
    QByteArray downloadPicture(const QUrl &url, const QString &saveTo = QString(), const net::Progress &progress = {},
                               const net::CancelToken *cancel = nullptr);
    [[noreturn]] void postImage(const QString &message, const QString &file, const QString &albumId);

protected:
    void addAuthorizeParameters(QUrlQuery &query) const override;

private:
    QUrl api(const QString &path, const QString &fields, int limit = 0) const;
};

} // namespace orvane::cloud
