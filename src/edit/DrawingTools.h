#pragma once
// The Draw sub-tab (TabItem7) and the pointer state machine of the working
// picture Image1 that every drawing tool (shapes, text and merge included)
// goes through: a press starts a stroke, each move restores the stroke
// snapshot Image6 (with an outline preview for rectangles and ellipses), and
// the release draws, refreshes the snapshot and records an undo step. The
// drawing mode (which tool is on) is kept here for all the sub-tabs.
#include "edit/EditPanel.h"
#include "engines/core/MainWindowRules.h"
#include "engines/shapes/ShapeLibrary.h"
#include "engines/shapes/Strokes.h"

#include <QPointF>
#include <QRectF>
#include <array>

class QCheckBox;
class QLabel;
class QSlider;
class TColorPanel;

class DrawingTools : public EditPanel {
    Q_DECLARE_TR_FUNCTIONS(DrawingTools)
public:
    using EditPanel::EditPanel;
    void build();

    void TDLineClick();
    void TDDotsClick();
    void TDRectClick();
    void TDRndRectClick();
    void TDEclipseClick();
    void TDArchClick();
    void TDOnOffClick();
    // Switches off the lamps and modes of the draw, shape, text and merge tools.
    void ResetDrawModes();
    // Shape mode and merge mode share DRAW2_FLG: either button switches off
    // whichever of the two is on.
    void toggleSharedMode(TImage *indicator, const QString &mode);
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void ColorPanel1Change();
    // Pointer handlers; positions are pixel coordinates of the picture.
    void Image1MouseDown(Qt::MouseButton button, float X, float Y);
    void Image1MouseMove(float X, float Y);
    void Image1MouseUp(Qt::MouseButton button, float X, float Y);

    // The tool in use and the pointer state of drawing on the working picture.
    QString DRAW_MODE = "LINE";
    bool DRAW_FLG = false, DRAW2_FLG = false, DRAW4_FLG = false;
    bool MOUSEDOWN_FLG = false;
    bool FRSTRECT_FLG = false, FRSTRNDRECT_FLG = false, FRSTELLIPSE_FLG = false;
    // The tool whose press started the working rectangle: another tool's
    // press starts a rectangle of its own (text is never placed in the last
    // rectangle drawn).
    QString RectStartedBy;
    float WKBGNREG_X = 0, WKBGNREG_Y = 0, WKENDREG_X = 0, WKENDREG_Y = 0;
    QPointF P1, P2;
    QRectF WKRECT; // edges: left, top, right, bottom
    orvane::AlphaColor DRAW_COLOR = 0xFF000000;
    double DRAWPEN_THK = 1.0;
    double WKARCANGLE = 180.0, WKARCANGLE2 = 180.0;
    // What the canvas of the working picture keeps between operations:
    // stroke colour and width, fill colour.
    orvane::shapes::CanvasStyle Image1Canvas;
    orvane::shapes::SparePictures SparePictures; // buffers of earlier working pictures, reused for copies

    QToolButton *TDLine = nullptr, *TDRect = nullptr, *TDRndRect = nullptr, *TDEclipse = nullptr,
                *TDArch = nullptr, *TDDots = nullptr, *TDOnOff = nullptr;
    TImage *ImageOnOff = nullptr;
    QSlider *TrackBar2 = nullptr, *TrackBar3 = nullptr, *TrackBar4 = nullptr;
    std::array<QLabel *, 4> ArcLabels{}; // "0" and "360" beside TrackBar3 and TrackBar4
    TColorPanel *ColorPanel1 = nullptr;
    QCheckBox *CHKFILL = nullptr;

private:
    void chooseTool(const QString &mode);
};
