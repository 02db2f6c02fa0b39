// The options window as the user meets it: the Options button fills and
// shows it, each tab's OK stores what it shows, a style applies at once, the
// folder fields and their dialogs, the settings kept beside the options
// table, and the backup and restore of every table.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/core/OptionsLayout.h"
#include "engines/core/ProgramSettings.h"
#include "engines/table/ClientDataSet.h"
#include "widgets/ImageControl.h"
#include "help/THelpWin1.h"
#include "engines/mail/MailAccounts.h"
#include "slideshow/SlideShowArea.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;
using orvane::table::ClientDataSet;
using orvane::table::FieldDef;
using orvane::table::FieldType;
namespace F = orvane::OptionsField;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QVariant storedOption(const QString &file, int field)
{
    ClientDataSet t;
    t.LoadFromFile(file);
    t.setIndexFieldNames("ID");
    t.First();
    return t.Value(field);
}

FileDialogResult chose(const QString &file)
{
    FileDialogResult r;
    r.accepted = true;
    r.files = {file};
    return r;
}

const QList<FieldDef> kShowFields = {{"Name", FieldType::String, 50}, {"Path", FieldType::String, 150}};

class OptionsWindowTest : public AppFixture {
protected:
    void start()
    {
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
    }
    void restart()
    {
        closeWindows();
        start();
    }
    TSetOptn1 &w() { return *SetOptn1; }
    QString sep() const { return QDir::separator(); }
    QString options() const { return rootFile("Options.cds"); }

    // Shows the window as the Options button does and runs `inside` while
    // it is open; the window is closed afterwards if it is still open.
    void withOptionsWindow(const std::function<void(TSetOptn1 &)> &inside)
    {
        dialogs->modalActions.push_back([inside](QDialog &window) { inside(static_cast<TSetOptn1 &>(window)); });
        mainControl("OptionsBtn")->click();
    }

    void okOn(QWidget *tab)
    {
        w().TabControl1->setCurrentWidget(tab);
        w().OKBtn->click();
    }

    // A photo album in the organizer (written to its file at once).
    void addAlbum(const QString &name)
    {
        organizer::RecordDetails d;
        d.recordType = " A";
        d.name = name;
        d.description = name + " pictures";
        models().albums.saveRecord(name, d);
    }

    void writeTable(const QString &path, const QString &mark)
    {
        ClientDataSet t(kShowFields);
        t.CreateDataSet();
        t.Append();
        t.setValue(0, mark);
        t.setValue(1, rootFile(mark + ".jpg"));
        t.Post();
        t.SaveToFile(path);
    }

    // A mail account table as the EMail Setup window writes it, with one
    // account named by the mark.
    static void writeMailAccount(const QString &path, const QString &mark)
    {
        ClientDataSet t(orvane::mail::mailAccountFieldDefs());
        t.CreateDataSet();
        t.Append();
        orvane::mail::NewMailAccountRecord(t);
        t.setValue(0, mark);
        t.Post();
        t.SaveToFile(path);
    }

    QStringList tableFiles() const
    {
        return {rootFile("Favorites/Favorites.cds"), rootFile("SlideShow/SlideShows.cds"),
                rootFile("SlideShow/SlideShowsAUD.cds"), rootFile("SlideShow/SlideShowsHDR.cds"),
                rootFile("Options.cds"), rootFile("EMailCfg.cds")};
    }
    QList<QByteArray> tableBytes() const
    {
        QList<QByteArray> all;
        for (const QString &f : tableFiles())
            all << bytesOf(f);
        return all;
    }

    // Every table of the backup with rows marked by `mark`.
    void fillTables(const QString &mark)
    {
        addAlbum(mark + " album");
        // A slide show with a picture (the three slide show files written at once).
        orvane::models::ShowsModel &shows = Orvane1->SlideShows->M.shows;
        shows.saveHeader(mark + " show", orvane::slideshow::ShowSettings());
        shows.addFile(mark + " show", rootFile(mark + ".jpg"), " 5", "FadeTransition", "t");
        shows.addFile(mark + " show", rootFile(mark + ".mp3"), "", "", "t");
        writeMailAccount(rootFile("EMailCfg.cds"), mark);
        Orvane1->LOCAL_USER = mark;
        Orvane1->UpDateOptionsFile();
    }

