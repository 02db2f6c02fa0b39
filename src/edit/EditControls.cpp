/*
 * Provides three custom widgets for the Edit sub-tab. TSwitch paints a checkable button as a
 * rounded track with a sliding knob. TSelectionPoint is a 15-pixel child of a TImage that stores
 * its point in bitmap pixels and maps that point to widget coordinates whenever it moves, the
 * picture is resized or the bitmap changes. Dragging and arrow keys emit Track on each real move,
 * and Released follows a left-button drag. TColorComboBox lists every named QColor with a swatch
 * and keeps the ARGB value as each item's data.
 */
#include "edit/EditControls.h"

#include "widgets/ImageControl.h"

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

// ---------------------------------------------------------------- TSwitch

TSwitch::TSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void TSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The track is inset 3 pixels top and bottom, and a radius of half its height gives round
    // ends.
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    const qreal r = track.height() / 2;
    const QColor on = palette().color(QPalette::Highlight);
    const QColor off = palette().color(QPalette::Mid);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? on : off);
    p.drawRoundedRect(track, r, r);
    const qreal knob = rect().height() - 2;
    // The knob's diameter is the height minus 2. At the 44x22 size hint it is 20, so the knob sits
    // at x=1 when off and at x=44-20-1=23 when on.
    const qreal x = isChecked() ? rect().width() - knob - 1 : 1;
    p.setBrush(palette().color(QPalette::Button).lighter(130));
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.drawEllipse(QRectF(x, 1, knob, knob));
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(on, 1, Qt::DotLine));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r + 2, r + 2);
    }
}

// ---------------------------------------------------------------- TSelectionPoint

TSelectionPoint::TSelectionPoint(TImage *picture, QPointF pos) : QWidget(picture), m_picture(picture), m_pos(pos)
{
    // 2*7+1 = 15 pixels, so a centre pixel sits exactly kGripSize from each edge; Relocate and
    // mousePressEvent both rely on that offset.
    setFixedSize(2 * kGripSize + 1, 2 * kGripSize + 1);
    setCursor(Qt::SizeAllCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // Picture resizes reach eventFilter and bitmap changes reach Relocate, so the grip follows its
    // point without the owner moving it.
    picture->installEventFilter(this);
    connect(picture, &TImage::bitmapChanged, this, &TSelectionPoint::Relocate);
    Relocate();
    show();
}

void TSelectionPoint::SetPosition(QPointF pos)
{
    m_pos = pos;
    Relocate();
}

void TSelectionPoint::Relocate()
{
    // The picture control maps control points to pixels linearly; invert it.
    const QPointF origin = m_picture->toBitmap(QPointF(0, 0));
    const QPointF unit = m_picture->toBitmap(QPointF(1, 1)) - origin;
    // A zero step on either axis is treated as 1 so the division below cannot divide by zero.
    const double sx = unit.x() != 0 ? unit.x() : 1, sy = unit.y() != 0 ? unit.y() : 1;
    // Example: toBitmap(0,0)=(10,20) and toBitmap(1,1)=(12,22) give a scale of 2. A point at
    // (30,40) then centres at (10,10), and the grip's top left moves to (3,3).
    const QPointF centre((m_pos.x() - origin.x()) / sx, (m_pos.y() - origin.y()) / sy);
    move(int(std::lround(centre.x())) - kGripSize, int(std::lround(centre.y())) - kGripSize);
}

bool TSelectionPoint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::Resize)
        Relocate();
    // The base result is returned, so the resize still reaches the picture control.
    return QWidget::eventFilter(watched, event);
}

void TSelectionPoint::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
    p.setBrush(m_dragging ? QColor(255, 200, 0, 230) : QColor(255, 255, 255, 210));
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 255));
    p.drawEllipse(r.center(), 2.0, 2.0);
}

void TSelectionPoint::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // The offset lets the grip's centre, not the pointer, follow the drag, so a grab off-centre
    // does not make the grip jump.
    m_grab = e->position() - QPointF(kGripSize, kGripSize);
    update();
}

void TSelectionPoint::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging)
        return;
    const QPointF centreInPicture = mapToParent(e->position() - m_grab);
    const QPointF pos = clamped(m_picture->toBitmap(centreInPicture));
    // Unchanged positions, such as a drag pinned against an edge by clamping, emit no Track.
    if (pos == m_pos)
        return;
    SetPosition(pos);
    emit Track();
}

QPointF TSelectionPoint::clamped(QPointF pos) const
{
    // The grip stays on the picture.
    const QSize size = m_picture->Bitmap().size();
    // With no bitmap there is nothing to clamp against, so the position passes through unchanged.
    if (size.isEmpty())
        return pos;
    // Each coordinate is limited to 0 through the bitmap's width or height, both ends included.
    return QPointF(std::clamp(pos.x(), 0.0, double(size.width())), std::clamp(pos.y(), 0.0, double(size.height())));
}

void TSelectionPoint::keyPressEvent(QKeyEvent *e)
{
    const double step = e->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPointF d;
    switch (e->key()) {
    case Qt::Key_Left: d = {-step, 0}; break;
    case Qt::Key_Right: d = {step, 0}; break;
    case Qt::Key_Up: d = {0, -step}; break;
    case Qt::Key_Down: d = {0, step}; break;
    // Other keys go to QWidget so focus navigation and shortcuts still work.
    default: QWidget::keyPressEvent(e); return;
    }
    const QPointF pos = clamped(m_pos + d);
    // At an edge the clamped step equals the current position, so neither a move nor Track
    // happens.
    if (pos != m_pos) {
        SetPosition(pos);
        emit Track();
    }
}

void TSelectionPoint::mouseReleaseEvent(QMouseEvent *e)
{
    // Released is emitted only to end a left-button drag that a press started.
    if (e->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    update();
    emit Released();
}

// ---------------------------------------------------------------- TColorComboBox

namespace {
QIcon swatch(QColor colour)
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(colour);
    // The outlined rectangle is drawn at 13 so its one-pixel pen stays inside the 14-pixel pixmap.
    p.drawRect(0, 0, 13, 13);
    return QIcon(pm);
}
} // namespace

TColorComboBox::TColorComboBox(QWidget *parent) : QComboBox(parent)
{
    setFixedWidth(88);
    for (const QString &name : QColor::colorNames()) {
        const QColor c = QColor::fromString(name);
        addItem(swatch(c), name, QVariant::fromValue<quint32>(c.rgba()));
    }
    // findData picks the first entry whose value equals opaque white.
    SetColor(0xFFFFFFFF);
    // This connection is made after the initial selection, so building the box emits no Change.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Change(); });
}

quint32 TColorComboBox::Color() const
{
    const QVariant v = currentData();
    // An empty list has no valid data, and opaque white is returned then.
    return v.isValid() ? v.value<quint32>() : 0xFFFFFFFFu;
}

void TColorComboBox::SetColor(quint32 argb)
{
    int index = findData(QVariant::fromValue<quint32>(argb));
    // An unlisted colour goes to the top under its uppercase hex ARGB name. A later call with the
    // same value finds that entry instead of adding another.
    if (index < 0) {
        const QColor c = QColor::fromRgba(argb);
        insertItem(0, swatch(c), c.name(QColor::HexArgb).toUpper(), QVariant::fromValue<quint32>(argb));
        index = 0;
    }
    setCurrentIndex(index);
}
