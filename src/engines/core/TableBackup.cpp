/*
 * Lists the backed-up tables and does the file work of backup and restore. AtomicFile writes into
 * a QTemporaryFile beside the target and renames it over the target only in commit;
 * CopyFileAtomically uses one for a single copy. A restore takes two calls: PlanRestore loads each
 * copy found as a ClientDataSet and checks its fields against the table it would replace, then
 * ReplaceFromCopies writes every planned copy into its own temporary file before any rename. Field
 * checks compare types exactly and names without regard to case.
 */
#include "engines/core/TableBackup.h"

#include "engines/core/OptionsLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using orvane::table::ClientDataSet;
using orvane::table::FieldDef;
using orvane::table::FileFormatError;
using orvane::table::TableError;

namespace orvane {

QList<BackupEntry> BackupEntries(const QString &organizerFile, const QString &slideShowFile,
                                 const QString &slideShowAudioFile, const QString &slideShowHeaderFile)
{
    // The options and mail entries live in the root folder and are skipped on restore without a
    // target; the mail table is kept owner-only and accepts copies that agree on its first 12 base
    // fields.
    return {
        {QStringLiteral("Favorites"), organizerFile, organizerFile, false},
        {QStringLiteral("SlideShow"), slideShowFile, slideShowFile, false},
        {QStringLiteral("SlideShow"), slideShowAudioFile, slideShowAudioFile, false},
        {QStringLiteral("SlideShow"), slideShowHeaderFile, slideShowHeaderFile, false},
        {QString(), QString::fromLatin1(kOptionsFileName), QStringLiteral("Options.CDS"), true},
        {QString(), QStringLiteral("EMailCfg.cds"), QStringLiteral("EMailCfg.CDS"), true, true, 12},
    };
}

QString TableFilePath(const QString &root, const QString &delim, const BackupEntry &entry)
{
    // Root "/r", delim "/" and folder "SlideShow" give "/r/SlideShow/" followed by the file name.
    return entry.folder.isEmpty() ? root + delim + entry.fileName : root + delim + entry.folder + delim + entry.fileName;
}

QString BackupCopyPath(const QString &folder, const QString &delim, const BackupEntry &entry)
{
    return folder + delim + entry.copyName;
}

namespace {

bool sameFields(const QList<FieldDef> &a, const QList<FieldDef> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].type != b[i].type || a[i].name.compare(b[i].name, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// Loads the file into a table without a file name, so nothing is ever
// written back. Returns an empty text, or why the file is not a table.
QString loadTable(const QString &path, ClientDataSet &t)
{
    // A missing path or a folder is rejected before loading.
    if (!QFileInfo(path).isFile())
        return QCoreApplication::translate("TableBackup", "the file does not exist");
    try {
        t.LoadFromFile(path);
    } catch (const FileFormatError &e) {
        return e.reason();
    } catch (const TableError &e) {
        return e.message();
    }
    return {};
}

// Fields of a copy and of the table it replaces agree: exactly, or, for a
// table that grows at the end, on the fields both have.
bool compatibleFields(const QList<FieldDef> &copy, const QList<FieldDef> &table, int baseFields)
{
    if (sameFields(copy, table))
        return true;
    if (baseFields <= 0)
        return false;
    // Both sides must reach the base fields: with baseFields 12, a copy of 14 fields and a table
    // of 13 compare their first 13, while a copy of 11 fields fails at once.
    if (copy.size() < baseFields || table.size() < baseFields)
        return false;
    const int common = int(qMin(copy.size(), table.size()));
    return sameFields(copy.mid(0, common), table.mid(0, common));
}

} // namespace

QString CheckTableFile(const QString &path, const QList<FieldDef> &sameFieldsAs)
{
    ClientDataSet t;
    const QString reason = loadTable(path, t);
    if (!reason.isEmpty())
        return reason;
    // An empty sameFieldsAs skips the comparison, leaving only the readability test.
    if (!sameFieldsAs.isEmpty() && !sameFields(t.FieldDefs(), sameFieldsAs))
        return QCoreApplication::translate("TableBackup", "its fields are not those of the table it would replace");
    return {};
}

QList<FieldDef> TableFileFields(const QString &path)
{
    ClientDataSet t;
    // An empty list doubles as unreadable; PlanRestore then has nothing to compare against.
    if (!loadTable(path, t).isEmpty())
        return {};
    return t.FieldDefs();
}

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A new file beside its target, written in full, flushed to disk and then
// renamed over the target; dropped (the target unchanged) unless committed.
// Failures carry the system's reason.
class AtomicFile {
public:
    AtomicFile(QString target, QFileDevice::Permissions permissions)
        : m_target(std::move(target)), m_permissions(permissions),
          m_temp(QFileInfo(m_target).absolutePath() + QLatin1Char('/') + QFileInfo(m_target).fileName() +
                 QStringLiteral(".XXXXXX.tmp"))
    {
    }
    QString target() const { return m_target; }

