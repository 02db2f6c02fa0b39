// orvane-tool album: HTML albums of the pictures of a folder, made by the
// same engine as the Batch tab.
#include "ProgressLine.h"
#include "ToolCommands.h"

#include "engines/codec/Codec.h"
#include "engines/batch/HtmlAlbum.h"

#include <QDir>
#include <QFileInfo>

using namespace orvane;

namespace {

int html(const QStringList &args)
{
    QStringList rest = args;
    int perPage = 0;
    QString title, zip;
    bool web = false;
    for (int k = 0; k < rest.size();) {
        const QString a = rest[k];
        if ((a == "--per-page" || a == "--title" || a == "--zip") && k + 1 < rest.size()) {
            const QString v = rest[k + 1];
            if (a == "--per-page") {
                bool ok = false;
                perPage = v.toInt(&ok);
                if (!ok || perPage <= 0) {
                    tool::err("orvane-tool album html: --per-page needs a number above 0");
                    return 2;
                }
            } else if (a == "--title") {
                title = v;
            } else {
                zip = v;
            }
            rest.remove(k, 2);
        } else if (a == "--web") {
            web = true;
            rest.remove(k);
        } else if (a.startsWith("--") || (a.startsWith('-') && a.size() > 1)) {
            tool::err("orvane-tool album html: unknown option " + a);
            tool::err("usage: orvane-tool album html FOLDER OUTDIR [--per-page N] [--title T] [--web] [--zip FILE]");
            return 2;
        } else {
            ++k;
        }
    }
    if (rest.size() != 2) {
        tool::err("usage: orvane-tool album html FOLDER OUTDIR [--per-page N] [--title T] [--web] [--zip FILE]");
        return 2;
    }
    const QDir folder(rest[0]);
    if (!folder.exists()) {
        tool::err("orvane-tool album html: no folder " + rest[0]);
        return 1;
    }
    const QStringList readable = codec::readableExtensions();
    QStringList pictures;
    for (const QFileInfo &f : folder.entryInfoList(QDir::Files, QDir::Name))
        if (readable.contains(f.suffix().toUpper()))
            pictures << f.absoluteFilePath();
    if (pictures.isEmpty()) {
        tool::err("orvane-tool album html: no pictures in " + rest[0]);
        return 1;
    }
    batch::AlbumOptions o;
    o.pictures = pictures;
    o.pagePath = QDir(rest[1]).absoluteFilePath("index.htm");
    o.title = title.isEmpty() ? QFileInfo(folder.absolutePath()).fileName() : title;
    o.localUse = !web;
    o.zipPath = zip;
    if (perPage > 0) {
        // The thumbnail size whose rows and columns give the most pictures a
        // page, N at most (more columns first).
        int columns = 1, rows = 1;
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= 6; ++r)
                if (c * r <= perPage && (c * r > columns * rows || (c * r == columns * rows && c > columns))) {
                    columns = c;
                    rows = r;
                }
        const int widths[] = {0, 500, 400, 300, 200, 100};
        const int heights[] = {0, 700, 500, 400, 300, 200, 100};
        o.widthText = QString::number(widths[columns]);
        o.heightText = QString::number(heights[rows]);
    }
    batch::AlbumResult r;
    {
        tool::ProgressLine progress;
        r = batch::buildAlbum(o, [&progress](int done, int total, const QString &) {
            progress.show(QStringLiteral("thumbnails %1 / %2").arg(done).arg(total));
        });
    }
    if (!r.ok()) {
        tool::err("orvane-tool album html: " + r.error);
        return 1;
    }
    tool::out(QStringLiteral("%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6")
                  .arg(pictures.size())
                  .arg(r.added)
                  .arg(r.pages)
                  .arg(r.perRow)
                  .arg(r.perColumn)
                  .arg(QDir::toNativeSeparators(o.pagePath)));
    for (const QString &bad : r.unreadable)
        tool::err("cannot be read: " + QDir::toNativeSeparators(bad));
    if (!zip.isEmpty())
        tool::out("zip: " + QDir::toNativeSeparators(zip));
    return 0;
}

int run(const QStringList &args)
{
    if (!args.isEmpty() && args[0] == "html")
        return html(args.mid(1));
    tool::err("usage: orvane-tool album html FOLDER OUTDIR [--per-page N] [--title T] [--web] [--zip FILE]");
    return 2;
}

const bool registered = tool::registerCommand(
    {"album",
     "album html FOLDER OUTDIR [--per-page N] [--title T] [--web] [--zip FILE]\n"
     "    HTML album of the pictures of FOLDER: OUTDIR/index.htm and further pages, thumbnails in\n"
     "    OUTDIR/QLRZ_ThumbNails; N pictures a page at most (30 by default); --web links the\n"
     "    pictures by name instead of their place on this computer",
     &run});

} // namespace
