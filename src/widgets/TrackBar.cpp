/*
 * Maps a range of doubles onto a QSlider's fixed integer track of 0 to kSteps. The double value is
 * kept apart from the slider position, so SetValue holds an exact value while the handle shows its
 * nearest step. m_placing marks moves made by the code itself, so that positionMoved ignores the
 * valueChanged they cause. Change is emitted only when the stored value actually differs.
 */
#include "widgets/TrackBar.h"

#include <algorithm>
#include <cmath>

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    // Track 0 to 1000; arrow keys move 10 positions (1 %) and page keys 100 (10 %).
    QSlider::setRange(0, kSteps);
    setSingleStep(kSteps / 100);
    setPageStep(kSteps / 10);
    connect(this, &QSlider::valueChanged, this, &TTrackBar::positionMoved);
}

int TTrackBar::positionOf(double value) const
{
    if (m_max <= m_min)
        return 0;
    // Range 0 to 2, value 0.5: 0.25 × 1000 = 250.
    return int(std::lround((value - m_min) / (m_max - m_min) * kSteps));
}

void TTrackBar::SetRange(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    m_min = min;
    // A max below min collapses the range to the single value min.
    m_max = std::max(min, max);
    const double old = m_value;
    m_value = std::clamp(m_value, m_min, m_max);
    // Suppresses positionMoved, which would otherwise replace the exact value with the position's
    // rounded one.
    m_placing = true;
    setSliderPosition(positionOf(m_value));
    m_placing = false;
    if (m_value != old)
        emit Change();
}

void TTrackBar::SetValue(double value)
{
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, m_min, m_max);
    const bool changed = value != m_value;
    m_value = value;
    m_placing = true;
    setSliderPosition(positionOf(value));
    m_placing = false;
    if (changed)
        emit Change();
}

void TTrackBar::positionMoved(int position)
{
    if (m_placing)
        return;
    // The ends of the track give the ends of the range exactly.
    const double v = position <= 0 ? m_min
                     : position >= kSteps ? m_max
                                          : m_min + (m_max - m_min) * double(position) / kSteps;
    if (v == m_value)
        return;
    m_value = v;
    emit Change();
}
