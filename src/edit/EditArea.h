#pragma once
// The Edit tab: the working picture Image1 in its scroll box, the hidden
// picture slots (opened Image2, previous Image3, stroke snapshot Image6), the
// picture menu, and the tool panel TabControl2 with the sub-tabs Edit
// (rotate, resize, flip, filters: EditSubTab.cpp, FilterPanel.cpp), Draw, Text
// and Merge (DrawingTools.cpp) and Shapes (ShapesSubTab.cpp); undo
// (UndoHistory.cpp) and saving (SaveEdits.cpp).
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "engines/shapes/ShapeLibrary.h"
#include "engines/shapes/Strokes.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QToolButton;
class TImage;
class PictureJobs;
namespace orvane::undo {
class SnapshotWriter;
}

class EditArea : public TabArea {
    Q_OBJECT
public:
    explicit EditArea(TOrvane1 &window);
    ~EditArea() override;

    void connectAreas() override;
    void created() override;
    void started() override;
    void shown() override;
    void closing() override;
    void activated() override;
    void open(const QStringList &files, int filterIndex) override;
    void save() override;
    void print() override; // the print window on its Pictures tab
    void sendToPeer() override; // the working picture
    // Favorite: the picture being edited joins the current album.
    void favorite() override;
    QMenu *menu() override;
    void relayout(int windowWidth) override;

    // ---- Opening pictures (EditArea.cpp) ----
    void LoadPicture();
    // The picture becomes the working and opened picture; warning says what
    // is wrong with its file (damaged), shown with its path in the status bar.
    void OpenInEditor(const QImage &picture, const QString &warning = QString());
    QString PictureWarning; // the warning of the picture being edited
    // A captured video frame becomes the working and opened picture: a new
    // picture without a file (UnnamedPicture), which Save names in the save
    // dialog and which no save offer writes over the picture open before.
    void OpenCapturedPicture(const QImage &frame);
    bool UnnamedPicture = false;
    // The working picture (Image1): what is being edited, as shown.
    const QImage &workingPicture() const;
    // The Edit sub-tab (rotate, resize, filters) is the editor's shown sub-tab.
    bool editSubTabShown() const;
    // The previous picture (Image3), the second input of transitions and
    // blends: the given picture, or the file at path read again (none when
    // it cannot be read any more; it changed since it was opened).
    void setPreviousPicture(const QImage &picture);
    void setPreviousPictureFile(const QString &path);
    // The status text for a picture's path: the path, and its warning if any.
    static QString PictureStatus(const QString &path, const QString &warning);
    void TPrevBtnClick();
    void TNextBtnClick();
    void Image1Click();
    void Image1DblClick();
    void Image1FileDropped(const QString &path);

    // ---- Edit sub-tab: rotate, resize, flip (EditSubTab.cpp) and filters (FilterPanel.cpp) ----
    void RotateBtnClick();
    void TrackBar1Change();
    void ResizeBtnClick();
    void ResizePicture();
    void RSzeHBtnChangeTracking();
    void RSzeWBtnChange();
    void RSzeHBtnKeyDown(int key);
    void RSzeWBtnKeyDown(int key);
    void FlipBtnClick();
    void ListBox1Click();
    void ListBox2Click();
    void RunFilter();
    void FilterTrackChange(class TTrackBar *track);
    void FilterColorChange(class TColorComboBox *box);
    void FilterPointChange(class TSelectionPoint *point);
    void FillFilterLists();
    void ResizePanel10();
    // Runs the event loop's part of the background filter runs until none is
    // left: afterwards the working picture is final.
    void waitForFilter();
    // The filter chosen on the Edit sub-tab: what its parameter rows and points
    // set and what RunFilter runs (a quick adjustment does not replace it).
    std::shared_ptr<orvane::filters::Filter> EditFilter;
    // Runs that replace the working picture while a slider or grip is dragged.
    std::unique_ptr<PictureJobs> WorkingPictureJobs;

    // ---- Draw, Text and Merge sub-tabs (DrawingTools.cpp) ----
    void TDLineClick();
    void TDDotsClick();
    void TDRectClick();
    void TDRndRectClick();
    void TDEclipseClick();
    void TDArchClick();
    void TDOnOffClick();
    void TDrwOnOffBtnClick();
    void TDrwOnOffBtn2Click();
    void TDrwOnOffBtn3Click();
    void TDMergeBtnClick();
    void TDMergeOpnBtnClick();
    void ResetDrawModes();
    void ApplyFontStyle();
    // Pointer handlers; positions are pixel coordinates of the picture.
    void Image1MouseDown(Qt::MouseButton button, float X, float Y);
    void Image1MouseMove(float X, float Y);
    void Image1MouseUp(Qt::MouseButton button, float X, float Y);
    void Image8MouseDown(Qt::MouseButton button, float X, float Y);
    void Image8MouseMove(float X, float Y);
    void Image8MouseUp(Qt::MouseButton button, float X, float Y);
    void Image8Click();
    void Image8DblClick();
    void Image9DblClick();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void ColorPanel1Change();
    // What the canvases of the working picture and the shape preview keep
    // between operations: stroke colour and width, fill colour, font.
    orvane::shapes::CanvasStyle Image1Canvas, Image7Canvas;
    QFont Image1Font;
    std::array<QImage, 2> ImageList1; // the lamp switched off and on (loaded on first use)

