// HTML albums: page counts, page text, thumbnails and the whole build.
#include "engines/batch/HtmlAlbum.h"

#include "engines/batch/AlbumZip.h"
#include "engines/batch/BatchFiles.h"
#include "engines/batch/WebAlbum.h"
#include "engines/batch/WorkerPool.h"
#include "engines/codec/Codec.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QSet>

#include <cmath>
#include <mutex>
#include <QCoreApplication>

namespace orvane::batch {

int leadingInteger(const QString &text)
{
    const QString t = text.trimmed();
    qint64 value = 0;
    for (QChar c : t) {
        if (!c.isDigit() || c.unicode() > 127)
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > 1000000000)
            break;
    }
    return int(value);
}

namespace {

struct Range {
    int low, high, value;
};

std::optional<int> lookUp(const Range *ranges, int count, int size)
{
    for (int k = 0; k < count; ++k)
        if (size >= ranges[k].low && size <= ranges[k].high)
            return ranges[k].value;
    return std::nullopt;
}

// Round half to even, as the pages' sizes have always been rounded.
int roundEven(double x) { return int(std::nearbyint(x)); }

} // namespace

std::optional<int> picturesPerRow(int w)
{
    static const Range ranges[] = {{50, 150, 5}, {151, 250, 4}, {251, 350, 3}, {351, 450, 2}, {451, 600, 1}};
    return lookUp(ranges, 5, w);
}

std::optional<int> picturesPerColumn(int h)
{
    static const Range ranges[] = {{50, 150, 6}, {151, 250, 5}, {251, 350, 4},
                                   {351, 450, 3}, {451, 600, 2}, {601, 750, 1}};
    return lookUp(ranges, 6, h);
}

int pageCount(int total, int perPage)
{
    if (perPage <= 0)
        return 0;
    return qMax(1, (total + perPage - 1) / perPage);
}

QString pagePad(int pages)
{
    if (pages < 10 || pages >= 10000)
        return QString();
    if (pages < 100)
        return QStringLiteral("0");
    if (pages < 1000)
        return QStringLiteral("00");
    return QStringLiteral("000");
}

QString pageFileName(const QString &stem, const QString &ext, const QString &pad, int n)
{
    if (n <= 1)
        return (stem + ext).trimmed();
    return (stem + pad + QString::number(n) + ext).trimmed();
}

QSize thumbnailSize(QSize picture, int w, int h, bool keepAspect)
{
    if (keepAspect && picture.width() > 0 && picture.height() > 0) {
        const double W = picture.width(), H = picture.height();
        if (H > W)
            w = roundEven(h * W / H);
        else
            h = roundEven(w * H / W);
    }
    return QSize(qMax(1, w), qMax(1, h));
}

QString htmlText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    const QList<uint> codes = text.toUcs4();
    for (uint c : codes) {
        switch (c) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default:
            if (c < 32 || c > 126)
                out += QStringLiteral("&#%1;").arg(c);
            else
                out += QChar(char16_t(c));
        }
    }
    return out;
}

