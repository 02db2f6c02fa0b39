// orvane-tool album: HTML albums of the pictures of a folder, made by the
// same engine as the Batch tab; the photo albums of a root folder, listed
// and added to (a running program picks the change up).
#include "ProgressLine.h"
#include "ToolCommands.h"

#include "engines/codec/Codec.h"
#include "engines/batch/HtmlAlbum.h"
#include "engines/albums/OrganizerStore.h"
#include "engines/core/Routines.h"

#include <QDateTime>

#include <QDir>
#include <QFileInfo>

using namespace orvane;

namespace {

// Kept in English here and translated only where it is printed through Text::tr; both html() and
// run() print it.
const char kUsage[] = QT_TRANSLATE_NOOP("OrvaneTool",
                                        "usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]\n"
                                        "       [--description D] [--web] [--zip FILE]");

// Value-taking options are removed from the copy of the arguments as they are read, so only
// positionals remain at the end, and exactly two are required: FOLDER and OUTDIR. It returns 2 for
// usage errors, 1 for failures while working and 0 on success.
int html(const QStringList &args)
{
    QStringList rest = args;
    int perPage = 0;
    QString title, zip, description;
    bool web = false, modern = false;
    // k moves on only past a kept positional; after a removal the next argument slides into slot
    // k.
    for (int k = 0; k < rest.size();) {
        const QString a = rest[k];
        // An option with no value after it fails this test and reaches the unknown-option branch
        // below, so "--title" as the last argument is reported as unknown.
        if ((a == "--per-page" || a == "--title" || a == "--zip" || a == "--style" || a == "--description") &&
            k + 1 < rest.size()) {
            const QString v = rest[k + 1];
            if (a == "--style") {
                if (v != "classic" && v != "modern") {
                    tool::err(tool::Text::tr("orvane-tool album html: --style is classic or modern"));
                    tool::err(tool::Text::tr(kUsage));
                    return 2;
                }
                modern = v == "modern";
            } else if (a == "--description") {
                description = v;
            } else if (a == "--per-page") {
                bool ok = false;
                perPage = v.toInt(&ok);
                if (!ok || perPage <= 0) {
                    tool::err(tool::Text::tr("orvane-tool album html: --per-page needs a number above 0"));
                    return 2;
                }
            } else if (a == "--title") {
                title = v;
            } else {
                // Only --zip reaches this branch.
                zip = v;
            }
            rest.remove(k, 2);
        } else if (a == "--web") {
            web = true;
            rest.remove(k);
        } else if (a.startsWith("--") || (a.startsWith('-') && a.size() > 1)) {
            tool::err(tool::Text::tr("orvane-tool album html: unknown option %1").arg(a));
            tool::err(tool::Text::tr(kUsage));
            return 2;
        } else {
            ++k;
        }
    }
    if (rest.size() != 2) {
        tool::err(tool::Text::tr(kUsage));
        return 2;
    }
    const QDir folder(rest[0]);
    if (!folder.exists()) {
        tool::err(tool::Text::tr("orvane-tool album html: no folder %1").arg(rest[0]));
        return 1;
    }
    // The suffix is upper-cased before the lookup, and files are taken in name order from FOLDER
    // only, without subfolders.
    const QStringList readable = codec::readableExtensions();
    QStringList pictures;
    for (const QFileInfo &f : folder.entryInfoList(QDir::Files, QDir::Name))
        if (readable.contains(f.suffix().toUpper()))
            pictures << f.absoluteFilePath();
    if (pictures.isEmpty()) {
        tool::err(tool::Text::tr("orvane-tool album html: no pictures in %1").arg(rest[0]));
        return 1;
    }
    batch::AlbumOptions o;
    o.pictures = pictures;
    // OUTDIR is made absolute here, but it is not created by this code.
    o.pagePath = QDir(rest[1]).absoluteFilePath("index.htm");
    // With no --title the album is named after the folder, so "." becomes the name of the current
    // folder.
    o.title = title.isEmpty() ? QFileInfo(folder.absolutePath()).fileName() : title;
    o.localUse = !web;
    o.zipPath = zip;
    o.style = modern ? batch::AlbumStyle::Modern : batch::AlbumStyle::Classic;
    o.description = description;
    // --per-page only shapes classic albums; with --style modern it is parsed and then ignored.
    if (perPage > 0 && !modern) {
        // The thumbnail size whose rows and columns give the most pictures a
        // page, N at most (more columns first).
        int columns = 1, rows = 1;
        // Picks the largest columns × rows within 5 × 6 that does not exceed N, with ties going to
        // more columns. For N=7 the best product is 6, reached by 1×6, 2×3 and 3×2, so the result
        // is 3 columns and 2 rows. For N=30 or more the result is 5 × 6.
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= 6; ++r)
                if (c * r <= perPage && (c * r > columns * rows || (c * r == columns * rows && c > columns))) {
                    columns = c;
                    rows = r;
                }
        // Indexed by the count, which is at least 1, so slot 0 is never read; more columns or rows
        // give smaller thumbnails, e.g. 3 columns and 2 rows give 300 and 500.
        const int widths[] = {0, 500, 400, 300, 200, 100};
        const int heights[] = {0, 700, 500, 400, 300, 200, 100};
        o.widthText = QString::number(widths[columns]);
        o.heightText = QString::number(heights[rows]);
    }
    batch::AlbumResult r;
    {
        // The inner scope makes the destructor end a rewritten terminal line before the summary
        // below is printed.
        tool::ProgressLine progress;
        // The callback reports progress as "done / total"; the file name passed as the third
        // argument is not used.
        r = batch::buildAlbum(o, [&progress, modern](int done, int total, const QString &) {
            progress.show(QStringLiteral("%1 %2 / %3").arg(modern ? tool::Text::tr("pictures") : tool::Text::tr("thumbnails")).arg(done).arg(total));
        });
    }
    if (!r.ok()) {
        tool::err(tool::Text::tr("orvane-tool album html: %1").arg(r.error));
        return 1;
    }
    // A modern album has no pages, so its summary gives only the count placed in the album.
    if (modern)
        tool::out(tool::Text::tr("%1 pictures, %2 in the album: %3")
                      .arg(pictures.size())
                      .arg(r.added)
                      .arg(QDir::toNativeSeparators(o.pagePath)));
    else
        tool::out(tool::Text::tr("%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6")
                  .arg(pictures.size())
                  .arg(r.added)
                  .arg(r.pages)
                  .arg(r.perRow)
                  .arg(r.perColumn)
                  .arg(QDir::toNativeSeparators(o.pagePath)));
    // Pictures that could not be read are listed on standard error after the summary, and the exit
    // status stays 0.
    for (const QString &bad : r.unreadable)
        tool::err(tool::Text::tr("cannot be read: %1").arg(QDir::toNativeSeparators(bad)));
    if (!zip.isEmpty())
        tool::out(tool::Text::tr("zip: %1").arg(QDir::toNativeSeparators(zip)));
    return 0;
}

