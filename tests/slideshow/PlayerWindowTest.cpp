// The 2D slide show player on a clock driven by hand: the steps of a show
// (pictures, audio files one after another, repeats while audio plays, the
// end), the transition's progress from the clock, frames, background, fit and
// stretch, keys, clicks and Exit, window placement, Run Show; and one show in
// real time through the real media player, whose length is measured.
#include "PlayerFixture.h"

#include "core/TOrvane1.h"
#include "slideshow/SlideShowArea.h"

#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <iostream>

using namespace orvane;
using namespace orvane::testing;
using orvane::slideshow::PlayerSettings;

namespace {

// Adds to PlayerFixture a record of each step the player takes, and a grab of its picture widget.
class PlayerWindowTest : public PlayerFixture {
protected:
    // One snapshot per stepped signal: ms since the show's start, the file in HLDPATH, the picture
    // on screen, CLOSE_FLG and the timer interval set for the next step.
    struct StepSeen {
        qint64 at;
        QString hold;  // HLDPATH's file name
        QString shown; // file name of the picture on screen
        bool closing;
        int interval;
    };
    // Must follow start(), since it connects to the player made there; the snapshots build up
    // until a test clears steps.
    void recordSteps()
    {
        QObject::connect(player.get(), &TSSRun1::stepped, [this] {
            steps.push_back({now(), QFileInfo(player->HLDPATH).fileName(), QFileInfo(player->shownPath()).fileName(),
                             player->CLOSE_FLG, player->timer1Interval()});
        });
    }
    // Coordinates in the grab are those of Image1, which fills the whole window (checked in
    // PlacementBySizeCode).
    QImage screen() const { return player->Image1->grab().toImage(); }
    std::vector<StepSeen> steps;
};

// Distance of two colours, the largest difference of a channel.
int colourDistance(QRgb a, QRgb b)
{
    // For example, (128, 0, 128) against (130, 0, 126) gives 2.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A mono 16-bit PCM WAV file with a quiet 440 Hz tone.
void writeWav(const QString &path, double seconds)
{
    const int rate = 22050;
    // 22050 samples a second, 2 bytes each: one second makes 44100 bytes of PCM.
    const int samples = int(rate * seconds);
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(3000 * std::sin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto u16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    // 36 covers "WAVE" (4), the fmt chunk with its header (8 + 16) and the data chunk's header
    // (8).
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    // Byte rate is the sample rate times the 2-byte block of one mono 16-bit sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(pcm.size());
    wav.append(pcm);
    QFile f(path);
    // In a void helper a failed ASSERT_TRUE returns from writeWav only; the test goes on and fails
    // later on the missing file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

} // namespace

// --- Steps of a show ---------------------------------------------------------

TEST_F(PlayerWindowTest, ShowsStepAsScheduled)
{
    // Missing: the file is never written. Unreadable: a file with text instead of picture data is
    // written at the path.
    enum class File { Picture, Missing, Unreadable };
    struct Pic {
        const char *name;
        const char *time;
        File file = File::Picture;
    };
    struct Aud {
        const char *name;
        double seconds; // < 0: the file cannot be played
    };
    struct Seen {
        qint64 at;
        const char *shown; // picture on screen after the step ("" none)
    };
    struct Case {
        const char *title;
        std::vector<Pic> pictures;
        std::vector<Aud> audio;
        std::vector<Seen> steps; // times from the start of the show
        qint64 closeAt;
        std::vector<std::pair<const char *, qint64>> audioStarts;
    };
    // Each interval is the picture's time plus 4 s for the first step and plus 3 s after it, and a
    // blank time counts as 0 s. In the second case a (3 s) steps at 7000, b (5 s) at 7000 + 8000 =
    // 15000, c (blank) at 15000 + 3000 = 18000, and the window closes 3000 later, at 21000. While
    // audio still plays the pictures start over; the step after the audio ends is the closing one.
    const std::vector<Case> cases = {
        {"one picture without audio: time + 4, again time + 3, then closed",
         {{"a.png", " 5"}}, {}, {{9000, "a.png"}}, 17000, {}},
        {"three pictures, the last with the blank time",
         {{"a.png", " 3"}, {"b.png", " 5"}, {"c.png", " "}}, {},
         {{7000, "b.png"}, {15000, "c.png"}, {18000, "c.png"}}, 21000, {}},
        {"audio longer than the pictures: the pictures repeat until it ends",
         {{"a.png", " 3"}, {"b.png", " 3"}}, {{"m1.mp3", 20}},
         {{7000, "b.png"}, {13000, "a.png"}, {19000, "b.png"}, {25000, "b.png"}}, 31000, {{"m1.mp3", 0}}},
        {"two audio files: the second starts at the first step after the first ended",
         {{"a.png", " 3"}, {"b.png", " 3"}}, {{"m1.mp3", 5}, {"m2.wav", 10}},
         {{7000, "b.png"}, {13000, "a.png"}, {19000, "b.png"}, {25000, "b.png"}}, 31000,
         {{"m1.mp3", 0}, {"m2.wav", 7000}}},
        {"audio files that are all missing: the pictures play once and the show ends",
         {{"a.png", " 3"}, {"b.png", " 3"}}, {{"x.mp3", -1}, {"y.wav", -1}},
         {{7000, "b.png"}, {13000, "b.png"}}, 19000, {}},
        {"a missing audio file between two: the next one plays in its place",
         {{"a.png", " 3"}, {"b.png", " 3"}}, {{"m1.mp3", 5}, {"m2.mp3", -1}, {"m3.wav", 4}},
         {{7000, "b.png"}, {13000, "b.png"}}, 19000, {{"m1.mp3", 0}, {"m3.wav", 7000}}},
        {"a missing picture is passed over, the picture on screen stays",
         {{"a.png", " 3"}, {"b.png", " 3", File::Missing}, {"c.png", " 3"}}, {},
         {{7000, "a.png"}, {13000, "c.png"}, {19000, "c.png"}}, 25000, {}},
        {"a picture file that cannot be read is passed over likewise",
         {{"a.png", " 3"}, {"b.png", " 3", File::Unreadable}, {"c.png", " 3"}}, {},
         {{7000, "a.png"}, {13000, "c.png"}, {19000, "c.png"}}, 25000, {}},
        {"no pictures: one second, then three, then closed", {}, {}, {{1000, ""}}, 4000, {}},
        {"no pictures with audio: closes when the audio has ended",
         {}, {{"m1.mp3", 10}}, {{1000, ""}, {4000, ""}, {7000, ""}}, 10000, {{"m1.mp3", 0}}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case &c = cases[n];
        SCOPED_TRACE(c.title);
        // The title doubles as the show name, so the cases' records in the shared store stay
        // apart.
        show = c.title;
        // Each case in a folder of its own, so that a missing file is missing.
        const QString folder = QString("case%1/").arg(n);
        ASSERT_TRUE(QDir(root()).mkpath(folder));
        // The fixture's audio double and closedAt outlive each player, so they are reset for every
        // case.
        steps.clear();
        closedAt = -1;
        audio->started.clear();
        for (const Pic &p : c.pictures) {
            // Both Missing and Unreadable skip writing the picture; Unreadable then writes text at
            // the path.
            const QString path = addPicture(folder + p.name, p.time, "FadeTransition", 0xFF3366CC, {160, 90},
                                            p.file != File::Picture);
            if (p.file == File::Unreadable) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("not a picture at all");
            }
        }
        for (const Aud &a : c.audio)
            addAudio(folder + a.name, a.seconds);
        // The first picture is shown at start without a stepped signal, so steps holds only the
        // steps after it.
        start();
        recordSteps();
        EXPECT_TRUE(Orvane1->SlideShows->SLIDESHOW_FLG);
        EXPECT_EQ(QFileInfo(player->shownPath()).fileName(), c.pictures.empty() ? "" : "a.png");
        // Runs the manual clock forward, at most 600 s, until the window closes.
        runToEnd();
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].at, c.steps[i].at) << "step " << i;
            EXPECT_EQ(steps[i].shown, c.steps[i].shown) << "step " << i;
        }
        // The show's length is the sum of its intervals, to the millisecond.
        EXPECT_EQ(closedAt, c.closeAt);
        EXPECT_FALSE(player->isVisible());
        EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW_FLG);
        ASSERT_EQ(audio->started.size(), c.audioStarts.size());
        for (size_t i = 0; i < audio->started.size(); ++i) {
            EXPECT_EQ(audio->started[i].file, c.audioStarts[i].first);
            // Audio starts are stamped on the manual clock, so subtracting startedAt gives ms from
            // the show's start.
            EXPECT_EQ(audio->started[i].at - startedAt, c.audioStarts[i].second);
        }
        EXPECT_FALSE(audio->playing()) << "the audio stops with the show";
        // Releasing the player lets the next case's start() build a new one on the same store.
        player.reset();
    }
}

