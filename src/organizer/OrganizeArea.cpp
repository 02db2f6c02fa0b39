// The Organize tab: the tree of photo albums, video lists and music lists,
// the picture list of the current album and the detail panel (its editing:
// OrganizeEditing.cpp).
#include "organizer/OrganizeArea.h"
#include "organizer/SmartAlbumBranch.h"

#include "engines/thumbs/ThumbnailLoader.h"
#include "core/OptionsStore.h"
#include "core/PictureFiles.h"
#include "core/TSetOptn1.h"
#include "core/Services.h"
#include "engines/core/Routines.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "organizer/MediaArea.h"
#include "organizer/OrganizerTreeModel.h"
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
#include <QSpinBox>
#include <QToolButton>
#include <QTreeView>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

using namespace orvane::organizer;

namespace {

constexpr int kPictureListRole = Qt::UserRole;      // the picture's path (its key)
constexpr int kSearchWordRole = Qt::UserRole + 1;   // the entry's search word (not shown)
constexpr int kAllPicturesFilterIndex = 9;          // "All Files" of the picture filter: every picture type

} // namespace

// The pictures of ListBox5, decoded on worker threads and put into their
// items as they arrive.
class OrganizeArea::PictureListLoader : public QObject {
public:
    explicit PictureListLoader(QListWidget *list) : m_list(list), m_loader(new orvane::thumbs::ThumbnailLoader(this))
    {
        connect(m_loader, &orvane::thumbs::ThumbnailLoader::thumbnailReady, this,
                [this](const orvane::thumbs::ThumbResult &r) {
                    if (r.index < 0 || r.index >= m_items.size() || !r.ok())
                        return;
                    QListWidgetItem *item = m_items[r.index];
                    if (m_list->row(item) >= 0)
                        item->setIcon(QIcon(QPixmap::fromImage(r.image)));
                });
    }
    // The pictures start once the list is shown: the click that filled it is
    // painted first, without the workers competing for the cores.
    void load(const QList<QListWidgetItem *> &items, const QStringList &paths)
    {
        const int request = ++m_request;
        QTimer::singleShot(0, this, [this, request, items, paths] {
            if (request != m_request)
                return; // cancelled, or another list came first
            m_items = items;
            m_loader->load(paths);
        });
    }
    void cancel()
    {
        ++m_request;
        m_loader->cancel();
        m_items.clear();
    }
    bool wait(int ms) { return m_loader->waitForFinished(ms); }

private:
    QListWidget *m_list;
    orvane::thumbs::ThumbnailLoader *m_loader;
    QList<QListWidgetItem *> m_items;
    int m_request = 0; // the newest list asked for
};

OrganizeArea::OrganizeArea(TOrvane1 &window, orvane::models::Models &models)
    : TabArea(window, orvane::MainTab::Organize), M(models)
{
}

OrganizeArea::~OrganizeArea()
{
    if (m_pictures)
        m_pictures->cancel();
}

TSelectFile1 &OrganizeArea::selectWindow()
{
    if (!m_selectWindow)
        m_selectWindow = std::make_unique<TSelectFile1>(W, M);
    return *m_selectWindow;
}

// ---------------------------------------------------------------- controls

void OrganizeArea::build()
{
    auto *layout = new QHBoxLayout(page());

    TreeView1 = makeControl<QTreeView>(page(), "TreeView1", tr("Albums and play lists"),
                                       tr("Photo albums, video play lists and music play lists; double click to "
                                          "open, Delete to remove, drop files on a list to add them"));
    TreeModel = new OrganizerTreeModel(false, TreeView1);
    TreeView1->setModel(TreeModel);
    TreeView1->setHeaderHidden(true);
    TreeView1->setUniformRowHeights(true);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Files are dropped on a list to add them; an album's entry dragged onto
    // another album moves there (Ctrl+drag copies), as in a file manager.
    TreeModel->setEntriesMovable(true);
    TreeView1->setDragDropMode(QAbstractItemView::DragDrop);
    TreeView1->setDefaultDropAction(Qt::MoveAction);
    TreeView1->setAcceptDrops(true);
    TreeView1->setDropIndicatorShown(true);
    layout->addWidget(TreeView1, 2);
    SmartAlbums = new SmartAlbumBranch(W, M, TreeView1, layout);

    ListBox5 = makeControl<QListWidget>(page(), "ListBox5", tr("Pictures of the album"),
                                        tr("The pictures of the current photo album; double click to edit one"));
    ListBox5->setIconSize(QSize(80, 80));
    // Name and description on a line each, shortened in the middle when too
    // long: wrapped at their blanks they broke into "name… / - / name…".
    ListBox5->setWordWrap(false);
    ListBox5->setTextElideMode(Qt::ElideMiddle);
    ListBox5->setUniformItemSizes(true);
    ListBox5->setSpacing(2);
    layout->addWidget(ListBox5, 1);

    buildDetailsPanel(layout);
    buildMenu();
    m_pictures = new PictureListLoader(ListBox5);
    m_pictures->setParent(this);

    connectHandlers();
}

