// The slide show as a video next to the 2D player: a frame in the middle of
// a transition and a frame of a Ken Burns motion as the player draws them;
// the Slide Show tab's Ken Burns choices, Fit to Music, length line and the
// Export Video window with its progress, Cancel and failures.
#include "PlayerFixture.h"
#include "engines/video/VideoFixture.h"

#include "core/TOrvane1.h"
#include "organizer/OrganizerTreeModel.h"
#include "slideshow/ExportVideoDialog.h"
#include "slideshow/MotionEditor.h"
#include "slideshow/ShowVideoPanel.h"
#include "engines/video/AudioTrack.h"
#include "engines/video/ShowExport.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;

namespace {

class VideoPlayerTest : public PlayerFixture {
protected:
    // The player's frame as its window shows it: fitted on the background.
    static QImage placed(const QImage &content, QSize size, QColor background)
    {
        QImage frame(size, QImage::Format_ARGB32_Premultiplied);
        frame.fill(background);
        const QSizeF fitted = QSizeF(content.size()).scaled(QSizeF(size), Qt::KeepAspectRatio);
        QPainter p(&frame);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
                           fitted),
                    content);
        return frame;
    }
    video::ExportShow exportOf(const slideshow::PlayerSettings &s)
    {
        video::ExportShow e;
        e.name = show;
        e.timeline = video::showTimeline(store.picturesOf(show));
        e.background = QColor::fromRgba(s.back);
        e.inner = QColor::fromRgba(s.inner);
        e.outer = QColor::fromRgba(s.outer);
        e.innerSize = s.innerSize;
        e.outerSize = s.outerSize;
        return e;
    }
};

} // namespace

TEST_F(VideoPlayerTest, FramesInTheMiddleOfTransitionsAreThePlayersFrames)
{
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(writePhoto(rootFile(QString("p%1.jpg").arg(i)), i));
    store.addFile(show, rootFile("p1.jpg"), " 2", "", "now");
    store.addFile(show, rootFile("p2.jpg"), " 3", "FadeTransition", "now");
    store.addFile(show, rootFile("p3.jpg"), " 3", "RippleTransition", "now");
    slideshow::PlayerSettings settings;
    settings.sizeCode = 1; // 800 x 450
    settings.back = 0xFF203040;
    settings.innerSize = 2;
    settings.outerSize = 3;
    start(settings);
    const QSize size = player->surface().widget()->size();
    ASSERT_EQ(size, QSize(800, 450));

    // The fade runs from 6 s, the ripple from 12 s; their middles at 7.5 s and 13.5 s.
    QImage shown[2];
    for (int k = 0; k < 2; ++k) {
        advance((k == 0 ? 7500 : 13500) - now());
        ASSERT_TRUE(player->transitionRunning());
        EXPECT_EQ(player->TrackBar1->value(), 50);
        shown[k] = placed(player->surface().frame(), size, QColor::fromRgba(settings.back));
    }
    const QString out = rootFile("show.mp4");
    video::ExportSettings es;
    es.size = size;
    es.fps = 30;
    es.quality = 90;
    es.h264Preset = "veryfast";
    const video::ExportResult r = video::exportShow(exportOf(settings), out, es);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const qint64 frames[2] = {225, 405}; // 7.5 s and 13.5 s at 30 frames a second
    for (int k = 0; k < 2; ++k) {
        const QImage got = videoFrame(out, frames[k], rootFile(QString("frame%1.png").arg(k)));
        ASSERT_FALSE(got.isNull());
        EXPECT_LE(meanDifference(got, shown[k]), 2.0) << (k ? "ripple" : "fade");
    }
}

