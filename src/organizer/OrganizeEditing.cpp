// The Organize tab's editing of albums and lists: a new album or list, the
// detail panel's save, choosing a list, deleting entries and lists, and
// adding files to the current list.
#include "organizer/OrganizeArea.h"

#include "engines/thumbs/ThumbnailLoader.h"
#include "core/OptionsStore.h"
#include "core/PictureFiles.h"
#include "core/Services.h"
#include "engines/core/Routines.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "organizer/MediaArea.h"
#include "organizer/OrganizerTreeModel.h"
#include "organizer/AlbumChooser.h"
#include "engines/table/ClientDataSet.h"
#include "organizer/TSelectFile1.h"
#include "print/TPrntPrmpt1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace orvane::organizer;

namespace {

QString fileNameOf(const QString &path)
{
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

} // namespace

// ---------------------------------------------------------------- the detail panel

void OrganizeArea::OrgNewBtnClick()
{
    // 1. The detail fields open; a group is chosen when none is.
    setDetailsEnabled(true);
    if (CMBGROUP->currentIndex() < 0 && CMBGROUP->count() > 5)
        CMBGROUP->setCurrentIndex(5);
    // 2. The new list's name from the kind chosen and its counter.
    QString name;
    if (RDVIDEO->isChecked()) {
        name = "New Video List " + QString::number(W.WKVIDCOUNT);
        W.CURR_TYPE = " V";
    } else if (RDMUSIC->isChecked()) {
        name = "New Music List " + QString::number(W.WKMUSCOUNT);
        W.CURR_TYPE = " M";
    } else {
        name = "New Photo Album " + QString::number(W.WKALBCOUNT);
        W.CURR_TYPE = " A";
    }
    Edit8->setText(name);
    Edit9->setText(name + " Description");
    Edit10->clear();
    Edit13->setText(name);
    // The comments field's hint, not a comment: nothing of it is stored.
    Memo2->clear();
    Memo2->setPlaceholderText(tr("Enter %1 Comments Here").arg(name));
    m_editingId = -1; // Save makes a new record
    // 3. The new list waits for Save.
    OrgSavBtn->setEnabled(true);
    Edit8->setFocus();
}

void OrganizeArea::save()
{
    if (!requireName(Edit8, tr("You must Enter a Photo Album Name and Description before saving.")))
        return;
    OrgSavBtnClick();
}

void OrganizeArea::OrgSavBtnClick()
{
    const QScopedValueRollback own(m_ownChange, true); // this handler rebuilds the views itself
    auto &dialogs = *orvane::services().dialogs;
    const QString name = Edit8->text();
    // A list without a name could not be chosen or found again.
    if (!requireName(Edit8, tr("You must Enter a Photo Album Name and Description before saving.")))
        return;
    // 1. A saved list can be opened and given pictures.
    W.setToolEnabled(TOrvane1::Tool::Open, true);
    OrgAddBtn->setEnabled(true);
    // The record the panel shows (the node clicked last) is updated by its
    // ID; after New, or when that record is gone, a record is looked up by
    // its name or made.
    RecordView shown;
    const bool editing =
        m_editingId >= 0 && M.albums.findRecord(m_editingId, &shown) && shown.recordType == W.CURR_TYPE;
    const bool header = isHeaderRecordType(W.CURR_TYPE);
    const QString list = editing ? shown.linkName : W.CURR_PHOTOALBUM;
    // 2. Names are unique among the lists of a kind, and among the entries
    // of one list; another album's entry of the same file name is no clash.
    if ((!editing || shown.name != name) &&
        M.albums.nameInUse(W.CURR_TYPE, name, list, editing ? m_editingId : -1)) {
        dialogs.warning(tr("Organizer"), tr("Nmae already used."));
        Edit8->setFocus();
        // Renaming a record to the name of another would make one of two.
        if (editing)
            return;
    }
    // 3. Only the counter is written into the stored options: the options
    // window's fields are empty while it has not been opened.
    int field = orvane::OptionsField::AlbCounter;
    int *counter = &W.WKALBCOUNT;
    if (RDVIDEO->isChecked()) {
        field = orvane::OptionsField::VidCounter;
        counter = &W.WKVIDCOUNT;
    } else if (RDMUSIC->isChecked()) {
        field = orvane::OptionsField::MusCounter;
        counter = &W.WKMUSCOUNT;
    }
    ++*counter;
    W.listCountersChanged(); // an open options window shows the new count
    if (QFileInfo::exists(W.OptionsFilePath())) {
        try {
            orvane::UpdateStoredOptions(W, {{field, *counter}});
        } catch (const std::exception &) {
            // The counter only names the next new list; the save goes on.
        }
    }
    // 5. A priority and a group when none is chosen.
    if (CMBPRIORITY->currentIndex() < 0 && CMBPRIORITY->count() > 5)
        CMBPRIORITY->setCurrentIndex(5);
    if (CMBGROUP->currentIndex() < 0 && CMBGROUP->count() > 5)
        CMBGROUP->setCurrentIndex(5);
    // 4., 6. The record as the detail fields show it.
    RecordDetails d;
    d.recordType = W.CURR_TYPE;
    d.name = name;
    d.description = Edit9->text();
    d.path = Edit10->text();
    d.linkName = list;
    d.priority = chosenPriority();
    d.group = CMBGROUP->currentText();
    d.searchWord = Edit13->text();
    d.comments = Memo2->toPlainText();
    d.lastUpdated = orvane::FlopDate(orvane::services().clock->now());
    try {
        if (!editing || !M.albums.updateRecord(m_editingId, d))
            M.albums.saveRecord(name, d);
    } catch (const orvane::table::TableFullError &e) {
        tableFull(tr("Organizer"), e);
        return;
    } catch (const std::exception &e) {
        dialogs.error(QString::fromUtf8(e.what()));
        return;
    }
    // 7. A saved list becomes the current one (renamed, it keeps being the
    // current one); a saved entry leaves its list current.
    const bool wasCurrent = editing && header && W.CURR_PHOTOALBUM == shown.name;
    if (header && (!editing || wasCurrent))
        W.CURR_PHOTOALBUM = name;
    RebuildOrganizerTrees();
    if (header && !editing)
        selectList(name, kindOfRecordType(W.CURR_TYPE));
    if (header) {
        FillAlbumPictureList();
        showCurrentList();
    }
    W.setToolEnabled(TOrvane1::Tool::Open, true);
    OrgAddBtn->setEnabled(true);
}

void OrganizeArea::selectList(const QString &name, int kind)
{
    for (int r = 0; r < TreeModel->rowCount(); ++r) {
        const QModelIndex i = TreeModel->index(r, 0);
        if (i.data(OrganizerTreeModel::KeyRole).toString() == name &&
            i.data(OrganizerTreeModel::KindRole).toInt() == kind) {
            QSignalBlocker block(TreeView1->selectionModel());
            TreeView1->setCurrentIndex(i);
            TreeView1->viewport()->update();
            return;
        }
    }
}

void OrganizeArea::RadioClick(int kind)
{
    W.CURR_TYPE = entryCodeForKind(kind);
}

void OrganizeArea::Edit10DblClick()
{
    orvane::FileDialogRequest request;
    request.title = tr("Open", "title of the file window");
    request.filter = W.WKFILTER;
    request.filterIndex = 9;
    request.fileName = Edit10->text();
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    if (chosen.accepted && !chosen.files.isEmpty())
        Edit10->setText(chosen.files.first());
}

// ---------------------------------------------------------------- deleting

void OrganizeArea::deleteItem() { deleteSelected(); }

void OrganizeArea::OrgDelBtnClick() { deleteSelected(); }

void OrganizeArea::deleteSelected()
{
    const QScopedValueRollback own(m_ownChange, true); // this handler rebuilds the views itself
    const QModelIndex index = selectedNode();
    if (TreeModel->rowCount() == 0 || !index.isValid())
        return;
    const OrganizerNode node = *TreeModel->node(index);
    auto &dialogs = *orvane::services().dialogs;
    if (node.header) {
        const QString name = node.key.trimmed();
        if (!dialogs.yesNo(tr("Delete"), tr("Do you want to Delete this Photo Album - %1 ?").arg(name)))
            return;
        try {
            // The node's own kind names the list: an album and a music list of
            // one name keep each other's entries.
            M.albums.deleteList(headerCodeForKind(node.kind), name);
        } catch (const std::exception &e) {
            dialogs.error(QString::fromUtf8(e.what()));
            return;
        }
        RebuildOrganizerTrees();
        FillAlbumPictureList();
        listsChanged();
        return;
    }
    const QString name = fileNameOf(node.key);
    if (!dialogs.yesNo(tr("Delete"), tr("Do you want to Delete this Photo - %1 from Photo Album %2 ?").arg(name, node.link)))
        return;
    try {
        M.albums.deleteRecord(node.id);
    } catch (const std::exception &e) {
        dialogs.error(QString::fromUtf8(e.what()));
        return;
    }
    TreeModel->removeNode(index);
}

void OrganizeArea::mnuDelAllClick()
{
    const QScopedValueRollback own(m_ownChange, true); // this handler rebuilds the views itself
    W.MESSAGEWIN_MSG = tr("Do You Want to Delete All Favorite Records ?");
    W.ShowMessageWin();
    if (W.CANCEL_FLG) {
        W.CANCEL_FLG = false;
        return;
    }
    try {
        M.albums.deleteAll();
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
        return;
    }
    TreeModel->clear();
    W.CURR_PHOTOALBUM.clear();
    FillAlbumPictureList();
    listsChanged();
}

void OrganizeArea::listsChanged()
{
    // The panel showed a record that is gone; the status bar and the title
    // name the current list, or nothing when none is left.
    m_editingId = -1;
    m_lastClickedId = -1;
    for (QLineEdit *e : {Edit8, Edit9, Edit10, Edit13})
        e->clear();
    Memo2->clear();
    if (TreeModel->rowCount() == 0) {
        setDetailsEnabled(false);
        for (QToolButton *b : {OrgSavBtn, OrgAddBtn, OrgDelBtn})
            b->setEnabled(false);
        W.setToolEnabled(TOrvane1::Tool::Open, false);
        showUploadButtons(false);
    }
    showCurrentList();
}

// ---------------------------------------------------------------- adding files

void OrganizeArea::OrgAddBtnClick() { W.TOpenBtnClick(); }

void OrganizeArea::open(const QStringList &files, int) { addFiles(files); }

void OrganizeArea::addFiles(const QStringList &files)
{
    const QScopedValueRollback own(m_ownChange, true); // this handler rebuilds the views itself
    auto &dialogs = *orvane::services().dialogs;
    for (const QString &file : files) {
        W.CURRENT_PATH = file;
        const QString ext = orvane::UpperFileExt(file);
        W.CURR_TYPE = entryCodeFor(W.CURR_TYPE);
        const QModelIndex node = selectedNode();
        if (!node.isValid()) {
            dialogs.warning(tr("Add Media"), tr("You must Select Video Play List, Music to Music Play List or Photo Albums."));
            return;
        }
        const int kind = node.data(OrganizerTreeModel::KindRole).toInt();
        const bool fits = kind == kAlbum ? W.Types.IsPictureExt(ext) : W.Types.IsMediaExt(ext);
        // Each refusal names the file, so a user who chose several knows
        // which one stopped the adding.
        if (!fits) {
            dialogs.warning(tr("Add Media"), tr("You must can only Add Videos to Video Play Lists, Music to Music Play "
                                                "Lists and Photos to Photo Albums.\n\n%1 was not added.")
                                                 .arg(fileNameOf(file)));
            break;
        }
        if (!QFileInfo(file).isFile()) {
            dialogs.warning(tr("Add Media"),
                            tr("%1 was not added: there is no such file (%2).").arg(fileNameOf(file), file));
            break;
        }
        try {
            AddOrganizerEntry(W.CURR_TYPE);
        } catch (const orvane::table::TableFullError &e) {
            tableFull(tr("Add Media"), e); // the files after it would not fit either
            break;
        } catch (const std::exception &e) {
            dialogs.error(QString::fromUtf8(e.what()));
            break;
        }
    }
    // The files added before a refused one are shown.
    RebuildOrganizerTrees();
    FillAlbumPictureList();
    W.HLDFILTER_INDEX = 9;
    if (!files.isEmpty())
        W.HLDPATH2 = files.last();
}

// ---------------------------------------------------------------- moving entries between albums

void OrganizeArea::tableFull(const QString &title, const std::exception &e)
{
    const QString text = QString::fromUtf8(e.what());
    W.setStatus(text);
    orvane::services().dialogs->warning(title, text);
}

void OrganizeArea::updateMoveActions()
{
    const QModelIndex index = selectedNode();
    const bool albumEntry = index.isValid() && !index.data(OrganizerTreeModel::HeaderRole).toBool() &&
        index.data(OrganizerTreeModel::KindRole).toInt() == kAlbum;
    for (QAction *action : {mnuMoveTo, mnuCopyTo})
        if (action)
            action->setEnabled(albumEntry);
}

void OrganizeArea::mnuMoveToClick(bool copy)
{
    const QModelIndex index = selectedNode();
    if (!index.isValid() || index.data(OrganizerTreeModel::HeaderRole).toBool() ||
        index.data(OrganizerTreeModel::KindRole).toInt() != kAlbum) {
        W.setStatus(tr("Select a picture of a photo album first"));
        return;
    }
    const OrganizerNode node = *TreeModel->node(index);
    QStringList albums = M.albums.albumNames();
    albums.removeAll(node.link);
    albums.removeDuplicates();
    if (albums.isEmpty()) {
        W.setStatus((copy ? tr("There is no other photo album to copy %1 to")
                          : tr("There is no other photo album to move %1 to"))
                        .arg(fileNameOf(node.key)));
        return;
    }
    const QString title = copy ? tr("Copy to Album") : tr("Move to Album");
    const QString prompt = copy ? tr("Copy %1 from %2 to the album:") : tr("Move %1 from %2 to the album:");
    const QString album = AlbumChooser::choose(&W, title, prompt.arg(fileNameOf(node.key), node.link), albums);
    if (album.isEmpty())
        return;
    // The album's node: the first list of that name and kind.
    for (const OrganizerNode &root : TreeModel->roots()) {
        if (root.key == album && root.kind == kAlbum) {
            moveEntriesTo({node.id}, root.id, copy);
            return;
        }
    }
}

void OrganizeArea::moveEntriesTo(const QList<int> &ids, int targetId, bool copy)
{
    const QScopedValueRollback own(m_ownChange, true); // this handler rebuilds the views itself
    const QModelIndex target = TreeModel->indexOfId(targetId);
    const OrganizerNode *node = TreeModel->node(target);
    if (!node || ids.isEmpty())
        return;
    // Dropped on an entry: into that entry's list.
    const QString list = node->header ? node->key : node->link;
    const int kind = node->kind;
    const QString movingName = [&] {
        RecordView first;
        return M.albums.findRecord(ids.first(), &first) ? fileNameOf(first.path) : QString();
    }();
    OrganizerStore::MoveResult result;
    try {
        result = M.albums.moveEntries(ids, list, kind, copy);
    } catch (const orvane::table::TableFullError &e) {
        tableFull(copy ? tr("Copy to Album") : tr("Move to Album"), e);
        return;
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
        return;
    }
    // One sentence per outcome: the file's name for one (%1, the list %2),
    // the count for more (%n, the list %1).
    QStringList said;
    auto tell = [&](const QStringList &paths, const QString &one, const QString &many) {
        said << (paths.size() == 1 ? one.arg(fileNameOf(paths.first()), list) : many.arg(list));
    };
    if (const int n = int(result.done.size()); n > 0)
        tell(result.done, copy ? tr("Copied %1 to %2") : tr("Moved %1 to %2"),
             copy ? tr("Copied %n pictures to %1", nullptr, n) : tr("Moved %n pictures to %1", nullptr, n));
    if (const int n = int(result.alreadyThere.size()); n > 0)
        tell(result.alreadyThere, tr("%1 is already in %2: not added twice"),
             tr("%n pictures are already in %1: not added twice", nullptr, n));
    if (const int n = int(result.otherKind.size()); n > 0)
        tell(result.otherKind, tr("%1 is of another kind than %2 holds: left where it was"),
             tr("%n files are of another kind than %1 holds: left where they were", nullptr, n));
    if (said.isEmpty())
        said << tr("%1 is in %2 already").arg(movingName, list);
    if (result.done.isEmpty()) {
        W.setStatus(said.join("; "));
        return;
    }
    // The moved entry, when it was the one shown, is shown in its new list.
    const int shownId = m_editingId;
    RebuildOrganizerTrees();
    if (!copy && ids.contains(shownId)) {
        const QModelIndex again = TreeModel->indexOfId(shownId);
        if (again.isValid()) {
            TreeView1->setCurrentIndex(again);
            TreeView1Click(again);
        }
    }
    FillAlbumPictureList();
    W.setStatus(said.join("; "));
}