// The detail panel: the record's fields, the kind of list, the buttons.
void OrganizeArea::buildDetailsPanel(QHBoxLayout *layout)
{
    Panel9 = makeControl<QWidget>(page(), "Panel9", tr("Details of the album or entry"), QString());
    auto *panel = new QVBoxLayout(Panel9);
    panel->setContentsMargins(6, 0, 0, 0);
    auto labelled = [this, panel](auto *&slot, const char *name, const QString &label, const QString &hint) {
        using Control = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
        auto *caption = new QLabel(label, Panel9);
        slot = makeControl<Control>(Panel9, name, label, hint);
        slot->setAccessibleDescription(hint);
        caption->setBuddy(slot);
        panel->addWidget(caption);
        panel->addWidget(slot);
    };
    labelled(Edit8, "Edit8", tr("Enter Photo Album or Photo Name"), tr("Enter Name of Photo Album"));
    labelled(Edit9, "Edit9", tr("Photo Album Description or Photo Description"), tr("Enter Description of Photo Album"));
    labelled(Edit10, "Edit10", tr("Photo Album Icon Location or Photo File Location"),
             tr("Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click "
                "to Locate"));
    labelled(Edit13, "Edit13", tr("Photo Album or Photo Search Word"), tr("Enter Search word for Photo or Album"));
    labelled(Memo2, "Memo2", tr("Photo Album or Photo File Comments"), tr("Enter Comments for Photo or Album"));
    Memo2->setMaximumHeight(90);
    labelled(CMBPRIORITY, "CMBPRIORITY", tr("Priority"), tr("Set Priority"));
    // The records keep the English priority (the item's data); the list shows
    // it in the user's language.
    for (const QString &priority : priorityItems())
        CMBPRIORITY->addItem(QCoreApplication::translate("OrganizerStore", priority.toUtf8().constData()), priority);
    CMBPRIORITY->setCurrentIndex(-1);
    labelled(CMBGROUP, "CMBGROUP", tr("Group"), tr("Select Group"));

    auto *kinds = makeControl<QGroupBox>(Panel9, "GroupBox9", tr("Select Photo Album or Play Lists for Files"),
                                         QString(), tr("Select Photo Album or Play Lists for Files"));
    auto *kindsLayout = new QHBoxLayout(kinds);
    auto *kindGroup = new QButtonGroup(kinds);
    const struct {
        QRadioButton *&slot;
        const char *name;
        QString caption;
        int kind;
    } radios[] = {{RDALBUM, "RDALBUM", tr("Photos"), kAlbum},
                  {RDVIDEO, "RDVIDEO", tr("Videos"), kVideoList},
                  {RDMUSIC, "RDMUSIC", tr("Music"), kMusicList}};
    for (const auto &r : radios) {
        r.slot = makeControl<QRadioButton>(kinds, r.name, r.caption, QString(), r.caption);
        kindGroup->addButton(r.slot, r.kind);
        kindsLayout->addWidget(r.slot);
    }
    RDALBUM->setChecked(true);
    panel->addWidget(kinds);

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](QToolButton *&slot, const char *name, const QString &caption, const QString &hint) {
        slot = makeControl<QToolButton>(Panel9, name, caption, hint);
        slot->setText(caption);
        slot->setAccessibleDescription(hint);
        buttons->addWidget(slot);
    };
    button(OrgNewBtn, "OrgNewBtn", tr("New"), tr("Add New Photo Album or Play List"));
    button(OrgSavBtn, "OrgSavBtn", tr("Save"), tr("Save Photo Album or Play List"));
    button(OrgDelBtn, "OrgDelBtn", tr("Delete"), tr("Delete Photo or File from Album or Play List"));
    button(OrgAddBtn, "OrgAddBtn", tr("Add Media"), tr("Add Files to Photo Album or Play List"));
    panel->addLayout(buttons);
    panel->addStretch();
    layout->addWidget(Panel9, 1);
    connect(kindGroup, &QButtonGroup::idClicked, this, &OrganizeArea::RadioClick);
}

