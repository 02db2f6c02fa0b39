/*
 * Writes and reads zip archives through libzip. ZipWriter builds an archive in a hidden temporary
 * file beside the target and collects entries from files or memory. On commit it renames the
 * finished file over the target, so the target is only replaced whole; discard, also run by the
 * destructor, drops an unfinished one. ZipReader lists each entry's name, sizes, encryption and
 * Unix type on open. validate checks that list against limits and name rules, extractAll validates
 * and then writes files under one folder, and readEntry loads a single entry into memory.
 */
#include "engines/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <filesystem>
#include <sys/stat.h>
#include <zip.h>
#include <QCoreApplication>

namespace orvane::zip {

namespace {

// Casts a stored handle back to libzip's type.
zip_t *Z(void *p) { return static_cast<zip_t *>(p); }

QString LibzipError(zip_t *za)
{
    return QString::fromUtf8(zip_strerror(za));
}

// zip_open reports failure only as an error code, so the code is turned into libzip's own text
// here.
QString OpenError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Replaces `target` by `from` in one step (over a link: the link itself).
bool ReplaceFile(const QString &from, const QString &target, QString *error)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdString()),
                            std::filesystem::path(target.toStdString()), ec);
    // rename replaces an existing target; the message carries the system's reason.
    if (ec) {
        *error = QCoreApplication::translate("ZipArchive", "Could not write %1: %2").arg(target, QString::fromStdString(ec.message()));
        return false;
    }
    return true;
}

// The shape of an empty archive: only the end-of-central-directory record.
QByteArray EmptyArchive()
{
    // 22 bytes: the end-of-central-directory signature followed by zeros, meaning no entries, an
    // empty directory at offset 0 and no comment.
    QByteArray bytes(22, '\0');
    bytes[0] = 'P'; bytes[1] = 'K'; bytes[2] = 5; bytes[3] = 6;
    return bytes;
}

} // namespace

