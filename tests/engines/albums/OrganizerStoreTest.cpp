// The organizer store on a small table made by each test: trees, album
// lists, entries, saves and deletions, and an unreadable file.
#include "engines/albums/OrganizerStore.h"

#include "QtPrinters.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace orvane::organizer;

namespace {

// One record for add, in column order; updated defaults to nullptr, which leaves LastUpdated
// unset, and group goes into the Type column.
struct Row {
    const char *type, *name, *description, *path, *link;
    const char *updated = nullptr;
    const char *group = "Family";
};

class StoreTest : public ::testing::Test {
protected:
    // Each test gets its own empty Favorites.cds in a fresh temporary folder; open must report it
    // as created.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Favorites.cds");
        ASSERT_TRUE(store.open(path).created);
    }
    // Rows are appended and posted one at a time, then written to the file once, so a store
    // reopened from path sees them.
    void add(std::initializer_list<Row> rows)
    {
        auto &t = store.table();
        for (const Row &r : rows) {
            t.Append();
            t.setValue(colRecordType, QString::fromUtf8(r.type));
            t.setValue(colName, QString::fromUtf8(r.name));
            t.setValue(colDescription, QString::fromUtf8(r.description));
            t.setValue(colPath, QString::fromUtf8(r.path));
            t.setValue(colLinkName, QString::fromUtf8(r.link));
            t.setValue(colType, QString::fromUtf8(r.group));
            // Left unset, LastUpdated stays null, and a header's caption then carries no stamp.
            if (r.updated)
                t.setValue(colLastUpdated, QString::fromUtf8(r.updated));
            t.Post();
        }
        store.write();
    }
    // Flattens the tree to root keys, each followed by its children's keys indented by two spaces;
    // only two levels are read.
    static QStringList keys(const QList<OrganizerNode> &nodes)
    {
        QStringList out;
        for (const auto &n : nodes) {
            out << n.key;
            for (const auto &c : n.children)
                out << "  " + c.key;
        }
        return out;
    }
    // Counts the records a filter selects, then clears the filter, so the next query sees the
    // whole table; the previous filter is not restored.
    int count(const QString &filter)
    {
        auto &t = store.table();
        t.setFilter(filter);
        const int n = t.RecordCount();
        t.setFilter(QString());
        return n;
    }

    QTemporaryDir dir;
    QString path;
    OrganizerStore store;
};

} // namespace

TEST(OrganizerRulesTest, UpdateStampsAndRecordCodes)
{
    // FormatUpdateStamp reads the stamp as year, month, day, hour, minute and second and shows
    // month/day/year, two spaces, then hours:minutes:seconds; "20240305090702" gives "03/05/2024
    // 09:07:02", and parts missing from a short stamp leave empty slots.
    const struct {
        const char *stamp, *shown;
    } stamps[] = {
        {"20240305090702", "03/05/2024  09:07:02"},
        {"202403", "03//2024  ::"},
        {"", "//  ::"},
        {"2024030509", "03/05/2024  09::"},
    };
    for (const auto &c : stamps)
        EXPECT_EQ(FormatUpdateStamp(c.stamp), QString(c.shown)) << c.stamp;

    // Header codes begin with a space and map to the entry code "D" plus the same letter; entry
    // codes map to themselves, and an unknown code has kind -1, counts as a header and keeps its
    // own text.
    const struct {
        const char *code;
        int kind;
        bool header;
        const char *entry;
    } codes[] = {
        {" A", kAlbum, true, "DA"},   {" V", kVideoList, true, "DV"}, {" M", kMusicList, true, "DM"},
        {"DA", kAlbum, false, "DA"},  {"DV", kVideoList, false, "DV"}, {"DM", kMusicList, false, "DM"},
        {"XX", -1, true, "XX"},
    };
    for (const auto &c : codes) {
        EXPECT_EQ(kindOfRecordType(c.code), c.kind) << c.code;
        EXPECT_EQ(isHeaderRecordType(c.code), c.header) << c.code;
        EXPECT_EQ(entryCodeFor(c.code), QString(c.entry)) << c.code;
    }
    // A single quote in the album name is doubled inside the filter's quoted value.
    EXPECT_EQ(albumPicturesFilter("Bob's"), QString("[RecordType] = 'DA' AND [LinkName] = 'Bob''s'"));
}

