// Tests of the filter engine: catalogue, every filter on a small picture,
// transitions' end points, determinism across thread counts, blur edges,
// geometric edits, and bad names and values.
#include "engines/filters/ColorRows.h"
#include "engines/filters/FilterEngine.h"
#include "engines/filters/Internal.h"
#include "engines/filters/Rows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QSet>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>

using namespace orvane::filters;

// Readable test parameter names in gtest's messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << s.toStdString(); }

namespace {

// 64 x 48: a colour gradient with a pure green block, a white disc, a
// half-transparent strip and a fully transparent corner, so that every kind
// of filter has something to act on.
QImage testPicture(int w = 64, int h = 48)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // Red follows x and green follows y from 0 to 255; max(1, w - 1) keeps a picture one pixel
    // wide or high from dividing by zero, giving 0 there.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(x * 255 / std::max(1, w - 1), y * 255 / std::max(1, h - 1), 128, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(w / 8, h / 6, w / 5, h / 5), QColor(0, 255, 0));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w * 0.6, h * 0.45), w / 8.0, w / 8.0);
    // Source mode makes the strip and the corner replace the pixels under them, so their alpha of
    // 128 and 0 is kept instead of being blended over the opaque gradient.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // At 64 x 48 the strip is 32 x 5 pixels from (0, 36) and the transparent corner is 12 x 9
    // pixels from (52, 39).
    p.fillRect(QRect(0, h * 3 / 4, w / 2, h / 12 + 1), QColor(200, 60, 30, 128));
    p.fillRect(QRect(w - w / 5, h - h / 5, w / 5, h / 5), Qt::transparent);
    p.end();
    return img;
}

// The picture transitions go to: opaque, red fixed at 40, green 255 - (x * 3 % 256) and blue x * y
// wrapped at 256, so it differs from testPicture nearly everywhere; at x = 100 green is 211.
QImage targetPicture(int w = 64, int h = 48)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(40, 255 - x * 3 % 256, (x * y) % 256, 255));
    return img;
}

// The comparisons below all go through premul, so pictures in other formats are compared by their
// premultiplied bytes.
QImage premul(const QImage &img) { return img.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Largest difference of any channel of any pixel; -1 when the sizes differ.
int maxDiff(const QImage &a0, const QImage &b0)
{
    if (a0.size() != b0.size())
        return -1;
    const QImage a = premul(a0), b = premul(b0);
    int m = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        // s takes 0, 8, 16 and 24, the four bytes of a QRgb, so alpha counts like any colour
        // channel.
        for (int x = 0; x < a.width(); ++x)
            for (int s = 0; s < 32; s += 8)
                m = std::max(m, std::abs(int((pa[x] >> s) & 0xff) - int((pb[x] >> s) & 0xff)));
    }
    return m;
}

// Mean absolute difference over all channels.
double meanDiff(const QImage &a0, const QImage &b0)
{
    // Both pictures must have the same size, as b is read over a's range; the sum is divided by
    // the number of channel values, so one channel off by 4 in a 64 x 48 picture gives 4 / 12288,
    // about 0.0003.
    const QImage a = premul(a0), b = premul(b0);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int s = 0; s < 32; s += 8)
                sum += std::abs(int((a.pixel(x, y) >> s) & 0xff) - int((b.pixel(x, y) >> s) & 0xff));
    return sum / (double(a.width()) * a.height() * 4);
}

bool sameBytes(const QImage &a0, const QImage &b0)
{
    if (a0.size() != b0.size())
        return false;
    const QImage a = premul(a0), b = premul(b0);
    // Only width * 4 bytes of each row are compared, leaving any padding at the end of a scan line
    // out.
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0)
            return false;
    return true;
}

// Builds the named filter, gives it Input, Target and the floats by name, and returns its output;
// an unknown filter name gives a null picture. Target and floats such as Progress are passed to
// every filter, also to those lacking them, which the filter object tests expect to be ignored.
QImage run(const QString &name, const QImage &input, const QImage &target = QImage(),
           const std::map<QString, double> &floats = {})
{
    auto f = createFilter(name);
    if (!f)
        return QImage();
    f->setBitmap("Input", input);
    f->setBitmap("Target", target);
    for (const auto &[k, v] : floats)
        f->setFloat(k, v);
    return f->output();
}

class ThreadCountGuard {
public:
    // Sets the thread count back to 0 when the test ends, also when an ASSERT leaves it early, so
    // later tests do not inherit the count set here.
    ~ThreadCountGuard() { setThreadCount(0); }
};

// Runs the row kernels of one build (0 = plain x86-64, 1 = AVX2) while alive.
class RowOpsLevel {
public:
    // m_ok is what setRowOpsLevel returns, false when this processor cannot run the requested
    // build; the destructor passes -1 whatever m_ok is.
    explicit RowOpsLevel(int level) : m_ok(detail::setRowOpsLevel(level)) {}
    ~RowOpsLevel() { detail::setRowOpsLevel(-1); }
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};

// --- Catalogue ------------------------------------------------------------------

// The catalogue as the program's windows rely on it: category, filter, and
// its parameters other than bitmaps, in order.
struct CatalogueCase {
    const char *category;
    const char *filter;
    // Parameter identifiers in the order the filter's record lists them, bitmaps left out.
    std::vector<const char *> params;
};

const std::vector<CatalogueCase> &catalogueCases()
{
    // A function-local static built on first use, so the table exists when
    // INSTANTIATE_TEST_SUITE_P reads it at registration.
    static const std::vector<CatalogueCase> cases = {
        {"Blur", "BoxBlur", {"BlurAmount"}},
        {"Blur", "DirectionalBlur", {"Angle", "BlurAmount"}},
        {"Blur", "GaussianBlur", {"BlurAmount"}},
        {"Blur", "RadialBlur", {"Center", "BlurAmount"}},
        {"Color", "ColorKeyAlpha", {"ColorKey", "Tolerance"}},
        {"Color", "Invert", {}},
        {"Color", "MaskToAlpha", {}},
        {"Color", "Monochrome", {}},
        {"ColorAdjust", "Bloom", {"BloomIntensity", "BaseIntensity", "BloomSaturation", "BaseSaturation"}},
        {"ColorAdjust", "Contrast", {"Brightness", "Contrast"}},
        {"ColorAdjust", "Gloom", {"GloomIntensity", "BaseIntensity", "GloomSaturation", "BaseSaturation"}},
        {"ColorAdjust", "HueAdjust", {"Hue"}},
        {"Composite", "NormalBlend", {}},
        {"Distortion", "BandedSwirl", {"Center", "Bands", "Strength", "AspectRatio"}},
        {"Distortion", "Bands", {"BandDensity", "BandIntensity"}},
        {"Distortion", "Magnify", {"Center", "Radius", "Magnification", "AspectRatio"}},
        {"Distortion", "Pinch", {"Center", "Radius", "Strength", "AspectRatio"}},
        {"Distortion", "Ripple", {"Center", "Amplitude", "Frequency", "Phase", "AspectRatio"}},
        {"Distortion", "SmoothMagnify", {"Center", "InnerRadius", "OuterRadius", "Magnification", "AspectRatio"}},
        {"Distortion", "Swirl", {"Center", "SpiralStrength", "AspectRatio"}},
        {"Distortion", "Wave", {"Time", "WaveSize"}},
        {"Distortion", "Wrap", {"LeftStart", "LeftControl1", "LeftControl2", "LeftEnd", "RightStart", "RightControl1",
                                "RightControl2", "RightEnd"}},
        {"Generator", "Fill", {"Color"}},
        {"Generator", "FillRGB", {"Color"}},
        {"Geometry", "AffineTransform", {"Center", "Rotation", "Scale"}},
        {"Geometry", "Crop", {"LeftTop", "RightBottom"}},
        {"Geometry", "PerspectiveTransform", {"TopLeft", "TopRight", "BottomRight", "BottomLeft"}},
        {"Style", "Emboss", {"Amount", "Width"}},
        {"Style", "GlowFilter", {"BlurAmount", "Color"}},
        {"Style", "InnerGlowFilter", {"BlurAmount", "Color"}},
        {"Style", "PaperSketch", {"brushSize"}},
        {"Style", "PencilStroke", {"brushSize"}},
        {"Style", "Pixelate", {"BlockCount"}},
        {"Style", "ReflectionFilter", {"Opacity", "Length"}},
        {"Style", "Sepia", {"Amount"}},
        {"Style", "Sharpen", {"Amount"}},
        {"Style", "Toon", {"Levels"}},
        {"Tiles", "Tiler", {"VerticalTileCount", "HorizontalTileCount", "HorizontalOffset", "VerticalOffset"}},
    };
    return cases;
}

// The order is that of filtersInCategory("Transition"), which the catalogue test compares as a
// whole list.
const QStringList kTransitions = {
    "BandedSwirlTransition", "BlindTransition", "BloodTransition", "BlurTransition", "BrightTransition",
    "CircleTransition", "CrumpleTransition", "DissolveTransition", "DropTransition", "FadeTransition",
    "LineTransition", "MagnifyTransition", "PixelateTransition", "RippleTransition", "RotateCrumpleTransition",
    "SaturateTransition", "ShapeTransition", "SlideTransition", "SwipeTransition", "SwirlTransition",
    "WaterTransition", "WaveTransition", "WiggleTransition"};

// Keeps the record's order, so a reordered parameter shows as a difference.
QStringList nonBitmapParams(const TFilterRec &rec)
{
    QStringList out;
    for (const TFilterValueRec &v : rec.Values)
        if (v.ValueType != TFilterValueType::Bitmap)
            out << v.Name;
    return out;
}

