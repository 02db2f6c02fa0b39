// The OpenGL transitions against the filter engine's CPU kernels: the same
// pictures, parameters and progress drawn both ways, compared per channel.
// Runs under Xvfb with Mesa; skips when no OpenGL context can be made.
#include "engines/filters/FilterEngine.h"
#include "engines/render/TransitionRenderer.h"

#include <QLinearGradient>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using orvane::slideshow::renderTransitionOffscreen;

namespace {

// A picture with what trips up resampling and maps: fine stripes and
// checkers, sharp edges, smooth gradients, text, noise, and (when asked) a
// half-transparent corner.
QImage detailedPicture(int w, int h, int variant, bool withAlpha)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(0);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, variant ? QColor(20, 90, 200) : QColor(240, 200, 40));
    g.setColorAt(0.5, variant ? QColor(230, 60, 90) : QColor(30, 160, 80));
    g.setColorAt(1, variant ? QColor(250, 240, 220) : QColor(40, 20, 120));
    p.fillRect(img.rect(), g);
    for (int x = 0; x < w / 3; x += 2 + variant)
        p.fillRect(x, h / 8, 1, h / 4, QColor(variant ? 255 : 0, 0, 0));
    for (int y = 0; y < h / 3; y += 8)
        for (int x = w / 2 + (y / 8 % 2) * 8; x < w; x += 16)
            p.fillRect(x, h / 2 + y, 8, 8, variant ? Qt::yellow : Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(variant ? 40 : 200, 120, 220));
    p.drawEllipse(QPointF(w * 0.3, h * 0.7), w * 0.15, h * 0.18);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 18));
    p.drawText(QRect(w / 2, 8, w / 2, h / 3), Qt::TextWordWrap,
               variant ? QStringLiteral("Harbour at dusk, 18:42") : QStringLiteral("Mountain pass, morning light"));
    p.end();
    QRandomGenerator rng(42 + quint32(variant));
    for (int y = h * 3 / 4; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = w * 3 / 4; x < w; ++x)
            row[x] = qRgb(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256)));
    }
    if (withAlpha) {
        for (int y = 0; y < h / 4; ++y) {
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w / 4; ++x) {
                const int a = 64 + (x + y) % 128;
                const QRgb c = row[x];
                row[x] = qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, a);
            }
        }
    }
    return img;
}

struct Diff {
    double mean[4] = {0, 0, 0, 0}; // per channel, in levels of 255
    int max = 0;
    double worstMean() const { return std::max({mean[0], mean[1], mean[2], mean[3]}); }
};

Diff compare(const QImage &a, const QImage &b)
{
    Diff d;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum[4] = {0, 0, 0, 0};
    for (int r = 0; r < x.height(); ++r) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            const int dv[4] = {std::abs(qAlpha(p[c]) - qAlpha(q[c])), std::abs(qRed(p[c]) - qRed(q[c])),
                               std::abs(qGreen(p[c]) - qGreen(q[c])), std::abs(qBlue(p[c]) - qBlue(q[c]))};
            for (int k = 0; k < 4; ++k) {
                sum[k] += dv[k];
                d.max = std::max(d.max, dv[k]);
            }
        }
    }
    const double n = double(x.width()) * x.height();
    for (int k = 0; k < 4; ++k)
        d.mean[k] = sum[k] / n;
    return d;
}

QImage cpuTransition(const QImage &from, const QImage &to, const QString &name, double progress,
                     const QMap<QString, QVariant> &params)
{
    auto f = filters::createFilter(name);
    if (!f)
        return QImage();
    f->setBitmap(QStringLiteral("Input"), from);
    f->setBitmap(QStringLiteral("Target"), to);
    f->setFloat(QStringLiteral("Progress"), progress);
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it->typeId() == QMetaType::QPointF)
            f->setPoint(it.key(), it->toPointF());
        else if (it->typeId() == QMetaType::QImage)
            f->setBitmap(it.key(), it->value<QImage>());
        else
            f->setFloat(it.key(), it->toDouble());
    }
    return f->output();
}

class TransitionRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_from = detailedPicture(640, 480, 0, true);
        // A picture of another size: both sides scale it to the first's.
        s_to = detailedPicture(800, 600, 1, false);
    }
    void SetUp() override
    {
        if (!slideshow::openGLAvailable())
            GTEST_SKIP() << "no OpenGL 3 context here";
    }
    static QImage s_from, s_to;
};
QImage TransitionRendererTest::s_from, TransitionRendererTest::s_to;

// Parameters that place the effects on the 640 x 480 pictures; the others
// keep the catalogue's defaults.
QMap<QString, QVariant> paramsFor(const QString &name)
{
    QMap<QString, QVariant> m;
    filters::TFilterRec rec;
    filters::filterRec(name, &rec);
    if (rec.indexOf(QStringLiteral("Center")) >= 0)
        m[QStringLiteral("Center")] = QPointF(300, 260);
    if (name == QLatin1String("SwipeTransition")) {
        m[QStringLiteral("CornerPoint")] = QPointF(640, 480);
        m[QStringLiteral("MousePoint")] = QPointF(420, 300);
    }
    if (name == QLatin1String("SlideTransition"))
        m[QStringLiteral("SlideAmount")] = QPointF(300, 120);
    if (name == QLatin1String("LineTransition"))
        m[QStringLiteral("Offset")] = 0.3;
    return m;
}

TEST_F(TransitionRendererTest, EveryTransitionMatchesItsCpuKernel)
{
    const QStringList names = filters::filtersInCategory(QStringLiteral("Transition"));
    ASSERT_EQ(names.size(), 23);
    for (const QString &name : names) {
        const QMap<QString, QVariant> params = paramsFor(name);
        for (double progress : {0.0, 30.0, 70.0, 100.0}) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2").arg(name).arg(progress)));
            const QImage cpu = cpuTransition(s_from, s_to, name, progress, params);
            const QImage gpu = renderTransitionOffscreen(s_from, s_to, name, progress, params);
            ASSERT_FALSE(gpu.isNull());
            ASSERT_EQ(gpu.size(), cpu.size());
            const Diff d = compare(gpu, cpu);
            std::printf("%-24s %5.1f  mean A %.3f R %.3f G %.3f B %.3f  max %d\n", qPrintable(name), progress, d.mean[0],
                        d.mean[1], d.mean[2], d.mean[3], d.max);
            EXPECT_LT(d.worstMean(), 2.0);
            // Tighter than the bound asked for: the shaders follow the kernels
            // step by step, so a slip in a mask's edge or a seed shows here
            // even where it moves few pixels (Blur alone approximates).
            EXPECT_LT(d.worstMean(), name == QLatin1String("BlurTransition") ? 1.2 : 0.3);
            if (progress == 0.0 || progress == 100.0) {
                EXPECT_EQ(d.max, 0) << "the ends are exact copies";
            }
        }
    }
}

// The multi-pass transitions change their passes with the progress (a small
// blur runs at full size with the CPU's kernel, a large one on a shrunk
// picture; blocks of any size): each way of drawing holds.
TEST_F(TransitionRendererTest, MultiPassTransitionsHoldAtEveryStep)
{
    for (const QString &name : {QStringLiteral("BlurTransition"), QStringLiteral("PixelateTransition")}) {
        for (double progress : {1.0, 3.0, 4.0, 4.3, 5.0, 6.0, 12.0, 20.0, 50.0, 90.0, 99.0}) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2").arg(name).arg(progress)));
            const QImage cpu = cpuTransition(s_from, s_to, name, progress, {});
            const QImage gpu = renderTransitionOffscreen(s_from, s_to, name, progress);
            ASSERT_EQ(gpu.size(), cpu.size());
            const Diff d = compare(gpu, cpu);
            std::printf("%-24s %5.1f  mean A %.3f R %.3f G %.3f B %.3f  max %d\n", qPrintable(name), progress, d.mean[0],
                        d.mean[1], d.mean[2], d.mean[3], d.max);
            EXPECT_LT(d.worstMean(), 2.0);
        }
    }
}

