// The OpenGL transition renderer: both pictures as RGBA8 textures, each
// transition a fragment shader (TransitionShaders.cpp) fed with the constants
// its CPU kernel works out per frame, here worked out the same way in double
// precision; transitions that need neighbourhoods (blur, pixelate) or a
// smooth map (swirls, crumples, water) first draw into float scratch
// textures.
#include "engines/render/TransitionRenderer.h"

#include <QGuiApplication>

#include "engines/filters/FilterEngine.h"
#include "engines/filters/Internal.h"
#include "engines/render/TransitionShaders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QSet>
#include <QThread>
#include <QVector2D>

#include <array>
#include <cmath>
#include <vector>

namespace orvane::slideshow {

namespace {

namespace fd = orvane::filters::detail;

constexpr int kMaxKernel = 64;
// Blur levels: from kShrinkFrom pixels the blur runs on a picture shrunk by
// the largest k of 2, 4, 8, 16 that leaves a blur of at least kShrunkSigma
// pixels on it. Each tap of a full-size pass costs as much as k^2 taps of a
// shrunk one on a software renderer. Below 1.6 pixels the shrunk blur's
// shape strays visibly from the CPU's boxes (a mean 4 levels off at 1.1).
constexpr double kShrinkFrom = 1.6, kShrunkSigma = 1.0;

// Uniform locations of one program.
struct Program {
    std::unique_ptr<QOpenGLShaderProgram> prog;
    int vSize = -1, flip = -1, size = -1, invSize = -1, auxSize = -1, p = -1, w = -1, a = -1, i = -1, k = -1;
};

// One pass into a scratch texture before the viewport pass.
struct Pass {
    int program = 0;        // index into the transition's pre-pass programs
    int target = 0;         // scratch texture written
    int aux = -1;           // scratch texture read as uAux
    QSize size;
    std::array<int, 4> ints{};
    GLenum format = GL_RGBA32F; // of the target
    // When set, the target is made this large and the pass draws into its
    // corner: a pass whose size changes every frame (whose shaders read
    // whole texels, never through uAuxSize) then reuses one texture instead
    // of allocating a new one per frame.
    QSize capacity;
};

// What one frame of a transition needs: constants and passes.
struct Plan {
    std::array<float, 32> a{};
    std::array<int, 4> ints{};
    float w = 0, p = 0;
    std::vector<float> kernel; // blur weights (odd count)
    std::vector<Pass> passes;
    int aux = -1;              // scratch the viewport pass reads
};

struct Scratch {
    GLuint tex = 0, fbo = 0;
    QSize size;
    GLenum format = 0;
    int slot = 0;
    quint64 lastUse = 0;
};

// Scratch textures kept for reuse: a transition's passes change size and
// format with the progress (blur levels, block counts), and allocating a
// large texture costs more than drawing into it.
constexpr size_t kScratchKept = 12;

float weight(double t) { return float(fd::weight256(t)) / 256.f; }

// Radii of three boxes whose cascade has (nearly) the variance sigma^2, as
// the CPU blur chooses them.
std::vector<int> gaussBoxes(double sigma)
{
    const int n = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int wl = int(std::floor(ideal));
    if (wl % 2 == 0)
        --wl;
    const int wu = wl + 2;
    const double mIdeal = (12.0 * sigma * sigma - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4.0);
    const int m = int(std::lround(mIdeal));
    std::vector<int> radii;
    for (int i = 0; i < n; ++i) {
        const int r = std::min(((i < m ? wl : wu) - 1) / 2, 74);
        if (r > 0)
            radii.push_back(r);
    }
    return radii;
}

// The colour matrix of a saturation change in 1/4096, as the CPU applies it.
std::array<int, 9> saturationFixed(double s)
{
    const double lr = 0.299, lg = 0.587, lb = 0.114;
    const std::array<double, 9> m{lr * (1 - s) + s, lg * (1 - s),     lb * (1 - s),
                                  lr * (1 - s),     lg * (1 - s) + s, lb * (1 - s),
                                  lr * (1 - s),     lg * (1 - s),     lb * (1 - s) + s};
    std::array<int, 9> f{};
    for (size_t i = 0; i < 9; ++i)
        f[i] = int(std::lround(m[i] * 4096.0));
    return f;
}

double paramF(const filters::TFilterRec &rec, const char *name)
{
    const int i = rec.indexOf(QLatin1String(name));
    return i < 0 ? 0.0 : rec.Values[i].Value.Float;
}

QPointF paramP(const filters::TFilterRec &rec, const char *name)
{
    const int i = rec.indexOf(QLatin1String(name));
    return i < 0 ? QPointF() : rec.Values[i].Value.Point;
}

void set4(Plan &pl, int slot, double x, double y = 0, double z = 0, double w = 0)
{
    pl.a[size_t(slot * 4)] = float(x);
    pl.a[size_t(slot * 4 + 1)] = float(y);
    pl.a[size_t(slot * 4 + 2)] = float(z);
    pl.a[size_t(slot * 4 + 3)] = float(w);
}

// The warp grid of the CPU kernels: a point every 4 pixels, one beyond the picture.
QSize gridSize(int w, int h) { return QSize((w - 1) / 4 + 2, (h - 1) / 4 + 2); }

// The constants and passes of a transition at progress p in (0, 1), for a
// picture of w x h; mirrors the CPU kernels.
Plan planFor(const QString &name, const filters::TFilterRec &rec, int w, int h, double p)
{
    Plan pl;
    pl.p = float(p);
    pl.w = weight(p);
    const double kPi = fd::kPi;
    const int mn = std::min(w, h);
    auto seed = [&] { return int(fd::seedOf(paramF(rec, "RandomSeed"))); };
    // Maps need float precision (positions to a fraction of a pixel); two
    // channels unless a noise value comes along.
    auto gridPass = [&](GLenum format = GL_RG32F) {
        pl.passes.push_back({0, 0, -1, gridSize(w, h), pl.ints, format});
        pl.aux = 0;
    };
    if (name == QLatin1String("DissolveTransition") || name == QLatin1String("BloodTransition") ||
        name == QLatin1String("DropTransition") || name == QLatin1String("WiggleTransition"))
        pl.ints[0] = seed();

    if (name == QLatin1String("BlindTransition")) {
        const double n = std::max(1.0, paramF(rec, "NumberOfBlinds"));
        const double bh = h / n;
        set4(pl, 0, bh, p * bh);
    } else if (name == QLatin1String("BloodTransition")) {
        set4(pl, 0, std::max(1, h));
    } else if (name == QLatin1String("BrightTransition")) {
        pl.ints[1] = p < 0.5 ? 0 : 1;
        pl.w = weight(p < 0.5 ? 2 * p : 2 * (1 - p));
    } else if (name == QLatin1String("CircleTransition")) {
        const QPointF c = paramP(rec, "Center");
        const double cover = std::max({std::hypot(c.x(), c.y()), std::hypot(w - c.x(), c.y()), std::hypot(c.x(), h - c.y()),
                                       std::hypot(w - c.x(), h - c.y())});
        const double fz = std::clamp(paramF(rec, "FuzzyAmount"), 0.0, 1.0) * cover * 0.5;
        const double r = p * std::max(1.0, paramF(rec, "CircleSize")) * (cover + fz);
        set4(pl, 0, c.x(), c.y(), r, fz);
    } else if (name == QLatin1String("ShapeTransition")) {
        const QPointF c = paramP(rec, "Center");
        const double cover = std::max(std::fabs(c.x()), std::fabs(w - c.x())) + std::max(std::fabs(c.y()), std::fabs(h - c.y()));
        const double fz = std::clamp(paramF(rec, "FuzzyAmount"), 0.0, 1.0) * cover * 0.5;
        set4(pl, 0, c.x(), c.y(), p * (cover + fz), fz);
    } else if (name == QLatin1String("LineTransition")) {
        QPointF dir = paramP(rec, "Normal") - paramP(rec, "Origin");
        double len = std::hypot(dir.x(), dir.y());
        if (len < 1e-9) {
            dir = QPointF(1, 0);
            len = 1;
        }
        const double tilt = std::clamp(paramF(rec, "Offset"), -1.0, 1.0) * kPi / 4;
        const double ux0 = dir.x() / len, uy0 = dir.y() / len;
        const double ux = ux0 * std::cos(tilt) - uy0 * std::sin(tilt), uy = ux0 * std::sin(tilt) + uy0 * std::cos(tilt);
        double smin = 1e300, smax = -1e300;
        for (QPointF q : {QPointF(0, 0), QPointF(w, 0), QPointF(0, h), QPointF(w, h)}) {
            const double s = q.x() * ux + q.y() * uy;
            smin = std::min(smin, s);
            smax = std::max(smax, s);
        }
        const double fz = std::clamp(paramF(rec, "FuzzyAmount"), 0.0, 1.0) * (smax - smin) * 0.5;
        set4(pl, 0, ux, uy, smin + p * (smax - smin + fz), fz);
    } else if (name == QLatin1String("SlideTransition")) {
        const QPointF v = paramP(rec, "SlideAmount");
        double ex = v.x(), ey = v.y();
        const double k = std::max(std::fabs(ex) / std::max(1, w), std::fabs(ey) / std::max(1, h));
        if (k < 1e-12) {
            ex = w;
            ey = 0;
        } else {
            ex /= k;
            ey /= k;
        }
        const int ix = int(std::lround(ex * p)), iy = int(std::lround(ey * p));
        pl.ints = {ix, iy, ix - int(std::lround(ex)), iy - int(std::lround(ey))};
    } else if (name == QLatin1String("DropTransition")) {
        const float pf = float(p);
        set4(pl, 0, pf * pf * float(h));
    } else if (name == QLatin1String("MagnifyTransition")) {
        const QPointF c = paramP(rec, "Center");
        set4(pl, 0, c.x(), c.y(), 1.f + 3.f * float(p), 1.f + 3.f * float(1.0 - p));
    } else if (name == QLatin1String("RippleTransition")) {
        const QPointF c = paramP(rec, "Center");
        const float amp = float(paramF(rec, "Strength") * std::sin(kPi * p)) * float(mn) * 0.04f;
        const float k = 2.f * float(kPi) * float(paramF(rec, "Frequency")) / 100.f;
        set4(pl, 0, c.x(), c.y(), amp, k);
        set4(pl, 1, float(p) * 12.f);
    } else if (name == QLatin1String("SaturateTransition")) {
        const auto a = saturationFixed(1.0 + 4.0 * std::min(1.0, 2 * p));
        const auto b = saturationFixed(1.0 + 4.0 * std::min(1.0, 2 * (1 - p)));
        for (int r = 0; r < 3; ++r) {
            set4(pl, r, a[size_t(3 * r)], a[size_t(3 * r + 1)], a[size_t(3 * r + 2)]);
            set4(pl, 3 + r, b[size_t(3 * r)], b[size_t(3 * r + 1)], b[size_t(3 * r + 2)]);
        }
        pl.ints[0] = int(fd::weight256(fd::smoothstep(0.3, 0.7, p)));
    } else if (name == QLatin1String("SwipeTransition")) {
        const QPointF corner = paramP(rec, "CornerPoint");
        QPointF dir = paramP(rec, "MousePoint") - corner;
        double len = std::hypot(dir.x(), dir.y());
        if (len < 1e-9) {
            dir = QPointF(-1, -1);
            len = std::sqrt(2.0);
        }
        const double ux = dir.x() / len, uy = dir.y() / len;
        double smin = 1e300, smax = -1e300;
        for (QPointF q : {QPointF(0, 0), QPointF(w, 0), QPointF(0, h), QPointF(w, h)}) {
            const double s = (q.x() - corner.x()) * ux + (q.y() - corner.y()) * uy;
            smin = std::min(smin, s);
            smax = std::max(smax, s);
        }
        const double m = smin + p * (smax - smin);
        const float deep = float(std::clamp(paramF(rec, "Deep"), 0.0, 1.0));
        const float shadowLen = float(std::max(4.0, (smax - smin) * 0.06));
        const float fm = float(m), flapEnd = 2.f * fm - float(smin);
        // Sizes of the CPU's tables of the shadow weights (every 1/16 pixel
        // up to where the weight reaches 256).
        auto tableSize = [shadowLen](float depth) {
            const float reach = depth * 512.f > 1.f ? shadowLen * std::log(depth * 512.f) + 1.f : 0.f;
            return float(size_t(std::min(reach * 16.f, 1e6f)) + 1);
        };
        set4(pl, 0, corner.x(), corner.y(), ux, uy);
        set4(pl, 1, fm, flapEnd, deep * 0.6f, deep * 0.35f);
        set4(pl, 2, shadowLen, tableSize(deep * 0.6f), tableSize(deep * 0.35f));
    } else if (name == QLatin1String("WaveTransition")) {
        const float amp = float(paramF(rec, "Strength") * std::sin(kPi * p)) * float(h) * 0.1f;
        set4(pl, 0, amp, float(paramF(rec, "Offset")), float(std::max(1, h)), float(std::max(1, w)));
        set4(pl, 1, 1.f / 0.05f);
    } else if (name == QLatin1String("WiggleTransition")) {
        const float amp = float(std::sin(kPi * p)) * float(mn) * 0.05f;
        const float cell = std::max(8.f, float(mn) / 6.f);
        set4(pl, 0, amp, cell, float(p) * 10.f);
    } else if (name == QLatin1String("SwirlTransition") || name == QLatin1String("BandedSwirlTransition")) {
        const bool banded = name == QLatin1String("BandedSwirlTransition");
        const QPointF c = paramP(rec, "Center");
        const float R = 0.5f * std::hypot(float(w), float(h));
        const float s = float(paramF(rec, "Strength") * std::sin(kPi * p)) * (banded ? 0.15f : 1.f);
        set4(pl, 0, c.x(), c.y(), R, s);
        set4(pl, 1, float(paramF(rec, "Frequency")));
        gridPass();
    } else if (name == QLatin1String("CrumpleTransition") || name == QLatin1String("RotateCrumpleTransition")) {
        const float amp = float(paramF(rec, "Strength") * std::sin(kPi * p)) * float(mn) * 0.15f;
        set4(pl, 0, amp, std::max(8.f, float(mn) / 8.f));
        pl.ints[0] = seed();
        if (name == QLatin1String("RotateCrumpleTransition")) {
            const float th = float(p * kPi / 2), thT = float((p - 1.0) * kPi / 2);
            set4(pl, 1, float(w) / 2.f, float(h) / 2.f, std::cos(th), std::sin(th));
            set4(pl, 2, std::cos(thT), std::sin(thT));
        }
        gridPass();
    } else if (name == QLatin1String("WaterTransition")) {
        const float cell = std::max(8.f, float(mn) / 10.f);
        const float amp = float(paramF(rec, "Strength") * std::sin(kPi * p)) * cell * 0.5f;
        set4(pl, 0, amp, cell, float(p) * 6.f);
        set4(pl, 1, float(std::max(1, h)), float(p) * 1.2f - 0.1f, 1.f / 0.1f);
        pl.ints[0] = seed();
        gridPass(GL_RGBA32F);
    } else if (name == QLatin1String("PixelateTransition")) {
        const double block = 1.0 + mn / 10.0 * std::sin(kPi * p);
        const int count = std::clamp(int(std::lround(w / block)), 1, std::max(1, w));
        const double bs = double(w) / count;
        const int rows = std::max(1, int(std::ceil(h / bs)));
        set4(pl, 0, bs, count, rows);
        pl.ints[0] = int(fd::weight256(p));
        pl.passes.push_back({0, 0, -1, QSize(count, h), pl.ints, GL_RGBA32F, QSize(w, h)});
        pl.passes.push_back({1, 1, 0, QSize(count, rows), pl.ints, GL_RGBA32F, QSize(w, h)});
        pl.aux = 1;
    } else if (name == QLatin1String("BlurTransition")) {
        const double sigma = std::min(50.0, paramF(rec, "Strength") * mn / 20.0 * std::sin(kPi * p));
        // Large blurs run on a picture shrunk by k (block means), then drawn
        // enlarged: the shrinking and the bilinear enlarging add a variance
        // of (3k^2 - 1) / 12 pixels^2, taken off the blur's.
        // Small ones run at full size with the CPU's own kernel and 8-bit
        // steps.
        int k = 1;
        if (sigma >= kShrinkFrom) {
            k = 2;
            for (int c : {16, 8, 4}) {
                if (sigma / c >= kShrunkSigma) {
                    k = c;
                    break;
                }
            }
        }
        if (k == 1) {
            if (!(sigma > 0)) {
                pl.kernel = {1.f};
            } else if (sigma * sigma < 2.0 / 3.0) {
                // As the CPU: the picture mixed with its 3 x 3 box mean, here
                // per axis.
                const float a = float(sigma * sigma / (2.0 / 3.0));
                pl.kernel = {a / 3.f, 1.f - 2.f * a / 3.f, a / 3.f};
            } else {
                // The CPU's three boxes folded into one kernel.
                std::vector<double> kern{1.0};
                for (int r : gaussBoxes(sigma)) {
                    std::vector<double> next(kern.size() + size_t(2 * r), 0.0);
                    for (size_t i = 0; i < kern.size(); ++i)
                        for (int j = 0; j <= 2 * r; ++j)
                            next[i + size_t(j)] += kern[i] / (2 * r + 1);
                    kern.swap(next);
                }
                for (double v : kern)
                    pl.kernel.push_back(float(v));
            }
        } else {
            const double var = sigma * sigma / (k * k) - (3.0 * k * k - 1) / (12.0 * k * k);
            const double s = std::sqrt(std::max(var, 0.25));
            const int r = std::min(kMaxKernel / 2 - 1, int(std::ceil(3 * s)));
            double sum = 0;
            std::vector<double> kern;
            for (int i = -r; i <= r; ++i) {
                kern.push_back(std::exp(-i * i / (2 * s * s)));
                sum += kern.back();
            }
            for (double v : kern)
                pl.kernel.push_back(float(v / sum));
        }
        if (int(pl.kernel.size()) > kMaxKernel - 1) {
            // Never with the sizes above; a sane fallback all the same.
            pl.kernel = {1.f};
        }
        const int r = int(pl.kernel.size() / 2);
        const QSize small((w + k - 1) / k, (h + k - 1) / k);
        const int wgt = int(fd::weight256(p));
        const GLenum format = k == 1 ? GL_RGBA8 : GL_RGBA32F;
        pl.ints = {k, wgt, r, 0};
        pl.passes.push_back({0, 0, -1, small, {k, wgt, r, 0}, format});
        if (r > 0) {
            pl.passes.push_back({1, 1, 0, small, {k, wgt, r, 0}, format});
            pl.passes.push_back({1, 0, 1, small, {k, wgt, r, 1}, format});
        }
        pl.aux = 0;
    }
    return pl;
}

// An OpenGL context of its own for offscreen frames, made once on the GUI
// thread and kept (freed when the application quits).
struct OffscreenGL {
    QOffscreenSurface *surface = nullptr;
    QOpenGLContext *context = nullptr;
    TransitionRenderer *renderer = nullptr;
    bool tried = false, ok = false;
    QString error;

