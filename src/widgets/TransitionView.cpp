/*
 * An OpenGL widget that draws a picture, or a transition between two pictures, through
 * TransitionRenderer. The setters only store state, set dirty flags and ask for a repaint; paintGL
 * uploads what changed, sets progress and frames, and renders into the picture rectangle. When the
 * renderer fails to initialise, or fallback is forced, paintFallback computes frames with the
 * filter engine's CPU filters and caches the last one by progress. Transitions named in
 * prepareTransitions are prepared in small slices across turns of the event loop, and only while a
 * single picture is shown.
 */
#include "widgets/TransitionView.h"

#include "engines/filters/FilterEngine.h"
#include "engines/render/TransitionRenderer.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace orvane::slideshow {

TransitionView::TransitionView(QWidget *parent) : QOpenGLWidget(parent)
{
    setAccessibleName(tr("Slide show picture"));
    setAccessibleDescription(tr("The picture being shown and the transition to the next one"));
}

TransitionView::~TransitionView()
{
    // The renderer's textures and programs belong to this widget's context.
    if (m_renderer && context()) {
        // The renderer is released with the widget's context current; without a context,
        // initializeGL never ran and no GL objects exist.
        makeCurrent();
        m_renderer.reset();
        doneCurrent();
    }
}

void TransitionView::setBackground(const QColor &colour)
{
    m_background = colour;
    // −1 never equals a progress, which is clamped to 0–100, so the cached CPU frame is computed
    // again at the next fallback paint.
    m_cpuFrameProgress = -1;
    update();
}

void TransitionView::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void TransitionView::setFrames(const QColor &inner, int innerSize, const QColor &outer, int outerSize)
{
    m_innerColour = inner;
    m_outerColour = outer;
    m_innerSize = std::max(0, innerSize);
    // Negative sizes become 0, which draws no frame.
    m_outerSize = std::max(0, outerSize);
    m_cpuFrameProgress = -1;
    update();
}

void TransitionView::showPicture(const QImage &picture)
{
    m_from = picture;
    m_to = QImage();
    m_filter.clear();
    m_params.clear();
    m_progress = 0;
    m_inTransition = false;
    // The pictures and transition are uploaded at the next paintGL, where the context is current.
    m_picturesDirty = m_transitionDirty = true;
    m_cpuFilter.reset();
    m_cpuFrame = QImage();
    m_cpuFrameProgress = -1;
    update();
}

void TransitionView::startTransition(const QImage &from, const QImage &to, const QString &filter,
                                     const QMap<QString, QVariant> &params)
{
    m_from = from;
    m_to = to;
    m_filter = filter;
    // Settings in pixels not given follow the first picture's size, at which
    // the transition is drawn.
    m_params = filters::showTransitionSettings(filter, from.size());
    m_params.insert(params);
    m_progress = 0;
    m_inTransition = true;
    m_picturesDirty = m_transitionDirty = true;
    m_cpuFilter.reset();
    m_cpuFrame = QImage();
    m_cpuFrameProgress = -1;
    update();
}

void TransitionView::setProgress(double percent)
{
    if (std::isnan(percent))
        return;
    // NaN is ignored above; other values are held to 0–100, so 150 becomes 100.
    m_progress = std::clamp(percent, 0.0, 100.0);
    update();
}

void TransitionView::prepareTransitions(const QStringList &filters, const QSize &pictureSize)
{
    m_toPrepare.set(filters, pictureSize);
    schedulePreparing();
}

// A slice of one transition's preparing per turn of the event loop (about
// 8 ms, or one shader compiled), so that input, pictures arriving and the
// show's clock are served in between.
void TransitionView::schedulePreparing()
{
    // Preparing needs a working renderer, a picture on screen and no running transition. A
    // transition pauses it; paintGL calls this again, so it resumes after showPicture.
    if (m_prepareScheduled || m_toPrepare.isEmpty() || !m_renderer || m_from.isNull() || m_inTransition)
        return;
    m_prepareScheduled = true;
    // A zero-time single shot runs at the next turn of the event loop rather than right now.
    QTimer::singleShot(0, this, [this] { prepareNext(); });
}

