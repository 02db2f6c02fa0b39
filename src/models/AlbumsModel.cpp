#include "models/AlbumsModel.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace orvane::models {

using namespace orvane::organizer;

AlbumsModel::AlbumsModel(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)), m_settle(new QTimer(this))
{
    // A writer that replaces the file atomically makes the folder and the
    // file report several times in a row: one read after they settle.
    m_settle->setSingleShot(true);
    m_settle->setInterval(150);
    connect(m_settle, &QTimer::timeout, this, &AlbumsModel::checkForOutsideChange);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
}

AlbumsModel::~AlbumsModel()
{
    // The worker writes into the store: it ends before the store does.
    if (m_loading.isValid())
        m_loading.waitForFinished();
}

OrganizerStore::OpenResult AlbumsModel::open(const QString &path)
{
    ready();
    m_path = path;
    const OrganizerStore::OpenResult result = m_store.open(path);
    opened();
    return result;
}

void AlbumsModel::openLater(const QString &path, OpenDone done)
{
    ready();
    m_path = path;
    m_loadingDone = std::move(done);
    m_readPending = true;
}

void AlbumsModel::startReading()
{
    if (!m_readPending)
        return;
    m_readPending = false;
    openInBackground(m_path, std::exchange(m_loadingDone, {}));
}

void AlbumsModel::openInBackground(const QString &path, OpenDone done)
{
    ready();
    m_path = path;
    m_loadingDone = std::move(done);
    // Until ready() takes the result, only the worker touches the store.
    OrganizerStore *store = &m_store;
    m_loading = QtConcurrent::run([store, path] { return store->open(path); });
    // Nobody may ask before the read ends: the watch starts then all the same.
    auto *ended = new QFutureWatcher<OrganizerStore::OpenResult>(this);
    connect(ended, &QFutureWatcherBase::finished, this, [this, ended] {
        ended->deleteLater();
        ready();
    });
    ended->setFuture(m_loading);
}

OrganizerStore &AlbumsModel::ready()
{
    if (m_readPending) {
        // Asked before the worker was started: read here, now.
        m_readPending = false;
        const OrganizerStore::OpenResult result = m_store.open(m_path);
        opened();
        if (OpenDone done = std::exchange(m_loadingDone, {}))
            QTimer::singleShot(0, this, [done, result] { done(result); });
        return m_store;
    }
    if (!m_loading.isValid())
        return m_store;
    const OrganizerStore::OpenResult result = m_loading.result();
    m_loading = {};
    opened();
    if (OpenDone done = std::exchange(m_loadingDone, {}))
        // Not inside the read that waited: done may show a message.
        QTimer::singleShot(0, this, [done, result] { done(result); });
    return m_store;
}

void AlbumsModel::opened()
{
    m_treesValid = false;
    m_albumNamesValid = false;
    watch();
}

QString AlbumsModel::fileName() const { return m_path; }

void AlbumsModel::close()
{
    ready();
    m_settle->stop();
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_store.close();
    m_treesValid = false;
    m_albumNamesValid = false;
}

void AlbumsModel::tablesReplacing(const QStringList &files)
{
    ready();
    if (m_store.isOpen() && files.contains(m_store.table().FileName()))
        close();
}

OrganizerStore::OpenResult AlbumsModel::tablesReplaced(const QStringList &files)
{
    ready();
    if (m_store.isOpen() || m_path.isEmpty() || !files.contains(m_path))
        return {};
    const OrganizerStore::OpenResult opened = open(m_path);
    announce(true);
    return opened;
}

void AlbumsModel::watch()
{
    // The folder is watched as well as the file: a replaced file is a new
    // inode, which a watch on the old one no longer sees.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    if (QFileInfo::exists(m_path) && !m_watcher->files().contains(m_path))
        m_watcher->addPath(m_path);
}

void AlbumsModel::checkForOutsideChange()
{
    ready();
    if (!m_store.isOpen())
        return;
    watch();
    if (m_store.table().FileReplacedByAnother())
        reload();
}

void AlbumsModel::reload()
{
    // What this copy changed was written when it was made, so nothing of
    // its own is lost by reading the file another writer left.
    auto &t = m_store.table();
    const QString order = t.IndexFieldNames();
    try {
        t.Close();
    } catch (const std::exception &) {
        // Unwritten rows of this copy stay beside the file (the table's
        // rule for a stale file); the file on disk is what is read.
    }
    m_store.open(m_path);
    if (!order.isEmpty() && m_store.isOpen())
        t.setIndexFieldNames(order);
    m_treesValid = false;
    m_albumNamesValid = false;
    emit listsChanged();
    emit entriesChanged();
    emit reloadedFromOutside();
}

