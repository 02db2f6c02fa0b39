/*
 * Draws a picture's Ken Burns motion over a span of clock time. start stores the picture, motion
 * and span, then arms a precise single-shot QTimer. Each poll maps the clock to a progress from 0
 * to 1 and passes the frame for it to the show callback. poll waits without drawing until the span
 * begins, skips frames whose progress has not changed, and stops once progress reaches 1.
 */
#include "engines/shows/ShowMotion.h"

#include <QTimer>

namespace orvane::slideshow {

namespace {
constexpr qint64 kFrameMs = 33; // about 30 frames a second
}

ShowMotion::ShowMotion(Clock clock, Show show, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_show(std::move(show)), m_timer(new QTimer(this))
{
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ShowMotion::poll);
}

void ShowMotion::start(const QImage &picture, const KenBurns &kb, QSize box, qint64 fromMs, qint64 toMs)
{
    m_picture = picture;
    m_kb = kb;
    m_box = box;
    m_from = fromMs;
    // A reversed span is narrowed to zero length, and progressAt then jumps from 0 to 1 at fromMs.
    m_to = qMax(fromMs, toMs);
    m_active = !kb.isNone() && !picture.isNull();
    m_lastT = -1;
    if (!m_active) {
        m_timer->stop();
        return;
    }
    // The first poll comes at fromMs or within one frame, whichever is sooner; a start already
    // past fromMs polls at once.
    m_timer->start(int(qBound<qint64>(0, fromMs - m_clock(), kFrameMs)));
}

void ShowMotion::stop()
{
    m_active = false;
    m_timer->stop();
}

double ShowMotion::progressAt(qint64 ms) const
{
    if (m_to <= m_from)
        return ms >= m_from ? 1.0 : 0.0;
    // Example: from 1000 to 5000 at clock 2000 gives 1000 / 4000 = 0.25.
    return qBound(0.0, double(ms - m_from) / double(m_to - m_from), 1.0);
}

QImage ShowMotion::frame(double t) const { return motionFrame(m_picture, m_kb, t, m_box); }

void ShowMotion::poll()
{
    if (!m_active)
        return;
    const qint64 now = m_clock();
    if (now < m_from) {
        // The delay is at least 1 ms so the wait before fromMs never becomes a zero-delay loop.
        m_timer->start(int(qBound<qint64>(1, m_from - now, kFrameMs)));
        return;
    }
    const double t = progressAt(now);
    // A repeated progress, such as while the clock stands still, draws nothing.
    if (t != m_lastT) {
        m_lastT = t;
        m_show(frame(t));
    }
    if (t >= 1.0) {
        stop(); // held at its end until the next step
        return;
    }
    m_timer->start(int(kFrameMs));
}

} // namespace orvane::slideshow
