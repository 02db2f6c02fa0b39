#pragma once
// The FFmpeg side of VideoWriter and AudioTrack, as the media module makes
// them (engines/media/MediaModule.h): the public classes hold one of these
// and forward to it, so that FFmpeg is opened only when a show video is
// written or its sound read.
#include "engines/video/VideoWriter.h"

#include <QStringList>

namespace orvane::video::detail {

class WriterBackend {
public:
    virtual ~WriterBackend() = default;
    virtual bool open(const QString &path, const WriterSettings &settings) = 0;
    virtual bool writeFrame(const QImage &frame, bool same) = 0;
    virtual bool writeAudio(const float *samples, int count) = 0;
    virtual qint64 audioSamplesWritten() const = 0;
    virtual bool finish() = 0;
    virtual QString errorString() const = 0;
    virtual QString videoEncoderName() const = 0;
    virtual QString audioEncoderName() const = 0;
};

class AudioTrackBackend {
public:
    virtual ~AudioTrackBackend() = default;
    virtual int read(float *out, int count) = 0;
    virtual QStringList unreadable() const = 0;
};

// Defined in the module (FfmpegVideoWriter.cpp, FfmpegAudioTrack.cpp).
WriterBackend *createFfmpegWriter();
QString ffmpegMissingEncoders(VideoCodec codec, bool audio);
qint64 ffmpegAudioFileLengthMs(const QString &path);
AudioTrackBackend *createFfmpegAudioTrack(const QStringList &paths);

} // namespace orvane::video::detail
