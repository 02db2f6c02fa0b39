// The show video's writer: forwards to the FFmpeg writer of the media
// module, opened by the first open().
#include "engines/video/VideoWriter.h"
#include <QCoreApplication>

#include "engines/media/MediaModule.h"
#include "engines/video/VideoBackend.h"

namespace orvane::video {

// Holds the backend once the media module was found. error carries the reason the module could not
// be loaded, or that a call came before opening.
struct VideoWriter::Impl {
    std::unique_ptr<detail::WriterBackend> backend;
    QString error; // while there is no backend
};

VideoWriter::VideoWriter() : d(std::make_unique<Impl>()) {}
VideoWriter::~VideoWriter() = default;

bool VideoWriter::open(const QString &path, const WriterSettings &settings)
{
    if (!d->backend) {
        // The module is looked up only on the first open(); later opens reuse the same backend. On
        // failure mediaModule is given d->error for its reason.
        const media::detail::MediaModuleEntry *module = media::detail::mediaModule(&d->error);
        if (!module)
            return false;
        d->backend.reset(module->createWriter());
    }
    return d->backend->open(path, settings);
}

bool VideoWriter::writeFrame(const QImage &frame, bool same)
{
    // Without a backend nothing was opened. The message goes to d->error, which errorString
    // reports only while there is no backend.
    if (!d->backend) {
        d->error = QCoreApplication::translate("VideoWriter", "The video is not open");
        return false;
    }
    return d->backend->writeFrame(frame, same);
}

bool VideoWriter::writeAudio(const float *samples, int count)
{
    if (!d->backend) {
        d->error = QCoreApplication::translate("VideoWriter", "The video has no sound stream");
        return false;
    }
    return d->backend->writeAudio(samples, count);
}

// Zero samples before any successful module load.
qint64 VideoWriter::audioSamplesWritten() const { return d->backend ? d->backend->audioSamplesWritten() : 0; }

bool VideoWriter::finish()
{
    if (!d->backend) {
        d->error = QCoreApplication::translate("VideoWriter", "The video is not open");
        return false;
    }
    return d->backend->finish();
}

// Once a backend exists, its own error text wins over d->error.
QString VideoWriter::errorString() const { return d->backend ? d->backend->errorString() : d->error; }
QString VideoWriter::videoEncoderName() const { return d->backend ? d->backend->videoEncoderName() : QString(); }
QString VideoWriter::audioEncoderName() const { return d->backend ? d->backend->audioEncoderName() : QString(); }

QString missingEncoders(VideoCodec codec, bool audio)
{
    QString error;
    if (const media::detail::MediaModuleEntry *module = media::detail::mediaModule(&error))
        return module->missingEncoders(codec, audio);
    // Without the module there is no encoder at all.
    QString names = QLatin1String(codec == VideoCodec::H264 ? "libx264" : "libvpx-vp9");
    if (audio)
        names += QLatin1String(codec == VideoCodec::H264 ? ", aac" : ", libopus");
    return names + QStringLiteral(" (") + error + QLatin1Char(')');
}

} // namespace orvane::video
