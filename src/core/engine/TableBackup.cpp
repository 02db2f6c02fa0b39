/*
 * Lists the table files a backup covers, checks backup copies before they replace live tables, and
 * copies files so that no target is left half-written. Each BackupEntry gives a folder under the
 * data root, a live file name, a copy name and whether restoring needs an existing target;
 * TableFilePath and BackupCopyPath turn an entry into its two paths. PlanRestore keeps the entries
 * whose copy exists, loads as a table and matches the fields it would replace, and reports the
 * others as damaged. ReplaceFromCopies then writes all chosen copies before committing any of
 * them.
 */
#include "core/engine/TableBackup.h"

#include "core/engine/OptionsLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <vector>

using orvane::table::ClientDataSet;
using orvane::table::FieldDef;
using orvane::table::FileFormatError;
using orvane::table::TableError;

namespace orvane {

// Only the options and mail configuration are restored over an existing file alone; their copies
// carry the upper-case ".CDS" names.
QList<BackupEntry> BackupEntries(const QString &organizerFile, const QString &slideShowFile,
                                 const QString &slideShowAudioFile, const QString &slideShowHeaderFile)
{
    return {
        {QStringLiteral("Favorites"), organizerFile, organizerFile, false},
        {QStringLiteral("SlideShow"), slideShowFile, slideShowFile, false},
        {QStringLiteral("SlideShow"), slideShowAudioFile, slideShowAudioFile, false},
        {QStringLiteral("SlideShow"), slideShowHeaderFile, slideShowHeaderFile, false},
        {QString(), QString::fromLatin1(kOptionsFileName), QStringLiteral("Options.CDS"), true},
        {QString(), QStringLiteral("EMailCfg.cds"), QStringLiteral("EMailCfg.CDS"), true},
    };
}

QString TableFilePath(const QString &root, const QString &delim, const BackupEntry &entry)
{
    // An empty folder puts the file directly under root: root "D", delim "/", folder "SlideShow",
    // name "a.cds" gives "D/SlideShow/a.cds", while an empty folder gives "D/a.cds".
    return entry.folder.isEmpty() ? root + delim + entry.fileName : root + delim + entry.folder + delim + entry.fileName;
}

QString BackupCopyPath(const QString &folder, const QString &delim, const BackupEntry &entry)
{
    return folder + delim + entry.copyName;
}

namespace {

// Fields must match position by position, in type and in name ignoring case, so a reordered table
// counts as different.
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
    // Checked first so that a missing path or a folder gets its own reason instead of a load
    // error.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("the file does not exist");
    try {
        t.LoadFromFile(path);
    } catch (const FileFormatError &e) {
        return e.reason();
    } catch (const TableError &e) {
        return e.message();
    }
    return {};
}

} // namespace

// An empty result means the file is a usable table; an empty sameFieldsAs skips the field
// comparison.
QString CheckTableFile(const QString &path, const QList<FieldDef> &sameFieldsAs)
{
    ClientDataSet t;
    const QString reason = loadTable(path, t);
    if (!reason.isEmpty())
        return reason;
    if (!sameFieldsAs.isEmpty() && !sameFields(t.FieldDefs(), sameFieldsAs))
        return QStringLiteral("its fields are not those of the table it would replace");
    return {};
}

QList<FieldDef> TableFileFields(const QString &path)
{
    ClientDataSet t;
    // An unreadable file gives an empty list, which PlanRestore treats as nothing to compare
    // against.
    if (!loadTable(path, t).isEmpty())
        return {};
    return t.FieldDefs();
}

namespace {

// Opens target for an atomic write and writes the whole of source into it.
bool writeCopy(const QString &source, QSaveFile &out, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("\"%1\" cannot be read: %2").arg(source, in.errorString());
        return false;
    }
    // Opened only after the source opened, so an unreadable source never creates the target's
    // temporary file.
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("\"%1\" cannot be written: %2").arg(out.fileName(), out.errorString());
        return false;
    }
    QByteArray block;
    while (!in.atEnd()) {
        block = in.read(1 << 20);
        // An empty block with an error is a read failure; cancelWriting makes any later commit
        // discard the partial data.
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            *error = QStringLiteral("\"%1\" cannot be read: %2").arg(source, in.errorString());
            out.cancelWriting();
            return false;
        }
        if (out.write(block) != block.size()) {
            *error = QStringLiteral("\"%1\" cannot be written: %2").arg(out.fileName(), out.errorString());
            out.cancelWriting();
            return false;
        }
    }
    return true;
}

} // namespace

// QSaveFile writes to a temporary file and replaces target only on commit, so a failure leaves the
// old target unchanged.
bool CopyFileAtomically(const QString &source, const QString &target, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    QSaveFile out(target);
    if (!writeCopy(source, out, &why))
        return false;
    if (!out.commit()) {
        why = QStringLiteral("\"%1\" cannot be written: %2").arg(target, out.errorString());
        return false;
    }
    return true;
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
        // A missing copy is skipped silently and is not listed as damaged.
        if (!QFileInfo(item.copy).isFile())
            continue;
        // For entries that need a target, a copy with no live file to replace is skipped.
        if (entry.restoreNeedsTarget && !item.targetExists)
            continue;
        // The copy must be a table with the fields of the table it replaces
        // (a target that cannot be read gives no fields to compare); a copy
        // of the options must have the options' layout.
        ClientDataSet copy;
        QString reason = loadTable(item.copy, copy);
        if (reason.isEmpty()) {
            // The options copy is checked against the options layout instead of the live file's
            // fields, so it passes even when the live file cannot be read.
            const bool options = entry.fileName.compare(QLatin1String(kOptionsFileName), Qt::CaseInsensitive) == 0;
            const QList<FieldDef> expected = item.targetExists ? TableFileFields(item.target) : QList<FieldDef>();
            if (options ? !HasOptionsLayout(copy.FieldDefs())
                        : !expected.isEmpty() && !sameFields(copy.FieldDefs(), expected))
                reason = QStringLiteral("its fields are not those of the table it would replace");
        }
        if (!reason.isEmpty()) {
            // Each damaged entry is reported as "copy file name: reason".
            plan.damaged << QStringLiteral("%1: %2").arg(QFileInfo(item.copy).fileName(), reason);
            continue;
        }
        plan.items << item;
    }
    return plan;
}

// Every copy is written to its QSaveFile before any commit, so a read or write failure leaves all
// targets unchanged. If a commit fails, the loop stops and returns the targets replaced so far,
// and those stay replaced.
QStringList ReplaceFromCopies(const QList<RestoreItem> &items, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    // Kept on the heap behind pointers because QSaveFile cannot be moved; the uncommitted ones are
    // discarded when the vector is destroyed.
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (const RestoreItem &item : items) {
        files.push_back(std::make_unique<QSaveFile>(item.target));
        if (!writeCopy(item.copy, *files.back(), &why))
            return {}; // the unfinished files are discarded; no target was touched
    }
    QStringList replaced;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!files[i]->commit()) {
            why = QStringLiteral("\"%1\" cannot be replaced: %2").arg(items[int(i)].target, files[i]->errorString());
            return replaced;
        }
        replaced << items[int(i)].target;
    }
    return replaced;
}

} // namespace orvane
