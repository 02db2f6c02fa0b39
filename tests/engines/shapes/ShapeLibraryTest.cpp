// The shape library: the table of figures, the preview with its frames, and
// drawing onto the working picture, checked on pixels where coordinates are known.
#include "engines/shapes/ShapeLibrary.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <numbers>

using namespace orvane::shapes;

namespace {

// Four reference colours; kGreen is 0xFF008000, the fill colour PreviewSwitches expects when the
// panel does not set the fill, and kBlue, as the default panel, is the colour every frame is drawn
// in.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

// Premultiplied ARGB keeps opaque white as exactly kWhite.rgba(), so inkRect can compare pixels
// against that value without tolerance.
QImage whitePicture(int w = 400, int h = 400)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(kWhite);
    return img;
}

// Bounding rectangle of the pixels that differ from the background.
QRect inkRect(const QImage &img, QRgb background)
{
    // The minima start past the far edge and the maxima at -1, so the first differing pixel sets
    // all four; if none differs maxX stays -1 and a null rectangle comes back, which
    // NoShapeChosenDrawsNothing relies on.
    int minX = img.width(), minY = img.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != background) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // The two-point constructor includes both corners, so right() is the last inked column; a
    // single differing pixel at (3, 4) gives a 1x1 rectangle at (3, 4).
    return maxX < 0 ? QRect() : QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

::testing::AssertionResult colourAt(const QImage &img, int x, int y, const QColor &want)
{
    const QColor got = img.pixelColor(x, y);
    // The largest difference over all four channels decides, so a pixel is accepted only if every
    // channel is within 8 levels; a half-covered edge pixel blended with white differs by far more
    // and fails.
    const int d = std::max({std::abs(got.red() - want.red()), std::abs(got.green() - want.green()),
                            std::abs(got.blue() - want.blue()), std::abs(got.alpha() - want.alpha())});
    if (d <= 8) // antialiased edges of a fully covered pixel may miss by a few levels
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.name(QColor::HexArgb).toStdString()
                                         << ", expected " << want.name(QColor::HexArgb).toStdString();
}

// Preview bitmaps start transparent, so any alpha above zero means something was painted there.
bool hasInk(const QImage &img, int x, int y)
{
    return qAlpha(img.pixel(x, y)) > 0;
}

// The editor's state after choosing a shape with the sub-tab at its defaults.
struct Editor {
    ShapeFields fields;
    ShapeControls controls;
    ShapePreview preview;
    QImage picture = whitePicture();
    CanvasStyle canvas;

    // Order matters: the canvas pen is set first, chooseShape then draws the preview and turns the
    // inner frame on, and fillChosen comes last so the fill becomes green while controls keep the
    // panel colour for frames.
    explicit Editor(int index, QColor panel = kBlue)
    {
        controls.index = index;
        controls.panelColor = panel;
        canvas.strokeColor = kRed;
        canvas.strokeWidth = 2;
        chooseShape(fields, controls, preview);
        // A separate ShapeControls with the Fill target carries kGreen, so only the fill colour
        // changes and controls.panelColor stays as the frame colour.
        fillChosen(fields, ShapeControls{index, {}, {}, ColorTarget::Fill, kGreen});
    }
    // ShapeDraw changes picture, fields and canvas in place, so a second draw sees what the first
    // one left behind.
    void draw(QPointF press) { ShapeDraw(fields, controls, picture, canvas, press); }
};

// frameControls is the expected answer of shapeFrameControlsEnabled for that index.
struct TableCase {
    int index;
    const char *name;
    ShapeKind kind;
    bool frameControls;
};

class ShapeTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ShapeTable, NameKindAndFrameControlsByIndex)
{
    const TableCase &c = GetParam();
    EXPECT_EQ(shapeName(c.index).toStdString(), c.name);
    EXPECT_EQ(shapeKind(c.index), c.kind);
    EXPECT_EQ(shapeFrameControlsEnabled(c.index), c.frameControls);
    // Out-of-range rows have empty names, and looking up an empty name is not part of the contract
    // checked here.
    if (c.kind != ShapeKind::None) {
        EXPECT_EQ(shapeIndex(QString::fromLatin1(c.name)), c.index);
    }
}

