// Table files: round trips of every field type, empty tables, unreadable and
// torn files, interrupted saves, backups and restores.
#include "TableTestSupport.h"
#include "engines/table/TableData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <functional>

using namespace orvane::table;
using namespace orvane::table::testing;

namespace {

// Tests that tables written to disk read back the same: every field type at its limits, empty
// tables, ongoing ID numbering, stale saves by two writers, unreadable or oversized files, text
// decoding, interrupted saves, backup and restore, and split parsing checked against a
// whole-document parse. Each TableFiles test works in its own temporary folder. readAll and
// writeAll compare or plant raw file bytes, so a test can prove a file was left untouched to the
// byte. The table under test is ClientDataSet; the low-level parser tests call the detail
// functions directly with forced ParseOptions.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare the same here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed open is recorded as a fatal failure, but it only returns from this helper; the
    // calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each test gets a fresh QTemporaryDir, removed with the fixture, so file names can repeat across
// tests.
class TableFiles : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // Hidden files are listed too and sorted by name, so any leftover temporary or side file shows
    // up in the comparison.
    QStringList folderEntries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QTemporaryDir dir;
};

// One field for each field type the round trip covers; only the String field has a width, and its
// 200 is less than the text written below.
QList<FieldDef> everyType()
{
    return {{"ID", FieldType::AutoInc, 0},    {"Text", FieldType::String, 200}, {"Memo", FieldType::Memo, 0},
            {"Small", FieldType::SmallInt, 0}, {"Int", FieldType::Integer, 0},  {"Large", FieldType::LargeInt, 0},
            {"Flag", FieldType::Boolean, 0}};
}

TEST_F(TableFiles, EveryFieldTypeSurvivesARoundTrip)
{
    // The text mixes non-ASCII letters and an emoji, which counts as two UTF-16 units in size(),
    // and it grows by whole segments until it passes 500.
    QString longText = "/home/user/Bilder/Grüße aus 日本 😀/";
    while (longText.size() < 500)
        longText += "sub folder with a long name/";
    // Cutting to 499 and adding one character gives exactly 500 units, more than twice the field's
    // width of 200.
    longText.truncate(499);
    longText += "x";
    ASSERT_EQ(longText.size(), 500);
    // The memo holds a CR LF pair, a lone LF, a tab, XML special characters, a CDATA end marker, a
    // control character and a trailing space, all of which must survive writing and reading.
    const QString memo = "line one\r\nline two\n\ttabbed <tag> & \"double\" 'single' ]]> \x01 end ";

    {
        ClientDataSet ds(everyType());
        ds.setFileName(path("Every.cds"));
        ds.CreateDataSet();
        // The first record holds the lowest value of each integer type and true; ID is left out,
        // so AutoInc numbers it.
        addRecord(ds, {{"Text", longText}, {"Memo", memo}, {"Small", -32768}, {"Int", INT_MIN},
                       {"Large", QVariant::fromValue<qlonglong>(LLONG_MAX)}, {"Flag", true}});
        // The second record holds the highest values, an empty but non-null Text and no Memo at
        // all.
        addRecord(ds, {{"Text", QString("")}, {"Small", 32767}, {"Int", INT_MAX},
                       {"Large", QVariant::fromValue<qlonglong>(LLONG_MIN)}, {"Flag", false}});
        // The third record sets nothing, so every field but ID must come back null.
        addRecord(ds, {});
        ds.Close();
    }
    ClientDataSet back;
    back.setFileName(path("Every.cds"));
    back.Open();
    // Equal definitions after reading mean names, types and widths are all stored in the file.
    EXPECT_EQ(back.FieldDefs(), everyType());
    ASSERT_EQ(back.RecordCount(), 3);
    back.First();
    EXPECT_EQ(back.FieldByName("Text").AsString(), longText); // longer than the width: kept whole
    EXPECT_EQ(back.FieldByName("Memo").AsString(), memo);
    EXPECT_EQ(back.FieldByName("Small").Value(), QVariant(-32768));
    EXPECT_EQ(back.FieldByName("Int").Value(), QVariant(INT_MIN));
    EXPECT_EQ(back.FieldByName("Large").Value(), QVariant::fromValue<qlonglong>(LLONG_MAX));
    EXPECT_EQ(back.FieldByName("Flag").Value(), QVariant(true));
    back.Next();
    EXPECT_FALSE(back.FieldByName("Text").IsNull()); // empty text stays empty, not null
    EXPECT_EQ(back.FieldByName("Text").AsString(), "");
    EXPECT_TRUE(back.FieldByName("Memo").IsNull());
    EXPECT_EQ(back.FieldByName("Int").Value(), QVariant(INT_MAX));
    EXPECT_EQ(back.FieldByName("Large").Value(), QVariant::fromValue<qlonglong>(LLONG_MIN));
    EXPECT_EQ(back.FieldByName("Flag").Value(), QVariant(false));
    back.Next();
    // Three records numbered from one in order make the third ID 3.
    EXPECT_EQ(back.Fields(0).AsInteger(), 3);
    for (int f = 1; f < back.FieldCount(); ++f)
        EXPECT_TRUE(back.Fields(f).IsNull()) << f;
    // The in-memory packet reads back the same.
    ClientDataSet copy;
    // A packet loaded from XMLData must serialise to exactly the same bytes.
    copy.setXMLData(back.XMLData());
    EXPECT_EQ(copy.XMLData(), back.XMLData());
}

