/*
 * A dialog that shows a camera's live picture, collects snapshots in a list, writes them to
 * picture files on a worker thread, and hands the live picture to the editor. Each showing runs
 * FormShow, which makes a frame source when none is running and refills the resolution list. The
 * source's frames reach Image1 through CameraFrame, and AddThmbBtnClick copies Image1's bitmap
 * into a uniquely named list item. The save buttons gather picture and path pairs for startSaving,
 * which encodes and writes them in the background; savingDone then marks the written items as
 * saved. A hook on the main window's close offers to save unsaved snapshots, waiting for any
 * running save first.
 */
#include "edit/TCameraWin1.h"

#include "core/PictureFiles.h"
#include "core/TOrvane1.h"
#include "models/Models.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "edit/EditArea.h"
#include "engines/camera/FrameSource.h"
#include "engines/camera/QtCameraSource.h"
#include "engines/codec/Codec.h"
#include "engines/files/AtomicFile.h"
#include "engines/metadata/Metadata.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using orvane::camera::FrameSource;

namespace {

// Item data roles for each snapshot's picture, its file name, and whether it has been written. All
// three sit above Qt::UserRole, clear of Qt's own roles.
constexpr int kPictureRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kSavedRole = Qt::UserRole + 3; // written to a file from this window
// Height of each list cell, and the side of the square the picture is scaled into.
constexpr int kItemHeight = 102;
constexpr int kPictureSide = 85;

// The name under the picture: 180 wide (the cell's width when narrower), centred.
QRect nameGeometry(int cellWidth)
{
    // A 150 wide cell gives w 150 at x 0; a 240 wide cell gives w 180 at x 30. Either way the name
    // sits at y 87 and is 17 high.
    const int w = std::min(180, cellWidth);
    return QRect((cellWidth - w) / 2, kPictureSide + 2, w, 25 - 8);
}

} // namespace

// The controls are built before anything that uses them. The writer's finished signal is connected
// once, to savingDone. The main window's Camera tool opens or refreshes this dialog, and
// FormCreate sets the first snapshot name and the file filter.
TCameraWin1::TCameraWin1(TOrvane1 &window, orvane::models::Models &models, EditArea *editor, QWidget *parent)
    : QDialog(parent), W(window), M(models), m_editor(editor)
{
    setObjectName("CameraWin1");
    setWindowTitle(tr("Camera Capture Window"));
    setAccessibleName(tr("Camera Capture Window"));
    build();
    resize(826, 593);
    connect(&m_writer, &QFutureWatcher<Written>::finished, this, &TCameraWin1::savingDone);
    W.onToolClicked(TOrvane1::Tool::Camera, this, [this] { CameraBtnClick(); });
    FormCreate();
}

// Blocks until a background save ends, so m_writer is not destroyed while its task is still
// writing; then stops the source if one was made.
TCameraWin1::~TCameraWin1()
{
    m_writer.waitForFinished();
    if (m_source)
        m_source->stop();
}

void TCameraWin1::FormCreate()
{
    WKTHMBNAME = orvane::camera::snapshotName(orvane::services().clock->now());
    WKFILTER = orvane::PictureDialogFilter();
}

// show() on a window that is already visible sends no show event, so FormShow is called directly
// to refresh. Otherwise show() leads to showEvent, which calls it.
void TCameraWin1::CameraBtnClick()
{
    if (isVisible())
        FormShow();
    else
        show();
    raise();
    activateWindow();
}