TEST(FilterCatalogue, HasTheTenCategoriesAndEveryFilterOnce)
{
    EXPECT_EQ(categories(), QStringList({"Blur", "Color", "ColorAdjust", "Composite", "Distortion", "Generator",
                                         "Geometry", "Style", "Tiles", "Transition"}));
    EXPECT_EQ(filtersInCategory("Transition"), kTransitions);
    // 38 catalogue rows plus 23 transitions make 61 filters.
    EXPECT_EQ(allFilters().size(), int(catalogueCases().size()) + kTransitions.size());
    const QStringList all = allFilters();
    // A set of the names as large as the list means no name appears twice.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    EXPECT_TRUE(filtersInCategory("NoSuchCategory").isEmpty());
    EXPECT_TRUE(filtersInCategory("  Blur").isEmpty()); // callers trim the list box text
}

// A translator that marks every text with its context, so a test sees which
// texts went through translation and under which context.
class MarkingTranslator final : public QTranslator {
public:
    // Reports itself non-empty, although it loads no file, so that it counts as a translator
    // holding texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Context "FilterName" with source "BoxBlur" gives "[FilterName:BoxBlur]".
        return QStringLiteral("[%1:%2]").arg(QString::fromLatin1(context), QString::fromUtf8(sourceText));
    }
};

// Lists show the names in the user's language; the names themselves stay the
// identifiers that files, settings and lookups use.
TEST(FilterCatalogue, ShowsTranslatedNamesAndDescriptionsAndKeepsTheIdentifiers)
{
    MarkingTranslator marking;
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    // Removes the translator when the test ends, also after a failed ASSERT; declared after
    // marking, it is destroyed first, so marking is never left installed once it is gone.
    struct Removal {
        QTranslator *t;
        ~Removal() { QCoreApplication::removeTranslator(t); }
    } removal{&marking};

    // Categories, filter names and parameter names are translated under the contexts
    // FilterCategory, FilterName and FilterParameter.
    EXPECT_EQ(shownCategory("Blur"), "[FilterCategory:Blur]");
    EXPECT_EQ(shownFilterName("BoxBlur"), "[FilterName:BoxBlur]");
    EXPECT_EQ(shownParameterName("BlurAmount"), "[FilterParameter:BlurAmount]");
    // The lists keep the identifiers while the translator is installed.
    EXPECT_EQ(categories().first(), "Blur");
    EXPECT_EQ(filtersInCategory("Blur").first(), "BoxBlur");

    TFilterRec rec;
    ASSERT_TRUE(filterRec("BoxBlur", &rec));
    EXPECT_EQ(rec.Name, "BoxBlur");
    // Both filter and parameter descriptions use the FilterDescription context.
    EXPECT_EQ(rec.Desc, "[FilterDescription:Averages every pixel with its square neighbourhood]");
    ASSERT_GE(rec.indexOf("BlurAmount"), 0);
    EXPECT_EQ(rec.Values[rec.indexOf("BlurAmount")].Desc, "[FilterDescription:Size of the box (2 pixels per unit)]");

    // A filter made while the translation is in place describes itself the
    // same way and still takes its settings by their identifiers.
    const std::unique_ptr<Filter> filter = createFilter("BoxBlur");
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->name(), "BoxBlur");
    EXPECT_EQ(filter->rec().Desc, rec.Desc);
    filter->setFloat("BlurAmount", 3);
    EXPECT_EQ(filter->floatValue("BlurAmount"), 3);
    // Every description in the catalogue, of filters and of their parameters, goes through
    // translation.
    for (const QString &name : allFilters()) {
        ASSERT_TRUE(filterRec(name, &rec));
        EXPECT_TRUE(rec.Desc.startsWith("[FilterDescription:")) << name.toStdString();
        for (const TFilterValueRec &v : rec.Values)
            EXPECT_TRUE(v.Desc.startsWith("[FilterDescription:")) << name.toStdString() << " " << v.Name.toStdString();
    }
}

class CatalogueEntry : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueEntry, NamesParametersInOrderAndTakesInput)
{
    const CatalogueCase &c = GetParam();
    EXPECT_EQ(categoryOf(c.filter), QString(c.category));
    EXPECT_TRUE(filtersInCategory(c.category).contains(c.filter));
    TFilterRec rec;
    ASSERT_TRUE(filterRec(c.filter, &rec));
    EXPECT_EQ(rec.Name, QString(c.filter));
    QStringList expected;
    for (const char *p : c.params)
        expected << p;
    EXPECT_EQ(nonBitmapParams(rec), expected);
    // Every filter takes an Input, and it is a bitmap.
    const int input = rec.indexOf("Input");
    ASSERT_GE(input, 0);
    EXPECT_EQ(rec.Values[input].ValueType, TFilterValueType::Bitmap);
    for (const TFilterValueRec &v : rec.Values) {
        EXPECT_FALSE(v.Desc.isEmpty()) << v.Name.toStdString();
        // A float parameter has Min below Max, a default within them, and on a fresh record its
        // current value equals the default.
        if (v.ValueType == TFilterValueType::Float) {
            EXPECT_LT(v.Min.Float, v.Max.Float) << v.Name.toStdString();
            EXPECT_GE(v.Default.Float, v.Min.Float) << v.Name.toStdString();
            EXPECT_LE(v.Default.Float, v.Max.Float) << v.Name.toStdString();
            EXPECT_EQ(v.Value.Float, v.Default.Float);
        }
    }
}

// The generated test names end in the filter's identifier.
INSTANTIATE_TEST_SUITE_P(All, CatalogueEntry, ::testing::ValuesIn(catalogueCases()),
                         [](const auto &info) { return std::string(info.param.filter); });

struct RangeCase {
    const char *filter;
    const char *param;
    // Position of the parameter in Values, bitmaps counted.
    int index;
    double min, max, def;
};

class ParameterRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ParameterRange, MatchesWhatTheWindowsRelyOn)
{
    const RangeCase &c = GetParam();
    TFilterRec rec;
    ASSERT_TRUE(filterRec(c.filter, &rec));
    ASSERT_GT(rec.Values.size(), c.index);
    const TFilterValueRec &v = rec.Values[c.index];
    EXPECT_EQ(v.Name, QString(c.param));
    EXPECT_EQ(v.ValueType, TFilterValueType::Float);
    EXPECT_DOUBLE_EQ(v.Min.Float, c.min);
    EXPECT_DOUBLE_EQ(v.Max.Float, c.max);
    EXPECT_DOUBLE_EQ(v.Default.Float, c.def);
}

// The values the windows build on, e.g. Contrast's second parameter runs from 0 to 2 with default
// 1.5, and both transitions start at Progress 30.
INSTANTIATE_TEST_SUITE_P(QuickAdjustments, ParameterRange,
                         ::testing::Values(RangeCase{"Contrast", "Brightness", 0, -1, 1, 0},
                                           RangeCase{"Contrast", "Contrast", 1, 0, 2, 1.5},
                                           RangeCase{"HueAdjust", "Hue", 0, -1, 1, 0},
                                           RangeCase{"BoxBlur", "BlurAmount", 0, 0.01, 10, 1},
                                           RangeCase{"Sharpen", "Amount", 0, 0, 2, 0.5},
                                           RangeCase{"FadeTransition", "Progress", 0, 0, 100, 30},
                                           RangeCase{"SwirlTransition", "Progress", 0, 0, 100, 30}));

TEST(FilterCatalogue, TransitionsHaveProgressInputAndTarget)
{
    for (const QString &name : kTransitions) {
        TFilterRec rec;
        ASSERT_TRUE(filterRec(name, &rec)) << name.toStdString();
        ASSERT_FALSE(rec.Values.isEmpty());
        // Every transition lists Progress first, with default 30, and takes Input and Target as
        // bitmaps.
        EXPECT_EQ(rec.Values[0].Name, QString("Progress")) << name.toStdString();
        EXPECT_DOUBLE_EQ(rec.Values[0].Default.Float, 30.0);
        for (const char *b : {"Input", "Target"}) {
            const int i = rec.indexOf(b);
            ASSERT_GE(i, 0) << name.toStdString() << " " << b;
            EXPECT_EQ(rec.Values[i].ValueType, TFilterValueType::Bitmap);
        }
    }
}

TEST(FilterCatalogue, EveryExtraTransitionParameterIsUsedWithItsType)
{
    // The only parameters, besides Progress and bitmaps, that any transition may have, each with
    // its one type.
    const std::map<QString, TFilterValueType> expected = {
        {"RandomSeed", TFilterValueType::Float},  {"Strength", TFilterValueType::Float},
        {"Frequency", TFilterValueType::Float},   {"FuzzyAmount", TFilterValueType::Float},
        {"CircleSize", TFilterValueType::Float},  {"NumberOfBlinds", TFilterValueType::Float},
        {"Origin", TFilterValueType::Point},      {"Normal", TFilterValueType::Point},
        {"Offset", TFilterValueType::Float},      {"SlideAmount", TFilterValueType::Point},
        {"Center", TFilterValueType::Point},      {"MousePoint", TFilterValueType::Point},
        {"CornerPoint", TFilterValueType::Point}, {"Deep", TFilterValueType::Float}};
    std::set<QString> seen;
    for (const QString &name : kTransitions) {
        TFilterRec rec;
        // The result is not checked here; the test above already asserts that every transition has
        // a record.
        filterRec(name, &rec);
        for (const TFilterValueRec &v : rec.Values) {
            if (v.Name == "Progress" || v.ValueType == TFilterValueType::Bitmap)
                continue;
            ASSERT_TRUE(expected.count(v.Name)) << name.toStdString() << " has " << v.Name.toStdString();
            EXPECT_EQ(v.ValueType, expected.at(v.Name)) << v.Name.toStdString();
            seen.insert(v.Name);
        }
    }
    // Equal sizes mean each listed name is used by at least one transition, so the list holds no
    // unused entry.
    EXPECT_EQ(seen.size(), expected.size());
}

