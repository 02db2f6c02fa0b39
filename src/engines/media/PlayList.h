#pragma once
// The MultiMedia tab's play list: one file or a list of files played one
// after another on a MediaPlayer, optionally looping, with the slower and
// faster speeds and the mapping of the position slider.
//
// The list is stepped from outside (step(), at each tick of the tab's list
// timer, and when the player reports the end of a file): an entry counts as
// played once its position reached 99.5 % of its duration. A file that
// cannot be opened is reported and passed over, so a list goes on with its
// next entry. No widgets and no timers here: the caller owns the clock.
#include "engines/media/MediaPlayer.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace orvane::media {

// The end rule of the play list: the position has reached 99.5 % of the
// duration. A duration of 0 (nothing open, a live stream) never reaches it.
bool reachedEnd(double position, double duration);

enum class Speed { Normal, Slower, Faster };

// Filter texts of a speed ("setpts=2.0*PTS" and "atempo=0.5" for Slower).
QString videoFilterFor(Speed speed);
QString audioFilterFor(Speed speed);
// The position slider's range for a file of this duration at a speed:
// twice the duration at half speed, half at double speed (whole seconds,
// rounded half to even).
int sliderRange(double duration, Speed speed);
// The slider runs over the time the file takes to play at the speed: a
// position in the file and a slider value convert by the range's scale.
int sliderValueFor(double position, double duration, Speed speed);
double positionForSlider(int value, double duration, Speed speed);

class PlayList {
public:
    explicit PlayList(MediaPlayer &player);

    // Told of every file that starts (after an open that worked) and of every
    // file that could not be opened (with the player's message).
    std::function<void(const QString &path)> started;
    std::function<void(const QString &path, const MediaResult &result)> failed;

    // Plays one file at normal speed: closes what is open, gives the player
    // the options (none for files; "icy=1" for a radio stream), opens
    // (blocking) and plays. Ends a list that was playing: the file is then
    // the only entry.
    MediaResult playFile(const QString &path, const QStringList &options = {});
    // Plays the files one after another, blank entries left out. An entry
    // that cannot be opened is reported and the next one tried. False when
    // the list has no entry that plays (nothing then plays).
    bool playList(const QStringList &paths);
    // Jumps to an entry of the list playing (index into entries()); the list
    // goes on from there. False when the entry cannot be played (the list
    // then goes on with the next one that can).
    bool playEntry(int index);

    // The list step: with a list, the next entry once the current one has
    // ended, and the first again after the last when loop is set; with a
    // single file and loop set, the file again from its start. Returns true
    // when a file was started.
    bool step(bool loop);

    // Speeds: the filters back to normal, then those of the speed, and a seek
    // back to where the file was. Returns the new slider range.
    int setSpeed(Speed speed);
    Speed speed() const { return m_speed; }
    // The slider's value for the playing position, and the seek of a slider value.
    int sliderValue() const;
    void seekSlider(int value);
    int sliderMaximum() const { return sliderRange(m_player.duration(), m_speed); }

    // The files of the list (a single file: that file alone) and where it is.
    const QStringList &entries() const { return m_entries; }
    int lastIndex() const { return m_entries.size() - 1; } // 0 or less: no list
    int currentIndex() const { return m_current; }
    bool isList() const { return m_entries.size() > 1; }
    // The last entry of the list has started (the next end loops or stops).
    bool lastStarted() const { return m_lastStarted; }
    // The file playing (or the last one asked for).
    QString currentPath() const { return m_currentPath; }
    // Empties the list and closes the player's file.
    void stop();

private:
    // Opens and plays one entry at normal speed; reports failures.
    bool open(const QString &path, const QStringList &options = {});
    // From index on, the first entry that plays; false when none does.
    bool openFrom(int index);

    MediaPlayer &m_player;
    QStringList m_entries;
    int m_current = 0;
    bool m_lastStarted = false;
    // A pass over the list has opened something since the list (re)started:
    // a list of files that all fail does not loop for ever.
    bool m_openedInPass = false;
    QString m_currentPath;
    QStringList m_options; // of the single file (a stream opened again with them)
    Speed m_speed = Speed::Normal;
};

// The album photo show's order: the album's pictures one after another,
// the first again after the last, for as long as the show runs.
class PhotoCycle {
public:
    struct Step {
        QString from; // the picture on screen (input of the transition)
        QString to;   // the next picture (its target)
    };
    // Starts with the first picture on screen; false for an album without pictures.
    bool start(const QStringList &pictures);
    void clear() { m_pictures.clear(); m_index = -1; }
    bool running() const { return !m_pictures.isEmpty(); }
    // The picture on screen ("" when none).
    QString shown() const { return m_index >= 0 ? m_pictures.value(m_index) : QString(); }
    // Moves on to the next picture (the first after the last).
    Step next();
    const QStringList &pictures() const { return m_pictures; }

private:
    QStringList m_pictures;
    int m_index = -1;
};

} // namespace orvane::media
