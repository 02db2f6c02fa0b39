#pragma once
// The Merge sub-tab (TabItem10): the picture to merge from (Image8, shown
// whole in Image9), the area of it chosen with the pointer (WKRECT2), and the
// lamp button that makes a drag on the working picture paint that area there
// (the drawing tools' MERGE mode).
#include "edit/EditPanel.h"

#include <QRectF>

class MergeSubTab : public EditPanel {
    Q_DECLARE_TR_FUNCTIONS(MergeSubTab)
public:
    using EditPanel::EditPanel;
    void build();

    void TDMergeBtnClick();
    void TDMergeOpnBtnClick();
    void TDrwOnOffBtn3Click();
    void Image8MouseDown(Qt::MouseButton button, float X, float Y);
    void Image8MouseMove(float X, float Y);
    void Image8MouseUp(Qt::MouseButton button, float X, float Y);
    void Image8Click();
    void Image8DblClick();
    void Image9DblClick();

    // Choosing the area on the merge picture: on, the pointer held, and the area.
    bool DRAW3_FLG = false, MOUSEDOWN_FLG2 = false;
    float WKBGNREG2_X = 0, WKBGNREG2_Y = 0, WKENDREG2_X = 0, WKENDREG2_Y = 0;
    QRectF WKRECT2; // edges: left, top, right, bottom

    QToolButton *TDMergeOpnBtn = nullptr, *TDrwOnOffBtn3 = nullptr, *TDMergeBtn = nullptr;
    TImage *Image8 = nullptr, *Image9 = nullptr;
    TImage *ImageOnOff4 = nullptr, *ImageOnOff5 = nullptr;
};
