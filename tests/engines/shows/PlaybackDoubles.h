#pragma once
// Stand-ins for the players' clock and audio player: a clock driven by hand
// and an audio player that plays files of known lengths by that clock. The
// players' window tests (tests/slideshow) run on them too.
#include "engines/shows/ShowAudioList.h"
#include "engines/shows/ShowPacer.h"

#include <QFileInfo>
#include <QHash>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace orvane::testing {

class ManualClock final : public slideshow::PlayerClock {
public:
    qint64 t = 1'000'000;
    qint64 msecs() const override { return t; }
};

struct AudioStart {
    QString file; // file name
    qint64 at;    // clock time of the start
};

// Plays files of known lengths by the manual clock; a file it has no length
// for cannot be played (missing or not a sound file).
class ClockedAudio final : public slideshow::ShowAudio {
public:
    explicit ClockedAudio(std::shared_ptr<ManualClock> clock) : m_clock(std::move(clock)) {}

    QHash<QString, double> lengths; // by path, seconds
    std::vector<AudioStart> started;

    void clear() override { m_open = false; }
    bool play(const QString &path) override
    {
        m_open = false;
        if (!lengths.contains(path))
            return false;
        m_open = true;
        m_length = lengths.value(path);
        m_startedAt = m_clock->t;
        started.push_back({QFileInfo(path).fileName(), m_clock->t});
        return true;
    }
    void stop() override { m_open = false; }
    bool playing() const override { return m_open && elapsed() < m_length; }
    double currentTime() const override { return m_open ? std::min(elapsed(), m_length) : 0.0; }
    double duration() const override { return m_open ? m_length : 0.0; }

private:
    double elapsed() const { return (m_clock->t - m_startedAt) / 1000.0; }
    std::shared_ptr<ManualClock> m_clock;
    bool m_open = false;
    double m_length = 0;
    qint64 m_startedAt = 0;
};

} // namespace orvane::testing