TEST_F(StoreTest, TreesListAlbumsThenMusicThenVideoWithEntriesUnderTheirOwnKind)
{
    add({
        {" V", "Trips", "clips", "", "", "20240102030405"},
        {" A", "Trips", "photos", "", "", nullptr},
        {" M", "Trips", "songs", "", "", "20240101000000"},
        {" A", "Alps - 2024", "snow - ice", "/icons/alps.png", "", nullptr},
        {"DM", "b.mp3", "song b", "/m/b.mp3", "Trips"},
        {"DA", "a.jpg", "pic a", "/p/a.jpg", "Trips"},
        {"DV", "v.mp4", "clip", "/v/v.mp4", "Trips"},
        {"DA", "z.jpg", "pic z", "/p/z.jpg", "Alps - 2024"},
        {"DA", "lost.jpg", "no album", "/p/lost.jpg", "Gone"},
    });
    const OrganizerTrees trees = store.buildTrees([](const QString &p) { return p.endsWith(".png"); });

    // Albums first (ordered by LinkName, then Path: no icon sorts first),
    // then music, then video; each entry under the list of its own kind; an
    // entry whose list is missing goes under the first root.
    EXPECT_EQ(keys(trees.organizer),
              QStringList({"Trips", "  /p/lost.jpg", "  /p/a.jpg", "Alps - 2024", "  /p/z.jpg", "Trips",
                           "  /m/b.mp3", "Trips", "  /v/v.mp4"}));
    // The media tree holds only the music and video lists with their entries, in the same order as
    // in the organizer tree.
    EXPECT_EQ(keys(trees.media), QStringList({"Trips", "  /m/b.mp3", "Trips", "  /v/v.mp4"}));

    // organizer[1] is the Alps album, the second album root.
    const OrganizerNode &alps = trees.organizer[1];
    EXPECT_TRUE(alps.header);
    EXPECT_EQ(alps.name, QString("Alps - 2024")); // kept whole, not split at " - "
    EXPECT_EQ(alps.description, QString("snow - ice"));
    EXPECT_EQ(alps.iconPath, QString("/icons/alps.png"));
    // A header's caption is three spaces, then the name and description joined by " - ".
    EXPECT_EQ(alps.caption, QString("   Alps - 2024 - snow - ice")); // no stamp: LastUpdated is null
    const OrganizerNode &music = trees.organizer[2];
    EXPECT_EQ(music.kind, kMusicList);
    // A stamp shows after a further " - " in its formatted form, and the media tree's root carries
    // the same caption.
    EXPECT_EQ(music.caption, QString("   Trips - songs - 01/01/2024  00:00:00"));
    EXPECT_EQ(trees.media[0].caption, music.caption);
    const OrganizerNode &song = music.children[0];
    EXPECT_FALSE(song.header);
    EXPECT_EQ(song.link, QString("Trips"));
    // An entry's caption joins name, description and path with " - ".
    EXPECT_EQ(song.caption, QString("   b.mp3 - song b - /m/b.mp3"));
    EXPECT_TRUE(song.iconPath.isEmpty());
}

TEST_F(StoreTest, ConsecutiveHeadersOfOneNameMakeOneRootAndEntriesWithoutListsAreNotLost)
{
    add({{" A", "Same", "one", "", ""}, {" A", "Same", "two", "", ""}});
    EXPECT_EQ(store.buildTrees({}).organizer.size(), 1); // a music list of that name: see above

    // A second store in its own folder holds one entry whose list does not exist and no header at
    // all.
    OrganizerStore other;
    QTemporaryDir d2;
    other.open(d2.filePath("F.cds"));
    auto &t = other.table();
    t.Append();
    t.setValue(colRecordType, QString("DA"));
    t.setValue(colPath, QString("/p/a.jpg"));
    t.setValue(colLinkName, QString("Nowhere"));
    t.Post();
    EXPECT_TRUE(other.buildTrees({}).organizer.isEmpty()); // nothing to hang it on, no crash
    EXPECT_EQ(other.table().RecordCount(), 1);            // and the record stays
}

TEST_F(StoreTest, AddEntryOncePerListWithDefaultTextsAndWritesTheFile)
{
    add({{" A", "Home", "", "", ""}, {" A", "Work", "", "", ""}});
    // addEntry takes code, path, list, description, priority, group and update stamp; the name and
    // search word come from the path's file name.
    EXPECT_TRUE(store.addEntry("DA", "/p/sun.jpg", "Home", QString(), "05 - Medium Priority", "Family", "now"));
    // The same path in the same list is refused with false and not added again; the same path in
    // another list is added.
    EXPECT_FALSE(store.addEntry("DA", "/p/sun.jpg", "Home", QString(), "x", "y", "later"));
    EXPECT_TRUE(store.addEntry("DA", "/p/sun.jpg", "Work", "my desc", "x", "y", "later"));
    EXPECT_EQ(count(albumPicturesFilter("Home")), 1);

    RecordView v;
    ASSERT_TRUE(store.findByPath("DA", "/p/sun.jpg", &v));
    EXPECT_EQ(v.name, QString("sun.jpg"));
    EXPECT_EQ(v.searchWord, QString("sun.jpg"));
    EXPECT_EQ(v.comments, QString()); // no comment yet: nothing stored in its place
    EXPECT_EQ(v.priority, QString("05 - Medium Priority"));
    EXPECT_EQ(v.lastUpdated, QString("now"));
    const auto pictures = store.albumPictures("Work", {});
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].description, QString("my desc"));

    // The file on disk has all three records.
    OrganizerStore reread;
    // addEntry writes the file itself: reopened, it holds the two albums and the two entries, four
    // records in all.
    EXPECT_FALSE(reread.open(path).created);
    EXPECT_EQ(reread.table().RecordCount(), 4);
}

