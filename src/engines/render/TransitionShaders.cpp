// GLSL of the transitions. Each one follows its CPU kernel in
// src/engines/filters/KernelsTransition.cpp step by step: the same maps, the same
// noise (the same integer hash), the same weights rounded to 1/256, so that
// the two pictures differ only by float rounding.
#include "engines/render/TransitionShaders.h"

#include <QHash>

namespace orvane::slideshow::shaders {

const char *const kVertex = R"(
uniform vec2 uVSize;
uniform int uFlip;
out vec2 vPos;
void main()
{
    vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vPos = vec2(c.x, uFlip != 0 ? 1.0 - c.y : c.y) * uVSize;
    gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char *const kFragmentPrelude = R"(
in vec2 vPos;
out vec4 fragColor;
uniform sampler2D uFrom;
uniform sampler2D uTo;
uniform sampler2D uAux;
uniform vec2 uSize;     // the picture's size in pixels
uniform vec2 uInvSize;  // 1 / uSize
uniform vec2 uAuxSize;  // uAux's size in texels
uniform float uP;       // progress 0..1
uniform float uW;       // the second picture's weight, in 1/256 steps
uniform vec4 uA[8];     // the transition's constants
uniform ivec4 uI;
uniform float uK[64];   // blur weights

const float kPi = 3.14159265358979;

// The pixel the fragment stands for: whole pixels when drawn one to one
// (EXACT, defined by the renderer per program), else the continuous position
// (pixel centre at x + 0.5).
vec2 pixelIndex() { return EXACT ? floor(vPos) : vPos - 0.5; }
vec4 pixelOf(sampler2D s)
{
    if (EXACT)
        return texelFetch(s, ivec2(vPos), 0);
    return texture(s, vPos * uInvSize);
}
// Bilinear, edges repeated (the texture clamps to its edge).
vec4 sampleClamped(sampler2D s, vec2 pos) { return texture(s, pos * uInvSize); }
// Bilinear, transparent outside: near the border the clamped sample times
// the share of the four texels that lie inside.
float edgeCover(float f, float n) { return clamp(min(f + 1.0, n - f), 0.0, 1.0); }
vec4 sampleTransparent(sampler2D s, vec2 pos)
{
    vec2 f = pos - 0.5;
    if (!(f.x > -1.0 && f.y > -1.0 && f.x < uSize.x && f.y < uSize.y))
        return vec4(0.0);
    return texture(s, pos * uInvSize) * (edgeCover(f.x, uSize.x) * edgeCover(f.y, uSize.y));
}
float q256(float t) { return floor(clamp(t, 0.0, 1.0) * 256.0 + 0.5) / 256.0; }
float softStep(float e0, float inv, float v)
{
    float t = clamp((v - e0) * inv, 0.0, 1.0);
    return floor(t * t * (3.0 - (t + t)) * 256.0 + 0.5) / 256.0;
}

ivec4 bytesOf(vec4 c) { return ivec4(c * 255.0 + 0.5); }
ivec4 lerp256(ivec4 a, ivec4 b, int w) { return (a * (256 - w) + b * w + 128) >> 8; }

uint hash32(uint x, uint y, uint seed)
{
    uint h = (x * 0x8da6b343u) ^ (y * 0xd8163841u) ^ (seed * 0xcb1ab31fu);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}
float noise01(uint x, uint y, uint seed) { return float(hash32(x, y, seed) >> 8) * (1.0 / 16777216.0); }
float valueNoise(vec2 p, uint seed)
{
    vec2 f = floor(p);
    uvec2 i = uvec2(ivec2(f));
    vec2 t = p - f;
    t = t * t * (3.0 - 2.0 * t);
    float a = noise01(i.x, i.y, seed), b = noise01(i.x + 1u, i.y, seed);
    float c = noise01(i.x, i.y + 1u, seed), d = noise01(i.x + 1u, i.y + 1u, seed);
    float ab = a + (b - a) * t.x;
    return ab + ((c + (d - c) * t.x) - ab) * t.y;
}
// Source-over of premultiplied colours.
vec4 over(vec4 s, vec4 d) { return s + d * (1.0 - s.a); }
// The smooth map of a warp, evaluated every 4 pixels into uAux (xy the
// source position, z a noise value) and interpolated linearly in between.
vec4 gridAt(vec2 q) { return texture(uAux, (q * 0.25 + 0.5) / uAuxSize); }
// Grid passes: the picture position of grid point (i, j).
vec2 gridPoint() { return floor(gl_FragCoord.xy) * 4.0 + 0.5; }
)";

const char *const kCopy = R"(
void main() { fragColor = uI.x != 0 ? pixelOf(uTo) : pixelOf(uFrom); }
)";

