// The Batch tab: the list of files to work through, the modes and their runs.
#include "batch/BatchArea.h"
#include "batch/BatchRun.h"

#include "print/TPrntPrmpt1.h"
#include "core/PictureFiles.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "widgets/TrackBar.h"
#include "widgets/PictureJobs.h"
#include "engines/codec/Codec.h"
#include "engines/batch/BatchFiles.h"
#include "engines/batch/HtmlAlbum.h"
#include "engines/batch/MergeSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

using orvane::batch::FileMode;

namespace {

constexpr int kBatchItemHeight = 60;

} // namespace

// Chooses the singular or plural source text by n and translates it with n as the plural count, so
// a "%n" in the text chosen is filled with n; for example, n = 1 takes `one` and n = 3 takes
// `many`.
QString BatchArea::countText(int n, const char *one, const char *many)
{
    return tr(n == 1 ? one : many, nullptr, n);
}

// Only stores the models; no control exists until build() runs.
BatchArea::BatchArea(TOrvane1 &window, orvane::models::Models &models)
    : TabArea(window, orvane::MainTab::Batch), M(models)
{
}

BatchArea::~BatchArea()
{
    // A run still going ends before the controls it reports to.
    if (m_thread) {
        // Setting the flag before waiting lets the worker stop at its next check of cancel instead
        // of finishing every file; wait() blocks this thread until the worker returns.
        m_run->cancel = true;
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void BatchArea::build()
{
    // The list and Panel4 are added with stretch 1 each, so they share the page's width equally.
    auto *layout = new QHBoxLayout(page());
    ListBox11 = makeControl<QListWidget>(page(), "ListBox11", tr("Batch files"),
                                         tr("Files to work through; open them with the Open button"));
    // Without the custom policy the list would not emit customContextMenuRequested, and PopupMenu5
    // (connected below) would never show.
    ListBox11->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(ListBox11, 1);
    Panel4 = makeControl<QWidget>(page(), "Panel4", tr("Batch"), QString());
    auto *panel = new QVBoxLayout(Panel4);

    // The location field.
    Label9 = makeControl<QLabel>(Panel4, "Label9", QString(), QString(), tr("Save Files to Location:"));
    panel->addWidget(Label9);
    auto *where = new QHBoxLayout;
    Edit4 = makeControl<QLineEdit>(Panel4, "Edit4", tr("Save files to location"),
                                   tr("Double Click to locate Folder or File Location"));
    Label9->setBuddy(Edit4);
    LocateBtn = makeControl<QPushButton>(Panel4, "LocateBtn", tr("Locate folder or file"),
                                         tr("Choose the folder or file name in a dialog"), "...");
    LocateBtn->setFixedWidth(40);
    where->addWidget(Edit4, 1);
    where->addWidget(LocateBtn);
    panel->addLayout(where);
    UseAlbumBtn = makeControl<QPushButton>(Panel4, "UseAlbumBtn", tr("Use Album..."),
                                           tr("List the pictures of a photo album to work through"), tr("Use Album..."));
    connect(UseAlbumBtn, &QPushButton::clicked, this, &BatchArea::UseAlbumBtnClick);
    panel->addWidget(UseAlbumBtn, 0, Qt::AlignLeft);

    // The modes and OK.
    RDBTMODE = new QGroupBox(" " + tr("Mode") + " ", Panel4);
    RDBTMODE->setObjectName("RDBTMODE");
    RDBTMODE->setAccessibleName(tr("Mode"));
    auto *modes = new QGridLayout(RDBTMODE);
    // The reference to a member pointer lets the loop below fill RDBTCOPY and the others in place;
    // QT_TR_NOOP only marks the texts for extraction, and tr() translates them when each button is
    // made.
    struct ModeButton {
        QRadioButton *&button;
        const char *name, *caption, *hint;
        void (BatchArea::*click)();
    };
    const ModeButton buttons[] = {
        {RDBTCOPY, "RDBTCOPY", QT_TR_NOOP("Copy"), QT_TR_NOOP("Copy the files into the folder"),
         &BatchArea::RDBTCOPYClick},
        {RDBTMOVE, "RDBTMOVE", QT_TR_NOOP("Move"), QT_TR_NOOP("Move the files into the folder"),
         &BatchArea::RDBTMOVEClick},
        {RDBTRENAME, "RDBTRENAME", QT_TR_NOOP("Rename"),
         QT_TR_NOOP("Copy the files under the name with a running number, then delete them"),
         &BatchArea::RDBTRENAMEClick},
        {RDBTSEND, "RDBTSEND", QT_TR_NOOP("Send"), QT_TR_NOOP("Attach the files to a new e-mail"),
         &BatchArea::RDBTSENDClick},
        {RDBTEDIT, "RDBTEDIT", QT_TR_NOOP("Edit"), QT_TR_NOOP("Write the files again with the quick adjustments"),
         &BatchArea::RDBTEDITClick},
        {RDBTHTML, "RDBTHTML", QT_TR_NOOP("HTML"), QT_TR_NOOP("Make linked HTML pages of thumbnails"),
         &BatchArea::RDBTHTMLClick},
        {RDBMERG, "RDBMERG", QT_TR_NOOP("Merge 12"), QT_TR_NOOP("Lay up to twelve pictures out on one sheet"),
         &BatchArea::RDBMERGClick},
        {RDBTCONVERT, "RDBTCONVERT", QT_TR_NOOP("Convert"),
         QT_TR_NOOP("Write the files again in the format chosen beside, into the folder"),
         &BatchArea::RDBTCONVERTClick},
    };
    // The grid has four columns: row = at / 4 and column = at % 4. The eight buttons fill rows 0
    // and 1, so RDBTHTML (at = 5) lands in row 1, column 1, and row 2 is left for CMBCONVERT and
    // OK.
    int at = 0;
    for (const ModeButton &b : buttons) {
        b.button = makeControl<QRadioButton>(RDBTMODE, b.name, QString(), tr(b.hint), tr(b.caption));
        modes->addWidget(b.button, at / 4, at % 4);
        // The checked state decides, however it changed (a click, the keyboard,
        // a screen reader's action), so the mode shown is the mode that runs.
        connect(b.button, &QRadioButton::toggled, this, [this, click = b.click](bool on) {
            // Checking one radio button unchecks the one before, which also emits toggled(false);
            // only the newly checked button runs its handler, so setMode runs once per change.
            if (on)
                (this->*click)();
        });
        ++at;
    }
    RDBTHTML->setAccessibleName(tr("HTML album")); // read as a word, not letter by letter
    // The format Convert writes: every format this build writes.
    CMBCONVERT = makeControl<QComboBox>(RDBTMODE, "CMBCONVERT", tr("Convert to format"),
                                        tr("The format Convert writes the files in"));
    // Each item shows a translated label and keeps the bare extension as its data; findData below
    // looks for that data.
    for (const QString &ext : orvane::batch::convertExtensions())
        CMBCONVERT->addItem(tr("%1 file", "a file format: JPG file").arg(ext), ext); // read as words, not letter by letter
    // findData returns -1 when JPG is not among the formats, and qMax turns that into the first
    // item.
    CMBCONVERT->setCurrentIndex(qMax(0, CMBCONVERT->findData("JPG")));
    modes->addWidget(CMBCONVERT, 2, 0, 1, 2);
    BTOKBtn = makeControl<QPushButton>(RDBTMODE, "BTOKBtn", tr("Run the process"), tr("Run the Process"), tr("OK"));
    modes->addWidget(BTOKBtn, 2, 3);
    panel->addWidget(RDBTMODE);

    BuildHtmlOptions(Panel4);
    panel->addWidget(Panel7);
    panel->addStretch();
    layout->addWidget(Panel4, 1);

    PopupMenu5 = new QMenu(page());
    PopupMenu5->setObjectName("PopupMenu5");
    MenuItem21 = PopupMenu5->addAction(tr("Delete"));
    MenuItem21->setObjectName("MenuItem21");
    MenuItem22 = PopupMenu5->addAction(tr("Delete All"));
    MenuItem22->setObjectName("MenuItem22");
    connect(MenuItem21, &QAction::triggered, this, &BatchArea::MenuItem21Click);
    connect(MenuItem22, &QAction::triggered, this, &BatchArea::MenuItem22Click);
    // customContextMenuRequested gives the point in viewport coordinates, so it is mapped from the
    // viewport, not from the list, before the menu pops up.
    connect(ListBox11, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu5->popup(ListBox11->viewport()->mapToGlobal(at)); });
    // Delete on the list does what the menu's Delete does; returning true stops the key from going
    // any further.
    EventHook::install(ListBox11, [this](QEvent *event) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            MenuItem21Click();
            return true;
        }
        return false;
    });

    // The quick adjustment controls are made with the mode group as their parent.
    BuildQuickAdjustments(RDBTMODE);

    // The progress of a run, in the status bar.
    BatchProgress = makeControl<QProgressBar>(nullptr, "BatchProgress", tr("Batch progress"),
                                              tr("Files done of the batch run"));
    BatchProgress->setFixedWidth(160);
    BatchCancelBtn = makeControl<QPushButton>(nullptr, "BatchCancelBtn", tr("Cancel the batch run"),
                                              tr("Stop after the files being written"), tr("Cancel"));
    W.addStatusWidget(BatchProgress);
    W.addStatusWidget(BatchCancelBtn);
    BatchProgress->hide();
    BatchCancelBtn->hide();
    connect(BatchCancelBtn, &QPushButton::clicked, this, &BatchArea::CancelRun);
    // The worker never touches widgets: while a run goes on, this timer reads its shared RunState
    // every 100 ms and shows what it finds.
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(100);
    connect(m_progressTimer, &QTimer::timeout, this, &BatchArea::showProgress);

    connect(ListBox11, &QListWidget::itemClicked, this, [this] { ListBox11Click(); });
    connect(ListBox11, &QListWidget::itemDoubleClicked, this, [this] { ListBox11DblClick(); });
    connect(BTOKBtn, &QPushButton::clicked, this, &BatchArea::BTOKBtnClick);
    connect(LocateBtn, &QPushButton::clicked, this, &BatchArea::Edit4DblClick);
    EventHook::install(Edit4, [this](QEvent *event) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Deferring the dialog to the event loop lets the double-click event finish first;
            // returning true keeps the field from handling the double-click itself.
            QTimer::singleShot(0, this, &BatchArea::Edit4DblClick);
            return true;
        }
        return false;
    });
    // Checking Copy fires its toggled handler, and with it setMode("C"). This comes after both
    // Build helpers, because setMode reads Panel6, Panel7 and the preview images.
    RDBTCOPY->setChecked(true);
    setMode("C");
}

