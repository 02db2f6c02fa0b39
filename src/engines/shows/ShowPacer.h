#pragma once
// The slide show players' pacing: the step timer (the players' Timer1) that
// never drifts, and the transition animation whose progress follows the
// clock. The 2D player (TSSRun1) and the 3D player (TSLSRun2) each run on one.
//
// Steps are due at deadlines of a monotonic clock. A step that sets a new
// interval counts it from the step's own due time, not from the end of its
// handler, and a step that sets none is followed by the next one an interval
// after its due time; so the time handlers take never adds up over a show. A
// late step does not push the later ones back. The animation's progress
// (0 to 100) is read from the same clock at each frame, so a slow frame is
// dropped instead of stretching the transition.
#include <QObject>

#include <memory>

class QTimer;

namespace orvane::slideshow {

// Milliseconds of a monotonic clock. The players read their steps and their
// transition progress from one; tests drive it by hand.
class PlayerClock {
public:
    virtual ~PlayerClock() = default;
    virtual qint64 msecs() const = 0;
};
std::shared_ptr<PlayerClock> steadyPlayerClock();

// The transition's animation lasts 3 seconds in both players.
constexpr int kTransitionAnimationMs = 3000;

// The picture a step moves to: the next one; past the last one the cursor
// stays on it, unless audio still plays: then the pictures start again from
// the first. Returns whether the end has been reached (always with no
// pictures).
bool advancePictureCursor(int &cursor, int count, bool audioPlaying);

class ShowPacer : public QObject {
    Q_OBJECT
public:
    explicit ShowPacer(QObject *parent = nullptr);
    ~ShowPacer() override;

    // The clock of the steps and the animation (a null clock is ignored).
    void setClock(std::shared_ptr<PlayerClock> clock);
    const std::shared_ptr<PlayerClock> &clock() const { return m_clock; }
    qint64 now() const { return m_clock->msecs(); }

    // Whether poll, after a step, reads the animation again at once, so that
    // an animation the step started shows its progress at the poll's time.
    void setAnimateAfterStep(bool on) { m_animateAfterStep = on; }

    // Starts stepping as a new timer does: enabled, one second from now.
    void start();
    // Ends the steps and the animation for good (the show has closed).
    void stop();
    bool stopped() const { return m_stopped; }

    // Sets the step interval; the next step is due that long after the step
    // running now (its due time), or after now outside a step.
    void setInterval(int ms);
    int interval() const { return m_interval; }
    bool enabled() const { return m_enabled; }
    // The time a step counts from: its due time while its handler runs, else now.
    qint64 stepTime() const { return m_inTick ? m_tickTime : now(); }

    void startAnimation(qint64 start, int durationMs);
    // Ends the animation where it is (no further progress is reported).
    void stopAnimation() { m_ani.running = false; }
    bool animationRunning() const { return m_ani.running; }

    // Runs what is due at the clock's time: a frame of the animation, then a
    // step. The pacer's timers call it.
    void poll();
    // The clock time of the next step or of the animation's end, whichever
    // comes first; LLONG_MAX once stopped with no animation left.
    qint64 nextWakeMs() const;
    // Sets the timers for the next step and, while the animation runs, frames.
    void schedule();

signals:
    // A step is due (the players' Timer1 handler, NextSlide).
    void stepDue();
    // The animation's progress, 0 to 100, rounded half to even.
    void progressed(int value);

private:
    struct Animation {
        qint64 start = 0;
        int durationMs = kTransitionAnimationMs;
        bool running = false;
    };

    void animate(qint64 now);

    std::shared_ptr<PlayerClock> m_clock;
    // Timer1: enabled from the start with 1 second, as a new timer is.
    bool m_enabled = true;
    int m_interval = 1000;
    qint64 m_deadline = 0;
    bool m_inTick = false;
    qint64 m_tickTime = 0;
    bool m_stopped = false;
    bool m_animateAfterStep = false;
    Animation m_ani;
    QTimer *m_stepTimer = nullptr;
    QTimer *m_frameTimer = nullptr;
};

} // namespace orvane::slideshow
