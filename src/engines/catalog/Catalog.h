#pragma once
// The photo catalogue: one row per picture or video under the folders the
// user keeps (and every file an album or show refers to), in an SQLite
// database with full-text search, so that "the five-star pictures of Paris
// from 2023" are found among 100 000 at once.
//
// The catalogue is a cache: marks and keywords live in the files (Marks.h);
// the database can be deleted and is built again from the files. A damaged
// or unknown database is set aside (renamed, with a note beside it) and a new
// one made; opening never fails for what the file holds.
//
// Indexing reads files on worker threads and writes in short transactions
// (WAL), so a process killed at any moment leaves a catalogue that opens; a
// rescan reads only files whose size, time or sidecar changed; a file moved
// outside the program keeps its row and its marks, found by content hash.
//
// One Catalog may be used from several threads: calls are serialised, and a
// search or a change of marks waits at most for one short transaction of a
// running index.
#include "engines/catalog/Marks.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct sqlite3;

namespace orvane::catalog {

// The catalogue's schema version (PRAGMA user_version).
constexpr int kSchemaVersion = 1;

// A catalogued file.
struct Record {
    qint64 id = 0;
    FileFacts facts;    // path, size, times, hash, dimensions, format, date, camera, position, marks
    // A perceptual fingerprint (empty: not computed). Kept through changes
    // of marks and moves; dropped when another program changes the file.
    QByteArray fingerprint;
    QStringList albums; // the albums and shows that refer to it
};

enum class PickFilter { Any, Picked, Rejected, Unmarked /* neither picked nor rejected */ };
enum class PositionFilter { Any, With, Without };

// What a search asks; unset parts do not narrow.
struct Query {
    QString words;        // each word matches the start of a word of the name, caption,
                          // keywords, camera or album names
    std::optional<int> minRating; // at least this many stars (rejected pictures never pass 0..5)
    QString label;        // the colour label
    PickFilter pick = PickFilter::Any;
    QDate from, to;       // date taken, both days included
    QString camera;       // a part of make and model
    QString format;       // "JPEG"
    PositionFilter position = PositionFilter::Any;
    QString tag;          // a tag path: pictures with it or a tag under it
    QString folder;       // only files in this folder and its subfolders
    int limit = 0;        // 0: all
};

// How a search ended. A search that could not be read is not "nothing
// found": the windows and the tool say why.
enum class SearchOutcome {
    Found,   // paths holds what matched (maybe nothing)
    NotOpen, // the catalogue is not open (yet)
    Failed,  // the catalogue could not be read; message has SQLite's words
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::Found;
    QStringList paths;
    QString message;
    bool ok() const { return outcome == SearchOutcome::Found; }
};

// A query as text (JSON), for a search kept as a smart album; fromJson
// gives nullopt for text that is not a query (unknown keys are ignored).
QByteArray queryToJson(const Query &query);
std::optional<Query> queryFromJson(const QByteArray &json);

enum class Period { Year, Month, Day };
struct PeriodCount {
    QString period; // "2023", "2023-05", "2023-05-01"
    qint64 count = 0;
};

struct OpenResult {
    bool ok = false;
    QString error;       // why nothing could be opened (a folder that cannot be written)
    QString setAside;    // the damaged file's new name, when one was set aside
    QString message;     // for the user, when something was set aside
};

// An index runs in two stages: the files' facts and marks (after which
// every file is in the catalogue and found by searches), then the pictures
// decoded for their fingerprints (the duplicates' work, much slower).
struct IndexProgress {
    qint64 done = 0;  // files read
    qint64 total = 0; // files to read (known once the folders are walked)
    qint64 walked = 0; // files found so far
    QString path;     // the file last read
    bool fingerprints = false; // the second stage: done of total pictures fingerprinted
};

struct IndexOptions {
    int threads = 0; // workers reading files; 0: one per core
    std::function<void(const IndexProgress &)> progress; // called on the indexing thread
    const std::atomic<bool> *cancel = nullptr;
    // The second stage; without it the pictures read are left for the next
    // index or rescan to fingerprint.
    bool fingerprints = true;
};

struct IndexResult {
    qint64 found = 0;      // files under the folders
    qint64 added = 0, updated = 0, unchanged = 0, moved = 0, removed = 0;
    qint64 failed = 0;     // files that could not be read (kept with what is known)
    bool cancelled = false;
    QStringList errors;    // "path: reason", the first 100
};

struct MarkResult {
    QStringList written;   // files whose marks were written
    QStringList sidecars;  // of those, the ones written into a sidecar
    QStringList failed;    // "path: reason"
    bool cancelled = false;
    QList<Marks> previous; // the marks each written file had before, in the order of written
};

struct TagCount {
    QString path;  // "Places/France"
    qint64 count = 0; // pictures with this tag or one under it
};

class Catalog {
public:
    Catalog();
    ~Catalog();
    Catalog(const Catalog &) = delete;
    Catalog &operator=(const Catalog &) = delete;

