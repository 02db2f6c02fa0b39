// The 2D player under a real X server in the middle of a transition, with
// its inner and outer frames over the picture. With ORVANE_SCREENSHOT_DIR set
// the picture is kept (make screenshots).
#include "PlayerFixture.h"

#include "app/Screenshots.h"
#include "widgets/TransitionView.h"

#include <QLinearGradient>
#include <QPushButton>
#include <QSlider>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <iostream>

using namespace orvane;
using namespace orvane::testing;

namespace {

class PlayerScreenshotTest : public PlayerFixture {};

// A landscape: sky, sun and two rows of hills in the given colours.
QString writeLandscape(const QString &path, QColor skyTop, QColor skyBottom, QColor sun, QColor hills)
{
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyBottom);
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(900, 220), 160);
    glow.setColorAt(0, sun);
    glow.setColorAt(0.55, sun);
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(900, 220), 160, 160);
    for (int row = 0; row < 2; ++row) {
        QPainterPath hill;
        const int base = 470 + row * 90;
        hill.moveTo(0, 720);
        hill.lineTo(0, base);
        for (int x = 0; x <= 1280; x += 160)
            hill.quadTo(x + 80, base - 120 + (x / 160 % 2) * 70 + row * 30, x + 160, base);
        hill.lineTo(1280, 720);
        p.setBrush(row == 0 ? hills.lighter(125) : hills);
        p.drawPath(hill);
    }
    p.end();
    image.save(path);
    return path;
}

} // namespace

TEST_F(PlayerScreenshotTest, TwoDimensionalShowMidTransitionWithFrames)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString first = writeLandscape(rootFile("a-morning.jpg"), QColor(0x7E, 0xC8, 0xF0), QColor(0xE8, 0xF4, 0xFA),
                                         QColor(0xFF, 0xF2, 0xA0), QColor(0x3C, 0x8D, 0x40));
    const QString second = writeLandscape(rootFile("b-evening.jpg"), QColor(0x2B, 0x1B, 0x4E),
                                          QColor(0xF2, 0x8C, 0x48), QColor(0xFF, 0x60, 0x30), QColor(0x3A, 0x2A, 0x40));
    store.addFile(show, first, " 3", "FadeTransition", "now");
    store.addFile(show, second, " 3", "CircleTransition", "now");
    slideshow::PlayerSettings s;
    s.sizeCode = 1; // 800 x 450
    s.back = 0xFF101010;
    s.inner = 0xFFFFD700;
    s.innerSize = 5;
    s.outer = 0xFF2E8B57;
    s.outerSize = 16;
    start(s);
    player->move(240, 150);
    advance(7000 + 1650); // the first step, and 55 % of its transition
    ASSERT_TRUE(player->transitionRunning());
    ASSERT_EQ(player->TrackBar1->value(), 55);
    ASSERT_TRUE(player->waitForPictures());
    // Under an X server with Mesa the picture is drawn through OpenGL.
    const auto *view = qobject_cast<slideshow::TransitionView *>(player->Image1);
    ASSERT_NE(view, nullptr);
    std::cout << "[ figure ] drawn " << (view->usesFallback() ? "with the CPU kernels" : "through OpenGL") << std::endl;
    const QImage shot = shootWindow(player.get(), "slideshow-2d");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(distinctColours(shot), 50);
    // Outer frame along the left edge, inner frame at the outer frame's size.
    const int y = shot.height() / 2;
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
               std::abs(qBlue(a) - qBlue(b)) < 12;
    };
    EXPECT_TRUE(near(shot.pixel(3, y), 0xFF2E8B57));
    EXPECT_TRUE(near(shot.pixel(16, y), 0xFFFFD700));
    EXPECT_TRUE(player->ExitBtn->isVisible());
}
