/*
 * Builds and receives transfer packages. A sender copies an album's or a slide show's rows into a
 * small transfer table, then zips that table together with the files its rows point to. A receiver
 * checks the zip, extracts it into a staging folder inside the Pictures folder, moves the files
 * in, and merges the received table's rows into its own stores. Building runs WriteAlbumTable or
 * WriteSlideShowTable first and WritePackageZip second. Receiving runs ExtractPackage first; its
 * storedAs map of package name to stored name then feeds ImportAlbumPackage or
 * ImportSlideShowPackage.
 */
#include "engines/packages/Packages.h"

#include "engines/core/FileTypes.h"
#include "engines/core/Routines.h"
#include "engines/table/ClientDataSet.h"
#include "engines/albums/OrganizerStore.h"
#include "engines/shows/SlideShowStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <QCoreApplication>

namespace orvane::packages {

using table::ClientDataSet;

namespace {

QString Join(const QString &folder, const QString &name)
{
    // QDir::separator() is the native separator, so on Windows the joined paths use backslashes.
    return folder + QDir::separator() + name;
}

QString PicturesFolder(const QString &rootPath)
{
    return Join(rootPath, QStringLiteral("Pictures"));
}

// Restores a table's order and filter when a build or import is done.
class KeepView {
public:
    // The view is captured at construction. The destructor puts back the filter, then the order,
    // but only while the table is still active. It swallows exceptions because it also runs while
    // an exception from the table is unwinding the stack.
    explicit KeepView(ClientDataSet &t) : m_t(t), m_order(t.IndexFieldNames()), m_filter(t.Filter()) {}
    ~KeepView()
    {
        try {
            if (m_t.Active()) {
                m_t.setFilter(m_filter);
                m_t.setIndexFieldNames(m_order);
            }
        } catch (...) {
        }
    }

private:
    ClientDataSet &m_t;
    QString m_order, m_filter;
};

QString Text(ClientDataSet &t, int field)
{
    return t.Value(field).toString();
}

// The key of a row among rows of its table, with the blanks of the record
// type ignored (a header " A" is written into the package as it is and
// compared trimmed, like the entries).
QString Key(const QStringList &parts)
{
    // The parts are joined with the control character 0x1f, so ("a","bc") and ("ab","c") give
    // different keys as long as no part holds that character.
    return parts.join(QChar(0x1f));
}

QString SafeReceivedName(const QString &name)
{
    return SafeFileName(name, QStringLiteral("unnamed"));
}

} // namespace

QString AlbumSendQuestion(const QString &album)
{
    return QCoreApplication::translate("Packages", "Do you want to Send this Photo Album - %1 to selected PC or Device ?").arg(album);
}

QString SlideShowSendQuestion(const QString &show)
{
    return QCoreApplication::translate("Packages", "Do you want to Send this Slide Show - %1 to selected PC or Device ?").arg(show);
}

QString ReceiveQuestion(const QString &name)
{
    return QCoreApplication::translate("Packages", "Do You want to Add this Photo Album or Slide Show %1 just Sent ?").arg(name);
}

QString PackageListName(const QString &description)
{
    // Example: "FileHolidays^|^17" loses its leading "File" and everything from the last "^|^",
    // giving "Holidays". Text without those marks is returned as it is.
    const QString text = description.startsWith(QStringLiteral("File")) ? description.mid(4) : description;
    const qsizetype at = text.lastIndexOf(QStringLiteral("^|^"));
    return at < 0 ? text : text.left(at);
}

QString ReceivedPackageName(const QString &listName, const QString &senderName)
{
    // A blank or all-space sender gives the list name alone. Otherwise "Holidays" and "Laptop"
    // give "Holidays from Laptop".
    return senderName.trimmed().isEmpty() ? listName : listName + " from " + senderName.trimmed();
}

QString FileNameOf(const QString &path)
{
    qsizetype at = path.lastIndexOf(QLatin1Char('/'));
    // Where the two separators differ, both are tried and the later one wins; the result is
    // trimmed. On Windows "C:\Pics/a.jpg " gives "a.jpg".
    if (QDir::separator() != QLatin1Char('/'))
        at = std::max(at, path.lastIndexOf(QDir::separator()));
    return (at < 0 ? path : path.mid(at + 1)).trimmed();
}

QString WithExtension(const QString &name, const QString &ext)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the text after the last dot is replaced: "trip.png" with "jpg" gives "trip.jpg", while
    // "trip" stays "trip" with no extension added.
    return dot < 0 ? name : name.left(dot + 1) + ext;
}

