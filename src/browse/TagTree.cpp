/*
 * Holds the tag tree widget and its model. The model shows slash-separated tag paths with picture
 * counts from the catalogue. Buttons, keys and drops become catalogue calls. The model only
 * reports drops (a tag onto a tag, local files onto a tag) through signals, so items change only
 * when refresh reads the catalogue again. refresh runs that read on a one-thread pool, and fill
 * rebuilds the items on the GUI thread while keeping open rows and the chosen tag. Tags made here
 * that no picture has yet live in m_made, which renames, moves and deletes keep in step, so those
 * tags still show with a count of 0.
 */
#include "browse/TagTree.h"

#include "core/Services.h"
#include "widgets/Controls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QSet>
#include <QThreadPool>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

using namespace orvane;
using namespace orvane::catalog;

namespace {

// The part after the last slash; with no slash lastIndexOf gives -1 and mid(0) returns the whole
// path, so "Places/France/Paris" gives "Paris" and "Places" gives "Places".
QString leafOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
QString parentOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // Empty for a top-level tag, which the rest of the code takes as the tree's top:
    // "Places/France/Paris" gives "Places/France", "Places" gives "".
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace

// ---------------------------------------------------------------- model

const QString &TagTreeModel::tagMimeType()
{
    // Built once on first use and returned by reference, so every caller compares against the same
    // string.
    static const QString type = QStringLiteral("application/x-orvane-tag");
    return type;
}

QString TagTreeModel::draggedTag(const QMimeData *data)
{
    // A null payload or one without the tag format gives an empty string, which callers use to
    // tell a tag drag from a file drag.
    return data && data->hasFormat(tagMimeType()) ? QString::fromUtf8(data->data(tagMimeType())) : QString();
}

QStringList TagTreeModel::mimeTypes() const { return {tagMimeType(), QStringLiteral("text/uri-list")}; }

QMimeData *TagTreeModel::mimeData(const QModelIndexList &indexes) const
{
    // Only the first index that has a path goes into the drag; with the view's single selection a
    // drag carries one tag. If no index has a path, the result is null.
    for (const QModelIndex &index : indexes) {
        const QString path = index.data(PathRole).toString();
        if (path.isEmpty())
            continue;
        auto *data = new QMimeData;
        data->setData(tagMimeType(), path.toUtf8());
        // The path also goes in as plain text, for targets that only read text.
        data->setText(path);
        return data;
    }
    return nullptr;
}

bool TagTreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int, const QModelIndex &parent) const
{
    const QString tag = draggedTag(data);
    // A drop on the blank area has an invalid parent, whose path reads as empty: the top of the
    // tree. A tag may go there unless it is already top-level. Dragging "A/B" onto "A/B/C" or onto
    // "A" is refused; onto the blank area it is allowed.
    const QString target = parent.data(PathRole).toString();
    if (!tag.isEmpty())
        // Never onto itself or a tag under it, nor where it is already.
        return target != tag && !target.startsWith(tag + QLatin1Char('/')) && parentOf(tag) != target;
    // Files need a real tag to land on and at least one local file among the URLs.
    if (!data || !data->hasUrls() || target.isEmpty())
        return false;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

bool TagTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                const QModelIndex &parent)
{
    // Checked again here because a drop can arrive without canDropMimeData having been asked.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    const QString target = parent.data(PathRole).toString();
    if (const QString tag = draggedTag(data); !tag.isEmpty()) {
        emit tagDropped(tag, target);
    } else {
        QStringList files;
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
        // Only the local files are passed on; canDropMimeData made sure there is at least one.
        emit filesDropped(files, target);
    }
    // The tree follows the catalogue once the files are written, not the drop.
    return false;
}

// ---------------------------------------------------------------- tree