TEST_F(VideoPlayerTest, ThePlayerMovesAPictureAsTheExportDoes)
{
    ASSERT_TRUE(writePhoto(rootFile("a.jpg"), 4));
    ASSERT_TRUE(writePhoto(rootFile("b.jpg"), 5));
    store.addFile(show, rootFile("a.jpg"), " 2", "", "now");
    store.addFile(show, rootFile("b.jpg"), " 4", "FadeTransition", "now");
    slideshow::KenBurns kb;
    kb.motion = slideshow::Motion::Custom;
    kb.start = QRectF(0, 0, 0.6, 0.6);
    kb.end = QRectF(0.4, 0.4, 0.6, 0.6);
    ASSERT_TRUE(store.setMotion(store.picturesOf(show)[1].id, kb));
    slideshow::PlayerSettings settings = quarter();
    start(settings);
    const QSize size = player->surface().widget()->size();

    video::FrameStyle style;
    style.size = size;
    style.background = QColor::fromRgba(settings.back);
    style.inner = QColor::fromRgba(settings.inner);
    style.outer = QColor::fromRgba(settings.outer);
    auto cpu = video::cpuTransitionKernel();
    video::ShowFrames frames(exportOf(settings).timeline, style, cpu.get());
    // The second picture: its fade from 6 s, held from 9 s to 13 s.
    QImage seen[3];
    int k = 0;
    for (const qint64 at : {9000, 11000, 12900}) {
        advance(at - now());
        for (int i = 0; i < 50 && player->surface().frame().isNull(); ++i)
            QTest::qWait(10);
        // The motion draws on its own timer; give it a frame's time.
        QTest::qWait(60);
        ASSERT_TRUE(player->waitForPictures());
        frames.frameAt(double(at));
        seen[k] = player->surface().frame();
        EXPECT_LE(meanDifference(seen[k], frames.content()), 1.0) << at;
        ++k;
    }
    EXPECT_TRUE(player->moving());
    EXPECT_GT(meanDifference(seen[0], seen[2]), 5.0); // it moved
}

// --- The Slide Show tab ---------------------------------------------------------

class VideoTabTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        createWindows();
        area = Orvane1->SlideShows;
        area->SSNewBtnClick();
        area->Edit11->setText("Trip");
        area->Edit11Exit();
        area->Edit12->setText("By the sea");
        area->SSSaveBtnClick();
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(writePhoto(rootFile(QString("p%1.jpg").arg(i)), i));
        ASSERT_TRUE(writeTone(rootFile("music.wav"), 40.0));
        area->open({rootFile("p1.jpg"), rootFile("p2.jpg"), rootFile("p3.jpg"), rootFile("music.wav")}, 1);
        panel = area->VideoPanel;
        ASSERT_NE(panel, nullptr);
    }
    // Selects a node of the first show (0: the show, 1..: its files).
    void select(int row)
    {
        const QModelIndex show = area->TreeModel->index(0, 0);
        const QModelIndex index = row == 0 ? show : area->TreeModel->index(row - 1, 0, show);
        area->TreeView2->setCurrentIndex(index);
        area->TreeView2Click(index);
    }
    SlideShowArea *area = nullptr;
    ShowVideoPanel *panel = nullptr;
};

TEST_F(VideoTabTest, FitToMusicSetsEqualTimesAndTheLengthLineFollows)
{
    select(0);
    EXPECT_EQ(panel->show(), "Trip");
    // Three pictures of 5 s: 9 + 8 + 8 = 25 s against 40 s of music.
    EXPECT_EQ(panel->SSLengthLbl->text(), "Show length: Pictures 0:25, audio 0:40, pictures 15 s shorter");
    panel->SSFitBtn->click();
    for (const slideshow::ShowFile &f : area->M.shows.picturesOf("Trip"))
        EXPECT_EQ(f.time, "10"); // (40 - 4 - 6) / 3
    EXPECT_EQ(panel->SSLengthLbl->text(), "Show length: Pictures 0:40, audio 0:40, they end together");
    // The tree's captions show the new times.
    const QModelIndex first = area->TreeModel->index(0, 0, area->TreeModel->index(0, 0));
    EXPECT_TRUE(area->TreeModel->data(first, Qt::DisplayRole).toString().contains("10 Seconds"));

    // Without music there is nothing to fit to: the user is told, nothing changes.
    area->M.shows.deleteFile(area->M.shows.audioOf("Trip").first().id, true);
    panel->refreshLength();
    EXPECT_EQ(panel->SSLengthLbl->text(), "Show length: Pictures 0:40, no audio");
    const int warnings = dialogs->count("warning");
    panel->SSFitBtn->click();
    EXPECT_EQ(dialogs->count("warning"), warnings + 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("no music"));
}

