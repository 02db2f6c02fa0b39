/*
 * Fits the previous picture, scaled and centred, onto a background-filled canvas of the next
 * picture's size.
 */
#include "engines/render/TransitionInput.h"

#include <QPainter>

namespace orvane::slideshow {

QImage transitionInput(const QImage &previous, QSize nextSize, const QColor &background)
{
    // An empty target size returns the previous picture unchanged, in its own format.
    if (nextSize.isEmpty())
        return previous;
    // Equal sizes need no placing, only the premultiplied format every other result has.
    if (previous.size() == nextSize)
        return previous.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage input(nextSize, QImage::Format_ARGB32_Premultiplied);
    input.fill(background);
    if (!previous.isNull()) {
        // Example: 400 x 300 into 800 x 400 scales by 4/3 to 533.3 x 400, leaving 133.3 pixels of
        // background on each side.
        const QSizeF placed = QSizeF(previous.size()).scaled(QSizeF(nextSize), Qt::KeepAspectRatio);
        const QRectF target(QPointF((nextSize.width() - placed.width()) / 2.0,
                                    (nextSize.height() - placed.height()) / 2.0),
                            placed);
        QPainter p(&input);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, previous);
    }
    return input;
}

} // namespace orvane::slideshow