// Rows -1 and 68 lie outside the table: they give an empty name and ShapeKind::None, yet still
// report frame controls as enabled.
INSTANTIATE_TEST_SUITE_P(
    Indexes, ShapeTable,
    ::testing::Values(TableCase{0, "ARROW B", ShapeKind::Path, true},
                      TableCase{14, "ARROW4 L AND T AND R AND B", ShapeKind::Path, true},
                      TableCase{15, "CIRCLE", ShapeKind::Circle, false},
                      TableCase{16, "CIRCLE 180 B", ShapeKind::Arc, false},
                      TableCase{27, "CIRCLE 90 RT", ShapeKind::Arc, false},
                      TableCase{28, "CIRCLE LARGE", ShapeKind::Circle, false},
                      TableCase{30, "CIRCLE SMALL", ShapeKind::Circle, false},
                      TableCase{31, "CROSS LARGE", ShapeKind::Path, true},
                      TableCase{34, "DIAMOND", ShapeKind::Path, true},
                      TableCase{35, "ELLIPSE LARGE", ShapeKind::Ellipse, true},
                      TableCase{37, "ELLIPSE SMALL", ShapeKind::Ellipse, true},
                      TableCase{38, "HEXAGON", ShapeKind::Path, true},
                      TableCase{50, "STAR5", ShapeKind::Path, true},
                      TableCase{67, "TRIANGLE RIGHT RT", ShapeKind::Path, true},
                      TableCase{-1, "", ShapeKind::None, true},
                      TableCase{68, "", ShapeKind::None, true}));

TEST(ShapeTable, FortyNinePathTextsAllReadCleanlyInsideTheBox)
{
    ASSERT_EQ(shapeNames().size(), kShapeCount);
    int paths = 0;
    for (int i = 0; i < kShapeCount; ++i) {
        const QString text = shapePathText(i);
        // Path text exists exactly for the Path kind; circles, ellipses and arcs have none.
        EXPECT_EQ(!text.isEmpty(), shapeKind(i) == ShapeKind::Path) << i;
        if (text.isEmpty())
            continue;
        ++paths;
        ShapePath::ParseResult result;
        const ShapePath path = ShapePath::fromSvg(text, &result);
        EXPECT_TRUE(result.ok) << shapeName(i).toStdString() << ": " << result.error.toStdString();
        // Every path's control points must fit the 90 by 90 box, the same size as the preview
        // bitmap.
        EXPECT_TRUE(QRectF(0, 0, 90, 90).contains(path.controlPointRect())) << shapeName(i).toStdString();
    }
    EXPECT_EQ(paths, 49);
}

TEST(ShapeTable, ArcAnglesFollowTheirRowsAndColumns)
{
    // Indexes 16 to 27 are a 3 by 4 grid: the start angle changes with each index, the sweep every
    // four. For 27, 11 % 4 = 3 gives start 180 and 11 / 4 = 2 gives sweep 90; for 16 both give
    // start 0 and sweep 180, the lower half.
    const qreal starts[4] = {0, 90, 270, 180};
    const qreal sweeps[3] = {180, 270, 90};
    for (int i = 16; i <= 27; ++i) {
        EXPECT_EQ(shapeArcAngles(i).start, starts[(i - 16) % 4]) << i;
        EXPECT_EQ(shapeArcAngles(i).sweep, sweeps[(i - 16) / 4]) << i;
    }
}

