/*
 * Plans and performs the copy of files from a device into a library folder. listSource lists the
 * device, joins RAW+JPEG pairs, sorts the list newest first and marks the files known from the
 * ImportStore or from the caller's content lookup; groupByDay cuts that order into days.
 * importItems hands the list to a Run, which copies units (a file or a pair) into locked
 * temporaries while hashing the streamed bytes and gathers them into batches. A second thread
 * flushes each batch, reads it back to compare hashes, renames each copy to a free numbered name
 * and records it in the store. Files are deleted from the device only after all of this has
 * finished.
 */
#include "engines/import/Importer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <xxhash.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <memory>
#include <QCoreApplication>

namespace orvane::import {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString baseName(const QString &name)
{
    const int dot = name.lastIndexOf(u'.');
    // A leading dot counts as part of the name: ".hidden" keeps its whole text, and "a.b.JPG"
    // gives "a.b".
    return dot > 0 ? name.left(dot) : name;
}

QString extensionOf(const QString &name)
{
    const int dot = name.lastIndexOf(u'.');
    // Keeps the dot: "IMG_0001.JPG" gives ".JPG", while a name with no dot or only a leading one
    // gives an empty string.
    return dot > 0 ? name.mid(dot) : QString();
}

// A value put into a path: never a separator, never a name of its own.
QString pathSafe(QString v)
{
    // Each separator, NUL or control character becomes an underscore, so a camera name such as
    // "A/B" stays a single folder level.
    for (QChar &c : v)
        if (c == u'/' || c == u'\\' || c == QChar(0) || c.category() == QChar::Other_Control)
            c = u'_';
    return v;
}

bool isDateFormat(const QString &field)
{
    // Accepts only fields built from the QDateTime format letters y, M, d, H, m and s, with -, _,
    // . or a space between them, such as "yyyy-MM" or "dd.MM"; any other text in braces is an
    // unknown field.
    static const QRegularExpression re(QStringLiteral("^[yMdHms][yMdHms\\-_. ]*$"));
    return re.match(field).hasMatch();
}

// Replaces each {field} of a folder or name template with the item's value and checks the result;
// a null QString with *error set means the template cannot be used. "{date}_{name}" for
// IMG_0001.JPG gives the date's eight digits, an underscore and IMG_0001, without the extension,
// which plannedPath adds.
QString expand(const QString &templ, const Item &item, const QString &deviceName, bool folder, QString *error)
{
    static const QRegularExpression field(QStringLiteral("\\{([^{}]*)\\}"));
    // A file without a time is named by the moment of the import, so date fields are never empty.
    const QDateTime t = item.time.isValid() ? item.time : QDateTime::currentDateTime();
    QString out;
    int last = 0;
    auto it = field.globalMatch(templ);
    while (it.hasNext()) {
        const auto m = it.next();
        // Literal text between fields is copied unchanged; only field values go through pathSafe.
        out += templ.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString f = m.captured(1);
        QString value;
        // {folder} is the last non-empty part of the device folder: "/DCIM/100ABC/" gives
        // "100ABC".
        if (f == QLatin1String("name"))
            value = baseName(item.name);
        else if (f == QLatin1String("date"))
            value = t.toString(QStringLiteral("yyyyMMdd"));
        else if (f == QLatin1String("time"))
            value = t.toString(QStringLiteral("HHmmss"));
        else if (f == QLatin1String("camera"))
            value = deviceName;
        else if (f == QLatin1String("folder"))
            value = item.folder.section(u'/', -1, -1, QString::SectionSkipEmpty);
        else if (isDateFormat(f))
            value = t.toString(f);
        else {
            if (error)
                *error = QCoreApplication::translate("Importer", "unknown field {%1}").arg(f);
            return {};
        }
        out += pathSafe(value);
    }
    out += templ.mid(last);
    // Braces left after the fields were replaced mean an unmatched one, because the pattern only
    // matches a closed pair with no brace inside.
    if (out.contains(u'{') || out.contains(u'}')) {
        if (error)
            *error = QCoreApplication::translate("Importer", "a { without its } or the other way round");
        return {};
    }
    // A name template may not make folders; a folder template may, but only below the destination.
    if (!folder && out.contains(u'/')) {
        if (error)
            *error = QCoreApplication::translate("Importer", "a name cannot hold a /");
        return {};
    }
    if (folder && out.startsWith(u'/')) {
        if (error)
            *error = QCoreApplication::translate("Importer", "the folders are made under the destination: no / at the start");
        return {};
    }
    // Dot parts are refused so that a template cannot climb out of the destination; empty parts
    // from "//" are skipped here and removed later by cleanPath.
    for (const QString &part : out.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            if (error)
                *error = QCoreApplication::translate("Importer", "no . or .. in the folders");
            return {};
        }
    }
    // Only the name must be non-empty; an empty folder result puts the files straight into the
    // destination.
    if (!folder && out.trimmed().isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("Importer", "the name is empty");
        return {};
    }
    return out;
}

