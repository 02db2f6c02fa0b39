#include "slideshow/TSSRun1.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "core/widgets/Controls.h"
#include "edit/codec/Codec.h"
#include "edit/filters/FilterEngine.h"
#include "organizer/media/MediaPlayer.h"
#include "slideshow/TransitionView.h"
#include "slideshow/render/TransitionRenderer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <climits>
#include <cmath>

TSSRun1 *SSRun1 = nullptr;

namespace orvane::slideshow {

namespace {

constexpr int kTransitionMs = 3000;    // the transition's animation
constexpr int kAnimationMs = 5000;     // the animation's duration until a transition sets it
constexpr int kFrameIntervalMs = 15;   // how often a running transition asks for a frame
constexpr int kExitInset = 35;         // Exit button's distance from the right and bottom edges
constexpr int kExitSide = 28;

// Round as the program rounds: to the nearest integer, ties to the even one.
int roundEven(double v) { return int(std::nearbyint(v)); }

bool isTransition(const QString &effect)
{
    const QString name = effect.trimmed();
    return !name.isEmpty() && filters::categoryOf(name) == QLatin1String("Transition");
}

// A picture decoded on a worker thread at the size it is shown: fitted into
// the window with its proportions kept (reduced decoding for large JPEG and
// JPEG 2000 files, enlarged when smaller than the window). Null when the file
// cannot be read.
QImage decodeForDisplay(const QString &path, QSize box)
{
    if (box.isEmpty())
        return {};
    const codec::DecodeResult decoded = codec::decodeThumbnail(path, box);
    if (!decoded.ok())
        return {};
    QImage image = decoded.image;
    const QSize fitted = image.size().scaled(box, Qt::KeepAspectRatio);
    if (!fitted.isEmpty() && fitted != image.size())
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class SteadyClock final : public PlayerClock {
public:
    SteadyClock() { m_timer.start(); }
    qint64 msecs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

// The media player without pictures: sound only.
class MediaPlayerAudio final : public ShowAudio {
public:
    MediaPlayerAudio() : m_player(soundOnly()) {}
    void clear() override { m_player.close(); }
    bool play(const QString &path) override { return m_player.open(path).ok(); }
    void stop() override { m_player.close(); }
    bool playing() const override { return m_player.playing(); }
    double currentTime() const override { return m_player.position(); }
    double duration() const override { return m_player.duration(); }

private:
    static media::PlayerSettings soundOnly()
    {
        media::PlayerSettings s;
        s.videoEnabled = false;
        s.subtitlesEnabled = false;
        return s;
    }
    media::MediaPlayer m_player;
};

// A surface over a view widget with the view's own calls.
template <class View>
class ViewSurface final : public SlideSurface {
public:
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
    QImage frame() const override
    {
        if constexpr (requires(View *v) { v->frame(); })
            return m_view->frame();
        else
            return {};
    }
    bool settle(int timeoutMs) override
    {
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


// The Exit button's picture: a white cross on a red disc, readable over any
// picture and in every style.
QIcon exitIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x10, 0x10), 1));
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return QIcon(pixmap);
}

} // namespace

// The GPU view where OpenGL works; else the CPU kernels on a worker thread.
std::unique_ptr<SlideSurface> makeSlideSurface(QWidget *parent)
{
    if (widgetOpenGLAvailable())
        return std::make_unique<ViewSurface<TransitionView>>(parent);
    return std::make_unique<ViewSurface<CpuTransitionView>>(parent);
}

// --- Numbers of the player ------------------------------------------------

PlayerPlacement playerPlacement(int sizeCode)
{
    switch (sizeCode) {
    case 0:
        return {QRect(400, 200, 400, 225), false};
    case 1:
        return {QRect(400, 150, 800, 450), false};
    case 2:
        return {QRect(200, 80, 1200, 675), false};
    case 3:
        return {QRect(0, 0, 1600, 900), true};
    default:
        return {QRect(400, 250, 800, 800), false};
    }
}

QRect keptOnScreen(QRect wanted, QRect available)
{
    if (!available.isValid())
        return wanted;
    const QSize size = wanted.size().boundedTo(available.size());
    const int x = qBound(available.left(), wanted.x(), available.left() + available.width() - size.width());
    const int y = qBound(available.top(), wanted.y(), available.top() + available.height() - size.height());
    return QRect(QPoint(x, y), size);
}

QRectF outerFrameRect(QSize bitmap) { return QRectF(0, 0, bitmap.width(), bitmap.height()); }

QRectF innerFrameRect(QSize bitmap, int outerSize)
{
    const int less = roundEven(outerSize * 1.9);
    return QRectF(outerSize, outerSize, bitmap.width() - less, bitmap.height() - less);
}

void drawFrames(QImage &bitmap, QColor inner, int innerSize, QColor outer, int outerSize)
{
    if (bitmap.isNull() || (innerSize <= 0 && outerSize <= 0))
        return;
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    if (outerSize > 0) {
        p.setPen(QPen(outer, outerSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(outerFrameRect(bitmap.size()));
    }
    if (innerSize > 0) {
        const QRectF r = innerFrameRect(bitmap.size(), qMax(0, outerSize));
        if (r.width() > 0 && r.height() > 0) {
            p.setPen(QPen(inner, innerSize, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
            p.drawRoundedRect(r, kInnerFrameRadius, kInnerFrameRadius);
        }
    }
}

QImage transitionInput(const QImage &previous, QSize nextSize, QColor background)
{
    if (nextSize.isEmpty())
        return previous;
    if (previous.size() == nextSize)
        return previous.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage input(nextSize, QImage::Format_ARGB32_Premultiplied);
    input.fill(background);
    if (!previous.isNull()) {
        const QSizeF placed = QSizeF(previous.size()).scaled(QSizeF(nextSize), Qt::KeepAspectRatio);
        const QRectF target(QPointF((nextSize.width() - placed.width()) / 2.0,
                                    (nextSize.height() - placed.height()) / 2.0),
                            placed);
        QPainter p(&input);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, previous);
    }
    return input;
}

std::shared_ptr<PlayerClock> steadyPlayerClock() { return std::make_shared<SteadyClock>(); }

std::unique_ptr<ShowAudio> mediaPlayerAudio() { return std::make_unique<MediaPlayerAudio>(); }

// --- CPU transition view ------------------------------------------------------

CpuTransitionView::CpuTransitionView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // One frame at a time; the filter engine spreads each frame over the cores.
    m_pool.setMaxThreadCount(1);
}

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
    if (!m_filter) {
        m_frame = to;
        update();
        return;
    }
    m_filter->setBitmap(QStringLiteral("Input"), from);
    m_filter->setBitmap(QStringLiteral("Target"), to);
    m_frame = from;
    update();
}

void CpuTransitionView::setProgress(double progress)
{
    if (!m_filter)
        return;
    m_wanted = progress;
    m_hasWanted = true;
    renderNext();
}

void CpuTransitionView::renderNext()
{
    if (m_busy || !m_hasWanted || !m_filter)
        return;
    m_busy = true;
    m_hasWanted = false;
    const quint64 generation = m_generation;
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        rendered(generation, watcher->result());
    });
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
    m_busy = false;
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
        const QSizeF placed = QSizeF(m_frame.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        target = QRectF(QPointF((width() - placed.width()) / 2.0, (height() - placed.height()) / 2.0), placed);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_frame);
}

} // namespace orvane::slideshow