// The tree's menu (the status bar's menu button on this tab).
void OrganizeArea::buildMenu()
{
    PopupMenu1 = new QMenu(page());
    PopupMenu1->setObjectName("PopupMenu1");
    auto item = [this](QAction *&slot, const char *name, const QString &caption) {
        slot = PopupMenu1->addAction(caption);
        slot->setObjectName(QString::fromLatin1(name));
    };
    item(mnuView, "mnuView", tr("View Photo"));
    item(mnuEdit, "mnuEdit", tr("Edit Description"));
    item(mnuMoveTo, "mnuMoveTo", tr("Move to Album..."));
    item(mnuCopyTo, "mnuCopyTo", tr("Copy to Album..."));
    mnuMoveTo->setToolTip(tr("Move the selected picture into another photo album"));
    mnuCopyTo->setToolTip(tr("Put the selected picture into another photo album as well"));
    // A menu cleared by its owner deletes its actions: forget them then.
    connect(mnuMoveTo, &QObject::destroyed, this, [this] { mnuMoveTo = nullptr; });
    connect(mnuCopyTo, &QObject::destroyed, this, [this] { mnuCopyTo = nullptr; });
    PopupMenu1->addSeparator();
    item(mnuDelete, "mnuDelete", tr("Delete"));
    item(mnuDelAll, "mnuDelAll", tr("Delete All"));
    PopupMenu1->addSeparator();
    item(MenuItem6, "MenuItem6", tr("Sort by Name"));
    item(MenuItem7, "MenuItem7", tr("Sort by Location"));
    item(MenuItem8, "MenuItem8", tr("Sort by Date Added"));
    item(MenuItem9, "MenuItem9", tr("Sort by File Type"));
}

void OrganizeArea::connectHandlers()
{
    connect(TreeView1, &QTreeView::clicked, this, &OrganizeArea::TreeView1Click);
    connect(TreeView1, &QTreeView::doubleClicked, this, &OrganizeArea::TreeView1DblClick);
    // Keyboard moves select the node as a click does.
    connect(TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && !TreeView1->underMouse())
                    TreeView1Click(current);
            });
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(TreeView1->viewport()->mapToGlobal(at)); });
    EventHook::install(TreeView1, [this](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete) {
            deleteSelected();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TreeView1DblClick(TreeView1->currentIndex());
            return true;
        }
        return false;
    });
    connect(TreeModel, &OrganizerTreeModel::entriesDropped, this,
            [this](const QList<int> &ids, int targetId, bool copy) { moveEntriesTo(ids, targetId, copy); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, &OrganizeArea::updateMoveActions);
    connect(TreeModel, &OrganizerTreeModel::filesDropped, this,
            [this](const QStringList &files, int targetId) {
                const QModelIndex target = TreeModel->indexOfId(targetId);
                if (!target.isValid())
                    return;
                TreeView1->setCurrentIndex(target);
                TreeView1Click(target);
                addFiles(files);
            });
    connect(OrgNewBtn, &QToolButton::clicked, this, &OrganizeArea::OrgNewBtnClick);
    connect(OrgSavBtn, &QToolButton::clicked, this, &OrganizeArea::OrgSavBtnClick);
    connect(OrgDelBtn, &QToolButton::clicked, this, &OrganizeArea::OrgDelBtnClick);
    connect(ListBox5, &QListWidget::itemDoubleClicked, this, [this] { ListBox5DblClick(); });
    EventHook::install(Edit10, [this](QEvent *event) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            Edit10DblClick();
            return true;
        }
        return false;
    });
    connect(mnuView, &QAction::triggered, this, &OrganizeArea::mnuViewClick);
    connect(mnuEdit, &QAction::triggered, this, [this] { Edit9->setFocus(); });
    connect(mnuMoveTo, &QAction::triggered, this, [this] { mnuMoveToClick(false); });
    connect(mnuCopyTo, &QAction::triggered, this, [this] { mnuMoveToClick(true); });
    connect(mnuDelete, &QAction::triggered, this, [this] { deleteSelected(); });
    connect(mnuDelAll, &QAction::triggered, this, &OrganizeArea::mnuDelAllClick);
    connect(MenuItem6, &QAction::triggered, this, [this] { SortMenuClick("Name"); });
    connect(MenuItem7, &QAction::triggered, this, [this] { SortMenuClick("Path"); });
    connect(MenuItem8, &QAction::triggered, this, [this] { SortMenuClick("ID"); });
    connect(MenuItem9, &QAction::triggered, this, [this] { SortMenuClick("Type"); });
}

