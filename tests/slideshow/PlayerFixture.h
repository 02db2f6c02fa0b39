#pragma once
// Shared pieces of the 2D player's tests: the clock driven by hand and the
// audio player that plays by it (engines/shows/PlaybackDoubles.h), a
// recording wrapper around the real player, and a fixture with its own slide
// show tables in the root folder.
#include "app/AppFixture.h"
#include "engines/shows/PlaybackDoubles.h"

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
        player = std::make_unique<TSSRun1>(settings, store, &Orvane1->SlideShows->SLIDESHOW_FLG);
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
