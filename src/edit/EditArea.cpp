// The Edit tab: the working picture in its scroll box and the tool panel with
// the sub-tabs Edit, Draw, Shapes, Text and Merge, each built by its own
// object. The hidden picture slots (opened, previous, stroke snapshot) live
// here too.
#include "edit/EditArea.h"

#include "edit/DrawingTools.h"
#include "edit/EditSubTab.h"
#include "edit/FilterPanel.h"
#include "edit/MergeSubTab.h"
#include "edit/ShapesSubTab.h"
#include "edit/TextSubTab.h"
#include "edit/UndoSteps.h"

#include "core/Errors.h"
#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"
#include "engines/codec/PictureLimits.h"
#include "core/PictureFiles.h"
#include "core/Services.h"
#include "core/StartupTrace.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "widgets/PictureJobs.h"
#include "print/TPrntPrmpt1.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>

#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include <atomic>

EditArea::EditArea(TOrvane1 &window, orvane::models::Models &models)
    : TabArea(window, orvane::MainTab::Edit), M(models)
{
}

EditArea::~EditArea()
{
    if (StartReader)
        StartReader->wait();
}

void EditArea::build()
{
    auto *layout = new QHBoxLayout(page());
    layout->setContentsMargins(2, 2, 2, 2);
    ScrollBox1 = makeControl<QScrollArea>(page(), "ScrollBox1", tr("Picture"), QString());
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    auto *canvas = new QWidget;
    canvas->setObjectName("ScrollBox1Content");
    auto *canvasLayout = new QVBoxLayout(canvas);
    canvasLayout->setAlignment(Qt::AlignCenter);
    Image1 = makeControl<TImage>(canvas, "Image1", tr("Working picture"), QString());
    Image1->setMinimumWidth(120);
    Image1->setAcceptFiles(true);
    canvasLayout->addWidget(Image1);
    ScrollBox1->setWidget(canvas);
    layout->addWidget(ScrollBox1, 3);

    // Hidden picture slots.
    Image2 = makeControl<TImage>(page(), "Image2", tr("Picture the adjustment starts from"), QString());
    Image3 = makeControl<TImage>(page(), "Image3", tr("Previous picture"), QString());
    Image6 = makeControl<TImage>(page(), "Image6", tr("Stroke snapshot"), QString());
    for (TImage *hidden : {Image2, Image3, Image6})
        hidden->hide();

    Splitter4 = makeControl<QFrame>(page(), "Splitter4", tr("Divider between the picture and the tools"), QString());
    Splitter4->setFrameShape(QFrame::VLine);
    Splitter4->setCursor(Qt::SplitHCursor);
    layout->addWidget(Splitter4);

    TabControl2 = makeControl<QTabWidget>(page(), "TabControl2", tr("Edit tools"), QString());
    TabControl2->setMinimumWidth(320);
    // Never narrower than the edit buttons' captions need once styled, in a
    // language with longer words too.
    EventHook::install(TabControl2, [this](QEvent *event) {
        if (TabItem6 && (event->type() == QEvent::Show || event->type() == QEvent::StyleChange ||
                         event->type() == QEvent::LayoutRequest)) {
            const int need = std::max(320, TabItem6->minimumSizeHint().width() + 12);
            if (TabControl2->minimumWidth() != need)
                TabControl2->setMinimumWidth(need);
        }
        return false;
    });
    layout->addWidget(TabControl2, 2);
    auto tab = [this](QWidget *&slot, const char *name, const QString &caption) {
        slot = addTabPage(TabControl2, name, caption);
    };
    tab(TabItem6, "TabItem6", tr("Edit", "sub-tab: changes to the whole picture"));
    tab(TabItem7, "TabItem7", tr("Draw", "sub-tab"));
    tab(TabItem8, "TabItem8", tr("Shapes", "sub-tab"));
    tab(TabItem9, "TabItem9", tr("Text", "sub-tab"));
    tab(TabItem10, "TabItem10", tr("Merge", "sub-tab"));

    WorkingPictureJobs.reset(new PictureJobs(Image1, Image2));
    Undo = new UndoSteps(*this, W);
    EditTab = new EditSubTab(*this, W);
    Filters = new FilterPanel(*this, W);
    Draw = new DrawingTools(*this, W);
    Shapes = new ShapesSubTab(*this, W);
    Text = new TextSubTab(*this, W);
    Merge = new MergeSubTab(*this, W);
    EditTab->build();
    Filters->build();
    Draw->build();
    Shapes->build();
    Text->build();
    Merge->build();

    // The indicators show the switched-off lamp once start-up has set the
    // Bmps folder and written the shipped pictures there.
    QTimer::singleShot(0, this, [this] {
        for (TImage *lamp : {Draw->ImageOnOff, Shapes->ImageOnOff2, Text->ImageOnOff3, Merge->ImageOnOff4,
                             Merge->ImageOnOff5})
            if (lamp && lamp->isEmpty())
                orvane::edit::showLamp(*this, W, lamp, false);
    });

    EventHook::install(Splitter4, [this](QEvent *event) { return SplitterEvent(event); });
    // The tool panel's own rules follow its size, which the layout settles
    // after the main window's resize: the resize rules run once more then.
    for (QWidget *panel : {EditTab->Panel10, static_cast<QWidget *>(TabControl2)})
        EventHook::install(panel, [this](QEvent *event) {
            if (event->type() == QEvent::Resize) {
                const int width = W.width();
                W.forEachArea([width](TabArea &area) { area.relayout(width); });
            }
            return false;
        });
    BuildPictureMenu();
}

