// The table's operations and state rules: values, nulls, edit states and
// their errors, navigation, sort order, filters, Locate and auto-increment.
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <functional>

using namespace orvane::table;
using namespace orvane::table::testing;

namespace {

// An organizer-shaped table in memory with a few albums, lists and entries.
class OrganizerTable : public ::testing::Test {
protected:
    // Runs before every test in this fixture, so each test starts with an active, empty table. The
    // field definitions must be set before CreateDataSet: the ClosedTableRefusesWork test shows
    // that AddFieldDef throws once the table has been created, and that a second CreateDataSet
    // also throws.
    void SetUp() override
    {
        ds.setFieldDefs(organizerDefs());
        ds.CreateDataSet();
    }
    // Adds ten records. Because the auto-increment ID is assigned at Post, they get IDs 1 to 10 in
    // this order. The Clips and O'Brien's album records are given no Path, so their Path is null,
    // while Rock's Path is an empty text. Two records share Name a.jpg and Path /p/a.jpg and
    // differ only in LinkName. The quote in O'Brien's and the AND in 'Rock AND Roll' exercise
    // quoting in filters.
    void fill()
    {
        addRecord(ds, {{"RecordType", "DA"}, {"Name", "b.jpg"}, {"Path", "/p/b.jpg"}, {"LinkName", "Holiday"}});
        addRecord(ds, {{"RecordType", " M"}, {"Name", "Rock"}, {"Path", ""}, {"LinkName", ""}});
        addRecord(ds, {{"RecordType", " A"}, {"Name", "Holiday"}, {"Path", "/p/icon.png"}, {"LinkName", "Work"}});
        addRecord(ds, {{"RecordType", "DM"}, {"Name", "song.mp3"}, {"Path", "/m/song.mp3"}, {"LinkName", "Rock"}});
        addRecord(ds, {{"RecordType", "DA"}, {"Name", "a.jpg"}, {"Path", "/p/a.jpg"}, {"LinkName", "Holiday"}});
        addRecord(ds, {{"RecordType", " V"}, {"Name", "Clips"}, {"LinkName", "Holiday"}});
        addRecord(ds, {{"RecordType", "DV"}, {"Name", "c.mp4"}, {"Path", "/v/c.mp4"}, {"LinkName", "Clips"}});
        addRecord(ds, {{"RecordType", " A"}, {"Name", "O'Brien's album"}, {"LinkName", "Holiday"}});
        addRecord(ds, {{"RecordType", "DA"}, {"Name", "c.jpg"}, {"Path", "/p/c.jpg"}, {"LinkName", "O'Brien's album"}});
        addRecord(ds, {{"RecordType", "DA"}, {"Name", "a.jpg"}, {"Path", "/p/a.jpg"}, {"LinkName", "Rock AND Roll"}});
    }
    // Shared by every test of the fixture and of the fixtures derived from it; SetUp has already
    // made it active.
    ClientDataSet ds;
};

// ------------------------------------------------------------------ values

TEST_F(OrganizerTable, ValuesByPositionAndByNameAreTheSameField)
{
    // Fields(2) is the Name field, as the FieldByName("Name") read below shows. Fields(3) is
    // Description.
    ds.Append();
    ds.Fields(2).setValue("Holiday");
    ds.FieldByName("description").setAsString("Summer"); // names ignore case
    ds.Post();
    // With 11 fields the valid positions run from 0 to 10, which is why Fields(11) and Fields(-1)
    // must throw at the end of the test.
    EXPECT_EQ(ds.FieldCount(), 11);
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "Holiday");
    EXPECT_EQ(ds.Fields(3).Value(), QVariant("Summer"));
    EXPECT_EQ(ds.Fields(3).FieldName(), "Description");
    EXPECT_EQ(ds.Fields(4).Size(), 200);
    EXPECT_EQ(ds.Fields(9).DataType(), FieldType::Memo);
    EXPECT_EQ(ds.FieldIndex("LASTUPDATED"), 10);
    EXPECT_EQ(ds.FieldIndex("Nope"), -1);
    // Checks the exact message, not just the exception type.
    try {
        ds.FieldByName("Nope");
        FAIL() << "no error for an unknown field";
    } catch (const TableError &e) {
        EXPECT_EQ(e.message(), "Field 'Nope' not found");
    }
    EXPECT_THROW(ds.Fields(11), TableError);
    EXPECT_THROW(ds.Fields(-1), TableError);
}

// Covers three places where a field can be null: on the empty table, on a new record before Post,
// and on a posted record.
TEST_F(OrganizerTable, FieldsNeverGivenAValueReadAsNull)
{
    // On an empty table, on a new record and on a posted one.
    EXPECT_FALSE(ds.Fields(2).Value().isValid());
    // Field 0 is the auto-increment ID, which gets a number at Post, so the loop below leaves it
    // out.
    ds.Append();
    EXPECT_TRUE(ds.Fields(2).IsNull());
    ds.Fields(3).setValue("x");
    ds.Post();
    // Each of these fields was never written. A null field reads as an invalid QVariant, and
    // AsString turns it into an empty text.
    for (int f : {1, 2, 4, 5, 9, 10}) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(ds.Fields(f).IsNull());
        EXPECT_FALSE(ds.Fields(f).Value().isValid());
        EXPECT_EQ(ds.Fields(f).AsString(), "");
    }
    EXPECT_FALSE(ds.Fields(3).IsNull());
    // An empty text is a value, not null; clearing makes it null again.
    ds.Edit();
    // The empty QString is passed explicitly so that it is stored as a value; the IsNull checks
    // below tell it apart from a cleared field.
    ds.Fields(2).setValue(QString(""));
    ds.Fields(3).Clear();
    ds.Post();
    EXPECT_FALSE(ds.Fields(2).IsNull());
    EXPECT_TRUE(ds.Fields(3).IsNull());
}

// One row of the conversion table: what is written into a one-field table of the given type, and
// what must come back.
struct Conversion {
    const char *name;
    FieldType type;
    QVariant input;
    QVariant stored; // invalid: the write throws
};

class FieldConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(FieldConversion, WriteStoresTheFieldsTypeOrThrows)
{
    const Conversion &c = GetParam();
    // Only a String field needs a size. Ten characters is enough for every text the table writes.
    ClientDataSet ds({{"F", c.type, c.type == FieldType::String ? 10 : 0}});
    ds.CreateDataSet();
    ds.Append();
    // An invalid expected value marks a write that must be refused.
    if (!c.stored.isValid()) {
        EXPECT_THROW(ds.Fields(0).setValue(c.input), TableError);
        // A refused write must leave the field as it was; on a freshly appended record that means
        // null.
        EXPECT_TRUE(ds.Fields(0).IsNull()); // the failed write changed nothing
        return;
    }
    ds.Fields(0).setValue(c.input);
    ds.Post();
    EXPECT_EQ(ds.Fields(0).Value(), c.stored);
    // Equality alone is not enough. This check also requires the stored value to have the field's
    // own type, for example a QString "5" rather than the int 5 in a String field.
    EXPECT_EQ(ds.Fields(0).Value().typeId(), c.stored.typeId());
}