void TCameraWin1::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar1 = makeControl<QToolBar>(this, "ToolBar1", tr("Camera tools"), {});
    layout->addWidget(ToolBar1);
    auto button = [this](const char *name, const QString &caption, const QString &hint) {
        auto *b = makeControl<QPushButton>(ToolBar1, name, caption, hint, caption);
        ToolBar1->addWidget(b);
        return b;
    };
    StrtStpBtn = button("StrtStpBtn", tr("Start Camera"), tr("Start or stop the camera"));
    AddThmbBtn = button("AddThmbBtn", tr("ThumbNail", "button: take a snap shot"), tr("Take Snap Shot"));
    CMBRES = makeControl<QComboBox>(ToolBar1, "CMBRES", tr("Select Resolutions"), tr("Select Resolutions"));
    CMBRES->setMinimumWidth(150);
    CMBRES->setPlaceholderText(tr("Select Resolutions"));
    ToolBar1->addWidget(CMBRES);
    GRPBKFRNT = makeControl<QGroupBox>(ToolBar1, "GRPBKFRNT", tr("Front or Back Camera"), {});
    GRPBKFRNT->setTitle(tr(" Front or Back Camera "));
    {
        auto *h = new QHBoxLayout(GRPBKFRNT);
        RDFRNT = makeControl<QRadioButton>(GRPBKFRNT, "RDFRNT", tr("Front", "camera"), tr("Use the front camera"), tr("Front", "camera"));
        RDBACK = makeControl<QRadioButton>(GRPBKFRNT, "RDBACK", tr("Back", "camera"), tr("Use the back camera"), tr("Back", "camera"));
        RDFRNT->setChecked(true);
        h->addWidget(RDFRNT);
        h->addWidget(RDBACK);
    }
    // Hidden at design: computers seldom tell a front camera from a back one.
    ToolBar1->addWidget(GRPBKFRNT)->setVisible(false);
    SaveBtn = button("SaveBtn", tr("Save"), tr("Save the chosen snap shot as a picture file"));
    SaveAllBtn = button("SaveAllBtn", tr("Save All"), tr("Save every snap shot into a folder"));
    SelctBtn = button("SelctBtn", tr("Select"), tr("Select Photo here to Edit"));
    HelpBtn = button("HelpBtn", tr("Help"), tr("Help with the camera window"));
    // Save starts disabled; taking a snapshot enables it.
    SaveBtn->setEnabled(false);

    Splitter1 = makeControl<QSplitter>(this, "Splitter1", tr("Live picture and snap shots"), {}, Qt::Horizontal);
    layout->addWidget(Splitter1, 1);
    LiveArea = makeControl<QStackedWidget>(Splitter1, "LiveArea", tr("Live picture"), {});
    Image1 = makeControl<TImage>(LiveArea, "Image1", tr("Live camera picture"), tr("What the camera sees"));
    Image1->setWrapMode(TImage::WrapMode::Fit);
    NoCameraLabel = makeControl<QLabel>(LiveArea, "NoCameraLabel", {}, {});
    NoCameraLabel->setWordWrap(true);
    NoCameraLabel->setAlignment(Qt::AlignCenter);
    NoCameraLabel->setMargin(24);
    {
        QFont f = NoCameraLabel->font();
        f.setPointSizeF(f.pointSizeF() * 1.3);
        f.setBold(true);
        NoCameraLabel->setFont(f);
    }
    LiveArea->addWidget(Image1);
    LiveArea->addWidget(NoCameraLabel);
    LiveArea->setMinimumWidth(200);
    ListBox1 = makeControl<QListWidget>(Splitter1, "ListBox1", tr("Snap shots"), tr("The pictures taken; choose one to save"));
    ListBox1->setViewMode(QListView::ListMode);
    ListBox1->setFlow(QListView::LeftToRight);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setMovement(QListView::Static);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSpacing(0);
    // Whenever the list's viewport is resized, the cells are laid out again so two columns keep
    // fitting. Returning false lets the list handle the resize as usual.
    EventHook::install(ListBox1->viewport(), [this](QEvent *event) {
        if (event->type() == QEvent::Resize)
            relayoutSnapshots();
        return false;
    });
    Splitter1->addWidget(LiveArea);
    Splitter1->addWidget(ListBox1);
    // Of the dialog's initial 826 width, the live picture gets 433 and the list the rest.
    Splitter1->setSizes({433, 826 - 433});

    StatusBar1 = makeControl<QStatusBar>(this, "StatusBar1", tr("Status"), {});
    StatusBar1->setSizeGripEnabled(false);
    Label1 = makeControl<QLabel>(StatusBar1, "Label1", {}, {});
    StatusBar1->addWidget(Label1, 1);
    SaveProgress = makeControl<QProgressBar>(StatusBar1, "SaveProgress", tr("Saving snap shots"), tr("Pictures written"));
    SaveProgress->setFixedWidth(160);
    SaveProgress->hide();
    StatusBar1->addPermanentWidget(SaveProgress);
    layout->addWidget(StatusBar1);

    connect(StrtStpBtn, &QPushButton::clicked, this, &TCameraWin1::StrtStpBtnClick);
    connect(AddThmbBtn, &QPushButton::clicked, this, &TCameraWin1::AddThmbBtnClick);
    connect(CMBRES, &QComboBox::activated, this, &TCameraWin1::CMBRESChange);
    connect(RDFRNT, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RDFRNTChange();
    });
    connect(RDBACK, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RDBACKChange();
    });
    connect(SaveBtn, &QPushButton::clicked, this, &TCameraWin1::SaveBtnClick);
    connect(SaveAllBtn, &QPushButton::clicked, this, &TCameraWin1::SaveAllBtnClick);
    connect(SelctBtn, &QPushButton::clicked, this, &TCameraWin1::SelctBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TCameraWin1::HelpBtnClick);
    // Snap shots live only in this window: closing the program would drop
    // those not saved, so the main window's close asks first.
    EventHook::install(&W, [self = QPointer<TCameraWin1>(this)](QEvent *event) {
        // The QPointer turns null if this dialog is destroyed before the main window closes, and
        // then nothing is asked. Returning false lets the main window's close go on.
        if (event->type() == QEvent::Close && self)
            self->offerToSaveSnapshots();
        return false;
    });
}