bool IsSafeEntryName(const QString &name, bool allowFolders)
{
    if (name.isEmpty() || name.size() > 1024)
        return false;
    for (const QChar c : name) {
        // Backslash is a separator on Windows; a colon names a drive or a stream.
        if (c.unicode() < 0x20 || c == QChar(0x7f) || c == '\\' || c == ':')
            return false;
    }
    // An absolute name would escape the target folder.
    if (name.startsWith('/'))
        return false;
    const QStringList parts = name.split('/');
    if (!allowFolders && parts.size() > 1)
        return false;
    for (const QString &part : parts) {
        // Empty parts reject doubled or trailing slashes ("a//b", "a/"). Parts "." or ".." reject
        // any climb out, so "../x" and "a/../../x" both fail.
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

ZipWriter::ZipWriter() = default;

ZipWriter::~ZipWriter() { discard(); }

bool ZipWriter::open(const QString &path)
{
    // Reopening first drops any archive in progress and its temporary file.
    discard();
    m_error.clear();
    m_count = 0;
    m_target = QFileInfo(path).absoluteFilePath();
    // The random hex suffix keeps two writes to one target apart. The temporary file sits in the
    // target's folder, so the final rename stays within that folder.
    m_temp = m_target + QString(".%1.part").arg(QRandomGenerator::global()->generate64(), 0, 16);
    // ZIP_EXCL refuses an existing file, so a leftover of the same name is removed first.
    QFile::remove(m_temp);
    int code = 0;
    zip_t *za = zip_open(QFile::encodeName(m_temp).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!za) {
        m_error = QCoreApplication::translate("ZipArchive", "Could not create %1: %2").arg(path, OpenError(code));
        return false;
    }
    m_zip = za;
    return true;
}

bool ZipWriter::addSource(const QString &entryName, void *source)
{
    zip_source_t *src = static_cast<zip_source_t *>(source);
    // ZIP_FL_OVERWRITE lets a later entry of the same name replace the earlier one. On success
    // libzip owns src; on failure it stays with the caller and is freed below.
    const zip_int64_t index = zip_file_add(Z(m_zip), entryName.toUtf8().constData(), src,
                                           ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        m_error = QCoreApplication::translate("ZipArchive", "Could not add %1: %2").arg(entryName, LibzipError(Z(m_zip)));
        zip_source_free(src);
        return false;
    }
    // Deflate at libzip's default level (flags 0).
    zip_set_file_compression(Z(m_zip), zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    // Regular file, readable by everyone, so other extractors make plain files.
    zip_file_set_external_attributes(Z(m_zip), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                     zip_uint32_t(S_IFREG | 0644) << 16);
    // m_count counts additions, replaced names included; commit only compares it with zero.
    ++m_count;
    return true;
}

bool ZipWriter::addFile(const QString &entryName, const QString &sourcePath)
{
    if (!m_zip) {
        m_error = QCoreApplication::translate("ZipArchive", "No archive is open.");
        return false;
    }
    // Names written may hold folders, so "photos/a.jpg" makes a nested entry.
    if (!IsSafeEntryName(entryName, true)) {
        m_error = QCoreApplication::translate("ZipArchive", "Unsafe entry name: %1").arg(entryName);
        return false;
    }
    const QFileInfo info(sourcePath);
    if (!info.isFile() || !info.isReadable()) {
        m_error = QCoreApplication::translate("ZipArchive", "Cannot read %1").arg(sourcePath);
        return false;
    }
    // libzip reads the file when the archive is written at commit, so sourcePath must stay
    // readable until then.
    zip_source_t *src = zip_source_file(Z(m_zip), QFile::encodeName(sourcePath).constData(), 0, 0);
    if (!src) {
        m_error = QCoreApplication::translate("ZipArchive", "Cannot read %1: %2").arg(sourcePath, LibzipError(Z(m_zip)));
        return false;
    }
    return addSource(entryName, src);
}

bool ZipWriter::addData(const QString &entryName, const QByteArray &data)
{
    if (!m_zip) {
        m_error = QCoreApplication::translate("ZipArchive", "No archive is open.");
        return false;
    }
    if (!IsSafeEntryName(entryName, true)) {
        m_error = QCoreApplication::translate("ZipArchive", "Unsafe entry name: %1").arg(entryName);
        return false;
    }
    // zip_source_buffer does not copy the bytes (freep 0), so a copy is kept in m_buffers until
    // commit or discard ends libzip's use of it.
    m_buffers.push_back(data);
    const QByteArray &kept = m_buffers.back();
    zip_source_t *src = zip_source_buffer(Z(m_zip), kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!src) {
        m_error = QCoreApplication::translate("ZipArchive", "Could not add %1: %2").arg(entryName, LibzipError(Z(m_zip)));
        return false;
    }
    return addSource(entryName, src);
}

namespace {
// Shared by the two callbacks during zip_close: the progress one records a refusal, and the cancel
// one reports it to libzip.
struct CommitState {
    const Progress *progress = nullptr;
    bool cancelled = false;
};

void ProgressThunk(zip_t *, double fraction, void *ud)
{
    auto *state = static_cast<CommitState *>(ud);
    // A missing or empty Progress never cancels.
    if (state->progress && *state->progress && !(*state->progress)(fraction))
        state->cancelled = true;
}

int CancelThunk(zip_t *, void *ud)
{
    // A nonzero result makes libzip abandon zip_close.
    return static_cast<CommitState *>(ud)->cancelled ? 1 : 0;
}
} // namespace

bool ZipWriter::commit(const Progress &progress)
{
    if (!m_zip) {
        m_error = QCoreApplication::translate("ZipArchive", "No archive is open.");
        return false;
    }
    if (m_count == 0) {
        // libzip writes no file for an empty archive; write the bare record.
        zip_discard(Z(m_zip));
        m_zip = nullptr;
        QFile file(m_temp);
        // The file must come out at exactly 22 bytes. Any short write counts as failure and
        // removes the temporary file.
        if (!file.open(QIODevice::WriteOnly) || file.write(EmptyArchive()) != 22 || !file.flush()) {
            m_error = QCoreApplication::translate("ZipArchive", "Could not write %1").arg(m_target);
            file.close();
            QFile::remove(m_temp);
            return false;
        }
        file.close();
    } else {
        CommitState state;
        state.progress = &progress;
        // Progress is reported whenever the work advances by at least 1%.
        zip_register_progress_callback_with_state(Z(m_zip), 0.01, ProgressThunk, nullptr, &state);
        zip_register_cancel_callback_with_state(Z(m_zip), CancelThunk, nullptr, &state);
        // On failure libzip keeps the archive open, so it must still be discarded. A cancellation
        // shows up as a failed close.
        if (zip_close(Z(m_zip)) != 0) {
            m_error = state.cancelled ? QCoreApplication::translate("ZipArchive", "Cancelled.")
                                      : QCoreApplication::translate("ZipArchive", "Could not write %1: %2").arg(m_target, LibzipError(Z(m_zip)));
            zip_discard(Z(m_zip));
            m_zip = nullptr;
            m_buffers.clear();
            QFile::remove(m_temp);
            return false;
        }
        // A successful zip_close has freed the handle, and the buffers are no longer read.
        m_zip = nullptr;
        m_buffers.clear();
        // The callback may refuse at the last report after libzip has finished writing; the
        // written file is then thrown away.
        if (state.cancelled) {
            m_error = QCoreApplication::translate("ZipArchive", "Cancelled.");
            QFile::remove(m_temp);
            return false;
        }
    }
    // Only now is the target touched; every earlier failure leaves a previous file at the target
    // as it was.
    if (!ReplaceFile(m_temp, m_target, &m_error)) {
        QFile::remove(m_temp);
        return false;
    }
    return true;
}

void ZipWriter::discard()
{
    // After a successful commit the temporary name no longer exists, so the removal finds nothing.
    // In the other cases it deletes the partial file.
    if (m_zip) {
        zip_discard(Z(m_zip));
        m_zip = nullptr;
    }
    m_buffers.clear();
    if (!m_temp.isEmpty())
        QFile::remove(m_temp);
}

// ---------------------------------------------------------------------------

ZipReader::ZipReader() = default;

ZipReader::~ZipReader() { close(); }

void ZipReader::close()
{
    if (m_zip) {
        zip_discard(Z(m_zip));
        m_zip = nullptr;
    }
    m_entries.clear();
}

bool ZipReader::open(const QString &path)
{
    // Any earlier archive is closed first, so the listing below belongs to path alone.
    close();
    m_error.clear();
    m_path = path;
    int code = 0;
    // ZIP_CHECKCONS makes libzip run stricter consistency checks while opening.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!za) {
        m_error = QCoreApplication::translate("ZipArchive", "%1 is not a readable zip archive: %2").arg(QFileInfo(path).fileName(), OpenError(code));
        return false;
    }
    m_zip = za;
    // Kept for validate's expansion ratio.
    m_archiveSize = QFileInfo(path).size();
    const zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0) {
        m_error = QCoreApplication::translate("ZipArchive", "%1 is not a readable zip archive.").arg(QFileInfo(path).fileName());
        close();
        return false;
    }
    // The count is bounded by validate(); listing is cheap (the central
    // directory is already in memory), but stop at an absurd number anyway.
    const zip_int64_t listed = std::min<zip_int64_t>(count, 1000000);
    m_entries.reserve(size_t(listed));
    for (zip_int64_t i = 0; i < listed; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        EntryInfo info;
        // An entry libzip cannot stat keeps the defaults, including an empty name that validate's
        // name check refuses.
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0) {
            if (st.valid & ZIP_STAT_NAME)
                info.name = QString::fromUtf8(st.name);
            if (st.valid & ZIP_STAT_SIZE)
                info.size = st.size > zip_uint64_t(INT64_MAX) ? INT64_MAX : qint64(st.size);
            if (st.valid & ZIP_STAT_COMP_SIZE)
                info.compressedSize = st.comp_size > zip_uint64_t(INT64_MAX) ? INT64_MAX : qint64(st.comp_size);
            if (st.valid & ZIP_STAT_COMP_METHOD)
                info.compressionMethod = st.comp_method;
            if (st.valid & ZIP_STAT_ENCRYPTION_METHOD)
                info.isEncrypted = st.encryption_method != ZIP_EM_NONE;
        }
        // A folder is known by its trailing slash or, below, by a Unix directory mode.
        info.isFolder = info.name.endsWith('/');
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(za, zip_uint64_t(i), 0, &opsys, &attributes) == 0
            && opsys == ZIP_OPSYS_UNIX) {
            // The mode sits in the upper 16 bits. Attributes from other systems are left aside, so
            // their entries never count as links.
            const mode_t mode = mode_t(attributes >> 16);
            info.isLink = S_ISLNK(mode);
            if (S_ISDIR(mode))
                info.isFolder = true;
        }
        m_entries.push_back(info);
    }
    // With a million listed, the extra empty entry makes the size 1,000,001.
    if (listed < count)
        m_entries.push_back(EntryInfo{}); // makes validate() fail on the count
    return true;
}

