// The show video's encoders and writer on FFmpeg (built into the media module).
#include "engines/video/VideoBackend.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <vector>

namespace orvane::video {

namespace {

// av_strerror writes the message for code into text, at most AV_ERROR_MAX_STRING_SIZE bytes.
QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// H264 selects libx264 with aac. Any other codec value selects libvpx-vp9 with libopus.
const char *videoEncoder(VideoCodec c) { return c == VideoCodec::H264 ? "libx264" : "libvpx-vp9"; }
const char *audioEncoder(VideoCodec c) { return c == VideoCodec::H264 ? "aac" : "libopus"; }

// A value outside the three cases falls back to mp4.
const char *muxerName(Container c)
{
    switch (c) {
    case Container::Mp4: return "mp4";
    case Container::WebM: return "webm";
    case Container::Matroska: return "matroska";
    }
    return "mp4";
}

} // namespace

// Looks the encoders up by the same names openVideo and openAudio use. The audio encoder is
// checked only when audio is asked for. Returns the missing names joined with ", ", or an empty
// text when none is missing.
QString detail::ffmpegMissingEncoders(VideoCodec codec, bool audio)
{
    QStringList missing;
    if (!avcodec_find_encoder_by_name(videoEncoder(codec)))
        missing << videoEncoder(codec);
    if (audio && !avcodec_find_encoder_by_name(audioEncoder(codec)))
        missing << audioEncoder(codec);
    return missing.join(QStringLiteral(", "));
}

namespace {

// State of one output file. open() fills format, the encoders, their streams and the buffers.
// writeFrame and writeAudio feed the encoders through encode(), and finish() flushes them and
// writes the trailer. frames counts video frames and is each one's pts. samplesIn counts stereo
// samples handed in, and samplesOut counts those encoded; samplesOut's running total is each audio
// frame's pts.
struct WriterState {
    WriterSettings settings;
    AVFormatContext *format = nullptr;
    AVCodecContext *video = nullptr, *audio = nullptr;
    AVStream *videoStream = nullptr, *audioStream = nullptr;
    SwsContext *sws = nullptr;
    AVFrame *picture = nullptr; // the converted frame, reused for a still picture
    AVFrame *sound = nullptr;
    AVPacket *packet = nullptr;
    qint64 frames = 0;
    qint64 samplesIn = 0, samplesOut = 0;
    std::vector<float> pending; // interleaved samples not yet a full encoder frame
    bool headerWritten = false, finished = false;
    QString error;

    ~WriterState()
    {
        // A writer destroyed after the header but before finish() still writes a trailer.
        // AVFMT_NOFILE muxers never open pb, so pb is closed only for the others.
        if (format && headerWritten && !finished)
            av_write_trailer(format);
        if (format && !(format->oformat->flags & AVFMT_NOFILE) && format->pb)
            avio_closep(&format->pb);
        avformat_free_context(format);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        sws_freeContext(sws);
        av_frame_free(&picture);
        av_frame_free(&sound);
        av_packet_free(&packet);
    }

    // Stores the message, with FFmpeg's text appended when code is non-zero. It returns false so
    // callers can return fail(...) directly.
    bool fail(const QString &what, int code = 0)
    {
        error = code ? what + QStringLiteral(": ") + avError(code) : what;
        return false;
    }

    // Sends a frame (nullptr: the end) and writes every packet it gives.
    bool encode(AVCodecContext *ctx, AVStream *stream, AVFrame *frame)
    {
        // A null frame starts the encoder's flush. The loop then takes every packet the encoder
        // has: EAGAIN means it wants more input, and AVERROR_EOF means a flush is complete.
        int r = avcodec_send_frame(ctx, frame);
        if (r < 0)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "The encoder refused a frame"), r);
        for (;;) {
            r = avcodec_receive_packet(ctx, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return fail(QCoreApplication::translate("FfmpegVideoWriter", "The encoder failed"), r);
            // Converts from the encoder time base (1/fps or 1/kAudioRate) to the stream's, which
            // the muxer may change in avformat_write_header.
            av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // av_interleaved_write_frame takes the packet's data and leaves packet blank for the
            // next avcodec_receive_packet.
            r = av_interleaved_write_frame(format, packet);
            if (r < 0)
                return fail(QCoreApplication::translate("FfmpegVideoWriter", "The video file cannot be written"), r);
        }
    }