    bool ensure()
    {
        if (tried)
            return ok;
        tried = true;
        if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
            error = QCoreApplication::translate("TransitionRenderer", "offscreen OpenGL needs the application's thread");
            tried = false;
            return false;
        }
        context = new QOpenGLContext;
        if (!context->create()) {
            error = QCoreApplication::translate("TransitionRenderer", "no OpenGL context could be created");
            return false;
        }
        surface = new QOffscreenSurface;
        surface->setFormat(context->format());
        surface->create();
        if (!surface->isValid() || !context->makeCurrent(surface)) {
            error = QCoreApplication::translate("TransitionRenderer", "no offscreen OpenGL surface could be made current");
            return false;
        }
        renderer = new TransitionRenderer;
        ok = renderer->initialize();
        if (!ok)
            error = renderer->errorString();
        context->doneCurrent();
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] { release(); });
        return ok;
    }
    void release()
    {
        if (context && surface && context->makeCurrent(surface)) {
            delete renderer;
            context->doneCurrent();
        }
        renderer = nullptr;
        delete context;
        context = nullptr;
        delete surface;
        surface = nullptr;
        ok = false;
    }
};

OffscreenGL &offscreenGL()
{
    // Kept past the end of main on purpose when the application never quits
    // through its event loop: destroying a context after the platform is
    // gone is worse than leaving it to the process's end.
    static OffscreenGL *gl = new OffscreenGL;
    return *gl;
}

} // namespace

