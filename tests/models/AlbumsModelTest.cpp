// The albums model: what it announces for each change, the trees it keeps
// until the next one, a file replaced by another writer read again (and its
// own writes not), a restore's close and reopen, a read on a worker that
// every use waits for.
#include "models/AlbumsModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::organizer;
using orvane::models::AlbumsModel;

namespace {

// Builds a list header of type " A", the same type deleteList and the worker test use, with a
// fixed lastUpdated so headers differ only in name.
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
        // Every test starts with one album, Trip, in a new file.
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
        // The number of listsChanged and entriesChanged signals each change should give.
        int lists, entries;
    };
    const Case cases[] = {
        {"an entry added", [](AlbumsModel &m) { m.addEntry("DA", "/p/a.jpg", "Trip", "", "", "", "1"); }, 0, 1},
        {"the same entry again (nothing changes)",
         [](AlbumsModel &m) {
             // Adding the same entry a second time changes nothing and gives no second
             // entriesChanged.
             m.addEntry("DA", "/p/b.jpg", "Trip", "", "", "", "1");
             m.addEntry("DA", "/p/b.jpg", "Trip", "", "", "", "1");
         },
         0, 1},
        {"a list saved", [](AlbumsModel &m) { m.saveRecord("Home", header("Home")); }, 1, 1},
        {"a list deleted", [](AlbumsModel &m) { m.deleteList(" A", "Trip"); }, 1, 1},
        {"the order changed", [](AlbumsModel &m) { m.sortBy("Path"); }, 1, 1},
        {"three entries in one batch",
         [](AlbumsModel &m) {
             // While the batch lives its changes are held; its end gives one listsChanged and one
             // entriesChanged for three adds and a save.
             const AlbumsModel::Batch batch(m);
             for (const char *p : {"/p/1.jpg", "/p/2.jpg", "/p/3.jpg"})
                 m.addEntry("DA", p, "Trip", "", "", "", "1");
             m.saveRecord("New", header("New"));
         },
         1, 1},
    };
    // Cases run in order on the same model, each starting from what the one before left; the spies
    // are made anew for each case.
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
    // The organizer tree has one node per list, with entries as children of their list.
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
    // Gives the watch time to report the model's own write; no reload may follow.
    QThread::msleep(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(outside.count(), 0);

    {
        // A separate store writes the same file and is closed in this scope before the test waits
        // for the model to notice.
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
    // Trip still holds only own.jpg: the reload kept the model's earlier entry and the next save
    // wrote it back.
    EXPECT_EQ(reader.listEntryPaths(kAlbum, "Trip"), QStringList({"/p/own.jpg"}));
}

TEST_F(AlbumsModelTest, ARestoreClosesTheTableAndReadsTheRestoredFile)
{
    const QString copy = dir.filePath("copy.cds");
    // The copy is taken before AfterCopy is saved, so restoring it brings back only Trip.
    model.read([&](OrganizerStore &s) { s.table().SaveToFile(copy); });
    model.saveRecord("AfterCopy", header("AfterCopy"));

    model.tablesReplacing({dir.filePath("Other.cds")});
    EXPECT_TRUE(model.isOpen()) << "a restore of other tables leaves this one open";
    model.tablesReplacing({path});
    EXPECT_FALSE(model.isOpen());
    // A closed model reports no album names.
    EXPECT_TRUE(model.albumNames().isEmpty());
    // QFile::copy does not overwrite an existing file, so the table is removed first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(copy, path));
    QSignalSpy lists(&model, &AlbumsModel::listsChanged);
    EXPECT_TRUE(model.tablesReplaced({path}).error.isEmpty());
    EXPECT_TRUE(model.isOpen());
    EXPECT_EQ(lists.count(), 1);
    EXPECT_EQ(model.albumNames(), QStringList({"Trip"}));
}

// The program reads its albums on a worker while its window is drawn: what
// is asked, changed or closed meanwhile waits for the read, so nothing sees
// an empty table in place of the real one or writes one over it.
TEST_F(AlbumsModelTest, ATableReadOnAWorkerIsWhatEveryUseSees)
{
    // Large enough that the worker is still reading when the first use comes.
    model.change([](OrganizerStore &store) {
        auto &t = store.table();
        // 200 albums of 100 entries each, plus Trip from SetUp, give 201 album names.
        for (int a = 0; a < 200; ++a) {
            // Album names are padded to three digits, so the last one is "Album 199".
            const QString album = QStringLiteral("Album %1").arg(a, 3, 10, QLatin1Char('0'));
            t.Append();
            t.setValue(colRecordType, " A");
            t.setValue(colName, album);
            t.Post();
            for (int p = 0; p < 100; ++p) {
                t.Append();
                t.setValue(colRecordType, "DA");
                t.setValue(colName, QStringLiteral("p%1.jpg").arg(p));
                t.setValue(colPath, QStringLiteral("/p/%1/p%2.jpg").arg(a).arg(p));
                t.setValue(colLinkName, album);
                t.Post();
            }
        }
        store.write();
    });
    // Closing puts the large table on disk for the background reads below.
    model.close();

    struct Case {
        const char *what;
        std::function<void(AlbumsModel &)> firstUse;
    };
    const Case cases[] = {
        {"album names asked at once", [](AlbumsModel &m) { EXPECT_EQ(m.albumNames().size(), 201); }},
        {"an entry added at once",
         [](AlbumsModel &m) { EXPECT_TRUE(m.addEntry("DA", "/p/new.jpg", "Trip", "", "", "", "1")); }},
        {"closed at once", [](AlbumsModel &m) { m.close(); }},
        {"destroyed at once", [](AlbumsModel &) {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int done = 0;
        {
            // Each case uses its own model in this scope; leaving the scope covers the
            // destroyed-at-once case.
            AlbumsModel other;
            other.openInBackground(path, [&done](const OrganizerStore::OpenResult &r) {
                EXPECT_TRUE(r.error.isEmpty());
                ++done;
            });
            c.firstUse(other);
            // A destroyed model is not waited on, so its callback count is not checked.
            if (std::string(c.what) != "destroyed at once") {
                EXPECT_TRUE(eventually([&] { return done == 1; }));
                other.close();
            }
        }
        // The file holds every album and entry, with what the first use added.
        AlbumsModel check;
        check.open(path);
        EXPECT_EQ(check.albumNames().size(), 201);
        EXPECT_EQ(check.albumPictures("Album 199").size(), 100);
        check.close();
    }
    AlbumsModel check;
    check.open(path);
    // Only the entry-added case touched Trip, and later cases keep that file, so Trip ends with
    // one entry.
    EXPECT_EQ(check.albumPictures("Trip").size(), 1) << "the entry added while the table was read";
}

// An unreadable file is set aside on the worker; the message comes after.
TEST_F(AlbumsModelTest, AnUnreadableTableReadOnAWorkerIsSetAsideAndSaid)
{
    model.close();
    QFile f(path);
    // The fixture's model is closed first, then the file is overwritten with text that is not a
    // table.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a table at all");
    f.close();
    AlbumsModel other;
    OrganizerStore::OpenResult said;
    int done = 0;
    other.openInBackground(path, [&](const OrganizerStore::OpenResult &r) {
        said = r;
        ++done;
    });
    // Asking for album names waits for the failed read and finds none.
    EXPECT_TRUE(other.albumNames().isEmpty());
    // The callback does not run inside the read, even after the read has finished.
    EXPECT_EQ(done, 0) << "the message waits for the event loop, not inside a read";
    ASSERT_TRUE(eventually([&] { return done == 1; }));
    EXPECT_FALSE(said.error.isEmpty());
    // The file was moved aside under the name the callback received.
    EXPECT_TRUE(QFileInfo::exists(said.setAsideAs));
    other.close();
}

} // namespace