// --- Every filter on the test picture ------------------------------------------------

class EveryFilter : public ::testing::TestWithParam<QString> {};

TEST_P(EveryFilter, KeepsTheSizeAndChangesThePicture)
{
    const QString name = GetParam();
    // Large enough to hold the default centres and corner points of the
    // effects, which assume a picture of about 300 x 300.
    const QImage in = testPicture(320, 240);
    const QImage out = run(name, in, targetPicture(320, 240));
    ASSERT_FALSE(out.isNull());
    if (name == "Crop") {
        // The default rectangle (25, 25)-(275, 275) is cut at the picture's edge.
        EXPECT_EQ(out.size(), QSize(250, 215));
        // The cut keeps the pixels byte for byte: 275 - 25 = 250 wide and, on a 240-high picture,
        // 240 - 25 = 215 high.
        EXPECT_TRUE(sameBytes(out, premul(in).copy(25, 25, 250, 215)));
        return;
    }
    EXPECT_EQ(out.size(), in.size());
    EXPECT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
    // Every filter but HueAdjust must move some channel of some pixel by more than 8 at its
    // defaults.
    if (name == "HueAdjust") { // Hue 0 is neutral
        EXPECT_TRUE(sameBytes(out, in));
    } else {
        EXPECT_GT(maxDiff(out, in), 8) << "the default settings should visibly change the picture";
    }
}

TEST_P(EveryFilter, EmptyInputGivesEmptyOutput)
{
    auto f = createFilter(GetParam());
    ASSERT_TRUE(f);
    // Before any input is set the output is already null.
    EXPECT_TRUE(f->output().isNull());
    f->setBitmap("Input", QImage());
    f->setBitmap("Target", targetPicture());
    // A Target alone is not enough; "output" read through bitmapValue is null too.
    EXPECT_TRUE(f->bitmapValue("output").isNull());
}

TEST_P(EveryFilter, ToleratesOnePixelAndExtremeSettings)
{
    auto f = createFilter(GetParam());
    ASSERT_TRUE(f);
    // Pictures of 1 x 1, 1 x 9 and 9 x 1 through one filter object, so each picture starts from
    // the extreme settings left by the one before.
    for (const QImage &in : {testPicture(1, 1), testPicture(1, 9), testPicture(9, 1)}) {
        f->setBitmap("Input", in);
        for (int extreme = 0; extreme < 2; ++extreme) {
            for (const TFilterValueRec &v : f->rec().Values) {
                // Pass 0 sets every float to its minimum and every point to the origin, pass 1
                // every float to its maximum and every point far outside; the filter must not
                // crash.
                if (v.ValueType == TFilterValueType::Float)
                    f->setFloat(v.Name, extreme ? v.Max.Float : v.Min.Float);
                else if (v.ValueType == TFilterValueType::Point)
                    f->setPoint(v.Name, extreme ? QPointF(1e6, -1e6) : QPointF(0, 0));
            }
            const QImage out = f->output();
            // Crop is left out of the size check because its rectangle, not the picture, decides
            // its size.
            if (GetParam() != "Crop") {
                EXPECT_EQ(out.size(), in.size());
            }
        }
    }
}

TEST_P(EveryFilter, GivesTheSameBytesWhateverTheThreadCount)
{
    ThreadCountGuard guard;
    // Tall enough for the vertical blur to split into bands.
    const QImage in = testPicture(120, 700);
    const QImage target = targetPicture(120, 700);
    // Counts 1, 3 and 2 in that order, each compared with the single-thread bytes.
    setThreadCount(1);
    const QImage one = run(GetParam(), in, target);
    setThreadCount(3);
    const QImage three = run(GetParam(), in, target);
    setThreadCount(2);
    const QImage two = run(GetParam(), in, target);
    EXPECT_TRUE(sameBytes(one, three));
    EXPECT_TRUE(sameBytes(one, two));
}

// Odd sizes leave rows that do not fill whole vectors of 4 or 8 pixels.
TEST_P(EveryFilter, GivesTheSameBytesWithEveryVectorBuild)
{
    // 133 = 16 x 8 + 5, so each row ends with 5 pixels outside whole vectors of 8 and 1 outside
    // vectors of 4.
    const QImage in = testPicture(133, 71), target = targetPicture(133, 71);
    QImage base;
    {
        // Selected and released inside this block, so the level 1 object below is the only one
        // alive when it runs.
        RowOpsLevel level(0);
        // Progress 45 puts transitions midway, where they blend both pictures rather than giving
        // back one of the ends.
        base = run(GetParam(), in, target, {{"Progress", 45}});
    }
    RowOpsLevel level(1);
    if (!level.ok())
        GTEST_SKIP() << "no AVX2 on this processor";
    EXPECT_TRUE(sameBytes(run(GetParam(), in, target, {{"Progress", 45}}), base));
}

// The row kernels against the one-pixel functions they stand for, in both
// builds: coordinates inside, on and beyond the edges, far away, and NaN.
TEST(RowKernels, MatchTheOnePixelFunctions)
{
    // Premultiplied copies, sampled directly through detail::Sampler.
    const QImage pic = premul(testPicture(37, 23)), pic2 = premul(targetPicture(37, 23));
    const detail::Sampler s(pic), s2(pic2);
    // A fixed seed gives the same coordinates on every run.
    std::mt19937 rng(7);
    // Coordinates from -3 to 41 around a 37-pixel width reach beyond both edges; sy, scaled by
    // 0.6, spans -1.8 to 24.6 around the 23-pixel height, and x from about -11000 to 11000 gives
    // the sine and cosine large arguments.
    std::uniform_real_distribution<float> coord(-3.f, 41.f);
    std::vector<float> sx(203), sy(203), x(203);
    for (size_t i = 0; i < sx.size(); ++i) {
        sx[i] = coord(rng);
        sy[i] = coord(rng) * 0.6f;
        x[i] = (coord(rng) - 19.f) * 500.f;
    }
    // The special values sit at the start of the arrays, so even the short runs of 3, 7 and 8
    // include some of them.
    sx[0] = std::nanf("");
    sy[1] = std::nanf("");
    sx[2] = 1e30f;
    sy[3] = -1e30f;
    sx[4] = 0.5f; // pixel centres and edges exactly
    sy[4] = 22.5f;
    sx[5] = 37.f;
    sy[5] = 23.f;
    x[6] = std::nanf("");
    x[7] = 2e5f;
    std::vector<detail::u32> a(sx.size()), b(sx.size()), out(sx.size());
    std::vector<detail::u16> w(sx.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Expected values come from the one-pixel functions, once, before any build is selected; b
        // samples at swapped and scaled coordinates, which tx and ty repeat for the row kernel.
        a[i] = s.clamped(sx[i], sy[i]);
        b[i] = s.transparent(sy[i] * 1.3f, sx[i] * 0.7f);
        // Weights from 0 to 256 inclusive.
        w[i] = detail::u16(rng() % 257);
    }
    for (int level : {0, 1}) {
        RowOpsLevel use(level);
        if (!use.ok())
            continue;
        const detail::RowOps &ops = detail::rowOps();
        // 203 = 25 x 8 + 3, whole vectors followed by a tail; 8 is exactly one AVX2 vector of
        // 32-bit pixels, and 7 and 3 are tails alone.
        for (int n : {203, 8, 7, 3}) { // whole vectors and tails
            ops.sampleClamped(s, sx.data(), sy.data(), n, out.data());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(out[size_t(i)], a[size_t(i)]) << level << " clamped " << i;
            // Two pictures at the same positions (the transitions' sampler).
            std::vector<detail::u32> out2(sx.size());
            // out is overwritten again here, so the first picture is checked anew against a along
            // with out2.
            ops.sampleClamped2(s, s2, sx.data(), sy.data(), n, out.data(), out2.data());
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(out[size_t(i)], a[size_t(i)]) << level << " clamped pair " << i;
                ASSERT_EQ(out2[size_t(i)], s2.clamped(sx[size_t(i)], sy[size_t(i)])) << level << " clamped pair " << i;
            }
            std::vector<float> tx(sx.size()), ty(sx.size());
            for (size_t i = 0; i < sx.size(); ++i) {
                tx[i] = sy[i] * 1.3f;
                ty[i] = sx[i] * 0.7f;
            }
            ops.sampleTransparent(s, tx.data(), ty.data(), n, out.data());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(out[size_t(i)], b[size_t(i)]) << level << " transparent " << i;
            ops.lerpWeights(a.data(), b.data(), w.data(), n, out.data());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(out[size_t(i)], detail::lerp256(a[size_t(i)], b[size_t(i)], w[size_t(i)])) << level;
            ops.lerpConst(a.data(), b.data(), 77, n, out.data());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(out[size_t(i)], detail::lerp256(a[size_t(i)], b[size_t(i)], 77)) << level;
            // b is laid over a in the same order as in the one-pixel over.
            ops.overRow(b.data(), a.data(), n, out.data());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(out[size_t(i)], detail::over(b[size_t(i)], a[size_t(i)])) << level;
            std::vector<float> sn(sx.size()), cs(sx.size());
            ops.sinCosRow(x.data(), sn.data(), cs.data(), n);
            for (int i = 0; i < n; ++i) {
                float es, ec;
                detail::fastSinCos(x[size_t(i)], es, ec);
                // Exact equality holds for NaN too, since fastSinCos gives sine 0 and cosine 1 for
                // NaN rather than NaN.
                ASSERT_EQ(sn[size_t(i)], es) << level << " sin " << x[size_t(i)];
                ASSERT_EQ(cs[size_t(i)], ec) << level << " cos " << x[size_t(i)];
            }
        }
    }
}

