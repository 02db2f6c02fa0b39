// Resident memory of the ThumbNails tab listing a folder of many pictures:
// the program's real windows (scripted dialogs, a temporary root folder,
// home and thumbnail cache, discovery on loopback), the main window shown on
// the offscreen platform at 1200 x 800, one folder listed to its end. Each
// count runs in a process of its own, beside a run listing an empty folder
// (the windows alone), so the difference is what the thumbnails cost.
//
//   thumbs_memory_bench [count ...]       (default: 5000 100000)
//
// The pictures are 320 x 240 JPEG files made once in the build folder's
// bench-data/thumbs-memory/N, so each thumbnail is a 128 x 96 picture as a
// photo's would be. The thumbnail cache starts empty on every run.
//
// Prints per count: resident size at the end of the listing and its peak
// (MB), their growth over the empty folder per thumbnail (KB), and the
// listing's time.
#include "app/ScriptedServices.h"
#include "core/OrvaneApplication.h"
#include "core/TOrvane1.h"
#include "browse/ThumbsArea.h"
#include "app/Startup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace orvane;

namespace {

// A /proc/self/status field in MB.
double statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

bool makePictures(const QString &folder, int count)
{
    QDir dir(folder);
    if (dir.exists() && dir.entryList(QDir::Files).size() == count)
        return true;
    dir.removeRecursively();
    QDir().mkpath(folder);
    std::printf("making %d pictures in %s ...\n", count, qPrintable(folder));
    std::fflush(stdout);
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        picture.fill(QColor::fromHsv(i * 37 % 360, 120, 220));
        QPainter p(&picture);
        p.fillRect(0, 150, 320, 90, QColor::fromHsv(i * 53 % 360, 160, 110));
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(QPoint(40 + i % 240, 60), 24, 24);
        p.end();
        if (!picture.save(dir.filePath(QStringLiteral("photo%1.jpg").arg(i, 6, 10, QLatin1Char('0'))), "JPEG", 80))
            return false;
    }
    return true;
}

// One measurement, in this process: prints "rss peak seconds count".
int child(const QString &folder, int argc, char **argv)
{
    QTemporaryDir root, home, cache;
    if (!root.isValid() || !home.isValid() || !cache.isValid())
        return 2;
    QDir::setCurrent(root.path());
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    OrvaneApplication app(argc, argv);
    Services services;
    services.dialogs = std::make_shared<testing::ScriptedDialogs>();
    services.clock = std::make_shared<testing::FixedClock>();
    services.random = std::make_shared<testing::FixedRandom>();
    services.shell = std::make_shared<testing::RecordingShell>();
    installServices(services);
    Windows windows = CreateWindows({QStringLiteral("orvane")});
    Orvane1->QKSTRTNO_FLG = true;
    Orvane1->resize(1200, 800);
    Orvane1->show();
    Orvane1->setActiveTab(MainTab::ThumbNails);
    Orvane1->Thumbs->waitForThumbnails(600000);
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    Orvane1->SETFOLDER = QDir::toNativeSeparators(folder);
    Orvane1->Thumbs->LoadThumbNails();
    if (!Orvane1->Thumbs->waitForThumbnails(3600000))
        return 3;
    const double seconds = timer.elapsed() / 1000.0;
    // The list laid out and painted, pictures asked for by the paint made.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        usleep(20000);
    }
    std::printf("%.1f %.1f %.2f %d\n", statusMb("VmRSS:"), statusMb("VmHWM:"), seconds,
                int(Orvane1->Thumbs->ListBox7->count()));
    std::fflush(stdout);
    // The windows are left to the process's end: closing them would ask.
    std::_Exit(0);
}

struct Run {
    double rss = -1, peak = -1, seconds = 0;
    int listed = 0;
};

Run measure(const QString &self, const QString &folder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(self, {QStringLiteral("--child"), folder});
    Run run;
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return run;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (fields.size() == 4) {
        run.rss = fields[0].toDouble();
        run.peak = fields[1].toDouble();
        run.seconds = fields[2].toDouble();
        run.listed = fields[3].toInt();
    }
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Discovery of other copies stays on loopback, on ports of this run's own.
    qputenv("ORVANE_LAN_SCOPE", "loopback");
    qputenv("ORVANE_LAN_PORT_BASE", QByteArray::number(30000 + int(getpid() % 500) * 16));
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), argc, argv);

    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QByteArray(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {5000, 100000};
    const QString data = QStringLiteral(ORVANE_BENCH_DATA_DIR "/thumbs-memory");
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    const QString empty = data + QStringLiteral("/empty");
    QDir().mkpath(empty);
    QFile(empty + QStringLiteral("/readme.txt")).open(QIODevice::WriteOnly); // a folder without pictures
    const Run base = measure(self, empty);
    std::printf("windows alone: %.1f MB resident (peak %.1f MB)\n", base.rss, base.peak);
    for (int count : counts) {
        const QString folder = data + QStringLiteral("/%1").arg(count);
        if (!makePictures(folder, count)) {
            std::printf("could not make the pictures in %s\n", qPrintable(folder));
            return 1;
        }
        const Run run = measure(self, folder);
        if (run.rss < 0) {
            std::printf("%d pictures: the run failed\n", count);
            return 1;
        }
        std::printf("%6d pictures (%d listed): %.1f MB resident, peak %.1f MB; %.1f KB per thumbnail "
                    "(peak %.1f KB); listed in %.1f s\n",
                    count, run.listed, run.rss, run.peak, (run.rss - base.rss) * 1024.0 / count,
                    (run.peak - base.peak) * 1024.0 / count, run.seconds);
        std::fflush(stdout);
    }
    return 0;
}
