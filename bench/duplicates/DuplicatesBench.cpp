// Duplicates against outside work of the same kind, side by side each round:
//   fingerprint  real 12 MP JPEG photographs: catalog::fingerprintFile (the
//                scaled decode, the grey copy, the DCT) against
//                `djpeg -scale 1/8` decoding the same files (the decode is
//                the floor; goal: at most 1.1 times its time);
//   group        100 000 fingerprints made up at that scale (70 000 pictures,
//                30 000 near copies of them with 1 to 12 bits changed):
//                findDuplicates through the multi-index hash against
//                comparing every pair (goal: at most 5 s).
// Prints median and worst of ours, the reference and the ratio ours /
// reference (below 1: ours takes less).
#include "engines/catalog/Duplicates.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <bit>
#include <cstdio>

using namespace orvane;
using namespace orvane::catalog;

namespace {

constexpr int kRounds = 7;
constexpr int kFingerprints = 100'000;
volatile qint64 sink = 0;

void print(const char *what, const bench::Comparison &c, const char *unit = "ms")
{
    const bench::Spread o = c.oursSpread(), r = c.referenceSpread(), q = c.ratio();
    std::printf("%-46s ours %8.2f %s (worst %8.2f)  reference %8.2f (worst %8.2f)  ratio %.2f (worst %.2f)\n", what,
                o.median, unit, o.worst, r.median, r.worst, q.median, q.worst);
    std::fflush(stdout);
}

void fingerprintBench()
{
    const QStringList photos = bench::realPhotos(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-real-12mp");
    if (photos.isEmpty()) {
        std::printf("no real photos (plasma-workspace-wallpapers missing?)\n");
        return;
    }
    std::printf("-- fingerprint: %lld real 12 MP JPEG photos, one file after the other on one thread\n",
                qlonglong(photos.size()));
    // djpeg is one process per file, as it is used: its start (measured on
    // a 16 x 16 JPEG) is given beside, so the decode alone can be judged.
    auto djpeg = [&](const QString &file) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start("djpeg", {"-scale", "1/8", "-outfile", "/dev/null", file});
        p.waitForFinished(-1);
        return p.exitCode() == 0;
    };
    for (const QString &f : photos) { // both read the files from the cache
        djpeg(f);
        fingerprintFile(f);
    }
    bench::Comparison cmp;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        int made = 0;
        for (const QString &f : photos)
            made += fingerprintFile(f) ? 1 : 0;
        const double ours = t.nsecsElapsed() / 1e6;
        t.restart();
        int decoded = 0;
        for (const QString &f : photos)
            decoded += djpeg(f) ? 1 : 0;
        const double ref = t.nsecsElapsed() / 1e6;
        if (made != photos.size() || decoded != photos.size()) {
            std::printf("fingerprinted %d, decoded %d of %lld\n", made, decoded, qlonglong(photos.size()));
            return;
        }
        cmp.add(ours / photos.size(), ref / photos.size());
    }
    print("fingerprint vs djpeg -scale 1/8 (a file)", cmp);
    // The start of djpeg alone.
    QImage tiny(16, 16, QImage::Format_RGB32);
    tiny.fill(Qt::gray);
    const QString tinyFile = QDir::tempPath() + "/duplicates_bench_tiny.jpg";
    tiny.save(tinyFile);
    std::vector<double> starts;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        djpeg(tinyFile);
        starts.push_back(t.nsecsElapsed() / 1e6);
    }
    QFile::remove(tinyFile);
    std::printf("(djpeg's start on a 16 x 16 JPEG: median %.2f ms)\n", bench::median(starts));
}

void groupBench()
{
    std::printf("-- group: %d made-up fingerprints\n", kFingerprints);
    QRandomGenerator rng(2026);
    QList<DuplicateCandidate> all;
    all.reserve(kFingerprints);
    std::vector<quint64> values;
    for (int i = 0; i < kFingerprints; ++i) {
        quint64 v;
        if (i < kFingerprints * 7 / 10) {
            v = rng.generate64();
        } else {
            v = values[rng.bounded(quint32(kFingerprints * 7 / 10))];
            const int flips = 1 + int(rng.bounded(12));
            for (int f = 0; f < flips; ++f)
                v ^= quint64(1) << rng.bounded(64);
        }
        values.push_back(v);
        DuplicateCandidate c;
        c.path = QStringLiteral("/pictures/%1.jpg").arg(i);
        c.size = 1000 + i;
        c.contentHash = quint64(i) * 0x9E3779B97F4A7C15ull + 1;
        c.fingerprint = v;
        c.dimensions = QSize(4000, 3000);
        all << c;
    }
    for (int distance : {Similarity::kIdentical, Similarity::kDefault, Similarity::kSimilar}) {
        bench::Comparison cmp;
        qsizetype groups = 0;
        for (int round = 0; round < 3; ++round) {
            GroupOptions o;
            o.maxDistance = distance;
            QElapsedTimer t;
            t.start();
            groups = findDuplicates(all, o).groups.size();
            const double ours = t.nsecsElapsed() / 1e6;
            // Every pair compared (what an index saves): the pairs within the
            // distance counted, no groups made.
            t.restart();
            qint64 pairs = 0;
            const size_t n = values.size();
            for (size_t i = 0; i < n; ++i) {
                const quint64 a = values[i];
                for (size_t j = i + 1; j < n; ++j)
                    pairs += std::popcount(a ^ values[j]) <= distance ? 1 : 0;
            }
            const double ref = t.nsecsElapsed() / 1e6;
            sink = sink + pairs; // the count is used: the loop stays
            cmp.add(ours, ref);
        }
        const QByteArray label = QStringLiteral("group 100 000 at distance %1 (%2 groups) vs every pair")
                                     .arg(distance)
                                     .arg(groups)
                                     .toUtf8();
        print(label.constData(), cmp);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (QProcess::execute(QStringLiteral("sh"), {"-c", QStringLiteral("command -v djpeg >/dev/null")}) != 0) {
        std::printf("duplicates_bench: djpeg is missing (libjpeg-turbo-progs, scripts/install-deps.sh)\n");
        return 1;
    }
    std::printf("duplicates_bench: load average %.2f\n", bench::loadAverage());
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == "fingerprint")
        fingerprintBench();
    if (only.isEmpty() || only == "group")
        groupBench();
    std::printf("load average %.2f\n", bench::loadAverage());
    return 0;
}