TEST_F(TableFiles, EmptyTableCreatedAndClosedLeavesAValidFileWithoutRows)
{
    ClientDataSet ds(organizerDefs());
    ds.setFileName(path("Options.cds"));
    // OpenOrCreate returns false when it had to create the table and true when it opened an
    // existing file.
    EXPECT_FALSE(ds.OpenOrCreate()); // no file: created
    ds.Close();
    ASSERT_TRUE(QFile::exists(path("Options.cds")));
    ClientDataSet back;
    back.setFileName(path("Options.cds"));
    EXPECT_TRUE(back.OpenOrCreate()); // the file: opened
    EXPECT_EQ(back.RecordCount(), 0);
    EXPECT_EQ(back.FieldDefs(), organizerDefs());
    back.First();
    // On an empty table First leaves the cursor at the end at once.
    EXPECT_TRUE(back.Eof());
}

TEST_F(TableFiles, NumberingGoesOnAfterReopening)
{
    {
        ClientDataSet ds(organizerDefs());
        ds.setFileName(path("Favorites.cds"));
        ds.CreateDataSet();
        // The records get IDs 1, 2 and 3; deleting the last removes ID 3, yet the next ID after
        // reopening is 4, so the counter is stored in the file.
        for (int i = 0; i < 3; ++i)
            addRecord(ds, {{"Name", QString("n%1").arg(i)}});
        ds.Last();
        ds.Delete(); // the highest number is gone, but not reused
        ds.Close();
    }
    ClientDataSet ds;
    ds.setFileName(path("Favorites.cds"));
    ds.Open();
    addRecord(ds, {{"Name", "next"}});
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 4);

    // A packet without the stored counter continues after the highest ID.
    ClientDataSet bare;
    // This packet has no PARAMS element and its rows are out of order: the next ID is 8, one past
    // the highest (7), not past the last row (3).
    bare.setXMLData("<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"ID\" fieldtype=\"i4\" SUBTYPE=\"Autoinc\"/>"
                    "</FIELDS></METADATA><ROWDATA><ROW ID=\"7\"/><ROW ID=\"3\"/></ROWDATA></DATAPACKET>");
    addRecord(bare, {});
    EXPECT_EQ(bare.Fields(0).AsInteger(), 8);
}

TEST_F(TableFiles, CloseDropsAnUnpostedEditAndSaveWritesOnlyPostedRecords)
{
    ClientDataSet ds(organizerDefs());
    ds.setFileName(path("Groups.cds"));
    ds.CreateDataSet();
    addRecord(ds, {{"Name", "Family"}});
    // Append leaves the new record in Insert state; the value is set but never posted.
    ds.Append();
    ds.FieldByName("Name").setValue("pending");
    ds.SaveToFile();
    EXPECT_EQ(ds.State(), DataSetState::Insert); // saving does not post
    ds.Close();
    ClientDataSet back;
    back.setFileName(path("Groups.cds"));
    back.Open();
    EXPECT_EQ(column(back, "Name"), QStringList({"Family"}));
}

