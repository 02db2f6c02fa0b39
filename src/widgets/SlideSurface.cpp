/*
 * Provides the slide show's drawing surfaces behind the SlideSurface interface. ViewSurface
 * forwards each call to a concrete view; optional calls are picked at compile time by checking
 * whether the view has them. FirstUseSurface stands in a plain holder widget and only makes the
 * real surface the first time a picture or transition is shown, replaying the background, stretch
 * and frames it stored. The frame geometry helpers and drawFrames paint the outer and inner frames
 * onto a picture. CpuTransitionView computes transition frames with the filter engine on a
 * one-thread pool: a generation counter discards results from a superseded picture, and only the
 * latest requested progress is ever computed.
 */
#include "widgets/SlideSurface.h"

#include "engines/filters/FilterEngine.h"
#include "widgets/TransitionView.h"
#include "engines/render/TransitionRenderer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QPainter>
#include <QThread>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace orvane::slideshow {

namespace {

// Round as the program rounds: to the nearest integer, ties to the even one.
int roundEven(double v) { return int(std::nearbyint(v)); }

// A surface over a view widget with the view's own calls.
template <class View>
class ViewSurface final : public SlideSurface {
public:
    // The view is made with the given Qt parent; ViewSurface never deletes it, so its lifetime
    // follows that parent.
    explicit ViewSurface(QWidget *parent) : m_view(new View(parent)) {}
    QWidget *widget() override { return m_view; }
    void setBackground(QColor colour) override { m_view->setBackground(colour); }
    void setStretch(bool stretch) override { m_view->setStretch(stretch); }
    void setFrames(QColor inner, int innerSize, QColor outer, int outerSize) override
    {
        m_view->setFrames(inner, innerSize, outer, outerSize);
    }
    void showPicture(const QImage &picture) override { m_view->showPicture(picture); }
    void startTransition(const QImage &from, const QImage &to, const QString &filter) override
    {
        m_view->startTransition(from, to, filter);
    }
    void setProgress(double progress) override { m_view->setProgress(progress); }
    void prepareTransitions(const QStringList &filters, QSize pictureSize) override
    {
        // For a view without a matching prepareTransitions this compiles to nothing.
        if constexpr (requires(View *v) { v->prepareTransitions(filters, pictureSize); })
            m_view->prepareTransitions(filters, pictureSize);
    }
    QImage frame() const override
    {
        if constexpr (requires(View *v) { v->frame(); })
            return m_view->frame();
        else
            return {};
    }
    bool settle(int timeoutMs) override
    {
        // The 0 only tests that waitForFrame can be called. Views without it process pending
        // events once and report success.
        if constexpr (requires(View *v) { v->waitForFrame(0); }) {
            return m_view->waitForFrame(timeoutMs);
        } else {
            QCoreApplication::processEvents();
            return true;
        }
    }

private:
    View *m_view;
};

} // namespace

// The GPU view where OpenGL works; else the CPU kernels on a worker thread.
std::unique_ptr<SlideSurface> makeSlideSurface(QWidget *parent)
{
    // widgetOpenGLAvailable is asked on every call, so each surface made picks its view for
    // itself.
    if (widgetOpenGLAvailable())
        return std::make_unique<ViewSurface<TransitionView>>(parent);
    return std::make_unique<ViewSurface<CpuTransitionView>>(parent);
}

