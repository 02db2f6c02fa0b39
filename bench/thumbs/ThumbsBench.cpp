// Thumbnail listing of a folder of 200 JPEG photographs of 12 megapixels
// (3-5 MB each, as a camera writes them), measured against libjpeg-turbo's
// djpeg decoding the same files one after the other on one thread: in full,
// and at 1/8 scale (the least a thumbnail of a JPEG can cost: the decoder
// skips most of the work). The listing runs once with one worker thread and
// once with all of them, so the work per file and the use of the cores show
// separately. Each round lists the folder with an empty cache and runs djpeg
// right after, so both meet the same load; the ratios of the rounds are
// reported as median and worst. ORVANE_BENCH_ROUNDS (default 3) sets the
// rounds.
//
// Prints: time to the first thumbnail, time to all thumbnails (cold cache)
// on one and on all threads, time of a second listing (warm cache), peak
// memory of the listing, each as a ratio to the reference where it applies;
// and the cores the listings kept busy (processor time over wall time): near
// the number of threads when nothing in the program waits, lower when the
// machine's load takes the cores (then the processor-time ratios, which load
// disturbs less, tell the work done).
//
// The photographs are made once into the build folder from Debian's
// plasma-workspace-wallpapers (11 distinct photographs, hard-linked under 200
// names to keep the disk use small); without that package, generated
// pictures stand in and the output says so.
#include "engines/thumbs/ThumbnailLoader.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvane;
using bench::median;

namespace {

constexpr int kFiles = bench::kPhotoFiles;
constexpr QSize kPhotoSize = bench::kPhotoSize;

long statusKb(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Resets the kernel's peak resident size, so the peak of one phase can be read.
void resetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Listing {
    double firstMs = 0;
    double allMs = 0;
    double cpuMs = 0;
    int ok = 0;
    int fromCache = 0;
    long peakKb = 0;      // above the resident size at the start
    long processPeakKb = 0;
};

Listing listFolder(const QStringList &paths, int threads)
{
    Listing result;
    thumbs::ThumbnailLoader loader;
    loader.setMaxThreads(threads);
    QElapsedTimer clock;
    QObject::connect(&loader, &thumbs::ThumbnailLoader::thumbnailReady, [&](const thumbs::ThumbResult &r) {
        if (r.index == 0)
            result.firstMs = clock.nsecsElapsed() / 1e6;
        result.ok += r.ok() ? 1 : 0;
        result.fromCache += r.source == thumbs::Source::Cache ? 1 : 0;
    });
    resetPeakMemory();
    const long before = statusKb("VmRSS:");
    const double cpuBefore = bench::processCpuMs();
    clock.start();
    loader.load(paths);
    loader.waitForFinished(600000);
    result.allMs = clock.nsecsElapsed() / 1e6;
    result.cpuMs = bench::processCpuMs() - cpuBefore;
    result.processPeakKb = statusKb("VmHWM:");
    result.peakKb = result.processPeakKb - before;
    return result;
}

// djpeg decoding every file (in full, or at `scale` such as "1/8"), one after
// the other; the decoded pixels go to /dev/null. Returns the wall time in ms,
// or -1 when djpeg failed.
double referenceDjpeg(const QString &djpeg, const QStringList &paths, const QString &scale, double *cpu)
{
    const double cpuBefore = bench::childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    for (const QString &p : paths) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QStringList args;
        if (!scale.isEmpty())
            args << QStringLiteral("-scale") << scale;
        args << QStringLiteral("-outfile") << QStringLiteral("/dev/null") << p;
        process.start(djpeg, args);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::fprintf(stderr, "djpeg failed on %s\n", qPrintable(p));
            return -1;
        }
    }
    *cpu = bench::childrenCpuMs() - cpuBefore;
    return clock.nsecsElapsed() / 1e6;
}

