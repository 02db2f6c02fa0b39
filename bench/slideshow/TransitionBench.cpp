// Slide show transitions: frames per second of every transition drawn by the
// OpenGL renderer into an offscreen 1920 x 1080 (and 1280 x 720) framebuffer,
// against the filter engine's CPU kernel of the same transition, and against
// a plain shader that mixes two textures (the renderer's own floor), all in
// the same run. Without a display it runs itself again under xvfb-run.
//
//   transition_bench [frames per transition, default 40] [names,comma-separated] [cpu|gl|first]
//
// "first": the first frame of each transition at 1280 x 720 on a renderer
// that has not drawn it before, as a show starts it, without and after
// preparing it in slices as the view does (TransitionRenderer::prepareSome;
// Mesa's shader cache off, so each run compiles what a first start of the
// program compiles), with the longest slice: how long the interface waits.
//
// The CPU kernels are timed frame by frame at 1920 x 1080 over the whole
// transition (the first frame of each included, as the player draws it): a
// show runs smoothly only when the worst frame fits in 33 ms. Reference:
// ffmpeg's xfade filter drawing its nearest transition between the same two
// pictures (planar RGB frames, its own threads), right after ours; for the
// warps, which xfade has not, ffmpeg turning both pictures (bilinear rotate)
// and fading them: two moved samples and a mix per pixel, as ours.
#include "engines/filters/FilterEngine.h"
#include "engines/render/TransitionRenderer.h"
#include "support/BenchReport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

using namespace orvane;
using bench::largest;
using bench::median;
using bench::smallest;

namespace {

QImage picture(int w, int h, int variant)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, variant ? QColor(20, 90, 200) : QColor(240, 200, 40));
    g.setColorAt(1, variant ? QColor(250, 240, 220) : QColor(40, 20, 120));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor::fromHsv((i * 37 + variant * 90) % 360, 160, 220));
        p.drawEllipse(QPointF((i * 131) % w, (i * 71) % h), 20 + i % 50, 15 + i % 40);
    }
    p.end();
    QRandomGenerator rng(7 + quint32(variant));
    for (int y = h / 2; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w / 3; ++x)
            row[x] = qRgb(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256)));
    }
    return img;
}

QMap<QString, QVariant> paramsFor(const QString &name, int w, int h)
{
    QMap<QString, QVariant> m;
    filters::TFilterRec rec;
    filters::filterRec(name, &rec);
    if (rec.indexOf(QStringLiteral("Center")) >= 0)
        m[QStringLiteral("Center")] = QPointF(w / 2.0, h / 2.0);
    if (name == QLatin1String("SwipeTransition")) {
        m[QStringLiteral("CornerPoint")] = QPointF(w, h);
        m[QStringLiteral("MousePoint")] = QPointF(w / 2.0, h / 2.0);
    }
    if (name == QLatin1String("LineTransition"))
        m[QStringLiteral("Normal")] = QPointF(w, h / 2.0);
    return m;
}

// An offscreen framebuffer of one size, with the renderer's pictures in it.
struct Target {
    QOpenGLExtraFunctions *f = nullptr;
    GLuint tex = 0, fbo = 0;
    QSize size;
    void make(QOpenGLExtraFunctions *fn, QSize s)
    {
        f = fn;
        size = s;
        f->glGenTextures(1, &tex);
        f->glBindTexture(GL_TEXTURE_2D, tex);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.width(), s.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        f->glGenFramebuffers(1, &fbo);
        f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
        f->glViewport(0, 0, s.width(), s.height());
    }
    void free()
    {
        f->glDeleteFramebuffers(1, &fbo);
        f->glDeleteTextures(1, &tex);
    }
};

