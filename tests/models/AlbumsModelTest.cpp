// The albums model: what it announces for each change, the trees it keeps
// until the next one, a file replaced by another writer read again (and its
// own writes not), a restore's close and reopen.
#include "models/AlbumsModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::organizer;
using orvane::models::AlbumsModel;

namespace {

RecordDetails header(const QString &name)
{
    RecordDetails d;
    d.recordType = " A";
    d.name = name;
    d.lastUpdated = "20261214101112";
    return d;
}

class AlbumsModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Favorites.cds");
        ASSERT_TRUE(model.open(path).error.isEmpty());
        model.saveRecord("Trip", header("Trip"));
    }
    template <typename Test>
    bool eventually(Test test, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!test() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        return test();
    }

    QTemporaryDir dir;
    QString path;
    AlbumsModel model;
};

TEST_F(AlbumsModelTest, EachChangeSaysWhetherTheListsChanged)
{
    struct Case {
        const char *what;
        std::function<void(AlbumsModel &)> change;
        int lists, entries;
    };
    const Case cases[] = {
        {"an entry added", [](AlbumsModel &m) { m.addEntry("DA", "/p/a.jpg", "Trip", "", "", "", "1"); }, 0, 1},
        {"the same entry again (nothing changes)",
         [](AlbumsModel &m) {
             m.addEntry("DA", "/p/b.jpg", "Trip", "", "", "", "1");
             m.addEntry("DA", "/p/b.jpg", "Trip", "", "", "", "1");
         },
         0, 1},
        {"a list saved", [](AlbumsModel &m) { m.saveRecord("Home", header("Home")); }, 1, 1},
        {"a list deleted", [](AlbumsModel &m) { m.deleteList(" A", "Trip"); }, 1, 1},
        {"the order changed", [](AlbumsModel &m) { m.sortBy("Path"); }, 1, 1},
        {"three entries in one batch",
         [](AlbumsModel &m) {
             const AlbumsModel::Batch batch(m);
             for (const char *p : {"/p/1.jpg", "/p/2.jpg", "/p/3.jpg"})
                 m.addEntry("DA", p, "Trip", "", "", "", "1");
             m.saveRecord("New", header("New"));
         },
         1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy lists(&model, &AlbumsModel::listsChanged), entries(&model, &AlbumsModel::entriesChanged);
        c.change(model);
        EXPECT_EQ(lists.count(), c.lists);
        EXPECT_EQ(entries.count(), c.entries);
    }
}

TEST_F(AlbumsModelTest, TheTreesFollowEveryChange)
{
    EXPECT_EQ(model.trees().organizer.size(), 1);
    model.addEntry("DA", "/p/a.jpg", "Trip", "", "", "", "1");
    ASSERT_EQ(model.trees().organizer.size(), 1);
    EXPECT_EQ(model.trees().organizer.first().children.size(), 1);
    model.saveRecord("Home", header("Home"));
    EXPECT_EQ(model.trees().organizer.size(), 2);
}

TEST_F(AlbumsModelTest, AFileAnotherWriterReplacedIsReadAgainAndItsOwnWritesAreNot)
{
    QSignalSpy outside(&model, &AlbumsModel::reloadedFromOutside);
    QSignalSpy lists(&model, &AlbumsModel::listsChanged);
    model.addEntry("DA", "/p/own.jpg", "Trip", "", "", "", "1");
    // Its own write makes the watch report too: nothing is read again.
    QCoreApplication::processEvents();
    QThread::msleep(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(outside.count(), 0);

    {
        OrganizerStore other;
        ASSERT_TRUE(other.open(path).error.isEmpty());
        other.saveRecord("FromOutside", header("FromOutside"));
        other.close();
    }
    ASSERT_TRUE(eventually([&] { return outside.count() > 0; }));
    EXPECT_GE(lists.count(), 1);
    EXPECT_TRUE(model.albumNames().contains("FromOutside"));
    EXPECT_TRUE(model.albumNames().contains("Trip"));
    // What the program writes next keeps what the other writer added.
    model.saveRecord("Next", header("Next"));
    OrganizerStore reader;
    ASSERT_TRUE(reader.open(path).error.isEmpty());
    EXPECT_TRUE(reader.albumNames().contains("FromOutside"));
    EXPECT_TRUE(reader.albumNames().contains("Next"));
    EXPECT_EQ(reader.listEntryPaths(kAlbum, "Trip"), QStringList({"/p/own.jpg"}));
}

TEST_F(AlbumsModelTest, ARestoreClosesTheTableAndReadsTheRestoredFile)
{
    const QString copy = dir.filePath("copy.cds");
    model.read([&](OrganizerStore &s) { s.table().SaveToFile(copy); });
    model.saveRecord("AfterCopy", header("AfterCopy"));

    model.tablesReplacing({dir.filePath("Other.cds")});
    EXPECT_TRUE(model.isOpen()) << "a restore of other tables leaves this one open";
    model.tablesReplacing({path});
    EXPECT_FALSE(model.isOpen());
    EXPECT_TRUE(model.albumNames().isEmpty());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(copy, path));
    QSignalSpy lists(&model, &AlbumsModel::listsChanged);
    EXPECT_TRUE(model.tablesReplaced({path}).error.isEmpty());
    EXPECT_TRUE(model.isOpen());
    EXPECT_EQ(lists.count(), 1);
    EXPECT_EQ(model.albumNames(), QStringList({"Trip"}));
}

} // namespace
