// The Slide Show tab's "Use Album...": the pictures of a photo album join the
// show being edited, each with the time and transition the editor shows, as
// if the user had opened the album's files one by one.
#include "slideshow/SlideShowArea.h"

#include "organizer/AlbumChooser.h"

void SlideShowArea::SSAlbumBtnClick()
{
    const QString prompt = naming() ? tr("Add the pictures of this photo album to the new slide show:")
                                    : tr("Add the pictures of this photo album to \"%1\":").arg(W.CURRENT_SLIDESHOW.trimmed());
    const AlbumChooser::Files album = AlbumChooser::chooseAlbumFiles(W, M.albums, tr("Use Album"), prompt);
    if (album.album.isEmpty())
        return;
    if (album.present.isEmpty()) {
        W.setStatus(tr("The album \"%1\" has no picture to add%2").arg(album.album, album.missingText()));
        return;
    }
    // open() names the show (a new one is made), refuses what cannot be
    // shown with a word, and adds the rest; what it added is counted here.
    auto pictures = [this] {
        return M.shows.findHeader(W.CURRENT_SLIDESHOW, nullptr) ? M.shows.picturesOf(W.CURRENT_SLIDESHOW).size() : 0;
    };
    const QString previousShow = W.CURRENT_SLIDESHOW;
    const qsizetype before = pictures();
    open(album.present, 0);
    if (!M.shows.findHeader(W.CURRENT_SLIDESHOW, nullptr))
        return; // no show to add to: open() said so
    const qsizetype added = pictures() - (W.CURRENT_SLIDESHOW == previousShow ? before : 0);
    W.setStatus((added == 1 ? tr("1 picture of the album \"%1\" added to the slide show \"%2\"%3")
                            : tr("%n pictures of the album \"%1\" added to the slide show \"%2\"%3", nullptr, int(added)))
                    .arg(album.album, W.CURRENT_SLIDESHOW.trimmed(), album.missingText()));
}
