// Screenshots under a real X server: a folder of photos as thumbnails, and a
// large photo on the Edit tab. With ORVANE_SCREENSHOT_DIR set the pictures
// are kept there (docs/screenshots when run by hand).
#include "BrowseFixture.h"
#include "app/Screenshots.h"

#include "core/Resources.h"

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

} // namespace
