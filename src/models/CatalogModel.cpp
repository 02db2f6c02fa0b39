/*
 * Keeps the photo catalogue behind two single-thread pools: one lane opens it and runs indexing
 * jobs (index, rescan, references, dropped folders, changed files), the other writes marks and
 * tags, so each kind runs in the order asked and never overlaps with itself. open() must come
 * first; its shared future lets every later job wait for the open and skip work when it failed.
 * Results and progress come back to this object's thread through queued calls, which emit the
 * signals. After each index the kept folders are watched, and a burst of folder events ends in one
 * rescan. The settings file's folder choice decides what is kept, indexed or dropped.
 */
#include "models/CatalogModel.h"

#include "engines/core/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace orvane::models {

using namespace orvane::catalog;

CatalogModel::CatalogModel(QObject *parent)
    : QObject(parent), m_indexLane(new QThreadPool(this)), m_marksLane(new QThreadPool(this))
{
    // Each lane runs its jobs one after another, in the order asked.
    m_indexLane->setMaxThreadCount(1);
    m_marksLane->setMaxThreadCount(1);
    // A copy of many files makes a folder report again and again: one
    // rescan once it has been quiet for a second.
    m_settle = new QTimer(this);
    // Restarted by every folder event, so the timeout only fires once the folders have been quiet
    // for 1000 ms; while an index runs it is pushed back rather than stacking a rescan.
    m_settle->setSingleShot(true);
    m_settle->setInterval(1000);
    connect(m_settle, &QTimer::timeout, this, [this] {
        if (indexing())
            m_settle->start(); // after the running index
        else
            rescan();
    });
    // An already-set future holding false: waitUntilOpen(), runMarks and setMarksNow can use
    // m_open before open() is called without blocking or touching an empty future.
    std::promise<bool> none;
    none.set_value(false);
    m_open = none.get_future().share();
}

CatalogModel::~CatalogModel()
{
    // Set before cancelling so jobs still queued on either lane return without touching the
    // catalogue, which is closed only after both lanes are empty.
    m_closing = true;
    cancelIndex();
    m_indexLane->waitForDone();
    m_marksLane->waitForDone();
    m_catalog.close();
}

void CatalogModel::open(const QString &path)
{
    auto promise = std::make_shared<std::promise<bool>>();
    // Replaced before the job is queued, so any index job queued after this call waits for this
    // open, not an earlier one.
    m_open = promise->get_future().share();
    m_indexLane->start([this, path, promise] {
        const OpenResult r = m_catalog.open(path);
        promise->set_value(r.ok);
        // Queued: opened is emitted on this object's thread, not on the worker.
        QMetaObject::invokeMethod(this, [this, r] { emit opened(r); }, Qt::QueuedConnection);
    });
}

bool CatalogModel::waitUntilOpen() { return m_open.get(); }

bool CatalogModel::isOpen() const { return m_catalog.isOpen(); }

void CatalogModel::close()
{
    cancelIndex();
    m_indexLane->waitForDone();
    m_marksLane->waitForDone();
    m_catalog.close();
}

IndexOptions CatalogModel::indexOptions(const CancelFlag &cancel, const std::shared_ptr<std::atomic<bool>> &announced)
{
    IndexOptions o;
    o.cancel = cancel.get();
    auto last = std::make_shared<QElapsedTimer>();
    o.progress = [this, last, announced](const IndexProgress &p) {
        // exchange makes this fire once per job: at the first fingerprint progress the files are
        // in, and runIndex later skips its own catalogueChanged because announced is set.
        if (p.fingerprints && !announced->exchange(true)) {
            // Every file read is in: searches find them while the pictures
            // are read for their fingerprints.
            QMetaObject::invokeMethod(this, [this] { emit catalogueChanged(); }, Qt::QueuedConnection);
        }
        // at most ten a second reach the windows
        if (last->isValid() && last->elapsed() < 100 && p.done != p.total)
            return;
        last->start();
        QMetaObject::invokeMethod(
            this,
            [this, p] {
                if (p.fingerprints)
                    emit fingerprintProgress(p.done, p.total);
                else
                    emit indexProgress(p.done, p.total, p.walked);
            },
            Qt::QueuedConnection);
    };
    return o;
}

