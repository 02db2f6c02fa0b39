#include "core/TOrvane1.h"

#include "core/OptionsStore.h"
#include "core/PictureFiles.h"
#include "core/Resources.h"
#include "core/Services.h"
#include "core/StartupTrace.h"
#include "core/TSetOptn1.h"
#include "core/TabArea.h"
#include "engines/core/ProgramSettings.h"
#include "engines/core/Routines.h"
#include "engines/files/StaleTemporaries.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <utility>

using orvane::MainTab;

TOrvane1 *Orvane1 = nullptr;

namespace {

// The tab shown at start-up: built before the window is first drawn.
constexpr MainTab kStartTab = MainTab::Edit;

// The tab pages of the main tab control, in MainTab order.
struct TabPage {
    const char *name;
    const char *caption;
};
// The captions are shown translated (context "TOrvane1").
constexpr TabPage kTabPages[] = {{"TabThumbs", QT_TRANSLATE_NOOP("TOrvane1", "ThumbNails")},
                                 {"TabEdit", QT_TRANSLATE_NOOP("TOrvane1", "Edit")},
                                 {"TabOrganize", QT_TRANSLATE_NOOP("TOrvane1", "Organize")},
                                 {"TabSlideShow", QT_TRANSLATE_NOOP("TOrvane1", "Slide Show")},
                                 {"TabBatch", QT_TRANSLATE_NOOP("TOrvane1", "Batch")},
                                 {"TabMedia", QT_TRANSLATE_NOOP("TOrvane1", "MultiMedia")},
                                 {"TabEMail", QT_TRANSLATE_NOOP("TOrvane1", "Cloud / EMail")}};

// The folder ThumbNails lists when no thumbnail folder is stored: the
// user's pictures folder when there is one, else rootPictures. The home
// folder itself is what the platform answers when it knows no pictures
// folder; that is no pictures folder either.
QString firstStartFolder(const QString &rootPictures)
{
    const QFileInfo pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (!pictures.filePath().isEmpty() && pictures.isDir() &&
        pictures.canonicalFilePath() != QFileInfo(QDir::homePath()).canonicalFilePath())
        return QDir::toNativeSeparators(pictures.absoluteFilePath());
    return rootPictures;
}

// The root folder: the current directory, without a trailing separator.
QString rootFolder()
{
    QString root = QDir::toNativeSeparators(QDir::currentPath());
    if (root.endsWith(QDir::separator()) && root.size() > 1)
        root.chop(1);
    return root;
}

QString styleFolder(const QString &root) { return root + QDir::separator() + "Styles" + QDir::separator(); }

} // namespace

TOrvane1::TOrvane1(const QStringList &arguments, const AreaFactory &makeAreas, QWidget *parent)
    : QMainWindow(parent), m_arguments(arguments)
{
    Orvane1 = this;
    setObjectName("Orvane1");
    // The window may be made narrower than its controls' sizes: the resize
    // rules (thumbnail columns from 2 up) decide what fits.
    setMinimumSize(200, 200);
    applyStartStyle();
    BuildToolBar();
    BuildTabs();
    BuildStatusBar();
    orvane::StartupMark("window controls built");
    makeAreas(*this);
    orvane::StartupMark("areas made");
    // The tab shown first is built now; the others when first shown.
    buildTab(kStartTab);
    m_buildOnTabShow = true;
    orvane::StartupMark("start tab built");
    if (layout())
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    FormCreate();
}

TOrvane1::~TOrvane1()
{
    // The areas go first: their controls' handlers may still reach the window.
    m_areas.clear();
    orvane::SetPictureBusyIndicator({});
    if (Orvane1 == this)
        Orvane1 = nullptr;
}

void TOrvane1::addArea(std::unique_ptr<TabArea> area)
{
    const int index = static_cast<int>(area->tab());
    if (index < TabControl1->count()) {
        // A second area on a tab builds on that tab's page, beside the first.
        area->setPage(TabControl1->widget(index));
    } else {
        const TabPage &tab = kTabPages[TabControl1->count()];
        Q_ASSERT(index == TabControl1->count());
        area->setPage(addTabPage(TabControl1, tab.name, tr(tab.caption)));
    }
    m_areas.push_back(std::move(area));
}

