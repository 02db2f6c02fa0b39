// Transitions from Input (Progress 0) to Target (Progress 100). The ends are
// handled by the filter object (exact copies); these kernels draw the way in
// between, p in (0, 1).
#include "engines/filters/Kernels.h"
#include "engines/filters/Rows.h"

#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace orvane::filters::detail {
namespace {

struct Pair {
    QImage in, target;
    double p = 0;
    int w = 0, h = 0;
};

Pair pairOf(const Args &a)
{
    Pair t;
    t.in = a.img("Input");
    t.target = targetFor(a, t.in);
    t.p = progressOf(a);
    t.w = t.in.width();
    t.h = t.in.height();
    return t;
}

// Smooth maps are evaluated on a grid every kGridStep pixels and interpolated
// linearly in between: the displacement of these transitions varies over tens
// of pixels, and the map (noise, trigonometry) costs more than sampling.
struct MapGrid {
    int gw = 0, gh = 0;
    std::vector<float> sx, sy;

    template <class Map>
    void build(int w, int h, Map &map)
    {
        gw = (w - 1) / kGridStep + 2;
        gh = (h - 1) / kGridStep + 2;
        sx.resize(size_t(gw) * size_t(gh));
        sy.resize(sx.size());
        parallelFor(gh, [&](int j0, int j1) {
            for (int j = j0; j < j1; ++j)
                for (int i = 0; i < gw; ++i)
                    map(float(i * kGridStep) + 0.5f, float(j * kGridStep) + 0.5f, sx[size_t(j) * size_t(gw) + size_t(i)],
                        sy[size_t(j) * size_t(gw) + size_t(i)]);
        }, 4);
    }
    // Output row y's coordinates: the grid rows around it mixed vertically
    // (into gx, gy of gw values), then spread over the row's n pixels.
    void row(int y, int n, float *gx, float *gy, float *rx, float *ry) const
    {
        const int j = y / kGridStep;
        const float f = float(y % kGridStep) / float(kGridStep);
        const float *ax = &sx[size_t(j) * size_t(gw)], *bx = ax + gw;
        const float *ay = &sy[size_t(j) * size_t(gw)], *by = ay + gw;
        for (int i = 0; i < gw; ++i) {
            gx[i] = ax[i] + (bx[i] - ax[i]) * f;
            gy[i] = ay[i] + (by[i] - ay[i]) * f;
        }
        rowOps().expandGrid(gx, n, rx);
        rowOps().expandGrid(gy, n, ry);
    }
};

// Working rows of one band of a warp.
struct RowScratch {
    std::vector<float> sx, sy, gx, gy, f, f2;
    std::vector<u32> a, b;
    std::vector<u16> w;
    explicit RowScratch(int n, int gridW = 0)
        : sx(size_t(n)), sy(size_t(n)), gx(size_t(std::max(gridW, 1))), gy(gx.size()), f(size_t(n)), f2(size_t(n)), a(size_t(n)),
          b(size_t(n)), w(size_t(n))
    {
    }
};

// Both pictures sampled (clamped edges) at moved positions, then mixed, a row
// at a time:
//   weightRow(y, r) -> the target's weight 0..256 for the whole row, or -1
//                      after writing one per pixel into r.w;
//   mapIn(y, r, sx, sy) and mapTarget(y, r, sx, sy) write the row's source
//   coordinates; sameMap: the target is sampled where the input is.
// Pictures not visible in a row (weights all 0 or all 256) are not sampled; the
// mix would give the other picture's bytes anyway.
template <class WeightRow, class MapIn, class MapTarget>
QImage rowWarpMix(const Pair &t, int gridW, WeightRow weightRow, MapIn mapIn, MapTarget mapTarget, bool sameMap)
{
    QImage out = newImage(t.w, t.h);
    if (out.isNull())
        return out;
    const Sampler si(t.in), st(t.target);
    const RowOps &ops = rowOps();
    const int n = t.w;
    parallelFor(t.h, [&](int y0, int y1) {
        RowScratch r(n, gridW);
        for (int y = y0; y < y1; ++y) {
            u32 *o = rowOf(out, y);
            const int c = weightRow(y, r);
            int lo = c, hi = c;
            if (c < 0) {
                lo = 256;
                hi = 0;
                for (int x = 0; x < n; ++x) {
                    lo = std::min(lo, int(r.w[size_t(x)]));
                    hi = std::max(hi, int(r.w[size_t(x)]));
                }
            }
            const bool needIn = lo < 256, needTarget = hi > 0;
            if (needIn || sameMap)
                mapIn(y, r, r.sx.data(), r.sy.data());
            if (c < 0 && needIn && needTarget && sameMap) {
                // A front across the row: each run of pixels samples only
                // the picture it shows, both only where they mix.
                const float *sx = r.sx.data(), *sy = r.sy.data();
                const u16 *w = r.w.data();
                auto kind = [](u16 v) { return v == 0 ? 0 : (v >= 256 ? 2 : 1); };
                for (int x = 0; x < n;) {
                    const int k = kind(w[x]);
                    int e = x + 1;
                    while (e < n && kind(w[e]) == k)
                        ++e;
                    const int len = e - x;
                    if (k == 0) {
                        ops.sampleClamped(si, sx + x, sy + x, len, o + x);
                    } else if (k == 2) {
                        ops.sampleClamped(st, sx + x, sy + x, len, o + x);
                    } else {
                        ops.sampleClamped2(si, st, sx + x, sy + x, len, r.a.data() + x, r.b.data() + x);
                        ops.lerpWeights(r.a.data() + x, r.b.data() + x, w + x, len, o + x);
                    }
                    x = e;
                }
                continue;
            }
            if (needIn && needTarget && sameMap) {
                ops.sampleClamped2(si, st, r.sx.data(), r.sy.data(), n, r.a.data(), r.b.data());
                if (c >= 0)
                    ops.lerpConst(r.a.data(), r.b.data(), u32(c), n, o);
                else
                    ops.lerpWeights(r.a.data(), r.b.data(), r.w.data(), n, o);
                continue;
            }
            if (needIn)
                ops.sampleClamped(si, r.sx.data(), r.sy.data(), n, needTarget ? r.a.data() : o);
            if (!needTarget)
                continue;
            if (!sameMap)
                mapTarget(y, r, r.sx.data(), r.sy.data());
            ops.sampleClamped(st, r.sx.data(), r.sy.data(), n, needIn ? r.b.data() : o);
            if (!needIn)
                continue;
            if (c >= 0)
                ops.lerpConst(r.a.data(), r.b.data(), u32(c), n, o);
            else
                ops.lerpWeights(r.a.data(), r.b.data(), r.w.data(), n, o);
        }
    }, 8);
    return out;
}

// Both pictures moved by the same map and mixed by a constant weight. Mixing
// and bilinear sampling are both linear, so the mix is made first, once per
// pixel, and sampled once: half the sampling of moving both pictures and
// mixing after (the results differ by rounding only).
template <class MapRow>
QImage warpMixed(const Pair &t, int gridW, MapRow mapRow)
{
    const int wgt = int(weight256(t.p));
    if (wgt <= 0 || wgt >= 256)
        return rowWarpMix(t, gridW, [wgt](int, RowScratch &) { return wgt; }, mapRow, mapRow, true);
    Pair mixed;
    mixed.in = crossFade(t.in, t.target, t.p);
    if (mixed.in.isNull())
        return QImage();
    mixed.target = mixed.in;
    mixed.p = t.p;
    mixed.w = t.w;
    mixed.h = t.h;
    return rowWarpMix(mixed, gridW, [](int, RowScratch &) { return 0; }, mapRow, mapRow, true);
}

// The same grid map for both pictures, mixed by the progress.
QImage gridWarpBoth(const Pair &t, const MapGrid &g)
{
    auto gridRow = [&g, n = t.w](int y, RowScratch &r, float *sx, float *sy) {
        g.row(y, n, r.gx.data(), r.gy.data(), sx, sy);
    };
    return warpMixed(t, g.gw, gridRow);
}

template <class Map>
QImage gridWarpBoth(const Pair &t, Map map)
{
    MapGrid g;
    g.build(t.w, t.h, map);
    return gridWarpBoth(t, g);
}

// A map that is affine along a row: the source of pixel centre fx = x + 0.5 is
// (ax + bx * fx, ay + by * fx).
inline void affineRow(int n, float ax, float bx, float ay, float by, float *sx, float *sy)
{
    for (int x = 0; x < n; ++x) {
        const float fx = float(x) + 0.5f;
        sx[x] = ax + bx * fx;
        sy[x] = ay + by * fx;
    }
}

// Weight 0..256 of the target from a per-pixel mask value in [0, 1].
inline u32 maskWeight(double v) { return weight256(v); }

// Swirl displacement about a centre: turn(d) radians at distance d.
template <class Turn>
auto swirlMap(QPointF c, Turn turn)
{
    const float cx = float(c.x()), cy = float(c.y());
    return [=](float x, float y, float &sx, float &sy) {
        const float dx = x - cx, dy = y - cy;
        const float th = turn(std::sqrt(dx * dx + dy * dy));
        float sn, cs;
        fastSinCos(th, sn, cs);
        sx = cx + dx * cs - dy * sn;
        sy = cy + dx * sn + dy * cs;
    };
}

// valueNoise() over a region, with the lattice's hashes worked out once: a
// grid of a map evaluates the noise many times per lattice cell. Same values
// as valueNoise(); outside the region it falls back to it.
class NoiseTable {
public:
    NoiseTable(u32 seed, float maxX, float maxY) : m_seed(seed)
    {
        m_nx = int(std::min(maxX, 4096.f)) + 3;
        m_ny = int(std::min(maxY, 4096.f)) + 3;
        m_v.resize(size_t(m_nx) * size_t(m_ny));
        for (int j = 0; j < m_ny; ++j)
            for (int i = 0; i < m_nx; ++i)
                m_v[size_t(j) * size_t(m_nx) + size_t(i)] = noise01(u32(i), u32(j), seed);
    }
    float at(float x, float y) const
    {
        const float fx = fastFloor(x), fy = fastFloor(y);
        const int ix = int(fx), iy = int(fy);
        if (!(ix >= 0 && iy >= 0 && ix + 1 < m_nx && iy + 1 < m_ny))
            return valueNoise(x, y, m_seed);
        float tx = x - fx, ty = y - fy;
        tx = tx * tx * (3.f - 2.f * tx);
        ty = ty * ty * (3.f - 2.f * ty);
        const float *r0 = &m_v[size_t(iy) * size_t(m_nx) + size_t(ix)], *r1 = r0 + m_nx;
        const float a = r0[0], b = r0[1], c = r1[0], d = r1[1];
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }

private:
    u32 m_seed;
    int m_nx = 0, m_ny = 0;
    std::vector<float> m_v;
};

inline float reachOf(int size, float cell, float octave) { return float(size + 2 * kGridStep) / cell * octave; }

// Grids that stay the same over a whole transition (the crumple's noise, the
// water's surface) are kept from one frame to the next: a show draws every
// frame with the same pictures' size and seed. The last few are kept; a grid
// holds a point every kGridStep pixels (about 1 MB for a 1080p picture).
struct GridKey {
    int kind = 0;
    u32 seed = 0;
    float cell = 0;
    int w = 0, h = 0;
    bool operator==(const GridKey &o) const
    {
        return kind == o.kind && seed == o.seed && cell == o.cell && w == o.w && h == o.h;
    }
};

template <class Make>
std::shared_ptr<const MapGrid> cachedGrid(const GridKey &key, Make make)
{
    constexpr size_t kKept = 4;
    // Never destroyed: a kernel may still run on a worker while the program ends.
    static auto *mutex = new std::mutex;
    static auto *kept = new std::vector<std::pair<GridKey, std::shared_ptr<const MapGrid>>>;
    {
        std::lock_guard<std::mutex> lock(*mutex);
        for (auto &entry : *kept)
            if (entry.first == key)
                return entry.second;
    }
    auto grid = std::make_shared<const MapGrid>(make()); // built outside the lock
    std::lock_guard<std::mutex> lock(*mutex);
    kept->emplace_back(key, grid);
    if (kept->size() > kKept)
        kept->erase(kept->begin());
    return grid;
}

// Crumpled-paper displacement: two octaves of smooth noise, over a picture of
// w x h pixels (and a grid cell beyond it); the offsets of a unit strength.
struct CrumpleNoise {
    float cell;
    NoiseTable n1, n2, n3, n4;
    CrumpleNoise(u32 seed, float cell, int w, int h)
        : cell(cell), n1(seed, reachOf(w, cell, 1), reachOf(h, cell, 1)), n2(seed + 7, reachOf(w, cell, 2), reachOf(h, cell, 2)),
          n3(seed + 13, reachOf(w, cell, 1), reachOf(h, cell, 1)), n4(seed + 29, reachOf(w, cell, 2), reachOf(h, cell, 2))
    {
    }
    void operator()(float x, float y, float &nx, float &ny) const
    {
        const float u = x / cell, v = y / cell;
        nx = n1.at(u, v) + 0.5f * n2.at(2.f * u, 2.f * v) - 0.75f;
        ny = n3.at(u, v) + 0.5f * n4.at(2.f * u, 2.f * v) - 0.75f;
    }
};

// The crumple's grid of source positions: each grid point moved by amp times
// its noise offsets (kept for the transition).
MapGrid crumpleGrid(u32 seed, float amp, float cell, int w, int h)
{
    const auto noise = cachedGrid(GridKey{1, seed, cell, w, h}, [&] {
        const CrumpleNoise n(seed, cell, w, h);
        MapGrid g;
        g.build(w, h, n);
        return g;
    });
    MapGrid g;
    g.gw = noise->gw;
    g.gh = noise->gh;
    g.sx.resize(noise->sx.size());
    g.sy.resize(noise->sy.size());
    for (int j = 0; j < g.gh; ++j) {
        const float y = float(j * kGridStep) + 0.5f;
        const size_t row = size_t(j) * size_t(g.gw);
        for (int i = 0; i < g.gw; ++i) {
            const float x = float(i * kGridStep) + 0.5f;
            g.sx[row + size_t(i)] = x + amp * noise->sx[row + size_t(i)];
            g.sy[row + size_t(i)] = y + amp * noise->sy[row + size_t(i)];
        }
    }
    return g;
}

} // namespace

