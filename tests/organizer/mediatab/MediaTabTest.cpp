// The MultiMedia tab on a real main window in a temporary root folder, with
// real media files: lists from the media tree, looping, speeds, the album
// photo show, capture, the toolbar's branches, keys and mouse, failures.
// The list timer is ticked by hand (Timer2Timer), the files play in real time.
#include "MediaTabFixture.h"

#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "widgets/ImageControl.h"
#include "organizer/OrganizerTreeModel.h"
#include "engines/media/MediaPlayer.h"
#include "widgets/MediaPlayerView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVariantAnimation>
#include <QTreeView>

#include <cmath>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::organizer;
using orvane::media::test::tabMedia;
using orvane::media::test::waitFor;

namespace {

class MediaTabTest : public MediaTabFixture {
protected:
    media::MediaPlayer &player() { return *tab().MediaPlayer2; }

    bool waitEnded(int ms = 5000)
    {
        return waitFor([&] { return media::reachedEnd(player().position(), player().duration()); }, ms);
    }
    QString playing() { return QFileInfo(player().url()).fileName(); }
    QStringList messages()
    {
        QStringList texts;
        for (const auto &a : dialogs->asked)
            if (a.kind == "warning" || a.kind == "yesNo")
                texts << a.text;
        return texts;
    }
};

} // namespace

TEST_F(MediaTabTest, MusicListFromTheTreePlaysByNameAndPassesOverAMissingFile)
{
    start();
    const QString missing = rootFile("oz.wav"); // sorts between one and three, not there
    makeList(" M", "Tunes", {tabMedia("one.wav"), missing, tabMedia("three.wav"), tabMedia("two.mp3")});
    // A photo album of the same name keeps its pictures out of the music.
    makeList(" A", "Tunes", {writePicture(rootFile("a.png"))});
    const QModelIndex list = listNode("Tunes");
    ASSERT_TRUE(list.isValid());
    select(list);
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, "Tunes");
    EXPECT_EQ(Orvane1->CURR_TYPE, "DM");

    tab().TreeView3DblClick(list);
    EXPECT_EQ(Orvane1->activeTab(), MainTab::MultiMedia);
    EXPECT_EQ(tab().List->entries().size(), 4);
    EXPECT_EQ(playing(), "one.wav");
    EXPECT_EQ(Orvane1->windowTitle(), Orvane1->HLDCAPTION + " - " + tabMedia("one.wav"));
    EXPECT_EQ(Orvane1->statusText(), tabMedia("one.wav"));
    EXPECT_EQ(Orvane1->CURRENT_PATH, tabMedia("one.wav"));
    EXPECT_TRUE(tab().Image11->isVisible()) << "a music list shows the picture area";
    EXPECT_FALSE(tab().MediaPlayerControl2->isVisible());
    EXPECT_EQ(tab().TrackBar10->maximum(), 1);

    // The order is by file name; the missing file is passed over with a
    // status text and the list goes on.
    QStringList order{"one.wav"};
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_TRUE(waitEnded());
        tab().Timer2Timer();
        order << playing();
        if (entry == 0) {
            EXPECT_TRUE(Orvane1->statusText().contains("passed over")) << Orvane1->statusText().toStdString();
            EXPECT_TRUE(Orvane1->statusText().contains("oz.wav"));
        }
    }
    EXPECT_EQ(order, (QStringList{"one.wav", "three.wav", "two.mp3"}));
    EXPECT_EQ(Orvane1->CURRENT_PATH, tabMedia("two.mp3"));
    // Loop unchecked: the list ends after its last entry.
    ASSERT_TRUE(waitEnded());
    tab().Timer2Timer();
    EXPECT_EQ(playing(), "two.mp3");
    // Loop checked: again from the first entry.
    tab().CHKLOOP->setChecked(true);
    tab().Timer2Timer();
    EXPECT_EQ(playing(), "one.wav");
}

