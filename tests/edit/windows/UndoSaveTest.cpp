// The undo history across pictures and its limit, the offer to save unsaved
// edits, the Save button on each tab, failed step writes and the window's
// close with step files still being written.
#include "app/AppFixture.h"
#include "PictureChecks.h"

#include "core/Errors.h"
#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "widgets/ImageControl.h"
#include "edit/ColorPanel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Lists only the plain and hidden files directly inside Temp, not its subfolders, sorted by name
// so comparisons do not depend on directory order; a missing Temp folder gives an empty list.
QStringList tempFiles(const QString &root)
{
    QStringList names = QDir(root + "/Temp").entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// Each test gets fresh windows, with w pointing at Orvane1, so the editor members, history fields
// and dialog answers start clean every time.
class UndoSaveTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base fixture's SetUp must run first; createWindows and every later step use the root
        // folder and dialog recorder it prepares.
        AppFixture::SetUp();
        createWindows();
        w = Orvane1;
        // Every test starts with the editor on TabItem7 and TrackBar2 at 9, so drawLine and the
        // pixel checks meet the same settings each time.
        w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem7);
        w->Editor->Draw->TrackBar2->setValue(9);
    }

    // Opens a picture into the editor as the viewer does, with its first step.
    QString openPicture(const QString &name, QRgb colour, int width = 120, int height = 90)
    {
        // writePicture writes a solid picture of the given size and colour under Pictures and
        // returns its path, which the three path fields then share.
        const QString path = writePicture(rootFile("Pictures/" + name), width, height, colour);
        const QImage picture(path);
        w->CURRENT_PATH = w->HLDPATH = w->CURRENT_PHOTOPATH = path;
        w->PICTFILENAME = name;
        // The same picture goes into all three image controls; later checks compare Image1 with
        // Image6 and expect Image2 to keep this opened picture through every Undo.
        w->Editor->Image1->setBitmap(picture);
        w->Editor->Image2->setBitmap(picture);
        w->Editor->Image6->setBitmap(picture);
        w->Editor->Undo->SaveUndoSnapshot();
        return path;
    }

    // A thick line across the picture at height y, in the given colour.
    void drawLine(int y, QRgb colour)
    {
        // The colour is set before the line tool is chosen, and the press and release then make
        // one line, so each drawLine call is one recorded step.
        w->Editor->Draw->ColorPanel1->setColor(QColor::fromRgba(colour));
        w->Editor->Draw->TDLineClick();
        // The line runs from x 0 to x 119, across the default 120-pixel width, so the checks at x
        // 60 fall on it.
        emit w->Editor->Image1->pressed(Qt::LeftButton, QPointF(0, y));
        emit w->Editor->Image1->released(Qt::LeftButton, QPointF(119, y));
    }

    // Reads from Image1, the working picture that drawing and Undo change.
    QRgb pixel(int x, int y) const { return w->Editor->Image1->Bitmap().pixel(x, y); }

    TOrvane1 *w = nullptr;
};

// Opaque ARGB colours; the alpha byte is full so QColor::fromRgba in drawLine keeps them solid.
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;

} // namespace

// ---------------------------------------------------------------- undo

TEST_F(UndoSaveTest, StepsOfAJpegAndTheUndoWalk)
{
    // Opening plus two lines gives three steps, each saved as name@N with the picture's own
    // extension.
    openPicture("photo.jpg", kGrey);
    drawLine(20, kRed);
    drawLine(60, kBlue);
    // Waits for the step files to be on disk before Temp is listed.
    w->Editor->Undo->FinishUndoWrites();
    EXPECT_EQ(tempFiles(root()), QStringList({"photo@1.jpg", "photo@2.jpg", "photo@3.jpg"}));
    // DRWIMAGE_ARR[N][0] holds the file name of step N.
    EXPECT_EQ(w->DRWIMAGE_ARR[3][0], "photo@3.jpg");
    const QImage opened = w->Editor->Image2->Bitmap();

    w->Editor->Undo->UndoBtnClick();
    EXPECT_EQ(tempFiles(root()), QStringList({"photo@1.jpg", "photo@2.jpg"}));
    EXPECT_EQ(w->IMAGE_ARRPOS, 2);
    EXPECT_TRUE(w->DRWIMAGE_ARR[3][0].isEmpty());
    EXPECT_TRUE(near(pixel(60, 20), kRed));
    EXPECT_TRUE(near(pixel(60, 60), kGrey));
    // Image6 follows Image1 after an Undo.
    EXPECT_EQ(w->Editor->Image6->Bitmap(), w->Editor->Image1->Bitmap());

    w->Editor->Undo->UndoBtnClick();
    EXPECT_EQ(w->IMAGE_ARRPOS, 1);
    EXPECT_TRUE(near(pixel(60, 20), kGrey));
    // At step 1 Undo keeps the opening step: the position stays 1, its file stays, and the picture
    // stays grey, however often it is repeated.
    for (int again = 0; again < 3; ++again) {
        w->Editor->Undo->UndoBtnClick();
        EXPECT_EQ(w->IMAGE_ARRPOS, 1);
        EXPECT_EQ(tempFiles(root()), QStringList({"photo@1.jpg"}));
        EXPECT_TRUE(near(pixel(60, 20), kGrey));
    }
    // Undo leaves the unsaved mark and the opened picture alone.
    EXPECT_TRUE(w->NEEDSAVE_FLG);
    EXPECT_EQ(w->Editor->Image2->Bitmap(), opened);

    // A new step after an Undo takes the number that Undo freed.
    drawLine(40, kYellow);
    w->Editor->Undo->FinishUndoWrites();
    EXPECT_EQ(w->DRWIMAGE_ARR[2][0], "photo@2.jpg");
    EXPECT_EQ(tempFiles(root()), QStringList({"photo@1.jpg", "photo@2.jpg"}));
}

