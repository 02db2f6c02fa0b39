#pragma once
// Backup and restore of the program's tables: which table files are copied,
// under which names, and the file work itself. A copy is a byte-exact image
// of the table file, written through a temporary file in the target's folder
// and renamed over the target, so a crash never leaves a torn file. A restore
// checks every copy it is going to use before it writes anything: one
// unreadable copy and nothing is replaced.
#include "engines/table/ClientDataSet.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvane {

struct BackupEntry {
    QString folder;          // folder under the root folder; empty: the root folder itself
    QString fileName;        // the table's own file name
    QString copyName;        // the name of its copy in the backup folder
    bool restoreNeedsTarget; // a restore skips the table when its file does not exist
    bool ownerOnly = false;  // it holds secrets: copies and restored files are 0600
    // Fields every version of the table has; later versions add fields at
    // the end, so a copy matches a table when their common fields agree and
    // each has these. 0: the copy must have exactly the table's fields.
    int baseFields = 0;
};

// The tables in the order they are copied: the organizer, the three slide
// show tables, the options and the mail accounts.
QList<BackupEntry> BackupEntries(const QString &organizerFile, const QString &slideShowFile,
                                 const QString &slideShowAudioFile, const QString &slideShowHeaderFile);

// The table's file under the root folder, and its copy in a backup folder.
QString TableFilePath(const QString &root, const QString &delim, const BackupEntry &entry);
QString BackupCopyPath(const QString &folder, const QString &delim, const BackupEntry &entry);

// Reads a table file. Returns an empty text when it is a readable table
// (with the same field names and types as `sameFieldsAs` when that is not
// empty), otherwise why it is not.
QString CheckTableFile(const QString &path, const QList<table::FieldDef> &sameFieldsAs = {});

// The field definitions of a readable table file; empty when it cannot be read.
QList<table::FieldDef> TableFileFields(const QString &path);

// Writes a byte-exact copy of source at target, atomically. Returns false
// with the reason in error (the system's, such as "No space left on device")
// when it could not; target is then unchanged. The copy keeps the
// permissions of the file it replaces, else those of source; ownerOnly
// makes it 0600.
bool CopyFileAtomically(const QString &source, const QString &target, QString *error, bool ownerOnly = false);

// One table a restore replaces: its copy and the file it replaces.
struct RestoreItem {
    BackupEntry entry;
    QString copy;
    QString target;
    bool targetExists = false;
};

struct RestorePlan {
    QList<RestoreItem> items; // the copies found, in table order
    QStringList damaged;      // "name: reason" for every copy that cannot be used
    QStringList skipped;      // "name: reason" for every copy found and not used (no table to replace)
};

// Looks for the copies of the entries in folder and checks each: it must be
// a readable table, with the fields of the table it replaces when that one
// is readable. Copies whose table needs a target that does not exist are
// left out and named in skipped.
RestorePlan PlanRestore(const QString &folder, const QString &root, const QString &delim,
                        const QList<BackupEntry> &entries);

// Replaces the targets of the items by their copies. Every new file is
// written in full first; only then are they renamed over their targets, so
// a failed write replaces nothing. Returns the targets replaced; error says
// what failed (a failed rename after others leaves those others replaced).
QStringList ReplaceFromCopies(const QList<RestoreItem> &items, QString *error);

} // namespace orvane