TEST_F(PlayerWindowTest, StepFieldsFollowTheRecords)
{
    addPicture("a.png", " 5");
    addPicture("b.png", "12");
    start();
    recordSteps();
    EXPECT_EQ(player->NUM_SECS, 5);
    // 9000 = (5 + 4) s for the first picture.
    EXPECT_EQ(player->timer1Interval(), 9000);
    EXPECT_EQ(player->MEDIACOUNT, 0);
    EXPECT_FALSE(player->CLOSE_FLG);
    EXPECT_EQ(QFileInfo(player->HLDPATH).fileName(), "a.png");
    // Advancing by exactly one interval brings exactly one step.
    advance(9000);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(player->NUM_SECS, 12);
    // 15000 = (12 + 3) s for the picture after the first.
    EXPECT_EQ(steps[0].interval, 15000);
    EXPECT_EQ(steps[0].hold, "b.png");
    EXPECT_FALSE(steps[0].closing);
    advance(15000);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].hold, "b.png");
    // The step after the last picture sets CLOSE_FLG but keeps the window open for one more
    // interval; HLDPATH stays on b.png.
    EXPECT_TRUE(steps[1].closing);
    EXPECT_TRUE(player->isVisible());
}

TEST_F(PlayerWindowTest, FittedTimesArePlayedToTheMillisecond)
{
    // Times set by Fit to Music: whole seconds in TranTime, the exact ones beside.
    addPicture("a.png", " 5");
    addPicture("b.png", " 5");
    const QList<slideshow::ShowFile> pictures = store.picturesOf(show);
    ASSERT_EQ(pictures.size(), 2);
    // Exact times of 4350 and 10460 ms; NUM_SECS then reads the whole seconds, 4.
    ASSERT_TRUE(store.setTimesMs({{pictures[0].id, 4350}, {pictures[1].id, 10460}}));
    start();
    recordSteps();
    EXPECT_EQ(player->NUM_SECS, 4);
    // 8350 = 4350 + 4000, the first step's extra 4 s added to the exact time.
    EXPECT_EQ(player->timer1Interval(), 8350);
    advance(8350);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].hold, "b.png");
    // 13460 = 10460 + 3000.
    EXPECT_EQ(steps[0].interval, 13460);
    // One ms short of the interval gives no step and the last ms gives it, so the intervals are
    // kept to the millisecond.
    advance(13459);
    EXPECT_EQ(steps.size(), 1u);
    advance(1);
    EXPECT_EQ(steps.size(), 2u);
}