struct TransitionRenderer::Impl : QOpenGLExtraFunctions {
    bool initialized = false;
    QString error, rendererName, versionLine;
    GLuint vao = 0;
    GLuint texFrom = 0, texTo = 0, texBack = 0;
    QImage back;            // Swipe's page back as given
    bool backUploaded = false;
    QSize backSize;         // the size it was uploaded at
    QSize size;
    std::vector<std::unique_ptr<Scratch>> pool;
    std::array<Scratch *, 2> scratch{}; // the textures of the current plan's slots
    quint64 uses = 0;
    std::array<Program, 2> copy, frames; // [exact]
    // Programs per exact flag and transition name: [0] the viewport pass,
    // then the pre-passes.
    QHash<QString, std::vector<std::shared_ptr<Program>>> programs;
    QString filter;
    const shaders::Source *source = nullptr;
    filters::TFilterRec rec;
    double progress = 0;
    bool prepared = false; // the pre-passes are drawn for the current state
    // The transitions, picture sizes and program kinds prime() ran for (the
    // driver keeps the shader variants of a program it drew once).
    QSet<QString> primed;
    // Primings begun in slices and not finished: where each goes on.
    struct Priming {
        int step = 1;        // the progress step (in %) whose passes are next
        QSet<QString> drawn; // program and format pairs drawn so far
    };
    QHash<QString, Priming> priming;
    TransitionRenderer::SetupCounts counts;
    GLuint primeTex = 0, primeFbo = 0; // a 1 x 1 target for priming
    Plan plan;
    QColor innerColour, outerColour;
    int innerSize = 0, outerSize = 0;