void TOrvane1::buildTab(MainTab tab)
{
    // Every area of the tab is built first (a second area builds beside the
    // first one's controls), then each gets the window's steps it missed, in
    // their start-up order.
    std::vector<TabArea *> fresh;
    for (const auto &area : m_areas)
        if (area->tab() == tab && !area->built())
            fresh.push_back(area.get());
    if (fresh.empty())
        return;
    for (TabArea *area : fresh)
        area->buildControls();
    for (TabArea *area : fresh)
        area->connectAreas();
    if (m_phase >= Phase::Created)
        for (TabArea *area : fresh)
            area->created();
    if (m_phase >= Phase::Started)
        for (TabArea *area : fresh)
            area->started();
    if (m_textColour)
        for (TabArea *area : fresh)
            area->styleChanged(*m_textColour);
    if (m_phase >= Phase::Shown)
        for (TabArea *area : fresh)
            area->shown();
    if (m_shown)
        for (TabArea *area : fresh)
            area->relayout(width());
    orvane::StartupMark(fresh.front()->metaObject()->className());
}

TabArea &TOrvane1::currentArea() const
{
    // The first area of a tab takes its toolbar buttons and menu.
    for (const auto &area : m_areas)
        if (area->tab() == activeTab())
            return *area;
    return *m_areas.front();
}

void TOrvane1::forEachArea(const std::function<void(TabArea &)> &step) { forEachBuiltArea(step); }

void TOrvane1::forEachBuiltArea(const std::function<void(TabArea &)> &step)
{
    std::vector<TabArea *> built;
    for (const auto &area : m_areas)
        if (area->built())
            built.push_back(area.get());
    for (TabArea *area : built)
        step(*area);
}

int TOrvane1::InStrRev(const QString &text, QChar ch) { return orvane::InStrRev(text, ch); }
QString TOrvane1::FlopDate(const QDateTime &when) { return orvane::FlopDate(when); }

QString TOrvane1::lastArgument() const
{
    return m_arguments.size() > 1 ? m_arguments.last() : QString();
}

// ---------------------------------------------------------------- create

void TOrvane1::SetDefaults()
{
    const OrvaneState defaults;
    STYLE_NAME = defaults.STYLE_NAME;
    WINLEFT = defaults.WINLEFT;
    WINTOP = defaults.WINTOP;
    WINHEIGHT = defaults.WINHEIGHT;
    WINWIDTH = defaults.WINWIDTH;
    IMAGE1_HEIGHT = defaults.IMAGE1_HEIGHT;
    LASTPICTURE = defaults.LASTPICTURE;
    QKSTRTNO_FLG = defaults.QKSTRTNO_FLG;
    MULTPLYFONT = defaults.MULTPLYFONT;
}

