// The Batch tab on the real main window: modes, checks, the runs on worker
// threads with their list and status texts, the location dialog and the
// pop-up menu.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "widgets/TrackBar.h"
#include "engines/codec/Codec.h"
#include "batch/BatchArea.h"
#include "mail/MailArea.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

using namespace orvane;
using namespace orvane::testing;

namespace {

class BatchTabTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
        b = Orvane1->Batch;
        Orvane1->setActiveTab(MainTab::Batch);
    }
    void TearDown() override
    {
        b->WaitForRun();
        AppFixture::TearDown();
    }
    QStringList addFiles(const QStringList &names, int w = 40, int h = 30)
    {
        QDir(root()).mkpath("src");
        QStringList paths;
        for (const QString &n : names) {
            // Through the codec layer, which writes every format of the list (GIF too).
            QImage picture(w, h, QImage::Format_RGB32);
            picture.fill(QColor(60, 90, 120));
            EXPECT_TRUE(codec::encodeFile(picture, rootFile("src/" + n)));
            paths << rootFile("src/" + n);
        }
        b->open(paths, 1);
        return paths;
    }
    void run()
    {
        b->BTOKBtn->click();
        b->WaitForRun();
    }
    BatchArea *b = nullptr;
};

} // namespace

TEST_F(BatchTabTest, EachModeShowsItsFieldsAndPanels)
{
    struct Case {
        QRadioButton *BatchArea::*button;
        const char *mode;
        bool location, adjustments, html;
    };
    const Case cases[] = {{&BatchArea::RDBTCOPY, "C", true, true, false},   {&BatchArea::RDBTMOVE, "M", true, true, false},
                          {&BatchArea::RDBTRENAME, "R", true, true, false}, {&BatchArea::RDBTSEND, "S", false, false, false},
                          {&BatchArea::RDBTEDIT, "E", true, true, false},   {&BatchArea::RDBTHTML, "H", true, false, true},
                          {&BatchArea::RDBMERG, "V", true, false, false},   {&BatchArea::RDBTCONVERT, "F", true, true, false}};
    for (const Case &c : cases) {
        (b->*c.button)->click();
        EXPECT_EQ(Orvane1->Batch->DSTMODE, c.mode);
        EXPECT_EQ(b->Edit4->isEnabled(), c.location) << c.mode;
        EXPECT_EQ(b->Panel6->isVisible(), c.adjustments) << c.mode;
        EXPECT_EQ(b->Panel7->isVisible(), c.html) << c.mode;
        EXPECT_FALSE((b->*c.button)->accessibleName().isEmpty() && (b->*c.button)->text().isEmpty());
        EXPECT_EQ(b->CMBCONVERT->isEnabled(), QString(c.mode) == "F") << c.mode;
    }
    EXPECT_EQ(b->RDBMERG->text(), "Merge 12");
    EXPECT_EQ(b->BTOKBtn->toolTip(), "Run the Process");
    EXPECT_EQ(b->Edit4->toolTip(), "Double Click to locate Folder or File Location");
    EXPECT_EQ(b->Label9->text(), "Save Files to Location:");
    EXPECT_EQ(b->Edit5->text(), "80");
    EXPECT_EQ(b->Edit6->text(), "100");
    EXPECT_TRUE(b->CHKASPECTRATIO->isChecked());
    EXPECT_TRUE(b->RDUSE1->isChecked());
    EXPECT_EQ(b->CMBCLRB->currentText(), "White");
    EXPECT_EQ(b->CMBCLRT->currentText(), "Black");
    // Choosing a use re-runs the HTML set-up.
    b->RDBTCOPY->click();
    b->RDUSE2->click();
    EXPECT_EQ(Orvane1->Batch->DSTMODE, "H");
}