TEST_F(StoreTest, SaveUpdatesTheRecordOfThatCodeAndNameOrAppends)
{
    add({{" A", "Home", "old", "", ""}, {" M", "Home", "songs", "", ""}});
    RecordDetails d;
    d.recordType = " A";
    d.name = "Home";
    d.description = "new";
    d.lastUpdated = "20240101000000";
    EXPECT_TRUE(store.recordExists(" A", "Home"));
    // saveRecord returns true when a record of that code and name exists and is updated in place,
    // so the count stays 2 and the Home music list is untouched.
    EXPECT_TRUE(store.saveRecord("Home", d));
    EXPECT_EQ(store.table().RecordCount(), 2);
    EXPECT_EQ(store.albumNames(), QStringList({"Home"}));

    d.name = "Garden";
    EXPECT_FALSE(store.recordExists(" A", "Garden"));
    // With no " A" record named Garden, saveRecord appends one and returns false.
    EXPECT_FALSE(store.saveRecord("Garden", d));
    EXPECT_EQ(store.albumNames(), QStringList({"Home", "Garden"}));
    const auto trees = store.buildTrees({});
    // organizer[1] is the appended Garden album, which carries d's description "new", and
    // organizer[2] is the Home music list.
    EXPECT_EQ(trees.organizer[1].description, QString("new"));
    EXPECT_EQ(trees.organizer[2].description, QString("songs")); // the music list kept its text
}

TEST_F(StoreTest, DeletingAListKeepsTheOtherKindsEntriesOfTheSameName)
{
    add({
        {" A", "Party", "", "", ""},
        {" M", "Party", "", "", ""},
        {"DA", "a.jpg", "", "/p/a.jpg", "Party"},
        {"DA", "b.jpg", "", "/p/b.jpg", "Party"},
        {"DM", "s.mp3", "", "/m/s.mp3", "Party"},
    });
    // Deleting the album removes its header and its "DA" entries; the music list of the same name
    // keeps its header and its "DM" entry.
    store.deleteList(" A", "Party");
    EXPECT_EQ(count(albumPicturesFilter("Party")), 0);
    EXPECT_EQ(count(listEntriesFilter("DM", "Party")), 1);
    const auto trees = store.buildTrees({});
    ASSERT_EQ(trees.organizer.size(), 1);
    EXPECT_EQ(trees.organizer[0].kind, kMusicList);

    // groupInUse looks at the Type column, where every row from add holds "Family".
    EXPECT_TRUE(store.groupInUse("Family"));
    EXPECT_FALSE(store.groupInUse("Work"));
    const int id = trees.organizer[0].children[0].id;
    // Deleting an ID a second time finds nothing and returns false.
    EXPECT_TRUE(store.deleteRecord(id));
    EXPECT_FALSE(store.deleteRecord(id));
    // deleteAll writes the emptied table, as the reopened store shows.
    store.deleteAll();
    EXPECT_TRUE(store.table().IsEmpty());
    OrganizerStore reread;
    reread.open(path);
    EXPECT_TRUE(reread.table().IsEmpty());
}

TEST(OrganizerStoreFileTest, AnUnreadableFileIsMovedAsideNotDeleted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Favorites.cds");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Text that is not a table, written where the store expects its file.
    f.write("<DATAPACKET this is not a table");
    f.close();

    OrganizerStore store;
    const auto result = store.open(path);
    // The store starts a new empty table, reports an error and names the file the old bytes were
    // moved to.
    EXPECT_TRUE(result.created);
    EXPECT_FALSE(result.error.isEmpty());
    ASSERT_FALSE(result.setAsideAs.isEmpty());
    QFile aside(result.setAsideAs);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("<DATAPACKET this is not a table"));
    EXPECT_TRUE(store.table().IsEmpty());
    // An entry is accepted even though no album header exists, and it is written to the original
    // path.
    EXPECT_TRUE(store.addEntry("DA", "/p/a.jpg", "A", QString(), "", "", "t"));
    OrganizerStore reread;
    EXPECT_FALSE(reread.open(path).created);
    EXPECT_EQ(reread.table().RecordCount(), 1);
}

TEST_F(StoreTest, UpdatingByIdRenamesAListWithItsOwnEntriesOnlyInOneWrite)
{
    add({{" A", "Tunes", "album", "", ""},
         {" M", "Tunes", "music", "", ""},
         {"DA", "a.png", "", "/p/a.png", "Tunes"},
         {"DM", "s.mp3", "", "/p/s.mp3", "Tunes"}});
    auto &t = store.table();
    t.setFilter("[RecordType] = ' A'");
    // The filter leaves only the album header, so row 0 of the view holds its ID.
    const int albumId = t.ViewValue(0, colID).toInt();
    t.setFilter(QString());

    RecordDetails d;
    d.name = "Trips";
    d.description = "renamed";
    d.group = "Work";
    // Renaming the album by ID takes its "DA" entries to the new name; the music list of the old
    // name keeps its "DM" entry, and an unknown ID returns false.
    ASSERT_TRUE(store.updateRecord(albumId, d));
    EXPECT_FALSE(store.updateRecord(9999, d));
    EXPECT_EQ(count(albumPicturesFilter("Trips")), 1);
    EXPECT_EQ(count(listEntriesFilter("DM", "Tunes")), 1); // the music list of that name keeps its song

    // The file holds the rename: a fresh store reads it back.
    OrganizerStore again;
    again.open(path);
    const OrganizerTrees trees = again.buildTrees({});
    // The reopened store shows that updateRecord wrote the rename itself.
    EXPECT_EQ(keys(trees.organizer), QStringList({"Trips", "  /p/a.png", "Tunes", "  /p/s.mp3"}));
}

