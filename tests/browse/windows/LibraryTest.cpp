// The photo library on the ThumbNails tab: the filter bar narrows the
// thumbnails (words, marks, scope) and clearing it gives the folder back; a
// result opens like a folder's picture; the tag tree makes, renames, moves
// and deletes tags in the files and tags pictures dropped on it; the
// timeline narrows to a period; a smart album kept through a restart lists
// what matches when it is opened; in another language the colour labels
// show translated and the search keeps their English names.
#include "BrowseFixture.h"

#include "browse/FilterBar.h"
#include "browse/LibraryView.h"
#include "browse/TagTree.h"
#include "browse/Timeline.h"
#include "engines/catalog/Marks.h"
#include "engines/core/Translations.h"
#include "organizer/SmartAlbumBranch.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

using namespace orvane;
using namespace orvane::catalog;
using namespace orvane::testing;

namespace {

bool waitFor(QSignalSpy &spy, int count = 1, int ms = 30000)
{
    QDeadlineTimer deadline(ms);
    while (spy.count() < count && !deadline.hasExpired())
        spy.wait(50);
    return spy.count() >= count;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

struct Picture {
    const char *name;
    Marks marks = {};
    const char *taken = nullptr; // "2021:05:03 10:00:00"
};

class Library : public BrowseFixture {
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        createWindows();
        showMain();
        Orvane1->setActiveTab(MainTab::ThumbNails);
        openCatalogue();
    }

    void openCatalogue()
    {
        // The window opens the catalogue after its first paint.
        if (!models().catalog.waitUntilOpen()) {
            models().catalog.open(Catalog::pathFor(root()));
            ASSERT_TRUE(models().catalog.waitUntilOpen());
        }
        QApplication::processEvents();
    }

    static LibraryView &library() { return *Orvane1->Thumbs->Library; }
    static FilterBar &bar() { return *library().Bar; }

    // Pictures with their marks (and dates taken) in a folder of the root, catalogued.
    QString makeFolder(const QString &name, const std::vector<Picture> &pictures)
    {
        const QString dir = folder(name);
        for (int i = 0; i < int(pictures.size()); ++i) {
            const Picture &p = pictures[size_t(i)];
            const QString path = in(dir, QString::fromLatin1(p.name));
            photoLike(64, 48, i).save(path, "JPEG");
            if (p.taken) {
                const int rc = QProcess::execute(QStringLiteral("exiftool"),
                                                 {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                                  QStringLiteral("-DateTimeOriginal=%1").arg(QLatin1String(p.taken)), path});
                EXPECT_EQ(rc, 0) << "exiftool";
            }
            if (!p.marks.empty()) {
                QString error;
                EXPECT_TRUE(writeMarks(path, p.marks, nullptr, &error)) << error.toStdString();
            }
        }
        index(dir);
        return dir;
    }
    void index(const QString &dir)
    {
        QSignalSpy finished(&models().catalog, &models::CatalogModel::indexFinished);
        models().catalog.index({dir});
        EXPECT_TRUE(waitFor(finished));
        // The end of an earlier job (the window's first look at its kept
        // folders) may come first: this folder's job runs after it.
        QDeadlineTimer deadline(30000);
        while (models().catalog.indexing() && !deadline.hasExpired())
            finished.wait(50);
        EXPECT_FALSE(models().catalog.indexing());
        QApplication::processEvents();
    }

    // Waits for the search the bar runs after its typing pause, and its thumbnails.
    static void settle(QSignalSpy &applied)
    {
        ASSERT_TRUE(waitFor(applied));
        ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
        QApplication::processEvents();
    }
    static void type(QLineEdit *edit, const QString &text)
    {
        QSignalSpy applied(&library(), &LibraryView::filterApplied);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        settle(applied);
    }
    static void choose(QComboBox *box, int index)
    {
        QSignalSpy applied(&library(), &LibraryView::filterApplied);
        box->setCurrentIndex(index);
        settle(applied);
    }
    // Waits until the catalogue has written a change of marks or tags.
    void waitForMarks(const std::function<void()> &change)
    {
        QSignalSpy changed(&models().catalog, &models::CatalogModel::marksChanged);
        change();
        ASSERT_TRUE(waitFor(changed));
        QApplication::processEvents();
    }
    static Marks rated(int stars, const char *label = "")
    {
        Marks m;
        m.rating = stars;
        m.label = QString::fromLatin1(label);
        return m;
    }
    static Marks tagged(QStringList keywords, const char *caption = "")
    {
        Marks m;
        m.keywords = std::move(keywords);
        m.caption = QString::fromLatin1(caption);
        return m;
    }
    static void refreshTags()
    {
        QSignalSpy read(library().Tags, &TagTree::tagsRead);
        library().Tags->refresh();
        ASSERT_TRUE(waitFor(read));
    }
};

TEST_F(Library, TypingNarrowsTheThumbnailsAndClearingGivesTheFolderBack)
{
    const QString dir = makeFolder("Trip", {{"harbour.jpg", tagged({}, "evening at the harbour")},
                                            {"eiffel.jpg", tagged({"Places/France/Paris"})},
                                            {"beach_day.jpg"},
                                            {"plain.jpg"}});
    list(dir);
    ASSERT_EQ(listedNames().size(), 4);
    struct Case {
        const char *typed;
        QStringList shown;
    };
    const Case cases[] = {
        {"harb", {"harbour.jpg"}},          // the start of a caption's word
        {"pari", {"eiffel.jpg"}},           // a tag's leaf
        {"places", {"eiffel.jpg"}},         // a tag's upper level
        {"beach", {"beach_day.jpg"}},       // the file name
        {"evening harb", {"harbour.jpg"}},  // every word required
        {"evening pari", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        type(bar().Search, QString::fromLatin1(c.typed));
        EXPECT_EQ(sorted(listedNames()), c.shown);
        EXPECT_TRUE(library().filtering());
    }
    // The search runs once the typing pauses, not at every key.
    QSignalSpy applied(&library(), &LibraryView::filterApplied);
    bar().Search->setFocus();
    bar().Search->selectAll();
    QTest::keyClicks(bar().Search, "eiff");
    EXPECT_EQ(applied.count(), 0);
    settle(applied);
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(listedNames(), QStringList{"eiffel.jpg"});

    QSignalSpy cleared(&library(), &LibraryView::filterApplied);
    bar().ClearButton->click();
    settle(cleared);
    EXPECT_FALSE(library().filtering());
    EXPECT_EQ(sorted(listedNames()), QStringList({"beach_day.jpg", "eiffel.jpg", "harbour.jpg", "plain.jpg"}));
}

// A search typed before the catalogue has opened runs once it opens; one
// the catalogue cannot answer is said in the bar, not shown as "no match",
// and the pictures listed stay.
TEST_F(Library, ASearchBeforeTheCatalogueOpensRunsThenAndAFailedOneIsSaid)
{
    const QString dir = makeFolder("Trip", {{"harbour.jpg", tagged({}, "evening at the harbour")},
                                            {"rome.jpg", tagged({"Places/Italy/Rome"})}});
    list(dir);
    models().catalog.close();
    type(bar().Search, "harb");
    EXPECT_TRUE(bar().Problem->isVisibleTo(&bar()));
    EXPECT_TRUE(bar().problem().contains("still being opened")) << bar().problem().toStdString();
    EXPECT_EQ(sorted(listedNames()), QStringList({"harbour.jpg", "rome.jpg"})) << "the folder stays listed";

    QSignalSpy applied(&library(), &LibraryView::filterApplied);
    models().catalog.open(Catalog::pathFor(root()));
    settle(applied);
    EXPECT_EQ(listedNames(), QStringList{"harbour.jpg"});
    EXPECT_TRUE(bar().problem().isEmpty());
    EXPECT_FALSE(bar().Problem->isVisibleTo(&bar()));

    // Another program damages the word index while the catalogue is open.
    ASSERT_EQ(QProcess::execute("sqlite3", {Catalog::pathFor(root()), "UPDATE fts_data SET block = X'00' WHERE id > 100"}),
              0);
    type(bar().Search, "rom");
    EXPECT_TRUE(bar().problem().contains("malformed")) << bar().problem().toStdString();
    EXPECT_TRUE(bar().Problem->isVisibleTo(&bar()));
    EXPECT_EQ(listedNames(), QStringList{"harbour.jpg"}) << "the last answer stays listed";
    // Clearing the filter gives the folder back, and the line goes.
    QSignalSpy cleared(&library(), &LibraryView::filterApplied);
    bar().ClearButton->click();
    settle(cleared);
    EXPECT_EQ(sorted(listedNames()), QStringList({"harbour.jpg", "rome.jpg"}));
    EXPECT_TRUE(bar().problem().isEmpty());
}

TEST_F(Library, MinimumRatingAndLabelTogether)
{
    Marks rejected = rated(kRejected, "Red");
    const QString dir = makeFolder("Marked", {{"five_red.jpg", rated(5, "Red")},
                                              {"four_blue.jpg", rated(4, "Blue")},
                                              {"four_red.jpg", rated(4, "Red")},
                                              {"three_red.jpg", rated(3, "Red")},
                                              {"rejected_red.jpg", rejected},
                                              {"none.jpg"}});
    list(dir);
    choose(bar().Rating, 4); // 4 or more
    EXPECT_EQ(sorted(listedNames()), QStringList({"five_red.jpg", "four_blue.jpg", "four_red.jpg"}));
    choose(bar().Label, bar().Label->findText("Red"));
    EXPECT_EQ(sorted(listedNames()), QStringList({"five_red.jpg", "four_red.jpg"}));
    choose(bar().Rating, 0);
    EXPECT_EQ(sorted(listedNames()), QStringList({"five_red.jpg", "four_red.jpg", "rejected_red.jpg", "three_red.jpg"}));
    choose(bar().Pick, 2); // rejected
    EXPECT_EQ(listedNames(), QStringList{"rejected_red.jpg"});
}

TEST_F(Library, AllPicturesScopeSearchesEveryCataloguedFolder)
{
    const QString home = makeFolder("Home", {{"garden.jpg", tagged({"Garden"})}, {"kitchen.jpg"}});
    makeFolder("Away", {{"garden_party.jpg", tagged({"Garden"})}});
    makeFolder("Home/Sub", {{"garden_sub.jpg", tagged({"Garden"})}});
    list(home);
    type(bar().Search, "garden");
    // This folder: its own pictures, not those of the folders under it.
    EXPECT_EQ(listedNames(), QStringList{"garden.jpg"});
    choose(bar().ScopeBox, 1);
    EXPECT_EQ(sorted(listedNames()), QStringList({"garden.jpg", "garden_party.jpg", "garden_sub.jpg"}));
    choose(bar().ScopeBox, 0);
    EXPECT_EQ(listedNames(), QStringList{"garden.jpg"});
}

TEST_F(Library, AnotherFolderOpenedIsNarrowedAndAnAlbumEndsTheSearch)
{
    const QString first = makeFolder("First", {{"red_boat.jpg", tagged({"Boats"})}, {"car.jpg"}});
    const QString second = makeFolder("Second", {{"blue_boat.jpg", tagged({"Boats"})}, {"bus.jpg"}, {"tram.jpg"}});
    list(first);
    type(bar().Search, "boats");
    ASSERT_EQ(listedNames(), QStringList{"red_boat.jpg"});
    // The Open button's folder: narrowed by the search in force.
    QSignalSpy applied(&library(), &LibraryView::filterApplied);
    Orvane1->Thumbs->open({in(second, "bus.jpg")}, 0);
    settle(applied);
    EXPECT_EQ(listedNames(), QStringList{"blue_boat.jpg"});
    // An album's pictures: listed whole, the bar cleared.
    Orvane1->Thumbs->listFiles({in(second, "bus.jpg"), in(second, "tram.jpg")}, "Vehicles");
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    QApplication::processEvents();
    EXPECT_EQ(sorted(listedNames()), QStringList({"bus.jpg", "tram.jpg"}));
    EXPECT_FALSE(library().filtering());
    EXPECT_TRUE(bar().Search->text().isEmpty());
}

TEST_F(Library, APictureFoundOpensInTheEditorAsFromAFolder)
{
    const QString dir = makeFolder("Open", {{"first.jpg"}, {"second.jpg", tagged({}, "sunset")}});
    list(dir);
    type(bar().Search, "suns");
    ASSERT_EQ(listedNames(), QStringList{"second.jpg"});
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    box->setCurrentRow(0);
    Orvane1->Thumbs->ListBox7DblClick();
    QApplication::processEvents();
    EXPECT_EQ(Orvane1->activeTab(), MainTab::Edit);
    EXPECT_EQ(Orvane1->CURRENT_PATH, in(dir, "second.jpg"));
}

TEST_F(Library, TagTreeMakesRenamesAndDeletesTagsInTheFiles)
{
    const QString dir = makeFolder("Tags", {{"a.jpg", tagged({"Places/France/Paris"})},
                                            {"b.jpg", tagged({"Places/France/Lyon", "Food"})},
                                            {"c.jpg"}});
    list(dir);
    refreshTags();
    TagTree &tree = *library().Tags;
    // Counts: a tag counts the pictures with it or a tag under it.
    EXPECT_EQ(tree.indexOf("Places").data(TagTreeModel::CountRole).toInt(), 2);
    EXPECT_EQ(tree.indexOf("Places/France/Paris").data(TagTreeModel::CountRole).toInt(), 1);
    EXPECT_TRUE(tree.indexOf("Places/France").data(Qt::DisplayRole).toString().contains("(2)"));

    // Make: under the chosen tag, given to the chosen thumbnails.
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    const int c = int(listedNames().indexOf("c.jpg"));
    box->selectionModel()->select(box->rowIndex(c), QItemSelectionModel::ClearAndSelect);
    tree.View->setCurrentIndex(tree.indexOf("Places/France"));
    dialogs->inputAnswers.push_back("Nice");
    waitForMarks([&] { tree.NewButton->click(); });
    EXPECT_EQ(readMarks(in(dir, "c.jpg")).keywords, QStringList{"Places/France/Nice"});

    // Rename: in every file.
    refreshTags();
    tree.View->setCurrentIndex(tree.indexOf("Places/France"));
    dialogs->inputAnswers.push_back("Francia");
    waitForMarks([&] { tree.RenameButton->click(); });
    EXPECT_EQ(readMarks(in(dir, "a.jpg")).keywords, QStringList{"Places/Francia/Paris"});
    EXPECT_EQ(sorted(readMarks(in(dir, "b.jpg")).keywords), QStringList({"Food", "Places/Francia/Lyon"}));
    refreshTags();
    EXPECT_FALSE(tree.indexOf("Places/France").isValid());
    EXPECT_EQ(tree.indexOf("Places/Francia").data(TagTreeModel::CountRole).toInt(), 3);

    // Delete asks; No keeps the tag.
    tree.View->setCurrentIndex(tree.indexOf("Food"));
    dialogs->yesNoAnswers.push_back(false);
    tree.DeleteButton->click();
    QTest::qWait(50);
    EXPECT_TRUE(readMarks(in(dir, "b.jpg")).keywords.contains("Food"));
    dialogs->yesNoAnswers.push_back(true);
    waitForMarks([&] { tree.DeleteButton->click(); });
    EXPECT_EQ(readMarks(in(dir, "b.jpg")).keywords, QStringList{"Places/Francia/Lyon"});
    refreshTags();
    EXPECT_FALSE(tree.indexOf("Food").isValid());
}

TEST_F(Library, DraggingTagsMovesThemAndTagsPictures)
{
    const QString dir = makeFolder("Drag", {{"a.jpg", tagged({"Paris"})}, {"b.jpg", tagged({"Places"})}, {"c.jpg"}});
    list(dir);
    refreshTags();
    TagTree &tree = *library().Tags;

    // A tag dropped on another moves under it, in the files.
    std::unique_ptr<QMimeData> tag(tree.Model->mimeData({tree.indexOf("Paris")}));
    ASSERT_TRUE(tag);
    EXPECT_FALSE(tree.Model->canDropMimeData(tag.get(), Qt::MoveAction, -1, -1, tree.indexOf("Paris")));
    waitForMarks([&] { tree.Model->dropMimeData(tag.get(), Qt::MoveAction, -1, -1, tree.indexOf("Places")); });
    EXPECT_EQ(readMarks(in(dir, "a.jpg")).keywords, QStringList{"Places/Paris"});

    // Pictures dropped on a tag get it.
    refreshTags();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(in(dir, "c.jpg"))});
    waitForMarks([&] { tree.Model->dropMimeData(&files, Qt::CopyAction, -1, -1, tree.indexOf("Places/Paris")); });
    EXPECT_EQ(readMarks(in(dir, "c.jpg")).keywords, QStringList{"Places/Paris"});

