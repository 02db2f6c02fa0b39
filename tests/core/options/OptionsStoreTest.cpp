// The options store "Options.cds": its field layout, the first and second
// start, what each operation reads and writes, null and stale values, the To
// addresses, and unreadable files, which are kept aside instead of lost.
#include "app/AppFixture.h"

#include "core/OptionsStore.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/table/ClientDataSet.h"
#include "widgets/ImageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <map>

using namespace orvane;
using namespace orvane::testing;
using orvane::table::ClientDataSet;
using orvane::table::FieldDef;
using orvane::table::FieldType;
namespace F = orvane::OptionsField;

namespace {

// Holds one options file as read back: the field definitions plus every record's values in field
// order, so a field is addressed by its number. value() reads the first record only, and yields an
// invalid QVariant when there is no record or the number is out of range, because QList::value
// returns a default-constructed value in that case.
struct StoredTable {
    QList<FieldDef> defs;
    QList<QVariantList> rows;
    QVariant value(int field) const { return rows.value(0).value(field); }
};

// Helpers to write, read and inspect Options.cds in the fixture's root folder. Each run of the
// program is simulated by createWindows, and its end by closeWindows.
class OptionsStoreTest : public AppFixture {
protected:
    QString optionsFile() const { return rootFile("Options.cds"); }

    // Simulates the end of one run and the start of the next in the same root folder.
    void restart()
    {
        // The old windows are closed before new ones are created, so the new run reads the file as
        // the old run left it.
        closeWindows();
        createWindows();
    }

    // Reads the file through a ClientDataSet of its own, not the program's table. Records are
    // sorted by ID, so rows come in ID order, and each row copies every field by its index.
    StoredTable stored() const
    {
        StoredTable s;
        ClientDataSet t;
        t.setFileName(optionsFile());
        t.Open();
        s.defs = t.FieldDefs();
        t.setIndexFieldNames("ID");
        for (t.First(); !t.Eof(); t.Next()) {
            QVariantList row;
            for (int f = 0; f < t.FieldCount(); ++f)
                row << t.Value(f);
            s.rows << row;
        }
        // The file name is cleared before Close so the close has no file to write to, and the read
        // leaves Options.cds as it was.
        t.setFileName(QString()); // read only
        t.Close();
        return s;
    }

    // Writes an options file with one record: a complete record of plain
    // values, changed by `values` (an invalid QVariant makes a field null).
    void writeOptions(const std::map<int, QVariant> &values)
    {
        // Built from OptionsFieldDefs, so the layout is the one the program expects.
        ClientDataSet t(OptionsFieldDefs());
        t.setFileName(optionsFile());
        t.CreateDataSet();
        t.Append();
        // Field 0, the AutoInc ID, is left to the table. Every other field gets a plain value
        // chosen by its type (false, 1 or an empty string), so no field is null unless `values`
        // asks for it.
        for (int f = 1; f < F::Count; ++f) {
            switch (t.Fields(f).DataType()) {
            case FieldType::Boolean: t.setValue(f, false); break;
            case FieldType::Integer: t.setValue(f, 1); break;
            default: t.setValue(f, QString()); break;
            }
        }
        // These are the start values a fresh run uses: the style, the bounds 50, 50, 628, 969 and
        // the picture height 230, as the default and null cases below expect.
        t.setValue(F::Style, "Air.Style");
        t.setValue(F::Left, 50);
        t.setValue(F::Top, 50);
        t.setValue(F::Height, 628);
        t.setValue(F::Width, 969);
        t.setValue(F::ImageHeight, 230);
        // The overrides are applied last, so they win over the plain values. An invalid QVariant
        // nulls its field.
        for (const auto &[f, v] : values)
            t.setValue(f, v);
        // Post commits the single record, and Close writes it to the file set above.
        t.Post();
        t.Close();
    }

    // A failed ASSERT inside this void helper ends only the helper, not the calling test.
    void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A missing or unopenable file reads as an empty array, so comparing it with nonempty bytes
    // fails instead of crashing.
    QByteArray readBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The order is left, top, height, width, as in the stored fields, not QRect's x, y, width,
    // height. For example, setGeometry(120, 90, 800, 600) appears here as {120, 90, 600, 800}.
    QList<int> bounds() const { return {Orvane1->WINLEFT, Orvane1->WINTOP, Orvane1->WINHEIGHT, Orvane1->WINWIDTH}; }
    QList<int> storedBounds() const
    {
        const StoredTable s = stored();
        return {s.value(F::Left).toInt(), s.value(F::Top).toInt(), s.value(F::Height).toInt(),
                s.value(F::Width).toInt()};
    }

