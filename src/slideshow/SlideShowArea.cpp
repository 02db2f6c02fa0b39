// The Slide Show tab: the tree of slide shows and the settings panel.
#include "slideshow/SlideShowArea.h"

#include "core/widgets/Controls.h"

#include <QToolButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

SlideShowArea::SlideShowArea(TOrvane1 &window) : TabArea(window, orvane::MainTab::SlideShow) {}

void SlideShowArea::build()
{
    auto *layout = new QHBoxLayout(page());
    TreeView2 = makeControl<QTreeWidget>(page(), "TreeView2", "Slide shows", QString());
    TreeView2->setHeaderHidden(true);
    layout->addWidget(TreeView2, 1);
    Panel1 = makeControl<QWidget>(page(), "Panel1", "Slide show settings", QString());
    auto *panel = new QVBoxLayout(Panel1);
    CMBSLS = makeControl<QComboBox>(Panel1, "CMBSLS", "Slide show", "Select Slide Show");
    panel->addWidget(CMBSLS);
    ListBox4 = makeControl<QListWidget>(Panel1, "ListBox4", "Transitions", "Select Transition for Picture");
    panel->addWidget(ListBox4, 1);
    layout->addWidget(Panel1);
    Panel1->setFixedWidth(350);
    PopupMenu2 = new QMenu(page());
    PopupMenu2->setObjectName("PopupMenu2");
    PopupMenu3 = new QMenu(page());
    PopupMenu3->setObjectName("PopupMenu3");
}

void SlideShowArea::activated()
{
    W.TOpenBtn->setEnabled(TreeView2->topLevelItemCount() > 0);
    W.UndoBtn->setEnabled(true);
    Panel1->setFixedWidth(350);
    W.SaveBtn->setToolTip("Save current Slide Show Information");
    W.setStatus(W.CURRENT_SLIDESHOW);
    W.setCaption(W.CURRENT_SLIDESHOW);
}

QMenu *SlideShowArea::menu()
{
    if (W.FOCUSEDCONTROL == "STRINGGRID2")
        return PopupMenu2;
    if (W.FOCUSEDCONTROL == "STRINGGRID3")
        return PopupMenu3;
    return nullptr;
}

void SlideShowArea::save()
{
    // The slide show is written by the slide show store once it has a name.
    requireName(Edit11, "You must Enter a Slide Show Name and Description before saving.");
}

void SlideShowArea::styleChanged(orvane::AlphaColor textColour) { TOrvane1::ApplyTextColor(TreeView2, textColour); }
