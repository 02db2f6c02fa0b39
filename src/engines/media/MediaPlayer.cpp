/*
 * Implements MediaPlayer as a front over a module Session: each call goes to the session when one
 * is open and otherwise gives a neutral value (0, NaN, null image, empty info). Settings, demuxer
 * options, filter texts with their measured scales and the display size are kept on the player, so
 * each open() copies them into the new session's config. Session callbacks, which may come from
 * any thread, are queued to the player's thread tagged with a session number, and a notice from a
 * closed or replaced session is dropped there. Filter texts are measured before they are stored,
 * so a text that does not parse leaves the previous filter in place.
 */
#include "MediaPlayer.h"

#include "engines/media/MediaModule.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::media {

namespace {

// The module's entry points, or a failure saying why there are none.
const detail::MediaModuleEntry *module(MediaResult *failure)
{
    QString error;
    // The loader's message becomes an Unavailable result, which every caller below returns as is.
    const detail::MediaModuleEntry *entry = detail::mediaModule(&error);
    if (!entry && failure)
        *failure = MediaResult::failure(MediaStatus::Unavailable, error);
    return entry;
}

// Source seconds per output second of a filter text; an empty text needs no
// module.
MediaResult measureScale(bool video, const QString &text, double *scale)
{
    *scale = 1;
    // Empty or whitespace-only text means no filter: scale 1 and success without loading the
    // module.
    if (text.trimmed().isEmpty())
        return MediaResult::success();
    MediaResult result;
    const detail::MediaModuleEntry *entry = module(&result);
    if (!entry)
        return result;
    QString error;
    // For example, a video text that does not parse gives BadFilter with: Video filter "text":
    // followed by the module's message.
    if (!entry->measureFilterScale(video, text, scale, &error))
        return MediaResult::failure(MediaStatus::BadFilter,
                                    QStringLiteral("%1 filter \"%2\": %3").arg(video ? "Video" : "Audio", text, error));
    return MediaResult::success();
}

} // namespace

MediaResult probeMedia(const QString &pathOrUrl, MediaInfo *info, const QStringList &options)
{
    MediaResult result;
    const detail::MediaModuleEntry *entry = module(&result);
    // Without the module, info is left untouched and the Unavailable result is returned.
    return entry ? entry->probe(pathOrUrl, info, options) : result;
}

QString loadMediaLibraries()
{
    QString error;
    // The local error stays empty when the module loads, so an empty string means usable.
    detail::mediaModule(&error);
    return error;
}

MediaPlayer::MediaPlayer(QObject *parent) : MediaPlayer(PlayerSettings{}, parent) {}

MediaPlayer::MediaPlayer(const PlayerSettings &settings, QObject *parent) : QObject(parent), settings_(settings)
{
    settings_.volume = std::clamp(settings_.volume, 0.0, 1.0);
}

MediaPlayer::~MediaPlayer()
{
    // Joins the session's threads while the player is still whole, so no callback that captures
    // this runs during destruction.
    session_.reset();
}

MediaResult MediaPlayer::open(const QString &pathOrUrl)
{
    // The old session is destroyed first, so its threads are joined before a new one starts.
    close();
    detail::SessionConfig config{settings_, options_, videoFilters_, audioFilters_, videoScale_, audioScale_, displaySize_};
    // The number is raised before the callbacks capture it. Opening A gets 1 and then B gets 2, so
    // a frame notice from A that arrives later carries 1, not 2, and deliverFrame drops it.
    const quint64 id = ++sessionId_;
    detail::SessionCallbacks callbacks{
        [this, id] { QMetaObject::invokeMethod(this, [this, id] { deliverFrame(id); }, Qt::QueuedConnection); },
        [this, id] { QMetaObject::invokeMethod(this, [this, id] { deliverFinished(id); }, Qt::QueuedConnection); },
    };
    MediaResult result;
    const detail::MediaModuleEntry *entry = module(&result);
    if (!entry)
        return result;
    // The session is held by unique_ptr so that a failed open destroys it on return.
    std::unique_ptr<detail::Session> session(entry->createSession(std::move(config), std::move(callbacks)));
    result = session->open(pathOrUrl);
    // close() has already run, so on failure session_ stays null and nothing is open.
    if (!result)
        return result;
    session_ = std::move(session);
    url_ = pathOrUrl;
    return result;
}

