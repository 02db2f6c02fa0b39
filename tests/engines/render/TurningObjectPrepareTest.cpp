// Preparing the 3D show's transitions ahead: in slices (as the view spreads
// the work over turns of its event loop) it ends with the same set-up as
// preparing at once, the object then draws the same pictures, a frame drawn
// before the slices are through finishes the rest, and preparing never
// changes what a running transition shows.
// Runs under Xvfb with Mesa; skips when no OpenGL context can be made.
#include "engines/render/SlicedPreparation.h"
#include "engines/render/TurningObjectRenderer.h"
#include "RenderTestSupport.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using slideshow::ShowObject;
using slideshow::TransitionRenderer;
using slideshow::TurningObjectRenderer;

namespace {

QImage picture(QSize size, int variant) { return orvane::testing::stripedPicture(size, variant, 9, 3); }

struct Counts {
    TransitionRenderer::SetupCounts transition;
    quint64 object = 0;
    bool operator==(const Counts &o) const
    {
        return transition.programsLinked == o.transition.programsLinked &&
               transition.texturesMade == o.transition.texturesMade && transition.primings == o.transition.primings &&
               object == o.object;
    }
};

std::ostream &operator<<(std::ostream &os, const Counts &c)
{
    return os << "{linked " << c.transition.programsLinked << ", textures " << c.transition.texturesMade << ", primings "
              << c.transition.primings << ", object " << c.object << "}";
}

Counts counts(const TurningObjectRenderer &r) { return {r.transitionSetupCounts(), r.objectPrimings()}; }

// Pictures of a size whose sides are not powers of two, as a photo fitted
// into the window's texture size has them.
constexpr QSize kPicture{200, 150};

const QStringList kShow = {QStringLiteral("RippleTransition"), QStringLiteral("BlurTransition"),
                           QStringLiteral("PixelateTransition"), QStringLiteral("FadeTransition")};

// A context and a window-like framebuffer (colour, depth and stencil) the
// object is drawn into.
class TurningObjectPrepareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!slideshow::openGLAvailable())
            GTEST_SKIP() << "no OpenGL context here";
        ASSERT_TRUE(m_gl.start());
        f = m_gl.context.extraFunctions();
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(kView, QOpenGLFramebufferObject::CombinedDepthStencil);
        ASSERT_TRUE(m_fbo->isValid());
        m_fbo->bind();
    }
    void TearDown() override
    {
        if (!f)
            return;
        m_gl.makeCurrent();
        m_renderers.clear();
        m_fbo.reset();
        m_gl.context.doneCurrent();
    }
    TurningObjectRenderer &renderer()
    {
        m_renderers.push_back(std::make_unique<TurningObjectRenderer>());
        TurningObjectRenderer &r = *m_renderers.back();
        EXPECT_TRUE(r.initialize()) << qPrintable(r.errorString());
        r.setObject(ShowObject::Sphere);
        return r;
    }
    QImage frame(TurningObjectRenderer &r, double progress, double angle = 20)
    {
        m_fbo->bind();
        r.setProgress(progress);
        r.render(kView, angle, Qt::black);
        return m_fbo->toImage();
    }

    static constexpr QSize kView{240, 180};
    orvane::testing::OffscreenGl m_gl;
    QOpenGLExtraFunctions *f = nullptr;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    std::vector<std::unique_ptr<TurningObjectRenderer>> m_renderers;
};

// Slices of no time at all (one unit of work each): several per transition,
// each telling whether more remains, and in the end the same set-up as
// preparing at once; the object then shows the same pictures and its frames
// set nothing up. A frame drawn after two slices does the rest itself and
// draws the same picture.
TEST_F(TurningObjectPrepareTest, PreparingInSlicesEndsAsPreparingAtOnce)
{
    TurningObjectRenderer &whole = renderer(), &sliced = renderer(), &cut = renderer();
    const QImage a = picture(kPicture, 0), b = picture(kPicture, 1);
    // As in a show: the first picture stands on the object while the
    // transitions are prepared.
    for (TurningObjectRenderer *r : {&whole, &sliced, &cut}) {
        r->showPicture(a);
        frame(*r, 0);
    }
    for (const QString &name : kShow)
        whole.prepareTransition(name, kPicture);
    for (const QString &name : kShow) {
        SCOPED_TRACE(qPrintable(name));
        int slices = 1;
        while (!sliced.prepareSome(name, kPicture, 0) && slices < 1000)
            ++slices;
        EXPECT_GT(slices, 1) << "the programs compiled and each drawn are slices of their own";
        EXPECT_LT(slices, 1000);
        EXPECT_TRUE(sliced.prepareSome(name, kPicture, 0)) << "done stays done";
    }
    const Counts prepared = counts(sliced);
    EXPECT_EQ(prepared, counts(whole));
    EXPECT_EQ(prepared.object, 1u) << "one kind of picture size";

    for (const QString &name : kShow) {
        SCOPED_TRACE(qPrintable(name));
        whole.startTransition(a, b, name);
        sliced.startTransition(a, b, name);
        for (double progress : {3.0, 50.0, 97.0})
            EXPECT_EQ(frame(sliced, progress), frame(whole, progress)) << progress;
        EXPECT_EQ(counts(sliced), prepared);

        // Two slices, then a frame: it does the rest.
        cut.prepareSome(name, kPicture, 0);
        cut.prepareSome(name, kPicture, 0);
        cut.startTransition(a, b, name);
        EXPECT_EQ(frame(cut, 50), frame(whole, 50));
        const Counts afterFirst = counts(cut);
        frame(cut, 3);
        frame(cut, 97);
        EXPECT_EQ(counts(cut), afterFirst);
        EXPECT_TRUE(cut.prepareSome(name, kPicture, 0)) << "the frame did the rest";
    }
}

