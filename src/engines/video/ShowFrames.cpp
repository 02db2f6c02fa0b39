#include "engines/video/ShowFrames.h"
#include "engines/render/TransitionInput.h"

#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"
#include "engines/filters/FilterEngine.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvane::video {

QImage decodeShowPicture(const QString &path, QSize box)
{
    if (box.isEmpty())
        return {};
    const codec::DecodeResult decoded = codec::decodeThumbnail(path, box);
    if (!decoded.ok())
        return {};
    QImage image = metadata::displayInSrgb(decoded.image, path);
    const QSize fitted = image.size().scaled(box, Qt::KeepAspectRatio);
    if (!fitted.isEmpty() && fitted != image.size())
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

class CpuKernel final : public TransitionKernel {
public:
    QImage render(const QImage &from, const QImage &to, const QString &filter, int progress) override
    {
        if (filter != m_name) {
            m_filter = filters::createFilter(filter);
            m_name = filter;
            m_from = m_to = 0;
        }
        if (!m_filter)
            return progress >= 100 ? to : from;
        // Pictures are handed over only when they change.
        if (from.cacheKey() != m_from) {
            m_filter->setBitmap(QStringLiteral("Input"), from);
            // The frame is drawn at this picture's size: the settings in
            // pixels follow it, as in the player.
            filters::applyShowTransitionSettings(*m_filter, from.size());
            m_from = from.cacheKey();
        }
        if (to.cacheKey() != m_to) {
            m_filter->setBitmap(QStringLiteral("Target"), to);
            m_to = to.cacheKey();
        }
        m_filter->setFloat(QStringLiteral("Progress"), progress);
        return m_filter->output();
    }
    QString name() const override { return QStringLiteral("CPU"); }

private:
    std::unique_ptr<filters::Filter> m_filter;
    QString m_name;
    qint64 m_from = 0, m_to = 0;
};

int roundEven(double v) { return int(std::nearbyint(v)); }

// The show's frames over a picture, as the player's surface draws them.
void drawFrames(QImage &bitmap, const QColor &inner, int innerSize, const QColor &outer, int outerSize)
{
    if (bitmap.isNull() || (innerSize <= 0 && outerSize <= 0))
        return;
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    if (outerSize > 0) {
        p.setPen(QPen(outer, outerSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(0, 0, bitmap.width(), bitmap.height()));
    }
    if (innerSize > 0) {
        const int less = roundEven(qMax(0, outerSize) * 1.9);
        const QRectF r(outerSize, outerSize, bitmap.width() - less, bitmap.height() - less);
        if (r.width() > 0 && r.height() > 0) {
            p.setPen(QPen(inner, innerSize, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
            p.drawRoundedRect(r, 5.0, 5.0);
        }
    }
}

} // namespace

std::unique_ptr<TransitionKernel> cpuTransitionKernel() { return std::make_unique<CpuKernel>(); }

QSize decodeBoxFor(const QString &path, const slideshow::KenBurns &motion, QSize box)
{
    if (motion.isNone() || box.isEmpty())
        return box;
    // The closest view of the motion shows this part of the picture's width
    // and height; the view is drawn at the video's size from that part.
    const slideshow::MotionPath route = slideshow::motionPath(motion);
    const double part = qMin(qMin(route.start.width(), route.start.height()),
                             qMin(route.end.width(), route.end.height()));
    if (!(part > 0) || part >= 1)
        return box;
    QSizeF wanted = QSizeF(box) / part;
    // No more than the picture holds (a smaller one is not blown up twice),
    // and within a bound on memory.
    const QSize own = codec::readInfo(path).size;
    if (own.isValid() && own.width() <= wanted.width() && own.height() <= wanted.height())
        wanted = QSizeF(own).scaled(wanted, Qt::KeepAspectRatio).boundedTo(QSizeF(own));
    constexpr double kMostPixels = 64.0 * 1024 * 1024;
    const double pixels = wanted.width() * wanted.height();
    if (pixels > kMostPixels)
        wanted *= std::sqrt(kMostPixels / pixels);
    return wanted.toSize().expandedTo(QSize(1, 1));
}

ShowFrames::ShowFrames(ShowTimeline timeline, FrameStyle style, TransitionKernel *kernel, Decoder decoder)
    : m_timeline(std::move(timeline)), m_style(std::move(style)), m_kernel(kernel),
      m_decode(decoder ? std::move(decoder) : Decoder(&decodeShowPicture))
{
}

const QImage &ShowFrames::picture(int slide)
{
    auto found = m_pictures.find(slide);
    if (found != m_pictures.end())
        return *found;
    // Only the pictures around the one shown are kept.
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (it.key() < slide - 2 || it.key() > slide + 1)
            it = m_pictures.erase(it);
        else
            ++it;
    }
    QImage image = m_decode(m_timeline.slides[slide].path,
                            decodeBoxFor(m_timeline.slides[slide].path, m_timeline.slides[slide].motion, m_style.size));
    if (image.isNull() && !m_unreadable.contains(m_timeline.slides[slide].path))
        m_unreadable << m_timeline.slides[slide].path;
    return *m_pictures.insert(slide, image);
}

QImage ShowFrames::moved(int slide, double t)
{
    return slideshow::motionFrame(picture(slide), m_timeline.slides[slide].motion, t, m_style.size);
}

QImage ShowFrames::endContent(int slide)
{
    // A picture that cannot be read leaves the one before it on screen.
    for (int i = slide; i >= 0; --i) {
        if (!picture(i).isNull())
            return moved(i, 1.0);
    }
    return {};
}

QImage ShowFrames::composeContent(const TimelinePoint &p)
{
    const TimelineSlide &s = m_timeline.slides[p.slide];
    if (picture(p.slide).isNull()) {
        // Passed over: what was on screen stays (frames as they were are
        // not redrawn; the picture alone).
        return p.slide > 0 ? endContent(p.slide - 1) : QImage();
    }
    if (p.progress >= 0) {
        // Both pictures of a transition are made once for all its frames.
        if (m_transitionOf != p.slide) {
            m_transitionTo = moved(p.slide, 0.0);
            m_transitionFrom = slideshow::transitionInput(p.slide > 0 ? endContent(p.slide - 1) : QImage(),
                                               m_transitionTo.size(), m_style.background);
            m_transitionOf = p.slide;
        }
        const QImage &to = m_transitionTo;
        const QImage &from = m_transitionFrom;
        QImage out = m_kernel->render(from, to, s.effect, p.progress);
        if (out.isNull())
            out = p.progress >= 100 ? to : from;
        out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (out.cacheKey() == to.cacheKey() || out.cacheKey() == from.cacheKey())
            out.detach();
        drawFrames(out, m_style.inner, m_style.innerSize, m_style.outer, m_style.outerSize);
        return out;
    }
    QImage out = moved(p.slide, p.motion);
    // A picture that came by its transition keeps the frames drawn over it.
    if (s.hasTransition()) {
        out = out.copy();
        drawFrames(out, m_style.inner, m_style.innerSize, m_style.outer, m_style.outerSize);
    }
    return out;
}

QImage ShowFrames::place(const QImage &content) const
{
    QImage frame(m_style.size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(m_style.background.rgba() | 0xFF000000u); // video has no transparency
    if (content.isNull())
        return frame;
    QRectF target(QPointF(0, 0), QSizeF(m_style.size));
    if (!m_style.stretch) {
        const QSizeF placed = QSizeF(content.size()).scaled(QSizeF(m_style.size), Qt::KeepAspectRatio);
        target = QRectF(QPointF((m_style.size.width() - placed.width()) / 2.0,
                                (m_style.size.height() - placed.height()) / 2.0),
                        placed);
    }
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, content);
    return frame;
}

QImage ShowFrames::frameAt(double ms, bool *unchanged)
{
    TimelinePoint p = pointAt(m_timeline, ms);
    if (p.slide < 0 && !m_timeline.slides.isEmpty() && ms >= double(m_timeline.lengthMs)) {
        // Past the end: the last picture as it ends.
        p.slide = int(m_timeline.slides.size()) - 1;
        p.motion = 1.0;
    }
    // A still picture has one look whatever the motion's progress.
    if (p.slide >= 0 && p.progress < 0 && m_timeline.slides[p.slide].motion.isNone())
        p.motion = 0;
    const Key key{p.slide, p.progress, p.motion};
    if (!m_frame.isNull() && key == m_last) {
        if (unchanged)
            *unchanged = true;
        return m_frame;
    }
    if (unchanged)
        *unchanged = false;
    m_last = key;
    m_content = p.slide >= 0 ? composeContent(p) : QImage();
    m_frame = place(m_content);
    return m_frame;
}

} // namespace orvane::video