    // The window's part of OpenOptions, as the Options button runs it.
    void openForOptionsWindow()
    {
        // SKIP_FLG is cleared first, because the tests that use this helper rely on it to take the
        // window's part of the reading: filling the options window's controls without moving the
        // main window.
        Orvane1->SKIP_FLG = false;
        Orvane1->OpenOptions();
    }
};

} // namespace

// The expected list is 7 leading fields, then the 10 To fields, then 16 more, which makes 33 in
// all. Name, type and size are each checked in order.
TEST_F(OptionsStoreTest, TheFileHoldsTheThirtyThreeFieldsInTheirOrder)
{
    createWindows();
    // createWindows is the first start, which only creates the file. restart is the second start,
    // which writes the record.
    restart(); // the second start writes the default record
    const StoredTable s = stored();
    QList<FieldDef> expected = {{"ID", FieldType::AutoInc, 0},         {"Style", FieldType::String, 25},
                                {"SlideShow", FieldType::String, 150}, {"PhotoAlbum", FieldType::String, 150},
                                {"UseHGrid", FieldType::Boolean, 0},   {"UseVGrid", FieldType::Boolean, 0},
                                {"FromEMail", FieldType::String, 50}};
    for (const char *to : {"ToEMail1", "ToEMail2", "ToEMail3", "ToEMail4", "ToEMail5", "ToEMail6", "ToEMail7",
                           "ToEMail8", "ToEMail9", "ToEMail10"})
        expected.append({to, FieldType::String, 50});
    expected.append({{"LastUpdated", FieldType::String, 22},  {"UseToEMail", FieldType::Boolean, 0},
                     {"Left", FieldType::Integer, 0},         {"Top", FieldType::Integer, 0},
                     {"Height", FieldType::Integer, 0},       {"Width", FieldType::Integer, 0},
                     {"ThumbPath", FieldType::String, 150},   {"ImageHeight", FieldType::Integer, 0},
                     {"LastPicture", FieldType::String, 150}, {"SaveToFolder", FieldType::String, 150},
                     {"AutoSaveTrans", FieldType::Boolean, 0}, {"AlbCounter", FieldType::Integer, 0},
                     {"VidCounter", FieldType::Integer, 0},   {"MusCounter", FieldType::Integer, 0},
                     {"LocalUser", FieldType::String, 25},    {"QuikStrtOff", FieldType::Boolean, 0}});
    // Fatal here, so the loop below cannot index past the stored definitions.
    ASSERT_EQ(s.defs.size(), 33);
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.defs[i].name, expected[i].name) << i;
        EXPECT_EQ(s.defs[i].type, expected[i].type) << i;
        EXPECT_EQ(s.defs[i].size, expected[i].size) << i;
    }
}

