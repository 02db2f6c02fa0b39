// The play list of the MultiMedia tab against real files: the list is
// stepped by hand (each step() is one tick of the tab's list timer), the
// files play in real time on the real player.
#include "TabMedia.h"
#include "engines/media/PlayList.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace orvane::media;
using namespace orvane::media::test;

namespace {

// ---------------------------------------------------------------- numbers

struct EndCase {
    // Position and duration are in seconds; ended is what reachedEnd must answer for that pair.
    double position, duration;
    bool ended;
};

// The threshold is 99.5 % of the duration, so 59.7 of 60 (0.995 × 60) has ended and 59.69 has not;
// a position past the duration also counts as ended, and a duration of zero never ends.
TEST(PlayListRules, EndAtNinetyNinePointFivePercent)
{
    const EndCase cases[] = {
        {99.5, 100, true},   {99.49, 100, false}, {100, 100, true},  {120, 100, true},
        {59.7, 60, true},    {59.69, 60, false},  {0, 60, false},
        // Nothing open or a stream without a length never ends by the rule.
        {0, 0, false},       {5, 0, false},
    };
    for (const EndCase &c : cases)
        EXPECT_EQ(reachedEnd(c.position, c.duration), c.ended) << c.position << " of " << c.duration;
}

struct SpeedCase {
    Speed speed;
    double duration;
    int range;
    const char *video, *audio;
};

// The range is the duration stretched by the speed: Slower doubles it (60 → 120), Faster halves it
// (60 → 30). Halves round to even: 61 gives 30.5 → 30, 63 gives 31.5 → 32, and 4.5 gives 4.
TEST(PlayListRules, SpeedFiltersAndSliderRanges)
{
    const SpeedCase cases[] = {
        {Speed::Normal, 60, 60, "setpts=1.0*PTS", "atempo=1.0"},
        {Speed::Slower, 60, 120, "setpts=2.0*PTS", "atempo=0.5"},
        {Speed::Faster, 60, 30, "setpts=0.5*PTS", "atempo=2.0"},
        // Half seconds round to the even neighbour.
        {Speed::Faster, 61, 30, "setpts=0.5*PTS", "atempo=2.0"},
        {Speed::Faster, 63, 32, "setpts=0.5*PTS", "atempo=2.0"},
        {Speed::Normal, 4.5, 4, "setpts=1.0*PTS", "atempo=1.0"},
        {Speed::Slower, 0, 0, "setpts=2.0*PTS", "atempo=0.5"},
    };
    for (const SpeedCase &c : cases) {
        EXPECT_EQ(sliderRange(c.duration, c.speed), c.range) << c.duration;
        EXPECT_EQ(videoFilterFor(c.speed), QString::fromLatin1(c.video));
        EXPECT_EQ(audioFilterFor(c.speed), QString::fromLatin1(c.audio));
    }
}

// sliderValueFor multiplies the position by the speed's stretch and positionForSlider divides it
// back, so the two calls are inverses. Both clamp: 61 s at Slower gives 120, not 122; slider 500
// gives 60 s; slider -3 gives 0.
TEST(PlayListRules, SliderFollowsTheTimeAtTheSpeed)
{
    // At half speed a 60-second file takes 120 s: its middle is at 60.
    EXPECT_EQ(sliderValueFor(30, 60, Speed::Slower), 60);
    EXPECT_DOUBLE_EQ(positionForSlider(60, 60, Speed::Slower), 30);
    EXPECT_EQ(sliderValueFor(30, 60, Speed::Faster), 15);
    EXPECT_DOUBLE_EQ(positionForSlider(15, 60, Speed::Faster), 30);
    EXPECT_EQ(sliderValueFor(30, 60, Speed::Normal), 30);
    // Past the end or before the start stays on the slider.
    EXPECT_EQ(sliderValueFor(61, 60, Speed::Slower), 120);
    EXPECT_DOUBLE_EQ(positionForSlider(500, 60, Speed::Slower), 60);
    EXPECT_DOUBLE_EQ(positionForSlider(-3, 60, Speed::Normal), 0);
    // Without a length the slider shows whole seconds.
    EXPECT_EQ(sliderValueFor(7.4, 0, Speed::Normal), 7);
}

// start shows the first picture. Each next() returns the picture it leaves and the one it shows,
// and wraps from the last back to the first, so six steps go round a three-picture album twice.
TEST(PhotoCycleTest, CyclesThroughTheAlbumForAsLongAsItRuns)
{
    PhotoCycle cycle;
    ASSERT_TRUE(cycle.start({"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(cycle.shown(), "a.jpg");
    const std::pair<QString, QString> expected[] = {
        {"a.jpg", "b.jpg"}, {"b.jpg", "c.jpg"}, {"c.jpg", "a.jpg"}, {"a.jpg", "b.jpg"}, {"b.jpg", "c.jpg"},
        {"c.jpg", "a.jpg"},
    };
    for (const auto &[from, to] : expected) {
        const PhotoCycle::Step step = cycle.next();
        EXPECT_EQ(step.from, from);
        EXPECT_EQ(step.to, to);
    }
}

// With an empty album start() fails, and next() on a cycle that is not running gives an empty
// target. A single picture steps from itself to itself.
TEST(PhotoCycleTest, EmptyAlbumAndSinglePicture)
{
    PhotoCycle cycle;
    EXPECT_FALSE(cycle.start({}));
    EXPECT_FALSE(cycle.running());
    EXPECT_TRUE(cycle.next().to.isEmpty());
    ASSERT_TRUE(cycle.start({"only.png"}));
    const PhotoCycle::Step step = cycle.next();
    EXPECT_EQ(step.from, "only.png");
    EXPECT_EQ(step.to, "only.png");
}

// ---------------------------------------------------------------- playing

class PlayListTest : public ::testing::Test {
protected:
    // The callbacks record bare file names, so the expectations can compare names instead of
    // fixture paths. Failure statuses are kept in the same order as the failed names.
    void SetUp() override
    {
        list.started = [this](const QString &path) { started << QFileInfo(path).fileName(); };
        list.failed = [this](const QString &path, const MediaResult &r) {
            failed << QFileInfo(path).fileName();
            statuses << r.status;
        };
    }

    // Ticks (as the tab's timer does, but every 50 ms) until a file starts or
    // the time runs out; returns whether one started.
    bool tickUntilStarted(bool loop, int timeoutMs = 5000)
    {
        // waitFor polls the lambda, and each poll is one step(). Polling stops at the first step()
        // that starts a file, or when the timeout runs out.
        bool startedOne = false;
        waitFor([&] {
            startedOne = list.step(loop);
            return startedOne;
        }, timeoutMs);
        return startedOne;
    }
    bool waitEnded(int timeoutMs = 5000)
    {
        // Uses the same reachedEnd rule the list applies, so a step() right after this returns
        // true must move the list on.
        return waitFor([&] { return reachedEnd(player.position(), player.duration()); }, timeoutMs);
    }

    // The player is declared before the list so that it is built first: the list is constructed
    // with it.
    MediaPlayer player;
    PlayList list{player};
    QStringList started, failed;
    QList<MediaStatus> statuses;
};

TEST_F(PlayListTest, ThreeEntriesPlayOnceEachAfterThePrevious)
{
    // The blank entry is dropped, so three real entries give a last index of 2.
    ASSERT_TRUE(list.playList({tabMedia("one.wav"), " ", tabMedia("two.mp3"), tabMedia("three.wav")}));
    EXPECT_EQ(list.lastIndex(), 2) << "the blank entry is left out";
    // Before its end an entry is not left.
    EXPECT_FALSE(list.step(false));
    EXPECT_EQ(list.currentIndex(), 0);
    for (int entry = 1; entry <= 2; ++entry) {
        ASSERT_TRUE(waitEnded());
        // The first tick after the 99.5 % mark starts the next entry.
        ASSERT_TRUE(list.step(false));
        EXPECT_EQ(list.currentIndex(), entry);
        // A position near zero shows that the next entry started from its beginning.
        EXPECT_LT(player.position(), 0.5);
    }
    EXPECT_TRUE(list.lastStarted());
    ASSERT_TRUE(waitEnded());
    // After the last entry, a step() without loop starts nothing, on every later tick as well.
    EXPECT_FALSE(list.step(false));
    EXPECT_FALSE(list.step(false));
    EXPECT_EQ(started, (QStringList{"one.wav", "two.mp3", "three.wav"}));
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(PlayListTest, LoopStartsAgainWithTheFirstAfterTheLast)
{
    // With loop set, the step() after the third entry wraps to index 0. lastStarted is then false,
    // and the list goes on to two.mp3.
    ASSERT_TRUE(list.playList({tabMedia("one.wav"), tabMedia("two.mp3"), tabMedia("three.wav")}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(waitEnded());
        ASSERT_TRUE(list.step(true));
    }
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_FALSE(list.lastStarted());
    ASSERT_TRUE(waitEnded());
    ASSERT_TRUE(list.step(true));
    EXPECT_EQ(started, (QStringList{"one.wav", "two.mp3", "three.wav", "one.wav", "two.mp3"}));
}

TEST_F(PlayListTest, SingleFileRepeatsOnlyWhileLoopIsSet)
{
    // A single file is not a list. At its end only step(true) reopens it from the start, and each
    // opening is reported to started.
    ASSERT_TRUE(list.playFile(tabMedia("clip.mp4")).ok());
    EXPECT_FALSE(list.isList());
    ASSERT_TRUE(waitEnded());
    EXPECT_FALSE(list.step(false));
    ASSERT_TRUE(list.step(true));
    EXPECT_LT(player.position(), 0.5);
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(started, (QStringList{"clip.mp4", "clip.mp4"}));
}

TEST_F(PlayListTest, MissingAndForeignFilesArePassedOver)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("gone.mp3");
    // When the list steps on from one.wav, it passes the missing file and the text file and lands
    // on index 3. Each skipped entry is reported once, in list order, with its own status.
    ASSERT_TRUE(list.playList({tabMedia("one.wav"), missing, tabMedia("text.mp3"), tabMedia("three.wav")}));
    ASSERT_TRUE(waitEnded());
    ASSERT_TRUE(list.step(false));
    EXPECT_EQ(list.currentIndex(), 3);
    EXPECT_EQ(started, (QStringList{"one.wav", "three.wav"}));
    EXPECT_EQ(failed, (QStringList{"gone.mp3", "text.mp3"}));
    EXPECT_EQ(statuses, (QList<MediaStatus>{MediaStatus::FileNotFound, MediaStatus::NotMediaFile}));
    // A list that starts with a file that cannot play begins with the next.
    started.clear();
    // playList itself skips a first entry that cannot play and starts at index 1.
    ASSERT_TRUE(list.playList({missing, tabMedia("two.mp3")}));
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(started, QStringList{"two.mp3"});
}

TEST_F(PlayListTest, AListLongerThanTwoHundredEntriesPlaysWhole)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 250; ++i)
        paths << dir.filePath(QStringLiteral("gone%1.wav").arg(i));
    paths << tabMedia("one.wav") << tabMedia("two.mp3");
    // The 250 missing entries are passed over within the single playList call, each one reported,
    // and playback starts at index 250.
    ASSERT_TRUE(list.playList(paths));
    EXPECT_EQ(list.lastIndex(), 251);
    EXPECT_EQ(list.currentIndex(), 250);
    EXPECT_EQ(failed.size(), 250);
    ASSERT_TRUE(waitEnded());
    ASSERT_TRUE(list.step(false));
    EXPECT_EQ(list.currentIndex(), 251);
    EXPECT_EQ(started, (QStringList{"one.wav", "two.mp3"}));
}

TEST_F(PlayListTest, OptionsGoWithASingleFileOnly)
{
    // The options given to playFile stay with that file, so a looped repeat opens with them again.
    // A following playList opens its entries with no options.
    ASSERT_TRUE(list.playFile(tabMedia("one.wav"), {"icy=1"}).ok());
    EXPECT_EQ(player.options(), QStringList{"icy=1"});
    ASSERT_TRUE(waitEnded());
    ASSERT_TRUE(list.step(true));
    EXPECT_EQ(player.options(), QStringList{"icy=1"}) << "a repeat opens with the same options";
    ASSERT_TRUE(list.playList({tabMedia("two.mp3"), tabMedia("three.wav")}));
    EXPECT_TRUE(player.options().isEmpty());
    // A bad option line is the file's failure, reported like any other.
    EXPECT_EQ(list.playFile(tabMedia("one.wav"), {"not an option"}).status, MediaStatus::BadOption);
}

TEST_F(PlayListTest, AListOfUnplayableFilesNeverLoopsForEver)
{
    QTemporaryDir dir;
    // Every entry fails, so playList returns false. Later looped steps do not try the pass again,
    // which keeps the failure count at 2.
    EXPECT_FALSE(list.playList({dir.filePath("a.mp3"), tabMedia("text.mp3")}));
    EXPECT_EQ(failed.size(), 2);
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_FALSE(list.step(true));
    EXPECT_EQ(failed.size(), 2) << "no retries of a pass that played nothing";
    EXPECT_FALSE(list.playList({" ", ""})) << "a list of blanks plays nothing";
    EXPECT_FALSE(player.isOpen());
    // A single file that cannot be opened is reported once, not at every tick.
    const MediaResult r = list.playFile(dir.filePath("b.wav"));
    EXPECT_EQ(r.status, MediaStatus::FileNotFound);
    EXPECT_FALSE(list.step(true));
    EXPECT_EQ(failed.size(), 3);
}

TEST_F(PlayListTest, FileThatStopsDecodingMidwayEndsAndTheListGoesOn)
{
    QTemporaryDir dir;
    // The header tells four seconds; the sound stops after about half a second.
    const QString cut = truncatedWav(dir.path(), 44 + 44100 * 2 / 2);
    ASSERT_FALSE(cut.isEmpty());
    ASSERT_TRUE(list.playList({cut, tabMedia("one.wav")}));
    // The cut file ends when its data runs out, well before the 4 seconds its header gives. The
    // timeout of 6000 ms, above the default, leaves room for that end to be noticed and the list
    // to move on.
    ASSERT_TRUE(tickUntilStarted(false, 6000));
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(started, (QStringList{"truncated.wav", "one.wav"}));
}

TEST_F(PlayListTest, JumpToAnEntryGoesOnFromThere)
{
    ASSERT_TRUE(list.playList({tabMedia("one.wav"), tabMedia("two.mp3"), tabMedia("three.wav")}));
    // playEntry jumps to the given entry. An index past the end, such as 7, returns false.
    ASSERT_TRUE(list.playEntry(2));
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_TRUE(list.lastStarted());
    EXPECT_FALSE(list.playEntry(7));
    ASSERT_TRUE(waitEnded());
    // Looping from the jumped-to last entry wraps to index 0.
    ASSERT_TRUE(list.step(true));
    EXPECT_EQ(list.currentIndex(), 0);
}

TEST_F(PlayListTest, SlowerAndFasterKeepThePositionAndSetTheRange)
{
    ASSERT_TRUE(list.playFile(tabMedia("sixty.mp4")).ok());
    ASSERT_NEAR(player.duration(), 60, 0.2);
    // Without a speed change, the slider maximum is the duration rounded, 60.
    EXPECT_EQ(list.sliderMaximum(), 60);
    player.setPosition(30);
    ASSERT_TRUE(waitFor([&] { return std::abs(player.position() - 30) < 0.3; }, 3000));

    const double before = player.position();
    // setSpeed returns the new slider range. It also sets both filters and keeps the playback
    // position in the file.
    EXPECT_EQ(list.setSpeed(Speed::Slower), 120);
    EXPECT_EQ(list.sliderMaximum(), 120);
    EXPECT_EQ(player.videoFilters(), "setpts=2.0*PTS");
    EXPECT_EQ(player.audioFilters(), "atempo=0.5");
    ASSERT_TRUE(waitFor([&] { return player.position() > before; }, 3000));
    EXPECT_NEAR(player.position(), before, 0.6) << "the position is kept";
    EXPECT_NEAR(list.sliderValue(), 2 * player.position(), 1.01);
    // The slider's 100 of 120 is 50 seconds into the file.
    list.seekSlider(100);
    ASSERT_TRUE(waitFor([&] { return std::abs(player.position() - 50) < 0.5; }, 3000)) << player.position();

    const double at = player.position();
    EXPECT_EQ(list.setSpeed(Speed::Faster), 30);
    EXPECT_EQ(player.videoFilters(), "setpts=0.5*PTS");
    EXPECT_EQ(player.audioFilters(), "atempo=2.0");
    EXPECT_NEAR(player.position(), at, 0.6);

    // The next file plays at normal speed.
    ASSERT_TRUE(list.playFile(tabMedia("clip.mp4")).ok());
    EXPECT_EQ(list.speed(), Speed::Normal);
    EXPECT_EQ(player.videoFilters(), "setpts=1.0*PTS");
    EXPECT_EQ(player.audioFilters(), "atempo=1.0");
}

TEST_F(PlayListTest, StopEmptiesTheListAndClosesTheFile)
{
    ASSERT_TRUE(list.playList({tabMedia("one.wav"), tabMedia("two.mp3")}));
    // stop() closes the player and empties the entries, so a later looped step() has nothing to
    // start.
    list.stop();
    EXPECT_FALSE(player.isOpen());
    EXPECT_TRUE(list.entries().isEmpty());
    EXPECT_FALSE(list.step(true));
}

} // namespace
