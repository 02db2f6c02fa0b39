/*
 * Paces a slide show on a replaceable monotonic clock. A single-shot step timer and a repeating
 * frame timer both call poll, which reports animation progress, emits stepDue once the deadline
 * has passed, and then calls schedule to re-arm the timers. The next deadline is counted from the
 * step's due time, not from when its handler finished. Inside a step, setInterval counts from that
 * due time through stepTime. advancePictureCursor is the cursor rule the step handlers use.
 */
#include "engines/shows/ShowPacer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <climits>
#include <cmath>

namespace orvane::slideshow {

namespace {

constexpr int kFrameIntervalMs = 15; // how often a running animation asks for a frame

class SteadyClock final : public PlayerClock {
public:
    SteadyClock() { m_timer.start(); }
    qint64 msecs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace

std::shared_ptr<PlayerClock> steadyPlayerClock() { return std::make_shared<SteadyClock>(); }

bool advancePictureCursor(int &cursor, int count, bool audioPlaying)
{
    // Example: with 5 pictures, cursor 4 is at the end; with none, every cursor is.
    const bool atEnd = count <= 0 || cursor >= count - 1;
    if (!atEnd) {
        ++cursor;
        return false;
    }
    // Only playing audio wraps the cursor to the first picture; otherwise it stays on the last and
    // the end is reported.
    if (audioPlaying && count > 0) {
        cursor = 0;
        return false;
    }
    return true;
}

ShowPacer::ShowPacer(QObject *parent) : QObject(parent), m_clock(steadyPlayerClock())
{
    m_stepTimer = new QTimer(this);
    m_stepTimer->setSingleShot(true);
    m_stepTimer->setTimerType(Qt::PreciseTimer);
    // Both timers lead to the same poll, so whichever fires handles both a due step and a frame.
    connect(m_stepTimer, &QTimer::timeout, this, [this] { poll(); });
    m_frameTimer = new QTimer(this);
    m_frameTimer->setInterval(kFrameIntervalMs);
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    connect(m_frameTimer, &QTimer::timeout, this, [this] { poll(); });
}

ShowPacer::~ShowPacer() = default;

void ShowPacer::setClock(std::shared_ptr<PlayerClock> clock)
{
    if (clock)
        m_clock = std::move(clock);
}

void ShowPacer::start()
{
    m_enabled = true;
    m_interval = 1000;
    // This only sets the deadline; the timers are armed when schedule (directly or through poll)
    // runs.
    m_deadline = now() + m_interval;
}

void ShowPacer::stop()
{
    m_stopped = true;
    m_stepTimer->stop();
    m_frameTimer->stop();
    m_ani.running = false;
}

void ShowPacer::setInterval(int ms)
{
    m_interval = ms;
    // Inside a step handler this counts from the step's due time, so the handler's own run time
    // does not add up.
    m_deadline = stepTime() + ms;
}

void ShowPacer::startAnimation(qint64 start, int durationMs)
{
    m_ani.durationMs = durationMs;
    m_ani.start = start;
    m_ani.running = true;
}

void ShowPacer::poll()
{
    if (m_stopped)
        return;
    const qint64 time = now();
    if (m_ani.running)
        animate(time);
    if (m_enabled && time >= m_deadline) {
        const qint64 due = m_deadline;
        m_inTick = true;
        m_tickTime = due;
        emit stepDue();
        m_inTick = false;
        // A handler that called setInterval has already moved the deadline, which is kept.
        // Otherwise the next one is due one interval after the due time. Example: due at 1000,
        // handled at 1040, interval 1000 gives 2000, not 2040.
        if (m_deadline == due)
            m_deadline = due + m_interval;
        if (m_animateAfterStep && !m_stopped && m_ani.running)
            animate(time);
    }
    schedule();
}

qint64 ShowPacer::nextWakeMs() const
{
    // A disabled or stopped pacer has no step to wake for.
    qint64 wake = m_enabled && !m_stopped ? m_deadline : LLONG_MAX;
    if (m_ani.running)
        wake = qMin(wake, m_ani.start + m_ani.durationMs);
    return wake;
}

void ShowPacer::schedule()
{
    if (m_stopped) {
        m_stepTimer->stop();
        m_frameTimer->stop();
        return;
    }
    if (m_enabled)
        m_stepTimer->start(int(qBound(qint64(0), m_deadline - now(), qint64(INT_MAX))));
    else
        m_stepTimer->stop();
    // A running frame timer is not restarted, so its 15 ms rhythm is not reset by each poll.
    if (m_ani.running && !m_frameTimer->isActive())
        m_frameTimer->start();
    else if (!m_ani.running)
        m_frameTimer->stop();
}

// The progress follows the clock: a frame that comes late shows the progress
// of its time, and the animation always ends its duration after it started.
void ShowPacer::animate(qint64 time)
{
    // Example: start 0 and duration 3000 at clock 1500 gives 50; later times are capped at 100,
    // which ends the animation.
    const double value = qBound(0.0, 100.0 * double(time - m_ani.start) / m_ani.durationMs, 100.0);
    if (value >= 100.0)
        m_ani.running = false;
    emit progressed(int(std::nearbyint(value)));
}

} // namespace orvane::slideshow