void OrganizeArea::connectAreas()
{
    // Add Media opens files as the toolbar's Open button does on this tab.
    connect(OrgAddBtn, &QToolButton::clicked, this, &OrganizeArea::OrgAddBtnClick);
}

// ---------------------------------------------------------------- start-up and close

void OrganizeArea::created()
{
    connect(&M.albums, &orvane::models::AlbumsModel::entriesChanged, this, &OrganizeArea::albumsChanged);
    // The groups window gave its choices before the tab was built.
    if (const auto groups = std::exchange(m_groupChoices, std::nullopt))
        setGroupChoices(groups->first, groups->second, false);
}

void OrganizeArea::albumsChanged()
{
    if (m_ownChange || m_viewsPending)
        return;
    RebuildOrganizerTrees();
    FillAlbumPictureList();
}

void OrganizeArea::started()
{
    // The tree and the picture list are made once the window is on the
    // screen (shown), or when the tab comes first: a large album table does
    // not hold the window back.
    m_viewsPending = true;
    if (W.activeTab() == orvane::MainTab::Organize)
        ensureViews();
}

void OrganizeArea::ensureViews()
{
    if (!m_viewsPending)
        return;
    m_viewsPending = false;
    RebuildOrganizerTrees();
    FillAlbumPictureList();
}

void OrganizeArea::shown()
{
    // Add Media on an album offers every picture type at first (the last
    // entry of the picture filter), not JPEG files alone: a PNG chosen
    // under "Jpg" was easy to miss.
    W.HLDFILTER_INDEX3 = kAllPicturesFilterIndex;
    // A new store, or a start with a picture to open: the detail fields
    // wait for New. Asked once the window is drawn: the albums are still
    // being read before.
    if (!W.PARM_FILE.isEmpty() || M.albums.isEmpty())
        setDetailsEnabled(false);
    ensureViews();
    OrgNewBtn->setEnabled(true);
    for (QToolButton *b : {OrgSavBtn, OrgAddBtn, OrgDelBtn})
        b->setEnabled(false);
}

void OrganizeArea::closing()
{
    m_pictures->cancel();
}

void OrganizeArea::activated()
{
    ensureViews();
    const bool hasLists = TreeModel->rowCount() > 0;
    OrgAddBtn->setEnabled(hasLists);
    W.setToolEnabled(TOrvane1::Tool::Open, hasLists);
    W.setToolCaption(TOrvane1::Tool::Favorite, tr("Album"));
    W.setToolHint(TOrvane1::Tool::Save, tr("Save current Media Organizer Information"));
    showCurrentList();
}

void OrganizeArea::showCurrentList()
{
    W.setStatus(W.CURR_PHOTOALBUM);
    if (W.CURR_PHOTOALBUM.isEmpty())
        W.setWindowTitle(W.HLDCAPTION); // no list: the program's name alone
    else
        W.setCaption(W.CURR_PHOTOALBUM);
}