void BatchArea::shown()
{
    // Each showing starts in Copy mode. If Copy was already checked, no toggled signal fires, so
    // setMode(DSTMODE) below still applies the mode's enabled and visible states.
    RDBTCOPY->setChecked(true);
    {
        // The use's default, without choosing the HTML mode.
        const QSignalBlocker quiet(RDUSE1);
        RDUSE1->setChecked(true);
    }
    setMode(DSTMODE);
}

void BatchArea::activated()
{
    // While this tab is active, Undo stays enabled and the caption names the current picture.
    W.setToolEnabled(TOrvane1::Tool::Undo, true);
    W.setCaption(W.CURRENT_PATH);
}

void BatchArea::closing()
{
    // Cancelling first makes the wait short; WaitForRun then pumps events until the finished
    // handler has cleared m_thread.
    if (m_thread)
        CancelRun();
    WaitForRun();
}

void BatchArea::open(const QStringList &files, int filterIndex)
{
    if (Running()) {
        // The run clears the list when it ends: files added now would go unseen.
        W.setStatus(tr("A batch run is going on: add the files when it has ended"));
        return;
    }
    // A file already in the list is not listed twice (the list stays after
    // an HTML album or a merge sheet, and the same files are often added
    // again): a run would otherwise work on it twice.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Paths are compared in absolute form. For example, with a.jpg listed and files [a.jpg, b.jpg,
    // b.jpg], only b.jpg is added, again ends at 2, and the plural message is shown.
    QSet<QString> listed;
    for (const QString &path : BatchFiles())
        listed.insert(QFileInfo(path).absoluteFilePath());
    int again = 0;
    for (const QString &path : files) {
        const QString key = QFileInfo(path).absoluteFilePath();
        if (listed.contains(key)) {
            ++again;
            continue;
        }
        listed.insert(key);
        AddBatchFile(path);
    }
    QApplication::restoreOverrideCursor();
    if (again > 0)
        W.setStatus(again == 1 ? tr("%n file was already in the list and listed once", nullptr, again)
                               : tr("%n files were already in the list and listed once", nullptr, again));
    // The first row is selected and previewed even when every file was already listed, so the
    // previews always match the selection after an open.
    if (ListBox11->count() > 0) {
        ListBox11->setCurrentRow(0);
        ListBox11Click();
        ResetQuickAdjustments();
        // The filter index of the open dialog is kept in the window for later dialogs.
        W.HLDFILTER_INDEX = filterIndex;
        LayoutBatchPanel();
    }
}