    void runBackup(const QString &folder)
    {
        QDir().mkpath(folder);
        withOptionsWindow([&](TSetOptn1 &o) {
            o.RDBACKREST1->setChecked(true);
            dialogs->saveAnswers.push_back(chose(folder + "/Backup.d"));
            okOn(o.TabItem4);
            EXPECT_TRUE(o.isVisible()) << "the window stays open after a backup";
            EXPECT_TRUE(o.Panel1->isVisible());
            EXPECT_EQ(o.Label10->text(), " Files Copied.");
        });
    }

    // Restores from folder; answers the replace questions with `answers` (Yes when none).
    QString runRestore(const QString &folder, std::deque<bool> answers = {})
    {
        QString label;
        if (answers.empty())
            answers.assign(6, true);
        withOptionsWindow([&](TSetOptn1 &o) {
            o.RDBACKREST2->setChecked(true);
            dialogs->openAnswers.push_back(chose(folder + "/Options.CDS"));
            dialogs->yesNoAnswers = answers;
            okOn(o.TabItem4);
            EXPECT_TRUE(o.isVisible());
            label = o.Label10->text();
        });
        return label;
    }
};

} // namespace

TEST_F(OptionsWindowTest, TheOptionsButtonFillsTheWindowFromTheStateAndTheTable)
{
    start();
    addAlbum("Family");
    addAlbum("Holidays");
    restart(); // the second start writes the default record
    TOrvane1 &m = *Orvane1;
    m.START_FAVORITES = "Holidays";
    m.WKALBCOUNT = 7;
    m.WKVIDCOUNT = 8;
    m.WKMUSCOUNT = 9;
    m.UpDateOptionsFile(); // as the organizer does when it numbers a new list
    m.NUMEMAIL_READ = 25;
    for (int round = 0; round < 2; ++round) {
        withOptionsWindow([&](TSetOptn1 &o) {
            EXPECT_EQ(o.windowTitle(), "Orvane Options");
            EXPECT_EQ(o.TabControl1->currentWidget(), o.TabItem2) << "Options is the first tab shown";
            EXPECT_FALSE(o.TabControl1->isTabVisible(o.TabControl1->indexOf(o.TabItem3))) << "EMail stays hidden";
            // Showing twice does not add the albums twice.
            ASSERT_EQ(o.CMBPHOTOALB->count(), 2) << "round " << round;
            EXPECT_EQ(o.CMBPHOTOALB->currentText(), "Holidays");
            EXPECT_EQ(o.CMBSLS->currentIndex(), -1) << "no slide show equals the start choice";
            EXPECT_EQ(o.ALBCOUNT->value(), 7);
            EXPECT_EQ(o.VIDCOUNT->value(), 8);
            EXPECT_EQ(o.MUSCOUNT->value(), 9);
            EXPECT_EQ(o.SpinBox1->value(), 25);
            EXPECT_EQ(o.Edit12->text(), m.SAVETOTRAN_FOLDER) << "a blank folder field shows the folder in use";
            EXPECT_EQ(o.ListBox1->currentItem()->text(), "Air");
            EXPECT_FALSE(o.Panel1->isVisible());
            o.CancelBtn->click();
        });
        EXPECT_FALSE(w().isVisible());
    }
    EXPECT_EQ(dialogs->count("modal"), 2);
}