// The reference: two textures mixed by a uniform, nothing else.
struct PlainMix {
    QOpenGLShaderProgram prog;
    GLuint texA = 0, texB = 0, vao = 0;
    int t = -1;
    bool make(QOpenGLExtraFunctions *f, const QImage &a, const QImage &b, const QByteArray &version)
    {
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
        if (!prog.link())
            return false;
        prog.bind();
        prog.setUniformValue("a", 0);
        prog.setUniformValue("b", 1);
        t = prog.uniformLocation("t");
        for (auto [tex, img] : {std::pair<GLuint *, const QImage *>{&texA, &a}, {&texB, &b}}) {
            const QImage rgba = img->convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            f->glGenTextures(1, tex);
            f->glBindTexture(GL_TEXTURE_2D, *tex);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                            rgba.constBits());
        }
        f->glGenVertexArrays(1, &vao);
        return true;
    }
    void draw(QOpenGLExtraFunctions *f, float mix)
    {
        prog.bind();
        prog.setUniformValue(t, mix);
        f->glBindVertexArray(vao);
        f->glActiveTexture(GL_TEXTURE0);
        f->glBindTexture(GL_TEXTURE_2D, texA);
        f->glActiveTexture(GL_TEXTURE1);
        f->glBindTexture(GL_TEXTURE_2D, texB);
        f->glActiveTexture(GL_TEXTURE0);
        f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        f->glBindVertexArray(0);
    }
};

// Frame times in ms of `frames` frames across the transition's progress,
// each followed by a frame of the reference: both see the same load of a
// busy machine.
template <class Draw, class Reference>
void timeFrames(QOpenGLExtraFunctions *f, int frames, Draw draw, Reference ref, std::vector<double> &ms,
                std::vector<double> &refMs)
{
    draw(50.0); // warm-up: compiles, allocates scratch
    ref(50.0);
    f->glFinish();
    for (int i = 0; i < frames; ++i) {
        const double progress = 100.0 * (i + 0.5) / frames;
        QElapsedTimer t;
        t.start();
        draw(progress);
        f->glFinish();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        ref(progress);
        f->glFinish();
        refMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
}


// Frame times in ms of the CPU kernel over the whole transition at the
// pictures' size: wall time and processor time on all threads. The first
// frame is timed too: the player's first frame of a transition pays the same.
void timeCpuFrames(const QString &name, const QImage &a, const QImage &b, int frames, std::vector<double> &ms,
                   std::vector<double> &cpuMs)
{
    auto filter = filters::createFilter(name);
    filter->setBitmap(QStringLiteral("Input"), a);
    filter->setBitmap(QStringLiteral("Target"), b);
    const auto params = paramsFor(name, a.width(), a.height());
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it->typeId() == QMetaType::QPointF)
            filter->setPoint(it.key(), it->toPointF());
        else
            filter->setFloat(it.key(), it->toDouble());
    }
    for (int k = 0; k < frames; ++k) {
        const double progress = 100.0 * (k + 0.5) / frames;
        filter->setFloat(QStringLiteral("Progress"), progress);
        const double cpu0 = bench::processCpuMs();
        QElapsedTimer t;
        t.start();
        const QImage out = filter->output();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpuMs.push_back(bench::processCpuMs() - cpu0);
        if (out.isNull())
            std::printf("%s: the CPU kernel gave no picture\n", qPrintable(name));
    }
}

// ffmpeg drawing a transition between the two pictures, `frames` frames of
// 1920 x 1080 planar RGB (the format xfade works in, so nothing is converted
// on the way), every frame a frame of the transition, thrown away at the end.
class FfmpegReference {
public:
    bool make(const QImage &a, const QImage &b, int frames)
    {
        m_frames = frames;
        m_seconds = double(frames) / kFps;
        m_size = a.size();
        if (!m_dir.isValid() || !writePlanar(a, m_dir.filePath("a.gbrp")) || !writePlanar(b, m_dir.filePath("b.gbrp")))
            return false;
        QProcess probe;
        probe.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-version"});
        return probe.waitForFinished(10000) && probe.exitCode() == 0;
    }

