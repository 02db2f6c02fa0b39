/*
 * Talks to Google Photos through the OAuth2Session base: library calls go to apiBase through
 * api(), Picker calls go to contentBase through picker(), and each one uses the base's signed-in
 * call, callOk or callJson. Listing calls walk the pages by passing each answer's nextPageToken
 * back until PageWalk stops them. An upload takes two requests: the raw bytes go up first and give
 * back an upload token, and a batchCreate then turns that token into an item in the album. A
 * Picker session is created, polled until itemsSet is true, read with pickedItems and then
 * deleted.
 */
#include "engines/cloud/GooglePhotosClient.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QMimeDatabase>
#include <QUrlQuery>
#include <QCoreApplication>

namespace orvane::cloud {

namespace {
const QString kName = QStringLiteral("Google Photos");

// Maps one library media item onto GooglePhoto. A field that is missing or is not a string comes
// out as an empty string.
GooglePhoto photoFromLibrary(const QJsonObject &o)
{
    GooglePhoto p;
    p.id = o.value("id").toString();
    p.fileName = o.value("filename").toString();
    p.description = o.value("description").toString();
    p.baseUrl = o.value("baseUrl").toString();
    p.mimeType = o.value("mimeType").toString();
    return p;
}
} // namespace

// Only text that ends in "s" is read. For example, " 1.5s " is trimmed and chopped to "1.5", which
// gives 1500. "5" with no unit, "abc s" and "-2s" all return fallback. Fractions below a
// millisecond are cut off, so "0.0004s" gives 0.
int DurationMs(const QString &text, int fallback)
{
    QString t = text.trimmed();
    if (!t.endsWith(QLatin1Char('s')))
        return fallback;
    t.chop(1);
    bool ok = false;
    const double seconds = t.toDouble(&ok);
    // A negative number of seconds counts as unreadable, so the caller's fallback is used and
    // never a negative interval.
    return ok && seconds >= 0 ? int(seconds * 1000) : fallback;
}

GooglePhotosClient::GooglePhotosClient(CloudConfig config) : OAuth2Session(std::move(config), kName) {}

CloudConfig GooglePhotosClient::defaults()
{
    CloudConfig c;
    c.authBase = QUrl(QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"));
    c.tokenBase = QUrl(QStringLiteral("https://oauth2.googleapis.com/token"));
    c.apiBase = QUrl(QStringLiteral("https://photoslibrary.googleapis.com/v1/"));
    c.contentBase = QUrl(QStringLiteral("https://photospicker.googleapis.com/v1/"));
    c.callbackPort = 8886;
    return c;
}

QStringList GooglePhotosClient::scopes()
{
    return {QStringLiteral("https://www.googleapis.com/auth/photoslibrary.appendonly"),
            QStringLiteral("https://www.googleapis.com/auth/photoslibrary.readonly.appcreateddata"),
            QStringLiteral("https://www.googleapis.com/auth/photospicker.mediaitems.readonly")};
}

// Adds the three scopes, joined by spaces, to the authorize address. It also asks for offline
// access and forces the consent screen.
void GooglePhotosClient::addAuthorizeParameters(QUrlQuery &query) const
{
    query.addQueryItem(QStringLiteral("scope"), scopes().join(QLatin1Char(' ')));
    query.addQueryItem(QStringLiteral("access_type"), QStringLiteral("offline"));
    query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("consent"));
}

// Makes the smallest real request, one album of this program's own, to see whether the stored
// tokens still work. The call goes through the base's call(), so an expired token is refreshed,
// and a 401 is retried after a refresh, before the result is judged.
bool GooglePhotosClient::testTokens(const net::CancelToken *cancel)
{
    if (!hasTokens())
        return false;
    net::Request r;
    r.url = api(QStringLiteral("albums?pageSize=1&excludeNonAppCreatedData=true"));
    const net::Response answer = call(r, {}, cancel);
    if (answer.ok())
        return true;
    // Only a rejection by the service (401 or 403) means the tokens are bad. Network errors and
    // other HTTP failures are passed to ThrowFor and are not reported as signed out.
    if (answer.error == net::ErrorKind::Http && (answer.status == 401 || answer.status == 403))
        return false;
    ThrowFor(answer, kName);
}

// Lists the albums in pages of 50, and only albums this program created.
QList<GoogleAlbum> GooglePhotosClient::albums(const net::CancelToken *cancel)
{
    QList<GoogleAlbum> out;
    QString pageToken;
    PageWalk walk;
    do {
        QUrl url = api(QStringLiteral("albums"));
        QUrlQuery q;
        q.addQueryItem("pageSize", "50");
        q.addQueryItem("excludeNonAppCreatedData", "true");
        // The first page is asked for without a pageToken. Later pages send the token that the
        // previous answer returned.
        if (!pageToken.isEmpty())
            q.addQueryItem("pageToken", pageToken);
        url.setQuery(q);
        const QJsonObject page = getJson(url, cancel);
        for (const QJsonValue &v : page.value("albums").toArray()) {
            const QJsonObject a = v.toObject();
            // mediaItemsCount is read as JSON text and then converted, so a missing value, or one
            // that is not a string, gives an item count of 0.
            out.append({a.value("id").toString(), a.value("title").toString(), a.value("coverPhotoBaseUrl").toString(),
                        a.value("mediaItemsCount").toString().toInt()});
        }
        pageToken = page.value("nextPageToken").toString();
    } while (walk.next(pageToken));
    return out;
}

GoogleAlbum GooglePhotosClient::createAlbum(const QString &title, const net::CancelToken *cancel)
{
    const QJsonObject body{{"album", QJsonObject{{"title", title}}}};
    const QJsonObject a = callJson("POST", api(QStringLiteral("albums")), &body, cancel);
    // A new album has no items yet, so its count is set to 0 and not read from the answer.
    return {a.value("id").toString(), a.value("title").toString(), a.value("coverPhotoBaseUrl").toString(), 0};
}

// Lists an album's items by POSTing searches to mediaItems:search, 100 at a time, with the page
// token in the JSON body rather than in the query.
QList<GooglePhoto> GooglePhotosClient::albumPhotos(const QString &albumId, const net::CancelToken *cancel)
{
    QList<GooglePhoto> out;
    QString pageToken;
    PageWalk walk;
    do {
        QJsonObject body{{"albumId", albumId}, {"pageSize", 100}};
        if (!pageToken.isEmpty())
            body.insert("pageToken", pageToken);
        const QJsonObject page = callJson("POST", api(QStringLiteral("mediaItems:search")), &body, cancel);
        for (const QJsonValue &v : page.value("mediaItems").toArray())
            out.append(photoFromLibrary(v.toObject()));
        pageToken = page.value("nextPageToken").toString();
    } while (walk.next(pageToken));
    return out;
}

GooglePhoto GooglePhotosClient::uploadPhoto(const QString &albumId, const QString &localFile, const QString &description,
                                            const net::Progress &progress, const net::CancelToken *cancel)
{
    // Checks the local file first, so an unreadable path fails as a Local error before any request
    // is sent.
    if (!QFileInfo(localFile).isFile())
        throw CloudError(CloudErrorKind::Local, QStringLiteral("\"%1\" cannot be read.").arg(localFile));
    net::Request r;
    r.method = "POST";
    r.url = api(QStringLiteral("uploads"));
    r.headers.emplaceBack("Content-Type", "application/octet-stream");
    // The service is told the file's real type, guessed by QMimeDatabase from the file's name and
    // content. The request body itself is sent as plain octet-stream.
    r.headers.emplaceBack("X-Goog-Upload-Content-Type",
                          QMimeDatabase().mimeTypeForFile(localFile).name().toLatin1());
    r.headers.emplaceBack("X-Goog-Upload-Protocol", "raw");
    r.bodyFile = localFile;
    // The raw upload answers with nothing but the upload token as text. It is trimmed, and an
    // empty answer is treated as a service failure.
    const QString uploadToken = QString::fromUtf8(callOk(r, progress, cancel).body).trimmed();
    if (uploadToken.isEmpty())
        throw CloudError(CloudErrorKind::Service, QCoreApplication::translate("GooglePhotosClient", "Google Photos gave no upload token."));
    const QJsonObject item{{"description", description},
                           {"simpleMediaItem", QJsonObject{{"fileName", QFileInfo(localFile).fileName()},
                                                           {"uploadToken", uploadToken}}}};
    const QJsonObject body{{"albumId", albumId}, {"newMediaItems", QJsonArray{item}}};
    const QJsonObject created = callJson("POST", api(QStringLiteral("mediaItems:batchCreate")), &body, cancel);
    // batchCreate answers with one result for each new item, and only one item was sent. A result
    // without a mediaItem means the item was not added, and its status message, or "no reason
    // given", goes into the error.
    const QJsonObject result = created.value("newMediaItemResults").toArray().first().toObject();
    const QJsonObject media = result.value("mediaItem").toObject();
    if (media.isEmpty())
        throw CloudError(CloudErrorKind::Service,
                         QCoreApplication::translate("GooglePhotosClient", "Google Photos did not add \"%1\": %2")
                             .arg(QFileInfo(localFile).fileName(),
                                  result.value("status").toObject().value("message").toString(QCoreApplication::translate("GooglePhotosClient", "no reason given"))));
    return photoFromLibrary(media);
}

QByteArray GooglePhotosClient::downloadPhoto(const GooglePhoto &photo, const QString &saveTo,
                                             const net::Progress &progress, const net::CancelToken *cancel)
{
    net::Request r;
    r.url = photo.downloadUrl();
    // When saveTo is set, the request is given the path to save the picture into, together with
    // photo.downloadUrl().
    r.saveTo = saveTo;
    return callOk(r, progress, cancel).body;
}

PickerSession GooglePhotosClient::createPickerSession(const net::CancelToken *cancel)
{
    // The session is created with an empty JSON object as the body, so the POST still carries a
    // JSON Content-Type.
    const QJsonObject empty;
    const QJsonObject s = callJson("POST", picker(QStringLiteral("sessions")), &empty, cancel);
    PickerSession session;
    session.id = s.value("id").toString();
    session.pickerUri = QUrl(s.value("pickerUri").toString());
    const QJsonObject polling = s.value("pollingConfig").toObject();
    // Missing durations fall back to polling every 5000 ms and a 30-minute timeout (30 × 60 × 1000
    // = 1,800,000 ms).
    session.pollIntervalMs = DurationMs(polling.value("pollInterval").toString(), 5000);
    session.timeoutMs = DurationMs(polling.value("timeoutIn").toString(), 30 * 60 * 1000);
    session.itemsSet = s.value("mediaItemsSet").toBool();
    // A session without an ID or a usable pickerUri cannot be polled or shown, so it is rejected
    // here.
    if (session.id.isEmpty() || !session.pickerUri.isValid())
        throw CloudError(CloudErrorKind::Service, QCoreApplication::translate("GooglePhotosClient", "Google Photos opened no picker session."));
    return session;
}

PickerSession GooglePhotosClient::pollPickerSession(const QString &id, const net::CancelToken *cancel)
{
    const QJsonObject s = getJson(picker(QStringLiteral("sessions/") + id), cancel);
    PickerSession session;
    session.id = id;
    session.pickerUri = QUrl(s.value("pickerUri").toString());
    const QJsonObject polling = s.value("pollingConfig").toObject();
    session.pollIntervalMs = DurationMs(polling.value("pollInterval").toString(), 5000);
    // Unlike createPickerSession, a poll answer without timeoutIn gives a timeout of 0, not 30
    // minutes. The session ID is taken from the argument and not from the answer.
    session.timeoutMs = DurationMs(polling.value("timeoutIn").toString(), 0);
    session.itemsSet = s.value("mediaItemsSet").toBool();
    return session;
}

// Picker items keep their file data under mediaFile, so they are read here and not through
// photoFromLibrary. The description stays empty.
QList<GooglePhoto> GooglePhotosClient::pickedItems(const QString &sessionId, const net::CancelToken *cancel)
{
    QList<GooglePhoto> out;
    QString pageToken;
    PageWalk walk;
    do {
        QUrl url = picker(QStringLiteral("mediaItems"));
        QUrlQuery q;
        q.addQueryItem("sessionId", sessionId);
        q.addQueryItem("pageSize", "100");
        if (!pageToken.isEmpty())
            q.addQueryItem("pageToken", pageToken);
        url.setQuery(q);
        const QJsonObject page = getJson(url, cancel);
        for (const QJsonValue &v : page.value("mediaItems").toArray()) {
            const QJsonObject o = v.toObject();
            const QJsonObject file = o.value("mediaFile").toObject();
            GooglePhoto p;
            p.id = o.value("id").toString();
            p.fileName = file.value("filename").toString();
            p.baseUrl = file.value("baseUrl").toString();
            p.mimeType = file.value("mimeType").toString();
            out.append(p);
        }
        pageToken = page.value("nextPageToken").toString();
    } while (walk.next(pageToken));
    return out;
}

void GooglePhotosClient::deletePickerSession(const QString &id, const net::CancelToken *cancel)
{
    net::Request r;
    r.method = "DELETE";
    r.url = picker(QStringLiteral("sessions/") + id);
    // The answer body is not needed. callOk is used only so that a failed delete throws.
    callOk(r, {}, cancel);
}

} // namespace orvane::cloud
