// The MultiMedia tab: the player view (or the picture of a music list's photo
// show) and the tree of video and music lists.
#include "organizer/MediaArea.h"

#include "core/widgets/Controls.h"
#include "core/widgets/ImageControl.h"
#include "organizer/OrganizerTreeModel.h"

#include <QToolButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTreeView>
#include <QVBoxLayout>

MediaArea::MediaArea(TOrvane1 &window) : TabArea(window, orvane::MainTab::MultiMedia) {}

void MediaArea::build()
{
    auto *layout = new QHBoxLayout(page());
    auto *viewArea = new QVBoxLayout;
    MediaPlayerControl2 = makeControl<QWidget>(page(), "MediaPlayerControl2", "Video", QString());
    MediaPlayerControl2->setMinimumSize(320, 240);
    MediaPlayerControl2->setStyleSheet("background-color: black;");
    viewArea->addWidget(MediaPlayerControl2, 1);
    Image11 = makeControl<TImage>(page(), "Image11", "Photo show", QString());
    Image11->hide();
    viewArea->addWidget(Image11, 1);
    layout->addLayout(viewArea, 3);
    auto *side = new QVBoxLayout;
    TreeView3 = makeControl<QTreeView>(page(), "TreeView3", "Video and music play lists",
                                       "The video and music play lists of the organizer");
    MediaModel = new OrganizerTreeModel(true, TreeView3);
    TreeView3->setModel(MediaModel);
    TreeView3->setHeaderHidden(true);
    TreeView3->setUniformRowHeights(true);
    TreeView3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    side->addWidget(TreeView3, 2);
    ListBox12 = makeControl<QListWidget>(page(), "ListBox12", "Transitions", "Select Transition for Photo Show");
    side->addWidget(ListBox12, 1);
    CMBTIME2 = makeControl<QComboBox>(page(), "CMBTIME2", "Time per photo", "Select Time for Photo to Show");
    CMBTIME2->addItems({"3 Seconds", "4 Seconds", "5 Seconds", "6 Seconds", "7 Seconds", "8 Seconds", "9 Seconds",
                        "10 Seconds", "15 Seconds", "30 Seconds"});
    side->addWidget(CMBTIME2);
    layout->addLayout(side, 1);
}

void MediaArea::setMediaNodes(QList<orvane::organizer::OrganizerNode> roots)
{
    TreeView3->setUpdatesEnabled(false);
    MediaModel->setNodes(std::move(roots));
    TreeView3->expandToDepth(0);
    TreeView3->setUpdatesEnabled(true);
}

void MediaArea::started()
{
    if (CMBTIME2->count() > 2)
        CMBTIME2->setCurrentIndex(2);
}

void MediaArea::deactivated() { MediaPlayerControl2->hide(); }

void MediaArea::activated()
{
    if (PLAY_MLIST_FLG) {
        Image11->show();
    } else {
        Image11->hide();
        MediaPlayerControl2->show();
    }
    W.SaveBtn->setToolTip("Save current Multimedia File to Media Organizer");
}

void MediaArea::styleChanged(orvane::AlphaColor textColour) { TOrvane1::ApplyTextColor(TreeView3, textColour); }
