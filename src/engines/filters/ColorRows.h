#pragma once
// Colour maps as an affine map of the colour channels in fixed point, and the
// row kernels that apply them. Every map works directly on premultiplied
// pixels with the constant term scaled by alpha:
//   c' = (sum(m[c][j] * c_j) + k[c] * alpha + 2048) >> 12,  clamped to [0, alpha]
// matrixRow is the general kernel; the others compute exactly the same bytes
// for the matrices of their shape with fewer operations per pixel (a
// negative, a scale and offset of each channel alike, a grey), so that a
// picture has the same bytes whichever kernel ran.
#include "engines/filters/Internal.h"

#include <array>

namespace orvane::filters::detail {

// Fixed point with 12 fraction bits.
struct ColorMatrix {
    int m[9];
    int k[3];
};

ColorMatrix toFixed(const std::array<double, 9> &m, const std::array<double, 3> &k);

// out[x] = the map of (in[x] | orMask): orMask 0xff000000 reads RGB32 rows
// (whose top byte is not always set) as opaque, 0 reads premultiplied rows.
using ColorRow = void (*)(const u32 *in, u32 *out, int n, u32 orMask, const ColorMatrix &cm);

void matrixRow(const u32 *in, u32 *out, int n, u32 orMask, const ColorMatrix &cm); // any matrix
void invertRow(const u32 *in, u32 *out, int n, u32 orMask, const ColorMatrix &cm); // -1 on the diagonal, k = 1
void scaleRow(const u32 *in, u32 *out, int n, u32 orMask, const ColorMatrix &cm);  // one factor and offset for all
void greyRow(const u32 *in, u32 *out, int n, u32 orMask, const ColorMatrix &cm);   // three equal rows

// Copies a row with streaming (non-temporal) stores, which bypass the cache;
// streamFence() then makes them visible to other threads.
void streamRow(const u32 *in, u32 *out, int n);
void streamFence();
// Results from this size on are streamed (larger than the last-level caches
// of the machines the program runs on).
constexpr qsizetype kStreamingBytes = qsizetype(32) << 20;

// The kernel for the matrix's shape (matrixRow when it has none of the others).
ColorRow colorRowFor(const ColorMatrix &cm);

// The map applied to a picture in any format: RGB32, ARGB32 and premultiplied
// rows are converted as they are read, without a premultiplied copy first.
QImage applyColorMatrix(const QImage &picture, const ColorMatrix &cm);

} // namespace orvane::filters::detail
