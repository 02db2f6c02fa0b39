// The 3D slide show's objects drawn through OpenGL (Xvfb with Mesa), read back
// from an offscreen framebuffer: each object's silhouette covers the share of
// the window its projected geometry gives, the window's centre shows the
// current picture (before, during and after a transition), and the picture
// lies on the object upright and unmirrored, also after a turn. Skips when no
// OpenGL context can be made.
#include "engines/render/ShowObjects.h"
#include "engines/render/TurningObjectRenderer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

using namespace orvane::slideshow;

namespace {

// Degrees are turned into radians with this in the `round` and `side` point helpers below.
constexpr double kPi = 3.14159265358979323846;
// These are the four objects that the coverage and centre-pixel tests each draw in turn.
const ShowObject kObjects[] = {ShowObject::Cube, ShowObject::Sphere, ShowObject::Cone, ShowObject::Cylinder};

// Fills an opaque image of one colour. Because the alpha is full, the premultiplied format leaves
// the channels exactly as given. The default is 256x192.
QImage solid(QColor c, QSize size = {256, 192})
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// Four quarters: red top left, green top right, blue bottom left, yellow
// bottom right.
QImage quarters(QSize size = {256, 192})
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // The size is split into halves, so the default 256x192 gives four 128x96 quarters that tile
    // the whole image.
    const int w = size.width() / 2, h = size.height() / 2;
    p.fillRect(0, 0, w, h, QColor(220, 30, 30));
    p.fillRect(w, 0, w, h, QColor(30, 200, 40));
    p.fillRect(0, h, w, h, QColor(30, 40, 220));
    p.fillRect(w, h, w, h, QColor(230, 220, 30));
    return img;
}

// Names the quarter of `quarters()` that a pixel came from, using only channel ratios, so any
// common light factor leaves the answer unchanged. For example, yellow (230,220,30) lit at 0.7 is
// about (161,154,21). It fails the red test because 161 is not over 2*154, and it passes r>3b and
// g>3b. The order matters: yellow would never pass the red or green test, and testing it last
// keeps the red test from swallowing it.
const char *quarterOf(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r > 2 * g && r > 2 * b)
        return "top left";
    if (g > 2 * r && g > 2 * b)
        return "top right";
    if (b > 2 * r && b > 2 * g)
        return "bottom left";
    if (r > 3 * b && g > 3 * b)
        return "bottom right";
    // A pixel that fits no quarter gets a name that no case expects, so the comparison fails.
    return "none";
}

// The pixel is the colour under the object's light: a common factor on every
// channel, between the ambient share and full light.
::testing::AssertionResult lit(QRgb pixel, QColor colour)
{
    // `k` is the ratio of the channel sums, which is the one factor the light would apply to every
    // channel. For example, the colour (200,40,40) with sum 280 against the pixel (160,32,32) with
    // sum 224 gives k=0.8, and every channel then matches within 0.
    const double k = double(qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / (colour.red() + colour.green() + colour.blue());
    const int dr = std::abs(qRed(pixel) - int(std::lround(colour.red() * k)));
    const int dg = std::abs(qGreen(pixel) - int(std::lround(colour.green() * k)));
    const int db = std::abs(qBlue(pixel) - int(std::lround(colour.blue() * k)));
    // A `k` below 0.58 is darker than the ambient floor allows. The upper bound of 1.02 leaves
    // rounding slack above full light. A channel more than 6 off its scaled value means the hue
    // itself differs, not only the brightness.
    if (k < 0.58 || k > 1.02 || std::max({dr, dg, db}) > 6)
        return ::testing::AssertionFailure() << "pixel " << qRed(pixel) << "," << qGreen(pixel) << "," << qBlue(pixel)
                                             << " is not " << colour.name().toStdString() << " lit (factor " << k << ")";
    return ::testing::AssertionSuccess();
}

class ObjectRendererTest : public ::testing::Test {
protected:
    // Renders a 16x16 probe frame first. A null image is taken to mean no OpenGL context, and
    // every test in the fixture is then skipped instead of failing.
    void SetUp() override
    {
        OffscreenObjectFrame probe;
        probe.size = QSize(16, 16);
        probe.picture = solid(Qt::white, {8, 8});
        QString renderer;
        if (renderObjectOffscreen(probe, &renderer).isNull())
            GTEST_SKIP() << "no OpenGL context here (run under xvfb-run)";
        // The flag is static, so the renderer's name is printed once per test run, not once per
        // test.
        static bool said = false;
        if (!said) {
            std::cout << "[ figure ] GL_RENDERER: " << renderer.toStdString() << std::endl;
            said = true;
        }
    }
};

} // namespace

