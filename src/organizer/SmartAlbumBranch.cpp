/*
 * Adds a "Smart albums" list of saved searches below the organizer tree, sharing the tree's place
 * in a column. The constructor swaps the tree in its layout for a column holding the tree and this
 * widget. It wires a context menu, double-click or activation, and F2/Delete to open, rename and
 * delete. The list is rebuilt from M.smartAlbums whenever that model signals changed. Opening runs
 * the saved search again in the catalog and lists the matches in the thumbnails tab.
 */
#include "organizer/SmartAlbumBranch.h"

#include "core/Services.h"
#include "widgets/Controls.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

using namespace orvane;

namespace {
// Only album rows carry a name under this role. The branch header row has none, so an empty value
// means "not an album".
constexpr int kNameRole = Qt::UserRole + 1;
}

SmartAlbumBranch::SmartAlbumBranch(TOrvane1 &window, models::Models &models, QWidget *tree, QLayout *layout)
    : QWidget(tree->parentWidget()), W(window), M(models)
{
    setObjectName(QStringLiteral("SmartAlbums"));
    // The tree and the branch share the tree's place, one above the other.
    auto *column = new QWidget(tree->parentWidget());
    column->setObjectName(QStringLiteral("OrganizeTreeColumn"));
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    // replaceWidget hands back the layout item that held the tree. Deleting it frees that item but
    // not the tree, which is then placed in the stack with three times this widget's stretch.
    delete layout->replaceWidget(tree, column);
    stack->addWidget(tree, 3);
    stack->addWidget(this, 1);

    auto *own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    View = makeControl<QTreeView>(this, "SmartAlbumTree", tr("Smart albums"),
                                  tr("Saved searches; double click to list the pictures that match now"));
    View->setAccessibleDescription(View->toolTip());
    Model = new QStandardItemModel(View);
    View->setModel(Model);
    View->setHeaderHidden(true);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setSelectionMode(QAbstractItemView::SingleSelection);
    View->setContextMenuPolicy(Qt::CustomContextMenu);
    own->addWidget(View);

    Menu = new QMenu(this);
    Menu->setObjectName(QStringLiteral("SmartAlbumMenu"));
    QAction *open = Menu->addAction(tr("Open", "open the smart album"));
    QAction *rename = Menu->addAction(tr("Rename…"));
    QAction *remove = Menu->addAction(tr("Delete"));
    open->setObjectName(QStringLiteral("SmartAlbumOpen"));
    rename->setObjectName(QStringLiteral("SmartAlbumRename"));
    remove->setObjectName(QStringLiteral("SmartAlbumDelete"));
    connect(open, &QAction::triggered, this, [this] { openAlbum(chosenAlbum()); });
    connect(rename, &QAction::triggered, this, [this] { renameAlbum(chosenAlbum()); });
    connect(remove, &QAction::triggered, this, [this] { deleteAlbum(chosenAlbum()); });
    connect(View, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // A right-click on the header row or on empty space shows no menu. On an album, the row is
        // made current first so that chosenAlbum() names the clicked album.
        const bool album = !View->indexAt(at).data(kNameRole).toString().isEmpty();
        if (!album)
            return;
        View->setCurrentIndex(View->indexAt(at));
        Menu->popup(View->viewport()->mapToGlobal(at));
    });
    connect(View, &QTreeView::activated, this, [this](const QModelIndex &index) {
        openAlbum(index.data(kNameRole).toString());
    });
    View->installEventFilter(this);
    connect(&M.smartAlbums, &models::SmartAlbumsModel::changed, this, &SmartAlbumBranch::refresh);
    refresh();
}

// Opens the smart album store at the path derived from the root path. It runs before each refresh
// and each opening.
void SmartAlbumBranch::ensureOpen() { M.smartAlbums.open(models::SmartAlbumsModel::pathFor(W.ROOTPATH)); }

void SmartAlbumBranch::refresh()
{
    ensureOpen();
    // The current name is read before clear() and restored by matching names, so the selection
    // survives a rebuild that reorders or adds rows.
    const QString chosen = chosenAlbum();
    Model->clear();
    auto *branch = new QStandardItem(tr("Smart albums"));
    // The header can be neither selected nor edited; it only groups the album rows.
    branch->setFlags(Qt::ItemIsEnabled);
    branch->setData(tr("Saved searches"), Qt::AccessibleDescriptionRole);
    Model->appendRow(branch);
    for (const QString &name : M.smartAlbums.names()) {
        auto *item = new QStandardItem(name);
        item->setData(name, kNameRole);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(tr("Smart album %1").arg(name), Qt::AccessibleDescriptionRole);
        branch->appendRow(item);
        if (name == chosen)
            View->setCurrentIndex(item->index());
    }
    View->expandAll();
}

QString SmartAlbumBranch::chosenAlbum() const { return View->currentIndex().data(kNameRole).toString(); }

bool SmartAlbumBranch::openAlbum(const QString &name)
{
    ensureOpen();
    const auto query = M.smartAlbums.query(name);
    // Fails with no message when there is no query for the name, such as an empty name from
    // activating the header row.
    if (!query)
        return false;
    // What matches now: the search runs again at every opening. A search
    // that cannot be run leaves the pictures listed and says why; it is not
    // an album with nothing in it.
    const catalog::SearchResult found = M.catalog.find(*query);
    if (!found.ok()) {
        // A catalog that is not open yet gets a "try again" message; any other failure shows the
        // search's own message. The pictures already listed stay as they are.
        W.setStatus(found.outcome == catalog::SearchOutcome::NotOpen
                        ? tr("The picture library is still being opened: open the smart album %1 again in a moment.")
                              .arg(name)
                        : tr("The smart album %1 could not be searched: %2").arg(name, found.message));
        return false;
    }
    QStringList paths = found.paths;
    // The paths are converted to native separators before they reach the thumbnail list.
    for (QString &p : paths)
        p = QDir::toNativeSeparators(p);
    W.setActiveTab(MainTab::ThumbNails);
    M.doors.thumbnails->listFiles(paths, name);
    W.setStatus(tr("Smart album %1: %n pictures", nullptr, int(paths.size())).arg(name));
    return true;
}

void SmartAlbumBranch::renameAlbum(const QString &name)
{
    if (name.isEmpty())
        return;
    const auto to = services().dialogs->inputBox(tr("Rename Smart Album"), tr("New name of the smart album:"), name);
    // Cancelling, entering a blank name or keeping the same name does nothing. A failed rename
    // shows the store's problem text.
    if (!to || to->trimmed().isEmpty() || to->trimmed() == name)
        return;
    if (!M.smartAlbums.rename(name, *to))
        services().dialogs->warning(tr("Rename Smart Album"), M.smartAlbums.problem());
}

void SmartAlbumBranch::deleteAlbum(const QString &name)
{
    if (name.isEmpty())
        return;
    // Nothing is removed unless the user confirms; a failed removal shows the store's problem
    // text.
    if (!services().dialogs->yesNo(tr("Delete Smart Album"),
                                   tr("Delete the smart album \"%1\"? Its pictures stay where they are.").arg(name)))
        return;
    if (!M.smartAlbums.remove(name))
        services().dialogs->warning(tr("Delete Smart Album"), M.smartAlbums.problem());
}

bool SmartAlbumBranch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == View && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        // F2 and Delete are always consumed here, even with no album chosen, where the called
        // method simply returns. Other keys pass on.
        case Qt::Key_F2: renameAlbum(chosenAlbum()); return true;
        case Qt::Key_Delete: deleteAlbum(chosenAlbum()); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
