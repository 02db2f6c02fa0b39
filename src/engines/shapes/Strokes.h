#pragma once
// The geometry of the drawing tools on the working picture: where a press
// puts the tool's rectangle, how a drag stretches it, the arc of the arc
// tool, the text tool's box; and the spare picture buffers that strokes on
// a large picture reuse.
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace orvane::shapes {

// The tool's rectangle at a press on (x, y), by drawing mode ("RECTANGLE",
// "RNDRECTANGLE", "ELLIPSE", "FONT", "SHAPE", "MERGE"): a one-pixel square
// for the figures, 100 x 100 around the press for a shape, the merge
// source's size from 50 pixels above and left of the press, the text box
// likewise. Other modes keep the rectangle as it is.
QRectF PressRectangle(const QString &mode, float x, float y, const QRectF &current, QSizeF mergeSize,
                      QSizeF textSize);

// The rectangle tools span the rectangle between the press point and the
// pointer, whichever way the drag goes, so the figure ends under the pointer.
void DragRectangle(QRectF &rect, float pressX, float pressY, float x, float y);

// The arc tool's radii: how far the release point lies from the centre,
// across and down.
QPointF ArcRadii(QPointF centre, QPointF release);

// An arc: centre, radii, start angle and sweep in degrees, 0 pointing right
// and angles growing clockwise on screen.
QPainterPath ArcPath(QPointF centre, QPointF radii, qreal start, qreal sweep);

// Lines of a memo's text as a list of lines counts them: an empty text has
// none, and a final line break starts no further line.
QStringList MemoLines(const QString &text);

// The text tool's box: the font's pixel size (12 when it has none) times
// the longest line's length (at least 100) wide, times the lines high.
QSizeF TextBoxSize(const QString &text, int pixelSize);

// Buffers of earlier working pictures. Fresh memory for a picture of tens
// of megapixels costs its page faults on every stroke; a copy into a spare
// buffer of the same layout does not.
class SparePictures {
public:
    // Pictures of a few megabytes and more are worth keeping; at most two.
    static constexpr qsizetype kMinimumBytes = qsizetype(4) << 20;
    static constexpr size_t kKept = 2;

    // Keeps a picture that is no longer shown, unless it is small, kept
    // already, or the same as stillInUse. The oldest goes when too many are kept.
    void recycle(QImage &&old, const QImage &stillInUse = QImage());
    // A copy of source that the caller alone holds: into a spare buffer of
    // the same size, format and row length that nothing else holds, else new.
    QImage writableCopy(const QImage &source);
    // The picture itself when nothing else holds it, else a copy of it (and
    // the shared one is kept for reuse once its other holder lets go).
    QImage writable(QImage &&picture);

    size_t size() const { return m_spares.size(); }

private:
    std::vector<QImage> m_spares;
};

} // namespace orvane::shapes