    // A tag dragged onto the thumbnails: the chosen pictures get it.
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    const QStringList names = listedNames();
    box->selectionModel()->select(box->rowIndex(int(names.indexOf("b.jpg"))), QItemSelectionModel::ClearAndSelect);
    box->selectionModel()->select(box->rowIndex(int(names.indexOf("c.jpg"))), QItemSelectionModel::Select);
    std::unique_ptr<QMimeData> places(tree.Model->mimeData({tree.indexOf("Places")}));
    const QPoint at = cellRect(int(names.indexOf("b.jpg"))).center();
    waitForMarks([&] {
        QDragEnterEvent enter(at, Qt::CopyAction, places.get(), Qt::LeftButton, {});
        QApplication::sendEvent(box->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, places.get(), Qt::LeftButton, {});
        QApplication::sendEvent(box->viewport(), &drop);
    });
    EXPECT_TRUE(readMarks(in(dir, "c.jpg")).keywords.contains("Places"));
    EXPECT_EQ(readMarks(in(dir, "b.jpg")).keywords, QStringList{"Places"});
    EXPECT_EQ(readMarks(in(dir, "a.jpg")).keywords, QStringList{"Places/Paris"}); // not chosen
}

TEST_F(Library, ClickingATimelineBarNarrowsToItsPeriodAndZooms)
{
    const QString dir = makeFolder("Dated", {{"may.jpg", {}, "2021:05:03 10:00:00"},
                                             {"may_later.jpg", {}, "2021:05:20 18:30:00"},
                                             {"july.jpg", {}, "2021:07:10 09:00:00"},
                                             {"winter.jpg", {}, "2023:01:02 12:00:00"},
                                             {"undated.jpg"}});
    list(dir);
    Timeline &timeline = *library().Dates;
    EXPECT_FALSE(timeline.isVisibleTo(Orvane1)); // until asked for
    bar().TimelineToggle->click();
    ASSERT_TRUE(timeline.isVisibleTo(Orvane1));
    const auto counts = [&] {
        QStringList out;
        for (const PeriodCount &c : timeline.Chart->counts())
            out << QStringLiteral("%1:%2").arg(c.period).arg(c.count);
        return out;
    };
    const auto clickBar = [&](const QString &period) {
        int bar = -1;
        for (int i = 0; i < timeline.Chart->counts().size(); ++i)
            if (timeline.Chart->counts()[i].period == period)
                bar = i;
        ASSERT_GE(bar, 0) << period.toStdString();
        QSignalSpy applied(&library(), &LibraryView::filterApplied);
        QSignalSpy read(&library(), &LibraryView::timelineRead);
        QTest::mouseClick(timeline.Chart, Qt::LeftButton, {}, timeline.Chart->barRect(bar).center());
        settle(applied);
        ASSERT_TRUE(waitFor(read));
    };
    // Counted on a worker once the folder is catalogued.
    for (QDeadlineTimer deadline(10000); timeline.Chart->counts().isEmpty() && !deadline.hasExpired();)
        QTest::qWait(20);
    // Empty periods between stand as empty bars.
    EXPECT_EQ(counts(), QStringList({"2021:3", "2022:0", "2023:1"}));

    clickBar("2021");
    EXPECT_EQ(sorted(listedNames()), QStringList({"july.jpg", "may.jpg", "may_later.jpg"}));
    EXPECT_EQ(library().timelinePeriod(), Period::Month);
    EXPECT_EQ(counts(), QStringList({"2021-05:2", "2021-06:0", "2021-07:1"}));

    clickBar("2021-05");
    EXPECT_EQ(sorted(listedNames()), QStringList({"may.jpg", "may_later.jpg"}));
    const QStringList days = counts();
    EXPECT_EQ(days.size(), 18);
    EXPECT_EQ(days.filter(QRegularExpression(":[1-9]")), QStringList({"2021-05-03:1", "2021-05-20:1"}));

    clickBar("2021-05-20");
    EXPECT_EQ(listedNames(), QStringList{"may_later.jpg"});

    // Zoom out: back to the year's months, then to the years and the whole folder.
    QSignalSpy applied(&library(), &LibraryView::filterApplied);
    timeline.ZoomOut->click();
    settle(applied);
    EXPECT_EQ(library().timelinePeriod(), Period::Month);
    EXPECT_EQ(listedNames().size(), 3);
    QSignalSpy again(&library(), &LibraryView::filterApplied);
    timeline.ZoomOut->click();
    settle(again);
    EXPECT_EQ(library().timelinePeriod(), Period::Year);
    EXPECT_EQ(listedNames().size(), 5);
}

