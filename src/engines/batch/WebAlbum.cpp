// The modern web album: sizes, the page text and the whole build.
#include "engines/batch/WebAlbum.h"

#include "engines/batch/AlbumZip.h"
#include "engines/batch/BatchFiles.h"
#include "engines/batch/WorkerPool.h"
#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"
#include "engines/metadata/Metadata.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <mutex>
#include <QCoreApplication>

namespace orvane::batch {

namespace {

// The largest size of the picture's proportions inside box, never larger than
// the picture (rounded, at least 1 x 1).
QSize fitWithin(QSize picture, QSize box)
{
    // An empty picture gives an invalid size. A picture that already fits is returned unchanged,
    // so nothing is ever enlarged.
    if (picture.isEmpty())
        return QSize();
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    // Both sides use the smaller ratio. 4000 x 3000 in 1920 x 1920 takes min(0.48, 0.64) = 0.48
    // and becomes 1920 x 1440.
    const double scale = qMin(double(box.width()) / picture.width(), double(box.height()) / picture.height());
    return QSize(qMax(1, int(std::lround(picture.width() * scale))),
                 qMax(1, int(std::lround(picture.height() * scale))));
}

// Grid rows are this high (CSS pixels) on a phone-sized and a larger page;
// the style sheet uses the same values (--row).
constexpr int kPhoneRow = 130, kWideRow = 220, kPhoneWidth = 600;

} // namespace

// The screen copy fits a square of side kWebScreenSide.
QSize webScreenSize(QSize picture) { return fitWithin(picture, QSize(kWebScreenSide, kWebScreenSide)); }

QSize webThumbnailSize(QSize picture)
{
    // The thumbnail is fitted from the screen size, not the picture, so it is never larger than
    // the screen copy. 1920 x 1440 becomes 587 x 440. A panorama whose screen copy is 1920 x 240
    // is held by the width cap at 1320 x 165.
    return fitWithin(webScreenSize(picture), QSize(kWebThumbnailMaxWidth, kWebThumbnailHeight));
}

QString webText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    // Working on code points means a surrogate pair reaches the switch as one value, and only a
    // lone surrogate falls in the 0xD800 to 0xDFFF range.
    const QList<uint> codes = text.toUcs4();
    for (uint c : codes) {
        switch (c) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: {
            // Carriage return is below 32 and is neither tab nor line feed, so it becomes a blank,
            // as do DEL and the range 0x80 to 0x9F.
            const bool control = (c < 32 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F);
            // (c & 0xFFFE) == 0xFFFE catches the last two code points of every plane, such as
            // U+FFFE, U+FFFF and U+1FFFF.
            const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE ||
                                      (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
            if (control)
                out += QLatin1Char(' ');
            else if (nonCharacter)
                out += QChar(0xFFFD);
            else
                out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        }
        }
    }
    return out;
}

// The suffix is appended to the stem as given. buildWebAlbum first passes the stem through
// storedName.
QString webAlbumFolderName(const QString &stem) { return stem + QStringLiteral("_album"); }

namespace {

// A link to a file of the album: relative paths percent-encoded; a file://
// URL is already one.
QString linkTo(const QString &path)
{
    // Anything else goes through urlPath, which the page text relies on to percent-encode relative
    // paths.
    if (path.startsWith(QLatin1String("file://")))
        return path;
    return urlPath(path);
}

} // namespace