TEST(ShapeDrawTest, ArrowBAtPressPointWithInnerFrameTwoLeftAndUp)
{
    Editor e(shapeIndex(QStringLiteral("ARROW B")));
    ASSERT_TRUE(e.fields.DRWINN_FLG);
    ASSERT_FALSE(e.fields.DRWOUT_FLG);
    // The arrow's own path is M20,50 ... L40,10; pressed at (100, 200) it becomes 120,250, and the
    // inner frame adds -2 to every number, giving the 118,248 expected below.
    e.draw(QPointF(100, 200));

    // The inner frame's path is what the path object holds afterwards.
    EXPECT_EQ(e.fields.WkPathData.toText(),
              QStringLiteral("M118,248 L118,248 L158,248 L138,278 L118,248 M138,248 L138,248 L138,208 "));
    // Shaft (140, 250)-(140, 210) in the pen colour, 2 pixels wide; the inner
    // frame's shaft 2 to the left in the panel colour; nothing to the right.
    EXPECT_TRUE(colourAt(e.picture, 139, 230, kRed));
    // The 2-pixel pen centred on x = 140 covers columns 139 and 140; the frame's shaft at 138
    // covers 137 and 138.
    EXPECT_TRUE(colourAt(e.picture, 140, 230, kRed));
    EXPECT_TRUE(colourAt(e.picture, 137, 230, kBlue));
    EXPECT_TRUE(colourAt(e.picture, 138, 230, kBlue));
    EXPECT_TRUE(colourAt(e.picture, 141, 230, kWhite));
    // Head: the top edge (120, 250)-(160, 250), the fill below it.
    EXPECT_TRUE(colourAt(e.picture, 150, 249, kRed));
    EXPECT_TRUE(colourAt(e.picture, 150, 247, kBlue));
    EXPECT_TRUE(colourAt(e.picture, 140, 265, kGreen));
    // The figure's tip is at y = 280, so 285 lies below everything drawn.
    EXPECT_TRUE(colourAt(e.picture, 140, 285, kWhite));
    // Nothing outside the figure's box and its frame.
    EXPECT_EQ(inkRect(e.picture, kWhite.rgba()), QRect(QPoint(116, 208), QPoint(161, 281)));
}

TEST(ShapeDrawTest, OuterFrameIsTheInnerFrameMovedByFour)
{
    Editor e(0);
    // The inner frame stays on, so the picture gets both frames, and the path is left holding the
    // outer one, 122,252, which is +2 against the figure.
    DrawShapeOuterFrame(e.fields, e.controls, e.preview); // "Outer" switches the outer frame on
    ASSERT_TRUE(e.fields.DRWOUT_FLG);
    e.draw(QPointF(100, 200));

    EXPECT_EQ(e.fields.WkPathData.toText(),
              QStringLiteral("M122,252 L122,252 L162,252 L142,282 L122,252 M142,252 L142,252 L142,212 "));
    // Columns 137 and 138 would be the inner frame and 141 and 142 the outer one at x = 142; the
    // figure's shaft sits between them.
    EXPECT_TRUE(colourAt(e.picture, 138, 230, kBlue));
    EXPECT_TRUE(colourAt(e.picture, 140, 230, kRed));
    EXPECT_TRUE(colourAt(e.picture, 141, 230, kBlue));
    EXPECT_TRUE(colourAt(e.picture, 142, 230, kBlue));
    EXPECT_TRUE(colourAt(e.picture, 143, 230, kWhite));
    EXPECT_EQ(e.fields.PATHINN_CLR, kBlue);
    EXPECT_EQ(e.fields.PATHOUT_CLR, kBlue);
}

TEST(ShapeDrawTest, MultiplyFrameScalesAboutThePictureOrigin)
{
    Editor e(shapeIndex(QStringLiteral("SQUARE")));
    // The square's own path spans 30 to 60; pressed at (100, 100) it lies at 130 to 160, and
    // multiplying those coordinates by 0.5 gives 65 to 80, so scaling is about (0, 0) and not
    // about the figure.
    e.controls.inner = {FrameMode::Multiply, QStringLiteral("0.5")};
    e.draw(QPointF(100, 100));
    // The square (130, 130)-(160, 160) framed at (65, 65)-(80, 80).
    EXPECT_EQ(e.fields.WkPathData.toText(), QStringLiteral("M65,65 L65,65 L80,65 L80,80 L65,80 L65,65 "));
    // The 2-pixel pen on the frame's top edge at y = 65 covers row 64.
    EXPECT_TRUE(colourAt(e.picture, 72, 64, kBlue));
    EXPECT_TRUE(colourAt(e.picture, 145, 129, kRed));
    EXPECT_TRUE(colourAt(e.picture, 145, 145, kGreen));
}

