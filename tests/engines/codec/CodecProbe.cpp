// A small program over the codec alone, run by the module tests in a fresh
// process each time (the modules are opened once per process):
//   codec_probe read FILE...   one line per file: "ok WxH FORMAT" or "error: TEXT"
//   codec_probe write FILE     writes an 8 x 8 picture: "written" or "error: TEXT"
// then "modules: NAMES", the picture libraries' modules this process mapped.
#include "engines/codec/Codec.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace orvane::codec;

namespace {

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
}

// The names of the orvane-codec-* files in this process's memory map.
QStringList mappedModules()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList names;
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("unknown")};
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("orvane-codec-");
        if (at < 0)
            continue;
        const QByteArray file = line.mid(at + 13);
        const QString name = QString::fromUtf8(file.left(file.indexOf('.')));
        if (!names.contains(name))
            names << name;
    }
    names.sort();
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    // No application object: the codec finds its modules without one.
    if (argc >= 3 && qstrcmp(argv[1], "read") == 0) {
        for (int i = 2; i < argc; ++i) {
            const DecodeResult r = decodeFile(QString::fromLocal8Bit(argv[i]));
            print(r.ok() ? QStringLiteral("ok %1x%2 %3").arg(r.image.width()).arg(r.image.height()).arg(formatName(r.format))
                         : "error: " + r.error);
        }
    } else if (argc == 3 && qstrcmp(argv[1], "write") == 0) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QString error;
        print(encodeFile(image, QString::fromLocal8Bit(argv[2]), &error) ? QStringLiteral("written") : "error: " + error);
    } else {
        std::fprintf(stderr, "usage: codec_probe read FILE... | write FILE\n");
        return 2;
    }
    print("modules: " + mappedModules().join(QLatin1Char(' ')));
    return 0;
}