// The colour maps' own row kernels against the general matrix kernel, for
// the matrices the catalogue builds: the kernel chosen for each shape, and the
// same bytes in both vector builds on rows whose widths leave partial vectors,
// from premultiplied rows and from RGB32 rows with any top byte. The random pixels include
// invalid ones (colour above alpha) that the clamps must treat alike.
struct ColorRowCase {
    const char *what;
    std::array<double, 9> m;
    std::array<double, 3> k;
    // The row kernel colorRowFor must pick for this matrix.
    detail::ColorRow expected;
};

TEST(ColorRows, EachShapeGivesTheBytesOfTheGeneralKernel)
{
    const double g = 0.299, gg = 0.587, gb = 0.114;
    // g, gg and gb are the Rec. 601 luma weights. The contrast cases' offsets follow 0.5 · (1 -
    // contrast) + brightness, e.g. 0.5 · (1 - 1.5) + 0.1 = -0.15. As the cases show, a diagonal of
    // -1 with offsets 1 takes invertRow, an equal diagonal with equal offsets (identity and
    // all-zero included) scaleRow, three equal rows with equal offsets greyRow, and anything else
    // matrixRow, even an identity with unequal offsets.
    const std::vector<ColorRowCase> cases = {
        {"invert", {-1, 0, 0, 0, -1, 0, 0, 0, -1}, {1, 1, 1}, &detail::invertRow},
        {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, &detail::scaleRow},
        {"contrast 1.5 brightness 0.1", {1.5, 0, 0, 0, 1.5, 0, 0, 0, 1.5}, {-0.15, -0.15, -0.15}, &detail::scaleRow},
        {"contrast 2 brightness 1", {2, 0, 0, 0, 2, 0, 0, 0, 2}, {0.5, 0.5, 0.5}, &detail::scaleRow},
        {"contrast 0 brightness -1", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {-0.5, -0.5, -0.5}, &detail::scaleRow},
        {"grey", {g, gg, gb, g, gg, gb, g, gg, gb}, {0, 0, 0}, &detail::greyRow},
        {"grey with offset", {0.5, 0.3, 0.4, 0.5, 0.3, 0.4, 0.5, 0.3, 0.4}, {-0.2, -0.2, -0.2}, &detail::greyRow},
        {"sepia", {0.393, 0.769, 0.189, 0.349, 0.686, 0.168, 0.272, 0.534, 0.131}, {0, 0, 0}, &detail::matrixRow},
        {"hue turn", {0.6, -0.3, 0.7, 0.7, 0.6, -0.3, -0.3, 0.7, 0.6}, {0, 0, 0}, &detail::matrixRow},
        {"unequal offsets", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0.1, 0, 0}, &detail::matrixRow},
    };
    std::mt19937 rng(11);
    // A marker filled into the row and its 8 spare pixels; any changed spare pixel means a write
    // past the width.
    constexpr quint32 kUntouched = 0x12345678u;
    std::vector<quint32> in(200), want(200);
    for (quint32 &p : in) {
        p = rng();
        // About one pixel in three is made a valid premultiplied pixel; the rest are raw random
        // values, many with colour above alpha.
        if (p % 3 == 0) // a valid premultiplied pixel
            p = qPremultiply(p);
    }
    // Fixed edge values: a zero pixel, one with every bit set, and one with alpha 0 but full
    // colour.
    in[0] = 0u;
    in[1] = 0xffffffffu;
    in[2] = 0x00ffffffu;
    for (int level : {0, 1}) {
        RowOpsLevel build(level);
        if (!build.ok())
            continue; // no AVX2 on this processor
        for (const ColorRowCase &c : cases) {
            const detail::ColorMatrix cm = detail::toFixed(c.m, c.k);
            const detail::ColorRow row = detail::colorRowFor(cm);
            // EXPECT rather than ASSERT, so a wrong kernel choice still lets the byte checks below
            // run.
            EXPECT_EQ(row, c.expected) << c.what;
            for (int width : {1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 33, 67, 200}) {
                // With 0xff000000 the rows stand for RGB32 input whose top byte is forced to
                // opaque, as asPremultiplied treats RGB32; 0 leaves the alpha byte as read.
                for (quint32 orMask : {0u, 0xff000000u}) {
                    std::vector<quint32> got(size_t(width) + 8, kUntouched);
                    // want comes from the general kernel in the same build, the reference each
                    // specialised kernel must equal byte for byte.
                    detail::matrixRow(in.data(), want.data(), width, orMask, cm);
                    row(in.data(), got.data(), width, orMask, cm);
                    for (int x = 0; x < width; ++x)
                        ASSERT_EQ(got[size_t(x)], want[size_t(x)]) << c.what << ", build " << level << ", width " << width
                                                                   << ", pixel " << x << std::hex << " of " << in[size_t(x)];
                    for (size_t x = size_t(width); x < got.size(); ++x)
                        ASSERT_EQ(got[x], kUntouched) << c.what << ": wrote past the row of " << width;
                }
            }
        }
    }
}

// Pictures larger than the caches are written with streaming stores: every
// row (odd widths start rows at any alignment) gets the bytes the row
// kernel gives, in each input format the colour maps read directly.
TEST(ColorRows, LargePicturesStreamTheSameBytes)
{
    // 3001 x 2900 x 4 = 34,811,600 bytes. Each row is 12004 bytes and 12004 mod 32 = 4, so
    // successive rows start at every 4-byte offset within a 32-byte block.
    const int w = 3001, h = 2900; // 35 MB
    // Keeps the picture above the streaming threshold, so the streaming path is the one checked.
    ASSERT_GE(qsizetype(w) * h * 4, detail::kStreamingBytes);
    const detail::ColorMatrix sepia = detail::toFixed({0.393, 0.769, 0.189, 0.349, 0.686, 0.168, 0.272, 0.534, 0.131}, {0, 0, 0});
    const detail::ColorMatrix invert = detail::toFixed({-1, 0, 0, 0, -1, 0, 0, 0, -1}, {1, 1, 1});
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage in(w, h, format);
        std::mt19937 rng(5);
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<quint32 *>(in.scanLine(y));
            // Premultiplied input is made valid with qPremultiply; RGB32 and ARGB32 rows keep
            // arbitrary 32-bit values.
            for (int x = 0; x < w; ++x)
                row[x] = format == QImage::Format_ARGB32_Premultiplied ? qPremultiply(rng()) : quint32(rng());
        }
        for (const detail::ColorMatrix &cm : {invert, sepia}) {
            const QImage out = detail::applyColorMatrix(in, cm);
            ASSERT_EQ(out.size(), in.size());
            // RGB32's top byte is overridden to opaque; ARGB32 is premultiplied by hand first and
            // then passed with mask 0.
            const quint32 orMask = format == QImage::Format_RGB32 ? 0xff000000u : 0u;
            std::vector<quint32> src(static_cast<size_t>(w)), want(static_cast<size_t>(w));
            // Every seventh row, 0 to 2898, is checked: 415 rows spread over the whole picture.
            for (int y = 0; y < h; y += 7) {
                const auto *row = reinterpret_cast<const quint32 *>(in.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    src[size_t(x)] = format == QImage::Format_ARGB32 ? qPremultiply(row[x]) : row[x];
                detail::matrixRow(src.data(), want.data(), w, format == QImage::Format_ARGB32 ? 0u : orMask, cm);
                ASSERT_EQ(std::memcmp(out.constScanLine(y), want.data(), size_t(w) * 4), 0)
                    << "format " << int(format) << ", row " << y;
            }
        }
    }
}

// A picture given as RGB32 (with and without a set top byte), as ARGB32 (with
// alpha and opaque) or as RGB888 gives every filter the same bytes as the
// premultiplied picture it stands for: whether the engine converts it, reads
// it through as it is, or converts row by row. The result is a picture of its
// own, never the caller's pixels.
QImage asPremultiplied(const QImage &img)
{
    // Formats other than RGB32 and ARGB32, RGB888 among them, go through Qt's own conversion.
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(img.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        const quint32 *in = reinterpret_cast<const quint32 *>(img.constScanLine(y));
        quint32 *o = reinterpret_cast<quint32 *>(out.scanLine(y));
        // RGB32's top byte is ignored by forcing alpha to 255; ARGB32 is premultiplied pixel by
        // pixel with qPremultiply.
        for (int x = 0; x < img.width(); ++x)
            o[x] = img.format() == QImage::Format_RGB32 ? (in[x] | 0xff000000u) : qPremultiply(in[x]);
    }
    return out;
}

QImage rgb32WithLooseTopByte(int w, int h)
{
    QImage img = testPicture(w, h).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        quint32 *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        // The top byte varies from pixel to pixel, e.g. (2 · 7 + 1 · 3) & 0xff = 17 at x = 2, y =
        // 1, and must make no difference to the result.
        for (int x = 0; x < w; ++x)
            row[x] = (row[x] & 0xffffffu) | (quint32((x * 7 + y * 3) & 0xff) << 24);
    }
    return img;
}