void EditArea::MoveBtnClick()
{
    // The tool panel and the picture area swap sides.
    auto *row = static_cast<QHBoxLayout *>(page()->layout());
    const bool toolsRight = row->indexOf(TabControl2) > row->indexOf(ScrollBox1);
    row->removeWidget(ScrollBox1);
    row->removeWidget(Splitter4);
    row->removeWidget(TabControl2);
    if (toolsRight) {
        row->addWidget(TabControl2, 2);
        row->addWidget(Splitter4);
        row->addWidget(ScrollBox1, 3);
        EditTab->MoveBtn->setText(tr("Right", "the tools move to the right"));
    } else {
        row->addWidget(ScrollBox1, 3);
        row->addWidget(Splitter4);
        row->addWidget(TabControl2, 2);
        EditTab->MoveBtn->setText(tr("Left", "the tools move to the left"));
    }
}

bool EditArea::SplitterEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        MOUSEDOWNSPLT_FLG = true;
        return true;
    case QEvent::MouseButtonRelease:
        MOUSEDOWNSPLT_FLG = false;
        return true;
    case QEvent::MouseMove:
        if (MOUSEDOWNSPLT_FLG)
            Filters->Layout1->setFixedHeight(qMax(40, TabControl2->height() - Filters->ListBox1->height() - 30));
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- the viewer

void EditArea::BuildPictureMenu()
{
    PopupMenu4 = new QMenu(page());
    PopupMenu4->setObjectName("PopupMenu4");
    connect(Image1, &TImage::clicked, this, &EditArea::Image1Click);
    connect(Image1, &TImage::doubleClicked, this, &EditArea::Image1DblClick);
    connect(Image1, &TImage::fileDropped, this, &EditArea::Image1FileDropped);
    // The picture menu opens on a right click on the picture or the splitter.
    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Splitter4)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &at) { PopupMenu4->popup(w->mapToGlobal(at)); });
    }
    auto item = [this](QAction *&slot, const char *name, const QString &caption, auto action) {
        slot = PopupMenu4->addAction(caption);
        slot->setObjectName(QString::fromLatin1(name));
        connect(slot, &QAction::triggered, this, action);
    };
    item(MenuItem17, "MenuItem17", tr("Increase Picture Size"), [this] { Image1->setFixedHeight(Image1->height() + 10); });
    item(MenuItem18, "MenuItem18", tr("Decrease Picture Size"),
         [this] { Image1->setFixedHeight(qMax(10, Image1->height() - 10)); });
    item(MenuItem19, "MenuItem19", tr("Zoom In"), [this] { SetZoom(Image1->scale().x() + 0.05); });
    item(MenuItem20, "MenuItem20", tr("Zoom Out"), [this] { SetZoom(Image1->scale().x() - 0.05); });
    item(MenuItem23, "MenuItem23", tr("Normal", "picture shown at its own size"), [this] { Image1->setWrapMode(TImage::WrapMode::Original); });
    item(MenuItem24, "MenuItem24", tr("Stretch"), [this] { Image1->setWrapMode(TImage::WrapMode::Stretch); });

    // 100 % one key away, and back to fitted with another; on the Edit tab.
    auto key = [this](QAction *&slot, const char *name, const QString &caption, const QKeySequence &shortcut,
                      auto action) {
        slot = new QAction(caption, page());
        slot->setObjectName(QString::fromLatin1(name));
        slot->setShortcut(shortcut);
        slot->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        page()->addAction(slot);
        connect(slot, &QAction::triggered, this, action);
    };
    key(ActualSizeAction, "ActualSizeAction", tr("Actual Size (100 %)"), QKeySequence(Qt::CTRL | Qt::Key_1),
        [this] { ActualSize(); });
    key(FitAction, "FitAction", tr("Fit to the Picture Area"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { FitToArea(); });
    // A fitted picture follows the area's size.
    EventHook::install(ScrollBox1->viewport(), [this](QEvent *event) {
        if (event->type() == QEvent::Resize && ZoomToFit && !Image1->isEmpty())
            QMetaObject::invokeMethod(this, [this] {
                if (ZoomToFit && Image1->size() != PictureAreaSize())
                    PlacePicture();
            }, Qt::QueuedConnection);
        return false;
    });
    connect(Image1, &TImage::bitmapChanged, this, &EditArea::ShowZoom);
}