TEST_F(StoreTest, NamesAreInUseAmongListsOfAKindAndAmongEntriesOfOneList)
{
    add({{" A", "Alpha", "", "", ""},
         {" A", "Zeta", "", "", ""},
         {"DA", "IMG_0001.jpg", "", "/alpha/IMG_0001.jpg", "Alpha"},
         {"DA", "IMG_0001.jpg", "", "/zeta/IMG_0001.jpg", "Zeta"}});
    // The Zeta entry's ID lets a case exclude that record from its own check.
    RecordView zetaEntry;
    ASSERT_TRUE(store.findByPath("DA", "/zeta/IMG_0001.jpg", &zetaEntry));
    const struct {
        const char *type, *name, *list;
        int exclude;
        bool used;
    } cases[] = {
        {" A", "Alpha", "", -1, true},
        {" M", "Alpha", "", -1, false},        // another kind
        {"DA", "IMG_0001.jpg", "Zeta", zetaEntry.id, false}, // itself only
        {"DA", "IMG_0001.jpg", "Zeta", -1, true},
        {"DA", "IMG_0001.jpg", "Other", -1, false},
    };
    // nameInUse compares a header's name with headers of the same code, and an entry's name with
    // entries of that code in the given list, skipping the record whose ID is excluded.
    for (const auto &c : cases)
        EXPECT_EQ(store.nameInUse(c.type, c.name, c.list, c.exclude), c.used) << c.type << c.name << c.list;

    // Saving by name finds the entry of that list, not Alpha's.
    RecordDetails d;
    d.recordType = "DA";
    d.name = "IMG_0001.jpg";
    d.description = "blue";
    d.path = "/zeta/IMG_0001.jpg";
    d.linkName = "Zeta";
    // saveRecord matches the name within d's list, so the Zeta entry is updated and returns true,
    // while Alpha's entry of the same name keeps an empty description.
    EXPECT_TRUE(store.saveRecord(d.name, d));
    RecordView alpha;
    ASSERT_TRUE(store.findByPath("DA", "/alpha/IMG_0001.jpg", &alpha));
    EXPECT_EQ(alpha.description, QString());
}

TEST_F(StoreTest, ARenamedGroupTakesItsRecordsAlong)
{
    add({{" A", "Alpha", "", "", "", nullptr, "Family"},
         {"DA", "a.png", "", "/a.png", "Alpha", nullptr, "Family"},
         {"DA", "b.png", "", "/b.png", "Alpha", nullptr, "Work"}});
    // renameGroup returns the number of records changed: the Family header and a.png, but not
    // b.png in Work.
    EXPECT_EQ(store.renameGroup("Family", "Kin"), 2);
    EXPECT_EQ(count("[Type] = 'Kin'"), 2);
    EXPECT_EQ(count("[Type] = 'Work'"), 1);
    EXPECT_FALSE(store.groupInUse("Family"));
}

// The queries other windows use (print, the select window, the MultiMedia
// tab) answer for one list of one kind and leave the table as they found it:
// its order, filter and current record.
TEST_F(StoreTest, QueriesOfOtherWindowsAnswerForOneListAndLeaveTheTableAlone)
{
    add({
        {" A", "Party", "", "/p/cover.jpg", ""},
        {" A", "Trips", "", "", ""},
        {" M", "Party", "", "", ""},
        {"DA", "b.jpg", "second", "/p/b.jpg", "Party", "20240305090702"},
        {"DA", "a.jpg", "first", "/p/a.jpg", "Party"},
        {"DM", "z.mp3", "", "/m/z.mp3", "Party"},
        {"DM", "y.mp3", "", "/m/y.mp3", "Party"},
    });
    auto &t = store.table();
    // A sort, a filter and a current record are set first; every check at the end compares against
    // them.
    store.sortBy("Path");
    t.setFilter("[RecordType] = 'DM'");
    t.setRecNo(2);
    const QString current = t.Fields(colPath).AsString();

    const QList<AlbumPicture> pictures = store.albumPictures("Party", {});
    ASSERT_EQ(pictures.size(), 2);
    // Pictures come in path order, a.jpg before b.jpg, although b.jpg was added first.
    EXPECT_EQ(pictures[0].path, "/p/a.jpg");
    EXPECT_EQ(pictures[1].description, "second");
    EXPECT_EQ(pictures[1].lastUpdated, "20240305090702");
    // Music paths come in path order too, and a list kind with no entries gives an empty list.
    EXPECT_EQ(store.listEntryPaths(kMusicList, "Party"), QStringList({"/m/y.mp3", "/m/z.mp3"}));
    EXPECT_TRUE(store.listEntryPaths(kVideoList, "Party").isEmpty());
    const QList<AlbumHeader> headers = store.albumHeaders(); // in the table's order, by Path here
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0].name, "Trips");
    EXPECT_EQ(headers[1].path, "/p/cover.jpg");
    EXPECT_EQ(store.albumNames(), QStringList({"Party", "Trips"}));

    EXPECT_EQ(t.IndexFieldNames(), "Path");
    EXPECT_EQ(t.Filter(), "[RecordType] = 'DM'");
    EXPECT_EQ(t.RecordCount(), 2);
    // The table keeps its sort, its filter, its filtered count and its current record after all of
    // these queries.
    EXPECT_EQ(t.Fields(colPath).AsString(), current);
}

