#pragma once
// "Keep this one" for a group of copies of a picture: the keeper takes over
// what the others carry, the albums and slide shows follow it, and the
// others go to the desktop's trash (never deleted: the file manager can
// bring them back).
#include "engines/catalog/Marks.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvane::models {

class AlbumsModel;
class CatalogModel;
class ShowsModel;

struct KeepOneResult {
    QString keeper;
    QStringList trashed;      // the copies now in the trash
    QStringList trashNames;   // where each went in the trash (same order)
    QStringList notTrashed;   // "path: reason": left where they were
    qint64 bytesFreed = 0;    // the sizes of the trashed files
    bool marksWritten = true; // the keeper took the others' marks (or needed none)
    QString marksError;       // why not: then nothing was trashed
    int entriesChanged = 0;   // album and slide-show records now naming the keeper
};

// The marks the keeper takes from the others where it has none: the
// highest rating (stars only: a rejected copy does not reject the keeper),
// the first label, a pick, the first caption; keywords are joined. Empty
// when the keeper has all it can take.
catalog::MarksChange mergedMarks(const catalog::Marks &keeper, const QList<catalog::Marks> &others);

// Keeps `keeper` and puts the others in the trash, in this order:
// 1. the keeper takes the others' marks (written into its file like every
//    mark, through the catalogue when there is one); if that fails nothing
//    else happens, so no mark is lost with a trashed copy;
// 2. each other file goes to the trash (QFile::moveToTrash); one that
//    cannot is kept and said;
// 3. every album entry and slide-show picture naming a trashed file names
//    the keeper (the models announce it), and the catalogue forgets the
//    trashed files.
// Any model may be null. Runs on the thread of the models (a few files).
KeepOneResult keepOne(const QString &keeper, const QStringList &others, CatalogModel *catalog, AlbumsModel *albums,
                      ShowsModel *shows);

} // namespace orvane::models