    // exact: the program draws one fragment per picture pixel (whole-pixel
    // reads, no resampling); else the picture is scaled into the viewport.
    std::unique_ptr<QOpenGLShaderProgram> compile(const char *fragment, bool exact, QString *log)
    {
        auto p = std::make_unique<QOpenGLShaderProgram>();
        const QByteArray v = versionLine.toLatin1() + shaders::kVertex;
        const QByteArray f = versionLine.toLatin1() + (exact ? "#define EXACT true\n" : "#define EXACT false\n") +
                             shaders::kFragmentPrelude + fragment;
        if (!p->addShaderFromSourceCode(QOpenGLShader::Vertex, v) || !p->addShaderFromSourceCode(QOpenGLShader::Fragment, f) ||
            !p->link()) {
            if (log)
                *log = p->log();
            return nullptr;
        }
        ++counts.programsLinked;
        return p;
    }

    bool load(Program &pr, const char *fragment, bool exact, QString *log)
    {
        pr.prog = compile(fragment, exact, log);
        if (!pr.prog)
            return false;
        QOpenGLShaderProgram *p = pr.prog.get();
        pr.vSize = p->uniformLocation("uVSize");
        pr.flip = p->uniformLocation("uFlip");
        pr.size = p->uniformLocation("uSize");
        pr.invSize = p->uniformLocation("uInvSize");
        pr.auxSize = p->uniformLocation("uAuxSize");
        pr.p = p->uniformLocation("uP");
        pr.w = p->uniformLocation("uW");
        pr.a = p->uniformLocation("uA");
        pr.i = p->uniformLocation("uI");
        pr.k = p->uniformLocation("uK");
        p->bind();
        p->setUniformValue("uFrom", 0);
        p->setUniformValue("uTo", 1);
        p->setUniformValue("uAux", 2);
        p->release();
        return true;
    }

    // The programs of the current transition, compiled on first use; empty
    // when one does not compile (then the transition is drawn as a cut).
    std::vector<std::shared_ptr<Program>> *programsFor(bool exact)
    {
        if (!source)
            return nullptr;
        const QString key = (exact ? QLatin1Char('1') : QLatin1Char('0')) + filter;
        auto it = programs.find(key);
        if (it == programs.end()) {
            std::vector<std::shared_ptr<Program>> list;
            QString log;
            bool ok = true;
            std::string main = std::string(source->main) + "\nvoid main() { fragColor = transition(); }\n";
            auto pr = std::make_shared<Program>();
            ok = load(*pr, main.c_str(), exact, &log);
            list.push_back(pr);
            for (const char *pre : source->pre) {
                if (!ok || !pre)
                    break;
                auto pp = std::make_shared<Program>();
                ok = load(*pp, pre, false, &log);
                list.push_back(pp);
            }
            if (!ok) {
                error = QCoreApplication::translate("TransitionRenderer", "the shader of %1 does not compile: %2").arg(filter, log);
                qWarning("%s", qPrintable(error));
                list.clear();
            }
            it = programs.insert(key, list);
        }
        return it->empty() ? nullptr : &*it;
    }

    void setCommon(const Program &pr, const QSizeF &vSize, bool flip, const Plan *pl, const std::array<int, 4> &ints,
                   const QSize &auxSize)
    {
        QOpenGLShaderProgram *p = pr.prog.get();
        p->setUniformValue(pr.vSize, QVector2D(float(vSize.width()), float(vSize.height())));
        p->setUniformValue(pr.flip, flip ? 1 : 0);
        p->setUniformValue(pr.size, QVector2D(float(size.width()), float(size.height())));
        p->setUniformValue(pr.invSize, QVector2D(1.f / float(size.width()), 1.f / float(size.height())));
        p->setUniformValue(pr.auxSize, QVector2D(float(auxSize.width()), float(auxSize.height())));
        if (pr.i >= 0)
            glUniform4i(pr.i, ints[0], ints[1], ints[2], ints[3]);
        if (pl) {
            p->setUniformValue(pr.p, pl->p);
            p->setUniformValue(pr.w, pl->w);
            if (pr.a >= 0)
                glUniform4fv(pr.a, 8, pl->a.data());
            if (pr.k >= 0 && !pl->kernel.empty())
                glUniform1fv(pr.k, GLsizei(pl->kernel.size()), pl->kernel.data());
        }
    }