const char *verdict(bool ok)
{
    return ok ? "ok" : "MISSED";
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList paths = bench::realPhotos(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-real-12mp");
    const bool real = !paths.isEmpty();
    if (!real) {
        std::printf("plasma-workspace-wallpapers is missing (see scripts/install-deps.sh): generated pictures instead "
                    "of photographs\n");
        paths = bench::photos(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-12mp");
    }
    if (paths.isEmpty())
        return 1;
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty()) {
        std::fprintf(stderr, "djpeg not found (package libjpeg-turbo-progs, see scripts/install-deps.sh)\n");
        return 1;
    }
    // Touch every file once so both sides read from the page cache.
    qint64 bytes = 0;
    for (const QString &p : paths) {
        QFile f(p);
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll().size();
    }

    const int kRounds = qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") : 3;
    const int threads = QThread::idealThreadCount();
    // ours / reference per round: one thread and all threads against djpeg
    // at 1/8 and in full, processor time against djpeg 1/8's.
    std::vector<double> oneSmall, allSmall, oneFull, allFull, oneCpu, allCpu, firstMs, smallMs, fullMs, warmRatio;
    std::vector<double> oneBusy, allBusy;
    Listing one, all, warm;
    bool allMade = true;
    for (int round = 0; round < kRounds; ++round) {
        // A private, empty thumbnail cache per listing: never the user's own.
        QTemporaryDir cacheOne(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-cache-XXXXXX");
        qputenv("XDG_CACHE_HOME", cacheOne.path().toUtf8());
        one = listFolder(paths, 1);
        double smallCpu = 0, fullCpu = 0;
        const double small = referenceDjpeg(djpeg, paths, QStringLiteral("1/8"), &smallCpu);
        QTemporaryDir cacheAll(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-cache-XXXXXX");
        qputenv("XDG_CACHE_HOME", cacheAll.path().toUtf8());
        all = listFolder(paths, threads);
        warm = listFolder(paths, threads);
        const double full = referenceDjpeg(djpeg, paths, QString(), &fullCpu);
        if (small <= 0 || full <= 0)
            return 1;
        allMade = allMade && one.ok == kFiles && all.ok == kFiles && warm.fromCache == kFiles;
        firstMs.push_back(all.firstMs);
        smallMs.push_back(small);
        fullMs.push_back(full);
        oneSmall.push_back(one.allMs / small);
        allSmall.push_back(all.allMs / small);
        oneFull.push_back(one.allMs / full);
        allFull.push_back(all.allMs / full);
        oneCpu.push_back(one.cpuMs / smallCpu);
        allCpu.push_back(all.cpuMs / smallCpu);
        warmRatio.push_back(warm.allMs / full);
        oneBusy.push_back(one.cpuMs / one.allMs);
        allBusy.push_back(all.cpuMs / all.allMs);
        std::printf("  round %d: 1 thread %6.0f ms, %d threads %6.0f ms; djpeg 1/8 %6.0f ms, full %6.0f ms; load %.1f\n",
                    round + 1, one.allMs, threads, all.allMs, small, full, bench::loadAverage());
        std::fflush(stdout);
    }

    std::printf("\nthumbnail listing of %d JPEG %s, %dx%d, %.1f MB each on average, load average %.1f, %d rounds\n", kFiles,
                real ? "photographs" : "generated pictures", kPhotoSize.width(), kPhotoSize.height(),
                double(bytes) / kFiles / 1e6, bench::loadAverage(), kRounds);
    std::printf("  references, one file after the other on one thread: djpeg -scale 1/8 median %.0f ms (worst %.0f), "
                "djpeg full median %.0f ms (worst %.0f)\n",
                median(smallMs), bench::largest(smallMs), median(fullMs), bench::largest(fullMs));
    std::printf("  first thumbnail                          wall median %7.1f ms, worst %7.1f ms   target <= 300 ms: %s\n",
                median(firstMs), bench::largest(firstMs), verdict(bench::largest(firstMs) <= 300));
    std::printf("  1 thread,   empty cache / djpeg 1/8      wall ratio median %.3f, worst %.3f     target <= 0.8: %s\n",
                median(oneSmall), bench::largest(oneSmall), verdict(bench::largest(oneSmall) <= 0.8));
    std::printf("  %d threads,  empty cache / djpeg 1/8      wall ratio median %.3f, worst %.3f     target <= 0.6: %s\n",
                threads, median(allSmall), bench::largest(allSmall), verdict(bench::largest(allSmall) <= 0.6));
    std::printf("  1 thread,   empty cache / djpeg full     wall ratio median %.3f, worst %.3f\n", median(oneFull),
                bench::largest(oneFull));
    std::printf("  %d threads,  empty cache / djpeg full     wall ratio median %.3f, worst %.3f\n", threads,
                median(allFull), bench::largest(allFull));
    std::printf("  processor time / djpeg 1/8's             1 thread median %.3f (worst %.3f), %d threads median %.3f "
                "(worst %.3f)\n",
                median(oneCpu), bench::largest(oneCpu), threads, median(allCpu), bench::largest(allCpu));
    std::printf("  cores kept busy (processor / wall time)  1 thread median %.2f (lowest %.2f), %d threads median %.2f "
                "(lowest %.2f)\n",
                median(oneBusy), *std::min_element(oneBusy.begin(), oneBusy.end()), threads, median(allBusy),
                *std::min_element(allBusy.begin(), allBusy.end()));
    std::printf("  second listing (cache) / djpeg full      wall ratio median %.4f, worst %.4f   target <= 0.05: %s\n",
                median(warmRatio), bench::largest(warmRatio), verdict(bench::largest(warmRatio) <= 0.05));
    std::printf("  peak memory of the last listing      +%7ld MB (process peak %ld MB)  target < 100 MB: %s\n",
                all.peakKb / 1024, all.processPeakKb / 1024, verdict(all.processPeakKb < 100 * 1024));
    std::printf("  thumbnails made %d/%d (1 thread), %d/%d (%d threads), second listing from cache %d/%d (last round)\n",
                one.ok, kFiles, all.ok, kFiles, threads, warm.fromCache, kFiles);
    return allMade ? 0 : 1;
}
