#pragma once
// Dropbox (API v2): sign-in with PKCE and refresh tokens, the account, the
// files and folders (listed whole, with "continue" pages), folders made,
// files downloaded, and uploads; a file over the session threshold (150 MB
// by default) goes up in an upload session, chunk by chunk, with progress.
#include "engines/cloud/OAuth2Session.h"

#include <QDateTime>
#include <QList>

namespace orvane::cloud {

struct DropboxItem {
    QString id;
    QString name;
    QString path;      // path_display, "/Photos/a.jpg"
    bool folder = false;
    qint64 size = 0;
    QDateTime modified; // server_modified (client_modified when the server gives none)
    QString parentPath() const { return path.section(QLatin1Char('/'), 0, -2); }
};

struct DropboxSpace {
    QString accountName;
    qint64 used = 0, allocated = 0;
};

class DropboxClient : public OAuth2Session {
public:
    explicit DropboxClient(CloudConfig config);
    // The service's own addresses and the sign-in port 8888.
    static CloudConfig defaults();

    bool testTokens(const net::CancelToken *cancel = nullptr) override;
    DropboxSpace driveInfo(const net::CancelToken *cancel = nullptr);
    // Every file and folder under path ("" for the top), at most maxItems.
    QList<DropboxItem> listFolder(const QString &path = QString(), bool recursive = true, int maxItems = 20000,
                                  const net::CancelToken *cancel = nullptr);
    DropboxItem createFolder(const QString &path, const net::CancelToken *cancel = nullptr);
    // Uploads a file to folder/name (a free name is chosen when it is taken).
    DropboxItem upload(const QString &localFile, const QString &remotePath, const net::Progress &progress = {},
                       const net::CancelToken *cancel = nullptr);
    // Downloads a file into localFile (written whole or not at all).
    void download(const QString &remotePath, const QString &localFile, const net::Progress &progress = {},
                  const net::CancelToken *cancel = nullptr);
    // A short-lived address of the file's content (for a preview).
    QUrl temporaryLink(const QString &remotePath, const net::CancelToken *cancel = nullptr);

    // The Dropbox-API-Arg header: JSON with every non-ASCII character escaped.
    static QByteArray ApiArg(const QJsonObject &arg);

protected:
    void addAuthorizeParameters(QUrlQuery &query) const override;

private:
    QUrl api(const QString &route) const;
    QUrl content(const QString &route) const;
    QJsonObject rpc(const QString &route, const QJsonObject &arg, const net::CancelToken *cancel);
};

DropboxItem DropboxItemFromJson(const QJsonObject &entry);

} // namespace orvane::cloud