TEST_F(MediaTabTest, OpenPlaysOneFileOrSeveralAsAListAndALoopedFileRepeats)
{
    start();
    Orvane1->setActiveTab(MainTab::MultiMedia);
    dialogs->openNext({tabMedia("one.wav"), tabMedia("two.mp3")});
    Orvane1->TOpenBtnClick();
    EXPECT_EQ(tab().List->lastIndex(), 1);
    EXPECT_EQ(playing(), "one.wav");
    EXPECT_EQ(Orvane1->HLDPATH2, tabMedia("one.wav"));

    // One file ends the list: with Loop it repeats, never going to the old list.
    dialogs->openNext({tabMedia("clip.mp4")});
    Orvane1->TOpenBtnClick();
    EXPECT_EQ(tab().List->lastIndex(), 0);
    EXPECT_TRUE(tab().MediaPlayerControl2->isVisible());
    tab().CHKLOOP->setChecked(true);
    ASSERT_TRUE(waitEnded());
    tab().Timer2Timer();
    EXPECT_EQ(playing(), "clip.mp4");
    EXPECT_LT(player().position(), 0.5);

    // A cancelled dialog changes nothing.
    Orvane1->TOpenBtnClick();
    EXPECT_EQ(playing(), "clip.mp4");

    // A file that is not media: a status text, nothing plays.
    dialogs->openNext({tabMedia("text.mp3")});
    Orvane1->TOpenBtnClick();
    EXPECT_FALSE(player().isOpen());
    EXPECT_TRUE(Orvane1->statusText().startsWith("Cannot play")) << Orvane1->statusText().toStdString();
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MediaTabTest, SlowerOnASixtySecondFileDoublesTheRangeAndKeepsThePosition)
{
    start();
    tab().PlayMediaFile(tabMedia("sixty.mp4"));
    EXPECT_EQ(tab().TrackBar10->maximum(), 60);
    // The user drags the position slider to 30 s.
    tab().TrackBar10->setValue(30);
    ASSERT_TRUE(waitFor([&] { return std::abs(player().position() - 30) < 0.4; }, 3000)) << player().position();

    tab().SlowBtnClick();
    EXPECT_EQ(tab().TrackBar10->maximum(), 120);
    EXPECT_EQ(player().videoFilters(), "setpts=2.0*PTS");
    EXPECT_EQ(player().audioFilters(), "atempo=0.5");
    EXPECT_NEAR(player().position(), 30, 0.8);
    tab().Timer1Timer();
    EXPECT_NEAR(tab().TrackBar10->value(), 60, 2) << "the slider runs over the slowed playing time";

    tab().FastBtnClick();
    EXPECT_EQ(tab().TrackBar10->maximum(), 30);
    EXPECT_EQ(player().videoFilters(), "setpts=0.5*PTS");
    EXPECT_NEAR(player().position(), 30, 0.8);

    // The clock moving the slider does not seek.
    const double before = player().position();
    tab().Timer1Timer();
    EXPECT_NEAR(player().position(), before, 0.5);

    // The next file plays at normal speed.
    tab().PlayMediaFile(tabMedia("clip.mp4"));
    EXPECT_EQ(tab().TrackBar10->maximum(), 1);
    EXPECT_EQ(player().videoFilters(), "setpts=1.0*PTS");
}

TEST_F(MediaTabTest, PauseStepVolumeKeysAndFullWindow)
{
    start();
    tab().PlayMediaFile(tabMedia("sixty.mp4"));
    tab().StopBtnClick();
    EXPECT_TRUE(player().paused());
    tab().PlayBtnClick();
    EXPECT_FALSE(player().paused());

    tab().TrackBar11->setValue(25);
    EXPECT_DOUBLE_EQ(player().volume(), 0.75);

    QWidget *view = tab().MediaPlayerControl2;
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(player().paused());
    const double at = player().position();
    QTest::keyClick(view, Qt::Key_Right);
    ASSERT_TRUE(waitFor([&] { return player().position() > at + 4; }, 3000)) << player().position();
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(tab().TrackBar11->value(), 20);
    EXPECT_DOUBLE_EQ(player().volume(), 0.8);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_FALSE(player().paused());

    // Dragging the position slider seeks as it moves; the clock leaves a
    // held knob alone.
    tab().TrackBar10->setSliderDown(true);
    tab().TrackBar10->setSliderPosition(40);
    ASSERT_TRUE(waitFor([&] { return std::abs(player().position() - 40) < 0.5; }, 3000)) << player().position();
    tab().Timer1Timer();
    EXPECT_EQ(tab().TrackBar10->value(), 40);
    tab().TrackBar10->setSliderDown(false);

    tab().StopBtnClick();
    // A step shows the frame after the one on screen (none yet right after
    // the seek; the one on screen may trail the clock on a busy machine), at
    // the paused position.
    const double shown = player().framePosition();
    const double paused = player().position();
    tab().StepFrwdBtnClick();
    ASSERT_TRUE(waitFor([&] {
        const double frame = player().framePosition();
        return !std::isnan(frame) && (std::isnan(shown) || frame > shown);
    }, 3000)) << player().framePosition() << " after " << shown;
    EXPECT_NEAR(player().framePosition(), paused, 0.25);
    EXPECT_TRUE(player().paused());

    QTest::mouseDClick(view, Qt::LeftButton);
    EXPECT_TRUE(tab().fullWindow());
    EXPECT_FALSE(mainControl<QToolBar>("ToolBar1")->isVisible());
    EXPECT_FALSE(tab().TreeView3->isVisible());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(tab().fullWindow());
    EXPECT_TRUE(mainControl<QToolBar>("ToolBar1")->isVisible());
    EXPECT_TRUE(tab().TreeView3->isVisible());
}

