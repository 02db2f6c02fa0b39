#pragma once
// HTML albums: a set of linked pages of thumbnails, each thumbnail linking to
// its picture. This file has the pieces a test can check one by one (page
// counts, page names, thumbnail sizes, the page text) and the whole build,
// which makes the thumbnails on a pool of worker threads, writes every page
// atomically and can be cancelled between pictures. No widgets.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace orvane::batch {

// The integer a text starts with ("100px" -> 100, "abc" -> 0, " 80" -> 80).
int leadingInteger(const QString &text);

// Thumbnails per row for a thumbnail width, rows per page for a height;
// nothing for a size outside every range (the caller keeps its last value).
std::optional<int> picturesPerRow(int thumbnailWidth);
std::optional<int> picturesPerColumn(int thumbnailHeight);

// Number of pages for total pictures at perPage to a page (at least 1).
int pageCount(int total, int perPage);
// The constant text before every page number from page 2 on, chosen by the
// number of pages: "" below 10, "0" up to 99, "00" up to 999, "000" up to 9999.
QString pagePad(int pages);
// The file name of page n (from 1): stem + ext for page 1, stem + pad + n + ext after.
QString pageFileName(const QString &stem, const QString &ext, const QString &pad, int n);

// The thumbnail's size for a picture: box w x h, or with keepAspect the box's
// height (portrait) or width (otherwise) kept and the other side following
// the picture's proportions (rounded, ties to even).
QSize thumbnailSize(QSize picture, int w, int h, bool keepAspect);

// Text for HTML: &, <, >, " escaped; characters outside ASCII as numeric
// references, so the page reads the same in any 8-bit code page.
QString htmlText(const QString &text);
// A path or file name for a link: UTF-8, percent-encoded except for letters,
// digits, "-._~" and the folder separators "/" (and ":" after a drive letter).
// A backslash is part of a name: callers turn native separators into "/" first.
QString urlPath(const QString &path);
// A colour for BGCOLOR/TEXT: the name of the sixteen basic colours ("White",
// "Black", "Navy", ...) when it is one, else "#RRGGBB".
QString colourText(unsigned argb);

inline constexpr char kThumbnailFolder[] = "QLRZ_ThumbNails";

// One page's content.
struct PageContent {
    QString title;
    int page = 1, pages = 1;
    QString textColour = "Black", backColour = "White";
    bool localUse = true;   // links to the pictures' own files; else to their names beside the pages
    bool keepAspect = true; // the caption form of pages with several pictures
    int perRow = 5;
    // The pictures of the page: the picture's full path and the name its
    // thumbnail was stored under (empty when no thumbnail could be made: no cell).
    struct Picture {
        QString path;
        QString stored;
        // The thumbnail's file name in the thumbnails folder (empty:
        // "_" + stored).
        QString thumbnail = {};
    };
    std::vector<Picture> pictures;
    QString previous, next; // page file names, relative to the page
};
// The page's lines (without line ends).
QStringList pageLines(const PageContent &page);

// The look of an album: the classic pages of thumbnail tables, or one page
// with a grid that fits any screen and a viewer (WebAlbum.h).
enum class AlbumStyle { Classic, Modern };

struct AlbumOptions {
    AlbumStyle style = AlbumStyle::Classic;
    QStringList pictures;     // full paths, in list order
    QString pagePath;         // first page: folder + stem + ext (for example /x/album.htm)
    QString title;
    QString description;      // the modern page's text under the title (the classic pages have none)
    // Thumbnail size and page layout of the classic pages; the modern page's
    // sizes are its own (WebAlbum.h).
    QString widthText = "100", heightText = "80";
    int perRow = 0, perColumn = 0; // the last values a size inside the ranges gave (kept when outside)
    bool keepAspect = true;
    // Pages for this computer link to the pictures' own files. Pages for the
    // web link to the pictures by name beside the pages: the pictures are
    // copied there (under another name when an unrelated file has theirs),
    // so the folder holds the whole album, ready to put up.
    bool localUse = true;
    QString backColour = "White", textColour = "Black";
    QString zipPath;          // when not empty: the album packed into this zip file
    int threads = 0;          // 0: one per core
};

// How building an album ended, chosen where it stopped.
enum class AlbumOutcome {
    NotRun,           // no album was built yet
    Built,            // the pages (and the zip file, when asked) are written
    Cancelled,        // stopped on cancel; the earlier album stays as it was
    BadSettings,      // a thumbnail size or the page's name that cannot be used
    FolderUnusable,   // the album's folder or its thumbnails folder cannot be made or used
    PictureNotCopied, // a picture could not be copied beside the pages (for the web)
    PagesNotWritten,  // the thumbnails could not be put in place, or a page not written
    ZipNotWritten,    // the zip file could not be written
};

struct AlbumResult {
    AlbumOutcome outcome = AlbumOutcome::NotRun;
    QString error;            // what went wrong, for the status line
    int added = 0;            // thumbnails made
    int pages = 0;
    int perRow = 0, perColumn = 0;
    QStringList pageFiles;    // written, in order
    QStringList unreadable;   // pictures that could not be read (no thumbnail, no cell)
    QStringList zipEntries;   // what went into the zip file, in order

    bool ok() const { return outcome == AlbumOutcome::Built; }
    bool cancelled() const { return outcome == AlbumOutcome::Cancelled; }
};

// step: called after each thumbnail (from worker threads, one at a time) with
// the number done, the total and a line for the status bar.
using Progress = std::function<void(int done, int total, const QString &line)>;

// Builds the album: one thumbnail per picture in the thumbnails folder beside
// the first page (JPEG, or PNG for pictures with transparency), for the web
// the pictures beside the pages, the pages and, when asked, the zip file. The thumbnails are made in a folder of their own
// that replaces an earlier album's thumbnails folder whole once they are all
// made. A cancel stops after the thumbnails being made; then no page is
// written and the earlier album stays as it was. Thumbnails are stored under
// the picture's name with backslashes, colons and control characters as "_" (names a zip
// file and other systems take), numbered when two pictures share a name.
// The modern style is built by buildWebAlbum (WebAlbum.h).
AlbumResult buildAlbum(const AlbumOptions &options, const Progress &progress = {},
                       const std::atomic<bool> *cancel = nullptr);

// Makes one thumbnail (decoded at reduced scale where the format allows).
// Returns false when the picture cannot be read (nothing written) and sets
// *written to whether the thumbnail file was written.
bool makeThumbnail(const QString &picture, const QString &target, int w, int h, bool keepAspect,
                   bool *written = nullptr, QString *error = nullptr);

// The picture's thumbnail at its size in an album (null when the picture
// cannot be read; *error says why).
QImage albumThumbnail(const QString &picture, int w, int h, bool keepAspect, QString *error = nullptr);

// The file names an album's thumbnail of a picture stored as `stored` may
// take. Thumbnails are JPEG or PNG, so that every browser shows them whatever
// the picture's own format: a JPEG's is a JPEG and a PNG's a PNG under the
// picture's name ("_beach.jpg"); any other picture's is a JPEG, or a PNG
// where it has transparent pixels, with that extension added
// ("_beach.heic.jpg").
struct ThumbnailNames {
    QString jpeg, png;
};
ThumbnailNames albumThumbnailNames(const QString &stored);

} // namespace orvane::batch
