// The organizer table under a restore of the tables (options window): the
// store writes and closes its file before the file is replaced, then reads
// the restored file and the trees, album choices and picture list are built
// from it again.
#include "organizer/OrganizeArea.h"

#include "core/TOrvane1.h"

void OrganizeArea::tablesReplacing(const QStringList &files)
{
    if (Store.isOpen() && files.contains(Store.table().FileName()))
        Store.close();
}

void OrganizeArea::tablesReplaced(const QStringList &files)
{
    const QString path = W.ROOTPATH + W.FILE_DELIM + "Favorites" + W.FILE_DELIM + W.CURRENT_PHOTOALBUMFILE;
    if (Store.isOpen() || !files.contains(path))
        return;
    OpenOrganizerStore(path);
    try {
        FillAlbumChoices();
    } catch (const std::exception &) {
    }
    RebuildOrganizerTrees();
    FillAlbumPictureList();
}