TEST_F(OptionsStoreTest, FirstRunSecondStartAndTheBoundsOfTheClose)
{
    // First run: an empty file, still empty after the first close.
    createWindows();
    // The first start creates the file but adds no record to it.
    ASSERT_TRUE(QFileInfo::exists(optionsFile()));
    EXPECT_TRUE(stored().rows.isEmpty());
    showMain();
    closeWindows();
    EXPECT_TRUE(stored().rows.isEmpty());

    // Second start: the default record, with the start bounds; nothing is read.
    createWindows();
    StoredTable s = stored();
    ASSERT_EQ(s.rows.size(), 1);
    // The record holds the start values, not anything read from the file.
    EXPECT_EQ(storedBounds(), QList<int>({50, 50, 628, 969}));
    EXPECT_EQ(s.value(F::Style).toString(), "Air.Style");
    // The default record stores a picture height of 0 while the run keeps 230. A stored 0 is not
    // applied at start, as the abrupt-end case below shows.
    EXPECT_EQ(s.value(F::ImageHeight).toInt(), 0);
    EXPECT_EQ(s.value(F::LastUpdated).toString(), "2024-03-05 09:07:02");
    EXPECT_FALSE(s.value(F::QuikStrtOff).isValid()) << "left null";
    EXPECT_EQ(s.value(F::UseToEMail).toBool(), false);
    EXPECT_EQ(s.value(F::AlbCounter).toInt(), 1);
    EXPECT_EQ(s.value(F::ThumbPath).toString(), QString());
    EXPECT_EQ(Orvane1->IMAGE1_HEIGHT, 230);

    // Its close writes the real bounds and the picture height.
    showMain();
    // setGeometry takes x, y, width, height: (120, 90, 800, 600) is stored as left 120, top 90,
    // height 600, width 800.
    Orvane1->setGeometry(120, 90, 800, 600);
    Orvane1->Editor->Image1->setFixedHeight(310);
    Orvane1->WKALBCOUNT = 4;
    // A close after showing writes the live bounds, the picture's real height and the album
    // counter into the same single record.
    closeWindows();
    s = stored();
    ASSERT_EQ(s.rows.size(), 1);
    EXPECT_EQ(storedBounds(), QList<int>({120, 90, 600, 800}));
    EXPECT_EQ(s.value(F::ImageHeight).toInt(), 310);
    EXPECT_EQ(s.value(F::AlbCounter).toInt(), 4);

    // The third start places the window there.
    createWindows();
    EXPECT_EQ(bounds(), QList<int>({120, 90, 600, 800}));
    EXPECT_EQ(Orvane1->geometry(), QRect(120, 90, 800, 600));
    EXPECT_EQ(Orvane1->IMAGE1_HEIGHT, 310);
    EXPECT_EQ(Orvane1->Editor->Image1->height(), 310);
    EXPECT_EQ(Orvane1->WKALBCOUNT, 4);
}

// Two writers of ImageHeight: the options window's confirmation, UpDateOptionsFile, stores 0, and
// a normal close of a shown window stores the picture's real height.
TEST_F(OptionsStoreTest, TheOptionsWindowStoresImageHeightZeroAndTheCloseTheRealOne)
{
    createWindows();
    restart();
    Orvane1->UpDateOptionsFile();
    EXPECT_EQ(stored().value(F::ImageHeight).toInt(), 0);

    // Without a normal close (the run ended abruptly) the next start keeps the
    // built-in height instead of an invisible picture.
    closeWindows(); // never shown: the close handler does not run
    // This start reads the 0 left by the confirmation and keeps 230 instead.
    createWindows();
    EXPECT_EQ(Orvane1->IMAGE1_HEIGHT, 230);
    EXPECT_EQ(Orvane1->Editor->Image1->height(), 230);

    // This time the window is shown before closing, so the close's 275 replaces the 0 and the next
    // start applies it.
    Orvane1->UpDateOptionsFile();
    showMain();
    Orvane1->Editor->Image1->setFixedHeight(275);
    closeWindows();
    EXPECT_EQ(stored().value(F::ImageHeight).toInt(), 275);
    createWindows();
    EXPECT_EQ(Orvane1->IMAGE1_HEIGHT, 275);
}

