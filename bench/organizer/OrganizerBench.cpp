// The organizer of a large store in the real main window, each case beside an
// outside reference doing the same work on the same records in the same run:
//   - tree usable: the rebuild (store read in tree order, nodes made, model
//     reset, lists expanded, one paint), against SQLite (libsqlite3, the same
//     records in a database file beside the store's, with an index on
//     RecordType, LinkName, Path as a program built on it would have)
//     reading them in the same order into the same nodes;
//   - the store's read into trees alone against that same SQLite read (the
//     like-for-like part of the rebuild);
//   - an album's picture list (filter one album, sorted by path) against
//     SQLite's SELECT of the same rows;
//   - the shown nodes' pictures from a cold thumbnail cache (a new screen of
//     the tree each round, so every round decodes new files), against
//     libjpeg-turbo's djpeg -scale 1/8 decoding the files ours decoded in the
//     round, as many at a time as the thumbnail loader has threads;
//   - the same pictures as 16 x 16 thumbnails by ImageMagick, two convert
//     processes at a time (as the tree's icons are made on two cores): once
//     with the JPEG size hint that lets it decode at reduced size, once
//     plainly (convert file -thumbnail 16x16), with the tree sized to show
//     16 nodes;
//   - a click on an album node as the user makes it (a mouse click on the
//     node, after a pause on the previous one whose pictures are still being
//     made): until the detail panel is painted, and until the album's
//     picture list is painted; a click on a picture node until the panel is
//     painted; against SQLite reading the same record by ID and the album's
//     pictures;
//   - the Edit tab's Favorite (duplicate check, entry appended, file written,
//     album list and trees rebuilt), against SQLite's duplicate check, INSERT
//     committed to its file, the album's list and the tree read.
// Each round runs ours and the reference one right after the other, so both
// meet the same load (the Favorite's rounds after the others: the album list
// it fills makes thumbnails); the figures are medians and worsts over the
// rounds.
//   organizer_bench [albums=1000] [pictures-per-album=100]
// A store too large for one table file (about 1,000,000 records of these)
// is reported with the record at which the file's limit was reached, and
// the benchmark ends with exit code 2.
//   ORVANE_BENCH_ROUNDS (default 3) sets the rounds.
#include "app/Startup.h"
#include "engines/thumbs/ThumbnailCache.h"
#include "core/Services.h"
#include "engines/table/ClientDataSet.h"
#include "support/BenchIsolation.h"
#include "support/BenchServices.h"
#include "core/TOrvane1.h"
#include "edit/EditArea.h"
#include "organizer/OrganizeArea.h"
#include "organizer/OrganizerTreeModel.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeView>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <deque>
#include <memory>
#include <numeric>
#include <vector>
#include <time.h>
#include <unistd.h>

using namespace orvane::organizer;
using orvane::bench::Comparison;
using orvane::bench::Spread;

namespace {

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// Processor time of the calling thread, in ms.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Nodes left out between the screens of the tree shown one round after the
// other, so no round shows a picture an earlier one had decoded.
constexpr int kSkippedNodes = 10;

// `count` names of the shared photos in a folder of their own, hard links
// made once; empty when they cannot be made.
QStringList photoNames(const QString &data, int count)
{
    const QStringList shared = orvane::bench::photos(data + "/thumbs-12mp");
    if (shared.isEmpty())
        return {};
    const QString folder = data + "/organizer-photos";
    QDir().mkpath(folder);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
        if (QFileInfo::exists(names.last()))
            continue;
        if (::link(QFile::encodeName(shared[i % shared.size()]).constData(), QFile::encodeName(names.last()).constData()) != 0) {
            std::fprintf(stderr, "cannot link %s\n", qPrintable(names.last()));
            return {};
        }
    }
    return names;
}

// --- SQLite, the reference store

void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

void exec(sqlite3 *db, const char *sql) { check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db); }

// A prepared statement, finalized when it goes.
struct Statement {
    sqlite3 *db;
    sqlite3_stmt *st = nullptr;
    Statement(sqlite3 *d, const char *sql) : db(d) { check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db); }
    ~Statement() { sqlite3_finalize(st); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    // Binds texts to the parameters in order; the texts live until the next bind.
    void bind(const QStringList &values)
    {
        sqlite3_reset(st);
        keep.clear();
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].isNull()) {
                sqlite3_bind_null(st, i + 1);
                continue;
            }
            keep.push_back(values[i].toUtf8());
            sqlite3_bind_text(st, i + 1, keep.back().constData(), int(keep.back().size()), SQLITE_STATIC);
        }
    }
    bool step()
    {
        const int rc = sqlite3_step(st);
        check(rc, db);
        return rc == SQLITE_ROW;
    }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, column)),
                                 sqlite3_column_bytes(st, column));
    }
    bool isNull(int column) const { return sqlite3_column_type(st, column) == SQLITE_NULL; }
    std::vector<QByteArray> keep;
};

