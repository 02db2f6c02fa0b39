// The rules behind the options and help windows: which help topic a place
// asks for and how the topics are walked, the backup and restore of the
// table files, the settings file beside the options table, and the folder
// for received files.
#include "engines/core/HelpTopics.h"
#include "engines/core/OptionsLayout.h"
#include "engines/core/ProgramSettings.h"
#include "engines/core/TableBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvane;
using orvane::table::ClientDataSet;
using orvane::table::FieldDef;
using orvane::table::FieldType;

namespace {

// Returns empty when the file cannot be opened, so a missing file compares equal to an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Unlike the table writer, this writes raw bytes. The tests use it to put damaged contents into
// backup copies.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// A small table file with the given fields and one row of texts.
void writeTable(const QString &path, const QList<FieldDef> &defs, const QString &text)
{
    // Creates the table with one row. Only String fields get a value, the mark followed by the
    // field's index, so album rows marked "now" hold "now1" and "now2". The AutoInc ID is left to
    // the table. Post() comes before SaveToFile.
    ClientDataSet t(defs);
    t.CreateDataSet();
    t.Append();
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].type == FieldType::String)
            t.setValue(i, text + QString::number(i));
    t.Post();
    t.SaveToFile(path);
}

// Used for Favorites, and also written over a show-table copy to give it the wrong fields.
const QList<FieldDef> kAlbumFields = {{"ID", FieldType::AutoInc, 0}, {"RecordType", FieldType::String, 2},
                                      {"Name", FieldType::String, 50}};
// Used for the slide-show tables and EMailCfg, and also written over the Options copy to give it a
// layout that is not the options layout.
const QList<FieldDef> kShowFields = {{"Name", FieldType::String, 50}, {"Path", FieldType::String, 150}};

} // namespace

// ---------------------------------------------------------------- help topics

TEST(HelpTopicsTest, AWindowsFlagComesBeforeTheTabAndTheTabPicksTheRest)
{
    // The cases run from most to fewest window flags, and the topic follows the first flag set.
    // The camera case has the Batch tab yet still gives HelpCamera.
    const struct {
        HelpOrigin origin;
        int topic;
    } cases[] = {
        {{.cloud = true, .tether = true, .camera = true, .print = true, .options = true}, HelpCloud},
        {{.tether = true, .camera = true, .print = true, .options = true}, HelpReceived},
        {{.camera = true, .print = true, .options = true, .tab = MainTab::Batch}, HelpCamera},
        {{.print = true, .options = true}, HelpPrinting},
        {{.options = true, .tab = MainTab::MultiMedia}, HelpSettings},
        {{.tab = MainTab::MultiMedia}, HelpMultiMedia},
        {{.tab = MainTab::Batch}, HelpDistribute},
        {{.tab = MainTab::ThumbNails}, HelpThumbNails},
        {{.tab = MainTab::CloudEMail}, HelpEMail},
        {{.tab = MainTab::Organize}, HelpOrganize},
        {{.tab = MainTab::SlideShow}, HelpSlideShow},
        {{.tab = MainTab::Edit, .editSubTabActive = true}, HelpPhotoEdit},
        {{.tab = MainTab::Edit, .editSubTabActive = false}, HelpDraw},
        // The inner tab matters on the Edit tab only.
        {{.tab = MainTab::Batch, .editSubTabActive = false}, HelpDistribute},
    };
    // The index goes into the message so a failing case can be found in the table.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(HelpTopicFor(cases[i].origin), cases[i].topic) << "case " << i;
}

