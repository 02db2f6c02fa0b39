#pragma once
// GLSL sources of the transition renderer (TransitionShaders.cpp). Every
// fragment source is appended to kFragmentPrelude; the version line is put in
// front by the renderer (desktop GLSL 1.30 / 3.30 or GLSL ES 3.00).
//
// Picture space: texel (x, y) of a picture texture is the picture's pixel
// (x, y), row 0 at the top; vPos is the fragment's position in that space
// (pixel x covers [x, x + 1), its centre is x + 0.5), as in the CPU kernels.
// Passes into the renderer's scratch textures index their texels by
// gl_FragCoord (texel (i, j) = fragment (i + 0.5, j + 0.5)).
#include <QString>

namespace orvane::slideshow::shaders {

extern const char *const kVertex;
extern const char *const kFragmentPrelude;

// A transition as the renderer draws it: up to three passes into scratch
// textures before the pass that fills the viewport.
struct Source {
    const char *name;        // the filter's name
    const char *main;        // defines vec4 transition(); null: not drawn by GPU
    const char *pre[3];      // fragment sources of the passes before (null = none)
};

// The 23 transitions, in catalogue order; nullptr when unknown.
const Source *find(const QString &filterName);
// Plain copy of the first (uI.x == 0) or second picture.
extern const char *const kCopy;
// The frames over the picture.
extern const char *const kFrames;
// A plain mix of both pictures by uW (the benchmark's reference).
extern const char *const kPlainMix;

} // namespace orvane::slideshow::shaders