    void ensureScratch(int index, const QSize &needed, const QSize &capacity, GLenum format)
    {
        ++uses;
        const bool grows = capacity.isValid() && capacity.width() >= needed.width() && capacity.height() >= needed.height();
        const QSize s = grows ? capacity : needed;
        for (auto &p : pool) {
            const bool fits = grows ? p->size.width() >= needed.width() && p->size.height() >= needed.height()
                                    : p->size == s;
            if (p->slot == index && fits && p->format == format) {
                p->lastUse = uses;
                scratch[size_t(index)] = p.get();
                return;
            }
        }
        if (pool.size() >= kScratchKept) {
            // The least recently used one that the current plan does not hold.
            auto victim = pool.end();
            for (auto it = pool.begin(); it != pool.end(); ++it) {
                if ((*it).get() != scratch[0] && (*it).get() != scratch[1] &&
                    (victim == pool.end() || (*it)->lastUse < (*victim)->lastUse))
                    victim = it;
            }
            if (victim != pool.end()) {
                glDeleteTextures(1, &(*victim)->tex);
                glDeleteFramebuffers(1, &(*victim)->fbo);
                pool.erase(victim);
            }
        }
        ++counts.texturesMade;
        pool.push_back(std::make_unique<Scratch>());
        Scratch &sc = *pool.back();
        sc.slot = index;
        sc.lastUse = uses;
        scratch[size_t(index)] = &sc;
        glGenTextures(1, &sc.tex);
        glGenFramebuffers(1, &sc.fbo);
        glBindTexture(GL_TEXTURE_2D, sc.tex);
        const bool bytes = format == GL_RGBA8;
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), s.width(), s.height(), 0, format == GL_RG32F ? GL_RG : GL_RGBA,
                     bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, sc.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sc.tex, 0);
        sc.size = s;
        sc.format = format;
    }

    void bindPictures()
    {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texFrom);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, texTo);
    }

    void bindAux(int index)
    {
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, index >= 0 && scratch[size_t(index)] ? scratch[size_t(index)]->tex : 0);
        glActiveTexture(GL_TEXTURE0);
    }

    // Draws the pre-passes of the current plan into the scratch textures.
    void runPasses(const std::vector<std::shared_ptr<Program>> &progs)
    {
        for (const Pass &ps : plan.passes) {
            const Program &pr = *progs[size_t(ps.program + 1)];
            ensureScratch(ps.target, ps.size, ps.capacity, ps.format);
            glBindFramebuffer(GL_FRAMEBUFFER, scratch[size_t(ps.target)]->fbo);
            glViewport(0, 0, ps.size.width(), ps.size.height());
            bindPictures();
            bindAux(ps.aux);
            pr.prog->bind();
            setCommon(pr, QSizeF(ps.size), false, &plan, ps.ints,
                      ps.aux >= 0 ? scratch[size_t(ps.aux)]->size : QSize(1, 1));
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
    }

    // Before the first frame of a transition: every scratch texture its
    // passes need over the whole progress is made now, and every program is
    // drawn once (one pixel) with each texture format it meets, so that the
    // driver's shader compilation (llvmpipe compiles a variant per state on
    // its first draw) and the allocations do not land on later frames.
    static QString primeKey(const QString &filter, const QSize &size, bool exact)
    {
        return QStringLiteral("%1:%2x%3:%4").arg(filter).arg(size.width()).arg(size.height()).arg(exact ? 1 : 0);
    }

    // viewportBlend: the viewport pass is drawn with blending on (as the
    // caller's frames will be: the driver's variant depends on it).
    // With a clock and a budget (ms, >= 0), it stops after the draw that
    // spends the budget and goes on from there at the next call: true when
    // all is done. Each draw may compile a shader variant, the unit of work.
    bool prime(const std::vector<std::shared_ptr<Program>> &progs, bool exact, bool viewportBlend,
               const QElapsedTimer *clock = nullptr, qint64 budgetMs = -1)
    {
        const QString primeAt = primeKey(filter, size, exact);
        if (!priming.contains(primeAt))
            ++counts.primings;
        Priming &st = priming[primeAt];
        auto spent = [&] {
            if (!clock || budgetMs < 0 || clock->elapsed() < budgetMs)
                return false;
            // A pixel read waits for the draws: their cost stays in this slice.
            glBindFramebuffer(GL_FRAMEBUFFER, primeFbo);
            GLubyte px[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
            return true;
        };
        if (!primeFbo) {
            ++counts.texturesMade;
            glGenTextures(1, &primeTex);
            glBindTexture(GL_TEXTURE_2D, primeTex);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glGenFramebuffers(1, &primeFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, primeFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, primeTex, 0);
        }
        QSet<QString> &drawn = st.drawn;
        for (; st.step < 100; st.step += 2) {
            const Plan pl = planFor(filter, rec, size.width(), size.height(), st.step / 100.0);
            for (const Pass &ps : pl.passes) {
                ensureScratch(ps.target, ps.size, ps.capacity, ps.format);
                const QString key = QStringLiteral("p%1:%2:%3")
                                        .arg(ps.program)
                                        .arg(ps.format)
                                        .arg(ps.aux >= 0 && scratch[size_t(ps.aux)] ? scratch[size_t(ps.aux)]->format : 0);
                if (drawn.contains(key))
                    continue;
                drawn.insert(key);
                const Program &pr = *progs[size_t(ps.program + 1)];
                glBindFramebuffer(GL_FRAMEBUFFER, scratch[size_t(ps.target)]->fbo);
                glViewport(0, 0, 1, 1);
                bindPictures();
                bindAux(ps.aux);
                pr.prog->bind();
                setCommon(pr, QSizeF(ps.size), false, &pl, ps.ints, QSize(1, 1));
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
                if (spent())
                    return false; // this step again next time, its drawn passes skipped
            }
            // The viewport pass with each format of the scratch it reads.
            const GLenum auxFormat = pl.aux >= 0 && scratch[size_t(pl.aux)] ? scratch[size_t(pl.aux)]->format : 0;
            const QString key = QStringLiteral("v:%1").arg(auxFormat);
            if (drawn.contains(key))
                continue;
            drawn.insert(key);
            const Program &pr = *progs[0];
            glBindFramebuffer(GL_FRAMEBUFFER, primeFbo);
            glViewport(0, 0, 1, 1);
            bindPictures();
            bindAux(pl.aux);
            pr.prog->bind();
            setCommon(pr, QSizeF(size), true, &pl, pl.ints, QSize(1, 1));
            if (viewportBlend)
                glEnable(GL_BLEND);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            glDisable(GL_BLEND);
            if (spent()) {
                st.step += 2;
                return false;
            }
        }
        // The frames over the picture, drawn blended during a transition.
        {
            const Program &fr = frames[exact];
            GLint src = 0, dst = 0, srcA = 0, dstA = 0;
            glGetIntegerv(GL_BLEND_SRC_RGB, &src);
            glGetIntegerv(GL_BLEND_DST_RGB, &dst);
            glGetIntegerv(GL_BLEND_SRC_ALPHA, &srcA);
            glGetIntegerv(GL_BLEND_DST_ALPHA, &dstA);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            Plan fp;
            fr.prog->bind();
            setCommon(fr, QSizeF(size), true, &fp, {0, 0, 0, 0}, QSize(1, 1));
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            glBlendFuncSeparate(GLenum(src), GLenum(dst), GLenum(srcA), GLenum(dstA));
            glDisable(GL_BLEND);
        }
        // A pixel read waits for the draws: their cost stays in this frame.
        glBindFramebuffer(GL_FRAMEBUFFER, primeFbo);
        GLubyte px[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        priming.remove(primeAt);
        primed.insert(primeAt);
        return true;
    }

    void upload(GLuint &tex, const QImage &img)
    {
        if (!tex) {
            ++counts.texturesMade;
            glGenTextures(1, &tex);
        }
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const QImage rgba = img.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, int(rgba.bytesPerLine() / 4));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.constBits());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }

    void freeAll()
    {
        if (!initialized)
            return;
        for (auto &s : pool) {
            glDeleteTextures(1, &s->tex);
            glDeleteFramebuffers(1, &s->fbo);
        }
        pool.clear();
        scratch = {};
        if (primeFbo)
            glDeleteFramebuffers(1, &primeFbo);
        if (primeTex)
            glDeleteTextures(1, &primeTex);
        primeFbo = primeTex = 0;
        primed.clear();
        priming.clear();
        if (texFrom)
            glDeleteTextures(1, &texFrom);
        if (texTo)
            glDeleteTextures(1, &texTo);
        if (texBack)
            glDeleteTextures(1, &texBack);
        texFrom = texTo = texBack = 0;
        if (vao)
            glDeleteVertexArrays(1, &vao);
        vao = 0;
        programs.clear();
        for (Program &p : copy)
            p.prog.reset();
        for (Program &p : frames)
            p.prog.reset();
        initialized = false;
    }
};

