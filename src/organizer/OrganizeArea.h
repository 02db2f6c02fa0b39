#pragma once
// The Organize tab: the tree of photo albums, video lists and music lists
// (the organizer store), the picture list of the current album and the
// detail panel of the selected list or entry.
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "engines/albums/OrganizerStore.h"
#include "models/Models.h"

#include <optional>
#include <utility>
#include <QPointer>
#include <memory>

class QAction;
class QComboBox;
class QHBoxLayout;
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
class SmartAlbumBranch;
class TSelectFile1;

class OrganizeArea : public TabArea, public orvane::doors::AlbumsDoor {
    Q_OBJECT
public:
    OrganizeArea(TOrvane1 &window, orvane::models::Models &models);
    ~OrganizeArea() override;
    // The select window of the toolbar's Favorite button (TSelectFile1): made
    // on first use, owned by the tab.
    TSelectFile1 &selectWindow();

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

    // The tree and the picture list built again from the albums model.
    void RebuildOrganizerTrees();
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
    // Before the tab is built they are kept, and offered when it is.
    void setGroupChoices(const QStringList &names, int chosen, bool keepChoice);
    // Files dropped on the tree, or chosen by Add Media, into the selected list.
    void addFilesForTest(const QStringList &files) { addFiles(files); }
    // The album door: the current file into the current list, a received
    // picture into an album, a downloaded album's header, the kind chosen.
    void addCurrentFile(const QString &recordType, const QString &description = QString()) override
    {
        AddOrganizerEntry(recordType, description);
    }
    void addReceivedPicture(const QImage &picture, const QString &name, const QString &album) override;
    void saveDownloadedAlbum(const QString &title, const QString &linkName,
                             const QString &descriptionAndComments) override;
    int chosenKind() const override;

    orvane::models::Models &M;

    QTreeView *TreeView1 = nullptr;
    OrganizerTreeModel *TreeModel = nullptr;
    SmartAlbumBranch *SmartAlbums = nullptr; // the saved searches, under the tree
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
    // The parts of build(): the detail panel beside the lists, the menu, and
    // the handlers of the controls.
    void buildDetailsPanel(QHBoxLayout *layout);
    void buildMenu();
    void connectHandlers();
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
    // The priority chosen as records store it (English, whatever the language
    // shown); empty when none is chosen.
    QString chosenPriority() const;
    // The albums model changed: the tree and the picture list follow,
    // unless the change is one of this tab's own, which rebuilds them
    // itself once its state is set (m_ownChange).
    void albumsChanged();
    bool m_ownChange = false;
    // The tree and the picture list wait for the first show of the window
    // or of the tab (ensureViews).
    void ensureViews();
    bool m_viewsPending = false;
    // The group choices given before the tab was built.
    std::optional<std::pair<QStringList, int>> m_groupChoices;
    // Shows a change the store refused because the table is full.
    void tableFull(const QString &title, const std::exception &e);

    int m_lastClickedId = -1; // the record of the node clicked last (View Photo)
    int m_editingId = -1;     // the record the detail panel shows; -1 after New
    class PictureListLoader;
    PictureListLoader *m_pictures = nullptr;
    std::unique_ptr<TSelectFile1> m_selectWindow;
};