const char *const kPlainMix = R"(
void main() { fragColor = mix(pixelOf(uFrom), pixelOf(uTo), uW); }
)";

// uA[0] = inner colour, uA[1] = outer colour (premultiplied), uA[2] = (inner
// width, outer width), uA[3] = the inner rectangle (x, y, w, h).
const char *const kFrames = R"(
float roundRectDistance(vec2 p, vec4 r, float radius)
{
    vec2 half_ = r.zw * 0.5;
    vec2 q = abs(p - (r.xy + half_)) - (half_ - vec2(radius));
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main()
{
    vec2 p = vPos;
    vec4 o = vec4(0.0);
    if (uA[2].y > 0.0) {
        float d = min(min(p.x, p.y), min(uSize.x - p.x, uSize.y - p.y));
        o = uA[1] * clamp(uA[2].y * 0.5 - abs(d) + 0.5, 0.0, 1.0);
    }
    if (uA[2].x > 0.0 && uA[3].z > 0.0 && uA[3].w > 0.0) {
        float radius = min(5.0, 0.5 * min(uA[3].z, uA[3].w));
        float d = roundRectDistance(p, uA[3], radius);
        o = over(uA[0] * clamp(uA[2].x * 0.5 - abs(d) + 0.5, 0.0, 1.0), o);
    }
    fragColor = o;
}
)";

namespace {

// --- One-pass transitions ---------------------------------------------------------

const char *const kFade = R"(
vec4 transition() { return mix(pixelOf(uFrom), pixelOf(uTo), uW); }
)";

// uI.x = seed.
const char *const kDissolve = R"(
vec4 transition()
{
    ivec2 q = ivec2(pixelIndex());
    return noise01(uint(q.x), uint(q.y), uint(uI.x)) < uP ? pixelOf(uTo) : pixelOf(uFrom);
}
)";

// uA[0] = (blind height, progress x blind height).
const char *const kBlind = R"(
vec4 transition()
{
    float y = pixelIndex().y + 0.5;
    float w = q256(uA[0].y - mod(y, uA[0].x) + 0.5);
    return mix(pixelOf(uFrom), pixelOf(uTo), w);
}
)";

// uI.x = seed, uA[0].x = height.
const char *const kBlood = R"(
vec4 transition()
{
    vec2 q = pixelIndex();
    uint seed = uint(uI.x);
    float h = uA[0].x;
    float drip = 0.7 * valueNoise(vec2(q.x / 24.0, 0.5), seed) + 0.3 * valueNoise(vec2(q.x / 5.0, 3.5), seed + 3u);
    float front = uP * 1.6 - 0.6 * drip;
    float w = q256((front - (q.y + 0.5) / h) * h * 0.5);
    return mix(pixelOf(uFrom), pixelOf(uTo), w);
}
)";

// uI.y = show the second picture; uW = the white's weight.
const char *const kBright = R"(
vec4 transition()
{
    vec4 base = uI.y != 0 ? pixelOf(uTo) : pixelOf(uFrom);
    return mix(base, vec4(1.0), uW);
}
)";

// uA[0] = (centre x, centre y, radius, fuzzy width).
const char *const kCircle = R"(
vec4 transition()
{
    vec2 q = pixelIndex() + 0.5;
    float d = length(q - uA[0].xy);
    float r = uA[0].z, fz = uA[0].w;
    float w;
    if (d <= r - fz - 1.0)
        w = 1.0;
    else if (d >= r + 1.0)
        w = 0.0;
    else
        w = q256(fz > 0.0 ? 1.0 - smoothstep(r - fz, r, d) : r - d + 0.5);
    return mix(pixelOf(uFrom), pixelOf(uTo), w);
}
)";

// uA[0] = (centre x, centre y, reach, fuzzy width).
const char *const kShape = R"(
vec4 transition()
{
    vec2 q = pixelIndex() + 0.5;
    float d = abs(q.x - uA[0].x) + abs(q.y - uA[0].y);
    float r = uA[0].z, fz = uA[0].w;
    float w = q256(fz > 0.0 ? 1.0 - smoothstep(r - fz, r, d) : r - d + 0.5);
    return mix(pixelOf(uFrom), pixelOf(uTo), w);
}
)";

