/*
 * Backs a two-level Qt tree of organizer lists and their entries, and loads each node's thumbnail
 * in the background. A node's internal id tells roots from entries: 0 for a root, or the parent
 * root's row plus one for an entry, so node() and parent() need no pointers. When data() finds no
 * picture it calls requestIcon, which queues the path and arms a zero-delay timer for startIcons.
 * Pool tasks make thumbnails and post iconReady, which caches the pixmap by path, repaints the
 * waiting rows and starts more. Drags carry record IDs, and drops are re-emitted as signals from a
 * zero-delay timer.
 */
#include "organizer/OrganizerTreeModel.h"

#include "engines/thumbs/ThumbnailLoader.h"

#include <QColor>
#include <QDataStream>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QThread>
#include <QTimer>
#include <QUrl>

using orvane::organizer::OrganizerNode;

namespace {

// Roots carry internal id 0; an entry carries its list's row + 1.
constexpr quintptr kRootId = 0;

// Draws at side = round(16 × ratio) device pixels but keeps 16 logical units through the device
// pixel ratio, so the shapes below use one 16-unit layout. For example, ratio 1.5 gives a 24-pixel
// bitmap. Any kind that is neither the video nor the music constant gets the landscape.
QPixmap drawKindIcon(int kind, qreal ratio)
{
    const int side = qRound(16 * ratio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case orvane::organizer::kVideoList: {
        // A film strip.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x38));
        p.drawRoundedRect(QRectF(1, 2, 14, 12), 1.5, 1.5);
        p.setBrush(QColor(0xF0, 0xF0, 0xF0));
        for (int x = 0; x < 4; ++x) {
            p.drawRect(QRectF(2.5 + x * 3.3, 3, 1.8, 1.6));
            p.drawRect(QRectF(2.5 + x * 3.3, 11.4, 1.8, 1.6));
        }
        p.setBrush(QColor(0x4F, 0x9D, 0xE8));
        p.drawRect(QRectF(2.5, 5.5, 11, 5));
        break;
    }
    case orvane::organizer::kMusicList: {
        // A pair of notes.
        p.setPen(QPen(QColor(0x6A, 0x3D, 0xB8), 1.4));
        p.drawLine(QPointF(6, 12), QPointF(6, 3));
        p.drawLine(QPointF(13, 10.5), QPointF(13, 1.8));
        p.drawLine(QPointF(6, 3), QPointF(13, 1.8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6A, 0x3D, 0xB8));
        p.drawEllipse(QPointF(4.2, 12.5), 2.3, 1.8);
        p.drawEllipse(QPointF(11.2, 11), 2.3, 1.8);
        break;
    }
    default: {
        // A framed landscape.
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x20), 1.2));
        p.setBrush(QColor(0xBF, 0xE3, 0xFF));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3C, 0x9A, 0x3C));
        QPainterPath hills;
        hills.moveTo(2, 13);
        hills.lineTo(6, 8);
        hills.lineTo(9, 11);
        hills.lineTo(11.5, 9);
        hills.lineTo(14, 13);
        hills.closeSubpath();
        p.drawPath(hills);
        p.setBrush(QColor(0xF5, 0xC5, 0x18));
        p.drawEllipse(QPointF(11.5, 5.5), 1.6, 1.6);
        break;
    }
    }
    return pixmap;
}

} // namespace

OrganizerTreeModel::OrganizerTreeModel(bool mediaTree, QObject *parent)
    : QAbstractItemModel(parent), m_media(mediaTree), m_textColour(QColor::fromRgba(0xFF0000FF))
{
    // ThumbResult travels from pool threads to iconReady as a queued call, so it must be a
    // registered metatype.
    qRegisterMetaType<orvane::thumbs::ThumbResult>();
    // Keeps at least one worker even when Qt reports no usable core count; startIcons uses this as
    // its cap on decodes in flight.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

OrganizerTreeModel::~OrganizerTreeModel()
{
    // The order matters. Tasks that have not begun see the flag and return, clear() drops tasks
    // still queued, and waitForDone blocks until running tasks finish, because they capture this.
    m_alive->store(false);
    m_pool.clear();
    m_pool.waitForDone();
}

void OrganizerTreeModel::setTextColour(const QColor &colour)
{
    m_textColour = colour;
    // Only the top-level rows are announced, because the range is built from root rows.
    if (!m_roots.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_roots.size()) - 1, 0), {Qt::ForegroundRole});
}