bool IsMobilePeer(const QString &peerEntry)
{
    return peerEntry.endsWith(QStringLiteral("Mobile"));
}

QString PackageEntryName(const QString &ownName, const QString &listName, bool mobile)
{
    // For a mobile peer the entry gets the prefix "PA", the list name and a .jpg ending:
    // "IMG_1.png" in the list "Holidays" gives "PAHolidaysIMG_1.jpg". Other peers get the name
    // unchanged.
    return mobile ? "PA" + listName + WithExtension(ownName, QStringLiteral("jpg")) : ownName;
}

BuildResult WritePackageZip(const QString &zipPath, const QString &rootPath, const QList<PackageFile> &files,
                            const zip::Progress &progress)
{
    BuildResult result;
    result.zipPath = zipPath;
    // The table entry is named after the zip itself. A zip "Album.zip" takes the table "Album.cds"
    // from rootPath, and that table becomes the first entry.
    const QString tableName = WithExtension(QFileInfo(zipPath).fileName(), QStringLiteral("cds"));
    zip::ZipWriter writer;
    // Every failure to open, add or commit returns the writer's own error text with the outcome
    // ArchiveNotWritten.
    const auto notWritten = [&] {
        result.outcome = BuildOutcome::ArchiveNotWritten;
        result.error = writer.errorString();
        return result;
    };
    if (!writer.open(zipPath))
        return notWritten();
    if (!writer.addFile(tableName, Join(rootPath, tableName)))
        return notWritten();
    for (const PackageFile &f : files) {
        // A missing source file does not stop the build. It is listed in missingFiles, and the
        // package goes out without it.
        if (!QFileInfo(f.sourcePath).isFile()) {
            result.missingFiles << f.sourcePath;
            continue;
        }
        // A name that cannot travel safely goes under a safe name instead.
        const QString entry = zip::IsSafeEntryName(f.entryName, false) ? f.entryName : SafeReceivedName(f.entryName);
        if (!writer.addFile(entry, f.sourcePath))
            return notWritten();
    }
    bool stopped = false;
    // The caller's callback is wrapped so that a request to stop stays recorded. That way a failed
    // commit can be told apart as a cancel or a write error.
    const zip::Progress watched = [&](double fraction) {
        if (progress && !progress(fraction))
            stopped = true;
        return !stopped;
    };
    if (!writer.commit(watched)) {
        if (!stopped)
            return notWritten();
        result.outcome = BuildOutcome::Cancelled;
        result.error = QCoreApplication::translate("Packages", "Cancelled.");
        return result;
    }
    result.outcome = BuildOutcome::Built;
    return result;
}

BuildResult WriteAlbumTable(organizer::OrganizerStore &store, const QString &rootPath, int kind,
                            const QString &listName, const QString &peerEntry)
{
    using namespace organizer;
    BuildResult result;
    const QString tablePath = Join(rootPath, kAlbumTable);
    // zipPath is set before any check, so every result, failed ones included, names the zip this
    // table belongs to.
    result.zipPath = Join(rootPath, kAlbumZip);
    if (!store.isOpen()) {
        result.outcome = BuildOutcome::StoreNotOpen;
        result.error = QCoreApplication::translate("Packages", "The organizer table is not open.");
        return result;
    }
    const bool mobile = IsMobilePeer(peerEntry);
    QList<PackageFile> files;
    try {
        // Any transfer table from an earlier package is deleted before the new one is created at
        // the same path.
        QFile::remove(tablePath);
        ClientDataSet transfer(organizerFieldDefs());
        transfer.setFileName(tablePath);
        transfer.CreateDataSet();
        ClientDataSet &t = store.table();
        KeepView keep(t);
        const auto copyRow = [&] {
            transfer.Append();
            // Copies every field from colRecordType to colLastUpdated by index, so the transfer
            // table keeps the organizer's own layout.
            for (int field = colRecordType; field <= colLastUpdated; ++field)
                transfer.setValue(field, t.Value(field));
            transfer.Post();
            ++result.rows;
        };
        // The user's filter is cleared so the header is found whatever list is showing. keep
        // restores the filter and order when this block ends, whether it succeeds or throws.
        t.setFilter(QString());
        t.setIndexFieldNames("RecordType;LinkName");
        // The header row, when there is one, goes first; the list's entries follow under the
        // entries filter.
        if (t.Locate("RecordType;Name", {headerCodeForKind(kind), listName}))
            copyRow();
        t.setFilter(listEntriesFilter(entryCodeForKind(kind), listName));
        for (t.First(); !t.Eof(); t.Next()) {
            copyRow();
            const QString path = Text(t, colPath);
            // A mobile peer's entry name starts from the row's Name; any other peer's starts from
            // the file name of its path.
            files.append({path, PackageEntryName(mobile ? Text(t, colName) : FileNameOf(path), listName, mobile)});
        }
        transfer.SaveToFile();
        transfer.Close();
    } catch (const std::exception &e) {
        // The exception's text becomes the error, and the files collected so far are not returned.
        result.outcome = BuildOutcome::TableNotWritten;
        result.error = QString::fromUtf8(e.what());
        return result;
    }
    result.outcome = BuildOutcome::Built;
    result.files = files;
    return result;
}