TEST_F(OptionsWindowTest, OkOnTheOptionsTabStoresEveryFieldAndTheCounters)
{
    start();
    addAlbum("Family");
    const QString inbox = rootFile("Inbox");
    QDir().mkpath(inbox);
    withOptionsWindow([&](TSetOptn1 &o) {
        o.Edit12->setText(inbox); // no final separator
        o.Edit13->setText("Dora");
        o.Edit14->setText(rootFile("Pictures"));
        o.CHKRMTSAVE->setChecked(true);
        o.CHKQKSTOF->setChecked(true);
        o.ALBCOUNT->setValue(12);
        o.VIDCOUNT->setValue(13);
        o.MUSCOUNT->setValue(14);
        o.CMBPHOTOALB->setCurrentIndex(0);
        okOn(o.TabItem2);
        EXPECT_FALSE(o.isVisible()) << "OK closes the window";
    });
    TOrvane1 &m = *Orvane1;
    EXPECT_EQ(m.SAVETOTRAN_FOLDER, inbox + sep());
    EXPECT_EQ(m.LOCAL_USER, "Dora");
    EXPECT_EQ(m.START_THUMBNAILS, rootFile("Pictures"));
    EXPECT_TRUE(m.AUTOSAVETRAN_FLG);
    EXPECT_TRUE(m.QKSTRTNO_FLG);
    EXPECT_EQ(QList<int>({m.WKALBCOUNT, m.WKVIDCOUNT, m.WKMUSCOUNT}), QList<int>({12, 13, 14}));
    const std::pair<int, QVariant> stored[] = {
        {F::SaveToFolder, inbox + sep()}, {F::LocalUser, "Dora"},     {F::ThumbPath, rootFile("Pictures")},
        {F::AutoSaveTrans, true},         {F::QuikStrtOff, true},     {F::AlbCounter, 12},
        {F::VidCounter, 13},              {F::MusCounter, 14},        {F::PhotoAlbum, "Family"},
    };
    for (const auto &[field, value] : stored)
        EXPECT_EQ(storedOption(options(), field).toString(), value.toString()) << field;

    // The next start reads them back into the window.
    restart();
    withOptionsWindow([&](TSetOptn1 &o) {
        EXPECT_EQ(o.Edit13->text(), "Dora");
        EXPECT_EQ(o.Edit12->text(), inbox + sep());
        EXPECT_EQ(o.ALBCOUNT->value(), 12);
        EXPECT_TRUE(o.CHKQKSTOF->isChecked());
        EXPECT_EQ(o.CMBPHOTOALB->currentText(), "Family");
    });
}

// The organizer numbers new lists with the counters and stores them; the
// window shows the numbers in use, not those of its last showing.
TEST_F(OptionsWindowTest, TheCountersFollowTheOrganizer)
{
    start();
    withOptionsWindow([](TSetOptn1 &o) { EXPECT_EQ(o.ALBCOUNT->value(), 1); });
    Orvane1->WKALBCOUNT = 4; // as a new album does
    Orvane1->WKMUSCOUNT = 3;
    Orvane1->UpDateOptionsFile();
    withOptionsWindow([](TSetOptn1 &o) {
        EXPECT_EQ(o.ALBCOUNT->value(), 4);
        EXPECT_EQ(o.MUSCOUNT->value(), 3);
    });
}

