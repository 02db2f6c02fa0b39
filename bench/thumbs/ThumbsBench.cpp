// Thumbnail listing of a folder of 200 JPEG photos of 12 megapixels as a
// phone writes them (quality 90, 4:2:0 colour, smooth content with a little
// sensor noise, about 1.2-1.4 MB each, every other one tagged with a Display
// P3 colour profile, a phone's EXIF block with an 8 KB maker note but no
// EXIF thumbnail, so every file is decoded), measured
// against libjpeg-turbo's djpeg at 1/8 scale (the least a thumbnail of a
// JPEG can cost: the decoder skips most of the work):
// - the listing on one worker thread against djpeg decoding the files one
//   after the other;
// - the listing on two worker threads against two djpeg processes running
//   side by side, each decoding half of the files one after the other.
// Each round lists the folder with an empty cache and runs the reference
// right after, so both meet the same load; the ratios of the rounds are
// reported as median and worst. ORVANE_BENCH_ROUNDS (default 3) sets the
// rounds. ORVANE_THUMBS_PHOTOS=camera lists the grainy camera photographs of
// 3-5 MB made from Debian's plasma-workspace-wallpapers instead.
//
// Prints: time to the first thumbnail, time to all thumbnails (cold cache),
// processor time, the cores the listings kept busy (processor time over wall
// time: near the number of threads when nothing waits, lower when the
// machine's load takes the cores; then the processor-time ratios, which load
// disturbs less, tell the work done), a second listing (warm cache) and the
// peak memory of the listing.
//
// The photos are made once into the build folder with Qt and libjpeg (10
// distinct pictures hard-linked under 200 names): from the photographs of
// plasma-workspace-wallpapers when that package is installed, else from
// painted scenes.
#include "engines/thumbs/ThumbnailLoader.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace orvane;
using bench::median;

namespace {

constexpr int kFiles = bench::kPhotoFiles;
constexpr QSize kPhotoSize = bench::kPhotoSize;
constexpr int kPhoneQuality = 90;
constexpr int kPhoneDistinct = 10;
// The version of the set below: a set made by another version is made again.
const char kPhoneSetVersion[] = "phone-4";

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

// The middle 4:3 of a photograph scaled to 12 MP; a painted scene of soft
// light and a few hard edges when there is none.
QImage phoneScene(const QString &source, int seed)
{
    const QImage photograph = source.isEmpty() ? QImage() : QImage(source);
    if (!photograph.isNull()) {
        const QSize src = photograph.size();
        QRect cut(QPoint(0, 0), src);
        if (src.width() * 3 > src.height() * 4)
            cut = QRect((src.width() - src.height() * 4 / 3) / 2, 0, src.height() * 4 / 3, src.height());
        else
            cut = QRect(0, (src.height() - src.width() * 3 / 4) / 2, src.width(), src.width() * 3 / 4);
        return photograph.copy(cut)
            .scaled(kPhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    }
    QRandomGenerator rng(quint32(seed) * 7919u + 5u);
    QImage image(kPhotoSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kPhotoSize.height());
    sky.setColorAt(0, QColor::fromHsv(190 + rng.bounded(40), 90, 235));
    sky.setColorAt(0.55, QColor::fromHsv(30 + rng.bounded(60), 60, 200));
    sky.setColorAt(1, QColor::fromHsv(80 + rng.bounded(60), 120, 90));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 25; ++i) {
        const QPointF c(rng.bounded(kPhotoSize.width()), rng.bounded(kPhotoSize.height()));
        const qreal r = 200 + rng.bounded(900);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor::fromHsv(rng.bounded(360), 60 + rng.bounded(120), 90 + rng.bounded(150), 180));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r * (0.5 + rng.bounded(1.0)));
    }
    // Buildings, poles, a horizon: the edges a scene has.
    for (int i = 0; i < 30; ++i) {
        p.setBrush(QColor::fromHsv(rng.bounded(360), rng.bounded(80), 40 + rng.bounded(180)));
        const int w = 40 + rng.bounded(500), h = 100 + rng.bounded(1400);
        p.drawRect(rng.bounded(kPhotoSize.width()), kPhotoSize.height() - h, w, h);
    }
    return image;
}