void MediaPlayer::close()
{
    if (!session_)
        return;
    // Listeners are told so they drop the picture: currentFrame() is now null. Nothing is emitted
    // when nothing was open.
    session_.reset();
    url_.clear();
    emit frameChanged();
}

bool MediaPlayer::isOpen() const
{
    return session_ != nullptr;
}

QString MediaPlayer::url() const
{
    return url_;
}

void MediaPlayer::play()
{
    if (session_)
        session_->play();
}

void MediaPlayer::pause()
{
    if (session_)
        session_->pause();
}

bool MediaPlayer::playing() const
{
    // A paused file that has not ended still counts as playing.
    return session_ && !session_->ended();
}

bool MediaPlayer::paused() const
{
    return session_ && session_->paused();
}

double MediaPlayer::position() const
{
    return session_ ? session_->position() : 0.0;
}

void MediaPlayer::setPosition(double seconds)
{
    if (session_)
        session_->seek(seconds);
}

double MediaPlayer::duration() const
{
    return session_ ? session_->duration() : 0.0;
}

double MediaPlayer::framePosition() const
{
    return session_ ? session_->framePosition() : std::numeric_limits<double>::quiet_NaN();
}

void MediaPlayer::setVolume(double volume)
{
    // Non-finite input becomes full volume; finite input is clamped, so 1.7 gives 1.0 and -0.2
    // gives 0.
    settings_.volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
    if (session_)
        session_->setVolume(settings_.volume);
}

MediaResult MediaPlayer::setVideoFilters(const QString &text)
{
    double scale = 1;
    // On failure the stored text, its scale and the playing session's filter all stay as they
    // were.
    if (MediaResult measured = measureScale(true, text, &scale); !measured)
        return measured;
    videoFilters_ = text;
    // The scale is kept so the next open() passes it into the session's config along with the
    // text.
    videoScale_ = scale;
    if (session_)
        session_->setVideoFilter(text, scale);
    return MediaResult::success();
}

MediaResult MediaPlayer::setAudioFilters(const QString &text)
{
    double scale = 1;
    // Same rule as the video filter: nothing changes unless the text measures.
    if (MediaResult measured = measureScale(false, text, &scale); !measured)
        return measured;
    audioFilters_ = text;
    audioScale_ = scale;
    if (session_)
        session_->setAudioFilter(text, scale);
    return MediaResult::success();
}

void MediaPlayer::stepForward()
{
    if (session_)
        session_->step();
}

QImage MediaPlayer::currentFrame() const
{
    return session_ ? session_->currentFrame() : QImage();
}

QString MediaPlayer::currentSubtitle() const
{
    return session_ ? session_->currentSubtitle() : QString();
}

void MediaPlayer::setDisplaySize(const QSize &size)
{
    // The size is stored even with nothing open, so the next open() uses it.
    displaySize_ = size;
    if (session_)
        session_->setDisplaySize(size);
}

MediaInfo MediaPlayer::info() const
{
    return session_ ? session_->info() : MediaInfo{};
}

PlaybackStatistics MediaPlayer::statistics() const
{
    return session_ ? session_->statistics() : PlaybackStatistics{};
}

void MediaPlayer::deliverFrame(quint64 session)
{
    // Drops notices from a replaced session (other number) or arriving after close() (no session).
    if (session != sessionId_ || !session_)
        return;
    // The session is told of the delivery before listeners are signalled.
    session_->frameDelivered();
    emit frameChanged();
}

void MediaPlayer::deliverFinished(quint64 session)
{
    // The same check as for frames, so a replaced session's end is never reported.
    if (session != sessionId_ || !session_)
        return;
    emit finished();
}

} // namespace orvane::media