bool ZipReader::validate(const Limits &limits, bool allowFolders)
{
    if (!m_zip) {
        m_error = QCoreApplication::translate("ZipArchive", "No archive is open.");
        return false;
    }
    // The count is checked first, before any entry is looked at.
    if (qint64(m_entries.size()) > limits.maxEntries) {
        m_error = QCoreApplication::translate("ZipArchive", "The archive holds too many entries (%1; at most %2).")
                      .arg(m_entries.size()).arg(limits.maxEntries);
        return false;
    }
    qint64 total = 0;
    for (const EntryInfo &e : m_entries) {
        if (e.isLink) {
            m_error = QCoreApplication::translate("ZipArchive", "The archive holds a link (%1); links are not extracted.").arg(e.name);
            return false;
        }
        if (e.isFolder && !allowFolders) {
            m_error = QCoreApplication::translate("ZipArchive", "The archive holds a folder (%1); only files are accepted.").arg(e.name);
            return false;
        }
        // A folder's trailing slash is dropped, so "photos/" is checked as "photos".
        const QString name = e.isFolder ? e.name.chopped(1) : e.name;
        if (!IsSafeEntryName(name, allowFolders)) {
            m_error = QCoreApplication::translate("ZipArchive", "The archive holds an unsafe entry name (%1).").arg(e.name);
            return false;
        }
        if (e.isEncrypted) {
            m_error = QCoreApplication::translate("ZipArchive", "The archive holds an encrypted entry (%1).").arg(e.name);
            return false;
        }
        if (e.size > limits.maxEntrySize) {
            m_error = QCoreApplication::translate("ZipArchive", "The entry %1 is too large (%2 bytes; at most %3).")
                          .arg(e.name, QString::number(e.size), QString::number(limits.maxEntrySize));
            return false;
        }
        // The running total is checked after each entry, so the loop stops at the first entry that
        // carries the sum over maxTotalSize.
        total += e.size;
        if (total > limits.maxTotalSize) {
            m_error = QCoreApplication::translate("ZipArchive", "The archive's entries are too large together (more than %1 bytes).")
                          .arg(limits.maxTotalSize);
            return false;
        }
    }
    // The sizes checked above are the ones extraction holds each entry to,
    // so bounding them bounds what is written.
    if (limits.maxExpansionRatio > 0) {
        const qint64 archive = std::max<qint64>(m_archiveSize, 0);
        // The product is computed only when it cannot overflow; otherwise the allowance saturates
        // at INT64_MAX. Example: with freeExpansion 1,000,000 and ratio 50, a 2,000,000-byte
        // archive may expand to 101,000,000 bytes.
        const qint64 allowed = archive > (INT64_MAX - limits.freeExpansion) / limits.maxExpansionRatio
                                   ? INT64_MAX
                                   : limits.freeExpansion + archive * limits.maxExpansionRatio;
        // The message rounds the archive up to whole KB and the total up to whole MB.
        if (total > allowed) {
            m_error = QCoreApplication::translate("ZipArchive", "The archive of %1 KB would expand to %2 MB, far more than photos and media "
                              "ever shrink (at most %3 times); it was refused as damaged or harmful.")
                          .arg((archive + 1023) / 1024)
                          .arg((total + 999999) / 1000000)
                          .arg(limits.maxExpansionRatio);
            return false;
        }
    }
    return true;
}

