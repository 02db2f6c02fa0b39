#pragma once
// The photo albums and play lists ("Favorites.cds") as the windows see them.
//
// One owner for the organizer store: it opens the table once, is the only
// writer, and says after every change what changed. The Organize and
// MultiMedia tabs, the album choices of the Thumbnails, Slide Show, Batch
// and Cloud tabs, the print window and the transfers read through it and
// refresh from its signals; none of them opens the table or fills another
// one's lists. A file replaced by something else while the program runs
// (orvane-tool, a restore, a copy from a backup) is noticed and read again,
// and the views follow; a write never replaces a file it did not read.
#include "engines/albums/OrganizerStore.h"

#include <QFuture>
#include <QObject>

#include <functional>

class QFileSystemWatcher;
class QTimer;

namespace orvane::models {

class AlbumsModel : public QObject {
    Q_OBJECT
public:
    explicit AlbumsModel(QObject *parent = nullptr);
    ~AlbumsModel() override;

    // Opens the table at path, or starts an empty one when there is none.
    // An unreadable file is set aside (never deleted) and said in the result.
    organizer::OrganizerStore::OpenResult open(const QString &path);
    // The same, read on a worker thread: the program's start does not wait
    // for a large table before its window is drawn. Every use of the model
    // (reads, changes, close) waits until the table is read, so nothing
    // sees a half-read table or an empty one in its place. done runs on
    // this thread afterwards, from the event loop, with what open() returns.
    using OpenDone = std::function<void(const organizer::OrganizerStore::OpenResult &)>;
    void openInBackground(const QString &path, OpenDone done);
    // The same, with the worker started later (startReading): the read of a
    // large table takes memory and a core the window needs while it is made
    // and drawn. A use of the model before then reads the table at once.
    void openLater(const QString &path, OpenDone done);
    void startReading();
    bool isOpen() { return ready().isOpen(); }
    QString fileName() const;
    // Writes what is pending and closes (the program's close).
    void close();
    // A restore of the tables replaces these files: the table, when it is
    // one of them, is written and closed first, and read again afterwards
    // (also when the restore failed); the views follow.
    // (what reading it again found, as open() says it).
    void tablesReplacing(const QStringList &files);
    organizer::OrganizerStore::OpenResult tablesReplaced(const QStringList &files);

    // ---- Reads: empty while the table is not open; none moves the table's
    // order, filter or current record.
    QStringList albumNames();
    QList<organizer::AlbumPicture> albumPictures(const QString &album, const organizer::PictureTest &isPicture = {});
    QList<organizer::AlbumHeader> albumHeaders();
    QStringList listEntries(int kind, const QString &list);
    // The organizer and media trees (built once per change for both tabs),
    // a node's icon a file that passes the icon test.
    organizer::OrganizerTrees trees();
    void setIconTest(const organizer::PictureTest &canBeIcon);
    bool findRecord(int id, organizer::RecordView *view);
    bool findByPath(const QString &recordType, const QString &path, organizer::RecordView *view);
    bool nameInUse(const QString &recordType, const QString &name, const QString &listName, int excludeId);
    bool groupInUse(const QString &group);
    bool recordExists(const QString &recordType, const QString &name);
    bool isEmpty();
    // The first and last records in name order (their codes and paths): the
    // album picture the program starts with when nothing else is named.
    struct Ends {
        QString firstType, firstPath, lastType, lastPath;
    };
    Ends endsByName();
    // The table as it stands, for a reader that needs more than the queries
    // above (a package of an album, a check of the file): reading only; a
    // change goes through change() or the routines below, which announce it.
    void read(const std::function<void(organizer::OrganizerStore &)> &reader);
    organizer::OrganizerStore &store() { return ready(); }

    // ---- Changes: each is written when made and announced after.
    bool addEntry(const QString &entryCode, const QString &path, const QString &listName, const QString &description,
                  const QString &priority, const QString &group, const QString &stamp);
    organizer::OrganizerStore::MoveResult moveEntries(const QList<int> &ids, const QString &targetList,
                                                      int targetKind, bool copy);
    bool saveRecord(const QString &name, const organizer::RecordDetails &details);
    bool updateRecord(int id, const organizer::RecordDetails &details);
    int renameGroup(const QString &oldName, const QString &newName);
    void deleteList(const QString &headerCode, const QString &name);
    bool deleteRecord(int id);
    void deleteAll();
    void sortBy(const QString &indexFieldNames);
    // A change the store's own routines do not name (an imported package):
    // the writer changes the table and the file; the model announces it.
    void change(const std::function<void(organizer::OrganizerStore &)> &writer);
    // Every entry and list icon naming one of the files (the keys) names its
    // replacement instead (a copy put in the trash, its keeper); an entry
    // whose list holds the replacement already goes, so no list names a
    // file twice. One write; returns the records changed or removed.
    int replacePaths(const QHash<QString, QString> &replacements);

    // Several changes in a row announced once, when the last batch ends
    // (a downloaded album's pictures, a received package).
    class Batch {
    public:
        explicit Batch(AlbumsModel &model) : m_model(model) { ++m_model.m_batchDepth; }
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        AlbumsModel &m_model;
    };

    // Checks the file now (the watcher does it by itself; a window that
    // comes to the front may ask): read again when another writer replaced it.
    void checkForOutsideChange();

signals:
    // Lists were added, renamed, deleted or reordered (album choices, trees).
    void listsChanged();
    // Entries of lists changed (trees, picture lists); with every listsChanged too.
    void entriesChanged();
    // The table was read again from a file another program wrote.
    void reloadedFromOutside();

private:
    // The store, once a read started by openInBackground has ended.
    organizer::OrganizerStore &ready();
    void opened();
    void announce(bool lists);
    void watch();
    void reload();

    organizer::OrganizerStore m_store;
    QString m_path;
    // The read on a worker, until the first use takes its result.
    QFuture<organizer::OrganizerStore::OpenResult> m_loading;
    OpenDone m_loadingDone;
    bool m_readPending = false; // openLater: no read started yet
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle = nullptr; // a burst of file events is read once
    // The trees built last, kept until the next change: the Organize and
    // MultiMedia tabs take theirs from one pass over the table.
    organizer::OrganizerTrees m_trees;
    bool m_treesValid = false;
    organizer::PictureTest m_iconTest;
    // The album names, kept until the next change (every tab's choices ask).
    QStringList m_albumNames;
    bool m_albumNamesValid = false;
    int m_batchDepth = 0;
    bool m_pendingLists = false, m_pendingEntries = false;
};

} // namespace orvane::models