// The photo albums of a root folder (ROOT/Favorites/Favorites.cds):
//   album list [--root DIR]          the albums, one a line
//   album list [--root DIR] ALBUM    the album's pictures, one a line
//   album add [--root DIR] ALBUM FILE...
//                                    the files join the album (made when there is
//                                    none); a file it holds already is left
// The table is written atomically and never over a file another writer
// replaced meanwhile.
int albums(const QStringList &args)
{
    // run() dispatches here only with "add" or "list" in args[0].
    const QString command = args[0];
    const QString usage = command == "add" ? tool::Text::tr("usage: orvane-tool album add [--root DIR] ALBUM FILE...")
                                           : tool::Text::tr("usage: orvane-tool album list [--root DIR] [ALBUM]");
    QStringList rest = args.mid(1);
    QString root = QDir::currentPath();
    // --root may appear anywhere and the last one wins; unlike html, single-dash words are taken
    // as positionals.
    for (int k = 0; k < rest.size();) {
        if (rest[k] == "--root" && k + 1 < rest.size()) {
            root = rest[k + 1];
            rest.remove(k, 2);
        } else if (rest[k].startsWith("--")) {
            tool::err(tool::Text::tr("orvane-tool album %1: unknown option %2").arg(command, rest[k]));
            tool::err(usage);
            return 2;
        } else {
            ++k;
        }
    }
    // add needs ALBUM plus at least one FILE; list takes no positional or exactly one album.
    if ((command == "add" && rest.size() < 2) || (command == "list" && rest.size() > 1)) {
        tool::err(usage);
        return 2;
    }
    const QString path = QDir(root).filePath(QStringLiteral("Favorites/Favorites.cds"));
    // list never creates anything; add goes on to create the Favorites folder when it is missing.
    if (command == "list" && !QFileInfo::exists(path)) {
        tool::err(tool::Text::tr("orvane-tool album list: no albums in %1").arg(QDir::toNativeSeparators(root)));
        return 1;
    }
    // mkpath also succeeds when the folder already exists, which is always the case for a list
    // that got past the check above.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        tool::err(tool::Text::tr("orvane-tool album add: cannot make the folder %1").arg(QFileInfo(path).absolutePath()));
        return 1;
    }
    organizer::OrganizerStore store;
    const organizer::OrganizerStore::OpenResult opened = store.open(path);
    if (!opened.error.isEmpty()) {
        // The program sets an unreadable file aside itself; the tool does not
        // touch what it cannot read.
        tool::err(tool::Text::tr("orvane-tool album %1: %2 cannot be read: %3")
                      .arg(command, QDir::toNativeSeparators(path), opened.error));
        return 1;
    }
    // Failures of the store calls below arrive as std::exception and end the command with status
    // 1.
    try {
        if (command == "list") {
            if (rest.isEmpty()) {
                for (const QString &name : store.albumNames())
                    tool::out(name);
            } else {
                for (const organizer::AlbumPicture &p : store.albumPictures(rest[0], {}))
                    tool::out(QDir::toNativeSeparators(p.path));
            }
            return 0;
        }
        const QString album = rest[0];
        // One timestamp serves the album header and every entry added in this run.
        const QString stamp = FlopDate(QDateTime::currentDateTime());
        // The " A" header record is written only for a new album; an existing album's header is
        // left as it is.
        if (!store.recordExists(" A", album)) {
            organizer::RecordDetails header;
            header.recordType = " A";
            header.name = album;
            header.lastUpdated = stamp;
            store.saveRecord(album, header);
        }
        int added = 0;
        for (const QString &file : rest.mid(1)) {
            const QFileInfo info(file);
            // Missing paths and folders are reported and skipped without changing the exit status.
            if (!info.isFile()) {
                tool::err(tool::Text::tr("not a file, not added: %1").arg(QDir::toNativeSeparators(file)));
                continue;
            }
            // Entries are stored as absolute native paths; addEntry returning false marks a file
            // the album already holds.
            const QString full = QDir::toNativeSeparators(info.absoluteFilePath());
            if (store.addEntry("DA", full, album, info.fileName(), QString(), QString(), stamp))
                ++added;
            else
                tool::out(tool::Text::tr("already in %1: %2").arg(album, full));
        }
        // The summary is printed only after close() returns; if it throws, the catch below reports
        // the error instead.
        store.close();
        tool::out(tool::Text::tr("%1 added to %2").arg(added).arg(album));
        return 0;
    } catch (const std::exception &e) {
        tool::err(tool::Text::tr("orvane-tool album %1: %2").arg(command, QString::fromUtf8(e.what())));
        return 1;
    }
}

