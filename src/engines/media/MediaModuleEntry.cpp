// The media module's table of entry points: the player's sessions and
// probing on FFmpeg and SDL2, and the show video's writer and sound track.
// Built into the module with ORVANE_MEDIA_MODULE defined (the table exported
// as orvane_media_module), or linked into a single binary without it.
#include "engines/media/MediaModule.h"

#include "PlaybackSession.h"

#include <QtGlobal>

namespace orvane::media::detail {
namespace {

void initialiseFfmpeg()
{
    static const bool done = [] {
        av_log_set_level(AV_LOG_QUIET);
        avformat_network_init();
        return true;
    }();
    (void)done;
}

MediaResult probe(const QString &pathOrUrl, MediaInfo *info, const QStringList &options)
{
    initialiseFfmpeg();
    // A stream that stops answering gives up after the same time as open().
    struct Deadline {
        double at;
        static int expired(void *self)
        {
            return RedirectedOffHttps() || Clock::now() > static_cast<Deadline *>(self)->at ? 1 : 0;
        }
    } deadline{Clock::now() + 20.0};
    FormatContextPtr ic;
    const MediaResult result = openInput(pathOrUrl, options, AVIOInterruptCB{&Deadline::expired, &deadline}, ic);
    if (result && info)
        *info = describeInput(pathOrUrl, ic.get());
    return result;
}

Session *createSession(SessionConfig config, SessionCallbacks callbacks)
{
    initialiseFfmpeg();
    return new PlaybackSession(std::move(config), std::move(callbacks));
}

bool measureFilterScale(bool video, const QString &text, double *sourcePerOutput, QString *error)
{
    initialiseFfmpeg();
    return video ? FilterChain::measureVideoScale(text, sourcePerOutput, error)
                 : FilterChain::measureAudioScale(text, sourcePerOutput, error);
}

const MediaModuleEntry kEntry = {
    kMediaModuleAbi,
    "media",
    &probe,
    &createSession,
    &measureFilterScale,
    [] { return video::detail::createFfmpegWriter(); },
    [](video::VideoCodec codec, bool audio) { return video::detail::ffmpegMissingEncoders(codec, audio); },
    [](const QString &path) { return video::detail::ffmpegAudioFileLengthMs(path); },
    [](const QStringList &paths) { return video::detail::createFfmpegAudioTrack(paths); },
};

} // namespace

const MediaModuleEntry *builtInMediaModule()
{
    return &kEntry;
}

} // namespace orvane::media::detail

#ifdef ORVANE_MEDIA_MODULE
// The one symbol the module shows: its table.
extern "C" Q_DECL_EXPORT const orvane::media::detail::MediaModuleEntry *orvane_media_module()
{
    return orvane::media::detail::builtInMediaModule();
}
#endif
