// A show's sound files decoded and resampled with FFmpeg (built into the
// media module).
#include "engines/video/VideoBackend.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <QFile>

namespace orvane::video {

// Opens the file only to read its headers and probe its streams. The best audio stream's own
// duration is preferred, rescaled from its time base to ms. The container duration, in
// AV_TIME_BASE (microsecond) units, is the fallback. An open failure, a probe failure or a file
// with no audio stream gives 0.
qint64 detail::ffmpegAudioFileLengthMs(const QString &path)
{
    AVFormatContext *fmt = nullptr;
    if (avformat_open_input(&fmt, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return 0;
    qint64 ms = 0;
    if (avformat_find_stream_info(fmt, nullptr) >= 0) {
        const int s = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (s >= 0) {
            const AVStream *st = fmt->streams[s];
            if (st->duration > 0)
                ms = av_rescale_q(st->duration, st->time_base, AVRational{1, 1000});
            else if (fmt->duration > 0)
                ms = fmt->duration / (AV_TIME_BASE / 1000);
        }
    }
    avformat_close_input(&fmt);
    return ms;
}

namespace {

// Decoder state for playing the paths in order. next is the index of the next path to open. fmt,
// dec and swr belong to the open file only and are null between files. packet and frame are reused
// for the whole track.
struct TrackState {
    QStringList paths;
    int next = 0;
    QStringList unreadable;
    AVFormatContext *fmt = nullptr;
    AVCodecContext *dec = nullptr;
    SwrContext *swr = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    int stream = -1;
    bool draining = false;
    std::vector<float> ready; // converted samples not yet read
    // Index in ready of the first unread float. ready is interleaved stereo, two floats per
    // sample.
    std::size_t readyAt = 0;

    ~TrackState()
    {
        closeFile();
        av_packet_free(&packet);
        av_frame_free(&frame);
    }
    // The free calls null their pointers, so after this more() sees !fmt and opens the next file.
    // Calling it with nothing open frees nothing.
    void closeFile()
    {
        swr_free(&swr);
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        stream = -1;
        draining = false;
    }
    // Skips over paths that fail to open, closing whatever part of each got set up and recording
    // it as unreadable. Returns false once no path is left.
    bool openNext()
    {
        while (next < paths.size()) {
            const QString path = paths[next++];
            if (openFile(path))
                return true;
            closeFile();
            unreadable << path;
        }
        return false;
    }
    // A failing step returns with fmt, dec or swr partly set up; openNext closes them.
    bool openFile(const QString &path)
    {
        if (avformat_open_input(&fmt, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
            return false;
        if (avformat_find_stream_info(fmt, nullptr) < 0)
            return false;
        const AVCodec *codec = nullptr;
        stream = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream < 0 || !codec)
            return false;
        dec = avcodec_alloc_context3(codec);
        if (!dec || avcodec_parameters_to_context(dec, fmt->streams[stream]->codecpar) < 0)
            return false;
        if (avcodec_open2(dec, codec, nullptr) < 0)
            return false;
        // A decoder reporting no channel order or no channel count gets the default layout for its
        // count, at least mono, so the resampler has an input layout.
        AVChannelLayout in{};
        if (dec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || dec->ch_layout.nb_channels <= 0)
            av_channel_layout_default(&in, qMax(1, dec->ch_layout.nb_channels));
        else
            av_channel_layout_copy(&in, &dec->ch_layout);
        AVChannelLayout out{};
        av_channel_layout_default(&out, 2);
        // The output is fixed at interleaved float stereo at kAudioRate, whatever the file's rate
        // and sample format.
        const int r = swr_alloc_set_opts2(&swr, &out, AV_SAMPLE_FMT_FLT, kAudioRate, &in, dec->sample_fmt,
                                          dec->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        return r >= 0 && swr && swr_init(swr) >= 0;
    }
    // Converts one decoded frame (nullptr: what the resampler still holds).
    void convert(const AVFrame *f)
    {
        const int inSamples = f ? f->nb_samples : 0;
        // swr_get_out_samples bounds the output for inSamples more input, including what the
        // resampler still buffers. ready grows by that bound, then shrinks to what swr_convert
        // produced: room 1100 and got 1024 keep 2048 new floats.
        const int room = swr_get_out_samples(swr, inSamples);
        if (room <= 0)
            return;
        const std::size_t at = ready.size();
        ready.resize(at + std::size_t(room) * 2);
        uint8_t *out[1] = {reinterpret_cast<uint8_t *>(ready.data() + at)};
        const int got = swr_convert(swr, out, room, f ? const_cast<const uint8_t **>(f->extended_data) : nullptr,
                                    inSamples);
        ready.resize(at + std::size_t(qMax(0, got)) * 2);
    }
    // Decodes more samples into ready; false at the end of every file.
    bool more()
    {
        // Each pass takes a frame if the decoder has one, or else feeds it a packet. The end of a
        // file flushes the resampler, closes the file and moves on to the next one.
        for (;;) {
            if (!fmt && !openNext())
                return false;
            const int r = avcodec_receive_frame(dec, frame);
            if (r == 0) {
                convert(frame);
                av_frame_unref(frame);
                return true;
            }
            if (r == AVERROR_EOF) {
                convert(nullptr);
                closeFile();
                // Returns only when the flush added samples. Otherwise the loop goes on to open
                // the next file.
                if (ready.size() > readyAt)
                    return true;
                continue;
            }
            if (r != AVERROR(EAGAIN)) { // a broken file ends there
                closeFile();
                continue;
            }
            // Once the null packet has been sent, no more input can be given, so a decoder still
            // asking for input ends the file.
            if (draining) {
                closeFile();
                continue;
            }
            const int rr = av_read_frame(fmt, packet);
            if (rr < 0) {
                // No more packets, from the end of the file or a read error. A null packet makes
                // the decoder hand out its buffered frames and then AVERROR_EOF.
                draining = true;
                avcodec_send_packet(dec, nullptr);
                continue;
            }
            // Packets of other streams (video, subtitles) are dropped.
            if (packet->stream_index == stream)
                avcodec_send_packet(dec, packet); // a damaged packet is skipped
            av_packet_unref(packet);
        }
    }
};

class FfmpegAudioTrack final : public detail::AudioTrackBackend {
public:
    explicit FfmpegAudioTrack(const QStringList &paths) { d->paths = paths; }

    int read(float *out, int count) override
    {
        int done = 0;
        while (done < count) {
            // Stereo samples left unread, two floats each.
            const std::size_t have = (d->ready.size() - d->readyAt) / 2;
            if (have == 0) {
                // Emptying the buffer before a refill keeps ready from growing across calls.
                d->ready.clear();
                d->readyAt = 0;
                if (!d->more())
                    break;
                continue;
            }
            // For example, count 1024, done 1000 and have 500 give take 24.
            const int take = int(qMin<std::size_t>(have, std::size_t(count - done)));
            std::copy(d->ready.begin() + qsizetype(d->readyAt), d->ready.begin() + qsizetype(d->readyAt) + take * 2,
                      out + done * 2);
            d->readyAt += std::size_t(take) * 2;
            done += take;
        }
        return done;
    }

    QStringList unreadable() const override { return d->unreadable; }

private:
    std::unique_ptr<TrackState> d = std::make_unique<TrackState>();
};

} // namespace

detail::AudioTrackBackend *detail::createFfmpegAudioTrack(const QStringList &paths)
{
    return new FfmpegAudioTrack(paths);
}

} // namespace orvane::video
