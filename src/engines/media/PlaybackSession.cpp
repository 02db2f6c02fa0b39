/*
 * Opens one input, chooses and opens its video, audio and subtitle decoders, and starts the
 * playback threads. The control methods run on the caller's thread: they write atomics, or the
 * seek and filter state under controlMutex_, then wake the reader or the presenter. readLoop moves
 * demuxed packets into the per-stream packet queues and serves seek requests by raising serial_
 * and flushing every queue. It marks the end of input with null packets. open() must finish before
 * any thread runs, and stop(), also called by the destructor, aborts every queue and joins the
 * threads.
 */
#include "PlaybackSession.h"
#include <QCoreApplication>

#include <cmath>

namespace orvane::media::detail {

namespace {

// Cap on the bytes held across all three packet queues. Past it, enoughQueued() is true no matter
// how many seconds each queue holds.
constexpr size_t kMaxQueuedBytes = 15 * 1024 * 1024;
// Seconds a URL may take to open. interruptCallback aborts the blocking open once now + this has
// passed; local paths get no deadline.
constexpr double kOpenTimeout = 20.0;

} // namespace

// Each packet queue wakes the reader whenever a decoder takes a packet, so it can refill.
// pictures_ holds 3 frames and wakes the presenter on every push; samples_ holds 9 and wakes no
// one.
PlaybackSession::PlaybackSession(SessionConfig config, SessionCallbacks callbacks)
    : config_(std::move(config)),
      callbacks_(std::move(callbacks)),
      videoQueue_([this] { readWake_.notify(); }),
      audioQueue_([this] { readWake_.notify(); }),
      subtitleQueue_([this] { readWake_.notify(); }),
      pictures_(3, [this] { presentWake_.notify(); }),
      samples_(9)
{
    // Only the configured volume is clamped to [0, 1] here.
    volume_ = float(std::clamp(config_.settings.volume, 0.0, 1.0));
    // Generation starts at 0; each setVideoFilter/setAudioFilter call raises it by one.
    videoFilter_ = {config_.videoFilter, config_.videoScale, 0};
    audioFilter_ = {config_.audioFilter, config_.audioScale, 0};
    displaySize_ = config_.displaySize;
}

PlaybackSession::~PlaybackSession()
{
    stop();
}

// FFmpeg polls this during blocking I/O, and returning 1 aborts the operation. That happens after
// stop(), on a redirect off https while opening, when a reconnect has left https, or once the open
// deadline passes.
int PlaybackSession::interruptCallback(void *opaque)
{
    auto *self = static_cast<PlaybackSession *>(opaque);
    if (self->abort_ || RedirectedOffHttps())
        return 1;
    // A seek reconnects a web address, and FFmpeg follows a redirect then too.
    // (ic_ is set on the thread that opens it, before the reading threads start.)
    if (self->secureInput_ && self->ic_ && InputLeftHttps(self->ic_->pb))
        return 1;
    // 0 means no deadline. open() resets it to 0 after openInput, so later reads are never timed
    // out.
    const double deadline = self->openDeadline_;
    return deadline > 0 && Clock::now() > deadline ? 1 : 0;
}

// Queues and signals are aborted and woken before the joins, so threads blocked in get(), push()
// or wait() return. A second call joins nothing, because threads_ is cleared; abort_ is never
// reset.
void PlaybackSession::stop()
{
    abort_ = true;
    videoQueue_.abort();
    audioQueue_.abort();
    subtitleQueue_.abort();
    pictures_.abort();
    samples_.abort();
    readWake_.notify();
    presentWake_.notify();
    audio_.close();
    for (std::thread &t : threads_)
        if (t.joinable())
            t.join();
    threads_.clear();
}

// On failure returns false with a translated message in *error, which must be non-null, and leaves
// ctx null. Throws std::bad_alloc if the context cannot be allocated.
bool PlaybackSession::openDecoder(int index, CodecContextPtr &ctx, QString *error)
{
    AVStream *st = ic_->streams[index];
    const AVCodec *codec = avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec) {
        *error = QCoreApplication::translate("PlaybackSession", "No decoder for codec %1").arg(QString::fromLatin1(avcodec_get_name(st->codecpar->codec_id)));
        return false;
    }
    ctx.reset(avcodec_alloc_context3(codec));
    if (!ctx)
        throw std::bad_alloc();
    int ret = avcodec_parameters_to_context(ctx.get(), st->codecpar);
    if (ret >= 0) {
        // Lets the decoder read packet timestamps in the stream's time base.
        ctx->pkt_timebase = st->time_base;
        Dictionary opts;
        // Only video decoders are given automatic threading.
        if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            av_dict_set(&opts.dict, "threads", "auto", 0);
        ret = avcodec_open2(ctx.get(), codec, &opts.dict);
    }
    if (ret < 0) {
        *error = QCoreApplication::translate("PlaybackSession", "Cannot open decoder %1: %2").arg(QString::fromLatin1(codec->name), errorText(ret));
        ctx.reset();
        return false;
    }
    return true;
}