TEST_F(VideoTabTest, FitToMusicEndsWithTheMusicAndAClickAndSaveKeepTheFittedTimes)
{
    // 40 s and 1.4 s of music: the three pictures cannot share it in whole seconds.
    ASSERT_TRUE(writeTone(rootFile("coda.wav"), 1.4));
    area->open({rootFile("coda.wav")}, 1);
    const qint64 music = video::audioLengthMs({rootFile("music.wav"), rootFile("coda.wav")});
    const video::MusicFit expected = video::fitToMusic(3, music);
    ASSERT_EQ(expected.status, video::MusicFit::Status::Fits);
    ASSERT_NE(expected.timesMs.first() % 1000, 0);

    // A picture selected before the fit: its list still said " 5 Seconds".
    select(1);
    EXPECT_EQ(area->CMBTIME->currentText(), " 5 Seconds");
    const int warnings = dialogs->count("warning");
    panel->SSFitBtn->click();
    EXPECT_EQ(dialogs->count("warning"), warnings);
    const QString shown = slideshow::timeLabel(expected.timesMs.first()) + " Seconds";
    EXPECT_EQ(area->CMBTIME->currentText(), shown); // the list shows the time set
    const QModelIndex first = area->TreeModel->index(0, 0, area->TreeModel->index(0, 0));
    EXPECT_TRUE(area->TreeModel->data(first, Qt::DisplayRole).toString().contains(" - " + shown + " - "));
    EXPECT_EQ(panel->SSLengthLbl->text().section(", ", 2), "they end together");
    // Save right away, then click another picture and Save again.
    area->SSSaveBtn->click();
    select(2);
    EXPECT_EQ(area->CMBTIME->currentText(), slideshow::timeLabel(expected.timesMs[1]) + " Seconds");
    area->SSSaveBtn->click();

    // Read back from the files: every fitted time is there, and the show as
    // the players and the export lay it out ends with the music.
    slideshow::SlideShowStore reread;
    reread.open(Orvane1->ROOTPATH + "/SlideShow", Orvane1->CURRENT_SLIDESHOWFILE, Orvane1->CURRENT_SLIDESHOWAUDFILE,
                Orvane1->CURRENT_SLIDESHOWHDRFILE);
    const QList<slideshow::ShowFile> pictures = reread.picturesOf("Trip");
    ASSERT_EQ(pictures.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pictures[i].displayMs(), expected.timesMs[i]) << i;
    const qint64 length = video::showTimeline(pictures).lengthMs;
    EXPECT_LE(std::abs(length - music), 1000 / 30);
    video::ExportShow show;
    ASSERT_TRUE(video::loadExportShow(reread, "Trip", &show));
    EXPECT_EQ(video::frameCount(show.timeline.lengthMs, 30), video::frameCount(music, 30));

    // A time picked by the user is what Save writes.
    select(2);
    area->CMBTIME->setCurrentIndex(area->CMBTIME->findText("12 Seconds"));
    emit area->CMBTIME->activated(area->CMBTIME->currentIndex());
    area->SSSaveBtn->click();
    EXPECT_EQ(area->M.shows.picturesOf("Trip")[1].displayMs(), 12000);
}

