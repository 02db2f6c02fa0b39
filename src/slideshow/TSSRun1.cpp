#include "slideshow/TSSRun1.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "core/widgets/Controls.h"
#include "edit/codec/Codec.h"
#include "edit/filters/FilterEngine.h"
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
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

TSSRun1 *SSRun1 = nullptr;

namespace orvane::slideshow {

namespace {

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
      m_pacer(new ShowPacer(this))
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

    connect(m_pacer, &ShowPacer::stepDue, this, [this] { NextSlide(); });
    connect(m_pacer, &ShowPacer::progressed, TrackBar1, &QSlider::setValue);

    resize(playerPlacement(settings.sizeCode).geometry.size());
}

TSSRun1::~TSSRun1()
{
    m_closed = true;
    m_pictures->stop();
    m_audioList.stop();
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

void TSSRun1::setClock(std::shared_ptr<PlayerClock> clock) { m_pacer->setClock(std::move(clock)); }

void TSSRun1::setAudio(std::shared_ptr<ShowAudio> audio) { m_audioList.setPlayer(std::move(audio)); }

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
    m_audioList.ensurePlayer();
    // The timer runs from the start with its own interval of one second.
    m_pacer->start();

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
    m_pacer->schedule();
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

void TSSRun1::LoadShowAudio() { m_audioList.load(m_store.audioOf(m_settings.show)); }

void TSSRun1::NextSlide()
{
    if (m_audioList.step(CLOSE_FLG)) {
        close();
        return;
    }
    const bool atEnd = advancePictureCursor(m_cursor, m_records.size(), m_audioList.playing());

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
        m_pacer->stop();
        m_audioList.stop();
        if (Orvane1)
            Orvane1->SLIDESHOW_FLG = false;
        emit showClosed();
    }
    QDialog::closeEvent(event);
}

// --- Timer1 and the transition's animation ---------------------------------

// A new interval counts from the step that set it (not from the end of its
// handler), so the time a step takes never adds up over the show.
void TSSRun1::setTimer1Interval(int ms) { m_pacer->setInterval(ms); }

void TSSRun1::poll()
{
    if (m_closed || !m_shown)
        return;
    m_pacer->poll();
}

qint64 TSSRun1::nextWakeMs() const { return m_pacer->nextWakeMs(); }

// The transition starts when its target is on screen (decoded), so its
// 3 seconds are counted from then; the 3D player counts from the step.
void TSSRun1::startTransition(const QString &effect)
{
    m_tranFilter = effect.trimmed();
    Image2 = transitionInput(Image2, Image3.size(), QColor::fromRgba(m_settings.back));
    m_surface->startTransition(Image2, Image3, m_tranFilter);
    m_pacer->startAnimation(m_pacer->now(), kTransitionAnimationMs);
    {
        const QSignalBlocker quiet(TrackBar1);
        TrackBar1->setValue(0);
    }
    TrackBar1Change();
    m_pacer->schedule();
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
    m_pacer->stopAnimation();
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
