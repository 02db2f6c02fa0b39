// The group table: first start with the default groups, later starts in name
// order, creation stamps, Save, deletions reaching the file, and files that
// cannot be read (kept aside, never deleted).
#include "engines/albums/GroupStore.h"

#include "engines/core/Routines.h"
#include "engines/albums/OrganizerStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using namespace orvane::organizer;
using orvane::table::ClientDataSet;
using orvane::table::DataSetState;

namespace {

// The nine default groups sorted by name. This is how the store's table lists them once it is
// indexed on Name, and how a later open returns them; defaultGroupNames() keeps the order they
// were added in.
const QStringList kNameOrder = {"Associates", "Church", "Dentist", "Doctor", "Family",
                                "Friends",    "Holiday", "Vacation", "Work"};

// Each test gets a new temporary folder, a clock it can set, and a record of every unreadable-file
// notice the store sends.
class GroupStoreTest : public ::testing::Test {
protected:
    // Stops the test before any store is given a path inside a folder that was never created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::unique_ptr<GroupStore> makeStore()
    {
        // The store calls this lambda for the time at each call, not once. A test can move `when`
        // between Append and save and then see which moment stamped the record. The lambda
        // captures `this`, so the store must not outlive the fixture.
        auto store = std::make_unique<GroupStore>([this] { return when; });
        // Records each notice and whether the store's table was already Active when it came. `s`
        // points to the store that owns this handler, so it stays valid for as long as the handler
        // can run.
        store->setUnreadableHandler([this, s = store.get()](const QString &file, const QString &error,
                                                            const QString &setAsideAs) {
            told.push_back({file, error, setAsideAs});
            // Told before the empty table is made.
            tableOpenWhenTold.push_back(s->table().Active());
        });
        return store;
    }

    QString path() const { return dir.filePath("Groups.cds"); }

    // Reads the file through a separate ClientDataSet, apart from the store's table. It sees only
    // what has reached the disk: unsaved appends and edits are not visible.
    static QStringList namesInFile(const QString &file)
    {
        ClientDataSet t;
        t.setFileName(file);
        t.Open();
        // Indexed on ID, so names come back in the order the records were added, not in name
        // order. This is why the first-start file is compared with defaultGroupNames().
        t.setIndexFieldNames("ID");
        QStringList names;
        for (int row = 0; row < t.RecordCount(); ++row)
            names << t.ViewValue(row, grpName).toString();
        return names;
    }

    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        // Gives an empty array when the file cannot be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        // Truncate makes each write replace the whole file, so a short case leaves no tail from a
        // longer one written before it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // One notice: the unreadable file, the error text, and the name the file was moved to. That
    // name is empty when no free name was found.
    struct Told {
        QString file, error, setAsideAs;
    };
    QTemporaryDir dir;
    // Stamped as "20240305090702": the year in four digits, then month, day, hour, minute and
    // second in two digits each, with no separators.
    QDateTime when = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2));
    std::vector<Told> told;
    std::vector<bool> tableOpenWhenTold;
};

TEST_F(GroupStoreTest, FirstStartWritesTheNineDefaultGroupsInTheirOwnOrderNoneChosen)
{
    auto store = makeStore();
    // No file exists yet, so the open creates one. `created` is true and `chosen` is -1, meaning
    // no group is chosen in the list.
    const GroupStore::OpenResult r = store->OpenDataFile(path());
    EXPECT_TRUE(r.created);
    EXPECT_EQ(r.names, defaultGroupNames());
    EXPECT_EQ(r.names, QStringList({"Family", "Friends", "Associates", "Doctor", "Dentist", "Vacation",
                                    "Holiday", "Church", "Work"}));
    EXPECT_EQ(r.chosen, -1);
    EXPECT_TRUE(told.empty());

    // Written at once, in the order added, each stamped with the clock.
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(namesInFile(path()), defaultGroupNames());
    ClientDataSet &t = store->table();
    ASSERT_TRUE(t.Active());
    // The store's table is indexed on Name, so rows read by position follow kNameOrder while the
    // file itself keeps the order of adding.
    EXPECT_EQ(t.IndexFieldNames(), "Name");
    EXPECT_EQ(t.State(), DataSetState::Browse);
    ASSERT_EQ(t.RecordCount(), 9);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(t.ViewValue(row, grpName).toString(), kNameOrder[row]);
        EXPECT_EQ(t.ViewValue(row, grpDateCreated).toString(), "20240305090702");
        EXPECT_EQ(t.ViewValue(row, grpDescription).toString(), defaultDateTimeText(when));
    }
    // First moves to row 0 of the Name index, which is "Associates".
    t.First();
    EXPECT_EQ(t.Value(grpName).toString(), "Associates");
    EXPECT_EQ(t.FieldDefs(), groupFieldDefs());
}

