/*
 * Runs the print window, which has three tabs: the current picture placed on a paper preview, a
 * list of one album's pictures, or a list of one slide show's pictures and music. prepareJob turns
 * the chosen tab into a PrintJob closure that holds its own copies of the data it prints. Preview
 * runs that closure on the UI thread. start runs it on a pool thread through QtConcurrent, sends
 * progress back by queued calls, and ends in finished through m_watcher. The running job reads
 * m_cancel through its JobContext, and m_running blocks a second start. PrintBtnClick keeps one
 * such window as a direct child of the main window.
 */
#include "print/TPrntPrmpt1.h"

#include "core/Errors.h"
#include "core/PictureFiles.h"
#include "core/Services.h"
#include "core/TOrvane1.h"
#include "models/Models.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "engines/codec/Codec.h"
#include "engines/albums/OrganizerStore.h"
#include "engines/shows/SlideShowStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QPointer>
#include <QShowEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using namespace orvane::print;

namespace {

// The paper panel sits at (12, 4) and is 317 high. build sizes the tab page and the window from
// this height: 317 + 150 for the page and 317 + 290 for the window.
constexpr int kPanelX = 12, kPanelY = 4, kPanelHeight = 317;
// This is the picture's first box on the paper, placed at (9, 26). FormResize can later shrink its
// width to the layout's previewWidth but never widens it.
constexpr int kPreviewWidth = 249, kPreviewHeight = 265;
constexpr int kGroupBoxWidth = 100;
// This is both the window's minimum width and the narrowest width FormResize lays out: 400 - 2 *
// 12 = 376.
constexpr int kDesignWidth = 400;
// Listed pictures are read no larger than this for their thumbnails (about
// 300 dpi over the printed square), whatever the printer's resolution.
constexpr int kThumbnailLimit = 600;

// With a buddy, the label's mnemonic moves focus to that control. The control also gets the label
// text as its accessible name, minus colons and outer spaces, so "Enter Picture Title:" becomes
// "Enter Picture Title".
QLabel *addLabel(QWidget *parent, const QString &text, QWidget *buddy = nullptr)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (buddy) {
        l->setBuddy(buddy);
        buddy->setAccessibleName(QString(text).remove(QLatin1Char(':')).trimmed());
    }
    return l;
}

// A stored time stamp ("20240305090702") in its readable form; other texts as they are.
QString readableStamp(const QString &stamp)
{
    // The pattern is static, so it is compiled once. Only a text of exactly fourteen digits is
    // formatted; shorter stamps or empty texts come back unchanged.
    static const QRegularExpression digits(QStringLiteral("^\\d{14}$"));
    return digits.match(stamp).hasMatch() ? orvane::organizer::FormatUpdateStamp(stamp) : stamp;
}

} // namespace

// ---------------------------------------------------------------- creation

TPrntPrmpt1::TPrntPrmpt1(TOrvane1 &main, orvane::models::Models &models)
    : QDialog(&main, Qt::Window), W(main), M(models)
{
    setObjectName("PrntPrmpt1");
    setWindowTitle(tr("Print Pictures, Favorites, and Slide Show Selections"));
    setAccessibleName(windowTitle());
    // The printer is owned here and shared by the preview and by every background job, which
    // receive only a raw pointer to it.
    Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    build();
    // This is connected before any job can start. The watcher signals on the UI thread, so
    // finished can touch the widgets directly.
    connect(&m_watcher, &QFutureWatcher<JobResult>::finished, this, &TPrntPrmpt1::finished);
    // FormCreate places the window over the main window and raises PRNTPRMPT_FLG, which the
    // destructor lowers again.
    FormCreate();
}

TPrntPrmpt1::~TPrntPrmpt1()
{
    // A job still running uses the printer: stop it and wait for its end.
    m_cancel = true;
    // The job reaches m_cancel and the printer through pointers into this object, so both must
    // outlive the job.
    m_watcher.waitForFinished();
    PRNTPRMPT_FLG = false;
}

