// Colour filters. Most are an affine map of the colour channels (ColorRows.h),
// applied to the picture as given: its rows are converted as they are read.
#include "engines/filters/ColorRows.h"
#include "engines/filters/Kernels.h"

#include <array>

namespace orvane::filters::detail {
namespace {

// Row-major 3x3 identity (each row is one output channel), used by Sepia as the t = 0 end of its
// blend.
constexpr std::array<double, 9> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

// Mixes each channel with the Rec. 601 grey. At s = 0 every row holds 0.299, 0.587, 0.114, so the
// result is pure grey; s = 1 gives the identity; s > 1 pushes colours away from grey. Every row
// sums to 1, so grey stays grey for any s.
std::array<double, 9> saturationMatrix(double s)
{
    const double lr = 0.299, lg = 0.587, lb = 0.114;
    return {lr * (1 - s) + s, lg * (1 - s),     lb * (1 - s),
            lr * (1 - s),     lg * (1 - s) + s, lb * (1 - s),
            lr * (1 - s),     lg * (1 - s),     lb * (1 - s) + s};
}

// The same mix for one float channel: c = 200, grey = 100, s = 0.5 gives 150.
inline float satAdjust(float c, float grey, float s) { return grey + (c - grey) * s; }

// Shared by Bloom and Gloom: a blurred map of the bright (or dark) parts,
// mixed with the picture.
QImage bloomOrGloom(const Args &a, bool gloom)
{
    const QImage in = a.img("Input");
    const float effI = float(a.f(gloom ? "GloomIntensity" : "BloomIntensity"));
    const float baseI = float(a.f("BaseIntensity"));
    const float effS = float(a.f(gloom ? "GloomSaturation" : "BloomSaturation"));
    const float baseS = float(a.f("BaseSaturation"));
    // Bloom keeps straight channel values above 0.25 and Gloom keeps those below 0.75. The kept
    // range is then stretched to [0, 1].
    const float threshold = gloom ? 0.75f : 0.25f;
    // The bright-pass (or dark-pass) picture, premultiplied.
    const QImage pass = mapPixels(in, [=](u32 p, int, int) -> u32 {
        const int al = alphaOf(p);
        if (al == 0)
            return 0;
        auto f = [&](int c) {
            const float v = float(c) / float(al);
            // Bloom with v = 0.625 gives (0.625 - 0.25) / 0.75 = 0.5; Gloom with v = 0.375 gives
            // (0.75 - 0.375) / 0.75 = 0.5. Multiplying by al afterwards keeps the value
            // premultiplied.
            const float t = gloom ? (threshold - v) / threshold : (v - threshold) / (1.f - threshold);
            return int(std::clamp(t, 0.f, 1.f) * float(al) + 0.5f);
        };
        return pack(al, f(redOf(p)), f(greenOf(p)), f(blueOf(p)));
    });
    // The blur grows with the shorter side: a 600 x 400 picture gets sigma = 2 + 400 / 60, about
    // 8.67.
    const double sigma = 2.0 + std::min(in.width(), in.height()) / 60.0;
    const QImage glow = gaussianBlur(pass, sigma);
    QImage out = newImage(in.width(), in.height());
    const int w = in.width();
    parallelFor(in.height(), [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const u32 *pi = rowOf(in, y), *pg = rowOf(glow, y);
            u32 *o = rowOf(out, y);
            for (int x = 0; x < w; ++x) {
                const int al = alphaOf(pi[x]);
                float b[3] = {float(redOf(pi[x])), float(greenOf(pi[x])), float(blueOf(pi[x]))};
                float e[3] = {float(redOf(pg[x])), float(greenOf(pg[x])), float(blueOf(pg[x]))};
                // These lumas are taken from premultiplied values and only serve as the grey that
                // satAdjust pulls towards.
                const float gb = 0.299f * b[0] + 0.587f * b[1] + 0.114f * b[2];
                const float ge = 0.299f * e[0] + 0.587f * e[1] + 0.114f * e[2];
                int c[3];
                for (int i = 0; i < 3; ++i) {
                    const float base = satAdjust(b[i], gb, baseS) * baseI;
                    const float eff = satAdjust(e[i], ge, effS) * effI;
                    float v;
                    // Both modes darken the base in proportion to the effect's strength. Bloom
                    // also adds the effect back, base * (1 - e) + e, which brightens like a screen
                    // blend.
                    if (gloom)
                        v = base * (1.f - std::clamp(eff / 255.f, 0.f, 1.f));
                    else
                        v = base * (1.f - std::clamp(eff / 255.f, 0.f, 1.f)) + eff;
                    // The result is clamped to the input's alpha, which the output keeps, so no
                    // colour channel can exceed alpha.
                    c[i] = clampTo(int(v + 0.5f), al);
                }
                o[x] = pack(al, c[0], c[1], c[2]);
            }
        }
    }, 16);
    return out;
}

} // namespace