TEST_F(GroupStoreTest, NextStartListsNamesInNameOrderWithTheFirstChosen)
{
    makeStore()->OpenDataFile(path());
    // Snapshot of the bytes, taken before a second store opens and closes the same file.
    const QByteArray written = readAll(path());

    auto again = makeStore();
    const GroupStore::OpenResult r = again->OpenDataFile(path());
    EXPECT_FALSE(r.created);
    EXPECT_EQ(r.names, kNameOrder);
    EXPECT_EQ(r.chosen, 0);
    // Destroying the store closes its table. The next check shows that an open and a close with no
    // changes leave the file byte for byte as it was.
    again.reset();
    EXPECT_EQ(readAll(path()), written); // nothing changed, nothing rewritten differently
}

TEST_F(GroupStoreTest, FieldDefinitionsAreTheBindingOnes)
{
    const QList<table::FieldDef> defs = groupFieldDefs();
    ASSERT_EQ(defs.size(), 4);
    EXPECT_EQ(defs[grpID], (table::FieldDef{"ID", table::FieldType::AutoInc, 0}));
    EXPECT_EQ(defs[grpName], (table::FieldDef{"Name", table::FieldType::String, 20}));
    EXPECT_EQ(defs[grpDescription], (table::FieldDef{"Description", table::FieldType::String, 200}));
    EXPECT_EQ(defs[grpDateCreated], (table::FieldDef{"DateCreated", table::FieldType::String, 25}));
    // Group names are what organizer records carry in Type: same width.
    EXPECT_EQ(defs[grpName].size, organizerFieldDefs()[colType].size);
}

TEST_F(GroupStoreTest, AddedGroupIsStampedWhenAddedAndListedOnlyAfterSave)
{
    auto store = makeStore();
    store->OpenDataFile(path());
    ClientDataSet &t = store->table();
    // The clock is moved before Append, so the stamp can only come from this moment.
    when = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58));
    t.Append();
    EXPECT_EQ(t.Value(grpDateCreated).toString(), "20251231235958");
    t.setValue(grpName, "Book club");
    t.setValue(grpDescription, "Thursdays");
    // Still nine records on disk: the appended group lives only in memory until save.
    EXPECT_EQ(namesInFile(path()).size(), 9); // pending until Save

    // The clock is moved again, so a stamp written at save would show up as "20260101000001".
    when = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1));
    const GroupStore::OpenResult r = store->save();
    EXPECT_FALSE(r.created);
    EXPECT_EQ(r.chosen, 0);
    QStringList expected = kNameOrder;
    // "Book club" sorts between "Associates" and "Church", so it lands at index 1.
    expected.insert(1, "Book club");
    EXPECT_EQ(r.names, expected);
    ASSERT_TRUE(t.Locate("Name", {"Book club"}));
    EXPECT_EQ(t.Value(grpDateCreated).toString(), "20251231235958"); // stamped at Append, not at Save
    // After the nine default records, this tenth record gets ID 10 from the AutoInc field.
    EXPECT_EQ(t.Value(grpID).toInt(), 10);
    EXPECT_EQ(namesInFile(path()).size(), 10);
}

