// The Internet window under a real X server with a list of addresses and a
// downloaded picture. With ORVANE_SCREENSHOT_DIR set the picture is kept.
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "ScriptServer.h"
#include "../engines/shows/PlaybackDoubles.h"

#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "download/TGetUrl1.h"
#include "slideshow/TurningObjectView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Adds nothing to AppFixture; the test uses the fixture's createWindows, showMain and findWindow,
// the same way the window tests do.
class GetUrlScreenshotTest : public AppFixture {};

TEST_F(GetUrlScreenshotTest, WindowWithADownloadedPicture)
{
    // The cube's OpenGL check and the screenshot need a real display, so the test is skipped
    // without one rather than failed.
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    QTemporaryDir served;
    // A sky gradient, two green hills and a yellow sun, so the shot shows a picture of many
    // colours; it is saved as hills.jpg in the folder the test server serves.
    QImage photo(480, 320, QImage::Format_RGB32);
    QPainter p(&photo);
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(250, 220, 160));
    p.fillRect(photo.rect(), sky);
    p.setBrush(QColor(40, 110, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(-80, 220, 420, 220));
    p.drawEllipse(QRect(200, 240, 420, 200));
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QRect(360, 40, 60, 60));
    p.end();
    ASSERT_TRUE(photo.save(served.filePath("hills.jpg")));
    net::test::ScriptServer server("engines/net/http_test_server.py", {served.path()});
    ASSERT_TRUE(server.running());

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    // The cube turns by a clock driven here, so every run shows it at the
    // same angle.
    auto clock = std::make_shared<ManualClock>();
    findWindow<TGetUrl1>()->Cube1->setClock(clock);
    findWindow<TGetUrl1>()->show();
    findWindow<TGetUrl1>()->move(60, 60);
    // Only /hills.jpg names a file in the served folder; the two media addresses are listed
    // without a download, so the list ends with three entries, as checked below.
    for (const char *path : {"/hills.jpg", "/radio/evening.mp3", "/clips/harbour.mp4"}) {
        findWindow<TGetUrl1>()->CMBURL->setCurrentText(server.url(QString::fromLatin1(path)).toString());
        QTest::keyClick(findWindow<TGetUrl1>()->CMBURL->lineEdit(), Qt::Key_Return);
        findWindow<TGetUrl1>()->waitForDownload();
    }
    // Row 0 is the picture's address, so the click loads hills.jpg again and it is the entry
    // shown.
    findWindow<TGetUrl1>()->ListBox1->setCurrentRow(0);
    findWindow<TGetUrl1>()->ListBox1Click();
    findWindow<TGetUrl1>()->waitForDownload();
    ASSERT_EQ(findWindow<TGetUrl1>()->ListBox1->count(), 3);
    ASSERT_EQ(findWindow<TGetUrl1>()->Image1.size(), QSize(480, 320));
    EXPECT_TRUE(findWindow<TGetUrl1>()->Cube1->usesOpenGL());
    clock->t += 1500; // the cube turns a little
    findWindow<TGetUrl1>()->Cube1->settle(3000);
    const QImage shot = shootWindow(findWindow<TGetUrl1>(), "internet-window");
    ASSERT_FALSE(shot.isNull());
    // More than 40 colours: the window drew the picture and the cube, not a blank or flat frame.
    EXPECT_GT(distinctColours(shot), 40);
    findWindow<TGetUrl1>()->close();
}

} // namespace
