/*
 * Turns a stored slide show into a video file. loadExportShow gathers the show's pictures, audio
 * and look from the store, and exportShow checks the show and target before drawing every frame
 * through ShowFrames with a transition kernel (the CPU one unless another is given). Each frame
 * and its share of sound from ShowSound go to a VideoWriter on a temporary file, which is then
 * renamed over the target or removed. GpuKernel draws transitions in an offscreen OpenGL context
 * made on the application's thread and handed to the render thread. ExportJob runs exportShow on
 * its own QThread and reports progress and the result by signals.
 */
#include "engines/video/ShowExport.h"

#include "engines/codec/Codec.h"
#include "engines/filters/FilterEngine.h"
#include "engines/render/TransitionRenderer.h"
#include "engines/shows/SlideShowStore.h"
#include "engines/video/AudioTrack.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace orvane::video {

// The suffix is lowercased, so "Show.MP4" counts as mp4; vp9 only matters for ".mkv". Either
// out-pointer may be null, and neither is written when the suffix is unknown.
bool formatForPath(const QString &path, Container *container, VideoCodec *codec, bool vp9)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    Container c;
    VideoCodec v;
    if (ext == QLatin1String("mp4")) {
        c = Container::Mp4;
        v = VideoCodec::H264;
    } else if (ext == QLatin1String("webm")) {
        c = Container::WebM;
        v = VideoCodec::VP9;
    } else if (ext == QLatin1String("mkv")) {
        c = Container::Matroska;
        v = vp9 ? VideoCodec::VP9 : VideoCodec::H264;
    } else {
        return false;
    }
    if (container)
        *container = c;
    if (codec)
        *codec = v;
    return true;
}

// Example: " 1920X1080 " becomes "1920x1080" and splits into 1920 and 1080. "1920x1080x2" gives
// three parts and fails, and an odd width such as 1921 is refused. size is left untouched on
// failure.
bool parseVideoSize(const QString &text, QSize *size)
{
    const QStringList parts = text.trimmed().toLower().split(QLatin1Char('x'));
    if (parts.size() != 2)
        return false;
    bool okW = false, okH = false;
    const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
    if (!okW || !okH || w < 16 || h < 16 || w > 7680 || h > 4320 || w % 2 || h % 2)
        return false;
    if (size)
        *size = QSize(w, h);
    return true;
}

// Fixed lists; nothing here checks them against parseVideoSize's bounds.
QList<QSize> offeredSizes() { return {QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)}; }
QList<int> offeredFrameRates() { return {24, 25, 30, 50, 60}; }

// A show counts as present when it has a header or at least one picture. Without a header, the
// look comes from a default-constructed ShowHeader's settings. out is written only on success, and
// audio paths are trimmed of surrounding spaces.
bool loadExportShow(slideshow::SlideShowStore &store, const QString &show, ExportShow *out)
{
    slideshow::ShowHeader header;
    const bool found = store.findHeader(show, &header);
    const QList<slideshow::ShowFile> pictures = store.picturesOf(show);
    if (!found && pictures.isEmpty())
        return false;
    ExportShow e;
    e.name = show;
    e.timeline = showTimeline(pictures);
    for (const slideshow::ShowFile &f : store.audioOf(show))
        e.audio << f.path.trimmed();
    const slideshow::ShowSettings &s = header.settings;
    e.background = QColor::fromRgba(s.backColor);
    e.inner = QColor::fromRgba(s.innerColor);
    e.outer = QColor::fromRgba(s.outerColor);
    e.innerSize = s.innerSize;
    e.outerSize = s.outerSize;
    e.stretch = s.stretch;
    *out = e;
    return true;
}

// readInfo looks only at a picture's header. A picture whose header reads but whose pixels do not
// is caught after writing, by everyPictureUnreadable.
bool anyPictureReadable(const ShowTimeline &timeline)
{
    for (const TimelineSlide &s : timeline.slides)
        if (codec::readInfo(s.path).ok())
            return true;
    return false;
}