namespace {

// Holds the place of a surface in its parent's layout; the surface's view
// fills it once made.
class FirstUseSurface final : public SlideSurface {
public:
    // The zero-margin layout lets the real view fill the holder once real() adds it.
    explicit FirstUseSurface(QWidget *parent) : m_holder(new QWidget(parent))
    {
        auto *layout = new QVBoxLayout(m_holder);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    QWidget *widget() override { return m_holder; }
    void setBackground(QColor colour) override
    {
        // Each setting is stored even without a real surface, so that real() can replay it later.
        m_background = colour;
        if (m_real)
            m_real->setBackground(colour);
    }
    void setStretch(bool stretch) override
    {
        m_stretch = stretch;
        if (m_real)
            m_real->setStretch(stretch);
    }
    void setFrames(QColor inner, int innerSize, QColor outer, int outerSize) override
    {
        // set records that frames were given at least once; until then real() leaves the new
        // view's own frame defaults alone.
        m_frames = Frames{inner, innerSize, outer, outerSize, true};
        if (m_real)
            m_real->setFrames(inner, innerSize, outer, outerSize);
    }
    // Only showPicture and startTransition create the real surface; every other call waits for it
    // to exist.
    void showPicture(const QImage &picture) override { real().showPicture(picture); }
    void startTransition(const QImage &from, const QImage &to, const QString &filter) override
    {
        real().startTransition(from, to, filter);
    }
    void setProgress(double progress) override
    {
        // Progress before any picture or transition is dropped, because no transition can be
        // running yet.
        if (m_real)
            m_real->setProgress(progress);
    }
    void prepareTransitions(const QStringList &filters, QSize pictureSize) override
    {
        if (m_real)
            m_real->prepareTransitions(filters, pictureSize);
    }
    bool settle(int timeoutMs) override
    {
        if (m_real)
            return m_real->settle(timeoutMs);
        // Behaves like a view without waitForFrame: one pass of the event loop, then success.
        QCoreApplication::processEvents();
        return true;
    }
    QImage frame() const override { return m_real ? m_real->frame() : QImage(); }

private:
    struct Frames {
        QColor inner;
        int innerSize = 0;
        QColor outer;
        int outerSize = 0;
        bool set = false;
    };
    // Creates the surface inside the holder, replays background, stretch and (if given) frames,
    // and only then adds its widget to the layout, so it appears already configured.
    SlideSurface &real()
    {
        if (!m_real) {
            m_real = makeSlideSurface(m_holder);
            m_real->setBackground(m_background);
            m_real->setStretch(m_stretch);
            if (m_frames.set)
                m_real->setFrames(m_frames.inner, m_frames.innerSize, m_frames.outer, m_frames.outerSize);
            m_holder->layout()->addWidget(m_real->widget());
        }
        return *m_real;
    }

    QWidget *m_holder;
    std::unique_ptr<SlideSurface> m_real;
    // These defaults are replayed even if never set, so a new view starts on black and fitted.
    QColor m_background = Qt::black;
    bool m_stretch = false;
    Frames m_frames;
};

} // namespace

std::unique_ptr<SlideSurface> makeSlideSurfaceOnFirstUse(QWidget *parent)
{
    return std::make_unique<FirstUseSurface>(parent);
}

QRectF outerFrameRect(QSize bitmap) { return QRectF(0, 0, bitmap.width(), bitmap.height()); }

// The inner frame starts s pixels in and is round(1.9·s) smaller: with s = 10 on 800×600 it is
// (10, 10, 781, 581); with s = 5, 9.5 rounds to 10.
QRectF innerFrameRect(QSize bitmap, int outerSize)
{
    const int less = roundEven(outerSize * 1.9);
    return QRectF(outerSize, outerSize, bitmap.width() - less, bitmap.height() - less);
}

void drawFrames(QImage &bitmap, QColor inner, int innerSize, QColor outer, int outerSize)
{
    // Nothing is drawn on a null image or when both sizes are 0 or less.
    if (bitmap.isNull() || (innerSize <= 0 && outerSize <= 0))
        return;
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    if (outerSize > 0) {
        // The pen is centred on the picture's edge, so half of the outer stroke falls outside the
        // bitmap and is clipped away.
        p.setPen(QPen(outer, outerSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(outerFrameRect(bitmap.size()));
    }
    if (innerSize > 0) {
        // A negative outer size counts as 0, so the inner frame then starts at the picture's edge.
        const QRectF r = innerFrameRect(bitmap.size(), qMax(0, outerSize));
        // On a small picture with a wide outer frame the rectangle can collapse, and the inner
        // frame is then skipped.
        if (r.width() > 0 && r.height() > 0) {
            p.setPen(QPen(inner, innerSize, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
            p.drawRoundedRect(r, kInnerFrameRadius, kInnerFrameRadius);
        }
    }
}


// --- CPU transition view ------------------------------------------------------

CpuTransitionView::CpuTransitionView(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // One frame at a time; the filter engine spreads each frame over the cores.
    m_pool.setMaxThreadCount(1);
}

// Blocks until queued buffer reservations and frame computations have ended before the view's
// members go away.
CpuTransitionView::~CpuTransitionView() { m_pool.waitForDone(); }

void CpuTransitionView::setBackground(QColor colour)
{
    m_background = colour;
    update();
}

void CpuTransitionView::setStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    update();
}

void CpuTransitionView::setFrames(QColor inner, int innerSize, QColor outer, int outerSize)
{
    m_inner = inner;
    m_innerSize = innerSize;
    m_outer = outer;
    m_outerSize = outerSize;
}

void CpuTransitionView::showPicture(const QImage &picture)
{
    // Raising the generation makes rendered() discard any frame still being computed for the
    // earlier transition.
    ++m_generation;
    m_filter.reset();
    m_hasWanted = false;
    m_frame = picture;
    update();
}

void CpuTransitionView::startTransition(const QImage &from, const QImage &to, const QString &filter)
{
    ++m_generation;
    m_hasWanted = false;
    m_filter = std::shared_ptr<filters::Filter>(filters::createFilter(filter.trimmed()));
    // An unknown or empty filter name gives no filter: the view cuts straight to the second
    // picture, and later setProgress calls do nothing.
    if (!m_filter) {
        m_frame = to;
        update();
        return;
    }
    m_filter->setBitmap(QStringLiteral("Input"), from);
    m_filter->setBitmap(QStringLiteral("Target"), to);
    // Drawn at the first picture's size: its settings in pixels follow it.
    filters::applyShowTransitionSettings(*m_filter, from.size());
    // The first picture stays on screen until the first computed frame arrives.
    m_frame = from;
    update();
}

void CpuTransitionView::setProgress(double progress)
{
    if (!m_filter)
        return;
    // Overwrites any progress still waiting: requests 10, 20 and 30 made while 10 is computing
    // lead to computing 30 next, never 20.
    m_wanted = progress;
    m_hasWanted = true;
    renderNext();
}

void CpuTransitionView::prepareTransitions(const QStringList &transitions, QSize pictureSize)
{
    if (transitions.isEmpty() || pictureSize.isEmpty())
        return;
    // Queued on the frames' own worker, so it is done before the first frame
    // is drawn and never runs beside one.
    m_pool.start([pictureSize] { filters::reservePictures(pictureSize, 3); });
}

void CpuTransitionView::renderNext()
{
    // At most one frame is in flight; a waiting progress is picked up by rendered() when it ends.
    if (m_busy || !m_hasWanted || !m_filter)
        return;
    m_busy = true;
    m_hasWanted = false;
    // The generation at request time, compared in rendered() to spot a stale result.
    const quint64 generation = m_generation;
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // deleteLater only takes effect at a later turn of the event loop, so reading the result
        // on the next line is still valid.
        watcher->deleteLater();
        rendered(generation, watcher->result());
    });
    // The lambda captures the frame settings by value, so setFrames during a computation affects
    // only later frames, and the shared_ptr keeps the filter alive if a new transition replaces
    // m_filter.
    watcher->setFuture(QtConcurrent::run(
        &m_pool, [filter = m_filter, progress = m_wanted, inner = m_inner, innerSize = m_innerSize, outer = m_outer,
                  outerSize = m_outerSize] {
            filter->setFloat(QStringLiteral("Progress"), progress);
            QImage output = filter->output();
            drawFrames(output, inner, innerSize, outer, outerSize);
            return output;
        }));
}

void CpuTransitionView::rendered(quint64 generation, const QImage &output)
{
    // Cleared before renderNext so that a progress that arrived meanwhile starts at once.
    m_busy = false;
    // A stale or empty result leaves the previous frame on screen.
    if (generation == m_generation && !output.isNull()) {
        m_frame = output;
        update();
    }
    renderNext();
}

bool CpuTransitionView::waitForFrame(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    // Runs until nothing is computing or waiting. processEvents delivers the watcher's finished
    // signal that advances the queue; the 1 ms sleep avoids spinning while a frame computes.
    // Returns false once the timeout has passed.
    while (m_busy || m_hasWanted) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (m_busy)
            QThread::msleep(1);
    }
    return true;
}

void CpuTransitionView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    if (m_frame.isNull())
        return;
    QRectF target(rect());
    if (!m_stretch) {
        // Fitted: a 400×300 frame in an 800×400 widget becomes 533.3×400, placed at x = 133.3, y =
        // 0.
        const QSizeF placed = QSizeF(m_frame.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        target = QRectF(QPointF((width() - placed.width()) / 2.0, (height() - placed.height()) / 2.0), placed);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_frame);
}

} // namespace orvane::slideshow