void OrganizeArea::relayout(int windowWidth)
{
    // The picture list's labels are a quarter of the window wide.
    ListBox5->setFixedWidth(qMax(180, qRound(windowWidth / 4.0)));
}

void OrganizeArea::styleChanged(orvane::AlphaColor)
{
    // The album tree's captions have one colour in every style; it stays
    // with the nodes of later rebuilds.
    TOrvane1::ApplyTextColor(TreeView1, 0xFF8A2BE2);
    TreeModel->setTextColour(QColor::fromRgba(0xFF8A2BE2));
    TreeView1->viewport()->update();
}

// ---------------------------------------------------------------- the store's routines

bool OrganizeArea::canBeIcon(const QString &path) const
{
    if (path.trimmed().isEmpty())
        return false;
    orvane::FileTypes types = W.Types;
    types.SelectAllPictureTypes();
    return types.ExtInFilter(orvane::UpperFileExt(path).trimmed()) && QFileInfo(path).isFile();
}

void OrganizeArea::RebuildOrganizerTrees()
{
    // Which lists the user collapsed, and the selected node, survive the rebuild.
    QSet<QString> collapsed;
    for (int r = 0; r < TreeModel->rowCount(); ++r) {
        const QModelIndex i = TreeModel->index(r, 0);
        if (!TreeView1->isExpanded(i))
            collapsed.insert(i.data(OrganizerTreeModel::KindRole).toString() + '/' +
                             i.data(OrganizerTreeModel::KeyRole).toString());
    }
    const int selectedId = selectedNode().isValid() ? selectedNode().data(OrganizerTreeModel::IdRole).toInt() : -1;

    // Every change of the store was written when it was made, so the
    // rebuild reads the table as it is (no rewrite of an unchanged file).
    OrganizerTrees trees;
    try {
        trees = M.albums.trees();
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
        return;
    }
    TreeView1->setUpdatesEnabled(false);
    TreeModel->setNodes(std::move(trees.organizer));
    TreeView1->expandToDepth(0); // expandAll walks every row again and again: seconds for 100 000
    for (int r = 0; r < TreeModel->rowCount(); ++r) {
        const QModelIndex i = TreeModel->index(r, 0);
        if (collapsed.contains(i.data(OrganizerTreeModel::KindRole).toString() + '/' +
                               i.data(OrganizerTreeModel::KeyRole).toString()))
            TreeView1->collapse(i);
    }
    if (selectedId >= 0) {
        const QModelIndex again = TreeModel->indexOfId(selectedId);
        if (again.isValid()) {
            QSignalBlocker block(TreeView1->selectionModel());
            TreeView1->setCurrentIndex(again);
        }
    }
    TreeView1->setUpdatesEnabled(true);
    // The current album stays the one the user chose (a click, the select
    // window, the media tree) for as long as it exists; the first list only
    // when none was chosen or the chosen one is gone. Falling back to the
    // first list on every rebuild sent the user's second addition to
    // another list than the one the tree and the panel still showed.
    if (FindListNode(W.CURR_PHOTOALBUM) < 0)
        W.CURR_PHOTOALBUM = TreeModel->rowCount() > 0 ? TreeModel->roots().first().key : QString();
}

int OrganizeArea::FindListNode(const QString &name) const
{
    const auto &roots = TreeModel->roots();
    for (int r = 0; r < roots.size(); ++r)
        if (roots[r].key == name)
            return r;
    return -1;
}

void OrganizeArea::FillAlbumPictureList()
{
    m_pictures->cancel();
    ListBox5->clear();
    orvane::FileTypes types = W.Types;
    types.SelectAllPictureTypes();
    const QList<AlbumPicture> pictures = M.albums.albumPictures(W.CURR_PHOTOALBUM, [&types](const QString &p) {
        return types.ExtInFilter(orvane::UpperFileExt(p).trimmed());
    });
    QList<QListWidgetItem *> items;
    QStringList paths;
    const QSize cell(qMax(120, ListBox5->viewport()->width() - 8), 90);
    QPixmap blank(80, 80);
    blank.fill(Qt::transparent);
    const QIcon placeholder(blank);
    for (const AlbumPicture &p : pictures) {
        auto *item = new QListWidgetItem(placeholder, p.name + QLatin1Char('\n') + p.description, ListBox5);
        item->setData(Qt::AccessibleTextRole, p.name + " - " + p.description);
        item->setData(kPictureListRole, p.path);
        item->setData(kSearchWordRole, p.searchWord);
        item->setToolTip(p.path);
        item->setSizeHint(cell);
        items << item;
        paths << p.path;
    }
    if (!paths.isEmpty())
        m_pictures->load(items, paths);
}