TEST(HelpTopicsTest, ContentsEntriesShowTheirTopicsAndTheEmptyEntryNone)
{
    // Ten entries, of which the fourth is empty and maps to no topic.
    ASSERT_EQ(HelpContents(), QStringList({"Photo Edit", "Slide Show", "Organize", "", "Settings", "Printing", "Draw",
                                           "Distribute", "MultiMedia", "About"}));
    const int expected[] = {HelpPhotoEdit, HelpSlideShow, HelpOrganize, NoHelpTopic, HelpSettings,
                            HelpPrinting,  HelpDraw,      HelpDistribute, HelpMultiMedia, HelpAbout};
    // For every entry with a topic, the topic maps back to the same entry position.
    for (int p = 0; p < int(std::size(expected)); ++p) {
        EXPECT_EQ(HelpTopicOfContentsEntry(p), expected[p]) << p;
        if (expected[p] != NoHelpTopic) {
            EXPECT_EQ(HelpContentsEntryOfTopic(expected[p]), p) << p;
        }
    }
    // Positions outside 0..9, on either side, give NoHelpTopic rather than an error.
    for (int outside : {-1, 10, 99})
        EXPECT_EQ(HelpTopicOfContentsEntry(outside), NoHelpTopic);
    // Topics without an entry.
    for (int topic : {NoHelpTopic, HelpEMail, HelpThumbNails, HelpCamera, HelpReceived, HelpCloud})
        EXPECT_EQ(HelpContentsEntryOfTopic(topic), -1) << topic;
}

TEST(HelpTopicsTest, NextAndPreviousWalkEveryTopicAndStopAtTheEnds)
{
    // Topics run from 1 to 14. NoHelpTopic goes to 1 in both directions, and each end stays where
    // it is rather than wrapping around.
    const std::pair<int, int> next[] = {{NoHelpTopic, 1}, {1, 2}, {4, 5}, {13, 14}, {14, 14}};
    for (auto [from, to] : next)
        EXPECT_EQ(NextHelpTopic(from), to) << from;
    const std::pair<int, int> previous[] = {{NoHelpTopic, 1}, {1, 1}, {2, 1}, {14, 13}};
    for (auto [from, to] : previous)
        EXPECT_EQ(PreviousHelpTopic(from), to) << from;
    // The resource name pads the topic number to two digits, so topic 1 becomes Help01.
    EXPECT_EQ(HelpTopicResource(1), ":/help/Help01.txt");
    EXPECT_EQ(HelpTopicResource(14), ":/help/Help14.txt");
}

// ---------------------------------------------------------------- received files folder

TEST(ReceivedFilesFolderTest, AFinalSeparatorIsAddedAndABlankTextMeansTheDefault)
{
    // A separator is added only when the text lacks one, so "/" stays "/". Empty or all-blank text
    // gives the default folder that is passed in.
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {{"/home/ann/In", "/home/ann/In/"}, {"/home/ann/In/", "/home/ann/In/"}, {"", "/root/Pictures/"},
                 {"   ", "/root/Pictures/"},       {"/", "/"},                       {"In", "In/"}};
    for (const auto &c : cases)
        EXPECT_EQ(ReceivedFilesFolder(c.typed, "/", "/root/Pictures/"), QString::fromLatin1(c.stored)) << c.typed;
    // The separator is a parameter, so a backslash path gets a backslash added at its end.
    EXPECT_EQ(ReceivedFilesFolder("C:\\In", "\\", "C:\\O\\Pictures\\"), "C:\\In\\");
}

// ---------------------------------------------------------------- backup and restore