TEST_F(OptionsWindowTest, TheFolderForReceivedFiles)
{
    start();
    const QString pictures = Orvane1->ROOTPATH + sep() + "Pictures" + sep();
    QFile blocker(rootFile("AFile"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        QString typed;
        QString stored; // empty: refused
        const char *why;
    } cases[] = {
        {rootFile("In"), rootFile("In") + sep(), "a new folder is made and gets its separator"},
        {rootFile("In") + sep(), rootFile("In") + sep(), "a final separator stays single"},
        {"", pictures, "blank: the default folder, never the file system's root"},
        {"   ", pictures, "blank: the default folder"},
        {rootFile("AFile") + sep() + "Sub", "", "a folder that cannot be made is refused"},
    };
    for (const auto &c : cases) {
        const QByteArray storedBefore = bytesOf(options());
        const QString folderBefore = Orvane1->SAVETOTRAN_FOLDER;
        const int warnings = dialogs->count("warning");
        withOptionsWindow([&](TSetOptn1 &o) {
            o.Edit12->setText(c.typed);
            okOn(o.TabItem2);
            EXPECT_EQ(o.isVisible(), c.stored.isEmpty()) << c.why;
        });
        if (c.stored.isEmpty()) {
            EXPECT_EQ(dialogs->count("warning"), warnings + 1) << c.why;
            EXPECT_TRUE(dialogs->last("warning")->text.contains("cannot be created")) << c.why;
            EXPECT_EQ(Orvane1->SAVETOTRAN_FOLDER, folderBefore) << c.why;
            EXPECT_EQ(bytesOf(options()), storedBefore) << c.why;
        } else {
            EXPECT_EQ(Orvane1->SAVETOTRAN_FOLDER, c.stored) << c.why;
            EXPECT_EQ(storedOption(options(), F::SaveToFolder).toString(), c.stored) << c.why;
            EXPECT_TRUE(QFileInfo(c.stored).isDir()) << c.why;
        }
        SetOptn1->Edit12->clear();
    }
}

TEST_F(OptionsWindowTest, AStyleAppliesAtOnceAndOkStoresIt)
{
    start();
    const QString air = qApp->styleSheet();
    ASSERT_TRUE(air.contains("\"Air\""));
    withOptionsWindow([&](TSetOptn1 &o) {
        o.TabControl1->setCurrentWidget(o.TabItem1);
        o.ListBox1->setCurrentRow(o.ListBox1->row(o.ListBox1->findItems("Vapor", Qt::MatchExactly).first()));
        EXPECT_TRUE(qApp->styleSheet().contains("\"Vapor\"")) << "the clicked style is shown at once";
        o.ListBox1->setCurrentRow(o.ListBox1->row(o.ListBox1->findItems("Dark", Qt::MatchExactly).first()));
        EXPECT_TRUE(qApp->styleSheet().contains("\"Dark\""));
        o.CancelBtn->click();
    });
    // Cancel keeps the preview on screen but stores nothing.
    EXPECT_TRUE(qApp->styleSheet().contains("\"Dark\""));
    EXPECT_EQ(Orvane1->STYLE_NAME, "Air.Style");
    EXPECT_EQ(storedOption(options(), F::Style).toString(), "Air.Style");

    withOptionsWindow([&](TSetOptn1 &o) {
        o.ListBox1->setCurrentRow(o.ListBox1->row(o.ListBox1->findItems("Vapor", Qt::MatchExactly).first()));
        okOn(o.TabItem1);
        EXPECT_FALSE(o.isVisible());
    });
    EXPECT_EQ(Orvane1->STYLE_NAME, "Vapor.Style");
    EXPECT_TRUE(qApp->styleSheet().contains("\"Vapor\""));
    EXPECT_EQ(storedOption(options(), F::Style).toString(), "Vapor.Style");
    EXPECT_EQ(Orvane1->Media->TreeView3->property("textColor").value<QColor>().rgba(), 0xFFF0FBFFu);
    // The next start comes up in it.
    restart();
    EXPECT_EQ(Orvane1->STYLE_NAME, "Vapor.Style");
    EXPECT_TRUE(qApp->styleSheet().contains("\"Vapor\""));

    // OK on the Styles tab with nothing chosen does nothing; a style whose
    // file is missing is stored all the same and leaves the style in force.
    QFile::remove(Orvane1->STYLE_PATH + "Jet.Style");
    withOptionsWindow([&](TSetOptn1 &o) {
        o.ListBox1->setCurrentRow(-1);
        okOn(o.TabItem1);
        EXPECT_TRUE(o.isVisible());
        o.ListBox1->setCurrentRow(o.ListBox1->row(o.ListBox1->findItems("Jet", Qt::MatchExactly).first()));
        okOn(o.TabItem1);
    });
    EXPECT_EQ(Orvane1->STYLE_NAME, "Jet.Style");
    EXPECT_TRUE(qApp->styleSheet().contains("\"Vapor\""));
    EXPECT_EQ(storedOption(options(), F::Style).toString(), "Jet.Style");
}

TEST_F(OptionsWindowTest, TheFolderFieldsOpenTheirDialogs)
{
    start();
    addAlbum("Family");
    const QString photos = rootFile("Photos");
    QDir().mkpath(photos);
    withOptionsWindow([&](TSetOptn1 &o) {
        // A cancelled dialog changes nothing.
        o.Edit14->setText("keep");
        o.Edit14DblClick();
        EXPECT_EQ(o.Edit14->text(), "keep");
        const Asked *asked = dialogs->last("open");
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->title, "Select ThumbNail Startup Folder");
        EXPECT_EQ(asked->fileName, "a");
        EXPECT_TRUE(asked->filter.startsWith("Bitmap | *.bmp;|Icon | *.ico;"));
        // Today's formats in "All Picture Files" and in rows after it.
        EXPECT_TRUE(asked->filter.contains(
            "All Picture Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf;*.webp;*.avif;*.heic;"))
            << asked->filter.toStdString();

        dialogs->openAnswers.push_back(chose(photos + sep() + "a"));
        QTest::mouseDClick(o.Edit14, Qt::LeftButton);
        EXPECT_EQ(o.Edit14->text(), photos);
        EXPECT_EQ(Orvane1->START_THUMBNAILS, photos);

        dialogs->openAnswers.push_back(chose(photos + sep() + "x.jpg"));
        o.Edit12Btn->click(); // the button beside the field does the same as its double click
        EXPECT_EQ(dialogs->last("open")->title, "Select Folder for Mobile Photo Transfers");
        EXPECT_EQ(o.Edit12->text(), photos);
        EXPECT_EQ(Orvane1->SAVETOTRAN_FOLDER, photos);

        const QString shared = rootFile("Shared/Favorites.cds");
        QDir().mkpath(rootFile("Shared"));
        dialogs->saveAnswers.push_back(chose(shared));
        o.Edit15DblClick();
        const Asked *save = dialogs->last("save");
        EXPECT_EQ(save->title, "Save Favorites.cds to Public Folder for Photo Album Transfer");
        EXPECT_EQ(save->filter, "Favorites | *.cds");
        EXPECT_EQ(save->fileName, "Favorites.cds");
        EXPECT_EQ(o.Edit15->text(), shared);
        EXPECT_EQ(bytesOf(shared), bytesOf(rootFile("Favorites/Favorites.cds")));
    });
}