TransitionRenderer::TransitionRenderer() : d(std::make_unique<Impl>()) {}

TransitionRenderer::~TransitionRenderer()
{
    if (d->initialized && QOpenGLContext::currentContext())
        d->freeAll();
}

bool TransitionRenderer::initialize()
{
    if (d->initialized)
        return true;
    QOpenGLContext *ctx = QOpenGLContext::currentContext();
    if (!ctx) {
        d->error = QCoreApplication::translate("TransitionRenderer", "no current OpenGL context");
        return false;
    }
    const QSurfaceFormat fmt = ctx->format();
    const auto version = qMakePair(fmt.majorVersion(), fmt.minorVersion());
    if (ctx->isOpenGLES()) {
        if (version < qMakePair(3, 0)) {
            d->error = QCoreApplication::translate("TransitionRenderer", "OpenGL ES %1.%2 is too old (3.0 is needed)").arg(version.first).arg(version.second);
            return false;
        }
        if (version < qMakePair(3, 2) && !ctx->hasExtension("GL_EXT_color_buffer_float")) {
            d->error = QCoreApplication::translate("TransitionRenderer", "OpenGL ES cannot draw into float textures here");
            return false;
        }
        d->versionLine = QStringLiteral("#version 300 es\nprecision highp float;\nprecision highp int;\n");
    } else {
        if (version < qMakePair(3, 0)) {
            d->error = QCoreApplication::translate("TransitionRenderer", "OpenGL %1.%2 is too old (3.0 is needed)").arg(version.first).arg(version.second);
            return false;
        }
        d->versionLine = version >= qMakePair(3, 3) ? QStringLiteral("#version 330\n") : QStringLiteral("#version 130\n");
    }
    d->initializeOpenGLFunctions();
    d->rendererName = QString::fromLatin1(reinterpret_cast<const char *>(d->glGetString(GL_RENDERER)));
    QString log;
    for (bool exact : {false, true}) {
        if (!d->load(d->copy[exact], shaders::kCopy, exact, &log) || !d->load(d->frames[exact], shaders::kFrames, exact, &log)) {
            d->error = QCoreApplication::translate("TransitionRenderer", "the shaders do not compile: %1").arg(log);
            for (Program &p : d->copy)
                p.prog.reset();
            for (Program &p : d->frames)
                p.prog.reset();
            return false;
        }
    }
    d->glGenVertexArrays(1, &d->vao);
    d->initialized = true;
    d->error.clear();
    return true;
}

bool TransitionRenderer::isInitialized() const { return d->initialized; }
QString TransitionRenderer::errorString() const { return d->error; }
QString TransitionRenderer::rendererName() const { return d->rendererName; }

void TransitionRenderer::setPictures(const QImage &from, const QImage &to)
{
    if (!d->initialized)
        return;
    d->prepared = false;
    QImage a = filters::toPremultiplied(from);
    if (a.isNull()) {
        d->size = QSize();
        return;
    }
    GLint maxSize = 0;
    d->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (a.width() > maxSize || a.height() > maxSize))
        a = filters::resized(a, std::min(a.width(), maxSize), std::min(a.height(), maxSize));
    QImage b;
    if (to.isNull()) {
        b = QImage(a.size(), QImage::Format_ARGB32_Premultiplied);
        b.fill(0);
    } else {
        b = to.size() == a.size() ? filters::toPremultiplied(to) : filters::resized(to, a.width(), a.height());
    }
    d->size = a.size();
    d->upload(d->texFrom, a);
    d->upload(d->texTo, b);
}

QSize TransitionRenderer::pictureSize() const { return d->size; }

void TransitionRenderer::setTransition(const QString &filterName)
{
    d->filter = filterName;
    d->source = shaders::find(filterName);
    d->back = QImage();
    d->backUploaded = false;
    d->rec = filters::TFilterRec{};
    if (!d->source || !filters::filterRec(filterName, &d->rec)) {
        d->source = nullptr;
        d->filter.clear();
    }
    d->prepared = false;
}

QString TransitionRenderer::transition() const { return d->filter; }

void TransitionRenderer::setParameter(const QString &name, double value)
{
    const int i = d->rec.indexOf(name);
    if (i < 0 || std::isnan(value) || d->rec.Values[i].ValueType != filters::TFilterValueType::Float)
        return;
    filters::TFilterValueRec &v = d->rec.Values[i];
    if (name == QLatin1String("Progress")) {
        setProgress(value);
        return;
    }
    v.Value.Float = std::clamp(value, v.Min.Float, v.Max.Float);
    d->prepared = false;
}

