#pragma once
// The "Smart albums" branch under the Organize tab's tree: the searches kept
// with "Save as smart album…" on the ThumbNails tab. Opening one (double
// click, Return) runs its search again and lists what matches now on the
// ThumbNails tab; rename and delete from its menu or with F2 and Delete.
#include "core/TOrvane1.h"
#include "models/Models.h"

#include <QStandardItemModel>
#include <QWidget>

class QMenu;
class QTreeView;

class SmartAlbumBranch : public QWidget {
    Q_OBJECT
public:
    // Takes the place of tree in its layout: the tree above, the branch under it.
    SmartAlbumBranch(TOrvane1 &window, orvane::models::Models &models, QWidget *tree, QLayout *layout);

    // Reads the smart albums' file (once) and shows the albums.
    void refresh();
    // Lists the album's pictures on the ThumbNails tab; false when there is no
    // such album or its search cannot be run (the status bar says why).
    bool openAlbum(const QString &name);
    void renameAlbum(const QString &name);
    void deleteAlbum(const QString &name);
    QString chosenAlbum() const;

    QTreeView *View = nullptr;
    QStandardItemModel *Model = nullptr;
    QMenu *Menu = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureOpen();
    TOrvane1 &W;
    orvane::models::Models &M;
};
