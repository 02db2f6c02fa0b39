#pragma once
// The photo catalogue as the windows see it: marks, tags, searches and the
// index of the kept folders.
//
// One owner for the catalogue: it opens it on a worker (after the main
// window's first paint, so a large or damaged catalogue never holds up the
// start), runs indexing on a worker with progress and Cancel, writes marks
// and tags into the files on another worker — so a picture can be tagged
// while a rescan runs — and says after every change what changed. The
// Thumbnails, Organize and Slide Show areas search through it and refresh
// from its signals. Searches run on the calling thread: they are answered
// from the index in milliseconds.
#include "engines/catalog/Catalog.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

class QFileSystemWatcher;
class QThreadPool;
class QTimer;

namespace orvane::models {

class CatalogModel : public QObject {
    Q_OBJECT
public:
    explicit CatalogModel(QObject *parent = nullptr);
    // Cancels a running index and waits for the workers.
    ~CatalogModel() override;

    // Opens the catalogue file on a worker; opened() follows. A damaged
    // file is set aside and a new one made (the result's message says so).
    void open(const QString &path);
    // Waits until an open() has finished (a window that needs an answer now).
    bool waitUntilOpen();
    bool isOpen() const;
    void close();

    // ---- Indexing, one job at a time on the index worker.
    // Keeps the folders and reads what is new or changed in them.
    void index(const QStringList &folders);
    void rescan();
    // The files albums and shows refer to, with the names of their lists.
    void setReferences(const QHash<QString, QStringList> &listsByPath);
    // ---- The folders the user keeps. The choice lives in the settings file
    // (the catalogue is a cache that can be thrown away); until one is set,
    // the catalogue's own list is the only one (tools and tests).
    // defaultFolder is kept while nothing was chosen (the desktop's Pictures).
    void setSettingsFile(const QString &settingsFile, const QString &defaultFolder);
    // After opened(): keeps the chosen folders and reads what is new in them;
    // drops from the catalogue what is no longer chosen. Nothing chosen yet:
    // an older catalogue's folders become the choice (written once), else
    // the default folder is kept.
    void keepChosenFolders();
    // The folders kept now: the choice, else the catalogue's.
    QStringList chosenFolders();
    // Add or remove a kept folder: the choice is written first, then the
    // catalogue reads or drops the folder. False with the reason when the
    // settings file cannot be written (nothing changes then).
    bool addKeptFolder(const QString &folder, QString *error = nullptr);
    bool removeKeptFolder(const QString &folder, QString *error = nullptr);
    bool indexing() const { return m_indexJobs.load() > 0; }
    // Stops the index running now (what it read is kept).
    void cancelIndex();
    // Changes under the kept folders (a file added, removed, renamed or
    // replaced) start a rescan by themselves, once they settle. The watches
    // cover up to kMaxWatchedFolders folders; beyond that, and for files
    // changed in place, rescanOnFocus() catches up.
    void setWatching(bool on);
    static constexpr int kMaxWatchedFolders = 4000;
    // A rescan when the program comes to the front and nothing runs (cheap:
    // unchanged files are not read).
    void rescanOnFocus();

    // ---- Marks, written into the files in order on the marks worker.
    // done, when given, is called on the model's thread with what was
    // written (and the marks each file had before, for an Undo).
    using MarksDone = std::function<void(const catalog::MarkResult &)>;
    void setMarks(const QStringList &paths, const catalog::MarksChange &change, MarksDone done = {});
    void renameTag(const QString &from, const QString &to);
    void deleteTag(const QString &tag);
    // The same change written now on the calling thread, after the changes
    // queued before it (a routine that must know it was written before it
    // goes on); announced like the others.
    catalog::MarkResult setMarksNow(const QStringList &paths, const catalog::MarksChange &change);
    // Files gone or changed by the program itself (put in the trash): their
    // rows are read again or removed on the index worker.
    void filesChanged(const QStringList &paths);

    // ---- Reads (empty while the catalogue is not open).
    // What a search found, or why it could not be run (the catalogue not
    // open yet: opened() follows, and a search asked meanwhile is asked again).
    catalog::SearchResult find(const catalog::Query &query);
    QStringList search(const catalog::Query &query);
    QList<catalog::Record> searchRecords(const catalog::Query &query, QString *error = nullptr);
    std::optional<catalog::Record> record(const QString &path);
    QList<catalog::Record> records(const QStringList &paths);
    QList<catalog::TagCount> tags();
    QStringList keptFolders();
    // The engine, for a reader that needs more; changes go through the model.
    catalog::Catalog &catalogue() { return m_catalog; }

signals:
    void opened(const orvane::catalog::OpenResult &result);
    // done of total files read (total 0 while the folders are walked: walked files found so far).
    void indexProgress(qint64 done, qint64 total, qint64 walked);
    // The index's second stage: done of total pictures read for their
    // fingerprints (the files are all in the catalogue by then).
    void fingerprintProgress(qint64 done, qint64 total);
    void indexFinished(const orvane::catalog::IndexResult &result);
    // Marks of these files changed (with tagsChanged when keywords changed).
    void marksChanged(const QStringList &paths);
    void tagsChanged();
    // A change of marks could not be written into some files ("path: reason").
    void marksFailed(const QStringList &failures);
    // done of total files written by a change of marks or tags.
    void marksProgress(qint64 done, qint64 total);
    // Rows were added, removed or read again by an index.
    void catalogueChanged();

private:
    void runIndex(std::function<catalog::IndexResult(catalog::Catalog &, const catalog::IndexOptions &)> job);
    // Each index job's own Cancel, so that cancelling one never reaches a job asked for later.
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;
    void runMarks(std::function<catalog::MarkResult(catalog::Catalog &, const catalog::IndexOptions &)> job,
                  bool keywords, MarksDone done = {});
    // announced is set once the job has said catalogueChanged at the start
    // of its second stage (the rows are all written by then).
    catalog::IndexOptions indexOptions(const CancelFlag &cancel, const std::shared_ptr<std::atomic<bool>> &announced);
    void watchFolders(const QStringList &folders);
    // Writes the choice when a settings file is set.
    bool writeChoice(const QStringList &folders, QString *error);
    void dropKeptFolder(const QString &folder);

    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle = nullptr;
    bool m_watching = false;
    QString m_settingsFile;
    QString m_defaultFolder;

    catalog::Catalog m_catalog;
    QThreadPool *m_indexLane = nullptr;
    QThreadPool *m_marksLane = nullptr;
    std::shared_future<bool> m_open;
    std::mutex m_jobsMutex;
    QList<CancelFlag> m_jobs; // queued and running index jobs
    std::atomic<bool> m_closing{false};
    std::atomic<int> m_indexJobs{0};
};

} // namespace orvane::models
