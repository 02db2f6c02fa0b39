// Build-time tool: renders the scalable application icon into the square PNG
// sizes of the hicolor icon theme.
//   orvane-render-icon ICON.svg OUT_DIR SIZE...  writes OUT_DIR/SIZE.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a readable SVG picture\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "%s: cannot create the folder\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "%s: not an icon size (8 to 1024)\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        // Written beside the target and renamed, so an interrupted build never
        // leaves a torn PNG that a later build would take as up to date.
        const QString target = out.filePath(QString::number(size) + ".png");
        const QString part = target + ".part";
        if (!image.convertToFormat(QImage::Format_ARGB32).save(part, "PNG") ||
            (QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(part, target)) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
