// orvane-tool library: the photo catalogue of a root folder
// (ROOT/Catalog/Catalog.sqlite), whose marks and keywords live in the files.
//   library index [--root DIR] FOLDER...   keeps the folders and reads what changed in them
//   library rescan [--root DIR]            every kept folder again
//   library search [--root DIR] [WORDS...] [filters]   one path a line
//   library set [--root DIR] [marks] FILE...           marks written into the files
//   library tags [--root DIR]              the tag tree with a count per tag
//   library rebuild [--root DIR]           the catalogue thrown away and read again from the files
//   library duplicates [--root DIR] [--similar N] [FOLDER...]   groups of copies, the keeper first
#include "ProgressLine.h"
#include "ToolCommands.h"

#include "engines/catalog/Catalog.h"
#include "engines/catalog/Duplicates.h"

#include <QDir>
#include <QFileInfo>

using namespace orvane;
using namespace orvane::catalog;

namespace {

// Used both for usage errors, translated in usage(), and as the one place that lists every option
// of each subcommand.
const char *const kUsage = QT_TRANSLATE_NOOP(
    "OrvaneTool",
    "usage: orvane-tool library index [--root DIR] FOLDER...\n"
    "       orvane-tool library rescan [--root DIR]\n"
    "       orvane-tool library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject]\n"
    "                                  [--from DATE] [--to DATE] [--camera TEXT] [--format F] [--tag T]\n"
    "                                  [--folder DIR] [--with-position|--without-position]\n"
    "       orvane-tool library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]\n"
    "                               [--keywords a,b,Places/France/Paris] [--add-keywords LIST]\n"
    "                               [--remove-keywords LIST] [--caption TEXT] FILE...\n"
    "       orvane-tool library tags [--root DIR]\n"
    "       orvane-tool library rebuild [--root DIR]\n"
    "       orvane-tool library duplicates [--root DIR] [--similar N] [FOLDER...]");

// Status 2 means the command line was wrong. Failures while running return 1.
int usage(const QString &problem)
{
    if (!problem.isEmpty())
        tool::err(tool::Text::tr("orvane-tool library: %1").arg(problem));
    tool::err(tool::Text::tr(kUsage));
    return 2;
}

// Empty pieces and pieces that tidyTagPath reduces to nothing are dropped. For example, "a,,b"
// gives two keywords, and an all-empty list gives an empty QStringList.
QStringList keywordList(const QString &text)
{
    QStringList out;
    for (const QString &k : text.split(u',', Qt::SkipEmptyParts)) {
        const QString t = tidyTagPath(k);
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

// Accepts three forms in turn: a full ISO date, then a month with "-01" appended, then a year with
// "-01-01" appended. For example, "2023-05" becomes 2023-05-01. Anything else gives nullopt.
std::optional<QDate> parseDate(const QString &text)
{
    QDate d = QDate::fromString(text, Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(text + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd")); // 2023-05
    if (!d.isValid())
        d = QDate::fromString(text + QStringLiteral("-01-01"), QStringLiteral("yyyy-MM-dd")); // 2023
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// The last day a DATE given as a year or a month means ("2023" -> 2023-12-31).
QDate lastDay(const QString &text, QDate first)
{
    // The text length decides the form: 4 characters for a year and 7 for a month. For example,
    // "2023-02" starts on 2023-02-01, one month on is 2023-03-01, and one day back gives
    // 2023-02-28. A full date stays itself.
    if (text.size() == 4)
        return QDate(first.year(), 12, 31);
    if (text.size() == 7)
        return first.addMonths(1).addDays(-1);
    return first;
}

// message is printed even when the open succeeds, so notices from opening reach the user. On
// failure the error follows, and the caller returns 1.
bool openCatalog(Catalog &catalog, const QString &root)
{
    const OpenResult opened = catalog.open(Catalog::pathFor(root));
    if (!opened.message.isEmpty())
        tool::err(opened.message);
    if (!opened.ok) {
        tool::err(tool::Text::tr("orvane-tool library: %1").arg(opened.error));
        return false;
    }
    return true;
}

// errors may hold fewer entries than failed. For example, 12 failed files with 10 errors listed
// adds "... and 2 more". A cancelled run gives status 1.
int printTotals(const IndexResult &r)
{
    tool::out(tool::Text::tr("%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable")
                  .arg(r.found)
                  .arg(r.added)
                  .arg(r.updated)
                  .arg(r.unchanged)
                  .arg(r.moved)
                  .arg(r.removed)
                  .arg(r.failed));
    for (const QString &e : r.errors)
        tool::err(e);
    if (!r.errors.isEmpty() && r.errors.size() < r.failed)
        tool::err(tool::Text::tr("... and %1 more").arg(r.failed - r.errors.size()));
    return r.cancelled ? 1 : 0;
}

// A total of 0 means the folders are still being walked, so only the count found so far is shown.
// The lambda holds line by reference, so the options must not outlive line; each caller uses both
// within one block.
IndexOptions withProgress(tool::ProgressLine &line)
{
    IndexOptions o;
    o.progress = [&line](const IndexProgress &p) {
        if (p.total == 0)
            line.show(tool::Text::tr("looking: %1 files").arg(p.walked));
        else
            line.show(tool::Text::tr("reading: %1 of %2").arg(p.done).arg(p.total));
    };
    return o;
}

// A first pass fills both the search query and the mark change from every option, whatever the
// command. A second pass then rejects options that do not belong to the command, and only then is
// the catalogue opened.
int run(const QStringList &all)
{
    if (all.isEmpty())
        return usage({});
    const QString command = all[0];
    QString root = QDir::currentPath();
    QStringList rest;
    Query query;
    MarksChange change;
    QStringList words;
    // Without --similar, duplicates are limited to exact copies.
    int similar = Similarity::kExact;
    for (int k = 1; k < all.size(); ++k) {
        const QString &a = all[k];
        // hasValue is taken before value() is called, because value() moves k onto the option's
        // argument and so skips it in the loop.
        const bool hasValue = k + 1 < all.size();
        auto value = [&]() { return all[++k]; };
        static const QStringList valued = {"--root",   "--rating",   "--label",        "--from",
                                           "--to",     "--camera",   "--format",       "--tag",
                                           "--folder", "--keywords", "--add-keywords", "--remove-keywords",
                                           "--caption", "--similar"};
        if (valued.contains(a) && !hasValue)
            return usage(tool::Text::tr("%1 needs a value").arg(a));
        if (a == "--root") {
            root = value();
        } else if (a == "--rating") {
            bool ok = false;
            const int n = value().toInt(&ok);
            // set accepts -1 as a rating, while search starts at 0.
            const int lowest = command == "set" ? -1 : 0;
            if (!ok || n < lowest || n > 5)
                return usage(tool::Text::tr("--rating takes %1 to 5").arg(lowest));
            // The same option fills both the filter and the change. Only the one matching the
            // command is used later.
            query.minRating = n;
            change.rating = n;
        } else if (a == "--label") {
            const QString v = value();
            const auto label = canonicalLabel(v);
            if (!label)
                return usage(tool::Text::tr("unknown colour label \"%1\" (%2, none)").arg(v, colourLabels().join(", ")));
            query.label = *label;
            change.label = *label;
        } else if (a == "--pick") {
            query.pick = PickFilter::Picked;
            change.picked = true;
        } else if (a == "--reject") {
            query.pick = PickFilter::Rejected;
            // For set, rejecting is stored as the rating kRejected. For search, it is a separate
            // pick filter.
            change.rating = kRejected;
        } else if (a == "--unpick" && command == "set") {
            change.unmark = true;
        } else if (a == "--from" || a == "--to") {
            const QString v = value();
            const auto d = parseDate(v);
            if (!d)
                return usage(tool::Text::tr("%1 takes a date such as 2023-05-01, 2023-05 or 2023, not \"%2\"").arg(a, v));
            // --to is stored as the end of the span it names, so "--to 2023" keeps pictures up to
            // 2023-12-31 and "--from 2023" starts at 2023-01-01.
            if (a == "--from")
                query.from = *d;
            else
                query.to = lastDay(v, *d);
        } else if (a == "--camera") {
            query.camera = value();
        } else if (a == "--format") {
            query.format = value();
        } else if (a == "--tag") {
            query.tag = value();
        } else if (a == "--folder") {
            // Made absolute here, so a relative --folder means the current folder.
            query.folder = QFileInfo(value()).absoluteFilePath();
        } else if (a == "--with-position") {
            query.position = PositionFilter::With;
        } else if (a == "--without-position") {
            query.position = PositionFilter::Without;
        } else if (a == "--keywords") {
            change.keywords = keywordList(value());
        } else if (a == "--add-keywords") {
            change.addKeywords = keywordList(value());
        } else if (a == "--remove-keywords") {
            change.removeKeywords = keywordList(value());
        } else if (a == "--caption") {
            change.caption = value();
        } else if (a == "--similar") {
            const QString v = value();
            bool ok = false;
            similar = v.toInt(&ok);
            // Accepts 0 to Similarity::kMaximum. A value that is not a number fails the same way
            // as one out of range.
            if (!ok || similar < 0 || similar > Similarity::kMaximum)
                return usage(tool::Text::tr("--similar takes a distance from 0 (identical) to %1 (similar), not \"%2\"")
                                 .arg(QString::number(Similarity::kMaximum), v));
        } else if (a.startsWith("--")) {
            return usage(tool::Text::tr("unknown option %1").arg(a));
        } else {
            // Every argument not starting with "--" is positional: words for search, folders for
            // index and duplicates, files for set.
            rest << a;
        }
    }
    const QStringList searchOnly = {"--from", "--to", "--camera", "--format", "--tag", "--folder", "--with-position",
                                    "--without-position"};
    const QStringList setOnly = {"--keywords", "--add-keywords", "--remove-keywords", "--caption", "--unpick"};
    // Checks the arguments after the command word against the option groups. For example, "library
    // tags --pick" stops with "--pick belongs to search and set".
    for (const QString &a : all.mid(1)) {
        if (command != "search" && searchOnly.contains(a))
            return usage(tool::Text::tr("%1 belongs to search").arg(a));
        if (command != "set" && setOnly.contains(a))
            return usage(tool::Text::tr("%1 belongs to set").arg(a));
        if (command != "duplicates" && a == "--similar")
            return usage(tool::Text::tr("%1 belongs to duplicates").arg(a));
        if (command != "search" && command != "set" &&
            (a == "--rating" || a == "--label" || a == "--pick" || a == "--reject"))
            return usage(tool::Text::tr("%1 belongs to search and set").arg(a));
    }

    Catalog catalog;
    if (command == "index") {
        // All folders are checked before the catalogue is opened, so a mistyped folder changes
        // nothing.
        if (rest.isEmpty())
            return usage(tool::Text::tr("index needs a folder"));
        for (const QString &f : rest)
            if (!QFileInfo(f).isDir())
                return usage(tool::Text::tr("not a folder: %1").arg(QDir::toNativeSeparators(f)));
        if (!openCatalog(catalog, root))
            return 1;
        tool::ProgressLine line;
        const IndexResult r = catalog.index(rest, withProgress(line));
        line.finish();
        return printTotals(r);
    }
    if (command == "rescan" || command == "rebuild") {
        if (!rest.isEmpty())
            return usage(tool::Text::tr("%1 takes no arguments").arg(command));
        if (!openCatalog(catalog, root))
            return 1;
        tool::ProgressLine line;
        // Both go through printTotals, so a cancelled pass gives status 1 for either.
        const IndexResult r = command == "rescan" ? catalog.rescan(withProgress(line)) : catalog.rebuild(withProgress(line));
        line.finish();
        return printTotals(r);
    }
    if (command == "search") {
        // The remaining words become one search string. With no words, only the filters select
        // files.
        query.words = rest.join(u' ');
        if (!openCatalog(catalog, root))
            return 1;
        const SearchResult found = catalog.find(query);
        if (!found.ok()) {
            // Not an empty answer: the caller must not take it for "nothing matches".
            tool::err("orvane-tool library: " + found.message);
            return 1;
        }
        // Native separators are used for the output only; the catalogue and the queries keep the
        // paths as Qt gives them.
        for (const QString &p : found.paths)
            tool::out(QDir::toNativeSeparators(p));
        return 0;
    }
    if (command == "tags") {
        if (!rest.isEmpty())
            return usage(tool::Text::tr("tags takes no arguments"));
        if (!openCatalog(catalog, root))
            return 1;
        for (const TagCount &t : catalog.tags())
            tool::out(QStringLiteral("%1\t%2").arg(t.path).arg(t.count));
        return 0;
    }
    if (command == "set") {
        if (rest.isEmpty())
            return usage(tool::Text::tr("set needs a file"));
        // Files are given but nothing to write is refused, so set never rewrites files without a
        // change.
        if (change.empty())
            return usage(tool::Text::tr("set needs a mark to set"));
        for (const QString &f : rest)
            if (!QFileInfo(f).isFile())
                return usage(tool::Text::tr("not a file: %1").arg(QDir::toNativeSeparators(f)));
        if (!openCatalog(catalog, root))
            return 1;
        const MarkResult r = catalog.setMarks(rest, change);
        // These are files whose marks went into a sidecar rather than the file itself. The sidecar
        // path is printed for each one.
        for (const QString &s : r.sidecars)
            tool::out(tool::Text::tr("into the sidecar: %1").arg(QDir::toNativeSeparators(sidecarPath(s))));
        for (const QString &f : r.failed)
            tool::err(tool::Text::tr("not written: %1").arg(f));
        return r.failed.isEmpty() ? 0 : 1;
    }
    if (command == "duplicates") {
        // With no folder given, every kept folder is rescanned and searched.
        for (const QString &f : rest)
            if (!QFileInfo(f).isDir())
                return usage(tool::Text::tr("not a folder: %1").arg(QDir::toNativeSeparators(f)));
        if (!openCatalog(catalog, root))
            return 1;
        // The groups are the output: progress goes to the error stream.
        tool::ProgressLine line(stderr);
        // What changed is read first: fingerprints come with the index.
        const IndexResult indexed = rest.isEmpty() ? catalog.rescan(withProgress(line)) : catalog.index(rest, withProgress(line));
        // Stops before grouping so that a partial index is not compared. printTotals reports the
        // totals and returns 1.
        if (indexed.cancelled) {
            line.finish();
            return printTotals(indexed);
        }
        QList<DuplicateCandidate> candidates;
        QString readError;
        // Videos are left out of the candidates. A failed read is recorded in readError and
        // checked after all queries are done.
        auto take = [&](const Query &q) {
            for (const Record &r : catalog.searchRecords(q, &readError))
                if (!r.facts.video)
                    candidates << DuplicateCandidate::fromRecord(r);
        };
        if (rest.isEmpty()) {
            take({});
        } else {
            // Each folder once, also when one is inside another given.
            QStringList folders;
            // For example, "/p" and "/p/2023" give a query for "/p" only. "/" counts as holding
            // every other folder, so with "/" given, only "/" is queried.
            for (const QString &f : rest)
                folders << QDir::cleanPath(QFileInfo(f).absoluteFilePath());
            folders.removeDuplicates();
            for (const QString &f : folders) {
                const bool inside = std::any_of(folders.begin(), folders.end(), [&](const QString &o) {
                    return o != f && (f.startsWith(o + u'/') || o == QLatin1String("/"));
                });
                if (inside)
                    continue;
                Query q;
                q.folder = f;
                take(q);
            }
        }
        if (!readError.isEmpty()) {
            // Not "no copies": the pictures could not be looked at.
            line.finish();
            tool::err("orvane-tool library: " + readError);
            return 1;
        }
        // maxDistance holds the --similar value, which is Similarity::kExact when the option is
        // absent.
        GroupOptions options;
        options.maxDistance = similar;
        options.progress = [&line](qint64 done, qint64 total) {
            line.show(tool::Text::tr("comparing: %1 of %2").arg(done).arg(total));
        };
        const GroupResult result = findDuplicates(candidates, options);
        line.finish();
        // A blank line goes between groups but not before the first one, so a script can split the
        // output on blank lines.
        bool first = true;
        for (const DuplicateGroup &g : result.groups) {
            if (!first)
                tool::out(QString());
            first = false;
            for (const DuplicateCandidate &c : g.members)
                tool::out(QDir::toNativeSeparators(c.path));
        }
        // Index errors go to the error stream after the groups. They do not change the status,
        // which stays 0.
        for (const QString &e : indexed.errors)
            tool::err(e);
        return 0;
    }
    return usage(tool::Text::tr("unknown command %1").arg(command));
}

// The help text given here is the long form, with the meaning of each --similar distance, while
// kUsage lists only the syntax.
const bool registered = tool::registerCommand(
    {"library",
     QT_TRANSLATE_NOOP("OrvaneTool",
     "library index [--root DIR] FOLDER...\n"
     "    keeps the folders in the photo catalogue of the root folder DIR (the current folder by\n"
     "    default) and reads the pictures and videos that are new or changed; prints the totals\n"
     "  library rescan [--root DIR] | library rebuild [--root DIR]\n"
     "    reads the kept folders again; rebuild throws the catalogue away first (the marks live in\n"
     "    the files)\n"
     "  library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject] [--from DATE]\n"
     "                 [--to DATE] [--camera TEXT] [--format F] [--tag T] [--folder DIR]\n"
     "    the catalogued files that match, one path a line; each word matches the start of a word\n"
     "    of the name, caption, keywords, camera or album names; --rating N: at least N stars\n"
     "  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]\n"
     "              [--keywords a,b,Places/France/Paris] [--caption TEXT] FILE...\n"
     "    writes the marks into the files' XMP (a sidecar FILE.xmp where a file cannot hold them)\n"
     "  library tags [--root DIR]\n"
     "    the tags with the count of pictures under each\n"
     "  library duplicates [--root DIR] [--similar N] [FOLDER...]\n"
     "    the groups of copies among the pictures of the folders (indexed and kept first; all kept\n"
     "    folders when none is given): one path a line, the suggested keeper first, a blank line\n"
     "    between groups. Without --similar, byte-identical files only (compared whole); --similar N\n"
     "    also groups pictures whose fingerprints differ in at most N of 64 bits (0 to 20; 4: the\n"
     "    same picture in another size or format, 10: also recompressed, cropped a little or\n"
     "    brightened, 16: similar)"),
     &run, false});

} // namespace
