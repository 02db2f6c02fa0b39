#include "engines/thumbs/ThumbnailCache.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>
#include <QUrl>
#include <QtEndian>

#include <cstdio>
#include <utility>

#include <zlib.h>

namespace orvane::thumbs {
namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyDir = kOwnerOnlyFile | QFileDevice::ExeOwner;
const char kSoftware[] = "Orvane 8";
const char kFailFolder[] = "fail/orvane";

// Creates the folder and the missing folders above it (up to root) with mode 0700.
bool makePrivatePath(const QString &root, const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString above = QFileInfo(root).path();
    if (!QFileInfo(above).isDir() && !QDir().mkpath(above))
        return false;
    QStringList missing;
    QString at = folder;
    while (!QFileInfo(at).exists() && at.startsWith(root)) {
        missing.prepend(at);
        at = QFileInfo(at).path();
    }
    for (const QString &dir : missing) {
        if (!QDir().mkdir(dir) && !QFileInfo(dir).isDir())
            return false;
        QFile::setPermissions(dir, kOwnerOnlyDir);
    }
    return QFileInfo(folder).isDir();
}

const char kMTimeMsKey[] = "X-Orvane::MTime-ms";
// Entries of ours made since thumbnails of AVIF, HEIC and JPEG XL pictures
// are converted by the pictures' own colour profiles. Ours from before (they
// have the milliseconds but not this) show such pictures unconverted and are
// made again; other formats' entries and other programs' stay trusted.
const char kColoursKey[] = "X-Orvane::Colours";

bool profileOnlyReadSinceColoursKey(const QString &file)
{
    static const QStringList suffixes = {"avif", "heic", "heif", "hif", "jxl"};
    return suffixes.contains(QFileInfo(file).suffix().toLower());
}

// Thumb::MTime: whole seconds since the epoch.
QString mtimeText(const FileStamp &stamp)
{
    return QString::number(stamp.mtimeMs >= 0 ? stamp.mtimeMs / 1000 : -((-stamp.mtimeMs + 999) / 1000));
}

// An entry's PNG, written here rather than through Qt's writer, which spent
// more on an entry than the decode of a phone photo's thumbnail takes in
// its last fifth: libpng tries every row filter on every row, and Qt
// compresses the long text chunks and writes the sRGB profile as a
// compressed iCCP chunk. Here every row takes the Paeth filter (the one that
// suits photos best), the picture is deflated once at zlib's fastest level,
// and the text chunks are plain tEXt; the pixels are sRGB, which is what
// the cache's readers take untagged pixels for, so no profile is written.
// Pictures with transparency are RGBA, others RGB, 8 bits a sample.
void appendChunk(QByteArray &png, const char type[4], const QByteArray &data)
{
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(length, 4);
    const qsizetype at = png.size();
    png.append(type, 4);
    png.append(data);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(png.constData() + at), uInt(4 + data.size()));
    char crcBytes[4];
    qToBigEndian<quint32>(quint32(crc), crcBytes);
    png.append(crcBytes, 4);
}