void BatchArea::save()
{
    // The dialog as last prepared; the Batch tab has nothing to write.
    W.runSaveDialog();
}

// The new size is not used: the layout is taken again from Panel4's current size.
void BatchArea::relayout(int) { LayoutBatchPanel(); }

void BatchArea::LayoutBatchPanel()
{
    // Widths and heights follow Panel4; they are upper bounds, so that the
    // panel's layout never keeps the window from shrinking.
    const orvane::BatchPanelSizes s = orvane::BatchPanelLayout(Panel4->width(), Panel4->height());
    Panel6->setMaximumWidth(s.adjustmentsMaxWidth);
    for (QWidget *w : QuickAdjustmentRows)
        w->setMaximumWidth(s.sliderMaxWidth);
    Image5->setMaximumSize(s.previewMaxWidth, s.previewMaxHeight);
}

// ---------------------------------------------------------------- Batch list

void BatchArea::AddBatchFile(const QString &path)
{
    // The item's path sits in Qt::UserRole; BatchFiles, the clicks and every run read it back from
    // there, so the label widget is only for show.
    auto *item = new QListWidgetItem(ListBox11);
    item->setData(Qt::UserRole, path);
    item->setData(Qt::AccessibleTextRole, path);
    // The width follows the window, minus 20 for the frame, and is never less than 100 pixels.
    item->setSizeHint(QSize(qMax(100, W.width() - 20), kBatchItemHeight));
    // A picture that does not decode keeps its item (and its path) without
    // picture and label.
    const orvane::codec::DecodeResult shown =
        orvane::codec::decodeThumbnail(path, QSize(2 * kBatchItemHeight, 2 * kBatchItemHeight));
    if (!shown.ok())
        return;
    auto *cell = new QWidget;
    cell->setObjectName("BatchItem");
    cell->setFixedHeight(kBatchItemHeight);
    auto *picture = new TImage(cell);
    picture->setObjectName("BatchImage");
    picture->setAccessibleName(path);
    // The picture spans x 15 to 79 and the label starts at x 85, leaving a gap of 6 pixels between
    // them.
    picture->setGeometry(15, 2, 64, kBatchItemHeight - 4);
    picture->setWrapMode(TImage::WrapMode::Fit);
    picture->setBitmap(shown.image);
    auto *label = new QLabel(path, cell);
    label->setObjectName("BatchLabel");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(85, 5, qMax(40, W.width() - 85), kBatchItemHeight);
    // The picture takes clicks like the rest of the item.
    connect(picture, &TImage::clicked, ListBox11, [this, item] {
        ListBox11->setCurrentItem(item);
        ListBox11Click();
    });
    connect(picture, &TImage::doubleClicked, ListBox11, [this, item] {
        ListBox11->setCurrentItem(item);
        ListBox11DblClick();
    });
    // The list takes ownership of the cell and deletes it together with its item.
    ListBox11->setItemWidget(item, cell);
}

