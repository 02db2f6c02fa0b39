#pragma once
// Transfer packages: an album (or video/music list) or a slide show with its
// files, as a table plus the files in one zip archive, sent to another copy
// over the network or by mail, and merged into the receiver's tables.
//
// Album packages: ROOT/Transfer.cds (the organizer table's fields) and
// ROOT/Transfer.Zip. Slide show packages: ROOT/Transfer2.cds (the slide
// table's fields; audio rows folded into the same columns) and
// ROOT/Transfer2.Zip. The archive holds the table first, then each row's file
// under its own name ("PA" + list + name as .jpg for a peer ending in
// "Mobile"). A received archive is extracted flat into ROOT/Pictures after
// every entry has been checked, and the table found in it is merged. A
// received file never replaces one of the user's: it takes the next free
// name ("A-2.jpg"), and the rows added point at the file actually written.
// No widgets: the question texts are built here, asked by the windows.
#include "engines/zip/ZipArchive.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace orvane::organizer { class OrganizerStore; }
namespace orvane::slideshow { class SlideShowStore; }

namespace orvane::packages {

inline const QString kAlbumTable = QStringLiteral("Transfer.cds");
inline const QString kAlbumZip = QStringLiteral("Transfer.Zip");
inline const QString kShowTable = QStringLiteral("Transfer2.cds");
inline const QString kShowZip = QStringLiteral("Transfer2.Zip");

// The questions asked before building and after receiving.
QString AlbumSendQuestion(const QString &album);
QString SlideShowSendQuestion(const QString &show);
QString ReceiveQuestion(const QString &name);
// The list or show name a received package's description carries: the
// text between "File" and the last "^|^" (the receiver's own user-list
// entry follows that).
QString PackageListName(const QString &description);
// The name part of the question on a received package: the list or show
// name, and who sent it when known ("Trip from Bob").
QString ReceivedPackageName(const QString &listName, const QString &senderName);

// The file name of a path: the text after the last separator, trimmed (the
// whole text, trimmed, when it holds none).
QString FileNameOf(const QString &path);
// name with the text after its last "." replaced by ext ("a.png", "jpg" gives
// "a.jpg"); unchanged when it has no ".".
QString WithExtension(const QString &name, const QString &ext);
// True when the peer's user-list entry ends with "Mobile".
bool IsMobilePeer(const QString &peerEntry);
// The archive name of a list entry or slide: its own file name, or for a
// mobile peer "PA" + list + the picture name with a "jpg" extension.
QString PackageEntryName(const QString &ownName, const QString &listName, bool mobile);

// One file of a package: where it is and the name it travels under.
struct PackageFile {
    QString sourcePath;
    QString entryName;
};

// How writing a package (its table, then its archive) ended, chosen where it stopped.
enum class BuildOutcome {
    NotRun,            // nothing was written yet
    Built,             // the table (and, where asked, the archive) was written
    Cancelled,         // the progress callback asked to stop (no archive written)
    StoreNotOpen,      // the organizer or slide show tables are not open
    TableNotWritten,   // the package table could not be written (error: why)
    ArchiveNotWritten, // the archive could not be written (error: why)
};

struct BuildResult {
    BuildOutcome outcome = BuildOutcome::NotRun;
    QString error;             // why nothing usable was written
    QString zipPath;           // ROOT/Transfer.Zip or ROOT/Transfer2.Zip
    int rows = 0;              // rows of the package table
    QStringList missingFiles;  // rows whose file was not there (left out of the archive)
    QList<PackageFile> files;  // the files of the rows, in archive order

