// orvane-tool import: pictures and videos from a camera, a phone or a memory
// card into dated folders, each copy verified before it gets its name.
//   import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]
//          [--all] [--delete-after] [--root DIR] [--list]
// SOURCE: a folder, "usb:" (the first camera found), or a libgphoto2 port
// ("usb:001,004", "disk:FOLDER"). What was imported is remembered in
// ROOT/Import (ROOT: --root, the current folder by default) and, when
// ROOT/Catalog holds a photo library, files already in it are not imported
// again and the new ones are catalogued.
#include "ProgressLine.h"
#include "ToolCommands.h"

#include "engines/catalog/Catalog.h"
#include "engines/import/Importer.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <csignal>

using namespace orvane;
using namespace orvane::import;

namespace {

// Serves both as the usage error text, translated through tool::Text::tr in usage(), and as the
// help text given to registerCommand at the end. QT_TRANSLATE_NOOP only marks the string for
// extraction and leaves its value unchanged.
const char *const kUsage = QT_TRANSLATE_NOOP(
    "OrvaneTool",
    "usage: orvane-tool import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]\n"
    "                          [--all] [--delete-after] [--root DIR] [--list]\n"
    "  SOURCE     a folder (memory card, phone), usb: (the first camera found),\n"
    "             or a libgphoto2 port such as usb:001,004 or disk:FOLDER\n"
    "  --folders  folders under DIR, default {yyyy}/{yyyy-MM-dd}\n"
    "  --names    file names, default {name}; fields {date} {time} {name} {camera} {folder}\n"
    "             and date parts such as {yyyy} {MM} {dd} {HH} {mm} {ss}\n"
    "  --all      also files imported before\n"
    "  --delete-after  delete each file from the device once its copy is verified\n"
    "  --list     only list the files, newest first (* imported before)");

// The cancel flag shared by the signal handler and the listing and import loops, which get its
// address. The handler only writes it and the loops only read it, so it is an atomic rather than a
// plain bool.
std::atomic<bool> g_cancel{false};

// Once installed, this replaces the default action of SIGINT and SIGTERM, so Ctrl+C no longer ends
// the process at once. The listing or import stops at its next check of g_cancel, and run still
// prints the summary.
void onSignal(int)
{
    g_cancel.store(true);
}

// Prints the problem, when one is given, and then the whole usage text. It returns 2, the same
// status the image command uses for a misuse, so callers can tell bad arguments from a failed
// import (1).
int usage(const QString &problem)
{
    if (!problem.isEmpty())
        tool::err(tool::Text::tr("orvane-tool import: %1").arg(problem));
    tool::err(tool::Text::tr(kUsage));
    return 2;
}

// For example, 120 files listed with 15 not imported before on a source shown as "usb:" gives "120
// files on usb:, 15 new".
QString filesOn(qsizetype files, const QString &source, int fresh)
{
    return tool::Text::tr("%1 files on %2, %3 new").arg(QString::number(files), source, QString::number(fresh));
}

// Uses the C locale and SI units with one decimal, so the progress line reads the same whatever
// the system language is. For example, 1500000 bytes gives "1.5 MB".
QString sizeText(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

int run(const QStringList &args)
{
    QString from, to, root = QDir::currentPath();
    Destination destination;
    bool all = false, deleteAfter = false, listOnly = false;
    // Each option in valued consumes the next argument, and a later repeat of an option overrides
    // the earlier one. For example, "--to" as the last argument stops here with "--to needs a
    // value".
    for (int k = 0; k < args.size(); ++k) {
        const QString &a = args[k];
        static const QStringList valued = {"--from", "--to", "--folders", "--names", "--root"};
        if (valued.contains(a)) {
            if (k + 1 >= args.size())
                return usage(tool::Text::tr("%1 needs a value").arg(a));
            const QString v = args[++k];
            if (a == "--from")
                from = v;
            else if (a == "--to")
                to = v;
            else if (a == "--folders")
                destination.folderTemplate = v;
            else if (a == "--names")
                destination.nameTemplate = v;
            else
                root = v;
        } else if (a == "--all") {
            all = true;
        } else if (a == "--delete-after") {
            deleteAfter = true;
        } else if (a == "--list") {
            listOnly = true;
        } else {
            // Bare arguments are not accepted either, so the source and destination must always
            // come through --from and --to.
            return usage(tool::Text::tr("unknown argument %1").arg(a));
        }
    }
    if (from.isEmpty())
        return usage(tool::Text::tr("--from is missing"));
    // --to may be left out only with --list, which copies nothing.
    if (to.isEmpty() && !listOnly)
        return usage(tool::Text::tr("--to is missing"));
    // Each template is checked with its kind: true for the folder template and false for the name
    // template. A bad template is therefore reported before any device is opened.
    for (const auto &[templ, folder] : {std::pair{destination.folderTemplate, true}, std::pair{destination.nameTemplate, false}}) {
        const QString problem = checkTemplate(templ, folder);
        if (!problem.isEmpty())
            return usage(tool::Text::tr("the template \"%1\": %2").arg(templ, problem));
    }
    // Resolved once against the current folder, so a relative --to means the folder the command
    // was started in.
    destination.folder = QFileInfo(to).absoluteFilePath();

    // The handlers are installed only after the arguments are accepted, so they cover opening the
    // source, listing and copying.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    QString error;
    // A null source means openSource could not reach SOURCE, and error holds the reason.
    const std::unique_ptr<Source> source = openSource(from, &error);
    if (!source) {
        tool::err(tool::Text::tr("orvane-tool import: %1").arg(error));
        return 1;
    }
    ImportStore store;
    // The store under ROOT is what marks items as imported before; the --all option is passed on
    // later so those items can be taken again.
    if (!store.open(ImportStore::pathFor(root), &error)) {
        tool::err(tool::Text::tr("orvane-tool import: %1").arg(error));
        return 1;
    }
    // The photo library of the root, when there is one: what it holds is
    // known, and what arrives is catalogued.
    catalog::Catalog library;
    const QString libraryPath = catalog::Catalog::pathFor(root);
    // Only a catalogue file that already exists is opened. A catalogue that fails to open is
    // treated the same as having none: the import goes on without duplicate checks or cataloguing.
    const bool haveLibrary = QFileInfo::exists(libraryPath) && library.open(libraryPath).ok;
    // Given a content hash and a size, the lookup returns the first catalogued path holding that
    // content, or an empty string when there is none. It refers to library, which lives until run
    // returns.
    ContentLookup known;
    if (haveLibrary)
        known = [&library](quint64 hash, qint64 size) {
            const QStringList paths = library.pathsWithContent(hash, size);
            return paths.isEmpty() ? QString() : paths.first();
        };

    const Listing listing = listSource(*source, &store, known, &g_cancel);
    if (!listing.error.isEmpty()) {
        tool::err(tool::Text::tr("orvane-tool import: %1").arg(listing.error));
        return 1;
    }
    // Counts the items not yet imported, for the summary line.
    int fresh = 0;
    for (const Item &it : listing.items)
        fresh += it.alreadyImported ? 0 : 1;
    if (listOnly) {
        for (const Item &it : listing.items)
            tool::out(QStringLiteral("%1 %2 %3 %4%5")
                          .arg(it.alreadyImported ? u'*' : u' ')
                          .arg(it.time.toString(Qt::ISODate), it.key())
                          .arg(it.size)
                          .arg(it.pair >= 0 ? tool::Text::tr(" (pair)", "a raw file and its JPEG") : QString()));
        tool::out(filesOn(listing.items.size(), source->displayName(), fresh));
        return 0;
    }
    // The same count is printed before copying, so the totals are known before the progress line
    // starts.
    tool::out(filesOn(listing.items.size(), source->displayName(), fresh));

    tool::ProgressLine line;
    ImportOptions options;
    options.destination = destination;
    options.all = all;
    options.deleteAfter = deleteAfter;
    options.cancel = &g_cancel;
    // For example: "3 of 10 files, 4.2 MB of 12.0 MB, 8 s left: IMG_0003.JPG". A negative
    // secondsLeft means no estimate yet, and the current name is dropped once every file is done.
    options.progress = [&line](const ImportProgress &p) {
        QString text = tool::Text::tr("%1 of %2 files, %3 of %4")
                           .arg(QString::number(p.filesDone), QString::number(p.filesTotal), sizeText(p.bytesDone),
                                sizeText(p.bytesTotal));
        if (p.secondsLeft >= 0)
            text += tool::Text::tr(", %1 s left").arg(qRound(p.secondsLeft));
        if (!p.current.isEmpty() && p.filesDone < p.filesTotal)
            text += QStringLiteral(": ") + p.current;
        line.show(text);
    };
    QStringList arrived;
    // Collects the paths reported for each file that arrived, so the catalogue can index them all
    // in one call after the import.
    options.imported = [&arrived](const QString &path, const Item &) { arrived << path; };
    const ImportResult result = importItems(*source, listing.items, &store, options);
    line.finish();
    if (haveLibrary && !arrived.isEmpty())
        library.indexFiles(arrived);

    for (const QString &f : result.failed)
        tool::err(tool::Text::tr("failed: %1").arg(f));
    for (const QString &f : result.notDeleted)
        tool::err(tool::Text::tr("not deleted: %1").arg(f));
    for (const QString &w : result.warnings)
        tool::err(w);
    tool::out(summaryText(result));
    // A fatal error is shown after the per-file lists and the summary, so what was done before it
    // is still reported.
    if (!result.fatal.isEmpty()) {
        tool::err(tool::Text::tr("orvane-tool import: %1").arg(result.fatal));
        return 1;
    }
    // Status 0 needs both a successful result and every requested deletion to have happened. A
    // file copied but left on the device gives 1.
    return result.ok() && result.notDeleted.isEmpty() ? 0 : 1;
}

// Runs while static objects are initialised, which registers the command before any command line
// is handled. The help text given here is kUsage untranslated.
const bool registered = tool::registerCommand({QStringLiteral("import"), QString::fromLatin1(kUsage), &run, false});

} // namespace
