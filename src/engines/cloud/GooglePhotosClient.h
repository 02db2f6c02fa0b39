#pragma once
// Google Photos as it stands since 31 March 2025: a program may create
// albums, upload into them and list only what it created itself (scopes
// photoslibrary.appendonly and photoslibrary.readonly.appcreateddata). The
// user's other photos are reached through the Picker: a session the user
// fills in the browser, polled until done, whose chosen items can then be
// downloaded.
#include "engines/cloud/OAuth2Session.h"

#include <QList>

namespace orvane::cloud {

struct GoogleAlbum {
    QString id, title, coverUrl;
    int itemCount = 0;
};

struct GooglePhoto {
    QString id, fileName, description, baseUrl, mimeType;
    // The address of the full picture.
    QUrl downloadUrl() const { return QUrl(baseUrl + QStringLiteral("=d")); }
};

struct PickerSession {
    QString id;
    QUrl pickerUri;          // opened in the browser
    int pollIntervalMs = 5000;
    int timeoutMs = 30 * 60 * 1000;
    bool itemsSet = false;   // the user is done choosing
};

class GooglePhotosClient : public OAuth2Session {
public:
    explicit GooglePhotosClient(CloudConfig config);
    // Google's own addresses and the sign-in port 8886. contentBase is the
    // Picker's interface.
    static CloudConfig defaults();
    static QStringList scopes();

    bool testTokens(const net::CancelToken *cancel = nullptr) override;

    // The albums this program created.
    QList<GoogleAlbum> albums(const net::CancelToken *cancel = nullptr);
    GoogleAlbum createAlbum(const QString &title, const net::CancelToken *cancel = nullptr);
    QList<GooglePhoto> albumPhotos(const QString &albumId, const net::CancelToken *cancel = nullptr);
    // Uploads the file and adds it to the album with the description.
    GooglePhoto uploadPhoto(const QString &albumId, const QString &localFile, const QString &description,
                            const net::Progress &progress = {}, const net::CancelToken *cancel = nullptr);
    // The picture's bytes (into a file when saveTo is given).
    QByteArray downloadPhoto(const GooglePhoto &photo, const QString &saveTo = QString(),
                             const net::Progress &progress = {}, const net::CancelToken *cancel = nullptr);

    // ---- Picker ----
    PickerSession createPickerSession(const net::CancelToken *cancel = nullptr);
    PickerSession pollPickerSession(const QString &id, const net::CancelToken *cancel = nullptr);
    QList<GooglePhoto> pickedItems(const QString &sessionId, const net::CancelToken *cancel = nullptr);
    void deletePickerSession(const QString &id, const net::CancelToken *cancel = nullptr);

protected:
    void addAuthorizeParameters(QUrlQuery &query) const override;

private:
    QUrl api(const QString &path) const { return QUrl(m_config.apiBase.toString() + path); }
    QUrl picker(const QString &path) const { return QUrl(m_config.contentBase.toString() + path); }
};

// "5s", "1.5s" -> milliseconds (Google's duration text); fallback when unreadable.
int DurationMs(const QString &text, int fallback);

} // namespace orvane::cloud