TEST_F(OptionsStoreTest, StoredValuesReachTheMainWindow)
{
    // The folder is created first, because a SaveToFolder that no longer exists is ignored, as the
    // last-but-three case shows.
    const QString received = rootFile("Received") + QDir::separator();
    QDir().mkpath(received);
    writeOptions({{F::Style, "Vapor.Style"},
                  {F::UseHGrid, true},
                  {F::UseVGrid, true},
                  {F::FromEMail, "me@example.org"},
                  {F::ToEMail1, "you@example.org"},
                  {F::Left, 10},
                  {F::Top, 20},
                  {F::Height, 500},
                  {F::Width, 700},
                  {F::ImageHeight, 260},
                  {F::ThumbPath, root()},
                  {F::SaveToFolder, received},
                  {F::AutoSaveTrans, true},
                  {F::AlbCounter, 7},
                  {F::VidCounter, 8},
                  {F::MusCounter, 9},
                  {F::LocalUser, "Anna"},
                  {F::QuikStrtOff, true}});
    createWindows();
    TOrvane1 &m = *Orvane1;
    EXPECT_EQ(m.STYLE_NAME, "Vapor.Style"); // kept outside the macOS mode
    EXPECT_TRUE(m.HGRIDLINES_FLG);
    EXPECT_TRUE(m.VGRIDLINES_FLG);
    EXPECT_EQ(m.Mail->Edit15->text(), "me@example.org");
    EXPECT_EQ(m.Mail->Edit18->text(), "you@example.org");
    // UseToEMail keeps writeOptions' plain false. With it off, the To edit above holds ToEMail1
    // alone, without a semicolon.
    EXPECT_FALSE(m.USETOEMAIL_FLG);
    EXPECT_EQ(bounds(), QList<int>({10, 20, 500, 700}));
    // The geometry gets the same four values in QRect order: width 700 and height 500.
    EXPECT_EQ(m.geometry(), QRect(10, 20, 700, 500));
    EXPECT_EQ(m.IMAGE1_HEIGHT, 260);
    // ThumbPath sets both START_THUMBNAILS and SETFOLDER, and SaveToFolder sets both
    // SAVETOTRAN_FOLDER and WKDWNLD_PATH.
    EXPECT_EQ(m.START_THUMBNAILS, root());
    EXPECT_EQ(m.SETFOLDER, root());
    EXPECT_EQ(m.SAVETOTRAN_FOLDER, received);
    EXPECT_EQ(m.WKDWNLD_PATH, received);
    EXPECT_TRUE(m.AUTOSAVETRAN_FLG);
    EXPECT_EQ(QList<int>({m.WKALBCOUNT, m.WKVIDCOUNT, m.WKMUSCOUNT}), QList<int>({7, 8, 9}));
    EXPECT_EQ(m.LOCAL_USER, "Anna");
    EXPECT_TRUE(m.QKSTRTNO_FLG);
    EXPECT_FALSE(m.SKIP_FLG);
    // The table is closed again after reading.
    EXPECT_FALSE(m.OptionsDataSet().Active());

    // In the macOS mode the stored "Vapor.Style" becomes "Air.Style".
    m.MAC_FLG = true;
    // A second reading of the same file, this time with MAC_FLG set. The flag is cleared again
    // afterwards so the rest of the run is not in that mode.
    m.OpenOptions();
    EXPECT_EQ(m.STYLE_NAME, "Air.Style");
    m.MAC_FLG = false;
}

TEST_F(OptionsStoreTest, NullFieldsLeaveEveryTargetUnchanged)
{
    // Every field except ID is made null.
    std::map<int, QVariant> nulls;
    for (int f = 1; f < F::Count; ++f)
        nulls[f] = QVariant();
    writeOptions(nulls);
    createWindows();
    TOrvane1 &m = *Orvane1;
    // All null, so the values a fresh run sets stay in force.
    EXPECT_EQ(m.STYLE_NAME, "Air.Style");
    EXPECT_EQ(bounds(), QList<int>({50, 50, 628, 969}));
    EXPECT_EQ(m.IMAGE1_HEIGHT, 230);

    // Values set during the run survive a new reading, in both parts.
    m.STYLE_NAME = "Dark.Style";
    m.HGRIDLINES_FLG = true;
    m.USETOEMAIL_FLG = false;
    m.IMAGE1_HEIGHT = 111;
    m.WKALBCOUNT = 5;
    m.WKVIDCOUNT = 6;
    m.LOCAL_USER = "Ben";
    m.START_THUMBNAILS = "/photos";
    m.START_SLIDESHOW = "Summer";
    m.START_FAVORITES = "Family";
    m.Mail->Edit15->setText("from");
    m.Mail->Edit18->setText("to");
    TSetOptn1 &w = *SetOptn1;
    w.CMBSLS->addItems({"Winter", "Summer"});
    w.CMBSLS->setCurrentIndex(1);
    w.Edit1->setText("keep1");
    w.Edit5->setText("keep5");
    w.Edit12->setText("keep12");
    w.Edit13->setText("keep13");
    w.Edit14->setText("keep14");
    w.CHKRMTSAVE->setChecked(true);
    w.CHKQKSTOF->setChecked(true);
    w.CHKTOEMAIL->setChecked(true);
    // This is the options window's reading, so the window's controls are read and filled as well
    // as the main window's values.
    openForOptionsWindow();
    EXPECT_EQ(m.STYLE_NAME, "Dark.Style");
    EXPECT_TRUE(m.HGRIDLINES_FLG);
    EXPECT_EQ(m.IMAGE1_HEIGHT, 111);
    EXPECT_EQ(QList<int>({m.WKALBCOUNT, m.WKVIDCOUNT}), QList<int>({5, 6}));
    EXPECT_EQ(m.LOCAL_USER, "Ben");
    EXPECT_EQ(m.START_THUMBNAILS, "/photos");
    EXPECT_EQ(m.START_SLIDESHOW, "Summer");
    EXPECT_EQ(m.START_FAVORITES, "Family");
    EXPECT_EQ(m.Mail->Edit15->text(), "from");
    EXPECT_EQ(m.Mail->Edit18->text(), "to");
    EXPECT_EQ(w.CMBSLS->currentIndex(), 1);
    for (QLineEdit *e : {w.Edit1, w.Edit5, w.Edit12, w.Edit13, w.Edit14})
        EXPECT_TRUE(e->text().startsWith("keep")) << e->objectName().toStdString();
    EXPECT_TRUE(w.CHKRMTSAVE->isChecked());
    // The two flags follow their check boxes at the end.
    EXPECT_TRUE(m.QKSTRTNO_FLG);
    EXPECT_TRUE(m.USETOEMAIL_FLG);
}

