/*
 * Makes the benchmarks' shared JPEG photos on disk, either drawn from seeded gradients and noise
 * (photos) or cut from installed wallpaper photographs (realPhotos). Both functions write the
 * distinct pictures first, then fill the remaining names with hard links to them, copying where
 * linking fails. When a complete set from an earlier run is already present, they return its paths
 * without rewriting anything. photo and cameraPicture only build images in memory; the two list
 * functions do all the file writing.
 */
#include "BenchPhotos.h"

#include "engines/codec/Codec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

namespace orvane::bench {

QImage photo(int seed, QSize size)
{
    // The seed is folded into the generator's start, so each seed gives its own repeatable
    // picture.
    QRandomGenerator rng(quint32(seed) * 7919u + 17u);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv(rng.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(rng.bounded(360), 160, 90));
    p.fillRect(image.rect(), sky);
    // Forty translucent radial blobs fading to transparent, with radii 100 to 799 px and ellipse
    // heights 0.5 to 1.5 times the radius, are painted over the vertical sky gradient.
    for (int i = 0; i < 40; ++i) {
        const QPointF c(rng.bounded(size.width()), rng.bounded(size.height()));
        const qreal r = 100 + rng.bounded(700);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor::fromHsv(rng.bounded(360), 80 + rng.bounded(150), 80 + rng.bounded(170), 200));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r, r * (0.5 + rng.bounded(1.0)));
    }
    // The painter must end before the pixels are changed directly below.
    p.end();
    // Noise: a cheap generator per row keeps this under a second per photo.
    quint32 state = quint32(seed) * 2654435761u + 1u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The top five bits minus 16 give noise from -16 to 15, added equally to all three
            // channels and clamped to 0..255.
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
    for (int i = 0; i < kPhotoFiles; ++i)
        paths << QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
    // A set with every file present is reused without looking at its contents; deleting any one
    // file makes every file again.
    bool complete = true;
    for (const QString &p : paths)
        complete = complete && QFile::exists(p);
    if (complete)
        return paths;
    std::printf("generating %d photos of %dx%d in %s ...\n", kPhotoFiles, kPhotoSize.width(), kPhotoSize.height(),
                qPrintable(folder));
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kDistinctPhotos; ++i) {
        QString error;
        if (!codec::encodeFile(photo(i), paths[i], &error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(paths[i]), qPrintable(error));
            // The first failed write returns an empty list, and files already written stay on
            // disk.
            return {};
        }
    }
    // File i links to distinct picture i % kDistinctPhotos, so photo010 shares photo000's data.
    // The old name is removed first because link fails on an existing name, and a copy is made
    // where linking is not possible.
    for (int i = kDistinctPhotos; i < kPhotoFiles; ++i) {
        QFile::remove(paths[i]);
        const QString source = paths[i % kDistinctPhotos];
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(paths[i]).constData()) != 0)
            QFile::copy(source, paths[i]);
    }
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
    return paths;
}

namespace {

// The package's photographs (its other pictures are drawn art).
const char *const kWallpaperPhotos[] = {"BytheWater", "ColdRipple", "ColorfulCups", "DarkestHour", "EveningGlow", "FallenLeaf",
                                        "Grey",       "Kite",       "OneStandsOut", "Path",        "summer_1am"};

// The largest JPEG of a wallpaper's sizes.
QString largestImage(const QString &wallpaper)
{
    QDir dir(QStringLiteral("/usr/share/wallpapers/%1/contents/images").arg(wallpaper));
    // Sorting by size puts the largest file first; an empty list means that wallpaper is not
    // installed.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Size);
    return files.isEmpty() ? QString() : files.first().filePath();
}

// A photograph as a 12 MP camera file: the middle 4:3 of it, scaled, with
// grain (a scaled-up picture is smoother than a sensor's).
QImage cameraPicture(const QImage &source, int seed)
{
    const QSize src = source.size();
    QRect cut(QPoint(0, 0), src);
    // A source wider than 4:3 keeps its full height and loses width at both sides, otherwise it
    // keeps its full width and loses height; for example, 1920x1080 gives a 1440x1080 cut starting
    // at x = 240.
    if (src.width() * 3 > src.height() * 4)
        cut = QRect((src.width() - src.height() * 4 / 3) / 2, 0, src.height() * 4 / 3, src.height());
    else
        cut = QRect(0, (src.height() - src.width() * 3 / 4) / 2, src.width(), src.width() * 3 / 4);
    QImage image = source.copy(cut)
                       .scaled(kPhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    quint32 state = quint32(seed) * 2654435761u + 7u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // Finer grain than photo's: -6 to 6 per pixel.
            const int n = int((state >> 24) % 13) - 6;
            const QRgb v = line[x];
            line[x] = qRgb(qBound(0, qRed(v) + n, 255), qBound(0, qGreen(v) + n, 255), qBound(0, qBlue(v) + n, 255));
        }
    }
    // No embedded profile (some of the package's files carry one that libpng
    // warns about whenever a thumbnail keeps it): plain sRGB, as most
    // cameras write their files.
    image.setColorSpace(QColorSpace());
    return image;
}

} // namespace

QStringList realPhotos(const QString &folder)
{
    QStringList sources;
    for (const char *name : kWallpaperPhotos) {
        const QString path = largestImage(QString::fromLatin1(name));
        if (!path.isEmpty())
            sources << path;
    }
    if (sources.isEmpty())
        return {};
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < kPhotoFiles; ++i)
        paths << QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
    // The set is complete when its last step, the list of sources, is written.
    const QString doneMark = folder + QStringLiteral("/sources.txt");
    QFile mark(doneMark);
    // The set counts as complete only when the mark file holds exactly the current source list and
    // every output exists, so a different set of installed wallpapers causes a rebuild.
    bool complete = mark.open(QIODevice::ReadOnly) && QString::fromUtf8(mark.readAll()) == sources.join(QLatin1Char('\n'));
    for (const QString &p : paths)
        complete = complete && QFile::exists(p);
    if (complete)
        return paths;
    mark.close();
    // The old mark is removed before any photo is rewritten, so an interrupted run is never taken
    // as complete.
    QFile::remove(doneMark);
    std::printf("making %d photographs of %dx%d from the wallpaper package in %s ...\n", int(sources.size()),
                kPhotoSize.width(), kPhotoSize.height(), qPrintable(folder));
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < sources.size(); ++i) {
        const QImage source(sources[i]);
        if (source.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(sources[i]));
            return {};
        }
        QFile::remove(paths[i]);
        QImageWriter writer(paths[i], "jpeg");
        writer.setQuality(94);
        if (!writer.write(cameraPicture(source, i))) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(paths[i]), qPrintable(writer.errorString()));
            return {};
        }
    }
    // With n sources found, photo i from n onward links to photo i % n.
    for (int i = int(sources.size()); i < kPhotoFiles; ++i) {
        QFile::remove(paths[i]);
        const QString source = paths[i % sources.size()];
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(paths[i]).constData()) != 0)
            QFile::copy(source, paths[i]);
    }
    // Writing the mark last makes it the sign of a finished set; if it cannot be written, an empty
    // list is returned even though the photos exist.
    if (!mark.open(QIODevice::WriteOnly) || mark.write(sources.join(QLatin1Char('\n')).toUtf8()) < 0)
        return {};
    std::printf("made in %.1f s\n", t.elapsed() / 1000.0);
    return paths;
}

} // namespace orvane::bench