TEST_F(TableFiles, TableWithoutFileNameWritesNothing)
{
    {
        ClientDataSet ds(organizerDefs());
        ds.CreateDataSet();
        addRecord(ds, {{"Name", "x"}});
        // Without a file name SaveToFile throws, and the destructor at the end of this block
        // writes nothing either, as the empty folder shows.
        EXPECT_THROW(ds.SaveToFile(), TableError);
    }
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(TableFiles, FileRemovedWhileOpenIsWrittenAgainAtClose)
{
    ClientDataSet ds(organizerDefs());
    ds.setFileName(path("Transfer.cds"));
    ds.CreateDataSet();
    addRecord(ds, {{"Name", "x"}});
    ds.Close();
    // Reopening reads the file, so the table starts out unchanged.
    ds.Open(); // unchanged since it was read ...
    ASSERT_TRUE(QFile::remove(path("Transfer.cds")));
    ds.Close(); // ... but the file is gone, so closing writes it again
    EXPECT_TRUE(QFile::exists(path("Transfer.cds")));
}

// ------------------------------------------------------------------ two writers on one file

QByteArray validPacket();

// Two tables bound to one file, as two copies of the program would hold it:
// B adds a row and saves; then A closes or saves.
class TwoWriters : public TableFiles {
protected:
    // The shared file starts with one row, "Shared". Both a and b read it, then b adds "FromB" and
    // saves, so a now holds an older view. afterB keeps b's exact bytes for later comparison.
    void SetUp() override
    {
        ClientDataSet first(organizerDefs());
        first.setFileName(file);
        first.CreateDataSet();
        addRecord(first, {{"Name", "Shared"}});
        first.Close();
        a.setFileName(file);
        a.Open();
        b.setFileName(file);
        b.Open();
        addRecord(b, {{"Name", "FromB"}});
        b.SaveToFile();
        afterB = readAll(file);
    }
    // A fresh reader sorted by Name returns the names in alphabetical order, whatever order the
    // rows have in the file.
    QStringList namesOnDisk()
    {
        ClientDataSet reader;
        reader.setFileName(file);
        reader.Open();
        reader.setIndexFieldNames("Name");
        return column(reader, "Name");
    }
    // path() uses the base class's dir, which is built before this member because base members are
    // initialised first.
    const QString file = path("Favorites.cds");
    ClientDataSet a, b;
    QByteArray afterB;
};

TEST_F(TwoWriters, TableThatChangedNothingLeavesTheOtherWritersFileAlone)
{
    // Sorting and moving the cursor do not count as changes, so neither the save nor the close may
    // write over b's bytes.
    a.setIndexFieldNames("Name"); // moving about and sorting are no changes
    a.Last();
    a.SaveToFile();
    a.Close();
    EXPECT_EQ(readAll(file), afterB);
    EXPECT_EQ(namesOnDisk(), QStringList({"FromB", "Shared"}));
    EXPECT_FALSE(QFile::exists(file + ".conflict"));
}

TEST_F(TwoWriters, TableWithChangesRefusesToDropTheOtherWritersRowsAndKeepsItsOwnBeside)
{
    addRecord(a, {{"Name", "FromA"}});
    // The loop tries both ways of writing, and each must be refused with the same error while the
    // table stays open with its rows.
    for (int attempt = 0; attempt < 2; ++attempt) { // a save, then the close
        try {
            attempt == 0 ? a.SaveToFile() : a.Close();
            FAIL() << "a stale table was written";
        } catch (const StaleFileError &e) {
            EXPECT_TRUE(e.message().contains(file)) << e.what();
            // The refused rows are written beside the file under the same name plus ".conflict",
            // and the message names both files.
            EXPECT_EQ(e.keptAs(), file + ".conflict");
            EXPECT_TRUE(e.message().contains(e.keptAs())) << e.what();
        }
        EXPECT_TRUE(a.Active());
        EXPECT_EQ(readAll(file), afterB);
    }
    EXPECT_EQ(namesOnDisk(), QStringList({"FromB", "Shared"}));
    ClientDataSet kept;
    kept.LoadFromFile(file + ".conflict");
    // The conflict file holds a's view: its own "FromA" and the "Shared" it read, but not b's row.
    EXPECT_EQ(column(kept, "Name"), QStringList({"Shared", "FromA"}));
    EXPECT_EQ(folderEntries(), QStringList({"Favorites.cds", "Favorites.cds.conflict"})); // one file for both refusals
}

// A table started where there was no file yet (a first start), and another
// writer (orvane-tool, a second program) makes the file meanwhile: the empty
// table must not be written over it; rows of its own are kept beside it.
TEST_F(TableFiles, TableStartedWithoutAFileLeavesTheFileAnotherWriterMadeMeanwhile)
{
    // Each case gives a label for SCOPED_TRACE and says whether the started table gets a row of
    // its own before it closes.
    struct Case {
        const char *what;
        bool addOwnRow;
    };
    for (const Case c : {Case{"nothing of its own", false}, Case{"a row of its own", true}}) {
        SCOPED_TRACE(c.what);
        const QString file = path("Favorites.cds");
        // Both loop passes use the same file names, so leftovers from the previous pass are
        // removed first.
        QFile::remove(file);
        QFile::remove(file + ".conflict");
        ClientDataSet started(organizerDefs());
        started.setFileName(file);
        // CreateDataSet with no file on disk yet; the other writer creates the file after this.
        started.CreateDataSet();
        {
            ClientDataSet other(organizerDefs());
            other.setFileName(file);
            other.CreateDataSet();
            addRecord(other, {{"Name", "FromOther"}});
            other.Close();
        }
        const QByteArray theirs = readAll(file);
        // The table notices that a file now exists where there was none when it started.
        EXPECT_TRUE(started.FileReplacedByAnother());
        if (c.addOwnRow) {
            addRecord(started, {{"Name", "Mine"}});
            EXPECT_THROW(started.Close(), StaleFileError);
            ClientDataSet kept;
            kept.LoadFromFile(file + ".conflict");
            EXPECT_EQ(column(kept, "Name"), QStringList({"Mine"}));
            // Clearing the file name lets Close end the table without touching the other writer's
            // file.
            started.setFileName(QString());
            started.Close();
        } else {
            // With nothing of its own the empty table closes quietly and writes neither the file
            // nor a conflict file.
            EXPECT_NO_THROW(started.Close());
            EXPECT_FALSE(QFile::exists(file + ".conflict"));
        }
        EXPECT_EQ(readAll(file), theirs);
    }
}

TEST_F(TwoWriters, TableReadAgainAfterTheOtherWriterSavesNormally)
{
    // Reopening after b's save reads b's rows, so a's later changes are based on the current file
    // and can be written.
    a.Close(); // changed nothing: not written
    a.Open();
    addRecord(a, {{"Name", "FromA"}});
    a.Close();
    EXPECT_EQ(namesOnDisk(), QStringList({"FromA", "FromB", "Shared"}));
}

TEST_F(TableFiles, ClosingAnUnchangedTableNeverRewritesItsFile)
{
    // A packet laid out by hand, one row a line: any rewrite would change its bytes.
    const QByteArray packet = validPacket().replace("<ROW ", "\n<ROW ");
    writeAll(path("Groups.cds"), packet);
    ClientDataSet ds;
    ds.setFileName(path("Groups.cds"));
    ds.Open();
    ds.Last();
    // An edit that is cancelled leaves the table unchanged, so the close must not write.
    ds.Edit();
    ds.Cancel();
    ds.Close();
    EXPECT_EQ(readAll(path("Groups.cds")), packet);
}

// ------------------------------------------------------------------ unreadable files

struct BadFile {
    const char *name;
    QByteArray bytes;
    // The text the error message must contain for this case.
    const char *reason; // part of the message
};

class UnreadableFile : public TableFiles, public ::testing::WithParamInterface<BadFile> {};

// For each bad file the open must fail with a FileFormatError naming the file and the reason. The
// table stays closed, closing it writes nothing, and LoadFromFile fails the same way.
TEST_P(UnreadableFile, OpenThrowsAClearErrorAndLeavesTheFileAlone)
{
    const QString file = path("Favorites.cds");
    writeAll(file, GetParam().bytes);
    ClientDataSet ds(organizerDefs());
    ds.setFileName(file);
    try {
        ds.Open();
        FAIL() << "opened an unreadable file";
    } catch (const FileFormatError &e) {
        EXPECT_EQ(e.fileName(), file);
        EXPECT_TRUE(e.message().contains(file)) << e.what();
        EXPECT_TRUE(e.message().contains(GetParam().reason)) << e.what();
    }
    EXPECT_FALSE(ds.Active());
    // Close on a table that never opened must not write or remove the file.
    ds.Close();
    EXPECT_EQ(readAll(file), GetParam().bytes); // never deleted or changed
    EXPECT_THROW(ds.LoadFromFile(file), FileFormatError);
}

// A 50-row packet built in memory without a file name; each call builds it afresh from the same
// definitions.
QByteArray validPacket()
{
    ClientDataSet ds(organizerDefs());
    ds.CreateDataSet();
    for (int i = 0; i < 50; ++i)
        addRecord(ds, {{"RecordType", "DA"}, {"Name", QString("p%1.jpg").arg(i)}, {"Comments", "x"}});
    return ds.XMLData();
}

// Building blocks for hand-made packets: fieldsEnd also opens ROWDATA, so rows go between it and
// packetEnd.
const QByteArray fieldsStart = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
const QByteArray fieldsEnd = "</FIELDS></METADATA><ROWDATA>";
const QByteArray packetEnd = "</ROWDATA></DATAPACKET>";

// Each case is named by its BadFile name. The torn cases cut a valid packet at half its length or
// drop its last 10 bytes. The duplicate names "X" and "x" differ only in case. 40000 is above the
// SmallInt maximum of 32767. "row 1" counts rows from one.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableFile,
    ::testing::Values(
        BadFile{"Empty", "", "empty"},
        BadFile{"Garbage", "\x89PNG\r\n\x1a\n not a table at all", "at byte"},
        BadFile{"TornInTheMiddle", validPacket().left(validPacket().size() / 2), "at byte"},
        BadFile{"TornBeforeTheEnd", validPacket().chopped(10), "at byte"},
        BadFile{"OtherXml", "<html><body/></html>", "DATAPACKET"},
        BadFile{"NoFields", "<DATAPACKET><ROWDATA/></DATAPACKET>", "field definitions"},
        BadFile{"ZeroFields", fieldsStart + fieldsEnd + packetEnd, "no fields"},
        BadFile{"UnknownType", fieldsStart + "<FIELD attrname=\"X\" fieldtype=\"nested\"/>" + fieldsEnd + packetEnd, "unsupported"},
        BadFile{"DuplicateField",
                fieldsStart + "<FIELD attrname=\"X\" fieldtype=\"i4\"/><FIELD attrname=\"x\" fieldtype=\"i4\"/>" + fieldsEnd + packetEnd,
                "Duplicate"},
        BadFile{"BadName", fieldsStart + "<FIELD attrname=\"a b\" fieldtype=\"i4\"/>" + fieldsEnd + packetEnd, "Invalid field name"},
        BadFile{"BadWidth", fieldsStart + "<FIELD attrname=\"S\" fieldtype=\"string\" WIDTH=\"-3\"/>" + fieldsEnd + packetEnd, "width"},
        BadFile{"BadInteger", fieldsStart + "<FIELD attrname=\"N\" fieldtype=\"i4\"/>" + fieldsEnd + "<ROW N=\"12x\"/>" + packetEnd, "row 1"},
        BadFile{"SmallIntOutOfRange", fieldsStart + "<FIELD attrname=\"N\" fieldtype=\"i2\"/>" + fieldsEnd + "<ROW N=\"40000\"/>" + packetEnd, "40000"},
        BadFile{"BadBoolean", fieldsStart + "<FIELD attrname=\"B\" fieldtype=\"boolean\"/>" + fieldsEnd + "<ROW B=\"yes\"/>" + packetEnd, "'yes'"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TableFiles, UnreadableFileIsSetAsideWhenANewTableTakesItsPlace)
{
    const QString file = path("EMailCfg.cds");
    // A few bytes that cannot be parsed as a packet.
    writeAll(file, "torn <DATAPACKET");
    ClientDataSet ds(organizerDefs());
    ds.setFileName(file);
    EXPECT_THROW(ds.Open(), FileFormatError);
    // CreateDataSet starts empty with the definitions given at construction, after the failed
    // open.
    ds.CreateDataSet(); // the caller starts empty ...
    addRecord(ds, {{"Name", "new"}});
    // At close the damaged file is renamed to ".bad" before the new table is written under the
    // original name.
    ds.Close(); // ... and the damaged file is kept beside the new one
    EXPECT_EQ(readAll(file + ".bad"), QByteArray("torn <DATAPACKET"));
    ClientDataSet back;
    back.setFileName(file);
    back.Open();
    EXPECT_EQ(column(back, "Name"), QStringList({"new"}));

    writeAll(file, "again");
    // ".bad" is already taken, so the next damaged file is set aside as ".bad2" and the original
    // name is freed.
    EXPECT_EQ(ClientDataSet::SetAsideUnreadableFile(file), file + ".bad2");
    EXPECT_FALSE(QFile::exists(file));
    // With no file left to set aside the call returns an empty string.
    EXPECT_EQ(ClientDataSet::SetAsideUnreadableFile(file), QString());
}

// A file over the size limit is refused before it is read, with the reason in
// the error; like any unreadable table it is then kept aside, never deleted.
TEST_F(TableFiles, OversizedFileIsRefusedAtOnceAndKeptAside)
{
    const QString file = path("Organizer.cds");
    {
        ClientDataSet small(organizerDefs());
        small.setFileName(file);
        small.CreateDataSet();
        addRecord(small, {{"Name", "kept"}});
        small.Close();
    }
    // One byte over the limit: the refusal's message must quote this exact size.
    const qint64 oversized = qint64(detail::MaxFileBytes) + 1;
    {
        QFile f(file);
        // resize grows the valid file with zero bytes, so only its size makes it unreadable.
        ASSERT_TRUE(f.resize(oversized)); // sparse: a valid start, then zero bytes
    }
    ClientDataSet ds;
    ds.setFileName(file);
    try {
        ds.Open();
        FAIL() << "an oversized file was opened";
    } catch (const FileFormatError &e) {
        EXPECT_EQ(e.fileName(), file);
        EXPECT_TRUE(e.reason().contains("too large")) << e.message().toStdString();
        EXPECT_TRUE(e.reason().contains(QString::number(oversized))) << e.message().toStdString();
    }
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(QFileInfo(file).size(), oversized);
    // The same limit applies to a packet given in memory.
    EXPECT_THROW(ds.setXMLData(QByteArray(qsizetype(oversized), ' ')), FileFormatError);

    // This table was created without definitions, so they are set before CreateDataSet; the close
    // then sets the oversized file aside as ".bad".
    ds.setFieldDefs(organizerDefs());
    ds.CreateDataSet();
    addRecord(ds, {{"Name", "new"}});
    ds.Close();
    EXPECT_EQ(QFileInfo(file + ".bad").size(), oversized);
    ClientDataSet back;
    back.setFileName(file);
    back.Open();
    EXPECT_EQ(column(back, "Name"), QStringList({"new"}));
}

// Texts read from a file keep their characters after the table has let them
// go, read as UTF-8 (a text's leading U+FEFF is kept, so it survives a round
// trip; broken sequences read as U+FFFD), and texts longer than the store's
// internal blocks come back whole.
TEST_F(TableFiles, TextsReadFromAFileAreCompleteAndOutliveTheTable)
{
    // 3 << 20 is 3,145,728 'x' characters, one value longer than a block of the store.
    const QByteArray longText(qsizetype(3) << 20, 'x');
    const std::pair<const char *, QByteArray> cases[] = {
        {"plain", "Holiday"},
        {"empty", ""},
        {"byte order mark first", "\xEF\xBB\xBF" "after"},
        {"beyond 16 bits", "smile \xF0\x9F\x98\x80 end"},
        {"broken sequence", "a\xC3(b\xE2\x82"},
        {"escapes", "K&amp;B &lt;&#10;&gt;"},
        {"longer than a block", longText},
    };
    QByteArray rows;
    for (const auto &[name, utf8] : cases)
        rows += "<ROW N=\"" + utf8 + "\"/>\n";
    const QString file = path("Texts.cds");
    // A bin.hex field with the Text subtype holds these values as text.
    writeAll(file, fieldsStart + "<FIELD attrname=\"N\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>" + fieldsEnd + rows + packetEnd);

    QStringList read;
    {
        ClientDataSet ds;
        ds.setFileName(file);
        ds.Open();
        read = column(ds, "N");
        ds.Close();
        // The file name is cleared first so that loading another packet neither writes nor
        // replaces Texts.cds; the new rows take the place of the ones read.
        ds.setFileName(QString());
        ds.setXMLData(validPacket()); // the first file's rows are gone
    }
    ASSERT_EQ(read.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < read.size(); ++i) {
        const auto &[name, utf8] = cases[i];
        SCOPED_TRACE(name);
        QString expected = QString::fromUtf8(utf8);
        // The escaped case must come back decoded: &amp;, &lt;, &#10; and &gt; become '&', '<', a
        // line feed and '>'.
        if (QByteArray(name) == "escapes")
            expected = QStringLiteral("K&B <\n>");
        // The expected value is spelled out with U+FEFF first, since the reader must keep the mark
        // as a character.
        if (QByteArray(name) == "byte order mark first")
            expected = QChar(0xFEFF) + QStringLiteral("after");
        EXPECT_EQ(read[i], expected);
        // Even the empty case must come back as an empty string, not a null one.
        EXPECT_FALSE(read[i].isNull());
    }
}

// Texts changed over and over (a memo edited many times) leave their old
// characters behind until the table copies the texts still in use; every
// record keeps its own values through that, in the table, its view and its file.
TEST_F(TableFiles, ManyEditsOfTextsKeepEveryValue)
{
    const QString file = path("Edited.cds");
    {
        ClientDataSet ds(organizerDefs());
        ds.setFileName(file);
        ds.CreateDataSet();
        for (int i = 0; i < 50; ++i)
            addRecord(ds, {{"Name", QStringLiteral("n%1").arg(i)}, {"Comments", QStringLiteral("first %1").arg(i)}});
        ds.Close();
    }
    ClientDataSet ds;
    ds.setFileName(file);
    ds.Open();
    ds.setIndexFieldNames("Name");
    // Each memo repeats its label 2000 times; "round 0 record 0 " is 17 characters, so that memo
    // is 34,000 characters long.
    const auto memo = [](int round, int record) { return QStringLiteral("round %1 record %2 ").arg(round).arg(record).repeated(2000); };
    int round = 0;
    // round is declared outside the loop, so afterwards it is 20 and round - 1 names the last
    // round written.
    for (; round < 20; ++round) { // about 6 M characters in all: rebuilt twice or more
        // Records 0, 7, 14 and so on up to 49 are edited, eight in each round, 160 edits in all.
        for (int i = 0; i < 50; i += 7) {
            ASSERT_TRUE(ds.Locate("Name", {QStringLiteral("n%1").arg(i)}));
            ds.Edit();
            ds.FieldByName("Comments").setAsString(memo(round, i));
            ds.Post();
        }
    }
    const auto check = [&](ClientDataSet &t) {
        ASSERT_EQ(t.RecordCount(), 50);
        for (int i = 0; i < 50; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(t.Locate("Name", {QStringLiteral("n%1").arg(i)}));
            // Records whose number is divisible by 7 must hold the last round's memo; all others
            // keep their first text.
            const QString expected = i % 7 == 0 ? memo(round - 1, i) : QStringLiteral("first %1").arg(i);
            EXPECT_EQ(t.FieldByName("Comments").AsString(), expected);
        }
    };
    check(ds);
    // The filtered view must show the same latest memo for an edited record as the whole table
    // does.
    ds.setFilter("[Name] = 'n14'");
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("Comments").AsString(), memo(round - 1, 14));
    ds.setFilter(QString());
    ds.Close();
    ClientDataSet back;
    back.setFileName(file);
    back.Open();
    // The file written at close must hold every latest value as well.
    check(back);
}

// ------------------------------------------------------------------ interrupted saves

TEST_F(TableFiles, SaveInterruptedBeforeTheRenameLeavesTheOldFileIntact)
{
    const QString file = path("Favorites.cds");
    ClientDataSet ds(organizerDefs());
    ds.setFileName(file);
    ds.CreateDataSet();
    addRecord(ds, {{"Name", "old 1"}});
    addRecord(ds, {{"Name", "old 2"}});
    ds.SaveToFile();
    const QByteArray before = readAll(file);

    addRecord(ds, {{"Name", "new"}});
    QString tempSeen;
    // The hook receives the temporary file after it is fully written and before it replaces the
    // real file; throwing here stops the save at that point.
    ds.BeforeReplaceFile = [&](const QString &temp) {
        tempSeen = temp;
        // The temporary file lies in the same folder as the target, so it can be renamed into
        // place.
        EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(file).absolutePath()); // same folder
        EXPECT_GT(QFileInfo(temp).size(), before.size()); // complete before the rename
        throw std::runtime_error("power cut");
    };
    EXPECT_THROW(ds.SaveToFile(), std::runtime_error);
    // The hook is still set, so the write at close fails the same way and the exception reaches
    // the caller.
    EXPECT_THROW(ds.Close(), std::runtime_error);
    EXPECT_TRUE(ds.Active()); // a failed write keeps the table open with its rows
    EXPECT_EQ(readAll(file), before);
    EXPECT_FALSE(QFile::exists(tempSeen)); // the temporary file is cleaned up
    EXPECT_EQ(folderEntries(), QStringList({"Favorites.cds"}));

    // Without the hook the close writes normally, rows in the order they were added.
    ds.BeforeReplaceFile = nullptr;
    ds.Close();
    ClientDataSet back;
    back.setFileName(file);
    back.Open();
    EXPECT_EQ(column(back, "Name"), QStringList({"old 1", "old 2", "new"}));
}