namespace {

// A name beside the target for the file being written: the target's name
// followed by "." and six letters or digits, the program's pattern of
// temporaries.
QString temporaryBeside(const QString &target)
{
    // 62 letters and digits; bounded(62) yields 0..61, so the string's closing NUL is never
    // picked.
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Up to 100 random names are tried. After that, the fixed ".export" suffix is returned without
    // checking whether it exists.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
        const QString path = target + QLatin1Char('.') + suffix;
        if (!QFileInfo::exists(path))
            return path;
    }
    return target + QStringLiteral(".export");
}

// The sound of the show for its length: the files in turn, cut at the end
// of the pictures with a fade over the last two seconds when they go on, and
// silence after them when they end first.
class ShowSound {
public:
    // Lengths are counted in sample frames (one left and one right float each): a 10 000 ms show
    // gives 10 * kAudioRate frames. A fade is set only when the files outlast the pictures, and it
    // is capped at the total, so a show shorter than two seconds fades over its whole length.
    ShowSound(const QStringList &files, qint64 lengthMs)
        : m_track(files), m_total(lengthMs * kAudioRate / 1000)
    {
        const qint64 audioMs = audioLengthMs(files);
        if (audioMs > lengthMs)
            m_fade = qMin<qint64>(m_total, 2 * kAudioRate);
    }
    qint64 total() const { return m_total; }
    qint64 written() const { return m_at; }
    // The samples up to `until` (clamped to the total) into buffer.
    int next(qint64 until, std::vector<float> &buffer)
    {
        // want is the number of frames still owed up to until. The buffer holds two interleaved
        // floats per frame and starts zeroed, so whatever read leaves unfilled stays silent.
        const qint64 want = qMin(until, m_total) - m_at;
        if (want <= 0)
            return 0;
        buffer.assign(std::size_t(want) * 2, 0.0f);
        m_track.read(buffer.data(), int(want)); // silence past the files' end
        if (m_fade > 0) {
            const qint64 fadeFrom = m_total - m_fade;
            for (qint64 i = 0; i < want; ++i) {
                const qint64 at = m_at + i;
                if (at < fadeFrom)
                    continue;
                // The gain falls linearly from 1 at fadeFrom. With m_fade = 2 * kAudioRate, a
                // frame one second before the end gets 0.5, and the very last frame gets 1 /
                // m_fade.
                const float gain = float(double(m_total - at) / double(m_fade));
                buffer[std::size_t(i) * 2] *= gain;
                buffer[std::size_t(i) * 2 + 1] *= gain;
            }
        }
        // Advancing m_at lets the next call continue where this one stopped. Once m_at reaches the
        // total, every call returns 0.
        m_at += want;
        return int(want);
    }
    QStringList unreadable() const { return m_track.unreadable(); }

private:
    AudioTrack m_track;
    qint64 m_total = 0, m_at = 0, m_fade = 0;
};

// An empty timeline also gives true; exportShow refuses such a show before it gets here.
bool everyPictureUnreadable(const ShowTimeline &timeline, const QStringList &unreadable)
{
    for (const TimelineSlide &s : timeline.slides)
        if (!unreadable.contains(s.path))
            return false;
    return true;
}

QString noReadablePicture(const QString &show)
{
    return QCoreApplication::translate("ShowExport", "None of the pictures of the slide show \"%1\" can be read (they are missing or damaged), "
                          "so it has no pictures to show.")
        .arg(show);
}

// errno is saved before any further call can change it. Where the first rename fails on Windows,
// the target is removed and QFile::rename is tried. The message always quotes the first failure.
bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // rename() replaces the target in one step where it exists.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    const int err = errno;
#ifdef Q_OS_WIN
    QFile::remove(to);
    if (QFile::rename(from, to))
        return true;
#endif
    *error = QCoreApplication::translate("ShowExport", "The video cannot be put in place: %1").arg(QString::fromLocal8Bit(std::strerror(err)));
    return false;
}

} // namespace

