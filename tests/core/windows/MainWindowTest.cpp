// The main window: start-up in a root folder, the command-line picture, tab
// switching, the open dialog's filter, the resize rules, the style colours,
// the close sequence and errors that reach the event loop.
#include "app/AppFixture.h"

#include "core/Errors.h"
#include "core/Services.h"
#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "core/TSetOptn1.h"
#include "cloud/CloudArea.h"
#include "widgets/ImageControl.h"
#include "organizer/OrganizerTreeModel.h"
#include "slideshow/SlideShowArea.h"
#include "batch/BatchArea.h"
#include "mail/MailArea.h"

#include <QLineEdit>
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QCoreApplication>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Lists every entry of the folder, hidden ones included but not "." and "..", and sorts the names
// so they can be compared with fixed lists whatever order the file system gives. A folder that
// does not exist gives an empty list.
QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

// Adds nothing to AppFixture; each test builds the windows itself through createWindows and, where
// needed, showMain, so it can first prepare files or arguments.
class MainWindowTest : public AppFixture {};

} // namespace

TEST_F(MainWindowTest, StartUpMakesTheWorkingFoldersInTheCurrentDirectoryOnly)
{
    // The executable's folder is listed before the windows exist, so the later comparison proves
    // that start-up wrote nothing beside the executable.
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QStringList besideExecutable = entriesOf(exeDir);
    createWindows();
    // The group table is written at the first start, with its default groups.
    EXPECT_EQ(entriesOf(root()), QStringList({"Bmps", "EMailAttm", "Favorites", "Groups.cds", "Options.cds", "Pictures",
                                              "SlideShow", "Styles", "Temp"}));
    EXPECT_EQ(entriesOf(exeDir), besideExecutable);
    // The root is the process's current directory, and ROOTPATH holds it with native separators,
    // so the folder fields below are built from it.
    EXPECT_EQ(QDir::toNativeSeparators(QDir::currentPath()), Orvane1->ROOTPATH);
    // The shipped styles and tool images are written into the new root folder.
    EXPECT_EQ(QDir(rootFile("Styles")).entryList({"*.Style"}, QDir::Files).size(), 36);
    EXPECT_TRUE(QFileInfo::exists(rootFile("Bmps/BulbOff.Ico")));
    EXPECT_TRUE(QFileInfo::exists(rootFile("Bmps/BulbOn.Ico")));
}