    bool open(QString *why)
    {
        // Creates the temporary file; it is removed again on destruction unless commit succeeds.
        if (m_temp.open())
            return true;
        *why = QStringLiteral("\"%1\" cannot be written: %2").arg(m_target, m_temp.errorString());
        return false;
    }

    bool write(const QByteArray &block, QString *why)
    {
#ifdef Q_OS_UNIX
        const char *p = block.constData();
        qint64 left = block.size();
        // Writes straight to the descriptor, looping over partial writes and retrying on EINTR; a
        // write of 0 bytes is reported as a full disk (ENOSPC).
        while (left > 0) {
            const ssize_t n = ::write(m_temp.handle(), p, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return fail(n < 0 ? errno : ENOSPC, why);
            p += n;
            left -= n;
        }
        return true;
#else
        if (m_temp.write(block) == block.size())
            return true;
        *why = QStringLiteral("\"%1\" cannot be written: %2").arg(m_target, m_temp.errorString());
        return false;
#endif
    }

    bool commit(QString *why)
    {
#ifdef Q_OS_UNIX
        // A file system that allocates late reports a full disk here.
        if (::fsync(m_temp.handle()) != 0)
            return fail(errno, why);
#else
        // Off Unix only Qt's own buffer is flushed.
        if (!m_temp.flush()) {
            *why = QStringLiteral("\"%1\" cannot be written: %2").arg(m_target, m_temp.errorString());
            return false;
        }
#endif
        // Permissions are set before the rename so the target never appears with the temporary
        // file's mode.
        m_temp.setPermissions(m_permissions);
        m_temp.close();
        std::error_code ec;
        // On failure autoRemove is still on, so the temporary file is deleted with this object and
        // the target stays.
        std::filesystem::rename(std::filesystem::path(m_temp.fileName().toStdU16String()),
                                std::filesystem::path(QFileInfo(m_target).absoluteFilePath().toStdU16String()), ec);
        if (ec) {
            *why = QStringLiteral("\"%1\" cannot be replaced: %2").arg(m_target, QString::fromStdString(ec.message()));
            return false;
        }
        // After the rename the temporary name no longer exists, so the destructor must not try to
        // remove it.
        m_temp.setAutoRemove(false);
        return true;
    }

private:
    bool fail(int error, QString *why)
    {
        *why = QStringLiteral("\"%1\" cannot be written: %2").arg(m_target, systemError(error));
        return false;
    }

    QString m_target;
    QFileDevice::Permissions m_permissions;
    QTemporaryFile m_temp;
};

QFileDevice::Permissions copyPermissions(const QString &source, const QString &target, bool ownerOnly)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser;
    // ownerOnly comes before everything else: read and write for the owner only.
    if (ownerOnly)
        return owner;
    // An existing target keeps its own permissions.
    if (QFileInfo::exists(target))
        return QFile::permissions(target);
    const QFileDevice::Permissions from = QFile::permissions(source);
    // When the source's permissions read as none, owner read-write plus read for group and others
    // is used.
    return from ? from : owner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

// Writes the whole of source into out (opened here).
bool writeCopy(const QString &source, AtomicFile &out, QString *error)
{
    QFile in(source);
    // The source is opened first, so an unreadable source creates no temporary file.
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("\"%1\" cannot be read: %2").arg(source, in.errorString());
        return false;
    }
    if (!out.open(error))
        return false;
    while (!in.atEnd()) {
        // Reads in 1 MiB blocks; an empty source writes nothing and commits as an empty file.
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            *error = QStringLiteral("\"%1\" cannot be read: %2").arg(source, in.errorString());
            return false;
        }
        if (!out.write(block, error))
            return false;
    }
    return true;
}

} // namespace

