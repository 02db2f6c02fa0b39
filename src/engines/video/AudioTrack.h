#pragma once
// A show's audio files decoded one after another into one stream of
// interleaved stereo float samples at 48 kHz (FFmpeg's decoders and
// resampler). A file that cannot be read is passed over, as the players
// pass it over.
#include <QStringList>

#include <memory>
#include <vector>

namespace orvane::video {

// The length of a sound file in ms (0 when it cannot be read).
qint64 audioFileLengthMs(const QString &path);
// The length of the files played one after another.
qint64 audioLengthMs(const QStringList &paths);

class AudioTrack {
public:
    explicit AudioTrack(QStringList paths);
    ~AudioTrack();
    // Up to count samples (pairs of left and right) into out; fewer only at
    // the end of the last file (0 then).
    int read(float *out, int count);
    // Files that could not be read.
    QStringList unreadable() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace orvane::video