BuildResult WriteSlideShowTable(slideshow::SlideShowStore &store, const QString &rootPath, const QString &show,
                                const QString &peerEntry)
{
    namespace P = slideshow::PictureField;
    namespace A = slideshow::AudioField;
    BuildResult result;
    const QString tablePath = Join(rootPath, kShowTable);
    result.zipPath = Join(rootPath, kShowZip);
    if (!store.pictures().Active() || !store.audio().Active()) {
        result.outcome = BuildOutcome::StoreNotOpen;
        result.error = QCoreApplication::translate("Packages", "The slide show tables are not open.");
        return result;
    }
    const bool mobile = IsMobilePeer(peerEntry);
    QList<PackageFile> files;
    try {
        QFile::remove(tablePath);
        // The Ken Burns fields and the exact display time travel when the
        // show's table has them, after the fields every copy reads (older
        // copies check only those and find the others by name); a table
        // without them stays of the older layout.
        QList<table::FieldDef> defs = slideshow::pictureFieldDefs();
        if (slideshow::hasMotionFields(store.pictures()))
            defs += slideshow::motionFieldDefs();
        if (slideshow::hasExactTimeField(store.pictures()))
            defs += slideshow::exactTimeFieldDefs();
        ClientDataSet transfer(defs);
        transfer.setFileName(tablePath);
        transfer.CreateDataSet();
        transfer.setIndexFieldNames("Name");
        ClientDataSet &slides = store.pictures();
        ClientDataSet &audio = store.audio();
        KeepView keepSlides(slides), keepAudio(audio);
        const QString filter = "[Name] = " + ClientDataSet::QuotedStr(show);
        // Both the slide and the sound tables are filtered to the rows whose Name is the show.
        slides.setFilter(filter);
        for (slides.First(); !slides.Eof(); slides.Next()) {
            const QString path = Text(slides, P::Path);
            const QString name = FileNameOf(path);
            transfer.Append();
            transfer.setValue(P::Name, slides.Value(P::Name));
            // Only the file name travels in Path; the receiver puts its own Pictures folder in
            // front of it at import.
            transfer.setValue(P::Path, name);
            transfer.setValue(P::TranTime, slides.Value(P::TranTime));
            transfer.setValue(P::TranEffect, slides.Value(P::TranEffect));
            transfer.setValue(P::Type, slides.Value(P::Type));
            transfer.setValue(P::LastUpdated, slides.Value(P::LastUpdated));
            slideshow::writeMotion(transfer, slideshow::motionOfRow(slides, slides.RecNo() - 1));
            slideshow::writeExactTime(transfer, slideshow::exactTimeOfRow(slides, slides.RecNo() - 1));
            transfer.Post();
            ++result.rows;
            // Picture entries follow the mobile naming. Sound entries, below, keep their own file
            // names for every peer.
            files.append({path, PackageEntryName(name, show, mobile)});
        }
        audio.setFilter(filter);
        for (audio.First(); !audio.Eof(); audio.Next()) {
            const QString path = Text(audio, A::Path);
            // Sound rows travel in the picture layout: Name and Path as usual, the sound's Type in
            // TranTime and its LastUpdated in TranEffect. ImportSlideShowPackage maps them back
            // the same way.
            transfer.Append();
            transfer.setValue(P::Name, audio.Value(A::Name));
            transfer.setValue(P::Path, FileNameOf(path));
            transfer.setValue(P::TranTime, audio.Value(A::Type));
            transfer.setValue(P::TranEffect, audio.Value(A::LastUpdated));
            transfer.Post();
            ++result.rows;
            files.append({path, FileNameOf(path)});
        }
        transfer.SaveToFile();
        transfer.Close();
    } catch (const std::exception &e) {
        result.outcome = BuildOutcome::TableNotWritten;
        result.error = QString::fromUtf8(e.what());
        return result;
    }
    result.outcome = BuildOutcome::Built;
    result.files = files;
    return result;
}