// --- Transitions, frames, background -----------------------------------------

TEST_F(PlayerWindowTest, TransitionProgressComesFromTheClockWithFramesOverThePicture)
{
    addPicture("a.png", " 3", "FadeTransition", 0xFFFF0000);
    addPicture("b.png", " 3", "FadeTransition", 0xFF0000FF);
    PlayerSettings s = quarter();
    s.back = 0xFF000000;
    s.inner = 0xFFFFD700;
    s.innerSize = 4;
    s.outer = 0xFF00FF00;
    s.outerSize = 10;
    start(s);
    // The first picture comes without a transition and without frames.
    QImage shot = screen();
    // The quarter size; y = 112 is about mid-height and x = 2 is at the left edge.
    ASSERT_EQ(shot.size(), QSize(400, 225));
    EXPECT_LE(colourDistance(shot.pixel(2, 112), 0xFFFF0000), 2);
    EXPECT_FALSE(player->transitionRunning());

    // 7000 = (3 + 4) s, the first step, where the transition to b begins at progress 0.
    advance(7000);
    EXPECT_TRUE(player->transitionRunning());
    EXPECT_EQ(player->transitionFilter(), "FadeTransition");
    EXPECT_EQ(player->TrackBar1->value(), 0);
    shot = screen();
    EXPECT_LE(colourDistance(shot.pixel(200, 112), 0xFFFF0000), 2) << "progress 0 shows the picture before";
    EXPECT_LE(colourDistance(shot.pixel(2, 112), 0xFF00FF00), 2) << "outer frame along the edge";
    // With an outer frame of 10, x = 10 is the first column of the inner frame, 4 wide; x = 40
    // lies past both frames.
    EXPECT_LE(colourDistance(shot.pixel(10, 112), 0xFFFFD700), 2) << "inner frame at the outer frame's size";
    EXPECT_LE(colourDistance(shot.pixel(40, 112), 0xFFFF0000), 2);

    // 1500 ms gives 50, so this transition lasts 3000 ms; half red and half blue mixes to about
    // (128, 0, 128).
    advance(1500);
    EXPECT_EQ(player->TrackBar1->value(), 50);
    shot = screen();
    EXPECT_LE(colourDistance(shot.pixel(200, 112), qRgb(128, 0, 128)), 3) << "half way";
    EXPECT_LE(colourDistance(shot.pixel(2, 112), 0xFF00FF00), 2);

    // A late frame shows the progress of its time: the frames between are dropped.
    advance(900);
    // 1500 + 900 = 2400 ms of 3000 is 80 %, and 3000 ms is 100 %, where the transition ends on b.
    EXPECT_EQ(player->TrackBar1->value(), 80);
    advance(600);
    EXPECT_EQ(player->TrackBar1->value(), 100);
    EXPECT_FALSE(player->transitionRunning());
    shot = screen();
    EXPECT_LE(colourDistance(shot.pixel(200, 112), 0xFF0000FF), 2);
    EXPECT_LE(colourDistance(shot.pixel(2, 112), 0xFF00FF00), 2) << "the last frame keeps its frames";
    EXPECT_EQ(QFileInfo(player->shownPath()).fileName(), "b.png");
}