TEST_P(EveryFilter, GivesTheSameBytesForEveryPictureFormat)
{
    // 67 is odd, so rows do not end on whole vectors.
    const int w = 67, h = 45;
    const QImage target = targetPicture(w, h);
    const QImage withAlpha = testPicture(w, h).convertToFormat(QImage::Format_ARGB32);
    // Made from the premultiplied picture, so its alpha byte is 255 throughout.
    const QImage opaque = premul(testPicture(w, h)).convertToFormat(QImage::Format_RGB32);
    const std::vector<std::pair<const char *, QImage>> inputs = {
        {"RGB32", opaque},
        {"RGB32 with a loose top byte", rgb32WithLooseTopByte(w, h)},
        {"ARGB32 with alpha", withAlpha},
        {"ARGB32 opaque", opaque.convertToFormat(QImage::Format_ARGB32)},
        {"RGB888", opaque.convertToFormat(QImage::Format_RGB888)},
    };
    for (const auto &[what, input] : inputs) {
        // The reference runs the filter on the premultiplied picture built by hand above; Progress
        // 45 keeps transitions between their ends.
        const QImage expected = run(GetParam(), asPremultiplied(input), target, {{"Progress", 45}});
        const QImage out = run(GetParam(), input, target, {{"Progress", 45}});
        ASSERT_FALSE(out.isNull()) << what;
        EXPECT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied) << what;
        EXPECT_TRUE(sameBytes(out, expected)) << what;
        // Comparing the data pointers shows the output buffer is not the input's.
        EXPECT_NE(out.constBits(), input.constBits()) << what;
    }
}

TEST(FilterThreads, FiltersRunFromSeveralThreadsAtOnce)
{
    ThreadCountGuard guard;
    // Each filter splits its own work over 3 threads while 4 threads call filters at once.
    setThreadCount(3);
    const QImage in = testPicture(160, 600), target = targetPicture(160, 600);
    const QStringList names = {"GaussianBlur", "Swirl", "Sepia", "SwirlTransition", "BoxBlur", "Pixelate"};
    std::vector<QImage> expected;
    // Reference results, computed on this thread before any other starts.
    for (const QString &n : names)
        expected.push_back(run(n, in, target));
    // Four threads times six filters: 24 slots.
    std::vector<QImage> got(names.size() * 4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Thread t writes only slots t · 6 to t · 6 + 5, so no two threads write the same
            // element; i % 6 below picks the reference for slot i.
            for (size_t i = 0; i < size_t(names.size()); ++i)
                got[t * size_t(names.size()) + i] = run(names[int(i)], in, target);
        });
    for (std::thread &t : threads)
        t.join();
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(sameBytes(got[i], expected[i % size_t(names.size())])) << names[int(i % names.size())].toStdString();
}

TEST(FilterMemory, PicturesOutliveTheirFilterAndIdleMemoryRelease)
{
    // Large enough for pooled buffers.
    const QImage in = testPicture(800, 600);
    QImage kept;
    {
        auto f = createFilter("GaussianBlur");
        f->setBitmap("Input", in);
        // kept outlives the filter that produced it, which is destroyed at the end of the block.
        kept = f->output();
    }
    // A fresh blur of the same input, the reference kept must still equal.
    const QImage again = run("GaussianBlur", in);
    QImage copyOfKept = kept; // shared, then written: detaches into its own buffer
    copyOfKept.setPixel(0, 0, 0u);
    for (int i = 0; i < 12; ++i) // more pictures than the pool keeps
        run("Sepia", in);
    // After idle memory is released kept must still hold its blur, so its pixels were not handed
    // back for reuse.
    releaseIdleMemory();
    EXPECT_TRUE(sameBytes(kept, again));
    EXPECT_EQ(copyOfKept.pixel(0, 0), 0u);
    // The write to the copy did not reach kept.
    EXPECT_NE(kept.pixel(0, 0), 0u);
    EXPECT_TRUE(sameBytes(run("GaussianBlur", in), again));
}

// allFilters() is read at registration, so each filter of the catalogue, transitions included,
// gets every EveryFilter test.
INSTANTIATE_TEST_SUITE_P(All, EveryFilter, ::testing::ValuesIn(allFilters()),
                         [](const auto &info) { return info.param.toStdString(); });

// --- Transitions ---------------------------------------------------------------------

class Transition : public ::testing::TestWithParam<QString> {};

TEST_P(Transition, GoesExactlyFromInputToTarget)
{
    const QImage in = testPicture(), target = targetPicture();
    // At Progress 0 the output is the input byte for byte, and at 100 the target.
    EXPECT_TRUE(sameBytes(run(GetParam(), in, target, {{"Progress", 0}}), in));
    EXPECT_TRUE(sameBytes(run(GetParam(), in, target, {{"Progress", 100}}), target));
    // Nearly there is nearly the target, just started is nearly the input.
    const QImage early = run(GetParam(), in, target, {{"Progress", 1}});
    const QImage late = run(GetParam(), in, target, {{"Progress", 99}});
    ASSERT_EQ(early.size(), in.size());
    ASSERT_EQ(late.size(), in.size());
    EXPECT_LT(meanDiff(early, in), meanDiff(early, target));
    EXPECT_LT(meanDiff(late, target), meanDiff(late, in));
}

TEST_P(Transition, EmptyTargetIsTransparentAndOtherSizesAreScaled)
{
    const QImage in = testPicture();
    const QImage end = run(GetParam(), in, QImage(), {{"Progress", 100}});
    ASSERT_EQ(end.size(), in.size());
    // An empty Target acts as a fully transparent picture: at Progress 100 every pixel is 0.
    for (int y = 0; y < end.height(); ++y)
        for (int x = 0; x < end.width(); ++x)
            ASSERT_EQ(end.pixel(x, y), 0u);
    // Midway with an empty target the picture still has the input's size.
    EXPECT_EQ(run(GetParam(), in, QImage(), {{"Progress", 50}}).size(), in.size());
    const QImage big = targetPicture(128, 96);
    EXPECT_EQ(run(GetParam(), in, big, {{"Progress", 50}}).size(), in.size());
    // A target of another size is scaled smoothly to the input's 64 x 48 and reached within 1 per
    // channel at the end.
    EXPECT_LE(maxDiff(run(GetParam(), in, big, {{"Progress", 100}}), big.scaled(64, 48, Qt::IgnoreAspectRatio,
                                                                                 Qt::SmoothTransformation)),
              1);
}

INSTANTIATE_TEST_SUITE_P(All, Transition, ::testing::ValuesIn(kTransitions),
                         [](const auto &info) { return info.param.toStdString(); });

TEST(Transition, FadeIsHalfWayAtFifty)
{
    QImage black(8, 8, QImage::Format_ARGB32_Premultiplied), white(8, 8, QImage::Format_ARGB32_Premultiplied);
    black.fill(0xff000000u);
    white.fill(0xffffffffu);
    const QImage mid = run("FadeTransition", black, white, {{"Progress", 50}});
    // Halfway from 0 to 255 is 127.5; 127 to 129 pass, and alpha stays opaque.
    EXPECT_NEAR(qRed(mid.pixel(3, 3)), 128, 1);
    EXPECT_EQ(qAlpha(mid.pixel(3, 3)), 255);
}

// --- Transitions in a show ------------------------------------------------------------

// The same scene at any size: soft gradients, a disc and bars placed relative
// to the picture, so that a picture and its enlargement show the same thing.
namespace {
QImage scene(int w, int h, bool second)
{
    // Positions and sizes are fractions of w and h, so 320 x 180 and 1280 x 720 draw the same
    // scene; second switches the colours and the disc's place to give the target.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, second ? QColor(20, 40, 160) : QColor(230, 180, 40));
    g.setColorAt(1, second ? QColor(200, 230, 250) : QColor(60, 120, 30));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(second ? QColor(250, 250, 250) : QColor(180, 20, 60));
    p.drawEllipse(QPointF(w * (second ? 0.3 : 0.62), h * 0.45), w * 0.16, w * 0.16);
    p.setBrush(second ? QColor(30, 30, 30) : QColor(20, 60, 200));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(w * (0.05 + i * 0.15), h * 0.75, w * 0.06, h * 0.18));
    p.end();
    return img;
}
} // namespace

TEST(ShowTransitionSettings, ScalePixelSettingsFromTheReferencePicture)
{
    // At the reference size the defaults stay.
    const auto ref = showTransitionSettings("RippleTransition", QSize(300, 300));
    EXPECT_EQ(ref.value("Center").toPointF(), QPointF(150, 150));
    EXPECT_DOUBLE_EQ(ref.value("Frequency").toDouble(), 3.0);
    // Points per axis (the centre stays in the middle), lengths with the
    // smaller side (a ripple spans the same part of the picture).
    const auto hd = showTransitionSettings(" RippleTransition ", QSize(1920, 1080));
    // The name may carry surrounding spaces. Points scale per axis: 150 · 1920 / 300 = 960 and 150
    // · 1080 / 300 = 540.
    EXPECT_EQ(hd.value("Center").toPointF(), QPointF(960, 540));
    // Frequency scales by the smaller side, 1080: 3 · 300 / 1080 ≈ 0.83.
    EXPECT_DOUBLE_EQ(hd.value("Frequency").toDouble(), 3.0 * 300 / 1080);
    // Settings not measured in pixels, such as Strength, are not returned at all.
    EXPECT_FALSE(hd.contains("Strength"));
    const auto swipe = showTransitionSettings("SwipeTransition", QSize(600, 150));
    // At 600 x 150 the corner (300, 300) doubles in x and halves in y, landing on the picture's
    // corner; the mouse point (150, 150) goes to the middle.
    EXPECT_EQ(swipe.value("CornerPoint").toPointF(), QPointF(600, 150));
    EXPECT_EQ(swipe.value("MousePoint").toPointF(), QPointF(300, 75));
    // At 600 x 600 the slide amount doubles in x, to the full width.
    EXPECT_EQ(showTransitionSettings("SlideTransition", QSize(600, 600)).value("SlideAmount").toPointF(), QPointF(600, 0));
    // Nothing for filters that are no transitions, transitions without pixel
    // settings, unknown names and empty sizes.
    EXPECT_TRUE(showTransitionSettings("Ripple", QSize(600, 600)).isEmpty());
    EXPECT_TRUE(showTransitionSettings("FadeTransition", QSize(600, 600)).isEmpty());
    EXPECT_TRUE(showTransitionSettings("NoSuchTransition", QSize(600, 600)).isEmpty());
    EXPECT_TRUE(showTransitionSettings("RippleTransition", QSize()).isEmpty());
    // A 4K picture's ripples are still within the setting's range.
    auto f = createFilter("RippleTransition");
    // Writes the same values into a filter; at 2160 rows Frequency becomes 3 · 300 / 2160 ≈ 0.42.
    applyShowTransitionSettings(*f, QSize(3840, 2160));
    EXPECT_DOUBLE_EQ(f->floatValue("Frequency"), 3.0 * 300 / 2160);
}