// Worked cases: " 7 " is trimmed and stored as 7. The value 2.5 has a fraction and is refused.
// 1<<40 overflows Integer but fits LargeInt. -32768 is the lowest SmallInt and is kept, while
// 40000 is refused. "True" and 0 become booleans, but "maybe" is refused. A number or a bool
// written to a text field becomes "5" or "True". The last lambda names each test after its name
// field.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldConversion,
    ::testing::Values(Conversion{"IntFromText", FieldType::Integer, QVariant("42"), QVariant(42)},
                      Conversion{"IntFromPaddedText", FieldType::Integer, QVariant(" 7 "), QVariant(7)},
                      Conversion{"IntFromWord", FieldType::Integer, QVariant("abc"), {}},
                      Conversion{"IntFromFraction", FieldType::Integer, QVariant(2.5), {}},
                      Conversion{"IntTooLarge", FieldType::Integer, QVariant(qlonglong(1) << 40), {}},
                      Conversion{"SmallIntLimit", FieldType::SmallInt, QVariant(-32768), QVariant(-32768)},
                      Conversion{"SmallIntTooLarge", FieldType::SmallInt, QVariant(40000), {}},
                      Conversion{"LargeInt", FieldType::LargeInt, QVariant(qlonglong(1) << 40), QVariant(qlonglong(1) << 40)},
                      Conversion{"BoolFromText", FieldType::Boolean, QVariant("True"), QVariant(true)},
                      Conversion{"BoolFromNumber", FieldType::Boolean, QVariant(0), QVariant(false)},
                      Conversion{"BoolFromWord", FieldType::Boolean, QVariant("maybe"), {}},
                      Conversion{"TextFromNumber", FieldType::String, QVariant(5), QVariant("5")},
                      Conversion{"TextFromBool", FieldType::Memo, QVariant(true), QVariant("True")}),
    [](const auto &info) { return std::string(info.param.name); });

// The reads below run on the appended record without a Post, so they see the pending values.
TEST(TableFieldReads, AsIntegerAndAsBooleanOfTextAndNull)
{
    ClientDataSet ds({{"S", FieldType::String, 10}, {"N", FieldType::Integer, 0}, {"B", FieldType::Boolean, 0}});
    ds.CreateDataSet();
    ds.Append();
    // A null Integer reads as 0 and a null Boolean reads as false; neither read throws.
    EXPECT_EQ(ds.Fields(1).AsInteger(), 0);
    EXPECT_FALSE(ds.Fields(2).AsBoolean());
    ds.Fields(0).setValue("12");
    EXPECT_EQ(ds.Fields(0).AsInteger(), 12);
    // AsInteger does not parse a prefix: "12abc" throws instead of giving 12.
    ds.Fields(0).setValue("12abc");
    EXPECT_THROW(ds.Fields(0).AsInteger(), TableError);
    ds.Fields(2).setAsBoolean(true);
    EXPECT_EQ(ds.Fields(2).AsString(), "True");
    ds.Fields(1).setAsInteger(-5);
    EXPECT_EQ(ds.Fields(1).AsString(), "-5");
}

// The ID is null until Post, and writing it is refused. The first Post numbers it 1. A cancelled
// Append uses no number, so the next posted record gets 2, not 3.
TEST_F(OrganizerTable, AutoIncrementFieldIsNumberedAtPostAndReadOnly)
{
    ds.Append();
    EXPECT_TRUE(ds.Fields(0).IsNull());
    EXPECT_THROW(ds.Fields(0).setValue(7), TableError);
    ds.Post();
    EXPECT_EQ(ds.Fields(0).AsInteger(), 1);
    ds.Append();
    ds.Cancel(); // a cancelled record uses no number
    ds.Append();
    ds.Post();
    EXPECT_EQ(ds.Fields(0).AsInteger(), 2);
}

// The names n0, n1 and n2 get IDs 1 to 3. Deleting ID 3 does not free its number, so the next
// record gets 4. EmptyDataSet removes every record but keeps the counter, so the record after it
// gets 5.
TEST_F(OrganizerTable, AutoIncrementGoesOnAfterDeletesAndEmptying)
{
    for (int i = 0; i < 3; ++i)
        addRecord(ds, {{"Name", QString("n%1").arg(i)}});
    ds.Last();
    ds.Delete(); // ID 3
    addRecord(ds, {{"Name", "after delete"}});
    EXPECT_EQ(ds.Fields(0).AsInteger(), 4);
    ds.EmptyDataSet();
    EXPECT_EQ(ds.RecordCount(), 0);
    addRecord(ds, {{"Name", "after empty"}});
    EXPECT_EQ(ds.Fields(0).AsInteger(), 5);
}

// ------------------------------------------------------------------ states

TEST_F(OrganizerTable, WritingOutsideEditOrInsertThrowsTheNotEditingError)
{
    // After fill the table is back in Browse state, where field writes are refused.
    fill();
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    // NotEditingError carries a fixed text that what() returns.
    try {
        ds.FieldByName("Name").setValue("x");
        FAIL() << "no error";
    } catch (const NotEditingError &e) {
        EXPECT_STREQ(e.what(), "Dataset not in edit or insert mode");
    }
    const QString before = ds.FieldByName("Name").AsString();
    ds.Edit();
    ds.FieldByName("Name").setValue("x");
    ds.Post();
    // Post returns the table to Browse, so a further write needs another Edit.
    EXPECT_THROW(ds.FieldByName("Name").setValue("y"), NotEditingError); // after Post: browse again
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "x");
    // Makes sure the posted value really replaced a different one.
    EXPECT_NE(before, "x");
}