    bool openVideo()
    {
        const AVCodec *codec = avcodec_find_encoder_by_name(videoEncoder(settings.codec));
        if (!codec)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "This FFmpeg has no %1 encoder").arg(videoEncoder(settings.codec)));
        videoStream = avformat_new_stream(format, nullptr);
        video = avcodec_alloc_context3(codec);
        if (!videoStream || !video)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "Out of memory"));
        video->width = settings.size.width();
        video->height = settings.size.height();
        // A time base of 1/fps makes each frame's pts its index. gop_size fps*2 keeps keyframes at
        // most two seconds apart: at 30 fps, 60 frames.
        video->time_base = AVRational{1, settings.fps};
        video->framerate = AVRational{settings.fps, 1};
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->gop_size = settings.fps * 2;
        video->colorspace = AVCOL_SPC_BT709;
        video->color_primaries = AVCOL_PRI_BT709;
        video->color_trc = AVCOL_TRC_BT709;
        video->color_range = AVCOL_RANGE_MPEG;
        // A thread count of 0 lets the encoder choose its own.
        video->thread_count = 0;
        // Muxers that want codec headers in the stream header (such as mp4 and matroska) get them
        // as extradata rather than in the packets.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary *opts = nullptr;
        // H.264 uses a CRF from h264Crf with the chosen preset. VP9 runs constant quality, with
        // bit_rate 0 and a CRF from vp9Crf; cpu-used 5 and row multithreading trade compression
        // for speed.
        if (settings.codec == VideoCodec::H264) {
            av_dict_set(&opts, "preset", settings.h264Preset.toUtf8().constData(), 0);
            av_dict_set_int(&opts, "crf", h264Crf(settings.quality), 0);
        } else {
            video->bit_rate = 0;
            av_dict_set_int(&opts, "crf", vp9Crf(settings.quality), 0);
            av_dict_set(&opts, "deadline", "good", 0);
            av_dict_set_int(&opts, "cpu-used", 5, 0);
            av_dict_set_int(&opts, "row-mt", 1, 0);
        }
        const int r = avcodec_open2(video, codec, &opts);
        av_dict_free(&opts);
        if (r < 0)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "The %1 encoder cannot start").arg(videoEncoder(settings.codec)), r);
        // Parameters are copied only after avcodec_open2, which fills in extradata such as global
        // headers.
        avcodec_parameters_from_context(videoStream->codecpar, video);
        videoStream->time_base = video->time_base;
        videoStream->avg_frame_rate = video->framerate;
        videoStream->r_frame_rate = video->framerate;

        // One YUV frame is allocated and reused. writeFrame converts into it, and a repeated frame
        // is sent again without converting.
        picture = av_frame_alloc();
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = video->width;
        picture->height = video->height;
        if (av_frame_get_buffer(picture, 0) < 0)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "Out of memory"));
        // The size is the same in and out, so swscale only converts BGRA, the byte order of Qt's
        // 32-bit formats on little-endian machines, to YUV 4:2:0.
        sws = sws_getContext(video->width, video->height, AV_PIX_FMT_BGRA, video->width, video->height,
                             AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr,
                             nullptr, nullptr);
        if (!sws)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "No colour conversion to the video's format"));
        // Full-range RGB in, BT.709 studio range out, as the stream says.
        sws_setColorspaceDetails(sws, sws_getCoefficients(SWS_CS_ITU709), 1, sws_getCoefficients(SWS_CS_ITU709), 0,
                                 0, 1 << 16, 1 << 16);
        return true;
    }

    bool openAudio()
    {
        const AVCodec *codec = avcodec_find_encoder_by_name(audioEncoder(settings.codec));
        if (!codec)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "This FFmpeg has no %1 encoder").arg(audioEncoder(settings.codec)));
        audioStream = avformat_new_stream(format, nullptr);
        audio = avcodec_alloc_context3(codec);
        if (!audioStream || !audio)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "Out of memory"));
        audio->sample_rate = kAudioRate;
        av_channel_layout_default(&audio->ch_layout, 2);
        // The encoder's first sample format that we can fill.
        audio->sample_fmt = AV_SAMPLE_FMT_NONE;
        // These three are the formats encodeSound can fill from interleaved floats. The encoder's
        // own list order decides among them.
        for (const AVSampleFormat *f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f) {
            if (*f == AV_SAMPLE_FMT_FLTP || *f == AV_SAMPLE_FMT_FLT || *f == AV_SAMPLE_FMT_S16) {
                audio->sample_fmt = *f;
                break;
            }
        }
        if (audio->sample_fmt == AV_SAMPLE_FMT_NONE)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "The sound encoder takes no sample format we can give"));
        // Fixed bit rates: 192 kbit/s for AAC and 160 kbit/s for Opus.
        audio->bit_rate = settings.codec == VideoCodec::H264 ? 192000 : 160000;
        audio->time_base = AVRational{1, kAudioRate};
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        const int r = avcodec_open2(audio, codec, nullptr);
        if (r < 0)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "The %1 encoder cannot start").arg(audioEncoder(settings.codec)), r);
        avcodec_parameters_from_context(audioStream->codecpar, audio);
        audioStream->time_base = audio->time_base;
        sound = av_frame_alloc();
        sound->format = audio->sample_fmt;
        sound->sample_rate = kAudioRate;
        av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
        // Encoders with a fixed frame report frame_size. One that reports 0 takes any size, and
        // 1024 samples are allocated for it.
        sound->nb_samples = audio->frame_size > 0 ? audio->frame_size : 1024;
        if (av_frame_get_buffer(sound, 0) < 0)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "Out of memory"));
        return true;
    }

    // Encodes one encoder frame of n samples from the front of pending.
    bool encodeSound(int n)
    {
        // The encoder may still hold a reference to the previous frame's buffer. If so, this gives
        // the frame a fresh buffer before it is overwritten.
        if (av_frame_make_writable(sound) < 0)
            return fail(QCoreApplication::translate("FfmpegVideoWriter", "Out of memory"));
        sound->nb_samples = n;
        const float *in = pending.data();
        switch (audio->sample_fmt) {
        // Planar float: left and right go to data[0] and data[1].
        case AV_SAMPLE_FMT_FLTP: {
            auto *l = reinterpret_cast<float *>(sound->data[0]);
            auto *r = reinterpret_cast<float *>(sound->data[1]);
            for (int i = 0; i < n; ++i) {
                l[i] = in[2 * i];
                r[i] = in[2 * i + 1];
            }
            break;
        }
        case AV_SAMPLE_FMT_FLT:
            std::copy(in, in + 2 * n, reinterpret_cast<float *>(sound->data[0]));
            break;
        // S16: samples are clamped to [-1, 1] and scaled. 0.5 becomes 16384 (16383.5 rounded away
        // from zero), and 1.5 becomes 32767.
        default: {
            auto *out = reinterpret_cast<int16_t *>(sound->data[0]);
            for (int i = 0; i < 2 * n; ++i)
                out[i] = int16_t(std::lround(qBound(-1.0f, in[i], 1.0f) * 32767.0f));
            break;
        }
        }
        // The pts counts samples to match the 1/kAudioRate time base, so the second 1024-sample
        // frame has pts 1024.
        sound->pts = samplesOut;
        samplesOut += n;
        // Moves the unencoded rest to the front of pending.
        pending.erase(pending.begin(), pending.begin() + 2 * n);
        return encode(audio, audioStream, sound);
    }
};