TEST_F(MainWindowTest, ExistingStyleFilesAreNotOverwritten)
{
    // The style file is written before start-up, so start-up finds it already present; the byte
    // comparison afterwards shows it was kept as it was.
    QDir().mkpath(rootFile("Styles"));
    QFile mine(rootFile("Styles/Air.Style"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("QWidget { color: red; }");
    mine.close();
    createWindows();
    QFile again(rootFile("Styles/Air.Style"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("QWidget { color: red; }"));
}

TEST_F(MainWindowTest, StartValuesOfTheSharedState)
{
    createWindows();
    TOrvane1 &m = *Orvane1;
    // The folder fields are ROOTPATH, the platform separator, a folder name and a final separator;
    // SETFOLDER further down is the one field without the final separator.
    const QString sep = QString(QDir::separator());
    EXPECT_FALSE(m.MAC_FLG);
    EXPECT_EQ(m.HLDCAPTION, "Orvane 8 for Linux");
    EXPECT_EQ(m.STYLE_PATH, m.ROOTPATH + sep + "Styles" + sep);
    EXPECT_EQ(m.BMP_PATH, m.ROOTPATH + sep + "Bmps" + sep);
    EXPECT_EQ(m.BMPFILE_EXT, ".Ico");
    EXPECT_EQ(m.STYLE_NAME, "Air.Style");
    // The order in the list is left, top, height, width, not the order of the fields' names.
    EXPECT_EQ(QList<int>({m.WINLEFT, m.WINTOP, m.WINHEIGHT, m.WINWIDTH}), QList<int>({50, 50, 628, 969}));
    EXPECT_EQ(m.IMAGE1_HEIGHT, 230);
    EXPECT_EQ(m.CURRENT_PHOTOALBUMFILE, "Favorites.cds");
    EXPECT_EQ(m.CURR_TYPE, "DA");
    EXPECT_EQ(m.CURRENT_SLIDESHOW, "New Slide Show");
    EXPECT_EQ(m.SlideShows->CURRENT_SLIDESHOWAUD, "New Slide Show");
    EXPECT_EQ(m.CURRENT_SLIDESHOWHDRFILE, "SlideShowsHDR.cds");
    EXPECT_EQ(m.SlideShows->INNERFRAM_CLR, 0xFF8A2BE2u);
    EXPECT_EQ(m.SlideShows->OUTERFRAM_CLR, 0xFF2E8B57u);
    EXPECT_EQ(m.SAVETOTRAN_FOLDER, m.ROOTPATH + sep + "Pictures" + sep);
    EXPECT_EQ(m.PICTFOLDER, m.ROOTPATH + sep + "Temp" + sep);
    EXPECT_EQ(m.WKDWNLD_PATH, m.ROOTPATH + sep + "Pictures" + sep);
    EXPECT_EQ(m.FRMSAVE_FLG, "O");
    EXPECT_EQ(m.Mail->EMAIL_MODE, "R");
    EXPECT_EQ(m.Editor->Draw->DRAW_MODE, "LINE");
    EXPECT_EQ(m.Editor->Shapes->PATHFILL_CLR, 0xFF008000u);
    EXPECT_EQ(m.Editor->Shapes->HLDLIST8_INDEX, -1);
    EXPECT_TRUE(m.Editor->Shapes->DRWFIL_FLG);
    EXPECT_EQ(m.Batch->HPWIDTH, "100");
    EXPECT_EQ(m.Batch->HPHEIGHT, "80");
    EXPECT_EQ(m.Batch->DSTMODE, "C");
    EXPECT_EQ(m.SELEXT, "jpg");
    EXPECT_FALSE(m.SKIP_FLG);
    EXPECT_EQ(m.SETFOLDER, m.ROOTPATH + sep + "Pictures"); // the test's home has no pictures folder
    // These are the four indexes before the window is shown; two of them change at show and at the
    // Organize tab's first showing.
    EXPECT_EQ(QList<int>({m.HLDFILTER_INDEX, m.HLDFILTER_INDEX2, m.HLDFILTER_INDEX3, m.HLDFILTER_INDEX4}),
              QList<int>({3, 3, 6, 12}));
    // The eight kinds, "All Picture Files", then WebP, AVIF/HEIC/JPEG XL and Camera RAW.
    EXPECT_EQ(m.Thumbs->CMBFILTER->count(), 12);
    EXPECT_EQ(m.Thumbs->CMBFILTER->currentText(), "All Picture Files");
    EXPECT_EQ(mainControl<QTabWidget>("TabControl1")->currentWidget(), m.Editor->page());
    EXPECT_EQ(m.Editor->TabControl2->currentWidget(), m.Editor->TabItem6);
    EXPECT_EQ(m.Editor->Image1->height(), 230);
    EXPECT_EQ(m.Media->CMBTIME2->currentText(), "5 Seconds");
    EXPECT_FALSE(mainControl("SendPictBtn")->isEnabled());
    // Showing the window moves two of the remembered filter indexes; the
    // Organize tab's Add Media then starts with every picture type.
    showMain();
    EXPECT_EQ(m.HLDFILTER_INDEX, 9);
    // showTab builds the Organize tab's views, and only then does HLDFILTER_INDEX3 move from 6 to
    // 9.
    showTab(MainTab::Organize);
    EXPECT_EQ(m.HLDFILTER_INDEX3, 9);
}

// A first start (no thumbnail folder stored) lists the user's pictures
// folder, as the desktop names it, when it exists; else the root folder's
// Pictures. Never the file system's root.
struct FirstStartCase {
    // Also names each instantiated test through the generator given to INSTANTIATE_TEST_SUITE_P,
    // so it must be a valid, unique test name.
    const char *name;
    const char *homeFolder;  // made in the home folder; nullptr: none
    const char *userDirs;    // user-dirs.dirs line; nullptr: no such file
    const char *listed;      // "home:" + a folder of the home, or "root:Pictures"
};

// Each FirstStartCase runs against a fresh AppFixture, so the home folder and the root start empty
// in every case.
class FirstStartFolderTest : public AppFixture, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartFolderTest, ListsThePicturesFolder)
{
    const FirstStartCase &c = GetParam();
    // A single picture is placed only when a home folder is asked for, so the thumbnail count of
    // one or zero tells whether that folder was the one listed.
    if (c.homeFolder) {
        ASSERT_TRUE(QDir(home()).mkpath(c.homeFolder));
        writePicture(QDir(home()).filePath(QString(c.homeFolder) + "/beach.png"));
    }
    // The line goes into .config/user-dirs.dirs in the test home, the file the desktop uses to
    // name the pictures folder; without it the plain Pictures folder of the home is looked for.
    if (c.userDirs) {
        ASSERT_TRUE(QDir(home()).mkpath(".config"));
        QFile dirs(QDir(home()).filePath(".config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(QByteArray(c.userDirs) + "\n");
    }
    createWindows();
    // Both prefixes, "home:" and "root:", have five characters, so mid(5) yields the folder name:
    // "home:Bilder" gives the home's Bilder folder with native separators, "root:Pictures" gives
    // ROOTPATH, FILE_DELIM and "Pictures".
    const QString listed = QString::fromLatin1(c.listed);
    const QString expected = listed.startsWith("home:") ? QDir::toNativeSeparators(QDir(home()).filePath(listed.mid(5)))
                                                        : Orvane1->ROOTPATH + Orvane1->FILE_DELIM + listed.mid(5);
    EXPECT_EQ(Orvane1->SETFOLDER, expected);
    // The list is filled in the background, so the count is only final after the wait; ASSERT
    // stops the case when the wait reports failure.
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    // The picture in the home's folder is listed when that folder is the one.
    const bool listsHome = c.homeFolder && listed.startsWith("home:");
    EXPECT_EQ(Orvane1->Thumbs->ListBox7->count(), listsHome ? 1 : 0);
    if (listsHome) {
        EXPECT_EQ(Orvane1->CURRENT_THUMBS, expected);
    }
}

// Five homes: a plain Pictures folder, none at all, a desktop-named folder that exists, one that
// does not, and a name pointing at the home itself.
INSTANTIATE_TEST_SUITE_P(
    Homes, FirstStartFolderTest,
    ::testing::Values(FirstStartCase{"PicturesInTheHome", "Pictures", nullptr, "home:Pictures"},
                      FirstStartCase{"NoPicturesFolder", nullptr, nullptr, "root:Pictures"},
                      FirstStartCase{"DesktopNamesAnotherFolder", "Bilder", "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
                                     "home:Bilder"},
                      FirstStartCase{"NamedFolderMissing", nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
                                     "root:Pictures"},
                      FirstStartCase{"DesktopNamesTheHomeItself", nullptr, "XDG_PICTURES_DIR=\"$HOME/\"",
                                     "root:Pictures"}),
    [](const ::testing::TestParamInfo<FirstStartCase> &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, OnlyTheLastCommandLineArgumentIsOpened)
{
    // The two pictures differ in size, so the editor's 64 by 48 bitmap shows that b, the last
    // argument, was the one opened.
    const QString a = writePicture(rootFile("a.png"), 20, 10);
    const QString b = writePicture(rootFile("b.png"), 64, 48);
    // The first argument is the program's name and is never taken as a picture.
    createWindows({"orvane", a, b});
    // PARM_FILE is set when the windows are created; the picture itself is loaded only by
    // showMain.
    EXPECT_EQ(Orvane1->PARM_FILE, b);
    showMain();
    EXPECT_EQ(Orvane1->LASTPICTURE, b);
    EXPECT_EQ(Orvane1->CURRENT_PATH, b);
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap().size(), QSize(64, 48));
}

TEST_F(MainWindowTest, WithoutArgumentsNothingIsOpened)
{
    createWindows({"orvane"});
    showMain();
    EXPECT_TRUE(Orvane1->PARM_FILE.isEmpty());
    EXPECT_TRUE(Orvane1->CURRENT_PATH.isEmpty());
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
}

TEST_F(MainWindowTest, AMissingCommandLineFileLeavesTheEditorEmptyButIsRemembered)
{
    // The file is never created, yet LASTPICTURE keeps its path while the editor stays empty.
    const QString missing = rootFile("gone.jpg");
    createWindows({"orvane", missing});
    showMain();
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    EXPECT_EQ(Orvane1->LASTPICTURE, missing);
}

TEST_F(MainWindowTest, AStartPictureThatDoesNotDecodeIsForgotten)
{
    // The file has a picture's extension but text inside, so decoding fails; unlike a missing
    // file, LASTPICTURE is then cleared.
    QFile text(rootFile("photo.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a picture");
    text.close();
    createWindows({"orvane", rootFile("photo.jpg")});
    showMain();
    EXPECT_TRUE(Orvane1->LASTPICTURE.isEmpty());
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
}

namespace {

// A tool button on a QToolBar is shown or hidden through its QAction, so the widget's own
// visibility is not the value to read; the actions are searched for the one whose widget is b, and
// false is returned when b is not on ToolBar1.
bool toolVisible(QToolButton *b)
{
    for (QAction *a : mainControl<QToolBar>("ToolBar1")->actions())
        if (mainControl<QToolBar>("ToolBar1")->widgetForAction(a) == b)
            return a->isVisible();
    return false;
}

// open, save, undo and prevNext are the expected enabled states of the buttons; a nullptr text
// means the value written before the switch must survive; toolbar1 tells whether ToolBar1 is
// shown, with the mail tab's ToolBar3 shown exactly when it is not.
struct TabCase {
    MainTab tab;
    bool open, save, undo, prevNext;
    const char *saveHint; // nullptr: unchanged
    const char *status;   // nullptr: unchanged
    const char *caption;  // suffix after " - "; nullptr: unchanged
    bool toolbar1;
    // Compared directly with the button's text, so every case must give a string here, never
    // nullptr.
    const char *favorite;
};

class TabSwitchTest : public AppFixture, public ::testing::WithParamInterface<TabCase> {};

} // namespace

TEST_P(TabSwitchTest, TheTabDecidesButtonsHintStatusAndCaption)
{
    const TabCase &c = GetParam();
    createWindows();
    showMain();
    // The tab is built (its start-up views made) before the state is set.
    showTab(c.tab);
    TOrvane1 &m = *Orvane1;
    // Each field gets a distinct value, so the expected status and caption show which field a tab
    // reads: Batch's caption, for example, comes from CURRENT_PATH.
    m.CURRENT_THUMBS = "/pictures/thumbs";
    m.CURRENT_PHOTOPATH = "/pictures/photo.jpg";
    m.CURRENT_SLIDESHOW = "Summer";
    m.CURR_PHOTOALBUM = "Family";
    m.CURRENT_PATH = "/pictures/current.jpg";
    // Start from a tab that sets everything differently.
    m.setActiveTab(c.tab == MainTab::MultiMedia ? MainTab::CloudEMail : MainTab::MultiMedia);
    // The previous hint, status and caption are written after the first switch, so a nullptr case
    // proves the tested tab left them alone.
    mainControl("SaveBtn")->setToolTip("previous hint");
    mainControl<QLabel>("Label3A")->setText("previous status");
    m.setWindowTitle("previous caption");
    m.setActiveTab(c.tab);

    EXPECT_EQ(mainControl("TOpenBtn")->isEnabled(), c.open);
    EXPECT_EQ(mainControl("SaveBtn")->isEnabled(), c.save);
    EXPECT_EQ(mainControl("UndoBtn")->isEnabled(), c.undo);
    EXPECT_EQ(mainControl("TPrevBtn")->isEnabled(), c.prevNext);
    EXPECT_EQ(mainControl("TNextBtn")->isEnabled(), c.prevNext);
    EXPECT_EQ(mainControl("SaveBtn")->toolTip(), c.saveHint ? QString(c.saveHint) : QString("previous hint"));
    EXPECT_EQ(m.statusText(), c.status ? QString(c.status) : QString("previous status"));
    EXPECT_EQ(m.windowTitle(), c.caption ? "Orvane 8 for Linux - " + QString(c.caption) : QString("previous caption"));
    EXPECT_EQ(mainControl<QToolBar>("ToolBar1")->isVisible(), c.toolbar1);
    EXPECT_EQ(m.Mail->ToolBar3->isVisible(), !c.toolbar1);
    EXPECT_EQ(mainControl("FavoriteBtn")->text(), c.favorite);
    // The upload button stays hidden on every tab, whatever the case says.
    EXPECT_FALSE(toolVisible(mainControl("TUpldGoogBtn")));
    EXPECT_EQ(m.Media->MediaPlayerControl2->isVisible(), c.tab == MainTab::MultiMedia);
}

// One case for each tab; comments mark the cases whose results come from empty trees or lists.
INSTANTIATE_TEST_SUITE_P(
    EveryTab, TabSwitchTest,
    ::testing::Values(
        // Empty thumbnail list: Save off.
        TabCase{MainTab::ThumbNails, true, false, false, false, nullptr, "/pictures/thumbs", "/pictures/thumbs", true,
                "Favorite"},
        TabCase{MainTab::Edit, true, true, true, true, "Permanently Save Edits to Photo", "/pictures/photo.jpg",
                "/pictures/photo.jpg", true, "Favorite"},
        // Empty slide show tree: Open off.
        TabCase{MainTab::SlideShow, false, true, true, false, "Save current Slide Show Information", "Summer", "Summer",
                true, "Favorite"},
        // Empty album tree: Open off.
        TabCase{MainTab::Organize, false, true, false, false, "Save current Media Organizer Information", "Family",
                "Family", true, "Album"},
        // Batch: caption only, the status label keeps the previous tab's text.
        TabCase{MainTab::Batch, true, true, true, false, nullptr, nullptr, "/pictures/current.jpg", true, "Favorite"},
        TabCase{MainTab::MultiMedia, true, true, false, false, "Save current Multimedia File to Media Organizer",
                nullptr, nullptr, true, "Favorite"},
        TabCase{MainTab::CloudEMail, true, true, false, false, nullptr, nullptr, nullptr, false, "Favorite"}));

TEST_F(MainWindowTest, TreesWithItemsEnableOpenOnTheirTabs)
{
    createWindows();
    showMain();
    // saveHeader stores a show and LoadSlideShowTree reads it into the tree; the three organizer
    // calls then create and store an album named Family, so both trees have a row.
    Orvane1->SlideShows->M.shows.saveHeader("Summer", {});
    Orvane1->SlideShows->LoadSlideShowTree();
    Orvane1->Organizer->OrgNewBtnClick();
    Orvane1->Organizer->Edit8->setText("Family");
    Orvane1->Organizer->OrgSavBtnClick();
    Orvane1->setActiveTab(MainTab::SlideShow);
    EXPECT_TRUE(mainControl("TOpenBtn")->isEnabled());
    Orvane1->setActiveTab(MainTab::Organize);
    EXPECT_TRUE(mainControl("TOpenBtn")->isEnabled());
    // With an album present, the organizer's Add button is enabled along with Open.
    EXPECT_TRUE(Orvane1->Organizer->OrgAddBtn->isEnabled());
}

TEST_F(MainWindowTest, OpenDialogFilterFollowsTheTab)
{
    createWindows();
    showMain();
    TOrvane1 &m = *Orvane1;
    m.setActiveTab(MainTab::ThumbNails);
    EXPECT_EQ(m.OpenDialog1Filter, DialogFilters::Pictures());
    EXPECT_EQ(m.OpenDialog1FilterIndex, 9);
    // The leading space in " V" is part of the value; with it, the Organize tab offers the video
    // filter at index 12 instead of the picture filter.
    m.CURR_TYPE = " V";
    m.setActiveTab(MainTab::Organize);
    EXPECT_EQ(m.OpenDialog1Filter, DialogFilters::Video());
    EXPECT_EQ(m.OpenDialog1FilterIndex, 12);
    // Slide Show starts with all picture files, then each picture type and the music.
    m.setActiveTab(MainTab::SlideShow);
    EXPECT_EQ(m.OpenDialog1Filter, SlideShowArea::OpenFilter());
    // The Slide Show filter ends with the picture rows, the ";|" row separator and the audio rows.
    EXPECT_TRUE(m.OpenDialog1Filter.endsWith(DialogFilters::Pictures() + ";|" + DialogFilters::Audio()));
    EXPECT_EQ(m.OpenDialog1FilterIndex, 1);
    // Cloud / EMail keeps both.
    m.setActiveTab(MainTab::CloudEMail);
    EXPECT_EQ(m.OpenDialog1Filter, SlideShowArea::OpenFilter());
    EXPECT_EQ(m.OpenDialog1FilterIndex, 1);
}

TEST(FilterTextTest, ConvertsToQtNameFilters)
{
    // Rows are split at ";|", label and patterns at " | ", and the patterns' ";" become spaces
    // inside parentheses: "All Files | *.bmp;*.ico" becomes "All Files (*.bmp *.ico)".
    EXPECT_EQ(QtFilterList("Bitmap | *.bmp;|All Files | *.bmp;*.ico"),
              QStringList({"Bitmap (*.bmp)", "All Files (*.bmp *.ico)"}));
    // Eleven picture rows (the nine of old, WebP/AVIF/HEIC/JPEG XL, Camera RAW) and nine audio rows.
    EXPECT_EQ(QtFilterList(DialogFilters::Pictures() + ";|" + DialogFilters::Audio()).size(), 20);
}

TEST_F(MainWindowTest, ThumbnailColumnsFollowTheWindowWidth)
{
    createWindows();
    showMain();
    // The expected counts rise by one column for each 150 pixels from 300 and stop at 6, so 1200
    // still gives 6; 299 checks the edge just below 300.
    for (auto [width, columns] : {std::pair{299, 2}, {300, 3}, {450, 4}, {600, 5}, {750, 6}, {1200, 6}}) {
        Orvane1->resize(width, 600);
        // The resize is handled through an event, so events are processed before the columns are
        // read.
        QApplication::processEvents();
        // ASSERT stops the loop if the window did not take the width, since the column check would
        // then test another width.
        ASSERT_EQ(Orvane1->width(), width);
        EXPECT_EQ(Orvane1->Thumbs->ThumbColumns, columns) << width;
    }
}

namespace {
// The lists' text colour is read from their "textColor" property, not from the palette.
QColor textColorOf(QWidget *w) { return w->property("textColor").value<QColor>(); }
} // namespace

TEST_F(MainWindowTest, StyleColoursOfTheLists)
{
    createWindows();
    TOrvane1 &m = *Orvane1;
    // A show is added before showMain so the tree has a row whose foreground colour the style
    // sets.
    m.SlideShows->M.shows.saveHeader("Summer", {});
    m.SlideShows->LoadSlideShowTree();
    showMain(); // Air.Style
    EXPECT_EQ(textColorOf(m.SlideShows->TreeView2).rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(m.SlideShows->TreeModel->index(0, 0).data(Qt::ForegroundRole).value<QColor>().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(textColorOf(m.Mail->StringGrid4).rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(textColorOf(m.Cloud->panel(CloudArea::Google)->AlbumList).rgba(), 0xFFFFFFFFu);
    // The organizer's tree keeps its own colour under each style; the loop checks that again for
    // every case.
    EXPECT_EQ(textColorOf(m.Organizer->TreeView1).rgba(), 0xFF8A2BE2u);

    const struct {
        const char *style;
        AlphaColor lists;
    } cases[] = {{"Blue.Style", 0xFF7FFFD4}, {"Vapor.Style", 0xFFF0FBFF}, {"Air.Style", 0xFFFFFFFF},
                 {"Sterling.Style", 0xFF808080}};
    for (const auto &c : cases) {
        m.STYLE_NAME = c.style;
        // SetColorOptions applies the colours of STYLE_NAME to the lists again while the windows
        // stay open.
        m.SetColorOptions();
        EXPECT_EQ(textColorOf(m.Media->TreeView3).rgba(), c.lists) << c.style;
        EXPECT_EQ(textColorOf(m.Cloud->panel(CloudArea::Flickr)->PhotoList).rgba(), c.lists) << c.style;
        EXPECT_EQ(textColorOf(m.Organizer->TreeView1).rgba(), 0xFF8A2BE2u) << c.style;
    }
    // An unknown name keeps the style list's selection (Sterling) and its colour.
    m.STYLE_NAME = "Nothing.Style";
    m.SetColorOptions();
    EXPECT_EQ(SetOptn1->ListBox1->currentItem()->text(), "Sterling");
    EXPECT_EQ(textColorOf(m.Media->TreeView3).rgba(), 0xFF808080u);
}

TEST_F(MainWindowTest, CyanCloudListsForTheFourColouredStyles)
{
    createWindows();
    // The name is set before showMain because the style is read and applied when the window is
    // shown.
    Orvane1->STYLE_NAME = "Blue.Style"; // as read from the options
    showMain();
    EXPECT_EQ(textColorOf(Orvane1->Cloud->panel(CloudArea::Google)->AlbumList).rgba(), 0xFF00FFFFu);
    EXPECT_EQ(textColorOf(Orvane1->Cloud->panel(CloudArea::Flickr)->PhotoList).rgba(), 0xFF00FFFFu);
    EXPECT_EQ(textColorOf(Orvane1->SlideShows->TreeView2).rgba(), 0xFF7FFFD4u);
    // The style file itself is applied at show.
    EXPECT_TRUE(qApp->styleSheet().contains("Orvane style \"Blue\""));
}

TEST_F(MainWindowTest, AMissingStyleFileKeepsTheBuiltInStyle)
{
    createWindows();
    Orvane1->STYLE_NAME = "Nothing.Style";
    showMain();
    // With no style file, the application's style sheet stays empty.
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST_F(MainWindowTest, ClosingEmptiesTempButKeepsItsSubFolders)
{
    createWindows();
    showMain();
    // Two files lie directly in Temp and one in a subfolder; after closing only the subfolder and
    // its file remain, so only the files at Temp's top level are removed.
    QDir().mkpath(rootFile("Temp/keep"));
    writePicture(rootFile("Temp/photo@1.png"));
    writePicture(rootFile("Temp/photo@2.png"));
    writePicture(rootFile("Temp/keep/inner.png"));
    // Column 0 of rows 1 and 2 holds the names of the temporary files, and closing clears both
    // entries.
    Orvane1->DRWIMAGE_ARR[1][0] = "photo@1.png";
    Orvane1->DRWIMAGE_ARR[2][0] = "photo@2.png";
    // The size is set just before closing, so the stored bounds can be compared with 800 by 500.
    Orvane1->resize(800, 500);
    Orvane1->close();
    EXPECT_EQ(entriesOf(rootFile("Temp")), QStringList({"keep"}));
    EXPECT_TRUE(QFileInfo::exists(rootFile("Temp/keep/inner.png")));
    EXPECT_TRUE(Orvane1->DRWIMAGE_ARR[1][0].isEmpty());
    EXPECT_TRUE(Orvane1->DRWIMAGE_ARR[2][0].isEmpty());
    // The window's bounds were taken at close.
    EXPECT_EQ(Orvane1->WINWIDTH, 800);
    EXPECT_EQ(Orvane1->WINHEIGHT, 500);
    EXPECT_EQ(Orvane1->IMAGE1_HEIGHT, Orvane1->Editor->Image1->height());
}

TEST_F(MainWindowTest, ShellOpenRecordsTheTargetAndRestoresTheCursor)
{
    createWindows();
    // The fixture's shell records each target it is asked to open instead of opening it, in the
    // order of the calls.
    Orvane1->ShellOpen("/tmp/readme.txt");
    // The mail tab's download button opens a web address through the same shell, which is the
    // second recorded target.
    Orvane1->Mail->DownLoadBtnClick();
    ASSERT_EQ(shell->opened.size(), 2);
    EXPECT_EQ(shell->opened.at(0), "/tmp/readme.txt");
    EXPECT_TRUE(shell->opened.at(1).startsWith("https://"));
    // No override cursor may remain once both openings have returned.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, TheClockLabelShowsTheCurrentTime)
{
    // The fixture's clock is set before the windows are created, so the label's time is known.
    clock->when = QDateTime(QDate(2025, 7, 14), QTime(10, 20, 30));
    createWindows();
    Orvane1->Timer1Timer();
    // Only the minutes, 20, are looked for, so the test does not depend on the time's format.
    EXPECT_TRUE(mainControl<QLabel>("Label35")->text().contains("20")) << mainControl<QLabel>("Label35")->text().toStdString();
    EXPECT_EQ(mainControl<QTimer>("Timer1")->interval(), 1000);
}

// On Edit and Slide Show the focused control decides which menu opens; on Organize and Batch one
// menu opens whatever has focus; a MultiMedia tab or an unlisted focus name opens none.
TEST_F(MainWindowTest, MenuButtonOpensTheMenuOfTheTab)
{
    createWindows();
    showMain();
    TOrvane1 &m = *Orvane1;
    const struct {
        MainTab tab;
        const char *focused;
        QMenu *menu;
    } cases[] = {{MainTab::Edit, "IMAGE1", m.Editor->PopupMenu4},      {MainTab::Edit, "MEMO1", nullptr},
                 {MainTab::SlideShow, "STRINGGRID2", m.SlideShows->PopupMenu2}, {MainTab::SlideShow, "STRINGGRID3", m.SlideShows->PopupMenu3},
                 {MainTab::Organize, "", m.Organizer->PopupMenu1},        {MainTab::Batch, "", m.Batch->PopupMenu5},
                 {MainTab::MultiMedia, "IMAGE1", nullptr}};
    for (const auto &c : cases) {
        m.setActiveTab(c.tab);
        m.FOCUSEDCONTROL = c.focused;
        // The items are added again in every round because the end of each round clears all five
        // menus.
        for (QMenu *menu : {m.Organizer->PopupMenu1, m.SlideShows->PopupMenu2, m.SlideShows->PopupMenu3, m.Editor->PopupMenu4, m.Batch->PopupMenu5})
            menu->addAction("item"); // an empty menu does not pop up
        m.MnuBtn1Click();
        for (QMenu *menu : {m.Organizer->PopupMenu1, m.SlideShows->PopupMenu2, m.SlideShows->PopupMenu3, m.Editor->PopupMenu4, m.Batch->PopupMenu5}) {
            // Exactly the case's menu, or none when it is nullptr, may be visible after the click.
            EXPECT_EQ(menu->isVisible(), menu == c.menu) << static_cast<int>(c.tab) << " " << c.focused;
            menu->hide();
            menu->clear();
        }
    }
}

TEST_F(MainWindowTest, LeavingTheEditSubTabShowsThePictureAtItsOwnSize)
{
    createWindows();
    // No show is needed: changing Edit's sub-tab to TabItem7 alone turns a stretched picture back
    // to its original size.
    Orvane1->Editor->Image1->setWrapMode(TImage::WrapMode::Stretch);
    Orvane1->Editor->TabControl2->setCurrentWidget(Orvane1->Editor->TabItem7);
    EXPECT_EQ(Orvane1->Editor->Image1->wrapMode(), TImage::WrapMode::Original);
}

TEST_F(MainWindowTest, AnErrorReachingTheEventLoopIsShownAndTheProgramGoesOn)
{
    createWindows();
    showMain();
    // The lambda is tied to this object, so the connection ends when the object goes out of scope
    // at the end of the test.
    QObject target;
    // The exception leaves a slot run from the event loop, which is the path under test.
    QObject::connect(Orvane1->Media->Timer2, &QTimer::timeout, &target, [] { throw Error("Disk is full"); });
    Orvane1->Media->Timer2->setSingleShot(true);
    // A single shot with 0 ms fires on the next pass of the event loop.
    Orvane1->Media->Timer2->start(0);
    // Events are processed up to 20 times, 20 ms each, stopping once the first error dialog is
    // recorded.
    for (int i = 0; i < 20 && dialogs->count("error") == 0; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(dialogs->count("error"), 1);
    EXPECT_EQ(dialogs->last("error")->text, "Disk is full");
    // The window is still shown, so the program went on after reporting the error.
    EXPECT_TRUE(Orvane1->isVisible());
}
