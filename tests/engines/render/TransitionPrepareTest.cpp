// Preparing transitions ahead: once a show has prepared the transitions it
// uses, their frames link no program, make no texture and prime nothing, and
// preparing never changes what a running transition draws.
// Runs under Xvfb with Mesa; skips when no OpenGL context can be made.
#include "engines/render/TransitionRenderer.h"
#include "RenderTestSupport.h"

#include <QOpenGLExtraFunctions>
#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using slideshow::TransitionRenderer;

namespace {

QImage picture(QSize size, int variant) { return orvane::testing::stripedPicture(size, variant, 7, 2); }

} // namespace

namespace orvane::slideshow {

bool operator==(const TransitionRenderer::SetupCounts &a, const TransitionRenderer::SetupCounts &b)
{
    return a.programsLinked == b.programsLinked && a.texturesMade == b.texturesMade && a.primings == b.primings;
}

std::ostream &operator<<(std::ostream &os, const TransitionRenderer::SetupCounts &c)
{
    return os << "{linked " << c.programsLinked << ", textures " << c.texturesMade << ", primings " << c.primings << "}";
}

} // namespace orvane::slideshow

namespace {

// A context, a framebuffer of the pictures' size and blending as the
// slide show's view draws.
class TransitionPrepareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!slideshow::openGLAvailable())
            GTEST_SKIP() << "no OpenGL context here";
        ASSERT_TRUE(m_gl.start());
        f = m_gl.context.extraFunctions();
        f->glGenTextures(1, &m_tex);
        f->glBindTexture(GL_TEXTURE_2D, m_tex);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize.width(), kSize.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        f->glGenFramebuffers(1, &m_fbo);
        f->glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
        f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_tex, 0);
    }
    void TearDown() override
    {
        if (!f)
            return;
        m_gl.makeCurrent();
        f->glDeleteFramebuffers(1, &m_fbo);
        f->glDeleteTextures(1, &m_tex);
        m_gl.context.doneCurrent();
    }
    QImage frame(TransitionRenderer &r, double progress)
    {
        f->glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
        f->glViewport(0, 0, kSize.width(), kSize.height());
        f->glClearColor(0, 0, 0, 1);
        f->glClear(GL_COLOR_BUFFER_BIT);
        f->glEnable(GL_BLEND);
        f->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        r.setProgress(progress);
        r.render(QRect(QPoint(0, 0), kSize), kSize);
        f->glDisable(GL_BLEND);
        QImage out(kSize, QImage::Format_RGBA8888_Premultiplied);
        f->glReadPixels(0, 0, kSize.width(), kSize.height(), GL_RGBA, GL_UNSIGNED_BYTE, out.bits());
        return out;
    }

    static constexpr QSize kSize{240, 150};
    orvane::testing::OffscreenGl m_gl;
    QOpenGLExtraFunctions *f = nullptr;
    GLuint m_tex = 0, m_fbo = 0;
};

const QStringList kShow = {QStringLiteral("PixelateTransition"), QStringLiteral("BlurTransition"),
                           QStringLiteral("RippleTransition"), QStringLiteral("RotateCrumpleTransition"),
                           QStringLiteral("SwipeTransition"), QStringLiteral("FadeTransition")};

// Prepared before the pictures exist (as a show does when its window opens),
// every transition of the show then runs without any set-up of its own, the
// frames drawn over the picture included.
TEST_F(TransitionPrepareTest, PreparedTransitionsDoNoSetUpDuringTheirFrames)
{
    TransitionRenderer r;
    ASSERT_TRUE(r.initialize()) << qPrintable(r.errorString());
    const auto initial = r.setupCounts();
    for (const QString &name : kShow)
        r.prepare(name, kSize, true);
    const auto prepared = r.setupCounts();
    EXPECT_GT(prepared.programsLinked, initial.programsLinked);
    EXPECT_EQ(prepared.primings, initial.primings + quint64(kShow.size()));

    const QImage from = picture(kSize, 0), to = picture(kSize, 1);
    r.setPictures(from, to); // the placeholder textures take the pictures
    r.setFrames(Qt::white, 4, Qt::darkGray, 6);
    EXPECT_EQ(r.setupCounts(), prepared);
    for (const QString &name : kShow) {
        SCOPED_TRACE(qPrintable(name));
        r.setTransition(name);
        for (double progress : {1.0, 12.0, 50.0, 88.0, 99.0})
            frame(r, progress);
        EXPECT_EQ(r.setupCounts(), prepared);
    }
}