TEST_F(OptionsStoreTest, ToAddressesAreJoinedWithSemicolons)
{
    // Each case gives the first three To fields and UseToEMail. Empty or blank addresses are
    // skipped and every kept one is followed by ';'. For example, "a", "", "c" gives "a;c;". With
    // the flag off, only the first address is used, with no separator, and all-empty gives an
    // empty text.
    const struct {
        const char *to1, *to2, *to3;
        bool use;
        const char *expected;
    } cases[] = {
        {"a", "", "c", true, "a;c;"},
        {"a", "", "c", false, "a"},
        {"", "b", "", true, "b;"},
        {"a", "   ", "c", true, "a;c;"},
        {"", "", "", true, ""},
    };
    for (const auto &c : cases) {
        // ToEMail1 + 1 and + 2 rely on the ten To fields being consecutive, as the layout case
        // checks.
        writeOptions({{F::ToEMail1, c.to1}, {F::ToEMail1 + 1, c.to2}, {F::ToEMail1 + 2, c.to3}, {F::UseToEMail, c.use}});
        createWindows();
        EXPECT_EQ(Orvane1->USETOEMAIL_FLG, c.use) << c.expected;
        EXPECT_EQ(Orvane1->Mail->Edit18->text(), c.expected) << c.to1 << "|" << c.to2 << "|" << c.to3;
        // Closing between cases makes each createWindows a fresh start that reads the rewritten
        // file.
        closeWindows();
    }

    // Composing a mail runs it on the closed table: opened for the call, closed again.
    writeOptions({{F::ToEMail1, "a"}, {F::ToEMail1 + 2, "c"}, {F::ToEMail10, "j"}, {F::UseToEMail, true}});
    createWindows();
    // The edit is cleared so its text can come only from FillToAddresses.
    Orvane1->Mail->Edit18->clear();
    ASSERT_FALSE(Orvane1->OptionsDataSet().Active());
    Orvane1->Mail->FillToAddresses();
    // ToEMail10 is included, so all ten fields are scanned: "a", "c" and "j" give "a;c;j;".
    EXPECT_EQ(Orvane1->Mail->Edit18->text(), "a;c;j;");
    EXPECT_FALSE(Orvane1->OptionsDataSet().Active());
}

// A stored picture that no longer exists stays in LASTPICTURE, nothing is loaded, and the close
// writes the same name back so it is not lost.
TEST_F(OptionsStoreTest, AMissingLastPictureIsRememberedAndWrittenBack)
{
    const QString gone = rootFile("gone.png");
    writeOptions({{F::LastPicture, gone}});
    createWindows();
    EXPECT_EQ(Orvane1->LASTPICTURE, gone);
    EXPECT_TRUE(Orvane1->CURRENT_PATH.isEmpty());
    showMain();
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    closeWindows();
    EXPECT_EQ(stored().value(F::LastPicture).toString(), gone);
}