QImage kernelFadeTransition(const Args &a)
{
    const Pair t = pairOf(a);
    return crossFade(t.in, t.target, t.p);
}

QImage kernelDissolveTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const u32 seed = seedOf(a.f("RandomSeed"));
    const float p = float(t.p);
    return blendBy(t.in, t.target, [=](int x, int y) { return noise01(u32(x), u32(y), seed) < p ? 256u : 0u; });
}

QImage kernelBlindTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const double n = std::max(1.0, a.f("NumberOfBlinds"));
    const double bh = t.h / n; // height of one blind in pixels
    // Each blind closes from its top, with one pixel of soft edge: the weight
    // depends on the row only.
    std::vector<u32> rowWeight(size_t(std::max(0, t.h)));
    for (int y = 0; y < t.h; ++y)
        rowWeight[size_t(y)] = maskWeight(std::clamp(t.p * bh - std::fmod(y + 0.5, bh) + 0.5, 0.0, 1.0));
    return blendBy(t.in, t.target, [&](int, int y) { return rowWeight[size_t(y)]; });
}

QImage kernelBloodTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const u32 seed = seedOf(a.f("RandomSeed"));
    const double p = t.p, h = std::max(1, t.h);
    std::vector<float> drip(size_t(std::max(1, t.w)));
    for (int x = 0; x < t.w; ++x)
        drip[size_t(x)] = 0.7f * valueNoise(float(x) / 24.f, 0.5f, seed) + 0.3f * valueNoise(float(x) / 5.f, 3.5f, seed + 3);
    return blendBy(t.in, t.target, [&, p, h](int x, int y) {
        const double front = p * 1.6 - 0.6 * drip[size_t(x)]; // how far this column has run down
        return maskWeight(std::clamp((front - (y + 0.5) / h) * h * 0.5, 0.0, 1.0));
    });
}