    // Where a root folder keeps its catalogue: ROOT/Catalog/Catalog.sqlite.
    static QString pathFor(const QString &rootFolder);

    OpenResult open(const QString &path);
    void close();
    // True once open() has made both connections (writes and searches).
    bool isOpen() const;
    QString fileName() const;

    // ---- The folders kept in the catalogue.
    QStringList keptFolders();
    void addKeptFolder(const QString &folder);
    void removeKeptFolder(const QString &folder); // its rows go, unless an album refers to them

    // Walks the folders (made kept folders) and reads what is new or changed;
    // rows of files gone from them are removed, or moved where the same
    // content turned up elsewhere.
    IndexResult index(const QStringList &folders, const IndexOptions &options = {});
    // Every kept folder and referenced file again.
    IndexResult rescan(const IndexOptions &options = {});
    // Single files (a file an album refers to, one just changed).
    IndexResult indexFiles(const QStringList &files, const IndexOptions &options = {});
    // The files albums and shows refer to and the names of those lists; the
    // files are catalogued, and earlier references not named are dropped.
    IndexResult setReferences(const QHash<QString, QStringList> &listsByPath, const IndexOptions &options = {});

    // ---- Reads.
    qint64 count();
    std::optional<Record> record(const QString &path);
    // The records of these files, in one query (files not catalogued are left out).
    QList<Record> records(const QStringList &paths);
    // The catalogued files with this content hash (contentHash) and size: a
    // picture already in the library under another name or folder.
    QStringList pathsWithContent(quint64 hash, qint64 size);
    SearchResult find(const Query &query);
    // find's paths: nothing when the search could not be read.
    QStringList search(const Query &query);
    // The rows a search finds; nothing, with *error set, when the catalogue
    // cannot be read.
    QList<Record> searchRecords(const Query &query, QString *error = nullptr);
    // The SELECT a search runs, with its values written in: the same text
    // run by the sqlite3 program gives the same paths.
    static QString searchSql(const Query &query);
    QList<TagCount> tags();
    // Pictures per year, month or day of date taken among those the query
    // finds, oldest first (undated pictures are not counted).
    QList<PeriodCount> timeline(Period period, const Query &query = {});

    // ---- Changes: written into the files first, then into the catalogue.
    MarkResult setMarks(const QStringList &paths, const MarksChange &change, const IndexOptions &options = {});
    // A tag renamed (or moved: "Places/Paris" -> "Places/France/Paris") in
    // every file that has it or a tag under it.
    MarkResult renameTag(const QString &from, const QString &to, const IndexOptions &options = {});
    MarkResult deleteTag(const QString &tag, const IndexOptions &options = {});
    bool setFingerprint(const QString &path, const QByteArray &fingerprint);
    // Rows written as given, over what the catalogue said of those paths, in
    // one transaction: facts read elsewhere (a file just written by the
    // program, another catalogue's export, a made-up library for a benchmark).
    bool store(const QList<FileFacts> &facts);

    // Throws the database away and builds it again from the files (kept
    // folders and references survive).
    IndexResult rebuild(const IndexOptions &options = {});

    struct Private;

private:
    std::unique_ptr<Private> d;
};

} // namespace orvane::catalog
