/*
 * Shows a QImage as it is with a scale, fitted (only ever shrunk) and centred, or stretched over
 * the control. paintEvent gets its rectangle from targetRect and its pixels from shownBitmap.
 * shownBitmap caches a scaled or screen-colour-converted copy, keyed by the bitmap's cacheKey, the
 * painted size and the screen's transform. toBitmap and fromBitmap use the same targetRect, so
 * pointer positions map onto what is painted. Mouse events become signals in control coordinates.
 */
#include "widgets/ImageControl.h"

#include "widgets/ScreenProfile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    // Fit and Original can leave parts of the control unpainted, so the parent's background must
    // show through there.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Mouse tracking lets moved fire without a button held.
    setMouseTracking(true);
}

void TImage::setBitmap(const QImage &image)
{
    m_bitmap = image;
    // Drops the old copy at once instead of at the next paint, and forgetting the transform forces
    // the next paint to convert again.
    m_shown = QImage();
    m_shownTransform.reset();
    update();
    emit bitmapChanged();
}

void TImage::setWrapMode(WrapMode mode)
{
    m_wrap = mode;
    update();
}

void TImage::setScale(QPointF s)
{
    // Clamps each axis to at least 0.05, so (0, 2) becomes (0.05, 2) and the Original rectangle
    // never collapses.
    m_scale = QPointF(qMax(0.05, s.x()), qMax(0.05, s.y()));
    update();
}

QRectF TImage::targetRect() const
{
    if (m_bitmap.isNull())
        return {};
    const QSizeF img = m_bitmap.size();
    switch (m_wrap) {
    case WrapMode::Stretch:
        return QRectF(rect());
    case WrapMode::Fit: {
        QSizeF s = img;
        // Fit only shrinks: 4000×3000 in 800×600 becomes 800×600, while 400×300 keeps its size,
        // centred at (200, 150).
        if (s.width() > width() || s.height() > height())
            s.scale(QSizeF(size()), Qt::KeepAspectRatio);
        return QRectF(QPointF((width() - s.width()) / 2.0, (height() - s.height()) / 2.0), s);
    }
    case WrapMode::Original:
    default:
        return QRectF(QPointF(0, 0), QSizeF(img.width() * m_scale.x(), img.height() * m_scale.y()));
    }
}

double TImage::shownZoom() const
{
    const QRectF r = targetRect();
    // Measured on width only; a 4000-pixel-wide bitmap fitted into 800 gives 0.2.
    return r.isEmpty() ? 0.0 : r.width() / m_bitmap.width();
}

QPointF TImage::toBitmap(QPointF p) const
{
    const QRectF r = targetRect();
    if (r.isEmpty())
        return p;
    return QPointF((p.x() - r.x()) * m_bitmap.width() / r.width(), (p.y() - r.y()) * m_bitmap.height() / r.height());
}

QPointF TImage::fromBitmap(QPointF p) const
{
    const QRectF r = targetRect();
    // targetRect is already empty without a bitmap; the second test keeps the divisions below off
    // a zero size.
    if (r.isEmpty() || m_bitmap.isNull())
        return p;
    return QPointF(r.x() + p.x() * r.width() / m_bitmap.width(), r.y() + p.y() * r.height() / m_bitmap.height());
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_bitmap.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target = targetRect();
    const qreal ratio = devicePixelRatioF();
    // The painted size is asked for in device pixels: 800×600 at ratio 1.5 asks for 1200×900.
    p.drawImage(target, shownBitmap(QSize(qRound(target.width() * ratio), qRound(target.height() * ratio))));
}

const QImage &TImage::shownBitmap(QSize painted)
{
    std::shared_ptr<const orvane::metadata::ScreenTransform> transform = orvane::screenTransform(screen());
    if (!transform) {
        // A picture painted much smaller than it is (a large photo fitted
        // into the window) is scaled once per bitmap and painted size, not
        // on every paint.
        const bool wasTransformed = m_shownTransform != nullptr;
        m_shownTransform.reset();
        // The bitmap is used directly unless the painted area is under half its pixels. For
        // 4000×3000 (12M pixels) painted at 1200×900, 2×1.08M is less than 12M, so a scaled copy
        // is made. qint64 keeps the products from overflowing.
        if (painted.isEmpty() || qint64(painted.width()) * painted.height() * 2 > qint64(m_bitmap.width()) * m_bitmap.height()) {
            m_shown = QImage();
            return m_bitmap;
        }
        // A copy left from the transform branch is colour-converted, so it is rebuilt even when
        // key and size match.
        if (wasTransformed || m_shownKey != m_bitmap.cacheKey() || m_shown.size() != painted) {
            m_shown = m_bitmap.scaled(painted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_shownKey = m_bitmap.cacheKey();
        }
        return m_shown;
    }
    // A picture painted smaller than it is (a photo fitted into the window)
    // is converted at the painted size: a fraction of the pixels to convert
    // on the GUI thread, and a copy the size of the control instead of a
    // second full-size picture.
    QSize size = m_bitmap.size();
    // Shrinks only when smaller in both directions; a stretched size larger on one axis converts
    // the full bitmap.
    if (!painted.isEmpty() && painted.width() < size.width() && painted.height() < size.height())
        size = painted;
    if (transform != m_shownTransform || m_shownKey != m_bitmap.cacheKey() || m_shown.isNull() || m_shown.size() != size) {
        const QImage source = size == m_bitmap.size() ? m_bitmap
                                                      : m_bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_shown = transform->apply(source);
        m_shownKey = m_bitmap.cacheKey();
        m_shownTransform = std::move(transform);
    }
    return m_shown;
}

void TImage::mousePressEvent(QMouseEvent *e)
{
    emit pressed(e->button(), e->position());
}

void TImage::mouseMoveEvent(QMouseEvent *e)
{
    emit moved(e->buttons(), e->position());
}

void TImage::mouseReleaseEvent(QMouseEvent *e)
{
    emit released(e->button(), e->position());
    // A press dragged out of the control still emits released, but not clicked.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void TImage::mouseDoubleClickEvent(QMouseEvent *)
{
    emit doubleClicked();
}

void TImage::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TImage::dropEvent(QDropEvent *e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    // Only the first URL counts, and only a local file; other drops are accepted but report
    // nothing.
    if (!urls.isEmpty() && urls.first().isLocalFile())
        emit fileDropped(urls.first().toLocalFile());
    e->acceptProposedAction();
}