QImage kernelBlurTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const double sigma = a.f("Strength") * std::min(t.w, t.h) / 20.0 * std::sin(kPi * t.p);
    return gaussianBlur(crossFade(t.in, t.target, t.p), sigma);
}

QImage kernelBrightTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const double p = t.p;
    const QImage &base = p < 0.5 ? t.in : t.target;
    const u32 white = weight256(p < 0.5 ? 2 * p : 2 * (1 - p));
    return mapPixels(base, [white](u32 px, int, int) { return lerp256(px, 0xffffffffu, white); });
}

QImage kernelCircleTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const QPointF c = a.pt("Center");
    const double cover = std::max({std::hypot(c.x(), c.y()), std::hypot(t.w - c.x(), c.y()),
                                   std::hypot(c.x(), t.h - c.y()), std::hypot(t.w - c.x(), t.h - c.y())});
    const double fz = std::clamp(a.f("FuzzyAmount"), 0.0, 1.0) * cover * 0.5;
    const double r = t.p * std::max(1.0, a.f("CircleSize")) * (cover + fz);
    const double cx = c.x(), cy = c.y();
    return blendBy(t.in, t.target, [=](int x, int y) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double d = std::sqrt(dx * dx + dy * dy);
        // Inside the circle minus its rim: the target; outside: the input.
        if (d <= r - fz - 1)
            return 256u;
        if (d >= r + 1)
            return 0u;
        return maskWeight(fz > 0 ? 1.0 - smoothstep(r - fz, r, d) : std::clamp(r - d + 0.5, 0.0, 1.0));
    });
}

