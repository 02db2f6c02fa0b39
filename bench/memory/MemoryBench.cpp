// Peak memory of `orvane-tool image info` against Python with PIL reading the
// same file (Image.open(...).load(): the whole picture decoded), each run as
// its own process one right after the other so both meet the same load.
// Three files: a 16 x 16 PNG (what the program costs before any picture:
// libraries loaded, start-up), a 24 megapixel photo as JPEG (the decoded
// picture held once) and 24 megapixels of noise as JPEG (a file of about
// 17 MB, which costs its size again if it is read whole before decoding). ORVANE_BENCH_ROUNDS (default 5) sets the rounds; the peak
// resident size of each run comes from the kernel (wait4, read by the small
// program peak_rss_of).
//
// Prints per file: our peak and PIL's, median and worst, and their ratio.
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include "engines/codec/Codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRandomGenerator>

#include <QProcess>

#include <cstdio>

using namespace orvane;

namespace {

// Runs a program with its output thrown away; its peak resident size in MB,
// or -1 when it could not run or failed.
double peakMb(const QStringList &command)
{
    QProcess process;
    process.start(QStringLiteral(ORVANE_PEAK_RSS_OF), command);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    bool number = false;
    const double kb = process.readAllStandardOutput().trimmed().toDouble(&number);
    return number ? kb / 1024.0 : -1;
}

QString python()
{
    // Debian's interpreter, where python3-pil is installed.
    return QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

// 24 megapixels of coloured noise at quality 85: nothing to compress, so
// the file is about as large as a JPEG of this size gets in practice.
bool makeNoiseJpeg(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    QImage noise(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator random(24);
    for (int y = 0; y < noise.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            row[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(85);
    return writer.write(noise);
}

bool makeFiles(const QString &folder, QString *png, QString *jpeg)
{
    QDir().mkpath(folder);
    *png = folder + "/small16.png";
    *jpeg = folder + "/photo24mp.jpg";
    if (!QFileInfo::exists(*png)) {
        QImage small = bench::photo(3, QSize(16, 16));
        if (!codec::encodeFile(small, *png))
            return false;
    }
    if (!QFileInfo::exists(*jpeg)) {
        std::printf("generating a 24 megapixel photo in %s ...\n", qPrintable(folder));
        std::fflush(stdout);
        QString error;
        if (!codec::encodeFile(bench::photo(7, QSize(6000, 4000)), *jpeg, &error)) {
            std::printf("cannot write %s: %s\n", qPrintable(*jpeg), qPrintable(error));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The photo is drawn offscreen; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = qMax(1, qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") > 0
                                   ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS")
                                   : 5);
    QString png, jpeg;
    if (!makeFiles(QStringLiteral(ORVANE_BENCH_DATA_DIR "/memory"), &png, &jpeg))
        return 1;
    const QString noise = QStringLiteral(ORVANE_BENCH_DATA_DIR "/memory/noise24mp.jpg");
    if (!makeNoiseJpeg(noise)) {
        std::printf("cannot write %s\n", qPrintable(noise));
        return 1;
    }
    const QString pil = "import sys\nfrom PIL import Image\nImage.open(sys.argv[1]).load()\n";
    if (peakMb({python(), "-c", pil, png}) < 0) {
        std::printf("memory_bench: skipped, Python's PIL is missing (Debian package python3-pil)\n");
        return 0;
    }
    const struct {
        const char *what;
        QString file;
        double target;
    } cases[] = {
        {"16x16 PNG", png, 1.5},
        {"24 MP JPEG", jpeg, 1.15},
        {"24 MP noise JPEG", noise, 1.15},
    };
    std::printf("memory_bench: peak resident size of `orvane-tool image info FILE` vs python3 PIL "
                "Image.open(FILE).load(), %d rounds, load %.2f\n",
                rounds, bench::loadAverage());
    for (const auto &c : cases) {
        bench::Comparison peak;
        for (int r = 0; r < rounds; ++r) {
            const double ours = peakMb({QStringLiteral(ORVANE_TOOL_PATH), "image", "info", c.file});
            const double theirs = peakMb({python(), "-c", pil, c.file});
            if (ours < 0 || theirs < 0) {
                std::printf("memory_bench: %s: a run failed (ours %.1f, PIL %.1f)\n", c.what, ours, theirs);
                return 1;
            }
            peak.add(ours, theirs);
        }
        const bench::Spread o = peak.oursSpread(), p = peak.referenceSpread(), ratio = peak.ratio();
        std::printf("  %-16s (%.1f MB file): orvane-tool %.1f MB median, %.1f worst; reference PIL %.1f MB median, "
                    "%.1f worst; ratio to PIL %.2f median, %.2f worst (target <= %.2f) %s\n",
                    c.what, QFileInfo(c.file).size() / 1048576.0, o.median, o.worst, p.median, p.worst,
                    ratio.median, ratio.worst, c.target, ratio.worst <= c.target ? "ok" : "OVER");
    }
    std::printf("  load after: %.2f\n", bench::loadAverage());
    return 0;
}
