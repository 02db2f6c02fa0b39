// The photo catalogue against outside programs doing the same work in the
// same run, one right after the other each round:
//   search   100 000 catalogued pictures, several searches, each run 5 times:
//            Catalog::search against the sqlite3 program running the same
//            SELECT (Catalog::searchSql) on the same database file, its own
//            ".timer" figures (the query, not the program's start);
//   rescan   100 000 unchanged files in 100 folders: Catalog::rescan against
//            `find DIR -printf '%s %T@\n'` over the same tree;
//   index    2 000 real 12 MP JPEG photos, first index into a new catalogue:
//            its first stage (the files' facts) against `exiv2 -pa` reading
//            the same files in one process, its second (the fingerprints)
//            against `djpeg -scale 1/8` decoding them as small.
// Prints median and worst of ours, the reference and the ratio ours /
// reference (below 1: ours takes less).
#include "engines/catalog/Catalog.h"
#include "support/BenchLibrary.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

using namespace orvane;
using namespace orvane::catalog;

namespace {

using bench::kFolders;
using bench::kLibrary;
using bench::madeUpLibrary;
using bench::sqliteCliMs;
constexpr int kRounds = 7;
constexpr int kRepeats = 5;
constexpr int kIndexPhotos = 2000;

void print(const char *what, const bench::Comparison &c, const char *unit = "ms")
{
    const bench::Spread o = c.oursSpread(), r = c.referenceSpread(), q = c.ratio();
    std::printf("%-44s ours %8.2f %s (worst %8.2f)  reference %8.2f (worst %8.2f)  ratio %.2f (worst %.2f)\n", what,
                o.median, unit, o.worst, r.median, r.worst, q.median, q.worst);
    std::fflush(stdout);
}

double runProcessMs(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    p.waitForFinished(-1);
    const double ms = t.nsecsElapsed() / 1e6;
    if (p.exitStatus() != QProcess::NormalExit)
        return -1;
    return ms;
}

void searchBench(const QString &workDir)
{
    std::printf("-- search: %d catalogued pictures, each search %d times a round\n", kLibrary, kRepeats);
    const QString dbPath = workDir + "/search/Catalog.sqlite";
    Catalog catalog;
    if (!catalog.open(dbPath).ok) {
        std::printf("cannot make the catalogue\n");
        return;
    }
    QElapsedTimer t;
    t.start();
    catalog.store(madeUpLibrary(QStringLiteral("/home/user/Pictures")));
    std::printf("(made in %.1f s; %lld rows; %.1f MB, journal %.1f MB)\n", t.elapsed() / 1000.0, catalog.count(),
                QFileInfo(dbPath).size() / 1e6, QFileInfo(dbPath + "-wal").size() / 1e6);
    if (qEnvironmentVariableIsSet("CATALOG_BENCH_KEEP"))
        QFile::copy(dbPath, qEnvironmentVariable("CATALOG_BENCH_KEEP"));

    struct Case {
        const char *name;
        Query q;
    };
    std::vector<Case> cases;
    auto add = [&](const char *name, auto fill) {
        Query q;
        fill(q);
        cases.push_back({name, q});
    };
    add("five stars of Paris in 2023", [](Query &q) {
        q.words = "paris";
        q.minRating = 5;
        q.from = QDate(2023, 1, 1);
        q.to = QDate(2023, 12, 31);
    });
    add("words: prefix 'ha' (harbour)", [](Query &q) { q.words = "ha"; });
    add("words: 'anna bir'", [](Query &q) { q.words = "anna bir"; });
    add("picked, at least 3 stars", [](Query &q) {
        q.pick = PickFilter::Picked;
        q.minRating = 3;
    });
    add("camera 'eos' with position, label Red", [](Query &q) {
        q.camera = "eos";
        q.position = PositionFilter::With;
        q.label = "Red";
    });
    add("tag Places/Italy", [](Query &q) { q.tag = "Places/Italy"; });
    add("one folder, May 2019", [](Query &q) {
        q.folder = "/home/user/Pictures/042";
        q.from = QDate(2019, 5, 1);
        q.to = QDate(2019, 5, 31);
    });
    add("everything (100 000 paths)", [](Query &) {});

    bench::Comparison all;
    double worstAbsolute = 0;
    for (const Case &c : cases) {
        const QString sql = Catalog::searchSql(c.q);
        bench::Comparison cmp;
        qsizetype found = 0;
        for (int round = 0; round < kRounds; ++round) {
            QElapsedTimer timer;
            double oursMs = 0;
            for (int k = 0; k < kRepeats; ++k) {
                timer.start();
                found = catalog.search(c.q).size();
                const double ms = timer.nsecsElapsed() / 1e6;
                oursMs += ms;
                worstAbsolute = std::max(worstAbsolute, ms);
            }
            const double refMs = sqliteCliMs(dbPath, sql, kRepeats);
            if (refMs < 0) {
                std::printf("sqlite3 failed on: %s\n", qPrintable(sql));
                return;
            }
            // the reference prints whole milliseconds: a floor of 0.5 ms a run
            const double refFloor = std::max(refMs, 0.5 * kRepeats);
            cmp.add(oursMs / kRepeats, refFloor / kRepeats);
            all.add(oursMs / kRepeats, refFloor / kRepeats);
        }
        const QString label = QStringLiteral("%1 [%2]").arg(QString::fromLatin1(c.name)).arg(found);
        print(qPrintable(label), cmp);
    }
    print("all searches", all);
    std::printf("slowest single search: %.2f ms\n", worstAbsolute);
}

// 100 000 files in 100 folders: hard links of one small JPEG, catalogued.
void rescanBench(const QString &workDir)
{
    std::printf("-- rescan: %d unchanged files in %d folders\n", kLibrary, kFolders);
    const QString tree = workDir + "/tree";
    QDir().mkpath(tree);
    // a file system allows some 65 000 links to one file: ten seeds
    constexpr int kSeeds = 10;
    for (int k = 0; k < kSeeds; ++k) {
        QImage seedImage(64, 48, QImage::Format_RGB32);
        seedImage.fill(QColor::fromHsv(k * 30, 200, 200));
        seedImage.save(QStringLiteral("%1/seed%2.jpg").arg(workDir).arg(k));
    }
    for (int i = 0; i < kLibrary; ++i) {
        const QString seed = QStringLiteral("%1/seed%2.jpg").arg(workDir).arg(i % kSeeds);
        const QString folder = QStringLiteral("%1/%2").arg(tree).arg(i % kFolders, 3, 10, QLatin1Char('0'));
        if (i < kFolders)
            QDir().mkpath(folder);
        const QString path = QStringLiteral("%1/IMG_%2.jpg").arg(folder).arg(i, 6, 10, QLatin1Char('0'));
        if (::link(QFile::encodeName(seed).constData(), QFile::encodeName(path).constData()) != 0) {
            std::printf("cannot link %s\n", qPrintable(path));
            return;
        }
    }
    // The first index reads every file as the program would.
    Catalog catalog;
    if (!catalog.open(workDir + "/rescan/Catalog.sqlite").ok)
        return;
    QElapsedTimer t;
    t.start();
    const IndexResult first = catalog.index({tree});
    std::printf("(first index of the %lld links: %.1f s)\n", first.added, t.elapsed() / 1000.0);

    bench::Comparison cmp;
    runProcessMs("find", {tree, "-printf", "%s %T@\n"}); // warm both
    catalog.rescan();
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const IndexResult r = catalog.rescan();
        const double ours = timer.nsecsElapsed() / 1e6;
        if (r.unchanged != kLibrary) {
            std::printf("rescan saw %lld unchanged of %d\n", r.unchanged, kLibrary);
            return;
        }
        const double ref = runProcessMs("find", {tree, "-printf", "%s %T@\n"});
        cmp.add(ours, ref);
    }
    print("rescan of unchanged files vs find -printf", cmp);
}