// An existing last picture is loaded into both Image1 and Image2, and CURRENT_PATH and HLDPATH are
// set to it.
TEST_F(OptionsStoreTest, AnExistingLastPictureIsOpenedAtStartUp)
{
    const QString photo = writePicture(rootFile("photo.png"), 64, 48);
    writeOptions({{F::LastPicture, photo}});
    createWindows();
    EXPECT_EQ(Orvane1->CURRENT_PATH, photo);
    EXPECT_EQ(Orvane1->HLDPATH, photo);
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap().size(), QSize(64, 48));
}

// AlbCounter, LocalUser and QuikStrtOff all come after LastPicture in the layout, so these checks
// show that the reading goes on past the failed decode.
TEST_F(OptionsStoreTest, ALastPictureThatDoesNotDecodeDoesNotStopTheReading)
{
    writeBytes(rootFile("broken.png"), "not a picture");
    writeOptions({{F::LastPicture, rootFile("broken.png")},
                  {F::AlbCounter, 12},
                  {F::LocalUser, "Cara"},
                  {F::QuikStrtOff, true}});
    createWindows();
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    EXPECT_EQ(Orvane1->WKALBCOUNT, 12);
    EXPECT_EQ(Orvane1->LOCAL_USER, "Cara");
    EXPECT_TRUE(Orvane1->QKSTRTNO_FLG);
    // So the close does not write the start values over the stored counter.
    showMain();
    closeWindows();
    EXPECT_EQ(stored().value(F::AlbCounter).toInt(), 12);
}

// The fallback is the Pictures folder under ROOTPATH, with a trailing separator, for both values.
TEST_F(OptionsStoreTest, ASaveToFolderThatNoLongerExistsIsIgnored)
{
    writeOptions({{F::SaveToFolder, rootFile("Gone") + QDir::separator()}});
    createWindows();
    const QString pictures = Orvane1->ROOTPATH + QDir::separator() + "Pictures" + QDir::separator();
    EXPECT_EQ(Orvane1->SAVETOTRAN_FOLDER, pictures);
    EXPECT_EQ(Orvane1->WKDWNLD_PATH, pictures);
}

