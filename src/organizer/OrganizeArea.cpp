// The Organize tab: the tree of photo albums, video lists and music lists,
// and the detail panel of the selected entry.
#include "organizer/OrganizeArea.h"

#include "core/widgets/ImageControl.h"
#include "core/widgets/Controls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

OrganizeArea::OrganizeArea(TOrvane1 &window) : TabArea(window, orvane::MainTab::Organize) {}

void OrganizeArea::build()
{
    auto *layout = new QHBoxLayout(page());
    TreeView1 = makeControl<QTreeWidget>(page(), "TreeView1", "Albums and lists", QString());
    TreeView1->setHeaderHidden(true);
    layout->addWidget(TreeView1, 2);
    Panel9 = makeControl<QWidget>(page(), "Panel9", "Details", QString());
    auto *panel = new QVBoxLayout(Panel9);
    panel->addStretch();
    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](QToolButton *&slot, const char *name, const QString &caption, const QString &hint) {
        slot = makeControl<QToolButton>(Panel9, name, caption, hint);
        slot->setText(caption);
        buttons->addWidget(slot);
    };
    button(OrgNewBtn, "OrgNewBtn", "New", "Add New Photo Album or Play List");
    button(OrgSavBtn, "OrgSavBtn", "Save", "Save Photo Album or Play List");
    button(OrgAddBtn, "OrgAddBtn", "Add Media", "Add Files to Photo Album or Play List");
    button(OrgDelBtn, "OrgDelBtn", "Delete", "Delete Photo or File from Album or Play List");
    panel->addLayout(buttons);
    layout->addWidget(Panel9, 1);
    PopupMenu1 = new QMenu(page());
    PopupMenu1->setObjectName("PopupMenu1");
}

void OrganizeArea::LayoutOrganizePanel()
{
    // The detail fields of Panel9 follow its width as they are added.
}

void OrganizeArea::connectAreas()
{
    // Add Media opens files as the toolbar's Open button does on this tab.
    connect(OrgAddBtn, &QToolButton::clicked, &W, &TOrvane1::TOpenBtnClick);
}

void OrganizeArea::shown()
{
    OrgNewBtn->setEnabled(TreeView1->topLevelItemCount() == 0);
    for (QToolButton *b : {OrgSavBtn, OrgAddBtn, OrgDelBtn})
        b->setEnabled(false);
}

void OrganizeArea::activated()
{
    LayoutOrganizePanel();
    const bool hasAlbums = TreeView1->topLevelItemCount() > 0;
    OrgAddBtn->setEnabled(hasAlbums);
    W.TOpenBtn->setEnabled(hasAlbums);
    W.FavoriteBtn->setText("Album");
    W.SaveBtn->setToolTip("Save current Media Organizer Information");
    W.setStatus(W.CURR_PHOTOALBUM);
    W.setCaption(W.CURR_PHOTOALBUM);
}

void OrganizeArea::save()
{
    // The album is written by the organizer store once it has a name.
    requireName(Edit8, "You must Enter a Photo Album Name and Description before saving.");
}

void OrganizeArea::styleChanged(orvane::AlphaColor)
{
    TOrvane1::ApplyTextColor(TreeView1, 0xFF8A2BE2);
    TreeView1->viewport()->update();
}