class FfmpegWriter final : public detail::WriterBackend {
public:
    bool open(const QString &path, const WriterSettings &settings) override;
    bool writeFrame(const QImage &frame, bool same) override;
    bool writeAudio(const float *samples, int count) override;
    qint64 audioSamplesWritten() const override { return d->samplesIn; }
    bool finish() override;
    QString errorString() const override { return d->error; }
    QString videoEncoderName() const override { return d->video ? QString::fromUtf8(d->video->codec->name) : QString(); }
    QString audioEncoderName() const override { return d->audio ? QString::fromUtf8(d->audio->codec->name) : QString(); }

private:
    std::unique_ptr<WriterState> d = std::make_unique<WriterState>();
};

} // namespace

bool FfmpegWriter::open(const QString &path, const WriterSettings &settings)
{
    // The encoders' statistics stay out of the program's output; errors are
    // reported through errorString().
    if (av_log_get_level() > AV_LOG_ERROR)
        av_log_set_level(AV_LOG_ERROR);
    // Sizes must be even because 4:2:0 chroma halves width and height.
    d->settings = settings;
    if (settings.size.width() < 16 || settings.size.height() < 16 || settings.size.width() % 2 ||
        settings.size.height() % 2)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The video's width and height must be even and at least 16"));
    if (settings.fps < 1 || settings.fps > 120)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The frame rate must be 1 to 120"));
    // The muxer is chosen by name, not from the path's extension.
    int r = avformat_alloc_output_context2(&d->format, nullptr, muxerName(settings.container),
                                           QFile::encodeName(path).constData());
    if (r < 0 || !d->format)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "No %1 writer in this FFmpeg").arg(muxerName(settings.container)), r);
    if (!d->openVideo())
        return false;
    if (settings.audio && !d->openAudio())
        return false;
    // The one packet that encode() reuses for every receive.
    d->packet = av_packet_alloc();
    // The file is opened through avio by path. For mp4, faststart makes the muxer move the index
    // to the front when the trailer is written.
    r = avio_open(&d->format->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE);
    if (r < 0)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The video file cannot be made"), r);
    AVDictionary *opts = nullptr;
    if (settings.container == Container::Mp4)
        av_dict_set(&opts, "movflags", "+faststart", 0); // playable while it downloads
    r = avformat_write_header(d->format, &opts);
    av_dict_free(&opts);
    if (r < 0)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The video file cannot be started"), r);
    d->headerWritten = true;
    return true;
}