QIcon OrganizerTreeModel::kindIcon(int kind)
{
    static QIcon icons[3];
    // Out-of-range kinds are clamped to 0..2, so -1 shares kind 0's icon and 7 shares kind 2's.
    // Each kind's icon is drawn once, on first use, at three pixel ratios and then reused.
    const int k = qBound(0, kind, 2);
    if (icons[k].isNull()) {
        for (qreal ratio : {1.0, 1.5, 2.0})
            icons[k].addPixmap(drawKindIcon(k, ratio));
    }
    return icons[k];
}

void OrganizerTreeModel::setNodes(QList<OrganizerNode> roots)
{
    beginResetModel();
    // Pictures being made still arrive (icons are kept by path); the ones
    // not started are asked for again by the new nodes that show them.
    m_waiting.clear();
    m_queue.clear();
    m_roots = std::move(roots);
    endResetModel();
}

const OrganizerNode *OrganizerTreeModel::node(const QModelIndex &index) const
{
    // An index from another model, or one that is stale after a reset or removal, returns nullptr
    // instead of reading past m_roots. The returned pointer stays valid only until the next
    // setNodes or removeNode.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    if (index.internalId() == kRootId)
        return index.row() < m_roots.size() ? &m_roots[index.row()] : nullptr;
    // Example: an entry at row 2 of the list at root row 4 has internal id 5, so parentRow is 4.
    const int parentRow = int(index.internalId()) - 1;
    if (parentRow >= m_roots.size() || index.row() >= m_roots[parentRow].children.size())
        return nullptr;
    return &m_roots[parentRow].children[index.row()];
}

void OrganizerTreeModel::removeNode(const QModelIndex &index)
{
    if (!node(index))
        return;
    // A root removal also drops its children, because they are stored inside the root node.
    if (index.internalId() == kRootId) {
        beginRemoveRows({}, index.row(), index.row());
        m_roots.removeAt(index.row());
        endRemoveRows();
        // Entries carry their list's row: every row after this one moved.
        beginResetModel();
        endResetModel();
        return;
    }
    const int parentRow = int(index.internalId()) - 1;
    beginRemoveRows(index.parent(), index.row(), index.row());
    m_roots[parentRow].children.removeAt(index.row());
    endRemoveRows();
}

QModelIndex OrganizerTreeModel::indexOfId(int id) const
{
    // Scans linearly, each root before its children, and returns the first node with the id. The
    // ids are assumed to be unique.
    for (int r = 0; r < m_roots.size(); ++r) {
        if (m_roots[r].id == id)
            return createIndex(r, 0, kRootId);
        const auto &children = m_roots[r].children;
        for (int c = 0; c < children.size(); ++c)
            if (children[c].id == id)
                return createIndex(c, 0, quintptr(r + 1));
    }
    return {};
}

QModelIndex OrganizerTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    // Only two levels exist: roots under the invisible root, and entries under a root. An entry
    // can never be a parent.
    if (!parent.isValid())
        return row < m_roots.size() ? createIndex(row, 0, kRootId) : QModelIndex();
    if (parent.internalId() != kRootId || parent.row() >= m_roots.size())
        return {};
    if (row >= m_roots[parent.row()].children.size())
        return {};
    return createIndex(row, 0, quintptr(parent.row() + 1));
}

QModelIndex OrganizerTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kRootId)
        return {};
    // Rebuilds the parent root's index from the entry's id. For example, id 5 gives root row 4.
    return createIndex(int(child.internalId()) - 1, 0, kRootId);
}

int OrganizerTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_roots.size());
    if (parent.internalId() != kRootId || parent.row() >= m_roots.size())
        return 0;
    return int(m_roots[parent.row()].children.size());
}

int OrganizerTreeModel::columnCount(const QModelIndex &) const { return 1; }

QVariant OrganizerTreeModel::data(const QModelIndex &index, int role) const
{
    const OrganizerNode *n = node(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return n->caption;
    case Qt::ToolTipRole:
        return n->header ? n->name + " - " + n->description : n->key;
    case Qt::AccessibleTextRole:
        return n->name + (n->description.isEmpty() ? QString() : ", " + n->description);
    case Qt::DecorationRole: {
        // The icon has three states. A cached non-null pixmap is shown. A cached null pixmap means
        // the decode failed, so the kind icon is shown and no new request is made. A path with no
        // cache entry is requested and shows the kind icon until it arrives.
        if (!n->iconPath.isEmpty()) {
            auto found = m_icons.constFind(n->iconPath);
            if (found != m_icons.constEnd() && !found->isNull())
                return *found;
            if (found == m_icons.constEnd())
                requestIcon(n->iconPath, index);
        }
        return kindIcon(n->kind);
    }
    case Qt::ForegroundRole:
        if (!m_media)
            return m_textColour;
        return {};
    case Qt::SizeHintRole:
        // Width -1 leaves the width to the view; only the row height is fixed per tree.
        return QSize(-1, m_media ? 22 : 30);
    case IdRole: return n->id;
    case KeyRole: return n->key;
    case LinkRole: return n->link;
    case KindRole: return n->kind;
    case HeaderRole: return n->header;
    case NameRole: return n->name;
    case DescriptionRole: return n->description;
    default: return {};
    }
}

