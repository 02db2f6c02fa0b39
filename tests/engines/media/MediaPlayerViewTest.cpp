// The video view paints the player's picture, scaled with its aspect kept.
#include "MediaFixtures.h"
#include "widgets/MediaPlayerView.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvane::media;
using namespace orvane::media::test;

TEST(MediaPlayerView, PaintsTheFrameLetterboxedAtDisplaySize)
{
    MediaPlayer player;
    MediaPlayerView view;
    view.resize(200, 100); // wider than the 4:3 picture: bars left and right
    view.setPlayer(&player);
    QSignalSpy frames(&player, &MediaPlayer::frameChanged);
    ASSERT_TRUE(player.open(mediaFile("clip.mp4")).ok());
    player.pause();
    player.setPosition(0.5);
    ASSERT_TRUE(waitFor([&] { return std::abs(player.framePosition() - 0.5) < 0.041 && frames.count() > 0; }, 3000));

    // Pictures are converted at the view's size, not the source's.
    EXPECT_EQ(view.currentFrame().size(), QSize(133, 100));
    const QImage shot = view.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(200, 100));
    EXPECT_EQ(shot.pixelColor(10, 50), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(190, 50), QColor(Qt::black));
    const QColor red = shot.pixelColor(100 - 33, 85);
    const QColor blue = shot.pixelColor(100 + 33, 85);
    EXPECT_GT(red.red(), 170);
    EXPECT_LT(red.blue(), 80);
    EXPECT_GT(blue.blue(), 170);
    EXPECT_LT(blue.red(), 80);

    player.close();
    EXPECT_TRUE(view.grab().toImage().pixelColor(100, 50) == QColor(Qt::black));
}

// A picture shrunk to the view has the colours and the detail of the source
// picture brought down to that size (the player scales the planes before it
// converts them to RGB).
TEST(MediaPlayerView, ShrunkPictureLooksLikeTheSourceScaledDown)
{
    auto pictureAt = [](const QSize &display) {
        MediaPlayer player;
        player.setDisplaySize(display);
        QSignalSpy frames(&player, &MediaPlayer::frameChanged);
        EXPECT_TRUE(player.open(mediaFile("clip.mp4")).ok());
        player.pause();
        player.setPosition(0.5);
        EXPECT_TRUE(waitFor([&] { return std::abs(player.framePosition() - 0.5) < 0.041 && frames.count() > 0; }, 3000));
        const QImage picture = player.currentFrame();
        player.close();
        return picture;
    };
    const QImage full = pictureAt(QSize());
    const QImage shrunk = pictureAt(QSize(161, 121)); // odd sizes: chroma planes of rounded-up size
    ASSERT_EQ(full.size(), QSize(320, 240));
    ASSERT_EQ(shrunk.size(), QSize(161, 121));
    const QImage want = full.scaled(shrunk.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb a = shrunk.pixel(x, y), b = want.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(sum / (3.0 * want.width() * want.height()), 8.0);
}