TEST_F(UndoSaveTest, EachPictureOpenedStartsAHistoryOfItsOwn)
{
    openPicture("photo.jpg", kGrey);
    drawLine(20, kRed);
    drawLine(60, kBlue);
    const QString second = writePicture(rootFile("Pictures/b.png"), 120, 90, kYellow);
    // Opening b.png through the editor first raises the save offer for photo.jpg's unsaved lines;
    // with it declined, the old history is dropped.
    w->Editor->open({second}, 0); // the save offer is declined by its close box
    w->Editor->Undo->FinishUndoWrites();
    // The steps of photo.jpg are gone with it; b.png's history starts at 1.
    EXPECT_EQ(tempFiles(root()), QStringList({"b@1.png"}));
    EXPECT_EQ(w->IMAGE_ARRPOS, 1);
    w->Editor->Undo->UndoLastEdit();
    EXPECT_TRUE(QFileInfo::exists(rootFile("Temp/b@1.png")));
    EXPECT_TRUE(near(pixel(60, 20), kYellow));
    EXPECT_EQ(w->PICTFILENAME, "b.png");
    EXPECT_EQ(w->CURRENT_PATH, second);
}

TEST_F(UndoSaveTest, UndoWithAnEmptyHistoryDoesNothing)
{
    // With no picture opened, Undo leaves the position at 0, the working picture empty and raises
    // no error or warning dialog.
    w->Editor->Undo->UndoLastEdit();
    EXPECT_EQ(w->IMAGE_ARRPOS, 0);
    EXPECT_TRUE(w->Editor->Image1->isEmpty());
    EXPECT_EQ(dialogs->count("error") + dialogs->count("warning"), 0);
    // The first picture opened afterwards still gets step 1.
    openPicture("first.png", kGrey);
    EXPECT_EQ(w->IMAGE_ARRPOS, 1);
    EXPECT_EQ(w->DRWIMAGE_ARR[1][0], "first@1.png");
}

TEST_F(UndoSaveTest, FullHistoryStopsRecordingAndUndoReturnsToTheNewestStep)
{
    // A 16 by 12 picture keeps the 301 step files small.
    openPicture("photo.png", kGrey, 16, 12);
    w->Editor->Draw->TDOnOffClick(); // drawing on, no tool: every click is a step
    for (int i = 0; i < 300; ++i) {
        emit w->Editor->Image1->pressed(Qt::LeftButton, QPointF(1, 1));
        emit w->Editor->Image1->released(Qt::LeftButton, QPointF(1, 1));
    }
    // The opening step plus 300 recorded clicks fill the history at 301 steps.
    ASSERT_EQ(w->IMAGE_ARRPOS, 301);
    // Drawing still works but is no longer recorded.
    w->Editor->Draw->ColorPanel1->setColor(QColor::fromRgba(kRed));
    w->Editor->Draw->TDLineClick();
    // The line crosses the whole 16-pixel width at y 6, so pixel (8, 6) lies on it.
    emit w->Editor->Image1->pressed(Qt::LeftButton, QPointF(0, 6));
    emit w->Editor->Image1->released(Qt::LeftButton, QPointF(15, 6));
    EXPECT_EQ(w->IMAGE_ARRPOS, 301);
    EXPECT_TRUE(near(pixel(8, 6), kRed));
    w->Editor->Undo->FinishUndoWrites();
    EXPECT_EQ(tempFiles(root()).size(), 301);

    // Undo goes back to step 301 (before the unrecorded line) and keeps it.
    w->Editor->Undo->UndoLastEdit();
    EXPECT_EQ(w->IMAGE_ARRPOS, 301);
    EXPECT_TRUE(QFileInfo::exists(rootFile("Temp/photo@301.png")));
    EXPECT_EQ(pixel(8, 6), kGrey);
    // The next Undo removes step 301.
    w->Editor->Undo->UndoLastEdit();
    EXPECT_EQ(w->IMAGE_ARRPOS, 300);
    EXPECT_FALSE(QFileInfo::exists(rootFile("Temp/photo@301.png")));
}