QImage kernelInvert(const Args &a)
{
    // The matrix -I with offsets 1 gives c' = 1 - c on each of the three colour channels.
    return applyColorMatrix(a.raw("Input"), toFixed({-1, 0, 0, 0, -1, 0, 0, 0, -1}, {1, 1, 1}));
}

QImage kernelMonochrome(const Args &a)
{
    return applyColorMatrix(a.raw("Input"), toFixed(saturationMatrix(0.0), {0, 0, 0}));
}

QImage kernelSepia(const Args &a)
{
    // Clamping keeps the matrix between the identity and sepia. For example, t = 0.5 gives m[0] =
    // 0.5 + 0.1965 = 0.6965.
    const double t = std::clamp(a.f("Amount"), 0.0, 1.0);
    const std::array<double, 9> sepia{0.393, 0.769, 0.189, 0.349, 0.686, 0.168, 0.272, 0.534, 0.131};
    std::array<double, 9> m{};
    for (size_t i = 0; i < 9; ++i)
        m[i] = kIdentity[i] * (1 - t) + sepia[i] * t;
    return applyColorMatrix(a.raw("Input"), toFixed(m, {0, 0, 0}));
}

QImage kernelContrast(const Args &a)
{
    // On straight colour in [0, 1]: c' = (c - 0.5) * contrast + 0.5 + brightness.
    const double k = a.f("Contrast"), b = a.f("Brightness");
    // Expanding (c - 0.5) * k + 0.5 + b gives k * c + 0.5 * (1 - k) + b. With k = 2 and b = 0 the
    // offset is -0.5, so mid-grey 0.5 stays 0.5.
    const double off = 0.5 * (1.0 - k) + b;
    return applyColorMatrix(a.raw("Input"), toFixed({k, 0, 0, 0, k, 0, 0, 0, k}, {off, off, off}));
}

QImage kernelHueAdjust(const Args &a)
{
    const double hue = a.f("Hue");
    // At hue 0 the rotation below would be the identity, so the converted input is copied instead.
    if (hue == 0.0)
        return copyImage(a.img("Input"));
    // Rotation about the grey axis of the RGB cube by hue * 180 degrees.
    const double th = hue * kPi, c = std::cos(th), s = std::sin(th);
    // Rotation about the axis (1, 1, 1) / sqrt(3) with t = (1 - cos) / 3 and q = sin / sqrt(3).
    // Each row sums to c + 3t = 1, so greys are unchanged; hue 1 turns colours by 180 degrees.
    const double t = (1 - c) / 3.0, q = std::sqrt(1.0 / 3.0) * s;
    return applyColorMatrix(a.raw("Input"), toFixed({c + t, t - q, t + q, t + q, c + t, t - q, t - q, t + q, c + t}, {0, 0, 0}));
}

QImage kernelBloom(const Args &a) { return bloomOrGloom(a, false); }
QImage kernelGloom(const Args &a) { return bloomOrGloom(a, true); }

