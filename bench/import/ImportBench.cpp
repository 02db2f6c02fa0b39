// Import from a camera: 300 real 12 MP JPEG photos on libgphoto2's
// "Directory Browse" camera (the real library over a folder laid out as a
// camera), each round one right after the other:
//   ours       listSource + importItems into a new folder, every file
//              verified and flushed to the disk before it gets its name,
//              against gphoto2 followed by `sync` (the same bytes on the disk);
//   ours, no flush   the same without the flush, against gphoto2 alone
//              (both leave the writing to the system);
//   reference  `gphoto2 --camera "Directory Browse" --port disk:CARD
//              --get-all-files` in a new folder (the program's start included);
// Every run starts with nothing left to write (a `sync` not timed), so no
// run pays for the one before.
//   again      a second import of the same card with the same memory:
//              nothing new, the time to find that out (goal: at most 2 s).
// Prints throughput (MB/s) median and worst, and ours / reference (goal:
// at least 0.9).
#include "engines/import/Importer.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>

using namespace orvane;
using namespace orvane::import;

namespace {

constexpr int kCardPhotos = 300;
constexpr int kRounds = 5;

double runGphoto2Ms(const QString &card, const QString &into, bool thenSync)
{
    ::sync();
    QProcess p;
    p.setWorkingDirectory(into);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start("gphoto2", {"--camera", "Directory Browse", "--port", "disk:" + card, "--get-all-files", "--force-overwrite"});
    p.waitForFinished(-1);
    if (thenSync)
        ::sync();
    const double ms = t.nsecsElapsed() / 1e6;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    if (QDir(into).entryList(QDir::Files).size() != kCardPhotos)
        return -1;
    return ms;
}

struct Ours {
    double ms = -1;
    int imported = 0;
};

Ours runOurs(const QString &card, const QString &into, const QString &root, bool flush)
{
    Ours o;
    ImportStore store;
    QString error;
    if (!store.open(ImportStore::pathFor(root), &error)) {
        std::printf("%s\n", qPrintable(error));
        return o;
    }
    ::sync();
    QElapsedTimer t;
    t.start();
    auto source = openSource("disk:" + card, &error);
    if (!source) {
        std::printf("%s\n", qPrintable(error));
        return o;
    }
    const Listing listing = listSource(*source, &store, {});
    ImportOptions options;
    options.destination.folder = into;
    options.syncToDisk = flush;
    const ImportResult r = importItems(*source, listing.items, &store, options);
    source.reset();
    o.ms = t.nsecsElapsed() / 1e6;
    o.imported = r.imported.size();
    if (!r.ok())
        std::printf("import failed: %s %s\n", qPrintable(r.fatal), qPrintable(r.failed.join(' ')));
    return o;
}

void print(const char *what, const std::vector<double> &mbps)
{
    const bench::Spread s = bench::spreadOfRates(mbps);
    std::printf("%-46s %8.1f MB/s (worst %8.1f)\n", what, s.median, s.worst);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (QProcess::execute("sh", {"-c", "command -v gphoto2 >/dev/null"}) != 0) {
        std::printf("import_bench: gphoto2 is missing (scripts/install-deps.sh)\n");
        return 1;
    }
    const QStringList photos = bench::realPhotos(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-real-12mp");
    if (photos.isEmpty()) {
        std::printf("import_bench: no real photos (plasma-workspace-wallpapers missing?)\n");
        return 1;
    }
    QTemporaryDir work(QDir::tempPath() + "/import_bench-XXXXXX");
    const QString card = work.path() + "/card";
    QDir().mkpath(card + "/DCIM/100CANON");
    qint64 bytes = 0;
    for (int i = 0; i < kCardPhotos; ++i) {
        const QString source = photos[i % photos.size()];
        const QString path = QStringLiteral("%1/DCIM/100CANON/IMG_%2.JPG").arg(card).arg(i + 1, 4, 10, QLatin1Char('0'));
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData()) != 0) {
            std::printf("cannot link %s\n", qPrintable(path));
            return 1;
        }
        bytes += QFileInfo(path).size();
    }
    const double mb = bytes / 1e6;
    std::printf("import_bench: %d photos, %.0f MB, load average %.2f\n", kCardPhotos, mb, bench::loadAverage());

    std::vector<double> ours, oursNoFlush, reference, referenceSync, ratio, ratioNoFlush, again;
    for (int round = 0; round < kRounds; ++round) {
        const QString base = QStringLiteral("%1/round%2").arg(work.path()).arg(round);
        for (const char *d : {"/ours", "/ours-noflush", "/gphoto2", "/gphoto2-sync", "/root", "/root-noflush"})
            QDir().mkpath(base + d);
        // Alternate who goes first, so neither always meets a warmer cache.
        double ref = -1, refSync = -1;
        Ours o, n;
        if (round % 2 == 0) {
            o = runOurs(card, base + "/ours", base + "/root", true);
            refSync = runGphoto2Ms(card, base + "/gphoto2-sync", true);
            n = runOurs(card, base + "/ours-noflush", base + "/root-noflush", false);
            ref = runGphoto2Ms(card, base + "/gphoto2", false);
        } else {
            ref = runGphoto2Ms(card, base + "/gphoto2", false);
            n = runOurs(card, base + "/ours-noflush", base + "/root-noflush", false);
            refSync = runGphoto2Ms(card, base + "/gphoto2-sync", true);
            o = runOurs(card, base + "/ours", base + "/root", true);
        }
        if (ref < 0 || refSync < 0 || o.ms < 0 || o.imported != kCardPhotos || n.imported != kCardPhotos) {
            std::printf("round %d failed (gphoto2 %.0f ms, ours %d files)\n", round, ref, o.imported);
            return 1;
        }
        const Ours second = runOurs(card, base + "/ours", base + "/root", true);
        if (second.imported != 0) {
            std::printf("the second import copied %d files\n", second.imported);
            return 1;
        }
        ours.push_back(mb / (o.ms / 1000));
        oursNoFlush.push_back(mb / (n.ms / 1000));
        reference.push_back(mb / (ref / 1000));
        referenceSync.push_back(mb / (refSync / 1000));
        ratio.push_back(refSync / o.ms);
        ratioNoFlush.push_back(ref / n.ms);
        again.push_back(second.ms);
        std::printf("round %d: ours %.0f ms, gphoto2 + sync %.0f ms; ours without flush %.0f ms, gphoto2 %.0f ms; "
                    "again %.0f ms\n",
                    round, o.ms, refSync, n.ms, ref, second.ms);
        std::fflush(stdout);
        QDir(base).removeRecursively();
    }
    print("ours (verified, flushed to disk)", ours);
    print("ours without the flush", oursNoFlush);
    print("gphoto2 --get-all-files, then sync", referenceSync);
    print("gphoto2 --get-all-files", reference);
    const bench::Spread q = bench::spreadOfRates(ratio), qn = bench::spreadOfRates(ratioNoFlush);
    std::printf("throughput ours / gphoto2 + sync: %.2f (worst %.2f); without the flush / gphoto2: %.2f (worst %.2f); "
                "goal >= 0.9\n",
                q.median, q.worst, qn.median, qn.worst);
    const bench::Spread a = bench::spread(again);
    std::printf("second import of the same card (0 new): %.0f ms (worst %.0f); goal <= 2000 ms\n", a.median, a.worst);
    std::printf("load average %.2f\n", bench::loadAverage());
    return 0;
}
