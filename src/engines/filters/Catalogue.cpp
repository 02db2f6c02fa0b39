// The filter catalogue (categories, filters, parameter descriptions) and the
// filter objects created from it.
#include "engines/filters/Kernels.h"

#include <QCoreApplication>

#include <exception>
#include <vector>

namespace orvane::filters {

using namespace detail;

// Finds a parameter by a linear scan of Values, comparing names exactly and case-sensitively. The
// first match wins, so a duplicate name hides the later one. Returns -1 when no parameter has that
// name. Impl::param and every Args accessor go through here, so each lookup costs one pass over
// the filter's parameters.
int TFilterRec::indexOf(const QString &name) const
{
    for (int i = 0; i < Values.size(); ++i) {
        if (Values[i].Name == name)
            return i;
    }
    // Callers treat -1 as "absent": setters do nothing and getters return an empty or zero value.
    return -1;
}

namespace {

// One row of the catalogue. The category key and the record hold the English strings that were
// marked for translation. The kernel is the function that output() calls, and the transition flag
// marks filters that blend Input into Target by Progress.
struct Entry {
    QString category;
    TFilterRec rec;
    Kernel kernel = nullptr;
    // Set by add only when the category literal is exactly "Transition". It turns on the Progress
    // end cases in output() and is required by showTransitionSettings.
    bool transition = false;
};

// Builds a Float parameter. Value starts at Default. Min and Max are the bounds that
// Filter::setFloat clamps to, so a default outside them would only last until the first set. The
// strings are stored untranslated, because names are lookup keys and descriptions are translated
// per copy in shownRec.
TFilterValueRec F(const char *name, const char *desc, double min, double max, double def)
{
    TFilterValueRec v;
    v.Name = QString::fromLatin1(name);
    v.Desc = QString::fromLatin1(desc);
    v.ValueType = TFilterValueType::Float;
    v.Min.Float = min;
    v.Max.Float = max;
    v.Default.Float = def;
    v.Value.Float = def;
    return v;
}

// Points are positions in the picture's pixels (a picture of about 300 x 300
// is assumed for the defaults), or vectors where the description says so.
TFilterValueRec P(const char *name, const char *desc, double x, double y, double min = 0.0, double max = 65535.0)
{
    // Builds a Point parameter with one range for both coordinates. The default range 0..65535
    // keeps positions non-negative. A vector that may point left or up, such as SlideAmount, has
    // to pass a negative min.
    TFilterValueRec v;
    v.Name = QString::fromLatin1(name);
    v.Desc = QString::fromLatin1(desc);
    v.ValueType = TFilterValueType::Point;
    v.Min.Point = QPointF(min, min);
    v.Max.Point = QPointF(max, max);
    v.Default.Point = QPointF(x, y);
    v.Value.Point = v.Default.Point;
    return v;
}

// Builds a Color parameter. Min and Max span every 32-bit ARGB value, and Filter::setColor does no
// clamping either, so any colour is accepted.
TFilterValueRec C(const char *name, const char *desc, quint32 def)
{
    TFilterValueRec v;
    v.Name = QString::fromLatin1(name);
    v.Desc = QString::fromLatin1(desc);
    v.ValueType = TFilterValueType::Color;
    v.Min.Color = 0;
    v.Max.Color = 0xffffffffu;
    v.Default.Color = def;
    v.Value.Color = def;
    return v;
}

// Builds a Bitmap parameter. It has no range, and its Value stays as TFilterValueRec leaves it
// until setBitmap stores a picture.
TFilterValueRec B(const char *name, const char *desc)
{
    TFilterValueRec v;
    v.Name = QString::fromLatin1(name);
    v.Desc = QString::fromLatin1(desc);
    v.ValueType = TFilterValueType::Bitmap;
    return v;
}

// Every catalogue entry lists an "Input" bitmap. output() returns a null image while it is null.
TFilterValueRec input() { return B(QT_TRANSLATE_NOOP("FilterParameter", "Input"), QT_TRANSLATE_NOOP("FilterDescription", "The picture to filter")); }
TFilterValueRec target() { return B(QT_TRANSLATE_NOOP("FilterParameter", "Target"), QT_TRANSLATE_NOOP("FilterDescription", "The second picture")); }
// Progress runs from 0 to 100 per cent. output() returns a copy of Input at 0 or below and the
// target at 100 or above without running the kernel.
TFilterValueRec progress() { return F(QT_TRANSLATE_NOOP("FilterParameter", "Progress"), QT_TRANSLATE_NOOP("FilterDescription", "How far the transition has gone, in per cent"), 0, 100, 30); }
// The default (150, 150) is the middle of the assumed 300 x 300 picture. For transitions,
// showTransitionSettings rescales it to the real picture size.
TFilterValueRec center() { return P(QT_TRANSLATE_NOOP("FilterParameter", "Center"), QT_TRANSLATE_NOOP("FilterDescription", "Centre of the effect"), 150, 150); }
TFilterValueRec aspect() { return F(QT_TRANSLATE_NOOP("FilterParameter", "AspectRatio"), QT_TRANSLATE_NOOP("FilterDescription", "Width to height ratio of the effect's circle"), 0.25, 4, 1); }
TFilterValueRec seed() { return F(QT_TRANSLATE_NOOP("FilterParameter", "RandomSeed"), QT_TRANSLATE_NOOP("FilterDescription", "Seed of the random pattern"), 0, 1, 0.3); }

// The order of the add and transition calls is the order that allFilters and filtersInCategory
// report. The order in which categories first appear is the order of categories().
std::vector<Entry> buildCatalogue()
{
    std::vector<Entry> c;
    // The strings are taken as Latin-1 literals. The transition flag is derived from the English
    // category literal, so changing that literal would silently drop transition handling for the
    // filters in it.
    auto add = [&](const char *category, const char *name, const char *desc, Kernel k, QVector<TFilterValueRec> values) {
        Entry e;
        e.category = QString::fromLatin1(category);
        e.rec.Name = QString::fromLatin1(name);
        e.rec.Desc = QString::fromLatin1(desc);
        e.rec.Values = std::move(values);
        e.kernel = k;
        e.transition = e.category == QLatin1String("Transition");
        c.push_back(std::move(e));
    };
    // Lays out a transition's parameters as Progress, then the filter's own extras, then Input and
    // Target. Kernels read values by name, so this order only shows in rec().Values as callers see
    // it.
    auto transition = [&](const char *name, const char *desc, Kernel k, QVector<TFilterValueRec> extra) {
        QVector<TFilterValueRec> v{progress()};
        v += extra;
        v += input();
        v += target();
        add(QT_TRANSLATE_NOOP("FilterCategory", "Transition"), name, desc, k, std::move(v));
    };

    // Blur
    add(QT_TRANSLATE_NOOP("FilterCategory", "Blur"), QT_TRANSLATE_NOOP("FilterName", "BoxBlur"), QT_TRANSLATE_NOOP("FilterDescription", "Averages every pixel with its square neighbourhood"), kernelBoxBlur,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "BlurAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Size of the box (2 pixels per unit)"), 0.01, 10, 1), input()});
    // The angle is in degrees over 0..360, and the blur length is in pixels up to 100.
    add(QT_TRANSLATE_NOOP("FilterCategory", "Blur"), QT_TRANSLATE_NOOP("FilterName", "DirectionalBlur"), QT_TRANSLATE_NOOP("FilterDescription", "Smears the picture along a direction, as in a moving camera"), kernelDirectionalBlur,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "Angle"), QT_TRANSLATE_NOOP("FilterDescription", "Direction of the blur in degrees"), 0, 360, 0),
         F(QT_TRANSLATE_NOOP("FilterParameter", "BlurAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Length of the blur in pixels"), 0, 100, 10), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Blur"), QT_TRANSLATE_NOOP("FilterName", "GaussianBlur"), QT_TRANSLATE_NOOP("FilterDescription", "Soft blur with a bell-shaped falloff"), kernelGaussianBlur,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "BlurAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Radius (standard deviation) in pixels"), 0, 50, 3), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Blur"), QT_TRANSLATE_NOOP("FilterName", "RadialBlur"), QT_TRANSLATE_NOOP("FilterDescription", "Zoom blur towards a centre"), kernelRadialBlur,
        {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "BlurAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Strength of the zoom"), 0, 1, 0.1), input()});

    // Color
    add(QT_TRANSLATE_NOOP("FilterCategory", "Color"), QT_TRANSLATE_NOOP("FilterName", "ColorKeyAlpha"), QT_TRANSLATE_NOOP("FilterDescription", "Makes one colour transparent"), kernelColorKeyAlpha,
        {C(QT_TRANSLATE_NOOP("FilterParameter", "ColorKey"), QT_TRANSLATE_NOOP("FilterDescription", "The colour that becomes transparent"), 0xff00ff00u),
         F(QT_TRANSLATE_NOOP("FilterParameter", "Tolerance"), QT_TRANSLATE_NOOP("FilterDescription", "How far a colour may be from the key"), 0, 1, 0.3), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Color"), QT_TRANSLATE_NOOP("FilterName", "Invert"), QT_TRANSLATE_NOOP("FilterDescription", "Negative of the picture"), kernelInvert, {input()});
    // "Second" is optional: the description says brightness is taken from it when given, and
    // otherwise from the picture itself.
    add(QT_TRANSLATE_NOOP("FilterCategory", "Color"), QT_TRANSLATE_NOOP("FilterName", "MaskToAlpha"), QT_TRANSLATE_NOOP("FilterDescription", "Turns brightness into opacity (of Second when given)"), kernelMaskToAlpha,
        {input(), B(QT_TRANSLATE_NOOP("FilterParameter", "Second"), QT_TRANSLATE_NOOP("FilterDescription", "Optional mask picture"))});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Color"), QT_TRANSLATE_NOOP("FilterName", "Monochrome"), QT_TRANSLATE_NOOP("FilterDescription", "Grey tones only"), kernelMonochrome, {input()});

    // ColorAdjust
    add(QT_TRANSLATE_NOOP("FilterCategory", "ColorAdjust"), QT_TRANSLATE_NOOP("FilterName", "Bloom"), QT_TRANSLATE_NOOP("FilterDescription", "Makes the bright parts glow"), kernelBloom,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "BloomIntensity"), QT_TRANSLATE_NOOP("FilterDescription", "Strength of the glow"), 0, 4, 1),
         F(QT_TRANSLATE_NOOP("FilterParameter", "BaseIntensity"), QT_TRANSLATE_NOOP("FilterDescription", "Strength of the picture"), 0, 4, 1),
         F(QT_TRANSLATE_NOOP("FilterParameter", "BloomSaturation"), QT_TRANSLATE_NOOP("FilterDescription", "Colour saturation of the glow"), 0, 4, 1),
         F(QT_TRANSLATE_NOOP("FilterParameter", "BaseSaturation"), QT_TRANSLATE_NOOP("FilterDescription", "Colour saturation of the picture"), 0, 4, 1), input()});
    // The default contrast is 1.5, while the description says 1 leaves the picture unchanged. A
    // freshly created Contrast filter therefore changes the picture at its defaults.
    add(QT_TRANSLATE_NOOP("FilterCategory", "ColorAdjust"), QT_TRANSLATE_NOOP("FilterName", "Contrast"), QT_TRANSLATE_NOOP("FilterDescription", "Brightness and contrast"), kernelContrast,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "Brightness"), QT_TRANSLATE_NOOP("FilterDescription", "Added brightness"), -1, 1, 0), F(QT_TRANSLATE_NOOP("FilterParameter", "Contrast"), QT_TRANSLATE_NOOP("FilterDescription", "Contrast factor (1 = unchanged)"), 0, 2, 1.5),
         input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "ColorAdjust"), QT_TRANSLATE_NOOP("FilterName", "Gloom"), QT_TRANSLATE_NOOP("FilterDescription", "Deepens the dark parts"), kernelGloom,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "GloomIntensity"), QT_TRANSLATE_NOOP("FilterDescription", "Strength of the gloom"), 0, 4, 1),
         F(QT_TRANSLATE_NOOP("FilterParameter", "BaseIntensity"), QT_TRANSLATE_NOOP("FilterDescription", "Strength of the picture"), 0, 4, 1),
         F(QT_TRANSLATE_NOOP("FilterParameter", "GloomSaturation"), QT_TRANSLATE_NOOP("FilterDescription", "Colour saturation of the gloom"), 0, 4, 1),
         F(QT_TRANSLATE_NOOP("FilterParameter", "BaseSaturation"), QT_TRANSLATE_NOOP("FilterDescription", "Colour saturation of the picture"), 0, 4, 1), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "ColorAdjust"), QT_TRANSLATE_NOOP("FilterName", "HueAdjust"), QT_TRANSLATE_NOOP("FilterDescription", "Turns all hues around the colour wheel"), kernelHueAdjust,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "Hue"), QT_TRANSLATE_NOOP("FilterDescription", "Hue shift (1 = half a turn)"), -1, 1, 0), input()});

    // Composite
    add(QT_TRANSLATE_NOOP("FilterCategory", "Composite"), QT_TRANSLATE_NOOP("FilterName", "NormalBlend"), QT_TRANSLATE_NOOP("FilterDescription", "Draws Target over the picture"), kernelNormalBlend, {input(), target()});

    // Distortion
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "BandedSwirl"), QT_TRANSLATE_NOOP("FilterDescription", "Swirl in rings turning in alternate directions"), kernelBandedSwirl,
        {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "Bands"), QT_TRANSLATE_NOOP("FilterDescription", "Number of rings"), 1, 50, 6), F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Turn of each ring (radians)"), -10, 10, 0.3), aspect(),
         input()});
    // Band density counts bands over the picture height, so the default of 65 bands scales with
    // the picture, not with pixels.
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "Bands"), QT_TRANSLATE_NOOP("FilterDescription", "Horizontal light bands"), kernelBands,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "BandDensity"), QT_TRANSLATE_NOOP("FilterDescription", "Number of bands over the picture height"), 1, 200, 65),
         F(QT_TRANSLATE_NOOP("FilterParameter", "BandIntensity"), QT_TRANSLATE_NOOP("FilterDescription", "Contrast of the bands"), 0, 1, 0.5), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "Magnify"), QT_TRANSLATE_NOOP("FilterDescription", "Magnifying glass"), kernelMagnify,
        {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "Radius"), QT_TRANSLATE_NOOP("FilterDescription", "Radius of the lens in pixels"), 0, 2000, 75),
         F(QT_TRANSLATE_NOOP("FilterParameter", "Magnification"), QT_TRANSLATE_NOOP("FilterDescription", "Enlargement inside the lens"), 1, 10, 2), aspect(), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "Pinch"), QT_TRANSLATE_NOOP("FilterDescription", "Pulls the picture towards the centre"), kernelPinch,
        {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "Radius"), QT_TRANSLATE_NOOP("FilterDescription", "Radius of the pinch in pixels"), 0, 2000, 100),
         F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Strength of the pinch"), 0, 2, 0.5), aspect(), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "Ripple"), QT_TRANSLATE_NOOP("FilterDescription", "Rings as on water"), kernelRipple,
        {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "Amplitude"), QT_TRANSLATE_NOOP("FilterDescription", "Height of the ripples in pixels"), 0, 50, 5),
         F(QT_TRANSLATE_NOOP("FilterParameter", "Frequency"), QT_TRANSLATE_NOOP("FilterDescription", "Ripples per 100 pixels"), 0, 20, 4), F(QT_TRANSLATE_NOOP("FilterParameter", "Phase"), QT_TRANSLATE_NOOP("FilterDescription", "Shift of the ripples"), -20, 20, 0), aspect(),
         input()});
    // Inner and outer radii are separate Float ranges. Nothing here keeps the inner radius below
    // the outer one.
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "SmoothMagnify"), QT_TRANSLATE_NOOP("FilterDescription", "Magnifying glass with a soft rim"), kernelSmoothMagnify,
        {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "InnerRadius"), QT_TRANSLATE_NOOP("FilterDescription", "Radius of the full enlargement in pixels"), 0, 2000, 50),
         F(QT_TRANSLATE_NOOP("FilterParameter", "OuterRadius"), QT_TRANSLATE_NOOP("FilterDescription", "Radius where the lens ends in pixels"), 0, 2000, 100),
         F(QT_TRANSLATE_NOOP("FilterParameter", "Magnification"), QT_TRANSLATE_NOOP("FilterDescription", "Enlargement inside the lens"), 1, 10, 2), aspect(), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "Swirl"), QT_TRANSLATE_NOOP("FilterDescription", "Whirls the picture around a centre"), kernelSwirl,
        {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "SpiralStrength"), QT_TRANSLATE_NOOP("FilterDescription", "Turn at the centre (radians)"), -10, 10, 3), aspect(), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "Wave"), QT_TRANSLATE_NOOP("FilterDescription", "Waves across the picture"), kernelWave,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "Time"), QT_TRANSLATE_NOOP("FilterDescription", "Phase of the waves"), 0, 100, 0), F(QT_TRANSLATE_NOOP("FilterParameter", "WaveSize"), QT_TRANSLATE_NOOP("FilterDescription", "Length of a wave in pixels"), 4, 500, 64),
         input()});
    // The default curves start and end at the corners of a 300 x 300 picture. For another picture
    // size these points must be set by the caller, because showTransitionSettings only handles
    // transitions.
    add(QT_TRANSLATE_NOOP("FilterCategory", "Distortion"), QT_TRANSLATE_NOOP("FilterName", "Wrap"), QT_TRANSLATE_NOOP("FilterDescription", "Bends the left and right sides along two curves"), kernelWrap,
        {P(QT_TRANSLATE_NOOP("FilterParameter", "LeftStart"), QT_TRANSLATE_NOOP("FilterDescription", "Top end of the left curve"), 0, 0), P(QT_TRANSLATE_NOOP("FilterParameter", "LeftControl1"), QT_TRANSLATE_NOOP("FilterDescription", "First control of the left curve"), 60, 100),
         P(QT_TRANSLATE_NOOP("FilterParameter", "LeftControl2"), QT_TRANSLATE_NOOP("FilterDescription", "Second control of the left curve"), 60, 200), P(QT_TRANSLATE_NOOP("FilterParameter", "LeftEnd"), QT_TRANSLATE_NOOP("FilterDescription", "Bottom end of the left curve"), 0, 300),
         P(QT_TRANSLATE_NOOP("FilterParameter", "RightStart"), QT_TRANSLATE_NOOP("FilterDescription", "Top end of the right curve"), 300, 0),
         P(QT_TRANSLATE_NOOP("FilterParameter", "RightControl1"), QT_TRANSLATE_NOOP("FilterDescription", "First control of the right curve"), 240, 100),
         P(QT_TRANSLATE_NOOP("FilterParameter", "RightControl2"), QT_TRANSLATE_NOOP("FilterDescription", "Second control of the right curve"), 240, 200),
         P(QT_TRANSLATE_NOOP("FilterParameter", "RightEnd"), QT_TRANSLATE_NOOP("FilterDescription", "Bottom end of the right curve"), 300, 300), input()});

    // Generator
    add(QT_TRANSLATE_NOOP("FilterCategory", "Generator"), QT_TRANSLATE_NOOP("FilterName", "Fill"), QT_TRANSLATE_NOOP("FilterDescription", "Fills the picture with a colour"), kernelFill,
        {C(QT_TRANSLATE_NOOP("FilterParameter", "Color"), QT_TRANSLATE_NOOP("FilterDescription", "Fill colour"), 0xff3a6ea5u), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Generator"), QT_TRANSLATE_NOOP("FilterName", "FillRGB"), QT_TRANSLATE_NOOP("FilterDescription", "Paints the picture's shape in one colour, keeping its transparency"), kernelFillRGB,
        {C(QT_TRANSLATE_NOOP("FilterParameter", "Color"), QT_TRANSLATE_NOOP("FilterDescription", "Fill colour"), 0xffc03030u), input()});

    // Geometry
    add(QT_TRANSLATE_NOOP("FilterCategory", "Geometry"), QT_TRANSLATE_NOOP("FilterName", "AffineTransform"), QT_TRANSLATE_NOOP("FilterDescription", "Turns and scales the picture about a centre"), kernelAffineTransform,
        {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "Rotation"), QT_TRANSLATE_NOOP("FilterDescription", "Turn in degrees (clockwise)"), -360, 360, 15),
         F(QT_TRANSLATE_NOOP("FilterParameter", "Scale"), QT_TRANSLATE_NOOP("FilterDescription", "Scale factor"), 0.05, 10, 0.8), input()});
    // Both corners are in picture pixels. With the defaults, a 25-pixel margin is cut from a 300 x
    // 300 picture.
    add(QT_TRANSLATE_NOOP("FilterCategory", "Geometry"), QT_TRANSLATE_NOOP("FilterName", "Crop"), QT_TRANSLATE_NOOP("FilterDescription", "Cuts out a rectangle"), kernelCrop,
        {P(QT_TRANSLATE_NOOP("FilterParameter", "LeftTop"), QT_TRANSLATE_NOOP("FilterDescription", "Top left corner of the cut-out"), 25, 25), P(QT_TRANSLATE_NOOP("FilterParameter", "RightBottom"), QT_TRANSLATE_NOOP("FilterDescription", "Bottom right corner"), 275, 275),
         input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Geometry"), QT_TRANSLATE_NOOP("FilterName", "PerspectiveTransform"), QT_TRANSLATE_NOOP("FilterDescription", "Moves the picture's corners"), kernelPerspectiveTransform,
        {P(QT_TRANSLATE_NOOP("FilterParameter", "TopLeft"), QT_TRANSLATE_NOOP("FilterDescription", "Where the top left corner goes"), 30, 20), P(QT_TRANSLATE_NOOP("FilterParameter", "TopRight"), QT_TRANSLATE_NOOP("FilterDescription", "Where the top right corner goes"), 270, 0),
         P(QT_TRANSLATE_NOOP("FilterParameter", "BottomRight"), QT_TRANSLATE_NOOP("FilterDescription", "Where the bottom right corner goes"), 300, 300),
         P(QT_TRANSLATE_NOOP("FilterParameter", "BottomLeft"), QT_TRANSLATE_NOOP("FilterDescription", "Where the bottom left corner goes"), 0, 280), input()});

    // Style
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "Emboss"), QT_TRANSLATE_NOOP("FilterDescription", "Relief in grey"), kernelEmboss,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "Amount"), QT_TRANSLATE_NOOP("FilterDescription", "Depth of the relief"), 0, 10, 3), F(QT_TRANSLATE_NOOP("FilterParameter", "Width"), QT_TRANSLATE_NOOP("FilterDescription", "Distance of the relief in pixels"), 0, 10, 1),
         input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "GlowFilter"), QT_TRANSLATE_NOOP("FilterDescription", "Coloured glow around the picture's shape"), kernelGlowFilter,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "BlurAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Size of the glow in pixels"), 0, 50, 5), C(QT_TRANSLATE_NOOP("FilterParameter", "Color"), QT_TRANSLATE_NOOP("FilterDescription", "Colour of the glow"), 0xffffd700u),
         input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "InnerGlowFilter"), QT_TRANSLATE_NOOP("FilterDescription", "Coloured glow inside the picture's edges"), kernelInnerGlowFilter,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "BlurAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Size of the glow in pixels"), 0, 50, 5), C(QT_TRANSLATE_NOOP("FilterParameter", "Color"), QT_TRANSLATE_NOOP("FilterDescription", "Colour of the glow"), 0xffffffffu),
         input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "PaperSketch"), QT_TRANSLATE_NOOP("FilterDescription", "Pencil drawing on white paper"), kernelPaperSketch,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "brushSize"), QT_TRANSLATE_NOOP("FilterDescription", "Width of the strokes in pixels"), 1, 50, 3), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "PencilStroke"), QT_TRANSLATE_NOOP("FilterDescription", "Coloured pencil drawing"), kernelPencilStroke,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "brushSize"), QT_TRANSLATE_NOOP("FilterDescription", "Width of the strokes in pixels"), 1, 50, 3), input()});
    // Blocks are counted across the picture, from 1 to 1000, so the block size follows the picture
    // width.
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "Pixelate"), QT_TRANSLATE_NOOP("FilterDescription", "Large square pixels"), kernelPixelate,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "BlockCount"), QT_TRANSLATE_NOOP("FilterDescription", "Number of blocks across the picture"), 1, 1000, 50), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "ReflectionFilter"), QT_TRANSLATE_NOOP("FilterDescription", "Mirror image below the picture"), kernelReflectionFilter,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "Opacity"), QT_TRANSLATE_NOOP("FilterDescription", "Opacity of the reflection"), 0, 1, 0.5), F(QT_TRANSLATE_NOOP("FilterParameter", "Length"), QT_TRANSLATE_NOOP("FilterDescription", "Height of the reflection"), 0, 1, 0.3),
         input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "Sepia"), QT_TRANSLATE_NOOP("FilterDescription", "Old brown photograph"), kernelSepia,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "Amount"), QT_TRANSLATE_NOOP("FilterDescription", "Strength of the tint"), 0, 1, 0.5), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "Sharpen"), QT_TRANSLATE_NOOP("FilterDescription", "Crisper edges"), kernelSharpen, {F(QT_TRANSLATE_NOOP("FilterParameter", "Amount"), QT_TRANSLATE_NOOP("FilterDescription", "Strength"), 0, 2, 0.5), input()});
    add(QT_TRANSLATE_NOOP("FilterCategory", "Style"), QT_TRANSLATE_NOOP("FilterName", "Toon"), QT_TRANSLATE_NOOP("FilterDescription", "Cartoon with flat colours and outlines"), kernelToon,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "Levels"), QT_TRANSLATE_NOOP("FilterDescription", "Number of tones per colour"), 2, 32, 5), input()});

    // Tiles
    add(QT_TRANSLATE_NOOP("FilterCategory", "Tiles"), QT_TRANSLATE_NOOP("FilterName", "Tiler"), QT_TRANSLATE_NOOP("FilterDescription", "Repeats the picture in tiles"), kernelTiler,
        {F(QT_TRANSLATE_NOOP("FilterParameter", "VerticalTileCount"), QT_TRANSLATE_NOOP("FilterDescription", "Tiles from top to bottom"), 1, 50, 3),
         F(QT_TRANSLATE_NOOP("FilterParameter", "HorizontalTileCount"), QT_TRANSLATE_NOOP("FilterDescription", "Tiles from left to right"), 1, 50, 3),
         F(QT_TRANSLATE_NOOP("FilterParameter", "HorizontalOffset"), QT_TRANSLATE_NOOP("FilterDescription", "Shift of every other row of tiles"), 0, 1, 0),
         F(QT_TRANSLATE_NOOP("FilterParameter", "VerticalOffset"), QT_TRANSLATE_NOOP("FilterDescription", "Shift of every other column of tiles"), 0, 1, 0), input()});

    // Transition
    transition(QT_TRANSLATE_NOOP("FilterName", "BandedSwirlTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Rings of swirl carry one picture into the other"), kernelBandedSwirlTransition,
       {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Turn of the rings"), 0, 10, 1), F(QT_TRANSLATE_NOOP("FilterParameter", "Frequency"), QT_TRANSLATE_NOOP("FilterDescription", "Number of rings"), 1, 100, 20)});
    // The blinds count is a plain number of blinds and is not rescaled with the picture size.
    transition(QT_TRANSLATE_NOOP("FilterName", "BlindTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Venetian blinds close over the first picture"), kernelBlindTransition,
       {F(QT_TRANSLATE_NOOP("FilterParameter", "NumberOfBlinds"), QT_TRANSLATE_NOOP("FilterDescription", "Number of blinds"), 1, 100, 10)});
    transition(QT_TRANSLATE_NOOP("FilterName", "BloodTransition"), QT_TRANSLATE_NOOP("FilterDescription", "The new picture runs down from the top"), kernelBloodTransition, {seed()});
    transition(QT_TRANSLATE_NOOP("FilterName", "BlurTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Blurs out and back in"), kernelBlurTransition,
       {F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Blur at the middle of the way"), 0, 1, 0.5)});
    transition(QT_TRANSLATE_NOOP("FilterName", "BrightTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Over-exposes to white and back"), kernelBrightTransition, {});
    // A CircleSize of 1 means the circle covers the picture at the end. Larger values make it
    // cover earlier.
    transition(QT_TRANSLATE_NOOP("FilterName", "CircleTransition"), QT_TRANSLATE_NOOP("FilterDescription", "A growing circle reveals the new picture"), kernelCircleTransition,
       {F(QT_TRANSLATE_NOOP("FilterParameter", "FuzzyAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Softness of the circle's rim"), 0, 1, 0.1),
        F(QT_TRANSLATE_NOOP("FilterParameter", "CircleSize"), QT_TRANSLATE_NOOP("FilterDescription", "How fast the circle grows (1 = covers at the end)"), 1, 5, 1), center()});
    transition(QT_TRANSLATE_NOOP("FilterName", "CrumpleTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Crumples the picture like paper"), kernelCrumpleTransition,
       {seed(), F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Depth of the creases"), 0, 1, 0.5)});
    transition(QT_TRANSLATE_NOOP("FilterName", "DissolveTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Pixel by pixel"), kernelDissolveTransition, {seed()});
    transition(QT_TRANSLATE_NOOP("FilterName", "DropTransition"), QT_TRANSLATE_NOOP("FilterDescription", "The picture falls away in strips"), kernelDropTransition, {seed()});
    transition(QT_TRANSLATE_NOOP("FilterName", "FadeTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Cross-fade"), kernelFadeTransition, {});
    transition(QT_TRANSLATE_NOOP("FilterName", "LineTransition"), QT_TRANSLATE_NOOP("FilterDescription", "A soft line sweeps across"), kernelLineTransition,
       {P(QT_TRANSLATE_NOOP("FilterParameter", "Origin"), QT_TRANSLATE_NOOP("FilterDescription", "Where the line starts"), 0, 0), P(QT_TRANSLATE_NOOP("FilterParameter", "Normal"), QT_TRANSLATE_NOOP("FilterDescription", "Where the line moves to"), 300, 150),
        F(QT_TRANSLATE_NOOP("FilterParameter", "Offset"), QT_TRANSLATE_NOOP("FilterDescription", "Tilt of the line (1 = 45 degrees)"), -1, 1, 0),
        F(QT_TRANSLATE_NOOP("FilterParameter", "FuzzyAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Softness of the line"), 0, 1, 0.1)});
    transition(QT_TRANSLATE_NOOP("FilterName", "MagnifyTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Zooms into the centre"), kernelMagnifyTransition, {center()});
    transition(QT_TRANSLATE_NOOP("FilterName", "PixelateTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Blocks grow and shrink again"), kernelPixelateTransition, {});
    transition(QT_TRANSLATE_NOOP("FilterName", "RippleTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Ripples spread from the centre"), kernelRippleTransition,
       {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "Frequency"), QT_TRANSLATE_NOOP("FilterDescription", "Ripples per 100 pixels"), 0.1, 20, 3), F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Height of the ripples"), 0, 1, 0.5)});
    transition(QT_TRANSLATE_NOOP("FilterName", "RotateCrumpleTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Crumples and turns"), kernelRotateCrumpleTransition,
       {seed(), F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Depth of the creases"), 0, 1, 0.5)});
    transition(QT_TRANSLATE_NOOP("FilterName", "SaturateTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Colours flare up and settle"), kernelSaturateTransition, {});
    transition(QT_TRANSLATE_NOOP("FilterName", "ShapeTransition"), QT_TRANSLATE_NOOP("FilterDescription", "A growing diamond reveals the new picture"), kernelShapeTransition,
       {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "FuzzyAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Softness of the rim"), 0, 1, 0.05)});
    // This is the only Point with a negative min (-65535), so the slide vector may point in any
    // direction. showTransitionSettings scales its x and y by the picture's width and height.
    transition(QT_TRANSLATE_NOOP("FilterName", "SlideTransition"), QT_TRANSLATE_NOOP("FilterDescription", "The new picture pushes the old one out"), kernelSlideTransition,
       {P(QT_TRANSLATE_NOOP("FilterParameter", "SlideAmount"), QT_TRANSLATE_NOOP("FilterDescription", "Direction of the slide as a vector (x, y)"), 300, 0, -65535.0, 65535.0)});
    transition(QT_TRANSLATE_NOOP("FilterName", "SwipeTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Turns the page from a corner"), kernelSwipeTransition,
       {P(QT_TRANSLATE_NOOP("FilterParameter", "MousePoint"), QT_TRANSLATE_NOOP("FilterDescription", "Where the corner is pulled to"), 150, 150), P(QT_TRANSLATE_NOOP("FilterParameter", "CornerPoint"), QT_TRANSLATE_NOOP("FilterDescription", "The corner that turns"), 300, 300),
        F(QT_TRANSLATE_NOOP("FilterParameter", "Deep"), QT_TRANSLATE_NOOP("FilterDescription", "Depth of the page's shadow"), 0, 1, 0.5)});
    transition(QT_TRANSLATE_NOOP("FilterName", "SwirlTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Whirls from one picture into the other"), kernelSwirlTransition,
       {center(), F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Turn at the middle of the way"), 0, 20, 6)});
    transition(QT_TRANSLATE_NOOP("FilterName", "WaterTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Melts through a water surface"), kernelWaterTransition,
       {seed(), F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Height of the waves"), 0, 1, 0.4)});
    transition(QT_TRANSLATE_NOOP("FilterName", "WaveTransition"), QT_TRANSLATE_NOOP("FilterDescription", "Waves carry the new picture in"), kernelWaveTransition,
       {F(QT_TRANSLATE_NOOP("FilterParameter", "Strength"), QT_TRANSLATE_NOOP("FilterDescription", "Height of the waves"), 0, 1, 0.3), F(QT_TRANSLATE_NOOP("FilterParameter", "Offset"), QT_TRANSLATE_NOOP("FilterDescription", "Phase of the waves"), 0, 1, 0)});
    transition(QT_TRANSLATE_NOOP("FilterName", "WiggleTransition"), QT_TRANSLATE_NOOP("FilterDescription", "The picture wobbles into the next"), kernelWiggleTransition, {seed()});

    // The swipe may show another picture on the back of the turning page.
    for (Entry &e : c) {
        // Back is appended after Target, because transition() always puts Input and Target after
        // the extras. Passing it among the extras would place it before Input. The match is on the
        // English filter name.
        if (e.rec.Name == QLatin1String("SwipeTransition"))
            e.rec.Values.push_back(B(QT_TRANSLATE_NOOP("FilterParameter", "Back"), QT_TRANSLATE_NOOP("FilterDescription", "Optional picture on the back of the page")));
    }
    return c;
}

// The catalogue is a function-local static, built on the first call, with initialisation that C++
// makes thread-safe, and it is never changed afterwards. Pointers from findEntry therefore stay
// valid for the whole process.
const std::vector<Entry> &catalogue()
{
    static const std::vector<Entry> c = buildCatalogue();
    return c;
}

// The catalogue holds the English descriptions (it is built once, perhaps
// before the translations are installed); a copy handed out gets them in the
// user's language.
TFilterRec shownRec(const TFilterRec &rec)
{
    // Copies the record and translates the filter's description and each parameter's description
    // under the "FilterDescription" context. QCoreApplication::translate returns the English text
    // when no translation is installed. Names stay in English, because they are the keys for
    // indexOf and the setters.
    TFilterRec out = rec;
    out.Desc = QCoreApplication::translate("FilterDescription", rec.Desc.toUtf8().constData());
    for (TFilterValueRec &v : out.Values)
        v.Desc = QCoreApplication::translate("FilterDescription", v.Desc.toUtf8().constData());
    return out;
}

// Does an exact, case-sensitive linear search. It returns a pointer into the static catalogue, or
// null for an unknown name.
const Entry *findEntry(const QString &name)
{
    for (const Entry &e : catalogue()) {
        if (e.rec.Name == name)
            return &e;
    }
    return nullptr;
}

} // namespace

// Lists categories in order of first appearance, skipping repeats with a contains check. The
// result holds the English keys; shownCategory turns them into display text.
QStringList categories()
{
    QStringList out;
    for (const Entry &e : catalogue()) {
        if (!out.contains(e.category))
            out << e.category;
    }
    return out;
}

// Takes the English category key. A translated or unknown category gives an empty list.
QStringList filtersInCategory(const QString &category)
{
    QStringList out;
    for (const Entry &e : catalogue()) {
        if (e.category == category)
            out << e.rec.Name;
    }
    return out;
}

QStringList allFilters()
{
    QStringList out;
    for (const Entry &e : catalogue())
        out << e.rec.Name;
    return out;
}

// Returns an empty string for an unknown filter name.
QString categoryOf(const QString &filterName)
{
    const Entry *e = findEntry(filterName);
    return e ? e->category : QString();
}

// rec may be null to only test whether a filter exists. Otherwise it receives a copy whose
// descriptions are translated.
bool filterRec(const QString &filterName, TFilterRec *rec)
{
    const Entry *e = findEntry(filterName);
    if (!e)
        return false;
    if (rec)
        *rec = shownRec(e->rec);
    return true;
}

// These three give display text for an English key under the context it was marked with. Their
// results must not be passed back to the lookup functions, which compare against the English
// names.
QString shownCategory(const QString &category)
{
    return QCoreApplication::translate("FilterCategory", category.toUtf8().constData());
}

QString shownFilterName(const QString &filterName)
{
    return QCoreApplication::translate("FilterName", filterName.toUtf8().constData());
}

QString shownParameterName(const QString &parameterName)
{
    return QCoreApplication::translate("FilterParameter", parameterName.toUtf8().constData());
}

namespace {

// Float settings of the transitions that count something per pixel: their
// value shrinks as the picture grows.
bool perPixel(const QString &filter, const QString &value)
{
    // Only RippleTransition's Frequency is counted per 100 pixels, so only it needs to shrink as
    // the picture grows.
    return filter == QLatin1String("RippleTransition") && value == QLatin1String("Frequency");
}

} // namespace

// Gives defaults rescaled from the assumed picture to pictureSize. It is built from each
// parameter's Default, not its current Value. Points are scaled by width and height separately,
// and per-pixel floats are divided by the smaller scale. Other parameters are left out of the map,
// so applying it leaves them untouched. Unlike the other lookups, the name is trimmed first.
QMap<QString, QVariant> showTransitionSettings(const QString &filterName, QSize pictureSize)
{
    QMap<QString, QVariant> out;
    const Entry *e = findEntry(filterName.trimmed());
    // Returns an empty map for non-transitions and for an empty size, so the scale factors are
    // never zero.
    if (!e || !e->transition || pictureSize.isEmpty())
        return out;
    const double sx = pictureSize.width() / kReferenceSide, sy = pictureSize.height() / kReferenceSide;
    // Using the smaller side keeps the number of ripples over the shorter side the same. Example:
    // for a picture twice the reference width and equal to it in height, sx = 2, sy = 1 and side =
    // 1. The centre (150, 150) becomes (300, 150), and Frequency 3 stays 3.
    const double side = std::min(sx, sy);
    for (const TFilterValueRec &v : e->rec.Values) {
        if (v.ValueType == TFilterValueType::Point)
            out.insert(v.Name, QPointF(v.Default.Point.x() * sx, v.Default.Point.y() * sy));
        else if (v.ValueType == TFilterValueType::Float && perPixel(e->rec.Name, v.Name))
            out.insert(v.Name, v.Default.Float / side);
    }
    return out;
}

// Feeds the rescaled defaults into the filter through setPoint and setFloat, which clamp them to
// each parameter's range. A scaled point beyond 65535 is cut to it.
void applyShowTransitionSettings(Filter &filter, QSize pictureSize)
{
    const QMap<QString, QVariant> settings = showTransitionSettings(filter.name(), pictureSize);
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        // The map holds only QPointF and double values, so anything that is not a point is a Float
        // setting.
        if (it->typeId() == QMetaType::QPointF)
            filter.setPoint(it.key(), it->toPointF());
        else
            filter.setFloat(it.key(), it->toDouble());
    }
}

// Each Filter's own state: a private copy of the catalogue record, whose Values hold the current
// settings, plus the kernel and transition flag copied from its entry.
struct Filter::Impl {
    TFilterRec rec;
    Kernel kernel = nullptr;
    bool transition = false;

    // Returns null when the name is unknown or names a parameter of another type. The public
    // setters and getters then quietly ignore the call or return an empty value.
    TFilterValueRec *param(const QString &name, TFilterValueType type)
    {
        const int i = rec.indexOf(name);
        if (i < 0 || rec.Values[i].ValueType != type)
            return nullptr;
        return &rec.Values[i];
    }
    const TFilterValueRec *param(const QString &name, TFilterValueType type) const
    {
        // Reuses the non-const lookup, which only returns a pointer and changes nothing.
        return const_cast<Impl *>(this)->param(name, type);
    }
};

// Returns null for a name not in the catalogue, compared exactly and case-sensitively. Each filter
// gets its own translated copy of the record, so settings on one filter never reach the catalogue
// or other filters.
std::unique_ptr<Filter> createFilter(const QString &filterName)
{
    const Entry *e = findEntry(filterName);
    if (!e)
        return nullptr;
    auto impl = std::make_unique<Filter::Impl>();
    impl->rec = shownRec(e->rec);
    impl->kernel = e->kernel;
    impl->transition = e->transition;
    return std::make_unique<Filter>(std::move(impl));
}

// The filter takes ownership of the Impl built by createFilter.
Filter::Filter(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Filter::~Filter() = default;

QString Filter::name() const { return d->rec.Name; }
const TFilterRec &Filter::rec() const { return d->rec; }

// Clamps to the parameter's Min..Max. Example: Progress 150 becomes 100, and an infinity becomes
// the nearest bound.
void Filter::setFloat(const QString &name, double value)
{
    TFilterValueRec *p = d->param(name, TFilterValueType::Float);
    // A NaN is dropped, because std::clamp would pass it through unchanged and leave an
    // out-of-range value for the kernel.
    if (!p || std::isnan(value))
        return;
    p->Value.Float = std::clamp(value, p->Min.Float, p->Max.Float);
}

// Clamps each coordinate on its own. A NaN in either coordinate leaves the whole point as it was.
void Filter::setPoint(const QString &name, const QPointF &value)
{
    TFilterValueRec *p = d->param(name, TFilterValueType::Point);
    if (!p || std::isnan(value.x()) || std::isnan(value.y()))
        return;
    p->Value.Point = QPointF(std::clamp(value.x(), p->Min.Point.x(), p->Max.Point.x()),
                             std::clamp(value.y(), p->Min.Point.y(), p->Max.Point.y()));
}

// Any ARGB value is stored as given, with no range check.
void Filter::setColor(const QString &name, quint32 argb)
{
    if (TFilterValueRec *p = d->param(name, TFilterValueType::Color))
        p->Value.Color = argb;
}

// The picture is stored as set. Conversion to premultiplied ARGB32 happens only when a kernel
// reads it through Args::img.
void Filter::setBitmap(const QString &name, const QImage &image)
{
    if (TFilterValueRec *p = d->param(name, TFilterValueType::Bitmap))
        p->Value.Bitmap = image;
}

// Returns 0.0 for an unknown name or another type, which a caller cannot tell apart from a real 0.
double Filter::floatValue(const QString &name) const
{
    const TFilterValueRec *p = d->param(name, TFilterValueType::Float);
    return p ? p->Value.Float : 0.0;
}

QPointF Filter::pointValue(const QString &name) const
{
    const TFilterValueRec *p = d->param(name, TFilterValueType::Point);
    return p ? p->Value.Point : QPointF();
}

quint32 Filter::colorValue(const QString &name) const
{
    const TFilterValueRec *p = d->param(name, TFilterValueType::Color);
    return p ? p->Value.Color : 0u;
}

// The pseudo-name "output", in any case, runs the whole filter on each call; nothing is cached.
QImage Filter::bitmapValue(const QString &name) const
{
    if (name.compare(QLatin1String("output"), Qt::CaseInsensitive) == 0)
        return output();
    const TFilterValueRec *p = d->param(name, TFilterValueType::Bitmap);
    return p ? p->Value.Bitmap : QImage();
}

// Runs the kernel afresh on every call, reading the current settings through a new Args.
QImage Filter::output() const
{
    try {
        // The bitmaps are converted to premultiplied ARGB32 when a kernel first
        // asks for them; the colour maps read the picture as given instead.
        const Args args(d->rec);
        // raw() tests Input without converting it, so a missing picture costs no conversion.
        if (args.raw("Input").isNull())
            return QImage();
        // Progress is already clamped to 0..100 by setFloat, so these checks catch exactly the two
        // ends. The kernel is skipped there and the start or end picture is returned as a copy.
        if (d->transition) {
            const double p = args.f("Progress");
            if (p <= 0.0)
                return copyImage(args.img("Input"));
            if (p >= 100.0)
                return copyImage(targetFor(args, args.img("Input")));
        }
        // A kernel may throw from an allocation. The catch below turns any std::exception into a
        // null image.
        return d->kernel(args);
    } catch (const std::exception &) {
        // Out of memory for a huge picture: no output rather than a crash.
        return QImage();
    }
}

namespace detail {

// Returns 0.0 when the filter has no parameter of that name.
double Args::f(const char *name) const
{
    const int i = rec.indexOf(QLatin1String(name));
    return i < 0 ? 0.0 : rec.Values[i].Value.Float;
}

// Returns a null point when the name is absent.
QPointF Args::pt(const char *name) const
{
    const int i = rec.indexOf(QLatin1String(name));
    return i < 0 ? QPointF() : rec.Values[i].Value.Point;
}

// Returns 0 (transparent black) when the name is absent.
u32 Args::color(const char *name) const
{
    const int i = rec.indexOf(QLatin1String(name));
    return i < 0 ? 0u : rec.Values[i].Value.Color;
}

// Converts a bitmap to premultiplied ARGB32 on first request and keeps the converted copy keyed by
// parameter index. A kernel that asks twice gets the cached copy. The cache lives only as long as
// this Args, which is one output() call.
QImage Args::img(const char *name) const
{
    const int i = rec.indexOf(QLatin1String(name));
    // An unknown name, or a parameter that is not a Bitmap, gives a null image and adds nothing to
    // the cache.
    if (i < 0 || rec.Values[i].ValueType != TFilterValueType::Bitmap)
        return QImage();
    for (const auto &[index, image] : m_converted) {
        if (index == i)
            return image;
    }
    QImage image = premultipliedCopy(rec.Values[i].Value.Bitmap);
    // The cache is filled from a const method, so later calls in the same run find the picture
    // already converted.
    m_converted.emplace_back(i, image);
    return image;
}

// The bitmap exactly as set, with no conversion, or null for an unknown name or non-bitmap
// parameter. output() uses it to test Input cheaply.
QImage Args::raw(const char *name) const
{
    const int i = rec.indexOf(QLatin1String(name));
    return i < 0 || rec.Values[i].ValueType != TFilterValueType::Bitmap ? QImage() : rec.Values[i].Value.Bitmap;
}

} // namespace detail
} // namespace orvane::filters
