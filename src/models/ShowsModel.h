#pragma once
// The slide shows (the three tables of the root folder's "SlideShow" folder)
// as the windows see them.
//
// One owner for the slide show store: it opens the tables once, is the only
// writer, and says after every change what changed. The Slide Show tab, its
// players and video panel, the show choices of the Thumbnails, Cloud and
// print windows and the transfers read through it and refresh from its
// signals; none of them opens the tables. Tables replaced by something else
// while the program runs (a restore, a copy from a backup, another copy of
// the program) are noticed and read again, and the views follow; a write
// never replaces a file it did not read (the table refuses and keeps its
// rows beside the file).
#include "engines/shows/SlideShowStore.h"

#include <QObject>

#include <functional>

class QFileSystemWatcher;
class QTimer;

namespace orvane::models {

class ShowsModel : public QObject {
    Q_OBJECT
public:
    using OpenResult = slideshow::SlideShowStore::OpenResult;

    explicit ShowsModel(QObject *parent = nullptr);
    ~ShowsModel() override;

    // Opens the three tables in folder, or starts empty ones where there are
    // none. An unreadable file is set aside (never deleted) and said in the
    // result.
    OpenResult open(const QString &folder, const QString &pictureFile, const QString &audioFile,
                    const QString &headerFile);
    bool isOpen() const { return m_open; }
    // The three tables' files (pictures, audio, headers); empty while closed.
    QStringList fileNames() const;
    // Writes what is pending and closes (the program's close). Throws the
    // table's error when a file cannot be written.
    void close();
    // A restore of the tables: when one of the files is among them, the
    // tables are written and closed first, and read again afterwards (also
    // when the restore failed); the views follow. tablesReplaced says what
    // reading them found (nothing when they were not let go).
    void tablesReplacing(const QStringList &files);
    OpenResult tablesReplaced(const QStringList &files);

    // ---- Reads: empty while the tables are not open.
    QStringList showNames();
    // The shows the tree shows (all, or the one it is narrowed to).
    QList<slideshow::ShowTree> trees();
    bool findHeader(const QString &show, slideshow::ShowHeader *header = nullptr);
    QList<slideshow::ShowFile> picturesOf(const QString &show);
    QList<slideshow::ShowFile> audioOf(const QString &show);
    // The tree's narrowing to one show (empty: every show). A view's choice,
    // not a change of the shows: nothing is announced; a reload keeps it.
    void narrowHeaders(const QString &show);
    QString narrowedTo() const;
    // The store as it stands, for a reader that needs more than the queries
    // above (a package, a video export, a player): reading only.
    void read(const std::function<void(slideshow::SlideShowStore &)> &reader);
    // The store itself, for a reader that keeps it (a player, a test):
    // changes go through the routines below, which announce them.
    slideshow::SlideShowStore &store() { return m_store; }

    // ---- Changes: each is written when made and announced after. The
    // store's errors (a file that cannot be written) pass to the caller; what
    // was changed is announced all the same.
    void saveHeader(const QString &show, const slideshow::ShowSettings &settings);
    void addFile(const QString &show, const QString &path, const QString &time, const QString &effect,
                 const QString &now, qint64 exactMs = -1);
    bool setEffect(int pictureId, const QString &effect);
    bool setTime(int pictureId, const QString &time);
    bool setTimes(const QList<QPair<int, QString>> &times);
    bool setTimesMs(const QList<QPair<int, qint64>> &times);
    bool setMotions(const QList<QPair<int, slideshow::KenBurns>> &motions);
    bool setMotion(int pictureId, const slideshow::KenBurns &kb) { return setMotions({{pictureId, kb}}); }
    void deleteShow(const QString &show);
    bool deleteFile(int id, bool audio);
    void deleteAll();
    void sortPictures(const QString &indexFieldNames);
    void write();
    // A change the routines above do not name (a received package taken
    // in): the writer changes the store and its files; the model announces
    // every show as changed.
    void change(const std::function<void(slideshow::SlideShowStore &)> &writer);
    // Every picture and show icon naming one of the files (the keys) names
    // its replacement instead (a copy put in the trash, its keeper); a show
    // may name a picture twice, so nothing is removed. One write; returns
    // the records changed.
    int replacePaths(const QHash<QString, QString> &replacements);

    // Several changes in a row announced once, when the last batch ends.
    class Batch {
    public:
        explicit Batch(ShowsModel &model) : m_model(model) { ++m_model.m_batchDepth; }
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        ShowsModel &m_model;
    };

    // Changes made while an Origin lives are announced as made by who: a
    // view that made them has shown them already and may skip the news
    // (changeOrigin() during the signal; null for changes of anyone else
    // and for reloads).
    class Origin {
    public:
        Origin(ShowsModel &model, const QObject *who) : m_model(model), m_before(model.m_origin)
        {
            model.m_origin = who;
        }
        ~Origin() { m_model.m_origin = m_before; }
        Origin(const Origin &) = delete;
        Origin &operator=(const Origin &) = delete;

    private:
        ShowsModel &m_model;
        const QObject *m_before;
    };
    const QObject *changeOrigin() const { return m_origin; }

    // Checks the files now (the watcher does it by itself): the tables are
    // read again when another writer replaced one of them.
    void checkForOutsideChange();

signals:
    // Shows were added or deleted (the show choices).
    void showsChanged();
    // A show's settings, pictures or music changed; an empty name: any show
    // may have (every showsChanged comes with one).
    void showChanged(const QString &show);
    // The tables were read again from files another program wrote.
    void reloadedFromOutside();

private:
    // Announces a change of show (empty: any); shows: the list of shows too.
    void announce(const QString &show, bool shows);
    // The show a picture or audio record belongs to (empty when not found).
    QString showOfFile(int id, bool audio);
    QString showOfPictures(const QList<int> &ids);
    void watch();
    void reload();
    // Whether a table's file is one this copy read or wrote. A table started
    // empty (no file at the start) knows no file: a file another program
    // makes there is news to read, and never one to write over.
    void noteKnownFiles();
    void beforeChange();
    bool madeByAnother(int table) const;

    // The three tables in the order of fileNames().
    table::ClientDataSet &tableAt(int i);

    slideshow::SlideShowStore m_store;
    bool m_open = false;
    bool m_letGo = false; // closed for a restore of the tables
    bool m_known[3] = {false, false, false};
    QString m_folder, m_pictureFile, m_audioFile, m_headerFile;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle = nullptr; // a burst of file events is read once
    const QObject *m_origin = nullptr;
    int m_batchDepth = 0;
    bool m_pendingShows = false, m_pendingAny = false;
    QStringList m_pendingNames;
};

} // namespace orvane::models
