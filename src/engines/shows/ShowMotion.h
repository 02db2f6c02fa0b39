#pragma once
// The Ken Burns motion of the picture a player holds on screen: from the
// hold's start (after the picture's transition) to the next step, the
// picture's part at that moment is drawn about 30 times a second on the
// player's clock. Both players (TSSRun1, TSLSRun2) move their pictures
// through one, so they and the video export show the same motion.
#include "engines/shows/KenBurns.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <functional>

class QTimer;

namespace orvane::slideshow {

class ShowMotion : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;
    using Show = std::function<void(const QImage &frame)>;
    ShowMotion(Clock clock, Show show, QObject *parent = nullptr);

    // Moves picture (at most box large) from fromMs to toMs of the clock;
    // nothing is drawn before fromMs (a transition may still run then).
    void start(const QImage &picture, const KenBurns &kb, QSize box, qint64 fromMs, qint64 toMs);
    void stop();
    bool active() const { return m_active; }
    // Draws the frame of the clock's time when it is due (the timer calls it).
    void poll();
    // The picture's part at a progress of 0..1.
    QImage frame(double t) const;
    // The progress at a clock time (0 before the start, 1 at the end).
    double progressAt(qint64 ms) const;

private:
    Clock m_clock;
    Show m_show;
    QTimer *m_timer;
    QImage m_picture;
    KenBurns m_kb;
    QSize m_box;
    qint64 m_from = 0, m_to = 0;
    bool m_active = false;
    double m_lastT = -1;
};

} // namespace orvane::slideshow