namespace {
BuildResult ZipAfterTable(BuildResult table, const QString &rootPath, const zip::Progress &progress)
{
    // A failed table step is returned untouched, and no zip is attempted.
    if (!table.ok())
        return table;
    BuildResult written = WritePackageZip(table.zipPath, rootPath, table.files, progress);
    // WritePackageZip knows only about the archive, so the row count and the file list are copied
    // over from the table step.
    written.rows = table.rows;
    written.files = table.files;
    return written;
}
} // namespace

BuildResult BuildAlbumPackage(organizer::OrganizerStore &store, const QString &rootPath, int kind,
                              const QString &listName, const QString &peerEntry, const zip::Progress &progress)
{
    return ZipAfterTable(WriteAlbumTable(store, rootPath, kind, listName, peerEntry), rootPath, progress);
}

BuildResult BuildSlideShowPackage(slideshow::SlideShowStore &store, const QString &rootPath, const QString &show,
                                  const QString &peerEntry, const zip::Progress &progress)
{
    return ZipAfterTable(WriteSlideShowTable(store, rootPath, show, peerEntry), rootPath, progress);
}

zip::Limits PackageLimits()
{
    zip::Limits limits;
    limits.maxEntries = 20000;
    limits.maxEntrySize = qint64(2) * 1024 * 1024 * 1024;
    // At most 20000 entries, 2 GiB for any one entry and 4294967295 bytes in all.
    limits.maxTotalSize = qint64(4) * 1024 * 1024 * 1024 - 1;
    return limits;
}

