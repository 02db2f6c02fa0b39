/*
 * Holds the shape tables and draws the shapes. Each list index goes through shapeKind to a path
 * text, a rectangle pair or a pair of arc angles, and the drawing functions turn that into a
 * QPainterPath that they stroke and fill on the preview or the working picture. All state lives in
 * the caller's ShapeFields, ShapePreview and CanvasStyle. SetShapePath reloads WkPathData,
 * ShapeDraw then translates it to the press point, and the frame functions rewrite that same path
 * in place, so a frame always works on whatever the last load, translation or frame left there.
 */
#include "engines/shapes/ShapeLibrary.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <array>

namespace orvane::shapes {

namespace {

// One path shape's list index and its SVG path text; shapePathText searches these linearly, so an
// index absent here gets an empty text.
struct PathEntry {
    int index;
    const char *text;
};

// Path texts in the 90 by 90 box, as the list's path shapes define them.
constexpr PathEntry kPathTexts[] = {
    {0, "m 20, 50, L20, 50, 60, 50, 40, 80, 20, 50, M40, 50, L40, 50, 40, 10"},
    {1, "m 10, 30, L10, 30, 40, 10, 40, 50, 10, 30, M40, 30, L40, 30, 80, 30"},
    {2, "m 80, 30, L80, 30, 50, 10, 50, 50, 80, 30, M50, 30, L50, 30, 10, 30"},
    {3, "m 40, 10, L40, 10, 60, 40, 20, 40, 40, 10, M40, 40, L40, 40, 40, 80"},
    {4, "m 50, 60, L50, 60, 70, 60, 60, 75, 50, 60, M60, 60, L60,60,60,10, M40, 50, L40, 50, 40, 10,M 10, 30, L10, 30, 40, 10, 40, 50, 10, 30,M 40, 30, L40, 30, 80, 30"},
    {5, "m 10, 30, L10, 30, 30, 20, 30, 40, 10, 30, M30, 30, L30, 30, 60, 30, M80,30,L80,30,60,20,60,40,80,30"},
    {6, "m 60, 10, L60, 10, 70, 30, 50, 30, 60, 10, M60, 30, L60, 30, 60, 70, M40, 50, L40, 50, 40, 30, M10, 50, L10, 50, 40, 30, 40, 70, 10, 50, M40, 50, L40, 50, 80, 50"},
    {7, "m 80, 30, L80, 30, 50, 10, 50, 50, 80, 30, M50, 30, L50, 30, 10, 30, M20, 60, L20, 60, 40, 60, 30, 75, 20, 60, M30,60, L30,60,30,10"},
    {8, "m 80, 50, L80, 50, 50, 30, 50, 70, 80, 50, M50, 50, L50, 50, 10, 50, M20, 10, L20, 10, 30, 30, 10, 30, 20, 10, M20, 30, L20, 30, 20, 70"},
    {9, "m 40, 10, L40, 10, 60, 30, 20, 30, 40, 10, M40, 30, L40, 30, 40, 55, M40,75, L40, 75, 60, 55, 20, 55, 40, 75"},
    {10, "m 40, 60, L40, 60, 60, 60, 50, 75, 40, 60, M50,60, L50,60,50,10, M40, 50, L40, 50, 40, 10,M 10, 30, L10, 30, 40, 10, 40, 50, 10, 30, M40, 30, L40, 30, 60, 30, M80,30,L80,30,60,20,60,40,80,30"},
    {11, "m 10, 30, L10, 30, 40, 10, 40, 50, 10, 30, M40, 30, L40, 30, 80, 30, M60, 10, L60, 10, 80, 30, 40, 30, 60, 10, M60, 30, L60, 30, 60, 60, M60,75, L60, 75, 80, 55, 40, 55, 60, 75"},
    {12, "m 50, 10, L50, 10, 60, 30, 40, 30, 50, 10, M50, 30, L50, 30, 50, 70, M 10, 60, L10, 60, 40, 40, 40, 80, 10, 60, M40, 60, L40, 60, 60, 60, M80,60, L80,60,60,50,60,70,80,60"},
    {13, "m 30, 10, L30, 10, 50, 30, 10, 30, 30, 10, M30, 40, L30, 30, 30, 55, M30,75, L30, 75, 50, 55, 10, 55, 30, 75, M 80, 40, L80, 40, 50, 20, 50, 60, 80, 40, M50, 40, L50, 40, 10, 40"},
    {14, "m 10, 40, L10, 40, 30, 30, 30, 50, 10, 40, M30, 40, L30, 40, 60, 40, M80, 40, L80, 40, 60, 30, 60, 50, 80, 40, M35, 60, L35, 60, 55, 60, 45, 75, 35, 60, M45, 60, L45,60,45,20,M 45,0, L45, 0, 55, 20, 35, 20, 45, 0"},
    {31, "m 40, 10, L40, 10, 60, 10, 60, 30, 80, 30, 80, 50, 60, 50, 60, 70, 40, 70, 40, 50,20,50,20,30,40,30,40,10"},
    {32, "m 40, 20, L40, 20, 50, 20, 50, 40, 70, 40, 70, 50, 50, 50, 50, 70, 40, 70, 40, 50,20,50,20,40,40,40,40,20"},
    {33, "m 40, 25, L40, 25, 45, 25, 45, 45, 65, 45, 65, 50, 45, 50, 45, 70, 40, 70, 40, 50,20,50,20,45,40,45,40,25"},
    {34, "m 40, 15, L40, 15, 60, 40, 40, 60, 20, 40, 40, 15"},
    {38, "m 30, 20, L30, 20, 50, 20, 70, 40, 50, 60, 30, 60, 10, 40, 30,20"},
    {39, "m 30, 20, L30, 20, 50, 20, 60, 30, 60, 50, 50, 60, 30, 60, 20,50,20,30, 30,20"},
    {40, "m 20, 20, L20, 20, 60, 40, 60, 70, 20, 50, 20, 20"},
    {41, "m 10, 20, L10, 20, 50, 20, 70, 40, 30, 40, 10, 20"},
    {42, "m 30, 20, L30, 20, 70, 20, 50, 40, 10, 40, 30, 20"},
    {43, "m 20, 40, L20, 40, 60, 20, 60, 50, 20, 70, 20, 40"},
    {44, "m 40, 20, L40, 20, 60, 40, 50, 60, 30, 60, 20,40, 40, 20"},
    {45, "m 20, 20, L20, 20, 70, 20, 70, 60, 20, 60, 20, 20"},
    {46, "m 10, 20, L10, 20, 80, 20, 80, 70, 10, 70, 10, 20"},
    {47, "m 30, 30, L30, 30, 60, 30, 60, 60, 30, 60, 30, 30"},
    {48, "m 10, 10, L10, 10, 70, 10, 70, 70, 10, 70, 10, 10"},
    {49, "m 40, 10, L40, 10, 50, 40, 70, 45, 50, 50, 40, 80, 30, 50, 10, 45, 30, 40, 40 ,10"},
    {50, "m 30, 5, L30, 5, 37, 21, 53, 21, 39, 32, 45, 49, 31, 39, 16, 48, 20, 32, 7, 21,26, 20, 30, 5"},
    {51, "m 20, 20, L20, 20, 60, 20, 50, 40, 30, 40, 20, 20"},
    {52, "m 20, 30, L20, 30, 60, 20, 60, 60, 20, 50, 20, 30"},
    {53, "m 20, 10, L20, 10, 60, 20, 60, 40, 20, 60, 20, 10"},
    {54, "m 30, 20, L30, 20, 60, 20, 70, 40, 10, 40, 30, 20"},
    {55, "m 20, 20, L20, 20, 60, 20, 40, 60, 20, 20"},
    {56, "m 10, 50, L10, 50, 40, 20, 40, 70, 10, 50"},
    {57, "m 20, 60, L20, 60, 20, 20, 50, 40, 20, 60"},
    {58, "m 40, 20, L40, 20, 60, 60, 20, 60, 40, 20"},
    {59, "m 10, 10, L10, 10, 80, 10, 50, 80, 10, 10"},
    {60, "m 70, 70, L70, 70, 10, 40, 70, 10, 70, 70"},
    {61, "m 10, 70, L10, 70, 10, 10, 70, 40, 10, 70"},
    {62, "m 10, 70, L10, 70, 40, 10, 70, 70, 10, 70"},
    {63, "m 10, 80, L10, 80, 40, 10, 80, 80, 10, 80"},
    {64, "m 10, 70, L10, 70, 10, 10, 80, 70, 10, 70"},
    {65, "m 10, 10, L10, 10, 70, 10, 10, 70, 10, 10"},
    {66, "m 70, 70, L70, 70, 10, 70, 70, 10, 70, 70"},
    {67, "m 10, 10, L10, 10, 70, 10, 70, 70, 10, 10"},
};

// Edges of a circle or ellipse shape: the preview edges are in the 90 by 90 box, and the picture
// edges are offsets that ShapeDraw adds to the press point.
struct RectEntry {
    int index;
    qreal preview[4]; // left, top, right, bottom
    qreal picture[4];
};

// Holds exactly the indices that shapeKind calls Circle (15, 28-30) or Ellipse (35-37). Only entry
// 15 has a preview rectangle that differs from its picture rectangle.
constexpr RectEntry kRects[] = {
    {15, {10, 10, 80, 80}, {0, 0, 80, 80}},
    {28, {5, 5, 85, 85}, {5, 5, 85, 85}},
    {29, {20, 20, 70, 70}, {20, 20, 70, 70}},
    {30, {40, 40, 50, 50}, {40, 40, 50, 50}},
    {35, {5, 15, 75, 60}, {5, 15, 75, 60}},
    {36, {15, 25, 50, 50}, {15, 25, 50, 50}},
    {37, {40, 40, 60, 50}, {40, 40, 60, 50}},
};

// The first two values are one corner and the last two the opposite corner, so {10, 10, 80, 80}
// gives a 70 by 70 rectangle at (10, 10).
QRectF fromEdges(const qreal (&e)[4])
{
    return QRectF(QPointF(e[0], e[1]), QPointF(e[2], e[3]));
}

// Linear search; gives nullptr for any index not in kRects, which the callers turn into an empty
// QRectF.
const RectEntry *rectEntry(int index)
{
    for (const RectEntry &r : kRects) {
        if (r.index == index)
            return &r;
    }
    return nullptr;
}


// One opened canvas scene on a picture: antialiased drawing at opacity 1.
class Scene {
public:
    // The painter begins on the caller's own image, which makePaintable may first replace with a
    // widened copy. The painter ends when the Scene is destroyed.
    explicit Scene(QImage &image)
    {
        // A null image leaves the painter inactive, so stroke and fill then do nothing.
        if (image.isNull())
            return;
        makePaintable(image);
        m_painter.begin(&image);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    void stroke(const QPainterPath &path, const CanvasStyle &style)
    {
        // The negated comparison also skips a NaN width, not only zero or negative ones.
        if (!m_painter.isActive() || path.isEmpty() || !(style.strokeWidth > 0))
            return;
        // Flat caps and miter joins keep the corners of the straight path shapes sharp and the
        // open ends square.
        m_painter.strokePath(path, QPen(QBrush(style.strokeColor), style.strokeWidth, Qt::SolidLine,
                                        Qt::FlatCap, Qt::MiterJoin));
    }

    // Fills with the path's own fill rule, the odd-even rule for paths built by
    // ShapePath::toPainterPath.
    void fill(const QPainterPath &path, const QColor &color)
    {
        if (!m_painter.isActive() || path.isEmpty())
            return;
        m_painter.fillPath(path, QBrush(color));
    }

private:
    QPainter m_painter;
};

QPainterPath ellipsePath(const QRectF &rect)
{
    QPainterPath p;
    p.addEllipse(rect);
    return p;
}

// Our angles run clockwise on screen from 3 o'clock; QPainterPath's run
// counter-clockwise, hence the signs.
QPainterPath arcPath(QPointF centre, ArcAngles angles)
{
    // The square of side 2 × kArcRadius (80) around the centre, whose inscribed circle is the
    // arc's circle.
    const QRectF r(centre.x() - kArcRadius, centre.y() - kArcRadius, 2 * kArcRadius, 2 * kArcRadius);
    QPainterPath p;
    // arcMoveTo starts the subpath on the arc itself, so no line runs from (0, 0) to the arc's
    // start. Example: start 90, sweep 180 gives Qt angle -90 (6 o'clock) and sweep -180, which
    // runs clockwise through 9 o'clock to 12 o'clock.
    p.arcMoveTo(r, -angles.start);
    p.arcTo(r, -angles.start, -angles.sweep);
    return p;
}

// Replaces the bitmap with a transparent 90 by 90 picture and resets the preview's canvas to the
// defaults: black stroke of width 1 and white fill.
void newPreviewBitmap(ShapePreview &preview)
{
    preview.bitmap = QImage(kPreviewSize, kPreviewSize, QImage::Format_ARGB32_Premultiplied);
    preview.bitmap.fill(Qt::transparent);
    preview.canvas = CanvasStyle{};
}

enum class Frame { Inner, Outer };

// Rewrites WkPathData in place with the frame group's amount, so a later frame starts from this
// one's result.
void transformForFrame(Frame which, ShapeFields &fields, const ShapeControls &controls)
{
    const ShapeKind kind = shapeKind(controls.index);
    // Circle and arc shapes keep their path as it is. For them, and for ellipses, SetShapePath has
    // left the path empty, so their frames stroke nothing.
    if (kind == ShapeKind::Circle || kind == ShapeKind::Arc)
        return;
    const FrameControls &fc = which == Frame::Inner ? controls.inner : controls.outer;
    // Text that cannot be read gives the neutral amount (0 for "+", 1 for "x"), which leaves the
    // numbers as they are.
    const double amount = parseFrameAmount(fc.amountText, fc.mode);
    // Goes through text because TransformPathNumbers rewrites the numbers of toText's output.
    // Every coordinate comes back as an integer. Example: with "+" and -2, "M20,50 L60,50" becomes
    // "M18,48 L58,48".
    fields.WkPathData = ShapePath::fromSvg(TransformPathNumbers(fields.WkPathData.toText(), amount, fc.mode));
}

void strokeFrame(Frame which, ShapeFields &fields, const ShapeControls &controls, QImage &target,
                 CanvasStyle &canvas)
{
    // The frame's colour field and the canvas's stroke colour both take the panel colour and keep
    // it after the call, so later strokes on that canvas use it too.
    QColor &frameColor = which == Frame::Inner ? fields.PATHINN_CLR : fields.PATHOUT_CLR;
    frameColor = controls.panelColor;
    canvas.strokeColor = frameColor;
    // Strokes with the canvas's current stroke width.
    Scene scene(target);
    scene.stroke(fields.WkPathData.toPainterPath(), canvas);
}

// The preview variant also switches the frame on, so ShapeDraw later draws it on the picture.
void frameOnPreview(Frame which, ShapeFields &fields, const ShapeControls &controls, ShapePreview &preview)
{
    transformForFrame(which, fields, controls);
    // A frame drawn before any shape was previewed gets a preview bitmap of
    // the preview's own size.
    if (!fields.IMAGENOBITMAP_FLG)
        newPreviewBitmap(preview);
    // Draws over whatever the preview already shows. After DrawShapePreview the bitmap is kept,
    // because that call has set IMAGENOBITMAP_FLG.
    strokeFrame(which, fields, controls, preview.bitmap, preview.canvas);
    fields.IMAGENOBITMAP_FLG = true;
    (which == Frame::Inner ? fields.DRWINN_FLG : fields.DRWOUT_FLG) = true;
}

// The picture variant changes no switch. Only the colour field and the canvas's stroke colour
// change.
void frameOnPicture(Frame which, ShapeFields &fields, const ShapeControls &controls, QImage &picture,
                    CanvasStyle &canvas)
{
    transformForFrame(which, fields, controls);
    strokeFrame(which, fields, controls, picture, canvas);
}

} // namespace

// Formats QPainter cannot draw on are widened first.
void makePaintable(QImage &image)
{
    // Only these formats are converted. convertToFormat returns a converted copy, which replaces
    // the image.
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        break;
    default:
        break;
    }
}

// Built once on first use. Its alphabetical order defines the list indices, e.g. "CIRCLE" is 15
// and "CIRCLE 180 B" is 16, and its 68 entries must match kShapeCount.
const QStringList &shapeNames()
{
    static const QStringList names = {
        QStringLiteral("ARROW B"),
        QStringLiteral("ARROW L"),
        QStringLiteral("ARROW R"),
        QStringLiteral("ARROW T"),
        QStringLiteral("ARROW2 L AND B"),
        QStringLiteral("ARROW2 L AND R"),
        QStringLiteral("ARROW2 L AND T"),
        QStringLiteral("ARROW2 R AND B"),
        QStringLiteral("ARROW2 R AND T"),
        QStringLiteral("ARROW2 T AND B"),
        QStringLiteral("ARROW3 L AND B AND R"),
        QStringLiteral("ARROW3 L AND T AND B"),
        QStringLiteral("ARROW3 L AND T AND R"),
        QStringLiteral("ARROW3 T AND R AND B"),
        QStringLiteral("ARROW4 L AND T AND R AND B"),
        QStringLiteral("CIRCLE"),
        QStringLiteral("CIRCLE 180 B"),
        QStringLiteral("CIRCLE 180 L"),
        QStringLiteral("CIRCLE 180 R"),
        QStringLiteral("CIRCLE 180 T"),
        QStringLiteral("CIRCLE 270 LB"),
        QStringLiteral("CIRCLE 270 LT"),
        QStringLiteral("CIRCLE 270 RB"),
        QStringLiteral("CIRCLE 270 RT"),
        QStringLiteral("CIRCLE 90 LB"),
        QStringLiteral("CIRCLE 90 LT"),
        QStringLiteral("CIRCLE 90 RB"),
        QStringLiteral("CIRCLE 90 RT"),
        QStringLiteral("CIRCLE LARGE"),
        QStringLiteral("CIRCLE MEDIUM"),
        QStringLiteral("CIRCLE SMALL"),
        QStringLiteral("CROSS LARGE"),
        QStringLiteral("CROSS MEDIUM"),
        QStringLiteral("CROSS SMALL"),
        QStringLiteral("DIAMOND"),
        QStringLiteral("ELLIPSE LARGE"),
        QStringLiteral("ELLIPSE MEDIUM"),
        QStringLiteral("ELLIPSE SMALL"),
        QStringLiteral("HEXAGON"),
        QStringLiteral("OCTAGON"),
        QStringLiteral("PARALLELOGRAM B"),
        QStringLiteral("PARALLELOGRAM L"),
        QStringLiteral("PARALLELOGRAM R"),
        QStringLiteral("PARALLELOGRAM T"),
        QStringLiteral("PENTAGON"),
        QStringLiteral("RECTANGLE"),
        QStringLiteral("RECTANGLE LARGE"),
        QStringLiteral("SQUARE"),
        QStringLiteral("SQUARE LARGE"),
        QStringLiteral("STAR4"),
        QStringLiteral("STAR5"),
        QStringLiteral("TRAPEZOID B"),
        QStringLiteral("TRAPEZOID L"),
        QStringLiteral("TRAPEZOID R"),
        QStringLiteral("TRAPEZOID T"),
        QStringLiteral("TRIANGLE EQUILATERAL B"),
        QStringLiteral("TRIANGLE EQUILATERAL L"),
        QStringLiteral("TRIANGLE EQUILATERAL R"),
        QStringLiteral("TRIANGLE EQUILATERAL T"),
        QStringLiteral("TRIANGLE ISOSCELES B"),
        QStringLiteral("TRIANGLE ISOSCELES L"),
        QStringLiteral("TRIANGLE ISOSCELES R"),
        QStringLiteral("TRIANGLE ISOSCELES T"),
        QStringLiteral("TRIANGLE LARGE"),
        QStringLiteral("TRIANGLE RIGHT LB"),
        QStringLiteral("TRIANGLE RIGHT LT"),
        QStringLiteral("TRIANGLE RIGHT RB"),
        QStringLiteral("TRIANGLE RIGHT RT")
    };
    return names;
}

QString shapeName(int index)
{
    // Checks the index before calling at(), which would otherwise be out of range.
    return index >= 0 && index < kShapeCount ? shapeNames().at(index) : QString();
}

int shapeIndex(const QString &name)
{
    // Exact, case-sensitive match; -1 when the name is not in the list.
    return int(shapeNames().indexOf(name));
}

// The ranges are tested in this order. Index 28 is Circle, not Arc, because the arc range ends at
// 27. Any index of the list outside these ranges is a path shape.
ShapeKind shapeKind(int index)
{
    if (index < 0 || index >= kShapeCount)
        return ShapeKind::None;
    if (index >= 16 && index <= 27)
        return ShapeKind::Arc;
    if (index == 15 || (index >= 28 && index <= 30))
        return ShapeKind::Circle;
    if (index >= 35 && index <= 37)
        return ShapeKind::Ellipse;
    return ShapeKind::Path;
}

// The texts are ASCII, so reading them as Latin-1 keeps every character.
QString shapePathText(int index)
{
    for (const PathEntry &e : kPathTexts) {
        if (e.index == index)
            return QString::fromLatin1(e.text);
    }
    return QString();
}

QRectF shapePreviewRect(int index)
{
    const RectEntry *e = rectEntry(index);
    return e ? fromEdges(e->preview) : QRectF();
}

QRectF shapePictureRect(int index)
{
    const RectEntry *e = rectEntry(index);
    return e ? fromEdges(e->picture) : QRectF();
}

// Index 16 gives start 0 and sweep 180. Index 21 gives (21-16) % 4 = 1, so start 90, and group 1,
// so sweep 270. Index 27 gives 11 % 4 = 3, so start 180, and group 2, so sweep 90.
ArcAngles shapeArcAngles(int index)
{
    if (shapeKind(index) != ShapeKind::Arc)
        return {};
    static constexpr qreal starts[4] = {0, 90, 270, 180};
    const int group = (index - 16) / 4; // 180, 270, 90 degree sweeps
    static constexpr qreal sweeps[3] = {180, 270, 90};
    return {starts[(index - 16) % 4], sweeps[group]};
}

// Ellipse shapes keep the frame controls enabled, though their frames draw nothing because their
// path is empty.
bool shapeFrameControlsEnabled(int index)
{
    const ShapeKind kind = shapeKind(index);
    return kind != ShapeKind::Circle && kind != ShapeKind::Arc;
}

// Replaces WkPathData on every call, discarding any earlier translation or frame rewrite. This
// keeps repeated ShapeDraw calls from adding up their offsets.
bool SetShapePath(ShapeFields &fields, int index)
{
    if (shapeKind(index) == ShapeKind::Path)
        fields.WkPathData = ShapePath::fromSvg(shapePathText(index));
    else
        fields.WkPathData.clear();
    return shapeFrameControlsEnabled(index);
}

void DrawShapePreview(ShapeFields &fields, const ShapeControls &controls, ShapePreview &preview)
{
    const int index = controls.index;
    SetShapePath(fields, index);
    // Only a newly chosen shape clears the preview and resets the switches. Choosing the same
    // index again draws over the current bitmap with the switches as they are.
    if (index != fields.HLDLIST8_INDEX) {
        // A new bitmap also resets the preview's canvas style, stroke colour included.
        if (preview.bitmap.isNull() || preview.bitmap.width() == 0 || preview.bitmap.height() == 0)
            newPreviewBitmap(preview);
        // The clear is needed for an existing bitmap that still shows the previous shape.
        preview.bitmap.fill(Qt::transparent);
        fields.HLDLIST8_INDEX = index;
        // Exactly one of the three switches is turned on, the one matching the " Color " group's
        // checked button.
        fields.DRWFIL_FLG = controls.colorTarget == ColorTarget::Fill;
        fields.DRWINN_FLG = controls.colorTarget == ColorTarget::Inner;
        fields.DRWOUT_FLG = controls.colorTarget == ColorTarget::Outer;
    }
    // Set so that a frame drawn after this call keeps this bitmap rather than making a new one.
    fields.IMAGENOBITMAP_FLG = true;
    // The fill colour follows the panel only while filling is switched on. Otherwise PATHFILL_CLR
    // keeps its earlier value.
    if (fields.DRWFIL_FLG)
        fields.PATHFILL_CLR = controls.panelColor;

    // Whether the preview is filled depends on the checked colour button, not on DRWFIL_FLG.
    // ShapeDraw, by contrast, uses DRWFIL_FLG.
    const bool fillNow = controls.colorTarget == ColorTarget::Fill;
    // Opens the painter after the bitmap may have been created above, so the drawing lands on the
    // current bitmap.
    Scene scene(preview.bitmap);
    switch (shapeKind(index)) {
    case ShapeKind::Circle: {
        // The stroke comes first, so the fill covers the inner half of the stroke line.
        const QPainterPath p = ellipsePath(shapePreviewRect(index));
        scene.stroke(p, preview.canvas);
        if (fillNow)
            scene.fill(p, fields.PATHFILL_CLR);
        break;
    }
    case ShapeKind::Ellipse:
    case ShapeKind::Arc: {
        // Arcs are centred at (40, 40) in the preview box. Filling an open arc closes it with its
        // chord, giving a segment. Ellipse and arc shapes also copy the fill colour into the
        // preview canvas; circle shapes leave it alone.
        const QPainterPath p = shapeKind(index) == ShapeKind::Ellipse
                                   ? ellipsePath(shapePreviewRect(index))
                                   : arcPath(QPointF(kArcRadius, kArcRadius), shapeArcAngles(index));
        scene.stroke(p, preview.canvas);
        preview.canvas.fillColor = fields.PATHFILL_CLR;
        if (fillNow)
            scene.fill(p, preview.canvas.fillColor);
        break;
    }
    case ShapeKind::Path: {
        // Path shapes are drawn at their box coordinates, untranslated.
        const QPainterPath p = fields.WkPathData.toPainterPath();
        scene.stroke(p, preview.canvas);
        if (fillNow)
            scene.fill(p, fields.PATHFILL_CLR);
        break;
    }
    case ShapeKind::None:
        break;
    }
}

// Both preview overloads share frameOnPreview and differ only in the group they use: the INN
// controls here and the OUT controls in the outer variant.
void DrawShapeInnerFrame(ShapeFields &fields, const ShapeControls &controls, ShapePreview &preview)
{
    frameOnPreview(Frame::Inner, fields, controls, preview);
}

void DrawShapeOuterFrame(ShapeFields &fields, const ShapeControls &controls, ShapePreview &preview)
{
    frameOnPreview(Frame::Outer, fields, controls, preview);
}

// Both picture overloads share frameOnPicture and differ only in the group they use: the INN
// controls here and the OUT controls in the outer variant.
void DrawShapeInnerFrame(ShapeFields &fields, const ShapeControls &controls, QImage &picture,
                         CanvasStyle &canvas)
{
    frameOnPicture(Frame::Inner, fields, controls, picture, canvas);
}

void DrawShapeOuterFrame(ShapeFields &fields, const ShapeControls &controls, QImage &picture,
                         CanvasStyle &canvas)
{
    frameOnPicture(Frame::Outer, fields, controls, picture, canvas);
}

bool chooseShape(ShapeFields &fields, const ShapeControls &controls, ShapePreview &preview)
{
    // An index outside the list draws nothing and leaves every field untouched.
    if (shapeKind(controls.index) == ShapeKind::None)
        return false;
    DrawShapePreview(fields, controls, preview);
    // Always draws the inner frame on the preview, which turns DRWINN_FLG on and sets the
    // preview's stroke colour to the panel colour. This happens even for circle and arc shapes,
    // whose frame path is empty.
    DrawShapeInnerFrame(fields, controls, preview);
    return shapeFrameControlsEnabled(controls.index);
}

// Turns filling on for later previews and drawings without redrawing anything.
void fillChosen(ShapeFields &fields, const ShapeControls &controls)
{
    fields.PATHFILL_CLR = controls.panelColor;
    fields.DRWFIL_FLG = true;
}

// The slider value is stored twice: as the shapes' pen width, and directly as the working
// picture's stroke width.
void setShapePenWidth(ShapeFields &fields, CanvasStyle &pictureCanvas, int value)
{
    fields.DRWSHPPEN_THK = float(value);
    pictureCanvas.strokeWidth = value;
}

void ShapeDraw(ShapeFields &fields, const ShapeControls &controls, QImage &picture, CanvasStyle &canvas,
               QPointF press)
{
    const int index = controls.index;
    // Reloads the box coordinates, so the translation below always starts from the shape's own
    // text.
    SetShapePath(fields, index);
    {
        Scene scene(picture);
        switch (shapeKind(index)) {
        case ShapeKind::Path: {
            // Offsets every coordinate by the press point. Example: press (100, 200) moves
            // "M20,50" to (120, 250).
            fields.WkPathData.translate(press.x(), press.y());
            const QPainterPath p = fields.WkPathData.toPainterPath();
            scene.stroke(p, canvas);
            if (fields.DRWFIL_FLG)
                scene.fill(p, fields.PATHFILL_CLR);
            break;
        }
        case ShapeKind::Circle:
        case ShapeKind::Ellipse:
        case ShapeKind::Arc: {
            // Arcs are centred on the press point itself. Circles and ellipses place their picture
            // rectangle's corner at it; for index 15, (0, 0)-(80, 80) at press (100, 200) spans
            // 100..180 by 200..280.
            const QPainterPath p = shapeKind(index) == ShapeKind::Arc
                                       ? arcPath(press, shapeArcAngles(index))
                                       : ellipsePath(shapePictureRect(index).translated(press));
            scene.stroke(p, canvas);
            // The canvas keeps this fill colour after the call, even when filling is off.
            canvas.fillColor = fields.PATHFILL_CLR;
            if (fields.DRWFIL_FLG)
                scene.fill(p, canvas.fillColor);
            break;
        }
        case ShapeKind::None:
            break;
        }
    }
    // Frames rewrite the already translated path, and the outer frame starts from the inner
    // frame's result. Example: inner "+" -2 then outer "+" 4 puts the outer outline at the
    // translated coordinates plus 2.
    if (fields.DRWINN_FLG)
        DrawShapeInnerFrame(fields, controls, picture, canvas);
    // A frame also changes the canvas's stroke colour, so the next shape's outline is drawn in the
    // last frame's colour.
    if (fields.DRWOUT_FLG)
        DrawShapeOuterFrame(fields, controls, picture, canvas);
}

} // namespace orvane::shapes
