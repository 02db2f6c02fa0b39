/*
 * Keeps named catalog searches in a JSON file of their own. open reads the file once per path,
 * skipping bad entries and marking an unreadable or malformed file as damaged. save, rename and
 * remove each edit a copy of the list and pass it to write, which adopts that copy only after the
 * file is committed, so a failed write leaves the list as it was. Names are matched trimmed and
 * without regard to case.
 */
#include "models/SmartAlbumsModel.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace orvane::models {

namespace {
constexpr int kFileVersion = 1;
}

// The problems' texts name their context ("SmartAlbumsModel") instead of
// using tr(): tr() would look them up under "orvane::models::SmartAlbumsModel",
// but lupdate does not read "namespace orvane::models {" and files them
// under "SmartAlbumsModel", where the translations would never be found.

SmartAlbumsModel::SmartAlbumsModel(QObject *parent) : QObject(parent) {}

QString SmartAlbumsModel::pathFor(const QString &rootFolder)
{
    return QDir(rootFolder).filePath(QStringLiteral("Favorites/SmartAlbums.json"));
}

void SmartAlbumsModel::open(const QString &path)
{
    // Reopening the current path neither rereads the file nor emits changed, so edits made to the
    // file by others are not picked up.
    if (path == m_path)
        return;
    m_path = path;
    m_problem.clear();
    m_damaged = false;
    m_albums.clear();
    QFile file(path);
    // A missing file is not damaged: the list is empty and the first write creates the file.
    if (!file.exists()) {
        emit changed();
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = file.errorString();
        m_damaged = true;
        emit changed();
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    const QJsonArray albums = doc.object().value(QStringLiteral("albums")).toArray();
    // The albums array is taken before this check, but it is used only when the document is an
    // object holding an "albums" array.
    if (error.error != QJsonParseError::NoError || !doc.isObject() ||
        !doc.object().value(QStringLiteral("albums")).isArray()) {
        m_problem = QCoreApplication::translate("SmartAlbumsModel", "%1 is not a list of smart albums")
                        .arg(QDir::toNativeSeparators(path));
        m_damaged = true;
        emit changed();
        return;
    }
    for (const QJsonValue &value : albums) {
        const QJsonObject o = value.toObject();
        const QString name = o.value(QStringLiteral("name")).toString().trimmed();
        // Each query goes back to JSON text for catalog::queryFromJson; a missing or non-object
        // "query" is passed on as an empty object.
        const auto q = catalog::queryFromJson(QJsonDocument(o.value(QStringLiteral("query")).toObject()).toJson());
        // An entry without a name or a search is skipped; the others stay.
        if (name.isEmpty() || !q || find(name) >= 0)
            continue;
        // A later entry whose name matches an earlier one in any case is dropped, so "Beach" then
        // "beach" keeps only "Beach".
        m_albums.append({name, *q});
    }
    emit changed();
}

int SmartAlbumsModel::find(const QString &name) const
{
    // Both sides are compared trimmed and case-insensitively, so " beach " finds "Beach".
    for (int i = 0; i < m_albums.size(); ++i)
        if (m_albums[i].name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList SmartAlbumsModel::names() const
{
    QStringList out;
    for (const Album &a : m_albums)
        out << a.name;
    return out;
}

std::optional<catalog::Query> SmartAlbumsModel::query(const QString &name) const
{
    const int i = find(name);
    if (i < 0)
        return std::nullopt;
    return m_albums[i].query;
}

bool SmartAlbumsModel::save(const QString &name, const catalog::Query &query)
{
    const QString clean = name.trimmed();
    if (clean.isEmpty()) {
        m_problem = QCoreApplication::translate("SmartAlbumsModel", "A smart album needs a name");
        return false;
    }
    // Edits go to a copy: m_albums changes only if write succeeds.
    QList<Album> albums = m_albums;
    const int i = find(clean);
    // An existing album keeps its stored spelling; saving "BEACH" over "Beach" replaces only the
    // query.
    if (i >= 0)
        albums[i].query = query;
    else
        albums.append({clean, query});
    return write(albums);
}

bool SmartAlbumsModel::rename(const QString &from, const QString &to)
{
    const int i = find(from);
    const QString clean = to.trimmed();
    if (i < 0 || clean.isEmpty()) {
        m_problem = i < 0 ? QCoreApplication::translate("SmartAlbumsModel", "There is no smart album \"%1\"").arg(from)
                          : QCoreApplication::translate("SmartAlbumsModel", "A smart album needs a name");
        return false;
    }
    const int other = find(clean);
    // A match on the album itself is allowed, so a rename can change just the case, such as
    // "beach" to "Beach".
    if (other >= 0 && other != i) {
        m_problem = QCoreApplication::translate("SmartAlbumsModel", "There is a smart album \"%1\" already").arg(clean);
        return false;
    }
    QList<Album> albums = m_albums;
    albums[i].name = clean;
    return write(albums);
}

bool SmartAlbumsModel::remove(const QString &name)
{
    const int i = find(name);
    // Removing a name that is not there succeeds without writing or emitting.
    if (i < 0)
        return true;
    QList<Album> albums = m_albums;
    albums.removeAt(i);
    return write(albums);
}

bool SmartAlbumsModel::write(const QList<Album> &albums)
{
    if (m_path.isEmpty()) {
        m_problem = QCoreApplication::translate("SmartAlbumsModel", "The smart albums' file is not open");
        return false;
    }
    // The result of mkpath is not checked; a folder that cannot be made shows up as QSaveFile's
    // open error.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Once the damaged file is renamed, a later retry finds nothing at m_path and renames nothing
    // more.
    if (m_damaged && QFileInfo::exists(m_path)) {
        // Kept for the user to look at: never written over.
        const QString aside =
            m_path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!QFile::rename(m_path, aside)) {
            m_problem = QCoreApplication::translate("SmartAlbumsModel", "%1 cannot be read and cannot be set aside")
                            .arg(QDir::toNativeSeparators(m_path));
            return false;
        }
    }
    QJsonArray list;
    for (const Album &a : albums) {
        QJsonObject o;
        o[QStringLiteral("name")] = a.name;
        o[QStringLiteral("query")] = QJsonDocument::fromJson(catalog::queryToJson(a.query)).object();
        list.append(o);
    }
    QJsonObject root;
    root[QStringLiteral("version")] = kFileVersion;
    root[QStringLiteral("albums")] = list;
    QSaveFile file(m_path);
    // QSaveFile writes a temporary file and replaces m_path only on commit; on any failure the
    // previous file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit()) {
        m_problem = file.errorString();
        return false;
    }
    // The file now holds albums, so it is no longer damaged and the next write replaces it
    // directly.
    m_damaged = false;
    m_problem.clear();
    m_albums = albums;
    emit changed();
    return true;
}

} // namespace orvane::models