    // ---- Shapes sub-tab (ShapesSubTab.cpp) ----
    void ListBox8ItemClick();
    void RDSHAPFILLClick();
    void RDSHAPINNClick();
    void RDSHAPOUTClick();
    void ColorPanel3Change();
    void TrackBar5Change();
    void ShapeDraw(QImage &picture);

    // ---- Undo and saving (UndoHistory.cpp, SaveEdits.cpp) ----
    void SaveUndoSnapshot();
    // The same after a stroke: unchangedKey is the picture's cacheKey before
    // the stroke, changed the area it painted (none: not known).
    void SaveUndoSnapshot(qint64 unchangedKey, const std::optional<QRegion> &changed);
    void UndoBtnClick();
    void UndoLastEdit();
    void ChkSaveEdits();
    void FinishUndoWrites(); // waits for every queued step file (the window closing)
    orvane::undo::SnapshotWriter *UndoWriter = nullptr; // step files, written on a worker thread
    bool EditsPastFullHistory = false; // the working picture changed after the history was full
    orvane::shapes::SparePictures SparePictures; // buffers of earlier working pictures, reused for copies

    // ---- The tab's own handlers (EditTab.cpp) ----
    void TabControl2Change();
    void MoveBtnClick();

    // ---- Controls ----
    QScrollArea *ScrollBox1 = nullptr;
    TImage *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image6 = nullptr;
    QFrame *Splitter4 = nullptr;
    QTabWidget *TabControl2 = nullptr;
    QWidget *TabItem6 = nullptr, *TabItem7 = nullptr, *TabItem8 = nullptr, *TabItem9 = nullptr,
            *TabItem10 = nullptr;
    QMenu *PopupMenu4 = nullptr;
    QAction *MenuItem17 = nullptr, *MenuItem18 = nullptr, *MenuItem19 = nullptr, *MenuItem20 = nullptr,
            *MenuItem23 = nullptr, *MenuItem24 = nullptr;
    // Edit sub-tab.
    QToolButton *RotateBtn = nullptr, *ResizeBtn = nullptr, *FlipBtn = nullptr, *MoveBtn = nullptr;
    QToolButton *SendBtn = nullptr; // mails the picture (the mail panel attaches it)
    QSlider *TrackBar1 = nullptr;
    QLabel *Label26 = nullptr;
    QCheckBox *CHKASPK = nullptr;
    class TSwitch *Switch1 = nullptr;
    QLineEdit *RSzeHBtn = nullptr, *RSzeWBtn = nullptr; // the resize fields (hidden until a resize starts)
    QWidget *Panel10 = nullptr, *Layout1 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr;
    // Draw, Text and Merge sub-tabs.
    QToolButton *TDLine = nullptr, *TDRect = nullptr, *TDRndRect = nullptr, *TDEclipse = nullptr,
                *TDArch = nullptr, *TDDots = nullptr, *TDOnOff = nullptr, *TDrwOnOffBtn = nullptr,
                *TDrwOnOffBtn2 = nullptr, *TDrwOnOffBtn3 = nullptr, *TDMergeBtn = nullptr,
                *TDMergeOpnBtn = nullptr;
    TImage *ImageOnOff = nullptr, *ImageOnOff2 = nullptr, *ImageOnOff3 = nullptr, *ImageOnOff4 = nullptr,
           *ImageOnOff5 = nullptr;
    QSlider *TrackBar2 = nullptr, *TrackBar3 = nullptr, *TrackBar4 = nullptr, *TrackBar5 = nullptr;
    std::array<QLabel *, 4> ArcLabels{}; // "0" and "360" beside TrackBar3 and TrackBar4
    class TColorPanel *ColorPanel1 = nullptr, *ColorPanel2 = nullptr, *ColorPanel3 = nullptr;
    QCheckBox *CHKFILL = nullptr, *CHKFONTBOLD = nullptr, *CHKFONTITALIC = nullptr, *CHKFONTUNDRL = nullptr,
              *CHKFONTSTRKE = nullptr;
    QListWidget *ListBox9 = nullptr, *ListBox10 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    TImage *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;
    // Shapes sub-tab.
    QListWidget *ListBox8 = nullptr;
    QGroupBox *GRPSHPINN = nullptr, *GRPSHPOUT = nullptr, *GRPSHAPE = nullptr;
    QRadioButton *RDINN1 = nullptr, *RDINN2 = nullptr, *RDOUT1 = nullptr, *RDOUT2 = nullptr,
                 *RDSHAPFILL = nullptr, *RDSHAPINN = nullptr, *RDSHAPOUT = nullptr;

protected:
    void build() override;

private:
    void BuildEditSubTab();   // EditSubTab.cpp
    void BuildFilterPanel();  // FilterPanel.cpp
    void BuildDrawSubTab();   // DrawingTools.cpp
    void BuildShapesSubTab(); // ShapesSubTab.cpp
    void BuildTextSubTab();   // DrawingTools.cpp
    void BuildMergeSubTab();  // DrawingTools.cpp
    void BuildPictureMenu();
    void PlacePicture();
    void RefreshScrollBox();
    // Pressing, dragging and releasing the splitter of the Edit tab.
    bool SplitterEvent(QEvent *event);
};