void TOrvane1::FormCreate()
{
    // 1. Platform mode; the shared state holds its start values already.
    ROOTPATH = rootFolder();
    FILE_DELIM = QString(QDir::separator());
    FILE_DELIM2 = QDir::separator();
    STYLE_PATH = styleFolder(ROOTPATH);
    BMP_PATH = ROOTPATH + FILE_DELIM + "Bmps" + FILE_DELIM;
    HELPPATH = ROOTPATH;
#ifdef Q_OS_WIN
    HLDCAPTION = tr("Orvane 8 for Windows");
#else
    HLDCAPTION = tr("Orvane 8 for Linux");
#endif
    setWindowTitle(HLDCAPTION);
    SAVETOTRAN_FOLDER = ROOTPATH + FILE_DELIM + "Pictures" + FILE_DELIM;

    // 2. The command-line picture: the last argument.
    PARM_FILE = lastArgument();

    // 3. Working folders, then the shipped style sheets and tool images.
    for (const char *folder : {"Styles", "SlideShow", "Favorites", "EMailAttm", "Temp", "Pictures", "Bmps"}) {
        const QString p = ROOTPATH + FILE_DELIM + QString::fromLatin1(folder);
        if (!QFileInfo(p).isDir())
            QDir().mkpath(p);
    }
    // What writes cut short by a crash left behind (never what another
    // running copy is writing), before anything reads the files.
    orvane::RemoveStaleTemporaries(ROOTPATH);
    orvane::WriteMissingResources(STYLE_PATH, BMP_PATH);
    orvane::StartupMark("folders and resources");

    // 4. Derived folders.
    PICTFOLDER = ROOTPATH + FILE_DELIM + "Temp" + FILE_DELIM;
    COPYMOVETO_FOLDER = ROOTPATH + FILE_DELIM + "Pictures" + FILE_DELIM;
    WKDWNLD_PATH = ROOTPATH + FILE_DELIM + "Pictures" + FILE_DELIM;

    // 5. The status label.
    Label3A = new QLabel(StatusBar1);
    Label3A->setObjectName("Label3A");
    // No fixed accessible name: screen readers read the status shown, and hear each change.
    Label3A->setAccessibleDescription(tr("Status: the current folder, picture, album or slide show"));
    Label3A->setWordWrap(true);
    Label3A->setFixedHeight(28);
    StatusBar1->insertWidget(1, Label3A, 1);

    // 6. File types, then each area's tables and lists.
    Types.InitFileTypes();
    if (Upcalls.openStores)
        Upcalls.openStores();
    m_phase = Phase::Created;
    forEachBuiltArea([](TabArea &area) { area.created(); });
    orvane::StartupMark("areas created");

    // 7. Defaults and options. The window takes the built-in bounds; the
    // options replace them when they hold a record. Bounds are those of the
    // client area, as the close stores them.
    SetDefaults();
    setGeometry(WINLEFT, WINTOP, WINWIDTH, WINHEIGHT);
    OpenOptions();
    orvane::StartupMark("options read");
    // The style goes in before the window is first shown: showing polishes
    // every control once, with the style. Applied after the show (its place
    // in the show handler), every control would be polished a second time.
    // Usually it is in already (applyStartStyle); only a first start, whose
    // style files were written just now, applies it here.
    if (m_appliedStyle != STYLE_PATH + STYLE_NAME)
        applyStyle();
    orvane::StartupMark("style applied");
    fitToolBar(); // with the style's paddings
    // And once the window is up: a toolbar not yet shown may not know all its width.
    QTimer::singleShot(0, this, &TOrvane1::fitToolBar);
    SELEXT = "jpg";
    Types.SelectAllPictureTypes();

    // 8. The start folder, then each area's listings, trees and choices.
    // Without a stored thumbnail folder the user's pictures folder is listed
    // (the file system's root holds no pictures), else the root folder's own
    // Pictures.
    SETFOLDER = START_THUMBNAILS.trimmed().isEmpty() ? firstStartFolder(ROOTPATH + FILE_DELIM + "Pictures") : START_THUMBNAILS;
    m_phase = Phase::Started;
    forEachBuiltArea([](TabArea &area) { area.started(); });
    orvane::StartupMark("areas started");
    SKIP_FLG = false;
    WKFILTER = orvane::DialogFilters::Pictures();

    // 9. The Edit tab is the one shown first; a switch made by code runs the
    // change handler too.
    TabControl1->setCurrentIndex(static_cast<int>(kStartTab));
    TabControl1Change();
    connect(TabControl1, &QTabWidget::currentChanged, this, [this] { TabControl1Change(); });
    Timer1->start();
    Timer1Timer();
}

// ---------------------------------------------------------------- show

void TOrvane1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

namespace {
constexpr int kStartProblemsShownMs = 60 * 1000;
// The longest the rest of the show handler waits for the window's first paint.
constexpr int kShowRestLatestMs = 1000;
}

