// The player against real files of every container it is used with.
#include "MediaFixtures.h"
#include "engines/media/MediaPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace orvane::media;
using namespace orvane::media::test;

namespace {

// One frame lasts 0.04 s, and the tests use that as their tolerance, so a seek may land on the
// neighbouring picture, e.g. a seek to 0.5 passes anywhere from 0.46 to 0.54.
constexpr double kFrame = 1.0 / 25; // the test pictures run at 25 frames a second

// One parameter row per container; video false marks a sound-only file, for which the picture
// checks are skipped or replaced by checks of the no-picture behaviour.
struct FormatCase {
    const char *file;
    bool video;
    double duration; // as the container declares it: one second of content plus
                     // the audio encoder's padding to whole frames or the muxer's preroll
};

// Lets gtest print a failing parameter as its file name instead of the struct's raw bytes.
void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.file; }

// Each TEST_P starts with the parameter's file already opened by SetUp, so the player is playing
// from the start when the test body runs.
class FormatTest : public ::testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override
    {
        const MediaResult r = player.open(mediaFile(GetParam().file));
        // A failed open stops the test here and prints the player's message, so the body never
        // runs on a closed player.
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
    }
    // Pauses at `seconds` and waits until the picture for it is on screen.
    void pauseAt(double seconds)
    {
        player.pause();
        player.setPosition(seconds);
        // Sound-only files have no picture to wait for, so the pause and seek are all that
        // happens; for video the extra 1e-3 over one frame absorbs timestamp rounding.
        if (GetParam().video) {
            ASSERT_TRUE(waitFor([&] { return std::abs(player.framePosition() - seconds) < kFrame + 1e-3; }, 3000))
                << "picture at " << player.framePosition();
        }
    }

    // One player per test, opened in SetUp and shared by the fixture's helpers and the test body.
    MediaPlayer player;
};

TEST_P(FormatTest, OpensPlaysPausesAndEnds)
{
    // The declared duration must match within one frame, e.g. clip.wmv's 1.092 accepts 1.052 to
    // 1.132.
    EXPECT_NEAR(player.duration(), GetParam().duration, kFrame);
    EXPECT_TRUE(player.playing());
    EXPECT_FALSE(player.paused());

    // Position follows real time while playing...
    ASSERT_TRUE(waitFor([&] { return player.position() > 0.05; }, 2000));
    // The clock starts only after the position has passed 0.05, so start-up delay is not counted.
    // The 0.06 s allowance over about 300 ms covers timer and audio buffer steps.
    QElapsedTimer clock;
    clock.start();
    const double p0 = player.position();
    pump(300);
    const double advanced = player.position() - p0;
    EXPECT_NEAR(advanced, clock.elapsed() / 1000.0, 0.06);

    // ...and stands still while paused.
    player.pause();
    EXPECT_TRUE(player.paused());
    const double held = player.position();
    pump(150);
    // Exact equality, not NEAR: a paused player must report the very same position twice, not one
    // that creeps forward.
    EXPECT_DOUBLE_EQ(player.position(), held);

    // Playing on reaches the end: position is the duration, playing() false.
    QSignalSpy finished(&player, &MediaPlayer::finished);
    // The spy is made before play(), so the finished signal cannot be emitted before it is
    // watched.
    player.play();
    EXPECT_FALSE(player.paused());
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }, 3000));
    EXPECT_FALSE(player.playing());
    // At the end the position equals the duration exactly, with no overshoot past it.
    EXPECT_DOUBLE_EQ(player.position(), player.duration());

    // Play after the end starts again from the beginning.
    player.play();
    // A position under 0.5 tells a restart from the beginning apart from a player still sitting at
    // the end of the one-second content.
    EXPECT_TRUE(waitFor([&] { return player.playing() && player.position() < 0.5; }, 2000));
}