void TPrntPrmpt1::FormCreate()
{
    move(W.pos());
    PRNTPRMPT_FLG = true;
}

void TPrntPrmpt1::PrintBtnClick(TOrvane1 &main, orvane::models::Models &models, Page page)
{
    // Owned by the main window, closed with it: its child once made.
    auto *w = main.findChild<TPrntPrmpt1 *>(QString(), Qt::FindDirectChildrenOnly);
    // A new window takes the main window as its QObject parent, which is why findChild finds it on
    // later calls.
    if (!w)
        w = new TPrntPrmpt1(main, models);
    // show() on a window that is already visible sends no show event, so FormShow is called
    // directly to reread the lists and the picture.
    if (w->isVisible())
        w->FormShow(); // asked again while open: lists and picture are read again
    else
        w->show();
    w->raise();
    w->activateWindow();
    // The page the area asked for (its print hook); AsItWas leaves the tab.
    const auto tab = w->m_pageTabs.find(page);
    if (tab != w->m_pageTabs.end())
        w->TabControl1->setCurrentWidget(tab->second);
}

void TPrntPrmpt1::build()
{
    auto *layout = new QVBoxLayout(this);
    TabControl1 = makeControl<QTabWidget>(this, "TabControl1", tr("What to print"), {});
    layout->addWidget(TabControl1);

    // ---- Pictures: the paper with the picture, sliders, title and description.
    TabItem1 = addTabPage(TabControl1, "TabItem1", tr("Pictures"));
    // Widgets on this page are placed by hand in FormResize, not by a layout. The picture's
    // rectangle inside Panel1 and the panel's size become the print placement in PrintPicture.
    Panel1 = makeControl<QFrame>(TabItem1, "Panel1", tr("Paper"), tr("The printed page"));
    Panel1->setAccessibleDescription(tr("The whole printable page; the picture on it shows where it prints"));
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setAutoFillBackground(true);
    // The paper is white in every style, as paper is.
    Panel1->setStyleSheet("QFrame#Panel1 { background: white; border: 1px solid #606060; }"
                          "QLabel { color: black; background: transparent; }");
    Image1 = makeControl<TImage>(Panel1, "Image1", tr("Picture on the paper"), tr("Photo Postion on Paper"));
    // The bitmap is stretched to whatever rectangle the sliders give, so a size change here also
    // changes the proportions.
    Image1->setWrapMode(TImage::WrapMode::Stretch);
    Image1->setGeometry(9, 26, kPreviewWidth, kPreviewHeight);
    Label7 = makeControl<QLabel>(Panel1, "Label7", {}, {});
    Label9 = makeControl<QLabel>(Panel1, "Label9", {}, {});
    // These are the title (Label7) and the description (Label9) drawn on the paper, at 80% of the
    // normal font.
    for (QLabel *l : {Label7, Label9}) {
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.8);
        l->setFont(f);
    }
    HScrollBar = makeControl<QScrollBar>(TabItem1, "HScrollBar", tr("Horizontal size or place"),
                                         tr("Select Photo Size or Position on Paper to Move or Enlarge"),
                                         Qt::Horizontal);
    VScrollBar = makeControl<QScrollBar>(TabItem1, "VScrollBar", tr("Vertical size or place"),
                                         tr("Select Photo Size or Position on Paper to Move or Enlarge"), Qt::Vertical);
    for (QScrollBar *s : {HScrollBar, VScrollBar}) {
        s->setRange(0, 100);
        s->setPageStep(10);
    }
    // These starting values are set before the valueChanged connections at the end of build, so
    // neither slider handler runs for them.
    HScrollBar->setValue(96);
    VScrollBar->setValue(90);
    GroupBox1 = makeControl<QGroupBox>(TabItem1, "GroupBox1", tr("Select", "what the sliders change"),
                                       tr("Select Photo Size or Position on Paper to Move or Enlarge"));
    GroupBox1->setTitle(tr(" Select ", "what the sliders change"));
    auto *gl = new QVBoxLayout(GroupBox1);
    RDSIZE = makeControl<QRadioButton>(GroupBox1, "RDSIZE", tr("Size", "of the printed picture"), tr("The sliders change the picture's size"));
    RDSIZE->setText(tr("Size", "of the printed picture"));
    // Size is the default mode, and FormShow restores it at every showing.
    RDSIZE->setChecked(true);
    RDPOS = makeControl<QRadioButton>(GroupBox1, "RDPOS", tr("Place", "of the printed picture"), tr("The sliders move the picture on the paper"));
    RDPOS->setText(tr("Place", "of the printed picture"));
    gl->addWidget(RDSIZE);
    gl->addWidget(RDPOS);
    Edit1 = makeControl<QLineEdit>(TabItem1, "Edit1", tr("Enter Picture Title"), tr("Printed above the picture"));
    Edit2 = makeControl<QLineEdit>(TabItem1, "Edit2", tr("Enter Picture Description"), tr("Printed below the picture"));
    // The two labels are not members. Their object names let FormResize find them with findChild,
    // which returns null if a name differs.
    auto *titleLabel = addLabel(TabItem1, tr("Enter Picture Title:"), Edit1);
    titleLabel->setObjectName("TitleLabel");
    auto *descriptionLabel = addLabel(TabItem1, tr("Enter Picture Description:"), Edit2);
    descriptionLabel->setObjectName("DescriptionLabel");

    // ---- Favorites: the album to list.
    TabItem2 = addTabPage(TabControl1, "TabItem2", tr("Favorites"));
    {
        auto *v = new QVBoxLayout(TabItem2);
        CMBALBUMS = makeControl<QComboBox>(TabItem2, "CMBALBUMS", {}, tr("The photo album whose pictures are listed"));
        v->addWidget(addLabel(TabItem2, tr("Select Photo Album:"), CMBALBUMS));
        v->addWidget(CMBALBUMS);
        v->addWidget(addLabel(TabItem2, tr("Click OK to Print a List of Favorite Pictures")));
        v->addStretch();
    }
    // ---- Slide Show Selections: the show to list.
    TabItem3 = addTabPage(TabControl1, "TabItem3", tr("Slide Show Selections"));
    // PrintBtnClick uses this map to turn the caller's Page into a tab.
    m_pageTabs = {{Page::Pictures, TabItem1}, {Page::Favorites, TabItem2}, {Page::SlideShows, TabItem3}};
    {
        auto *v = new QVBoxLayout(TabItem3);
        CMBSLS = makeControl<QComboBox>(TabItem3, "CMBSLS", {}, tr("The slide show whose pictures and music are listed"));
        v->addWidget(addLabel(TabItem3, tr("Select Slide Show of List to Print:"), CMBSLS));
        v->addWidget(CMBSLS);
        v->addWidget(addLabel(TabItem3, tr("Click OK to Print a List of Pictures and Music for Slide Shows")));
        Label2 = addLabel(TabItem3, tr("Double Click Field above to locate Slide Show to Print."));
        Label2->setObjectName("Label2");
        v->addWidget(Label2);
        v->addStretch();
    }

    // ---- Progress and buttons.
    auto *status = new QHBoxLayout;
    StatusLabel = makeControl<QLabel>(this, "StatusLabel", {}, {});
    StatusLabel->setWordWrap(true);
    PrintProgress = makeControl<QProgressBar>(this, "PrintProgress", tr("Printing"), tr("How much of the job is printed"));
    PrintProgress->setRange(0, 100);
    PrintProgress->setValue(0);
    // The progress bar stays hidden until setBusy(true) shows it for a running job.
    PrintProgress->hide();
    status->addWidget(StatusLabel, 1);
    status->addWidget(PrintProgress);
    layout->addLayout(status);
    auto *buttons = new QHBoxLayout;
    OKBtn = makeControl<QPushButton>(this, "OKBtn", tr("OK"), tr("Print Photo"), tr("OK"));
    CancelBtn = makeControl<QPushButton>(this, "CancelBtn", tr("Cancel"), tr("Close Photo Print Window"), tr("Cancel"));
    HelpBtn = makeControl<QPushButton>(this, "HelpBtn", tr("Help"), tr("Help with Printing Photos"), tr("Help"));
    PreviewBtn = makeControl<QPushButton>(this, "PreviewBtn", tr("Preview"), tr("Show the pages as they will print"),
                                          tr("Preview"));
    // Making OK the default lets Enter in either edit box start printing.
    OKBtn->setDefault(true);
    buttons->addWidget(PreviewBtn);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    layout->addLayout(buttons);

    TabItem1->setMinimumHeight(kPanelHeight + 150);
    resize(kDesignWidth, kPanelHeight + 290);
    setMinimumWidth(kDesignWidth);

    // The page's width drives the layout, so a resize of the tab page alone reruns FormResize.
    // Returning false lets the event continue to the page.
    EventHook::install(TabItem1, [this](QEvent *event) {
        if (event->type() == QEvent::Resize)
            FormResize();
        return false;
    });
    connect(Edit1, &QLineEdit::textChanged, this, &TPrntPrmpt1::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TPrntPrmpt1::Edit2Change);
    connect(RDSIZE, &QRadioButton::clicked, this, &TPrntPrmpt1::RDSIZEClick);
    connect(RDPOS, &QRadioButton::clicked, this, &TPrntPrmpt1::RDPOSClick);
    connect(HScrollBar, &QScrollBar::valueChanged, this, &TPrntPrmpt1::HScrollBarChange);
    connect(VScrollBar, &QScrollBar::valueChanged, this, &TPrntPrmpt1::VScrollBarChange);
    connect(OKBtn, &QPushButton::clicked, this, &TPrntPrmpt1::OKBtnClick);
    connect(PreviewBtn, &QPushButton::clicked, this, &TPrntPrmpt1::PreviewBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPrntPrmpt1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TPrntPrmpt1::HelpBtnClick);
}

