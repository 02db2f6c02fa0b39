#pragma once
// The Edit tab: the working picture Image1 in its scroll box, the hidden
// picture slots (adjustment base Image2, previous Image3, stroke snapshot
// Image6), the
// picture menu, the tool panel TabControl2 and saving (SaveEdits.cpp).
// The sub-tabs of the tool panel are objects of their own that build and
// own their controls and handlers:
//   EditTab  the Edit sub-tab: rotate, resize, flip    (EditSubTab.cpp)
//   Filters  the filter lists and parameter rows       (FilterPanel.cpp)
//   Draw     the Draw sub-tab and the pointer on Image1 (DrawingTools.cpp)
//   Shapes   the Shapes sub-tab                        (ShapesSubTab.cpp)
//   Text     the Text sub-tab                          (TextSubTab.cpp)
//   Merge    the Merge sub-tab                         (MergeSubTab.cpp)
//   Undo     the undo steps of the working picture     (UndoSteps.cpp)
// Other areas and windows reach the tab through the small methods below
// (workingPicture, setPreviousPicture, OpenInEditor, OpenCapturedPicture...).
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "core/SaveWithMetadata.h"
#include "models/Models.h"

#include <QImage>
#include <array>
#include <memory>
#include <optional>

#include "core/PictureFiles.h"

class QAction;
class QEvent;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class QThread;
class QToolButton;
class TImage;
class PictureJobs;
class EditSubTab;
class FilterPanel;
class DrawingTools;
class ShapesSubTab;
class TextSubTab;
class MergeSubTab;
class UndoSteps;

class EditArea : public TabArea, public orvane::doors::EditorDoor {
    Q_OBJECT
public:
    EditArea(TOrvane1 &window, orvane::models::Models &models);
    ~EditArea() override;

    void connectAreas() override;
    void created() override;
    void started() override;
    void shown() override;
    void closing() override;
    void activated() override;
    void deactivated() override;
    void open(const QStringList &files, int filterIndex) override;
    void save() override;
    void print() override; // the print window on its Pictures tab
    void sendToPeer() override; // the working picture
    // Favorite: the picture being edited joins the current album.
    void favorite() override;
    QMenu *menu() override;
    void relayout(int windowWidth) override;

    // ---- The edit under way ----
    // Every edit builds on the working picture as it stands. A rotation or a
    // filter is adjusted from the picture as it stood when it began (Image2),
    // so moving its slider again replaces only its own result. Any other edit,
    // Save and Undo end it first: its final picture is then the newest undo
    // step, the stroke snapshot and the base of the next edit.
    enum class Adjustment { None, Rotation, Filter };
    // Starts an adjustment of this kind unless one is under way (fresh: a new
    // one in any case, as choosing a filter again applies it again).
    void beginAdjustment(Adjustment kind, bool fresh = false);
    void endAdjustment();
    // A new picture: the adjustment under way is dropped, not recorded.
    void abandonAdjustment();
    // After an edit changed the working picture: the stroke snapshot and the
    // size fields follow it, and a new size is placed in the scroll box.
    void PictureChanged();
    Adjustment Adjusting = Adjustment::None;
    bool AdjustmentRecorded = false; // the adjustment's undo step was written when it began

