// Row kernels of the colour maps (see ColorRows.h). The loops are plain
// integer code on 32-bit lanes that the compiler vectorises, built twice
// (AVX2 and plain x86-64) and chosen at load time.
#include "engines/filters/ColorRows.h"
#include "engines/filters/Rows.h"

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#include <immintrin.h>
#define ORVANE_HAVE_AVX2_INVERT 1
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>

namespace orvane::filters::detail {

ColorMatrix toFixed(const std::array<double, 9> &m, const std::array<double, 3> &k)
{
    ColorMatrix f{};
    for (int i = 0; i < 9; ++i)
        f.m[i] = int(std::lround(m[size_t(i)] * 4096.0));
    for (int i = 0; i < 3; ++i)
        f.k[i] = int(std::lround(k[size_t(i)] * 4096.0));
    return f;
}

ORVANE_HOT void matrixRow(const u32 *__restrict in, u32 *__restrict out, int n, u32 orMask, const ColorMatrix &matrix)
{
    const ColorMatrix cm = matrix;
    for (int x = 0; x < n; ++x) {
        const u32 p = in[x] | orMask;
        const int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        int nr = (cm.m[0] * r + cm.m[1] * g + cm.m[2] * b + cm.k[0] * a + 2048) >> 12;
        int ng = (cm.m[3] * r + cm.m[4] * g + cm.m[5] * b + cm.k[1] * a + 2048) >> 12;
        int nb = (cm.m[6] * r + cm.m[7] * g + cm.m[8] * b + cm.k[2] * a + 2048) >> 12;
        nr = std::min(std::max(nr, 0), a);
        ng = std::min(std::max(ng, 0), a);
        nb = std::min(std::max(nb, 0), a);
        out[x] = (u32(a) << 24) | (u32(nr) << 16) | (u32(ng) << 8) | u32(nb);
    }
}

// (-4096 * c + 4096 * a + 2048) >> 12 is exactly a - c; only the clamp at 0
// is left (for colour above alpha, which a valid pixel never has). So every
// byte becomes alpha minus itself, saturated at 0, and alpha stays: a
// byte-wise saturating subtraction, 16 or 32 bytes at a time.
namespace {

void invertTail(const u32 *__restrict in, u32 *__restrict out, int x, int n, u32 orMask)
{
    for (; x < n; ++x) {
        const u32 p = in[x] | orMask;
        const int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        const int nr = std::max(a - r, 0), ng = std::max(a - g, 0), nb = std::max(a - b, 0);
        out[x] = (p & 0xff000000u) | (u32(nr) << 16) | (u32(ng) << 8) | u32(nb);
    }
}

#if defined(__SSE2__)
void invertSse2(const u32 *__restrict in, u32 *__restrict out, int n, u32 orMask)
{
    const __m128i set = _mm_set1_epi32(int(orMask)), alpha = _mm_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i p = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x)), set);
        __m128i a = _mm_srli_epi32(p, 24);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i v = _mm_or_si128(_mm_subs_epu8(a, p), _mm_and_si128(p, alpha));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), v);
    }
    invertTail(in, out, x, n, orMask);
}
#endif

#if defined(ORVANE_HAVE_AVX2_INVERT)
__attribute__((target("avx2"))) void invertAvx2(const u32 *__restrict in, u32 *__restrict out, int n, u32 orMask)
{
    const __m256i set = _mm256_set1_epi32(int(orMask)), alpha = _mm256_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i p = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + x)), set);
        __m256i a = _mm256_srli_epi32(p, 24);
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 8));
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        const __m256i v = _mm256_or_si256(_mm256_subs_epu8(a, p), _mm256_and_si256(p, alpha));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), v);
    }
    invertTail(in, out, x, n, orMask);
}
#endif

} // namespace

void invertRow(const u32 *in, u32 *out, int n, u32 orMask, const ColorMatrix &)
{
#if defined(ORVANE_HAVE_AVX2_INVERT)
    // The same build as the warps' row kernels (tests switch both).
    if (rowOpsLevel() == 1) {
        invertAvx2(in, out, n, orMask);
        return;
    }
#endif
#if defined(__SSE2__)
    invertSse2(in, out, n, orMask);
#else
    invertTail(in, out, 0, n, orMask);
#endif
}

void streamRow(const u32 *in, u32 *out, int n)
{
#if defined(__SSE2__)
    int x = 0;
    for (; x < n && (reinterpret_cast<std::uintptr_t>(out + x) & 15) != 0; ++x)
        out[x] = in[x];
    for (; x + 4 <= n; x += 4)
        _mm_stream_si128(reinterpret_cast<__m128i *>(out + x), _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x)));
    for (; x < n; ++x)
        out[x] = in[x];