void EditArea::connectAreas()
{
    W.onToolClicked(TOrvane1::Tool::Previous, this, [this] { TPrevBtnClick(); });
    W.onToolClicked(TOrvane1::Tool::Next, this, [this] { TNextBtnClick(); });
    // (On the Thumbnails tab, Undo takes back a change of marks instead.)
    W.onToolClicked(TOrvane1::Tool::Undo, Undo, [this, undo = Undo] {
        if (W.activeTab() != orvane::MainTab::ThumbNails)
            undo->UndoBtnClick();
    });
    connect(EditTab->SendBtn, &QToolButton::clicked, this, [this] { M.doors.mail->mailCurrentPicture(); });
    if (!ZoomLabel) {
        ZoomLabel = new QLabel;
        ZoomLabel->setObjectName("ZoomLabel");
        ZoomLabel->setAccessibleName(tr("Zoom"));
        ZoomLabel->setToolTip(tr("Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area"));
        W.addStatusWidget(ZoomLabel);
        ZoomLabel->setVisible(W.activeTab() == orvane::MainTab::Edit);
        ShowZoom();
    }
}

// ---------------------------------------------------------------- the main window's steps

void EditArea::created()
{
    // The working picture starts as the (empty) opened picture.
    Image1->setBitmap(Image2->Bitmap());
    Filters->FillFilterLists();
}

void EditArea::started()
{
    EditTab->TrackBar1->setValue(0);
    TabControl2->setCurrentWidget(TabItem6);
    Image1->setFixedHeight(W.IMAGE1_HEIGHT);
    connect(TabControl2, &QTabWidget::currentChanged, this, [this] { TabControl2Change(); });
    // The first album picture becomes the start picture when no last picture
    // is remembered (a remembered one replaces it when the window shows, so
    // it is not decoded for nothing); the last one is the picture Previous
    // goes back to.
    if (W.PARM_FILE.isEmpty() && W.LASTPICTURE.isEmpty() && !M.albums.isEmpty()) {
        const orvane::models::AlbumsModel::Ends ends = M.albums.endsByName();
        try {
            if (ends.firstType == QLatin1String("DA")) {
                W.CURRENT_PATH = W.HLDPATH = ends.firstPath;
                if (QFileInfo(ends.firstPath).isFile())
                    openPicture(orvane::LoadPictureFile(ends.firstPath));
            }
            if (ends.lastType == QLatin1String("DA") && QFileInfo(ends.lastPath).isFile())
                setPreviousPicture(orvane::LoadPictureFile(ends.lastPath));
        } catch (const std::exception &) {
            // An unreadable album picture leaves the editor empty at start.
        }
    }
}

// A read of the start picture: what it read, for the GUI thread to put into
// the editor if nothing else was put there meanwhile.
void EditArea::shown()
{
    // The start picture: the command line's, else the last one opened. A
    // file named on the command line that is not there is said; the last
    // picture of an earlier session that is gone is left quietly.
    if (W.LASTPICTURE.isEmpty())
        return;
    if (!QFileInfo(W.LASTPICTURE).isFile()) {
        // After the start's other problems are put up, so as not to be hidden by them.
        if (W.LASTPICTURE == W.PARM_FILE)
            QMetaObject::invokeMethod(this, [this, path = W.LASTPICTURE] {
                ShowStartMessage(tr("Cannot open file \"%1\". The file does not exist.").arg(path));
            }, Qt::QueuedConnection);
        return;
    }
    W.CURRENT_PATH = W.HLDPATH = W.LASTPICTURE;
    ReadStartPicture(W.LASTPICTURE);
}

