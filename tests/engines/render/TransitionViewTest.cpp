// The slide show's picture view in a real window under Xvfb: where the
// picture lies (fit and stretch), background, frames, and the CPU fallback
// drawing the same picture as OpenGL.
#include "widgets/TransitionView.h"
#include "widgets/SlideSurface.h"
#include "engines/filters/FilterEngine.h"
#include "engines/render/TransitionRenderer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using orvane::slideshow::TransitionView;

namespace {

QImage solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

QImage quarters(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, QColor(230, 180, 40));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(40, 160, 220));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(200, 60, 120));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(90, 200, 90));
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QStringLiteral("Lake shore"));
    return img;
}

bool near(QRgb a, QColor b, int tol = 3)
{
    return std::abs(qRed(a) - b.red()) <= tol && std::abs(qGreen(a) - b.green()) <= tol && std::abs(qBlue(a) - b.blue()) <= tol;
}

double meanDiff(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            sum += std::abs(qRed(p[c]) - qRed(q[c])) + std::abs(qGreen(p[c]) - qGreen(q[c])) + std::abs(qBlue(p[c]) - qBlue(q[c]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// The same scene at any size (soft gradient, a disc, bars), so that a picture
// and its enlargement show the same thing.
QImage scene(int w, int h, bool second)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, second ? QColor(20, 40, 160) : QColor(230, 180, 40));
    g.setColorAt(1, second ? QColor(200, 230, 250) : QColor(60, 120, 30));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(second ? QColor(250, 250, 250) : QColor(180, 20, 60));
    p.drawEllipse(QPointF(w * (second ? 0.3 : 0.62), h * 0.45), w * 0.16, w * 0.16);
    p.setBrush(second ? QColor(30, 30, 30) : QColor(20, 60, 200));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(w * (0.05 + i * 0.15), h * 0.75, w * 0.06, h * 0.18));
    p.end();
    return img;
}

class TransitionViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!orvane::slideshow::openGLAvailable())
            GTEST_SKIP() << "no OpenGL 3 context here";
        view = std::make_unique<TransitionView>();
        view->resize(400, 300);
        view->setBackground(QColor(10, 20, 90));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    QImage grab()
    {
        view->update();
        QCoreApplication::processEvents();
        return view->grabFramebuffer();
    }
    std::unique_ptr<TransitionView> view;
};

TEST_F(TransitionViewTest, FittedPictureIsCentredOnTheBackgroundAndStretchFillsTheArea)
{
    view->showPicture(solid(200, 50, QColor(240, 200, 30)));
    const QImage fit = grab();
    ASSERT_FALSE(view->usesFallback()) << qPrintable(view->fallbackReason());
    // 200 x 50 fitted into 400 x 300: 400 x 100 from y = 100.
    EXPECT_EQ(view->pictureRect(), QRect(0, 100, 400, 100));
    EXPECT_TRUE(near(fit.pixel(200, 50), QColor(10, 20, 90)));
    EXPECT_TRUE(near(fit.pixel(200, 150), QColor(240, 200, 30)));
    EXPECT_TRUE(near(fit.pixel(5, 102), QColor(240, 200, 30)));
    EXPECT_TRUE(near(fit.pixel(200, 250), QColor(10, 20, 90)));

    view->setStretch(true);
    const QImage stretched = grab();
    EXPECT_EQ(view->pictureRect(), QRect(0, 0, 400, 300));
    EXPECT_TRUE(near(stretched.pixel(200, 10), QColor(240, 200, 30)));
    EXPECT_TRUE(near(stretched.pixel(200, 290), QColor(240, 200, 30)));
}

TEST_F(TransitionViewTest, TransparentPartsShowTheBackground)
{
    view->setStretch(true);
    view->showPicture(solid(40, 30, QColor(0, 0, 0, 0)));
    EXPECT_TRUE(near(grab().pixel(200, 150), QColor(10, 20, 90)));
}