// Sensor noise of a phone after its own noise reduction: a level or two.
void addNoise(QImage &image, int seed, int amplitude)
{
    if (amplitude <= 0)
        return;
    quint32 state = quint32(seed) * 2654435761u + 11u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int n = int((state >> 24) % (2 * amplitude + 1)) - amplitude;
            const QRgb v = line[x];
            line[x] = qRgb(qBound(0, qRed(v) + n, 255), qBound(0, qGreen(v) + n, 255), qBound(0, qBlue(v) + n, 255));
        }
    }
}

QStringList wallpaperPhotographs()
{
    static const char *const kNames[] = {"BytheWater", "ColdRipple", "ColorfulCups", "DarkestHour", "EveningGlow",
                                         "FallenLeaf", "Grey",       "Kite",         "OneStandsOut", "Path"};
    QStringList found;
    for (const char *name : kNames) {
        QDir dir(QStringLiteral("/usr/share/wallpapers/%1/contents/images").arg(QString::fromLatin1(name)));
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Size);
        if (!files.isEmpty())
            found << files.first().filePath();
    }
    return found;
}

// A phone's EXIF block (APP1): make, model, times, exposure, GPS position
// and an 8 KB maker note, as a phone writes them, without an embedded
// thumbnail (so every file is decoded, as by djpeg).
QByteArray phoneExif(int seed)
{
    struct Entry {
        quint16 tag, type;
        quint32 count;
        QByteArray value; // the value's bytes (little-endian)
    };
    auto ascii = [](const char *text) {
        const QByteArray v = QByteArray(text) + '\0';
        return Entry{0, 2, quint32(v.size()), v};
    };
    auto u16 = [](quint16 v) { return Entry{0, 3, 1, QByteArray(reinterpret_cast<const char *>(&v), 2)}; };
    auto u32 = [](quint32 v) { return Entry{0, 4, 1, QByteArray(reinterpret_cast<const char *>(&v), 4)}; };
    auto rationals = [](std::initializer_list<std::pair<quint32, quint32>> values) {
        QByteArray v;
        for (const auto &[n, d] : values)
            v.append(reinterpret_cast<const char *>(&n), 4).append(reinterpret_cast<const char *>(&d), 4);
        return Entry{0, 5, quint32(values.size()), v};
    };
    auto tagged = [](quint16 tag, Entry e) {
        e.tag = tag;
        return e;
    };
    QByteArray makerNote(8192, Qt::Uninitialized);
    quint32 state = quint32(seed) * 747796405u + 1u;
    for (char &c : makerNote) {
        state = state * 1664525u + 1013904223u;
        c = char(state >> 24);
    }
    const QByteArray date = QStringLiteral("2026:06:%1 12:%2:07").arg(1 + seed % 28, 2, 10, QLatin1Char('0'))
                                .arg(seed % 60, 2, 10, QLatin1Char('0')).toLatin1();
    const QList<Entry> exifIfd = {
        tagged(0x829A, rationals({{1, 120}})), tagged(0x829D, rationals({{18, 10}})), tagged(0x8822, u16(2)),
        tagged(0x8827, u16(quint16(50 + seed * 10))), tagged(0x9000, Entry{0, 7, 4, "0232"}),
        tagged(0x9003, ascii(date.constData())), tagged(0x9004, ascii(date.constData())),
        tagged(0x9010, ascii("+02:00")), tagged(0x9201, rationals({{6907, 1000}})),
        tagged(0x9202, rationals({{169, 100}})), tagged(0x9204, Entry{0, 10, 1, QByteArray(8, '\0')}),
        tagged(0x9207, u16(5)), tagged(0x9209, u16(16)), tagged(0x920A, rationals({{5960, 1000}})),
        tagged(0x927C, Entry{0, 7, quint32(makerNote.size()), makerNote}), tagged(0x9290, ascii("123")),
        tagged(0xA001, u16(1)), tagged(0xA002, u32(quint32(kPhotoSize.width()))),
        tagged(0xA003, u32(quint32(kPhotoSize.height()))), tagged(0xA402, u16(0)), tagged(0xA403, u16(0)),
        tagged(0xA405, u16(26)), tagged(0xA406, u16(0)), tagged(0xA432, rationals({{1, 1}, {6, 1}, {18, 10}, {24, 10}})),
        tagged(0xA433, ascii("Orvane")), tagged(0xA434, ascii("Orvane Phone back camera 6mm f/1.8")),
    };
    const QList<Entry> gpsIfd = {
        tagged(0x0001, Entry{0, 2, 2, QByteArray("N\0", 2)}), tagged(0x0002, rationals({{48, 1}, {51, 1}, {2400, 100}})),
        tagged(0x0003, Entry{0, 2, 2, QByteArray("E\0", 2)}), tagged(0x0004, rationals({{2, 1}, {21, 1}, {300, 100}})),
        tagged(0x0005, Entry{0, 1, 1, QByteArray(1, '\0')}), tagged(0x0006, rationals({{35, 1}})),
        tagged(0x0007, rationals({{10, 1}, {5, 1}, {7, 1}})), tagged(0x001D, ascii("2026:06:01")),
    };
    // IFD0 points at the EXIF and GPS folders, laid out after it.
    QList<Entry> ifd0 = {
        tagged(0x010F, ascii("Orvane")), tagged(0x0110, ascii("Orvane Phone")), tagged(0x0112, u16(1)),
        tagged(0x011A, rationals({{72, 1}})), tagged(0x011B, rationals({{72, 1}})), tagged(0x0128, u16(2)),
        tagged(0x0131, ascii("17.5")), tagged(0x0132, ascii(date.constData())), tagged(0x0213, u16(1)),
        tagged(0x8769, u32(0)), tagged(0x8825, u32(0)),
    };
    auto ifdSize = [](const QList<Entry> &entries) {
        qsizetype size = 2 + 12 * entries.size() + 4;
        for (const Entry &e : entries)
            size += e.value.size() > 4 ? (e.value.size() + 1) / 2 * 2 : 0;
        return size;
    };
    const quint32 exifAt = quint32(8 + ifdSize(ifd0));
    const quint32 gpsAt = exifAt + quint32(ifdSize(exifIfd));
    ifd0[9] = tagged(0x8769, u32(exifAt));
    ifd0[10] = tagged(0x8825, u32(gpsAt));
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    auto writeIfd = [&](const QList<Entry> &entries) {
        const quint32 start = quint32(tiff.size());
        quint32 data = start + 2 + 12 * quint32(entries.size()) + 4;
        QByteArray table, values;
        const quint16 count = quint16(entries.size());
        table.append(reinterpret_cast<const char *>(&count), 2);
        for (const Entry &e : entries) {
            table.append(reinterpret_cast<const char *>(&e.tag), 2).append(reinterpret_cast<const char *>(&e.type), 2);
            table.append(reinterpret_cast<const char *>(&e.count), 4);
            if (e.value.size() <= 4) {
                table.append(e.value.leftJustified(4, '\0'));
            } else {
                const quint32 at = data + quint32(values.size());
                table.append(reinterpret_cast<const char *>(&at), 4);
                values.append(e.value);
                if (values.size() % 2)
                    values.append('\0');
            }
        }
        table.append(QByteArray(4, '\0')); // no next folder: no thumbnail
        tiff.append(table).append(values);
    };
    writeIfd(ifd0);
    writeIfd(exifIfd);
    writeIfd(gpsIfd);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xff));
    return segment + payload;
}