QString webPageText(const WebPage &page)
{
    const QString title = webText(page.title);
    const QString folder = urlPath(page.folder);
    QStringList l;
    l << "<!DOCTYPE html>";
    l << "<html lang=\"en\">";
    l << "<head>";
    l << "<meta charset=\"utf-8\">";
    l << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
    l << "<meta name=\"color-scheme\" content=\"light dark\">";
    l << "<meta name=\"generator\" content=\"Orvane\">";
    // The title element falls back to "Album" when the title is blank, while the h1 below is left
    // out altogether.
    l << "<title>" + (title.trimmed().isEmpty() ? QStringLiteral("Album") : title) + "</title>";
    l << "<link rel=\"stylesheet\" href=\"" + folder + "/album.css\">";
    l << "<script src=\"" + folder + "/album.js\" defer></script>";
    l << "</head>";
    l << "<body>";
    l << "<header class=\"album-head\">";
    if (!page.title.trimmed().isEmpty())
        l << "<h1>" + title + "</h1>";
    if (!page.description.trimmed().isEmpty())
        l << "<p class=\"description\">" + webText(page.description) + "</p>";
    const int n = int(page.photos.size());
    // Exactly one photo reads "1 photo"; zero and every other count use "photos".
    l << QStringLiteral("<p class=\"count\">%1 %2</p>").arg(n).arg(n == 1 ? "photo" : "photos");
    l << "</header>";
    l << "<main>";
    l << "<ul class=\"grid\">";
    for (int i = 0; i < n; ++i) {
        const WebPhoto &p = page.photos[size_t(i)];
        const QSize t = p.thumbnailSize, s = p.screenSize;
        // A thumbnail height of 0 gives a ratio of 1, so the division below never divides by zero.
        const double ratio = t.height() > 0 ? double(t.width()) / t.height() : 1.0;
        const QString thumb = linkTo(p.thumbnail), screen = linkTo(p.screen);
        // The width the thumbnail is drawn at (a row's height times its
        // proportions; rows stretch a little to fill the width), so that the
        // browser fetches the screen copy only where the thumbnail is too small.
        const QString sizes = QStringLiteral("(max-width: %1px) %2px, %3px")
                                  .arg(kPhoneWidth)
                                  .arg(std::lround(ratio * kPhoneRow * 1.3))
                                  .arg(std::lround(ratio * kWideRow * 1.3));
        // The id is one-based to match #photo-N in the address. --w and --h hand the style sheet
        // the thumbnail's proportions. With a 587 x 440 thumbnail the sizes above read 225px on a
        // phone and 382px on a wider page.
        l << QStringLiteral("<li id=\"photo-%1\" style=\"--w:%2;--h:%3\">").arg(i + 1).arg(t.width()).arg(t.height());
        QString anchor = "<a class=\"photo\" href=\"" + screen + "\"";
        if (!p.original.isEmpty())
            anchor += " data-original=\"" + webText(linkTo(p.original)) + "\"";
        anchor += QStringLiteral(" data-width=\"%1\" data-height=\"%2\">").arg(s.width()).arg(s.height());
        l << anchor;
        // A screen copy no wider than the thumbnail (a small picture) offers nothing more.
        QString srcset;
        // When the screen copy is not wider than the thumbnail, srcset and sizes are left out and
        // src alone serves the thumbnail.
        if (s.width() > t.width())
            srcset = " srcset=\"" + thumb + " " + QString::number(t.width()) + "w, " + screen + " " +
                     QString::number(s.width()) + "w\" sizes=\"" + sizes + "\"";
        l << "<img src=\"" + thumb + "\"" + srcset + " width=\"" + QString::number(t.width()) + "\" height=\"" +
                 QString::number(t.height()) + "\" alt=\"" + webText(p.alt) +
                 "\" loading=\"lazy\" decoding=\"async\">";
        l << "</a>";
        // The details the viewer shows under the picture.
        QStringList meta;
        if (!p.dateText.isEmpty())
            meta << "<time datetime=\"" + webText(p.dateTime) + "\">" + webText(p.dateText) + "</time>";
        if (!p.camera.isEmpty())
            meta << "<span class=\"camera\">" + webText(p.camera) + "</span>";
        if (!p.exposure.isEmpty())
            meta << "<span class=\"exposure\">" + webText(p.exposure) + "</span>";
        // The info block is written only when there is a caption that is not blank or at least one
        // detail. An empty hidden block is never written.
        if (!p.caption.trimmed().isEmpty() || !meta.isEmpty()) {
            l << "<div class=\"info\" hidden>";
            if (!p.caption.trimmed().isEmpty())
                l << "<p class=\"caption\">" + webText(p.caption) + "</p>";
            if (!meta.isEmpty())
                l << "<p class=\"meta\">" + meta.join(QStringLiteral(" <span aria-hidden=\"true\">&#183;</span> ")) +
                         "</p>";
            l << "</div>";
        }
        l << "</li>";
    }
    l << "</ul>";
    l << "</main>";
    l << "<div class=\"viewer\" id=\"viewer\" role=\"dialog\" aria-modal=\"true\" aria-label=\"Photo\" tabindex=\"-1\" hidden>";
    l << "<div class=\"stage\"><img class=\"viewer-image\" alt=\"\"></div>";
    l << "<div class=\"viewer-info\" aria-live=\"polite\"></div>";
    l << "<p class=\"position\"></p>";
    l << "<a class=\"original\" href=\"#\">Original</a>";
    l << "<button type=\"button\" class=\"previous\" aria-label=\"Previous photo\">&#8249;</button>";
    l << "<button type=\"button\" class=\"next\" aria-label=\"Next photo\">&#8250;</button>";
    l << "<button type=\"button\" class=\"close\" aria-label=\"Close\">&#215;</button>";
    l << "</div>";
    l << "</body>";
    l << "</html>";
    // The lines are joined by line feeds and end with one more, so the file ends with a newline.
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

// The owner may read, write and enter the folder, and group and others may read and enter it. The
// folder is given these permissions after it is made.
constexpr QFileDevice::Permissions kFolderPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::ExeOther;

// A picture's name in the album: its file name with the characters a zip
// entry or another system's file name cannot hold as "_".
QString storedName(const QString &fileName)
{
    // Replacing each character in place keeps the name's length. A slash is not replaced, because
    // callers pass a file name rather than a path.
    QString name = fileName;
    for (QChar &c : name)
        if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char('_');
    return name;
}

// name, or name with "_2", "_3", ... before its extension, whichever is not
// taken yet (case does not count); the name returned is then taken.
QString unusedName(QSet<QString> &taken, const QString &name)
{
    // The suffix is whatever follows the last dot. "a.tar.gz" is therefore numbered as
    // "a.tar_2.gz", and a name with no dot, such as "README", becomes "README_2".
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    const QString base = name.left(name.size() - suffix.size());
    QString candidate = name;
    // The lookup is lower-cased, so "A.JPG" clashes with a taken "a.jpg" and becomes "A_2.JPG".
    for (int k = 2; taken.contains(candidate.toLower()); ++k)
        candidate = base + "_" + QString::number(k) + suffix;
    taken.insert(candidate.toLower());
    return candidate;
}

// error must not be null, because a failure writes to it without a check.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit() moves it into place. A short write or a
    // failed commit leaves any earlier file at path untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QDir::toNativeSeparators(path) + ": " + file.errorString();
        return false;
    }
    return true;
}