// --- Finding an album's pictures after changes
//
// A click on an album reads its pictures through the table's kept orders
// (one per order the store uses), which every change has to follow. Each
// case changes a large store the way a user does, after the store's queries
// have made every order it uses; then every album's picture list must equal
// what a fresh copy of the table, sorted anew, holds.
namespace {

// A named change made to the big store before every album's pictures are checked.
struct IndexCase {
    const char *name;
    std::function<void(OrganizerStore &)> change;
};

// The ID of an album's nth picture in path order.
int entryId(OrganizerStore &s, const QString &album, int nth)
{
    return s.albumPictures(album, {}).at(nth).id;
}

// Album headers in these tests have the path /c/<name>.jpg, so a header is found by path; -1 means
// none.
int headerId(OrganizerStore &s, const QString &album)
{
    RecordView v;
    if (!s.findByPath(" A", QString("/c/%1.jpg").arg(album), &v))
        return -1;
    return v.id;
}

// Copies every field of a record into RecordDetails, so an update changes only the field a case
// edits; the result of findRecord is not checked, and callers pass IDs just found.
RecordDetails detailsOf(OrganizerStore &s, int id)
{
    RecordView v;
    s.findRecord(id, &v);
    return {v.recordType, v.name, v.description, v.path, v.linkName, v.priority, v.group, v.searchWord, v.comments,
            v.lastUpdated};
}

// Album name -> (ID, path) of its pictures in path order, read from a fresh
// copy of the table (no kept order), sorted as the store's list is.
QMap<QString, QList<QPair<int, QString>>> expectedPictures(OrganizerStore &s)
{
    // A fresh table built from the store's XML has no kept orders; ordered by ID, rows are read in
    // ID order.
    orvane::table::ClientDataSet fresh;
    fresh.setXMLData(s.table().XMLData());
    fresh.setIndexFieldNames("ID");
    QMap<QString, QList<QPair<int, QString>>> albums;
    for (int row = 0; row < fresh.RecordCount(); ++row) {
        const QString code = fresh.ViewValue(row, colRecordType).toString();
        // A header with no pictures still gets an empty list, so emptied albums still appear among
        // the expected names.
        if (code == " A")
            albums[fresh.ViewValue(row, colName).toString()];
        else if (code == "DA")
            albums[fresh.ViewValue(row, colLinkName).toString()] << qMakePair(fresh.ViewValue(row, colID).toInt(),
                                                                             fresh.ViewValue(row, colPath).toString());
    }
    // The stable sort by path keeps ID order among equal paths.
    for (auto &list : albums)
        std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    return albums;
}

class AlbumIndex : public ::testing::TestWithParam<IndexCase> {};

} // namespace

TEST_P(AlbumIndex, EveryAlbumsPicturesAreFoundAfterTheChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    OrganizerStore store;
    store.open(dir.filePath("Favorites.cds"));
    auto &t = store.table();
    // 12 albums of 400 pictures: more records than the table sorts directly.
    for (int a = 0; a < 12; ++a) {
        const QString album = QString("Album %1").arg(a);
        t.Append();
        t.setValue(colRecordType, " A");
        t.setValue(colName, album);
        t.setValue(colPath, QString("/c/%1.jpg").arg(album));
        t.Post();
        for (int p = 0; p < 400; ++p) {
            t.Append();
            t.setValue(colRecordType, "DA");
            // Names repeat across albums (albums 0, 3, 6 and 9 all use "0.jpg"), so only the list
            // tells entries apart.
            t.setValue(colName, QString("%1.jpg").arg(a % 3));
            // (p * 7919) % 400 takes each value 0 to 399 once as p runs, since 7919 and 400 share
            // no factor (p 1 gives 319, p 2 gives 238), so paths in an album are distinct but not
            // added in path order.
            t.setValue(colPath, QString("/p/%1/%2.jpg").arg((p * 7919) % 400).arg(a % 3));
            t.setValue(colLinkName, album);
            t.Post();
        }
    }
    // Appending and posting here do not write the file; one write saves the filled table.
    store.write();
    // The queries of a click, of the album choices and of the user's sort: every order they use is made.
    auto query = [&store] {
        store.albumNames();
        store.albumPictures("Album 1", {});
        RecordView v;
        store.findRecord(3, &v);
        store.findByPath("DA", "/p/1/0.jpg", &v);
        store.listEntryPaths(kMusicList, "Album 1");
        store.recordExists(" A", "Album 2");
    };
    // Running the queries under the default order and again after sortBy("Name") makes every kept
    // order the store uses exist before the change.
    query();
    store.sortBy("Name");
    query();

    GetParam().change(store);
    query(); // the same queries after the change

    const auto expected = expectedPictures(store);
    QStringList names = store.albumNames();
    names.sort();
    // The store's album names, sorted, must match the albums of the fresh table.
    EXPECT_EQ(QStringList(expected.keys()), names);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QList<QPair<int, QString>> got;
        for (const AlbumPicture &p : store.albumPictures(it.key(), {}))
            got << qMakePair(p.id, p.path);
        // Each album must list the same IDs and paths, in the same order, as the fresh sort.
        EXPECT_EQ(got, it.value()) << it.key().toStdString();
    }
    // Every record is found by its ID.
    for (const auto &list : expected)
        for (const auto &[id, path] : list) {
            RecordView v;
            // findRecord must find every remaining picture by ID, with its path.
            ASSERT_TRUE(store.findRecord(id, &v)) << id;
            ASSERT_EQ(v.path, path);
        }
}