TEST_F(MediaTabTest, CaptureFromAVideoFrameAndFromThePictureWithAndWithoutUnsavedEdits)
{
    start();
    const QString aBmp = rootFile("a.bmp");
    tab().PlayMediaFile(tabMedia("clip.mp4"));
    ASSERT_TRUE(waitFor([&] { return !tab().MediaPlayerControl2->currentFrame().isNull(); }, 3000));
    tab().StopBtnClick();
    const QImage frame = tab().MediaPlayerControl2->currentFrame();

    Orvane1->NEEDSAVE_FLG = false;
    tab().CaptureBtnClick();
    ASSERT_TRUE(QFileInfo::exists(aBmp));
    EXPECT_EQ(QImage(aBmp).size(), frame.size());
    EXPECT_TRUE(tab().Image11->isVisible());
    EXPECT_FALSE(tab().MediaPlayerControl2->isVisible());
    EXPECT_EQ(tab().Image11->Bitmap().size(), frame.size());
    // No unsaved edits: the working picture becomes the frame, a new
    // picture without a file.
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), frame.size());
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().pixel(10, 100), QImage(aBmp).pixel(10, 100));
    EXPECT_TRUE(Orvane1->Editor->UnnamedPicture);

    // From the picture on screen, with unsaved edits: a.bmp and Image11
    // change, the working picture does not.
    tab().Image11->setBitmap(QImage(writePicture(rootFile("p.png"), 64, 48, 0xFF20A040)));
    Orvane1->NEEDSAVE_FLG = true;
    const QImage working = Orvane1->Editor->Image1->Bitmap();
    tab().CaptureBtnClick();
    EXPECT_EQ(QImage(aBmp).size(), QSize(64, 48));
    EXPECT_EQ(QImage(aBmp).pixel(5, 5), 0xFF20A040u);
    EXPECT_EQ(tab().Image11->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap(), working);
    EXPECT_TRUE(Orvane1->NEEDSAVE_FLG);

    // Play brings the video back.
    tab().PlayBtnClick();
    EXPECT_TRUE(tab().MediaPlayerControl2->isVisible());
}

