// Screenshots under a real X server: a folder of photos as thumbnails, and a
// large photo on the Edit tab. With ORVANE_SCREENSHOT_DIR set the pictures
// are kept there (docs/screenshots when run by hand).
#include "BrowseFixture.h"
#include "app/Screenshots.h"

#include "core/Resources.h"
#include "engines/codec/Codec.h"

#include "../../engines/codec/DngFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;

namespace {

class ViewerScreenshotTest : public BrowseFixture {};

TEST_F(ViewerScreenshotTest, FolderOfPhotosAndALargePhotoOnTheEditTab)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString dir = folder("Holiday");
    const QSize sizes[] = {{640, 480}, {3000, 2000}, {480, 640}, {1600, 1200}, {800, 533},
                           {1200, 900}, {300, 300}, {2048, 1365}, {1024, 768}, {500, 750},
                           {1800, 1200}, {720, 480}};
    const char *names[] = {"beach", "canyon", "cliffs", "dunes", "forest", "glacier",
                           "harbour", "lake", "meadow", "orchard", "ridge", "valley"};
    for (int i = 0; i < 12; ++i)
        photoLike(sizes[i].width(), sizes[i].height(), i).save(in(dir, QString("%1.jpg").arg(names[i])), "JPEG", 90);

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->resize(1100, 720);
    Orvane1->move(0, 0);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    list(dir);
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 12);
    const QImage thumbs = shootWindow(Orvane1, "thumbnails");
    ASSERT_EQ(thumbs.size(), Orvane1->size());
    const QRect listArea(Orvane1->Thumbs->ListBox7->mapTo(Orvane1, QPoint(0, 0)), Orvane1->Thumbs->ListBox7->size());
    EXPECT_GT(distinctColours(thumbs, listArea), 200); // photos, not empty cells
    EXPECT_EQ(Orvane1->statusText(), dir);

    // The large photo opened on the Edit tab: fitted to the area, whole,
    // without scroll bars.
    Orvane1->setActiveTab(MainTab::Edit);
    dialogs->openNext({in(dir, "canyon.jpg")});
    Orvane1->TOpenBtnClick();
    const QImage edit = shootWindow(Orvane1, "edit-photo");
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(3000, 2000));
    EXPECT_LT(Orvane1->Editor->shownZoom(), 1.0);
    EXPECT_FALSE(Orvane1->Editor->ScrollBox1->horizontalScrollBar()->isVisible());
    const QRect boxArea(Orvane1->Editor->ScrollBox1->mapTo(Orvane1, QPoint(0, 0)), Orvane1->Editor->ScrollBox1->size());
    EXPECT_GT(distinctColours(edit, boxArea), 50);
}

// A folder with a picture cut short, one with nothing readable after its
// header and a text file under a picture's name, among good photos, one chosen, in a light and two dark styles: the marked
// cells as a person sees them.
TEST_F(ViewerScreenshotTest, DamagedPicturesAmongThumbnails)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString dir = folder("Card");
    for (int i = 0; i < 4; ++i)
        photoLike(800, 600, i).save(in(dir, QString("photo%1.jpg").arg(i + 1)), "JPEG", 90);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photoLike(800, 600, 7).save(&buffer, "JPEG", 90);
    QFile cut(in(dir, "photo3-cut.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    QFile header(in(dir, "photo5.png"));
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    header.write(QByteArray("\x89PNG\r\n\x1A\n", 8) + "nothing more");
    header.close();
    // A text file under a picture's name shows the broken picture too.
    QFile text(in(dir, "notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("shopping list\n");
    text.close();

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->resize(969, 520);
    Orvane1->move(0, 0);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    list(dir);
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 7);
    // The chosen thumbnail shows its highlight.
    Orvane1->Thumbs->ListBox7->setCurrentRow(1);
    for (const auto &[style, suffix] : {std::pair{"Light", ""}, std::pair{"Dark", "-dark"}, std::pair{"Jet", "-jet"}}) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + style + ".Style"));
        const QImage shot = shootWindow(Orvane1, QStringLiteral("thumbnails-damaged") + suffix);
        ASSERT_FALSE(shot.isNull());
        const QRect listArea(Orvane1->Thumbs->ListBox7->mapTo(Orvane1, QPoint(0, 0)), Orvane1->Thumbs->ListBox7->size());
        EXPECT_GT(distinctColours(shot, listArea), 100) << style;
    }
    qApp->setStyleSheet(QString());
}

// A folder of today's formats and the older ones side by side, one chosen
// so the information pane shows what was read of it.
TEST_F(ViewerScreenshotTest, FolderOfMixedFormats)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString dir = folder("Mixed");
    const struct {
        const char *name;
        QSize size;
    } pictures[] = {{"glow.jxl", {640, 480}},    {"lagoon.avif", {640, 400}}, {"lagoon.png", {640, 400}},
                    {"phone.heic", {600, 800}},  {"rose.jpg", {640, 480}},    {"scan.tif", {480, 640}},
                    {"sunset.gif", {640, 420}},  {"sunset.webp", {640, 420}}};
    int seed = 0;
    for (const auto &p : pictures) {
        QString error;
        ASSERT_TRUE(codec::encodeFile(photoLike(p.size.width(), p.size.height(), seed++), in(dir, p.name), &error))
            << p.name << ": " << error.toStdString();
    }
    // A camera RAW with the small preview cameras put beside the sensor data.
    QFile raw(in(dir, "camera.dng"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(dngfixture::makeDng(photoLike(320, 240, 11), {{320, 240}, 1, photoLike(160, 120, 11)}));
    raw.close();

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->resize(969, 628);
    Orvane1->move(0, 0);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    list(dir);
    ASSERT_EQ(Orvane1->Thumbs->ListBox7->count(), 9);
    Orvane1->Thumbs->ListBox7->setCurrentRow(listedNames().indexOf("phone.heic"));
    const QImage shot = shootWindow(Orvane1, "thumbnails-mixed-formats");
    const QRect listArea(Orvane1->Thumbs->ListBox7->mapTo(Orvane1, QPoint(0, 0)), Orvane1->Thumbs->ListBox7->size());
    EXPECT_GT(distinctColours(shot, listArea), 200); // every picture drawn, none broken
}

} // namespace