INSTANTIATE_TEST_SUITE_P(
    StoreChanges, AlbumIndex,
    ::testing::Values(
        IndexCase{"NothingChanged", [](OrganizerStore &) {}},
        IndexCase{"PicturesAdded",
                  [](OrganizerStore &s) {
                      // 30 new pictures spread over Album 0 to Album 3.
                      for (int i = 0; i < 30; ++i)
                          s.addEntry("DA", QString("/new/%1.jpg").arg(i), QString("Album %1").arg(i % 4), {}, {}, {}, "2");
                  }},
        IndexCase{"PicturesDeleted",
                  [](OrganizerStore &s) {
                      // Album i % 5 loses its picture at position i in its current path order.
                      for (int i = 0; i < 25; ++i)
                          s.deleteRecord(entryId(s, QString("Album %1").arg(i % 5), i));
                  }},
        IndexCase{"AlbumRenamedTakesItsPictures",
                  [](OrganizerStore &s) {
                      // Renaming a header by ID takes its pictures to the new name.
                      const int id = headerId(s, "Album 3");
                      RecordDetails d = detailsOf(s, id);
                      d.name = "Album 3 (Seaside)";
                      ASSERT_TRUE(s.updateRecord(id, d));
                  }},
        IndexCase{"AlbumRenamedToAnotherAlbumsEarlierName",
                  [](OrganizerStore &s) {
                      // Album 0 is deleted, then Album 7 takes its name, so "Album 0" must list
                      // only Album 7's former pictures.
                      s.deleteList(" A", "Album 0");
                      const int id = headerId(s, "Album 7");
                      RecordDetails d = detailsOf(s, id);
                      d.name = "Album 0";
                      ASSERT_TRUE(s.updateRecord(id, d));
                  }},
        IndexCase{"AlbumDeletedWithItsPictures", [](OrganizerStore &s) { s.deleteList(" A", "Album 5"); }},
        IndexCase{"PicturesMovedToAnotherAlbum",
                  [](OrganizerStore &s) {
                      // As a transfer or a drop between lists does: the entry's list changes.
                      for (int i = 0; i < 40; ++i) {
                          // Each move takes the picture out of Album 2, so position 0 names a new
                          // picture every time; even i go to Album 10 and odd i to Album 9.
                          const int id = entryId(s, "Album 2", 0);
                          // findRecord with no view only makes the record current for the Edit
                          // that follows.
                          ASSERT_TRUE(s.findRecord(id, nullptr));
                          s.table().Edit();
                          s.table().setValue(colLinkName, i % 2 ? "Album 9" : "Album 10");
                          s.table().Post();
                      }
                      // The direct table edits are not written one by one; one write saves all 40
                      // moves.
                      s.write();
                  }},
        IndexCase{"PictureGetsAnotherFile",
                  [](OrganizerStore &s) {
                      // "/zz/" sorts after "/p/", so each changed picture moves to the end of
                      // Album 4 and position 0 names a picture not yet changed.
                      for (int i = 0; i < 10; ++i) {
                          const int id = entryId(s, "Album 4", 0);
                          RecordDetails d = detailsOf(s, id);
                          d.path = QString("/zz/%1.jpg").arg(i);
                          ASSERT_TRUE(s.updateRecord(id, d));
                      }
                  }},
        IndexCase{"NewAlbumSavedAndFilled",
                  [](OrganizerStore &s) {
                      RecordDetails d;
                      d.recordType = " A";
                      d.name = "Album 12";
                      d.path = "/c/Album 12.jpg";
                      // No Album 12 header exists, so saveRecord appends one and returns false;
                      // its pictures are then added in falling path order.
                      EXPECT_FALSE(s.saveRecord("Album 12", d));
                      for (int i = 0; i < 20; ++i)
                          s.addEntry("DA", QString("/n/%1.jpg").arg(19 - i), "Album 12", {}, {}, {}, "3");
                  }},
        IndexCase{"MostPicturesDeleted",
                  [](OrganizerStore &s) {
                      // Enough deletions for the table to compact its storage.
                      for (int a = 0; a < 9; ++a)
                          s.deleteList(" A", QString("Album %1").arg(a));
                  }},
        IndexCase{"EverythingDeletedThenOneAlbum",
                  [](OrganizerStore &s) {
                      // After everything is deleted, one album and two pictures are added, b.jpg
                      // before a.jpg, against path order.
                      s.deleteAll();
                      RecordDetails d;
                      d.recordType = " A";
                      d.name = "Fresh";
                      d.path = "/c/Fresh.jpg";
                      s.saveRecord("Fresh", d);
                      s.addEntry("DA", "/f/b.jpg", "Fresh", {}, {}, {}, "4");
                      s.addEntry("DA", "/f/a.jpg", "Fresh", {}, {}, {}, "4");
                  }},
        IndexCase{"ReopenedFromItsFile",
                  [](OrganizerStore &s) {
                      // addEntry writes the file, so reopening it from FileName reads the new
                      // picture back with orders built anew.
                      s.addEntry("DA", "/r/x.jpg", "Album 1", {}, {}, {}, "5");
                      const QString file = s.table().FileName();
                      s.close();
                      s.open(file);
                  }}),
    [](const ::testing::TestParamInfo<IndexCase> &info) { return std::string(info.param.name); });