TEST(ShapeDrawTest, OutlineTakesTheColourTheCanvasLastReceived)
{
    Editor e(0);
    e.draw(QPointF(100, 200));
    // The frame is drawn last in the panel colour and that stroke colour is left on the canvas, so
    // the next figure's outline is blue.
    EXPECT_EQ(e.canvas.strokeColor, kBlue); // the frame's colour stays on the canvas
    e.draw(QPointF(250, 50));
    EXPECT_TRUE(colourAt(e.picture, 289, 80, kBlue)); // second figure's shaft (290, 100)-(290, 60)
}

TEST(ShapeDrawTest, PenWidthFromTheSlider)
{
    Editor e(0);
    // With the inner frame off, no frame is drawn, so the path text below shows the figure itself.
    e.fields.DRWINN_FLG = false;
    setShapePenWidth(e.fields, e.canvas, 5);
    EXPECT_EQ(e.fields.DRWSHPPEN_THK, 5.0f);
    e.draw(QPointF(100, 200));
    // Without frames the path holds the figure as drawn, moved by the press point.
    EXPECT_EQ(e.fields.WkPathData.toText(),
              QStringLiteral("M120,250 L120,250 L160,250 L140,280 L120,250 M140,250 L140,250 L140,210 "));
    int dark = 0;
    for (int x = 130; x < 150; ++x)
        dark += colourAt(e.picture, x, 230, kRed) ? 1 : 0;
    EXPECT_EQ(dark, 4); // 137.5..142.5: four full pixels, two partial ones
    // The two edge pixels, 137 and 142, are half covered, so they are neither red nor white.
    EXPECT_FALSE(colourAt(e.picture, 137, 230, kWhite));
    EXPECT_FALSE(colourAt(e.picture, 142, 230, kWhite));
}

TEST(ShapeDrawTest, CircleIsEightyOnThePictureAndSeventyInThePreview)
{
    // Circles get no frames, so passing kGreen as the panel does not change how the circle is
    // outlined.
    Editor e(shapeIndex(QStringLiteral("CIRCLE")), kGreen);
    // Preview columns 9 to 80 are 72 pixels: a 70-pixel circle plus the pen on both sides.
    EXPECT_EQ(inkRect(e.preview.bitmap, 0), QRect(QPoint(9, 9), QPoint(80, 80)));
    e.draw(QPointF(100, 100));
    // 99 to 180 is 82 pixels: the 80-pixel circle starting at the press point plus one pixel of
    // the 2-pixel pen on each side.
    EXPECT_EQ(inkRect(e.picture, kWhite.rgba()), QRect(QPoint(99, 99), QPoint(180, 180)));
    EXPECT_TRUE(colourAt(e.picture, 140, 140, kGreen));
    EXPECT_TRUE(colourAt(e.picture, 140, 99, kRed));
}

TEST(ShapeDrawTest, Circle180BIsTheLowerHalfAroundThePressPoint)
{
    Editor e(shapeIndex(QStringLiteral("CIRCLE 180 B")));
    e.draw(QPointF(300, 300));
    const QRect ink = inkRect(e.picture, kWhite.rgba());
    // 259 to 340 is a diameter of 80 plus the pen, centred on x = 300; the top is only bounded
    // because the half circle ends on the press point's row and the pen may reach a row or two
    // above it.
    EXPECT_EQ(ink.left(), 259);
    EXPECT_EQ(ink.right(), 340);
    EXPECT_GE(ink.top(), 298);
    EXPECT_EQ(ink.bottom(), 340);
    EXPECT_TRUE(colourAt(e.picture, 300, 340, kRed));
    EXPECT_TRUE(colourAt(e.picture, 300, 320, kGreen));
    EXPECT_TRUE(colourAt(e.picture, 300, 290, kWhite));
}

struct NoFrameCase {
    const char *name;
    bool framesDrawn;
};