void TransitionView::prepareNext()
{
    m_prepareScheduled = false;
    // Checked again, because a transition, a fallback or a lost context may have come up since
    // scheduling.
    if (m_toPrepare.isEmpty() || !m_renderer || m_inTransition || !context())
        return;
    makeCurrent();
    // A fitted picture is drawn at its own size, a stretched one scaled;
    // the view draws blended over its background.
    m_toPrepare.runSlice([this](const QString &name, QSize size, int budgetMs) {
        return m_renderer->prepareSome(name, size, !m_stretch, true, budgetMs);
    });
    doneCurrent();
    // Schedules the next slice, until nothing is left to prepare.
    schedulePreparing();
}

TransitionRenderer::SetupCounts TransitionView::setupCounts() const
{
    return m_renderer ? m_renderer->setupCounts() : TransitionRenderer::SetupCounts{};
}

void TransitionView::forceFallback(bool on)
{
    m_forceFallback = on;
    m_cpuFrameProgress = -1;
    update();
}

QRect TransitionView::pictureRect() const { return pictureRectFor(size()); }

QRect TransitionView::pictureRectFor(const QSize &area) const
{
    if (m_from.isNull() || area.isEmpty())
        return QRect();
    if (m_stretch)
        return QRect(QPoint(0, 0), area);
    // Fitted: as large as the area allows with the picture's aspect, centred.
    const QSize s = m_from.size().scaled(area, Qt::KeepAspectRatio);
    // A 400×400 picture in an 800×600 area: 600×600 at (100, 0).
    return QRect(QPoint((area.width() - s.width()) / 2, (area.height() - s.height()) / 2), s);
}

void TransitionView::initializeGL()
{
    m_renderer = std::make_unique<TransitionRenderer>();
    // A failed initialisation keeps the reason, drops the renderer and switches this widget to CPU
    // drawing; the preparing list is then cleared as useless.
    if (!m_renderer->initialize()) {
        m_fallbackReason = m_renderer->errorString();
        m_renderer.reset();
        m_fallback = true;
        qWarning("Slide show: drawing without OpenGL (%s)", qPrintable(m_fallbackReason));
    }
    // A new context holds no textures, so the pictures and transition must be uploaded again.
    m_picturesDirty = m_transitionDirty = true;
    if (m_fallback)
        m_toPrepare.clear();
}

void TransitionView::resizeGL(int, int) {}

void TransitionView::uploadIfNeeded()
{
    if (m_picturesDirty) {
        m_renderer->setPictures(m_from, m_inTransition ? m_to : QImage());
        m_picturesDirty = false;
    }
    if (m_transitionDirty) {
        m_renderer->setTransition(m_inTransition ? m_filter : QString());
        m_renderer->setParameters(m_params);
        m_transitionDirty = false;
    }
}