// ---------------------------------------------------------------- showing

void TPrntPrmpt1::showEvent(QShowEvent *event)
{
    // Shows sent by the window system, such as restoring from minimized, do not reload the lists
    // or the picture. Only program calls to show() do.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TPrntPrmpt1::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // FormResize returns early while Panel1 is still null, so a resize before build has finished
    // does nothing.
    FormResize();
}

void TPrntPrmpt1::FormShow()
{
    // A non-numeric setting gives toInt() = 0, which is raised to 1.
    MULTPLYFONT = std::max(1, W.MULTPLYFONT.toInt());
    // The layout runs first so the slider lengths read next are current. Those lengths are the
    // pixel basis for the slider handlers; a stored 0 makes the handlers use the live length.
    FormResize();
    WKHEIGHT = VScrollBar->height();
    WKWIDTH = HScrollBar->width();
    RDSIZE_FLG = true;
    RDPOS_FLG = false;
    RDSIZE->setChecked(true);

    // Both lists are refilled at every showing, so albums and shows made since the last showing
    // appear.
    CMBALBUMS->clear();
    CMBALBUMS->addItems(M.albums.albumNames());
    CMBSLS->clear();
    CMBSLS->addItems(M.shows.showNames());

    // The picture as stored on disk, not the edited working picture.
    m_pictureError.clear();
    Image1->clearBitmap();
    // An empty path and a failed load both leave the preview empty with a message. PrintPicture
    // later shows that message instead of printing.
    if (W.CURRENT_PATH.trimmed().isEmpty()) {
        m_pictureError = tr("There is no picture to print: open a picture in the editor first.");
    } else {
        try {
            Image1->setBitmap(orvane::LoadPictureFile(W.CURRENT_PATH));
        } catch (const orvane::Error &e) {
            m_pictureError = QString::fromUtf8(e.what());
        }
    }
    StatusLabel->setText(m_pictureError);
    // The fit depends on the loaded bitmap's size, so it must come after the load.
    FitPreview();

    Edit1->setText(tr("Picture of %1").arg(W.statusText()));
    Edit2->setText(tr("%1 Description").arg(W.statusText()));
    // setText sends textChanged only when the text differs, so the paper labels are refreshed
    // explicitly in case the text was already the same.
    Edit1Change();
    Edit2Change();
}

