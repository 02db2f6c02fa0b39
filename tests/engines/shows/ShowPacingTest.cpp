// The players' shared pacing and audio list on a clock driven by hand: steps
// keep their schedule however long handlers take and however late the timers
// fire; an interval counts from the step that set it; the animation follows
// the clock; the audio list passes over files it cannot play and tells the
// show when to close.
#include "engines/shows/PlaybackDoubles.h"
#include "engines/shows/ShowAudioList.h"
#include "engines/shows/ShowPacer.h"

#include <gtest/gtest.h>

#include <climits>

namespace orvane::testing {
namespace {

using slideshow::ShowPacer;

constexpr qint64 kStart = 1'000'000; // ManualClock's first time

struct StepCase {
    const char *name;
    qint64 setBeforeMs;         // >= 0: an interval set this long after the start, outside a step
    int setBeforeInterval;
    std::vector<int> intervals; // set by step i (0: none; past the end: none)
    int handlerMs;              // how long each step's handler takes on the clock
    int lateMs;                 // how late each poll comes after the wake time
    int steps;
    std::vector<qint64> due;    // the first steps' due times after the start
    qint64 lastDue;             // the last step's due time after the start
};

TEST(ShowPacerTest, StepsKeepTheirScheduleAndIntervalsCountFromTheirStep)
{
    const std::vector<StepCase> cases = {
        {"a new timer steps every second", -1, 0, {}, 0, 0, 4, {1000, 2000, 3000, 4000}, 4000},
        {"slow handlers and late polls never drift over many steps", -1, 0, std::vector<int>(60, 4000), 250, 700,
         60, {1000, 5000, 9000}, 1000 + 59 * 4000},
        {"an interval set inside a step counts from its due time, and stays", -1, 0, {3000, 0, 5000}, 400, 90, 5,
         {1000, 4000, 7000, 12000, 17000}, 17000},
        {"an interval set outside a step counts from then", 400, 2000, {}, 100, 0, 3, {2400, 4400, 6400}, 6400},
        // Times fitted to the music are not whole seconds: each is kept to
        // the millisecond, and a step that sets none keeps the last one.
        {"exact times count to the millisecond", -1, 0, {4350, 2715}, 130, 40, 5, {1000, 5350, 8065, 10780},
         13495},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<ManualClock>();
        ShowPacer pacer;
        pacer.setClock(clock);
        pacer.start();
        if (c.setBeforeMs >= 0) {
            clock->t = kStart + c.setBeforeMs;
            pacer.setInterval(c.setBeforeInterval);
        }
        std::vector<qint64> due;
        QObject::connect(&pacer, &ShowPacer::stepDue, [&] {
            due.push_back(pacer.stepTime() - kStart);
            EXPECT_GE(clock->t - kStart, due.back()) << "a step never runs early";
            clock->t += c.handlerMs;
            const size_t i = due.size() - 1;
            if (i < c.intervals.size() && c.intervals[i] > 0)
                pacer.setInterval(c.intervals[i]);
        });
        for (int guard = 0; guard < 10 * c.steps && int(due.size()) < c.steps; ++guard) {
            clock->t = std::max(clock->t, pacer.nextWakeMs() + c.lateMs);
            pacer.poll();
        }
        ASSERT_EQ(int(due.size()), c.steps);
        EXPECT_EQ(std::vector<qint64>(due.begin(), due.begin() + c.due.size()), c.due);
        EXPECT_EQ(due.back(), c.lastDue);
    }
}

// A step that starts the animation from its own due time, polled late: with
// animateAfterStep the progress of the poll's time is shown at once, without
// it at the next poll. The animation ends its duration after its start, and
// a stopped pacer neither steps nor wakes.
TEST(ShowPacerTest, AnimationFollowsTheClock)
{
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "animate after the step" : "animate at the next poll");
        auto clock = std::make_shared<ManualClock>();
        ShowPacer pacer;
        pacer.setClock(clock);
        pacer.setAnimateAfterStep(again);
        pacer.start();
        std::vector<int> progress;
        int steps = 0;
        QObject::connect(&pacer, &ShowPacer::progressed, [&](int v) { progress.push_back(v); });
        QObject::connect(&pacer, &ShowPacer::stepDue, [&] {
            ++steps;
            pacer.setInterval(10'000);
            pacer.startAnimation(pacer.stepTime(), slideshow::kTransitionAnimationMs);
        });

        clock->t = kStart + 1000 + 600; // the first step, 600 ms late
        pacer.poll();
        ASSERT_EQ(steps, 1);
        EXPECT_TRUE(pacer.animationRunning());
        EXPECT_EQ(progress, again ? std::vector<int>{20} : std::vector<int>{});
        EXPECT_EQ(pacer.nextWakeMs(), kStart + 1000 + 3000) << "the animation's end comes before the next step";

        progress.clear();
        clock->t = kStart + 1000 + 1515; // 50.5 % rounds to the even 50
        pacer.poll();
        clock->t = kStart + 1000 + 3200;
        pacer.poll();
        EXPECT_EQ(progress, (std::vector<int>{50, 100}));
        EXPECT_FALSE(pacer.animationRunning());
        EXPECT_EQ(pacer.nextWakeMs(), kStart + 11'000);

        pacer.stop();
        clock->t = kStart + 60'000;
        pacer.poll();
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(pacer.nextWakeMs(), LLONG_MAX);
    }
}

TEST(ShowPacerTest, PictureCursorWrapsOnlyWhileAudioPlays)
{
    struct Case {
        int cursor, count;
        bool audio;
        int next;
        bool atEnd;
    };
    const std::vector<Case> cases = {
        {0, 3, false, 1, false}, {1, 3, true, 2, false}, {2, 3, false, 2, true},
        {2, 3, true, 0, false},  {0, 0, true, 0, true},  {0, 1, false, 0, true},
    };
    for (const Case &c : cases) {
        int cursor = c.cursor;
        EXPECT_EQ(slideshow::advancePictureCursor(cursor, c.count, c.audio), c.atEnd)
            << c.cursor << " of " << c.count << (c.audio ? " with audio" : "");
        EXPECT_EQ(cursor, c.next) << c.cursor << " of " << c.count << (c.audio ? " with audio" : "");
    }
}

// The audio list through a show's steps: each row moves the clock on, runs a
// step (closing: the last picture has been reached) and says what follows.
TEST(ShowAudioListTest, PlaysInTurnPassesOverUnplayableFilesAndEnds)
{
    struct Step {
        double atSeconds;
        bool closing;
        bool closes;
        const char *playing; // the file playing after the step ("" for none)
        int started;         // MEDIACOUNT after the step
    };
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, double>> files; // name, seconds (< 0: cannot be played)
        const char *first;                                  // playing after the load
        int startedAtLoad;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"files play one after another; an unplayable one is passed over",
         {{"bad.mp3", -1}, {"a.mp3", 2}, {"gone.mp3", -1}, {"b.mp3", 1}},
         "a.mp3",
         2,
         {{1, false, false, "a.mp3", 2}, {2, false, false, "b.mp3", 4}, {2.5, true, false, "b.mp3", 4},
          {3, true, true, "", 4}}},
        {"the end of the list: nothing starts again, the show closes at its end",
         {{"a.mp3", 1}},
         "a.mp3",
         1,
         {{1, false, false, "", 1}, {2, false, false, "", 1}, {3, true, true, "", 1}}},
        {"no playable file: the show closes as soon as it reaches its end",
         {{"x.mp3", -1}, {"y.mp3", -1}},
         "",
         2,
         {{1, false, false, "", 2}, {2, true, true, "", 2}}},
        {"no files", {}, "", 0, {{1, true, true, "", 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<ManualClock>();
        auto audio = std::make_shared<ClockedAudio>(clock);
        QList<slideshow::ShowFile> files;
        for (const auto &[name, seconds] : c.files) {
            slideshow::ShowFile f;
            f.path = QString(" %1 ").arg(name); // paths are trimmed before playing
            files << f;
            if (seconds >= 0)
                audio->lengths.insert(name, seconds);
        }
        int MEDIACOUNT = 7; // counted anew by the load
        slideshow::ShowAudioList list(MEDIACOUNT);
        list.setPlayer(audio);
        const auto playing = [&] {
            return list.playing() ? audio->started.back().file : QString();
        };
        list.load(files);
        EXPECT_EQ(list.size(), int(c.files.size()));
        EXPECT_EQ(playing(), QString(c.first));
        EXPECT_EQ(MEDIACOUNT, c.startedAtLoad);
        for (const Step &s : c.steps) {
            clock->t = kStart + qint64(s.atSeconds * 1000);
            SCOPED_TRACE(s.atSeconds);
            EXPECT_EQ(list.step(s.closing), s.closes);
            EXPECT_EQ(playing(), QString(s.playing));
            EXPECT_EQ(MEDIACOUNT, s.started);
        }
    }
}

// The list is not played round: once its files have played it stays
// silent, and only a new load (the show run again) starts it from the first.
TEST(ShowAudioListTest, PlaysOnceInOrderAndStartsAgainOnlyOnANewLoad)
{
    auto clock = std::make_shared<ManualClock>();
    auto audio = std::make_shared<ClockedAudio>(clock);
    audio->lengths = {{"a.mp3", 1}, {"b.mp3", 1}};
    QList<slideshow::ShowFile> files;
    for (const char *name : {"a.mp3", "b.mp3"}) {
        slideshow::ShowFile f;
        f.path = name;
        files << f;
    }
    int MEDIACOUNT = 0;
    slideshow::ShowAudioList list(MEDIACOUNT);
    list.setPlayer(audio);
    list.load(files);
    for (int second = 1; second <= 5; ++second) {
        clock->t = kStart + second * 1000;
        EXPECT_FALSE(list.step(false));
    }
    EXPECT_FALSE(list.playing());
    list.load(files);
    EXPECT_TRUE(list.playing());
    std::vector<QString> order;
    for (const AudioStart &s : audio->started)
        order.push_back(s.file);
    EXPECT_EQ(order, (std::vector<QString>{"a.mp3", "b.mp3", "a.mp3"}));
    EXPECT_EQ(MEDIACOUNT, 1);
}

} // namespace
} // namespace orvane::testing
