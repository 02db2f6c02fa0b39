/*
 * Draws the mark over a thumbnail whose file failed to load, and gives the texts that go with it.
 * `area` picks where the mark goes: the whole picture rectangle for an unreadable file, or a badge
 * of at most 26 pixels in the lower right corner for a damaged one. `paint` fills that box with a
 * rounded plate in the palette's Base colour, outlined in its Text colour. It then draws a warning
 * triangle for a damaged file, or a split picture with a bold word below it for an unreadable one.
 * `name` and `describe` translate through `tr`.
 */
#include "browse/ThumbMark.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Side of the damaged-file badge; `area` shrinks it to the picture's shorter side when that is
// smaller.
constexpr int kBadgeSide = 26;

// A framed picture (sun and hills) broken in two along a jagged crack, the
// right piece shifted down and out: the usual sign of a picture that did not
// load. Strokes only, in ink.
void drawBrokenPicture(QPainter &p, const QRectF &box, const QColor &ink)
{
    // The stroke is w/22 but never under 1.5: a 26-wide box gives 1.18, so 1.5 is used. The frame
    // gives up a further 8% on the right and bottom so the right half, shifted by 12% of w, still
    // fits.
    const qreal w = box.width(), h = box.height();
    const qreal line = qMax<qreal>(1.5, w / 22.0);
    const QRectF frame = box.adjusted(line, line, -line - w * 0.08, -line - h * 0.08);
    const qreal shift = w * 0.12;

    QPainterPath picture;
    picture.addRoundedRect(frame, line * 1.5, line * 1.5);
    const qreal sunR = frame.width() * 0.1;
    picture.addEllipse(QPointF(frame.left() + frame.width() * 0.27, frame.top() + frame.height() * 0.3), sunR, sunR);
    QPainterPath hills;
    hills.moveTo(frame.left() + line, frame.bottom() - frame.height() * 0.12);
    hills.lineTo(frame.left() + frame.width() * 0.35, frame.top() + frame.height() * 0.5);
    hills.lineTo(frame.left() + frame.width() * 0.55, frame.top() + frame.height() * 0.7);
    hills.lineTo(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.42);
    hills.lineTo(frame.right() - line, frame.bottom() - frame.height() * 0.25);

    // The crack, top to bottom through the middle.
    QPolygonF crack;
    // Six points zigzag between 5% of w left of the centre and 7% right of it. They start and end
    // two strokes beyond the frame so the crack cuts it completely.
    const int teeth = 5;
    for (int i = 0; i <= teeth; ++i) {
        const qreal y = frame.top() - line * 2 + (frame.height() + line * 4) * i / teeth;
        const qreal x = frame.center().x() + ((i % 2) ? w * 0.07 : -w * 0.05);
        crack << QPointF(x, y);
    }
    // Each clip polygon closes the crack with points a whole box width and height outside, so it
    // covers everything on its own side of the crack.
    QPolygonF left = crack, right = crack;
    left << QPointF(box.left() - w, box.bottom() + h) << QPointF(box.left() - w, box.top() - h);
    right << QPointF(box.right() + w, box.bottom() + h) << QPointF(box.right() + w, box.top() - h);

    p.save();
    QPen pen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath leftClip;
    leftClip.addPolygon(left);
    p.setClipPath(leftClip);
    p.drawPath(picture);
    p.drawPath(hills);
    // The translation comes before the right clip is set, so that clip moves with the right piece.
    // The default replace mode also drops the left clip.
    p.translate(shift, shift * 0.9);
    QPainterPath rightClip;
    rightClip.addPolygon(right);
    p.setClipPath(rightClip);
    p.drawPath(picture);
    p.drawPath(hills);
    p.restore();
}

// A warning triangle with an exclamation mark.
void drawWarning(QPainter &p, const QRectF &box, const QColor &ink)
{
    // Stroke is a tenth of the box width, at least 1.5. The stem spans 38% to 62% of the height,
    // and the dot sits just above the base.
    const qreal line = qMax<qreal>(1.5, box.width() / 10.0);
    QPolygonF triangle;
    triangle << QPointF(box.center().x(), box.top() + line) << QPointF(box.right() - line, box.bottom() - line)
             << QPointF(box.left() + line, box.bottom() - line);
    p.save();
    p.setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(triangle);
    const qreal x = box.center().x();
    p.drawLine(QPointF(x, box.top() + box.height() * 0.38), QPointF(x, box.top() + box.height() * 0.62));
    p.drawPoint(QPointF(x, box.bottom() - line - box.height() * 0.14));
    p.restore();
}

} // namespace

QString ThumbMark::name(Kind kind)
{
    // Any kind other than Unreadable is named as damaged.
    return kind == Kind::Unreadable ? tr("Unreadable picture") : tr("Damaged picture");
}

QString ThumbMark::describe(Kind kind, const QString &reason)
{
    // A damaged file's text ignores the reason.
    if (kind == Kind::Damaged)
        return tr("The file is damaged: only part of the picture could be read.");
    return reason.isEmpty() ? tr("The file cannot be read.") : tr("The file cannot be read (%1).").arg(reason);
}

QRect ThumbMark::area(Kind kind, const QRect &picture)
{
    if (kind == Kind::Unreadable)
        return picture;
    // For an 85x85 picture, side is 26. `QRect::right()` is left+width-1, hence the +1 to reach
    // the corner exactly.
    const int side = qMin(kBadgeSide, qMin(picture.width(), picture.height()));
    return QRect(picture.right() + 1 - side, picture.bottom() + 1 - side, side, side);
}

void ThumbMark::paint(QPainter &p, Kind kind, const QRect &picture, const QPalette &palette, const QFont &font)
{
    const QRect box = area(kind, picture);
    // A picture rectangle with no area gives an empty box, and nothing is drawn.
    if (box.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    const int width = box.width(), height = box.height();
    const QColor plate = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    // Half-pixel inset so the one-pixel outline falls on pixel centres inside the box.
    const QRectF area = QRectF(0, 0, width, height).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ink, 1));
    p.setBrush(plate);
    p.drawRoundedRect(area, 4, 4);
    if (kind == Kind::Damaged) {
        drawWarning(p, area.adjusted(3, 3, -3, -3), ink);
        p.restore();
        return;
    }
    // The broken picture in the upper part, a word below it.
    QFont f = font;
    // `pointSizeF()` is not positive when the font is sized in pixels; 9 points is used then, and
    // it is also the cap.
    f.setPointSizeF(qMin<qreal>(f.pointSizeF() > 0 ? f.pointSizeF() : 9, 9));
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm(f);
    const QString word = fm.elidedText(tr("Unreadable", "drawn on a picture that cannot be read"), Qt::ElideRight, width - 6);
    // Example: an 85-high box and a font 15 high give `textTop` 64. The icon side is min(52.7, 56)
    // = 52.7, centred in the 6..64 band.
    const qreal textTop = height - fm.height() - 6;
    const qreal side = qMin<qreal>(width * 0.62, textTop - 8);
    const QRectF icon(area.center().x() - side / 2, 6 + (textTop - 6 - side) / 2, side, side);
    drawBrokenPicture(p, icon, ink);
    p.setPen(ink);
    p.drawText(QRectF(0, textTop, width, fm.height() + 2), Qt::AlignHCenter | Qt::AlignTop, word);
    p.restore();
}
