#pragma once
// The slide show's audio list: the show's audio files played one after
// another on the show's audio player, as both players (TSSRun1, TSLSRun2)
// play them. A file that cannot be played is passed over for the next.
#include "engines/shows/SlideShowStore.h"

#include <QList>

#include <memory>

namespace orvane::slideshow {

// The audio player as the show uses it.
class ShowAudio {
public:
    virtual ~ShowAudio() = default;
    // Releases the file.
    virtual void clear() = 0;
    // Opens the file and starts playing it; false when it cannot be played
    // (missing, not a sound file).
    virtual bool play(const QString &path) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    // Seconds; both 0 when nothing is open, equal once the file has ended.
    virtual double currentTime() const = 0;
    virtual double duration() const = 0;
};
// The program's media player (FFmpeg and SDL), sound only.
std::unique_ptr<ShowAudio> mediaPlayerAudio();

class ShowAudioList {
public:
    // started: where the files started so far are counted (the players'
    // MEDIACOUNT); a file passed over counts too.
    explicit ShowAudioList(int &started) : m_started(started) {}

    // The player the files play on; the program's media player unless one
    // has been set before ensurePlayer.
    void setPlayer(std::shared_ptr<ShowAudio> player) { m_player = std::move(player); }
    void ensurePlayer();

    // Starts the list anew with the show's files: counted from 0, and, when
    // there are any, the first playable one playing.
    void load(QList<ShowFile> files);
    int size() const { return m_files.size(); }

    bool playing() const { return m_player && m_player->playing(); }
    void stop();

    // The audio's part of a step: a file that has played to its end is
    // stopped, and the next one starts when none plays. True when the show
    // is to close now: closing (the last picture has been reached) and no
    // file left playing.
    bool step(bool closing);

    // Starts the next file; one that cannot be played (missing, damaged, a
    // format without a decoder) is passed over for the one after it, so that
    // a bad file neither ends the show's music nor leaves the later files
    // unplayed.
    void startNext();
    // The file has played to its end (both times are 0 when nothing is open).
    bool ended() const;

private:
    int &m_started;
    std::shared_ptr<ShowAudio> m_player;
    QList<ShowFile> m_files;
};

} // namespace orvane::slideshow
