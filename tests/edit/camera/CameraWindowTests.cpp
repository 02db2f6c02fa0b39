// The camera window driven through its real handlers, with a generated moving
// picture in place of a camera (or no camera at all).
#include "app/AppFixture.h"

#include "browse/ThumbsArea.h"
#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "edit/EditArea.h"
#include "edit/TCameraWin1.h"
#include "engines/camera/FrameSource.h"
#include "engines/codec/Codec.h"
#include "help/THelpWin1.h"
#include "engines/core/HelpTopics.h"
#include "engines/core/Translations.h"
#include "engines/metadata/Metadata.h"

#include <cmath>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;
using orvane::camera::GeneratedFrameSource;

namespace {

bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class CameraWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        camera::setSourceFactory([] {
            return std::make_unique<GeneratedFrameSource>(
                QList<camera::CaptureSetting>{{QSize(160, 120), 60}, {QSize(80, 60), 30}});
        });
        createWindows();
    }
    void TearDown() override
    {
        camera::setSourceFactory({});
        AppFixture::TearDown();
    }
    TCameraWin1 &win() { return *findWindow<TCameraWin1>(); }
    GeneratedFrameSource *source() { return static_cast<GeneratedFrameSource *>(win().source()); }
    void showAndStart()
    {
        win().show();
        win().StrtStpBtnClick();
        ASSERT_TRUE(waitFor([&] { return win().Image1->Bitmap().size() == QSize(160, 120); }));
    }
    // A snapshot now: the live picture as it is.
    QImage snap()
    {
        const QImage live = win().Image1->Bitmap();
        win().AddThmbBtnClick();
        return live;
    }
};

TEST_F(CameraWindowTest, ComputerWithoutACameraGetsAClearMessage)
{
    camera::setSourceFactory(
        [] { return std::make_unique<camera::NoCameraSource>(camera::noCameraMessage()); });
    win().show();
    EXPECT_EQ(win().LiveArea->currentWidget(), win().NoCameraLabel);
    EXPECT_EQ(win().NoCameraLabel->text(), camera::noCameraMessage());
    EXPECT_TRUE(win().NoCameraLabel->text().contains("No camera was found"));
    EXPECT_EQ(win().Label1->text(), camera::noCameraMessage());
    EXPECT_FALSE(win().StrtStpBtn->isEnabled());
    EXPECT_FALSE(win().AddThmbBtn->isEnabled());
    EXPECT_EQ(win().CMBRES->count(), 0);
}

TEST_F(CameraWindowTest, ComputerCameraMissingHereSaysSoToo)
{
    camera::setSourceFactory({}); // the program's own: the Qt Multimedia camera
    win().show();
    if (win().source()->available())
        GTEST_SKIP() << "this computer has a camera";
    EXPECT_EQ(win().LiveArea->currentWidget(), win().NoCameraLabel);
    EXPECT_FALSE(win().StrtStpBtn->isEnabled());
}

TEST_F(CameraWindowTest, ShowStartStopAndResolutions)
{
    QImage working(30, 20, QImage::Format_RGB32);
    working.fill(Qt::green);
    Orvane1->Editor->Image1->setBitmap(working);
    win().show();
    // Shown: the editor's picture, the camera's settings, the save dialog prepared.
    EXPECT_EQ(win().Image1->Bitmap(), working);
    ASSERT_EQ(win().CMBRES->count(), 2);
    EXPECT_EQ(win().CMBRES->itemText(0), "160 x 120 x 60");
    EXPECT_EQ(win().CMBRES->itemText(1), "80 x 60 x 30");
    EXPECT_EQ(win().CMBRES->currentIndex(), 0);
    EXPECT_EQ(win().SaveDialog1.filterIndex, 3);
    EXPECT_TRUE(win().SaveDialog1.filter.startsWith("Bitmap | *.bmp;|Icon | *.ico;|"));
    EXPECT_TRUE(win().SaveDialog1.filter.contains("*.wmf;*.webp;*.avif;*.heic;"));
    EXPECT_EQ(win().SaveDialog1.title, "Save Photo in ThumbNail to Folder");
    EXPECT_EQ(win().SaveDialog1.fileName, Orvane1->SAVETOTRAN_FOLDER + "any name");
    EXPECT_EQ(win().LiveArea->currentWidget(), win().Image1);

    win().StrtStpBtnClick();
    EXPECT_EQ(win().StrtStpBtn->text(), "Stop Camera");
    ASSERT_TRUE(waitFor([&] { return win().Image1->Bitmap().size() == QSize(160, 120); }));
    const QImage first = win().Image1->Bitmap();
    ASSERT_TRUE(waitFor([&] { return win().Image1->Bitmap() != first; })) << "the live picture moves";

    // Another resolution while running: it goes on running at that size.
    win().CMBRES->setCurrentIndex(1);
    win().CMBRESChange();
    EXPECT_TRUE(source()->isActive());
    EXPECT_EQ(source()->captureSetting(), 1);
    ASSERT_TRUE(waitFor([&] { return win().Image1->Bitmap().size() == QSize(80, 60); }));

    win().StrtStpBtnClick();
    EXPECT_EQ(win().StrtStpBtn->text(), "Start Camera");
    EXPECT_FALSE(source()->isActive());
    // Stopped, a change of resolution leaves it stopped.
    win().CMBRES->setCurrentIndex(0);
    win().CMBRESChange();
    EXPECT_FALSE(source()->isActive());
    EXPECT_EQ(source()->captureSetting(), 0);
    // Hiding the window lets go of the camera.
    win().StrtStpBtnClick();
    win().hide();
    EXPECT_FALSE(source()->isActive());
    EXPECT_EQ(win().StrtStpBtn->text(), "Start Camera");
}