TEST_F(Library, SmartAlbumKeptThroughARestartListsWhatMatchesNow)
{
    const QString dir = makeFolder("Harbours", {{"old.jpg", tagged({}, "harbour lights")}, {"other.jpg"}});
    list(dir);
    type(bar().Search, "harb");
    choose(bar().ScopeBox, 1);
    dialogs->inputAnswers.push_back("Harbours");
    bar().SaveButton->click();
    const QString file = models::SmartAlbumsModel::pathFor(root());
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(dialogs->count("warning") == 0);

    closeWindows();
    createWindows();
    showMain();
    openCatalogue();
    // A picture that matches, added after the album was saved.
    const QString later = in(dir, "new.jpg");
    photoLike(64, 48, 9).save(later, "JPEG");
    ASSERT_TRUE(writeMarks(later, tagged({}, "harbour at night")));
    index(dir);

    Orvane1->setActiveTab(MainTab::Organize);
    SmartAlbumBranch &branch = *Orvane1->Organizer->SmartAlbums;
    const QModelIndex top = branch.Model->index(0, 0);
    EXPECT_EQ(top.data().toString(), "Smart albums");
    ASSERT_EQ(branch.Model->rowCount(top), 1);
    const QModelIndex album = branch.Model->index(0, 0, top);
    EXPECT_EQ(album.data().toString(), "Harbours");
    branch.View->setCurrentIndex(album);
    emit branch.View->activated(album);
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    QApplication::processEvents();
    EXPECT_EQ(Orvane1->activeTab(), MainTab::ThumbNails);
    EXPECT_EQ(sorted(listedNames()), QStringList({"new.jpg", "old.jpg"}));

    // Opened again while another program has damaged the word index: the
    // status says the album could not be searched, not "0 pictures", and
    // the pictures listed stay.
    ASSERT_EQ(QProcess::execute("sqlite3", {Catalog::pathFor(root()), "UPDATE fts_data SET block = X'00' WHERE id > 100"}),
              0);
    EXPECT_FALSE(branch.openAlbum("Harbours"));
    EXPECT_TRUE(Orvane1->statusText().contains("could not be searched")) << Orvane1->statusText().toStdString();
    EXPECT_TRUE(Orvane1->statusText().contains("malformed")) << Orvane1->statusText().toStdString();
    EXPECT_EQ(sorted(listedNames()), QStringList({"new.jpg", "old.jpg"}));

    // Renamed and deleted from the branch, in the file.
    dialogs->inputAnswers.push_back("Ports");
    branch.renameAlbum("Harbours");
    EXPECT_EQ(models().smartAlbums.names(), QStringList{"Ports"});
    EXPECT_EQ(branch.Model->index(0, 0, branch.Model->index(0, 0)).data().toString(), "Ports");
    dialogs->yesNoAnswers.push_back(true);
    branch.deleteAlbum("Ports");
    EXPECT_TRUE(models().smartAlbums.names().isEmpty());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saved.readAll().contains("Ports"));
}