bool ZipReader::extractEntry(qint64 index, const QString &target, qint64 declared, qint64 *budget,
                             const std::function<bool(qint64)> &advance)
{
    // index is a position in the listing made by open().
    const QString name = m_entries[size_t(index)].name;
    zip_file_t *zf = zip_fopen_index(Z(m_zip), zip_uint64_t(index), 0);
    if (!zf) {
        m_error = QCoreApplication::translate("ZipArchive", "Cannot read %1 from the archive: %2").arg(name, LibzipError(Z(m_zip)));
        return false;
    }
    // The temporary file sits in the target's own folder, so the final rename stays in that
    // folder. QTemporaryFile removes it on each failure return below.
    QTemporaryFile temp(QFileInfo(target).absolutePath() + "/.extract-XXXXXX");
    if (!temp.open()) {
        zip_fclose(zf);
        m_error = QCoreApplication::translate("ZipArchive", "Cannot write into %1").arg(QFileInfo(target).absolutePath());
        return false;
    }
    // Data is copied in 1 MiB blocks through one heap buffer.
    constexpr qint64 kBlock = 1 << 20;
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    qint64 done = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(zf, buffer.get(), kBlock);
        if (n < 0) {
            m_error = QCoreApplication::translate("ZipArchive", "The archive is damaged (%1): %2")
                          .arg(name, QString::fromUtf8(zip_error_strerror(zip_file_get_error(zf))));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        done += n;
        // Both the entry's declared size and the budget left for the archive cap the output. The
        // check comes before the write, so bytes beyond either cap are never written.
        if (done > declared || done > *budget) {
            m_error = QCoreApplication::translate("ZipArchive", "The entry %1 holds more than it declares.").arg(name);
            ok = false;
            break;
        }
        if (temp.write(buffer.get(), n) != n) {
            m_error = QCoreApplication::translate("ZipArchive", "Cannot write %1: %2").arg(target, temp.errorString());
            ok = false;
            break;
        }
        // advance receives each block's byte count; returning false cancels.
        if (advance && !advance(n)) {
            m_error = QCoreApplication::translate("ZipArchive", "Cancelled.");
            ok = false;
            break;
        }
    }
    zip_fclose(zf);
    // Fewer bytes than declared also counts as damage, so an extracted file has exactly its
    // declared size.
    if (ok && done != declared) {
        m_error = QCoreApplication::translate("ZipArchive", "The archive is damaged (%1 is shorter than it declares).").arg(name);
        ok = false;
    }
    if (ok && !temp.flush()) {
        m_error = QCoreApplication::translate("ZipArchive", "Cannot write %1: %2").arg(target, temp.errorString());
        ok = false;
    }
    // Only a complete entry is taken from the budget; on failure the budget stays as it was.
    if (!ok)
        return false;
    *budget -= done;
    // Read and write for the owner, read for group and others (0644), whatever the archive says.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    temp.close();
    if (!ReplaceFile(temp.fileName(), target, &m_error))
        return false;
    // Auto-removal is turned off only after the rename succeeded.
    temp.setAutoRemove(false);
    return true;
}