void EditArea::closing()
{
    // A start picture still being read is not put into a closing window.
    ForgetStartPicture();
    W.IMAGE1_HEIGHT = Image1->height();
    Undo->FinishUndoWrites();
}

void EditArea::activated()
{
    W.setToolEnabled(TOrvane1::Tool::Undo, true);
    W.setToolEnabled(TOrvane1::Tool::Previous, true);
    W.setToolEnabled(TOrvane1::Tool::Next, true);
    W.setToolHint(TOrvane1::Tool::Save, tr("Permanently Save Edits to Photo"));
    // Other tabs choose files of their own: back here, the current file is
    // the picture being edited, which Save and Favorite act on.
    if (!UnnamedPicture && !W.CURRENT_PHOTOPATH.isEmpty())
        W.CURRENT_PATH = W.CURRENT_PHOTOPATH;
    if (UnnamedPicture) {
        W.setStatus(tr("%1 (not saved yet)").arg(W.PICTFILENAME));
        W.setCaption(W.PICTFILENAME);
    } else {
        W.setStatus(PictureStatus(W.CURRENT_PHOTOPATH, PictureWarning));
        W.setCaption(W.CURRENT_PHOTOPATH);
    }
    RefreshScrollBox();
    if (ZoomLabel)
        ZoomLabel->show();
    ShowZoom();
}

void EditArea::deactivated()
{
    // The zoom is the Edit tab's.
    if (ZoomLabel)
        ZoomLabel->hide();
}

const QImage &EditArea::workingPicture() const { return Image1->Bitmap(); }

bool EditArea::editSubTabShown() const { return TabControl2 && TabControl2->currentWidget() == TabItem6; }

void EditArea::setPreviousPicture(const QImage &picture) { Image3->setBitmap(picture); }

void EditArea::setPreviousPictureFile(const QString &path)
{
    try {
        Image3->setBitmap(orvane::LoadPictureFile(path));
    } catch (const std::exception &) {
        Image3->clearBitmap(); // nothing to merge with
    }
}

QMenu *EditArea::menu() { return W.FOCUSEDCONTROL == "IMAGE1" ? PopupMenu4 : nullptr; }

void EditArea::relayout(int)
{
    const orvane::EditToolSizes s = orvane::EditToolLayout(TabControl2->width(), TabControl2->height());
    Filters->ListBox1->setFixedWidth(s.filterListWidth);
    Filters->ListBox2->setFixedWidth(s.filterListWidth);
    Filters->Layout1->setFixedHeight(s.filterPanelHeight);
    Shapes->ListBox8->setFixedHeight(s.shapeListHeight);
    Text->Memo1->setFixedWidth(s.memoWidth);
    Merge->Image8->setFixedSize(s.mergeWidth, s.mergeHeight);
    Merge->Image9->setFixedWidth(s.mergePreviewWidth);
    Filters->ResizePanel10();
}

// ---------------------------------------------------------------- LoadPicture

void EditArea::LoadPicture()
{
    // 1. The history.
    W.OpenedPictures.append(W.CURRENT_PATH);
    W.OpenedPicturesPos = int(W.OpenedPictures.size()) - 1;
    // 2. A damaged file's warning goes with its path.
    W.setStatus(PictureStatus(W.CURRENT_PATH, PictureWarning));
    // 3. The resize fields and the overview show the new picture's size.
    const QImage &bitmap = Image1->Bitmap();
    EditTab->RSzeHBtn->setText(QString::number(bitmap.height()));
    EditTab->RSzeWBtn->setText(QString::number(bitmap.width()));
    Image6->setBitmap(bitmap);
    // 4. The picture has a file name now; the caption shows it on the Edit tab.
    UnnamedPicture = false;
    const int delim = W.InStrRev(W.CURRENT_PATH, W.FILE_DELIM2);
    W.PICTFILENAME = delim > 0 ? W.CURRENT_PATH.mid(delim) : W.CURRENT_PATH;
    W.LASTPICTURE = W.CURRENT_PHOTOPATH = W.CURRENT_PATH;
    M.picture.setOpened(W.CURRENT_PHOTOPATH);
    if (W.activeTab() == orvane::MainTab::Edit)
        W.setCaption(W.CURRENT_PHOTOPATH);
    // 5. Each picture starts a history of its own: Undo never brings back
    // the picture opened before. Drawing modes chosen for that picture end.
    abandonAdjustment();
    Draw->ResetDrawModes();
    Undo->StartHistory();
    Undo->SaveUndoSnapshot();
    // 6. A new picture opens fitted to the area.
    ZoomToFit = true;
    PlacePicture();
    // 7. An opened picture can be sent to another computer.
    W.setToolEnabled(TOrvane1::Tool::SendPicture, true);
}