QImage kernelShapeTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const QPointF c = a.pt("Center");
    const double cover = std::max(std::fabs(c.x()), std::fabs(t.w - c.x())) + std::max(std::fabs(c.y()), std::fabs(t.h - c.y()));
    const double fz = std::clamp(a.f("FuzzyAmount"), 0.0, 1.0) * cover * 0.5;
    const double r = t.p * (cover + fz);
    return blendBy(t.in, t.target, [=](int x, int y) {
        const double d = std::fabs(x + 0.5 - c.x()) + std::fabs(y + 0.5 - c.y()); // a diamond
        return maskWeight(fz > 0 ? 1.0 - smoothstep(r - fz, r, d) : std::clamp(r - d + 0.5, 0.0, 1.0));
    });
}

QImage kernelLineTransition(const Args &a)
{
    const Pair t = pairOf(a);
    QPointF dir = a.pt("Normal") - a.pt("Origin");
    double len = std::hypot(dir.x(), dir.y());
    if (len < 1e-9) {
        dir = QPointF(1, 0);
        len = 1;
    }
    const double tilt = std::clamp(a.f("Offset"), -1.0, 1.0) * kPi / 4;
    const double ux0 = dir.x() / len, uy0 = dir.y() / len;
    const double ux = ux0 * std::cos(tilt) - uy0 * std::sin(tilt), uy = ux0 * std::sin(tilt) + uy0 * std::cos(tilt);
    double smin = 1e300, smax = -1e300;
    for (QPointF q : {QPointF(0, 0), QPointF(t.w, 0), QPointF(0, t.h), QPointF(t.w, t.h)}) {
        const double s = q.x() * ux + q.y() * uy;
        smin = std::min(smin, s);
        smax = std::max(smax, s);
    }
    const double fz = std::clamp(a.f("FuzzyAmount"), 0.0, 1.0) * (smax - smin) * 0.5;
    const double e = smin + t.p * (smax - smin + fz); // the line's leading edge
    return blendBy(t.in, t.target, [=](int x, int y) {
        const double s = (x + 0.5) * ux + (y + 0.5) * uy;
        return maskWeight(fz > 0 ? 1.0 - smoothstep(e - fz, e, s) : std::clamp(e - s + 0.5, 0.0, 1.0));
    });
}

