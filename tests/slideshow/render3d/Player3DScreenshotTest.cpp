// The 3D player under a real X server (Mesa), each of the four objects in the
// middle of a transition between two landscapes. With ORVANE_SCREENSHOT_DIR
// set the pictures are kept (make screenshots).
#include "slideshow/PlayerFixture.h"

#include "app/Screenshots.h"
#include "slideshow/TSLSRun2.h"
#include "slideshow/TurningObjectView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QElapsedTimer>
#include <QRadialGradient>
#include <QSet>
#include <QSlider>
#include <QTest>

#include <iostream>

using namespace orvane;
using namespace orvane::testing;
using orvane::slideshow::ShowObject;

namespace {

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

class Player3DScreenshotTest : public PlayerFixture {};

} // namespace

TEST_F(Player3DScreenshotTest, EachObjectMidShow)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString first = writeLandscape(rootFile("a-morning.jpg"), QColor(0x7E, 0xC8, 0xF0), QColor(0xE8, 0xF4, 0xFA),
                                         QColor(0xFF, 0xF2, 0xA0), QColor(0x3C, 0x8D, 0x40));
    const QString second = writeLandscape(rootFile("b-evening.jpg"), QColor(0x2B, 0x1B, 0x4E),
                                          QColor(0xF2, 0x8C, 0x48), QColor(0xFF, 0x60, 0x30), QColor(0x3A, 0x2A, 0x40));
    store.addFile(show, first, "15", "CircleTransition", "now");
    store.addFile(show, second, " 3", "", "now");
    const QColor background(0x20, 0x24, 0x30);
    const struct {
        ShowObject object;
        const char *file;
    } objects[] = {{ShowObject::Cube, "slideshow-3d-cube"},
                   {ShowObject::Sphere, "slideshow-3d-sphere"},
                   {ShowObject::Cone, "slideshow-3d-cone"},
                   {ShowObject::Cylinder, "slideshow-3d-cylinder"}};
    for (const auto &o : objects) {
        SCOPED_TRACE(o.file);
        slideshow::Player3DSettings s;
        s.show = show;
        s.object = o.object;
        s.sizeCode = 1; // 800 x 450
        s.colour = background.rgba();
        TSLSRun2 player(s, store);
        player.setClock(manual);
        player.setAudio(audio);
        player.show();
        ASSERT_TRUE(player.waitForPictures());
        // The first step at 20 s, then 45 % of the transition that the
        // second picture takes from the first picture's effect; a little over
        // one turn (29 degrees).
        const qint64 end = manual->t + 20000 + 1350;
        while (manual->t < end) {
            manual->t = std::min(end, player.nextWakeMs());
            player.poll();
            ASSERT_TRUE(player.waitForPictures());
        }
        ASSERT_TRUE(player.transitionRunning());
        EXPECT_EQ(player.TrackBar1->value(), 45);
        EXPECT_EQ(player.transitionFilter(), "CircleTransition");
        EXPECT_TRUE(player.textureInTransition());
        ASSERT_TRUE(player.Scene->usesOpenGL()) << "Mesa draws the object under Xvfb";
        std::cout << "[ figure ] " << slideshow::showObjectName(o.object) << " drawn by "
                  << player.Scene->rendererName().toStdString() << std::endl;
        player.move(240, 150);
        const QImage shot = shootWindow(&player, o.file);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(distinctColours(shot), 200);
        // The window's colour around the object, the picture in its middle.
        const auto near = [](QRgb a, QColor b) {
            return std::abs(qRed(a) - b.red()) < 6 && std::abs(qGreen(a) - b.green()) < 6 &&
                   std::abs(qBlue(a) - b.blue()) < 6;
        };
        EXPECT_TRUE(near(shot.pixel(4, 4), background));
        EXPECT_TRUE(near(shot.pixel(shot.width() - 4, shot.height() - 4), background));
        EXPECT_FALSE(near(shot.pixel(shot.width() / 2, shot.height() / 2), background));
        player.close();
    }
}

// The turning object as a small widget in another window (a downloaded
// picture on a cube): drawn through OpenGL, the picture in the middle, and a
// turn moves it; a large picture is taken down to a texture's size.
TEST_F(Player3DScreenshotTest, TurningObjectViewAsASmallWidget)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    QWidget window;
    window.resize(240, 200);
    auto *view = new slideshow::TurningObjectView(&window);
    view->setGeometry(20, 20, 200, 160);
    view->setBackground(QColor(0xF0, 0xF0, 0xF0));
    view->setClock(manual);
    QImage big(3000, 2000, QImage::Format_ARGB32_Premultiplied);
    big.fill(QColor(0xC0, 0x30, 0x30));
    view->showPicture(big);
    view->setTurning(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(view->usesOpenGL());
    const QImage first = view->grabFrame();
    ASSERT_EQ(first.size(), QSize(200, 160));
    const QRgb middle = first.pixel(100, 80);
    EXPECT_GT(qRed(middle), 2 * qGreen(middle)) << "the picture on the cube";
    EXPECT_EQ(first.pixel(2, 2), qRgb(0xF0, 0xF0, 0xF0));
    manual->t += 3000; // 54 degrees on
    EXPECT_NEAR(view->angle(), 54, 1e-9);
    const QImage turned = view->grabFrame();
    int changed = 0;
    for (int y = 0; y < 160; y += 4)
        for (int x = 0; x < 200; x += 4)
            changed += first.pixel(x, y) != turned.pixel(x, y);
    EXPECT_GT(changed, 50) << "the cube has turned";
    view->setTurning(false);
    manual->t += 3000;
    EXPECT_NEAR(view->angle(), 54, 1e-9) << "stopped, it stays";
}

// In real time through OpenGL: one picture of 0 s stays 5 s, goes to itself
// in a 3-second transition whose progress moves frame by frame, and the
// window closes at the next step, 8 s after the start.
TEST_F(Player3DScreenshotTest, RealTimeShowKeepsItsLength)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString a = writePicture(rootFile("a.png"), 320, 180, 0xFF3366CC);
    store.addFile(show, a, " 0", "RippleTransition", "now");
    slideshow::Player3DSettings s;
    s.show = show;
    s.object = ShowObject::Sphere;
    s.sizeCode = 1;
    TSLSRun2 player(s, store);
    player.setAudio(audio); // no audio files: idle
    QSet<int> progress;
    QObject::connect(player.TrackBar1, &QSlider::valueChanged, [&](int v) { progress.insert(v); });
    QElapsedTimer clock;
    qint64 closedAfter = -1;
    QObject::connect(&player, &TSLSRun2::showClosed, [&] { closedAfter = clock.elapsed(); });
    clock.start();
    player.show();
    while (closedAfter < 0 && clock.elapsed() < 20000)
        QTest::qWait(20);
    std::cout << "[ figure ] closed after " << closedAfter << " ms (8000 asked), " << progress.size()
              << " progress values drawn in the 3 s transition" << std::endl;
    ASSERT_GE(closedAfter, 0);
    EXPECT_NEAR(double(closedAfter), 8000.0, 240.0);
    EXPECT_GE(progress.size(), 5) << "the transition is drawn frame by frame";
    EXPECT_TRUE(progress.contains(100));
    EXPECT_TRUE(player.Scene->usesOpenGL());
}
