#pragma once
// The organizer and media trees as a model: lists as roots, their entries as
// children, built from the store's trees in one reset. Node icons are the
// built-in bitmap of the list's kind until the node's picture, decoded on
// worker threads for the nodes a view actually shows, arrives. The pictures
// asked for last are made first, so the screen the user scrolled to fills
// before the nodes scrolled past; requests beyond the newest few are dropped
// (a node asks again when it is painted again).
#include "engines/albums/OrganizerStore.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace orvane::thumbs {
struct ThumbResult;
}

class OrganizerTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1, // record ID
        KeyRole,                   // list: Name; entry: Path
        LinkRole,                  // list: icon path; entry: its list's Name
        KindRole,                  // 0 album, 1 video list, 2 music list
        HeaderRole,                // true for a list
        NameRole,
        DescriptionRole,
    };

    // mediaTree: the MultiMedia tab's tree (rows 22 high, default colour);
    // otherwise the Organize tab's (rows 30 high, blue captions).
    explicit OrganizerTreeModel(bool mediaTree, QObject *parent = nullptr);
    ~OrganizerTreeModel() override;

    void setNodes(QList<orvane::organizer::OrganizerNode> roots);
    void clear() { setNodes({}); }
    const QList<orvane::organizer::OrganizerNode> &roots() const { return m_roots; }
    const orvane::organizer::OrganizerNode *node(const QModelIndex &index) const;
    // Removes one entry node (a list node: the list and its entries).
    void removeNode(const QModelIndex &index);
    // The index of the node with this record ID, or an invalid index.
    QModelIndex indexOfId(int id) const;
    // Icon decodes requested and not delivered yet (for tests and benchmarks).
    int pendingIcons() const { return int(m_waiting.size()); }
    // Requests kept waiting at most; older ones are dropped.
    static constexpr int kMaxQueuedIcons = 64;
    // Node pictures decoded so far (kept across rebuilds).
    int decodedIcons() const { return int(m_icons.size()); }
    // The captions' colour (organizer tree only; opaque blue at first).
    void setTextColour(const QColor &colour);
    // The built-in picture of a kind (0, 1, 2) at 16 x 16.
    static QIcon kindIcon(int kind);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Files dragged from the file manager or the thumbnail view onto a list
    // or an entry are offered through filesDropped. With movable entries, an
    // entry dragged onto another list (or an entry of it) is offered through
    // entriesDropped: moved, or copied when the drop copies (Ctrl held).
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    void setEntriesMovable(bool movable) { m_entriesMovable = movable; }
    // The record IDs an entry drag carries (empty for any other drag).
    static QList<int> draggedEntries(const QMimeData *data);
    static const QString &entriesMimeType();
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

signals:
    // targetId: the record ID of the node the files were dropped on.
    void filesDropped(const QStringList &files, int targetId);
    // ids: the entries' record IDs; copy: the drop copies them.
    void entriesDropped(const QList<int> &ids, int targetId, bool copy);
    // All icons asked for so far have arrived.
    void iconsIdle();

private:
    void requestIcon(const QString &path, const QModelIndex &index) const;
    void startIcons();
    void iconReady(const orvane::thumbs::ThumbResult &result);

    bool m_media;
    bool m_entriesMovable = false;
    QColor m_textColour;
    QList<orvane::organizer::OrganizerNode> m_roots;
    // Icons by picture path; a null pixmap: the picture could not be read.
    QHash<QString, QPixmap> m_icons;
    // Nodes shown with the built-in icon until their picture arrives.
    mutable QHash<QString, QList<QPersistentModelIndex>> m_waiting;
    // Pictures not started yet, the newest last; the newest start first.
    mutable QStringList m_queue;
    mutable bool m_startScheduled = false;
    int m_inFlight = 0;
    QThreadPool m_pool;
    // Cleared when the model goes: work still running posts nothing then.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};