class ShowTransition : public ::testing::TestWithParam<const char *> {};

// A show's transition drawn in a small player window and in a video four
// times as large looks the same once the large frame is brought down to the
// small size; the catalogue's defaults taken as they are do not.
TEST_P(ShowTransition, LooksTheSameAtAnySize)
{
    const QSize small(320, 180), large(1280, 720);
    // Each frame gets a fresh filter at Progress 40; only scaled frames have their pixel settings
    // adapted to their size.
    auto frame = [&](QSize size, bool scaled) {
        auto f = createFilter(GetParam());
        f->setBitmap("Input", scene(size.width(), size.height(), false));
        f->setBitmap("Target", scene(size.width(), size.height(), true));
        f->setFloat("Progress", 40);
        if (scaled)
            applyShowTransitionSettings(*f, size);
        return f->output();
    };
    // The 1280 x 720 frame is shrunk with resized to 320 x 180 before comparing.
    const double same = meanDiff(frame(small, true), resized(frame(large, true), small.width(), small.height()));
    const double unscaled = meanDiff(frame(small, false), resized(frame(large, false), small.width(), small.height()));
    EXPECT_LT(same, 2.5);
    // Without adaptation the difference must be over twice as large, so the scenes do show whether
    // the settings matter.
    EXPECT_GT(unscaled, 2 * same) << "the fixture does not show the settings' size";
}

INSTANTIATE_TEST_SUITE_P(PixelSettings, ShowTransition,
                         ::testing::Values("RippleTransition", "SwirlTransition", "MagnifyTransition", "CircleTransition"),
                         [](const auto &info) { return std::string(info.param); });

// --- Filters are pure functions of their inputs ------------------------------------------

TEST(FilterPurity, SepiaAfterGaussianBlurShowsOnlyTheSepia)
{
    const QImage opened = testPicture();
    auto blur = createFilter("GaussianBlur");
    blur->setBitmap("Input", opened);
    const QImage blurred = blur->output();
    auto sepia = createFilter("Sepia");
    sepia->setBitmap("Input", opened);
    const QImage result = sepia->output();
    // Sepia of the opened picture, not of the blurred one: the blur run earlier on the same source
    // left nothing behind.
    EXPECT_TRUE(sameBytes(result, run("Sepia", opened)));
    EXPECT_FALSE(sameBytes(result, run("Sepia", blurred)));
    EXPECT_TRUE(sameBytes(sepia->output(), result)); // reading output again changes nothing
    EXPECT_TRUE(sameBytes(blur->output(), blurred));
}

TEST(FilterPurity, NeutralSettingsGiveTheBaseBack)
{
    const QImage base = testPicture();
    EXPECT_TRUE(sameBytes(run("HueAdjust", base, {}, {{"Hue", 0}}), base));
    // Contrast 1 with Brightness 0 is neutral; its offsets are 0.5 · (1 - 1) + 0 = 0, as in the
    // colour row cases.
    EXPECT_TRUE(sameBytes(run("Contrast", base, {}, {{"Brightness", 0}, {"Contrast", 1}}), base));
    EXPECT_TRUE(sameBytes(run("Sepia", base, {}, {{"Amount", 0}}), base));
    EXPECT_TRUE(sameBytes(run("Sharpen", base, {}, {{"Amount", 0}}), base));
    EXPECT_TRUE(sameBytes(run("GaussianBlur", base, {}, {{"BlurAmount", 0}}), base));
    // A non-zero hue must change the picture, so the neutral checks above cannot pass by doing
    // nothing.
    EXPECT_FALSE(sameBytes(run("HueAdjust", base, {}, {{"Hue", 0.3}}), base));
}

TEST(FilterPurity, FullHueTurnComesBackAndInvertTwiceIsIdentity)
{
    const QImage base = testPicture();
    // A full turn either way, Hue 1 or -1, gives the same picture within 1.
    EXPECT_LE(maxDiff(run("HueAdjust", base, {}, {{"Hue", 1}}), run("HueAdjust", base, {}, {{"Hue", -1}})), 1);
    const QImage shifted = run("HueAdjust", base, {}, {{"Hue", 0.1}});
    EXPECT_LE(maxDiff(run("HueAdjust", shifted, {}, {{"Hue", -0.1}}), base), 40); // saturated colours clip
    EXPECT_GT(maxDiff(shifted, base), 8);
    EXPECT_LE(maxDiff(run("Invert", run("Invert", base)), base), 1);
    const QImage mono = run("Monochrome", base);
    // Columns 0, 7, ... 63 of row 10 must be grey, with equal red, green and blue.
    for (int x = 0; x < 64; x += 7) {
        const QRgb p = mono.pixel(x, 10);
        EXPECT_EQ(qRed(p), qGreen(p));
        EXPECT_EQ(qGreen(p), qBlue(p));
    }
}

// --- Blur ----------------------------------------------------------------------------

struct BlurCase {
    const char *filter;
    double amount;
};

class ConstantPictureBlur : public ::testing::TestWithParam<BlurCase> {};

TEST_P(ConstantPictureBlur, StaysConstantUpToTheEdges)
{
    QImage flat(70, 610, QImage::Format_ARGB32_Premultiplied);
    // A blur of a flat picture must return it byte for byte, including the rows and columns next
    // to the edges.
    flat.fill(qRgba(201, 37, 90, 255));
    const QImage out = run(GetParam().filter, flat, {}, {{"BlurAmount", GetParam().amount}});
    EXPECT_TRUE(sameBytes(out, flat));
}

INSTANTIATE_TEST_SUITE_P(All, ConstantPictureBlur,
                         ::testing::Values(BlurCase{"BoxBlur", 0.01}, BlurCase{"BoxBlur", 1}, BlurCase{"BoxBlur", 10},
                                           BlurCase{"GaussianBlur", 0.4}, BlurCase{"GaussianBlur", 2},
                                           BlurCase{"GaussianBlur", 20}, BlurCase{"GaussianBlur", 50},
                                           BlurCase{"DirectionalBlur", 30}, BlurCase{"RadialBlur", 0.8}),
                         [](const auto &info) {
                             // Names multiply the amount by 100, e.g. BoxBlur_1 for 0.01 and
                             // GaussianBlur_40 for 0.4, so every case gets a distinct name.
                             return std::string(info.param.filter) + "_" + std::to_string(int(info.param.amount * 100));
                         });

class BlurBands : public ::testing::TestWithParam<BlurCase> {};

// Tall and wide enough that the vertical pass splits into a different number
// of row bands and column strips for each thread count.
TEST_P(BlurBands, SplitDoesNotChangeTheBytes)
{
    ThreadCountGuard guard;
    // 2100 x 1600 pixels.
    const QImage in = testPicture(2100, 1600);
    setThreadCount(1);
    const QImage one = run(GetParam().filter, in, {}, {{"BlurAmount", GetParam().amount}});
    for (int threads : {2, 3}) {
        setThreadCount(threads);
        EXPECT_TRUE(sameBytes(run(GetParam().filter, in, {}, {{"BlurAmount", GetParam().amount}}), one)) << threads;
    }
}

INSTANTIATE_TEST_SUITE_P(All, BlurBands,
                         ::testing::Values(BlurCase{"BoxBlur", 3}, BlurCase{"GaussianBlur", 2},
                                           BlurCase{"GaussianBlur", 30}),
                         [](const auto &info) {
                             // Whole amounts here: BoxBlur_3, GaussianBlur_2 and GaussianBlur_30.
                             return std::string(info.param.filter) + "_" + std::to_string(int(info.param.amount));
                         });

// RadialBlur as a plain per-pixel mean of up to 64 bilinear samples along the
// way to the centre: the engine builds the same mean in passes, and its look
// must stay that of this direct form.
QImage radialBlurByHand(const QImage &in0, QPointF c, double amount)
{
    const QImage in = premul(in0);
    const detail::Sampler s(in);
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            // Offset of the pixel's centre from the blur centre.
            const double px = x + 0.5 - c.x(), py = y + 0.5 - c.y();
            // One tap per unit of distance times amount, plus one, kept within 1 to 64: distance
            // 100 with amount 0.3 gives 31 taps.
            const int taps = std::clamp(int(std::hypot(px, py) * amount) + 1, 1, 64);
            double sum[4] = {0, 0, 0, 0};
            for (int t = 0; t < taps; ++t) {
                // k falls from 1 at the pixel itself to 1 - amount at the last tap: 31 taps with
                // amount 0.3 step by 0.01, from 1 down to 0.7.
                const double k = 1.0 - (taps > 1 ? amount / (taps - 1) : 0.0) * t;
                const detail::u32 p = s.clamped(float(c.x() + px * k), float(c.y() + py * k));
                for (int ch = 0; ch < 4; ++ch)
                    sum[ch] += (p >> (8 * ch)) & 0xff;
            }
            detail::u32 v = 0;
            // Each channel's mean is rounded to the nearest integer.
            for (int ch = 0; ch < 4; ++ch)
                v |= detail::u32(std::lround(sum[ch] / taps)) << (8 * ch);
            out.setPixel(x, y, v);
        }
    return out;
}

