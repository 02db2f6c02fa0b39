#pragma once
// One opened file or stream and the threads that play it: the media
// module's Session. Created by MediaPlayer::open() and destroyed by close();
// every thread is joined in the destructor, so callbacks never outlive it.
//
//   demuxer  --packets-->  video decoder --frames--> presenter (times pictures
//            (PacketQueue)  audio decoder --frames--> audio output callback
//                           subtitle decoder --> subtitle list
//
// The audio callback sets the audio clock; the presenter shows each picture
// when that clock reaches it and drops pictures that are late.
#include "AudioOutput.h"
#include "FilterChain.h"
#include "Queues.h"

#include "engines/media/MediaModule.h"

#include <QImage>
#include <QSize>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane::media::detail {

// True for "scheme://..." addresses (streams), false for file paths.
bool isUrl(const QString &s);
// Opens the input (path or URL) and reads its stream information. The
// interrupt callback given must return 1 whenever RedirectedOffHttps() is
// true: that is how a secure address that a server redirects to plain http
// is stopped before the plain request goes out.
MediaResult openInput(const QString &url, const QStringList &options, AVIOInterruptCB interrupt, FormatContextPtr &out);
// Whether the connection of a secure address now opening on this thread
// leads to anything but https (a redirect FFmpeg is about to follow).
bool RedirectedOffHttps();
// Whether an opened input's connection now leads anywhere but https (a
// redirect FFmpeg met when a seek reconnected it).
bool InputLeftHttps(AVIOContext *pb);
MediaInfo describeInput(const QString &url, AVFormatContext *ic);

class PlaybackSession final : public Session {
public:
    PlaybackSession(SessionConfig config, SessionCallbacks callbacks);
    PlaybackSession(const PlaybackSession &) = delete;
    PlaybackSession &operator=(const PlaybackSession &) = delete;
    ~PlaybackSession() override;

    MediaResult open(const QString &url) override;

    void play() override;
    void pause() override;
    bool paused() const override { return paused_; }
    bool ended() const override { return ended_; }
    double position() const override;
    void seek(double seconds) override;
    // Repeats the last seek from further back (the demuxer landed past it).
    void seekEarlier(int serial);
    double duration() const override;
    double framePosition() const override;
    void setVolume(double v) override { volume_ = float(v); }
    void setVideoFilter(const QString &text, double scale) override;
    void setAudioFilter(const QString &text, double scale) override;
    void step() override;
    QImage currentFrame() const override;
    QString currentSubtitle() const override;
    void setDisplaySize(const QSize &size) override;
    void frameDelivered() override { framePending_ = false; }
    MediaInfo info() const override { return info_; }
    PlaybackStatistics statistics() const override;

private:
    struct FilterSetting {
        QString text;
        double scale = 1;
        int generation = 0;
    };
    struct Subtitle {
        int serial = 0;
        double start = 0, end = 0;
        QString text;
        QImage bitmap; // whole canvas, transparent where nothing is drawn
    };

    static int interruptCallback(void *opaque);
    bool openDecoder(int index, CodecContextPtr &ctx, QString *error);
    void stop();

    void readLoop();
    void decodeLoop(bool video);
    void subtitleLoop();
    void presentLoop();
    void fillAudio(uint8_t *data, int bytes);

    void queueAttachedPicture();
    bool enoughQueued() const;
    double masterClock(int serial) const;
    bool audioIsMaster(int serial) const;
    bool isPrepared(const DecodedFrame &frame) const;
    void prepare(const DecodedFrame &frame);
    void dropFront();
    void noteReady(int serial);
    void display(const DecodedFrame &frame, int serial, bool stepped);
    QImage convert(const AVFrame *frame, const QSize &display);
    bool shrinkPlanes(const AVFrame *frame, const QSize &target, AVPixelFormat format);
    QString drawSubtitle(QImage &image, double pts);
    void markEnded(bool video, int serial);
    FilterSetting filterSetting(bool video) const;
    double stepSkip(int serial) const;

    SessionConfig config_;
    SessionCallbacks callbacks_;
    MediaInfo info_;

    FormatContextPtr ic_;
    int videoIndex_ = -1, audioIndex_ = -1, subtitleIndex_ = -1;
    bool attachedPicture_ = false;
    CodecContextPtr videoCtx_, audioCtx_, subtitleCtx_;
    double startTime_ = 0;
    double duration_ = 0;
    bool durationEstimated_ = false;        // guessed from the bit rate (streams)
    bool seekable_ = false;                 // files, and streams served with ranges
    bool secureInput_ = false;              // an https address: it must stay on https
    mutable std::atomic<double> furthest_{0}; // furthest position reached
    std::atomic<double> openDeadline_{0};

    WakeSignal readWake_;
    WakeSignal presentWake_;
    PacketQueue videoQueue_;
    PacketQueue audioQueue_;
    PacketQueue subtitleQueue_;
    FrameQueue pictures_;
    FrameQueue samples_;
    Clock audioClock_;
    Clock externalClock_;

    std::atomic<bool> abort_{false};
    std::atomic<bool> paused_{false};
    std::atomic<bool> ended_{false};
    std::atomic<int> serial_{1};
    std::atomic<int> videoEndedSerial_{-1};
    std::atomic<int> audioEndedSerial_{-1};
    std::atomic<int> audioClockFailedSerial_{-1};
    std::atomic<int> stepRequests_{0};
    std::atomic<int> videoReadySerial_{-1}; // first picture shown and the next ones decoded
    std::atomic<double> videoDecodedAt_{0};  // when the picture decoder last turned out a picture
    std::atomic<float> volume_{1.0f};
    std::atomic<float> outputPeak_{0.0f};
    std::atomic<bool> framePending_{false};

    mutable std::mutex controlMutex_; // seek request, step skip, filters, display size, stats
    bool seekPending_ = false;
    double seekTarget_ = 0;
    double seekBackoff_ = 0;
    double lastTarget_ = 0;
    double lastBackoff_ = 0;
    int stepSerial_ = -1;
    double stepTime_ = 0;
    FilterSetting videoFilter_, audioFilter_;
    QSize displaySize_;
    PlaybackStatistics stats_;
    std::vector<float> driftSamples_; // per picture shown, seconds (bounded)

    mutable std::mutex frameMutex_;
    QImage frameImage_;
    double framePts_ = std::numeric_limits<double>::quiet_NaN();
    QString frameSubtitle_;

    mutable std::mutex subtitleMutex_;
    std::vector<Subtitle> subtitles_;

    // Presenter-only state. The picture at the front of the queue is
    // converted ahead of its time, so that showing it on time costs nothing.
    struct Prepared {
        const AVFrame *source = nullptr; // the queued frame it was made from
        QSize display;
        QImage image;
        QString subtitle;
    };
    SwsPtr sws_;
    SwsPtr swsPlanes_, swsRgb_; // a planar YUV picture scaled in its format, then to RGB32
    FramePtr shrunk_;           // the scaled planes
    std::vector<QImage> imagePool_;
    Prepared prepared_;
    int lastShownSerial_ = -1;
    double firstShownAt_ = 0;
    // Audio-callback-only state.
    AudioOutput audio_;
    int audioOffset_ = 0;
    int gateSerial_ = -1;
    double gateSince_ = 0;

    std::vector<std::thread> threads_;
};

} // namespace orvane::media::detail