// Values that Options.cds has no field for live in Settings.ini: the
// settings of the sharing services, the print font size and the number of
// mails read.
TEST_F(OptionsWindowTest, SharingSettingsAndSpinBoxesAreKeptInTheSettingsFile)
{
    start();
    const QByteArray optionsBefore = bytesOf(options());
    withOptionsWindow([&](TSetOptn1 &o) {
        o.SpinBox2->setValue(5);
        EXPECT_EQ(Orvane1->MULTPLYFONT.toInt(), 5) << "a spin box sets its value at once";
        o.SpinBox1->setValue(40);
        EXPECT_EQ(Orvane1->NUMEMAIL_READ, 40);
        o.SPNJPGQUAL->setValue(80);
        EXPECT_EQ(Orvane1->JPG_QUAL, 80);
        o.TabControl1->setCurrentWidget(o.TabItem5);
        // Turning the local network on asks first; No leaves it off.
        dialogs->yesNoAnswers = {false};
        o.CHKLANSCOPE->click();
        EXPECT_FALSE(o.CHKLANSCOPE->isChecked());
        dialogs->yesNoAnswers = {true};
        o.CHKLANSCOPE->click();
        EXPECT_TRUE(o.CHKLANSCOPE->isChecked());
        o.CHKKEYRING->setChecked(false);
        o.CloudKeys[1].key->setText("0123456789abcdef0123456789abcdef");
        o.CloudKeys[1].secret->setText("fedcba9876543210");
        okOn(o.TabItem5);
        EXPECT_FALSE(o.isVisible());
    });
    const SettingsRead read = ReadProgramSettings(rootFile("Settings.ini"));
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.settings.lanScope, LanScope::LocalNetwork);
    EXPECT_FALSE(read.settings.mailPasswordsInKeyring);
    EXPECT_EQ(read.settings.keys(CloudService::Flickr).key, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(read.settings.keys(CloudService::Flickr).secret, "fedcba9876543210");
    EXPECT_EQ(read.settings.printFontSize, 5);
    EXPECT_EQ(read.settings.mailsToRead, 40);
    // The options table keeps its 33 fields.
    ClientDataSet t;
    t.LoadFromFile(options());
    EXPECT_EQ(t.FieldDefs(), OptionsFieldDefs());
    EXPECT_NE(bytesOf(options()), optionsBefore);

    restart();
    EXPECT_EQ(Orvane1->MULTPLYFONT.toInt(), 5);
    EXPECT_EQ(Orvane1->NUMEMAIL_READ, 40);
    withOptionsWindow([&](TSetOptn1 &o) {
        EXPECT_TRUE(o.CHKLANSCOPE->isChecked());
        EXPECT_FALSE(o.CHKKEYRING->isChecked());
        EXPECT_EQ(o.CloudKeys[1].secret->text(), "fedcba9876543210");
        EXPECT_EQ(o.SpinBox2->value(), 5);
        EXPECT_EQ(o.SpinBox1->value(), 40);
        // Cancel stores nothing.
        o.CloudKeys[1].secret->setText("changed");
        o.CancelBtn->click();
    });
    EXPECT_EQ(ReadProgramSettings(rootFile("Settings.ini")).settings.keys(CloudService::Flickr).secret,
              "fedcba9876543210");
}

