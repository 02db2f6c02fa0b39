#pragma once
// The modern web album: one page with a justified grid of thumbnails that
// fits any width, each thumbnail with a screen-size copy in its srcset, and a
// full-screen viewer (keys, swipe, #photo-N in the address) driven by a small
// script of its own. Everything lives in the album's folder beside the page
// (PAGE_album/: thumbs/, screen/, originals/ for the web, album.css,
// album.js), so the album works from a USB stick or any static host, and with
// scripts off each thumbnail still links to its picture. No widgets.
#include "engines/batch/HtmlAlbum.h"

#include <QSize>
#include <QString>

#include <vector>

namespace orvane::batch {

// Thumbnails are this high (twice the grid's row height on a large screen,
// sharp on high-density screens), panoramas at most three times as wide;
// screen-size copies fit in a square of this side. Neither is ever enlarged.
inline constexpr int kWebThumbnailHeight = 440;
inline constexpr int kWebThumbnailMaxWidth = 3 * kWebThumbnailHeight;
inline constexpr int kWebScreenSide = 1920;

// The sizes of a picture's thumbnail and screen-size copy (its size as shown,
// upright). The screen copy is never larger than the picture, the thumbnail
// never larger than the screen copy.
QSize webScreenSize(QSize picture);
QSize webThumbnailSize(QSize picture);

// Text for the modern page (UTF-8): &, <, >, " escaped; control characters
// (but tab and line feed) as blanks and noncharacters or broken UTF-16 as
// U+FFFD, none of which a page may hold.
QString webText(const QString &text);

// One picture of the page. Paths are relative to the page ("/" between
// folders), not yet encoded; original may be a full file:// URL (local use).
struct WebPhoto {
    QString thumbnail, screen, original;
    QSize thumbnailSize, screenSize;
    QString alt;      // the caption, else the file's name
    QString caption;  // from the picture's metadata (plain text)
    QString dateText; // "2024-05-01 10:20"; dateTime the same for <time>
    QString dateTime;
    QString camera, exposure;
};

struct WebPage {
    QString title, description;
    QString folder; // the album's folder, relative to the page
    std::vector<WebPhoto> photos;
};

// The whole page (the text of one UTF-8 file, lines ended by "\n").
QString webPageText(const WebPage &page);

// The style sheet and the script the page loads from its folder.
QByteArray webAlbumStyleSheet();
QByteArray webAlbumScript();

// The name of the album's folder beside a page stem ("index" -> "index_album").
QString webAlbumFolderName(const QString &stem);

// Builds the modern album (buildAlbum with AlbumStyle::Modern comes here):
// each picture decoded once at the smallest reduced scale that covers its
// screen-size copy (JPEG DCT scaling), turned to sRGB by its colour profile,
// the screen copy and the thumbnail made from it on a pool of threads (one
// per core), its caption, date and camera read from its metadata; for the web
// (localUse false) the picture itself copied into the folder byte for byte.
// The folder is made whole under a hidden name beside the page and takes the
// earlier album's place only once everything in it is written; a cancel or a
// failure before that leaves the earlier album as it was. Then the page is
// written atomically, and the zip file when asked.
AlbumResult buildWebAlbum(const AlbumOptions &options, const Progress &progress = {},
                          const std::atomic<bool> *cancel = nullptr);

} // namespace orvane::batch
