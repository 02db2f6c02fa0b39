// The modern web album against ImageMagick on the same real photographs in
// the same run.
//
// Ours: the whole album of 200 JPEG photographs of 12 megapixels (thumbnails
// 440 px high, screen-size copies in 1920 x 1920, captions and camera details
// read, the page written), pictures linked where they are.
// Reference: `mogrify` making the same screen-size copies and thumbnails from
// the same files (-resize 1920x1920> and -thumbnail 1320x440>, both at JPEG
// quality 75, the quality our copies are written at).
//
// Each round runs ours and mogrify back to back, so both meet the same load;
// ratios (ours / mogrify) are reported as median and worst over the rounds.
// ORVANE_BENCH_ROUNDS (default 3) sets the rounds.
//
// The photographs are Debian's plasma-workspace-wallpapers photos made into
// camera-like 12 MP JPEG files (bench/support/BenchPhotos), hard-linked under
// 200 names; without that package the generated photos stand in (said so).
#include "engines/batch/HtmlAlbum.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/stat.h>

using namespace orvane;
using orvane::bench::Comparison;

namespace {

double runMogrify(const QStringList &args, const QStringList &files)
{
    QElapsedTimer clock;
    clock.start();
    QProcess p;
    // ImageMagick's OpenMP threads wait for work by spinning; on a shared,
    // loaded machine that spinning takes the cores from the threads that
    // work, and mogrify grows many times slower than it is. Waiting
    // passively costs it nothing on an idle machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("OMP_WAIT_POLICY"))
        environment.insert("OMP_WAIT_POLICY", "PASSIVE");
    p.setProcessEnvironment(environment);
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
        std::printf("webalbum_bench: ImageMagick's mogrify is missing; skipped\n");
        return 0;
    }
    const QString data = QString::fromUtf8(ORVANE_BENCH_DATA_DIR);
    QStringList paths = bench::realPhotos(data + "/thumbs-real-12mp");
    const char *kind = "real photographs";
    if (paths.isEmpty()) {
        std::printf("webalbum_bench: no real photographs (plasma-workspace-wallpapers); generated photos instead\n");
        paths = bench::photos(data + "/thumbs-12mp");
        kind = "generated photos";
    }
    if (paths.isEmpty())
        return 1;
    QSet<quint64> distinct;
    for (const QString &p : paths) {
        struct stat s {};
        if (::stat(QFile::encodeName(p).constData(), &s) == 0)
            distinct.insert(quint64(s.st_ino)); // the photos are hard links of a few files
    }
    const int rounds = qMax(1, qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") : 3);

    Comparison album;
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir work(data + "/webalbum-XXXXXX");
        const double load = bench::loadAverage();
        batch::AlbumOptions o;
        o.style = batch::AlbumStyle::Modern;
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
        QDir().mkpath(work.filePath("magick-screen"));
        QDir().mkpath(work.filePath("magick-thumbs"));
        const double screen =
            runMogrify({"-path", work.filePath("magick-screen"), "-quality", "75", "-resize", "1920x1920>"}, paths);
        const double thumbs =
            runMogrify({"-path", work.filePath("magick-thumbs"), "-quality", "75", "-thumbnail", "1320x440>"}, paths);
        if (screen <= 0 || thumbs <= 0)
            return 1;
        album.add(ours, screen + thumbs);
        std::printf("round %d (load %.1f): web album %d photos %.0f ms; mogrify screen copies %.0f ms + thumbnails "
                    "%.0f ms = %.0f ms; ratio %.2f\n",
                    round, load, int(paths.size()), ours, screen, thumbs, screen + thumbs, ours / (screen + thumbs));
        std::fflush(stdout);
    }
    const bench::Spread a = album.ratio(), ao = album.oursSpread(), ar = album.referenceSpread();
    std::printf("web album (%d %s of 12 MP, %d distinct; thumbnails 440 px high and 1920 px screen copies): ours "
                "median %.0f ms worst %.0f ms; mogrify median %.0f ms worst %.0f ms; ratio median %.2f worst %.2f "
                "(target <= 0.5)\n",
                int(paths.size()), kind, int(distinct.size()), ao.median, ao.worst, ar.median, ar.worst, a.median,
                a.worst);
    return 0;
}