TEST_F(TableFiles, StrayTemporaryFileOfACrashedSaveIsHarmless)
{
    const QString file = path("Options.cds");
    {
        ClientDataSet ds(organizerDefs());
        ds.setFileName(file);
        ds.CreateDataSet();
        addRecord(ds, {{"Name", "kept"}});
    } // the destructor closes and writes
    // A half-written temporary file beside the table, named like a save's temporary file; opening
    // and saving must ignore it.
    writeAll(file + ".Ab12Cd.tmp", validPacket().left(100)); // what a crash mid-write leaves
    ClientDataSet ds;
    ds.setFileName(file);
    ds.Open();
    EXPECT_EQ(column(ds, "Name"), QStringList({"kept"}));
    ds.Edit();
    ds.FieldByName("Name").setValue("changed");
    ds.Post();
    ds.Close();
    ds.Open();
    EXPECT_EQ(column(ds, "Name"), QStringList({"changed"}));
}

TEST_F(TableFiles, WriteIntoAMissingFolderFailsWithTheFileName)
{
    ClientDataSet ds(organizerDefs());
    // The folder does not exist, so the write fails, and the error must name the full path.
    const QString file = path("no such folder/Favorites.cds");
    ds.setFileName(file);
    ds.CreateDataSet();
    try {
        ds.SaveToFile();
        FAIL();
    } catch (const TableError &e) {
        EXPECT_TRUE(e.message().contains(file)) << e.what();
    }
    EXPECT_TRUE(ds.Active());
}

