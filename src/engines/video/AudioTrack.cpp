// A show's sound track: forwards to the FFmpeg decoder of the media module,
// opened by the first read. Without the module no file can be read, and
// every file is passed over.
#include "engines/video/AudioTrack.h"

#include "engines/media/MediaModule.h"
#include "engines/video/VideoBackend.h"

namespace orvane::video {

qint64 audioFileLengthMs(const QString &path)
{
    const media::detail::MediaModuleEntry *module = media::detail::mediaModule(nullptr);
    return module ? module->audioFileLengthMs(path) : 0;
}

qint64 audioLengthMs(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &p : paths)
        total += audioFileLengthMs(p);
    return total;
}

struct AudioTrack::Impl {
    QStringList paths;
    bool started = false;
    std::unique_ptr<detail::AudioTrackBackend> backend; // null before the first read and without the module

    // The decoder, made by the first read of a track that has files.
    detail::AudioTrackBackend *start()
    {
        if (!started && !paths.isEmpty()) {
            started = true;
            if (const media::detail::MediaModuleEntry *module = media::detail::mediaModule(nullptr))
                backend.reset(module->createAudioTrack(paths));
        }
        return backend.get();
    }
};

AudioTrack::AudioTrack(QStringList paths) : d(std::make_unique<Impl>()) { d->paths = std::move(paths); }

AudioTrack::~AudioTrack() = default;

int AudioTrack::read(float *out, int count)
{
    detail::AudioTrackBackend *backend = d->start();
    return backend ? backend->read(out, count) : 0;
}

QStringList AudioTrack::unreadable() const
{
    if (d->backend)
        return d->backend->unreadable();
    // Read without the module: no file could be.
    return d->started ? d->paths : QStringList();
}

} // namespace orvane::video
