// The presenter thread of a PlaybackSession: times pictures to the master
// clock, converts them for display and publishes them.
#include "PlaybackSession.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>

extern "C" {
#include <libavutil/mem.h>
}

namespace orvane::media::detail {

namespace {

constexpr double kNoSyncThreshold = 10.0; // larger gaps are timestamp jumps, not lateness
constexpr size_t kMaxDriftSamples = 1 << 16; // an hour of pictures at 25 a second

// A picture for swscale to write into. Its vector converters write whole
// blocks of pixels (up to 16 past a line's end when the width is not a
// multiple of their block), so each line has room for them and one more line
// follows the last: a picture exactly as large as its pixels had its heap
// neighbour overwritten now and then.
QImage paddedPicture(const QSize &size)
{
    const qsizetype stride = ((qsizetype(size.width()) + 16) * 4 + 63) & ~qsizetype(63);
    const qsizetype bytes = stride * (qsizetype(size.height()) + 1);
    auto *data = static_cast<uchar *>(av_malloc(size_t(bytes)));
    if (!data)
        return QImage();
    return QImage(data, size.width(), size.height(), stride, QImage::Format_RGB32, [](void *p) { av_free(p); }, data);
}

} // namespace

// ---- presenter ----

QImage PlaybackSession::convert(const AVFrame *frame, const QSize &display)
{
    QSize source(frame->width, frame->height);
    const AVRational sar = frame->sample_aspect_ratio;
    if (sar.num > 0 && sar.den > 0 && sar.num != sar.den)
        source.setWidth(std::max(1, int(std::lround(frame->width * av_q2d(sar)))));
    QSize target = source;
    if (display.isValid() && !display.isEmpty() && (display.width() < source.width() || display.height() < source.height()))
        target = source.scaled(display, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // A picture claiming a huge size is shown at a size memory can hold.
    constexpr int kMaxSide = 8192;
    if (target.width() > kMaxSide || target.height() > kMaxSide)
        target = target.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));

    // Reuse a picture nobody else holds any more; the GUI may still hold the
    // previous ones.
    QImage *slot = nullptr;
    for (QImage &img : imagePool_)
        if (img.size() == target && img.isDetached()) {
            slot = &img;
            break;
        }
    if (!slot) {
        if (imagePool_.size() >= 4)
            imagePool_.erase(imagePool_.begin());
        imagePool_.push_back(paddedPicture(target));
        slot = &imagePool_.back();
        if (slot->isNull()) {
            imagePool_.pop_back();
            return QImage();
        }
    }
    uint8_t *dst[4] = {slot->bits(), nullptr, nullptr, nullptr};
    int stride[4] = {int(slot->bytesPerLine()), 0, 0, 0};
    const AVPixelFormat format = AVPixelFormat(frame->format);
    const bool scaling = target != QSize(frame->width, frame->height);
    if (scaling && shrinkPlanes(frame, target, format)) {
        // Scaled in the source's own planar format first, then converted at
        // the view's size: swscale has vector code for scaling planes and
        // for converting planar YUV to RGB32, but none for scaling straight
        // into RGB32. Costs about a tenth less of the whole conversion than
        // the fast bilinear filter into RGB32, with the full bilinear one.
        swsRgb_.reset(sws_getCachedContext(swsRgb_.release(), target.width(), target.height(), format, target.width(),
                                           target.height(), AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr));
        if (swsRgb_) {
            sws_scale(swsRgb_.get(), shrunk_->data, shrunk_->linesize, 0, target.height(), dst, stride);
            return *slot;
        }
    }
    // Other scaled pictures use swscale's fast bilinear filter: for video
    // shrunk to a window it looks the same as the full bilinear one and
    // costs about a third less of the whole player's CPU time.
    sws_.reset(sws_getCachedContext(sws_.release(), frame->width, frame->height, format, target.width(), target.height(),
                                    AV_PIX_FMT_RGB32, scaling ? SWS_FAST_BILINEAR : SWS_POINT, nullptr, nullptr, nullptr));
    if (!sws_)
        return QImage();
    sws_scale(sws_.get(), frame->data, frame->linesize, 0, frame->height, dst, stride);
    return *slot;
}