TEST_F(MediaTabTest, AlbumPhotoShowCyclesThroughThePicturesBesideTheMusic)
{
    start();
    const QStringList pictures{writePicture(rootFile("p1.png"), 80, 60, 0xFFFF0000),
                               writePicture(rootFile("p2.png"), 80, 60, 0xFF00FF00),
                               writePicture(rootFile("p3.png"), 40, 60, 0xFF0000FF)};
    makeList(" A", "Trip", pictures);
    makeList(" A", "Empty", {});
    makeList(" M", "Tunes", {tabMedia("four.wav"), tabMedia("one.wav")});
    Orvane1->setActiveTab(MainTab::MultiMedia);
    ASSERT_EQ(tab().CMBALBUMS->count(), 2);
    ASSERT_GT(tab().ListBox12->count(), 0);
    EXPECT_EQ(Orvane1->Media->Timer2->interval(), 7000) << "5 seconds chosen at start-up";

    // The checks, each with its message.
    tab().ShowAlbumBtnClick();
    select(listNode("Tunes"));
    tab().ShowAlbumBtnClick();
    tab().CMBALBUMS->setCurrentIndex(tab().CMBALBUMS->findText("Trip"));
    tab().TreeView3->clearSelection();
    tab().ShowAlbumBtnClick();
    tab().PlayMediaFile(tabMedia("four.wav"));
    select(listNode("Tunes"));
    tab().ShowAlbumBtnClick();
    EXPECT_EQ(messages(), (QStringList{"Please Select a Photo Album to View", "Please Select a Photo Album to View",
                                       "Please Select a Music or Video Play List to View",
                                       "Please Stop Video Player before starting Slide Show."}));
    EXPECT_FALSE(tab().PLAY_MLIST_FLG);

    tab().StopBtnClick();
    tab().CMBTIME2->setCurrentIndex(0); // "3 Seconds"
    tab().ListBox12->setCurrentRow(1);
    const QString transition = tab().ListBox12->item(1)->data(Qt::UserRole).toString(); // the catalogue's name
    tab().ShowAlbumBtnClick();
    EXPECT_TRUE(Orvane1->Media->Timer2->isActive());
    Orvane1->Media->Timer2->stop();
    EXPECT_EQ(tab().CURR_ALBUM, "Trip");
    EXPECT_EQ(tab().CURRTRAN, transition);
    EXPECT_EQ(tab().CURRTIME2, 3);
    EXPECT_EQ(Orvane1->Media->Timer2->interval(), 5000);
    EXPECT_TRUE(tab().PLAY_MLIST_FLG);
    EXPECT_EQ(playing(), "four.wav");
    EXPECT_TRUE(tab().Image11->isVisible());
    EXPECT_FALSE(tab().MediaPlayerControl2->isVisible());
    ASSERT_TRUE(waitFor([&] { return tab().albumPicturesShown() == 1; }, 5000));
    EXPECT_EQ(tab().albumPictureShown(), pictures[0]);

    // Each step brings the next picture with a transition, the first again after the last.
    QStringList shown{QFileInfo(tab().albumPictureShown()).fileName()};
    for (int step = 2; step <= 5; ++step) {
        tab().Timer2Timer();
        ASSERT_TRUE(waitFor([&] { return tab().albumPicturesShown() == step; }, 5000));
        shown << QFileInfo(tab().albumPictureShown()).fileName();
    }
    EXPECT_EQ(shown, (QStringList{"p1.png", "p2.png", "p3.png", "p1.png", "p2.png"}));
    // Mid-transition from p1 (red) to p2 (green): the previous picture was
    // brought to the next one's size, and the frame mixes the two.
    EXPECT_EQ(tab().ShowInput.size(), tab().ShowTarget.size());
    tab().TransitionAni2->stop();
    tab().TrackBar12->setValue(100);
    const auto surfaceFrame = [&] { return tab().albumShowFrame(); };
    ASSERT_TRUE(waitFor([&] { return !surfaceFrame().isNull() && QColor(surfaceFrame().pixel(40, 30)).green() > 200; }, 5000));
    EXPECT_EQ(tab().Image11->Bitmap().size(), QSize(80, 60));
    // The music goes on while the pictures change.
    EXPECT_TRUE(player().isOpen());

    // A double click on the list ends the show; the music starts again.
    tab().TreeView3DblClick(listNode("Tunes"));
    EXPECT_FALSE(tab().PLAY_MLIST_FLG);
    const int count = tab().albumPicturesShown();
    tab().Timer2Timer();
    QTest::qWait(200);
    EXPECT_EQ(tab().albumPicturesShown(), count);

    // An album without pictures: the music starts, no photo show.
    tab().StopBtnClick();
    tab().CMBALBUMS->setCurrentIndex(tab().CMBALBUMS->findText("Empty"));
    select(listNode("Tunes"));
    tab().ShowAlbumBtnClick();
    EXPECT_FALSE(tab().PLAY_MLIST_FLG);
    EXPECT_EQ(playing(), "four.wav");
    EXPECT_TRUE(Orvane1->statusText().contains("no pictures")) << Orvane1->statusText().toStdString();
}

