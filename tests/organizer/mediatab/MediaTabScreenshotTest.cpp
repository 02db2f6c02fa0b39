// The MultiMedia tab as a person sees it under a real X server: a video
// playing, and a music list with the album photo show halfway through a
// transition (kept in docs/screenshots by `make screenshots`).
#include "MediaTabFixture.h"
#include "app/Screenshots.h"

#include "core/TOrvane1.h"
#include "organizer/OrganizerTreeModel.h"

#include <cmath>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QTreeView>
#include <QVariantAnimation>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::organizer;
using orvane::media::test::tabMedia;
using orvane::media::test::waitFor;

namespace {

// Adds nothing to MediaTabFixture, so these screenshot tests run under their own suite name with
// the fixture's window setup.
class MediaTabScreenshotTest : public MediaTabFixture {};

// Paints a 640x480 test photo (a sky, a hill whose ellipse centre lies below the bottom edge so
// only its top arc shows, and a yellow sun) and saves it to path, returning path so the call can
// sit inside a file list.
QString paintedPhoto(const QString &path, QColor sky, QColor ground)
{
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), sky);
    p.setBrush(ground);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(200, 520), 420, 220);
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPoint(500, 110), 50, 50);
    // The painter is ended before the save so that all drawing is finished on the image.
    p.end();
    img.save(path);
    return path;
}

} // namespace

TEST_F(MediaTabScreenshotTest, VideoPlaying)
{
    // Both tests need real window painting, so without an X server they are skipped rather than
    // failed.
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    start();
    makeList(" V", "Walks", {tabMedia("clip.mp4"), tabMedia("sixty.mp4")});
    makeList(" M", "Evening music", {tabMedia("one.wav"), tabMedia("two.mp3")});
    MediaArea &tab = this->tab();
    Orvane1->setActiveTab(MainTab::MultiMedia);
    const QModelIndex walks = listNode("Walks");
    tab.TreeView3->setCurrentIndex(walks);
    tab.TreeView3DblClick(walks);
    // The second walk, 20 seconds in.
    const QModelIndex sixty = tab.MediaModel->index(1, 0, walks);
    tab.TreeView3->setCurrentIndex(sixty);
    tab.TreeView3DblClick(sixty);
    tab.MediaPlayer2->setPosition(20);
    // Playback must run past the seek point before Stop pauses it, so the seek has taken effect.
    ASSERT_TRUE(waitFor([&] { return tab.MediaPlayer2->position() > 20.1; }, 3000));
    tab.StopBtnClick();
    // Stopped on the picture at 20 seconds exactly, so every run shows the same one.
    tab.MediaPlayer2->setPosition(20);
    ASSERT_TRUE(waitFor([&] { return std::abs(tab.MediaPlayer2->framePosition() - 20.0) < 0.01; }, 3000))
        << tab.MediaPlayer2->framePosition();
    ASSERT_TRUE(waitFor([&] { return !tab.MediaPlayerControl2->currentFrame().isNull(); }, 3000));
    // The clock is ticked by hand so the position slider shows the paused position before the
    // shot.
    tab.Timer1Timer();
    const QImage shot = shootWindow(Orvane1, "multimedia-tab");
    // More than 20 colours shows that the whole window was painted, not left blank.
    EXPECT_GT(distinctColours(shot), 20);
    // The video view shows the picture: the test picture's red and blue halves.
    const QRect view(tab.MediaPlayerControl2->mapTo(Orvane1, QPoint(0, 0)), tab.MediaPlayerControl2->size());
    EXPECT_GT(distinctColours(shot, view), 8);
}

TEST_F(MediaTabScreenshotTest, MusicListWithThePhotoShowMidTransition)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    start();
    // Two photos with clearly different sky and ground colours, so a frame mixing them has many
    // colours.
    const QStringList photos = {
        paintedPhoto(rootFile("beach.png"), QColor(120, 190, 250), QColor(240, 210, 150)),
        paintedPhoto(rootFile("dusk.png"), QColor(250, 140, 90), QColor(60, 50, 90)),
    };
    makeList(" A", "Summer 2026", photos);
    makeList(" M", "Evening music", {tabMedia("four.wav"), tabMedia("one.wav")});
    MediaArea &tab = this->tab();
    Orvane1->setActiveTab(MainTab::MultiMedia);
    const QModelIndex music = listNode("Evening music");
    tab.TreeView3->setCurrentIndex(music);
    tab.TreeView3Click(music);
    tab.CMBALBUMS->setCurrentIndex(0);
    // If no entry is named CircleTransition, the current row is left as it is.
    for (int i = 0; i < tab.ListBox12->count(); ++i)
        if (tab.ListBox12->item(i)->text() == "CircleTransition")
            tab.ListBox12->setCurrentRow(i);
    tab.ShowAlbumBtnClick();
    Orvane1->Media->Timer2->stop(); // the test steps the show itself (Show started it)
    ASSERT_TRUE(tab.PLAY_MLIST_FLG);
    // The first picture must be on screen before the next tick, which starts the transition to the
    // second.
    ASSERT_TRUE(waitFor([&] { return tab.albumPicturesShown() == 1; }, 5000));
    tab.Timer2Timer();
    ASSERT_TRUE(waitFor([&] { return tab.albumPicturesShown() == 2; }, 5000));
    // The animation is stopped and the slider set to 50 by hand, so the frame sits halfway through
    // the transition on every run.
    tab.TransitionAni2->stop();
    tab.TrackBar12->setValue(50);
    QApplication::processEvents();
    const QImage shot = shootWindow(Orvane1, "multimedia-photo-show");
    EXPECT_GT(distinctColours(shot), 20);
    const QWidget *view = tab.albumShowWidget();
    const QRect area(view->mapTo(Orvane1, QPoint(0, 0)), view->size());
    EXPECT_GT(distinctColours(shot, area), 6);
}
