/*
 * Draws how many pictures were taken per year, month or day as a bar chart, and frames it with a
 * caption and a zoom-out button. Timeline::setCounts passes the counts to
 * TimelineChart::setCounts, which fills the empty periods in between, rescales the bars and
 * refreshes the screen-reader description. Painting and hit testing both use step() and
 * chartArea(), so the bars drawn and the bars clicked line up. A click or Return on a bar emits
 * barClicked with the period string, which Timeline forwards as periodChosen. Period strings read
 * "yyyy", "yyyy-MM" or "yyyy-MM-dd", and daysOf turns them into the first and last day they cover.
 */
#include "browse/Timeline.h"

#include "widgets/Controls.h"

#include <QAccessible>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvane::catalog;

namespace {

// The strip under the bars, in pixels, that holds their labels.
constexpr int kLabelHeight = 14;

// A "yyyy-MM" string becomes the locale's short month name and the year. A year or a full day has
// a different number of parts, so it comes back unchanged.
QString periodName(const QString &period)
{
    const QStringList parts = period.split(QLatin1Char('-'));
    if (parts.size() == 2)
        return QLocale().monthName(parts[1].toInt(), QLocale::ShortFormat) + QLatin1Char(' ') + parts[0];
    return period;
}

// The label under a bar: the year, the month's short name, the day.
QString barLabel(Period period, const QString &value)
{
    const QStringList parts = value.split(QLatin1Char('-'));
    switch (period) {
    case Period::Year: return value;
    case Period::Month: return parts.size() > 1 ? QLocale().monthName(parts[1].toInt(), QLocale::ShortFormat) : value;
    // For "2021-03-07" this gives "7", because toInt drops the leading zero.
    case Period::Day: return parts.size() > 2 ? QString::number(parts[2].toInt()) : value;
    }
    return value;
}

} // namespace

