#include "engines/files/StaleTemporaries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>

namespace orvane {

namespace {

// Long enough for any write of the program's files between the creation of
// its temporary and the rename; short enough that a crash is cleaned up at
// the next start but one.
constexpr qint64 kInFlightMs = 60 * 1000;

struct Folder {
    const char *name; // "" for the root folder
    QStringList suffixes;
};

bool ownedName(const QString &target, const QStringList &suffixes)
{
    for (const QString &s : suffixes)
        if (target.size() > s.size() && target.endsWith(s, Qt::CaseInsensitive))
            return true;
    return false;
}

// Paths this and other processes hold open, read from /proc (Linux; elsewhere
// empty, and the age rule alone keeps files of live writes).
QSet<QString> openFiles()
{
    QSet<QString> open;
#ifdef Q_OS_LINUX
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.isEmpty() || !pid.front().isDigit())
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = fd.symLinkTarget();
            if (!target.isEmpty())
                open.insert(target);
        }
    }
#endif
    return open;
}

// True when the lock file belongs to a live process; a lock of a dead
// process is removed by QLockFile itself.
bool liveLock(const QString &lockPath, bool *removed)
{
    *removed = false;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0); // stale only when its process is gone, not by age
    qint64 pid = 0;
    QString host, app;
    const bool readable = lock.getLockInfo(&pid, &host, &app);
    if (lock.tryLock(0)) {
        lock.unlock(); // removes the file
        *removed = true;
        return false;
    }
    if (lock.error() != QLockFile::LockFailedError)
        return true; // no permission: not ours to judge
    // A lock file that names no process cannot be judged by its process;
    // it is an old one when it has not changed in a while.
    if (!readable) {
        const qint64 age = QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime());
        return age < kInFlightMs;
    }
    return true;
}

} // namespace

QString TemporaryTarget(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(.+?)(?:\\.[A-Za-z0-9]{6}(?:\\.[A-Za-z0-9]{6}|\\.tmp|\\.lock)?|\\.lock|\\.[0-9a-f]{1,16}\\.part)$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch())
        return {};
    // A word of one case ("Settings.ini.backup") is a name a person gave;
    // the random part of a temporary name mixes cases and digits (almost
    // always: the few that do not are left, as a user's file would be).
    static const QRegularExpression word(QStringLiteral("\\.([a-z]{6}|[A-Z]{6})(\\.|$)"));
    const QString rest = fileName.mid(m.capturedLength(1));
    if (word.match(rest).hasMatch())
        return {};
    return m.captured(1);
}

TemporarySweep RemoveStaleTemporaries(const QString &rootFolder)
{
    TemporarySweep sweep;
    const QStringList tables = {QStringLiteral(".cds")};
    // What the program writes through temporaries beside the target: saved
    // and converted pictures, undo steps, exported slide-show videos, the
    // transfer packages.
    const QStringList pictures = {".jpg", ".jpeg", ".jpe", ".png", ".bmp", ".gif", ".tif", ".tiff", ".webp",
                                  ".avif", ".heic", ".heif", ".jxl", ".jp2", ".j2k", ".jxr", ".wdp", ".hdp",
                                  ".tga", ".ppm", ".pgm", ".pbm", ".pcx", ".ico", ".psd"};
    const QStringList videos = {".mp4", ".webm", ".mkv"};
    const QStringList packages = {".zip"};
    const Folder folders[] = {
        {"", QStringList{".ini", ".cds", ".txt", ".pem"} + pictures + videos},
        {"Styles", {".Style"}},
        {"Bmps", {".bmp", ".png", ".ico", ".svg"}},
        {"Favorites", tables + pictures + videos},
        {"SlideShow", tables + pictures + videos},
        {"Pictures", tables + pictures + videos + packages},
        {"Temp", pictures},
    };
    struct Candidate {
        QString path;
        bool lock;
    };
    QList<Candidate> candidates;
    for (const Folder &f : folders) {
        // Only names that go on past a suffix of the folder's kind are read
        // ("x.cds.Ab3dE9"): a folder of thousands of pictures costs no more
        // than its directory listing at start.
        QStringList patterns;
        for (const QString &suffix : f.suffixes)
            patterns << "*" + suffix + ".*";
        const QDir dir(f.name[0] ? QDir(rootFolder).filePath(QString::fromLatin1(f.name)) : rootFolder);
        for (const QFileInfo &info : dir.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
            if (info.isSymLink())
                continue; // never follow a link out of the program's folders
            const QString name = info.fileName();
            const QString target = TemporaryTarget(name);
            // The name must continue a file name of the folder's kind, and
            // the temporary must not be such a file itself ("a.ini.lock.ini").
            if (target.isEmpty() || !ownedName(target, f.suffixes))
                continue;
            candidates.append({info.absoluteFilePath(), name.endsWith(QLatin1String(".lock"))});
        }
    }
    if (candidates.isEmpty())
        return sweep;
    // Locks first: a temporary whose lock lives is being written.
    QSet<QString> liveLocks;
    for (const Candidate &c : candidates) {
        if (!c.lock)
            continue;
        bool removed = false;
        if (liveLock(c.path, &removed)) {
            liveLocks.insert(c.path);
            sweep.kept << c.path;
        } else if (removed || QFile::remove(c.path)) {
            sweep.removed << c.path;
        }
    }
    const QSet<QString> open = openFiles();
    const QDateTime now = QDateTime::currentDateTime();
    for (const Candidate &c : candidates) {
        if (c.lock)
            continue;
        const QFileInfo info(c.path);
        const bool inUse = liveLocks.contains(c.path + QStringLiteral(".lock")) ||
                           open.contains(info.canonicalFilePath()) ||
                           qAbs(info.lastModified().msecsTo(now)) < kInFlightMs;
        if (inUse)
            sweep.kept << c.path;
        else if (QFile::remove(c.path))
            sweep.removed << c.path;
    }
    return sweep;
}

} // namespace orvane