// The paths come in list order, which is the order a run works through; Merge takes only the first
// kMergeSheetPictures of them.
QStringList BatchArea::BatchFiles() const
{
    QStringList files;
    for (int k = 0; k < ListBox11->count(); ++k)
        files << ListBox11->item(k)->data(Qt::UserRole).toString();
    return files;
}

void BatchArea::ListBox11Click()
{
    QListWidgetItem *item = ListBox11->currentItem();
    if (!item)
        return;
    // The whole picture file is loaded, not the thumbnail, and shown in both previews.
    const QImage picture = orvane::LoadPictureFile(item->data(Qt::UserRole).toString());
    Image5->setBitmap(picture);
    Image10->setBitmap(picture);
}

void BatchArea::ListBox11DblClick()
{
    QListWidgetItem *item = ListBox11->currentItem();
    if (ListBox11->count() == 0 || !item)
        return;
    // Unsaved edits are offered for saving before CURRENT_PATH is replaced. The old path is kept
    // in HLDPATH and handed to the editor only when it names an existing file; then the Edit tab
    // is shown.
    M.doors.editor->offerToSaveEdits();
    W.HLDPATH = W.CURRENT_PATH;
    W.CURRENT_PATH = item->data(Qt::UserRole).toString();
    const QImage picture = orvane::LoadPictureFile(W.CURRENT_PATH);
    if (!W.HLDPATH.isEmpty() && QFileInfo(W.HLDPATH).isFile())
        M.doors.editor->setPreviousPictureFile(W.HLDPATH);
    M.doors.editor->openPicture(picture);
    W.setActiveTab(orvane::MainTab::Edit);
}

