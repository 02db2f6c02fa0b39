/*
 * Reads a user's Facebook data through the Graph API on top of an OAuth2 session. api() builds
 * each address with optional fields and limit. Album and photo listings follow the paging.next
 * addresses from each answer, but only while they point at the Graph service and for at most 50
 * pages. Picture bytes are fetched without the session's tokens, and posting always fails.
 */
#include "engines/cloud/FacebookClient.h"

#include <QJsonArray>
#include <QUrlQuery>
#include <QCoreApplication>

namespace orvane::cloud {

namespace {
const QString kName = QStringLiteral("Facebook");
// Tries an explicit pattern whose trailing t reads the zone, then ISO 8601; if neither matches,
// the result is an invalid QDateTime.
QDateTime graphTime(const QJsonValue &v)
{
    // "2024-03-05T09:07:02+0000"
    QDateTime t = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-ddTHH:mm:sst"));
    if (!t.isValid())
        t = QDateTime::fromString(v.toString(), Qt::ISODate);
    return t;
}
} // namespace

FacebookClient::FacebookClient(CloudConfig config) : OAuth2Session(std::move(config), kName) {}

CloudConfig FacebookClient::defaults()
{
    CloudConfig c;
    c.authBase = QUrl(QStringLiteral("https://www.facebook.com/v19.0/dialog/oauth"));
    c.tokenBase = QUrl(QStringLiteral("https://graph.facebook.com/v19.0/oauth/access_token"));
    c.apiBase = QUrl(QStringLiteral("https://graph.facebook.com/v19.0/"));
    c.callbackPort = 8887;
    return c;
}

// Translated under the "FacebookClient" context; postImage throws it.
QString FacebookClient::UploadRefusal()
{
    return QCoreApplication::translate("FacebookClient", "Facebook no longer lets programs upload photos or create albums on your profile. "
                          "Please upload the photo on facebook.com or in the Facebook app.");
}

void FacebookClient::addAuthorizeParameters(QUrlQuery &query) const
{
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("public_profile,user_photos,user_posts"));
}

// fields and limit are added only when non-empty or positive; setQuery replaces any query in path,
// so api("me", "id") yields "me?fields=id".
QUrl FacebookClient::api(const QString &path, const QString &fields, int limit) const
{
    QUrl url = m_config.apiBase.resolved(QUrl(path));
    QUrlQuery q;
    if (!fields.isEmpty())
        q.addQueryItem(QStringLiteral("fields"), fields);
    if (limit > 0)
        q.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    url.setQuery(q);
    return url;
}

// Success means valid tokens; 401 or 400 means they are rejected; other failures go to ThrowFor.
bool FacebookClient::testTokens(const net::CancelToken *cancel)
{
    if (!hasTokens())
        return false;
    net::Request r;
    r.url = api(QStringLiteral("me"), QStringLiteral("id"));
    const net::Response answer = call(r, {}, cancel);
    if (answer.ok())
        return true;
    if (answer.error == net::ErrorKind::Http && (answer.status == 401 || answer.status == 400))
        return false;
    ThrowFor(answer, kName);
}

QString FacebookClient::userName(const net::CancelToken *cancel)
{
    return getJson(api(QStringLiteral("me"), QStringLiteral("id,name")), cancel).value("name").toString();
}

// Runs while SameService accepts next and fewer than 50 pages are read; at 100 per page that caps
// the list at 5000 albums.
QList<FacebookAlbum> FacebookClient::albums(const net::CancelToken *cancel)
{
    QList<FacebookAlbum> out;
    QUrl next = api(QStringLiteral("me/albums"), QStringLiteral("id,name,description,updated_time,cover_photo{id}"), 100);
    // The next page's address comes from the answer; the token goes only to Facebook itself.
    for (int pages = 0; SameService(next, m_config.apiBase) && pages < 50; ++pages) {
        const QJsonObject page = getJson(next, cancel);
        for (const QJsonValue &v : page.value("data").toArray()) {
            const QJsonObject a = v.toObject();
            out.append({a.value("id").toString(), a.value("name").toString(), a.value("description").toString(),
                        a.value("cover_photo").toObject().value("id").toString(), graphTime(a.value("updated_time"))});
        }
        // A page without paging.next yields an empty QUrl, which the next SameService check
        // receives.
        next = QUrl(page.value("paging").toObject().value("next").toString());
    }
    return out;
}