// uA[0] = (direction x, direction y, leading edge, fuzzy width).
const char *const kLine = R"(
vec4 transition()
{
    vec2 q = pixelIndex() + 0.5;
    float s = dot(q, uA[0].xy);
    float e = uA[0].z, fz = uA[0].w;
    float w = q256(fz > 0.0 ? 1.0 - smoothstep(e - fz, e, s) : e - s + 0.5);
    return mix(pixelOf(uFrom), pixelOf(uTo), w);
}
)";

// uI = (first picture's shift, second picture's shift) in whole pixels.
const char *const kSlide = R"(
vec4 transition()
{
    if (EXACT) {
        ivec2 q = ivec2(vPos), size = ivec2(uSize);
        ivec2 a = q - uI.xy, b = q - uI.zw;
        if (all(greaterThanEqual(a, ivec2(0))) && all(lessThan(a, size)))
            return texelFetch(uFrom, a, 0);
        if (all(greaterThanEqual(b, ivec2(0))) && all(lessThan(b, size)))
            return texelFetch(uTo, b, 0);
        return vec4(0.0);
    }
    vec2 a = vPos - vec2(uI.xy), b = vPos - vec2(uI.zw);
    if (all(greaterThanEqual(a, vec2(0.0))) && all(lessThan(a, uSize)))
        return texture(uFrom, a / uSize);
    if (all(greaterThanEqual(b, vec2(0.0))) && all(lessThan(b, uSize)))
        return texture(uTo, b / uSize);
    return vec4(0.0);
}
)";

// uI.x = seed, uA[0].x = p * p * height.
const char *const kDrop = R"(
vec4 transition()
{
    vec2 q = pixelIndex();
    float fall = uA[0].x * (1.0 + 2.0 * valueNoise(vec2(q.x / 12.0, 0.5), uint(uI.x)));
    vec4 s = sampleTransparent(uFrom, vec2(q.x + 0.5, q.y + 0.5 - fall));
    return over(s, pixelOf(uTo));
}
)";

// uA[0] = (centre x, centre y, zoom of the first picture, zoom of the second).
const char *const kMagnify = R"(
vec4 transition()
{
    vec2 q = pixelIndex() + 0.5, c = uA[0].xy;
    return mix(sampleClamped(uFrom, c + (q - c) / uA[0].z), sampleClamped(uTo, c + (q - c) / uA[0].w), uW);
}
)";

// uA[0] = (centre x, centre y, amplitude, wave number), uA[1].x = phase.
const char *const kRipple = R"(
vec4 transition()
{
    vec2 c = uA[0].xy;
    vec2 dd = pixelIndex() + 0.5 - c;
    float d = length(dd);
    float s = d > 0.5 ? (d + uA[0].z * sin(uA[0].w * d - uA[1].x)) / d : 1.0;
    vec2 src = c + dd * s;
    return mix(sampleClamped(uFrom, src), sampleClamped(uTo, src), uW);
}
)";

// uA[0..2].xyz = the first picture's colour matrix (rows, in 1/4096),
// uA[3..5].xyz = the second's, uI.x = the second's weight 0..256.
const char *const kSaturate = R"(
ivec4 saturated(vec4 c, int row)
{
    ivec4 b = bytesOf(c);
    ivec3 m0 = ivec3(uA[row].xyz), m1 = ivec3(uA[row + 1].xyz), m2 = ivec3(uA[row + 2].xyz);
    int r = clamp((m0.x * b.r + m0.y * b.g + m0.z * b.b + 2048) >> 12, 0, b.a);
    int g = clamp((m1.x * b.r + m1.y * b.g + m1.z * b.b + 2048) >> 12, 0, b.a);
    int bl = clamp((m2.x * b.r + m2.y * b.g + m2.z * b.b + 2048) >> 12, 0, b.a);
    return ivec4(r, g, bl, b.a);
}
vec4 transition()
{
    ivec4 a = saturated(pixelOf(uFrom), 0), b = saturated(pixelOf(uTo), 3);
    return vec4(lerp256(a, b, uI.x)) / 255.0;
}
)";

