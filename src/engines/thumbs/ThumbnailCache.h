#pragma once
// The desktop's shared thumbnail cache (freedesktop.org Thumbnail Managing
// Standard): $XDG_CACHE_HOME/thumbnails (default ~/.cache/thumbnails) with
// "normal" (128 px) and "large" (256 px) folders. An entry is a PNG named by
// the MD5 of the file's URI ("file:///abs/path"); its text chunks Thumb::URI,
// Thumb::MTime (seconds) and Thumb::Size (bytes) tie it to the file, and it is
// trusted only while both equal the file's modification time and size (an
// entry without Thumb::Size is made again). Entries of ours also record the
// modification time in milliseconds (X-Orvane::MTime-ms), so a file changed
// twice within one second with the same size is still noticed, and that the
// picture's colour profile was applied (X-Orvane::Colours): entries of ours
// without it, for AVIF, HEIC and JPEG XL files, are made again. Failed
// pictures are remembered under fail/orvane/ so they are not decoded again
// until they change. Entries are written as plain 8-bit RGB or RGBA PNG files
// in sRGB, without a profile chunk, their keys in tEXt chunks.
#include <QImage>
#include <QString>

namespace orvane::thumbs {

enum class CacheSize { Normal, Large };

// What an entry records of its file: modification time and size.
struct FileStamp {
    qint64 mtimeMs = 0; // milliseconds since the epoch
    qint64 size = -1;   // bytes; -1: no file
    static FileStamp of(const QString &file);
    bool valid() const { return size >= 0; }
    bool operator==(const FileStamp &) const = default;
};

class ThumbnailCache {
public:
    // root: the "thumbnails" folder; empty means the desktop's default.
    explicit ThumbnailCache(QString root = {});

    static QString defaultRoot();
    static int pixels(CacheSize size) { return size == CacheSize::Normal ? 128 : 256; }
    // The smallest cache size that covers a thumbnail box of side px.
    static CacheSize sizeForBox(int px) { return px <= 128 ? CacheSize::Normal : CacheSize::Large; }

    QString root() const { return m_root; }
    static QString fileUri(const QString &absolutePath);
    QString entryPath(const QString &file, CacheSize size) const;
    QString failEntryPath(const QString &file) const;

    // Files inside the cache itself are never cached (they would feed on themselves).
    bool isInsideCache(const QString &file) const;

    // The cached thumbnail, or a null image when missing, stale or unreadable.
    QImage lookup(const QString &file, CacheSize size) const;
    // True when a valid failure entry says the file could not be decoded.
    bool knownFailure(const QString &file) const;

    // Writes an entry atomically (temporary file, then rename), mode 0600 in
    // folders of mode 0700. madeFrom is the file's stamp taken before its
    // picture was read: when the file has changed since, nothing is written
    // (the thumbnail shows contents the file no longer has). Without it the
    // file's present stamp is recorded. Returns false when nothing was written.
    bool store(const QString &file, CacheSize size, const QImage &thumbnail, QSize originalSize = {},
               FileStamp madeFrom = {}) const;
    bool storeFailure(const QString &file, FileStamp madeFrom = {}) const;

private:
    bool writeEntry(const QString &entry, const QString &file, const QImage &image, QSize originalSize,
                    FileStamp madeFrom) const;
    bool validFor(const QString &entry, const QString &file, QImage *image) const;
    QString m_root;
};

} // namespace orvane::thumbs