    bool ok() const { return outcome == BuildOutcome::Built; }
    bool cancelled() const { return outcome == BuildOutcome::Cancelled; }
};

// Writes ROOT/<table> (named after the zip: "Transfer.Zip" gives
// "Transfer.cds") and then the files into the archive at zipPath. The archive
// is written under a temporary name and renamed at the end: a failed or
// cancelled write (progress returned false) leaves the old archive, if any.
BuildResult WritePackageZip(const QString &zipPath, const QString &rootPath, const QList<PackageFile> &files,
                            const zip::Progress &progress = {});

// The table step alone (fast, on the thread that owns the store): writes
// ROOT/Transfer.cds or ROOT/Transfer2.cds and returns the files that
// WritePackageZip then puts into the archive (slow, on any thread).
BuildResult WriteAlbumTable(organizer::OrganizerStore &store, const QString &rootPath, int kind,
                            const QString &listName, const QString &peerEntry);
BuildResult WriteSlideShowTable(slideshow::SlideShowStore &store, const QString &rootPath, const QString &show,
                                const QString &peerEntry);

// Builds ROOT/Transfer.cds from the list's header (when there is one) and
// its entries, then ROOT/Transfer.Zip. kind: 0 album, 1 video list, 2 music
// list. The store's order and filter are left as they were.
BuildResult BuildAlbumPackage(organizer::OrganizerStore &store, const QString &rootPath, int kind,
                              const QString &listName, const QString &peerEntry,
                              const zip::Progress &progress = {});
// Builds ROOT/Transfer2.cds from the show's slides and audio files, then
// ROOT/Transfer2.Zip.
BuildResult BuildSlideShowPackage(slideshow::SlideShowStore &store, const QString &rootPath, const QString &show,
                                  const QString &peerEntry, const zip::Progress &progress = {});

// Bounds of a received package.
zip::Limits PackageLimits();
constexpr qint64 kMaxPackageTableSize = 64 * 1024 * 1024;

// How receiving a package into Pictures ended, chosen where it stopped.
enum class ExtractOutcome {
    NotRun,       // nothing was extracted yet
    Extracted,    // every entry is in Pictures
    Cancelled,    // the progress callback asked to stop (nothing written)
    NotAPackage,  // the archive cannot be read or breaks the bounds of a package
    NoRoom,       // the disk has not the room for the entries
    NotExtracted, // an entry could not be extracted: damaged data, or a disk that refused it (error: why)
    CannotWrite,  // Pictures, or a file in it, cannot be written (error: why)
};

struct ExtractResult {
    ExtractOutcome outcome = ExtractOutcome::NotRun;
    QString error;
    bool hasAlbum = false;      // the archive held Transfer.cds
    bool hasSlideShow = false;  // the archive held Transfer2.cds
    QStringList written;        // the files in Pictures that hold the entries
    // Entry name -> the name of the file in Pictures that holds it (another
    // name when a different file of the entry's name was there already).
    QHash<QString, QString> storedAs;

    bool ok() const { return outcome == ExtractOutcome::Extracted; }
    bool cancelled() const { return outcome == ExtractOutcome::Cancelled; }
};
// Checks every entry of the received archive (flat names only, no links,
// bounded sizes and count, room on the disk), then extracts it into
// ROOT/Pictures. A file already there under an entry's name is kept: the
// entry is written under the next free name ("A-2.jpg"), or, when a file of
// that series already holds the same bytes, that file is used (the package
// tables themselves are replaced). The files are first
// extracted into a hidden folder inside Pictures and moved in only when all
// of them are complete, so a failure or a cancel (progress returned false)
// leaves Pictures as it was.
ExtractResult ExtractPackage(const QString &zipPath, const QString &rootPath,
                             const zip::Progress &progress = {});

// True when both files exist and hold the same bytes (read in blocks).
bool SameFileContents(const QString &a, const QString &b);
// The name in Pictures of a received row's file: its own (made safe), or
// the name ExtractPackage stored it under.
QString StoredName(const QHash<QString, QString> &storedAs, const QString &rowName);

// Deletes the root folder's four transfer files where they exist.
void RemoveTransferFiles(const QString &rootPath);

struct ImportResult {
    bool ok = false;
    QString error;
    int updated = 0;
    int appended = 0;
    QString firstName;   // slide shows: the show of the first row
};
// Merges ROOT/Pictures/Transfer.cds into the organizer table: a row matches
// an organizer row of the same record type (blanks ignored), list name and
// name, which is rewritten; other rows are appended. Paths point into
// ROOT/Pictures, to the names the files were stored under (storedAs, from
// ExtractPackage). The organizer file is written.
ImportResult ImportAlbumPackage(organizer::OrganizerStore &store, const QString &rootPath,
                                const QHash<QString, QString> &storedAs = {});
// Merges ROOT/Pictures/Transfer2.cds into the slide and audio tables: rows
// whose file is a picture by the file-type tables (.jpg, .png, .tif...) are
// slides, the others audio files.
// A show without a header gets one, so it is listed. The tables are written.
ImportResult ImportSlideShowPackage(slideshow::SlideShowStore &store, const QString &rootPath,
                                    const QString &now = QString(), const QHash<QString, QString> &storedAs = {});

} // namespace orvane::packages