TEST(Blur, RadialBlurLooksLikeTheDirectMeanAlongEachStreak)
{
    const QImage in = testPicture(160, 120);
    struct Case {
        QPointF centre;
        double amount;
    };
    // Two of the centres lie outside the 160 x 120 picture.
    for (const Case &c : {Case{{80, 60}, 0.1}, Case{{20, 30}, 0.3}, Case{{150, 110}, 0.6}, Case{{260, 300}, 0.2}, Case{{40, 400}, 0.9}}) {
        auto f = createFilter("RadialBlur");
        f->setBitmap("Input", in);
        f->setPoint("Center", c.centre);
        f->setFloat("BlurAmount", c.amount);
        const QImage out = f->output(), expected = radialBlurByHand(in, c.centre, c.amount);
        EXPECT_LT(meanDiff(out, expected), 1.5) << c.amount;
        EXPECT_LE(maxDiff(out, expected), 40) << c.amount; // sharp edges of the test picture, sampled apart
        EXPECT_GT(meanDiff(out, premul(in)), 2.0) << c.amount; // and it does blur
    }
    // No strength: the picture as it is.
    EXPECT_TRUE(sameBytes(run("RadialBlur", in, {}, {{"BlurAmount", 0}}), in));
}

TEST(Blur, BoxSpreadsAPointOverItsSquare)
{
    QImage dot(40, 40, QImage::Format_ARGB32_Premultiplied);
    dot.fill(0xff000000u);
    dot.setPixel(20, 20, 0xffffffffu);
    const QImage out = run("BoxBlur", dot, {}, {{"BlurAmount", 1}}); // 5 x 5
    for (int y = 14; y < 27; ++y)
        for (int x = 14; x < 27; ++x) {
            const bool inside = std::abs(x - 20) <= 2 && std::abs(y - 20) <= 2;
            // 255 / 25 is 10.2, so each of the 25 pixels holds about 10; everything outside the 5
            // x 5 square stays 0.
            EXPECT_NEAR(qRed(out.pixel(x, y)), inside ? 255 / 25 : 0, 1) << x << "," << y;
        }
}

TEST(Blur, GaussianSpreadHasTheRequestedDeviation)
{
    for (double sigma : {2.0, 6.0, 20.0}) {
        // A white band 11 pixels wide keeps the blurred values well above rounding.
        QImage band(301, 40, QImage::Format_ARGB32_Premultiplied);
        band.fill(0xff000000u);
        for (int y = 0; y < 40; ++y)
            for (int x = 145; x <= 155; ++x)
                band.setPixel(x, y, 0xffffffffu);
        const QImage out = run("GaussianBlur", band, {}, {{"BlurAmount", sigma}});
        double sum = 0, var = 0;
        for (int x = 0; x < 301; ++x) {
            const double v = qRed(out.pixel(x, 20));
            sum += v;
            var += v * (x - 150) * (x - 150);
        }
        // The band alone has the variance of 11 equal columns from -5 to 5: 2 · (1 + 4 + 9 + 16 +
        // 25) / 11 = 10; variances add under blurring, so 10 is subtracted before the square root.
        const double measured = std::sqrt(var / sum - 10.0); // less the band's own spread
        EXPECT_NEAR(measured, sigma, sigma * 0.15) << sigma;
    }
}

// --- Distortions do what their names say ---------------------------------------------------

TEST(Distortion, MagnifyEnlargesAboutTheCentre)
{
    const QImage in = testPicture(300, 300);
    auto f = createFilter("Magnify");
    f->setBitmap("Input", in);
    f->setPoint("Center", QPointF(150, 150));
    f->setFloat("Magnification", 2);
    const QImage out = f->output();
    // 40 pixels right of the centre shows what was 20 pixels right of it.
    EXPECT_LE(maxDiff(out.copy(190, 150, 1, 1), premul(in).copy(170, 150, 1, 1)), 2);
    EXPECT_TRUE(sameBytes(out.copy(0, 0, 20, 20), premul(in).copy(0, 0, 20, 20))); // outside the lens
}

TEST(Distortion, SwirlTurnsMoreNearTheCentre)
{
    const QImage in = testPicture(200, 200);
    auto f = createFilter("Swirl");
    f->setBitmap("Input", in);
    f->setPoint("Center", QPointF(100, 100));
    const QImage out = f->output();
    // The 20 x 20 square round the centre changes by more than 20 in some channel.
    EXPECT_GT(maxDiff(out.copy(90, 90, 20, 20), premul(in).copy(90, 90, 20, 20)), 20);
    EXPECT_LE(maxDiff(out.copy(0, 0, 3, 3), premul(in).copy(0, 0, 3, 3)), 2); // the far corner barely moves
}

TEST(Distortion, FastSineAndCosineMatchTheLibrary)
{
    // About 58,400 arguments, 0.0137 apart from -400 to 400, each within 2e-6 of the
    // double-precision result.
    for (float x = -400.f; x < 400.f; x += 0.0137f) {
        float s, c;
        detail::fastSinCos(x, s, c);
        ASSERT_NEAR(s, std::sin(double(x)), 2e-6) << x;
        ASSERT_NEAR(c, std::cos(double(x)), 2e-6) << x;
    }
    float s = 1, c = 1;
    // NaN gives sine 0 and cosine 1, which the row kernel test relies on when it compares NaN
    // inputs exactly.
    detail::fastSinCos(std::nanf(""), s, c);
    EXPECT_EQ(s, 0.f);
    EXPECT_EQ(c, 1.f);
}

TEST(Transition, SlidePushesTheInputOutInWholePixels)
{
    const QImage in = testPicture(), target = targetPicture();
    auto f = createFilter("SlideTransition");
    f->setBitmap("Input", in);
    f->setBitmap("Target", target);
    f->setFloat("Progress", 25);
    const QImage out = f->output(); // default: to the right, a quarter of the way = 16 pixels
    // Columns 0 to 47 of the input now lie at 16 to 63.
    EXPECT_TRUE(sameBytes(out.copy(16, 0, 48, 48), premul(in).copy(0, 0, 48, 48)));
    // The left 16 columns show the target's last 16 columns, 48 to 63, as it pushes in from the
    // left.
    EXPECT_TRUE(sameBytes(out.copy(0, 0, 16, 48), premul(target).copy(48, 0, 16, 48)));
}

TEST(Transition, SwipeFlapKeepsTheOpacityOfAHalfTransparentPage)
{
    QImage page(300, 300, QImage::Format_ARGB32_Premultiplied);
    // Premultiplied: alpha 0x80 with 0x40 in each colour channel.
    page.fill(0x80404040u); // half transparent grey
    auto f = createFilter("SwipeTransition");
    f->setBitmap("Input", page);
    f->setBitmap("Target", targetPicture(300, 300));
    f->setFloat("Progress", 30);
    const QImage out = f->output();
    // (166, 166) lies under the turned-over flap (default corner 300,300
    // pulled towards 150,150): the half-transparent back over the
    // half-transparent page gives 128 + 128 * (1 - 128/255) = 192.
    EXPECT_NEAR(qAlpha(out.pixel(166, 166)), 192, 1);
    EXPECT_EQ(qAlpha(out.pixel(280, 280)), 255); // uncovered: the opaque target
    EXPECT_EQ(qAlpha(out.pixel(20, 20)), 128);   // the page where it still lies
}

// --- Geometry ----------------------------------------------------------------------------

TEST(Geometry, QuarterTurnsSwapTheSidesExactly)
{
    const QImage in = testPicture(400, 300);
    // 400 x 300 turns into 300 x 400.
    const QImage r90 = rotated(in, 90);
    EXPECT_EQ(r90.size(), QSize(300, 400));
    EXPECT_EQ(r90.pixel(299, 0), premul(in).pixel(0, 0)); // the top left corner goes to the top right
    // Quarter and half turns are exact: a turn and its opposite give the input bytes back, and 0
    // and 360 leave it as it is.
    EXPECT_TRUE(sameBytes(rotated(r90, 270), in));
    EXPECT_TRUE(sameBytes(rotated(rotated(in, 180), -180), in));
    EXPECT_TRUE(sameBytes(rotated(in, 0), in));
    EXPECT_TRUE(sameBytes(rotated(in, 360), in));
}