void TPrntPrmpt1::FitPreview()
{
    // HScrollBarChange returns at once while SKIP_FLG is set.
    SKIP_FLG = true;
    const QRect r = fitPreview(Image1->size(), Image1->Bitmap().size(), Panel1->size());
    Image1->setGeometry(r);
    placeLabels();
    SKIP_FLG = false;
}

void TPrntPrmpt1::FormResize()
{
    if (!Panel1)
        return;
    // The rules are written for the window's width with the page at its left
    // edge; the page here sits inside the tab control's frame.
    const int pageWidth = TabItem1->width() > 100 ? TabItem1->width() + kPanelX : width();
    const WindowLayout l = windowLayout(std::max(pageWidth, kDesignWidth - 2 * kPanelX), kGroupBoxWidth);
    Panel1->setGeometry(kPanelX, kPanelY, l.panelWidth, kPanelHeight);
    Image1->resize(std::min(Image1->width(), l.previewWidth), Image1->height());
    VScrollBar->setGeometry(l.vScrollX, kPanelY, 17, kPanelHeight);
    HScrollBar->setGeometry(kPanelX, kPanelY + kPanelHeight + 4, l.hScrollWidth, 17);
    // For example, below = 4 + 317 + 30 = 351. The title label goes at 351, its edit at 371, the
    // description label at 403 and its edit at 423.
    const int below = kPanelY + kPanelHeight + 30;
    auto *titleLabel = TabItem1->findChild<QLabel *>("TitleLabel");
    auto *descriptionLabel = TabItem1->findChild<QLabel *>("DescriptionLabel");
    titleLabel->setGeometry(kPanelX, below, l.editWidth, 20);
    Edit1->setGeometry(kPanelX, below + 20, l.editWidth, 26);
    descriptionLabel->setGeometry(kPanelX, below + 52, l.editWidth, 20);
    Edit2->setGeometry(kPanelX, below + 72, l.editWidth, 26);
    GroupBox1->setGeometry(l.groupBoxX, below, kGroupBoxWidth, 98);
    for (QComboBox *c : {CMBALBUMS, CMBSLS})
        c->setMaximumWidth(std::max(l.comboWidth, 200));
    placeLabels();
}