TEST_F(TransitionViewTest, TransitionShowsFramesAndTheFallbackDrawsTheSamePicture)
{
    const QColor inner(40, 220, 60), outer(220, 30, 30);
    view->setStretch(true);
    view->setFrames(inner, 4, outer, 10);
    const QImage from = quarters(400, 300), to = solid(400, 300, QColor(250, 250, 250));

    // A picture on its own has no frames.
    view->showPicture(from);
    EXPECT_TRUE(near(grab().pixel(200, 2), QColor(40, 160, 220)) || near(grab().pixel(200, 2), QColor(230, 180, 40)));

    view->startTransition(from, to, QStringLiteral("FadeTransition"));
    view->setProgress(50);
    const QImage gl = grab();
    // The outer frame along the edge (half of its width inside), the inner
    // one starting at the outer frame's size.
    EXPECT_TRUE(near(gl.pixel(200, 1), outer, 6)) << std::hex << gl.pixel(200, 1);
    EXPECT_TRUE(near(gl.pixel(1, 150), outer, 6));
    EXPECT_TRUE(near(gl.pixel(200, 10), inner, 6)) << std::hex << gl.pixel(200, 10);
    // Half way between the quarters and white.
    EXPECT_TRUE(near(gl.pixel(100, 75), QColor((230 + 250 + 1) / 2, (180 + 250 + 1) / 2, (40 + 250 + 1) / 2), 4))
        << std::hex << gl.pixel(100, 75);

    view->forceFallback(true);
    const QImage cpu = grab();
    EXPECT_LT(meanDiff(gl, cpu), 2.0);

    if (const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        view->forceFallback(false);
        view->setStretch(false);
        view->resize(640, 400);
        view->setFrames(QColor(0x8a, 0x2b, 0xe2), 6, QColor(0x2e, 0x8b, 0x57), 12);
        view->startTransition(quarters(600, 400), solid(600, 400, QColor(250, 250, 250)), QStringLiteral("SwirlTransition"),
                              {{QStringLiteral("Center"), QPointF(300, 200)}});
        view->setProgress(40);
        QDir().mkpath(dir);
        grab().save(dir + QStringLiteral("/slideshow-transition-view.png"));
    }
}

TEST_F(TransitionViewTest, ProgressIsKeptWithinTheTransition)
{
    view->startTransition(solid(100, 75, QColor(200, 40, 40)), QImage(), QStringLiteral("FadeTransition"));
    EXPECT_TRUE(view->inTransition());
    view->setProgress(150);
    EXPECT_EQ(view->progress(), 100.0);
    view->setProgress(std::nan(""));
    EXPECT_EQ(view->progress(), 100.0);
    view->setProgress(-5);
    EXPECT_EQ(view->progress(), 0.0);
    // No second picture: the transition runs into transparency, over the
    // background.
    view->setStretch(true);
    view->setProgress(100);
    EXPECT_TRUE(near(grab().pixel(200, 150), QColor(10, 20, 90)));
    view->showPicture(solid(10, 10, Qt::white));
    EXPECT_FALSE(view->inTransition());
}

TEST_F(TransitionViewTest, EveryTransitionDrawsInTheViewAtAnyProgress)
{
    const QImage from = quarters(320, 240), to = solid(200, 100, QColor(30, 30, 200));
    for (const QString &name : {QStringLiteral("BlurTransition"), QStringLiteral("PixelateTransition"),
                                QStringLiteral("WaterTransition"), QStringLiteral("NoSuchTransition")}) {
        view->startTransition(from, to, name);
        for (double p : {0.0, 10.0, 55.0, 100.0}) {
            view->setProgress(p);
            const QImage shot = grab();
            ASSERT_FALSE(shot.isNull());
            const QRgb centre = shot.pixel(200, 150);
            if (p == 0.0) {
                EXPECT_FALSE(near(centre, QColor(30, 30, 200), 20)) << qPrintable(name);
            }
            if (p == 100.0) {
                EXPECT_TRUE(near(centre, QColor(30, 30, 200))) << qPrintable(name);
            }
        }
    }
}

