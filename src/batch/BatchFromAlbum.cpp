// The Batch tab's "Use Album...": the list becomes the pictures of a photo
// album, so a copy, a rename, an HTML album or a merge sheet of an album
// needs no second picking of its files.
#include "batch/BatchArea.h"

#include "organizer/AlbumChooser.h"

#include <QListWidget>

void BatchArea::UseAlbumBtnClick()
{
    if (Running()) {
        W.setStatus("A batch run is going on: choose the album when it has ended");
        return;
    }
    const AlbumChooser::Files album =
        AlbumChooser::chooseAlbumFiles(W, M.albums, "Use Album", "List the pictures of this photo album in the batch list:");
    if (album.album.isEmpty())
        return;
    if (album.present.isEmpty()) {
        W.setStatus("The album \"" + album.album + "\" has no picture to list" + album.missingText());
        return;
    }
    // The album is the list: what was listed before goes (the files stay).
    ListBox11->clear();
    open(album.present, W.HLDFILTER_INDEX);
    W.setStatus(QStringLiteral("The batch list holds the %1 of the album \"%2\"%3")
                    .arg(album.present.size() == 1 ? QStringLiteral("picture")
                                                   : QStringLiteral("%1 pictures").arg(album.present.size()),
                         album.album, album.missingText()));
}