class FramesByKind : public ::testing::TestWithParam<NoFrameCase> {};

TEST_P(FramesByKind, OnlyPathShapesGetFrames)
{
    const int index = shapeIndex(QString::fromLatin1(GetParam().name));
    Editor with(index), without(index);
    // Both flags are forced, so the only difference between the two pictures is whether frames
    // were drawn.
    with.fields.DRWINN_FLG = with.fields.DRWOUT_FLG = true;
    without.fields.DRWINN_FLG = without.fields.DRWOUT_FLG = false;
    with.draw(QPointF(100, 100));
    without.draw(QPointF(100, 100));
    // Circles, ellipses and arcs ignore the frame flags and give identical pictures; path shapes
    // do not.
    EXPECT_EQ(with.picture != without.picture, GetParam().framesDrawn);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FramesByKind,
                         ::testing::Values(NoFrameCase{"CIRCLE", false}, NoFrameCase{"CIRCLE SMALL", false},
                                           NoFrameCase{"CIRCLE 270 LT", false}, NoFrameCase{"CIRCLE 90 RB", false},
                                           NoFrameCase{"ELLIPSE MEDIUM", false}, NoFrameCase{"DIAMOND", true},
                                           NoFrameCase{"STAR4", true}, NoFrameCase{"ARROW T", true}));

TEST(ShapeDrawTest, NoShapeChosenDrawsNothing)
{
    Editor e(-1);
    e.draw(QPointF(50, 50));
    EXPECT_EQ(inkRect(e.picture, kWhite.rgba()), QRect());
}

