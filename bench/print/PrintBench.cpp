// An album of 24 JPEG photos of 6 megapixels printed as a list to a PDF file
// at 1200 dpi (6 pages), measured against ImageMagick on one thread reading
// the same photos (with its JPEG size hint, so both may use the decoder's
// scaling), scaling them to the same 600 pixels and writing them as JPEG
// files (its Debian policy forbids writing PDF), run right after
// each round so both meet the same load. Reports the ratio of each round as
// median and worst, and the longest pause of an event loop (a 10 ms timer) on
// the thread that starts the job while the job prints on a worker, as the
// print window runs it.
#include "engines/codec/Codec.h"
#include "engines/print/PrintJobs.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvane;

namespace {

constexpr int kPhotos = 24;
constexpr QSize kPhotoSize(3000, 2000);
constexpr int kRounds = 5;

QImage photo(int seed)
{
    return bench::photo(seed, kPhotoSize);
}

QStringList photos()
{
    const QString dir = QStringLiteral(ORVANE_BENCH_DATA_DIR) + "/print";
    QDir().mkpath(dir);
    QStringList files;
    for (int i = 0; i < kPhotos; ++i) {
        const QString f = dir + QString("/photo%1.jpg").arg(i, 2, 10, QChar('0'));
        if (!QFileInfo::exists(f))
            photo(i).save(f, "JPG", 90);
        files << f;
    }
    return files;
}

print::JobContext context()
{
    print::JobContext c;
    c.title = "Benchmark album";
    c.date = "05/03/2024";
    c.time = "09:07";
    c.loadPicture = [](const QString &path, QSize box) {
        const codec::DecodeResult d = codec::decodeThumbnail(path, box.boundedTo(QSize(600, 600)));
        return d.ok() ? d.image : QImage();
    };
    return c;
}

double printAlbum(const QList<print::AlbumRow> &rows, const QString &pdf, int *pages)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1200);
    const print::JobResult r = print::printAlbumList(writer, rows, context());
    *pages = r.pages;
    return t.nsecsElapsed() / 1e6;
}

double imageMagick(const QStringList &files, const QString &pdf)
{
    QElapsedTimer t;
    t.start();
    // Debian's ImageMagick policy forbids writing PDF: the reference writes
    // the scaled pictures as JPEG files instead (the PDF keeps them as images
    // too). One thread, as the album job reads one picture at a time.
    QStringList args{"-define", "jpeg:size=600x600"};
    args << files << QStringList{"-resize", "600x600", QFileInfo(pdf).path() + "/magick-%02d.jpg"};
    QProcess im;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MAGICK_THREAD_LIMIT", "1");
    im.setProcessEnvironment(env);
    im.start("convert-im6.q16", args);
    im.waitForFinished(-1);
    return t.nsecsElapsed() / 1e6;
}

// The longest gap between ticks of a 10 ms timer on this thread while the
// job prints on a worker.
double longestPause(const QList<print::AlbumRow> &rows, const QString &pdf)
{
    QFutureWatcher<int> watcher;
    QEventLoop loop;
    QElapsedTimer since;
    double worst = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        worst = std::max(worst, since.nsecsElapsed() / 1e6);
        since.restart();
    });
    QObject::connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
    since.start();
    tick.start();
    watcher.setFuture(QtConcurrent::run([&] {
        int pages = 0;
        printAlbum(rows, pdf, &pages);
        return pages;
    }));
    loop.exec();
    return worst;
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures and PDF pages need no display: without one, the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList files = photos();
    QList<print::AlbumRow> rows;
    for (const QString &f : files)
        rows << print::AlbumRow{f, "Photo " + QFileInfo(f).baseName(), "03/05/2024  09:07:02"};
    QTemporaryDir dir;
    std::vector<double> ours, reference, pauses;
    int pages = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double a = printAlbum(rows, dir.filePath("ours.pdf"), &pages);
        const double b = imageMagick(files, dir.filePath("magick.pdf"));
        ours.push_back(a);
        reference.push_back(b);
        pauses.push_back(longestPause(rows, dir.filePath("paused.pdf")));
        std::printf("round %d: album %.0f ms (%d pages), ImageMagick %.0f ms, ratio %.2f, longest pause %.1f ms\n",
                    round + 1, a, pages, b, a / b, pauses.back());
    }
    std::printf("album of %d photos to PDF: median %.0f ms, worst %.0f ms\n", kPhotos, bench::median(ours),
                bench::largest(ours));
    std::printf("ImageMagick reference: median %.0f ms, worst %.0f ms\n", bench::median(reference),
                bench::largest(reference));
    const bench::Spread ratio = bench::spread(bench::ratios(ours, reference));
    std::printf("ratio to ImageMagick: median %.2f, worst %.2f\n", ratio.median, ratio.worst);
    std::printf("longest pause of the starting thread's event loop: median %.1f ms, worst %.1f ms\n",
                bench::median(pauses), bench::largest(pauses));
    return 0;
}