// uA[0] = (corner x, corner y, direction x, direction y), uA[1] = (fold,
// end of the flap, shadow depth, shade depth), uA[2] = (shadow length,
// shadow table size, shade table size); uI.x = a back picture in uAux.
const char *const kSwipe = R"(
float shadowWeight(float d, float depth, float size)
{
    float i = d * 16.0;
    if (i >= size)
        return 1.0;
    float idx = i < 0.0 ? 0.0 : floor(i);
    return q256(1.0 - depth * exp(-(idx + 0.5) / 16.0 / uA[2].x));
}
vec4 transition()
{
    vec2 q = pixelIndex() + 0.5;
    vec2 u = uA[0].zw;
    float s = dot(q - uA[0].xy, u);
    float fm = uA[1].x;
    bool uncovered = s < fm;
    vec4 src = uncovered ? pixelOf(uTo) : pixelOf(uFrom);
    float w = uncovered ? shadowWeight(fm - s, uA[1].z, uA[2].y) : 1.0;
    vec4 o = vec4(src.rgb * w, src.a);
    if (s >= fm && s <= uA[1].y) {
        float k = 2.0 * (s - fm);
        vec4 flap;
        if (uI.x != 0) {
            flap = sampleTransparent(uAux, q - k * u);
        } else {
            // No picture on the back: the page's colours mixed with a light
            // grey of the same opacity.
            flap = sampleTransparent(uFrom, q - k * u);
            float al = floor(flap.a * 255.0 + 0.5);
            vec4 paper = vec4(vec3(floor((240.0 * al + 127.0) / 255.0) / 255.0), flap.a);
            flap = mix(flap, paper, 150.0 / 256.0);
        }
        float sw = shadowWeight(s - fm, uA[1].w, uA[2].z);
        o = over(vec4(flap.rgb * sw, flap.a), o);
    }
    return o;
}
)";

// uA[0] = (amplitude, phase, height, width), uA[1].x = 1 / softness.
const char *const kWave = R"(
vec4 transition()
{
    vec2 q = pixelIndex() + 0.5;
    float off = uA[0].y, h = uA[0].z;
    float front = uP * 1.3 - 0.15 + 0.1 * sin(2.0 * kPi * (q.y / h * 2.0 + off));
    float w = softStep(q.x / uA[0].w, uA[1].x, front);
    vec2 src = vec2(uA[0].x * sin(2.0 * kPi * (q.y / h * 3.0 + off)) + q.x, q.y);
    return mix(sampleClamped(uFrom, src), sampleClamped(uTo, src), w);
}
)";

// uI.x = seed, uA[0] = (amplitude, cell, phase).
const char *const kWiggle = R"(
vec4 transition()
{
    vec2 q = pixelIndex() + 0.5;
    float amp = uA[0].x, cell = uA[0].y, phase = uA[0].z;
    float nz = valueNoise(vec2(q.y / cell, 0.5), uint(uI.x)) * 6.283;
    float shift = amp * sin(q.y / cell * 2.0 + phase + nz);
    vec2 src = vec2(q.x + shift, q.y + amp * sin(q.x / cell * 2.0 + phase - nz));
    return mix(sampleClamped(uFrom, src), sampleClamped(uTo, src), uW);
}
)";

// --- Warps through a grid of the map ----------------------------------------------

// Both pictures sampled where the grid says, mixed by uW.
const char *const kGridWarp = R"(
vec4 transition()
{
    vec2 m = gridAt(pixelIndex()).xy;
    return mix(sampleClamped(uFrom, m), sampleClamped(uTo, m), uW);
}
)";

// uA[0] = (centre x, centre y, reach, turn at the middle).
const char *const kSwirlGrid = R"(
void main()
{
    vec2 p = gridPoint(), c = uA[0].xy;
    vec2 d = p - c;
    float f = max(0.0, 1.0 - length(d) / uA[0].z);
    float th = uA[0].w * f * f;
    float sn = sin(th), cs = cos(th);
    fragColor = vec4(c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs, 0.0, 0.0);
}
)";

// uA[0] = (centre x, centre y, reach, turn), uA[1].x = rings.
const char *const kBandedSwirlGrid = R"(
void main()
{
    vec2 p = gridPoint(), c = uA[0].xy;
    vec2 d = p - c;
    float dist = length(d);
    float th = uA[0].w * sin(2.0 * kPi * uA[1].x * dist / uA[0].z) * max(0.0, 1.0 - dist / uA[0].z);
    float sn = sin(th), cs = cos(th);
    fragColor = vec4(c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs, 0.0, 0.0);
}
)";

// uI.x = seed, uA[0] = (amplitude, cell).
const char *const kCrumpleGrid = R"(
void main()
{
    vec2 p = gridPoint();
    uint seed = uint(uI.x);
    vec2 uv = p / uA[0].y;
    float nx = valueNoise(uv, seed) + 0.5 * valueNoise(2.0 * uv, seed + 7u) - 0.75;
    float ny = valueNoise(uv, seed + 13u) + 0.5 * valueNoise(2.0 * uv, seed + 29u) - 0.75;
    fragColor = vec4(p.x + uA[0].x * nx, p.y + uA[0].x * ny, 0.0, 0.0);
}
)";

