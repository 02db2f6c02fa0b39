// The held picture's Ken Burns motion on a clock driven by hand: nothing is
// drawn before the hold starts, the first frame is the motion's start and the
// last its end, after which the motion stops; times outside the hold are
// clamped; a still picture or a missing one never moves.
#include "engines/shows/ShowMotion.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace orvane::slideshow;

constexpr QSize kBox{80, 60};

// A picture whose parts differ, so that frames of different progress differ.
QImage pattern()
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    for (int i = 0; i < 8; ++i)
        p.fillRect(i * 20, 0, 20, 120, QColor::fromHsv(i * 45, 200, 220));
    p.fillRect(60, 40, 40, 40, Qt::black);
    return image;
}

KenBurns gentle()
{
    KenBurns kb;
    kb.motion = Motion::GentleZoomIn;
    return kb;
}

struct Drawn {
    qint64 at;
    QImage frame;
};

class ShowMotionTest : public ::testing::Test {
protected:
    ShowMotion motion{[this] { return now; }, [this](const QImage &f) { drawn.push_back({now, f}); }};
    qint64 now = 0;
    std::vector<Drawn> drawn;
    const QImage picture = pattern();
};

TEST_F(ShowMotionTest, RunsFromTheHoldsStartToItsEndAndStopsThere)
{
    motion.start(picture, gentle(), kBox, 1000, 5000);
    ASSERT_TRUE(motion.active());
    now = 400; // the transition still runs
    motion.poll();
    EXPECT_TRUE(drawn.empty());
    for (qint64 t : {1000, 1000, 3000, 7000, 9000}) {
        now = t;
        motion.poll();
    }
    // The same time is not drawn twice, and nothing once the end was drawn.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].frame, motionFrame(picture, gentle(), 0.0, kBox)) << "starts at the start view";
    EXPECT_EQ(drawn[1].frame, motionFrame(picture, gentle(), 0.5, kBox));
    EXPECT_EQ(drawn[2].frame, motionFrame(picture, gentle(), 1.0, kBox)) << "a late frame shows the end, not beyond";
    EXPECT_NE(drawn[0].frame, drawn[2].frame);
    EXPECT_FALSE(motion.active()) << "held at its end until the next step";
}

TEST_F(ShowMotionTest, ProgressIsClampedToTheHold)
{
    const struct {
        const char *what;
        qint64 from, to, at;
        double progress;
    } cases[] = {
        {"before the start", 1000, 5000, 0, 0.0},
        {"at the start", 1000, 5000, 1000, 0.0},
        {"a quarter in", 1000, 5000, 2000, 0.25},
        {"at the end", 1000, 5000, 5000, 1.0},
        {"past the end", 1000, 5000, 60'000, 1.0},
        {"a hold of no length is at its end from its start", 2000, 2000, 2000, 1.0},
        {"an end before the start counts as the start", 2000, 1500, 1999, 0.0},
        {"an end before the start, reached", 2000, 1500, 2000, 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        motion.start(picture, gentle(), kBox, c.from, c.to);
        EXPECT_DOUBLE_EQ(motion.progressAt(c.at), c.progress);
    }
}

TEST_F(ShowMotionTest, AStillOrMissingPictureNeverMoves)
{
    const struct {
        const char *what;
        QImage picture;
        KenBurns kb;
    } cases[] = {
        {"no motion", pattern(), KenBurns{}},
        {"no picture", QImage(), gentle()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        drawn.clear();
        motion.start(c.picture, c.kb, kBox, 0, 4000);
        EXPECT_FALSE(motion.active());
        now = 2000;
        motion.poll();
        EXPECT_TRUE(drawn.empty());
    }
    // A running motion stopped (the next step came) draws no more.
    motion.start(picture, gentle(), kBox, 0, 4000);
    motion.stop();
    motion.poll();
    EXPECT_TRUE(drawn.empty());
}

} // namespace