TEST_F(PlayerWindowTest, TransitionAfterASkippedPictureStartsFromThePictureOnScreen)
{
    addPicture("a.png", " 3", "FadeTransition", 0xFFFF0000);
    addPicture("b.png", " 3", "FadeTransition", 0xFF00FF00, {160, 90}, true);
    addPicture("c.png", " 3", "FadeTransition", 0xFF0000FF);
    PlayerSettings s = quarter();
    s.back = 0xFF000000;
    start(s);
    advance(7000);
    // b's file is missing, so the step at 7000 has no picture to go to and a stays on screen.
    EXPECT_FALSE(player->transitionRunning()) << "nothing to go to";
    EXPECT_LE(colourDistance(screen().pixel(200, 112), 0xFFFF0000), 2);
    // The next step comes 6000 ms later (b's 3 s plus 3), and 1500 ms into that transition the mix
    // is half a and half c.
    advance(6000 + 1500);
    EXPECT_TRUE(player->transitionRunning());
    EXPECT_LE(colourDistance(screen().pixel(200, 112), qRgb(128, 0, 128)), 3) << "half way from a to c";
}

TEST_F(PlayerWindowTest, PicturesWithoutAKnownTransitionAreShownStraightWithoutFrames)
{
    const struct {
        const char *effect;
    } cases[] = {{""}, {"   "}, {"NoSuchTransition"}, {"GaussianBlur"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.effect);
        // A show of its own for each case, so earlier cases' pictures do not add to it.
        show = QString("show ") + c.effect;
        addPicture("a.png", " 3", "FadeTransition", 0xFFFF0000);
        addPicture("b.png", " 3", c.effect, 0xFF0000FF);
        PlayerSettings s = quarter();
        s.innerSize = 4;
        s.outerSize = 10;
        start(s);
        advance(7000);
        EXPECT_FALSE(player->transitionRunning());
        EXPECT_EQ(QFileInfo(player->shownPath()).fileName(), "b.png");
        const QImage shot = screen();
        EXPECT_LE(colourDistance(shot.pixel(200, 112), 0xFF0000FF), 2);
        // Frames are drawn only over a transition, so the frame's column shows the picture's own
        // colour.
        EXPECT_LE(colourDistance(shot.pixel(2, 112), 0xFF0000FF), 2) << "no frames";
        player.reset();
    }
}

