#pragma once
// The main window. It holds the program's shared state (OrvaneState, read and
// set by every window it is passed to), the toolbar, the main tab
// control, the status bar with its clock, and one area per tab. An area
// (core/TabArea.h) owns its tab's controls and handlers in its subsystem
// folder; the window calls the active area for what the toolbar, the menu
// button and a tab switch do, and every area at start-up, show, resize and
// close.
#include "core/OrvaneState.h"
#include "core/Services.h"
#include "core/TabArea.h"
#include "engines/core/MainWindowRules.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TabArea;
class TMessageWin1;
class TQuikStart1;
class ThumbsArea;
class EditArea;
class OrganizeArea;
class SlideShowArea;
class BatchArea;
class MediaArea;
class MailArea;
class CloudArea;
class PeerTransfers;
namespace orvane::table {
class ClientDataSet;
}

class TOrvane1 : public QMainWindow, public OrvaneState {
    Q_OBJECT
public:
    // Makes the tab areas of a window, in tab order (the program's set is
    // orvane::MakeTabAreas in app/).
    using AreaFactory = std::function<void(TOrvane1 &)>;
    // Builds the areas and runs the create handler. The window is not shown yet.
    TOrvane1(const QStringList &arguments, const AreaFactory &makeAreas, QWidget *parent = nullptr);
    ~TOrvane1() override;

    // ---- Areas, in tab order ----
    // An area is added unbuilt; its tab is built when first shown (the tab
    // shown at start-up before the window is first drawn), or when the area
    // is asked for an action before (TabArea::ensureBuilt).
    void addArea(std::unique_ptr<TabArea> area);
    void buildTab(orvane::MainTab tab);
    TabArea &currentArea() const;
    // Each built area, in tab order (an area not built has no controls to
    // take part with; it gets the start-up hooks it missed when built).
    void forEachArea(const std::function<void(TabArea &)> &step);
    // The typed areas, for the composition root (app/) and the tests: a use
    // builds the area's tab first. Areas reach each other through the doors.
    AreaRef<ThumbsArea> Thumbs;
    AreaRef<EditArea> Editor;
    AreaRef<OrganizeArea> Organizer;
    AreaRef<SlideShowArea> SlideShows;
    AreaRef<BatchArea> Batch;
    AreaRef<MediaArea> Media;
    AreaRef<MailArea> Mail;
    AreaRef<CloudArea> Cloud; // a second area on the Cloud / EMail tab

    // ---- Options store: "Options.cds" in the root folder (core/OptionsStore.cpp) ----
    void OpenOptions();        // read at start-up (SKIP_FLG) and for the options window
    void SaveWindowOptions();  // the window's state at close
    void UpDateOptionsFile();  // writes the whole record from the shared state and the options window
    QStringList StoredToAddresses(); // "ToEMail1" to "ToEMail10" (none without a record)
    void SetDefaults();        // the option defaults, from a fresh OrvaneState
    QString OptionsFilePath() const;
    orvane::table::ClientDataSet &OptionsDataSet(); // the options table (created on first use)
    struct OptionsTableDeleter {
        void operator()(orvane::table::ClientDataSet *table) const;
    };
    std::unique_ptr<orvane::table::ClientDataSet, OptionsTableDeleter> OptionsTable;