TEST_F(OptionsWindowTest, AnUnreadableSettingsFileIsReportedAndLeftAlone)
{
    QDir().mkpath(rootFile("Settings.ini")); // a folder where the file should be
    start();
    EXPECT_EQ(dialogs->count("warning"), 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("Settings.ini"));
    EXPECT_EQ(SetOptn1->Settings, ProgramSettings());
    withOptionsWindow([&](TSetOptn1 &o) { okOn(o.TabItem2); });
    EXPECT_TRUE(QFileInfo(rootFile("Settings.ini")).isDir());
    EXPECT_TRUE(dialogs->last("warning")->text.contains("cannot be saved"));
    EXPECT_TRUE(QFileInfo::exists(options())) << "the options are stored all the same";
}

TEST_F(OptionsWindowTest, HelpShowsTheSettingsTopicAndConnectLooksForComputers)
{
    start();
    withOptionsWindow([&](TSetOptn1 &o) {
        o.HelpBtn->click();
        ASSERT_TRUE(findWindow<THelpWin1>());
        EXPECT_TRUE(findWindow<THelpWin1>()->isVisible());
        EXPECT_EQ(findWindow<THelpWin1>()->CurrentTopic, 5);
        EXPECT_FALSE(Orvane1->FRMOPTIONS_FLG) << "the help window clears the flag";
        const int warnings = dialogs->count("warning");
        // Transfers are connected: Connect and a choice reach them, no warning.
        int searches = 0, chosen = -1;
        QObject::connect(&o, &TSetOptn1::findComputersRequested, [&] { ++searches; });
        QObject::connect(&o, &TSetOptn1::computerChosen, [&](int i) { chosen = i; });
        o.ConnectBtn->click();
        EXPECT_EQ(searches, 1);
        o.CMBUSERS->addItems({"GalveryApp1:Ann 12", "GalveryApp1:Ben 7"});
        o.CMBUSERS->setCurrentIndex(1);
        o.CMBUSERSChange();
        EXPECT_EQ(chosen, 1);
        EXPECT_EQ(dialogs->count("warning"), warnings);
    });
}

// The Options button reads the options again; the picture being edited,
// with its unsaved edits, stays in the editor.
TEST_F(OptionsWindowTest, TheOptionsButtonKeepsThePictureBeingEdited)
{
    start();
    restart(); // the options table holds its record
    TOrvane1 &m = *Orvane1;
    const QString first = writePicture(rootFile("first.png"), 40, 30, 0xFF112233);
    m.LASTPICTURE = first;
    m.UpDateOptionsFile(); // the table remembers first.png
    const QString second = writePicture(rootFile("second.png"), 50, 20, 0xFF445566);
    m.CURRENT_PATH = second;
    m.Editor->OpenInEditor(QImage(second));
    m.NEEDSAVE_FLG = true;
    const QString lastBefore = m.LASTPICTURE;
    withOptionsWindow([](TSetOptn1 &o) { o.CancelBtn->click(); });
    EXPECT_EQ(m.CURRENT_PATH, second);
    EXPECT_EQ(m.LASTPICTURE, lastBefore);
    EXPECT_TRUE(m.NEEDSAVE_FLG);
    EXPECT_EQ(m.Editor->Image1->Bitmap().size(), QSize(50, 20));
}

