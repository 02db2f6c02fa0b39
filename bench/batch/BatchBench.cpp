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
#include "share/batch/BatchFiles.h"
#include "share/batch/HtmlAlbum.h"
#include "edit/codec/Codec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <unistd.h>

using namespace orvane;

namespace {

constexpr int kFiles = 200;
constexpr int kDistinct = 10;
constexpr QSize kPhotoSize(4000, 3000);

// A photo-like picture: soft coloured light, shapes, and sensor-like noise,
// so the JPEG has the size and entropy of a real photo.
QImage photo(int seed)
{
    QRandomGenerator rng(quint32(seed) * 7919u + 17u);
    QImage image(kPhotoSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kPhotoSize.height());
    sky.setColorAt(0, QColor::fromHsv(rng.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(rng.bounded(360), 160, 90));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 40; ++i) {
        const QPointF c(rng.bounded(kPhotoSize.width()), rng.bounded(kPhotoSize.height()));
        const qreal r = 100 + rng.bounded(700);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor::fromHsv(rng.bounded(360), 80 + rng.bounded(150), 80 + rng.bounded(170), 200));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r, r * (0.5 + rng.bounded(1.0)));
    }
    p.end();
    // Noise: a cheap generator per row keeps this under a second per photo.
    quint32 state = quint32(seed) * 2654435761u + 1u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int n = int((state >> 24) & 31) - 16;
            const QRgb v = line[x];
            line[x] = qRgb(qBound(0, qRed(v) + n, 255), qBound(0, qGreen(v) + n, 255), qBound(0, qBlue(v) + n, 255));
        }
    }
    return image;
}

QStringList photos(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < kFiles; ++i)
        paths << QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
    bool complete = true;
    for (const QString &p : paths)
        complete = complete && QFile::exists(p);
    if (complete)
        return paths;
    std::printf("generating %d photos of %dx%d in %s ...\n", kFiles, kPhotoSize.width(), kPhotoSize.height(),
                qPrintable(folder));
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kDistinct; ++i) {
        QString error;
        if (!codec::encodeFile(photo(i), paths[i], &error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(paths[i]), qPrintable(error));
            return {};
        }
    }
    for (int i = kDistinct; i < kFiles; ++i) {
        QFile::remove(paths[i]);
        const QString source = paths[i % kDistinct];
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(paths[i]).constData()) != 0)
            QFile::copy(source, paths[i]);
    }
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
    return paths;
}

double loadAverage()
{
    QFile f("/proc/loadavg");
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').first().toDouble() : -1;
}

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

struct Stats {
    double median, worst;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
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
    const QStringList paths = photos(data);
    if (paths.isEmpty())
        return 1;
    const int rounds = qMax(1, qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") : 3);
    const QStringList editFiles = paths.mid(0, 20);

    std::vector<double> albumOurs, albumRef, albumRatio, editOurs, editRef, editRatio;
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir work(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/batch-XXXXXX");
        const double load = loadAverage();

        // 1. The album against mogrify -thumbnail.
        batch::AlbumOptions o;
        o.pictures = paths;
        o.pagePath = work.filePath("album/index.htm");
        o.title = "Bench";
        QElapsedTimer clock;
        clock.start();
        const batch::AlbumResult r = batch::buildAlbum(o);
        const double ours = clock.nsecsElapsed() / 1e6;
        if (!r.ok || r.added != paths.size()) {
            std::fprintf(stderr, "album failed: %s\n", qPrintable(r.error));
            return 1;
        }
        QDir().mkpath(work.filePath("magick"));
        const double ref = runMogrify({"-path", work.filePath("magick"), "-thumbnail", "100x75"}, paths);
        if (ref <= 0)
            return 1;
        albumOurs.push_back(ours);
        albumRef.push_back(ref);
        albumRatio.push_back(ours / ref);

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
        editOurs.push_back(editMs);
        editRef.push_back(editRefMs);
        editRatio.push_back(editMs / editRefMs);
        std::printf("round %d (load %.1f): album %d photos %.0f ms, mogrify -thumbnail %.0f ms, ratio %.2f; "
                    "edit %d photos %.0f ms, mogrify -brightness-contrast %.0f ms, ratio %.2f\n",
                    round, load, int(paths.size()), ours, ref, ours / ref, int(editFiles.size()), editMs, editRefMs,
                    editMs / editRefMs);
        std::fflush(stdout);
    }
    const Stats a = stats(albumRatio), ao = stats(albumOurs), ar = stats(albumRef);
    const Stats e = stats(editRatio), eo = stats(editOurs), er = stats(editRef);
    std::printf("album (200 x 12 MP, thumbnails 100x80): ours median %.0f ms worst %.0f ms; mogrify median %.0f ms "
                "worst %.0f ms; ratio median %.2f worst %.2f (target <= 0.5)\n",
                ao.median, ao.worst, ar.median, ar.worst, a.median, a.worst);
    std::printf("edit (20 x 12 MP, brightness, JPEG): ours median %.0f ms worst %.0f ms; mogrify median %.0f ms "
                "worst %.0f ms; ratio median %.2f worst %.2f\n",
                eo.median, eo.worst, er.median, er.worst, e.median, e.worst);
    return 0;
}
