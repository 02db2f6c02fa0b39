#include "models/ShowsModel.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QFileSystemWatcher>
#include <QTimer>

namespace orvane::models {

namespace {
// The pictures named by a list of (picture ID, value) pairs.
template <typename Value>
QList<int> pictureIds(const QList<QPair<int, Value>> &values)
{
    QList<int> ids;
    for (const auto &v : values)
        ids << v.first;
    return ids;
}
} // namespace

using namespace orvane::slideshow;
using orvane::table::ClientDataSet;

ShowsModel::ShowsModel(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)), m_settle(new QTimer(this))
{
    // A writer that replaces a file atomically makes the folder and the file
    // report several times in a row: one read after they settle.
    m_settle->setSingleShot(true);
    m_settle->setInterval(150);
    connect(m_settle, &QTimer::timeout, this, &ShowsModel::checkForOutsideChange);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
}

ShowsModel::~ShowsModel() = default;

ShowsModel::OpenResult ShowsModel::open(const QString &folder, const QString &pictureFile, const QString &audioFile,
                                        const QString &headerFile)
{
    m_folder = folder;
    m_pictureFile = pictureFile;
    m_audioFile = audioFile;
    m_headerFile = headerFile;
    const OpenResult opened = m_store.open(folder, pictureFile, audioFile, headerFile);
    m_open = true;
    m_letGo = false;
    for (bool &known : m_known)
        known = false;
    noteKnownFiles();
    watch();
    return opened;
}

ClientDataSet &ShowsModel::tableAt(int i)
{
    return i == 0 ? m_store.pictures() : i == 1 ? m_store.audio() : m_store.headers();
}

void ShowsModel::noteKnownFiles()
{
    // Called when the tables were read and after each change of this copy:
    // a file there now was read or written by it.
    for (int i = 0; i < 3; ++i) {
        const ClientDataSet &t = tableAt(i);
        if (!m_known[i] && t.Active() && !t.FileName().isEmpty() && !t.ChangedSinceSaved() &&
            QFileInfo::exists(t.FileName()))
            m_known[i] = true;
    }
}

bool ShowsModel::madeByAnother(int i) const
{
    const ClientDataSet &t = const_cast<ShowsModel *>(this)->tableAt(i);
    if (!t.Active() || t.FileName().isEmpty())
        return false;
    return m_known[i] ? t.FileReplacedByAnother() : QFileInfo::exists(t.FileName());
}

QStringList ShowsModel::fileNames() const
{
    if (!m_open)
        return {};
    const QDir dir(m_folder);
    return {dir.filePath(m_pictureFile), dir.filePath(m_audioFile), dir.filePath(m_headerFile)};
}

void ShowsModel::close()
{
    m_settle->stop();
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    if (!m_open)
        return;
    m_open = false;
    // A table started empty writes its file at the close; a file another
    // program made there meanwhile is left as it is.
    for (int i = 0; i < 3; ++i) {
        ClientDataSet &t = tableAt(i);
        if (!m_known[i] && !t.FileName().isEmpty() && QFileInfo::exists(t.FileName()))
            t.setFileName(QString());
    }
    m_store.close();
}

void ShowsModel::tablesReplacing(const QStringList &files)
{
    for (const QString &f : fileNames()) {
        if (files.contains(f)) {
            m_letGo = true;
            close();
            return;
        }
    }
}

ShowsModel::OpenResult ShowsModel::tablesReplaced(const QStringList &)
{
    if (!m_letGo)
        return {};
    const QString narrowed = m_store.narrowedTo();
    const OpenResult opened = open(m_folder, m_pictureFile, m_audioFile, m_headerFile);
    if (!narrowed.isEmpty() && m_store.findHeader(narrowed, nullptr))
        m_store.narrowHeaders(narrowed);
    const Origin nobody(*this, nullptr);
    announce(QString(), true);
    return opened;
}