void BatchArea::MenuItem21Click()
{
    // Like open(), the list is not changed while a run goes on.
    if (Running() || ListBox11->count() == 0)
        return;
    const int row = ListBox11->currentRow();
    if (row < 0)
        return;
    // takeItem removes the row and returns its item; deleting the item also frees the widget set
    // on it.
    delete ListBox11->takeItem(row);
}

void BatchArea::MenuItem22Click()
{
    if (Running() || ListBox11->count() == 0)
        return;
    ListBox11->clear();
}

// ---------------------------------------------------------------- modes

void BatchArea::setMode(const QString &mode)
{
    // Mode codes, from the click handlers: C Copy, M Move, R Rename, S Send, E Edit, H HTML, V
    // Merge, F Convert. Send needs no location, so only Send disables the field and the locate
    // button.
    DSTMODE = mode;
    Edit4->setEnabled(mode != "S");
    LocateBtn->setEnabled(mode != "S");
    // The quick adjustments are applied by Copy, Move, Rename and Edit, so
    // they show in each of those modes.
    Panel6->setVisible(mode == "C" || mode == "M" || mode == "R" || mode == "E" || mode == "F");
    CMBCONVERT->setEnabled(mode == "F");
    Panel7->setVisible(mode == "H");
    // Edit and Merge copy the main preview into Image10.
    if (mode == "E" || mode == "V")
        Image10->setBitmap(Image5->Bitmap());
    if (mode == "H")
        Edit7->setFocus();
}

void BatchArea::RDBTCOPYClick() { setMode("C"); }
void BatchArea::RDBTMOVEClick() { setMode("M"); }
void BatchArea::RDBTRENAMEClick() { setMode("R"); }
void BatchArea::RDBTSENDClick() { setMode("S"); }
void BatchArea::RDBTEDITClick() { setMode("E"); }
// When called with the HTML button unchecked, this checks it; the toggled handler then calls this
// again with the button checked, and that second call sets mode H.
void BatchArea::RDBTHTMLClick()
{
    // Choosing a use also chooses the HTML mode: its button shows it.
    if (!RDBTHTML->isChecked()) {
        RDBTHTML->setChecked(true); // which comes back here
        return;
    }
    setMode("H");
}
void BatchArea::RDBMERGClick() { setMode("V"); }
void BatchArea::RDBTCONVERTClick() { setMode("F"); }