// The object's shader is drawn ahead once per kind of texture size (whether
// each side is a power of two), not per size and not per transition; an
// empty size, an unknown name or a renderer not initialised do nothing.
TEST_F(TurningObjectPrepareTest, ObjectIsDrawnAheadOncePerKindOfSize)
{
    TurningObjectRenderer idle;
    EXPECT_TRUE(idle.prepareSome(QStringLiteral("FadeTransition"), kPicture, 0));
    EXPECT_EQ(idle.objectPrimings(), 0u);

    TurningObjectRenderer &r = renderer();
    const Counts start = counts(r);
    EXPECT_TRUE(r.prepareSome(QStringLiteral("FadeTransition"), QSize(), 0));
    EXPECT_EQ(counts(r), start);

    struct Case {
        QSize size;
        quint64 objectPrimings; // after it
    };
    const Case cases[] = {
        {{1024, 576}, 1}, // a 16:9 window's texture
        {{768, 576}, 2},  // a 4:3 photo fitted into it
        {{1000, 576}, 2}, // the same kind
        {{512, 512}, 3},  {{1024, 576}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height())));
        while (!r.prepareSome(QStringLiteral("FadeTransition"), c.size, 0)) {
        }
        EXPECT_EQ(r.objectPrimings(), c.objectPrimings);
    }
    const Counts known = counts(r);
    EXPECT_TRUE(r.prepareSome(QStringLiteral("NoSuchTransition"), QSize(512, 512), 0));
    EXPECT_EQ(counts(r), known);
}

// Preparing other transitions between two frames of a running one leaves
// its picture as it was, and the caller's framebuffer and viewport.
TEST_F(TurningObjectPrepareTest, PreparingDuringATransitionKeepsItsPicture)
{
    TurningObjectRenderer &r = renderer();
    r.startTransition(picture(kPicture, 0), picture(kPicture, 1), QStringLiteral("PixelateTransition"));
    const QImage before = frame(r, 40);
    for (const QString &name : kShow)
        r.prepareTransition(name, QSize(321, 256));
    GLint vp[4] = {0, 0, 0, 0};
    GLint fbo = 0;
    f->glGetIntegerv(GL_VIEWPORT, vp);
    f->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    EXPECT_EQ(GLuint(fbo), m_fbo->handle());
    EXPECT_EQ(vp[2], kView.width());
    EXPECT_EQ(vp[3], kView.height());
    EXPECT_EQ(frame(r, 40), before);
    EXPECT_NE(frame(r, 70), before);
}

// The shared list of transitions waiting: names trimmed, empty ones and
// repeats dropped; one slice at a time on the first, taken off once done.
TEST(SlicedPreparation, RunsSlicesOnTheFirstWaitingUntilDone)
{
    slideshow::SlicedPreparation waiting;
    waiting.set({QStringLiteral(" Blur "), QString(), QStringLiteral("Fade"), QStringLiteral("Blur")}, QSize(8, 6));
    ASSERT_EQ(waiting.count(), 2);
    QStringList seen;
    int blurSlices = 0;
    auto work = [&](const QString &name, QSize size, int budgetMs) {
        EXPECT_EQ(size, QSize(8, 6));
        EXPECT_EQ(budgetMs, slideshow::SlicedPreparation::kSliceMs);
        seen << name;
        return name != QLatin1String("Blur") || ++blurSlices == 3;
    };
    EXPECT_TRUE(waiting.runSlice(work));
    EXPECT_TRUE(waiting.runSlice(work));
    EXPECT_TRUE(waiting.runSlice(work)) << "Blur done, Fade waits";
    EXPECT_FALSE(waiting.runSlice(work));
    EXPECT_FALSE(waiting.runSlice(work)) << "nothing left: no work";
    EXPECT_EQ(seen, (QStringList{"Blur", "Blur", "Blur", "Fade"}));
    EXPECT_TRUE(waiting.isEmpty());
}

} // namespace