QString EditArea::PictureStatus(const QString &path, const QString &warning)
{
    return warning.isEmpty() ? path : path + " - " + warning;
}

void EditArea::OpenInEditor(const QImage &picture, const QString &warning)
{
    ForgetStartPicture();
    PictureWarning = warning;
    Image1->setBitmap(picture);
    Image2->setBitmap(picture);
    Turns.forget(); // until the caller says it is a file's picture
    LoadPicture();
}

void EditArea::OpenedFromFile(const QString &path)
{
    // A damaged file's grey part is not in its blocks: such a picture is never taken as only turned.
    if (PictureWarning.isEmpty()) {
        Turns.opened(path, Image2->Bitmap());
        Undo->NoteNewestStepTurn();
    }
}

void EditArea::OpenCapturedPicture(const QImage &frame)
{
    ForgetStartPicture();
    PictureWarning.clear();
    Turns.forget();
    Image1->setBitmap(frame);
    Image2->setBitmap(frame);
    // The stroke snapshot drawing restores from, so the first drag does not
    // bring the old picture back.
    Image6->setBitmap(frame);
    EditTab->RSzeHBtn->setText(QString::number(frame.height()));
    EditTab->RSzeWBtn->setText(QString::number(frame.width()));
    UnnamedPicture = true;
    W.CURRENT_PHOTOPATH.clear();
    W.PICTFILENAME = tr("Captured Picture");
    // Not in any file yet: closing, or opening another picture, offers to save it.
    W.NEEDSAVE_FLG = true;
    M.picture.setOpened(QString());
    M.picture.setChanged();
    abandonAdjustment();
    Draw->ResetDrawModes();
    Undo->StartHistory();
    Undo->SaveUndoSnapshot();
    ZoomToFit = true;
    PlacePicture();
    if (W.activeTab() == orvane::MainTab::Edit)
        activated();
}


void EditArea::favorite()
{
    // Nothing to add, or nowhere to add it: say so instead of storing an
    // entry without a file or without an album.
    if (UnnamedPicture || W.CURRENT_PHOTOPATH.trimmed().isEmpty() || !QFileInfo(W.CURRENT_PHOTOPATH).isFile()) {
        orvane::services().dialogs->warning(tr("Favorite"), tr("Open or save a picture before adding it to a photo album."));
        return;
    }
    // The entry names the picture on this tab, whatever another tab chose last.
    W.CURRENT_PATH = W.CURRENT_PHOTOPATH;
    if (W.CURR_PHOTOALBUM.trimmed().isEmpty()) {
        orvane::services().dialogs->warning(tr("Favorite"), tr("Make a photo album on the Organize tab first."));
        return;
    }
    M.doors.albums->addCurrentFile("DA"); // the Organize tab's trees follow the albums model
    W.setStatus(tr("%1 added to %2").arg(W.CURRENT_PATH, W.CURR_PHOTOALBUM));
}

QSize EditArea::PictureAreaSize() const
{
    // The scroll box's visible area; before the box was first laid out, the
    // size the picture control has.
    const QSize area = ScrollBox1->viewport()->size();
    return area.width() > 1 && area.height() > 1 ? area : Image1->size();
}