// The refusals come in a fixed order: no slides, no readable header, no folder, target is a
// folder. path and lengthMs are filled before any of them, so every result carries them.
ExportResult exportShow(const ExportShow &show, const QString &outPath, const ExportSettings &settings,
                        TransitionKernel *kernel, const ProgressFn &progress, const std::atomic_bool *cancel)
{
    ExportResult result;
    result.path = outPath;
    result.lengthMs = show.timeline.lengthMs;
    // Sets the outcome and message and returns a copy of result, which lets each refusal be a
    // single return.
    auto failed = [&result](ExportOutcome outcome, const QString &error) {
        result.outcome = outcome;
        result.error = error;
        return result;
    };
    if (show.timeline.slides.isEmpty())
        return failed(ExportOutcome::NoPictures, QCoreApplication::translate("ShowExport", "The slide show \"%1\" has no pictures.").arg(show.name));
    if (!anyPictureReadable(show.timeline))
        return failed(ExportOutcome::NothingReadable, noReadablePicture(show.name));
    const QFileInfo target(outPath);
    if (!target.absoluteDir().exists())
        return failed(ExportOutcome::NoFolder, QCoreApplication::translate("ShowExport", "The folder %1 does not exist.").arg(target.absolutePath()));
    if (target.isDir())
        return failed(ExportOutcome::TargetIsFolder, QCoreApplication::translate("ShowExport", "%1 is a folder.").arg(outPath));
    // cpu owns the fallback kernel for the length of this call. A kernel passed in stays the
    // caller's.
    std::unique_ptr<TransitionKernel> cpu;
    if (!kernel) {
        cpu = cpuTransitionKernel();
        kernel = cpu.get();
    }
    result.renderer = kernel->name();

    FrameStyle style;
    style.size = settings.size;
    style.background = show.background;
    style.stretch = show.stretch;
    style.inner = show.inner;
    style.outer = show.outer;
    style.innerSize = show.innerSize;
    style.outerSize = show.outerSize;
    ShowFrames frames(show.timeline, style, kernel);

    WriterSettings ws;
    ws.container = settings.container;
    ws.codec = settings.codec;
    ws.size = settings.size;
    ws.fps = settings.fps;
    ws.quality = settings.quality;
    ws.h264Preset = settings.h264Preset;
    ws.audio = !show.audio.isEmpty();

    // Beside the target, so the final rename stays within one folder and one file system.
    const QString temp = temporaryBeside(target.absoluteFilePath());
    bool ok = false;
    // Until the video is in place, the way it fails is the writer's.
    result.outcome = ExportOutcome::WriteFailed;
    {
        VideoWriter writer;
        if (!writer.open(temp, ws)) {
            result.error = writer.errorString();
        } else {
            std::unique_ptr<ShowSound> sound;
            if (ws.audio)
                sound = std::make_unique<ShowSound>(show.audio, show.timeline.lengthMs);
            std::vector<float> samples;
            const qint64 total = frameCount(show.timeline.lengthMs, settings.fps);
            result.frames = total;
            QElapsedTimer clock;
            clock.start();
            ok = true;
            for (qint64 n = 0; n < total && ok; ++n) {
                if (cancel && cancel->load()) {
                    result.outcome = ExportOutcome::Cancelled;
                    ok = false;
                    break;
                }
                bool same = false;
                // Frame n is drawn at n * 1000 / fps ms; at 30 fps, frame 3 falls at 100 ms. same
                // tells the writer the frame repeats the last one.
                const QImage frame = frames.frameAt(double(n) * 1000.0 / settings.fps, &same);
                ok = writer.writeFrame(frame, same);
                if (ok && sound) {
                    // Audio is kept in step by asking, after frame n, for every sample up to (n +
                    // 1) * kAudioRate / fps. Because this is computed from n each time, rounding
                    // does not build up over a long show.
                    const qint64 until = (n + 1) * kAudioRate / settings.fps;
                    if (sound->next(until, samples) > 0)
                        ok = writer.writeAudio(samples.data(), int(samples.size() / 2));
                }
                if (progress) {
                    ExportProgress p;
                    p.frame = n + 1;
                    p.frames = total;
                    p.elapsedMs = clock.elapsed();
                    // An estimate is given from the fifth frame on: elapsed × frames left ÷ frames
                    // done. For example, 5 of 100 frames in 1000 ms gives 1000 × 95 ÷ 5 = 19 000
                    // ms.
                    if (n >= 4)
                        p.remainingMs = qint64(double(p.elapsedMs) * double(total - n - 1) / double(n + 1));
                    progress(p);
                }
            }
            if (ok && sound) {
                // Writes whatever audio the per-frame requests did not reach, up to the show's
                // full length.
                if (sound->next(sound->total(), samples) > 0)
                    ok = writer.writeAudio(samples.data(), int(samples.size() / 2));
            }
            if (ok)
                ok = writer.finish();
            // A cancel keeps error empty, as ExportResult promises.
            if (!ok && !result.cancelled())
                result.error = writer.errorString();
            // The sound's unreadable files are taken while the sound object still exists.
            if (sound)
                result.unreadable << sound->unreadable();
        }
    }
    // Checked only after writing, because frames.unreadable() fills in as pictures are actually
    // decoded.
    if (ok && everyPictureUnreadable(show.timeline, frames.unreadable())) {
        // Headers that read but pictures that do not: still nothing to show.
        ok = false;
        result.outcome = ExportOutcome::NothingReadable;
        result.error = noReadablePicture(show.name);
    }
    // Pictures are listed first, then sound files.
    result.unreadable = frames.unreadable() + result.unreadable;
    if (ok) {
        ok = replaceFile(temp, target.absoluteFilePath(), &result.error);
        if (!ok)
            result.outcome = ExportOutcome::CannotPlace;
    }
    // Any failure or cancel deletes the temporary, so the target name is never left holding a
    // partial video.
    if (!ok)
        QFile::remove(temp);
    else
        result.outcome = ExportOutcome::Exported;
    // A fallback, so no failure other than a cancel comes back without a message.
    if (!ok && !result.cancelled() && result.error.isEmpty())
        result.error = QCoreApplication::translate("ShowExport", "The video could not be written.");
    return result;
}