void ShowsModel::watch()
{
    // The folder is watched as well as the files: a replaced file is a new
    // inode, which a watch on the old one no longer sees.
    const QString folder = QFileInfo(QDir(m_folder).absolutePath()).absoluteFilePath();
    if (!m_watcher->directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    for (const QString &f : fileNames())
        if (QFileInfo::exists(f) && !m_watcher->files().contains(f))
            m_watcher->addPath(f);
}

void ShowsModel::checkForOutsideChange()
{
    if (!m_open)
        return;
    watch();
    for (int i = 0; i < 3; ++i) {
        if (madeByAnother(i)) {
            reload();
            return;
        }
    }
}

void ShowsModel::reload()
{
    // Every change of this copy was written when it was made, so nothing of
    // its own is lost by reading the files another writer left. A table
    // whose write failed keeps its rows beside its file (the table's rule
    // for a stale file) and is let go without writing.
    for (int i = 0; i < 3; ++i) {
        ClientDataSet *t = &tableAt(i);
        t->setFilter(QString());
        if (!m_known[i])
            t->setFileName(QString()); // started empty: nothing of its own to keep
        try {
            t->Close();
        } catch (const std::exception &) {
            t->setFileName(QString());
            t->Close();
        }
    }
    const QString narrowed = m_store.narrowedTo();
    const Origin nobody(*this, nullptr);
    m_store.open(m_folder, m_pictureFile, m_audioFile, m_headerFile);
    for (bool &known : m_known)
        known = false;
    noteKnownFiles();
    if (!narrowed.isEmpty() && m_store.findHeader(narrowed, nullptr))
        m_store.narrowHeaders(narrowed);
    emit showsChanged();
    emit showChanged(QString());
    emit reloadedFromOutside();
}

void ShowsModel::announce(const QString &show, bool shows)
{
    noteKnownFiles();
    if (m_batchDepth > 0) {
        m_pendingShows = m_pendingShows || shows;
        if (show.isEmpty())
            m_pendingAny = true;
        else if (!m_pendingNames.contains(show))
            m_pendingNames << show;
        return;
    }
    // Its own writes are changes of the files the watcher reports too; the
    // tables know the files they wrote, so the check finds nothing to read.
    if (shows)
        emit showsChanged();
    emit showChanged(show);
}

ShowsModel::Batch::~Batch()
{
    if (--m_model.m_batchDepth > 0)
        return;
    const bool shows = m_model.m_pendingShows;
    const bool any = m_model.m_pendingAny || m_model.m_pendingNames.size() > 1;
    const QStringList names = m_model.m_pendingNames;
    m_model.m_pendingShows = m_model.m_pendingAny = false;
    m_model.m_pendingNames.clear();
    if (!any && names.isEmpty() && !shows)
        return;
    m_model.announce(any || names.isEmpty() ? QString() : names.first(), shows);
}

QString ShowsModel::showOfFile(int id, bool audio)
{
    ClientDataSet &t = audio ? m_store.audio() : m_store.pictures();
    if (!t.Active())
        return {};
    // Reading by row leaves the table's cursor, order and filter as they are.
    const int idField = audio ? int(AudioField::ID) : int(PictureField::ID);
    const int nameField = audio ? int(AudioField::Name) : int(PictureField::Name);
    for (int row = 0; row < t.RecordCount(); ++row)
        if (t.ViewValue(row, idField).toInt() == id)
            return t.ViewValue(row, nameField).toString();
    return {};
}

QString ShowsModel::showOfPictures(const QList<int> &ids)
{
    QString show;
    for (int id : ids) {
        const QString of = showOfFile(id, false);
        if (of.isEmpty())
            continue;
        if (!show.isEmpty() && of != show)
            return {}; // pictures of several shows
        show = of;
    }
    return show;
}

// ---------------------------------------------------------------- reads

QStringList ShowsModel::showNames() { return m_open ? m_store.showNames() : QStringList(); }

QList<ShowTree> ShowsModel::trees() { return m_open ? m_store.trees() : QList<ShowTree>(); }

bool ShowsModel::findHeader(const QString &show, ShowHeader *header)
{
    return m_open && m_store.findHeader(show, header);
}

QList<ShowFile> ShowsModel::picturesOf(const QString &show)
{
    return m_open ? m_store.picturesOf(show) : QList<ShowFile>();
}

QList<ShowFile> ShowsModel::audioOf(const QString &show) { return m_open ? m_store.audioOf(show) : QList<ShowFile>(); }

void ShowsModel::narrowHeaders(const QString &show)
{
    if (m_open)
        m_store.narrowHeaders(show);
}

QString ShowsModel::narrowedTo() const { return m_store.narrowedTo(); }

void ShowsModel::read(const std::function<void(SlideShowStore &)> &reader)
{
    if (m_open)
        reader(m_store);
}

// ---------------------------------------------------------------- changes

void ShowsModel::beforeChange()
{
    // A file another writer left since the watcher last looked is read
    // first, so the change lands on it rather than being refused (or, for a
    // table this copy started empty, written over it).
    checkForOutsideChange();
}

namespace {

// Announces when it goes out of scope, also when the store throws halfway:
// what was changed before the error is in the tables and must be shown.
struct AnnounceAtEnd {
    std::function<void()> announce;
    ~AnnounceAtEnd() { announce(); }
};

} // namespace

void ShowsModel::saveHeader(const QString &show, const ShowSettings &settings)
{
    if (!m_open)
        return;
    beforeChange();
    const bool isNew = !m_store.findHeader(show, nullptr);
    const AnnounceAtEnd at{[&] { announce(show, isNew); }};
    m_store.saveHeader(show, settings);
}

void ShowsModel::addFile(const QString &show, const QString &path, const QString &time, const QString &effect,
                         const QString &now, qint64 exactMs)
{
    if (!m_open)
        return;
    beforeChange();
    const AnnounceAtEnd at{[&] { announce(show, false); }};
    m_store.addFile(show, path, time, effect, now, exactMs);
}

bool ShowsModel::setEffect(int pictureId, const QString &effect)
{
    if (!m_open)
        return false;
    beforeChange();
    const bool set = m_store.setEffect(pictureId, effect);
    if (set)
        announce(showOfFile(pictureId, false), false);
    return set;
}

bool ShowsModel::setTime(int pictureId, const QString &time)
{
    if (!m_open)
        return false;
    beforeChange();
    const bool set = m_store.setTime(pictureId, time);
    if (set)
        announce(showOfFile(pictureId, false), false);
    return set;
}

bool ShowsModel::setTimes(const QList<QPair<int, QString>> &times)
{
    if (!m_open)
        return false;
    beforeChange();
    const AnnounceAtEnd at{[&] { announce(showOfPictures(pictureIds(times)), false); }};
    return m_store.setTimes(times);
}

bool ShowsModel::setTimesMs(const QList<QPair<int, qint64>> &times)
{
    if (!m_open)
        return false;
    beforeChange();
    const AnnounceAtEnd at{[&] { announce(showOfPictures(pictureIds(times)), false); }};
    return m_store.setTimesMs(times);
}

bool ShowsModel::setMotions(const QList<QPair<int, KenBurns>> &motions)
{
    if (!m_open)
        return false;
    beforeChange();
    const AnnounceAtEnd at{[&] { announce(showOfPictures(pictureIds(motions)), false); }};
    return m_store.setMotions(motions);
}

void ShowsModel::deleteShow(const QString &show)
{
    if (!m_open)
        return;
    beforeChange();
    const AnnounceAtEnd at{[&] { announce(show, true); }};
    m_store.deleteShow(show);
}

bool ShowsModel::deleteFile(int id, bool audio)
{
    if (!m_open)
        return false;
    beforeChange();
    const QString show = showOfFile(id, audio);
    const bool deleted = m_store.deleteFile(id, audio);
    if (deleted)
        announce(show, false);
    return deleted;
}

void ShowsModel::deleteAll()
{
    if (!m_open)
        return;
    beforeChange();
    const AnnounceAtEnd at{[&] { announce(QString(), true); }};
    m_store.deleteAll();
}

void ShowsModel::sortPictures(const QString &indexFieldNames)
{
    if (!m_open)
        return;
    beforeChange();
    m_store.sortPictures(indexFieldNames);
    announce(QString(), false); // every show's pictures in the new order
}

void ShowsModel::write()
{
    if (!m_open)
        return;
    beforeChange();
    m_store.write();
}

int ShowsModel::replacePaths(const QHash<QString, QString> &replacements)
{
    if (!m_open || replacements.isEmpty())
        return 0;
    beforeChange();
    QSet<QString> shows;
    int changed = 0;
    {
        const AnnounceAtEnd at{[&] {
            for (const QString &show : shows)
                announce(show, false);
        }};
        auto replaceIn = [&](table::ClientDataSet &t, int pathField, int nameField) {
            const QString order = t.IndexFieldNames(), filter = t.Filter();
            t.setFilter(QString());
            t.setIndexFieldNames(QStringLiteral("ID"));
            QList<QPair<int, QString>> ids;
            for (int row = 0; row < t.RecordCount(); ++row) {
                const auto it = replacements.constFind(QDir::cleanPath(t.ViewValue(row, pathField).toString()));
                if (it != replacements.constEnd())
                    ids.append({t.ViewValue(row, 0).toInt(), it.value()});
            }
            for (const auto &[id, path] : ids) {
                if (!t.Locate(QStringLiteral("ID"), {id}))
                    continue;
                shows.insert(t.Value(nameField).toString());
                t.Edit();
                t.setValue(pathField, path);
                t.Post();
                ++changed;
            }
            t.setIndexFieldNames(order);
            t.setFilter(filter);
        };
        replaceIn(m_store.pictures(), slideshow::PictureField::Path, slideshow::PictureField::Name);
        replaceIn(m_store.headers(), slideshow::HeaderField::IconPath, slideshow::HeaderField::Name);
        if (changed > 0)
            m_store.write();
    }
    return changed;
}

void ShowsModel::change(const std::function<void(SlideShowStore &)> &writer)
{
    if (!m_open)
        return;
    beforeChange();
    const AnnounceAtEnd at{[&] { announce(QString(), true); }};
    writer(m_store);
}

} // namespace orvane::models