TimelineChart::TimelineChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimelineChart"));
    setAccessibleName(tr("Pictures by date taken"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumHeight(60);
    describe();
}

namespace {

// The periods between the first and the last counted, the empty ones with
// 0, so the bars stand where their time is.
QList<PeriodCount> withGaps(Period period, const QList<PeriodCount> &counts)
{
    // With one count or none there is no gap to fill.
    if (counts.size() < 2)
        return counts;
    const auto key = [period](const QDate &d) {
        return period == Period::Year    ? d.toString(QStringLiteral("yyyy"))
               : period == Period::Month ? d.toString(QStringLiteral("yyyy-MM"))
                                         : d.toString(Qt::ISODate);
    };
    const auto next = [period](const QDate &d) {
        return period == Period::Year ? d.addYears(1) : period == Period::Month ? d.addMonths(1) : d.addDays(1);
    };
    const QDate first = Timeline::daysOf(counts.first().period).first;
    const QDate last = Timeline::daysOf(counts.last().period).first;
    // Only the start day of each end period is used. Spans over about 200 years are left unfilled,
    // so a bad date cannot produce a huge list of bars.
    if (!first.isValid() || !last.isValid() || first.daysTo(last) > 366 * 200)
        return counts;
    QHash<QString, qint64> byPeriod;
    for (const PeriodCount &c : counts)
        byPeriod.insert(c.period, c.count);
    QList<PeriodCount> out;
    // For Month with "2020-01" = 3 and "2020-03" = 5, this gives 2020-01: 3, 2020-02: 0, 2020-03:
    // 5. QHash::value returns 0 for a period that has no count.
    for (QDate d = first; d <= last; d = next(d))
        out << PeriodCount{key(d), byPeriod.value(key(d))};
    return out;
}

} // namespace

void TimelineChart::setCounts(Period period, const QList<PeriodCount> &counts)
{
    m_period = period;
    m_counts = withGaps(period, counts);
    m_max = 0;
    // The filled-in periods all count 0, so taking the maximum over the counts given gives the
    // same result.
    for (const PeriodCount &c : counts)
        m_max = std::max(m_max, c.count);
    m_current = counts.isEmpty() ? -1 : qBound(0, m_current, int(counts.size()) - 1);
    m_hover = -1;
    describe();
    update();
}

double TimelineChart::step() const
{
    // Bars no wider than kWidestBar: a few years stay bars, not blocks.
    constexpr double kWidestBar = 56;
    // Example: a 400-pixel area with 5 bars gives 80, capped to 56, so the bars do not fill the
    // width. With 100 bars each step is 4.
    return std::min(kWidestBar, double(chartArea().width()) / double(std::max<qsizetype>(1, m_counts.size())));
}

QRect TimelineChart::chartArea() const { return rect().adjusted(4, 4, -4, -4 - kLabelHeight); }

QRect TimelineChart::barRect(int bar) const
{
    if (bar < 0 || bar >= m_counts.size())
        return {};
    const QRect area = chartArea();
    const double step = this->step();
    const int left = area.left() + int(bar * step);
    const int right = area.left() + int((bar + 1) * step);
    // Steps of 4 pixels or more leave a 2-pixel gap between bars.
    const int width = std::max(1, right - left - (step >= 4 ? 2 : 0));
    // Heights scale to the largest count. Any bar, even one counting 0, is at least 2 pixels tall,
    // unless every count is 0.
    const int height = m_max > 0 ? std::max(2, int(area.height() * double(m_counts[bar].count) / double(m_max))) : 0;
    return QRect(left, area.bottom() - height + 1, width, height);
}

int TimelineChart::barAt(int x) const
{
    const QRect area = chartArea();
    if (m_counts.isEmpty() || x < area.left() || x > area.right())
        return -1;
    const int bar = int((x - area.left()) / step());
    // Returns -1 to the right of the last bar, where capped steps leave the area empty.
    return bar < m_counts.size() ? bar : -1;
}

void TimelineChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette pal = palette();
    p.fillRect(rect(), pal.base());
    if (m_counts.isEmpty()) {
        p.setPen(pal.color(QPalette::PlaceholderText));
        p.drawText(rect(), Qt::AlignCenter, tr("No dated pictures"));
        return;
    }
    const QRect area = chartArea();
    const double step = this->step();
    const QFontMetrics fm = fontMetrics();
    // Starting far to the left ensures the first label is always drawn.
    int lastLabelRight = -1000;
    for (int i = 0; i < m_counts.size(); ++i) {
        const QRect bar = barRect(i);
        QColor fill = pal.color(QPalette::Highlight);
        // Only the hovered and chosen bars are drawn fully opaque.
        if (i != m_hover && i != m_current)
            fill.setAlpha(170);
        p.fillRect(bar, fill);
        if (i == m_current && hasFocus()) {
            p.setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
            p.drawRect(bar.adjusted(-1, -1, 0, 0));
        }
        // Labels where they fit without running into the one before.
        const QString label = barLabel(m_period, m_counts[i].period);
        const int w = fm.horizontalAdvance(label);
        const int centre = area.left() + int((i + 0.5) * step);
        // A label is skipped unless it starts more than 4 pixels past the end of the last label
        // drawn.
        if (centre - w / 2 > lastLabelRight + 4) {
            p.setPen(pal.color(QPalette::Text));
            p.drawText(QRect(centre - w / 2, area.bottom() + 2, w, kLabelHeight), Qt::AlignCenter, label);
            lastLabelRight = centre + w / 2;
        }
    }
}

void TimelineChart::mousePressEvent(QMouseEvent *event)
{
    const int bar = barAt(event->position().toPoint().x());
    // The bar under the pointer is found before the button is checked. Presses outside every bar
    // are ignored.
    if (event->button() != Qt::LeftButton || bar < 0)
        return;
    m_current = bar;
    emit barClicked(m_counts[bar].period);
}

void TimelineChart::mouseMoveEvent(QMouseEvent *event)
{
    const int bar = barAt(event->position().toPoint().x());
    if (bar == m_hover)
        return;
    m_hover = bar;
    // The tool tip follows the bar under the pointer and is cleared between bars.
    setToolTip(bar < 0 ? QString()
                       : tr("%1: %2 pictures", "a month or year: how many pictures")
                             .arg(periodName(m_counts[bar].period), QString::number(m_counts[bar].count)));
    update();
}