TEST_F(BatchTabTest, ChecksStopTheRunWithTheirMessages)
{
    struct Case {
        const char *mode;
        bool files;
        const char *location;
        const char *message; // empty: passes
    };
    const Case cases[] = {
        {"C", false, "/x", "You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files."},
        {"C", true, "  ", "Double Click the field below to locate the folder to copy, move or rename the files."},
        {"R", true, "/pics/", "You must Enter a Name with path to copy to give the files to be renamed."},
        {"R", true, "Holiday", "You must Enter a Name with path to copy to give the files to be renamed."},
        {"R", true, "/pics/Holiday.jpg", ""},
        {"E", true, "", ""},
        {"S", true, "", ""},
    };
    for (const Case &c : cases) {
        b->ListBox11->clear();
        if (c.files)
            addFiles({"a.png"});
        Orvane1->Batch->DSTMODE = c.mode;
        b->Edit4->setText(c.location);
        Orvane1->MESSAGEWIN_MSG.clear();
        EXPECT_EQ(b->CheckBatch(), QString(c.message).isEmpty()) << c.mode << c.location;
        EXPECT_EQ(Orvane1->MESSAGEWIN_MSG, c.message);
    }
}

TEST_F(BatchTabTest, DeleteAndDeleteAll)
{
    b->MenuItem22->trigger(); // Delete All on an empty list does nothing
    EXPECT_EQ(b->ListBox11->count(), 0);
    const QStringList files = addFiles({"a.png", "b.png", "c.png"});
    b->ListBox11->setCurrentRow(1);
    b->MenuItem21->trigger();
    EXPECT_EQ(b->BatchFiles(), (QStringList{files[0], files[2]}));
    b->ListBox11->setCurrentRow(1);
    Orvane1->currentArea().deleteItem(); // what the toolbar's Delete does on this tab
    EXPECT_EQ(b->ListBox11->count(), 1);
    b->MenuItem22->trigger();
    EXPECT_EQ(b->ListBox11->count(), 0);
    for (const QString &f : files)
        EXPECT_TRUE(QFile::exists(f)); // the list only
}

TEST_F(BatchTabTest, RenameThreeFilesThenTheSourcesGoAndTheListClears)
{
    const QStringList files = addFiles({"a.png", "b.jpg", "c.gif"});
    QDir(root()).mkpath("Pics");
    b->RDBTRENAME->click();
    b->Edit4->setText(rootFile("Pics/Holiday.jpg"));
    run();
    EXPECT_EQ(QDir(rootFile("Pics")).entryList(QDir::Files, QDir::Name),
              (QStringList{"Holiday1.png", "Holiday2.jpg", "Holiday3.gif"}));
    for (const QString &f : files)
        EXPECT_FALSE(QFile::exists(f));
    EXPECT_EQ(b->ListBox11->count(), 0);
    EXPECT_EQ(b->RENAME_FILE, "Holiday");
    EXPECT_EQ(Orvane1->COPYMOVETO_FOLDER, rootFile("Pics"));
    EXPECT_TRUE(Orvane1->statusText().startsWith("3 files of 3 renamed")) << Orvane1->statusText().toStdString();
    EXPECT_TRUE(b->BatchProgress->isHidden());
}

TEST_F(BatchTabTest, EditWithoutALocationWritesAdjustedFilesIntoThePicturesFolder)
{
    const QStringList files = addFiles({"a.png", "b.png"});
    b->RDBTEDIT->click();
    b->TrackBar6->SetValue(0.4);
    b->CHKBRIGHT->setChecked(true);
    run();
    const QString out = QDir(root()).filePath("Pictures/a.png");
    ASSERT_TRUE(QFile::exists(out)) << Orvane1->statusText().toStdString();
    EXPECT_GT(qGray(QImage(out).pixel(5, 5)), qGray(QImage(files[0]).pixel(5, 5)) + 20);
    EXPECT_TRUE(QFile::exists(files[0])); // Edit keeps the sources
    EXPECT_EQ(b->ListBox11->count(), 0);
    EXPECT_TRUE(Orvane1->statusText().contains("with Brightness")) << Orvane1->statusText().toStdString();
}

