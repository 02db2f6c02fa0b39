// The program's windows keeping metadata: the Edit tab's Save and Save As
// and the save offer keep a photo's date, camera, position, keywords, caption
// and colour profile; a JPEG only turned is turned without re-encoding (the
// same blocks as jpegtran's), with the trim question when its size needs it;
// the Thumbnails tab's information panel shows a photo's details, opens its
// map through the shell and writes caption and keywords back.
#include "browse/windows/BrowseFixture.h"

#include "browse/InfoPanel.h"
#include "core/PictureFiles.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "mail/MailArea.h"
#include "mail/TEMailSet1.h"
#include "edit/EditArea.h"
#include "edit/EditControls.h"
#include "edit/EditSubTab.h"
#include "edit/UndoSteps.h"
#include "engines/codec/Codec.h"
#include "engines/filters/FilterEngine.h"
#include "engines/metadata/LosslessJpeg.h"
#include "engines/metadata/Metadata.h"
#include "widgets/ImageControl.h"

#include <QColorSpace>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace orvane;
using namespace orvane::testing;
namespace md = orvane::metadata;

namespace {

// Starts the program and waits up to 60 seconds for it. If it fails to start or times out, the
// result is an empty array and *exitCode is left untouched, so callers preset it to -1 to read
// that as failure. Only standard output is returned; standard error is dropped.
QByteArray run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QByteArray();
    if (exitCode)
        *exitCode = p.exitCode();
    return p.readAllStandardOutput();
}

// findExecutable searches PATH, so an empty result means the tool cannot be run by name.
bool have(const char *program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

QJsonObject exiftool(const QString &file)
{
    // -j gives a JSON array with one object per file, and -n gives numbers instead of text, e.g.
    // Orientation 6 and ExposureTime 0.004. If exiftool gives no output, the array is empty and
    // at(0) is undefined, so every lookup in the test fails its expectation rather than crashing.
    return QJsonDocument::fromJson(run("exiftool", {"-j", "-n", file})).array().at(0).toObject();
}

// Red grows along x and green along y, with blue fixed, so turns and flips change the pixels.
// Integer division keeps the values in range: at width 64, x = 63 gives red 40 + 200 * 63 / 64 =
// 236.
QImage testPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(40 + 200 * x / size.width(), 30 + 200 * y / size.height(), 120));
    // A pure red 6 x 6 square at the stored top left, so a test can tell where the corner ended up
    // after a turn.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

// A photo as a camera leaves it: stored sideways (Orientation 6), dated,
// placed, with keywords, a caption and an embedded thumbnail.
QString makePhoto(const QString &path, QSize stored = {64, 48}, int orientation = 6)
{
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(testPicture(stored).save(path, "JPEG", 92));
    int code = -1;
    // -overwrite_original leaves no backup copy beside the photo, which would otherwise count as
    // an extra file in the Pictures folder. The # on Orientation writes the number as given.
    run("exiftool", {"-q", "-overwrite_original", "-DateTimeOriginal=2025:06:01 12:34:56", "-Make=Canon",
                     "-Model=Canon EOS 5D", "-LensModel=EF 50mm f/1.8", "-ExposureTime=0.004", "-FNumber=2.8",
                     "-ISO=200", "-FocalLength=50", "-GPSLatitude=48.8566", "-GPSLatitudeRef=N",
                     "-GPSLongitude=2.3522", "-GPSLongitudeRef=E", "-GPSAltitude=35", "-XMP-dc:Subject=holiday",
                     "-XMP-dc:Subject=paris", "-IPTC:Caption-Abstract=At the river",
                     QStringLiteral("-Orientation#=%1").arg(orientation), path},
        &code);
    // Exit code 0 means every tag was written; -1 is left when exiftool timed out or could not
    // start.
    EXPECT_EQ(code, 0);
    return path;
}

// The decoded pixels of the blocks jpegtran turns.
QImage jpegtran(const QString &path, const QStringList &turn, const QString &out)
{
    QFile f(out);
    f.open(QIODevice::WriteOnly);
    // -copy none drops every tag, so the reference carries no orientation. -perfect makes jpegtran
    // fail instead of trimming partial blocks; the output file is then empty, the QImage is null,
    // and comparisons against it fail.
    f.write(run("jpegtran", QStringList{"-copy", "none", "-perfect"} + turn + QStringList{path}));
    f.close();
    return QImage(out);
}

