/*
 * Keeps the SQLite record of files already imported, in a database that open creates or reopens by
 * applying the schema, setting a damaged file aside first when needed. importedAs finds an earlier
 * import by device, folder, name, size and time in seconds, and importedContent finds one by
 * content hash and size. record appends one row per placed file. open, the two lookups and record
 * each hold the one mutex for their whole run, so calls from several threads run one at a time,
 * and each lookup returns an empty string while no database is open.
 */
#include "engines/import/ImportStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <QCoreApplication>

namespace orvane::import {

namespace {

// Run as one script on each successful open; the IF NOT EXISTS clauses make reopening an existing
// file harmless. The two indexes serve the two lookups: by device, folder and name, and by hash
// and size.
const char *const kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS imported (
  device TEXT NOT NULL,
  folder TEXT NOT NULL,
  name TEXT NOT NULL,
  size INTEGER NOT NULL,
  mtime INTEGER NOT NULL,
  hash INTEGER NOT NULL,
  destination TEXT NOT NULL,
  imported_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS imported_file ON imported(device, folder, name);
CREATE INDEX IF NOT EXISTS imported_hash ON imported(hash, size);
)";

// Wraps one prepared statement for a single use and finalizes it on destruction. A failed prepare
// leaves the handle null, and step then reports SQLITE_ERROR instead of a row, so the lookups
// return empty and record fails.
class Stmt {
public:
    Stmt(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Stmt() { sqlite3_finalize(m_stmt); }
    Stmt &bind(int i, const QString &v)
    {
        const QByteArray b = v.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because b is destroyed as
        // soon as bind returns.
        sqlite3_bind_text(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt &bind(int i, qint64 v)
    {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    QString text(int c)
    {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c));
        // A NULL column gives a null QString; the byte count is read after the text call, so it
        // measures the UTF-8 text just returned.
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, c)) : QString();
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// An item without a valid time is stored and looked up as 0 seconds, so such files still match
// their own earlier rows.
qint64 secondsOf(const Item &item)
{
    return item.time.isValid() ? item.time.toSecsSinceEpoch() : 0;
}

// Runs one or more statements. On failure it fills *error with SQLite's message, or with the
// connection's last error when no message came back.
bool exec(sqlite3 *db, const char *sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

} // namespace

ImportStore::ImportStore() = default;

ImportStore::~ImportStore()
{
    if (m_db)
        sqlite3_close(m_db);
}

QString ImportStore::pathFor(const QString &rootFolder)
{
    return QDir(rootFolder).filePath(QStringLiteral("Import/Imported.sqlite"));
}

bool ImportStore::isOpen() const
{
    return m_db != nullptr;
}

bool ImportStore::open(const QString &path, QString *error)
{
    std::lock_guard lock(m_mutex);
    // Reopening closes any earlier connection first, so open can be called again, even with
    // another path.
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QCoreApplication::translate("ImportStore", "Cannot make the folder %1.").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        return false;
    }
    // At most two tries: the second runs only after a damaged file was renamed away, so that a
    // fresh database is made; a second damaged result ends the loop with false.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QByteArray name = QFile::encodeName(path);
        if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK) {
            *error = QCoreApplication::translate("ImportStore", "Cannot open %1: %2").arg(QDir::toNativeSeparators(path),
                                                              QString::fromUtf8(sqlite3_errmsg(m_db)));
            sqlite3_close(m_db);
            m_db = nullptr;
            return false;
        }
        // Waits up to five seconds for another connection's lock instead of failing at once with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(m_db, 5000);
        QString why;
        const int code = exec(m_db, kSchema, &why) ? SQLITE_OK : sqlite3_errcode(m_db);
        if (code == SQLITE_OK)
            return true;
        sqlite3_close(m_db);
        m_db = nullptr;
        // Only a file that is not a database or is corrupt is set aside; any other error, such as
        // a locked or read-only file, is reported and the file is left as it is.
        if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) {
            *error = QCoreApplication::translate("ImportStore", "Cannot open %1: %2").arg(QDir::toNativeSeparators(path), why);
            return false;
        }
        // Not a database: kept beside under another name, never deleted.
        const QString aside = path + QStringLiteral(".damaged-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!QFile::rename(path, aside)) {
            *error = QCoreApplication::translate("ImportStore", "%1 is damaged and cannot be set aside.").arg(QDir::toNativeSeparators(path));
            return false;
        }
        // The WAL and shared-memory files belong to the renamed file; removing them lets the new
        // database start without them.
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
    }
    return false;
}

QString ImportStore::importedAs(const QString &deviceId, const Item &item)
{
    std::lock_guard lock(m_mutex);
    if (!m_db)
        return {};
    Stmt s(m_db, "SELECT destination FROM imported WHERE device = ? AND folder = ? AND name = ? AND size = ? "
                 "AND mtime = ? LIMIT 1");
    // Size and seconds are part of the match, so a file changed on the device since its import
    // counts as never imported.
    s.bind(1, deviceId).bind(2, item.folder).bind(3, item.name).bind(4, item.size).bind(5, secondsOf(item));
    return s.step() == SQLITE_ROW ? s.text(0) : QString();
}

QString ImportStore::importedContent(quint64 hash, qint64 size)
{
    std::lock_guard lock(m_mutex);
    // contentHashOf never returns 0, so 0 marks a file without a hash and matches nothing.
    if (!m_db || hash == 0)
        return {};
    Stmt s(m_db, "SELECT destination FROM imported WHERE hash = ? AND size = ? LIMIT 1");
    // The unsigned hash is stored as its signed 64-bit bit pattern; record binds it the same way,
    // so equal hashes still compare equal.
    s.bind(1, qint64(hash)).bind(2, size);
    return s.step() == SQLITE_ROW ? s.text(0) : QString();
}

bool ImportStore::record(const QString &deviceId, const Item &item, quint64 hash, const QString &destination,
                         QString *error)
{
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        *error = QCoreApplication::translate("ImportStore", "The list of imported files is not open.");
        return false;
    }
    // Each call adds a row and nothing stops duplicates; both lookups take the first match with
    // LIMIT 1.
    Stmt s(m_db, "INSERT INTO imported(device, folder, name, size, mtime, hash, destination, imported_at) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    s.bind(1, deviceId).bind(2, item.folder).bind(3, item.name).bind(4, item.size).bind(5, secondsOf(item));
    s.bind(6, qint64(hash)).bind(7, destination);
    // The import moment is stored as local time in ISO 8601 text.
    s.bind(8, QDateTime::currentDateTime().toString(Qt::ISODate));
    if (s.step() != SQLITE_DONE) {
        *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

} // namespace orvane::import
