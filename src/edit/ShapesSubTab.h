#pragma once
// The Shapes sub-tab (TabItem8): the list of figures, their preview Image7,
// the inner and outer frame settings, the colour and pen of shapes, the lamp
// button of shape mode, and drawing the chosen figure onto the working
// picture when the pointer is released in shape mode.
#include "edit/EditPanel.h"
#include "engines/core/MainWindowRules.h"
#include "engines/shapes/ShapeLibrary.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class TColorPanel;

class ShapesSubTab : public EditPanel {
    Q_DECLARE_TR_FUNCTIONS(ShapesSubTab)
public:
    using EditPanel::EditPanel;
    void build();

    void ListBox8ItemClick();
    void RDSHAPFILLClick();
    void RDSHAPINNClick();
    void RDSHAPOUTClick();
    void ColorPanel3Change();
    void TrackBar5Change();
    void TDrwOnOffBtnClick();
    void ShapeDraw(QImage &picture);

    // The chosen figure, its frames, colours and pen (what the shape library
    // reads and sets), and what the preview's canvas keeps between operations.
    orvane::shapes::ShapePath WkPathData;
    int HLDLIST8_INDEX = -1;
    bool IMAGENOBITMAP_FLG = false, DRWFIL_FLG = true, DRWINN_FLG = false, DRWOUT_FLG = false;
    orvane::AlphaColor PATHFILL_CLR = 0xFF008000, PATHINN_CLR = 0xFF000000, PATHOUT_CLR = 0xFF808080;
    double DRWSHPPEN_THK = 1.0;
    orvane::shapes::CanvasStyle Image7Canvas;

    QListWidget *ListBox8 = nullptr;
    TImage *Image7 = nullptr;
    QGroupBox *GRPSHPINN = nullptr, *GRPSHPOUT = nullptr, *GRPSHAPE = nullptr;
    QRadioButton *RDINN1 = nullptr, *RDINN2 = nullptr, *RDOUT1 = nullptr, *RDOUT2 = nullptr,
                 *RDSHAPFILL = nullptr, *RDSHAPINN = nullptr, *RDSHAPOUT = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;
    TColorPanel *ColorPanel3 = nullptr;
    QSlider *TrackBar5 = nullptr;
    QToolButton *TDrwOnOffBtn = nullptr;
    TImage *ImageOnOff2 = nullptr;

private:
    orvane::shapes::ShapeFields shapeFields() const;
    void storeShapeFields(const orvane::shapes::ShapeFields &f);
    // The sub-tab's controls at this moment.
    orvane::shapes::ShapeControls shapeControls() const;
    void enableFrameControls(bool on);
    // Runs a preview operation of the library on Image7 with the sub-tab's fields.
    template <typename Operation>
    void onPreview(Operation operation);
};
