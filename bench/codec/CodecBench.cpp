// Decoding today's picture formats, measured against each format's reference
// decoder on the same files, side by side: WebP against dwebp, AVIF against
// avifdec, HEIC against heif-convert, JPEG XL against djxl, and camera RAW
// (a DNG) against LibRaw's dcraw_emu developing it in full. Each round decodes
// every file with ours and right after with the reference tool, so both meet
// the same load; the figures are the median and the worst of the rounds.
//
// The files are made once into the build folder from the benchmarks' real
// photographs (Debian's plasma-workspace-wallpapers at 12 megapixels with a
// sensor's grain, shared with the thumbnail benchmark) with each format's own
// encoder (cwebp, avifenc, heif-enc, cjxl); the DNG is written here: a 16-bit
// RGGB mosaic of the photograph with an 8-bit RGB preview of a quarter of its
// sides, as cameras embed one.
//
// Ours is the codec engine's decodeFile (file read, decoded, converted to the
// 32-bit picture the program shows) and, for RAW, decodeThumbnail of a
// 160 x 120 thumbnail from the preview. The reference tools run with their
// threads (dwebp -mt, avifdec -j all, libheif's and djxl's defaults) and write
// no output where they can (dwebp, djxl) or a raw Y4M into /dev/shm
// (avifdec, heif-convert) and a PPM to /dev/null (dcraw_emu); their process
// start is part of their time.
//
// Targets: full decode <= 1.2 x the reference; RAW thumbnail <= 0.1 x a full
// dcraw_emu development. ORVANE_BENCH_ROUNDS (default 3) sets the rounds;
// ORVANE_BENCH_CODEC_FORMATS (extensions, "webp,dng") measures only those.
#include "engines/codec/Codec.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <functional>
#include <vector>

using namespace orvane;

namespace {

constexpr int kDistinct = 2; // distinct photos per format

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

bool run(const QString &program, const QStringList &args, bool quietOutput = true)
{
    QProcess process;
    if (quietOutput)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), qPrintable(args.join(' ')));
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ DNG

// A little-endian TIFF directory entry; values of more than four bytes are
// placed after the directory.
struct Entry {
    quint16 tag, type;
    quint32 count;
    QByteArray data;
};

template <typename T> QByteArray le(std::initializer_list<T> values)
{
    QByteArray out;
    for (T v : values) {
        T w = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&w), sizeof w);
    }
    return out;
}

Entry shorts(quint16 tag, std::initializer_list<quint16> v) { return {tag, 3, quint32(v.size()), le<quint16>(v)}; }
Entry longs(quint16 tag, std::initializer_list<quint32> v) { return {tag, 4, quint32(v.size()), le<quint32>(v)}; }
Entry bytes(quint16 tag, std::initializer_list<quint8> v) { return {tag, 1, quint32(v.size()), le<quint8>(v)}; }
Entry ascii(quint16 tag, const char *text)
{
    const QByteArray d = QByteArray(text) + '\0';
    return {tag, 2, quint32(d.size()), d};
}

QByteArray directory(std::vector<Entry> entries, quint32 at, quint32 next)
{
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.tag < b.tag; });
    const quint32 size = 2 + 12 * quint32(entries.size()) + 4;
    QByteArray table = le<quint16>({quint16(entries.size())}), extra;
    for (const Entry &e : entries) {
        table += le<quint16>({e.tag, e.type}) + le<quint32>({e.count});
        if (e.data.size() <= 4) {
            table += e.data.leftJustified(4, '\0');
        } else {
            table += le<quint32>({at + size + quint32(extra.size())});
            extra += e.data;
            if (extra.size() % 2)
                extra += '\0';
        }
    }
    return table + le<quint32>({next}) + extra;
}