    // The graph for one of our transitions and what it is, or empty when
    // ffmpeg has nothing near it.
    QString graphFor(const QString &name, QString *label) const
    {
        static const QMap<QString, QString> xfade{
            {"FadeTransition", "fade"},          {"DissolveTransition", "dissolve"}, {"BlindTransition", "hlslice"},
            {"BloodTransition", "smoothdown"},   {"BrightTransition", "fadewhite"},  {"CircleTransition", "circleopen"},
            {"ShapeTransition", "circleopen"},   {"LineTransition", "smoothleft"},   {"SlideTransition", "slideleft"},
            {"PixelateTransition", "pixelize"},  {"BlurTransition", "hblur"},        {"SaturateTransition", "fadegrays"},
            {"MagnifyTransition", "zoomin"},
        };
        const QString duration = QString::number(m_seconds, 'f', 3);
        if (xfade.contains(name)) {
            *label = QStringLiteral("xfade ") + xfade.value(name);
            return QStringLiteral("[0][1]xfade=transition=%1:duration=%2:offset=0[o]").arg(xfade.value(name), duration);
        }
        // Warps (and the falling strips and the page turn, which move the
        // pictures by fractions of a pixel): both pictures moved (turned,
        // bilinear) and mixed.
        *label = QStringLiteral("rotate x2 + fade");
        return QStringLiteral("[0]rotate=a=PI/2*t/%1:c=black[a];[1]rotate=a=PI/2*(t/%1-1):c=black[b];"
                              "[a][b]xfade=transition=fade:duration=%1:offset=0[o]")
            .arg(duration);
    }

    // Processor time (all of ffmpeg's threads) and wall time of one frame:
    // a run of the graph less a run that only reads the same input. A graph
    // is measured once per call; false when ffmpeg failed.
    bool frameMs(const QString &graph, double *cpuMs, double *wallMs)
    {
        double cpu = 0, wall = 0, nullCpu = 0, nullWall = 0;
        if (!run(graph, &cpu, &wall) || !run(QStringLiteral("[0]null[o];[1]nullsink"), &nullCpu, &nullWall))
            return false;
        *cpuMs = std::max(0.0, cpu - nullCpu) / m_frames;
        *wallMs = std::max(0.0, wall - nullWall) / m_frames;
        return true;
    }

private:
    // The frames' times in the graph: 25 a second, the transition as long
    // as the frames.
    static constexpr int kFps = 25;

    bool run(const QString &graph, double *cpuMs, double *wallMs)
    {
        QStringList args{"-v", "error", "-nostdin", "-threads", QString::number(filters::threadCount()),
                         "-filter_threads", QString::number(filters::threadCount())};
        for (const char *file : {"a.gbrp", "b.gbrp"})
            args << "-f" << "rawvideo" << "-pix_fmt" << "gbrp" << "-s"
                 << QStringLiteral("%1x%2").arg(m_size.width()).arg(m_size.height()) << "-framerate"
                 << QString::number(kFps) << "-stream_loop" << QString::number(m_frames - 1) << "-i"
                 << m_dir.filePath(QString::fromLatin1(file));
        args << "-filter_complex" << graph << "-map" << "[o]" << "-frames:v" << QString::number(m_frames) << "-f"
             << "null" << "-";
        QProcess ff;
        ff.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double cpu0 = bench::childrenCpuMs();
        QElapsedTimer t;
        t.start();
        ff.start(QStringLiteral("ffmpeg"), args);
        if (!ff.waitForFinished(300000) || ff.exitStatus() != QProcess::NormalExit || ff.exitCode() != 0)
            return false;
        *wallMs = double(t.nsecsElapsed()) / 1e6;
        *cpuMs = bench::childrenCpuMs() - cpu0;
        return true;
    }

    // G, B and R planes, one after the other (ffmpeg's gbrp).
    static bool writePlanar(const QImage &img, const QString &path)
    {
        const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
        const qsizetype plane = qsizetype(rgb.width()) * rgb.height();
        QByteArray bytes(plane * 3, Qt::Uninitialized);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                const qsizetype i = qsizetype(y) * rgb.width() + x;
                bytes[i] = char(qGreen(row[x]));
                bytes[plane + i] = char(qBlue(row[x]));
                bytes[2 * plane + i] = char(qRed(row[x]));
            }
        }
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    QSize m_size;
    int m_frames = 0;
    double m_seconds = 0;
};

