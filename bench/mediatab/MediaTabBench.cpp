// The MultiMedia tab playing a 30-second 1080p H.264 clip (12 Mbit/s, with
// sound) in the real main window: the tab's CPU time (player threads, the
// video view painting each picture, the clock moving the position slider)
// against `ffmpeg -re -i FILE -f null -` decoding the same clip in real time,
// run in turns in the same process; and the picture/sound drift, over the
// whole clip and over its last two seconds.
//
//   mediatab_bench [ROUNDS]       (3 by default; the clip is made once)
#include "app/Startup.h"
#include "core/Services.h"
#include "support/BenchIsolation.h"
#include "support/BenchServices.h"
#include "core/TOrvane1.h"
#include "organizer/MediaArea.h"
#include "support/BenchReport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using orvane::bench::largest;
using orvane::bench::median;

namespace {

// Each round runs ffmpegCpu and then playOnTab on the same clip, so both costs come from
// back-to-back plays in one process; main gathers each round's ratio and drifts and prints their
// median and worst once all rounds end. CPU time comes from getrusage: the children's totals for
// ffmpeg, which grow only once a waited-for child ends, and the process's own totals for the tab,
// which take in every thread of the window. playOnTab keeps its own samples of the last two
// seconds beside the player's statistics, and drops both connections before returning. clip makes
// the file only when it is missing.
double cpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    // User plus system time in seconds; the microsecond fields are added before dividing, so a sum
    // above one million carries correctly into whole seconds.
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The clip of the media player's own benchmark (same folder, same name), made once.
QString clip()
{
    const QString dir = qEnvironmentVariable("ORVANE_BENCH_DATA", QStringLiteral(ORVANE_BENCH_DATA_DIR));
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/media-1080p-30s.mp4");
    // A file above 1 MB counts as already made; anything smaller, or absent, is encoded again.
    if (QFileInfo(file).size() > 1000000)
        return file;
    std::printf("making %s (once) ...\n", qPrintable(file));
    std::fflush(stdout);
    // Encoding writes to a separate name that is renamed only on success, so a stopped or failed
    // run never leaves a half-made file under the final name.
    const QString partial = file + QStringLiteral(".part.mp4");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/ffmpeg"),
            {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=30",
             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=30",
             "-c:v", "libx264", "-preset", "veryfast", "-b:v", "12M", "-maxrate", "12M", "-bufsize", "24M",
             "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k", partial});
    // On any failure the partial file is removed and an empty path returned, which main treats as
    // fatal.
    if (!p.waitForFinished(-1) || p.exitCode() != 0 || !QFile::rename(partial, file)) {
        QFile::remove(partial);
        return QString();
    }
    return file;
}