TEST_F(PlayerWindowTest, FitAndStretchOnTheBackgroundColour)
{
    // A square picture in the 400 x 225 window: fitted it leaves the
    // background at the sides; stretched it covers the window.
    const struct {
        bool stretchPhoto;
        int doubleClicks;
        bool stretched;
        // Without stretchPhoto, double-clicks go Fit, Original, Stretch, Original; with it, each
        // case stays on Stretch.
        TSSRun1::WrapMode mode;
    } cases[] = {
        {false, 0, false, TSSRun1::WrapMode::Fit},      {false, 1, false, TSSRun1::WrapMode::Original},
        {false, 2, true, TSSRun1::WrapMode::Stretch},   {false, 3, false, TSSRun1::WrapMode::Original},
        {true, 0, true, TSSRun1::WrapMode::Stretch},    {true, 1, true, TSSRun1::WrapMode::Stretch},
        {true, 2, true, TSSRun1::WrapMode::Stretch},
    };
    // One picture with no effect, shared by every case through the same show.
    addPicture("square.png", " 3", "", 0xFF00A000, {100, 100});
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "stretch " << c.stretchPhoto << ", double-clicks " << c.doubleClicks);
        PlayerSettings s = quarter();
        s.back = 0xFF402010;
        s.stretch = c.stretchPhoto;
        start(s);
        for (int i = 0; i < c.doubleClicks; ++i)
            QTest::mouseDClick(player->Image1, Qt::LeftButton, {}, QPoint(200, 100));
        EXPECT_EQ(player->image1WrapMode(), c.mode);
        EXPECT_TRUE(player->isVisible()) << "a click before the end does not close";
        const QImage shot = screen();
        EXPECT_LE(colourDistance(shot.pixel(200, 112), 0xFF00A000), 2);
        // Fitted, the 100 x 100 square fills 225 x 225, centred from x = 87.5 to 312.5, so x = 20
        // shows the background; only a stretched picture reaches it.
        EXPECT_LE(colourDistance(shot.pixel(20, 112), c.stretched ? 0xFF00A000 : 0xFF402010), 2);
        player.reset();
    }
}

// --- Keys, clicks and Exit ---------------------------------------------------

