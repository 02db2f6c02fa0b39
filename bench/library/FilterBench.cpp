// A filter change on the ThumbNails tab with 100 000 catalogued pictures, in
// the real main window: the filter bar set, the search run and the thumbnail
// list reset with what it found (LibraryView::applyFilter, the path a typed
// word or a chosen mark takes after the typing pause) and the events that
// follow handled once (the list repainted), against the sqlite3 program
// running the same SELECT (Catalog::searchSql) on the same database file,
// its own ".timer" figures, right after ours every round.
//
// The goal: the view answers within 100 ms, median and worst.
//
// The catalogue is made up as the catalogue benchmark makes it (names, ten
// years of dates, ten cameras, marks, keywords from a tree, captions) under
// a folder that does not exist, so the thumbnails the listing starts fail at
// once instead of decoding for minutes; the figure is the search and the
// list's reset, not the decoding (thumbs_bench measures that).
//   library_filter_bench        ORVANE_BENCH_ROUNDS (default 7) sets the rounds.
#include "app/Startup.h"
#include "browse/FilterBar.h"
#include "browse/LibraryView.h"
#include "browse/ThumbsArea.h"
#include "core/TOrvane1.h"
#include "engines/catalog/Catalog.h"
#include "support/BenchIsolation.h"
#include "support/BenchLibrary.h"
#include "support/BenchReport.h"
#include "support/BenchServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace orvane;
using namespace orvane::catalog;