// A show's pictures come at the size they are shown: in a small window
// small, in a large one large. The transition over them looks the same in
// both (the view brings either to its own size), through OpenGL and through
// the CPU kernels, and given settings are taken as they are.
TEST_F(TransitionViewTest, ATransitionLooksTheSameWhateverThePicturesSize)
{
    view->setStretch(true);
    const QImage smallFrom = scene(400, 300, false), smallTo = scene(400, 300, true);
    const QImage largeFrom = scene(1600, 1200, false), largeTo = scene(1600, 1200, true);
    for (const char *name : {"RippleTransition", "SwirlTransition"}) {
        SCOPED_TRACE(name);
        for (const bool cpu : {false, true}) {
            SCOPED_TRACE(cpu ? "CPU" : "OpenGL");
            view->forceFallback(cpu);
            view->startTransition(smallFrom, smallTo, QString::fromLatin1(name));
            view->setProgress(40);
            const QImage small = grab();
            view->startTransition(largeFrom, largeTo, QString::fromLatin1(name));
            view->setProgress(40);
            const QImage large = grab();
            EXPECT_LT(meanDiff(small, large), 3.0);
        }
    }
    view->forceFallback(false);
    // A centre given is a point of the picture it is given for.
    const QMap<QString, QVariant> corner{{QStringLiteral("Center"), QPointF(0, 0)}};
    view->startTransition(smallFrom, smallTo, QStringLiteral("SwirlTransition"), corner);
    view->setProgress(40);
    const QImage atCorner = grab();
    view->startTransition(smallFrom, smallTo, QStringLiteral("SwirlTransition"));
    view->setProgress(40);
    EXPECT_GT(meanDiff(atCorner, grab()), 5.0);
}

// The CPU view (no OpenGL) draws the transition at the pictures' size: the
// small frame and the large one brought down to it match.
TEST(CpuTransitionViewTest, ATransitionLooksTheSameWhateverThePicturesSize)
{
    orvane::slideshow::CpuTransitionView view;
    auto frameAt = [&](int w, int h, const char *name) {
        view.startTransition(scene(w, h, false), scene(w, h, true), QString::fromLatin1(name));
        view.setProgress(40);
        EXPECT_TRUE(view.waitForFrame(20000));
        return orvane::filters::resized(view.frame(), 320, 240);
    };
    for (const char *name : {"RippleTransition", "SwirlTransition"}) {
        SCOPED_TRACE(name);
        EXPECT_LT(meanDiff(frameAt(320, 240, name), frameAt(1280, 960, name)), 3.0);
    }
}

} // namespace

namespace {

// Waits (events served) until the view has prepared what it was given.
bool preparedAll(TransitionView &view, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (view.transitionsToPrepare() > 0 && t.elapsed() < timeoutMs)
        QTest::qWait(5);
    return view.transitionsToPrepare() == 0;
}

} // namespace

// A show's transitions are prepared once a picture is on screen, one at a
// time and never during a running transition; afterwards their frames (the
// frames over the picture included) do no set-up: no program linked, no
// texture made, nothing primed.
TEST_F(TransitionViewTest, PreparedTransitionsRunWithoutSetUp)
{
    const QImage a = quarters(400, 300), b = solid(400, 300, QColor(250, 250, 250));
    const QStringList show = {QStringLiteral("BlurTransition"), QStringLiteral(" PixelateTransition "),
                              QStringLiteral("RippleTransition"), QStringLiteral("BlurTransition")};
    view->setFrames(Qt::white, 3, Qt::black, 5);
    view->prepareTransitions(show, view->size() * view->devicePixelRatioF());
    QTest::qWait(50);
    EXPECT_EQ(view->transitionsToPrepare(), 3) << "nothing before a picture shows, names made unique";

    view->showPicture(a);
    grab();
    ASSERT_TRUE(preparedAll(*view));
    const auto prepared = view->setupCounts();
    EXPECT_GE(prepared.primings, 3u);

    for (const QString &name : {QStringLiteral("PixelateTransition"), QStringLiteral("RippleTransition"),
                                QStringLiteral("BlurTransition")}) {
        SCOPED_TRACE(qPrintable(name));
        view->startTransition(a, b, name);
        for (double progress : {1.0, 30.0, 70.0, 99.0}) {
            view->setProgress(progress);
            grab();
        }
        view->showPicture(b);
        grab();
        EXPECT_EQ(view->setupCounts().programsLinked, prepared.programsLinked);
        EXPECT_EQ(view->setupCounts().texturesMade, prepared.texturesMade);
        EXPECT_EQ(view->setupCounts().primings, prepared.primings);
    }

    // Given during a transition, the list waits for its end.
    view->startTransition(a, b, QStringLiteral("BlurTransition"));
    view->setProgress(40);
    grab();
    view->prepareTransitions({QStringLiteral("WaterTransition")}, view->size());
    QTest::qWait(50);
    EXPECT_EQ(view->transitionsToPrepare(), 1);
    view->showPicture(b);
    grab();
    EXPECT_TRUE(preparedAll(*view));
}