    // ---- Shared routines ----
    static int InStrRev(const QString &text, QChar ch);
    static QString FlopDate(const QDateTime &when);
    void ShellOpen(const QString &target);
    void SetColorOptions();
    // Gives a list (tree, grid) a text colour; tests read it back as the "textColor" property.
    static void ApplyTextColor(QWidget *list, AlphaColor colour);
    void SetDialogFilter();
    void ClearTempFolder();
    // Shows the message window with MESSAGEWIN_MSG modally; CANCEL_FLG holds
    // the answer (defined with the message window, help/TMessageWin1.cpp).
    void ShowMessageWin();
    void ShowQuikStart(); // the getting-started tour, when it exists (help/TQuikStart1.cpp)
    // The question box and the tour: made at start-up, each tells the main
    // window of itself as it is made (gone, the pointer is null).
    QPointer<TMessageWin1> MessageWin;
    QPointer<TQuikStart1> QuikStart;
    // The help window, created on first use, on the topic of the Help button
    // that asked (a window's FRM..._FLG, else the active tab) (help/THelpWin1.cpp).
    void ShowHelpWin();
    orvane::MainTab activeTab() const;
    void setActiveTab(orvane::MainTab tab);
    QWidget *tabPage(orvane::MainTab tab) const; // the page a tab shows (null before it is made)
    QString path(const QString &folder) const { return ROOTPATH + FILE_DELIM + folder; }
    void setStatus(const QString &text);
    // The list counters (WKALBCOUNT, WKVIDCOUNT, WKMUSCOUNT) changed: the
    // options window, when it exists, shows them.
    void listCountersChanged();
    // The status bar's reading indicator (a picture read on a worker thread).
    void setPictureBusy(bool on);
    void setCaption(const QString &suffix); // the window's caption: HLDCAPTION - suffix
    // The save dialog as last prepared; running it keeps the filter entry the
    // user chose for the next time.
    orvane::FileDialogRequest SaveDialog1;
    orvane::FileDialogResult runSaveDialog();
    QString statusText() const; // the last text set in the status label

    // Transfers between computers: transfer/PeerTransfers (made by the
    // received-photos window, owned here); Connected: a peer is connected.
    PeerTransfers *Transfers = nullptr;
    bool Connected = false;
    int WKCOUNT = 0;

    // ---- What the shell starts in the subsystems above it ----
    // The save offer at close and the last picture at start-up (edit), help
    // and the getting-started tour (help), the search for other copies
    // (transfer), and for the help topic whether the Edit sub-tab is up. The
    // composition root binds them (app/TabAreas.cpp), so that the shell and
    // help libraries link none of those subsystems; unbound, a call does nothing.
    struct UpcallTable {
        std::function<void()> offerToSaveEdits;
        std::function<void(const QImage &)> openInEditor;
        std::function<void()> showHelp;
        std::function<void()> showTour;
        std::function<void()> findPeers;
        // The import window (cameras, phones, memory cards).
        std::function<void()> showImport;
        std::function<bool()> editSubTabShown;
        // The program's other start-up windows, made once the main window
        // has been drawn for the first time (before the rest of its show
        // handler, which may use them); called once.
        std::function<void()> makeStartWindows;
        // The photo library, opened and brought up to date on workers once
        // the main window has been drawn for the first time; called once.
        std::function<void()> openLibrary;
        // The main window has been drawn for the first time (before the
        // other start-up windows are made): the stores opened at create
        // start reading on workers. Called once.
        std::function<void()> firstDrawn;
        // The stores the areas share (albums and play lists): opened before
        // the areas' start-up hooks, closed after their close hooks.
        std::function<void()> openStores;
        std::function<void()> closeStores;
        // A restore of the tables is about to replace these files, and has
        // (also when it failed): a store holding one writes and closes it,
        // then reads it again.
        std::function<void(const QStringList &)> tablesReplacing;
        std::function<void(const QStringList &)> tablesReplaced;
        // The names of the slide shows and of the photo albums (the options
        // window offers them as the start show and album).
        std::function<QStringList()> slideShowNames;
        std::function<QStringList()> albumNames;
    };
    UpcallTable Upcalls;