TEST_F(MediaTabTest, FavoriteSaveAndDeleteWorkOnTheSelectedList)
{
    start();
    makeList(" V", "Films", {tabMedia("clip.mp4")});
    Orvane1->setActiveTab(MainTab::MultiMedia);
    EXPECT_EQ(mainControl("SaveBtn")->toolTip(), "Save current Multimedia File to Media Organizer");

    // Nothing playing: nothing to add.
    tab().favorite();
    EXPECT_TRUE(messages().isEmpty());

    tab().PlayMediaFile(tabMedia("sixty.mp4"));
    // The last click went to no list (the organizer's photo album code): a message, nothing added.
    Orvane1->CURR_TYPE = "DA";
    tab().favorite();
    EXPECT_EQ(messages().last(), "Please Select a Music or Video Play List to View");

    select(listNode("Films"));
    dialogs->yesNoAnswers = {false};
    tab().favorite();
    EXPECT_EQ(messages().last(), "Do you want to Add this Media File - sixty.mp4 to - Films ?");
    EXPECT_EQ(tab().MediaModel->rowCount(listNode("Films")), 1);
    dialogs->yesNoAnswers = {true};
    tab().favorite();
    ASSERT_EQ(tab().MediaModel->rowCount(listNode("Films")), 2);

    // Save adds without asking, only while the player plays.
    const int asked = int(dialogs->asked.size());
    tab().PlayMediaFile(tabMedia("one.wav"));
    ASSERT_TRUE(waitEnded());
    select(listNode("Films"));
    tab().save();
    EXPECT_EQ(tab().MediaModel->rowCount(listNode("Films")), 2) << "the file has ended";
    tab().PlayMediaFile(tabMedia("four.wav"));
    select(listNode("Films"));
    tab().save();
    EXPECT_EQ(int(dialogs->asked.size()), asked);
    EXPECT_EQ(tab().MediaModel->rowCount(listNode("Films")), 3);

    // Delete the selected entry after the question.
    QModelIndex entry;
    for (int r = 0; r < tab().MediaModel->rowCount(listNode("Films")); ++r) {
        const QModelIndex i = tab().MediaModel->index(r, 0, listNode("Films"));
        if (i.data(OrganizerTreeModel::KeyRole) == tabMedia("four.wav"))
            entry = i;
    }
    ASSERT_TRUE(entry.isValid());
    select(entry);
    dialogs->yesNoAnswers = {false};
    tab().deleteItem();
    EXPECT_EQ(messages().last(), "Do you want to Delete this Video - four.wav from Video List - Films ?");
    EXPECT_EQ(tab().MediaModel->rowCount(listNode("Films")), 3);
    select(entry);
    dialogs->yesNoAnswers = {true};
    tab().deleteItem();
    EXPECT_EQ(tab().MediaModel->rowCount(listNode("Films")), 2);
    EXPECT_TRUE(QFileInfo::exists(tabMedia("four.wav"))) << "the file itself stays";
}

TEST_F(MediaTabTest, OrganizeTabDoubleClickPlaysAnEntryAndClosingStopsThePlayer)
{
    start();
    makeList(" M", "Tunes", {tabMedia("four.wav")});
    OrganizeArea &org = *Orvane1->Organizer;
    QModelIndex list;
    for (int r = 0; r < org.TreeModel->rowCount(); ++r)
        if (org.TreeModel->index(r, 0).data(OrganizerTreeModel::KeyRole) == "Tunes")
            list = org.TreeModel->index(r, 0);
    ASSERT_TRUE(list.isValid());
    const QModelIndex entry = org.TreeModel->index(0, 0, list);
    org.TreeView1->setCurrentIndex(entry);
    org.TreeView1Click(entry);
    org.TreeView1DblClick(entry);
    EXPECT_EQ(Orvane1->activeTab(), MainTab::MultiMedia);
    EXPECT_EQ(playing(), "four.wav");

    // The close sequence pauses and closes the playing file.
    Orvane1->close();
    EXPECT_FALSE(player().isOpen());
}

TEST_F(MediaTabTest, SlideShowTreeDoubleClickPlaysItsMusicOnThisTab)
{
    start();
    SlideShowArea &shows = *Orvane1->SlideShows;
    OrganizerNode show;
    show.header = true;
    show.key = "Summer";
    OrganizerNode song;
    song.key = tabMedia("two.mp3");
    song.link = "Summer";
    show.children << song;
    shows.TreeModel->setNodes({show});
    const QModelIndex entry = shows.TreeModel->index(0, 0, shows.TreeModel->index(0, 0));
    ASSERT_TRUE(entry.isValid());
    shows.TreeView2DblClick(entry);
    EXPECT_EQ(Orvane1->activeTab(), MainTab::MultiMedia);
    EXPECT_EQ(playing(), "two.mp3");
    EXPECT_EQ(Orvane1->windowTitle(), Orvane1->HLDCAPTION + " - " + tabMedia("two.mp3"));
    EXPECT_EQ(shows.SSStopBtn->text(), "Stop");
}