QImage kernelColorKeyAlpha(const Args &a)
{
    const u32 key = a.color("ColorKey");
    const float kr = float(redOf(key)) / 255.f, kg = float(greenOf(key)) / 255.f, kb = float(blueOf(key)) / 255.f;
    const float tol = float(a.f("Tolerance"));
    const float soft = 0.02f;
    return mapPixels(a.img("Input"), [=](u32 p, int, int) -> u32 {
        const int al = alphaOf(p);
        if (al == 0)
            return 0;
        const float r = float(redOf(p)) / float(al), g = float(greenOf(p)) / float(al), b = float(blueOf(p)) / float(al);
        // d is the RMS distance of the straight colour from the key, in [0, 1].
        const float d = std::sqrt(((r - kr) * (r - kr) + (g - kg) * (g - kg) + (b - kb) * (b - kb)) / 3.f);
        // keep is 0 for d up to tol and 1 from tol + soft, with a smooth ramp in between. Scaling
        // all four channels by the same weight keeps the pixel premultiplied.
        const double keep = smoothstep(tol, tol + soft, d);
        return scale256(p, weight256(keep));
    });
}

QImage kernelMaskToAlpha(const Args &a)
{
    const QImage in = a.img("Input");
    const QImage second = a.img("Second");
    // Without a Second bitmap the input masks itself. Otherwise targetFor supplies Second at
    // Input's size.
    const QImage mask = second.isNull() ? in : targetFor(a, in, "Second");
    QImage out = newImage(in.width(), in.height());
    const int w = in.width();
    parallelFor(in.height(), [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const u32 *pi = rowOf(in, y), *pm = rowOf(mask, y);
            u32 *o = rowOf(out, y);
            for (int x = 0; x < w; ++x) {
                const int al = alphaOf(pi[x]);
                if (al == 0) {
                    o[x] = 0;
                    continue;
                }
                // New opacity: the visible brightness of the mask, never more than the pixel had.
                const int na = std::min(al, luma(pm[x]));
                // This rescales premultiplied colour to the new alpha, with rounding: v = 100, al
                // = 200, na = 100 gives (10000 + 100) / 200 = 50.
                auto c = [&](int v) { return (v * na + al / 2) / al; };
                o[x] = pack(na, c(redOf(pi[x])), c(greenOf(pi[x])), c(blueOf(pi[x])));
            }
        }
    }, 16);
    return out;
}

QImage kernelFill(const Args &a)
{
    const QImage in = a.img("Input");
    QImage out = newImage(in.width(), in.height());
    // Only Input's size is used; every pixel gets the premultiplied Color.
    out.fill(premultiply(a.color("Color")));
    return out;
}

QImage kernelFillRGB(const Args &a)
{
    const u32 col = a.color("Color");
    const int ca = alphaOf(col);
    return mapPixels(a.img("Input"), [=](u32 p, int, int) -> u32 {
        // The input's coverage is kept and scaled by Color's alpha: alpha 255 with ca = 128 gives
        // 128. The RGB comes from Color, and premultiply then brings it under the new alpha.
        const int al = (alphaOf(p) * ca + 127) / 255;
        return premultiply((u32(al) << 24) | (col & 0xffffffu));
    });
}

QImage kernelNormalBlend(const Args &a)
{
    const QImage in = a.img("Input");
    const QImage t = targetFor(a, in);
    QImage out = newImage(in.width(), in.height());
    const int w = in.width();
    parallelFor(in.height(), [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const u32 *pi = rowOf(in, y), *pt = rowOf(t, y);
            u32 *o = rowOf(out, y);
            for (int x = 0; x < w; ++x)
                o[x] = over(pt[x], pi[x]);
        }
    }, 16);
    return out;
}

QImage saturated(const QImage &in, double s)
{
    // Monochrome's matrix generalised to any s, with no offset, so greys stay put.
    return applyColorMatrix(in, toFixed(saturationMatrix(s), {0, 0, 0}));
}

} // namespace orvane::filters::detail