void indexBench(const QString &workDir)
{
    std::printf("-- first index: %d real 12 MP JPEG photos\n", kIndexPhotos);
    const QStringList photos = bench::realPhotos(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-real-12mp");
    if (photos.isEmpty()) {
        std::printf("no real photos (plasma-workspace-wallpapers missing?)\n");
        return;
    }
    // The photographs as a camera writes them: each given the EXIF of one of
    // the package's own camera photographs (a Canon EOS 70D's: 14 KB of
    // exposure, lens, dates) by exiftool, then linked under 2 000 names.
    const QString cameraDir = workDir + "/camera";
    QDir().mkpath(cameraDir);
    QStringList sources;
    for (const QString &p : photos) {
        const QString copy = cameraDir + u'/' + QFileInfo(p).fileName();
        if (sources.size() < 20 && QFile::copy(p, copy))
            sources << copy;
    }
    const QString exifSource = QStringLiteral("/usr/share/wallpapers/FallenLeaf/contents/images/2560x1600.jpg");
    const int tagged = QFileInfo::exists(exifSource)
                           ? QProcess::execute("exiftool", QStringList{"-q", "-overwrite_original", "-TagsFromFile",
                                                                       exifSource, "-EXIF:all"} + sources)
                           : -1;
    std::printf("(%lld photographs, %s)\n", qlonglong(sources.size()),
                tagged == 0 ? "with a camera's EXIF" : "without EXIF: exiftool or the source is missing");
    const QString folder = workDir + "/photos";
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < kIndexPhotos; ++i) {
        const QString path = QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
        const QString source = sources[i % sources.size()];
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData()) != 0 &&
            !QFile::copy(source, path)) {
            std::printf("cannot link %s\n", qPrintable(path));
            return;
        }
        files << path;
    }
    // The index's two stages, each against the outside tool doing that
    // work: the facts (every file in the catalogue, found by searches) and
    // the fingerprints (every picture decoded at 1/8 of its size).
    const int threads = std::max(1, int(std::thread::hardware_concurrency()));
    QString fileList;
    for (const QString &f : files)
        fileList += f + u'\n';
    const QString listPath = workDir + "/photos.txt";
    {
        QFile list(listPath);
        if (!list.open(QIODevice::WriteOnly))
            return;
        list.write(fileList.toUtf8());
    }
    const QStringList djpegArgs{"-c", QStringLiteral("xargs -d '\\n' -n 1 -P %1 djpeg -scale 1/8 -outfile /dev/null < '%2'")
                                          .arg(threads)
                                          .arg(listPath)};
    bench::Comparison facts, prints;
    runProcessMs("exiv2", QStringList{"-pa"} + files); // warm both
    for (int round = 0; round < kRounds; ++round) {
        const QString db = QStringLiteral("%1/index%2/Catalog.sqlite").arg(workDir).arg(round);
        Catalog catalog;
        if (!catalog.open(db).ok)
            return;
        QElapsedTimer timer;
        double factsMs = -1;
        IndexOptions o;
        o.progress = [&](const IndexProgress &p) {
            if (p.fingerprints && factsMs < 0)
                factsMs = timer.nsecsElapsed() / 1e6;
        };
        timer.start();
        const IndexResult r = catalog.index({folder}, o);
        const double allMs = timer.nsecsElapsed() / 1e6;
        catalog.close();
        if (r.added != kIndexPhotos || factsMs < 0) {
            std::printf("indexed %lld of %d\n", r.added, kIndexPhotos);
            return;
        }
        facts.add(factsMs, runProcessMs("exiv2", QStringList{"-pa"} + files));
        prints.add(allMs - factsMs, runProcessMs("sh", djpegArgs));
    }
    print("first index: facts vs exiv2 -pa (one process)", facts);
    print("first index: fingerprints vs djpeg -scale 1/8", prints);
    std::printf("(ours on %d worker threads; exiv2 on one; djpeg one process a photo, %d at a time)\n", threads,
                threads);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const char *program : {"sqlite3", "find", "exiv2", "djpeg"}) {
        if (QProcess::execute(QStringLiteral("sh"), {"-c", QStringLiteral("command -v %1 >/dev/null").arg(program)}) != 0) {
            std::printf("catalog_bench: %s is missing (scripts/install-deps.sh)\n", program);
            return 1;
        }
    }
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/catalog_bench-XXXXXX"));
    std::printf("catalog_bench: load average %.2f\n", bench::loadAverage());
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == "search")
        searchBench(work.path());
    if (only.isEmpty() || only == "rescan")
        rescanBench(work.path());
    if (only.isEmpty() || only == "index")
        indexBench(work.path());
    std::printf("load average %.2f\n", bench::loadAverage());
    return 0;
}