ExtractResult ExtractPackage(const QString &zipPath, const QString &rootPath, const zip::Progress &progress)
{
    ExtractResult result;
    const auto failed = [&result](ExtractOutcome outcome, const QString &error) {
        result.outcome = outcome;
        result.error = error;
        return result;
    };
    zip::ZipReader reader;
    if (!reader.open(zipPath))
        return failed(ExtractOutcome::NotAPackage, reader.errorString());
    const zip::Limits limits = PackageLimits();
    if (!reader.validate(limits, false))
        return failed(ExtractOutcome::NotAPackage, reader.errorString());
    // total adds up the entry sizes the archive gives, for the room check below.
    qint64 total = 0;
    for (const zip::EntryInfo &e : reader.entries()) {
        total += e.size;
        const bool table = e.name == kAlbumTable || e.name == kShowTable;
        // An album or show table over the size limit rejects the whole package before anything is
        // written.
        if (table && e.size > kMaxPackageTableSize)
            return failed(ExtractOutcome::NotAPackage, QCoreApplication::translate("Packages", "The package table %1 is too large.").arg(e.name));
        result.hasAlbum |= e.name == kAlbumTable;
        result.hasSlideShow |= e.name == kShowTable;
    }
    const QString pictures = PicturesFolder(rootPath);
    QDir().mkpath(pictures);
    const QStorageInfo disk(pictures);
    // The room check runs only when the disk reports a usable figure. The MB count is rounded up:
    // 1500001 bytes needed gives (1500001 + 999999) / 1000000 = 2 MB.
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < total) {
        return failed(ExtractOutcome::NoRoom, QCoreApplication::translate("Packages", "There is not enough room on the disk for the package (%1 MB needed).")
                                                  .arg((total + 999999) / 1000000));
    }
    // Everything goes into a hidden folder beside the pictures first; the
    // files are moved in (renames on the same disk) only once all of them
    // are complete. The folder goes when this function returns.
    QTemporaryDir staging(Join(pictures, QStringLiteral(".adding-XXXXXX")));
    if (!staging.isValid())
        return failed(ExtractOutcome::CannotWrite, QCoreApplication::translate("Packages", "Cannot write into %1: %2").arg(pictures, staging.errorString()));
    bool stopped = false;
    const zip::Progress watched = [&](double fraction) {
        if (progress && !progress(fraction))
            stopped = true;
        return !stopped;
    };
    QStringList staged;
    // Calling watched(1.0) after a complete extraction gives the caller one last chance to cancel
    // before any file is moved into the Pictures folder.
    if (!reader.extractAll(staging.path(), limits, false, &staged, watched) || !watched(1.0)) {
        if (stopped)
            return failed(ExtractOutcome::Cancelled, QCoreApplication::translate("Packages", "Cancelled."));
        return failed(ExtractOutcome::NotExtracted, reader.errorString());
    }
    reader.close();
    // An entry named twice was extracted twice to the same file: move it once.
    staged.removeDuplicates();
    for (const QString &from : staged) {
        const QString name = QFileInfo(from).fileName();
        const bool table = name == kAlbumTable || name == kShowTable;
        // The package's own tables replace those of an earlier package; a
        // file of the user's is never replaced: the received one takes the
        // next free name ("A-2.jpg"), unless a file there already holds the
        // same bytes (the same picture received before), which is used.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The name is split at the last dot only when that dot is not the first character. So
        // ".hidden" keeps its whole name as the stem with no extension, and "a.b.jpg" splits into
        // "a.b" and ".jpg".
        const QString stem = dot > 0 ? name.left(dot) : name;
        const QString ext = dot > 0 ? name.mid(dot) : QString();
        const QString target = table ? Join(pictures, name)
                                     : FreeFileName(pictures + QDir::separator(), stem, ext, [&](const QString &path) {
                                           return SameFileContents(path, from);
                                       });
        // A folder at the target name cannot be replaced by a file, so the extraction stops there.
        if (QFileInfo(target).isDir()) {
            return failed(ExtractOutcome::CannotWrite, QCoreApplication::translate("Packages", "Cannot write %1: a folder of that name exists.").arg(target));
        }
        const QString storedName = QFileInfo(target).fileName();
        if (!table && QFileInfo::exists(target)) {
            // The same bytes are there already.
            result.storedAs.insert(name, storedName);
            result.written << target;
            continue;
        }
        std::error_code ec;
        // std::filesystem::rename replaces an existing file at the target. That is how a table
        // from an earlier package is overwritten.
        std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(target).toStdString(), ec);
        if (ec) {
            return failed(ExtractOutcome::CannotWrite,
                          QCoreApplication::translate("Packages", "Could not write %1: %2").arg(target, QString::fromStdString(ec.message())));
        }
        // storedAs maps the name inside the package to the name on disk; StoredName later looks it
        // up for each imported row.
        result.storedAs.insert(name, storedName);
        result.written << target;
    }
    result.outcome = ExtractOutcome::Extracted;
    return result;
}

bool SameFileContents(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    // Sizes are compared first, so files of different lengths are never read. Both paths must be
    // regular files.
    if (fa.size() != fb.size() || !QFileInfo(a).isFile() || !QFileInfo(b).isFile())
        return false;
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kBlock = 1 << 20;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(kBlock), y = fb.read(kBlock);
        // An empty block read before a's end means a read failed, and the files then count as
        // different.
        if (x.isEmpty() || x != y)
            return false;
    }
    // Two empty files count as equal: the loop never runs and b is already at its end.
    return fb.atEnd();
}

QString StoredName(const QHash<QString, QString> &storedAs, const QString &rowName)
{
    // The row's name goes through the same SafeFileName call, with the fallback "unnamed", that
    // unsafe entry names got at sending. storedAs then gives its name on disk; a name not in the
    // map is used as it is.
    const QString own = SafeFileName(rowName, QStringLiteral("unnamed"));
    return storedAs.value(own, own);
}

void RemoveTransferFiles(const QString &rootPath)
{
    // Removes both zips and both tables at the root; a file that is not there is skipped.
    for (const QString &name : {kAlbumZip, kShowZip, kAlbumTable, kShowTable})
        QFile::remove(Join(rootPath, name));
}

