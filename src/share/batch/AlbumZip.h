#pragma once
// Packs an HTML album into a zip file: the pages and pictures at the top, the
// thumbnails in their folder, so that the pages' links work inside the
// unpacked archive. Files listed twice go in once.
#include <QString>
#include <QStringList>

namespace orvane::batch {

// files: full paths in order; those inside albumFolder keep their path below
// it, the others go in under their file name. *entries: the entry names
// written. Written under a temporary name and renamed over zipPath.
bool writeAlbumZip(const QString &zipPath, const QString &albumFolder, const QStringList &files, QStringList *entries,
                   QString *error);

} // namespace orvane::batch
