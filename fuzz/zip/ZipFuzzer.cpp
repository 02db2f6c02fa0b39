// libFuzzer target for extracting a received package: the input is written
// as an archive, opened, checked and extracted flat into a fresh folder with
// small bounds; afterwards nothing may lie outside that folder.
#include "engines/zip/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orvane::zip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir work;
    const QString archive = work.filePath("input.zip");
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QString out = work.filePath("out");
    QDir(out).removeRecursively();
    ZipReader reader;
    if (reader.open(archive)) {
        Limits limits;
        limits.maxEntries = 64;
        limits.maxEntrySize = 4 * 1024 * 1024;
        limits.maxTotalSize = 8 * 1024 * 1024;
        reader.extractAll(out, limits, false);
        QByteArray bytes;
        if (!reader.entries().empty())
            reader.readEntry(reader.entries().front().name, &bytes, 1024 * 1024);
    }
    // Only plain files directly in the output folder, and nothing beside it.
    QDirIterator it(work.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString rel = QDir(work.path()).relativeFilePath(info.filePath());
        if (rel == "input.zip" || rel == "out")
            continue;
        if (!rel.startsWith("out/") || rel.count('/') != 1 || info.isSymLink() || info.isDir())
            abort();
    }
    return 0;
}