TEST_F(UndoSaveTest, UndoOfAMissingStepFileFailsAfterMovingBack)
{
    openPicture("photo.png", kGrey);
    drawLine(20, kRed);
    drawLine(60, kBlue);
    w->Editor->Undo->FinishUndoWrites();
    // Deleting step 2's file makes the Undo from step 3 fail on reading it.
    QFile::remove(rootFile("Temp/photo@2.png"));
    EXPECT_THROW(w->Editor->Undo->UndoLastEdit(), orvane::Error);
    // The position has already moved back to 2 when the read fails, yet the working picture still
    // shows step 3's blue line.
    EXPECT_EQ(w->IMAGE_ARRPOS, 2);
    EXPECT_TRUE(near(pixel(60, 60), kBlue)); // the picture stays as it was
}

TEST_F(UndoSaveTest, FailedStepWriteIsReported)
{
    openPicture("photo.png", kGrey);
    w->Editor->Undo->FinishUndoWrites();
    ASSERT_TRUE(QDir(rootFile("Temp")).removeRecursively());
    drawLine(20, kRed);
    w->Editor->Undo->FinishUndoWrites();
    // Gives queued events a turn before the warning is looked up.
    QCoreApplication::processEvents();
    const Asked *warning = dialogs->last("warning");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->text.contains("photo@2.png")) << warning->text.toStdString();
    // Undo needs that step: it reports instead of showing a stale picture.
    EXPECT_THROW(w->Editor->Undo->UndoLastEdit(), orvane::Error);
}

TEST_F(UndoSaveTest, CloseWaitsForQueuedStepsBeforeEmptyingTemp)
{
    showMain();
    // A 3000 by 2000 JPEG makes each step write slow, so several steps are still queued when the
    // window closes.
    openPicture("big.jpg", kGrey, 3000, 2000);
    for (int i = 0; i < 4; ++i)
        drawLine(10 + i * 10, kRed);
    // A subfolder in Temp shows that emptying Temp removes only its files.
    QDir().mkpath(rootFile("Temp/keep"));
    // The answer is queued before the close raises the save offer for the unsaved lines; CancelBtn
    // declines it.
    dialogs->clickInNextModal("CancelBtn");
    closeWindows();
    EXPECT_EQ(tempFiles(root()), QStringList());
    EXPECT_TRUE(QFileInfo(rootFile("Temp/keep")).isDir());
}

// ---------------------------------------------------------------- save offer

TEST_F(UndoSaveTest, SaveOfferDeclinedKeepsTheFileAndDropsTheMark)
{
    const QString path = openPicture("photo.png", kGrey);
    // The file's digest before the edit shows that declining the offer leaves the file as it was.
    const QByteArray before = digestOf(path);
    drawLine(20, kRed);
    ASSERT_TRUE(w->NEEDSAVE_FLG);
    // clickInNextModal must be queued before ChkSaveEdits shows the offer, or there is no answer
    // waiting.
    dialogs->clickInNextModal("CancelBtn");
    w->Editor->ChkSaveEdits();
    const Asked *asked = dialogs->last("modal");
    ASSERT_NE(asked, nullptr);
    // The offer's text, also kept in MESSAGEWIN_MSG, names the picture by PICTFILENAME.
    EXPECT_EQ(asked->text, "Do you want to Save Changes to the File - photo.png ?");
    EXPECT_EQ(w->MESSAGEWIN_MSG, "Do you want to Save Changes to the File - photo.png ?");
    EXPECT_EQ(digestOf(path), before);
    EXPECT_FALSE(w->NEEDSAVE_FLG);
    // Nothing unsaved: no offer.
    w->Editor->ChkSaveEdits();
    EXPECT_EQ(dialogs->count("modal"), 1);
}

