#include "BenchPhotos.h"

#include "engines/codec/Codec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

namespace orvane::bench {

QImage photo(int seed, QSize size)
{
    QRandomGenerator rng(quint32(seed) * 7919u + 17u);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv(rng.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(rng.bounded(360), 160, 90));
    p.fillRect(image.rect(), sky);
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
    for (int i = 0; i < kPhotoFiles; ++i)
        paths << QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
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
            return {};
        }
    }
    for (int i = kDistinctPhotos; i < kPhotoFiles; ++i) {
        QFile::remove(paths[i]);
        const QString source = paths[i % kDistinctPhotos];
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(paths[i]).constData()) != 0)
            QFile::copy(source, paths[i]);
    }
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
    return paths;
}

} // namespace orvane::bench