double ffmpegCpu(const QString &file)
{
    // Read before the start, so the difference holds only this ffmpeg's time, counted once
    // waitForFinished has reaped it.
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -re reads at the clip's own rate, so the reference decodes in real time, as the tab plays.
    p.start(QStringLiteral("/usr/bin/ffmpeg"), {"-v", "error", "-re", "-i", file, "-f", "null", "-"});
    p.waitForFinished(-1);
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

struct TabRun {
    double cpu = 0, wall = 0;
    // Drifts are in seconds; endDrift and endWorst cover only the last two seconds, the others
    // come from the player's statistics.
    double medianDrift = 0, worstDrift = 0, worstAt = 0, endDrift = 0, endWorst = 0;
    long long shown = 0, dropped = 0;
};

TabRun playOnTab(MediaArea &tab, const QString &file)
{
    auto &player = *tab.MediaPlayer2;
    TabRun run;
    QElapsedTimer wall;
    wall.start();
    // RUSAGE_SELF counts every thread of this process, so decoding, painting and the slider's
    // clock all fall in the tab's figure, with anything else the process does meanwhile.
    const double before = cpuSeconds(RUSAGE_SELF);
    // The last two seconds: each picture as the view gets it, against the
    // sound's clock at that moment.
    std::vector<double> end;
    const auto connection = QObject::connect(&player, &orvane::media::MediaPlayer::frameChanged, [&] {
        const double at = player.position();
        const double picture = player.framePosition();
        // Only pictures with a known position that come within two seconds of the end are kept;
        // for the 30 s clip, clock positions above 28 s.
        if (at > player.duration() - 2 && !std::isnan(picture))
            end.push_back(std::abs(picture - at));
    });
    QEventLoop loop;
    const auto finished = QObject::connect(&player, &orvane::media::MediaPlayer::finished, &loop, &QEventLoop::quit);
    // A 60 s cap ends the loop if finished never arrives, so a stalled play still returns its
    // figures.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    tab.PlayMediaFile(file);
    loop.exec();
    // The lambda captures this call's locals by reference; left connected, a later frame would
    // write into a vector that no longer exists.
    QObject::disconnect(connection);
    QObject::disconnect(finished);
    run.cpu = cpuSeconds(RUSAGE_SELF) - before;
    run.wall = wall.elapsed() / 1000.0;
    const auto stats = player.statistics();
    run.medianDrift = stats.medianDrift;
    run.worstDrift = stats.maxDrift;
    run.shown = stats.framesShown;
    run.dropped = stats.framesDropped;
    run.worstAt = stats.maxDriftAt;
    run.endDrift = median(end);
    run.endWorst = largest(end);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    // Set only when absent, so the caller can choose a real display or sound driver.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // A home inside the temporary folder keeps the window's settings and files apart from the
    // user's.
    qputenv("HOME", root.filePath("home").toUtf8());
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, so an unreadable or non-positive count becomes 1
    // round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const QString file = clip();
    if (file.isEmpty()) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }
    if (!QDir::setCurrent(root.path()))
        return 1;
    orvane::bench::isolateFromOtherCopies();
    orvane::installServices(orvane::bench::benchServices());
    orvane::Windows windows = orvane::CreateWindows({"orvane"});
    Orvane1->QKSTRTNO_FLG = true;
    Orvane1->show();
    QApplication::processEvents();
    Orvane1->setActiveTab(orvane::MainTab::MultiMedia);
    MediaArea &tab = *Orvane1->Media;

    std::printf("MultiMedia tab playing %s in a %dx%d window, %d rounds\n", qPrintable(file), Orvane1->width(),
                Orvane1->height(), rounds);
    std::vector<double> ratios, medianDrifts, worstDrifts, endDrifts;
    for (int r = 0; r < rounds; ++r) {
        const double ref = ffmpegCpu(file);
        const TabRun run = playOnTab(tab, file);
        // A reference of zero gives a ratio of 0 instead of a division by zero.
        const double ratio = ref > 0 ? run.cpu / ref : 0;
        ratios.push_back(ratio);
        medianDrifts.push_back(run.medianDrift);
        worstDrifts.push_back(run.worstDrift);
        // Per round only the last-two-seconds worst is kept, so the closing line's median and
        // worst are both taken over these worsts.
        endDrifts.push_back(run.endWorst);
        std::printf("  round %d: tab %.2f s CPU in %.1f s, ffmpeg -re %.2f s: ratio %.2f; drift median %.1f ms, "
                    "worst %.1f ms at %.1f s, last 2 s median %.1f ms, worst %.1f ms; %lld pictures shown, %lld dropped\n",
                    r + 1, run.cpu, run.wall, ref, ratio, run.medianDrift * 1000, run.worstDrift * 1000, run.worstAt,
                    run.endDrift * 1000, run.endWorst * 1000, run.shown, run.dropped);
        std::fflush(stdout);
    }
    std::printf("CPU ratio tab/ffmpeg -re: median %.2f, worst %.2f (target <= 1.5)\n", median(ratios), largest(ratios));
    // The median is of the rounds' medians, but the worst is over every round's worst.
    std::printf("drift over the clip: median of medians %.1f ms, worst %.1f ms (target < 40 ms)\n",
                median(medianDrifts) * 1000, largest(worstDrifts) * 1000);
    std::printf("worst drift over the last 2 s per round: median %.1f ms, worst %.1f ms (target < 40 ms)\n", median(endDrifts) * 1000,
                largest(endDrifts) * 1000);
    Orvane1->close();
    return 0;
}