void TPrntPrmpt1::placeLabels()
{
    // The title just above the picture, the description just below it, on the paper.
    const QRect r = Image1->geometry();
    // Both labels use Label7's height and are at least 60 wide. For example, a picture at y 10
    // with h 15 puts the title at y 0, not -5. The description is likewise held so it ends inside
    // the panel.
    const int h = Label7->sizeHint().height();
    Label7->setGeometry(r.x(), std::max(0, r.y() - h), std::max(r.width(), 60), h);
    Label9->setGeometry(r.x(), std::min(Panel1->height() - h, r.bottom() + 1), std::max(r.width(), 60), h);
}

void TPrntPrmpt1::Edit1Change() { Label7->setText(Edit1->text()); }
void TPrntPrmpt1::Edit2Change() { Label9->setText(Edit2->text()); }

void TPrntPrmpt1::RDSIZEClick()
{
    // The two flags are always set as a pair and opposite. The slider handlers read only
    // RDSIZE_FLG.
    RDSIZE_FLG = true;
    RDPOS_FLG = false;
}

void TPrntPrmpt1::RDPOSClick()
{
    RDPOS_FLG = true;
    RDSIZE_FLG = false;
}

void TPrntPrmpt1::HScrollBarChange()
{
    if (SKIP_FLG)
        return;
    // In Size mode the slider sets the picture's width, at least 1 pixel. Otherwise it sets the
    // picture's left edge.
    const int v = horizontalSliderPixels(WKWIDTH ? WKWIDTH : HScrollBar->width(), HScrollBar->value());
    if (RDSIZE_FLG)
        Image1->resize(std::max(v, 1), Image1->height());
    else
        Image1->move(v, Image1->y());
    // The slider's range reaches past the paper; the picture stays on it.
    Image1->setGeometry(keepOnPaper(Image1->geometry(), Panel1->size()));
    placeLabels();
}

