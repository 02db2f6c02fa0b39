// A show laid out in time as the 2D player steps through it: spans of the
// pictures, what is on screen at a time (transition progress rounded as the
// player's track bar takes it, the Ken Burns progress over the hold), the
// frames of a video, fit to music and the editor's length line.
#include "engines/video/ShowTimeline.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::video;

namespace {

slideshow::ShowFile picture(const char *path, const char *time, const char *effect)
{
    slideshow::ShowFile f;
    f.path = path;
    f.time = time;
    f.effect = effect;
    return f;
}

} // namespace

TEST(ShowTimelineTest, PicturesTakeTheirSecondsPlusThePlayersStepsAndTransitionsRunFirst)
{
    const ShowTimeline t = showTimeline({
        picture("/a.jpg", " 5", "FadeTransition"), // the first picture is shown straight
        picture("/b.jpg", "10", "FadeTransition"),
        picture("/c.jpg", " 2", ""),
        picture("/d.jpg", " 0", "NoSuchTransition"),
        picture("/e.jpg", "", " SlideTransition "),
    });
    ASSERT_EQ(t.slides.size(), 5);
    const struct {
        qint64 start, end;
        const char *effect;
    } spans[] = {{0, 9000, ""}, {9000, 22000, "FadeTransition"}, {22000, 27000, ""}, {27000, 30000, ""},
                 {30000, 33000, "SlideTransition"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.slides[i].startMs, spans[i].start) << i;
        EXPECT_EQ(t.slides[i].endMs, spans[i].end) << i;
        EXPECT_EQ(t.slides[i].effect, QString(spans[i].effect)) << i;
    }
    EXPECT_EQ(t.lengthMs, 33000);
    EXPECT_EQ(t.slides[4].holdStartMs(), 33000); // a picture of 0 s: its transition fills its span

    const struct {
        double ms;
        int slide, progress;
        double motion;
    } points[] = {
        {-1, -1, -1, 0},     {0, 0, -1, 0},        {4500, 0, -1, 0.5},   {9000, 1, 0, 0},
        {9015, 1, 0, 0},     // 0.5 rounds to the even 0
        {9045, 1, 2, 0},     // 1.5 rounds to the even 2
        {10500, 1, 50, 0},   {11999, 1, 100, 0},   {12000, 1, -1, 0},    {17000, 1, -1, 0.5},
        {22000, 2, -1, 0},   {24500, 2, -1, 0.5},  {29999, 3, -1, 0.9997}, {31500, 4, 50, 0},
        {33000, -1, -1, 0},  {1e12, -1, -1, 0},
    };
    for (const auto &p : points) {
        const TimelinePoint got = pointAt(t, p.ms);
        EXPECT_EQ(got.slide, p.slide) << p.ms;
        EXPECT_EQ(got.progress, p.progress) << p.ms;
        EXPECT_NEAR(got.motion, p.motion, 1e-3) << p.ms;
    }
    EXPECT_EQ(showTimeline({}).lengthMs, 0);
    EXPECT_EQ(pointAt(showTimeline({}), 0).slide, -1);
}

TEST(ShowTimelineTest, FramesCoverTheShowToWithinOneFrame)
{
    const struct {
        qint64 ms;
        int fps;
        qint64 frames;
    } cases[] = {{30000, 30, 900}, {30000, 24, 720}, {1001, 30, 31}, {1000, 60, 60}, {0, 30, 0}, {5000, 0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(frameCount(c.ms, c.fps), c.frames) << c.ms << " " << c.fps;
}

TEST(ShowTimelineTest, FitToMusicGivesEqualWholeSecondsThatEndWithTheAudio)
{
    const struct {
        int count;
        qint64 audioMs;
        int seconds;
    } cases[] = {
        {3, 60000, 17},  // (60 - 4 - 6) / 3 = 16.7
        {1, 10000, 6},   // 6 + 4
        {4, 47000, 9},   // (47 - 4 - 9) / 4 = 8.5 rounds away from zero
        {10, 20000, 0},  // the steps alone are longer than the music
        {0, 60000, -1},  // no pictures
        {3, 0, -1},      // no audio
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fitSecondsToMusic(c.count, c.audioMs), c.seconds) << c.count << " " << c.audioMs;
        if (c.seconds <= 0)
            continue;
        QList<slideshow::ShowFile> pictures;
        for (int i = 0; i < c.count; ++i)
            pictures << picture("/p.jpg", timeTextOf(c.seconds).toUtf8().constData(), "FadeTransition");
        // Within half a picture's rounding of the music.
        EXPECT_LE(std::abs(showTimeline(pictures).lengthMs - c.audioMs), 500 * c.count) << c.count;
    }
    EXPECT_EQ(timeTextOf(5), " 5");
    EXPECT_EQ(timeTextOf(17), "17");
    EXPECT_EQ(timeTextOf(-3), " 0");
}

TEST(ShowTimelineTest, TheLengthLineNamesBothLengthsAndTheirDifference)
{
    const struct {
        qint64 pictures, audio;
        const char *line;
    } cases[] = {
        {61000, 60000, "Pictures 1:01, audio 1:00, pictures 1 s longer"},
        {50000, 60000, "Pictures 0:50, audio 1:00, pictures 10 s shorter"},
        {60200, 60000, "Pictures 1:00, audio 1:00, they end together"},
        {30000, 0, "Pictures 0:30, no audio"},
        {3723000, 3600000, "Pictures 1:02:03, audio 1:00:00, pictures 123 s longer"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(showLengthLine(c.pictures, c.audio), QString(c.line));
}
