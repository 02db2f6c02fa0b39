#include "slideshow/TSSRun1.h"

#include "core/Services.h"
#include "widgets/Controls.h"
#include "engines/codec/Codec.h"
#include "engines/filters/FilterEngine.h"
#include "engines/render/TransitionRenderer.h"
#include "engines/video/ShowFrames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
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


namespace orvane::slideshow {

namespace {

constexpr int kExitInset = 35;         // Exit button's distance from the right and bottom edges
constexpr int kExitSide = 28;

bool isTransition(const QString &effect)
{
    const QString name = effect.trimmed();
    return !name.isEmpty() && filters::categoryOf(name) == QLatin1String("Transition");
}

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

} // namespace orvane::slideshow

// --- The player window -------------------------------------------------------

using namespace orvane::slideshow;

TSSRun1::TSSRun1(const PlayerSettings &settings, SlideShowStore &store, bool *running, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_settings(settings), m_store(store),
      m_pacer(new ShowPacer(this))
{
    m_running = running;
    if (m_running)
        *m_running = true;
    setObjectName("SSRun1");
    setWindowTitle(tr("Slide Show - %1").arg(settings.show));
    setAccessibleName(tr("Slide Show %1").arg(settings.show));
    setAccessibleDescription(tr("Plays the slide show. Escape ends it at any time; once the last picture has been "
                                "shown, any key or a click ends it."));
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    // Pictures are decoded at the size they are shown, as the video export
    // decodes them.
    m_pictures = new ShowPictures(orvane::video::decodeShowPicture, this);
    m_motion = new ShowMotion([this] { return m_pacer->now(); },
                              [this](const QImage &frame) {
                                  if (m_closed)
                                      return;
                                  QImage shown = frame;
                                  if (m_framedHold) {
                                      shown = frame.copy();
                                      drawFrames(shown, QColor::fromRgba(m_settings.inner), m_settings.innerSize,
                                                 QColor::fromRgba(m_settings.outer), m_settings.outerSize);
                                  }
                                  m_surface->showPicture(shown);
                              },
                              this);
    connect(m_pictures, &ShowPictures::decoded, this, [this] { applyDisplay(); });

    m_surface = makeSlideSurface(this);
    Image1 = m_surface->widget();
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Slide Show picture"));
    Image1->setAccessibleDescription(tr("The picture being shown; double-click to switch between its own size and "
                                        "stretched over the window"));
    Image1->setFocusPolicy(Qt::NoFocus);
    Image1->installEventFilter(this);

    TrackBar1 = makeControl<QSlider>(this, "TrackBar1", tr("Transition progress"), QString(), Qt::Horizontal);
    TrackBar1->setRange(0, 100);
    TrackBar1->setGeometry(4, 4, 1, 20);
    TrackBar1->setFocusPolicy(Qt::NoFocus);
    TrackBar1->hide(); // carries the progress; nothing to operate
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    ExitBtn = makeControl<QPushButton>(this, "ExitBtn", tr("Exit"), tr("End the Slide Show"));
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
    if (m_running)
        *m_running = false;
}

void TSSRun1::Run(const PlayerSettings &settings, SlideShowStore &store, bool &running, QWidget *parent)
{
    if (running)
        return;
    TSSRun1 player(settings, store, &running, parent);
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
    // The show's transitions are prepared while its first picture shows, so
    // that their first frames carry no shader compilation.
    QStringList transitions;
    for (const ShowFile &f : m_records)
        if (isTransition(f.effect))
            transitions << f.effect.trimmed();
    m_surface->prepareTransitions(transitions, m_displaySize);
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
    setTimer1Interval(firstStepInterval(first.displayMs()));
    m_stepDue = m_pacer->now() + firstStepInterval(first.displayMs());
    if (QFileInfo(first.path).isFile()) {
        m_display = Display{true, true, first.path, QString(), first.motion};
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
    m_display = Display{true, false, path, effect, record ? record->motion : KenBurns{}};
    requestPicture(path);
    // The picture held so far stops where its motion is (it ends there).
    m_motion->stop();

    NUM_SECS = record ? timeSeconds(record->time) : 0;
    setTimer1Interval(stepInterval(record ? record->displayMs() : 0));
    m_stepDue = m_pacer->stepTime() + stepInterval(record ? record->displayMs() : 0);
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
        m_motion->stop();
        m_audioList.stop();
        if (m_running)
            *m_running = false;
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
    // With a Ken Burns motion the picture comes in at its start view and
    // leaves at its end view (the next transition's input).
    const QImage start = motionFrame(next, d.motion, 0.0, m_displaySize);
    const QImage end = motionFrame(next, d.motion, 1.0, m_displaySize);
    const qint64 now = m_pacer->now();
    if (d.first) {
        Image2 = start;
        m_onScreen = end;
        m_tranFilter.clear();
        m_surface->showPicture(start);
        startMotion(next, d.motion, now, false);
        return;
    }
    Image2 = m_onScreen;
    Image3 = start;
    m_onScreen = end;
    if (isTransition(d.effect)) {
        startTransition(d.effect);
        startMotion(next, d.motion, now + kTransitionAnimationMs, true);
        return;
    }
    m_tranFilter.clear();
    m_pacer->stopAnimation();
    m_surface->showPicture(start);
    startMotion(next, d.motion, now, false);
}

void TSSRun1::startMotion(const QImage &picture, const KenBurns &kb, qint64 fromMs, bool framed)
{
    m_framedHold = framed;
    m_motion->start(picture, kb, m_displaySize, fromMs, m_stepDue);
}

bool TSSRun1::waitForPictures(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    if (!m_pictures->waitUntilDecoded(timeoutMs))
        return false;
    return m_surface->settle(int(qMax<qint64>(0, timeoutMs - waited.elapsed())));
}