namespace {

// Opens a received package table: an empty table when the file is missing,
// an error when it cannot be read or does not have the expected fields.
bool OpenPackageTable(ClientDataSet &t, const QString &path, const QList<table::FieldDef> &defs, QString *error)
{
    try {
        t.setFileName(QString());
        // A missing table gives an empty one with the expected fields, so the import adds nothing
        // and still succeeds.
        if (!QFileInfo::exists(path)) {
            t.setFieldDefs(defs);
            t.CreateDataSet();
            return true;
        }
        if (QFileInfo(path).size() > kMaxPackageTableSize) {
            *error = QCoreApplication::translate("Packages", "The package table is too large.");
            return false;
        }
        t.LoadFromFile(path);
        // A non-empty mismatch text describes how the loaded fields differ from the expected ones,
        // and it becomes part of the error.
        const QString mismatch = table::FieldLayoutMismatch(t.FieldDefs(), defs);
        if (!mismatch.isEmpty()) {
            *error = QCoreApplication::translate("Packages", "The package table %1 does not have the expected fields (%2).")
                         .arg(QFileInfo(path).fileName(), mismatch);
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        *error = QCoreApplication::translate("Packages", "The package table %1 cannot be read: %2").arg(QFileInfo(path).fileName(), e.what());
        return false;
    }
}

} // namespace

ImportResult ImportAlbumPackage(organizer::OrganizerStore &store, const QString &rootPath,
                                const QHash<QString, QString> &storedAs)
{
    using namespace organizer;
    ImportResult result;
    if (!store.isOpen()) {
        result.error = QCoreApplication::translate("Packages", "The organizer table is not open.");
        return result;
    }
    const QString pictures = PicturesFolder(rootPath);
    ClientDataSet package;
    if (!OpenPackageTable(package, Join(pictures, kAlbumTable), organizerFieldDefs(), &result.error))
        return result;
    try {
        package.setIndexFieldNames("Name");
        ClientDataSet &t = store.table();
        t.setFilter(QString());
        t.setIndexFieldNames("RecordType;LinkName;Name");
        // Every row's key once, then the IDs of rows written by this import.
        QHash<QString, int> ids;
        // Every local row is indexed once by its trimmed record type, link name and name, mapped
        // to its ID.
        for (t.First(); !t.Eof(); t.Next())
            ids.insert(Key({Text(t, colRecordType).trimmed(), Text(t, colLinkName), Text(t, colName)}),
                       t.Value(colID).toInt());
        for (package.First(); !package.Eof(); package.Next()) {
            const QString name = Text(package, colName);
            const QString key = Key({Text(package, colRecordType).trimmed(), Text(package, colLinkName), name});
            const auto found = ids.constFind(key);
            // The row is looked up again by ID before editing. If that row is gone, the package
            // row is appended instead.
            if (found != ids.cend() && t.Locate("ID", {*found})) {
                t.Edit();
                ++result.updated;
            } else {
                t.Append();
                ++result.appended;
            }
            t.setValue(colRecordType, package.Value(colRecordType));
            t.setValue(colName, package.Value(colName));
            t.setValue(colDescription, package.Value(colDescription));
            // Path is rebuilt from this computer's Pictures folder plus the name the file was
            // stored under.
            t.setValue(colPath, Join(pictures, StoredName(storedAs, name)));
            for (int field : {colLinkName, colPriority, colType, colSearchWord, colComments, colLastUpdated})
                t.setValue(field, package.Value(field));
            t.Post();
            // Recording the ID under the key makes a later package row with the same key update
            // this row instead of adding another.
            ids.insert(key, t.Value(colID).toInt());
        }
        // The store is written once, after all rows, and the table is then left sorted by Name.
        store.write();
        t.setIndexFieldNames("Name");
    } catch (const std::exception &e) {
        result.error = QString::fromUtf8(e.what());
        return result;
    }
    result.ok = true;
    return result;
}

ImportResult ImportSlideShowPackage(slideshow::SlideShowStore &store, const QString &rootPath, const QString &now,
                                    const QHash<QString, QString> &storedAs)
{
    namespace P = slideshow::PictureField;
    namespace A = slideshow::AudioField;
    ImportResult result;
    if (!store.pictures().Active() || !store.audio().Active()) {
        result.error = QCoreApplication::translate("Packages", "The slide show tables are not open.");
        return result;
    }
    const QString pictures = PicturesFolder(rootPath);
    ClientDataSet package;
    // The package table is checked against the picture layout, since sound rows travel in it too.
    if (!OpenPackageTable(package, Join(pictures, kShowTable), slideshow::pictureFieldDefs(), &result.error))
        return result;
    try {
        package.setIndexFieldNames("Name");
        ClientDataSet &slides = store.pictures();
        ClientDataSet &audio = store.audio();
        // Filters are cleared so matching sees every local row; the keep objects restore the
        // user's view when the block ends.
        KeepView keepSlides(slides), keepAudio(audio);
        slides.setFilter(QString());
        audio.setFilter(QString());
        slides.setIndexFieldNames("Name");
        audio.setIndexFieldNames("Name");
        const auto index = [](ClientDataSet &t, int nameField, int pathField) {
            QHash<QString, int> ids;
            for (t.First(); !t.Eof(); t.Next())
                ids.insert(Key({Text(t, nameField), Text(t, pathField)}), t.Value(0).toInt());
            return ids;
        };
        // If the package carries motion or exact-time fields, they are first added to the local
        // slide table, so the values written below have fields to go into.
        if (slideshow::hasMotionFields(package) && !slideshow::hasMotionFields(slides))
            slideshow::addMotionFields(slides);
        if (slideshow::hasExactTimeField(package) && !slideshow::hasExactTimeField(slides))
            slideshow::addExactTimeField(slides);
        QHash<QString, int> slideIds = index(slides, P::Name, P::Path);
        QHash<QString, int> audioIds = index(audio, A::Name, A::Path);
        FileTypes types;
        types.InitFileTypes();
        QStringList shows;
        package.First();
        // firstName is the Name of the first package row, or stays empty for an empty package.
        if (!package.Eof())
            result.firstName = Text(package, P::Name);
        for (; !package.Eof(); package.Next()) {
            const QString ownName = Text(package, P::Path);
            const QString stored = Join(pictures, StoredName(storedAs, ownName));
            const QString show = Text(package, P::Name);
            if (!shows.contains(show))
                shows << show;
            // A picture by the file-type tables is a slide (a .png slide
            // stays a picture); everything else is a sound file.
            const bool slide = types.IsPictureExt(UpperFileExt(ownName.trimmed()));
            ClientDataSet &t = slide ? slides : audio;
            QHash<QString, int> &ids = slide ? slideIds : audioIds;
            // Rows are matched on the trimmed show name and the stored full path, so a file stored
            // under a new free name makes a new row.
            const QString key = Key({show.trimmed(), stored});
            const auto found = ids.constFind(key);
            if (found != ids.cend() && t.Locate("ID", {*found})) {
                t.Edit();
                ++result.updated;
            } else {
                t.Append();
                ++result.appended;
            }
            if (slide) {
                t.setValue(P::Name, package.Value(P::Name));
                t.setValue(P::Path, stored);
                t.setValue(P::TranTime, package.Value(P::TranTime));
                t.setValue(P::TranEffect, package.Value(P::TranEffect));
                t.setValue(P::Type, package.Value(P::Type));
                t.setValue(P::LastUpdated, package.Value(P::LastUpdated));
                if (slideshow::hasMotionFields(package))
                    slideshow::writeMotion(t, slideshow::motionOfRow(package, package.RecNo() - 1));
                // The sender's exact time, or none from a package without
                // one: a time kept from an earlier copy of the slide would
                // overrule the whole seconds just received.
                slideshow::writeExactTime(t, slideshow::exactTimeOfRow(package, package.RecNo() - 1));
            } else {
                t.setValue(A::Name, package.Value(P::Name));
                t.setValue(A::Path, stored);
                // This reverses the sending mapping: TranTime carries the sound's Type and
                // TranEffect its LastUpdated.
                t.setValue(A::Type, package.Value(P::TranTime));
                t.setValue(A::LastUpdated, package.Value(P::TranEffect));
            }
            t.Post();
            // The ID is recorded under the key that was looked up, and also under a key built from
            // the posted row's field 1 and the stored path, so later package rows find the row
            // either way.
            ids.insert(key, t.Value(0).toInt());
            ids.insert(Key({Text(t, 1), stored}), t.Value(0).toInt());
        }
        store.write();
        // The slide show lists are built from the headers: a show that came
        // without one gets one with the usual settings, so it is listed.
        for (const QString &show : shows) {
            slideshow::ShowHeader header;
            // Only a named show with no header yet gets one. Its settings are the ShowSettings
            // defaults, with dateCreated set to the caller's now.
            if (!show.isEmpty() && !store.findHeader(show, &header)) {
                slideshow::ShowSettings settings;
                settings.dateCreated = now;
                store.saveHeader(show, settings);
            }
        }
    } catch (const std::exception &e) {
        result.error = QString::fromUtf8(e.what());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace orvane::packages
