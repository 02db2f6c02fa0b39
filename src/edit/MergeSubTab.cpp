// The Merge sub-tab: the picture to merge from, the area of it chosen with
// the pointer, and the lamp buttons of area choosing and merge mode. The
// area is painted onto the working picture by the drawing tools' pointer
// release (edit/DrawingTools.cpp).
#include "edit/MergeSubTab.h"

#include "core/PictureFiles.h"
#include "core/Services.h"
#include "core/TOrvane1.h"
#include "edit/DrawingTools.h"
#include "edit/EditArea.h"
#include "engines/shapes/Strokes.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using orvane::edit::beginScene;
using orvane::edit::lampRow;
using orvane::edit::takePicture;

// Lays out the Merge page from top to bottom: the Open button, the area picture Image8 at its
// original size, the two lamp rows, and then the whole source in Image9, fitted to its box.
// Image8's pointer positions are turned into bitmap coordinates before the area handlers get them,
// so WKRECT2 is in the picture's pixels, not the widget's.
void MergeSubTab::build()
{
    auto *layout = new QVBoxLayout(A.TabItem10);
    TDMergeOpnBtn = makeControl<QToolButton>(A.TabItem10, "TDMergeOpnBtn", tr("Open", "verb: open a picture"),
                                             tr("Open Photo to Merge with current Photo"));
    TDMergeOpnBtn->setText(tr("Open", "verb: open a picture"));
    auto *top = new QHBoxLayout;
    top->addWidget(TDMergeOpnBtn);
    top->addStretch(1);
    layout->addLayout(top);

    Image8 = makeControl<TImage>(A.TabItem10, "Image8", tr("Merge area"), QString());
    Image8->setFixedSize(326, 212);
    Image8->setWrapMode(TImage::WrapMode::Original);
    layout->addWidget(Image8);
    auto *buttons = new QHBoxLayout;
    buttons->addLayout(lampRow(A.TabItem10, ImageOnOff5, "ImageOnOff5", TDrwOnOffBtn3, "TDrwOnOffBtn3", tr("Draw"),
                               tr("Select Area to Merge"), tr("Activate Area on Photo to Select for Merge")));
    buttons->addLayout(lampRow(A.TabItem10, ImageOnOff4, "ImageOnOff4", TDMergeBtn, "TDMergeBtn", tr("Merge"),
                               tr("Merge with Photo"), tr("Activate Merge with Photo")));
    layout->addLayout(buttons);
    Image9 = makeControl<TImage>(A.TabItem10, "Image9", tr("Merge source"), QString());
    Image9->setFixedSize(322, 155);
    Image9->setWrapMode(TImage::WrapMode::Fit);
    layout->addWidget(Image9);
    layout->addStretch(1);

    connect(TDMergeOpnBtn, &QToolButton::clicked, this, &MergeSubTab::TDMergeOpnBtnClick);
    connect(TDrwOnOffBtn3, &QToolButton::clicked, this, &MergeSubTab::TDrwOnOffBtn3Click);
    // Clicking a lamp image does the same as clicking its button.
    connect(ImageOnOff5, &TImage::clicked, this, &MergeSubTab::TDrwOnOffBtn3Click);
    connect(TDMergeBtn, &QToolButton::clicked, this, &MergeSubTab::TDMergeBtnClick);
    connect(ImageOnOff4, &TImage::clicked, this, &MergeSubTab::TDMergeBtnClick);
    connect(Image8, &TImage::pressed, this, [this](Qt::MouseButton button, QPointF pos) {
        const QPointF p = Image8->toBitmap(pos);
        Image8MouseDown(button, float(p.x()), float(p.y()));
    });
    connect(Image8, &TImage::moved, this, [this](Qt::MouseButtons, QPointF pos) {
        const QPointF p = Image8->toBitmap(pos);
        Image8MouseMove(float(p.x()), float(p.y()));
    });
    connect(Image8, &TImage::released, this, [this](Qt::MouseButton button, QPointF pos) {
        const QPointF p = Image8->toBitmap(pos);
        Image8MouseUp(button, float(p.x()), float(p.y()));
    });
    connect(Image8, &TImage::clicked, this, &MergeSubTab::Image8Click);
    connect(Image8, &TImage::doubleClicked, this, &MergeSubTab::Image8DblClick);
    connect(Image9, &TImage::doubleClicked, this, &MergeSubTab::Image9DblClick);
}

// The merge mode is handed to the drawing tools under the name MERGE, with ImageOnOff4 as its
// lamp.
void MergeSubTab::TDMergeBtnClick() { A.Draw->toggleSharedMode(ImageOnOff4, QStringLiteral("MERGE")); }