// ------------------------------------------------------------------ backup and restore

TEST_F(TableFiles, BackupAndRestoreThroughSaveToFileAndLoadFromFile)
{
    ClientDataSet options(organizerDefs());
    options.setFileName(path("Options.cds"));
    options.CreateDataSet();
    addRecord(options, {{"Name", "current"}});
    // Saving under another name writes a copy; the table keeps its own file name for later saves.
    options.SaveToFile(path("Options.CDS.backup")); // a copy; the table stays bound to its file
    EXPECT_EQ(options.FileName(), path("Options.cds"));

    // A table with a different set of fields, saved only to Restore.cds.
    ClientDataSet other({{"ID", FieldType::AutoInc}, {"Style", FieldType::String, 25}});
    other.CreateDataSet();
    addRecord(other, {{"Style", "Air.Style"}});
    other.SaveToFile(path("Restore.cds"));

    // Loading a missing file throws and leaves the current rows and definitions in place.
    EXPECT_THROW(options.LoadFromFile(path("missing.cds")), TableError);
    EXPECT_EQ(column(options, "Name"), QStringList({"current"})); // a failed load changes nothing

    // Loading replaces the definitions and the rows but keeps the file name, so the restored table
    // is written to Options.cds at close.
    options.LoadFromFile(path("Restore.cds"));
    EXPECT_EQ(options.FieldCount(), 2);
    EXPECT_EQ(options.FieldByName("Style").AsString(), "Air.Style");
    options.Close(); // written to its own file name
    ClientDataSet back;
    back.setFileName(path("Options.cds"));
    back.Open();
    EXPECT_EQ(column(back, "Style"), QStringList({"Air.Style"}));
    ClientDataSet backup;
    backup.LoadFromFile(path("Options.CDS.backup"));
    EXPECT_EQ(column(backup, "Name"), QStringList({"current"}));
}

