#pragma once
// The Slide Show tab: the tree of slide shows (the slide show store), the
// show's settings, the time and transition of the pictures added next, and
// Run Show.
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "models/Models.h"
#include "slideshow/TSSRun1.h"
#include "engines/shows/SlideShowStore.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QTreeView;
class QVBoxLayout;
class OrganizerTreeModel;
class TImage;
class ColorSwatches;
class ShowVideoPanel;

class SlideShowArea : public TabArea, public orvane::doors::ShowsDoor {
    Q_OBJECT
public:
    SlideShowArea(TOrvane1 &window, orvane::models::Models &models);

    void created() override;
    void started() override;
    // A restore of the slide show files: the model reads them again.
    void tablesReplaced(const QStringList &files) override;
    void activated() override;
    void open(const QStringList &files, int filterIndex) override;
    void save() override;
    void print() override; // the print window on its Slide Show Selections tab
    void sendToPeer() override; // the current slide show as a package
    Package package() const override { return Package::SlideShow; }
    void deleteItem() override;
    QMenu *menu() override;
    void styleChanged(orvane::AlphaColor textColour) override;

    // The store's routines.
    void LoadSlideShowTree();
    void FillSlideShowChoices();
    // The transitions of the filter catalogue, the first one chosen. Each
    // item shows the transition's name in the user's language and holds the
    // catalogue's name (what the show's table stores) in Qt::UserRole.
    void FillTransitionList();
    // A transition's name as people read it (the tree's captions, the list).
    static QString transitionCaption(const QString &name);
    void SaveSlideShowHeader();
    void AddSlideShowFile(const QString &path);

    // Handlers under their design names.
    void SSNewBtnClick();
    void Edit11Exit();
    void CMBSLSChange();
    void TreeView2Click(const QModelIndex &index);
    void TreeView2DblClick(const QModelIndex &index);
    void SSSaveBtnClick();
    void SSRunBtnClick();
    void SSStopBtnClick();
    void MenuItem1Click();
    void MenuItem2Click();
    void SortMenuClick(const QString &indexFieldNames);
    void ListBox4Click();
    void CMBTIMEClick();
    void ColorPicker1Click(const QColor &colour);
    void RD2DChange();
    // "Use Album..." (ShowFromAlbum.cpp): a photo album's pictures join the
    // show being edited with the editor's time and transition.
    void SSAlbumBtnClick();
    // The Thumbnails tab's view of a show: the show's pictures listed there.
    void ShowSlideShowThumbnails(const QString &show);
    // The Cloud tab's "add to show" (CAddSlsBtn): a received picture, saved
    // as name + ".jpg" in the received-pictures folder unless there, joins
    // the show with the editor's settings.
    void AddReceivedPicture(const QImage &picture, const QString &name, const QString &show);
    // The open dialog's file types on this tab: all picture files first,
    // then each picture type and the music types.
    static QString OpenFilter();
    // The player's settings from the editor's controls at this moment.
    orvane::slideshow::PlayerSettings playerSettings() const;
    // The shows door: the Thumbnails tab's view of a show and a received
    // picture. The shows themselves are the shows model's (M.shows).
    void showThumbnails(const QString &show) override { ShowSlideShowThumbnails(show); }
    void addReceivedPicture(const QImage &picture, const QString &name, const QString &show) override
    {
        AddReceivedPicture(picture, name, show);
    }
    orvane::models::Models &M;

    // ---- State of the tab and its players ----
    QString CURRENT_SLIDESHOWAUD = "New Slide Show";
    QString CURRENT_SSPICTURE, CURRENT_SSAUDIO; // the picture or music file selected in the tree
    bool SAVESSPICT_FLG = false; // a file of the show is selected: Save rewrites its time and transition
    AlphaColor BACKGRND_CLR = 0xFF000000, INNERFRAM_CLR = 0xFF8A2BE2, OUTERFRAM_CLR = 0xFF2E8B57;
    bool SLIDESHOW_FLG = false, SLIDESHOW2_FLG = false; // the 2D, the 3D player is open