void MergeSubTab::TDrwOnOffBtn3Click()
{
    // Each click flips area choosing and shows the lamp to match. The press, move and release
    // handlers on Image8 do nothing while it is off.
    DRAW3_FLG = !DRAW3_FLG;
    showLamp(ImageOnOff5, DRAW3_FLG);
}

// ---------------------------------------------------------------- merge source

void MergeSubTab::TDMergeOpnBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = tr("Open Pictures To Merge with Picture Above");
    request.filter = orvane::WithNewerPictureRows(
        tr("Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|"
           "Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|"
           "TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|"
           "All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf",
           "file dialog rows: translate the names only, keep every | and pattern"));
    request.fileName = W.HLDPATH2;
    request.filterIndex = W.HLDFILTER_INDEX2;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    // Cancelling, or choosing no file, leaves both pictures and the remembered filter row as they
    // were.
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // Both pictures get the same loaded image. Image9 keeps it clean, and Image8 gets the outlines
    // drawn on copies of it.
    const QImage source = orvane::LoadPictureFile(chosen.files.first());
    Image8->setBitmap(source);
    Image9->setBitmap(source);
    // Only the filter row is remembered here. HLDPATH2 is read as the starting name but is not
    // updated.
    W.HLDFILTER_INDEX2 = chosen.filterIndex;
}

namespace {

// A thin black outline of the chosen area on the merge picture.
void outlineArea(QImage &picture, const QRectF &area)
{
    // If no merge picture has been opened yet, there is nothing to outline.
    if (picture.isNull())
        return;
    orvane::shapes::makePaintable(picture);
    QPainter painter;
    beginScene(painter, picture);
    painter.setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(area);
}

} // namespace

void MergeSubTab::Image8MouseDown(Qt::MouseButton button, float X, float Y)
{
    // A right press turns area choosing off and does not start an area.
    if (button == Qt::RightButton) {
        // The lamp goes off even when its picture is missing from the Bmps folder.
        DRAW3_FLG = false;
        showLamp(ImageOnOff5, false);
        return;
    }
    if (!DRAW3_FLG)
        return;
    MOUSEDOWN_FLG2 = true;
    WKBGNREG2_X = WKENDREG2_X = X;
    WKBGNREG2_Y = WKENDREG2_Y = Y;
    // The area starts as a 1×1 rectangle at the press point. For example, a press at (10, 20)
    // gives the edges 10, 20, 11, 21, so a release with no move still outlines a visible area.
    WKRECT2 = QRectF(QPointF(X, Y), QPointF(X + 1, Y + 1));
}

void MergeSubTab::Image8MouseMove(float X, float Y)
{
    if (!DRAW3_FLG || !MOUSEDOWN_FLG2)
        return;
    WKENDREG2_X = X;
    WKENDREG2_Y = Y;
    // Each move redraws from Image9's clean copy, so only the current outline shows and no trail
    // of earlier outlines builds up.
    QImage picture = Image9->Bitmap();
    // The rectangle is rebuilt from the press corner to the pointer on every move.
    orvane::shapes::DragRectangle(WKRECT2, WKBGNREG2_X, WKBGNREG2_Y, X, Y);
    outlineArea(picture, WKRECT2);
    Image8->setBitmap(picture);
}

void MergeSubTab::Image8MouseUp(Qt::MouseButton, float, float)
{
    if (!DRAW3_FLG || !MOUSEDOWN_FLG2)
        return;
    // The release outlines the final area once more on the picture Image8 holds, then ends the
    // drag. WKRECT2 stays as the chosen area.
    QImage picture = takePicture(Image8);
    outlineArea(picture, WKRECT2);
    Image8->setBitmap(picture);
    MOUSEDOWN_FLG2 = false;
}

void MergeSubTab::Image8Click()
{
    // Each single click enlarges Image8's scale by 0.01 on both axes, for example from 1.00 to
    // 1.01.
    const QPointF s = Image8->scale();
    Image8->setScale(QPointF(s.x() + 0.01, s.y() + 0.01));
}

void MergeSubTab::Image8DblClick()
{
    // A double click switches between Stretch and showing the picture at its own size. Any mode
    // other than Stretch goes to Stretch.
    Image8->setWrapMode(Image8->wrapMode() == TImage::WrapMode::Stretch ? TImage::WrapMode::Original
                                                                         : TImage::WrapMode::Stretch);
}

void MergeSubTab::Image9DblClick()
{
    // Double-clicking the source puts its clean picture back into Image8, which wipes the outline.
    // WKRECT2 itself is kept.
    if (!Image9->isEmpty())
        Image8->setBitmap(Image9->Bitmap());
}
