#pragma once
// The Edit sub-tab (TabItem6): rotation, resizing and flipping of the
// working picture, the buttons that send the picture and move the tools to
// the other side, and Panel10, which the filter panel fills with its lists.
#include "edit/EditPanel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class QVBoxLayout;
class TSwitch;

class EditSubTab : public EditPanel {
    Q_DECLARE_TR_FUNCTIONS(EditSubTab)
public:
    using EditPanel::EditPanel;
    void build();

    void RotateBtnClick();
    void TrackBar1Change();
    // The slider back at 0 without turning anything: the rotation it showed
    // is part of the picture now.
    void ResetAngle();
    void ResizeBtnClick();
    void ResizePicture();
    void RSzeHBtnChangeTracking();
    void RSzeWBtnChange();
    void RSzeHBtnKeyDown(int key);
    void RSzeWBtnKeyDown(int key);
    void FlipBtnClick();

    bool RESIZEON_FLG = false; // the resize fields are shown: Resize resizes

    QToolButton *RotateBtn = nullptr, *ResizeBtn = nullptr, *FlipBtn = nullptr, *MoveBtn = nullptr;
    QToolButton *SendBtn = nullptr; // mails the picture (the mail panel attaches it)
    QSlider *TrackBar1 = nullptr;
    QLabel *Label26 = nullptr;
    QCheckBox *CHKASPK = nullptr;
    TSwitch *Switch1 = nullptr;
    QLineEdit *RSzeHBtn = nullptr, *RSzeWBtn = nullptr; // the resize fields (hidden until a resize starts)
    QWidget *Panel10 = nullptr;
    QVBoxLayout *Panel10Layout = nullptr, *TabLayout = nullptr; // where the filter panel goes
};