bool ZipReader::extractAll(const QString &targetFolder, const Limits &limits, bool allowFolders,
                           QStringList *written, const Progress &progress)
{
    // Nothing is created or written for an archive that fails validation.
    if (!validate(limits, allowFolders))
        return false;
    if (!QDir().mkpath(targetFolder)) {
        m_error = QCoreApplication::translate("ZipArchive", "Cannot create the folder %1").arg(targetFolder);
        return false;
    }
    // Every parent is compared against this canonical root, with its links resolved.
    const QString root = QFileInfo(targetFolder).canonicalFilePath();
    qint64 total = 0;
    for (const EntryInfo &e : m_entries)
        total += e.size;
    // One budget of maxTotalSize is shared by all entries, bounding the combined bytes written.
    qint64 budget = limits.maxTotalSize;
    qint64 done = 0;
    const auto advance = [&](qint64 n) {
        done += n;
        // Progress is the fraction of all declared bytes written so far, or 1.0 for an archive of
        // empty files. A false result cancels the extraction.
        return !progress || progress(total > 0 ? double(done) / double(total) : 1.0);
    };
    for (qint64 i = 0; i < qint64(m_entries.size()); ++i) {
        const EntryInfo &e = m_entries[size_t(i)];
        // Names passed validate's checks, so by name alone the target lies below root.
        const QString target = root + '/' + (e.isFolder ? e.name.chopped(1) : e.name);
        if (e.isFolder) {
            if (!QDir().mkpath(target)) {
                m_error = QCoreApplication::translate("ZipArchive", "Cannot create the folder %1").arg(target);
                return false;
            }
            continue;
        }
        const QString parent = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(parent)) {
            m_error = QCoreApplication::translate("ZipArchive", "Cannot create the folder %1").arg(parent);
            return false;
        }
        // A folder that already existed could be a link leading elsewhere.
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        // Comparing against root plus "/" keeps a sibling folder such as root + "-x" from passing
        // as inside.
        if (canonicalParent != root && !canonicalParent.startsWith(root + '/')) {
            m_error = QCoreApplication::translate("ZipArchive", "The entry %1 would be written outside %2.").arg(e.name, targetFolder);
            return false;
        }
        // A file is never written over an existing folder of the same name.
        if (QFileInfo(target).isDir()) {
            m_error = QCoreApplication::translate("ZipArchive", "Cannot write %1: a folder of that name exists.").arg(target);
            return false;
        }
        if (!extractEntry(i, target, e.size, &budget, advance))
            return false;
        // written lists extracted files only, not folders, in archive order; on failure it keeps
        // those written before.
        if (written)
            written->append(target);
    }
    return true;
}