// Title, filter and default name depend on the mode (a.htm for HTML, a for the others). The folder
// is everything before the last FILE_DELIM2, or empty when there is none. Copy, Move, Edit and
// Convert keep the folder, while Rename, HTML and Merge keep the full name.
void BatchArea::Edit4DblClick()
{
    if (!Edit4->isEnabled())
        return;
    const QString mode = DSTMODE;
    W.SaveDialog1.title = tr("Select Folder to Move or Copy Files To, Enter Name for Rename");
    if (mode == "H") {
        W.WKFILTER = tr("Html Page") + "|*.htm;*.html";
        W.SaveDialog1.fileName = "a.htm";
    } else {
        W.WKFILTER = orvane::PictureDialogFilter();
        W.SaveDialog1.fileName = "a";
    }
    W.SaveDialog1.filter = W.WKFILTER;
    const orvane::FileDialogResult chosen = W.runSaveDialog();
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QString name = QDir::toNativeSeparators(chosen.files.first());
    const int cut = name.lastIndexOf(W.FILE_DELIM2);
    const QString folder = cut >= 0 ? name.left(cut) : QString();
    W.COPYMOVETO_FOLDER = folder;
    if (mode == "C" || mode == "M" || mode == "E" || mode == "F")
        Edit4->setText(folder);
    else
        Edit4->setText(name);
    // An empty page title takes the file's base name; for example, album.htm gives album.
    if (mode == "H" && Edit7->text().trimmed().isEmpty())
        Edit7->setText(QFileInfo(name).completeBaseName());
}

// ---------------------------------------------------------------- the run

void BatchArea::failCheck(const QString &text, QWidget *focus)
{
    // The message goes through the window's message box. The field is focused only when the box
    // was not cancelled and a field was given.
    W.MESSAGEWIN_MSG = text;
    W.ShowMessageWin();
    if (!W.CANCEL_FLG && focus)
        focus->setFocus();
}

bool BatchArea::CheckBatch()
{
    if (ListBox11->count() == 0) {
        failCheck(tr("You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to "
                     "select Multiple Files."),
                  ListBox11);
        return false;
    }
    // Send and Edit need no location, so only the list is checked for them.
    if (DSTMODE == "S" || DSTMODE == "E")
        return true;
    const QString location = Edit4->text().trimmed();
    if (location.isEmpty()) {
        failCheck(tr("Double Click the field below to locate the folder to copy, move or rename the files."), Edit4);
        return false;
    }
    if (DSTMODE == "R") {
        const int cut = location.lastIndexOf(W.FILE_DELIM2);
        // Rename needs a name after the last FILE_DELIM2. A location with no delimiter, or one
        // that ends in the delimiter (only a folder), is refused.
        if (cut < 0 || cut == location.size() - 1) {
            failCheck(tr("You must Enter a Name with path to copy to give the files to be renamed."), Edit4);
            return false;
        }
    }
    return true;
}

void BatchArea::BTOKBtnClick()
{
    // Nothing starts while a run is going on or when the checks fail; each mode code goes to its
    // routine below.
    if (Running() || !CheckBatch())
        return;
    const QString mode = DSTMODE;
    if (mode == "C")
        CopyBatchFiles(FileMode::Copy);
    else if (mode == "M")
        CopyBatchFiles(FileMode::Move);
    else if (mode == "R")
        RenameBatchFiles();
    else if (mode == "E")
        CopyBatchFiles(FileMode::Edit);
    else if (mode == "F")
        CopyBatchFiles(FileMode::Convert);
    else if (mode == "S")
        SendPictures();
    else if (mode == "H")
        WriteHtmlAlbum();
    else if (mode == "V")
        ComposeMergeSheet();
}

orvane::batch::Adjustments BatchArea::CheckedAdjustments() const
{
    orvane::batch::Adjustments a;
    a.brightness = CHKBRIGHT->isChecked();
    a.brightnessValue = TrackBar6->Value();
    a.contrast = CHKCONTRAST->isChecked();
    a.contrastValue = TrackBar7->Value();
    a.hue = CHKHUE->isChecked();
    a.hueValue = TrackBar8->Value();
    a.blur = CHKBLUR->isChecked();
    a.blurValue = TrackBar9->Value();
    return a;
}