void TransitionRenderer::setParameter(const QString &name, const QPointF &value)
{
    const int i = d->rec.indexOf(name);
    if (i < 0 || std::isnan(value.x()) || std::isnan(value.y()) || d->rec.Values[i].ValueType != filters::TFilterValueType::Point)
        return;
    filters::TFilterValueRec &v = d->rec.Values[i];
    v.Value.Point = QPointF(std::clamp(value.x(), v.Min.Point.x(), v.Max.Point.x()),
                            std::clamp(value.y(), v.Min.Point.y(), v.Max.Point.y()));
    d->prepared = false;
}

void TransitionRenderer::setBackPicture(const QImage &back)
{
    d->back = back;
    d->backUploaded = false;
}

void TransitionRenderer::setParameters(const QMap<QString, QVariant> &params)
{
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it->typeId() == QMetaType::QImage && it.key() == QLatin1String("Back"))
            setBackPicture(it->value<QImage>());
        else if (it->typeId() == QMetaType::QPointF || it->typeId() == QMetaType::QPoint)
            setParameter(it.key(), it->toPointF());
        else if (it->canConvert<double>())
            setParameter(it.key(), it->toDouble());
    }
}

void TransitionRenderer::setProgress(double percent)
{
    if (std::isnan(percent))
        return;
    percent = std::clamp(percent, 0.0, 100.0);
    if (percent != d->progress)
        d->prepared = false;
    d->progress = percent;
}

double TransitionRenderer::progress() const { return d->progress; }

void TransitionRenderer::setFrames(const QColor &inner, int innerSize, const QColor &outer, int outerSize)
{
    d->innerColour = inner;
    d->outerColour = outer;
    d->innerSize = std::max(0, innerSize);
    d->outerSize = std::max(0, outerSize);
}

void TransitionRenderer::render(const QRect &viewport)
{
    if (!d->initialized)
        return;
    GLint vp[4] = {0, 0, 0, 0};
    d->glGetIntegerv(GL_VIEWPORT, vp);
    render(viewport, QSize(vp[0] + vp[2], vp[1] + vp[3]));
}

void TransitionRenderer::render(const QRect &viewport, const QSize &framebufferSize)
{
    if (!d->initialized || d->size.isEmpty() || viewport.isEmpty())
        return;
    Impl &g = *d;
    GLint prevFbo = 0, prevVp[4] = {0, 0, 0, 0}, prevProgram = 0, prevActive = 0;
    g.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
    g.glGetIntegerv(GL_VIEWPORT, prevVp);
    g.glGetIntegerv(GL_CURRENT_PROGRAM, &prevProgram);
    g.glGetIntegerv(GL_ACTIVE_TEXTURE, &prevActive);
    const bool blend = g.glIsEnabled(GL_BLEND), scissor = g.glIsEnabled(GL_SCISSOR_TEST), depth = g.glIsEnabled(GL_DEPTH_TEST);
    g.glBindVertexArray(g.vao);

    const double p = g.progress / 100.0;
    const bool exact = viewport.size() == g.size;
    std::vector<std::shared_ptr<Program>> *progs = (p > 0 && p < 1) ? g.programsFor(exact) : nullptr;
    if (progs && !g.primed.contains(Impl::primeKey(g.filter, g.size, exact))) {
        g.glDisable(GL_BLEND);
        g.glDisable(GL_SCISSOR_TEST);
        g.glDisable(GL_DEPTH_TEST);
        g.prime(*progs, exact, blend);
        g.prepared = false; // priming moved the scratch slots: the passes run again
        if (blend)
            g.glEnable(GL_BLEND);
        if (scissor)
            g.glEnable(GL_SCISSOR_TEST);
        if (depth)
            g.glEnable(GL_DEPTH_TEST);
    }
    if (progs && !g.prepared) {
        g.plan = planFor(g.filter, g.rec, g.size.width(), g.size.height(), p);
        if (!g.plan.passes.empty()) {
            g.glDisable(GL_BLEND);
            g.glDisable(GL_SCISSOR_TEST);
            g.glDisable(GL_DEPTH_TEST);
            g.runPasses(*progs);
            if (blend)
                g.glEnable(GL_BLEND);
            if (scissor)
                g.glEnable(GL_SCISSOR_TEST);
            if (depth)
                g.glEnable(GL_DEPTH_TEST);
        }
        g.prepared = true;
    }

    g.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prevFbo));
    const int glY = framebufferSize.height() - viewport.y() - viewport.height();
    g.glViewport(viewport.x(), glY, viewport.width(), viewport.height());
    // Uploads bind on the active unit: before the pictures are bound.
    const bool swipeBack = progs && g.filter == QLatin1String("SwipeTransition") && !g.back.isNull();
    if (swipeBack && (!g.backUploaded || g.backSize != g.size)) {
        g.glActiveTexture(GL_TEXTURE2);
        g.upload(g.texBack, g.back.size() == g.size ? filters::toPremultiplied(g.back)
                                                    : filters::resized(g.back, g.size.width(), g.size.height()));
        g.glActiveTexture(GL_TEXTURE0);
        g.backUploaded = true;
        g.backSize = g.size;
    }
    g.bindPictures();
    const QSizeF pic(g.size);
    if (progs) {
        const Program &pr = *(*progs)[0];
        g.bindAux(g.plan.aux);
        if (g.filter == QLatin1String("SwipeTransition")) {
            // The page's back on the aux unit; uI.x tells whether there is one.
            g.glActiveTexture(GL_TEXTURE2);
            g.glBindTexture(GL_TEXTURE_2D, swipeBack ? g.texBack : 0);
            g.glActiveTexture(GL_TEXTURE0);
            g.plan.ints[0] = swipeBack ? 1 : 0;
        }
        pr.prog->bind();
        g.setCommon(pr, pic, true, &g.plan, g.plan.ints,
                    g.plan.aux >= 0 ? g.scratch[size_t(g.plan.aux)]->size : QSize(1, 1));
    } else {
        // Before the start and for a plain cut the first picture, at the end
        // the second.
        const Program &copy = g.copy[exact];
        copy.prog->bind();
        g.setCommon(copy, pic, true, nullptr, {p >= 1 ? 1 : 0, 0, 0, 0}, QSize(1, 1));
    }
    g.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    if (g.innerSize > 0 || g.outerSize > 0) {
        GLint src = 0, dst = 0, srcA = 0, dstA = 0;
        g.glGetIntegerv(GL_BLEND_SRC_RGB, &src);
        g.glGetIntegerv(GL_BLEND_DST_RGB, &dst);
        g.glGetIntegerv(GL_BLEND_SRC_ALPHA, &srcA);
        g.glGetIntegerv(GL_BLEND_DST_ALPHA, &dstA);
        g.glEnable(GL_BLEND);
        g.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Plan fp;
        auto premul = [](const QColor &c, float *out) {
            const float a = float(c.alphaF());
            out[0] = float(c.redF()) * a;
            out[1] = float(c.greenF()) * a;
            out[2] = float(c.blueF()) * a;
            out[3] = a;
        };
        premul(g.innerSize > 0 ? g.innerColour : QColor(Qt::transparent), &fp.a[0]);
        premul(g.outerSize > 0 ? g.outerColour : QColor(Qt::transparent), &fp.a[4]);
        const int s = g.outerSize;
        const int shrink = int(std::lround(s * 1.9));
        set4(fp, 2, g.innerSize, g.outerSize);
        set4(fp, 3, s, s, g.size.width() - shrink, g.size.height() - shrink);
        const Program &frames = g.frames[exact];
        frames.prog->bind();
        g.setCommon(frames, pic, true, &fp, {0, 0, 0, 0}, QSize(1, 1));
        g.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        g.glBlendFuncSeparate(GLenum(src), GLenum(dst), GLenum(srcA), GLenum(dstA));
        if (!blend)
            g.glDisable(GL_BLEND);
    }

    g.glBindVertexArray(0);
    g.glUseProgram(GLuint(prevProgram));
    g.glActiveTexture(GLenum(prevActive));
    g.glViewport(prevVp[0], prevVp[1], prevVp[2], prevVp[3]);
}