// --- OpenGL transitions ------------------------------------------------------

namespace {

// Draws a transition into a texture-backed framebuffer with TransitionRenderer and reads the
// pixels back into a QImage.
class GpuKernel final : public TransitionKernel {
public:
    // Runs on the thread that calls it. The context is released again before it is moved, because
    // a context cannot be moved while current. m_home keeps the creating thread so release can
    // hand the context back.
    bool make(QThread *renderThread, QString *why)
    {
        m_context = std::make_unique<QOpenGLContext>();
        if (!m_context->create()) {
            *why = QCoreApplication::translate("ShowExport", "no OpenGL context could be made");
            return false;
        }
        m_surface = std::make_unique<QOffscreenSurface>();
        m_surface->setFormat(m_context->format());
        m_surface->create();
        if (!m_surface->isValid()) {
            *why = QCoreApplication::translate("ShowExport", "no offscreen surface could be made");
            return false;
        }
        // Checked here once: the renderer's shaders compile on this context.
        if (!m_context->makeCurrent(m_surface.get())) {
            *why = QCoreApplication::translate("ShowExport", "the OpenGL context cannot be used");
            return false;
        }
        {
            TransitionRendererCheck check;
            if (!check.ok) {
                *why = check.error;
                m_context->doneCurrent();
                return false;
            }
            m_name = QStringLiteral("OpenGL (%1)").arg(check.renderer);
        }
        m_context->doneCurrent();
        m_home = m_context->thread();
        if (renderThread && renderThread != QThread::currentThread())
            m_context->moveToThread(renderThread);
        return true;
    }
    ~GpuKernel() override { release(); }