TEST_P(FormatTest, SeekLandsWithinOneFrame)
{
    pauseAt(0.5);
    // The position is checked right after the seek and again after time has passed, so a paused
    // seek must neither miss nor drift.
    EXPECT_NEAR(player.position(), 0.5, kFrame);
    pump(100);
    EXPECT_NEAR(player.position(), 0.5, kFrame) << "a paused seek holds its position";

    // While playing, forwards and backwards: pictures go on from the target
    // and keep up with the sound.
    player.play();
    // 0.6 is ahead of the paused 0.5 and 0.2 is behind 0.6, so both a forward and a backward seek
    // are made during playback.
    for (const double target : {0.6, 0.2}) {
        player.setPosition(target);
        // Checked before any waiting: setPosition must move the reported position at once, not
        // when the first new picture arrives.
        EXPECT_NEAR(player.position(), target, kFrame);
        ASSERT_TRUE(waitFor([&] { return player.position() > target + 0.2; }, 2000)) << "from " << target;
        // Between target+0.2 and target+0.4: playback went on from the target rather than from
        // where it was or somewhere further.
        EXPECT_LT(player.position(), target + 0.4);
        if (GetParam().video) {
            // The picture may trail the clock by up to two frames (80 ms) after the seek.
            EXPECT_NEAR(player.framePosition(), player.position(), 2 * kFrame) << "from " << target;
        }
    }
}

TEST_P(FormatTest, StepForwardShowsExactlyTheNextFrame)
{
    if (!GetParam().video) {
        // Without pictures a step only pauses.
        player.stepForward();
        EXPECT_TRUE(player.paused());
        const double held = player.position();
        pump(100);
        EXPECT_DOUBLE_EQ(player.position(), held);
        return;
    }
    // A step needs a known paused picture to count from, so the test first waits for the picture
    // at 0.4.
    pauseAt(0.4);
    double shown = player.framePosition();
    for (int i = 0; i < 3; ++i) {
        player.stepForward();
        ASSERT_TRUE(waitFor([&] { return player.framePosition() > shown + 1e-6; }, 2000));
        // Each step must move the picture by one frame within 2 ms: a skipped picture gives 0.08
        // and a repeated one never passes the wait above.
        EXPECT_NEAR(player.framePosition() - shown, kFrame, 2e-3);
        shown = player.framePosition();
        EXPECT_TRUE(player.paused());
        // The clock follows the stepped picture: after three steps from 0.4 both are near 0.52.
        EXPECT_NEAR(player.position(), shown, 1e-3);
    }
    // Playing on continues from the stepped picture, sound included.
    player.play();
    ASSERT_TRUE(waitFor([&] { return player.position() > shown + 0.2; }, 2000));
    // An upper bound of shown+0.45 fails a player that resumed from an earlier position or jumped
    // ahead after the steps.
    EXPECT_LT(player.position(), shown + 0.45);
    EXPECT_NEAR(player.framePosition(), player.position(), 2 * kFrame);
}

TEST_P(FormatTest, GrabbedFrameShowsThePattern)
{
    if (!GetParam().video) {
        // A sound-only file yields a null image rather than a blank picture.
        EXPECT_TRUE(player.currentFrame().isNull());
        return;
    }
    pauseAt(0.5);
    const QImage frame = player.currentFrame();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(320, 240));
    // Lower left red, lower right blue (lossy codecs blur the edges only).
    const QColor left = frame.pixelColor(80, 200);
    // y=200 lies in the lower part of the 320×240 picture, and x=80 and x=240 are the centres of
    // its two halves, away from the edge where lossy codecs mix the colours.
    const QColor right = frame.pixelColor(240, 200);
    EXPECT_GT(left.red(), 180);
    EXPECT_LT(left.green(), 70);
    EXPECT_LT(left.blue(), 70);
    EXPECT_LT(right.red(), 70);
    EXPECT_LT(right.green(), 70);
    EXPECT_GT(right.blue(), 180);
}