void EditArea::PlacePicture()
{
    QWidget *canvas = ScrollBox1->widget();
    auto *canvasLayout = canvas ? canvas->layout() : nullptr;
    const QSize picture = Image1->Bitmap().size();
    const QSize area = PictureAreaSize();
    if (canvasLayout)
        canvasLayout->setContentsMargins(0, 0, 0, 0);
    bool fits = true;
    if (ZoomToFit) {
        // The control fills the area and draws the picture centred in it,
        // scaled down to fit and never enlarged. Its scale is the zoom shown,
        // so Zoom In and Zoom Out go on from there.
        Image1->setWrapMode(TImage::WrapMode::Fit);
        Image1->setFixedSize(area);
        PlacedAtOwnSize = false;
        if (!picture.isEmpty()) {
            const double fit = qMin(1.0, qMin(double(area.width()) / picture.width(),
                                              double(area.height()) / picture.height()));
            Image1->setScale(QPointF(fit, fit));
        }
    } else if (!picture.isEmpty()) {
        // At its zoom: centred when it fits the area, else from the top left
        // corner with the box scrolling over it.
        SizeControlToPicture();
        fits = Image1->width() <= area.width() && Image1->height() <= area.height();
    }
    if (canvasLayout) {
        canvasLayout->setAlignment(fits ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignTop);
        canvasLayout->activate();
    }
    Image1->update();
    RefreshScrollBox();
    ShowZoom();
}

void EditArea::SizeControlToPicture()
{
    if (!PlacedAtOwnSize)
        SizeBeforeOwnSize = Image1->size();
    PlacedAtOwnSize = true;
    // The picture at its zoom, no longer fitted to the area.
    ZoomToFit = false;
    if (Image1->wrapMode() == TImage::WrapMode::Fit)
        Image1->setWrapMode(TImage::WrapMode::Original);
    const QPointF scale = Image1->scale();
    const QSize picture = Image1->Bitmap().size();
    Image1->setFixedSize(qMax(1, qRound(picture.width() * scale.x())), qMax(1, qRound(picture.height() * scale.y())));
    ShowZoom();
}

void EditArea::FitToArea()
{
    ZoomToFit = true;
    PlacePicture();
}

void EditArea::ActualSize() { SetZoom(1.0); }

void EditArea::SetZoom(double zoom)
{
    const QSize picture = Image1->Bitmap().size();
    // Up to 8 times, and never a control wider or taller than the painter's
    // coordinates reach.
    double largest = 8.0;
    if (!picture.isEmpty())
        largest = qMin(largest, double(orvane::codec::kMaxPictureSide) / qMax(picture.width(), picture.height()));
    zoom = qBound(0.05, zoom, qMax(0.05, largest));
    ZoomToFit = false;
    Image1->setWrapMode(TImage::WrapMode::Original);
    Image1->setScale(QPointF(zoom, zoom));
    PlacePicture();
}

double EditArea::shownZoom() const { return Image1->shownZoom(); }

void EditArea::ShowZoom()
{
    if (!ZoomLabel)
        return;
    const double zoom = shownZoom();
    if (Image1->isEmpty() || zoom <= 0) {
        ZoomLabel->clear();
        return;
    }
    const QString percent = tr("%1 %", "a zoom in per cent").arg(QLocale().toString(zoom * 100.0, 'f', zoom < 0.1 ? 1 : 0));
    ZoomLabel->setText(ZoomToFit ? tr("Zoom %1 (fitted)").arg(percent) : tr("Zoom %1").arg(percent));
}

// ---------------------------------------------------------------- the edit under way

void EditArea::beginAdjustment(Adjustment kind, bool fresh)
{
    if (Adjusting == kind && !fresh)
        return;
    endAdjustment();
    // The picture as it stands is what this adjustment changes.
    Image2->setBitmap(Image1->Bitmap());
    Adjusting = kind;
    AdjustmentRecorded = false;
}

void EditArea::endAdjustment()
{
    if (Adjusting == Adjustment::None)
        return;
    waitForFilter();
    const Adjustment ended = std::exchange(Adjusting, Adjustment::None);
    // Its final picture becomes the newest step: the step written when it
    // began is written again with the settings chosen since.
    if (!Undo->IsNewestStep(Image1->Bitmap())) {
        if (AdjustmentRecorded)
            Undo->RewriteNewestStep();
        else
            Undo->SaveUndoSnapshot();
    }
    AdjustmentRecorded = false;
    PictureChanged();
    if (ended == Adjustment::Rotation)
        EditTab->ResetAngle();
}

void EditArea::abandonAdjustment()
{
    WorkingPictureJobs->drop();
    Adjusting = Adjustment::None;
    AdjustmentRecorded = false;
    EditTab->ResetAngle();
}