// A temporary being written: locked while written so that another run
// leaves it alone.
constexpr char kTempMarker[] = ".orvane-import-";

// Owns a temporary's descriptor and path. Destruction or discard closes and deletes the file,
// while release closes it and forgets the path once the file has been renamed into place. Closing
// the descriptor also drops the flock taken in copyOne.
struct TempFile {
    int fd = -1;
    QString path;
    TempFile() = default;
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    ~TempFile() { discard(); }
    void discard()
    {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
        if (!path.isEmpty()) {
            ::unlink(QFile::encodeName(path).constData());
            path.clear();
        }
    }
    // Keeps the file (renamed elsewhere); closes it.
    void release()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        path.clear();
    }
};

// Loops because write may store fewer bytes than asked. EINTR retries, and a zero-byte write is
// reported as ENOSPC because errno is not set then.
bool writeAll(int fd, const char *data, qint64 size, int *err)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *err = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// XXH3 of a whole open file; 0 on a read error.
quint64 hashOfFd(int fd, qint64 *size)
{
    // thread_local gives the copying thread and the placing thread each their own 1 MiB buffer.
    static thread_local QByteArray buffer;
    buffer.resize(1 << 20);
    XXH3_state_t *state = XXH3_createState();
    XXH3_64bits_reset(state);
    qint64 offset = 0;
    bool ok = true;
    for (;;) {
        // pread with an explicit offset leaves the descriptor's own position untouched.
        const ssize_t n = ::pread(fd, buffer.data(), size_t(buffer.size()), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        XXH3_64bits_update(state, buffer.constData(), size_t(n));
        offset += n;
    }
    const quint64 h = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    *size = offset;
    // 0 is kept for a read error, so a real digest of 0 becomes 1; *size holds the bytes read
    // before any error.
    return ok ? (h ? h : 1) : 0;
}

// A file that cannot be opened gives 0, which never equals a real full hash, so isSame treats it
// as different.
quint64 hashOfPath(const QString &path, qint64 *size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const quint64 h = hashOfFd(fd, size);
    ::close(fd);
    return h;
}

// One file copied into its temporary and checked.
struct Copied {
    TempFile temp;
    quint64 streamedHash = 0; // XXH3 of every byte as the device gave it
    quint64 fullHash = 0;     // the same, read back from the disk
    quint64 contentHash = 0; // the catalogue's hash
    // The bytes received and written; settle requires the copy on the disk to have exactly this
    // length.
    qint64 size = 0;
};

// The name a clash gives: "IMG_0001 (2).JPG".
QString numbered(const QString &path, int n)
{
    // Numbers start at 2: an n of 1 or less gives the plain name, so the first clash of
    // "IMG_0001.JPG" becomes "IMG_0001 (2).JPG" in the same folder.
    if (n <= 1)
        return path;
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    return fi.dir().filePath(baseName(name) + QStringLiteral(" (%1)").arg(n) + extensionOf(name));
}

// Renames without ever replacing a file. EEXIST when the name is taken.
int renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    // RENAME_NOREPLACE makes the check and the rename one step, so a file created at that name in
    // the meantime is never overwritten.
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the kernel or the file system lacks the flag; any other error is
    // final.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link refuses a taken name too.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Nor links (FAT): look, then rename.
    struct stat st;
    // lstat also counts a dangling symlink as a taken name.
    if (::lstat(t.constData(), &st) == 0)
        return EEXIST;
    return ::rename(f.constData(), t.constData()) == 0 ? 0 : errno;
}

