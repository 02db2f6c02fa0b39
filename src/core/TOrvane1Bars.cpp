// The main window's toolbar, tabs and status bar: built once by the
// window, and what the areas ask of them (a button enabled, shown or
// captioned, a passing status line, a widget of their own, the picture's
// progress).
#include "core/TOrvane1.h"

#include "core/PictureFiles.h"
#include "core/TabArea.h"
#include "widgets/Controls.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using orvane::MainTab;

// ---------------------------------------------------------------- controls

static QToolButton *makeToolButton(QToolBar *bar, const char *name, const QString &caption, const QString &hint)
{
    // Each button shows its caption as text only; the caption doubles as the accessible name and
    // the hint as both tooltip and accessible description, so a later setToolCaption or
    // setToolHint leaves those accessible texts as first given.
    auto *b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setAccessibleName(caption);
    b->setAccessibleDescription(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // addWidget appends, so the order of the calls in BuildToolBar is the buttons' left-to-right
    // order; the toolbar wraps the button in an action of its own, which setToolVisible later
    // looks up to hide or show it.
    bar->addWidget(b);
    return b;
}

void TOrvane1::BuildToolBar()
{
    ToolBar1 = new QToolBar(tr("Toolbar"), this);
    ToolBar1->setObjectName("ToolBar1");
    // The bar is fixed at the top and cannot be dragged elsewhere.
    ToolBar1->setMovable(false);
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    TOpenBtn = makeToolButton(ToolBar1, "TOpenBtn", tr("Open"), tr("Open Photo or Multimedia File for Tab Function"));
    TPrevBtn = makeToolButton(ToolBar1, "TPrevBtn", tr("Previous"), tr("View Previous Photo"));
    TNextBtn = makeToolButton(ToolBar1, "TNextBtn", tr("Next"), tr("View Next Photo"));
    UndoBtn = makeToolButton(ToolBar1, "UndoBtn", tr("Undo"), tr("Undo Last Edit"));
    FavoriteBtn = makeToolButton(ToolBar1, "FavoriteBtn", tr("Favorite"), tr("Save current Photo to Favorites"));
    SaveBtn = makeToolButton(ToolBar1, "SaveBtn", tr("Save"), tr("Permanently Save Edits to Photo"));
    PrintBtn = makeToolButton(ToolBar1, "PrintBtn", tr("Print"), tr("Print Photo"));
    OptionsBtn = makeToolButton(ToolBar1, "OptionsBtn", tr("Options"), tr("Set Orvane Options"));
    DeleteBtn = makeToolButton(ToolBar1, "DeleteBtn", tr("Delete"),
                               tr("Delete Photo, Photo in Organizer or Photo in Slide Show"));
    SendPictBtn = makeToolButton(ToolBar1, "SendPictBtn", tr("Send"), tr("Send Photo to another User on the LAN"));
    // Send starts disabled; setToolEnabled(Tool::SendPicture, true) is what turns it on.
    SendPictBtn->setEnabled(false);
    GroupBtn = makeToolButton(ToolBar1, "GroupBtn", tr("Groups"), tr("Create Groups for Photo Organizer or Favorites"));
    OrgEMBtn = makeToolButton(ToolBar1, "OrgEMBtn", tr("EMail"), tr("EMail Photo"));
    ShareBtn = makeToolButton(ToolBar1, "ShareBtn", tr("Internet"), tr("Load Photo on the Internet"));
    CameraBtn = makeToolButton(ToolBar1, "CameraBtn", tr("Camera"), tr("Take Photo on Device Camera"));
    TUpldGoogBtn = makeToolButton(ToolBar1, "TUpldGoogBtn", tr("Google"), tr("Upload Album to Google Photos"));
    TUpldFBBtn = makeToolButton(ToolBar1, "TUpldFBBtn", tr("Facebook"), tr("Upload Photo to Facebook"));
    TUpldflckrBtn = makeToolButton(ToolBar1, "TUpldflckrBtn", tr("Flickr"), tr("Upload Photo to Flickr"));
    // Help sits at the right end of the toolbar.
    auto *spacer = new QWidget(ToolBar1);
    // The expanding spacer takes all spare width, which pushes Help, added after it, to the right
    // end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spacer);
    THelpBtn = makeToolButton(ToolBar1, "THelpBtn", tr("Help"), tr("Help with Orvane"));
    // OrgEMBtn and the upload buttons are hidden at design.
    for (QToolButton *b : {OrgEMBtn, TUpldGoogBtn, TUpldFBBtn, TUpldflckrBtn})
        setToolVisible(b, false);
    // Open, Save and Options go to the window's own handlers, while Favorite, Delete and Print ask
    // whichever area is current at the moment of the click, so each tab gives them its own
    // meaning; the other buttons get no handler here and are wired by the areas through
    // onToolClicked.
    connect(TOpenBtn, &QToolButton::clicked, this, &TOrvane1::TOpenBtnClick);
    connect(SaveBtn, &QToolButton::clicked, this, &TOrvane1::SaveBtnClick);
    connect(FavoriteBtn, &QToolButton::clicked, this, [this] { currentArea().favorite(); });
    connect(DeleteBtn, &QToolButton::clicked, this, [this] { currentArea().deleteItem(); });
    connect(PrintBtn, &QToolButton::clicked, this, [this] { currentArea().print(); });
    connect(OptionsBtn, &QToolButton::clicked, this, &TOrvane1::OptionsBtnClick);
    connect(THelpBtn, &QToolButton::clicked, this, [this] {
        // Help goes through the upcall so this file links no help code; unbound, the click does
        // nothing.
        if (Upcalls.showHelp)
            Upcalls.showHelp();
    });
    m_importAction = new QAction(tr("Import from Camera, Phone or Card..."), this);
    m_importAction->setObjectName(QStringLiteral("ImportAction"));
    m_importAction->setToolTip(tr("Import Photos from a Camera, Phone or Memory Card"));
    m_importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    m_importAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_importAction);
    connect(m_importAction, &QAction::triggered, this, [this] {
        if (Upcalls.showImport)
            Upcalls.showImport();
    });
}