void TOrvane1::FormShow()
{
    // 1. A file named on the command line is the picture opened at start.
    PARM_FILE = lastArgument();
    if (!PARM_FILE.isEmpty())
        LASTPICTURE = PARM_FILE;
    // 2. Dialog filter indexes, the style and its colours.
    HLDFILTER_INDEX = 9;
    HLDFILTER_INDEX3 = 3;
    QStringList problems; // files that could not be used, told once the window is up
    orvane::StartupMark("show handler");
    // Applied at create; again when the style was changed since.
    if (m_appliedStyle != STYLE_PATH + STYLE_NAME)
        applyStyle();
    if (!m_styleProblem.isEmpty())
        problems << m_styleProblem;
    SetDialogFilter();
    // The rest makes the other start-up windows, gives the lists their
    // colours, reads files (the start picture), starts the search for other
    // copies and may open the tour: it runs once the window has been drawn
    // for the first time, so that the user sees the window first. A window
    // that is never drawn (started minimised) runs it a moment later, and a
    // close before then runs it first, keeping the order of show and close.
    m_startProblems = problems;
    m_showRest = true;
    QWindow *surface = windowHandle();
    if (surface && !surface->isExposed()) {
        surface->installEventFilter(this);
        QTimer::singleShot(kShowRestLatestMs, this, [this] { FormShowRest(); });
    } else {
        QMetaObject::invokeMethod(this, [this] { FormShowRest(); }, Qt::QueuedConnection);
    }
}

bool TOrvane1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // The window draws itself first (the expose is its first paint);
        // the rest of the show handler follows at once.
        watched->event(event);
        FormShowRest();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TOrvane1::FormShowRest()
{
    if (!m_showRest)
        return;
    m_showRest = false;
    if (QWindow *surface = windowHandle())
        surface->removeEventFilter(this);
    if (const auto drawn = std::exchange(Upcalls.firstDrawn, {}))
        drawn();
    if (const auto make = std::exchange(Upcalls.makeStartWindows, {}))
        make();
    if (const auto open = std::exchange(Upcalls.openLibrary, {}))
        open();
    QStringList problems = std::exchange(m_startProblems, {});
    // The lists' colours of the style. None of them is on the tab shown
    // first, and restyling each list (a style sheet of its own) costs more
    // than the rest of the show handler: it waits until the window is up.
    SetColorOptions();
    orvane::StartupMark("colours set");
    // The settings file is only checked here, so it is read once the window is up.
    const QString settingsFile = path(QString::fromLatin1(orvane::kSettingsFileName));
    const orvane::SettingsRead settings = orvane::ReadProgramSettings(settingsFile);
    if (!settings.error.isEmpty())
        problems << tr("The settings file \"%1\" was not read: %2. Orvane uses the default settings.")
                        .arg(settingsFile, settings.error);
    // 3. Each area's part: the start picture, the network profile, choices,
    // buttons and panels.
    m_phase = Phase::Shown;
    forEachBuiltArea([](TabArea &area) {
        area.shown();
        orvane::StartupMark(area.metaObject()->className());
    });
    if (Upcalls.findPeers)
        Upcalls.findPeers(); // other copies of the program (transfer/PeerTransfers.cpp)
    orvane::StartupMark("peers looked for");
    // Shown over the status label for a minute, so the first listing's
    // status does not hide it at once.
    if (!problems.isEmpty())
        StatusBar1->showMessage(problems.join(QLatin1Char(' ')), kStartProblemsShownMs);
    // 4. The getting-started tour.
    if (!QKSTRTNO_FLG)
        if (Upcalls.showTour)
            Upcalls.showTour();
}

void TOrvane1::applyStartStyle()
{
    // Applying a style sheet to controls that exist restyles each of them
    // (polish again, style-change events, layouts asked again), which costs
    // more than building them; controls made under the sheet are polished
    // once, at the first show. So the style the options name is applied
    // before any control is made, from a read of the options file that
    // changes nothing. The create handler reads the options as always and
    // applies the style only when it names another one.
    QString name = orvane::StoredStyleName(rootFolder() + QDir::separator() + orvane::kOptionsFileName);
    if (name.isEmpty())
        name = STYLE_NAME; // the default
    else if (MAC_FLG && name == "Vapor.Style")
        name = "Air.Style";
    const QString file = styleFolder(rootFolder()) + name;
    // A first start has no style files yet: the create handler writes them,
    // then applies the style.
    if (QFileInfo::exists(file))
        applyStyle(file);
    orvane::StartupMark("start style applied");
}