// Runs each test against the program's real main window, with the fixture's fake dialogs and shell
// answering in place of the user.
class MetadataWindowTest : public BrowseFixture {
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        // GTEST_SKIP in SetUp skips the test body; windows are only created once both tools are
        // known to exist.
        if (!have("exiftool") || !have("jpegtran"))
            GTEST_SKIP() << "exiftool and jpegtran are needed";
        createWindows();
        // Orvane1 is the program's global main window; the fixture only borrows it and never
        // deletes it.
        w = Orvane1;
    }

    // Opens a picture file in the editor the way the viewer does.
    void openInEditor(const QString &path)
    {
        // Set before opening, as the viewer does. The assertion below checks that the editor took
        // the path over as the photo's own.
        w->CURRENT_PATH = path;
        w->Editor->OpenInEditor(LoadPictureFile(path));
        ASSERT_EQ(w->CURRENT_PHOTOPATH, path);
    }
    // Image1 holds the picture being edited and saved. The tests take Image2 as the picture as
    // opened: applying the remembered turn to it must give this one.
    QImage working() const { return w->Editor->Image1->Bitmap(); }
    void setWorking(const QImage &picture)
    {
        // Replacing the bitmap bypasses the edit controls, so the unsaved flag is raised by hand.
        // The save offer and its flag checks depend on it.
        w->Editor->Image1->setBitmap(picture);
        w->NEEDSAVE_FLG = true;
    }
    void saveAs(const QString &target)
    {
        // The Edit tab must be active for the Save button to save the editor's picture.
        w->setActiveTab(MainTab::Edit);
        // Queued before the click, because the fake save dialog answers from this list when the
        // save asks for a file name.
        dialogs->saveAnswers.push_back({true, {target}, 3});
        w->SaveBtnClick();
    }

    TOrvane1 *w = nullptr;
};

} // namespace

// ---------------------------------------------------------------- the Edit tab's saves

TEST_F(MetadataWindowTest, AQuarterTurnSavedAsJpegMovesTheBlocksAndKeepsEveryTag)
{
    // Stored 64 x 48 with Orientation 6, so the editor shows it 48 x 64.
    const QString photo = makePhoto(rootFile("Pictures/photo.jpg"));
    openInEditor(photo);
    ASSERT_EQ(working().size(), QSize(48, 64)); // shown upright
    // The Edit tab's quarter turn of the opened picture.
    setWorking(filters::rotated(w->Editor->Image2->Bitmap(), 90));
    const QString target = rootFile("Pictures/turned.jpg");
    // 64 and 48 are whole 16-pixel blocks at 4:2:0, so the turn can move blocks without asking to
    // trim.
    saveAs(target);
    // No yes/no question was needed, because nothing had to be trimmed.
    EXPECT_EQ(dialogs->count("yesNo"), 0);
    // The stored blocks turned by the tag's quarter turn and the user's: a half turn.
    const QImage reference = jpegtran(photo, {"-rotate", "180"}, rootFile("reference.jpg"));
    // Equal pixels are only possible if the saved file holds exactly jpegtran's blocks; any
    // re-encoding would change some of the values.
    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32))
        << "not re-encoded: the same blocks as jpegtran's";
    const QJsonObject t = exiftool(target);
    // The tag's own quarter turn is now in the blocks, so the tag is reset to 1. The half turn
    // keeps the stored 64 x 48.
    EXPECT_EQ(t.value("Orientation").toInt(), 1);
    EXPECT_EQ(t.value("ImageWidth").toInt(), 64);
    EXPECT_EQ(t.value("ImageHeight").toInt(), 48);
    EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
    EXPECT_EQ(t.value("Model").toString(), "Canon EOS 5D");
    EXPECT_NEAR(t.value("GPSLatitude").toDouble(), 48.8566, 1e-4);
    EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris"}));
    EXPECT_EQ(t.value("Caption-Abstract").toString(), "At the river");
    // Opened again, it shows what the editor showed.
    EXPECT_EQ(codec::decodeFile(target).image.size(), QSize(64, 48));
}