TEST_F(OrganizerTable, StatesOfAppendEditPostCancel)
{
    fill();
    const int count = ds.RecordCount();
    ds.First();
    const QString name = ds.FieldByName("Name").AsString();

    // Post in Browse state has nothing to do and is not an error.
    ds.Post(); // nothing to post in browse state
    EXPECT_EQ(ds.State(), DataSetState::Browse);

    ds.Edit();
    EXPECT_EQ(ds.State(), DataSetState::Edit);
    ds.FieldByName("Name").setValue("changed");
    EXPECT_TRUE(ds.Modified());
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "changed"); // reads see the pending value
    const int nameField = ds.FieldIndex("Name");
    // During an edit, OldValue still gives the last posted value, while field reads give the
    // pending one.
    EXPECT_EQ(ds.OldValue(nameField).toString(), name); // and the posted one stays readable
    ds.Cancel();
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(ds.FieldByName("Name").AsString(), name);

    ds.Append();
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    // An appended record has no row yet, so RecNo is -1 and RecordCount still excludes it.
    EXPECT_EQ(ds.RecNo(), -1);
    EXPECT_EQ(ds.RecordCount(), count); // not counted before it is posted
    ds.FieldByName("Name").setValue("new");
    // OldValue on an inserted record is invalid, because nothing of it has been posted.
    EXPECT_FALSE(ds.OldValue(nameField).isValid()) << "an inserted record has no posted values";
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), count);

    ds.Append();
    ds.FieldByName("Name").setValue("new");
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), count + 1);
    // After Post the new record is current, and its OldValue now equals the posted value.
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "new"); // the posted record is current
    EXPECT_EQ(ds.OldValue(nameField).toString(), "new");
}

// With no record to edit, Edit starts an insert instead of failing.
TEST(TableStates, EditOnAnEmptyTableAppends)
{
    ClientDataSet ds({{"Name", FieldType::String, 10}});
    ds.CreateDataSet();
    ds.Edit();
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    ds.Fields(0).setValue("first");
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 1);
}

// Before CreateDataSet the table is inactive. Moves, appends and value reads throw, but Eof simply
// reports true. Open throws because no file name was given.
TEST(TableStates, ClosedTableRefusesWork)
{
    ClientDataSet ds({{"Name", FieldType::String, 10}});
    EXPECT_FALSE(ds.Active());
    EXPECT_THROW(ds.Append(), TableError);
    EXPECT_THROW(ds.First(), TableError);
    EXPECT_THROW(ds.Value(0), TableError);
    EXPECT_THROW(ds.Open(), TableError); // no file name
    EXPECT_TRUE(ds.Eof());
    ds.CreateDataSet();
    // Once the table is active, its layout is fixed: it cannot be created again or given new field
    // definitions.
    EXPECT_THROW(ds.CreateDataSet(), TableError);
    EXPECT_THROW(ds.AddFieldDef("Other", FieldType::Integer), TableError);
}

// Every move and every change of the view posts the pending record first.
struct Move {
    const char *name;
    std::function<void(ClientDataSet &)> run;
};

// Reuses the filled-table fixture and takes one Move per test instance.
class MovingPostsPendingRecord : public OrganizerTable, public ::testing::WithParamInterface<Move> {};

// In ID order, record 2 is ID 2, the Rock list header. Its Description is edited, then the move
// under test runs, and the edit must have been posted, not dropped or left pending.
TEST_P(MovingPostsPendingRecord, InEditState)
{
    fill();
    ds.setIndexFieldNames("ID");
    ds.setRecNo(2);
    ds.Edit();
    ds.FieldByName("Description").setValue("edited");
    GetParam().run(ds);
    EXPECT_NE(ds.State(), DataSetState::Edit);
    // Clears the filter that the Filter move sets. Rock's RecordType is " M", so that filter would
    // hide ID 2 and Locate would fail.
    ds.setFilter("");
    ASSERT_TRUE(ds.Locate("ID", {2}));
    EXPECT_EQ(ds.FieldByName("Description").AsString(), "edited");
}

// The pending record gets RecordType DA, which the Filter move's condition matches.
TEST_P(MovingPostsPendingRecord, InInsertState)
{
    fill();
    const int count = ds.RecordCount();
    ds.Append();
    ds.FieldByName("Name").setValue("pending");
    ds.FieldByName("RecordType").setValue("DA");
    GetParam().run(ds);
    ds.setFilter("");
    // Exactly one more record. For the Append move this means that the pending record was posted
    // and the second, cancelled append added nothing.
    EXPECT_EQ(ds.RecordCount(), count + 1);
    EXPECT_TRUE(ds.Locate("Name", {"pending"}));
}

// Every instance runs the same checks for each kind of move, including a Locate that finds nothing
// and index and filter changes that do not move by themselves.
INSTANTIATE_TEST_SUITE_P(
    Table, MovingPostsPendingRecord,
    ::testing::Values(Move{"First", [](ClientDataSet &d) { d.First(); }}, Move{"Next", [](ClientDataSet &d) { d.Next(); }},
                      Move{"Prior", [](ClientDataSet &d) { d.Prior(); }}, Move{"Last", [](ClientDataSet &d) { d.Last(); }},
                      Move{"RecNo", [](ClientDataSet &d) { d.setRecNo(1); }},
                      Move{"Locate", [](ClientDataSet &d) { d.Locate("Name", {"Rock"}); }},
                      Move{"LocateMissing", [](ClientDataSet &d) { d.Locate("Name", {"none"}); }},
                      Move{"Index", [](ClientDataSet &d) { d.setIndexFieldNames("Name"); }},
                      Move{"Filter", [](ClientDataSet &d) { d.setFilter("[RecordType] = 'DA'"); }},
                      Move{"Append", [](ClientDataSet &d) {
                               d.Append();
                               d.Cancel();
                           }}),
    [](const auto &info) { return std::string(info.param.name); });

// The handler records the Name it sees on each call and refuses the post while refuse is true, by
// throwing.
TEST_F(OrganizerTable, BeforePostSeesThePendingRecordAndCanRefuseIt)
{
    fill();
    QStringList seen;
    bool refuse = true;
    ds.BeforePost = [&](ClientDataSet &t) {
        seen << t.FieldByName("Name").AsString();
        EXPECT_EQ(t.State(), DataSetState::Insert);
        if (refuse)
            throw TableError("Enter a name");
    };
    const int count = ds.RecordCount();
    ds.Append();
    ds.FieldByName("Name").setValue("checked");
    // A refused post keeps the record pending in Insert state, and the count does not change.
    EXPECT_THROW(ds.Post(), TableError);
    EXPECT_EQ(ds.State(), DataSetState::Insert); // still pending, nothing lost
    EXPECT_EQ(ds.RecordCount(), count);
    // Next tries to post first, so it gets the same refusal and stays on the pending record.
    EXPECT_THROW(ds.Next(), TableError); // a refused post stops the move too
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    refuse = false;
    ds.Next();
    EXPECT_EQ(ds.RecordCount(), count + 1);
    // Three calls to BeforePost: the refused Post, the refused Next and the accepted Next. The
    // handler runs on every attempt.
    EXPECT_EQ(seen, QStringList({"checked", "checked", "checked"}));
}

