/*
 * Puts the Google Photos, flickr and Facebook clients behind the PhotoService interface by turning
 * each client's records into CloudAlbum and CloudPhoto rows, whose columns feed the tab's lists,
 * and back into client records for downloads. Album uploads run one countedStep per picture, so a
 * single failure is tallied in UploadCount and the loop goes on, while cancelling or a lost
 * sign-in ends the whole run. The base class gives an empty feed and refuses picking; Google
 * answers picking with its Picker session, polled until the user has chosen.
 */
#include "engines/cloud/PhotoService.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QThread>
#include <QCoreApplication>

namespace orvane::cloud {

bool StopsTheRun(const CloudError &error)
{
    return error.kind() == CloudErrorKind::Cancelled || error.kind() == CloudErrorKind::SignIn;
}

namespace {

CloudError notSupported(const QString &what)
{
    return CloudError(CloudErrorKind::NotSupported, what);
}

// Runs one step of many: a failure is counted unless it stops the run.
template <typename Step>
void countedStep(UploadCount &count, Step step)
{
    // Only CloudError is caught: any other exception leaves the loop, and the counts reached so
    // far are lost.
    try {
        step();
        // Counted only after the step returns, so a step that throws halfway counts as failed even
        // if the service already kept part of it.
        ++count.done;
    } catch (const CloudError &e) {
        if (StopsTheRun(e))
            throw;
        ++count.failed;
    }
}

} // namespace

// Services without a feed show an empty list rather than an error.
QList<QStringList> PhotoService::feed(int, int, const net::CancelToken *) { return {}; }

PickSession PhotoService::startPicking(const net::CancelToken *)
{
    throw notSupported(QCoreApplication::translate("PhotoService", "This service has no way to choose photos in the browser."));
}

QList<CloudPhoto> PhotoService::waitForPicked(const PickSession &, const net::CancelToken *)
{
    throw notSupported(QCoreApplication::translate("PhotoService", "This service has no way to choose photos in the browser."));
}

// ---------------------------------------------------------------- Google Photos

CloudPhoto GooglePhotoService::row(const GooglePhoto &photo)
{
    // Google photos have no separate title, so the file name serves as name, title and first
    // column alike.
    CloudPhoto p;
    p.id = photo.id;
    p.name = photo.fileName;
    p.title = photo.fileName;
    p.description = photo.description;
    p.columns = {photo.fileName, photo.description};
    p.source = photo.baseUrl;
    p.mimeType = photo.mimeType;
    return p;
}

QList<CloudAlbum> GooglePhotoService::albums(const net::CancelToken *cancel)
{
    QList<CloudAlbum> out;
    for (const GoogleAlbum &a : m_client.albums(cancel))
        out.append({a.id, a.title, {a.title, a.coverUrl}, a.coverUrl, {}});
    return out;
}

QList<CloudPhoto> GooglePhotoService::photos(const CloudAlbum &album, const net::CancelToken *cancel)
{
    QList<CloudPhoto> out;
    for (const GooglePhoto &p : m_client.albumPhotos(album.id, cancel))
        out.append(row(p));
    return out;
}

CloudPicture GooglePhotoService::picture(const CloudPhoto &photo, const net::Progress &progress,
                                         const net::CancelToken *cancel)
{
    // Rebuilds a GooglePhoto from the row's fields, because the download needs the base URL and
    // MIME type kept in source and mimeType.
    GooglePhoto p;
    p.id = photo.id;
    p.fileName = photo.name;
    p.baseUrl = photo.source;
    p.mimeType = photo.mimeType;
    return {m_client.downloadPhoto(p, {}, progress, cancel), photo.name};
}

QString GooglePhotoService::albumId(const QString &title, const net::CancelToken *cancel)
{
    // The first album whose title matches exactly wins; a new album is made only when none
    // matches, so later uploads reuse it.
    for (const GoogleAlbum &a : m_client.albums(cancel))
        if (a.title == title)
            return a.id;
    return m_client.createAlbum(title, cancel).id;
}

CloudPhoto GooglePhotoService::uploadPhoto(const CloudAlbum &, const QString &file, const QString &,
                                           const QString &description, const net::Progress &progress,
                                           const net::CancelToken *cancel)
{
    // The photo to send always goes into the program's own album.
    const QString id = albumId(SendAlbumTitle(), cancel);
    return row(m_client.uploadPhoto(id, file, description, progress, cancel));
}

UploadCount GooglePhotoService::uploadAlbum(const QString &album, const QList<PictureToUpload> &pictures,
                                            const net::Progress &step, const net::CancelToken *cancel)
{
    // Looked up once before the loop: a failure here is not counted and ends the whole upload.
    const QString id = albumId(album, cancel);
    UploadCount count;
    for (const PictureToUpload &p : pictures) {
        // Reports before each picture, so three pictures give (0, 3), (1, 3) and (2, 3), never (3,
        // 3).
        if (step)
            step(count.done + count.failed, pictures.size());
        countedStep(count, [&] { m_client.uploadPhoto(id, p.path.trimmed(), p.description, {}, cancel); });
    }
    return count;
}

PickSession GooglePhotoService::startPicking(const net::CancelToken *cancel)
{
    const PickerSession s = m_client.createPickerSession(cancel);
    return {s.id, s.pickerUri, s.pollIntervalMs, s.timeoutMs};
}

QList<CloudPhoto> GooglePhotoService::waitForPicked(const PickSession &session, const net::CancelToken *cancel)
{
    // The service's interval is clamped to 100 ms .. 60 s, so 0 becomes 100 ms and 5000 stays
    // 5000.
    const int interval = qBound(100, session.pollIntervalMs, 60000);
    QElapsedTimer waited;
    waited.start();
    while (!m_client.pollPickerSession(session.id, cancel).itemsSet) {
        // Checked only after a poll says the choice is not finished yet, so a poll that finds the
        // photos set always wins over the deadline.
        if (waited.elapsed() > session.timeoutMs)
            throw CloudError(CloudErrorKind::Service, QCoreApplication::translate("PhotoService", "No photos were chosen in Google Photos in time."));
        // The wait is cut into 50 ms naps so cancelling takes effect within about 50 ms instead of
        // after a whole interval; 5000 ms gives 100 naps.
        for (int slept = 0; slept < interval; slept += 50) {
            if (cancel && cancel->cancelled())
                throw CloudError(CloudErrorKind::Cancelled, QCoreApplication::translate("PhotoService", "Cancelled."));
            QThread::msleep(50);
        }
    }
    QList<CloudPhoto> out;
    for (GooglePhoto p : m_client.pickedItems(session.id, cancel)) {
        // A picked photo without a description takes its file name, so the received photo always
        // has some description text.
        if (p.description.isEmpty())
            p.description = p.fileName;
        out.append(row(p));
    }
    try {
        // Cleanup only: the chosen photos are already in hand, so a failure here must not lose
        // them.
        m_client.deletePickerSession(session.id, cancel);
    } catch (const CloudError &) {
        // An old session ends on its own at the service.
    }
    return out;
}

// ---------------------------------------------------------------- flickr

QList<CloudAlbum> FlickrPhotoService::albums(const net::CancelToken *cancel)
{
    QList<CloudAlbum> out;
    for (const FlickrSet &s : m_client.sets(cancel))
        out.append({s.id, s.title, {s.title, s.description}, s.description, {}});
    return out;
}

QList<CloudPhoto> FlickrPhotoService::photos(const CloudAlbum &album, const net::CancelToken *cancel)
{
    QList<CloudPhoto> out;
    for (const FlickrPhoto &f : m_client.setPhotos(album.id, cancel)) {
        CloudPhoto p;
        p.id = f.id;
        // An untitled photo is named by its ID so downloads still get distinct file names.
        p.name = f.title.isEmpty() ? f.id : f.title;
        p.title = f.title;
        p.description = f.description;
        // Four columns: title, description, latitude and longitude joined by a space, and the tags
        // joined by ';'.
        p.columns = {f.title, f.description, QString::number(f.latitude) + " " + QString::number(f.longitude),
                     f.tags.join(QLatin1Char(';'))};
        out.append(p);
    }
    return out;
}

CloudPicture FlickrPhotoService::picture(const CloudPhoto &photo, const net::Progress &progress,
                                         const net::CancelToken *cancel)
{
    // The file name comes from the URL's last path segment, so its extension tells the decoder the
    // format.
    const QUrl url = m_client.largestUrl(photo.id, cancel);
    return {m_client.download(url, {}, progress, cancel), url.fileName()};
}

CloudPhoto FlickrPhotoService::uploadPhoto(const CloudAlbum &album, const QString &file, const QString &title,
                                           const QString &description, const net::Progress &progress,
                                           const net::CancelToken *cancel)
{
    CloudPhoto p;
    // The photo is uploaded before it joins the set; if joining fails, the error is raised
    // although the photo stays at the service.
    p.id = m_client.uploadPhoto(file, title, description, QString(), progress, cancel);
    m_client.addPhotoToSet(album.id, p.id, cancel);
    p.name = title.isEmpty() ? p.id : title;
    p.title = title;
    p.description = description;
    // "0 0" and an empty tag column keep the four-column layout photos() uses for a photo without
    // location or tags.
    p.columns = {title, description, QStringLiteral("0 0"), QString()};
    return p;
}

UploadCount FlickrPhotoService::uploadAlbum(const QString &album, const QList<PictureToUpload> &pictures,
                                            const net::Progress &step, const net::CancelToken *cancel)
{
    // One set for the album, made with its first photo; the others join it.
    QString setId;
    UploadCount count;
    for (const PictureToUpload &p : pictures) {
        if (step)
            step(count.done + count.failed, pictures.size());
        countedStep(count, [&] {
            // The trimmed search word serves as the photo's title and as its tags.
            const QString word = p.searchWord.trimmed();
            const QString id = m_client.uploadPhoto(p.path.trimmed(), word, p.description, word, {}, cancel);
            m_client.setMeta(id, word, p.description, cancel);
            m_client.setTags(id, word, cancel);
            // setId stays empty until createSet succeeds, so if the first picture fails, the next
            // one that succeeds makes the set instead.
            if (setId.isEmpty())
                setId = m_client.createSet(album, album + " Description", id, cancel).id;
            else
                m_client.addPhotoToSet(setId, id, cancel);
        });
    }
    return count;
}

// ---------------------------------------------------------------- Facebook

QList<CloudAlbum> FacebookPhotoService::albums(const net::CancelToken *cancel)
{
    QList<FacebookAlbum> albums;
    try {
        albums = m_client.albums(cancel);
    } catch (const CloudError &e) {
        // Any failure except cancelling or a lost sign-in leaves the album list empty instead of
        // being raised.
        if (StopsTheRun(e))
            throw;
    }
    QList<CloudAlbum> out;
    for (const FacebookAlbum &a : albums)
        out.append({a.id, a.title, {a.title, QLocale().toString(a.updated.date(), QLocale::ShortFormat)},
                    a.title + " Description", a.coverPhotoId});
    return out;
}

QList<CloudPhoto> FacebookPhotoService::photos(const CloudAlbum &album, const net::CancelToken *cancel)
{
    QList<CloudPhoto> out;
    for (const FacebookPicture &f : m_client.pictures(album.id, cancel)) {
        CloudPhoto p;
        p.id = f.id;
        // A picture without caption is named by its ID, so that two of them
        // do not end in one file.
        p.name = f.caption.isEmpty() ? QStringLiteral("Facebook ") + f.id : f.caption;
        p.description = f.caption;
        // The list shows a placeholder for a missing caption, while the description itself stays
        // empty.
        p.columns = {f.caption.isEmpty() ? QCoreApplication::translate("PhotoService", "No Description") : f.caption,
                     QLocale().toString(f.created.date(), QLocale::ShortFormat)};
        p.source = f.imageUrl;
        out.append(p);
    }
    return out;
}

CloudPicture FacebookPhotoService::picture(const CloudPhoto &photo, const net::Progress &progress,
                                           const net::CancelToken *cancel)
{
    // Facebook gives no file name, so a fixed ".jpg" name makes the decoder treat the bytes as
    // JPEG.
    return {m_client.downloadPicture(QUrl(photo.source), {}, progress, cancel), QStringLiteral("picture.jpg")};
}

QByteArray FacebookPhotoService::albumCover(const CloudAlbum &album, const net::CancelToken *cancel)
{
    // Without a cover ID no request is made; otherwise it takes two: one for the image address,
    // one for its bytes.
    if (album.coverId.isEmpty())
        return {};
    return m_client.downloadPicture(m_client.imageUrl(album.coverId, cancel), {}, {}, cancel);
}

CloudPhoto FacebookPhotoService::uploadPhoto(const CloudAlbum &album, const QString &file, const QString &,
                                             const QString &description, const net::Progress &,
                                             const net::CancelToken *)
{
    m_client.postImage(description, file, album.id); // raises NotSupported
}

UploadCount FacebookPhotoService::uploadAlbum(const QString &album, const QList<PictureToUpload> &pictures,
                                              const net::Progress &, const net::CancelToken *)
{
    m_client.postImage(album, pictures.isEmpty() ? QString() : pictures.first().path, QString());
}

QList<QStringList> FacebookPhotoService::feed(int count, int offset, const net::CancelToken *cancel)
{
    const QList<FeedItem> items = m_client.feed(count, offset, cancel);
    QList<QStringList> rows;
    // The client is asked for count items starting at offset, and the rows begin at index offset
    // of what comes back, so the items before offset are skipped here.
    for (qsizetype k = offset; k < items.size(); ++k) {
        const FeedItem &f = items[k];
        // A post without text shows its story instead; the time is turned into local time before
        // formatting.
        rows.append({QString::number(f.likes), f.userName, f.text.isEmpty() ? f.story : f.text,
                     f.created.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))});
    }
    return rows;
}

} // namespace orvane::cloud