// One run per container; the generator turns "clip.mp4" into "clip_mp4", as gtest parameter names
// allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Containers, FormatTest,
                         ::testing::Values(FormatCase{"tone.wav", false, 1.0}, FormatCase{"tone.mp3", false, 1.045},
                                           FormatCase{"tone.wma", false, 1.021}, FormatCase{"clip.mp4", true, 1.0},
                                           FormatCase{"clip.mov", true, 1.0}, FormatCase{"clip.m4v", true, 1.0},
                                           FormatCase{"clip.mpg", true, 1.019}, FormatCase{"clip.avi", true, 1.045},
                                           FormatCase{"clip.wmv", true, 1.092}, FormatCase{"clip.flv", true, 1.025}),
                         [](const auto &info) {
                             QString n = QString::fromLatin1(info.param.file);
                             return n.replace('.', '_').toStdString();
                         });

// ---- speed through the filter texts ----

struct SpeedCase {
    const char *file;
    const char *videoFilter;
    const char *audioFilter;
    // For example setpts=2.0*PTS with atempo=0.5 stretches both streams to twice their length, so
    // the position moves 0.5 s per real second.
    double rate; // position seconds per real second
};

void PrintTo(const SpeedCase &c, std::ostream *os) { *os << c.file << " " << c.videoFilter << " " << c.audioFilter; }

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTest, PositionAdvancesAtTheFilteredRate)
{
    const SpeedCase &c = GetParam();
    MediaPlayer player;
    ASSERT_TRUE(player.open(mediaFile(c.file)).ok());
    // As the MultiMedia tab does it: filters on the playing file, then seek.
    ASSERT_TRUE(player.setVideoFilters(c.videoFilter).ok());
    ASSERT_TRUE(player.setAudioFilters(c.audioFilter).ok());
    player.setPosition(0.5);
    // Waiting past 0.55 makes the measurement start after the seek to 0.5 has taken effect.
    ASSERT_TRUE(waitFor([&] { return player.position() > 0.55; }, 2000));
    QElapsedTimer clock;
    clock.start();
    const double p0 = player.position();
    pump(800);
    // Advance over elapsed wall time; the 10 % allowance means 1.8 to 2.2 for a rate of 2.0.
    const double rate = (player.position() - p0) / (clock.elapsed() / 1000.0);
    EXPECT_NEAR(rate, c.rate, 0.1 * c.rate);
}

// silent.mp4 paces by pictures alone and long.wav by sound alone; setting a video filter on the
// WAV must still succeed.
INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeedTest,
    ::testing::Values(SpeedCase{"long.mp4", "setpts=2.0*PTS", "atempo=0.5", 0.5},
                      SpeedCase{"long.mp4", "setpts=1.0*PTS", "atempo=1.0", 1.0},
                      SpeedCase{"long.mp4", "setpts=0.5*PTS", "atempo=2.0", 2.0},
                      SpeedCase{"silent.mp4", "setpts=2.0*PTS", "atempo=0.5", 0.5},
                      SpeedCase{"silent.mp4", "setpts=0.5*PTS", "atempo=2.0", 2.0},
                      SpeedCase{"long.wav", "setpts=2.0*PTS", "atempo=0.5", 0.5},
                      SpeedCase{"long.wav", "setpts=0.5*PTS", "atempo=2.0", 2.0}));