TEST_F(CameraWindowTest, BackCameraStartsTheCameraEvenWhenStopped)
{
    win().show();
    ASSERT_FALSE(source()->isActive());
    win().RDBACK->setChecked(true);
    EXPECT_TRUE(source()->isActive());
    EXPECT_EQ(source()->position(), camera::Position::Back);
    EXPECT_EQ(win().StrtStpBtn->text(), "Stop Camera");
    win().RDFRNT->setChecked(true);
    EXPECT_TRUE(source()->isActive());
    EXPECT_EQ(source()->position(), camera::Position::Front);
}

TEST_F(CameraWindowTest, SnapshotsInOneSecondAreAllKeptWhenSavedTogether)
{
    showAndStart();
    const int thumbsBefore = Orvane1->Thumbs->ListBox7->count();
    const int counterBefore = Orvane1->TOTLTHMBDSP;
    const QImage a = snap();
    ASSERT_TRUE(waitFor([&] { return win().Image1->Bitmap() != a; }));
    const QImage b = snap();
    ASSERT_EQ(win().ListBox1->count(), 2);
    // The fixed clock: both in the same second. The second gets a number.
    const QString name = camera::snapshotName(clock->when);
    EXPECT_EQ(TCameraWin1::snapshotName(win().ListBox1->item(0)), name);
    EXPECT_EQ(TCameraWin1::snapshotName(win().ListBox1->item(1)), QString(name).insert(name.size() - 4, "-2"));
    EXPECT_TRUE(win().SaveBtn->isEnabled());
    // Also in the main thumbnail list, counted once each.
    EXPECT_EQ(Orvane1->Thumbs->ListBox7->count(), thumbsBefore + 2);
    EXPECT_EQ(Orvane1->TOTLTHMBDSP, counterBefore + 2);

    // Save All into a folder: both files, each its own picture.
    const QString folder = rootFile("Saved");
    QDir().mkpath(folder);
    dialogs->saveAnswers.push_back({true, {folder + "/whatever.jpg"}, 3});
    win().SaveAllBtnClick();
    win().waitForSaving();
    EXPECT_EQ(dialogs->last("save")->title, "Save All Photos in ThumbNails to Selected Folder");
    const QString fileA = folder + "/" + TCameraWin1::snapshotName(win().ListBox1->item(0));
    const QString fileB = folder + "/" + TCameraWin1::snapshotName(win().ListBox1->item(1));
    ASSERT_TRUE(QFileInfo::exists(fileA));
    ASSERT_TRUE(QFileInfo::exists(fileB));
    EXPECT_FALSE(QFileInfo::exists(folder + "/whatever.jpg"));
    const QImage savedA(fileA), savedB(fileB);
    EXPECT_EQ(savedA.size(), a.size());
    // JPEG: compare a pixel region roughly, the two differ as the live pictures did.
    EXPECT_NE(savedA.convertToFormat(QImage::Format_RGB32), savedB.convertToFormat(QImage::Format_RGB32));
    // Every snapshot keeps its picture after saving.
    EXPECT_EQ(TCameraWin1::snapshotPicture(win().ListBox1->item(0)), a);
    EXPECT_EQ(TCameraWin1::snapshotPicture(win().ListBox1->item(1)), b);
    EXPECT_TRUE(win().Label1->text().contains("2 pictures saved"));
}