// The html sub-command gets its arguments without the word "html", while add and list get theirs
// with the word kept, since albums() reads it.
int run(const QStringList &args)
{
    if (!args.isEmpty() && args[0] == "html")
        return html(args.mid(1));
    if (!args.isEmpty() && (args[0] == "add" || args[0] == "list"))
        return albums(args);
    tool::err(tool::Text::tr(kUsage));
    // Second usage line, printed under the html usage for an empty or unknown sub-command.
    tool::err(tool::Text::tr("       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE..."));
    return 2;
}

// Runs during static initialisation; gui stays at its default of true, so the command runs under
// the full application.
const bool registered = tool::registerCommand(
    {"album",
     QT_TRANSLATE_NOOP("OrvaneTool",
     "album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T] [--description D]\n"
     "           [--web] [--zip FILE]\n"
     "    HTML album of the pictures of FOLDER: OUTDIR/index.htm and further pages, thumbnails in\n"
     "    OUTDIR/QLRZ_ThumbNails; N pictures a page at most (30 by default); --web links the\n"
     "    pictures by name instead of their place on this computer. --style modern: one page\n"
     "    OUTDIR/index.htm with a grid that fits any screen and a full-screen viewer, thumbnails,\n"
     "    screen-size copies (and with --web the pictures) in OUTDIR/index_album\n"
     "  album list [--root DIR] [ALBUM]\n"
     "    the photo albums of the root folder DIR (the current folder by default), or an album's\n"
     "    pictures, one a line\n"
     "  album add [--root DIR] ALBUM FILE...\n"
     "    the files join the photo album ALBUM (made when there is none); a running Orvane on\n"
     "    that root folder shows them at once"),
     &run});

} // namespace