// Speed changed while the file plays, without a seek: the new rate holds
// from the change on, whatever the length of the codec's frames.
class SpeedChangeTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedChangeTest, NewRateHoldsFromTheChange)
{
    const SpeedCase &c = GetParam();
    MediaPlayer player;
    ASSERT_TRUE(player.open(mediaFile(c.file)).ok());
    // Waiting past 0.3 puts the change in the middle of playback; no seek follows, so the new
    // filters must take over the running streams.
    ASSERT_TRUE(waitFor([&] { return player.position() > 0.3; }, 2000));
    ASSERT_TRUE(player.setVideoFilters(c.videoFilter).ok());
    ASSERT_TRUE(player.setAudioFilters(c.audioFilter).ok());
    QElapsedTimer clock;
    clock.start();
    const double p0 = player.position();
    // A longer window than SpeedTest's 800 ms, so a rate that only settles later still shows in
    // the average.
    pump(1500);
    const double rate = (player.position() - p0) / (clock.elapsed() / 1000.0);
    EXPECT_NEAR(rate, c.rate, 0.1 * c.rate) << "position " << p0 << " -> " << player.position();
}

// Sound-only files get an empty video filter and differ in container and codec, so the rate change
// meets frames of different lengths.
INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeedChangeTest,
    ::testing::Values(SpeedCase{"long.flac", "", "atempo=0.5", 0.5}, SpeedCase{"long.flac", "", "atempo=2.0", 2.0},
                      SpeedCase{"long.mp3", "", "atempo=0.5", 0.5}, SpeedCase{"long.ogg", "", "atempo=0.5", 0.5},
                      SpeedCase{"long.m4a", "", "atempo=0.5", 0.5}, SpeedCase{"long.mp4", "setpts=2.0*PTS", "atempo=0.5", 0.5},
                      SpeedCase{"long.mp4", "setpts=0.5*PTS", "atempo=2.0", 2.0}));

TEST(MediaPlayerFilters, HalfSpeedKeepsPicturesWithTheSound)
{
    MediaPlayer player;
    ASSERT_TRUE(player.open(mediaFile("long.mp4")).ok());
    ASSERT_TRUE(player.setVideoFilters("setpts=2.0*PTS").ok());
    ASSERT_TRUE(player.setAudioFilters("atempo=0.5").ok());
    player.setPosition(1.0);
    ASSERT_TRUE(waitFor([&] { return player.position() > 1.3; }, 3000));
    // At half speed the picture must still keep within two frames of the clock.
    EXPECT_NEAR(player.framePosition(), player.position(), 2 * kFrame);
    // The largest drift the player records between picture and sound must stay under one frame's
    // 0.04 s.
    EXPECT_LT(player.statistics().maxDrift, 0.04);
}

TEST(MediaPlayerFilters, BadFilterTextIsRefusedAndTheOldOneKept)
{
    MediaPlayer player;
    // Filters are accepted with nothing open; the text is checked on its own, not against a file.
    ASSERT_TRUE(player.setVideoFilters("setpts=2.0*PTS").ok());
    const MediaResult v = player.setVideoFilters("nosuchfilter=3");
    EXPECT_EQ(v.status, MediaStatus::BadFilter);
    EXPECT_FALSE(v.message.isEmpty());
    // The refused text leaves the earlier accepted text in place, and videoFilters() returns that
    // kept text.
    EXPECT_EQ(player.videoFilters(), "setpts=2.0*PTS");
    // Audio filters are checked the same way: a known filter name with an unusable value is
    // refused too.
    EXPECT_EQ(player.setAudioFilters("atempo=banana").status, MediaStatus::BadFilter);
}

// ---- settings at creation ----

struct SettingsCase {
    const char *name;
    PlayerSettings settings;
    // Whether the settings should give pictures; compared with a non-null currentFrame().
    bool pictures;
};

void PrintTo(const SettingsCase &c, std::ostream *os) { *os << c.name; }

class SettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsTest, StreamsFollowTheSettings)
{
    const SettingsCase &c = GetParam();
    MediaPlayer player(c.settings);
    ASSERT_TRUE(player.open(mediaFile("long.mp4")).ok());
    player.setPosition(1.0);
    ASSERT_TRUE(waitFor([&] { return player.position() > 1.05; }, 2000));
    QElapsedTimer clock;
    clock.start();
    const double p0 = player.position();
    pump(500);
    // Every setting keeps the position at real time within 10 %, including the external clock and
    // playback without sound.
    EXPECT_NEAR((player.position() - p0) / (clock.elapsed() / 1000.0), 1.0, 0.1);
    EXPECT_EQ(!player.currentFrame().isNull(), c.pictures);
    if (c.pictures) {
        // The picture shown keeps up with the clock; on a busy machine a
        // frame may come a little late (within three frames, 120 ms).
        EXPECT_NEAR(player.framePosition(), player.position(), 3 * kFrame);
    }
}