void AlbumsModel::announce(bool lists)
{
    m_treesValid = false;
    m_albumNamesValid = false;
    // Its own write is a change of the file the watcher reports too; the
    // table knows the file it wrote, so the check finds nothing to read.
    if (m_batchDepth > 0) {
        m_pendingLists = m_pendingLists || lists;
        m_pendingEntries = true;
        return;
    }
    if (lists)
        emit listsChanged();
    emit entriesChanged();
}

AlbumsModel::Batch::~Batch()
{
    if (--m_model.m_batchDepth > 0 || !m_model.m_pendingEntries)
        return;
    const bool lists = m_model.m_pendingLists;
    m_model.m_pendingLists = m_model.m_pendingEntries = false;
    m_model.announce(lists);
}

// ---------------------------------------------------------------- reads

QStringList AlbumsModel::albumNames()
{
    if (!ready().isOpen())
        return {};
    if (!m_albumNamesValid) {
        m_albumNames = ready().albumNames();
        m_albumNamesValid = true;
    }
    return m_albumNames;
}

QList<AlbumPicture> AlbumsModel::albumPictures(const QString &album, const PictureTest &isPicture)
{
    return ready().isOpen() ? ready().albumPictures(album, isPicture) : QList<AlbumPicture>();
}

QList<AlbumHeader> AlbumsModel::albumHeaders()
{
    return ready().isOpen() ? ready().albumHeaders() : QList<AlbumHeader>();
}

QStringList AlbumsModel::listEntries(int kind, const QString &list)
{
    return ready().isOpen() ? ready().listEntryPaths(kind, list) : QStringList();
}

void AlbumsModel::setIconTest(const PictureTest &canBeIcon)
{
    m_iconTest = canBeIcon;
    m_treesValid = false;
}

OrganizerTrees AlbumsModel::trees()
{
    if (!ready().isOpen())
        return {};
    if (!m_treesValid) {
        m_trees = ready().buildTrees(m_iconTest);
        m_treesValid = true;
    }
    return m_trees;
}

bool AlbumsModel::findRecord(int id, RecordView *view) { return ready().isOpen() && ready().findRecord(id, view); }

bool AlbumsModel::findByPath(const QString &recordType, const QString &path, RecordView *view)
{
    return ready().isOpen() && ready().findByPath(recordType, path, view);
}

bool AlbumsModel::nameInUse(const QString &recordType, const QString &name, const QString &listName, int excludeId)
{
    return ready().isOpen() && ready().nameInUse(recordType, name, listName, excludeId);
}

bool AlbumsModel::groupInUse(const QString &group) { return ready().isOpen() && ready().groupInUse(group); }

bool AlbumsModel::recordExists(const QString &recordType, const QString &name)
{
    return ready().isOpen() && ready().recordExists(recordType, name);
}

bool AlbumsModel::isEmpty() { return !ready().isOpen() || ready().table().IsEmpty(); }

AlbumsModel::Ends AlbumsModel::endsByName()
{
    Ends ends;
    if (isEmpty())
        return ends;
    auto &t = ready().table();
    const QString order = t.IndexFieldNames();
    t.setIndexFieldNames("Name");
    t.First();
    ends.firstType = t.Value(colRecordType).toString();
    ends.firstPath = t.Value(colPath).toString();
    t.Last();
    ends.lastType = t.Value(colRecordType).toString();
    ends.lastPath = t.Value(colPath).toString();
    t.setIndexFieldNames(order.isEmpty() ? QStringLiteral("Name") : order);
    t.First();
    return ends;
}

void AlbumsModel::read(const std::function<void(OrganizerStore &)> &reader)
{
    if (ready().isOpen())
        reader(m_store);
}

// ---------------------------------------------------------------- changes

bool AlbumsModel::addEntry(const QString &entryCode, const QString &path, const QString &listName,
                           const QString &description, const QString &priority, const QString &group,
                           const QString &stamp)
{
    const bool added = ready().addEntry(entryCode, path, listName, description, priority, group, stamp);
    if (added)
        announce(false);
    return added;
}