// Without preparing, the first frame does the set-up (what the counters
// tell is real); preparing a transition twice, an unknown one or an empty
// size does nothing.
TEST_F(TransitionPrepareTest, CountersSeeSetUpWhereItHappens)
{
    TransitionRenderer notYet;
    notYet.prepare(QStringLiteral("BlurTransition"), kSize, true); // not initialised: nothing, no crash
    EXPECT_EQ(notYet.setupCounts(), TransitionRenderer::SetupCounts{});

    TransitionRenderer r;
    ASSERT_TRUE(r.initialize());
    r.setPictures(picture(kSize, 0), picture(kSize, 1));
    r.setTransition(QStringLiteral("BlurTransition"));
    const auto before = r.setupCounts();
    frame(r, 30);
    const auto after = r.setupCounts();
    EXPECT_GT(after.programsLinked, before.programsLinked);
    EXPECT_EQ(after.primings, before.primings + 1);

    r.prepare(QStringLiteral("BlurTransition"), kSize, true);
    r.prepare(QStringLiteral("NoSuchTransition"), kSize, true);
    r.prepare(QStringLiteral("PixelateTransition"), QSize(), true);
    EXPECT_EQ(r.setupCounts(), after);
    // The same transition drawn scaled is another program kind.
    r.prepare(QStringLiteral("BlurTransition"), kSize, false);
    EXPECT_EQ(r.setupCounts().primings, after.primings + 1);
}

// Prepared in slices of no time at all (one unit of work each), as a view
// spreads the work over turns of its event loop: several slices, each
// telling whether more remains, and in the end the same set-up as preparing
// at once, with frames that set nothing up. A frame drawn before the slices
// are through finishes the set-up itself and draws the same picture.
TEST_F(TransitionPrepareTest, PreparingInSlicesEndsAsPreparingAtOnce)
{
    TransitionRenderer whole, sliced, cut;
    ASSERT_TRUE(whole.initialize());
    ASSERT_TRUE(sliced.initialize());
    ASSERT_TRUE(cut.initialize());
    for (const QString &name : kShow)
        whole.prepare(name, kSize, true);
    for (const QString &name : kShow) {
        SCOPED_TRACE(qPrintable(name));
        int slices = 1;
        while (!sliced.prepareSome(name, kSize, true, true, 0) && slices < 1000)
            ++slices;
        // Blur and Pixelate draw several programs in several formats.
        if (name == QLatin1String("BlurTransition") || name == QLatin1String("PixelateTransition"))
            EXPECT_GT(slices, 3);
        EXPECT_LT(slices, 1000);
        EXPECT_TRUE(sliced.prepareSome(name, kSize, true, true, 0)) << "done stays done";
    }
    EXPECT_EQ(sliced.setupCounts(), whole.setupCounts());

    const QImage from = picture(kSize, 0), to = picture(kSize, 1);
    for (TransitionRenderer *r : {&whole, &sliced, &cut})
        r->setPictures(from, to);
    const auto prepared = sliced.setupCounts();
    for (const QString &name : kShow) {
        SCOPED_TRACE(qPrintable(name));
        sliced.setTransition(name);
        whole.setTransition(name);
        for (double progress : {3.0, 50.0, 97.0})
            EXPECT_EQ(frame(sliced, progress), frame(whole, progress));
        EXPECT_EQ(sliced.setupCounts(), prepared);

        // Two slices, then a frame: it does the rest.
        cut.prepareSome(name, kSize, true, true, 0);
        cut.prepareSome(name, kSize, true, true, 0);
        cut.setTransition(name);
        EXPECT_EQ(frame(cut, 50), frame(whole, 50));
        const auto afterFirst = cut.setupCounts();
        frame(cut, 3.0);
        frame(cut, 97.0);
        EXPECT_EQ(cut.setupCounts(), afterFirst);
        EXPECT_TRUE(cut.prepareSome(name, kSize, true, true, 0));
    }
}

// Preparing other transitions between two frames of a running one leaves
// its picture as it was: its parameters, pictures, scratch passes and the
// caller's framebuffer, viewport and blending.
TEST_F(TransitionPrepareTest, PreparingDuringATransitionKeepsItsPicture)
{
    TransitionRenderer r;
    ASSERT_TRUE(r.initialize());
    r.setPictures(picture(kSize, 0), picture(kSize, 1));
    for (const QString &name : {QStringLiteral("PixelateTransition"), QStringLiteral("BlurTransition")}) {
        SCOPED_TRACE(qPrintable(name));
        r.setTransition(name);
        r.setParameter(QStringLiteral("Strength"), 3.0);
        const QImage before = frame(r, 40);
        for (const QString &other : kShow)
            r.prepare(other, QSize(321, 177), true);
        GLint vp[4] = {0, 0, 0, 0};
        GLint fbo = 0;
        f->glGetIntegerv(GL_VIEWPORT, vp);
        f->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
        EXPECT_EQ(GLuint(fbo), m_fbo);
        EXPECT_EQ(vp[2], kSize.width());
        EXPECT_EQ(r.transition(), name);
        EXPECT_EQ(r.pictureSize(), kSize);
        const QImage again = frame(r, 40);
        EXPECT_EQ(before, again);
        // A new progress after preparing: the passes run on the kept state.
        EXPECT_NE(frame(r, 70), before);
    }
}

} // namespace
