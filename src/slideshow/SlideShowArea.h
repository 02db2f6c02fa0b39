#pragma once
// The Slide Show tab: the tree of slide shows and the settings panel.
#include "core/TabArea.h"
#include "core/TOrvane1.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QTreeWidget;

class SlideShowArea : public TabArea {
    Q_OBJECT
public:
    explicit SlideShowArea(TOrvane1 &window);

    void activated() override;
    void save() override;
    QMenu *menu() override;
    void styleChanged(orvane::AlphaColor textColour) override;

    QTreeWidget *TreeView2 = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *Edit11 = nullptr; // the slide show's name (with the slide show store)
    QListWidget *ListBox4 = nullptr;
    QComboBox *CMBSLS = nullptr;
    QMenu *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;

protected:
    void build() override;
};