// --- The player window -------------------------------------------------------

using namespace orvane::slideshow;

TSSRun1::TSSRun1(const PlayerSettings &settings, SlideShowStore &store, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_settings(settings), m_store(store),
      m_clock(steadyPlayerClock())
{
    SSRun1 = this;
    if (Orvane1)
        Orvane1->SLIDESHOW_FLG = true;
    setObjectName("SSRun1");
    setWindowTitle("Slide Show - " + settings.show);
    setAccessibleName("Slide Show " + settings.show);
    setAccessibleDescription("Plays the slide show. Escape ends it at any time; once the last picture has been "
                             "shown, any key or a click ends it.");
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    m_pictures = new ShowPictures(decodeForDisplay, this);
    connect(m_pictures, &ShowPictures::decoded, this, [this] { applyDisplay(); });

    m_surface = makeSlideSurface(this);
    Image1 = m_surface->widget();
    Image1->setObjectName("Image1");
    Image1->setAccessibleName("Slide Show picture");
    Image1->setAccessibleDescription("The picture being shown; double-click to switch between its own size and "
                                     "stretched over the window");
    Image1->setFocusPolicy(Qt::NoFocus);
    Image1->installEventFilter(this);

    TrackBar1 = makeControl<QSlider>(this, "TrackBar1", "Transition progress", QString(), Qt::Horizontal);
    TrackBar1->setRange(0, 100);
    TrackBar1->setGeometry(4, 4, 1, 20);
    TrackBar1->setFocusPolicy(Qt::NoFocus);
    TrackBar1->hide(); // carries the progress; nothing to operate
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    ExitBtn = makeControl<QPushButton>(this, "ExitBtn", "Exit", "End the Slide Show");
    ExitBtn->setIcon(exitIcon());
    ExitBtn->setIconSize(QSize(16, 16));
    ExitBtn->setFixedSize(kExitSide, kExitSide);
    ExitBtn->setAutoDefault(false);
    ExitBtn->setDefault(false);
    ExitBtn->setFocusPolicy(Qt::TabFocus);
    ExitBtn->setCursor(Qt::ArrowCursor);
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });

    m_stepTimer = new QTimer(this);
    m_stepTimer->setSingleShot(true);
    m_stepTimer->setTimerType(Qt::PreciseTimer);
    connect(m_stepTimer, &QTimer::timeout, this, [this] { poll(); });
    m_frameTimer = new QTimer(this);
    m_frameTimer->setInterval(kFrameIntervalMs);
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    connect(m_frameTimer, &QTimer::timeout, this, [this] { poll(); });

    m_ani.durationMs = kAnimationMs;
    resize(playerPlacement(settings.sizeCode).geometry.size());
}