// Builds settings by changing the defaults inside a lambda, so each case can be written inline in
// Values().
PlayerSettings settingsWith(const std::function<void(PlayerSettings &)> &change)
{
    PlayerSettings s;
    change(s);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Creation, SettingsTest,
    ::testing::Values(SettingsCase{"defaults", PlayerSettings{}, true},
                      SettingsCase{"system_clock", settingsWith([](PlayerSettings &s) { s.master = SyncMaster::External; }), true},
                      SettingsCase{"no_video", settingsWith([](PlayerSettings &s) { s.videoEnabled = false; }), false},
                      SettingsCase{"no_audio", settingsWith([](PlayerSettings &s) { s.audioEnabled = false; }), true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MediaPlayerSettings, NothingEnabledIsAnError)
{
    PlayerSettings s;
    s.audioEnabled = false;
    s.videoEnabled = false;
    MediaPlayer player(s);
    // With both streams switched off, even a good video file is refused as NotMediaFile.
    EXPECT_EQ(player.open(mediaFile("clip.mp4")).status, MediaStatus::NotMediaFile);
}

// ---- opening, closing, errors ----

TEST(MediaPlayerLifecycle, NothingOpenGivesZeros)
{
    MediaPlayer player;
    EXPECT_EQ(player.duration(), 0.0);
    EXPECT_EQ(player.position(), 0.0);
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.paused());
    // The defaults seen here are full volume, the audio clock as master, and all three streams
    // enabled.
    EXPECT_DOUBLE_EQ(player.volume(), 1.0);
    EXPECT_EQ(player.settings().master, SyncMaster::Audio);
    EXPECT_TRUE(player.settings().videoEnabled && player.settings().audioEnabled && player.settings().subtitlesEnabled);
    // None of these calls may fail or crash with nothing open, and afterwards there is still no
    // picture.
    player.play();
    player.setPosition(3);
    player.stepForward();
    EXPECT_TRUE(player.currentFrame().isNull());
}

TEST(MediaPlayerLifecycle, CloseReleasesThenAnotherFileOpens)
{
    MediaPlayer player;
    ASSERT_TRUE(player.open(mediaFile("clip.mp4")).ok());
    ASSERT_TRUE(waitFor([&] { return !player.currentFrame().isNull(); }, 2000));
    player.close();
    // After close() the player reports nothing open, a zero duration and no picture.
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.duration(), 0.0);
    EXPECT_TRUE(player.currentFrame().isNull());
    // The file is released: it can be replaced right away.
    QTemporaryDir dir;
    const QString copy = dir.filePath("replaced.mp4");
    ASSERT_TRUE(QFile::copy(mediaFile("clip.mp4"), copy));
    ASSERT_TRUE(player.open(copy).ok());
    player.close();
    // The copy can be removed only once the player no longer holds it, which checks that close()
    // let go of the file.
    EXPECT_TRUE(QFile::remove(copy));

    ASSERT_TRUE(player.open(mediaFile("tone.wav")).ok());
    EXPECT_NEAR(player.duration(), 1.0, 1e-3);
    // Opening over an open file closes it first.
    ASSERT_TRUE(player.open(mediaFile("clip.flv")).ok());
    // The new file plays from its start, so the earlier file's state is not carried over.
    EXPECT_TRUE(waitFor([&] { return player.position() > 0.1; }, 2000));
}