inline uchar paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = qAbs(p - a), pb = qAbs(p - b), pc = qAbs(p - c);
    return uchar(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

QByteArray entryPng(const QImage &picture, const QList<std::pair<QByteArray, QByteArray>> &texts)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage image = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (image.isNull())
        return {};
    const int channels = alpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(image.width()) * channels;
    QByteArray filtered;
    filtered.resize((rowBytes + 1) * image.height());
    uchar *out = reinterpret_cast<uchar *>(filtered.data());
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        const uchar *up = y > 0 ? image.constScanLine(y - 1) : nullptr;
        *out++ = 4; // Paeth
        for (qsizetype i = 0; i < rowBytes; ++i) {
            const int a = i >= channels ? row[i - channels] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= channels ? up[i - channels] : 0;
            *out++ = uchar(row[i] - paeth(a, b, c));
        }
    }
    QByteArray deflated;
    uLongf deflatedSize = compressBound(uLong(filtered.size()));
    deflated.resize(qsizetype(deflatedSize));
    if (compress2(reinterpret_cast<Bytef *>(deflated.data()), &deflatedSize,
                  reinterpret_cast<const Bytef *>(filtered.constData()), uLong(filtered.size()), Z_BEST_SPEED)
        != Z_OK)
        return {};
    deflated.resize(qsizetype(deflatedSize));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(image.width()), header.data());
    qToBigEndian<quint32>(quint32(image.height()), header.data() + 4);
    header[8] = 8;                  // bits a sample
    header[9] = char(alpha ? 6 : 2); // RGBA or RGB
    appendChunk(png, "IHDR", header);
    for (const auto &[key, value] : texts)
        appendChunk(png, "tEXt", key + '\0' + value);
    appendChunk(png, "IDAT", deflated);
    appendChunk(png, "IEND", {});
    return png;
}

// Entries are written by any program of the desktop. One of 256 x 256 pixels
// with its text chunks takes a few hundred KB at most.
constexpr qint64 kMaxEntryBytes = qint64(4) << 20;

// The entry's PNG chunks all lie inside the file, up to IEND. libpng
// allocates a text chunk's claimed length before reading it: a 1 KB entry
// claiming a 1 GB text chunk took 1 GB.
bool chunksWithinFile(const QByteArray &png)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature))
        return false;
    qint64 at = signature.size();
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (qint64(length) > png.size() - at - 12)
            return false;
        if (png.mid(at + 4, 4) == "IEND")
            return true;
        at += 12 + qint64(length);
    }
    return false;
}

} // namespace

FileStamp FileStamp::of(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return {};
    return {info.lastModified().toMSecsSinceEpoch(), info.size()};
}

ThumbnailCache::ThumbnailCache(QString root) : m_root(root.isEmpty() ? defaultRoot() : QDir::cleanPath(root)) {}

QString ThumbnailCache::defaultRoot()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + "/.cache";
    return QDir::cleanPath(base + "/thumbnails");
}

QString ThumbnailCache::fileUri(const QString &absolutePath)
{
    return QString::fromLatin1(QUrl::fromLocalFile(QDir::cleanPath(absolutePath)).toEncoded(QUrl::FullyEncoded));
}

static QString md5Name(const QString &uri)
{
    return QString::fromLatin1(QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex()) + ".png";
}

QString ThumbnailCache::entryPath(const QString &file, CacheSize size) const
{
    const QString folder = size == CacheSize::Normal ? "normal" : "large";
    return m_root + '/' + folder + '/' + md5Name(fileUri(QFileInfo(file).absoluteFilePath()));
}

QString ThumbnailCache::failEntryPath(const QString &file) const
{
    return m_root + '/' + kFailFolder + '/' + md5Name(fileUri(QFileInfo(file).absoluteFilePath()));
}

bool ThumbnailCache::isInsideCache(const QString &file) const
{
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    return path == m_root || path.startsWith(m_root + '/');
}

bool ThumbnailCache::validFor(const QString &entry, const QString &file, QImage *image) const
{
    const QFileInfo info(file);
    if (!info.isFile() || !QFileInfo(entry).isFile())
        return false;
    const FileStamp stamp = FileStamp::of(file);
    QFile entryFile(entry);
    if (QFileInfo(entry).size() > kMaxEntryBytes || !entryFile.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = entryFile.read(kMaxEntryBytes + 1);
    if (bytes.size() > kMaxEntryBytes || !chunksWithinFile(bytes))
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.width() > 1024 || stored.height() > 1024)
        return false;
    // The text chunks are read from the decoded image: QImageReader::text()
    // splits keys at the first ":" and so cannot see "Thumb::URI".
    const QImage entryImage = reader.read();
    if (entryImage.isNull())
        return false;
    // The entry belongs to this file and to its present contents: the same
    // modification time and size (an entry that does not record both is not
    // trusted), and the same milliseconds where the entry records them.
    if (entryImage.text("Thumb::URI") != fileUri(info.absoluteFilePath()))
        return false;
    if (entryImage.text("Thumb::MTime") != mtimeText(stamp))
        return false;
    if (entryImage.text("Thumb::Size") != QString::number(stamp.size))
        return false;
    const QString ms = entryImage.text(kMTimeMsKey);
    if (!ms.isEmpty() && ms != QString::number(stamp.mtimeMs))
        return false;
    if (!ms.isEmpty() && entryImage.text(kColoursKey).isEmpty() && profileOnlyReadSinceColoursKey(file))
        return false;
    if (image)
        *image = entryImage;
    return true;
}