const char *const kInsert = "INSERT INTO t (RecordType, Name, Description, Path, LinkName, Priority, Type, SearchWord, "
                            "Comments, LastUpdated) VALUES (?,?,?,?,?,?,?,?,?,?)";

// The same nodes as OrganizerStore::buildTrees, read from SQLite in the same
// order: duplicate headers make one root, an entry goes under the list of its
// own name and kind (else of its name, else the first root).
OrganizerTrees sqliteTrees(Statement &q, const PictureTest &canBeIcon)
{
    OrganizerTrees trees;
    QHash<QString, int> organizerByName, mediaByName;
    QHash<QString, int> organizerByNameKind[3], mediaByNameKind[3];
    QString lastHeader, lastHeaderCode;
    bool anyHeader = false;
    auto parentIndex = [](const QHash<QString, int> &byName, const QHash<QString, int> *byKind, int kind,
                          const QString &name) {
        auto k = byKind[kind].constFind(name);
        if (k != byKind[kind].constEnd())
            return *k;
        auto n = byName.constFind(name);
        return n != byName.constEnd() ? *n : 0;
    };
    q.bind({});
    while (q.step()) {
        const QString code = q.text(1);
        OrganizerNode node;
        node.id = sqlite3_column_int(q.st, 0);
        node.name = q.text(2);
        node.description = q.text(3);
        const QString path = q.text(4);
        const QString link = q.text(5);
        node.kind = qMax(0, kindOfRecordType(code));
        if (isHeaderRecordType(code)) {
            if (anyHeader && node.name == lastHeader && code == lastHeaderCode)
                continue;
            anyHeader = true;
            lastHeader = node.name;
            lastHeaderCode = code;
            node.header = true;
            node.key = node.name;
            node.link = path;
            if (!path.trimmed().isEmpty() && canBeIcon(path))
                node.iconPath = path;
            const QString base = "   " + node.name + " - " + node.description;
            node.caption = base;
            if (!q.isNull(6))
                node.caption += " - " + FormatUpdateStamp(q.text(6));
            organizerByName.insert(node.name, int(trees.organizer.size()));
            organizerByNameKind[node.kind].insert(node.name, int(trees.organizer.size()));
            if (node.kind != kAlbum) {
                OrganizerNode media = node;
                media.caption = base + " - " + FormatUpdateStamp(q.text(6));
                mediaByName.insert(node.name, int(trees.media.size()));
                mediaByNameKind[node.kind].insert(node.name, int(trees.media.size()));
                trees.media.append(media);
            }
            trees.organizer.append(node);
        } else {
            node.key = path;
            node.link = link;
            if (canBeIcon(path))
                node.iconPath = path;
            node.caption = "   " + node.name + " - " + node.description + " - " + path;
            if (!trees.organizer.isEmpty())
                trees.organizer[parentIndex(organizerByName, organizerByNameKind, node.kind, link)].children.append(node);
            if (code != QLatin1String("DA") && !trees.media.isEmpty())
                trees.media[parentIndex(mediaByName, mediaByNameKind, node.kind, link)].children.append(node);
        }
    }
    return trees;
}

QList<AlbumPicture> sqliteAlbumPictures(Statement &q, const QString &album, const PictureTest &isPicture)
{
    QList<AlbumPicture> pictures;
    q.bind({album});
    while (q.step()) {
        AlbumPicture p;
        p.path = q.text(1);
        if (!isPicture(p.path))
            continue;
        p.id = sqlite3_column_int(q.st, 0);
        p.name = q.text(2);
        p.description = q.text(3);
        p.searchWord = q.text(4);
        pictures.append(p);
    }
    return pictures;
}

// Both trees the same, node by node: the two sides did the same work.
bool sameTrees(const QList<OrganizerNode> &a, const QList<OrganizerNode> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id || a[i].caption != b[i].caption || a[i].iconPath != b[i].iconPath ||
            a[i].key != b[i].key || a[i].link != b[i].link || !sameTrees(a[i].children, b[i].children))
            return false;
    }
    return true;
}