// A show draws a transition frame after frame with one renderer, and the
// window may change size on the way (the picture then drawn scaled): the
// scratch textures made ahead before the first frame, and those reused while
// the passes change size, give every frame the picture a renderer drawing
// that frame alone gives.
TEST_F(TransitionRendererTest, OneRendererStepsThroughAWholeTransition)
{
    QOpenGLContext ctx;
    ASSERT_TRUE(ctx.create());
    QOffscreenSurface surface;
    surface.setFormat(ctx.format());
    surface.create();
    ASSERT_TRUE(ctx.makeCurrent(&surface));
    QOpenGLExtraFunctions *f = ctx.extraFunctions();
    const QSize size = s_from.size();
    GLuint tex = 0, fbo = 0;
    f->glGenTextures(1, &tex);
    f->glBindTexture(GL_TEXTURE_2D, tex);
    f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    f->glGenFramebuffers(1, &fbo);
    f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    {
        slideshow::TransitionRenderer r;
        ASSERT_TRUE(r.initialize()) << qPrintable(r.errorString());
        r.setPictures(s_from, s_to);
        for (const QString &name : {QStringLiteral("PixelateTransition"), QStringLiteral("BlurTransition"),
                                    QStringLiteral("RotateCrumpleTransition")}) {
            r.setTransition(name);
            int step = 0;
            for (double progress : {2.0, 9.0, 23.0, 47.0, 61.0, 78.0, 97.0}) {
                SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2").arg(name).arg(progress)));
                // Two frames at the picture's size, one scaled into a smaller
                // viewport in between.
                const bool scaled = step++ == 3;
                const QRect viewport = scaled ? QRect(0, 0, size.width() / 2, size.height() / 2) : QRect(QPoint(0, 0), size);
                f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
                f->glViewport(0, 0, size.width(), size.height());
                f->glClearColor(0, 0, 0, 0);
                f->glClear(GL_COLOR_BUFFER_BIT);
                r.setProgress(progress);
                r.render(viewport, size);
                if (scaled)
                    continue;
                QImage out(size, QImage::Format_RGBA8888_Premultiplied);
                f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
                f->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, out.bits());
                const QImage drawn = out.mirrored(false, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                // The offscreen renderer draws on a context of its own.
                const QImage alone = renderTransitionOffscreen(s_from, s_to, name, progress);
                ASSERT_TRUE(ctx.makeCurrent(&surface));
                ASSERT_EQ(alone.size(), drawn.size());
                EXPECT_LT(compare(drawn, alone).worstMean(), 0.01);
            }
        }
        ASSERT_TRUE(ctx.makeCurrent(&surface));
    }
    f->glDeleteFramebuffers(1, &fbo);
    f->glDeleteTextures(1, &tex);
    ctx.doneCurrent();
}

// The turning page may show a picture on its back (of any size: scaled to
// the first picture's as the kernel scales it).
TEST_F(TransitionRendererTest, SwipeShowsAPictureOnThePageBack)
{
    QMap<QString, QVariant> params = paramsFor(QStringLiteral("SwipeTransition"));
    params[QStringLiteral("Back")] = detailedPicture(320, 200, 1, true);
    for (double progress : {25.0, 60.0}) {
        const QImage cpu = cpuTransition(s_from, s_to, QStringLiteral("SwipeTransition"), progress, params);
        const QImage gpu = renderTransitionOffscreen(s_from, s_to, QStringLiteral("SwipeTransition"), progress, params);
        const QImage paper = renderTransitionOffscreen(s_from, s_to, QStringLiteral("SwipeTransition"), progress,
                                                       paramsFor(QStringLiteral("SwipeTransition")));
        ASSERT_EQ(gpu.size(), cpu.size());
        EXPECT_LT(compare(gpu, cpu).worstMean(), 0.3) << progress;
        EXPECT_GT(compare(gpu, paper).worstMean(), 1.0) << "the back picture shows on the flap";
    }
}

} // namespace