    // Any failure returns a null image; composeContent then shows the from or to picture instead.
    // The renderer is made on the first call, on the render thread, with the context current.
    QImage render(const QImage &from, const QImage &to, const QString &filter, int progress) override
    {
        if (from.isNull() || !m_context || !m_context->makeCurrent(m_surface.get()))
            return {};
        QOpenGLExtraFunctions *f = m_context->extraFunctions();
        if (!m_renderer) {
            m_renderer = std::make_unique<slideshow::TransitionRenderer>();
            if (!m_renderer->initialize()) {
                m_renderer.reset();
                return {};
            }
        }
        // Comparing cache keys avoids uploading the same two pictures again for every frame of one
        // transition.
        const bool newPictures = from.cacheKey() != m_from || to.cacheKey() != m_to;
        if (newPictures) {
            m_renderer->setPictures(from, to);
            m_from = from.cacheKey();
            m_to = to.cacheKey();
        }
        const bool newFilter = filter != m_filter || !m_filterSet;
        if (newFilter) {
            m_renderer->setTransition(filter);
            m_filter = filter;
            m_filterSet = true;
        }
        // The settings in pixels follow the size the frame is drawn at, as in
        // the player.
        if (newPictures || newFilter)
            m_renderer->setParameters(filters::showTransitionSettings(filter, m_renderer->pictureSize()));
        m_renderer->setProgress(progress);
        const QSize size = m_renderer->pictureSize();
        // The first call always allocates, since m_size starts invalid. After that, the texture
        // and framebuffer are replaced only when the picture size changes.
        if (size != m_size) {
            if (m_fbo) {
                f->glDeleteFramebuffers(1, &m_fbo);
                f->glDeleteTextures(1, &m_tex);
            }
            f->glGenTextures(1, &m_tex);
            f->glBindTexture(GL_TEXTURE_2D, m_tex);
            f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                            nullptr);
            f->glGenFramebuffers(1, &m_fbo);
            f->glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
            f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_tex, 0);
            m_size = size;
        }
        f->glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
        QImage out;
        if (f->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            f->glViewport(0, 0, size.width(), size.height());
            f->glDisable(GL_BLEND);
            f->glClearColor(0, 0, 0, 0);
            f->glClear(GL_COLOR_BUFFER_BIT);
            m_renderer->render(QRect(QPoint(0, 0), size), size);
            QImage raw(size, QImage::Format_RGBA8888_Premultiplied);
            // RGBA rows are four bytes per pixel, so an alignment of 4 adds no padding and each
            // row fits raw's layout.
            f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
            f->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, raw.bits());
            // Rows come bottom-up.
            out = raw.mirrored(false, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        // Restores the context's own framebuffer, leaving the context as the renderer expects it
        // on the next call.
        f->glBindFramebuffer(GL_FRAMEBUFFER, m_context->defaultFramebufferObject());
        return out;
    }
    QString name() const override { return m_name; }

    // On the render thread: frees the GL objects and gives the context back
    // to the thread it was made on.
    void release()
    {
        // Safe to call twice, since a second call finds the renderer and framebuffer already
        // freed. On any other thread the context cannot be made current, so the renderer is only
        // let go of without being destroyed.
        if (!m_context)
            return;
        if (m_context->thread() == QThread::currentThread()) {
            if (m_context->makeCurrent(m_surface.get())) {
                QOpenGLExtraFunctions *f = m_context->extraFunctions();
                m_renderer.reset();
                if (m_fbo) {
                    f->glDeleteFramebuffers(1, &m_fbo);
                    f->glDeleteTextures(1, &m_tex);
                    m_fbo = m_tex = 0;
                }
                m_context->doneCurrent();
            }
            if (m_home && m_home != QThread::currentThread())
                m_context->moveToThread(m_home);
        } else {
            m_renderer.release(); // its GL objects go with the context
        }
    }

private:
    // Compiles the renderer once to see that this context can draw transitions.
    struct TransitionRendererCheck {
        // Built while the context is current, so initialize compiles on this context.
        bool ok = false;
        QString error, renderer;
        TransitionRendererCheck()
        {
            slideshow::TransitionRenderer r;
            ok = r.initialize();
            error = r.errorString();
            renderer = r.rendererName();
        }
    };

    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<slideshow::TransitionRenderer> m_renderer;
    // The thread the context was created on, where release returns it.
    QThread *m_home = nullptr;
    // Zero means no framebuffer or texture exists yet.
    GLuint m_fbo = 0, m_tex = 0;
    QSize m_size;
    // Cache keys of the pictures last handed to the renderer.
    qint64 m_from = 0, m_to = 0;
    QString m_filter, m_name;
    // Separate from m_filter so that even an empty filter name is set on the first call.
    bool m_filterSet = false;
};

} // namespace

