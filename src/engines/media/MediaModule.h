#pragma once
// FFmpeg and SDL2 are large: with their codecs, filters and sound servers they
// bring more than a hundred shared libraries. Everything that calls them (the
// player's threads, probing, the show video's writer and sound track) is
// built into one module, orvane-media (.so / .dll), opened the first time a
// media file is probed, played or written. The program and its tools start
// without it. What crosses into the module is this table of entry points and
// the abstract session, writer and track it makes: no FFmpeg or SDL type.
//
// A build that compiles every source into one binary gets the same table
// linked in directly (builtInMediaModule).
#include "engines/media/MediaPlayer.h"
#include "engines/video/VideoBackend.h"

#include <functional>

namespace orvane::media::detail {

// Raised whenever MediaModuleEntry, the interfaces below or the types passed
// through them change: a module of another build is then refused instead of
// called.
constexpr int kMediaModuleAbi = 1;

struct SessionConfig {
    PlayerSettings settings;
    QStringList options;
    QString videoFilter, audioFilter;
    double videoScale = 1, audioScale = 1; // source seconds per output second
    QSize displaySize;
};

struct SessionCallbacks {
    std::function<void()> frameReady; // any thread
    std::function<void()> ended;      // any thread
};

// One opened file or stream and the threads that play it (PlaybackSession in
// the module). Destroying it joins every thread, so callbacks never outlive it.
class Session {
public:
    virtual ~Session() = default;
    virtual MediaResult open(const QString &url) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool paused() const = 0;
    virtual bool ended() const = 0;
    virtual double position() const = 0;
    virtual void seek(double seconds) = 0;
    virtual double duration() const = 0;
    virtual double framePosition() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual void setVideoFilter(const QString &text, double scale) = 0;
    virtual void setAudioFilter(const QString &text, double scale) = 0;
    virtual void step() = 0;
    virtual QImage currentFrame() const = 0;
    virtual QString currentSubtitle() const = 0;
    virtual void setDisplaySize(const QSize &size) = 0;
    virtual void frameDelivered() = 0;
    virtual MediaInfo info() const = 0;
    virtual PlaybackStatistics statistics() const = 0;
};

struct MediaModuleEntry {
    int abi;          // kMediaModuleAbi of the build that made the module
    const char *name; // "media": the module's file is orvane-media
    // The player.
    MediaResult (*probe)(const QString &pathOrUrl, MediaInfo *info, const QStringList &options);
    Session *(*createSession)(SessionConfig config, SessionCallbacks callbacks); // never null
    // Source seconds per output second of a filter text; false with a message
    // when it does not parse.
    bool (*measureFilterScale)(bool video, const QString &text, double *sourcePerOutput, QString *error);
    // The show videos.
    video::detail::WriterBackend *(*createWriter)(); // never null
    QString (*missingEncoders)(video::VideoCodec codec, bool audio);
    qint64 (*audioFileLengthMs)(const QString &path);
    video::detail::AudioTrackBackend *(*createAudioTrack)(const QStringList &paths); // never null
};

// The module's entry points, loaded on first use (thread-safe, once per
// process); null with *error set when the module is missing or unusable.
// It is looked for in ORVANE_MEDIA_MODULES when that variable is set, else
// beside the installed program, else in the build tree.
const MediaModuleEntry *mediaModule(QString *error);

// The entries as compiled into this binary (single-binary builds and the
// module itself).
const MediaModuleEntry *builtInMediaModule();

} // namespace orvane::media::detail
