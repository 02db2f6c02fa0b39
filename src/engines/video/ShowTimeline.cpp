/*
 * Lays a show's pictures out in time and reads that layout back. showTimeline builds each
 * picture's span once, pointAt finds what is on screen at a time, frameCount sizes the video, and
 * fitToMusic works backwards from a music length to display times. The functions keep no state and
 * share only the extra-time constants, so the export, the editor and the fitted times count one
 * show length alike.
 */
#include "engines/video/ShowTimeline.h"

#include "engines/filters/FilterEngine.h"

#include <QCoreApplication>

#include <cmath>

namespace orvane::video {

bool isTransitionEffect(const QString &effect)
{
    const QString name = effect.trimmed();
    return !name.isEmpty() && filters::categoryOf(name) == QLatin1String("Transition");
}

ShowTimeline showTimeline(const QList<slideshow::ShowFile> &pictures)
{
    ShowTimeline t;
    qint64 at = 0;
    for (int i = 0; i < pictures.size(); ++i) {
        const slideshow::ShowFile &f = pictures[i];
        TimelineSlide s;
        s.path = f.path;
        // The first picture is shown straight; the others by their transition.
        s.effect = i > 0 && isTransitionEffect(f.effect) ? f.effect.trimmed() : QString();
        s.motion = f.motion;
        s.startMs = at;
        // Example: two pictures of 5000 ms span 0..9000 and 9000..17000, giving a 17000 ms show.
        at += f.displayMs() + (i == 0 ? kFirstExtraMs : kLaterExtraMs);
        s.endMs = at;
        t.slides.append(s);
    }
    t.lengthMs = at;
    return t;
}

TimelinePoint pointAt(const ShowTimeline &timeline, double ms)
{
    TimelinePoint p;
    // The negated test also rejects NaN; an empty show, or a time at or past the end, gives slide
    // -1.
    if (timeline.slides.isEmpty() || !(ms >= 0) || ms >= double(timeline.lengthMs))
        return p;
    // The slide whose span holds ms (binary search over the start times).
    int lo = 0, hi = int(timeline.slides.size()) - 1;
    while (lo < hi) {
        // Rounding mid up lets lo advance without looping forever, so the search ends on the last
        // slide starting at or before ms.
        const int mid = (lo + hi + 1) / 2;
        if (double(timeline.slides[mid].startMs) <= ms)
            lo = mid;
        else
            hi = mid - 1;
    }
    const TimelineSlide &s = timeline.slides[lo];
    p.slide = lo;
    if (s.hasTransition() && ms < double(s.startMs + kTransitionMs)) {
        // Example: 1500 ms into a transition gives 50; progress runs 0..100 and motion stays 0
        // until the hold begins.
        const double value = qBound(0.0, 100.0 * (ms - double(s.startMs)) / kTransitionMs, 100.0);
        p.progress = int(std::nearbyint(value));
        p.motion = 0;
        return p;
    }
    // hold is 0 when the transition fills the whole span; motion then stays 0 instead of dividing
    // by zero.
    const double hold = double(s.endMs - s.holdStartMs());
    p.motion = hold > 0 ? qBound(0.0, (ms - double(s.holdStartMs())) / hold, 1.0) : 0.0;
    return p;
}

qint64 frameCount(qint64 lengthMs, int fps)
{
    if (lengthMs <= 0 || fps <= 0)
        return 0;
    // Frame n starts at n / fps seconds; every frame that starts before the end.
    return (lengthMs * fps + 999) / 1000;
}

namespace {
// The players' own time of count pictures: 4 s for the first, 3 s for each later one.
qint64 stepsMs(int count) { return count <= 0 ? 0 : kFirstExtraMs + qint64(count - 1) * kLaterExtraMs; }
} // namespace

MusicFit fitToMusic(int count, qint64 audioMs, qint64 minMs, qint64 maxMs)
{
    MusicFit fit;
    if (count <= 0)
        return fit;
    if (audioMs <= 0) {
        fit.status = MusicFit::Status::NoMusic;
        return fit;
    }
    fit.shortestMs = stepsMs(count) + count * minMs;
    // n pictures at minMs take minMs + 4 s + (n - 1) * (minMs + 3 s).
    const qint64 first = minMs + kFirstExtraMs, later = minMs + kLaterExtraMs;
    // Example: 60000 ms of music at minMs 3000 gives first 7000, later 6000, so 1 + 53000 / 6000 =
    // 9 pictures.
    fit.mostPictures = audioMs < first ? 0 : int(1 + (audioMs - first) / later);
    if (fit.shortestMs > audioMs) {
        fit.status = MusicFit::Status::TooManyPictures;
        return fit;
    }
    // The time left for the pictures, in steps of 10 ms, spread evenly.
    const qint64 steps = (audioMs - stepsMs(count)) / 10;
    // Example: 3 pictures in 60000 ms leave 50000 ms, 5000 steps, so each is 1666 with extra 2,
    // giving 16670, 16670 and 16660 ms.
    const qint64 each = steps / count, extra = steps % count;
    qint64 longest = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 ms = (each + (i < extra ? 1 : 0)) * 10;
        fit.timesMs << ms;
        fit.showMs += ms;
        longest = qMax(longest, ms);
    }
    fit.showMs += stepsMs(count);
    // The times are kept even above maxMs; only the status tells the caller.
    fit.status = longest > maxMs ? MusicFit::Status::AboveMaximum : MusicFit::Status::Fits;
    return fit;
}

QString timeTextOf(int seconds) { return QStringLiteral("%1").arg(qMax(0, seconds), 2); }

QString lengthText(qint64 ms)
{
    const qint64 total = (qMax<qint64>(0, ms) + 500) / 1000;
    const qint64 h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString showLengthLine(qint64 picturesMs, qint64 audioMs)
{
    const QString pictures = lengthText(picturesMs);
    if (audioMs <= 0)
        return QCoreApplication::translate("ShowTimeline", "Pictures %1, no audio").arg(pictures);
    const QString audio = lengthText(audioMs);
    // Integer division truncates toward zero, so the added half second rounds to the nearest
    // second. With 5000 ms more audio the line reads 5 s; with 400 ms less it reads 0, so they end
    // together.
    const qint64 diff = (audioMs - picturesMs + (audioMs >= picturesMs ? 500 : -500)) / 1000;
    if (diff == 0)
        return QCoreApplication::translate("ShowTimeline", "Pictures %1, audio %2, they end together").arg(pictures, audio);
    if (diff > 0)
        return QCoreApplication::translate("ShowTimeline", "Pictures %1, audio %2, pictures %3 s shorter")
            .arg(pictures, audio, QString::number(diff));
    return QCoreApplication::translate("ShowTimeline", "Pictures %1, audio %2, pictures %3 s longer")
        .arg(pictures, audio, QString::number(-diff));
}

} // namespace orvane::video