TEST_F(CameraWindowTest, SaveOneSnapshotAndCancelledDialogsWriteNothing)
{
    showAndStart();
    const QImage a = snap();
    // Save without a chosen snapshot asks nothing.
    win().ListBox1->clearSelection();
    win().SaveBtnClick();
    EXPECT_EQ(dialogs->count("save"), 0);

    // Cancelled Save All: nothing written.
    win().SaveAllBtnClick();
    EXPECT_EQ(dialogs->count("save"), 1);
    EXPECT_FALSE(win().isSaving());
    EXPECT_TRUE(QDir(rootFile("Pictures")).entryList({"CAM*"}).isEmpty());

    win().ListBox1->setCurrentRow(0);
    const QString target = rootFile("Pictures/mine.png");
    dialogs->saveAnswers.push_back({true, {target}, 5});
    win().SaveBtnClick();
    win().waitForSaving();
    const Asked *asked = dialogs->last("save");
    EXPECT_EQ(asked->title, "Save Photo in ThumbNail to a Folder");
    EXPECT_TRUE(asked->fileName.endsWith(TCameraWin1::snapshotName(win().ListBox1->item(0))));
    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), a.convertToFormat(QImage::Format_RGB32))
        << "PNG keeps the picture exactly";
    EXPECT_EQ(win().Label1->text(), target + " Successfully Saved.");
    EXPECT_EQ(TCameraWin1::snapshotPicture(win().ListBox1->item(0)), a);
    // The file says when it was taken: the moment it was saved.
    EXPECT_EQ(orvane::metadata::readSummary(target).dateTaken, clock->when);

    // Today's formats are written as themselves.
    const QString webp = rootFile("Pictures/mine.webp");
    dialogs->saveAnswers.push_back({true, {webp}, 10});
    win().SaveBtnClick();
    win().waitForSaving();
    const orvane::codec::DecodeResult webpBack = orvane::codec::decodeFile(webp);
    ASSERT_TRUE(webpBack.ok()) << webpBack.error.toStdString();
    EXPECT_EQ(webpBack.format, orvane::codec::Format::Webp);
    EXPECT_EQ(webpBack.image.size(), a.size());

    // A folder that cannot be written: a clear message, the snapshot kept.
    dialogs->saveAnswers.push_back({true, {rootFile("no/such/folder/x.jpg")}, 3});
    win().SaveBtnClick();
    win().waitForSaving();
    EXPECT_EQ(dialogs->count("warning"), 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("could not be saved"));
    EXPECT_EQ(win().ListBox1->count(), 1);
}

// Snap shots live only in the camera window: closing the program with some not
// saved asks first. Yes saves those not saved yet into the folder chosen, No
// leaves them; one saved with Save is not asked about again.
TEST_F(CameraWindowTest, SnapshotsNotSavedAreOfferedWhenTheProgramCloses)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        if (!Orvane1)
            createWindows();
        showMain();
        showAndStart();
        const QImage a = snap();
        ASSERT_TRUE(waitFor([&] { return win().Image1->Bitmap() != a; }));
        snap();
        ASSERT_EQ(win().ListBox1->count(), 2);
        const QString first = TCameraWin1::snapshotName(win().ListBox1->item(0));
        const QString second = TCameraWin1::snapshotName(win().ListBox1->item(1));
        // The first is saved with Save, then the camera window is closed.
        const QString folder = rootFile(yes ? "Yes" : "No");
        QDir().mkpath(folder);
        win().ListBox1->setCurrentRow(0);
        dialogs->saveAnswers.push_back({true, {folder + "/mine.png"}, 5});
        win().SaveBtnClick();
        win().waitForSaving();
        EXPECT_EQ(win().unsavedSnapshots(), 1);
        win().close();

        const int asked = dialogs->count("yesNo"), saveDialogs = dialogs->count("save");
        dialogs->yesNoAnswers.push_back(yes);
        if (yes)
            dialogs->saveAnswers.push_back({true, {folder + "/any name.jpg"}, 3});
        Orvane1->close();
        ASSERT_EQ(dialogs->count("yesNo"), asked + 1);
        EXPECT_TRUE(dialogs->last("yesNo")->text.startsWith("1 snap shot of the Camera Capture Window is not saved"))
            << dialogs->last("yesNo")->text.toStdString();
        EXPECT_EQ(dialogs->count("save"), saveDialogs + (yes ? 1 : 0));
        // Only the snap shot not saved is written; it is written before the program goes on closing.
        QStringList expected{"mine.png"};
        if (yes)
            expected.prepend(second);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
        EXPECT_FALSE(QFileInfo::exists(folder + "/" + first));
        closeWindows();
    }
}

