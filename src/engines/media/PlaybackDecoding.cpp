// The decoder threads and the audio output callback of a PlaybackSession.
#include "Decoder.h"
#include "PlaybackSession.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace orvane::media::detail {

namespace {

// Plain text of an ASS event line: the text field without override blocks.
QString assText(const char *ass)
{
    QString line = QString::fromUtf8(ass);
    int commas = 0;
    int i = 0;
    for (; i < line.size() && commas < 8; ++i)
        if (line[i] == u',')
            ++commas;
    QString text = commas == 8 ? line.mid(i) : line;
    static const QRegularExpression overrides(QStringLiteral("\\{[^}]*\\}"));
    text.remove(overrides);
    text.replace(QLatin1String("\\N"), QLatin1String("\n")).replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\h"), QLatin1String(" "));
    return text.trimmed();
}

} // namespace

// ---- decoders ----

// One loop for the picture and the sound stream: packets in, frames through
// the caller's filter text, frames in source seconds out. The two differ in
// how long a frame lasts, in how a filter is built for them, in how far past
// a seek target the demuxer may land, and in the check of a segment's first
// picture.
void PlaybackSession::decodeLoop(bool video)
{
    AVStream *st = ic_->streams[video ? videoIndex_ : audioIndex_];
    AVCodecContext *ctx = video ? videoCtx_.get() : audioCtx_.get();
    PacketQueue &packets = video ? videoQueue_ : audioQueue_;
    FrameQueue &frames = video ? pictures_ : samples_;
    const AVRational tb = st->time_base;
    const AudioFormat outFormat = audio_.format();
    const AVRational rate = video ? av_guess_frame_rate(ic_.get(), st, nullptr) : AVRational{0, 1};
    const double nominal = rate.num > 0 && rate.den > 0 ? 1.0 / av_q2d(rate) : 0.04;
    const double streamStart = st->start_time != AV_NOPTS_VALUE ? double(st->start_time) * av_q2d(tb) - startTime_ : 0.0;
    // Some demuxers (MPEG program streams) land past the target, mid-way
    // through a group of pictures: then seek again from further back. The
    // pictures judge that, or the sound when it plays alone.
    const bool guardsSeek = video ? !attachedPicture_ : (videoIndex_ < 0 || attachedPicture_);
    const double slack = video ? nominal : 0.1;
    Decoder decoder(ctx, packets, startTime_, [this, guardsSeek, slack, streamStart, video](int serial, double target, double time) {
        if (guardsSeek && target > streamStart + slack && time > target + (video ? 1.5 : 1.0) * slack)
            seekEarlier(serial);
    });
    FramePtr frame = makeFrame();
    FilterChain chain;
    AVRational chainTb{1, 1};
    int chainSerial = -1, chainGeneration = -1;
    std::array<int, 3> chainShape{};
    double origin = 0, scale = 1, nextPts = 0, length = nominal;
    int segmentSerial = -1;
    bool segmentStarted = false;

    auto drain = [&](int serial, double dropBefore) {
        FramePtr out = makeFrame();
        while (chain.pull(out.get()) >= 0) {
            if (!video && out->nb_samples <= 0) {
                av_frame_unref(out.get());
                continue;
            }
            const double outSeconds = out->pts != AV_NOPTS_VALUE ? double(out->pts) * av_q2d(chain.outputTimeBase()) : 0.0;
            const double covers = video ? length : double(out->nb_samples) / outFormat.sampleRate * scale;
            DecodedFrame item{std::move(out), serial, origin + outSeconds * scale, covers, scale, dropBefore};
            if (serial == packets.serial() && !frames.push(std::move(item)))
                return false;
            out = makeFrame();
        }
        return true;
    };

    while (!abort_) {
        const int got = decoder.receive(frame.get());
        if (got < 0)
            break;
        const int serial = decoder.serial();
        const double target = decoder.dropBefore();
        if (got == 0) {
            // End of this segment's stream: flush the filter, then mark the end.
            if (chain.configured() && chainSerial == serial) {
                chain.push(nullptr);
                if (!drain(serial, target))
                    break;
            }
            chain.reset();
            chainSerial = -1;
            if (serial == packets.serial())
                frames.push(DecodedFrame{nullptr, serial, 0, 0, 1, 0});
            continue;
        }
        if (video) {
            videoDecodedAt_ = Clock::now();
            length = frame->pkt_duration > 0 ? double(frame->pkt_duration) * av_q2d(tb) : nominal;
        }
        else
            length = frame->sample_rate > 0 && frame->nb_samples > 0 ? double(frame->nb_samples) / frame->sample_rate : 0.0;
        if (length <= 0) {
            av_frame_unref(frame.get());
            continue;
        }
        if (serial != segmentSerial) {
            segmentSerial = serial;
            segmentStarted = false;
            nextPts = target;
        }
        const int64_t ts = frame->best_effort_timestamp;
        const double pts = ts != AV_NOPTS_VALUE ? double(ts) * av_q2d(tb) - startTime_ : nextPts;
        nextPts = pts + length;
        // Frames that end before the seek target are skipped (a cover picture
        // is always shown; sound from before the start is never played).
        const bool skips = video ? !attachedPicture_ && target > 0 : true;
        const double tolerance = video ? std::min(1e-4, 0.01 * length) : 0.0;
        if ((skips && pts + length <= target + tolerance) || serial != packets.serial()) {
            av_frame_unref(frame.get());
            continue;
        }
        if (video && !segmentStarted && !attachedPicture_) {
            segmentStarted = true;
            // The first picture decoded can still lie past the target (or
            // come without a time) when the seek landed before the target but
            // mid-way through a group of pictures the decoder had to skip.
            if (target > streamStart + length && (ts == AV_NOPTS_VALUE || pts > target + 1.5 * length)) {
                seekEarlier(serial);
                av_frame_unref(frame.get());
                continue;
            }
        }
        const FilterSetting setting = filterSetting(video);
        const std::array<int, 3> shape = video ? std::array<int, 3>{frame->width, frame->height, frame->format}
                                               : std::array<int, 3>{frame->sample_rate, frame->ch_layout.nb_channels, frame->format};
        if (!chain.configured() || serial != chainSerial || setting.generation != chainGeneration || shape != chainShape) {
            chainTb = video ? tb : AVRational{1, frame->sample_rate};
            auto configure = [&](const QString &text) {
                QString error;
                return video ? chain.configureVideo(frame.get(), chainTb, rate, text, &error)
                             : chain.configureAudio(frame.get(), chainTb, text, outFormat, &error);
            };
            scale = setting.scale;
            // A filter that does not fit this stream plays it unfiltered.
            if (!configure(setting.text)) {
                scale = 1;
                if (!configure(QString())) {
                    av_frame_unref(frame.get());
                    continue;
                }
            }
            chainSerial = serial;
            chainGeneration = setting.generation;
            chainShape = shape;
            origin = pts;
        }
        frame->pts = std::llround((pts - origin) / av_q2d(chainTb));
        chain.push(frame.get());
        av_frame_unref(frame.get());
        if (!drain(serial, target))
            break;
    }
}