TSSRun1::~TSSRun1()
{
    m_closed = true;
    m_pictures->stop();
    if (m_audio)
        m_audio->stop();
    if (Orvane1)
        Orvane1->SLIDESHOW_FLG = false;
    if (SSRun1 == this)
        SSRun1 = nullptr;
}

void TSSRun1::Run(const PlayerSettings &settings, SlideShowStore &store, QWidget *parent)
{
    if (Orvane1 && Orvane1->SLIDESHOW_FLG)
        return;
    TSSRun1 player(settings, store, parent);
    orvane::services().dialogs->execModal(player);
}

void TSSRun1::setClock(std::shared_ptr<PlayerClock> clock)
{
    if (clock)
        m_clock = std::move(clock);
}

void TSSRun1::setAudio(std::shared_ptr<ShowAudio> audio) { m_audio = std::move(audio); }

void TSSRun1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
    setFocus();
}

void TSSRun1::FormShow()
{
    if (!m_audio)
        m_audio = mediaPlayerAudio();
    // The timer runs from the start with its own interval of one second.
    m_timerEnabled = true;
    m_interval = 1000;
    m_deadline = m_clock->msecs() + m_interval;

    CLOSE_FLG = false;
    MEDIACOUNT = 0;
    const QColor back = QColor::fromRgba(m_settings.back);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    m_surface->setBackground(back);
    m_surface->setFrames(QColor::fromRgba(m_settings.inner), m_settings.innerSize, QColor::fromRgba(m_settings.outer),
                         m_settings.outerSize);
    // The window's place first: the pictures are decoded at its size.
    placeWindow();
    LoadShowPictures();
    LoadShowAudio();
    m_wrap = m_settings.stretch ? WrapMode::Stretch : WrapMode::Fit;
    applyWrapMode();
    placeExitBtn();
    prefetch();
    schedule();
}

