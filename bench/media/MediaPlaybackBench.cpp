// Playback cost and picture timing of the media player against ffmpeg's own
// programs, run side by side in the same process.
//
//   media_bench [--display WxH] [--seconds N] [--starts N] [--start-seconds N]
//
// References:
// - CPU: `ffmpeg -re -i FILE -f null -` (decodes video and sound in real
//   time, shows nothing).
// - Picture timing: `ffplay` with SDL's dummy video and audio drivers, whose
//   status line prints its audio/video difference ("A-V") about every 30 ms
//   and the pictures it dropped ("fd").
// Player: the same file at normal speed, every picture converted to RGB32
// for display (at the source size unless --display is given); its drift is
// |picture time - audio clock| when each picture is shown.
//
// Both are measured over the whole file, and over the first seconds after
// several opens (at the start and at points through the file), where the
// pictures have to catch up with the sound that starts with them. Each line
// gives the median and the worst.
#include "engines/media/MediaPlayer.h"
#include "support/BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <sys/resource.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace orvane::media;
using orvane::bench::largest;
using orvane::bench::median;

namespace {

double cpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

QString benchFile()
{
    const QString dir = qEnvironmentVariable("ORVANE_BENCH_DATA", QStringLiteral(ORVANE_BENCH_DATA_DIR));
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/media-1080p-30s.mp4");
    if (QFileInfo(file).size() > 1000000)
        return file;
    std::printf("making %s (once) ...\n", qPrintable(file));
    std::fflush(stdout);
    const QString partial = file + QStringLiteral(".part.mp4");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/ffmpeg"),
            {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=30",
             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=30",
             "-c:v", "libx264", "-preset", "veryfast", "-b:v", "12M", "-maxrate", "12M", "-bufsize", "24M",
             "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k", partial});
    if (!p.waitForFinished(-1) || p.exitCode() != 0 || !QFile::rename(partial, file)) {
        QFile::remove(partial);
        return QString();
    }
    return file;
}

// One playback: its cost and the timing of its pictures.
struct Run {
    double cpu = 0;
    double wall = 0;
    std::vector<double> drift; // seconds; every sample the program reports
    double medianDrift = 0;
    double worstDrift = 0;
    double worstAt = 0;
    qint64 shown = 0;
    qint64 dropped = 0;
};

Run runFfmpeg(const QString &file)
{
    QElapsedTimer wall;
    wall.start();
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/ffmpeg"), {"-v", "error", "-re", "-i", file, "-f", "null", "-"});
    p.waitForFinished(-1);
    Run run;
    run.cpu = cpuSeconds(RUSAGE_CHILDREN) - before;
    run.wall = wall.elapsed() / 1000.0;
    return run;
}

Run runFfplay(const QString &file, double from, double seconds)
{
    QElapsedTimer wall;
    wall.start();
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("SDL_VIDEODRIVER", "dummy");
    p.setProcessEnvironment(env);
    QStringList args{"-hide_banner", "-loglevel", "error", "-stats", "-autoexit", "-t", QString::number(seconds)};
    if (from > 0)
        args << "-ss" << QString::number(from);
    p.start(QStringLiteral("/usr/bin/ffplay"), args << file);
    p.waitForFinished(int(seconds * 1000) + 60000);
    Run run;
    run.cpu = cpuSeconds(RUSAGE_CHILDREN) - before;
    run.wall = wall.elapsed() / 1000.0;
    static const QRegularExpression status(QStringLiteral("(\\S+) A-V:\\s*(-?[0-9.]+)\\s+fd=\\s*(\\d+)"));
    const QString out = QString::fromLocal8Bit(p.readAllStandardError());
    for (auto it = status.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double d = std::abs(m.captured(2).toDouble());
        run.drift.push_back(d);
        if (d > run.worstDrift) {
            run.worstDrift = d;
            run.worstAt = m.captured(1).toDouble();
        }
        run.dropped = m.captured(3).toLongLong();
    }
    run.medianDrift = median(run.drift);
    return run;
}

