// The batch engine against ImageMagick on the same files in the same run.
//
// 1. HTML album of 200 JPEG photos of 12 megapixels (100 x 80 thumbnails,
//    aspect kept) through the same engine as the Batch tab, against
//    `mogrify -path OUT -thumbnail 100x75` making the same thumbnails.
// 2. The batch Edit path (decode, brightness, encode, metadata carried) over
//    the first 20 photos, against `mogrify -path OUT -brightness-contrast 20x0`
//    on the same files.
//
// Each round runs ours and ImageMagick's back to back, so both meet the same
// load; ratios (ours / ImageMagick) are reported as median and worst over the
// rounds. ORVANE_BENCH_ROUNDS (default 3) sets the rounds.
//
// The photos are generated once into the build folder (10 distinct pictures,
// hard-linked under 200 names), shared with the thumbnail benchmark.
#include "engines/batch/BatchFiles.h"
#include "engines/batch/HtmlAlbum.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace orvane;
using orvane::bench::Comparison;

namespace {

double runMogrify(const QStringList &args, const QStringList &files)
{
    QElapsedTimer clock;
    clock.start();
    QProcess p;
    p.start("mogrify", args + files);
    if (!p.waitForFinished(1800000) || p.exitCode() != 0) {
        std::fprintf(stderr, "mogrify failed: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (QStandardPaths::findExecutable("mogrify").isEmpty()) {
        std::printf("batch_bench: ImageMagick's mogrify is missing; skipped\n");
        return 0;
    }
    const QString data = QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-12mp";
    const QStringList paths = bench::photos(data);
    if (paths.isEmpty())
        return 1;
    const int rounds = qMax(1, qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") : 3);
    const QStringList editFiles = paths.mid(0, 20);

    Comparison album, edit;
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir work(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/batch-XXXXXX");
        const double load = bench::loadAverage();

        // 1. The album against mogrify -thumbnail.
        batch::AlbumOptions o;
        o.pictures = paths;
        o.pagePath = work.filePath("album/index.htm");
        o.title = "Bench";
        QElapsedTimer clock;
        clock.start();
        const batch::AlbumResult r = batch::buildAlbum(o);
        const double ours = clock.nsecsElapsed() / 1e6;
        if (!r.ok() || r.added != paths.size()) {
            std::fprintf(stderr, "album failed: %s\n", qPrintable(r.error));
            return 1;
        }
        QDir().mkpath(work.filePath("magick"));
        const double ref = runMogrify({"-path", work.filePath("magick"), "-thumbnail", "100x75"}, paths);
        if (ref <= 0)
            return 1;
        album.add(ours, ref);

        // 2. The Edit path against mogrify -brightness-contrast.
        batch::Adjustments brighter;
        brighter.brightness = true;
        brighter.brightnessValue = 0.2;
        const auto jobs = batch::planFiles(batch::FileMode::Edit, editFiles, work.filePath("edit"));
        clock.restart();
        const batch::FileRunResult e = batch::runBatchFiles(batch::FileMode::Edit, jobs, brighter);
        const double editMs = clock.nsecsElapsed() / 1e6;
        if (!e.ok()) {
            std::fprintf(stderr, "edit failed: %s\n", qPrintable(e.error));
            return 1;
        }
        QDir().mkpath(work.filePath("magick-edit"));
        const double editRefMs =
            runMogrify({"-path", work.filePath("magick-edit"), "-brightness-contrast", "20x0"}, editFiles);
        if (editRefMs <= 0)
            return 1;
        edit.add(editMs, editRefMs);
        std::printf("round %d (load %.1f): album %d photos %.0f ms, mogrify -thumbnail %.0f ms, ratio %.2f; "
                    "edit %d photos %.0f ms, mogrify -brightness-contrast %.0f ms, ratio %.2f\n",
                    round, load, int(paths.size()), ours, ref, ours / ref, int(editFiles.size()), editMs, editRefMs,
                    editMs / editRefMs);
        std::fflush(stdout);
    }
    const bench::Spread a = album.ratio(), ao = album.oursSpread(), ar = album.referenceSpread();
    const bench::Spread e = edit.ratio(), eo = edit.oursSpread(), er = edit.referenceSpread();
    std::printf("album (200 x 12 MP, thumbnails 100x80): ours median %.0f ms worst %.0f ms; mogrify median %.0f ms "
                "worst %.0f ms; ratio median %.2f worst %.2f (target <= 0.5)\n",
                ao.median, ao.worst, ar.median, ar.worst, a.median, a.worst);
    std::printf("edit (20 x 12 MP, brightness, JPEG): ours median %.0f ms worst %.0f ms; mogrify median %.0f ms "
                "worst %.0f ms; ratio median %.2f worst %.2f\n",
                eo.median, eo.worst, er.median, er.worst, e.median, e.worst);
    return 0;
}