// The smart albums' file: kept across opens, a name taken refused, and a
// file that cannot be read set aside rather than written over.
TEST(SmartAlbumsFile, KeepsSearchesAndSetsADamagedFileAside)
{
    QTemporaryDir dir;
    const QString path = models::SmartAlbumsModel::pathFor(dir.path());
    Query paris;
    paris.words = "paris";
    paris.minRating = 4;
    paris.from = QDate(2023, 1, 1);
    Query red;
    red.label = "Red";
    red.folder = "/pictures/2024";
    {
        models::SmartAlbumsModel albums;
        albums.open(path);
        ASSERT_TRUE(albums.save("Paris", paris));
        ASSERT_TRUE(albums.save("Red ones", red));
        EXPECT_FALSE(albums.rename("Paris", "red ones")); // names differ by more than case
        EXPECT_FALSE(albums.problem().isEmpty());
    }
    models::SmartAlbumsModel again;
    again.open(path);
    EXPECT_EQ(again.names(), QStringList({"Paris", "Red ones"}));
    ASSERT_TRUE(again.query("paris"));
    EXPECT_EQ(queryToJson(*again.query("Paris")), queryToJson(paris));
    EXPECT_EQ(queryToJson(*again.query("Red ones")), queryToJson(red));

    // Damaged: nothing read, and the first save keeps the old file beside.
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{\"albums\": [ {\"name\": \"Par");
    damaged.close();
    models::SmartAlbumsModel broken;
    broken.open(path);
    EXPECT_TRUE(broken.names().isEmpty());
    EXPECT_FALSE(broken.problem().isEmpty());
    ASSERT_TRUE(broken.save("New", red));
    const QStringList aside = QDir(QFileInfo(path).absolutePath()).entryList({"SmartAlbums.json.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(path).absolutePath() + "/" + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("{\"albums\": [ {\"name\": \"Par"));
    models::SmartAlbumsModel fresh;
    fresh.open(path);
    EXPECT_EQ(fresh.names(), QStringList{"New"});
}

} // namespace

// In another language the colour labels show translated, and the search and
// a saved search still hold the English name the files keep ("Red").
TEST(FilterBarLanguage, ColourLabelShownTranslatedAndSearchedInEnglish)
{
    PseudoTranslator pseudo;
    ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
    FilterBar bar;
    QCoreApplication::removeTranslator(&pseudo);
    const int red = bar.Label->findData(QStringLiteral("Red"));
    ASSERT_GT(red, 0);
    EXPECT_EQ(bar.Label->itemText(red), PseudoTranslate(QStringLiteral("Red")));
    bar.Label->setCurrentIndex(red);
    EXPECT_EQ(bar.query().label, "Red");

    Query saved;
    saved.label = QStringLiteral("yellow"); // as a hand-written search may spell it
    bar.setQuery(saved);
    EXPECT_EQ(bar.Label->currentData().toString(), "Yellow");
    bar.setQuery({});
    EXPECT_EQ(bar.Label->currentIndex(), 0);
}