void CatalogModel::runIndex(std::function<IndexResult(Catalog &, const IndexOptions &)> job)
{
    // Counted here on the caller's thread, before the job is queued, so the settle timer and
    // rescanOnFocus see a job as running from the moment it is asked.
    ++m_indexJobs;
    const CancelFlag cancel = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard lock(m_jobsMutex);
        m_jobs << cancel;
    }
    m_indexLane->start([this, job, cancel] {
        IndexResult r;
        const auto announced = std::make_shared<std::atomic<bool>>(false);
        // A job cancelled while still queued never runs; one whose catalogue failed to open
        // reports cancelled only when the model is closing, otherwise an empty result.
        if (cancel->load())
            r.cancelled = true;
        else if (!m_closing && m_open.get())
            r = job(m_catalog, indexOptions(cancel, announced));
        else
            r.cancelled = m_closing;
        {
            std::lock_guard lock(m_jobsMutex);
            m_jobs.removeOne(cancel);
        }
        // The folders to watch, found here off the window's thread.
        QStringList watchList;
        if (m_watching && m_catalog.isOpen()) {
            for (const QString &kept : m_catalog.keptFolders()) {
                watchList << kept;
                QDirIterator it(kept, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
                // The cap is checked only while walking subfolders; each kept folder itself is
                // always added.
                while (it.hasNext() && watchList.size() < kMaxWatchedFolders)
                    watchList << it.next();
            }
        }
        // Decremented before the finish is posted, so indexFinished handlers see indexing() false.
        --m_indexJobs;
        QMetaObject::invokeMethod(
            this,
            [this, r, folders = watchList, announced] {
                // Emitted only when rows changed and the fingerprint stage did not already
                // announce them.
                if ((r.added || r.updated || r.moved || r.removed) && !announced->load())
                    emit catalogueChanged();
                if (m_watching)
                    watchFolders(folders);
                emit indexFinished(r);
            },
            Qt::QueuedConnection);
    });
}

void CatalogModel::index(const QStringList &folders)
{
    runIndex([folders](Catalog &c, const IndexOptions &o) { return c.index(folders, o); });
}

void CatalogModel::rescan()
{
    runIndex([](Catalog &c, const IndexOptions &o) { return c.rescan(o); });
}

void CatalogModel::setReferences(const QHash<QString, QStringList> &listsByPath)
{
    runIndex([listsByPath](Catalog &c, const IndexOptions &o) { return c.setReferences(listsByPath, o); });
}

void CatalogModel::dropKeptFolder(const QString &folder)
{
    runIndex([folder](Catalog &c, const IndexOptions &) {
        c.removeKeptFolder(folder);
        IndexResult r;
        // A nonzero count makes runIndex emit catalogueChanged; the actual number of rows is not
        // known here.
        r.removed = 1; // the rows under it went: the views read again
        return r;
    });
}

void CatalogModel::setSettingsFile(const QString &settingsFile, const QString &defaultFolder)
{
    m_settingsFile = settingsFile;
    m_defaultFolder = defaultFolder.isEmpty() ? QString() : QDir::cleanPath(defaultFolder);
}

namespace {

// Skips blank entries and duplicates after cleaning: "/a/b/" and "/a/b" give one "/a/b".
QStringList cleanFolders(const QStringList &folders)
{
    QStringList out;
    for (const QString &f : folders)
        if (!f.trimmed().isEmpty() && !out.contains(QDir::cleanPath(f)))
            out << QDir::cleanPath(f);
    return out;
}

} // namespace

