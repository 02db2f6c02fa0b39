#pragma once
// The MultiMedia tab: the player view (or the picture of a music list's photo
// show) and the tree of video and music lists.
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "organizer/store/OrganizerStore.h"

class QComboBox;
class QListWidget;
class QTreeView;
class OrganizerTreeModel;
class TImage;

class MediaArea : public TabArea {
    Q_OBJECT
public:
    explicit MediaArea(TOrvane1 &window);

    void started() override;
    void deactivated() override;
    void activated() override;
    void styleChanged(orvane::AlphaColor textColour) override;

    QWidget *MediaPlayerControl2 = nullptr;
    TImage *Image11 = nullptr;
    // The media tree: the video and music lists of the organizer store,
    // filled by the organizer's rebuild.
    void setMediaNodes(QList<orvane::organizer::OrganizerNode> roots);
    QTreeView *TreeView3 = nullptr;
    OrganizerTreeModel *MediaModel = nullptr;
    QListWidget *ListBox12 = nullptr;
    QComboBox *CMBTIME2 = nullptr;
    bool PLAY_MLIST_FLG = false; // a play list's photo show is running

protected:
    void build() override;
};