// OnNewRecord is set before CreateDataSet and runs on each Append, while the record is already in
// Insert state, so its writes are allowed.
TEST(TableEvents, OnNewRecordFillsDefaultsOfEveryAppendedRecord)
{
    ClientDataSet ds({{"ID", FieldType::AutoInc}, {"POPPort", FieldType::Integer}, {"SMTPType", FieldType::String, 20}});
    ds.OnNewRecord = [](ClientDataSet &t) {
        t.FieldByName("POPPort").setValue(110);
        t.FieldByName("SMTPType").setValue("Simple Login");
    };
    ds.CreateDataSet();
    ds.Append();
    EXPECT_EQ(ds.FieldByName("POPPort").AsInteger(), 110);
    // Values written by OnNewRecord do not count as a change, so Modified stays false until the
    // user writes something.
    EXPECT_FALSE(ds.Modified()); // defaults are not a change by the user
    ds.Post();
    ds.Append();
    ds.FieldByName("POPPort").setValue(995);
    ds.Post();
    QStringList ports;
    for (ds.First(); !ds.Eof(); ds.Next())
        ports << ds.FieldByName("POPPort").AsString() + "/" + ds.FieldByName("SMTPType").AsString();
    // The second record overrode POPPort with 995 and kept the default SMTPType.
    EXPECT_EQ(ports, QStringList({"110/Simple Login", "995/Simple Login"}));
}

// The records are sorted by Name as a, b, c, d. RecNo 2 is b, and after deleting it the current
// record is the next one, c. Deleting the last record, d, leaves nothing after it, so the new last
// record c becomes current and Eof is set.
TEST_F(OrganizerTable, DeleteMovesToTheNextRecordAndSetsEofAtTheEnd)
{
    for (const char *n : {"a", "b", "c", "d"})
        addRecord(ds, {{"Name", n}});
    ds.setIndexFieldNames("Name");
    ds.setRecNo(2);
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "c");
    EXPECT_FALSE(ds.Eof());
    ds.Last();
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "c");
    EXPECT_TRUE(ds.Eof());
    ds.Append();
    // Delete during an insert drops the pending record, so only a and c remain.
    ds.Delete(); // in insert state: the new record is dropped
    EXPECT_EQ(column(ds, "Name"), QStringList({"a", "c"}));
    ds.First();
    ds.Delete();
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 0);
    // An empty view is at both ends at once, and a further Delete throws.
    EXPECT_TRUE(ds.Eof() && ds.Bof());
    EXPECT_THROW(ds.Delete(), TableError);
}

// Because Delete already moves to the next record, the loop calls Next only when it keeps a
// record; calling Next after a Delete would skip one.
TEST_F(OrganizerTable, DeleteWhileWalkingRemovesExactlyTheMatchingRecords)
{
    fill();
    ds.setIndexFieldNames("RecordType;LinkName;Path");
    ds.First();
    while (!ds.Eof()) {
        if (ds.FieldByName("LinkName").AsString() == "Holiday")
            ds.Delete();
        else
            ds.Next();
    }
    ds.setFilter("[LinkName] = 'Holiday'");
    EXPECT_EQ(ds.RecordCount(), 0);
    ds.setFilter("");
    // Four records of fill link to Holiday (b.jpg, a.jpg, Clips and O'Brien's album), so 6 of the
    // 10 remain.
    EXPECT_EQ(ds.RecordCount(), 6);
}

// ------------------------------------------------------------------ navigation

TEST_F(OrganizerTable, NavigationOverTheView)
{
    // The records are inserted as c, a, b, but the Name order reads a, b, c.
    for (const char *n : {"c", "a", "b"})
        addRecord(ds, {{"Name", n}});
    ds.setIndexFieldNames("Name");
    ds.First();
    EXPECT_TRUE(ds.Bof());
    EXPECT_FALSE(ds.Eof());
    // RecNo counts from 1 in view order.
    EXPECT_EQ(ds.RecNo(), 1);
    QStringList forward, backward;
    for (ds.First(); !ds.Eof(); ds.Next())
        forward << ds.FieldByName("Name").AsString();
    for (ds.Last(); !ds.Bof(); ds.Prior())
        backward << ds.FieldByName("Name").AsString();
    EXPECT_EQ(forward, QStringList({"a", "b", "c"}));
    EXPECT_EQ(backward, QStringList({"c", "b", "a"}));
    ds.Last();
    EXPECT_EQ(ds.RecNo(), 3);
    // Next on the last record sets Eof without leaving the record.
    ds.Next(); // stays on the last record
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "c");
    // An out-of-range RecNo leaves the cursor on record 3.
    ds.setRecNo(99);
    EXPECT_EQ(ds.RecNo(), 3);
    // ViewValue takes a 0-based row and a field position. Row 0, field 2 is the Name of the first
    // record in view order, "a".
    EXPECT_EQ(ds.ViewValue(0, 2), QVariant("a"));
    EXPECT_EQ(ds.RecNo(), 3); // ViewValue does not move
}

// On an empty table RecNo is -1, and reading a field gives null rather than an error.
TEST(TableNavigation, EmptyTableIsAtBothEnds)
{
    ClientDataSet ds({{"Name", FieldType::String, 10}});
    ds.CreateDataSet();
    ds.First();
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_EQ(ds.RecNo(), -1);
    EXPECT_TRUE(ds.IsNull(0));
}

// ------------------------------------------------------------------ sorting

TEST_F(OrganizerTable, SortByRecordTypeLinkNamePathPutsHeadersFirst)
{
    // A blank (code 32) sorts before letters, so the list headers " A", " M" and " V" come before
    // the DA, DM and DV entries. The null Path of O'Brien's album reads as an empty text in the
    // keys below.
    fill();
    ds.setIndexFieldNames("RecordType;LinkName;Path");
    QStringList keys;
    for (ds.First(); !ds.Eof(); ds.Next())
        keys << ds.FieldByName("RecordType").AsString() + "|" + ds.FieldByName("LinkName").AsString() + "|" +
                    ds.FieldByName("Path").AsString();
    EXPECT_EQ(keys, QStringList({" A|Holiday|", " A|Work|/p/icon.png", " M||", " V|Holiday|",
                                 "DA|Holiday|/p/a.jpg", "DA|Holiday|/p/b.jpg", "DA|O'Brien's album|/p/c.jpg",
                                 "DA|Rock AND Roll|/p/a.jpg", "DM|Rock|/m/song.mp3", "DV|Clips|/v/c.mp4"}));
}

// One ordering case: the key type, the key values in insertion order, and the insertion positions
// in the order the index must produce.
struct SortCase {
    const char *name;
    FieldType type;
    std::vector<QVariant> inserted;
    std::vector<int> expectedOrder; // positions in `inserted`
};

class SortOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortOrder, ComparesByCharacterCodeOrNumberWithNullsFirstAndStable)
{
    const SortCase &c = GetParam();
    // Seq holds each record's insertion position, so the sorted order can be read back as a list
    // of positions.
    ClientDataSet ds({{"K", c.type, c.type == FieldType::String ? 20 : 0}, {"Seq", FieldType::Integer, 0}});
    ds.CreateDataSet();
    for (std::size_t i = 0; i < c.inserted.size(); ++i) {
        ds.Append();
        ds.Fields(0).setValue(c.inserted[i]);
        ds.Fields(1).setValue(int(i));
        ds.Post();
    }
    ds.setIndexFieldNames("K");
    std::vector<int> order;
    for (ds.First(); !ds.Eof(); ds.Next())
        order.push_back(ds.Fields(1).AsInteger());
    EXPECT_EQ(order, c.expectedOrder);
}

// Worked cases: "A" 65, "B" 66, "Z" 90, "a" 97 and "b" 98 give positions 4, 1, 3, 2, 0. "Ä" U+00C4
// sorts before "é" U+00E9. Nulls come first in insertion order (1, 3), then the empty text (2).
// The numbers sort as -1, 9, 10, 100, not as text where "10" precedes "9". false sorts before
// true, and equal keys keep their insertion order.
INSTANTIATE_TEST_SUITE_P(
    Table, SortOrder,
    ::testing::Values(
        SortCase{"CaseSensitive", FieldType::String, {"b", "B", "a", "Z", "A"}, {4, 1, 3, 2, 0}},
        SortCase{"BlankBeforeLetters", FieldType::String, {"DA", " V", "DM", " A", " M", "DV"}, {3, 4, 1, 0, 2, 5}},
        SortCase{"NonAsciiAfterAscii", FieldType::String, {"é", "z", "Ä", "a"}, {3, 1, 2, 0}},
        SortCase{"PrefixFirst", FieldType::String, {"ab", "a", "abc"}, {1, 0, 2}},
        SortCase{"NullsFirstThenEmpty", FieldType::String, {"x", QVariant(), "", QVariant()}, {1, 3, 2, 0}},
        SortCase{"StableForEqualKeys", FieldType::String, {"k", "j", "k", "j", "k"}, {1, 3, 0, 2, 4}},
        SortCase{"Numbers", FieldType::Integer, {10, 9, -1, 100, QVariant()}, {4, 2, 1, 0, 3}},
        SortCase{"Booleans", FieldType::Boolean, {true, false, true}, {1, 0, 2}}),
    [](const auto &info) { return std::string(info.param.name); });

// b is renamed z and posted. It moves to the end as RecNo 4 and stays current.
TEST_F(OrganizerTable, EditedRecordMovesToItsPlaceAndStaysCurrent)
{
    for (const char *n : {"a", "b", "c", "d"})
        addRecord(ds, {{"Name", n}});
    ds.setIndexFieldNames("Name");
    ds.Locate("Name", {"b"});
    ds.Edit();
    ds.FieldByName("Name").setValue("z");
    ds.Post();
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "z");
    EXPECT_EQ(ds.RecNo(), 4);
    EXPECT_EQ(column(ds, "Name"), QStringList({"a", "c", "d", "z"}));
    // Changing the order keeps the current record current.
    ds.Locate("Name", {"c"});
    ds.setIndexFieldNames("ID");
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "c");
    EXPECT_EQ(ds.RecNo(), 3);
    // One unknown name makes the whole index string throw, and the previous index stays in force.
    EXPECT_THROW(ds.setIndexFieldNames("Name;Nope"), TableError);
    EXPECT_EQ(ds.IndexFieldNames(), "ID"); // unchanged after the error
}