int nodeCount(const QList<OrganizerNode> &roots)
{
    int n = int(roots.size());
    for (const auto &r : roots)
        n += int(r.children.size());
    return n;
}

// --- djpeg, the reference decoder

// A program run once per file, `parallel` processes at a time, with the
// arguments argsFor gives for the file and its number. Wall time in ms, or
// -1 when a run failed.
double runEach(const QString &program, const QStringList &files, int parallel,
               const std::function<QStringList(const QString &file, int n)> &argsFor)
{
    QElapsedTimer clock;
    clock.start();
    std::deque<std::unique_ptr<QProcess>> running;
    auto finishOldest = [&] {
        QProcess &p = *running.front();
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        running.pop_front();
        return ok;
    };
    for (int n = 0; n < files.size(); ++n) {
        if (int(running.size()) >= parallel && !finishOldest())
            return -1;
        auto p = std::make_unique<QProcess>();
        p->setStandardOutputFile(QProcess::nullDevice());
        p->start(program, argsFor(files[n], n));
        running.push_back(std::move(p));
    }
    while (!running.empty())
        if (!finishOldest())
            return -1;
    return clock.nsecsElapsed() / 1e6;
}

// djpeg -scale 1/8 over the files; the pixels go to /dev/null.
double djpegScaled(const QString &djpeg, const QStringList &files, int parallel)
{
    return runEach(djpeg, files, parallel, [](const QString &f, int) {
        return QStringList{"-scale", "1/8", "-outfile", "/dev/null", f};
    });
}

// ImageMagick's 16 x 16 thumbnails of the files, two processes at a time,
// written as PNG files into outDir. hinted: with the JPEG size hint.
double magickThumbnails(const QString &convert, const QStringList &files, const QString &outDir, bool hinted)
{
    return runEach(convert, files, 2, [&](const QString &f, int n) {
        QStringList args;
        if (hinted)
            args << "-define" << "jpeg:size=32x32";
        args << f << "-thumbnail" << "16x16" << QStringLiteral("%1/%2.png").arg(outDir).arg(n);
        return args;
    });
}

// Where a node is in the tree, across rebuilds: its list's row and its own
// row in the list (-1: the list itself).
struct NodePlace {
    int list = -1, entry = -1;
    QModelIndex in(const QAbstractItemModel &m) const
    {
        const QModelIndex root = m.index(list, 0);
        return entry < 0 ? root : m.index(entry, 0, root);
    }
};

// The distinct pictures of the nodes the tree view shows; *lastNode: the
// last node shown.
QStringList shownPictures(QTreeView &view, NodePlace *lastNode)
{
    QStringList files;
    QModelIndex last;
    for (int y = 0; y < view.viewport()->height(); y += 2) {
        const QModelIndex i = view.indexAt(QPoint(40, y));
        if (!i.isValid() || i == last)
            continue;
        last = i;
        *lastNode = i.parent().isValid() ? NodePlace{i.parent().row(), i.row()} : NodePlace{i.row(), -1};
        const bool header = i.data(OrganizerTreeModel::HeaderRole).toBool();
        const QString file = i.data(header ? OrganizerTreeModel::LinkRole : OrganizerTreeModel::KeyRole).toString();
        if (!file.isEmpty() && !files.contains(file))
            files << file;
    }
    return files;
}

// Waits for the GUI thread to be free of queued work for a while (a user's
// pause between two clicks); the workers may still be making pictures.
void pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

