#pragma once
// The tag tree beside the thumbnails: the keywords of the library as a tree
// ("Places/France/Paris"), each with the count of pictures that have it or a
// tag under it. Make, rename and delete tags (a rename or delete is written
// into every file that has the tag, on the catalogue's marks worker, with
// progress); drag a tag onto another to move it under that one; drop
// pictures on a tag to tag them, or drag a tag onto the thumbnails to tag
// the pictures chosen there. Clicking a tag filters the thumbnails by it.
#include "models/CatalogModel.h"

#include <QPointer>
#include <QStandardItemModel>
#include <QWidget>

#include <functional>

class QProgressBar;
class QThreadPool;
class QToolButton;
class QTreeView;

// The tree's model: tags carry their path in drags; a drop of a tag or of
// picture files on a tag is offered through signals, the tree itself is only
// changed when the catalogue says the tags changed.
class TagTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Role { PathRole = Qt::UserRole + 1, CountRole };
    using QStandardItemModel::QStandardItemModel;
    static const QString &tagMimeType();
    // The tag a drag carries (empty for any other drag).
    static QString draggedTag(const QMimeData *data);

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

signals:
    // target empty: the top of the tree.
    void tagDropped(const QString &tag, const QString &target);
    void filesDropped(const QStringList &files, const QString &tag);
};

class TagTree : public QWidget {
    Q_OBJECT
public:
    TagTree(orvane::models::CatalogModel &catalog, QWidget *parent = nullptr);

    // The pictures chosen in the thumbnails (a new tag is given to them).
    void setSelection(std::function<QStringList()> selected) { m_selected = std::move(selected); }
    // Reads the tags again (on a worker; tagsRead follows).
    void refresh();
    QString currentTag() const;
    // The row of a tag, invalid when it is not shown.
    QModelIndex indexOf(const QString &path) const;

    // Each asks what it needs (a name, a yes) through the program's dialogs.
    void makeTag();
    void renameTag();
    void deleteTag();
    // A tag moved under another (empty: to the top).
    void moveTag(const QString &tag, const QString &under);
    void tagFiles(const QStringList &files, const QString &tag);

    QTreeView *View = nullptr;
    TagTreeModel *Model = nullptr;
    QToolButton *NewButton = nullptr, *RenameButton = nullptr, *DeleteButton = nullptr;
    QProgressBar *Progress = nullptr;

signals:
    void tagChosen(const QString &path);
    void tagsRead();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void renameMade(const QString &from, const QString &to);
    void fill(const QList<orvane::catalog::TagCount> &tags);
    orvane::models::CatalogModel &m_catalog;
    std::function<QStringList()> m_selected;
    // The counts' reads: a pool of the tree's own, whose end waits for a
    // read still running, so none outlives the tree.
    QThreadPool *m_readers = nullptr;
    QStringList m_made; // tags made here that no picture has yet
    int m_reading = 0;  // reads asked for and not delivered
    bool m_again = false;
};