QImage kernelSlideTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const QPointF v = a.pt("SlideAmount");
    double ex = v.x(), ey = v.y();
    const double k = std::max(std::fabs(ex) / std::max(1, t.w), std::fabs(ey) / std::max(1, t.h));
    if (k < 1e-12) {
        ex = t.w;
        ey = 0;
    } else {
        ex /= k; // the full way: the old picture leaves the frame entirely
        ey /= k;
    }
    // Whole-pixel steps: every row is two copied pieces, and the pictures
    // stay sharp while they move.
    const int ix = int(std::lround(ex * t.p)), iy = int(std::lround(ey * t.p));
    const int tx = ix - int(std::lround(ex)), ty = iy - int(std::lround(ey));
    QImage out = newImage(t.w, t.h);
    parallelFor(t.h, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            u32 *o = rowOf(out, y);
            std::fill(o, o + t.w, 0u);
            // The target first, then the input over it where they meet.
            for (const auto &[img, dx, dy] : {std::tuple<const QImage *, int, int>{&t.target, tx, ty},
                                              std::tuple<const QImage *, int, int>{&t.in, ix, iy}}) {
                const int sy = y - dy;
                if (sy < 0 || sy >= t.h)
                    continue;
                const int x0 = std::max(0, dx), x1 = std::min(t.w, t.w + dx);
                if (x1 > x0)
                    std::memcpy(o + x0, rowOf(*img, sy) + (x0 - dx), size_t(x1 - x0) * 4);
            }
        }
    }, 16);
    return out;
}

QImage kernelDropTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const u32 seed = seedOf(a.f("RandomSeed"));
    const float p = float(t.p), h = float(t.h);
    std::vector<float> fall(size_t(std::max(1, t.w)));
    for (int x = 0; x < t.w; ++x) // strips fall at different speeds
        fall[size_t(x)] = p * p * h * (1.f + 2.f * valueNoise(float(x) / 12.f, 0.5f, seed));
    const Sampler si(t.in);
    QImage out = newImage(t.w, t.h);
    if (out.isNull())
        return out;
    const RowOps &ops = rowOps();
    parallelFor(t.h, [&](int y0, int y1) {
        RowScratch r(t.w);
        for (int x = 0; x < t.w; ++x)
            r.sx[size_t(x)] = float(x) + 0.5f;
        for (int y = y0; y < y1; ++y) {
            const float fy = float(y) + 0.5f;
            for (int x = 0; x < t.w; ++x)
                r.sy[size_t(x)] = fy - fall[size_t(x)];
            ops.sampleTransparent(si, r.sx.data(), r.sy.data(), t.w, r.a.data());
            ops.overRow(r.a.data(), rowOf(t.target, y), t.w, rowOf(out, y));
        }
    });
    return out;
}

QImage kernelSwirlTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const float R = 0.5f * std::hypot(float(t.w), float(t.h));
    const float s = float(a.f("Strength") * std::sin(kPi * t.p));
    return gridWarpBoth(t, swirlMap(a.pt("Center"), [=](float d) {
        const float f = std::max(0.f, 1.f - d / R);
        return s * f * f;
    }));
}

QImage kernelBandedSwirlTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const float R = 0.5f * std::hypot(float(t.w), float(t.h));
    const float s = float(a.f("Strength") * std::sin(kPi * t.p)) * 0.15f;
    const float freq = float(a.f("Frequency"));
    return gridWarpBoth(t, swirlMap(a.pt("Center"), [=](float d) {
        return s * fastSin(2.f * float(kPi) * freq * d / R) * std::max(0.f, 1.f - d / R);
    }));
}

QImage kernelRippleTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const QPointF c = a.pt("Center");
    const float cx = float(c.x()), cy = float(c.y());
    const float amp = float(a.f("Strength") * std::sin(kPi * t.p)) * float(std::min(t.w, t.h)) * 0.04f;
    const float k = 2.f * float(kPi) * float(a.f("Frequency")) / 100.f;
    const float phase = float(t.p) * 12.f;
    // Ripples may be shorter than a grid cell: the map is exact per pixel,
    // a row at a time.
    auto map = [=](int y, RowScratch &r, float *sx, float *sy) {
        const int n = t.w;
        const float dy = float(y) + 0.5f - cy;
        float *d = r.f.data(), *arg = r.f2.data();
        for (int x = 0; x < n; ++x) {
            const float dx = float(x) + 0.5f - cx;
            d[x] = std::sqrt(dx * dx + dy * dy);
            arg[x] = k * d[x] - phase;
        }
        rowOps().sinCosRow(arg, arg, nullptr, n);
        for (int x = 0; x < n; ++x) {
            const float dx = float(x) + 0.5f - cx;
            const float s = d[x] > 0.5f ? (d[x] + amp * arg[x]) / d[x] : 1.f;
            sx[x] = cx + dx * s;
            sy[x] = cy + dy * s;
        }
    };
    return warpMixed(t, 0, map);
}