// An empty index string means insertion order, which here equals ID order.
TEST_F(OrganizerTable, EmptyIndexKeepsInsertionOrder)
{
    fill();
    ds.setIndexFieldNames("Name");
    ds.setIndexFieldNames("");
    QStringList ids = column(ds, "ID");
    EXPECT_EQ(ids, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

// ------------------------------------------------------------------ filters

TEST(TableQuoting, QuotedStrDoublesInnerQuotes)
{
    // QuotedStr adds outer single quotes and doubles each inner one. For "''" that makes 2 outer
    // quotes plus 2 doubled pairs, which is six quotes.
    EXPECT_EQ(ClientDataSet::QuotedStr("Holiday"), "'Holiday'");
    EXPECT_EQ(ClientDataSet::QuotedStr("O'Brien's"), "'O''Brien''s'");
    EXPECT_EQ(ClientDataSet::QuotedStr(""), "''");
    EXPECT_EQ(ClientDataSet::QuotedStr("''"), "''''''");
}

// One filter text and the Names it must show.
struct FilterCase {
    const char *name;
    QString filter;
    QStringList names; // in "RecordType;LinkName;Path" order
};

class FilterView : public OrganizerTable, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterView, ShowsExactlyTheMatchingRecords)
{
    fill();
    // Same result whether or not the index helps the filter.
    for (const QString index : {"RecordType;LinkName;Path", "Name"}) {
        SCOPED_TRACE(index.toStdString());
        ds.setIndexFieldNames(index);
        ds.setFilter(GetParam().filter);
        ds.setIndexFieldNames("RecordType;LinkName;Path");
        EXPECT_EQ(column(ds, "Name"), GetParam().names);
        // RecordCount counts only the records that pass the filter.
        EXPECT_EQ(ds.RecordCount(), GetParam().names.size());
        ds.setFilter("");
    }
}

// Worked cases: values compare with case, so 'holiday' matches nothing, while field names ignore
// case, brackets around them are optional and a lowercase "and" is accepted. The AND inside 'Rock
// AND Roll' is part of the text, not a joiner. An Integer field compares with an unquoted number.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterView,
    ::testing::Values(
        FilterCase{"AlbumHeaders", "[RecordType] = " + ClientDataSet::QuotedStr(" A"), {"O'Brien's album", "Holiday"}},
        FilterCase{"OneAlbum", "[RecordType] = 'DA' AND [LinkName] = 'Holiday'", {"a.jpg", "b.jpg"}},
        FilterCase{"NameWithQuote",
                   "[RecordType] = " + ClientDataSet::QuotedStr("DA") + " AND [LinkName] = " +
                       ClientDataSet::QuotedStr("O'Brien's album"),
                   {"c.jpg"}},
        FilterCase{"AndInsideQuotes", "[LinkName] = 'Rock AND Roll'", {"a.jpg"}},
        FilterCase{"PlayList", "[LinkName] = 'Rock'", {"song.mp3"}},
        FilterCase{"CaseOfValueCounts", "[LinkName] = 'holiday'", {}},
        FilterCase{"FieldNameCaseIgnored", "[linkname] = 'Clips' and recordtype = 'DV'", {"c.mp4"}},
        FilterCase{"Empty", "", {"O'Brien's album", "Holiday", "Rock", "Clips", "a.jpg", "b.jpg", "c.jpg", "a.jpg",
                                 "song.mp3", "c.mp4"}},
        FilterCase{"ById", "[ID] = 4", {"song.mp3"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Each parameter is a filter text that setFilter must reject.
class BadFilter : public OrganizerTable, public ::testing::WithParamInterface<const char *> {};

TEST_P(BadFilter, ThrowsAndKeepsTheOldFilter)
{
    fill();
    ds.setFilter("[RecordType] = 'DA'");
    EXPECT_THROW(ds.setFilter(GetParam()), TableError);
    EXPECT_EQ(ds.Filter(), "[RecordType] = 'DA'");
    // The old filter is still applied: fill has four DA records.
    EXPECT_EQ(ds.RecordCount(), 4);
}

// Refused texts: an unclosed quote, an unknown field, a missing operator, OR, an unquoted value,
// an unclosed bracket, text for the Integer ID, and a trailing AND.
INSTANTIATE_TEST_SUITE_P(Table, BadFilter,
                         ::testing::Values("[RecordType] = 'DA", "[Nope] = 'x'", "[RecordType] 'DA'",
                                           "[RecordType] = 'DA' OR [Name] = 'x'", "[RecordType] = DA",
                                           "[RecordType = 'DA'", "[ID] = 'abc'", "[RecordType] = 'DA' AND"));

TEST_F(OrganizerTable, FilteredViewFollowsPostsAndCanBeSwitchedOff)
{
    fill();
    ds.setIndexFieldNames("RecordType;LinkName;Path");
    ds.setFilter("[RecordType] = 'DA' AND [LinkName] = 'Holiday'");
    // A posted record that matches the filter enters the view and becomes current.
    addRecord(ds, {{"RecordType", "DA"}, {"Name", "0.jpg"}, {"Path", "/p/0.jpg"}, {"LinkName", "Holiday"}});
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "0.jpg");
    addRecord(ds, {{"RecordType", "DA"}, {"Name", "other.jpg"}, {"Path", "/p/o.jpg"}, {"LinkName", "Work"}});
    // other.jpg links to Work, so it is posted but stays out of the view. The rest sorts by Path:
    // /p/0.jpg, /p/a.jpg, /p/b.jpg.
    EXPECT_EQ(column(ds, "Name"), QStringList({"0.jpg", "a.jpg", "b.jpg"}));
    // An edit that leaves the filter takes the record out of the view.
    ds.Locate("Name", {"a.jpg"});
    ds.Edit();
    ds.FieldByName("LinkName").setValue("Work");
    ds.Post();
    EXPECT_EQ(column(ds, "Name"), QStringList({"0.jpg", "b.jpg"}));
    EXPECT_FALSE(ds.Locate("Name", {"other.jpg"})); // Locate sees only the view
    ds.setFiltered(false);
    // 10 records from fill plus the 2 added here; the edited a.jpg is still in the table.
    EXPECT_EQ(ds.RecordCount(), 12);
    EXPECT_TRUE(ds.Locate("Name", {"other.jpg"}));
}

// ------------------------------------------------------------------ Locate

struct LocateCase {
    const char *name;
    QVariantList values; // for "RecordType;LinkName;Name"
    QString foundPath;   // empty: not found
};

// Each test instance pairs one Locate case with one index, so every case runs under every order.
class LocateOnThreeFields : public OrganizerTable,
                            public ::testing::WithParamInterface<std::tuple<LocateCase, const char *>> {};

TEST_P(LocateOnThreeFields, FindsTheSameRecordUnderEveryIndex)
{
    const auto &[c, index] = GetParam();
    fill();
    ds.setIndexFieldNames(index);
    ds.First();
    const int before = ds.RecNo();
    const bool found = ds.Locate("RecordType;LinkName;Name", c.values);
    EXPECT_EQ(found, !c.foundPath.isEmpty());
    if (found) {
        EXPECT_EQ(ds.FieldByName("Path").AsString(), c.foundPath);
        EXPECT_EQ(ds.FieldByName("Name").AsString(), c.values[2].toString());
    } else {
        // A failed Locate leaves the cursor where it was.
        EXPECT_EQ(ds.RecNo(), before); // not found: the cursor stays
    }
}

// Two records share Name a.jpg; LinkName picks the "Rock AND Roll" one. Values are matched
// exactly: "holiday" differs in case and "A" lacks the blank of " A". A null LinkName matches only
// null fields, and no DA record has one. The indexes include orders that start with the searched
// fields, orders that do not, and no index at all.
INSTANTIATE_TEST_SUITE_P(
    Table, LocateOnThreeFields,
    ::testing::Combine(
        ::testing::Values(LocateCase{"Entry", {"DA", "Holiday", "b.jpg"}, "/p/b.jpg"},
                          LocateCase{"SameNameOtherAlbum", {"DA", "Rock AND Roll", "a.jpg"}, "/p/a.jpg"},
                          LocateCase{"Quote", {"DA", "O'Brien's album", "c.jpg"}, "/p/c.jpg"},
                          LocateCase{"Header", {" A", "Work", "Holiday"}, "/p/icon.png"},
                          LocateCase{"CaseDiffers", {"DA", "holiday", "b.jpg"}, ""},
                          LocateCase{"TypeWithoutBlank", {"A", "Work", "Holiday"}, ""},
                          LocateCase{"NullMatchesNothingSet", {"DA", QVariant(), "b.jpg"}, ""}),
        ::testing::Values("RecordType;LinkName;Path", "RecordType;LinkName;Name", "LinkName;RecordType", "Name", "ID", "")),
    [](const auto &info) {
        // gtest test names may hold only letters, digits and underscores and must not be empty.
        // Semicolons therefore become underscores, and the empty index is named "none".
        std::string index = std::get<1>(info.param);
        for (char &ch : index)
            if (ch == ';')
                ch = '_';
        return std::string(std::get<0>(info.param).name) + "_" + (index.empty() ? "none" : index);
    });

TEST_F(OrganizerTable, LocateFindsTheFirstMatchOfTheViewAndChecksItsArguments)
{
    fill();
    ds.setIndexFieldNames("RecordType;LinkName;Path");
    // Both a.jpg records match. Under this index the Holiday one comes first in view order.
    ASSERT_TRUE(ds.Locate("Name", {"a.jpg"}));
    EXPECT_EQ(ds.FieldByName("LinkName").AsString(), "Holiday"); // before "Rock AND Roll"
    ASSERT_TRUE(ds.Locate("RecordType;Path", {"DA", "/p/a.jpg"}));
    EXPECT_EQ(ds.FieldByName("LinkName").AsString(), "Holiday");
    // The text "4" is converted to the Integer type of ID. The text "x" cannot be converted, so it
    // matches nothing instead of throwing.
    EXPECT_TRUE(ds.Locate("ID", {"4"}));  // text converted to the field's type
    EXPECT_FALSE(ds.Locate("ID", {"x"})); // a value the field cannot hold matches nothing
    // The first null Path in this order belongs to O'Brien's album: its " A|Holiday" key comes
    // first, ahead of Clips. Rock's empty Path does not count as null.
    EXPECT_TRUE(ds.Locate("Path", {QVariant()})); // null finds a null field
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "O'Brien's album");
    // A Locate with a different number of field names and values, or with an unknown field,
    // throws.
    EXPECT_THROW(ds.Locate("Name;Path", {"a.jpg"}), TableError);
    EXPECT_THROW(ds.Locate("Nope", {"a.jpg"}), TableError);
}

// Binary search on the index against a plain scan, over many records with
// many repeated keys, for Locate and for filters.
TEST(TableLookupConsistency, IndexedLookupsAgreeWithAScan)
{
    // A fixed seed makes the data the same on each run. 5000 records drawn from 6 types, 20 links
    // and 300 paths give many repeated keys.
    ClientDataSet ds(organizerDefs());
    ds.CreateDataSet();
    QRandomGenerator rng(42);
    const char *types[] = {" A", " M", " V", "DA", "DM", "DV"};
    struct Rec {
        QString type, link, path;
    };
    std::vector<Rec> recs;
    for (int i = 0; i < 5000; ++i) {
        Rec r{types[rng.bounded(6)], QString("L%1").arg(rng.bounded(20)), QString("/p/%1").arg(rng.bounded(300))};
        recs.push_back(r);
        addRecord(ds, {{"RecordType", r.type}, {"LinkName", r.link}, {"Path", r.path}});
    }
    ds.setIndexFieldNames("RecordType;LinkName;Path");
    for (int q = 0; q < 300; ++q) {
        // Queries draw from 21 links and 310 paths, so some keys (L20, /p/300 and above) never
        // occur and must be reported as not found.
        const QString type = types[rng.bounded(6)], link = QString("L%1").arg(rng.bounded(21)),
                      path = QString("/p/%1").arg(rng.bounded(310));
        // IDs start at 1 in insertion order, so record i has ID i+1.
        int firstId = 0; // the first match in index order has the smallest ID among equal keys
        for (std::size_t i = 0; i < recs.size() && !firstId; ++i)
            if (recs[i].type == type && recs[i].link == link && recs[i].path == path)
                firstId = int(i) + 1;
        ASSERT_EQ(ds.Locate("RecordType;LinkName;Path", {type, link, path}), firstId != 0);
        if (firstId) {
            ASSERT_EQ(ds.FieldByName("ID").AsInteger(), firstId);
        }
        // The filter uses only the first two index fields, so its count is taken over type and
        // link alone.
        int expected = 0;
        for (const Rec &r : recs)
            expected += r.type == type && r.link == link;
        ds.setFilter("[RecordType] = " + ClientDataSet::QuotedStr(type) + " AND [LinkName] = " + ClientDataSet::QuotedStr(link));
        ASSERT_EQ(ds.RecordCount(), expected);
        ds.setFilter("");
    }
}

// Large tables are sorted through value ranks; the order must be exactly the
// one a plain stable sort by value gives: nulls first, texts by code unit,
// numbers by value, ties in insertion order.
TEST(TableLargeSort, OrderEqualsAStableSortByValue)
{
    // The pieces include an empty text, both letter cases, a non-ASCII letter, an emoji made of
    // two UTF-16 code units, a tab and slashes, so code-unit order is tested at its edges.
    const QStringList pieces = {"", "a", "A", "b", "/home/user/Pictures/", "é", "Z", QString::fromUtf8("😀"), "a/b", "\t"};
    QRandomGenerator rng(9);
    // Gives null about once in 12 calls, otherwise 0 to 4 pieces joined; zero pieces gives an
    // empty, non-null text.
    const auto randomText = [&]() -> QVariant {
        if (rng.bounded(12) == 0)
            return QVariant();
        QString t;
        for (int k = int(rng.bounded(5)); k > 0; --k)
            t += pieces[int(rng.bounded(pieces.size()))];
        return t;
    };
    // A to F are text fields; N is the LargeInt field at position 6.
    const QStringList names = {"A", "B", "C", "D", "E", "F", "N"};
    QList<FieldDef> defs;
    for (int i = 0; i < 6; ++i)
        defs.append({names[i], FieldType::String, 40});
    defs.append({"N", FieldType::LargeInt, 0});
    ClientDataSet ds(defs);
    ds.CreateDataSet();
    std::vector<QVariantList> rows;
    for (int i = 0; i < 6000; ++i) {
        QVariantList row;
        for (int f = 0; f < 6; ++f)
            row << randomText();
        // N is null about once in 10 rows, otherwise a value from -100 to 99.
        row << (rng.bounded(10) == 0 ? QVariant() : QVariant::fromValue<qlonglong>(qlonglong(rng.bounded(200)) - 100));
        ds.Append();
        for (int f = 0; f < 7; ++f)
            ds.Fields(f).setValue(row[f]);
        ds.Post();
        rows.push_back(row);
    }
    // Reference order: a null sorts before any value and two nulls are equal. QString::compare
    // orders texts by UTF-16 code unit, and numbers compare by value.
    const auto compare = [](const QVariant &a, const QVariant &b) {
        if (!a.isValid() || !b.isValid())
            return int(a.isValid()) - int(b.isValid());
        if (a.typeId() == QMetaType::QString)
            return a.toString().compare(b.toString());
        return a.toLongLong() < b.toLongLong() ? -1 : (a.toLongLong() > b.toLongLong() ? 1 : 0);
    };
    // The orders mix text and number keys, lengths from one to seven fields, and fields in reverse
    // position order.
    for (const QString index : {"A", "N", "A;N", "N;B;A", "A;B;C;D;E;F", "F;E;D;C;B;A;N"}) {
        SCOPED_TRACE(index.toStdString());
        std::vector<int> fields;
        for (const QString &n : index.split(';'))
            fields.push_back(int(names.indexOf(n)));
        std::vector<int> expected(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            expected[i] = int(i);
        // The stable sort of row positions leaves rows with equal keys in insertion order, the tie
        // rule the table must follow.
        std::stable_sort(expected.begin(), expected.end(), [&](int x, int y) {
            for (int f : fields) {
                const int c = compare(rows[std::size_t(x)][f], rows[std::size_t(y)][f]);
                if (c)
                    return c < 0;
            }
            return false;
        });
        ds.setIndexFieldNames(index);
        ASSERT_EQ(ds.RecordCount(), int(rows.size()));
        int n = 0;
        // Each row is compared on all seven fields, not only the key fields, so a wrong choice
        // among rows with equal keys is also caught.
        for (ds.First(); !ds.Eof(); ds.Next(), ++n) {
            const QVariantList &want = rows[std::size_t(expected[std::size_t(n)])];
            for (int f = 0; f < 7; ++f)
                ASSERT_EQ(compare(ds.Fields(f).Value(), want[f]), 0) << "record " << n << " field " << f;
        }
    }
}

// Switching back to an earlier order takes it as it was kept; it must be the
// order a new sort would give after any mix of inserts, edits of the key
// fields (records moving between lists), deletes, the compaction that many
// deletes start, and more changes than an unused order follows.
TEST(TableKeptOrders, EveryOrderSwitchedBackToEqualsAFreshSort)
{
    // A model of each record, kept next to the table.
    struct Rec {
        int id;
        QString type, link, path, name;
    };
    const QStringList orders = {"RecordType;LinkName;Path", "Name", "ID", "LinkName;Name", "Path", "RecordType"};
    const char *types[] = {" A", "DA", "DM"};
    QRandomGenerator rng(7);
    ClientDataSet ds(organizerDefs());
    ds.CreateDataSet();
    // Kept in ID order: records are appended with rising IDs, removed in place, and edits do not
    // move them.
    std::vector<Rec> live; // by ID
    // Adds a random record to the table and to the model, taking the ID that the table assigned at
    // Post.
    auto append = [&] {
        Rec r{0, types[rng.bounded(3)], QString("L%1").arg(rng.bounded(40)), QString("/p/%1.jpg").arg(rng.bounded(500)),
              QString("n%1").arg(rng.bounded(800))};
        addRecord(ds, {{"RecordType", r.type}, {"LinkName", r.link}, {"Path", r.path}, {"Name", r.name}});
        r.id = ds.FieldByName("ID").AsInteger();
        live.push_back(r);
    };
    // Any name other than the four text fields gives the ID, which is how "ID" in an order is
    // resolved.
    const auto field = [](const Rec &r, const QString &name) -> QVariant {
        if (name == "RecordType") return r.type;
        if (name == "LinkName") return r.link;
        if (name == "Path") return r.path;
        if (name == "Name") return r.name;
        return r.id;
    };
    // The view in the current order against a stable sort of the model (ties by ID, the insertion order).
    auto checkOrder = [&](const QString &index) {
        std::vector<Rec> expected = live;
        const QStringList fields = index.split(';');
        // ID values are Int and compare by number; the other fields are plain ASCII texts compared
        // with QString's operator<. Full ties fall back to ID, which is insertion order.
        std::stable_sort(expected.begin(), expected.end(), [&](const Rec &a, const Rec &b) {
            for (const QString &f : fields) {
                const QVariant x = field(a, f), y = field(b, f);
                if (x != y)
                    return x.typeId() == QMetaType::Int ? x.toInt() < y.toInt() : x.toString() < y.toString();
            }
            return a.id < b.id;
        });
        ASSERT_EQ(ds.RecordCount(), int(expected.size())) << index.toStdString();
        // ViewValue(row, 0) reads the ID of each row in view order without moving the cursor.
        for (int row = 0; row < ds.RecordCount(); ++row)
            ASSERT_EQ(ds.ViewValue(row, 0).toInt(), expected[std::size_t(row)].id) << index.toStdString() << " row " << row;
    };
    // The filter is cleared first, because a filter left set would hide the record from Locate.
    auto locate = [&](const Rec &r) {
        ds.setFilter(QString());
        ASSERT_TRUE(ds.Locate("ID", {r.id}));
    };

    for (int i = 0; i < 6000; ++i) // large enough for the ranked sort
        append();
    // After this loop every order in the list has been built once.
    for (const QString &index : orders) { // every order made once and kept
        ds.setIndexFieldNames(index);
        checkOrder(index);
    }
    // Half the records go: the storage is compacted under the kept orders.
    for (int i = 0; i < 3000; ++i) {
        const std::size_t at = rng.bounded(quint32(live.size()));
        locate(live[at]);
        ds.Delete();
        live.erase(live.begin() + std::ptrdiff_t(at));
    }
    for (const QString &index : orders) {
        ds.setIndexFieldNames(index);
        checkOrder(index);
    }
    for (int step = 0; step < 60; ++step) {
        // Step 30 makes 5000 changes in one go; the other steps make up to 199.
        const int changes = step == 30 ? 5000 : int(rng.bounded(200)); // once more than an unused order follows
        for (int c = 0; c < changes; ++c) {
            const int what = int(rng.bounded(10));
            // About 3 in 10 changes append, 4 in 10 edit and 3 in 10 delete. Below 100 live
            // records the change is always an append, so the table never runs empty.
            if (what < 3 || live.size() < 100) {
                append();
            } else if (what < 7) {
                // A record moves to another list, is renamed or gets another file.
                const std::size_t at = rng.bounded(quint32(live.size()));
                Rec &r = live[at];
                locate(r);
                ds.Edit();
                // RecordType is never edited; a record changes its LinkName, its Name, or its
                // Path, which moves to a /q/ prefix.
                switch (rng.bounded(3)) {
                case 0: r.link = QString("L%1").arg(rng.bounded(40)); ds.FieldByName("LinkName").setValue(r.link); break;
                case 1: r.name = QString("n%1").arg(rng.bounded(800)); ds.FieldByName("Name").setValue(r.name); break;
                default: r.path = QString("/q/%1.jpg").arg(rng.bounded(500)); ds.FieldByName("Path").setValue(r.path); break;
                }
                ds.Post();
            } else {
                const std::size_t at = rng.bounded(quint32(live.size()));
                locate(live[at]);
                ds.Delete();
                live.erase(live.begin() + std::ptrdiff_t(at));
            }
        }
        // A random order is switched back to and checked against the model.
        const QString index = orders[int(rng.bounded(orders.size()))];
        ds.setIndexFieldNames(index);
        checkOrder(index);
        // A filter on the order's leading field finds its records by binary search.
        if (index.startsWith("RecordType;LinkName")) {
            // Uses the first two fields of the current order as the filter.
            ds.setFilter("[RecordType] = 'DA' AND [LinkName] = 'L7'");
            const auto n = std::count_if(live.begin(), live.end(), [](const Rec &r) { return r.type == "DA" && r.link == "L7"; });
            ASSERT_EQ(ds.RecordCount(), int(n));
            ds.setFilter(QString());
        }
    }
}

} // namespace