bool CopyFileAtomically(const QString &source, const QString &target, QString *error, bool ownerOnly)
{
    QString ignored;
    // why always names a writable text, so callees need no null check.
    QString &why = error ? *error : ignored;
    AtomicFile out(target, copyPermissions(source, target, ownerOnly));
    // On failure the AtomicFile's destructor drops the temporary file and the target is unchanged.
    return writeCopy(source, out, &why) && out.commit(&why);
}

RestorePlan PlanRestore(const QString &folder, const QString &root, const QString &delim,
                        const QList<BackupEntry> &entries)
{
    RestorePlan plan;
    for (const BackupEntry &entry : entries) {
        RestoreItem item;
        item.entry = entry;
        item.copy = BackupCopyPath(folder, delim, entry);
        item.target = TableFilePath(root, delim, entry);
        item.targetExists = QFileInfo::exists(item.target);
        // A copy absent from the folder is passed over without mention in skipped or damaged.
        if (!QFileInfo(item.copy).isFile())
            continue;
        // Checked before loading, so a copy whose required target is missing is never read.
        if (entry.restoreNeedsTarget && !item.targetExists) {
            plan.skipped << QCoreApplication::translate("TableBackup", "%1: there is no %2 here to replace")
                                .arg(QFileInfo(item.copy).fileName(), entry.fileName);
            continue;
        }
        // The copy must be a table with the fields of the table it replaces
        // (a target that cannot be read gives no fields to compare); a copy
        // of the options must have the options' layout.
        ClientDataSet copy;
        QString reason = loadTable(item.copy, copy);
        if (reason.isEmpty()) {
            const bool options = entry.fileName.compare(QLatin1String(kOptionsFileName), Qt::CaseInsensitive) == 0;
            const QList<FieldDef> expected = item.targetExists ? TableFileFields(item.target) : QList<FieldDef>();
            // The options copy is judged by its layout even with no target; other copies are
            // compared only with a readable target's fields and pass when there are none.
            if (options ? !HasOptionsLayout(copy.FieldDefs())
                        : !expected.isEmpty() && !compatibleFields(copy.FieldDefs(), expected, entry.baseFields))
                reason = QCoreApplication::translate("TableBackup", "its fields are not those of the table it would replace");
        }
        if (!reason.isEmpty()) {
            plan.damaged << QStringLiteral("%1: %2").arg(QFileInfo(item.copy).fileName(), reason);
            continue;
        }
        plan.items << item;
    }
    return plan;
}

QStringList ReplaceFromCopies(const QList<RestoreItem> &items, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    // Every AtomicFile stays alive here until the commit loop, since each deletes its temporary
    // file when destroyed.
    std::vector<std::unique_ptr<AtomicFile>> files;
    for (const RestoreItem &item : items) {
        files.push_back(std::make_unique<AtomicFile>(item.target,
                                                     copyPermissions(item.copy, item.target, item.entry.ownerOnly)));
        if (!writeCopy(item.copy, *files.back(), &why))
            return {}; // the unfinished files are discarded; no target was touched
    }
    QStringList replaced;
    // Commits run in item order; a failed one stops the loop and returns the targets already
    // replaced, and the remaining temporary files are discarded with the vector.
    for (size_t i = 0; i < files.size(); ++i) {
        if (!files[i]->commit(&why))
            return replaced;
        // files holds one entry per item in the same order, so i indexes both.
        replaced << items[int(i)].target;
    }
    return replaced;
}

} // namespace orvane