void TSSRun1::placeWindow()
{
    const PlayerPlacement placement = playerPlacement(m_settings.sizeCode);
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect geometry = keptOnScreen(placement.geometry, available);
    if (placement.maximized && available.isValid())
        geometry = available;
    setGeometry(geometry);
    if (placement.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    m_displaySize = geometry.size();
}

void TSSRun1::LoadShowPictures()
{
    m_records = m_store.picturesOf(m_settings.show);
    m_cursor = 0;
    if (m_records.isEmpty())
        return;
    const ShowFile &first = m_records.first();
    NUM_SECS = timeSeconds(first.time);
    setTimer1Interval(firstStepInterval(NUM_SECS));
    if (QFileInfo(first.path).isFile()) {
        m_display = Display{true, true, first.path, QString()};
        requestPicture(first.path);
    }
    HLDPATH = first.path;
}

void TSSRun1::LoadShowAudio()
{
    m_audioRecords = m_store.audioOf(m_settings.show);
    if (m_audioRecords.isEmpty())
        return;
    m_audio->clear();
    startNextAudio();
}

// Starts the next audio file. One that cannot be played (missing, damaged,
// a format without a decoder) is passed over for the one after it, so that a
// bad file neither ends the show's music nor leaves the later files unplayed.
void TSSRun1::startNextAudio()
{
    while (MEDIACOUNT < m_audioRecords.size()) {
        const QString path = m_audioRecords.at(MEDIACOUNT).path.trimmed();
        ++MEDIACOUNT;
        if (m_audio->play(path))
            return;
    }
}

// The file has played to its end (both times are 0 when nothing is open).
bool TSSRun1::audioEnded() const
{
    return !m_audio->playing() && m_audio->currentTime() >= m_audio->duration();
}

void TSSRun1::NextSlide()
{
    if (CLOSE_FLG && !m_audio->playing()) {
        close();
        return;
    }
    if (audioEnded()) {
        m_audio->stop();
        if (CLOSE_FLG) {
            close();
            return;
        }
    }
    if (!m_audio->playing())
        startNextAudio();

    // The next picture; past the last one the table stays on it, unless audio
    // still plays: then the pictures start again from the first.
    bool atEnd = m_records.isEmpty() || m_cursor >= m_records.size() - 1;
    if (!atEnd)
        ++m_cursor;
    if (atEnd && m_audio->playing() && !m_records.isEmpty()) {
        m_cursor = 0;
        atEnd = false;
    }

    const ShowFile *record = m_records.isEmpty() ? nullptr : &m_records.at(m_cursor);
    const QString path = record ? record->path : QString();
    const QString effect = record ? record->effect : QString();
    m_display = Display{true, false, path, effect};
    requestPicture(path);

    NUM_SECS = record ? timeSeconds(record->time) : 0;
    setTimer1Interval(stepInterval(NUM_SECS));
    HLDPATH = path;
    if (atEnd)
        CLOSE_FLG = true;

    prefetch();
    applyDisplay();
    emit stepped();
}

void TSSRun1::TrackBar1Change()
{
    if (m_tranFilter.isEmpty())
        return;
    m_surface->setProgress(TrackBar1->value());
}

void TSSRun1::ExitBtnClick()
{
    CLOSE_FLG = true;
    close();
}

void TSSRun1::Image1Click()
{
    if (CLOSE_FLG)
        close();
}

void TSSRun1::Image1DblClick()
{
    m_wrap = m_wrap == WrapMode::Original ? WrapMode::Stretch : WrapMode::Original;
    applyWrapMode();
}

// Own size and fit both show the picture whole in the middle of the window
// (it is decoded at the size that fits the window); stretch covers the window.
// With "Stretch Photo" chosen the picture is always stretched.
void TSSRun1::applyWrapMode()
{
    if (m_settings.stretch)
        m_wrap = WrapMode::Stretch;
    m_surface->setStretch(m_wrap == WrapMode::Stretch);
}

void TSSRun1::placeExitBtn() { ExitBtn->move(width() - kExitInset, height() - kExitInset); }

void TSSRun1::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Image1->setGeometry(rect());
    placeExitBtn();
    ExitBtn->raise();
}

void TSSRun1::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (event->key() == Qt::Key_Escape || CLOSE_FLG)
        close();
}

bool TSSRun1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && Image1->rect().contains(mouse->position().toPoint()))
                Image1Click();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            Image1DblClick();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSSRun1::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        m_stepTimer->stop();
        m_frameTimer->stop();
        m_ani.running = false;
        if (m_audio)
            m_audio->stop();
        if (Orvane1)
            Orvane1->SLIDESHOW_FLG = false;
        emit showClosed();
    }
    QDialog::closeEvent(event);
}

// --- Timer1 and the transition's animation ---------------------------------

