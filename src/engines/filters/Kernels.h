/*
 * Declares one kernel function per filter of the catalogue. The names are kept in a single macro
 * list that takes the action to apply to each name as its argument, so the same list can be
 * expanded into different code; here it is expanded into the declarations.
 */
#pragma once
// The kernel of every filter of the catalogue: one function per filter name,
// taking the filter's current parameters and returning its output.
#include "engines/filters/Internal.h"

// Each X(name) entry stands for a function named kernel followed by the name, such as
// kernelInvert, defined in KernelsColor.cpp. Every line of the list except the last must end with
// a backslash, or the list stops being one macro.
#define ORVANE_FILTER_KERNELS(X)                                                                           \
    X(BoxBlur) X(DirectionalBlur) X(GaussianBlur) X(RadialBlur)                                            \
    X(ColorKeyAlpha) X(Invert) X(MaskToAlpha) X(Monochrome)                                                \
    X(Bloom) X(Contrast) X(Gloom) X(HueAdjust)                                                             \
    X(NormalBlend)                                                                                         \
    X(BandedSwirl) X(Bands) X(Magnify) X(Pinch) X(Ripple) X(SmoothMagnify) X(Swirl) X(Wave) X(Wrap)        \
    X(Fill) X(FillRGB)                                                                                     \
    X(AffineTransform) X(Crop) X(PerspectiveTransform)                                                     \
    X(Emboss) X(GlowFilter) X(InnerGlowFilter) X(PaperSketch) X(PencilStroke) X(Pixelate)                  \
    X(ReflectionFilter) X(Sepia) X(Sharpen) X(Toon)                                                        \
    X(Tiler)                                                                                               \
    X(BandedSwirlTransition) X(BlindTransition) X(BloodTransition) X(BlurTransition)                       \
    X(BrightTransition) X(CircleTransition) X(CrumpleTransition) X(DissolveTransition)                     \
    X(DropTransition) X(FadeTransition) X(LineTransition) X(MagnifyTransition) X(PixelateTransition)       \
    X(RippleTransition) X(RotateCrumpleTransition) X(SaturateTransition) X(ShapeTransition)                \
    X(SlideTransition) X(SwipeTransition) X(SwirlTransition) X(WaterTransition) X(WaveTransition)          \
    X(WiggleTransition)

namespace orvane::filters::detail {
// Turns X(BoxBlur) into the declaration QImage kernelBoxBlur(const Args &a); and does the same for
// every other name in the list.
#define ORVANE_DECLARE_KERNEL(n) QImage kernel##n(const Args &a);
// The helper macro is undefined right after this line, so files that include this header only see
// the list.
ORVANE_FILTER_KERNELS(ORVANE_DECLARE_KERNEL)
#undef ORVANE_DECLARE_KERNEL
} // namespace orvane::filters::detail