// Makes a folder and those above it; the system's error, or 0.
int makeFolders(const QString &folder)
{
    struct stat st;
    const QByteArray path = QFile::encodeName(folder);
    // An existing entry that is not a folder gives ENOTDIR rather than a mkdir error.
    if (::stat(path.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const QString parent = QFileInfo(folder).absolutePath();
    // The recursion stops at the root, whose parent is itself.
    if (parent != folder) {
        if (const int e = makeFolders(parent))
            return e;
    }
    // EEXIST counts as success, since another thread or program may make the folder between the
    // stat and the mkdir.
    if (::mkdir(path.constData(), 0777) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

// Fsyncs the folder itself so that the renames into it are on the disk; a folder that cannot be
// opened is ignored.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// Hashes the size, the first kHashPart bytes and, for larger files, the tail, so two files match
// when their size and both ends match, without reading the middle. Callers start the tail at
// max(kHashPart, size - kHashPart), so the ends never overlap: for a size of 1.5 × kHashPart the
// tail is the last 0.5 × kHashPart. 0 becomes 1 and stays the mark of no hash.
quint64 contentHashOf(qint64 size, const QByteArray &head, const QByteArray &tail)
{
    XXH3_state_t *state = XXH3_createState();
    XXH3_64bits_reset(state);
    XXH3_64bits_update(state, &size, sizeof size);
    XXH3_64bits_update(state, head.constData(), size_t(head.size()));
    if (size > kHashPart)
        XXH3_64bits_update(state, tail.constData(), size_t(tail.size()));
    const quint64 h = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    return h ? h : 1;
}

// Tries a template on a fixed sample item and camera name and returns the error text, which is
// empty when the template works. A null result without an error comes from an empty template and
// is reported as one.
QString checkTemplate(const QString &templ, bool folder)
{
    Item sample;
    sample.folder = QStringLiteral("/DCIM/100CANON");
    sample.name = QStringLiteral("IMG_0001.JPG");
    sample.time = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5));
    QString error;
    if (expand(templ, sample, QStringLiteral("Camera"), folder, &error).isNull() && error.isEmpty())
        error = QCoreApplication::translate("Importer", "the template is empty");
    return error;
}

// Joins the destination folder, the expanded folder template, the expanded name and the item's own
// extension, and cleanPath drops the empty parts: destination "/p", folder "" and name "IMG_0001"
// for "IMG_0001.JPG" give "/p/IMG_0001.JPG".
QString plannedPath(const Item &item, const Destination &destination, const QString &deviceName, QString *error)
{
    const QString folder = expand(destination.folderTemplate, item, deviceName, true, error);
    if (folder.isNull())
        return {};
    const QString name = expand(destination.nameTemplate, item, deviceName, false, error);
    if (name.isNull())
        return {};
    return QDir::cleanPath(destination.folder + u'/' + folder + u'/' + name + extensionOf(item.name));
}

Listing listSource(Source &source, ImportStore *store, const ContentLookup &knownContent,
                   const std::atomic<bool> *cancel)
{
    Listing listing;
    QString error;
    auto listed = source.list(cancel, &error);
    if (!listed) {
        listing.error = error;
        // A failed listing counts as cancelled only when the cancel flag was set.
        listing.cancelled = cancel && cancel->load();
        return listing;
    }
    QList<Item> items = std::move(*listed);

    // RAW+JPEG pairs: the same name in the same folder, one a camera RAW, the
    // other a picture. Both get the earlier time, so they land in one day.
    QHash<QString, QList<int>> byBase;
    // Videos are left out of pairing. The key is the folder plus the lower-case base name, so a
    // RAW and a JPEG whose names differ only in case meet.
    for (int k = 0; k < items.size(); ++k)
        if (!items[k].video)
            byBase[items[k].folder + u'/' + baseName(items[k].name).toLower()] << k;
    for (const QList<int> &group : std::as_const(byBase)) {
        // Only a group of exactly two, one RAW and one not, becomes a pair; three files with one
        // base name all stay single.
        if (group.size() != 2 || items[group[0]].raw == items[group[1]].raw)
            continue;
        Item &a = items[group[0]];
        Item &b = items[group[1]];
        const QDateTime t = !a.time.isValid() ? b.time : !b.time.isValid() ? a.time : std::min(a.time, b.time);
        a.time = b.time = t;
        // pair = 0 only flags the two items; their partner indices are known only after the sort
        // has moved them.
        a.pair = b.pair = 0; // marked; indices set after sorting
    }
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        if (a.time != b.time)
            return a.time > b.time; // newest first; no time last
        if (a.folder != b.folder)
            return a.folder < b.folder;
        const QString ba = baseName(a.name).toLower(), bb = baseName(b.name).toLower();
        if (ba != bb)
            return ba < bb;
        return a.raw < b.raw; // the JPEG before its RAW
    });
    // After sorting, partners share time, folder and base name and so sit next to each other, JPEG
    // first. Each flagged item is reset to -1 and linked only to a flagged neighbour right after
    // it, and then both are skipped.
    for (int k = 0; k < items.size(); ++k) {
        if (items[k].pair < 0)
            continue;
        items[k].pair = -1;
        if (k + 1 < items.size() && items[k + 1].pair >= 0 && items[k + 1].folder == items[k].folder
            && baseName(items[k + 1].name).compare(baseName(items[k].name), Qt::CaseInsensitive) == 0) {
            items[k].pair = k + 1;
            items[k + 1].pair = k;
            ++k;
        }
    }

    const QString device = source.deviceId();
    // Lookups in order: the store by device, folder, name, size and time, then the store by
    // content hash, then the caller's lookup. The first non-empty destination wins.
    for (Item &it : items) {
        if (cancel && cancel->load()) {
            listing.cancelled = true;
            break;
        }
        if (store)
            it.knownAs = store->importedAs(device, it);
        // A negative size skips the content check; so does having neither a store nor a lookup,
        // because no hash would be used.
        if (it.knownAs.isEmpty() && it.size >= 0 && (store || knownContent)) {
            // The same bytes imported from elsewhere (a card reader, another
            // day) or already in the library: the content hash, when the
            // device reads parts of files.
            const auto head = source.readRange(it, 0, std::min(it.size, kHashPart));
            // An empty tail stands for a small file; the optional becomes empty only when reading
            // the tail fails, which skips the hash just like a failed head.
            std::optional<QByteArray> tail = QByteArray();
            if (head && it.size > kHashPart) {
                // For a file of 3 × kHashPart bytes the tail is read from 2 × kHashPart, the same
                // bytes copyOne keeps, so both compute the same hash.
                const qint64 from = std::max(kHashPart, it.size - kHashPart);
                tail = source.readRange(it, from, it.size - from);
            }
            if (head && tail) {
                const quint64 hash = contentHashOf(it.size, *head, *tail);
                if (store)
                    it.knownAs = store->importedContent(hash, it.size);
                if (it.knownAs.isEmpty() && knownContent)
                    it.knownAs = knownContent(hash, it.size);
            }
        }
        it.alreadyImported = !it.knownAs.isEmpty();
    }
    listing.items = std::move(items);
    return listing;
}