void TOrvane1::BuildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    MnuBtn1 = new QToolButton(StatusBar1);
    MnuBtn1->setObjectName("MnuBtn1");
    MnuBtn1->setFixedSize(27, 27);
    // The button shows a single glyph, so its accessible name and tooltip carry its meaning.
    MnuBtn1->setText(QStringLiteral("\u2261"));
    MnuBtn1->setAccessibleName(tr("Menu"));
    MnuBtn1->setToolTip(tr("Menu"));
    MnuBtn1->setAccessibleDescription(tr("The menu of the tab in use"));
    StatusBar1->addWidget(MnuBtn1);
    connect(MnuBtn1, &QToolButton::clicked, this, &TOrvane1::MnuBtn1Click);
    Label35 = new QLabel(StatusBar1);
    Label35->setObjectName("Label35");
    // No fixed accessible name: screen readers read the time shown, and hear each change.
    Label35->setAccessibleDescription(tr("Date and time"));
    // A permanent widget sits at the right and is not covered by showMessage's passing texts, so
    // the clock stays visible.
    StatusBar1->addPermanentWidget(Label35);
    // Shown while a picture is read on a worker thread for the editor or the viewer.
    auto *busy = new QProgressBar(StatusBar1);
    busy->setObjectName("PictureBusy");
    busy->setAccessibleName(tr("Opening picture"));
    busy->setToolTip(tr("Reading the picture"));
    // A 0..0 range makes an indeterminate busy bar; setPictureBusySteps switches it to counted
    // steps and back.
    busy->setRange(0, 0);
    busy->setFixedWidth(120);
    busy->setTextVisible(false);
    StatusBar1->addPermanentWidget(busy);
    busy->hide();
    m_pictureBusy = busy;
    // The picture-reading code reports busy and idle through this callback; the lambda holds the
    // bar's pointer, the bar being a child of the status bar.
    orvane::SetPictureBusyIndicator([busy](bool on) { busy->setVisible(on); });
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The timer only gets its one-second interval here and is not started; on each timeout
    // Timer1Timer runs first, then clockTicked is emitted, in the order the two connections are
    // made.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TOrvane1::Timer1Timer);
    connect(Timer1, &QTimer::timeout, this, &TOrvane1::clockTicked);
}

void TOrvane1::BuildTabs()
{
    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName("TabControl1");
    TabControl1->setAccessibleName(tr("Tabs"));
    // Tabs sit along the bottom edge, each at least 30 pixels high.
    TabControl1->setTabPosition(QTabWidget::South);
    TabControl1->setStyleSheet("QTabBar::tab { min-height: 30px; }");
    setCentralWidget(TabControl1);
    // A tab shown for the first time builds its areas, before anything
    // hears of the switch.
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // Index -1 (no current tab) builds nothing; otherwise the tab's index is taken as its
        // MainTab value, the same mapping tabPage uses.
        if (m_buildOnTabShow && index >= 0)
            buildTab(static_cast<MainTab>(index));
    });
    // Made before the areas, so that their handlers run before the window's
    // own (TabControl1Change, connected at the first show).
    connect(TabControl1, &QTabWidget::currentChanged, this, &TOrvane1::tabChanged);
}

void TOrvane1::fitToolBar()
{
    // In a language with longer words the buttons need more room than the
    // window's first width: it grows to show them all, as far as the screen
    // allows.
    // A size the user chose (stored in the options) is left as it is.
    if (!ToolBar1 || ToolBar1->isHidden() || isMaximized() || isFullScreen() || width() != OrvaneState().WINWIDTH)
        return;
    const QScreen *on = screen();
    if (!on)
        return;
    // Example: a hint of 1180 gives a need of 1188; on a 1366-wide screen the window at width 1000
    // grows to 1188, on a 1024-wide screen only to 1024, and a window already 1200 wide is left as
    // it is.
    const int need = ToolBar1->sizeHint().width() + 8;
    const int wider = std::min(need, on->availableGeometry().width());
    if (wider > width())
        resize(wider, height());
}