void OrganizeArea::AddOrganizerEntry(const QString &recordType, const QString &description)
{
    // 3. The detail panel's first priority and group when none is chosen.
    if (CMBPRIORITY->currentIndex() < 0 && CMBPRIORITY->count() > 0)
        CMBPRIORITY->setCurrentIndex(0);
    if (CMBGROUP->currentIndex() < 0 && CMBGROUP->count() > 0)
        CMBGROUP->setCurrentIndex(0);
    // 1.-2., 4. The entry joins the album in force, stamped with the time.
    const QString now = orvane::services().clock->now().toString(QLocale().dateTimeFormat(QLocale::ShortFormat));
    try {
        M.albums.addEntry(recordType, W.CURRENT_PATH, W.CURR_PHOTOALBUM, description, chosenPriority(),
                       CMBGROUP->currentText(), now);
    } catch (const orvane::table::TableFullError &e) {
        // The caller shows the error (the application's error box when it
        // does not); the status bar keeps saying it afterwards.
        W.setStatus(e.message());
        throw;
    }
    // 5. The album's picture list shows the new entry.
    FillAlbumPictureList();
}

// ---------------------------------------------------------------- the tree

QModelIndex OrganizeArea::selectedNode() const
{
    const QModelIndex current = TreeView1->currentIndex();
    if (!current.isValid() || !TreeView1->selectionModel()->isSelected(current))
        return {};
    return current;
}

void OrganizeArea::setDetailsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Edit8, Edit9, Edit10, Edit13, Memo2})
        w->setEnabled(enabled);
}

void OrganizeArea::showUploadButtons(bool show)
{
    for (TOrvane1::Tool t : {TOrvane1::Tool::UploadGoogle, TOrvane1::Tool::UploadFlickr, TOrvane1::Tool::UploadFacebook})
        W.setToolShown(t, show);
}

void OrganizeArea::TreeView1Click(const QModelIndex &index)
{
    // 1. The detail buttons work; the upload buttons wait for an album.
    for (QToolButton *b : {OrgNewBtn, OrgSavBtn, OrgAddBtn, OrgDelBtn})
        b->setEnabled(true);
    showUploadButtons(false);
    // 2. Nothing more without a node.
    if (TreeModel->rowCount() == 0 || !index.isValid())
        return;
    const OrganizerNode *node = TreeModel->node(index);
    if (!node)
        return;
    setDetailsEnabled(true);
    // 3. The node keeps its record's name and description as data.
    QRadioButton *radio[] = {RDALBUM, RDVIDEO, RDMUSIC};
    {
        // Checking the button here does not change CURR_TYPE.
        QSignalBlocker block(radio[node->kind]);
        radio[node->kind]->setChecked(true);
    }
    if (node->header) {
        // 4. A list's node: its name, description and folder; its pictures listed.
        W.CURR_PHOTOALBUM = node->key;
        Edit8->setText(node->key);
        Edit9->setText(node->description);
        Edit10->setText(node->link);
        W.CURR_TYPE = headerCodeForKind(node->kind);
        FillAlbumPictureList();
        if (node->kind == kAlbum)
            showUploadButtons(true);
    } else {
        // 5. An entry's node: its name, description and file.
        W.CURR_PHOTOALBUM = node->link;
        Edit8->setText(node->name);
        Edit9->setText(node->description);
        Edit10->setText(node->key);
        W.CURR_TYPE = entryCodeForKind(node->kind);
    }
    // 6. The stored priority, group, search word and comments.
    RecordView record;
    if (M.albums.findRecord(node->id, &record)) {
        auto choose = [](QComboBox *box, const QString &text) {
            int found = -1;
            for (int i = 0; i < box->count(); ++i) {
                // The stored value: an item's data where the text shown is a translation.
                const QVariant stored = box->itemData(i);
                if ((stored.isValid() ? stored.toString() : box->itemText(i)).trimmed() == text.trimmed())
                    found = i;
            }
            box->setCurrentIndex(found);
        };
        if (!record.priorityNull)
            choose(CMBPRIORITY, record.priority);
        if (!record.groupNull)
            choose(CMBGROUP, record.group);
        if (!record.searchWordNull)
            Edit13->setText(record.searchWord);
        // The hint once stored as the comment of a new list or entry reads
        // as no comment (the file keeps it until the user saves).
        Memo2->setPlaceholderText(node->header ? tr("Enter %1 Comments Here").arg(node->key)
                                               : tr("Enter Comments Here"));
        if (!record.commentsNull)
            Memo2->setPlainText(OrganizerStore::isPlaceholderComment(record.comments, record.name, record.path)
                                    ? QString()
                                    : record.comments);
    }
    m_lastClickedId = node->id;
    m_editingId = node->id;
    updateMoveActions();
    // 7. The file dialogs offer the files of the node's kind.
    W.SetDialogFilter();
}