    // ---- Opening pictures ----
    // The start picture (the command line's, else the last one opened) is
    // read on a worker thread of its own after the window is on the screen,
    // and put into the editor when it is there, unless a picture was put
    // there since or the window closed. Waits until it is there or dropped
    // (tests and callers that need the start state settled).
    bool startPictureReading() const;
    void waitForStartPicture();
    void LoadPicture();
    // The picture becomes the working and opened picture; warning says what
    // is wrong with its file (damaged), shown with its path in the status bar.
    void OpenInEditor(const QImage &picture, const QString &warning = QString());
    // The picture just opened is the file at path, read whole: its turns and
    // flips are remembered, so a JPEG only turned saves without loss at once.
    void OpenedFromFile(const QString &path);
    orvane::TurnsSinceOpened Turns;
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
    // After a save to path: the picture being edited is that file from now on.
    void SavedAs(const QString &path, const orvane::SavedPicture &saved);
    // The status text for a picture's path: the path, and its warning if any.
    static QString PictureStatus(const QString &path, const QString &warning);
    // Sizes and places the working picture in the scroll box after it changed:
    // fitted to the area (ZoomToFit), else at its zoom, centred when it fits
    // the area and from the top left corner with scroll bars when not.
    void PlacePicture();
    // The control takes the picture's size at its zoom (the box scrolls over
    // it when it is larger than the area); the picture is no longer fitted.
    void SizeControlToPicture();
    bool PlacedAtOwnSize = false;
    QSize SizeBeforeOwnSize;
    // ---- Zoom ----
    // Every picture opens fitted to the picture area (a smaller one stays at
    // 100 %, never enlarged). Ctrl+1 (ActualSizeAction) shows it at 100 %,
    // Ctrl+0 (FitAction) fits it again; Zoom In and Zoom Out of the picture
    // menu step from the zoom shown. The status bar shows the zoom (ZoomLabel).
    bool ZoomToFit = true;
    void FitToArea();
    void ActualSize();
    void SetZoom(double zoom); // 1.0 = 100 %
    double shownZoom() const;  // the picture's shown size over its own
    QSize PictureAreaSize() const;
    QAction *ActualSizeAction = nullptr, *FitAction = nullptr;
    QLabel *ZoomLabel = nullptr;
    void TPrevBtnClick();
    void TNextBtnClick();
    void Image1Click();
    void Image1DblClick();
    void Image1FileDropped(const QString &path);
    void TabControl2Change();
    void MoveBtnClick();

    // The save offer before the picture is replaced (SaveEdits.cpp).
    void ChkSaveEdits();

    // The editor door: what the other tabs and windows ask of the editor.
    void offerToSaveEdits() override { ChkSaveEdits(); }
    void openPicture(const QImage &picture, const QString &warning = QString()) override
    {
        OpenInEditor(picture, warning);
    }
    void openedFromFile(const QString &path) override { OpenedFromFile(path); }
    void setPreviousPicture(const QImage &picture) override;
    void setPreviousPictureFile(const QString &path) override;
    void openCapturedPicture(const QImage &frame) override { OpenCapturedPicture(frame); }

    orvane::models::Models &M;

    // Runs that replace the working picture while a slider or grip is dragged.
    std::unique_ptr<PictureJobs> WorkingPictureJobs;
    // Runs the event loop's part of the background runs on the working
    // picture until none is left: afterwards the working picture is final.
    void waitForFilter();
    // The lamps of the on/off indicators, switched off and on (loaded on first use).
    std::array<QImage, 2> ImageList1;
    bool MOUSEDOWNSPLT_FLG = false; // the splitter is being dragged

    // ---- The sub-tabs (children of the area) ----
    EditSubTab *EditTab = nullptr;
    FilterPanel *Filters = nullptr;
    DrawingTools *Draw = nullptr;
    ShapesSubTab *Shapes = nullptr;
    TextSubTab *Text = nullptr;
    MergeSubTab *Merge = nullptr;
    UndoSteps *Undo = nullptr;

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

protected:
    void build() override;

private:
    struct StartRead {
        QString path;
        qint64 workingKey = 0; // the working picture when the read began
        orvane::PictureFile file;
        QString error; // why the file could not be read; empty when it was
    };
    // The start picture's read on its worker, while one is under way.
    std::unique_ptr<QThread> StartReader;
    std::shared_ptr<StartRead> StartReading;
    void ReadStartPicture(const QString &path);
    void StartPictureRead();
    // A picture put into the editor (or the window closing) wins over a
    // start picture still being read: its result is dropped.
    void ForgetStartPicture();
    void ShowStartBusy(bool on);
    // A start picture that could not be opened, said in the status bar.
    void ShowStartMessage(const QString &message);
    static constexpr int kStartMessageMs = 60000;
    void BuildPictureMenu();
    void ShowZoom();
    // Reads a picture file for an open: off the GUI thread, with the status
    // bar counting the decoder's steps and a Cancel button (and Escape).
    // Nothing when the user cancelled; throws orvane::Error when the file is
    // missing or cannot be read.
    std::optional<orvane::PictureFile> ReadWithProgress(const QString &path);
    void ShowOpenProgress(bool on);
    void ShowOpenStep(qint64 done, qint64 total);
    QToolButton *OpenCancel = nullptr;
    void RefreshScrollBox();
    // Pressing, dragging and releasing the splitter of the Edit tab.
    bool SplitterEvent(QEvent *event);
};