void TPrntPrmpt1::VScrollBarChange()
{
    // This handler has no SKIP_FLG check. The place mode also passes the position through
    // correctPreviewPosition before the final clamp to the paper.
    const int v = verticalSliderPixels(WKHEIGHT ? WKHEIGHT : VScrollBar->height(), VScrollBar->value());
    if (RDSIZE_FLG)
        Image1->resize(Image1->width(), std::max(v, 1));
    else
        Image1->move(Image1->x(), v);
    Image1->move(correctPreviewPosition(Image1->pos(), Panel1->geometry()));
    Image1->setGeometry(keepOnPaper(Image1->geometry(), Panel1->size()));
    placeLabels();
}

// ---------------------------------------------------------------- printing

void TPrntPrmpt1::OKBtnClick()
{
    // While a job runs, OK is disabled anyway, and this guard also ignores calls made directly.
    if (m_running)
        return;
    // These are the list page's origin and page number. PrintPicture replaces the origin with the
    // picture page's values.
    PageX = kListPageX;
    PageY = kListPageY;
    PAGENO = 1;
    QString title;
    PrintJob job;
    if (prepareJob(&title, &job))
        start(title, job);
}

bool TPrntPrmpt1::prepareJob(QString *title, PrintJob *job)
{
    // The Pictures and Favorites tabs are tested by identity; any other tab prints the slide show
    // list.
    if (TabControl1->currentWidget() == TabItem1)
        return PrintPicture(title, job);
    if (TabControl1->currentWidget() == TabItem2)
        return PrintAlbumList(title, job);
    return PrintSlideShowList(title, job);
}

void TPrntPrmpt1::PreviewBtnClick()
{
    if (m_running)
        return;
    QString title;
    PrintJob job;
    if (!prepareJob(&title, &job))
        return;
    Printer->setDocName(title.isEmpty() ? windowTitle() : title);
    QPrintPreviewDialog preview(Printer.get(), this);
    preview.setObjectName("PrintPreview");
    preview.setWindowTitle(tr("Print Preview - %1").arg(Printer->docName()));
    preview.setAccessibleName(preview.windowTitle());
    preview.resize(std::max(width() * 2, 700), std::max(height(), 800));
    // The preview draws the pages with the job itself, so they are the pages
    // that will print.
    m_cancel = false;
    const JobContext c = context(title);
    // The job and the context are copied into the handler, which runs again each time the preview
    // redraws its pages.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [job, c](QPrinter *printer) { job(*printer, c); });
    orvane::services().dialogs->execModal(preview);
}

JobContext TPrntPrmpt1::context(const QString &title)
{
    JobContext c;
    c.title = title;
    // The date and time are taken once here, so every page of one job shows the same stamp.
    const QDateTime now = orvane::services().clock->now();
    const QLocale locale;
    c.date = locale.toString(now.date(), QLocale::ShortFormat);
    c.time = locale.toString(now.time(), QLocale::ShortFormat);
    c.fontMultiplier = MULTPLYFONT;
    // For example, a 2000 x 900 box is read at no more than 600 x 600, and a 0 x 0 box at 1 x 1. A
    // failed decode gives a null image.
    c.loadPicture = [](const QString &path, QSize box) {
        const QSize limit = box.boundedTo(QSize(kThumbnailLimit, kThumbnailLimit)).expandedTo(QSize(1, 1));
        const orvane::codec::DecodeResult d = orvane::codec::decodeThumbnail(path, limit);
        return d.ok() ? d.image : QImage();
    };
    // The job reads this window's flag through this pointer, which is why the destructor waits for
    // the job.
    c.cancel = &m_cancel;
    QPrinter *printer = Printer.get();
    c.abort = [printer] { printer->abort(); };
    QPointer<TPrntPrmpt1> self(this);
    // This is called on the job's thread. The update is queued onto the UI thread, and the
    // QPointer skips it if the window is gone by then. The image argument is not used.
    c.progress = [self](int done, int total, const QImage &) {
        QMetaObject::invokeMethod(
            qApp,
            [self, done, total] {
                if (!self)
                    return;
                // The maximum is set on every call because only the job knows the total.
                self->PrintProgress->setMaximum(total);
                self->PrintProgress->setValue(done);
                self->StatusLabel->setText(tr("Printing %1 of %2...").arg(done).arg(total));
            },
            Qt::QueuedConnection);
    };
    return c;
}

