// The Batch tab's "Use Album...": the list becomes the pictures of a photo
// album, so a copy, a rename, an HTML album or a merge sheet of an album
// needs no second picking of its files.
#include "batch/BatchArea.h"

#include "organizer/AlbumChooser.h"

#include <QListWidget>

void BatchArea::UseAlbumBtnClick()
{
    if (Running()) {
        W.setStatus(tr("A batch run is going on: choose the album when it has ended"));
        return;
    }
    const AlbumChooser::Files album =
        AlbumChooser::chooseAlbumFiles(W, M.albums, tr("Use Album"), tr("List the pictures of this photo album in the batch list:"));
    if (album.album.isEmpty())
        return;
    if (album.present.isEmpty()) {
        W.setStatus(tr("The album \"%1\" has no picture to list%2").arg(album.album, album.missingText()));
        return;
    }
    // The album is the list: what was listed before goes (the files stay).
    ListBox11->clear();
    open(album.present, W.HLDFILTER_INDEX);
    W.setStatus((album.present.size() == 1
                     ? tr("The batch list holds the picture of the album \"%1\"%2")
                     : tr("The batch list holds the %n pictures of the album \"%1\"%2", nullptr, int(album.present.size())))
                    .arg(album.album, album.missingText()));
}