TEST_F(OptionsWindowTest, BackupThenRestoreGivesBackEveryTableByteForByte)
{
    start();
    fillTables("backed up");
    const QList<QByteArray> original = tableBytes();
    for (int i = 0; i < original.size(); ++i)
        ASSERT_FALSE(original[i].isEmpty()) << tableFiles()[i].toStdString();
    const QString folder = rootFile("Backup");
    runBackup(folder);
    const QStringList copies = {"Favorites.cds", "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds",
                                "Options.CDS", "EMailCfg.CDS"};
    for (int i = 0; i < copies.size(); ++i)
        EXPECT_EQ(bytesOf(folder + "/" + copies[i]), original[i]) << copies[i].toStdString();
    EXPECT_EQ(dialogs->count("yesNo"), 0) << "no copy existed, nothing to ask";

    fillTables("changed later");
    ASSERT_NE(tableBytes(), original);
    EXPECT_EQ(runRestore(folder), " Files Restored.");
    EXPECT_EQ(dialogs->count("yesNo"), 6) << "every existing table is replaced only after a Yes";
    EXPECT_TRUE(dialogs->last("yesNo")->text.startsWith("File: " + rootFile("EMailCfg.cds") + " AlreadyExists."));
    EXPECT_EQ(tableBytes(), original);
    // The restored options are in force, and the window shows them.
    EXPECT_EQ(Orvane1->LOCAL_USER, "backed up");
    EXPECT_EQ(SetOptn1->Edit13->text(), "backed up");
    // The organizer reads the restored table: the later album is gone.
    EXPECT_EQ(models().albums.albumNames(), QStringList({"backed up album"}));
    // So does the Slide Show tab.
    EXPECT_EQ(Orvane1->SlideShows->M.shows.showNames(), QStringList({"backed up show"}));
    // Closing the program writes nothing over the restored files.
    closeWindows();
    EXPECT_EQ(tableBytes().mid(0, 4), original.mid(0, 4));
    EXPECT_EQ(storedOption(options(), F::LocalUser).toString(), "backed up");
}

TEST_F(OptionsWindowTest, ARestoreFromADamagedBackupChangesNothing)
{
    start();
    fillTables("backed up");
    const QString folder = rootFile("Backup");
    runBackup(folder);
    fillTables("current");
    const QList<QByteArray> current = tableBytes();
    const QStringList albums = models().albums.albumNames();
    const struct {
        const char *copy;
        QByteArray damage; // empty: cut the copy in half
    } cases[] = {{"SlideShowsHDR.cds", {}}, {"EMailCfg.CDS", "<DATAPACKET Version=\"2.0\"><ROWDATA>"},
                 {"Favorites.cds", "\0\1\2 garbage"}};
    for (const auto &c : cases) {
        const QString path = folder + "/" + c.copy;
        const QByteArray good = bytesOf(path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.damage.isEmpty() ? good.left(good.size() / 2) : c.damage);
        f.close();
        const int questions = dialogs->count("yesNo");
        EXPECT_EQ(runRestore(folder), " Nothing Restored.") << c.copy;
        EXPECT_EQ(dialogs->count("yesNo"), questions) << "nothing is asked when nothing can be restored";
        const Asked *warning = dialogs->last("warning");
        ASSERT_TRUE(warning);
        EXPECT_TRUE(warning->text.contains("Nothing was restored")) << c.copy;
        EXPECT_TRUE(warning->text.contains(QString::fromLatin1(c.copy) + ":")) << warning->text.toStdString();
        EXPECT_EQ(tableBytes(), current) << c.copy;
        EXPECT_EQ(models().albums.albumNames(), albums);
        QFile g(path);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(good);
    }
}