QImage kernelMagnifyTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const QPointF c = a.pt("Center");
    const float cx = float(c.x()), cy = float(c.y());
    const float zin = 1.f + 3.f * float(t.p);          // the old picture grows
    const float zt = 1.f + 3.f * float(1.0 - t.p);     // the new one settles from large
    const int wgt = int(weight256(t.p));
    auto zoom = [=](float z) {
        return [=](int y, RowScratch &, float *sx, float *sy) {
            affineRow(t.w, cx - cx / z, 1.f / z, cy + (float(y) + 0.5f - cy) / z, 0.f, sx, sy);
        };
    };
    return rowWarpMix(t, 0, [wgt](int, RowScratch &) { return wgt; }, zoom(zin), zoom(zt), false);
}

QImage kernelPixelateTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const double block = 1.0 + std::min(t.w, t.h) / 10.0 * std::sin(kPi * t.p);
    return pixelated(crossFade(t.in, t.target, t.p), int(std::lround(t.w / block)));
}

QImage kernelCrumpleTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const float amp = float(a.f("Strength") * std::sin(kPi * t.p)) * float(std::min(t.w, t.h)) * 0.15f;
    return gridWarpBoth(t, crumpleGrid(seedOf(a.f("RandomSeed")), amp, std::max(8.f, float(std::min(t.w, t.h)) / 8.f), t.w, t.h));
}

QImage kernelRotateCrumpleTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const float amp = float(a.f("Strength") * std::sin(kPi * t.p)) * float(std::min(t.w, t.h)) * 0.15f;
    const float cx = float(t.w) / 2.f, cy = float(t.h) / 2.f;
    const float th = float(t.p * kPi / 2), cs = std::cos(th), sn = std::sin(th);
    const float thT = float((t.p - 1.0) * kPi / 2), csT = std::cos(thT), snT = std::sin(thT);
    // One crumpled grid, turned two ways: the turn is linear, so turning the
    // grid points is turning every pixel.
    const MapGrid crumpled = crumpleGrid(seedOf(a.f("RandomSeed")), amp, std::max(8.f, float(std::min(t.w, t.h)) / 8.f), t.w, t.h);
    auto turned = [&](float c, float s) {
        MapGrid g = crumpled;
        for (size_t i = 0; i < g.sx.size(); ++i) {
            const float dx = crumpled.sx[i] - cx, dy = crumpled.sy[i] - cy;
            g.sx[i] = cx + dx * c + dy * s;
            g.sy[i] = cy - dx * s + dy * c;
        }
        return g;
    };
    const MapGrid gin = turned(cs, sn), gt = turned(csT, snT);
    const int wgt = int(weight256(t.p));
    auto rowFrom = [n = t.w](const MapGrid &g) {
        return [&g, n](int y, RowScratch &r, float *sx, float *sy) { g.row(y, n, r.gx.data(), r.gy.data(), sx, sy); };
    };
    return rowWarpMix(t, gin.gw, [wgt](int, RowScratch &) { return wgt; }, rowFrom(gin), rowFrom(gt), false);
}

QImage kernelSaturateTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const double p = t.p;
    const QImage in = saturated(t.in, 1.0 + 4.0 * std::min(1.0, 2 * p));
    const QImage target = saturated(t.target, 1.0 + 4.0 * std::min(1.0, 2 * (1 - p)));
    return crossFade(in, target, smoothstep(0.3, 0.7, p));
}

namespace {

// weight256(1 - depth * exp(-d / length)) of a distance d >= 0 from the fold,
// tabulated every 1/16 pixel up to where it reaches 256 (the exponential
// costs more than the rest of a pixel's work).
class ShadowTable {
public:
    ShadowTable(float depth, float length)
    {
        // Beyond this distance depth * exp(-d / length) < 1/512: the weight is 256.
        const float reach = depth * 512.f > 1.f ? length * std::log(depth * 512.f) + 1.f : 0.f;
        m_w.resize(size_t(std::min(reach * kSteps, 1e6f)) + 1);
        for (size_t i = 0; i < m_w.size(); ++i)
            m_w[i] = u16(weight256(1.f - depth * std::exp(-(float(i) + 0.5f) / kSteps / length)));
    }
    u16 at(float d) const
    {
        const float i = d * kSteps;
        return i >= 0.f && i < float(m_w.size()) ? m_w[size_t(i)] : (i < 0.f ? m_w[0] : u16(256));
    }

private:
    static constexpr float kSteps = 16.f;
    std::vector<u16> m_w;
};

} // namespace