TEST_F(StoreTest, MovedAndCopiedEntriesKeepTheirDetailsAndAreNeverInOneAlbumTwice)
{
    add({{" A", "Home", "", "", ""},
         {" A", "Work", "", "", ""},
         {" A", "Trip", "", "", ""},
         {" M", "Songs", "", "", ""},
         {"DA", "a.jpg", "the sea", "/p/a.jpg", "Home"},
         {"DA", "b.jpg", "home b", "/p/b.jpg", "Home"},
         {"DA", "b.jpg", "work b", "/p/b.jpg", "Work"},
         {"DM", "s.mp3", "", "/p/s.mp3", "Songs"}});
    // Looks through the entries of one list for the path and returns the ID of the last match, or
    // -1, then clears the filter.
    auto idOf = [this](const QString &code, const QString &path, const QString &list) {
        auto &t = store.table();
        t.setFilter(listEntriesFilter(code, list));
        int id = -1;
        for (int r = 0; r < t.RecordCount(); ++r)
            if (t.ViewValue(r, colPath).toString() == path)
                id = t.ViewValue(r, colID).toInt();
        t.setFilter(QString());
        return id;
    };
    const int a = idOf("DA", "/p/a.jpg", "Home"), b = idOf("DA", "/p/b.jpg", "Home");
    const int song = idOf("DM", "/p/s.mp3", "Songs");
    {
        // The detail panel's fields of a: priority and comments as the user set them.
        auto &t = store.table();
        // findRecord with no view makes a current, so Edit changes a; the write puts the new
        // priority and comments in the file.
        ASSERT_TRUE(store.findRecord(a, nullptr));
        t.Edit();
        t.setValue(colPriority, QString("09 - Important"));
        t.setValue(colComments, QString("swim at noon"));
        t.Post();
        store.write();
    }

    // A move: a goes; b stays where it was, since Work has its own b.
    const auto moved = store.moveEntries({a, b, song}, "Work", kAlbum, false);
    EXPECT_EQ(moved.done, QStringList({"/p/a.jpg"}));
    EXPECT_EQ(moved.alreadyThere, QStringList({"/p/b.jpg"}));
    EXPECT_EQ(moved.otherKind, QStringList({"/p/s.mp3"}));
    EXPECT_EQ(count(albumPicturesFilter("Home")), 1);
    EXPECT_EQ(count(albumPicturesFilter("Work")), 2);
    RecordView v;
    // A move changes the list of the same record, which keeps its ID, description, priority and
    // comments.
    ASSERT_TRUE(store.findRecord(a, &v)); // the same record, its details kept
    EXPECT_EQ(v.linkName, QString("Work"));
    EXPECT_EQ(v.description, QString("the sea"));
    EXPECT_EQ(v.priority, QString("09 - Important"));
    EXPECT_EQ(v.comments, QString("swim at noon"));

    // A copy: a new record with the same details in Trip; a again is not a second one.
    const auto copied = store.moveEntries({a}, "Trip", kAlbum, true);
    EXPECT_EQ(copied.done, QStringList({"/p/a.jpg"}));
    // Copying a again finds its path already in Trip and adds nothing.
    EXPECT_TRUE(store.moveEntries({a}, "Trip", kAlbum, true).alreadyThere == QStringList({"/p/a.jpg"}));
    EXPECT_EQ(count(albumPicturesFilter("Trip")), 1);
    EXPECT_EQ(count(albumPicturesFilter("Work")), 2);
    const auto trip = store.albumPictures("Trip", {});
    ASSERT_EQ(trip.size(), 1);
    // A copy is a new record with another ID, carrying a's details and group.
    EXPECT_NE(trip[0].id, a);
    ASSERT_TRUE(store.findRecord(trip[0].id, &v));
    EXPECT_EQ(v.description, QString("the sea"));
    EXPECT_EQ(v.priority, QString("09 - Important"));
    EXPECT_EQ(v.comments, QString("swim at noon"));
    EXPECT_EQ(v.group, QString("Family"));

    // The file holds all of it: a fresh store reads the same albums.
    OrganizerStore again;
    again.open(path);
    // The reopened store shows the moved and copied entries under their new lists.
    EXPECT_EQ(keys(again.buildTrees({}).organizer),
              QStringList({"Home", "  /p/b.jpg", "Work", "  /p/a.jpg", "  /p/b.jpg", "Trip", "  /p/a.jpg", "Songs",
                           "  /p/s.mp3"}));
}