TEST_F(OptionsWindowTest, BackupAsksBeforeReplacingACopyAndRestoreSkipsWhatIsAnsweredNo)
{
    start();
    fillTables("first");
    const QString folder = rootFile("Backup");
    runBackup(folder);
    const QByteArray oldCopy = bytesOf(folder + "/Favorites.cds");
    fillTables("second");
    // No for the organizer's copy, Yes for the others.
    withOptionsWindow([&](TSetOptn1 &o) {
        dialogs->saveAnswers.push_back(chose(folder + "/Backup.d"));
        dialogs->yesNoAnswers = {false, true, true, true, true, true};
        okOn(o.TabItem4);
        EXPECT_EQ(o.Label10->text(), " Files Copied.");
    });
    EXPECT_EQ(dialogs->count("yesNo"), 6);
    EXPECT_EQ(dialogs->asked[dialogs->asked.size() - 6].text,
              "File: " + folder + sep() + "Favorites.cds AlreadyExists. Do you want to Replace the File ?");
    EXPECT_EQ(bytesOf(folder + "/Favorites.cds"), oldCopy);
    EXPECT_EQ(bytesOf(folder + "/Options.CDS"), bytesOf(options()));

    // A restore answered No for the options keeps them; the rest is restored.
    fillTables("third");
    const QByteArray optionsNow = bytesOf(options());
    EXPECT_EQ(runRestore(folder, {true, true, true, true, false, true}), " Files Restored.");
    EXPECT_EQ(bytesOf(options()), optionsNow);
    EXPECT_EQ(bytesOf(tableFiles()[0]), oldCopy);

    // A backup without "Options.CDS" leaves the options as they are.
    QFile::remove(folder + "/Options.CDS");
    Orvane1->LOCAL_USER = "fourth";
    Orvane1->UpDateOptionsFile();
    const QByteArray optionsFourth = bytesOf(options());
    EXPECT_EQ(runRestore(folder), " Files Restored.");
    EXPECT_EQ(bytesOf(options()), optionsFourth);
    EXPECT_EQ(Orvane1->LOCAL_USER, "fourth");

    // A folder without copies restores nothing and says so.
    const QString empty = rootFile("Empty");
    QDir().mkpath(empty);
    EXPECT_TRUE(runRestore(empty).startsWith(" No Backup Copies found"));
    // Cancelling the folder dialog changes nothing and shows nothing.
    withOptionsWindow([&](TSetOptn1 &o) {
        o.RDBACKREST2->setChecked(true);
        okOn(o.TabItem4);
        EXPECT_FALSE(o.Panel1->isVisible());
    });
}

// What a screen reader finds in the window: every control a person works
// with has a name to read, never its internal name, and controls without a
// caption say what they do.
TEST_F(OptionsWindowTest, EveryControlHasANameAPersonReads)
{
    start();
    static const QRegularExpression internal(QStringLiteral("^([A-Z][A-Za-z]*[0-9]+[A-Z]?|[A-Z]{3,}[0-9]*)$"));
    QStringList faults;
    int checked = 0;
    for (QWidget *c : SetOptn1->findChildren<QWidget *>()) {
        const bool interactive = qobject_cast<QAbstractButton *>(c) || qobject_cast<QAbstractItemView *>(c) ||
                                 qobject_cast<QAbstractSpinBox *>(c) || qobject_cast<QComboBox *>(c) ||
                                 qobject_cast<QLineEdit *>(c) || qobject_cast<QTabWidget *>(c);
        if (!interactive || c->objectName().isEmpty() || c->objectName().startsWith("qt_") ||
            (c->parentWidget() && c->parentWidget()->inherits("QTabBar")) || c->inherits("QComboBoxPrivateContainer"))
            continue;
        if (qobject_cast<QLineEdit *>(c) && qobject_cast<QAbstractSpinBox *>(c->parentWidget()))
            continue; // the edit inside a spin box
        ++checked;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c);
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty() || name == c->objectName() || internal.match(name).hasMatch())
            faults << c->objectName() + " named \"" + name + "\"";
        // A button that shows no words says what it does (a check box's
        // caption is the label beside it, which names it).
        if (auto *b = qobject_cast<QAbstractButton *>(c); b && !qobject_cast<QCheckBox *>(c) &&
                                                          (b->text().trimmed().isEmpty() || b->text() == "...") &&
                                                          b->toolTip().isEmpty())
            faults << c->objectName() + " has no caption and no hint";
        if (qobject_cast<QCheckBox *>(c)) {
            auto *label = c->parentWidget()->findChild<QLabel *>(c->objectName() + "Label");
            if (!label || label->text() != name || label->buddy() != c)
                faults << c->objectName() + ": its caption is not the label beside it";
        }
    }
    EXPECT_GT(checked, 40);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}