TEST_F(MetadataWindowTest, AFlipSavedOverItsOwnFileByTheSaveOfferIsLosslessToo)
{
    // Orientation 1: only the user's flip has to move the blocks.
    const QString photo = makePhoto(rootFile("Pictures/flip.jpg"), {64, 48}, 1);
    openInEditor(photo);
    setWorking(filters::flipped(working(), true));
    // Presses OK in the save offer that ChkSaveEdits shows.
    dialogs->clickInNextModal("OKBtn");
    w->Editor->ChkSaveEdits();
    // A successful save clears the unsaved flag.
    EXPECT_FALSE(w->NEEDSAVE_FLG);
    // The photo itself has just been overwritten, so an identical one is made again. testPicture
    // and the tags are fixed, so it encodes the same.
    const QImage reference = jpegtran(makePhoto(rootFile("again.jpg"), {64, 48}, 1), {"-flip", "horizontal"},
                                      rootFile("reference.jpg"));
    EXPECT_EQ(QImage(photo).convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32));
    const QJsonObject t = exiftool(photo);
    EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
    EXPECT_EQ(t.value("Caption-Abstract").toString(), "At the river");
    // No file named after the photo with an extra suffix, hidden or not, is left behind by saving
    // over it.
    EXPECT_TRUE(QDir(rootFile("Pictures")).entryList({"flip.jpg.*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(MetadataWindowTest, TurnsMadeWithTheEditTabAreRememberedUntilAnyOtherChange)
{
    const QString photo = makePhoto(rootFile("Pictures/remembered.jpg"));
    w->setActiveTab(MainTab::Edit);
    // Opened the Edit tab's way, so that its slider and flip button act on this photo.
    w->Editor->open({photo}, 0);
    ASSERT_EQ(w->CURRENT_PHOTOPATH, photo);
    EditSubTab *edit = w->Editor->EditTab;
    // A quarter turn by the slider, then a left-right flip.
    edit->TrackBar1->setValue(90);
    EXPECT_EQ(w->Editor->Turns.of(photo, working()), md::Turn::Rotate90);
    // With Switch1 unchecked, the flip button makes the left-right flip expected below.
    edit->Switch1->setChecked(false);
    edit->FlipBtnClick();
    const std::optional<md::Turn> known = w->Editor->Turns.of(photo, working());
    ASSERT_TRUE(known.has_value());
    // compose takes the turns in the order they were made: the quarter turn first, then the flip.
    EXPECT_EQ(*known, md::compose(md::Turn::Rotate90, md::Turn::FlipLeftRight));
    // Applying the remembered turn to the picture as opened must reproduce the edited picture
    // exactly; only then can a save move blocks instead of re-encoding.
    EXPECT_EQ(md::applyTurn(w->Editor->Image2->Bitmap(), *known).convertToFormat(QImage::Format_RGB32),
              working().convertToFormat(QImage::Format_RGB32));

    // Saved from what was remembered: the stored blocks turned by the tag's
    // quarter turn, the user's quarter turn and the flip, i.e. flipped top to bottom.
    const QString target = rootFile("Pictures/remembered-saved.jpg");
    saveAs(target);
    const QImage reference = jpegtran(photo, {"-flip", "vertical"}, rootFile("reference.jpg"));
    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32));
    // The tag's turn is folded into the blocks, so the saved file needs no orientation.
    EXPECT_EQ(exiftool(target).value("Orientation").toInt(), 1);

    // Any other change of the picture, or of its file, and nothing is assumed.
    QImage drawn = working();
    // One pixel differs, so the picture is no longer a pure turn of the original.
    drawn.setPixel(3, 3, qRgb(0, 255, 0));
    EXPECT_FALSE(w->Editor->Turns.of(photo, drawn).has_value());
    // Writing only tags leaves the pixels alone but changes the file, and that too clears what was
    // remembered.
    ASSERT_TRUE(md::writeCaptionAndKeywords(photo, "Changed elsewhere", {}));
    EXPECT_FALSE(w->Editor->Turns.of(photo, working()).has_value());
}

TEST_F(MetadataWindowTest, ATurnSavedOverItsFileTwiceInARowIsTurnedOnce)
{
    const QString photo = makePhoto(rootFile("Pictures/twice.jpg"), {64, 48}, 1);
    w->setActiveTab(MainTab::Edit);
    w->Editor->open({photo}, 0);
    // Orientation 1, so one quarter turn makes the 64 x 48 photo 48 x 64.
    w->Editor->EditTab->TrackBar1->setValue(90);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Raised again each round, because each save clears it.
        w->NEEDSAVE_FLG = true;
        dialogs->clickInNextModal("OKBtn");
        w->Editor->ChkSaveEdits();
        const QImage saved = codec::decodeFile(photo).image.convertToFormat(QImage::Format_RGB32);
        // After the first save the file is already turned. If the second save turned it again by
        // the remembered quarter turn, it would come back 64 x 48.
        ASSERT_EQ(saved.size(), QSize(48, 64)) << "turned once, not twice";
        // The red corner went from the top left to the top right.
        EXPECT_GT(qRed(saved.pixel(45, 2)), 200);
        EXPECT_LT(qRed(saved.pixel(2, 2)), 200);
    }
}