void OrganizeArea::TreeView1DblClick(const QModelIndex &index)
{
    // 1. The upload buttons show again only for an album.
    showUploadButtons(false);
    if (TreeModel->rowCount() == 0 || !index.isValid())
        return;
    const OrganizerNode *node = TreeModel->node(index);
    if (!node)
        return;
    if (node->header) {
        // 2. A list's node lists its pictures.
        W.CURR_PHOTOALBUM = node->key;
        FillAlbumPictureList();
        showUploadButtons(true);
        return;
    }
    // 3. An entry's node opens its file.
    W.CURRENT_PATH = node->key;
    RecordView record;
    if (!M.albums.findByPath(W.CURR_TYPE, W.CURRENT_PATH, &record))
        return;
    W.CURRENT_PATH = record.path;
    if (W.HLDPATH.isEmpty())
        W.HLDPATH = W.CURRENT_PATH;
    if (W.CURR_TYPE == QLatin1String("DA")) {
        M.doors.editor->offerToSaveEdits();
        openAlbumPicture(W.CURRENT_PATH);
    } else if (QFileInfo(W.CURRENT_PATH).isFile()) {
        M.doors.media->playMediaFile(W.CURRENT_PATH); // video and music on the MultiMedia tab
    } else {
        W.setStatus(tr("Cannot play %1: the file is not there.").arg(W.CURRENT_PATH));
    }
}

void OrganizeArea::openAlbumPicture(const QString &path)
{
    QImage picture;
    try {
        picture = orvane::LoadPictureFile(path);
    } catch (const std::exception &e) {
        orvane::services().dialogs->warning(tr("Open Picture"), QString::fromUtf8(e.what()));
        return;
    }
    W.CURRENT_PATH = path;
    if (!W.HLDPATH.isEmpty() && W.HLDPATH != path && QFileInfo(W.HLDPATH).isFile())
        M.doors.editor->setPreviousPictureFile(W.HLDPATH);
    M.doors.editor->openPicture(picture);
    W.setActiveTab(orvane::MainTab::Edit);
}

// ---------------------------------------------------------------- the picture list and the menu

void OrganizeArea::ListBox5DblClick()
{
    QListWidgetItem *item = ListBox5->currentItem();
    if (ListBox5->count() == 0 || !item)
        return;
    M.doors.editor->offerToSaveEdits();
    W.HLDPATH = W.CURRENT_PATH;
    W.CURRENT_PATH = item->data(kPictureListRole).toString();
    RecordView record;
    if (M.albums.findByPath("DA", W.CURRENT_PATH, &record))
        openAlbumPicture(record.path);
}

void OrganizeArea::mnuViewClick()
{
    RecordView record;
    if (m_lastClickedId < 0 || !M.albums.findRecord(m_lastClickedId, &record))
        return;
    M.doors.editor->offerToSaveEdits();
    W.HLDPATH = W.CURRENT_PATH;
    openAlbumPicture(record.path);
}

