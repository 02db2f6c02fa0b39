#pragma once
// The Cloud / EMail tab: the mail panel with its own toolbar, and the cloud
// services' tab control.
#include "core/TabArea.h"
#include "core/TOrvane1.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;

class MailArea : public TabArea {
    Q_OBJECT
public:
    explicit MailArea(TOrvane1 &window);

    void started() override;
    void optionsRead(orvane::table::ClientDataSet &options) override;
    void shown() override;
    void deactivated() override;
    void activated() override;
    void relayout(int windowWidth) override;
    void styleChanged(orvane::AlphaColor textColour) override;

    void DownLoadBtnClick();
    void SetMailGridColumns();
    void LayoutMailPanel();
    void FillToAddresses(); // the To edit Edit18 from the options' "ToEMail1" to "ToEMail10"

    QWidget *PanelEM = nullptr, *Panel3 = nullptr;
    QToolBar *ToolBar3 = nullptr;
    QToolButton *ViewBtn = nullptr, *DownLoadBtn = nullptr;
    QLabel *Label36 = nullptr;
    QTabWidget *TabControl3 = nullptr;
    QTableWidget *StringGrid4 = nullptr;
    QLineEdit *Edit15 = nullptr, *Edit18 = nullptr;
    QTreeWidget *ListVewAlbs = nullptr, *ListVewPhots = nullptr, *ListVewSets = nullptr, *ListVewPhots2 = nullptr;

protected:
    void build() override;
};