TEST_F(MetadataWindowTest, TurnsSavedAgainAndAgainAndUndoneAreNeverReEncoded)
{
    // Stored upright, 64 x 48: every turn is one of whole blocks.
    const QString photo = makePhoto(rootFile("Pictures/again.jpg"), {64, 48}, 1);
    const QImage original = codec::decodeFile(photo).image.convertToFormat(QImage::Format_RGB32);
    w->setActiveTab(MainTab::Edit);
    w->Editor->open({photo}, 0);
    // Saves over the opened file through the Save As answer and returns what the file now decodes
    // to.
    auto saveOver = [&] {
        dialogs->saveAnswers.push_back({true, {photo}, 3});
        w->SaveBtnClick();
        return codec::decodeFile(photo).image.convertToFormat(QImage::Format_RGB32);
    };
    // References are cut from an untouched copy, because the photo itself is overwritten by every
    // save.
    auto turnedBy = [&](const QStringList &turn, const char *name) {
        return jpegtran(rootFile("original.jpg"), turn, rootFile(name)).convertToFormat(QImage::Format_RGB32);
    };
    // Copied before any save changes the photo.
    ASSERT_TRUE(QFile::copy(photo, rootFile("original.jpg")));

    w->Editor->EditTab->TrackBar1->setValue(90);
    EXPECT_EQ(saveOver(), turnedBy({"-rotate", "90"}, "r90.jpg"));
    // The slider starts again from the saved picture: 180 more.
    w->Editor->EditTab->TrackBar1->setValue(180);
    // 90 saved, then 180 more, gives 270 from the original.
    EXPECT_EQ(saveOver(), turnedBy({"-rotate", "270"}, "r270.jpg"));
    // Undo back to the quarter turn, then to the picture as opened: each
    // save moves the blocks back, so the original's pixels come back exactly.
    w->Editor->Undo->UndoBtnClick();
    // Undo returns to the quarter turn, so this save must take the 270 file back by a half turn.
    EXPECT_EQ(saveOver(), turnedBy({"-rotate", "90"}, "r90b.jpg"));
    w->Editor->Undo->UndoBtnClick();
    // JPEG turns by whole blocks are exact, so after four saves the pixels equal the original only
    // if none of them re-encoded.
    EXPECT_EQ(saveOver(), original);
    // The tags also survive every save in the chain.
    EXPECT_EQ(exiftool(photo).value("Caption-Abstract").toString(), "At the river");
}