void TOrvane1::applyStyle() { applyStyle(STYLE_PATH + STYLE_NAME); }

void TOrvane1::applyStyle(const QString &file)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (m_appliedStyle.isEmpty() && app)
        m_styleBeforeStart = app->styleSheet();
    else if (app && !QFileInfo::exists(file))
        // A style file that is missing leaves the style in force before the
        // start, not the one applied at create for the name changed since.
        app->setStyleSheet(m_styleBeforeStart);
    m_appliedStyle = file;
    m_styleProblem.clear();
    orvane::ApplyStyleFile(m_appliedStyle, &m_styleProblem);
}

// ---------------------------------------------------------------- close

void TOrvane1::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
    // Closing the main window ends the program: windows still open beside it
    // (the getting-started tour, a download or received-photos window) close
    // with it, so that no window keeps the process running.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != this && top->isWindow() && top->isVisible())
            top->close();
}

void TOrvane1::FormClose()
{
    FormShowRest();
    // 1. Edits not saved yet are offered for saving.
    try {
        if (Upcalls.offerToSaveEdits)
            Upcalls.offerToSaveEdits();
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromStdString(e.what()));
    }
    // 2. The window's bounds.
    const QRect bounds = geometry();
    WINLEFT = bounds.left();
    WINTOP = bounds.top();
    WINHEIGHT = bounds.height();
    WINWIDTH = bounds.width();
    // 3. Each area's part: the picture's height, queued undo step files
    // finished before the Temp folder is emptied, the player stopped.
    forEachBuiltArea([](TabArea &area) { area.closing(); });
    try {
        if (Upcalls.closeStores)
            Upcalls.closeStores();
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
    }
    if (QFileInfo::exists(ROOTPATH + FILE_DELIM + "Options.cds")) {
        // The window's place and the options the session changed: when they
        // cannot be written the user hears it, rather than finding the
        // window's old state at the next start without a word.
        try {
            SaveWindowOptions();
        } catch (const std::exception &e) {
            orvane::services().dialogs->warning(
                tr("Options"), tr("The options could not be saved: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    // 4. The temporary files go.
    ClearTempFolder();
}

void TOrvane1::setPictureBusy(bool on)
{
    if (m_pictureBusy)
        m_pictureBusy->setVisible(on);
}

void TOrvane1::listCountersChanged()
{
    if (SetOptn1)
        SetOptn1->ShowListCounters(*this);
}

void TOrvane1::ClearTempFolder()
{
    const QDir temp(ROOTPATH + FILE_DELIM + "Temp");
    const QFileInfoList files = temp.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : files)
        QFile::remove(f.absoluteFilePath());
    for (int row = 1; row <= 301; ++row)
        DRWIMAGE_ARR[row][0].clear();
}

// ---------------------------------------------------------------- routines

void TOrvane1::ShellOpen(const QString &target)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        orvane::services().shell->open(target);
    } catch (...) {
    }
    QApplication::restoreOverrideCursor();
}

void TOrvane1::setStatus(const QString &text) { Label3A->setText(text); }

QString TOrvane1::statusText() const { return Label3A ? Label3A->text() : QString(); }

MainTab TOrvane1::activeTab() const
{
    return static_cast<MainTab>(qMax(0, TabControl1->currentIndex()));
}

void TOrvane1::setActiveTab(MainTab tab)
{
    TabControl1->setCurrentIndex(static_cast<int>(tab));
}

void TOrvane1::SetDialogFilter()
{
    WKFILTER = orvane::DialogFilters::Pictures();
    orvane::DialogFilterIndexes ix;
    ix.HLDFILTER_INDEX = HLDFILTER_INDEX;
    ix.HLDFILTER_INDEX3 = HLDFILTER_INDEX3;
    ix.HLDFILTER_INDEX4 = HLDFILTER_INDEX4;
    const orvane::DialogFilterChoice c = orvane::DialogFilterFor(activeTab(), CURR_TYPE, ix);
    if (c.changeFilter)
        OpenDialog1Filter = c.filter;
    if (c.changeIndex)
        OpenDialog1FilterIndex = c.index;
}