Run runPlayer(const QString &file, const QSize &display, double from, double seconds)
{
    MediaPlayer player;
    player.setDisplaySize(display);
    qint64 pictures = 0;
    // Take each picture as the video view would.
    QObject::connect(&player, &MediaPlayer::frameChanged, [&] { pictures += !player.currentFrame().isNull(); });
    QEventLoop loop;
    QObject::connect(&player, &MediaPlayer::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double before = cpuSeconds(RUSAGE_SELF);
    const MediaResult r = player.open(file);
    if (!r) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(r.message));
        return {};
    }
    if (from > 0)
        player.setPosition(from);
    loop.exec();
    const PlaybackStatistics stats = player.statistics();
    player.close();
    Run run;
    run.cpu = cpuSeconds(RUSAGE_SELF) - before;
    run.wall = wall.elapsed() / 1000.0;
    run.medianDrift = stats.medianDrift;
    run.worstDrift = stats.maxDrift;
    run.worstAt = stats.maxDriftAt;
    run.shown = stats.framesShown;
    run.dropped = stats.framesDropped;
    if (seconds > 10)
        std::printf("  pictures taken by the view side: %lld; sound to %s\n", static_cast<long long>(pictures),
                    qPrintable(stats.audioOutput));
    return run;
}

void printDrift(const char *who, const Run &run)
{
    std::printf("  %-7s drift median %5.1f ms, worst %5.1f ms at %5.2f s, %lld pictures dropped\n", who,
                run.medianDrift * 1000, run.worstDrift * 1000, run.worstAt, static_cast<long long>(run.dropped));
}

// Worst drift of each open: its median and worst over the opens.
void printStarts(const char *who, const std::vector<Run> &runs)
{
    std::vector<double> worsts, dropped;
    QStringList each;
    for (const Run &r : runs) {
        worsts.push_back(r.worstDrift);
        dropped.push_back(double(r.dropped));
        each << QString::number(r.worstDrift * 1000, 'f', 0);
    }
    std::printf("  %-7s worst drift per open: median %5.1f ms, worst %5.1f ms; dropped per open: median %.0f, worst %.0f\n",
                who, median(worsts) * 1000, largest(worsts) * 1000, median(dropped), largest(dropped));
    std::printf("          (each open, ms: %s)\n", qPrintable(each.join(", ")));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QSize display; // source size
    double seconds = 40;
    int starts = 5;
    double startSeconds = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--display")) {
            const QStringList wh = args[i + 1].split('x');
            if (wh.size() == 2)
                display = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (args[i] == QLatin1String("--seconds")) {
            seconds = args[i + 1].toDouble();
        } else if (args[i] == QLatin1String("--starts")) {
            starts = std::max(0, args[i + 1].toInt());
        } else if (args[i] == QLatin1String("--start-seconds")) {
            startSeconds = args[i + 1].toDouble();
        }
    }
    const QString file = benchFile();
    if (file.isEmpty()) {
        std::fprintf(stderr, "could not make the benchmark file\n");
        return 1;
    }
    std::printf("media playback, %s, pictures converted at %s\n", qPrintable(file),
                display.isValid() ? qPrintable(QStringLiteral("%1x%2").arg(display.width()).arg(display.height())) : "source size");

    if (seconds > 0) {
        std::printf("whole file (%.0f s at most):\n", seconds);
        const Run ref = runFfmpeg(file);
        const Run ffplay = runFfplay(file, 0, seconds);
        const Run player = runPlayer(file, display, 0, seconds);
        std::printf("  CPU: player %.2f s in %.1f s, ffmpeg -re -f null %.2f s, ffplay %.2f s\n", player.cpu, player.wall, ref.cpu,
                    ffplay.cpu);
        std::printf("  CPU ratio player/ffmpeg: %.2f (target <= 1.5), player/ffplay: %.2f\n", ref.cpu > 0 ? player.cpu / ref.cpu : 0,
                    ffplay.cpu > 0 ? player.cpu / ffplay.cpu : 0);
        std::printf("  audio/video drift (target < 40 ms, start included); %lld pictures shown by the player:\n",
                    static_cast<long long>(player.shown));
        printDrift("player", player);
        printDrift("ffplay", ffplay);
    }

    if (starts > 0) {
        std::vector<Run> ours, theirs;
        QStringList points;
        for (int i = 0; i < starts; ++i) {
            // The start of the file, then points spread through it.
            const double from = i == 0 ? 0.0 : std::floor(25.0 * i / starts);
            points << QString::number(from);
            theirs.push_back(runFfplay(file, from, startSeconds));
            ours.push_back(runPlayer(file, display, from, startSeconds));
        }
        std::printf("first %.0f s after opening at %s s (target < 40 ms):\n", startSeconds, qPrintable(points.join(", ")));
        printStarts("player", ours);
        printStarts("ffplay", theirs);
    }
    return 0;
}