TEST_F(GroupStoreTest, EditedAndDeletedGroupsReachTheFile)
{
    {
        auto store = makeStore();
        store->OpenDataFile(path());
        ClientDataSet &t = store->table();
        ASSERT_TRUE(t.Locate("Name", {"Doctor"}));
        t.Edit();
        t.setValue(grpName, "Physician");
        // The rename is saved here. The delete that follows is never saved and depends on the
        // table being closed when the store goes out of scope.
        store->save();
        ASSERT_TRUE(t.Locate("Name", {"Dentist"}));
        t.Delete();
        // Not saved: the deletion reaches the file when the table is closed.
    }
    auto again = makeStore();
    const GroupStore::OpenResult r = again->OpenDataFile(path());
    // "Physician" sorts between "Holiday" and "Vacation", and "Dentist" is gone.
    EXPECT_EQ(r.names, QStringList({"Associates", "Church", "Family", "Friends", "Holiday", "Physician", "Vacation",
                                    "Work"}));
}

TEST_F(GroupStoreTest, PendingGroupWithANameIsKeptAtTheEndABlankOneIsDropped)
{
    {
        auto store = makeStore();
        store->OpenDataFile(path());
        // The store is destroyed with this append still pending and never saved.
        store->table().Append();
        store->table().setValue(grpName, "Garden");
    }
    {
        auto store = makeStore();
        EXPECT_TRUE(store->OpenDataFile(path()).names.contains("Garden"));
        store->table().Append();
        // A pending record with only a description and no name is dropped when its store closes.
        store->table().setValue(grpDescription, "no name yet");
    }
    auto store = makeStore();
    // The nine defaults plus "Garden" make 10; the nameless record did not reach the file.
    EXPECT_EQ(store->OpenDataFile(path()).names.size(), 10);
}

TEST_F(GroupStoreTest, DeletingEveryGroupBringsTheDefaultsBackAtTheNextOpen)
{
    auto store = makeStore();
    store->OpenDataFile(path());
    ClientDataSet &t = store->table();
    // Delete removes the current record and the next one becomes current, so the loop empties the
    // table.
    while (!t.IsEmpty())
        t.Delete();
    const GroupStore::OpenResult r = store->save();
    // Saving an empty table brings back the defaults as if at first start: created is true and no
    // group is chosen.
    EXPECT_TRUE(r.created);
    EXPECT_EQ(r.names, defaultGroupNames());
    EXPECT_EQ(r.chosen, -1);
}

TEST_F(GroupStoreTest, UnreadableFileIsMovedAsideAndToldBeforeAnEmptyTableIsMade)
{
    // A well-formed table file with the organizer's fields. The case list then covers a readable
    // file whose field layout is not the group table's.
    ClientDataSet organizer(organizerFieldDefs());
    organizer.CreateDataSet();
    organizer.SaveToFile(dir.filePath("other.cds"));
    const QByteArray otherTable = readAll(dir.filePath("other.cds"));

    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"not a table", QByteArray("this is not a table\n\x01\x02", 22)},
        {"empty file", QByteArray()},
        {"cut short", QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>")},
        {"another table's fields", otherTable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        tableOpenWhenTold.clear();
        // Both files are removed in each round. A `.bad` file left from the previous case would
        // otherwise push the new set-aside name to another suffix.
        QFile::remove(path());
        QFile::remove(path() + ".bad");
        writeFile(path(), c.bytes);

        auto store = makeStore();
        const GroupStore::OpenResult r = store->OpenDataFile(path());
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].file, path());
        EXPECT_FALSE(told[0].error.isEmpty());
        EXPECT_EQ(told[0].setAsideAs, path() + ".bad");
        // The notice comes before the store opens its new empty table.
        EXPECT_FALSE(tableOpenWhenTold[0]);
        EXPECT_EQ(r.setAsideAs, path() + ".bad");
        EXPECT_TRUE(r.created);
        EXPECT_EQ(r.names, defaultGroupNames());
        // The user's bytes are kept whole; a new table took the old name.
        EXPECT_EQ(readAll(path() + ".bad"), c.bytes);
        EXPECT_EQ(namesInFile(path()), defaultGroupNames());
    }
}

