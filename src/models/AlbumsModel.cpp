#include "models/AlbumsModel.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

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

AlbumsModel::~AlbumsModel() = default;

OrganizerStore::OpenResult AlbumsModel::open(const QString &path)
{
    m_path = path;
    const OrganizerStore::OpenResult opened = m_store.open(path);
    m_treesValid = false;
    watch();
    return opened;
}

QString AlbumsModel::fileName() const { return m_path; }

void AlbumsModel::close()
{
    m_settle->stop();
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_store.close();
    m_treesValid = false;
}

void AlbumsModel::tablesReplacing(const QStringList &files)
{
    if (m_store.isOpen() && files.contains(m_store.table().FileName()))
        close();
}

OrganizerStore::OpenResult AlbumsModel::tablesReplaced(const QStringList &files)
{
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
    emit listsChanged();
    emit entriesChanged();
    emit reloadedFromOutside();
}

void AlbumsModel::announce(bool lists)
{
    m_treesValid = false;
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

QStringList AlbumsModel::albumNames() { return m_store.isOpen() ? m_store.albumNames() : QStringList(); }

QList<AlbumPicture> AlbumsModel::albumPictures(const QString &album, const PictureTest &isPicture)
{
    return m_store.isOpen() ? m_store.albumPictures(album, isPicture) : QList<AlbumPicture>();
}

QList<AlbumHeader> AlbumsModel::albumHeaders()
{
    return m_store.isOpen() ? m_store.albumHeaders() : QList<AlbumHeader>();
}

QStringList AlbumsModel::listEntries(int kind, const QString &list)
{
    return m_store.isOpen() ? m_store.listEntryPaths(kind, list) : QStringList();
}

void AlbumsModel::setIconTest(const PictureTest &canBeIcon)
{
    m_iconTest = canBeIcon;
    m_treesValid = false;
}

OrganizerTrees AlbumsModel::trees()
{
    if (!m_store.isOpen())
        return {};
    if (!m_treesValid) {
        m_trees = m_store.buildTrees(m_iconTest);
        m_treesValid = true;
    }
    return m_trees;
}

bool AlbumsModel::findRecord(int id, RecordView *view) { return m_store.isOpen() && m_store.findRecord(id, view); }

bool AlbumsModel::findByPath(const QString &recordType, const QString &path, RecordView *view)
{
    return m_store.isOpen() && m_store.findByPath(recordType, path, view);
}

bool AlbumsModel::nameInUse(const QString &recordType, const QString &name, const QString &listName, int excludeId)
{
    return m_store.isOpen() && m_store.nameInUse(recordType, name, listName, excludeId);
}

bool AlbumsModel::groupInUse(const QString &group) { return m_store.isOpen() && m_store.groupInUse(group); }

bool AlbumsModel::recordExists(const QString &recordType, const QString &name)
{
    return m_store.isOpen() && m_store.recordExists(recordType, name);
}

bool AlbumsModel::isEmpty() { return !m_store.isOpen() || m_store.table().IsEmpty(); }

AlbumsModel::Ends AlbumsModel::endsByName()
{
    Ends ends;
    if (isEmpty())
        return ends;
    auto &t = m_store.table();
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
    if (m_store.isOpen())
        reader(m_store);
}

// ---------------------------------------------------------------- changes

bool AlbumsModel::addEntry(const QString &entryCode, const QString &path, const QString &listName,
                           const QString &description, const QString &priority, const QString &group,
                           const QString &stamp)
{
    const bool added = m_store.addEntry(entryCode, path, listName, description, priority, group, stamp);
    if (added)
        announce(false);
    return added;
}

OrganizerStore::MoveResult AlbumsModel::moveEntries(const QList<int> &ids, const QString &targetList, int targetKind,
                                                    bool copy)
{
    OrganizerStore::MoveResult result = m_store.moveEntries(ids, targetList, targetKind, copy);
    if (!result.done.isEmpty())
        announce(false);
    return result;
}

bool AlbumsModel::saveRecord(const QString &name, const RecordDetails &details)
{
    const bool updated = m_store.saveRecord(name, details);
    announce(isHeaderRecordType(details.recordType));
    return updated;
}

bool AlbumsModel::updateRecord(int id, const RecordDetails &details)
{
    const bool updated = m_store.updateRecord(id, details);
    if (updated)
        announce(true); // a list's name may have changed
    return updated;
}

int AlbumsModel::renameGroup(const QString &oldName, const QString &newName)
{
    const int moved = m_store.renameGroup(oldName, newName);
    if (moved > 0)
        announce(false);
    return moved;
}

void AlbumsModel::deleteList(const QString &headerCode, const QString &name)
{
    m_store.deleteList(headerCode, name);
    announce(true);
}

bool AlbumsModel::deleteRecord(int id)
{
    RecordView view;
    const bool header = m_store.findRecord(id, &view) && isHeaderRecordType(view.recordType);
    const bool deleted = m_store.deleteRecord(id);
    if (deleted)
        announce(header);
    return deleted;
}

void AlbumsModel::deleteAll()
{
    m_store.deleteAll();
    announce(true);
}

void AlbumsModel::sortBy(const QString &indexFieldNames)
{
    m_store.sortBy(indexFieldNames);
    announce(true); // the album choices follow the table's order
}

void AlbumsModel::change(const std::function<void(OrganizerStore &)> &writer)
{
    if (!m_store.isOpen())
        return;
    writer(m_store);
    announce(true);
}

} // namespace orvane::models
