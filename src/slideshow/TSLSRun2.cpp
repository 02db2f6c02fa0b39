#include "slideshow/TSLSRun2.h"

#include "core/Services.h"
#include "widgets/Controls.h"
#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"
#include "engines/filters/FilterEngine.h"
#include "slideshow/TurningObjectView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>



namespace orvane::slideshow {

namespace {

bool isTransition(const QString &effect)
{
    const QString name = effect.trimmed();
    return !name.isEmpty() && filters::categoryOf(name) == QLatin1String("Transition");
}

// A picture decoded on a worker thread at the texture's size (the object maps
// the whole picture onto its faces whatever its proportions). Null when the
// file cannot be read.
QImage decodeForTexture(const QString &path, QSize texture)
{
    if (texture.isEmpty())
        return {};
    const codec::DecodeResult decoded = codec::decodeThumbnail(path, texture);
    if (!decoded.ok())
        return {};
    QImage image = metadata::displayInSrgb(decoded.image, path);
    if (image.size() != texture)
        image = image.scaled(texture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

ShowObject objectOfButtons(bool sphere, bool cone, bool cylinder)
{
    if (sphere)
        return ShowObject::Sphere;
    if (cone)
        return ShowObject::Cone;
    if (cylinder)
        return ShowObject::Cylinder;
    return ShowObject::Cube;
}

PlayerPlacement player3DPlacement(int sizeCode, bool stretch, int currentTop)
{
    if (stretch)
        return {QRect(0, 0, 1600, 900), false};
    switch (sizeCode) {
    case 0:
        return {QRect(400, 250, 400, 225), false};
    case 1:
        return {QRect(400, 250, 800, 450), false};
    case 2:
        return {QRect(200, 150, 1200, 675), false};
    case 3:
        return {QRect(0, 50, 800, 800), true};
    default:
        return {QRect(400, currentTop, 800, 800), false};
    }
}

} // namespace orvane::slideshow

using namespace orvane::slideshow;

TSLSRun2::TSLSRun2(const Player3DSettings &settings, SlideShowStore &store, bool *running, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      m_settings(settings), m_store(store), m_pacer(new ShowPacer(this))
{
    m_running = running;
    if (m_running)
        *m_running = true;
    setObjectName("SLSRun2");
    setWindowTitle(tr("Slide Show 3D"));
    setAccessibleName(tr("Slide Show 3D %1").arg(settings.show));
    // The turning object, as the sentences below name it.
    const QString object = [&] {
        switch (settings.object) {
        case ShowObject::Sphere: return tr("sphere", "the turning object");
        case ShowObject::Cone: return tr("cone", "the turning object");
        case ShowObject::Cylinder: return tr("cylinder", "the turning object");
        case ShowObject::Cube: break;
        }
        return tr("cube", "the turning object");
    }();
    setAccessibleDescription(tr("Plays the slide show on a turning %1. Escape ends it at any time; once the last "
                                "picture has been shown, any key ends it.")
                                 .arg(object));
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    m_pictures = new ShowPictures(decodeForTexture, this);
    m_motion = new ShowMotion([this] { return m_pacer->now(); },
                              [this](const QImage &frame) {
                                  if (!m_closed)
                                      Scene->showPicture(frame);
                              },
                              this);
    connect(m_pictures, &ShowPictures::decoded, this, [this] { applyDisplay(); });

    Scene = new TurningObjectView(this);
    Scene->setObjectName("Scene");
    Scene->setAccessibleName(tr("Slide Show 3D picture"));
    Scene->setAccessibleDescription(tr("The show's picture on a turning %1").arg(object));
    Scene->setFocusPolicy(Qt::NoFocus);

    TrackBar1 = makeControl<QSlider>(this, "TrackBar1", tr("Transition progress"), QString(), Qt::Horizontal);
    TrackBar1->setRange(0, 100);
    TrackBar1->setGeometry(4, 4, 1, 20);
    TrackBar1->setFocusPolicy(Qt::NoFocus);
    TrackBar1->hide(); // carries the progress; nothing to operate
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    // Unlike the 2D player, every step starts the animation itself (from the
    // step's time), so the poll that ran the step reads its progress again at
    // once: a late poll shows the new transition where the clock has it.
    m_pacer->setAnimateAfterStep(true);
    connect(m_pacer, &ShowPacer::stepDue, this, [this] { NextSlide(); });
    connect(m_pacer, &ShowPacer::progressed, TrackBar1, &QSlider::setValue);

    resize(player3DPlacement(settings.sizeCode, settings.stretch, 0).geometry.size());
}

TSLSRun2::~TSLSRun2()
{
    m_closed = true;
    m_pictures->stop();
    m_audioList.stop();
    if (m_running)
        *m_running = false;
}

void TSLSRun2::Run(const Player3DSettings &settings, SlideShowStore &store, bool &running, QWidget *parent)
{
    if (running)
        return;
    TSLSRun2 player(settings, store, &running, parent);
    orvane::services().dialogs->execModal(player);
}

void TSLSRun2::setClock(std::shared_ptr<PlayerClock> clock) { m_pacer->setClock(std::move(clock)); }

void TSLSRun2::setAudio(std::shared_ptr<ShowAudio> audio) { m_audioList.setPlayer(std::move(audio)); }

ObjectPlacement TSLSRun2::placement() const { return objectPlacement(m_settings.object, m_settings.stretch); }

void TSLSRun2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
    setFocus();
}

void TSLSRun2::FormShow()
{
    m_audioList.ensurePlayer();
    m_pacer->start();

    MEDIACOUNT = 0;
    CLOSE_FLG = false;
    if (m_running)
        *m_running = true;
    const QColor colour = QColor::fromRgba(m_settings.colour);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    Scene->setBackground(colour);
    // The window's place first: the pictures are decoded at its texture size.
    placeWindow();
    LoadShowPictures();
    LoadShowAudio();
    // The first picture's effect is the transition until another is set.
    if (!m_records.isEmpty() && isTransition(m_records.first().effect))
        m_tranFilter = m_records.first().effect.trimmed();
    placeObject();
    setCaption(m_records.isEmpty() ? QString() : m_records.first().path);
    prefetch();
    // The show's transitions are prepared while its first picture shows, so
    // that their first frames carry no shader compilation.
    QStringList transitions;
    for (const ShowFile &f : m_records)
        if (isTransition(f.effect))
            transitions << f.effect.trimmed();
    Scene->prepareTransitions(transitions, m_textureSize);
    m_pacer->schedule();
}

void TSLSRun2::placeWindow()
{
    const PlayerPlacement placement = player3DPlacement(m_settings.sizeCode, m_settings.stretch, y());
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect geometry = keptOnScreen(placement.geometry, available);
    // Left and top place the window with its frame; the size is its inside.
    resize(geometry.size());
    move(geometry.topLeft());
    if (placement.maximized) {
        if (available.isValid())
            geometry = available;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    m_textureSize = textureSizeFor(geometry.size());
}

// The chosen object alone is shown and turns; the others stay hidden.
void TSLSRun2::placeObject()
{
    Scene->setObject(m_settings.object);
    Scene->setStretch(m_settings.stretch);
    Scene->setClock(m_pacer->clock());
    Scene->setTurning(true);
}

void TSLSRun2::setCaption(const QString &path) { setWindowTitle(m_settings.show + " - " + path); }

void TSLSRun2::LoadShowPictures()
{
    m_records = m_store.picturesOf(m_settings.show);
    m_cursor = 0;
    if (m_records.isEmpty())
        return;
    const ShowFile &first = m_records.first();
    NUM_SECS = timeSeconds(first.time);
    setTimer1Interval(firstStep3DInterval(first.displayMs()));
    m_stepDue = m_pacer->now() + firstStep3DInterval(first.displayMs());
    if (QFileInfo(first.path).isFile()) {
        m_display = Display{true, true, first.path, QString(), first.motion};
        requestPicture(first.path);
    }
    HLDPATH = first.path;
}

void TSLSRun2::LoadShowAudio() { m_audioList.load(m_store.audioOf(m_settings.show)); }

void TSLSRun2::NextSlide()
{
    if (m_audioList.step(CLOSE_FLG)) {
        close();
        return;
    }
    const bool atEnd = advancePictureCursor(m_cursor, m_records.size(), m_audioList.playing());

    const ShowFile *record = m_records.isEmpty() ? nullptr : &m_records.at(m_cursor);
    const QString path = record ? record->path : QString();
    const QString effect = record ? record->effect : QString();
    // A picture with an effect of its own sets the transition; one without
    // keeps the last (an unknown name counts as none).
    if (isTransition(effect))
        m_tranFilter = effect.trimmed();
    if (record) {
        m_display = Display{true, false, path, effect, record->motion};
        requestPicture(path);
    }
    setCaption(path);
    m_stepStart = m_pacer->stepTime();
    startAnimation();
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

void TSLSRun2::TrackBar1Change()
{
    if (m_tranFilter.isEmpty() || !m_transitionShown)
        return;
    Scene->setProgress(TrackBar1->value());
}

void TSLSRun2::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Scene->setGeometry(rect());
    // A window made larger (maximized, dragged) gets its later pictures at
    // the larger texture size; the transition scales the one before to it.
    if (m_shown) {
        const QSize wanted = textureSizeFor(size());
        if (wanted.width() > m_textureSize.width() || wanted.height() > m_textureSize.height())
            m_textureSize = m_textureSize.expandedTo(wanted);
    }
}

void TSLSRun2::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (event->key() == Qt::Key_Escape || CLOSE_FLG)
        close();
}

void TSLSRun2::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        m_pacer->stop();
        m_motion->stop();
        Scene->setTurning(false);
        m_audioList.stop();
        if (m_running)
            *m_running = false;
        emit showClosed();
    }
    QDialog::closeEvent(event);
}

// --- Timer1 and the transition's animation ---------------------------------

void TSLSRun2::setTimer1Interval(int ms) { m_pacer->setInterval(ms); }

void TSLSRun2::poll()
{
    if (m_closed || !m_shown)
        return;
    m_pacer->poll();
}

qint64 TSLSRun2::nextWakeMs() const { return m_pacer->nextWakeMs(); }

// The animation starts at every step, from the step's own time, so its
// progress follows the show's schedule (the 2D player starts it once the
// picture is on screen); a slow frame shows the progress of its time.
void TSLSRun2::startAnimation()
{
    m_pacer->startAnimation(m_pacer->stepTime(), kTransitionAnimationMs);
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setValue(0);
}

// --- Pictures ------------------------------------------------------------------

void TSLSRun2::requestPicture(const QString &path)
{
    if (!m_closed)
        m_pictures->request(path, m_textureSize);
}

// Keeps the next step's pictures decoded ahead, and the one on screen.
void TSLSRun2::prefetch() { m_pictures->prefetch(m_records, m_cursor, {HLDPATH, m_display.to}, m_textureSize); }

// Puts the step's picture on the object once it is decoded: through the
// transition in use from the picture on the object, or straight when no
// transition has been set. A picture that cannot be shown (missing or
// unreadable) is passed over: the object keeps its texture, and the next
// transition starts from it.
void TSLSRun2::applyDisplay()
{
    if (!m_display.active || m_closed)
        return;
    const Display d = m_display;
    if (m_pictures->pending(d.to))
        return; // still decoding
    m_display.active = false;

    const QImage *to = m_pictures->ready(d.to);
    const QImage next = to ? *to : QImage();
    if (next.isNull()) {
        m_transitionShown = false;
        return;
    }
    m_shownPath = d.to;
    // The texture moves over the picture as the 2D player's view does: in at
    // the motion's start, out (the next transition's input) at its end.
    const QImage start = motionFrame(next, d.motion, 0.0, m_textureSize);
    const QImage end = motionFrame(next, d.motion, 1.0, m_textureSize);
    const qint64 now = m_pacer->now();
    if (d.first) {
        TextureMaterialSource2 = start;
        m_onScreen = end;
        m_transitionShown = false;
        Scene->showPicture(start);
        m_motion->start(next, d.motion, m_textureSize, now, m_stepDue);
        return;
    }
    TextureMaterialSource2 = m_onScreen;
    TextureMaterialSource3 = start;
    m_onScreen = end;
    if (m_tranFilter.isEmpty()) {
        m_transitionShown = false;
        Scene->showPicture(start);
        m_motion->start(next, d.motion, m_textureSize, now, m_stepDue);
        return;
    }
    Scene->startTransition(TextureMaterialSource2, TextureMaterialSource3, m_tranFilter);
    m_transitionShown = true;
    TrackBar1Change();
    // The animation counts from the step; the motion starts once it is over.
    m_motion->start(next, d.motion, m_textureSize, qMax(now, m_stepStart + kTransitionAnimationMs),
                    m_stepDue);
}

bool TSLSRun2::waitForPictures(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    if (!m_pictures->waitUntilDecoded(timeoutMs))
        return false;
    return Scene->settle(int(qMax<qint64>(0, timeoutMs - waited.elapsed())));
}