TEST_F(BatchTabTest, CopyGoesToTheFolderTheFieldNames)
{
    struct Case {
        QString field, expected; // expected: the folder the copy lands in
    };
    const Case cases[] = {
        {rootFile("typed/new"), rootFile("typed/new")},           // a new folder is made
        {rootFile("Pics/Holiday.jpg"), rootFile("Pictures")},     // a file name left by Rename: the last folder chosen
        {"relative", rootFile("Pictures")},
    };
    for (const Case &c : cases) {
        addFiles({"a.png"});
        Orvane1->COPYMOVETO_FOLDER = rootFile("Pictures") + "/";
        b->RDBTCOPY->click();
        b->Edit4->setText(c.field);
        run();
        EXPECT_TRUE(QFile::exists(c.expected + "/a.png")) << c.field.toStdString() << ": "
                                                          << Orvane1->statusText().toStdString();
        QFile::remove(c.expected + "/a.png");
    }
}

// A copy into a folder that already holds a file of the same name asks once
// for the run: Replace writes over it, Keep Both writes the new file under a
// free name and says so, Skip leaves it out, the close box writes nothing.
TEST_F(BatchTabTest, CopyOverFilesOfTheSameNameAsksOnceAndDoesWhatTheUserChose)
{
    struct Case {
        const char *button; // empty: the question's close box
        QStringList folder; // the target folder afterwards
        bool oldKept;       // out/a.png is still the file that was there
        const char *status; // in the status line
    };
    const Case cases[] = {
        {"ReplaceBtn", {"a.png", "b.png", "c.png"}, false, "3 files of 3 copied"},
        {"KeepBothBtn", {"a-2.png", "a.png", "b-2.png", "b.png", "c.png"}, true, "new ones as a-2.png, b-2.png"},
        {"SkipBtn", {"a.png", "b.png", "c.png"}, true, "skipped (already there): a.png, b.png"},
        {"", {"a.png", "b.png"}, true, "Nothing was written"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        QDir(rootFile("out")).removeRecursively();
        QDir(root()).mkpath("out");
        for (const char *name : {"a.png", "b.png"}) {
            QImage old(8, 8, QImage::Format_RGB32);
            old.fill(Qt::red);
            ASSERT_TRUE(old.save(rootFile(QString("out/") + name)));
        }
        const QByteArray oldBytes = [&] {
            QFile f(rootFile("out/a.png"));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        b->ListBox11->clear();
        addFiles({"a.png", "b.png", "c.png"});
        b->RDBTCOPY->click();
        b->Edit4->setText(rootFile("out"));
        const int asked = dialogs->count("modal");
        if (*c.button)
            dialogs->clickInNextModal(c.button);
        run();
        ASSERT_EQ(dialogs->count("modal"), asked + 1);
        EXPECT_EQ(dialogs->last("modal")->title, "Files Already There");
        EXPECT_TRUE(dialogs->last("modal")->text.contains("a.png\nb.png")) << dialogs->last("modal")->text.toStdString();
        EXPECT_EQ(QDir(rootFile("out")).entryList(QDir::Files, QDir::Name), c.folder);
        QFile a(rootFile("out/a.png"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll() == oldBytes, c.oldKept);
        EXPECT_TRUE(Orvane1->statusText().contains(c.status)) << Orvane1->statusText().toStdString();
    }

    // Keep Both twice in a row: the second copy takes the next free number.
    b->ListBox11->clear();
    addFiles({"a.png"});
    dialogs->clickInNextModal("KeepBothBtn");
    run();
    EXPECT_TRUE(QFile::exists(rootFile("out/a-2.png")));
    EXPECT_EQ(QDir(rootFile("out")).entryList({"a*.png"}, QDir::Files, QDir::Name),
              (QStringList{"a-2.png", "a.png"}));
    addFiles({"a.png"});
    dialogs->clickInNextModal("KeepBothBtn");
    run();
    EXPECT_EQ(QDir(rootFile("out")).entryList({"a*.png"}, QDir::Files, QDir::Name),
              (QStringList{"a-2.png", "a-3.png", "a.png"}));
}

TEST_F(BatchTabTest, AFailedCopyKeepsTheListAndReportsTheFile)
{
    const QStringList files = addFiles({"a.png"});
    QFile bad(rootFile("src/b.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no picture");
    bad.close();
    b->AddBatchFile(bad.fileName());
    QDir(root()).mkpath("out");
    b->RDBTMOVE->click();
    b->Edit4->setText(rootFile("out"));
    b->CHKHUE->setChecked(true); // re-encoded, so the bad file is read
    run();
    EXPECT_EQ(dialogs->count("error"), 1);
    EXPECT_EQ(b->ListBox11->count(), 2);
    EXPECT_TRUE(QFile::exists(files[0])); // a failed Move deletes no source
    EXPECT_TRUE(Orvane1->statusText().contains("stopped at")) << Orvane1->statusText().toStdString();
}

TEST_F(BatchTabTest, CancelLeavesTheSourcesAndTheList)
{
    QStringList names;
    for (int k = 0; k < 40; ++k)
        names << QString("p%1.png").arg(k);
    addFiles(names, 600, 400);
    QDir(root()).mkpath("out");
    b->RDBTMOVE->click();
    b->Edit4->setText(rootFile("out"));
    b->CHKBLUR->setChecked(true);
    b->BTOKBtn->click();
    EXPECT_TRUE(b->Running());
    EXPECT_TRUE(b->BatchProgress->isVisible());
    EXPECT_FALSE(b->BTOKBtn->isEnabled());
    b->BatchCancelBtn->click();
    b->WaitForRun();
    EXPECT_TRUE(Orvane1->statusText().startsWith("Cancelled:")) << Orvane1->statusText().toStdString();
    EXPECT_EQ(b->ListBox11->count(), 40);
    EXPECT_EQ(QDir(rootFile("src")).entryList(QDir::Files).size(), 40);
    for (const QString &f : QDir(rootFile("out")).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(f.endsWith(".png")) << f.toStdString(); // whole files only
}

TEST_F(BatchTabTest, HtmlWithABareNameGoesUnderTheRootFolderAndOpensTheFirstPage)
{
    addFiles({"a.png", "b.png", "c.png"});
    b->RDBTHTML->click();
    b->Edit4->setText("album");
    b->Edit7->setText("Our <trip>");
    b->CHKZIP->setChecked(true);
    run();
    const QString page = QDir(root()).filePath("album.Htm");
    EXPECT_EQ(b->Edit4->text(), page);
    EXPECT_EQ(b->HTML_PATH, page);
    ASSERT_TRUE(QFile::exists(page)) << Orvane1->statusText().toStdString();
    EXPECT_EQ(shell->opened, QStringList{page});
    EXPECT_TRUE(QFile::exists(QDir(root()).filePath("Our -trip-.Zip")));
    EXPECT_TRUE(Orvane1->statusText().startsWith("     3 Pictures Added - ")) << Orvane1->statusText().toStdString();
    EXPECT_TRUE(Orvane1->statusText().endsWith("   of   3 Total Files to 1 HTML Pages"));
    EXPECT_EQ(b->ListBox11->count(), 3); // the list stays after HTML

    // Again: the page exists, and No keeps it.
    dialogs->yesNoAnswers = {false};
    const qint64 before = QFileInfo(page).size();
    run();
    EXPECT_EQ(dialogs->last("yesNo")->text, "Do you want to Replace HTML File - " + page);
    EXPECT_EQ(QFileInfo(page).size(), before);
    EXPECT_EQ(shell->opened.size(), 1);

    // The same files added again are listed once: the album is not doubled.
    addFiles({"a.png", "b.png", "c.png"});
    EXPECT_EQ(b->ListBox11->count(), 3);
    EXPECT_TRUE(Orvane1->statusText().startsWith("3 files were already in the list"))
        << Orvane1->statusText().toStdString();
}

// The modern style: one page, its copies in the folder beside it, the
// description under the title; the classic settings that do not apply are off.
TEST_F(BatchTabTest, TheModernStyleWritesOnePageWithItsFolder)
{
    addFiles({"a.png", "b.png", "c.png"});
    b->RDBTHTML->click();
    EXPECT_EQ(b->CMBSTYLE->currentText(), "Classic pages");
    EXPECT_FALSE(b->EditDescription->isEnabled());
    b->CMBSTYLE->setCurrentIndex(b->CMBSTYLE->findText("Modern web page"));
    EXPECT_TRUE(b->EditDescription->isEnabled());
    EXPECT_FALSE(b->Edit5->isEnabled());
    EXPECT_FALSE(b->CMBCLRB->isEnabled());
    b->Edit4->setText(QDir(root()).filePath("web/index.html"));
    b->Edit7->setText("Our <trip>");
    b->EditDescription->setText("Three & more");
    run();
    const QString page = QDir(root()).filePath("web/index.html");
    ASSERT_TRUE(QFile::exists(page)) << Orvane1->statusText().toStdString();
    EXPECT_EQ(shell->opened, QStringList{page});
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("<h1>Our &lt;trip&gt;</h1>"));
    EXPECT_TRUE(text.contains("Three &amp; more"));
    EXPECT_EQ(text.count("loading=\"lazy\""), 3);
    EXPECT_EQ(QDir(QDir(root()).filePath("web/index_album/thumbs")).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(QFile::exists(QDir(root()).filePath("web/QLRZ_ThumbNails")));
    EXPECT_TRUE(Orvane1->statusText().endsWith("   of   3 Total Files to 1 HTML Pages"))
        << Orvane1->statusText().toStdString();
    EXPECT_TRUE(Orvane1->statusText().startsWith("     3 Pictures Added - "));
}

// A location that names a folder (there, or ending with the separator) gets
// the album inside it: its first page index.htm, the thumbnails and, for the
// web, the pictures beside it in that folder, nothing beside the folder.
TEST_F(BatchTabTest, AnAlbumForAFolderIsWrittenInsideIt)
{
    addFiles({"a.png", "b.png"});
    b->RDBTHTML->click();
    b->RDUSE2->click(); // for the web: the pictures are copied beside the pages
    QDir(root()).mkpath("Web/There");
    const struct {
        QString typed, folder;
    } cases[] = {{rootFile("Web/There"), rootFile("Web/There")}, {rootFile("Web/New") + "/", rootFile("Web/New")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        b->Edit4->setText(c.typed);
        run();
        EXPECT_EQ(b->Edit4->text(), c.folder + "/index.htm");
        EXPECT_EQ(QDir(c.folder).entryList(QDir::Files, QDir::Name), (QStringList{"a.png", "b.png", "index.htm"}))
            << Orvane1->statusText().toStdString();
        EXPECT_EQ(QDir(c.folder + "/QLRZ_ThumbNails").entryList(QDir::Files, QDir::Name),
                  (QStringList{"_a.png", "_b.png"}));
    }
    EXPECT_EQ(QDir(rootFile("Web")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(rootFile("Web")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"New", "There"}));
}

// Convert writes the listed files in the chosen format into the folder,
// asks before replacing one of the same name, and names the format in the
// status line.
TEST_F(BatchTabTest, ConvertWritesTheListedFilesInTheChosenFormat)
{
    addFiles({"a.png", "b.bmp", "c.gif"});
    QDir(root()).mkpath("out");
    b->RDBTCONVERT->click();
    ASSERT_GE(b->CMBCONVERT->findData("WEBP"), 0);
    b->CMBCONVERT->setCurrentIndex(b->CMBCONVERT->findData("WEBP"));
    b->Edit4->setText(rootFile("out"));
    run();
    EXPECT_EQ(QDir(rootFile("out")).entryList(QDir::Files, QDir::Name), (QStringList{"a.webp", "b.webp", "c.webp"}));
    for (const char *name : {"a.webp", "b.webp", "c.webp"}) {
        const codec::DecodeResult back = codec::decodeFile(rootFile("out/") + name);
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        EXPECT_EQ(back.format, codec::Format::Webp);
        EXPECT_EQ(back.image.size(), QSize(40, 30));
    }
    EXPECT_TRUE(Orvane1->statusText().startsWith("3 files of 3 converted to WEBP")) << Orvane1->statusText().toStdString();
    EXPECT_EQ(b->ListBox11->count(), 0);
    // Again into the same folder: asked once, Skip leaves them as they are.
    addFiles({"a.png"});
    dialogs->clickInNextModal("SkipBtn");
    run();
    EXPECT_EQ(dialogs->count("modal"), 1);
    EXPECT_EQ(QDir(rootFile("out")).entryList(QDir::Files).size(), 3);
}

TEST_F(BatchTabTest, MergeTwelveOfFourteenAndALocationWithoutExtension)
{
    QStringList names;
    for (int k = 0; k < 14; ++k)
        names << QString("m%1.png").arg(k);
    addFiles(names, 800, 600);
    b->RDBMERG->click();
    b->Edit4->setText(rootFile("sheet"));
    run();
    EXPECT_EQ(b->Edit4->text(), rootFile("sheet.jpg"));
    const QImage sheet(rootFile("sheet.jpg"));
    ASSERT_FALSE(sheet.isNull()) << Orvane1->statusText().toStdString();
    EXPECT_EQ(sheet.size(), QSize(860, 800));
    EXPECT_EQ(b->Image5->Bitmap().size(), QSize(860, 800));
    EXPECT_EQ(b->ListBox11->count(), 14); // the list stays after Merge 12
    EXPECT_TRUE(Orvane1->statusText().startsWith("Merge sheet of 12 pictures saved"));

    // Pictures too large for the room left are not counted as on the sheet.
    b->MenuItem22Click();
    QStringList big;
    for (int k = 0; k < 8; ++k)
        big << QString("big%1.png").arg(k);
    addFiles(big, 1600, 1200);
    b->Edit4->setText(rootFile("sheet2.jpg"));
    run();
    EXPECT_TRUE(Orvane1->statusText().startsWith("Merge sheet of 4 pictures; not wholly on the sheet"))
        << Orvane1->statusText().toStdString();

    // An extension outside the sheet formats: shown only.
    b->Edit4->setText(rootFile("sheet.wmf"));
    run();
    EXPECT_FALSE(QFile::exists(rootFile("sheet.wmf")));
    EXPECT_EQ(dialogs->count("error"), 0);
}

TEST_F(BatchTabTest, SendAttachesTheFilesAndOpensTheMailTab)
{
    const QStringList files = addFiles({"a.png", "b.png"});
    b->RDBTSEND->click();
    run();
    EXPECT_EQ(Orvane1->activeTab(), MainTab::CloudEMail);
    EXPECT_EQ(Orvane1->Mail->ListBox6->count(), 2);
    EXPECT_EQ(b->ListBox11->count(), 0);
}

TEST_F(BatchTabTest, TheLocationDialogFillsTheFieldByMode)
{
    FileDialogResult chosen;
    chosen.accepted = true;
    chosen.files = {rootFile("Pics/Beach.htm")};
    b->RDBTCOPY->click();
    dialogs->saveAnswers = {chosen};
    b->Edit4DblClick();
    EXPECT_EQ(b->Edit4->text(), rootFile("Pics"));
    EXPECT_EQ(Orvane1->COPYMOVETO_FOLDER, rootFile("Pics"));
    EXPECT_EQ(dialogs->last("save")->title, "Select Folder to Move or Copy Files To, Enter Name for Rename");
    EXPECT_EQ(dialogs->last("save")->fileName, "a");
    // The picture filter lists today's formats after the older rows.
    const QString filter = dialogs->last("save")->filter;
    EXPECT_TRUE(filter.startsWith("Bitmap | *.bmp;|Icon | *.ico;|Jpg | *.jpg;")) << filter.toStdString();
    EXPECT_TRUE(filter.contains("All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf;*.webp;*.avif;*.heic;"))
        << filter.toStdString();

    b->RDBTHTML->click();
    b->Edit7->clear();
    dialogs->saveAnswers = {chosen};
    b->Edit4DblClick();
    EXPECT_EQ(b->Edit4->text(), rootFile("Pics/Beach.htm"));
    EXPECT_EQ(b->Edit7->text(), "Beach");
    EXPECT_EQ(dialogs->last("save")->filter, "Html Page|*.htm;*.html");
    EXPECT_EQ(dialogs->last("save")->fileName, "a.htm");

    // Cancel changes nothing.
    b->Edit4DblClick();
    EXPECT_EQ(b->Edit4->text(), rootFile("Pics/Beach.htm"));
}

// The mode that runs is the mode whose button is checked, however it was
// checked: here without a click, as a screen reader's action or the keyboard
// may check it.
TEST_F(BatchTabTest, TheCheckedModeIsTheOneThatRuns)
{
    const QStringList files = addFiles({"a.png", "b.png"});
    QDir(root()).mkpath("out");
    b->RDBTMOVE->click();
    b->Edit4->setText(rootFile("out"));
    b->RDBTCOPY->setChecked(true);
    EXPECT_EQ(Orvane1->Batch->DSTMODE, "C");
    run();
    EXPECT_TRUE(Orvane1->statusText().startsWith("2 files of 2 copied")) << Orvane1->statusText().toStdString();
    for (const QString &f : files) {
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
        EXPECT_TRUE(QFile::exists(rootFile("out/" + QFileInfo(f).fileName())));
    }

    // Choosing a use of the HTML pages chooses the HTML mode, and shows it.
    b->RDUSE2->setChecked(true);
    EXPECT_EQ(Orvane1->Batch->DSTMODE, "H");
    EXPECT_TRUE(b->RDBTHTML->isChecked());
    EXPECT_TRUE(b->Panel7->isVisible());
    b->RDBTEDIT->setChecked(true);
    EXPECT_EQ(Orvane1->Batch->DSTMODE, "E");
    EXPECT_TRUE(b->Panel6->isVisible());
    EXPECT_FALSE(b->Panel7->isVisible());

    // The screen reader's own action on a mode button.
    QAccessibleInterface *move = QAccessible::queryAccessibleInterface(b->RDBTMOVE);
    ASSERT_NE(move, nullptr);
    ASSERT_NE(move->actionInterface(), nullptr);
    ASSERT_TRUE(move->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    move->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(b->RDBTMOVE->isChecked());
    EXPECT_EQ(Orvane1->Batch->DSTMODE, "M");
}

// Merge 12 never writes over a listed picture, and asks before it replaces
// any other file.
TEST_F(BatchTabTest, MergeSheetNeverReplacesAListedPictureAndAsksBeforeReplacingAFile)
{
    const QStringList files = addFiles({"red.jpg", "blue.png"}, 200, 150);
    const QString other = writePicture(rootFile("other.jpg"), 30, 20);
    QDir(root()).mkpath("folder.jpg");
    struct Case {
        QString location;
        bool answer;           // to the question, when one is asked
        const char *kind;      // what the user is shown: "warning", "yesNo"
        bool written;          // the sheet took the file's place
        const char *says;      // in the message
    };
    const Case cases[] = {
        {files[0], true, "warning", false, "is one of the listed pictures"},
        {rootFile("src/../src/blue.png"), true, "warning", false, "is one of the listed pictures"},
        {rootFile("folder.jpg"), true, "warning", false, "is a folder"},
        {other, false, "yesNo", false, "already exists. Do you want to replace it?"},
        {other, true, "yesNo", true, "already exists. Do you want to replace it?"},
    };
    b->RDBMERG->click();
    for (const Case &c : cases) {
        const QString target = QFileInfo(c.location).absoluteFilePath();
        const QByteArray before = QFileInfo(target).isFile() ? [&] {
            QFile f(target);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }() : QByteArray();
        const int asked = dialogs->count(c.kind);
        dialogs->yesNoAnswers = {c.answer};
        b->Edit4->setText(c.location);
        run();
        ASSERT_EQ(dialogs->count(c.kind), asked + 1) << c.location.toStdString();
        EXPECT_TRUE(dialogs->last(c.kind)->text.contains(c.says)) << dialogs->last(c.kind)->text.toStdString();
        if (c.written) {
            EXPECT_EQ(QImage(target).size(), QSize(860, 800));
            EXPECT_TRUE(Orvane1->statusText().contains("saved as")) << Orvane1->statusText().toStdString();
        } else if (QFileInfo(target).isFile()) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before) << c.location.toStdString();
            EXPECT_TRUE(Orvane1->statusText().startsWith("The merge sheet was not made"))
                << Orvane1->statusText().toStdString();
        }
    }
    EXPECT_EQ(b->ListBox11->count(), 2);
}

// Cancelling an album run over an earlier album in the same folder leaves
// the earlier album whole: its pages and every thumbnail they show.
TEST_F(BatchTabTest, CancellingAnAlbumLeavesTheEarlierAlbumWhole)
{
    addFiles({"a.png", "b.png", "c.png"});
    b->RDBTHTML->click();
    b->Edit4->setText(rootFile("album.htm"));
    run();
    const QString thumbs = rootFile("QLRZ_ThumbNails");
    const QStringList earlier = QDir(thumbs).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(earlier, (QStringList{"_a.png", "_b.png", "_c.png"})) << Orvane1->statusText().toStdString();

    QStringList names;
    for (int k = 0; k < 40; ++k)
        names << QString("p%1.png").arg(k);
    addFiles(names, 600, 400);
    dialogs->yesNoAnswers = {true}; // replace the album
    b->BTOKBtn->click();
    ASSERT_TRUE(b->Running());
    b->BatchCancelBtn->click();
    b->WaitForRun();
    EXPECT_TRUE(Orvane1->statusText().startsWith("Cancelled:")) << Orvane1->statusText().toStdString();
    EXPECT_EQ(QDir(thumbs).entryList(QDir::Files, QDir::Name), earlier);
    const QString page = QString::fromLatin1([&] {
        QFile f(rootFile("album.htm"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    EXPECT_EQ(page.count("<td><center>"), 3);
}

// Picture names with characters that mean something in a link or in HTML:
// every link and thumbnail of the page leads to its file.
TEST_F(BatchTabTest, AlbumLinksLeadToPicturesWhateverTheirNames)
{
    const QStringList names = {"back\\slash.png", "hash#1.png", "what?.png", "100%.png", "tom&jerry.png",
                               "say \"hi\".png", "a b.png", "\u00e9t\u00e9.png"};
    const QStringList files = addFiles(names);
    b->RDBTHTML->click();
    b->Edit4->setText(rootFile("names.htm"));
    run();
    QFile f(rootFile("names.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Orvane1->statusText().toStdString();
    const QString page = QString::fromLatin1(f.readAll());
    QStringList pictures, thumbnails;
    const QRegularExpression ref(R"re((href|src)="([^"]*)")re");
    for (auto m = ref.globalMatch(page); m.hasNext();) {
        const auto one = m.next();
        const QString link = one.captured(2);
        if (link.startsWith("File://", Qt::CaseInsensitive))
            pictures << QUrl::fromEncoded(link.toLatin1()).toLocalFile();
        else if (one.captured(1) == "src")
            thumbnails << rootFile(QUrl::fromPercentEncoding(link.toLatin1()));
    }
    pictures.removeDuplicates();
    EXPECT_EQ(pictures, files);
    ASSERT_EQ(thumbnails.size(), names.size());
    for (const QString &t : thumbnails)
        EXPECT_TRUE(QFileInfo(t).isFile()) << t.toStdString();
    EXPECT_TRUE(page.contains("say &quot;hi&quot;.png"));
}