void EditArea::PictureChanged()
{
    // The next stroke starts from the picture as it is now, and the size
    // fields offer its size.
    Image6->setBitmap(Image1->Bitmap());
    EditTab->RSzeHBtn->setText(QString::number(Image1->Bitmap().height()));
    EditTab->RSzeWBtn->setText(QString::number(Image1->Bitmap().width()));
    if (Image1->Bitmap().size() != Image1->size())
        PlacePicture();
}

void EditArea::RefreshScrollBox()
{
    // A size change made while the tab is hidden does not reach the scroll
    // box (hidden widgets pass no geometry updates on); asked again, it sizes
    // the picture's canvas and shows its scroll bars.
    QCoreApplication::postEvent(ScrollBox1, new QEvent(QEvent::LayoutRequest));
}

// ---------------------------------------------------------------- history

void EditArea::TPrevBtnClick()
{
    if (W.OpenedPictures.isEmpty())
        return;
    W.OpenedPicturesPos = qBound(0, W.OpenedPicturesPos - 1, int(W.OpenedPictures.size()) - 1);
    const QString path = W.OpenedPictures.at(W.OpenedPicturesPos);
    const orvane::PictureFile file = orvane::ReadPictureFile(path);
    Image1->setBitmap(file.image);
    W.setStatus(PictureStatus(path, file.warning));
}

void EditArea::TNextBtnClick()
{
    if (W.OpenedPictures.isEmpty())
        return;
    W.OpenedPicturesPos = qBound(0, W.OpenedPicturesPos + 1, int(W.OpenedPictures.size()) - 1);
    const QString path = W.OpenedPictures.at(W.OpenedPicturesPos);
    const orvane::PictureFile file = orvane::ReadPictureFile(path);
    Image1->setBitmap(file.image);
    W.setStatus(PictureStatus(path, file.warning));
}

// ---------------------------------------------------------------- the picture

void EditArea::Image1Click() { W.FOCUSEDCONTROL = "IMAGE1"; }

void EditArea::Image1DblClick()
{
    Image1->setWrapMode(Image1->wrapMode() == TImage::WrapMode::Stretch ? TImage::WrapMode::Original
                                                                        : TImage::WrapMode::Stretch);
    W.FOCUSEDCONTROL = "IMAGE1";
}

void EditArea::Image1FileDropped(const QString &path)
{
    // The dropped picture replaces the working, opened and previous pictures;
    // the current file and the history stay. A file that does not load is ignored.
    QImage picture;
    try {
        picture = orvane::LoadPictureFile(path);
    } catch (const std::exception &) {
        return;
    }
    if (picture.isNull())
        return;
    // A change to the picture being edited like any other: the edit under
    // way ends first, the new picture is an undo step of its own, and it is
    // marked unsaved, so closing or opening another picture offers to save it.
    ForgetStartPicture();
    endAdjustment();
    WorkingPictureJobs->drop();
    Image1->setBitmap(picture);
    Image2->setBitmap(picture);
    Image3->setBitmap(picture);
    W.NEEDSAVE_FLG = true;
    M.picture.setChanged();
    Undo->SaveUndoSnapshot();
    ZoomToFit = true;
    PictureChanged();
    PlacePicture();
}

void EditArea::TabControl2Change()
{
    if (TabControl2->currentWidget() != TabItem6)
        Image1->setWrapMode(TImage::WrapMode::Original);
    if (TabControl2->currentWidget() == TabItem9)
        Text->Memo1->setFocus();
}

void EditArea::sendToPeer()
{
    endAdjustment();
    // A picture that is its file as opened or saved (turned or not) travels
    // as that file, with everything the file holds.
    orvane::doors::PictureToSend picture;
    picture.picture = workingPicture();
    picture.file = UnnamedPicture ? QString() : W.CURRENT_PHOTOPATH;
    picture.turn = Turns.of(picture.file, picture.picture);
    picture.edited = M.picture.isChanged();
    picture.name = W.PICTFILENAME;
    M.doors.peers->sendPicture(picture);
}

void EditArea::print() { TPrntPrmpt1::PrintBtnClick(W, M, TPrntPrmpt1::Page::Pictures); }

void EditArea::waitForFilter()
{
    if (WorkingPictureJobs)
        WorkingPictureJobs->wait();
}