void PlaybackSession::subtitleLoop()
{
    const AVRational tb = ic_->streams[subtitleIndex_]->time_base;
    int serial = -1;
    while (!abort_) {
        QueuedPacket item;
        if (!subtitleQueue_.get(item))
            break;
        if (item.serial != serial) {
            avcodec_flush_buffers(subtitleCtx_.get());
            serial = item.serial;
        }
        if (!item.packet)
            continue;
        AVSubtitle sub{};
        int got = 0;
        if (avcodec_decode_subtitle2(subtitleCtx_.get(), &sub, &got, item.packet.get()) < 0 || !got)
            continue;
        Subtitle entry;
        entry.serial = serial;
        const double base = item.packet->pts != AV_NOPTS_VALUE ? double(item.packet->pts) * av_q2d(tb) - startTime_
                                                                : (sub.pts != AV_NOPTS_VALUE ? double(sub.pts) / AV_TIME_BASE - startTime_ : 0.0);
        entry.start = base + sub.start_display_time / 1000.0;
        entry.end = sub.end_display_time > sub.start_display_time ? base + sub.end_display_time / 1000.0
                    : (item.packet->duration > 0 ? base + double(item.packet->duration) * av_q2d(tb) : entry.start + 5.0);
        const int canvasW = subtitleCtx_->width > 0 ? subtitleCtx_->width : videoCtx_->width;
        const int canvasH = subtitleCtx_->height > 0 ? subtitleCtx_->height : videoCtx_->height;
        QStringList lines;
        for (unsigned r = 0; r < sub.num_rects; ++r) {
            const AVSubtitleRect *rect = sub.rects[r];
            if (rect->type == SUBTITLE_ASS && rect->ass) {
                lines << assText(rect->ass);
            } else if (rect->type == SUBTITLE_TEXT && rect->text) {
                lines << QString::fromUtf8(rect->text).trimmed();
            } else if (rect->type == SUBTITLE_BITMAP && rect->w > 0 && rect->h > 0 && rect->data[0] && rect->data[1]
                       && canvasW > 0 && canvasH > 0 && canvasW <= 8192 && canvasH <= 8192) {
                if (entry.bitmap.isNull()) {
                    entry.bitmap = QImage(canvasW, canvasH, QImage::Format_ARGB32_Premultiplied);
                    entry.bitmap.fill(Qt::transparent);
                }
                QImage indexed(rect->data[0], rect->w, rect->h, rect->linesize[0], QImage::Format_Indexed8);
                QList<QRgb> colours;
                const auto *palette = reinterpret_cast<const uint32_t *>(rect->data[1]);
                for (int c = 0; c < std::clamp(rect->nb_colors, 0, 256); ++c)
                    colours << palette[c];
                while (colours.size() < 256)
                    colours << 0u;
                indexed.setColorTable(colours);
                QPainter p(&entry.bitmap);
                p.drawImage(rect->x, rect->y, indexed.convertToFormat(QImage::Format_ARGB32));
            }
        }
        avsubtitle_free(&sub);
        entry.text = lines.join(u'\n');
        std::lock_guard lock(subtitleMutex_);
        std::erase_if(subtitles_, [&](const Subtitle &s) { return s.serial != serial || s.end < entry.start - 30; });
        if (subtitles_.size() >= 32)
            subtitles_.erase(subtitles_.begin());
        subtitles_.push_back(std::move(entry));
    }
}

