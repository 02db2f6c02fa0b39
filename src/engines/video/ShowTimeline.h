#pragma once
// A slide show laid out in time as the 2D player steps through it: the first
// picture stays its seconds + 4, every later one its seconds + 3, of which
// the first 3 seconds are its transition from the picture before (when its
// effect is one of the catalogue's transitions). A picture's Ken Burns motion
// runs while it is held after its transition (over its whole time when it
// comes without one). The video export draws its frames from this layout,
// and the editor's show length and "fit to music" count with it.
#include "engines/shows/SlideShowStore.h"

#include <QList>
#include <QString>

namespace orvane::video {

constexpr int kTransitionMs = 3000;   // the players' transition animation
constexpr int kFirstExtraMs = 4000;   // the first picture: its seconds + 4
constexpr int kLaterExtraMs = 3000;   // every later one: its seconds + 3

// Whether a picture's effect is a transition the players animate.
bool isTransitionEffect(const QString &effect);

struct TimelineSlide {
    QString path;
    QString effect; // the transition into this picture; empty: shown straight
    slideshow::KenBurns motion;
    qint64 startMs = 0, endMs = 0;

    bool hasTransition() const { return !effect.isEmpty(); }
    // Where the picture's motion starts: after its transition.
    qint64 holdStartMs() const { return hasTransition() ? qMin(endMs, startMs + kTransitionMs) : startMs; }
};

struct ShowTimeline {
    QList<TimelineSlide> slides;
    qint64 lengthMs = 0;
};

// The layout of a show's pictures in the players' order.
ShowTimeline showTimeline(const QList<slideshow::ShowFile> &pictures);

// What is on screen at a time of the show.
struct TimelinePoint {
    int slide = -1;      // -1: before the first or past the last picture
    int progress = -1;   // the transition's progress 0..100 while it runs, else -1
    double motion = 0;   // the slide's Ken Burns progress 0..1
};
// The transition's progress is rounded half to even, as the players' track
// bar takes it.
TimelinePoint pointAt(const ShowTimeline &timeline, double ms);

// Frames of a video of the show at fps frames per second (the last frame
// starts before the show's end).
qint64 frameCount(qint64 lengthMs, int fps);

// "Fit to Music": display times for count pictures that make the show end
// with audioMs of music, counting the first picture's 4 and every later
// one's 3 seconds as the players and the export do. The time left is spread
// over the pictures in steps of 10 ms (the first ones get the extra step),
// so the show ends at most 10 ms before the music: within a frame at every
// rate the export offers.
struct MusicFit {
    enum class Status {
        Fits,           // times holds the fitted times
        NoPictures,
        NoMusic,
        TooManyPictures, // even at minMs a picture the show outlasts the music
        AboveMaximum,    // times fit, but a picture would stay longer than maxMs
    };
    Status status = Status::NoPictures;
    QList<qint64> timesMs;   // per picture, in show order (Fits, AboveMaximum)
    qint64 showMs = 0;       // the fitted show's length
    qint64 shortestMs = 0;   // the show's length with every picture at minMs
    int mostPictures = 0;    // how many pictures fit the music at minMs
};
MusicFit fitToMusic(int count, qint64 audioMs, qint64 minMs = 3000, qint64 maxMs = 30000);

// The table's time text of a number of seconds (" 5", "12").
QString timeTextOf(int seconds);

// The editor's show length line: "Pictures 1:05, audio 1:10, 5 s shorter".
QString showLengthLine(qint64 picturesMs, qint64 audioMs);
// m:ss of a length (h:mm:ss from an hour on), whole seconds rounded.
QString lengthText(qint64 ms);

} // namespace orvane::video
