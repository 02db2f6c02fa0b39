#pragma once
// Shared pieces of the 2D player's tests: a clock driven by hand, an audio
// player that plays by that clock, a recording wrapper around the real one,
// and a fixture with its own slide show tables in the root folder.
#include "app/AppFixture.h"

#include "slideshow/TSSRun1.h"
#include "engines/shows/SlideShowStore.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>

#include <climits>
#include <functional>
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

// The real audio player, with each start recorded against a real clock.
class RecordingAudio final : public slideshow::ShowAudio {
public:
    RecordingAudio() : m_inner(slideshow::mediaPlayerAudio()) { m_clock.start(); }

    std::vector<AudioStart> started;
    QStringList refused;

    void clear() override { m_inner->clear(); }
    bool play(const QString &path) override
    {
        const bool ok = m_inner->play(path);
        if (ok)
            started.push_back({QFileInfo(path).fileName(), m_clock.elapsed()});
        else
            refused << path;
        return ok;
    }
    void stop() override { m_inner->stop(); }
    bool playing() const override { return m_inner->playing(); }
    double currentTime() const override { return m_inner->currentTime(); }
    double duration() const override { return m_inner->duration(); }
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    std::unique_ptr<slideshow::ShowAudio> m_inner;
    QElapsedTimer m_clock;
};

class PlayerFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        createWindows();
        ASSERT_TRUE(QDir(root()).mkpath("PlayerTables"));
        store.open(rootFile("PlayerTables"), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
        manual = std::make_shared<ManualClock>();
        audio = std::make_shared<ClockedAudio>(manual);
    }
    void TearDown() override
    {
        player.reset();
        AppFixture::TearDown();
    }

    // A picture of the show (its file written unless missing is set).
    QString addPicture(const QString &name, const QString &time, const QString &effect = "FadeTransition",
                       QRgb colour = 0xFF3366CC, QSize size = {160, 90}, bool missing = false)
    {
        const QString path = rootFile(name);
        if (!missing)
            writePicture(path, size.width(), size.height(), colour);
        store.addFile(show, path, time, effect, "now");
        return path;
    }
    // An audio file of the show played by ClockedAudio for the given seconds
    // (a negative length: the file cannot be played).
    QString addAudio(const QString &name, double seconds)
    {
        const QString path = rootFile(name);
        store.addFile(show, path, QString(), QString(), "now");
        if (seconds >= 0)
            audio->lengths.insert(path, seconds);
        return path;
    }

    // The quarter-screen window (400 x 225) unless a test says otherwise.
    static slideshow::PlayerSettings quarter()
    {
        slideshow::PlayerSettings s;
        s.sizeCode = 0;
        return s;
    }
    // Opens the player on the manual clock and the clocked audio.
    void start(slideshow::PlayerSettings settings = quarter())
    {
        settings.show = show;
        player = std::make_unique<TSSRun1>(settings, store);
        player->setClock(manual);
        player->setAudio(audio);
        startedAt = manual->t;
        QObject::connect(player.get(), &TSSRun1::showClosed, [this] { closedAt = manual->t - startedAt; });
        player->show();
        ASSERT_TRUE(player->waitForPictures());
    }

    // Moves the clock on by ms, running every step and transition end that
    // falls within, in order; stops early once the window has closed.
    void advance(qint64 ms)
    {
        const qint64 end = manual->t + ms;
        for (int guard = 0; guard < 10000 && manual->t < end && closedAt < 0; ++guard) {
            manual->t = std::max(manual->t, std::min(end, player->nextWakeMs()));
            player->poll();
            ASSERT_TRUE(player->waitForPictures());
        }
        if (closedAt < 0)
            manual->t = end;
    }
    // Runs until the window closes (at most limitMs).
    void runToEnd(qint64 limitMs = 600'000) { advance(limitMs); }
    qint64 now() const { return manual->t - startedAt; }

    slideshow::SlideShowStore store;
    QString show = "Holiday";
    std::shared_ptr<ManualClock> manual;
    std::shared_ptr<ClockedAudio> audio;
    std::unique_ptr<TSSRun1> player;
    qint64 startedAt = 0;
    qint64 closedAt = -1; // clock time of the close after the start
};

} // namespace orvane::testing