TEST_F(GroupStoreTest, FileThatCannotBeMovedAsideIsNeverOverwritten)
{
    const QByteArray garbage("garbage, not a group table");
    writeFile(path(), garbage);
    // Every name the file could be moved to is taken.
    writeFile(path() + ".bad", "x");
    // Together with `.bad`, this fills `.bad2` to `.bad999`, so every set-aside name the store
    // could pick is already taken.
    for (int n = 2; n < 1000; ++n)
        writeFile(path() + QStringLiteral(".bad%1").arg(n), "x");

    auto store = makeStore();
    GroupStore::OpenResult r = store->OpenDataFile(path());
    ASSERT_EQ(told.size(), 1u);
    // An empty set-aside name means the file stayed where it was. The store is then detached: it
    // works in memory and does not write to that path.
    EXPECT_TRUE(told[0].setAsideAs.isEmpty());
    EXPECT_TRUE(store->detached());
    EXPECT_EQ(r.names, defaultGroupNames());

    // The groups work in memory: add one and save.
    store->table().Append();
    store->table().setValue(grpName, "Aardvarks");
    r = store->save();
    // "Aardvarks" sorts before "Associates", so it comes first and is the chosen index 0.
    EXPECT_EQ(r.names.value(0), "Aardvarks");
    EXPECT_EQ(r.chosen, 0);
    EXPECT_EQ(told.size(), 1u); // told once
    store.reset();
    // After the detached store is destroyed, the unreadable file still holds exactly its original
    // bytes.
    EXPECT_EQ(readAll(path()), garbage);
}

TEST_F(GroupStoreTest, FolderThatCannotBeWrittenStillGivesTheDefaultGroups)
{
    auto store = makeStore();
    const QString nowhere = dir.filePath("no such folder/Groups.cds");
    // The folder does not exist, so the new file cannot be written. The open still returns the
    // defaults and reports the failure in writeError.
    const GroupStore::OpenResult r = store->OpenDataFile(nowhere);
    EXPECT_FALSE(r.writeError.isEmpty());
    EXPECT_EQ(r.names, defaultGroupNames());
    EXPECT_TRUE(store->table().Active());
    EXPECT_EQ(store->table().RecordCount(), 9);
    EXPECT_FALSE(QFile::exists(nowhere));
    // Save tries again and reports the same failure instead of losing the groups.
    store->table().Append();
    store->table().setValue(grpName, "Garden");
    // Save tries to write again and throws, and the table stays open with all 10 records, the new
    // one included.
    EXPECT_THROW(store->save(), table::TableError);
    EXPECT_TRUE(store->table().Active());
    EXPECT_EQ(store->table().RecordCount(), 10);
}

TEST_F(GroupStoreTest, DefaultDateTimeTextIsTheLocalesShortDateAndTimeWithSeconds)
{
    // 21:07:02 may show as "9:07:02 PM" in one locale and "21:07:02" in another. That is why only
    // "07:02", minutes and seconds, is checked for in every locale.
    const QDateTime t(QDate(2024, 3, 5), QTime(21, 7, 2));
    const QLocale cases[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                             QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany),
                             QLocale::c()};
    for (const auto &c : cases) {
        const QString text = defaultDateTimeText(t, c);
        // Qt's locale data decides the separators; the seconds are always there.
        EXPECT_TRUE(text.contains("07:02")) << text.toStdString();
        // The text must start with the locale's short date followed by one space, and the time
        // comes after it.
        EXPECT_TRUE(text.startsWith(c.toString(t.date(), QLocale::ShortFormat) + ' ')) << text.toStdString();
    }
}

} // namespace
