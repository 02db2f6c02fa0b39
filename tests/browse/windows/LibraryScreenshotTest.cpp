// Screenshots under a real X server of the photo library on the ThumbNails
// tab: the filter bar with a search in force, the tag tree with its counts
// and the timeline by month, in a light and a dark style. With
// ORVANE_SCREENSHOT_DIR set the pictures are kept there (docs/screenshots
// when run by hand).
#include "BrowseFixture.h"
#include "app/Screenshots.h"

#include "browse/FilterBar.h"
#include "browse/LibraryView.h"
#include "browse/TagTree.h"
#include "browse/Timeline.h"
#include "core/Resources.h"
#include "engines/catalog/Marks.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace orvane;
using namespace orvane::catalog;
using namespace orvane::testing;

namespace {

// Builds a catalogued folder of eight dated, rated and tagged pictures, then drives the ThumbNails
// tab's filter bar, timeline and tag tree into a set state before taking screenshots. waitFor
// bridges asynchronous steps: catalogue indexing, thumbnail loading, timeline and tag reads. Each
// spy is created before the action that triggers its signal. The shots are taken once per style,
// and the style sheet is cleared at the end.
class LibraryScreenshotTest : public BrowseFixture {};

// Polls in 50 ms steps until the spy has caught a signal or the deadline passes, so it returns
// false after 30 s by default rather than hanging.
bool waitFor(QSignalSpy &spy, int ms = 30000)
{
    QDeadlineTimer deadline(ms);
    while (spy.isEmpty() && !deadline.hasExpired())
        spy.wait(50);
    return !spy.isEmpty();
}

TEST_F(LibraryScreenshotTest, FilterBarTagTreeAndTimeline)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString dir = folder("Journeys");
    struct Shot {
        const char *name, *taken;
        int stars;
        QStringList keywords;
    };
    // Five of these eight are rated four or more and taken in 2023 (quay, bridge, forum, canal,
    // birthday), which matches the count of five checked after the filters are set.
    const Shot shots[] = {
        {"paris-quay.jpg", "2023:04:02 10:00:00", 5, {"Places/France/Paris"}},
        {"paris-bridge.jpg", "2023:04:03 17:20:00", 4, {"Places/France/Paris", "Architecture"}},
        {"lyon-market.jpg", "2023:06:11 09:30:00", 3, {"Places/France/Lyon", "Food"}},
        {"rome-forum.jpg", "2023:09:21 11:00:00", 4, {"Places/Italy/Rome", "Architecture"}},
        {"venice-canal.jpg", "2023:09:24 15:45:00", 5, {"Places/Italy/Venice"}},
        {"anna-birthday.jpg", "2023:11:05 19:00:00", 4, {"People/Family/Anna"}},
        {"ben-garden.jpg", "2022:07:14 14:00:00", 2, {"People/Family/Ben"}},
        {"snow-walk.jpg", "2024:01:20 12:00:00", 3, {"Sunset"}},
    };
    // Each picture gets the next seed, so each has its own colour scheme and sun position.
    int seed = 0;
    for (const Shot &s : shots) {
        const QString path = in(dir, QString::fromLatin1(s.name));
        photoLike(800, 600, seed++).save(path, "JPEG", 90);
        // The date taken is written into the file for the timeline; a nonzero exit code from
        // exiftool fails the test.
        ASSERT_EQ(QProcess::execute("exiftool", {"-q", "-overwrite_original",
                                                 QStringLiteral("-DateTimeOriginal=%1").arg(QLatin1String(s.taken)), path}),
                  0);
        Marks m;
        m.rating = s.stars;
        m.keywords = s.keywords;
        ASSERT_TRUE(writeMarks(path, m));
    }

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->resize(1200, 760);
    Orvane1->move(0, 0);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    // The window may already have opened the catalogue; only if it has not is it opened here, at
    // the root's path.
    if (!models().catalog.waitUntilOpen()) {
        models().catalog.open(Catalog::pathFor(root()));
        ASSERT_TRUE(models().catalog.waitUntilOpen());
    }
    // The spy exists before index() is called, so a quick indexFinished is not missed.
    QSignalSpy indexed(&models().catalog, &models::CatalogModel::indexFinished);
    models().catalog.index({dir});
    ASSERT_TRUE(waitFor(indexed));
    list(dir);

    LibraryView &library = *Orvane1->Thumbs->Library;
    library.Bar->TimelineToggle->click();
    // Four stars or more taken in 2023, by month.
    QSignalSpy read(&library, &LibraryView::timelineRead);
    library.Bar->Rating->setCurrentIndex(4);
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    ASSERT_TRUE(waitFor(read));
    // Cleared so the next wait sees the read caused by choosing the year, not the earlier one.
    read.clear();
    library.Dates->Chart->setFocus();
    emit library.Dates->periodChosen("2023");
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    ASSERT_TRUE(waitFor(read));
    QSignalSpy tags(library.Tags, &TagTree::tagsRead);
    library.Tags->refresh();
    ASSERT_TRUE(waitFor(tags));
    library.Tags->View->expandAll();
    library.Tags->View->setCurrentIndex(library.Tags->indexOf("Places/France"));
    QApplication::processEvents();
    EXPECT_EQ(Orvane1->Thumbs->ListBox7->count(), 5);

    for (const auto &[style, suffix] : {std::pair{"Light", ""}, std::pair{"Dark", "-dark"}}) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + style + ".Style"));
        const QImage shot = shootWindow(Orvane1, QStringLiteral("library") + suffix);
        ASSERT_FALSE(shot.isNull());
        // The shot covers the whole window, so the chart's rectangle is mapped into window
        // coordinates.
        const QRect chart(library.Dates->Chart->mapTo(Orvane1, QPoint(0, 0)), library.Dates->Chart->size());
        EXPECT_GT(distinctColours(shot, chart), 3) << style; // bars and labels, not an empty box
    }
    // The style sheet is cleared so the dark style does not carry over into later tests.
    qApp->setStyleSheet(QString());
}

} // namespace