    QTreeView *TreeView2 = nullptr;
    OrganizerTreeModel *TreeModel = nullptr;
    QWidget *Panel1 = nullptr;
    QComboBox *CMBSLS = nullptr, *CMBTIME = nullptr;
    QLabel *Label37 = nullptr, *Label38 = nullptr, *Label40 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit12 = nullptr;
    QToolButton *SSNewBtn = nullptr, *SSSaveBtn = nullptr, *SSRunBtn = nullptr, *SSStopBtn = nullptr;
    QToolButton *SSAlbumBtn = nullptr; // Use Album...
    QListWidget *ListBox4 = nullptr;
    QRadioButton *RDSSSIZE0 = nullptr, *RDSSSIZE1 = nullptr, *RDSSSIZE2 = nullptr, *RDSSSIZE3 = nullptr;
    QRadioButton *RD2D = nullptr, *RDCUBE = nullptr, *RDSPHERE = nullptr, *RDTRIANGLE = nullptr, *RDCYLNDR = nullptr;
    QRadioButton *RDFRAME1 = nullptr, *RDFRAME2 = nullptr, *RDFRAME3 = nullptr;
    ColorSwatches *ColorPicker1 = nullptr;
    QSpinBox *SSINNSPINF = nullptr, *SSOUTSPINF = nullptr;
    QCheckBox *CHKSTRETCH = nullptr;
    TImage *Image4 = nullptr;
    // Show length, Fit to Music, Export Video and the pictures' Ken Burns motion.
    ShowVideoPanel *VideoPanel = nullptr;
    QMenu *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;
    QAction *MenuItem16 = nullptr, *MenuItem1 = nullptr, *MenuItem2 = nullptr;
    QAction *MenuItem11 = nullptr, *MenuItem12 = nullptr, *MenuItem13 = nullptr, *MenuItem14 = nullptr;

protected:
    void build() override;

private:
    // The settings panel Panel1 with its controls (SlideShowSettings.cpp).
    void buildSettingsPanel();
    int settingsPanelWidth() const; // the settings panel's width for its texts
    void buildWindowControls(QWidget *content, QVBoxLayout *panel);
    QModelIndex selectedNode() const;
    orvane::slideshow::ShowSettings editorSettings() const;
    bool naming() const; // the editor names a new show (Edit11 shown)
    // Puts a show's stored settings into the controls.
    void loadSettings(const orvane::slideshow::ShowHeader &header);
    // Why a chosen file cannot join a show (empty when it can).
    static QString refusal(const QString &path);
    // The show the Open button fills: the name typed in the naming mode, or
    // the show chosen; its header is written first when it has none, so its
    // files show in the tree. False (after telling the user) when no show is
    // named or chosen.
    bool showForNewFiles();
    // The time list: each item holds its time in milliseconds (the blank
    // item none). A picture whose time the list does not offer (a fitted
    // 4.35 s, or 177 s) gets an item of its own while it is selected, so the
    // list always shows the selected picture's time as it is stored.
    void showTimeInList(const orvane::slideshow::ShowFile &picture);
    // The time the list shows as the table stores it: the time text, and the
    // exact milliseconds for a time that is not whole seconds (else -1).
    QString chosenTimeText(qint64 *exactMs) const;
    // The list shows the stored time of the selected picture again (after
    // Fit to Music changed it, or before Save writes it back).
    void syncTimeList();
    // The catalogue's name of the transition chosen in the list (empty: none),
    // and the list's item of a stored transition name (null: not listed).
    QString chosenTransition() const;
    QListWidgetItem *transitionItem(const QString &name) const;
    // The picture nodes selected in the tree (several with Ctrl or Shift).
    QList<int> selectedPictureIds() const;
    // The time list's text as it was set from the selected picture: when it
    // still reads so, the user picked no other time, and Save keeps the
    // picture's own time (which Fit to Music may have changed meanwhile).
    QString m_timeShown;
    // The change the shows model announces is this tab's own (its panel's
    // included): the tab has shown it already.
    bool ownChange() const;
    // "New Show" was clicked: the editor names a new show (Edit11 shown).
    bool m_naming = false;
    // The show whose stored settings the controls hold (empty when they
    // hold a new show's or none): choosing another show loads its own.
    QString m_settingsOf;
};