QImage ThumbnailCache::lookup(const QString &file, CacheSize size) const
{
    QImage image;
    if (isInsideCache(file) || !validFor(entryPath(file, size), file, &image))
        return {};
    if (image.width() > pixels(size) || image.height() > pixels(size))
        return {};
    return image;
}

bool ThumbnailCache::knownFailure(const QString &file) const
{
    return !isInsideCache(file) && validFor(failEntryPath(file), file, nullptr);
}

bool ThumbnailCache::writeEntry(const QString &entry, const QString &file, const QImage &image, QSize originalSize,
                                FileStamp madeFrom) const
{
    const QFileInfo info(file);
    if (isInsideCache(file) || !info.isFile())
        return false;
    const FileStamp now = FileStamp::of(file);
    if (madeFrom.valid() && madeFrom != now)
        return false; // changed while its thumbnail was made
    if (!makePrivatePath(m_root, QFileInfo(entry).path()))
        return false;
    // Keys and values are ASCII: the URI is percent-encoded.
    QList<std::pair<QByteArray, QByteArray>> texts = {
        {"Thumb::URI", fileUri(info.absoluteFilePath()).toLatin1()},
        {"Thumb::MTime", mtimeText(now).toLatin1()},
        {"Thumb::Size", QByteArray::number(now.size)},
        {kMTimeMsKey, QByteArray::number(now.mtimeMs)},
        {kColoursKey, "sRGB"},
    };
    if (originalSize.isValid()) {
        texts.append({QByteArray("Thumb::Image::Width"), QByteArray::number(originalSize.width())});
        texts.append({QByteArray("Thumb::Image::Height"), QByteArray::number(originalSize.height())});
    }
    texts.append({QByteArray("Software"), QByteArray(kSoftware)});
    const QByteArray bytes = entryPng(image, texts);
    if (bytes.isEmpty())
        return false;
    // A temporary file in the entry's folder renamed over the entry: readers
    // see the old entry or the new one, never a part. Unlike QSaveFile this
    // does not wait for the disk (fsync): a lost cache entry is just made again.
    QTemporaryFile out(QFileInfo(entry).path() + "/.orvane-XXXXXX.png");
    if (!out.open())
        return false;
    // Private before any byte is written: thumbnails show what the pictures hold.
    out.setPermissions(kOwnerOnlyFile);
    if (out.write(bytes) != bytes.size() || !out.flush())
        return false;
    out.close();
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(entry).constData()) != 0)
        return false;
    out.setAutoRemove(false);
    return true;
}

bool ThumbnailCache::store(const QString &file, CacheSize size, const QImage &thumbnail, QSize originalSize,
                           FileStamp madeFrom) const
{
    if (thumbnail.isNull() || thumbnail.width() > pixels(size) || thumbnail.height() > pixels(size))
        return false;
    return writeEntry(entryPath(file, size), file, thumbnail, originalSize, madeFrom);
}

bool ThumbnailCache::storeFailure(const QString &file, FileStamp madeFrom) const
{
    QImage dot(1, 1, QImage::Format_ARGB32);
    dot.fill(Qt::transparent);
    return writeEntry(failEntryPath(file), file, dot, {}, madeFrom);
}

} // namespace orvane::thumbs
