// libFuzzer target for receiving a package from another computer. The input
// is taken three ways: as the received archive itself (when it starts like a
// zip file), and as the table of an album package and of a slide show
// package, each put into an archive here with a picture and a sound file.
// Every archive is extracted into a fresh root folder and its table merged
// into that root's organizer and slide show tables, which are then read.
//
// What must hold: nothing is written outside the root's Pictures folder but
// the tables, no link and no folder is left in it, and every row the merge
// wrote points at a file directly in Pictures.
#include "engines/albums/OrganizerStore.h"
#include "engines/packages/Packages.h"
#include "engines/shows/SlideShowStore.h"
#include "engines/zip/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orvane;
using namespace orvane::packages;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

bool inPictures(const QString &pictures, const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    return info.path() == pictures && !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/'));
}

// Only plain files in Pictures; besides, only the tables' own files.
void checkRoot(const QString &root)
{
    const QString pictures = root + "/Pictures";
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString rel = QDir(root).relativeFilePath(info.filePath());
        if (info.isSymLink())
            abort();
        if (rel.startsWith("Pictures/")) {
            if (!info.isFile() || !inPictures(pictures, info.filePath()))
                abort();
            continue;
        }
        if (rel == "Pictures" || rel == "SlideShow" || rel == "Received" || rel.startsWith("Received/")
            || rel.startsWith("SlideShow/SlideShows") || rel.startsWith("Favorites"))
            continue;
        abort();
    }
}

void receive(const QString &root, const QString &zip)
{
    organizer::OrganizerStore organizer;
    organizer.open(root + "/Favorites.cds");
    slideshow::SlideShowStore shows;
    shows.open(root + "/SlideShow", "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");

    const ExtractResult got = ExtractPackage(zip, root);
    checkRoot(root);
    if (!got.ok)
        return;
    const QString pictures = root + "/Pictures";
    for (const QString &written : got.written)
        if (!inPictures(pictures, written))
            abort();
    if (got.hasAlbum && ImportAlbumPackage(organizer, root, got.storedAs).ok) {
        table::ClientDataSet &t = organizer.table();
        t.setFilter(QString());
        for (t.First(); !t.Eof(); t.Next())
            if (!inPictures(pictures, t.Value(organizer::colPath).toString()))
                abort();
        (void)organizer.albumNames();
    }
    if (got.hasSlideShow && ImportSlideShowPackage(shows, root, QStringLiteral("20261214"), got.storedAs).ok) {
        for (const slideshow::ShowTree &tree : shows.trees()) {
            for (const auto *files : {&tree.pictures, &tree.audio})
                for (const slideshow::ShowFile &f : *files)
                    if (!inPictures(pictures, f.path) || f.displayMs() < 0)
                        abort();
        }
    }
    checkRoot(root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir work;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString root = work.filePath("root");

    const auto fresh = [&] {
        QDir(root).removeRecursively();
        QDir().mkpath(root + "/SlideShow");
        QDir().mkpath(root + "/Received");
    };
    if (bytes.startsWith("PK")) {
        fresh();
        writeFile(root + "/Received/Transfer.Zip", bytes);
        receive(root, root + "/Received/Transfer.Zip");
    }
    for (const QString &table : {kAlbumTable, kShowTable}) {
        fresh();
        const QString zip = root + "/Received/Transfer.Zip";
        zip::ZipWriter writer;
        if (!writer.open(zip) || !writer.addData(table, bytes) || !writer.addData("a.jpg", "picture a")
            || !writer.addData("song.mp3", "sound") || !writer.commit())
            abort();
        receive(root, zip);
    }
    return 0;
}