// A DNG of the photo: IFD 0 the RGB preview, its SubIFD the RGGB mosaic
// (16 bits, black 16, white 3841), camera white balance neutral.
bool writeDng(const QImage &photo, const QString &path)
{
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
    const quint32 w = rgb.width(), h = rgb.height();
    QByteArray mosaic(qsizetype(w) * h * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<quint16 *>(mosaic.data());
    for (quint32 y = 0; y < h; ++y) {
        const uchar *line = rgb.constScanLine(int(y));
        for (quint32 x = 0; x < w; ++x) {
            const int channel = (y % 2) * 2 + (x % 2); // R G / G B
            const uchar v = line[3 * x + (channel == 0 ? 0 : channel == 3 ? 2 : 1)];
            out[qsizetype(y) * w + x] = qToLittleEndian(quint16(16 + v * 15));
        }
    }
    const QImage small = rgb.scaled(int(w / 4), int(h / 4), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray preview;
    for (int y = 0; y < small.height(); ++y)
        preview.append(reinterpret_cast<const char *>(small.constScanLine(y)), small.width() * 3);

    QByteArray matrix;
    for (double v : {3.2406, -1.5372, -0.4986, -0.9689, 1.8758, 0.0415, 0.0557, -0.2040, 1.0570})
        matrix += le<qint32>({qint32(v * 10000), 10000});
    const std::vector<Entry> colour = {bytes(50706, {1, 4, 0, 0}), ascii(50708, "Orvane Bench"),
                                       Entry{50721, 10, 9, matrix}, Entry{50728, 5, 3, le<quint32>({1, 1, 1, 1, 1, 1})},
                                       shorts(50778, {21}), ascii(271, "Orvane"), ascii(272, "Bench"), shorts(274, {1})};
    const quint32 mosaicAt = 8, previewAt = mosaicAt + quint32(mosaic.size());
    const quint32 first = previewAt + quint32(preview.size());
    auto previewTags = [&](quint32 sub) {
        std::vector<Entry> t = {longs(254, {1}), longs(256, {quint32(small.width())}), longs(257, {quint32(small.height())}),
                                shorts(258, {8, 8, 8}), shorts(259, {1}), shorts(262, {2}), longs(273, {previewAt}),
                                shorts(277, {3}), longs(278, {quint32(small.height())}),
                                longs(279, {quint32(preview.size())}), shorts(284, {1}), longs(330, {sub})};
        t.insert(t.end(), colour.begin(), colour.end());
        return t;
    };
    const std::vector<Entry> mosaicTags = {
        longs(254, {0}), longs(256, {w}), longs(257, {h}), shorts(258, {16}), shorts(259, {1}), shorts(262, {32803}),
        longs(273, {mosaicAt}), shorts(277, {1}), longs(278, {h}), longs(279, {quint32(mosaic.size())}),
        shorts(284, {1}), shorts(33421, {2, 2}), bytes(33422, {0, 1, 1, 2}), shorts(50714, {16}),
        shorts(50717, {16 + 255 * 15})};
    const quint32 sub = first + quint32(directory(previewTags(0), first, 0).size());
    QByteArray file = QByteArray("II*\0", 4) + le<quint32>({first}) + mosaic + preview;
    file += directory(previewTags(sub), first, 0) + directory(mosaicTags, sub, 0);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(file) == file.size();
}

// ------------------------------------------------------------------ formats

struct Kind {
    const char *name;
    const char *ext;
    const char *referenceName;
    // Makes `out` from the PNG `png` (empty for RAW, written here).
    std::function<bool(const QString &png, const QString &out)> make;
    // The reference tool's arguments to decode `in`.
    std::function<QStringList(const QString &in)> reference;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString data = QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/codec-real-12mp";
    const QStringList photographs = bench::realPhotos(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-real-12mp");
    if (photographs.size() < kDistinct) {
        std::fprintf(stderr, "the real photographs could not be made (package plasma-workspace-wallpapers, see "
                             "scripts/install-deps.sh)\n");
        return 1;
    }
    QDir().mkpath(data);
    const QString scratch = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir outputs(scratch + "/orvane-codec-bench-XXXXXX");

    const char *needed[] = {"cwebp", "dwebp", "avifenc", "avifdec", "heif-enc", "heif-convert", "cjxl", "djxl", "dcraw_emu"};
    for (const char *n : needed)
        if (tool(n).isEmpty()) {
            std::fprintf(stderr, "%s not found (packages webp, libavif-bin, libheif-examples, libjxl-tools, libraw-bin; "
                                 "see scripts/install-deps.sh)\n", n);
            return 1;
        }

    const QString y4m = outputs.filePath("out.y4m");
    const std::vector<Kind> kinds = {
        {"WebP", "webp", "dwebp -mt",
         [](const QString &png, const QString &out) { return run(tool("cwebp"), {"-quiet", "-q", "85", png, "-o", out}); },
         [](const QString &in) { return QStringList{"-mt", in}; }},
        {"AVIF", "avif", "avifdec -j all",
         [](const QString &png, const QString &out) { return run(tool("avifenc"), {"-s", "8", "-j", "all", png, out}); },
         [y4m](const QString &in) { return QStringList{"-j", "all", in, y4m}; }},
        {"HEIC", "heic", "heif-convert",
         [](const QString &png, const QString &out) {
             return run(tool("heif-enc"), {"-q", "85", "-p", "preset=fast", png, "-o", out});
         },
         [y4m](const QString &in) { return QStringList{"--quiet", in, y4m}; }},
        {"JPEG XL", "jxl", "djxl",
         [](const QString &png, const QString &out) { return run(tool("cjxl"), {"--quiet", "-d", "1", png, out}); },
         [](const QString &in) { return QStringList{in}; }},
        {"RAW (DNG)", "dng", "dcraw_emu -w",
         {},
         [](const QString &in) { return QStringList{"-w", "-Z", "-", in}; }},
    };
    const QString referenceTool[] = {tool("dwebp"), tool("avifdec"), tool("heif-convert"), tool("djxl"), tool("dcraw_emu")};

    // The files, made once.
    std::vector<QStringList> files(kinds.size());
    QElapsedTimer making;
    making.start();
    for (int p = 0; p < kDistinct; ++p) {
        const QString png = outputs.filePath(QStringLiteral("photo%1.png").arg(p));
        QImage photo;
        for (size_t k = 0; k < kinds.size(); ++k) {
            const QString path = QStringLiteral("%1/photo%2.%3").arg(data).arg(p).arg(QLatin1String(kinds[k].ext));
            files[k] << path;
            if (QFileInfo::exists(path))
                continue;
            if (photo.isNull()) {
                std::printf("making photo %d in %s ...\n", p, qPrintable(data));
                std::fflush(stdout);
                photo = QImage(photographs[p]).convertToFormat(QImage::Format_RGB32);
                if (photo.isNull() || !photo.save(png, "PNG", 90))
                    return 1;
            }
            const QString partial = path + ".part";
            const bool made = kinds[k].make ? kinds[k].make(png, partial) : writeDng(photo, partial);
            if (!made || !QFile::rename(partial, path)) {
                std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    if (making.elapsed() > 1000)
        std::printf("made in %.1f s\n", making.elapsed() / 1000.0);
    for (const QStringList &list : files)
        for (const QString &p : list) {
            QFile f(p); // both sides read from the page cache
            if (f.open(QIODevice::ReadOnly))
                f.readAll();
        }

    const int rounds = qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") : 3;
    std::vector<bench::Comparison> full(kinds.size());
    bench::Comparison rawThumb;
    bool allDecoded = true;
    auto timed = [](const std::function<bool()> &work, bool *ok) {
        QElapsedTimer clock;
        clock.start();
        *ok = work() && *ok;
        return clock.nsecsElapsed() / 1e6;
    };
    const QStringList only = qEnvironmentVariable("ORVANE_BENCH_CODEC_FORMATS").split(u',', Qt::SkipEmptyParts);
    auto measured = [&only](const Kind &kind) { return only.isEmpty() || only.contains(QLatin1String(kind.ext)); };
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (!measured(kinds[k]))
                continue;
            for (const QString &path : files[k]) {
                bool ok = true;
                const double ours = timed([&] {
                    const codec::DecodeResult r = codec::decodeFile(path);
                    return r.ok() && !r.damaged && r.image.size() == bench::kPhotoSize;
                }, &ok);
                const double reference = timed([&] { return run(referenceTool[k], kinds[k].reference(path)); }, &ok);
                full[k].add(ours, reference);
                if (kinds[k].ext == QLatin1String("dng")) {
                    const double thumb = timed([&] {
                        const codec::DecodeResult r = codec::decodeThumbnail(path, QSize(160, 120));
                        return r.ok() && r.image.width() <= 160 && r.image.height() <= 120;
                    }, &ok);
                    rawThumb.add(thumb, reference);
                }
                if (!ok)
                    std::fprintf(stderr, "%s: a decode failed on %s\n", kinds[k].name, qPrintable(path));
                allDecoded = allDecoded && ok;
            }
        }
        std::printf("  round %d done\n", round + 1);
        std::fflush(stdout);
    }

    std::printf("\ndecoding today's formats, %d real photographs of %dx%d each, %d rounds, load average %.1f\n", kDistinct,
                bench::kPhotoSize.width(), bench::kPhotoSize.height(), rounds, bench::loadAverage());
    std::printf("  %-10s %-16s %21s %21s %23s\n", "format", "reference", "ours ms (med/worst)", "ref ms (med/worst)",
                "ratio (median/worst)");
    bool met = true;
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (!measured(kinds[k]))
            continue;
        const bench::Spread o = full[k].oursSpread(), r = full[k].referenceSpread(), q = full[k].ratio();
        const bool ok = q.worst <= 1.2;
        met = met && ok;
        std::printf("  %-10s %-16s %9.0f / %9.0f %9.0f / %9.0f %10.3f / %8.3f  target <= 1.2: %s\n", kinds[k].name,
                    kinds[k].referenceName, o.median, o.worst, r.median, r.worst, q.median, q.worst, ok ? "ok" : "MISSED");
    }
    const bench::Spread o = rawThumb.oursSpread(), q = rawThumb.ratio();
    const bool thumbOk = q.worst <= 0.1;
    if (!rawThumb.ours.empty())
        std::printf("  RAW thumbnail 160x120 from the preview: %.1f / %.1f ms, against a full dcraw_emu development "
                    "ratio %.4f / %.4f  target <= 0.1: %s\n",
                    o.median, o.worst, q.median, q.worst, thumbOk ? "ok" : "MISSED");
    std::printf("  all targets met: %s\n", met && (rawThumb.ours.empty() || thumbOk) ? "yes" : "no");
    return allDecoded ? 0 : 1;
}