bool FfmpegWriter::writeFrame(const QImage &frame, bool same)
{
    // After finish() the encoders are flushed and take no more frames.
    if (!d->video || d->finished)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The video is not open"));
    // When same is set, the last converted picture is reused. The first frame is converted
    // whatever same says, because picture holds nothing yet. Every call takes the next pts, so a
    // still shown for 3 s at 25 fps is 75 calls.
    if (!same || d->frames == 0) {
        QImage image = frame;
        // Scaled to the exact video size, ignoring the aspect ratio.
        if (image.size() != d->settings.size)
            image = image.scaled(d->settings.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The three accepted formats share the 32-bit byte layout swscale was set up to read as
        // BGRA. Any other format is converted first.
        if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32 &&
            image.format() != QImage::Format_ARGB32)
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (av_frame_make_writable(d->picture) < 0)
            return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "Out of memory"));
        const uint8_t *src[1] = {image.constBits()};
        const int stride[1] = {int(image.bytesPerLine())};
        sws_scale(d->sws, src, stride, 0, image.height(), d->picture->data, d->picture->linesize);
    }
    d->picture->pts = d->frames++;
    return d->encode(d->video, d->videoStream, d->picture);
}

bool FfmpegWriter::writeAudio(const float *samples, int count)
{
    if (!d->audio || d->finished)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The video has no sound stream"));
    // count is in stereo samples, two floats each; a negative count adds nothing to pending.
    d->pending.insert(d->pending.end(), samples, samples + 2 * qMax(0, count));
    d->samplesIn += count;
    // Samples are cut into encoder frames of frame_size, or 1024 for an encoder without a fixed
    // size. For example, 2500 samples with frame_size 1024 encode two frames and keep 452 for the
    // next call.
    const int n = d->sound->nb_samples > 0 ? (d->audio->frame_size > 0 ? d->audio->frame_size : 1024) : 1024;
    while (int(d->pending.size() / 2) >= n) {
        if (!d->encodeSound(n))
            return false;
    }
    return true;
}

bool FfmpegWriter::finish()
{
    if (!d->headerWritten || d->finished)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The video is not open"));
    if (d->audio) {
        // The last samples: a short frame where the encoder takes one, else
        // padded with silence to a whole frame.
        if (!d->pending.empty()) {
            // For example, 300 samples left with frame_size 1024 are padded with silence to 1024
            // when the encoder has neither capability. An encoder with either capability gets a
            // 300-sample frame.
            const int left = int(d->pending.size() / 2);
            const bool variable = d->audio->codec->capabilities &
                                  (AV_CODEC_CAP_VARIABLE_FRAME_SIZE | AV_CODEC_CAP_SMALL_LAST_FRAME);
            const int frame = d->audio->frame_size > 0 ? d->audio->frame_size : left;
            if (!variable && left < frame)
                d->pending.resize(std::size_t(frame) * 2, 0.0f);
            if (!d->encodeSound(variable ? left : frame))
                return false;
        }
        // Audio is flushed before video, and each flush writes the packets its encoder still held
        // back.
        if (!d->encode(d->audio, d->audioStream, nullptr))
            return false;
    }
    if (!d->encode(d->video, d->videoStream, nullptr))
        return false;
    const int r = av_write_trailer(d->format);
    // finished is set before the result is checked, so the destructor never writes a second
    // trailer.
    d->finished = true;
    if (r < 0)
        return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The video file cannot be finished"), r);
    // An avio write error can remain only in pb->error after the flush, so it is checked before pb
    // is closed.
    if (d->format->pb) {
        avio_flush(d->format->pb);
        if (d->format->pb->error < 0)
            return d->fail(QCoreApplication::translate("FfmpegVideoWriter", "The video file cannot be written"), d->format->pb->error);
        avio_closep(&d->format->pb);
    }
    return true;
}

namespace detail {

WriterBackend *createFfmpegWriter() { return new FfmpegWriter; }

} // namespace detail

} // namespace orvane::video
