/*
 * Plays a show's audio files one after another on a ShowAudio player, by default the sound-only
 * media player built here. load resets the caller's started count and starts the first playable
 * file. Each step call then stops a file that has played to its end and starts the next one, and
 * startNext passes over any file the player refuses.
 */
#include "engines/shows/ShowAudioList.h"

#include "engines/media/MediaPlayer.h"

namespace orvane::slideshow {

namespace {

// The media player without pictures: sound only.
class MediaPlayerAudio final : public ShowAudio {
public:
    MediaPlayerAudio() : m_player(soundOnly()) {}
    void clear() override { m_player.close(); }
    bool play(const QString &path) override { return m_player.open(path).ok(); }
    void stop() override { m_player.close(); }
    bool playing() const override { return m_player.playing(); }
    double currentTime() const override { return m_player.position(); }
    double duration() const override { return m_player.duration(); }

private:
    // Video and subtitles are turned off so the media player opens files for their sound only.
    static media::PlayerSettings soundOnly()
    {
        media::PlayerSettings s;
        s.videoEnabled = false;
        s.subtitlesEnabled = false;
        return s;
    }
    media::MediaPlayer m_player;
};

} // namespace

std::unique_ptr<ShowAudio> mediaPlayerAudio() { return std::make_unique<MediaPlayerAudio>(); }

void ShowAudioList::ensurePlayer()
{
    if (!m_player)
        m_player = mediaPlayerAudio();
}

// m_player is dereferenced without a check whenever there are files, so ensurePlayer or setPlayer
// must have run first; an empty list only resets the count.
void ShowAudioList::load(QList<ShowFile> files)
{
    m_started = 0;
    m_files = std::move(files);
    if (m_files.isEmpty())
        return;
    m_player->clear();
    startNext();
}

void ShowAudioList::stop()
{
    if (m_player)
        m_player->stop();
}

bool ShowAudioList::step(bool closing)
{
    // When closing with nothing playing, the show may end at once; the ended check below is not
    // needed then.
    if (closing && !m_player->playing())
        return true;
    if (ended()) {
        m_player->stop();
        if (closing)
            return true;
    }
    // This also covers a file that was never started or failed, so a step always tries the
    // remaining files.
    if (!m_player->playing())
        startNext();
    return false;
}

void ShowAudioList::startNext()
{
    // Each attempt moves m_started on, even one that fails; when every remaining file fails,
    // nothing plays and m_started equals the list size.
    while (m_started < m_files.size()) {
        const QString path = m_files.at(m_started).path.trimmed();
        ++m_started;
        if (m_player->play(path))
            return;
    }
}

bool ShowAudioList::ended() const
{
    // With nothing open both times are 0, so this is also true before any file has played.
    return !m_player->playing() && m_player->currentTime() >= m_player->duration();
}

} // namespace orvane::slideshow