TagTree::TagTree(models::CatalogModel &catalog, QWidget *parent)
    : QWidget(parent), m_catalog(catalog), m_readers(new QThreadPool(this))
{
    // One reader thread, so catalogue reads never run side by side; refresh also keeps at most one
    // read pending.
    m_readers->setMaxThreadCount(1);
    setObjectName(QStringLiteral("TagTree"));
    setAccessibleName(tr("Tags"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *buttons = new QHBoxLayout;
    // Makes each tool button with makeControl, sets its text and accessible description, and adds
    // it to the button row in the order of the calls.
    const auto button = [this, buttons](const char *name, const QString &text, const QString &hint) {
        auto *b = makeControl<QToolButton>(this, name, text, hint);
        b->setText(text);
        b->setAccessibleDescription(hint);
        buttons->addWidget(b);
        return b;
    };
    NewButton = button("TagNew", tr("New", "make a new tag"),
                       tr("Make a tag under the one chosen; the pictures chosen in the thumbnails get it"));
    RenameButton = button("TagRename", tr("Rename", "rename a tag"),
                          tr("Rename the chosen tag in every picture that has it"));
    DeleteButton = button("TagDelete", tr("Delete", "delete a tag"),
                          tr("Remove the chosen tag from every picture that has it"));
    buttons->addStretch(1);
    layout->addLayout(buttons);

    View = makeControl<QTreeView>(this, "TagView", tr("Tag tree"),
                                  tr("Click a tag to show its pictures; drag a tag onto another to move "
                                                 "it, onto the thumbnails to tag the chosen pictures; drop pictures "
                                                 "on a tag to tag them"));
    View->setAccessibleDescription(View->toolTip());
    // Parented to the view, so it goes away with it.
    Model = new TagTreeModel(View);
    View->setModel(Model);
    View->setHeaderHidden(true);
    View->setUniformRowHeights(true);
    // No in-place editing: a rename must go through renameTag, which writes the new name into the
    // files.
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setSelectionMode(QAbstractItemView::SingleSelection);
    View->setDragDropMode(QAbstractItemView::DragDrop);
    View->setDefaultDropAction(Qt::MoveAction);
    View->setAcceptDrops(true);
    View->setDropIndicatorShown(true);
    layout->addWidget(View, 1);

    Progress = makeControl<QProgressBar>(this, "TagProgress", tr("Tags being written"),
                                         tr("Pictures written with the changed tag"));
    Progress->setAccessibleDescription(Progress->toolTip());
    Progress->setMaximumHeight(12);
    Progress->setTextVisible(false);
    Progress->hide();
    layout->addWidget(Progress);

    connect(NewButton, &QToolButton::clicked, this, &TagTree::makeTag);
    connect(RenameButton, &QToolButton::clicked, this, &TagTree::renameTag);
    connect(DeleteButton, &QToolButton::clicked, this, &TagTree::deleteTag);
    // Sent on a click only, so moving the current row with the keys does not filter the
    // thumbnails.
    connect(View, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        emit tagChosen(index.data(TagTreeModel::PathRole).toString());
    });
    connect(Model, &TagTreeModel::tagDropped, this, &TagTree::moveTag);
    connect(Model, &TagTreeModel::filesDropped, this, &TagTree::tagFiles);
    // Every catalogue change triggers a refresh; refresh folds calls that come during a read into
    // one more read.
    connect(&m_catalog, &models::CatalogModel::tagsChanged, this, &TagTree::refresh);
    connect(&m_catalog, &models::CatalogModel::catalogueChanged, this, &TagTree::refresh);
    connect(&m_catalog, &models::CatalogModel::opened, this, &TagTree::refresh);
    connect(&m_catalog, &models::CatalogModel::marksProgress, this, [this](qint64 done, qint64 total) {
        // The range is at least 0..1, so a total of 0 still gives a real range. With done 3 of 10
        // the bar shows 3/10; at 10 of 10 it hides.
        Progress->setRange(0, int(std::max<qint64>(1, total)));
        Progress->setValue(int(done));
        Progress->setVisible(done < total);
    });
    // Keys on the tree: F2 renames, Delete deletes, Insert makes a tag.
    View->installEventFilter(this);
}

bool TagTree::eventFilter(QObject *watched, QEvent *event)
{
    // F2, Delete and Insert are taken before the view sees them; returning true keeps the view
    // from acting on them. Every other key goes on to the base class.
    if (watched == View && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_F2: renameTag(); return true;
        case Qt::Key_Delete: deleteTag(); return true;
        case Qt::Key_Insert: makeTag(); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TagTree::refresh()
{
    // The counts read every row's keywords: on a worker, so a large library
    // never holds the window; the newest read wins.
    if (m_reading > 0) {
        // A read is already running: it is noted that one more is wanted, and the delivering
        // callback starts it. Three refreshes during one read give only one more read after it.
        m_again = true;
        return;
    }
    ++m_reading;
    // The tree may be destroyed before the result comes back; the guarded pointer tells the
    // callback so.
    QPointer<TagTree> self(this);
    models::CatalogModel *catalog = &m_catalog;
    m_readers->start([self, catalog] {
        // tags() runs on the worker thread; a closed catalogue gives an empty list, which leaves
        // only the tags in m_made.
        const QList<TagCount> tags = catalog->isOpen() ? catalog->tags() : QList<TagCount>();
        // The result goes back as a queued call on the application object, so m_reading and the
        // items change only on the GUI thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, tags] {
                if (!self)
                    return;
                --self->m_reading;
                self->fill(tags);
                // The flag is cleared before refresh, which then sees m_reading at 0 and starts a
                // read. tagsRead goes out only after a read with no refresh waiting, when the tree
                // is up to date.
                if (std::exchange(self->m_again, false))
                    self->refresh();
                else
                    emit self->tagsRead();
            },
            Qt::QueuedConnection);
    });
}

void TagTree::fill(const QList<TagCount> &tags)
{
    // The rows open and the tag chosen stay so across the new read.
    QSet<QString> expanded;
    // Model->clear() below destroys every item and its open state, so the open paths are gathered
    // first by a depth-first walk with an explicit stack.
    for (int r = 0, n = Model->rowCount(); r < n; ++r) {
        QList<QModelIndex> stack{Model->index(r, 0)};
        while (!stack.isEmpty()) {
            const QModelIndex i = stack.takeLast();
            if (View->isExpanded(i))
                expanded.insert(i.data(TagTreeModel::PathRole).toString());
            for (int c = 0; c < Model->rowCount(i); ++c)
                stack << Model->index(c, 0, i);
        }
    }
    // Kept by path for the same reason.
    const QString current = currentTag();

    // Insert replaces, so a path listed twice keeps its last count. The map's order by path sets
    // the order in which rows are appended.
    QMap<QString, qint64> counts;
    for (const TagCount &t : tags)
        counts.insert(t.path, t.count);
    // Made here and given to no picture yet: shown with no pictures; once a
    // picture has it, the catalogue's count shows.
    for (const QString &made : std::as_const(m_made))
        if (!counts.contains(made))
            counts.insert(made, 0);
    Model->clear();
    QHash<QString, QStandardItem *> items;
    // The lambda passes itself as self so it can recurse. It returns the existing item, or first
    // makes the parents: "Places/France/Paris" on an empty tree makes Places, then France, then
    // Paris. A parent that is not itself in counts keeps just its leaf as text and has no
    // CountRole.
    const auto itemFor = [&](const QString &path, const auto &self) -> QStandardItem * {
        if (QStandardItem *found = items.value(path))
            return found;
        const QString parent = parentOf(path);
        QStandardItem *above = parent.isEmpty() ? Model->invisibleRootItem() : self(parent, self);
        auto *item = new QStandardItem(leafOf(path));
        item->setData(path, TagTreeModel::PathRole);
        // Each row can be dragged and dropped onto, but not edited.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        above->appendRow(item);
        items.insert(path, item);
        return item;
    };
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        QStandardItem *item = itemFor(it.key(), itemFor);
        const qint64 n = it.value();
        item->setData(n, TagTreeModel::CountRole);
        // For example "Paris (3)".
        item->setText(QStringLiteral("%1 (%2)").arg(leafOf(it.key())).arg(n));
        // The singular form is used for exactly 1. The description and tooltip name the full path,
        // such as "Places/France/Paris, 3 pictures".
        item->setData((n == 1 ? tr("%1, %2 picture") : tr("%1, %2 pictures")).arg(it.key(), QString::number(n)),
                      Qt::AccessibleDescriptionRole);
        item->setToolTip(item->data(Qt::AccessibleDescriptionRole).toString());
    }
    // Only paths that still exist are opened again; a renamed or deleted tag's row is gone.
    for (const QString &path : std::as_const(expanded))
        if (QStandardItem *item = items.value(path))
            View->setExpanded(item->index(), true);
    // setCurrentIndex does not send clicked, so tagChosen is not sent again by a refresh.
    if (QStandardItem *item = items.value(current))
        View->setCurrentIndex(item->index());
}