// The CPU kernels at 1920 x 1080: median and worst frame of each transition,
// against ffmpeg's nearest transition drawn right after (`rounds` runs of
// each graph; its figures are per-run averages of a frame).
int cpuReport(const QStringList &names, int frames, int rounds, QMap<QString, double> &medians)
{
    const QImage a = picture(1920, 1080, 0);
    // The next picture as the player has it: decoded, opaque RGB32.
    const QImage b = picture(1920, 1080, 1).convertToFormat(QImage::Format_RGB32);
    FfmpegReference ff;
    const bool haveFfmpeg = ff.make(a, b, frames);
    std::printf("CPU kernels at 1920x1080, %d frames each, %d threads, load %.2f\n", frames, filters::threadCount(),
                bench::loadAverage());
    if (!haveFfmpeg)
        std::printf("ffmpeg is missing or failed: no outside reference\n");
    std::printf("%-24s %8s %8s %8s %8s | %-18s %8s %8s %8s | %9s %9s\n", "transition", "wall med", "worst", "CPU med",
                "worst", "reference*", "CPU med", "worst", "wall med", "ratio med", "worst");
    std::vector<double> worsts, cpuWorsts, ratioMeds, ratioWorsts;
    int over = 0;
    // What the player's CPU view does while a show's first picture is up,
    // before any transition: its frame buffers readied at the show's size.
    filters::reservePictures(a.size(), 3);
    QMap<QString, std::pair<std::vector<double>, std::vector<double>>> reference; // a graph's CPU and wall ms per round
    for (const QString &name : names) {
        std::vector<double> ms, cpuMs;
        timeCpuFrames(name, a, b, frames, ms, cpuMs);
        worsts.push_back(largest(ms));
        cpuWorsts.push_back(largest(cpuMs));
        medians[name] = median(ms);
        over += largest(cpuMs) > 33.0;
        QString label = QStringLiteral("-");
        double refMed = 0, refWorst = 0, refWall = 0;
        if (haveFfmpeg) {
            const QString graph = ff.graphFor(name, &label);
            // The warps share one graph: measured once, after the first of them.
            auto &[cpu, wall] = reference[graph];
            for (int r = int(cpu.size()); r < rounds; ++r) {
                double c = 0, w = 0;
                if (ff.frameMs(graph, &c, &w)) {
                    cpu.push_back(c);
                    wall.push_back(w);
                }
            }
            if (cpu.empty()) {
                label = QStringLiteral("(ffmpeg failed)");
            } else {
                refMed = median(cpu);
                refWorst = largest(cpu);
                refWall = median(wall);
            }
        }
        const double rMed = refMed > 0 ? median(cpuMs) / refMed : 0, rWorst = refWorst > 0 ? largest(cpuMs) / refWorst : 0;
        if (rMed > 0) {
            ratioMeds.push_back(rMed);
            ratioWorsts.push_back(rWorst);
        }
        std::printf("%-24s %8.1f %8.1f %8.1f %8.1f | %-18s %8.1f %8.1f %8.1f | %9.2f %9.2f\n", qPrintable(name), median(ms),
                    largest(ms), median(cpuMs), largest(cpuMs), qPrintable(label), refMed, refWorst, refWall, rMed,
                    rWorst);
        std::fflush(stdout);
    }
    std::printf("CPU: processor time of a frame on all threads (what it costs a machine without other load), ms\n");
    std::printf("* reference: ffmpeg %d rounds of %d frames of the same two pictures, per frame: processor time of all its "
                "threads less a run that only reads the input; worst = its slowest round\n",
                rounds, frames);
    std::printf("ratio = ours / ffmpeg in processor time (median frame / its median; worst frame / its slowest round)\n");
    if (!ratioMeds.empty())
        std::printf("ours / ffmpeg: median over transitions %.2f, worst %.2f (worst frames: median %.2f, worst %.2f)\n",
                    median(ratioMeds), largest(ratioMeds), median(ratioWorsts), largest(ratioWorsts));
    std::printf("CPU worst frame at 1920x1080: processor time median over transitions %.1f ms, worst %.1f ms (target <= 33; "
                "%d above); wall time worst %.1f ms at load %.2f\n\n",
                median(cpuWorsts), largest(cpuWorsts), over, largest(worsts), bench::loadAverage());
    return over;
}

