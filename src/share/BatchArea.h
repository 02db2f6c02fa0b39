#pragma once
// The Batch tab: the list of files to work through (ListBox11), the batch
// panel, and the quick adjustments with their preview (QuickAdjustments.cpp).
#include "core/TabArea.h"
#include "core/TOrvane1.h"

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class TImage;
class TTrackBar;
class PictureJobs;

class BatchArea : public TabArea {
    Q_OBJECT
public:
    explicit BatchArea(TOrvane1 &window);
    ~BatchArea() override;

    void shown() override;
    void activated() override;
    void open(const QStringList &files, int filterIndex) override;
    void save() override;
    QMenu *menu() override { return PopupMenu5; }
    void relayout(int windowWidth) override;

    // The Batch list: adding a file, single and double click.
    void AddBatchFile(const QString &path);
    void ListBox11Click();
    void ListBox11DblClick();
    void LayoutBatchPanel();

    // Quick adjustments.
    void TrackBar6Change();
    void TrackBar7Change();
    void TrackBar8Change();
    void TrackBar9Change();
    void CHKBRIGHTChange();
    void CHKCONTRASTChange();
    void CHKHUEChange();
    void CHKBLURChange();
    void ApplyQuickAdjustments();
    void ResetQuickAdjustments();
    // Runs that replace the Batch preview while a slider is dragged.
    std::unique_ptr<PictureJobs> PreviewJobs;

    QListWidget *ListBox11 = nullptr;
    QWidget *Panel4 = nullptr;
    QRadioButton *RDBTCOPY = nullptr, *RDUSE1 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr;
    QMenu *PopupMenu5 = nullptr;
    QWidget *Panel6 = nullptr;
    std::vector<QWidget *> QuickAdjustmentRows; // the sliders and their labels, as wide as Panel6 allows
    TImage *Image5 = nullptr, *Image10 = nullptr;
    TTrackBar *TrackBar6 = nullptr, *TrackBar7 = nullptr, *TrackBar8 = nullptr, *TrackBar9 = nullptr;
    QCheckBox *CHKBRIGHT = nullptr, *CHKCONTRAST = nullptr, *CHKHUE = nullptr, *CHKBLUR = nullptr;

protected:
    void build() override;

private:
    void BuildQuickAdjustments(QWidget *modeGroup); // under the mode group
};