TEST(MediaPlayerLifecycle, OptionsArePassedAndCheckedAtOpen)
{
    MediaPlayer player;
    player.setOptions({"icy=1"});
    // "icy=1" is a key with a value and is accepted even if the demuxer ignores it.
    EXPECT_TRUE(player.open(mediaFile("tone.mp3")).ok()) << "an option the demuxer does not use is harmless";
    player.setOptions({"icy"});
    const MediaResult r = player.open(mediaFile("tone.mp3"));
    // "icy" alone has no value and is refused as BadOption; a failed open leaves nothing open.
    EXPECT_EQ(r.status, MediaStatus::BadOption);
    EXPECT_FALSE(player.isOpen());
    player.clearOptions();
    EXPECT_TRUE(player.options().isEmpty());
}

TEST(MediaPlayerLifecycle, VolumeScalesTheSoundAndIsClamped)
{
    MediaPlayer player;
    ASSERT_TRUE(player.open(mediaFile("long.wav")).ok());
    // The test tone's amplitude is 1/8 of full scale.
    ASSERT_TRUE(waitFor([&] { return player.statistics().outputPeak > 0.1; }, 2000));
    // A peak of 0.125 at full volume, within 0.005, shows the output is not scaled when the volume
    // is 1.
    EXPECT_NEAR(player.statistics().outputPeak, 0.125, 0.005);
    player.setVolume(0.25);
    EXPECT_DOUBLE_EQ(player.volume(), 0.25);
    // Waiting gives samples at the new volume time to replace those already at the output:
    // 0.125×0.25 = 0.03125.
    pump(120);
    EXPECT_NEAR(player.statistics().outputPeak, 0.125 * 0.25, 0.002);
    player.setVolume(0);
    pump(120);
    // Volume 0 must give true silence, not just a very small peak.
    EXPECT_EQ(player.statistics().outputPeak, 0.0);
    player.setVolume(7);
    // Volumes are clamped to 0..1 (7 gives 1, -1 gives 0), and NaN falls back to 1.0 rather than
    // muting.
    EXPECT_DOUBLE_EQ(player.volume(), 1.0);
    player.setVolume(-1);
    EXPECT_DOUBLE_EQ(player.volume(), 0.0);
    player.setVolume(std::nan(""));
    EXPECT_DOUBLE_EQ(player.volume(), 1.0);

    // A volume chosen at creation applies from the first sample.
    PlayerSettings half;
    half.volume = 0.5;
    MediaPlayer quieter(half);
    ASSERT_TRUE(quieter.open(mediaFile("long.wav")).ok());
    ASSERT_TRUE(waitFor([&] { return quieter.statistics().outputPeak > 0.01; }, 2000));
    // At creation the volume applies at once: 0.125×0.5 = 0.0625.
    EXPECT_NEAR(quieter.statistics().outputPeak, 0.0625, 0.003);
}