void CatalogModel::keepChosenFolders()
{
    const QStringList inCatalogue = m_catalog.isOpen() ? m_catalog.keptFolders() : QStringList();
    // Indexes the default folder when it exists; otherwise only rescans what the catalogue already
    // keeps, and does nothing for an empty catalogue.
    const auto keepDefault = [&] {
        if (!m_defaultFolder.isEmpty() && QDir(m_defaultFolder).exists())
            index({m_defaultFolder});
        else if (!inCatalogue.isEmpty())
            rescan();
    };
    if (m_settingsFile.isEmpty()) {
        if (inCatalogue.isEmpty())
            keepDefault();
        else
            rescan();
        return;
    }
    const SettingsRead read = ReadProgramSettings(m_settingsFile);
    if (!read.error.isEmpty()) {
        // A settings file that cannot be read is left alone; the catalogue's
        // folders are kept this time.
        if (inCatalogue.isEmpty())
            keepDefault();
        else
            rescan();
        return;
    }
    // The settings' choice wins: catalogue folders not chosen are dropped first, then the chosen
    // ones are indexed on the same lane, after the drops.
    if (read.settings.libraryFoldersChosen) {
        const QStringList chosen = cleanFolders(read.settings.libraryFolders);
        for (const QString &f : inCatalogue)
            if (!chosen.contains(f))
                dropKeptFolder(f);
        if (!chosen.isEmpty())
            index(chosen); // a new catalogue reads them all, an old one what changed
        return;
    }
    // A catalogue holding exactly the default folder is not treated as a choice and falls through
    // to keepDefault.
    if (!inCatalogue.isEmpty() && inCatalogue != QStringList{m_defaultFolder}) {
        // A catalogue made before the choice was kept in the settings: its
        // folders become the choice, so that nobody loses it.
        QString why;
        if (!writeChoice(inCatalogue, &why))
            qWarning("The library's folders cannot be kept in the settings: %s", qPrintable(why));
        rescan();
        return;
    }
    keepDefault();
}

QStringList CatalogModel::chosenFolders()
{
    if (!m_settingsFile.isEmpty()) {
        const SettingsRead read = ReadProgramSettings(m_settingsFile);
        if (read.error.isEmpty() && read.settings.libraryFoldersChosen)
            return cleanFolders(read.settings.libraryFolders);
    }
    return m_catalog.isOpen() ? m_catalog.keptFolders() : QStringList();
}

bool CatalogModel::writeChoice(const QStringList &folders, QString *error)
{
    // Without a settings file there is nothing to write and the call succeeds.
    return m_settingsFile.isEmpty() || WriteLibraryFolders(m_settingsFile, folders, error);
}

bool CatalogModel::addKeptFolder(const QString &folder, QString *error)
{
    const QString clean = QDir::cleanPath(folder);
    QStringList folders = chosenFolders();
    // Only a new folder is written; an already chosen one is still indexed again.
    if (!folders.contains(clean) && !writeChoice(folders << clean, error))
        return false;
    index({clean});
    return true;
}

bool CatalogModel::removeKeptFolder(const QString &folder, QString *error)
{
    const QString clean = QDir::cleanPath(folder);
    QStringList folders = chosenFolders();
    // Written even when the list does not hold it: removing the default
    // folder is a choice too.
    folders.removeAll(clean);
    if (!writeChoice(folders, error))
        return false;
    dropKeptFolder(clean);
    return true;
}

void CatalogModel::cancelIndex()
{
    std::lock_guard lock(m_jobsMutex);
    // Sets every queued and running job's flag; running jobs see it through IndexOptions::cancel.
    for (const CancelFlag &c : m_jobs)
        *c = true;
}

void CatalogModel::runMarks(std::function<MarkResult(Catalog &, const IndexOptions &)> job, bool keywords,
                            MarksDone done)
{
    m_marksLane->start([this, job, keywords, done] {
        // The files are the truth: without a catalogue (none opened, or one
        // that could not be) the marks are still written into the files.
        if (m_closing)
            return;
        // Waits for the open to end whatever its outcome, unlike runIndex which needs it to
        // succeed.
        m_open.wait();
        IndexOptions o;
        o.progress = [this](const IndexProgress &p) {
            QMetaObject::invokeMethod(
                this, [this, p] { emit marksProgress(p.done, p.total); }, Qt::QueuedConnection);
        };
        const MarkResult r = job(m_catalog, o);
        QMetaObject::invokeMethod(
            this,
            [this, r, keywords, done] {
                // done runs before the signals, on this object's thread.
                if (done)
                    done(r);
                if (!r.written.isEmpty()) {
                    emit marksChanged(r.written);
                    if (keywords)
                        emit tagsChanged();
                }
                if (!r.failed.isEmpty())
                    emit marksFailed(r.failed);
            },
            Qt::QueuedConnection);
    });
}