QList<FacebookPicture> FacebookClient::pictures(const QString &albumId, const net::CancelToken *cancel)
{
    QList<FacebookPicture> out;
    QUrl next = api(albumId + QStringLiteral("/photos"), QStringLiteral("id,name,created_time,images"), 100);
    // The next page's address comes from the answer; the token goes only to Facebook itself.
    for (int pages = 0; SameService(next, m_config.apiBase) && pages < 50; ++pages) {
        const QJsonObject page = getJson(next, cancel);
        for (const QJsonValue &v : page.value("data").toArray()) {
            const QJsonObject p = v.toObject();
            // The largest of the sizes Facebook offers.
            QString best;
            int bestWidth = -1;
            for (const QJsonValue &image : p.value("images").toArray()) {
                const int w = image.toObject().value("width").toInt();
                if (w > bestWidth) {
                    bestWidth = w;
                    best = image.toObject().value("source").toString();
                }
            }
            out.append({p.value("id").toString(), p.value("name").toString(), best, graphTime(p.value("created_time"))});
        }
        next = QUrl(page.value("paging").toObject().value("next").toString());
    }
    return out;
}

// Uses the same widest-image choice as pictures(); no images gives an empty QUrl.
QUrl FacebookClient::imageUrl(const QString &photoId, const net::CancelToken *cancel)
{
    const QJsonObject p = getJson(api(photoId, QStringLiteral("images")), cancel);
    QString best;
    int bestWidth = -1;
    for (const QJsonValue &image : p.value("images").toArray())
        if (image.toObject().value("width").toInt() > bestWidth) {
            bestWidth = image.toObject().value("width").toInt();
            best = image.toObject().value("source").toString();
        }
    return QUrl(best);
}

// One page only: the limit is count + offset bounded to 1..100, so count 20 at offset 90 asks for
// 100, not 110.
QList<FeedItem> FacebookClient::feed(int count, int offset, const net::CancelToken *cancel)
{
    QList<FeedItem> out;
    const QJsonObject page = getJson(
        api(QStringLiteral("me/feed"), QStringLiteral("message,story,created_time,from{name},likes.summary(true)"),
            qBound(1, count + offset, 100)),
        cancel);
    for (const QJsonValue &v : page.value("data").toArray()) {
        const QJsonObject f = v.toObject();
        FeedItem item;
        // likes.summary(true) in the fields is what brings total_count.
        item.likes = f.value("likes").toObject().value("summary").toObject().value("total_count").toInt();
        item.userName = f.value("from").toObject().value("name").toString();
        item.text = f.value("message").toString();
        item.story = f.value("story").toString();
        item.created = graphTime(f.value("created_time"));
        out.append(item);
    }
    return out;
}

// Goes through http().send directly, not call(), so nothing from the session is added.
QByteArray FacebookClient::downloadPicture(const QUrl &url, const QString &saveTo, const net::Progress &progress,
                                           const net::CancelToken *cancel)
{
    // Picture addresses carry their own signature; no token is sent with them.
    net::Request r;
    r.url = url;
    r.saveTo = saveTo;
    const net::Response answer = http().send(r, progress, cancel);
    if (!answer.ok())
        ThrowFor(answer, kName);
    return answer.body;
}

// Always throws NotSupported; the arguments are ignored.
void FacebookClient::postImage(const QString &, const QString &, const QString &)
{
    throw CloudError(CloudErrorKind::NotSupported, UploadRefusal());
}

} // namespace orvane::cloud