// Scales a planar 8-bit YUV picture to `target` in its own format, into
// shrunk_; false (nothing done) for other formats or when it cannot.
bool PlaybackSession::shrinkPlanes(const AVFrame *frame, const QSize &target, AVPixelFormat format)
{
    switch (format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_YUV422P:
    case AV_PIX_FMT_YUVJ422P:
    case AV_PIX_FMT_YUV444P:
    case AV_PIX_FMT_YUVJ444P:
        break;
    default:
        return false;
    }
    if (!shrunk_ || shrunk_->width != target.width() || shrunk_->height != target.height() || shrunk_->format != format) {
        shrunk_ = makeFrame();
        shrunk_->width = target.width();
        shrunk_->height = target.height();
        shrunk_->format = format;
        if (av_frame_get_buffer(shrunk_.get(), 0) < 0) {
            shrunk_.reset();
            return false;
        }
    }
    swsPlanes_.reset(sws_getCachedContext(swsPlanes_.release(), frame->width, frame->height, format, target.width(),
                                          target.height(), format, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!swsPlanes_)
        return false;
    sws_scale(swsPlanes_.get(), frame->data, frame->linesize, 0, frame->height, shrunk_->data, shrunk_->linesize);
    return true;
}

// Draws the subtitle of time `pts` into `image`; returns its text.
QString PlaybackSession::drawSubtitle(QImage &image, double pts)
{
    Subtitle current;
    bool found = false;
    {
        std::lock_guard lock(subtitleMutex_);
        for (auto it = subtitles_.rbegin(); it != subtitles_.rend(); ++it)
            if (it->serial == serial_ && it->start <= pts && pts < it->end) {
                current = *it;
                found = true;
                break;
            }
    }
    if (!found)
        return QString();
    const QString text = current.text;
    if (!current.bitmap.isNull()) {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), image.size()), current.bitmap);
    }
    if (!text.isEmpty() && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QPainter p(&image);
        QFont font = p.font();
        font.setPixelSize(std::max(10, image.height() / 18));
        p.setFont(font);
        const QRect area = image.rect().adjusted(8, 8, -8, -image.height() / 20);
        const int flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
        p.setPen(Qt::black);
        p.drawText(area.translated(2, 2), flags, text);
        p.setPen(Qt::white);
        p.drawText(area, flags, text);
    }
    return text;
}

bool PlaybackSession::isPrepared(const DecodedFrame &frame) const
{
    if (prepared_.source != frame.frame.get())
        return false;
    std::lock_guard lock(controlMutex_);
    return prepared_.display == displaySize_;
}

void PlaybackSession::prepare(const DecodedFrame &frame)
{
    QSize display;
    {
        std::lock_guard lock(controlMutex_);
        display = displaySize_;
    }
    prepared_.source = frame.frame.get();
    prepared_.display = display;
    prepared_.image = convert(frame.frame.get(), display);
    prepared_.subtitle.clear();
    if (subtitleIndex_ >= 0 && !prepared_.image.isNull())
        prepared_.subtitle = drawSubtitle(prepared_.image, frame.pts);
}

void PlaybackSession::dropFront()
{
    // The queue may hand out the same frame address again: forget what was
    // made from the frame leaving it.
    prepared_.source = nullptr;
    prepared_.image = QImage();
    pictures_.pop();
}

void PlaybackSession::noteReady(int serial)
{
    if (videoReadySerial_ == serial || lastShownSerial_ != serial)
        return;
    // Three pictures decoded ahead cover the decoder's warm-up; a slow one
    // does not hold the sound back for long.
    if (pictures_.fullOrEnded() || Clock::now() - firstShownAt_ > 0.3)
        videoReadySerial_ = serial;
}