// A WAV header naming a codec nobody implements (format tag 0x7777).
QByteArray unknownCodecWav()
{
    // The fmt body holds, in order, format tag, 1 channel, 8000 Hz, 16000 bytes/s, block align 2
    // and 16 bits, which comes to 16 bytes.
    QByteArray fmt;
    // Appends little-endian bytes; le32 is written as two le16 halves, low half first.
    auto le16 = [](QByteArray &b, int v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto le32 = [&](QByteArray &b, int v) { le16(b, v & 0xffff); le16(b, (v >> 16) & 0xffff); };
    le16(fmt, 0x7777);
    le16(fmt, 1);
    le32(fmt, 8000);
    le32(fmt, 16000);
    le16(fmt, 2);
    le16(fmt, 16);
    // 16000 bytes is one second at 16000 bytes per second.
    const QByteArray data(16000, '\x11');
    QByteArray wav = "RIFF";
    // The RIFF size counts "WAVE", the fmt header and body, and the data header and body:
    // 4+8+16+8+16000 = 16036.
    le32(wav, 4 + 8 + fmt.size() + 8 + data.size());
    wav += "WAVEfmt ";
    le32(wav, fmt.size());
    wav += fmt;
    wav += "data";
    le32(wav, data.size());
    return wav + data;
}

struct BadFileCase {
    const char *name;
    std::function<QByteArray()> content; // null: the file does not exist
    MediaStatus status;
};

void PrintTo(const BadFileCase &c, std::ostream *os) { *os << c.name; }

// Returns the first fraction of a media file's bytes (1.0 gives the whole file), or nothing if the
// file cannot be opened.
QByteArray headOf(const char *file, double fraction)
{
    QFile f(mediaFile(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(qint64(f.size() * fraction));
}

QByteArray noise(int bytes)
{
    QByteArray b(bytes, 0);
    // A fixed seed gives the same noise on every run, so a failure repeats.
    QRandomGenerator rng(1234);
    for (char &c : b)
        c = char(rng.bounded(256));
    return b;
}

class BadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileTest, GivesAnErrorAndLeavesNothingOpen)
{
    const BadFileCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(c.name);
    // With no content function no file is written, so the path does not exist.
    if (c.content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content());
    }
    MediaPlayer player;
    const MediaResult r = player.open(path);
    EXPECT_EQ(r.status, c.status) << r.message.toStdString();
    // Every error message must name the file it is about.
    EXPECT_TRUE(r.message.contains(c.name)) << r.message.toStdString();
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.duration(), 0.0);
    EXPECT_FALSE(player.playing());
    // Describing the file needs no decoder: it lists the stream without one.
    MediaInfo info;
    const MediaResult probed = probeMedia(path, &info);
    // An unknown codec does not stop the probe: it reports the single audio stream with an empty
    // codec, while the other cases fail the probe with the same status as the open.
    if (c.status == MediaStatus::UnsupportedCodec) {
        ASSERT_TRUE(probed.ok());
        ASSERT_EQ(info.streams.size(), 1);
        EXPECT_EQ(info.streams[0].kind, "audio");
        EXPECT_TRUE(info.streams[0].codec.isEmpty());
    } else {
        EXPECT_EQ(probed.status, c.status);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(BadFileCase{"missing.mp3", {}, MediaStatus::FileNotFound},
                      BadFileCase{"text.mp3", [] { return QByteArray("This is a shopping list, not music.\nMilk\nBread\n").repeated(20); }, MediaStatus::NotMediaFile},
                      BadFileCase{"empty.avi", [] { return QByteArray(); }, MediaStatus::NotMediaFile},
                      BadFileCase{"truncated.mp4", [] { return headOf("clip.mp4", 0.5); }, MediaStatus::NotMediaFile},
                      BadFileCase{"noise.avi", [] { return noise(65536); }, MediaStatus::NotMediaFile},
                      BadFileCase{"wav-named.wmv", [] { return unknownCodecWav(); }, MediaStatus::UnsupportedCodec}),
    [](const auto &info) {
        QString n = QString::fromLatin1(info.param.name);
        // '-' is replaced as well, e.g. "wav-named.wmv" becomes "wav_named_wmv".
        return n.replace('.', '_').replace('-', '_').toStdString();
    });

TEST(MediaPlayerLifecycle, FolderIsNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("movie.mp4"));
    MediaPlayer player;
    // A folder counts as FileNotFound, even one named like a video.
    EXPECT_EQ(player.open(dir.filePath("movie.mp4")).status, MediaStatus::FileNotFound);
}

// Damaged files that still open play as far as they can and end normally.
struct DamageCase {
    const char *file;
    bool truncate; // else: 4 KB of noise over the middle
};