// The first frame of every transition at 1280 x 720, blended as the player's
// view draws: a fresh renderer unprepared, and one prepared ahead (the
// preparing timed apart: it happens while the slide before is on screen);
// both followed by a second frame. Reference: the plain mix's first frame
// on a fresh program, in the same run. The two renderers run in turns.
int firstFrameReport(QOpenGLExtraFunctions *f, const QStringList &names, const QByteArray &version)
{
    const QSize size(1280, 720);
    const QImage a = picture(size.width(), size.height(), 0), b = picture(size.width(), size.height(), 1);
    Target target;
    target.make(f, size);
    std::printf("first frame of each transition at 1280x720 on a fresh renderer, load %.2f\n", bench::loadAverage());
    std::printf("%-24s %11s %11s %10s %7s %10s %10s %11s\n", "transition", "unprepared", "prepared", "prepare", "slices",
                "longest", "2nd frame", "mix first*");
    std::vector<double> plain, ready, prep, mixFirst, second, longestSlices;
    constexpr int kSliceMs = 8; // the view's slice
    double longest = 0;
    int slices = 0;
    double *longestSlice = &longest;
    int *sliceCount = &slices;
    auto firstFrame = [&](const QString &name, bool prepare, double *prepareMs, double *secondMs) {
        int *slices = sliceCount;
        slideshow::TransitionRenderer r;
        r.initialize();
        r.setPictures(a, b);
        f->glFinish();
        QElapsedTimer t;
        if (prepare) {
            // In slices, as the slide show's view prepares: one per turn of
            // its event loop.
            *prepareMs = 0;
            *longestSlice = 0;
            *slices = 0;
            for (bool done = false; !done;) {
                t.start();
                done = r.prepareSome(name, size, true, true, kSliceMs);
                f->glFinish();
                const double ms = double(t.nsecsElapsed()) / 1e6;
                *prepareMs += ms;
                *longestSlice = std::max(*longestSlice, ms);
                ++*slices;
            }
        }
        r.setTransition(name);
        r.setParameters(paramsFor(name, size.width(), size.height()));
        f->glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        f->glEnable(GL_BLEND);
        f->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        double ms = 0;
        for (double p : {100.0 / 90, 200.0 / 90}) {
            t.start();
            r.setProgress(p);
            r.render(QRect(QPoint(0, 0), size), size);
            f->glFinish();
            (ms == 0 ? ms : *secondMs) = double(t.nsecsElapsed()) / 1e6;
        }
        f->glDisable(GL_BLEND);
        return ms;
    };
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        double prepareMs = 0, second1 = 0, second2 = 0;
        double unprepared = 0, prepared = 0;
        if (i % 2 == 0) {
            unprepared = firstFrame(name, false, &prepareMs, &second1);
            prepared = firstFrame(name, true, &prepareMs, &second2);
        } else {
            prepared = firstFrame(name, true, &prepareMs, &second2);
            unprepared = firstFrame(name, false, &prepareMs, &second1);
        }
        PlainMix mix;
        QElapsedTimer t;
        t.start();
        mix.make(f, a, b, version);
        f->glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        f->glViewport(0, 0, size.width(), size.height());
        mix.draw(f, 0.01f);
        f->glFinish();
        const double mixMs = double(t.nsecsElapsed()) / 1e6;
        f->glDeleteTextures(1, &mix.texA);
        f->glDeleteTextures(1, &mix.texB);
        f->glDeleteVertexArrays(1, &mix.vao);
        plain.push_back(unprepared);
        ready.push_back(prepared);
        prep.push_back(prepareMs);
        mixFirst.push_back(mixMs);
        second.push_back(second2);
        longestSlices.push_back(longest);
        std::printf("%-24s %9.1fms %9.1fms %8.1fms %7d %8.1fms %8.1fms %9.1fms\n", qPrintable(name), unprepared, prepared,
                    prepareMs, slices, longest, second2, mixMs);
        std::fflush(stdout);
    }
    std::printf("* reference (a floor of our own, no outside tool draws this): a plain two-texture mix compiled and drawn "
                "once (its upload included)\n");
    std::printf("preparing in slices of %d ms (one per turn of the view's event loop): longest slice median %.1f ms, "
                "worst %.1f ms\n",
                kSliceMs, median(longestSlices), largest(longestSlices));
    std::printf("first frame unprepared: median %.1f ms, worst %.1f ms; prepared: median %.1f ms, worst %.1f ms "
                "(%.1f / %.1f fps; target >= 30); second frame worst %.1f ms; preparing: median %.1f ms, worst %.1f ms; "
                "the mix's first: median %.1f ms\n",
                median(plain), largest(plain), median(ready), largest(ready), 1000.0 / median(ready),
                1000.0 / largest(ready), largest(second), median(prep), largest(prep), median(mixFirst));
    target.free();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString mode = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const bool cpuOnly = mode == QLatin1String("cpu"), glOnly = mode == QLatin1String("gl");
    const bool firstOnly = mode == QLatin1String("first");
    if (firstOnly)
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    if (!cpuOnly && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("ORVANE_BENCH_XVFB") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // No display: the same program under Xvfb, where Mesa draws.
        setenv("ORVANE_BENCH_XVFB", "1", 1);
        std::vector<char *> args{const_cast<char *>("xvfb-run"), const_cast<char *>("-a"), const_cast<char *>("-s"),
                                 const_cast<char *>("-screen 0 1280x900x24"), argv[0]};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::fprintf(stderr, "xvfb-run is missing: no display to draw on\n");
        return 0;
    }
    if (cpuOnly)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(4, std::atoi(argv[1])) : 40;
    // Every CPU frame counts towards the worst: as many as a 3 s transition
    // has at the player's pace would take long, 24 cover its shape.
    const int cpuFrames = std::max(8, std::min(frames, 24));

    QStringList names = filters::filtersInCategory(QStringLiteral("Transition"));
    if (argc > 2 && qstrlen(argv[2]) > 0 && qstrcmp(argv[2], "all") != 0) {
        const QStringList only = QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','));
        names.erase(std::remove_if(names.begin(), names.end(), [&](const QString &n) { return !only.contains(n); }), names.end());
        if (names.isEmpty()) {
            std::printf("no such transition\n");
            return 1;
        }
    }
    QMap<QString, double> cpuMedian;
    if (!glOnly && !firstOnly)
        cpuReport(names, cpuFrames, cpuOnly ? 3 : 2, cpuMedian);
    if (cpuOnly)
        return 0;

    QOpenGLContext ctx;
    QOffscreenSurface surface;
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
    std::printf("GL_RENDERER: %s\nGL_VERSION: %s\ncores: %d, frames per transition: %d, load %.2f\n\n",
                reinterpret_cast<const char *>(f->glGetString(GL_RENDERER)),
                reinterpret_cast<const char *>(f->glGetString(GL_VERSION)), QThread::idealThreadCount(), frames,
                bench::loadAverage());
    const QByteArray version = ctx.isOpenGLES() ? QByteArray("#version 300 es\nprecision highp float;\n")
                                                : QByteArray("#version 330\n");
    if (firstOnly)
        return firstFrameReport(f, names, version);

    struct Row {
        QString name;
        double gpuMed = 0, gpuWorst = 0, ratio = 0, cpuMed = 0, smallMed = 0, smallWorst = 0;
    };
    std::vector<Row> rows(size_t(names.size()));
    double mixFps = 0, mixWorstFps = 0, mixSmallFps = 0;

    for (QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
        const bool full = size.width() == 1920;
        const QImage a = picture(size.width(), size.height(), 0), b = picture(size.width(), size.height(), 1);
        Target target;
        target.make(f, size);
        PlainMix mix;
        if (!mix.make(f, a, b, version)) {
            std::printf("the plain mix shader does not compile\n");
            return 1;
        }
        slideshow::TransitionRenderer r;
        if (!r.initialize()) {
            std::printf("renderer: %s\n", qPrintable(r.errorString()));
            return 1;
        }
        r.setPictures(a, b);
        const QRect vp(QPoint(0, 0), size);
        std::vector<double> mixMs;
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString &name = names[int(i)];
            r.setTransition(name);
            r.setParameters(paramsFor(name, size.width(), size.height()));
            std::vector<double> ms, refMs;
            timeFrames(
                f, frames,
                [&](double p) {
                    r.setProgress(p);
                    r.render(vp, size);
                },
                [&](double p) { mix.draw(f, float(p / 100.0)); }, ms, refMs);
            mixMs.insert(mixMs.end(), refMs.begin(), refMs.end());
            Row &row = rows[i];
            row.name = name;
            if (full) {
                row.cpuMed = cpuMedian.value(name);
                row.gpuMed = 1000.0 / median(ms);
                row.gpuWorst = 1000.0 / largest(ms);
                row.ratio = median(refMs) / median(ms);
            } else {
                row.smallMed = 1000.0 / median(ms);
                row.smallWorst = 1000.0 / largest(ms);
            }
        }
        if (full) {
            mixFps = 1000.0 / median(mixMs);
            mixWorstFps = 1000.0 / largest(mixMs);
        } else {
            mixSmallFps = 1000.0 / median(mixMs);
        }
        f->glDeleteTextures(1, &mix.texA);
        f->glDeleteTextures(1, &mix.texB);
        f->glDeleteVertexArrays(1, &mix.vao);
        target.free();
    }

    std::printf("plain two-texture mix: 1920x1080 %.1f fps (worst frame %.1f), 1280x720 %.1f fps\n\n", mixFps, mixWorstFps,
                mixSmallFps);
    std::printf("%-24s %9s %9s %8s %10s %8s %9s %9s\n", "transition", "1080 fps", "worst", "x mix*", "CPU ms", "GPU/CPU",
                "720 fps", "worst");
    std::vector<double> ratios, small, smallWorst, gains;
    int belowMix = 0, below30 = 0, framesBelow30 = 0;
    for (const Row &row : rows) {
        const double ratio = row.ratio;
        const double gain = row.cpuMed * row.gpuMed / 1000.0;
        ratios.push_back(ratio);
        small.push_back(row.smallMed);
        smallWorst.push_back(row.smallWorst);
        if (row.cpuMed > 0)
            gains.push_back(gain);
        belowMix += ratio < 0.6;
        below30 += row.smallMed < 30;
        framesBelow30 += row.smallWorst < 30;
        std::printf("%-24s %9.1f %9.1f %8.2f %10.1f %8.1f %9.1f %9.1f\n", qPrintable(row.name), row.gpuMed, row.gpuWorst, ratio,
                    row.cpuMed, gain, row.smallMed, row.smallWorst);
    }
    std::printf("\n* frames per second against the plain mix's frames drawn in between (same load)\n");
    std::printf("ratio to the plain mix at 1920x1080: median %.2f, worst %.2f (target >= 0.6; %d below)\n", median(ratios),
                smallest(ratios), belowMix);
    std::printf("fps at 1280x720: median %.1f, worst %.1f (target >= 30; %d below)\n", median(small),
                smallest(small), below30);
    std::printf("worst single frame at 1280x720 (after the first): median over transitions %.1f fps, worst %.1f "
                "(target >= 30; %d transitions below; the plain mix's own worst frame: %.1f fps at 1920x1080)\n",
                median(smallWorst), smallest(smallWorst), framesBelow30, mixWorstFps);
    if (!gains.empty())
        std::printf("GPU over CPU kernel at 1920x1080: median %.1fx, worst %.1fx\n", median(gains), smallest(gains));
    ctx.doneCurrent();
    return 0;
}