// The crumpled map turned about the centre two ways: uA[1] = (centre x,
// centre y, cos, sin) of the first picture's turn, uA[2].xy of the second's.
const char *const kRotateCrumple = R"(
vec4 transition()
{
    vec2 c = uA[1].xy;
    vec2 d = gridAt(pixelIndex()).xy - c;
    vec2 a = c + vec2(d.x * uA[1].z + d.y * uA[1].w, -d.x * uA[1].w + d.y * uA[1].z);
    vec2 b = c + vec2(d.x * uA[2].x + d.y * uA[2].y, -d.x * uA[2].y + d.y * uA[2].x);
    return mix(sampleClamped(uFrom, a), sampleClamped(uTo, b), uW);
}
)";

// uI.x = seed, uA[0] = (amplitude, cell, phase).
const char *const kWaterGrid = R"(
void main()
{
    vec2 p = gridPoint();
    float amp = uA[0].x, cell = uA[0].y, phase = uA[0].z;
    fragColor = vec4(p.x + amp * sin(p.y / cell * 3.0 + phase), p.y + amp * cos(p.x / cell * 3.0 + phase),
                     valueNoise(p / cell, uint(uI.x)), 0.0);
}
)";

// uA[1] = (height, water level, 1 / softness).
const char *const kWater = R"(
vec4 transition()
{
    vec2 q = pixelIndex();
    vec4 g = gridAt(q);
    float rise = 0.3 * (1.0 - (q.y + 0.5) / uA[1].x) - 0.1;
    float w = softStep(0.7 * g.z + rise, uA[1].z, uA[1].y);
    return mix(sampleClamped(uFrom, g.xy), sampleClamped(uTo, g.xy), w);
}
)";

// --- Blur: cross-fade, shrink, blur, enlarge ---------------------------------------

// Into uAux-sized scratch: the cross-fade averaged over blocks of k x k
// pixels (uI.x = k, uI.y = the second picture's weight 0..256). k = 1 keeps
// the CPU's 8-bit rounding of the mix.
const char *const kBlurShrink = R"(
void main()
{
    int k = uI.x;
    ivec2 base = ivec2(floor(gl_FragCoord.xy)) * k;
    if (k == 1) {
        ivec4 a = bytesOf(texelFetch(uFrom, base, 0)), b = bytesOf(texelFetch(uTo, base, 0));
        fragColor = vec4(lerp256(a, b, uI.y)) / 255.0;
        return;
    }
    // Each bilinear read between four texel centres averages a 2 x 2 block.
    vec4 sa = vec4(0.0), sb = vec4(0.0);
    float n = 0.0;
    for (int j = 0; j < k; j += 2) {
        for (int i = 0; i < k; i += 2) {
            vec2 pos = vec2(base + ivec2(i, j)) + 1.0;
            if (pos.x - 1.0 >= uSize.x || pos.y - 1.0 >= uSize.y)
                continue;
            vec2 uv = min(pos, uSize) / uSize;
            sa += texture(uFrom, uv);
            sb += texture(uTo, uv);
            n += 1.0;
        }
    }
    fragColor = mix(sa, sb, float(uI.y) / 256.0) / max(n, 1.0);
}
)";

// One axis of the blur on uAux (uI.z = radius, uI.w = 0 across, 1 down).
const char *const kBlurPass = R"(
void main()
{
    ivec2 f = ivec2(floor(gl_FragCoord.xy));
    ivec2 last = ivec2(uAuxSize) - 1;
    ivec2 step_ = uI.w != 0 ? ivec2(0, 1) : ivec2(1, 0);
    int r = uI.z;
    vec4 s = vec4(0.0);
    for (int i = -r; i <= r; ++i)
        s += uK[i + r] * texelFetch(uAux, clamp(f + step_ * i, ivec2(0), last), 0);
    fragColor = s;
}
)";

// The blurred picture, enlarged from blocks of uI.x pixels.
const char *const kBlur = R"(
vec4 transition()
{
    if (uI.x == 1 && EXACT)
        return texelFetch(uAux, ivec2(vPos), 0);
    return texture(uAux, vPos / float(uI.x) / uAuxSize);
}
)";

