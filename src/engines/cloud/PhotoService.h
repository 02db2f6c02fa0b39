#pragma once
// The photo services (Google Photos, flickr, Facebook) through one
// interface, as the Cloud tab uses them: the albums (flickr's sets), an
// album's photos, a photo's picture, the photo to send uploaded, a whole
// album of the organizer uploaded, and what only one service has (the
// Facebook feed, the Google Photos Picker). Rows carry the texts the tab's
// lists show, so the window shows any service's rows alike.
//
// Calls are synchronous and raise CloudError, like the clients they wrap;
// the window runs them on a worker thread.
#include "engines/cloud/CloudAccount.h"
#include "engines/cloud/FacebookClient.h"
#include "engines/cloud/FlickrClient.h"
#include "engines/cloud/GooglePhotosClient.h"

#include <QList>
#include <QStringList>

namespace orvane::cloud {

struct CloudAlbum {
    QString id, title;
    QStringList columns;  // the album list's row
    QString headerText;   // the organizer album's description and comments when it is downloaded
    QString coverId;      // the photo whose picture is the album's cover (Facebook)
};

struct CloudPhoto {
    QString id;
    QString name;        // the file a download is saved as (before the ".jpg" rule)
    QString title;       // the name shown beside the received photo (empty: none shown)
    QString description; // the received photo's description, and the organizer entry's
    QStringList columns; // the photo list's row
    QString source;      // the service's address of the picture (Google, Facebook)
    QString mimeType;
};

// A downloaded picture; the name's extension tells the decoder the format.
struct CloudPicture {
    QByteArray bytes;
    QString fileName;
};

// A picture of an organizer album to upload.
struct PictureToUpload {
    QString path, description, searchWord;
};

struct UploadCount {
    int done = 0, failed = 0;
};

// A Picker session the user fills in the browser (Google Photos).
struct PickSession {
    QString id;
    QUrl url;
    int pollIntervalMs = 5000, timeoutMs = 30 * 60 * 1000;
};

// Whether a failure stops a run of many steps (the user cancelled, or the
// tokens are gone) rather than being counted and passed over.
bool StopsTheRun(const CloudError &error);

class PhotoService {
public:
    virtual ~PhotoService() = default;

    virtual CloudAccount &account() = 0;

    // The signed-in user's name, where the service tells it; empty otherwise.
    virtual QString accountName(const net::CancelToken *) { return {}; }
    virtual QList<CloudAlbum> albums(const net::CancelToken *cancel) = 0;
    virtual QList<CloudPhoto> photos(const CloudAlbum &album, const net::CancelToken *cancel) = 0;
    // The photo's full picture.
    virtual CloudPicture picture(const CloudPhoto &photo, const net::Progress &progress,
                                 const net::CancelToken *cancel) = 0;
    // The album's cover picture; empty bytes when it has none.
    virtual QByteArray albumCover(const CloudAlbum &, const net::CancelToken *) { return {}; }

    // Why the service takes no uploads from programs; empty when it takes them.
    virtual QString uploadRefusal() const { return {}; }
    // The photo to send (a file) with its title and description, into the
    // album where the service has one; the new photo's row.
    virtual CloudPhoto uploadPhoto(const CloudAlbum &album, const QString &file, const QString &title,
                                   const QString &description, const net::Progress &progress,
                                   const net::CancelToken *cancel) = 0;
    // A whole organizer album into an album of that name at the service;
    // failures of single pictures are counted (step: pictures done, total).
    virtual UploadCount uploadAlbum(const QString &album, const QList<PictureToUpload> &pictures,
                                    const net::Progress &step, const net::CancelToken *cancel) = 0;

    // ---- The feed (Facebook) ----
    virtual bool hasFeed() const { return false; }
    // The feed's rows from offset on (likes, from, text, time), of the first count + offset items.
    virtual QList<QStringList> feed(int count, int offset, const net::CancelToken *cancel);

