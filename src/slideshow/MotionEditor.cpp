/*
 * Draws a picture scaled into the widget with two rectangles, where the view starts and where it
 * ends, and lets the mouse and keyboard edit them. Both rectangles are kept in the picture's
 * normalised 0..1 coordinates. pictureArea() places the picture in the widget, toWidget() maps a
 * rectangle to pixels and toPicture() maps a point back, so resizing the widget keeps the
 * rectangles on the same part of the picture. Every edit passes through clampedMotionRect before
 * it is stored. A drag emits changed once, on release; each arrow key emits it at once. describe()
 * rewrites the accessible text whenever the rectangles or the picked one change.
 */
#include "slideshow/MotionEditor.h"

#include "engines/shows/KenBurns.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Side of the square resize handle in widget pixels; it also sets the hit area's overhang and the
// gap between overlapping handles.
constexpr double kCorner = 12.0; // pixels of the resize handle
const QColor kStartColour(0x2E, 0xCC, 0x71);
const QColor kEndColour(0xFF, 0x98, 0x1A);
} // namespace

MotionEditor::MotionEditor(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 130);
    setMouseTracking(true);
    setAccessibleName(tr("Ken Burns rectangles"));
    describe();
}

void MotionEditor::describe()
{
    // The default end rectangle (0.1, 0.1, 0.8, 0.8) reads as "80 % wide at 10 %, 10 %"; values
    // are rounded to whole percent.
    const auto text = [](const QRectF &r) {
        return tr("%1 % wide at %2 %, %3 %")
            .arg(qRound(r.width() * 100))
            .arg(qRound(r.x() * 100))
            .arg(qRound(r.y() * 100));
    };
    setAccessibleDescription(tr("Where the view starts (solid, %1) and ends (dashed, %2) on the picture. "
                                "Drag a rectangle to move it, its lower right corner to resize it; "
                                "Space picks the other one, the arrow keys move the picked one, "
                                "Shift with the arrow keys resizes it. Now picked: %3.")
                                 .arg(text(m_rects[0]), text(m_rects[1]),
                                      m_active ? tr("end", "the rectangle where the view ends")
                                               : tr("start", "the rectangle where the view starts")));
}

void MotionEditor::setPicture(const QImage &picture)
{
    m_picture = picture;
    // Each picture starts with its start rectangle picked, whatever was
    // picked on the picture before.
    m_drag = Drag::None;
    setActiveRect(0);
}

QRectF MotionEditor::handleRect(int which) const
{
    // The handle is a kCorner square inside the rectangle's lower right corner, measured in widget
    // pixels.
    const auto corner = [this](int i) {
        const QRectF r = toWidget(m_rects[i]);
        return QRectF(r.right() - kCorner, r.bottom() - kCorner, kCorner, kCorner);
    };
    QRectF handle = corner(which);
    // Two rectangles that end at the same corner (the whole picture and a
    // view in its lower right): the end one's handle sits beside the start
    // one's on the lower edge, so neither hides the other.
    if (which == 1 && handle.intersects(corner(0)))
        handle.translate(-(kCorner + 3), 0);
    return handle;
}

QRectF MotionEditor::handleHitArea(int which) const
{
    // The hit area reaches kCorner / 2 = 6 pixels further right and down than the drawn handle.
    const QRectF h = handleRect(which);
    // A little larger than drawn, out past the corner, as a grip is.
    return h.adjusted(0, 0, kCorner / 2, kCorner / 2);
}

void MotionEditor::setRects(const QRectF &start, const QRectF &end)
{
    // Incoming rectangles are clamped the same way as edited ones, so stored values always went
    // through clampedMotionRect.
    m_rects[0] = orvane::slideshow::clampedMotionRect(start);
    m_rects[1] = orvane::slideshow::clampedMotionRect(end);
    describe();
    update();
}

void MotionEditor::setActiveRect(int which)
{
    // Any nonzero value picks the end rectangle, so m_active is only ever 0 or 1.
    m_active = which ? 1 : 0;
    describe();
    update();
}

