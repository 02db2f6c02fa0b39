// The start picture (the command line's, or the last one opened) is read on a
// worker after the window is up. Whatever the user does before it is read
// wins over it, and a start picture that cannot be opened says why.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "edit/EditSubTab.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QStatusBar>

using namespace orvane::testing;

namespace {

class StartPictureTest : public AppFixture {
protected:
    QString start, other;

    void SetUp() override
    {
        AppFixture::SetUp();
        start = writePicture(rootFile("start.png"), 64, 48, 0xFFFF0000);
        other = writePicture(rootFile("other.png"), 32, 24, 0xFF0000FF);
    }

    // The Edit tab's part of the show handler has begun reading the start
    // picture (taken from the command line as the show handler does); its
    // result waits in the event queue.
    void beginStart(const QString &picture)
    {
        createWindows({"orvane", picture});
        Orvane1->QKSTRTNO_FLG = true;
        Orvane1->LASTPICTURE = picture;
        Orvane1->Editor->shown();
    }

    QRgb shownColour() const { return Orvane1->Editor->Image1->Bitmap().pixel(0, 0); }
    QProgressBar *busy() const { return mainControl<QStatusBar>("StatusBar1")->findChild<QProgressBar *>("PictureBusy"); }
};

TEST_F(StartPictureTest, TheStartPictureArrivesAfterTheShowHandlerWithTheBusyIndicatorMeanwhile)
{
    beginStart(start);
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    EXPECT_TRUE(Orvane1->Editor->startPictureReading());
    ASSERT_NE(busy(), nullptr);
    EXPECT_FALSE(busy()->isHidden());
    EXPECT_EQ(Orvane1->CURRENT_PATH, start);

    Orvane1->Editor->waitForStartPicture();
    EXPECT_FALSE(Orvane1->Editor->startPictureReading());
    EXPECT_TRUE(busy()->isHidden());
    EXPECT_EQ(shownColour(), 0xFFFF0000u);
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->Editor->EditTab->RSzeWBtn->text(), "64");
    EXPECT_EQ(Orvane1->LASTPICTURE, start);
    EXPECT_EQ(Orvane1->CURRENT_PHOTOPATH, start);
    EXPECT_EQ(Orvane1->PICTFILENAME, "start.png");
    EXPECT_EQ(Orvane1->statusText(), start);
    EXPECT_EQ(Orvane1->OpenedPictures, QStringList({start}));
}

// What the user did while the start picture was being read, and what the
// editor must show afterwards.
struct RaceCase {
    const char *name;
    void (*act)(StartPictureTest &test);
    QRgb shown;          // the working picture's colour; 0: empty
    bool lastIsOther;    // the last picture is the other one (else the start one)
    bool startInHistory; // the start picture may have been put in first
};

class StartPictureRaceTest : public StartPictureTest, public ::testing::WithParamInterface<RaceCase> {
public:
    QString otherPath() const { return other; }
};

TEST_P(StartPictureRaceTest, TheLaterActionWins)
{
    const RaceCase &c = GetParam();
    beginStart(start);
    c.act(*this);
    // The read ends, and the event loop runs its result: nothing changes.
    Orvane1->Editor->waitForStartPicture();
    QApplication::processEvents();
    EXPECT_FALSE(Orvane1->Editor->startPictureReading());
    EXPECT_TRUE(busy()->isHidden());
    if (c.shown == 0) {
        EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    } else {
        ASSERT_FALSE(Orvane1->Editor->Image1->isEmpty());
        EXPECT_EQ(shownColour(), c.shown);
        EXPECT_EQ(Orvane1->Editor->Image2->Bitmap().pixel(0, 0), c.shown);
    }
    EXPECT_EQ(Orvane1->LASTPICTURE, c.lastIsOther ? otherPath() : start);
    if (!c.startInHistory) {
        EXPECT_FALSE(Orvane1->OpenedPictures.contains(start));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, StartPictureRaceTest,
    ::testing::Values(
        // Opened through the open dialog: its own read lets the event loop run,
        // so the start picture may come in first; the opened one is shown.
        RaceCase{"AnotherPictureOpened",
                 [](StartPictureTest &t) {
                     auto &r = static_cast<StartPictureRaceTest &>(t);
                     Orvane1->Editor->open({r.otherPath()}, 0);
                 },
                 0xFF0000FF, true, true},
        // Put into the editor by another tab (a thumbnail, the organizer).
        RaceCase{"PicturePutIntoTheEditor",
                 [](StartPictureTest &t) {
                     auto &r = static_cast<StartPictureRaceTest &>(t);
                     Orvane1->CURRENT_PATH = r.otherPath();
                     Orvane1->Editor->OpenInEditor(QImage(r.otherPath()));
                 },
                 0xFF0000FF, true, false},
        RaceCase{"VideoFrameCaptured",
                 [](StartPictureTest &) {
                     QImage frame(20, 10, QImage::Format_ARGB32);
                     frame.fill(0xFF00FF00);
                     Orvane1->Editor->OpenCapturedPicture(frame);
                 },
                 0xFF00FF00, false, false},
        RaceCase{"PictureDroppedOnTheEditor",
                 [](StartPictureTest &t) {
                     auto &r = static_cast<StartPictureRaceTest &>(t);
                     Orvane1->Editor->Image1FileDropped(r.otherPath());
                 },
                 0xFF0000FF, false, true},
        RaceCase{"WindowClosed", [](StartPictureTest &) { Orvane1->Editor->closing(); }, 0, false, false}),
    [](const ::testing::TestParamInfo<RaceCase> &info) { return std::string(info.param.name); });

QByteArray noiseJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

QString writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

TEST_F(StartPictureTest, ADamagedStartPictureOpensWithItsWarning)
{
    const QByteArray whole = noiseJpeg(256, 256);
    const QString cut = writeBytes(rootFile("cut.jpg"), whole.left(whole.size() / 2));
    beginStart(cut);
    Orvane1->Editor->waitForStartPicture();
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(256, 256));
    EXPECT_EQ(Orvane1->LASTPICTURE, cut);
    const QString status = Orvane1->statusText();
    EXPECT_TRUE(status.startsWith(cut)) << status.toStdString();
    EXPECT_TRUE(status.contains("damaged", Qt::CaseInsensitive)) << status.toStdString();
}

TEST_F(StartPictureTest, AStartPictureThatIsNotAPictureIsForgottenAndSaid)
{
    const QString text = writeBytes(rootFile("photo.jpg"), "this is not a picture");
    beginStart(text);
    Orvane1->Editor->waitForStartPicture();
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    EXPECT_TRUE(Orvane1->LASTPICTURE.isEmpty());
    const QString message = mainControl<QStatusBar>("StatusBar1")->currentMessage();
    EXPECT_TRUE(message.contains(text)) << message.toStdString();
    EXPECT_TRUE(message.startsWith("Cannot load")) << message.toStdString();
}

TEST_F(StartPictureTest, AMissingCommandLinePictureIsSaidAndRemembered)
{
    const QString missing = rootFile("gone.jpg");
    createWindows({"orvane", missing});
    showMain();
    QApplication::processEvents();
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    EXPECT_FALSE(Orvane1->Editor->startPictureReading());
    EXPECT_EQ(Orvane1->LASTPICTURE, missing);
    const QString message = mainControl<QStatusBar>("StatusBar1")->currentMessage();
    EXPECT_TRUE(message.contains(missing) && message.contains("does not exist")) << message.toStdString();
}

} // namespace
