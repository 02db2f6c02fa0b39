// The two builds of the row kernels (RowsImpl.inc compiled twice) and the
// choice between them.
#include "engines/filters/Rows.h"

#include <atomic>

#include <immintrin.h>

// RowsImpl.inc is compiled first with ORVANE_ROWS_AVX2 at 0 into namespace rows_base, whose ops
// table is the fallback on every processor.
#define ORVANE_ROWS_AVX2 0
#define ORVANE_ROWS_NS rows_base
#include "engines/filters/RowsImpl.inc"
#undef ORVANE_ROWS_NS
#undef ORVANE_ROWS_AVX2

#if defined(__GNUC__) && defined(__x86_64__)
#pragma GCC push_options
#pragma GCC target("avx2")
// The second build, under the avx2 target only on GCC-compatible x86-64, goes into rows_avx2;
// pop_options puts the plain flags back for the rest of the file.
#define ORVANE_ROWS_AVX2 1
#define ORVANE_ROWS_NS rows_avx2
#include "engines/filters/RowsImpl.inc"
#undef ORVANE_ROWS_NS
#undef ORVANE_ROWS_AVX2
#pragma GCC pop_options
#define ORVANE_HAVE_AVX2_ROWS 1
#endif

namespace orvane::filters::detail {
namespace {

bool cpuHasAvx2()
{
#if defined(ORVANE_HAVE_AVX2_ROWS)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

const RowOps *opsFor(int level)
{
#if defined(ORVANE_HAVE_AVX2_ROWS)
    if (level == 1)
        return &rows_avx2::ops;
#endif
    (void)level;
    return &rows_base::ops;
}

std::atomic<const RowOps *> &current()
{
    // Static local: the processor is checked once, on first use.
    static std::atomic<const RowOps *> ops{opsFor(cpuHasAvx2() ? 1 : 0)};
    return ops;
}

} // namespace

const RowOps &rowOps() { return *current().load(std::memory_order_relaxed); }

// The level is found by comparing addresses, so any table other than the base build reads as 1.
int rowOpsLevel() { return &rowOps() == opsFor(0) ? 0 : 1; }

bool setRowOpsLevel(int level)
{
    if (level == 1 && !cpuHasAvx2())
        return false;
    // A negative level goes back to the automatic choice; levels other than 1 select the base
    // build.
    current().store(opsFor(level < 0 ? (cpuHasAvx2() ? 1 : 0) : level));
    return true;
}

void sampleRow(const Sampler &s, Edge edge, const float *sx, const float *sy, int n, u32 *out)
{
    switch (edge) {
    case Edge::Clamp: rowOps().sampleClamped(s, sx, sy, n, out); return;
    case Edge::Transparent: rowOps().sampleTransparent(s, sx, sy, n, out); return;
    // Wrap has no row kernel and samples each pixel through Sampler::wrapped.
    case Edge::Wrap:
        for (int i = 0; i < n; ++i)
            out[i] = s.wrapped(sx[i], sy[i]);
        return;
    }
}

} // namespace orvane::filters::detail