// Sending runs on the GUI thread with no worker: it attaches each file in list order, switches to
// the mail tab, then empties the list.
void BatchArea::SendPictures()
{
    for (const QString &file : BatchFiles())
        M.doors.mail->attachFile(file);
    W.setActiveTab(orvane::MainTab::CloudEMail);
    ListBox11->clear();
}

void BatchArea::ComposeMergeSheet()
{
    QString location = Edit4->text().trimmed();
    // A name without a suffix gets .jpg; for example, sheet becomes sheet.jpg, and the field shows
    // the new name. A name without FILE_DELIM2 is placed in ROOTPATH.
    if (QFileInfo(location).suffix().isEmpty()) {
        location += ".jpg";
        Edit4->setText(location);
    }
    if (!location.contains(W.FILE_DELIM2))
        location = W.ROOTPATH + W.FILE_DELIM + location;
    // When the format cannot be written, the sheet is still composed and shown but not saved, and
    // the replace check is skipped.
    const bool writable = orvane::batch::mergeSheetWritable(location);
    if (writable && !MergeSheetMayReplace(location))
        return;
    const QStringList files = BatchFiles().mid(0, orvane::batch::kMergeSheetPictures);
    // The results are shared pointers, so they live on after the worker's lambda ends and the
    // finished handler reads them on the GUI thread.
    auto sheet = std::make_shared<QImage>();
    auto unreadable = std::make_shared<QStringList>();
    auto offSheet = std::make_shared<QStringList>();
    auto writeError = std::make_shared<QString>();
    auto written = std::make_shared<bool>(false);
    startRun(
        int(files.size()),
        [files, sheet, unreadable, offSheet, writeError, written, writable, location](RunState &run) {
            *sheet = orvane::batch::composeMergeSheetFromFiles(files, unreadable.get(), &run.cancel, offSheet.get());
            // done is set to the total once composing returns, so the bar fills in one step.
            run.done = int(files.size());
            if (!run.cancel && writable)
                *written = orvane::codec::encodeFile(*sheet, location, writeError.get());
        },
        [this, sheet, unreadable, offSheet, writeError, written, writable, location, files] {
            // m_run still holds this run here, since a new run cannot start before its finished
            // handler has run.
            if (m_run && m_run->cancel) {
                W.setStatus(tr("Cancelled: the merge sheet was not made"));
                return;
            }
            Image5->setBitmap(*sheet);
            // The count excludes the left-out pictures: for example, 12 listed, 1 unreadable and 2
            // off the sheet make "9 pictures".
            QString text = tr("Merge sheet of %1")
                               .arg(countText(int(files.size() - unreadable->size() - offSheet->size()),
                                              QT_TR_N_NOOP("%n picture"), QT_TR_N_NOOP("%n pictures")));
            if (!unreadable->isEmpty())
                text += "; " + tr("left out (cannot be read): %1").arg(QDir::toNativeSeparators(unreadable->join(", ")));
            if (!offSheet->isEmpty())
                text += "; " + tr("not wholly on the sheet (too large for the room left): %1")
                                   .arg(QDir::toNativeSeparators(offSheet->join(", ")));
            if (!writable) {
                W.setStatus(text + "; " + tr("shown only (%1 is not a sheet format)").arg(QFileInfo(location).suffix()));
                return;
            }
            if (!*written) {
                W.setStatus(text + "; " + tr("not saved"));
                orvane::services().dialogs->error(QDir::toNativeSeparators(location) + ": " + *writeError);
                return;
            }
            W.setStatus(tr("%1 saved as %2").arg(text, QDir::toNativeSeparators(location)));
        });
}

