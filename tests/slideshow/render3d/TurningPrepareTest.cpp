// The 3D view prepares a show's transitions ahead under a real X server
// (Mesa): once prepared, a transition on the object links no program, makes
// no texture and primes nothing during its frames.
#include "slideshow/PlayerFixture.h"

#include "app/Screenshots.h"

#include "slideshow/TurningObjectView.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Fills the picture with colour a and draws 4-pixel-wide stripes of b every 10 pixels, so the two
// pictures differ in structure and not only in colour; a width of 400 gives 40 stripes at x = 0,
// 10, ..., 390.
QImage picture(QSize size, QColor a, QColor b)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(a);
    QPainter p(&img);
    for (int x = 0; x < size.width(); x += 10)
        p.fillRect(x, 0, 4, size.height(), b);
    return img;
}

class TurningPrepareTest : public PlayerFixture {};

TEST_F(TurningPrepareTest, PreparedTransitionsRunOnTheObjectWithoutSetUp)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    QWidget window;
    window.resize(420, 340);
    auto *view = new slideshow::TurningObjectView(&window);
    view->setGeometry(10, 10, 400, 320);
    view->setClock(manual);
    const QSize size(400, 300);
    const QImage a = picture(size, QColor(30, 90, 200), Qt::white), b = picture(size, QColor(220, 120, 30), Qt::black);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(view->usesOpenGL());

    const QStringList show = {QStringLiteral("RippleTransition"), QStringLiteral("BlurTransition"),
                              QStringLiteral("PixelateTransition")};
    view->prepareTransitions(show, size);
    // The short wait lets queued work run; the count must still be 3, since nothing is prepared
    // before a picture is on the object.
    QTest::qWait(30);
    EXPECT_EQ(view->transitionsToPrepare(), 3) << "nothing before a picture is on the object";
    view->showPicture(a);
    // After a picture is shown and a frame drawn, the loop waits up to 20 s, in 5 ms steps, for
    // all three transitions to be prepared.
    view->grabFrame();
    QElapsedTimer t;
    t.start();
    while (view->transitionsToPrepare() > 0 && t.elapsed() < 20000)
        QTest::qWait(5);
    ASSERT_EQ(view->transitionsToPrepare(), 0);
    // These counts are the baseline: at least one priming for each of the three transitions, and
    // every transition's frames below must leave all three counts unchanged.
    const auto prepared = view->transitionSetupCounts();
    EXPECT_GE(prepared.primings, 3u);

    for (const QString &name : show) {
        SCOPED_TRACE(qPrintable(name));
        view->startTransition(a, b, name);
        // Progress values near the start, in the middle and near the end of each transition; each
        // step is grabbed, so its frame is drawn.
        for (double progress : {1.0, 35.0, 80.0, 99.0}) {
            view->setProgress(progress);
            view->grabFrame();
        }
        const auto after = view->transitionSetupCounts();
        EXPECT_EQ(after.programsLinked, prepared.programsLinked);
        EXPECT_EQ(after.texturesMade, prepared.texturesMade);
        EXPECT_EQ(after.primings, prepared.primings);
    }
}

} // namespace