void TransitionView::paintGL()
{
    if (m_fallback || m_forceFallback || !m_renderer) {
        paintFallback();
        return;
    }
    QOpenGLFunctions *f = context()->functions();
    const QColor bg = m_background;
    // The clear colour is premultiplied to match the blend function below: red at alpha 0.5 clears
    // to (0.5, 0, 0, 0.5).
    f->glClearColor(float(bg.redF() * bg.alphaF()), float(bg.greenF() * bg.alphaF()), float(bg.blueF() * bg.alphaF()),
                    float(bg.alphaF()));
    f->glClear(GL_COLOR_BUFFER_BIT);
    if (m_from.isNull())
        return;
    uploadIfNeeded();
    // Outside a transition the first picture is drawn at progress 0 and without frames.
    m_renderer->setProgress(m_inTransition ? m_progress : 0.0);
    if (m_inTransition)
        m_renderer->setFrames(m_innerColour, m_innerSize, m_outerColour, m_outerSize);
    else
        m_renderer->setFrames(QColor(), 0, QColor(), 0);
    const qreal dpr = devicePixelRatioF();
    // In device pixels: an 800×600 widget at a ratio of 1.5 gives 1200×900.
    const QSize device(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    const QRect r = pictureRectFor(size());
    const QRect deviceRect(int(std::lround(r.x() * dpr)), int(std::lround(r.y() * dpr)), int(std::lround(r.width() * dpr)),
                           int(std::lround(r.height() * dpr)));
    // Transparent parts of the picture show the background.
    f->glEnable(GL_BLEND);
    f->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_renderer->render(deviceRect, device);
    f->glDisable(GL_BLEND);
    // With a picture on screen, the transitions to come are prepared.
    schedulePreparing();
}

// Frames over the picture's border as the renderer draws them: the outer
// one along the edge, the inner one a rectangle with rounded corners.
void TransitionView::drawFramesCpu(QImage &img) const
{
    if (m_innerSize <= 0 && m_outerSize <= 0)
        return;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    if (m_outerSize > 0) {
        p.setPen(QPen(m_outerColour, m_outerSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(0, 0, img.width(), img.height()));
    }
    if (m_innerSize > 0) {
        const int s = m_outerSize;
        const int shrink = int(std::lround(s * 1.9));
        const QRectF r(s, s, img.width() - shrink, img.height() - shrink);
        if (r.width() > 0 && r.height() > 0) {
            p.setPen(QPen(m_innerColour, m_innerSize));
            p.drawRoundedRect(r, 5, 5);
        }
    }
}

QImage TransitionView::fallbackFrame()
{
    if (!m_inTransition)
        return m_from;
    // The cached frame is reused while the progress is unchanged.
    if (!m_cpuFrame.isNull() && m_cpuFrameProgress == m_progress)
        return m_cpuFrame;
    // One filter per transition; startTransition and showPicture reset it so it is made again with
    // the new pictures.
    if (!m_cpuFilter) {
        m_cpuFilter = filters::createFilter(m_filter);
        if (m_cpuFilter) {
            m_cpuFilter->setBitmap(QStringLiteral("Input"), m_from);
            m_cpuFilter->setBitmap(QStringLiteral("Target"), m_to);
            for (auto it = m_params.begin(); it != m_params.end(); ++it) {
                // Point parameters go through setPoint and numeric ones through setFloat;
                // parameters of any other type are not passed on.
                if (it->typeId() == QMetaType::QPointF || it->typeId() == QMetaType::QPoint)
                    m_cpuFilter->setPoint(it.key(), it->toPointF());
                else if (it->canConvert<double>())
                    m_cpuFilter->setFloat(it.key(), it->toDouble());
            }
        }
    }
    QImage frame;
    if (m_cpuFilter) {
        m_cpuFilter->setFloat(QStringLiteral("Progress"), m_progress);
        frame = m_cpuFilter->output();
    } else {
        // Not a transition: a plain cut, as the GPU path draws it.
        frame = m_progress >= 100.0 ? filters::resized(m_to.isNull() ? m_from : m_to, m_from.width(), m_from.height())
                                    : filters::toPremultiplied(m_from);
    }
    // An empty filter output falls back to the first picture.
    if (frame.isNull())
        frame = m_from;
    drawFramesCpu(frame);
    m_cpuFrame = frame;
    m_cpuFrameProgress = m_progress;
    return frame;
}

void TransitionView::paintFallback()
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    const QImage frame = fallbackFrame();
    if (frame.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // pictureRect fits or stretches as the OpenGL path does.
    p.drawImage(pictureRect(), frame);
}

void TransitionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // The base handler still runs after the click is reported.
    QOpenGLWidget::mouseReleaseEvent(event);
}

void TransitionView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QOpenGLWidget::mouseDoubleClickEvent(event);
}

} // namespace orvane::slideshow