// 200 phone photos in folder (photo000.jpg ...), made when the set is not complete.
QStringList phonePhotos(const QString &folder, bool *fromPhotographs)
{
    const QStringList sources = wallpaperPhotographs();
    *fromPhotographs = !sources.isEmpty();
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < kFiles; ++i)
        paths << QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
    const QByteArray version = QByteArray(kPhoneSetVersion) + '\n' + sources.join(QLatin1Char('\n')).toUtf8();
    const QString doneMark = folder + QStringLiteral("/set.txt");
    QFile mark(doneMark);
    bool complete = mark.open(QIODevice::ReadOnly) && mark.readAll() == version;
    mark.close();
    for (const QString &p : paths)
        complete = complete && QFile::exists(p);
    if (complete)
        return paths;
    QFile::remove(doneMark);
    std::printf("making %d phone photos of %dx%d in %s ...\n", kPhoneDistinct, kPhotoSize.width(), kPhotoSize.height(),
                qPrintable(folder));
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kPhoneDistinct; ++i) {
        // A phone's noise reduction and compression leave about 1.2 MB of a
        // 12 MP scene: a little noise on smooth scenes, detailed ones
        // softened first (as the phone's processing does).
        QImage scene = phoneScene(sources.isEmpty() ? QString() : sources[i % sources.size()], i);
        if (scene.isNull())
            return {};
        for (int attempt = 0; attempt < 4; ++attempt) {
            qint64 size = 0;
            for (int amplitude : {0, 1, 2, 3, 4, 6}) {
                QImage picture = scene;
                addNoise(picture, i, amplitude);
                // Untagged (sRGB) or Display P3, as phones write them.
                picture.setColorSpace(i % 2 == 1 ? QColorSpace(QColorSpace::DisplayP3) : QColorSpace());
                QFile::remove(paths[i]);
                QImageWriter writer(paths[i], "jpeg");
                writer.setQuality(kPhoneQuality);
                if (!writer.write(picture)) {
                    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(paths[i]),
                                 qPrintable(writer.errorString()));
                    return {};
                }
                size = QFileInfo(paths[i]).size();
                if (size >= 1100 * 1000)
                    break;
            }
            if (size <= 1400 * 1000)
                break;
            scene = scene.scaled(scene.size() * 0.7, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .scaled(kPhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    // The EXIF block right after the start of the file, where phones put it.
    for (int i = 0; i < kPhoneDistinct; ++i) {
        QFile file(paths[i]);
        if (!file.open(QIODevice::ReadWrite))
            return {};
        const QByteArray jpeg = file.readAll();
        if (!file.seek(0) || file.write(jpeg.left(2) + phoneExif(i) + jpeg.mid(2)) < 0)
            return {};
    }
    for (int i = kPhoneDistinct; i < kFiles; ++i) {
        QFile::remove(paths[i]);
        const QString source = paths[i % kPhoneDistinct];
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(paths[i]).constData()) != 0)
            QFile::copy(source, paths[i]);
    }
    if (!mark.open(QIODevice::WriteOnly) || mark.write(version) < 0)
        return {};
    std::printf("made in %.1f s\n", t.elapsed() / 1000.0);
    return paths;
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

// djpeg -scale 1/8 decoding the files one after the other; the pixels go to
// /dev/null. False when djpeg failed.
bool djpegChain(const QString &djpeg, const QStringList &paths)
{
    for (const QString &p : paths) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(djpeg, {QStringLiteral("-scale"), QStringLiteral("1/8"), QStringLiteral("-outfile"),
                              QStringLiteral("/dev/null"), p});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::fprintf(stderr, "djpeg failed on %s\n", qPrintable(p));
            return false;
        }
    }
    return true;
}

