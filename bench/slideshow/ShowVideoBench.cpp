// A slide show written as a video against ffmpeg building the same show from
// the same photos with its xfade filter: 12-megapixel JPEG photos, the first
// shown straight, each later one by a 3-second fade, the same size, frame
// rate and encoder settings (libx264, preset and CRF alike, yuv420p), run one
// right after the other in each round. Reports the wall-time ratio at
// 1920 x 1080 at 30 frames a second and at 3840 x 2160.
//
//   show_video_bench            (ORVANE_BENCH_ROUNDS rounds, default 2; 4K once)
#include "engines/video/ShowExport.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using namespace orvane;

namespace {

struct Case {
    const char *name;
    QSize size;
    int fps;
    int photos;
    int seconds; // each picture's own time
    int rounds;
};

// The same show for ffmpeg: each photo looped as long as it is on screen
// (with the next fade's overlap), fitted and padded on black, and chained
// through xfade at the show's own transition times.
QStringList ffmpegArguments(const video::ShowTimeline &t, const QSize &size, int fps, int crf, const QString &preset,
                            const QString &out)
{
    QStringList args{"-v", "error", "-y"};
    const int n = int(t.slides.size());
    for (int i = 0; i < n; ++i) {
        const qint64 until = i + 1 < n ? t.slides[i + 1].startMs + video::kTransitionMs : t.lengthMs;
        args << "-loop" << "1" << "-framerate" << QString::number(fps) << "-t"
             << QString::number((until - t.slides[i].startMs) / 1000.0, 'f', 3) << "-i" << t.slides[i].path;
    }
    QStringList graph;
    for (int i = 0; i < n; ++i)
        graph << QStringLiteral("[%1:v]scale=%2:%3:force_original_aspect_ratio=decrease,"
                                "pad=%2:%3:(ow-iw)/2:(oh-ih)/2:black,setsar=1,fps=%4,format=yuv420p[s%1]")
                     .arg(i)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(fps);
    QString last = "s0";
    for (int i = 1; i < n; ++i) {
        const QString next = QStringLiteral("x%1").arg(i);
        graph << QStringLiteral("[%1][s%2]xfade=transition=fade:duration=3:offset=%3[%4]")
                     .arg(last)
                     .arg(i)
                     .arg(t.slides[i].startMs / 1000.0, 0, 'f', 3)
                     .arg(next);
        last = next;
    }
    args << "-filter_complex" << graph.join(";") << "-map" << "[" + last + "]" << "-c:v" << "libx264"
         << "-preset" << preset << "-crf" << QString::number(crf) << "-pix_fmt" << "yuv420p" << "-r"
         << QString::number(fps) << "-movflags" << "+faststart" << out;
    return args;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) {
        std::printf("show_video_bench: ffmpeg is missing; skipped\n");
        return 0;
    }
    const QStringList photos = bench::photos(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-12mp");
    if (photos.size() < bench::kDistinctPhotos)
        return 1;
    const int rounds = qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS")
                           : 2;
    const Case cases[] = {
        {"1920x1080 30 fps, 6 photos", QSize(1920, 1080), 30, 6, 3, rounds},
        {"3840x2160 30 fps, 3 photos", QSize(3840, 2160), 30, 3, 2, 1},
    };
    std::printf("show_video_bench: %d cores; ours writes with the CPU kernels; libx264 preset fast, CRF %d\n",
                QThread::idealThreadCount(), video::h264Crf(70));
    std::printf("%-30s %6s %10s %10s %8s %8s %6s\n", "case", "round", "ours s", "ffmpeg s", "ratio", "frames",
                "load");
    struct Summary {
        const char *name;
        bench::Comparison c;
    };
    std::vector<Summary> summaries;
    for (const Case &c : cases) {
        QList<slideshow::ShowFile> pictures;
        for (int i = 0; i < c.photos; ++i) {
            slideshow::ShowFile f;
            f.path = photos[i % bench::kDistinctPhotos];
            f.time = video::timeTextOf(c.seconds);
            f.effect = "FadeTransition";
            pictures << f;
        }
        video::ExportShow show;
        show.name = "bench";
        show.timeline = video::showTimeline(pictures);
        video::ExportSettings settings;
        settings.size = c.size;
        settings.fps = c.fps;
        settings.quality = 70;
        settings.h264Preset = "fast";
        Summary s{c.name, {}};
        for (int round = 1; round <= c.rounds; ++round) {
            QTemporaryDir work(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/show-video-XXXXXX");
            const double load = bench::loadAverage();
            QElapsedTimer t;
            t.start();
            const video::ExportResult r = video::exportShow(show, work.filePath("ours.mp4"), settings);
            const double ours = t.elapsed() / 1000.0;
            if (!r.ok()) {
                std::printf("ours failed: %s\n", qPrintable(r.error));
                return 1;
            }
            QProcess ff;
            t.restart();
            ff.start("ffmpeg", ffmpegArguments(show.timeline, c.size, c.fps, video::h264Crf(70), "fast",
                                               work.filePath("ffmpeg.mp4")));
            if (!ff.waitForFinished(-1) || ff.exitCode() != 0) {
                std::printf("ffmpeg failed: %s\n", ff.readAllStandardError().constData());
                return 1;
            }
            const double theirs = t.elapsed() / 1000.0;
            s.c.add(ours, theirs);
            std::printf("%-30s %6d %10.2f %10.2f %8.2f %8lld %6.1f\n", c.name, round, ours, theirs, ours / theirs,
                        qlonglong(r.frames), load);
            std::fflush(stdout);
        }
        summaries.push_back(s);
    }
    std::printf("\nwall-time ratio ours / ffmpeg xfade (below 1: ours is faster)\n");
    for (const Summary &s : summaries) {
        const bench::Spread r = s.c.ratio();
        std::printf("%-30s median %.2f, worst %.2f\n", s.name, r.median, r.worst);
    }
    return 0;
}