Qt::ItemFlags OrganizerTreeModel::flags(const QModelIndex &index) const
{
    // The empty area reports drop-enabled, but canDropMimeData still rejects any drop whose parent
    // is not a node.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    // Only entries can be dragged, never lists, and only after setEntriesMovable(true).
    if (m_entriesMovable && index.parent().isValid())
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

namespace {

const QString kItemListFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// The files a drop carries: file URLs (a file manager), or the items of a
// list view whose first user data is a file path (the thumbnail view).
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    // File URLs are tried first; the item-list format is read only when no local regular file came
    // from the URLs.
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files << url.toLocalFile();
    if (files.isEmpty() && data->hasFormat(kItemListFormat)) {
        QByteArray encoded = data->data(kItemListFormat);
        QDataStream stream(&encoded, QIODevice::ReadOnly);
        // Reads Qt's standard item-list encoding, which is row, column and a role map repeated for
        // each item. The loop stops at the first read error so that truncated data ends it. Only
        // roles whose UserRole names an existing file are kept.
        while (!stream.atEnd()) {
            int row = 0, column = 0;
            QMap<int, QVariant> roles;
            stream >> row >> column >> roles;
            if (stream.status() != QDataStream::Ok)
                break;
            const QString path = roles.value(Qt::UserRole).toString();
            if (!path.isEmpty() && QFileInfo(path).isFile())
                files << path;
        }
    }
    return files;
}

} // namespace

const QString &OrganizerTreeModel::entriesMimeType()
{
    static const QString type = QStringLiteral("application/x-orvane-organizer-entries");
    return type;
}

QStringList OrganizerTreeModel::mimeTypes() const
{
    QStringList types = {QStringLiteral("text/uri-list"), kItemListFormat};
    if (m_entriesMovable)
        types << entriesMimeType();
    return types;
}

QMimeData *OrganizerTreeModel::mimeData(const QModelIndexList &indexes) const
{
    // The entries' record IDs, which outlive a rebuild of the tree. No file
    // addresses: a file manager taking a move would move the user's files.
    QStringList ids;
    for (const QModelIndex &i : indexes) {
        const OrganizerNode *n = node(i);
        // List nodes are skipped. If only lists were selected, the method returns nullptr and no
        // drag data is produced.
        if (n && !n->header)
            ids << QString::number(n->id);
    }
    if (ids.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(entriesMimeType(), ids.join(QLatin1Char(',')).toLatin1());
    return data;
}

QList<int> OrganizerTreeModel::draggedEntries(const QMimeData *data)
{
    QList<int> ids;
    if (!data || !data->hasFormat(entriesMimeType()))
        return ids;
    const QList<QByteArray> parts = data->data(entriesMimeType()).split(',');
    for (const QByteArray &p : parts) {
        bool ok = false;
        const int id = p.toInt(&ok);
        // Non-numbers, negative ids and repeated ids are dropped, keeping the first occurrence.
        // For example, "3,7,3,x" gives [3, 7].
        if (ok && id >= 0 && !ids.contains(id))
            ids << id;
        if (ids.size() >= 100000) // a drag names what a tree can show, no more
            break;
    }
    return ids;
}

Qt::DropActions OrganizerTreeModel::supportedDropActions() const
{
    // IgnoreAction is zero, so without movable entries only Copy and Link remain.
    return Qt::CopyAction | Qt::LinkAction | (m_entriesMovable ? Qt::MoveAction : Qt::IgnoreAction);
}

Qt::DropActions OrganizerTreeModel::supportedDragActions() const
{
    return m_entriesMovable ? Qt::MoveAction | Qt::CopyAction : Qt::IgnoreAction;
}

bool OrganizerTreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int,
                                         const QModelIndex &parent) const
{
    if (!data || !parent.isValid())
        return false;
    // An entry drag is judged only by m_entriesMovable, even if the same data also carries URLs.
    if (data->hasFormat(entriesMimeType()))
        return m_entriesMovable;
    return data->hasUrls() || data->hasFormat(kItemListFormat);
}

