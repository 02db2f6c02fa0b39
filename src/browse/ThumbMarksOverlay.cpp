/*
 * Draws a picture's marks as a small plate over its thumbnail and puts the same marks into words.
 * area sizes the plate from the number of glyphs and places it at the bottom left of the picture
 * as drawn, kept inside the cell. paint calls area, draws the plate, then lays the glyphs from
 * left to right: a reject sign or pick flag, the stars, then the label dot. describe, labelName
 * and labelColour give the text and the dot colour for the same marks.
 */
#include "browse/ThumbMarksOverlay.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int kPlateHeight = 15;
constexpr int kGlyph = 10;  // a star, flag or dot
constexpr int kGap = 1;
constexpr int kPadding = 3;

// One glyph for pick or reject (a rejected picture that is also picked still gets only one), one
// per star and one for a label; 3 stars, picked, Red gives 5.
int glyphCount(const ThumbMarks &m)
{
    return (m.picked || m.rating < 0 ? 1 : 0) + qMax(0, int(m.rating)) + (m.label.isEmpty() ? 0 : 1);
}

// Ten points 36 degrees apart, starting straight up and alternating the outer radius with an inner
// one of 0.45 of it; every point is shifted down by 8% of the outer radius.
QPainterPath starPath(const QRectF &box)
{
    QPainterPath path;
    const QPointF c = box.center();
    const qreal outer = box.width() / 2, inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(c.x() + r * qCos(a), c.y() + r * qSin(a) + outer * 0.08);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// A flag on a pole: the pick.
void drawFlag(QPainter &p, const QRectF &box, const QColor &ink)
{
    p.save();
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    const qreal x = box.left() + 2;
    p.drawLine(QPointF(x, box.top() + 0.5), QPointF(x, box.bottom() - 0.5));
    QPainterPath flag;
    flag.moveTo(x, box.top() + 0.5);
    flag.lineTo(box.right() - 0.5, box.top() + box.height() * 0.28);
    flag.lineTo(x, box.top() + box.height() * 0.58);
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(flag);
    p.restore();
}

// A circle struck through: the reject, in red with an ink rim so it reads on
// any plate.
void drawReject(QPainter &p, const QRectF &box, const QColor &ink)
{
    p.save();
    const QRectF ring = box.adjusted(0.8, 0.8, -0.8, -0.8);
    // The wide ink strokes go first so the thinner red ones drawn over them leave an ink edge on
    // both sides.
    p.setPen(QPen(ink, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    // Radius times cos 45°, so the bar runs between the ring's top-left and bottom-right points.
    const qreal d = ring.width() / 2 * 0.7071;
    const QPointF c = ring.center();
    p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
    const QPen red(QColor(0xe5, 0x39, 0x35), 1.4);
    p.setPen(red);
    p.drawEllipse(ring);
    p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
    p.restore();
}

} // namespace

QString ThumbMarksOverlay::describe(const ThumbMarks &m)
{
    QStringList parts;
    // A rejected picture shows no stars, and a rating of 0 adds no part.
    if (m.rating < 0)
        parts << tr("rejected");
    else if (m.rating == 1)
        parts << tr("1 star");
    else if (m.rating > 1)
        parts << tr("%1 stars").arg(int(m.rating));
    if (m.picked)
        parts << tr("picked");
    if (!m.label.isEmpty())
        parts << tr("%1 label", "a colour label: Red label").arg(labelName(m.label));
    return parts.join(QStringLiteral(", "));
}

QColor ThumbMarksOverlay::labelColour(const QString &label)
{
    static const QHash<QString, QColor> known = {
        {QStringLiteral("Red"), QColor(0xe5, 0x39, 0x35)},    {QStringLiteral("Yellow"), QColor(0xfd, 0xd8, 0x35)},
        {QStringLiteral("Green"), QColor(0x43, 0xa0, 0x47)},  {QStringLiteral("Blue"), QColor(0x1e, 0x88, 0xe5)},
        {QStringLiteral("Purple"), QColor(0x8e, 0x24, 0xaa)}, {QStringLiteral("Orange"), QColor(0xfb, 0x8c, 0x00)},
        {QStringLiteral("Gray"), QColor(0x9e, 0x9e, 0x9e)},   {QStringLiteral("Grey"), QColor(0x9e, 0x9e, 0x9e)},
        {QStringLiteral("Black"), QColor(0x21, 0x21, 0x21)},  {QStringLiteral("White"), QColor(0xfa, 0xfa, 0xfa)},
    };
    const auto it = known.constFind(label);
    if (it != known.constEnd())
        return *it;
    // Other labels use a colour name QColor knows, tried in lower case; anything else gets the
    // same gray as Gray.
    return QColor::isValidColor(label.toLower()) ? QColor(label.toLower()) : QColor(0x9e, 0x9e, 0x9e);
}

QString ThumbMarksOverlay::labelName(const QString &label)
{
    // The labels the program gives and those other programs write (digiKam's
    // colours); the files keep the English name.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("ColourLabel", "Red"),    QT_TRANSLATE_NOOP("ColourLabel", "Yellow"),
        QT_TRANSLATE_NOOP("ColourLabel", "Green"),  QT_TRANSLATE_NOOP("ColourLabel", "Blue"),
        QT_TRANSLATE_NOOP("ColourLabel", "Purple"), QT_TRANSLATE_NOOP("ColourLabel", "Orange"),
        QT_TRANSLATE_NOOP("ColourLabel", "Gray"),   QT_TRANSLATE_NOOP("ColourLabel", "Grey"),
        QT_TRANSLATE_NOOP("ColourLabel", "Black"),  QT_TRANSLATE_NOOP("ColourLabel", "White"),
        QT_TRANSLATE_NOOP("ColourLabel", "Magenta"),
    };
    // Matches the untranslated English name, so only the listed labels are translated.
    for (const char *name : names)
        if (label == QLatin1String(name))
            return QCoreApplication::translate("ColourLabel", name);
    return label;
}

QRect ThumbMarksOverlay::area(const ThumbMarks &marks, const QRect &place, const QRect &shown)
{
    const int glyphs = glyphCount(marks);
    if (glyphs == 0 || place.isEmpty())
        return {};
    // Five glyphs give 2*3 + 5*10 + 4*1 = 60 pixels, capped at the place's width.
    const int width = qMin(place.width(), 2 * kPadding + glyphs * kGlyph + (glyphs - 1) * kGap);
    // Over the bottom left of the picture as drawn; a picture narrower or
    // lower than the plate has it at the bottom left of its place.
    const QRect on = shown.isValid() && shown.width() >= width && shown.height() >= kPlateHeight + 4 ? shown : place;
    // Two pixels in from the picture's left and above its bottom, clamped so the plate stays
    // inside place; for place (0,0,150,100) and shown (10,5,130,90) with width 60: left 12, top
    // 78.
    const int left = qBound(place.left(), on.left() + 2, place.right() + 1 - width);
    const int top = qBound(place.top(), on.bottom() + 1 - kPlateHeight - 2, place.bottom() + 1 - kPlateHeight);
    return QRect(left, top, width, kPlateHeight);
}

void ThumbMarksOverlay::paint(QPainter &p, const ThumbMarks &marks, const QRect &place, const QRect &shown,
                              const QPalette &palette)
{
    const QRect plateRect = area(marks, place, shown);
    if (plateRect.isEmpty())
        return;
    const QColor ink = palette.color(QPalette::Text);
    QColor plate = palette.color(QPalette::Base);
    // The plate is slightly see-through and the rim fainter still, so the picture shows under
    // both.
    plate.setAlpha(225);
    QColor rim = ink;
    rim.setAlpha(110);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rim, 1));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(plateRect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // A plate capped to a narrow place cuts off the glyphs that do not fit, instead of drawing
    // past its edge.
    p.setClipRect(plateRect);
    qreal x = plateRect.left() + kPadding;
    // Centres the glyph row: (15 - 10) / 2 = 2.5 pixels below the plate's top.
    const qreal top = plateRect.top() + (kPlateHeight - kGlyph) / 2.0;
    // Each call hands out the next box and moves x by a glyph and a gap, so the order of the calls
    // below is the order on the plate.
    const auto next = [&] {
        const QRectF box(x, top, kGlyph, kGlyph);
        x += kGlyph + kGap;
        return box;
    };
    if (marks.rating < 0)
        drawReject(p, next(), ink);
    else if (marks.picked)
        drawFlag(p, next(), ink);
    // Stars are filled with no outline; a negative or zero rating draws none.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i < marks.rating; ++i)
        p.drawPath(starPath(next()));
    if (!marks.label.isEmpty()) {
        // Shrunk by half a pixel so its 1-pixel outline stays within the box.
        const QRectF dot = next().adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(ink, 1));
        p.setBrush(labelColour(marks.label));
        p.drawEllipse(dot);
    }
    p.restore();
}