// ---- audio output (its own thread) ----

void PlaybackSession::fillAudio(uint8_t *data, int bytes)
{
    const double now = Clock::now();
    const AudioFormat &format = audio_.format();
    const int channels = format.channels;
    const int rate = format.sampleRate;
    auto *out = reinterpret_cast<float *>(data);
    const int wanted = bytes / int(channels * sizeof(float));
    const float volume = volume_;
    const int serial = serial_;
    int written = 0;
    bool clockSet = false;
    float peak = 0;
    // Sound of a segment waits until its first picture is on screen and the
    // pictures after it are decoded, so that both start together after open
    // and seeks and the pictures do not start behind while the decoder warms
    // up. A seek into a long group of pictures can take seconds of decoding
    // to reach its target: the sound waits as long as pictures keep coming
    // (up to 10 s), and a second when none come at all.
    if (gateSerial_ != serial) {
        gateSerial_ = serial;
        gateSince_ = now;
    }
    const double waited = now - gateSince_;
    const bool decoding = now - videoDecodedAt_ < 0.5;
    const bool gated = videoIndex_ >= 0 && !attachedPicture_ && videoReadySerial_ != serial && videoEndedSerial_ != serial
                       && (waited < 1.0 || (decoding && waited < 10.0));
    while (written < wanted) {
        DecodedFrame *f = samples_.front();
        if (!f)
            break;
        if (f->serial != serial) {
            samples_.pop();
            audioOffset_ = 0;
            continue;
        }
        if (paused_ || gated)
            break;
        if (f->endOfStream()) {
            samples_.pop();
            audioOffset_ = 0;
            markEnded(false, serial);
            continue;
        }
        const int n = f->frame->nb_samples;
        const double perSample = f->sourcePerOutput / rate;
        const double skipTo = std::max(f->dropBefore, stepSkip(serial));
        if (skipTo > f->pts + audioOffset_ * perSample) {
            const double need = std::ceil((skipTo - f->pts) / perSample - 1e-6);
            audioOffset_ = int(std::clamp(need, double(audioOffset_), double(n)));
        }
        if (audioOffset_ >= n) {
            samples_.pop();
            audioOffset_ = 0;
            continue;
        }
        const int take = std::min(n - audioOffset_, wanted - written);
        if (!clockSet) {
            const double ahead = audio_.latency() + double(written) / rate;
            audioClock_.setSpeed(f->sourcePerOutput);
            audioClock_.setIfRunning(f->pts + audioOffset_ * perSample - ahead * f->sourcePerOutput, serial, now);
            clockSet = true;
        }
        const float *in = reinterpret_cast<const float *>(f->frame->data[0]) + size_t(audioOffset_) * channels;
        float *dst = out + size_t(written) * channels;
        const int count = take * channels;
        if (volume >= 0.9999f)
            std::copy_n(in, count, dst);
        else
            for (int i = 0; i < count; ++i)
                dst[i] = in[i] * volume;
        for (int i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(dst[i]));
        written += take;
        audioOffset_ += take;
        if (audioOffset_ >= n) {
            samples_.pop();
            audioOffset_ = 0;
        }
    }
    outputPeak_ = peak;
    std::fill(out + size_t(written) * channels, out + size_t(wanted) * channels, 0.0f);
    std::fill(data + size_t(wanted) * channels * sizeof(float), data + bytes, uint8_t(0));
}

} // namespace orvane::media::detail
