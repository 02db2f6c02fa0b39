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

TEST(ShowTimelineTest, FitToMusicEndsTheShowWithTheMusicOrSaysWhyItCannot)
{
    using Status = MusicFit::Status;
    const struct {
        int count;
        qint64 audioMs;
        Status status;
        qint64 firstMs, lastMs; // the first and the last picture's fitted time
        int mostPictures;
    } cases[] = {
        // 4 s + 18 x 3 s of steps and 19 x 3 s of pictures: 1:55 against 0:40.
        {19, 40000, Status::TooManyPictures, 0, 0, 6},
        // 31 s of steps leave 1 s a picture, under the 3 s a picture needs.
        {10, 41000, Status::TooManyPictures, 0, 0, 6},
        // A 30-minute song: 176.9 s a picture, above the list's 30 s.
        {10, 1800000, Status::AboveMaximum, 176900, 176900, 299},
        {1, 10000, Status::Fits, 6000, 6000, 1},
        {1, 6999, Status::TooManyPictures, 0, 0, 0},
        {1, 7000, Status::Fits, 3000, 3000, 1},
        {3, 40000, Status::Fits, 10000, 10000, 6},
        // The time left spread in 10 ms steps: the first pictures get the extra.
        {3, 60000, Status::Fits, 16670, 16660, 9},
        {7, 100001, Status::Fits, 11150, 11140, 16},
        {0, 60000, Status::NoPictures, 0, 0, 0},
        {3, 0, Status::NoMusic, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " pictures, " << c.audioMs << " ms");
        const MusicFit fit = fitToMusic(c.count, c.audioMs);
        EXPECT_EQ(fit.status, c.status);
        if (c.status == Status::NoPictures || c.status == Status::NoMusic)
            continue;
        EXPECT_EQ(fit.mostPictures, c.mostPictures);
        if (c.status == Status::TooManyPictures) {
            EXPECT_TRUE(fit.timesMs.isEmpty());
            EXPECT_GT(fit.shortestMs, c.audioMs);
            continue;
        }
        ASSERT_EQ(fit.timesMs.size(), c.count);
        EXPECT_EQ(fit.timesMs.first(), c.firstMs);
        EXPECT_EQ(fit.timesMs.last(), c.lastMs);
        // Laid out as the players and the export lay it out, with and
        // without transitions, the show ends with the music within a frame
        // of the fastest rate offered (60 fps), and never after it.
        QList<slideshow::ShowFile> pictures;
        for (int i = 0; i < c.count; ++i) {
            slideshow::ShowFile f = picture("/p.jpg", "", i % 2 ? "FadeTransition" : "");
            f.time = slideshow::timeTextOfMs(fit.timesMs[i]);
            f.exactMs = fit.timesMs[i] % 1000 ? fit.timesMs[i] : -1;
            pictures << f;
        }
        const qint64 length = showTimeline(pictures).lengthMs;
        EXPECT_EQ(length, fit.showMs);
        EXPECT_LE(length, c.audioMs);
        EXPECT_LT(c.audioMs - length, 1000 / 60);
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