void printCase(const char *what, const Comparison &c, const char *unit = "ms")
{
    const Spread o = c.oursSpread(), r = c.referenceSpread(), q = c.ratio();
    std::printf("%-44s %9.1f %9.1f %9.1f %9.1f %7.2f %7.2f   %s\n", what, o.median, o.worst, r.median, r.worst, q.median,
                q.worst, unit);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary root folder\n");
        return 1;
    }
    // A cold thumbnail cache of our own: the icons are really decoded.
    qputenv("XDG_CACHE_HOME", root.filePath("cache").toUtf8());
    QApplication app(argc, argv);
    const int albums = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const int perAlbum = argc > 2 ? std::max(1, atoi(argv[2])) : 100;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") > 0
                                       ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS")
                                       : 3);
    const QString djpeg = QStandardPaths::findExecutable("djpeg");
    if (djpeg.isEmpty()) {
        std::fprintf(stderr, "djpeg not found (package libjpeg-turbo-progs, see scripts/install-deps.sh)\n");
        return 1;
    }
    // ImageMagick's own convert (Debian's name for it first).
    QString convert = QStandardPaths::findExecutable("convert-im6.q16");
    if (convert.isEmpty())
        convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty()) {
        std::fprintf(stderr, "convert not found (package imagemagick, see scripts/install-deps.sh)\n");
        return 1;
    }

    // 600 names of the shared 12-megapixel photos (hard links), for the lists
    // and their entries: the entries of the albums in the tree's order name
    // the files one after the other, so the screens of entries shown one
    // after the other name files not decoded before (the thumbnail cache
    // keeps one entry per file name).
    const QStringList paths = photoNames(QString::fromUtf8(ORVANE_BENCH_DATA_DIR), 600);
    if (paths.isEmpty())
        return 1;
    const int photos = int(paths.size());
    if (!QDir::setCurrent(root.path()))
        return 1;
    QDir().mkpath("Favorites");

    // The same records into the store's file and into SQLite's.
    const QString dbFile = root.filePath("Favorites/Favorites.sqlite");
    sqlite3 *db = nullptr;
    check(sqlite3_open(dbFile.toUtf8().constData(), &db), db);
    exec(db, "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, RecordType TEXT, Name TEXT, Description TEXT, "
             "Path TEXT, LinkName TEXT, Priority TEXT, Type TEXT, SearchWord TEXT, Comments TEXT, LastUpdated TEXT)");
    // The tree's order of the albums: by the header's path (album a names
    // file a % photos), then by record.
    std::vector<int> order(static_cast<size_t>(albums)), position(static_cast<size_t>(albums));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return x % photos < y % photos; });
    for (int i = 0; i < albums; ++i)
        position[size_t(order[size_t(i)])] = i;
    {
        OrganizerStore store;
        store.open(root.filePath("Favorites/Favorites.cds"));
        auto &t = store.table();
        Statement insert(db, kInsert);
        exec(db, "BEGIN");
        // Values in the order of kInsert's columns (RecordType ... LastUpdated).
        auto add = [&](const QStringList &v) {
            t.Append();
            for (int c = 0; c < v.size(); ++c)
                if (!v[c].isNull())
                    t.setValue(colRecordType + c, v[c]);
            t.Post();
            insert.bind(v);
            insert.step();
        };
        for (int a = 0; a < albums; ++a) {
            const QString album = QStringLiteral("Album %1").arg(a, 4, 10, QLatin1Char('0'));
            add({" A", album, album + " Description", paths[a % photos], QString(), QString(), QString(), QString(),
                 QString(), "20261213101112"});
            for (int p = 0; p < perAlbum; ++p) {
                const QString &file = paths[(position[size_t(a)] * perAlbum + p) % photos];
                add({"DA", QFileInfo(file).fileName(), QStringLiteral("Picture %1 of %2").arg(p).arg(album), file,
                     album, "05 - Medium Priority", "Family", QStringLiteral("word%1").arg(p), "Comments",
                     "13/12/2026 10:11"});
            }
        }
        exec(db, "COMMIT");
        try {
            store.close();
        } catch (const orvane::table::TableFullError &e) {
            // The store's file has a size limit: say where this store met it
            // (the records are written album by album, each header before
            // its pictures) instead of dying on the error.
            const std::size_t fit = e.rowsThatFit();
            const std::size_t perRecord = perAlbum + 1;
            std::printf("store: %d albums x %d pictures = %d records do not fit in one table file: the limit of %zu MB "
                        "was reached at record %zu (in album %zu); %zu albums of %d pictures (%zu records) fit.\n"
                        "Run again with at most %zu albums (organizer_bench %zu %d).\n",
                        albums, perAlbum, albums * (perAlbum + 1), e.limitBytes() >> 20, fit + 1, fit / perRecord + 1,
                        fit / perRecord, perAlbum, fit / perRecord * perRecord, fit / perRecord, fit / perRecord,
                        perAlbum);
            sqlite3_close_v2(db);
            return 2;
        }
    }
    exec(db, "CREATE INDEX tree ON t (RecordType, LinkName, Path)");
    exec(db, "CREATE INDEX entry ON t (RecordType, Path, LinkName)");
    const qint64 fileSize = QFileInfo(root.filePath("Favorites/Favorites.cds")).size();
    const qint64 dbSize = QFileInfo(dbFile).size();
    Statement treeQuery(db, "SELECT ID, RecordType, Name, Description, Path, LinkName, LastUpdated FROM t "
                            "ORDER BY RecordType, LinkName, Path");
    Statement albumQuery(db, "SELECT ID, Path, Name, Description, SearchWord FROM t "
                             "WHERE RecordType = 'DA' AND LinkName = ? ORDER BY Path");
    Statement exists(db, "SELECT 1 FROM t WHERE RecordType = ? AND Path = ? AND LinkName = ? LIMIT 1");
    Statement byId(db, "SELECT ID, RecordType, Name, Description, Path, LinkName, Priority, Type, SearchWord, "
                       "Comments, LastUpdated FROM t WHERE ID = ?");
    Statement insert(db, kInsert);

    orvane::bench::isolateFromOtherCopies();
    orvane::installServices(orvane::bench::benchServices());
    QElapsedTimer startUp;
    startUp.start();
    orvane::Windows windows = orvane::CreateWindows({"orvane"});
    TOrvane1 &w = *Orvane1;
    const double startMs = ms(startUp);
    w.resize(1280, 860);
    w.show();
    w.setActiveTab(orvane::MainTab::Organize);
    QCoreApplication::processEvents();
    OrganizeArea &org = *w.Organizer;
    // The tree as high as 16 nodes: each round's new screen makes 16 icons.
    {
        const int rowHeight = org.TreeView1->sizeHintForRow(0) > 0 ? org.TreeView1->sizeHintForRow(0) : 30;
        org.TreeView1->setFixedHeight(16 * rowHeight + 2 * org.TreeView1->frameWidth());
        QCoreApplication::processEvents();
    }
    const int threads = QThread::idealThreadCount();
    std::printf("store: %d albums x %d pictures = %d records, %.1f MB (SQLite's file %.1f MB); entries name %d "
                "files (hard links of the shared 4000x3000 photos)\n",
                albums, perAlbum, albums * (perAlbum + 1), fileSize / 1e6, dbSize / 1e6, photos);
    std::printf("start-up with this store (windows created, trees built): %.0f ms\n", startMs);
    std::printf("load average at the start %.1f, %d cores, %d rounds\n\n", orvane::bench::loadAverage(), threads, rounds);
    std::fflush(stdout);

    // Thumbnails in the (desktop's) cache, which the tree's pictures fill.
    const orvane::thumbs::ThumbnailCache cache(root.filePath("cache/thumbnails"));
    const QString normalThumbs = root.filePath("cache/thumbnails/normal");

    // The rebuild's test of a node's picture is by extension; both sides use it.
    const PictureTest isPicture = [](const QString &p) { return p.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive); };
    Comparison usable, readTrees, albumList, pictures, magickHinted, magickPlain, favorite;
    Comparison clickPanel, clickList, clickEntry;
    std::vector<double> clickCpu; // the GUI thread's processor time per click, to the painted list
    QTemporaryDir magickOut;
    std::vector<double> icons, iconsAll; // from the rebuild on: all rounds, rounds with every picture decoded
    // The window's start-up work done first: the thumbnails it makes (the
    // album's picture list, the first screen of the tree) until the cache
    // stops growing for a second.
    for (qint64 count = -1; count != QDir(normalThumbs).entryList(QDir::Files).size();) {
        count = QDir(normalThumbs).entryList(QDir::Files).size();
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    // The rounds show the tree from within the second list on: the first
    // list's pictures (and so the second list's own) are in the album's
    // picture list, made at start-up.
    NodePlace lastShown{std::min(1, org.TreeModel->rowCount() - 1), -1};
    bool same = true;
    for (int round = 0; round < rounds; ++round) {
        w.setActiveTab(orvane::MainTab::Organize);
        QCoreApplication::processEvents();

        // Tree usable, then the pictures of the nodes shown: each round a
        // new screen of the tree.
        const QStringList before = QDir(normalThumbs).entryList(QDir::Files);
        const QSet<QString> cachedBefore(before.begin(), before.end());
        QElapsedTimer t;
        t.start();
        // The trees are read from the table again, as after a change (the
        // albums model keeps them between changes).
        org.M.albums.setIconTest(isPicture);
        org.RebuildOrganizerTrees();
        org.TreeView1->repaint();
        const double usableMs = ms(t);
        QElapsedTimer sql;
        sql.start();
        const OrganizerTrees fromSqlite = sqliteTrees(treeQuery, isPicture);
        const double sqliteTreeMs = ms(sql);
        usable.add(usableMs, sqliteTreeMs);

        t.restart();
        // The tree from some nodes below the last one shown before: the view
        // asks for the pictures of a few nodes beyond the ones it shows.
        QModelIndex from = lastShown.in(*org.TreeModel);
        for (int skip = 0; skip <= kSkippedNodes && org.TreeView1->indexBelow(from).isValid(); ++skip)
            from = org.TreeView1->indexBelow(from);
        org.TreeView1->scrollTo(from, QAbstractItemView::PositionAtTop);
        org.TreeView1->repaint();
        while (org.TreeModel->pendingIcons() > 0 && ms(t) < 120000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            org.TreeView1->repaint();
        }
        const double picturesMs = ms(t);
        const QStringList shown = shownPictures(*org.TreeView1, &lastShown);
        // The pictures decoded in this round: shown, with a cache entry made
        // in it (the album's picture list beside the tree may have made some
        // before); djpeg decodes the same files.
        QStringList decoded;
        for (const QString &f : shown) {
            const QString entry = cache.entryPath(f, orvane::thumbs::CacheSize::Normal);
            if (!cachedBefore.contains(QFileInfo(entry).fileName()) && QFile::exists(entry))
                decoded << f;
        }
        const double djpegMs = decoded.isEmpty() ? 0 : djpegScaled(djpeg, decoded, threads);
        if (!decoded.isEmpty() && djpegMs <= 0) {
            std::fprintf(stderr, "djpeg failed\n");
            return 1;
        }
        if (!decoded.isEmpty())
            pictures.add(picturesMs, djpegMs);
        const double hintedMs = decoded.isEmpty() ? 0 : magickThumbnails(convert, decoded, magickOut.path(), true);
        const double plainMs = decoded.isEmpty() ? 0 : magickThumbnails(convert, decoded, magickOut.path(), false);
        if (!decoded.isEmpty() && (hintedMs <= 0 || plainMs <= 0)) {
            std::fprintf(stderr, "convert failed\n");
            return 1;
        }
        if (!decoded.isEmpty()) {
            magickHinted.add(picturesMs, hintedMs);
            magickPlain.add(picturesMs, plainMs);
        }
        iconsAll.push_back(usableMs + picturesMs);
        if (decoded.size() == shown.size())
            icons.push_back(usableMs + picturesMs);

        // The store's read into trees alone against the same SQLite read.
        sql.restart();
        const OrganizerTrees fromStore = org.M.albums.store().buildTrees(isPicture);
        const double storeTreeMs = ms(sql);
        sql.restart();
        const OrganizerTrees again = sqliteTrees(treeQuery, isPicture);
        readTrees.add(storeTreeMs, ms(sql));
        if (round == 0)
            same = same && sameTrees(fromStore.organizer, fromSqlite.organizer) &&
                   sameTrees(fromStore.media, fromSqlite.media) && nodeCount(again.organizer) == nodeCount(fromStore.organizer);

        // An album's picture list, 20 albums across the store.
        double oursList = 0, sqliteList = 0;
        for (int i = 0; i < 20; ++i) {
            const QString album = QStringLiteral("Album %1").arg((i * 53 + round) % albums, 4, 10, QLatin1Char('0'));
            sql.restart();
            const QList<AlbumPicture> a = org.M.albums.albumPictures(album, isPicture);
            oursList += ms(sql);
            sql.restart();
            const QList<AlbumPicture> b = sqliteAlbumPictures(albumQuery, album, isPicture);
            sqliteList += ms(sql);
            same = same && a.size() == b.size() && !a.isEmpty() && a.first().id == b.first().id &&
                   a.last().path == b.last().path;
        }
        albumList.add(oursList / 20, sqliteList / 20);

        std::printf("round %d (load %.1f): tree usable %.0f ms / SQLite tree read %.0f ms; %d pictures shown, "
                    "%d decoded in the round: %.0f ms / djpeg -scale 1/8 of those %.0f ms / ImageMagick 16x16 two at a "
                    "time %.0f ms (size hint), %.0f ms (plain); store read into trees %.0f ms "
                    "/ SQLite %.0f ms; album list %.2f ms / SQLite %.2f ms\n",
                    round + 1, orvane::bench::loadAverage(), usableMs, sqliteTreeMs, int(shown.size()), int(decoded.size()),
                    picturesMs, djpegMs, hintedMs, plainMs, storeTreeMs,
                    readTrees.reference.back(), albumList.ours.back(), albumList.reference.back());
        std::fflush(stdout);
    }

    // Clicks as the user makes them: on an album node (the detail panel,
    // then the album's picture list) and on one of its pictures, across the
    // tree, each after a pause on the previous click while that album's
    // pictures are still being made on the workers.
    w.setActiveTab(orvane::MainTab::Organize);
    QCoreApplication::processEvents();
    const int clicks = std::max(10, 6 * rounds);
    for (int c = 0; c < clicks; ++c) {
        const int list = int((qint64(c) * 389 + 17) % org.TreeModel->rowCount());
        const QModelIndex album = org.TreeModel->index(list, 0);
        const QModelIndex picture = org.TreeModel->index(c % std::max(1, org.TreeModel->rowCount(album)), 0, album);
        const bool pictureClick = c % 3 == 2 && picture.isValid();
        const QModelIndex target = pictureClick ? picture : album;
        org.TreeView1->scrollTo(target, QAbstractItemView::PositionAtCenter);
        org.TreeView1->repaint();
        pause(300);
        const QPoint at = org.TreeView1->visualRect(target).center();
        QElapsedTimer t;
        const double cpuBefore = threadCpuMs();
        t.start();
        QTest::mouseClick(org.TreeView1->viewport(), Qt::LeftButton, {}, at);
        org.Panel9->repaint();
        const double panelMs = ms(t);
        org.ListBox5->repaint();
        const double listMs = ms(t);
        clickCpu.push_back(threadCpuMs() - cpuBefore);
        const int id = target.data(OrganizerTreeModel::IdRole).toInt();
        const QString name = target.data(OrganizerTreeModel::KeyRole).toString();
        if (org.Edit8->text() != target.data(OrganizerTreeModel::NameRole).toString() ||
            (!pictureClick && org.ListBox5->count() != perAlbum)) {
            std::fprintf(stderr, "click %d did not show the node's record or its album's pictures\n", c + 1);
            return 1;
        }
        // SQLite: the record by ID, and for an album its pictures.
        QElapsedTimer sql;
        sql.start();
        byId.bind({QString::number(id)});
        if (!byId.step()) {
            std::fprintf(stderr, "SQLite has no record %d\n", id);
            return 1;
        }
        RecordView view;
        view.id = sqlite3_column_int(byId.st, 0);
        view.name = byId.text(2);
        view.description = byId.text(3);
        view.comments = byId.text(9);
        const double sqlRecordMs = ms(sql);
        if (pictureClick) {
            clickEntry.add(panelMs, sqlRecordMs);
        } else {
            const QList<AlbumPicture> listed = sqliteAlbumPictures(albumQuery, name, isPicture);
            const double sqlListMs = ms(sql);
            clickPanel.add(panelMs, sqlRecordMs);
            clickList.add(listMs, sqlListMs);
            same = same && int(listed.size()) == org.ListBox5->count();
        }
        std::printf("click %d on %s %s (load %.1f): panel %.1f ms, picture list %.1f ms (GUI thread's processor time "
                    "%.1f ms) / SQLite %.2f ms\n", c + 1,
                    pictureClick ? "a picture of" : "album", qPrintable(pictureClick ? target.parent().data(OrganizerTreeModel::KeyRole).toString() : name),
                    orvane::bench::loadAverage(), panelMs, listMs, clickCpu.back(), ms(sql));
        std::fflush(stdout);
    }
    pause(300);

    // Favorite from the Edit tab, after the rounds above (the album's picture
    // list it fills makes thumbnails of that album's pictures).
    w.setActiveTab(orvane::MainTab::Edit);
    for (int round = 0; round < rounds; ++round) {
        // A new picture into an album in the middle.
        QElapsedTimer t, sql;
        const QString album = QStringLiteral("Album %1").arg(albums / 2, 4, 10, QLatin1Char('0'));
        const QString extra = root.filePath(QStringLiteral("extra%1.jpg").arg(round));
        QFile::copy(paths[round % photos], extra);
        w.CURRENT_PATH = extra;
        w.CURR_PHOTOALBUM = album;
        t.restart();
        w.Editor->favorite();
        const double favoriteMs = ms(t);
        QCoreApplication::processEvents();
        sql.restart();
        exists.bind({"DA", extra, album});
        const bool found = exists.step();
        if (!found) {
            const QString name = QFileInfo(extra).fileName();
            exec(db, "BEGIN");
            insert.bind({"DA", name, name + " Description", extra, album, "01 - Marked Delete", "Family", name,
                         name + " Enter Comments Here", "13/12/2026 10:11"});
            insert.step();
            exec(db, "COMMIT");
        }
        const QList<AlbumPicture> listed = sqliteAlbumPictures(albumQuery, album, isPicture);
        const OrganizerTrees afterInsert = sqliteTrees(treeQuery, isPicture);
        favorite.add(favoriteMs, ms(sql));
        same = same && !found && listed.size() == perAlbum + 1 + round && nodeCount(afterInsert.organizer) ==
                                                                       nodeCount(org.TreeModel->roots());

        std::printf("Favorite round %d (load %.1f): %.0f ms / SQLite %.0f ms\n", round + 1, orvane::bench::loadAverage(),
                    favoriteMs, favorite.reference.back());
        std::fflush(stdout);
    }
    if (!same) {
        std::fprintf(stderr, "the store and SQLite gave different results: the comparison is void\n");
        return 1;
    }

    std::printf("\nload average at the end %.1f; each ratio is ours / reference of one round (below 1: ours is faster)\n",
                orvane::bench::loadAverage());
    std::printf("%-44s %9s %9s %9s %9s %7s %7s\n", "case", "ours", "worst", "ref", "worst", "ratio", "worst");
    std::printf("%-44s %9s %9s %9s %9s %7s %7s\n", "", "median", "", "median", "", "median", "");
    printCase("tree usable / SQLite read into nodes", usable);
    printCase("store read into trees / SQLite, same nodes", readTrees);
    printCase("album picture list / SQLite (per album)", albumList);
    printCase("shown nodes' pictures / djpeg -scale 1/8", pictures);
    printCase("same / ImageMagick 16x16, hint, 2 at a time", magickHinted);
    printCase("same / ImageMagick 16x16 plain, 2 at a time", magickPlain);
    printCase("album click: panel / SQLite record by ID", clickPanel);
    printCase("album click: picture list / SQLite + list", clickList);
    printCase("picture click: panel / SQLite record by ID", clickEntry);
    printCase("Favorite / SQLite check, insert, lists", favorite);
    const Spread u = usable.oursSpread(), f = favorite.oursSpread(), i = orvane::bench::spread(icons),
                 ia = orvane::bench::spread(iconsAll);
    const Spread cp = clickPanel.oursSpread(), cl = clickList.oursSpread(), ce = clickEntry.oursSpread(),
                 mh = magickHinted.ratio(), mp = magickPlain.ratio();
    const double clickWorst = std::max({cp.worst, cl.worst, ce.worst});
    std::printf("\ngoals: every click answered within 50 ms: album panel median %.1f ms, worst %.1f ms; picture list "
                "median %.1f ms, worst %.1f ms; picture panel median %.1f ms, worst %.1f ms (%s)\n"
                "       the GUI thread's processor time per click (the rest is waiting for a core): median %.1f ms, "
                "worst %.1f ms\n"
                "       the shown nodes' icons within 1x ImageMagick two at a time: ratio median %.2f, worst %.2f against "
                "the size-hinted convert (%s); median %.2f, worst %.2f against plain convert -thumbnail 16x16\n",
                cp.median, cp.worst, cl.median, cl.worst, ce.median, ce.worst, clickWorst <= 50 ? "met" : "NOT met",
                orvane::bench::spread(clickCpu).median, orvane::bench::spread(clickCpu).worst,
                mh.median, mh.worst, magickHinted.ours.empty() ? "not measured" : mh.worst <= 1 ? "met" : "NOT met",
                mp.median, mp.worst);
    std::printf("       tree usable median %.0f ms, worst %.0f ms (target < 1000 ms: %s)\n"
                "       icons of the shown nodes, from the rebuild on: every round median %.0f ms, worst %.0f ms; the %d "
                "rounds with every picture decoded (cold cache) median %.0f ms, worst %.0f ms (target < 2000 ms: %s)\n"
                "       Favorite median %.0f ms, worst %.0f ms (target < 1000 ms: %s)\n",
                u.median, u.worst, u.worst < 1000 ? "met" : "NOT met", ia.median, ia.worst, int(icons.size()), i.median,
                i.worst, icons.empty() ? "not measured" : i.worst < 2000 ? "met" : "NOT met", f.median, f.worst,
                f.worst < 1000 ? "met" : "NOT met");
    sqlite3_close_v2(db); // closes once the statements are finalized
    w.NEEDSAVE_FLG = false;
    w.close();
    return 0;
}