void PlaybackSession::display(const DecodedFrame &frame, int serial, bool stepped)
{
    if (!isPrepared(frame))
        prepare(frame);
    {
        std::lock_guard lock(frameMutex_);
        frameImage_ = prepared_.image;
        framePts_ = frame.pts;
        frameSubtitle_ = prepared_.subtitle;
    }
    const bool first = lastShownSerial_ != serial;
    lastShownSerial_ = serial;
    if (first)
        firstShownAt_ = Clock::now();
    if (stepped) {
        // The clocks follow the picture, and sound resumes from it.
        audioClock_.set(frame.pts, serial);
        externalClock_.set(frame.pts, serial);
        std::lock_guard lock(controlMutex_);
        stepSerial_ = serial;
        stepTime_ = frame.pts;
    } else if (first && !audioIsMaster(serial)) {
        externalClock_.set(frame.pts, serial);
    }
    {
        std::lock_guard lock(controlMutex_);
        ++stats_.framesShown;
        if (!first && !stepped && audioIsMaster(serial)) {
            const double master = audioClock_.get(serial);
            const double drift = std::isnan(master) ? 0.0 : std::abs(frame.pts - master) / std::max(1e-3, audioClock_.speed());
            if (drift > stats_.maxDrift) {
                stats_.maxDrift = drift;
                stats_.maxDriftAt = frame.pts;
            }
            if (driftSamples_.size() < kMaxDriftSamples)
                driftSamples_.push_back(float(drift));
        }
    }
    if (!framePending_.exchange(true) && callbacks_.frameReady)
        callbacks_.frameReady();
}

void PlaybackSession::presentLoop()
{
    using namespace std::chrono;
    double waitingSince = 0;
    while (!abort_) {
        const uint64_t seen = presentWake_.generation();
        DecodedFrame *f = pictures_.front();
        const int serial = serial_;
        noteReady(serial);
        if (!f) {
            presentWake_.wait(seen);
            continue;
        }
        if (f->serial != serial) {
            dropFront();
            continue;
        }
        if (f->endOfStream()) {
            dropFront();
            markEnded(true, serial);
            continue;
        }
        const bool first = lastShownSerial_ != serial;
        if (stepRequests_ > 0 || first) {
            const bool stepped = !first && stepRequests_ > 0;
            display(*f, serial, stepped);
            dropFront();
            if (stepped)
                --stepRequests_;
            waitingSince = Clock::now();
            continue;
        }
        if (paused_) {
            if (!isPrepared(*f))
                prepare(*f);
            presentWake_.wait(seen);
            continue;
        }
        double master = masterClock(serial);
        if (std::isnan(master)) {
            // No sound has been heard for this segment yet. If none comes
            // (undecodable audio), time the pictures by the system clock.
            if (audioIsMaster(serial) && Clock::now() - waitingSince > 1.0) {
                externalClock_.set(f->pts, serial);
                audioClockFailedSerial_ = serial;
                continue;
            }
            if (!isPrepared(*f)) {
                prepare(*f);
                continue;
            }
            presentWake_.waitUntil(seen, SteadyClock::now() + milliseconds(5));
            continue;
        }
        const double speed = std::max(1e-3, audioIsMaster(serial) ? audioClock_.speed() : externalClock_.speed());
        const double delay = (f->pts - master) / speed;
        if (delay >= kNoSyncThreshold && !audioIsMaster(serial)) {
            externalClock_.set(f->pts, serial);
            continue;
        }
        // Late, and the next picture is due as well: skip this one.
        const DecodedFrame *next = pictures_.second();
        if (next && next->serial == serial && !next->endOfStream() && next->pts <= master && delay > -kNoSyncThreshold) {
            dropFront();
            std::lock_guard lock(controlMutex_);
            ++stats_.framesDropped;
            continue;
        }
        if (!isPrepared(*f)) {
            prepare(*f); // then judge the time again: converting took some
            continue;
        }
        if (delay > 0.001 && delay < kNoSyncThreshold) {
            presentWake_.waitUntil(seen, SteadyClock::now() + duration_cast<SteadyClock::duration>(std::chrono::duration<double>(std::min(delay, 0.1))));
            continue;
        }
        display(*f, serial, false);
        dropFront();
    }
}

} // namespace orvane::media::detail