TEST_F(MediaTabTest, SavedFilesGoToTheClickedListAlsoWhenSavedOneAfterTheOther)
{
    start();
    // Alpha is the first list of the organizer tree; the user clicks Tunes.
    makeList(" A", "Alpha", {});
    makeList(" M", "Tunes", {});
    Orvane1->setActiveTab(MainTab::MultiMedia);
    select(listNode("Tunes"));
    for (const char *file : {"four.wav", "sixty.mp4"}) {
        tab().open({tabMedia(file)}, 1);
        ASSERT_TRUE(tab().MediaPlayer2->playing()) << file;
        tab().save();
    }
    auto &t = models().albums.store().table();
    auto count = [&t](const QString &filter) {
        t.setFilter(filter);
        const int n = t.RecordCount();
        t.setFilter(QString());
        return n;
    };
    EXPECT_EQ(count(listEntriesFilter("DM", "Tunes")), 2);
    EXPECT_EQ(count("[LinkName] = 'Alpha'"), 0);
    EXPECT_EQ(tab().MediaModel->rowCount(listNode("Tunes")), 2);
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, "Tunes");
}

TEST_F(MediaTabTest, ACapturedFrameIsANewPictureAndNeverReplacesTheOpenPhoto)
{
    start();
    const QString photo = writePicture(rootFile("photo.jpg"), 400, 300, 0xFF808000);
    const QImage before(photo);
    Orvane1->setActiveTab(MainTab::Edit);
    Orvane1->Editor->open({photo}, 1);
    ASSERT_EQ(Orvane1->CURRENT_PHOTOPATH, photo);

    Orvane1->setActiveTab(MainTab::MultiMedia);
    tab().PlayMediaFile(tabMedia("clip.mp4"));
    ASSERT_TRUE(waitFor([&] { return !tab().MediaPlayerControl2->currentFrame().isNull(); }, 3000));
    tab().StopBtnClick();
    tab().CaptureBtnClick();
    const QSize frame = tab().Image11->Bitmap().size();
    ASSERT_NE(frame, QSize(400, 300));

    Orvane1->setActiveTab(MainTab::Edit);
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), frame);
    EXPECT_FALSE(Orvane1->statusText().contains("photo.jpg")) << Orvane1->statusText().toStdString();
    EXPECT_FALSE(Orvane1->windowTitle().contains("photo.jpg")) << Orvane1->windowTitle().toStdString();
    // Nothing to add to an album before it has a file.
    mainControl("FavoriteBtn")->click();
    EXPECT_EQ(messages().last(), "Open or save a picture before adding it to a photo album.");

    // Flip, then close and answer OK to the save offer: the save dialog asks
    // for a name (cancelled here), photo.jpg stays as it was.
    Orvane1->Editor->EditTab->FlipBtnClick();
    dialogs->clickInNextModal("OKBtn");
    closeWindows();
    const Asked *offer = dialogs->last("modal");
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->text.contains("photo.jpg")) << offer->text.toStdString();
    const Asked *save = dialogs->last("save");
    ASSERT_NE(save, nullptr);
    EXPECT_NE(QFileInfo(save->fileName).fileName(), "photo.jpg");
    EXPECT_EQ(QImage(photo), before);
}

TEST_F(MediaTabTest, ACapturedFrameSavedUnderANameBecomesThatFile)
{
    start();
    const QString photo = writePicture(rootFile("photo.jpg"), 400, 300, 0xFF808000);
    Orvane1->Editor->open({photo}, 1);
    Orvane1->setActiveTab(MainTab::MultiMedia);
    tab().PlayMediaFile(tabMedia("clip.mp4"));
    ASSERT_TRUE(waitFor([&] { return !tab().MediaPlayerControl2->currentFrame().isNull(); }, 3000));
    tab().StopBtnClick();
    tab().CaptureBtnClick();
    Orvane1->setActiveTab(MainTab::Edit);
    Orvane1->Editor->EditTab->FlipBtnClick();
    const QImage flipped = Orvane1->Editor->Image1->Bitmap();

    const QString named = rootFile("frame.png");
    FileDialogResult answer;
    answer.accepted = true;
    answer.files = {named};
    dialogs->saveAnswers.push_back(answer);
    mainControl("SaveBtn")->click();
    ASSERT_TRUE(QFileInfo::exists(named));
    EXPECT_EQ(QImage(named).convertToFormat(QImage::Format_RGB32), flipped.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QImage(photo).size(), QSize(400, 300));
    EXPECT_FALSE(dialogs->last("save")->fileName.endsWith("clip.mp4"));
    EXPECT_EQ(Orvane1->CURRENT_PHOTOPATH, named);
    EXPECT_EQ(Orvane1->statusText(), named);
    EXPECT_FALSE(Orvane1->NEEDSAVE_FLG);
}