TEST(TablePacket, ReadsPacketsWrittenByHandOrByOtherWriters)
{
    ClientDataSet ds;
    // A packet as another writer might lay it out: a leading byte order mark, an XML declaration
    // and line breaks. It also has a wide string field with width 100, a WideText field, a stored
    // counter of 10, unknown attributes, attributes in any order and an uppercase TRUE.
    ds.setXMLData("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<DATAPACKET Version=\"2.0\">\n<METADATA><FIELDS>\n"
                  "<FIELD attrname=\"ID\" fieldtype=\"i4\" readonly=\"true\" SUBTYPE=\"Autoinc\"/>\n"
                  "<FIELD attrname=\"Name\" fieldtype=\"string.uni\" WIDTH=\"100\"/>\n"
                  "<FIELD attrname=\"Note\" fieldtype=\"bin.hex\" SUBTYPE=\"WideText\"/>\n"
                  "<FIELD attrname=\"On\" fieldtype=\"boolean\"/>\n"
                  "</FIELDS><PARAMS AUTOINCVALUE=\"10\" DEFAULT_ORDER=\"1\"/></METADATA>\n<ROWDATA>\n"
                  "<ROW RowState=\"4\" On=\"false\" Name=\"K&amp;B &#x65E5;\" ID=\"2\" Extra=\"ignored\"/>\n"
                  "<ROW ID=\"5\" Note=\"a&#13;&#10;b\" On=\"TRUE\"/>\n"
                  "</ROWDATA></DATAPACKET>");
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.Fields(1).Size(), 100);
    // A bin.hex field with the WideText subtype is read as a Memo.
    EXPECT_EQ(ds.Fields(2).DataType(), FieldType::Memo);
    ds.First();
    // &amp; and the hexadecimal character reference are decoded when the row is read.
    EXPECT_EQ(ds.FieldByName("Name").AsString(), QString::fromUtf8("K&B 日"));
    EXPECT_EQ(ds.FieldByName("On").Value(), QVariant(false));
    EXPECT_TRUE(ds.FieldByName("Note").IsNull());
    ds.Next();
    EXPECT_EQ(ds.FieldByName("Note").AsString(), "a\r\nb");
    EXPECT_TRUE(ds.FieldByName("Name").IsNull());
    addRecord(ds, {});
    // The stored counter (10) wins over the highest ID read (5).
    EXPECT_EQ(ds.Fields(0).AsInteger(), 10);
}

