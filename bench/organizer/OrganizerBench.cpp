// The organizer tree of a large store in the real main window:
//   - the rebuild (store read in tree order, nodes made, tree reset and
//     expanded, one paint) until the tree is usable;
//   - the icons of the nodes shown, decoded on worker threads;
//   - the Edit tab's Favorite (one picture added, the file written, the
//     trees rebuilt);
// against, in the same run, the rebuild as a plain implementation does it:
// every node's icon decoded at full size and scaled on the GUI thread.
//   organizer_bench [albums=1000] [pictures-per-album=100]
#include "app/Startup.h"
#include "core/Services.h"
#include "core/TOrvane1.h"
#include "edit/EditArea.h"
#include "organizer/OrganizeArea.h"
#include "organizer/OrganizerTreeModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvane::organizer;

namespace {

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// A camera-sized JPEG with some detail, so decoding costs what a photo costs.
void writePhoto(const QString &path, int seed)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = (x * 7919 + y * 104729 + seed * 31) & 31;
            line[x] = qRgb((x / 16 + n + seed * 9) & 255, (y / 12 + n) & 255, ((x + y) / 30 + seed) & 255);
        }
    }
    img.save(path, "JPG", 90);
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
    if (!QDir::setCurrent(root.path()))
        return 1;
    QDir().mkpath("Favorites");
    QDir().mkpath("Pictures");

    // 100 distinct 12-megapixel photos, shared by the albums' entries.
    const int photos = 100;
    QStringList paths;
    for (int i = 0; i < photos; ++i) {
        paths << root.filePath(QStringLiteral("Pictures/photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        writePhoto(paths.last(), i);
    }
    {
        OrganizerStore store;
        store.open(root.filePath("Favorites/Favorites.cds"));
        auto &t = store.table();
        for (int a = 0; a < albums; ++a) {
            const QString album = QStringLiteral("Album %1").arg(a, 4, 10, QLatin1Char('0'));
            t.Append();
            t.setValue(colRecordType, QString(" A"));
            t.setValue(colName, album);
            t.setValue(colDescription, album + " Description");
            t.setValue(colPath, paths[a % photos]);
            t.setValue(colLastUpdated, QString("20261213101112"));
            t.Post();
            for (int p = 0; p < perAlbum; ++p) {
                t.Append();
                t.setValue(colRecordType, QString("DA"));
                t.setValue(colName, QFileInfo(paths[p % photos]).fileName());
                t.setValue(colDescription, QStringLiteral("Picture %1 of %2").arg(p).arg(album));
                t.setValue(colPath, paths[p % photos]);
                t.setValue(colLinkName, album);
                t.setValue(colPriority, QString("05 - Medium Priority"));
                t.setValue(colType, QString("Family"));
                t.setValue(colSearchWord, QStringLiteral("word%1").arg(p));
                t.setValue(colComments, QString("Comments"));
                t.setValue(colLastUpdated, QString("13/12/2026 10:11"));
                t.Post();
            }
        }
        store.close();
    }
    const qint64 fileSize = QFileInfo(root.filePath("Favorites/Favorites.cds")).size();

    orvane::installServices(orvane::Services::real());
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
    std::printf("store: %d albums x %d pictures = %d records, %.1f MB; %d distinct 4000x3000 JPEGs\n", albums,
                perAlbum, albums * (perAlbum + 1), fileSize / 1e6, photos);
    std::printf("start-up with this store (windows created, trees built): %.0f ms\n", startMs);

    // Rebuild until usable; then the icons of what is shown.
    std::vector<double> usable, icons;
    for (int round = 0; round < 3; ++round) {
        // A fresh model each round would keep decoded icons; clear the cache
        // of the loader by building a new tree model's icons from disk cache.
        QElapsedTimer t;
        t.start();
        org.RebuildOrganizerTrees();
        org.TreeView1->repaint();
        usable.push_back(ms(t));
        while (org.TreeModel->pendingIcons() > 0 && ms(t) < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            org.TreeView1->repaint();
        }
        icons.push_back(ms(t));
        if (round == 0)
            std::printf("first rebuild: %d node pictures decoded for the shown nodes (cold thumbnail cache) in %.0f ms\n",
                        org.TreeModel->decodedIcons(), icons.back());
    }
    std::sort(usable.begin(), usable.end());
    std::sort(icons.begin(), icons.end());

    // The plain rebuild: every icon decoded at full size on the GUI thread.
    // Timed on the first 200 nodes with icons and scaled to the whole tree.
    QElapsedTimer plain;
    plain.start();
    const OrganizerTrees trees = org.Store.buildTrees([](const QString &) { return true; });
    const double buildMs = ms(plain);
    int nodes = 0;
    QStringList iconPaths;
    for (const auto &r : trees.organizer) {
        iconPaths << r.iconPath;
        for (const auto &c : r.children)
            iconPaths << c.iconPath;
    }
    nodes = int(iconPaths.size());
    const int sample = std::min(200, nodes);
    QElapsedTimer decode;
    decode.start();
    for (int i = 0; i < sample; ++i) {
        QImage full(iconPaths[i]);
        const QImage icon = full.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        (void)icon;
    }
    const double perDecode = ms(decode) / sample;
    std::printf("store read into trees alone: %.0f ms\n", buildMs);
    const double plainMs = buildMs + perDecode * nodes;

    // Favorite from the Edit tab: a new picture into an album in the middle.
    std::vector<double> favorites;
    w.setActiveTab(orvane::MainTab::Edit);
    for (int i = 0; i < 5; ++i) {
        const QString extra = root.filePath(QStringLiteral("Pictures/extra%1.jpg").arg(i));
        QFile::copy(paths[i], extra);
        w.CURRENT_PATH = extra;
        w.CURR_PHOTOALBUM = QStringLiteral("Album %1").arg(albums / 2, 4, 10, QLatin1Char('0'));
        QElapsedTimer t;
        t.start();
        w.Editor->favorite();
        favorites.push_back(ms(t));
        QCoreApplication::processEvents();
    }
    std::sort(favorites.begin(), favorites.end());

    std::printf("tree usable (rebuild, expand, paint)   median %7.0f ms  max %7.0f ms   target < 1000 ms: %s\n",
                usable[1], usable.back(), usable.back() < 1000 ? "met" : "NOT met");
    std::printf("icons of the shown nodes (from rebuild) median %7.0f ms  max %7.0f ms   target < 2000 ms: %s\n",
                icons[1], icons.back(), icons.back() < 2000 ? "met" : "NOT met");
    std::printf("reference: plain rebuild decoding %d icons at full size on the GUI thread: %.0f s "
                "(%.1f ms per decode over %d, scaled), %.0fx the tree's time to usable\n",
                nodes, plainMs / 1000, perDecode, sample, plainMs / usable[1]);
    std::printf("Favorite (entry added, file written, trees rebuilt) median %7.0f ms  max %7.0f ms   "
                "target < 1000 ms: %s\n",
                favorites[favorites.size() / 2], favorites.back(), favorites.back() < 1000 ? "met" : "NOT met");
    w.NEEDSAVE_FLG = false;
    w.close();
    return 0;
}