void TOrvane1::setToolVisible(QToolButton *button, bool visible)
{
    // Every toolbar action is scanned for the one wrapping the button; a widget that is not on the
    // bar matches none and nothing changes.
    for (QAction *a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == button)
            a->setVisible(visible);
}

// ---------------------------------------------------------------- what the areas ask

QWidget *TOrvane1::tabPage(orvane::MainTab tab) const
{
    // Null before the tabs are made; QTabWidget::widget also gives null for an index with no page.
    return TabControl1 ? TabControl1->widget(static_cast<int>(tab)) : nullptr;
}

QToolButton *TOrvane1::tool(Tool tool) const
{
    switch (tool) {
    case Tool::Open: return TOpenBtn;
    case Tool::Previous: return TPrevBtn;
    case Tool::Next: return TNextBtn;
    case Tool::Undo: return UndoBtn;
    case Tool::Favorite: return FavoriteBtn;
    case Tool::Save: return SaveBtn;
    case Tool::Print: return PrintBtn;
    case Tool::Options: return OptionsBtn;
    case Tool::Delete: return DeleteBtn;
    case Tool::SendPicture: return SendPictBtn;
    case Tool::Groups: return GroupBtn;
    case Tool::MailPicture: return OrgEMBtn;
    case Tool::Internet: return ShareBtn;
    case Tool::Camera: return CameraBtn;
    case Tool::UploadGoogle: return TUpldGoogBtn;
    case Tool::UploadFacebook: return TUpldFBBtn;
    case Tool::UploadFlickr: return TUpldflckrBtn;
    case Tool::Help: return THelpBtn;
    }
    // Reached only for a value outside the enumerators, since every Tool has a case above.
    return nullptr;
}

void TOrvane1::setToolEnabled(Tool which, bool enabled)
{
    // Before BuildToolBar has made the buttons these setters do nothing instead of failing.
    if (QToolButton *b = tool(which))
        b->setEnabled(enabled);
}

bool TOrvane1::toolEnabled(Tool which) const
{
    const QToolButton *b = tool(which);
    // A missing button reads as disabled.
    return b && b->isEnabled();
}

void TOrvane1::setToolShown(Tool which, bool shown)
{
    if (QToolButton *b = tool(which))
        setToolVisible(b, shown);
}

void TOrvane1::setToolCaption(Tool which, const QString &caption)
{
    if (QToolButton *b = tool(which))
        b->setText(caption);
}

void TOrvane1::setToolHint(Tool which, const QString &hint)
{
    if (QToolButton *b = tool(which))
        b->setToolTip(hint);
}

QMetaObject::Connection TOrvane1::onToolClicked(Tool which, QObject *context, std::function<void()> step)
{
    QToolButton *b = tool(which);
    if (!b)
        return {};
    // The connection is dropped when context is destroyed; the returned handle lets the caller
    // disconnect sooner, and with no button an empty handle comes back.
    return connect(b, &QToolButton::clicked, context, [step = std::move(step)] { step(); });
}

// Only the toolbar changes; the bars must already be built, as this and the next two methods use
// them unchecked.
void TOrvane1::setToolBarShown(bool shown) { ToolBar1->setVisible(shown); }

void TOrvane1::setWindowBarsShown(bool shown)
{
    ToolBar1->setVisible(shown);
    // Only the tab bar is hidden, so the current page keeps the whole central area.
    TabControl1->tabBar()->setVisible(shown);
    StatusBar1->setVisible(shown);
}

void TOrvane1::addPassingStatus(const QString &message, int ms)
{
    const QString shown = StatusBar1->currentMessage();
    // The new text is appended after any passing message with a space, and the combined line lasts
    // ms from now; for example "Saved" then addPassingStatus("Copied", 3000) shows "Saved Copied"
    // for 3000 ms, and ms 0 keeps it until it is replaced or cleared.
    StatusBar1->showMessage(shown.isEmpty() ? message : shown + QLatin1Char(' ') + message, ms);
}

// The widget joins the right end after the clock and the reading indicator, and the status bar
// becomes its parent.
void TOrvane1::addStatusWidget(QWidget *widget) { StatusBar1->addPermanentWidget(widget); }

void TOrvane1::setPictureBusySteps(qint64 done, qint64 total)
{
    if (!m_pictureBusy)
        return;
    // A total of zero or less goes back to the busy bar and leaves the last value as it was.
    if (total <= 0) {
        m_pictureBusy->setRange(0, 0);
        return;
    }
    // Counted in thousandths, so any number of steps fits the bar's range.
    m_pictureBusy->setRange(0, 1000);
    // Example: done 250 of total 2000 sets 125 of 1000; a done above total is held at 1000 and a
    // negative done at 0.
    m_pictureBusy->setValue(int(qBound(qint64(0), done * 1000 / total, qint64(1000))));
}