QImage kernelSwipeTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const QPointF corner = a.pt("CornerPoint");
    QPointF dir = a.pt("MousePoint") - corner;
    double len = std::hypot(dir.x(), dir.y());
    if (len < 1e-9) {
        dir = QPointF(-1, -1);
        len = std::sqrt(2.0);
    }
    const double ux = dir.x() / len, uy = dir.y() / len;
    double smin = 1e300, smax = -1e300;
    for (QPointF q : {QPointF(0, 0), QPointF(t.w, 0), QPointF(0, t.h), QPointF(t.w, t.h)}) {
        const double s = (q.x() - corner.x()) * ux + (q.y() - corner.y()) * uy;
        smin = std::min(smin, s);
        smax = std::max(smax, s);
    }
    // The fold line runs across at distance m from the corner: the page
    // before it is lifted (the target shows), and lies mirrored beyond it.
    const double m = smin + t.p * (smax - smin);
    const float deep = float(std::clamp(a.f("Deep"), 0.0, 1.0));
    const float shadowLen = float(std::max(4.0, (smax - smin) * 0.06));
    const QImage backImg = a.img("Back");
    const QImage back = backImg.isNull() ? QImage() : targetFor(a, t.in, "Back");
    const Sampler sb(back.isNull() ? t.in : back);
    QImage out = newImage(t.w, t.h);
    if (out.isNull())
        return out;
    const float fm = float(m), flapEnd = 2.f * fm - float(smin);
    // Without a Back picture the page's back is paper-like: the page's colours
    // mixed with a light grey of the same opacity.
    u32 paper[256];
    for (int al = 0; al < 256; ++al)
        paper[al] = premultiply((u32(al) << 24) | 0xf0f0f0u);
    const ShadowTable shadow(deep * 0.6f, shadowLen), shade(deep * 0.35f, shadowLen);
    const RowOps &ops = rowOps();
    parallelFor(t.h, [&](int y0, int y1) {
        RowScratch r(t.w);
        std::vector<u32> src(size_t(t.w)), alpha(size_t(t.w)), flap(size_t(t.w)), under(size_t(t.w));
        std::vector<int> at(size_t(t.w));
        for (int y = y0; y < y1; ++y) {
            const u32 *pt = rowOf(t.target, y), *pin = rowOf(t.in, y);
            u32 *o = rowOf(out, y);
            const float fy = float(y) + 0.5f;
            const double across = (fy - corner.y()) * uy;
            // The page: the input where it still lies, else the target,
            // shadowed near the fold (a weight with the alpha kept); and where
            // the turned-over flap (the page's back, mirrored at the fold) lies.
            int flaps = 0;
            for (int x = 0; x < t.w; ++x)
                r.f[size_t(x)] = float((float(x) + 0.5f - corner.x()) * ux + across);
            for (int x = 0; x < t.w; ++x) {
                const float fx = float(x) + 0.5f;
                const float s = r.f[size_t(x)];
                const bool uncovered = s < fm;
                src[size_t(x)] = uncovered ? pt[x] : pin[x];
                alpha[size_t(x)] = src[size_t(x)] & 0xff000000u;
                r.w[size_t(x)] = uncovered ? shadow.at(fm - s) : u16(256);
                if (s >= fm && s <= flapEnd) {
                    const float k = 2.f * (s - fm);
                    r.sx[size_t(flaps)] = fx - k * float(ux);
                    r.sy[size_t(flaps)] = fy - k * float(uy);
                    at[size_t(flaps++)] = x;
                }
            }
            ops.lerpWeights(alpha.data(), src.data(), r.w.data(), t.w, o);
            if (flaps == 0)
                continue;
            ops.sampleTransparent(sb, r.sx.data(), r.sy.data(), flaps, flap.data());
            if (back.isNull()) {
                for (int i = 0; i < flaps; ++i)
                    src[size_t(i)] = paper[flap[size_t(i)] >> 24];
                ops.lerpConst(flap.data(), src.data(), 150, flaps, flap.data());
            }
            for (int i = 0; i < flaps; ++i) {
                r.w[size_t(i)] = shade.at(r.f[size_t(at[size_t(i)])] - fm);
                alpha[size_t(i)] = flap[size_t(i)] & 0xff000000u;
                under[size_t(i)] = o[at[size_t(i)]];
            }
            ops.lerpWeights(alpha.data(), flap.data(), r.w.data(), flaps, flap.data()); // shaded, alpha kept
            ops.overRow(flap.data(), under.data(), flaps, flap.data());
            for (int i = 0; i < flaps; ++i)
                o[at[size_t(i)]] = flap[size_t(i)];
        }
    });
    return out;
}

