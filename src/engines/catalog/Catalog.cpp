// The photo catalogue on SQLite (WAL, FTS5).
#include "engines/catalog/Catalog.h"

#include "engines/catalog/Duplicates.h"

#include "engines/codec/Codec.h"
#include "engines/core/FileTypes.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane::catalog {

namespace {

// Caps how many messages result.errors keeps: the error lambda in run drops later ones, while
// result.failed still counts every failure, so a folder of many unreadable files yields at most
// 100 messages.
constexpr int kMaxErrors = 100;
// A stage writes its waiting results in one transaction once this many have come, once kBatchMs
// has passed since the last write, or at the last handoff. For example, 1000 quick reads give
// about four commits of 256 rows instead of 1000 single ones.
constexpr int kBatchRows = 256;
constexpr qint64 kBatchMs = 200;

// Run as one script only when user_version is 0. Rows of fts share their rowid with files.id and
// are filled by refreshFts, not by triggers. keywords and albums each hold a newline-joined list
// in one text column. The prefix option indexes two- and three-character prefixes for the "word"*
// terms of matchExpression.
const char *const kSchema = R"(
CREATE TABLE IF NOT EXISTS folders(path TEXT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS refs(path TEXT PRIMARY KEY, lists TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS files(
  id INTEGER PRIMARY KEY,
  path TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  size INTEGER NOT NULL,
  mtime INTEGER NOT NULL,
  sidecar_mtime INTEGER NOT NULL DEFAULT 0,
  hash INTEGER NOT NULL,
  width INTEGER NOT NULL DEFAULT 0,
  height INTEGER NOT NULL DEFAULT 0,
  format TEXT NOT NULL DEFAULT '',
  video INTEGER NOT NULL DEFAULT 0,
  taken TEXT,
  make TEXT NOT NULL DEFAULT '',
  model TEXT NOT NULL DEFAULT '',
  camera TEXT NOT NULL DEFAULT '',
  lens TEXT NOT NULL DEFAULT '',
  lat REAL,
  lon REAL,
  rating INTEGER NOT NULL DEFAULT 0,
  label TEXT NOT NULL DEFAULT '',
  pick INTEGER NOT NULL DEFAULT 0,
  keywords TEXT NOT NULL DEFAULT '',
  caption TEXT NOT NULL DEFAULT '',
  albums TEXT NOT NULL DEFAULT '',
  fingerprint BLOB,
  error TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS files_hash ON files(hash);
CREATE INDEX IF NOT EXISTS files_taken ON files(taken);
CREATE INDEX IF NOT EXISTS files_rating ON files(rating);
CREATE VIRTUAL TABLE IF NOT EXISTS fts USING fts5(name, caption, keywords, camera, albums,
  tokenize = 'unicode61 remove_diacritics 2', prefix = '2 3');
)";

// The columns a file's facts fill, in the order factsValues binds them.
const char *const kFactColumns =
    "path, name, size, mtime, sidecar_mtime, hash, width, height, format, video, taken, make, model, camera, lens, "
    "lat, lon, rating, label, pick, keywords, caption, error";
// Must equal the number of names in kFactColumns and the number of binds in bindFacts. The update
// statements in run bind the row id and the old size and times at ?24 to ?27, just after these.
constexpr int kFactCount = 23;

// Makes a SQL string literal by removing NUL characters and doubling single quotes, so O'Hara
// becomes 'O''Hara'. Search values are written straight into the SQL text this way, and that text
// is also the key of the prepared-search cache.
QString quoted(const QString &text)
{
    QString t = text;
    t.remove(QChar(0));
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The range of paths under a folder: [folder/, folder0) ('0' follows '/').
QString underFolder(const QString &column, const QString &folder)
{
    // For "/p/a/" the result is the range ['/p/a/', '/p/a0'). It holds "/p/a/x.jpg" but neither
    // "/p/ab/x.jpg" (since 'b' sorts after '0') nor "/p/a-b" (since '-' sorts before '/'). For "/"
    // the chop leaves an empty string, and the range ['/', '0') covers every absolute path.
    QString f = QDir::cleanPath(folder);
    if (f.endsWith(u'/'))
        f.chop(1);
    return QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(column, quoted(f + u'/'), quoted(f + u'0'));
}

QString cleanFolder(const QString &folder)
{
    // The folder is made absolute and cleaned, and trailing slashes are removed, but "/" stays as
    // it is. The folders table and underFolder compare these exact strings.
    QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    return f;
}

// One prepared statement, finalised when it goes.
class Stmt {
public:
    // When preparing fails the pointer stays null. step then returns SQLITE_ERROR, so callers see
    // a failed statement as "no row".
    Stmt(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    // The temporary UTF-8 copy lives until the delegated constructor returns. That covers the
    // prepare call, which reads the SQL up to its NUL because the length given is -1.
    Stmt(sqlite3 *db, const QString &sql) : Stmt(db, sql.toUtf8().constData()) {}
    ~Stmt() { sqlite3_finalize(m_stmt); }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;
    bool ok() const { return m_stmt != nullptr; }
    sqlite3_stmt *get() { return m_stmt; }
    // SQLITE_TRANSIENT makes SQLite copy the text. This is needed because b is a local array that
    // is freed when bind returns.
    Stmt &bind(int i, const QString &v)
    {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt &bind(int i, const std::string &v)
    {
        sqlite3_bind_text(m_stmt, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt &bind(int i, qint64 v)
    {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    Stmt &bindNull(int i)
    {
        sqlite3_bind_null(m_stmt, i);
        return *this;
    }
    Stmt &bind(int i, std::optional<double> v)
    {
        if (v)
            sqlite3_bind_double(m_stmt, i, *v);
        else
            sqlite3_bind_null(m_stmt, i);
        return *this;
    }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    // Bindings are cleared as well as the cursor, so a statement reused for the next row never
    // carries an earlier row's value in a slot left unbound.
    void reset()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    qint64 integer(int c) { return sqlite3_column_int64(m_stmt, c); }
    QString text(int c)
    {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c));
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, c)) : QString();
    }
    // Returns the raw UTF-8 bytes. run keys its stored map this way so that the keys match the
    // byte paths the walk builds from QFile::encodeName.
    std::string bytes(int c)
    {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c));
        return t ? std::string(t, size_t(sqlite3_column_bytes(m_stmt, c))) : std::string();
    }
    bool isNull(int c) { return sqlite3_column_type(m_stmt, c) == SQLITE_NULL; }
    double real(int c) { return sqlite3_column_double(m_stmt, c); }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Binds ?1 to ?23 in kFactColumns order. The name is the path's last part. Negative dimensions
// become 0. Keywords are joined by newlines. taken is text without a zone, so text order is time
// order and substr gives the year, month or day used by timeline.
void bindFacts(Stmt &s, const FileFacts &f)
{
    int i = 1;
    s.bind(i++, f.path);
    s.bind(i++, QFileInfo(f.path).fileName());
    s.bind(i++, f.size);
    s.bind(i++, f.mtimeMs);
    s.bind(i++, f.sidecarMtimeMs);
    s.bind(i++, qint64(f.hash));
    s.bind(i++, qint64(f.dimensions.width() > 0 ? f.dimensions.width() : 0));
    s.bind(i++, qint64(f.dimensions.height() > 0 ? f.dimensions.height() : 0));
    s.bind(i++, f.format);
    s.bind(i++, qint64(f.video ? 1 : 0));
    if (f.taken.isValid())
        s.bind(i++, f.taken.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    else
        s.bindNull(i++);
    s.bind(i++, f.make);
    s.bind(i++, f.model);
    s.bind(i++, f.camera());
    s.bind(i++, f.lens);
    s.bind(i++, f.latitude);
    s.bind(i++, f.longitude);
    s.bind(i++, qint64(f.marks.rating));
    s.bind(i++, f.marks.label);
    s.bind(i++, qint64(f.marks.picked ? 1 : 0));
    s.bind(i++, f.marks.keywords.join(u'\n'));
    s.bind(i++, f.marks.caption);
    s.bind(i++, f.error);
}

// Column order is the one recordFrom reads, index by index. The derived name and camera columns
// are not read back; fingerprint and albums come last.
const char *const kRecordColumns =
    "id, path, size, mtime, sidecar_mtime, hash, width, height, format, video, taken, make, model, lens, lat, lon, "
    "rating, label, pick, keywords, caption, error, fingerprint, albums";

// Reads columns 0 to 23 of a row selected with kRecordColumns. Null taken, lat and lon leave their
// fields unset rather than set to zero.
Record recordFrom(Stmt &s)
{
    Record r;
    int i = 0;
    r.id = s.integer(i++);
    FileFacts &f = r.facts;
    f.path = s.text(i++);
    f.size = s.integer(i++);
    f.mtimeMs = s.integer(i++);
    f.sidecarMtimeMs = s.integer(i++);
    f.hash = quint64(s.integer(i++));
    f.dimensions.setWidth(int(s.integer(i++)));
    f.dimensions.setHeight(int(s.integer(i++)));
    f.format = s.text(i++);
    f.video = s.integer(i++) != 0;
    // A null taken leaves f.taken as an invalid QDateTime. The index is advanced separately
    // because isNull and text both read the same column.
    if (!s.isNull(i))
        f.taken = QDateTime::fromString(s.text(i), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    ++i;
    f.make = s.text(i++);
    f.model = s.text(i++);
    f.lens = s.text(i++);
    if (!s.isNull(i))
        f.latitude = s.real(i);
    ++i;
    if (!s.isNull(i))
        f.longitude = s.real(i);
    ++i;
    f.marks.rating = int(s.integer(i++));
    f.marks.label = s.text(i++);
    f.marks.picked = s.integer(i++) != 0;
    const QString keywords = s.text(i++);
    // Empty text gives an empty list, not a list holding one empty keyword.
    if (!keywords.isEmpty())
        f.marks.keywords = keywords.split(u'\n');
    f.marks.caption = s.text(i++);
    f.error = s.text(i++);
    // An empty value (not null: a picture that could not be fingerprinted) stays empty but not null.
    if (!s.isNull(i)) {
        // SQLite returns a null pointer for a zero-length blob. Building QByteArray("", 0) keeps
        // such a value empty but not null, so "tried and failed" stays apart from "never
        // fingerprinted".
        const void *blob = sqlite3_column_blob(s.get(), i);
        r.fingerprint = blob ? QByteArray(static_cast<const char *>(blob), sqlite3_column_bytes(s.get(), i))
                             : QByteArray("", 0);
    }
    ++i;
    const QString albums = s.text(i++);
    if (!albums.isEmpty())
        r.albums = albums.split(u'\n');
    return r;
}

// Whole milliseconds from seconds and nanoseconds: 12 s plus 345 678 901 ns gives 12345.
qint64 mtimeMsOf(const struct stat &st) { return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000; }

// What a walk found of one file.
struct Seen {
    std::string path;
    qint64 size = 0, mtimeMs = 0, sidecarMtimeMs = 0;
};

// A row's state as read at the start of run. run compares it with the walk to classify the file as
// unchanged, updated or gone, and uses its hash to find moves.
struct Stored {
    qint64 id = 0, size = 0, mtimeMs = 0, sidecarMtimeMs = 0;
    quint64 hash = 0;
    bool needsFingerprint = false; // a picture never fingerprinted (an older catalogue's row)
};

// What a rescan needs of a stored row.
const char *const kStoredColumns =
    "id, path, size, mtime, sidecar_mtime, hash, fingerprint IS NULL AND video = 0";

// Column 1, the path, is skipped here; the caller reads it with bytes(1) as the map key.
Stored storedFrom(Stmt &s)
{
    return Stored{s.integer(0), s.integer(2), s.integer(3), s.integer(4), quint64(s.integer(5)), s.integer(6) != 0};
}

// The fingerprint of a picture as the catalogue keeps it: 8 bytes, or an
// empty value for a picture that cannot be decoded (not tried again until
// the file changes); null for videos.
QByteArray fingerprintValue(const QString &path, bool video)
{
    // A null QByteArray for videos, which bindFingerprint writes as SQL NULL. Pictures get either
    // the 8 bytes or the empty-but-not-null value.
    if (video)
        return {};
    const auto fp = pictureFingerprintFile(path);
    return fp ? fingerprintBytes(fp->bits, fp->colour) : QByteArray("", 0);
}

// A picture the second stage of an index reads for its fingerprint, as the
// first stage found it: written only if the row still says so.
struct PrintJob {
    // size and mtimeMs are the file's values when it was queued. fingerprintPictures writes only
    // when the row still has them, so a file changed in between is not given a stale fingerprint.
    std::string path;
    qint64 size = 0, mtimeMs = 0;
};

// Runs job(i) for every i below count on up to `threads` workers (until
// cancelled() says stop); this thread is handed the numbers of the jobs done
// as they come, by take(done, last), the last call with last true. Workers
// say each result and their end: no timed wait is needed (and the thread
// sanitizer cannot follow the clock-based one).
template <class Job, class Take>
void onWorkers(size_t count, int threads, const std::function<bool()> &cancelled, Job job, Take take)
{
    // With no jobs, take is never called. Callers that flush on the last handoff simply have
    // nothing to flush.
    if (count == 0)
        return;
    // The thread count is clamped to 1..16 and then to the job count, so 32 requested threads for
    // 3 jobs start 3 workers, and 0 (hardware_concurrency unknown) starts 1.
    threads = std::clamp(threads, 1, 16);
    if (size_t(threads) > count)
        threads = int(count);
    std::mutex queueMutex;
    std::condition_variable queueReady;
    std::vector<size_t> ready;
    // Each index is handed out exactly once by the atomic increment. Workers that overshoot past
    // count just leave the loop.
    std::atomic<size_t> next{0};
    std::atomic<int> running{threads};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (;;) {
                // Cancellation is checked only before taking a job. A job already running finishes
                // and is still reported to take.
                if (cancelled())
                    break;
                const size_t i = next++;
                if (i >= count)
                    break;
                job(i);
                // The result is published under the mutex the caller waits on, so the notification
                // cannot be lost between its predicate check and its wait.
                std::lock_guard lock(queueMutex);
                ready.push_back(i);
                queueReady.notify_one();
            }
            // running is lowered under the same mutex after the worker's last push. This means no
            // result can arrive after the caller has seen running at 0 with an empty queue.
            std::lock_guard lock(queueMutex);
            --running;
            queueReady.notify_one();
        });
    }
    for (;;) {
        std::unique_lock lock(queueMutex);
        queueReady.wait(lock, [&] { return !ready.empty() || running.load() == 0; });
        // last is true only when every worker has ended and nothing waits, so the final take call
        // receives every finished index.
        const bool last = running.load() == 0 && ready.empty();
        std::vector<size_t> taken;
        // The ready list is swapped out and the lock dropped before take runs. Workers can keep
        // finishing jobs while take writes to the database.
        taken.swap(ready);
        lock.unlock();
        take(taken, last);
        if (last)
            break;
    }
    // Every worker has already left its loop when last was seen, so these joins do not block for
    // long.
    for (std::thread &t : workers)
        t.join();
}

// A null fingerprint is bound as SQL NULL; an empty one is bound as a zero-length blob. The two
// mean different things in the fingerprint column.
void bindFingerprint(Stmt &s, int i, const QByteArray &fingerprint)
{
    if (fingerprint.isNull())
        s.bindNull(i);
    else
        sqlite3_bind_blob(s.get(), i, fingerprint.constData(), int(fingerprint.size()), SQLITE_TRANSIENT);
}

// The lower-case extensions of the pictures and videos the catalogue keeps.
struct Extensions {
    std::unordered_set<std::string> picture, video;
    // Filled once from the codec's readable extensions and the two video lists, all lower-cased.
    // An extension found in both sets counts as a picture, because kind tests picture first.
    Extensions()
    {
        for (const QString &e : codec::readableExtensions())
            picture.insert(e.toLower().toStdString());
        for (const QString &e : VideoExtensions() + NewerVideoExtensions())
            video.insert(e.toLower().toStdString());
    }
    // 0: not kept, 1: picture, 2: video
    int kind(const char *name, size_t length) const
    {
        // Uses the last dot, so "IMG.1.JPG" gives "jpg". A name with no dot, or whose only dot is
        // its first character, is not kept.
        const char *dot = static_cast<const char *>(memrchr(name, '.', length));
        if (!dot || dot == name)
            return 0;
        std::string ext(dot + 1, name + length);
        // Extensions longer than 8 characters are rejected before lower-casing and lookup.
        if (ext.empty() || ext.size() > 8)
            return 0;
        // Only ASCII letters are lower-cased. Non-ASCII bytes stay as they are and match only when
        // they match exactly.
        for (char &c : ext)
            c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (picture.count(ext))
            return 1;
        if (video.count(ext))
            return 2;
        return 0;
    }
};

const Extensions &extensions()
{
    // A function-local static is built once, on first use, and the language makes that first
    // construction thread-safe.
    static const Extensions e;
    return e;
}

// Walks a folder tree with the system calls find uses: names from getdents,
// sizes and times from fstatat; hidden folders and symbolic links to folders
// are not entered (no loops, no caches of other programs).
void walk(const std::string &folder, std::vector<Seen> &out, const std::atomic<bool> *cancel,
          const std::function<void()> &tick)
{
    // pending is used as a stack, so folders are read depth first. The order of Seen entries
    // follows that and not path order.
    std::vector<std::string> pending{folder};
    const Extensions &ext = extensions();
    struct Entry {
        std::string name;
        qint64 size, mtime;
    };
    while (!pending.empty()) {
        // Cancellation is checked once per folder. Entries already pushed to out stay there and
        // are discarded by the caller.
        if (cancel && cancel->load())
            return;
        const std::string dir = pending.back();
        pending.pop_back();
        // O_DIRECTORY makes the open fail on anything but a folder. Unreadable folders are skipped
        // without an error.
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // fdopendir takes over fd, so closedir closes it later; only when fdopendir fails is fd
        // closed by hand.
        DIR *d = ::fdopendir(fd);
        if (!d) {
            ::close(fd);
            continue;
        }
        std::vector<Entry> files;
        std::unordered_map<std::string, qint64> sidecars;
        while (dirent *e = ::readdir(d)) {
            const char *name = e->d_name;
            // A leading dot skips "." and "..", hidden files, and hidden folders, which are then
            // never entered.
            if (name[0] == '.')
                continue;
            const size_t length = strlen(name);
            unsigned char type = e->d_type;
            struct stat st{};
            // readdir reports a symbolic link as DT_LNK, not DT_DIR, so a linked folder does not
            // enter here. fstatat below follows the link, and it is then dropped because its type
            // is not DT_UNKNOWN.
            if (type == DT_DIR) {
                pending.push_back(dir + '/' + name);
                continue;
            }
            // A sidecar is keyed by its name minus ".xmp", so "a.jpg.xmp" pairs with "a.jpg".
            // "a.xmp" would pair only with a file named "a", which kind never keeps.
            const bool sidecar = length > 4 && strcasecmp(name + length - 4, ".xmp") == 0;
            const int kind = sidecar ? 0 : ext.kind(name, length);
            // When the entry type is known, names that are neither kept nor sidecars skip the
            // fstatat call. A DT_UNKNOWN entry from some file systems must be stat'ed to tell
            // whether it is a folder.
            if (!sidecar && kind == 0 && type != DT_UNKNOWN)
                continue;
            if (::fstatat(fd, name, &st, 0) != 0)
                continue;
            if (S_ISDIR(st.st_mode)) {
                if (type == DT_UNKNOWN)
                    pending.push_back(dir + '/' + name);
                continue;
            }
            // After links are followed, only regular files remain; devices, sockets and dangling
            // links are dropped.
            if (!S_ISREG(st.st_mode))
                continue;
            if (sidecar)
                sidecars.emplace(std::string(name, length - 4), mtimeMsOf(st));
            else if (kind != 0)
                files.push_back({std::string(name, length), qint64(st.st_size), mtimeMsOf(st)});
        }
        ::closedir(d);
        // Pictures are paired with sidecars only after the whole folder is read, because readdir
        // may list a sidecar after its picture.
        for (Entry &f : files) {
            Seen s;
            const auto side = sidecars.find(f.name);
            s.sidecarMtimeMs = side == sidecars.end() ? 0 : side->second;
            s.path = dir + '/' + f.name;
            s.size = f.size;
            s.mtimeMs = f.mtime;
            out.push_back(std::move(s));
        }
        // tick runs once per folder; the caller throttles its own progress reports.
        if (tick)
            tick();
    }
}

QString nowStamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

} // namespace

// State shared by Catalog's methods. mutex guards db, readMutex guards reader and the search
// cache, and countMutex guards counter. closeDb takes readMutex and countMutex one after the
// other, never both at once.
struct Catalog::Private {
    sqlite3 *db = nullptr;
    QString path;
    // Recursive because methods that hold it call others that take it again on the same thread:
    // removeKeptFolder calls keptFolders, and rebuild calls open, addKeptFolder and keptFolders.
    std::recursive_mutex mutex; // every use of db
    // Both connections made: read by other threads without the lock.
    std::atomic<bool> ready{false};
    // Held by changeFiles for its whole loop, so two mark changes never interleave their writes to
    // files. The database lock is taken only per row.
    std::mutex writeFiles;      // marks written into files one change at a time

    // The message comes from sqlite3_exec when it gives one, and from sqlite3_errstr otherwise.
    // The message is freed on every path.
    bool exec(const char *sql, QString *error = nullptr)
    {
        char *message = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK && error)
            *error = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }
    bool exec(const QString &sql, QString *error = nullptr) { return exec(sql.toUtf8().constData(), error); }

    // The search text of a row made again from the row (prepared once per connection).
    std::unique_ptr<Stmt> ftsDelete, ftsInsert;
    // Deletes the row's search entry and inserts it again from the current files row. '/' and
    // newlines in keywords, and newlines in albums, become spaces, so each tag level is a separate
    // word. For an id with no files row, the entry is only removed.
    void refreshFts(qint64 id)
    {
        if (!ftsDelete) {
            ftsDelete = std::make_unique<Stmt>(db, "DELETE FROM fts WHERE rowid = ?");
            ftsInsert = std::make_unique<Stmt>(
                db, "INSERT INTO fts(rowid, name, caption, keywords, camera, albums) SELECT id, name, caption, "
                    "replace(replace(keywords, '/', ' '), char(10), ' '), camera, replace(albums, char(10), ' ') "
                    "FROM files WHERE id = ?");
        }
        ftsDelete->bind(1, id).step();
        ftsDelete->reset();
        ftsInsert->bind(1, id).step();
        ftsInsert->reset();
    }

    // Built on first use and kept until closeDb resets it, because a statement must not outlive
    // its connection.
    std::unique_ptr<Stmt> upsertStmt;
    // The facts written over whatever the row said (a change of marks, the
    // newest news of the file): returns the row's id.
    qint64 upsert(const FileFacts &f)
    {
        // Builds ?1..?23 and "col = excluded.col" for every fact column but path. albums comes
        // from refs only when a new row is inserted; an update leaves albums and fingerprint as
        // they were. RETURNING id yields the id in both cases.
        if (!upsertStmt) {
            QStringList marks, sets;
            for (int i = 1; i <= kFactCount; ++i)
                marks << QStringLiteral("?%1").arg(i);
            const QStringList columns = QString::fromLatin1(kFactColumns).split(QStringLiteral(", "));
            for (const QString &c : columns)
                if (c != QLatin1String("path"))
                    sets << QStringLiteral("%1 = excluded.%1").arg(c);
            upsertStmt = std::make_unique<Stmt>(
                db, QStringLiteral("INSERT INTO files(%1, albums) VALUES(%2, coalesce((SELECT lists FROM refs WHERE "
                                   "refs.path = ?1), '')) ON CONFLICT(path) DO UPDATE SET %3 RETURNING id")
                        .arg(QLatin1String(kFactColumns), marks.join(u','), sets.join(u',')));
        }
        Stmt &s = *upsertStmt;
        bindFacts(s, f);
        qint64 id = 0;
        // id stays 0 when the statement fails; store treats 0 as a failure and rolls back.
        if (s.step() == SQLITE_ROW)
            id = s.integer(0);
        s.reset();
        if (id)
            refreshFts(id);
        return id;
    }

    // All connections are closed before the main file is renamed to path.damaged-<stamp>. Its
    // journal files are moved beside it, or removed if they cannot be moved, so the new file does
    // not replay them. Returns false only when the main file itself cannot be moved.
    bool setAside(const QString &reason, OpenResult &r)
    {
        closeDb();
        const QString aside = path + QStringLiteral(".damaged-") + nowStamp();
        if (!QFile::rename(path, aside)) {
            r.error = QStringLiteral("The damaged catalogue %1 could not be set aside.").arg(path);
            return false;
        }
        for (const char *suffix : {"-wal", "-shm"}) {
            const QString part = path + QLatin1String(suffix);
            if (QFileInfo::exists(part) && !QFile::rename(part, aside + QLatin1String(suffix)))
                QFile::remove(part);
        }
        // A failure to write the note is ignored; the catalogue is still set aside and reported.
        QFile note(aside + QStringLiteral(".txt"));
        if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
            note.write(QStringLiteral("This photo catalogue was set aside on %1 and a new one built from the "
                                      "pictures' files: %2\n")
                           .arg(QDateTime::currentDateTime().toString(Qt::ISODate), reason)
                           .toUtf8());
        r.setAside = aside;
        r.message = QStringLiteral("The photo catalogue could not be used (%1). It was set aside as %2 and is being "
                                   "built again from the pictures; their marks and tags are kept in the files.")
                        .arg(reason, QDir::toNativeSeparators(aside));
        return true;
    }

    // Opens the file as it is; what is wrong with it, or empty.
    QString tryOpen(bool *damaged)
    {
        *damaged = false;
        // A catalogue deleted by hand while its journal stayed: the journal
        // of the old file must not be played into a new one.
        if (!QFileInfo::exists(path)) {
            // Removing both journal files here covers a catalogue file deleted by hand, before
            // SQLite creates a new empty file.
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
        }
        const QByteArray name = QFile::encodeName(path);
        // With NOMUTEX, SQLite does no locking of its own on this connection. Every use of db is
        // therefore serialised by mutex.
        int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            const QString why = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
            *damaged = rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
            return why;
        }
        // A write waits up to 10 seconds for a lock held by another connection before it fails as
        // busy.
        sqlite3_busy_timeout(db, 10000);
        // Extended codes are off so that comparisons with SQLITE_CORRUPT and SQLITE_NOTADB see
        // plain codes.
        sqlite3_extended_result_codes(db, 0);
        int version = -1;
        {
            Stmt s(db, "PRAGMA user_version");
            rc = s.step();
            if (rc == SQLITE_ROW)
                version = int(s.integer(0));
        }
        if (rc != SQLITE_ROW) {
            *damaged = rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
            return QString::fromUtf8(sqlite3_errmsg(db));
        }
        // A schema number above kSchemaVersion counts as damaged. open then sets the file aside
        // and builds a new one instead of writing to a layout it does not know.
        if (version > kSchemaVersion) {
            *damaged = true;
            return QStringLiteral("it was made by a newer version (schema %1)").arg(version);
        }
        {
            // quick_check returns a single row "ok" when it finds nothing wrong. Otherwise its
            // first row describes a problem.
            Stmt s(db, "PRAGMA quick_check");
            rc = s.step();
            if (rc == SQLITE_ROW && s.text(0) != QLatin1String("ok")) {
                *damaged = true;
                return QStringLiteral("the database is damaged: %1").arg(s.text(0));
            }
            if (rc != SQLITE_ROW) {
                *damaged = rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
                return QString::fromUtf8(sqlite3_errmsg(db));
            }
        }
        QString why;
        // The reader and counter connections rely on WAL to read the last committed state while db
        // writes. An open that cannot switch to WAL fails.
        if (!exec("PRAGMA journal_mode = WAL", &why) || !exec("PRAGMA synchronous = NORMAL", &why))
            return why;
        // Searches scan the table: read it through the page cache's map
        // and keep its pages (64 MB of cache for 100 000 pictures).
        exec("PRAGMA mmap_size = 268435456");
        exec("PRAGMA cache_size = -65536");
        // Version 0 means a new or empty file. The schema and user_version are set in one
        // transaction, so a file with only part of the schema never reaches COMMIT.
        if (version == 0) {
            if (!exec("BEGIN IMMEDIATE", &why))
                return why;
            if (!exec(kSchema, &why)) {
                exec("ROLLBACK");
                *damaged = true;
                return why;
            }
            exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
            if (!exec("COMMIT", &why))
                return why;
        } else {
            // a version-1 file missing a table is damaged too
            Stmt s(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('files', 'fts', 'folders', 'refs')");
            if (s.step() != SQLITE_ROW || s.integer(0) != 4) {
                *damaged = true;
                return QStringLiteral("tables are missing");
            }
        }
        return {};
    }

    // Pages written into the journal go into the database file, and the
    // journal starts again from nothing: after a large index, reads need
    // not look through a journal of hundreds of megabytes.
    void checkpoint() { exec("PRAGMA wal_checkpoint(TRUNCATE)"); }

    // ready is cleared first. Cached statements on db are finalised before db closes, and the
    // search cache before reader closes. Each handle is nulled so a second call does nothing.
    void closeDb()
    {
        ready = false;
        ftsDelete.reset();
        ftsInsert.reset();
        upsertStmt.reset();
        {
            std::lock_guard lock(readMutex);
            forgetSearches();
            if (reader) {
                sqlite3_close_v2(reader);
                reader = nullptr;
            }
        }
        {
            std::lock_guard lock(countMutex);
            if (counter) {
                sqlite3_close_v2(counter);
                counter = nullptr;
            }
        }
        if (db) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    // Searches read through a connection of their own: with the journal
    // (WAL) they see the last committed state and never wait for an index's
    // transaction to end.
    sqlite3 *reader = nullptr;
    // preparedSearch, forgetSearches, count, record, records, find and searchRecords all run under
    // this lock.
    std::mutex readMutex; // every use of reader
    // The searches' statements, prepared once and run again (a filter
    // changed back and forth, a smart album opened again): the newest few.
    struct Prepared {
        QByteArray sql;
        sqlite3_stmt *stmt = nullptr;
    };
    std::vector<Prepared> searches;
    static constexpr size_t kPreparedSearches = 16;
    // Keeps the most recent entries first. A hit is rotated to the front, and a miss is prepared
    // as persistent and inserted at the front, finalising the last entry once 16 are held, so a
    // 17th distinct query evicts the least recent. Returns null when the SQL does not prepare.
    sqlite3_stmt *preparedSearch(const QByteArray &sql)
    {
        for (size_t i = 0; i < searches.size(); ++i) {
            if (searches[i].sql == sql) {
                std::rotate(searches.begin(), searches.begin() + qsizetype(i), searches.begin() + qsizetype(i) + 1);
                return searches.front().stmt;
            }
        }
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v3(reader, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(stmt);
            return nullptr;
        }
        if (searches.size() >= kPreparedSearches) {
            sqlite3_finalize(searches.back().stmt);
            searches.pop_back();
        }
        searches.insert(searches.begin(), Prepared{sql, stmt});
        return stmt;
    }
    void forgetSearches()
    {
        for (Prepared &p : searches)
            sqlite3_finalize(p.stmt);
        searches.clear();
    }
    // The tag tree's and the timeline's counts read the whole table on
    // workers: through a connection of their own, so that a search typed
    // meanwhile does not wait for them.
    sqlite3 *counter = nullptr;
    std::mutex countMutex; // every use of counter
    // Opens a read-only connection with the same cache settings as db. On failure the handle is
    // closed and nulled, so callers see null and not a half-opened connection.
    bool openReadOnly(sqlite3 **connection)
    {
        const QByteArray name = QFile::encodeName(path);
        if (sqlite3_open_v2(name.constData(), connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            sqlite3_close_v2(*connection);
            *connection = nullptr;
            return false;
        }
        sqlite3_busy_timeout(*connection, 10000);
        sqlite3_exec(*connection, "PRAGMA mmap_size = 268435456; PRAGMA cache_size = -65536", nullptr, nullptr,
                     nullptr);
        return true;
    }
    // reader is opened before counter. If counter fails, reader is still open, and open then calls
    // closeDb, which closes both.
    bool openReader()
    {
        {
            std::lock_guard lock(readMutex);
            if (!openReadOnly(&reader))
                return false;
        }
        std::lock_guard lock(countMutex);
        return openReadOnly(&counter);
    }

    IndexResult run(const QStringList &folders, const QStringList &files, const IndexOptions &options);
    // The second stage of an index: false when cancelled before the end.
    bool fingerprintPictures(const std::vector<PrintJob> &jobs, int threads, const IndexOptions &options);
};

// Private owns every SQLite connection and prepared statement, which go away with it.
Catalog::Catalog() : d(std::make_unique<Private>()) {}

Catalog::~Catalog() { close(); }

// "/photos" gives "/photos/Catalog/Catalog.sqlite"; open creates the Catalog folder when it is
// missing.
QString Catalog::pathFor(const QString &rootFolder)
{
    return QDir(rootFolder).filePath(QStringLiteral("Catalog/Catalog.sqlite"));
}

// Under mutex, any earlier catalogue is closed first. A damaged file is set aside and opening is
// tried once more on a fresh file. ready is set only after db, reader and counter are all open.
OpenResult Catalog::open(const QString &path)
{
    std::lock_guard lock(d->mutex);
    d->closeDb();
    OpenResult r;
    d->path = QFileInfo(path).absoluteFilePath();
    if (!QDir().mkpath(QFileInfo(d->path).absolutePath())) {
        r.error = QStringLiteral("The folder of %1 cannot be made.").arg(d->path);
        return r;
    }
    bool damaged = false;
    QString why = d->tryOpen(&damaged);
    // Only a damaged file is set aside. Any other reason, such as a locked or unwritable file,
    // goes straight to the error below.
    if (!why.isEmpty() && damaged) {
        if (!d->setAside(why, r))
            return r;
        why = d->tryOpen(&damaged);
    }
    if (!why.isEmpty()) {
        d->closeDb();
        r.error = QStringLiteral("The photo catalogue %1 cannot be opened: %2").arg(d->path, why);
        return r;
    }
    // The read connections open the same file after tryOpen has created the schema and switched to
    // WAL, so they see it.
    if (!d->openReader()) {
        d->closeDb();
        r.error = QStringLiteral("The photo catalogue %1 cannot be opened for searches.").arg(d->path);
        return r;
    }
    d->ready = true;
    r.ok = true;
    return r;
}

void Catalog::close()
{
    std::lock_guard lock(d->mutex);
    if (d->db) {
        d->exec("PRAGMA optimize");
        d->closeDb();
    }
}

// Reads the atomic flag without taking mutex, so other threads can ask while an index holds the
// lock.
bool Catalog::isOpen() const { return d->ready; }

QString Catalog::fileName() const { return d->path; }

QStringList Catalog::keptFolders()
{
    std::lock_guard lock(d->mutex);
    QStringList out;
    if (!d->db)
        return out;
    Stmt s(d->db, "SELECT path FROM folders ORDER BY path");
    while (s.step() == SQLITE_ROW)
        out << s.text(0);
    return out;
}

// Stores the cleaned form. A folder already kept is left as it is by INSERT OR IGNORE.
void Catalog::addKeptFolder(const QString &folder)
{
    std::lock_guard lock(d->mutex);
    if (!d->db)
        return;
    Stmt s(d->db, "INSERT OR IGNORE INTO folders(path) VALUES(?)");
    s.bind(1, cleanFolder(folder)).step();
}

// Runs as one transaction. The folder's own row goes first, so keptFolders, entered again through
// the recursive mutex, no longer lists it. With /p and /p/a kept, removing /p/a deletes no files,
// because each of them still lies under /p.
void Catalog::removeKeptFolder(const QString &folder)
{
    std::lock_guard lock(d->mutex);
    if (!d->db)
        return;
    const QString f = cleanFolder(folder);
    d->exec("BEGIN IMMEDIATE");
    Stmt s(d->db, "DELETE FROM folders WHERE path = ?");
    s.bind(1, f).step();
    // Rows under it that no other kept folder holds and no album refers to.
    QString keep = QStringLiteral("path IN (SELECT path FROM refs)");
    for (const QString &other : keptFolders())
        keep += QStringLiteral(" OR ") + underFolder(QStringLiteral("path"), other);
    const QString where = underFolder(QStringLiteral("path"), f) + QStringLiteral(" AND NOT (") + keep + u')';
    // Search entries are deleted before the files rows, because the subquery finds their ids in
    // files.
    d->exec(QStringLiteral("DELETE FROM fts WHERE rowid IN (SELECT id FROM files WHERE %1)").arg(where));
    d->exec(QStringLiteral("DELETE FROM files WHERE %1").arg(where));
    d->exec("COMMIT");
}

// Each folder is recorded as kept before the walk, so a cancelled index still leaves it kept for
// the next rescan.
IndexResult Catalog::index(const QStringList &folders, const IndexOptions &options)
{
    QStringList clean;
    for (const QString &f : folders) {
        clean << cleanFolder(f);
        addKeptFolder(f);
    }
    return d->run(clean, {}, options);
}

IndexResult Catalog::rescan(const IndexOptions &options)
{
    const QStringList folders = keptFolders();
    QStringList files;
    {
        std::lock_guard lock(d->mutex);
        if (d->db) {
            Stmt s(d->db, "SELECT path FROM refs");
            while (s.step() == SQLITE_ROW)
                files << s.text(0);
        }
    }
    // Referenced files under a kept folder are read with it.
    files.removeIf([&](const QString &p) {
        return std::any_of(folders.begin(), folders.end(), [&](const QString &f) { return p.startsWith(f + u'/'); });
    });
    return d->run(folders, files, options);
}

// Paths are cleaned the way stored paths are, so run's lookups by path find the existing rows.
IndexResult Catalog::indexFiles(const QStringList &files, const IndexOptions &options)
{
    QStringList clean;
    for (const QString &f : files)
        clean << QDir::cleanPath(QFileInfo(f).absoluteFilePath());
    return d->run({}, clean, options);
}

// Replaces the whole refs table with the given map. The old table is copied into a temporary one
// first to find the rows that only a reference kept. After commit, run indexes every referenced
// file.
IndexResult Catalog::setReferences(const QHash<QString, QStringList> &listsByPath, const IndexOptions &options)
{
    QStringList files;
    {
        std::lock_guard lock(d->mutex);
        if (!d->db)
            return {};
        d->exec("BEGIN IMMEDIATE");
        // the rows whose lists change get their search text again
        d->exec("CREATE TEMP TABLE IF NOT EXISTS old_refs(path TEXT PRIMARY KEY, lists TEXT)");
        // sqlite3_exec runs the three statements in order: clear the copy, fill it from refs, then
        // empty refs.
        d->exec("DELETE FROM old_refs; INSERT INTO old_refs SELECT path, lists FROM refs; DELETE FROM refs");
        Stmt ins(d->db, "INSERT OR REPLACE INTO refs(path, lists) VALUES(?, ?)");
        for (auto it = listsByPath.begin(); it != listsByPath.end(); ++it) {
            const QString p = QDir::cleanPath(QFileInfo(it.key()).absoluteFilePath());
            QStringList lists = it.value();
            // Duplicate list names are dropped before joining, so one album listed twice adds one
            // name to the row.
            lists.removeDuplicates();
            ins.bind(1, p).bind(2, lists.join(u'\n')).step();
            ins.reset();
            files << p;
        }
        std::vector<qint64> changed;
        {
            // Selects the rows whose stored albums text differs from the new lists, an empty
            // string when a path is no longer referenced. Only those rows are updated and their
            // search text refreshed.
            Stmt s(d->db, "SELECT f.id FROM files f LEFT JOIN refs r ON r.path = f.path LEFT JOIN old_refs o ON "
                          "o.path = f.path WHERE coalesce(r.lists, '') <> f.albums");
            while (s.step() == SQLITE_ROW)
                changed.push_back(s.integer(0));
        }
        Stmt up(d->db, "UPDATE files SET albums = coalesce((SELECT lists FROM refs WHERE refs.path = files.path), '') "
                       "WHERE id = ?");
        for (qint64 id : changed) {
            up.bind(1, id).step();
            up.reset();
            d->refreshFts(id);
        }
        // Files only an album kept, and no album keeps any more. Other rows
        // outside the kept folders (pictures marked where they were browsed)
        // stay: they hold the only search entry of those marks.
        QString kept = QStringLiteral("path IN (SELECT path FROM refs)");
        for (const QString &f : keptFolders())
            kept += QStringLiteral(" OR ") + underFolder(QStringLiteral("path"), f);
        // A row goes only when it was referenced before, is referenced no more, and lies under no
        // kept folder. Rows marked elsewhere that were never referenced are not touched.
        const QString gone = QStringLiteral("path IN (SELECT path FROM old_refs) AND NOT (%1)").arg(kept);
        d->exec(QStringLiteral("DELETE FROM fts WHERE rowid IN (SELECT id FROM files WHERE %1)").arg(gone));
        d->exec(QStringLiteral("DELETE FROM files WHERE %1").arg(gone));
        d->exec("COMMIT");
    }
    return d->run({}, files, options);
}

// In order: snapshot the stored rows, walk and stat the files, classify each one, read the changed
// ones on workers while this thread writes batches, delete rows whose files are gone, then
// fingerprint. A cancel at any stage leaves the rows already written.
IndexResult Catalog::Private::run(const QStringList &givenFolders, const QStringList &givenFiles,
                                  const IndexOptions &options)
{
    IndexResult result;
    // A folder inside another one listed is walked with it, once; so is a file.
    QStringList folders;
    // A folder inside another given folder is dropped, and so is a repeat, so [/p, /p/a, /p] walks
    // only /p. A given "/" makes every other folder inside.
    for (const QString &f : givenFolders) {
        const bool inside = std::any_of(givenFolders.begin(), givenFolders.end(), [&](const QString &other) {
            return other != f && (f.startsWith(other + u'/') || other == QLatin1String("/"));
        });
        if (!inside && !folders.contains(f))
            folders << f;
    }
    QStringList files;
    // A file under a folder being walked is dropped, so it is read only once.
    for (const QString &f : givenFiles) {
        const bool inside = std::any_of(folders.begin(), folders.end(),
                                        [&](const QString &folder) { return f.startsWith(folder + u'/'); });
        if (!inside && !files.contains(f))
            files << f;
    }
    auto cancelled = [&] { return options.cancel && options.cancel->load(); };
    auto error = [&](const QString &e) {
        if (result.errors.size() < kMaxErrors)
            result.errors << e;
    };
    IndexProgress progress;

    // What the catalogue holds of these folders and files.
    std::unordered_map<std::string, Stored> stored;
    {
        std::lock_guard lock(mutex);
        if (!db) {
            error(QStringLiteral("The catalogue is not open."));
            return result;
        }
        // The snapshot is taken under mutex once, before the walk; rows written afterwards by
        // upsert are not in it.
        for (const QString &f : folders) {
            Stmt s(db, QStringLiteral("SELECT %1 FROM files WHERE %2")
                           .arg(QLatin1String(kStoredColumns), underFolder(QStringLiteral("path"), f)));
            while (s.step() == SQLITE_ROW)
                stored.emplace(s.bytes(1), storedFrom(s));
        }
        Stmt one(db, QStringLiteral("SELECT %1 FROM files WHERE path = ?").arg(QLatin1String(kStoredColumns)));
        for (const QString &f : files) {
            one.bind(1, f);
            if (one.step() == SQLITE_ROW)
                stored.emplace(one.bytes(1), storedFrom(one));
            one.reset();
        }
    }

    // The files as they are now.
    std::vector<Seen> seen;
    QElapsedTimer tickTimer;
    tickTimer.start();
    // Progress during the walk is sent at most every 100 ms and carries only the count found so
    // far.
    auto tick = [&] {
        if (options.progress && tickTimer.elapsed() >= 100) {
            tickTimer.restart();
            progress.walked = qint64(seen.size());
            options.progress(progress);
        }
    };
    for (const QString &f : folders)
        walk(QFile::encodeName(f).toStdString(), seen, options.cancel, tick);
    // stat follows links, so a given file that is a link to a regular file is kept. Its sidecar is
    // looked for at path plus ".xmp".
    for (const QString &f : files) {
        struct stat st{};
        const QByteArray name = QFile::encodeName(f);
        if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        Seen s;
        s.path = name.toStdString();
        s.size = st.st_size;
        s.mtimeMs = mtimeMsOf(st);
        struct stat side{};
        if (::stat((s.path + ".xmp").c_str(), &side) == 0 && S_ISREG(side.st_mode))
            s.sidecarMtimeMs = mtimeMsOf(side);
        seen.push_back(std::move(s));
    }
    // A cancel during the walk returns before anything is written or deleted.
    if (cancelled()) {
        result.cancelled = true;
        return result;
    }
    result.found = qint64(seen.size());

    // One file to read or queue. old holds the stored row when there is one; sidecar tells
    // readFacts whether a sidecar was seen beside the file.
    struct Work {
        std::string path;
        std::optional<Stored> old;
        bool video = false;
        bool sidecar = true; // a sidecar was seen beside it
        bool fingerprintOnly = false; // unchanged, but never fingerprinted
    };
    std::vector<Work> work;
    for (Seen &s : seen) {
        const auto it = stored.find(s.path);
        if (it != stored.end()) {
            const Stored old = it->second;
            stored.erase(it);
            // Unchanged means the same size, mtime and sidecar mtime; the file's contents are not
            // read. For example, only touching the sidecar changes sidecar_mtime and sends the
            // file to be read again.
            if (old.size == s.size && old.mtimeMs == s.mtimeMs && old.sidecarMtimeMs == s.sidecarMtimeMs) {
                ++result.unchanged;
                if (old.needsFingerprint)
                    work.push_back({std::move(s.path), old, false, false, true});
                continue;
            }
            work.push_back({std::move(s.path), old, false, s.sidecarMtimeMs != 0});
        } else {
            work.push_back({std::move(s.path), std::nullopt, false, s.sidecarMtimeMs != 0});
        }
    }
    // Set by extension after the loop, for every kind of work, so readFacts and the fingerprint
    // queue know videos apart from pictures.
    for (Work &w : work)
        w.video = extensions().kind(w.path.c_str(), w.path.size()) == 2;
    // What remains of the stored rows is gone from its place: removed, or
    // moved (its content found again under a new name).
    std::unordered_multimap<quint64, std::pair<std::string, Stored>> gone;
    for (auto &[path, row] : stored)
        gone.emplace(row.hash, std::make_pair(path, row));
    std::unordered_set<qint64> goneIds;
    for (auto &[path, row] : stored)
        goneIds.insert(row.id);

    progress.total = qint64(work.size());
    progress.walked = result.found;
    if (options.progress)
        options.progress(progress);

    // Workers read the files; this thread writes what they read. Each
    // worker fills the slots of the files it took; this thread reads a slot
    // once it is handed its number.
    std::vector<FileFacts> results(work.size());
    // 0 asks for hardware_concurrency, which may itself be 0; onWorkers clamps that to one worker.
    const int threads = options.threads > 0 ? options.threads : int(std::thread::hardware_concurrency());
    // The pictures whose fingerprint the second stage computes: rows written
    // now (their pixels are new or changed) and unchanged rows never
    // fingerprinted. Moved rows keep the fingerprint they had.
    std::vector<PrintJob> prints;

    // Called only from take, on this thread, so prints, gone, goneIds and result are touched by
    // one thread only. Each call is one transaction under mutex, and marks changes from other
    // threads fit between batches.
    auto writeBatch = [&](std::vector<std::pair<size_t, FileFacts>> &batch) {
        if (batch.empty())
            return;
        std::lock_guard lock(mutex);
        exec("BEGIN IMMEDIATE");
        // sets covers all 23 fact columns, path included, as "col = ?n". moveRow relies on that to
        // give a moved row its new path.
        const QStringList columns = QString::fromLatin1(kFactColumns).split(QStringLiteral(", "));
        QStringList sets, marks;
        for (int i = 1; i <= kFactCount; ++i)
            marks << QStringLiteral("?%1").arg(i);
        for (int i = 0; i < columns.size(); ++i)
            sets << QStringLiteral("%1 = ?%2").arg(columns[i]).arg(i + 1);
        // An update only of the row as the walk found it: a change of marks
        // made meanwhile wrote newer facts, which stay.
        // The file changed outside the program: its pixels may have too, so
        // its fingerprint is left to be computed again (null).
        Stmt update(db, QStringLiteral("UPDATE files SET %1, fingerprint = NULL WHERE id = ?%2 AND size = ?%3 AND mtime = ?%4 AND "
                                       "sidecar_mtime = ?%5")
                            .arg(sets.join(u','))
                            .arg(kFactCount + 1)
                            .arg(kFactCount + 2)
                            .arg(kFactCount + 3)
                            .arg(kFactCount + 4));
        // DO NOTHING on a path that gained a row after the snapshot. step then returns no row, and
        // nothing is counted or queued.
        Stmt insert(db, QStringLiteral("INSERT INTO files(%1, albums) VALUES(%2, coalesce((SELECT lists FROM refs "
                                       "WHERE refs.path = ?1), '')) ON CONFLICT(path) DO NOTHING RETURNING id")
                            .arg(QLatin1String(kFactColumns), marks.join(u',')));
        // Rewrites every fact column, path included, onto the gone row's id, keeping its albums
        // and fingerprint.
        Stmt moveRow(db, QStringLiteral("UPDATE files SET %1 WHERE id = ?%2").arg(sets.join(u',')).arg(kFactCount + 1));
        Stmt oldMarks(db, "SELECT rating, label, pick, keywords, caption FROM files WHERE id = ?");
        for (auto &[i, facts] : batch) {
            Work &w = work[i];
            // Its slot was never filled, since the worker skips such items; the old size and mtime
            // go into the guard of the second stage.
            if (w.fingerprintOnly) {
                prints.push_back({w.path, w.old->size, w.old->mtimeMs});
                continue;
            }
            // A read error is counted and reported, but the row is still written with the error
            // text, unless the file is gone.
            if (!facts.error.isEmpty()) {
                ++result.failed;
                error(facts.path + QStringLiteral(": ") + facts.error);
            }
            if (facts.size < 0)
                continue; // gone between the walk and the read
            // A stored row whose file changed. The update also sets fingerprint to null, so the
            // picture is queued again.
            if (w.old) {
                bindFacts(update, facts);
                update.bind(kFactCount + 1, w.old->id)
                    .bind(kFactCount + 2, w.old->size)
                    .bind(kFactCount + 3, w.old->mtimeMs)
                    .bind(kFactCount + 4, w.old->sidecarMtimeMs);
                update.step();
                // sqlite3_changes counts the rows of the last statement on db, here the guarded
                // update.
                const bool changed = sqlite3_changes(db) > 0;
                update.reset();
                if (changed) {
                    refreshFts(w.old->id);
                    ++result.updated;
                    if (!w.video)
                        prints.push_back({w.path, facts.size, facts.mtimeMs});
                }
                continue;
            }
            // A new name: the content of a row gone from its place?
            std::optional<qint64> movedId;
            bool movedWithoutPrint = false;
            // Looks for a gone row with the same hash and size whose id is still unclaimed, taking
            // the first match. A hash of 0 never matches. Erasing the match means one gone row
            // moves to at most one new path.
            auto range = gone.equal_range(facts.hash);
            for (auto it = range.first; facts.hash && it != range.second; ++it) {
                if (it->second.second.size == facts.size && goneIds.count(it->second.second.id)) {
                    movedId = it->second.second.id;
                    movedWithoutPrint = it->second.second.needsFingerprint;
                    goneIds.erase(*movedId);
                    gone.erase(it);
                    break;
                }
            }
            // Renaming a.jpg to b.jpg gives b.jpg the row of a.jpg, with its id, albums and
            // fingerprint, and removes the row's id from goneIds so the row is not deleted at the
            // end.
            if (movedId) {
                // Its marks follow it; where the moved file lost them (a
                // sidecar left behind), they are written to it again.
                oldMarks.bind(1, *movedId);
                // Marks from the old row are written back only when the moved file shows none. The
                // file is read again after writing so the row holds the file's new size and mtime;
                // if that read fails, the earlier facts are kept. facts.marks takes the stored
                // marks either way.
                if (oldMarks.step() == SQLITE_ROW && facts.marks.empty()) {
                    Marks m;
                    m.rating = int(oldMarks.integer(0));
                    m.label = oldMarks.text(1);
                    m.picked = oldMarks.integer(2) != 0;
                    const QString k = oldMarks.text(3);
                    if (!k.isEmpty())
                        m.keywords = k.split(u'\n');
                    m.caption = oldMarks.text(4);
                    oldMarks.reset();
                    if (!m.empty()) {
                        QString why;
                        if (writeMarks(facts.path, m, nullptr, &why)) {
                            const FileFacts again = readFacts(facts.path, facts.video);
                            if (again.size >= 0)
                                facts = again;
                        } else {
                            error(facts.path + QStringLiteral(": ") + why);
                        }
                        facts.marks = m;
                    }
                }
                oldMarks.reset();
                bindFacts(moveRow, facts);
                moveRow.bind(kFactCount + 1, *movedId);
                // An UPDATE that succeeds returns SQLITE_DONE. If another row already holds the
                // new path, the unique path makes it fail, and nothing is counted.
                if (moveRow.step() == SQLITE_DONE) {
                    refreshFts(*movedId);
                    ++result.moved;
                    // A moved picture is queued only when its row was never fingerprinted;
                    // otherwise it keeps the fingerprint it had.
                    if (movedWithoutPrint && !w.video)
                        prints.push_back({w.path, facts.size, facts.mtimeMs});
                }
                moveRow.reset();
                continue;
            }
            // A new file with no matching gone row. albums comes from refs, and the picture is
            // queued for fingerprinting.
            bindFacts(insert, facts);
            if (insert.step() == SQLITE_ROW) {
                const qint64 id = insert.integer(0);
                insert.reset();
                refreshFts(id);
                ++result.added;
                if (!w.video)
                    prints.push_back({w.path, facts.size, facts.mtimeMs});
            } else {
                insert.reset();
            }
        }
        exec("COMMIT");
        batch.clear();
    };

    std::vector<std::pair<size_t, FileFacts>> batch;
    QElapsedTimer batchTimer;
    batchTimer.start();
    // Counts results handed to writeBatch. Fewer than work.size() at the end means the workers
    // stopped early.
    size_t received = 0;
    onWorkers(
        work.size(), threads, cancelled,
        [&](size_t i) {
            // Files are read on the workers without any database lock. fingerprintOnly items leave
            // their slot empty.
            if (!work[i].fingerprintOnly)
                results[i] = readFacts(QFile::decodeName(QByteArray::fromStdString(work[i].path)), work[i].video,
                                       work[i].sidecar);
        },
        [&](const std::vector<size_t> &taken, bool last) {
            // The facts are moved out of the slot into the batch; take runs on the calling thread.
            for (size_t i : taken)
                batch.emplace_back(i, std::move(results[i]));
            if (!batch.empty())
                progress.path = batch.back().second.path;
            // Writes when 256 results are waiting, 200 ms have passed since the last write, or
            // this is the last handoff, so the last results are always written.
            if (batch.size() >= size_t(kBatchRows) || batchTimer.elapsed() >= kBatchMs || last) {
                received += batch.size();
                writeBatch(batch);
                batchTimer.restart();
                progress.done = qint64(received);
                if (options.progress)
                    options.progress(progress);
            }
        });

    // A checkpoint after any write empties the journal before the deletes and the second stage.
    if (received > 0) {
        std::lock_guard lock(mutex);
        checkpoint();
    }
    // A partial pass deletes no rows and computes no fingerprints. Rows already written stay, and
    // the next run compares against them.
    if (cancelled() || received < work.size()) {
        result.cancelled = true;
        return result;
    }
    // Rows whose files are gone.
    if (!goneIds.empty()) {
        std::lock_guard lock(mutex);
        exec("BEGIN IMMEDIATE");
        Stmt delFts(db, "DELETE FROM fts WHERE rowid = ?");
        Stmt delRow(db, "DELETE FROM files WHERE id = ?");
        for (qint64 id : goneIds) {
            delFts.bind(1, id).step();
            delFts.reset();
            delRow.bind(1, id).step();
            // removed adds what each delete actually removed, so an id already deleted elsewhere
            // adds 0.
            result.removed += sqlite3_changes(db);
            delRow.reset();
        }
        exec("COMMIT");
    }
    // The second stage runs only when fingerprints are asked for. If it stops short, the whole
    // result counts as cancelled.
    if (options.fingerprints && !fingerprintPictures(prints, threads, options))
        result.cancelled = true;
    return result;
}

// Decodes the queued pictures on workers and writes their values in batches like the first stage.
// Returns true only when every job was written, so zero jobs returns true.
bool Catalog::Private::fingerprintPictures(const std::vector<PrintJob> &jobs, int threads, const IndexOptions &options)
{
    const std::function<bool()> cancelled = [&] { return options.cancel && options.cancel->load(); };
    IndexProgress progress;
    progress.fingerprints = true;
    progress.total = qint64(jobs.size());
    if (options.progress && !jobs.empty())
        options.progress(progress);
    // One slot per job. A worker fills slot i before publishing i, and write reads only indices
    // already received.
    std::vector<QByteArray> values(jobs.size());
    std::vector<size_t> pending;
    QElapsedTimer batchTimer;
    batchTimer.start();
    auto write = [&] {
        std::lock_guard lock(mutex);
        exec("BEGIN IMMEDIATE");
        // Only a row as the first stage left it: a file changed meanwhile
        // is fingerprinted by the index that reads its change.
        Stmt setPrint(db, "UPDATE files SET fingerprint = ?1 WHERE path = ?2 AND size = ?3 AND mtime = ?4 AND "
                          "fingerprint IS NULL");
        for (size_t i : pending) {
            bindFingerprint(setPrint, 1, values[i]);
            setPrint.bind(2, QFile::decodeName(QByteArray::fromStdString(jobs[i].path)))
                .bind(3, jobs[i].size)
                .bind(4, jobs[i].mtimeMs)
                .step();
            setPrint.reset();
        }
        exec("COMMIT");
    };
    onWorkers(
        jobs.size(), threads, cancelled,
        [&](size_t i) { values[i] = fingerprintValue(QFile::decodeName(QByteArray::fromStdString(jobs[i].path)), false); },
        [&](const std::vector<size_t> &taken, bool last) {
            pending.insert(pending.end(), taken.begin(), taken.end());
            // Same flush rule as the first stage. An empty handoff, including an empty last one,
            // writes nothing.
            if (pending.empty() || (pending.size() < size_t(kBatchRows) && batchTimer.elapsed() < kBatchMs && !last))
                return;
            write();
            // done counts every queued write, including ones the guard made no change to; a cancel
            // leaves it below the job count.
            progress.done += qint64(pending.size());
            progress.path = QFile::decodeName(QByteArray::fromStdString(jobs[pending.back()].path));
            pending.clear();
            batchTimer.restart();
            if (options.progress)
                options.progress(progress);
        });
    if (progress.done > 0) {
        std::lock_guard lock(mutex);
        checkpoint();
    }
    return progress.done == qint64(jobs.size());
}

// Runs on the reader connection, so it does not wait for an index's open transaction and sees the
// last commit.
qint64 Catalog::count()
{
    std::lock_guard lock(d->readMutex);
    if (!d->reader)
        return 0;
    Stmt s(d->reader, "SELECT count(*) FROM files");
    return s.step() == SQLITE_ROW ? s.integer(0) : 0;
}

// The path is cleaned and made absolute the same way index paths are, so a relative or untidy path
// still finds its row.
std::optional<Record> Catalog::record(const QString &path)
{
    std::lock_guard lock(d->readMutex);
    if (!d->reader)
        return std::nullopt;
    Stmt s(d->reader, QStringLiteral("SELECT %1 FROM files WHERE path = ?").arg(QLatin1String(kRecordColumns)));
    s.bind(1, QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (s.step() != SQLITE_ROW)
        return std::nullopt;
    return recordFrom(s);
}

// Results come in SQLite's order, not the order of paths. Paths without a row are absent, and a
// path given twice gives one record.
QList<Record> Catalog::records(const QStringList &paths)
{
    QList<Record> out;
    if (paths.isEmpty())
        return out;
    // The paths as one JSON array bound to one statement: a folder of
    // thousands of pictures is one query, not one per picture.
    QJsonArray array;
    for (const QString &p : paths)
        array.append(QDir::cleanPath(QFileInfo(p).absoluteFilePath()));
    const QString json = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    std::lock_guard lock(d->readMutex);
    if (!d->reader)
        return out;
    Stmt s(d->reader, QStringLiteral("SELECT %1 FROM files WHERE path IN (SELECT value FROM json_each(?))")
                          .arg(QLatin1String(kRecordColumns)));
    s.bind(1, json);
    while (s.step() == SQLITE_ROW)
        out << recordFrom(s);
    return out;
}

// A zero hash returns nothing, just as run's move matching never matches a zero hash.
QStringList Catalog::pathsWithContent(quint64 hash, qint64 size)
{
    std::lock_guard lock(d->readMutex);
    QStringList paths;
    if (!d->reader || hash == 0)
        return paths;
    Stmt s(d->reader, "SELECT path FROM files WHERE hash = ? AND size = ?");
    s.bind(1, qint64(hash));
    s.bind(2, size);
    while (s.step() == SQLITE_ROW)
        paths << s.text(0);
    return paths;
}

namespace {

// The words of a search as an FTS5 query: each word a prefix, all required.
QString matchExpression(const QString &words)
{
    QStringList terms;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (QString w : words.split(spaces, Qt::SkipEmptyParts)) {
        w.remove(u'"');
        if (!std::any_of(w.begin(), w.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        terms << u'"' + w + QStringLiteral("\"*");
    }
    return terms.join(u' ');
}

QString whereClause(const Query &q)
{
    QStringList where;
    QString match = matchExpression(q.words);
    // A tag's levels as a phrase of the keywords column: the search text
    // narrows the rows before the exact test of the tag below.
    QString tagWords = tidyTagPath(q.tag);
    tagWords.remove(u'"').replace(u'/', u' ');
    if (std::any_of(tagWords.begin(), tagWords.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        match += (match.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("keywords : \"%1\"").arg(tagWords);
    // Every user value reaches the SQL text through quoted. This makes the whole text a stable
    // cache key in preparedSearch.
    if (!match.isEmpty())
        where << QStringLiteral("id IN (SELECT rowid FROM fts WHERE fts MATCH %1)").arg(quoted(match));
    // The minimum is clamped to 0..5, so a -1 read from JSON filters nothing.
    if (q.minRating)
        where << QStringLiteral("rating >= %1").arg(std::clamp(*q.minRating, 0, 5));
    if (!q.label.isEmpty())
        where << QStringLiteral("label = %1").arg(quoted(q.label));
    switch (q.pick) {
    case PickFilter::Any:
        break;
    case PickFilter::Picked:
        where << QStringLiteral("pick = 1");
        break;
    // Rejected is stored as rating -1, not as a pick value. Unmarked excludes it along with picked
    // files.
    case PickFilter::Rejected:
        where << QStringLiteral("rating = -1");
        break;
    case PickFilter::Unmarked:
        where << QStringLiteral("pick = 0 AND rating <> -1");
        break;
    }
    if (q.from.isValid())
        where << QStringLiteral("taken >= %1").arg(quoted(q.from.toString(Qt::ISODate)));
    // The end day is inclusive: for an end day D, everything before the start of D plus one is
    // kept.
    if (q.to.isValid())
        where << QStringLiteral("taken < %1").arg(quoted(q.to.addDays(1).toString(Qt::ISODate)));
    if (!q.camera.trimmed().isEmpty()) {
        // LIKE wildcards in the camera text are escaped, so "a_b" becomes %a\_b% and matches only
        // a literal underscore.
        QString c = q.camera.trimmed();
        c.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
        where << QStringLiteral("camera LIKE %1 ESCAPE '\\'").arg(quoted(u'%' + c + u'%'));
    }
    if (!q.format.isEmpty())
        where << QStringLiteral("format = %1 COLLATE NOCASE").arg(quoted(q.format));
    if (q.position == PositionFilter::With)
        where << QStringLiteral("lat IS NOT NULL");
    else if (q.position == PositionFilter::Without)
        where << QStringLiteral("lat IS NULL");
    const QString tag = tidyTagPath(q.tag);
    // Matches a keyword equal to the tag or starting with the tag plus '/'. "A/B" matches "A/B"
    // and "A/B/C" but not "A/BC". The added newlines stop a match inside another keyword.
    if (!tag.isEmpty())
        where << QStringLiteral("(instr(char(10) || keywords || char(10), char(10) || %1 || char(10)) > 0 OR "
                                "instr(char(10) || keywords, char(10) || %1 || '/') > 0)")
                     .arg(quoted(tag));
    if (!q.folder.isEmpty())
        where << underFolder(QStringLiteral("path"), cleanFolder(q.folder));
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

} // namespace

namespace {

// In path order: over all rows the path index gives it; a filtered search
// sorts what it found (walking the path index to filter would look up every
// row out of order, ten times slower).
QString orderBy(const QString &where)
{
    // The unary plus stops SQLite from walking the path index to give the order when there is a
    // filter, so it sorts the rows it found instead.
    return where.isEmpty() ? QStringLiteral(" ORDER BY path") : QStringLiteral(" ORDER BY +path");
}

} // namespace

// The returned text is both the statement that find runs and the key under which preparedSearch
// keeps it.
QString Catalog::searchSql(const Query &query)
{
    const QString where = whereClause(query);
    QString sql = QStringLiteral("SELECT path FROM files") + where + orderBy(where);
    if (query.limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(query.limit);
    return sql + u';';
}

// Runs on the reader under readMutex with a cached statement. A failed step clears the paths, so
// callers never get part of a list.
SearchResult Catalog::find(const Query &query)
{
    std::lock_guard lock(d->readMutex);
    SearchResult r;
    if (!d->reader) {
        r.outcome = SearchOutcome::NotOpen;
        r.message = QStringLiteral("the photo catalogue is not open");
        return r;
    }
    sqlite3_stmt *s = d->preparedSearch(searchSql(query).toUtf8());
    int rc = SQLITE_ERROR;
    if (s) {
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
            r.paths << QString::fromUtf8(text, sqlite3_column_bytes(s, 0));
        }
    }
    // rc stays SQLITE_ERROR when the SQL did not prepare, so an invalid query is reported as
    // Failed rather than as an empty result.
    if (rc != SQLITE_DONE) {
        // Half an answer is no answer: a damaged or busy file, a query refused.
        r.outcome = SearchOutcome::Failed;
        r.paths.clear();
        r.message = QStringLiteral("the photo catalogue %1 cannot be searched: %2")
                        .arg(QDir::toNativeSeparators(d->path), QString::fromUtf8(sqlite3_errmsg(d->reader)));
    }
    // Resetting ends the statement's read transaction, so the reader does not hold an old snapshot
    // open between searches.
    if (s)
        sqlite3_reset(s); // its read transaction ends here
    return r;
}

QStringList Catalog::search(const Query &query) { return find(query).paths; }

// Prepared on each call, not cached, since it selects every record column. Any error clears the
// whole list.
QList<Record> Catalog::searchRecords(const Query &query, QString *error)
{
    std::lock_guard lock(d->readMutex);
    QList<Record> out;
    if (!d->reader) {
        if (error)
            *error = QStringLiteral("the photo catalogue is not open");
        return out;
    }
    const QString where = whereClause(query);
    QString sql = QStringLiteral("SELECT %1 FROM files").arg(QLatin1String(kRecordColumns)) + where + orderBy(where);
    if (query.limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(query.limit);
    Stmt s(d->reader, sql);
    int rc = SQLITE_ERROR;
    if (s.ok())
        while ((rc = s.step()) == SQLITE_ROW)
            out << recordFrom(s);
    if (rc != SQLITE_DONE) {
        // Half a list is no list: a damaged or busy file.
        out.clear();
        if (error)
            *error = QStringLiteral("the photo catalogue %1 cannot be read: %2")
                         .arg(QDir::toNativeSeparators(d->path), QString::fromUtf8(sqlite3_errmsg(d->reader)));
    }
    return out;
}

// Groups by a prefix of the taken text: 4 characters give the year, 7 the year and month, 10 the
// day. Files without a taken time are left out. Runs on the counter connection so searches need
// not wait.
QList<PeriodCount> Catalog::timeline(Period period, const Query &query)
{
    const int length = period == Period::Year ? 4 : period == Period::Month ? 7 : 10;
    QString where = whereClause(query);
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + QStringLiteral("taken IS NOT NULL");
    std::lock_guard lock(d->countMutex);
    QList<PeriodCount> out;
    if (!d->counter)
        return out;
    Stmt s(d->counter, QStringLiteral("SELECT substr(taken, 1, %1) AS p, count(*) FROM files%2 GROUP BY p ORDER BY p")
                      .arg(length)
                      .arg(where));
    while (s.step() == SQLITE_ROW)
        out << PeriodCount{s.text(0), s.integer(1)};
    return out;
}

// Only fields that differ from their defaults are written; queryFromJson reads back the same names
// and treats missing ones as defaults.
QByteArray queryToJson(const Query &q)
{
    QJsonObject o;
    if (!q.words.isEmpty())
        o[QStringLiteral("words")] = q.words;
    if (q.minRating)
        o[QStringLiteral("minRating")] = *q.minRating;
    if (!q.label.isEmpty())
        o[QStringLiteral("label")] = q.label;
    static const char *picks[] = {"any", "picked", "rejected", "unmarked"};
    if (q.pick != PickFilter::Any)
        o[QStringLiteral("pick")] = QString::fromLatin1(picks[int(q.pick)]);
    if (q.from.isValid())
        o[QStringLiteral("from")] = q.from.toString(Qt::ISODate);
    if (q.to.isValid())
        o[QStringLiteral("to")] = q.to.toString(Qt::ISODate);
    if (!q.camera.isEmpty())
        o[QStringLiteral("camera")] = q.camera;
    if (!q.format.isEmpty())
        o[QStringLiteral("format")] = q.format;
    if (q.position != PositionFilter::Any)
        o[QStringLiteral("position")] = q.position == PositionFilter::With ? QStringLiteral("with") : QStringLiteral("without");
    if (!q.tag.isEmpty())
        o[QStringLiteral("tag")] = q.tag;
    if (!q.folder.isEmpty())
        o[QStringLiteral("folder")] = q.folder;
    if (q.limit > 0)
        o[QStringLiteral("limit")] = q.limit;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Returns nothing for invalid JSON, a minRating outside -1..5 or not a number, an unknown pick, or
// an unreadable date. An unknown position becomes Any, and a negative limit becomes 0.
std::optional<Query> queryFromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    Query q;
    q.words = o.value(QStringLiteral("words")).toString();
    if (o.contains(QStringLiteral("minRating"))) {
        const QJsonValue v = o.value(QStringLiteral("minRating"));
        if (!v.isDouble() || v.toDouble() < -1 || v.toDouble() > 5)
            return std::nullopt;
        q.minRating = v.toInt();
    }
    q.label = o.value(QStringLiteral("label")).toString();
    const QString pick = o.value(QStringLiteral("pick")).toString(QStringLiteral("any"));
    if (pick == QLatin1String("picked"))
        q.pick = PickFilter::Picked;
    else if (pick == QLatin1String("rejected"))
        q.pick = PickFilter::Rejected;
    else if (pick == QLatin1String("unmarked"))
        q.pick = PickFilter::Unmarked;
    else if (pick != QLatin1String("any"))
        return std::nullopt;
    // An empty or missing date leaves the field invalid, meaning no bound; any other text must
    // parse as an ISO date.
    for (auto [key, date] : {std::pair{"from", &q.from}, std::pair{"to", &q.to}}) {
        const QString text = o.value(QLatin1String(key)).toString();
        if (!text.isEmpty()) {
            *date = QDate::fromString(text, Qt::ISODate);
            if (!date->isValid())
                return std::nullopt;
        }
    }
    q.camera = o.value(QStringLiteral("camera")).toString();
    q.format = o.value(QStringLiteral("format")).toString();
    const QString position = o.value(QStringLiteral("position")).toString();
    q.position = position == QLatin1String("with")      ? PositionFilter::With
                 : position == QLatin1String("without") ? PositionFilter::Without
                                                        : PositionFilter::Any;
    q.tag = o.value(QStringLiteral("tag")).toString();
    q.folder = o.value(QStringLiteral("folder")).toString();
    q.limit = std::max(0, o.value(QStringLiteral("limit")).toInt());
    return q;
}

// Counts each tag level once per file: keywords "A/B" and "A/C" on one file add 1 each to A, A/B
// and A/C. The std::map returns them sorted by path.
QList<TagCount> Catalog::tags()
{
    std::map<QString, qint64> counts;
    {
        std::lock_guard lock(d->countMutex);
        if (!d->counter)
            return {};
        Stmt s(d->counter, "SELECT keywords FROM files WHERE keywords <> ''");
        while (s.step() == SQLITE_ROW) {
            // Collected in a set so that a level shared by two of a file's keywords counts once
            // for that file.
            QSet<QString> mine;
            for (const QString &k : s.text(0).split(u'\n')) {
                const QStringList levels = k.split(u'/');
                for (int n = 1; n <= levels.size(); ++n)
                    mine.insert(levels.mid(0, n).join(u'/'));
            }
            for (const QString &t : mine)
                ++counts[t];
        }
    }
    QList<TagCount> out;
    for (const auto &[path, n] : counts)
        out << TagCount{path, n};
    return out;
}

namespace {

// Marks changed file by file: written into the file, then its row.
MarkResult changeFiles(Catalog::Private &d, const QStringList &paths, const std::function<Marks(const Marks &)> &change,
                       const IndexOptions &options)
{
    MarkResult r;
    std::lock_guard files(d.writeFiles);
    IndexProgress progress;
    progress.total = paths.size();
    for (const QString &given : paths) {
        if (options.cancel && options.cancel->load()) {
            r.cancelled = true;
            break;
        }
        const QString path = QDir::cleanPath(QFileInfo(given).absoluteFilePath());
        const bool video = isVideoFile(path);
        const FileFacts before = readFacts(path, video);
        // A file that cannot be read is reported and skipped; its row is not touched.
        if (before.size < 0) {
            r.failed << path + QStringLiteral(": ") + before.error;
            continue;
        }
        const Marks after = change(before.marks);
        // When change leaves the marks as they were, nothing is written to the file, but the row
        // is still refreshed from the file below.
        if (after != before.marks) {
            QString where, why;
            if (!writeMarks(path, after, &where, &why)) {
                r.failed << path + QStringLiteral(": ") + why;
                continue;
            }
            r.written << path;
            r.previous << before.marks;
            // where names the file the marks went into. A different name from the picture's path
            // means they went to a sidecar.
            if (where != path)
                r.sidecars << path;
        }
        const FileFacts now = readFacts(path, video);
        {
            std::lock_guard lock(d.mutex);
            if (d.db)
                d.upsert(now.size >= 0 ? now : before);
        }
        ++progress.done;
        progress.path = path;
        if (options.progress)
            options.progress(progress);
    }
    return r;
}

} // namespace

MarkResult Catalog::setMarks(const QStringList &paths, const MarksChange &change, const IndexOptions &options)
{
    return changeFiles(*d, paths, [&](const Marks &m) { return change.applyTo(m); }, options);
}

// Renaming "A" to "X" turns "A" into "X" and "A/B" into "X/B", and leaves "AB" as it is. The files
// are found by a tag search before anything changes, then the keyword list is tidied.
MarkResult Catalog::renameTag(const QString &from, const QString &to, const IndexOptions &options)
{
    const QString a = tidyTagPath(from), b = tidyTagPath(to);
    if (a.isEmpty() || b.isEmpty() || a == b)
        return {};
    Query q;
    q.tag = a;
    const QStringList paths = search(q);
    return changeFiles(
        *d, paths,
        [&](const Marks &m) {
            Marks out = m;
            out.keywords.clear();
            for (const QString &k : m.keywords) {
                if (k == a)
                    out.keywords << b;
                else if (k.startsWith(a + u'/'))
                    out.keywords << b + k.mid(a.size());
                else
                    out.keywords << k;
            }
            out.keywords = tidyKeywords(out.keywords);
            return out;
        },
        options);
}

// The files are found by searching for the tag, and setMarks removes it through
// MarksChange::removeKeywords.
MarkResult Catalog::deleteTag(const QString &tag, const IndexOptions &options)
{
    const QString a = tidyTagPath(tag);
    if (a.isEmpty())
        return {};
    Query q;
    q.tag = a;
    MarksChange change;
    change.removeKeywords << a;
    return setMarks(search(q), change, options);
}

// All or nothing: the first upsert returning 0 rolls back the whole transaction. The checkpoint
// runs even when COMMIT fails.
bool Catalog::store(const QList<FileFacts> &facts)
{
    std::lock_guard lock(d->mutex);
    if (!d->db || !d->exec("BEGIN IMMEDIATE"))
        return false;
    for (const FileFacts &f : facts) {
        if (!d->upsert(f)) {
            d->exec("ROLLBACK");
            return false;
        }
    }
    const bool ok = d->exec("COMMIT");
    d->checkpoint();
    return ok;
}

// A null fingerprint writes NULL and an empty one writes a zero-length blob. Returns true only
// when a row with that path was changed.
bool Catalog::setFingerprint(const QString &path, const QByteArray &fingerprint)
{
    std::lock_guard lock(d->mutex);
    if (!d->db)
        return false;
    Stmt s(d->db, "UPDATE files SET fingerprint = ? WHERE path = ?");
    if (fingerprint.isNull())
        s.bindNull(1);
    else
        sqlite3_bind_blob(s.get(), 1, fingerprint.constData(), int(fingerprint.size()), SQLITE_TRANSIENT);
    s.bind(2, QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    return s.step() == SQLITE_DONE && sqlite3_changes(d->db) > 0;
}

// Saves the kept folders and references, deletes the file and its journals, opens a new catalogue,
// and rebuilds the rows from the files, where the marks live. All of this runs under the recursive
// mutex, which open and addKeptFolder take again.
IndexResult Catalog::rebuild(const IndexOptions &options)
{
    QStringList folders;
    QHash<QString, QStringList> refs;
    QString path;
    {
        std::lock_guard lock(d->mutex);
        if (!d->db) {
            IndexResult r;
            r.errors << QStringLiteral("The catalogue is not open.");
            return r;
        }
        folders = keptFolders();
        Stmt s(d->db, "SELECT path, lists FROM refs");
        while (s.step() == SQLITE_ROW)
            refs.insert(s.text(0), s.text(1).split(u'\n', Qt::SkipEmptyParts));
        path = d->path;
        // Every connection is closed before the files are removed, so nothing still points at the
        // deleted file.
        d->closeDb();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        // open creates the schema afresh; if it fails, the saved folders and references are lost
        // with the old file.
        const OpenResult opened = open(path);
        if (!opened.ok) {
            IndexResult r;
            r.errors << opened.error;
            return r;
        }
        for (const QString &f : folders)
            addKeptFolder(f);
    }
    // References are set first, so their files are indexed. rescan then walks the kept folders and
    // the referenced files outside them.
    if (!refs.isEmpty())
        setReferences(refs, options);
    return rescan(options);
}

} // namespace orvane::catalog