bool TPrntPrmpt1::PrintPicture(QString *title, PrintJob *print)
{
    // If loading failed, the load error is shown; otherwise a general message is shown.
    if (Image1->isEmpty()) {
        orvane::services().dialogs->warning(windowTitle(), m_pictureError.isEmpty()
                                                               ? tr("There is no picture to print.")
                                                               : m_pictureError);
        return false;
    }
    PageX = kPicturePageX;
    PageY = kPicturePageY;
    // The title from Edit1 does not go into the PictureJob; it reaches the job as the context's
    // title through *title.
    const PictureJob job{Image1->Bitmap(), Edit2->text(), Image1->geometry(), Panel1->size()};
    *title = Edit1->text();
    *print = [job](QPrinter &p, const JobContext &c) { return printPicture(p, job, c); };
    return true;
}

bool TPrntPrmpt1::PrintAlbumList(QString *title, PrintJob *print)
{
    // The text is empty when no album exists.
    const QString album = CMBALBUMS->currentText();
    if (album.isEmpty()) {
        orvane::services().dialogs->warning(windowTitle(), tr("There is no photo album to print. Make an album on "
                                                              "the Organize tab first."));
        return false;
    }
    // The album's entries in path order, from the organizer's open table.
    QList<AlbumRow> rows;
    for (const orvane::organizer::AlbumPicture &p : M.albums.albumPictures(album))
        rows << AlbumRow{p.path, p.description, readableStamp(p.lastUpdated)};
    if (rows.isEmpty()) {
        orvane::services().dialogs->warning(windowTitle(),
                                            tr("The album \"%1\" has no pictures to print.").arg(album));
        return false;
    }
    *title = album;
    *print = [rows](QPrinter &p, const JobContext &c) { return printAlbumList(p, rows, c); };
    return true;
}

bool TPrntPrmpt1::PrintSlideShowList(QString *title, PrintJob *print)
{
    // CURRENT_SLIDESHOW keeps the chosen name even when the checks below fail.
    CURRENT_SLIDESHOW = CMBSLS->currentText();
    if (CURRENT_SLIDESHOW.isEmpty()) {
        orvane::services().dialogs->warning(windowTitle(), tr("There is no slide show to print. Make a slide show on "
                                                              "the Slide Show tab first."));
        return false;
    }
    QList<ShowRow> pictures, audio;
    for (const auto &f : M.shows.picturesOf(CURRENT_SLIDESHOW))
        pictures << ShowRow{f.path, f.effect, f.time, f.type, readableStamp(f.lastUpdated)};
    for (const auto &f : M.shows.audioOf(CURRENT_SLIDESHOW))
        audio << ShowRow{f.path, f.effect, f.time, f.type, readableStamp(f.lastUpdated)};
    // The job is refused only when both lists are empty; a show with only pictures or only music
    // still prints.
    if (pictures.isEmpty() && audio.isEmpty()) {
        orvane::services().dialogs->warning(
            windowTitle(), tr("The slide show \"%1\" has no pictures or music to print.").arg(CURRENT_SLIDESHOW));
        return false;
    }
    *title = CURRENT_SLIDESHOW;
    *print = [pictures, audio](QPrinter &p, const JobContext &c) { return printSlideShowList(p, pictures, audio, c); };
    return true;
}