// The loops cover 4 objects by 2 windows by 3 angles by 2 stretch settings, which is 48 frames.
// Each frame is compared with the share that `silhouetteShare` works out from the same object,
// stretch, angle and window.
TEST_F(ObjectRendererTest, SilhouetteCoversTheShareOfItsProjectedGeometry)
{
    const QSize windows[] = {{800, 800}, {640, 360}};
    for (ShowObject o : kObjects) {
        for (QSize w : windows) {
            for (double angle : {0.0, 37.0, 200.0}) {
                for (bool stretch : {false, true}) {
                    SCOPED_TRACE(::testing::Message() << showObjectName(o) << " " << w.width() << "x" << w.height()
                                                      << " at " << angle << (stretch ? " stretched" : ""));
                    OffscreenObjectFrame f;
                    f.object = o;
                    f.size = w;
                    f.angle = angle;
                    f.stretch = stretch;
                    f.background = Qt::black;
                    // No picture yet draws the object in its own grey.
                    f.picture = angle == 200.0 ? QImage() : solid(QColor(230, 210, 190));
                    // The object is drawn on black so that coverage can be counted by brightness
                    // alone.
                    const QImage shot = renderObjectOffscreen(f);
                    ASSERT_EQ(shot.size(), w);
                    qint64 covered = 0;
                    // A pixel counts as covered when its brightest channel is over 40. The black
                    // background therefore never counts, while even the dimmest lit part of the
                    // light-coloured picture does.
                    for (int y = 0; y < shot.height(); ++y) {
                        const auto *row = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
                        for (int x = 0; x < shot.width(); ++x)
                            covered += std::max({qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) > 40;
                    }
                    // The share is the fraction of all window pixels that are covered.
                    const double share = double(covered) / (double(w.width()) * w.height());
                    const double expected = silhouetteShare(o, stretch, angle, w);
                    // The tolerance is 0.004 absolute plus 1 % of the expected share. For example,
                    // an expected share of 0.3 allows 0.3 ± 0.007.
                    EXPECT_NEAR(share, expected, 0.004 + 0.01 * expected);
                }
            }
        }
    }
}

TEST_F(ObjectRendererTest, CentrePixelShowsTheCurrentPicture)
{
    // The two colours are far apart in hue, so `lit()` can tell the first picture, the second
    // picture and their mix apart.
    const QColor first(200, 40, 40), second(40, 60, 210);
    const struct {
        const char *title;
        bool transition;
        double progress;
        QColor expected; // invalid: between the two
    } steps[] = {
        {"the picture alone", false, 0, first},
        {"a fade at its start", true, 0, first},
        {"a fade halfway", true, 50, QColor()},
        {"a fade at its end", true, 100, second},
    };
    // The loops cover 4 objects by 4 transition steps. Each frame is 640x480 at a 23-degree turn,
    // and the centre pixel (320,240) is read.
    for (ShowObject o : kObjects) {
        for (const auto &s : steps) {
            SCOPED_TRACE(::testing::Message() << showObjectName(o) << ": " << s.title);
            OffscreenObjectFrame f;
            f.object = o;
            f.size = QSize(640, 480);
            f.angle = 23;
            f.background = QColor(0, 0, 0);
            f.picture = solid(first);
            if (s.transition) {
                // The next picture is smaller on purpose. Since it is one solid colour, its size
                // cannot change the colour expected at the centre.
                f.next = solid(second, {320, 240});
                f.filter = "FadeTransition";
                f.progress = s.progress;
            }
            const QImage shot = renderObjectOffscreen(f);
            ASSERT_FALSE(shot.isNull());
            const QRgb centre = shot.pixel(320, 240);
            if (s.expected.isValid()) {
                EXPECT_TRUE(lit(centre, s.expected));
            } else {
                // Halfway through the fade, the centre should be the per-channel mean of the two
                // colours: (120,50,125) before the light factor.
                EXPECT_TRUE(lit(centre, QColor((first.red() + second.red()) / 2, (first.green() + second.green()) / 2,
                                               (first.blue() + second.blue()) / 2)));
            }
        }
    }
}

TEST_F(ObjectRendererTest, PictureIsUprightAndUnmirroredAlsoAfterATurn)
{
    // Points on the object (its unit mesh), seen from the front after the turn.
    auto round = [](double thetaDeg, double latDeg) {
        // Places a point on the radius-0.5 sphere from a longitude and a latitude. Longitude 0
        // faces +z and positive longitudes go to +x. For example, round(25,25) is about (0.19,
        // 0.21, 0.41).
        const double t = thetaDeg * kPi / 180, l = latDeg * kPi / 180;
        return QVector3D(float(0.5 * std::cos(l) * std::sin(t)), float(0.5 * std::sin(l)),
                         float(0.5 * std::cos(l) * std::cos(t)));
    };
    auto side = [](double thetaDeg, float y, float radius) {
        // Places a point on a vertical side at height `y` and the given radius. This serves the
        // cylinder and the cone, whose radius depends on the height.
        const double t = thetaDeg * kPi / 180;
        return QVector3D(float(radius * std::sin(t)), y, float(radius * std::cos(t)));
    };
    const struct {
        ShowObject object;
        double angle;
        QVector3D point;
        const char *quarter;
    } cases[] = {
        {ShowObject::Cube, 0, {-0.25f, 0.25f, 0.5f}, "top left"},
        {ShowObject::Cube, 0, {0.25f, 0.25f, 0.5f}, "top right"},
        {ShowObject::Cube, 0, {-0.25f, -0.25f, 0.5f}, "bottom left"},
        {ShowObject::Cube, 0, {0.25f, -0.25f, 0.5f}, "bottom right"},
        {ShowObject::Cube, 0, {-0.25f, 0.5f, -0.25f}, "top left"}, // the top face, tilted into view
        {ShowObject::Cube, 180, {0.25f, 0.25f, -0.5f}, "top left"}, // the back face after half a turn
        {ShowObject::Cube, 90, {-0.5f, -0.25f, -0.25f}, "bottom left"}, // the left face after a quarter turn
        {ShowObject::Sphere, 0, round(-25, 25), "top left"},
        {ShowObject::Sphere, 0, round(25, 25), "top right"},
        {ShowObject::Sphere, 0, round(-25, -25), "bottom left"},
        {ShowObject::Sphere, 0, round(25, -25), "bottom right"},
        // Half a turn: the picture's edges meet at the front, its left part
        // on the right of the seam.
        {ShowObject::Sphere, 180, round(-160, 30), "top left"},
        {ShowObject::Sphere, 180, round(160, -30), "bottom right"},
        {ShowObject::Cylinder, 0, side(-25, 0.25f, 0.5f), "top left"},
        {ShowObject::Cylinder, 0, side(25, -0.25f, 0.5f), "bottom right"},
        {ShowObject::Cylinder, 90, side(-60, 0.25f, 0.5f), "top left"},
        {ShowObject::Cone, 0, side(-25, 0.15f, 0.175f), "top left"},
        {ShowObject::Cone, 0, side(25, -0.25f, 0.375f), "bottom right"},
        {ShowObject::Cone, 270, side(110, 0.1f, 0.2f), "top right"},
    };
    // One 800x600 window is used for every case, and each case draws the four-colour picture.
    const QSize window(800, 600);
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << showObjectName(c.object) << " at " << c.angle << ", point (" << c.point.x()
                                          << "," << c.point.y() << "," << c.point.z() << ")");
        OffscreenObjectFrame f;
        f.object = c.object;
        f.size = window;
        f.angle = c.angle;
        f.picture = quarters();
        const QImage shot = renderObjectOffscreen(f);
        ASSERT_FALSE(shot.isNull());
        // The mesh point is projected with stretch off, matching the frame, which leaves `stretch`
        // at its default.
        const QPointF at = projectedPoint(c.object, false, c.angle, window, c.point);
        // Checking that the projected point lies inside the window keeps the pixel lookup below
        // within the image.
        ASSERT_TRUE(QRectF(0, 0, window.width(), window.height()).contains(at));
        EXPECT_STREQ(quarterOf(shot.pixel(at.toPoint())), c.quarter);
    }
}
