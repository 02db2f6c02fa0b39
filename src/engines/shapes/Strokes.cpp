/*
 * Turns a press, a drag or a release into the drawing tool's rectangle, arc or text box, and
 * manages the spare picture buffers. writable hands back a picture the caller alone holds: the
 * picture itself, or a copy made by writableCopy into a spare buffer when one fits. The shared
 * original then goes to recycle, which keeps at most kKept large buffers.
 */
#include "engines/shapes/Strokes.h"

#include <QColorSpace>

#include <cstring>

namespace orvane::shapes {

QRectF PressRectangle(const QString &mode, float x, float y, const QRectF &current, QSizeF mergeSize,
                      QSizeF textSize)
{
    // The figure tools start from a one-pixel square that DragRectangle then stretches.
    if (mode == u"RECTANGLE" || mode == u"RNDRECTANGLE" || mode == u"ELLIPSE")
        return QRectF(QPointF(x, y), QPointF(x + 1, y + 1));
    if (mode == u"SHAPE")
        return QRectF(QPointF(x - 50, y - 50), QPointF(x + 50, y + 50));
    if (mode == u"MERGE")
        return QRectF(QPointF(x - 50, y - 50), QPointF(x + mergeSize.width(), y + mergeSize.height()));
    if (mode == u"FONT")
        return QRectF(QPointF(x - 50, y - 50), QPointF(x + textSize.width(), y + textSize.height()));
    return current;
}

void DragRectangle(QRectF &rect, float pressX, float pressY, float x, float y)
{
    // normalized() swaps the corners when the drag goes up or left, so the width and height stay
    // positive.
    rect = QRectF(QPointF(pressX, pressY), QPointF(x, y)).normalized();
}

QPointF ArcRadii(QPointF centre, QPointF release)
{
    return QPointF(qAbs(release.x() - centre.x()), qAbs(release.y() - centre.y()));
}

QPainterPath ArcPath(QPointF centre, QPointF radii, qreal start, qreal sweep)
{
    const QRectF box(centre.x() - radii.x(), centre.y() - radii.y(), 2 * radii.x(), 2 * radii.y());
    QPainterPath path;
    // Qt counts angles counterclockwise, so start and sweep are negated to grow clockwise on
    // screen. arcMoveTo puts the current point on the arc's start, so no line runs to it from the
    // origin.
    path.arcMoveTo(box, -start);
    path.arcTo(box, -start, -sweep);
    return path;
}

QStringList MemoLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    // Splitting "a\nb\n" gives "a", "b" and an empty tail, which is dropped here.
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

QSizeF TextBoxSize(const QString &text, int pixelSize)
{
    const QStringList lines = MemoLines(text);
    qsizetype longest = 0;
    for (const QString &line : lines)
        longest = qMax(longest, line.size());
    const double fontSize = pixelSize > 0 ? pixelSize : 12;
    // Example: "ab\ncd\n" at pixel size 0 has two lines and a longest line of 2, so the box is 12
    // * 100 = 1200 wide and 12 * 2 = 24 high.
    return QSizeF(fontSize * double(qMax<qsizetype>(longest, 100)), fontSize * double(lines.size()));
}

void SparePictures::recycle(QImage &&old, const QImage &stillInUse)
{
    // Equal cache keys mean the same image data, so the picture still shown is never kept as a
    // spare.
    if (old.isNull() || old.sizeInBytes() < kMinimumBytes || old.cacheKey() == stillInUse.cacheKey())
        return;
    for (const QImage &spare : m_spares)
        if (spare.cacheKey() == old.cacheKey())
            return;
    m_spares.push_back(std::move(old));
    if (m_spares.size() > kKept)
        m_spares.erase(m_spares.begin());
}

QImage SparePictures::writableCopy(const QImage &source)
{
    if (source.isNull())
        return source;
    for (auto it = m_spares.begin(); it != m_spares.end(); ++it) {
        // Only a buffer nobody else holds can be written into, and an equal row length lets one
        // memcpy of the whole source fill it.
        if (!it->isDetached() || it->size() != source.size() || it->format() != source.format() ||
            it->bytesPerLine() != source.bytesPerLine())
            continue;
        QImage spare = std::move(*it);
        m_spares.erase(it);
        std::memcpy(spare.bits(), source.constBits(), size_t(source.sizeInBytes()));
        spare.setColorSpace(source.colorSpace());
        spare.setDotsPerMeterX(source.dotsPerMeterX());
        spare.setDotsPerMeterY(source.dotsPerMeterY());
        return spare;
    }
    return source.copy();
}

QImage SparePictures::writable(QImage &&picture)
{
    if (picture.isNull() || picture.isDetached())
        return std::move(picture);
    QImage copy = writableCopy(picture);
    // The original is still shared here, so writableCopy skips it until its other holder lets go.
    recycle(std::move(picture));
    return copy;
}

} // namespace orvane::shapes