QString urlPath(const QString &path)
{
    // Only "/" separates folders here: a backslash is part of a name (on Linux a
    // file may hold one) and is encoded like every other character.
    const QByteArray utf8 = path.toUtf8();
    QString out;
    for (int i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        // The colon of a drive letter ("C:/...") stays, so that the link is a path.
        const bool drive = c == ':' && ((i == 1 && utf8.size() > 2 && utf8[2] == '/') ||
                                        (i == 2 && utf8[0] == '/' && utf8.size() > 3 && utf8[3] == '/'));
        if (plain || drive)
            out += QChar(c);
        else
            out += QStringLiteral("%%1").arg(int(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString colourText(unsigned argb)
{
    static const struct {
        unsigned rgb;
        const char *name;
    } basic[] = {{0x000000, "Black"}, {0x800000, "Maroon"}, {0x008000, "Green"}, {0x808000, "Olive"},
                 {0x000080, "Navy"},  {0x800080, "Purple"}, {0x008080, "Teal"},  {0x808080, "Gray"},
                 {0xC0C0C0, "Silver"}, {0xFF0000, "Red"},   {0x00FF00, "Lime"},  {0xFFFF00, "Yellow"},
                 {0x0000FF, "Blue"},  {0xFF00FF, "Fuchsia"}, {0x00FFFF, "Aqua"}, {0xFFFFFF, "White"}};
    const unsigned rgb = argb & 0xFFFFFFu;
    if ((argb >> 24) == 0xFF)
        for (const auto &b : basic)
            if (b.rgb == rgb)
                return QString::fromLatin1(b.name);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

QStringList pageLines(const PageContent &p)
{
    const QString title = htmlText(p.title);
    const QString n = QString::number(p.page), m = QString::number(p.pages);
    const QString text = htmlText(p.textColour), back = htmlText(p.backColour);
    QStringList lines;
    lines << "<TITLE>" + title + " (" + n + "  of   " + m + ")</TITLE>";
    lines << "<HTML><BODY TEXT=\"" + text + "\" BGCOLOR=\"" + back + "\" Link=\"" + text + "\">";
    lines << "<P ALIGN=\"CENTER\"><center><FONT SIZE=\"5\" font face=\"Arial\">";
    lines << "<br>" + title + "     -     (Page: " + n + "  of   " + m +
                 ")<FONT SIZE=\"-1\"><br>Click Thumbnail to View Image, Click Browser Back button to return.<p>";
    lines << "<center><Table CELLPADDING=5>";
    lines << "<tr ALIGN=CENTER VALIGN=BOTTOM>";
    const bool single = p.pictures.size() == 1;
    int cells = 0;
    for (const PageContent::Picture &picture : p.pictures) {
        const QString stored = picture.stored.trimmed();
        if (stored.isEmpty())
            continue;
        QString link, caption;
        if (p.localUse) {
            QString path = QDir::fromNativeSeparators(picture.path);
            if (!path.startsWith(QLatin1Char('/')))
                path.prepend(QLatin1Char('/')); // file:///C:/... on Windows
            link = "File://" + urlPath(path);
            caption = htmlText(QDir::toNativeSeparators(picture.path));
        } else {
            link = urlPath(stored);
            caption = htmlText(stored);
        }
        const QString thumbnail = QString::fromLatin1(kThumbnailFolder) + "/" +
                                  urlPath(picture.thumbnail.isEmpty() ? "_" + stored : picture.thumbnail);
        lines << "<td><center>";
        lines << "<a href=\"" + link + "\"><img border=2  color= \"#0000FF\" src=\"" + thumbnail + "\" alt=\"" +
                     caption + "\"></a>&nbsp;&nbsp;&nbsp;&nbsp";
        const QString anchor = "<a href=\"" + link + "\">" + caption + "</a>";
        if (single)
            lines << "<br><font face=\"Arial\" font color=\"" + text + "\" FONT SIZE=\"2\">" + anchor + "</br>";
        else if (!p.keepAspect)
            lines << "<font face=\"Arial\" font color=\"" + text + "\" FONT SIZE=\"2\">" + anchor;
        else
            lines << "<br><font face=\"Arial\" style=\"background-color:" + back + "\" color=\"" + text +
                         "\" FONT SIZE=\"2\">" + anchor + "</br>";
        lines << "</center></td>";
        ++cells;
        if (p.perRow > 0 && cells % p.perRow == 0) {
            lines << "</tr>";
            lines << "<tr ALIGN=CENTER VALIGN=BOTTOM>";
        }
    }
    lines << "</table></center>";
    lines << "<p><table align=center border=\"1\" width=180><tr>";
    lines << "<td width=33%><center> . </td>";
    lines << "<td width=33%><center><a href=\"" + urlPath(p.previous) + "\">Previous</a></td>";
    lines << "<td width=33%><center><a href=\"" + urlPath(p.next) + "\">Next</a></td>";
    lines << "</tr></table>";
    return lines;
}

bool makeThumbnail(const QString &picture, const QString &target, int w, int h, bool keepAspect, bool *written,
                   QString *error)
{
    if (written)
        *written = false;
    const QImage scaled = albumThumbnail(picture, w, h, keepAspect, error);
    if (scaled.isNull())
        return false;
    QString why;
    const bool ok = codec::encodeFile(scaled, target, &why);
    if (written)
        *written = ok;
    if (!ok && error)
        *error = why;
    return true;
}

ThumbnailNames albumThumbnailNames(const QString &stored)
{
    const QString suffix = QFileInfo(stored).suffix().toLower();
    ThumbnailNames names;
    names.jpeg = "_" + stored + (suffix == "jpg" || suffix == "jpeg" ? QString() : QStringLiteral(".jpg"));
    names.png = "_" + stored + (suffix == "png" ? QString() : QStringLiteral(".png"));
    return names;
}

QImage albumThumbnail(const QString &picture, int w, int h, bool keepAspect, QString *error)
{
    // Decode at the smallest scale that still covers the thumbnail: a square
    // box whose side makes the shorter side of the picture at least as long
    // as the longer side of the thumbnail, whichever way the picture turns.
    const codec::PictureInfo info = codec::readInfo(picture);
    codec::DecodeResult decoded;
    const int longest = qMax(qMax(w, h), 1);
    if (info.ok() && info.size.width() > 0 && info.size.height() > 0) {
        const QSize s = info.size;
        const double side = double(qMax(s.width(), s.height())) * longest / qMin(s.width(), s.height());
        const int box = int(std::ceil(qMin(side, 65536.0)));
        decoded = codec::decodeThumbnail(picture, QSize(box, box));
    } else {
        decoded = codec::decodeFile(picture);
    }
    if (!decoded.ok()) {
        if (error)
            *error = decoded.error;
        return QImage();
    }
    const QSize upright = decoded.originalSize.isValid() ? decoded.originalSize : decoded.image.size();
    const QSize size = thumbnailSize(upright, w, h, keepAspect);
    return decoded.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

// A new thumbnails folder: readable by all, as a folder put up on the web must be.
constexpr QFileDevice::Permissions kFolderPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::ExeOther;

// The name a picture's thumbnail (and its copy for the web) is stored under:
// its file name, with the characters a zip entry or another system's file
// name cannot hold (backslash, colon, control characters) as "_".
QString storedName(const QString &fileName)
{
    QString name = fileName;
    for (QChar &c : name)
        if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char('_');
    return name;
}

// Puts the folder fresh in the place of target. The earlier target is moved
// aside first and removed at the end (folders inside it move into the new
// one: only files are the album's); when the swap fails it is put back.
bool replaceFolder(const QString &fresh, const QString &target, QString *error)
{
    const bool earlier = QFileInfo(target).isDir();
    const QString aside =
        target + QStringLiteral(".old-%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
    if (earlier && !QDir().rename(target, aside)) {
        *error = QCoreApplication::translate("HtmlAlbum", "cannot replace the folder %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    if (!QDir().rename(fresh, target)) {
        if (earlier)
            QDir().rename(aside, target);
        *error = QCoreApplication::translate("HtmlAlbum", "cannot create the folder %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    if (earlier) {
        const QDir old(aside);
        for (const QString &sub : old.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            QDir().rename(old.filePath(sub), QDir(target).filePath(sub));
        QDir(aside).removeRecursively();
    }
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = path + ": " + file.errorString();
        return false;
    }
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1(); // the text is ASCII: everything else is a character reference
        bytes += "\r\n";
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = path + ": " + file.errorString();
        return false;
    }
    return true;
}

} // namespace

AlbumResult buildAlbum(const AlbumOptions &o, const Progress &progress, const std::atomic<bool> *cancel)
{
    if (o.style == AlbumStyle::Modern)
        return buildWebAlbum(o, progress, cancel);
    AlbumResult r;
    const auto failed = [&r](AlbumOutcome outcome, const QString &error) {
        r.outcome = outcome;
        r.error = error;
        return r;
    };
    const auto cancelled = [&r] {
        r.outcome = AlbumOutcome::Cancelled;
        return r;
    };
    r.perRow = o.perRow;
    r.perColumn = o.perColumn;
    const int w = leadingInteger(o.widthText), h = leadingInteger(o.heightText);
    if (auto v = picturesPerRow(w))
        r.perRow = *v;
    if (auto v = picturesPerColumn(h))
        r.perColumn = *v;
    const int perPage = r.perRow * r.perColumn;
    if (perPage <= 0)
        return failed(AlbumOutcome::BadSettings, QCoreApplication::translate("HtmlAlbum", "the thumbnail width must be 50 to 600 and the height 50 to 750"));
    if (w <= 0 || h <= 0)
        return failed(AlbumOutcome::BadSettings, QCoreApplication::translate("HtmlAlbum", "the thumbnail width and height must be numbers"));

    const QFileInfo first(o.pagePath.trimmed());
    const QString folder = first.absolutePath();
    const QString name = first.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= 0 ? name.left(dot) : name;
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    if (stem.isEmpty())
        return failed(AlbumOutcome::BadSettings, QCoreApplication::translate("HtmlAlbum", "the page needs a name"));
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return failed(AlbumOutcome::FolderUnusable, QCoreApplication::translate("HtmlAlbum", "cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
    const QString thumbs = dir.filePath(QString::fromLatin1(kThumbnailFolder));
    if (QFileInfo(thumbs).exists() && !QFileInfo(thumbs).isDir())
        return failed(AlbumOutcome::FolderUnusable, QDir::toNativeSeparators(thumbs) + " is a file, not a folder");
    // The thumbnails are made in a folder of their own beside the album and
    // take the earlier album's place only once the run can no longer be
    // cancelled, so a cancelled or failed run leaves the earlier album whole.
    QTemporaryDir fresh(dir.filePath("." + QString::fromLatin1(kThumbnailFolder) + "-XXXXXX"));
    if (!fresh.isValid())
        return failed(AlbumOutcome::FolderUnusable,
                      QCoreApplication::translate("HtmlAlbum", "cannot create a folder in %1: %2").arg(QDir::toNativeSeparators(folder), fresh.errorString()));
    QFile::setPermissions(fresh.path(), QFileInfo(thumbs).isDir() ? QFileInfo(thumbs).permissions()
                                                                  : kFolderPermissions);

    // Thumbnails, on the pool; each picture's name is kept at its own
    // position, so that a picture that cannot be read leaves only its own
    // cell out.
    // Pictures of one name from different folders get names of their own
    // ("beach_2.jpg"), so that each keeps its own thumbnail and file in the album.
    const int total = int(o.pictures.size());
    std::vector<QString> names(static_cast<size_t>(total));
    {
        QSet<QString> taken;
        // For the web the pictures are copied beside the pages: a file there
        // that is not the picture itself keeps its name (and its bytes).
        auto occupied = [&](const QString &name, const QFileInfo &picture) {
            if (taken.contains(name.toLower()))
                return true;
            if (o.localUse)
                return false;
            const QFileInfo there(dir.filePath(name));
            return there.exists() && there.canonicalFilePath() != picture.canonicalFilePath();
        };
        for (int i = 0; i < total; ++i) {
            const QFileInfo fi(o.pictures[i]);
            const QFileInfo stored(storedName(fi.fileName()));
            QString name = stored.fileName();
            const QString base = stored.completeBaseName(),
                          suffix = stored.suffix().isEmpty() ? QString() : "." + stored.suffix();
            for (int k = 2; occupied(name, fi); ++k)
                name = base + "_" + QString::number(k) + suffix;
            taken.insert(name.toLower());
            names[size_t(i)] = name;
        }
    }
    // Each picture's two possible thumbnail names, none shared with
    // another's ("a.png.jpg" listed with "a.png": the second is numbered).
    std::vector<ThumbnailNames> thumbnailNames(static_cast<size_t>(total));
    {
        QSet<QString> taken;
        const auto unused = [&](QString name) {
            const QFileInfo info(name);
            const QString base = name.left(name.size() - info.suffix().size() - 1), suffix = "." + info.suffix();
            for (int k = 2; taken.contains(name.toLower()); ++k)
                name = base + "_" + QString::number(k) + suffix;
            taken.insert(name.toLower());
            return name;
        };
        for (int i = 0; i < total; ++i) {
            const ThumbnailNames wanted = albumThumbnailNames(names[size_t(i)]);
            thumbnailNames[size_t(i)] = {unused(wanted.jpeg), unused(wanted.png)};
        }
    }
    std::vector<QString> stored(static_cast<size_t>(total)), thumbnail(static_cast<size_t>(total));
    std::vector<char> unreadable(static_cast<size_t>(total), 0);
    std::mutex reportLock;
    int done = 0;
    const bool finished = runOnPool(total, o.threads, cancel, [&](int i) {
        const QString path = o.pictures[i];
        const QString fileName = names[size_t(i)];
        // A JPEG for every browser; a PNG where the picture shows through.
        const QImage picture = albumThumbnail(path, w, h, o.keepAspect);
        const bool read = !picture.isNull();
        QString thumbnailName;
        if (read) {
            // A JPEG's or PNG's thumbnail keeps its format (and the name
            // albums always gave it); any other picture's is a JPEG, or a
            // PNG where it shows through.
            const QString suffix = QFileInfo(fileName).suffix().toLower();
            const bool clear = suffix == "png" || (suffix != "jpg" && suffix != "jpeg" && hasTransparency(picture));
            thumbnailName = clear ? thumbnailNames[size_t(i)].png : thumbnailNames[size_t(i)].jpeg;
            if (codec::encodeFile(clear ? picture : picture.convertToFormat(QImage::Format_RGB32),
                                  fresh.path() + "/" + thumbnailName))
                thumbnail[size_t(i)] = thumbnailName;
            stored[size_t(i)] = fileName;
        } else {
            unreadable[size_t(i)] = 1;
        }
        const std::lock_guard<std::mutex> lock(reportLock);
        ++done;
        if (progress)
            progress(done, total,
                     QCoreApplication::translate("HtmlAlbum", "ReSizing File - %1 To %2")
                         .arg(QDir::toNativeSeparators(path),
                              QDir::toNativeSeparators(thumbs + "/" + (thumbnailName.isEmpty() ? "_" + fileName : thumbnailName))));
        return true;
    });
    for (int i = 0; i < total; ++i) {
        if (!stored[size_t(i)].isEmpty())
            ++r.added;
        if (unreadable[size_t(i)])
            r.unreadable << o.pictures[i];
    }
    if (!finished)
        return cancelled();

    // For the web: the pictures beside the pages, byte for byte (each
    // written under a temporary name and renamed, as every batch file). They
    // only add files: an earlier album's keep theirs.
    if (!o.localUse) {
        std::mutex errorLock;
        const bool copied = runOnPool(total, o.threads, cancel, [&](int i) {
            const QString &name = stored[size_t(i)];
            if (name.isEmpty())
                return true;
            const QFileInfo picture(o.pictures[i]), there(dir.filePath(name));
            if (there.exists() && there.canonicalFilePath() == picture.canonicalFilePath())
                return true;
            QString error;
            if (writeBatchFile({o.pictures[i], there.filePath()}, Adjustments(), &error))
                return true;
            const std::lock_guard<std::mutex> lock(errorLock);
            if (r.error.isEmpty())
                r.error = error;
            return false;
        });
        if (!r.error.isEmpty()) // a copy failed (and stopped the others)
            return failed(AlbumOutcome::PictureNotCopied, r.error);
        if (!copied)
            return cancelled();
    }
    if (cancel && cancel->load())
        return cancelled();

    // From here on the run goes to its end: the new thumbnails replace the
    // earlier album's.
    QString error;
    if (!replaceFolder(fresh.path(), thumbs, &error))
        return failed(AlbumOutcome::PagesNotWritten, error);
    fresh.setAutoRemove(false);

    // Pages.
    r.pages = pageCount(total, perPage);
    const QString pad = pagePad(r.pages);
    std::vector<AlbumZipFile> zipFiles;
    for (int n = 1; n <= r.pages; ++n) {
        PageContent page;
        page.title = o.title;
        page.page = n;
        page.pages = r.pages;
        page.textColour = o.textColour;
        page.backColour = o.backColour;
        page.localUse = o.localUse;
        page.keepAspect = o.keepAspect;
        page.perRow = r.perRow;
        const int begin = (n - 1) * perPage, end = qMin(total, n * perPage);
        for (int i = begin; i < end; ++i) {
            page.pictures.push_back({o.pictures[i], stored[size_t(i)], thumbnail[size_t(i)]});
            if (!stored[size_t(i)].isEmpty()) {
                const QString written = thumbs + "/" + thumbnail[size_t(i)];
                if (!thumbnail[size_t(i)].isEmpty() && QFileInfo::exists(written))
                    zipFiles.push_back({written, QString()});
                zipFiles.push_back({o.pictures[i], stored[size_t(i)]});
            }
        }
        page.previous = pageFileName(stem, ext, pad, n > 1 ? n - 1 : 1);
        page.next = pageFileName(stem, ext, pad, n < r.pages ? n + 1 : n);
        const QString file = dir.filePath(pageFileName(stem, ext, pad, n));
        if (!writeLines(file, pageLines(page), &error))
            return failed(AlbumOutcome::PagesNotWritten, error);
        r.pageFiles << file;
        zipFiles.push_back({file, QString()});
    }

    if (!o.zipPath.isEmpty()) {
        if (!writeAlbumZip(o.zipPath, folder, zipFiles, &r.zipEntries, &error))
            return failed(AlbumOutcome::ZipNotWritten, error);
    }
    r.outcome = AlbumOutcome::Built;
    return r;
}

} // namespace orvane::batch