void TimelineChart::keyPressEvent(QKeyEvent *event)
{
    if (m_counts.isEmpty())
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    // When no bar is chosen (-1), both Left and Right choose the first bar.
    case Qt::Key_Left: m_current = std::max(0, m_current - 1); break;
    case Qt::Key_Right: m_current = std::min(int(m_counts.size()) - 1, m_current + 1); break;
    case Qt::Key_Home: m_current = 0; break;
    case Qt::Key_End: m_current = int(m_counts.size()) - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Return, Enter and Space act like a click and leave the choice as it is, so the function
        // returns without repainting.
        if (m_current >= 0)
            emit barClicked(m_counts[m_current].period);
        return;
    default: return QWidget::keyPressEvent(event);
    }
    describe();
    update();
}

void TimelineChart::describe()
{
    // A screen reader hears the bar chosen with the arrow keys and what the
    // chart holds.
    QString text;
    if (m_counts.isEmpty())
        text = tr("No dated pictures");
    else {
        text = (m_period == Period::Year    ? tr("%1 years from %2 to %3")
                : m_period == Period::Month ? tr("%1 months from %2 to %3")
                                            : tr("%1 days from %2 to %3"))
                   .arg(QString::number(m_counts.size()), periodName(m_counts.first().period),
                        periodName(m_counts.last().period));
        if (m_current >= 0)
            text = tr("%1; chosen %2, %3 pictures; arrow keys choose, Return shows it")
                       .arg(text, periodName(m_counts[m_current].period), QString::number(m_counts[m_current].count));
    }
    setAccessibleDescription(text);
}

Timeline::Timeline(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Timeline"));
    setAccessibleName(tr("Timeline of the dates taken"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto *top = new QHBoxLayout;
    Caption = makeControl<QLabel>(this, "TimelineCaption", QString(), QString());
    ZoomOut = makeControl<QToolButton>(this, "TimelineZoomOut", tr("Zoom out"),
                                       tr("Back to the months or years around this period"));
    ZoomOut->setAccessibleDescription(ZoomOut->toolTip());
    ZoomOut->setText(tr("Zoom out"));
    // Stays disabled until counts finer than a year are shown.
    ZoomOut->setEnabled(false);
    top->addWidget(Caption, 1);
    top->addWidget(ZoomOut);
    layout->addLayout(top);
    Chart = new TimelineChart(this);
    layout->addWidget(Chart, 1);
    connect(Chart, &TimelineChart::barClicked, this, &Timeline::periodChosen);
    connect(ZoomOut, &QToolButton::clicked, this, &Timeline::zoomOut);
}

void Timeline::setCounts(Period period, const QList<PeriodCount> &counts)
{
    Chart->setCounts(period, counts);
    qint64 total = 0;
    // The caption's total adds up the counts given. The filled-in gaps only add zeros.
    for (const PeriodCount &c : counts)
        total += c.count;
    Caption->setText((period == Period::Year    ? tr("Pictures per year taken: %1")
                      : period == Period::Month ? tr("Pictures per month taken: %1")
                                                : tr("Pictures per day taken: %1"))
                         .arg(total));
    // Years are the coarsest view, so there is nothing to zoom out to.
    ZoomOut->setEnabled(period != Period::Year);
}

std::pair<QDate, QDate> Timeline::daysOf(const QString &period)
{
    const QStringList parts = period.split(QLatin1Char('-'));
    bool ok = false;
    const int year = parts.value(0).toInt(&ok);
    // A first part that is not a number gives a pair of invalid dates. withGaps then returns the
    // counts as they are.
    if (!ok)
        return {};
    if (parts.size() == 1)
        return {QDate(year, 1, 1), QDate(year, 12, 31)};
    const int month = parts[1].toInt();
    if (parts.size() == 2) {
        const QDate first(year, month, 1);
        // Example: "2020-02" gives 1 and 29 February, because the end is the first of the next
        // month minus one day.
        return {first, first.addMonths(1).addDays(-1)};
    }
    const QDate day(year, month, parts[2].toInt());
    return {day, day};
}