QImage kernelWaterTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const u32 seed = seedOf(a.f("RandomSeed"));
    const float cell = std::max(8.f, float(std::min(t.w, t.h)) / 10.f);
    const float amp = float(a.f("Strength") * std::sin(kPi * t.p)) * cell * 0.5f;
    const float h = float(std::max(1, t.h));
    const float level = float(t.p) * 1.2f - 0.1f;
    const float phase = float(t.p) * 6.f;
    // The displacement and the water's rough surface are both smooth: one
    // grid holds the source position, another the surface noise (in sx).
    auto map = [=](float x, float y, float &sx, float &sy) {
        sx = x + amp * fastSin(y / cell * 3.f + phase);
        sy = y + amp * fastCos(x / cell * 3.f + phase);
    };
    const auto surface = cachedGrid(GridKey{2, seed, cell, t.w, t.h}, [&] {
        const NoiseTable waterNoise(seed, reachOf(t.w, cell, 1), reachOf(t.h, cell, 1));
        auto at = [&](float x, float y, float &n, float &unused) {
            n = waterNoise.at(x / cell, y / cell);
            unused = 0.f;
        };
        MapGrid noise;
        noise.build(t.w, t.h, at);
        return noise;
    });
    const MapGrid &noise = *surface;
    MapGrid g;
    g.build(t.w, t.h, map);
    const int n = t.w;
    // The new picture rises like water from the bottom, with a rough surface:
    // weight = smoothstep(thr - 0.1, thr, level), thr = 0.7 noise + 0.3 (1 - y / h).
    auto weights = [&, n](int y, RowScratch &r) {
        noise.row(y, n, r.gx.data(), r.gy.data(), r.f.data(), r.sy.data());
        const float rise = 0.3f * (1.f - (float(y) + 0.5f) / h) - 0.1f;
        for (int x = 0; x < n; ++x)
            r.f[size_t(x)] = 0.7f * r.f[size_t(x)] + rise;
        rowOps().softStepRow(r.f.data(), 0.1f, level, n, r.w.data());
        return -1;
    };
    auto gridRow = [&g, n](int y, RowScratch &r, float *sx, float *sy) { g.row(y, n, r.gx.data(), r.gy.data(), sx, sy); };
    return rowWarpMix(t, std::max(g.gw, noise.gw), weights, gridRow, gridRow, true);
}

QImage kernelWaveTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const float amp = float(a.f("Strength") * std::sin(kPi * t.p)) * float(t.h) * 0.1f;
    const float off = float(a.f("Offset"));
    const float w = float(std::max(1, t.w)), h = float(std::max(1, t.h));
    const float p = float(t.p);
    const float twoPi = 2.f * float(kPi);
    // Each row moves sideways as a whole; the front is soft over 5 % of the width.
    std::vector<float> edge(size_t(std::max(1, t.w)));
    for (int x = 0; x < t.w; ++x)
        edge[size_t(x)] = (float(x) + 0.5f) / w;
    auto weights = [&](int y, RowScratch &r) {
        const float front = p * 1.3f - 0.15f + 0.1f * fastSin(twoPi * ((float(y) + 0.5f) / h * 2.f + off));
        rowOps().softStepRow(edge.data(), 0.05f, front, t.w, r.w.data());
        return -1;
    };
    auto map = [&](int y, RowScratch &, float *sx, float *sy) {
        const float fy = float(y) + 0.5f;
        affineRow(t.w, amp * fastSin(twoPi * (fy / h * 3.f + off)), 1.f, fy, 0.f, sx, sy);
    };
    return rowWarpMix(t, 0, weights, map, map, true);
}

QImage kernelWiggleTransition(const Args &a)
{
    const Pair t = pairOf(a);
    const u32 seed = seedOf(a.f("RandomSeed"));
    const float amp = float(std::sin(kPi * t.p)) * float(std::min(t.w, t.h)) * 0.05f;
    const float cell = std::max(8.f, float(std::min(t.w, t.h)) / 6.f);
    const float phase = float(t.p) * 10.f;
    // Rows shift sideways by a wobble of their height; columns shift up and
    // down by a wobble of their position, both exact per pixel.
    auto map = [=](int y, RowScratch &r, float *sx, float *sy) {
        const float fy = float(y) + 0.5f;
        const float nz = valueNoise(fy / cell, 0.5f, seed) * 6.283f;
        const float shift = amp * fastSin(fy / cell * 2.f + phase + nz);
        float *arg = r.f.data();
        for (int x = 0; x < t.w; ++x)
            arg[x] = (float(x) + 0.5f) / cell * 2.f + phase - nz;
        rowOps().sinCosRow(arg, arg, nullptr, t.w);
        for (int x = 0; x < t.w; ++x) {
            sx[x] = float(x) + 0.5f + shift;
            sy[x] = fy + amp * arg[x];
        }
    };
    return warpMixed(t, 0, map);
}

} // namespace orvane::filters::detail
