#pragma once
// Encoding a video file with FFmpeg's libraries: H.264 (libx264) or VP9
// (libvpx-vp9) pictures, AAC or Opus sound, in MP4, WebM or Matroska. Frames
// come as QImages of the video's size; sound as interleaved stereo float
// samples at 48 kHz. No Qt widgets, no threads of its own. FFmpeg itself
// is in the media module, opened by the first open().
#include <QImage>
#include <QSize>
#include <QString>

#include <cmath>
#include <memory>

namespace orvane::video {

enum class Container { Mp4, WebM, Matroska };
enum class VideoCodec { H264, VP9 };

// Quality 0..100 (more is better) to the encoders' constant rate factors.
inline int h264Crf(int quality) { return int(std::lround(40.0 - 0.3 * qBound(0, quality, 100))); } // 0 -> 40, 100 -> 10
inline int vp9Crf(int quality) { return int(std::lround(50.0 - 0.4 * qBound(0, quality, 100))); }  // 0 -> 50, 100 -> 10

struct WriterSettings {
    Container container = Container::Mp4;
    VideoCodec codec = VideoCodec::H264;
    QSize size{1280, 720};
    int fps = 30;
    int quality = 70;
    QString h264Preset = QStringLiteral("fast");
    bool audio = true; // a sound stream (AAC with H.264, Opus with VP9)
};

constexpr int kAudioRate = 48000;

class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter(); // an unfinished file is closed (not removed: the caller owns the path)
    VideoWriter(const VideoWriter &) = delete;
    VideoWriter &operator=(const VideoWriter &) = delete;

    // Opens path (written as the container says, whatever its name) and
    // the encoders. False with errorString() when an encoder is missing or
    // the file cannot be made.
    bool open(const QString &path, const WriterSettings &settings);
    // The next frame (converted to the video's size and format). same: the
    // picture is the one given last, so its conversion is reused.
    bool writeFrame(const QImage &frame, bool same = false);
    // Interleaved stereo float samples at 48 kHz, appended to the sound.
    bool writeAudio(const float *samples, int count);
    qint64 audioSamplesWritten() const;
    // Flushes the encoders and writes the file's index. False on an error.
    bool finish();
    QString errorString() const;
    // The encoder names in use ("libx264", "aac").
    QString videoEncoderName() const;
    QString audioEncoderName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Which of the encoders a format needs are present in this FFmpeg
// (empty when all are; else the missing names, and why when the media
// module cannot be opened).
QString missingEncoders(VideoCodec codec, bool audio);

} // namespace orvane::video