OrganizerStore::MoveResult AlbumsModel::moveEntries(const QList<int> &ids, const QString &targetList, int targetKind,
                                                    bool copy)
{
    OrganizerStore::MoveResult result = ready().moveEntries(ids, targetList, targetKind, copy);
    if (!result.done.isEmpty())
        announce(false);
    return result;
}

bool AlbumsModel::saveRecord(const QString &name, const RecordDetails &details)
{
    const bool updated = ready().saveRecord(name, details);
    announce(isHeaderRecordType(details.recordType));
    return updated;
}

bool AlbumsModel::updateRecord(int id, const RecordDetails &details)
{
    const bool updated = ready().updateRecord(id, details);
    if (updated)
        announce(true); // a list's name may have changed
    return updated;
}

int AlbumsModel::renameGroup(const QString &oldName, const QString &newName)
{
    const int moved = ready().renameGroup(oldName, newName);
    if (moved > 0)
        announce(false);
    return moved;
}

void AlbumsModel::deleteList(const QString &headerCode, const QString &name)
{
    ready().deleteList(headerCode, name);
    announce(true);
}

bool AlbumsModel::deleteRecord(int id)
{
    RecordView view;
    const bool header = ready().findRecord(id, &view) && isHeaderRecordType(view.recordType);
    const bool deleted = ready().deleteRecord(id);
    if (deleted)
        announce(header);
    return deleted;
}

void AlbumsModel::deleteAll()
{
    ready().deleteAll();
    announce(true);
}

void AlbumsModel::sortBy(const QString &indexFieldNames)
{
    ready().sortBy(indexFieldNames);
    announce(true); // the album choices follow the table's order
}

int AlbumsModel::replacePaths(const QHash<QString, QString> &replacements)
{
    OrganizerStore &store = ready();
    if (!store.isOpen() || replacements.isEmpty())
        return 0;
    checkForOutsideChange();
    table::ClientDataSet &t = store.table();
    const QString order = t.IndexFieldNames(), filter = t.Filter();
    t.setFilter(QString());
    t.setIndexFieldNames(QStringLiteral("ID"));
    // The records first, then the changes: a change of Path moves a record
    // in any order that has Path.
    struct Change {
        int id;
        QString code, list, path;
    };
    QList<Change> changes;
    QSet<QString> listed; // "code\nlist\npath" of every entry
    for (int row = 0; row < t.RecordCount(); ++row) {
        const QString code = t.ViewValue(row, organizer::colRecordType).toString();
        const QString list = t.ViewValue(row, organizer::colLinkName).toString();
        const QString path = t.ViewValue(row, organizer::colPath).toString();
        listed.insert(code + u'\n' + list + u'\n' + QDir::cleanPath(path));
        const auto it = replacements.constFind(QDir::cleanPath(path));
        if (it != replacements.constEnd())
            changes.append({t.ViewValue(row, organizer::colID).toInt(), code, list, it.value()});
    }
    int changed = 0;
    for (const Change &c : changes) {
        if (!t.Locate(QStringLiteral("ID"), {c.id}))
            continue;
        const bool entry = !organizer::isHeaderRecordType(c.code);
        const QString key = c.code + u'\n' + c.list + u'\n' + QDir::cleanPath(c.path);
        if (entry && listed.contains(key)) {
            t.Delete(); // the list has the keeper already
        } else {
            const QString oldName = QFileInfo(t.Value(organizer::colPath).toString()).fileName();
            t.Edit();
            t.setValue(organizer::colPath, c.path);
            // An entry named after its file takes the new file's name.
            if (entry && t.Value(organizer::colName).toString() == oldName)
                t.setValue(organizer::colName, QFileInfo(c.path).fileName());
            if (entry && t.Value(organizer::colSearchWord).toString() == oldName)
                t.setValue(organizer::colSearchWord, QFileInfo(c.path).fileName());
            t.Post();
            if (entry)
                listed.insert(key);
        }
        ++changed;
    }
    t.setIndexFieldNames(order);
    t.setFilter(filter);
    if (changed > 0) {
        store.write();
        announce(true);
    }
    return changed;
}

void AlbumsModel::change(const std::function<void(OrganizerStore &)> &writer)
{
    if (!ready().isOpen())
        return;
    writer(m_store);
    announce(true);
}

} // namespace orvane::models