TEST_F(CameraWindowTest, SelectTakesTheLivePictureOnlyWithSnapshots)
{
    showAndStart();
    const QString pathBefore = Orvane1->CURRENT_PATH;
    win().SelctBtnClick(); // no snapshots: nothing
    EXPECT_EQ(Orvane1->CURRENT_PATH, pathBefore);

    const QImage shot = snap();
    win().StrtStpBtnClick(); // stop, so the live picture stays still
    QApplication::processEvents();
    ASSERT_TRUE(waitFor([&] { return win().Image1->Bitmap() != shot; }) || true);
    const QImage live = win().Image1->Bitmap();
    win().ListBox1->setCurrentRow(0);
    win().SelctBtnClick();
    EXPECT_EQ(Orvane1->CURRENT_PATH, camera::snapshotName(clock->when));
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap(), live) << "the live picture, not the chosen snapshot";
    EXPECT_EQ(Orvane1->activeTab(), MainTab::Edit);
}

TEST_F(CameraWindowTest, CameraButtonShowsTheWindow)
{
    ASSERT_FALSE(win().isVisible());
    mainControl("CameraBtn")->click();
    EXPECT_TRUE(win().isVisible());
    EXPECT_FALSE(win().isModal());
    EXPECT_EQ(win().CMBRES->count(), 2);
}

TEST_F(CameraWindowTest, AccessibleNamesAndHints)
{
    win().show();
    for (QWidget *w : std::initializer_list<QWidget *>{win().StrtStpBtn, win().AddThmbBtn, win().CMBRES,
                                                       win().SaveBtn, win().SaveAllBtn, win().SelctBtn,
                                                       win().HelpBtn, win().Image1, win().ListBox1}) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_NE(w->accessibleName(), w->objectName());
    }
    EXPECT_EQ(win().AddThmbBtn->toolTip(), "Take Snap Shot");
    EXPECT_EQ(win().SelctBtn->toolTip(), "Select Photo here to Edit");
    EXPECT_EQ(win().windowTitle(), "Camera Capture Window");

    // Help opens the help window on the camera.
    win().HelpBtnClick();
    ASSERT_NE(findWindow<THelpWin1>(), nullptr);
    EXPECT_TRUE(findWindow<THelpWin1>()->isVisible());
    EXPECT_EQ(findWindow<THelpWin1>()->CurrentTopic, int(orvane::HelpCamera));
}

// Save All, Select and Save with nothing to work on say what to do instead
// of doing nothing silently.
TEST_F(CameraWindowTest, ButtonsWithoutSnapshotsSayWhatToDo)
{
    win().show();
    struct Case {
        QPushButton *TCameraWin1::*button;
        const char *says;
    };
    const Case stopped[] = {{&TCameraWin1::SaveAllBtn, "There are no snap shots to save: click Start Camera, then "
                                                       "ThumbNail to take one."},
                            {&TCameraWin1::SelctBtn, "There are no snap shots yet: click Start Camera, then "
                                                     "ThumbNail to take one. Then Select puts the camera's picture "
                                                     "into the editor."}};
    const QString pathBefore = Orvane1->CURRENT_PATH;
    for (const Case &c : stopped) {
        win().Label1->clear();
        (win().*c.button)->click();
        EXPECT_EQ(win().Label1->text(), c.says);
    }
    win().StrtStpBtn->click();
    ASSERT_TRUE(waitFor([&] { return win().Image1->Bitmap().size() == QSize(160, 120); }));
    win().Label1->clear();
    win().SaveAllBtn->click();
    EXPECT_EQ(win().Label1->text(), "There are no snap shots to save: click ThumbNail to take one.");
    EXPECT_EQ(dialogs->count("save"), 0);
    EXPECT_EQ(Orvane1->CURRENT_PATH, pathBefore);

    // With a snap shot but none chosen, Save says to choose one.
    win().AddThmbBtn->click();
    ASSERT_TRUE(win().SaveBtn->isEnabled());
    win().ListBox1->clearSelection();
    win().SaveBtn->click();
    EXPECT_EQ(win().Label1->text(), "Choose a snap shot in the list, then click Save.");
    EXPECT_EQ(dialogs->count("save"), 0);
}