bool OrganizerTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                      const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    if (data->hasFormat(entriesMimeType())) {
        // Entries of this tree: moved (copied with Ctrl) to the list they
        // were dropped on, after the view's drag has ended.
        const QList<int> ids = draggedEntries(data);
        if (ids.isEmpty())
            return false;
        // The target may be a list or one of its entries; in both cases its record ID is sent, and
        // the receiver resolves the list.
        const int targetId = parent.data(IdRole).toInt();
        const bool copy = action == Qt::CopyAction;
        // The zero-delay timer lets the view finish its drag before any handler rebuilds the model
        // that the view is still using.
        QTimer::singleShot(0, this, [this, ids, targetId, copy] { emit entriesDropped(ids, targetId, copy); });
        return true;
    }
    const QStringList files = droppedFiles(data);
    if (files.isEmpty())
        return false;
    // The view's drop finishes before the store changes the model; the node
    // is named by its record, which outlives a rebuild.
    const int targetId = parent.data(IdRole).toInt();
    QTimer::singleShot(0, this, [this, files, targetId] { emit filesDropped(files, targetId); });
    return true;
}

void OrganizerTreeModel::requestIcon(const QString &path, const QModelIndex &index) const
{
    // This const method changes only mutable members. The first request for a path queues it;
    // later requests for the same path only add waiters.
    auto &waiters = m_waiting[path];
    if (waiters.isEmpty()) {
        m_queue << path;
        // Nodes scrolled past long ago wait no more: they ask again when
        // they are painted again.
        while (m_queue.size() > kMaxQueuedIcons)
            m_waiting.remove(m_queue.takeFirst());
    }
    if (!waiters.contains(index)) // a node painted again while its picture is being made
        waiters << QPersistentModelIndex(index);
    // Many requests made during one paint share a single scheduled start.
    if (!m_startScheduled) {
        m_startScheduled = true;
        // Starts after the paint that asks, so the whole screen's requests
        // are queued and the newest go first.
        QTimer::singleShot(0, const_cast<OrganizerTreeModel *>(this), [this] {
            auto *self = const_cast<OrganizerTreeModel *>(this);
            self->m_startScheduled = false;
            self->startIcons();
        });
    }
}

void OrganizerTreeModel::startIcons()
{
    orvane::thumbs::ThumbOptions options;
    options.box = 128; // the desktop cache's normal size: shared with every other viewer
    // Takes from the back of the queue, so the newest request runs first. No more than
    // maxThreadCount decodes are in flight at once, and each iconReady frees one slot and calls
    // back here.
    while (m_inFlight < m_pool.maxThreadCount() && !m_queue.isEmpty()) {
        const QString path = m_queue.takeLast();
        ++m_inFlight;
        const std::shared_ptr<std::atomic<bool>> alive = m_alive;
        m_pool.start([this, path, options, alive] {
            // The flag is checked before the work and again before posting back, so a model that
            // is being destroyed receives no result.
            if (!alive->load())
                return;
            const orvane::thumbs::ThumbResult result = orvane::thumbs::makeThumbnail(path, options);
            if (alive->load())
                QMetaObject::invokeMethod(this, [this, result] { iconReady(result); }, Qt::QueuedConnection);
        });
    }
    // iconsIdle fires only after everything requested has been decoded or dropped from the queue.
    if (m_inFlight == 0 && m_queue.isEmpty())
        emit iconsIdle();
}

void OrganizerTreeModel::iconReady(const orvane::thumbs::ThumbResult &result)
{
    // Every finished task, whether it succeeded or failed, arrives here once. This keeps
    // m_inFlight balanced.
    --m_inFlight;
    QPixmap icon;
    if (result.ok()) {
        const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        // Scales the thumbnail to fit a 16-logical-pixel box at the screen's ratio, keeping its
        // aspect. At ratio 2 a 128 × 64 thumbnail becomes 32 × 16 device pixels.
        const int side = qRound(16 * ratio);
        icon = QPixmap::fromImage(
            result.image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        icon.setDevicePixelRatio(ratio);
    }
    // A failed decode stores a null pixmap, so data() will not request that path again.
    m_icons.insert(result.path, icon);
    // Waiters may already be gone after setNodes; the icon is still cached by path. Persistent
    // indexes that were invalidated by removals or resets are skipped.
    const QList<QPersistentModelIndex> waiters = m_waiting.take(result.path);
    for (const QPersistentModelIndex &i : waiters)
        if (i.isValid())
            emit dataChanged(i, i, {Qt::DecorationRole});
    startIcons();
}