namespace {

using bench::kFolders;
using bench::kLibrary;
using bench::madeUpLibrary;
using bench::sqliteCliMs;
constexpr int kRepeats = 5;
constexpr double kGoalMs = 100.0;

void print(const char *what, const bench::Comparison &c)
{
    const bench::Spread o = c.oursSpread(), r = c.referenceSpread(), q = c.ratio();
    std::printf("%-46s ours %8.2f ms (worst %8.2f)  sqlite3 %8.2f (worst %8.2f)  ratio %.2f (worst %.2f)\n", what,
                o.median, o.worst, r.median, r.worst, q.median, q.worst);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // A home of its own: the window's first start keeps the home's Pictures
    // folder, which must not be the user's.
    const QString home = root.filePath("home");
    QDir().mkpath(home);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    QApplication app(argc, argv);
    const int rounds = qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS")
                           : 7;
    if (!QDir::setCurrent(root.path()))
        return 1;
    QDir().mkpath("Favorites");

    // The catalogue where the window looks for it.
    const QString dbPath = Catalog::pathFor(root.path());
    {
        Catalog maker;
        if (!maker.open(dbPath).ok) {
            std::fprintf(stderr, "cannot make the catalogue\n");
            return 1;
        }
        QElapsedTimer t;
        t.start();
        maker.store(madeUpLibrary(QStringLiteral("/nonexistent/Pictures")));
        std::printf("-- filter change on the ThumbNails tab: %lld catalogued pictures (made in %.1f s), %d rounds, "
                    "each change %d times a round\n",
                    maker.count(), t.elapsed() / 1000.0, rounds, kRepeats);
    }

    bench::isolateFromOtherCopies();
    installServices(bench::benchServices());
    Windows windows = CreateWindows({"orvane"});
    TOrvane1 &w = *Orvane1;
    w.resize(1280, 860);
    w.show();
    w.setActiveTab(MainTab::ThumbNails);
    QCoreApplication::processEvents();
    if (!w.Thumbs->Library) {
        std::fprintf(stderr, "the ThumbNails tab has no filter bar\n");
        return 1;
    }
    // The window opens the catalogue after its first paint.
    for (int i = 0; i < 100 && !w.Thumbs->Library->Bar; ++i)
        QCoreApplication::processEvents();
    LibraryView &library = *w.Thumbs->Library;
    FilterBar &bar = *library.Bar;
    QElapsedTimer waitOpen;
    waitOpen.start();
    while (!windows.models->catalog.isOpen() && waitOpen.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!windows.models->catalog.isOpen()) {
        std::fprintf(stderr, "the window did not open the catalogue\n");
        return 1;
    }
    // The tag tree's and the timeline's first counts (read on workers once
    // the catalogue opens) are let finish.
    for (int i = 0; i < 300; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    bar.setScope(FilterBar::Scope::AllPictures);

    struct Case {
        const char *name;
        std::function<void()> set;
    };
    const auto query = [&bar](const std::function<void(Query &)> &fill) {
        return [&bar, fill] {
            Query q;
            fill(q);
            bar.blockSignals(true);
            bar.setQuery(q);
            bar.blockSignals(false);
        };
    };
    const std::vector<Case> cases = {
        {"typed 'ha' (harbour)", query([](Query &q) { q.words = "ha"; })},
        {"typed 'anna bir'", query([](Query &q) { q.words = "anna bir"; })},
        {"4 stars or more, label Red", query([](Query &q) {
             q.minRating = 4;
             q.label = "Red";
         })},
        {"picked, 3 stars or more", query([](Query &q) {
             q.pick = PickFilter::Picked;
             q.minRating = 3;
         })},
        {"camera 'eos', with position", query([](Query &q) {
             q.camera = "eos";
             q.position = PositionFilter::With;
         })},
        {"tag Places/Italy", query([](Query &q) { q.tag = "Places/Italy"; })},
        {"five stars of Paris in 2023", query([](Query &q) {
             q.words = "paris";
             q.minRating = 5;
             q.from = QDate(2023, 1, 1);
             q.to = QDate(2023, 12, 31);
         })},
        {"a timeline bar: May 2019", query([](Query &q) {
             q.from = QDate(2019, 5, 1);
             q.to = QDate(2019, 5, 31);
         })},
    };

    // The first change after the start meets a cold page cache: told apart.
    {
        cases.front().set();
        QElapsedTimer timer;
        timer.start();
        const qsizetype found = library.applyFilter().size();
        QCoreApplication::processEvents();
        std::printf("first filter change after the start (cold, %s, %lld found): %.2f ms\n", cases.front().name,
                    qint64(found), timer.nsecsElapsed() / 1e6);
        if (!bar.problem().isEmpty())
            std::printf("the first search was not answered: %s\n", qPrintable(bar.problem()));
        for (int i = 0; i < 200; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    bench::Comparison all;
    double slowest = 0;
    for (const Case &c : cases) {
        bench::Comparison cmp;
        double caseSlowest = 0;
        int slowestRound = 0, slowestRepeat = 0; // where the slowest change fell: a one-off or every round
        qsizetype found = 0;
        for (int round = 0; round < rounds; ++round) {
            double oursMs = 0;
            for (int k = 0; k < kRepeats; ++k) {
                c.set();
                QElapsedTimer timer;
                timer.start();
                found = library.applyFilter().size();
                QCoreApplication::processEvents(); // the list repainted
                const double ms = timer.nsecsElapsed() / 1e6;
                oursMs += ms;
                slowest = std::max(slowest, ms);
                if (ms > caseSlowest)
                    caseSlowest = ms, slowestRound = round + 1, slowestRepeat = k + 1;
                // The timeline's count for this change ends before the next change.
                for (int i = 0; i < 200; ++i)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            const double refMs = sqliteCliMs(dbPath, Catalog::searchSql(library.currentQuery()), kRepeats);
            if (refMs < 0) {
                std::fprintf(stderr, "sqlite3 failed\n");
                return 1;
            }
            const double refFloor = std::max(refMs, 0.5 * kRepeats); // it prints whole milliseconds
            cmp.add(oursMs / kRepeats, refFloor / kRepeats);
            all.add(oursMs / kRepeats, refFloor / kRepeats);
        }
        print(qPrintable(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(c.name)).arg(found)), cmp);
        std::printf("%-46s slowest single change %.2f ms (round %d, change %d of %d)\n", "", caseSlowest, slowestRound,
                    slowestRepeat, kRepeats);
    }
    print("all filter changes", all);
    const bench::Spread s = all.oursSpread();
    std::printf("slowest single filter change: %.2f ms; goal %.0f ms (median and worst of the rounds): %s\n", slowest,
                kGoalMs, s.median <= kGoalMs && s.worst <= kGoalMs ? "met" : "NOT met");
    w.close();
    return 0;
}