TEST(ShapeDrawTest, PaletteAndGreyPicturesAreWidenedBeforeDrawing)
{
    Editor e(shapeIndex(QStringLiteral("SQUARE LARGE")));
    // An 8-bit palette picture cannot take these colours directly, so ShapeDraw must convert it
    // first, and green inside the square shows the conversion happened before painting.
    e.picture = whitePicture(200, 200).convertToFormat(QImage::Format_Indexed8);
    e.draw(QPointF(10, 10));
    EXPECT_NE(e.picture.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(colourAt(e.picture, 50, 50, kGreen));
}

// Where a figure of each kind should lie when pressed at (100, 100).
QRectF expectedBox(int index, QPointF press)
{
    // Path shapes use their control points moved by the press point; circles and ellipses use the
    // rectangle they are given on the picture.
    switch (shapeKind(index)) {
    case ShapeKind::Path:
        return ShapePath::fromSvg(shapePathText(index)).controlPointRect().translated(press);
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        return shapePictureRect(index).translated(press);
    case ShapeKind::Arc: {
        // Sample the arc: 0 degrees points right, angles grow clockwise on screen.
        const ArcAngles a = shapeArcAngles(index);
        QRectF box;
        for (int i = 0; i <= 360; ++i) {
            // For start 0 and sweep 180, t runs from 0 to pi, where sine is positive, so with y
            // growing downwards the samples trace the lower half.
            const double t = (a.start + a.sweep * i / 360.0) * std::numbers::pi / 180.0;
            const QPointF p = press + kArcRadius * QPointF(std::cos(t), std::sin(t));
            // Each sample is a tiny rectangle rather than a zero-size one, because a rectangle of
            // zero size is null and a union with it would drop the point.
            box = box.isNull() ? QRectF(p, QSizeF(0.001, 0.001)) : box.united(QRectF(p, QSizeF(0.001, 0.001)));
        }
        return box;
    }
    case ShapeKind::None:
        break;
    }
    return {};
}

class EveryShape : public ::testing::TestWithParam<int> {};

TEST_P(EveryShape, DrawsInsideItsExpectedBox)
{
    const int index = GetParam();
    ShapeFields fields;
    ShapeControls controls;
    controls.index = index;
    CanvasStyle canvas;
    canvas.strokeColor = kRed;
    QImage picture(300, 300, QImage::Format_ARGB32_Premultiplied);
    // A transparent background lets inkRect use 0 as the background and count every painted pixel,
    // whatever its colour.
    picture.fill(Qt::transparent);
    const QPointF press(100, 100);
    ShapeDraw(fields, controls, picture, canvas, press);

    const QRect ink = inkRect(picture, 0);
    ASSERT_FALSE(ink.isNull()) << shapeName(index).toStdString();
    const QRectF box = expectedBox(index, press);
    // A 1-pixel pen reaches half a pixel beyond the geometry; mitred tips a little more.
    const QRectF outer = box.adjusted(-2, -2, 2, 2);
    // Adding one to the right and bottom turns the inclusive pixel rectangle into the area those
    // pixels cover.
    EXPECT_TRUE(outer.contains(QRectF(ink).adjusted(0, 0, 1, 1)))
        << shapeName(index).toStdString() << " ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
        << ink.height();
    // ... and spans that box.
    EXPECT_LE(ink.left(), box.left() + 1) << shapeName(index).toStdString();
    EXPECT_LE(ink.top(), box.top() + 1) << shapeName(index).toStdString();
    // The ink must reach within a pixel of each edge, so a figure drawn too small or shifted fails
    // as well as one drawn too large.
    EXPECT_GE(ink.right() + 1, box.right() - 1) << shapeName(index).toStdString();
    EXPECT_GE(ink.bottom() + 1, box.bottom() - 1) << shapeName(index).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllShapes, EveryShape, ::testing::Range(0, kShapeCount),
                         [](const auto &info) {
                             // Test names may not contain spaces, so "CIRCLE 180 B" becomes
                             // CIRCLE_180_B.
                             QString n = shapeName(info.param);
                             n.replace(u' ', u'_');
                             return n.toStdString();
                         });

TEST(ShapePreviewTest, IsNinetyByNinetyAndRepeatedInnerKeepsShifting)
{
    Editor e(0);
    ASSERT_EQ(e.preview.bitmap.size(), QSize(kPreviewSize, kPreviewSize));
    // Figure shaft at x = 40 and the inner frame's at 38; nothing at 36 or 34 yet.
    EXPECT_TRUE(hasInk(e.preview.bitmap, 39, 30));
    EXPECT_TRUE(hasInk(e.preview.bitmap, 37, 30));
    EXPECT_FALSE(hasInk(e.preview.bitmap, 35, 30));
    // Each call applies -2 again to the path the previous call left, so copies pile up further
    // left: 38, then 36, then 34.
    DrawShapeInnerFrame(e.fields, e.controls, e.preview);
    EXPECT_TRUE(hasInk(e.preview.bitmap, 35, 30));
    EXPECT_FALSE(hasInk(e.preview.bitmap, 33, 30));
    DrawShapeInnerFrame(e.fields, e.controls, e.preview);
    EXPECT_TRUE(hasInk(e.preview.bitmap, 33, 30));
    // Three inner frames in all (one from chooseShape and two here) move the arrow's 20,50 by -6
    // to 14,44; the preview draws the figure with no offset.
    EXPECT_EQ(e.fields.WkPathData.toText(),
              QStringLiteral("M14,44 L14,44 L54,44 L34,74 L14,44 M34,44 L34,44 L34,4 "));

    // The picture is not affected: ShapeDraw starts from the shape's own path.
    e.draw(QPointF(100, 200));
    // 118,248 is 20,50 moved by the press point and one inner frame, so the extra preview frames
    // left nothing behind.
    EXPECT_EQ(e.fields.WkPathData.toText(),
              QStringLiteral("M118,248 L118,248 L158,248 L138,278 L118,248 M138,248 L138,248 L138,208 "));
}

TEST(ShapePreviewTest, AnotherShapeClearsTheSameShapeDrawsOver)
{
    Editor e(0);
    DrawShapeInnerFrame(e.fields, e.controls, e.preview); // a copy at x = 36
    // Choosing the same index again keeps the bitmap, so the earlier copy at 36 is still there.
    chooseShape(e.fields, e.controls, e.preview);         // same shape: drawn over
    EXPECT_TRUE(hasInk(e.preview.bitmap, 35, 30));

    e.controls.index = shapeIndex(QStringLiteral("RECTANGLE"));
    chooseShape(e.fields, e.controls, e.preview);
    // (35, 12) lies on the copy's shaft, which runs from y = 10 to 50; a different shape clears
    // the bitmap before drawing.
    EXPECT_FALSE(hasInk(e.preview.bitmap, 35, 12)); // the arrow's shaft is gone
    EXPECT_TRUE(hasInk(e.preview.bitmap, 45, 20));  // the rectangle's top edge
}

struct SwitchCase {
    ColorTarget target;
    bool fill, inner, outer;
};

class PreviewSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(PreviewSwitches, AnotherShapeTakesTheSwitchesFromTheColourGroup)
{
    const SwitchCase &c = GetParam();
    ShapeFields fields;
    // The fill flag starts as the opposite of what is expected, so the assertion below shows
    // DrawShapePreview set it rather than left it alone.
    fields.DRWFIL_FLG = !c.fill;
    ShapeControls controls;
    controls.index = shapeIndex(QStringLiteral("RECTANGLE"));
    controls.colorTarget = c.target;
    controls.panelColor = kBlue;
    ShapePreview preview;
    DrawShapePreview(fields, controls, preview);
    EXPECT_EQ(fields.DRWFIL_FLG, c.fill);
    // Exactly one of the three switches is on, the one matching the checked colour button.
    EXPECT_EQ(fields.DRWINN_FLG, c.inner);
    EXPECT_EQ(fields.DRWOUT_FLG, c.outer);
    EXPECT_EQ(fields.HLDLIST8_INDEX, controls.index);
    EXPECT_TRUE(fields.IMAGENOBITMAP_FLG);
    // The fill colour follows the panel only while filling; the preview is
    // filled only when "Fill" is the checked button.
    EXPECT_EQ(fields.PATHFILL_CLR, c.fill ? kBlue : QColor::fromRgba(0xFF008000));
    EXPECT_EQ(hasInk(preview.bitmap, 45, 40), c.fill);

    chooseShape(fields, controls, preview);
    EXPECT_TRUE(fields.DRWINN_FLG); // choosing a shape always turns the inner frame on
}

INSTANTIATE_TEST_SUITE_P(Targets, PreviewSwitches,
                         ::testing::Values(SwitchCase{ColorTarget::Fill, true, false, false},
                                           SwitchCase{ColorTarget::Inner, false, true, false},
                                           SwitchCase{ColorTarget::Outer, false, false, true}));

TEST(ShapePreviewTest, FrameBeforeAnyShapeGivesAPreviewBitmapOfPreviewSize)
{
    ShapeFields fields;
    ShapeControls controls;
    ShapePreview preview;
    // With no shape chosen yet, the outer frame still creates a preview bitmap of preview size and
    // sets its flag.
    DrawShapeOuterFrame(fields, controls, preview);
    EXPECT_EQ(preview.bitmap.size(), QSize(kPreviewSize, kPreviewSize));
    EXPECT_TRUE(fields.DRWOUT_FLG);
    controls.index = shapeIndex(QStringLiteral("CIRCLE LARGE"));
    chooseShape(fields, controls, preview);
    // 4 to 85 is 82 pixels, the large circle's size plus its pen, drawn over the bitmap left by
    // the outer frame.
    EXPECT_EQ(inkRect(preview.bitmap, 0), QRect(QPoint(4, 4), QPoint(85, 85)));
}

TEST(ShapePreviewTest, OutOfRangeChoiceIsIgnored)
{
    ShapeFields fields;
    ShapeControls controls;
    // kShapeCount is one past the last valid index.
    controls.index = kShapeCount;
    ShapePreview preview;
    EXPECT_FALSE(chooseShape(fields, controls, preview));
    EXPECT_TRUE(preview.bitmap.isNull());
    // HLDLIST8_INDEX keeps its starting value of -1, so a rejected choice records nothing.
    EXPECT_EQ(fields.HLDLIST8_INDEX, -1);
}

} // namespace