MediaResult PlaybackSession::open(const QString &url)
{
    openDeadline_ = isUrl(url) ? Clock::now() + kOpenTimeout : 0.0;
    // Case-insensitive; interruptCallback keeps checking this after opening, for reconnects made
    // by seeks.
    secureInput_ = url.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    const AVIOInterruptCB interrupt{&PlaybackSession::interruptCallback, this};
    MediaResult result = openInput(url, config_.options, interrupt, ic_);
    openDeadline_ = 0.0;
    if (!result)
        return result;
    info_ = describeInput(url, ic_.get());

    const PlayerSettings &s = config_.settings;
    QStringList problems;
    // Video is chosen first, so the audio search can use videoIndex_ as its related stream (or -1
    // when there is no video).
    if (s.videoEnabled) {
        const int v = av_find_best_stream(ic_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        QString why;
        if (v >= 0 && openDecoder(v, videoCtx_, &why)) {
            videoIndex_ = v;
            // A still picture such as cover art: queueAttachedPicture queues it once, and its
            // stream's regular packets are dropped.
            attachedPicture_ = (ic_->streams[v]->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        } else if (v >= 0) {
            // A stream that exists but cannot be decoded is recorded; a stream that is absent is
            // not a problem.
            problems << why;
        }
    }
    if (s.audioEnabled) {
        const int a = av_find_best_stream(ic_.get(), AVMEDIA_TYPE_AUDIO, -1, videoIndex_, nullptr, 0);
        QString why;
        if (a >= 0 && openDecoder(a, audioCtx_, &why))
            audioIndex_ = a;
        else if (a >= 0)
            problems << why;
    }
    // Subtitles are opened only alongside video, and a subtitle decoder that fails is not
    // reported.
    if (s.subtitlesEnabled && (videoIndex_ >= 0)) {
        const int t = av_find_best_stream(ic_.get(), AVMEDIA_TYPE_SUBTITLE, -1, videoIndex_ >= 0 ? videoIndex_ : audioIndex_, nullptr, 0);
        QString why;
        if (t >= 0 && openDecoder(t, subtitleCtx_, &why))
            subtitleIndex_ = t;
    }
    // UnsupportedCodec when streams existed but none decoded, e.g. "No decoder for codec x: url";
    // otherwise NotMediaFile.
    if (videoIndex_ < 0 && audioIndex_ < 0) {
        ic_.reset();
        if (!problems.isEmpty())
            return MediaResult::failure(MediaStatus::UnsupportedCodec, problems.join(QStringLiteral("; ")) + QStringLiteral(": ") + url);
        return MediaResult::failure(MediaStatus::NotMediaFile, QCoreApplication::translate("PlaybackSession", "Nothing to play in %1").arg(url));
    }
    // Unused streams are discarded so the demuxer drops their packets.
    for (unsigned i = 0; i < ic_->nb_streams; ++i)
        if (int(i) != videoIndex_ && int(i) != audioIndex_ && int(i) != subtitleIndex_)
            ic_->streams[i]->discard = AVDISCARD_ALL;

    // start_time is in AV_TIME_BASE units (microseconds): 1400000 becomes 1.4 s. readLoop adds it
    // back when seeking.
    startTime_ = ic_->start_time != AV_NOPTS_VALUE ? double(ic_->start_time) / AV_TIME_BASE : 0.0;
    duration_ = info_.duration;
    // With an estimated length, seek() does not clamp to it and duration() grows with furthest_.
    durationEstimated_ = ic_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
    // Local paths count as always seekable.
    seekable_ = !isUrl(url) || (ic_->pb && (ic_->pb->seekable & AVIO_SEEKABLE_NORMAL));

    // PacketQueue starts aborted, so start() must run before the reader thread or every put()
    // fails. No drop threshold applies to the first segment.
    const int serial = serial_;
    videoQueue_.start(serial, 0);
    audioQueue_.start(serial, 0);
    subtitleQueue_.start(serial, 0);
    externalClock_.set(0, serial);
    // The external clock runs at the speed of the video filter.
    externalClock_.setSpeed(videoFilter_.scale);

    if (audioIndex_ >= 0) {
        const AVCodecParameters *par = ic_->streams[audioIndex_]->codecpar;
        // Mono stays mono; every other layout is output as stereo.
        audio_.open(par->sample_rate, par->ch_layout.nb_channels == 1 ? 1 : 2, [this](uint8_t *d, int n) { fillAudio(d, n); });
        stats_.audioOutput = audio_.description();
    }

    // The reader always runs; video adds a decoder and a presenter, and audio adds a decoder.
    // Audio output starts only after its decoder thread exists.
    threads_.emplace_back([this] { readLoop(); });
    if (videoIndex_ >= 0) {
        threads_.emplace_back([this] { decodeLoop(true); });
        threads_.emplace_back([this] { presentLoop(); });
    }
    if (audioIndex_ >= 0)
        threads_.emplace_back([this] { decodeLoop(false); });
    if (subtitleIndex_ >= 0)
        threads_.emplace_back([this] { subtitleLoop(); });
    if (audioIndex_ >= 0)
        audio_.start();
    return MediaResult::success();
}

// ---- control (caller's thread) ----

void PlaybackSession::play()
{
    // After the end, play() restarts from 0; the seek wakes the reader, which clears ended_.
    if (ended_) {
        paused_ = false;
        audioClock_.setPaused(false);
        externalClock_.setPaused(false);
        seek(0);
        return;
    }
    paused_ = false;
    audioClock_.setPaused(false);
    externalClock_.setPaused(false);
    readWake_.notify();
    presentWake_.notify();
}

void PlaybackSession::pause()
{
    paused_ = true;
    audioClock_.setPaused(true);
    externalClock_.setPaused(true);
    readWake_.notify();
    presentWake_.notify();
}

// Ignores NaN and infinities. Clamps to 0, and to the length when it is not estimated. A second
// call before the reader serves the first replaces it.
void PlaybackSession::seek(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    double target = std::max(0.0, seconds);
    if (duration_ > 0 && !durationEstimated_)
        target = std::min(target, duration_);
    {
        std::lock_guard lock(controlMutex_);
        seekPending_ = true;
        seekTarget_ = target;
        seekBackoff_ = 0;
    }
    readWake_.notify();
}

// Ignored when the serial is stale, another seek is pending, or the last seek already reached 0.
// The backoff goes 0, 1, 2, 4 s: with target 10 and backoff 4 the demuxer seeks to 6, while frames
// before 10 are still dropped.
void PlaybackSession::seekEarlier(int serial)
{
    {
        std::lock_guard lock(controlMutex_);
        if (serial != serial_ || seekPending_ || lastTarget_ - lastBackoff_ <= 0)
            return;
        seekPending_ = true;
        seekTarget_ = lastTarget_;
        seekBackoff_ = std::max(1.0, 2 * lastBackoff_);
    }
    readWake_.notify();
}

bool PlaybackSession::audioIsMaster(int serial) const
{
    // The audio clock leads only with an audio stream, the Audio setting, and no clock failure
    // recorded for this serial.
    return audioIndex_ >= 0 && config_.settings.master == SyncMaster::Audio && audioClockFailedSerial_ != serial;
}

double PlaybackSession::masterClock(int serial) const
{
    // NaN when the chosen clock was set for another serial.
    return audioIsMaster(serial) ? audioClock_.get(serial) : externalClock_.get(serial);
}

// A pending seek reports its target, and an ended session reports the length. A stale (NaN) clock
// falls back to the last served target; the result is never below 0.
double PlaybackSession::position() const
{
    double fallback;
    {
        std::lock_guard lock(controlMutex_);
        if (seekPending_)
            return seekTarget_;
        fallback = lastTarget_;
    }
    if (ended_ && duration() > 0)
        return duration();
    double v = masterClock(serial_);
    if (std::isnan(v))
        v = fallback;
    v = std::max(0.0, v);
    if (durationEstimated_) {
        // The length was guessed from the bit rate: what has played counts.
        if (v > furthest_)
            furthest_ = v;
        return v;
    }
    return duration_ > 0 ? std::min(v, duration_) : v;
}

double PlaybackSession::duration() const
{
    return durationEstimated_ ? std::max(duration_, furthest_.load()) : duration_;
}

// NaN until the first picture is shown.
double PlaybackSession::framePosition() const
{
    std::lock_guard lock(frameMutex_);
    return framePts_;
}

void PlaybackSession::setVideoFilter(const QString &text, double scale)
{
    {
        std::lock_guard lock(controlMutex_);
        videoFilter_ = {text, scale, videoFilter_.generation + 1};
    }
    // The external clock follows the video speed only when nothing else paces playback: there is
    // no audio, or the External master is set.
    if (audioIndex_ < 0 || config_.settings.master == SyncMaster::External)
        externalClock_.setSpeed(scale);
}

void PlaybackSession::setAudioFilter(const QString &text, double scale)
{
    {
        std::lock_guard lock(controlMutex_);
        audioFilter_ = {text, scale, audioFilter_.generation + 1};
    }
    // Sound already filtered and queued would still play at the old speed
    // (about a second of it with FLAC's long frames at half speed): play on
    // from what is being heard now, through the new filter, so the new speed
    // holds from the change. A stream that cannot seek lets the queue run out.
    if (audioIndex_ >= 0 && seekable_ && !ended_)
        seek(position());
}

PlaybackSession::FilterSetting PlaybackSession::filterSetting(bool video) const
{
    std::lock_guard lock(controlMutex_);
    return video ? videoFilter_ : audioFilter_;
}

// Always leaves the session paused. Does nothing more without video or for an attached picture;
// otherwise counts one request for the presenter.
void PlaybackSession::step()
{
    if (!paused_)
        pause();
    if (videoIndex_ < 0 || attachedPicture_)
        return;
    ++stepRequests_;
    presentWake_.notify();
}

// 0 unless the stored step time belongs to this serial.
double PlaybackSession::stepSkip(int serial) const
{
    std::lock_guard lock(controlMutex_);
    return stepSerial_ == serial ? stepTime_ : 0.0;
}

QImage PlaybackSession::currentFrame() const
{
    std::lock_guard lock(frameMutex_);
    return frameImage_;
}

QString PlaybackSession::currentSubtitle() const
{
    std::lock_guard lock(frameMutex_);
    return frameSubtitle_;
}

void PlaybackSession::setDisplaySize(const QSize &size)
{
    std::lock_guard lock(controlMutex_);
    displaySize_ = size;
}

// The median is taken on a copy, keeping driftSamples_ unchanged. With an even count it is the
// upper middle: 4 samples give sorted index 2.
PlaybackStatistics PlaybackSession::statistics() const
{
    std::lock_guard lock(controlMutex_);
    PlaybackStatistics s = stats_;
    s.outputPeak = outputPeak_;
    if (!driftSamples_.empty()) {
        std::vector<float> sorted = driftSamples_;
        const auto middle = sorted.begin() + sorted.size() / 2;
        std::nth_element(sorted.begin(), middle, sorted.end());
        s.medianDrift = *middle;
    }
    return s;
}

// The end serial is recorded even when stale, but ended is raised only when every opened stream
// has ended on the current serial. exchange() fires the callback once until readLoop clears ended_
// on a seek.
void PlaybackSession::markEnded(bool video, int serial)
{
    (video ? videoEndedSerial_ : audioEndedSerial_) = serial;
    if (serial != serial_)
        return;
    const bool videoDone = videoIndex_ < 0 || videoEndedSerial_ == serial;
    const bool audioDone = audioIndex_ < 0 || audioEndedSerial_ == serial;
    if (!videoDone || !audioDone)
        return;
    // An estimated length is stretched to where the clock stopped.
    if (durationEstimated_) {
        const double end = masterClock(serial);
        if (std::isfinite(end) && end > furthest_)
            furthest_ = end;
    }
    if (!ended_.exchange(true) && callbacks_.ended)
        callbacks_.ended();
}

// ---- demuxer ----

void PlaybackSession::queueAttachedPicture()
{
    // The packet is followed by an end marker, so the decoder turns out the one picture and ends
    // that stream.
    if (!attachedPicture_)
        return;
    PacketPtr copy = makePacket();
    if (av_packet_ref(copy.get(), &ic_->streams[videoIndex_]->attached_pic) >= 0)
        videoQueue_.put(std::move(copy));
    videoQueue_.put(nullptr);
}

// True past the byte cap, or when each opened stream holds over 25 packets and over 1 s (or
// unknown durations). Subtitle packets count only toward the bytes.
bool PlaybackSession::enoughQueued() const
{
    if (videoQueue_.bytes() + audioQueue_.bytes() + subtitleQueue_.bytes() > kMaxQueuedBytes)
        return true;
    const bool videoFull = videoIndex_ < 0 || attachedPicture_ || videoQueue_.hasEnough(ic_->streams[videoIndex_]->time_base);
    const bool audioFull = audioIndex_ < 0 || audioQueue_.hasEnough(ic_->streams[audioIndex_]->time_base);
    return videoFull && audioFull;
}

void PlaybackSession::readLoop()
{
    PacketPtr packet = makePacket();
    bool endOfInput = false;
    bool readPaused = false;
    queueAttachedPicture();
    while (!abort_) {
        // The generation is read before the state checks, so a notify arriving between them makes
        // wait() return at once.
        const uint64_t seen = readWake_.generation();
        // Pause changes are passed to the demuxer, which matters for network protocols.
        if (paused_ != readPaused) {
            readPaused = paused_;
            if (readPaused)
                av_read_pause(ic_.get());
            else
                av_read_play(ic_.get());
        }
        bool doSeek = false;
        double target = 0;
        double backoff = 0;
        {
            std::lock_guard lock(controlMutex_);
            if (seekPending_) {
                doSeek = true;
                target = seekTarget_;
                backoff = seekBackoff_;
            }
        }
        if (doSeek) {
            // Target 30 s, backoff 2 s and start 1.4 s give 29.4 s, which is 29400000.
            const int64_t ts = int64_t((std::max(0.0, target - backoff) + startTime_) * AV_TIME_BASE);
            // max_ts = ts asks for a position at or before ts; if that fails, a backward
            // av_seek_frame is tried.
            if (avformat_seek_file(ic_.get(), -1, INT64_MIN, ts, ts, 0) < 0)
                av_seek_frame(ic_.get(), -1, ts, AVSEEK_FLAG_BACKWARD);
            // Consumers learn the new serial first, so they drop what is
            // still queued from before the seek and keep what follows it.
            const int serial = serial_ + 1;
            serial_ = serial;
            // dropBefore = target lets decoders skip what the demuxer landed on before the target.
            videoQueue_.flush(serial, target);
            audioQueue_.flush(serial, target);
            subtitleQueue_.flush(serial, target);
            // With pictures, the system clock starts when the segment's first
            // picture is shown (position() holds the target until then), so it
            // does not run ahead while the decoder works its way to the target
            // and then jump back.
            if (videoIndex_ >= 0 && !attachedPicture_)
                externalClock_.clear();
            else
                externalClock_.set(target, serial);
            {
                std::lock_guard lock(controlMutex_);
                lastTarget_ = target;
                lastBackoff_ = backoff;
                // A newer request that came in meanwhile is served on the next round.
                if (seekTarget_ == target && seekBackoff_ == backoff)
                    seekPending_ = false;
            }
            ended_ = false;
            endOfInput = false;
            queueAttachedPicture();
            presentWake_.notify();
            continue;
        }
        // Sleeps at end of input, when full, or when paused on a URL; local files keep filling
        // while paused.
        if (endOfInput || enoughQueued() || (readPaused && isUrl(info_.url))) {
            readWake_.wait(seen);
            continue;
        }
        const int ret = av_read_frame(ic_.get(), packet.get());
        if (ret < 0) {
            if (abort_)
                break;
            // EAGAIN is retried after 10 ms, or sooner if woken.
            if (ret == AVERROR(EAGAIN)) {
                readWake_.waitUntil(seen, SteadyClock::now() + std::chrono::milliseconds(10));
                continue;
            }
            // End of file, or damage that cannot be read past: end every stream.
            if (videoIndex_ >= 0 && !attachedPicture_)
                videoQueue_.put(nullptr);
            if (audioIndex_ >= 0)
                audioQueue_.put(nullptr);
            endOfInput = true;
            continue;
        }
        const int index = packet->stream_index;
        // Packets of an attached-picture stream fall through to the unref branch below.
        if (index == videoIndex_ && !attachedPicture_) {
            videoQueue_.put(std::move(packet));
            packet = makePacket();
        } else if (index == audioIndex_) {
            audioQueue_.put(std::move(packet));
            packet = makePacket();
        } else if (index == subtitleIndex_) {
            subtitleQueue_.put(std::move(packet));
            packet = makePacket();
        } else {
            // Unreferenced so the same packet can be reused for the next read.
            av_packet_unref(packet.get());
        }
    }
}

} // namespace orvane::media::detail