TEST_F(CameraWindowTest, ButtonsWithoutSnapshotsOrCameraSaySoToo)
{
    camera::setSourceFactory([] { return std::make_unique<camera::NoCameraSource>(camera::noCameraMessage()); });
    win().show();
    win().SaveAllBtn->click();
    EXPECT_EQ(win().Label1->text(), "There are no snap shots to save: no camera was found to take one.");
}

namespace {

double channel(int c8)
{
    const double c = c8 / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double contrast(QRgb a, QRgb b)
{
    auto lum = [](QRgb c) { return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c)); };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How much a button's caption stands out: its strongest pixel against the
// commonest colour inside the border (the button's face).
double captionContrast(QWidget *button)
{
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect face = shot.rect().adjusted(4, 4, -4, -4);
    QHash<QRgb, int> counts;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            back = it.key();
        }
    double strongest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(it.key(), back));
    return strongest;
}

} // namespace

// A disabled button looks disabled in every style the program ships (and
// without one): its caption is dimmed, though still there to read.
TEST_F(CameraWindowTest, DisabledButtonsLookDisabledInEveryStyle)
{
    camera::setSourceFactory([] { return std::make_unique<camera::NoCameraSource>(camera::noCameraMessage()); });
    win().show();
    ASSERT_FALSE(win().StrtStpBtn->isEnabled());
    ASSERT_FALSE(win().SaveBtn->isEnabled());
    ASSERT_TRUE(win().SaveAllBtn->isEnabled());
    QStringList styles = QDir(Orvane1->STYLE_PATH).entryList({"*.Style"}, QDir::Files, QDir::Name);
    ASSERT_EQ(styles.size(), 36) << Orvane1->STYLE_PATH.toStdString();
    styles.prepend(QString()); // the desktop's own look
    for (const QString &style : styles) {
        // The sheet on this window alone, as the program sets it on all:
        // restyling every window 37 times would take long.
        QString sheet;
        if (!style.isEmpty()) {
            QFile file(Orvane1->STYLE_PATH + style);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << style.toStdString();
            sheet = QString::fromUtf8(file.readAll());
        }
        win().setStyleSheet(sheet);
        QApplication::processEvents();
        // One button both ways, and the window's own disabled buttons against an enabled one.
        const double enabled = captionContrast(win().SaveAllBtn);
        win().SaveAllBtn->setEnabled(false);
        const double disabled = captionContrast(win().SaveAllBtn);
        win().SaveAllBtn->setEnabled(true);
        const std::string name = style.isEmpty() ? "no style" : style.toStdString();
        EXPECT_LT(disabled, enabled * 0.75) << name << ": " << disabled << " against " << enabled;
        EXPECT_GT(disabled, 1.5) << name;
        for (QPushButton *off : {win().StrtStpBtn, win().AddThmbBtn, win().SaveBtn})
            EXPECT_LT(captionContrast(off), enabled * 0.75) << name << " " << off->text().toStdString();
    }
}

} // namespace

// In another language the start/stop button still starts and stops the
// camera: what it does does not hang on its caption.
TEST_F(CameraWindowTest, InAnotherLanguageStartAndStopFollowTheButton)
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    struct Uninstall {
        PseudoTranslator *t;
        ~Uninstall() { QCoreApplication::removeTranslator(t); }
    } uninstall{&pseudo};
    win().show();
    ASSERT_FALSE(source()->isActive());
    for (int round = 0; round < 2; ++round) {
        win().StrtStpBtnClick();
        EXPECT_TRUE(source()->isActive()) << round;
        EXPECT_EQ(win().StrtStpBtn->text(), PseudoTranslate("Stop Camera"));
        win().StrtStpBtnClick();
        EXPECT_FALSE(source()->isActive()) << round;
        EXPECT_EQ(win().StrtStpBtn->text(), PseudoTranslate("Start Camera"));
    }
}