void OrganizeArea::SortMenuClick(const QString &indexFieldNames)
{
    // The tree keeps its own order; the album choices follow the table's.
    const QScopedValueRollback own(m_ownChange, true);
    M.albums.sortBy(indexFieldNames);
}

// ---------------------------------------------------------------- toolbar Favorite

void OrganizeArea::favorite()
{
    W.FRMSAVE_FLG = "OO";
    orvane::services().dialogs->execModal(selectWindow());
    if (W.CANCEL_FLG)
        return;
    FillAlbumPictureList();
    W.setStatus(W.CURR_PHOTOALBUM);
}

// ---------------------------------------------------------------- a received picture into an album

void OrganizeArea::addReceivedPicture(const QImage &picture, const QString &name, const QString &album)
{
    const QScopedValueRollback own(m_ownChange, true);
    if (album.isEmpty())
        return;
    // 1. The name comes from another computer or a service: it names a file
    // in the received-pictures folder and nowhere else.
    const QString safe = orvane::SafeFileName(name, QStringLiteral("Received"));
    W.CURR_TYPE = "DA";
    // A file of that name is kept; the new picture gets a free name ("-2"...).
    W.CURRENT_PATH = orvane::FreeFileName(W.WKDWNLD_PATH, safe, ".jpg");
    W.CURR_PHOTOALBUM = album;
    // 2. The picture is saved there; the album gets nothing when that fails.
    try {
        orvane::SavePictureFile(picture, W.CURRENT_PATH);
    } catch (const std::exception &e) {
        orvane::services().dialogs->warning(tr("Add to Album"), QString::fromUtf8(e.what()));
        return;
    }
    // 3. The saved file joins the album, shown on the Organize tab.
    AddOrganizerEntry("DA");
    W.setActiveTab(orvane::MainTab::Organize);
    RebuildOrganizerTrees();
    FillAlbumPictureList();
}

void OrganizeArea::setGroupChoices(const QStringList &names, int chosen, bool keepChoice)
{
    if (!built()) {
        m_groupChoices.emplace(names, chosen);
        return;
    }
    const QString previous = keepChoice && CMBGROUP->currentIndex() >= 0 ? CMBGROUP->currentText() : QString();
    const QSignalBlocker block(CMBGROUP);
    CMBGROUP->clear();
    CMBGROUP->addItems(names);
    if (!previous.isEmpty() && names.contains(previous))
        chosen = int(names.indexOf(previous));
    CMBGROUP->setCurrentIndex(chosen);
}

QString OrganizeArea::chosenPriority() const
{
    return CMBPRIORITY->currentIndex() < 0 ? QString() : CMBPRIORITY->currentData().toString();
}

int OrganizeArea::chosenKind() const
{
    if (RDVIDEO && RDVIDEO->isChecked())
        return kVideoList;
    if (RDMUSIC && RDMUSIC->isChecked())
        return kMusicList;
    return kAlbum;
}

void OrganizeArea::sendToPeer() { M.doors.peers->sendAlbum(); }

void OrganizeArea::print() { TPrntPrmpt1::PrintBtnClick(W, M, TPrntPrmpt1::Page::Favorites); }

void OrganizeArea::saveDownloadedAlbum(const QString &title, const QString &linkName,
                                       const QString &descriptionAndComments)
{
    if (CMBPRIORITY->currentIndex() < 0 && CMBPRIORITY->count() > 5)
        CMBPRIORITY->setCurrentIndex(5);
    if (CMBGROUP->currentIndex() < 0 && CMBGROUP->count() > 5)
        CMBGROUP->setCurrentIndex(5);
    orvane::organizer::RecordDetails d;
    d.recordType = " A";
    d.name = title;
    d.linkName = linkName;
    d.description = descriptionAndComments;
    d.comments = descriptionAndComments;
    d.priority = chosenPriority();
    d.group = CMBGROUP->currentText();
    d.searchWord = title;
    d.lastUpdated = orvane::FlopDate(orvane::services().clock->now());
    // The header is written when saved (the store writes every change).
    try {
        M.albums.saveRecord(title, d);
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
    }
}
