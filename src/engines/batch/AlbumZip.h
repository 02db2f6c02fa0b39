#pragma once
// Packs an HTML album into a zip file: the pages and pictures at the top, the
// thumbnails in their folder, so that the pages' links work inside the
// unpacked archive. Files listed twice go in once.
#include <QString>
#include <QStringList>

#include <vector>

namespace orvane::batch {

struct AlbumZipFile {
    QString path;  // full path
    QString entry; // name in the archive; empty: the path below the album
                   // folder for files inside it, else the file name
};

// *entries: the entry names written, in order. Written under a temporary name
// and renamed over zipPath.
bool writeAlbumZip(const QString &zipPath, const QString &albumFolder, const std::vector<AlbumZipFile> &files,
                   QStringList *entries, QString *error);

} // namespace orvane::batch
