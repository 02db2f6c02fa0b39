#pragma once
// The Organize tab: the tree of photo albums, video lists and music lists
// (the organizer store), the picture list of the current album and the
// detail panel of the selected list or entry.
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "engines/albums/OrganizerStore.h"

#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class QTreeView;
class OrganizerTreeModel;

class OrganizeArea : public TabArea {
    Q_OBJECT
public:
    explicit OrganizeArea(TOrvane1 &window);
    ~OrganizeArea() override;

    void connectAreas() override;
    void created() override;
    void started() override;
    void shown() override;
    void closing() override;
    void activated() override;
    void open(const QStringList &files, int filterIndex) override;
    void save() override;
    void print() override; // the print window on its Favorites tab
    void sendToPeer() override; // the current album as a package
    Package package() const override { return Package::Album; }
    void favorite() override;
    void deleteItem() override;
    QMenu *menu() override { return PopupMenu1; }
    void relayout(int windowWidth) override;
    void styleChanged(orvane::AlphaColor textColour) override;
    void tablesReplacing(const QStringList &files) override; // OrganizeTables.cpp
    void tablesReplaced(const QStringList &files) override;

    // The store's routines, reached by other areas through the main window.
    void OpenOrganizerStore(const QString &path);
    void RebuildOrganizerTrees();
    void FillAlbumChoices();
    void FillAlbumPictureList();
    void AddOrganizerEntry(const QString &recordType, const QString &description = QString());
    // Index of the first root of the tree whose key text equals name; -1.
    int FindListNode(const QString &name) const;

    // Handlers under their design names.
    void TreeView1Click(const QModelIndex &index);
    void TreeView1DblClick(const QModelIndex &index);
    void OrgNewBtnClick();
    void OrgSavBtnClick();
    void OrgDelBtnClick();
    void OrgAddBtnClick();
    void Edit10DblClick();
    void ListBox5DblClick();
    void mnuViewClick();
    void mnuDelAllClick();
    void SortMenuClick(const QString &indexFieldNames);
    // "Move to Album..." (copy: "Copy to Album..."): the selected album
    // entry into the album chosen in a list.
    void mnuMoveToClick(bool copy);
    // Entries (record IDs) dragged onto the node targetId: into its list,
    // moved or copied. One write of the store; the status bar says what
    // went and what the list held already.
    void moveEntriesTo(const QList<int> &ids, int targetId, bool copy);
    void RadioClick(int kind);
    // The groups the group choice offers, the one at chosen chosen; with
    // keepChoice a group the user has chosen stays chosen when it is still
    // offered (the list refilled after a Save of the groups window).
    void setGroupChoices(const QStringList &names, int chosen, bool keepChoice);
    // The kind of list the radio buttons choose (organizer::Kind).
    int chosenKind() const;
    // Files dropped on the tree, or chosen by Add Media, into the selected list.
    void addFilesForTest(const QStringList &files) { addFiles(files); }
    // The Cloud tab's "add to album" (CAddAlbBtn): a received picture, saved
    // as name + ".jpg" in the received-pictures folder unless that file
    // exists, joins the album; the Organize tab then shows it.
    void AddReceivedPicture(const QImage &picture, const QString &name, const QString &album);
    // The album view of the Thumbnails tab: the album's pictures listed there.
    void ShowAlbumThumbnails(const QString &album);

    // What other windows read of the albums and lists (the print, select,
    // MultiMedia and cloud windows): narrow doors, the store stays the area's.
    // Each is empty while the store is not open; none changes the table's
    // order, filter or current record.
    QStringList albumNames() { return Store.isOpen() ? Store.albumNames() : QStringList(); }
    // An album's pictures in path order; with a test, those that pass it.
    QList<orvane::organizer::AlbumPicture> albumPictures(const QString &album,
                                                         const orvane::organizer::PictureTest &isPicture = {})
    {
        return Store.isOpen() ? Store.albumPictures(album, isPicture) : QList<orvane::organizer::AlbumPicture>();
    }
    // Each album's name and first picture, in the order the user sorted them.
    QList<orvane::organizer::AlbumHeader> albumHeaders()
    {
        return Store.isOpen() ? Store.albumHeaders() : QList<orvane::organizer::AlbumHeader>();
    }
    // The files of a video or music list (kind: organizer::Kind) in name order.
    QStringList listEntries(int kind, const QString &list)
    {
        return Store.isOpen() ? Store.listEntryPaths(kind, list) : QStringList();
    }
    // An album downloaded from a cloud service (title, header texts): its
    // header written or rewritten with the priority and group chosen on this
    // tab (item 5 when none is), the table written, the picture list shown again.
    void saveDownloadedAlbum(const QString &title, const QString &linkName, const QString &descriptionAndComments);

    orvane::organizer::OrganizerStore Store;

    QTreeView *TreeView1 = nullptr;
    OrganizerTreeModel *TreeModel = nullptr;
    QListWidget *ListBox5 = nullptr;
    QWidget *Panel9 = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit13 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QComboBox *CMBPRIORITY = nullptr, *CMBGROUP = nullptr;
    QRadioButton *RDALBUM = nullptr, *RDVIDEO = nullptr, *RDMUSIC = nullptr;
    QToolButton *OrgNewBtn = nullptr, *OrgSavBtn = nullptr, *OrgAddBtn = nullptr, *OrgDelBtn = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *mnuView = nullptr, *mnuEdit = nullptr, *mnuDelete = nullptr, *mnuDelAll = nullptr;
    QAction *mnuMoveTo = nullptr, *mnuCopyTo = nullptr; // for a selected album entry
    QAction *MenuItem6 = nullptr, *MenuItem7 = nullptr, *MenuItem8 = nullptr, *MenuItem9 = nullptr;

protected:
    void build() override;

private:
    bool canBeIcon(const QString &path) const;
    void setDetailsEnabled(bool enabled);
    void showUploadButtons(bool show);
    void openAlbumPicture(const QString &path);
    void deleteSelected();
    void addFiles(const QStringList &files);
    QModelIndex selectedNode() const;
    void selectList(const QString &name, int kind); // the list's node, without a click
    void listsChanged(); // after a list went: the panel, status bar and title
    void showCurrentList(); // the current list in the status bar and the title
    void loadPicturesOfList();
    void updateMoveActions(); // Move/Copy to Album offered for an album entry
    // Shows a change the store refused because the table is full.
    void tableFull(const QString &title, const std::exception &e);

    int m_lastClickedId = -1; // the record of the node clicked last (View Photo)
    int m_editingId = -1;     // the record the detail panel shows; -1 after New
    class PictureListLoader;
    PictureListLoader *m_pictures = nullptr;
};