// ---------------------------------------------------------------- showing

void TCameraWin1::showEvent(QShowEvent *event)
{
    // Only show events the program causes refresh the window; those from the window system do not.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TCameraWin1::hideEvent(QHideEvent *event)
{
    // A hidden window does not keep the camera (and its light) on.
    if (!event->spontaneous() && m_source && m_source->isActive()) {
        m_source->stop();
        setCameraCaption(false);
    }
    QDialog::hideEvent(event);
}

// Image1 shows the editor's working picture until the first frames arrive. A source is made when
// there is none or it is not running. The resolution list is rebuilt, the view switches between
// the live picture and the no-camera message, and the save request is reset.
void TCameraWin1::FormShow()
{
    // An Edit tab never built holds no picture.
    if (m_editor && m_editor->built())
        Image1->setBitmap(m_editor->workingPicture());
    // The camera is looked for at each showing: one plugged in meanwhile is found.
    if (!m_source || !m_source->isActive()) {
        // Assigning replaces any earlier source, and its connections go with it. When the factory
        // returns none, the Qt camera source is used.
        m_source = orvane::camera::makeFrameSource();
        if (!m_source)
            m_source = std::make_unique<orvane::camera::QtCameraSource>();
        connect(m_source.get(), &FrameSource::frameReady, this, &TCameraWin1::CameraFrame);
        // Any error resets the button to Start and shows the message; the no-camera view appears
        // only when the source reports that no camera is available.
        connect(m_source.get(), &FrameSource::errorOccurred, this, [this](const QString &message) {
            setCameraCaption(false);
            Label1->setText(message);
            if (!m_source->available())
                showNoCamera(message);
        });
    }
    CMBRES->clear();
    for (const orvane::camera::CaptureSetting &s : m_source->captureSettings())
        CMBRES->addItem(s.text());
    // CMBRES is connected to activated, which fires only on a user's choice, so selecting index 0
    // here does not call CMBRESChange.
    if (CMBRES->count() > 0)
        CMBRES->setCurrentIndex(0);
    if (!m_source->available()) {
        showNoCamera(m_source->unavailableReason());
    } else {
        LiveArea->setCurrentWidget(Image1);
        StrtStpBtn->setEnabled(true);
        AddThmbBtn->setEnabled(true);
        CMBRES->setEnabled(true);
        // The status is cleared only while it still shows the earlier no-camera text, so any other
        // message stays.
        if (Label1->text() == NoCameraLabel->text())
            Label1->clear();
    }
    SaveDialog1.filter = WKFILTER;
    SaveDialog1.filterIndex = 3;
    SaveDialog1.title = tr("Save Photo in ThumbNail to Folder");
    SaveDialog1.defaultExt = "jpg";
    // SaveBtnClick later takes the folder of this file name, so the folder offered is everything
    // before the name's last separator.
    SaveDialog1.fileName = W.SAVETOTRAN_FOLDER + tr("any name", "file name offered in the save dialog");
}

void TCameraWin1::showNoCamera(const QString &reason)
{
    // An empty reason falls back to the library's message. The same text goes to the status line,
    // which lets FormShow recognise it and clear it once a camera appears.
    NoCameraLabel->setText(reason.isEmpty() ? orvane::camera::noCameraMessage() : reason);
    NoCameraLabel->setAccessibleName(NoCameraLabel->text());
    LiveArea->setCurrentWidget(NoCameraLabel);
    Label1->setText(NoCameraLabel->text());
    StrtStpBtn->setEnabled(false);
    AddThmbBtn->setEnabled(false);
    CMBRES->setEnabled(false);
}

void TCameraWin1::setCameraCaption(bool running)
{
    // What the button offers is kept apart from its caption, which is translated.
    m_offersStop = running;
    StrtStpBtn->setText(running ? tr("Stop Camera") : tr("Start Camera"));
    StrtStpBtn->setAccessibleName(StrtStpBtn->text());
}

// ---------------------------------------------------------------- camera

void TCameraWin1::StrtStpBtnClick()
{
    if (!m_source)
        return;
    // The caption changes to Stop at once and returns to Start if the source reports no camera
    // after starting.
    if (!m_offersStop) {
        m_source->start();
        setCameraCaption(true);
        if (!m_source->available())
            setCameraCaption(false);
    } else {
        m_source->stop();
        setCameraCaption(false);
    }
}

void TCameraWin1::CameraFrame(const QImage &frame)
{
    // Each frame replaces Image1's bitmap; that bitmap is what both a snapshot and Select take.
    Image1->setBitmap(frame);
}

void TCameraWin1::CMBRESChange()
{
    if (!m_source)
        return;
    // The source is stopped before its setting changes and restarted only if it was running. The
    // combo's index matches captureSettings' order, as filled in FormShow.
    const bool running = m_source->isActive();
    m_source->stop();
    if (!m_source->captureSettings().isEmpty())
        m_source->setCaptureSetting(CMBRES->currentIndex());
    if (running)
        m_source->start();
    setCameraCaption(running);
}

void TCameraWin1::switchPosition(bool back)
{
    if (!m_source || !m_source->available())
        return;
    // Switching sides starts the camera even if it was stopped, and the caption shows Stop.
    m_source->stop();
    m_source->setPosition(back ? orvane::camera::Position::Back : orvane::camera::Position::Front);
    m_source->start();
    setCameraCaption(true);
}

void TCameraWin1::RDFRNTChange() { switchPosition(false); }
void TCameraWin1::RDBACKChange() { switchPosition(true); }

// ---------------------------------------------------------------- snapshots

QImage TCameraWin1::snapshotPicture(const QListWidgetItem *item)
{
    // A null item gives a null image, and snapshotName below gives an empty name.
    return item ? item->data(kPictureRole).value<QImage>() : QImage();
}

QString TCameraWin1::snapshotName(const QListWidgetItem *item)
{
    return item ? item->data(kNameRole).toString() : QString();
}

void TCameraWin1::addSnapshotItem(const QImage &picture, const QString &name)
{
    auto *item = new QListWidgetItem(ListBox1);
    item->setData(kPictureRole, picture);
    item->setData(kNameRole, name);
    item->setToolTip(name);
    const int width = cellWidth();
    // Every cell has the same width, recomputed from the list by cellWidth; relayoutSnapshots
    // resizes all cells when that width changes.
    item->setSizeHint(QSize(width, kItemHeight));
    // The picture 85 x 85 in the middle, the name below it. The cell lets the
    // list's selection show through.
    auto *cell = new QWidget;
    cell->setObjectName("SnapshotCell");
    cell->setAttribute(Qt::WA_TranslucentBackground);
    cell->setStyleSheet("QWidget#SnapshotCell, QWidget#SnapshotCell QLabel { background: transparent; }");
    cell->setAccessibleName(name);
    auto *pictureLabel = new QLabel(cell);
    pictureLabel->setObjectName("SnapshotPicture");
    pictureLabel->setPixmap(QPixmap::fromImage(
        picture.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    pictureLabel->setAlignment(Qt::AlignCenter);
    // Centred horizontally: in a 200 wide cell the picture sits at x 57.
    pictureLabel->setGeometry((width - kPictureSide) / 2, 0, kPictureSide, kPictureSide);
    pictureLabel->setAccessibleName(tr("Snap shot %1").arg(name));
    auto *nameLabel = new QLabel(name, cell);
    nameLabel->setObjectName("SnapshotName");
    nameLabel->setGeometry(nameGeometry(width));
    nameLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    nameLabel->setWordWrap(false);
    ListBox1->setItemWidget(item, cell);
    relayoutSnapshots();
}

int TCameraWin1::cellWidth() const
{
    // Two columns over the list's width.
    // Room for a vertical scroll bar is kept, so two always fit side by side.
    const int room = ListBox1->viewport()->width() - ListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    return std::max(kPictureSide + 10, room / 2 - 1);
}

void TCameraWin1::relayoutSnapshots()
{
    const int width = cellWidth();
    // Grid cells are one pixel wider and two taller than the items, which leaves a thin gap
    // between them.
    ListBox1->setGridSize(QSize(width + 1, kItemHeight + 2));
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem *item = ListBox1->item(i);
        item->setSizeHint(QSize(width, kItemHeight));
        if (QWidget *cell = ListBox1->itemWidget(item))
            if (auto *picture = cell->findChild<QLabel *>("SnapshotPicture"))
                picture->move((width - kPictureSide) / 2, 0);
        if (QWidget *cell = ListBox1->itemWidget(item))
            if (auto *label = cell->findChild<QLabel *>("SnapshotName"))
                label->setGeometry(nameGeometry(width));
    }
    // Lays the items out again at once, so the new sizes take effect without waiting.
    ListBox1->doItemsLayout();
}

void TCameraWin1::AddThmbBtnClick()
{
    const QImage picture = Image1->Bitmap();
    if (picture.isNull()) {
        Label1->setText(tr("There is no picture to take: start the camera first."));
        return;
    }
    // Two snapshots taken within one second would share the name, and saving
    // them into one folder would write the second over the first: the later
    // one gets a number after the time.
    const QString base = orvane::camera::snapshotName(orvane::services().clock->now());
    WKTHMBNAME = base;
    // A name already in the list gets "-2", then "-3" and so on, inserted four characters before
    // the end of base; with a base "name.jpg" the next tries are "name-2.jpg" and "name-3.jpg".
    for (int n = 2;; ++n) {
        bool used = false;
        for (int i = 0; i < ListBox1->count() && !used; ++i)
            used = snapshotName(ListBox1->item(i)) == WKTHMBNAME;
        if (!used)
            break;
        WKTHMBNAME = QString(base).insert(base.size() - 4, "-" + QString::number(n));
    }
    M.doors.thumbnails->addPicture(picture, WKTHMBNAME); // counts the thumbnail as well
    addSnapshotItem(picture, WKTHMBNAME);
    SaveBtn->setEnabled(true);
    Label1->setText(tr("%1 taken.").arg(WKTHMBNAME));
}

QString TCameraWin1::noSnapshotsText(NoSnapshots when) const
{
    // Three cases: no camera was found (the snapshot button is disabled), the camera is not
    // started, or it is running. Each has a wording for saving and one for the moment.
    const bool toSave = when == NoSnapshots::ToSave;
    if (!AddThmbBtn->isEnabled())
        return toSave ? tr("There are no snap shots to save: no camera was found to take one.")
                      : tr("There are no snap shots yet: no camera was found to take one.");
    if (!m_offersStop)
        return toSave ? tr("There are no snap shots to save: click Start Camera, then ThumbNail to take one.")
                      : tr("There are no snap shots yet: click Start Camera, then ThumbNail to take one.");
    return toSave ? tr("There are no snap shots to save: click ThumbNail to take one.")
                  : tr("There are no snap shots yet: click ThumbNail to take one.");
}

void TCameraWin1::SaveBtnClick()
{
    QListWidgetItem *item = ListBox1->currentItem();
    // Save needs a selected current item; the status line says why nothing happened when there is
    // none.
    if (!item || !item->isSelected()) {
        Label1->setText(ListBox1->count() == 0 ? noSnapshotsText(NoSnapshots::ToSave)
                                               : tr("Choose a snap shot in the list, then click Save."));
        return;
    }
    orvane::FileDialogRequest request = SaveDialog1;
    request.title = tr("Save Photo in ThumbNail to a Folder");
    const QString folder = QFileInfo(SaveDialog1.fileName).path();
    // The snapshot's own name is offered in the folder used last. The chosen file and filter are
    // remembered only when the dialog is accepted.
    request.fileName = QDir(folder).filePath(snapshotName(item));
    const orvane::FileDialogResult answer = orvane::services().dialogs->saveFile(request);
    if (!answer.accepted || answer.files.isEmpty())
        return;
    SaveDialog1.fileName = answer.files.first();
    SaveDialog1.filterIndex = answer.filterIndex;
    startSaving({{snapshotPicture(item), answer.files.first()}}, {snapshotName(item)});
}

void TCameraWin1::SaveAllBtnClick()
{
    if (ListBox1->count() == 0) {
        Label1->setText(noSnapshotsText(NoSnapshots::ToSave));
        return;
    }
    // Every snapshot is included, even those already saved.
    QList<QListWidgetItem *> items;
    for (int i = 0; i < ListBox1->count(); ++i)
        items << ListBox1->item(i);
    saveSnapshotsInto(items, tr("Save All Photos in ThumbNails to Selected Folder"));
}

bool TCameraWin1::saveSnapshotsInto(const QList<QListWidgetItem *> &items, const QString &title)
{
    orvane::FileDialogRequest request = SaveDialog1;
    request.title = title;
    const orvane::FileDialogResult answer = orvane::services().dialogs->saveFile(request);
    if (!answer.accepted || answer.files.isEmpty())
        return false;
    SaveDialog1.fileName = answer.files.first();
    // The folder of the chosen file, up to and including its last separator.
    const QString chosen = QDir::toNativeSeparators(answer.files.first());
    const QChar delim = W.FILE_DELIM2;
    const QString folder = chosen.left(chosen.lastIndexOf(delim) + 1);
    QList<QPair<QImage, QString>> pictures;
    QStringList names;
    for (QListWidgetItem *item : items) {
        pictures.append({snapshotPicture(item), folder + snapshotName(item)});
        names << snapshotName(item);
    }
    startSaving(pictures, names);
    return true;
}

int TCameraWin1::unsavedSnapshots() const
{
    // Items without the saved flag count as unsaved.
    int n = 0;
    for (int i = 0; i < ListBox1->count(); ++i)
        n += ListBox1->item(i)->data(kSavedRole).toBool() ? 0 : 1;
    return n;
}

void TCameraWin1::offerToSaveSnapshots()
{
    // Waits for a running save first, so the items it writes are marked before the unsaved ones
    // are gathered.
    waitForSaving();
    QList<QListWidgetItem *> unsaved;
    for (int i = 0; i < ListBox1->count(); ++i)
        if (!ListBox1->item(i)->data(kSavedRole).toBool())
            unsaved << ListBox1->item(i);
    if (unsaved.isEmpty())
        return;
    const QString question =
        unsaved.size() == 1
            ? tr("1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?")
            : tr("%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?")
                  .arg(QLocale().toString(unsaved.size()));
    if (!orvane::services().dialogs->yesNo(windowTitle(), question))
        return;
    // Waits again so the files are written before the main window's close continues.
    if (saveSnapshotsInto(unsaved, tr("Save the Snap Shots not Saved to Selected Folder")))
        waitForSaving();
}

void TCameraWin1::startSaving(QList<QPair<QImage, QString>> pictures, const QStringList &names)
{
    // Does nothing while a save is already running or when there is nothing to save. The buttons
    // stay disabled until savingDone.
    if (m_saving || pictures.isEmpty())
        return;
    m_saving = true;
    m_savingNames = names;
    SaveBtn->setEnabled(false);
    SaveAllBtn->setEnabled(false);
    SaveProgress->setRange(0, int(pictures.size()));
    SaveProgress->setValue(0);
    // The progress bar is shown only when more than one picture is being saved.
    SaveProgress->setVisible(pictures.size() > 1);
    // The bar is held through a QPointer, so a queued update that arrives after it is gone does
    // nothing.
    QPointer<QProgressBar> progress(SaveProgress);
    // The snapshots are dated now: their files say when they were taken.
    const QDateTime taken = orvane::services().clock->now();
    // Encoding and writing run on a worker; each file is written atomically.
    m_writer.setFuture(QtConcurrent::run([pictures, progress, taken] {
        Written w;
        int done = 0;
        // Each picture is encoded in the format its path's extension selects, and its only
        // metadata is the date taken. An empty encoding counts as a failure. writtenAt records the
        // index in the list, which savingDone maps back to a name.
        for (const auto &[picture, path] : pictures) {
            QString error;
            const QByteArray encoded =
                orvane::codec::encode(picture, orvane::codec::formatForExtension(orvane::codec::upperExtension(path)), &error);
            orvane::metadata::CopyOptions dated;
            dated.dateTaken = taken;
            if (!encoded.isEmpty() &&
                orvane::WriteFileAtomically(path, orvane::metadata::carryMetadata(QString(), encoded, dated),
                                            orvane::FileAccess::Shared, &error)) {
                w.written << path;
                w.writtenAt << done;
            } else
                w.failed << path + ": " + error;
            ++done;
            // Queued to qApp, so the bar is updated on the GUI thread rather than from the worker.
            QMetaObject::invokeMethod(
                qApp,
                [progress, done] {
                    if (progress)
                        progress->setValue(done);
                },
                Qt::QueuedConnection);
        }
        return w;
    }));
}

void TCameraWin1::savingDone()
{
    const Written w = m_writer.result();
    m_saving = false;
    // Each written index is matched to its name, and each list item with that name is marked
    // saved; AddThmbBtnClick keeps names unique.
    for (int at : w.writtenAt)
        for (int i = 0; at < m_savingNames.size() && i < ListBox1->count(); ++i)
            if (snapshotName(ListBox1->item(i)) == m_savingNames.at(at))
                ListBox1->item(i)->setData(kSavedRole, true);
    m_savingNames.clear();
    SaveProgress->hide();
    // Save is enabled again only while there are snapshots.
    SaveBtn->setEnabled(ListBox1->count() > 0);
    SaveAllBtn->setEnabled(true);
    if (w.written.size() == 1 && w.failed.isEmpty())
        Label1->setText(tr("%1 Successfully Saved.").arg(w.written.first()));
    else if (!w.written.isEmpty())
        Label1->setText(tr("%1 pictures saved in %2")
                            .arg(QLocale().toString(w.written.size()), QFileInfo(w.written.first()).absolutePath()));
    // When some files fail, this message replaces the success message and a warning lists the
    // failed paths with their errors.
    if (!w.failed.isEmpty()) {
        Label1->setText(tr("%1 of %2 pictures could not be saved.")
                            .arg(QLocale().toString(w.failed.size()), QLocale().toString(w.failed.size() + w.written.size())));
        orvane::services().dialogs->warning(windowTitle(),
                                            tr("These pictures could not be saved:\n%1").arg(w.failed.join('\n')));
    }
    emit savingFinished();
}

void TCameraWin1::waitForSaving()
{
    // Returns at once when no save is running. Otherwise a nested event loop runs until savingDone
    // emits savingFinished.
    if (!m_saving)
        return;
    QEventLoop loop;
    connect(this, &TCameraWin1::savingFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

void TCameraWin1::SelctBtnClick()
{
    // At least one snapshot is required, although the live picture, not a snapshot, goes to the
    // editor.
    if (ListBox1->count() == 0) {
        Label1->setText(noSnapshotsText(NoSnapshots::Yet) + QLatin1Char(' ') +
                        tr("Then Select puts the camera's picture into the editor."));
        return;
    }
    WKTHMBNAME = orvane::camera::snapshotName(orvane::services().clock->now());
    // The editor's pending edits are offered for saving before its picture is replaced.
    M.doors.editor->offerToSaveEdits();
    // The live picture (not the chosen snap shot) goes to the editor, under
    // the new name (a bare file name until it is saved).
    const QImage picture = Image1->Bitmap();
    W.CURRENT_PATH = WKTHMBNAME;
    M.doors.editor->openPicture(picture);
    W.setActiveTab(orvane::MainTab::Edit);
}

void TCameraWin1::HelpBtnClick()
{
    // FRMCAM_FLG is set before ShowHelpWin is called.
    W.FRMCAM_FLG = true;
    W.ShowHelpWin();
}
