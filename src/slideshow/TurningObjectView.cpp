/*
 * Shows a picture, or a transition between two pictures, on a 3D object that can turn, through one
 * of two child views made on first need: an OpenGL widget, or a flat CPU view when widgets get no
 * OpenGL or its renderer fails to start. The view keeps all state: picture, target, filter,
 * progress, object, stretch and background. The GL child reads that state when it paints and
 * reloads the textures only when m_generation has changed. The CPU view is given each change as it
 * happens. The angle comes from the clock and m_turnOrigin, and a 16 ms timer repaints while the
 * GL view turns and is visible.
 */
#include "slideshow/TurningObjectView.h"

#include "slideshow/TSSRun1.h"
#include "engines/render/TransitionRenderer.h"
#include "engines/render/TurningObjectRenderer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QTimer>

#include <cmath>

namespace orvane::slideshow {

namespace {

// About 62 repaints a second while turning.
constexpr int kFrameIntervalMs = 16;
constexpr int kLargestPicture = 1024; // texels on a side; the object never shows more

// Returns the picture unchanged when neither side exceeds 1024. Otherwise it scales keeping the
// aspect ratio, e.g. 4000×3000 becomes 1024×768.
QImage bounded(const QImage &picture)
{
    if (picture.width() <= kLargestPicture && picture.height() <= kLargestPicture)
        return picture;
    return picture.scaled(kLargestPicture, kLargestPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The OpenGL drawing of the view: the renderer with the owner's state,
// applied on the widget's context when it paints.
class ObjectGLWidget final : public QOpenGLWidget {
public:
    // The depth buffer lets the object's faces hide each other. Mouse events pass through to the
    // owner, whose mouseReleaseEvent emits clicked.
    explicit ObjectGLWidget(TurningObjectView *owner) : QOpenGLWidget(owner), m_owner(owner)
    {
        QSurfaceFormat fmt = format();
        fmt.setDepthBufferSize(24);
        setFormat(fmt);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ~ObjectGLWidget() override
    {
        // The renderer's GL resources are freed with its context current. Without a context they
        // are not touched.
        if (m_renderer && context()) {
            makeCurrent();
            m_renderer.reset();
            doneCurrent();
        }
    }
    QString rendererName() const { return m_renderer ? m_renderer->rendererName() : QString(); }
    TransitionRenderer::SetupCounts setupCounts() const
    {
        return m_renderer ? m_renderer->transitionSetupCounts() : TransitionRenderer::SetupCounts{};
    }
    // A slice of the owner's transitions to prepare per turn of the event
    // loop, while a picture (not a transition) is on the object, so that
    // input, pictures arriving and the show's clock are served in between.
    void schedulePreparing()
    {
        const TurningObjectView &o = *m_owner;
        // Nothing is scheduled while a slice is already queued, there is no renderer, nothing is
        // left to prepare, no picture is on the object, or a transition runs (m_to set).
        if (m_prepareScheduled || !m_renderer || o.m_toPrepare.isEmpty() || o.m_picture.isNull() || !o.m_to.isNull())
            return;
        m_prepareScheduled = true;
        // A zero timeout runs after pending events, so input and the clock are served between
        // slices. The state is checked again because it may have changed meanwhile. Each slice
        // reschedules the next until the list is empty.
        QTimer::singleShot(0, this, [this] {
            m_prepareScheduled = false;
            TurningObjectView &o = *m_owner;
            if (!m_renderer || o.m_toPrepare.isEmpty() || !o.m_to.isNull() || !context())
                return;
            makeCurrent();
            o.m_toPrepare.runSlice([this](const QString &name, QSize size, int budgetMs) {
                return m_renderer->prepareSome(name, size, budgetMs);
            });
            doneCurrent();
            schedulePreparing();
        });
    }

protected:
    void initializeGL() override
    {
        m_renderer = std::make_unique<TurningObjectRenderer>();
        // On failure paintGL draws nothing. The switch is queued because useCpuView hides and
        // deletes this widget, which should not happen inside its own initializeGL.
        if (!m_renderer->initialize()) {
            const QString reason = m_renderer->errorString();
            m_renderer.reset();
            QTimer::singleShot(0, m_owner, [owner = m_owner, reason] { owner->useCpuView(reason); });
        }
        // Differs from any generation the owner reaches, so the first paint on a new context loads
        // the picture or transition again.
        m_applied = quint64(-1);
    }
    void paintGL() override
    {
        if (!m_renderer)
            return;
        const TurningObjectView &o = *m_owner;
        // The textures are loaded only when the generation changed. Progress, object and stretch
        // are applied on every paint.
        if (m_applied != o.m_generation) {
            m_applied = o.m_generation;
            if (o.m_to.isNull())
                m_renderer->showPicture(o.m_picture);
            else
                m_renderer->startTransition(o.m_picture, o.m_to, o.m_filter);
        }
        if (!o.m_to.isNull())
            m_renderer->setProgress(o.m_progress);
        m_renderer->setObject(o.m_object);
        m_renderer->setStretch(o.m_stretch);
        // Rendered in device pixels, e.g. an 800×600 widget at ratio 1.5 renders 1200×900.
        const qreal dpr = devicePixelRatioF();
        m_renderer->render(QSize(int(std::lround(width() * dpr)), int(std::lround(height() * dpr))), o.angle(),
                           o.m_background);
        schedulePreparing();
    }

private:
    TurningObjectView *m_owner;
    std::unique_ptr<TurningObjectRenderer> m_renderer;
    quint64 m_applied = quint64(-1);
    bool m_prepareScheduled = false;
};

TurningObjectView::TurningObjectView(QWidget *parent) : QWidget(parent), m_clock(steadyPlayerClock())
{
    setAccessibleName(tr("Turning picture"));
    setAccessibleDescription(tr("The picture shown on a turning 3D object"));
    // The GL or CPU child covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_frameTimer = new QTimer(this);
    m_frameTimer->setInterval(kFrameIntervalMs);
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    connect(m_frameTimer, &QTimer::timeout, this, [this] { repaintView(); });
}

void TurningObjectView::ensureView()
{
    // Made at the first show (or the first question about it): finding out
    // whether OpenGL works makes a context, which a window that never shows
    // this view should not pay for at start-up.
    if (m_gl || m_cpu)
        return;
    if (widgetOpenGLAvailable()) {
        m_gl = new ObjectGLWidget(this);
        m_gl->setGeometry(rect());
        m_gl->show();
        // The frame timer runs only with a GL view, which has just been made.
        syncTimer();
    } else {
        useCpuView(QStringLiteral("no OpenGL for widgets on this platform"));
    }
}

TurningObjectView::~TurningObjectView() = default;

void TurningObjectView::useCpuView(const QString &reason)
{
    if (m_cpu)
        return;
    if (m_gl) {
        qWarning("Turning picture: shown flat without OpenGL (%s)", qPrintable(reason));
        m_gl->hide();
        m_gl->deleteLater();
        m_gl = nullptr;
    }
    m_toPrepare.clear(); // the CPU kernels have nothing to set up
    m_cpu = new CpuTransitionView(this);
    m_cpu->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cpu->setGeometry(rect());
    m_cpu->setBackground(m_background);
    // The new view starts from the current state, including a transition at its progress.
    if (!m_to.isNull()) {
        m_cpu->startTransition(m_picture, m_to, m_filter);
        m_cpu->setProgress(m_progress);
    } else {
        m_cpu->showPicture(m_picture);
    }
    m_cpu->show();
    syncTimer();
}

void TurningObjectView::prepareTransitions(const QStringList &filters, const QSize &pictureSize)
{
    // With GL, a slice is scheduled now. It runs only once a picture is on the object.
    m_toPrepare.set(filters, pictureSize);
    if (m_cpu)
        m_toPrepare.clear(); // the CPU kernels have nothing to set up
    if (m_gl)
        m_gl->schedulePreparing();
}

TransitionRenderer::SetupCounts TurningObjectView::transitionSetupCounts() const
{
    return m_gl ? m_gl->setupCounts() : TransitionRenderer::SetupCounts{};
}

void TurningObjectView::setObject(ShowObject object)
{
    m_object = object;
    repaintView();
}

void TurningObjectView::setStretch(bool stretch)
{
    m_stretch = stretch;
    repaintView();
}

void TurningObjectView::setBackground(const QColor &colour)
{
    m_background = colour;
    if (m_cpu)
        m_cpu->setBackground(colour);
    repaintView();
}

void TurningObjectView::showPicture(const QImage &picture)
{
    // Drops any transition. The new generation makes the GL view reload on its next paint.
    m_picture = bounded(picture);
    m_to = QImage();
    m_filter.clear();
    m_progress = 0;
    ++m_generation;
    if (m_cpu)
        m_cpu->showPicture(m_picture);
    repaintView();
}

void TurningObjectView::startTransition(const QImage &from, const QImage &to, const QString &filter)
{
    // A null target shows the source as a plain picture.
    if (to.isNull()) {
        showPicture(from);
        return;
    }
    m_picture = bounded(from);
    m_to = bounded(to);
    m_filter = filter.trimmed();
    m_progress = 0;
    ++m_generation;
    if (m_cpu) {
        // The CPU kernels work at the first picture's size; the transition is
        // drawn at the next one's, as on the object.
        const QImage input = m_picture.isNull() || m_picture.size() == m_to.size()
                                 ? m_picture
                                 : m_picture.scaled(m_to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // E.g. an 800×600 source before a 1024×768 target is stretched to 1024×768, ignoring its
        // aspect.
        m_cpu->startTransition(input, m_to, m_filter);
        m_cpu->setProgress(0);
    }
    repaintView();
}

void TurningObjectView::setProgress(double percent)
{
    // NaN is ignored. Other values are clamped, so 120 becomes 100 and -5 becomes 0.
    if (std::isnan(percent))
        return;
    m_progress = std::clamp(percent, 0.0, 100.0);
    if (m_cpu && !m_to.isNull())
        m_cpu->setProgress(m_progress);
    repaintView();
}

void TurningObjectView::setClock(std::shared_ptr<PlayerClock> clock)
{
    if (!clock)
        return;
    // The angle is read on the old clock before the swap. When turning, the origin is moved so the
    // new clock goes on from that same angle.
    const double a = angle();
    m_clock = std::move(clock);
    m_frozenAngle = a;
    if (m_turning)
        m_turnOrigin = m_clock->msecs() - qint64(std::llround(a / 360.0 * kTurnPeriodMs));
}

void TurningObjectView::setTurning(bool on)
{
    if (on == m_turning)
        return;
    if (on) {
        // Goes on from the angle it stopped at.
        m_turnOrigin = m_clock->msecs() - qint64(std::llround(m_frozenAngle / 360.0 * kTurnPeriodMs));
    } else {
        // Kept so that turning on again resumes from here.
        m_frozenAngle = angle();
    }
    m_turning = on;
    syncTimer();
    repaintView();
}

double TurningObjectView::angle() const
{
    // While turning, the angle is derived from the time elapsed since m_turnOrigin.
    return m_turning ? turnAngle(m_clock->msecs() - m_turnOrigin) : m_frozenAngle;
}

bool TurningObjectView::usesOpenGL() const
{
    // usesOpenGL is const but may have to make the view first.
    const_cast<TurningObjectView *>(this)->ensureView();
    return m_gl != nullptr;
}

QString TurningObjectView::rendererName() const { return m_gl ? m_gl->rendererName() : QString(); }

QImage TurningObjectView::grabFrame()
{
    ensureView();
    if (m_gl)
        return m_gl->grabFramebuffer();
    // The CPU view draws asynchronously: wait for its frame before grabbing the widget.
    settle(10000);
    return grab().toImage();
}

bool TurningObjectView::settle(int timeoutMs)
{
    ensureView();
    if (m_cpu)
        return m_cpu->waitForFrame(timeoutMs);
    // With GL, one pass of events, and the result is always true.
    QCoreApplication::processEvents();
    return true;
}

void TurningObjectView::repaintView()
{
    // The CPU view is not repainted here; the setters push each change to it directly.
    if (m_gl)
        m_gl->update();
}

void TurningObjectView::syncTimer()
{
    // The CPU view is flat, so it never needs timed frames.
    if (m_gl && m_turning && isVisible())
        m_frameTimer->start();
    else
        m_frameTimer->stop();
}

void TurningObjectView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_gl)
        m_gl->setGeometry(rect());
    if (m_cpu)
        m_cpu->setGeometry(rect());
}

void TurningObjectView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ensureView();
    syncTimer();
}

void TurningObjectView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    syncTimer();
}

void TurningObjectView::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is emitted only for a left-button release inside the view; the children let mouse
    // events through.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace orvane::slideshow