void CatalogModel::setMarks(const QStringList &paths, const MarksChange &change, MarksDone done)
{
    const bool keywords = change.keywords || !change.addKeywords.isEmpty() || !change.removeKeywords.isEmpty();
    runMarks([paths, change](Catalog &c, const IndexOptions &o) { return c.setMarks(paths, change, o); }, keywords,
             std::move(done));
}

MarkResult CatalogModel::setMarksNow(const QStringList &paths, const MarksChange &change)
{
    MarkResult r;
    // get() blocks until a pending open ends; a failed open fails every path with a translated
    // message.
    if (m_closing || !m_open.valid() || !m_open.get()) {
        for (const QString &p : paths)
            r.failed << QCoreApplication::translate("CatalogModel", "%1: the photo catalogue is not open").arg(p);
        return r;
    }
    // Queued changes first: the marks lane runs one job at a time.
    m_marksLane->waitForDone();
    // Runs on the caller's thread; the signals are queued and reach receivers after this returns,
    // while the result goes back at once.
    r = m_catalog.setMarks(paths, change);
    const bool keywords = change.keywords || !change.addKeywords.isEmpty() || !change.removeKeywords.isEmpty();
    QMetaObject::invokeMethod(
        this,
        [this, r, keywords] {
            if (!r.written.isEmpty()) {
                emit marksChanged(r.written);
                if (keywords)
                    emit tagsChanged();
            }
            if (!r.failed.isEmpty())
                emit marksFailed(r.failed);
        },
        Qt::QueuedConnection);
    return r;
}

void CatalogModel::filesChanged(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // Goes through the index lane like any other index, so it waits for the open and for earlier
    // index jobs.
    runIndex([paths](Catalog &c, const IndexOptions &o) { return c.indexFiles(paths, o); });
}

void CatalogModel::renameTag(const QString &from, const QString &to)
{
    runMarks([from, to](Catalog &c, const IndexOptions &o) { return c.renameTag(from, to, o); }, true);
}

void CatalogModel::deleteTag(const QString &tag)
{
    runMarks([tag](Catalog &c, const IndexOptions &o) { return c.deleteTag(tag, o); }, true);
}

void CatalogModel::setWatching(bool on)
{
    m_watching = on;
    if (!on) {
        // Deleting the watcher also drops its connection to the settle timer; stopping the timer
        // cancels a rescan already pending.
        if (m_watcher) {
            delete m_watcher;
            m_watcher = nullptr;
        }
        m_settle->stop();
        return;
    }
    // Watching starts when this rescan ends: runIndex gathers the folders and calls watchFolders.
    rescan(); // finds the folders and watches them when it ends
}

void CatalogModel::watchFolders(const QStringList &folders)
{
    // The watcher is replaced whole rather than updated, so folders no longer kept stop being
    // watched.
    delete m_watcher;
    m_watcher = new QFileSystemWatcher(this);
    if (!folders.isEmpty())
        m_watcher->addPaths(folders);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
}

void CatalogModel::rescanOnFocus()
{
    // Skipped while any index job is queued or running, as that job refreshes the watch list too.
    if (!indexing() && m_catalog.isOpen())
        rescan();
}

// The queries below call the catalogue directly on the caller's thread; they do not go through
// either lane.
SearchResult CatalogModel::find(const Query &query) { return m_catalog.find(query); }

QStringList CatalogModel::search(const Query &query) { return m_catalog.search(query); }

QList<Record> CatalogModel::searchRecords(const Query &query, QString *error)
{
    return m_catalog.searchRecords(query, error);
}

std::optional<Record> CatalogModel::record(const QString &path) { return m_catalog.record(path); }

QList<Record> CatalogModel::records(const QStringList &paths) { return m_catalog.records(paths); }

QList<TagCount> CatalogModel::tags() { return m_catalog.tags(); }

QStringList CatalogModel::keptFolders() { return m_catalog.keptFolders(); }

} // namespace orvane::models