#else
    std::memcpy(out, in, size_t(n) * sizeof(u32));
#endif
}

void streamFence()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

ORVANE_HOT void scaleRow(const u32 *__restrict in, u32 *__restrict out, int n, u32 orMask, const ColorMatrix &cm)
{
    const int f = cm.m[0], k = cm.k[0];
    for (int x = 0; x < n; ++x) {
        const u32 p = in[x] | orMask;
        const int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        const int ka = k * a + 2048;
        const int nr = std::min(std::max((f * r + ka) >> 12, 0), a);
        const int ng = std::min(std::max((f * g + ka) >> 12, 0), a);
        const int nb = std::min(std::max((f * b + ka) >> 12, 0), a);
        out[x] = (p & 0xff000000u) | (u32(nr) << 16) | (u32(ng) << 8) | u32(nb);
    }
}

ORVANE_HOT void greyRow(const u32 *__restrict in, u32 *__restrict out, int n, u32 orMask, const ColorMatrix &cm)
{
    const int wr = cm.m[0], wg = cm.m[1], wb = cm.m[2], k = cm.k[0];
    for (int x = 0; x < n; ++x) {
        const u32 p = in[x] | orMask;
        const int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        const int v = std::min(std::max((wr * r + wg * g + wb * b + k * a + 2048) >> 12, 0), a);
        out[x] = (p & 0xff000000u) | (u32(v) * 0x010101u);
    }
}

ColorRow colorRowFor(const ColorMatrix &cm)
{
    const int *m = cm.m, *k = cm.k;
    const bool sameK = k[0] == k[1] && k[1] == k[2];
    const bool diagonal = m[1] == 0 && m[2] == 0 && m[3] == 0 && m[5] == 0 && m[6] == 0 && m[7] == 0;
    if (sameK && diagonal && m[0] == m[4] && m[4] == m[8]) {
        if (m[0] == -4096 && k[0] == 4096)
            return &invertRow;
        return &scaleRow;
    }
    const bool equalRows = m[0] == m[3] && m[3] == m[6] && m[1] == m[4] && m[4] == m[7] && m[2] == m[5] && m[5] == m[8];
    if (sameK && equalRows)
        return &greyRow;
    return &matrixRow;
}

QImage applyColorMatrix(const QImage &picture, const ColorMatrix &cm)
{
    if (picture.isNull())
        return QImage();
    const QImage::Format format = picture.format();
    const bool straight = format == QImage::Format_ARGB32;
    const QImage src = format == QImage::Format_RGB32 || straight ? picture : premultipliedCopy(picture);
    const u32 orMask = format == QImage::Format_RGB32 ? 0xff000000u : 0u;
    QImage out = newImage(src.width(), src.height());
    if (out.isNull())
        return out;
    const ColorRow row = colorRowFor(cm);
    const int w = src.width();
    // A result larger than the caches goes to memory with streaming stores,
    // which do not read each line of the output before writing it: a third
    // less memory traffic, and memory traffic is all a colour map costs on a
    // large picture. A smaller result stays in the cache for whoever reads it
    // next.
    const bool stream = out.sizeInBytes() >= kStreamingBytes;
    parallelFor(src.height(), [&](int y0, int y1) {
        constexpr int kChunk = 512;
        u32 chunk[kChunk], made[kChunk];
        for (int y = y0; y < y1; ++y) {
            const u32 *in = rowOf(src, y);
            u32 *o = rowOf(out, y);
            if (!straight && !stream) {
                row(in, o, w, orMask, cm);
                continue;
            }
            // A piece at a time, in cache: straight alpha premultiplied
            // first, the result streamed out after.
            for (int x0 = 0; x0 < w; x0 += kChunk) {
                const int n = std::min(kChunk, w - x0);
                const u32 *from = in + x0;
                if (straight) {
                    for (int i = 0; i < n; ++i)
                        chunk[i] = qPremultiply(in[x0 + i]);
                    from = chunk;
                }
                const u32 mask = straight ? 0u : orMask;
                if (stream) {
                    row(from, made, n, mask, cm);
                    streamRow(made, o + x0, n);
                } else {
                    row(from, o + x0, n, mask, cm);
                }
            }
        }
        // Streamed stores are seen by other threads only after a fence.
        if (stream)
            streamFence();
    }, 32);
    return out;
}

} // namespace orvane::filters::detail