// A new interval counts from the step that set it (not from the end of its
// handler), so the time a step takes never adds up over the show.
void TSSRun1::setTimer1Interval(int ms)
{
    m_interval = ms;
    m_deadline = (m_inTick ? m_tickTime : m_clock->msecs()) + ms;
}

void TSSRun1::poll()
{
    if (m_closed || !m_shown)
        return;
    const qint64 now = m_clock->msecs();
    if (m_ani.running)
        animate(now);
    if (m_timerEnabled && now >= m_deadline) {
        const qint64 due = m_deadline;
        m_inTick = true;
        m_tickTime = due;
        NextSlide();
        m_inTick = false;
        if (m_deadline == due)
            m_deadline = due + m_interval;
    }
    schedule();
}

qint64 TSSRun1::nextWakeMs() const
{
    qint64 wake = m_timerEnabled && !m_closed ? m_deadline : LLONG_MAX;
    if (m_ani.running)
        wake = qMin(wake, m_ani.start + m_ani.durationMs);
    return wake;
}

void TSSRun1::schedule()
{
    if (m_closed) {
        m_stepTimer->stop();
        m_frameTimer->stop();
        return;
    }
    const qint64 now = m_clock->msecs();
    if (m_timerEnabled)
        m_stepTimer->start(int(qBound(qint64(0), m_deadline - now, qint64(INT_MAX))));
    else
        m_stepTimer->stop();
    if (m_ani.running && !m_frameTimer->isActive())
        m_frameTimer->start();
    else if (!m_ani.running)
        m_frameTimer->stop();
}

// The progress follows the clock: a frame that comes late shows the progress
// of its time, and the transition always ends 3 seconds after it started.
void TSSRun1::animate(qint64 now)
{
    const double value = qBound(0.0, 100.0 * double(now - m_ani.start) / m_ani.durationMs, 100.0);
    if (value >= 100.0)
        m_ani.running = false;
    TrackBar1->setValue(roundEven(value));
}

void TSSRun1::startTransition(const QString &effect)
{
    m_tranFilter = effect.trimmed();
    Image2 = transitionInput(Image2, Image3.size(), QColor::fromRgba(m_settings.back));
    m_surface->startTransition(Image2, Image3, m_tranFilter);
    m_ani.durationMs = kTransitionMs;
    m_ani.start = m_clock->msecs();
    m_ani.running = true;
    {
        const QSignalBlocker quiet(TrackBar1);
        TrackBar1->setValue(0);
    }
    TrackBar1Change();
    schedule();
}

// --- Pictures ------------------------------------------------------------------

void TSSRun1::requestPicture(const QString &path)
{
    if (!m_closed)
        m_pictures->request(path, m_displaySize);
}

// Keeps the next step's pictures decoded ahead, and the one on screen.
void TSSRun1::prefetch() { m_pictures->prefetch(m_records, m_cursor, {HLDPATH, m_display.to}, m_displaySize); }

// Puts the step's picture on screen once it is decoded: straight, or by its
// transition from the picture on screen. A picture that cannot be shown
// (missing or unreadable file) is passed over: the picture on screen stays,
// and the next transition starts from it.
void TSSRun1::applyDisplay()
{
    if (!m_display.active || m_closed)
        return;
    const Display d = m_display;
    if (m_pictures->pending(d.to))
        return; // still decoding
    m_display.active = false;

    const QImage *to = m_pictures->ready(d.to);
    const QImage next = to ? *to : QImage();
    if (next.isNull())
        return;
    m_shownPath = d.to;
    if (d.first) {
        Image2 = next;
        m_onScreen = next;
        m_tranFilter.clear();
        m_surface->showPicture(next);
        return;
    }
    Image2 = m_onScreen;
    Image3 = next;
    m_onScreen = next;
    if (isTransition(d.effect)) {
        startTransition(d.effect);
        return;
    }
    m_tranFilter.clear();
    m_ani.running = false;
    m_surface->showPicture(next);
}

bool TSSRun1::waitForPictures(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    if (!m_pictures->waitUntilDecoded(timeoutMs))
        return false;
    return m_surface->settle(int(qMax<qint64>(0, timeoutMs - waited.elapsed())));
}