TEST(Geometry, AnyAngleGrowsToTheBoundingBoxWithTransparentCorners)
{
    QImage in(400, 300, QImage::Format_ARGB32_Premultiplied);
    in.fill(0xff2050a0u);
    const QImage r = rotated(in, 45);
    const double c = std::cos(M_PI / 4);
    // 700 · cos 45° ≈ 494.97, so the box is 494 pixels each way; 1e-6 keeps a result that should
    // be whole from losing a pixel to rounding.
    EXPECT_EQ(r.width(), int(std::floor(400 * c + 300 * c + 1e-6)));
    EXPECT_EQ(r.height(), int(std::floor(400 * c + 300 * c + 1e-6)));
    EXPECT_EQ(qAlpha(r.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(r.pixel(r.width() - 1, r.height() - 1)), 0);
    // The centre, away from the corners, keeps the opaque fill colour.
    EXPECT_EQ(r.pixel(r.width() / 2, r.height() / 2), 0xff2050a0u);
    // Rotating a null picture gives a null picture.
    EXPECT_TRUE(rotated(QImage(), 30).isNull());
}

TEST(Geometry, AHugeBoundingBoxGivesAnEmptyPictureNotACrash)
{
    QImage strip(1, 40000, QImage::Format_ARGB32_Premultiplied);
    strip.fill(0xffffffffu);
    EXPECT_TRUE(rotated(strip, 45).isNull()); // 28284 x 28284 pixels: more than the engine allocates
    // A quarter turn of the same strip is exact and holds only 40000 pixels.
    EXPECT_EQ(rotated(strip, 90).size(), QSize(40000, 1));
    EXPECT_TRUE(resized(strip, 50000, 50000).isNull()); // 10 GB: refused, not attempted
}

TEST(Geometry, FlipAndResize)
{
    const QImage in = testPicture(40, 30);
    const QImage h = flipped(in, true), v = flipped(in, false);
    // flipped(in, true) mirrors left to right, column 0 showing column 39; false mirrors top to
    // bottom.
    EXPECT_EQ(h.pixel(0, 5), in.pixel(39, 5));
    EXPECT_EQ(v.pixel(5, 0), in.pixel(5, 29));
    EXPECT_TRUE(sameBytes(flipped(flipped(in, true), true), in));
    EXPECT_EQ(resized(in, 200, 150).size(), QSize(200, 150));
    EXPECT_EQ(resized(in, 7, 90).size(), QSize(7, 90));
    // A zero or negative side gives a null picture; the same size gives the bytes back.
    EXPECT_TRUE(resized(in, 0, 10).isNull());
    EXPECT_TRUE(resized(in, 10, -3).isNull());
    EXPECT_TRUE(sameBytes(resized(in, 40, 30), in));
}

// --- Bad names and values ----------------------------------------------------------------

TEST(FilterObject, UnknownNamesAndWrongTypesAreIgnored)
{
    EXPECT_EQ(createFilter("NoSuchFilter"), nullptr);
    EXPECT_EQ(createFilter(""), nullptr);
    // An unknown name gives false, also with a null record pointer.
    EXPECT_FALSE(filterRec("NoSuchFilter", nullptr));
    EXPECT_TRUE(categoryOf("NoSuchFilter").isEmpty());

    const QImage in = testPicture();
    auto f = createFilter("Sepia");
    f->setBitmap("Input", in);
    const QImage before = f->output();
    f->setFloat("NoSuchParameter", 1);
    // Setters of the wrong type for a parameter are ignored, so Amount keeps its default 0.5 and
    // the output stays the same.
    f->setPoint("Amount", QPointF(3, 3));  // wrong type
    f->setColor("Amount", 0xffffffffu);     // wrong type
    f->setBitmap("Amount", QImage());       // wrong type
    f->setFloat("Input", 0.2);              // wrong type
    EXPECT_DOUBLE_EQ(f->floatValue("Amount"), 0.5);
    // An unknown parameter reads back as 0.
    EXPECT_DOUBLE_EQ(f->floatValue("NoSuchParameter"), 0);
    EXPECT_TRUE(sameBytes(f->output(), before));
}

TEST(FilterObject, FloatsStayInRangeAndNaNIsIgnored)
{
    auto f = createFilter("Contrast");
    // Brightness is clamped into -1 to 1: 7 gives 1 and -7 gives -1.
    f->setFloat("Brightness", 7);
    EXPECT_DOUBLE_EQ(f->floatValue("Brightness"), 1);
    f->setFloat("Brightness", -7);
    EXPECT_DOUBLE_EQ(f->floatValue("Brightness"), -1);
    // NaN leaves the previous value, -1, in place.
    f->setFloat("Brightness", std::nan(""));
    EXPECT_DOUBLE_EQ(f->floatValue("Brightness"), -1);
    // rec() shows the current value, while the default stays 0.
    EXPECT_DOUBLE_EQ(f->rec().Values[0].Value.Float, -1);
    EXPECT_DOUBLE_EQ(f->rec().Values[0].Default.Float, 0);
}

TEST(FilterObject, PointsAndColoursAreReadBack)
{
    auto f = createFilter("Swirl");
    f->setPoint("Center", QPointF(12.5, 30));
    EXPECT_EQ(f->pointValue("Center"), QPointF(12.5, 30));
    auto g = createFilter("GlowFilter");
    // A colour with alpha 0x80 is read back unchanged.
    g->setColor("Color", 0x80ff0000u);
    EXPECT_EQ(g->colorValue("Color"), 0x80ff0000u);
    const QImage in = testPicture();
    g->setBitmap("Input", in);
    // ValuesAsBitmap("output") gives the same picture as output().
    EXPECT_TRUE(sameBytes(g->ValuesAsBitmap("output"), g->output()));
}

TEST(FilterObject, NonPremultipliedAndOpaqueFormatsAreAccepted)
{
    const QImage base = testPicture();
    const QImage straight = base.convertToFormat(QImage::Format_ARGB32);
    const QImage rgb = base.convertToFormat(QImage::Format_RGB32);
    // Straight alpha is premultiplied before Sepia, within 1 of the premultiplied run; RGB32 and
    // greyscale pictures keep their size.
    EXPECT_LE(maxDiff(run("Sepia", straight), run("Sepia", base)), 1);
    EXPECT_EQ(run("Sepia", rgb).size(), base.size());
    const QImage gray = base.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_EQ(run("GaussianBlur", gray).size(), base.size());
}

// --- orvane-tool filter apply --repeat ------------------------------------------------------

#if defined(ORVANE_TOOL_PATH)
struct ToolRun {
    // Stays -1 unless the process exits normally.
    int status = -1;
    QString out, err;
};

ToolRun runTool(const QStringList &args, const QString &language = QString())
{
    QProcess p;
    // ORVANE_LANGUAGE is set only when a language is given, forcing the tool's language as in the
    // resolution table; otherwise the environment is inherited.
    if (!language.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANE_LANGUAGE"), language);
        p.setProcessEnvironment(environment);
    }
    p.start(QStringLiteral(ORVANE_TOOL_PATH), args);
    // Waits up to 120 seconds.
    p.waitForFinished(120000);
    // A crash gives -1 instead of an exit code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(FilterTool, RepeatPrintsTheFilterTimesAsTheLastLineAndWritesThePicture)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png"), out = dir.filePath("out.png");
    ASSERT_TRUE(testPicture(90, 70).save(in));
    // Inverts three times with --repeat 3.
    const ToolRun r = runTool({"filter", "apply", "Invert", in, out, "--repeat", "3"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split('\n');
    // The last line of standard output gives median and maximum in milliseconds with one decimal,
    // e.g. "filter: median 1.4 ms, max 2.0 ms".
    EXPECT_TRUE(QRegularExpression(R"(^filter: median \d+\.\d ms, max \d+\.\d ms$)").match(lines.last()).hasMatch())
        << r.out.toStdString();
    // The written file matches an in-process Invert within 1 per channel.
    EXPECT_LE(maxDiff(QImage(out), run("Invert", QImage(in))), 1);

    // Without --repeat nothing is printed.
    const ToolRun once = runTool({"filter", "apply", "Invert", in, dir.filePath("once.png")});
    EXPECT_EQ(once.status, 0);
    EXPECT_TRUE(once.out.trimmed().isEmpty());
}

TEST(FilterTool, RepeatRefusesCountsThatAreNotAPositiveNumber)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png");
    ASSERT_TRUE(testPicture(20, 20).save(in));
    // Zero, a word, a missing value and a negative count: each exits with status 2, names --repeat
    // on standard error and writes no picture.
    for (const QStringList &bad : {QStringList{"--repeat", "0"}, QStringList{"--repeat", "x"}, QStringList{"--repeat"},
                                   QStringList{"--repeat", "-4"}}) {
        const QString out = dir.filePath("out.png");
        const ToolRun r = runTool(QStringList{"filter", "apply", "Invert", in, out} + bad);
        EXPECT_EQ(r.status, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("--repeat")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

// The tool speaks the user's language: its messages and usage lines go
// through the translations (the pseudo-language brackets every translated
// text), and its measurement line stays as scripts read it.
TEST(FilterTool, SpeaksTheUsersLanguageButKeepsTheTimesLine)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png");
    ASSERT_TRUE(testPicture(20, 20).save(in));
    const ToolRun refused = runTool({"filter", "apply", "Invert", in, dir.filePath("out.png"), "--bogus"}, "pseudo");
    // An unknown option exits with status 2.
    EXPECT_EQ(refused.status, 2);
    // Qt may add a warning of its own (the runtime folder); the tool's lines are the last two.
    const QStringList all = refused.err.trimmed().split('\n');
    // The last two lines, or fewer if there are fewer; the ASSERT then asks for exactly two.
    const QStringList lines = all.mid(std::max<qsizetype>(0, all.size() - 2));
    ASSERT_EQ(lines.size(), 2) << refused.err.toStdString();
    for (const QString &line : lines) {
        EXPECT_TRUE(line.startsWith('[') && line.endsWith(']')) << line.toStdString();
        EXPECT_TRUE(line.contains(QChar(0x00B7))) << line.toStdString(); // the pseudo-language's padding
    }
    EXPECT_TRUE(lines[0].contains("--bogus")) << "the argument is kept as it is";
    const ToolRun english = runTool({"filter", "apply", "Invert", in, dir.filePath("out.png"), "--bogus"}, "en");
    // In English the message reads as written, either first on standard error or after a line of
    // its own.
    EXPECT_TRUE(english.err.contains("\nfilter apply: unknown option --bogus\n") ||
                english.err.startsWith("filter apply: unknown option --bogus\n"))
        << english.err.toStdString();

    // Under the pseudo-language the times line keeps the English format scripts match.
    const ToolRun timed = runTool({"filter", "apply", "Invert", in, dir.filePath("timed.png"), "--repeat", "2"}, "pseudo");
    ASSERT_EQ(timed.status, 0) << timed.err.toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^filter: median \d+\.\d ms, max \d+\.\d ms$)")
                    .match(timed.out.trimmed().split('\n').last())
                    .hasMatch())
        << timed.out.toStdString();
}
#endif

} // namespace