TEST_F(MetadataWindowTest, ADrawnOnPictureIsReEncodedWithItsTagsInEveryFormat)
{
    const QString photo = makePhoto(rootFile("Pictures/photo.jpg"));
    openInEditor(photo);
    QImage drawn = working();
    // A blue band across rows 26..33 makes the picture no turn of the original, so it has to be
    // re-encoded.
    for (int y = 26; y < 34; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            drawn.setPixel(x, y, qRgb(0, 0, 255));
    setWorking(drawn);
    for (const char *ext : {"jpg", "png", "tif"}) {
        SCOPED_TRACE(ext);
        const QString target = rootFile(QStringLiteral("Pictures/drawn.%1").arg(ext));
        saveAs(target);
        const QJsonObject t = exiftool(target);
        // Saved as shown, 48 x 64 and upright, so the orientation must be 1. Keeping 6 would make
        // viewers turn it a second time.
        EXPECT_EQ(t.value("Orientation").toInt(), 1);
        EXPECT_EQ(t.value("ImageWidth").toInt(), 48);
        EXPECT_EQ(t.value("ImageHeight").toInt(), 64);
        EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
        EXPECT_EQ(t.value("Make").toString(), "Canon");
        EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris"}));
        EXPECT_EQ(t.value("Caption-Abstract").toString(), "At the river");
        const QImage saved = codec::decodeFile(target).image;
        ASSERT_EQ(saved.size(), QSize(48, 64));
        // (20, 30) lies inside the blue band. The margin allows for JPEG loss.
        EXPECT_GT(qBlue(saved.pixel(20, 30)), 180); // the drawing is in it
    }
}

TEST_F(MetadataWindowTest, ASizeOutsideTheBlocksAsksToTrimOrReEncode)
{
    // 70 x 53 at 4:2:0: the quarter turn would move the 5 rows of partial blocks.
    const QString photo = makePhoto(rootFile("Pictures/odd.jpg"), {70, 53}, 1);
    openInEditor(photo);
    // Kept so that the same turned picture can be saved a second time, after reopening.
    const QImage turned = filters::rotated(working(), 90);

    setWorking(turned);
    dialogs->yesNoAnswers.push_back(true); // trim
    saveAs(rootFile("Pictures/trimmed.jpg"));
    ASSERT_EQ(dialogs->count("yesNo"), 1);
    const Asked *asked = dialogs->last("yesNo");
    EXPECT_TRUE(asked->text.contains("70 x 53")) << asked->text.toStdString();
    EXPECT_TRUE(asked->text.contains("5 pixel rows at the bottom edge"));
    // Trimming the 5 rows leaves 70 x 48 stored, turned to 48 x 70. All 70 columns are kept.
    EXPECT_EQ(QImage(rootFile("Pictures/trimmed.jpg")).size(), QSize(48, 70));
    EXPECT_EQ(exiftool(rootFile("Pictures/trimmed.jpg")).value("Caption-Abstract").toString(), "At the river");

    // The editor holds trimmed.jpg now: the odd-sized photo is opened again.
    openInEditor(photo);
    // Without setWorking, the editor would still hold the reopened, unturned photo.
    setWorking(turned);
    dialogs->yesNoAnswers.push_back(false); // re-encode, every pixel kept
    saveAs(rootFile("Pictures/whole.jpg"));
    EXPECT_EQ(dialogs->count("yesNo"), 2);
    // Re-encoded from the turned picture, so every pixel is kept: 53 x 70.
    EXPECT_EQ(QImage(rootFile("Pictures/whole.jpg")).size(), QSize(53, 70));
    EXPECT_EQ(exiftool(rootFile("Pictures/whole.jpg")).value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
}

TEST_F(MetadataWindowTest, AnAdobeRgbPhotoShowsInSrgbAndKeepsItsProfileWhenTurnedWithoutLoss)
{
    const QString photo = makePhoto(rootFile("Pictures/wide.jpg"), {64, 48}, 1);
    const QString profile = rootFile("adobe.icc");
    {
        QFile f(profile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QColorSpace(QColorSpace::AdobeRgb).iccProfile());
    }
    int code = -1;
    // The <= form makes exiftool take the tag's value from the file's contents.
    run("exiftool", {"-q", "-overwrite_original", "-ICC_Profile<=" + profile, photo}, &code);
    ASSERT_EQ(code, 0);
    openInEditor(photo);
    const QImage raw = codec::decodeFile(photo).image;
    EXPECT_NE(working().convertToFormat(QImage::Format_RGB32), raw.convertToFormat(QImage::Format_RGB32))
        << "the editor shows the colours converted to sRGB";
    // The embedded profile's own description, used below to tell it from the sRGB profile written
    // after a re-encode.
    const QString description = exiftool(photo).value("ProfileDescription").toString();

    // A half turn of 64 x 48 moves whole blocks, so the file keeps the original blocks and the
    // Adobe RGB profile that matches them.
    setWorking(filters::rotated(w->Editor->Image2->Bitmap(), 180));
    saveAs(rootFile("Pictures/wide-turned.jpg"));
    const QJsonObject turned = exiftool(rootFile("Pictures/wide-turned.jpg"));
    EXPECT_EQ(turned.value("ProfileDescription").toString(), description); // same blocks, same colours

    // The working picture is in sRGB after conversion, so drawing on it forces a re-encode from
    // sRGB values.
    QImage drawn = working();
    drawn.setPixel(1, 1, qRgb(0, 0, 0));
    setWorking(drawn);
    saveAs(rootFile("Pictures/wide-drawn.png"));
    const QJsonObject redrawn = exiftool(rootFile("Pictures/wide-drawn.png"));
    EXPECT_NE(redrawn.value("ProfileDescription").toString(), description)
        << "re-encoded from the sRGB picture: an sRGB profile";
    // The re-encoded file still carries a profile rather than none.
    EXPECT_FALSE(redrawn.value("ProfileDescription").toString().isEmpty());
}

// ---------------------------------------------------------------- the information panel

TEST_F(MetadataWindowTest, TheInformationPanelShowsTheChosenPhotoAndOpensItsMap)
{
    // folder, in and list are fixture helpers: make a folder under the test root, name a file in
    // it, and show it on the Thumbnails tab.
    const QString pictures = folder("Pictures");
    makePhoto(in(pictures, "photo.jpg"));
    list(pictures + QDir::separator());
    ASSERT_EQ(w->Thumbs->ListBox7->count(), 1);
    InfoPanel *info = w->Thumbs->Info;
    ASSERT_NE(info, nullptr);
    // No thumbnail is chosen yet, so there is no position to map.
    EXPECT_FALSE(info->MapBtn->isEnabled());
    w->Thumbs->ListBox7->setCurrentRow(0);
    // The details are read in the background, so the labels are only checked after the read
    // finishes.
    ASSERT_TRUE(info->waitUntilRead());
    EXPECT_EQ(info->InfoName->text(), "photo.jpg");
    // Shown upright: stored 64 x 48, turned by Orientation 6.
    EXPECT_EQ(info->InfoDimensions->text(), "48 x 64 pixels");
    EXPECT_EQ(info->InfoDate->text(), "2025-06-01 12:34:56");
    EXPECT_EQ(info->InfoCamera->text(), "Canon EOS 5D");
    EXPECT_EQ(info->InfoLens->text(), "EF 50mm f/1.8");
    // The exposure of 0.004 s is shown as 1/250 s, since 1 / 0.004 = 250.
    EXPECT_EQ(info->InfoExposure->text(), "1/250 s, f/2.8, ISO 200, 50 mm");
    // Latitude and longitude with six decimals, then the altitude in metres.
    EXPECT_EQ(info->InfoPosition->text(), "48.856600, 2.352200, 35 m");
    EXPECT_EQ(info->InfoCaption->toPlainText(), "At the river");
    EXPECT_EQ(info->InfoKeywords->text(), "holiday, paris");
    // Screen readers hear each field with its name.
    EXPECT_EQ(info->InfoDate->accessibleName(), "Date taken: 2025-06-01 12:34:56");
    EXPECT_EQ(info->InfoCaption->accessibleName(), "Caption");
    EXPECT_EQ(info->InfoKeywords->accessibleName(), "Keywords");
    EXPECT_FALSE(info->MapBtn->toolTip().isEmpty());
    ASSERT_TRUE(info->MapBtn->isEnabled());
    // The fake shell records the address instead of opening it, so the test can read it.
    info->MapBtn->click();
    ASSERT_EQ(shell->opened.size(), 1);
    // The address gives the position twice: as the marker and as the map's centre.
    EXPECT_EQ(shell->opened.first(),
              "https://www.openstreetmap.org/?mlat=48.856600&mlon=2.352200#map=15/48.856600/2.352200");
    // No choice, no details.
    w->Thumbs->ListBox7->setCurrentRow(-1);
    // "-" stands in for an empty field.
    EXPECT_EQ(info->InfoDate->text(), "-");
    EXPECT_FALSE(info->MapBtn->isEnabled());
}

TEST_F(MetadataWindowTest, CaptionAndKeywordsTypedInThePanelAreWrittenIntoTheFile)
{
    const QString pictures = folder("Pictures");
    const QString photo = makePhoto(in(pictures, "photo.jpg"));
    const QString other = in(pictures, "plain.png");
    ASSERT_TRUE(testPicture({20, 20}).save(other, "PNG"));
    list(pictures + QDir::separator());
    InfoPanel *info = w->Thumbs->Info;
    const QImage before = codec::decodeFile(photo).image;
    // Shows the photo in the panel without choosing its thumbnail.
    info->showPicture(photo);
    ASSERT_TRUE(info->waitUntilRead());
    // Nothing has been typed yet, so there is nothing to save.
    EXPECT_FALSE(info->SaveInfoBtn->isEnabled());
    info->InfoCaption->setPlainText(QStringLiteral("Evening by the Seine"));
    // Keywords may be split by ";" or ",", with spaces around them and repeats.
    info->InfoKeywords->setText(QStringLiteral("holiday; paris, river , river"));
    EXPECT_TRUE(info->SaveInfoBtn->isEnabled());
    info->SaveInfoBtn->click();
    // After saving, the field shows the keywords trimmed, without the repeat, and joined by ", ".
    EXPECT_EQ(info->InfoKeywords->text(), "holiday, paris, river");
    EXPECT_FALSE(info->SaveInfoBtn->isEnabled());
    const QJsonObject t = exiftool(photo);
    EXPECT_EQ(t.value("Description").toString(), "Evening by the Seine");
    // The caption is written to both the Description and the Caption-Abstract tags, so both read
    // the same.
    EXPECT_EQ(t.value("Caption-Abstract").toString(), "Evening by the Seine");
    EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris", "river"}));
    EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
    // Tags are written without decoding and re-encoding the picture.
    EXPECT_EQ(codec::decodeFile(photo).image, before) << "the pixels are untouched";

    // Typed but not saved: moving on asks, and Yes saves.
    info->InfoCaption->setPlainText(QStringLiteral("Changed my mind"));
    dialogs->yesNoAnswers.push_back(true);
    // Changing to another picture with unsaved text asks first; the queued Yes saves it before the
    // switch.
    info->showPicture(other);
    ASSERT_EQ(dialogs->count("yesNo"), 1);
    EXPECT_EQ(md::readSummary(photo).caption, "Changed my mind");
    ASSERT_TRUE(info->waitUntilRead());
    // The fields stay open for the PNG, because it can hold a caption too.
    EXPECT_TRUE(info->InfoCaption->isEnabled()); // a PNG holds a caption too

    // A file that changed into something unwritable: the user is told, the file stays.
    info->InfoCaption->setPlainText(QStringLiteral("Will not fit"));
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no longer a picture");
    }
    // Returns false when the write fails, and shows a warning naming the file.
    EXPECT_FALSE(info->SaveInfoBtnClick());
    ASSERT_EQ(dialogs->count("warning"), 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("plain.png"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The failed save left the file's bytes exactly as they were.
    EXPECT_EQ(f.readAll(), QByteArray("no longer a picture"));

    // A type that holds no caption: the fields say so and stay closed.
    const QString bmp = in(pictures, "old.bmp");
    ASSERT_TRUE(codec::encodeFile(testPicture({20, 20}), bmp));
    info->showPicture(bmp);
    ASSERT_TRUE(info->waitUntilRead());
    EXPECT_FALSE(info->InfoCaption->isEnabled());
    EXPECT_FALSE(info->InfoStatus->text().isEmpty());
}

// ---------------------------------------------------------------- paths users walk

TEST_F(MetadataWindowTest, CaptionAndKeywordsSavedTwiceInARowWithoutChoosingThePhotoAgain)
{
    const QString pictures = folder("Pictures");
    const QString photo = makePhoto(in(pictures, "photo.jpg"));
    list(pictures);
    InfoPanel *info = w->Thumbs->Info;
    w->Thumbs->ListBox7->setCurrentRow(0);
    ASSERT_TRUE(info->waitUntilRead());
    const QImage pixels = codec::decodeFile(photo).image;
    // Each round gives what is typed and the Subject list exiftool must then report.
    const struct {
        const char *caption, *keywords;
        QJsonArray subject;
    } rounds[] = {{"First caption", "one, two", {"one", "two"}}, {"Second caption", "three", {"three"}}};
    for (const auto &round : rounds) {
        SCOPED_TRACE(round.caption);
        info->InfoCaption->setPlainText(QString::fromUtf8(round.caption));
        info->InfoKeywords->setText(QString::fromUtf8(round.keywords));
        ASSERT_TRUE(info->SaveInfoBtn->isEnabled());
        // The second round saves without choosing the photo again, so the first save must have
        // reset the panel's idea of what is unsaved.
        ASSERT_TRUE(info->SaveInfoBtnClick());
        EXPECT_FALSE(info->SaveInfoBtn->isEnabled());
        EXPECT_FALSE(info->hasUnsavedChanges());
        const QJsonObject t = exiftool(photo);
        EXPECT_EQ(t.value("Caption-Abstract").toString(), round.caption);
        EXPECT_EQ(t.value("Description").toString(), round.caption);
        // exiftool lists one keyword as a plain value.
        const QJsonValue subject = t.value("Subject");
        // With -j, exiftool gives one keyword as a plain string, so it is wrapped into an array
        // for the comparison.
        EXPECT_EQ(subject.isArray() ? subject.toArray() : QJsonArray{subject}, round.subject);
        EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
        EXPECT_EQ(codec::decodeFile(photo).image, pixels) << "the pixels stay as they were";
    }
    // Choosing another thumbnail and back asks nothing: everything was saved.
    w->Thumbs->ListBox7->setCurrentRow(-1);
    w->Thumbs->ListBox7->setCurrentRow(0);
    ASSERT_TRUE(info->waitUntilRead());
    EXPECT_EQ(dialogs->count("yesNo"), 0);
    // Read back from the file: the second round's caption.
    EXPECT_EQ(info->InfoCaption->toPlainText(), "Second caption");
}

TEST_F(MetadataWindowTest, TwoAlbumsWithAPhotoOfTheSameNameKeepTheirCaptionsApart)
{
    // Two cameras' folders, each with an IMG_0001.jpg, listed as two albums.
    const QString first = makePhoto(in(folder("Trip"), "IMG_0001.jpg"));
    const QString second = makePhoto(in(folder("Home"), "IMG_0001.jpg"));
    // The second photo gets its own caption and keyword before either one is listed.
    ASSERT_TRUE(md::writeCaptionAndKeywords(second, "At home", {"home"}));
    InfoPanel *info = w->Thumbs->Info;
    // Each album lists one of the two files; their names are the same, their paths are not.
    w->Thumbs->ListThumbnailFiles({first}, "Trip");
    ASSERT_TRUE(w->Thumbs->waitForThumbnails());
    w->Thumbs->ListBox7->setCurrentRow(0);
    ASSERT_TRUE(info->waitUntilRead());
    info->InfoCaption->setPlainText("On the trip");
    ASSERT_TRUE(info->SaveInfoBtnClick());

    w->Thumbs->ListThumbnailFiles({second}, "Home");
    ASSERT_TRUE(w->Thumbs->waitForThumbnails());
    w->Thumbs->ListBox7->setCurrentRow(0);
    ASSERT_TRUE(info->waitUntilRead());
    // The panel holds the second file's full path, so a lookup by file name alone would have shown
    // the first file's caption.
    EXPECT_EQ(info->picture(), second);
    EXPECT_EQ(info->InfoCaption->toPlainText(), "At home");
    EXPECT_EQ(exiftool(first).value("Caption-Abstract").toString(), "On the trip");
    EXPECT_EQ(exiftool(second).value("Caption-Abstract").toString(), "At home");
    // One keyword, so exiftool gives a string, not an array.
    EXPECT_EQ(exiftool(second).value("Subject").toString(), "home");
}

TEST_F(MetadataWindowTest, SavingWhileTheOptionsOrEMailSetupWindowIsOpenKeepsThePhotosTags)
{
    const QString photo = makePhoto(rootFile("Pictures/photo.jpg"));
    w->Mail->MSetUpBtnClick();
    ASSERT_NE(findWindow<TEMailSet1>(), nullptr);
    ASSERT_TRUE(findWindow<TEMailSet1>()->isVisible());
    ASSERT_NE(SetOptn1, nullptr);
    SetOptn1->show();
    openInEditor(photo);
    // The drawn pixel forces a re-encode, so the tags must be written anew while both windows stay
    // open.
    QImage drawn = working();
    drawn.setPixel(2, 2, qRgb(0, 0, 255));
    setWorking(drawn);
    for (const char *name : {"Pictures/while-open.jpg", "Pictures/while-open.png"}) {
        SCOPED_TRACE(name);
        const QString target = rootFile(name);
        saveAs(target);
        ASSERT_TRUE(QFileInfo::exists(target));
        const QJsonObject t = exiftool(target);
        EXPECT_EQ(t.value("DateTimeOriginal").toString(), "2025:06:01 12:34:56");
        EXPECT_EQ(t.value("Model").toString(), "Canon EOS 5D");
        EXPECT_EQ(t.value("Subject").toArray(), (QJsonArray{"holiday", "paris"}));
    }
    // The windows are still there and nothing of theirs was written as a picture.
    EXPECT_TRUE(findWindow<TEMailSet1>()->isVisible());
    EXPECT_TRUE(SetOptn1->isVisible());
    // The photo plus the two saves: no other window's data was written as a file.
    EXPECT_EQ(QDir(rootFile("Pictures")).entryList(QDir::Files).size(), 3);
    // Closed here so the open windows do not carry over into later tests.
    SetOptn1->hide();
    findWindow<TEMailSet1>()->close();
}
