// Packs an HTML album with the zip engine.
#include "engines/batch/AlbumZip.h"

#include "engines/zip/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace orvane::batch {

bool writeAlbumZip(const QString &zipPath, const QString &albumFolder, const std::vector<AlbumZipFile> &files,
                   QStringList *entries, QString *error)
{
    // The folder is made absolute and cleaned like each file's path below, so the prefix test
    // compares like with like: folder "/p/album" and file "/p/album/thumbs/x.jpg" give the entry
    // "thumbs/x.jpg".
    const QString folder = QDir::cleanPath(QFileInfo(albumFolder).absoluteFilePath());
    zip::ZipWriter writer;
    if (!writer.open(zipPath)) {
        *error = QDir::toNativeSeparators(zipPath) + ": " + writer.errorString();
        return false;
    }
    QSet<QString> names;
    QStringList written;
    for (const AlbumZipFile &file : files) {
        const QString path = QDir::cleanPath(QFileInfo(file.path).absoluteFilePath());
        // An explicit entry name wins; otherwise a file inside the album folder keeps its relative
        // path, and a file outside it gets its bare file name.
        const QString name = !file.entry.isEmpty()            ? file.entry
                             : path.startsWith(folder + "/") ? path.mid(folder.size() + 1)
                                                             : QFileInfo(path).fileName();
        // The name check comes before the existence check, so a repeat of an entry name is skipped
        // silently, even when its file is missing, and the first file with that name wins.
        if (names.contains(name))
            continue;
        if (!QFileInfo(path).isFile()) {
            // Every failure after a successful open calls discard before returning, and the error
            // names the file concerned.
            writer.discard();
            *error = QCoreApplication::translate("AlbumZip", "%1: the file is missing").arg(QDir::toNativeSeparators(path));
            return false;
        }
        names.insert(name);
        if (!writer.addFile(name, path)) {
            writer.discard();
            *error = QDir::toNativeSeparators(path) + ": " + writer.errorString();
            return false;
        }
        written << name;
    }
    if (!writer.commit()) {
        *error = QDir::toNativeSeparators(zipPath) + ": " + writer.errorString();
        return false;
    }
    // entries may be null, and it is filled only on success.
    if (entries)
        *entries = written;
    return true;
}

} // namespace orvane::batch
