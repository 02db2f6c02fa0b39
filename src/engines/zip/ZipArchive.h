#pragma once
// A small zip reader and writer over libzip, with no widgets.
//
// Writing: files are streamed from disk when the archive is closed (never read
// whole into memory); every entry is compressed with Deflate; the archive is
// written under a temporary name in the target folder and renamed over the
// target, so a failed or cancelled write never leaves a torn archive.
//
// Reading: archives are untrusted. Before anything is written, every entry is
// checked: names that leave the target folder ("..", absolute paths, drive
// letters, backslashes), links, encrypted entries, too many entries, an entry
// or a total over the limits. Each file is then streamed into a temporary file
// beside its target and renamed over it; the bytes actually read are bounded
// by the declared size and the limits as well.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace orvane::zip {

// Bounds for reading untrusted archives.
struct Limits {
    qint64 maxEntries = 10000;
    qint64 maxEntrySize = qint64(2) * 1024 * 1024 * 1024;   // 2 GiB
    qint64 maxTotalSize = qint64(3) * 1024 * 1024 * 1024;   // 3 GiB
    // The entries together may expand to at most freeExpansion plus
    // maxExpansionRatio times the archive's size on disk. Deflate itself
    // stops near 1032:1, which a large scan of one colour comes close to;
    // an archive that claims more than a thousandfold beyond a few
    // megabytes shares its data between entries: a zip bomb, not a package.
    // 0 switches the ratio off.
    qint64 freeExpansion = qint64(16) * 1024 * 1024;        // 16 MiB
    qint64 maxExpansionRatio = 1000;
};

// Progress in [0, 1]; return false to cancel.
using Progress = std::function<bool(double fraction)>;

// True when `name` is a relative path inside the archive's folder: not empty,
// no "..", ".", empty components, backslash, drive letter, colon or control
// characters, and not absolute. With `allowFolders` false the name must also
// be a bare file name (no "/").
bool IsSafeEntryName(const QString &name, bool allowFolders);

class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Starts a new archive that will replace `path` on commit().
    bool open(const QString &path);
    // Adds the file at `sourcePath` as `entryName` (read at commit time).
    bool addFile(const QString &entryName, const QString &sourcePath);
    // Adds bytes held in memory (small entries: tables, pages).
    bool addData(const QString &entryName, const QByteArray &data);
    // Writes the archive and renames it over the target. `progress` may cancel.
    bool commit(const Progress &progress = {});
    // Drops the archive being built; the target is left as it was.
    void discard();

    QString errorString() const { return m_error; }
    int entryCount() const { return m_count; }

private:
    bool addSource(const QString &entryName, void *source);
    void *m_zip = nullptr;
    QString m_target;
    QString m_temp;
    QString m_error;
    int m_count = 0;
    std::list<QByteArray> m_buffers;   // kept alive until commit
};

struct EntryInfo {
    QString name;
    qint64 size = 0;              // declared uncompressed size
    qint64 compressedSize = 0;
    bool isFolder = false;
    bool isLink = false;
    bool isEncrypted = false;
    int compressionMethod = 0;    // libzip's ZIP_CM_* value
};

class ZipReader {
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    bool open(const QString &path);
    void close();
    const std::vector<EntryInfo> &entries() const { return m_entries; }

    // Checks every entry against the name rules and the limits without writing.
    bool validate(const Limits &limits, bool allowFolders);
    // Extracts every file entry into `targetFolder` (created when missing);
    // files of the same name are replaced. Nothing is written when validation
    // fails; a failure part-way leaves the files extracted before it, never a
    // torn file. `written` receives the paths written, in archive order.
    bool extractAll(const QString &targetFolder, const Limits &limits, bool allowFolders,
                    QStringList *written = nullptr, const Progress &progress = {});
    // Reads one entry into memory, bounded by `maxSize`.
    bool readEntry(const QString &name, QByteArray *out, qint64 maxSize);

    QString errorString() const { return m_error; }

private:
    bool extractEntry(qint64 index, const QString &target, qint64 declared, qint64 *budget,
                      const std::function<bool(qint64)> &advance);
    void *m_zip = nullptr;
    QString m_path;
    QString m_error;
    std::vector<EntryInfo> m_entries;
    qint64 m_archiveSize = 0; // bytes of the archive file
};

} // namespace orvane::zip