QRectF MotionEditor::pictureArea() const
{
    // Example: a 320 by 200 widget gives a 316 by 196 box; a 1600 by 900 picture scales to 316 by
    // 177.75 and is centred, its top at 11.125. With no picture, a 16:9 shape is laid out instead.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    QSizeF size = m_picture.isNull() ? QSizeF(16, 9) : QSizeF(m_picture.size());
    size.scale(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF MotionEditor::toWidget(const QRectF &r) const
{
    const QRectF a = pictureArea();
    return QRectF(a.x() + r.x() * a.width(), a.y() + r.y() * a.height(), r.width() * a.width(),
                  r.height() * a.height());
}

QPointF MotionEditor::toPicture(const QPointF &p) const
{
    const QRectF a = pictureArea();
    // qMax(1.0, ...) keeps the division finite when the widget is too small to give the picture
    // any width or height.
    return QPointF((p.x() - a.x()) / qMax(1.0, a.width()), (p.y() - a.y()) / qMax(1.0, a.height()));
}

void MotionEditor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QRectF area = pictureArea();
    if (m_picture.isNull()) {
        p.fillRect(area, palette().color(QPalette::Mid));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("Select a picture of the show"));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(area, m_picture);
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The picture outside the end view is dimmed, so the end frame reads at once.
    QPainterPath outside;
    outside.addRect(area);
    outside.addRect(toWidget(m_rects[1]));
    p.fillPath(outside, QColor(0, 0, 0, 70));
    for (int i = 0; i < 2; ++i) {
        // The 1 pixel inset keeps the wide outline inside the rectangle's own area.
        const QRectF r = toWidget(m_rects[i]).adjusted(1, 1, -1, -1);
        const QColor colour = i == 0 ? kStartColour : kEndColour;
        // A dark outline under the coloured one keeps it readable on any picture.
        p.setPen(QPen(QColor(0, 0, 0, 160), m_active == i ? 5 : 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.setPen(QPen(colour, m_active == i ? 3 : 2, i == 0 ? Qt::SolidLine : Qt::DashLine));
        p.drawRect(r);
        // The resize handle and the name.
        p.fillRect(handleRect(i).adjusted(2, 2, 0, 0), colour);
        const QString name = i == 0 ? tr("Start", "the rectangle where the view starts")
                                    : tr("End", "the rectangle where the view ends");
        const QRectF label(r.left() + 3, r.top() + 3, p.fontMetrics().horizontalAdvance(name) + 8,
                           p.fontMetrics().height() + 2);
        p.fillRect(label, QColor(0, 0, 0, 170));
        p.setPen(colour);
        p.drawText(label, Qt::AlignCenter, name);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void MotionEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    // The picked rectangle first, so overlapping ones can both be reached.
    // Handles before areas: a handle is never taken for the other's inside.
    for (int i : {m_active, 1 - m_active}) {
        if (handleHitArea(i).contains(at)) {
            m_active = i;
            m_drag = Drag::Resize;
            m_grab = toPicture(at);
            m_grabRect = m_rects[i];
            describe();
            update();
            return;
        }
    }
    // A press inside a rectangle but off its handle starts a move.
    for (int i : {m_active, 1 - m_active}) {
        const QRectF r = toWidget(m_rects[i]);
        const QRectF corner = handleHitArea(i);
        if (corner.contains(at) || r.contains(at)) {
            m_active = i;
            m_drag = corner.contains(at) ? Drag::Resize : Drag::Move;
            m_grab = toPicture(at);
            m_grabRect = m_rects[i];
            update();
            return;
        }
    }
}

void MotionEditor::mouseMoveEvent(QMouseEvent *event)
{
    // Without a drag, the mouse only sets the cursor: a diagonal resize cursor over either handle,
    // the arrow elsewhere.
    if (m_drag == Drag::None) {
        bool overCorner = false;
        for (int i = 0; i < 2; ++i)
            overCorner |= handleHitArea(i).contains(event->position());
        setCursor(overCorner ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
        return;
    }
    // The offset is measured from the press, not from the last move. Each move recomputes the
    // rectangle from m_grabRect, so clamping at one step does not pile up over the next.
    const QPointF d = toPicture(event->position()) - m_grab;
    QRectF r = m_grabRect;
    if (m_drag == Drag::Move) {
        r.translate(d);
    } else {
        // Resized keeping the picture's proportions (one factor for both sides).
        const double grow = qMax(d.x(), d.y());
        r.setWidth(r.width() + grow);
        r.setHeight(r.height() + grow * (m_grabRect.height() / qMax(1e-6, m_grabRect.width())));
    }
    m_rects[m_active] = orvane::slideshow::clampedMotionRect(r);
    update();
}

void MotionEditor::mouseReleaseEvent(QMouseEvent *)
{
    if (m_drag == Drag::None)
        return;
    // changed is emitted here and not during the move, so listeners get one update for each drag.
    m_drag = Drag::None;
    describe();
    emit changed(m_rects[0], m_rects[1]);
}

bool MotionEditor::focusNextPrevChild(bool next)
{
    // Tab goes from the start rectangle to the end one, then on to the next control.
    if (hasFocus() && ((next && m_active == 0) || (!next && m_active == 1))) {
        setActiveRect(next ? 1 : 0);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void MotionEditor::keyPressEvent(QKeyEvent *event)
{
    // A step is 2 % of the picture, or 10 % with Control held.
    const double step = event->modifiers() & Qt::ControlModifier ? 0.1 : 0.02;
    QRectF r = m_rects[m_active];
    const bool resize = event->modifiers() & Qt::ShiftModifier;
    double dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Space:
        setActiveRect(1 - m_active);
        return;
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    // Keys this widget does not use go to QWidget, so they can reach the parent.
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (resize) {
        // A Shift+arrow adds the same normalised amount to the width and the height, unlike the
        // mouse resize. Shift+Right with a 0.02 step widens and heightens by 0.02; Left and Up
        // shrink.
        const double grow = dx != 0 ? dx : dy;
        r.setWidth(r.width() + grow);
        r.setHeight(r.height() + grow);
    } else {
        r.translate(dx, dy);
    }
    m_rects[m_active] = orvane::slideshow::clampedMotionRect(r);
    describe();
    update();
    emit changed(m_rects[0], m_rects[1]);
}