TEST_F(PlayerWindowTest, EscapeClosesAtAnyTimeOtherInputOnlyAfterTheEnd)
{
    enum class Input { Escape, Key, Click, Exit };
    const struct {
        const char *title;
        qint64 playFor; // ms before the input
        Input input;
        bool closes;
    } cases[] = {
        {"Escape at the start", 0, Input::Escape, true},
        {"Escape during a transition", 8000, Input::Escape, true},
        {"a key during the show", 8000, Input::Key, false},
        {"a click during the show", 8000, Input::Click, false},
        {"Exit during the show", 8000, Input::Exit, true},
        {"Escape after the end", 14000, Input::Escape, true},
        {"a key after the end", 14000, Input::Key, true},
        {"a click after the end", 14000, Input::Click, true},
        {"Exit after the end", 14000, Input::Exit, true},
    };
    addPicture("a.png", " 3");
    addPicture("b.png", " 3");
    // 100 s of audio keeps the show repeating, so it is still running at 8000 ms.
    addAudio("m1.mp3", 100);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        closedAt = -1;
        // For cases after the end, the audio is set to 5 s: it has ended at the step at 13000,
        // which becomes the closing step, so CLOSE_FLG is set by 14000 while the window is still
        // open.
        audio->lengths.insert(rootFile("m1.mp3"), c.playFor > 10000 ? 5 : 100);
        start();
        advance(c.playFor);
        ASSERT_TRUE(player->isVisible());
        EXPECT_EQ(player->CLOSE_FLG, c.playFor > 10000);
        switch (c.input) {
        case Input::Escape:
            QTest::keyClick(player.get(), Qt::Key_Escape);
            break;
        case Input::Key:
            QTest::keyClick(player.get(), Qt::Key_A);
            break;
        case Input::Click:
            QTest::mouseClick(player->Image1, Qt::LeftButton, {}, QPoint(100, 100));
            break;
        case Input::Exit:
            player->ExitBtn->click();
            // Exit sets CLOSE_FLG as well as closing.
            EXPECT_TRUE(player->CLOSE_FLG);
            break;
        }
        // While the show runs only Escape and Exit close; once CLOSE_FLG is set, any key or click
        // closes as well.
        EXPECT_EQ(!player->isVisible(), c.closes);
        EXPECT_EQ(Orvane1->SlideShows->SLIDESHOW_FLG, !c.closes);
        if (c.closes) {
            EXPECT_FALSE(audio->playing()) << "closing stops the audio";
            // LLONG_MAX from nextWakeMs means no step or transition is scheduled.
            EXPECT_EQ(player->nextWakeMs(), LLONG_MAX) << "nothing runs after the close";
        }
        player.reset();
        // Releasing a player that was not closed clears SLIDESHOW_FLG too.
        EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW_FLG);
    }
}

// --- Window ------------------------------------------------------------------

TEST_F(PlayerWindowTest, PlacementBySizeCode)
{
    const struct {
        int code;
        QRect geometry;
        bool maximized;
    } table[] = {
        {-1, {400, 250, 800, 800}, false}, {0, {400, 200, 400, 225}, false}, {1, {400, 150, 800, 450}, false},
        {2, {200, 80, 1200, 675}, false},  {3, {0, 0, 1600, 900}, true},      {7, {400, 250, 800, 800}, false},
    };
    for (const auto &t : table) {
        const slideshow::PlayerPlacement p = slideshow::playerPlacement(t.code);
        EXPECT_EQ(p.geometry, t.geometry) << t.code;
        EXPECT_EQ(p.maximized, t.maximized) << t.code;
    }
    const struct {
        QRect wanted, available, kept;
    } screens[] = {
        {{400, 200, 400, 225}, {0, 0, 1280, 900}, {400, 200, 400, 225}},
        {{200, 80, 1200, 675}, {0, 0, 1280, 900}, {80, 80, 1200, 675}},
        {{400, 250, 800, 800}, {0, 0, 1024, 768}, {224, 0, 800, 768}},
        {{400, 150, 800, 450}, {1920, 30, 1920, 1050}, {1920, 150, 800, 450}},
        {{400, 150, 800, 450}, {}, {400, 150, 800, 450}},
    };
    for (const auto &s : screens)
        EXPECT_EQ(slideshow::keptOnScreen(s.wanted, s.available), s.kept) << s.wanted.x() << "," << s.wanted.y();

    // The window itself, and the Exit button 35 in from the right and bottom.
    addPicture("a.png", " 3");
    for (int code : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(code);
        PlayerSettings s;
        s.sizeCode = code;
        start(s);
        const QRect available = player->screen()->availableGeometry();
        const slideshow::PlayerPlacement p = slideshow::playerPlacement(code);
        // A maximized window takes the whole available area; the others take the wanted geometry
        // kept on screen.
        EXPECT_EQ(player->geometry(), p.maximized ? available : slideshow::keptOnScreen(p.geometry, available));
        EXPECT_EQ(player->ExitBtn->pos(), QPoint(player->width() - 35, player->height() - 35));
        EXPECT_EQ(player->ExitBtn->size(), QSize(28, 28));
        EXPECT_EQ(player->Image1->geometry(), player->rect());
        player->resize(500, 300);
        QCoreApplication::processEvents();
        // 465 = 500 - 35 and 265 = 300 - 35: the button follows a resize.
        EXPECT_EQ(player->ExitBtn->pos(), QPoint(465, 265));
        player.reset();
    }
}