// Empty when no row is current, because an invalid index's path reads as empty.
QString TagTree::currentTag() const { return View->currentIndex().data(TagTreeModel::PathRole).toString(); }

QModelIndex TagTree::indexOf(const QString &path) const
{
    // Starting at the first top row with MatchRecursive searches the whole tree, stopping at the
    // first exact hit.
    const QModelIndexList found =
        Model->match(Model->index(0, 0), TagTreeModel::PathRole, path, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

void TagTree::makeTag()
{
    // The new tag goes under the current one, or at the top when none is current.
    const QString under = currentTag();
    const auto name = services().dialogs->inputBox(
        tr("New Tag"),
        under.isEmpty() ? tr("Name of the new tag:") : tr("Name of the new tag under %1:").arg(under),
        QString());
    // The dialog gave no name: nothing is made.
    if (!name)
        return;
    const QString leaf = tidyTagPath(*name);
    if (leaf.isEmpty())
        return;
    // The tidied name is joined under the current tag, for example "Places" and "Paris" give
    // "Places/Paris".
    const QString path = under.isEmpty() ? leaf : under + QLatin1Char('/') + leaf;
    // Remembered once, so fill shows it with 0 pictures until the catalogue counts it.
    if (!m_made.contains(path))
        m_made << path;
    // The selection callback may be unset; then only the empty tag is made.
    const QStringList pictures = m_selected ? m_selected() : QStringList();
    if (!pictures.isEmpty())
        tagFiles(pictures, path);
    // Refreshed here because a tag no picture has causes no catalogue change.
    refresh();
}

void TagTree::renameTag()
{
    const QString from = currentTag();
    if (from.isEmpty())
        return;
    const auto name = services().dialogs->inputBox(tr("Rename Tag"),
                                                   tr("New name of the tag %1 (in every picture that has it):").arg(from),
                                                   leafOf(from));
    if (!name)
        return;
    const QString leaf = tidyTagPath(*name);
    // An empty or unchanged name does nothing.
    if (leaf.isEmpty() || leaf == leafOf(from))
        return;
    const QString parent = parentOf(from);
    // Only the leaf changes: "Places/France" renamed to "Gaul" becomes "Places/Gaul".
    const QString to = parent.isEmpty() ? leaf : parent + QLatin1Char('/') + leaf;
    // The made tags are renamed first, so the refresh after the catalogue call shows them under
    // the new name.
    renameMade(from, to);
    m_catalog.renameTag(from, to);
    refresh();
}

void TagTree::renameMade(const QString &from, const QString &to)
{
    // The slash in the prefix test means renaming "A" also moves "A/B" but leaves "AB": from "A"
    // to "C", "A/B" becomes "C/B".
    for (QString &made : m_made)
        if (made == from || made.startsWith(from + QLatin1Char('/')))
            made = to + made.mid(from.size());
}

void TagTree::deleteTag()
{
    const QString tag = currentTag();
    if (tag.isEmpty())
        return;
    // Made tags and parents without a count have no CountRole, which reads as 0.
    const qint64 count = View->currentIndex().data(TagTreeModel::CountRole).toLongLong();
    if (!services().dialogs->yesNo(tr("Delete Tag"),
                                   tr("Remove the tag %1 and the tags under it from %2 pictures? It is "
                                                  "removed from the files themselves.")
                                       .arg(tag, QString::number(count))))
        return;
    // Drops the tag and every tag under it from m_made, with the same prefix rule as renameMade.
    m_made.removeIf([&tag](const QString &p) { return p == tag || p.startsWith(tag + QLatin1Char('/')); });
    m_catalog.deleteTag(tag);
    refresh();
}

void TagTree::moveTag(const QString &tag, const QString &under)
{
    // Keeps the leaf and changes the parent: "Places/Paris" moved under "Cities" becomes
    // "Cities/Paris", and moved to the top becomes "Paris". If it is already there, nothing
    // happens.
    const QString to = under.isEmpty() ? leafOf(tag) : under + QLatin1Char('/') + leafOf(tag);
    if (to == tag)
        return;
    renameMade(tag, to);
    m_catalog.renameTag(tag, to);
    refresh();
}

void TagTree::tagFiles(const QStringList &files, const QString &tag)
{
    // No files or no tag: nothing is written.
    if (files.isEmpty() || tag.isEmpty())
        return;
    // Only addKeywords is filled, so the change adds the tag and leaves the pictures' other marks
    // as they are.
    MarksChange change;
    change.addKeywords << tag;
    m_catalog.setMarks(files, change);
}