void TransitionRenderer::prepare(const QString &filterName, const QSize &pictureSize, bool exact, bool blend)
{
    prepareSome(filterName, pictureSize, exact, blend, -1);
}

bool TransitionRenderer::prepareSome(const QString &filterName, const QSize &pictureSize, bool exact, bool blend,
                                     int budgetMs)
{
    if (!d->initialized || pictureSize.isEmpty())
        return true;
    Impl &g = *d;
    const shaders::Source *source = shaders::find(filterName);
    filters::TFilterRec rec;
    if (!source || !filters::filterRec(filterName, &rec) || g.primed.contains(Impl::primeKey(filterName, pictureSize, exact)))
        return true;
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    GLint prevFbo = 0, prevVp[4] = {0, 0, 0, 0}, prevProgram = 0, prevActive = 0;
    g.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
    g.glGetIntegerv(GL_VIEWPORT, prevVp);
    g.glGetIntegerv(GL_CURRENT_PROGRAM, &prevProgram);
    g.glGetIntegerv(GL_ACTIVE_TEXTURE, &prevActive);
    const bool wasBlend = g.glIsEnabled(GL_BLEND), scissor = g.glIsEnabled(GL_SCISSOR_TEST),
               depth = g.glIsEnabled(GL_DEPTH_TEST);
    // The transition set stays: its state is put back after priming.
    const QString keptFilter = g.filter;
    const shaders::Source *keptSource = g.source;
    const filters::TFilterRec keptRec = g.rec;
    const QSize keptSize = g.size;
    g.filter = filterName;
    g.source = source;
    g.rec = rec;
    g.size = pictureSize;
    g.glBindVertexArray(g.vao);
    if (!g.texFrom || !g.texTo) {
        // Stand-ins until the pictures come, with the pictures' texture
        // format and sampling (not a power of two in size, as photos are).
        QImage blank(3, 3, QImage::Format_ARGB32_Premultiplied);
        blank.fill(0);
        g.glActiveTexture(GL_TEXTURE0);
        if (!g.texFrom)
            g.upload(g.texFrom, blank);
        if (!g.texTo)
            g.upload(g.texTo, blank);
    }
    const quint64 linkedBefore = g.counts.programsLinked;
    if (std::vector<std::shared_ptr<Program>> *progs = g.programsFor(exact)) {
        // Compiling the programs is a slice of its own when it spent the budget.
        if (budgetMs >= 0 && g.counts.programsLinked != linkedBefore && clock.elapsed() >= budgetMs) {
            done = false;
        } else {
            g.glDisable(GL_BLEND);
            g.glDisable(GL_SCISSOR_TEST);
            g.glDisable(GL_DEPTH_TEST);
            done = g.prime(*progs, exact, blend, &clock, budgetMs);
        }
    } else {
        done = true; // a shader that does not compile: nothing more to do
    }
    g.filter = keptFilter;
    g.source = keptSource;
    g.rec = keptRec;
    g.size = keptSize;
    g.prepared = false; // priming moved the scratch slots: the passes run again
    if (wasBlend)
        g.glEnable(GL_BLEND);
    if (scissor)
        g.glEnable(GL_SCISSOR_TEST);
    if (depth)
        g.glEnable(GL_DEPTH_TEST);
    g.glBindVertexArray(0);
    g.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prevFbo));
    g.glUseProgram(GLuint(prevProgram));
    g.glActiveTexture(GLenum(prevActive));
    g.glViewport(prevVp[0], prevVp[1], prevVp[2], prevVp[3]);
    return done;
}

TransitionRenderer::SetupCounts TransitionRenderer::setupCounts() const { return d->counts; }

QImage renderTransitionOffscreen(const QImage &from, const QImage &to, const QString &filter, double progress,
                                 const QMap<QString, QVariant> &params)
{
    if (from.isNull())
        return QImage();
    OffscreenGL &gl = offscreenGL();
    if (!gl.ensure() || !gl.context->makeCurrent(gl.surface))
        return QImage();
    QOpenGLExtraFunctions *f = gl.context->extraFunctions();
    TransitionRenderer &r = *gl.renderer;
    r.setPictures(from, to);
    const QSize size = r.pictureSize();
    GLuint tex = 0, fbo = 0;
    f->glGenTextures(1, &tex);
    f->glBindTexture(GL_TEXTURE_2D, tex);
    f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    f->glGenFramebuffers(1, &fbo);
    f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    QImage out;
    if (f->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        f->glViewport(0, 0, size.width(), size.height());
        f->glDisable(GL_BLEND);
        f->glClearColor(0, 0, 0, 0);
        f->glClear(GL_COLOR_BUFFER_BIT);
        r.setTransition(filter);
        r.setParameters(params);
        r.setProgress(progress);
        r.render(QRect(QPoint(0, 0), size), size);
        // Rows come bottom-up; the picture's top was drawn at the top.
        QImage raw(size, QImage::Format_RGBA8888_Premultiplied);
        f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        f->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, raw.bits());
        out = raw.mirrored(false, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    f->glBindFramebuffer(GL_FRAMEBUFFER, gl.context->defaultFramebufferObject());
    f->glDeleteFramebuffers(1, &fbo);
    f->glDeleteTextures(1, &tex);
    gl.context->doneCurrent();
    return out;
}

bool openGLAvailable()
{
    return offscreenGL().ensure();
}

bool widgetOpenGLAvailable()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    return openGLAvailable();
}

} // namespace orvane::slideshow