// --- Pixelate: block sums along rows, then down columns ---------------------------
// uA[0] = (block side, blocks across, block rows), uI.x = the second
// picture's weight 0..256.

// Scratch of (blocks across) x height: the sum of each block's run of a row,
// of the 8-bit cross-fade.
const char *const kPixelateRows = R"(
int blockEdge(int i, int n) { return min(n, int(floor(float(i) * uA[0].x + 0.5))); }
void main()
{
    ivec2 f = ivec2(floor(gl_FragCoord.xy));
    int w = int(uSize.x), count = int(uA[0].y);
    int xa = blockEdge(f.x, w), xb = f.x == count - 1 ? w : blockEdge(f.x + 1, w);
    ivec4 sum = ivec4(0);
    for (int x = xa; x < xb; ++x)
        sum += lerp256(bytesOf(texelFetch(uFrom, ivec2(x, f.y), 0)), bytesOf(texelFetch(uTo, ivec2(x, f.y), 0)), uI.x);
    fragColor = vec4(sum);
}
)";

// Scratch of (blocks across) x (block rows): each block's mean, rounded as
// the CPU rounds it.
const char *const kPixelateBlocks = R"(
int blockEdge(int i, int n) { return min(n, int(floor(float(i) * uA[0].x + 0.5))); }
void main()
{
    ivec2 f = ivec2(floor(gl_FragCoord.xy));
    int w = int(uSize.x), h = int(uSize.y), count = int(uA[0].y), rows = int(uA[0].z);
    int xa = blockEdge(f.x, w), xb = f.x == count - 1 ? w : blockEdge(f.x + 1, w);
    int ya = blockEdge(f.y, h), yb = f.y == rows - 1 ? h : blockEdge(f.y + 1, h);
    ivec4 sum = ivec4(0);
    for (int y = ya; y < yb; ++y)
        sum += ivec4(texelFetch(uAux, ivec2(f.x, y), 0));
    int n = max(1, (xb - xa) * (yb - ya));
    fragColor = vec4((sum + n / 2) / n) / 255.0;
}
)";

const char *const kPixelate = R"(
int blockEdge(int i, int n) { return min(n, int(floor(float(i) * uA[0].x + 0.5))); }
int blockOf(int x, int n, int count)
{
    int i = clamp(int(float(x) / uA[0].x), 0, count - 1);
    while (i > 0 && blockEdge(i, n) > x)
        --i;
    while (i < count - 1 && blockEdge(i + 1, n) <= x)
        ++i;
    return i;
}
vec4 transition()
{
    ivec2 q = clamp(ivec2(floor(vPos)), ivec2(0), ivec2(uSize) - 1);
    return texelFetch(uAux, ivec2(blockOf(q.x, int(uSize.x), int(uA[0].y)), blockOf(q.y, int(uSize.y), int(uA[0].z))), 0);
}
)";

const Source kSources[] = {
    {"BandedSwirlTransition", kGridWarp, {kBandedSwirlGrid, nullptr, nullptr}},
    {"BlindTransition", kBlind, {}},
    {"BloodTransition", kBlood, {}},
    {"BlurTransition", kBlur, {kBlurShrink, kBlurPass, nullptr}},
    {"BrightTransition", kBright, {}},
    {"CircleTransition", kCircle, {}},
    {"CrumpleTransition", kGridWarp, {kCrumpleGrid, nullptr, nullptr}},
    {"DissolveTransition", kDissolve, {}},
    {"DropTransition", kDrop, {}},
    {"FadeTransition", kFade, {}},
    {"LineTransition", kLine, {}},
    {"MagnifyTransition", kMagnify, {}},
    {"PixelateTransition", kPixelate, {kPixelateRows, kPixelateBlocks, nullptr}},
    {"RippleTransition", kRipple, {}},
    {"RotateCrumpleTransition", kRotateCrumple, {kCrumpleGrid, nullptr, nullptr}},
    {"SaturateTransition", kSaturate, {}},
    {"ShapeTransition", kShape, {}},
    {"SlideTransition", kSlide, {}},
    {"SwipeTransition", kSwipe, {}},
    {"SwirlTransition", kGridWarp, {kSwirlGrid, nullptr, nullptr}},
    {"WaterTransition", kWater, {kWaterGrid, nullptr, nullptr}},
    {"WaveTransition", kWave, {}},
    {"WiggleTransition", kWiggle, {}},
};

} // namespace

const Source *find(const QString &filterName)
{
    for (const Source &s : kSources) {
        if (filterName == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

} // namespace orvane::slideshow::shaders
