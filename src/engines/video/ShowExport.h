#pragma once
// A slide show written as a video file: every picture and transition as the
// 2D player draws them, frame-exact to the show's times (ShowTimeline), with
// the Ken Burns motions, and the show's audio files one after another, cut
// at the end of the pictures with a fade (or padded with silence when they
// end first). Written to a temporary file beside the target and renamed
// into place at the end, so a cancelled or failed export leaves no
// half-written file under the target's name.
#include "engines/video/ShowFrames.h"
#include "engines/video/VideoWriter.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace orvane::slideshow {
class SlideShowStore;
}

namespace orvane::video {

struct ExportSettings {
    QSize size{1920, 1080};
    int fps = 30;
    int quality = 70; // 0..100
    Container container = Container::Mp4;
    VideoCodec codec = VideoCodec::H264;
    QString h264Preset = QStringLiteral("fast");
};

// The container and codecs a file name asks for: ".mp4" H.264 + AAC in MP4,
// ".webm" VP9 + Opus in WebM, ".mkv" H.264 + AAC (or VP9 + Opus when vp9) in
// Matroska. False for any other name.
bool formatForPath(const QString &path, Container *container, VideoCodec *codec, bool vp9 = false);
// "1280x720" and the like; false for a text that is not an even size of at
// least 16 x 16 and at most 7680 x 4320.
bool parseVideoSize(const QString &text, QSize *size);
// The sizes and frame rates offered.
QList<QSize> offeredSizes();
QList<int> offeredFrameRates();

// A show as the export needs it.
struct ExportShow {
    QString name;
    ShowTimeline timeline;
    QStringList audio;
    QColor background = Qt::black, inner, outer;
    int innerSize = 0, outerSize = 0;
    bool stretch = false;
};
// The show's pictures, audio and settings from the store (the header's
// colours, frames and stretching). False when there is no such show.
bool loadExportShow(slideshow::SlideShowStore &store, const QString &show, ExportShow *out);

// Whether a picture of the show can be read at all (its header): a show
// whose every picture is missing or damaged has nothing to show, and its
// export is refused.
bool anyPictureReadable(const ShowTimeline &timeline);

struct ExportProgress {
    qint64 frame = 0, frames = 0;
    qint64 elapsedMs = 0;
    qint64 remainingMs = -1; // -1 until it can be told
};

// How an export ended, chosen where it stopped.
enum class ExportOutcome {
    NotStarted,      // no export has run (a result not yet filled)
    Exported,        // the video is at path
    Cancelled,       // stopped on cancel; no file is left
    NoPictures,      // the show has no slides
    NothingReadable, // no picture of the show can be read
    NoFolder,        // the folder of path does not exist
    TargetIsFolder,  // path names a folder
    WriteFailed,     // the encoder or the disk refused the video (error: why)
    CannotPlace,     // the finished video cannot be put at path (error: the system's words)
};

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::NotStarted;
    QString error;   // the message of a failure; empty when exported or cancelled
    QString path;
    qint64 frames = 0;
    qint64 lengthMs = 0;
    QString renderer; // "OpenGL (llvmpipe ...)" or "CPU"
    QStringList unreadable; // pictures and sound files passed over

    bool ok() const { return outcome == ExportOutcome::Exported; }
    bool cancelled() const { return outcome == ExportOutcome::Cancelled; }
};

using ProgressFn = std::function<void(const ExportProgress &)>;

// Writes the video. kernel draws the transitions (nullptr: the CPU kernels).
// cancel, when set, stops the export at the next frame; the result then says
// cancelled and no file is left.
ExportResult exportShow(const ExportShow &show, const QString &outPath, const ExportSettings &settings,
                        TransitionKernel *kernel = nullptr, const ProgressFn &progress = {},
                        const std::atomic_bool *cancel = nullptr);

// The OpenGL transitions for frames drawn on the thread `renderThread`
// (nullptr: the calling thread); made on the application's thread. nullptr
// with *why when no context can be made here.
std::unique_ptr<TransitionKernel> openGLTransitionKernel(QThread *renderThread, QString *why = nullptr);

// An export on a worker thread, for windows: progress and the result come as
// signals on the thread that started it.
class ExportJob : public QObject {
    Q_OBJECT
public:
    ExportJob(ExportShow show, QString outPath, ExportSettings settings, QObject *parent = nullptr);
    ~ExportJob() override; // cancels and waits
    // Starts the worker (the OpenGL context, where one can be made, is made
    // here, on the application's thread).
    void start(bool useOpenGL = true);
    void cancel();
    bool running() const;
    // Waits for the end (tests); false on timeout.
    bool wait(int timeoutMs);

signals:
    void progressed(const orvane::video::ExportProgress &progress);
    void finished(const orvane::video::ExportResult &result);

private:
    ExportShow m_show;
    QString m_outPath;
    ExportSettings m_settings;
    std::atomic_bool m_cancel{false};
    QThread *m_thread = nullptr;
    std::unique_ptr<TransitionKernel> m_kernel;
};

} // namespace orvane::video

Q_DECLARE_METATYPE(orvane::video::ExportProgress)
Q_DECLARE_METATYPE(orvane::video::ExportResult)