// Cuts the list into runs of consecutive items with the same date, each given as its first index
// and its count; items without a time group under a null date. It relies on listSource's
// newest-first order, and an unsorted list would split one day into several groups.
QList<DayGroup> groupByDay(const QList<Item> &items)
{
    QList<DayGroup> groups;
    for (int k = 0; k < items.size(); ++k) {
        const QDate day = items[k].time.isValid() ? items[k].time.date() : QDate();
        if (groups.isEmpty() || groups.last().day != day)
            groups << DayGroup{day, k, 0};
        ++groups.last().count;
    }
    return groups;
}

// Deletes temporaries left by runs that ended without cleaning up, named as copyOne makes them: a
// dot, the target name, the marker and a suffix. O_NOFOLLOW keeps a symlink with such a name from
// being opened.
int removeStaleTemporaries(const QString &folder)
{
    int removed = 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".*") + QLatin1String(kTempMarker) + u'*'},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A live import holds its temporary locked.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

namespace {

// One import. go runs on the caller's thread and copies, and placeBatch runs either on one async
// thread or finally on the caller's. The copying side writes m_result, m_prepared and the
// temporaries, and the placing side writes m_placer and m_placed; they share the progress under
// m_progressLock and hand over whole batches.
class Run {
public:
    Run(Source &source, ImportStore *store, const ImportOptions &o) : m_source(source), m_store(store), m_o(o) {}

    ImportResult go(const QList<Item> &items)
    {
        // What to copy, in units: a file, or a RAW+JPEG pair.
        QList<QList<int>> units;
        QSet<int> taken;
        for (int k = 0; k < items.size(); ++k) {
            if (taken.contains(k))
                continue;
            const Item &it = items[k];
            // With options.all, items known as imported are copied again; otherwise they only
            // count as skipped.
            if (it.alreadyImported && !m_o.all) {
                ++m_result.skipped;
                continue;
            }
            QList<int> unit{k};
            taken.insert(k);
            const int other = it.pair;
            // A partner joins the unit only when the links agree both ways and it is not skipped
            // itself; for a pair with one half imported before, just the other half is copied.
            if (other >= 0 && other < items.size() && !taken.contains(other) && items[other].pair == k
                && (!items[other].alreadyImported || m_o.all)) {
                unit << other;
                taken.insert(other);
            }
            units << unit;
            for (int i : unit) {
                ++m_progress.filesTotal;
                // A negative (unknown) size adds nothing to the byte total.
                m_progress.bytesTotal += std::max<qint64>(0, items[i].size);
            }
        }
        m_clock.start();
        report(true);
        QList<std::pair<int, QString>> verified; // item, final path
        // Units are copied in batches (up to 16 files, 256 MB or 3 s): the
        // disk writes them as they come, one flush of the file system per
        // batch waits for all of them at once (a flush per file costs a
        // journal commit each), then they are read back, checked, named, the
        // names flushed too, and only then remembered as imported.
        // A batch is placed on a second thread while the next one is copied,
        // so that the device and the disk work at the same time; at most one
        // batch waits to be placed.
        std::vector<std::unique_ptr<Fetched>> batch;
        qint64 batchBytes = 0;
        QElapsedTimer batchAge;
        std::future<bool> placing;
        // Waits for the batch on the other thread, if there is one, and gives its result; get
        // leaves the future invalid, so a later call returns true at once.
        auto placed = [&placing] { return !placing.valid() || placing.get(); };
        for (const QList<int> &unit : std::as_const(units)) {
            if (cancelled())
                break;
            auto fetched = std::make_unique<Fetched>();
            // A unit that stopped the import still joins the batch, so its temporaries are deleted
            // along with it; the fatal error it set keeps the last batch from being placed.
            const bool go = fetchUnit(items, unit, *fetched);
            if (batch.empty())
                batchAge.start();
            for (const Copied &c : fetched->copies)
                batchBytes += c.size;
            batch.push_back(std::move(fetched));
            if (!go)
                break;
            // Before a new batch leaves, the previous one must be placed, so at most one batch is
            // ever in flight.
            if (batch.size() >= 16 || batchBytes >= (qint64(256) << 20) || batchAge.elapsed() > 3000) {
                if (!placed())
                    break;
                // The lambda takes the batch by move, so the thread owns it and its temporaries;
                // items and verified are shared by reference, and go touches verified again only
                // after placed() has waited.
                placing = std::async(std::launch::async, [this, &items, &verified, b = std::move(batch)]() mutable {
                    return placeBatch(items, b, verified);
                });
                batch.clear();
                batchBytes = 0;
            }
        }
        // The remaining batch is placed on this thread once the other has finished, unless a fatal
        // error stopped the copying.
        const bool placedAll = placed();
        if (placedAll && m_result.fatal.isEmpty())
            placeBatch(items, batch, verified);
        batch.clear();
        // The placing thread's part of the result.
        m_result.imported = m_placer.imported;
        m_result.bytes = m_placer.bytes;
        m_result.alreadyThere = m_placer.alreadyThere;
        m_result.failed << m_placer.failed;
        m_result.warnings << m_placer.warnings;
        if (m_result.fatal.isEmpty())
            m_result.fatal = m_placer.fatal;
        m_result.cancelled = cancelled();
        report(true);

        // Files are deleted from the device only after a full, uncancelled run with no fatal
        // error, and only those verified on the disk, once their folders have been fsynced so that
        // their names survive a crash.
        if (m_o.deleteAfter && !m_result.cancelled && m_result.fatal.isEmpty()) {
            QSet<QString> folders;
            for (const auto &v : std::as_const(verified))
                folders.insert(QFileInfo(v.second).absolutePath());
            for (const QString &f : std::as_const(folders))
                syncFolder(f);
            for (const auto &v : std::as_const(verified)) {
                const Item &it = items[v.first];
                QString why;
                if (m_source.remove(it, &why))
                    m_result.deleted << it.key();
                else
                    m_result.notDeleted << it.key() + QStringLiteral(": ") + why;
            }
        }
        return m_result;
    }

private:
    bool cancelled() const { return m_o.cancel && m_o.cancel->load(); }