    // ---- Photos chosen in the browser (Google Photos' Picker) ----
    virtual bool canPick() const { return false; }
    virtual PickSession startPicking(const net::CancelToken *cancel);
    // Polls until the user is done (or the session's time is up) and
    // returns the photos chosen.
    virtual QList<CloudPhoto> waitForPicked(const PickSession &session, const net::CancelToken *cancel);
};

class GooglePhotoService : public PhotoService {
public:
    // The album the photo to send goes into, made on the first upload.
    static QString SendAlbumTitle() { return QStringLiteral("Orvane Album"); }

    explicit GooglePhotoService(GooglePhotosClient &client) : m_client(client) {}
    CloudAccount &account() override { return m_client; }
    QList<CloudAlbum> albums(const net::CancelToken *cancel) override;
    QList<CloudPhoto> photos(const CloudAlbum &album, const net::CancelToken *cancel) override;
    CloudPicture picture(const CloudPhoto &photo, const net::Progress &progress, const net::CancelToken *cancel) override;
    CloudPhoto uploadPhoto(const CloudAlbum &album, const QString &file, const QString &title,
                           const QString &description, const net::Progress &progress,
                           const net::CancelToken *cancel) override;
    UploadCount uploadAlbum(const QString &album, const QList<PictureToUpload> &pictures, const net::Progress &step,
                            const net::CancelToken *cancel) override;
    bool canPick() const override { return true; }
    PickSession startPicking(const net::CancelToken *cancel) override;
    QList<CloudPhoto> waitForPicked(const PickSession &session, const net::CancelToken *cancel) override;

    static CloudPhoto row(const GooglePhoto &photo);

private:
    QString albumId(const QString &title, const net::CancelToken *cancel); // found or made
    GooglePhotosClient &m_client;
};

class FlickrPhotoService : public PhotoService {
public:
    explicit FlickrPhotoService(FlickrClient &client) : m_client(client) {}
    CloudAccount &account() override { return m_client; }
    QList<CloudAlbum> albums(const net::CancelToken *cancel) override;
    QList<CloudPhoto> photos(const CloudAlbum &album, const net::CancelToken *cancel) override;
    CloudPicture picture(const CloudPhoto &photo, const net::Progress &progress, const net::CancelToken *cancel) override;
    CloudPhoto uploadPhoto(const CloudAlbum &album, const QString &file, const QString &title,
                           const QString &description, const net::Progress &progress,
                           const net::CancelToken *cancel) override;
    UploadCount uploadAlbum(const QString &album, const QList<PictureToUpload> &pictures, const net::Progress &step,
                            const net::CancelToken *cancel) override;

private:
    FlickrClient &m_client;
};

class FacebookPhotoService : public PhotoService {
public:
    explicit FacebookPhotoService(FacebookClient &client) : m_client(client) {}
    CloudAccount &account() override { return m_client; }
    QString accountName(const net::CancelToken *cancel) override { return m_client.userName(cancel); }
    // Without the photo permission the list is empty rather than a failure.
    QList<CloudAlbum> albums(const net::CancelToken *cancel) override;
    QList<CloudPhoto> photos(const CloudAlbum &album, const net::CancelToken *cancel) override;
    CloudPicture picture(const CloudPhoto &photo, const net::Progress &progress, const net::CancelToken *cancel) override;
    QByteArray albumCover(const CloudAlbum &album, const net::CancelToken *cancel) override;
    QString uploadRefusal() const override { return FacebookClient::UploadRefusal(); }
    CloudPhoto uploadPhoto(const CloudAlbum &album, const QString &file, const QString &title,
                           const QString &description, const net::Progress &progress,
                           const net::CancelToken *cancel) override;
    UploadCount uploadAlbum(const QString &album, const QList<PictureToUpload> &pictures, const net::Progress &step,
                            const net::CancelToken *cancel) override;
    bool hasFeed() const override { return true; }
    QList<QStringList> feed(int count, int offset, const net::CancelToken *cancel) override;

private:
    FacebookClient &m_client;
};

} // namespace orvane::cloud