TEST(OrganizerPlaceholderTest, OnlyTheTextsTheProgramOnceStoredReadAsEmpty)
{
    const struct {
        const char *comments, *name, *path;
        bool placeholder;
    } cases[] = {
        {"Enter New Photo Album 1 Comments Here", "Holidays", "", true}, // renamed since
        {"Enter New Music List 12 Comments Here", "New Music List 12", "", true},
        {"a.jpg Enter Comments Here", "a.jpg", "/p/a.jpg", true},
        {"a.jpg Enter Comments Here", "renamed.jpg", "/p/a.jpg", true},   // the file's own name
        {"Enter my own Comments Here", "Holidays", "", false},
        {"b.jpg Enter Comments Here", "a.jpg", "/p/a.jpg", false},        // names another file
        {"Enter New Photo Album 1 Comments Here and more", "x", "", false},
        {"", "a.jpg", "/p/a.jpg", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OrganizerStore::isPlaceholderComment(c.comments, c.name, c.path), c.placeholder) << c.comments;
}

namespace {

// A store whose file is within a few bytes of the table file limit: a music
// list whose comments fill it (three-byte characters, so the table in memory
// is smaller than the file).
void fillToTheLimit(OrganizerStore &store, const QString &path, int roomLeft)
{
    // The store must start from a new file for the size arithmetic below to hold.
    ASSERT_TRUE(store.open(path).created);
    auto &t = store.table();
    t.Append();
    t.setValue(colRecordType, QString(" M"));
    t.setValue(colName, QString("Padding"));
    // Padding's comments are empty while the base size is measured, so the fill adds exactly its
    // own bytes.
    t.setValue(colComments, QString());
    t.Post();
    t.Append();
    t.setValue(colRecordType, QString(" A"));
    t.setValue(colName, QString("Home"));
    t.Post();
    store.write();
    const qint64 base = QFileInfo(path).size();
    const qint64 fill = qint64(orvane::table::MaxTableFileBytes()) - base - roomLeft;
    // Each character of the fill, U+20AC, takes three bytes in UTF-8, so fill must divide by 3.
    ASSERT_EQ(fill % 3, 0) << "room left must make the fill a whole number of characters";
    ASSERT_TRUE(store.recordExists(" M", "Padding"));
    // This relies on recordExists leaving Padding as the current record for Edit.
    t.Edit();
    t.setValue(colComments, QString(int(fill / 3), QChar(0x20AC)));
    t.Post();
    store.write();
    // The file must land exactly roomLeft bytes under the limit; this checks that each character
    // grew it by three bytes.
    ASSERT_EQ(QFileInfo(path).size(), qint64(orvane::table::MaxTableFileBytes()) - roomLeft);
}

} // namespace

TEST(OrganizerStoreFullTest, AChangeThatWouldPassTheLimitIsRefusedAndNothingStoredIsLost)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Favorites.cds");
    OrganizerStore store;
    // The file's size after the fill, which no refused change may alter.
    const qint64 bytes = qint64(orvane::table::MaxTableFileBytes()) - 102;
    {
        SCOPED_TRACE("fill");
        fillToTheLimit(store, path, 102);
    }
    // The time and the record count taken now show that a refused change writes nothing and adds
    // no row.
    const QDateTime written = QFileInfo(path).lastModified();
    const int rows = store.table().RecordCount();

    // Appending an entry, a new album and a copy each pass the limit.
    const std::function<void()> changes[] = {
        [&] { store.addEntry("DA", "/p/sun.jpg", "Home", QString(), "x", "y", "now"); },
        [&] {
            RecordDetails d;
            d.recordType = " A";
            d.name = "A new album with a long description";
            d.description = QString(200, QLatin1Char('d'));
            store.saveRecord(d.name, d);
        },
    };
    // Each change must throw TableFullError; one that returns is a failure, and any other
    // exception escapes and fails the test.
    for (const auto &change : changes) {
        try {
            change();
            ADD_FAILURE() << "the change was written past the limit";
        } catch (const orvane::table::TableFullError &e) {
            EXPECT_EQ(e.limitBytes(), orvane::table::MaxTableFileBytes());
            // The message names the file and the limit.
            EXPECT_TRUE(e.message().startsWith("The album table is full: Favorites.cds can hold at most 256 MB"))
                << e.message().toStdString();
        }
        // The table in memory is the file: nothing half added.
        EXPECT_EQ(store.table().RecordCount(), rows);
        EXPECT_EQ(QFileInfo(path).size(), bytes);
        EXPECT_EQ(QFileInfo(path).lastModified(), written);
    }
    EXPECT_TRUE(store.albumPictures("Home", {}).isEmpty());
    EXPECT_EQ(store.albumNames(), QStringList({"Home"}));

    // Room made, the same entry goes in, and the file reads back.
    ASSERT_TRUE(store.recordExists(" M", "Padding"));
    store.table().Edit();
    store.table().setValue(colComments, QString("short now"));
    store.table().Post();
    store.write();
    // With room made, the same entry goes in, and after close a reopened store finds it in Home.
    EXPECT_TRUE(store.addEntry("DA", "/p/sun.jpg", "Home", QString(), "x", "y", "now"));
    store.close();
    OrganizerStore again;
    ASSERT_FALSE(again.open(path).created);
    EXPECT_EQ(again.albumPictures("Home", {}).size(), 1);
}