class TableBackupTest : public ::testing::Test {
protected:
    // The Favorites and SlideShow folders must exist before the tables are written into them. The
    // four names passed in yield six entries, with Options and EMailCfg added after them.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(backup.isValid());
        for (const char *folder : {"Favorites", "SlideShow"})
            QDir(root.path()).mkpath(folder);
        entries = BackupEntries("Favorites.cds", "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    }

    // The file's place under the program's folder, built with the "/" separator.
    QString target(int i) const { return TableFilePath(root.path(), "/", entries[i]); }
    // The copy's place in the backup folder.
    QString copy(int i) const { return BackupCopyPath(backup.path(), "/", entries[i]); }

    // Every table of the list, with rows marked by `mark`.
    void writeAllTables(const QString &mark)
    {
        // Entry 4 gets OptionsFieldDefs so that the options table passes the layout check. Entry
        // 5, EMailCfg, gets the show fields.
        writeTable(target(0), kAlbumFields, mark);
        for (int i = 1; i <= 3; ++i)
            writeTable(target(i), kShowFields, mark);
        writeTable(target(4), OptionsFieldDefs(), mark);
        writeTable(target(5), kShowFields, mark);
    }

    QTemporaryDir root, backup;
    QList<BackupEntry> entries;
};

TEST_F(TableBackupTest, TheTablesInTheirOrderWithTheNamesOfTheirCopies)
{
    // Only Options and EMailCfg need an existing target to be restored, and their copies are named
    // with an upper-case .CDS extension.
    ASSERT_EQ(entries.size(), 6);
    const struct {
        const char *path;
        const char *copy;
        bool needsTarget;
    } expected[] = {{"Favorites/Favorites.cds", "Favorites.cds", false},
                    {"SlideShow/SlideShows.cds", "SlideShows.cds", false},
                    {"SlideShow/SlideShowsAUD.cds", "SlideShowsAUD.cds", false},
                    {"SlideShow/SlideShowsHDR.cds", "SlideShowsHDR.cds", false},
                    {"Options.cds", "Options.CDS", true},
                    {"EMailCfg.cds", "EMailCfg.CDS", true}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(target(i), root.path() + "/" + expected[i].path) << i;
        EXPECT_EQ(copy(i), backup.path() + "/" + expected[i].copy) << i;
        EXPECT_EQ(entries[i].restoreNeedsTarget, expected[i].needsTarget) << i;
    }
}

TEST_F(TableBackupTest, ACopyIsByteExactAndAFailedCopyLeavesTheTargetAlone)
{
    // The copy is compared byte for byte with the table it came from.
    writeTable(target(0), kAlbumFields, "summer");
    QString error;
    ASSERT_TRUE(CopyFileAtomically(target(0), copy(0), &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(copy(0)), bytesOf(target(0)));

    // Into a folder that does not exist: nothing written, a reason given.
    EXPECT_FALSE(CopyFileAtomically(target(0), backup.path() + "/none/x.cds", &error));
    // A copy into a missing folder must fail with a reason rather than create anything.
    EXPECT_FALSE(error.isEmpty());
    // From a source that does not exist: the old copy stays as it was.
    const QByteArray before = bytesOf(copy(0));
    // A missing source must fail before anything is written, so the earlier copy keeps its bytes.
    EXPECT_FALSE(CopyFileAtomically(root.path() + "/missing.cds", copy(0), &error));
    EXPECT_EQ(bytesOf(copy(0)), before);
    // No temporary files are left behind.
    EXPECT_EQ(QDir(backup.path()).entryList(QDir::Files), QStringList({"Favorites.cds"}));
}

TEST_F(TableBackupTest, ARestorePlanFindsTheCopiesAndNamesEveryDamagedOne)
{
    // All six copies are intact, so the plan has every item, in entry order, each with an existing
    // target.
    writeAllTables("now");
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(CopyFileAtomically(target(i), copy(i), nullptr));

    RestorePlan plan = PlanRestore(backup.path(), root.path(), "/", entries);
    EXPECT_TRUE(plan.damaged.isEmpty()) << plan.damaged.join(", ").toStdString();
    ASSERT_EQ(plan.items.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(plan.items[i].copy, copy(i));
        EXPECT_EQ(plan.items[i].target, target(i));
        EXPECT_TRUE(plan.items[i].targetExists);
    }

    // Damaged in different ways: cut short, not a table, other fields, an
    // options copy without the options' layout.
    const QByteArray whole = bytesOf(copy(0));
    // A copy cut to half its length, plain text, a copy with the wrong fields, and an options copy
    // with the wrong layout are four different kinds of damage.
    writeBytes(copy(0), whole.left(whole.size() / 2));
    writeBytes(copy(1), "not a table at all");
    writeTable(copy(2), kAlbumFields, "x");
    writeTable(copy(4), kShowFields, "x");
    plan = PlanRestore(backup.path(), root.path(), "/", entries);
    ASSERT_EQ(plan.damaged.size(), 4) << plan.damaged.join(", ").toStdString();
    // Each damaged copy is named in an entry of the form "name: " followed by the reason.
    for (const char *name : {"Favorites.cds", "SlideShows.cds", "SlideShowsAUD.cds", "Options.CDS"})
        EXPECT_TRUE(plan.damaged.join('\n').contains(QString::fromLatin1(name) + ": ")) << name;
    // Only the undamaged copies, SlideShowsHDR and EMailCfg, stay in the plan.
    EXPECT_EQ(plan.items.size(), 2);
}

TEST_F(TableBackupTest, OptionsAndMailAccountsAreRestoredOnlyOverAnExistingFile)
{
    writeAllTables("old");
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(CopyFileAtomically(target(i), copy(i), nullptr));
    // With every target gone, Options and EMailCfg drop out of the plan, because they are restored
    // only over an existing file. The other four are planned with targetExists false.
    for (int i = 0; i < 6; ++i)
        QFile::remove(target(i));
    const RestorePlan plan = PlanRestore(backup.path(), root.path(), "/", entries);
    EXPECT_TRUE(plan.damaged.isEmpty());
    QStringList names;
    for (const RestoreItem &item : plan.items) {
        names << item.entry.fileName;
        EXPECT_FALSE(item.targetExists);
    }
    EXPECT_EQ(names, QStringList({"Favorites.cds", "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds"}));
    // A folder without copies: nothing to do.
    QTemporaryDir empty;
    // An empty backup folder gives an empty plan.
    EXPECT_TRUE(PlanRestore(empty.path(), root.path(), "/", entries).items.isEmpty());
}

TEST_F(TableBackupTest, ReplacingGivesBackEveryTableByteForByteOrNothingWhenAWriteFails)
{
    writeAllTables("backed up");
    QList<QByteArray> original;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(CopyFileAtomically(target(i), copy(i), nullptr));
        original << bytesOf(target(i));
    }
    writeAllTables("changed later");
    const RestorePlan plan = PlanRestore(backup.path(), root.path(), "/", entries);
    ASSERT_EQ(plan.items.size(), 6);

    // One target that cannot be written: every other target is unchanged.
    QList<RestoreItem> broken = plan.items;
    // The fourth item points into a folder that does not exist, so its write must fail.
    broken[3].target = root.path() + "/NoSuchFolder/SlideShowsHDR.cds";
    QList<QByteArray> changed;
    for (int i = 0; i < 6; ++i)
        changed << bytesOf(target(i));
    QString error;
    // On any failure the replace reports no replaced tables and an error, and leaves all six
    // targets as they were: all or nothing.
    EXPECT_TRUE(ReplaceFromCopies(broken, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bytesOf(target(i)), changed[i]) << i;

    error.clear();
    // With every target writable, all six are replaced and each target holds the backed-up bytes
    // again.
    const QStringList replaced = ReplaceFromCopies(plan.items, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(replaced.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bytesOf(target(i)), original[i]) << i;
    // Nothing but the tables in the folders.
    EXPECT_EQ(QDir(root.path() + "/SlideShow").entryList(QDir::Files).size(), 3);
}

// ---------------------------------------------------------------- settings file

class ProgramSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file() const { return dir.filePath("Settings.ini"); }
    QTemporaryDir dir;
};

TEST_F(ProgramSettingsTest, WrittenSettingsReadBackAndAreForTheUserOnly)
{
    // A missing file is not an error: found is false and the defaults are used, with the LAN scope
    // on loopback.
    const SettingsRead missing = ReadProgramSettings(file());
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.error.isEmpty());
    EXPECT_EQ(missing.settings, ProgramSettings());
    EXPECT_EQ(missing.settings.lanScope, LanScope::Loopback);

    ProgramSettings s;
    s.lanScope = LanScope::LocalNetwork;
    s.confirmNewComputers = false;
    s.mailPasswordsInKeyring = false;
    // Keys with separators and quotes test the INI escaping. The Facebook key has blanks around
    // it, which reading is expected to drop.
    s.keys(CloudService::GooglePhotos) = {"123456789012-abc.apps.example", "Secret, with = and ; \"quotes\""};
    s.keys(CloudService::Flickr) = {"0123456789abcdef0123456789abcdef", "0123456789abcdef"};
    s.keys(CloudService::Facebook).key = "  123456789012345  ";
    s.printFontSize = 6;
    s.mailsToRead = 0;
    s.language = "pt_BR";
    s.libraryFoldersChosen = true;
    // Folder paths containing ";", "=" and a backslash must survive the INI round trip.
    s.libraryFolders = {"/home/anna/Fotos; 2024 = Paris", "/media/anna/Kamera \\ alt"};
    QString error;
    ASSERT_TRUE(WriteProgramSettings(file(), s, &error)) << error.toStdString();
    const SettingsRead read = ReadProgramSettings(file());
    EXPECT_TRUE(read.found);
    EXPECT_TRUE(read.error.isEmpty());
    ProgramSettings expected = s;
    // Only the blanks around keys are dropped; every other field reads back exactly.
    expected.keys(CloudService::Facebook).key = "123456789012345"; // blanks around keys are dropped
    EXPECT_EQ(read.settings, expected);
    // The settings file is written with no group or other read or write bits.
    EXPECT_EQ(QFileInfo(file()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                  QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // Rewriting leaves one file and no temporary ones.
    ASSERT_TRUE(WriteProgramSettings(file(), ProgramSettings(), &error));
    // Rewriting leaves only Settings.ini in the folder, with no temporaries.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Settings.ini"}));
    EXPECT_EQ(ReadProgramSettings(file()).settings, ProgramSettings());
    // Every library folder taken away is a choice too, not "never chosen".
    ProgramSettings none;
    // libraryFoldersChosen with an empty list must read back as chosen, not as the default.
    none.libraryFoldersChosen = true;
    ASSERT_TRUE(WriteProgramSettings(file(), none, &error));
    EXPECT_EQ(ReadProgramSettings(file()).settings, none);
}

TEST_F(ProgramSettingsTest, ValuesOutOfRangeAndUnreadableFilesGiveTheDefaults)
{
    // Each value lies outside its range and falls back to its default: FontSize 99 to 0,
    // MailsToRead -4 to -1, and an unknown Scope to loopback. None of them is reported as an
    // error.
    writeBytes(file(), "[Print]\nFontSize=99\n[EMail]\nMailsToRead=-4\n[LocalNetwork]\nScope=everywhere\n");
    const SettingsRead r = ReadProgramSettings(file());
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(r.settings.printFontSize, 0);
    EXPECT_EQ(r.settings.mailsToRead, -1);
    EXPECT_EQ(r.settings.lanScope, LanScope::Loopback);

    // A folder where the file should be: reported, defaults used, nothing written over it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.ini"));
    // A folder counts as found but cannot be read, so an error is reported and the defaults are
    // used.
    const SettingsRead folder = ReadProgramSettings(dir.filePath("Folder.ini"));
    EXPECT_TRUE(folder.found);
    EXPECT_FALSE(folder.error.isEmpty());
    EXPECT_EQ(folder.settings, ProgramSettings());
}

TEST_F(ProgramSettingsTest, TheLoopbackEnvironmentKeepsTransfersOnThisComputer)
{
    ProgramSettings s;
    s.lanScope = LanScope::LocalNetwork;
    // The variable's earlier value is saved here and put back at the end, so the environment is
    // unchanged for later tests.
    const QByteArray before = qgetenv("ORVANE_LAN_SCOPE");
    qputenv("ORVANE_LAN_SCOPE", "loopback");
    // ORVANE_LAN_SCOPE=loopback overrides a stored LocalNetwork scope. Without the variable, the
    // stored scope is used.
    EXPECT_EQ(EffectiveLanScope(s), LanScope::Loopback);
    qunsetenv("ORVANE_LAN_SCOPE");
    EXPECT_EQ(EffectiveLanScope(s), LanScope::LocalNetwork);
    EXPECT_EQ(EffectiveLanScope(ProgramSettings()), LanScope::Loopback);
    // The variable is set again only if it existed before this test, since isNull tells an unset
    // variable apart from an empty one.
    if (!before.isNull())
        qputenv("ORVANE_LAN_SCOPE", before);
}
