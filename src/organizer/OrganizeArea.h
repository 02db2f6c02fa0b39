#pragma once
// The Organize tab: the tree of photo albums, video lists and music lists,
// and the detail panel of the selected entry.
#include "core/TabArea.h"
#include "core/TOrvane1.h"

class QLineEdit;
class QMenu;
class QToolButton;
class QTreeWidget;

class OrganizeArea : public TabArea {
    Q_OBJECT
public:
    explicit OrganizeArea(TOrvane1 &window);

    void connectAreas() override;
    void shown() override;
    void activated() override;
    void save() override;
    QMenu *menu() override { return PopupMenu1; }
    void styleChanged(orvane::AlphaColor textColour) override;

    void LayoutOrganizePanel();

    QTreeWidget *TreeView1 = nullptr;
    QWidget *Panel9 = nullptr;
    QLineEdit *Edit8 = nullptr; // the album's name (with the organizer store)
    QToolButton *OrgNewBtn = nullptr, *OrgSavBtn = nullptr, *OrgAddBtn = nullptr, *OrgDelBtn = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    void build() override;
};
