// The 3D slide show: frames per second of each turning object with a
// transition running (the transition drawn into the object's texture and the
// lit object drawn, every frame) into an offscreen 1920 x 1080 and 1280 x 720
// framebuffer, against a plain shader that mixes two full-size textures over
// the whole window, drawn between the object's frames in the same run. Without
// a display it runs itself again under xvfb-run.
//
// Each case starts on a renderer of its own with the first picture on the
// object, so its first transition frame is timed as a show's is: after the
// set-up a show does ahead while that picture stands (timed slice by slice),
// or with "cold" none at all. Mesa's on-disk shader cache is off, so compiles
// cost what they cost on a first run.
//
//   object3d_bench [frames per case, default 40] [transitions, comma-separated] [cold]
#include "engines/render/ShowObjects.h"
#include "engines/render/TurningObjectRenderer.h"
#include "support/BenchReport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

using namespace orvane::slideshow;
using orvane::bench::median;
using orvane::bench::largest;
using orvane::bench::smallest;

namespace {

// Draws a gradient with 60 ellipses, so every case and size gets the same pair of pictures; a
// variant of 0 gives one colour set and any other value the second. Ellipse centres are taken
// modulo the width and height, so they always fall inside the picture.
QImage picture(QSize size, int variant)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, variant ? QColor(20, 90, 200) : QColor(240, 200, 40));
    g.setColorAt(1, variant ? QColor(250, 240, 220) : QColor(40, 20, 120));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor::fromHsv((i * 37 + variant * 90) % 360, 160, 220));
        p.drawEllipse(QPointF((i * 131) % size.width(), (i * 71) % size.height()), 20 + i % 50, 15 + i % 40);
    }
    return img;
}

