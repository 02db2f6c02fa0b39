#pragma once
// Row kernels: the per-pixel work of warps and mixes done on whole rows, with
// vector code. Two builds of every kernel exist, plain x86-64 (SSE2) and AVX2,
// chosen once at start-up from the processor. Both do the same integer and
// float operations in the same order (no fused multiply-add), so a picture has
// the same bytes whichever build ran.
#include "engines/filters/Internal.h"

namespace orvane::filters::detail {

struct RowOps {
    // out[i] = bilinear sample at (sx[i], sy[i]), same results as
    // Sampler::clamped / Sampler::transparent.
    void (*sampleClamped)(const Sampler &s, const float *sx, const float *sy, int n, u32 *out);
    // Both pictures at the same positions (any sizes; fastest when they have
    // the same size and row length).
    void (*sampleClamped2)(const Sampler &a, const Sampler &b, const float *sx, const float *sy, int n, u32 *outA,
                           u32 *outB);
    void (*sampleTransparent)(const Sampler &s, const float *sx, const float *sy, int n, u32 *out);
    // out[i] = lerp256(a[i], b[i], w[i]); w in [0, 256].
    void (*lerpWeights)(const u32 *a, const u32 *b, const u16 *w, int n, u32 *out);
    // out[i] = lerp256(a[i], b[i], w).
    void (*lerpConst)(const u32 *a, const u32 *b, u32 w, int n, u32 *out);
    // out[i] = over(s[i], d[i]).
    void (*overRow)(const u32 *s, const u32 *d, int n, u32 *out);
    // s[i], c[i] = fastSinCos(x[i]) (either output may be null).
    void (*sinCosRow)(const float *x, float *s, float *c, int n);
    // out[x] = grid value at x, linearly between grid points every kGridStep
    // pixels: g[x / step] + (g[x / step + 1] - g[x / step]) * (x % step) / step.
    void (*expandGrid)(const float *g, int n, float *out);
    // w[i] = weight256(smoothstep(e0[i], e0[i] + width, v)) in float, for the
    // transitions' soft fronts; width > 0.
    void (*softStepRow)(const float *e0, float width, float v, int n, u16 *w);
};

constexpr int kGridStep = 4;

// The kernels for this processor.
const RowOps &rowOps();
// The build in use: 0 = plain x86-64, 1 = AVX2.
int rowOpsLevel();
// Tests only: 0 = plain x86-64 build, 1 = AVX2 build (when the processor has
// it), -1 = back to the automatic choice. Returns false when not available.
bool setRowOpsLevel(int level);

} // namespace orvane::filters::detail
