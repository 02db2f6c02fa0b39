// Thumbnail listing of a folder of 200 JPEG photos of 12 megapixels,
// measured against libjpeg-turbo's djpeg decoding the same files in full, one
// file after the other on one thread (the way a simple viewer lists a folder).
// Each round lists the folder with an empty cache and runs djpeg over it right
// after, so both meet the same load; the ratios of the rounds are reported as
// median and worst. ORVANE_BENCH_ROUNDS (default 3) sets the rounds.
//
// Prints: time to the first thumbnail, time to all thumbnails (cold cache),
// time of a second listing (warm cache), peak memory of the listing, each as
// a ratio to the reference where it applies.
//
// The photos are generated once into the build folder (10 distinct pictures,
// hard-linked under 200 names to keep the disk use small).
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

Listing listFolder(const QStringList &paths)
{
    Listing result;
    thumbs::ThumbnailLoader loader;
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

// djpeg decoding every file in full, one after the other; the decoded pixels
// go to /dev/null. Returns the wall time in ms, or -1 when djpeg failed.
double referenceDjpeg(const QString &djpeg, const QStringList &paths, double *cpu)
{
    const double cpuBefore = bench::childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    for (const QString &p : paths) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(djpeg, {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), p});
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
    const QString data = QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-12mp";
    const QStringList paths = bench::photos(data);
    if (paths.isEmpty())
        return 1;
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty()) {
        std::fprintf(stderr, "djpeg not found (package libjpeg-turbo-progs, see scripts/install-deps.sh)\n");
        return 1;
    }
    // Touch every file once so both sides read from the page cache.
    for (const QString &p : paths) {
        QFile f(p);
        if (f.open(QIODevice::ReadOnly))
            f.readAll();
    }

    const int kRounds = qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") : 3;
    std::vector<double> coldRatio, cpuRatio, firstMs, coldMs, refMs, warmRatio;
    Listing cold, warm;
    bool allMade = true;
    for (int round = 0; round < kRounds; ++round) {
        // A private, empty thumbnail cache per round: never the user's own.
        QTemporaryDir cacheHome(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-cache-XXXXXX");
        qputenv("XDG_CACHE_HOME", cacheHome.path().toUtf8());
        cold = listFolder(paths);
        warm = listFolder(paths);
        double refCpu = 0;
        const double ref = referenceDjpeg(djpeg, paths, &refCpu);
        if (ref <= 0)
            return 1;
        allMade = allMade && cold.ok == kFiles && warm.fromCache == kFiles;
        firstMs.push_back(cold.firstMs);
        coldMs.push_back(cold.allMs);
        refMs.push_back(ref);
        coldRatio.push_back(cold.allMs / ref);
        cpuRatio.push_back(cold.cpuMs / refCpu);
        warmRatio.push_back(warm.allMs / ref);
        std::printf("  round %d: listing %6.0f ms (cpu %6.0f ms), djpeg %6.0f ms (cpu %6.0f ms), ratio %.3f\n", round + 1,
                    cold.allMs, cold.cpuMs, ref, refCpu, cold.allMs / ref);
        std::fflush(stdout);
    }
    const int threads = QThread::idealThreadCount();

    std::printf("\nthumbnail listing of %d JPEG photos, %dx%d, %d worker threads, load average %.1f, %d rounds\n", kFiles,
                kPhotoSize.width(), kPhotoSize.height(), threads, bench::loadAverage(), kRounds);
    std::printf("  reference: djpeg (libjpeg-turbo) full decode, one file after the other: wall median %.0f ms, "
                "worst %.0f ms\n",
                median(refMs), bench::largest(refMs));
    std::printf("  first thumbnail                        wall median %7.1f ms, worst %7.1f ms   target <= 300 ms: %s\n",
                median(firstMs), bench::largest(firstMs), verdict(bench::largest(firstMs) <= 300));
    std::printf("  all thumbnails, empty cache / djpeg    wall ratio median %.3f, worst %.3f     target <= 0.3: %s\n",
                median(coldRatio), bench::largest(coldRatio), verdict(bench::largest(coldRatio) <= 0.3));
    std::printf("                                         cpu  ratio median %.3f, worst %.3f\n", median(cpuRatio),
                bench::largest(cpuRatio));
    std::printf("  second listing (cache) / djpeg         wall ratio median %.4f, worst %.4f   target <= 0.05: %s\n",
                median(warmRatio), bench::largest(warmRatio), verdict(bench::largest(warmRatio) <= 0.05));
    std::printf("  peak memory of the last listing      +%7ld MB (process peak %ld MB)  target < 100 MB: %s\n",
                cold.peakKb / 1024, cold.processPeakKb / 1024, verdict(cold.processPeakKb < 100 * 1024));
    std::printf("  thumbnails made %d/%d, second listing from cache %d/%d (last round)\n", cold.ok, kFiles, warm.fromCache,
                kFiles);
    return allMade ? 0 : 1;
}