// Large packets are read without a document: the rows by a strict row
// reader, in shares on several threads, from memory or from the file in
// small blocks. Forced on small packets, that must read exactly what one
// whole-document parse reads, or fail where it fails (anything the row
// reader does not take is left to the whole-document parse). Regression
// inputs found by the fuzzer live in data/.
enum class Reader {
    // The case must fall back to the whole-document parse.
    Whole, // left to the whole-document parse
    Rows,  // taken by the row reader
    // Whether the row reader takes this case depends on where the shares are cut, so it is not
    // checked.
    Either // taken by the row reader unless a share begins inside a value
};

struct SplitCase {
    const char *name;
    std::function<QByteArray()> bytes;
    // Cases that do not name a reader expect the whole-document parse.
    Reader reader = Reader::Whole;
};

class SplitReading : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitReading, AgreesWithAWholeDocumentParse)
{
    const QByteArray bytes = GetParam().bytes();
    ASSERT_FALSE(bytes.isEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath("packet.cds");
    writeAll(file, bytes);
    // Returns false when the file cannot be opened or the parser throws TableError.
    // parseDataPacket takes a non-const pointer, so each call gets a fresh copy of the bytes.
    const auto parse = [&](const detail::ParseOptions &options, bool fromFile, detail::Content &out) {
        QByteArray copy = bytes;
        try {
            if (fromFile) {
                QFile f(file);
                if (!f.open(QIODevice::ReadOnly))
                    return false;
                out = detail::readDataPacket(f, std::size_t(f.size()), "packet", options);
            } else {
                out = detail::parseDataPacket(copy.data(), std::size_t(copy.size()), "packet", options);
            }
            return true;
        } catch (const TableError &) {
            return false;
        }
    };
    // The reference parse: a split threshold of SIZE_MAX and a single part keep the packet in one
    // piece.
    detail::ParseOptions whole;
    whole.minSplitBytes = SIZE_MAX;
    whole.maxParts = 1;
    detail::Content a;
    const bool aOk = parse(whole, false, a);
    struct Reading {
        int parts;
        std::size_t partBytes, blockBytes;
        bool fromFile;
    };
    // Readings go from one share to seven, with shares as small as one byte, several block sizes,
    // and both in-memory and file input.
    for (const Reading &r : {Reading{1, 1, 0, false}, Reading{2, 1, 0, false}, Reading{3, 60, 0, false},
                             Reading{7, 200, 0, false}, Reading{1, 1, 1, false}, Reading{3, 1, 7, false},
                             Reading{2, 100, 64, true}, Reading{5, 1, 3, true}, Reading{2, 1, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << r.parts << " threads, " << r.partBytes << " bytes a share, blocks of "
                                        << r.blockBytes << (r.fromFile ? ", from the file" : ", from memory"));
        detail::ParseOptions split;
        // A threshold of zero forces splitting even on these small packets.
        split.minSplitBytes = 0;
        split.maxParts = r.parts;
        split.minPartBytes = r.partBytes;
        split.blockBytes = r.blockBytes;
        detail::Content b;
        // Both parses must succeed or both fail. Out is only assigned on success, so after two
        // failures a and b are both default and the comparisons below still hold.
        ASSERT_EQ(parse(split, r.fromFile, b), aOk);
        EXPECT_EQ(a.defs, b.defs);
        EXPECT_EQ(a.rowCount, b.rowCount);
        EXPECT_TRUE(a.cells == b.cells);
        EXPECT_EQ(a.nextAutoInc, b.nextAutoInc);
        // readInChunks shows whether the row reader took the packet; it must match the case's
        // expectation unless that is Either.
        if (GetParam().reader != Reader::Either) {
            EXPECT_EQ(b.readInChunks, GetParam().reader == Reader::Rows);
        }
    }
}

QByteArray dataFile(const char *name)
{
    // ORVANE_SOURCE_DIR points the data files at the source tree. A missing file reads as empty
    // and fails the non-empty check at the start of the test.
    return readAll(QStringLiteral(ORVANE_SOURCE_DIR "/tests/engines/table/data/") + name);
}

// Wraps rows in a two-field packet: ID as an AutoInc and N as a string of width 9.
QByteArray withRows(const QByteArray &rows)
{
    return fieldsStart + "<FIELD attrname=\"ID\" fieldtype=\"i4\" SUBTYPE=\"Autoinc\"/><FIELD attrname=\"N\" fieldtype=\"string\" WIDTH=\"9\"/>" +
           fieldsEnd + rows + packetEnd;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitReading,
    ::testing::Values(
        SplitCase{"ValidPacket", [] { return validPacket(); }, Reader::Rows},
        SplitCase{"NulByteBetweenRows", [] { return dataFile("nul-byte-between-rows.cds"); }},
        SplitCase{"LoneAngleBracketBeforeEnd", [] { return dataFile("lone-angle-bracket-before-end.cds"); }},
        SplitCase{"EndTagBeforeRowDataEnd", [] { return dataFile("end-tag-before-rowdata-end.cds"); }},
        SplitCase{"HalfEndTagAtChunkEnd", [] { return withRows("<ROW ID=\"1\"/></<ROW ID=\"2\"/>"); }},
        SplitCase{"CommentOverRows", [] { return withRows("<ROW ID=\"1\"/><!-- <ROW ID=\"2\"/> --><ROW ID=\"3\"/>"); }},
        SplitCase{"NestedRows", [] { return withRows("<ROW ID=\"1\"><ROW ID=\"2\"/></ROW><ROW ID=\"3\"/><ROW ID=\"4\"/>"); }},
        SplitCase{"BadValueInLastRow", [] { return withRows("<ROW ID=\"1\"/><ROW ID=\"2\"/><ROW ID=\"x\"/>"); }},
        SplitCase{"TextBetweenRows", [] { return withRows("<ROW ID=\"1\" N=\"a\"/>text<ROW ID=\"2\"/>&amp;<ROW N=\"&lt;ROW\"/>"); }, Reader::Rows},
        SplitCase{"SecondRowData", [] { return withRows("<ROW ID=\"1\"/></ROWDATA><ROWDATA><ROW ID=\"2\"/>"); }},
        SplitCase{"UnclosedRow", [] { return withRows("<ROW ID=\"1\"><ROW ID=\"2\"/><ROW ID=\"3\"/>"); }},
        SplitCase{"EscapesAndReferences",
                  [] {
                      // Predefined entities, decimal and hexadecimal references, single-quoted
                      // values, spaces around '=', a tab after the tag name and CR LF between rows
                      // must all decode the same in shares as in one piece.
                      return withRows("<ROW ID=\"1\" N=\"&amp;&lt;&gt;&quot;&apos;\"/>\n<ROW N=\"a&#10;b&#x9;c&#xE9;&#233;&#x1F600;&#xD800;\"/>"
                                      "<ROW N='it&apos;s \"quoted\"' ID = \"2\" />\r\n<ROW\tN=\"&#1114111;\"\n/>");
                  },
                  Reader::Rows},
        SplitCase{"EmptyElementsAndOtherAttributes",
                  [] { return withRows("<ROW ID=\"1\" RowState=\"4\"></ROW><ROW N=\"x\" N=\"y\"> \n</ROW ><ROW/>"); }, Reader::Rows},
        SplitCase{"ValuesLongerThanABlock",
                  [] {
                      // Forty rows with N values of 37 to 1480 characters, each ending in an
                      // entity and a two-byte UTF-8 character, so values cross block boundaries at
                      // many points.
                      QByteArray rows;
                      for (int i = 1; i <= 40; ++i)
                          rows += "<ROW ID=\"" + QByteArray::number(i) + "\" N=\"" + QByteArray(i * 37, char('a' + i % 26)) +
                                  "&amp;\xC3\xA9\"/>\n";
                      return withRows(rows);
                  },
                  Reader::Rows},
        SplitCase{"BadValueInARowReadFromTheSecondShare",
                  [] { return withRows("<ROW ID=\"1\"/><ROW ID=\"2\"/><ROW ID=\"3\" N=\"&#0;\"/><ROW ID=\"99999999999\"/>"); }},
        SplitCase{"UnknownEntity", [] { return withRows("<ROW ID=\"1\" N=\"&nbsp;&#X41;\"/>"); }},
        SplitCase{"ReferenceToNul", [] { return withRows("<ROW ID=\"1\" N=\"a&#0;b\"/><ROW ID=\"2\"/>"); }},
        SplitCase{"ReferencePastUnicode", [] { return withRows("<ROW ID=\"1\" N=\"&#x110000;\"/>"); }},
        SplitCase{"AttributeRightAfterAValue", [] { return withRows("<ROW ID=\"1\"N=\"a\"/>"); }},
        SplitCase{"RowTagInsideAValue", [] { return withRows("<ROW ID=\"1\" N=\"<ROW ID=&quot;7&quot;/>  <ROW \"/><ROW ID=\"2\"/>"); }, Reader::Either},
        SplitCase{"RowsEndInsideAValue", [] { return withRows("<ROW ID=\"1\" N=\"</ROWDATA></DATAPACKET>"); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