// Returns true when the target does not exist or the user agrees to replace it. A folder is
// refused, and so is any listed picture; canonical paths catch the same file under another
// spelling.
bool BatchArea::MergeSheetMayReplace(const QString &location)
{
    const QFileInfo target(location);
    if (!target.exists())
        return true;
    const QString where = QDir::toNativeSeparators(location);
    if (target.isDir()) {
        orvane::services().dialogs->warning(tr("Merge 12"),
                                            tr("%1 is a folder. Enter a file name for the merge sheet.").arg(where));
        W.setStatus(tr("The merge sheet was not made: %1 is a folder").arg(where));
        Edit4->setFocus();
        return false;
    }
    // The sheet is drawn from the listed pictures: it never takes the place of one.
    const QString canonical = target.canonicalFilePath();
    for (const QString &file : BatchFiles()) {
        if (QFileInfo(file).canonicalFilePath() == canonical) {
            orvane::services().dialogs->warning(
                tr("Merge 12"), tr("%1 is one of the listed pictures. Enter another name for the merge sheet.").arg(where));
            W.setStatus(tr("The merge sheet was not made: %1 is a listed picture").arg(where));
            Edit4->setFocus();
            return false;
        }
    }
    if (!orvane::services().dialogs->yesNo(tr("Merge 12"), tr("%1 already exists. Do you want to replace it?").arg(where))) {
        W.setStatus(tr("The merge sheet was not made: %1 was kept").arg(where));
        Edit4->setFocus();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- worker runs

void BatchArea::startRun(int total, std::function<void(RunState &)> work, std::function<void()> finished)
{
    // Each run gets a new RunState. The worker holds its own shared pointer to it, so the state
    // lives as long as either side needs it.
    m_run = std::make_shared<RunState>();
    m_run->total = total;
    std::shared_ptr<RunState> run = m_run;
    // The range is at least 0 to 1, because a 0 to 0 range would turn the bar into a busy
    // indicator when total is zero.
    BatchProgress->setRange(0, qMax(1, total));
    BatchProgress->setValue(0);
    BatchProgress->show();
    BatchCancelBtn->setEnabled(true);
    BatchCancelBtn->show();
    // The OK button, the modes, the list and the HTML options are disabled, so the files and the
    // mode cannot change under a running worker.
    BTOKBtn->setEnabled(false);
    RDBTMODE->setEnabled(false);
    ListBox11->setEnabled(false);
    Panel7->setEnabled(false);
    m_thread = QThread::create([run, work = std::move(work)] { work(*run); });
    // With this as the context, the handler runs on the GUI thread after the worker ends. It stops
    // the timer and shows the last progress and status line, then frees the thread, restores the
    // controls and only then calls finished.
    connect(m_thread, &QThread::finished, this, [this, finished = std::move(finished)] {
        m_progressTimer->stop();
        showProgress();
        delete m_thread;
        m_thread = nullptr;
        BatchProgress->hide();
        BatchCancelBtn->hide();
        BTOKBtn->setEnabled(true);
        RDBTMODE->setEnabled(true);
        ListBox11->setEnabled(true);
        Panel7->setEnabled(true);
        finished();
    });
    // The timer starts before the thread, so the first poll can catch even a short run.
    m_progressTimer->start();
    m_thread->start();
}

void BatchArea::showProgress()
{
    if (!m_run)
        return;
    // done is atomic and read without a lock; the line is a QString that the worker writes, so it
    // is copied under the run's mutex.
    BatchProgress->setValue(m_run->done.load());
    QString line;
    {
        const QMutexLocker locked(&m_run->lock);
        line = m_run->line;
    }
    if (!line.isEmpty())
        W.setStatus(line);
}

// Cancelling only sets the flag, and the worker decides when to stop. The button is disabled so
// the cancel cannot be asked twice, and the status says that files in progress still finish.
void BatchArea::CancelRun()
{
    if (!m_run || !m_thread)
        return;
    m_run->cancel = true;
    BatchCancelBtn->setEnabled(false);
    W.setStatus(tr("Cancelling: the files being written are finished first"));
}

// The finished handler reaches this thread through the event loop, so events are processed in 20
// ms slices until it has cleared m_thread.
void BatchArea::WaitForRun()
{
    while (m_thread)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Printing is handed to the print prompt with the window and the models.
void BatchArea::print() { TPrntPrmpt1::PrintBtnClick(W, M); }
