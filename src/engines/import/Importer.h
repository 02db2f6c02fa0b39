#pragma once
// Importing pictures and videos from a Source (ImportSource.h) into the
// user's folders.
//
// Listing: newest first, grouped by day, RAW+JPEG pairs side by side and
// dated alike, each file marked when it was imported before (by device,
// folder, name, size and time in the ImportStore; by content hash in the
// store or in the photo library, so a card read through a card reader on
// another day is known too).
//
// Copying: each file is streamed from the device into a hidden temporary
// file in its destination folder (".NAME.orvane-import-XXXXXX", locked while
// written), hashed as it arrives, flushed to the disk (once per batch of
// files), read back and checked against the device's size and hash, then
// renamed to its final name without
// ever replacing a file: a name taken by other bytes gets a free name
// ("NAME (2).JPG", the same number for both halves of a pair); a name taken
// by the same bytes is that file imported already. A Cancel, a device pulled
// out or a killed process leaves no partial file under a final name; the
// next run removes the temporaries no live process holds. The bytes are
// copied as they are (metadata untouched); the file's time is the device's.
#include "engines/import/ImportSource.h"
#include "engines/import/ImportStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace orvane::import {

// The default templates: under the destination, a folder per year and day;
// the name as the camera gave it.
inline const char *const kDefaultFolderTemplate = "{yyyy}/{yyyy-MM-dd}";
inline const char *const kDefaultNameTemplate = "{name}";
// The other name template the import window offers.
inline const char *const kDatedNameTemplate = "{date}_{time}_{name}";

// Where files go: destination / expanded folder template / expanded name
// template + the file's own extension.
//   Folder and name templates take {yyyy} {yy} {MM} {dd} {HH} {mm} {ss} and
//   any mix of those letters with - _ . and spaces ({yyyy-MM-dd}), the time
//   the file was taken; {date} (yyyyMMdd), {time} (HHmmss), {name} (the
//   device's name without extension), {camera} (the device's name),
//   {folder} (the device folder's last part). A '/' in a folder template
//   makes sub-folders; values never do.
struct Destination {
    QString folder; // an absolute folder
    QString folderTemplate = QString::fromLatin1(kDefaultFolderTemplate);
    QString nameTemplate = QString::fromLatin1(kDefaultNameTemplate);
};

// Empty when the template is usable, else why not ("unknown field {foo}").
QString checkTemplate(const QString &templ, bool folder);
// The path a file would get (before a clash picks a free name); empty with
// *error when a template does not work for it.
QString plannedPath(const Item &item, const Destination &destination, const QString &deviceName,
                    QString *error = nullptr);

// The content hash the photo catalogue keeps (catalog::contentHash): XXH3 of
// the size and the first and last 64 KB.
quint64 contentHashOf(qint64 size, const QByteArray &head, const QByteArray &tail);
constexpr qint64 kHashPart = 64 * 1024;

// Lists the source and marks what was imported already. knownContent
// (optional) says where the library keeps a file of that content hash and
// size (empty: not there).
struct Listing {
    QList<Item> items; // newest first; pairs side by side
    QString error;     // the source could not be read
    bool cancelled = false;
};
using ContentLookup = std::function<QString(quint64 hash, qint64 size)>;
Listing listSource(Source &source, ImportStore *store, const ContentLookup &knownContent,
                   const std::atomic<bool> *cancel = nullptr);

// The days of a listing, newest first: [first, first + count) of its items.
struct DayGroup {
    QDate day; // invalid: files without a time
    int first = 0;
    int count = 0;
};
QList<DayGroup> groupByDay(const QList<Item> &items);

struct ImportProgress {
    int filesDone = 0, filesTotal = 0;
    qint64 bytesDone = 0, bytesTotal = 0;
    double secondsLeft = -1; // -1 until it can be told
    QString current;         // the device file being copied
};

struct ImportOptions {
    Destination destination;
    bool all = false;          // also files imported before
    bool deleteAfter = false;  // delete each verified copy's original from the device
    // Called on the importing thread or its placing thread, one call at a time.
    std::function<void(const ImportProgress &)> progress;
    std::function<void(const QString &path, const Item &item)> imported; // a file in place
    const std::atomic<bool> *cancel = nullptr;
    bool syncToDisk = true;    // each batch flushed to the disk before its files get their names
};

struct ImportResult {
    QStringList imported;      // final paths of the files copied in this run
    int alreadyThere = 0;      // found identical at their destination (a rerun after a kill)
    int skipped = 0;           // imported before, not copied again
    QStringList failed;        // "folder/name: reason"
    QStringList deleted;       // device files deleted after their copy was verified
    QStringList notDeleted;    // "folder/name: reason"
    qint64 bytes = 0;
    bool cancelled = false;
    QString fatal;             // why the import stopped (the destination cannot be written, ...)
    QStringList warnings;      // the list of imported files could not be written, ...

    bool ok() const { return fatal.isEmpty() && failed.isEmpty() && !cancelled; }
};

// Copies the items (a listing or part of one; a pair's other half is taken
// along when it is in the list). Files marked alreadyImported are skipped
// unless options.all.
ImportResult importItems(Source &source, const QList<Item> &items, ImportStore *store, const ImportOptions &options);

// One line for the user: "12 files imported (48.2 MB), 3 imported before, 1 failed".
QString summaryText(const ImportResult &result);

// Removes the temporaries an import killed halfway left in a folder (those
// no live process holds); returns how many.
int removeStaleTemporaries(const QString &folder);

} // namespace orvane::import