std::unique_ptr<TransitionKernel> openGLTransitionKernel(QThread *renderThread, QString *why)
{
    QString reason;
    // The checks run in this order, and why is filled only when given.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        if (why)
            *why = QCoreApplication::translate("ShowExport", "offscreen OpenGL is made on the application's thread");
        return nullptr;
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (why)
            *why = QCoreApplication::translate("ShowExport", "no graphical application");
        return nullptr;
    }
    auto kernel = std::make_unique<GpuKernel>();
    if (!kernel->make(renderThread, &reason)) {
        if (why)
            *why = reason;
        return nullptr;
    }
    return kernel;
}

// --- The job on a worker thread ----------------------------------------------

ExportJob::ExportJob(ExportShow show, QString outPath, ExportSettings settings, QObject *parent)
    : QObject(parent), m_show(std::move(show)), m_outPath(std::move(outPath)), m_settings(std::move(settings))
{
    // Registered so the queued signals from the worker thread can carry these types.
    qRegisterMetaType<ExportProgress>();
    qRegisterMetaType<ExportResult>();
}

ExportJob::~ExportJob()
{
    // Cancels first, so the wait ends at the next frame rather than after the whole export.
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void ExportJob::start(bool useOpenGL)
{
    // A second call does nothing.
    if (m_thread)
        return;
    // The thread is created here but started only after m_kernel is made, so the lambda sees the
    // kernel. When no context can be made, m_kernel stays null and exportShow falls back to the
    // CPU kernel.
    m_thread = QThread::create([this] {
        TransitionKernel *kernel = m_kernel.get();
        ExportResult result = exportShow(
            m_show, m_outPath, m_settings, kernel,
            [this](const ExportProgress &p) {
                // At most about ten reports a second reach the window.
                static thread_local qint64 lastReport = -1000;
                // lastReport starts at -1000, so the first report always passes, and the last
                // frame is always reported. Each start runs on a new thread, and thread_local
                // gives each one its own lastReport.
                if (p.frame == p.frames || p.elapsedMs - lastReport >= 100 || p.elapsedMs < lastReport) {
                    lastReport = p.elapsedMs;
                    emit progressed(p);
                }
            },
            &m_cancel);
        // Runs on the worker thread, which owns the context, and before finished is emitted, so
        // the context is back on its home thread when listeners react.
        if (auto *gpu = dynamic_cast<GpuKernel *>(m_kernel.get()))
            gpu->release();
        emit finished(result);
    });
    if (useOpenGL)
        m_kernel = openGLTransitionKernel(m_thread);
    m_thread->start();
}

// Atomic; exportShow reads it before each frame.
void ExportJob::cancel() { m_cancel = true; }

bool ExportJob::running() const { return m_thread && m_thread->isRunning(); }

bool ExportJob::wait(int timeoutMs)
{
    if (!m_thread)
        return true;
    QElapsedTimer t;
    t.start();
    while (m_thread->isRunning()) {
        if (t.elapsed() > timeoutMs)
            return false;
        // Events are processed while waiting, so queued signals from the worker reach their
        // receivers.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_thread->wait(20);
    }
    // Delivers a finished signal emitted just before the thread ended.
    QCoreApplication::processEvents();
    return true;
}

} // namespace orvane::video