TEST_F(UndoSaveTest, SaveOfferAcceptedWritesThePicture)
{
    const QString path = openPicture("photo.png", kGrey);
    drawLine(20, kRed);
    dialogs->clickInNextModal("OKBtn");
    w->Editor->ChkSaveEdits();
    EXPECT_FALSE(w->NEEDSAVE_FLG);
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(near(saved.pixel(60, 20), kRed));
    EXPECT_TRUE(near(saved.pixel(60, 60), kGrey));
    // No temporary, backup or hidden file is left beside the saved picture.
    EXPECT_TRUE(QDir(rootFile("Pictures")).entryList({"*.tmp", "*~", ".*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(UndoSaveTest, FailedSaveKeepsTheEditsMarkedUnsaved)
{
    openPicture("photo.png", kGrey);
    drawLine(20, kRed);
    // Pointing CURRENT_PHOTOPATH into a missing folder makes the accepted save fail; the edits
    // then stay marked unsaved.
    w->CURRENT_PHOTOPATH = rootFile("no such folder/photo.png");
    dialogs->clickInNextModal("OKBtn");
    EXPECT_THROW(w->Editor->ChkSaveEdits(), orvane::Error);
    EXPECT_TRUE(w->NEEDSAVE_FLG);
}

// ---------------------------------------------------------------- Save button

struct EditSaveCase {
    // Picture name, the filter row the dialog should propose for it, and the default extension it
    // should set.
    const char *name;
    int filterIndex;
    const char *defaultExt;
};

class EditSaveTest : public UndoSaveTest, public ::testing::WithParamInterface<EditSaveCase> {};

TEST_P(EditSaveTest, SaveProposesThePictureWithItsFilterEntry)
{
    const EditSaveCase &c = GetParam();
    w->setActiveTab(MainTab::Edit);
    // A last-used filter index is set first; the dialog is expected to propose the index that fits
    // the picture's extension.
    w->SaveDialog1.filterIndex = 2; // as last used
    w->CURRENT_PATH = rootFile(QString("Pictures/") + c.name);
    // An 8 by 8 working picture gives the Save button something to save.
    w->Editor->Image1->setBitmap(QImage(8, 8, QImage::Format_RGB32));
    w->SaveBtnClick();
    const Asked *asked = dialogs->last("save");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->title, "Save Picture or Create New Picture");
    EXPECT_EQ(asked->fileName, w->CURRENT_PATH);
    EXPECT_EQ(asked->filter, w->WKFILTER);
    EXPECT_EQ(asked->filterIndex, c.filterIndex);
    // The default extension is the picture's extension in upper case, for example "c.JPEG" gives
    // "JPEG" and "d.tif" gives "TIF".
    EXPECT_EQ(w->SaveDialog1.defaultExt, c.defaultExt);
}

INSTANTIATE_TEST_SUITE_P(Extensions, EditSaveTest,
                         ::testing::Values(EditSaveCase{"x.png", 5, "PNG"}, EditSaveCase{"a.bmp", 1, "BMP"},
                                           EditSaveCase{"c.JPEG", 4, "JPEG"}, EditSaveCase{"d.tif", 7, "TIF"},
                                           EditSaveCase{"e.wmf", 8, "WMF"}, EditSaveCase{"f.psd", 2, "PSD"},
                                           // Today's formats: the row after "All Files".
                                           EditSaveCase{"g.webp", 10, "WEBP"}, EditSaveCase{"h.HEIC", 10, "HEIC"}),
                         [](const auto &info) {
                             // The case name is the text after the first dot, so "x.png" gives
                             // "png".
                             std::string n = info.param.name;
                             return n.substr(n.find('.') + 1);
                         });

TEST_F(UndoSaveTest, EditSaveWritesTheWorkingPictureInTheChosenFormat)
{
    const QString path = openPicture("x.png", kGrey);
    drawLine(20, kRed);
    w->setActiveTab(MainTab::Edit);
    const QString target = rootFile("Pictures/copy.jpg");
    // The recorded answer accepts the dialog with copy.jpg and filter row 3.
    dialogs->saveAnswers.push_back({true, {target}, 3});
    w->SaveBtnClick();
    const QImage saved(target);
    ASSERT_FALSE(saved.isNull());
    // A tolerance of 40 allows for JPEG's lossy colours.
    EXPECT_TRUE(near(saved.pixel(60, 20), kRed, 40));
    // The picture being edited is the saved file now, with nothing unsaved;
    // the picture it came from is untouched.
    EXPECT_EQ(w->CURRENT_PATH, target);
    EXPECT_EQ(w->CURRENT_PHOTOPATH, target);
    EXPECT_FALSE(w->NEEDSAVE_FLG);
    EXPECT_TRUE(near(QImage(path).pixel(60, 20), kGrey));
    // The filter row the user chose is kept for the next dialog.
    EXPECT_EQ(w->SaveDialog1.filterIndex, 3);
}

TEST_F(UndoSaveTest, SaveThatCannotBeWrittenKeepsTheOldFile)
{
    openPicture("x.png", kGrey);
    w->setActiveTab(MainTab::Edit);
    // A target with extension .xyz that already holds text.
    const QString target = rootFile("Pictures/old.xyz");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    dialogs->saveAnswers.push_back({true, {target}, 5});
    // The failed write throws an Error, and the file keeps its old contents.
    EXPECT_THROW(w->SaveBtnClick(), orvane::Error);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
}

TEST_F(UndoSaveTest, BatchSaveShowsTheDialogAndWritesNothing)
{
    openPicture("x.png", kGrey);
    w->setActiveTab(MainTab::Batch);
    const QString target = rootFile("Pictures/batch.png");
    dialogs->saveAnswers.push_back({true, {target}, 5});
    // On the Batch tab the dialog is shown once, but the answered path is never written.
    w->SaveBtnClick();
    EXPECT_EQ(dialogs->count("save"), 1);
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(UndoSaveTest, ThumbnailSaveWritesTheWholePictureOfTheSelectedThumbnail)
{
    const QString source = writePicture(rootFile("Pictures/thumb.png"), 640, 480, kBlue);
    w->setActiveTab(MainTab::ThumbNails);
    // With no thumbnail selected there is no dialog at all.
    w->SaveBtnClick(); // nothing selected: no dialog
    EXPECT_EQ(dialogs->count("save"), 0);

    w->Thumbs->ListThumbnailFiles({source}, "Pictures");
    // The thumbnails are made asynchronously; waiting for them ensures row 0 exists before it is
    // selected.
    ASSERT_TRUE(w->Thumbs->waitForThumbnails());
    w->Thumbs->ListBox7->setCurrentRow(0);
    const QString target = rootFile("Pictures/out.bmp");
    dialogs->saveAnswers.push_back({true, {target}, 1});
    w->SaveBtnClick();
    const Asked *asked = dialogs->last("save");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->title, "Save Photo in ThumbNail to Folder");
    // The dialog proposes filter row 3 and the source picture's path; the recorded answer then
    // chooses out.bmp with row 1.
    EXPECT_EQ(asked->filterIndex, 3);
    EXPECT_EQ(asked->fileName, source);
    const QImage saved(target);
    // The saved file is the whole 640 by 480 source, not the thumbnail, and BMP keeps the blue
    // exact.
    EXPECT_EQ(saved.size(), QSize(640, 480));
    EXPECT_EQ(saved.pixel(10, 10), kBlue);
}

struct NameCheckCase {
    // The tab to save from, the object name given to its name field, and the warning expected when
    // that field is blank.
    MainTab tab;
    const char *field;
    const char *warning;
};

class NameCheckTest : public UndoSaveTest, public ::testing::WithParamInterface<NameCheckCase> {};

TEST_P(NameCheckTest, SaveNeedsANameFirst)
{
    const NameCheckCase &c = GetParam();
    // The tab's page becomes the parent of a name field the test has to make.
    QWidget *tab = c.tab == MainTab::SlideShow ? w->SlideShows->page() : w->Organizer->page();
    // The name fields come with the slide show and organizer stores; until
    // then the test gives the tab one.
    QLineEdit *&field = c.tab == MainTab::SlideShow ? w->SlideShows->Edit11 : w->Organizer->Edit8;
    if (!field) {
        field = new QLineEdit(tab);
        field->setObjectName(c.field);
    }
    w->setActiveTab(c.tab);
    // A name of spaces counts as none: a warning and no save dialog.
    field->setText("   ");
    w->SaveBtnClick();
    const Asked *asked = dialogs->last("warning");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->text, c.warning);
    EXPECT_EQ(dialogs->count("save"), 0);

    // With a name, no second warning appears, and still no save dialog opens.
    field->setText("Holiday");
    w->SaveBtnClick();
    EXPECT_EQ(dialogs->count("warning"), 1);
    EXPECT_EQ(dialogs->count("save"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, NameCheckTest,
    ::testing::Values(
        NameCheckCase{MainTab::SlideShow, "Edit11", "You must Enter a Slide Show Name and Description before saving."},
        NameCheckCase{MainTab::Organize, "Edit8", "You must Enter a Photo Album Name and Description before saving."}),
    [](const auto &info) { return std::string(info.param.field); });
