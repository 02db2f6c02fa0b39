/*
 * Maps a playback Speed to filter texts and to a slider scale, and lets PlayList drive a
 * MediaPlayer through one file or a list of paths. Each open resets the speed to normal, sets the
 * player's filters before opening, and reports through the failed and started callbacks. step() is
 * polled: it moves on only once the player is closed or its position is within 0.5 % of the
 * duration, and it loops only when an entry opened during the pass. Slider values are seconds
 * scaled by the speed factor. PhotoCycle keeps a wrapping index over a list of pictures.
 */
#include "engines/media/PlayList.h"

#include <cmath>

namespace orvane::media {

namespace {

// Rounds to the nearest integer, ties to the even neighbour.
int roundEven(double v)
{
    // std::nearbyint uses the current rounding mode, which by default rounds ties to even: 2.5
    // gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

// Output seconds per source second, matching the setpts factors below: Slower stretches each
// source second to two.
double speedFactor(Speed speed)
{
    switch (speed) {
    case Speed::Slower:
        return 2.0;
    case Speed::Faster:
        return 0.5;
    case Speed::Normal:
        break;
    }
    return 1.0;
}

} // namespace

bool reachedEnd(double position, double duration)
{
    // This also catches NaN; a stream of unknown length never counts as ended.
    if (!(duration > 0))
        return false;
    // With a duration of 200 s, the end is reached at a position of 199 s or more.
    return position >= duration - duration * 0.005;
}

QString videoFilterFor(Speed speed)
{
    switch (speed) {
    case Speed::Slower:
        return QStringLiteral("setpts=2.0*PTS");
    case Speed::Faster:
        return QStringLiteral("setpts=0.5*PTS");
    case Speed::Normal:
        break;
    }
    // Normal still gives a non-empty text, so setting it goes through the media module's
    // measurement.
    return QStringLiteral("setpts=1.0*PTS");
}

QString audioFilterFor(Speed speed)
{
    switch (speed) {
    case Speed::Slower:
        return QStringLiteral("atempo=0.5");
    case Speed::Faster:
        return QStringLiteral("atempo=2.0");
    case Speed::Normal:
        break;
    }
    return QStringLiteral("atempo=1.0");
}

int sliderRange(double duration, Speed speed)
{
    if (!(duration > 0))
        return 0;
    // A duration of 125.3 s gives 251 units at Slower (250.6) and 63 at Faster (62.65).
    return roundEven(duration * speedFactor(speed));
}

int sliderValueFor(double position, double duration, Speed speed)
{
    // Zero, negative and NaN positions all map to the slider's start.
    if (!(position > 0))
        return 0;
    const int range = sliderRange(duration, speed);
    // Without a known length, the slider counts whole seconds.
    if (range <= 0)
        return roundEven(position);
    // A position of 60 s in 120 s at Slower (range 240) gives 120, bounded to 0..range.
    return qBound(0, roundEven(position * range / duration), range);
}

double positionForSlider(int value, double duration, Speed speed)
{
    const int range = sliderRange(duration, speed);
    // Without a known length, negative values seek to 0 s.
    if (range <= 0)
        return qMax(0, value);
    // This is the inverse of sliderValueFor: value 120 of range 240 over 120 s gives 60 s.
    return qBound(0, value, range) * duration / range;
}

PlayList::PlayList(MediaPlayer &player) : m_player(player) {}

bool PlayList::open(const QString &path, const QStringList &options)
{
    // Every file starts at normal speed; the player keeps its filter texts
    // for the files it opens, so they are set before the open.
    m_speed = Speed::Normal;
    m_player.setVideoFilters(videoFilterFor(Speed::Normal));
    m_player.setAudioFilters(audioFilterFor(Speed::Normal));
    // A file with no known length is not paused or closed here; MediaPlayer::open still closes it
    // before opening.
    if (m_player.duration() > 0) {
        m_player.pause();
        m_player.close();
    }
    // Cleared first so that a previous file's options do not carry over to a file opened without
    // any.
    m_player.clearOptions();
    if (!options.isEmpty())
        m_player.setOptions(options);
    m_currentPath = path;
    const MediaResult result = m_player.open(path);
    // On failure only failed is called, with the path and result; started is not.
    if (!result) {
        if (failed)
            failed(path, result);
        return false;
    }
    m_player.play();
    if (started)
        started(path);
    return true;
}

bool PlayList::openFrom(int index)
{
    // A negative index starts at 0. Entries that fail are each reported and skipped, and m_current
    // is left on the last one tried.
    for (int i = qMax(0, index); i < m_entries.size(); ++i) {
        m_current = i;
        m_lastStarted = i == lastIndex();
        if (open(m_entries[i])) {
            // Records that this pass played something, which step() needs before it loops.
            m_openedInPass = true;
            return true;
        }
    }
    return false;
}

MediaResult PlayList::playFile(const QString &path, const QStringList &options)
{
    m_entries = QStringList{path};
    m_options = options;
    m_current = 0;
    m_lastStarted = false;
    m_openedInPass = false;
    MediaResult outcome;
    // failed is wrapped for this one open, so the result is captured while the caller's handler is
    // still called; it is restored before the locals it refers to go away. If the open succeeds,
    // outcome stays success.
    const auto reported = failed;
    failed = [&outcome, &reported](const QString &p, const MediaResult &r) {
        outcome = r;
        if (reported)
            reported(p, r);
    };
    m_openedInPass = open(path, options);
    failed = reported;
    return outcome;
}

bool PlayList::playList(const QStringList &paths)
{
    QStringList entries;
    // List entries open without demuxer options.
    m_options.clear();
    // Blank paths are dropped: "a", " ", "b" gives "a", "b".
    for (const QString &p : paths)
        if (!p.trimmed().isEmpty())
            entries << p;
    m_entries = entries;
    m_current = 0;
    m_lastStarted = false;
    m_openedInPass = false;
    // An empty list closes the player and reports that nothing started.
    if (m_entries.isEmpty()) {
        m_player.close();
        return false;
    }
    return openFrom(0);
}

bool PlayList::playEntry(int index)
{
    // An out-of-range index changes nothing.
    if (index < 0 || index >= m_entries.size())
        return false;
    return openFrom(index);
}

bool PlayList::step(bool loop)
{
    if (m_entries.isEmpty())
        return false;
    // An entry has ended at 99.5 % of its length; nothing open means the
    // entry could not be played (or was closed), which ends it as well.
    const bool ended = !m_player.isOpen() || reachedEnd(m_player.position(), m_player.duration());
    if (!ended)
        return false;
    if (!isList()) {
        // A single file repeats while loop is set (not one that never opened).
        if (!loop || !m_openedInPass)
            return false;
        return open(m_entries.first(), m_options);
    }
    // Moves to the next entry; this returns false if it and every later entry fail.
    if (m_current < lastIndex())
        return openFrom(m_current + 1);
    // After the last entry: again from the first while loop is set, unless
    // no entry of the pass could be played.
    if (!loop || !m_openedInPass)
        return false;
    // Reset before the new pass, so a pass in which every entry fails stops the looping.
    m_openedInPass = false;
    return openFrom(0);
}

int PlayList::setSpeed(Speed speed)
{
    // The filters return to normal before the range and position are read; the position is then
    // sought again under the new filters. Returns the slider range: 90 s at Faster gives 45.
    m_player.setVideoFilters(videoFilterFor(Speed::Normal));
    m_player.setAudioFilters(audioFilterFor(Speed::Normal));
    const int range = sliderRange(m_player.duration(), speed);
    const double position = m_player.position();
    m_player.setVideoFilters(videoFilterFor(speed));
    m_player.setAudioFilters(audioFilterFor(speed));
    if (m_player.isOpen())
        m_player.setPosition(position);
    m_speed = speed;
    return range;
}

int PlayList::sliderValue() const
{
    // Uses the speed last set, which each open resets to Normal.
    return sliderValueFor(m_player.position(), m_player.duration(), m_speed);
}

void PlayList::seekSlider(int value)
{
    if (m_player.isOpen())
        m_player.setPosition(positionForSlider(value, m_player.duration(), m_speed));
}

void PlayList::stop()
{
    m_entries.clear();
    m_current = 0;
    m_lastStarted = false;
    m_openedInPass = false;
    if (m_player.isOpen()) {
        m_player.pause();
        m_player.close();
    }
}

bool PhotoCycle::start(const QStringList &pictures)
{
    m_pictures = pictures;
    // An empty list leaves no current picture (index -1) and reports false.
    m_index = pictures.isEmpty() ? -1 : 0;
    return !pictures.isEmpty();
}

PhotoCycle::Step PhotoCycle::next()
{
    if (m_pictures.isEmpty())
        return {};
    const QString from = shown();
    // Wraps around: with three pictures, index 2 goes to 0. The picture returned first is taken
    // from shown() before the index moves.
    m_index = (m_index + 1) % m_pictures.size();
    return {from, m_pictures[m_index]};
}

} // namespace orvane::media