    // The progress is changed by the copying thread (bytes, the file coming)
    // and the placing one (files done), reported by both, one at a time.
    void progressChange(const std::function<void(ImportProgress &)> &change, bool now)
    {
        {
            // The lock is released before report takes it again, because std::mutex is not
            // recursive.
            std::lock_guard lock(m_progressLock);
            change(m_progress);
        }
        report(now);
    }

    // Reports at most once per 100 ms unless now is set. The time left extrapolates the average
    // rate so far: 200 MB done in 10 s out of 800 MB gives 600 × 10 / 200 = 30 s. No estimate is
    // made before half a second and some bytes have passed.
    void report(bool now)
    {
        std::lock_guard lock(m_progressLock);
        if (!m_o.progress)
            return;
        if (!now && m_lastReport.isValid() && m_lastReport.elapsed() < 100)
            return;
        m_lastReport.start();
        const double seconds = m_clock.elapsed() / 1000.0;
        if (m_progress.bytesDone > 0 && seconds > 0.5)
            m_progress.secondsLeft =
                (m_progress.bytesTotal - m_progress.bytesDone) * seconds / double(m_progress.bytesDone);
        m_o.progress(m_progress);
    }

    // The destination folder, made; false (fatal) when it cannot be.
    bool prepareFolder(const QString &folder)
    {
        // Each folder is made and swept of stale temporaries once per run, as recorded in
        // m_prepared; the sweep comes before this run's first copy into the folder.
        if (m_prepared.contains(folder))
            return true;
        const int e = makeFolders(folder);
        if (e != 0) {
            m_result.fatal = QCoreApplication::translate("Importer", "Cannot make the folder %1: %2")
                                 .arg(QDir::toNativeSeparators(folder), systemError(e));
            return false;
        }
        removeStaleTemporaries(folder);
        m_prepared.insert(folder);
        return true;
    }

    enum class Outcome { Ok, FileFailed, Fatal };