    // ---- What the areas ask of the toolbar, the tabs and the status bar ----
    // The toolbar's buttons, by what they do (the controls stay the window's).
    enum class Tool {
        Open, Previous, Next, Undo, Favorite, Save, Print, Options, Delete, SendPicture, Groups, MailPicture,
        Internet, Camera, UploadGoogle, UploadFacebook, UploadFlickr, Help
    };
    void setToolEnabled(Tool tool, bool enabled);
    bool toolEnabled(Tool tool) const;
    void setToolShown(Tool tool, bool shown);
    // The caption and the hint a tab gives a button while it is shown (each
    // tab sets those it changes when activated).
    void setToolCaption(Tool tool, const QString &caption);
    void setToolHint(Tool tool, const QString &hint);
    // Runs step on each click of the button, for as long as context lives.
    QMetaObject::Connection onToolClicked(Tool tool, QObject *context, std::function<void()> step);
    // The toolbar alone (a tab showing its own toolbar hides it until the
    // next tab switch), or the toolbar, the tab bar and the status bar
    // together (an area filling the window).
    void setToolBarShown(bool shown);
    void setWindowBarsShown(bool shown);
    // A passing message in the status bar, for ms milliseconds, after the
    // passing message shown, if any.
    void addPassingStatus(const QString &message, int ms);
    // An area's widget at the status bar's right end (its progress, its
    // Cancel button); the status bar takes it over.
    void addStatusWidget(QWidget *widget);
    // The reading indicator's steps (set it busy first): done of total;
    // total 0 makes it a busy bar without steps.
    void setPictureBusySteps(qint64 done, qint64 total);

signals:
    // The main tabs switched (before the areas' deactivated and activated hooks).
    void tabChanged();
    // The clock's tick, every second once the window is shown.
    void clockTicked();

public:
    // ---- Handlers ----
    void TabControl1Change();
    void MnuBtn1Click();
    void Timer1Timer();
    void TOpenBtnClick();
    void SaveBtnClick();
    void OptionsBtnClick(); // reads the options into the options window and shows it (core/TSetOptn1.cpp)
    void THelpBtnClick();   // help on the active tab (help/THelpWin1.cpp)

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The window's first expose: the rest of the show handler after it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- Top-level controls ----
    QToolBar *ToolBar1 = nullptr;
    QToolButton *TOpenBtn = nullptr, *TPrevBtn = nullptr, *TNextBtn = nullptr, *THelpBtn = nullptr,
                *UndoBtn = nullptr, *FavoriteBtn = nullptr, *SaveBtn = nullptr, *PrintBtn = nullptr,
                *OptionsBtn = nullptr, *DeleteBtn = nullptr, *SendPictBtn = nullptr, *GroupBtn = nullptr,
                *OrgEMBtn = nullptr, *ShareBtn = nullptr, *CameraBtn = nullptr, *TUpldGoogBtn = nullptr,
                *TUpldFBBtn = nullptr, *TUpldflckrBtn = nullptr;
    // The import window: Ctrl+I anywhere in the window, and the first entry of
    // every tab's menu (the toolbar has no room left at the default width).
    QAction *m_importAction = nullptr;
    QToolButton *tool(Tool tool) const;
    void setToolVisible(QToolButton *button, bool visible); // a toolbar shows a widget through its action
    QTabWidget *TabControl1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QToolButton *MnuBtn1 = nullptr;
    QLabel *Label3A = nullptr; // the status label
    QLabel *Label35 = nullptr; // the clock
    QTimer *Timer1 = nullptr;

    void FormCreate();
    void FormShow();
    void FormShowRest(); // the show handler's part that waits for the window to be up
    void FormClose();
    void BuildToolBar();
    void fitToolBar(); // wider for a toolbar in a language with longer words
    void BuildStatusBar();
    void BuildTabs();
    QString lastArgument() const;
    // Applies the style file STYLE_NAME names; what went wrong is told at show.
    void applyStyle();
    void applyStyle(const QString &file);
    // Before the controls are made: the style the stored options name.
    void applyStartStyle();
    QString m_appliedStyle, m_styleProblem, m_styleBeforeStart;
    QProgressBar *m_pictureBusy = nullptr;
    bool m_showRest = false;
    QStringList m_startProblems;

    QStringList m_arguments;
    std::vector<std::unique_ptr<TabArea>> m_areas;
    bool m_shown = false;
    // How far the start-up has gone, for the hooks an area built later gets.
    enum class Phase { Made, Created, Started, Shown };
    Phase m_phase = Phase::Made;
    std::optional<AlphaColor> m_textColour; // the lists' colour, once given
    bool m_buildOnTabShow = false;          // a tab shown builds its areas
    // Runs step on the areas built now (one built meanwhile gets the hook
    // from buildTab, with the phase already set).
    void forEachBuiltArea(const std::function<void(TabArea &)> &step);
};

extern TOrvane1 *Orvane1;