// `chains` djpeg chains side by side, the files dealt out between them in
// turn. Returns the wall time in ms (-1 when djpeg failed); *cpu the
// processes' processor time.
double referenceDjpeg(const QString &djpeg, const QStringList &paths, int chains, double *cpu)
{
    std::vector<QStringList> parts(size_t(qMax(1, chains)));
    for (int i = 0; i < paths.size(); ++i)
        parts[size_t(i) % parts.size()] << paths[i];
    const double cpuBefore = bench::childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    std::vector<char> ok(parts.size(), 0);
    std::vector<std::thread> runners;
    for (size_t c = 1; c < parts.size(); ++c)
        runners.emplace_back([&, c] { ok[c] = djpegChain(djpeg, parts[c]); });
    ok[0] = djpegChain(djpeg, parts[0]);
    for (std::thread &r : runners)
        r.join();
    const double wall = clock.nsecsElapsed() / 1e6;
    *cpu = bench::childrenCpuMs() - cpuBefore;
    return std::all_of(ok.begin(), ok.end(), [](char c) { return c != 0; }) ? wall : -1;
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
    const QString data = QString::fromUtf8(ORVANE_BENCH_DATA_DIR);
    const bool camera = qEnvironmentVariable("ORVANE_THUMBS_PHOTOS") == QLatin1String("camera");
    QString kind;
    QStringList paths;
    if (camera) {
        paths = bench::realPhotos(data + "/thumbs-real-12mp");
        kind = QStringLiteral("camera photographs (grainy, quality 94)");
    } else {
        bool fromPhotographs = false;
        paths = phonePhotos(data + "/thumbs-phone-12mp", &fromPhotographs);
        kind = fromPhotographs ? QStringLiteral("phone photos (photographs, quality 90)")
                               : QStringLiteral("phone photos (painted scenes, quality 90)");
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
    const int two = qMin(2, qMax(1, QThread::idealThreadCount()));
    // ours / reference per round, in wall and in processor time.
    std::vector<double> oneWall, twoWall, oneCpu, twoCpu, firstMs, oneRefMs, twoRefMs, warmRatio, oneBusy, twoBusy;
    Listing one, both, warm;
    bool allMade = true;
    for (int round = 0; round < kRounds; ++round) {
        // A private, empty thumbnail cache per listing: never the user's own.
        QTemporaryDir cacheOne(data + "/thumbs-cache-XXXXXX");
        qputenv("XDG_CACHE_HOME", cacheOne.path().toUtf8());
        one = listFolder(paths, 1);
        double oneRefCpu = 0, twoRefCpu = 0;
        const double oneRef = referenceDjpeg(djpeg, paths, 1, &oneRefCpu);
        QTemporaryDir cacheTwo(data + "/thumbs-cache-XXXXXX");
        qputenv("XDG_CACHE_HOME", cacheTwo.path().toUtf8());
        both = listFolder(paths, two);
        const double twoRef = referenceDjpeg(djpeg, paths, two, &twoRefCpu);
        warm = listFolder(paths, two);
        if (oneRef <= 0 || twoRef <= 0)
            return 1;
        allMade = allMade && one.ok == kFiles && both.ok == kFiles && warm.fromCache == kFiles;
        firstMs.push_back(both.firstMs);
        oneRefMs.push_back(oneRef);
        twoRefMs.push_back(twoRef);
        oneWall.push_back(one.allMs / oneRef);
        twoWall.push_back(both.allMs / twoRef);
        oneCpu.push_back(one.cpuMs / oneRefCpu);
        twoCpu.push_back(both.cpuMs / twoRefCpu);
        warmRatio.push_back(warm.allMs / twoRef);
        oneBusy.push_back(one.cpuMs / one.allMs);
        twoBusy.push_back(both.cpuMs / both.allMs);
        std::printf("  round %d: 1 thread %6.0f ms, djpeg %6.0f ms; %d threads %6.0f ms, %d djpeg side by side %6.0f ms; "
                    "load %.1f\n",
                    round + 1, one.allMs, oneRef, two, both.allMs, two, twoRef, bench::loadAverage());
        std::fflush(stdout);
    }

    std::printf("\nthumbnail listing of %d JPEG %s, %dx%d, %.2f MB each on average, load average %.1f, %d rounds\n",
                kFiles, qPrintable(kind), kPhotoSize.width(), kPhotoSize.height(), double(bytes) / kFiles / 1e6,
                bench::loadAverage(), kRounds);
    std::printf("  references (djpeg -scale 1/8): one process %.0f ms median (worst %.0f), %d side by side %.0f ms "
                "median (worst %.0f)\n",
                median(oneRefMs), bench::largest(oneRefMs), two, median(twoRefMs), bench::largest(twoRefMs));
    std::printf("  first thumbnail                          wall median %7.1f ms, worst %7.1f ms   target <= 300 ms: %s\n",
                median(firstMs), bench::largest(firstMs), verdict(bench::largest(firstMs) <= 300));
    std::printf("  1 thread  / 1 djpeg                      wall ratio median %.3f, worst %.3f     target <= 0.8: %s\n",
                median(oneWall), bench::largest(oneWall), verdict(bench::largest(oneWall) <= 0.8));
    std::printf("  %d threads / %d djpeg side by side        wall ratio median %.3f, worst %.3f     target <= 0.8: %s\n",
                two, two, median(twoWall), bench::largest(twoWall), verdict(bench::largest(twoWall) <= 0.8));
    std::printf("  processor time / djpeg's                 1 thread median %.3f (worst %.3f), %d threads median %.3f "
                "(worst %.3f)\n",
                median(oneCpu), bench::largest(oneCpu), two, median(twoCpu), bench::largest(twoCpu));
    std::printf("  cores kept busy (processor / wall time)  1 thread median %.2f (lowest %.2f), %d threads median %.2f "
                "(lowest %.2f)\n",
                median(oneBusy), bench::smallest(oneBusy), two, median(twoBusy), bench::smallest(twoBusy));
    std::printf("  second listing (cache) / %d djpeg         wall ratio median %.4f, worst %.4f   target <= 0.1: %s\n", two,
                median(warmRatio), bench::largest(warmRatio), verdict(bench::largest(warmRatio) <= 0.1));
    std::printf("  peak memory of the last listing      +%7ld MB (process peak %ld MB)  target < 100 MB: %s\n",
                both.peakKb / 1024, both.processPeakKb / 1024, verdict(both.processPeakKb < 100 * 1024));
    std::printf("  thumbnails made %d/%d (1 thread), %d/%d (%d threads), second listing from cache %d/%d (last round)\n",
                one.ok, kFiles, both.ok, kFiles, two, warm.fromCache, kFiles);
    return allMade ? 0 : 1;
}