void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.file << (c.truncate ? " truncated" : " overwritten"); }

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFileTest, PlaysToTheEndOrRefusesButNeverHangs)
{
    const DamageCase &c = GetParam();
    QByteArray data = headOf(c.file, 1.0);
    ASSERT_FALSE(data.isEmpty());
    if (c.truncate)
        data.truncate(data.size() * 6 / 10);
    else
        data.replace(data.size() / 2, 4096, noise(4096));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged-") + c.file);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();

    MediaPlayer player;
    // Double speed is set before open, so a one-second file can finish well within the 4000 ms
    // wait below.
    ASSERT_TRUE(player.setVideoFilters("setpts=0.5*PTS").ok());
    ASSERT_TRUE(player.setAudioFilters("atempo=2.0").ok());
    QSignalSpy finished(&player, &MediaPlayer::finished);
    const MediaResult r = player.open(path);
    // Refusing the file is allowed, but only with a non-Ok status and a message.
    if (!r) {
        EXPECT_NE(r.status, MediaStatus::Ok);
        EXPECT_FALSE(r.message.isEmpty());
        return;
    }
    EXPECT_TRUE(waitFor([&] { return finished.count() == 1; }, 4000));
    // After the end, seeking, stepping and closing must all still return: the "never hangs" of the
    // test's name.
    player.setPosition(0.3);
    player.stepForward();
    pump(50);
    player.close();
}

// Truncation is tried for seven files and noise for nine, and tone.wav is only truncated.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    ::testing::Values(DamageCase{"tone.wav", true}, DamageCase{"tone.mp3", true}, DamageCase{"tone.wma", true},
                      DamageCase{"clip.mpg", true}, DamageCase{"clip.avi", true}, DamageCase{"clip.flv", true},
                      DamageCase{"clip.wmv", true}, DamageCase{"tone.mp3", false}, DamageCase{"tone.wma", false},
                      DamageCase{"clip.mp4", false}, DamageCase{"clip.mov", false}, DamageCase{"clip.m4v", false},
                      DamageCase{"clip.mpg", false}, DamageCase{"clip.avi", false}, DamageCase{"clip.wmv", false},
                      DamageCase{"clip.flv", false}));

// ---- pictures that come with music ----

TEST(MediaPlayerCover, CoverPictureShowsWhileMusicPlays)
{
    MediaPlayer player;
    QSignalSpy finished(&player, &MediaPlayer::finished);
    ASSERT_TRUE(player.open(mediaFile("covered.mp3")).ok());
    ASSERT_TRUE(waitFor([&] { return !player.currentFrame().isNull(); }, 2000));
    // The cover is a 64×64 picture, green at its centre.
    EXPECT_EQ(player.currentFrame().size(), QSize(64, 64));
    const QColor c = player.currentFrame().pixelColor(32, 32);
    EXPECT_GT(c.green(), 100);
    EXPECT_LT(c.red(), 60);
    // The sound sets the pace; a seek keeps the cover on screen.
    player.setPosition(0.5);
    ASSERT_TRUE(waitFor([&] { return player.position() > 0.6; }, 2000));
    // The seek must not drop the cover: it stays the current picture while the sound plays on.
    EXPECT_FALSE(player.currentFrame().isNull());
    EXPECT_TRUE(waitFor([&] { return finished.count() == 1; }, 2000));
}

// ---- subtitles ----

TEST(MediaPlayerSubtitles, TextSubtitleOfThePictureOnScreen)
{
    MediaPlayer player;
    ASSERT_TRUE(player.open(mediaFile("subtitled.mkv")).ok());
    player.pause();
    player.setPosition(0.3);
    ASSERT_TRUE(waitFor([&] { return std::abs(player.framePosition() - 0.3) < kFrame; }, 3000));
    // Each check steps one frame further and waits briefly, so the text must appear with the
    // picture it belongs to within the 2000 ms limit.
    EXPECT_TRUE(waitFor([&] { player.stepForward(); pump(20); return player.currentSubtitle() == "Hello subtitles"; }, 2000))
        << player.currentSubtitle().toStdString();
}

} // namespace