void TPrntPrmpt1::start(const QString &title, const PrintJob &job)
{
    Printer->setDocName(title.isEmpty() ? windowTitle() : title);
    Printer->setCreator(QStringLiteral("Orvane"));
    // If the print dialog is cancelled, nothing is changed and no job starts.
    if (!orvane::services().dialogs->printDialog(*Printer))
        return;
    // The flag is cleared before the job starts, so an earlier Cancel cannot stop this one.
    m_cancel = false;
    setBusy(true);
    StatusLabel->setText(tr("Printing..."));
    const JobContext c = context(title);
    QPrinter *printer = Printer.get();
    // The job, the context and the printer pointer are copied into the task. Its JobResult comes
    // back through m_watcher to finished.
    m_watcher.setFuture(QtConcurrent::run([job, c, printer] { return job(*printer, c); }));
}

// Cancel stays enabled while busy so it can stop the job. The bar restarts at 0 for both states.
void TPrntPrmpt1::setBusy(bool busy)
{
    m_running = busy;
    OKBtn->setEnabled(!busy);
    PreviewBtn->setEnabled(!busy);
    TabControl1->setEnabled(!busy);
    PrintProgress->setVisible(busy);
    PrintProgress->setValue(0);
    CancelBtn->setToolTip(busy ? tr("Stop printing") : tr("Close Photo Print Window"));
    CancelBtn->setAccessibleDescription(CancelBtn->toolTip());
}

void TPrntPrmpt1::finished()
{
    m_result = m_watcher.result();
    setBusy(false);
    // The output counts as a file only for PDF with a file name, and only then does the message
    // name the file.
    const bool toFile = Printer->outputFormat() == QPrinter::PdfFormat && !Printer->outputFileName().isEmpty();
    // Cancellation is checked first, so a cancelled job shows no warning even if it also carries
    // an error.
    if (m_result.cancelled()) {
        StatusLabel->setText(tr("Printing was cancelled."));
    } else if (!m_result.ok()) {
        StatusLabel->setText(m_result.error);
        orvane::services().dialogs->warning(windowTitle(), m_result.error);
    } else {
        // The page count is written in the user's locale, for example 1234 as "1,234" in English.
        // One page gets its own wording.
        const QString pages = QLocale().toString(m_result.pages);
        const QString file = Printer->outputFileName();
        if (toFile)
            StatusLabel->setText(m_result.pages == 1 ? tr("Printed 1 page to %1.").arg(file)
                                                     : tr("Printed %1 pages to %2.").arg(pages, file));
        else
            StatusLabel->setText(m_result.pages == 1 ? tr("Printed 1 page.") : tr("Printed %1 pages.").arg(pages));
        // Pictures that could not be read are reported after a successful job, one path per line.
        if (!m_result.missing.isEmpty())
            orvane::services().dialogs->warning(
                windowTitle(), tr("These pictures could not be read and were printed as empty frames:\n%1")
                                   .arg(m_result.missing.join(QLatin1Char('\n'))));
    }
    // The signal is emitted on every outcome, so waitForPrint always ends.
    emit printFinished();
}

void TPrntPrmpt1::waitForPrint()
{
    // If nothing is running, the call returns at once. Otherwise a nested event loop runs until
    // printFinished. finished can only run through that loop, so connecting before exec misses
    // nothing.
    if (!m_running)
        return;
    QEventLoop loop;
    connect(this, &TPrntPrmpt1::printFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

void TPrntPrmpt1::CancelBtnClick()
{
    // Every Cancel during a job only sets the flag; the job's own end reports it.
    if (m_running) {
        // The first Cancel stops the job; the window stays for another try.
        m_cancel = true;
        StatusLabel->setText(tr("Cancelling..."));
        return;
    }
    // The window is hidden, not deleted, so PrintBtnClick finds and reuses it.
    hide();
}

void TPrntPrmpt1::HelpBtnClick()
{
    W.FRMPRINT_FLG = true;
    W.ShowHelpWin();
}
