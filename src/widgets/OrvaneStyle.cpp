#include "widgets/OrvaneStyle.h"

#include "engines/core/MainWindowRules.h"
#include "widgets/PaintedIconEngine.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QPointer>
#include <QWidget>

namespace {

QColor between(const QColor &from, const QColor &to, qreal t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

enum class Shape { Box, Circle };

// One indicator in option->rect: the outline, the inside in the colour
// behind it (a shade darker or lighter while pressed) and the mark when
// checked (a tick, a dash when partly checked, a dot for a radio button).
void drawIndicator(const QStyleOption *option, QPainter *painter, Shape shape, QPalette::ColorRole backRole,
                   QPalette::ColorRole inkRole)
{
    const QStyle::State state = option->state;
    const QPalette &palette = option->palette;
    const bool enabled = state & QStyle::State_Enabled;
    // A selected list item shows its check on the selection's colours.
    const bool selected = backRole == QPalette::Base && (state & QStyle::State_Selected);
    const QColor back = palette.color(selected ? QPalette::Highlight : backRole);
    const QColor ink = palette.color(selected ? QPalette::HighlightedText : inkRole);
    // 3:1 is the bar; the anti-aliased edge of a circle shows a little less
    // than the colour it is drawn in, so the colour aims above it. Disabled
    // indicators stay visible but step back, as disabled text does.
    QColor outline = QColor::fromRgba(orvane::IndicatorOutlineColor(back.rgba(), ink.rgba(), enabled ? 3.6 : 1.8));
    if (enabled && (state & QStyle::State_MouseOver))
        outline = ink;
    const QColor inside = (state & QStyle::State_Sunken) ? between(back, ink, 0.2) : back;
    const QColor mark = enabled ? ink : outline;

    const QRect area = option->rect;
    const int side = qMin(area.width(), area.height());
    if (side <= 2)
        return;
    const QRectF square(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side);
    // A circle's edge is anti-aliased over two pixels: a line of one and a
    // half keeps its middle at the full outline colour.
    const qreal line = side >= 22 ? 2.0 : shape == Shape::Circle ? 1.5 : 1.0;
    const QRectF box = square.adjusted(line / 2, line / 2, -line / 2, -line / 2);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(outline, line));
    painter->setBrush(inside);
    if (shape == Shape::Circle)
        painter->drawEllipse(box);
    else
        painter->drawRoundedRect(box, side / 7.0, side / 7.0);

    if (shape == Shape::Circle) {
        if (state & QStyle::State_On) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            const qreal r = side * 0.24;
            painter->drawEllipse(square.center(), r, r);
        }
    } else if (state & (QStyle::State_On | QStyle::State_NoChange)) {
        const qreal w = square.width(), h = square.height();
        painter->setPen(QPen(mark, qMax<qreal>(1.5, side / 6.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        if (state & QStyle::State_NoChange) {
            painter->drawLine(QPointF(square.left() + w * 0.27, square.center().y()),
                              QPointF(square.right() - w * 0.27, square.center().y()));
        } else {
            QPainterPath tick;
            tick.moveTo(square.left() + w * 0.25, square.top() + h * 0.52);
            tick.lineTo(square.left() + w * 0.43, square.top() + h * 0.70);
            tick.lineTo(square.left() + w * 0.76, square.top() + h * 0.31);
            painter->drawPath(tick);
        }
    }
    painter->restore();
}

// A double chevron in the square centred in rect, pointing right or down,
// in ink; with a halo, a wider stroke of it under the chevron.
void drawChevron(QPainter *painter, const QRectF &rect, bool down, const QColor &ink, const QColor &halo = QColor())
{
    const qreal side = qMin(rect.width(), rect.height());
    if (side < 4)
        return;
    const QRectF box(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side, side);
    QPainterPath path;
    for (int k = 0; k < 2; ++k) {
        // Two arrow heads one after the other along the direction they point.
        const qreal a = 0.2 + 0.3 * k, b = a + 0.25;
        auto at = [&](qreal along, qreal across) {
            return down ? QPointF(box.left() + across * side, box.top() + along * side)
                        : QPointF(box.left() + along * side, box.top() + across * side);
        };
        path.moveTo(at(a, 0.2));
        path.lineTo(at(b, 0.5));
        path.lineTo(at(a, 0.8));
    }
    const qreal line = qMax<qreal>(1.5, side / 8.0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    if (halo.isValid()) {
        painter->setPen(QPen(halo, line + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(path);
    }
    painter->setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
    painter->restore();
}

// The toolbar's overflow button's icon. It takes the button's text colour
// when it is drawn, which the style sheet in force has set by then; without
// its button it is dark inside a light halo, which shows on any background.
class ChevronIconEngine final : public PaintedIconEngine {
public:
    ChevronIconEngine(bool down, const QWidget *button) : m_down(down), m_button(button) {}
    QIconEngine *clone() const override { return new ChevronIconEngine(m_down, m_button); }
    QString key() const override { return QStringLiteral("orvane-chevron"); }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        if (m_button) {
            const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
            drawChevron(painter, rect, m_down, m_button->palette().color(group, QPalette::ButtonText));
            return;
        }
        painter->save();
        painter->setOpacity(mode == QIcon::Disabled ? 0.45 : 1.0);
        drawChevron(painter, rect, m_down, QColor(40, 40, 40), QColor(255, 255, 255, 200));
        painter->restore();
    }
private:
    bool m_down;
    QPointer<const QWidget> m_button;
};

} // namespace

OrvaneStyle::OrvaneStyle() = default;

void OrvaneStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
        drawIndicator(option, painter, Shape::Box, QPalette::Window, QPalette::WindowText);
        return;
    case PE_IndicatorRadioButton:
        drawIndicator(option, painter, Shape::Circle, QPalette::Window, QPalette::WindowText);
        return;
    case PE_IndicatorItemViewItemCheck:
        drawIndicator(option, painter, Shape::Box, QPalette::Base, QPalette::Text);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void OrvaneStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Qt's overflow button has neither a name nor a tip of its own.
    if (widget->objectName() == QLatin1String("qt_toolbar_ext_button") && widget->accessibleName().isEmpty()) {
        widget->setAccessibleName(QCoreApplication::translate("OrvaneStyle", "More tools"));
        widget->setAccessibleDescription(QCoreApplication::translate("OrvaneStyle", "Shows the toolbar's buttons that do not fit in the window"));
        widget->setToolTip(QCoreApplication::translate("OrvaneStyle", "More tools"));
    }
}

QIcon OrvaneStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
        // The overflow button asks with an option made from itself.
        const QWidget *button = widget;
        if (!button && option)
            button = qobject_cast<const QWidget *>(option->styleObject);
        return QIcon(new ChevronIconEngine(standardIcon == SP_ToolBarVerticalExtensionButton, button));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