void TOrvane1::ApplyTextColor(QWidget *list, AlphaColor colour)
{
    if (!list)
        return;
    const QColor c = QColor::fromRgba(colour);
    list->setProperty("textColor", c);
    // Setting a sheet restyles the list and its parts even when it is the
    // same text; the start-up gives the colours before the first show and
    // the show handler gives them again.
    const QString sheet = QStringLiteral("color: %1;").arg(c.name(QColor::HexArgb));
    if (list->styleSheet() != sheet)
        list->setStyleSheet(sheet);
    if (auto *tree = qobject_cast<QTreeWidget *>(list)) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            for (int column = 0; column < tree->columnCount(); ++column)
                (*it)->setForeground(column, c);
    }
}

void TOrvane1::SetColorOptions()
{
    // The options window's style list keeps its selection when the name is
    // unknown, and the colour follows that selection.
    const int selected = SetOptn1 ? SetOptn1->SelectStyle(STYLE_NAME) : orvane::StylePosition(STYLE_NAME);
    const AlphaColor text = orvane::StyleTextColor(selected);
    m_textColour = text;
    forEachBuiltArea([text](TabArea &area) { area.styleChanged(text); });
}

// ---------------------------------------------------------------- tabs

void TOrvane1::TabControl1Change()
{
    TOpenBtn->setEnabled(true);
    SaveBtn->setEnabled(true);
    UndoBtn->setEnabled(false);
    TPrevBtn->setEnabled(false);
    TNextBtn->setEnabled(false);
    FavoriteBtn->setText(tr("Favorite"));
    for (QToolButton *b : {TUpldGoogBtn, TUpldFBBtn, TUpldflckrBtn})
        setToolVisible(b, false);
    forEachBuiltArea([](TabArea &area) { area.deactivated(); });
    ToolBar1->show();
    SetDialogFilter();
    currentArea().activated();
}

void TOrvane1::setCaption(const QString &suffix) { setWindowTitle(tr("%1 - %2", "window title: program - place").arg(HLDCAPTION, suffix)); }

void TOrvane1::MnuBtn1Click()
{
    QMenu *menu = currentArea().menu();
    if (!menu)
        return;
    // Every tab's menu starts with the import window, as a File entry.
    if (Upcalls.showImport && !menu->actions().contains(m_importAction)) {
        const QList<QAction *> actions = menu->actions();
        menu->insertAction(actions.isEmpty() ? nullptr : actions.first(), m_importAction);
        if (!actions.isEmpty())
            menu->insertSeparator(actions.first());
    }
    menu->popup(QPoint(100, 100));
}

void TOrvane1::Timer1Timer()
{
    Label35->setText(orvane::services().clock->now().toString(QLocale().dateTimeFormat(QLocale::ShortFormat)));
}

// ---------------------------------------------------------------- toolbar

void TOrvane1::TOpenBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = tr("Open Pictures To View or Add To Favorites or Slide Show");
    request.filter = OpenDialog1Filter;
    request.filterIndex = OpenDialog1FilterIndex;
    request.fileName = HLDPATH2;
    request.defaultExt = "jpg";
    request.multiple = true;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    OpenDialog1FilterIndex = chosen.filterIndex; // the dialog opens with the user's last choice
    currentArea().open(chosen.files, chosen.filterIndex);
    HLDPATH2 = CURRENT_PATH;
}

void TOrvane1::SaveBtnClick() { currentArea().save(); }

// ---------------------------------------------------------------- resize

void TOrvane1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int width = event->size().width();
    forEachBuiltArea([width](TabArea &area) { area.relayout(width); });
}

orvane::FileDialogResult TOrvane1::runSaveDialog()
{
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(SaveDialog1);
    if (chosen.accepted && chosen.filterIndex >= 1)
        SaveDialog1.filterIndex = chosen.filterIndex;
    return chosen;
}
