/*
 * Wraps Dropbox API v2 on top of an OAuth2 session. Routes resolve against either apiBase, where
 * RPC calls take a JSON body, or contentBase, where file bytes form the body and the JSON argument
 * travels in the Dropbox-API-Arg header. Listings follow cursors page by page. Uploads pick a
 * single request or an upload session depending on file size. Every answer entry becomes a
 * DropboxItem through DropboxItemFromJson.
 */
#include "engines/cloud/DropboxClient.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QUrlQuery>
#include <QCoreApplication>

namespace orvane::cloud {

namespace {
const QString kName = QStringLiteral("Dropbox");
}

DropboxClient::DropboxClient(CloudConfig config) : OAuth2Session(std::move(config), kName) {}

CloudConfig DropboxClient::defaults()
{
    CloudConfig c;
    c.authBase = QUrl(QStringLiteral("https://www.dropbox.com/oauth2/authorize"));
    c.tokenBase = QUrl(QStringLiteral("https://api.dropboxapi.com/oauth2/token"));
    c.apiBase = QUrl(QStringLiteral("https://api.dropboxapi.com/2/"));
    c.contentBase = QUrl(QStringLiteral("https://content.dropboxapi.com/2/"));
    c.callbackPort = 8888;
    return c;
}

void DropboxClient::addAuthorizeParameters(QUrlQuery &query) const
{
    // "offline" brings a refresh token with the short-lived access token.
    query.addQueryItem(QStringLiteral("token_access_type"), QStringLiteral("offline"));
}

// QUrl::resolved joins a relative route after the base's last slash, so "files/upload" against a
// base ending in "/2/" gives "/2/files/upload"; a route starting with "/" would replace the base
// path.
QUrl DropboxClient::api(const QString &route) const { return m_config.apiBase.resolved(QUrl(route)); }
QUrl DropboxClient::content(const QString &route) const { return m_config.contentBase.resolved(QUrl(route)); }

QByteArray DropboxClient::ApiArg(const QJsonObject &arg)
{
    const QString json = QString::fromUtf8(QJsonDocument(arg).toJson(QJsonDocument::Compact));
    QByteArray out;
    for (const QChar ch : json) {
        if (ch.unicode() < 0x80)
            out += char(ch.unicode());
        else
            out += "\\u" + QByteArray::number(ch.unicode(), 16).rightJustified(4, '0');
    }
    return out;
}

// RPC endpoints take the argument as the JSON body of a POST to the api host.
QJsonObject DropboxClient::rpc(const QString &route, const QJsonObject &arg, const net::CancelToken *cancel)
{
    return callJson("POST", api(route), &arg, cancel);
}

// An empty POST to the account endpoint: success means the tokens work, 401 or 400 means they are
// rejected, and any other failure goes to ThrowFor instead of returning false.
bool DropboxClient::testTokens(const net::CancelToken *cancel)
{
    if (!hasTokens())
        return false;
    net::Request r;
    r.method = "POST";
    r.url = api(QStringLiteral("users/get_current_account"));
    const net::Response answer = call(r, {}, cancel);
    if (answer.ok())
        return true;
    if (answer.error == net::ErrorKind::Http && (answer.status == 401 || answer.status == 400))
        return false;
    ThrowFor(answer, kName);
}

// Both calls reuse one request with only the address changed; JSON numbers arrive as doubles and
// are cast to qint64.
DropboxSpace DropboxClient::driveInfo(const net::CancelToken *cancel)
{
    DropboxSpace space;
    net::Request r;
    r.method = "POST";
    r.url = api(QStringLiteral("users/get_current_account"));
    const QJsonObject account = JsonObject(callOk(r, {}, cancel));
    space.accountName = account.value("name").toObject().value("display_name").toString();
    r.url = api(QStringLiteral("users/get_space_usage"));
    const QJsonObject usage = JsonObject(callOk(r, {}, cancel));
    space.used = qint64(usage.value("used").toDouble());
    space.allocated = qint64(usage.value("allocation").toObject().value("allocated").toDouble());
    return space;
}

// Folders carry no size, so size stays 0; with neither timestamp present, modified is an invalid
// QDateTime.
DropboxItem DropboxItemFromJson(const QJsonObject &e)
{
    DropboxItem item;
    item.folder = e.value(".tag").toString() == QLatin1String("folder");
    item.id = e.value("id").toString();
    item.name = e.value("name").toString();
    item.path = e.value("path_display").toString();
    item.size = qint64(e.value("size").toDouble());
    QString when = e.value("server_modified").toString();
    if (when.isEmpty())
        when = e.value("client_modified").toString();
    item.modified = QDateTime::fromString(when, Qt::ISODate);
    return item;
}

// Asks for pages of up to 2000 entries; only file and folder entries are kept and counted, and the
// walk returns as soon as maxItems are gathered, without fetching more pages.
QList<DropboxItem> DropboxClient::listFolder(const QString &path, bool recursive, int maxItems,
                                             const net::CancelToken *cancel)
{
    QList<DropboxItem> items;
    QJsonObject page = rpc(QStringLiteral("files/list_folder"),
                           QJsonObject{{"path", path}, {"recursive", recursive}, {"limit", 2000}}, cancel);
    PageWalk walk;
    for (;;) {
        for (const QJsonValue &v : page.value("entries").toArray()) {
            const QJsonObject e = v.toObject();
            const QString tag = e.value(".tag").toString();
            if (tag != QLatin1String("file") && tag != QLatin1String("folder"))
                continue; // deleted entries
            if (items.size() >= maxItems)
                return items;
            items.append(DropboxItemFromJson(e));
        }
        if (!page.value("has_more").toBool() || !walk.next(page.value("cursor").toString()))
            return items;
        page = rpc(QStringLiteral("files/list_folder/continue"), QJsonObject{{"cursor", page.value("cursor")}}, cancel);
    }
}

// With autorename off, a taken name is answered with an error rather than renamed; folder is set
// directly, not read from a tag.
DropboxItem DropboxClient::createFolder(const QString &path, const net::CancelToken *cancel)
{
    const QJsonObject answer =
        rpc(QStringLiteral("files/create_folder_v2"), QJsonObject{{"path", path}, {"autorename", false}}, cancel);
    DropboxItem item = DropboxItemFromJson(answer.value("metadata").toObject());
    item.folder = true;
    return item;
}

DropboxItem DropboxClient::upload(const QString &localFile, const QString &remotePath, const net::Progress &progress,
                                  const net::CancelToken *cancel)
{
    const QFileInfo info(localFile);
    if (!info.isFile() || !info.isReadable())
        throw CloudError(CloudErrorKind::Local, QStringLiteral("\"%1\" cannot be read.").arg(localFile));
    const qint64 size = info.size();
    // mode "add" with autorename gives a taken name a fresh one instead of overwriting.
    const QJsonObject commit{{"path", remotePath}, {"mode", "add"}, {"autorename", true}, {"mute", false}};
    // Each content request streams a byte range of localFile as the body; the one-shot upload
    // passes length -1.
    auto contentRequest = [&](const QString &route, const QJsonObject &arg, qint64 offset, qint64 length) {
        net::Request r;
        r.method = "POST";
        r.url = content(route);
        r.headers.emplaceBack("Content-Type", "application/octet-stream");
        r.headers.emplaceBack("Dropbox-API-Arg", ApiArg(arg));
        r.bodyFile = localFile;
        r.bodyOffset = offset;
        r.bodyLength = length;
        return r;
    };
    if (size <= m_config.uploadSessionThreshold) {
        const net::Response answer = callOk(contentRequest(QStringLiteral("files/upload"), commit, 0, -1), progress, cancel);
        return DropboxItemFromJson(JsonObject(answer));
    }
    // A large file: a session, then chunks at their offsets, then the commit.
    const qint64 chunk = qMax<qint64>(4096, m_config.uploadChunkSize);
    // Shifts each request's own progress by its chunk's offset, so 1 MB done in the chunk at 8 MB
    // reports 9 MB of size; with no caller callback it returns an empty Progress.
    auto chunkProgress = [&progress, size](qint64 offset) -> net::Progress {
        if (!progress)
            return {};
        return [&progress, size, offset](qint64 done, qint64) { progress(offset + done, size); };
    };
    qint64 offset = 0;
    const qint64 first = qMin(chunk, size);
    const QJsonObject started = JsonObject(callOk(
        contentRequest(QStringLiteral("files/upload_session/start"), QJsonObject{{"close", false}}, 0, first),
        chunkProgress(0), cancel));
    const QString session = started.value("session_id").toString();
    if (session.isEmpty())
        throw CloudError(CloudErrorKind::Service, QCoreApplication::translate("DropboxClient", "Dropbox opened no upload session."));
    offset = first;
    // Appends full chunks while more than one chunk remains: for 10 MB in 4 MB chunks, start sends
    // 0–4, one append sends 4–8, and finish sends the last 2 at offset 8. A file that fits in the
    // first chunk leaves finish zero bytes.
    while (size - offset > chunk) {
        const QJsonObject arg{{"cursor", QJsonObject{{"session_id", session}, {"offset", double(offset)}}},
                              {"close", false}};
        callOk(contentRequest(QStringLiteral("files/upload_session/append_v2"), arg, offset, chunk),
               chunkProgress(offset), cancel);
        offset += chunk;
    }
    const QJsonObject finish{{"cursor", QJsonObject{{"session_id", session}, {"offset", double(offset)}}},
                             {"commit", commit}};
    const net::Response answer = callOk(
        contentRequest(QStringLiteral("files/upload_session/finish"), finish, offset, size - offset),
        chunkProgress(offset), cancel);
    return DropboxItemFromJson(JsonObject(answer));
}

// The path travels in the header because the answer body is the file content itself.
void DropboxClient::download(const QString &remotePath, const QString &localFile, const net::Progress &progress,
                             const net::CancelToken *cancel)
{
    net::Request r;
    r.method = "POST";
    r.url = content(QStringLiteral("files/download"));
    r.headers.emplaceBack("Dropbox-API-Arg", ApiArg(QJsonObject{{"path", remotePath}}));
    r.saveTo = localFile;
    // 1 << 40 bytes is 1 TiB.
    r.maxBytes = qint64(1) << 40; // a file, not a picture in memory
    callOk(r, progress, cancel);
}

// An answer without a link gives an empty QUrl.
QUrl DropboxClient::temporaryLink(const QString &remotePath, const net::CancelToken *cancel)
{
    return QUrl(rpc(QStringLiteral("files/get_temporary_link"), QJsonObject{{"path", remotePath}}, cancel)
                    .value("link")
                    .toString());
}

} // namespace orvane::cloud