// The confirmation takes its values from both the main window's fields and the options window's
// controls, and writes all of them into the one record.
TEST_F(OptionsStoreTest, TheOptionsWindowIsFilledAndItsConfirmationWritesEveryField)
{
    createWindows();
    restart();
    TOrvane1 &m = *Orvane1;
    TSetOptn1 &w = *SetOptn1;
    // What the options window sets before it confirms.
    m.STYLE_NAME = "Jet.Style";
    m.HGRIDLINES_FLG = true;
    m.VGRIDLINES_FLG = false;
    m.WINLEFT = 11;
    m.WINTOP = 12;
    m.WINHEIGHT = 513;
    m.WINWIDTH = 714;
    m.START_THUMBNAILS = rootFile("Pictures");
    m.LASTPICTURE = rootFile("x.jpg");
    m.SAVETOTRAN_FOLDER = rootFile("Pictures") + QDir::separator();
    m.AUTOSAVETRAN_FLG = true;
    m.WKALBCOUNT = 3;
    m.WKVIDCOUNT = 4;
    m.WKMUSCOUNT = 5;
    m.LOCAL_USER = "Dora";
    w.CMBSLS->addItems({"Autumn", "Spring"});
    w.CMBSLS->setCurrentIndex(1);
    w.CMBPHOTOALB->addItems({"Family"});
    w.CMBPHOTOALB->setCurrentIndex(0);
    w.Edit1->setText("from@example.org");
    // The ten To edits come in order, so to[0] feeds ToEMail1 and to[9] feeds ToEMail10.
    const QList<QLineEdit *> to = w.ToAddressEdits();
    ASSERT_EQ(to.size(), 10);
    for (int i = 0; i < 10; ++i)
        to[i]->setText(QStringLiteral("to%1@example.org").arg(i + 1));
    w.CHKTOEMAIL->setChecked(true);
    w.CHKQKSTOF->setChecked(true);
    // With the clock fixed, LastUpdated is stored as year-month-day followed by
    // hours:minutes:seconds.
    clock->when = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
    m.UpDateOptionsFile();
    EXPECT_TRUE(m.QKSTRTNO_FLG);
    EXPECT_FALSE(m.OptionsDataSet().Active());

    const StoredTable s = stored();
    ASSERT_EQ(s.rows.size(), 1);
    const std::pair<int, QVariant> expected[] = {
        {F::Style, "Jet.Style"},
        {F::SlideShow, "Spring"},
        {F::PhotoAlbum, "Family"},
        {F::UseHGrid, true},
        {F::UseVGrid, false},
        {F::FromEMail, "from@example.org"},
        {F::ToEMail1, "to1@example.org"},
        {F::ToEMail10, "to10@example.org"},
        {F::LastUpdated, "2025-01-02 03:04:05"},
        {F::UseToEMail, true},
        {F::Left, 11},
        {F::Top, 12},
        {F::Height, 513},
        {F::Width, 714},
        {F::ThumbPath, rootFile("Pictures")},
        {F::ImageHeight, 0},
        {F::LastPicture, rootFile("x.jpg")},
        {F::SaveToFolder, rootFile("Pictures") + QDir::separator()},
        {F::AutoSaveTrans, true},
        {F::AlbCounter, 3},
        {F::VidCounter, 4},
        {F::MusCounter, 5},
        {F::LocalUser, "Dora"},
        {F::QuikStrtOff, true},
    };
    // Both sides are compared as text, so stored booleans and integers match their expected values
    // whatever QVariant type the table returns.
    for (const auto &[field, value] : expected)
        EXPECT_EQ(s.value(field).toString(), value.toString()) << s.defs[field].name.toStdString();

    // A combo without a selection keeps the stored choice.
    w.CMBSLS->setCurrentIndex(-1);
    w.CMBPHOTOALB->clear();
    m.UpDateOptionsFile();
    EXPECT_EQ(stored().value(F::SlideShow).toString(), "Spring");
    EXPECT_EQ(stored().value(F::PhotoAlbum).toString(), "Family");
    ASSERT_EQ(stored().rows.size(), 1) << "the one record is edited, never added to";

    // The next start fills the window's controls from the record.
    restart();
    TSetOptn1 &w2 = *SetOptn1;
    // "Spring" is listed twice, and the first match, index 1, is the one selected.
    w2.CMBSLS->addItems({"Autumn", "Spring", "Spring"});
    // The controls are filled as follows: Edit1 from FromEMail, Edit2 to Edit11 from the ten To
    // fields, Edit14 from ThumbPath, Edit12 from SaveToFolder, Edit13 from LocalUser, and the
    // check boxes from their flags.
    openForOptionsWindow();
    EXPECT_EQ(w2.CMBSLS->currentIndex(), 1);
    EXPECT_EQ(Orvane1->START_SLIDESHOW, "Spring");
    EXPECT_EQ(Orvane1->START_FAVORITES, "Family");
    EXPECT_EQ(w2.Edit1->text(), "from@example.org");
    EXPECT_EQ(w2.Edit2->text(), "to1@example.org");
    EXPECT_EQ(w2.Edit11->text(), "to10@example.org");
    EXPECT_TRUE(w2.CHKTOEMAIL->isChecked());
    EXPECT_EQ(w2.Edit14->text(), rootFile("Pictures"));
    EXPECT_EQ(w2.Edit12->text(), rootFile("Pictures") + QDir::separator());
    EXPECT_TRUE(w2.CHKRMTSAVE->isChecked());
    EXPECT_EQ(w2.Edit13->text(), "Dora");
    EXPECT_TRUE(w2.CHKQKSTOF->isChecked());
    // The To edit of the mail panel holds all ten addresses.
    EXPECT_TRUE(Orvane1->Mail->Edit18->text().startsWith("to1@example.org;to2@example.org;"));
    EXPECT_TRUE(Orvane1->Mail->Edit18->text().endsWith("to10@example.org;"));

    // A stored slide show that is not in the list selects nothing.
    w2.CMBSLS->clear();
    w2.CMBSLS->addItems({"Autumn"});
    w2.CMBSLS->setCurrentIndex(0);
    openForOptionsWindow();
    EXPECT_EQ(w2.CMBSLS->currentIndex(), -1);
}