TEST_F(PlayerWindowTest, ControlsHaveNamesAPersonReads)
{
    addPicture("a.png", " 3");
    start();
    EXPECT_TRUE(player->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(player->ExitBtn->accessibleName(), "Exit");
    EXPECT_EQ(player->ExitBtn->toolTip(), "End the Slide Show");
    EXPECT_FALSE(player->ExitBtn->icon().isNull());
    EXPECT_FALSE(player->Image1->accessibleName().isEmpty());
    EXPECT_FALSE(player->accessibleDescription().isEmpty());
    EXPECT_EQ(player->TrackBar1->minimum(), 0);
    EXPECT_EQ(player->TrackBar1->maximum(), 100);
}

TEST_F(PlayerWindowTest, FrameGeometry)
{
    const struct {
        int outer;
        QRectF inner;
    } table[] = {
        {0, {0, 0, 400, 225}},
        {5, {5, 5, 390, 215}},   // round(9.5) = 10: ties go to the even number
        {10, {10, 10, 381, 206}},
        {15, {15, 15, 372, 197}}, // round(28.5) = 28
    };
    for (const auto &t : table)
        EXPECT_EQ(slideshow::innerFrameRect(QSize(400, 225), t.outer), t.inner) << t.outer;
    EXPECT_EQ(slideshow::outerFrameRect(QSize(400, 225)), QRectF(0, 0, 400, 225));

    // The previous picture keeps its proportions inside the next one's size.
    QImage wide(100, 50, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::red);
    // 100 x 50 scaled into 200 x 200 becomes 200 x 100 centred, leaving black bands over y 0 to 50
    // and 150 to 200.
    const QImage input = slideshow::transitionInput(wide, QSize(200, 200), Qt::black);
    ASSERT_EQ(input.size(), QSize(200, 200));
    EXPECT_EQ(input.pixel(100, 10), qRgb(0, 0, 0));
    EXPECT_EQ(input.pixel(100, 100), qRgb(255, 0, 0));
    // A null image gives the fill colour alone.
    EXPECT_EQ(slideshow::transitionInput(QImage(), QSize(20, 10), Qt::blue).pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(slideshow::transitionInput(wide, QSize(100, 50), Qt::black).pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(PlayerWindowTest, RunShowPlaysModallyOnceAtATime)
{
    addPicture("a.png", " 3");
    PlayerSettings s = quarter();
    s.show = show;
    bool seen = false;
    // The modal action runs while the player is open as a modal dialog, and takes the place of a
    // person pressing Escape.
    dialogs->modalActions.push_back([&seen](QDialog &w) {
        seen = true;
        EXPECT_EQ(findWindow<TSSRun1>(), &w);
        EXPECT_TRUE(Orvane1->SlideShows->SLIDESHOW_FLG);
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    TSSRun1::Run(s, store, Orvane1->SlideShows->SLIDESHOW_FLG);
    EXPECT_TRUE(seen);
    EXPECT_EQ(dialogs->count("modal"), 1);
    EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW_FLG);
    EXPECT_EQ(findWindow<TSSRun1>(), nullptr) << "the window is released on close";

    Orvane1->SlideShows->SLIDESHOW_FLG = true; // a player is open
    // With the flag already set, Run opens no second window, so the modal count stays at 1.
    TSSRun1::Run(s, store, Orvane1->SlideShows->SLIDESHOW_FLG);
    EXPECT_EQ(dialogs->count("modal"), 1);
    Orvane1->SlideShows->SLIDESHOW_FLG = false;
}

// --- In real time, with the real media player -----------------------------------

TEST_F(PlayerWindowTest, RealTimeShowPlaysItsAudioFilesOneAfterAnotherAndKeepsItsLength)
{
    // Three pictures with the blank time (0 s): 4 + 3 + 3 s, then closed 3 s
    // after the last step: 13 s. Two one-second sounds: the first from the
    // start, the second from the first step.
    const QRgb colours[] = {0xFFC03030, 0xFF30A030, 0xFF3050C0};
    const char *effects[] = {"SwirlTransition", "RippleTransition", "FadeTransition"};
    for (int i = 0; i < 3; ++i)
        addPicture(QString("p%1.jpg").arg(i), " ", effects[i], colours[i], {1280, 720});
    writeWav(rootFile("m1.wav"), 1.0);
    writeWav(rootFile("m2.wav"), 1.0);
    // Negative lengths keep both files out of the clocked double's table; this test plays them
    // through RecordingAudio instead.
    addAudio("m1.wav", -1);
    addAudio("m2.wav", -1);
    auto real = std::make_shared<RecordingAudio>();
    PlayerSettings s;
    s.show = show;
    s.sizeCode = 1;
    s.innerSize = 6;
    s.outerSize = 12;
    // No setClock here, so the player runs on the real clock; this constructor is given no flag to
    // set.
    player = std::make_unique<TSSRun1>(s, store);
    player->setAudio(real);
    std::vector<qint64> stepTimes;
    bool playingAfterStart = false;
    QObject::connect(player.get(), &TSSRun1::stepped, [&] {
        stepTimes.push_back(real->elapsed());
        if (stepTimes.size() == 1)
            QTimer::singleShot(300, [&] { playingAfterStart = real->playing(); });
    });
    qint64 closed = -1;
    QObject::connect(player.get(), &TSSRun1::showClosed, [&] { closed = real->elapsed(); });
    const qint64 shownAt = real->elapsed();
    player->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed >= 0; }, 30000));
    const double length = double(closed - shownAt);
    // The relative error of the length; for example, 13.08 s gives 0.6 %, under the 1 % allowed
    // below.
    const double error = std::abs(length - 13000.0) / 13000.0;
    std::cout << "[ figure ] real-time show of 13.000 s lasted " << length / 1000.0 << " s, error "
              << error * 100.0 << " %, steps at";
    for (qint64 t : stepTimes)
        std::cout << ' ' << (t - shownAt);
    std::cout << " ms" << std::endl;
    EXPECT_LT(error, 0.01);
    ASSERT_EQ(stepTimes.size(), 3u);
    EXPECT_TRUE(real->refused.isEmpty()) << real->refused.join(", ").toStdString();
    ASSERT_EQ(real->started.size(), 2u);
    EXPECT_EQ(real->started[0].file, "m1.wav");
    EXPECT_EQ(real->started[1].file, "m2.wav");
    // The first step comes after 0 + 4 s, so the second sound should start near 4000 ms, within
    // 130 ms.
    EXPECT_NEAR(double(real->started[1].at - shownAt), 4000.0, 130.0) << "the second sound starts at the first step";
    EXPECT_TRUE(playingAfterStart) << "the second sound plays";
    EXPECT_FALSE(real->playing());
}