bool ZipReader::readEntry(const QString &name, QByteArray *out, qint64 maxSize)
{
    out->clear();
    if (!m_zip) {
        m_error = QCoreApplication::translate("ZipArchive", "No archive is open.");
        return false;
    }
    // An index past the listed entries is treated as missing.
    const zip_int64_t index = zip_name_locate(Z(m_zip), name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0 || index >= zip_int64_t(m_entries.size())) {
        m_error = QCoreApplication::translate("ZipArchive", "The archive holds no %1.").arg(name);
        return false;
    }
    const qint64 declared = m_entries[size_t(index)].size;
    // The declared size is checked before any memory is allocated for it.
    if (declared > maxSize) {
        m_error = QCoreApplication::translate("ZipArchive", "The entry %1 is too large.").arg(name);
        return false;
    }
    zip_file_t *zf = zip_fopen_index(Z(m_zip), zip_uint64_t(index), 0);
    if (!zf) {
        m_error = QCoreApplication::translate("ZipArchive", "Cannot read %1 from the archive: %2").arg(name, LibzipError(Z(m_zip)));
        return false;
    }
    out->resize(declared);
    qint64 done = 0;
    bool ok = true;
    while (done < declared) {
        const zip_int64_t n = zip_fread(zf, out->data() + done, zip_uint64_t(declared - done));
        // A zero or negative read before the declared size means the entry is short or damaged.
        if (n <= 0) {
            ok = false;
            break;
        }
        done += n;
    }
    char extra;
    // One more byte must read as the end of data, so an entry holding more than it declares is
    // refused.
    if (ok && zip_fread(zf, &extra, 1) != 0)
        ok = false;
    zip_fclose(zf);
    if (!ok) {
        m_error = QCoreApplication::translate("ZipArchive", "The archive is damaged (%1).").arg(name);
        // out is cleared on failure, so the caller never sees a partial entry.
        out->clear();
    }
    return ok;
}

} // namespace orvane::zip