    Outcome copyOne(const Item &item, const QString &target, Copied &c)
    {
        const QString folder = QFileInfo(target).absolutePath();
        // The temporary is hidden beside its target in the same folder, so the final rename stays
        // on one file system: for IMG_0001.JPG it is ".IMG_0001.JPG", the marker and six random
        // characters from mkostemp.
        QByteArray templ = QFile::encodeName(folder + QStringLiteral("/.") + QFileInfo(target).fileName()
                                             + QLatin1String(kTempMarker) + QStringLiteral("XXXXXX"));
        c.temp.fd = ::mkostemp(templ.data(), O_CLOEXEC);
        if (c.temp.fd < 0) {
            const int e = errno;
            m_result.fatal = QCoreApplication::translate("Importer", "Cannot write into %1: %2").arg(QDir::toNativeSeparators(folder), systemError(e));
            return Outcome::Fatal;
        }
        // The flock is held until the descriptor closes, which keeps removeStaleTemporaries from
        // deleting the file. mkostemp makes the file with mode 0600, and fchmod then sets 0644
        // narrowed by the process umask.
        c.temp.path = QFile::decodeName(templ);
        ::flock(c.temp.fd, LOCK_EX | LOCK_NB);
        ::fchmod(c.temp.fd, 0644 & ~currentUmask());

        XXH3_state_t *state = XXH3_createState();
        XXH3_64bits_reset(state);
        QByteArray head, tail;
        const qint64 expected = item.size;
        // The tail starts at max(kHashPart, size - kHashPart), as in listSource, so both compute
        // the same content hash; -1 means the file is too small to have a tail.
        const qint64 tailFrom = expected > kHashPart ? std::max(kHashPart, expected - kHashPart) : -1;
        qint64 got = 0;
        int writeError = 0;
        // Called for each chunk the device delivers; returning false stops the read, on cancel or
        // on a write error.
        const ByteSink sink = [&](const char *data, qint64 size) {
            if (cancelled())
                return false;
            if (!writeAll(c.temp.fd, data, size, &writeError))
                return false;
            XXH3_64bits_update(state, data, size_t(size));
            // The catalogue's hash wants the first and last 64 KB.
            if (head.size() < kHashPart)
                head.append(data, std::min<qint64>(size, kHashPart - head.size()));
            // Appends the part of the chunk at or after tailFrom: a chunk that crosses the
            // boundary is cut at tailFrom - got, and later chunks are taken whole.
            if (tailFrom >= 0 && got + size > tailFrom) {
                const qint64 skip = std::max<qint64>(0, tailFrom - got);
                tail.append(data + skip, size - skip);
            }
            got += size;
            // Throttled, because this runs for every chunk.
            progressChange([size](ImportProgress &p) { p.bytesDone += size; }, false);
            return true;
        };
        QString why;
        const bool read = m_source.read(item, sink, m_o.cancel, &why);
        const quint64 streamed = XXH3_64bits_digest(state);
        XXH3_freeState(state);
        // A write error is fatal because the destination itself is failing, while a read error
        // loses only this one file.
        if (writeError) {
            m_result.fatal = QCoreApplication::translate("Importer", "Cannot write into %1: %2")
                                 .arg(QDir::toNativeSeparators(folder), systemError(writeError));
            return Outcome::Fatal;
        }
        if (!read || cancelled()) {
            if (!cancelled())
                m_result.failed << item.key() + QStringLiteral(": ") + why;
            return Outcome::FileFailed;
        }
        // A known size that differs from the bytes received fails the file; a negative (unknown)
        // size is accepted as it is.
        if (expected >= 0 && got != expected) {
            m_result.failed << item.key()
                    + QStringLiteral(": the device gave %1 bytes of %2").arg(got).arg(expected);
            return Outcome::FileFailed;
        }
        // Sets both the access time and the modification time to the item's time, with the
        // milliseconds kept as nanoseconds.
        if (item.time.isValid()) {
            const qint64 ms = item.time.toMSecsSinceEpoch();
            const timespec times[2] = {{time_t(ms / 1000), long(ms % 1000) * 1000000L},
                                       {time_t(ms / 1000), long(ms % 1000) * 1000000L}};
            ::futimens(c.temp.fd, times);
        }
        if (tailFrom < 0)
            tail.clear();
        // Mapped the same way as hashOfFd's result, so the two compare equal for the same bytes.
        c.streamedHash = streamed ? streamed : 1;
        c.contentHash = contentHashOf(got, head, tail);
        c.size = got;
        // The disk starts writing it while the next file comes from the device.
        if (m_o.syncToDisk)
            ::sync_file_range(c.temp.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        return Outcome::Ok;
    }

    // The copy on the disk (flushed with its batch), read back, against the device's bytes.
    Outcome settle(const Item &item, Copied &c)
    {
        qint64 onDisk = 0;
        // hashOfFd reads from offset 0 with pread, so the write position does not matter; a read
        // error gives 0, which never equals the streamed hash, so the file fails.
        const quint64 written = hashOfFd(c.temp.fd, &onDisk);
        if (written != c.streamedHash || onDisk != c.size) {
            m_placer.failed << item.key() + QStringLiteral(": the copy differs from the device's file");
            return Outcome::FileFailed;
        }
        c.fullHash = written;
        return Outcome::Ok;
    }

    // The umask can only be read by setting it, so the old value is put back at once; it is
    // computed once and then cached.
    static mode_t currentUmask()
    {
        static const mode_t mask = [] {
            const mode_t m = ::umask(022);
            ::umask(m);
            return m;
        }();
        return mask;
    }

    // A file or a pair copied into temporaries, waiting for its names.
    struct Fetched {
        QList<int> unit;
        QList<QString> targets;
        std::vector<Copied> copies;
    };

    // Copies a file or a pair into temporaries; false when the import must
    // stop (the unit is then dropped).
    bool fetchUnit(const QList<Item> &items, const QList<int> &unit, Fetched &f)
    {
        // Every target is planned and its folder made before any byte is copied, so a template
        // error stops the import before this unit has a temporary.
        f.unit = unit;
        for (int i : unit) {
            QString error;
            const QString target = plannedPath(items[i], m_o.destination, m_source.displayName(), &error);
            if (target.isEmpty()) {
                m_result.fatal = QCoreApplication::translate("Importer", "The templates do not work: %1").arg(error);
                return false;
            }
            if (!prepareFolder(QFileInfo(target).absolutePath()))
                return false;
            f.targets << target;
        }
        f.copies = std::vector<Copied>(size_t(unit.size()));
        for (int k = 0; k < unit.size(); ++k) {
            const Item &it = items[unit[k]];
            qint64 before = 0;
            // Remembers the bytes done before this file, so that a failure can set the count as if
            // the whole file had been copied, which keeps the total and the estimate consistent.
            progressChange(
                [&](ImportProgress &p) {
                    p.current = it.key();
                    before = p.bytesDone;
                },
                true);
            const Outcome o = copyOne(it, f.targets[k], f.copies[size_t(k)]);
            if (o == Outcome::Fatal)
                return false;
            // A failed file drops only its own temporary: the other half of a pair is still
            // placed.
            if (o != Outcome::Ok) {
                f.copies[size_t(k)].temp.discard();
                progressChange([&](ImportProgress &p) { p.bytesDone = before + std::max<qint64>(0, it.size); }, false);
                // On cancel the unit comes back as fetched, and go's loop stops at its next check.
                if (cancelled())
                    return true;
            }
        }
        return true;
    }

    // Checks the copies of a fetched unit and gives each its final name;
    // false when the import must stop.
    bool placeUnit(const QList<Item> &items, Fetched &f, QList<std::pair<int, QString>> &verified)
    {
        const QList<int> &unit = f.unit;
        const QList<QString> &targets = f.targets;
        std::vector<Copied> &copies = f.copies;
        for (int k = 0; k < unit.size(); ++k) {
            Copied &c = copies[size_t(k)];
            // An empty path means the copy already failed and was discarded.
            if (c.temp.path.isEmpty())
                continue;
            const Outcome o = settle(items[unit[k]], c);
            if (o == Outcome::Fatal)
                return false;
            if (o != Outcome::Ok)
                c.temp.discard();
        }
        // Final names: the first number free for every half of the unit (a
        // name holding the very same bytes counts as free: that file is this
        // one, imported before).
        for (int n = 1; n < 10000; ++n) {
            // Both halves of a pair take the same number, so IMG_0001.JPG and its RAW become
            // "IMG_0001 (2)" together. A dangling symlink counts as taken because exists() follows
            // links. When no number up to 9999 fits, the loop ends and the temporaries go away
            // with the batch.
            bool fits = true;
            for (int k = 0; k < unit.size() && fits; ++k) {
                if (copies[size_t(k)].temp.path.isEmpty())
                    continue;
                const QString name = numbered(targets[k], n);
                QFileInfo existing(name);
                if (!existing.exists() && !existing.isSymLink())
                    continue;
                fits = isSame(name, copies[size_t(k)]);
            }
            if (!fits)
                continue;
            // raced means that a name which looked free was taken at rename time; the halves
            // already placed stay put, and the rest take a higher number.
            bool raced = false;
            for (int k = 0; k < unit.size(); ++k) {
                Copied &c = copies[size_t(k)];
                if (c.temp.path.isEmpty())
                    continue;
                const QString name = numbered(targets[k], n);
                const Item &it = items[unit[k]];
                // When the same bytes already sit at the name, the copy is dropped and the
                // existing file counts as this item's import, adding nothing to imported or bytes.
                if (QFileInfo::exists(name) && isSame(name, c)) {
                    c.temp.discard();
                    ++m_placer.alreadyThere;
                    finish(it, c, name, verified, unit[k], false);
                    continue;
                }
                const int e = renameNoReplace(c.temp.path, name);
                if (e == EEXIST) {
                    raced = true; // another program took the name meanwhile: the next number
                    continue;
                }
                if (e != 0) {
                    m_placer.fatal = QCoreApplication::translate("Importer", "Cannot write %1: %2").arg(QDir::toNativeSeparators(name), systemError(e));
                    return false;
                }
                // The file now lives under its final name, so the temporary must not delete it.
                c.temp.release();
                finish(it, c, name, verified, unit[k], true);
            }
            if (!raced)
                break;
        }
        return true;
    }

    // The size is checked first because it is cheap; then the whole file is read, and both the
    // full hash and the length must match the copy.
    bool isSame(const QString &path, const Copied &c)
    {
        if (QFileInfo(path).size() != c.size)
            return false;
        qint64 size = 0;
        return hashOfPath(path, &size) == c.fullHash && size == c.size;
    }

    // A file in place, to be remembered once its name is on the disk.
    struct Placed {
        int index;
        quint64 contentHash;
        qint64 size;
        QString path;
        bool copied;
    };

    // Only queues the file; placeBatch counts, records and reports it after the second flush, so
    // the store is written only after the rename was flushed.
    void finish(const Item &, const Copied &c, const QString &path, QList<std::pair<int, QString>> &, int index,
                bool copied)
    {
        m_placed.push_back({index, c.contentHash, c.size, path, copied});
    }

    // Flushes the folders' file systems; false (fatal) when the disk refuses.
    bool flushFolders(const QSet<QString> &folders)
    {
        // With syncToDisk off, nothing is flushed and nothing can fail here.
        if (!m_o.syncToDisk)
            return true;
        for (const QString &folder : folders) {
            const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // A folder that cannot be opened is skipped rather than failed.
            if (fd < 0)
                continue;
            // syncfs flushes the whole file system holding the folder, covering every temporary
            // and rename in it with one call, including the writeback that sync_file_range
            // started.
            const int r = ::syncfs(fd);
            const int e = errno;
            ::close(fd);
            if (r != 0) {
                m_placer.fatal = QCoreApplication::translate("Importer", "Cannot write into %1: %2").arg(QDir::toNativeSeparators(folder), systemError(e));
                return false;
            }
        }
        return true;
    }

    bool placeBatch(const QList<Item> &items, std::vector<std::unique_ptr<Fetched>> &batch,
                    QList<std::pair<int, QString>> &verified)
    {
        if (batch.empty())
            return true;
        QSet<QString> folders;
        for (const auto &f : batch)
            for (const QString &t : f->targets)
                folders.insert(QFileInfo(t).absolutePath());
        // The first flush puts the data of every temporary in the batch on the disk before any of
        // them is read back and renamed.
        bool ok = flushFolders(folders);
        for (auto &f : batch) {
            if (!ok)
                break;
            ok = placeUnit(items, *f, verified);
        }
        batch.clear(); // temporaries not placed are removed
        if (ok)
            ok = flushFolders(folders);
        // Every file renamed in this batch is counted and recorded, even when a later unit or the
        // second flush failed.
        for (const Placed &p : m_placed) {
            const Item &item = items[p.index];
            progressChange([](ImportProgress &progress) { ++progress.filesDone; }, false);
            if (p.copied) {
                m_placer.imported << p.path;
                m_placer.bytes += p.size;
            }
            verified << std::make_pair(p.index, p.path);
            if (m_store) {
                QString why;
                // A failed record only adds a warning; the file stays in place and the import goes
                // on.
                if (!m_store->record(m_source.deviceId(), item, p.contentHash, p.path, &why))
                    m_placer.warnings << QCoreApplication::translate("Importer", "%1 is not remembered as imported: %2").arg(item.key(), why);
            }
            if (p.copied && m_o.imported)
                m_o.imported(p.path, item);
        }
        m_placed.clear();
        report(true);
        return ok;
    }

    Source &m_source;
    ImportStore *m_store;
    // A reference: the options must outlive the Run, which they do in importItems.
    const ImportOptions &m_o;
    ImportResult m_result;
    ImportProgress m_progress;
    QElapsedTimer m_clock, m_lastReport;
    QSet<QString> m_prepared;
    std::vector<Placed> m_placed;       // the placing thread's
    ImportResult m_placer;              // what the placing thread found
    std::mutex m_progressLock;
};

} // namespace

// A fresh Run for each call, so no state carries over from one import to the next.
ImportResult importItems(Source &source, const QList<Item> &items, ImportStore *store, const ImportOptions &options)
{
    return Run(source, store, options).go(items);
}

// Builds one line such as "3 files imported (12.5 MB), 2 imported before, 1 failed". The imported
// count always appears, and each other count only when it is not zero or empty.
QString summaryText(const ImportResult &r)
{
    const QLocale locale;
    QStringList parts;
    const QString size = locale.formattedDataSize(r.bytes, 1, QLocale::DataSizeSIFormat);
    parts << (r.imported.size() == 1 ? QCoreApplication::translate("Importer", "%1 file imported (%2)")
                                     : QCoreApplication::translate("Importer", "%1 files imported (%2)"))
                 .arg(QString::number(r.imported.size()), size);
    if (r.alreadyThere)
        parts << QCoreApplication::translate("Importer", "%1 already at their place").arg(r.alreadyThere);
    if (r.skipped)
        parts << QCoreApplication::translate("Importer", "%1 imported before").arg(r.skipped);
    if (!r.failed.isEmpty())
        parts << QCoreApplication::translate("Importer", "%1 failed").arg(r.failed.size());
    if (!r.deleted.isEmpty())
        parts << QCoreApplication::translate("Importer", "%1 deleted from the device").arg(r.deleted.size());
    if (!r.notDeleted.isEmpty())
        parts << QCoreApplication::translate("Importer", "%1 could not be deleted from the device").arg(r.notDeleted.size());
    QString text = parts.join(QStringLiteral(", "));
    if (r.cancelled)
        text += QCoreApplication::translate("Importer", "; cancelled");
    return text;
}

} // namespace orvane::import