// The reference (as in transition_bench): two textures mixed by a uniform
// over the whole framebuffer, nothing else.
struct PlainMix {
    QOpenGLShaderProgram prog;
    GLuint texA = 0, texB = 0, vao = 0;
    // Stays -1 until make() has linked the program and looked up the mix uniform.
    int t = -1;
    bool make(QOpenGLExtraFunctions *f, const QImage &a, const QImage &b, const QByteArray &version)
    {
        // No vertex buffer: gl_VertexID 0..3 gives the corners (0,0), (1,0), (0,1) and (1,1) of a
        // triangle strip covering the whole viewport, with v flipped. For example, vertex 2 gives
        // c = (0,1), position (-1,1) and uv (0,0).
        prog.addShaderFromSourceCode(QOpenGLShader::Vertex, version + R"(
out vec2 uv;
void main() {
    vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    uv = vec2(c.x, 1.0 - c.y);
    gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0);
})");
        prog.addShaderFromSourceCode(QOpenGLShader::Fragment, version + R"(
in vec2 uv;
out vec4 color;
uniform sampler2D a;
uniform sampler2D b;
uniform float t;
void main() { color = mix(texture(a, uv), texture(b, uv), t); })");
        // On failure it returns before any texture or vertex array is made, so there is nothing to
        // free.
        if (!prog.link())
            return false;
        prog.bind();
        // Units 0 and 1 must match the texture units draw() binds texA and texB to.
        prog.setUniformValue("a", 0);
        prog.setUniformValue("b", 1);
        t = prog.uniformLocation("t");
        for (auto [tex, img] : {std::pair<GLuint *, const QImage *>{&texA, &a}, {&texB, &b}}) {
            // Converted so the bytes are in the order that GL_RGBA with GL_UNSIGNED_BYTE expects.
            const QImage rgba = img->convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            f->glGenTextures(1, tex);
            f->glBindTexture(GL_TEXTURE_2D, *tex);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                            rgba.constBits());
        }
        // The vertex array stays empty; the draw still needs one bound, because positions come
        // from gl_VertexID alone.
        f->glGenVertexArrays(1, &vao);
        return true;
    }
    void draw(QOpenGLExtraFunctions *f, QSize size, float mix)
    {
        // Viewport and depth test are set on every draw because the object's frames are drawn on
        // the same context between mix frames.
        f->glViewport(0, 0, size.width(), size.height());
        f->glDisable(GL_DEPTH_TEST);
        prog.bind();
        prog.setUniformValue(t, mix);
        f->glBindVertexArray(vao);
        f->glActiveTexture(GL_TEXTURE0);
        f->glBindTexture(GL_TEXTURE_2D, texA);
        f->glActiveTexture(GL_TEXTURE1);
        f->glBindTexture(GL_TEXTURE_2D, texB);
        // Leaves unit 0 active again after binding texB to unit 1.
        f->glActiveTexture(GL_TEXTURE0);
        f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        f->glBindVertexArray(0);
    }
    void free(QOpenGLExtraFunctions *f)
    {
        f->glDeleteTextures(1, &texA);
        f->glDeleteTextures(1, &texB);
        f->glDeleteVertexArrays(1, &vao);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // With no display and no platform chosen, the program runs itself again under xvfb-run. The
    // ORVANE_BENCH_XVFB variable marks the second run, so it cannot loop.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("ORVANE_BENCH_XVFB") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        setenv("ORVANE_BENCH_XVFB", "1", 1);
        std::vector<char *> args{const_cast<char *>("xvfb-run"), const_cast<char *>("-a"), const_cast<char *>("-s"),
                                 const_cast<char *>("-screen 0 1280x900x24"), argv[0]};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        // execvp returns only if it failed to start xvfb-run; the exit code is then 0, so a
        // machine without a display does not count as a failed run.
        execvp("xvfb-run", args.data());
        std::fprintf(stderr, "xvfb-run is missing: no display to draw on\n");
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Set before QGuiApplication and the context exist, so Mesa sees it when the first shader is
    // compiled.
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    QGuiApplication app(argc, argv);
    // At least 4 frames: "2" gives 4, and text that is not a number gives 0 from atoi and so also
    // 4.
    const int frames = argc > 1 ? std::max(4, std::atoi(argv[1])) : 40;
    const QStringList transitions = argc > 2 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','))
                                             : QStringList{QStringLiteral("FadeTransition"), QStringLiteral("RippleTransition")};
    // "cold" is read only as the third argument, so the frame count and the transitions must be
    // given before it.
    const bool cold = argc > 3 && QByteArray(argv[3]) == "cold";

    QOpenGLContext ctx;
    QOffscreenSurface surface;
    // A machine without OpenGL ends with 0 and a message, not as a failure.
    if (!ctx.create()) {
        std::printf("no OpenGL context: nothing measured\n");
        return 0;
    }
    surface.setFormat(ctx.format());
    surface.create();
    if (!ctx.makeCurrent(&surface)) {
        std::printf("no OpenGL surface: nothing measured\n");
        return 0;
    }
    QOpenGLExtraFunctions *f = ctx.extraFunctions();
    std::printf("GL_RENDERER: %s\nGL_VERSION: %s\ncores: %d, frames per case: %d\n"
                "each object frame: the transition drawn into the texture, then the lit object\n\n",
                reinterpret_cast<const char *>(f->glGetString(GL_RENDERER)),
                reinterpret_cast<const char *>(f->glGetString(GL_VERSION)), QThread::idealThreadCount(), frames);
    // This header is put in front of both PlainMix shaders, chosen by whether the context is
    // OpenGL ES.
    const QByteArray version = ctx.isOpenGLES() ? QByteArray("#version 300 es\nprecision highp float;\n")
                                                : QByteArray("#version 330\n");

    {
        // One renderer is initialized up front so a failure stops the run with its message; it is
        // destroyed at the closing brace, before any case.
        TurningObjectRenderer probe;
        if (!probe.initialize()) {
            std::printf("renderer: %s\n", qPrintable(probe.errorString()));
            return 1;
        }
    }
    std::printf("%s\n\n", cold ? "cold: no set-up ahead, the first transition frame does it"
                                : "set-up ahead in slices of 8 ms before each case's first frame");
    // Fields without "small" hold the 1920x1080 figures, and the "small" ones hold 1280x720.
    struct Row {
        QString name;
        double fps = 0, worstFps = 0, ratio = 0, smallFps = 0, smallWorst = 0, smallRatio = 0;
        double first = 0, smallFirst = 0, laterWorst = 0, smallLaterWorst = 0, slice = 0, smallSlice = 0;
    };
    std::vector<Row> rows;
    const ShowObject objects[] = {ShowObject::Cube, ShowObject::Sphere, ShowObject::Cone, ShowObject::Cylinder};
    // Objects outer and transitions inner, the same order as the loops below, which is what lets
    // rows[row++] find its row.
    for (ShowObject o : objects)
        for (const QString &t : transitions)
            rows.push_back({QStringLiteral("%1 %2").arg(QLatin1String(showObjectName(o)), t)});
    // Every reference frame at full size is kept for its median and worst; at 1280x720 only the
    // median fps is kept.
    std::vector<double> allMix;
    double mixSmall = 0;

    for (QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
        const bool full = size.width() == 1920;
        // The offscreen framebuffer is bound for the whole size, so both the object's frames and
        // the mix draw into it.
        QOpenGLFramebufferObject target(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        target.bind();
        PlainMix mix;
        // The mix's textures are at window size, while the object gets pictures at the texture
        // size below.
        if (!mix.make(f, picture(size, 0), picture(size, 1), version)) {
            std::printf("the plain mix shader does not compile\n");
            return 1;
        }
        // The player keeps pictures at the texture size for its window.
        const QSize tex = textureSizeFor(size);
        const QImage a = picture(tex, 0), b = picture(tex, 1);
        std::vector<double> mixMs;
        size_t row = 0;
        for (ShowObject o : objects) {
            for (const QString &t : transitions) {
                // A new renderer for each case, so nothing an earlier case prepared makes this
                // one's first frame faster. Its initialize() is not checked again after the probe.
                TurningObjectRenderer r;
                r.initialize();
                r.setObject(o);
                double slice = 0;
                // What a show does while its first picture stands: the
                // picture on the object, then the set-up in slices.
                r.showPicture(a);
                // The first picture is drawn and finished before any timer starts, so its upload
                // counts neither in a slice nor in the first frame.
                r.render(size, 0, Qt::black);
                f->glFinish();
                if (!cold) {
                    // At most 1000 slices, each asked to stay within 8 ms. slice keeps the longest
                    // one, with glFinish so the GPU's share is counted. prepareSome returning true
                    // ends the loop.
                    for (int n = 0; n < 1000; ++n) {
                        QElapsedTimer timer;
                        timer.start();
                        const bool done = r.prepareSome(t, tex, 8);
                        f->glFinish();
                        slice = std::max(slice, double(timer.nsecsElapsed()) / 1e6);
                        if (done)
                            break;
                    }
                }
                // The first frame's time covers starting the transition as well as drawing it.
                QElapsedTimer firstTimer;
                firstTimer.start();
                r.startTransition(a, b, t);
                // Progress is taken at the middle of frame 0: with 40 frames, 100 * 0.5 / 40 =
                // 1.25 %.
                r.setProgress(100.0 * 0.5 / frames);
                r.render(size, 0, Qt::black);
                f->glFinish();
                const double first = double(firstTimer.nsecsElapsed()) / 1e6;
                // One mix frame, not timed, drawn between the first object frame and the timed
                // loop.
                mix.draw(f, size, 0.5f);
                f->glFinish();
                std::vector<double> ms, refMs;
                for (int i = 1; i < frames; ++i) {
                    // With 40 frames, i = 10 gives progress 26.25 % and a turn of 360 * 10 / 40 =
                    // 90 degrees.
                    const double progress = 100.0 * (i + 0.5) / frames;
                    QElapsedTimer timer;
                    timer.start();
                    r.setProgress(progress);
                    r.render(size, 360.0 * i / frames, Qt::black);
                    f->glFinish();
                    ms.push_back(double(timer.nsecsElapsed()) / 1e6);
                    timer.restart();
                    // The reference is drawn at the same point of the transition, as a fraction
                    // from 0 to 1.
                    mix.draw(f, size, float(progress / 100.0));
                    f->glFinish();
                    refMs.push_back(double(timer.nsecsElapsed()) / 1e6);
                }
                mixMs.insert(mixMs.end(), refMs.begin(), refMs.end());
                Row &rw = rows[row++];
                if (full) {
                    // fps comes from the median frame: 12.5 ms gives 80 fps. The ratio is the
                    // reference's median over the object's, so 5 ms against 12.5 ms gives 0.4
                    // (lower is worse).
                    rw.fps = 1000.0 / median(ms);
                    rw.worstFps = 1000.0 / largest(ms);
                    rw.ratio = median(refMs) / median(ms);
                    rw.first = first;
                    rw.laterWorst = largest(ms);
                    rw.slice = slice;
                } else {
                    rw.smallFirst = first;
                    rw.smallLaterWorst = largest(ms);
                    rw.smallSlice = slice;
                    rw.smallFps = 1000.0 / median(ms);
                    rw.smallWorst = 1000.0 / largest(ms);
                    rw.smallRatio = median(refMs) / median(ms);
                }
            }
        }
        // mixMs holds the reference frames of every case at this size.
        if (full)
            allMix = mixMs;
        else
            mixSmall = 1000.0 / median(mixMs);
        // The mix's textures are freed while the context is still current; the framebuffer goes at
        // the end of the loop body.
        mix.free(f);
        target.release();
    }

    std::printf("plain two-texture mix, full window: 1920x1080 %.1f fps (worst frame %.1f), 1280x720 %.1f fps\n\n",
                1000.0 / median(allMix), 1000.0 / largest(allMix), mixSmall);
    std::printf("%-34s %9s %9s %8s %9s %9s %8s\n", "object, transition", "1080 fps", "worst", "x mix*", "720 fps", "worst",
                "x mix*");
    std::vector<double> ratios, small, smallWorst;
    // The first table lists every case; ratios come from 1920x1080, and fps from 1280x720.
    for (const Row &rw : rows) {
        std::printf("%-34s %9.1f %9.1f %8.2f %9.1f %9.1f %8.2f\n", qPrintable(rw.name), rw.fps, rw.worstFps, rw.ratio,
                    rw.smallFps, rw.smallWorst, rw.smallRatio);
        ratios.push_back(rw.ratio);
        small.push_back(rw.smallFps);
        smallWorst.push_back(rw.smallWorst);
    }
    std::printf("\n* frames per second against the plain mix's frames drawn in between (same load)\n\n");
    std::printf("%-34s %21s %21s\n", "", "1920x1080 ms", "1280x720 ms");
    std::printf("%-34s %7s %6s %6s %7s %6s %6s\n", "object, transition", "first", "later", "slice", "first", "later",
                "slice");
    std::vector<double> firsts, laters, slices;
    for (const Row &rw : rows) {
        std::printf("%-34s %7.1f %6.1f %6.1f %7.1f %6.1f %6.1f\n", qPrintable(rw.name), rw.first, rw.laterWorst,
                    rw.slice, rw.smallFirst, rw.smallLaterWorst, rw.smallSlice);
        // The timing summary uses only the 1280x720 figures.
        firsts.push_back(rw.smallFirst);
        laters.push_back(rw.smallLaterWorst);
        slices.push_back(rw.smallSlice);
    }
    std::printf("first frame at 1280x720 (target <= 33 ms): median %.1f ms, worst %.1f ms; worst later frame: median %.1f,\n"
                "  worst %.1f ms; longest set-up slice ahead: median %.1f, worst %.1f ms\n",
                median(firsts), largest(firsts), median(laters), largest(laters), median(slices), largest(slices));
    // For the ratio the worst value is the smallest, since a lower value means slower than the
    // mix.
    std::printf("ratio to the plain mix at 1920x1080: median %.2f, worst %.2f (target >= 0.6)\n", median(ratios),
                smallest(ratios));
    // The worst case is the smallest median fps, and the worst single frame the smallest fps of
    // any case's slowest frame.
    std::printf("fps at 1280x720: median %.1f, worst case %.1f, worst single frame %.1f (target >= 30; scale by the\n"
                "  mix's idle rate over its rate here for an idle machine)\n",
                median(small),
                smallest(small), smallest(smallWorst));
    ctx.doneCurrent();
    return 0;
}