// With the file gone, the confirmation creates the table and appends its one record, which gets
// the automatic ID 1.
TEST_F(OptionsStoreTest, ConfirmingWithoutAFileCreatesTheTable)
{
    createWindows();
    QFile::remove(optionsFile());
    Orvane1->LOCAL_USER = "Eve";
    Orvane1->UpDateOptionsFile();
    const StoredTable s = stored();
    ASSERT_EQ(s.rows.size(), 1);
    EXPECT_EQ(s.value(F::LocalUser).toString(), "Eve");
    EXPECT_EQ(s.value(F::ID).toInt(), 1);
}

// The stored bounds are 10, 20, 500, 700, but the options window's reading leaves the on-screen
// geometry where the run put it.
TEST_F(OptionsStoreTest, ReadingForTheOptionsWindowDoesNotMoveTheWindowOnScreen)
{
    writeOptions({{F::Left, 10}, {F::Top, 20}, {F::Height, 500}, {F::Width, 700}});
    createWindows();
    showMain();
    Orvane1->setGeometry(200, 150, 720, 520);
    openForOptionsWindow();
    EXPECT_EQ(Orvane1->geometry(), QRect(200, 150, 720, 520));
}

TEST_F(OptionsStoreTest, AnUnreadableFileIsKeptAsideAndTheDefaultsAreUsed)
{
    // A file that is not a table, and a table of another kind.
    QByteArray otherTable;
    {
        // A valid table with another layout. Its bytes serve as the third case.
        ClientDataSet other({{"ID", FieldType::AutoInc, 0}, {"Name", FieldType::String, 50}});
        other.setFileName(rootFile("Other.cds"));
        other.CreateDataSet();
        other.Append();
        other.setValue(1, "not options");
        other.Post();
        other.Close();
        otherTable = readBytes(rootFile("Other.cds"));
    }
    const struct {
        const char *name;
        QByteArray bytes;
        bool badExists;
        const char *aside;
    } cases[] = {
        {"garbage", QByteArray("\x00\x01 this is not a table", 23), false, "Options.cds.bad"},
        {"cut off", QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"), true,
         "Options.cds.bad2"},
        {"another table", otherTable, false, "Options.cds.bad"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers of the previous case, .bad files included, are removed, so only badExists
        // decides whether an older copy is present.
        for (const QString &old : QDir(root()).entryList({"Options.cds*"}))
            QFile::remove(rootFile(old));
        writeBytes(optionsFile(), c.bytes);
        if (c.badExists)
            writeBytes(rootFile("Options.cds.bad"), "an older one");
        // Exactly one new warning is expected, and it must name the aside file.
        const int warningsBefore = dialogs->count("warning");
        createWindows();
        EXPECT_EQ(readBytes(rootFile(c.aside)), c.bytes);
        if (c.badExists) {
            EXPECT_EQ(readBytes(rootFile("Options.cds.bad")), QByteArray("an older one"));
        }
        ASSERT_EQ(dialogs->count("warning"), warningsBefore + 1);
        EXPECT_TRUE(dialogs->last("warning")->text.contains(c.aside));
        // The run goes on with the defaults and a new table.
        EXPECT_EQ(Orvane1->STYLE_NAME, "Air.Style");
        EXPECT_EQ(bounds(), QList<int>({50, 50, 628, 969}));
        EXPECT_EQ(stored().rows.size(), 1);
        showMain();
        closeWindows();
        // The close writes the new table, not over the aside copy.
        EXPECT_EQ(readBytes(rootFile(c.aside)), c.bytes);
        // The next start reads the new file without a word.
        createWindows();
        // The count is unchanged, so a valid file gives no further warning.
        EXPECT_EQ(dialogs->count("warning"), warningsBefore + 1);
        closeWindows();
    }
}

TEST_F(OptionsStoreTest, AFileSpoiledDuringTheRunIsKeptAsideAtClose)
{
    writeOptions({{F::LocalUser, "Finn"}});
    createWindows();
    writeBytes(optionsFile(), "spoiled");
    showMain();
    closeWindows();
    EXPECT_EQ(readBytes(rootFile("Options.cds.bad")), QByteArray("spoiled"));
    EXPECT_EQ(dialogs->count("warning"), 1);
}