TEST_F(VideoTabTest, FitToMusicSaysWhyWhenItCannotAndAsksAboveTheLongestTime)
{
    const auto times = [this] {
        QStringList out;
        for (const slideshow::ShowFile &f : area->M.shows.picturesOf("Trip"))
            out << f.timeShown();
        return out;
    };
    // One picture and 40 s of music: 36 s, above the list's 30 s. No keeps the time.
    for (const slideshow::ShowFile &f : area->M.shows.picturesOf("Trip").mid(1))
        area->M.shows.deleteFile(f.id, false);
    area->LoadSlideShowTree();
    select(0);
    dialogs->yesNoAnswers = {false};
    panel->SSFitBtn->click();
    ASSERT_EQ(dialogs->count("yesNo"), 1);
    EXPECT_TRUE(dialogs->last("yesNo")->text.contains("36 seconds")) << dialogs->last("yesNo")->text.toStdString();
    EXPECT_EQ(times(), QStringList{" 5"});
    dialogs->yesNoAnswers = {true};
    panel->SSFitBtn->click();
    EXPECT_EQ(times(), QStringList{"36"});
    select(1);
    EXPECT_EQ(area->CMBTIME->currentText(), "36 Seconds");
    area->SSSaveBtn->click();
    EXPECT_EQ(times(), QStringList{"36"});

    // Nineteen pictures need 1:55 at 3 s each: nothing is changed, and the
    // user learns how many fit.
    for (int i = 0; i < 18; ++i)
        area->M.shows.addFile("Trip", rootFile(QString("q%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), " 5",
                            "FadeTransition", "now");
    area->LoadSlideShowTree();
    select(0);
    const QStringList before = times();
    const int warnings = dialogs->count("warning");
    panel->SSFitBtn->click();
    ASSERT_EQ(dialogs->count("warning"), warnings + 1);
    const QString why = dialogs->last("warning")->text;
    EXPECT_TRUE(why.contains("19 pictures") && why.contains("1:55") && why.contains("At most 6 pictures"))
        << why.toStdString();
    EXPECT_EQ(times(), before);
}

TEST_F(VideoTabTest, ATimeOrTransitionGoesToEverySelectedPicture)
{
    // Made by Save and Open, the show can be fitted and exported at once.
    EXPECT_EQ(panel->show(), "Trip");
    EXPECT_TRUE(panel->SSFitBtn->isEnabled());
    EXPECT_TRUE(panel->SSExportBtn->isEnabled());

    select(1);
    const QModelIndex show = area->TreeModel->index(0, 0);
    area->TreeView2->selectionModel()->select(area->TreeModel->index(2, 0, show), QItemSelectionModel::Select);
    area->CMBTIME->setCurrentIndex(area->CMBTIME->findText("12 Seconds"));
    emit area->CMBTIME->activated(area->CMBTIME->currentIndex());
    const auto wipe = area->ListBox4->findItems("SwirlTransition", Qt::MatchExactly);
    ASSERT_FALSE(wipe.isEmpty());
    area->ListBox4->setCurrentItem(wipe.first());
    emit area->ListBox4->itemClicked(wipe.first());
    const QList<slideshow::ShowFile> pictures = area->M.shows.picturesOf("Trip");
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[0].time, "12");
    EXPECT_EQ(pictures[1].time, " 5");
    EXPECT_EQ(pictures[2].time, "12");
    EXPECT_EQ(pictures[0].effect, "SwirlTransition");
    EXPECT_NE(pictures[1].effect, "SwirlTransition");
    EXPECT_EQ(pictures[2].effect, "SwirlTransition");
}

TEST_F(VideoTabTest, AShowWithoutAReadablePictureIsNotExportedAndProgressCountsItsFrames)
{
    for (int i = 1; i <= 3; ++i) {
        QFile f(rootFile(QString("p%1.jpg").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("these bytes are no picture");
    }
    select(0);
    const int warnings = dialogs->count("warning"), modals = dialogs->count("modal");
    panel->SSExportBtn->click();
    ASSERT_EQ(dialogs->count("warning"), warnings + 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("None of the pictures"));
    EXPECT_EQ(dialogs->count("modal"), modals); // the Export Video window was not opened

    video::ExportShow show;
    ASSERT_TRUE(video::loadExportShow(area->M.shows.store(), "Trip", &show));
    ExportVideoDialog dialog(show);
    video::ExportProgress p;
    p.frame = 338;
    p.frames = 1080;
    dialog.progressed(p);
    EXPECT_EQ(dialog.ProgressBar1->text(), "Frame 338 of 1080 (31%)");
}

TEST_F(VideoTabTest, KenBurnsChoicesAreStoredForTheSelectedPictureOrEveryPicture)
{
    select(2); // p2.jpg
    ASSERT_GT(panel->pictureId(), 0);
    EXPECT_EQ(panel->CMBMOTION->currentText(), "None");
    EXPECT_TRUE(panel->MotionEdit->isHidden());
    const auto choose = [this](const char *name) {
        panel->CMBMOTION->setCurrentIndex(panel->CMBMOTION->findText(name));
        panel->CMBMOTIONChange();
    };
    const auto motionOf = [this](const QString &file) {
        for (const slideshow::ShowFile &f : area->M.shows.picturesOf("Trip"))
            if (f.path.endsWith(file))
                return f.motion;
        return slideshow::KenBurns{};
    };
    choose("Gentle zoom in");
    EXPECT_EQ(motionOf("p2.jpg").motion, slideshow::Motion::GentleZoomIn);
    EXPECT_TRUE(motionOf("p1.jpg").isNone());
    choose("Custom");
    EXPECT_FALSE(panel->MotionEdit->isHidden());
    // The custom rectangles start from the gentle zoom's; the keys move the end one.
    panel->MotionEdit->setFocus();
    QTest::keyClick(panel->MotionEdit, Qt::Key_Space);
    EXPECT_EQ(panel->MotionEdit->activeRect(), 1);
    const QRectF before = panel->MotionEdit->endRect();
    QTest::keyClick(panel->MotionEdit, Qt::Key_Left);
    const slideshow::KenBurns custom = motionOf("p2.jpg");
    EXPECT_EQ(custom.motion, slideshow::Motion::Custom);
    EXPECT_NEAR(custom.end.x(), before.x() - 0.02, 1e-3);
    EXPECT_NEAR(custom.start.width(), 1.0, 1e-3);
    // Selecting the picture again shows its stored motion, with the start
    // rectangle picked again (not the end one picked on it before).
    select(1);
    EXPECT_EQ(panel->CMBMOTION->currentText(), "None");
    select(2);
    EXPECT_EQ(panel->CMBMOTION->currentText(), "Custom");
    EXPECT_EQ(panel->MotionEdit->activeRect(), 0);
    EXPECT_NEAR(panel->MotionEdit->endRect().x(), custom.end.x(), 1e-3);

    // Random for every picture: each its own seed, kept in the table.
    panel->CMBMOTION->setCurrentIndex(panel->CMBMOTION->findText("Random"));
    panel->SSMotionAllBtn->click();
    QSet<quint32> seeds;
    for (const slideshow::ShowFile &f : area->M.shows.picturesOf("Trip")) {
        EXPECT_EQ(f.motion.motion, slideshow::Motion::Random);
        seeds.insert(f.motion.seed);
    }
    EXPECT_EQ(seeds.size(), 3);
    for (QWidget *w : std::initializer_list<QWidget *>{panel->CMBMOTION, panel->SSMotionAllBtn, panel->SSFitBtn,
                                                        panel->SSExportBtn, panel->MotionEdit})
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
}

TEST(MotionEditorTest, TheEndHandleIsNotHiddenUnderAWholePictureStartRectangle)
{
    MotionEditor editor;
    editor.resize(322, 202);
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    editor.setPicture(picture);
    // Both rectangles end at the picture's lower right corner.
    editor.setRects(QRectF(0, 0, 1, 1), QRectF(0.25, 0.25, 0.75, 0.75));
    QSignalSpy changed(&editor, &MotionEditor::changed);
    const QPointF corner = editor.pictureArea().bottomRight();
    // The end one's handle sits just left of the start one's on the lower edge.
    const QPoint grip = (corner - QPointF(21, 6)).toPoint();
    QTest::mousePress(&editor, Qt::LeftButton, {}, grip);
    EXPECT_EQ(editor.activeRect(), 1);
    const QPointF to = grip - QPoint(40, 40);
    QMouseEvent move(QEvent::MouseMove, to, editor.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&editor, &move);
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, grip - QPoint(40, 40));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_LT(editor.endRect().width(), 0.7);   // resized
    EXPECT_EQ(editor.startRect(), QRectF(0, 0, 1, 1));
    // A new picture starts with the start rectangle picked.
    editor.setPicture(picture);
    EXPECT_EQ(editor.activeRect(), 0);
}

TEST_F(VideoTabTest, TheExportWindowWritesTheVideoAndCancelLeavesNothing)
{
    select(0);
    dialogs->modalActions.push_back([this](QDialog &d) {
        auto &dialog = static_cast<ExportVideoDialog &>(d);
        EXPECT_EQ(dialog.CMBSIZE->currentText(), "1920 x 1080");
        EXPECT_EQ(dialog.CMBFPS->currentData().toInt(), 30);
        dialog.CMBSIZE->setCurrentIndex(0);
        dialog.CMBFPS->setCurrentIndex(dialog.CMBFPS->findData(25));
        dialog.CMBFORMAT->setCurrentIndex(1); // WebM
        dialog.EDTFILE->setText(rootFile("out/trip"));
        // A folder that does not exist is refused with a message.
        dialog.ExportBtnClick();
        EXPECT_FALSE(dialog.running());
        EXPECT_TRUE(dialogs->last("warning")->text.contains("does not exist"));
        QDir().mkpath(rootFile("out"));
        // Cancelled at once: no file.
        QSignalSpy finished(&dialog, &ExportVideoDialog::exportFinished);
        dialog.ExportBtnClick();
        EXPECT_TRUE(dialog.running());
        EXPECT_FALSE(dialog.ExportBtn->isEnabled());
        EXPECT_FALSE(dialog.CloseBtn->isEnabled());
        dialog.CancelBtnClick();
        EXPECT_TRUE(finished.wait(120000));
        EXPECT_TRUE(dialog.lastResult().cancelled());
        EXPECT_TRUE(QDir(rootFile("out")).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_TRUE(dialog.LBLSTATUS->text().contains("Cancelled"));
        // MP4 this time, written whole.
        dialog.CMBFORMAT->setCurrentIndex(0);
        EXPECT_TRUE(dialog.EDTFILE->text().endsWith("trip.mp4"));
        dialog.ExportBtnClick();
        EXPECT_TRUE(finished.wait(300000));
        EXPECT_TRUE(dialog.lastResult().ok()) << dialog.lastResult().error.toStdString();
        EXPECT_TRUE(dialog.LBLSTATUS->text().startsWith("Saved"));
        EXPECT_EQ(dialog.ProgressBar1->value(), 1000);
        EXPECT_TRUE(dialog.CloseBtn->isEnabled());
    });
    panel->SSExportBtn->click();
    const Probed p = probe(rootFile("out/trip.mp4"));
    ASSERT_TRUE(p.ok);
    ASSERT_TRUE(p.stream("video") && p.stream("audio"));
    EXPECT_EQ(p.stream("video")->width, 1280);
    EXPECT_DOUBLE_EQ(p.stream("video")->fps, 25);
    EXPECT_NEAR(p.stream("video")->duration, 25.0, 0.04);
    EXPECT_NEAR(p.stream("audio")->duration, 25.0, 0.03);
}