// Puts fresh in the place of target: the earlier folder is moved aside, the
// new one renamed in, the earlier one removed; when the swap fails the
// earlier one is put back.
bool swapFolder(const QString &fresh, const QString &target, QString *error)
{
    // When target does not exist yet, nothing is moved aside and nothing is removed afterwards.
    const bool earlier = QFileInfo(target).isDir();
    // A random 64-bit hex suffix keeps the aside name from matching a folder that is already
    // there.
    const QString aside = target + QStringLiteral(".old-%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
    if (earlier && !QDir().rename(target, aside)) {
        *error = QCoreApplication::translate("WebAlbum", "cannot replace the folder %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    // This rename runs only after the earlier folder is out of the way, because target must be
    // free for it.
    if (!QDir().rename(fresh, target)) {
        if (earlier)
            QDir().rename(aside, target);
        *error = QCoreApplication::translate("WebAlbum", "cannot create the folder %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    // Removal happens only once the new folder is in place. At no point does neither folder stand
    // at target.
    if (earlier)
        QDir(aside).removeRecursively();
    return true;
}

// Descriptions cameras write into every picture: they say nothing of it.
bool cameraDefaultText(const QString &caption)
{
    // The caption is trimmed and must match a whole entry, ignoring case. A caption that merely
    // contains one of these words is kept.
    static const QStringList defaults{"OLYMPUS DIGITAL CAMERA", "SONY DSC", "DIGITAL CAMERA",
                                      "KODAK Digital Still Camera", "Exif_JPEG_PICTURE", "DCIM", "SAMSUNG"};
    const QString t = caption.trimmed();
    return defaults.contains(t, Qt::CaseInsensitive);
}

// Each picture gets one Made record, written only by its own worker.
struct Made {
    // read is true once the picture decodes, even if writing its copies fails afterwards.
    bool read = false;
    QString failure; // a file that could not be written: the run stops
    AlbumOutcome failureKind = AlbumOutcome::PagesNotWritten;
    QString thumbnail, screen, original; // names inside their folders
    QSize thumbnailSize, screenSize;
    metadata::Summary summary;
};

} // namespace

AlbumResult buildWebAlbum(const AlbumOptions &o, const Progress &progress, const std::atomic<bool> *cancel)
{
    AlbumResult r;
    r.perRow = o.perRow; // the classic pages' layout, kept for the next classic album
    r.perColumn = o.perColumn;
    // The lambda returns a copy of r carrying the outcome and the error, so every early return
    // reads as one line.
    const auto failed = [&r](AlbumOutcome outcome, const QString &error) {
        r.outcome = outcome;
        r.error = error;
        return r;
    };
    const QFileInfo first(o.pagePath.trimmed());
    const QString folder = first.absolutePath();
    const QString name = first.fileName();
    // The stem is everything before the last dot. "index.html" gives "index", while ".html" gives
    // an empty stem and is refused.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= 0 ? name.left(dot) : name;
    if (stem.isEmpty())
        return failed(AlbumOutcome::BadSettings, QCoreApplication::translate("WebAlbum", "the page needs a name"));
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return failed(AlbumOutcome::FolderUnusable, QCoreApplication::translate("WebAlbum", "cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
    const QString albumName = webAlbumFolderName(storedName(stem));
    const QString albumFolder = dir.filePath(albumName);
    // A plain file under the album folder's name is refused rather than replaced.
    if (QFileInfo(albumFolder).exists() && !QFileInfo(albumFolder).isDir())
        return failed(AlbumOutcome::FolderUnusable, QDir::toNativeSeparators(albumFolder) + " is a file, not a folder");
    // Everything is made in a folder of its own beside the page, which takes
    // the earlier album's place only when it is whole.
    QTemporaryDir fresh(dir.filePath("." + albumName + "-XXXXXX"));
    // QTemporaryDir removes the folder when it goes out of scope, so every early return below
    // leaves nothing behind.
    if (!fresh.isValid())
        return failed(AlbumOutcome::FolderUnusable,
                      QCoreApplication::translate("WebAlbum", "cannot create a folder in %1: %2").arg(QDir::toNativeSeparators(folder), fresh.errorString()));
    // The permissions are widened so that a hosted album can be read by group and others.
    QFile::setPermissions(fresh.path(), kFolderPermissions);
    const QDir work(fresh.path());
    const QStringList parts = o.localUse ? QStringList{"thumbs", "screen"} : QStringList{"thumbs", "screen", "originals"};
    for (const QString &part : parts) {
        if (!work.mkdir(part))
            return failed(AlbumOutcome::FolderUnusable, QCoreApplication::translate("WebAlbum", "cannot create a folder in %1").arg(QDir::toNativeSeparators(fresh.path())));
        QFile::setPermissions(work.filePath(part), kFolderPermissions);
    }
    QString error;
    // The || stops at the first write that fails, and error holds that failure.
    if (!writeBytes(work.filePath("album.css"), webAlbumStyleSheet(), &error) ||
        !writeBytes(work.filePath("album.js"), webAlbumScript(), &error))
        return failed(AlbumOutcome::PagesNotWritten, error);

    // Names: each picture's own, numbered when two share one; its copies
    // take a JPEG's or PNG's name (a name of their own when the picture's
    // name with ".jpg" added is another picture's).
    const int total = int(o.pictures.size());
    // The names are all settled here, before any worker runs, so the workers only read stored,
    // jpegName and pngName.
    const size_t count = static_cast<size_t>(total);
    std::vector<QString> stored(count), jpegName(count), pngName(count);
    {
        QSet<QString> names, copies;
        for (int i = 0; i < total; ++i)
            stored[size_t(i)] = unusedName(names, storedName(QFileInfo(o.pictures[i]).fileName()));
        for (int i = 0; i < total; ++i) {
            const QString s = stored[size_t(i)], suffix = QFileInfo(s).suffix().toLower();
            // One set holds both the JPEG and the PNG names, and both are reserved even though
            // only one is used. Take "x.jpg" and "x". The first takes "x.jpg" and "x.jpg.png". The
            // second then gets "x_2.jpg" and "x.png".
            jpegName[size_t(i)] = unusedName(copies, suffix == "jpg" || suffix == "jpeg" ? s : s + ".jpg");
            pngName[size_t(i)] = unusedName(copies, suffix == "png" ? s : s + ".png");
        }
    }

    std::vector<Made> made(static_cast<size_t>(total));
    // The lock guards done and the progress callback, so reports arrive one at a time with a count
    // that only rises.
    std::mutex reportLock;
    int done = 0;
    // finished is runOnPool's result. Together with the cancel flag it is checked after the
    // failures below.
    const bool finished = runOnPool(total, o.threads, cancel, [&](int i) {
        const QString path = o.pictures[i];
        Made &m = made[size_t(i)];
        // One decode, at the smallest reduced scale that still covers the
        // screen-size copy; the thumbnail is made from that copy.
        codec::DecodeResult decoded = codec::decodeThumbnail(path, QSize(kWebScreenSide, kWebScreenSide));
        // If the decode fails, m.read stays false, and the picture is counted as unreadable rather
        // than as a failure.
        if (decoded.ok()) {
            m.read = true;
            // The profile the decoder read is preferred. Without one, the metadata engine's
            // profile for the file is used, and an empty profile leaves the pixels as decoded.
            const QByteArray icc = decoded.iccRead ? decoded.icc : metadata::iccProfile(path);
            QImage screen = icc.isEmpty() ? decoded.image : metadata::convertToSrgb(decoded.image, icc);
            // Both target sizes come from the full upright size, not from the reduced decode, so
            // repeated decodes at different scales still give the same copies.
            const QSize upright = decoded.originalSize.isValid() ? decoded.originalSize : screen.size();
            const QSize screenSize = webScreenSize(upright), thumbSize = webThumbnailSize(upright);
            // IgnoreAspectRatio is used because the target sizes already carry the picture's
            // proportions.
            if (screen.size() != screenSize)
                screen = screen.scaled(screenSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QImage thumb = screen.scaled(thumbSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // JPEG for photographs; PNG where the picture shows through.
            const bool clear = hasTransparency(screen);
            // An opaque picture is converted to RGB32 before encoding, so no alpha channel reaches
            // the encoder.
            const QString copyName = clear ? pngName[size_t(i)] : jpegName[size_t(i)];
            if (!clear) {
                screen = screen.convertToFormat(QImage::Format_RGB32);
                thumb = thumb.convertToFormat(QImage::Format_RGB32);
            }
            QString why;
            // The screen copy and the thumbnail share one name, each in its own folder.
            if (!codec::encodeFile(screen, work.filePath("screen/" + copyName), &why) ||
                !codec::encodeFile(thumb, work.filePath("thumbs/" + copyName), &why)) {
                m.failure = why;
            } else {
                m.thumbnail = m.screen = copyName;
                m.thumbnailSize = thumb.size();
                m.screenSize = screen.size();
                // The summary is read only after both copies are written, and only the page uses
                // it.
                m.summary = metadata::readSummary(path);
                if (!o.localUse) {
                    // The original keeps its stored name under originals/. If that write fails,
                    // the kind of failure changes to PictureNotCopied.
                    if (writeBatchFile({path, work.filePath("originals/" + stored[size_t(i)])}, Adjustments(), &why)) {
                        m.original = stored[size_t(i)];
                    } else {
                        m.failure = why;
                        m.failureKind = AlbumOutcome::PictureNotCopied;
                    }
                }
            }
        }
        const std::lock_guard<std::mutex> lock(reportLock);
        ++done;
        if (progress)
            progress(done, total, QCoreApplication::translate("WebAlbum", "Making web copies - %1").arg(QDir::toNativeSeparators(path)));
        // The task reports success only when none of this picture's files failed to be written.
        return m.failure.isEmpty();
    });
    // The first failure in picture order is reported, ahead of any cancel. The temporary folder
    // then goes with fresh, so the earlier album is left as it was.
    for (int i = 0; i < total; ++i) {
        const Made &m = made[size_t(i)];
        if (!m.failure.isEmpty())
            return failed(m.failureKind, m.failure);
    }
    // Unreadable pictures do not stop the run. They are listed in r.unreadable and left off the
    // page.
    for (int i = 0; i < total; ++i) {
        if (made[size_t(i)].read)
            ++r.added;
        else
            r.unreadable << o.pictures[i];
    }
    // A cancel returns before anything is swapped in, and added and unreadable are already filled
    // in.
    if (!finished || (cancel && cancel->load())) {
        r.outcome = AlbumOutcome::Cancelled;
        return r;
    }

    WebPage page;
    page.title = o.title;
    page.description = o.description;
    page.folder = albumName;
    for (int i = 0; i < total; ++i) {
        const Made &m = made[size_t(i)];
        if (!m.read)
            continue;
        WebPhoto p;
        p.thumbnail = albumName + "/thumbs/" + m.thumbnail;
        p.screen = albumName + "/screen/" + m.screen;
        if (!o.localUse) {
            p.original = albumName + "/originals/" + m.original;
        } else {
            // Local use links straight to the picture on disk through an absolute path with "/"
            // separators.
            QString full = QDir::fromNativeSeparators(QFileInfo(o.pictures[i]).absoluteFilePath());
            if (!full.startsWith(QLatin1Char('/')))
                full.prepend(QLatin1Char('/')); // file:///C:/... on Windows
            p.original = "file://" + urlPath(full);
        }
        p.thumbnailSize = m.thumbnailSize;
        p.screenSize = m.screenSize;
        const metadata::Summary &s = m.summary;
        // A camera's default description is dropped. Any other caption is trimmed.
        p.caption = cameraDefaultText(s.caption) ? QString() : s.caption.trimmed();
        // The alt text falls back to the file name without its last extension.
        p.alt = p.caption.isEmpty() ? QFileInfo(o.pictures[i]).completeBaseName() : p.caption;
        if (s.dateTaken.isValid()) {
            // dateText is for showing the date, and dateTime is the machine-readable form used for
            // the time element's attribute.
            p.dateText = s.dateTaken.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            p.dateTime = s.dateTaken.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        }
        p.camera = s.camera();
        p.exposure = s.exposureText();
        page.photos.push_back(p);
    }

    // From here on the run goes to its end: the new folder replaces the
    // earlier album's, then the page is written.
    if (!swapFolder(fresh.path(), albumFolder, &error))
        return failed(AlbumOutcome::PagesNotWritten, error);
    // The folder has now been renamed to albumFolder. Turning auto-remove off keeps fresh's
    // destructor from acting on its old path.
    fresh.setAutoRemove(false);
    const QString pageFile = first.absoluteFilePath();
    // The page is written only after the swap. If this write fails, the new folder is already in
    // place.
    if (!writeBytes(pageFile, webPageText(page).toUtf8(), &error))
        return failed(AlbumOutcome::PagesNotWritten, error);
    r.pages = 1;
    r.pageFiles << pageFile;

    if (!o.zipPath.isEmpty()) {
        // The page goes first, then every file under the album folder in sorted order, so the
        // entries always come in the same order.
        std::vector<AlbumZipFile> files{{pageFile, QString()}};
        QStringList inside;
        QDirIterator it(albumFolder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            inside << it.next();
        inside.sort();
        for (const QString &file : inside)
            files.push_back({file, QString()});
        // folder, where the page lives, is passed along with the files, and the entries written
        // are counted into r.zipEntries.
        if (!writeAlbumZip(o.zipPath, folder, files, &r.zipEntries, &error))
            return failed(AlbumOutcome::ZipNotWritten, error);
    }
    r.outcome = AlbumOutcome::Built;
    return r;
}

} // namespace orvane::batch
